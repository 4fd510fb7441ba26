/*
 * These tests pin down how field lists and TAN lists store, look up, number and copy their items.
 * A value goes in through SetValue, is held encrypted behind Value(), and comes back as plain text
 * through GetValue, so the tests compare both forms. The key follows the entry that owns the list,
 * and a list without an owner uses the built-in one. Several tests hold references to items while
 * adding more, which works only if a list keeps its items at fixed addresses.
 */
#include "database/model/PswFields.h"

#include <gtest/gtest.h>

#include "database/model/Info2Item.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/TANItems.h"

using namespace nv;

namespace {
// Sixteen bytes, the length handed to CryptString when the expected ciphertext is built.
const TKey128 kEntryKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

// The entry's own key applies only when three things meet: a password entry, SecondEye set and a
// key present. Each later row breaks one condition, the last by having no owning entry, and must
// fall back to the built-in key.
TEST(PswField, ValueKeyFollowsTheOwningEntry) {
    const struct {
        const char* what;
        bool owned;
        TInfoClass type;
        bool secondEye, key, entryKey;
    } cases[] = {
        {"password entry with second password and key", true, icPassword, true, true, true},
        {"credit card with second password and key", true, icCreditCard, true, true, false},
        {"password entry with key but no second password", true, icPassword, false, true, false},
        {"password entry with second password but no key", true, icPassword, true, false, false},
        {"global field", false, icPassword, true, true, false},
    };
    for (const auto& c : cases) {
        TInfo2Item entry;
        entry.SetInfoClass(c.type);
        entry.SecondEye = c.secondEye;
        if (c.key) entry.SetSecondKey(&kEntryKey);
        TPswFields globals;
        // The field is added and filled after type, flag and key are set, so the value is
        // encrypted under the final state of the entry.
        TPswField& f = c.owned ? entry.Fields.Add() : globals.Add();
        f.SetValue("s3cret");
        // Comparing ciphertexts works because the same text and key give the same result each
        // time.
        const std::string expected =
            c.entryKey ? CryptString("s3cret", kEntryKey.data(), 16, true) : EncryptString("s3cret");
        EXPECT_EQ(f.Value(), expected) << c.what;
        EXPECT_EQ(f.GetValue(), "s3cret") << c.what;
    }
}

TEST(PswField, UnreadableValueReadsEmpty) {
    TPswFields fields;
    TPswField& f = fields.Add();
    // Three ways to fail: characters outside the Base64 alphabet, a valid text of only three
    // bytes, and sixteen whole bytes that do not decrypt to a value. None may raise an error.
    for (const char* stored : {"not base64!", "AAAA", "QUJDREVGR0hJSktMTU5PUA=="}) {
        f.SetStoredValue(stored);
        EXPECT_EQ(f.GetValue(), "") << stored;
    }
}

TEST(PswFields, LookupsIgnoreAsciiCase) {
    TPswFields fields;
    TPswField& a = fields.Add();
    a.name = "Account";
    TPswField& b = fields.Add();
    b.name = "PIN";
    b.InputId = "pin_code";
    // Gives the search for an empty InputId something it could wrongly hit; it must still return
    // null.
    fields.Add().name = "empty-id";  // InputId empty

    EXPECT_EQ(fields.Find("account"), &a);
    // A lookup needs the whole name; a prefix is not enough.
    EXPECT_EQ(fields.Find("Acc"), nullptr);
    EXPECT_EQ(fields.IndexOf("pin"), 1);
    EXPECT_EQ(fields.IndexOf("nope"), -1);
    EXPECT_EQ(fields.FindByInputId("PIN_CODE"), &b);
    EXPECT_EQ(fields.FindByInputId(""), nullptr);
    EXPECT_TRUE(a.IsThisNameExists("pin"));
    EXPECT_FALSE(a.IsThisNameExists("ACCOUNT"));  // itself does not count
    // Every name is followed by a line break, the last one too.
    EXPECT_EQ(fields.FieldNames(), "Account\r\nPIN\r\nempty-id\r\n");
}

TEST(PswFields, GetAndSetFieldRaiseForUnknownNames) {
    TPswFields fields;
    fields.Add().name = "Card";
    TPswField value;
    value.name = "Card";
    value.SetValue("4111");
    value.Visible = false;
    // The name is matched without regard to case, and the contents of a field that belongs to no
    // list are taken over.
    fields.SetField("CARD", value);
    EXPECT_EQ(fields.GetField("card").GetValue(), "4111");
    EXPECT_FALSE(fields.GetField("card").Visible);
    // Caught by hand because the message text matters, including the name as the caller spelled
    // it. FAIL() is reached only if nothing was thrown.
    try {
        fields.GetField("Phone");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Field \"Phone\" not found.");
    }
    EXPECT_THROW(fields.SetField("Phone", value), Exception);
    // A failed SetField must not add the missing field.
    EXPECT_EQ(fields.Count(), 1);
}

