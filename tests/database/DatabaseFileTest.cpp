/*
 * Tests writing and reading of databases, mostly as a round trip: a TPassFile is saved to a text
 * or file, loaded into a fresh object, and compared by values or by the text of a second save.
 * Helpers at the top undo Base64, cipher and compression directly, so that inner documents can be
 * compared apart from their framing. Tests that compare separate saves hold a FixedClock, since
 * the writer puts times into the text. Damage is made by cutting or changing a good file, and the
 * error message then tells a damaged file from a wrong key.
 */
#include "database/format/DatabaseFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <vector>

#include "BenchDatabase.h"
#include "DatabaseSample.h"
#include "FixedClock.h"
#include "TempFolder.h"
#include "base/Exceptions.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"
#include "base/XmlParser.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"

using namespace nv;
using namespace nv::test;

namespace {

// The key for the wrong-password cases; it must stay different from kSampleKey, under which the
// helpers and tests save.
const TKey256 kOtherKey = {9, 9, 9};

// Goes through the cipher primitives and not through the database reader, so an error shared by
// writer and reader cannot hide itself here.
std::string Decrypt(const std::string& base64, TEncryptionType type, const TKey256& key) {
    TMemoryStream in(Base64Decode(base64)), out;
    if (type == etAES_CBC)
        AESCryptStreamCBC(in, out, key.data(), key.size(), false);
    else
        AESCryptStreamECB(in, out, key.data(), key.size(), false);
    return out.DataString();
}

// Takes the first opening mark and the first closing mark after it. The result is empty when
// either is absent, but also when nothing stands between them, so callers cannot tell these apart.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t b = text.find(open);
    const size_t e = text.find(close, b);
    if (b == std::string::npos || e == std::string::npos) return {};
    return text.substr(b + open.size(), e - b - open.size());
}

// The inner document of a written text, decrypted when it is encrypted.
std::string InnerOf(const std::string& text, TPassFile& db, const TKey256& key = kSampleKey) {
    // The header flags of the text decide which steps are undone, but the cipher comes from
    // db.EncType. The caller must therefore pass a database that still has the type the text was
    // written with.
    const std::string data = Between(text, "<data>", "</data>");
    if (text.find("<encrypted>1</encrypted>") == std::string::npos) return data;
    std::string plain = Decrypt(data, db.EncType, key);
    // Unpacking comes after decryption because the writer compresses first and encrypts the packed
    // bytes.
    if (text.find("<compressed>1</compressed>") != std::string::npos) {
        TMemoryStream packed(plain), out;
        DecompressStream(packed, out);
        plain = out.DataString();
    }
    return plain;
}

