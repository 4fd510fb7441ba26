// The dialogs of subsystem 2 that the main window opens: the Options
// dialog, the list editor and the folder properties; and what they need of
// the main window.
#include <QHeaderView>
#include <QTreeView>

#include "browser/CustomBrowsers.h"
#include "browser/CustomizeTopBar.h"
#include "browser/ExternalPassword.h"
#include "browser/TopBarToolbar.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "entries/SequenceEditor.h"
#include "gui/GroupProperties.h"
#include "gui/ListEditor.h"
#include "gui/OptionsDialog.h"
#include "gui/Storage.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowOptions.h"

namespace nv {

// The lambdas keep a plain pointer to the window, so it must outlive every use of these hooks.
// ShowOptionsDialog and EditGroupProperties are filled only when empty, which keeps a function set
// earlier; the other hooks are overwritten on each call.
void InstallOptionsDialogs(TfrmPassMain& window) {
    TfrmPassMain* w = &window;
    if (!w->Appearance().ShowOptionsDialog)
        w->Appearance().ShowOptionsDialog = [] { return ShowOptionsDialog(opGeneral); };
    // The editor also wants a selected text by reference. It starts empty and is dropped on
    // return, so the caller gets back only the lines and the result.
    w->EditStringList = [](TStringList& lines, const QString& caption, const QString& prompt) {
        std::string selected;
        return EditStringList(lines, caption, prompt, selected, 921);
    };
    if (!w->FolderCommands().EditGroupProperties)
        w->FolderCommands().EditGroupProperties = [w](TInfo2Item& folder) {
            // The open database is looked up at each call. Without one the result is false and no
            // dialog appears.
            return w->WorkingFile() && EditGroupProperties(*w->WorkingFile(), folder);
        };

    TOptionsDialogHooks& options = OptionsDialogHooks();
    // The columns are listed in model order, so the position in the result is the column number
    // that SetEntryColumnVisible expects: entry 2 describes column 2. The captions come from the
    // model's header.
    options.EntryColumns = [w] {
        std::vector<TEntryColumnOption> columns;
        for (int c = 0; c < kEntryColumnCount; ++c)
            columns.push_back({w->Views().EntryModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                               !w->vtEntries->isColumnHidden(c)});
        return columns;
    };
    options.SetEntryColumnVisible = [w](int column, bool visible) { w->vtEntries->setColumnHidden(column, !visible); };
    options.ShowHelp = [w](int) { w->Appearance().acHelpContentsExecute(); };
    // The browser dialog takes the path by non-const reference, so it works on a copy. A change to
    // the name reaches the caller, a change to the path does not.
    options.SelectCustomBrowser = [](std::string& name, const std::string& path) {
        std::string value = path;
        return ::nv::SelectCustomBrowser(name, value);
    };
    options.SetAddOnPassword = [] { return ::nv::SetAddOnPassword(QString()); };
    options.ClearAddOnPassword = [] { return ::nv::ClearAddOnPassword(); };
    options.SequenceEditor = [](QString& sequence) { return ShowSequenceEditor(sequence, QStringList()); };
    // The stored table, stored again at once when the dialog is closed with Close.
    options.CustomizeTopBar = [] {
        TTopBarToolbarEdit toolbar;
        toolbar.Order = ToolbarFromTable(TopBarSlots, Mode == 1);
        // The table is replaced only when the customizer returns true; otherwise the edited order
        // is discarded with the local toolbar.
        if (ShowTopBarCustomizer(toolbar)) TopBarSlots = TableFromToolbar(toolbar.Order);
    };

    TGroupPropertiesHooks& folders = GroupPropertiesHooks();
    // Asked anew each time, because the hook stays installed while databases are opened and
    // closed.
    folders.IsServerDatabase = [w] { return w->CurrentFile().Location == flPWDServer; };
    folders.UpdateFolder = [](TInfo2Item& folder) { return EntryEditorHost().UpdateFolder(folder); };
    folders.AddCategory = [w](const std::string& category) {
        // Without an installed server request the answer is false; the check also keeps an empty
        // function from being called.
        return w->ServerRequests.AddCategory && w->ServerRequests.AddCategory(category);
    };
    folders.LastServerResponse = [] { return EntryEditorHost().LastServerResponse(); };
    folders.SelectIcon = [w](int& imageIndex, bool& custom, bool& listsChanged) {
        return ShowIconSelector(w->WorkingFile(), imageIndex, custom, listsChanged);
    };
    // The image lists are loaded again so that the window has the new icons, and the database is
    // marked as modified.
    folders.IconsChanged = [w] {
        w->Frame().LoadImageLists();
        w->DatabaseSession().SetModified(true);
    };
    folders.LargeImage = [w](int index) { return w->Frame().MainImagesLarge().Icon(index); };
}

}  // namespace nv
