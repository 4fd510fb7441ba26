/*
 * Turns CSV text into entries by a mapping from source columns to entry values. The bytes are
 * decoded as a whole, cut into records at line feeds outside quotes and split into fields, and the
 * fields of the assigned columns go to SetTarget one by one. ReadCSVRecord moves a position
 * forward, so a caller repeats it until the position reaches the end of the text.
 * ReadCSVSourceFields and AutoAssignColumns serve the step before, when the mapping is made.
 */
#include "exchange/core/MappedCSVImport.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "exchange/core/CSVStringList.h"
#include "exchange/core/DateTexts.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

namespace {

bool HasByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

void SetTarget(TInfo2Item& item, int target, const std::string& text, const TImportOptions& options) {
    switch (target) {
        case ctDescription:
            item.ID = text;
            break;
        case ctImportance:
            // 0 is high, 2 is low, and other texts, an empty one included, give the middle value
            // 1.
            item.Importance = AnsiSameText(text, options.Csv.HighText)  ? 0
                              : AnsiSameText(text, options.Csv.LowText) ? 2
                                                                        : 1;
            break;
        case ctPassword:
            item.SetPass(text);
            break;
        case ctLastModified: {
            TDateTime value;
            // An empty or unreadable date becomes the time of the import; for the expiry date
            // below it means that the entry never expires.
            item.SetCDate(TryReadDateText(text, options, value) ? value : options.Now());
            break;
        }
        case ctExpiryDate: {
            TDateTime value;
            item.EDate = TryReadDateText(text, options, value) ? value : kNeverExpires;
            break;
        }
        case ctUserName:
            item.SetLogin(text);
            break;
        case ctURL:
            item.SetURL(text);
            break;
        case ctComments:
            item.SetComment(text);
            break;
        case ctCategory:
            item.Category = text;
            break;
        case ctTags:
            item.SetTags(text);
            break;
        case ctAuthor:
            item.Author = text;
            break;
        default:
            break;
    }
}

}  // namespace

std::string ReadCSVRecord(std::string_view text, size_t& position, char quoteChar) {
    if (position >= text.size()) {
        position = text.size();
        return {};
    }
    bool quoted = false;
    size_t i = position;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoteChar && c == quoteChar) {
            // A doubled quote inside a field flips the state twice and so changes nothing. A quote
            // left open takes the rest of the text into one record.
            quoted = !quoted;
        } else if (c == '\n' && !quoted) {
            break;
        }
    }
    size_t end = i;
    // The CR is dropped only before a line feed; one at the very end of the text stays in the
    // record.
    if (i < text.size() && end > position && text[end - 1] == '\r') --end;
    std::string record(text.substr(position, end - position));
    position = i < text.size() ? i + 1 : text.size();
    return record;
}

std::string DecodeMarkedOrUtf8(std::string_view bytes, const TImportOptions& options) {
    // A code page in the options wins even over a byte-order mark. With a mark and no code page
    // the name passed on is empty.
    if (!options.CodePage.empty()) return DecodeImportText(bytes, options.CodePage, true);
    return DecodeImportText(bytes, HasByteOrderMark(bytes) ? std::string_view() : "UTF-8", true);
}

std::vector<std::string> ReadCSVSourceFields(std::string_view bytes, char delimiter, char quoteChar) {
    const std::string text = DecodeImportText(bytes);
    size_t position = 0;
    std::vector<std::string> fields;
    TCSVStringList::SplitFields(ReadCSVRecord(text, position, quoteChar), delimiter, quoteChar, true, fields);
    return fields;
}

void AutoAssignColumns(TCsvMapping& mapping, int sourceCount) {
    // With three source columns, targets 0 to 2 take columns 0 to 2 and the others get -1, which
    // means unassigned.
    for (int i = 0; i < kCsvTargetCount; ++i) mapping.Columns[static_cast<size_t>(i)] = i < sourceCount ? i : -1;
}

TImportResult ImportMappedCsv(std::string_view bytes, const TImportOptions& options) {
    const TCsvMapping& mapping = options.Csv;
    if (mapping.Columns[ctDescription] < 0)
        return TImportResult::Failure("No source field is assigned to the description.");
    TImportResult result;
    std::string text;
    try {
        text = DecodeMarkedOrUtf8(bytes, options);
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the CSV text does not decode: " << e.what();
        return TImportResult::Failure(e.what());
    }
    size_t position = 0;
    int line = 1;
    const auto next = [&] {
        const size_t start = position;
        std::string record = ReadCSVRecord(text, position, mapping.QuoteChar);
        const int at = line;
        for (size_t i = start; i < position; ++i)
            if (text[i] == '\n') ++line;
        return std::pair{std::move(record), at};
    };
    if (mapping.FirstLineHasNames) (void)next();
    std::vector<std::string> fields;
    try {
        while (position < text.size()) {
            auto [record, at] = next();
            result.Line = at;
            if (TrimView(record).empty()) {
                ++result.Skipped;
                continue;
            }
            TCSVStringList::SplitFields(record, mapping.Delimiter, mapping.QuoteChar, true, fields);
            if (fields.empty()) {
                ++result.Skipped;
                continue;
            }
            // Added only after the checks for blank records, so that skipped lines leave no empty
            // entry behind.
            TInfo2Item& item = result.Entries->AddUnnamed();
            item.Created = options.Now();
            for (int target = 0; target < kCsvTargetCount; ++target) {
                const int column = mapping.Columns[static_cast<size_t>(target)];
                // A record with fewer fields than the mapping expects is still taken; the missing
                // values stay unset.
                if (column >= 0 && column < static_cast<int>(fields.size()))
                    SetTarget(item, target, fields[static_cast<size_t>(column)], options);
            }
            ++result.Read;
            // Asked after every 256 entries; a false answer ends the import through the handler
            // below.
            if (options.Progress && result.Read % 256 == 0 && !options.Progress(result.Read, 0)) throw EAbort();
        }
        result.Ok = true;
        // A line number remains only after an error or a cancel, where it names the record that
        // was being read. The entries added before it stay in the result.
        result.Line = 0;
    } catch (const EAbort&) {
        nvInfo(lcFormat) << "import: the CSV import was cancelled at line " << result.Line;
        result.Cancelled = true;
        result.Message = "Import cancelled.";
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: CSV line " << result.Line << ": " << e.what();
        result.Message = e.what();
    }
    return result;
}

}  // namespace nv
