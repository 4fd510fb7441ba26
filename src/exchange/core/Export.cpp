/*
 * Builds the CSV and plain-text exports as strings in memory and writes finished bytes to a file.
 * Both builders go through WalkExportEntries, which applies the selection and hands over one
 * readable entry at a time, so their choice of entries is the same. Captions and value formats
 * come from TExportTexts, whose optional callbacks take precedence over the defaults here. Local
 * copies that may hold a password are wiped after use, but the returned text holds the passwords
 * in clear and is left to the caller.
 */
#include "exchange/core/Export.h"

#include <cmath>

#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"

namespace nv {

namespace {

constexpr std::string_view kExportCrLf = "\r\n";
constexpr std::string_view kTextIndent = "     ";

// Walks depth first in list order. Groups themselves are not visited, only the entries in them.
void WalkExportList(TInfo2Items& items, const TExportSelection& selection,
                    const std::function<void(TInfo2Item&)>& visit) {
    for (TInfo2Item& item : items) {
        if (item.IsGroup()) {
            // The filter is asked for groups as well: refusing one leaves out all that is below
            // it, even entries the filter would accept.
            if (selection.Recursive && (!selection.Filter || selection.Filter(item)))
                WalkExportList(item.SubItems, selection, visit);
            continue;
        }
        // Asked before the filter, so the filter is not called for an entry that cannot be read.
        if (!item.CanRead(true)) continue;
        if (selection.Filter && !selection.Filter(item)) continue;
        visit(item);
    }
}

// 0 is the highest importance. Values outside 0 to 2 give an empty word.
std::string ImportanceWord(int importance, const TExportTexts& texts) {
    switch (importance) {
        case 0:
            return texts.High;
        case 1:
            return texts.Medium;
        case 2:
            return texts.Low;
        default:
            return {};
    }
}

// These first characters can make a spreadsheet take a cell for a formula. Only the first one
// counts, so "a=b" is left alone.
bool StartsLikeFormula(std::string_view value) {
    if (value.empty()) return false;
    switch (value.front()) {
        case '=':
        case '+':
        case '-':
        case '@':
        case '\t':
        case '\r':
            return true;
        default:
            return false;
    }
}

}  // namespace

// There is no default case, so a compiler can warn when a new format has no extension; the return
// at the end serves values outside the enumeration.
std::string_view ExportExtension(TExportFormat format) {
    switch (format) {
        case TExportFormat::Xml:
            return ".xml";
        case TExportFormat::Csv:
            return ".csv";
        case TExportFormat::Text:
            return ".txt";
        case TExportFormat::Html:
            return ".html";
    }
    return {};
}

void WalkExportEntries(const TExportSelection& selection, const std::function<void(TInfo2Item&)>& visit) {
    // Without a list nothing is visited, and the exports consist of their header part alone.
    if (selection.Items) WalkExportList(*selection.Items, selection, visit);
}

std::string TExportTexts::FormatDateTime(TDateTime value) const {
    if (DateTimeText) return DateTimeText(value);
    const double frac = value - std::floor(value);
    // 86400000 is the number of milliseconds in a day, so a time less than one millisecond past
    // midnight counts as none and only the date is shown.
    return nv::FormatDateTime(std::abs(frac) < 1.0 / 86400000.0 ? "dd.mm.yyyy" : "dd.mm.yyyy hh:nn:ss", value);
}

std::string TExportTexts::FormatShortDate(TDateTime value) const {
    return ShortDateText ? ShortDateText(value) : nv::FormatDateTime("dd.mm.yyyy", value);
}

std::string TExportTexts::FormatDisplayDate(TDateTime value) const {
    if (DisplayDateText) return DisplayDateText(value);
    // Values below 1.0, such as the 0 of an unset date, show as empty. A callback is asked first
    // and gets such values too.
    return value < 1.0 ? std::string() : FormatDateTime(value);
}

std::string TExportTexts::FormatTypeName(int type) const {
    return TypeName ? TypeName(type) : std::to_string(type);
}

std::string TExportTexts::FormatImportance(const TInfo2Item& item) const {
    return ImportanceText ? ImportanceText(item) : ImportanceWord(item.Importance, *this);
}

std::string TExportTexts::FormatFieldLabel(const std::string& name) const {
    return FieldLabel ? FieldLabel(name) : name;
}

// An unknown field number gives an empty value, so the column stays in place and the row keeps its
// width.
std::string CsvExportValue(const TInfo2Item& item, int field, const TExportTexts& texts) {
    switch (field) {
        case cfDescription:
            return item.ID;
        case cfImportance:
            return ImportanceWord(item.Importance, texts);
        case cfPassword:
            return item.GetPass();
        case cfLastModified:
            return texts.FormatDateTime(item.CDate());
        case cfExpiryDate:
            // An entry that does not expire leaves the column empty, where the plain text writes a
            // word for it.
            return item.EDate >= kNeverExpires ? std::string() : texts.FormatDateTime(item.EDate);
        case cfUserName:
            return item.GetLogin();
        case cfURL:
            return item.GetURL();
        case cfComments:
            return item.GetComment();  // line breaks kept: the value is quoted
        case cfCategory:
            return item.Category;
        case cfTags:
            return item.Tags();
        case cfAuthor:
            return item.Author;
        default:
            return {};
    }
}

// Options left at zero fall back to comma and double quote.
std::string CsvExportRow(const std::vector<std::string>& values, const TCsvExportOptions& options) {
    const char delimiter = options.Delimiter ? options.Delimiter : ',';
    const char quote = options.Quote ? options.Quote : '"';
    std::string row;
    // A single empty value would otherwise give a blank line, which a reader may skip; two quotes
    // keep it visible as a record.
    if (values.size() == 1 && values.front().empty()) {
        row.push_back(quote);
        row.push_back(quote);
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) row.push_back(delimiter);
        std::string value = values[i];
        // Done before the quoting test, so the apostrophe ends up inside the quotes. It becomes
        // part of the value: a password "-abc" is written as "'-abc".
        if (options.FormulaGuard && StartsLikeFormula(value)) value.insert(value.begin(), '\'');
        bool enclose = false;
        for (const char c : value) {
            const auto u = static_cast<unsigned char>(c);
            // Codes 1 to 32 cover tab, CR, LF and blank, so values with line breaks or blanks are
            // quoted. Bytes of UTF-8 letters lie above 127 and need no quotes.
            if (c == quote || c == delimiter || (u >= 1 && u <= 32)) {
                enclose = true;
                break;
            }
        }
        if (!enclose) {
            row += value;
        } else {
            row.push_back(quote);
            for (const char c : value) {
                // A quote inside the value is doubled, so a"b comes out as "a""b".
                if (c == quote) row.push_back(quote);
                row.push_back(c);
            }
            row.push_back(quote);
        }
        // The copy may hold a password. The caller's own values are wiped by the caller.
        WipeString(value);
    }
    row += kExportCrLf;
    return row;
}

