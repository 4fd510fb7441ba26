/*
 * Checks the text ciphers that the database uses, then the small text helpers beside them:
 * identifiers, XML escaping, date parsing, unique names, URLs and placeholders. The cipher tests
 * go from round trips to hand-made final blocks, which RawBlock encrypts without the usual padding
 * step. Outcome turns a result or an exception into one string, so that two implementations can be
 * compared. Many inputs sit in tables with the expected answer beside them. The built-in string
 * key is shared by the whole program, so the one test that replaces it puts the old key back
 * before it ends.
 */
#include "database/crypto/StringCrypt.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"
#include "database/crypto/BuiltinKeys.h"

using namespace nv;

TEST(ProtectedText, EncryptDecrypt) {
    EXPECT_EQ(EncryptString(""), "");
    EXPECT_EQ(EncryptString("a").size(), 24u);
    EXPECT_EQ(EncryptString("a"), EncryptString("a"));  // ECB, no IV
    // The last byte of the final block holds the number of text bytes in that block, so it carries
    // at most 15. 15 bytes fit one block (24 Base64 characters), 16 need a second, all-zero one
    // (32 bytes, 44 characters), and 32 need a third (48 bytes, 64 characters).
    const struct { size_t bytes, chars; } sizes[] = {{1, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}};
    for (auto s : sizes) EXPECT_EQ(EncryptString(std::string(s.bytes, 'x')).size(), s.chars) << s.bytes;
    // The third text fills exactly one block, so its length byte lands in a second block.
    for (const char* t : {"p", "pässwörd ✓", "0123456789abcdef", "with\nline\tbreaks"})
        EXPECT_EQ(DecryptString(EncryptString(t)), t);
}

TEST(ProtectedText, FailuresGiveEmptyText) {
    EXPECT_EQ(DecryptString(""), "");
    EXPECT_EQ(DecryptString("not base64!"), "");
    EXPECT_EQ(DecryptString("QUJD"), "");  // too short for a block
    TKey128 other{};
    other[0] = 1;
    const std::string foreign = EncryptStringWithKey("some secret text", &other);
    EXPECT_EQ(DecryptString(foreign), "");  // wrong key: not valid UTF-8
    // The routine below does raise: the same four characters that DecryptString answered with
    // empty text give an exception here.
    EXPECT_THROW(CryptString("QUJD", BuiltinStringKey().data(), 16, false), ECipherException);
    try {
        // Refused as Base64, not as a short block, so the message speaks of a character.
        CryptString("QQ", BuiltinStringKey().data(), 16, false);
        // Reached only when nothing was raised.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid Base64 Character");
    }
}

