// The window's link to the program's server session: the window's server
// requests (TFolderServerRequests) through it, and the notices about the open
// server database that reach the views, the server list, the image lists,
// the browser channel's port and the policy. The server's own changes to the
// tree arrive applied (its deletions without the Recycle Bin); the window
// only shows them.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace nv {

class ISharingServer;
class TInfo2Item;
class TLockController;
class TMainViews;
struct TMainWindowControls;
class TServerSession;
class TSession;
class TWindowFrame;
struct TFolderServerRequests;

// What the server's notices need of the window.
class IServerLinkHost {
public:
    virtual ~IServerLinkHost() = default;
    // The window is closing: the reconnect waits no more.
    virtual bool Terminating() const = 0;
    // The server list below the folder tree: the server's files, the allowed files, a refusal.
    virtual void ServerFilesArrived() = 0;
    virtual void AllowedFilesArrived() = 0;
    virtual void AllowedFilesRefused(const std::string& text) = 0;
    // The selection or row counts and the database's totals.
    virtual void UpdateStatusCounts() = 0;
    // The browser channel moves to the port the server names.
    virtual void ApplyAddonPort(int port) = 0;
    // A pushed policy replaced the global one: it applies at once.
    virtual void SaveLocalPolicy() = 0;
    virtual void ClosePasswordFile() = 0;
};

class TServerLink {
public:
    // requests: the window's, filled by InstallServerRequests; window: the
    // context of the later calls.
    TServerLink(IServerLinkHost& host, TSession& session, TFolderServerRequests& requests, TMainViews& views,
                TWindowFrame& frame, TLockController& lock, TMainWindowControls& controls, QWidget* window);
    // The server session no longer calls into the window.
    ~TServerLink();
    TServerLink(const TServerLink&) = delete;
    TServerLink& operator=(const TServerLink&) = delete;

    // The window's requests from the program's server session, whose notices
    // then reach the open server database's views.
    void InstallServerRequests();

    // The server's update of an entry of a server database; false when refused or not installed.
    bool UpdateServerItem(TInfo2Item& item);
    // The text of the server's last answer.
    QString ServerAnswerText() const;

    // Entries another user added to the list of the folder with that
    // fingerprint (empty: the top level): the tree shows them.
    void WMServerItemsAdded(const std::string& folderFingerPrint);

private:
    class TView;

    IServerLinkHost& FHost;
    TSession& FSession;
    TFolderServerRequests& FRequests;
    TMainViews& FViews;
    TWindowFrame& FFrame;
    TLockController& FLock;
    TMainWindowControls& FControls;
    QWidget* FWindow;
    std::unique_ptr<TView> FView;
    std::unique_ptr<ISharingServer> FSharing;
    // The session the requests were installed from; null before.
    TServerSession* FInstalled = nullptr;
};

}  // namespace nv
