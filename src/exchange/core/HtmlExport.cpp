// The HTML report of the export: XHTML 1.0 Strict in UTF-8.
#include <string>
#include <vector>

#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "exchange/core/Export.h"

namespace nv {

namespace {

// Two empty rows that set headings and entries apart within the one table.
constexpr std::string_view kHtmlSeparator = "<tr></tr><tr></tr>";

// Escaped, without the characters XML does not allow (controls other than
// tab, line feed and carriage return), which would make the file unreadable.
// Blanks at the ends are kept as character references.
std::string HtmlEscaped(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) {
        // Without the cast a UTF-8 byte such as 0xC3 could be negative as a char, count as less
        // than 32 and be dropped, which would break its character.
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\t' && c != '\n' && c != '\r';
    });
    std::string out = EscapeXML(kept);
    // The text may be a password, so the working copy is wiped; the returned string is the
    // caller's to wipe.
    WipeString(kept);
    return out;
}

// "Type" and " Type: " both give "Type:"; a blank text stays empty instead of becoming a lone
// colon.
std::string EnsureTrailingColon(std::string_view text) {
    std::string s = Trim(text);
    if (!s.empty() && s.back() != ':') s += ':';
    return s;
}

// Trims and adds the colon before escaping, because blanks at the ends would be character
// references afterwards and Trim would no longer see them.
std::string Label(std::string_view text) {
    return HtmlEscaped(EnsureTrailingColon(text));
}

// Takes text that is already escaped: escaping afterwards would turn the ampersand of the inserted
// reference into visible text.
std::string NoBreakSpaces(std::string text) {
    return StringReplace(text, " ", "&nbsp;");
}

// Decides which entries get password and URL rows; WriteEntry makes a further exception for the
// user name.
bool IsLoginType(TInfoClass type) {
    return type == icPassword || type == icECCard || type == icRDP || type == icPuTTy || type == icTeamViewer;
}

// Builds the report as one string: Build writes the page frame, WriteRows walks the folders, and
// WriteEntry puts out an entry through Row and Line. The constructor prepares the labels once as
// finished markup, so they must not be escaped again. An instance serves for one Build, which
// gives its text away.
class THtmlReport {
public:
    THtmlReport(const TExportSelection& selection, const TExportDatabase& database, const TExportTexts& texts)
        : FSelection(selection), FDatabase(database), FTexts(texts) {
        // Stays without a colon, unlike the labels below, because WriteRows adds ": " itself
        // between this word and the path.
        FFolder = HtmlEscaped(texts.Folder);
        FType = Label(texts.Type);
        FPassword = Label(texts.Password);
        FUserName = Label(texts.UserName);
        FLastModified = NoBreakSpaces(Label(texts.LastModifiedHtml));
        FLastAccessed = Label(texts.LastAccessed);
        FExpiry = NoBreakSpaces(Label(texts.ExpiryDate));
        FImportance = Label(texts.Importance);
        FComments = Label(texts.Comments);
        FCategory = Label(texts.Category);
    }

    std::string Build() {
        for (const char* head : {
                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
                 "<html>",
                 "<head>",
             })
            Line(head);
        Line("<title>" + FTexts.ApplicationTitle + "</title>");
        for (const char* head : {
                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />",
                 "<meta name=\"generator\" content=\"Norvane\" />",
                 "<style>",
                 "body, td, th { font-family: \"Microsoft Sans Serif\", \"Arial\", sans-serif; font-size: 9pt; }",
                 "h1 { font-size: 32pt; font-weight: normal; margin-bottom: 10pt; }",
                 "h2 { font-size: 14pt; margin-bottom: 0pt;}",
                 "h3 { font-size: 10pt; font-weight: normal; border-bottom: 0.5pt solid black; margin-bottom: 0pt;}",
                 "p.app, p.path {margin: 0px;}",
                 "td, th { vertical-align: top; text-align: left;\t}",
                 "th { font-family: \"Arial\", sans-serif; font-weight: bold;}",
                 "th.first { width: 30%; }",
                 "td.mono { font-family: \"Courier New\", Courier, monospace; font-size: 8pt; white-space: pre-wrap; }",
                 "table { margin-bottom:10pt; width: 100%; }",
                 "</style>",
                 "</head>",
                 "<body>",
             })
            Line(head);
        Line("<h1>" + HtmlEscaped(FDatabase.FileName) + "</h1>");
        Line("<p class=\"app\">" + FTexts.ApplicationTitle + "</p>");
        Line("<p class=\"path\">" + HtmlEscaped(FDatabase.DisplayName) + "</p>");
        Line("<table>");
        // A selection without a list still gives a complete page, with an empty table.
        if (FSelection.Items) WriteRows(*FSelection.Items);
        Line("</table>");
        Line("</body>");
        Line("</html>");
        // A member is not moved implicitly on return; the explicit move spares a copy of the whole
        // report and leaves FOut spent.
        return std::move(FOut);
    }

private:
    void Line(std::string_view text) {
        FOut += text;
        FOut += "\r\n";
    }

