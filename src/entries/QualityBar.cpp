/*
 * Paints the strength bar: the score, as a percentage, sets the filled length, GetQualityColors
 * gives the two end colours, and the gradient is laid down as solid stripes. The background goes
 * first and the grey frame last, so the frame stays visible over the fill.
 */
#include "entries/QualityBar.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

#include "entries/core/PasswordStrength.h"

namespace nv {

namespace {

// Windows' MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    // Doubling both sides adds half a divisor before the division cuts off: 5 * 1 / 2 gives (10 +
    // 2) / 4 = 3.
    const long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

QColor FromRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void DrawQualityGradient(QPainter& canvas, const QRect& rect, const QColor& from, const QColor& to, uint8_t steps) {
    if (rect.isEmpty()) return;
    if (steps < 2) {
        canvas.fillRect(rect, from);
        return;
    }
    const QColor a = from.toRgb(), b = to.toRgb();
    // At least two bands, since the blend below divides by n - 1. A width of 600 with 255 steps
    // gives 2-pixel stripes covering 510 pixels; the last 90 are filled with the end colour.
    const int n = std::max(2, std::min<int>(steps, rect.width()));
    const int stripe = rect.width() / n;
    if (stripe >= 1) {
        for (int k = 0; k < n; ++k) {
            auto part = [&](int f, int t) { return std::clamp(f + MulDiv(k, t - f, n - 1), 0, 255); };
            const QColor c(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
            canvas.fillRect(QRect(rect.left() + k * stripe, rect.top(), stripe, rect.height()), c);
        }
    }
    const int rest = rect.width() % n;
    if (rest > 0 || stripe < 1)
        canvas.fillRect(QRect(rect.left() + n * stripe, rect.top(), rect.width() - n * stripe, rect.height()), b);
}

void DrawQualityBar(QPainter& canvas, const QRect& rect, int score) {
    const QRect clip = canvas.hasClipping() ? canvas.clipBoundingRect().toAlignedRect() : rect;
    const int w = clip.width(), h = clip.height();
    // Score 37 on 200 pixels fills 74; a score above 100 stops at the full width.
    const int length = std::min(w, static_cast<int>(std::nearbyint(static_cast<double>(w * score) / 100.0)));
    canvas.fillRect(clip, QApplication::palette().color(QPalette::Button));
    uint32_t from = 0, to = 0;
    GetQualityColors(score, from, to);
    DrawQualityGradient(canvas, QRect(clip.left(), clip.top(), std::max(0, length), h), FromRgb(from), FromRgb(to),
                        255);
    canvas.save();
    canvas.setPen(QColor(0x66, 0x66, 0x66));
    canvas.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel further right and down than its rectangle, hence the
    // smaller one.
    canvas.drawRect(clip.adjusted(0, 0, -1, -1));
    canvas.restore();
}

}  // namespace nv
