// Program-wide values shared by many parts, and the small routines that
// work on them.
#pragma once

#include "base/DateTime.h"
#include "base/StringList.h"

namespace nv {

// The expiry date with which an entry never expires.
constexpr int kNeverExpires = 2147483647;

// Setting: default expiry period of new entries (0 never, 1 one day, 2 five
// days, 3 one week, 4 two weeks, 5 one month, 6 three months, 7 six months,
// 8 one year).
inline int ExpiryMode = 0;

// The expiry day number a new entry receives, from ExpiryMode and today.
int GetDefaultExpiryDate();
// The same for a given mode and day; any mode out of 0..8 counts as three
// months. Months are calendar months: a day the month lacks becomes its last day.
int GetDefaultExpiryDate(int expiryMode, TDateTime today);

// The factor by which sizes designed for 96 dots per inch are scaled.
float DPIScale(int pixelsPerInch);

// Recently used databases (settings section MRU) and the key files recently
// used with them (section MRUKeys); created at first use, kept for the
// lifetime of the process.
TStringList& MRUList();
TStringList& MRUKeysList();

}  // namespace nv
