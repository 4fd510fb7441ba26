// The tray icon with its menu, and the notifications through the desktop's
// notification service (the tray's balloon where there is none).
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

class TSession;
// What the tray needs of the window it stands for.
class ITrayHost {
public:
    virtual ~ITrayHost() = default;
    // A menu item that mirrors the window's command and triggers it.
    virtual QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) = 0;
    // A click or double click on the icon.
    virtual void TrayIconClick() = 0;
    // The menu is about to show: the states of its items.
    virtual void TrayMenuAboutToShow() = 0;
    // A click on the balloon shown with the tag.
    virtual void TrayBalloonClicked(int tag) = 0;
    // "Main Window" and "Exit" of the menu.
    virtual void btnRestoreMainWindowClick() = 0;
    virtual void pmiCloseClick() = 0;
    virtual void BringToFront() = 0;
    // The window's icon, for an icon the resources lack.
    virtual QIcon TrayFallbackIcon() const = 0;
};

// The window's commands that the tray's menu shows.
struct TTrayCommands {
    QAction* Lock = nullptr;
    QAction* Unlock = nullptr;
    QAction* Minimize = nullptr;
    QAction* Restore = nullptr;
    QAction* Close = nullptr;
    QAction* GeneratePassword = nullptr;
    QAction* TopBar = nullptr;
    QAction* Options = nullptr;
    QAction* About = nullptr;
    // The tray's own: back from the top bar, and an exit that forgets the locked database.
    QAction* RestoreMainWindow = nullptr;
    QAction* CloseForgetting = nullptr;
};

class TTrayIcon {
public:
    // owner: the window, the parent of the icon and its menu.
    TTrayIcon(ITrayHost& host, const TSession& session, QWidget* owner);
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // The menu of the commands, then the icon (shown where a tray host is).
    void CreateTray(const TTrayCommands& commands);
    void RetranslateTray();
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
    const TSession& FSession;
    QWidget* const FOwner;
    QString FTrayIconState;
    std::vector<uint32_t> FNotificationIds;
};

}  // namespace nv
