// Commands that use an entry without changing its values: its address or
// remote connection, the TANs, the partial password, the Favorites list, and
// desktop links that open an entry.
#include "mainwindow/EntryUse.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <fstream>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/format/EncryptedLists.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TanEditor.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TypingController.h"
#include "platform/KnownFolders.h"
#include "platform_desktop/ProcessLauncher.h"
#include "platform_desktop/RemoteLaunch.h"
#include "platform_desktop/linux/UnixSingleInstance.h"
#include "session/Session.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// The %s places are filled in order by FormatText: IDS_749 takes the entry's ID, IDS_751 the
// address first and the program title second, so a changed text must keep that order.
const TFormTexts kUseTexts("TfrmPassMain", {
    {"IDS_749", "Shortcut to %s"},
    {"IDS_751", "Open \"%s\" with %s."},
    {"txtDesktopFiles", "Desktop entries (*.desktop)"},
});

// A value of a desktop entry: no line breaks, backslashes escaped.
std::string DesktopValue(std::string_view text) {
    // Each key of a desktop entry takes one line, so a raw line feed would end the value and let
    // the rest be read as another key. A carriage return is dropped, which turns a CR LF pair into
    // a single \n escape.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            continue;
        else
            out += c;
    }
    return out;
}

// An argument of a desktop entry's Exec line, quoted as the desktop entry rules ask.
std::string ExecArgument(std::string_view text) {
    // The quotes keep a path with spaces together as one argument.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        // A single percent sign starts a field code in an Exec line, so it is doubled: 50% $x
        // becomes "50%% \$x". The continue skips the plain append below, which would add a third
        // sign.
        if (c == '%') {
            out += "%%";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

TEntryUse::TEntryUse(std::unique_ptr<IEntryUseHost> host, TSession& session, const TEntryUseParts& parts,
                     QWidget* window, QTreeView* entries, std::function<qint64()> clock)
    : FHost(std::move(host)),
      FSession(session),
      FViews(parts.Views),
      FDetails(parts.Details),
      FClipboard(parts.Clipboard),
      FTyping(parts.Typing),
      FWindow(window),
      vtEntries(entries),
      FClock(std::move(clock)) {}

TEntryUse::~TEntryUse() = default;

// Asked of the session on each call and not kept here, so a change of database is seen at once.
// The result can be null, which the commands below test before they touch the favourites.
TPassFile* TEntryUse::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TEntryUse::CurrentFile() const {
    return FSession.CurrentFile();
}

void TEntryUse::SetModified(bool value) {
    FSession.SetModified(value);
}

// The launcher is made on first need. One handed to SetProcessLauncher before that is used
// instead, and setting null brings back the default on the next call. The reference is good only
// until the launcher is replaced.
IProcessLauncher& TEntryUse::ProcessLauncher() {
    if (!FLauncher) FLauncher = CreateProcessLauncher();
    return *FLauncher;
}

void TEntryUse::SetProcessLauncher(std::unique_ptr<IProcessLauncher> launcher) {
    FLauncher = std::move(launcher);
}

// ---- addresses and remote connections ----------------------------------------------

bool TEntryUse::OpenItemURL(TInfo2Item* AItem, int waitMs) {
    // The result is true only when the address was handed to a browser. A remote connection gives
    // false even when it started, so false does not by itself mean failure.
    if (!AItem || AItem->GetURL().empty()) return false;
    try {
        // The permission is checked before the entry counts as used and before its password is
        // read for a remote session.
        if (!Allowed(AItem, arUse)) return false;
        UseItem(AItem);
        const TInfoClass type = AItem->InfoClass();
        if (EntryType(type).Remote) {
            TRemoteSession session;
            session.URL = AItem->GetURL();
            session.UserName = AItem->GetLogin();
            session.Password = AItem->GetPass();
            session.ParamStr = AItem->ParamStr();
            // The field values go over without their names, in the entry's order, so the launch
            // functions can tell them apart only by position.
            for (int i = 0; i < AItem->Fields.Count(); ++i) session.Fields.push_back(AItem->Fields[i].GetValue());
            bool started = false;
            // For icPuTTy the typing check has to come first: the && stops before Windows() and
            // Input() are dereferenced when typing is not available.
            if (type == icRDP)
                started = LaunchRDPSession(session, ProcessLauncher());
            else if (type == icPuTTy)
                started = FTyping.CheckTypingAvailable() &&
                          LaunchPuTTYSession(session, ProcessLauncher(), *FTyping.Windows(), *FTyping.Input());
            else
                started = LaunchTeamViewerSession(session, ProcessLauncher());
            if (!started) nvWarning(lcGui) << "the remote connection did not start";
            return false;
        }
        if (!dmStorage) return false;
        const std::string address = AItem->GetURL();
        std::string command;
        // The entry names its browser by a key into BrowserList; without one the command stays
        // empty.
        if (!AItem->CustomBrowser().empty()) command = BrowserList().Values(AItem->CustomBrowser());
        QString error;
        if (!dmStorage->OpenURLInBrowser(*AItem, command, error)) {
            MessageDlg(FormatText(QString::fromStdString(strSErrorOpening()),
                                  {QString::fromStdString(address), u'\n' + error}),
                       QMessageBox::Warning, QMessageBox::Ok, QString::fromLatin1(kAppTitle));
            return false;
        }
        // With a wait the call returns only after waitMs, but events are handled meanwhile, so the
        // window stays alive and other commands may run inside this loop. Nothing after it touches
        // AItem.
        if (waitMs > 0) {
            const qint64 end = TickNow() + waitMs;
            while (TickNow() < end && !QCoreApplication::closingDown()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
                // The pause is at most 10 ms and never runs past the end: with 4 ms left it sleeps
                // 4. Handling events may already have passed the end, and the lower bound of 0
                // keeps the difference from going negative.
                QThread::msleep(std::min<qint64>(10, std::max<qint64>(0, end - TickNow())));
            }
        }
        return true;
    } catch (const EAbort&) {
        // An EAbort ends the command silently; other exceptions are shown to the user.
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, QString::fromLatin1(kAppTitle));
        return false;
    }
}

void TEntryUse::acOpenURLExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->URL().empty()) return;
    // Conditional access is asked here because OpenItemURL itself checks only the arUse right.
    if (!Allowed(item, arUse) || !ConditionalAccessAllowed(item)) return;
    OpenItemURL(item, 0);
    if (Details().tbSmall7 && Details().tbSmall7->isVisible()) Details().tbSmall7->update();
}

