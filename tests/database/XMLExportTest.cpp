/*
 * Exercises the XML export and import of a password database, mainly by writing one, reading it
 * back and comparing the trees. Exports made with ZeroKey are plain text; those made with another
 * key have their blocks encrypted below a readable header. Import works either on a database,
 * which then also receives the header values, the recycle bin and the lists, or on a bare list
 * with a null database. The older upper-case form, broken files and folders nested too deep are
 * built as text by hand, since the export would not produce them.
 */
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "SampleDatabase.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/crypto/KeyDerivation.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/CurFile.h"
#include "database/model/PassFile.h"

using namespace nv;
using namespace nv::test;

namespace {

// One folder for the program's run, removed at its end.
std::string TempPath(const std::string& name) {
    // Built on the first call and destroyed when the program exits; an ordinary local object would
    // be gone before the caller could use the path.
    static const TempFolder folder;
    return folder / name;
}

void WriteText(const std::string& path, const std::string& text) {
    // Binary mode keeps the CR LF pairs as written on every platform. The temporary stream closes
    // at the end of the statement, so the file is complete when this returns.
    std::ofstream(path, std::ios::binary) << text;
}

TKey256 PasswordKey(const std::string& password) {
    TKey256 key;
    // Has to match what ImportPassFileFromXMLWithPassword derives from the same password: one test
    // writes with this key and reads with the password alone.
    DeriveKey(key, password, nullptr, kdfLMD, "", 4096);
    return key;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reads an export text into a new database.
std::unique_ptr<TPassFile> ReadBack(const std::string& text, const TKey256& key) {
    auto db = std::make_unique<TPassFile>();
    TMemoryStream in(text);
    // EXPECT, because GoogleTest's ASSERT returns without a value and does not compile in a
    // function that returns something.
    EXPECT_TRUE(ImportPassFileFromXMLStream(db.get(), db->Passwords, in, key));
    return db;
}

}  // namespace

TEST(XMLExport, PlainWholeDatabaseRoundTrip) {
    TPassFile db;
    FillSampleDatabase(db, {.Attachments = false});
    // The outer group is named after the file without its folder and extension, so this path gives
    // "My Export".
    const std::string text = ExportPassFileToXMLText(db, db.Passwords, "/tmp/My Export.xml", ZeroKey(), true);

    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<passwordfile xmlns=\"https://"));
    EXPECT_TRUE(text.ends_with("</passwordfile>\r\n"));
    EXPECT_TRUE(Contains(text, "/schemas/passwordfile/15.0/passwordfile.xsd\">\r\n<header>\r\n"));
    EXPECT_TRUE(Contains(text,
                         "<encrypted>False</encrypted>\r\n<backupinterval>7</backupinterval>\r\n"
                         "<lastbackup fmt=\"dd.mm.yyyy hh:mm:ss\">02.05.2023 10:30:15</lastbackup>\r\n"));
    EXPECT_TRUE(Contains(text, "<passwords>\r\n<group name=\"My Export\" fingerprint=\"" + db.FingerPrint + "\">"));
    EXPECT_TRUE(Contains(text, "<comment>comment of mail\r\nsecond line &amp; &lt;more&gt;</comment>"));
    EXPECT_TRUE(Contains(text, "<expirydate fmt=\"dd.mm.yyyy\">03.01.2030</expirydate>"));
    EXPECT_TRUE(Contains(text, "<deletedby>&lt;admin &amp; co&gt;</deletedby>"));
    // The amount is padded on the left to eight characters: three blanks and 12.50.
    EXPECT_TRUE(Contains(text, "<amount>   12.50</amount>"));
    EXPECT_TRUE(Contains(text, "<used fmt=\"dd.mm.yyyy hh:mm:ss\">06.05.2023 10:30:15</used>"));
    EXPECT_TRUE(Contains(text, "<visible>0</visible>"));
    EXPECT_TRUE(Contains(text, "<recyclebin>\r\n<group name=\"My Export\""));
    // The category list is stored as Base64 of its lines, so its characters need no escaping.
    EXPECT_TRUE(Contains(text, "<categories>\r\n" + EncodeTextBase64("Mail\r\nOffice\r\n") + "\r\n</categories>"));
    // Every line ends with CR LF.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) EXPECT_EQ(text[i - 1], '\r');

    std::unique_ptr<TPassFile> back = ReadBack(text, ZeroKey());
    ExpectSameTree(db.Passwords, back->Passwords, false);
    ExpectSameTree(db.TrashCan, back->TrashCan, false);
    // These values lie outside the tree and are filled because ReadBack passes a database and not
    // just a list.
    EXPECT_EQ(back->Hint, "the hint");
    EXPECT_EQ(back->Comments, "the comments");
    EXPECT_EQ(back->FingerPrint, db.FingerPrint);
    EXPECT_EQ(back->Favorites.Text(), db.Favorites.Text());
    EXPECT_EQ(back->SitesToIgnore.Text(), db.SitesToIgnore.Text());
    EXPECT_EQ(back->Categories.Text(), db.Categories.Text());
    EXPECT_TRUE(back->NeedConversion);
    // The folder keeps its own values.
    const TInfo2Item& work = back->Passwords[0];
    EXPECT_EQ(work.GetComment(), "folder comment");
    EXPECT_EQ(work.Category, "Office");
    EXPECT_EQ(work.ImageIndex, 6);
}

