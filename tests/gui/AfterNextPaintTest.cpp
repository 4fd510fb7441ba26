#include "gui/WidgetUtilities.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace nv;

// A window's next paint: the work runs once, after it; a window that is not
// painted gets it after the fallback; a window that goes first never does.
TEST(AfterNextPaint, NextPaintOfAWindowOrTheFallback) {
    QWidget shown;
    shown.resize(60, 40);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    int runs = 0;
    CallAfterNextPaint(&shown, 60000, [&] { ++runs; });
    shown.update();
    QTRY_COMPARE(runs, 1);
    shown.update();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);

    QWidget hidden;
    CallAfterNextPaint(&hidden, 10, [&] { runs += 10; });
    QTRY_COMPARE(runs, 11);

    auto gone = std::make_unique<QWidget>();
    CallAfterNextPaint(gone.get(), 10, [&] { runs += 100; });
    gone.reset();
    QTest::qWait(30);
    EXPECT_EQ(runs, 11);
}
