// The main window's view options, the main image lists and the frameless window's title bar and border.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/IconBitmaps.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/WindowFrame.h"
#include "session/Session.h"

namespace nv {

namespace {

// Keeps the window's view options in global settings, builds the image lists that the views draw
// from, and lets a window without a system frame be moved and resized by mouse. CreateViewCommands
// comes first: it makes the actions, menus, empty image lists and event filter that the other
// methods use. View commands change a setting and mostly leave the rearranging to the host. Mouse
// input goes from TFrameEvents to the pnlMenu handlers, which move or restore the window, or to
// FrameMouseEvent, which turns a border position into edges for a system resize. StopFrameEvents
// ends that path before the window is taken apart.
const TFormTexts kFrameTexts("TfrmPassMain", {
    {"miView", "View"},
    {"acShowGroups", "Navigation Area"},
    {"acShowDetails", "Details"},
    {"acShowServerFiles", "Databases on Server"},
    {"acShowStatusbar", "Statusbar"},
    {"acShowToolbar", "Toolbar"},
    {"acShowMainToolbar", "Main Toolbar"},
    {"acShowCaptions", "Show captions"},
    {"acSmallIcons", "Small icons"},
    {"acMediumIcons", "Medium icons"},
    {"acLargeIcons", "Large icons"},
    {"acSmallMinibarIcons", "Small icons"},
    {"acMediumMinibarIcons", "Medium icons"},
    {"acLargeMinibarIcons", "Large icons"},
    {"btnMaximize.Hint", "Maximize"},
    {"btnClose.Hint", "Close"},
});

// Forwards the title bar's mouse input and the border's input of the window.
class TFrameEvents : public QObject {
public:
    // The window becomes the filter's parent and would delete it too, but StopFrameEvents normally
    // does so earlier.
    TFrameEvents(TWindowFrame& frame, IWindowFrameHost& host, QWidget* window, QWidget* menu)
        : QObject(window), FFrame(frame), FHost(host), FWindow(window), FMenu(menu) {}

    // Returns false on each path, so the watched widgets still get their events after the frame
    // has seen them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // The screen is watched from the first Show on, and FWatching keeps later shows from
        // asking again. This stands before the Frameless test because a window with a system frame
        // needs it as well.
        if (watched == FWindow && type == QEvent::Show && !FWatching) {
            FWatching = true;
            FHost.WatchScreen();
        }
        // Asked anew for each event, so the filter can stay installed while SetFrameless switches
        // the frame on and off.
        if (!FFrame.Frameless()) return false;
        if (watched == FWindow && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress)) {
            FFrame.FrameMouseEvent(static_cast<QMouseEvent*>(event));
        } else if (watched == FMenu) {
            if (type == QEvent::MouseButtonPress)
                FFrame.pnlMenuMouseDown(static_cast<QMouseEvent*>(event));
            else if (type == QEvent::MouseMove)
                FFrame.pnlMenuMouseMove(static_cast<QMouseEvent*>(event));
            else if (type == QEvent::MouseButtonDblClick &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                FFrame.pnlMenuDblClick();
        }
        return false;
    }

private:
    TWindowFrame& FFrame;
    IWindowFrameHost& FHost;
    QWidget* FWindow;
    QWidget* FMenu;
    // Set at the first Show of the window and not reset.
    bool FWatching = false;
};

// Half-open test: left and top belong to the rectangle, right and bottom do not. A rectangle of no
// width or height contains no point.
bool InRect(QPoint p, int left, int top, int right, int bottom) {
    return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
}

}  // namespace

// With a size of 800 x 600 and a padding of 2, point (3, 3) lies in the 4 x 4 corner and gives
// HTTOPLEFT, (797, 300) gives HTRIGHT because 797 >= 796, and (400, 300) gives HTCLIENT.
int FrameHitTest(QPoint p, QSize size, QMargins pad) {
    const int w = size.width(), h = size.height(), x = p.x(), y = p.y();
    // The corners are tested before the sides, since each side's strip runs the full length of the
    // window and would otherwise claim them.
    if (InRect(p, 0, 0, 2 * pad.left(), 2 * pad.top())) return HTTOPLEFT;
    if (InRect(p, 0, h - 2 * pad.top(), 2 * pad.left(), h)) return HTBOTTOMLEFT;
    if (InRect(p, w - 2 * pad.right(), 0, w, 2 * pad.top())) return HTTOPRIGHT;
    if (InRect(p, w - 2 * pad.right(), h - 2 * pad.bottom(), w, h)) return HTBOTTOMRIGHT;
    if (x >= 0 && x <= pad.left()) return HTLEFT;
    if (x >= w - 2 * pad.right() && x <= w) return HTRIGHT;
    if (y >= h - 2 * pad.bottom() && y <= h) return HTBOTTOM;
    if (y >= 0 && y <= pad.top()) return HTTOP;
    return HTCLIENT;
}

