/*
 * Copies the program, the files beside it and chosen databases to a removable drive through a
 * three-page wizard: destination, progress, finish. Choosing a drive sets the target folders and
 * refills the database list; Next builds a plan of the files that are newer than their copies,
 * checks the free space and runs the plan. Copying happens on the GUI thread and pumps events
 * between blocks, so Cancel can raise an abort flag that the copy loop tests. After the copies,
 * the settings on the drive are rewritten with relative folders. A failure or an abort leads back
 * to the first page.
 */
#include "locations/CreateInstall.h"

#include <sys/statvfs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "app/Locations.h"
#include "app/NVIniFile.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KnownFolders.h"
#include "platform_desktop/RemovableDrives.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

const TFormTexts kCreateInstallTexts(
    "TfrmCreateInstall",
    {
        {"Caption", "Install Norvane on a removable storage device"},
        {"lblHeadline", "Install/Upgrade Norvane on removable media"},
        {"lblIntro", "Please select a removable storage device (USB flash drive, removable drive, etc.) where you "
                     "want to install/upgrade Norvane as well as the files to be copied."},
        {"lblDisk", "&Removable drive:"},
        {"lblFiles", "&Copy/Update databases:"},
        {"colName", "Name:"},
        {"colModified", "Last modified"},
        {"miCheckAll", "Check all"},
        {"miUncheckAll", "Uncheck all"},
        {"chkIniFile", "Update Norvane configuration file on the target medium"},
        {"chkInfFile", "Update Autorun.inf to launch Norvane automatically"},
        {"lblProgressHead", "Installation progress"},
        {"lblWait", "Please wait..."},
        {"lblSourceCaption", "Source:"},
        {"lblTargetCaption", "Target:"},
        {"lblFileProgress", "File progress:"},
        {"lblTotalProgress", "Total progress"},
        {"lblFinishHead", "Installation completed"},
        {"lblFinishText", "Norvane has been successfully installed/upgraded."},
        {"lblLog", "Install log:"},
        {"btBack", "<< &Back"},
        {"btCancel", "Cancel"},
        {"STR_0", "Not enough space on disk %s \nRequired: %d Kbytes\nAvailable: %d Kbytes"},
        {"STR_2", "Copying: %s - %s"},
        {"STR_3", "Norvane installation in %s is up-to-date and does not require any further actions. \nClick OK "
                  "to exit the wizard."},
        {"STR_4", "Cannot access disk %s\nError: %s"},
        {"STR_5", "Are you sure you want to exit?"},
        {"STR_6", "&Finish"},
        {"STR_7", "&Next >>"},
        {"txtSuccess", "Success"},
        {"txtUSB", "USB drive"},
        {"txtCard", "Memory card"},
        {"txtRemovable", "Removable drive"},
    });

constexpr int kBlock = 16384;
// The program folder's own settings never go over without the tick.
const char* const kSettingsNames[] = {"usb.ini", "norvane.cfg", "norvane.appdata"};

// Counts the blocks open to ordinary users (f_bavail), not those reserved for root. On failure
// freeBytes stays untouched and errno holds the cause, which TestDriveAccess shows.
bool StatFree(const std::string& path, uint64_t& freeBytes) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return false;
    freeBytes = static_cast<uint64_t>(s.f_bavail) * s.f_frsize;
    return true;
}

// Returns -1 when the size can't be read, so a missing file differs from an empty one, which gives
// 0.
int64_t FileSize(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

// Cuts the middle out so that the start of the path and the file name both stay readable. The
// floor of 200 pixels keeps some text when the label is still narrow.
QString Elided(const QLabel* label, const std::string& path) {
    return label->fontMetrics().elidedText(QString::fromStdString(path), Qt::ElideMiddle,
                                           std::max(label->width(), 200));
}

}  // namespace

// Rounds up to whole blocks and always ends above size: 0 gives 16384, 20000 gives 32768, and an
// exact 16384 gives 32768. The space check therefore errs on the high side.
int64_t InstallBlockSize(int64_t size) {
    return (size + kBlock) / kBlock * kBlock;
}

