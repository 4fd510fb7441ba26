/*
 * Checks the old binary password file format by writing databases to memory or disk, reading them
 * back and comparing, and by feeding the reader handmade bytes. A file is a length-prefixed
 * signature, a CRC, a header with hint and comment, and an encrypted body; the header can be read
 * without the user's key, the body needs it. The last two tests leave the file level and check the
 * component stream underneath byte by byte, through a view bound to an entry list. The built-in
 * legacy key is shared by all tests, so the one that changes it has to restore it.
 */
#include "database/format/LegacyPassFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "SampleDatabase.h"
#include "TestUtil.h"
#include "base/ComponentStream.h"
#include "base/Exceptions.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/format/StreamViews.h"

using namespace nv;
using namespace nv::test;
using namespace std::string_literals;

namespace {

// Builds a key of bytes seed + 7 * i, modulo 256. Two different seeds differ in all 32 bytes:
// Key(1) starts 1, 8, 15 and Key(2) starts 2, 9, 16.
TKey256 Key(uint8_t seed) {
    TKey256 key;
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(seed + i * 7);
    return key;
}

// Adds settings and one or two items per list on top of the sample entries. Version8RoundTrip
// compares these values one by one after loading, so a property added here needs its own check
// there. Attr of the grant is left alone on purpose of that test: it must come back as
// kDefaultGrantRights.
void FillDatabaseLists(TPassFile& db) {
    FillSampleDatabase(db);
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 20000;
    db.EncType = etAES_CBC;
    db.BackupLocation = flDropbox;
    db.AuthType = atPasswordAndExtKey;
    db.MaxHistory = 3;
    db.AccessRights = 0x2003;
    db.InfoClasses = 0x0F;
    db.IntEncSalt = "salt";
    db.OwnerID = "owner";
    db.AccessAllow.Add("6F1B2C3D-0000-4000-8000-000000000001=3");
    TIconItem& icon = db.IconItems.Add();
    TMemoryStream small("small picture"), large("large picture");
    // The flag chooses the slot: true fills the small picture, false the large one.
    icon.LoadFromStream(small, true);
    icon.LoadFromStream(large, false);
    icon.CRC = 0x80DBBE3D;
    icon.Hidden = true;
    db.IconItems.Add();  // an icon without pictures
    TGenTemplate& t = db.GenTemplates.Add();
    t.TemplateName = "Long";
    t.MaxLength = 32;
    t.Special = false;
    t.ExcludeChars.clear();
    TPswField& g = db.GlobalFields.Add();
    g.name = "Company";
    g.SetValue("ACME");
    db.MPHistoryItems.AddNew("old master", 5);
    TPWDAccessRights& grant = db.AccessPermissions.Add();
    grant.UserID = "bob";
    grant.ItemAllowRights.Add("F=1");
    grant.ValidFrom = Stamp(1);
    grant.SealStatus = 2;
}

std::string WriteToString(TPassFile& db, const TKey256& key) {
    TMemoryStream out;
    WriteLegacyPassFile(out, key, db);
    return out.DataString();
}

// Encodes a text as one length byte and its characters, the form that class names, property names
// and version 1 header texts take: "Hint" becomes 04 48 69 6E 74, and an empty text a single zero
// byte. The length has to fit into that one byte.
std::string ShortText(const std::string& s) {
    return std::string(1, static_cast<char>(s.size())) + s;
}

}  // namespace

