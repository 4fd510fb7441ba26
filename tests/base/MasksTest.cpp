/*
 * Runs MatchesMask over a table of text, mask and expected answer. The rows cover the star, the
 * question mark, sets in brackets, ASCII case and empty input on either side.
 */
#include "base/Masks.h"

#include <gtest/gtest.h>

using namespace nv;

// The row of many a's ends in b while its mask ends in c, so it can never match; a matcher that
// tries each star at each position would take very long to say so.
TEST(Masks, WholeTextIgnoringCase) {
    const struct {
        const char* text;
        const char* mask;
        bool match;
    } cases[] = {
        {"https://mail.example.com/login", "*", true},
        {"", "*", true},
        {"", "", true},
        {"x", "", false},
        {"https://mail.example.com/login", "*example.com*", true},
        {"https://mail.EXAMPLE.com/login", "*example.COM*", true},
        {"https://mail.example.com/login", "*example.com", false},  // the whole text
        {"https://mail.example.com/login", "https://mail.example.com/login", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"äbc", "?bc", true},  // one character, not one byte
        {"a1c", "a[0-9]c", true},
        {"aXc", "a[0-9]c", false},
        {"aXc", "a[!0-9]c", true},
        {"a5c", "a[!0-9]c", false},
        {"aBc", "a[abc]c", true},
        {"a-c", "a[x-]c", true},
        {"abc", "a[bc", false},  // unclosed set
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", false},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.text, c.mask), c.match) << c.text << " / " << c.mask;
}
