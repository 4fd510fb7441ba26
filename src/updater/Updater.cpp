/*
 * Runs one update session: SearchForUpdates fills FRows and the list, btnDownloadClick fetches the
 * checked rows into FFolder, and InstallUpdates verifies each file again and hands it on. A
 * background run uses the same methods but is moved along by UpdateMode and by a click on the
 * notice. Item i of the list and FRows[i] describe the same offer, so both must grow and be
 * cleared together. A download processes events while it runs, so clicks arrive in its middle and
 * are passed on as flags. The session is over when End emits Finished.
 */
#include "updater/Updater.h"

#include <sys/stat.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>

#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "app/Utilities.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/crypto/BuiltinKeys.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "updater/UpdateSettings.h"
#include "updater/core/UpdateUrl.h"

namespace nv {

namespace {

// Entries such as Label1 or btnInstall carry the object names of controls; the others are fetched
// by key where they are needed, and FormatText fills in a %s.
const TFormTexts kUpdaterTexts(
    "TfrmUpdater",
    {
        {"Label1", "Updates for Norvane 16"},
        {"Label2", "Found updates:"},
        {"lblWhatsNew", "Read what is new..."},
        {"btnSettings", "Settings"},
        {"btnDownload", "Download"},
        {"btnInstall", "Install"},
        {"btnCancel", "Close"},
        {"colName", "Name"},
        {"colImportance", "Importance"},
        {"colDate", "Date"},
        {"colSize", "Size"},
        {"IDS_15", "Downloading updates..."},
        {"IDS_16", "Could not download setup file."},
        {"IDS_17", "Error:"},
        {"IDS_19", "Update available. Click here to install them."},
        {"IDS_20", "Search for Updates"},
        {"IDS_21", "Status:"},
        {"IDS_22", "No updates available"},
        {"IDS_24", "Updates downloaded and ready for installation."},
        {"IDS_29", "%s is up to date."},
        {"IDS_30", "Searching for updates..."},
        {"IDS_31", "New updates available. Click here to download them."},
        {"IDS_32", "Could not access information file."},
        {"IDS_37", "Updates available for download."},
        {"strSOptional", "Optional"},
        {"strSRecommended", "Recommended"},
        {"strSImportant", "Important"},
        {"strSCritical", "Critical"},
        {"txtNoServer", "No update server is set."},
        {"txtCancel", "Cancel"},
        {"txtCancelled", "The download was cancelled."},
        {"txtOpenPackage", "The update %s is ready.\nOpen it with the package installer now?"},
        {"txtAptCommand", "To install the update, run:\n%s"},
        {"txtNotPackage", "The downloaded file is no Debian package and is not opened:\n%s"},
        {"txtNotVerified", "The downloaded file no longer carries a valid signature and is not opened:\n%s"},
    });

constexpr int kNoticeTimeoutMs = 30000;
// The bar counts thousandths, not bytes, because QProgressBar holds int values while a size is an
// int64_t.
constexpr int kProgressSteps = 1000;
const char* const kProductName = "Norvane 16";

// stat follows symbolic links, so a link to a regular file counts; an empty path, a directory or a
// failing stat gives false.
bool FileThere(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Goes by the end of the file name alone; the content is not looked at.
bool IsDebianPackage(const std::string& file) {
    return EndsText(".deb", file);
}

}  // namespace

// Without a settings file Server stays empty, and a missing Edition reads as STANDARD. Transfer
// and DownloadParent keep their defaults. Another setup may leave the callbacks empty: the form
// tests each before calling it.
TUpdaterSetup DefaultUpdaterSetup(bool background) {
    TUpdaterSetup setup;
    setup.Background = background;
    if (TNVIniFile* ini = SettingsIni()) setup.Server = Trim(ini->ReadString("Update", "Server", ""));
    setup.MainProgram = JoinPath(GetProgramFolder(), "Norvane");
    setup.InstalledVersion = GetProgramVersionText();
    setup.Edition = KeyStore().ReadString("", "Edition", "STANDARD");
    setup.PublicKey = BuiltinUpdateKey();
    setup.Warn = [](const QString& text) { MessageDlg(text, QMessageBox::Warning); };
    setup.Ask = [](const QString& text) {
        return MessageDlg(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    setup.Inform = [](const QString& text) { MessageDlg(text, QMessageBox::Information); };
    // The desktop's handler of Debian packages (its software centre or package installer).
    setup.OpenPackage = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    setup.CreateNotifier = [] { return std::unique_ptr<IUpdateNotifier>(std::make_unique<TDesktopNotifier>()); };
    return setup;
}

TfrmUpdater::TfrmUpdater(TUpdaterSetup setup, QWidget* parent) : TForm(parent), FSetup(std::move(setup)) {
    setObjectName(QStringLiteral("frmUpdater"));
    SetPosition(poScreenCenter);
    Image1 = NewNamed<QLabel>(this, "Image1");
    Label1 = NewNamed<QLabel>(this, "Label1");
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    Label1->setFont(big);
    Label2 = NewNamed<QLabel>(this, "Label2");
    lvUpdates = NewNamed<QTreeWidget>(this, "lvUpdates");
    lvUpdates->setRootIsDecorated(false);
    lvUpdates->setColumnCount(4);
    lvUpdates->setUniformRowHeights(true);
    lvUpdates->header()->setStretchLastSection(false);
    lvUpdates->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // At least the design's widths; wider where a date or a translation needs it.
    lvUpdates->header()->setMinimumSectionSize(100);
    for (int column : {1, 2, 3}) lvUpdates->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    ProgressBar1 = NewNamed<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setRange(0, kProgressSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    lblStatus = NewNamed<QLabel>(this, "lblStatus");
    lblStatus->setWordWrap(true);
    lblStatus->setTextFormat(Qt::PlainText);
    lblWhatsNew = NewNamed<QLabel>(this, "lblWhatsNew");
    lblWhatsNew->setTextFormat(Qt::PlainText);
    lblWhatsNew->setCursor(Qt::PointingHandCursor);
    QPalette link = lblWhatsNew->palette();
    link.setColor(QPalette::WindowText, link.color(QPalette::Link));
    lblWhatsNew->setPalette(link);
    pnlBottom = NewNamed<QWidget>(this, "pnlBottom");
    btnSettings = NewNamed<QPushButton>(pnlBottom, "btnSettings");
    btnDownload = NewNamed<QPushButton>(pnlBottom, "btnDownload");
    btnInstall = NewNamed<QPushButton>(pnlBottom, "btnInstall");
    btnCancel = NewNamed<QPushButton>(pnlBottom, "btnCancel");
    // Auto-default buttons would let Enter press one of them while the list has the focus, and so
    // start a download unasked.
    for (QPushButton* b : {btnSettings, btnDownload, btnInstall, btnCancel}) b->setAutoDefault(false);

    auto* head = new QHBoxLayout;
    head->addWidget(Image1);
    head->addWidget(Label1, 1);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(btnSettings);
    bottom->addStretch(1);
    bottom->addWidget(btnDownload);
    bottom->addWidget(btnInstall);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(Label2);
    layout->addWidget(lvUpdates, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(lblStatus);
    layout->addWidget(lblWhatsNew);
    layout->addWidget(pnlBottom);

    connect(btnSettings, &QPushButton::clicked, this, &TfrmUpdater::btnSettingsClick);
    connect(btnDownload, &QPushButton::clicked, this, &TfrmUpdater::btnDownloadClick);
    connect(btnInstall, &QPushButton::clicked, this, &TfrmUpdater::btnInstallClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUpdater::btnCancelClick);
    // QLabel has no clicked signal, so eventFilter watches for the mouse release instead.
    lblWhatsNew->installEventFilter(this);
    FormCreate();
    RetranslateUi();
}

TfrmUpdater::~TfrmUpdater() = default;

void TfrmUpdater::FormCreate() {
    const QByteArray icon = ReadResourceText(QStringLiteral("MAINICON"));
    setWindowIcon(SvgIcon(icon));
    Image1->setPixmap(RenderSvg(icon, QSize(32, 32), devicePixelRatioF()));
    lblWhatsNew->hide();
    UpdateButtons();
}

// Renames the importance of rows already listed after a change of language. Item i is looked up as
// FRows[i], so the list must not be sorted on its own.
void TfrmUpdater::UpdateStrings() {
    for (int i = 0; i < lvUpdates->topLevelItemCount(); ++i)
        lvUpdates->topLevelItem(i)->setText(1, ImportanceName(FRows[static_cast<size_t>(i)].Offer.Importance));
}

void TfrmUpdater::RetranslateUi() {
    ApplyFormTexts(this, kUpdaterTexts);
    const QString title = QString::fromLatin1(kProductName) + QStringLiteral(" - ") + kUpdaterTexts("IDS_20");
    setWindowTitle(title);
    SetApplicationTitle(QString::fromLatin1(kProductName));
    lvUpdates->setHeaderLabels({kUpdaterTexts("colName"), kUpdaterTexts("colImportance"), kUpdaterTexts("colDate"),
                                kUpdaterTexts("colSize")});
    // The form texts have just put "Close" back on this button, which has to read "Cancel" during
    // a download.
    if (FDownloading) btnCancel->setText(kUpdaterTexts("txtCancel"));
    UpdateStrings();
    FitToContents(QSize(560, 380), false);
}

// In the background the whole search runs inside this call, and End may be reached before it
// returns.
void TfrmUpdater::Start() {
    if (FSetup.Background) {
        SearchForUpdates();
        return;
    }
    show();
    // The zero timer lets Start return to the event loop first, so the window can appear before
    // the search occupies it.
    QTimer::singleShot(0, this, [this] { SearchForUpdates(); });
}

void TfrmUpdater::SetStatus(const QString& text) {
    lblStatus->setText(kUpdaterTexts("IDS_21") + u' ' + text);
}

QString TfrmUpdater::ImportanceName(int importance) const {
    static const char* const kNames[] = {"strSOptional", "strSRecommended", "strSImportant", "strSCritical"};
    // An importance outside 0 to 3 counts as recommended: both -1 and 7 pick index 1.
    return kUpdaterTexts(kNames[importance >= 0 && importance <= 3 ? importance : 1]);
}

// The offer's date is read in the system's short format, then as ISO with the year first; if both
// fail, ProbeDate is taken as seconds since 1970. A parsed date carries no time and is shown with
// midnight.
QString TfrmUpdater::DateText(const TUpdateRow& row) const {
    const QString written = Q(row.Offer.Date);
    QDate date = QLocale::system().toDate(written, QLocale::ShortFormat);
    if (!date.isValid()) date = QDate::fromString(written, Qt::ISODate);
    const QDateTime when = date.isValid() ? QDateTime(date, QTime(0, 0))
                                          : QDateTime::fromSecsSinceEpoch(static_cast<qint64>(row.ProbeDate));
    return QLocale::system().toString(when, QLocale::ShortFormat);
}

// A cancelled transfer also arrives as an exception; it gets its own translated wording in place
// of the exception's text.
QString TfrmUpdater::ErrorText(const std::exception& e) const {
    if (const auto* t = dynamic_cast<const EUpdateTransferError*>(&e); t && t->Failure() == TTransferFailure::Cancelled)
        return kUpdaterTexts("txtCancelled");
    return QString::fromUtf8(e.what());
}

// The item is filled before the row is moved away. Constructing it with lvUpdates appends it at
// the end, as push_back does in FRows, which keeps the indexes equal. A new row starts checked.
void TfrmUpdater::AddRow(TUpdateRow row) {
    auto* item = new QTreeWidgetItem(lvUpdates);
    item->setText(0, Q(row.Offer.Name) + u' ' + Q(row.Offer.Number));
    item->setText(1, ImportanceName(row.Offer.Importance));
    item->setText(2, DateText(row));
    item->setText(3, QString::number(row.Size));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    FRows.push_back(std::move(row));
}

// An index outside the list gives a null item and counts as unchecked.
bool TfrmUpdater::Checked(int row) const {
    const QTreeWidgetItem* item = lvUpdates->topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

// Failures end in the status label and are not passed to the caller. The window is disabled during
// the search, and enabling it again stands behind the outer catch so that a failed search reaches
// it too.
void TfrmUpdater::SearchForUpdates() {
    lvUpdates->clear();
    FRows.clear();
    Label2->setText(kUpdaterTexts("Label2"));
    setEnabled(false);
    FUpdatesAvailable = false;
    bool failed = false;
    try {
        if (!FileThere(FSetup.MainProgram)) {
            lblStatus->setText(Q(SysErrorMessage(ENOENT)));
        } else {
            SetStatus(kUpdaterTexts("IDS_30"));
            FExeVersion = FSetup.InstalledVersion;
            // Both objects are made anew for each search, the transfer first because the check is
            // built on it. FCheck stays afterwards: btnDownloadClick and InstallUpdates work with
            // it.
            FTransfer = std::make_unique<TUpdateTransfer>(FSetup.Transfer);
            FCheck = std::make_unique<TUpdateCheck>(
                TUpdateCheckSettings{FSetup.Server, FExeVersion, FSetup.Edition, FSetup.PublicKey}, *FTransfer);
            std::vector<QString> probeErrors;
            std::vector<TUpdateRow> rows;
            try {
                rows = FCheck->Search(
                    [this] {
                        // The date of the check is saved before any row is listed. The "up to
                        // date" status set here remains only if the search yields no rows;
                        // otherwise ListRows replaces it.
                        g_LastCheck = static_cast<int>(Date());
                        SaveUpdaterSettings();
                        SetStatus(FormatText(kUpdaterTexts("IDS_29"), {QString::fromLatin1(kProductName)}));
                        ProgressBar1->setValue(0);
                    },
                    [&probeErrors](const TUpdateRow&, const std::string& error) { probeErrors.push_back(Q(error)); });
            } catch (const EUpdateCheckError& e) {
                // Gives the outer catch a translated text: a missing server has its own sentence,
                // while other failures read "Could not access information file. Error:" followed
                // by the message.
                if (e.Failure() == TUpdateFailure::NoServer) throw Exception(kUpdaterTexts("txtNoServer").toStdString());
                throw Exception(kUpdaterTexts("IDS_32").toStdString() + " " + kUpdaterTexts("IDS_17").toStdString() +
                                " " + e.Message());
            }
            // Errors of single rows are gathered during the search and shown after it; a
            // background run drops them and opens no message box.
            if (!FSetup.Background && FSetup.Warn)
                for (const QString& error : probeErrors) FSetup.Warn(error);
            ListRows(std::move(rows));
        }
    } catch (const std::exception& e) {
        failed = true;
        lblStatus->setText(QString::fromUtf8(e.what()));
    }
    setEnabled(true);
    UpdateButtons();
    if (!FSetup.Background) return;
    // A missing main program does not set failed, but it leaves FUpdatesAvailable false, so that
    // run ends here as well.
    if (failed || !FUpdatesAvailable || UpdateMode == umNoAutoUpdates) {
        End();
    } else if (UpdateMode == umAutoDownload) {
        btnDownloadClick();
    } else {
        Notify(kUpdaterTexts("IDS_31"));
    }
}

// Appends to the rows already there, so a new search empties the list first. With no rows the
// status text stays as it was and only Label2 changes.
void TfrmUpdater::ListRows(std::vector<TUpdateRow> rows) {
    for (TUpdateRow& row : rows) AddRow(std::move(row));
    if (!FRows.empty()) {
        SetStatus(kUpdaterTexts("IDS_37"));
        FUpdatesAvailable = true;
        // The link needs the server's address, so it stays hidden without one.
        lblWhatsNew->setVisible(!FSetup.Server.empty());
    } else {
        Label2->setText(kUpdaterTexts("IDS_22"));
    }
    UpdateButtons();
}

// Works out both buttons from scratch: a checked row without LocalFile needs a download, one whose
// file exists can be installed, and one whose file has gone enables neither. With one row of each
// of the first two kinds both buttons are on, and Download gets the focus.
void TfrmUpdater::UpdateButtons() {
    btnDownload->setEnabled(false);
    btnInstall->setEnabled(false);
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i) {
        if (!Checked(i)) continue;
        const TUpdateRow& row = FRows[static_cast<size_t>(i)];
        if (row.LocalFile.empty())
            btnDownload->setEnabled(true);
        else if (FileThere(row.LocalFile))
            btnInstall->setEnabled(true);
    }
    if (!isVisible()) return;
    if (btnDownload->isEnabled())
        btnDownload->setFocus();
    else if (btnInstall->isEnabled())
        btnInstall->setFocus();
}

// Controls that could start a second action are off while rows are fetched, because the progress
// callback processes events. The first failing row ends the loop; rows fetched before it have
// already set FDownloadsAvailable.
void TfrmUpdater::btnDownloadClick() {
    ProgressBar1->setRange(0, kProgressSteps);
    ProgressBar1->setValue(0);
    SetStatus(kUpdaterTexts("IDS_15"));
    btnDownload->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnInstall, btnSettings, lvUpdates}) w->setEnabled(false);
    FDownloading = true;
    FCancelRequested = false;
    btnCancel->setText(kUpdaterTexts("txtCancel"));
    QString error;
    try {
        FFolder.Create(FSetup.DownloadParent);
        const TTransferProgress progress = [this](int64_t done, int64_t total) {
            if (total > 0) {
                ProgressBar1->setRange(0, kProgressSteps);
                // 150 of 600 bytes gives 150 * 1000 / 600 = 250. The min holds a done beyond total
                // at 1000, and the product is 64-bit, so large files do not overflow an int.
                ProgressBar1->setValue(static_cast<int>(std::min<int64_t>(done, total) * kProgressSteps / total));
            } else {
                // With an unknown total, a range of 0 to 0 makes Qt show a busy indicator.
                ProgressBar1->setRange(0, 0);
            }
            // Lets a click on Cancel or on the window's close button through; it sets
            // FCancelRequested, which the return value reports in this same call.
            QCoreApplication::processEvents();
            return !FCancelRequested;
        };
        for (int i = 0; i < static_cast<int>(FRows.size()); ++i) {
            if (!Checked(i)) continue;
            TUpdateRow& row = FRows[static_cast<size_t>(i)];
            try {
                // The number passed follows the row's place, not the count of checked rows: with
                // rows 0 and 2 checked it is 1 and 3.
                FCheck->Download(row, FFolder, i + 1, progress);
            } catch (const std::exception& e) {
                throw Exception(kUpdaterTexts("IDS_16").toStdString() + "\n" + kUpdaterTexts("IDS_17").toStdString() +
                                " " + ErrorText(e).toStdString());
            }
            FDownloadsAvailable = true;
            lblWhatsNew->setVisible(!FSetup.Server.empty());
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    FDownloading = false;
    // Ends the busy indicator that an unknown total may have left behind.
    ProgressBar1->setRange(0, kProgressSteps);
    btnCancel->setText(kUpdaterTexts("btnCancel"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnSettings, lvUpdates}) w->setEnabled(true);
    SetStatus(kUpdaterTexts("IDS_24"));
    if (!error.isEmpty()) lblStatus->setText(error);
    UpdateButtons();
    if (FCloseAfterDownload) {
        // FDownloading is already false here, so closeEvent accepts this time and goes on to End.
        close();
        return;
    }
    if (!FSetup.Background || FNoticeClicked) return;
    // A failure ends a background run without a notice, even if an earlier row was fetched.
    if (error.isEmpty() && FDownloadsAvailable)
        Notify(kUpdaterTexts("IDS_19"));
    else
        End();
}

// The signature is checked again here because the file has lain on disk since its download. FCheck
// is null if the rows came through ListRows without a search, and that counts as not verified. The
// run ends even if nothing was handed over.
void TfrmUpdater::InstallUpdates() {
    // One file handed over is enough to keep the whole folder; files that fail the check do not
    // count.
    bool handedOver = false;
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i) {
        const TUpdateRow& row = FRows[static_cast<size_t>(i)];
        if (!Checked(i) || !FileThere(row.LocalFile)) continue;
        const QString file = Q(row.LocalFile);
        if (!FCheck || !FCheck->Verified(row)) {
            if (FSetup.Inform) FSetup.Inform(FormatText(kUpdaterTexts("txtNotVerified"), {file}));
            continue;
        }
        if (!IsDebianPackage(row.LocalFile)) {
            if (FSetup.Inform) FSetup.Inform(FormatText(kUpdaterTexts("txtNotPackage"), {file}));
            // The user has been told this path, so the file must outlast the run although it is
            // not opened.
            handedOver = true;
            continue;
        }
        const QString name = Q(row.Offer.Name) + u' ' + Q(row.Offer.Number);
        handedOver = true;
        // A refusal, a missing callback and a failed opening all fall through to the apt command
        // below.
        if (FSetup.Ask && FSetup.Ask(FormatText(kUpdaterTexts("txtOpenPackage"), {name})) && FSetup.OpenPackage &&
            FSetup.OpenPackage(file))
            continue;
        if (FSetup.Inform)
            FSetup.Inform(FormatText(kUpdaterTexts("txtAptCommand"), {QStringLiteral("sudo apt install ") + file}));
    }
    // What the package installer or the user still has to read stays.
    if (handedOver) FFolder.Keep();
    End();
}

void TfrmUpdater::btnInstallClick() {
    InstallUpdates();
}

void TfrmUpdater::btnSettingsClick() {
    // The dialog changes only the globals; without the save the choice would be gone when the
    // program ends.
    if (ShowUpdateSettings()) SaveUpdaterSettings();
}

// During a download this only raises the flag and leaves the window open; the next progress call
// reports the wish to stop.
void TfrmUpdater::btnCancelClick() {
    if (FDownloading) {
        FCancelRequested = true;
        return;
    }
    close();
}

void TfrmUpdater::lblWhatsNewClick() {
    if (FSetup.Server.empty()) return;
    const std::string base = UpdateInfoURL(FSetup.Server);
    const std::string page = CombineUpdateURL(base, Language == langGerman ? "/de/news/" : "/news/");
    // A server address that does not lead to an https page makes the click do nothing.
    if (IsHttpsURL(page)) QDesktopServices::openUrl(QUrl(Q(page)));
}

// Without a notifier there would be nothing to click, so the background run ends at once. The
// signals are connected before Show so that an early one is not missed.
void TfrmUpdater::Notify(const QString& text) {
    if (!FSetup.CreateNotifier) {
        End();
        return;
    }
    FNotifier = FSetup.CreateNotifier();
    connect(FNotifier.get(), &IUpdateNotifier::Clicked, this, &TfrmUpdater::TrayIcon1BalloonClick);
    connect(FNotifier.get(), &IUpdateNotifier::Closed, this, [this] {
        // A click sets FNoticeClicked first, so a Closed that follows it does not end the run the
        // user has just taken over.
        if (!FNoticeClicked) End();
    });
    FNotifier->Show(QString::fromLatin1(kProductName), text, kNoticeTimeoutMs);
}

// Only the first click counts. With files already fetched it goes straight to installing, without
// showing the window.
void TfrmUpdater::TrayIcon1BalloonClick() {
    if (FNoticeClicked) return;
    FNoticeClicked = true;
    if (FDownloadsAvailable) {
        InstallUpdates();
        return;
    }
    // The notice becomes an interactive run: the window with the offers checked.
    FSetup.Background = false;
    show();
    raise();
    activateWindow();
    // Comes after show because UpdateButtons moves the focus only in a visible window.
    UpdateButtons();
}

// Several paths lead here, and one run may take more than one of them; FEnded lets Finished go out
// once.
void TfrmUpdater::End() {
    if (FEnded) return;
    FEnded = true;
    if (isVisible()) hide();
    emit Finished();
}

// Returning true consumes the release; other events go on to the base class.
bool TfrmUpdater::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblWhatsNew && event->type() == QEvent::MouseButtonRelease) {
        lblWhatsNewClick();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

// btnDownloadClick is still running further up the call stack during a download, so closing is put
// off until it has finished and calls close itself.
void TfrmUpdater::closeEvent(QCloseEvent* event) {
    if (FDownloading) {
        // The download stops first; the window closes when it has.
        FCancelRequested = true;
        FCloseAfterDownload = true;
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
    End();
}

}  // namespace nv
