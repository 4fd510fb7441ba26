// Alle meine Passworte XML, 1Password text and the program's own database files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryTreeDump.h"
#include "TempFolder.h"
#include "base/Stream.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "exchange/core/Import.h"
#include "exchange/core/ImportPrompt.h"

namespace small_sources_import_test {

using namespace nv;

// ---- Alle meine Passworte ------------------------------------------------

std::string AmP(const std::string& data) {
    // The line of plain text before <AmP_FILE> is not allowed in well-formed XML, so the import
    // has to find the element by itself.
    return "Alle meine Passworte Export\r\n<AmP_FILE>\r\n<DATA>\r\n" + data + "</DATA>\r\n</AmP_FILE>\r\n";
}

struct TAmPCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    // A std::string and not a C string, because the UTF-16 case holds zero bytes.
    std::string Bytes;
    std::string Expected;
};

class AmPTree : public testing::TestWithParam<TAmPCase> {};

TEST_P(AmPTree, Imports) {
    const TImportResult result = ImportFrom(TImportSource::AlleMeinePassworte, GetParam().Bytes, {});
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(nvtest::DumpTree(*result.Entries, false), GetParam().Expected);
}

// In "Records" the folder keeps the spelling of the record that came first, so Bank lands in
// Privat/ although it says privat. Tag names match in either case (KATEGORIE), the unknown tag
// Sonst leaves no trace, and a record without a category goes to the top level.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmPTree,
    testing::Values(
        // One folder for Privat and privat; fields before "Kategorie" belong to
        // their own record; expiry only from a date.
        TAmPCase{"Records",
                 AmP("<Eintrag><Kategorie>Privat</Kategorie><Bezeichnung>Mail</Bezeichnung>"
                     "<Benutzername>jo</Benutzername><Passwort1>pw</Passwort1><URL_Programm>https://mail.example</URL_Programm>"
                     "<Kommentar>a\r\nb</Kommentar><Ablaufdatum>31.12.2025</Ablaufdatum><Sonst>x</Sonst></Eintrag>\r\n"
                     "<Eintrag><Bezeichnung>Bank</Bezeichnung><Ablaufdatum>kein Datum</Ablaufdatum>"
                     "<KATEGORIE>privat</KATEGORIE><Passwort1>geheim</Passwort1></Eintrag>\r\n"
                     "<Eintrag><Kategorie>Arbeit</Kategorie><Bezeichnung>VPN</Bezeichnung><Ablaufdatum></Ablaufdatum></Eintrag>\r\n"
                     "<Eintrag><Bezeichnung>Lose</Bezeichnung></Eintrag>\r\n"),
                 "Privat/\n"
                 "Privat/Mail type=0 login=jo pass=pw url=https://mail.example comment=a\\nb expires=2025-12-31T00:00:00\n"
                 "Privat/Bank type=0 pass=geheim\n"
                 "Arbeit/\n"
                 "Arbeit/VPN type=0\n"
                 "Lose type=0\n"},
        // Without a byte-order mark the text is UTF-8 when it is valid, else Windows-1252.
        TAmPCase{"Ansi",
                 AmP("<E><Kategorie>B\xfcro</Kategorie><Bezeichnung>M\xfcller \x80</Bezeichnung></E>"),
                 "B\u00fcro/\nB\u00fcro/M\u00fcller \u20ac type=0\n"},
        TAmPCase{"Utf16",
                 [] {
                     const std::string text = AmP("<E><Kategorie>\u00c4</Kategorie><Bezeichnung>x</Bezeichnung></E>");
                     std::string bytes = "\xFF\xFE";
                     // The text is ASCII but for U+00C4 (C3 84 in UTF-8).
                     for (size_t i = 0; i < text.size(); ++i) {
                         // C3 is the first of two bytes for one character, so the pair becomes the
                         // single unit C4 00 and the extra step of i passes over 84.
                         if (text[i] == '\xC3') {
                             // The length is given because a plain literal would end at its zero
                             // byte and leave the unit half written.
                             bytes += std::string("\xC4\0", 2);
                             ++i;
                         } else {
                             bytes += std::string{text[i], '\0'};
                         }
                     }
                     return bytes;
                 }(),
                 "\u00c4/\n\u00c4/x type=0\n"}),
    [](const testing::TestParamInfo<TAmPCase>& info) { return std::string(info.param.Name); });

