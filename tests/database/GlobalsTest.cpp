/*
 * Pins the default expiry day for each mode and the scale factor for a screen resolution. The form
 * of GetDefaultExpiryDate that takes a mode and a day is run through a table; the form without
 * arguments reads the global ExpiryMode and today's date.
 */
#include "database/model/Globals.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Modes 1 to 4 add 1, 5, 7 and 14 days; 5 to 8 add one, three, six and twelve months. A day the
// target month lacks becomes its last: 31 January plus a month is 28 February.
TEST(Globals, DefaultExpiryDateByMode) {
    const TDateTime jan31 = EncodeDate(2023, 1, 31);
    const TDateTime mar15 = EncodeDateTime(2023, 3, 15, 17, 45, 0);  // the time of day does not count
    const TDateTime leapDay = EncodeDate(2024, 2, 29);
    const struct {
        int mode;
        TDateTime today;
        TDateTime expected;
    } cases[] = {
        {0, jan31, 2147483647.0},
        {0, leapDay, 2147483647.0},
        {1, mar15, EncodeDate(2023, 3, 16)},
        {2, mar15, EncodeDate(2023, 3, 20)},
        {3, jan31, EncodeDate(2023, 2, 7)},
        {4, jan31, EncodeDate(2023, 2, 14)},
        {5, jan31, EncodeDate(2023, 2, 28)},  // the month's last day
        {5, EncodeDate(2024, 1, 31), EncodeDate(2024, 2, 29)},
        {5, mar15, EncodeDate(2023, 4, 15)},
        {5, EncodeDate(2023, 12, 31), EncodeDate(2024, 1, 31)},
        {6, EncodeDate(2023, 11, 30), EncodeDate(2024, 2, 29)},
        {7, EncodeDate(2023, 8, 31), EncodeDate(2024, 2, 29)},
        {8, leapDay, EncodeDate(2025, 2, 28)},
        {9, jan31, EncodeDate(2023, 4, 30)},  // out of range: three months
        {-1, mar15, EncodeDate(2023, 6, 15)},
        {1000, mar15, EncodeDate(2023, 6, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDefaultExpiryDate(c.mode, c.today), static_cast<int>(c.expected))
            << "mode " << c.mode << " on " << FormatDateTime("dd.mm.yyyy", c.today);
}

TEST(Globals, DefaultExpiryDateFollowsTheSetting) {
    // The mode is global, so it is put back at the end for other tests.
    const int saved = ExpiryMode;
    ExpiryMode = 0;
    EXPECT_EQ(GetDefaultExpiryDate(), 2147483647);
    ExpiryMode = 3;
    // The date is read before and after the call, so midnight passing in between does not fail the
    // test.
    const int before = static_cast<int>(Date()) + 7;
    const int result = GetDefaultExpiryDate();
    EXPECT_GE(result, before);
    EXPECT_LE(result, static_cast<int>(Date()) + 7);
    ExpiryMode = saved;
}

TEST(Globals, DPIScale) {
    const struct {
        int ppi;
        float scale;
    } cases[] = {{96, 1.0f}, {144, 1.5f}, {120, 1.25f}, {192, 2.0f}, {72, 0.75f}};
    // The scale is ppi / 96, and these quotients are exact in binary, so plain equality works.
    for (const auto& c : cases) EXPECT_EQ(DPIScale(c.ppi), c.scale) << c.ppi;
}

}  // namespace
}  // namespace nv
