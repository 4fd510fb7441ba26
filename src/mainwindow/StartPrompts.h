// The update check through the separate updater program beside this one
// (interactive from the command, in the background when a check is due), the
// first start's take-over of a previous version, the offer of the expert mode
// at the 30th start in beginner mode, and the notice that the automation
// interface is out of reach.
#pragma once

#include <QStringList>

#include <string>

class QWidget;

namespace nv {

class TInterfaceModes;
struct TRunCounters;

// What the start prompts need of the window they come from.
class IStartPromptsHost {
public:
    virtual ~IStartPromptsHost() = default;
    // The start counters of this start.
    virtual const TRunCounters& RunCounters() const = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
};

class TStartPrompts {
public:
    // window: disabled while the previous version is taken over; modes: the mode the offer switches.
    TStartPrompts(IStartPromptsHost& host, QWidget* window, TInterfaceModes& modes);
    TStartPrompts(const TStartPrompts&) = delete;
    TStartPrompts& operator=(const TStartPrompts&) = delete;

    // The updater beside the program, without arguments; nothing when it is not there.
    void acUpdateManagerExecute();
    // The updater with "/bg" when an automatic check is due.
    void StartBackgroundUpdateCheck();
    // At the 30th start in beginner mode: the question whether to switch to the expert mode.
    void OfferExpertMode();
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
};

}  // namespace nv
