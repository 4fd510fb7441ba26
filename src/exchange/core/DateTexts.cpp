/*
 * Reads a date text in ISO 8601 form first and then with the import's own patterns in turn. Only
 * an ISO time that states a zone is shifted to local time; others are taken as written.
 */
#include "exchange/core/DateTexts.h"

#include <cmath>
#include <ctime>
#include <string>

#include "base/StrUtils.h"
#include "exchange/core/ImportOptions.h"

namespace nv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Universal time to the local time of the process's zone.
TDateTime UtcToLocal(TDateTime utc) {
    const int64_t seconds = DateTimeToUnix(utc);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // When the zone conversion fails, here or in the encoding below, the universal time is
    // returned unchanged.
    if (!localtime_r(&t, &tm)) return utc;
    // The tm fields hold whole seconds only, so the fraction of a second is kept aside and added
    // back at the end.
    const double fraction = utc * kSecondsPerDay - std::floor(utc * kSecondsPerDay);
    TDateTime local;
    if (!TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, local)) return utc;
    TDateTime time;
    if (!TryEncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, 0, time)) return utc;
    return local + time + fraction / kSecondsPerDay;
}

// "yyyy-mm-ddThh:nn[:ss[.zzz]][Z|+hh:nn|-hh:nn]".
bool TryReadIso(std::string_view text, TDateTime& out) {
    // 16 is the length of "yyyy-mm-ddThh:nn"; tested first, it also covers the fixed indices after
    // it.
    if (text.size() < 16 || text[10] != 'T' || !IsDigit(text[0]) || text[4] != '-') return false;
    std::string plain(text.substr(0, 10));
    std::string_view rest = text.substr(11);
    int offsetMinutes = 0;
    bool zoned = false;
    if (!rest.empty() && (rest.back() == 'Z' || rest.back() == 'z')) {
        zoned = true;
        rest.remove_suffix(1);
    } else if (rest.size() > 6 && (rest[rest.size() - 6] == '+' || rest[rest.size() - 6] == '-') &&
               rest[rest.size() - 3] == ':') {
        const std::string_view zone = rest.substr(rest.size() - 6);
        int h = 0, m = 0;
        if (!TryStrToInt(zone.substr(1, 2), h) || !TryStrToInt(zone.substr(4, 2), m)) return false;
        // The sign covers hours and minutes: "+02:00" gives 120 and "-05:30" gives -330.
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (h * 60 + m);
        zoned = true;
        rest.remove_suffix(6);
    }
    plain += ' ';
    plain += rest;
    TDateTime value;
    if (!TryStrToDateTime(plain, "yyyy-mm-dd", value)) return false;
    // 10:30 at "+02:00" is 10:30 less 120 minutes, so 08:30 in universal time, before the shift to
    // local time.
    if (zoned) value = UtcToLocal(value - offsetMinutes / (24.0 * 60.0));
    out = value;
    return true;
}

}  // namespace

bool TryReadDateText(std::string_view text, const TImportOptions& options, TDateTime& out) {
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty()) return false;
    if (TryReadIso(trimmed, out)) return true;
    // The order of the patterns decides an ambiguous text: "03/04/2021" goes to whichever
    // day-first or month-first pattern comes earlier.
    for (const std::string& format : options.DateFormats)
        if (TryStrToDateTime(trimmed, format, out)) return true;
    return false;
}

}  // namespace nv
