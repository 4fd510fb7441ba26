// The switch between the main window and the top bar: the program runs as
// one or the other.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "platform_desktop/DesktopTypes.h"

class QMainWindow;

namespace nv {

class TInfo2Item;
class TSession;
struct TMainWindowControls;

// What the switch needs of the main window.
class ITopBarSwitchHost {
public:
    virtual ~ITopBarSwitchHost() = default;
    // The command states follow the mode.
    virtual void UpdateActions() = 0;
    // Back in the window: the favourites and the entry last used in the bar.
    virtual void RefreshFavorites() = 0;
    virtual void SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) = 0;
    // The window is closing for good.
    virtual bool Terminating() const = 0;
    // The top bar shows in place of the window.
    virtual void SetTopBarActive(bool active) = 0;
    // The window was maximized when last resized in normal or maximized state.
    virtual bool WasMaximized() const = 0;
    // The entry selected among search results the window shows; null otherwise.
    virtual TInfo2Item* SearchResultSelection() const = 0;
};

class TTopBarSwitch {
public:
    TTopBarSwitch(ITopBarSwitchHost& host, TSession& session, QMainWindow* window, TMainWindowControls& controls);
    TTopBarSwitch(const TTopBarSwitch&) = delete;
    TTopBarSwitch& operator=(const TTopBarSwitch&) = delete;

    void acTopBarExecute();
    void TopBarMode(TInfo2Item* AItem);
    void NormalMode(TInfo2Item* AItem);
    // The bar made again once its timer runs out.
    void TopBarTimerTimer();
    // The screens changed under a docked bar: back to the window now, and a
    // new bar for the new screens when the top-bar timer runs out.
    void RecreateForDisplay();
    // Hides and frees the bar; the mode is left as it is.
    void FreeTopBar();
    // The top bar's unit makes the bar; without it (or when it fails) top-bar mode cannot start.
    std::function<QWidget*()> CreateTopBar;
    QPointer<QWidget> frmTopBar;
    // Where the top bar's insert-data click was, and the window there.
    TScreenPoint InsertDataPoint;
    TWindowId InsertDataTarget = 0;
    bool TopBarRecreatePending = false;

private:
    ITopBarSwitchHost& FHost;
    TSession& FSession;
    QMainWindow* const FWindow;
    TMainWindowControls& FControls;
};

}  // namespace nv
