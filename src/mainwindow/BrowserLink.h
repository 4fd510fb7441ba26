// The browser channel of the main window: the channel itself on its port, the
// program side of its commands (the open database, the settings, the window),
// the requests that end later on the main thread (the choice among several
// entries for a form, a posted login to store, a connection refused before the
// user decided about the extension password) and the browser prompts' hooks.
#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/core/BrowserRequests.h"

class QWidget;

namespace nv {

class IWindowService;
class TBrowserChannel;
class TLockController;
class TMainViews;
class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TServerLink;
class TSession;
struct TCurFile;
using TWindowId = uint64_t;  // as in platform_desktop/DesktopTypes.h

// What the browser channel needs of the window it works for.
class IBrowserLinkHost {
public:
    virtual ~IBrowserLinkHost() = default;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    // The program runs as the top bar instead of the main window.
    virtual bool InTopBarMode() const = 0;
    // The settings container written to its file now.
    virtual void SaveSettingsContainer() = 0;
    virtual const QString& ClientVersion() const = 0;
    virtual void acRestoreExecute() = 0;
    virtual void TrayIconClick() = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The fitting editor for one entry; true on OK.
    virtual bool EditInfoItem(TInfo2Item* AItem) = 0;
    virtual IWindowService* Windows() = 0;
};

class TBrowserLink {
public:
    // views: the folder shown; lock: for the hint that the program is locked;
    // server: the update of a server database's entry and the server's answer;
    // window: the main window, the context of the later calls and of the prompts.
    TBrowserLink(IBrowserLinkHost& host, TSession& session, TMainViews& views, TLockController& lock,
                 TServerLink& server, QWidget* window);
    ~TBrowserLink();
    TBrowserLink(const TBrowserLink&) = delete;
    TBrowserLink& operator=(const TBrowserLink&) = delete;

    // (Re)starts the channel on WebSocketPort; a failure is shown as a notification.
    void StartWebSocketServer();
    TBrowserChannel* WebSocketServer() const { return FWebSocketServer.get(); }
    // A changed port (the Options dialog) moves the channel there; the same port keeps it.
    void UpdateWebSocketPort(int port);
    // The port an enterprise server hands out ("addon_port"): taken only in 1024..65535.
    void ApplyAddonPort(int port);
    TBrowserRequests& BrowserRequests() { return *FBrowserRequests; }
    // The user picks one of the entries the waiting loadWebForm matched; it is answered.
    void WMSelectWebFormEntry();
    // A login an extension saw posted (its JSON message) is offered for storing;
    // logins posted while one is offered wait for it and follow in order.
    void WMWebFormPosted(std::string message);
    void OfferPostedForm(const std::string& message);
    // A message from origin came before the extension-password decision: the dialog for it.
    void WMBlockedConnection(const std::string& origin);
    // True when the new entry now belongs to the database (it was taken out of
    // ANewItem); otherwise ANewItem is left to the caller.
    bool AddNewBrowserPassword(const std::string& aurl, std::unique_ptr<TInfo2Item>& ANewItem);
    // The browser prompts. Until they are set they answer as declined:
    // no entry chosen, no login stored, no password set.
    std::function<std::string(const std::string& url, const std::vector<TBrowserEntry>& matches)> SelectEntryForWebForm;
    // The entry that already holds the login, or the offer to attach the
    // address to an entry (code 1, the entry) or to add the edited new entry to
    // a folder (code 6, null); code 2: cancelled.
    std::function<TInfo2Item*(const std::string& url, TInfo2Item& newItem, int& code, TInfo2Items*& folder)>
        AssociateURLWithEntry;
    std::function<bool(TInfo2Item& newItem, TInfo2Items*& folder)> ConfirmAddPassword;
    std::function<bool(TInfo2Item& newItem)> ConfirmUpdatePassword;
    // The new encrypted-file entry of the file tools, in no list yet: true to
    // add it, folder then the chosen folder's list (kept when none was chosen).
    std::function<bool(TWindowId window, TInfo2Item& newItem, TInfo2Items*& folder)> StorePasswordForFiles;
    std::function<bool(const QString& warning)> SetAddOnPassword;
    // The site's icon for a login that no entry holds yet.
    std::function<void(TInfo2Item& newItem)> LoadNewEntryFavicon;
    // The prompts into the hooks above (the program start; tests set their own).
    void InstallBrowserPrompts();

private:
    friend class TMainBrowserHost;
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    bool ProgramLocked() const;
    TSession& DatabaseSession() { return FSession; }
    void SetModified(bool value);
    // Queues the call for a later turn of the window's event loop; dropped when the window goes first.
    template <class F>
    void PostCall(F&& call);

    IBrowserLinkHost& FHost;
    TSession& FSession;
    TMainViews& FViews;
    TLockController& FLock;
    TServerLink& FServer;
    QWidget* const FWindow;
    std::unique_ptr<IBrowserHost> FBrowserHost;
    std::unique_ptr<TBrowserRequests> FBrowserRequests;
    std::unique_ptr<TBrowserChannel> FWebSocketServer;
    std::deque<std::string> FPostedForms;  // posted logins waiting while one is offered
    bool FOfferingForm = false;
    std::string FAddonInfoItem;  // the entry that last filled a form, and when
    int64_t FAddonTick = 0;
    std::string FLastSubmitURL;  // the last posted login's address, and when
    int64_t FLastSubmitTick = 0;
    bool FLastSubmitValid = false;
};

}  // namespace nv
