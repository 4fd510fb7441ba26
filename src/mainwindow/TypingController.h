// Typing into other windows: the auto-complete mode (the next click picks the
// target window), the sequence runner, typing a text by the entry's method,
// and dragging a tool bar button onto another window. Where no X11 session
// is there, typing says so once and the rest of the program goes on.
#pragma once

#include <QPointer>
#include <QRect>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mainwindow/AutoCompleteSequence.h"
#include "platform_desktop/DesktopTypes.h"

class QAction;
class QMouseEvent;
class QString;
class QToolBar;
class QToolButton;
class QWidget;

namespace nv {

class TSession;
class IClipboardService;
class IHotkeyService;
class IInputService;
class IPointerCapture;
class IWindowService;
class TClipboardCopier;
class TInfo2Item;
class TPassFile;

// The services that type into other windows, pick them and catch hotkeys,
// and the wait between typed steps; tests put their own in. Empty members
// stand for the desktop's own, which exist only in an X11 session.
struct TTypingPlatform {
    std::function<std::unique_ptr<IInputService>()> Input;
    std::function<std::unique_ptr<IWindowService>()> Windows;
    std::function<std::unique_ptr<IHotkeyService>()> Hotkeys;
    std::function<std::unique_ptr<IPointerCapture>()> PointerCapture;
    std::function<void(int ms)> Sleep;
};
void SetTypingPlatform(TTypingPlatform platform);
// The small window that shows the auto-complete mode (not shown yet; it frees itself when closed).
QWidget* CreateAutoCompleteModeWindow(const QString& entryName);

// What typing needs of the window it works for.
class ITypingHost {
public:
    virtual ~ITypingHost() = default;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The entry list's selected entry, or null.
    virtual TInfo2Item* GetSelectedItem() const = 0;
    virtual void BringToFront() = 0;
    // The window steps aside while the auto-complete mode runs, and comes back.
    virtual void HideForAutoComplete() = 0;
    virtual void ShowAfterAutoComplete() = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
};

class TTypingController {
public:
    // clipboard: the copies of the paste methods; clock: the monotonic clock in milliseconds.
    TTypingController(ITypingHost& host, const TSession& session, TClipboardCopier& clipboard,
                      std::function<qint64()> clock);
    ~TTypingController();
    TTypingController(const TTypingController&) = delete;
    TTypingController& operator=(const TTypingController&) = delete;

    // Runs a delay, clear or key step; false for a text step.
    bool ExecuteSequenceCommand(const TSequenceStep& step);
    // Types into the focused window by the entry's method (DefaultACM without one).
    void TypeIntoWindow(TInfo2Item* AItem, std::string_view text);
    // Clicks into the window at the point and types there.
    void TypeTextAtPoint(TInfo2Item* AItem, TScreenPoint point, std::string_view text);
    // Plays the entry's sequence (DefaultSequence when it has none) at the point.
    void RunAutoCompleteSequence(TInfo2Item* AItem, TScreenPoint point);
    // The next click picks the window that the selected entry's sequence is typed into.
    void acAutoCompletionExecute();
    // A click while the mode runs: outside the mode window it types there, inside it only cancels.
    void WMLButtonDown(TScreenPoint point);
    // The capture is gone: the mode ends and the window comes back.
    void WMCaptureChanged();
    bool AutoCompleteModeActive() const { return FAutoCompleteModeActive; }
    // An auto-complete capture is running.
    bool AutoCompleteCapturing() const { return FAutoCompleteCapturing; }
    TWindowId TargetWindow() const { return FTargetWindow; }
    // Typing needs an X11 session: false without one, said once a run.
    bool CheckTypingAvailable();
    // The desktop's services (or the test's), made once; the getters answer
    // null for a service that is not available.
    void MakeTypingPlatform();
    IInputService* Input();
    IWindowService* Windows();
    IPointerCapture* PointerCapture();
    IHotkeyService* Hotkeys();
    // The services as made, available or not.
    IInputService* InputService() const { return FInput.get(); }
    IWindowService* WindowService() const { return FWindows.get(); }
    // The wait between typed steps (the platform's, unless a test puts its own in).
    void TypingSleep(int ms);
    // The auto-complete mode window, while the mode runs.
    QPointer<QWidget> frmAutoCompleteMode;
    // Dragging the small tool bar's user-name, password or address button onto
    // another program's window types that value there; a plain click copies it.
    void CreateToolButtonDrag(QToolBar* tbSmall, QAction* acCopyUserToClip, QAction* acCopyPassToClip,
                              QAction* acCopyURLToClip);
    bool ToolButtonMouseDown(QToolButton* button, QMouseEvent* event);
    bool ToolButtonMouseMove(QToolButton* button, QMouseEvent* event);
    bool ToolButtonMouseUp(QToolButton* button, QMouseEvent* event);
    QToolButton* tbSmall2 = nullptr;
    QToolButton* tbSmall3 = nullptr;
    QToolButton* tbSmall6 = nullptr;

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    qint64 TickNow() const { return FClock(); }
    void UseItem(TInfo2Item* AItem) { FHost.UseItem(AItem); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
        FHost.ShowNotification(text, flags, tag, timeoutMs);
    }
    TInfo2Item* GetSelectedItem() const { return FHost.GetSelectedItem(); }
    void BringToFront() { FHost.BringToFront(); }
    // The clipboard's side of typing.
    IClipboardService* Clipboard();
    void RememberCopiedText(std::string_view text);
    void ClearOwnClipboard();
    void JoinClipboardChain();
    void LeaveClipboardChain();
    bool RapidUseAllowed(TInfo2Item* AItem);
    void MarkUsed(TInfo2Item* AItem);

    ITypingHost& FHost;
    const TSession& FSession;
    TClipboardCopier& FClipboard;
    std::function<qint64()> FClock;
    bool FAutoCompleteModeActive = false;
    bool FAutoCompleteCapturing = false;
    bool FSuggestModeActive = false;
    TWindowId FTargetWindow = 0;
    TInfo2Item* FAutoCompleteItem = nullptr;  // the entry, while the mode runs
    bool FPlatformMade = false;
    bool FDragStarted = false;
    bool FDragging = false;
    qint64 FDragStartTick = 0;
    QRect FDragRect;
    QPointer<QWidget> FDragImage;
    std::unique_ptr<IInputService> FInput;
    std::unique_ptr<IWindowService> FWindows;
    std::unique_ptr<IHotkeyService> FHotkeys;
    std::unique_ptr<IPointerCapture> FPointerCapture;
};

}  // namespace nv
