// The CSV conversion whose per-record step the caller supplies.
#pragma once

#include <functional>
#include <string>

#include "exchange/core/CSVReader.h"

namespace nv {

// What a step gets beside the document and the parser.
struct TCSVConversionExtraData {
    TXmlElement RootGroup = nullptr;  // the import's root group, to return to
};

using TCSVConverterExtendedSubProc =
    std::function<void(INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data)>;
using TCSVConverterSubProc = std::function<void(INorvaneXML& xml, TCSVParser& csv)>;

class TCommonCSVReader : public TCSVReader {
public:
    using TCSVReader::TCSVReader;

    void SetProcessLine(TCSVConverterExtendedSubProc processLine) { FProcessLine = std::move(processLine); }
    void SetProcessLine(TCSVConverterSubProc processLine);
    // The source's name, in the root group's name.
    void SetImportSource(std::string name) { FImportSource = std::move(name); }
    const std::string& ImportSource() const { return FImportSource; }
    const TCSVConversionExtraData& Data() const { return FData; }

protected:
    void BeginConversion() override;
    // A record without a step is skipped.
    void ConvertLine() override;
    std::string GetImportSource() const override { return FImportSource; }

private:
    TCSVConverterExtendedSubProc FProcessLine;
    TCSVConversionExtraData FData;
    std::string FImportSource;
};

}  // namespace nv
