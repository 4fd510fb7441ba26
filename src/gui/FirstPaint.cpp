#include "gui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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

namespace {

// One wait for a window's next paint; a child of the window, so it goes with it.
class TNextPaint : public QObject {
public:
    TNextPaint(QWidget* window, std::function<void()> work, int fallbackMs)
        : QObject(window), FWindow(window), FWork(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { Finish(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!FPainted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == FWindow) {
            FPainted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Finish(); });
        }
        return false;
    }

private:
    void Finish() {
        if (!FWork) return;
        QCoreApplication::instance()->removeEventFilter(this);
        std::function<void()> work = std::exchange(FWork, nullptr);
        deleteLater();
        work();
    }
    QWidget* FWindow;
    std::function<void()> FWork;
    bool FPainted = false;
};

}  // namespace

void RunAfterNextPaint(QWidget* window, std::function<void()> work, int fallbackMs) {
    new TNextPaint(window, std::move(work), fallbackMs);
}

void RunAfterFirstPaint(QObject* context, std::function<void()> work) {
    static QPointer<TFirstPaintWatch> watch;
    if (!watch) watch = new TFirstPaintWatch(QCoreApplication::instance());
    watch->Add(context, std::move(work));
}

}  // namespace nv