// A free base name is returned unchanged. Otherwise numbering starts at 2 and goes up to the first
// free name: with "phone" and "Phone (2)" taken, the result is "Phone (3)".
TEST(PswFields, GetUniqueItemName) {
    const struct {
        std::vector<std::string> names;
        const char* base;
        const char* expected;
    } cases[] = {
        {{}, "Phone", "Phone"},
        {{"Mail"}, "Phone", "Phone"},
        {{"phone", "Phone (2)"}, "Phone", "Phone (3)"},
        {{"PHONE"}, "Phone", "Phone (2)"},
    };
    for (const auto& c : cases) {
        TPswFields fields;
        for (const auto& n : c.names) fields.Add().name = n;
        EXPECT_EQ(fields.GetUniqueItemName(c.base), c.expected) << c.base;
    }
}

TEST(PswFields, AssignCopiesStoredValuesButNotTabOrder) {
    TPswFields source, dest;
    TPswField& f = source.Add();
    f.name = "n";
    f.SetValue("v");
    f.InputId = "in";
    f.Visible = false;
    f.TabOrder = 7;
    // Two old fields against one in the source: the count of 1 below shows that Assign replaces
    // the contents instead of appending.
    dest.Add().name = "old";
    dest.Add().name = "old2";
    dest.Assign(source);
    ASSERT_EQ(dest.Count(), 1);
    EXPECT_EQ(dest[0].name, "n");
    EXPECT_EQ(dest[0].Value(), f.Value());
    EXPECT_EQ(dest[0].InputId, "in");
    EXPECT_FALSE(dest[0].Visible);
    EXPECT_EQ(dest[0].TabOrder, 0);
    // The copy belongs to the destination list, not to the one it came from.
    EXPECT_EQ(dest[0].Collection(), &dest);
    EXPECT_THROW(dest[1], EListError);
}

