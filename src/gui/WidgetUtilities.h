// Small routines on the program's widgets and screens.
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QFont;
class QWidget;

namespace nv {

// Height in pixels of the text drawn in the font, word-wrapped into a 1 x 1
// rectangle: every word on a line of its own, explicit line breaks kept.
int CalcTextHeight(const QString& text, const QFont& font);

// The drop-down list becomes 1.25 times as wide as the widest of the box
// itself and its items' texts (to the nearest whole pixel).
void AdjustComboDropDownWidth(QComboBox* combo);

// The program's active form, else the window that has the keyboard focus;
// null when neither is the program's.
QWidget* GetActiveFormHandle();

// The summed widths of all screens.
int GetTotalScreenWidth();

// A file filter of the form "Name|*.a;*.b|Other|*.c" as a file dialog takes it
// ("Name;;Other": the names carry their patterns).
QString QtFilter(const QString& filter);

// Queues the call for the turn after the widget's next paint, or after waitMs
// when it does not paint by then (hidden, minimised); dropped when the widget goes.
void CallAfterNextPaint(QWidget* widget, int waitMs, std::function<void()> call);
// The wait for work that follows the main window's first paint.
inline constexpr int kAfterPaintWaitMs = 500;

}  // namespace nv
