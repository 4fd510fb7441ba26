// Work that waits until the program has painted its first window, so that
// it does not delay what the user sees first: lookups on the desktop, lists
// that only menus show.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

#include <functional>
#include <vector>

namespace nv {

// Runs work on the GUI thread once a window has been painted (at once, by a
// queued call, when one has been painted before), unless context is gone by then.
void RunAfterFirstPaint(QObject* context, std::function<void()> work);

// Runs work once window (or a widget in it) has been painted next, or after
// fallbackMs when it is not painted by then (a hidden window); never when the
// window is gone first.
void RunAfterNextPaint(QWidget* window, std::function<void()> work, int fallbackMs = 1000);

// The watch behind RunAfterFirstPaint: an application event filter until the first paint of
// a widget, then the waiting work goes to the event loop, which runs it after
// that paint.
class TFirstPaintWatch : public QObject {
public:
    explicit TFirstPaintWatch(QObject* parent);
    void Add(QObject* context, std::function<void()> work);
    bool Painted() const { return FPainted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TWork {
        QPointer<QObject> Context;
        std::function<void()> Work;
    };
    void RunWaiting();
    bool FPainted = false;
    std::vector<TWork> FWaiting;
};

}  // namespace nv
