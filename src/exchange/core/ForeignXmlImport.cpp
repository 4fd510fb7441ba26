/*
 * Runs a caller's reader over the bytes of a foreign XML document and packs the outcome into an
 * import result. One entry point loads the document first and hands it to the reader; the other
 * has the caller make a streaming reader on the result's list and parses the bytes with it. Both
 * go through Finish, which turns exceptions into messages.
 */
#include "exchange/core/ForeignXmlImport.h"

#include "base/Exceptions.h"
#include "base/Log.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/ForeignXmlStream.h"

namespace nv {

namespace {

// Runs the reader into the result: a cancel or an error ends it with its
// message, the entries read before stay.
template <class F>
void Finish(TImportResult& result, F&& read) {
    try {
        if (read()) result.Ok = true;
    } catch (const EAbort& e) {
        LogCurrentException(lcFormat, "import ended");
        result.Cancelled = true;
        result.Message = e.what();
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import ended by an error");
        result.Message = e.what();
    }
    // Counted after the handlers, so a cancelled or failed run also reports what it read.
    result.Read = result.EntryCount();
}

}  // namespace

TImportResult ImportForeignXml(std::string_view bytes, const TForeignXmlReader& read) {
    TImportResult result;
    TForeignXmlDocument document;
    if (!document.Load(bytes)) {
        nvWarning(lcFormat) << "import: the document does not load: " << document.Error();
        result.Message = document.Error();
        result.Line = document.ErrorLine();
        return result;
    }
    Finish(result, [&] {
        read(document, *result.Entries);
        return true;
    });
    return result;
}

TImportResult ImportForeignXmlStream(std::string_view bytes, const TForeignXmlStreamReader& make) {
    TImportResult result;
    // The hooks may have added entries before the parser meets bad XML, so a failed load returns
    // this second, empty result. A reader that raises leaves loaded true and keeps its entries.
    TImportResult failed;
    bool loaded = true;
    Finish(result, [&] {
        const std::unique_ptr<TForeignXmlStream> reader = make(*result.Entries);
        if (reader->Parse(bytes)) return true;
        nvWarning(lcFormat) << "import: the document does not load: " << reader->Error();
        failed.Message = reader->Error();
        failed.Line = reader->ErrorLine();
        loaded = false;
        return false;
    });
    return loaded ? std::move(result) : std::move(failed);
}

}  // namespace nv
