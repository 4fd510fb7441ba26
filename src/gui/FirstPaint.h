// Work that waits until the program has painted its first window, so that
// it does not delay what the user sees first: lookups on the desktop, lists
// that only menus show.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace nv {

// Runs work on the GUI thread once a window has been painted (at once, by a
// queued call, when one has been painted before), unless context is gone by then.
void RunAfterFirstPaint(QObject* context, std::function<void()> work);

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
