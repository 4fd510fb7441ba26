// Folder commands, the Recycle Bin, and the window's own cut, copy and paste
// of entries and folders inside the open database.
#pragma once

#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTreeView;
class QWidget;

namespace nv {

class TEntryListModel;
class TFolderTreeModel;
class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TSession;

// What the folder commands need of the window: its views, the server's
// requests the session does not make, and the dialogs of other topics.
class IFolderCommandsHost {
public:
    virtual ~IFolderCommandsHost() = default;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    virtual TFolderTreeModel* FolderModel() const = 0;
    virtual TEntryListModel* EntryModel() const = 0;
    // The kind of the shown node (vkFolder, vkRecycleBin, ...).
    virtual int CurrentViewKind() const = 0;
    virtual QModelIndex SelectedFolderNode() const = 0;
    virtual void SelectFolderNode(const QModelIndex& node) = 0;
    virtual QModelIndex FindFolderNode(const TInfo2Items* items) const = 0;
    virtual void ShowFolderView(const QModelIndex& node) = 0;
    virtual void BuildTree() = 0;
    virtual void ShowSelectedFolderAgain() = 0;
    virtual void UpdateNodeFolder(const TInfo2Items* items) = 0;
    virtual void UpdateStatusCounts() = 0;
    virtual void UpdateActions() = 0;
    virtual TInfo2Items* GetSelectedCollection() const = 0;
    virtual TInfo2Item* GetSelectedItem() const = 0;
    virtual std::vector<TInfo2Item*> SelectedEntries() const = 0;
    // The server connection (its prompt tells why not) and a new folder on the server.
    virtual bool EnsureConnected() = 0;
    virtual bool CreateFolder(TInfo2Item* parent, TInfo2Item& folder) = 0;
    // The delete-reason question of a server database; true to go on.
    virtual bool AskReasonForDelete(const QString& question, std::string& reason) = 0;
    virtual void ShowServerDeleteFailure() = 0;
    // The database's properties (the root folder's properties).
    virtual void ShowDatabaseProperties() = 0;
    // Selected text of an edit box to the clipboard, as a free text of the entry.
    virtual void CopyText(TInfo2Item* item, std::string& text) = 0;
    // Records one use of the entry.
    virtual void UseItem(TInfo2Item* item) = 0;
};

class TFolderCommands {
public:
    // window: the main window (disabled while the server is asked).
    TFolderCommands(std::unique_ptr<IFolderCommandsHost> host, TSession& session, QWidget* window, QTreeView* vtFolders,
                    QTreeView* vtEntries);
    ~TFolderCommands();
    TFolderCommands(const TFolderCommands&) = delete;
    TFolderCommands& operator=(const TFolderCommands&) = delete;

    void acAddGroupExecute();
    void acRenameGroupExecute();
    void acGroupPropsExecute();
    void acDeleteGroupExecute();
    void acRestoreFromBinExecute();
    void acRestoreAllExecute();
    void acEmptyRecyleBinExecute();
    void acCutExecute();
    void acCopyExecute();
    void acPasteExecute();
    void acSelectAllExecute();
    // Asks before non-empty folders move; No ends the caller with EAbort.
    void ConfirmFolderMove(const std::vector<TInfo2Item*>& items);
    // Forgets the pending cut or copy and its marks.
    void ClearCutCopyMarks();

    // The folder-properties dialog (it comes with the entry tools); true on OK.
    std::function<bool(TInfo2Item& folder)> EditGroupProperties;
    // The entry lists waiting for a paste (filled by the clipboard commands of entries).
    std::vector<TInfo2Item*> FCopyItems;
    std::vector<TInfo2Item*> FCutItems;
    bool PasteRunning = false;

private:
    TPassFile* WorkingFile() const;

    std::unique_ptr<IFolderCommandsHost> FHost;
    TSession& FSession;
    QWidget* const FWindow;
    QTreeView* const vtFolders;
    QTreeView* const vtEntries;
};

}  // namespace nv