    // Inserts label and value as markup without escaping them, which lets the comment row carry
    // its line break tags. Plain text therefore has to be escaped by the caller.
    void Row(std::string_view label, std::string_view value) {
        Line("<tr>");
        std::string cell = "<td>";
        cell += label;
        cell += "</td><td class=\"mono\">";
        cell += value;
        cell += "</td>";
        Line(cell);
        // The cell may have held a password, so this temporary copy is wiped once it is in the
        // output.
        WipeString(cell);
        Line("</tr>");
    }

    // The top list has no owner and goes by the database's file name.
    std::string FolderName(const TInfo2Items& items) const {
        const TInfo2Item* owner = items.GetOwner();
        return owner ? owner->ID : FDatabase.FileName;
    }

    // Walking up the owners yields the innermost folder first, so the names are joined in reverse:
    // Mail inside Internet in Work.db gives "Work.db\Internet\Mail".
    std::string FolderPath(const TInfo2Items& items) const {
        std::vector<std::string> names;
        for (const TInfo2Item* folder = items.GetOwner(); folder; folder = folder->ParentItem())
            names.push_back(folder->ID);
        std::string path = FDatabase.FileName;
        for (auto it = names.rbegin(); it != names.rend(); ++it) path += "\\" + *it;
        return path;
    }

    void WriteRows(TInfo2Items& items) {
        // The count is brought up to date before it is tested; a list that counts zero writes
        // nothing, not even its heading.
        items.UpdateItemsCount();
        if (items.ItemsCount() == 0) return;
        Line("<tr>");
        Line("<td colspan=\"2\"><h1>" + HtmlEscaped(FolderName(items)) + "</h1><h3>" + FFolder + ": " +
             HtmlEscaped(FolderPath(items)) + "</h3></td>");
        Line("</tr>");
        Line(kHtmlSeparator);
        for (TInfo2Item& item : items) {
            if (item.IsGroup()) {
                // The filter is asked about the folder itself as well: a refused folder drops out
                // with its whole content, whatever the filter would say of the entries inside.
                if (FSelection.Recursive && (!FSelection.Filter || FSelection.Filter(item))) WriteRows(item.SubItems);
                continue;
            }
            // Checked ahead of the filter, so the filter is not called for an entry that cannot be
            // read.
            if (!item.CanRead(true)) continue;
            if (FSelection.Filter && !FSelection.Filter(item)) continue;
            WriteEntry(item);
        }
        Line(kHtmlSeparator);
        Line(kHtmlSeparator);
    }

