/*
 * Holds callbacks back until a widget of the program gets its first paint event, then runs them
 * from the event loop. RunAfterFirstPaint hands work to one shared watch, which keeps it in
 * FWaiting while FPainted is false and posts it straight to the event loop afterwards.
 */
#include "gui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace nv {

TFirstPaintWatch::TFirstPaintWatch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void TFirstPaintWatch::Add(QObject* context, std::function<void()> work) {
    if (FPainted)
        QTimer::singleShot(0, context, std::move(work));
    else
        FWaiting.push_back({context, std::move(work)});
}

bool TFirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!FPainted && event->type() == QEvent::Paint && watched->isWidgetType()) {
        FPainted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: the paint ends, and the window reaches the screen, first.
        QTimer::singleShot(0, this, [this] { RunWaiting(); });
    }
    return false;
}

void TFirstPaintWatch::RunWaiting() {
    std::vector<TWork> work = std::exchange(FWaiting, {});
    for (TWork& w : work)
        if (w.Context) w.Work();
}

void RunAfterFirstPaint(QObject* context, std::function<void()> work) {
    // The application object owns the watch; when it deletes it, the QPointer turns null instead
    // of dangling.
    static QPointer<TFirstPaintWatch> watch;
    if (!watch) watch = new TFirstPaintWatch(QCoreApplication::instance());
    watch->Add(context, std::move(work));
}

}  // namespace nv
