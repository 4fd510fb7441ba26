/*
 * Turns a list of entries and folders into the laid-out pages of a report. GeneratePrintOut
 * creates the document, fills in its running header and footer and writes the title.
 * PrintFolderEntries then sorts one list at a time, calls itself for sub-folders and passes the
 * chosen entries to PrintEntry, whose rows reach the paginator through AddRow. The paginator P,
 * FDoc and Depth are shared by these methods and are set up afresh by GeneratePrintOut, so the
 * others work only while it runs.
 */
#include "print/PrintReport.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cctype>

#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "gui/EntryTexts.h"
#include "gui/ReportTexts.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "print/PrintTexts.h"

namespace nv {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The texts in the print table are uneven, "User name" without a colon and "Last modified:" with
// one, so labels pass through EnsureTrailingColon to look alike in the report.
QString Label(const char* id) {
    return Q(EnsureTrailingColon(PrintText(id).toStdString()));
}

QString Label(const std::string& text) {
    return Q(EnsureTrailingColon(text));
}

QString ShortDate(TDateTime value) {
    return Q(FormatDateTime(ShortDateFormat(), value));
}

// Decides for PrintEntry which types get the user, password and address rows. An entry of another
// type shows none of them, even when those fields are chosen.
bool InLoginGroup(TInfoClass c) {
    return c == icPassword || c == icECCard || c == icRDP || c == icPuTTy || c == icTeamViewer;
}

// The standard identity fields that the report prints, in its order.
constexpr const char* kIdentityPrintFields[] = {
    "IDS_IdentityName",    "IDS_IdentityFirstName", "IDS_IdentityLastName", "IDS_IdentityBirthDate",
    "IDS_IdentityEmail",   "IDS_IdentityCompany",   "IDS_IdentityAddress1", "IDS_IdentityAddress2",
    "IDS_IdentityZIP",     "IDS_IdentityCity",      "IDS_IdentityState",    "IDS_IdentityCountry",
    "IDS_IdentityPhone",   "IDS_IdentityMobile",    "IDS_IdentityFax",      "IDS_IdentityWebsite",
};

// A text trimmed of blanks and control characters at both ends.
std::string TrimControls(std::string_view s) {
    // The range [b, e) shrinks from both ends: " ab\n" ends with b = 1 and e = 3, giving "ab". The
    // casts matter because UTF-8 bytes from 0x80 up would be negative in a signed char and would
    // be cut off as blanks.
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

// The sort key of an item for a column: a number or a text.
struct TSortKey {
    // Borrowed from the list being printed, so a key must not outlive that list or a change to it.
    const TInfo2Item* Item;
    bool Folder;
    // A column fills either Number or Text; the other keeps its empty value and is not compared.
    double Number = 0;
    QString Text;
};

// Reads the sorted value once per item, so that a sort need not fetch it again for every
// comparison. A column outside the enum leaves the key empty, and CompareKeys then treats two such
// entries as equal.
TSortKey MakeSortKey(const TInfo2Item& item, int column) {
    TSortKey k{&item, item.IsGroup(), 0, {}};
    switch (column) {
        case pscDescription: k.Text = Q(item.ID); break;
        case pscImportance: k.Number = item.Importance; break;
        case pscPassword: k.Text = Q(item.GetPass()); break;
        case pscModified: k.Number = item.CDate(); break;
        case pscExpiry: k.Number = item.EDate; break;
        case pscUserName: k.Text = Q(item.GetLogin()); break;
        case pscURL: k.Text = Q(item.GetURL()); break;
        case pscComment: k.Text = Q(item.GetComment()); break;
        case pscCategory: k.Text = Q(item.Category); break;
        default: break;
    }
    return k;
}

bool IsTextColumn(int column) {
    // The range test relies on the enum order: pscUserName (5) to pscCategory (8) are all texts. A
    // new numeric column placed between them would be compared as text.
    return column == pscDescription || column == pscPassword || (column >= pscUserName && column <= pscCategory);
}

bool IsNumberColumn(int column) {
    return column == pscImportance || column == pscModified || column == pscExpiry;
}

// Folder against entry is decided before the column is looked at, and the direction is applied to
// that result too. With direction -1 a folder compared to an entry gives -1 * -1 = 1, so
// descending order puts the entries first.
int CompareKeys(const TSortKey& a, const TSortKey& b, int column, int direction, const QCollator& collator) {
    int result = 0;
    if (a.Folder != b.Folder) {
        result = a.Folder ? -1 : 1;
    } else if (IsTextColumn(column)) {
        result = collator.compare(a.Text, b.Text);
    } else if (IsNumberColumn(column)) {
        result = a.Number < b.Number ? -1 : a.Number > b.Number ? 1 : 0;
    }
    return result * direction;
}

QCollator PrintCollator() {
    QCollator c(LanguageLocale(TLanguageDispatcher::Instance().ActiveLanguage()));
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

}  // namespace

// Builds both keys and a collator on each call, which suits single comparisons; PrintFolderEntries
// keeps its keys and collator for a whole sort instead.
int ComparePrintEntries(const TInfo2Item& a, const TInfo2Item& b, int column, int direction) {
    return CompareKeys(MakeSortKey(a, column), MakeSortKey(b, column), column, direction, PrintCollator());
}

// Keeps a reference and no copy: the options must live as long as the report.
TPrintReport::TPrintReport(const TPrintOptions& options) : O(options) {}

std::unique_ptr<TPrintDocument> TPrintReport::GeneratePrintOut(TInfo2Items& collection) {
    auto doc = std::make_unique<TPrintDocument>();
    FDoc = doc.get();
    doc->Setup = O.Setup;
    doc->Caption = Q(GetFolderName(collection));
    const QLocale locale = LanguageLocale(TLanguageDispatcher::Instance().ActiveLanguage());
    doc->Running.HeaderLeft = locale.toString(O.Now, QLocale::ShortFormat);
    doc->Running.HeaderRight = ApplicationTitle();
    doc->Running.FooterLeft = O.DisplayFileName;
    doc->Running.FooterPageFormat = PrintText("IDS_6");
    doc->Running.Font = O.BaseFont;
    P = std::make_unique<TPaginator>(*doc);
    // The starting list raises this to 1, the level at which PrintFolderEntries writes no folder
    // heading because the title already stands there.
    Depth = 0;
    const QString title = O.Title.trimmed().isEmpty() ? doc->Caption : O.Title;
    P->Paragraph(title, O.TitleFont, 0, true);
    PrintFolderEntries(collection);
    // The paginator was built on the document, so it is dropped before the document goes to the
    // caller.
    P.reset();
    FDoc = nullptr;
    return doc;
}

// Prints one list and, through recursion, its sub-folders. Ascending, the sub-folders come before
// the folder's own entries; descending, after them.
void TPrintReport::PrintFolderEntries(TInfo2Items& items) {
    // Restores Depth on each way out, the early return for an empty list included, so that sibling
    // folders are printed at the same level.
    struct TDepth {
        int& D;
        int Old;
        ~TDepth() { D = Old; }
    } depth{Depth, Depth};
    ++Depth;
    // Refreshes the count that the next line relies on.
    items.UpdateItemsCount();
    if (items.ItemsCount() == 0) return;
    std::vector<TSortKey> keys;
    keys.reserve(items.Count());
    for (TInfo2Item& item : items)
        if (item.CanRead(true)) keys.push_back(MakeSortKey(item, O.SortColumn));
    const QCollator collator = PrintCollator();
    // Stable, so entries with equal keys, such as the same importance, keep the order they have in
    // the list.
    std::stable_sort(keys.begin(), keys.end(), [&](const TSortKey& a, const TSortKey& b) {
        return CompareKeys(a, b, O.SortColumn, O.SortDirection, collator) < 0;
    });
    // The heading waits for the first entry that is really printed. A folder with nothing but
    // sub-folders or unchecked entries therefore gets none.
    bool headed = false;
    for (const TSortKey& key : keys) {
        // The key stores a const pointer, but the item comes from the non-const list above, and
        // the recursion needs to change its SubItems count.
        TInfo2Item& item = const_cast<TInfo2Item&>(*key.Item);
        if (item.IsGroup()) {
            if (O.PrintAll || O.Recursive) PrintFolderEntries(item.SubItems);
            continue;
        }
        // When only selected entries are printed and no IsChecked function is set, nothing passes
        // this test.
        if (!O.PrintAll && !(O.IsChecked && O.IsChecked(item))) continue;
        if (!headed && Depth > 1) {
            // Asks for two heading lines and three entry lines together, so that a heading is not
            // left alone at the foot of a page.
            P->KeepSpace(P->LineHeight(O.GroupsFont) * 2 + P->LineHeight(O.EntriesFont) * 3);
            P->Paragraph(Q(GetFolderPath(items)), O.GroupsFont, Depth, false);
            P->Rule();
        }
        headed = true;
        PrintEntry(item);
    }
}

void TPrintReport::AddRow(const QString& label, const QString& value) {
    P->Row({label, value}, O.EntriesFont);
}

// Writes one block: the name, then a label and a value per row. Most optional rows are left out
// when their value is empty, so a chosen field can still be absent.
void TPrintReport::PrintEntry(const TInfo2Item& item) {
    TPrintFont idFont = O.EntriesFont;
    idFont.PointSize += 2;
    idFont.Bold = true;
    // The name stays with the first row.
    P->KeepSpace(P->LineHeight(idFont) + P->LineHeight(O.EntriesFont) * 2);
    P->Paragraph(Q(item.ID), idFont);
    // Sets the label and value widths for every AddRow up to the reset at the end of the block.
    P->SetColumns({0.25, 0.75});
    const TPrintFields& f = O.Fields;
    const TInfoClass type = item.InfoClass();
    const bool login = InLoginGroup(type);
    if (f.Type) AddRow(Label(strSType), Q(EntryTypeName(type)));
    if (login) {
        const std::string user = type == icTeamViewer ? std::string() : item.GetLogin();
        if (f.User && !user.empty()) AddRow(Label("strSUsername"), Q(user));
        std::string pass = f.Pass ? item.GetPass() : std::string();
        if (!pass.empty()) AddRow(Label("strSPassword"), Q(pass));
        const std::string url = item.GetURL();
        // For icTeamViewer the URL value is the partner ID. It is printed under that label whether
        // or not the Url field is chosen, and never a second time as "URL:".
        const bool partner = type == icTeamViewer && !url.empty();
        if (partner) AddRow(Label(strSPartnerID), Q(url));
        if (!partner && f.Url && !url.empty()) AddRow(QStringLiteral("URL:"), Q(url));
    }
    if (f.Creation) AddRow(Label("strSLastModified"), ShortDate(item.CDate()));
    // A value of 1 or less counts as no date and prints no row; the TANs below use the same test
    // for Used.
    if (f.LastAccessed && item.LastAccessed > 1) AddRow(Label(strSLastAccessed), ShortDate(item.LastAccessed));
    if (type == icPassword && f.Expiry) AddRow(Label("strSExpiryDate"), Q(ExpiryDateText(item)));
    if (type == icPassword && f.Importance) AddRow(Label("strSImportance"), Q(GetImportanceText(item)));
    if (f.Comment) {
        const std::string comment = item.GetComment();
        if (!comment.empty()) AddRow(Label("strSComments"), Q(comment));
    }
    if (f.Category && !item.Category.empty()) AddRow(Label("strSCategory"), Q(item.Category));
    if (f.Tags && !item.Tags().empty()) AddRow(Label("strSTags"), Q(item.Tags()));
    if (f.Author && !item.Author.empty()) AddRow(Label("strSAuthor"), Q(item.Author));
    if (f.CustomFields) PrintCustomFields(item);
    if (f.TANs) {
        const QLocale locale = LanguageLocale(TLanguageDispatcher::Instance().ActiveLanguage());
        for (int i = 0; i < item.TANs().Count(); ++i) {
            const TTANItem& tan = item.TANs()[i];
            QString value = Q(tan.GetValue());
            // A used TAN gets its amount and date after the value. Amount is held in
            // ten-thousandths: 125000 / 10000.0 = 12.5, shown with two decimals.
            if (tan.Used > 1)
                value += QLatin1Char(' ') + locale.toCurrencyString(static_cast<double>(tan.Amount) / 10000.0, QString(), 2) +
                         QStringLiteral(" - ") + ShortDate(tan.Used);
            AddRow(FormatText(QStringLiteral("TAN #%s:"), {Q(tan.sNumber)}), value);
        }
    }
    if (f.Attachments)
        for (int i = 0; i < item.Attachments().Count(); ++i)
            AddRow(Label("IDS_5"), Q(item.Attachments()[i].FileName));
    P->SetColumns({});
    P->Rule(true);
}

// Identities follow the fixed order of kIdentityPrintFields, icInformation prints its first field
// line by line, and other types print their fields in stored order.
void TPrintReport::PrintCustomFields(const TInfo2Item& item) {
    const TInfoClass type = item.InfoClass();
    if (type == icIdentity) {
        for (const char* name : kIdentityPrintFields) {
            // An identity may carry fewer fields than its type's set.
            const int index = FieldIndex(icIdentity, name);
            if (index >= 0 && index < item.Fields.Count()) PrintCustomField(item, item.Fields[index]);
        }
        return;
    }
    if (type == icInformation) {
        if (item.Fields.Count() == 0) return;
        const TPswField& first = item.Fields[0];
        const std::string text = TrimControls(first.GetValue());
        if (text.empty()) return;
        QString all = Q(text);
        // The pair must be replaced before the single '\r', or one line break would become two.
        // "a\r\nb\rc" becomes "a\nb\nc" and gives three rows.
        all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        all.replace(u'\r', u'\n');
        const QStringList lines = all.split(u'\n');
        // Only the first row carries the label. Blank lines inside the text stay as empty rows,
        // while those at its ends were trimmed above.
        for (int i = 0; i < lines.size(); ++i)
            AddRow(i == 0 ? Label(Tr("TdmStorage", first.name).toStdString()) : QString(), lines[i]);
        return;
    }
    for (int i = 0; i < item.Fields.Count(); ++i) PrintCustomField(item, item.Fields[i]);
}

void TPrintReport::PrintCustomField(const TInfo2Item& item, const TPswField& field) {
    const TInfoClass type = item.InfoClass();
    const std::string& name = field.name;
    if (type == icLicense && SameText(name, "IDS_LicenseProtected")) return;
    // Field names of icPassword entries are printed as they are; for other types the name is an
    // identifier that Tr turns into a text.
    const QString label = Label(type == icPassword ? name : Tr("TdmStorage", name).toStdString());
    QString value;
    // These two fields store a date as a whole number of days in text form, which is converted
    // here for display.
    if ((type == icLicense && SameText(name, "IDS_LicensePurchaseDate")) ||
        (type == icIdentity && SameText(name, "IDS_IdentityBirthDate"))) {
        int days = 0;
        const std::string stored = Trim(field.GetValue());
        // An empty date is no date: printing today for it would be wrong.
        if (!stored.empty()) value = ShortDate(TryStrToInt(stored, days) ? static_cast<TDateTime>(days) : Date());
    } else if (type == icCreditCard && SameText(name, "IDS_CardType")) {
        value = Q(CardTypeName(field.GetValue()));
    } else if (type == icTeamViewer && SameText(name, "IDS_TeamViewerMode")) {
        int mode = 0;
        const std::string stored = Trim(field.GetValue());
        // Text that is no number, an empty one included, counts as mode 0, so this row is printed
        // even when nothing is stored.
        if (!TryStrToInt(stored, mode)) mode = 0;
        // A mode the table lacks is printed as its number.
        value = mode == 0 ? Q(strSRemoteControl) : mode == 1 ? Q(strSFileTransfer) : QString::number(mode);
    } else if (type == icPuTTy && SameText(name, "IDS_PuTTyProtocol")) {
        value = Q(PuttyProtocolName(field.GetValue()));
    } else {
        value = Q(field.GetValue());
    }
    if (!value.isEmpty()) AddRow(label, value);
}

}  // namespace nv
