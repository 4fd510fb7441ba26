#include "gui/WidgetUtilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace nv {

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

}  // namespace nv