std::string ExportCsvText(const TExportSelection& selection, const TCsvExportOptions& options,
                          const TExportTexts& texts) {
    std::string out;
    std::vector<std::string> values;
    if (options.HeaderRow) {
        // Field numbers start at 1, hence the index less one. A number out of range gets an empty
        // caption, matching its empty values below.
        for (const int field : options.Fields)
            values.push_back(field >= 1 && field <= kCsvExportFieldCount ? texts.CsvCaptions[field - 1]
                                                                          : std::string());
        out += CsvExportRow(values, options);
    }
    WalkExportEntries(selection, [&](TInfo2Item& item) {
        values.clear();
        for (const int field : options.Fields) values.push_back(CsvExportValue(item, field, texts));
        std::string row = CsvExportRow(values, options);
        out += row;
        WipeString(row);
        // Wiped here for each entry, because clear() at the next one only drops the strings and
        // does not overwrite them.
        for (std::string& v : values) WipeString(v);
    });
    return out;
}

std::string ExportPlainText(const TExportSelection& selection, const TTextExportFields& fields,
                            const TExportDatabase& database, const TExportTexts& texts) {
    std::string out;
    // Appends at once and keeps no views, so the joined temporaries passed in below need to last
    // only for the call.
    auto line = [&out](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        out += a;
        out += b;
        out += c;
        out += kExportCrLf;
    };
    line(kTextIndent, texts.PrintTitle);
    line(texts.DatabaseName, ":");
    line(kTextIndent, database.FileName);
    line({});
    line(texts.DatabaseDescription, ":");
    line(kTextIndent, database.Comments);
    line({});
    line({});
    WalkExportEntries(selection, [&](TInfo2Item& item) {
        if (fields.Description) line(kTextIndent, texts.Description + ": ", item.ID);
        // An importance out of range has no line at all, not a caption without a word.
        if (fields.Importance && item.Importance >= 0 && item.Importance <= 2)
            line(kTextIndent, texts.Importance + " ", ImportanceWord(item.Importance, texts));
        if (fields.Password) {
            // Held in a variable of its own so that it can be wiped after being appended.
            std::string pass = item.GetPass();
            line(kTextIndent, texts.Password + ": ", pass);
            WipeString(pass);
        }
        // Despite the switch's name this writes CDate under the last-modified caption, the same
        // date as cfLastModified in the CSV.
        if (fields.CreationDate) line(kTextIndent, texts.LastModified + ": ", texts.FormatShortDate(item.CDate()));
        if (fields.ExpiryDate)
            line(kTextIndent, texts.ExpiryDate + " ",
                 item.EDate >= kNeverExpires ? texts.None : texts.FormatShortDate(item.EDate));
        if (fields.UserName) line(kTextIndent, texts.UserName + " ", item.GetLogin());
        if (fields.URL) line(kTextIndent, texts.URL + " ", item.GetURL());
        // Written as GetComment returns it, so only the first line of a longer comment gets the
        // indent.
        if (fields.Comment) line(kTextIndent, texts.Comments + " ", item.GetComment());
        if (fields.Category) line(kTextIndent, texts.Category + " ", item.Category);
        // The blank line ends the entry's block and is written even when no field is switched on.
        line({});
    });
    return out;
}

void WriteExportFile(const std::string& fileName, std::string_view bytes) {
    // Every secret in clear: 0600 also where it replaces a file of wider mode.
    TAtomicFileWriter writer(fileName, true);
    writer.Stream().WriteBytes(bytes);
    // Comes last, when all bytes are in the stream.
    writer.Commit();
}

}  // namespace nv
