/*
 * Feeds small CSV samples in fixed layouts through ImportFrom and compares the resulting tree,
 * line by line, with the expected dump. The samples and expected trees are shared constants, so
 * one layout can be checked in several encodings and line endings against the same result. One
 * table covers imports that succeed, with their counts of read and skipped records; another covers
 * those that stop, with message, line and the entries made so far. A last test works directly on
 * the folder lookup. FixedClock is set up before the imports, whose dumps are taken against Now().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedClock.h"
#include "VendorTreeDump.h"
#include "base/Utf8.h"
#include "exchange/core/FixedLayoutCSVImport.h"
#include "exchange/core/Import.h"

namespace nv {
namespace fixedcsv_test {

namespace {

// tree lists the dump lines in tree order, so a folder's later entries come before items added to
// the top level earlier. read and skipped are the counts the import must report.
struct TCase {
    const char* name;
    TImportSource source;
    std::string bytes;
    std::vector<std::string> tree;
    int read, skipped;
};

// Puts the byte order mark FF FE in front and writes the low byte of each unit first, so U+00E9
// becomes E9 00.
std::string Utf16LE(std::string_view utf8) {
    std::string out = "\xFF\xFE";
    for (char16_t c : Utf8ToUtf16(utf8)) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

// Four records are read and the blank line is the one skipped. "servers" must find the folder
// "Servers" whatever the case, and the last record has no line ending but still counts.
const std::string kCustom1 =
    "Type,Folder,Description,User,Password,URL,Comment,Tags\r\n"
    "RDP,Servers,\"Office PC\",admin,,srv01,,\r\n"
    "\r\n"
    "Info,,Caf\xC3\xA9 note,,,,secret text,t1\r\n"
    "Web,servers,Mail Box,joe,pw,https://mail.example,,\r\n"
    "web,,Last,u,p,,,";
const std::vector<std::string> kCustom1Tree = {
    "Servers/",
    "Servers/Office PC type=8 user=admin url=srv01 img=100",
    "Servers/Mail Box type=0 user=joe pass=pw url=https://mail.example",
    "Caf\xC3\xA9 note type=4 comment=secret text tags=t1 img=53 [IDS_InformationText=secret text hidden]",
    "Last type=0 user=u pass=p",
};

// Two records are skipped: the one whose folder is just a blank, and the blank line. The quoted
// line break near the end belongs to a value and must not split the record.
const std::string kCustom2 =
    "Folder;Description;User;Password;Type\r\n"
    "Work;Mail;joe;pw;Web\r\n"
    " ;Skipped;x;y;RDP\r\n"
    "Work;Box;root;pw2;Putty\r\n"
    "\r\n"
    "Notes;Plan;Private;\"line1\r\nline2\";information";
// For Web and Putty the folder name is repeated as comment and the type goes into the tags. For
// the information type the third column becomes the category and the password column the hidden
// text.
const std::vector<std::string> kCustom2Tree = {
    "Work/",
    "Work/Mail type=0 user=joe pass=pw comment=Work tags=Web",
    "Work/Box type=9 user=root pass=pw2 comment=Work tags=Putty",
    "Notes/",
    "Notes/Plan type=4 cat=Private tags=information [IDS_InformationText=line1\r\nline2 hidden]",
};

// A record without description is named by its number. In the English sample a blank line stands
// before the second record, yet it is still "Entry #2", so blank lines do not count. Paths split
// at ">>" with or without blanks around it.
const std::vector<std::string> kMatesoTree = {
    "Work/",
    "Work/Mail/",
    "Work/Mail/Private/",
    "Work/Mail/Private/Inbox type=0 user=joe pass=pw url=https://m.example [Notiz=n 1]",
    "Work/Mail/Private/Entry #2 type=0 user=ann pass=pw2",
    "Entry #3 type=0 comment=top cat=Sales",
};

}  // namespace

TEST(FixedLayoutCsv, Sources) {
    FixedClock clock;
    const TCase cases[] = {
        {"custom1 utf-8", TImportSource::Custom1, kCustom1, kCustom1Tree, 4, 1},
        {"custom1 bom", TImportSource::Custom1, "\xEF\xBB\xBF" + kCustom1, kCustom1Tree, 4, 1},
        // One byte that is no UTF-8: the whole text is Windows-1252.
        {"custom1 cp1252",
         TImportSource::Custom1,
         "Type,Folder,Description,User,Password,URL,Comment,Tags\r\nInfo,,Caf\xE9 note,,,,secret text,t1\r\n",
         {kCustom1Tree[3]},
         1,
         0},
        {"custom2", TImportSource::Custom2, kCustom2, kCustom2Tree, 3, 2},
        {"custom2 lf",
         TImportSource::Custom2,
         "Folder;Description;User;Password;Type\nWork;Mail;joe;pw;Web\nWork;Box;root;pw2;Putty\n",
         {kCustom2Tree[0], kCustom2Tree[1], kCustom2Tree[2]},
         2,
         0},
        {"custom2 utf-16", TImportSource::Custom2, Utf16LE(kCustom2), kCustom2Tree, 3, 2},
        {"mateso german", TImportSource::MatesoCsv,
         "V7 Ordnerpfad;Beschreibung;Benutzername;Passwort;Notiz;Internetadresse;Kommentare;Organisationseinheit\r\n"
         "Work >> Mail >> Private;Inbox;joe;pw;n 1;https://m.example;;\r\n"
         "Work>>Mail>>Private;;ann;pw2; ;;;\r\n"
         ";;;;;;top;Sales\r\n",
         kMatesoTree, 3, 0},
        {"mateso english", TImportSource::MatesoCsv,
         "\xEF\xBB\xBFV7 Ordnerpfad;Description;Username;Password;Notiz;Hostname;Comments;Organisational unit\r\n"
         "Work >> Mail >> Private;Inbox;joe;pw;n 1;https://m.example;;\r\n"
         "\r\n"
         "Work>>Mail>>Private;;ann;pw2;;;;\r\n"
         ";;;;;;top;Sales",
         kMatesoTree, 3, 1},
    };
    for (const TCase& c : cases) {
        TImportOptions options;
        // What a mapped CSV import left behind does not change these layouts.
        options.Csv.Delimiter = ';';
        const TImportResult result = ImportFrom(c.source, c.bytes, options);
        // EXPECT rather than ASSERT, so one failing layout does not keep the others from being
        // checked.
        EXPECT_TRUE(result.Ok) << c.name << ": " << result.Message;
        EXPECT_EQ(DumpTree(*result.Entries, Now()), c.tree) << c.name;
        EXPECT_EQ(result.Read, c.read) << c.name;
        EXPECT_EQ(result.Skipped, c.skipped) << c.name;
    }
}

TEST(FixedLayoutCsv, Failures) {
    FixedClock clock;
    const struct {
        const char* name;
        TImportSource source;
        std::string bytes;
        std::string message;
        int line;
        std::vector<std::string> tree;
    } cases[] = {
        // A record short of a column read ends the import; what came before stays.
        {"custom1 short",
         TImportSource::Custom1,
         "h\r\nweb,,A,u,p,,,\r\nweb,,B\r\nweb,,C,u,p,,,\r\n",
         "List index out of bounds (3)",
         3,
         {"A type=0 user=u pass=p", "B type=0"}},
        {"custom2 not utf-8",
         TImportSource::Custom2,
         "F;D;U;P;T\r\nWork;Caf\xE9;u;p;Web\r\n",
         "No mapping for the Unicode character exists in the target multi-byte code page.",
         0,
         {}},
        {"custom2 empty header",
         TImportSource::Custom2,
         "\r\nWork;Mail;u;p;Web\r\n",
         "Not all passwords imported!",
         1,
         {}},
        {"mateso short path",
         TImportSource::MatesoCsv,
         "Beschreibung;V7 Ordnerpfad\r\nA;X\r\nB\r\n",
         "List index out of bounds (1)",
         3,
         {"X/", "X/A type=0"}},
    };
    for (const auto& c : cases) {
        const TImportResult result = ImportFrom(c.source, c.bytes, TImportOptions{});
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_EQ(result.Message, c.message) << c.name;
        EXPECT_EQ(result.Line, c.line) << c.name;
        // The tree is compared after a failure too, as the entries made before it must stay in the
        // result.
        EXPECT_EQ(DumpTree(*result.Entries, Now()), c.tree) << c.name;
    }
}

TEST(FixedLayoutCsv, FoldersAreNeverEntries) {
    TInfo2Items items;
    items.Add().ID = "Work";  // an entry of that name
    // Blanks around a name are trimmed and the empty step between the doubled ">>" is dropped. The
    // entry called Work must not serve as the folder, so a second item is added.
    TInfo2Items& work = FindOrAddFolderPath(items, " Work >>>> Mail ", 0);
    // Comparing addresses proves that the same list is found again, in another case and without
    // blanks, not an equal copy.
    EXPECT_EQ(&FindOrAddFolderPath(items, "work>>MAIL", 0), &work);
    // An empty name means the list itself, so records without a folder end up in the list they
    // were given.
    EXPECT_EQ(&FindOrAddFolder(items, "", 0), &items);
    // Two items, the entry and one folder, show that the second lookup added nothing. The ASSERT
    // also guards the access to items[1].
    ASSERT_EQ(items.Count(), 2);
    EXPECT_FALSE(items[0].IsGroup());
    EXPECT_TRUE(items[1].IsGroup());
    EXPECT_EQ(items[1].SubItems[0].ID, "Mail");
}

}  // namespace fixedcsv_test
}  // namespace nv
