// The commands whose work another dialog or program does: printing, import
// and export, synchronisation, the database dialogs, the maintenance and
// generator tools, the file tools and the settings folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/ToolDialogs.h"

class QAction;
class QModelIndex;
class QWidget;

namespace nv {

class IPasswordToolsHost;
class TClipboardCopier;
class TInfo2Item;
class TInfo2Items;
class TMainViews;
class TPassFile;
class TSession;
class TWindowFrame;
struct TCurFile;
struct TMainWindowControls;

// What the tool commands need of the window they belong to.
class IToolCommandsHost {
public:
    virtual ~IToolCommandsHost() = default;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    // The database location last chosen to open or work on.
    virtual std::string& LastChosenLocation() = 0;
    // The automation interface's start flag, cleared once the file tools are done.
    virtual void SetComServerStart(bool start) = 0;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // Connects the handler of a command the window made.
    virtual void ConnectCommand(QAction* action, std::function<void()> handler) = 0;
    // The fitting editor for one entry; true on OK.
    virtual bool EditInfoItem(TInfo2Item* AItem) = 0;
    virtual void UpdateDatabaseHeader() = 0;
    virtual bool SavePasswordFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) = 0;
    // Forgets a database the Database Manager's New made meanwhile.
    virtual void DropNewDatabase() = 0;
    // The Database Manager as a chooser of a database, and the database
    // properties dialog on a page; empty until installed.
    virtual const std::function<bool(TCurFile& file)>& DatabaseChooser() const = 0;
    virtual const std::function<bool(TPassFile&, TCurFile&, int page)>& DatabasePropertiesDialog() const = 0;
};

class TToolCommands {
public:
    // views: the selection the commands work on; frame: the image lists;
    // controls: the window's, whose tool commands these are; window: the
    // parent of the dialogs and warnings.
    TToolCommands(IToolCommandsHost& host, TSession& session, TClipboardCopier& clipboard, TMainViews& views,
                  TWindowFrame& frame, TMainWindowControls& controls, QWidget* window);
    ~TToolCommands();
    TToolCommands(const TToolCommands&) = delete;
    TToolCommands& operator=(const TToolCommands&) = delete;

    void CreateToolCommands();
    void RetranslateToolCommands();
    // The states that follow an open database (open false: none is open) and the installed dialogs.
    void UpdateToolActions(bool open);
    // The policy, feature and reason or master-password checks before printing; false stops it.
    bool PrintGate();
    void acPrintListExecute();
    void acPrintFolderExecute();
    void acPrintPasswordExecute();
    void acImportListExecute();
    void acExportListExecute();
    void acSynchronizeExecute();
    void acInstallUSBExecute();
    void acGlobalFieldsExecute();
    // Page 0 general, 1 the Recycle Bin settings.
    void acFilePropertiesExecute(int page);
    void acChangeListAccessKeyExecute();
    // Modified, the folder shown again outside search results, the favourites refreshed.
    void AfterMaintenance();
    // mode 0 old entries, 1 expired ones.
    void acCheckOldPasswordsExecute(int mode);
    void acSearchDuplicatesExecute();
    void acSearchAndReplaceExecute();
    void acAnalyzePasswordsExecute();
    void acGeneratePasswordExecute();
    void acAutoSequencesExecute();
    // Hands the chosen outside files to the file tools: job 0 encrypt, 1 decrypt, 2 erase.
    void RunFileTools(int job);
    void acConfigDirectoryExecute();
    TToolDialogs ToolDialogs;

private:
    // The open database and its record, from the session.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    void SetModified(bool value);

    IToolCommandsHost& FHost;
    TSession& FSession;
    TClipboardCopier& FClipboard;
    TMainViews& FViews;
    TWindowFrame& FFrame;
    TMainWindowControls& C;
    QWidget* const FWindow;
    std::unique_ptr<IPasswordToolsHost> FPasswordToolsHost;
};

}  // namespace nv
