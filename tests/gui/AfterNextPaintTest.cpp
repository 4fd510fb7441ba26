#include "gui/WidgetUtilities.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

#include "QtWait.h"

using namespace nv;

// A window's next paint: the work runs once, after it; a window that is not
// painted gets it after the fallback; a window that goes first never does.
TEST(AfterNextPaint, NextPaintOfAWindowOrTheFallback) {
    QWidget shown;
    shown.resize(60, 40);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown, nv::test::kWaitMs));
    int runs = 0;
    CallAfterNextPaint(&shown, 60000, [&] { ++runs; });
    shown.update();
    ASSERT_TRUE(nv::test::WaitUntil([&] { return runs == 1; })) << runs;
    shown.update();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);

    QWidget hidden;
    CallAfterNextPaint(&hidden, 10, [&] { runs += 10; });
    ASSERT_TRUE(nv::test::WaitUntil([&] { return runs == 11; })) << runs;

    auto gone = std::make_unique<QWidget>();
    CallAfterNextPaint(gone.get(), 10, [&] { runs += 100; });
    gone.reset();
    QTest::qWait(30);
    EXPECT_EQ(runs, 11);
}
