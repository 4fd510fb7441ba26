#include "platform_desktop/WindowPositionGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>

#include <cmath>

#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

// Windows the window manager never frames keep the position Qt gave them.
bool Framed(const QWindow* w) {
    if (w->parent() || w->type() == Qt::Popup || w->type() == Qt::ToolTip || w->type() == Qt::Desktop) return false;
    return !(w->flags() & Qt::X11BypassWindowManagerHint) && !(w->flags() & Qt::BypassWindowManagerHint);
}

class TPositionGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Expose) return false;
        auto* w = qobject_cast<QWindow*>(watched);
        if (!w || !Framed(w)) return false;
        if (type == QEvent::Show) {
            FPending.insert(w);
        } else if (type == QEvent::Hide) {
            FPending.remove(w);
        } else if (w->isExposed() && FPending.remove(w)) {
            // Mapped means placed: the manager moves a frame before it maps it.
            SyncWindowPosition(w);
        }
        return false;
    }

private:
    QSet<QWindow*> FPending;
};

}  // namespace

bool SyncWindowPosition(QWindow* window) {
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    static const std::unique_ptr<IWindowService> windows = CreateWindowService();
    TScreenPoint native;
    if (!windows->ClientOrigin(static_cast<TWindowId>(window->winId()), native)) return false;
    const qreal ratio = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    const QPoint real(static_cast<int>(std::lround(native.X / ratio)), static_cast<int>(std::lround(native.Y / ratio)));
    if (real == window->position()) return false;
    // The notice the window manager did not send: Qt takes the place over, nothing moves.
    return windows->SendPlaceNotice(static_cast<TWindowId>(window->winId()));
}

void InstallWindowPositionGuard() {
    static QPointer<TPositionGuard> guard;
    if (guard || !QCoreApplication::instance() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    guard = new TPositionGuard;
    guard->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

}  // namespace nv
