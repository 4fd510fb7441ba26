#include "base/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace {

TEST(JsonDepth, CountsArraysAndObjectsOutsideStrings) {
    const struct {
        std::string Text;
        int Max;
        bool Within;
    } cases[] = {
        {"", 0, true},
        {"1", 0, true},
        {"[]", 0, false},
        {"[]", 1, true},
        {R"({"a":[{"b":[]}]})", 4, true},
        {R"({"a":[{"b":[]}]})", 3, false},
        // Siblings do not add up.
        {"[[],[],{},[[]]]", 3, true},
        // Brackets in strings, escaped quotes and backslashes.
        {R"(["[[[[{{{{"])", 1, true},
        {R"(["\"[[[[", "x"])", 1, true},
        {R"(["\\", [[]]])", 2, false},
        {R"(["\\", [[]]])", 3, true},
        // An unclosed text counts its open levels; stray closers do not lower the count below zero.
        {std::string(33, '['), 32, false},
        {std::string(32, '['), 32, true},
        {"]]]]" + std::string(3, '['), 2, false},
        {std::string(100000, '[') + std::string(100000, ']'), kMaxJsonDepth, false},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonNestingWithin(c.Text, c.Max), c.Within) << c.Text.substr(0, 40) << " " << c.Max;
    EXPECT_TRUE(JsonNestingWithin(std::string(kMaxJsonDepth, '{')));
}

}  // namespace
}  // namespace nv
