/*
 * Turns three CSV layouts into entries under folders, with one import function for each layout.
 * Each import decodes the bytes, passes over the first record, then lets a TRecordRun read the
 * rest and hand the split fields to a lambda that builds one entry. The lambda finds or creates
 * the folder before adding the entry to it; the run keeps the counts, the line and the message in
 * the same TImportResult that owns the entries. Custom 1 and Custom 2 take their columns by
 * position, the Mateso import by the names that ReadHeader collects.
 */
#include "exchange/core/FixedLayoutCSVImport.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/CSVStringList.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/MappedCSVImport.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

namespace {

constexpr int kFolderImage = 3;
constexpr int kRDPImage = 100;
constexpr int kInformationImage = 53;

// A field by column; a record that lacks it fails as the list would.
const std::string& Field(const std::vector<std::string>& fields, int index) {
    // The highest column a layout asks for sets the least width of its records: with five fields,
    // 0 to 4 pass and 5 raises, which ends the run instead of skipping the record.
    if (index < 0 || index >= static_cast<int>(fields.size())) throw EListError(index);
    return fields[static_cast<size_t>(index)];
}

void SetInformationText(TInfo2Item& item, std::string_view text) {
    // Callers set the information class first; an item that has no such field is left unchanged,
    // without an error.
    if (TPswField* field = item.Fields.Find("IDS_InformationText")) field->SetValue(text);
}

TInfo2Items& FolderIn(TInfo2Items& items, std::string_view name, TDateTime created) {
    // Searches this level only, so the same name may occur again deeper in the tree. The first
    // match in list order wins.
    for (TInfo2Item& item : items)
        if (item.IsGroup() && SameText(item.ID, name)) return item.SubItems;
    // The first spelling stays: after "Mail", a record with "MAIL" lands in the same folder, and
    // neither its name nor its creation time changes.
    TInfo2Item& folder = items.Add();
    folder.SetIsGroup(true);
    folder.ID = std::string(name);
    folder.ImageIndex = kFolderImage;
    folder.Created = created;
    return folder.SubItems;
}

// Reads the records of a text: each non-empty one is split and handed to
// the step with its 1-based line; empty ones are skipped and counted.
// Errors end the run with the message and line; the entries stay.
class TRecordRun {
public:
    // Only views and references are kept, so the text, the options and the result must outlive the
    // run.
    TRecordRun(std::string_view text, const TImportOptions& options, TImportResult& result)
        : FText(text), FOptions(options), FResult(result), FLineBreak(CRLFOrLineFeed(text)) {}

    // A CR LF line, or a record that quotes may carry across line feeds.
    std::string Next(bool crlfLines) {
        const size_t start = FPosition;
        std::string record =
            crlfLines ? ReadCRLFLine(FText, FPosition, FLineBreak) : ReadCSVRecord(FText, FPosition, '"');
        FAt = FLine;
        for (size_t i = start; i < FPosition; ++i)
            if (FText[i] == '\n') ++FLine;
        return record;
    }
    bool AtEnd() const { return FPosition >= FText.size(); }

