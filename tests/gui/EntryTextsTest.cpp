/*
 * Checks the texts, images and conversions that the windows use to show entries: type names, icon
 * numbers, card and bank numbers, dates, generated passwords, the folder box and the list of
 * ignored sites. Most tests run a table of inputs and expected results through plain functions.
 * Several results depend on state outside the arguments, such as the active language, the global
 * SettingsContainer, the main form's file name or the database that an entry belongs to, so a test
 * sets these before it calls.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include <map>
#include <set>

#include "StorageTestEnv.h"
#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/EntryTexts.h"
#include "gui/SitesToIgnore.h"
#include "gui/SvgImages.h"

using namespace nv;

namespace {

class EntryTextsTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
    }
};

// The reference is still used after further additions to the same list, as with "beta" in
// FolderChoiceBox, so the list has to keep its items in place when it grows.
TInfo2Item& AddEntry(TInfo2Items& list, const char* id, bool folder = false) {
    TInfo2Item& e = list.Add();
    e.ID = id;
    e.SetIsGroup(folder);
    return e;
}

}  // namespace

// The English names are expected straight after the set-up, with no language chosen by the test.
// Names are looked up at each call, so they change as soon as the language does, while a product
// name such as PuTTY stays.
TEST_F(EntryTextsTest, TypeNamesFollowTheLanguage) {
    const char* english[] = {
        "Password",       "Credit Card", "Software License",          "Identity", "Information", "Banking",
        "Encrypted File", "Document",    "Remote Desktop Connection", "PuTTY",    "TeamViewer"};
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(EntryTypeName(t), english[t]) << t;
    // Numbers on both sides of the range 0 to 10 get the catch-all name and do not read outside
    // the list.
    EXPECT_EQ(EntryTypeName(11), "Other");
    EXPECT_EQ(EntryTypeName(-1), "Other");
    TInfo2Item folder;
    folder.SetIsGroup(true);
    // The folder flag decides before the type: this item has no type set and is still called a
    // folder.
    EXPECT_EQ(GetItemTypeName(folder), "Folder");
    TLanguageDispatcher::Instance().SetActiveLanguage(langSpanish);
    EXPECT_EQ(EntryTypeName(icCreditCard), "Tarjeta de crédito");
    EXPECT_EQ(EntryTypeName(icPuTTy), "PuTTY");
    EXPECT_EQ(UsageFrequencyText(3), "Con frecuencia");
}

TEST_F(EntryTextsTest, TypeImagesAndDefaultIcons) {
    // A type has two numbers: the image shown for the type itself, and the built-in icon stored in
    // a new entry of that type. The last row, 42, is no known type and gets the image of type 0.
    const struct {
        int type, typeImage, builtinIcon;
    } cases[] = {{0, 3, 0},   {1, 52, 54}, {2, 54, 51},   {3, 55, 52},   {4, 56, 53},    {5, 63, 60},
                 {6, 64, 61}, {7, 64, 61}, {8, 103, 100}, {9, 103, 100}, {10, 103, 100}, {42, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetEntryTypeImageIndex(c.type), c.typeImage) << c.type;
        TInfo2Item item;
        // An unknown type is checked for its image alone, since it has no matching TInfoClass
        // value to store in an item.
        if (c.type > 10) continue;
        item.SetInfoClass(static_cast<TInfoClass>(c.type));
        // Both fields start with values that differ from the expected ones, so the test notices if
        // either is left untouched.
        item.ImageIndex = 77;
        item.ImageCustom = true;
        SetDefaultEntryImage(item);
        EXPECT_EQ(item.ImageIndex, c.builtinIcon) << c.type;
        EXPECT_FALSE(item.ImageCustom);
    }
    TInfo2Item folder;
    folder.SetIsGroup(true);
    SetDefaultEntryImage(folder);
    EXPECT_EQ(folder.ImageIndex, 3);
    // Every type image and the default images are drawn.
    for (int image : {0, 1, 2, 3, 6, 7, 52, 54, 55, 56, 57, 63, 64, 103, 122})
        EXPECT_FALSE(MainListIcon(image).pixmap(16, 16).isNull()) << image;
    // 122 is the last built-in image; the numbers from 123 on belong to a database's own icons.
    EXPECT_TRUE(MainListIcon(123).isNull());
}

TEST_F(EntryTextsTest, ItemImagesAgainstTheCustomIcons) {
    // Three custom icons, the middle one hidden: the index of a custom icon counts hidden ones
    // too, so the third stays number 2.
    TPassFile db;
    db.IconItems.Add();
    db.IconItems.Add().Hidden = true;
    db.IconItems.Add();
    // The icons come from the database the entry belongs to, at any depth.
    TInfo2Item& folder = db.Passwords.Add();
    folder.SetIsGroup(true);
    // The entry sits inside a folder, so finding its database means going up through the folder
    // rather than one step.
    TInfo2Item& entry = folder.SubItems.Add();
    TInfo2Item loose;  // in no database: built-in icons only
    // A built-in index is shown 3 higher, so 5 gives 8; a custom index is added to 123, so 2 gives
    // 125. Without a usable icon, an entry gets 3 and a folder 6. With C = 3 custom icons the
    // built-in range ends below 3 + 123 = 126: 125 still gives 128, 126 gives the default.
    const struct {
        int index;
        bool custom;
        int entryImage, folderImage;
    } cases[] = {
        {-1, false, 3, 6},   {0, false, 3, 3},       {5, false, 8, 8},
        {0, true, 123, 123}, {1, true, 3, 6},                             // hidden custom icon
        {2, true, 125, 125}, {125, false, 128, 128}, {126, false, 3, 6},  // from C + 123 on: the default
    };
    for (const auto& c : cases) {
        // Both items get the same values, so a difference between the two results comes from the
        // folder flag.
        entry.ImageIndex = folder.ImageIndex = c.index;
        entry.ImageCustom = folder.ImageCustom = c.custom;
        EXPECT_EQ(GetItemImageIndex(entry), c.entryImage) << c.index << c.custom;
        EXPECT_EQ(GetItemImageIndex(folder), c.folderImage) << c.index << c.custom;
        // The variant that is handed the icon list must agree with the one that finds the list
        // through the item's database.
        EXPECT_EQ(GetItemImageIndexFor(entry, db.IconItems), c.entryImage);
        EXPECT_EQ(GetItemImageIndexFor(folder, db.IconItems), c.folderImage);
    }
    // Without a database the range of built-in icons is not widened by custom ones.
    loose.ImageIndex = 125;
    // C is 0 here and the range ends below 123, so 125 falls back to 3, whereas the same number
    // gave 128 inside the database above.
    EXPECT_EQ(GetItemImageIndex(loose), 3);
    // Another database's icons, and the database root.
    TIconItems none;
    entry.ImageIndex = 0;
    entry.ImageCustom = true;
    // The list passed in counts, not the entry's own database. Index 0 lies outside the empty list
    // and still gives 123, unlike a hidden icon, which leads to the default.
    EXPECT_EQ(GetItemImageIndexFor(entry, none), 123);
    EXPECT_EQ(GetPassFileImageIndex(db), 7);
    db.ImageIndex = 1;
    db.ImageCustom = true;
    // Custom icon 1 is the hidden one, so the root keeps its default image 7; icon 2 is visible
    // and gives 123 + 2 = 125.
    EXPECT_EQ(GetPassFileImageIndex(db), 7);
    db.ImageIndex = 2;
    EXPECT_EQ(GetPassFileImageIndex(db), 125);
}

TEST_F(EntryTextsTest, CodesAndNumbers) {
    // Codes are stored as text. For cards, a number without a name and a text that is no number
    // both become "Other".
    const std::map<std::string, std::string> cards = {{"0", "MasterCard"}, {"2", "VISA"},   {"5", "Diners Club"},
                                                      {"6", "Other"},      {"-1", "Other"}, {"abc", "Other"}};
    for (const auto& [code, name] : cards) EXPECT_EQ(CardTypeName(code), name) << code;
    // Here the two cases differ: a text that is no number, the empty one included, counts as 0 and
    // gives ssh, while the number 7 has no protocol and gives an empty name.
    const std::map<std::string, std::string> putty = {{"0", "ssh"}, {"1", "telnet"}, {"3", "raw"},
                                                      {"7", ""},    {"x", "ssh"},    {"", "ssh"}};
    for (const auto& [code, name] : putty) EXPECT_EQ(PuttyProtocolName(code), name) << code;
    const char* frequency[] = {"Always", "Rarely", "Occasionally", "Frequently", "Often", "Always"};
    for (int f = 0; f <= 5; ++f) EXPECT_EQ(UsageFrequencyText(f), frequency[f]) << f;

    // Spaces are removed first and then put in after each group of four, so "11 111111" is
    // regrouped. A card number is grouped up to 19 characters and an IBAN up to 34; beyond that
    // the text comes back without groups, as the rows with 20 and 35 characters show.
    const struct {
        const char *in, *card, *iban;
    } numbers[] = {
        {"4111 1111 11 111111", "4111 1111 1111 1111", "4111 1111 1111 1111"},
        {"4111111111111111111", "4111 1111 1111 1111 111", "4111 1111 1111 1111 111"},
        {"41111111111111111111", "41111111111111111111", "4111 1111 1111 1111 1111"},
        {"DE89 3704 0044 0532 0130 00", "DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {"1234567890123456789012345678901234", "1234567890123456789012345678901234",
         "1234 5678 9012 3456 7890 1234 5678 9012 34"},
        {"12345678901234567890123456789012345", "12345678901234567890123456789012345",
         "12345678901234567890123456789012345"},
        {"", "", ""},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(FormatCardNumber(n.in), n.card) << n.in;
        EXPECT_EQ(FormatIBAN(n.in), n.iban) << n.in;
    }
    // Blanks are removed at the ends and in the middle, but a tab is kept.
    EXPECT_EQ(StripSpaces(" a b\tc "), "ab\tc");
}

TEST_F(EntryTextsTest, DatesAsShownAndParsed) {
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));  // dd.mm.yyyy hh:nn:ss
    // A TDateTime counts days, with the time of day as the fraction: 0.5 is noon and 1/86400 is
    // one second.
    const TDateTime day = EncodeDate(2024, 3, 9);
    // A value below one whole day holds no date and is shown as nothing.
    EXPECT_EQ(DateTimeToDisplayText(0.5), "");
    EXPECT_EQ(DateTimeToDisplayText(day), "09.03.2024");
    // Half a second after midnight still counts as no time, so the date stands alone.
    EXPECT_EQ(DateTimeToDisplayText(day + 0.5 / 86400), "09.03.2024");
    EXPECT_EQ(DateTimeToDisplayText(day + EncodeTime(14, 5, 7)), "09.03.2024 14:05:07");
    TInfo2Item item;
    EXPECT_EQ(ExpiryDateText(item), "");
    item.EDate = day;
    EXPECT_EQ(ExpiryDateText(item), "09.03.2024");

    EXPECT_EQ(ParseISODateTime("2024-03-09 14:05:07"), day + EncodeTime(14, 5, 7));
    EXPECT_EQ(ParseISODateTime("2024-03-09"), day);  // missing time parts count as 0
    // February 30 does not exist: the ISO form answers impossible dates and times with 0, whereas
    // the day-month-year form below throws EConvertError.
    EXPECT_EQ(ParseISODateTime("2024-02-30 00:00:00"), 0);
    EXPECT_EQ(ParseISODateTime("2024-03-09 25:00:00"), 0);
    EXPECT_EQ(ParseDMYDateTime("09.03.2024 14:05:07"), day + EncodeTime(14, 5, 7));
    // Parts that cannot be read as a number are replaced by 1, which gives January 1. Readable
    // parts that form no valid date, such as 31.02., throw instead.
    EXPECT_EQ(ParseDMYDateTime("xx.xx.2024"), EncodeDate(2024, 1, 1));
    EXPECT_THROW(ParseDMYDateTime("31.02.2024 00:00:00"), EConvertError);
    EXPECT_THROW(ParseDMYDateTime("09.03.2024 24:00:00"), EConvertError);

    EXPECT_TRUE(SameDateTimeApprox(day + 0.25, day + 0.25 + 1e-12));
    // The tolerance is narrower than a millisecond, which is 1/86400000 of a day; two times that
    // far apart count as different.
    EXPECT_FALSE(SameDateTimeApprox(day + 0.25, day + 0.25 + 1.0 / 86400000));
    EXPECT_FALSE(SameDateTimeApprox(day, day + 1));
}

TEST_F(EntryTextsTest, PasswordsLikeAnother) {
    EXPECT_EQ(GeneratePasswordLike(""), "");
    // The shape has 4 small letters, 5 capitals, 5 digits, 4 signs and a blank, 19 characters in
    // all. It contains look-alikes such as l, I, O, 0 and 1 on purpose: they set the count of
    // their class but must not come back in the result.
    const std::string shape = "abcXYZ0123!?#_lIO1 ";
    // Sorts a character into one of five classes. The blank stands for whatever fits no other
    // class, including characters beyond ASCII.
    auto kind = [](char32_t c) {
        if (c >= 'a' && c <= 'z') return 'a';
        if (c >= 'A' && c <= 'Z') return 'A';
        if (c >= '0' && c <= '9') return '0';
        if (c > 32 && c < 127) return '!';
        return ' ';
    };
    std::map<char, int> want;
    // The cast keeps a char with the high bit set from turning negative and then into a huge
    // char32_t.
    for (char c : shape) ++want[kind(static_cast<unsigned char>(c))];
    std::set<std::string> seen;
    for (int round = 0; round < 200; ++round) {
        const std::string p = GeneratePasswordLike(shape);
        std::u32string chars;
        // NextCodePoint moves i forward itself, so the loop has no step of its own. Length is
        // compared in characters, as a Latin-1 letter takes two bytes in UTF-8.
        for (size_t i = 0; i < p.size();) chars += NextCodePoint(p, i);
        ASSERT_EQ(chars.size(), shape.size()) << p;
        std::map<char, int> got;
        for (char32_t c : chars) {
            EXPECT_EQ(std::u32string_view(U"01IOl\"',`|").find(c), std::u32string_view::npos) << p;
            // Control characters, the range from 127 to the no-break space at 160 and the soft
            // hyphen at 173 cannot be told apart on screen and must not occur.
            EXPECT_FALSE(c < 32 || (c >= 127 && c <= 160) || c == 173) << static_cast<int>(c);
            ++got[kind(c)];
        }
        // The blank's class also holds Latin-1 letters, which count as "other".
        EXPECT_EQ(got['a'], want['a']);
        EXPECT_EQ(got['A'], want['A']);
        EXPECT_EQ(got['0'], want['0']);
        // The total length and these four classes agree, so the fifth class also has its one
        // character without being compared.
        EXPECT_EQ(got['!'], want['!']);
        seen.insert(p);
    }
    // The choice is random, so a few repeats among the 200 rounds are tolerated.
    EXPECT_GT(seen.size(), 190u);
}

TEST_F(EntryTextsTest, FolderChoiceBox) {
    TPassFile db;
    TInfo2Item& b = AddEntry(db.Passwords, "beta", true);
    AddEntry(db.Passwords, "Alpha", true);
    AddEntry(db.Passwords, "Login");
    AddEntry(b.SubItems, "zulu", true);
    TInfo2Item& bb = AddEntry(b.SubItems, "Bravo", true);
    bb.ImageIndex = 10;
    QComboBox box;
    // A leftover row shows that filling replaces the content instead of adding to it.
    box.addItem(QStringLiteral("stale"));
    FillGroupComboBox(&db.Passwords, &box);
    // Folders are sorted within their parent without regard to case, and subfolders follow their
    // parent one level deeper. "Login" is an entry and gets no row.
    const struct {
        const char* text;
        int indent;
    } rows[] = {{"My Passwords", 0}, {"Alpha", 1}, {"beta", 1}, {"Bravo", 2}, {"zulu", 2}};
    ASSERT_EQ(box.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box.itemText(i).toStdString(), rows[i].text);
        EXPECT_EQ(box.itemData(i, kComboIndentRole).toInt(), rows[i].indent) << i;
    }
    // The data of a row is the address of the folder's list of items, not of the folder itself:
    // the root row holds db.Passwords and row 3 the list inside "Bravo". A list that is not in the
    // box, here the trash can, gives -1.
    EXPECT_EQ(IndexOfComboData(&box, &db.Passwords), 0);
    EXPECT_EQ(IndexOfComboData(&box, &bb.SubItems), 3);
    EXPECT_EQ(IndexOfComboData(&box, &db.TrashCan), -1);
    EXPECT_FALSE(box.itemIcon(0).isNull());
    FillGroupComboBox(nullptr, &box);
    // Without a list one row remains, so the box is not left empty.
    EXPECT_EQ(box.count(), 1);
}

TEST_F(EntryTextsTest, AuthorAndSmallConversions) {
    TPassFile db;
    TInfo2Item item;
    // A server user name, when there is one, becomes the author. Without it, or without a
    // database, some other name that is not empty is filled in.
    db.ServerUser = "j.doe";
    SetItemAuthor(&db, item);
    EXPECT_EQ(item.Author, "j.doe");
    db.ServerUser.clear();
    SetItemAuthor(&db, item);
    EXPECT_FALSE(item.Author.empty());
    EXPECT_NE(item.Author, "j.doe");
    SetItemAuthor(nullptr, item);
    EXPECT_FALSE(item.Author.empty());

    EXPECT_EQ(VarToIntDefault(QVariant(), 7), 7);
    EXPECT_EQ(VarToIntDefault(QVariant(3), 7), 3);
    EXPECT_TRUE(VarToBoolDefault(QVariant(), true));
    // The default replaces a missing value alone: a stored false stays false although the default
    // is true.
    EXPECT_FALSE(VarToBoolDefault(QVariant(false), true));
    EXPECT_EQ(VarToStrOrEmpty(QVariant()), "");
    EXPECT_EQ(VarToStrOrEmpty(QVariant(QStringLiteral("x"))), "x");
    EXPECT_TRUE(IsPolicyOn(1));
    EXPECT_FALSE(IsPolicyOn(0));
    // A policy is on for exactly 1, so 2 is not taken as a yes.
    EXPECT_FALSE(IsPolicyOn(2));
}

TEST_F(EntryTextsTest, SitesToIgnore) {
    TPassFile db;
    TSettingsContainer settings;
    SettingsContainer = &settings;
    db.SitesToIgnore.Add("https://www.bank.example/login");
    db.SitesToIgnore.Add("*.shop.example*");
    // The static list comes from the program settings and not from the database, which keeps the
    // two columns of the table below apart.
    settings.SitesToIgnoreStatic.Add("*intranet*");
    // No database open: nothing is ignored.
    EXPECT_FALSE(IsSiteIgnored(nullptr, "https://www.bank.example/login"));
    // local is the result for an ordinary database with its own list, server the result for the
    // same address once the database counts as one of the server.
    const struct {
        const char* url;
        bool local, server;
    } cases[] = {
        {"https://www.bank.example/login", true, false},
        {"http://bank.example/login?x=1", true, false},  // the same address for SameURL
        {"https://www.shop.example/cart", true, false},
        {"https://WWW.SHOP.EXAMPLE/", true, false},
        {"https://intranet.corp/", false, true},
        {"https://other.example/", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSiteIgnored(&db, c.url), c.local) << c.url;
    // A database of the enterprise server uses only the static list.
    Main.DisplayFileName = "pwds://server/Team.pswd";
    for (const auto& c : cases) EXPECT_EQ(IsSiteIgnored(&db, c.url), c.server) << c.url;

    // The mask is the host with its port between two stars, in its original spelling. Stripping
    // cuts at the first of the signs ?, # or ;. The last segment keeps what follows these signs,
    // and an address without a path gives its host.
    const struct {
        const char *url, *mask, *stripped, *last;
    } urls[] = {
        {"https://www.example.org/path?q=1", "*example.org*", "https://www.example.org/path", "path?q=1"},
        {"ftp://files.example.org:21/a#b", "*files.example.org:21*", "ftp://files.example.org:21/a", "a#b"},
        {"example.org", "*example.org*", "example.org", "example.org"},
        {"HTTPS://WWW.Example.org", "*WWW.Example.org*", "HTTPS://WWW.Example.org", "WWW.Example.org"},
        {"https://a.example/x;y&z", "*a.example*", "https://a.example/x", "x;y&z"},
    };
    for (const auto& u : urls) {
        EXPECT_EQ(MakeURLMask(u.url), u.mask) << u.url;
        EXPECT_EQ(StripURLParameters(u.url), u.stripped) << u.url;
        EXPECT_EQ(ExtractLastPathSegment(u.url), u.last) << u.url;
    }
}

// Dates follow the program's language, not the process locale: the short date
// with four-digit years, the long time, month names in the language.
TEST_F(EntryTextsTest, DatesInTheLanguagesOwnFormats) {
    // Day 17 cannot be read as a month, so swapped parts show up, and the hour 13 tells a 12-hour
    // clock from a 24-hour one: 1:05:09 PM in English, 13:05:09 in German.
    const TDateTime day = EncodeDate(2026, 12, 17);
    const TDateTime moment = day + EncodeTime(13, 5, 9);
    const struct {
        int language;
        // qtDate is a pattern in Qt's notation, where a capital M is the month. French and Spanish
        // give the same text for this date although their patterns differ in the leading zeros.
        const char *date, *dateTime, *qtDate;
    } cases[] = {
        {langEnglish, "12/17/2026", "12/17/2026 1:05:09 PM", "M/d/yyyy"},
        {langGerman, "17.12.2026", "17.12.2026 13:05:09", "dd.MM.yyyy"},
        {langFrench, "17/12/2026", "17/12/2026 13:05:09", "dd/MM/yyyy"},
        {langSpanish, "17/12/2026", "17/12/2026 13:05:09", "d/M/yyyy"},
        {langDutch, "17-12-2026", "17-12-2026 13:05:09", "dd-MM-yyyy"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(c.language));
        EXPECT_EQ(DateTimeToDisplayText(day), c.date) << c.language;
        EXPECT_EQ(DateTimeToDisplayText(moment), c.dateTime) << c.language;
        // The Qt date types take a way of their own and must give the same text as the TDateTime
        // values above.
        EXPECT_EQ(DateDisplayText(QDate(2026, 12, 17)).toStdString(), c.date) << c.language;
        EXPECT_EQ(DateTimeDisplayText(QDateTime(QDate(2026, 12, 17), QTime(13, 5, 9))).toStdString(), c.dateTime)
            << c.language;
        EXPECT_EQ(ShortDateFormatQt().toStdString(), c.qtDate) << c.language;
        TInfo2Item item;
        item.EDate = day;
        EXPECT_EQ(ExpiryDateText(item), c.date) << c.language;
    }
    // A date picker in the language's format shows the language's digits and order.
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    EXPECT_EQ(LanguageLocale(langGerman).toString(QDate(2026, 12, 17), ShortDateFormatQt()).toStdString(), "17.12.2026");
}
