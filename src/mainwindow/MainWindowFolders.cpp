// The window's side of the folder commands (TFolderCommands): their
// commands, the views and the requests they need.
#include <QTreeView>

#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/ServerRequestCalls.h"

namespace nv {

// Lets the folder commands work on the window without knowing it: the host forwards their calls to
// the views, entry commands, tools, clipboard copier and server requests. Each part is looked up
// when called, so the host can be built before some of those parts exist. CreateFolderCommands
// makes the host, gives it to TFolderCommands and binds the folder and clipboard actions to that
// object.
class TMainWindowHosts::TFolderCommandsHost final : public IFolderCommandsHost {
public:
    explicit TFolderCommandsHost(TfrmPassMain& w) : W(w) {}
    TFolderTreeModel* FolderModel() const override { return W.Views().FolderModel(); }
    TEntryListModel* EntryModel() const override { return W.Views().EntryModel(); }
    int CurrentViewKind() const override { return W.Views().CurrentViewKind(); }
    QModelIndex SelectedFolderNode() const override { return W.Views().SelectedFolderNode(); }
    void SelectFolderNode(const QModelIndex& node) override { W.Views().SelectFolderNode(node); }
    QModelIndex FindFolderNode(const TInfo2Items* items) const override { return W.Views().FindFolderNode(items); }
    void ShowFolderView(const QModelIndex& node) override { W.Views().ShowFolderView(node); }
    void BuildTree() override { W.Views().BuildTree(); }
    void ShowSelectedFolderAgain() override { W.Views().ShowSelectedFolderAgain(); }
    void UpdateNodeFolder(const TInfo2Items* items) override { W.Views().UpdateNodeFolder(items); }
    void UpdateStatusCounts() override { W.UpdateStatusCounts(); }
    void UpdateActions() override { W.UpdateActions(); }
    TInfo2Items* GetSelectedCollection() const override { return W.Views().GetSelectedCollection(); }
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
    std::vector<TInfo2Item*> SelectedEntries() const override { return W.Views().SelectedEntries(); }
    // Reports a failed connection as false, unlike the entry editor's host, which throws EAbort in
    // that case.
    bool EnsureConnected() override { return AskServer(W.ServerRequests.EnsureConnected); }
    bool CreateFolder(TInfo2Item* parent, TInfo2Item& folder) override {
        return AskServer(W.ServerRequests.CreateFolder, parent, folder);
    }
    bool AskReasonForDelete(const QString& question, std::string& reason) override {
        // The dialog is kept by the entry commands, which are created after the folder commands.
        // It is therefore fetched at each call and not stored in the constructor. An unassigned
        // dialog gives false.
        const auto& ask = W.EntryCommands().EntryDialogs.AskReasonForDelete;
        return ask && ask(question, reason);
    }
    void ShowServerDeleteFailure() override { W.EntryCommands().ShowServerDeleteFailure(); }
    void ShowDatabaseProperties() override { W.Tools().acFilePropertiesExecute(0); }
    bool TopBarActive() const override { return W.TopBarActive(); }
    void CopyText(TInfo2Item* item, std::string& text) override { W.ClipboardCopier().CopyItemFieldToClipboard(item, kCopyText, text); }
    // Counts the use and stamps the access time. It may throw EAbort when a server database that
    // logs its use refuses, so it belongs before the step that depends on the use being permitted.
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }

private:
    TfrmPassMain& W;
};

// Has to run before CreateEntryCommands, which passes *FFolderCommands on to the entry commands.
void TfrmPassMain::CreateFolderCommands() {
    FFolderCommands = std::make_unique<TFolderCommands>(std::make_unique<TMainWindowHosts::TFolderCommandsHost>(*this), FSession, this,
                                                        vtFolders, vtEntries);
    // Refers to the object owned by FFolderCommands, so the captured reference outlives this
    // method.
    TFolderCommands& c = *FFolderCommands;
    ConnectCommand(acAddGroup, [&c] { c.acAddGroupExecute(); });
    ConnectCommand(acRenameGroup, [&c] { c.acRenameGroupExecute(); });
    ConnectCommand(acGroupProps, [&c] { c.acGroupPropsExecute(); });
    ConnectCommand(acDeleteGroup, [&c] { c.acDeleteGroupExecute(); });
    ConnectCommand(acRestoreFromBin, [&c] { c.acRestoreFromBinExecute(); });
    ConnectCommand(acRestoreAll, [&c] { c.acRestoreAllExecute(); });
    ConnectCommand(acEmptyRecyleBin, [&c] { c.acEmptyRecyleBinExecute(); });
    ConnectCommand(acCut, [&c] { c.acCutExecute(); });
    // acCopy and acSelectAll are also handed to the detail pane in CreateDetailPane, so both parts
    // share these action objects.
    ConnectCommand(acCopy, [&c] { c.acCopyExecute(); });
    ConnectCommand(acPaste, [&c] { c.acPasteExecute(); });
    ConnectCommand(acSelectAll, [&c] { c.acSelectAllExecute(); });
}

}  // namespace nv
