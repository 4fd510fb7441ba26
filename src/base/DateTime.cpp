/*
 * Converts between day-number date-times, calendar fields, Unix seconds and text. DaysFromCivil
 * and CivilFromDays do the calendar arithmetic in days from 1970, and TryEncodeDate and
 * DecodeDateTime shift it by kUnixDateDelta. The raising encoders wrap the Try versions. Now,
 * NowUTC and Date take their moment from UnixTimeMs, which looks first at the shared atomic
 * gNowOverride, so fixing that one value also settles the year TryStrToDateTime assumes.
 * Formatting decodes first and then walks the format; parsing reads numbers with a scanner and
 * ends in the Try encoders.
 */
#include "base/DateTime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "base/Exceptions.h"

namespace nv {

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end, where it shifts no other month.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years and keeps yoe within 0 to
    // 399: year -1 gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March, with 153 days to five months. For 1970-01-01 the year has become 1969,
    // so era is 4, yoe 369 and doy 306; doe comes to 135080, and 4 * 146097 + 135080 - 719468 is
    // 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the next calendar year, undoing the shift in DaysFromCivil.
    y = static_cast<int>(yy + (m <= 2));
}
// 1899-12-30 is 25569 days before 1970-01-01.
constexpr int64_t kUnixDateDelta = 25569;
}  // namespace

bool IsLeapYear(int y) {
    return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
    if (!IsValidDate(y, m, d)) return false;
    out = static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + kUnixDateDelta);
    return true;
}

bool TryEncodeTime(int h, int n, int s, int ms, TDateTime& out) {
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return false;
    // Summed in milliseconds and divided once: 18:00 is 64800000 / 86400000 = 0.75, and the result
    // stays below 1.
    out = (((h * 60.0 + n) * 60.0 + s) * 1000.0 + ms) / kMSecsPerDay;
    return true;
}

TDateTime EncodeDate(int y, int m, int d) {
    TDateTime r;
    if (!TryEncodeDate(y, m, d, r)) throw EConvertError("Invalid argument to date encode");
    return r;
}

TDateTime EncodeTime(int h, int n, int s, int ms) {
    TDateTime r;
    if (!TryEncodeTime(h, n, s, ms, r)) throw EConvertError("Invalid argument to time encode");
    return r;
}

// Day -1 at 06:00 becomes -1.25 and not -0.75, so cutting off the fraction still gives the right
// day. A bad date or time raises before anything is combined.
TDateTime EncodeDateTime(int y, int m, int d, int h, int n, int s, int ms) {
    const TDateTime date = EncodeDate(y, m, d);
    const TDateTime time = EncodeTime(h, n, s, ms);
    // Before the epoch the fraction still counts forward from midnight.
    return date < 0 ? date - time : date + time;
}

TDateParts DecodeDateTime(TDateTime dt) {
    TDateParts p{};
    const double whole = std::trunc(dt);
    // The time is the distance from the whole part whatever the sign, so -1.25 reads as 06:00 on
    // day -1.
    double frac = std::fabs(dt - whole);
    // Rounding absorbs the error of a fraction that a double cannot hold exactly; cutting off
    // could show a time one millisecond early.
    int64_t ms = std::llround(frac * kMSecsPerDay);
    int64_t days = static_cast<int64_t>(whole);
    if (ms >= static_cast<int64_t>(kMSecsPerDay)) {
        ms -= static_cast<int64_t>(kMSecsPerDay);
        days += dt < 0 ? -1 : 1;
    }
    CivilFromDays(days - kUnixDateDelta, p.Year, p.Month, p.Day);
    p.MSec = static_cast<int>(ms % 1000);
    ms /= 1000;
    p.Second = static_cast<int>(ms % 60);
    ms /= 60;
    p.Minute = static_cast<int>(ms % 60);
    p.Hour = static_cast<int>(ms / 60);
    return p;
}

