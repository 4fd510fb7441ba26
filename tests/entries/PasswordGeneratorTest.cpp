// The generator's draws with a seeded source: classes within their sets, the
// spread of the characters, the failures, the rebalancing and the templates.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "database/model/GenTemplates.h"
#include "entries/core/PasswordGenerator.h"
#include "entries/core/PasswordTemplates.h"

namespace nv {
namespace {

// The engine gives the same numbers for the same seed, which makes the statistical tests below
// repeatable. The mapping to a range is left to the standard library and can differ between
// libraries, so a limit may be met differently elsewhere.
class TSeededRandom : public IRandomSource {
public:
    explicit TSeededRandom(uint32_t seed) : FEngine(seed) {}
    // Both ends are included. The distribution is built anew for each draw, so the engine is the
    // only state.
    uint32_t Uniform(uint32_t lo, uint32_t hi) override { return std::uniform_int_distribution<uint32_t>(lo, hi)(FEngine); }

private:
    std::mt19937 FEngine;
};

// The array follows the order of TGenClass: lower case, upper case, digits and so on, with the
// custom class last. Everything else keeps its default.
TGeneratorOptions OnlyClasses(std::array<bool, gcCount> classes, int length = 24) {
    TGeneratorOptions o = DefaultGeneratorOptions(u"");
    o.Classes = classes;
    o.Length = length;
    return o;
}

// Turns the outcome into a text to compare: the id of the generator's error, or "none" when it
// succeeds. Other exceptions pass through and fail the test.
std::string Id(const std::function<void()>& f) {
    try {
        f();
    } catch (const EGeneratorError& e) {
        return e.Id;
    }
    return "none";
}

TEST(PasswordGenerator, EveryClassDrawsFromItsSet) {
    TSeededRandom random(1);
    for (int k = 0; k < gcCount; ++k) {
        SCOPED_TRACE(k);
        std::array<bool, gcCount> classes{};
        // One class at a time, so a character from a different set cannot hide behind a second
        // class.
        classes[static_cast<size_t>(k)] = true;
        TGeneratorOptions o = OnlyClasses(classes, 200);
        o.AdditionalText = u"\u00c4\u00e4\u00d6\u00f6\u00dc\u00fc\u00df\u20ac";  // the euro sign is above 255
        const TCharSet set = ClassCharSet(static_cast<TGenClass>(k), o.AdditionalText);
        std::set<char16_t> seen;
        for (char16_t c : GeneratePassword(o, random)) {
            // Has to stop the test before the next line, where the character is the index into a
            // set of 256. The euro sign, 0x20ac, must have been left out.
            ASSERT_LT(c, 256);
            EXPECT_TRUE(set[c]) << int(c);
            seen.insert(c);
        }
        size_t members = 0;
        for (bool b : set) members += b;
        // For a set of 32, the chance to miss a given character in 200 draws is (31/32)^200, about
        // 0.0018, or some 6 percent for the whole set. The fixed seed keeps this from failing now
        // and then, but another seed could need more draws.
        EXPECT_EQ(seen.size(), members);  // 200 draws reach every member of sets of up to 32
    }
}

TEST(PasswordGenerator, ChiSquareOfCharactersAndClasses) {
    TSeededRandom random(7);
    // Digits alone: each digit equally likely.
    TGeneratorOptions digits = OnlyClasses({false, false, true, false, false}, 20000);
    std::map<char16_t, int> count;
    for (char16_t c : GeneratePassword(digits, random)) ++count[c];
    // The sum below runs over the digits that occurred, so a missing one would not add to it. This
    // check catches that.
    ASSERT_EQ(count.size(), 10u);
    double chi = 0;
    // 20000 draws over ten digits make 2000 each. A digit drawn 2100 times adds 100 * 100 / 2000 =
    // 5 to the sum.
    for (const auto& [c, n] : count) chi += (n - 2000.0) * (n - 2000.0) / 2000.0;
    EXPECT_LT(chi, 27.9);  // 9 degrees of freedom, p = 0.001

    // Four classes of weight 20 each (r = 0 wasted): each class a quarter.
    TGeneratorOptions four = OnlyClasses({true, true, true, true, false}, 20000);
    int classCount[4]{};
    for (char16_t c : GeneratePassword(four, random)) {
        for (int k = 0; k < 4; ++k)
            if (ClassCharSet(static_cast<TGenClass>(k))[c]) ++classCount[k];
    }
    chi = 0;
    for (int n : classCount) chi += (n - 5000.0) * (n - 5000.0) / 5000.0;
    EXPECT_LT(chi, 16.3);  // 3 degrees of freedom, p = 0.001

    // Weights 60 and 40 between lower and upper.
    TGeneratorOptions weighted = OnlyClasses({true, true, false, false, false}, 10000);
    // The weights of the three classes that are off do not count, so 60 and 40 make up the whole.
    weighted.Weights = {60, 40, 20, 20, 20};
    int lower = 0;
    for (char16_t c : GeneratePassword(weighted, random)) lower += (c >= u'a' && c <= u'z');
    // The standard deviation of this share is about 0.005 for 10000 draws, so the tolerance is
    // four of them.
    EXPECT_NEAR(lower / 10000.0, 0.6, 0.02);
}

TEST(PasswordGenerator, RulesOfThePassword) {
    TSeededRandom random(3);
    TGeneratorOptions o = OnlyClasses({false, false, true, false, false}, 300);
    o.NoConsecutive = true;
    for (int round = 0; round < 20; ++round) {
        const std::u16string p = GeneratePassword(o, random);
        for (size_t i = 1; i < p.size(); ++i) ASSERT_NE(p[i], p[i - 1]) << i;  // from the second character on
    }
    o.UseOnlyChars = true;
    // The blanks around the text are dropped, leaving a and b. As no character may repeat, the
    // result can only alternate between the two.
    o.UseOnlyText = u"  ab  ";
    o.Length = 100;
    const std::u16string alternating = GeneratePassword(o, random);
    for (size_t i = 1; i < alternating.size(); ++i) ASSERT_NE(alternating[i], alternating[i - 1]);

    // Four characters for four classes leave exactly one place for each. Free draws would manage
    // that in 24 of 256 cases, about 9 percent, so 50 rounds show that the rule works.
    TGeneratorOptions force = OnlyClasses({true, true, true, true, false}, 4);
    force.ForceAll = true;
    for (int round = 0; round < 50; ++round) {
        const std::u16string p = GeneratePassword(force, random);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](char16_t c) { return ClassCharSet(TGenClass(k))[c]; }));
    }
    TGeneratorOptions exclude = OnlyClasses({true, true, true, true, false}, 500);
    exclude.Exclude = true;
    exclude.ExcludeChars = kDefaultExcludeText;
    for (char16_t c : GeneratePassword(exclude, random)) EXPECT_EQ(kDefaultExcludeText.find(c), std::u16string::npos);
}

