/*
 * Feeds RTF sources from a table to RtfToPlainText and compares the plain text; a failure prints
 * the source.
 */
#include <gtest/gtest.h>

#include "exchange/core/RtfText.h"

namespace nv {
namespace rtftext_test {

TEST(RtfText, VisibleTextLineByLine) {
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}\\f0 Hello\\par World\\par}",
         "Hello\r\nWorld"},
        {"{\\rtf1 a{\\*\\generator Riched20;}b{\\*\\unknown x}c}", "abc"},
        {"{\\rtf1 \\'e4\\'fc\\'80 \\u8364?\\uc2\\u-3856xy z}", "\xC3\xA4\xC3\xBC\xE2\x82\xAC \xE2\x82\xAC\xEF\x83\xB0 z"},
        {"{\\rtf1 \\{x\\}\\\\ \\tab\\~end\\line}", "{x}\\ \t\xC2\xA0" "end"},
        {"{\\rtf1\r\nline\r\nbreaks in the source\\par\\par}", "linebreaks in the source\r\n"},
        {"{\\rtf1 \\u55357?\\u56832?}", "\xF0\x9F\x98\x80"},
        {"not rich text", "not rich text"},
        {"{\\rtf1 unclosed {group", "unclosed group"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.rtf;
}

}  // namespace rtftext_test
}  // namespace nv
