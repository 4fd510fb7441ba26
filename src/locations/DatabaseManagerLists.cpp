// The Database Manager's lists: the local folder, the removable drives, the
// backups, the offline copies of server databases, the recent files, the
// internet and cloud listings; their sorting and the folder navigation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "gui/EntryTexts.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "platform_desktop/RemovableDrives.h"

namespace nv {

namespace {

// Rows carry their raw values under these roles in column 0. Sorting and path lookups read the
// roles, so the visible texts can be formatted and translated freely.
constexpr int kPathRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSizeRole = Qt::UserRole + 2;
constexpr int kTimeRole = Qt::UserRole + 3;
constexpr int kStateRole = Qt::UserRole + 4;

// A TDateTime counts days from 30 December 1899, and 25569 of them lie before 1 January 1970. So
// 129600000 ms after the epoch (a day and a half) becomes 1.5 + 25569 = 25570.5.
TDateTime ToDateTime(const QDateTime& t) {
    return static_cast<double>(t.toMSecsSinceEpoch()) / 86400000.0 + 25569.0;
}

// The whole part gives the date and the fraction the time of day; the added 0.5 rounds to the
// nearest millisecond. 45000.25 becomes 15 March 2023, and 0.25 * 86400000 = 21600000 ms is 06:00.
QDateTime FromDateTime(TDateTime t) {
    const qint64 days = static_cast<qint64>(t);
    const int msecs = static_cast<int>((t - static_cast<double>(days)) * 86400000.0 + 0.5);
    return QDateTime(QDate(1899, 12, 30).addDays(days), QTime(0, 0).addMSecs(msecs));
}

QString TimeText(const QDateTime& t) {
    return DateTimeDisplayText(t);
}

// Without the storage module the plain number of bytes is shown.
QString SizeText(int64_t size) {
    return dmStorage ? dmStorage->BytesToString(size) : QString::number(size);
}

// Suspends the list's drawing and sets the flag for the time of a fill.
class TFillScope {
public:
    // The flag is raised before the list is cleared, so handlers that test it already ignore the
    // signals of the clearing. The flag is held by reference and must outlive the scope.
    TFillScope(QTreeWidget* list, bool& loading) : FList(list), FLoading(loading) {
        FLoading = true;
        FList->setUpdatesEnabled(false);
        FList->clear();
    }
    // Runs on an early return too, so a fill that stops halfway cannot leave the list frozen or
    // the flag set.
    ~TFillScope() {
        FList->setUpdatesEnabled(true);
        FLoading = false;
    }

private:
    QTreeWidget* FList;
    bool& FLoading;
};

// Appends a row that the list owns. An invalid date leaves column 1 and kTimeRole unset, which the
// remote listings use to put in their own value afterwards. Folders get no size, so their size key
// reads as 0.
QTreeWidgetItem* AddRow(QTreeWidget* list, const QString& name, bool folder, const QDateTime& modified, int64_t size,
                        const QString& path) {
    auto* row = new QTreeWidgetItem(list);
    row->setText(0, name);
    row->setIcon(0, MainListIcon(folder ? kManagerFolderImage : kManagerDatabaseImage));
    row->setData(0, kImageRole, folder ? kManagerFolderImage : kManagerDatabaseImage);
    row->setData(0, kPathRole, path);
    if (modified.isValid()) {
        row->setText(1, TimeText(modified));
        row->setData(0, kTimeRole, ToDateTime(modified));
    }
    if (!folder) {
        row->setText(2, SizeText(size));
        row->setData(0, kSizeRole, static_cast<uint32_t>(size));
    }
    return row;
}

// The trailing delimiter goes first, or the folder itself would come back: "/data/db/" becomes
// "/data/db" and then "/data". The root and an empty path have no parent and give an empty string.
std::string ParentOf(const std::string& folder) {
    const std::string bare = ExcludeTrailingPathDelimiter(folder);
    if (bare.empty() || bare == "/") return {};
    return ExtractFileDir(bare);
}

}  // namespace

// The image number doubles as the row's kind, so a row that stands for a folder must carry
// kManagerFolderImage in kImageRole, as the ".." row of the backups does. Null gives false.
bool TfrmDatabaseManager::IsFolderRow(const QTreeWidgetItem* item) const {
    return item && item->data(0, kImageRole).toInt() == kManagerFolderImage;
}

// False for null, for folders and for rows without a path, such as those of the internet and cloud
// lists. The error_code overload turns a failed lookup into false instead of an exception.
bool TfrmDatabaseManager::RowPathExists(const QTreeWidgetItem* item) const {
    if (!item || IsFolderRow(item)) return false;
    std::error_code ec;
    const std::string path = item->data(0, kPathRole).toString().toStdString();
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Empty both when nothing is selected and when the selected row carries no path, so callers cannot
// tell these two apart.
std::string TfrmDatabaseManager::SelectedPath(int page) const {
    const QList<QTreeWidgetItem*> selected = ListOf(page)->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->data(0, kPathRole).toString().toStdString();
}

// Only appends: the caller clears the list before, checks that the folder exists and sorts
// afterwards, which is why the entries are read unsorted.
void TfrmDatabaseManager::FillFolder(QTreeWidget* list, const std::string& folder, bool withFolders) {
    const QDir dir(QString::fromStdString(folder));
    const QDir::Filters filters = (withFolders ? QDir::AllEntries : QDir::Files) | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot;
    const int filter = cbFilter->currentIndex();
    for (const QFileInfo& info : dir.entryInfoList(filters, QDir::NoSort)) {
        // The file filter applies to files alone; folders stay listed under each filter so that
        // the user can still walk through them.
        if (info.isDir()) {
            AddRow(list, info.fileName(), true, info.lastModified(), 0, info.absoluteFilePath());
        } else if (MatchesFileFilter(filter, info.fileName().toStdString())) {
            AddRow(list, info.fileName(), false, info.lastModified(), info.size(), info.absoluteFilePath());
        }
    }
}

// Shows FLocalPath, which the callers set beforehand. When that folder is gone the list stays
// empty, while the path box, the Up action and the history keep their former state.
void TfrmDatabaseManager::PopulateLocalDir() {
    if (FLoading) return;
    QTreeWidget* list = ListOf(pgLocal);
    {
        TFillScope fill(list, FLoading);
        if (!DirectoryExists(FLocalPath)) return;
        // The history compares paths as plain text, so the delimiter is put on first; otherwise
        // "/data" and "/data/" would count as two visits.
        FLocalPath = IncludeTrailingPathDelimiter(FLocalPath);
        const std::string parent = ParentOf(FLocalPath);
        acUp->setEnabled(!parent.empty() && DirectoryExists(parent));
        // Changing this text can call cbLocalPathChange, which returns at once because FLoading is
        // still set. Without the flag the fill would start itself again.
        cbLocalPath->setEditText(QString::fromStdString(FLocalPath));
        // After a step back the folder is already the newest entry, and Shown then adds nothing.
        FHistory.Shown(FLocalPath);
        FillFolder(list, FLocalPath, true);
    }
    // Sorting waits for the end of the scope, when the list is complete and draws again.
    SortList(pgLocal);
}

// Lists FBackupPath and offers a way up as long as it differs from the backup folder of the
// settings. This page keeps no history.
void TfrmDatabaseManager::PopulateBackups() {
    if (FLoading) return;
    QTreeWidget* list = ListOf(pgBackups);
    {
        TFillScope fill(list, FLoading);
        FBackupPath = IncludeTrailingPathDelimiter(FBackupPath);
        // Both sides of the comparison end in a delimiter, so equal folders compare equal. With no
        // folder in the settings, FBackupPath itself is expanded and serves as the top.
        const std::string settingsFolder =
            IncludeTrailingPathDelimiter(ExpandPathFromExe(Backups.empty() ? FBackupPath : Backups));
        if (FBackupPath != settingsFolder) {
            auto* up = new QTreeWidgetItem(list);
            up->setText(0, QStringLiteral(".."));
            up->setIcon(0, MainListIcon(kManagerFolderImage));
            // Marked as a folder, the row sorts among the folders. In ascending name order ".."
            // comes ahead of names that begin with a letter or digit.
            up->setData(0, kImageRole, kManagerFolderImage);
            up->setData(0, kPathRole, QString::fromStdString(ParentOf(FBackupPath)));
        }
        // If the folder has vanished, the ".." row still stands and leads out of it.
        if (DirectoryExists(FBackupPath)) FillFolder(list, FBackupPath, true);
    }
    SortList(pgBackups);
}

// Fills the server page from the local network folder, for offline work. Unlike the rows built
// from the server's answer, these carry a path, a size and a time.
void TfrmDatabaseManager::PopulateNetworkDir() {
    if (FLoading) return;
    QTreeWidget* list = ListOf(pgServer);
    {
        TFillScope fill(list, FLoading);
        const QDir dir(QString::fromStdString(GetNetworkFolder()));
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
            if (!MatchesFileFilter(cbFilter->currentIndex(), info.fileName().toStdString())) continue;
            auto* row = new QTreeWidgetItem(list);
            row->setText(0, info.fileName());
            // Column 1 holds the rights in the server's own listing and stays empty here, so date
            // and size share column 2, joined by " / ".
            row->setText(2, TimeText(info.lastModified()) + QStringLiteral(" / ") + SizeText(info.size()));
            row->setIcon(0, MainListIcon(kManagerDatabaseImage));
            row->setData(0, kImageRole, kManagerDatabaseImage);
            row->setData(0, kPathRole, info.absoluteFilePath());
            row->setData(0, kSizeRole, static_cast<uint32_t>(info.size()));
            row->setData(0, kTimeRole, ToDateTime(info.lastModified()));
        }
    }
    SortList(pgServer);
    list->setEnabled(list->topLevelItemCount() > 0);
}

// Offline the list is complete on return. Online it is only emptied and the server asked; the rows
// come later through BuildNVServerFiles, so callers must not count on them yet.
void TfrmDatabaseManager::PopulateServerFiles() {
    if (chkOffline->isChecked()) {
        PopulateNetworkDir();
        return;
    }
    QTreeWidget* list = ListOf(pgServer);
    // An earlier fill without rows may have disabled the list.
    list->setEnabled(true);
    list->clear();
    // The answer rebuilds the list (BuildNVServerFiles).
    ManagerServer().RefreshServerFiles();
}

// The actions are updated last because the refill has changed or emptied the list.
void TfrmDatabaseManager::RefreshServerFiles() {
    PopulateServerFiles();
    UpdateActions();
}

void TfrmDatabaseManager::BuildNVServerFiles(const std::vector<TServerDatabaseInfo>& files) {
    BuildServerList(files);
}

// Turns bare names into the row form of the server listing, so both sources share the same
// sorting, selection and notice.
void TfrmDatabaseManager::BuildPasswordsTree(const std::vector<std::string>& allowedFiles) {
    BuildServerList(AllowedFileRows(allowedFiles));
}

// Fills the server page, then selects the database of the current record. The steps after the
// block rely on the drawing being back on and the guard released.
void TfrmDatabaseManager::BuildServerList(const std::vector<TServerDatabaseInfo>& rows) {
    QTreeWidget* list = ListOf(pgServer);
    {
        // The window's list opens nothing while this one changes; it refills itself afterwards.
        TServerListGuard guard;
        // Declared after the guard and therefore destroyed before it, so FLoading is cleared and
        // drawing resumes while the guard still holds.
        TFillScope fill(list, FLoading);
        for (const TServerDatabaseInfo& d : rows) {
            auto* row = new QTreeWidgetItem(list);
            row->setText(0, QString::fromStdString(d.Name));
            row->setText(1, QString::fromStdString(d.Rights));
            row->setText(2, QString::fromStdString(d.Comments));
            row->setIcon(0, MainListIcon(kManagerDatabaseImage));
            row->setData(0, kImageRole, kManagerDatabaseImage);
        }
        // Sorting takes the rows out of the list and puts them back, which would lose a selection,
        // so it has to come before the search below.
        SortList(pgServer);
        // The database the record named ("/" and its name) is selected.
        for (int i = 0; i < list->topLevelItemCount() && !FFileName.empty(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            // With FFileName "/Team.pswe" a row named "team.pswe" matches, since letter case is
            // ignored. The first match ends the search.
            if (QStringLiteral("/").append(row->text(0)).compare(QString::fromStdString(FFileName), Qt::CaseInsensitive) != 0)
                continue;
            list->setCurrentItem(row);
            row->setSelected(true);
            break;
        }
    }
    list->setEnabled(list->topLevelItemCount() > 0);
    // Called after the block because the guard has to be gone before the window's own list is
    // refilled.
    if (DatabaseManagerHooks().FillServerFiles) DatabaseManagerHooks().FillServerFiles();
    // A disabled widget cannot take the focus, so this follows setEnabled, and it happens only if
    // a row was selected.
    if (list->currentItem() && list->currentItem()->isSelected()) list->setFocus();
    if (list->topLevelItemCount() == 0) ShowNoDatabasesNotice();
}

// Sets up the notice without showing it. Reset comes first, as it would otherwise undo the fields
// set below.
void PrepareNoDatabasesNotice(TTaskDialog& dialog) {
    dialog.Reset();
    dialog.Caption = ApplicationTitle();
    dialog.MainIcon = TTaskDialog::tdiInformation;
    dialog.Title = Tr("TfrmOpenPasswordFile", "IDS_13");
    dialog.Text = Tr("TfrmOpenPasswordFile", "IDS_14");
    dialog.CommonButtons = TTaskDialog::tcbOk;
}

// Appears at most once while FNoDatabases stays set, and not in offline mode or while another
// window is active.
void TfrmDatabaseManager::ShowNoDatabasesNotice() {
    if (chkOffline->isChecked() || FNoDatabases || QApplication::activeWindow() != this) return;
    // Set before the timer runs, so a second empty answer arriving in between does not queue
    // another dialog.
    FNoDatabases = true;
    // Not inside the handling of the server's answer.
    QTimer::singleShot(0, this, [] {
        TTaskDialog dlg;
        PrepareNoDatabasesNotice(dlg);
        dlg.Execute();
    });
}

// Rebuilds the drive box and FDriveMounts together: entry i of the box belongs to mount i. Ends by
// filling the folder list for the chosen drive, or by emptying the page when there is none.
void TfrmDatabaseManager::PopulateUSBDrives() {
    cbUSBDrive->clear();
    FDriveMounts.clear();
    acUpUSB->setEnabled(false);
    std::vector<std::string> texts;
    for (const TRemovableDrive& d : FDrives->List()) {
        // Skipped before any of the three lists grows, so their indexes stay in step.
        if (d.Kind == TRemovableKind::rkOptical) continue;
        texts.push_back(RemovableDriveText(d));
        FDriveMounts.push_back(d.MountPoint);
        cbUSBDrive->addItem(QString::fromStdString(texts.back()));
    }
    const bool any = !FDriveMounts.empty();
    cbUSBDrive->setEnabled(any);
    ListOf(pgUSB)->setEnabled(any);
    if (!any) {
        // This entry has no mount point behind it. Choosing it does nothing, because
        // cbUSBDriveChange finds index 0 outside the empty FDriveMounts.
        cbUSBDrive->addItem(Tr("TfrmOpenPasswordFile", "ID_NOUSB"));
        ListOf(pgUSB)->clear();
        FUSBPath.clear();
        if (ActivePage() == pgUSB) edtFile->clear();
        return;
    }
    cbUSBDrive->setCurrentIndex(ChooseDriveIndex(texts, LastUSBDrive));
    // Called directly because setCurrentIndex signals only a change, and the first entry added to
    // an empty box is already current.
    cbUSBDriveChange();
}

// Starts at the mount point of the chosen drive. An index without a mount, such as -1 or the "no
// drive" entry, is ignored.
void TfrmDatabaseManager::cbUSBDriveChange() {
    const int index = cbUSBDrive->currentIndex();
    if (index < 0 || index >= static_cast<int>(FDriveMounts.size())) return;
    FUSBPath = IncludeTrailingPathDelimiter(FDriveMounts[static_cast<size_t>(index)]);
    PopulateUSBDir();
}

void TfrmDatabaseManager::PopulateUSBDir() {
    QTreeWidget* list = ListOf(pgUSB);
    {
        TFillScope fill(list, FLoading);
        // Up stays inside the drive: off at its mount point.
        const int index = cbUSBDrive->currentIndex();
        // An empty mount stands for no valid drive and turns the Up action off below.
        const std::string mount = index >= 0 && index < static_cast<int>(FDriveMounts.size())
                                      ? IncludeTrailingPathDelimiter(FDriveMounts[static_cast<size_t>(index)])
                                      : std::string();
        // With the mount "/media/stick/", the folder "/media/stick/docs/" allows Up and
        // "/media/stick/" does not. This is decided before the check for a missing folder, so the
        // action is right even when the fill stops there.
        acUpUSB->setEnabled(!FUSBPath.empty() && !mount.empty() && FUSBPath != mount &&
                            FUSBPath.starts_with(mount) && DirectoryExists(ParentOf(FUSBPath)));
        if (!DirectoryExists(FUSBPath)) return;
        // The size test keeps a lone "/" as it is.
        LastUSBDrive = FUSBPath.size() > 1 ? ExcludeTrailingPathDelimiter(FUSBPath) : FUSBPath;
        FUSBPath = IncludeTrailingPathDelimiter(FUSBPath);
        FHistoryUSB.Shown(FUSBPath);
        FillFolder(list, FUSBPath, true);
    }
    SortList(pgUSB);
}

// Drives are read again only while their page is showing.
void TfrmDatabaseManager::DrivesChanged() {
    if (ActivePage() == pgUSB) PopulateUSBDrives();
}

// The position in the box is the server number passed to InternetLocations, so each profile must
// get an entry, in the order of Servers.
void TfrmDatabaseManager::PopulateServers() {
    cbServers->clear();
    for (const TInternetServerInfo& s : InternetLocations().Servers()) {
        cbServers->addItem(QString::fromStdString(s.DisplayName));
        if (s.ImageIndex >= 0 && dmStorage) cbServers->setItemIcon(cbServers->count() - 1, MainListIcon(s.ImageIndex));
    }
    // Chooses the last profile; with none the index is -1, meaning no choice.
    cbServers->setCurrentIndex(cbServers->count() - 1);
}

void TfrmDatabaseManager::cbServersChange() {
    if (ActivePage() == pgInternet) PopulateInternetFiles();
}

// Fetches the folder of the chosen server with the window disabled for the duration. A failed
// listing, or a server that lists no folders, leaves the list empty.
void TfrmDatabaseManager::PopulateInternetFiles() {
    setEnabled(false);
    QTreeWidget* list = ListOf(pgInternet);
    list->clear();
    const int index = cbServers->currentIndex();
    // The profiles are read afresh and may be fewer than the box shows, hence the range check
    // before the index is used.
    const std::vector<TInternetServerInfo> servers = InternetLocations().Servers();
    std::vector<TRemoteFileInfo> files;
    if (index >= 0 && index < static_cast<int>(servers.size()) && servers[static_cast<size_t>(index)].ListsFolders &&
        InternetLocations().ListServerFolder(index, files)) {
        for (const TRemoteFileInfo& f : files) {
            if (f.Name == "." || f.Name == ".." || !MatchesFileFilter(cbFilter->currentIndex(), f.Name)) continue;
            // No date and no path are passed: the date is set below from the server's value, and
            // the empty path marks the row as having no local file.
            auto* row = AddRow(list, QString::fromStdString(f.Name), false, QDateTime(), f.Size, QString());
            row->setText(1, TimeText(FromDateTime(f.Modified)));
            // The value is kept unconverted as the sort key; only the visible text goes through
            // FromDateTime.
            row->setData(0, kTimeRole, f.Modified);
        }
        SortList(pgInternet);
    }
    setEnabled(true);
}

// The page number is also the TFileLocation of the drive, so the two enumerations must keep the
// same values for the cloud drives.
void TfrmDatabaseManager::PopulateCloud(int page) {
    QTreeWidget* list = ListOf(page);
    list->clear();
    std::vector<TRemoteFileInfo> files;
    if (!InternetLocations().CloudList(static_cast<TFileLocation>(page), files)) return;
    for (const TRemoteFileInfo& f : files) {
        if (!MatchesFileFilter(cbFilter->currentIndex(), f.Name)) continue;
        auto* row = AddRow(list, QString::fromStdString(f.Name), false, QDateTime(), f.Size, QString());
        row->setText(1, TimeText(FromDateTime(f.Modified)));
        row->setData(0, kTimeRole, f.Modified);
    }
    SortList(page);
}

// Shows the recent files in their stored order, which SortList leaves alone. Entries whose file is
// missing stay in the list, greyed, until btnDeleteInvalidClick or the user removes them.
void TfrmDatabaseManager::PopulateMRU() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTreeWidget* list = ListOf(pgMRU);
    list->clear();
    const TStringList& recent = RecentFiles;
    for (int i = 0; i < recent.Count(); ++i) {
        const TRecentRow r = DescribeRecentEntry(recent[i]);
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, QString::fromStdString(r.Caption));
        row->setText(1, QString::fromStdString(r.Location));
        row->setIcon(0, MainListIcon(kManagerDatabaseImage));
        row->setData(0, kImageRole, kManagerDatabaseImage);
        row->setData(0, kPathRole, QString::fromStdString(r.FullLocation));
        const QFileInfo info(QString::fromStdString(r.FullLocation));
        // A path such as "//nas/db.pswe" counts as a network share. The test below then stops
        // before isFile, so no share has to be reached just to draw the list.
        const bool share = r.FullLocation.find("//") != std::string::npos && !r.Remote;
        // 1 means normal, -1 greyed. Remote entries get 1 although their date and size are
        // unknown; shares and missing files keep -1.
        int state = -1;
        if (r.Remote || share || !info.isFile()) {
            row->setText(2, Tr("TfrmOpenPasswordFile", "txtNotAvailable"));
            row->setText(3, Tr("TfrmOpenPasswordFile", "txtNotAvailable"));
            if (r.Remote) state = 1;
        } else {
            row->setText(2, TimeText(info.lastModified()));
            row->setText(3, SizeText(info.size()));
            state = 1;
        }
        row->setData(0, kStateRole, state);
        const QColor color = palette().color(state < 1 ? QPalette::PlaceholderText : QPalette::WindowText);
        for (int c = 0; c < 4; ++c) row->setForeground(c, color);
    }
    QApplication::restoreOverrideCursor();
}