TEST(PasswordGenerator, Failures) {
    TSeededRandom random(5);
    TGeneratorOptions o = DefaultGeneratorOptions(u"");
    // IDS_1 stands for no text to draw from, IDS_2 for fewer than two different characters, IDS_4
    // for no class at all, and IDS_6 for options that no password can meet. Texts of blanks count
    // as empty, and "ao" with exclusion leaves only the a.
    const struct {
        const char* Name;
        std::function<void(TGeneratorOptions&)> Set;
        const char* Id;
    } cases[] = {
        {"use-only empty", [](TGeneratorOptions& x) { x.UseOnlyChars = true, x.UseOnlyText = u"   "; }, "IDS_1"},
        {"one repeated", [](TGeneratorOptions& x) { x.UseOnlyChars = true, x.UseOnlyText = u"aaaa"; }, "IDS_2"},
        {"one left after exclusion",
         [](TGeneratorOptions& x) { x.UseOnlyChars = true, x.UseOnlyText = u"ao", x.Exclude = true; }, "IDS_2"},
        {"two left without exclusion", [](TGeneratorOptions& x) { x.UseOnlyChars = true, x.UseOnlyText = u"ao"; },
         "none"},
        {"no class", [](TGeneratorOptions& x) { x.Classes = {}; }, "IDS_4"},
        {"custom empty", [](TGeneratorOptions& x) { x.Classes[gcCustom] = true, x.AdditionalText = u" "; }, "IDS_1"},
        {"all digits excluded",
         [](TGeneratorOptions& x) {
             x.Classes = {false, false, true, false, false}, x.Exclude = true, x.ExcludeChars = u"0123456789";
         },
         "IDS_6"},
        {"force all in 2 characters",
         [](TGeneratorOptions& x) { x.Classes = {true, true, true, false, false}, x.ForceAll = true, x.Length = 2; },
         "IDS_6"},
    };
    for (const auto& c : cases) {
        // Each case starts from the defaults, so a change made by one does not reach the next.
        TGeneratorOptions x = o;
        c.Set(x);
        EXPECT_EQ(Id([&] { GeneratePassword(x, random); }), c.Id) << c.Name;
    }
}

