#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "gui/Form.h"
#include "gui/InstalledBrowsers.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/VisualStyle.h"
#include "gui/WarningStorage.h"
#include "gui/WindowPlacement.h"
#include "mainwindow/ProgramStart.h"
#include "platform/KeyStore.h"
#include "platform_desktop/MachineIdentity.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace nv {

bool ProgramLocked = false;
bool InTopBarMode = false;
TfrmPassMain* frmPassMain = nullptr;

namespace {

constexpr int kCloseForGood = -100;

void ShowError(const QString& text) {
    TModalDialogScope modal;
    QMessageBox::warning(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(), text);
}

}  // namespace

void LogProgramEvent(const QString& line) {
    const QString path = QString::fromLocal8Bit(qgetenv("NV_TEST_EVENT_LOG"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write((line + QLatin1Char('\n')).toUtf8());
}

void InitializeMainWindowUnit() {
    InitConfigFolder();
    BrowserList.Clear();
    SettingsContainer = new TSettingsContainer;
    PolicyContainer = new TPolicyContainer;  // inactive until a server pushes a policy
}

void FinalizeMainWindowUnit() {
    delete PolicyContainer;
    PolicyContainer = nullptr;
    delete SettingsContainer;
    SettingsContainer = nullptr;
    BrowserList.Clear();
}

TRunCounters NextRunCounters(TRunCounters c) {
    ++c.RunCounter;
    if (c.SurveyStatus == 0 && (c.RunCounter == 100 || c.RunCounter == 5000 || c.RunCounter == 50000))
        c.SurveyStatus = 1;
    if (c.RatingStatus == 0 && c.RunCounter % 200 == 0) c.RatingStatus = 1;
    return c;
}

TfrmPassMain::TfrmPassMain(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), FArgs(std::move(args)) {
    FormCreate();
}

TfrmPassMain::~TfrmPassMain() {
    FormDestroy();
}

void TfrmPassMain::FormCreate() {
    setObjectName(QStringLiteral("frmPassMain"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    const QByteArray icon = ReadResourceText(QStringLiteral("MAINICON"));
    setWindowIcon(SvgIcon(icon));

    auto action = [this](QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
        member = new QAction(this);
        member->setObjectName(QLatin1String(name));
        connect(member, &QAction::triggered, this, handler);
        addAction(member);
    };
    action(acLock, "acLock", &TfrmPassMain::acLockExecute);
    action(acUnlock, "acUnlock", &TfrmPassMain::acUnlockExecute);
    action(acRestore, "acRestore", &TfrmPassMain::acRestoreExecute);
    action(acMinimize, "acMinimize", &TfrmPassMain::acMinimizeExecute);
    action(acExit, "acExit", &TfrmPassMain::acExitExecute);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    imgLogo = new QLabel(central);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(RenderSvg(icon, QSize(128, 128), devicePixelRatioF()));
    lblStartFile = new QLabel(central);
    lblStartFile->setObjectName(QStringLiteral("lblStartFile"));
    lblStartFile->setAlignment(Qt::AlignCenter);
    lblStartFile->setTextFormat(Qt::PlainText);
    lblStartFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addStretch();
    layout->addWidget(imgLogo);
    layout->addWidget(lblStartFile);
    layout->addStretch();
    setCentralWidget(central);
    resize(760, 520);
    CenterOnScreen(this);

    if (dmStorage) {
        dmStorage->InitImageLists();
        dmStorage->LoadImageLists();
    }
    LoadLocalPolicy();
    RestoreFormPlacement(this, "Main");
    ApplyVisualStyle(QString::fromStdString(Theme));
    LoadSettingsContainer();
    GetInstalledBrowsers(BrowserList);
    UpdateRunCounters();
    ShowStartFile();

    frmPassMain = this;
    SetMainForm(this);
    SetMainWindow(this);
    QMetaObject::invokeMethod(this, &TfrmPassMain::WMDeferredStart, Qt::QueuedConnection);
}

void TfrmPassMain::FormDestroy() {
    try {
        if (SettingsContainer) SettingsContainer->SaveToFile(SettingsContainerFileName());
        SaveFormPlacement(this, "Main");
        if (QScreen* s = screen()) {
            const int monitor = static_cast<int>(QGuiApplication::screens().indexOf(s));
            if (monitor >= 0) LastMonitor = monitor;
        }
        if (TNVIniFile* ini = SettingsIni()) {
            // The settings were written into the file object before; the monitor comes later.
            ini->WriteInteger("Position", "LastMonitor", LastMonitor);
            ini->UpdateFile();
        }
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "settings not saved at the end");
        ShowError(QString::fromUtf8(e.what()));
    }
    if (frmPassMain == this) {
        SetMainWindow(nullptr);
        SetMainForm(nullptr);
        frmPassMain = nullptr;
    }
    ProgramLocked = false;
}

std::string TfrmPassMain::SettingsContainerFileName() const {
    return ChangeFileExt(SettingsFileName, ".appdata");
}

void TfrmPassMain::LoadSettingsContainer() {
    if (!SettingsContainer) return;
    SettingsContainer->LoadFromFile(SettingsContainerFileName());
    // Bound to this user on this program's drive: another binding drops the container's secrets.
    const QByteArray identity = QByteArray::fromStdString(GetCurrentUserSid() + GetExeVolumeSerial());
    SettingsContainer->CheckHardwareToken(
        QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().toStdString());
}

void TfrmPassMain::LoadLocalPolicy() {
    if (PolicyContainer) PolicyContainer->Active = false;
    // With an inactive policy there is nothing to apply.
}

void TfrmPassMain::UpdateRunCounters() {
    if (PortableMode) return;
    try {
        IKeyStore& store = KeyStore();
        store.Open();
        TRunCounters c;
        c.SurveyStatus = store.ReadInteger("", "SurveyStatus", 0);
        c.RatingStatus = store.ReadInteger("", "RatingStatus", 0);
        c.RunCounter = store.ReadInteger("", "RunCounter", 0);
        FRunCounters = NextRunCounters(c);
        store.WriteValues({{"", "RunCounter", std::to_string(FRunCounters.RunCounter)},
                           {"", "ExePath", SelfExePath()},
                           {"", "ActiveLanguage", std::to_string(Language)},
                           {"", "Theme", Theme},
                           {"", "Edition", "STANDARD"}});
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "start values not written to the key store");
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmPassMain::WMDeferredStart() {
    FStartingUp = false;
    LogProgramEvent(QStringLiteral("deferred-start"));
    const std::string first = FArgs.empty() ? std::string() : FArgs[0];
    if (!first.empty() && (ExistingFile(first) || IsURLPath(first)))
        OpenStartFile(first);
    else if (UseLastFileAtStart && !FileWasClosed && !LastFile.empty())
        OpenStartFile(ExpandPathFromExe(LastFile));
    // Started to serve the automation interface: locked, with the start database kept for unlocking.
    if (StartedAsComServer) {
        acLockExecute();
        return;
    }
    ApplyStartState();
}

void TfrmPassMain::ApplyStartState() {
    // The top bar is not built yet: where it would show, the window shows.
    const auto showWindow = [this] {
        LogProgramEvent(QStringLiteral("start-state window"));
        show();
    };
    switch (StartState) {
        case 1:
            if (StartLocked) return acLockExecute();
            LogProgramEvent(QStringLiteral("start-state minimized"));
            showMinimized();
            return;
        case 2:
            FTopBarActive = true;
            if (StartLocked) return acLockExecute();
            return showWindow();
        case 3:
            FTopBarActive = LastState == 2;
            if (StartLocked) return acLockExecute();
            if (LastState == 1) {
                LogProgramEvent(QStringLiteral("start-state minimized"));
                showMinimized();
                return;
            }
            return showWindow();
        default:
            // 0, and values the settings file may hold beyond the four known ones.
            if (StartLocked) return acLockExecute();
            return showWindow();
    }
}

void TfrmPassMain::OpenStartFile(const std::string& displayName) {
    FCurrentFile = displayName;
    LogProgramEvent(QStringLiteral("open ") + QString::fromStdString(displayName));
    ShowStartFile();
}

void TfrmPassMain::ShowStartFile() {
    const std::string& name = ProgramLocked ? FLockedFile : FCurrentFile;
    lblStartFile->setText(QString::fromStdString(name));
    lblStartFile->setVisible(!name.empty());
}

void TfrmPassMain::HandOver(const THandOverMessage& message) {
    if (message.Kind == THandOverMessage::hkCopyData)
        WMCopyData(QString::fromStdString(message.Text));
    else
        WMRemoteCommand(message.Code);
}

bool TfrmPassMain::WMCopyData(const QString& text) {
    if (ModalDialogCount() > 0) {
        LogProgramEvent(QStringLiteral("copydata ignored"));
        return false;
    }
    TModalDialogScope modal;
    try {
        QString line2;
        QString line1 = text.trimmed();
        const qsizetype eol = line1.indexOf(QLatin1Char('\n'));
        if (eol >= 0) {
            line2 = line1.mid(eol + 1).trimmed();
            line1 = line1.left(eol).trimmed();
        }
        if (line1.isEmpty()) return false;
        LogProgramEvent(QStringLiteral("copydata ") + line1 + (line2.isEmpty() ? QString() : QLatin1Char('|') + line2));
        BringToFront();
        const std::string database = line1.toStdString();
        // Paths differ by letter case on this system, so the comparison keeps it.
        if (database != FCurrentFile) {
            OpenStartFile(database);
            if (ProgramLocked) {
                // The handed database replaces the locked one without unlocking it.
                ProgramLocked = false;
                FLockedFile.clear();
            }
        }
        // The entry of "-entry:" is shown once databases can be opened.
        FStartArgument = line2.toStdString();
        ShowStartFile();
        acRestoreExecute();
        return true;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "hand-over not carried out");
        return false;
    }
}

void TfrmPassMain::WMRemoteCommand(int code) {
    LogProgramEvent(QStringLiteral("command %1").arg(code));
    BringToFront();
    if (code == 1)
        acLockExecute();
    else
        TrayIconClick();
}

void TfrmPassMain::BringToFront() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void TfrmPassMain::TrayIconClick() {
    if (ModalDialogCount() > 0)
        BringToFront();
    else if (ProgramLocked)
        acUnlockExecute();
    else
        acRestoreExecute();
}

void TfrmPassMain::acLockExecute() {
    if (ProgramLocked || ModalDialogCount() > 0) return;
    FLockedFile = FCurrentFile;
    // No database can be open yet, so there is nothing to save before closing it.
    SaveSettings();
    ProgramLocked = !FLockedFile.empty();  // without a database the program is only hidden
    FCurrentFile.clear();
    LogProgramEvent(ProgramLocked ? QStringLiteral("lock") : QStringLiteral("hide"));
    ShowStartFile();
    hide();
}

void TfrmPassMain::acUnlockExecute() {
    if (!ProgramLocked) return;
    // Reopening the kept database (with its password prompt) belongs to the
    // database parts; until then its name becomes the current one again.
    FCurrentFile = FLockedFile;
    FLockedFile.clear();
    ProgramLocked = false;
    LogProgramEvent(QStringLiteral("unlock"));
    ShowStartFile();
    acRestoreExecute();
}

void TfrmPassMain::acRestoreExecute() {
    LogProgramEvent(QStringLiteral("restore"));
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfrmPassMain::acMinimizeExecute() {
    LastState = 1;
    showMinimized();
}

void TfrmPassMain::acExitExecute() {
    FTag = kCloseForGood;
    close();
}

void TfrmPassMain::WMQueryEndSession() {
    LogProgramEvent(QStringLiteral("end-session"));
    FTag = kCloseForGood;
    SetClosingModalDialogs(true);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    SetClosingModalDialogs(false);
    close();
}

bool TfrmPassMain::FormCloseQuery() {
    if (CloseAsMinimize && FTag != kCloseForGood) {
        acMinimizeExecute();
        return false;
    }
    // No database can be open yet: no save question, clipboard or remote file to settle.
    SaveSettings();
    FCurrentFile.clear();
    return true;
}

void TfrmPassMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    LogProgramEvent(QStringLiteral("close"));
    emit Closed();
}

void TfrmPassMain::ShowUnlockHint() {
    if (!dmStorage) return;
    const TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiLockedState];
    if (warning.Checked) return;
    ShowNotification(warning.Title + QLatin1Char('\n') + warning.Text, nfInformation, -1, 5000);
}

void TfrmPassMain::ShowNotification(const QString& text, int flags, int, int timeoutMs) {
    const qsizetype eol = text.indexOf(QLatin1Char('\n'));
    const QString summary = eol < 0 ? text : text.left(eol);
    const QString body = eol < 0 ? QString() : text.mid(eol + 1);
    LogProgramEvent(QStringLiteral("notification ") + summary);
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QGuiApplication::applicationDisplayName() << 0u
           << (flags == nfWarning ? QStringLiteral("dialog-warning") : QStringLiteral("dialog-information")) << summary
           << body << QStringList() << QVariantMap() << timeoutMs;
    // Without a notification service the answer is an error, which nobody waits for.
    QDBusConnection::sessionBus().send(notify);
}

}  // namespace nv
