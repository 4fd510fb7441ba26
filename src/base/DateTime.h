// Date-times as day numbers: days since 30 December 1899, the time of day as
// the fraction. Formatting and parsing never look at the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

using TDateTime = double;

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMSecsPerDay = 86400000.0;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out);
// Raise EConvertError on invalid arguments.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec = 0);

struct TDateParts {
    int Year, Month, Day, Hour, Minute, Second, MSec;
};
TDateParts DecodeDateTime(TDateTime dt);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime dt);

// The clock behind Now, Date and NowUTC: milliseconds since 1970 in
// universal time, read from the system unless fixed.
int64_t UnixTimeMs();
// Fixes the clock at a moment (tests and fuzz targets, for output that does
// not change between runs); nullopt returns it to the system clock.
void SetNowOverride(std::optional<int64_t> unixMs);

// Local time now.
TDateTime Now();
TDateTime Date();
// Universal time now.
TDateTime NowUTC();
TDateTime UnixToDateTime(int64_t unixSeconds);
int64_t DateTimeToUnix(TDateTime dt);

// Adds months, keeping the day where the month allows it, else the month's last day.
TDateTime IncMonth(TDateTime dt, int months);

// Format tokens: d dd m mm yy yyyy h hh n nn s ss z zzz, and am/pm (AM/PM
// in upper case), which makes the hours count 1 to 12; other characters are
// copied; text in double or single quotes is copied without the quotes.
std::string FormatDateTime(std::string_view format, TDateTime dt);

// Reads a date written in the order of a short date format (the tokens
// above: d, m and y in some order with one separator), optionally followed
// by blanks and a time h:n[:s[.z]]. Without a year the current one counts;
// a one- or two-digit year lies at most 50 years before the current year.
// Blanks may stand before each number. Never looks at the process locale.
bool TryStrToDateTime(std::string_view text, std::string_view shortDateFormat, TDateTime& out);

}  // namespace nv