// A corner answers with two edges, so that the system resizes both directions at once. Values
// outside the border parts give an empty set, which FrameMouseEvent takes as no resizing.
Qt::Edges HitTestEdges(int hitTest) {
    switch (hitTest) {
        case HTLEFT: return Qt::LeftEdge;
        case HTRIGHT: return Qt::RightEdge;
        case HTTOP: return Qt::TopEdge;
        case HTBOTTOM: return Qt::BottomEdge;
        case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
        case HTTOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
        case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
        case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
        default: return {};
    }
}

TWindowFrame::TWindowFrame(IWindowFrameHost& host, const TSession& session, QMainWindow* window,
                           TMainWindowControls& controls)
    : FHost(host), FSession(session), FWindow(window), FControls(controls) {}

// MainMenu and pnlMenu must exist before this runs, as they are used without a test; ToolbarMain
// and tbSmall may be missing. The actions are made first because the groups and menus below are
// filled from them.
void TWindowFrame::CreateViewCommands() {
    // Each handler is a member function pointer copied into the lambda, so it stays valid after
    // this helper has gone out of scope.
    auto action = [this](QAction*& member, const char* name, void (TWindowFrame::*handler)()) {
        FHost.NewAction(member, name, [this, handler] { (this->*handler)(); })->setCheckable(true);
    };
    action(FControls.acShowGroups, "acShowGroups", &TWindowFrame::acShowGroupsExecute);
    action(FControls.acShowDetails, "acShowDetails", &TWindowFrame::acShowDetailsExecute);
    action(FControls.acShowServerFiles, "acShowServerFiles", &TWindowFrame::acShowServerFilesExecute);
    action(FControls.acShowStatusbar, "acShowStatusbar", &TWindowFrame::acShowStatusbarExecute);
    action(FControls.acShowToolbar, "acShowToolbar", &TWindowFrame::acShowToolbarExecute);
    action(FControls.acShowMainToolbar, "acShowMainToolbar", &TWindowFrame::acShowMainToolbarExecute);
    action(FControls.acShowCaptions, "acShowCaptions", &TWindowFrame::acShowCaptionsExecute);
    action(FControls.acSmallIcons, "acSmallIcons", &TWindowFrame::acSmallIconsExecute);
    action(FControls.acMediumIcons, "acMediumIcons", &TWindowFrame::acMediumIconsExecute);
    action(FControls.acLargeIcons, "acLargeIcons", &TWindowFrame::acLargeIconsExecute);
    action(FControls.acSmallMinibarIcons, "acSmallMinibarIcons", &TWindowFrame::acSmallMinibarIconsExecute);
    action(FControls.acMediumMinibarIcons, "acMediumMinibarIcons", &TWindowFrame::acMediumMinibarIconsExecute);
    action(FControls.acLargeMinibarIcons, "acLargeMinibarIcons", &TWindowFrame::acLargeMinibarIconsExecute);
    // An action group is exclusive by default: checking one size unchecks the other two. The
    // minibar sizes get a group of their own, so the two choices stay independent.
    auto* toolbarSizes = new QActionGroup(FWindow);
    for (QAction* a : {FControls.acSmallIcons, FControls.acMediumIcons, FControls.acLargeIcons})
        toolbarSizes->addAction(a);
    auto* minibarSizes = new QActionGroup(FWindow);
    for (QAction* a : {FControls.acSmallMinibarIcons, FControls.acMediumMinibarIcons, FControls.acLargeMinibarIcons})
        minibarSizes->addAction(a);

    FControls.pmToolbar = new QMenu(FWindow);
    FControls.pmToolbar->setObjectName(QStringLiteral("pmToolbar"));
    FControls.pmToolbar->addActions({FControls.acSmallIcons, FControls.acMediumIcons, FControls.acLargeIcons});
    FControls.pmToolbar->addSeparator();
    FControls.pmToolbar->addAction(FControls.acShowCaptions);
    FControls.pmMinibarIcons = new QMenu(FWindow);
    FControls.pmMinibarIcons->setObjectName(QStringLiteral("pmMinibarIcons"));
    FControls.pmMinibarIcons->addActions(
        {FControls.acSmallMinibarIcons, FControls.acMediumMinibarIcons, FControls.acLargeMinibarIcons});
    // The menu is the context object of the connection, so the connection ends with it. The
    // position arrives in the bar's coordinates and must be mapped to the screen for popup.
    auto popup = [](QWidget* bar, QMenu* menu) {
        if (!bar) return;
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(bar, &QWidget::customContextMenuRequested, menu,
                [bar, menu](const QPoint& pos) { menu->popup(bar->mapToGlobal(pos)); });
    };
    popup(FControls.ToolbarMain, FControls.pmToolbar);
    popup(FControls.tbSmall, FControls.pmMinibarIcons);

    FControls.miView = new QMenu(FControls.MainMenu);
    FControls.miView->setObjectName(QStringLiteral("miView"));
    FControls.miView->addActions(
        {FControls.acShowGroups, FControls.acShowDetails, FControls.acShowServerFiles, FControls.acShowStatusbar});
    FControls.miView->addSeparator();
    FControls.miView->addActions({FControls.acShowMainToolbar, FControls.acShowCaptions});
    FControls.miView->addActions({FControls.acSmallIcons, FControls.acMediumIcons, FControls.acLargeIcons});
    FControls.miView->addSeparator();
    FControls.miView->addAction(FControls.acShowToolbar);
    FControls.miView->addActions(
        {FControls.acSmallMinibarIcons, FControls.acMediumMinibarIcons, FControls.acLargeMinibarIcons});
    FControls.MainMenu->addMenu(FControls.miView);

    // Brings the check mark and the bar in line with the stored setting at the start;
    // acShowToolbarExecute later changes both together.
    FControls.acShowToolbar->setChecked(ToolbarSmallVisible);
    if (FControls.tbSmall) FControls.tbSmall->setVisible(ToolbarSmallVisible);

    imlMainSmall = std::make_shared<TIconList>();
    imlMainLarge = std::make_shared<TIconList>();
    FMainIcons = std::make_shared<std::vector<QIcon>>();
    // The image source holds only a weak pointer, so it does not keep the icons alive. Once the
    // frame is gone, or for an index outside the list, it returns an empty icon. LoadImageLists
    // refills the same vector, so the source needs no new registration after a rebuild.
    std::weak_ptr<std::vector<QIcon>> icons = FMainIcons;
    SetMainImageSource([icons](int index) -> QIcon {
        const auto list = icons.lock();
        if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
        return (*list)[static_cast<size_t>(index)];
    });

    // One filter serves both widgets and tells them apart by the watched object.
    FFrameEvents = new TFrameEvents(*this, FHost, FWindow, FControls.pnlMenu);
    FControls.pnlMenu->installEventFilter(FFrameEvents);
    FWindow->installEventFilter(FFrameEvents);
}