TEST(XMLExport, EncryptedRoundTripAndWrongPassword) {
    TPassFile db;
    FillSampleDatabase(db, {.Attachments = false});
    const std::string path = TempPath("encrypted.pswx");
    const TKey256 key = PasswordKey("secret");
    SavePassFileToXMLExport(path, key, db);
    const std::string text = ReadFileBytes(path);
    // The hint must be readable before the password is known, so it stands outside the encrypted
    // blocks.
    EXPECT_TRUE(Contains(text, "<hint>the hint</hint>"));
    EXPECT_TRUE(Contains(text, "<encrypted>True</encrypted>"));
    EXPECT_FALSE(Contains(text, "<item>"));
    EXPECT_FALSE(Contains(text, "pw-mail"));
    // Each block is one line between its tags.
    const size_t start = text.find("<passwords>\r\n") + 13;
    // The start skips the 11 characters of the opening tag and its CR LF. The first line end after
    // it must be the one right before the closing tag, two characters earlier, so the cipher text
    // is not wrapped.
    EXPECT_EQ(text.find("\r\n", start), text.find("</passwords>") - 2);

    TPassFile back;
    EXPECT_TRUE(ImportPassFileFromXMLWithPassword(&back, back.Passwords, path, "secret"));
    ExpectSameTree(db.Passwords, back.Passwords, false);
    ExpectSameTree(db.TrashCan, back.TrashCan, false);
    EXPECT_EQ(back.Categories.Text(), db.Categories.Text());

    // Opening takes the finished key and returns a new database, while the import above filled an
    // existing one.
    std::unique_ptr<TPassFile> opened = LoadPassFileFromXMLExport(path, key);
    EXPECT_TRUE(opened->NeedConversion);
    EXPECT_EQ(opened->Templates[0], kDefaultTemplate);  // completed by Loaded

    TInfo2Items list;
    // A wrong password raises instead of leaving an empty list, so a caller can tell it from an
    // empty database.
    EXPECT_THROW(ImportPassFileFromXMLWithPassword(nullptr, list, path, "wrong"), Exception);
    std::filesystem::remove(path);
}