TEST(AmP, RefusesFilesWithoutItsDocument) {
    // Here the root element is missing; the second text below has it but breaks off inside a
    // record.
    TImportResult result = ImportFrom(TImportSource::AlleMeinePassworte, "<?xml?>\r\n<Other/>\r\n", {});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "The data is invalid.");
    result = ImportFrom(TImportSource::AlleMeinePassworte, "<AmP_FILE>\r\n<DATA><E>\r\n", {});
    EXPECT_FALSE(result.Ok);
    // Entries has to exist after a failure too, as it is dereferenced here, and the unfinished
    // record must not be in it.
    EXPECT_EQ(result.Entries->Count(), 0);
}

// ---- 1Password ------------------------------------------------------------

TEST(OnePassword, ReadsBlocks) {
    // Longer than 65535 characters, to show that a value is not cut at a 16-bit length.
    const std::string longValue(70000, 'n');
    // A uuid line starts the next entry. Only the first equals sign of a line splits it, so the
    // password is a=b=c. "ignored" has no equals sign and is not added to the notes before it,
    // "other" is an unknown key, TITLE matches title, and the last line counts without a line end.
    const std::string text = "uuid=1\r\ntitle=Mail\r\nusername=jo\r\npassword=a=b=c\r\nwebsite=https://mail.example\r\n"
                             "tags=x,y\r\nnotes=" + longValue + "\r\nignored\r\nother=1\r\nuuid=2\r\nTITLE=Bank\r\nwebsite=https://bank.example";
    const TImportResult result = ImportFrom(TImportSource::OnePassword, text, {});
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(result.Read, 2);
    EXPECT_EQ(nvtest::DumpTree(*result.Entries, false),
              "Mail type=0 login=jo pass=a=b=c url=https://mail.example tags=x,y comment=" + longValue + "\n"
              "Bank type=0 url=https://bank.example\n");
}

TEST(OnePassword, ValueBeforeTheFirstEntryEndsTheImport) {
    // The title comes before a uuid has opened an entry, so there is nothing to put it in. The
    // import stops there and does not go on to the good entry below; the byte-order mark doesn't
    // hide the key or shift the line number.
    const TImportResult result = ImportFrom(TImportSource::OnePassword, "\xEF\xBB\xBF" "title=x\nuuid=1\ntitle=y\n", {});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Not all passwords imported!");
    EXPECT_EQ(result.Line, 1);
    EXPECT_EQ(result.Entries->Count(), 0);
}

// ---- database files -----------------------------------------------------------

class ScriptedPrompt : public IImportPrompt {
public:
    // Answers are handed out in order. Once they run out AskPassword returns false, which the
    // import takes as a cancel, so an empty list cancels at the first question.
    explicit ScriptedPrompt(std::vector<std::string> answers) : FAnswers(std::move(answers)) {}
    bool AskPassword(const std::string&, std::string& password) override {
        if (Asked >= static_cast<int>(FAnswers.size())) return false;
        password = FAnswers[static_cast<size_t>(Asked++)];
        return true;
    }
    // Counts the answers given; a refused question does not raise it.
    int Asked = 0;

private:
    std::vector<std::string> FAnswers;
};

