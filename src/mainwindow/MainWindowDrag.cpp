// The window's side of the drag and drop (TEntryDragDrop): its views and the
// commands a drop runs.
#include "base/Exceptions.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/ServerRequestCalls.h"

namespace nv {

// Answers the drag and drop's questions and runs its commands by passing each call on to the
// window's parts: views, folder commands, entry commands and server requests. The host keeps no
// state beyond a reference to the window, so every answer reflects the window at the moment of the
// call. CreateDragAndDrop builds the host, hands its ownership to TEntryDragDrop and then lets
// that object set itself up on the two tree views.
class TMainWindowHosts::TDragDropHost final : public IEntryDragDropHost {
public:
    explicit TDragDropHost(TfrmPassMain& w) : W(w) {}
    TFolderTreeModel* FolderModel() const override { return W.Views().FolderModel(); }
    TEntryListModel* EntryModel() const override { return W.Views().EntryModel(); }
    int CurrentViewKind() const override { return W.Views().CurrentViewKind(); }
    std::vector<TInfo2Item*> SelectedEntries() const override { return W.Views().SelectedEntries(); }
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
    TInfo2Items* GetSelectedCollection() const override { return W.Views().GetSelectedCollection(); }
    QModelIndex SelectedFolderNode() const override { return W.Views().SelectedFolderNode(); }
    QModelIndex FindFolderNode(const TInfo2Items* items) const override { return W.Views().FindFolderNode(items); }
    void SelectFolderNode(const QModelIndex& node) override { W.Views().SelectFolderNode(node); }
    void ShowFolderView(const QModelIndex& node) override { W.Views().ShowFolderView(node); }
    void BuildTree() override { W.Views().BuildTree(); }
    void RefreshFavorites() override { W.Views().RefreshFavorites(); }
    void PopulateFavorites() override { W.Views().PopulateFavorites(); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void ConfirmFolderMove(const std::vector<TInfo2Item*>& items) override { W.FolderCommands().ConfirmFolderMove(items); }
    void DeleteSelectedFolder() override { W.FolderCommands().acDeleteGroupExecute(); }
    // Passing false runs the same plain delete as acDelete; true is what acDeleteComplete passes.
    void DeleteSelectedEntries() override { W.EntryCommands().acDeleteExecute(false); }
    void SaveServerFavorites() override { W.EntryUse().SaveServerFavorites(); }
    bool EnsureConnected() override { return AskServer(W.ServerRequests.EnsureConnected); }
    QString LastServerResponse() const override { return ServerAnswer(W); }
    // Disabling a window in Qt also disables its child widgets, so no click or key reaches the
    // views until it is enabled again.
    void SetWindowEnabled(bool enabled) override { W.setEnabled(enabled); }

private:
    TfrmPassMain& W;
};

// Both views must exist by now, as they are passed on here.
void TfrmPassMain::CreateDragAndDrop() {
    FDragDrop = std::make_unique<TEntryDragDrop>(std::make_unique<TMainWindowHosts::TDragDropHost>(*this), FSession, vtEntries, vtFolders);
    FDragDrop->CreateDragAndDrop();
}

}  // namespace nv
