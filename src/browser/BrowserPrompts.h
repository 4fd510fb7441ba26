// What the browser prompts share: the services of the main window they use,
// their modal results, the search over the open database's entries, the
// sites-to-ignore list, and the placement over the outside window they answer
// (the browser or program that asked), with the main window kept out of the
// way meanwhile.
#pragma once

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "platform_desktop/DesktopTypes.h"

class QDialog;
class QLabel;
class QWidget;

namespace nv {

class TPassFile;

class IWindowService;
class TInfo2Item;
class TInfo2Items;

// The modal results of the prompts.
enum : int {
    mrPromptOK = 1,
    mrPromptCancel = 2,
    mrPromptIgnore = 5,
    mrPromptYes = 6,
    mrPromptNo = 7,
    mrPromptNoToAll = 13,
};

// What the prompts need of the main window. The main window installs it at
// start; unset, each answers quietly (no window service, no folder, not in
// top-bar mode, a local database, the editor declined).
struct TBrowserPromptServices {
    std::function<IWindowService*()> Windows;
    // The folder selected in the main window or the top bar; null when none.
    std::function<TInfo2Items*()> SelectedCollection;
    // The main window's modified flag.
    std::function<void()> SetModified;
    std::function<bool()> InTopBarMode;
    // The open database lives on the enterprise server.
    std::function<bool()> ServerDatabase;
    // The full editor for an entry that is in no list yet, the database
    // treated as local meanwhile; true when confirmed.
    std::function<bool(TInfo2Item& item)> EditInfoItem;
    // The virtual keyboard beside a form (edit: the focused edit or null).
    std::function<void(QWidget* form, QWidget* edit)> ShowVirtualKeyboard;
    std::function<void()> HideVirtualKeyboard;
};

TBrowserPromptServices& BrowserPromptServices();

// Depth first in list order; folders are entered and never visited
// themselves. Stops at the first visit that returns true.
bool WalkPromptEntries(TInfo2Items& items, const std::function<bool(TInfo2Item&)>& visit);

// Appends the line to the sites-to-ignore list: the settings container's
// while the open database is on the enterprise server, else the database's;
// then marks the database modified. db: the open database.
void AddSiteToIgnore(TPassFile& db, const std::string& line);

// The prompt's rectangle beside the window: its right edge on the window's
// right edge, vertically centred on it, then kept inside the work area (whose
// height and width are the lower and right limits).
TScreenRect RightAlignedPromptRect(const TScreenRect& window, int width, int height, const TScreenRect& workArea);
// Centred on the window, not clamped.
TScreenRect CentredPromptRect(const TScreenRect& window, int width, int height);
// The program file is Internet Explorer's ("iexplore.exe", any case).
bool IsInternetExplorer(const std::string& exePath);

// The outside window a prompt answers, for the prompt's lifetime: the window
// passed, or the foreground window when 0 was passed (not for prPassedOnly,
// whose prompt is a child of the passed window only). The destructor gives the
// foreground back (when asked) and puts the main window back as it was.
class TOutsideWindow {
public:
    enum TMainWindowMode { mwUntouched, mwHidden, mwMinimised };
    enum TParentRule { prNever, prInternetExplorer, prAlways, prPassedOnly };

    TOutsideWindow(TWindowId passed, TParentRule parent, TMainWindowMode mode, bool activateAgain);
    ~TOutsideWindow();
    TOutsideWindow(const TOutsideWindow&) = delete;
    TOutsideWindow& operator=(const TOutsideWindow&) = delete;

    TWindowId Window() const { return FWindow; }
    // The prompt is to be a child of the window.
    bool Parented() const { return FParented; }
    // Hides or minimises the main window as the mode says; before the prompt shows.
    void KeepMainWindowAway();
    // The prompt's rectangle for its current size, in the screen's logical pixels.
    TScreenRect PromptRect(const QWidget& prompt, bool centred) const;
    // Makes the prompt a child of the window where the rule says so.
    void Attach(QDialog& prompt) const;

private:
    IWindowService* FWindows = nullptr;
    TWindowId FWindow = 0;
    bool FParented = false;
    TMainWindowMode FMode;
    bool FActivateAgain;
    bool FMainVisible = false;
    Qt::WindowStates FMainState;
    QPointer<QWidget> FMain;
};

// The prompt's heading (objectName lblMainInstruction), a size larger than its other texts.
QLabel* NewMainInstruction(QWidget* parent, bool wrap = true);

// Puts the shown prompt at the rectangle's left and top, above every window
// without staying on top.
void BringPromptToFront(QWidget& prompt, const TScreenRect& rect);

}  // namespace nv