void TEntryUse::acCopyTANExecute() {
    std::string none;
    if (TInfo2Item* item = Views().GetSelectedItem()) FClipboard.CopyItemFieldToClipboard(item, kCopyTAN, none);
}

void TEntryUse::EditActiveTAN(TInfo2Item* AItem, bool AUsed) {
    if (!AItem) return;
    TTANItem* tan = AItem->EditTANs().ActiveTAN();
    const auto& editor = EntryEditorDialogs().EditTAN;
    const TTanListScope list(&AItem->EditTANs());
    // The editor works directly on the active TAN. When it returns false, the entry's change date
    // and the modified state stay as they are.
    if (!tan || !editor || !editor(*tan, AUsed)) return;
    AItem->SetCDate(Now());
    // Used holds a date as a number of days, so a value of 1.0 or more means the TAN has been
    // spent. It then stops being the active one, and the entry has none until another is set.
    if (tan->Used >= 1.0) AItem->EditTANs().SetActiveTAN(nullptr);
    SetModified(true);
}

void TEntryUse::acEditTANExecute() {
    try {
        EditActiveTAN(Views().GetSelectedItem(), false);
        UpdateMenuItems();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "TAN not edited");
    }
}

void TEntryUse::acPartialPasswordExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    // ShowPartialPassword is a callback that may be unset, and the command then does nothing.
    // Reading is the right needed here, not mere use as for opening an address.
    if (!item || !Allowed(item, arRead) || !ShowPartialPassword) return;
    ShowPartialPassword(*item);
}