// A database of two folders and an entry, saved under the password.
std::string DatabaseBytes(const std::string& password, std::vector<std::string>& fingerPrints) {
    TPassFile db;
    // The reference is used again for the fingerprint after more items were added, so this relies
    // on Add leaving earlier items in place.
    TInfo2Item& mail = db.Passwords.Add();
    mail.SetIsGroup(true);
    mail.ID = "Mail";
    TInfo2Item& inner = mail.SubItems.Add();
    inner.ID = "Inbox";
    inner.SetPass("p\u00e4ss");
    TInfo2Item& bank = db.Passwords.Add();
    bank.SetIsGroup(true);
    bank.ID = "Bank";
    TInfo2Item& loose = db.Passwords.Add();
    loose.ID = "Loose";
    // Taken before saving and in the order of the database, so that a test can see whether they
    // survive the way through the file.
    fingerPrints = {mail.FingerPrint(), bank.FingerPrint(), loose.FingerPrint()};
    TCurFile record;
    const TKey256 key = record.KeyFromPassword(password, nullptr);
    TMemoryStream stream;
    SavePassFileToStream(stream, db, key);
    return stream.DataString();
}

TEST(DatabaseFile, TakesTheTreeAfterAWrongPassword) {
    std::vector<std::string> fingerPrints;
    const std::string bytes = DatabaseBytes("right", fingerPrints);
    ScriptedPrompt prompt({"wrong", "right"});
    TImportOptions options;
    // The options hold only a pointer, so the prompt must outlive the import.
    options.Prompt = &prompt;
    const TImportResult result = ImportFrom(TImportSource::DatabaseFile, bytes, options);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(prompt.Asked, 2);
    // From the last to the first, with their fingerprints.
    EXPECT_EQ(nvtest::DumpTree(*result.Entries, false), "Loose type=0\nBank/\nMail/\nMail/Inbox type=0 pass=p\u00e4ss\n");
    // The two lists run in opposite directions: entry 0 is Loose, the third fingerprint, and entry
    // 2 is Mail, the first. The nested Inbox is not counted among the top-level entries.
    EXPECT_EQ((*result.Entries)[0].FingerPrint(), fingerPrints[2]);
    EXPECT_EQ((*result.Entries)[2].FingerPrint(), fingerPrints[0]);
}

TEST(DatabaseFile, ContainerAndFailures) {
    std::vector<std::string> fingerPrints;
    TempFolder dir;
    {
        // These objects are gone before the file is read back, so the import has nothing but the
        // bytes and the password.
        TPassFile db;
        db.Passwords.Add().ID = "In the container";
        TCurFile record;
        SavePassFileToZip(dir / "db.pswe", record.KeyFromPassword("pw", nullptr), db);
    }
    TMemoryStream container;
    container.LoadFromFile(dir / "db.pswe");
    ScriptedPrompt right({"pw"});
    TImportOptions options;
    options.Prompt = &right;
    // The source is the same as for a plain database stream and no file name is passed, so the
    // import must recognise the container from its content.
    TImportResult result = ImportFrom(TImportSource::DatabaseFile, container.View(), options);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(nvtest::DumpTree(*result.Entries, false), "In the container type=0\n");

    // Cancelled; always wrong; no database at all.
    ScriptedPrompt cancel({});
    options.Prompt = &cancel;
    result = ImportFrom(TImportSource::DatabaseFile, DatabaseBytes("x", fingerPrints), options);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Message, "Operation aborted");
    // One answer more than the import may ask for: it gives up after three wrong passwords. With
    // just three answers the fourth question would look like a cancel.
    ScriptedPrompt wrong({"a", "b", "c", "d"});
    options.Prompt = &wrong;
    result = ImportFrom(TImportSource::DatabaseFile, DatabaseBytes("x", fingerPrints), options);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Invalid password.");
    EXPECT_EQ(wrong.Asked, 3);
    // The options still point to a prompt with one answer left, but the result must name the file
    // format and not the password.
    result = ImportFrom(TImportSource::DatabaseFile, "no database", options);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Invalid file format.");
}

}  // namespace small_sources_import_test