void TWindowFrame::StopFrameEvents() {
    // The window's bases still send events while they take the window apart.
    delete FFrameEvents;
    // Deleting a filter object also removes it from the widgets that it watches. The null pointer
    // makes a second call harmless, as deleting null does nothing.
    FFrameEvents = nullptr;
}

// The padding comes last, because the fresh title has no blanks around it.
void TWindowFrame::RetranslateViewCommands() {
    ApplyFormTexts(FWindow, kFrameTexts);
    FControls.miView->setTitle(kFrameTexts("miView"));
    PadMenuButtonCaptions();
}

// ---- image lists ---------------------------------------------------------

void TWindowFrame::LoadImageLists() {
    // The three lists are emptied and refilled in step, one item each per image, so that one index
    // means the same image in all of them. CreateViewCommands must have made them.
    imlMainLarge->Clear();
    imlMainSmall->Clear();
    FMainIcons->clear();
    const double s = ScreenScale();
    // The scale picks one of three steps: 1.0 gives 16 and 32, 1.5 gives 24 and 48, and 2.0 gives
    // 32 and 64.
    const int small = s < 1.25 ? 16 : s < 1.75 ? 24 : 32;
    const int large = small * 2;
    imlMainSmall->SetSize(QSize(small, small));
    imlMainLarge->SetSize(QSize(large, large));
    const qreal dpr = FWindow->devicePixelRatioF();
    // A null pixmap still takes its place in each list; leaving it out would shift the index of
    // every later image.
    const auto addBoth = [&](const QPixmap& smallImage, const QPixmap& largeImage) {
        imlMainSmall->Add(QIcon(smallImage));
        imlMainLarge->Add(QIcon(largeImage));
        QIcon both;
        if (!smallImage.isNull()) both.addPixmap(smallImage);
        if (!largeImage.isNull()) both.addPixmap(largeImage);
        FMainIcons->push_back(both);
    };
    const auto addSvg = [&](const QString& name) {
        // Drawn at the size asked for when first shown.
        const QIcon icon = SvgIcon(ReadResourceText(name));
        imlMainSmall->Add(icon);
        imlMainLarge->Add(icon);
        FMainIcons->push_back(icon);
    };
    try {
        // The state images and the built-in icons are drawings: they show sharp at either list's size.
        for (int i = 0; i < kFirstCustomIconImage; ++i) addSvg(MainListResource(i));
        if (FSession.WorkingFile()) {
            for (const TIconItem& icon : FSession.WorkingFile()->IconItems) {
                // Rendered in device pixels and then marked with the ratio, so it keeps its
                // logical size: 16 at a ratio of 1.5 becomes a bitmap of 24 pixels that is laid
                // out as 16.
                const auto pixmap = [&icon, dpr](int size) {
                    QPixmap p = QPixmap::fromImage(IconItemToBitmap(icon, qRound(size * dpr), qRound(size * dpr)));
                    p.setDevicePixelRatio(dpr);
                    return p;
                };
                addBoth(pixmap(small), pixmap(large));
            }
        }
        // The count before the icon is added is the index it will get. With the 123 fixed images
        // and two custom icons at 123 and 124, the program icon is 125; without an open database
        // it is 123. It therefore moves when custom icons change and must be read afresh after a
        // rebuild.
        FProgramIconImage = imlMainSmall->Count();
        addSvg(QStringLiteral("MAINICON"));
    } catch (const std::exception& e) {
        // A failure does not leave this method: the images added so far stay in use, the user is
        // told, and the icons and views below are still refreshed.
        LogCurrentException(lcGui, "main image lists incomplete");
        TModalDialogScope modal;
        QMessageBox::warning(FWindow, ApplicationTitle(), QString::fromUtf8(e.what()));
    }
    // The position in acAddEntry is the entry type. These actions hold an icon of their own, so
    // they must be given the new one after each rebuild.
    for (size_t type = 0; type < FControls.acAddEntry.size(); ++type)
        FControls.acAddEntry[type]->setIcon(MainListIcon(GetEntryTypeImageIndex(int(type))));
    // The views draw from the lists: the changed images must show.
    if (FControls.vtFolders) FControls.vtFolders->viewport()->update();
    if (FControls.vtEntries) FControls.vtEntries->viewport()->update();
}