    // The step returns false to have its record counted as skipped. Reading goes on from the
    // current position, so a header passed over with Next beforehand is still part of the line
    // count.
    void Run(bool crlfLines, char delimiter, bool strict,
             const std::function<bool(const std::vector<std::string>&)>& step) {
        std::vector<std::string> fields;
        try {
            while (!AtEnd()) {
                const std::string record = Next(crlfLines);
                FResult.Line = FAt;
                // The vector is reused and a blank record is never split, so without this the step
                // would get the previous record's fields again.
                fields.clear();
                if (!TrimView(record).empty()) TCSVStringList::SplitFields(record, delimiter, '"', strict, fields);
                if (fields.empty() || !step(fields)) {
                    ++FResult.Skipped;
                    continue;
                }
                ++FResult.Read;
                // Progress is asked after 256, 512 and so on entries read; skipped records do not
                // get here. A false answer is raised as EAbort to leave the loop through the
                // cancel branch.
                if (FOptions.Progress && FResult.Read % 256 == 0 && !FOptions.Progress(FResult.Read, 0)) throw EAbort();
            }
            // Reached only at the end of the text. After an error or a cancel, Line keeps the
            // start of the record where the run stopped.
            FResult.Ok = true;
            FResult.Line = 0;
        } catch (const EAbort&) {
            nvInfo(lcFormat) << "import: cancelled at line " << FResult.Line;
            FResult.Cancelled = true;
            FResult.Message = "Import cancelled.";
        } catch (const std::exception& e) {
            nvWarning(lcFormat) << "import: line " << FResult.Line << ": " << e.what();
            FResult.Message = e.what();
        }
    }

private:
    std::string_view FText;
    const TImportOptions& FOptions;
    TImportResult& FResult;
    std::string_view FLineBreak;
    size_t FPosition = 0;
    // FLine belongs to FPosition, FAt to the start of the record read last; both count from 1.
    int FLine = 1;
    int FAt = 1;
};

// Custom 2 and Mateso: the text by its byte-order mark, else UTF-8, and a
// first record of column names.
bool ReadHeader(std::string_view bytes, const TImportOptions& options, TImportResult& result, std::string& text,
                std::vector<std::string>& headers) {
    try {
        // The decoded text goes back to the caller, whose TRecordRun reads it again from the
        // start.
        text = DecodeMarkedOrUtf8(bytes, options);
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the CSV text does not decode: " << e.what();
        result.Message = e.what();
        return false;
    }
    size_t position = 0;
    const std::string first = Trim(ReadCSVRecord(text, position, '"'));
    // A blank first record fails the import even when other records follow it.
    if (first.empty()) {
        result.Message = "Not all passwords imported!";
        result.Line = 1;
        return false;
    }
    TCSVStringList::SplitFields(first, ';', '"', true, headers);
    // Later comparisons take the whole name, so a blank left around it would make a known column
    // go unrecognised.
    for (std::string& header : headers) header = Trim(header);
    return true;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (AnsiSameText(name, n)) return true;
    return false;
}

}  // namespace

// With "a\r\nb" the first call gives "a" and moves position to 3, the second gives "b" and moves
// it to 4, the size. The line break must not be empty: it would be found at position itself, and a
// loop over the lines would never advance.
std::string ReadCRLFLine(std::string_view text, size_t& position, std::string_view lineBreak) {
    if (position >= text.size()) {
        position = text.size();
        return {};
    }
    const size_t pair = text.find(lineBreak, position);
    const size_t end = pair == std::string_view::npos ? text.size() : pair;
    std::string line(text.substr(position, end - position));
    position = pair == std::string_view::npos ? text.size() : pair + lineBreak.size();
    return line;
}

TInfo2Items& FindOrAddFolder(TInfo2Items& items, std::string_view name, TDateTime created) {
    return name.empty() ? items : FolderIn(items, name, created);
}

// Walks down one level per name: "A >> B" gives "A", then start moves to 4 and the rest gives "B".
// A path ending in ">>" leaves start at the size, where the last name is empty and changes
// nothing. An empty path returns the list passed in.
TInfo2Items& FindOrAddFolderPath(TInfo2Items& items, std::string_view path, TDateTime created) {
    TInfo2Items* level = &items;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t mark = path.find(">>", start);
        const size_t end = mark == std::string_view::npos ? path.size() : mark;
        const std::string_view name = TrimView(path.substr(start, end - start));
        if (!name.empty()) level = &FolderIn(*level, name, created);
        if (mark == std::string_view::npos) break;
        start = mark + 2;
    }
    return *level;
}

// The first matching header decides when a name occurs twice. The default stands for a missing
// column only; an empty field comes back empty.
std::string ColumnByHeader(const std::vector<std::string>& headers, const std::vector<std::string>& fields,
                           std::string_view name, std::string_view defaultValue) {
    for (size_t i = 0; i < headers.size(); ++i)
        if (SameText(headers[i], name)) return Trim(Field(fields, static_cast<int>(i)));
    return std::string(defaultValue);
}

TImportResult ImportCustom1(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    std::string text;
    try {
        text = DecodeImportText(bytes, options.CodePage, options.StrictEncoding);
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the Custom 1 text does not decode: " << e.what();
        return TImportResult::Failure(e.what());
    }
    // Taken once, so all entries and new folders of one import carry the same creation time.
    const TDateTime now = options.Now();
    TRecordRun run(text, options, result);
    (void)run.Next(true);
    // Always commas and double quotes, whatever another CSV import used.
    run.Run(true, ',', options.StrictDelimiter, [&](const std::vector<std::string>& f) {
        // Columns 0 to 7 are type, folder, title, login, password, URL, comment and tags, so a
        // record needs eight fields.
        TInfo2Items& list = FindOrAddFolder(*result.Entries, Trim(Field(f, 1)), now);
        TInfo2Item& item = list.Add();
        item.Created = now;
        const std::string& type = Field(f, 0);
        if (AnsiSameText(type, "RDP")) {
            item.SetInfoClass(icRDP);
            item.ImageIndex = kRDPImage;
        } else if (AnsiSameText(type, "Info")) {
            item.SetInfoClass(icInformation);
            item.ImageIndex = kInformationImage;
            // Column 6 serves twice: as the information text here and as the comment below.
            SetInformationText(item, Field(f, 6));
        }
        item.ID = Field(f, 2);
        item.SetLogin(Field(f, 3));
        item.SetPass(Field(f, 4));
        item.SetURL(Field(f, 5));
        item.SetComment(Field(f, 6));
        item.SetTags(Field(f, 7));
        return true;
    });
    return result;
}