TEST(PasswordGenerator, BestCandidateAndDictionaryDrops) {
    TSeededRandom random(11);
    TGeneratorOptions o = OnlyClasses({true, true, true, true, false}, 12);
    o.Rounds = 100;
    std::vector<int> scores;
    // Rates a candidate by its number of different characters, which is easy to work out again for
    // the winner. The scores are kept to find the highest.
    const auto rate = [&](std::u16string_view p) {
        const int s = static_cast<int>(std::set<char16_t>(p.begin(), p.end()).size());
        scores.push_back(s);
        return s;
    };
    // A null checker skips the dictionary, so each of the 100 rounds yields one candidate and one
    // score.
    const std::u16string best = GenerateBestPassword(o, random, nullptr, rate);
    ASSERT_EQ(scores.size(), 100u);
    EXPECT_EQ(static_cast<int>(std::set<char16_t>(best.begin(), best.end()).size()),
              *std::max_element(scores.begin(), scores.end()));

    int checks = 0;
    // Calls each candidate a dictionary word, so none is accepted. The generator must give up
    // after 1001 checks and not loop forever.
    const auto always = [&](std::u16string_view) { return ++checks, true; };
    EXPECT_EQ(Id([&] { GenerateBestPassword(o, random, always, rate); }), "IDS_6");
    EXPECT_EQ(checks, 1001);
    // With the option off, the same checker no longer prevents a result.
    o.CheckDictionary = false;
    EXPECT_EQ(GenerateBestPassword(o, random, always, rate).size(), 12u);
}

