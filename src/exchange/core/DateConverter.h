// Vendor date texts to date-times; 0 when a text is no date.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace nv {

class TDateConverter {
public:
    // The month names of the locale ("en-us", "de-de", "fr", ...; empty or
    // unknown: English). Built in for English, German, French, Spanish and
    // Dutch; other locales from the platform when it has them.
    explicit TDateConverter(std::string_view localeName = {});

    // "March 7, 2021": the long month name before the first space and the
    // first "d, yyyy" (or "dd, yyyy") anywhere; the date at midnight.
    TDateTime TextToDate(std::string_view s) const;

    // The first match of regExp (a Perl-compatible expression) in the text:
    // group 1 the month, group 2 the year; a year below 100 lies in the
    // current century (of now, else of the clock). The first of the month.
    static TDateTime ExpiryTextToDate(std::string_view expiryText, std::string_view regExp,
                                      std::optional<TDateTime> now = std::nullopt);

    const std::array<std::string, 12>& LongMonthNames() const { return FMonthNames; }

private:
    std::array<std::string, 12> FMonthNames;
};

}  // namespace nv
