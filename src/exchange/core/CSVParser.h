// A whole CSV file in memory, walked record by record with the fields of the
// current record by column (comma-separated, double quotes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/core/CSVStringList.h"

namespace nv {

class TStream;

class TCSVParser {
public:
    TCSVParser() = default;
    ~TCSVParser();
    TCSVParser(const TCSVParser&) = delete;
    TCSVParser& operator=(const TCSVParser&) = delete;

    // CR LF by default; set before Load.
    void SetLineBreak(std::string_view lineBreak) { FWhole.SetLineBreak(lineBreak); }

    // Reads the stream from its position to its end, decoded as
    // DecodeImportText does (codePage, strict), and stands on the first data
    // record (behind the header with hasHeader).
    void Load(TStream& stream, bool hasHeader, bool strictDelimiter, std::string_view codePage = {},
              bool strictEncoding = false);
    void Load(std::string_view bytes, bool hasHeader, bool strictDelimiter, std::string_view codePage = {},
              bool strictEncoding = false);
    // The same for a text already decoded.
    void LoadText(std::string text, bool hasHeader, bool strictDelimiter);

    // The field of the current record; empty for a column it lacks. Raises
    // EListError "read past end of file" at the end.
    std::string GetField(int index) const;
    // The same without a copy (valid until the record changes).
    std::string_view FieldView(int index) const;
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    bool EndReached() const { return FEndReached; }
    // Moves on; raises EListError "Try to read past last line" at the end.
    void SkipLine(int linesToSkip = 1);

    // The record as read (quotes included), its index among the records and
    // the 1-based line of the text it starts on; the number of records.
    std::string_view CurrentLineText() const;
    int CurrentLine() const { return FCurrentLine; }
    int LineNumber() const;
    int LineCount() const { return FWhole.Count(); }

private:
    void SplitCurrent();
    void ClearFields();

    int FCurrentLine = 0;
    bool FHasHeader = false;
    bool FStrictDelimiter = false;
    TCSVStringList FWhole;
    std::vector<std::string> FFields;
    bool FEndReached = true;
};

}  // namespace nv