TEST(ProtectedText, KeyedFormsAndFallbacks) {
    TKey128 key{};
    for (int i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(i * 3);
    const std::string c = EncryptStringWithKey("entry password", &key);
    EXPECT_NE(c, EncryptString("entry password"));
    EXPECT_EQ(DecryptStringWithKey(c, &key), "entry password");
    // A null key stands for the built-in one, in both directions.
    EXPECT_EQ(EncryptStringWithKey("x", nullptr), EncryptString("x"));
    EXPECT_EQ(DecryptStringWithKey(EncryptString("x"), nullptr), "x");
    EXPECT_EQ(DecryptStringWithKey("", &key), "");
    // The entry key raises on built-in-key data, so the built-in key is tried next.
    const std::string builtin = EncryptString("stored before the second password");
    EXPECT_EQ(DecryptStringWithKey(builtin, &key), "stored before the second password");
    // A 32-byte key, as the export uses.
    TKey256 k32{};
    k32[31] = 7;
    // The inner call encrypts and the outer one decrypts: the last argument is the direction, the
    // 32 the key length in bytes.
    EXPECT_EQ(CryptString(CryptString("export", k32.data(), 32, true), k32.data(), 32, false), "export");
}

namespace {
// Base64 of one raw block encrypted under the key: a final block with any padding.
std::string RawBlock(const TKey128& key, std::array<uint8_t, 16> block) {
    // The block is taken by value because CryptBlocks works in place. No length byte is added, so
    // the caller decides on all 16 bytes; the result has 24 Base64 characters.
    TAESContext ctx;
    AESInitKey(key.data(), 16, ctx, true);
    ctx.CryptBlocks(block.data(), 1);
    return Base64Encode(std::string(reinterpret_cast<const char*>(block.data()), 16));
}
}  // namespace

TEST(ProtectedText, TryDecryptTellsAWrongKey) {
    TKey128 key{}, other{};
    key[0] = 1;
    other[0] = 2;
    // Starts with old text so that a call that leaves it alone would be noticed.
    std::string out = "stale";
    // Texts of 1, 15 and 16 bytes give a length byte of 1, 15 and 0; the last one spans several
    // blocks and has multi-byte characters.
    for (const char* t : {"a", "0123456789abcde", "0123456789abcdef", "pässwörd ✓ and more than one block"}) {
        const std::string c = EncryptStringWithKey(t, &key);
        EXPECT_TRUE(TryDecryptStringWithKey(c, &key, out)) << t;
        EXPECT_EQ(out, t);
        // A failed call also empties the output, so the text of an earlier success cannot be
        // mistaken for its result.
        EXPECT_FALSE(TryDecryptStringWithKey(c, &other, out)) << t;
        EXPECT_EQ(out, "");
    }
    EXPECT_TRUE(TryDecryptStringWithKey(EncryptString("built-in"), nullptr, out));
    EXPECT_EQ(out, "built-in");
    // The output still holds the text of the call before, so the empty result also shows that it
    // is overwritten.
    EXPECT_TRUE(TryDecryptStringWithKey("", &key, out));
    EXPECT_EQ(out, "");

    // Blocks that the strict UTF-8 reading alone would accept.
    const struct {
        // The last byte counts the text bytes, and the bytes between text and count must be zero.
        // With a count of 2, "ab" and zeros is accepted, but a stray 7 in byte 14 or a "c" in byte
        // 2 is refused. Counts of 16 and 0xFF exceed the 15 that fit.
        std::array<uint8_t, 16> block;
        bool ok;
    } blocks[] = {
        {{'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, true},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},  // the empty text
        {{'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 2}, false},
        {{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, false},
        {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 16}, false},
        {{'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}, false},
    };
    for (const auto& b : blocks) {
        const std::string c = RawBlock(key, b.block);
        EXPECT_EQ(TryDecryptStringWithKey(c, &key, out), b.ok) << int(b.block[15]);
    }
    // Not whole blocks, not Base64, invalid UTF-8.
    EXPECT_FALSE(TryDecryptStringWithKey("QUJD", &key, out));
    EXPECT_FALSE(TryDecryptStringWithKey("not base64!", &key, out));
    // 0xC3 opens a two-byte UTF-8 character, but the count of 1 ends the text right after it.
    EXPECT_FALSE(
        TryDecryptStringWithKey(RawBlock(key, {0xC3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), &key, out));
    // The routines that existed keep their answers.
    EXPECT_EQ(DecryptStringWithKey(RawBlock(key, {'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}), &key), "ab");
}

namespace {
// The result of a decryption, or the message of what it raised.
std::string Outcome(const std::function<std::string()>& decrypt) {
    // The prefixes keep a decrypted text apart from a raised message, and the type name makes
    // exceptions of different classes with the same message compare unequal.
    try {
        return "ok:" + decrypt();
    } catch (const std::exception& e) {
        return std::string("raised:") + typeid(e).name() + ":" + e.what();
    }
}
}  // namespace

// The short-text path must answer exactly as the streamed one, also for
// what it hands back to it: bad Base64, no whole block, a wrong key.
TEST(ProtectedText, ShortPathMatchesStreams) {
    TKey128 entryKey{};
    for (int i = 0; i < 16; ++i) entryKey[i] = static_cast<uint8_t>(0xA0 + i);
    const TKey128& builtin = BuiltinStringKey();
    std::vector<std::string> ciphers;
    // Lengths on both sides of a block edge: 15 bytes give one block, 16 and 17 give two, 767 give
    // 48 and 768 give 49. Both routines must encrypt them to identical text under either key.
    for (const std::string& plain :
         {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
          std::string("pässwörd ✓ ünïcødé €"), std::string(700, 'l'), std::string(767, 'k'), std::string(768, 'm'), std::string(2000, 'n')}) {
        ciphers.push_back(CryptStringStreamed(plain, builtin.data(), 16, true));
        ciphers.push_back(CryptStringStreamed(plain, entryKey.data(), 16, true));
        // The cipher under the built-in key was pushed first, so it is the second from the end.
        EXPECT_EQ(CryptString(plain, builtin.data(), 16, true), ciphers[ciphers.size() - 2]) << plain.size();
        EXPECT_EQ(CryptString(plain, entryKey.data(), 16, true), ciphers.back()) << plain.size();
    }
    // Fifteen letters and a final byte that no encryption writes, since the count is at most 15.
    const std::string oneBlock = RawBlock(builtin, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 0xFF});
    // A final block of 16 and of 0xFF bytes, a cut block, padding inside the text, no Base64.
    for (const char* raw : {"QUJD", "QQ", "not base64!", "QUJDRA==QUJDRA==QUJDRA==", "QUJDREVGR0hJSktMTU5PUFFSU1RVVg=="})
        ciphers.push_back(raw);
    ciphers.push_back(oneBlock);
    ciphers.push_back(RawBlock(builtin, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 16}));
    ciphers.push_back(RawBlock(builtin, {0xC3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The 24 characters of one block end in padding signs, as 16 is not a multiple of 3, so the
    // appended four also put padding in the middle.
    ciphers.push_back(oneBlock + "QUJD");  // more bytes than whole blocks
    // Each cipher is read under both keys, so the texts made above also serve as wrong-key input.
    // What counts is that the two routines agree, be it in text or in exception.
    for (const std::string& c : ciphers)
        for (const TKey128* key : {&builtin, static_cast<const TKey128*>(&entryKey)}) {
            const std::string fast = Outcome([&] { return CryptString(c, key->data(), 16, false); });
            const std::string streamed = Outcome([&] { return CryptStringStreamed(c, key->data(), 16, false); });
            EXPECT_EQ(fast, streamed) << c << (key == &builtin ? " built-in key" : " entry key");
        }
    // The decrypting context follows a replaced built-in key.
    const std::string before = EncryptString("follows the key");
    // Copied before the replacement, since builtin is a reference and not a copy.
    const std::string saved(reinterpret_cast<const char*>(builtin.data()), 16);
    // Decrypting once under the old key first means that a context kept from this call would show
    // up once the key changes.
    EXPECT_EQ(DecryptString(before), "follows the key");
    ASSERT_TRUE(SetBuiltinKey("StringKey", std::string(16, '\x42')));
    EXPECT_EQ(DecryptString(EncryptString("under the new key")), "under the new key");
    // EXPECT, not ASSERT: a failure here must not leave the test before the old key is restored,
    // or later tests would run with the wrong one.
    EXPECT_NE(DecryptString(before), "follows the key");
    ASSERT_TRUE(SetBuiltinKey("StringKey", saved));
    EXPECT_EQ(DecryptString(before), "follows the key");
}

TEST(FingerPrint, Shape) {
    const std::string a = NewFingerPrint(), b = NewFingerPrint();
    EXPECT_NE(a, b);
    // ASSERT because the loop below relies on the length: groups of 8, 4, 4, 4 and 12 digits plus
    // four hyphens make 36.
    ASSERT_EQ(a.size(), 36u);
    for (size_t i = 0; i < a.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(a[i], '-');
        else
            EXPECT_TRUE(isdigit(a[i]) || (a[i] >= 'A' && a[i] <= 'F')) << a;
    }
    // Version 4, the RFC 4122 variant, and no repeats across refills of the random pool.
    std::set<std::string> seen;
    for (int i = 0; i < 600; ++i) {
        const std::string f = NewFingerPrint();
        EXPECT_EQ(f[14], '4') << f;
        // The first digit of the fourth group has the variant in its top two bits, binary 10,
        // which leaves 8, 9, A and B.
        EXPECT_NE(std::string("89AB").find(f[19]), std::string::npos) << f;
        // insert reports false for a value that is already in the set.
        EXPECT_TRUE(seen.insert(f).second) << f;
    }
}

TEST(Escaping, XmlAndBackslashes) {
    // Blanks at the ends become references the parser reads back; inside they stay.
    EXPECT_EQ(EscapeXML(" a&b "), "&#32;a&amp;b&#32;");
    EXPECT_EQ(EscapeXML("<'\">"), "&lt;&apos;&quot;&gt;");
    // Text that looks escaped is escaped again, so reading it back gives the same four characters
    // and not a single bracket.
    EXPECT_EQ(EscapeXML("&lt;"), "&amp;lt;");
    EXPECT_EQ(EscapeXML("\r\na b\t"), "&#13;&#10;a b&#9;");
    // Nothing but blanks leaves no inside, so all four characters become references.
    EXPECT_EQ(EscapeXML("  \t "), "&#32;&#32;&#9;&#32;");
    EXPECT_EQ(EscapeXML(""), "");
    // Backslashes are doubled and, unlike in EscapeXML, the blanks at the ends are dropped.
    EXPECT_EQ(EscapeBackslashes(" C:\\a\\b "), "C:\\\\a\\\\b");
}

TEST(DateParsers, FixedPositions) {
    const TDateTime def = -1;
    // Fields are read by position: day at 0, month at 3, year at 6, hour at 11, minute at 14,
    // second at 17. A field out of range, such as hour 24 or 31 February, makes the whole text
    // give the default instead of being carried over.
    const struct {
        const char* text;
        TDateTime expect;
    } cases[] = {
        {"24.12.2023 18:30:05", EncodeDateTime(2023, 12, 24, 18, 30, 5)},
        {"24/12/2023-18x30x05", EncodeDateTime(2023, 12, 24, 18, 30, 5)},  // separators not examined
        {"24.12.2023", EncodeDate(2023, 12, 24)},                          // missing time fields take 0
        {"24.12.2023 24:00:00", def},
        {"31.02.2023 10:00:00", def},
        {"24.12.1700 10:00:00", def},
        {"24.12.2900 10:00:00", def},
        {"-1.12.2023 10:00:00", def},
        {"29.02.2024 00:00:59", EncodeDateTime(2024, 2, 29, 0, 0, 59)},
        {"26.01.1899 00:00:10", EncodeDateTime(1899, 1, 26, 0, 0, 10)},  // before the epoch
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDateTimeText(c.text, def), c.expect) << c.text;
    // What follows the first ten characters does not matter.
    EXPECT_DOUBLE_EQ(ParseDateText("01.03.2020 whatever", def), EncodeDate(2020, 3, 1));
    EXPECT_DOUBLE_EQ(ParseDateText("32.03.2020", def), def);
}

TEST(UniqueName, SkipsUsedNamesIgnoringCase) {
    // The used "mail" blocks the plain name, and numbering starts at 2, which is taken as well, so
    // 3 is the first free number.
    EXPECT_EQ(MakeUniqueName({"mail", "Mail (2)"}, "Mail"), "Mail (3)");
    EXPECT_EQ(MakeUniqueName({"Bank"}, "Mail"), "Mail");
    EXPECT_EQ(MakeUniqueName(std::vector<std::string>{}, "Mail"), "Mail");
}

TEST(URLs, Routines) {
    const struct {
        const char *url, *normalized, *stripped, *host;
    } cases[] = {
        {"https://www.example.com/login?x=1", "example.com", "example.com/login", "example.com"},
        {"http://example.com:8080/a/b#f", "example.com:8080/a", "example.com:8080/a/b", "example.com"},
        {"example.com/", "example.com", "example.com/", "example.com"},
        {"ftp://WWW.Example.com/", "WWW.Example.com", "WWW.Example.com/",
         "WWW.Example.com"},  // marker is case-sensitive
        {"https://host;param", "host", "host", "host"},
        {"file://C:\\dir\\file.txt", "C:\\dir", "C:\\dir\\file.txt", "C"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeURL(c.url), c.normalized) << c.url;
        EXPECT_EQ(StripURLForCompare(c.url), c.stripped) << c.url;
        EXPECT_EQ(ExtractURLHost(c.url), c.host) << c.url;
    }
    EXPECT_TRUE(SameURL("https://www.Example.com/a?q=1", "http://example.COM/a#top"));
    EXPECT_FALSE(SameURL("https://example.com/a", "https://example.com/b"));
}

namespace {
// A source with two custom fields, Tenant at index 0 and Pin at 1. The password contains a
// placeholder itself, and the URL spells its placeholders in mixed case.
struct FakeEntry : IPlaceholderSource {
    std::string PlaceholderUserName() const override { return "alice"; }
    std::string PlaceholderPassword() const override { return "p<USER>w"; }
    std::string PlaceholderURL() const override { return "https://h/<user>/<Pin>?p=<PASS>"; }
    int PlaceholderFieldCount() const override { return 2; }
    std::string PlaceholderFieldName(int i) const override { return i ? "Pin" : "Tenant"; }
    std::string PlaceholderFieldValue(int i) const override { return i ? "1234" : "acme"; }
};
}  // namespace

TEST(Placeholders, ReplacedInOrderIgnoringCase) {
    FakeEntry e;
    // The user placeholder that arrives inside the password stays as it is: inserted text is not
    // expanded for the user name again.
    EXPECT_EQ(ExpandItemURL(e), "https://h/alice/1234?p=p<USER>w");
    // A name that matches neither a standard placeholder nor a field is left in the text.
    EXPECT_EQ(ExpandPlaceholders("<TENANT>-<tenant>-<none>", e), "acme-acme-<none>");
    EXPECT_EQ(ExpandPlaceholders("", e), "");
}
