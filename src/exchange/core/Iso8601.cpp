/*
 * Scans an ISO 8601 text once from left to right: date, optional time, optional offset. Each step
 * moves the shared position past what it accepted, and the first mismatch ends the scan with
 * false. The parts are then added up in days and the offset is subtracted. The caller's value is
 * written only on success.
 */
#include "exchange/core/Iso8601.h"

#include "base/StrUtils.h"

namespace nv {

namespace {

struct TIsoScanner {
    std::string_view s;
    size_t pos = 0;

    bool AtEnd() const { return pos >= s.size(); }
    // The '\0' at the end matches none of the characters looked for, so callers need no test for
    // the end of the text.
    char Peek() const { return AtEnd() ? '\0' : s[pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Exactly n ASCII digits.
    bool Digits(size_t n, int& value) {
        // pos never passes the end, so the subtraction cannot wrap. On failure both pos and value
        // stay as they were.
        if (s.size() - pos < n) return false;
        int v = 0;
        for (size_t i = 0; i < n; ++i) {
            const char c = s[pos + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos += n;
        value = v;
        return true;
    }
    bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }
};

}  // namespace

bool TryIso8601ToDateTime(std::string_view text, TDateTime& out) {
    TIsoScanner sc{TrimView(text)};
    int year = 0, month = 0, day = 0;
    if (!sc.Digits(4, year)) return false;
    const bool extended = sc.Take('-');
    if (!sc.Digits(2, month)) return false;
    // A dash after the year demands one after the month: "2024-0305" is refused, "20240305" is
    // not.
    if (extended && !sc.Take('-')) return false;
    if (!sc.Digits(2, day)) return false;
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date)) return false;

    int hour = 0, minute = 0, second = 0, msec = 0;
    if (sc.Peek() == 'T' || sc.Peek() == 't' || sc.Peek() == ' ') {
        ++sc.pos;
        if (!sc.Digits(2, hour)) return false;
        const bool colons = sc.Take(':');
        if (!sc.Digits(2, minute)) return false;
        // Seconds must follow the style of the minutes. In "12:3015" the "15" is left over and
        // fails the final test for the end.
        if ((colons && sc.Take(':')) || (!colons && sc.IsDigit())) {
            if (!sc.Digits(2, second)) return false;
            if (sc.Peek() == '.' || sc.Peek() == ',') {
                ++sc.pos;
                if (!sc.IsDigit()) return false;
                int scale = 100;
                while (sc.IsDigit()) {
                    msec += (sc.Peek() - '0') * scale;
                    // The scale runs 100, 10, 1, 0, so digits past the third are read but add
                    // nothing: ".3456" gives 345, cut off and not rounded.
                    scale /= 10;
                    ++sc.pos;
                }
            }
        }
        // 24:00:00 is the end of the day.
        if (hour == 24 && minute == 0 && second == 0 && msec == 0) {
            hour = 0;
            // "2024-03-05T24:00" thus becomes March 6 at 00:00.
            date += 1;
        }
    }
    TDateTime time;
    if (!TryEncodeTime(hour, minute, second, msec, time)) return false;

    int offsetMinutes = 0;
    if (sc.Take('Z') || sc.Take('z')) {
    } else if (sc.Peek() == '+' || sc.Peek() == '-') {
        const int sign = sc.Peek() == '-' ? -1 : 1;
        ++sc.pos;
        int oh = 0, om = 0;
        if (!sc.Digits(2, oh)) return false;
        if (sc.Take(':')) {
            if (!sc.Digits(2, om)) return false;
        } else if (sc.IsDigit() && !sc.Digits(2, om)) {
            return false;
        }
        if (oh > 23 || om > 59) return false;
        offsetMinutes = sign * (oh * 60 + om);
    }
    if (!sc.AtEnd()) return false;
    // "2024-03-05T01:30+02:00" has an offset of 120 minutes and gives March 4, 23:30; a negative
    // offset moves the time forward.
    out = date + time - offsetMinutes / (24.0 * 60.0);
    return true;
}

}  // namespace nv