// The message of the error a load raises; empty when it succeeds.
std::string LoadError(const std::string& text, const TKey256& key = kSampleKey) {
    try {
        TPassFile db;
        LoadText(db, text, key);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Both parts are inserted as they are, so they can hold elements in any combination, including
// broken ones. The extra header elements follow the encrypted flag, which is fixed at 0.
std::string UnencryptedDoc(const std::string& inner, const std::string& header = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><passwordfile><header><encrypted>0</encrypted>" + header +
           "</header><data>" + inner + "</data></passwordfile>";
}

}  // namespace

TEST(DatabaseFile, EveryFramingRoundTripsEveryElement) {
    FixedClock clock;  // every write of the same database is the same text
    const struct {
        bool encrypt, compressed;
        TEncryptionType type;
    } cases[] = {{false, false, etAES_ECB},
                 {true, false, etAES_ECB},
                 {true, true, etAES_ECB},
                 {true, false, etAES_CBC},
                 {true, true, etAES_CBC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.encrypt << c.compressed << c.type);
        TPassFile db;
        FillSample(db);
        db.EncType = c.type;
        db.Compressed = c.compressed;
        const std::string first = SaveText(db, c.encrypt);
        TPassFile back;
        LoadText(back, first);
        // Written again, the document is the same: nothing was lost on the way.
        back.Compressed = c.compressed;
        // Each text is opened with the database that wrote it. Only the inner documents are
        // compared, since the encrypted blocks as such say nothing about which element differs.
        EXPECT_EQ(FirstDifference(InnerOf(SaveText(back, c.encrypt), back), InnerOf(first, db)), "");
        // The unencrypted texts are compared whole, so this also covers the header, which the
        // check above leaves out.
        EXPECT_EQ(FirstDifference(SaveText(back, false), SaveText(db, false)), "");

        // A few values checked directly, so that writer and reader cannot agree on dropping them.
        EXPECT_EQ(back.Comments, "A comment & <more>");
        EXPECT_EQ(back.KDFIterations, 10000);
        EXPECT_EQ(back.BackupDisplayName, "Backup server");
        EXPECT_TRUE(back.Offline());
        // The writer stores these rights as the signed number -1; all 32 bits have to be set again
        // after reading.
        EXPECT_EQ(back.AccessRights, 0xFFFFFFFFu);
        EXPECT_EQ(back.Passwords.Count(), 12);
        EXPECT_EQ(back.Passwords[1].InfoClass(), icCreditCard);
        EXPECT_EQ(back.Passwords[1].Fields.Count(), 10);
        EXPECT_EQ(back.Passwords[0].GetPass(), "pw1");
        EXPECT_EQ(back.Passwords[0].Fields[0].GetValue(), "acc1");
        EXPECT_EQ(back.Passwords[0].Fields[0].InputId, "acct");
        EXPECT_FALSE(back.Passwords[0].Fields[1].Visible);
        const TInfo2Item& deep = back.Passwords[11].SubItems[1].SubItems[0];
        EXPECT_EQ(deep.ID, "Deep");
        ASSERT_EQ(deep.HistoryItems().Count(), 1);
        EXPECT_EQ(deep.HistoryItems()[0].GetPass(), "older");
        ASSERT_EQ(deep.TANs().Count(), 2);
        EXPECT_EQ(deep.TANs()[0].GetValue(), "123456");
        // Amounts count ten-thousandths: 125000 stands for 12,50.
        EXPECT_EQ(deep.TANs()[0].Amount, 125000);
        EXPECT_EQ(deep.TANs()[1].sNumber, "2");
        ASSERT_EQ(deep.Attachments().Count(), 1);
        TMemoryStream content;
        deep.Attachments()[0].SaveToStream(content);
        EXPECT_EQ(content.DataString(), "attached content");
        EXPECT_EQ(back.IconItems[0].SmallData().DataString(), "small-bytes");
        // The top bit is set, so the value exceeds the signed 32-bit range and would be lost by a
        // reader that clamps to it.
        EXPECT_EQ(back.IconItems[0].CRC, 0x80000001u);
        EXPECT_EQ(back.GenTemplates[0].TemplateName, "Strong & \"safe\" <x>");
        EXPECT_EQ(back.GenTemplates[0].UseOnlyText, "ab&<\"");
        EXPECT_EQ(back.GlobalFields[0].GetValue(), "ACME & Co");
        EXPECT_EQ(back.TrashCan[0].SourceID(), "FOLDER-FP");
        // The source of an entry nested inside a deleted folder is not written, so it comes back
        // empty although the sample sets one.
        EXPECT_EQ(back.TrashCan[1].SubItems[0].SourceID(), "");
        EXPECT_EQ(back.AccessPermissions.GetItem(0).Approvers.Text(), "dave\r\n");
    }
}


// Texts far longer than a header value usually is, in the header, in an entry
// and as an attachment's Base64 inside an unencrypted data block, read back whole.
TEST(DatabaseFile, LongTextsReadBackInEveryFraming) {
    FixedClock clock;
    std::string noise(150000, '\0');
    uint32_t x = 12345;
    // A fixed generator keeps the bytes the same on every run. The unsigned arithmetic wraps at 32
    // bits and the top byte is taken: from 12345 the first state is 3554416254, which gives 0xD3.
    // The 150000 bytes become 200000 Base64 characters.
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const std::string longComment(100000, 'c');
    for (const bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt);
        TPassFile db;
        FillSample(db);
        db.Comments = longComment;
        // The extra letter makes the hint differ from the comment, so a reader that mixes up the
        // two elements is noticed.
        db.Hint = longComment + "h";
        db.Passwords[0].SetComment(longComment);
        TMemoryStream content(noise);
        db.Passwords[0].EditAttachments().Add().LoadFromStream(content);
        TPassFile back;
        LoadText(back, SaveText(db, encrypt));
        EXPECT_EQ(back.Comments, longComment);
        EXPECT_EQ(back.Hint, longComment + "h");
        EXPECT_EQ(back.Passwords[0].GetComment(), longComment);
        ASSERT_EQ(back.Passwords[0].Attachments().Count(), 1);
        TMemoryStream out;
        back.Passwords[0].Attachments()[0].SaveToStream(out);
        EXPECT_EQ(out.DataString(), noise);
    }
}
// The file's text outside the data block decides its encoding: a
// Windows-1252 byte before or after the block makes it all Windows-1252. A
// byte above 0x7F inside the block's Base64 refuses the file, also where a
// group's padding leaves it unread.
TEST(DatabaseFile, EncodingOfTheFileAroundItsDataBlock) {
    TPassFile db;
    db.Loaded();
    bench::FillBenchDatabase(db, 400);  // a data block the reader keeps in the file's bytes
    db.Comments = "Caf\xC3\xA9";
    const std::string file = SaveText(db, true);
    // In the second case the added byte turns the whole text into Windows-1252, so the two UTF-8
    // bytes C3 A9 are read as two characters and become C3 83 C2 A9. In the third the name itself
    // holds the single byte E9, which converts to the proper C3 A9.
    const struct {
        std::string text, comments;
    } read[] = {
        {file, "Caf\xC3\xA9"},
        {file + "\xE9", "Caf\xC3\x83\xC2\xA9"},
        {std::string(file).replace(file.find("Caf\xC3\xA9"), 5, "Caf\xE9"), "Caf\xC3\xA9"},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.comments);
        TPassFile back;
        LoadText(back, c.text);
        EXPECT_EQ(back.Comments, c.comments);
        EXPECT_EQ(back.PasswordsCount(), 400);
    }
    const size_t data = file.find("<data>") + 6;
    // The block must exceed 65536 characters to take the reader's path for large blocks; this also
    // puts the offset 4000 used below well inside it.
    ASSERT_GT(file.find("</data>") - data, size_t{1} << 16);
    // The literals are split after the escapes because A is a hexadecimal digit: written in one
    // piece, \\xE9AAA would be read as a single escape.
    for (const std::string group : {"\xE9" "AAA", "QQ=\xE9", "\xC3\xA9" "AA"}) {
        ASSERT_EQ(group.size(), 4u);
        SCOPED_TRACE(group);
        std::string broken = file;
        // 4000 is a multiple of four, so exactly one Base64 group is replaced and the size of the
        // block stays the same. In QQ=\\xE9 the stray byte sits behind the padding, where a
        // decoder may already have stopped.
        broken.replace(data + 4000, 4, group);
        TPassFile back;
        EXPECT_THROW(LoadText(back, broken), EInvalidFileFormat);
    }
}

TEST(DatabaseFile, NewDatabaseHeaderAndDataInWriterOrder) {
    TPassFile db;
    const std::string text = SaveText(db, false);
    // A search from the end limited to position 0 can match only at the start, so a result of 0
    // means that the text begins with this string.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><passwordfile xmlns=\"", 0), 0u);
    EXPECT_NE(text.substr(0, 64).find("<passwordfile"), std::string::npos);
    EXPECT_NE(text.find("/schemas/passwordfile/15.0/passwordfile.xsd\"><header>"), std::string::npos);
    TXmlParser xml;
    xml.LoadText(text);
    const TXmlNode* header = xml.Root->GetChildNode("header");
    ASSERT_NE(header, nullptr);
    const std::vector<std::string> expected = {"application",  "encrypted",    "compressed",    "authtype",
                                               "enctype",      "kdftype",      "kdfiterations", "dataformat",
                                               "lastsynctime", "lastmodified", "datetime",      "fingerprint"};
    // The order of the elements is compared too, not just their presence, so moving a write in the
    // header code fails here.
    EXPECT_EQ(ChildNames(*header), expected);
    EXPECT_EQ(header->GetChildValue("encrypted"), "0");
    // A count of 0 is written out, unlike 4096, which is left out and supplied by the reader.
    EXPECT_EQ(header->GetChildValue("kdfiterations"), "0");
    EXPECT_EQ(header->GetChildValue("dataformat"), "16");
    EXPECT_EQ(header->GetChildValue("lastsynctime"), "0");
    const std::vector<std::string> data = {"intencsalt", "intencmode", "passwords", "accesspolicy", "policyforce"};
    EXPECT_EQ(ChildNames(*xml.Root->GetChildNode("data")), data);
    // Full rights appear as -1 because the 32-bit mask is written as a signed number. An empty
    // password list still gets its element, since a document without one is refused.
    EXPECT_NE(text.find("<passwords></passwords><accesspolicy active=\"0\" rights=\"-1\" limitdate=\"0\"/>"
                        "<policyforce active=\"1\" dictionary=\"1\" minlength=\"10\" includeatleast=\"1\" "
                        "mingroups=\"3\" selectedgroups=\"15\"/></data></passwordfile>"),
              std::string::npos);
}

