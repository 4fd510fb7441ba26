// The main window's view options, the main image lists and the frameless window's title bar and border.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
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

namespace nv {

namespace {

// Builds the view menu and its actions, fills the image lists, and lets the window be moved and
// resized when it has no system frame. The view actions change a setting and then have the panels
// or toolbars arranged again. LoadImageLists fills two sized lists and one shared icon vector in
// the same order, so one index finds the same image in each. For the frameless window,
// TFrameEvents passes mouse input to handlers that work out the edge under the mouse and leave the
// actual moving and resizing to the window system.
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
});

// Forwards the title bar's mouse input and the border's input of the window.
class TFrameEvents : public QObject {
public:
    // A child of the window, yet normally deleted earlier by StopFrameEvents.
    TFrameEvents(TfrmPassMain* window) : QObject(window), FWindow(window) {}

    // Watches both the window and pnlMenu. It returns false in every case, so the events also
    // reach their usual receivers.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // Runs once, at the first show, and stands before the frameless test so that a window with
        // a system frame has its screen watched as well.
        if (watched == FWindow && type == QEvent::Show && !FWatching) {
            FWatching = true;
            FWindow->WatchScreen();
        }
        if (!FWindow->Frameless()) return false;
        if (watched == FWindow && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress)) {
            FWindow->FrameMouseEvent(static_cast<QMouseEvent*>(event));
        } else if (watched == FWindow->pnlMenu) {
            if (type == QEvent::MouseButtonPress)
                FWindow->pnlMenuMouseDown(static_cast<QMouseEvent*>(event));
            else if (type == QEvent::MouseMove)
                FWindow->pnlMenuMouseMove(static_cast<QMouseEvent*>(event));
            else if (type == QEvent::MouseButtonDblClick &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                FWindow->pnlMenuDblClick();
        }
        return false;
    }

private:
    TfrmPassMain* FWindow;
    bool FWatching = false;
};

// Left and top belong to the rectangle, right and bottom do not: a range from 0 to 8 covers 0 to
// 7.
bool InRect(QPoint p, int left, int top, int right, int bottom) {
    return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
}

}  // namespace

