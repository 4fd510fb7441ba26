/*
 * Gives the browser prompts their common helpers: a shared table of main-window callbacks, a
 * recursive entry search, the ignore list and window placement. TOutsideWindow ties the placement
 * together for one prompt. Its constructor records the outside window and the main window's state,
 * KeepMainWindowAway changes that state, and the destructor restores it. The object must therefore
 * be made before the prompt takes the foreground and must live until the prompt is finished.
 */
#include "browser/BrowserPrompts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "platform_desktop/WindowService.h"

namespace nv {

TBrowserPromptServices& BrowserPromptServices() {
    static TBrowserPromptServices services;
    return services;
}

bool WalkPromptEntries(TInfo2Items& items, const std::function<bool(TInfo2Item&)>& visit) {
    for (int i = 0; i < items.Count(); ++i) {
        TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            // A true result climbs through every level of the recursion, so one hit ends the whole
            // search. False means that every entry was visited without a hit.
            if (WalkPromptEntries(item.SubItems, visit)) return true;
        } else if (visit(item)) {
            return true;
        }
    }
    return false;
}

void AddSiteToIgnore(TPassFile& db, const std::string& line) {
    const TBrowserPromptServices& s = BrowserPromptServices();
    if (s.ServerDatabase && s.ServerDatabase()) {
        // Without a settings container nothing is added, so the modified flag is left alone too.
        if (!SettingsContainer) return;
        SettingsContainer->SitesToIgnoreStatic.Add(line);
    } else {
        db.SitesToIgnore.Add(line);
    }
    if (s.SetModified) s.SetModified();
}

TScreenRect RightAlignedPromptRect(const TScreenRect& window, int width, int height, const TScreenRect& workArea) {
    // For a window from (100, 100) to (900, 700) and a 300 by 200 prompt, left is 900 - 300 = 600
    // and top is 100 + (600 - 200) / 2 = 300.
    int left = window.Right - width;
    int top = window.Top + (window.Bottom - window.Top - height) / 2;
    const int areaWidth = workArea.Right - workArea.Left;
    const int areaHeight = workArea.Bottom - workArea.Top;
    if (top + height > areaHeight) top = areaHeight - height;
    if (left + width > areaWidth) left = areaWidth - width;
    // The upper and left limits are applied last and so win when the prompt is too big. With a
    // work area from 0 to 1080 and a height of 1200, top becomes -120 above and 0 here, keeping
    // the top edge visible.
    if (top < workArea.Top) top = workArea.Top;
    if (left < workArea.Left) left = workArea.Left;
    return {left, top, left + width, top + height};
}

TScreenRect CentredPromptRect(const TScreenRect& window, int width, int height) {
    // A prompt wider than the window sticks out equally on both sides: 500 over a window from 0 to
    // 400 gives left = -50.
    const int left = window.Left + (window.Right - window.Left - width) / 2;
    const int top = window.Top + (window.Bottom - window.Top - height) / 2;
    return {left, top, left + width, top + height};
}

bool IsInternetExplorer(const std::string& exePath) {
    // A Windows program under a compatibility layer may report either separator.
    const size_t slash = exePath.find_last_of("/\\");
    return AnsiSameText(slash == std::string::npos ? exePath : exePath.substr(slash + 1), "iexplore.exe");
}

TOutsideWindow::TOutsideWindow(TWindowId passed, TParentRule parent, TMainWindowMode mode, bool activateAgain)
    : FMode(mode), FActivateAgain(activateAgain), FMain(MainForm()) {
    const TBrowserPromptServices& s = BrowserPromptServices();
    FWindows = s.Windows ? s.Windows() : nullptr;
    FWindow = passed;
    // The foreground window is read now because the prompt itself will be in front later.
    // prPassedOnly skips this fallback, which is why it can share the test for a nonzero window
    // with prAlways below.
    if (!FWindow && FWindows && parent != prPassedOnly) FWindow = FWindows->ForegroundWindow();
    switch (parent) {
        case prNever:
            break;
        case prAlways:
        case prPassedOnly:
            FParented = FWindow != 0;
            break;
        case prInternetExplorer:
            // Only the handle the caller passed is examined, not the foreground fallback.
            FParented = passed && FWindows && IsInternetExplorer(FWindows->WindowExePath(passed));
            break;
    }
    if (FMain) {
        // Both values are taken before anything is hidden or minimised; the destructor relies on
        // them.
        FMainVisible = FMain->isVisible();
        FMainState = FMain->windowState();
    }
}

void TOutsideWindow::KeepMainWindowAway() {
    // A main window that was already hidden is left alone here and in the destructor, so a prompt
    // never makes it appear.
    if (!FMain || !FMainVisible) return;
    if (FMode == mwHidden) FMain->hide();
    // The maximised flag is dropped only for the time being; FMainState still holds it for the way
    // back.
    if (FMode == mwMinimised) FMain->setWindowState((FMainState & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

TOutsideWindow::~TOutsideWindow() {
    if (FActivateAgain && FWindows && FWindow) FWindows->ActivateWindow(FWindow);
    if (!FMain || !FMainVisible) return;
    if (FMode == mwHidden) {
        // Lowered before and after showing, so that the returning main window does not cover the
        // window the user was working in.
        FMain->lower();
        FMain->setVisible(true);
        FMain->lower();
    } else if (FMode == mwMinimised) {
        FMain->setWindowState(FMainState);
    }
}

TScreenRect TOutsideWindow::PromptRect(const QWidget& prompt, bool centred) const {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Right and bottom are computed as exclusive edges, since QRect::right() and bottom() lie one
    // pixel short of them.
    const TScreenRect workArea{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    // With no outside window, the work area stands in for it.
    TScreenRect window = workArea;
    if (FWindows && FWindow && FWindows->WindowRect(FWindow, window)) {
        // The window service counts device pixels; the prompt is placed in logical ones.
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        // At a ratio of 2, a window from (1000, 200) to (3000, 1400) becomes (500, 100) to (1500,
        // 700).
        if (ratio > 0 && ratio != 1.0)
            window = {int(window.Left / ratio), int(window.Top / ratio), int(window.Right / ratio),
                      int(window.Bottom / ratio)};
    }
    const QSize size = prompt.frameGeometry().size().expandedTo(prompt.size());
    return centred ? CentredPromptRect(window, size.width(), size.height())
                   : RightAlignedPromptRect(window, size.width(), size.height(), workArea);
}

void TOutsideWindow::Attach(QDialog& prompt) const {
    if (!FParented || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // Called for its effect: it forces the native window into being, without which windowHandle()
    // can be null.
    prompt.winId();
    if (QWindow* outside = QWindow::fromWinId(static_cast<WId>(FWindow)); outside && prompt.windowHandle()) {
        // The qualified call sets object ownership only; QWindow's own setParent would reparent
        // the native window.
        outside->QObject::setParent(&prompt);  // freed with the prompt
        prompt.windowHandle()->setTransientParent(outside);
    }
}

QLabel* NewMainInstruction(QWidget* parent, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMainInstruction"));
    label->setWordWrap(wrap);
    QFont big = label->font();
    // A 10 point font becomes 12 points.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    label->setFont(big);
    return label;
}

void BringPromptToFront(QWidget& prompt, const TScreenRect& rect) {
    prompt.move(rect.Left, rect.Top);
    prompt.raise();
    prompt.activateWindow();
}

}  // namespace nv
