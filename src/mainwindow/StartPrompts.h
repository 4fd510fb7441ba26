// The update check through the separate updater program beside this one
// (interactive from the command, in the background when a check is due), the
// first start's take-over of a previous version, the offer of the expert mode
// at the 30th start in beginner mode, the survey or rating prompt, and the
// notice that the automation interface is out of reach.
#pragma once

#include <QStringList>

#include <string>

class QWidget;

namespace nv {

class TInterfaceModes;
class TToolCommands;
struct TRunCounters;

// An automatic update check is due: not switched off, not portable, and the
// interval (days) passed since the last check (day numbers).
bool UpdateCheckDue(int updateMode, bool portable, int today, int lastCheck, int interval);

// Takes over the newest previous version's configuration found in the
// vendor folder ("Norvane 15" down to "Norvane 3"): its settings, its files
// beside the settings file, its databases as ".pswe" copies in the database
// folder and the recent-files list; no file that exists is overwritten.
// False when there is no previous version.
bool MigratePreviousVersionFrom(const std::string& vendorFolder);

// What the start prompts need of the window they come from.
class IStartPromptsHost {
public:
    virtual ~IStartPromptsHost() = default;
    // The start counters of this start; the survey's and the rating's answers are kept in them.
    virtual TRunCounters& RunCounters() = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
};

class TStartPrompts {
public:
    // window: disabled while the previous version is taken over; modes: the mode the offer switches;
    // tools: the rating prompt.
    TStartPrompts(IStartPromptsHost& host, QWidget* window, TInterfaceModes& modes, TToolCommands& tools);
    TStartPrompts(const TStartPrompts&) = delete;
    TStartPrompts& operator=(const TStartPrompts&) = delete;

    // The updater beside the program, without arguments; nothing when it is not there.
    void acUpdateManagerExecute();
    // The updater with "/bg" when an automatic check is due.
    void StartBackgroundUpdateCheck();
    // At the 30th start in beginner mode: the question whether to switch to the expert mode.
    void OfferExpertMode();
    // At start: the survey when due, else the rating prompt (the tools' RatingPrompt,
    // true when the user followed one of its pages) when due; the answer is kept.
    void ShowSurveyOrRatingPrompt();
    static std::string UpdaterPath();
    // On the first start after installation (no settings file, not portable,
    // the key store's FirstRun, then cleared): what the previous version left
    // in the vendor folder.
    void MigratePreviousVersion();
    // Says once, in a notification, that other programs cannot reach the automation interface.
    void NotifyAutomationUnavailable();

private:
    void StartUpdater(const QStringList& arguments);

    IStartPromptsHost& FHost;
    QWidget* const FWindow;
    TInterfaceModes& FModes;
    TToolCommands& FTools;
};

}  // namespace nv