TEST(LegacyPassFile, Version8RoundTrip) {
    TPassFile db;
    FillDatabaseLists(db);
    const TKey256 key = Key(1);
    TMemoryStream file(WriteToString(db, key));
    // 0x0E is 14, the length of "PSW File v.8.0", so the signature takes 15 bytes.
    EXPECT_EQ(file.View().substr(0, 15), "\x0EPSW File v.8.0");

    int version = 0;
    std::string hint, comment;
    EXPECT_TRUE(ReadLegacyStreamInfo(file, version, hint, comment));
    EXPECT_EQ(version, 8);
    EXPECT_EQ(hint, "the hint");
    EXPECT_EQ(comment, "the comments");

    // The stream is not rewound after the header was read, so loading must find the start of the
    // file by itself.
    std::unique_ptr<TPassFile> back = LoadLegacyPassFile(file, key);
    ASSERT_TRUE(back);
    // Even the newest version of this format counts as one to convert.
    EXPECT_TRUE(back->NeedConversion);
    ExpectSameTree(db.Passwords, back->Passwords);
    ExpectSameTree(db.TrashCan, back->TrashCan);
    EXPECT_EQ(back->Hint, db.Hint);
    EXPECT_EQ(back->FingerPrint, db.FingerPrint);
    EXPECT_EQ(back->KDFType, kdfPBKDF2);
    EXPECT_EQ(back->KDFIterations, 20000);
    EXPECT_EQ(back->EncType, etAES_CBC);
    EXPECT_EQ(back->BackupLocation, flDropbox);
    EXPECT_EQ(back->AuthType, atPasswordAndExtKey);
    EXPECT_EQ(back->MaxHistory, 3);
    EXPECT_EQ(back->AccessRights, 0x2003u);
    EXPECT_EQ(back->InfoClasses, 0x0Fu);
    EXPECT_EQ(back->IntEncSalt, "salt");
    EXPECT_EQ(back->LastBackup, db.LastBackup);
    EXPECT_EQ(back->LastModified, db.LastModified);
    EXPECT_EQ(back->AccessAllow.Text(), db.AccessAllow.Text());
    EXPECT_EQ(back->Favorites.Text(), db.Favorites.Text());
    EXPECT_EQ(back->Categories.Text(), db.Categories.Text());
    // Loaded ran: the standard sequence is there.
    EXPECT_EQ(back->Templates[0], kDefaultTemplate);

    ASSERT_EQ(back->IconItems.Count(), 2);
    EXPECT_EQ(back->IconItems[0].SmallData().View(), db.IconItems[0].SmallData().View());
    EXPECT_EQ(back->IconItems[0].LargeData().View(), db.IconItems[0].LargeData().View());
    // The value has its top bit set and would turn negative in a signed 32-bit integer; the
    // comparison is therefore unsigned.
    EXPECT_EQ(back->IconItems[0].CRC, 0x80DBBE3Du);
    EXPECT_TRUE(back->IconItems[0].Hidden);
    // An icon without pictures keeps its place in the list and is not dropped on writing.
    EXPECT_EQ(back->IconItems[1].SmallData().Size(), 0);
    ASSERT_EQ(back->GenTemplates.Count(), 1);
    EXPECT_EQ(back->GenTemplates[0].MaxLength, 32);
    EXPECT_FALSE(back->GenTemplates[0].Special);
    EXPECT_EQ(back->GenTemplates[0].ExcludeChars, "");  // always written, so an empty value stays empty
    ASSERT_EQ(back->GlobalFields.Count(), 1);
    EXPECT_EQ(back->GlobalFields[0].GetValue(), "ACME");
    ASSERT_EQ(back->MPHistoryItems.Count(), 1);
    EXPECT_EQ(back->MPHistoryItems[0].Hash, db.MPHistoryItems[0].Hash);
    ASSERT_EQ(back->AccessPermissions.Count(), 1);
    const TPWDAccessRights& grant = back->AccessPermissions.GetItem(0);
    EXPECT_EQ(grant.UserID, "bob");
    EXPECT_EQ(grant.Attr, kDefaultGrantRights);
    // Text() ends each line with CR LF, also the last one.
    EXPECT_EQ(grant.ItemAllowRights.Text(), "F=1\r\n");
    EXPECT_EQ(grant.ValidFrom, Stamp(1));
    EXPECT_EQ(grant.SealStatus, 2u);

    // The same database writes the same body again.
    const std::string again = WriteToString(*back, key);
    TMemoryStream second(again);
    std::unique_ptr<TPassFile> third = LoadLegacyPassFile(second, key);
    ASSERT_TRUE(third);
    ExpectSameTree(back->Passwords, third->Passwords);
}

TEST(LegacyPassFile, SaveToFileAndWrongKey) {
    TPassFile db;
    FillSampleDatabase(db);
    const TempFolder tmp;
    const std::string path = tmp / "legacy.psw";
    SaveLegacyPassFile(path, Key(1), db);
    int version;
    std::string hint, comment;
    EXPECT_TRUE(ReadLegacyFileInfo(path, version, hint, comment));
    EXPECT_EQ(version, 8);
    EXPECT_TRUE(LoadLegacyPassFileFromFile(path, Key(1)));
    // A wrong key leaves bytes that are no component stream.
    EXPECT_THROW(LoadLegacyPassFileFromFile(path, Key(2)), Exception);
    std::filesystem::remove(path);
    // A missing file gives false and version -1, not an exception.
    EXPECT_FALSE(ReadLegacyFileInfo(path, version, hint, comment));
    EXPECT_EQ(version, -1);
}

TEST(LegacyPassFile, EmptyHeaderTextsAreEmptyWideStrings) {
    TPassFile db;
    const std::string file = WriteToString(db, Key(1));
    // An empty text is the type byte 0x12 and a four-byte length of zero. The s suffix is needed
    // because a plain literal would end at its first zero byte.
    const std::string empty = "\x12\0\0\0\0"s;
    // The component stream starts with TPF0, then the class name and an empty object name. Each
    // property is a name followed by a typed value. The two closing zeros end the property list
    // and the list of child components.
    const std::string header = "TPF0" + ShortText("TPassFileHeader") + ShortText("") + ShortText("Hint") + empty +
                               ShortText("Comment") + empty + ShortText("FingerPrint") + empty + "\0\0"s;
    // The header begins at offset 19, after 15 signature bytes and a four-byte CRC.
    EXPECT_EQ(file.substr(19, header.size()), header);
}