void TWindowFrame::PadMenuButtonCaptions() {
    for (QAction* a : FControls.MainMenu->actions()) {
        if (!a->menu()) continue;
        // Trimming before padding keeps repeated calls from piling up blanks: "View" and " View "
        // both end as " View ". Actions without a menu are left alone.
        const QString caption = QLatin1Char(' ') + a->text().trimmed() + QLatin1Char(' ');
        if (a->text() != caption) a->setText(caption);
    }
}

// ---- view actions --------------------------------------------------------

void TWindowFrame::acShowGroupsExecute() {
    // Here the check mark leads and the setting follows it. The status bar and tool bar commands
    // below work the other way round and flip the stored setting.
    ViewGroups = FControls.acShowGroups->isChecked();
    FHost.ApplyPanelVisibility();
}

void TWindowFrame::acShowDetailsExecute() {
    ViewDetails = FControls.acShowDetails->isChecked();
    FHost.ApplyPanelVisibility();
}

void TWindowFrame::acShowServerFilesExecute() {
    ShowServerFiles = FControls.acShowServerFiles->isChecked();
    FHost.ApplyPanelVisibility();
}

void TWindowFrame::acShowStatusbarExecute() {
    StatusbarVisible = !StatusbarVisible;
    // The mark is set from the flipped setting, so the two agree even if they differed before the
    // command.
    FControls.acShowStatusbar->setChecked(StatusbarVisible);
    FHost.ApplyPanelVisibility();
}

