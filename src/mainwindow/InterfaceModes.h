// The enterprise policy's rules on the window's commands and options, the
// interface modes (expert, beginner, custom) with their commands and the main
// menus they show, the checks right after a database was opened with the
// scheduled backup, and the window's task dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QString;

namespace nv {

class TPassFile;
class TSession;
class TTaskDialog;
class TWindowFrame;
struct TMainWindowControls;

// What the modes and the policy need of the window they work on.
class IInterfaceModesHost {
public:
    virtual ~IInterfaceModesHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // A later refresh of the caption, the start screen and the state.
    virtual void PostRefreshState() = 0;
    // The idle lock and the auto-minimise take the options' times now.
    virtual void StartAutoMinimizeTimer() = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The window is closing for good.
    virtual bool Terminating() const = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    // The rotating local backup after an open.
    virtual void BackupAfterOpen() = 0;
};

class TInterfaceModes {
public:
    // window: the owner of the commands, menus and dialogs; controls: its widgets and actions;
    // frame: the menu bar's captions.
    TInterfaceModes(IInterfaceModesHost& host, TSession& session, QMainWindow* window, TMainWindowControls& controls,
                    TWindowFrame& frame);
    TInterfaceModes(const TInterfaceModes&) = delete;
    TInterfaceModes& operator=(const TInterfaceModes&) = delete;

    // The mode commands, the main menus, the design's tags, the task dialog.
    void CreateModeCommands();
    void RetranslateModeCommands();
    // The window's commands (not their menu items), in creation order.
    std::vector<QAction*> ActionList() const;
    // The enterprise policy's action rules and forced options; nothing while it is inactive.
    void LoadLocalPolicy();
    void ApplyPolicy();
    // A pushed policy replaced the global one: it applies at once.
    void SaveLocalPolicy();
    // Shows and hides the commands and menus by the setting Mode (0 expert, 1 beginner, 2 custom).
    void ApplyMode();
    void acExpertModeExecute();
    void acBeginnerModeExecute();
    void acCustomModeExecute();
    void acEditCustomModeExecute();
    void menuModePopup();
    // The custom-mode editor; true when it wrote "mode.cfg". Until one is
    // installed acEditCustomMode stays disabled.
    std::function<bool()> CustomModeEditor;
    // The database's own backup to its backup folder or server (silent: no
    // messages); true when it was written and the last-backup time set.
    // Until one is installed the scheduled backup is not made.
    std::function<bool(TPassFile& db, bool silent)> CreateDatabaseBackup;
    // Queues WMCheckAfterOpen for the turn after the window's next paint, so
    // that the checks never hold up the window showing the database; a window
    // that does not paint (hidden, minimised) gets them after kAfterPaintWaitMs.
    void PostCheckAfterOpen();
    // The checks right after a database was opened.
    void WMCheckAfterOpen();
    void CheckScheduledBackup();
    // The window's task dialog, reset before every question asked with it.
    void InitTaskDialog();
    TTaskDialog* TaskDialog = nullptr;
    bool VerificationFlagChecked = false;
    // Size reminder limits in KB: a database file, an enterprise-server database's local copy.
    static constexpr int64_t kSizeReminderKB = 20480;
    static constexpr int64_t kServerSizeReminderKB = 5120;

private:
    void TaskDialogDialogCreated();
    void TaskDialogVerificationClicked();
    // The open database, from the session.
    TPassFile* WorkingFile() const;
    void SetModified(bool value);

    IInterfaceModesHost& FHost;
    TSession& FSession;
    QMainWindow* const FWindow;
    TMainWindowControls& FControls;
    TWindowFrame& FFrame;
};

}  // namespace nv