// An encrypted copy names how its key comes from the password, unless that
// is the older derivation (then it is the older form exactly); a plain
// export names none. Reading the copy restores them, the header peek too.
TEST(XMLExport, AnEncryptedCopyKeepsItsKeyDerivation) {
    TPassFile db;
    db.Loaded();
    db.Passwords.Add().ID = "Mail";
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 250000;
    db.AuthType = atPasswordAndExtKey;
    const std::string path = TempPath("derivation.pswx");
    TKey256 key{};
    // The key is handed over finished, so its bytes need not come from the derivation set above;
    // type and count are just recorded in the header.
    key.fill(0x33);

    SavePassFileToXMLExport(path, key, db);
    const std::unique_ptr<TPassFile> opened = LoadPassFileFromXMLExport(path, key);
    EXPECT_EQ(opened->KDFType, kdfPBKDF2);
    EXPECT_EQ(opened->KDFIterations, 250000);
    EXPECT_EQ(opened->AuthType, atPasswordAndExtKey);
    std::string hint, comments;
    TCurFile info;
    // The header peek takes no key: it has to deliver type, count and salt so that a key can be
    // derived at all.
    ASSERT_TRUE(ReadOldXMLFileInfo(path, hint, comments, info));
    EXPECT_EQ(info.KDFType, kdfPBKDF2);
    EXPECT_EQ(info.KDFIterations, 250000);
    // The salt is the fingerprint of the database, so the file must carry that unchanged for the
    // same key to come out again.
    EXPECT_EQ(info.KDFSalt, db.FingerPrint);
    EXPECT_EQ(info.AuthType, atPasswordAndExtKey);

    // The same settings with ZeroKey: a file without encryption has no key to describe.
    ExportPassFileToXML(db, db.Passwords, path, ZeroKey(), true);
    EXPECT_FALSE(Contains(ReadFileBytes(path), "kdf"));
    EXPECT_FALSE(Contains(ReadFileBytes(path), "authtype"));

    db.KDFType = kdfLMD;
    db.AuthType = atPasswordOnly;
    SavePassFileToXMLExport(path, key, db);
    EXPECT_FALSE(Contains(ReadFileBytes(path), "kdf"));
    EXPECT_FALSE(Contains(ReadFileBytes(path), "authtype"));
    // Preset to other values, so the checks fail if the peek leaves fields alone that the header
    // does not mention.
    info.KDFType = kdfPBKDF2;
    info.AuthType = atExtKeyOnly;
    ASSERT_TRUE(ReadOldXMLFileInfo(path, hint, comments, info));
    EXPECT_EQ(info.KDFType, kdfLMD);
    EXPECT_EQ(info.AuthType, atPasswordOnly);

    // A count no derivation would finish is a damaged header.
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = kMaxKDFIterations + 1;
    // The export itself accepts the count; the refusal comes on reading, in the peek as in the
    // full load.
    SavePassFileToXMLExport(path, key, db);
    EXPECT_THROW(ReadOldXMLFileInfo(path, hint, comments, info), EInvalidFileFormat);
    EXPECT_THROW(LoadPassFileFromXMLExport(path, key), EInvalidFileFormat);
    std::filesystem::remove(path);
}

TEST(XMLExport, FolderExportRecursionAndFilter) {
    TPassFile db;
    FillSampleDatabase(db, {.Attachments = false});
    TInfo2Item& work = db.Passwords[0];
    AddSampleEntry(work.SubItems, "skipme", 9);

    // With the items of one folder, the group takes its name, fingerprint and icon from that
    // folder and not from the file name, and the parts that belong to the whole database are
    // absent.
    const std::string flat = ExportPassFileToXMLText(db, work.SubItems, "x.xml", ZeroKey(), false);
    EXPECT_TRUE(Contains(flat, "<passwords>\r\n<group name=\"Work\" fingerprint=\"" + work.FingerPrint() +
                                   "\" imageindex=\"6\" imagecustom=\"0\" lastmod=\""));
    EXPECT_TRUE(Contains(flat, "category=\"Office\" comments=\"folder comment\">"));
    EXPECT_FALSE(Contains(flat, "<recyclebin>"));
    EXPECT_FALSE(Contains(flat, "<favorites>"));
    EXPECT_FALSE(Contains(flat, "<sitestoignore>"));
    EXPECT_FALSE(Contains(flat, "<categories>"));
    EXPECT_FALSE(Contains(flat, "Deep"));  // no sub-folders without recursion

    // The filter sees folders as well as entries: "Deep" is a folder, "skipme" an entry. Returning
    // false leaves the item out.
    const TExportFilter filter = [](TInfo2Item& e) { return e.ID != "Deep" && e.ID != "skipme"; };
    const std::string filtered = ExportPassFileToXMLText(db, work.SubItems, "x.xml", ZeroKey(), true, filter);
    EXPECT_FALSE(Contains(filtered, "Deep"));
    EXPECT_FALSE(Contains(filtered, "vpn"));  // below the rejected folder
    EXPECT_FALSE(Contains(filtered, "skipme"));

    TInfo2Items list;
    TMemoryStream in(ExportPassFileToXMLText(db, work.SubItems, "x.xml", ZeroKey(), true));
    // A null database is accepted when just the list is wanted. The outer group of the file does
    // not become a level of its own, so the list compares directly with the items of the folder.
    ASSERT_TRUE(ImportPassFileFromXMLStream(nullptr, list, in, ZeroKey()));
    ExpectSameTree(work.SubItems, list, false);
}