void TfrmDatabaseManager::SortActiveList() {
    SortList(ActivePage());
}

// Takes the rows out, orders them by the page's own column and direction, and puts them back.
// Selection does not survive this, so select afterwards.
void TfrmDatabaseManager::SortList(int page) {
    if (page == pgMRU) return;
    QTreeWidget* list = ListOf(page);
    // Rows taken out belong to nobody until addTopLevelItems hands them back to the list.
    QList<QTreeWidgetItem*> rows;
    while (list->topLevelItemCount() > 0) rows.append(list->takeTopLevelItem(0));
    const int column = FSortColumn[static_cast<size_t>(page)];
    const int direction = FSortDirection[static_cast<size_t>(page)];
    // Reads the roles, not the texts, so dates and sizes compare as numbers. A role that was never
    // set reads as 0.
    auto rowOf = [](const QTreeWidgetItem* item) {
        TFileRow r;
        r.Name = item->text(0).toStdString();
        r.Folder = item->data(0, kImageRole).toInt() == kManagerFolderImage;
        r.Modified = item->data(0, kTimeRole).toDouble();
        r.Size = item->data(0, kSizeRole).toUInt();
        return r;
    };
    // The stable sort lets rows with equal dates keep the order they had before.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return CompareFileRows(rowOf(a), rowOf(b), column, direction) < 0;
    });
    list->addTopLevelItems(rows);
}

