#include "gui/FirstPaint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace nv;

// Work waits for a painted widget, runs after it once, and is dropped with
// its context; work added later runs on the next turn of the event loop.
TEST(FirstPaint, WorkWaitsForThePaintedWindow) {
    TFirstPaintWatch watch(nullptr);
    QObject context;
    auto gone = std::make_unique<QObject>();
    int runs = 0;
    watch.Add(&context, [&] { ++runs; });
    watch.Add(gone.get(), [&] { runs += 100; });
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing is painted yet";

    QWidget window;
    window.resize(60, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    EXPECT_TRUE(watch.Painted());

    watch.Add(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "queued, not run inside Add";
    QTRY_COMPARE(runs, 2);
}
