// The entry list's keys and double click, its context menu with the "Open
// URL with" and custom-field submenus, the TAN and custom-field submenus of
// the main menu, and Protected Sign-On of the selected entry.
#pragma once

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QModelIndex;
class QObject;
class QWidget;

namespace nv {

class IProcessLauncher;
class TBrowserMenus;
class TClipboardCopier;
class TCommandSet;
class TInfo2Item;
class TMainViews;
class TPassFile;
class TPswField;
class TSession;
class TTypingController;
struct TMainWindowControls;

// What the list's commands need of the window.
class IEntryListHost {
public:
    virtual ~IEntryListHost() = default;
    // The window's commands; the menus' items mirror them.
    virtual TCommandSet& Commands() const = 0;
    // The command states from the open database and the selection.
    virtual void UpdateActions() = 0;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
};

class TEntryListCommands {
public:
    // views: the list and its selection; clipboard: the custom fields' copies; typing: the
    // desktop services PuTTY's password is typed with; browserMenus: the browsers of "Open URL with".
    TEntryListCommands(IEntryListHost& host, TSession& session, TMainViews& views, TClipboardCopier& clipboard,
                       TTypingController& typing, TBrowserMenus& browserMenus, TMainWindowControls& controls,
                       QWidget* window);
    ~TEntryListCommands();
    TEntryListCommands(const TEntryListCommands&) = delete;
    TEntryListCommands& operator=(const TEntryListCommands&) = delete;

    // The list's keys and double click and its context menu.
    void CreateListCommands();
    void RetranslateListCommands();
    // A menu item that mirrors the shared action and triggers it (named "mi" + the
    // action's name without "ac" + "2" unless a name is given).
    QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name = nullptr);
    // Insert adds, Delete deletes the selected entries, Enter on one entry acts as a
    // double click; true when the key was one of them.
    bool vtEntriesKeyDown(int key);
    // A row with an entry queues the double-click action (WMEntryDblClick); a header row does nothing.
    void vtEntriesNodeDblClick(const QModelIndex& node);
    // The double-click action on the selected entry.
    void WMEntryDblClick();
    void pmMainPopup();
    void pmOpenURLPopup();
    // The TAN submenus and the custom-field submenu for the selected entry,
    // with the TAN commands' captions and states.
    void UpdateMenuItems();
    // Copies the field's value (a birth date as a date); item is null for a global field.
    void CopyCustomFieldValue(TInfo2Item* item, const TPswField& field);
    // Protected Sign-On: a remote-desktop, PuTTY or TeamViewer entry starts its
    // client; any other opens in the protected sign-on window.
    void acProtectedLoginExecute();
    // The protected sign-on window; unset: nothing opens.
    std::function<void(TInfo2Item& item)> ShowProtectedLogin;
    // Starts the remote clients (the system's unless a test puts its own in).
    std::function<std::unique_ptr<IProcessLauncher>()> RemoteLauncher;

private:
    TPassFile* WorkingFile() const;
    void UpdateActions() { FHost.UpdateActions(); }

    IEntryListHost& FHost;
    TSession& FSession;
    TMainViews& FViews;
    TClipboardCopier& FClipboard;
    TTypingController& FTyping;
    TBrowserMenus& FBrowserMenus;
    TMainWindowControls& C;
    QWidget* const FWindow;
    // The context of the list's and the menus' handlers: they end with this object.
    std::unique_ptr<QObject> FEvents;
};

}  // namespace nv