TEST(DatabaseFile, CompressionFlagAndZlibStream) {
    TPassFile db;
    db.Loaded();
    for (bool compressed : {false, true}) {
        db.Compressed = compressed;
        const std::string text = SaveText(db, true);
        EXPECT_NE(text.find(compressed ? "<compressed>1</compressed>" : "<compressed>0</compressed>"),
                  std::string::npos);
        const std::string plain = Decrypt(Between(text, "<data>", "</data>"), etAES_ECB, kSampleKey);
        // 0x78 is the usual first byte of a zlib stream. Without compression the decrypted text
        // starts at once with its own root element, encrypted, which an unencrypted file does not
        // have.
        if (compressed)
            EXPECT_EQ(static_cast<uint8_t>(plain[0]), 0x78);
        else
            EXPECT_EQ(plain.rfind("<encrypted><intencsalt>", 0), 0u);
    }
    // Compressed only means something for an encrypted block.
    db.Compressed = true;
    EXPECT_NE(SaveText(db, false).find("<compressed>0</compressed>"), std::string::npos);
}

TEST(DatabaseFile, DateTimesUseACommaWhateverTheLocale) {
    FixedClock clock;  // every write of the same database is the same text
    EXPECT_EQ(DayNumberText(45000.5), "45000,5");
    EXPECT_EQ(DayNumberText(45000), "45000");
    // The text ends after nine decimals, so digits beyond them do not survive a save.
    EXPECT_EQ(DayNumberText(45000.123456789012345), "45000,123456789");
    TDateTime v = 0;
    EXPECT_TRUE(ParseDayNumber("45000,25", v));
    EXPECT_EQ(v, 45000.25);
    EXPECT_FALSE(ParseDayNumber("45000.25", v));
    EXPECT_FALSE(ParseDayNumber("", v));
    // C number parsing would accept this word, so the reader has to refuse it itself.
    EXPECT_FALSE(ParseDayNumber("nan", v));

    // A date with a full stop reads as the element's default.
    TPassFile db;
    LoadText(db,
             UnencryptedDoc("<passwords/>", "<lastbackup>45000.5</lastbackup><lastmodified>45000,5</lastmodified>"));
    EXPECT_EQ(db.LastBackup, 0);
    EXPECT_EQ(db.LastModified, 45000.5);

    // The process's numeric locale changes nothing.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    TPassFile sample;
    FillSample(sample);
    const std::string inC = SaveText(sample, false);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // setlocale returns null for a locale the system does not have. Such a name is skipped, so
        // how much this loop proves depends on the machine.
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        EXPECT_EQ(SaveText(sample, false), inC) << name;
        TPassFile back;
        LoadText(back, inC);
        EXPECT_EQ(back.LastModified, 45202.75) << name;
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests. Its
    // name was copied into a string because later setlocale calls may overwrite the text behind
    // the returned pointer.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST(DatabaseFile, HeaderDefaultsWhenElementsAreMissing) {
    FixedClock clock;
    TPassFile db;
    LoadText(db, UnencryptedDoc("<passwords/>"));
    EXPECT_EQ(db.KDFIterations, 4096);
    EXPECT_EQ(db.FingerPrint.size(), 36u);  // a new one
    // An absent sync time reads as the current time; the two can be compared exactly only because
    // the clock stands still.
    EXPECT_EQ(db.LastSyncTime, Now());
    EXPECT_EQ(db.MaxHistory, 7);
    EXPECT_TRUE(db.KeepHistory);
    EXPECT_EQ(db.IntEncMode, 1);
    EXPECT_EQ(db.InfoClasses, 0x7FFFFFFFu);
    // 4096 iterations are the default and not written.
    db.KDFIterations = 4096;
    // Leaving the element out is lossless because the reader's default is the same 4096. Changing
    // one of the two alone would alter the count of files already saved.
    EXPECT_EQ(SaveText(db, false).find("kdfiterations"), std::string::npos);
    // Booleans: any number other than 0, or True in any case.
    LoadText(db, UnencryptedDoc("<passwords/>", "<offline>TRUE</offline><imagecustom>7</imagecustom>"));
    EXPECT_TRUE(db.Offline());
    EXPECT_TRUE(db.ImageCustom);
}

TEST(DatabaseFile, UnknownEncryptionTypeNeverLosesTheData) {
    FixedClock clock;
    TPassFile db;
    // Never used by an unencrypted file: read as the default, so it saves encrypted.
    LoadText(db, UnencryptedDoc("<passwords><password><name>a</name></password></passwords>",
                                "<enctype>5</enctype>"));
    EXPECT_EQ(db.EncType, etAES_ECB);
    // The entry has to survive an encrypted save and load, which would fail if the unknown type 5
    // had been kept.
    TPassFile again;
    LoadText(again, SaveText(db, true));
    EXPECT_EQ(again.PasswordsCount(), 1);
    // Set by a caller, it is refused before anything is written.
    db.EncType = static_cast<TEncryptionType>(5);
    TMemoryStream out;
    // The type is checked before the first byte goes out, so a caller's target stays empty and not
    // half written.
    EXPECT_THROW(db.SaveToStream(out, true, kSampleKey), ECipherException);
    EXPECT_EQ(out.Size(), 0);
}

TEST(DatabaseFile, BackupNameIsStoredProtected) {
    TPassFile db;
    db.BackupDisplayName = "My backup";
    const std::string text = SaveText(db, false);
    EXPECT_EQ(text.find("My backup"), std::string::npos);
    // The expected text is built by a second call, which works because EncryptString gives the
    // same result for the same input.
    EXPECT_NE(text.find("<backupserver>" + EncryptString("My backup") + "</backupserver>"), std::string::npos);
    TPassFile back;
    LoadText(back, text);
    EXPECT_EQ(back.BackupDisplayName, "My backup");
}

