// Auto-complete and typing into other windows: the pick of the target window
// by the next click, the sequence runner, and typing a text by the entry's
// method (keystrokes, or the clipboard and a paste key). Where no X11 session
// is there, typing says so once and the rest of the program goes on.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

#include "gui/AutoCompleteMode.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TypingController.h"
#include "platform_desktop/ClipboardService.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

// Two paths lead to typing here: a click caught while the auto-complete mode runs, and a tool bar
// button dropped on a foreign window. The first plays the entry's sequence step by step, the
// second types one value, and both end in TypeIntoWindow, which picks keystrokes or a paste. The
// desktop services are made on first use and then kept, and a getter answers null where one is
// missing. The mode's state is set up in acAutoCompletionExecute and normally taken down in
// WMCaptureChanged, when the pointer capture ends. Waits between steps let events run, so handlers
// can be entered while typing is under way.
const TFormTexts kTypingTexts("TfrmPassMain", {
    {"IDS_NoX11",
     "Typing into other windows and the global hotkeys need an X11 session. They are not available in this session."},
});

constexpr const char* kTypingTitle = "Norvane 16";
constexpr qint64 kDragStartMs = 200;
// The gap in pixels between the pointer and the left edge of the dragged image, so that the image
// does not lie under the pointer itself.
constexpr int kDragImageOffset = 6;

// The mouse of the small tool bar's drag buttons, to the window's handlers.
class TToolButtonDragFilter : public QObject {
public:
    // The filter belongs to its QObject parent, but the controller is a plain pointer: it must
    // outlive the tool bar that sends events here.
    TToolButtonDragFilter(QObject* parent, TTypingController* window) : QObject(parent), FWindow(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button) return false;
        // The cast is valid only for mouse events, so it is wrapped in a lambda that runs just in
        // the three mouse cases below.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
            case QEvent::MouseButtonPress: return FWindow->ToolButtonMouseDown(button, mouse());
            case QEvent::MouseMove: return FWindow->ToolButtonMouseMove(button, mouse());
            case QEvent::MouseButtonRelease: return FWindow->ToolButtonMouseUp(button, mouse());
            default: return false;
        }
    }

private:
    TTypingController* FWindow;
};

// Shared by the controllers of the process. A controller reads the factories once, when it makes
// its services, but looks up Sleep at each wait.
TTypingPlatform g_Typing;
bool g_NoX11Told = false;

bool DesktopIsX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Waits, letting the program's events run: the target of a paste asks this
// program for the clipboard's text meanwhile.
void WaitProcessingEvents(int ms) {
    // Each turn handles events for up to about 10 ms and then rests 2 ms, so the loop does not
    // spin. The time is checked between turns, so the wait can run somewhat over. User input is
    // left in the queue meanwhile, so a key or click cannot start another command in the middle of
    // typing.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(2);
    }
}

// Works on a copy, which the caller has to wipe, as the text may be a password.
std::string CrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\x03')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

TTypingController::TTypingController(ITypingHost& host, const TSession& session, TClipboardCopier& clipboard,
                                     std::function<qint64()> clock)
    : FHost(host), FSession(session), FClipboard(clipboard), FClock(std::move(clock)) {}

TPassFile* TTypingController::WorkingFile() const {
    return FSession.WorkingFile();
}

TTypingController::~TTypingController() = default;

IClipboardService* TTypingController::Clipboard() {
    return FClipboard.Clipboard();
}

void TTypingController::RememberCopiedText(std::string_view text) {
    FClipboard.RememberCopiedText(text);
}

void TTypingController::ClearOwnClipboard() {
    FClipboard.ClearOwnClipboard();
}

void TTypingController::JoinClipboardChain() {
    FClipboard.JoinClipboardChain();
}

void TTypingController::LeaveClipboardChain() {
    FClipboard.LeaveClipboardChain();
}

bool TTypingController::RapidUseAllowed(TInfo2Item* AItem) {
    return FClipboard.RapidUseAllowed(AItem);
}

void TTypingController::MarkUsed(TInfo2Item* AItem) {
    FClipboard.MarkUsed(AItem);
}

QWidget* CreateAutoCompleteModeWindow(const QString& entryName) {
    (void)entryName;
    return new TfrmAutoCompleteMode(QString::fromLatin1(kTypingTitle));
}

