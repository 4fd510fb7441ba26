/*
 * Runs a table of date texts through TryIso8601ToDateTime and formats the accepted ones to the
 * millisecond for comparison. An offset is subtracted to reach UTC, and a text without one is
 * taken as UTC already.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "exchange/core/Iso8601.h"

namespace nv {
namespace iso8601_test {

TEST(Iso8601, FormsAndOffsetsGiveUtc) {
    // 01:00 at +02:30 is 22:30 of the day before, and 24:00 is midnight of the next day. 2021 has
    // no 29 February, and an offset hour needs two digits.
    const struct {
        const char* text;
        const char* utc;  // empty: refused
    } cases[] = {
        {"2021-03-07", "2021-03-07 00:00:00.000"},
        {"20210307", "2021-03-07 00:00:00.000"},
        {"2021-03-07T14:05:09", "2021-03-07 14:05:09.000"},
        {" 2021-03-07 14:05 ", "2021-03-07 14:05:00.000"},
        {"2021-03-07T14:05:09.25Z", "2021-03-07 14:05:09.250"},
        {"2021-03-07T14:05:09+02:00", "2021-03-07 12:05:09.000"},
        {"2021-03-07T01:00:00+0230", "2021-03-06 22:30:00.000"},
        {"2021-03-07T23:30:00-01", "2021-03-08 00:30:00.000"},
        {"2021-03-07T24:00:00", "2021-03-08 00:00:00.000"},
        {"2021-02-29", ""},
        {"2021-13-01", ""},
        {"2021-03-07T25:00", ""},
        {"2021-03-07T14:05:09+2", ""},
        {"2021-03-07X", ""},
        {"07.03.2021", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        TDateTime value = 0;
        const bool ok = TryIso8601ToDateTime(c.text, value);
        // An empty expectation means that the text must be refused.
        EXPECT_EQ(ok, *c.utc != '\0') << c.text;
        if (ok) {
            EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value), c.utc) << c.text;
        }
    }
}

}  // namespace iso8601_test
}  // namespace nv