TEST(DatabaseFile, WrongPasswordAndDamagedFileAreToldApart) {
    TPassFile db;
    db.Loaded();
    AddNamed(db.Passwords, "x");
    for (bool compressed : {false, true}) {
        db.Compressed = compressed;
        // The wrong key must be recognised before unpacking: the bytes it yields are no zlib
        // stream, and an error raised there would make the file look damaged.
        EXPECT_EQ(LoadError(SaveText(db, true), kOtherKey), "Invalid password.") << compressed;
        EXPECT_EQ(LoadError(SaveText(db, true)), "");
    }
    // Most rows are faults of form, which no other password could cure, so they must not ask for
    // one. The 16 bytes of the CBC row are a single cipher block. The exception is encryption type
    // 5, where QUJD decodes properly to three bytes but no known cipher applies; that reports an
    // invalid password.
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"no root children", "<?xml version=\"1.0\"?><passwordfile></passwordfile>", "Invalid file format."},
        {"no header", "<passwordfile><data/></passwordfile>", "Invalid file format."},
        {"no data", "<passwordfile><header/></passwordfile>", "Invalid file format."},
        {"byte-order mark", "\xEF\xBB\xBF" + UnencryptedDoc("<passwords/>"), "Invalid file format."},
        {"unencrypted without passwords", UnencryptedDoc("<favorites>x</favorites>"), "Invalid file format."},
        // Without "encrypted" the block counts as encrypted: XML content has no text.
        {"encrypted by default", "<passwordfile><header/><data><passwords/></data></passwordfile>",
         "Invalid file format."},
        {"not Base64", "<passwordfile><header/><data>a*cd</data></passwordfile>", "Invalid file format."},
        {"too short for CBC",
         "<passwordfile><header><enctype>1</enctype></header><data>" + Base64Encode(std::string(16, 'x')) +
             "</data></passwordfile>",
         "Invalid file format."},
        {"unknown framing", "<passwordfile><header><enctype>5</enctype></header><data>QUJD</data></passwordfile>",
         "Invalid password."},
        {"foreign file", "\x89PNG\r\n\x1A\n", "Invalid file format."},
        {"empty", "", "Invalid file format."},
        {"attachment not Base64",
         UnencryptedDoc("<passwords><item><attachments><attachment><data>@@@@</data></attachment></attachments>"
                        "</item></passwords>"),
         "Invalid file format."},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadError(c.text), c.error) << c.name;
}

