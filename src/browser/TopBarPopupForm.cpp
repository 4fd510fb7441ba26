/*
 * Shows a tree in a frameless window beside its owner control and lets the user resize it by
 * dragging its border. Opening goes through one call that first compares a millisecond clock with
 * the last recorded activation change, then places, shows and raises the window. The show, hide
 * and activation events write that record, so the click that closed the window does not open it
 * again. Mouse events arrive directly for the form's margin and through an event filter for the
 * tree and its parts; both ways end in one handler that tracks the resize.
 */
#include "browser/TopBarPopupForm.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/Storage.h"

namespace nv {

namespace {

constexpr int kPopupPadding = 2;
constexpr int kPopupGrip = 8;
constexpr int kPopupMinWidth = 120;
constexpr int kPopupMinHeight = 80;

// Expects at least one edge. The top left and bottom right corners share the falling diagonal, the
// other two corners the rising one.
Qt::CursorShape GripCursor(Qt::Edges edges) {
    const bool h = edges & (Qt::LeftEdge | Qt::RightEdge), v = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (h && v)
        return edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge) ? Qt::SizeFDiagCursor
                                                                                                 : Qt::SizeBDiagCursor;
    return h ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

// The clock starts at the first call, so its readings compare only with each other and not with
// the time of day.
qint64 TTopBarPopupForm::Tick() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

// The window's parent is the owner's top-level window, so the form can outlive the control itself;
// FParent then turns null and Popup refuses to open.
TTopBarPopupForm::TTopBarPopupForm(QWidget* owner, QWidget* tree, bool takesInput)
    : QFrame(owner ? owner->window() : nullptr,
             takesInput ? Qt::Popup | Qt::FramelessWindowHint : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FParent(owner),
      FTree(tree) {
    Q_ASSERT(owner);
    if (!takesInput) setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const int padding = Scaled(kPopupPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    if (auto* frame = qobject_cast<QFrame*>(tree)) frame->setFrameShape(QFrame::NoFrame);
    tree->setParent(this);
    layout->addWidget(tree);
    tree->show();
    // The grips reach over the tree: its parts pass their mouse to the form first.
    setMouseTracking(true);
    tree->installEventFilter(this);
    for (QWidget* part : tree->findChildren<QWidget*>()) {
        part->installEventFilter(this);
        part->setMouseTracking(true);
    }
}

int TTopBarPopupForm::GripSize() const {
    return Scaled(kPopupGrip);
}

// Corners are tested before sides, since a corner point satisfies both. With a grip of 8 in a form
// 200 wide, x from 0 to 7 is left and 192 to 199 is right.
Qt::Edges TTopBarPopupForm::GripAt(QPoint pos) const {
    const int g = GripSize();
    const bool left = pos.x() < g, right = pos.x() >= width() - g;
    const bool top = pos.y() < g, bottom = pos.y() >= height() - g;
    if (!rect().contains(pos)) return {};
    if (top && left) return Qt::TopEdge | Qt::LeftEdge;
    if (bottom && left) return Qt::BottomEdge | Qt::LeftEdge;
    if (top && right) return Qt::TopEdge | Qt::RightEdge;
    if (bottom && right) return Qt::BottomEdge | Qt::RightEdge;
    if (left) return Qt::LeftEdge;
    if (right) return Qt::RightEdge;
    if (bottom) return Qt::BottomEdge;
    if (top) return Qt::TopEdge;
    return {};
}

// With a form 300 high and a screen ending at 1080, a control at y 100 and 24 high puts the form
// at 124. At y 1000 the top would be 1024, past 780, so the form goes to 1024 - 24 - 300 = 700.
QPoint TTopBarPopupForm::Placement(const QRect& control, QSize size, int screenBottom) {
    int top = control.y() + control.height();
    if (top >= screenBottom - size.height()) top = top - control.height() - size.height();
    return {control.x(), top};
}

bool TTopBarPopupForm::Popup(QWidget* focusInstead) {
    if (!FParent) return false;
    // A form hidden at 5000 stays closed for a click at 5050 and opens again from 5200 on.
    // FHideTick starts at -kReopenMs, so the very first call passes even when the clock reads 0.
    if (Tick() - FHideTick < kReopenMs) {
        if (focusInstead && focusInstead->isEnabled()) focusInstead->setFocus();
        return false;
    }
    const int padding = Scaled(kPopupPadding);
    layout()->setContentsMargins(padding, padding, padding, padding);
    const QRect control(FParent->mapToGlobal(QPoint(0, 0)), FParent->size());
    const QScreen* screen = FParent->screen() ? FParent->screen() : QGuiApplication::primaryScreen();
    // y + height gives the exclusive end that Placement expects; QRect::bottom() would be one
    // less.
    const int bottom = screen ? screen->geometry().y() + screen->geometry().height() : control.bottom() + 1 + height();
    move(Placement(control, size(), bottom));
    show();
    raise();
    if (windowType() == Qt::Popup) FTree->setFocus(Qt::PopupFocusReason);
    return true;
}

void TTopBarPopupForm::showEvent(QShowEvent* event) {
    // A popup holding the input is active while it shows.
    if (windowType() == Qt::Popup) FHideTick = Tick();
    QFrame::showEvent(event);
}

// A resize cut short by hiding is dropped here, or the first mouse move after the next opening
// would go on with it.
void TTopBarPopupForm::hideEvent(QHideEvent* event) {
    if (windowType() == Qt::Popup) FHideTick = Tick();
    FResizing = {};
    QFrame::hideEvent(event);
}

bool TTopBarPopupForm::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            FHideTick = Tick();
            break;
        case QEvent::WindowDeactivate:
            FHideTick = Tick();
            // FKeepOpen holds the form open while another window is active; the tick is taken
            // either way.
            if (!FKeepOpen) hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (GripMouse(this, event)) return true;
            break;
        default:
            break;
    }
    return QFrame::event(event);
}

bool TTopBarPopupForm::eventFilter(QObject* watched, QEvent* event) {
    if (auto* w = qobject_cast<QWidget*>(watched)) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                if (GripMouse(w, event)) return true;
                break;
            case QEvent::ChildAdded:
                // Parts the tree makes later (a header, scroll bars) pass their mouse too.
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                    // Because the filter now watches the new part as well, widgets added to that
                    // part later are caught in the same way.
                    child->installEventFilter(this);
                    child->setMouseTracking(true);
                }
                break;
            default:
                break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Callers pass only press, release and move events, which the cast relies on. True means the event
// is used up and must not reach the source. Positions go through global coordinates because the
// source may be the tree or one of its parts.
bool TTopBarPopupForm::GripMouse(QWidget* source, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    const QPoint at = mapFromGlobal(global);
    if (FResizing) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint d = global - FResizeStart;
            QRect r = FResizeFrom;
            const int minW = Scaled(kPopupMinWidth), minH = Scaled(kPopupMinHeight);
            // Each move starts from the geometry at the press, so steps do not add up and the edge
            // follows again once the pointer is back from beyond the limit. From left 100 and
            // right 399, dragging the left edge by 250 gives min(350, 279) = 279 with a minimum of
            // 120.
            if (FResizing & Qt::LeftEdge) r.setLeft(std::min(FResizeFrom.left() + d.x(), FResizeFrom.right() - minW));
            if (FResizing & Qt::RightEdge) r.setRight(std::max(FResizeFrom.right() + d.x(), FResizeFrom.left() + minW));
            if (FResizing & Qt::TopEdge) r.setTop(std::min(FResizeFrom.top() + d.y(), FResizeFrom.bottom() - minH));
            if (FResizing & Qt::BottomEdge) r.setBottom(std::max(FResizeFrom.bottom() + d.y(), FResizeFrom.top() + minH));
            setGeometry(r);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FResizing = {};
            source->unsetCursor();
        }
        return true;
    }
    const Qt::Edges edges = GripAt(at);
    // The cursor is set on the widget under the pointer, whose own cursor would hide the form's.
    // The move is passed on so that the tree keeps its hover handling.
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        if (edges)
            source->setCursor(GripCursor(edges));
        else
            source->unsetCursor();
        return false;
    }
    // Taking the press keeps the tree from also selecting the row under the grip.
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges) {
        FResizing = edges;
        FResizeStart = global;
        FResizeFrom = geometry();
        return true;
    }
    return false;
}

}  // namespace nv