// Only the sign matters to the callers, as the difference is in ticks of the file clock. A
// positive result means the source is newer or the target can't be read; an unreadable source
// gives -1 even when the target is missing too.
int64_t CompareFileAge(const std::string& source, const std::string& target) {
    std::error_code ec, ec2;
    const auto s = fs::last_write_time(source, ec);
    if (ec) return -1;
    const auto t = fs::last_write_time(target, ec2);
    if (ec2) return 1;
    return (s - t).count();
}

// Takes a file only if it exists, is not in the plan yet and is newer than its target. Callers can
// thus offer optional files without testing for them first; false means the plan is unchanged.
// Sources and Targets grow together, so an index names one pair in both.
bool TInstallPlan::Add(const std::string& source, const std::string& target) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return false;
    for (size_t i = 0; i < Sources.size(); ++i)
        if (Sources[i] == source || Targets[i] == target) return false;
    if (CompareFileAge(source, target) <= 0) return false;
    Sources.push_back(source);
    Targets.push_back(target);
    SpaceRequired += InstallBlockSize(FileSize(source));
    // A file about to be replaced gives its space back. A new file of 20000 bytes over an old one
    // of 10000 adds 32768 - 16384 = 16384; when the new file is much smaller, the total can fall
    // below zero.
    const int64_t old = FileSize(target);
    if (old >= 0) SpaceRequired -= InstallBlockSize(old);
    return true;
}