void TfrmDatabaseManager::ColumnClick(int column) {
    const int page = ActivePage();
    if (page == pgMRU) return;
    auto& sortColumn = FSortColumn[static_cast<size_t>(page)];
    auto& direction = FSortDirection[static_cast<size_t>(page)];
    // A second click on the same column reverses it, 1 to -1 and back; another column starts at 1.
    // The old column must be compared before it is overwritten.
    direction = column == sortColumn ? -direction : 1;
    sortColumn = column;
    SortList(page);
}

// Back has already dropped the current folder from the history, so the fill finds the target as
// the newest entry and does not record it twice. Pages other than USB use the local history.
void TfrmDatabaseManager::acBackExecute() {
    if (ActivePage() == pgUSB) {
        const std::string folder = FHistoryUSB.Back();
        if (folder.empty()) return;
        FUSBPath = folder;
        PopulateUSBDir();
        return;
    }
    const std::string folder = FHistory.Back();
    if (folder.empty()) return;
    FLocalPath = folder;
    PopulateLocalDir();
}

// TakeForward removes the folder from the forward list, and the fill then records it as visited.
void TfrmDatabaseManager::acForwardExecute() {
    if (ActivePage() == pgUSB) {
        const std::string folder = FHistoryUSB.TakeForward();
        if (folder.empty()) return;
        FUSBPath = folder;
        PopulateUSBDir();
        return;
    }
    const std::string folder = FHistory.TakeForward();
    if (folder.empty()) return;
    FLocalPath = folder;
    PopulateLocalDir();
}