TEST(XMLExport, EdgeValues) {
    TPassFile db;
    TInfo2Item& e = db.Passwords.Add();
    e.ID = "  spaced  ";
    e.SetPass("p");
    e.SetLogin("u");
    // A TAN with a value but no date of use and no amount, to see how unset fields are written and
    // read.
    TTANItem& tan = e.EditTANs().Add();
    tan.SetValue("999");
    TInfo2Item& custom = db.Passwords.Add();
    custom.ID = "custom icon";
    custom.ImageIndex = 2;
    custom.ImageCustom = true;
    const std::string text = ExportPassFileToXMLText(db, db.Passwords, "x.xml", ZeroKey(), true);
    EXPECT_TRUE(Contains(text, "<description>&#32;&#32;spaced&#32;&#32;</description>"));
    // An entry that was given no expiry date is written with a date of zeros, not without the
    // element, and reads back as kNeverExpires.
    EXPECT_TRUE(Contains(text, "<expirydate fmt=\"dd.mm.yyyy\">00.00.0000</expirydate>"));
    // Four blanks and 0.00, again eight characters.
    EXPECT_TRUE(Contains(text, "<amount>    0.00</amount>"));
    EXPECT_FALSE(Contains(text, "<used"));
    // An index with ImageCustom set is not exported, so the entry read back has index -1 and no
    // custom flag.
    EXPECT_FALSE(Contains(text, "<imageindex>2"));

    std::unique_ptr<TPassFile> back = ReadBack(text, ZeroKey());
    ASSERT_EQ(back->Passwords.Count(), 2);
    const TInfo2Item& r = back->Passwords[0];
    EXPECT_EQ(r.ID, "  spaced  ");
    EXPECT_EQ(r.EDate, kNeverExpires);
    EXPECT_FALSE(r.GetExpired());
    ASSERT_EQ(r.TANs().Count(), 1);
    EXPECT_EQ(r.TANs()[0].Used, 0);
    EXPECT_EQ(r.TANs()[0].GetValue(), "999");
    EXPECT_EQ(r.Template, kDefaultTemplate);  // user name and password without a sequence
    EXPECT_EQ(back->Passwords[1].ImageIndex, -1);
    EXPECT_FALSE(back->Passwords[1].ImageCustom);
    // An older export wrote the blanks as they are; they are read trimmed as before.
    std::string older = text;
    const size_t at = older.find("&#32;&#32;spaced&#32;&#32;");
    // 26 characters: four references of five each and the six letters of the word.
    older.replace(at, 26, "  spaced  ");
    EXPECT_EQ(ReadBack(older, ZeroKey())->Passwords[0].ID, "spaced");
}

