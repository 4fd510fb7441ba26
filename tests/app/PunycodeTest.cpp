#include "app/Punycode.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(Punycode, EncodesLabelsAsRfc3492) {
    const struct {
        const char* label;
        const char* encoded;
    } cases[] = {
        {"b\xC3\xBC"
         "cher",
         "xn--bcher-kva"},
        {"B\xC3\xBC"
         "cher",
         "xn--Bcher-kva"},  // no case folding: the capital stays
        {"m\xC3\xBCnchen", "xn--mnchen-3ya"},
        {"\xE3\x83\x89\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xB3\xE5\x90\x8D\xE4\xBE\x8B", "xn--eckwd4c7cu47r2wf"},
        {"3\xE5\xB9\xB4"
         "B\xE7\xB5\x84\xE9\x87\x91\xE5\x85\xAB\xE5\x85\x88\xE7\x94\x9F",
         "xn--3B-ww4c5e180e575a65lsy2b"},
        // Outside the BMP the two UTF-16 code units are encoded, not the code point.
        {"\xF0\x9F\x98\x80x", "xn--x-7f4gp1m"},
        {"example", "example"},
        {"", ""},
        {"\xFF\xFE", "\xFF\xFE"},  // not UTF-8: unchanged
    };
    for (const auto& c : cases) EXPECT_EQ(PunycodeEncodeLabel(c.label), c.encoded) << c.encoded;
}
