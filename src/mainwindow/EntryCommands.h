// The entry commands: adding, editing, deleting, duplicating, reordering and
// retyping entries, new passwords, and sharing entries of a server database.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTreeView;
class QWidget;

namespace nv {

class TDatabaseOpener;
class TDatabaseSaver;
class TFolderCommands;
class TInfo2Item;
class TMainViews;
class TPassFile;
class TPWDAccessRights;
class TSession;
struct TCurFile;
struct TFolderServerRequests;

// What the entry commands need of the window.
class IEntryCommandsHost {
public:
    virtual ~IEntryCommandsHost() = default;
    // True while the program runs as the top bar instead of the main window.
    virtual bool InTopBarMode() const = 0;
    // Adds the category to the database's list unless it is there.
    virtual void CheckCategory(const std::string& category) = 0;
    virtual void UpdateStatusCounts() = 0;
    // The window's caption for the open database.
    virtual void UpdateTitle() = 0;
};

// The window's components the commands work with.
struct TEntryCommandParts {
    TMainViews& Views;
    TFolderCommands& Folders;  // the folder editor and the pending cut or copy
    TDatabaseSaver& Saver;
    TDatabaseOpener& Opener;
    TFolderServerRequests& Requests;
};

class TEntryCommands {
public:
    // window: the main window (disabled while the server deletes); vtEntries: the entry list.
    TEntryCommands(std::unique_ptr<IEntryCommandsHost> host, TSession& session, const TEntryCommandParts& parts,
                   QWidget* window, QTreeView* vtEntries);
    ~TEntryCommands();
    TEntryCommands(const TEntryCommands&) = delete;
    TEntryCommands& operator=(const TEntryCommands&) = delete;

    // type: the entry type of the command (acAdd: 0).
    void acAddExecute(int type);
    void acAddDocumentExecute();
    // The fitting editor for one entry; true on OK.
    bool EditInfoItem(TInfo2Item* AItem);
    void acModifyExecute();
    // complete: Shift+Del, which never uses the Recycle Bin.
    void acDeleteExecute(bool complete);
    // "Could not delete one or more objects. Error:" with the server's answer.
    void ShowServerDeleteFailure();
    void acDuplicateExecute();
    void acMoveUpExecute();
    void acMoveDownExecute();
    void acChangeTypeExecute();
    void acRegeneratePasswordExecute();
    void acGrantAccessExecute();
    void acRevokeAccessExecute();
    void acSharedEntriesExecute();

    // Dialogs of other windows that these commands open; the editors are the
    // entry editor's unless a test puts others in, the rest do nothing until installed.
    struct TEntryCommandDialogs {
        std::function<bool(TInfo2Item& item, bool readOnly)> EntryEditor;
        std::function<bool(TInfo2Item& item)> NewEntryEditor;
        std::function<bool(TInfo2Item& item, bool readOnly)> DocumentEditor;
        std::function<bool(TInfo2Item& item)> NewDocumentEditor;
        std::function<bool(std::vector<TInfo2Item*>& items)> EditMultipleEntries;
        std::function<bool(std::vector<TInfo2Item*>& items)> ChangeEntryType;
        std::function<bool(TInfo2Item& item, TPWDAccessRights& rights)> ShowGrantAccess;
        std::function<void(TPassFile& file)> ShowSharedEntries;
        // The delete-reason question of a server database; true to go on.
        std::function<bool(const QString& question, std::string& reason)> AskReasonForDelete;
        // The document to add; empty when cancelled.
        std::function<QString()> ChooseDocument;
    } EntryDialogs;

private:
    // The selected entry one place up (step -1) or down (1) in its folder.
    void MoveSelected(int step);
    // The window's and its components' parts under the names the commands use.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    void SetModified(bool value);
    bool IsServer() const;
    QString ServerAnswer() const;
    TMainViews& Views() { return FViews; }
    TFolderCommands& FolderCommands() { return FFolders; }
    TDatabaseSaver& Saver() { return FSaver; }
    TDatabaseOpener& Opener() { return FOpener; }
    bool InTopBarMode() const { return FHost->InTopBarMode(); }
    void CheckCategory(const std::string& category) { FHost->CheckCategory(category); }
    void UpdateStatusCounts() { FHost->UpdateStatusCounts(); }
    void UpdateTitle() { FHost->UpdateTitle(); }

    std::unique_ptr<IEntryCommandsHost> FHost;
    TSession& FSession;
    TMainViews& FViews;
    TFolderCommands& FFolders;
    TDatabaseSaver& FSaver;
    TDatabaseOpener& FOpener;
    TFolderServerRequests& ServerRequests;
    QWidget* const FWindow;
    QTreeView* const vtEntries;
};

}  // namespace nv