// Custom fields fold by name in any letter case, the later value winning; an
// entry with very many fields reads back whole.
TEST(XMLExport, ManyCustomFieldsAndNamesThatDifferInCase) {
    TPassFile db;
    TInfo2Item& e = db.Passwords.Add();
    e.ID = "many";
    // A reader that compared each new field with all earlier ones would make about 200 million
    // comparisons here.
    for (int i = 0; i < 20000; ++i) {
        TPswField& f = e.Fields.Add();
        f.name = "f" + std::to_string(i);
        f.SetValue(std::to_string(i));
    }
    // One name in two spellings, each stored with its own spelling as the value, so it can be seen
    // which one won.
    for (const char* name : {"Pin", "PIN"}) {
        TPswField& f = e.Fields.Add();
        f.name = name;
        f.SetValue(name);
    }
    const std::string text = ExportPassFileToXMLText(db, db.Passwords, "x.xml", ZeroKey(), true);
    std::unique_ptr<TPassFile> back = ReadBack(text, ZeroKey());
    ASSERT_EQ(back->Passwords.Count(), 1);
    const TPswFields& fields = back->Passwords[0].Fields;
    // 20002 fields went in, and the two spellings share one place at index 20000. The later one
    // supplies both name and value, and Find ignores letter case.
    ASSERT_EQ(fields.Count(), 20001);
    EXPECT_EQ(fields[19999].GetValue(), "19999");
    EXPECT_EQ(fields[20000].name, "PIN");
    EXPECT_EQ(fields.Find("pin")->GetValue(), "PIN");
}

// The upper-case files of the older XML form, as the previous version wrote them.
TEST(XMLExport, OlderUpperCaseForm) {
    const std::string path = TempPath("older.pswx");
    // The outer group "older" wraps the whole list, so "Bank" becomes the first top-level folder.
    // Byte E9 is an accented e in windows-1252 and has to arrive as the UTF-8 bytes C3 A9.
    // Fingerprints, the date of creation and the value of the second TAN are absent or empty.
    WriteText(path,
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<PASSWORDFILE>\r\n<HEADER>\r\n"
              "<APPLICATION>Norvane</APPLICATION>\r\n<HINT>my hint</HINT>\r\n<COMMENTS>old \xE9</COMMENTS>\r\n"
              "<ENCRYPTED>0</ENCRYPTED>\r\n</HEADER>\r\n<PASSWORDS>\r\n<GROUP NAME=\"older\">\r\n"
              "<GROUP NAME=\"Bank\" FINGERPRINT=\"\">\r\n<ITEM>\r\n<DESCRIPTION>Account</DESCRIPTION>\r\n"
              "<TYPE>1</TYPE>\r\n<PASSWORD>pin</PASSWORD>\r\n<LASTMODIFIED>24.12.2010 18:05:09</LASTMODIFIED>\r\n"
              "<EXPIRYDATE>31.12.2012</EXPIRYDATE>\r\n<IMPORTANCE>9</IMPORTANCE>\r\n<SECONDEYE>True</SECONDEYE>\r\n"
              "<CUSTOMFIELDS><FIELD><NAME>IDS_CardNumber</NAME><VALUE>4111</VALUE></FIELD></CUSTOMFIELDS>\r\n"
              "<TANS><TAN><NUMBER>1</NUMBER><VALUE>555</VALUE><AMOUNT>12,5</AMOUNT></TAN>"
              "<TAN><NUMBER>2</NUMBER><AMOUNT>-3.25</AMOUNT></TAN></TANS>\r\n"
              "</ITEM>\r\n</GROUP>\r\n</GROUP>\r\n</PASSWORDS>\r\n</PASSWORDFILE>\r\n");
    std::string hint, comments;
    // Called without the last argument when just hint and comments are wanted.
    EXPECT_TRUE(ReadOldXMLFileInfo(path, hint, comments));
    EXPECT_EQ(hint, "my hint");
    EXPECT_EQ(comments, "old \xC3\xA9");

    std::unique_ptr<TPassFile> db = LoadPassFileFromXMLExport(path, ZeroKey());
    EXPECT_TRUE(db->NeedConversion);
    EXPECT_EQ(db->Hint, "my hint");
    // The file brings no fingerprints, so new ones of 36 characters are made, for the database and
    // for the folder.
    EXPECT_EQ(db->FingerPrint.size(), 36u);
    ASSERT_EQ(db->Passwords.Count(), 1);
    const TInfo2Item& bank = db->Passwords[0];
    EXPECT_TRUE(bank.IsGroup());
    EXPECT_EQ(bank.FingerPrint().size(), 36u);
    ASSERT_EQ(bank.SubItems.Count(), 1);
    const TInfo2Item& account = bank.SubItems[0];
    EXPECT_EQ(account.InfoClass(), icCreditCard);
    EXPECT_EQ(account.Fields.Count(), 10);  // the card's layout, filled by name
    EXPECT_EQ(account.Fields.GetField("IDS_CardNumber").GetValue(), "4111");
    EXPECT_EQ(account.Importance, 1);  // out of range
    EXPECT_TRUE(account.SecondEye);
    EXPECT_EQ(account.IntEncMode, 3);
    EXPECT_EQ(account.CDate(), EncodeDateTime(2010, 12, 24, 18, 5, 9));
    // Without a date of creation in the file, the last modification serves as one.
    EXPECT_EQ(account.Created, account.CDate());
    EXPECT_EQ(account.EDate, EncodeDate(2012, 12, 31));
    EXPECT_EQ(account.GetPass(), "pin");
    EXPECT_EQ(bank.CDate(), account.CDate());  // raised by the entry inside
    ASSERT_EQ(account.TANs().Count(), 2);
    // Amounts are held in ten-thousandths: 12,5 becomes 125000 and -3.25 becomes -32500.
    EXPECT_EQ(account.TANs()[0].Amount, 125000);  // either decimal separator
    EXPECT_EQ(account.TANs()[1].Amount, -32500);
    std::filesystem::remove(path);
}

