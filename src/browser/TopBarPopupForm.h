// The borderless drop-down window of the top bar that holds a tree (the folder
// tree, the quick search's results). It opens under the control it belongs
// to, or above it when there is no room below, hides when another window
// takes over, and is resized by grips along its edges and corners.
#pragma once

#include <QPointer>
#include <QRect>
#include <QFrame>

namespace nv {

class TTopBarPopupForm : public QFrame {
    Q_OBJECT
public:
    // The tree moves into the form and fills it. The form is a window of
    // owner's window and lives as long as that window. With takesInput it
    // holds the keyboard and the mouse while it is open, like the drop-down
    // of a combo box, and closes at a click outside it; without, it leaves
    // the focus where it is (the typing goes on in the owner).
    TTopBarPopupForm(QWidget* owner, QWidget* tree, bool takesInput);

    // Opens under (or above) the owner control, unless the form changed
    // activation (opened, closed) less than kReopenMs ago: then focusInstead takes the focus,
    // so that a second click on the control closes the form for good.
    // True when it opened.
    bool Popup(QWidget* focusInstead = nullptr);

    // Where Popup puts a form of this size under a control whose screen
    // rectangle is control, on a screen that ends at screenBottom (exclusive).
    static QPoint Placement(const QRect& control, QSize size, int screenBottom);

    // The resize border under a point of the form (Qt::Edges() in the middle).
    Qt::Edges GripAt(QPoint pos) const;
    int GripSize() const;

    QWidget* Owner() const { return FParent; }
    QWidget* Tree() const { return FTree; }
    // The popup clock (milliseconds) and its reading at the last activation change.
    static qint64 Tick();
    qint64 HideTick() const { return FHideTick; }
    bool FKeepOpen = false;

    static constexpr int kReopenMs = 200;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GripMouse(QWidget* source, QEvent* event);

    QPointer<QWidget> FParent;
    QWidget* FTree = nullptr;
    qint64 FHideTick = -kReopenMs;
    // A resize in progress: the edges, where it started, the geometry then.
    Qt::Edges FResizing;
    QPoint FResizeStart;
    QRect FResizeFrom;
};

}  // namespace nv