TfrmCreateInstall::TfrmCreateInstall(QWidget* parent, IRemovableDrives* drives) : TForm(parent), FDrives(drives) {
    setObjectName(QStringLiteral("frmCreateInstall"));
    setProperty("HelpContext", 68);
    // A drive list passed in stays the caller's; without one the dialog creates its own and keeps
    // it in FOwnDrives.
    if (!FDrives) {
        FOwnDrives = CreateRemovableDrives();
        FDrives = FOwnDrives.get();
    }
    // Kept as a replaceable member, so every space query goes through FreeSpace and callers must
    // allow for it being empty.
    FreeSpace = StatFree;
    FSourceDir = IncludeTrailingPathDelimiter(GetProgramFolder());

    Pages = NewNamed<QStackedWidget>(this, "Pages");
    tsDestination = NewNamed<QWidget>(Pages, "tsDestination");
    tsProgress = NewNamed<QWidget>(Pages, "tsProgress");
    tsFinish = NewNamed<QWidget>(Pages, "tsFinish");
    // The order fixes the page indexes 0, 1 and 2 that the button handlers compare against.
    for (QWidget* p : {tsDestination, tsProgress, tsFinish}) Pages->addWidget(p);
    auto headline = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
    };
    {
        auto* v = new QVBoxLayout(tsDestination);
        lblHeadline = NewNamed<QLabel>(tsDestination, "lblHeadline");
        headline(lblHeadline);
        lblIntro = NewNamed<QLabel>(tsDestination, "lblIntro");
        lblIntro->setWordWrap(true);
        lblDisk = NewNamed<QLabel>(tsDestination, "lblDisk");
        cbDisk = NewNamed<QComboBox>(tsDestination, "cbDisk");
        lblDisk->setBuddy(cbDisk);
        lblFiles = NewNamed<QLabel>(tsDestination, "lblFiles");
        lvPswFiles = NewNamed<QTreeWidget>(tsDestination, "lvPswFiles");
        lvPswFiles->setRootIsDecorated(false);
        lvPswFiles->setColumnCount(2);
        lvPswFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        lvPswFiles->setContextMenuPolicy(Qt::CustomContextMenu);
        lblFiles->setBuddy(lvPswFiles);
        chkIniFile = NewNamed<QCheckBox>(tsDestination, "chkIniFile");
        chkInfFile = NewNamed<QCheckBox>(tsDestination, "chkInfFile");
        for (QWidget* w : std::initializer_list<QWidget*>{lblHeadline, lblIntro, lblDisk, cbDisk, lblFiles})
            v->addWidget(w);
        v->addWidget(lvPswFiles, 1);
        v->addWidget(chkIniFile);
        v->addWidget(chkInfFile);
        connect(lvPswFiles, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            QMenu menu(this);
            auto setAll = [this](bool on) {
                for (int i = 0; i < lvPswFiles->topLevelItemCount(); ++i)
                    lvPswFiles->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
            };
            menu.addAction(kCreateInstallTexts("miCheckAll"), this, [setAll] { setAll(true); });
            menu.addAction(kCreateInstallTexts("miUncheckAll"), this, [setAll] { setAll(false); });
            // A scroll area reports the menu position in viewport coordinates, so the viewport
            // does the mapping; the widget's own would be off by the header.
            menu.exec(lvPswFiles->viewport()->mapToGlobal(at));
        });
    }
    {
        auto* v = new QVBoxLayout(tsProgress);
        lblProgressHead = NewNamed<QLabel>(tsProgress, "lblProgressHead");
        headline(lblProgressHead);
        lblWait = NewNamed<QLabel>(tsProgress, "lblWait");
        lblSourceCaption = NewNamed<QLabel>(tsProgress, "lblSourceCaption");
        lblSource = NewNamed<QLabel>(tsProgress, "lblSource");
        lblTargetCaption = NewNamed<QLabel>(tsProgress, "lblTargetCaption");
        lblTarget = NewNamed<QLabel>(tsProgress, "lblTarget");
        lblFileProgress = NewNamed<QLabel>(tsProgress, "lblFileProgress");
        ProgressBar1 = NewNamed<QProgressBar>(tsProgress, "ProgressBar1");
        lblTotalProgress = NewNamed<QLabel>(tsProgress, "lblTotalProgress");
        ProgressBar2 = NewNamed<QProgressBar>(tsProgress, "ProgressBar2");
        for (QWidget* w : std::initializer_list<QWidget*>{lblProgressHead, lblWait, lblSourceCaption, lblSource,
                                                          lblTargetCaption, lblTarget, lblFileProgress, ProgressBar1,
                                                          lblTotalProgress, ProgressBar2})
            v->addWidget(w);
        v->addStretch(1);
    }
    {
        auto* v = new QVBoxLayout(tsFinish);
        lblFinishHead = NewNamed<QLabel>(tsFinish, "lblFinishHead");
        headline(lblFinishHead);
        lblFinishText = NewNamed<QLabel>(tsFinish, "lblFinishText");
        lblLog = NewNamed<QLabel>(tsFinish, "lblLog");
        memLog = NewNamed<QPlainTextEdit>(tsFinish, "memLog");
        memLog->setReadOnly(true);
        memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        lblLog->setBuddy(memLog);
        v->addWidget(lblFinishHead);
        v->addWidget(lblFinishText);
        v->addWidget(lblLog);
        v->addWidget(memLog, 1);
    }
    btBack = NewNamed<QPushButton>(this, "btBack");
    btNext = NewNamed<QPushButton>(this, "btNext");
    btCancel = NewNamed<QPushButton>(this, "btCancel");
    btNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btBack);
    buttons->addWidget(btNext);
    buttons->addWidget(btCancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Pages, 1);
    root->addLayout(buttons);
    connect(btNext, &QPushButton::clicked, this, &TfrmCreateInstall::btNextClick);
    connect(btBack, &QPushButton::clicked, this, &TfrmCreateInstall::btBackClick);
    connect(btCancel, &QPushButton::clicked, this, &TfrmCreateInstall::reject);
    // activated fires only for a choice made by the user, so an error message is in place here.
    connect(cbDisk, &QComboBox::activated, this, [this] {
        if (TestDriveAccess(true)) FillDatabaseList();
    });

    // AllDrives and cbDisk are filled side by side and optical drives are left out of both. The
    // combo index can therefore be used directly as an index into AllDrives.
    for (const TRemovableDrive& d : FDrives->List()) {
        if (d.Kind == TRemovableKind::rkOptical) continue;
        AllDrives.push_back(d.MountPoint);
        const char* kind = d.Kind == TRemovableKind::rkUSB    ? "txtUSB"
                           : d.Kind == TRemovableKind::rkCard ? "txtCard"
                                                              : "txtRemovable";
        cbDisk->addItem(QStringLiteral("%1 - %2").arg(QString::fromStdString(RemovableDriveText(d)), kCreateInstallTexts(kind)));
    }
    const int count = static_cast<int>(AllDrives.size());
    // Preselects the drive of the last run if that index still exists, else the last in the list.
    // With no drives both ways give -1, no selection.
    cbDisk->setCurrentIndex(LastUSBDisk >= 0 && LastUSBDisk < count ? LastUSBDisk : count - 1);
    // setCurrentIndex does not fire activated, so the first fill of the list is started by hand,
    // without a message if the drive can't be read.
    cbDiskChange();
    FitToContents(QSize(560, 440), false);
    RetranslateUi();
}

