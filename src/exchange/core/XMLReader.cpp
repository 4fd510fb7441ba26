/*
 * Drives an XML import from raw bytes to entries. ProcessStream loads the document and hands its
 * root to the reader's ReadDocument, then SaveToNorvane fills the intermediate document.
 * ConvertWithXMLReader turns exceptions from both steps into a status, and ImportWithXMLReader
 * loads the entries after a success.
 */
#include "exchange/core/XMLReader.h"

#include "base/Log.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/Import.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {

// The document is local, so a reader must copy what it needs in ReadDocument; node pointers do not
// outlive this call.
void TXMLReader::ProcessStream(std::string_view input) {
    TForeignXmlDocument document;
    if (!document.Load(input)) throw EXMLReaderError(document.Error(), document.ErrorLine(), {});
    const xmlNode* root = document.Root();
    if (!root) throw EXMLReaderError("The document has no root element.", 0, {});
    ReadDocument(root);
}

TXMLReadStatus ConvertWithXMLReader(IXMLReader& reader, std::string_view input, INorvaneXML& nv) {
    TXMLReadStatus status;
    try {
        reader.ProcessStream(input);
        reader.SaveToNorvane(nv);
    } catch (const EXMLReaderError& e) {
        // Caught before std::exception because this type also carries the line and the element.
        nvWarning(lcFormat) << "import: the export is not read: " << e.what() << " (line " << e.Line << ", "
                            << (e.Element.empty() ? "document" : e.Element) << ")";
        status = {false, e.what(), e.Line, e.Element};
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the export is not read: " << e.what();
        status = {false, e.what(), 0, {}};
    }
    return status;
}

TImportResult ImportWithXMLReader(IXMLReader& reader, std::string_view input, const TImportOptions& options) {
    TNorvaneXML document(options.DateFormats);
    // The document is filled directly, so on failure it may be partly written and is dropped with
    // this function's return.
    TXMLReadStatus status = ConvertWithXMLReader(reader, input, document);
    if (!status.Ok) {
        TImportResult result = TImportResult::Failure(std::move(status.Message));
        result.Line = status.Line;
        result.Element = std::move(status.Element);
        return result;
    }
    return LoadIntermediateDocument(document, options);
}

}  // namespace nv