void TWindowFrame::acShowToolbarExecute() {
    ToolbarSmallVisible = !ToolbarSmallVisible;
    FControls.acShowToolbar->setChecked(ToolbarSmallVisible);
    // The small bar is shown or hidden directly, without the host; the main tool bar's command
    // leaves that to ArrangeToolbars.
    if (FControls.tbSmall) FControls.tbSmall->setVisible(ToolbarSmallVisible);
}

void TWindowFrame::acShowMainToolbarExecute() {
    ToolbarMainVisible = !ToolbarMainVisible;
    FHost.ArrangeToolbars();
}

void TWindowFrame::acShowCaptionsExecute() {
    ToolbarShowCaptions = !ToolbarShowCaptions;
    FHost.ArrangeToolbars();
}

// Takes the step 0, 1 or 2 for small, medium or large, not a size in pixels.
void TWindowFrame::SetToolbarIconSize(int size) {
    ToolbarIconSize = size;
    FHost.ArrangeToolbars();
}

void TWindowFrame::SetMinibarIconSize(int size) {
    MinibarIconSize = size;
    FHost.ArrangeToolbars();
}

// ---- the frameless window ------------------------------------------------

bool TWindowFrame::Frameless() const {
    // The window flag itself is the only record of the mode, so there is no second state to keep
    // in step.
    return FWindow->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TWindowFrame::SetFrameless(bool frameless) {
    if (frameless == Frameless()) return;
    // Must be read before the flag changes, because that change hides the window and the answer
    // would then be false.
    const bool shown = FWindow->isVisible();
    FWindow->setWindowFlag(Qt::FramelessWindowHint, frameless);
    const int p = frameless ? kFramePadding : 0;
    // The margin keeps the window's layout off the border, which leaves a strip where the window
    // itself receives the mouse. FrameHitTest uses the same margins.
    FWindow->setContentsMargins(p, p, p, p);
    // Without tracking, moves arrive only while a button is held, and the resize cursor would not
    // appear on hovering.
    FWindow->setMouseTracking(frameless);
    // The buttons may not have been made yet; CreateFrameButtons then sets their visibility from
    // Frameless() itself.
    for (QWidget* b : {static_cast<QWidget*>(FControls.btnMaximize), static_cast<QWidget*>(FControls.btnClose)})
        if (b) b->setVisible(frameless);
    if (shown) FWindow->show();  // a change of flags hides the window
}

void TWindowFrame::CreateFrameButtons() {
    // The buttons go to the end of the panel's horizontal layout. If the panel has no such layout,
    // none are made and the button members stay as they are.
    auto* menuLayout = qobject_cast<QHBoxLayout*>(FControls.pnlMenu->layout());
    if (!menuLayout) return;
    auto button = [&](QToolButton*& member, const char* name, const char* icon, void (TWindowFrame::*click)()) {
        member = NewNamed<QToolButton>(FControls.pnlMenu, name);
        member->setAutoRaise(true);
        member->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        QObject::connect(member, &QToolButton::clicked, FWindow, [this, click] { (this->*click)(); });
        member->setVisible(Frameless());
        menuLayout->addWidget(member);
    };
    button(FControls.btnMaximize, "btnMaximize", "window-maximize", &TWindowFrame::btnMaximizeClick);
    button(FControls.btnClose, "btnClose", "window-close", &TWindowFrame::btnCloseClick);
}

void TWindowFrame::btnMaximizeClick() {
    // The state is a set of flags, so maximised is tested as a bit and not by equality.
    if (FWindow->windowState() & Qt::WindowMaximized)
        FWindow->showNormal();
    else
        FWindow->showMaximized();
}

void TWindowFrame::btnCloseClick() {
    FWindow->close();
}

void TWindowFrame::pnlMenuMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A normal window is handed to the system's move at once. A minimised one is ignored, and a
    // maximised one only has its press noted, so that a mere click does not restore it.
    const Qt::WindowStates state = FWindow->windowState();
    if (state & Qt::WindowMinimized) return;
    if (state & Qt::WindowMaximized) {
        // Restored only once the mouse leaves the drag threshold (pnlMenuMouseMove).
        FMenuPressed = true;
        FMenuPressPos = event->globalPosition().toPoint();
        return;
    }
    // The native window handle is null until the window has been created on the platform, so there
    // is then nothing to move.
    if (QWindow* w = FWindow->windowHandle()) w->startSystemMove();
}