TEST(GeneratorWeights, Rebalancing) {
    const struct {
        const char* Name;
        std::array<int, gcCount> Weights;
        std::array<bool, gcCount> On;
        // The class whose weight the user moved keeps its value, and the others share the rest. -1
        // means that a class was switched on or off, and then all active ones get equal parts.
        int Changed;
        std::array<int, gcCount> Expected;
    } cases[] = {
        {"first raised to 60", {60, 20, 20, 20, 20}, {true, true, true, true, false}, 0, {60, 13, 13, 13, 20}},
        {"only class", {35, 20, 20, 20, 20}, {true, false, false, false, false}, 0, {100, 20, 20, 20, 20}},
        {"class switched", {20, 20, 20, 20, 20}, {true, true, false, false, false}, -1, {50, 50, 20, 20, 20}},
        {"one class switched on alone", {40, 20, 20, 20, 20}, {true, false, false, false, false}, -1,
         {100, 20, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        auto w = c.Weights;
        // In the first case 100 - 60 = 40 is shared by three classes, 13 each. The sum is 99
        // because the division drops the rest. The class that is off keeps its 20.
        RebalanceWeights(w, c.On, c.Changed);
        EXPECT_EQ(w, c.Expected) << c.Name;
    }
}

TEST(GeneratorTemplates, WeightsReadBack) {
    const struct {
        // Values from 0 to 100 are read as they are. The larger ones in the table agree with a
        // whole-number division by 50: 101 gives 2, 1000 gives 20 and 4999 gives 99. Negative ones
        // and 5000 fall back to 20.
        int Stored, Shown;
    } cases[] = {{-5, 20}, {0, 0}, {1, 1}, {20, 20}, {99, 99}, {100, 100}, {101, 2}, {1000, 20}, {4999, 99},
                 {5000, 20}};
    for (const auto& c : cases) EXPECT_EQ(NormalizeWeight(c.Stored), c.Shown) << c.Stored;
}

TEST(GeneratorTemplates, RoundTripThroughTemplate) {
    TGeneratorOptions o;
    o.UseOnlyChars = true;
    o.UseOnlyText = u"abc\u00e4";
    o.Classes = {false, true, true, false, true};
    // Five different weights, so two that were swapped on the way would show.
    o.Weights = {7, 100, 33, 1, 59};
    o.AdditionalText = u"\u00df";
    o.ForceAll = o.Exclude = o.NoConsecutive = true;
    o.CheckDictionary = false;
    o.ExcludeChars = u"xyz";
    o.Length = 77;
    o.Rounds = 50;
    TGenTemplate t;
    OptionsToTemplate(o, t);
    // Starts from the defaults and not from a copy of o, so an option lost on the way has a chance
    // to show.
    TGeneratorOptions back;
    TemplateToOptions(t, back);
    EXPECT_EQ(back.UseOnlyChars, o.UseOnlyChars);
    EXPECT_EQ(back.UseOnlyText, o.UseOnlyText);
    EXPECT_EQ(back.Classes, o.Classes);
    EXPECT_EQ(back.Weights, o.Weights);
    EXPECT_EQ(back.AdditionalText, o.AdditionalText);
    EXPECT_EQ(back.ForceAll, o.ForceAll);
    EXPECT_EQ(back.Exclude, o.Exclude);
    EXPECT_EQ(back.ExcludeChars, o.ExcludeChars);
    EXPECT_EQ(back.NoConsecutive, o.NoConsecutive);
    EXPECT_EQ(back.CheckDictionary, o.CheckDictionary);
    EXPECT_EQ(back.Length, o.Length);
    EXPECT_EQ(back.Rounds, o.Rounds);
}

TEST(GeneratorTemplates, Deduce) {
    TGeneratorOptions o = DefaultGeneratorOptions(u"");
    const TGeneratorOptions before = o;
    // A password of blanks gives nothing to deduce, and the options stay as they were.
    DeduceOptions(u"   ", o, nullptr);
    EXPECT_EQ(o.Length, before.Length);
    EXPECT_EQ(o.Classes, before.Classes);

    DeduceOptions(u"ab", o, nullptr);
    // Two characters would be too short, so the length is raised to 5.
    EXPECT_EQ(o.Length, 5);

    const auto noWord = [](std::u16string_view) { return false; };
    DeduceOptions(u"hello\u00e4\u00e4W1!", o, noWord);
    // Five letters of "hello", two umlauts and "W1!" make ten. Five of ten in lower case give the
    // weight 50, and two umlauts give the custom class 20.
    EXPECT_EQ(o.Length, 10);
    EXPECT_EQ(o.Classes, (std::array<bool, gcCount>{true, true, true, true, true}));
    // The umlaut occurs twice in the password but is listed once.
    EXPECT_EQ(o.AdditionalText, u"\u00e4");
    EXPECT_EQ(o.Weights[gcLower], 50);
    EXPECT_EQ(o.Weights[gcCustom], 20);
    EXPECT_TRUE(o.Exclude);
    // "l" and "1" leave the exclusion text, "o" stays.
    EXPECT_EQ(o.ExcludeChars, u"oO0LI,\u00B4`'\"");
    EXPECT_TRUE(o.CheckDictionary);
    DeduceOptions(u"password", o, [](std::u16string_view) { return true; });
    // The current password is itself a word, so a check that would reject its like is switched
    // off.
    EXPECT_FALSE(o.CheckDictionary);
}

TEST(GeneratorTemplates, SelectionAtStart) {
    // The first three names are the built-in choices. The fourth repeats the first in another
    // letter case, to show which of the two is found.
    const std::vector<std::string> names{"Custom password settings", "Default settings for new passwords",
                                         "Deduce settings from the current password", "custom PASSWORD settings",
                                         "Web"};
    const struct {
        const char* Name;
        bool HasItem;
        int RndType;
        const char* RndCustom;
        const char* Last;
        bool Empty;
        int Expected;
    } cases[] = {
        {"entry with saved template", true, 4, "WEB", "", true, 4},
        {"entry with built-in", true, 2, "", "Web", true, 2},
        {"entry's template gone: last used", true, 7, "Gone", "web", true, 4},
        {"entry, nothing: defaults", true, 9, "Gone", "", true, 1},
        {"built-in name wins", false, 0, "", "CUSTOM PASSWORD SETTINGS", true, 0},
        {"no entry, password handed in", false, 0, "", "", false, 2},
        {"no entry, empty password", false, 0, "", "unknown", true, 1},
    };
    // An entry's own choice comes first, then the template used last, then a built-in one. Names
    // are compared without letter case: "WEB" finds position 4, and "CUSTOM PASSWORD SETTINGS"
    // stops at 0 before it reaches 3. If nothing matches, the result is 1, or 2 when there is no
    // entry but a password to deduce from.
    for (const auto& c : cases)
        EXPECT_EQ(SelectTemplateAtStart(names, c.HasItem, c.RndType, c.RndCustom, c.Last, c.Empty), c.Expected)
            << c.Name;
}

}  // namespace
}  // namespace nv
