/*
 * Walks a decoded CSV text with one record split into fields at a time. The ways to load all end
 * in LoadText, which splits the first data record; SkipLine then moves on and splits the next.
 * Position, fields and end flag change together: at the end there are no fields, and reading one
 * or skipping further raises.
 */
#include "exchange/core/CSVParser.h"

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

TCSVParser::~TCSVParser() {
    ClearFields();
}

void TCSVParser::ClearFields() {
    for (std::string& f : FFields) SecureClear(f);
    FFields.clear();
}

void TCSVParser::Load(TStream& stream, bool hasHeader, bool strictDelimiter, std::string_view codePage,
                      bool strictEncoding) {
    std::string bytes = stream.ReadRest();
    try {
        Load(bytes, hasHeader, strictDelimiter, codePage, strictEncoding);
    } catch (...) {
        SecureClear(bytes);
        throw;
    }
    SecureClear(bytes);
}

void TCSVParser::Load(std::string_view bytes, bool hasHeader, bool strictDelimiter, std::string_view codePage,
                      bool strictEncoding) {
    LoadText(DecodeImportText(bytes, codePage, strictEncoding), hasHeader, strictDelimiter);
}

void TCSVParser::LoadText(std::string text, bool hasHeader, bool strictDelimiter) {
    ClearFields();
    FHasHeader = hasHeader;
    FWhole.SetText(std::move(text));
    FCurrentLine = hasHeader ? 1 : 0;
    // Below zero for an empty text with hasHeader (0 - 1), and zero for a header alone; both stand
    // at the end at once.
    FEndReached = FWhole.Count() - FCurrentLine <= 0;
    FStrictDelimiter = strictDelimiter;
    if (!FEndReached) SplitCurrent();
}

void TCSVParser::SplitCurrent() {
    TCSVStringList::SplitFields(FWhole.Line(FCurrentLine), ',', '"', FStrictDelimiter, FFields);
}

std::string_view TCSVParser::FieldView(int index) const {
    if (FEndReached) throw EListError(std::string("read past end of file"));
    if (index < 0 || index >= FieldCount()) return {};
    return FFields[static_cast<size_t>(index)];
}

std::string TCSVParser::GetField(int index) const {
    return std::string(FieldView(index));
}

void TCSVParser::SkipLine(int linesToSkip) {
    if (FEndReached) throw EListError(std::string("Try to read past last line"));
    // Added as long long so that a huge skip cannot overflow. A count below 1 moves one record;
    // from record 3 of 5, a skip of 10 gives 13 and stops at 5, the end.
    const long long next = static_cast<long long>(FCurrentLine) + (linesToSkip < 1 ? 1 : linesToSkip);
    FCurrentLine = next < FWhole.Count() ? static_cast<int>(next) : FWhole.Count();
    if (FCurrentLine < FWhole.Count()) {
        SplitCurrent();
    } else {
        FCurrentLine = FWhole.Count();
        FEndReached = true;
        ClearFields();
    }
}

std::string_view TCSVParser::CurrentLineText() const {
    return FEndReached ? std::string_view{} : FWhole.Line(FCurrentLine);
}

int TCSVParser::LineNumber() const {
    if (FCurrentLine < FWhole.Count()) return FWhole.LineNumber(FCurrentLine);
    return FWhole.Count() == 0 ? 0 : FWhole.LineNumber(FWhole.Count() - 1) + 1;
}

}  // namespace nv
