#include "entries/QualityBar.h"

#include <QPainter>

namespace nv {

void DrawQualityGradient(QPainter& canvas, const QRect& rect, const QColor& from, const QColor& to, uint8_t steps) {
    (void)to, (void)steps;
    canvas.fillRect(rect, from);
}

void DrawQualityBar(QPainter& canvas, const QRect& rect, int score) {
    (void)score;
    canvas.fillRect(rect, Qt::lightGray);
}

}  // namespace nv
