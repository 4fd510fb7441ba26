// The run of a CSV conversion: the bytes loaded into a parser, the root group
// "Imported from <source>" opened in an intermediate document, every data
// record handed to ConvertLine, the document written out at the end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "exchange/core/CSVParser.h"
#include "exchange/core/ImportOptions.h"
#include "exchange/core/ImportResult.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {

class TStream;

class TCSVReader {
public:
    // input: the file's bytes, kept by the reader until Process. The options'
    // code page, date formats, clock and progress apply.
    explicit TCSVReader(std::string_view input, const TImportOptions& options = {});
    virtual ~TCSVReader();
    TCSVReader(const TCSVReader&) = delete;
    TCSVReader& operator=(const TCSVReader&) = delete;

    bool HasHeader() const { return FHasHeader; }
    void SetHasHeader(bool value) { FHasHeader = value; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool value) { FStrictDelimiter = value; }
    void SetLineBreak(std::string_view lineBreak) { FCSV.SetLineBreak(lineBreak); }
    // Where EndConversion writes the document; none: it stays in XML().
    void SetOutputStream(TStream* stream) { FOutputStream = stream; }

    // BeginConversion, ConvertLine for every data record that is not empty
    // (a record of blanks only is skipped and counted), EndConversion. Raises
    // what the steps raise, EAbort when the progress callback cancels.
    void Process();

    TNorvaneXML& XML() { return *FXML; }
    const TNorvaneXML& XML() const { return *FXML; }
    TCSVParser& CSV() { return FCSV; }
    TXmlElement RootGroup() const { return FRootGroup; }
    const TImportOptions& Options() const { return FOptions; }
    // Records that gave at least one entry, and those that gave none.
    int Converted() const { return FConverted; }
    int Skipped() const { return FSkipped; }

protected:
    virtual void ConvertLine() = 0;
    virtual void BeginConversion();
    virtual void EndConversion();
    virtual std::string GetImportSource() const = 0;

private:
    TImportOptions FOptions;
    bool FHasHeader = false;
    TStream* FOutputStream = nullptr;
    bool FStrictDelimiter = false;
    std::string FInput;
    TCSVParser FCSV;
    std::unique_ptr<TNorvaneXML> FXML;
    TXmlElement FRootGroup = nullptr;
    int FConverted = 0;
    int FSkipped = 0;
};

// Runs the reader and loads its document: the entries with the counts. On an
// error the entries written before it are loaded all the same; the result
// then fails with the message and the line of the record.
[[nodiscard]] TImportResult ImportWithCSVReader(TCSVReader& reader);

}  // namespace nv
