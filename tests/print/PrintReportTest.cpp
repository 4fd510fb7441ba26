// The report's blocks: which rows an entry shows, the order of folders and
// entries, the selection, and the page breaks.
#include <gtest/gtest.h>

#include "PrintSample.h"
#include "base/DateTime.h"
#include "gui/EntryTexts.h"
#include "gui/ReportTexts.h"
#include "gui/Texts.h"
#include "print/PrintReport.h"

namespace nv {
namespace {

using test::AddEntry;
using test::AddFolder;
using test::AllLines;

// The report object is a temporary that is gone when this returns; the caller owns the finished
// document.
std::unique_ptr<TPrintDocument> Generate(TInfo2Items& items, const TPrintOptions& options = {}) {
    return TPrintReport(options).GeneratePrintOut(items);
}

// The lines of the block of one entry: from its name to the next block's.
QStringList Block(const QStringList& lines, const QString& id) {
    QStringList out;
    // Matches a whole line, so an id that is part of a longer line is not taken for the start. For
    // the lines "Login", "User name:\tbob", "Expiry date:", "Old" the block of Login is the two in
    // the middle. An unknown id gives an empty list, and a continuation line without a tab ends
    // the block early.
    const int start = lines.indexOf(id);
    if (start < 0) return out;
    // A row has a tab, or is a label without a value.
    for (int i = start + 1; i < lines.size() && (lines[i].contains(u'\t') || lines[i].endsWith(u':')); ++i)
        out << lines[i];
    return out;
}

TEST(PrintReport, RowsOfEachKindOfEntry) {
    TPassFile db;
    db.Loaded();
    TInfo2Item& tv = AddEntry(db.Passwords, icTeamViewer, "Support");
    // This kind of entry does not print its user name, so the value is set just to prove that it
    // stays out.
    tv.SetLogin("hidden user");
    tv.SetURL("123 456 789");
    TInfo2Item& login = AddEntry(db.Passwords, icPassword, "Login");
    login.SetLogin("bob");
    login.SetPass("pw1");
    TInfo2Item& expired = AddEntry(db.Passwords, icPassword, "Old");
    expired.EDate = 40000;
    TInfo2Item& blank = AddEntry(db.Passwords, icInformation, "Blank note");
    // Blanks, a tab and a line break count as no value, so the row is expected to be missing.
    blank.Fields[0].SetValue(" \t\r\n ");
    TInfo2Item& bank = AddEntry(db.Passwords, icECCard, "Bank");
    TTANItem& unused = bank.EditTANs().Add();
    unused.SetValue("111");
    TTANItem& used = bank.EditTANs().Add();
    used.SetValue("222");
    // A time of use marks the TAN as used, and its row then gets the amount and the date as well.
    // The one above keeps the default and prints its value alone.
    used.Used = 45000;
    used.Amount = 125000;  // 12.50
    TInfo2Item& card = AddEntry(db.Passwords, icCreditCard, "Card");
    // The field stores a code; the row must show the name CardTypeName gives for it.
    test::SetField(card, "IDS_CardType", "1");
    TPrintOptions options;
    // Switches off the URL row. The TeamViewer entry keeps its partner ID in the same field, and
    // that row must stay all the same.
    options.Fields.Url = false;
    const QStringList lines = AllLines(*Generate(db.Passwords, options));

    const QStringList support = Block(lines, "Support");
    EXPECT_TRUE(support.contains("Partner ID:\t123 456 789")) << support.join('|').toStdString();
    EXPECT_FALSE(support.join('|').contains("URL:"));
    EXPECT_FALSE(support.join('|').contains("hidden user"));
    EXPECT_FALSE(support.join('|').contains("Expiry date:"));

    const QStringList loginRows = Block(lines, "Login");
    EXPECT_TRUE(loginRows.contains("User name:\tbob"));
    EXPECT_TRUE(loginRows.contains("Password:\tpw1"));
    // No expiry: the row stands with an empty value.
    EXPECT_TRUE(loginRows.contains("Expiry date:")) << loginRows.join('|').toStdString();
    EXPECT_TRUE(loginRows.contains("Importance:\tMedium"));
    // The expiry date has passed, and that replaces the importance in the row: Expired stands
    // where Login shows Medium.
    EXPECT_TRUE(Block(lines, "Old").contains("Importance:\tExpired"));

    EXPECT_FALSE(Block(lines, "Blank note").join('|').contains("Text:"));

    const QStringList tans = Block(lines, "Bank");
    EXPECT_TRUE(tans.contains("TAN #1:\t111")) << tans.join('|').toStdString();
    // Taken apart and checked in pieces, because the row joins value, amount and date: it begins
    // with the number and 222, has 12.50 in between and ends with the formatted date of day 45000.
    const QString usedRow = tans.filter("TAN #2:").value(0);
    EXPECT_TRUE(usedRow.startsWith("TAN #2:\t222 ")) << usedRow.toStdString();
    EXPECT_TRUE(usedRow.contains("12.50")) << usedRow.toStdString();
    EXPECT_TRUE(usedRow.endsWith(" - " + QString::fromStdString(FormatDateTime(ShortDateFormat(), 45000))));

    EXPECT_TRUE(Block(lines, "Card").contains("Card:\t" + QString::fromStdString(CardTypeName("1"))));
}

TEST(PrintReport, IdentityFieldsInTheirOrderAndAShortFieldList) {
    TPassFile db;
    db.Loaded();
    TInfo2Item& id = AddEntry(db.Passwords, icIdentity, "Me");
    // The values are set out of print order, city before first name, so the order in the report
    // cannot come from the order of these calls.
    test::SetField(id, "IDS_IdentityCity", "Springfield");
    test::SetField(id, "IDS_IdentityFirstName", "Alice");
    test::SetField(id, "IDS_IdentityFax", "555");
    TInfo2Item& shortOne = AddEntry(db.Passwords, icIdentity, "Short");
    test::SetField(shortOne, "IDS_IdentityName", "Bo");
    // An identity from an older file: fewer fields than the type has.
    while (shortOne.Fields.Count() > 3) shortOne.Fields.Delete(shortOne.Fields.Count() - 1);
    const QStringList lines = AllLines(*Generate(db.Passwords));
    const QStringList me = Block(lines, "Me");
    const int first = me.indexOf("First Name:\tAlice"), city = me.indexOf("City:\tSpringfield"),
              fax = me.indexOf("Fax:\t555");
    // With first known to be found, the two comparisons below also prove the others were: a
    // missing row has index -1 and would not be greater.
    ASSERT_GE(first, 0) << me.join('|').toStdString();
    EXPECT_LT(first, city);
    EXPECT_LT(city, fax);
    // The list was cut to three fields, so the report must neither read past its end nor lose the
    // fields that are left.
    EXPECT_TRUE(Block(lines, "Short").contains("Account Name/ID:\tBo"));
}

TEST(PrintReport, OrderSelectionAndEmptyFolders) {
    TPassFile db;
    db.Loaded();
    // Added as b, then a, so that an ascending list cannot come about by mere insertion order.
    AddEntry(db.Passwords, icPassword, "b entry");
    TInfo2Item& sub = AddFolder(db.Passwords, "Sub");
    TInfo2Item& inner = AddEntry(sub.SubItems, icPassword, "inner");
    AddEntry(db.Passwords, icPassword, "a entry");
    TInfo2Item& empty = AddFolder(db.Passwords, "Nothing here");
    // The outer folder holds nothing but another empty folder. Having a sub-folder is not enough
    // to get a heading; there must be an entry.
    AddFolder(empty.SubItems, "Deeper");
    const QString subHeading = QString::fromStdString(GetFolderPath(sub.SubItems));

    TPrintOptions ascending;
    ascending.SortColumn = pscDescription;
    QStringList lines = AllLines(*Generate(db.Passwords, ascending));
    // Folders first ascending; a folder without entries prints nothing.
    EXPECT_LT(lines.indexOf(subHeading), lines.indexOf("a entry"));
    EXPECT_LT(lines.indexOf("a entry"), lines.indexOf("b entry"));
    EXPECT_FALSE(lines.join('|').contains("Nothing here"));

    TPrintOptions descending = ascending;
    descending.SortDirection = -1;
    lines = AllLines(*Generate(db.Passwords, descending));
    // The direction turns round the place of the folders too: b entry, a entry, then the heading
    // of Sub, where ascending gave Sub, a entry, b entry.
    EXPECT_LT(lines.indexOf("b entry"), lines.indexOf("a entry"));
    EXPECT_GT(lines.indexOf(subHeading), lines.indexOf("a entry"));

    TPrintOptions selected = ascending;
    selected.PrintAll = false;
    selected.Recursive = false;
    // Everything counts as ticked here, so the missing inner entry can be put down to Recursive
    // alone.
    selected.IsChecked = [](const TInfo2Item&) { return true; };
    lines = AllLines(*Generate(db.Passwords, selected));
    EXPECT_TRUE(lines.contains("a entry"));
    EXPECT_FALSE(lines.contains("inner"));
    selected.Recursive = true;
    // The item is recognised by its address. This works as long as the report passes the
    // database's own items to IsChecked and not copies.
    selected.IsChecked = [&](const TInfo2Item& i) { return &i == &inner; };
    lines = AllLines(*Generate(db.Passwords, selected));
    EXPECT_TRUE(lines.contains("inner"));
    EXPECT_FALSE(lines.contains("a entry"));
}

TEST(PrintReport, ALongNoteBreaksPagesLineByLine) {
    TPassFile db;
    db.Loaded();
    TInfo2Item& e = AddEntry(db.Passwords, icPassword, "Long note");
    std::string note;
    // Three hundred short lines, far more than a page holds, so the note itself has to be split
    // across pages.
    for (int i = 1; i <= 300; ++i) note += "note line " + std::to_string(i) + "\n";
    e.SetComment(note);
    const auto doc = Generate(db.Passwords);
    ASSERT_GE(doc->PageCount(), 4);
    const QStringList lines = AllLines(*doc);
    int last = -1;
    for (int i = 1; i <= 300; ++i) {
        const QString text = QStringLiteral("note line %1").arg(i);
        int at = lines.indexOf(text);
        if (at < 0) at = lines.indexOf("Comments:\t" + text);
        // The position must grow from line to line, which catches a line that is lost (-1) as well
        // as one out of order after a page break.
        ASSERT_GT(at, last) << text.toStdString();
        last = at;
    }
    EXPECT_EQ(doc->PageText(2), QStringLiteral("Page 2 of %1").arg(doc->PageCount()));
    // Nothing is drawn below the body.
    for (const TPrintPage& page : doc->Pages)
        for (const TPrintOp& op : page.Ops) EXPECT_LE(op.From.y(), doc->BodyBottom);
}

TEST(PrintReport, OutlineOfTitleAndFolders) {
    test::TPrintSample sample;
    const auto doc = Generate(sample.Db.Passwords);
    ASSERT_GE(doc->Outline.size(), 3u);
    EXPECT_EQ(doc->Outline[0].Level, 0);
    EXPECT_EQ(doc->Outline[0].Title, QString::fromStdString(GetFolderName(sample.Db.Passwords)));
    QStringList titles;
    for (const TOutlineItem& o : doc->Outline) titles << QStringLiteral("%1:%2").arg(o.Level).arg(o.Title);
    // The levels follow the depth of the folders: Work is 2 and Servers, inside it, 3. The four
    // backslashes become two in the string and match a single one in the title, and the $ keeps
    // the longer path of Servers from matching here.
    EXPECT_TRUE(titles.filter(QRegularExpression("^2:.*\\\\Work$")).size() == 1) << titles.join('|').toStdString();
    EXPECT_TRUE(titles.filter(QRegularExpression("^3:.*\\\\Work\\\\Servers$")).size() == 1);
}

TEST(PrintTexts, ImportanceAndAutoCompleteMethod) {
    TInfo2Item item;
    const struct {
        int Importance;
        const char* Text;
    } importances[] = {{0, "High"}, {1, "Medium"}, {2, "Low"}, {7, "7"}};
    // An importance without a name is printed as its number, 7 as "7".
    for (const auto& c : importances) {
        item.Importance = c.Importance;
        EXPECT_EQ(GetImportanceText(item), c.Text);
    }
    const struct {
        TAutoCompleteMethod Method;
        const char* Text;
    } methods[] = {{acCP1, "Clipboard I"}, {acCP2, "Clipboard II"}, {acKbd, "Keyboard"},
                   {acObf, "Obfuscation"}, {acWM1, "Windows Messaging I"}, {static_cast<TAutoCompleteMethod>(9), ""}};
    // Unlike the importance, a method outside the known ones gives an empty text, not its number.
    for (const auto& c : methods) {
        item.ACM = c.Method;
        EXPECT_EQ(GetAutoCompleteMethodText(item), c.Text) << c.Method;
    }
    // Blanks at both ends go first, then a colon is added if there is none. A text of blanks alone
    // stays empty, so no lone colon gets printed.
    EXPECT_EQ(EnsureTrailingColon("  Name "), "Name:");
    EXPECT_EQ(EnsureTrailingColon("Name:"), "Name:");
    EXPECT_EQ(EnsureTrailingColon("  "), "");
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

TEST(PrintReport, InEveryLanguage) {
    const struct {
        int Language;
        const char* Page;
        const char* User;
    } cases[] = {{langEnglish, "Page 1 of 1", "User name:"},
                 {langGerman, "Seite 1 von 1", "Benutzername:"},
                 {langFrench, "Page 1 sur 1", "Nom d'utilisateur:"},
                 {langSpanish, "Página 1 de 1", "Nombre de usuario:"},
                 {langDutch, "Pagina 1 van 1", "Gebruikersnaam:"}};
    // One database serves all the languages. The labels must therefore be looked up when a report
    // is generated, not when the entries are made.
    TPassFile db;
    db.Loaded();
    AddEntry(db.Passwords, icPassword, "Login").SetLogin("bob");
    for (const auto& c : cases) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(c.Language)) << c.Language;
        const auto doc = TPrintReport(TPrintOptions()).GeneratePrintOut(db.Passwords);
        // The expected texts are UTF-8, as the Spanish "Página" needs. A single entry fits on one
        // page, hence 1 of 1.
        EXPECT_EQ(doc->PageText(1), QString::fromUtf8(c.Page)) << c.Language;
        EXPECT_TRUE(AllLines(*doc).contains(QString::fromUtf8(c.User) + "\tbob")) << c.Language;
    }
    // The active language belongs to the whole process, and the other tests here compare English
    // labels.
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
}

}  // namespace
}  // namespace nv
