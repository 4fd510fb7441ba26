#include "gui/WidgetUtilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace nv {

namespace {

// Watches one widget for its next paint; gone once it has queued the call.
class TAfterPaintCall final : public QObject {
public:
    TAfterPaintCall(QWidget* widget, int waitMs, std::function<void()> call)
        : QObject(widget), FWidget(widget), FCall(std::move(call)) {
        widget->installEventFilter(this);
        QTimer::singleShot(waitMs, this, [this] { Queue(); });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A shown window repaints its changed children through its update request, without a paint of its own.
        const QWindow* handle = FWidget->windowHandle();
        if (event->type() == QEvent::Paint ||
            (event->type() == QEvent::UpdateRequest && FWidget->isVisible() && handle && handle->isExposed()))
            Queue();
        return false;
    }

private:
    void Queue() {
        if (std::exchange(FQueued, true)) return;
        // Seen before the widget paints: queued once more, so that it runs after what the paint queues.
        QPointer<QWidget> widget(FWidget);
        QMetaObject::invokeMethod(
            FWidget,
            [widget, call = std::move(FCall)]() mutable {
                if (widget) QMetaObject::invokeMethod(widget, std::move(call), Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        deleteLater();
    }
    QWidget* const FWidget;
    std::function<void()> FCall;
    bool FQueued = false;
};

}  // namespace

int CalcTextHeight(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, 1, 1), Qt::TextWordWrap, text).height();
}

void AdjustComboDropDownWidth(QComboBox* combo) {
    if (!combo) return;
    const QFontMetrics metrics(combo->font());
    int widest = combo->width();
    for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // Halves go to the even neighbour, as the rounding of the current mode does.
    combo->view()->setMinimumWidth(static_cast<int>(std::lrint(widest * 1.25)));
}

QWidget* GetActiveFormHandle() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    return nullptr;
}

int GetTotalScreenWidth() {
    int total = 0;
    for (const QScreen* screen : QGuiApplication::screens()) total += screen->geometry().width();
    return total;
}

QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
    return out.join(QStringLiteral(";;"));
}

void CallAfterNextPaint(QWidget* widget, int waitMs, std::function<void()> call) {
    new TAfterPaintCall(widget, waitMs, std::move(call));
}

}  // namespace nv