// Each path becomes one field, with the file name as its name and the folder, ending in its
// delimiter, as its value. GetFiles joins them again with uniform line breaks, whatever breaks and
// blanks the input had.
TEST(PswFields, FileLists) {
    const struct {
        const char* text;
        std::vector<std::pair<std::string, std::string>> fields;
        const char* files;
    } cases[] = {
        {"C:\\a\\x.txt\r\nC:\\b\\y.doc",
         {{"x.txt", "C:\\a\\"}, {"y.doc", "C:\\b\\"}},
         "C:\\a\\x.txt\r\nC:\\b\\y.doc\r\n"},
        {"  /home/u/report.pdf\n/tmp/z \r\n",
         {{"report.pdf", "/home/u/"}, {"z", "/tmp/"}},
         "/home/u/report.pdf\r\n/tmp/z\r\n"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        TPswFields fields;
        // Must be gone after AddFiles, even when the text is empty.
        fields.Add().name = "replaced";
        fields.AddFiles(c.text);
        ASSERT_EQ(fields.Count(), static_cast<int>(c.fields.size())) << c.text;
        for (size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(fields[static_cast<int>(i)].name, c.fields[i].first);
            EXPECT_EQ(fields[static_cast<int>(i)].GetValue(), c.fields[i].second);
        }
        EXPECT_EQ(fields.GetFiles(), c.files);
    }
    // A folder without its delimiter gets one.
    TPswFields fields;
    TPswField& f = fields.Add();
    f.name = "a.txt";
    f.SetValue("/srv/data");
    EXPECT_EQ(fields.GetFiles(), "/srv/data/a.txt\r\n");
}

// Despite its name the method gives the next number. It is one above the highest decimal number,
// so "3" and "1" give 4; without any such number the count decides, so three letters also give 4.
// The last row goes past the 32-bit range.
TEST(TANItems, GetLastNumber) {
    const struct {
        std::vector<std::string> numbers;
        const char* expected;
    } cases[] = {
        {{}, "1"},
        {{"a", "b", "c"}, "4"},
        {{"7"}, "8"},
        {{"3", "1"}, "4"},
        {{"0x10", "$10"}, "3"},  // decimal only
        {{"2147483647"}, "2147483648"},
    };
    for (const auto& c : cases) {
        TTANItems tans;
        for (const auto& n : c.numbers) tans.Add().sNumber = n;
        EXPECT_EQ(tans.GetLastNumber(), c.expected);
    }
    TTANItems tans;
    // Add numbers each new TAN itself, counting from 1.
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(tans.Add().sNumber, std::to_string(i));
    EXPECT_EQ(tans.GetLastNumber(), "26");
    EXPECT_EQ(tans.Find("25"), &tans[24]);
}

// A chosen TAN wins while it is unused; otherwise the first unused one is taken. Used holds a
// date, and only a value above 1 marks a TAN as used.
TEST(TANItems, ActiveAndFirstTAN) {
    TTANItems tans;
    TTANItem& t1 = tans.Add();
    TTANItem& t2 = tans.Add();
    TTANItem& t3 = tans.Add();
    t1.Used = 45000.5;
    EXPECT_EQ(tans.GetActiveTAN(), &t2);
    EXPECT_EQ(tans.GetFirstTAN(), &t2);
    tans.SetActiveTAN(&t3);
    EXPECT_EQ(tans.ActiveTAN(), &t3);
    t3.Used = 45001;  // used: back to the first unused
    EXPECT_EQ(tans.ActiveTAN(), &t2);
    t3.Used = 1;  // not above 1 still counts as unused here
    // The choice of t3 was remembered while it was used, so it counts again without another
    // SetActiveTAN.
    EXPECT_EQ(tans.ActiveTAN(), &t3);

    // Index 2 is t3, so that reference must not be touched from here on.
    tans.Delete(2);  // the active TAN goes: no dangling reference
    EXPECT_EQ(tans.ActiveTAN(), &t2);
    TTANItems other;
    tans.SetActiveTAN(&other.Add());  // a TAN of another list is refused
    EXPECT_EQ(tans.ActiveTAN(), &t2);
    t2.Used = 2;
    EXPECT_EQ(tans.GetFirstTAN(), nullptr);
    EXPECT_EQ(tans.GetActiveTAN(), nullptr);
}

TEST(TANItems, ValuesUseTheBuiltInKeyAndUniquenessIgnoresCase) {
    TTANItems tans;
    TTANItem& t = tans.Add();
    t.SetValue("abc123");
    EXPECT_EQ(t.Value(), EncryptString("abc123"));
    EXPECT_EQ(t.GetValue(), "abc123");
    // Uniqueness is checked against the plain text, as ciphertexts could not be compared without
    // regard to case.
    EXPECT_FALSE(tans.IsUnique("ABC123"));
    EXPECT_TRUE(tans.IsUnique("abc124"));

    t.Used = 45000;
    t.Amount = 125000;
    t.Comment = "rent";
    t.CCode = "X9";
    TTANItems copy;
    copy.Assign(tans);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy[0].sNumber, "1");
    EXPECT_EQ(copy[0].Value(), t.Value());
    EXPECT_EQ(copy[0].Used, 45000);
    EXPECT_EQ(copy[0].Amount, 125000);
    EXPECT_EQ(copy[0].Comment, "rent");
    EXPECT_EQ(copy[0].CCode, "X9");
}
