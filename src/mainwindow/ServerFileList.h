// The enterprise server's databases in the main window: the list below the
// folder tree, opening from it, and the server's lists that the Database
// Manager shows.
#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;
class QStandardItemModel;
class QTreeView;
class QWidget;

namespace nv {

class TSession;
class TPassFile;
struct TCurFile;

// What the list needs of the window it is shown in.
class IServerFileListHost {
public:
    virtual ~IServerFileListHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // Opens the location that the record describes.
    virtual void OpenFileObject(TCurFile fileObject) = 0;
    // The list was filled again or emptied: the top bar's list follows it.
    virtual void ServerFilesFilled() {}
};

class TServerFileList {
public:
    // lvServerFile: the window's list view below the folder tree.
    TServerFileList(IServerFileListHost& host, const TSession& session, QWidget* window, QTreeView* lvServerFile);
    ~TServerFileList();
    TServerFileList(const TServerFileList&) = delete;
    TServerFileList& operator=(const TServerFileList&) = delete;

    // The list's model, commands and context menu.
    void CreateServerListCommands();
    void RetranslateServerListCommands();
    // lvServerFile from the Database Manager's server list; the open
    // database's row is selected. Nothing while the server lists are busy.
    void FillServerFiles();
    // Opens the selected row of lvServerFile (also its click); nothing for
    // the database already open or while the lists are busy.
    void acOpenServerFileExecute();
    // The Database Manager's Refresh of its server page.
    void acServerRefreshExecute();
    // The rows go (the client signed out).
    void ClearServerFiles();
    // The server's data or its allowed-files list arrived: the Database Manager's list is rebuilt.
    void ServerFilesArrived();
    void AllowedFilesArrived();
    void AllowedFilesRefused(const std::string& text);
    // The name on the server of the open server database; empty without one.
    std::string OpenServerName() const;
    QAction* acOpenServerFile = nullptr;
    QAction* acServerRefresh = nullptr;
    QMenu* pmServerFile = nullptr;

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    void OpenFileObject(TCurFile fileObject);

    IServerFileListHost& FHost;
    const TSession& FSession;
    QWidget* const FWindow;
    QTreeView* const lvServerFile;
    QStandardItemModel* FServerFileModel = nullptr;
};

}  // namespace nv
