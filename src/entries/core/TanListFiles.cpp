/*
 * Writes TAN lists as XML, CSV or plain text and reads them back. ImportTanList decodes the bytes,
 * splits them into lines and passes them to one of three readers, which append to the caller's
 * TTANItems and note the new items in added. The readers differ in strictness: CSV skips a line it
 * cannot take, plain text stops at an overlong line and XML stops at a bad entry. Items taken
 * before such a stop remain in the list. In all three, empty values and values that IsUnique
 * rejects are passed over.
 */
#include "entries/core/TanListFiles.h"

#include <cmath>

#include "base/CodePage.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "base/XmlEscape.h"
#include "base/XmlParser.h"
#include "database/model/TANItems.h"

namespace nv {

namespace {

constexpr std::string_view kCRLF = "\r\n";
// Here nn stands for the minutes, as mm is the month.
constexpr std::string_view kUsedFormat = "dd.mm.yyyy hh:nn:ss";

// The parameter is unsigned so that the bytes of non-ASCII UTF-8 characters, 80 hex and up, do not
// count as control characters.
bool IsBlankOrControl(unsigned char c) {
    return c <= ' ';
}

// Blanks force quotes as well as commas do, because SplitTanCsvLine ends an unquoted field at a
// blank. Quotes inside are doubled: a "b" becomes "a ""b""". An empty text stays empty and is read
// back as an empty field between its commas.
std::string CsvField(std::string_view text) {
    bool quote = false;
    for (unsigned char c : text)
        if (IsBlankOrControl(c) || c == ',' || c == '"') quote = true;
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string Escaped(std::string_view text) {
    std::string out;
    EscapeXMLTo(Trim(text), [&out](std::string_view part) { out += part; });
    return out;
}

// The whole part is the day and the fraction the time, so 45000 is written as a date alone and
// 45000.5 with 12:00:00.
std::string UsedText(TDateTime used) {
    const double day = std::floor(used);
    if (used - day <= 0) return FormatDateTime("dd.mm.yyyy", used);
    return FormatDateTime(kUsedFormat, used);
}

// Amounts are held in ten-thousandths: 125000 stands for 12.5.
std::string AmountText(int64_t amount) {
    if (amount == 0) return "0";
    return FloatToStrSep(static_cast<double>(amount) / 10000.0, '.');
}

// SplitLines cuts at line feeds before any quotes are looked at, so a CR LF inside a comment would
// break its record in two; the pair becomes one space.
std::string CommentOnOneLine(std::string_view comment) {
    std::string out;
    for (size_t i = 0; i < comment.size(); ++i) {
        if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else {
            out += comment[i];
        }
    }
    return out;
}

// The views point into text, which must outlive them unchanged. Empty lines are kept, since
// ImportText numbers by position, but a line break at the very end adds no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A number of the fixed positions of the XML's USED text (1-based, inclusive).
int NumberAt(std::string_view text, size_t from, size_t to, int def) {
    // A text that ends too early gives the default, as does a character that is not a digit, so a
    // date without a time still parses.
    if (text.size() < to) return def;
    int value = 0;
    for (size_t i = from - 1; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return def;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads "05.03.2021 14:30:00" by position: day 1-2, month 4-5, year 7-10, hour 12-13, minute
// 15-16, second 18-19. The separators are not checked. TanListToFile leaves USED out for an unused
// TAN, so an empty text must pass; it gives 1 January 1899. Only impossible values such as month
// 13 raise the error.
TDateTime ParseXmlUsed(std::string_view text) {
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(NumberAt(text, 7, 10, 1899), NumberAt(text, 4, 5, 1), NumberAt(text, 1, 2, 1), date) ||
        !TryEncodeTime(NumberAt(text, 12, 13, 0), NumberAt(text, 15, 16, 0), NumberAt(text, 18, 19, 0), 0, time))
        throw ETanImportError(0, "'" + std::string(text) + "' is not a valid date and time");
    return date + time;
}

// Dates of CSV files: ours, and the common forms older versions wrote.
TDateTime ParseCsvUsed(std::string_view text) {
    TDateTime used = 0;
    // The first format that accepts the text wins. If none does, 0 marks the TAN as unused and the
    // line is still taken.
    for (std::string_view format : {"dd.mm.yyyy", "yyyy-mm-dd", "dd/mm/yyyy"})
        if (TryStrToDateTime(text, format, used)) return used;
    return 0;
}

int64_t ParseAmount(std::string_view text, bool& ok) {
    double value = 0;
    // The bound keeps the scaled value inside 64 bits: 9.0e14 * 10000 = 9.0e18, just under the
    // limit of about 9.22e18. "12.5" gives 125000.
    ok = TryStrToFloatAny(Trim(text), value) && std::isfinite(value) && std::fabs(value) < 9.0e14;
    return ok ? static_cast<int64_t>(std::llround(value * 10000.0)) : 0;
}

void ImportCsv(const std::vector<std::string_view>& lines, TTANItems& tans, std::vector<TTANItem*>& added) {
    for (std::string_view raw : lines) {
        // The try block sits inside the loop, so an exception costs one line and not the rest of
        // the file.
        try {
            const std::string line = Trim(raw);
            if (line.empty() || Utf16Length(line) > kMaxTanLineLength) continue;
            const std::vector<std::string> fields = SplitTanCsvLine(line);
            if (fields.empty()) continue;
            // A lone field is the value; with two or more, the number comes first and the value
            // second.
            const std::string value = Trim(fields.size() == 1 ? fields[0] : fields[1]);
            if (value.empty() || !tans.IsUnique(value)) continue;
            TTANItem& tan = tans.Add();
            // The address is kept while later lines add more items, so Add must leave earlier
            // items where they are.
            added.push_back(&tan);
            if (fields.size() >= 2) tan.sNumber = Trim(fields[0]);
            tan.SetValue(value);
            if (fields.size() >= 3) tan.Used = ParseCsvUsed(Trim(fields[2]));
            if (fields.size() >= 4) {
                bool ok = false;
                // ok is not looked at here: an unreadable amount counts as 0, whereas ImportXml
                // rejects it.
                tan.Amount = ParseAmount(fields[3], ok);
            }
            if (fields.size() >= 5) tan.Comment = Trim(fields[4]);
            if (fields.size() >= 6) tan.CCode = Trim(fields[5]);
        } catch (const std::exception&) {
            LogCurrentException(lcFormat, "TAN line skipped");
            // A line that cannot be taken is skipped.
        }
    }
}

void ImportText(const std::vector<std::string_view>& lines, TTANItems& tans, std::vector<TTANItem*>& added) {
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string value = Trim(lines[n]);
        if (Utf16Length(value) > kMaxTanLineLength) throw ETanImportError(kTanLineTooLong, "Line too long");
        if (value.empty() || !tans.IsUnique(value)) continue;
        TTANItem& tan = tans.Add();
        // The number is the line's position in the file, counting lines that were passed over:
        // "111", an empty line and "222" get the numbers 1 and 3.
        tan.sNumber = IntToStr(static_cast<int64_t>(n + 1));
        tan.SetValue(value);
        added.push_back(&tan);
    }
}

void ImportXml(std::string text, TTANItems& tans, std::vector<TTANItem*>& added) {
    TXmlParser parser;
    try {
        parser.LoadText(std::move(text));
    } catch (const std::exception& e) {
        // Parser errors are turned into ETanImportError, the type that ImportTanList catches to
        // add its detail.
        throw ETanImportError(0, e.what());
    }
    const TXmlNode* list = parser.Root.get();
    // A document with another root, or an empty list, imports nothing and raises no error.
    if (!list || !SameText(list->NodeName, "TANLIST") || !list->HasChildNodes()) return;
    for (const TXmlNode* node : list->ChildNodes) {
        const std::string value = node->GetChildValue("VALUE");
        // This comes before the other checks, so an entry already in the list cannot stop the
        // import through a missing number or a bad amount.
        if (value.empty() || !tans.IsUnique(value)) continue;
        const std::string number = node->GetChildValue("NUMBER");
        if (number.empty()) throw ETanImportError(0, "A TAN has no number.");
        bool ok = false;
        const int64_t amount = ParseAmount(node->GetChildValue("AMOUNT"), ok);
        if (!ok) throw ETanImportError(0, "A TAN has no valid amount.");
        const TDateTime used = ParseXmlUsed(node->GetChildValue("USED"));
        // Number, amount and date have all been checked by now, so a rejected entry leaves no
        // half-filled item in the list.
        TTANItem& tan = tans.Add();
        tan.sNumber = number;
        tan.SetValue(value);
        tan.Used = used;
        tan.Amount = amount;
        tan.Comment = node->GetChildValue("COMMENT");
        tan.CCode = node->GetChildValue("CCODE");
        added.push_back(&tan);
    }
}

}  // namespace

std::string TanListToFile(const std::vector<const TTANItem*>& tans, TTanFileKind kind) {
    std::string out;
    if (kind == tfkXML) {
        out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
        out += kCRLF;
        out += "<TANLIST>";
        out += kCRLF;
        for (const TTANItem* tan : tans) {
            const auto line = [&out](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
                out += a;
                out += b;
                out += c;
                out += kCRLF;
            };
            line("<TAN>");
            line("<NUMBER>", Escaped(tan->sNumber), "</NUMBER>");
            line("<VALUE>", Escaped(tan->GetValue()), "</VALUE>");
            // Values up to 1 count as not used: XML leaves the element out, CSV writes an empty
            // field.
            if (tan->Used > 1)
                line("<USED FMT=\"dd.mm.yyyy hh:nn:ss\">", Escaped(FormatDateTime(kUsedFormat, tan->Used)), "</USED>");
            // The width of 8 pads with blanks, 125000 becoming "   12.50"; ParseAmount trims them
            // on the way back.
            line("<AMOUNT>", Format("%8.2f", static_cast<double>(tan->Amount) / 10000.0), "</AMOUNT>");
            line("<COMMENT>", Escaped(tan->Comment), "</COMMENT>");
            line("<CCODE>", Escaped(tan->CCode), "</CCODE>");
            line("</TAN>");
        }
        out += "</TANLIST>";
        out += kCRLF;
        return out;
    }
    for (const TTANItem* tan : tans) {
        if (kind == tfkCSV) {
            out += CsvField(tan->sNumber) + ',' + CsvField(tan->GetValue()) + ',' +
                   CsvField(tan->Used > 1 ? UsedText(tan->Used) : std::string()) + ',' +
                   CsvField(AmountText(tan->Amount)) + ',' + CsvField(CommentOnOneLine(tan->Comment)) + ',' +
                   CsvField(tan->CCode);
        } else {
            out += tan->GetValue();
        }
        out += kCRLF;
    }
    return out;
}

// Fields may be parted by a comma, by blanks or by both, so "7 123456" and "7, 123456" both give
// two fields. In quotes, a doubled quote stands for one: "a""b" yields a"b. A quoted field that is
// not closed runs to the end of the line.
std::vector<std::string> SplitTanCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t p = 0;
    const auto skipBlanks = [&] {
        while (p < line.size() && IsBlankOrControl(static_cast<unsigned char>(line[p]))) ++p;
    };
    skipBlanks();
    while (p < line.size()) {
        std::string field;
        if (line[p] == '"') {
            ++p;
            while (p < line.size()) {
                if (line[p] == '"') {
                    if (p + 1 < line.size() && line[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += line[p++];
            }
        } else {
            // When the field starts at a comma nothing is read, an empty field is stored and the
            // comma is consumed below, so the outer loop still moves on.
            while (p < line.size() && !IsBlankOrControl(static_cast<unsigned char>(line[p])) && line[p] != ',')
                field += line[p++];
        }
        fields.push_back(std::move(field));
        skipBlanks();
        if (p < line.size() && line[p] == ',') {
            ++p;
            // The outer loop ends after a final comma, so the empty last field is added here.
            // Without it "7," would be a single field and ImportCsv would take 7 for the value.
            if (p == line.size()) fields.emplace_back();
            skipBlanks();
        }
    }
    return fields;
}

std::string DecodeTanFileText(std::string_view bytes) {
    if (bytes.substr(0, 3) == std::string_view("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    const bool le = bytes.substr(0, 2) == std::string_view("\xFF\xFE");
    const bool be = bytes.substr(0, 2) == std::string_view("\xFE\xFF");
    if (le || be) {
        std::u16string units;
        // The byte order only decides which byte of a pair is the low one: FE FF 00 41 and FF FE
        // 41 00 both give "A". An odd last byte is ignored.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
            units += static_cast<char16_t>(lo | (hi << 8));
        }
        return Utf16ToUtf8(units);
    }
    return Utf8OrAnsiToUtf8(bytes);
}

std::vector<TTANItem*> ImportTanList(std::string_view bytes, TTanFileKind kind, TTANItems& tans) {
    std::string text = DecodeTanFileText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    // Checked before anything is added, so a list that is too long leaves tans unchanged. The
    // limit holds for XML files too.
    if (lines.size() > static_cast<size_t>(kMaxTanFileLines)) throw ETanImportError(kTanListTooLong, "List too long");
    std::vector<TTANItem*> added;
    try {
        switch (kind) {
            case tfkCSV:
                ImportCsv(lines, tans, added);
                break;
            case tfkXML:
                // Moving text away invalidates the views in lines, which this branch no longer
                // uses.
                ImportXml(std::move(text), tans, added);
                break;
            case tfkText:
            case tfkAll:
                ImportText(lines, tans, added);
                break;
        }
    } catch (ETanImportError& e) {
        // The TANs before the error stay; the caller learns them through the list.
        e.AddDetail(Format("%d TANs taken before", static_cast<int>(added.size())));
        throw;
    }
    return added;
}

}  // namespace nv