TEST(LegacyPassFile, DamagedCRCReportsVersionZeroButStillLoads) {
    TPassFile db;
    FillSampleDatabase(db);
    std::string bytes = WriteToString(db, Key(1));
    // A character of the protected comment in the header.
    const size_t at = bytes.find("Comment") + 12;
    // The replacement has to differ from the old byte, or the CRC would still match: an A becomes
    // B, anything else becomes A.
    bytes[at] = bytes[at] == 'A' ? 'B' : 'A';
    TMemoryStream file(bytes);
    int version;
    std::string hint, comment;
    EXPECT_FALSE(ReadLegacyStreamInfo(file, version, hint, comment));
    EXPECT_EQ(version, 0);
    // The hint is delivered although the call reports failure, so a caller can still show it.
    EXPECT_EQ(hint, "the hint");
    std::unique_ptr<TPassFile> back = LoadLegacyPassFile(file, Key(1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Passwords.Count(), db.Passwords.Count());
}

TEST(LegacyPassFile, OtherVersionsAndFormats) {
    TPassFile db;
    db.Hint = "h";
    db.Comments = "c";
    std::string v3 = WriteToString(db, Key(1));
    // Index 12 is the version digit: the length byte and the 11 characters of "PSW File v." come
    // first.
    v3[12] = '3';                  // "PSW File v.3.0"; the CRC covers only what follows offset 19
    const std::string e = "\xE9";  // Windows-1252 e acute
    // Versions 1 and 2 store the comment ahead of the hint. Version 1 puts a one-byte length
    // before each text, version 2 a two-byte length with the low byte first, so 02 00 introduces
    // "ab". Old texts are Windows-1252 and come back as UTF-8: E9 turns into C3 A9.
    const struct {
        std::string bytes;
        int version;
        bool ok;
        std::string hint, comment;
        bool throws;  // else loads as none
    } cases[] = {
        {v3, 3, true, "h", "c", false},
        {"\x0EPSW File v.1.0" + ShortText("comm" + e) + ShortText("hint"), 1, true, "hint", "comm\xC3\xA9", false},
        {"\x0EPSW File v.2.0\x02\x00"
         "ab"
         "\x01\x00"
         "z"s,
         2, true, "z", "ab", false},
        {"<?xml version=\"1.0\"?>\r\n<passwordfile>", -1, false, "", "", false},
        {"", -1, false, "", "", false},
        {"\x0EPSW File v.9.0", -1, false, "", "", false},
        {"\x0EPSW File v.8.0\0\0\0\0TPF"s, -1, false, "", "", true},  // truncated header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        TMemoryStream file(c.bytes);
        // A start value of 99 shows that -1 was really set by the call and not left over.
        int version = 99;
        std::string hint, comment;
        EXPECT_EQ(ReadLegacyStreamInfo(file, version, hint, comment), c.ok);
        EXPECT_EQ(version, c.version);
        if (c.ok) {
            EXPECT_EQ(hint, c.hint);
            EXPECT_EQ(comment, c.comment);
        }
        // Versions 1 to 3 give up their hint but load as nullptr, like bytes in a foreign format.
        // An exception is kept for a file with the version 8 signature that breaks off in its
        // header.
        if (c.throws)
            EXPECT_THROW(LoadLegacyPassFile(file, Key(1)), Exception);
        else
            EXPECT_EQ(LoadLegacyPassFile(file, Key(1)), nullptr);
    }
}

TEST(LegacyPassFile, SignatureInAnyLetterCase) {
    for (const char* sig : {"\x0EPSW File v.8.0", "\x0Epsw file V.8.0", "\x0EPsW fIlE v.4.0"}) {
        TMemoryStream s(sig);
        // Index 12 is the digit in all three spellings, so the expected number is taken from the
        // text itself.
        EXPECT_EQ(GetLegacyFileVersion(s), sig[12] - '0') << sig;
    }
    // The length byte promises 14 characters but only 8 follow.
    TMemoryStream shortText("\x0EPSW File");
    EXPECT_EQ(GetLegacyFileVersion(shortText), -1);
}

TEST(LegacyPassFile, LegacyKeyIsANamedSetting) {
    TPassFile db;
    FillSampleDatabase(db);
    // Saved first, because the setting outlives this test and the other tests write and read with
    // it.
    const std::string original(reinterpret_cast<const char*>(BuiltinLegacyKey().data()), 32);
    const std::string bytes = WriteToString(db, Key(1));
    ASSERT_TRUE(SetBuiltinKey("LegacyKey", std::string(32, 'k')));
    TMemoryStream file(bytes);
    // The user's key is right here; the changed built-in key alone makes the load fail, so both
    // take part in reading a file.
    EXPECT_THROW(LoadLegacyPassFile(file, Key(1)), Exception);
    // A key of the wrong length is refused.
    EXPECT_FALSE(SetBuiltinKey("LegacyKey", "short"));
    ASSERT_TRUE(SetBuiltinKey("LegacyKey", original));
    EXPECT_TRUE(LoadLegacyPassFile(file, Key(1)));
}

// The entry's properties go in declaration order; defaults, display values
// and conditionally stored texts stay out.
TEST(ComponentStreamTables, EntryBytes) {
    TInfo2Items list;
    TInfo2Item& e = list.Add();
    e.ID = "a";
    e.SetFingerPrint("F");
    // With the value 0, Created does not appear in the expected bytes.
    e.Created = 0;
    e.SetRndCustom("only with a saved template");
    e.SetSourceID("only in the recycle bin");
    e.Group = 5;
    TInfo2ItemsView view(list);
    TMemoryStream out;
    {
        TWriter writer(out);
        // The view lends the list to the writer as a collection; the flush below must come before
        // the stream's bytes are compared.
        writer.WriteCollection(view.Bind());
        writer.Flush();
    }
    uint8_t ext[10];
    // EDate was not set above: 2147483647, the largest signed 32-bit number, is what a new entry
    // carries. It is stored as a ten-byte extended float after the type byte 05.
    DoubleToExtended(2147483647.0, ext);
    const std::string emptyList = "\x0E\x00"s;
    const std::string zero = "\x02\x00"s;
    // A collection is 0E, then 01 before each item, its properties, a zero to end the item and a
    // zero to end the collection; an empty one is just 0E 00. Strings carry 06 and a length byte,
    // so the ID is 06 01 61. The literals are split after \x01 because a following "a" would be
    // read as another hex digit of the escape.
    const std::string expected =
        "\x0E\x01"s + ShortText("ID") +
        "\x06\x01"
        "a" +
        ShortText("EDate") + "\x05" + std::string(reinterpret_cast<char*>(ext), 10) + ShortText("Fields") + emptyList +
        ShortText("SubItems") + emptyList + ShortText("TANs") + emptyList + ShortText("Attachments") + emptyList +
        ShortText("HistoryItems") + emptyList + ShortText("UsageCount") + zero + ShortText("FingerPrint") +
        "\x06\x01"
        "F" +
        ShortText("MarkAsSafe") + "\x08" + ShortText("AccessAllowFlag") + zero + ShortText("AccessDenyFlag") + zero +
        ShortText("SafeMode") + "\x08" + ShortText("IntEncMode") + zero + ShortText("WarnLvl") + zero +
        ShortText("ServerRqrd") + "\x08" + "\x00\x00"s;
    EXPECT_EQ(ToHex(out.DataString()), ToHex(expected));
}

// Properties that are never written are still accepted from older files;
// a name no class knows fails the read.
TEST(ComponentStreamTables, ReadsNotStoredPropertiesAndRejectsUnknownOnes) {
    // Frames the properties as one item. The bytes start at 01 because ReadCollection expects the
    // collection marker 0E, which WriteCollection puts first, to be consumed already.
    const auto read = [](const std::string& properties, TInfo2Items& into) {
        TMemoryStream in("\x01"s + properties + "\x00\x00"s);
        TInfo2ItemsView view(into);
        TReader reader(in);
        reader.ReadCollection(view.Bind());
    };
    TInfo2Items list;
    // Reading replaces the content of the list: this entry must be gone afterwards.
    list.Add().ID = "replaced";
    read(ShortText("ID") +
             "\x06\x01"
             "b" +
             ShortText("Expired") + "\x09" + ShortText("CustomImageData.Data") + "\x0A\x03\x00\x00\x00xyz"s +
             ShortText("WebFormData") +
             "\x06\x03"
             "abc" +
             ShortText("Group") + "\x02\x07",
         list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].ID, "b");
    EXPECT_EQ(list[0].WebFormData(), "abc");
    EXPECT_EQ(list[0].Group, 7);
    // The stream said true (09), but the value is read past and not applied. WebFormData and
    // Group, in contrast, are taken over.
    EXPECT_FALSE(list[0].GetExpired());
    try {
        read(ShortText("Bogus") + "\x08", list);
        FAIL() << "an unknown property was read";
    } catch (const EReadError& e) {
        // The message must name the property, so that a failed load can be traced to it.
        EXPECT_NE(std::string(e.what()).find("Property Bogus does not exist"), std::string::npos) << e.what();
    }
}
