// The main window: the form the program starts with, which takes over the
// command line of later starts, locks and unlocks, and writes the settings
// when it closes. Until the database and view parts exist it shows the
// program's drawing and the database it was asked to open.
#pragma once

#include <QMainWindow>
#include <QString>

#include <string>
#include <vector>

#include "gui/MainWindowServices.h"
#include "platform_desktop/HandOver.h"

class QAction;
class QLabel;

namespace nv {

// True while the program is locked with a database kept for unlocking.
extern bool ProgramLocked;
// True while the program runs as the top bar instead of the main window.
extern bool InTopBarMode;

// The main window's unit: the configuration folder, the browser list, the
// settings container and the inactive policy, made before any window and
// freed after the last one.
void InitializeMainWindowUnit();
void FinalizeMainWindowUnit();

// The start counters of the key store and the prompts they make due.
struct TRunCounters {
    int RunCounter = 0;
    int SurveyStatus = 0;
    int RatingStatus = 0;
    bool operator==(const TRunCounters&) const = default;
};
// One more start: the survey becomes due at the 100th, 5000th and 50000th
// start, the rating at every 200th, each only while it is 0.
TRunCounters NextRunCounters(TRunCounters counters);

class TfrmPassMain : public QMainWindow, public IMainWindow {
    Q_OBJECT
public:
    // args: the command line without the program name. The deferred start
    // follows as a queued call once the event loop runs.
    explicit TfrmPassMain(std::vector<std::string> args = {}, QWidget* parent = nullptr);
    ~TfrmPassMain() override;

    // A later start of the program handed its command line over.
    void HandOver(const THandOverMessage& message);
    // The copy-data text: a database path or address, then optionally a line
    // such as "-entry:" and a fingerprint. False when it was not taken.
    bool WMCopyData(const QString& text);
    // 1 locks, any other code acts as a click on the tray icon.
    void WMRemoteCommand(int code);
    // The end of the session: closes without the minimise-on-close rule.
    void WMQueryEndSession();

    void acLockExecute();
    void acUnlockExecute();
    void acRestoreExecute();
    void acMinimizeExecute();
    void acExitExecute();
    // Only to the front while a modal dialog is open; unlocks while locked; else restores.
    void TrayIconClick();
    // The hint that the program is locked, unless the user switched it off.
    void ShowUnlockHint();

    // The database the window is to work on (as shown), empty when none; and
    // the one kept while locked.
    const std::string& CurrentFileName() const { return FCurrentFile; }
    const std::string& LockedFileName() const { return FLockedFile; }
    // The second line of the last hand-over ("-entry:" and a fingerprint).
    const std::string& StartArgument() const { return FStartArgument; }
    bool StartingUp() const { return FStartingUp; }
    const TRunCounters& RunCounters() const { return FRunCounters; }

    // IMainWindow
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override;

    QAction* acLock;
    QAction* acUnlock;
    QAction* acRestore;
    QAction* acMinimize;
    QAction* acExit;
    QLabel* imgLogo;
    QLabel* lblStartFile;

signals:
    // The close was accepted and the window is gone from the screen: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    bool FormCloseQuery();
    void WMDeferredStart();
    void UpdateRunCounters();
    void LoadSettingsContainer();
    void LoadLocalPolicy();
    // Records the database to open (the opening itself belongs to the database parts).
    void OpenStartFile(const std::string& displayName);
    void ApplyStartState();
    void BringToFront();
    void ShowStartFile();
    std::string SettingsContainerFileName() const;

    std::vector<std::string> FArgs;
    std::string FCurrentFile;
    std::string FLockedFile;
    std::string FStartArgument;
    bool FStartingUp = true;
    bool FTopBarActive = false;
    int FTag = 0;  // -100: the next close really closes
    TRunCounters FRunCounters;
};

// The main window; null before it exists and after it is gone.
extern TfrmPassMain* frmPassMain;

// When the environment names a file in NV_TEST_EVENT_LOG, one line per
// hand-over and state change is appended to it (for the program's tests).
void LogProgramEvent(const QString& line);

}  // namespace nv