void TfrmDatabaseManager::acUpExecute() {
    if (ActivePage() == pgUSB) {
        // acUpUSB is off at the mount point, so testing it here keeps this step inside the drive
        // however it was called.
        if (FUSBPath.empty() || !acUpUSB->isEnabled()) return;
        const std::string parent = ParentOf(FUSBPath);
        if (!DirectoryExists(parent)) return;
        // Going up starts a new path, so the folders to go forward to no longer apply. They are
        // dropped only once the parent is known to exist.
        FHistoryUSB.Forward.clear();
        FUSBPath = IncludeTrailingPathDelimiter(parent);
        PopulateUSBDir();
        return;
    }
    // Starts from the text in the path box, which may differ from FLocalPath after typing.
    const std::string parent = ParentOf(cbLocalPath->currentText().toStdString());
    if (!DirectoryExists(parent)) return;
    FHistory.Forward.clear();
    FLocalPath = IncludeTrailingPathDelimiter(parent);
    PopulateLocalDir();
}

// Half-typed paths that name no folder are ignored, and the list keeps showing the last valid one.
// The flag test stops the fill's own change of the text from coming back here.
void TfrmDatabaseManager::cbLocalPathChange() {
    if (FLoading) return;
    const std::string typed = cbLocalPath->currentText().toStdString();
    if (!DirectoryExists(typed)) return;
    FLocalPath = IncludeTrailingPathDelimiter(typed);
    PopulateLocalDir();
}

