/*
 * Reads fixed-position digits, date-times and lines out of imported text; bad input is reported
 * through the return value.
 */
#include "exchange/core/ImportValues.h"

#include "base/StringList.h"

namespace nv {

bool ReadDigits(std::string_view text, size_t from, size_t count, int& value) {
    if (text.size() < from + count) return false;
    // Digits before a bad character stay in value, so it counts only after true. "2024" builds up
    // as 2, 20, 202, 2024.
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

TDateTime ParseImportISODateTime(std::string_view text) {
    int y, m, d, h, n, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, m) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, n) || !ReadDigits(text, 17, 2, s))
        return 0;
    TDateTime date = 0, time = 0;
    // The digits may still name no real day, such as month 13, so the encoders have the last word.
    if (!TryEncodeDate(y, m, d, date) || !TryEncodeTime(h, n, s, 0, time)) return 0;
    return date + time;
}

std::vector<std::string> TextLines(std::string_view text) {
    TStringList lines;
    lines.SetText(text);
    return lines.Items();
}

}  // namespace nv