TImportResult ImportCustom2(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    std::string text;
    std::vector<std::string> headers;
    if (!ReadHeader(bytes, options, result, text, headers)) return result;
    const TDateTime now = options.Now();
    TRecordRun run(text, options, result);
    (void)run.Next(false);
    run.Run(false, ';', true, [&](const std::vector<std::string>& f) {
        const std::string folder = Trim(Field(f, 0));
        // Returning before Add leaves no entry behind for a record without a folder; the run
        // counts it as skipped.
        if (folder.empty()) return false;
        TInfo2Item& item = FindOrAddFolder(*result.Entries, folder, now).Add();
        item.Created = now;
        item.ID = Field(f, 1);
        const std::string& type = Field(f, 4);
        // The type in column 4 decides what columns 2 and 3 mean: category and information text
        // here, login and password otherwise.
        if (AnsiSameText(type, "Information")) {
            item.SetInfoClass(icInformation);
            item.Category = Field(f, 2);
            SetInformationText(item, Field(f, 3));
        } else {
            if (AnsiSameText(type, "Putty"))
                item.SetInfoClass(icPuTTy);
            else if (AnsiSameText(type, "RDP"))
                item.SetInfoClass(icRDP);
            item.SetLogin(Field(f, 2));
            item.SetPass(Field(f, 3));
            item.SetComment(Field(f, 0));
        }
        item.SetTags(type);
        return true;
    });
    return result;
}

TImportResult ImportMatesoCsv(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    std::string text;
    std::vector<std::string> headers;
    if (!ReadHeader(bytes, options, result, text, headers)) return result;
    const TDateTime now = options.Now();
    TRecordRun run(text, options, result);
    (void)run.Next(false);
    // Lives outside the lambda so that it counts on from record to record.
    int number = 0;
    run.Run(false, ';', true, [&](const std::vector<std::string>& f) {
        const std::string path = ColumnByHeader(headers, f, "V7 Ordnerpfad", "");
        TInfo2Item& item = FindOrAddFolderPath(*result.Entries, path, now).Add();
        item.Created = now;
        // A provisional title that a filled description column replaces. The number counts entries
        // with a description too, so if only the third lacks one it is named "Entry #3".
        item.ID = Format("Entry #%d", ++number);
        // Fields beyond the headers have no name and are dropped; missing ones at the end are
        // tolerated, except the folder column, which ColumnByHeader has already demanded.
        const size_t columns = std::min(headers.size(), f.size());
        for (size_t i = 0; i < columns; ++i) {
            const std::string& name = headers[i];
            const std::string& value = f[i];
            // Blank values are skipped, so they neither overwrite the title nor create custom
            // fields. Other values are stored untrimmed.
            if (TrimView(value).empty() || StartsText("V7 Ordnerpfad", name)) continue;
            if (IsOneOf(name, {"Beschreibung", "Description"}))
                item.ID = value;
            else if (IsOneOf(name, {"Organisationseinheit", "Organisational unit", "Organizational unit"}))
                item.Category = value;
            else if (IsOneOf(name, {"Benutzername", "Username", "User name"}))
                item.SetLogin(value);
            else if (IsOneOf(name, {"Passwort", "Password"}))
                item.SetPass(value);
            else if (IsOneOf(name, {"Internetadresse", "Hostname"}))
                item.SetURL(value);
            else if (IsOneOf(name, {"Kommentare", "Comments"}))
                item.SetComment(value);
            else {
                // A column with an unknown name is kept as a custom field under its header.
                TPswField& field = item.Fields.Add();
                field.name = name;
                field.SetValue(value);
            }
        }
        return true;
    });
    return result;
}

}  // namespace nv
