// Commands that use an entry without changing its values: the Favorites
// list, the active TAN, and desktop links that open an entry.
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeView>

#include <fstream>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/format/EncryptedLists.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindow.h"
#include "platform/KnownFolders.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace nv {

namespace {

const TFormTexts kUseTexts("TfrmPassMain", {
    {"IDS_749", "Shortcut to %s"},
    {"IDS_751", "Open \"%s\" with %s."},
    {"txtDesktopFiles", "Desktop entries (*.desktop)"},
});

// A value of a desktop entry: no line breaks, backslashes escaped.
std::string DesktopValue(std::string_view text) {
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
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') {
            out += "%%";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

void TfrmPassMain::CreateUseCommands() {
    FavoriteToggled = [this](TInfo2Item* AItem, int tag) { btnFavoriteClick(AItem, tag); };
    ConnectCommand(acAddToFavorites, [this] { acAddToFavoritesExecute(); });
    ConnectCommand(acRemoveFromFavorites, [this] { acRemoveFromFavoritesExecute(); });
    ConnectCommand(acFavoritesMoveUp, [this] { acFavoritesMoveUpExecute(); });
    ConnectCommand(acFavoritesMoveDown, [this] { acFavoritesMoveDownExecute(); });
    ConnectCommand(acSortFavAscending, [this] { SortFavoritesExecute(true); });
    ConnectCommand(acSortFavDescending, [this] { SortFavoritesExecute(false); });
    ConnectCommand(acMarkTANasUsed, [this] { acMarkTANasUsedExecute(); });
    ConnectCommand(acCreateShellLink, [this] { acCreateShellLinkExecute(); });
    acFavoritesMoveUp->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    acFavoritesMoveDown->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
}

// ---- favourites --------------------------------------------------------------

void TfrmPassMain::SaveServerFavorites() {
    // A server database keeps its favourites beside its local copy.
    if (!WorkingFile() || CurrentFile().Location != flPWDServer || CurrentFile().LocalFileName.empty()) return;
    SaveStringsEncrypted(WorkingFile()->Favorites, ChangeFileExt(CurrentFile().LocalFileName, ".fav"));
}

void TfrmPassMain::btnFavoriteClick(TInfo2Item* AItem, int tag) {
    try {
        if (!WorkingFile() || !AItem || AItem->IsGroup()) return;
        TStringList& favorites = WorkingFile()->Favorites;
        const int at = favorites.IndexOf(AItem->FingerPrint());
        if (tag != 0) {
            if (at >= 0) favorites.Delete(at);
        } else if (at < 0) {
            favorites.Add(AItem->FingerPrint());
        }
        Views().RefreshFavorites();
        SetModified(true);
        SaveServerFavorites();
        ShowItemDetails();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "favourite not changed");
    }
}

void TfrmPassMain::acAddToFavoritesExecute() {
    if (!WorkingFile() || Views().SelectedEntryCount() == 0) return;
    for (TInfo2Item* item : Views().SelectedEntries())
        if (!item->IsGroup() && WorkingFile()->Favorites.IndexOf(item->FingerPrint()) < 0)
            WorkingFile()->Favorites.Add(item->FingerPrint());
    SetModified(true);
    Views().RefreshFavorites();
    SaveServerFavorites();
}

void TfrmPassMain::acRemoveFromFavoritesExecute() {
    if (!WorkingFile() || !Views().GetSelectedItem() || Views().CurrentViewKind() != vkFavorites) return;
    for (TInfo2Item* item : Views().SelectedEntries()) {
        const int i = WorkingFile()->Favorites.IndexOf(item->FingerPrint());
        if (i >= 0) WorkingFile()->Favorites.Delete(i);
    }
    Views().RefreshFavorites();
    SetModified(true);
    SaveServerFavorites();
}

void TfrmPassMain::MoveFavorite(int step) {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFavorites) return;
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item) return;
    const std::vector<TInfo2Item*> rows = Views().EntryModel()->Entries();
    const auto at = std::find(rows.begin(), rows.end(), item);
    if (at == rows.end()) return;
    const auto next = at + step;
    if (next < rows.begin() || next >= rows.end()) return;
    TStringList& favorites = WorkingFile()->Favorites;
    const int i = favorites.IndexOf(item->FingerPrint());
    const int j = favorites.IndexOf((*next)->FingerPrint());
    if (i < 0 || j < 0) return;
    const std::string mine = favorites[i];
    favorites.Put(i, favorites[j]);
    favorites.Put(j, mine);
    // The reordering is a change of the database: it is saved.
    SetModified(true);
    SaveServerFavorites();
    Views().RefreshFavorites();
    const QModelIndex row = Views().EntryModel()->FindEntryNode(item);
    vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TfrmPassMain::SortFavoritesExecute(bool ascending) {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFavorites || Views().EntryModel()->Entries().empty()) return;
    WorkingFile()->SortFavorites(ascending);
    Views().RefreshFavorites();
    SetModified(true);
    // A server database keeps the order beside its local copy, as for every other reordering.
    SaveServerFavorites();
}

void TfrmPassMain::acFavoritesMoveUpExecute() {
    MoveFavorite(-1);
}

void TfrmPassMain::acFavoritesMoveDownExecute() {
    MoveFavorite(1);
}

// ---- TANs --------------------------------------------------------------------

void TfrmPassMain::acMarkTANasUsedExecute() {
    try {
        TInfo2Item* item = Views().GetSelectedItem();
        if (!item) return;
        TTANItem* tan = item->TANs().ActiveTAN();
        if (!tan) return;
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

void TfrmPassMain::acCreateShellLinkExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->GetURL().empty()) return;
    TModalDialogScope modal;
    QString name;
    {
        QFileDialog dialog(this);
        dialog.setObjectName(QStringLiteral("ShellLinkDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(kUseTexts("txtDesktopFiles"));
        dialog.setDefaultSuffix(QStringLiteral("desktop"));
        dialog.setDirectory(QString::fromStdString(GetMyDocumentsFolder()));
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
        std::ofstream out(name.toStdString(), std::ios::binary | std::ios::trunc);
        out << "[Desktop Entry]\nType=Application\nName=" << DesktopValue(item->ID) << "\nComment="
            << DesktopValue(comment) << "\nExec=" << exec << "\nPath=" << DesktopValue(GetProgramFolder())
            << "\nTerminal=false\n";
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