// Corners are tested before the sides, because the side bands run the full length and would
// otherwise claim them. Example with a size of 800 x 600 and margins of 4: (5, 5) lies in the 8 x
// 8 corner and gives HTTOPLEFT, (4, 300) gives HTLEFT, (5, 300) gives HTCLIENT and (793, 300)
// gives HTRIGHT, since the right band starts at 792.
int FrameHitTest(QPoint p, QSize size, QMargins pad) {
    const int w = size.width(), h = size.height(), x = p.x(), y = p.y();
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

// Translates a hit into the edges Qt's system resize expects. HTCLIENT falls to the default and
// gives no edges, which FrameMouseEvent takes as nothing to resize.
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

// Expects MainMenu and pnlMenu to exist. ToolbarMain and tbSmall may be null; tbSmall comes from
// CreateDetailPane, so without that call it gets no popup menu here.
void TfrmPassMain::CreateViewCommands() {
    // Creates the action with its handler and makes it checkable, so Qt flips the check mark
    // before the handler runs.
    auto action = [this](QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
        NewAction(member, name, handler)->setCheckable(true);
    };
    action(acShowGroups, "acShowGroups", &TfrmPassMain::acShowGroupsExecute);
    action(acShowDetails, "acShowDetails", &TfrmPassMain::acShowDetailsExecute);
    action(acShowServerFiles, "acShowServerFiles", &TfrmPassMain::acShowServerFilesExecute);
    action(acShowStatusbar, "acShowStatusbar", &TfrmPassMain::acShowStatusbarExecute);
    action(acShowToolbar, "acShowToolbar", &TfrmPassMain::acShowToolbarExecute);
    action(acShowMainToolbar, "acShowMainToolbar", &TfrmPassMain::acShowMainToolbarExecute);
    action(acShowCaptions, "acShowCaptions", &TfrmPassMain::acShowCaptionsExecute);
    action(acSmallIcons, "acSmallIcons", &TfrmPassMain::acSmallIconsExecute);
    action(acMediumIcons, "acMediumIcons", &TfrmPassMain::acMediumIconsExecute);
    action(acLargeIcons, "acLargeIcons", &TfrmPassMain::acLargeIconsExecute);
    action(acSmallMinibarIcons, "acSmallMinibarIcons", &TfrmPassMain::acSmallMinibarIconsExecute);
    action(acMediumMinibarIcons, "acMediumMinibarIcons", &TfrmPassMain::acMediumMinibarIconsExecute);
    action(acLargeMinibarIcons, "acLargeMinibarIcons", &TfrmPassMain::acLargeMinibarIconsExecute);
    // An action group is exclusive by default: checking one size unchecks the other two. Toolbar
    // and minibar have separate groups, so their sizes are chosen independently.
    auto* toolbarSizes = new QActionGroup(this);
    for (QAction* a : {acSmallIcons, acMediumIcons, acLargeIcons}) toolbarSizes->addAction(a);
    auto* minibarSizes = new QActionGroup(this);
    for (QAction* a : {acSmallMinibarIcons, acMediumMinibarIcons, acLargeMinibarIcons}) minibarSizes->addAction(a);

    pmToolbar = new QMenu(this);
    pmToolbar->setObjectName(QStringLiteral("pmToolbar"));
    pmToolbar->addActions({acSmallIcons, acMediumIcons, acLargeIcons});
    pmToolbar->addSeparator();
    pmToolbar->addAction(acShowCaptions);
    pmMinibarIcons = new QMenu(this);
    pmMinibarIcons->setObjectName(QStringLiteral("pmMinibarIcons"));
    pmMinibarIcons->addActions({acSmallMinibarIcons, acMediumMinibarIcons, acLargeMinibarIcons});
    auto popup = [](QWidget* bar, QMenu* menu) {
        if (!bar) return;
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context object, so the connection ends when either the bar
        // or the menu is destroyed. The position arrives in the bar's coordinates and must be
        // mapped to the screen for popup.
        connect(bar, &QWidget::customContextMenuRequested, menu,
                [bar, menu](const QPoint& pos) { menu->popup(bar->mapToGlobal(pos)); });
    };
    popup(ToolbarMain, pmToolbar);
    popup(tbSmall, pmMinibarIcons);

    miView = new QMenu(MainMenu);
    miView->setObjectName(QStringLiteral("miView"));
    miView->addActions({acShowGroups, acShowDetails, acShowServerFiles, acShowStatusbar});
    miView->addSeparator();
    miView->addActions({acShowMainToolbar, acShowCaptions});
    miView->addActions({acSmallIcons, acMediumIcons, acLargeIcons});
    miView->addSeparator();
    miView->addAction(acShowToolbar);
    miView->addActions({acSmallMinibarIcons, acMediumMinibarIcons, acLargeMinibarIcons});
    MainMenu->addMenu(miView);

    // Brings the check mark and the bar in line with the stored flag, since acShowToolbarExecute
    // flips that flag instead of reading the check mark.
    acShowToolbar->setChecked(ToolbarSmallVisible);
    if (tbSmall) tbSmall->setVisible(ToolbarSmallVisible);

    imlMainSmall = std::make_shared<TIconList>();
    imlMainLarge = std::make_shared<TIconList>();
    FMainIcons = std::make_shared<std::vector<QIcon>>();
    // The image source is registered outside the window and may be called after it is gone. The
    // weak pointer then fails to lock and the source returns an empty icon, as it does for an
    // index outside the list.
    std::weak_ptr<std::vector<QIcon>> icons = FMainIcons;
    SetMainImageSource([icons](int index) -> QIcon {
        const auto list = icons.lock();
        if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
        return (*list)[static_cast<size_t>(index)];
    });

    // Installed on two objects: pnlMenu for dragging the window, the window itself for its border
    // and its first show.
    FFrameEvents = new TFrameEvents(this);
    pnlMenu->installEventFilter(FFrameEvents);
    installEventFilter(FFrameEvents);
}

void TfrmPassMain::StopFrameEvents() {
    // The window's bases still send events while they take the window apart.
    delete FFrameEvents;
    FFrameEvents = nullptr;
}

void TfrmPassMain::RetranslateViewCommands() {
    // New titles arrive without the padding blanks, so the padding is applied last.
    ApplyFormTexts(this, kFrameTexts);
    miView->setTitle(kFrameTexts("miView"));
    PadMenuButtonCaptions();
}

// ---- image lists ---------------------------------------------------------

void TfrmPassMain::LoadImageLists() {
    // Empties and refills the existing lists without replacing them, so holders of the shared
    // pointers, including the image source, see the new images.
    imlMainLarge->Clear();
    imlMainSmall->Clear();
    FMainIcons->clear();
    const double s = ScreenScale;
    // The small size goes in steps and the large one is double: a scale of 1.0 gives 16 and 32,
    // 1.5 gives 24 and 48, and 1.75 or more gives 32 and 64.
    const int small = s < 1.25 ? 16 : s < 1.75 ? 24 : 32;
    const int large = small * 2;
    imlMainSmall->SetSize(QSize(small, small));
    imlMainLarge->SetSize(QSize(large, large));
    const qreal dpr = devicePixelRatioF();
    // Each call adds exactly one entry to all three lists, even for a null pixmap, because a
    // skipped entry would shift the index of every later image. Only the combined icon leaves null
    // pixmaps out.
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
        if (WorkingFile()) {
            for (const TIconItem& icon : WorkingFile()->IconItems) {
                const auto pixmap = [&icon, dpr](int size) {
                    // Drawn in device pixels and then marked with the ratio, so it keeps its
                    // logical size and stays sharp: size 24 at a ratio of 1.5 is drawn with 36
                    // pixels.
                    QPixmap p = QPixmap::fromImage(IconItemToBitmap(icon, qRound(size * dpr), qRound(size * dpr)));
                    p.setDevicePixelRatio(dpr);
                    return p;
                };
                addBoth(pixmap(small), pixmap(large));
            }
        }
        // The count before adding is the index the program icon is about to get. It follows the
        // database's icons and so differs from file to file.
        FProgramIconImage = imlMainSmall->Count();
        addSvg(QStringLiteral("MAINICON"));
    } catch (const std::exception& e) {
        // A failure ends the filling but keeps the images added so far; the user gets a warning
        // and the method goes on with the shorter lists.
        LogCurrentException(lcGui, "main image lists incomplete");
        TModalDialogScope modal;
        QMessageBox::warning(this, ApplicationTitle(), QString::fromUtf8(e.what()));
    }
    // An action keeps its own icon, so it does not follow the lists and is given the new one here.
    for (size_t type = 0; type < acAddEntry.size(); ++type)
        acAddEntry[type]->setIcon(MainListIcon(GetEntryTypeImageIndex(int(type))));
    // The views draw from the lists: the changed images must show.
    if (vtFolders) vtFolders->viewport()->update();
    if (vtEntries) vtEntries->viewport()->update();
}

