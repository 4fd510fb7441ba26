/*
 * Tables of inputs and expected results for date texts, line-break marks and the decoding of
 * bytes. Text that can't be read as a date gives 0 and no exception, so bad dates stand in the
 * same tables as good ones. Decoding also has inputs that must throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "exchange/core/DateConverter.h"
#include "exchange/core/TextDecoding.h"
#include "exchange/core/TextTools.h"

using nv::EncodeDate;
using nv::TDateConverter;

TEST(DateConverter, LongMonthTexts) {
    const TDateConverter english("en-us");
    const TDateConverter german("de-de");
    struct TCase {
        // A reference, so the converters must be declared before the table and outlive it.
        const TDateConverter& Converter;
        const char* Text;
        nv::TDateTime Expected;
    };
    // Month names belong to the converter's language: "März" is a date in German only, and its
    // capital form matches too. The space and the comma are required. February 31 gives 0 and does
    // not roll over into March, and a time after the year is ignored.
    const std::vector<TCase> cases = {
        {english, "March 7, 2021", EncodeDate(2021, 3, 7)},
        {english, "march 17, 2021", EncodeDate(2021, 3, 17)},
        {english, "December 31, 1999 10:00 PM", EncodeDate(1999, 12, 31)},
        {english, "M\xC3\xA4rz 7, 2021", 0},
        {german, "M\xC3\xA4rz 7, 2021", EncodeDate(2021, 3, 7)},
        {german, "M\xC3\x84RZ 7, 2021", EncodeDate(2021, 3, 7)},
        {english, "March7,2021", 0},
        {english, "February 31, 2021", 0},
        {english, "March 7 2021", 0},
        {english, "March 123, 2021", EncodeDate(2021, 3, 23)},
        {english, "", 0},
    };
    for (const TCase& c : cases) EXPECT_EQ(c.Converter.TextToDate(c.Text), c.Expected) << c.Text;
}

TEST(DateConverter, ExpiryTexts) {
    // Gives the century for two-digit years: 02/99 is 2099 here, not 1999.
    const nv::TDateTime now = EncodeDate(2024, 5, 6);
    // The first group is the month and the second the year; the day is always the 1st.
    const char* slash = "(\\d\\d)/(\\d{2,4})";
    const char* compact = "(\\d\\d)(\\d\\d\\d\\d)";
    struct TCase {
        const char* Text;
        const char* Pattern;
        nv::TDateTime Expected;
    };
    // The pattern may match inside a longer text. One with a single group, or one that is no valid
    // expression, gives 0 instead of an exception.
    const std::vector<TCase> cases = {
        {"09/25", slash, EncodeDate(2025, 9, 1)},
        {"09/2025", slash, EncodeDate(2025, 9, 1)},
        {"02/99", slash, EncodeDate(2099, 2, 1)},
        {"valid thru 12/2030 only", slash, EncodeDate(2030, 12, 1)},
        {"13/2025", slash, 0},
        {"00/2025", slash, 0},
        {"1/2025", slash, 0},
        {"092025", compact, EncodeDate(2025, 9, 1)},
        {"09/2025", "(\\d\\d)/\\d+", 0},
        {"09/2025", "(unclosed", 0},
        {"", slash, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TDateConverter::ExpiryTextToDate(c.Text, c.Pattern, now), c.Expected) << c.Text << " " << c.Pattern;
}

TEST(TextTools, ReplaceWithLineBreak) {
    // The mark is a backslash and a letter, not a real line feed, and the letter matches in either
    // case.
    EXPECT_EQ(nv::ReplaceWithLineBreak("a\\nb\\Nc", "\\n"), "a\r\nb\r\nc");
    EXPECT_EQ(nv::ReplaceWithLineBreak("one/ntwo", "/n"), "one\r\ntwo");
    EXPECT_EQ(nv::ReplaceWithLineBreak("same", ""), "same");
}

TEST(TextDecoding, MarksCodePagesAndFallback) {
    struct TCase {
        std::string Bytes;
        const char* CodePage;
        std::string Expected;
    };
    // A byte-order mark decides first. Without a mark or a code page, valid UTF-8 is taken as such
    // and anything else as Windows-1252, where 80 is the euro sign. The lengths are given because
    // UTF-16 text holds zero bytes.
    const std::vector<TCase> cases = {
        {"\xEF\xBB\xBFK\xC3\xA4se", "", "K\xC3\xA4se"},
        {std::string("\xFF\xFEK\0\xE4\0", 6), "", "K\xC3\xA4"},
        {std::string("\xFE\xFF\0K\0\xE4", 6), "", "K\xC3\xA4"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "", "\xF0\x9F\x98\x80"},
        {"K\xC3\xA4se", "", "K\xC3\xA4se"},
        {"K\xE4se \x80", "", "K\xC3\xA4se \xE2\x82\xAC"},
        {"K\xE4se", "cp1252", "K\xC3\xA4se"},
        {"\xEF\xBB\xBFok", "UTF-8", "ok"},
        {"K\xE4se", "UTF-8", "K\xEF\xBF\xBDse"},
        {"\xA4", "ISO-8859-15", "\xE2\x82\xAC"},
    };
    for (const TCase& c : cases) EXPECT_EQ(nv::DecodeImportText(c.Bytes, c.CodePage), c.Expected) << c.Bytes;
    // With true as the last argument a bad byte throws; without it the table above expects U+FFFD
    // in its place.
    EXPECT_THROW((void)nv::DecodeImportText("K\xE4se", "UTF-8", true), nv::EEncodingError);
    // Three bytes leave half a UTF-16 unit after the mark.
    EXPECT_THROW((void)nv::DecodeImportText(std::string("\xFF\xFEK", 3), "", true), nv::EEncodingError);
    EXPECT_THROW((void)nv::DecodeImportText("x", "no-such-code-page"), nv::EEncodingError);
}
