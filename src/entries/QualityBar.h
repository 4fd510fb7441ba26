// The coloured strength bar under password fields.
#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

class QPainter;

namespace nv {

// Fills rect with a horizontal gradient from one colour to the other in steps bands.
void DrawQualityGradient(QPainter& canvas, const QRect& rect, const QColor& from, const QColor& to, uint8_t steps);
// A complete bar for the score over the painter's clip rectangle (rect where none is set).
void DrawQualityBar(QPainter& canvas, const QRect& rect, int score);

}  // namespace nv