TfrmCreateInstall::~TfrmCreateInstall() = default;

void TfrmCreateInstall::RetranslateUi() {
    ApplyFormTexts(this, kCreateInstallTexts);
    lvPswFiles->setHeaderLabels({kCreateInstallTexts("colName"), kCreateInstallTexts("colModified")});
    // Next has two captions, which ApplyFormTexts can't choose between, so they are set afterwards
    // by page.
    UpdateButtons();
}

void TfrmCreateInstall::cbDiskChange() {
    const int index = cbDisk->currentIndex();
    if (index < 0 || index >= static_cast<int>(AllDrives.size())) return;
    if (TestDriveAccess(false)) FillDatabaseList();
}

// Besides testing the drive, this sets FTargetDir and FTargetPassDir, which FillDatabaseList and
// BuildPlan rely on; it must run before either. For a drive at /media/stick the folders are
// /media/stick/Orlimet/Norvane/ and its Passwords/ subfolder.
bool TfrmCreateInstall::TestDriveAccess(bool withMessage) {
    const int index = cbDisk->currentIndex();
    if (index < 0 || index >= static_cast<int>(AllDrives.size())) return false;
    const std::string& drive = AllDrives[static_cast<size_t>(index)];
    FTargetDir = IncludeTrailingPathDelimiter(drive) + "Orlimet/Norvane/";
    FTargetPassDir = FTargetDir + "Passwords/";
    uint64_t free = 0;
    // Cleared so that a stale code is not reported if the query fails without setting one; ENOENT
    // stands in then.
    errno = 0;
    if (FreeSpace && FreeSpace(drive, free)) return true;
    // Saved at once, since clearing the list may change errno.
    const int error = errno;
    lvPswFiles->clear();
    if (withMessage)
        MessageDlg(FormatText(kCreateInstallTexts("STR_4"), {QString::fromStdString(drive),
                                                QString::fromLocal8Bit(std::strerror(error ? error : ENOENT))}),
                   QMessageBox::Warning);
    return false;
}

// Lists the databases of the configured folder itself, not of its subfolders. The error code makes
// a missing folder give an empty list instead of an exception.
void TfrmCreateInstall::FillDatabaseList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lvPswFiles->clear();
    const std::string folder = ExpandPathFromExe(Passwords.empty() ? DefaultDatabaseFolder : Passwords);
    std::error_code ec;
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        // Lower case lets names such as DATA.PSWD match too.
        const std::string ext = LowerCase(e.path().extension().string());
        if ((ext == ".pswd" || ext == ".pswe") && e.is_regular_file(ec)) files.push_back(e.path());
    }
    // Directory iteration has no defined order; sorting keeps the list stable.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        auto* row = new QTreeWidgetItem(lvPswFiles);
        row->setText(0, QString::fromStdString(p.string()));
        row->setText(1, DateTimeDisplayText(QFileInfo(QString::fromStdString(p.string())).lastModified()));
        const bool newer = CompareFileAge(p.string(), FTargetDir + p.filename().string()) > 0;
        row->setCheckState(0, newer ? Qt::Checked : Qt::Unchecked);
    }
    QApplication::restoreOverrideCursor();
}

