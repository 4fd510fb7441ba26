/*
 * Checks how a window placement saved earlier is fitted to the screens of today: the size is cut
 * to the work area, and the position is then moved until the window lies within the desktop.
 */
#include <gtest/gtest.h>

#include "platform_desktop/FormPlacement.h"

namespace nv {
namespace {

const TPlacementRect WorkArea{0, 0, 1920, 1040};
const TPlacementRect Desktop{0, 0, 1920, 1080};
const TFormPlacement Current{fsNormal, {100, 100, 800, 600}};

TEST(FitFormPlacement, StoredPlacementsOnTodaysScreens) {
    const struct {
        const char* what;
        // State first, then left, top, width and height. In the right and bottom case, left
        // becomes 1920 - 640 = 1280 and top 1080 - 480 = 600, measured against the desktop's
        // height, not the work area's 1040.
        TStoredPlacement stored;
        TFormPlacement fitted;
    } cases[] = {
        {"as stored", {0, 10, 20, 640, 480}, {fsNormal, {10, 20, 640, 480}}},
        {"maximized keeps its normal size", {2, 10, 20, 640, 480}, {fsMaximized, {10, 20, 640, 480}}},
        {"minimized restores normal", {1, 10, 20, 640, 480}, {fsNormal, {10, 20, 640, 480}}},
        {"unknown state is normal", {7, 10, 20, 640, 480}, {fsNormal, {10, 20, 640, 480}}},
        {"nothing stored", {}, Current},
        {"wider than the work area", {0, 0, 0, 2500, 1500}, {fsNormal, {0, 0, 1920, 1040}}},
        {"beyond the right and bottom edges", {0, 1800, 1000, 640, 480}, {fsNormal, {1280, 600, 640, 480}}},
        {"before the left and top edges", {0, -300, -50, 640, 480}, {fsNormal, {0, 0, 640, 480}}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitFormPlacement(c.stored, Current, WorkArea, Desktop), c.fitted) << c.what;
}

TEST(FitFormPlacement, DesktopLeftOfThePrimaryMonitor) {
    // Runs from -1920 to 1920, so a left of -1500 stays, while 1500 + 800 passes the right edge
    // and is moved back to 1120.
    const TPlacementRect desktop{-1920, 0, 3840, 1080};
    TStoredPlacement onLeftMonitor{0, -1500, 100, 800, 600};
    EXPECT_EQ(FitFormPlacement(onLeftMonitor, Current, WorkArea, desktop),
              (TFormPlacement{fsNormal, {-1500, 100, 800, 600}}));
    TStoredPlacement pastRight{0, 1500, 100, 800, 600};
    EXPECT_EQ(FitFormPlacement(pastRight, Current, WorkArea, desktop).Normal.Left, 1120);
}

}  // namespace
}  // namespace nv