// Files cut off (or corrupted behind the key check) and opened with the right
// key are damaged files, never a wrong password; the wrong key on the whole
// file is. For the database file, the zip container and the older format.
TEST(DatabaseFile, CutFilesReadWithTheRightKeyAreDamagedNotAWrongPassword) {
    FixedClock clock;
    TempFolder dir;
    TPassFile db;
    FillSample(db);
    for (int i = 0; i < 40; ++i) AddNamed(db.Passwords, "entry " + std::to_string(i));
    struct TKind {
        const char* name;
        std::function<void(const std::string&)> save;
        std::function<void(const std::string&, const TKey256&)> load;
    };
    // Returns a save function for one framing. It holds the database by reference, so entries stay
    // shared, but the two settings by value, since the parameters are gone once this call returns.
    const auto pswd = [&](bool compressed, TEncryptionType type) {
        return [&db, compressed, type](const std::string& path) {
            db.Compressed = compressed;
            db.EncType = type;
            SavePassFileToFile(path, kSampleKey, db);
        };
    };
    const auto loadPswd = [](const std::string& path, const TKey256& key) { LoadPassFileFromFile(path, key); };
    const TKind kinds[] = {
        {"pswd", pswd(false, etAES_CBC), loadPswd},
        {"pswd ECB", pswd(false, etAES_ECB), loadPswd},
        {"pswd compressed", pswd(true, etAES_CBC), loadPswd},
        {"pswe",
         [&db](const std::string& path) {
             // The kinds share one database and are saved in turn, so the flag left set by the
             // compressed kind before this one has to be cleared. The encryption type stays CBC
             // from that same kind.
             db.Compressed = false;
             SavePassFileToZip(path, kSampleKey, db);
         },
         [](const std::string& path, const TKey256& key) { LoadPassFileFromZipFile(path, key); }},
        {"psw", [&db](const std::string& path) { SaveLegacyPassFile(path, kSampleKey, db); },
         [](const std::string& path, const TKey256& key) { LoadLegacyPassFileFromFile(path, key); }},
    };
    // A load that succeeds gives a word of its own, so an unexpected success shows up in the
    // comparison as \"opened\" and not as an empty text.
    const auto error = [](const std::function<void()>& load) -> std::string {
        try {
            load();
            return "opened";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    for (const TKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string path = dir / "db";
        kind.save(path);
        const std::string whole = ReadFileBytes(path);
        EXPECT_EQ(error([&] { kind.load(path, kOtherKey); }), "Invalid password.");
        // Cuts inside the data block, on and off the cipher's block bounds, and near the end.
        size_t from = whole.find("<data>"), to = whole.find("</data>");
        // A container may not show these tags in its raw bytes. The cuts then spread over the last
        // three quarters of the file.
        if (from == std::string::npos || to == std::string::npos) {
            from = whole.size() / 4;
            to = whole.size();
        } else {
            from += 6;
        }
        std::vector<size_t> cuts;
        // Dividing and multiplying by 64 rounds down to a multiple of 64 characters, which is 48
        // bytes or three whole AES blocks. With a block of 10000 characters the first cut is 10000
        // / 6 = 1666, rounded to 1664.
        for (size_t part = 1; part < 6; ++part) cuts.push_back(from + (to - from) * part / 6 / 64 * 64);
        // The base of 192 characters is nine AES blocks. One or three more characters break a
        // Base64 group; 8 and 20 keep the groups whole but end at 6 and 15 bytes, inside a cipher
        // block.
        for (size_t odd : {size_t{1}, size_t{3}, size_t{8}, size_t{20}}) cuts.push_back(from + 64 * 3 + odd);
        // The closing tags of data and passwordfile take 22 characters, so cutting 30 still
        // removes the end of the cipher text.
        cuts.push_back(whole.size() - 30);
        for (size_t cut : cuts) {
            SCOPED_TRACE(cut);
            // At or beyond the size, substr would return the whole file and the case would test no
            // cut at all.
            ASSERT_LT(cut, whole.size());
            SaveFileAtomically(path, whole.substr(0, cut));
            EXPECT_EQ(error([&] { kind.load(path, kSampleKey); }), "Invalid file format.");
        }
    }
    // A compressed block corrupted in its middle: damaged too.
    const std::string path = dir / "db";
    pswd(true, etAES_CBC)(path);
    std::string corrupt = ReadFileBytes(path);
    const size_t middle = (corrupt.find("<data>") + corrupt.find("</data>")) / 2;
    // The replacement is always another valid Base64 letter. The text still decodes and keeps its
    // length, so the damage can be noticed only behind that step.
    corrupt[middle] = corrupt[middle] == 'A' ? 'B' : 'A';
    SaveFileAtomically(path, corrupt);
    EXPECT_EQ(error([&] { LoadPassFileFromFile(path, kSampleKey); }), "Invalid file format.");
}

// Every form the program opens as a database, cut anywhere (its header, the
// cipher text, the closing tags) and read with the right key: a damaged file
// or none of the form, never a wrong password and never a database read in
// part; only a cut behind all the data may open it whole. The wrong key on
// the whole file is a wrong password.
TEST(DatabaseFile, EveryFormCutAnywhereIsDamagedNotAWrongPassword) {
    FixedClock clock;
    TempFolder dir;
    TPassFile db;
    FillSample(db);
    for (int i = 0; i < 40; ++i) AddNamed(db.Passwords, "entry " + std::to_string(i));
    // The load function returns the database so that a partial result can be told from a whole one
    // by its entry count.
    struct TForm {
        const char* name;
        std::function<void(const std::string&)> save;
        std::function<std::unique_ptr<TPassFile>(const std::string&, const TKey256&)> load;
    };
    const TForm forms[] = {
        {"pswd", [&db](const std::string& path) { SavePassFileToFile(path, kSampleKey, db); }, LoadPassFileFromFile},
        {"pswe", [&db](const std::string& path) { SavePassFileToZip(path, kSampleKey, db); }, LoadPassFileFromZipFile},
        {"pswx", [&db](const std::string& path) { SavePassFileToXMLExport(path, kSampleKey, db); },
         LoadPassFileFromXMLExport},
        {"psw", [&db](const std::string& path) { SaveLegacyPassFile(path, kSampleKey, db); },
         LoadLegacyPassFileFromFile},
    };
    // Reduces the three possible results to one text: the count of entries read, \"nothing\" for a
    // loader that returns null, or the message of the error.
    const auto outcome = [](const std::function<std::unique_ptr<TPassFile>()>& load) -> std::string {
        try {
            const std::unique_ptr<TPassFile> read = load();
            return read ? "opened " + std::to_string(read->PasswordsCount()) : "nothing";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    for (const TForm& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = dir / (std::string("db.") + form.name);
        form.save(path);
        const std::string whole = ReadFileBytes(path);
        const std::string opened = "opened " + std::to_string(db.PasswordsCount());
        EXPECT_EQ(outcome([&] { return form.load(path, kSampleKey); }), opened);
        EXPECT_EQ(outcome([&] { return form.load(path, kOtherKey); }), "Invalid password.");
        // The small offsets fall near the start, where form and header are recognised, and the
        // twelfths added below spread over the rest. A position that occurs twice does no harm.
        std::vector<size_t> cuts = {1, 10, 19, 40, 100, 300, whole.size() - 40};
        for (size_t part = 1; part < 12; ++part) cuts.push_back(whole.size() * part / 12);
        for (size_t cut : cuts) {
            SCOPED_TRACE(cut);
            ASSERT_LT(cut, whole.size());
            SaveFileAtomically(path, whole.substr(0, cut));
            const std::string got = outcome([&] { return form.load(path, kSampleKey); });
            // Neither an invalid password nor any \"opened\" count is accepted, so a load that
            // returns only some of the entries fails here.
            EXPECT_TRUE(got == "Invalid file format." || got == "nothing") << got;
        }
        // In a form ending with the 15 characters of the closing passwordfile tag, both cuts fall
        // inside that tag, behind the data. The reader may refuse such a file or open it, but then
        // with the full count.
        for (size_t cut : {whole.size() - 12, whole.size() - 3}) {
            SCOPED_TRACE(cut);
            SaveFileAtomically(path, whole.substr(0, cut));
            const std::string got = outcome([&] { return form.load(path, kSampleKey); });
            EXPECT_TRUE(got == "Invalid file format." || got == opened) << got;
        }
    }
}

// A document cut before its root element closes still reads as far as it
// goes, but the database is marked damaged: the reader keeps what it found
// and the caller knows that entries may be missing. A whole file is not.
TEST(DatabaseFile, DocumentsCutBeforeTheirRootClosesAreMarkedDamaged) {
    FixedClock clock;
    TPassFile db;
    db.Loaded();
    for (int i = 0; i < 20; ++i) AddNamed(db.Passwords, "entry " + std::to_string(i));
    const std::string plain = SaveText(db, false);
    const std::string sealed = SaveText(db, true);
    // The numbering starts at 0, so \"entry 12\" is the thirteenth entry. A text cut here has that
    // item opened but unnamed; whether it is kept is left to the reader, hence the limit of 13 and
    // not an exact count.
    const size_t twelfth = plain.find("entry 12");
    ASSERT_NE(twelfth, std::string::npos);
    const struct {
        const char* what;
        std::string text;
        bool damaged;
        int atMost;  // entries read
    } cases[] = {
        {"whole", plain, false, 20},
        {"whole, encrypted", sealed, false, 20},
        {"cut at the thirteenth entry", plain.substr(0, twelfth), true, 13},
        {"cut inside a tag", plain.substr(0, twelfth - 3), true, 13},
        {"cut after the entries", plain.substr(0, plain.find("</passwords>") + 12), true, 20},
        {"cut after the data", plain.substr(0, plain.find("</data>") + 7), true, 20},
        {"cut in the last tag", plain.substr(0, plain.rfind('>')), true, 20},
        {"encrypted, cut after the data", sealed.substr(0, sealed.find("</data>") + 7), true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPassFile back;
        LoadText(back, c.text);
        // For these cuts the flag is the only sign of trouble, as the load does not throw. A
        // caller that ignores it could save a shortened list over the file.
        EXPECT_EQ(back.Damaged, c.damaged);
        EXPECT_LE(back.Passwords.Count(), c.atMost);
        if (!c.damaged) {
            EXPECT_EQ(back.Passwords.Count(), 20);
        }
    }
}

TEST(DatabaseFile, DamagedFilesNeverLoadPartly) {
    FixedClock clock;  // every write of the same database is the same text
    TPassFile db;
    FillSample(db);
    for (bool compressed : {false, true}) {
        db.Compressed = compressed;
        const std::string good = SaveText(db, true);
        // Cuts and flipped bits anywhere: one of the two errors, never a crash.
        for (size_t at = 0; at < good.size(); at += std::max<size_t>(1, good.size() / 97)) {
            // The step is a 97th of the length, so about a hundred places are tried, and at least
            // 1, since a step of 0 would never end the loop. At position 0 the cut text is empty.
            std::string flipped = good;
            flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
            for (const std::string& text : {good.substr(0, at), flipped}) {
                const std::string error = LoadError(text);
                // A load without an error is accepted here, because a changed bit in a plain
                // header value, for instance, may leave the file readable.
                if (!error.empty()) {
                    EXPECT_TRUE(error == "Invalid file format." || error == "Invalid password.") << error;
                }
            }
        }
    }
    // A failed load leaves the object as it was.
    TPassFile target;
    LoadText(target, SaveText(db, true));
    const std::string before = SaveText(target, false);
    // The changed comment and the new entry stand before the attachment that cannot be decoded. A
    // reader that filled the target as it went along would already have altered both when the
    // error came.
    const std::string damaged = UnencryptedDoc(
        "<passwords><item><description>new</description><attachments><attachment><data>!!!!</data></attachment>"
        "</attachments></item></passwords>",
        "<comments>changed</comments>");
    EXPECT_THROW(LoadText(target, damaged), EInvalidFileFormat);
    // The wrong key is the second way to fail, and the text compared below must be unchanged after
    // both.
    EXPECT_THROW(LoadText(target, SaveText(db, true), kOtherKey), ENVException);
    EXPECT_EQ(SaveText(target, false), before);
}

TEST(DatabaseFile, FolderNestingIsLimited) {
    std::string open, close;
    // Builds exactly kMaxFolderDepth nested folders, the first depth that is refused. The limit
    // matters where nesting is followed by recursion, as a file could otherwise use up the stack.
    for (int i = 0; i < kMaxFolderDepth; ++i) {
        open += "<group name=\"g\">";
        close += "</group>";
    }
    EXPECT_EQ(LoadError(UnencryptedDoc("<passwords>" + open + "<item/>" + close + "</passwords>")),
              "Invalid file format.");
    TPassFile db;
    // The opening tag has 16 characters and the closing tag 8, so this drops one folder and leaves
    // the deepest nesting allowed. The count of 1 shows that folders are not counted as entries.
    LoadText(db, UnencryptedDoc("<passwords>" + open.substr(16) + "<item/>" + close.substr(8) + "</passwords>"));
    EXPECT_EQ(db.PasswordsCount(), 1);
}

TEST(DatabaseFile, SavesWithheldEntriesToo) {
    TPassFile db;
    db.Loaded();
    AddNamed(db.Passwords, "visible");
    AddNamed(db.Passwords, "hidden");
    db.AccessPolicy = true;
    TPWDAccessRights& grant = db.AccessPermissions.AddEmpty();
    grant.Attr = arRead | arUse;
    grant.Issuer = "admin";
    // Each line pairs a fingerprint with the rights taken away. Without the right to use it, the
    // second entry is withheld although the grant allows reading.
    grant.ItemDenyRights.Add(db.Passwords[1].FingerPrint() + "=" + std::to_string(arUse));
    // Moves the denied entry out of Passwords, so the list shrinks from two to one and the
    // withheld count rises to one.
    db.ApplyAccessRights();
    ASSERT_EQ(db.Passwords.Count(), 1);
    ASSERT_EQ(db.WithheldCount(), 1);
    TPassFile back;
    LoadText(back, SaveText(db, true));
    // A writer that went by the visible list alone would delete withheld entries from the file on
    // each save, without the user ever knowing of them.
    EXPECT_EQ(back.Passwords.Count(), 2);
    EXPECT_EQ(db.Passwords.Count(), 1);  // still hidden in the open database
}

TEST(DatabaseFile, FilesAreReplacedWholeOrNotAtAll) {
    TempFolder dir;
    const std::string path = dir / "db.pswd";
    TPassFile db;
    FillSample(db);
    SavePassFileToFile(path, kSampleKey, db);
    const std::string saved = ReadFileBytes(path);
    const auto loaded = LoadPassFileFromFile(path, kSampleKey);
    EXPECT_EQ(loaded->Passwords.Count(), 12);
    EXPECT_EQ(loaded->Templates[0], kDefaultTemplate);  // Loaded ran

    // A writer that fails half-way leaves the old file and no temporary file.
    db.OnExportItemEvent = [](TPassFile&, TInfo2Item& item, bool&) {
        // The event runs for each entry while the file is being written, so the error comes after
        // output has begun. It must not come earlier, or the test would say nothing about
        // half-written files.
        if (item.ID == "Folder") throw EWriteError();
    };
    EXPECT_THROW(SavePassFileToFile(path, kSampleKey, db), EWriteError);
    EXPECT_EQ(ReadFileBytes(path), saved);
    // Counts everything in the folder: one entry means that only the database is left and the
    // unfinished file was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(DatabaseFile, LoadWithPasswordUsesLmd) {
    TPassFile db;
    db.Loaded();
    AddNamed(db.Passwords, "x");
    TKey256 key{};
    // The loader with a password gets no KDF settings, so the key is made here with the values it
    // has to assume: LMD, no salt and 4096 iterations.
    DeriveKey(key, "secret", nullptr, kdfLMD, {}, 4096);
    TMemoryStream stream;
    SavePassFileToStream(stream, db, key);
    // The test does not rewind the stream between the save and the two loads, so it also depends
    // on how these functions leave and set the position.
    EXPECT_EQ(LoadPassFileWithPassword(stream, "secret", nullptr)->Passwords[0].ID, "x");
    EXPECT_THROW(LoadPassFileWithPassword(stream, "wrong", nullptr), EInvalidPassword);
}

// ---------------------------------------------------------------- inner document

TEST(InnerDocument, FoldersNestAndKeepTheirValues) {
    TPassFile db;
    TInfo2Item& folder = AddNamed(db.Passwords, "F");
    folder.SetIsGroup(true);
    // The folder's own date is never set in this test. The 45000,5 expected in its lastmod
    // attribute is the date of this entry, the newer of the two children.
    AddNamed(folder.SubItems, "E").SetCDate(45000.5);
    TInfo2Item& sub = AddNamed(folder.SubItems, "S");
    sub.SetIsGroup(true);
    sub.SetCDate(44000);
    const std::string text = SaveText(db, false);
    EXPECT_NE(text.find("<passwords><group name=\"F\" fingerprint=\"" + folder.FingerPrint() +
                        "\" imageindex=\"-1\" imagecustom=\"0\" lastmod=\"45000,5\" category=\"\" comments=\"\">"
                        "<item><description>E</description>"),
              std::string::npos);
    EXPECT_NE(text.find("</item><group name=\"S\""), std::string::npos);
    TPassFile back;
    LoadText(back, text);
    ASSERT_EQ(back.Passwords.Count(), 1);
    const TInfo2Item& f = back.Passwords[0];
    EXPECT_TRUE(f.IsGroup());
    EXPECT_EQ(f.FingerPrint(), folder.FingerPrint());
    EXPECT_EQ(f.CDate(), 45000.5);
    ASSERT_EQ(f.SubItems.Count(), 2);
    EXPECT_EQ(f.SubItems[0].ID, "E");
    EXPECT_TRUE(f.SubItems[1].IsGroup());
    EXPECT_EQ(f.SubItems[1].CDate(), 44000);
    // The pointers are compared, not the values: the search has to reach into subfolders and
    // return the very object in the tree, not a copy.
    EXPECT_EQ(back.FindItem(f.SubItems[0].FingerPrint()), &f.SubItems[0]);
}

TEST(InnerDocument, DefaultsAreLeftOut) {
    TPassFile db;
    // The blanks at both ends are there to be lost: the name is written trimmed, with its
    // ampersand escaped.
    TInfo2Item& e = AddNamed(db.Passwords, "  lead & trail ");
    const std::string inner = Between(SaveText(db, false), "<item>", "</item>");
    // The names are searched as plain parts of the text, so \"type\" also catches rndtype, and a
    // sample value that happened to contain one of these words would fail the test.
    for (const char* absent : {"importance", "rndtype", "keephistory", "expirydate", "type", "imageindex"})
        EXPECT_EQ(inner.find(absent), std::string::npos) << absent;
    EXPECT_NE(inner.find("<description>lead &amp; trail</description>"), std::string::npos);
    TPassFile back;
    LoadText(back, SaveText(db, false));
    EXPECT_EQ(back.Passwords[0].ID, "lead & trail");
    EXPECT_EQ(back.Passwords[0].EDate, kNeverExpires);
    // An absent keephistory element reads as 2, the value the writer leaves out. The two have to
    // change together, or entries already saved would change their setting.
    EXPECT_EQ(back.Passwords[0].KeepHistory(), 2);
    EXPECT_EQ(back.Passwords[0].FingerPrint(), e.FingerPrint());
}

TEST(InnerDocument, DeletionMarksOnlyDirectlyInTheRecycleBin) {
    TPassFile db;
    FillSample(db);
    const std::string inner = Between(SaveText(db, false), "<recyclebin>", "</recyclebin>");
    EXPECT_NE(inner.find("<sourceid>FOLDER-FP</sourceid><deletedby>alice-id</deletedby>"), std::string::npos);
    // X is the source of an entry inside a deleted folder. Only the folder itself, lying directly
    // in the bin, keeps its mark.
    EXPECT_EQ(inner.find("<sourceid>X</sourceid>"), std::string::npos);
    // Nor for history items or entries outside the bin.
    TPassFile plain;
    TInfo2Item& e = AddNamed(plain.Passwords, "e");
    e.SetSourceID("S");
    e.EditHistoryItems().Add().SetSourceID("H");
    EXPECT_EQ(SaveText(plain, false).find("sourceid"), std::string::npos);
}

TEST(InnerDocument, ReaderRules) {
    FixedClock clock;
    const std::string doc = UnencryptedDoc(
        "<passwords>"
        "<item><description>no print</description></item>"
        "<group name=\"no print folder\"></group>"
        "<item><type>1</type><customfields><field name=\"a\" value=\"x\" /><field name=\"b\" /></customfields>"
        "<tans><tan><number>1</number><value>v</value><amount>   12,50</amount></tan></tans></item>"
        "<item><secondeye>1</secondeye></item>"
        "<item><secondeye>1</secondeye><intencmode>5</intencmode><lastmodified>0,5</lastmodified>"
        "<expirydate>0</expirydate></item>"
        "</passwords>"
        "<globalfields><field name=\"g\" value=\"abc\" visible=\"0\" /></globalfields>"
        "<accesspolicy active=\"1\" rights=\"-1\" limitdate=\"45000\"/>"
        "<gentemplates><gentemplate name=\"t\"></gentemplate></gentemplates>");
    TPassFile db;
    LoadText(db, doc);
    ASSERT_EQ(db.Passwords.Count(), 5);
    // An entry without a fingerprint is given a new one, while the folder checked below keeps an
    // empty one.
    EXPECT_EQ(db.Passwords[0].FingerPrint().size(), 36u);
    EXPECT_TRUE(db.Passwords[1].IsGroup());
    EXPECT_EQ(db.Passwords[1].FingerPrint(), "");
    // A card with two fields read ends with the whole layout of its type.
    const TInfo2Item& card = db.Passwords[2];
    // The type number 1 in the document stands for the credit card class, whose layout has ten
    // fields.
    EXPECT_EQ(card.InfoClass(), icCreditCard);
    ASSERT_EQ(card.Fields.Count(), 10);
    EXPECT_EQ(card.Fields[0].name, "IDS_CardType");
    EXPECT_EQ(card.Fields[0].Value(), "x");
    // The document holds two fields; the rest are filled in, and those added are visible by
    // default.
    EXPECT_TRUE(card.Fields[3].Visible);
    EXPECT_EQ(card.TANs()[0].Amount, 125000);
    // The old secondeye flag alone sets mode 3. Where intencmode is present as well, as in the
    // next entry, its value 5 wins.
    EXPECT_EQ(db.Passwords[3].IntEncMode, 3);
    EXPECT_EQ(db.Passwords[4].IntEncMode, 5);
    // A change date of 0,5 is replaced by the current time, and an expiry date of 0 means that the
    // entry never expires.
    EXPECT_EQ(db.Passwords[4].CDate(), Now());
    EXPECT_EQ(db.Passwords[4].EDate, kNeverExpires);
    // An unencrypted document holds global values in plain text.
    EXPECT_EQ(db.GlobalFields[0].Value(), EncryptString("abc"));
    EXPECT_FALSE(db.GlobalFields[0].Visible);
    EXPECT_EQ(db.AccessRights, 0xFFFFFFFFu);
    EXPECT_TRUE(db.AccessPolicy);
    EXPECT_EQ(db.AccessLimitDate, 45000);
    EXPECT_EQ(db.GenTemplates[0].ExcludeChars, kDefaultExcludeChars);

    // The same global field in an encrypted document is taken as protected already.
    TPassFile enc;
    // The stored value is set directly, without protecting it. Coming back as \"abc\" proves that
    // the reader did not encrypt it, which would protect a real value a second time on each load.
    enc.GlobalFields.Add().SetStoredValue("abc");
    enc.GlobalFields[0].name = "g";
    TPassFile back;
    LoadText(back, SaveText(enc, true));
    EXPECT_EQ(back.GlobalFields[0].Value(), "abc");
}

TEST(InnerDocument, TanAmountsAndGeneratorTemplates) {
    TPassFile db;
    TInfo2Item& e = AddNamed(db.Passwords, "bank", icECCard);
    // 125000 ten-thousandths are 12,50, which the writer pads with three blanks to a width of
    // eight.
    e.EditTANs().Add().Amount = 125000;
    TGenTemplate& changed = db.GenTemplates.Add();
    changed.TemplateName = "changed";
    changed.LowerPos = 10;
    changed.Rounds = 20;
    db.GenTemplates.Add().TemplateName = "initial";
    TGenTemplate& emptied = db.GenTemplates.Add();
    emptied.TemplateName = "emptied";
    // An empty set writes no element, and an absent element reads as the default set. The emptied
    // template therefore comes back with the default characters, as the last check expects.
    emptied.ExcludeChars.clear();
    const std::string text = SaveText(db, false);
    EXPECT_NE(text.find("<amount>   12,50</amount>"), std::string::npos);
    EXPECT_NE(text.find("<gentemplate name=\"changed\"><lowerpos>10</lowerpos><excludechars>"), std::string::npos);
    EXPECT_NE(text.find("<rounds>20</rounds></gentemplate>"), std::string::npos);
    EXPECT_NE(text.find("<gentemplate name=\"initial\"><excludechars>oO0LlI1,\xC2\xB4`&apos;&quot;</excludechars>"
                        "</gentemplate>"),
              std::string::npos);
    EXPECT_NE(text.find("<gentemplate name=\"emptied\"></gentemplate>"), std::string::npos);
    TPassFile back;
    LoadText(back, text);
    EXPECT_EQ(back.Passwords[0].TANs()[0].Amount, 125000);
    EXPECT_EQ(back.GenTemplates[0].LowerPos, 10);
    EXPECT_EQ(back.GenTemplates[0].Rounds, 20);
    EXPECT_EQ(back.GenTemplates[1].ExcludeChars, kDefaultExcludeChars);
    EXPECT_EQ(back.GenTemplates[2].ExcludeChars, kDefaultExcludeChars);
}

TEST(InnerDocument, RawValuesCannotBreakTheDocument) {
    TPassFile db;
    // Written unescaped, this value would close its own element and open a second password list in
    // front of the real one.
    db.OwnerID = "a</ownerid><passwords>";
    db.Favorites.Add("x\"<y>");
    AddNamed(db.Passwords, "kept");
    TPassFile back;
    LoadText(back, SaveText(db, false));
    EXPECT_EQ(back.OwnerID, "a</ownerid><passwords>");
    EXPECT_EQ(back.Favorites[0], "x\"<y>");
    EXPECT_EQ(back.Passwords.Count(), 1);
}

TEST(DatabaseFile, BenchmarkShapeRoundTripsByteIdentically) {
    FixedClock clock;  // every write of the same database is the same text
    TPassFile db;
    db.Loaded();
    // Large enough that the reader takes the inner document in several pieces.
    bench::FillBenchDatabase(db, 600);
    const std::string file = SaveText(db, true);
    const std::string plain = SaveText(db, false);

    TPassFile back;
    LoadText(back, file);
    EXPECT_EQ(FirstDifference(InnerOf(SaveText(back, true), back), InnerOf(file, db)), "");
    EXPECT_EQ(FirstDifference(SaveText(back, false), plain), "");
    // The unencrypted text is read on its own as well, because the reader treats such a document
    // differently, for example in its global fields.
    TPassFile fromPlain;
    LoadText(fromPlain, plain);
    EXPECT_EQ(FirstDifference(SaveText(fromPlain, false), plain), "");

    ASSERT_EQ(back.Passwords.Count(), 12);
    // The entries lie in folders of 50, so the last of 600 is in folder 11 at place 49: 11 * 50 +
    // 49 = 599. Its PIN is 1000 plus that number.
    const TInfo2Item& e = back.Passwords[11].SubItems[49];
    EXPECT_EQ(e.ID, "Entry 599");
    EXPECT_EQ(e.GetLogin(), "user599@example.com");
    EXPECT_EQ(e.GetComment().substr(0, 32), "Account 599 created for testing,");
    EXPECT_EQ(e.GetPass(), db.Passwords[11].SubItems[49].GetPass());
    ASSERT_EQ(e.Fields.Count(), 2);
    EXPECT_EQ(e.Fields[0].name, "PIN");
    EXPECT_EQ(e.Fields[0].GetValue(), "1599");
}

// A block that packs far better than text usually does (long plain texts
// of one letter) is read through the stream instead of whole: the same
// entries come back either way.
TEST(DatabaseFile, BlocksPackedTightlyReadTheSameAsOthers) {
    FixedClock clock;
    for (const size_t templateLength : {size_t{0}, size_t{3} << 20}) {
        SCOPED_TRACE(templateLength);
        TPassFile db;
        db.Loaded();
        bench::FillBenchDatabase(db, 700);
        // The second length is 3145728 equal letters, which pack to a small fraction of their
        // size. They go into the entry with number 157, so other entries lie on both sides of the
        // long text.
        db.Passwords[3].SubItems[7].Template = std::string(templateLength, 't');
        const std::string file = SaveText(db, true);
        TPassFile back;
        LoadText(back, file);
        EXPECT_EQ(FirstDifference(InnerOf(SaveText(back, true), back), InnerOf(file, db)), "");
        EXPECT_EQ(back.Passwords[3].SubItems[7].Template.size(), templateLength);
        EXPECT_EQ(back.PasswordsCount(), 700);
    }
}

TEST(DatabaseFile, Windows1252InnerDocumentsAreConverted) {
    // The stray byte first, and after enough entries that the reader meets it in a later piece.
    for (const int before : {0, 600, 3000}) {
        SCOPED_TRACE(before);
        TPassFile db;
        db.Loaded();
        bench::FillBenchDatabase(db, before);
        // The single byte E9 is not valid UTF-8, and the writer passes it on unchanged, so the
        // inner document as a whole has to be read as Windows-1252.
        db.Passwords.Add().ID = "Caf\xE9";
        TPassFile back;
        LoadText(back, SaveText(db, true));
        // The entries before it fill folders of 50, and the added entry follows them at the top
        // level. With 600 there are 12 folders, so the list has 13 items and the added one is at
        // index 12; with 0 it stands alone at index 0.
        ASSERT_EQ(back.Passwords.Count(), before / 50 + 1);
        EXPECT_EQ(back.Passwords[before / 50].ID, "Caf\xC3\xA9");
        EXPECT_EQ(back.PasswordsCount(), before + 1);
    }
}