    // Writes the heading, the rows common to all types, those that depend on the type, then custom
    // fields, TANs and attachments. The fields are read through the item's getters, so the caller
    // must have checked that it can be read.
    void WriteEntry(TInfo2Item& item) {
        const TInfoClass type = item.InfoClass();
        Line(kHtmlSeparator);
        Line("<tr>");
        Line("<td colspan=\"2\"><h2>" + HtmlEscaped(item.ID) + "</h2></td>");
        Line("</tr>");
        Row(FType, HtmlEscaped(FTexts.FormatTypeName(type)));
        if (IsLoginType(type)) {
            // Kept in a named string so that the escaped copy can be wiped after the row is
            // written.
            std::string pass = HtmlEscaped(item.GetPass());
            Row(FPassword, pass);
            WipeString(pass);
            // TeamViewer entries show password and URL but no user name.
            if (type != icTeamViewer) Row(FUserName, HtmlEscaped(item.GetLogin()));
            Row("URL:", HtmlEscaped(item.GetURL()));
        }
        Row(FLastModified, HtmlEscaped(FTexts.FormatShortDate(item.CDate())));
        // A value of 1 or less gives no row at all.
        if (item.LastAccessed > 1) Row(FLastAccessed, HtmlEscaped(FTexts.FormatShortDate(item.LastAccessed)));
        if (type == icPassword) {
            // An entry that does not expire keeps its row with an empty cell, so password entries
            // have the same rows.
            Row(FExpiry, item.EDate >= kNeverExpires ? std::string()
                                                      : HtmlEscaped(FTexts.FormatDisplayDate(item.EDate)));
            Row(FImportance, FTexts.FormatImportance(item));
        }
        // Escaping comes first, or the inserted tags would be escaped too. The pair is replaced
        // before the single line feed: the other way round, "a\r\nb" would keep a stray carriage
        // return before the tag.
        std::string comment = StringReplace(HtmlEscaped(item.GetComment()), "\r\n", "<br />");
        comment = StringReplace(comment, "\n", "<br />");
        Row(FComments, comment);
        WipeString(comment);
        Row(FCategory, HtmlEscaped(item.Category));
        for (const TPswField& field : item.Fields) {
            // This license field is left out of the report.
            if (type == icLicense && AnsiSameText(field.name, "IDS_LicenseProtected")) continue;
            // Password entries use the field's name as it stands; the other types pass it through
            // the caller's label formatter, since their names can be keys such as those tested
            // here.
            const std::string label = Label(type == icPassword ? field.name : FTexts.FormatFieldLabel(field.name));
            std::string value = field.GetValue();
            if ((type == icLicense && AnsiSameText(field.name, "IDS_LicensePurchaseDate")) ||
                (type == icIdentity && AnsiSameText(field.name, "IDS_IdentityBirthDate"))) {
                // The two date fields hold a day count as text. The value counts as a number only
                // when strtol stops at its end: "37000" is formatted as day 37000, while "" and
                // "12a" fall back to Date(). The test must precede the assignment, because end
                // points into value.
                char* end = nullptr;
                const long days = std::strtol(value.c_str(), &end, 10);
                const bool number = !value.empty() && end && *end == '\0';
                value = FTexts.FormatShortDate(number ? static_cast<TDateTime>(days) : Date());
            }
            std::string escaped = HtmlEscaped(value);
            Row(label, escaped);
            // Plain and escaped text are separate copies, and a field may be confidential, so both
            // are wiped.
            WipeString(value);
            WipeString(escaped);
        }
        for (const TTANItem& tan : item.TANs()) {
            // The TAN itself is treated like a password; its number goes into the label, so number
            // 3 reads "TAN #3:".
            std::string value = HtmlEscaped(tan.GetValue());
            Row("TAN #" + HtmlEscaped(tan.sNumber) + ":", value);
            WipeString(value);
        }
        // Lists the file names; the attachments' contents are not exported.
        for (const TAttachment& attachment : item.Attachments()) Row("Attachment:", HtmlEscaped(attachment.FileName));
        Line(kHtmlSeparator);
    }

    // References to the caller's objects, which must outlive the report.
    const TExportSelection& FSelection;
    const TExportDatabase& FDatabase;
    const TExportTexts& FTexts;
    std::string FOut;
    std::string FFolder, FType, FPassword, FUserName, FLastModified, FLastAccessed, FExpiry, FImportance, FComments,
        FCategory;
};

}  // namespace

// The temporary report lives until the full expression ends, and the text is returned by value, so
// nothing refers to it afterwards.
std::string ExportHtmlText(const TExportSelection& selection, const TExportDatabase& database,
                           const TExportTexts& texts) {
    return THtmlReport(selection, database, texts).Build();
}

}  // namespace nv