// ---- favourites --------------------------------------------------------------

void TEntryUse::SaveServerFavorites() {
    // A server database keeps its favourites beside its local copy.
    if (!WorkingFile() || CurrentFile().Location != flPWDServer || CurrentFile().LocalFileName.empty()) return;
    // The name differs from the local copy only in its extension: data.xyz gives data.fav. For
    // other databases the test above returns early, so every favourites command can call this
    // without asking.
    SaveStringsEncrypted(WorkingFile()->Favorites, ChangeFileExt(CurrentFile().LocalFileName, ".fav"));
}

void TEntryUse::btnFavoriteClick(TInfo2Item* AItem, int tag) {
    try {
        if (!WorkingFile() || !AItem || AItem->IsGroup()) return;
        TStringList& favorites = WorkingFile()->Favorites;
        const int at = favorites.IndexOf(AItem->FingerPrint());
        // A tag other than 0 removes the entry, 0 adds it. The position found above guards both
        // ways: nothing is deleted when the entry is absent, and no fingerprint is added twice.
        if (tag != 0) {
            if (at >= 0) favorites.Delete(at);
        } else if (at < 0) {
            favorites.Add(AItem->FingerPrint());
        }
        Views().RefreshFavorites();
        SetModified(true);
        SaveServerFavorites();
        Details().ShowItemDetails();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "favourite not changed");
    }
}

void TEntryUse::acAddToFavoritesExecute() {
    if (!WorkingFile() || Views().SelectedEntryCount() == 0) return;
    // The list is searched again for each entry, so a fingerprint added earlier in this loop is
    // not added a second time.
    for (TInfo2Item* item : Views().SelectedEntries())
        if (!item->IsGroup() && WorkingFile()->Favorites.IndexOf(item->FingerPrint()) < 0)
            WorkingFile()->Favorites.Add(item->FingerPrint());
    SetModified(true);
    Views().RefreshFavorites();
    SaveServerFavorites();
}

void TEntryUse::acRemoveFromFavoritesExecute() {
    if (!WorkingFile() || !Views().GetSelectedItem() || Views().CurrentViewKind() != vkFavorites) return;
    for (TInfo2Item* item : Views().SelectedEntries()) {
        // Each position is looked up afresh, since a deletion moves the later ones down: after
        // removing 2, the former 3 is at 2. The view is refreshed only after the loop, when the
        // list is complete.
        const int i = WorkingFile()->Favorites.IndexOf(item->FingerPrint());
        if (i >= 0) WorkingFile()->Favorites.Delete(i);
    }
    Views().RefreshFavorites();
    SetModified(true);
    SaveServerFavorites();
}

void TEntryUse::MoveFavorite(int step) {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFavorites) return;
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item) return;
    // The neighbour is taken from the rows as shown, which can leave out hidden expired entries.
    // With favourites A, B, C and B hidden, the rows are A, C; moving C up gives place 0, and C
    // and A swap to C, B, A.
    const std::vector<TInfo2Item*> rows = Views().EntryModel()->Entries();
    const auto at = std::find(rows.begin(), rows.end(), item);
    if (at == rows.end()) return;
    // The neighbour's place is checked before an iterator to it is formed.
    const auto place = (at - rows.begin()) + step;
    // Moving the first row up gives -1 and moving the last one down gives the row count; both
    // leave the list unchanged.
    if (place < 0 || place >= std::ssize(rows)) return;
    const auto next = rows.begin() + place;
    TStringList& favorites = WorkingFile()->Favorites;
    const int i = favorites.IndexOf(item->FingerPrint());
    const int j = favorites.IndexOf((*next)->FingerPrint());
    if (i < 0 || j < 0) return;
    // Copied first, because the next line overwrites place i and the fingerprint would otherwise
    // be lost.
    const std::string mine = favorites[i];
    favorites.Put(i, favorites[j]);
    favorites.Put(j, mine);
    // The reordering is a change of the database: it is saved.
    SetModified(true);
    SaveServerFavorites();
    Views().RefreshFavorites();
    // The row is searched by the entry after the refresh, as an index taken earlier may no longer
    // fit. The entry belongs to the database, so its pointer outlasts the rows. Selecting it again
    // lets repeated moves act on the same entry.
    const QModelIndex row = Views().EntryModel()->FindEntryNode(item);
    vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TEntryUse::SortFavoritesExecute(bool ascending) {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFavorites || Views().EntryModel()->Entries().empty()) return;
    // This reorders the stored favourites of the database, not just the shown rows, so the refresh
    // has to follow it.
    WorkingFile()->SortFavorites(ascending);
    Views().RefreshFavorites();
    SetModified(true);
    // A server database keeps the order beside its local copy, as for every other reordering.
    SaveServerFavorites();
}

