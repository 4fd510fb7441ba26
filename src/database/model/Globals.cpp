/*
 * Turns the expiry setting into a day number and a dots-per-inch value into a scale factor, and
 * hands out two process-wide string lists. The parameterless date routine only feeds the current
 * setting and today's date into the one that computes.
 */
#include "database/model/Globals.h"

#include <cmath>

namespace nv {

int GetDefaultExpiryDate() {
    return GetDefaultExpiryDate(ExpiryMode, Date());
}

int GetDefaultExpiryDate(int expiryMode, TDateTime today) {
    // Periods count from midnight, so the time of day has no influence.
    const TDateTime day = std::trunc(today);
    TDateTime result;
    switch (expiryMode) {
        case 0:
            return kNeverExpires;
        case 1:
            result = day + 1;
            break;
        case 2:
            result = day + 5;
            break;
        case 3:
            result = day + 7;
            break;
        case 4:
            result = day + 14;
            break;
        case 5:
            result = IncMonth(day, 1);
            break;
        case 7:
            result = IncMonth(day, 6);
            break;
        case 8:
            result = IncMonth(day, 12);
            break;
        default:  // 6 and any value out of range
            result = IncMonth(day, 3);
            break;
    }
    return static_cast<int>(std::trunc(result));
}

float DPIScale(int pixelsPerInch) {
    // The cast keeps the fraction: 144 gives 1.5.
    return static_cast<float>(pixelsPerInch) / 96.0f;
}

TStringList& MRUList() {
    static TStringList list;
    return list;
}

TStringList& MRUKeysList() {
    static TStringList list;
    return list;
}

}  // namespace nv
