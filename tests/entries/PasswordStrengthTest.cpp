// The strength estimate's known answers and the dictionary's hash table.
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include "entries/core/PasswordDictionary.h"
#include "platform/KnownFolders.h"
#include "entries/core/PasswordStrength.h"

namespace nv {
namespace {

// A dictionary file in a fresh folder, removed with the fixture.
class TDictionaryFile {
public:
    // An empty raw counts as none given, so the words' image is written; a non-empty raw goes to
    // the file byte for byte and the words are ignored.
    explicit TDictionaryFile(const std::vector<std::u16string>& words, const std::string& raw = {}) {
        // The process id keeps test programs running side by side apart, and the serial keeps
        // apart several fixtures within one test.
        Path = (std::filesystem::temp_directory_path() /
                ("nv-dict-" + std::to_string(::getpid()) + "-" + std::to_string(++Serial) + ".dic"))
                   .string();
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before Open reads it.
        std::ofstream(Path, std::ios::binary) << (raw.empty() ? BuildDictionaryImage(words.data(), words.size()) : raw);
        Dictionary.Open(Path);
    }
    ~TDictionaryFile() {
        Dictionary.Close();
        std::remove(Path.c_str());
    }
    std::string Path;
    TPasswordDictionary Dictionary;
    static inline int Serial = 0;
};

// The hash is a signed 32-bit number and depends on case. The expected values are fixed, because a
// file of stored hashes would stop matching if the function changed.
TEST(DictionaryHash, KnownAnswers) {
    EXPECT_EQ(DictionaryHash(u""), 0);
    EXPECT_EQ(DictionaryHash(u"abc"), 100387);
    EXPECT_EQ(DictionaryHash(u"abc"), 0x18823);
    EXPECT_NE(DictionaryHash(u"Password"), DictionaryHash(u"password"));
    // The top bit makes negative hashes.
    EXPECT_EQ(DictionaryHash(u"password"), -1593167428);
    EXPECT_EQ(DictionaryHash(u"football"), 426805959);
}

// The program's dictionary opens at its first lookup; a file opened before
// the request, or a close after it, is kept.
TEST(PasswordDictionary, OpenedOnFirstUseKeepsAnExplicitChoice) {
    TDictionaryFile file({u"zebra"});
    OpenPasswordDictionary(file.Path);
    OpenPasswordDictionaryOnFirstUse();
    EXPECT_TRUE(IsDictionaryWord(u"zebra"));
    // Closing the explicit file clears the way for a new request. The close after that request
    // cancels it, so the lookups below open nothing.
    ClosePasswordDictionary();
    OpenPasswordDictionaryOnFirstUse();
    ClosePasswordDictionary();
    EXPECT_FALSE(IsDictionaryWord(u"zebra"));
    EXPECT_FALSE(PasswordDictionary().Available());

    // This time no close follows the request, so asking PasswordDictionary() performs the pending
    // open. The expected result depends on whether passwords.dic lies in the program folder, so
    // the test holds either way.
    OpenPasswordDictionaryOnFirstUse();
    const bool shipped = std::filesystem::exists(GetProgramFolder() + "/passwords.dic");
    EXPECT_EQ(PasswordDictionary().Available(), shipped) << "the first lookup opens the program's file";
    ClosePasswordDictionary();
}

TEST(PasswordDictionary, LookupsSortedAsSignedNumbers) {
    const std::vector<std::u16string> words{u"password", u"football", u"Sommer", u"\u00e9t\u00e9s", u"xyz"};
    TDictionaryFile file(words);
    ASSERT_TRUE(file.Dictionary.Available());
    for (const auto& w : words) EXPECT_TRUE(file.Dictionary.IsDictionaryWord(w));
    EXPECT_FALSE(file.Dictionary.IsDictionaryWord(u"Password"));
    EXPECT_FALSE(file.Dictionary.IsDictionaryWord(u"sommer"));

    // Records sorted as unsigned numbers put the negative hash last: it is no longer found.
    std::vector<uint32_t> unsignedOrder;
    // As a signed number the hash of "password", -1593167428, comes before 426805959 of
    // "football"; cast to unsigned it becomes 2701799868 and comes after it.
    for (const auto& w : words) unsignedOrder.push_back(static_cast<uint32_t>(DictionaryHash(w)));
    std::sort(unsignedOrder.begin(), unsignedOrder.end());
    std::string raw;
    // A record is four bytes, low byte first: 100387 (0x18823) is stored as 23 88 01 00.
    for (uint32_t h : unsignedOrder)
        for (int b = 0; b < 4; ++b) raw.push_back(static_cast<char>(h >> (8 * b)));
    TDictionaryFile wrong({}, raw);
    EXPECT_FALSE(wrong.Dictionary.IsDictionaryWord(u"password"));
    // "football" is still reached, which shows that the file was loaded and that the miss above
    // comes from the order alone.
    EXPECT_TRUE(wrong.Dictionary.IsDictionaryWord(u"football"));
}

TEST(PasswordDictionary, LookupsAgreeWithTheListOverTheWholeHashRange) {
    // The fixed seed gives the same words on each run. A word has 3 to 12 letters, 3 plus a
    // remainder of 0 to 9.
    std::mt19937 random(3);
    auto word = [&] {
        std::u16string w;
        for (int n = 3 + static_cast<int>(random() % 10); n > 0; --n) w.push_back(static_cast<char16_t>(u'a' + random() % 26));
        return w;
    };
    std::vector<std::u16string> listed;
    std::set<int32_t> hashes;
    for (int i = 0; i < 20000; ++i) {
        listed.push_back(word());
        hashes.insert(DictionaryHash(listed.back()));
    }
    TDictionaryFile file(listed);
    // Repeated words and words that share a hash fill one set element, so the image must hold each
    // hash once.
    ASSERT_EQ(file.Dictionary.Count(), hashes.size());
    for (const auto& w : listed) ASSERT_TRUE(file.Dictionary.IsDictionaryWord(w));
    for (int i = 0; i < 20000; ++i) {
        const std::u16string w = word();
        // The expected answer comes from the hashes, not from the words: an unlisted word that
        // shares a listed hash counts as found.
        ASSERT_EQ(file.Dictionary.IsDictionaryWord(w), hashes.count(DictionaryHash(w)) > 0);
    }
    // The ends of the signed range and the values around zero are where a search over sorted
    // signed numbers would go wrong first.
    for (int32_t h : {INT32_MIN, -1, 0, 1, INT32_MAX}) EXPECT_EQ(file.Dictionary.ContainsHash(h), hashes.count(h) > 0);
}

TEST(PasswordDictionary, MissingEmptyAndRaggedFiles) {
    // A dictionary whose Open failed can still be asked; it answers false to both kinds of lookup.
    TPasswordDictionary none;
    EXPECT_FALSE(none.Open("/nonexistent/passwords.dic"));
    EXPECT_FALSE(none.IsDictionaryWord(u"abc"));
    std::u16string found;
    EXPECT_FALSE(none.FindDictionaryWord(u"password", found));

    TDictionaryFile empty({}, std::string());
    EXPECT_FALSE(empty.Dictionary.IsDictionaryWord(u""));

    // Trailing bytes that make no whole record are ignored.
    std::string raw = BuildDictionaryImage(std::vector<std::u16string>{u"abc"}.data(), 1) + "xy";
    // One word makes one four-byte record, so this file has 6 bytes: a whole record and 2 left
    // over.
    TDictionaryFile ragged({}, raw);
    EXPECT_EQ(ragged.Dictionary.Count(), 1u);
    EXPECT_TRUE(ragged.Dictionary.IsDictionaryWord(u"abc"));
}

TEST(PasswordDictionary, FindPrefersLongestThenRightmost) {
    TDictionaryFile file({u"abc", u"ring", u"sunny", u"summer", u"winter"});
    // The cases fit a shortest part of half the length, rounded down and at least 3. For 13
    // characters that is 6, so "winter" is found; for 14 it is 7 and both six-letter words are
    // missed.
    const struct {
        const char16_t* Password;
        bool Hit;
        const char16_t* Found;
    } cases[] = {
        {u"ab", false, u""},                  // 2 characters are never searched
        {u"abc", true, u"abc"},               // 3 characters as a whole only
        {u"xabcx", true, u"abc"},             // 5 characters: parts of 3 to 5
        {u"12ring3456", false, u""},          // 10 characters: parts of 5 to 10; a 4-letter word is missed
        {u"summer1winter", true, u"winter"},  // two 6-letter words: the right-hand one
        {u"summer12winter", false, u""},      // 14 characters: parts of 7 and more
        {u"sunnysummer", true, u"summer"},    // 5 and 6 letters: the 6-letter word
    };
    for (const auto& c : cases) {
        // The trace names a case by its length, which differs for each row here.
        SCOPED_TRACE(std::char_traits<char16_t>::length(c.Password));
        std::u16string found;
        EXPECT_EQ(file.Dictionary.FindDictionaryWord(c.Password, found), c.Hit);
        // On a miss nothing is asked of the text in found.
        if (c.Hit) {
            EXPECT_EQ(found, c.Found);
        }
    }
}

TEST(PasswordStrength, KnownAnswersWithoutDictionary) {
    TPasswordDictionary none;
    const struct {
        const char16_t* Password;
        int Pool, Score;
        // Bits are length times log2 of the pool, 8 * 4.70 = 37.6. The times match 3e9 tries a
        // second: 26^8 / 3e9 = 69.6. Between 10^38 and 10^39 combinations the time turns infinite.
        // A value of 0 is not compared.
        double Bits, Seconds;  // Seconds < 0: infinite
    } cases[] = {
        {u"qwxzvbnm", 26, 38, 37.6, 69.6},
        {u"aB3$eF7&hJ9(", 94, 79, 78.7, 1.59e14},
        {u"aB3$eF7&hJ9(kL1)mN5", 94, 125, 124.5, 1.03e28},
        {u"aB3$eF7&hJ9(kL1)mN5*", 94, 131, 131.1, -1},
        {u"12345678901234567890123456789012345678", 10, 126, 126.2, 3.33e28},
        {u"123456789012345678901234567890123456789", 10, 130, 129.6, -1},
        {u"abcd efgh", 26 + 128, 65, 65.4, 0},
        {u"\u00e4bcdefgh", 26 + 128, 58, 58.1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::char_traits<char16_t>::length(c.Password));
        double seconds = 0, bits = 0, coverage = 0;
        EXPECT_EQ(PasswordPool(c.Password), c.Pool);
        EXPECT_EQ(EstimatePasswordQuality(c.Password, seconds, bits, coverage, none), c.Score);
        EXPECT_NEAR(bits, c.Bits, 0.05);
        EXPECT_EQ(coverage, 0);
        if (c.Seconds < 0) {
            EXPECT_TRUE(std::isinf(seconds));
        } else if (c.Seconds > 0) {
            // The times run from about 70 to above 1e28, so the tolerance is 1 percent of the
            // value and not a fixed distance.
            EXPECT_NEAR(seconds / c.Seconds, 1.0, 0.01);
        }
    }
}

TEST(PasswordStrength, ShortAndEmptyPasswords) {
    TPasswordDictionary none;
    // Starting at -1, a value no result has, shows that each output is really written.
    double seconds = -1, bits = -1, coverage = -1;
    EXPECT_EQ(EstimatePasswordQuality(u"", seconds, bits, coverage, none), 0);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(bits, 0);
    EXPECT_EQ(coverage, 100);
    TDictionaryFile file({u"zzz"});
    // Passwords of 1 to 3 characters score 10 with full coverage whether or not a dictionary is
    // open, although none of them is listed.
    for (const TPasswordDictionary* d : {&none, &file.Dictionary})
        for (const char16_t* p : {u"a", u"Q7", u"x$Z"}) {
            EXPECT_EQ(EstimatePasswordQuality(p, seconds, bits, coverage, *d), 10);
            EXPECT_EQ(coverage, 100);
            EXPECT_DOUBLE_EQ(seconds, 0.1);
        }
}

TEST(PasswordStrength, DictionaryCoverage) {
    TDictionaryFile file({u"sunshine", u"monkey", u"dragon", u"abcd"});
    double seconds = 0, bits = 0, coverage = 0;
    // Without the dictionary eight lower-case letters would score 38; as a listed word it drops to
    // 10.
    EXPECT_EQ(EstimatePasswordQuality(u"sunshine", seconds, bits, coverage, file.Dictionary), 10);
    EXPECT_EQ(coverage, 100);
    EXPECT_DOUBLE_EQ(seconds, 0.1);
    // Prefix, middle and suffix words add up: 6 + 6 of 14.
    EXPECT_DOUBLE_EQ(GetDictionaryCoverage(u"monkey12dragon", file.Dictionary), 12.0 / 14 * 100);
    // The words are adjacent and fill the password: 4 + 6 + 6 of 16.
    EXPECT_DOUBLE_EQ(GetDictionaryCoverage(u"abcdmonkeydragon", file.Dictionary), 100);
    // Only three adjacent parts count: a gap between the first two leaves one out.
    EXPECT_DOUBLE_EQ(GetDictionaryCoverage(u"abcd#monkeydragon", file.Dictionary), 12.0 / 17 * 100);
    // Coverage 12/13 > 80: the weak-word score.
    EXPECT_EQ(EstimatePasswordQuality(u"monkey1dragon", seconds, bits, coverage, file.Dictionary), 10);
    // Coverage is 92.3 here, so the time is 7.7 / 100 + 0.1, about 0.18 seconds.
    EXPECT_NEAR(seconds, (100 - coverage) / 100 + 0.1, 1e-12);
    // Above 80 characters nothing is looked up.
    EXPECT_EQ(GetDictionaryCoverage(std::u16string(81, u'a') + u"monkey", file.Dictionary), 0);
    // 74 + 6 makes exactly 80 characters, the longest password that is still looked up.
    EXPECT_GT(GetDictionaryCoverage(std::u16string(74, u'x') + u"monkey", file.Dictionary), 0);
}

TEST(QualityColors, Bands) {
    const struct {
        // A band includes its upper limit: 10 is still in the first and 11 in the next, likewise
        // 35 and 36, 100 and 101. A negative score is not clamped to 0 but gets the colours of the
        // last band.
        int Score;
        uint32_t From, To;
    } cases[] = {{0, 0xFF0000, 0xFF8080},   {10, 0xFF0000, 0xFF8080},   {11, 0xFF8080, 0xFAB005},
                 {35, 0xFAB005, 0xFEF101},  {36, 0xFEF101, 0xCAFE83},   {70, 0xCAFE83, 0x009900},
                 {100, 0x009900, 0x6666FF}, {101, 0x6666FF, 0x000066},  {-1, 0x6666FF, 0x000066}};
    for (const auto& c : cases) {
        uint32_t from = 0, to = 0;
        GetQualityColors(c.Score, from, to);
        EXPECT_EQ(from, c.From) << c.Score;
        EXPECT_EQ(to, c.To) << c.Score;
    }
}

}  // namespace
}  // namespace nv