TEST(XMLExport, Errors) {
    const TKey256 key = PasswordKey("k");
    // Well-formed XML under the right key, but with items instead of a group at the top. It
    // decrypts, and the content is still reported as an invalid password.
    const std::string notGroup = CryptString("<items><item/></items>\r\n", key.data(), 32, true);
    // Stops after the opening tag, so that each case can add its own True or False.
    const std::string header = "<?xml version=\"1.0\"?><passwordfile><header><encrypted>";
    // A plain file is a format error as soon as the header, the passwords element or the group
    // inside it is missing.
    const struct {
        std::string text;
        bool invalidPassword;  // else "Invalid file format."
    } cases[] = {
        {"", false},
        {"not xml", false},
        {"<passwordfile/>", false},
        {"<passwordfile><passwords><group name=\"x\"/></passwords></passwordfile>", false},
        {header + "False</encrypted></header></passwordfile>", false},
        {header + "False</encrypted></header><passwords></passwords></passwordfile>", false},
        {header + "True</encrypted></header><passwords>" + notGroup + "</passwords></passwordfile>", true},
    };
    for (const auto& c : cases) {
        // Adds the text of the case to failure messages, as the checks below do not name it.
        SCOPED_TRACE(c.text);
        TInfo2Items list;
        TMemoryStream in(c.text);
        try {
            ImportPassFileFromXMLStream(nullptr, list, in, key);
            // Reached only if the import returned, and each case has to raise.
            ADD_FAILURE() << "no error";
        } catch (const EInvalidPassword& e) {
            EXPECT_TRUE(c.invalidPassword);
            EXPECT_STREQ(e.what(), "Invalid password.");
        } catch (const EInvalidFileFormat& e) {
            EXPECT_FALSE(c.invalidPassword);
            EXPECT_STREQ(e.what(), "Invalid file format.");
        }
    }
    std::string hint, comments;
    // A file that cannot be opened is a stream error, not a format error.
    EXPECT_THROW(ReadOldXMLFileInfo(TempPath("missing.pswx"), hint, comments), EStreamError);
}

