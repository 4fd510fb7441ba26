// The exports: CSV, plain text, the HTML report and the XML export, read back
// by the import; the files they leave when writing fails.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"
#include "database/format/XMLExport.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/core/Export.h"
#include "exchange/core/Import.h"

namespace nv {
namespace export_test {

namespace {

// Zero and the no-expiry value both become "-", so a date that was not set compares equal however
// the format brings it back.
std::string Date(TDateTime value) {
    if (value == 0 || value >= kNeverExpires) return "-";
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
}

// Every value an entry carries that an export can hold, one line per entry.
std::string Dump(const TInfo2Items& items, bool full, const std::string& path = {}) {
    std::string out;
    for (const TInfo2Item& item : items) {
        const std::string name = path + item.ID;
        if (item.IsGroup()) {
            // The folder has its own line, so an empty folder shows up in the comparison as well.
            out += name + "/\n" + Dump(item.SubItems, full, name + "/");
            continue;
        }
        std::ostringstream s;
        // These are the eleven values that the CSV columns carry, which is why the CSV comparisons
        // call Dump with full set to false.
        s << name << "|" << item.Importance << "|" << item.GetPass() << "|" << Date(item.CDate()) << "|"
          << Date(item.EDate) << "|" << item.GetLogin() << "|" << item.GetURL() << "|" << item.GetComment() << "|"
          << item.Category << "|" << item.Tags() << "|" << item.Author;
        // The rest is carried by the XML export but not by CSV. A star marks a hidden field, so a
        // lost Visible flag shows as a difference.
        if (full) {
            s << "|type " << item.InfoClass() << "|" << item.Template << "|" << Date(item.Created) << "|"
              << Date(item.LastAccessed) << "|" << item.FingerPrint();
            for (const TPswField& f : item.Fields) s << "|" << f.name << "=" << f.GetValue() << (f.Visible ? "" : "*");
            for (const TTANItem& t : item.TANs()) s << "|TAN " << t.sNumber << "=" << t.GetValue();
            for (const std::string& u : item.URLs()) s << "|url " << u;
        }
        out += s.str() + "\n";
    }
    return out;
}

// A database with one entry of every type, inside folders, with values that
// need quoting, escaping and the formula guard.
void FillSample(TPassFile& db) {
    // The references work and inner stay in use while more items are added to the lists that hold
    // them, so Add must not move existing items.
    TInfo2Item& work = db.Passwords.Add();
    work.SetIsGroup(true);
    work.ID = "Work";
    TInfo2Item& inner = work.SubItems.Add();
    inner.SetIsGroup(true);
    inner.ID = "Inner";
    // Has no entries on purpose: the XML round trip must bring the folder back, and the HTML
    // report must give it no heading.
    TInfo2Item& empty = db.Passwords.Add();
    empty.SetIsGroup(true);
    empty.ID = "Empty";
    for (int type = icPassword; type <= icTeamViewer; ++type) {
        // Spreads types 0 to 10 over three levels by the remainder: 0, 3, 6 and 9 go to the top,
        // 1, 4, 7 and 10 into Work, and 2, 5 and 8 into Inner.
        TInfo2Items& list = type % 3 == 0 ? db.Passwords : type % 3 == 1 ? work.SubItems : inner.SubItems;
        TInfo2Item& e = list.Add();
        e.SetInfoClass(static_cast<TInfoClass>(type));
        const std::string n = std::to_string(type);
        e.ID = "Entry " + n + (type == 0 ? " <a & b>" : "");
        e.SetLogin("user;" + n);
        // Type 1 gets a password that begins like a formula, the others one with a double quote
        // that CSV has to double.
        e.SetPass(type == 1 ? "=1+2" : "p\"w" + n);
        e.SetURL("https://site" + n + ".example/");
        e.SetComment("comment " + n);
        e.Category = "Cat" + n;
        e.SetTags("t" + n);
        e.Author = "author " + n;
        e.Importance = type % 3;
        // The month is 1 + type, so it runs from 1 to 11 and stays valid. Type 4 changes shortly
        // after midnight, at 00:20:30, to cover the hour zero.
        e.SetCDate(EncodeDateTime(2023, 1 + type, 3, type == 4 ? 0 : 10, 20, 30));
        // Type 2 has no expiry and type 3 below no last access, so both kinds of "no date" pass
        // through the exports.
        e.EDate = type == 2 ? kNeverExpires : EncodeDateTime(2030, 5, 6, 0, 0, 0);
        e.Created = EncodeDateTime(2020, 1, 2, 3, 4, 5);
        e.LastAccessed = type == 3 ? 0 : EncodeDateTime(2024, 2, 2, 2, 2, 2);
        e.Template = "<USER><TAB><PASS>";
        // Fills the fields the entry has at this point. PIN is added afterwards, or its value
        // would become "PIN value" instead of 4711.
        for (TPswField& f : e.Fields) f.SetValue(f.name + " value");
        if (type == icPassword) {
            TPswField& f = e.Fields.Add();
            f.name = "PIN";
            f.Visible = false;
            f.SetValue("4711");
            e.EditURLs().Add("https://other.example/");
        }
        if (type == icECCard) {
            TTANItem& t = e.EditTANs().Add();
            t.sNumber = "1";
            t.SetValue("123456");
        }
    }
}

// Opens in binary mode so that CR LF and blanks arrive unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Maps column i to field i for the eleven columns, which fits an export in the default column
// order. The delimiter and the header row must match what the export writes, or the header would
// be read as an entry.
TCsvMapping IdentityMapping() {
    TCsvMapping mapping;
    mapping.Delimiter = ';';
    mapping.FirstLineHasNames = true;
    for (int i = 0; i < 11; ++i) mapping.Columns[static_cast<size_t>(i)] = i;
    return mapping;
}

}  // namespace

TEST(Export, CsvRowsQuoteAndGuardValues) {
    struct Case {
        std::vector<std::string> values;
        bool guard;
        std::string row;
    };
    // Quotes go around values with a delimiter, blank, tab or quote, and a quote inside is
    // doubled. A row of one empty value is written as "" so that it does not become a blank line.
    // The guard looks at the first character alone, so "a=b" stays as it is, and its apostrophe is
    // added before quoting: a leading tab ends up as "'<tab>cmd" with the apostrophe inside the
    // quotes.
    const Case cases[] = {
        {{"abc", "a;b", "say \"hi\""}, true, "abc;\"a;b\";\"say \"\"hi\"\"\"\r\n"},
        {{"a b", "", "x\ty"}, true, "\"a b\";;\"x\ty\"\r\n"},
        {{""}, true, "\"\"\r\n"},
        {{"=SUM(A1)", "+1", "-2", "@x", "a=b"}, true, "'=SUM(A1);'+1;'-2;'@x;a=b\r\n"},
        {{"=SUM(A1)", "-2"}, false, "=SUM(A1);-2\r\n"},
        {{"\tcmd"}, true, "\"'\tcmd\"\r\n"},
    };
    for (const Case& c : cases) {
        TCsvExportOptions options;
        options.FormulaGuard = c.guard;
        EXPECT_EQ(CsvExportRow(c.values, options), c.row);
    }
    EXPECT_EQ(CsvExportRow({"=1", "-2", "@x", "+3"}, TCsvExportOptions{}), "=1;-2;@x;+3\r\n")
        << "values stay as they are unless the guard is asked for";
    // Zero characters fall back to a comma and a double quote, which is why "a,b" is quoted here.
    TCsvExportOptions bare;
    bare.Delimiter = '\0';
    bare.Quote = '\0';
    EXPECT_EQ(CsvExportRow({"a,b", "c"}, bare), "\"a,b\",c\r\n");
}

TEST(Export, CsvColumnsFollowTheChosenOrder) {
    TPassFile db;
    TInfo2Item& e = db.Passwords.Add();
    e.ID = "Mail";
    e.SetPass("secret");
    e.SetComment("a\r\nb");
    e.EDate = kNeverExpires;
    e.Importance = 0;
    TCsvExportOptions options;
    // The list decides both which columns are written and their order. The heading "Expiry Date"
    // is quoted for its blank, an entry without expiry leaves its cell empty, and importance 0 is
    // written as High.
    options.Fields = {cfComments, cfDescription, cfExpiryDate, cfImportance};
    TExportSelection selection{&db.Passwords, true, {}};
    EXPECT_EQ(ExportCsvText(selection, options, {}), "Comments;Description;\"Expiry Date\";Importance\r\n\"a\r\nb\";Mail;;High\r\n");
    options.HeaderRow = false;
    // The filter refuses each entry, and with the header row off nothing at all is left to write.
    selection.Filter = [](TInfo2Item&) { return false; };
    EXPECT_EQ(ExportCsvText(selection, options, {}), "");
}

TEST(Export, CsvAndXmlReadBackIntoAnEmptyDatabase) {
    TPassFile db;
    FillSample(db);
    TempFolder folder;
    TExportSelection selection{&db.Passwords, true, {}};

    // CSV carries the eleven columns of every entry, flat and untyped.
    TCsvExportOptions csvOptions;
    // The sample holds the password "=1+2". With the guard on it would be written as '=1+2 and
    // come back with the apostrophe.
    csvOptions.FormulaGuard = false;
    const std::string csvPath = folder / "out.csv";
    WriteExportFile(csvPath, ExportCsvText(selection, csvOptions, {}));
    TImportOptions importOptions;
    importOptions.Csv = IdentityMapping();
    TImportResult csv = ImportFrom(TImportSource::Csv, ReadFile(csvPath), importOptions);
    ASSERT_TRUE(csv.Ok) << csv.Message;
    std::string expected;
    TInfo2Items flat;
    // Builds the list to compare with from the same walk over the selection. The folders must go,
    // since CSV has no column for them and Dump would otherwise put "Work/Inner/" before the
    // names.
    WalkExportEntries(selection, [&](TInfo2Item& item) {
        TInfo2Item& copy = flat.Add();
        item.CopyPropsTo(copy);
    });
    EXPECT_EQ(Dump(*csv.Entries, false), Dump(flat, false));
    // One entry for each of the types 0 to 10; the three folders are not counted.
    EXPECT_EQ(csv.EntryCount(), 11);

    // XML carries the tree, the types, custom fields, TANs and addresses.
    const std::string xmlPath = folder / "out.xml";
    ExportPassFileToXML(db, db.Passwords, xmlPath, ZeroKey(), true);
    TImportResult xml = ImportFrom(TImportSource::NorvaneXml, ReadFile(xmlPath), {});
    ASSERT_TRUE(xml.Ok) << xml.Message;
    // The full dump also covers the folders, the empty one included.
    EXPECT_EQ(Dump(*xml.Entries, true), Dump(db.Passwords, true));

    struct stat st{};
    ASSERT_EQ(::stat(csvPath.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type. Exports hold passwords in the
    // clear, so group and others must get no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(xmlPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Values that the formats must carry unchanged: blanks and line breaks at the
// ends, the characters CSV and XML quote or escape, formula starts, non-ASCII.
std::vector<std::string> AwkwardValues() {
    return {" lead and trail ",   "\r\nCR LF\r\ninside and at the ends\r\n",
            "LF\nonly\n",         "say \"hi\" 'there'",
            "a;b",                 "a,b",
            "=SUM(A1)",            "-minus",
            "@at",                 "+plus",
            "\ttabs\tand\t",       "Gr\u00fc\u00dfe \u00e4 <&> &amp; &#32;",
            "emoji \U0001F511\U0001F600", "  \t \r\n ",
            " \u00dfHe3_\u00e45tSw#3'>r-"};
}

// Entries with the awkward values in every field the formats carry, in nested
// folders with awkward names, and one with a 64 KB note.
void FillAwkward(TPassFile& db) {
    const std::vector<std::string> v = AwkwardValues();
    TInfo2Item& outer = db.Passwords.Add();
    outer.SetIsGroup(true);
    outer.ID = " Outer ; \"folder\" ";
    TInfo2Item& inner = outer.SubItems.Add();
    inner.SetIsGroup(true);
    inner.ID = "=inner\t";
    // The entries are dealt out in turn to the top level, the outer and the inner folder, so
    // awkward values also occur below awkward paths.
    TInfo2Items* lists[] = {&db.Passwords, &outer.SubItems, &inner.SubItems};
    for (size_t i = 0; i < v.size(); ++i) {
        TInfo2Item& e = lists[i % 3]->Add();
        // Shifts the list by k and wraps around. With 15 values and 15 entries each field sees
        // each value once: entry 14 takes value 14 as its name, value 0 as its password and value
        // 1 as its login.
        auto at = [&](size_t k) { return v[(i + k) % v.size()]; };
        e.ID = at(0);
        e.SetPass(at(1));
        e.SetLogin(at(2));
        e.SetURL(at(3));
        e.SetComment(at(4));
        e.Category = at(5);
        e.Author = at(6);
        e.Importance = static_cast<int>(i % 3);
        // Wraps the month after twelve entries, so entry 12 is in January again, while the seconds
        // keep the dates apart.
        e.SetCDate(EncodeDateTime(2024, 1 + static_cast<int>(i % 12), 3, 10, 20, static_cast<int>(i)));
        e.EDate = kNeverExpires;
        e.Template = "<PASS><ENTER>";
        TPswField& f = e.Fields.Add();
        f.name = "PIN";
        f.SetValue(at(7));
    }
    TInfo2Item& big = inner.SubItems.Add();
    big.ID = "big note";
    // Each round adds 17 bytes in UTF-8, as the umlaut takes two. After 3855 rounds the note has
    // 65535 bytes, one short of 64 KB, so round 3856 is added and it ends at 65552.
    std::string note;
    while (note.size() < 64 * 1024) note += "line \u00e4 \"q\" ;,\t\r\n";
    // The blanks at the ends show whether a long value is trimmed, apart from whether it is cut.
    big.SetComment(" " + note + " ");
    big.SetPass(" p ");
    big.Template = "<PASS>";
    big.SetCDate(EncodeDateTime(2024, 5, 6, 7, 8, 9));
    big.EDate = kNeverExpires;
}

// What goes out through a format the program also reads comes back byte for byte.
TEST(Export, RoundTripKeepsEveryValue) {
    TPassFile db;
    FillAwkward(db);
    TempFolder folder;
    TExportSelection selection{&db.Passwords, true, {}};

    const std::string xmlPath = folder / "out.xml";
    ExportPassFileToXML(db, db.Passwords, xmlPath, ZeroKey(), true);
    const TImportResult xml = ImportFrom(TImportSource::NorvaneXml, ReadFile(xmlPath), {});
    ASSERT_TRUE(xml.Ok) << xml.Message;
    EXPECT_EQ(Dump(*xml.Entries, true), Dump(db.Passwords, true));

    // CSV is flat and carries the eleven columns.
    const std::string csvPath = folder / "out.csv";
    // The default options leave the formula guard off, so "=SUM(A1)", "-minus", "@at" and "+plus"
    // can come back without an apostrophe.
    WriteExportFile(csvPath, ExportCsvText(selection, TCsvExportOptions{}, {}));
    TImportOptions importOptions;
    importOptions.Csv = IdentityMapping();
    const TImportResult csv = ImportFrom(TImportSource::Csv, ReadFile(csvPath), importOptions);
    ASSERT_TRUE(csv.Ok) << csv.Message;
    TInfo2Items flat;
    WalkExportEntries(selection, [&](TInfo2Item& item) {
        TInfo2Item& copy = flat.Add();
        item.CopyPropsTo(copy);
    });
    // Names and values with line breaks are printed as they are, but on both sides alike, so the
    // texts still compare exactly.
    EXPECT_EQ(Dump(*csv.Entries, false), Dump(flat, false));
    EXPECT_EQ(csv.EntryCount(), flat.Count());
}

TEST(Export, ReplacedFileEndsPrivate) {
    TempFolder folder;
    const std::string path = folder / "old.csv";
    // The temporary stream closes at the end of the statement, so "old" is on disk before the file
    // is replaced.
    std::ofstream(path) << "old";
    // Sets the mode outright, since the umask may already have made the new file narrower. The
    // test needs a file that others can read, to see that replacing it does not keep that mode.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    WriteExportFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Export, PlainTextHeadAndEntryLines) {
    TPassFile db;
    TInfo2Item& e = db.Passwords.Add();
    e.ID = "Mail";
    // The two bytes are one UTF-8 character, and the expected text holds them unchanged.
    e.SetPass("s\xC3\xA9");
    e.SetLogin("joe");
    e.EDate = kNeverExpires;
    e.Importance = 2;
    e.SetCDate(EncodeDate(2024, 3, 1));
    TTextExportFields fields;
    // Fields turned off disappear with their labels. Of the remaining ones, importance 2 is
    // written as Low and a missing expiry as None.
    fields.URL = fields.Comment = fields.Category = false;
    const std::string text =
        ExportPlainText({&db.Passwords, true, {}}, fields, {"db.pswd", "/home/u/db.pswd", "My base"}, {});
    EXPECT_EQ(text,
              "     \r\nDatabase name:\r\n     db.pswd\r\n\r\nDatabase description:\r\n     My base\r\n\r\n\r\n"
              "     Description: Mail\r\n     Importance: Low\r\n     Password: s\xC3\xA9\r\n"
              "     Last modified: 01.03.2024\r\n     Expiry date: None\r\n     User name joe\r\n\r\n");
}

TEST(Export, HtmlReportIsXhtmlWithTheFixedHead) {
    TPassFile db;
    FillSample(db);
    // Item 0 of Work is the folder Inner, so item 1 is its first entry, type 1. XML 1.0 does not
    // allow the character 1, so it has to be dropped; the line break and the blank at the end must
    // survive.
    db.Passwords[0].SubItems[1].SetComment("line a\r\nli\x01ne b ");
    const std::string html = ExportHtmlText({&db.Passwords, true, {}}, {"db.pswd", "/home/u/db & co.pswd", ""}, {});

    // The parser answers null for text that is not well formed. XML_PARSE_NONET keeps it from
    // fetching the DTD named in the head, so the test needs no network.
    xmlDocPtr doc = xmlReadMemory(html.data(), static_cast<int>(html.size()), "report.html", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr) << "the report is well-formed XML";
    xmlDtdPtr dtd = xmlGetIntSubset(doc);
    ASSERT_NE(dtd, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(dtd->ExternalID), "-//W3C//DTD XHTML 1.0 Strict//EN");
    EXPECT_STREQ(reinterpret_cast<const char*>(dtd->SystemID), "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd");
    // The DTD belongs to the document, so its strings must be compared before this call.
    xmlFreeDoc(doc);

    std::vector<std::string> lines;
    // Cuts the report at CR LF. A last line without an ending finds no further CR LF and fails the
    // test.
    for (size_t pos = 0; pos < html.size();) {
        const size_t end = html.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(html.substr(pos, end - pos));
        pos = end + 2;
    }
    ASSERT_GT(lines.size(), 24u);
    EXPECT_EQ(lines[1], "<html>");
    EXPECT_EQ(lines[3], "<title>Norvane</title>");
    EXPECT_EQ(lines[4], "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />");
    EXPECT_EQ(lines[5], "<meta name=\"generator\" content=\"Norvane\" />");
    EXPECT_EQ(lines[12], "td, th { vertical-align: top; text-align: left;\t}");
    EXPECT_EQ(lines[20], "<h1>db.pswd</h1>");
    EXPECT_EQ(lines[22], "<p class=\"path\">/home/u/db &amp; co.pswd</p>");
    EXPECT_EQ(lines[23], "<table>");
    EXPECT_EQ(lines.back(), "</html>");

    // The first entry's name is "Entry 0 <a & b>", so this shows the three characters escaped in a
    // heading.
    EXPECT_NE(html.find("<td colspan=\"2\"><h2>Entry 0 &lt;a &amp; b&gt;</h2></td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Last&nbsp;modified:</td>"), std::string::npos);
    EXPECT_NE(html.find("line a<br />line b&#32;</td>"), std::string::npos) << "the end blank is kept";
    EXPECT_NE(html.find("<td>TAN #1:</td><td class=\"mono\">123456</td>"), std::string::npos);
    // The path begins with the file name, not the database folder, and is joined with backslashes.
    EXPECT_NE(html.find("<h3>Folder: db.pswd\\Work\\Inner</h3>"), std::string::npos);
    EXPECT_EQ(html.find("<h1>Empty</h1>"), std::string::npos) << "a folder without entries has no head";
    // A TeamViewer entry: password and address, no user name.
    const size_t teamViewer = html.find("<h2>Entry 10</h2>");
    ASSERT_NE(teamViewer, std::string::npos);
    // Takes the text from the heading up to the pair of empty rows that parts the entries, so
    // labels of other entries cannot match. If no such pair follows, substr runs to the end of the
    // report.
    const std::string tvRows = html.substr(teamViewer, html.find("<tr></tr><tr></tr>", teamViewer) - teamViewer);
    EXPECT_NE(tvRows.find("<td>Password:</td>"), std::string::npos);
    EXPECT_EQ(tvRows.find("<td>User name:</td>"), std::string::npos);
    // Without recursion the folders stay out, heads included.
    const std::string top = ExportHtmlText({&db.Passwords, false, {}}, {"db.pswd", "", ""}, {});
    EXPECT_EQ(top.find("<h1>Work</h1>"), std::string::npos);
    EXPECT_NE(top.find("<h2>Entry 0"), std::string::npos);
}

namespace {

// Runs the export in a child process (as another user, in a namespace of its
// own) and answers its exit code: 0 when the write raised and left the folder
// as it was, 2 when the write succeeded, 3 when a stray file is left, 4 when
// the child could not set itself up.
int RunChild(const std::function<bool()>& setUp, const std::string& folder, const std::string& target) {
    // Giving up user rights, changing namespaces and setting limits cannot simply be undone in a
    // process, so they happen in a child and the test process stays as it was.
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit skips destructors and exit handlers. With exit the child could run handlers meant
        // for the test process.
        if (!setUp()) _exit(4);
        int code = 2;
        try {
            // 256 KB is four times the 64 KB that the disk and the file-size limit allow, so the
            // write must fail in the middle and not just at the start.
            WriteExportFile(target, std::string(256 * 1024, 'x'));
        } catch (const Exception&) {
            code = 0;
        }
        std::error_code ec;
        // Runs after the write and overrides its code, so a leftover file is reported as 3 whether
        // or not the write raised. A temporary file under another name counts too.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().filename() != "keep.txt") code = 3;
        if (ec) code = 4;
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 5 stands for a child that did not exit by itself, for instance one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 5;
}

}  // namespace

TEST(Export, FailedWritesLeaveNoPartialFile) {
    // A folder without write permission (as root the child gives up its rights).
    TempFolder home;
    // The home folder is opened to 0755 below so that the child can still reach this one after it
    // has changed its user.
    const std::string locked = home / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream(locked + "/keep.txt") << "old";
    ::chmod(home.Path().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);
    EXPECT_EQ(RunChild(
                  [] {
                      // An ordinary user is already stopped by mode 0555, whereas root would write
                      // regardless of it.
                      if (geteuid() != 0) return true;
                      // The group goes first: once the user is changed the process has no right to
                      // change its group. If either step fails the child ends with 4 rather than
                      // testing with root's rights.
                      return setgid(65534) == 0 && setuid(65534) == 0;
                  },
                  locked, locked + "/export.csv"),
              0);
    ::chmod(locked.c_str(), 0755);

    // A full disk: a small tmpfs in a mount namespace of the child's own;
    // where no namespace can be made, a file-size limit stands in (EFBIG).
    TempFolder disk;
    std::ofstream(disk / "keep.txt") << "old";
    const std::string mountPoint = disk.Path();
    EXPECT_EQ(RunChild(
                  [&] {
                      // By default this signal ends a process that writes past its file-size
                      // limit. Ignored, it lets write fail with EFBIG, which the export can
                      // report.
                      std::signal(SIGXFSZ, SIG_IGN);
                      // A mount namespace alone needs privileges; an ordinary user may get one
                      // together with a user namespace where the system allows it.
                      const bool ns = unshare(CLONE_NEWNS) == 0 ||
                                      (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0);
                      // The mounts are made private first, so that the tmpfs does not spread to
                      // the namespace of the test process. If either mount fails, the file-size
                      // limit below is used instead.
                      if (ns && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                          mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") == 0) {
                          // The tmpfs covers the real folder, so it gets a keep.txt of its own.
                          std::ofstream(mountPoint + "/keep.txt") << "old";
                          return true;
                      }
                      // Soft and hard limit are both 64 KB, a quarter of what the child tries to
                      // write.
                      rlimit limit{64 * 1024, 64 * 1024};
                      return setrlimit(RLIMIT_FSIZE, &limit) == 0;
                  },
                  mountPoint, mountPoint + "/export.csv"),
              0);
    // Looks at the real folder from the test process. A tmpfs of the child is not visible here, so
    // this check matters above all where the file-size limit was used and the child wrote into
    // this very folder.
    EXPECT_EQ(ReadFile(disk / "keep.txt"), "old");
    EXPECT_FALSE(std::filesystem::exists(disk / "export.csv"));
}

}  // namespace export_test
}  // namespace nv
