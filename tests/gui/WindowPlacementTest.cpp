/*
 * Saves and restores the placement of windows through a section of the settings file and checks
 * how rectangles are fitted to the screens. Both functions work on the global settings object,
 * which the fixture replaces for each test. Expected edges are computed from the real screen, so
 * the tests do not depend on its size.
 */
#include "gui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "QtWait.h"
#include "TempFolder.h"
#include "app/Settings.h"

using namespace nv;

namespace {

class FormPlacement : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsIni(std::make_unique<TNVIniFile>(folder / "norvane.cfg")); }
    // Releases the settings object before the folder holding its file is destroyed along with the
    // fixture.
    void TearDown() override { SetSettingsIni(nullptr); }
    TNVIniFile& Ini() { return *SettingsIni(); }
    // In these tests showCmd 0 stands for normal, 1 for minimized and 2 for maximized. The
    // arguments width and height go into the keys PosRight and PosBottom, which hold sizes and not
    // edges.
    void Store(int showCmd, int left, int top, int width, int height) {
        Ini().WriteInteger("Main", "ShowCmd", showCmd);
        Ini().WriteInteger("Main", "PosLeft", left);
        Ini().WriteInteger("Main", "PosTop", top);
        Ini().WriteInteger("Main", "PosRight", width);
        Ini().WriteInteger("Main", "PosBottom", height);
    }
    QRect WorkArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    TempFolder folder;
};

TEST_F(FormPlacement, MaximizedFormKeepsItsNormalRectangle) {
    QWidget form;
    form.setGeometry(40, 50, 300, 200);
    form.show();
    form.setWindowState(Qt::WindowMaximized);
    // The change of state is carried out through events, so these have to run before the placement
    // is saved.
    nv::test::RunQueued();
    SaveFormPlacement(&form, "Main");
    EXPECT_EQ(Ini().ReadInteger("Main", "ShowCmd", -1), 2);
    EXPECT_EQ(Ini().ReadInteger("Main", "PosLeft", -1), 40);
    EXPECT_EQ(Ini().ReadInteger("Main", "PosTop", -1), 50);
    EXPECT_EQ(Ini().ReadInteger("Main", "PosRight", -1), 300);   // the width
    EXPECT_EQ(Ini().ReadInteger("Main", "PosBottom", -1), 200);  // the height

    QWidget restored;
    // A different starting rectangle, so that a match later can come only from the stored values.
    restored.setGeometry(0, 0, 100, 100);
    RestoreFormPlacement(&restored, "Main");
    restored.show();
    nv::test::RunQueued();
    EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
    restored.setWindowState(Qt::WindowNoState);
    // Leaving the maximized state may take several rounds of events, hence the wait. The
    // comparison after it prints both rectangles if they differ.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return restored.geometry() == QRect(40, 50, 300, 200); }));
    EXPECT_EQ(restored.geometry(), QRect(40, 50, 300, 200));
}

TEST_F(FormPlacement, MinimizedRestoresNormalAndOddStatesCountAsNormal) {
    for (int showCmd : {1, 7}) {
        Store(showCmd, 10, 20, 200, 150);
        QWidget form;
        RestoreFormPlacement(&form, "Main");
        EXPECT_EQ(form.windowState(), Qt::WindowNoState) << showCmd;
        EXPECT_EQ(form.geometry(), QRect(10, 20, 200, 150)) << showCmd;
    }
}

TEST_F(FormPlacement, FittedOntoTheScreen) {
    const QRect work = WorkArea();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Too wide and too high for the work area; beyond the right and bottom edges.
    Store(0, desktop.right() - 10, desktop.bottom() - 10, work.width() + 500, work.height() + 400);
    QWidget form;
    RestoreFormPlacement(&form, "Main");
    // The size is cut down to the work area, and the window is then moved back until its right and
    // bottom edges meet those of the desktop.
    EXPECT_EQ(form.size(), work.size());
    EXPECT_EQ(form.geometry().right(), desktop.right());
    EXPECT_EQ(form.geometry().bottom(), desktop.bottom());

    Store(0, -300, -200, 100, 80);  // left of and above the desktop
    RestoreFormPlacement(&form, "Main");
    // Here the size fits and is kept; only the position is pulled to the desktop's corner.
    EXPECT_EQ(form.pos(), desktop.topLeft());
    EXPECT_EQ(form.size(), QSize(100, 80));
}

// A window something stretched past the screens is saved within them.
TEST_F(FormPlacement, SavedRectangleLiesWithinTheScreens) {
    const QRect work = WorkArea();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The width is limited by the work area, the position by the whole desktop. In the last case a
    // width of 300 that ends at desktop.right() starts at right - 299, because QRect counts its
    // right edge as left + width - 1.
    const struct {
        const char* name;
        QRect geometry;
        QRect saved;
    } cases[] = {
        {"fits", QRect(work.left() + 10, work.top() + 10, 300, 200), QRect(work.left() + 10, work.top() + 10, 300, 200)},
        {"far too wide", QRect(work.left(), work.top() + 10, work.width() * 4, 200),
         QRect(desktop.left(), work.top() + 10, work.width(), 200)},
        {"beyond the right edge", QRect(desktop.right() - 50, work.top(), 300, 200),
         QRect(desktop.right() - 299, work.top(), 300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        form.setGeometry(c.geometry);
        SaveFormPlacement(&form, "Main");
        EXPECT_EQ(QRect(Ini().ReadInteger("Main", "PosLeft", -1), Ini().ReadInteger("Main", "PosTop", -1),
                        Ini().ReadInteger("Main", "PosRight", -1), Ini().ReadInteger("Main", "PosBottom", -1)),
                  c.saved);
    }
}

TEST_F(FormPlacement, MissingKeysKeepTheCurrentValues) {
    // Only the left edge is stored, so 33 replaces 5 while the top of 6 and the size of 120 by 90
    // stay as the form has them.
    Ini().WriteInteger("Main", "PosLeft", 33);
    QWidget form;
    form.setGeometry(5, 6, 120, 90);
    RestoreFormPlacement(&form, "Main");
    EXPECT_EQ(form.geometry(), QRect(33, 6, 120, 90));
    // A section without any of the keys leaves the whole rectangle alone.
    RestoreFormPlacement(&form, "Nothing");
    EXPECT_EQ(form.geometry(), QRect(33, 6, 120, 90));
}

}  // namespace