TEST(XMLExport, FoldersNestedDeeperThanADatabaseMayAreRefused) {
    // Builds a plain file with the given number of folders inside each other and one entry in the
    // innermost. The group "root" is the wrapper and does not count as a folder.
    const auto file = [](int depth) {
        std::string text = "<?xml version=\"1.0\"?><passwordfile><header><encrypted>False</encrypted></header>"
                           "<passwords><group name=\"root\">";
        for (int i = 0; i < depth; ++i) text += "<group name=\"f\">";
        text += "<item><description>deep</description></item>";
        for (int i = 0; i < depth; ++i) text += "</group>";
        return text + "</group></passwords></passwordfile>";
    };
    {
        TInfo2Items list;
        TMemoryStream in(file(200));
        ASSERT_TRUE(ImportPassFileFromXMLStream(nullptr, list, in, ZeroKey()));
        const TInfo2Items* level = &list;
        int folders = 0;
        // Goes down while a level holds exactly one folder. The innermost level holds the entry
        // instead, which ends the loop with the pointer on that list.
        while (level->Count() == 1 && (*level)[0].IsGroup()) {
            level = &(*level)[0].SubItems;
            ++folders;
        }
        EXPECT_EQ(folders, 200);
        ASSERT_EQ(level->Count(), 1);
        EXPECT_EQ((*level)[0].ID, "deep");
    }
    // Every later walk of the tree would recurse once a level.
    for (int depth : {kMaxFolderDepth + 1, 100000}) {
        // The first depth is just over the limit; the second could exhaust the stack of a reader
        // that recursed into each level before it checked.
        TInfo2Items list;
        TMemoryStream in(file(depth));
        EXPECT_THROW(ImportPassFileFromXMLStream(nullptr, list, in, ZeroKey()), EInvalidFileFormat) << depth;
    }
}

TEST(XMLExport, DamagedOptionalPartsAreIgnored) {
    TPassFile db;
    FillSampleDatabase(db, {.Attachments = false});
    const TKey256 key = PasswordKey("k");
    std::string text = ExportPassFileToXMLText(db, db.Passwords, "x.xml", key, true);
    // Garble the encrypted recycle bin and favourites.
    for (const char* tag : {"<recyclebin>\r\n", "<favorites>\r\n"}) {
        const size_t at = text.find(tag) + std::strlen(tag);
        // Four characters right after the opening tag give way to four outside the Base64
        // alphabet. The length stays the same, and just these two blocks are damaged.
        text.replace(at, 4, "!!!!");
    }
    TPassFile back;
    // Present before the import, to show that a damaged block leaves the list as it was instead of
    // emptying it.
    back.Favorites.Add("kept");
    TMemoryStream in(text);
    ASSERT_TRUE(ImportPassFileFromXMLStream(&back, back.Passwords, in, key));
    ExpectSameTree(db.Passwords, back.Passwords, false);
    EXPECT_EQ(back.TrashCan.Count(), 0);
    EXPECT_EQ(back.Favorites.Text(), "kept\r\n");
    // Damage in some blocks does not keep an intact one from being read.
    EXPECT_EQ(back.Categories.Text(), db.Categories.Text());
}

// A plain export leaves out what the user may not read; the encrypted copy of
// the whole database keeps it.
TEST(XMLExport, UnreadableEntriesOnlyInTheDatabaseCopy) {
    TPassFile db;
    FillSampleDatabase(db, {.Attachments = false});
    // Denies reading of the second entry, "card".
    db.Passwords[1].AccessDenyFlag = arRead;
    const std::string plain = ExportPassFileToXMLText(db, db.Passwords, "x.xml", ZeroKey(), true);
    EXPECT_FALSE(Contains(plain, "<description>card</description>"));
    const TKey256 key = PasswordKey("k");
    std::unique_ptr<TPassFile> copy = ReadBack(ExportPassFileToXMLText(db, db.Passwords, "x.xml", key, true), key);
    // The key makes the difference: database, list and recursion are the same in both exports.
    ASSERT_EQ(copy->Passwords.Count(), 2);
    EXPECT_EQ(copy->Passwords[1].ID, "card");
}