void TEntryUse::acFavoritesMoveUpExecute() {
    MoveFavorite(-1);
}

void TEntryUse::acFavoritesMoveDownExecute() {
    MoveFavorite(1);
}

// ---- TANs --------------------------------------------------------------------

void TEntryUse::acMarkTANasUsedExecute() {
    try {
        TInfo2Item* item = Views().GetSelectedItem();
        if (!item) return;
        TTANItem* tan = item->TANs().ActiveTAN();
        if (!tan) return;
        // The time of use marks the TAN as spent, by the same measure EditActiveTAN tests. It is
        // written before the active TAN is cleared, and the menu is updated after that so it sees
        // the entry without one.
        tan->Used = Now();
        item->SetCDate(Now());
        item->EditTANs().SetActiveTAN(nullptr);
        UpdateMenuItems();
        SetModified(true);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "TAN not marked as used");
    }
}

// ---- desktop links -----------------------------------------------------------

void TEntryUse::acCreateShellLinkExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->GetURL().empty()) return;
    // Held to the end of the function, so it covers the file dialog and also the error box below.
    TModalDialogScope modal;
    QString name;
    {
        QFileDialog dialog(FWindow);
        dialog.setObjectName(QStringLiteral("ShellLinkDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(kUseTexts("txtDesktopFiles"));
        dialog.setDefaultSuffix(QStringLiteral("desktop"));
        dialog.setDirectory(QString::fromStdString(GetMyDocumentsFolder()));
        // An entry with the ID Mail is offered as "Shortcut to Mail.desktop" in English.
        dialog.selectFile(FormatText(kUseTexts("IDS_749"), {QString::fromStdString(item->ID)}) +
                          QStringLiteral(".desktop"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        name = dialog.selectedFiles().front();
    }
    try {
        // The entry's fingerprint with "-entry:", so that a fresh start opens the entry too.
        const std::string exec = ExecArgument(SelfExePath()) + " " + ExecArgument(CurrentFile().DisplayFileName) + " " +
                                 ExecArgument("-entry:" + item->FingerPrint());
        const std::string comment =
            FormatText(kUseTexts("IDS_751"), {QString::fromStdString(item->GetURL()), QString::fromLatin1(kAppTitle)})
                .toStdString();
        // An existing file of that name is emptied and replaced.
        std::ofstream out(name.toStdString(), std::ios::binary | std::ios::trunc);
        out << "[Desktop Entry]\nType=Application\nName=" << DesktopValue(item->ID) << "\nComment="
            << DesktopValue(comment) << "\nExec=" << exec << "\nPath=" << DesktopValue(GetProgramFolder())
            << "\nTerminal=false\n";
        // Closing writes out what is still buffered, so a full disk may show only now. A failed
        // open or write also leaves the stream in a failed state, and the one test after this
        // catches all of these cases.
        out.close();
        if (!out) throw Exception("The link could not be written: " + name.toStdString());
    } catch (const std::exception& e) {
        TTaskDialog box;
        box.Caption = ApplicationTitle();
        box.Text = QString::fromUtf8(e.what());
        box.MainIcon = TTaskDialog::tdiWarning;
        box.CommonButtons = TTaskDialog::tcbClose;
        box.Execute();
    }
}

}  // namespace nv
