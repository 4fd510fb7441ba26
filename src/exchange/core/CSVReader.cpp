/*
 * Runs a CSV conversion and turns its outcome into an import result. Process loads the bytes,
 * opens the root group, passes the records that are not blank to the subclass's ConvertLine and
 * finishes with EndConversion. ConvertLine's entries go into the document in FXML, which
 * ImportWithCSVReader loads whether Process ended normally or raised.
 */
#include "exchange/core/CSVReader.h"

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "exchange/core/Import.h"

namespace nv {

TCSVReader::TCSVReader(std::string_view input, const TImportOptions& options)
    : FOptions(options), FInput(input), FXML(std::make_unique<TNorvaneXML>(options.DateFormats)) {}

TCSVReader::~TCSVReader() {
    SecureClear(FInput);
}

void TCSVReader::BeginConversion() {
    try {
        FCSV.Load(FInput, FHasHeader, FStrictDelimiter, FOptions.CodePage, FOptions.StrictEncoding);
    } catch (...) {
        SecureClear(FInput);
        throw;
    }
    // The parser now holds the decoded text, so the raw bytes are cleared here and not kept until
    // the destructor.
    SecureClear(FInput);
    FRootGroup = FXML->AddSubGroup("Imported from " + GetImportSource(), "", "", 0);
}

void TCSVReader::EndConversion() {
    if (FOutputStream) FXML->SaveToStream(*FOutputStream);
}

void TCSVReader::Process() {
    BeginConversion();
    const int total = FCSV.LineCount();
    int done = 0;
    while (!FCSV.EndReached()) {
        // Asked before records 0, 256, 512 and so on. A cancel leaves by exception, so
        // EndConversion does not run.
        if (FOptions.Progress && done % 256 == 0 && !FOptions.Progress(done, total)) throw EAbort();
        ++done;
        if (TrimView(FCSV.CurrentLineText()).empty()) {
            ++FSkipped;
        } else {
            // Growth of the item count decides: a record that gives three entries counts once as
            // converted, one that gives none as skipped.
            const int before = FXML->ItemCount();
            ConvertLine();
            ++(FXML->ItemCount() > before ? FConverted : FSkipped);
        }
        FCSV.SkipLine(1);
    }
    EndConversion();
}

TImportResult ImportWithCSVReader(TCSVReader& reader) {
    bool failed = false, cancelled = false;
    std::string message;
    int line = 0;
    try {
        reader.Process();
    } catch (const EAbort&) {
        nvInfo(lcFormat) << "import: cancelled at line " << reader.CSV().LineNumber();
        cancelled = true;
        message = "Import cancelled.";
    } catch (const std::exception& e) {
        line = reader.CSV().LineNumber();
        nvWarning(lcFormat) << "import: CSV conversion failed at line " << line << ": " << e.what();
        failed = true;
        message = e.what();
    }
    // What was converted before an error is kept.
    TImportResult result = LoadIntermediateDocument(reader.XML(), reader.Options());
    // Loading a partial document can itself succeed, so the outcome of the run overrides it. A
    // cancel leaves the line at 0.
    if (failed || cancelled) {
        result.Ok = false;
        result.Cancelled = cancelled;
        result.Message = message;
        result.Line = line;
    }
    result.Read = reader.Converted();
    result.Skipped = reader.Skipped();
    return result;
}

}  // namespace nv