void TfrmPassMain::PadMenuButtonCaptions() {
    // Turns "File" into " File ". Trimming first makes repeated calls harmless, and an unchanged
    // caption is not set again, which avoids needless change signals. Entries without a submenu
    // are left alone.
    for (QAction* a : MainMenu->actions()) {
        if (!a->menu()) continue;
        const QString caption = QLatin1Char(' ') + a->text().trimmed() + QLatin1Char(' ');
        if (a->text() != caption) a->setText(caption);
    }
}

// ---- view actions --------------------------------------------------------

void TfrmPassMain::acShowGroupsExecute() {
    // Takes over the check mark that Qt has already flipped. Calling this without a trigger just
    // applies the current mark and switches nothing.
    ViewGroups = acShowGroups->isChecked();
    ApplyPanelVisibility();
}

void TfrmPassMain::acShowDetailsExecute() {
    ViewDetails = acShowDetails->isChecked();
    ApplyPanelVisibility();
}

void TfrmPassMain::acShowServerFilesExecute() {
    ShowServerFiles = acShowServerFiles->isChecked();
    ApplyPanelVisibility();
}

void TfrmPassMain::acShowStatusbarExecute() {
    // Here the flag leads and the check mark follows, so a direct call from code switches the bar
    // too.
    StatusbarVisible = !StatusbarVisible;
    acShowStatusbar->setChecked(StatusbarVisible);
    ApplyPanelVisibility();
}

void TfrmPassMain::acShowToolbarExecute() {
    ToolbarSmallVisible = !ToolbarSmallVisible;
    acShowToolbar->setChecked(ToolbarSmallVisible);
    if (tbSmall) tbSmall->setVisible(ToolbarSmallVisible);
}

void TfrmPassMain::acShowMainToolbarExecute() {
    ToolbarMainVisible = !ToolbarMainVisible;
    // Only the flag changes here; ArrangeToolbars applies it.
    ArrangeToolbars();
}

void TfrmPassMain::acShowCaptionsExecute() {
    ToolbarShowCaptions = !ToolbarShowCaptions;
    ArrangeToolbars();
}