// Collects the program, its neighbours, the settings if ticked, and the ticked databases. Every
// candidate goes through Add, so files that are up to date or missing drop out, and an empty plan
// means nothing needs copying.
TInstallPlan TfrmCreateInstall::BuildPlan() {
    TInstallPlan plan;
    const std::string program = GetProgramFile();
    plan.Add(program, FTargetDir + ExtractFileName(program));
    std::error_code ec;
    std::vector<fs::path> companions;
    // Regular files only, without descending into subfolders. If the program itself turns up here
    // again, Add refuses it as a duplicate.
    for (const fs::directory_entry& e : fs::directory_iterator(FSourceDir, ec))
        if (e.is_regular_file(ec)) companions.push_back(e.path());
    std::sort(companions.begin(), companions.end());
    for (const fs::path& p : companions) {
        const std::string name = p.filename().string();
        // An exact, case-sensitive match. These files belong to this installation; the drive gets
        // an empty usb.ini in Run and its settings file through the tick box below.
        if (std::any_of(std::begin(kSettingsNames), std::end(kSettingsNames),
                        [&](const char* s) { return name == s; }))
            continue;
        plan.Add(p.string(), FTargetDir + name);
    }
    // Taken from where the settings in use lie, which need not be the program folder. The tick
    // does not force a copy: Add still wants the source to be newer.
    if (chkIniFile->isChecked()) {
        plan.Add(SettingsFileName, FTargetDir + "norvane.cfg");
        plan.Add(JoinPath(ExtractFileDir(SettingsFileName), "norvane.appdata"), FTargetDir + "norvane.appdata");
    }
    // The same folder as in FillDatabaseList, with a trailing delimiter so that the remainder
    // after the prefix has no leading slash: /home/u/db/a.pswd in /home/u/db/ becomes a.pswd.
    const std::string folder =
        IncludeTrailingPathDelimiter(ExpandPathFromExe(Passwords.empty() ? DefaultDatabaseFolder : Passwords));
    for (int i = 0; i < lvPswFiles->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvPswFiles->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked) continue;
        const std::string path = row->text(0).toStdString();
        // Called before Add reads the file's time and size, so that anything the hook writes to
        // the database counts in the plan.
        if (InstallHooks().SaveOpenDatabase) InstallHooks().SaveOpenDatabase(path);
        const std::string relative = path.starts_with(folder) ? path.substr(folder.size()) : ExtractFileName(path);
        plan.Add(path, FTargetPassDir + relative);
        // The .pswe file of the same name goes along even if its own row is not ticked. When the
        // row is that file already, Add drops the repeat; when there is none, Add drops it as
        // missing.
        const std::string pswe = ChangeFileExt(path, ".pswe");
        plan.Add(pswe, FTargetPassDir + ChangeFileExt(relative, ".pswe"));
    }
    return plan;
}

// Only the first page does work; on the last page the button closes the wizard as accepted.
void TfrmCreateInstall::btNextClick() {
    const int page = Pages->currentIndex();
    if (page == 2) {
        accept();
        return;
    }
    if (page != 0) {
        Pages->setCurrentIndex(page + 1);
        UpdateButtons();
        return;
    }
    // Tested again because the drive may have been pulled out since it was chosen. Success also
    // means that the current index is valid, which the access to AllDrives below needs.
    if (!TestDriveAccess(true)) return;
    const TInstallPlan plan = BuildPlan();
    uint64_t free = 0;
    const std::string& drive = AllDrives[static_cast<size_t>(cbDisk->currentIndex())];
    if (!FreeSpace || !FreeSpace(drive, free)) return;
    // Compared as signed numbers: SpaceRequired may be negative, and as an unsigned value it would
    // look huge. Free space exactly equal to the need is refused as well.
    if (static_cast<int64_t>(free) <= plan.SpaceRequired) {
        MessageDlg(FormatText(kCreateInstallTexts("STR_0"), {QString::fromStdString(drive),
                                                static_cast<qlonglong>(plan.SpaceRequired / 1024),
                                                static_cast<qlonglong>(free / 1024)}),
                   QMessageBox::Warning);
        return;
    }
    Run(plan);
}

void TfrmCreateInstall::btBackClick() {
    if (FInProgres) return;
    const int page = Pages->currentIndex();
    // Back from the finish page skips the progress page, which has nothing to show between runs.
    Pages->setCurrentIndex(page == 2 ? 0 : std::max(page - 1, 0));
    UpdateButtons();
}

