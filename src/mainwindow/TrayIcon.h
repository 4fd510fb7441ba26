// The tray icon with its menu and the menu's commands, the notifications
// through the desktop's notification service (the tray's balloon where there
// is none), and the in-window notification panel above the entry list.
#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace nv {

class TCommandSet;
class TMainViews;
class TSession;
class TTopBarSwitch;
struct TMainWindowControls;

// What the tray needs of the window it stands for.
class ITrayHost {
public:
    virtual ~ITrayHost() = default;
    // A menu item that mirrors the window's command and triggers it.
    virtual QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) = 0;
    // The window's commands, where the tray's own are added.
    virtual TCommandSet& Commands() const = 0;
    // The command states, before the menu shows.
    virtual void UpdateActions() = 0;
    // A click or double click on the icon.
    virtual void TrayIconClick() = 0;
    // A click on the balloon shown with the tag.
    virtual void TrayBalloonClicked(int tag) = 0;
    virtual void BringToFront() = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    // The program ends (as Exit does).
    virtual void acExitExecute() = 0;
    // The program is ending: the notification panel stops sliding.
    virtual bool Terminating() const = 0;
    // The window's icon, for an icon the resources lack.
    virtual QIcon TrayFallbackIcon() const = 0;
};

class TTrayIcon {
public:
    // topBar: the top bar the menu returns from; views: the menu's unavailable items hidden;
    // controls: the window's commands the menu shows and the notification panel's place;
    // owner: the window, the parent of the icon and its menu.
    TTrayIcon(ITrayHost& host, TSession& session, TTopBarSwitch& topBar, TMainViews& views,
              TMainWindowControls& controls, QWidget* owner);
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // The tray's own commands and the menu of the commands, then the icon (shown where a tray host is).
    void CreateTray();
    void RetranslateTray();
    // The menu is about to show: the states of its items.
    void pmTrayIconPopup();
    // "Exit" of the menu, which forgets the locked database first.
    void pmiCloseClick();
    // "Main Window" of the menu: back from the top bar.
    void btnRestoreMainWindowClick();
    // The in-window notification panel above the entry list (hidden at
    // start); the close button hides it at once, TimerNotifyTimer slides it up.
    void CreateNotifyPanel();
    void btnCloseNotifyClick();
    void TimerNotifyTimer();
    // The icon follows the lock state: "TRAY_LOCKED_XP" while locked, else "TRAY_NORMAL_XP".
    void UpdateTrayIcon();
    // Without a tray host the program cannot hide into the tray: it stays in sight instead.
    static bool TrayAvailable();
    QString TrayIconState() const { return FTrayIconState; }
    // The notification; tag: what a click on the tray's balloon does.
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs);
    void HideNotifications();
    void TrayIconMouseUp(Qt::MouseButton button);
    void TrayIconBalloonClick();
    // The tool tip without the lock state.
    void ResetToolTip();
    // What a click on the current balloon does (the tray icon's Tag).
    int TrayTag = 0;
    QSystemTrayIcon* TrayIcon = nullptr;
    QMenu* pmTrayIcon = nullptr;
    QAction* btnLock = nullptr;
    QAction* btnUnlock = nullptr;
    QAction* btnMinimize = nullptr;
    QAction* btnRestore = nullptr;
    QAction* btnRestoreMainWindow = nullptr;
    QAction* pmiClose = nullptr;

private:
    // The open database and the lock state, from the session.
    bool ProgramLocked() const;
    ITrayHost& FHost;
    TSession& FSession;
    TTopBarSwitch& FTopBar;
    TMainViews& FViews;
    TMainWindowControls& C;
    QWidget* const FOwner;
    QString FTrayIconState;
    std::vector<uint32_t> FNotificationIds;
};

}  // namespace nv
