/*
 * Checks that Trim strips outer blanks and keeps the inner one.
 */
#include <gtest/gtest.h>

#include "base/StrUtils.h"

TEST(StrUtils, TrimRemovesControlAndBlank) {
    EXPECT_EQ(nv::Trim(" \t a b \r\n"), "a b");
}
