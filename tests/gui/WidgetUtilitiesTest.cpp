/*
 * Checks helpers for text height, the width of a combo box's list, the active window and the
 * screens. Fonts and screens vary between machines, so most expected values are worked out with Qt
 * at run time.
 */
#include "gui/WidgetUtilities.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace nv;

namespace {

TEST(WidgetUtilities, CalcTextHeightPutsEveryWordOnALine) {
    const QFont font = QApplication::font();
    const int line = CalcTextHeight(QStringLiteral("word"), font);
    EXPECT_GT(line, 0);
    // Three words take three lines, and the last has no leading below it, so one leading is taken
    // off.
    EXPECT_EQ(CalcTextHeight(QStringLiteral("three short words"), font),
              3 * QFontMetrics(font).lineSpacing() - QFontMetrics(font).leading());
    EXPECT_GT(CalcTextHeight(QStringLiteral("one\ntwo"), font), line);
}

TEST(WidgetUtilities, ComboDropDownIsAQuarterWiderThanTheWidest) {
    QComboBox combo;
    combo.resize(80, 24);
    combo.addItems({"a", "bb"});
    AdjustComboDropDownWidth(&combo);
    // 80 * 1.25 = 100.
    EXPECT_EQ(combo.view()->minimumWidth(), 100);  // the box itself is the widest

    const QString longText = QStringLiteral("A rather long entry that is wider than the box");
    combo.addItem(longText);
    AdjustComboDropDownWidth(&combo);
    const int widest = QFontMetrics(combo.font()).horizontalAdvance(longText);
    // Rounded to the nearest pixel, not cut off: a width of 303 would give 378.75 and so 379.
    EXPECT_EQ(combo.view()->minimumWidth(), static_cast<int>(std::lrint(widest * 1.25)));
}

TEST(WidgetUtilities, ActiveFormAndScreens) {
    QWidget form;
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(GetActiveFormHandle(), &form);
    int total = 0;
    for (QScreen* s : QGuiApplication::screens()) total += s->geometry().width();
    EXPECT_EQ(GetTotalScreenWidth(), total);
    EXPECT_GT(total, 0);
}

}  // namespace
