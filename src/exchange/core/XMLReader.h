// Foreign XML exports are read in two steps: the reader takes its records
// out of the loaded document, then writes them into the intermediate import
// document. A reader lives for one conversion: ProcessStream once,
// SaveToNorvane once.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "exchange/core/ImportOptions.h"
#include "exchange/core/ImportResult.h"

namespace nv {

class INorvaneXML;

// A document the loader refuses, or a value a reader cannot take. Line is
// the source line of a load error (0 unknown); Element names the record
// being read ("card 3", "Identity 2"), empty for the document itself.
class EXMLReaderError : public Exception {
public:
    EXMLReaderError(std::string message, int line, std::string element)
        : Exception(std::move(message)), Line(line), Element(std::move(element)) {}
    int Line;
    std::string Element;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // Loads the export through the safe loader and reads its records; raises
    // EXMLReaderError for a document that is not well-formed or is refused,
    // and for a value the reader cannot take.
    virtual void ProcessStream(std::string_view input) = 0;
    // Writes what was read; call after ProcessStream.
    virtual void SaveToNorvane(INorvaneXML& nv) = 0;
};

class TXMLReader : public IXMLReader {
public:
    void ProcessStream(std::string_view input) final;

protected:
    // Takes the records out of the document; root is its document element.
    virtual void ReadDocument(const xmlNode* root) = 0;
};

// How a conversion into the intermediate document went; on failure what
// went wrong and where (as TImportResult has them).
struct TXMLReadStatus {
    bool Ok = true;
    std::string Message;
    int Line = 0;
    std::string Element;
};

// ProcessStream, then SaveToNorvane into nv. Never raises: a failure is
// logged and returned; nv is then to be dropped (it may hold a part).
[[nodiscard]] TXMLReadStatus ConvertWithXMLReader(IXMLReader& reader, std::string_view input, INorvaneXML& nv);

// The whole import through a reader: a new intermediate document, the
// conversion, then the document loaded into entries. A failed conversion
// imports nothing and says why and where.
[[nodiscard]] TImportResult ImportWithXMLReader(IXMLReader& reader, std::string_view input,
                                                const TImportOptions& options);

}  // namespace nv