// Takes effect for controllers that have not made their services yet; those already made stay. The
// notice about X11 may then be shown once more.
void SetTypingPlatform(TTypingPlatform platform) {
    g_Typing = std::move(platform);
    g_NoX11Told = false;
}

void TTypingController::MakeTypingPlatform() {
    if (FPlatformMade) return;
    // Set before the services are made, so a failure is not tried again on each call of a getter.
    FPlatformMade = true;
    const bool x11 = DesktopIsX11();
    try {
        // A factory that was put in wins even without X11; otherwise the desktop's own service is
        // made in an X11 session, and null stands for none. The services are made in this order,
        // so an exception in one leaves it and those after it null.
        FInput = g_Typing.Input ? g_Typing.Input() : x11 ? CreateInputService() : nullptr;
        FWindows = g_Typing.Windows ? g_Typing.Windows() : x11 ? CreateWindowService() : nullptr;
        FHotkeys = g_Typing.Hotkeys ? g_Typing.Hotkeys() : x11 ? CreateHotkeyService() : nullptr;
        FPointerCapture = g_Typing.PointerCapture ? g_Typing.PointerCapture() : x11 ? CreatePointerCapture() : nullptr;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "typing services not made");
    }
}

IInputService* TTypingController::Input() {
    MakeTypingPlatform();
    // Availability is asked on each call, so a service that was made can still be answered as
    // null.
    return FInput && FInput->Available() ? FInput.get() : nullptr;
}

IWindowService* TTypingController::Windows() {
    MakeTypingPlatform();
    return FWindows && FWindows->Available() ? FWindows.get() : nullptr;
}

IPointerCapture* TTypingController::PointerCapture() {
    MakeTypingPlatform();
    return FPointerCapture && FPointerCapture->Available() ? FPointerCapture.get() : nullptr;
}

IHotkeyService* TTypingController::Hotkeys() {
    MakeTypingPlatform();
    return FHotkeys && FHotkeys->Available() ? FHotkeys.get() : nullptr;
}

void TTypingController::TypingSleep(int ms) {
    if (ms <= 0) return;
    if (g_Typing.Sleep)
        g_Typing.Sleep(ms);
    else
        WaitProcessingEvents(ms);
}

// The input service alone decides. A missing window or capture service is left to the callers that
// need it.
bool TTypingController::CheckTypingAvailable() {
    if (Input()) return true;
    if (!g_NoX11Told) {
        // The flag belongs to the process, not to the controller, so a second controller does not
        // repeat the notice.
        g_NoX11Told = true;
        LogWrite(lcGui, LogLevel::Warning, "no X11 display: typing into other windows and global hotkeys are off");
        ShowNotification(kTypingTexts("IDS_NoX11"), nfWarning, -1, 10000);
    }
    return false;
}

// ---- typing ----------------------------------------------------------------

bool TTypingController::ExecuteSequenceCommand(const TSequenceStep& step) {
    IInputService* input = Input();
    switch (step.Kind) {
        case TSequenceStep::skDelay:
            TypingSleep(step.DelayMs);
            return true;
        case TSequenceStep::skClear:
            if (input) {
                // Control is held around A to select the field's content, and must be up again
                // before Delete, or the target would get Ctrl+Delete.
                input->SendKey(vk::Control, true);
                input->PressKey('A');
                input->SendKey(vk::Control, false);
                input->PressKey(vk::Delete);
            }
            return true;
        case TSequenceStep::skKey:
            if (input) input->PressKey(step.Key);
            return true;
        case TSequenceStep::skText:
            return false;
    }
    return false;
}

void TTypingController::TypeIntoWindow(TInfo2Item* AItem, std::string_view text) {
    // Text of nothing but white space is not typed. The trimming is just for this test: other text
    // keeps its spaces at both ends.
    if (Trim(text).empty()) return;
    IInputService* input = Input();
    if (!input) return;
    int method = AItem ? static_cast<int>(AItem->GetACM()) : static_cast<int>(DefaultACM);
    // A method outside the range from acCP1 to acWM1 falls back to the keyboard. Inside it, acCP1
    // and acCP2 paste and the others are typed by the branch at the end.
    if (method < acCP1 || method > acWM1) method = acKbd;
    std::string typed = CrLf(text);
    if (method == acCP1 || method == acCP2) {
        try {
            // Only a digest marks the copy as the program's own.
            RememberCopiedText(typed);
            Clipboard()->SetText(typed);
            // acCP1 pastes with Shift+Insert, acCP2 with Ctrl+V.
            const uint16_t modifier = method == acCP1 ? vk::Shift : vk::Control;
            input->SendKey(modifier, true);
            input->PressKey(method == acCP1 ? vk::Insert : uint16_t('V'));
            input->SendKey(modifier, false);
            // Under X11 the target fetches the text from this program after the paste key, so the
            // text must stay and events must run for a while. Clearing at once could leave the
            // target with nothing to paste.
            TypingSleep(DragDelay + 100);
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "text not pasted");
        }
        // Stands after the catch, so the text is also taken back when the paste failed half way.
        ClearOwnClipboard();
    } else {
        // The keyboard service types every character as itself, whatever the layout and Caps Lock.
        input->TypeText(typed);
    }
    WipeString(typed);
}