void TfrmPassMain::SetToolbarIconSize(int size) {
    ToolbarIconSize = size;
    ArrangeToolbars();
}

void TfrmPassMain::SetMinibarIconSize(int size) {
    MinibarIconSize = size;
    ArrangeToolbars();
}

// ---- the frameless window ------------------------------------------------

bool TfrmPassMain::Frameless() const {
    return windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TfrmPassMain::SetFrameless(bool frameless) {
    // An early exit when nothing changes, because setting the flag would hide the window and make
    // it flicker.
    if (frameless == Frameless()) return;
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, frameless);
    // The margin leaves a strip along the border that the child widgets do not cover, so the
    // window itself gets the mouse there. FrameHitTest later reads the same margins.
    const int p = frameless ? kFramePadding : 0;
    setContentsMargins(p, p, p, p);
    // Without tracking, Qt reports moves only while a button is held, and the resize cursor would
    // not appear on hovering.
    setMouseTracking(frameless);
    for (QWidget* b : {static_cast<QWidget*>(btnMaximize), static_cast<QWidget*>(btnClose)})
        if (b) b->setVisible(frameless);
    if (shown) show();  // a change of flags hides the window
}

void TfrmPassMain::pnlMenuMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) return;
    // A maximized window only notes the press: moving it at once would restore it on a simple
    // click or on the first half of a double click.
    if (state & Qt::WindowMaximized) {
        // Restored only once the mouse leaves the drag threshold (pnlMenuMouseMove).
        FMenuPressed = true;
        FMenuPressPos = event->globalPosition().toPoint();
        return;
    }
    // From here the window system carries out the move and no further handling is needed.
    if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TfrmPassMain::pnlMenuMouseMove(QMouseEvent* event) {
    if (!FMenuPressed) return;
    // The button was released or the window restored in the meantime, so the noted press no longer
    // counts.
    if (!(event->buttons() & Qt::LeftButton) || !(windowState() & Qt::WindowMaximized)) {
        FMenuPressed = false;
        return;
    }
    const QPoint pos = event->globalPosition().toPoint();
    // Small shakes of the hand, measured as horizontal plus vertical distance, do not restore the
    // window.
    if ((pos - FMenuPressPos).manhattanLength() < QApplication::startDragDistance()) return;
    FMenuPressed = false;
    setUpdatesEnabled(false);
    // Under the mouse at the same share of its width, at the top of the screen.
    const double share = width() > 0 ? double(event->position().x() + pnlMenu->x()) / width() : 0.5;
    showNormal();
    // The system restores the normal geometry in its own time: the top of the screen comes after it.
    QGuiApplication::sync();
    // Waits for the new geometry without letting further mouse or key input in, which could enter
    // this handler again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // width() is now the restored width. Example: the mouse at 480 of 1920 gives a share of 0.25;
    // restored to 800, the window's left side goes 200 to the left of the mouse.
    move(pos.x() - int(share * width()), 0);
    setUpdatesEnabled(true);
    // The drag continues as a system move, so the user need not press again.
    if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TfrmPassMain::pnlMenuDblClick() {
    // The first click of the pair may have noted a press; left set, a small movement during the
    // second click would restore the window as a drag.
    FMenuPressed = false;
    PostCall([this] { WMToggleMaximized(); });
}

void TfrmPassMain::FrameMouseEvent(QMouseEvent* event) {
    // A minimized, maximized or full-screen window has no border to drag, so it is ignored here.
    if (!Frameless() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const int hit = FrameHitTest(event->position().toPoint(), size(), contentsMargins());
    const Qt::Edges edges = HitTestEdges(hit);
    // The cursor changes only while no button is held.
    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        Qt::CursorShape shape = Qt::ArrowCursor;
        // Corners are compared exactly and come first, since a corner also contains a left or
        // right edge and would match the horizontal test below. What then remains is the top or
        // bottom edge alone; with no edge the arrow stays, which also resets an earlier resize
        // cursor.
        if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
            shape = Qt::SizeFDiagCursor;
        else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
            shape = Qt::SizeBDiagCursor;
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            shape = Qt::SizeHorCursor;
        else if (edges.toInt() != 0)
            shape = Qt::SizeVerCursor;
        setCursor(shape);
    } else if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton && edges.toInt() != 0) {
        // The window system does the resizing from the given edges. Before the native window
        // exists there is no handle and the press has no effect.
        if (QWindow* w = windowHandle()) w->startSystemResize(edges);
    }
}

}  // namespace nv