void TWindowFrame::pnlMenuMouseMove(QMouseEvent* event) {
    if (!FMenuPressed) return;
    // The noted press lapses when the left button is up or the window has been restored by other
    // means; otherwise a later move could start a drag nobody began.
    if (!(event->buttons() & Qt::LeftButton) || !(FWindow->windowState() & Qt::WindowMaximized)) {
        FMenuPressed = false;
        return;
    }
    const QPoint pos = event->globalPosition().toPoint();
    // With a threshold of 10, a move by (4, 3) counts as 7 and keeps waiting, while (8, 5) counts
    // as 13 and starts the drag.
    if ((pos - FMenuPressPos).manhattanLength() < QApplication::startDragDistance()) return;
    // Cleared before events are processed below, so that a nested move returns at once instead of
    // restoring the window a second time.
    FMenuPressed = false;
    // Painting is held back so that the restored window is not drawn at its old place before it
    // jumps under the mouse.
    FWindow->setUpdatesEnabled(false);
    // Under the mouse at the same share of its width, at the top of the screen.
    const double share =
        FWindow->width() > 0 ? double(event->position().x() + FControls.pnlMenu->x()) / FWindow->width() : 0.5;
    // The share had to be taken before this, while the width is still the maximised one. Grabbed
    // at 480 of 1920 the share is 0.25; if the normal width is 800, the window then starts 200 to
    // the left of the mouse.
    FWindow->showNormal();
    // The system restores the normal geometry in its own time: the top of the screen comes after it.
    QGuiApplication::sync();
    // User input is left waiting, so no further mouse event is handled halfway through the
    // restore.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FWindow->move(pos.x() - int(share * FWindow->width()), 0);
    FWindow->setUpdatesEnabled(true);
    if (QWindow* w = FWindow->windowHandle()) w->startSystemMove();
}

void TWindowFrame::pnlMenuDblClick() {
    // The first press of a double click on a maximised window has been noted as a possible drag;
    // it must not live on into the toggle, which the host carries out later.
    FMenuPressed = false;
    FHost.PostToggleMaximized();
}

void TWindowFrame::FrameMouseEvent(QMouseEvent* event) {
    // A maximised, minimised or full-screen window has no border to drag, so neither the cursor
    // nor a resize is handled for it.
    if (!Frameless() || (FWindow->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const int hit = FrameHitTest(event->position().toPoint(), FWindow->size(), FWindow->contentsMargins());
    const Qt::Edges edges = HitTestEdges(hit);
    // Only hovering changes the cursor. Away from the border the edges are empty and the arrow is
    // set again, which clears a resize shape left from before.
    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        Qt::CursorShape shape = Qt::ArrowCursor;
        // The corners are compared as whole pairs first, since the test for left or right further
        // down is also true for them and would give a horizontal cursor. Opposite corners share
        // one diagonal.
        if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
            shape = Qt::SizeFDiagCursor;
        else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
            shape = Qt::SizeBDiagCursor;
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            shape = Qt::SizeHorCursor;
        else if (edges.toInt() != 0)
            shape = Qt::SizeVerCursor;
        FWindow->setCursor(shape);
    } else if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton && edges.toInt() != 0) {
        // From here the system follows the mouse and resizes; the edges tell it which sides move.
        if (QWindow* w = FWindow->windowHandle()) w->startSystemResize(edges);
    }
}

}  // namespace nv