void TTypingController::TypeTextAtPoint(TInfo2Item* AItem, TScreenPoint point, std::string_view text) {
    if (!CheckTypingAvailable()) return;
    // Recording the use comes before the pointer moves. A refused use throws EAbort from here, and
    // nothing has been clicked or typed by then.
    if (WorkingFile() && AItem) UseItem(AItem);
    IInputService* input = Input();
    TScreenPoint now;
    // The pointer is moved when its position cannot be read or differs from the point; if it is
    // already there, it is left alone.
    if (!input->CursorPos(now) || !(now == point)) input->MoveCursor(point);
    input->ClickPrimary();
    TypingSleep(DragDelay);
    input->ClickPrimary();
    TypingSleep(DragDelay);
    if (IPointerCapture* capture = PointerCapture(); capture && capture->Capturing()) capture->Release();
    TypeIntoWindow(AItem, text);
}

void TTypingController::RunAutoCompleteSequence(TInfo2Item* AItem, TScreenPoint point) {
    if (!AItem || !CheckTypingAvailable()) return;
    if (WorkingFile()) UseItem(AItem);
    IInputService* input = Input();
    IClipboardService* clipboard = Clipboard();
    TSequenceValues values;
    std::vector<TSequenceStep> steps;
    bool caps = false;
    // Undoes the run on each way out from here on, exceptions included. It is declared after
    // values and steps, so it is destroyed before them and its references still hold when it wipes
    // the login, the password, the fields and the parsed steps.
    struct TCleanUp {
        TTypingController* Window;
        TSequenceValues& Values;
        std::vector<TSequenceStep>& Steps;
        ~TCleanUp() {
            WipeSequence(Steps);
            WipeString(Values.User);
            WipeString(Values.Pass);
            for (auto& f : Values.Fields) WipeString(f.second);
            try {
                // Gives a last paste time to be fetched before the clipboard is emptied.
                Window->TypingSleep(DragDelay);
                Window->Clipboard()->Clear();
                Window->FClipboard.ForgetCopiedText();
            } catch (const std::exception&) {
                // An exception that left a destructor would end the program, so it is logged here
                // and the two calls below still put the clipboard's surroundings back.
                LogCurrentException(lcGui, "clipboard not cleared after typing");
            }
            Window->LeaveClipboardChain();
            Window->Clipboard()->RestoreClipboardHistory();
        }
    } cleanUp{this, values, steps};
    values.User = AItem->GetLogin();
    values.Pass = AItem->GetPass();
    // Joining the chain and suspending the history come after the clean-up object exists, which
    // reverses both, and before the first step can put text on the clipboard.
    JoinClipboardChain();
    clipboard->SuspendClipboardHistory(ActivateCMA);
    for (int i = 0; i < AItem->Fields.Count(); ++i)
        values.Fields.emplace_back(AItem->Fields[i].name, AItem->Fields[i].GetValue());
    // The parsed steps hold the entry's values in plain text, which is why they are wiped as well
    // as the values themselves.
    steps = ParseSequence(AItem->Template.empty() ? DefaultSequence : AItem->Template, values);

    TScreenPoint now;
    if (!input->CursorPos(now) || !(now == point)) input->MoveCursor(point);
    input->ClickPrimary();
    input->ClickPrimary();
    TypingSleep(DragDelay);
    // Caps Lock is switched off for the run, as key steps go out as plain key presses, and the
    // same key is pressed again afterwards to restore it.
    caps = input->CapsLockOn();
    if (caps) input->PressKey(vk::Capital);
    try {
        for (const TSequenceStep& step : steps) {
            if (!ExecuteSequenceCommand(step)) TypeIntoWindow(AItem, step.Text);
            TypingSleep(DragDelay);
        }
    } catch (...) {
        // The user's Caps Lock comes back before the exception goes on to the caller.
        if (caps) input->PressKey(vk::Capital);
        throw;
    }
    if (caps) {
        input->PressKey(vk::Capital);
        TypingSleep(DragDelay);
    }
}