void TfrmCreateInstall::UpdateButtons() {
    const int page = Pages->currentIndex();
    btNext->setText(kCreateInstallTexts(page == 2 ? "STR_6" : "STR_7"));
    btCancel->setEnabled(page != 2);
    btBack->setEnabled(page > 0 && !FInProgres);
    // The first page needs a chosen drive. Next is off on the progress page, where Run changes the
    // page itself, and on again as Finish at the end.
    btNext->setEnabled(page == 0 ? cbDisk->currentIndex() >= 0 && HasDrives() : page == 2);
}

// Copies one file or throws, with the message for the user as the exception text; an empty text
// stands for an abort.
void TfrmCreateInstall::CopyOne(const std::string& source, const std::string& target) {
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    if (ec) throw std::runtime_error(ec.message());
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error(source + ": " + std::strerror(errno));
    // Written under a temporary name in the target's own folder and renamed when complete, so an
    // interrupted copy leaves the old target as it was.
    const std::string partial = target + ".part";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(target + ": " + std::strerror(errno));
    // At least 1, as the size is a divisor below and FileSize gives -1 on failure.
    const int64_t size = std::max<int64_t>(FileSize(source), 1);
    ProgressBar1->setRange(0, 1000);
    std::vector<char> buffer(1 << 20);
    int64_t copied = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize n = in.gcount();
        if (n <= 0) break;
        out.write(buffer.data(), n);
        if (!out) break;
        copied += n;
        // Progress in thousandths: after the first 1 MiB of a 4 MiB file the bar stands at 250.
        ProgressBar1->setValue(static_cast<int>(copied * 1000 / size));
        // Lets the bar repaint and a click on Cancel reach reject(), which sets FAbort for the
        // test that follows.
        QApplication::processEvents();
        if (FAbort) break;
    }
    out.flush();
    // Reaching the end of the input sets eof and fail but not bad, so only a real read error
    // counts here. errno is saved before close can change it.
    const bool good = static_cast<bool>(out) && !in.bad();
    const int error = errno;
    out.close();
    // close can still fail on the last buffered data, hence the second look at out. The unfinished
    // file is removed before throwing.
    if (FAbort || !good || out.fail()) {
        fs::remove(partial, ec);
        if (FAbort) throw std::runtime_error("");
        throw std::runtime_error(target + ": " + std::strerror(error ? error : EIO));
    }
    fs::rename(partial, target, ec);
    if (ec) throw std::runtime_error(target + ": " + ec.message());
    // Gives the copy the source's time, so that CompareFileAge finds both equal and the next plan
    // leaves the file out. Failing to set it is ignored and does not undo the copy.
    fs::last_write_time(target, fs::last_write_time(source, ec), ec);
    memLog->appendPlainText(FormatText(kCreateInstallTexts("STR_2"), {QString::fromStdString(target), kCreateInstallTexts("txtSuccess")}));
}