void TfrmDatabaseManager::btnDeleteClick() {
    QTreeWidget* list = ListOf(pgMRU);
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return;
    try {
        // The hook gets the full location stored in the row, not the shortened caption.
        if (DatabaseManagerHooks().DeleteFromMRU)
            DatabaseManagerHooks().DeleteFromMRU(selected.first()->data(0, kPathRole).toString().toStdString());
    } catch (...) {
        LogCurrentException(lcGui, "recent database not removed from the list");
    }
    // Deleting the item also takes it out of the list. This happens even if the hook threw, which
    // is only logged.
    delete selected.first();
}

void TfrmDatabaseManager::btnDeleteInvalidClick() {
    QTreeWidget* list = ListOf(pgMRU);
    list->setUpdatesEnabled(false);
    // Runs from the bottom, since deleting a row shifts the indexes of the rows below it.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        const std::string full = row->data(0, kPathRole).toString().toStdString();
        std::error_code ec;
        // Entries with a URL are kept unchecked; the others stay only if a regular file is found.
        // A lookup error counts as not found.
        if (IsURLPath(full) || std::filesystem::is_regular_file(full, ec)) continue;
        try {
            if (DatabaseManagerHooks().DeleteFromMRU) DatabaseManagerHooks().DeleteFromMRU(full);
        } catch (...) {
            LogCurrentException(lcGui, "missing recent database not removed from the list");
        }
        delete row;
    }
    list->setUpdatesEnabled(true);
}

}  // namespace nv