// ---- the auto-complete mode --------------------------------------------------

void TTypingController::acAutoCompletionExecute() {
    if (FHost.TopBarActive()) return;
    PolicyCheck(drAutoComplete);
    TInfo2Item* item = GetSelectedItem();
    if (!item || item->IsGroup() || FAutoCompleteModeActive) return;
    ItemPolicyCheck(item, arRead);
    if (!RapidUseAllowed(item)) return;
    if (!CheckTypingAvailable()) return;
    IPointerCapture* capture = PointerCapture();
    if (!capture) return;
    MarkUsed(item);
    FAutoCompleteItem = item;
    // Set before the address is opened, because the wait below runs events and a second start must
    // find the mode active.
    FAutoCompleteModeActive = true;
    if (OpenURLonAutoComplete && dmStorage && !item->GetURL().empty()) {
        BringToFront();
        QString error;
        try {
            dmStorage->OpenURLInBrowser(*item, std::string(), error);
        } catch (const EAbort&) {
            // The user did not let the address open: no auto-complete either.
            FAutoCompleteModeActive = false;
            FAutoCompleteItem = nullptr;
            throw;
        }
        // Twenty times the usual pause, for the browser to come up: with a DragDelay of 50 this
        // would be 1000 ms. It does not go through TypingSleep, so a Sleep that was put in has no
        // effect here.
        WaitProcessingEvents(DragDelay * 20);
    }
    // From here on the two callbacks drive the mode: a click goes to WMLButtonDown, the end of the
    // capture to WMCaptureChanged. When the capture is refused the window has not been hidden yet,
    // so resetting the state is enough.
    if (!capture->Capture([this](TScreenPoint p) { WMLButtonDown(p); }, [this] { WMCaptureChanged(); })) {
        FAutoCompleteModeActive = false;
        FAutoCompleteItem = nullptr;
        return;
    }
    FAutoCompleteCapturing = true;
    FHost.HideForAutoComplete();
    QWidget* mode = CreateAutoCompleteModeWindow(QString::fromStdString(item->ID));
    if (auto* form = qobject_cast<TfrmAutoCompleteMode*>(mode)) form->SetPointerCapture(capture);
    mode->show();
    frmAutoCompleteMode = mode;
}

void TTypingController::WMLButtonDown(TScreenPoint point) {
    if (!FAutoCompleteModeActive) return;
    // Clicks within these bounds type nothing. With a mode window that is its frame: one at
    // 100,100 of 200 by 50 pixels covers x 100 to 299, so a click at 300,120 is outside and types.
    // With no mode window the whole virtual desktop counts as inside.
    const QRect bounds = frmAutoCompleteMode ? frmAutoCompleteMode->frameGeometry()
                                             : (QGuiApplication::primaryScreen()
                                                    ? QGuiApplication::primaryScreen()->virtualGeometry()
                                                    : QRect());
    FTargetWindow = 0;
    if (!bounds.contains(QPoint(point.X, point.Y))) {
        // The window is recorded for TargetWindow(); the typing itself goes by the point, so it
        // runs even when no window service is there.
        if (IWindowService* windows = Windows()) FTargetWindow = windows->WindowAtPoint(point);
        try {
            RunAutoCompleteSequence(FAutoCompleteItem, point);
        } catch (const EAbort&) {
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "sequence not typed");
        }
    }
}

// Resets the mode whether a sequence was typed or the mode was cancelled. The entry pointer is
// dropped too, since it is held just for the length of the mode.
void TTypingController::WMCaptureChanged() {
    if (frmAutoCompleteMode) frmAutoCompleteMode->close();
    frmAutoCompleteMode = nullptr;
    FAutoCompleteCapturing = false;
    FAutoCompleteModeActive = false;
    FSuggestModeActive = false;
    FAutoCompleteItem = nullptr;
    FHost.ShowAfterAutoComplete();
}

// ---- dragging a tool bar button onto a window ---------------------------------