int DayOfWeek(TDateTime dt) {
    // Truncation, not floor, finds the day because fractions count forward on both sides of zero:
    // -1.25 is day -1, a Friday.
    const int64_t days = static_cast<int64_t>(std::trunc(dt));
    // 30 Dec 1899 was a Saturday (7).
    int64_t w = (days + 6) % 7;
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

TDateTime UnixToDateTime(int64_t unixSeconds) {
    return static_cast<double>(unixSeconds) / kSecondsPerDay + kUnixDateDelta;
}

int64_t DateTimeToUnix(TDateTime dt) {
    return std::llround((dt - kUnixDateDelta) * kSecondsPerDay);
}

namespace {
// INT64_MIN: no moment fixed.
std::atomic<int64_t> gNowOverride{std::numeric_limits<int64_t>::min()};
}  // namespace

int64_t UnixTimeMs() {
    // Loaded once, so the test and the returned value cannot come from two different settings.
    // Relaxed order is enough because no other data depends on this value.
    const int64_t fixed = gNowOverride.load(std::memory_order_relaxed);
    if (fixed != std::numeric_limits<int64_t>::min()) return fixed;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetNowOverride(std::optional<int64_t> unixMs) {
    gNowOverride.store(unixMs.value_or(std::numeric_limits<int64_t>::min()), std::memory_order_relaxed);
}

TDateTime NowUTC() {
    return static_cast<double>(UnixTimeMs()) / kMSecsPerDay + kUnixDateDelta;
}

TDateTime Now() {
    const int64_t ms = UnixTimeMs();
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
}

TDateTime Date() {
    return std::trunc(Now());
}

TDateTime IncMonth(TDateTime dt, int months) {
    const TDateParts p = DecodeDateTime(dt);
    // Months are counted from year 0 in 64 bits, so the sum cannot overflow. 31 January 2023 plus
    // 1 gives 24277, which is year 2023 and month 2, and the day drops from 31 to 28. A result
    // outside years 1 to 9999 makes EncodeDate raise.
    int64_t total = static_cast<int64_t>(p.Year) * 12 + (p.Month - 1) + months;
    const int y = static_cast<int>(total / 12);
    const int m = static_cast<int>(total % 12) + 1;
    const int d = std::min(p.Day, DaysInMonth(y, m));
    const double frac = dt - std::trunc(dt);
    return EncodeDate(y, m, d) + frac;
}

std::string FormatDateTime(std::string_view f, TDateTime dt) {
    const TDateParts p = DecodeDateTime(dt);
    std::string out;
    out.reserve(f.size() + 8);
    auto num = [&](int v, int width) {
        if (v < 0) {
            std::string s = std::to_string(v);
            while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
            out += s;
            return;
        }
        // Digits are gathered from last to first and written out backwards; the do-while makes 0
        // come out as one digit.
        char digits[12];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        for (; n < width; ++n) digits[n] = '0';
        while (n > 0) out += digits[--n];
    };
    // With "am/pm" in the format the hours count 1 to 12.
    auto isAmPm = [&f](size_t at) {
        if (f.size() - at < 5) return false;
        for (size_t k = 0; k < 5; ++k)
            if ((f[at + k] | 0x20) != "am/pm"[k]) return false;
        return true;
    };
    // Searched before anything is written, as an hour may stand ahead of its marker. Quoted text
    // does not count, and an unclosed quote ends the search because the rest is literal.
    bool twelveHours = false;
    for (size_t k = 0; k < f.size() && !twelveHours; ++k) {
        if (f[k] == '"' || f[k] == '\'') {
            const size_t end = f.find(f[k], k + 1);
            if (end == std::string_view::npos) break;
            k = end;
            continue;
        }
        twelveHours = isAmPm(k);
    }
    const int hour = twelveHours ? (p.Hour % 12 == 0 ? 12 : p.Hour % 12) : p.Hour;
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        // Tested before the letter runs, else the first m of the marker would print the month. Its
        // first letter alone decides the case.
        if (isAmPm(i)) {
            const bool upper = c == 'A';
            out += p.Hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            i += 5;
            continue;
        }
        // A run is the same letter in either case and is used up whole: ddd prints like dd, and
        // yyy like yy.
        size_t run = 1;
        while (i + run < f.size() && (f[i + run] | 0x20) == (c | 0x20)) ++run;
        switch (c | 0x20) {
            case 'd':
                num(p.Day, run >= 2 ? 2 : 1);
                break;
            case 'm':
                num(p.Month, run >= 2 ? 2 : 1);
                break;
            case 'y':
                run >= 4 ? num(p.Year, 4) : num(p.Year % 100, 2);
                break;
            case 'h':
                num(hour, run >= 2 ? 2 : 1);
                break;
            case 'n':
                num(p.Minute, run >= 2 ? 2 : 1);
                break;
            case 's':
                num(p.Second, run >= 2 ? 2 : 1);
                break;
            case 'z':
                num(p.MSec, run >= 3 ? 3 : 1);
                break;
            case '"':
            case '\'': {
                // An unclosed quote copies up to the end of the format. The continue skips the i
                // += run below, as run does not measure quoted text.
                const size_t end = f.find(c, i + 1);
                const size_t stop = end == std::string_view::npos ? f.size() : end;
                out.append(f.substr(i + 1, stop - i - 1));
                i = stop + 1;
                continue;
            }
            default:
                out.append(f.substr(i, run));
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace nv

namespace nv {

namespace {
struct TDateScanner {
    std::string_view s;
    size_t pos = 0;
    void SkipBlanks() {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    }
    bool Take(char c) {
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Up to maxDigits decimal digits; digits is how many were read.
    bool Number(int& value, int& digits, int maxDigits = 4) {
        value = 0;
        digits = 0;
        // The limit keeps value from overflowing, and a digit left over fails the read: 12345 with
        // maxDigits 4 stops at 1234 and returns false.
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < maxDigits) {
            value = value * 10 + (s[pos++] - '0');
            ++digits;
        }
        return digits > 0 && !(pos < s.size() && s[pos] >= '0' && s[pos] <= '9');
    }
};
}  // namespace

bool TryStrToDateTime(std::string_view text, std::string_view shortDateFormat, TDateTime& out) {
    // The order of day, month and year, and the separator, as the format has them.
    std::string order;
    char sep = 0;
    bool quoted = false;
    char quote = 0;
    // For dd.mm.yyyy the order becomes "dmy" and sep '.'. Repeated letters are noted once, quoted
    // text is passed over, and the first character that is neither letter nor blank becomes the
    // separator.
    for (char c : shortDateFormat) {
        if (quoted) {
            quoted = c != quote;
            continue;
        }
        if (c == '"' || c == '\'') {
            quoted = true;
            quote = c;
            continue;
        }
        const char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (l == 'd' || l == 'm' || l == 'y') {
            if (order.find(l) == std::string::npos) order += l;
        } else if (!sep && l != ' ' && !(l >= 'a' && l <= 'z')) {
            sep = c;
        }
    }
    if (order.size() != 3 || !sep) return false;

    TDateScanner sc{text};
    int values[3], digits[3], count = 0;
    // A missing separator after the second number means no year was given: with sep '.', 1.2 10:30
    // leaves the loop with count 2 and pos at the blank.
    for (; count < 3; ++count) {
        if (count > 0 && !sc.Take(sep)) break;
        sc.SkipBlanks();
        if (!sc.Number(values[count], digits[count])) return false;
    }
    if (count < 2) return false;
    const int currentYear = DecodeDateTime(Date()).Year;
    int day = 0, month = 0, year = currentYear, yearDigits = 4;
    if (count == 2) {
        // Day and month in the format's order, the year left out.
        const bool monthFirst = order.find('m') < order.find('d');
        month = values[monthFirst ? 0 : 1];
        day = values[monthFirst ? 1 : 0];
    } else {
        for (int i = 0; i < 3; ++i) {
            if (order[i] == 'd') day = values[i];
            if (order[i] == 'm') month = values[i];
            if (order[i] == 'y') year = values[i], yearDigits = digits[i];
        }
    }
    // In 2024 base is 1974: 74 becomes 1974, while 73 becomes 1973, lies below base and moves to
    // 2073. With the year left out yearDigits stays 4 and this is skipped.
    if (yearDigits <= 2) {
        const int base = currentYear - 50;
        year += base / 100 * 100;
        if (year < base) year += 100;
    }
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date)) return false;

    TDateTime time = 0;
    const size_t beforeBlanks = sc.pos;
    sc.SkipBlanks();
    if (sc.pos < text.size()) {
        if (sc.pos == beforeBlanks) return false;
        int h = 0, n = 0, sec = 0, ms = 0, d = 0;
        if (!sc.Number(h, d, 2) || !sc.Take(':') || !sc.Number(n, d, 2)) return false;
        if (sc.Take(':')) {
            if (!sc.Number(sec, d, 2)) return false;
            if (sc.Take('.')) {
                if (!sc.Number(ms, d, 3)) return false;
                // The digits are a decimal fraction: .5 is read with d = 1 and grows from 5 to
                // 500.
                for (; d < 3; ++d) ms *= 10;
            }
        }
        sc.SkipBlanks();
        if (sc.pos != text.size() || !TryEncodeTime(h, n, sec, ms, time)) return false;
    }
    // First write to out, so a failed parse leaves the caller's value as it was.
    out = date < 0 ? date - time : date + time;
    return true;
}

}  // namespace nv