// Returns true once everything is written. A false return means the user declined the up-to-date
// notice, aborted, or met an error that has been shown.
bool TfrmCreateInstall::Run(const TInstallPlan& plan) {
    LastUSBDisk = cbDisk->currentIndex();
    memLog->clear();
    ProgressBar2->setRange(0, std::max<int>(static_cast<int>(plan.Sources.size()), 1));
    bool closeAtEnd = false;
    // With nothing to copy, OK still goes on to write the settings below and then closes the
    // wizard; Cancel leaves before any state has changed.
    if (plan.Sources.empty()) {
        if (MessageDlg(FormatText(kCreateInstallTexts("STR_3"), {QString::fromStdString(FTargetDir)}), QMessageBox::Information,
                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
        closeAtEnd = true;
    }
    ProgressBar2->setValue(1);
    FAbort = false;
    // While this is set, Back is off and reject() aborts the copying instead of closing the
    // dialog. Every way out below has to clear it.
    FInProgres = true;
    Pages->setCurrentWidget(tsProgress);
    UpdateButtons();
    try {
        std::error_code ec;
        fs::create_directories(FTargetDir, ec);
        // The unnamed stream creates an empty usb.ini, or empties an existing one, and closes it
        // at once. If the folder can't be made, the error surfaces in CopyOne for the first file.
        if (!ec) std::ofstream(FTargetDir + "usb.ini", std::ios::binary | std::ios::trunc);
        for (size_t i = 0; i < plan.Sources.size(); ++i) {
            lblSource->setText(Elided(lblSource, plan.Sources[i]));
            lblTarget->setText(Elided(lblTarget, plan.Targets[i]));
            ProgressBar2->setValue(static_cast<int>(i) + 1);
            QApplication::processEvents();
            if (FAbort) throw std::runtime_error("");
            CopyOne(plan.Sources[i], plan.Targets[i]);
        }
        // Opened only after the copies: a norvane.cfg from the plan would otherwise replace the
        // values written here. The folders are written as relative paths, so they don't depend on
        // where the drive is mounted.
        TNVIniFile ini(FTargetDir + "norvane.cfg");
        ini.WriteInteger("Options", "Language", TLanguageDispatcher::Instance().ActiveLanguage());
        const std::string open = InstallHooks().OpenDatabase ? InstallHooks().OpenDatabase() : std::string();
        std::error_code fileEc;
        // LastFile is left alone when no database is open or when its name is not that of a
        // regular file.
        if (!open.empty() && fs::is_regular_file(open, fileEc))
            ini.WriteString("Directories", "LastFile", "Passwords/" + ExtractFileName(open));
        ini.WriteString("Directories", "Passwords", "Passwords/");
        ini.WriteString("Directories", "Backups", "Backup/");
        ini.UpdateFile();
        if (chkInfFile->isChecked()) {
            const std::string root = IncludeTrailingPathDelimiter(AllDrives[static_cast<size_t>(cbDisk->currentIndex())]);
            TNVIniFile inf(root + "autorun.inf");
            // Relative to the root of the drive, and in step with the folder set in
            // TestDriveAccess. The quotes keep a program name with blanks in one piece.
            const std::string command = "\"./Orlimet/Norvane/" + ExtractFileName(GetProgramFile()) + "\"";
            inf.WriteString("autorun", "icon", command);
            inf.WriteString("autorun", "open", command);
            inf.WriteString("autorun", "action", "Norvane 16");
            inf.WriteString("autorun", "shell\\start", "Norvane 16");
            inf.WriteString("autorun", "shell\\start\\command", command);
            inf.UpdateFile();
            memLog->appendPlainText(
                FormatText(kCreateInstallTexts("STR_2"), {QString::fromStdString(root + "autorun.inf"), kCreateInstallTexts("txtSuccess")}));
        }
    } catch (const std::exception& e) {
        // An abort returns to the first page without a message, since the user asked for it. Files
        // already copied stay on the drive.
        if (!FAbort) MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning);
        FInProgres = false;
        Pages->setCurrentWidget(tsDestination);
        UpdateButtons();
        return false;
    }
    FInProgres = false;
    Pages->setCurrentWidget(tsFinish);
    UpdateButtons();
    if (closeAtEnd) accept();
    return true;
}

// Reached by Cancel, and in a QDialog by Escape and the window's close button too. During a run it
// only raises the flag; the dialog stays open until the copy loop sees it and Run unwinds.
void TfrmCreateInstall::reject() {
    if (FInProgres) {
        FAbort = true;
        return;
    }
    // No question is asked while the modal dialogs are being closed by the program, as it would
    // hold that up.
    if (!ClosingModalDialogs() &&
        MessageDlg(kCreateInstallTexts("STR_5"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    TForm::reject();
}

// One shared set for the whole program, returned by reference so that its members can be assigned.
// Either hook may stay empty; BuildPlan and Run test for that before calling.
TInstallHooks& InstallHooks() {
    static TInstallHooks hooks;
    return hooks;
}

// Without a usable drive the wizard is built but not shown, and the call returns silently.
void ShowInstallOnRemovableDrive() {
    TModalDialogScope modal;
    TfrmCreateInstall wizard(DialogParent());
    if (wizard.HasDrives()) wizard.exec();
}

}  // namespace nv