void TTypingController::CreateToolButtonDrag(QToolBar* tbSmall, QAction* acCopyUserToClip, QAction* acCopyPassToClip,
                                             QAction* acCopyURLToClip) {
    if (!tbSmall) return;
    // The tool bar owns the filter, so it needs no deleting here.
    auto* filter = new TToolButtonDragFilter(tbSmall, this);
    const std::pair<QToolButton**, QAction*> buttons[] = {
        {&tbSmall2, acCopyUserToClip}, {&tbSmall3, acCopyPassToClip}, {&tbSmall6, acCopyURLToClip}};
    const char* names[] = {"tbSmall2", "tbSmall3", "tbSmall6"};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // An action that is not on this tool bar has no button; its member then stays null and
        // there is no drag for it.
        auto* button = qobject_cast<QToolButton*>(tbSmall->widgetForAction(buttons[i].second));
        if (!button) continue;
        button->setObjectName(QLatin1String(names[i]));
        button->installEventFilter(filter);
        *buttons[i].first = button;
    }
}

bool TTypingController::ToolButtonMouseDown(QToolButton*, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !GetSelectedItem()) return false;
    const QPoint at = event->globalPosition().toPoint();
    const int w = QApplication::startDragDistance();
    // The square around the press that the pointer must leave. With a drag distance of 10 and a
    // press at 100,100 it runs from 90 to 110 both ways, so 111 is the first position outside.
    FDragRect = QRect(at.x() - w, at.y() - w, 2 * w + 1, 2 * w + 1);
    FDragStarted = true;
    FDragging = false;
    FDragStartTick = TickNow();
    return false;  // the button shows itself pressed and keeps the mouse
}

bool TTypingController::ToolButtonMouseMove(QToolButton* button, QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    // A drag needs both time and distance: more than 200 ms since the press and a pointer outside
    // the square. Pressed at tick 1000, a move at 1200 is still part of a click, one at 1201 can
    // start the drag. Clearing FDragStarted makes this block run once for a press.
    if (FDragStarted && TickNow() - FDragStartTick > kDragStartMs && !FDragRect.contains(at)) {
        FDragStarted = false;
        FDragging = true;
        auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        image->setObjectName(QStringLiteral("imgDrag"));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setPixmap(button->icon().pixmap(button->iconSize()));
        image->adjustSize();
        FDragImage = image;
        image->show();
        // Qt stacks override cursors, so this one must be matched by exactly one restore, which
        // ToolButtonMouseUp does when FDragging is set.
        QApplication::setOverrideCursor(Qt::DragCopyCursor);
    }
    if (!FDragging) return false;
    if (FDragImage) FDragImage->move(at.x() + kDragImageOffset, at.y());
    return true;
}

bool TTypingController::ToolButtonMouseUp(QToolButton* button, QMouseEvent* event) {
    FDragStarted = false;
    if (!FDragging) return false;  // a plain click: the button's copy command
    FDragging = false;
    if (FDragImage) FDragImage->deleteLater();
    FDragImage = nullptr;
    QApplication::restoreOverrideCursor();
    // The release is swallowed by returning true, so the button does not run its copy command. It
    // also never sees the release, so it has to be raised by hand.
    button->setDown(false);
    TInfo2Item* item = GetSelectedItem();
    IWindowService* windows = Windows();
    if (!item || !windows) return true;
    const QPoint at = event->globalPosition().toPoint();
    const TScreenPoint point{at.x(), at.y()};
    // The window is looked up at the release point. It may be none, such as over an empty spot,
    // and then the drag ends without typing.
    FTargetWindow = windows->WindowAtPoint(point);
    // Nothing is typed into the program's own windows.
    if (!FTargetWindow || windows->WindowProcessId(FTargetWindow) == static_cast<int64_t>(::getpid())) return true;
    if (!RapidUseAllowed(item)) return true;
    MarkUsed(item);
    std::string value;
    try {
        // The button tells which value is typed. Reading it inside the try means that a refusal by
        // EAbort ends the drag quietly.
        if (button == tbSmall2) {
            value = item->GetLogin();
        } else if (button == tbSmall3) {
            ItemPolicyCheck(item, arRead);
            value = item->GetPass();
        } else if (button == tbSmall6) {
            value = item->GetURL();
        }
        TypeTextAtPoint(item, point, value);
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "dragged value not typed");
    }
    // Reached after the caught exceptions too, so the plain value does not stay in memory when
    // typing failed.
    WipeString(value);
    return true;
}

}  // namespace nv
