#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/TextArena.h"

using namespace nv;

// Texts from an arena outlive it, copies share and stay equal, and a new
// value of one text leaves the others as they were.
TEST(TextArena, TextsOutliveTheArenaAndKeepTheirValues) {
    std::vector<TArenaText> texts(3000);
    std::vector<std::string> expected;
    {
        auto arena = std::make_unique<TTextArena>();
        for (size_t i = 0; i < texts.size(); ++i) {
            // Enough bytes to need several blocks, one text longer than a block's share.
            expected.push_back(i == 7 ? std::string(10000, 'x') : "text " + std::to_string(i) + std::string(i % 90, '-'));
            texts[i].Assign(expected.back(), arena.get());
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(texts[i].view(), expected[i]) << i;
    EXPECT_EQ(texts[3].view().data()[texts[3].size()], '\0');

    TArenaText copy = texts[5];
    TArenaText moved = std::move(texts[6]);
    texts[5].Assign("changed");
    texts.clear();
    EXPECT_EQ(copy.view(), expected[5]);
    EXPECT_EQ(moved.view(), expected[6]);

    copy = moved;
    copy = copy;
    EXPECT_TRUE(copy == expected[6]);
    moved.Assign("");
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(copy.view(), expected[6]);
}
