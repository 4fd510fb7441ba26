#include "exchange/core/ForeignXmlImport.h"

#include "base/Exceptions.h"
#include "base/Log.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/ForeignXmlStream.h"

namespace nv {

TImportResult ImportForeignXml(std::string_view bytes, const TForeignXmlReader& read) {
    TImportResult result;
    TForeignXmlDocument document;
    if (!document.Load(bytes)) {
        nvWarning(lcFormat) << "import: the document does not load: " << document.Error();
        result.Message = document.Error();
        result.Line = document.ErrorLine();
        return result;
    }
    try {
        read(document, *result.Entries);
        result.Ok = true;
    } catch (const EAbort& e) {
        LogCurrentException(lcFormat, "import ended");
        result.Cancelled = true;
        result.Message = e.what();
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import ended by an error");
        result.Message = e.what();
    }
    result.Read = result.EntryCount();
    return result;
}

TImportResult ImportForeignXmlStream(std::string_view bytes, const TForeignXmlStreamReader& make) {
    TImportResult result;
    try {
        const std::unique_ptr<TForeignXmlStream> reader = make(*result.Entries);
        if (!reader->Parse(bytes)) {
            nvWarning(lcFormat) << "import: the document does not load: " << reader->Error();
            TImportResult failed;
            failed.Message = reader->Error();
            failed.Line = reader->ErrorLine();
            return failed;
        }
        result.Ok = true;
    } catch (const EAbort& e) {
        LogCurrentException(lcFormat, "import ended");
        result.Cancelled = true;
        result.Message = e.what();
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import ended by an error");
        result.Message = e.what();
    }
    result.Read = result.EntryCount();
    return result;
}

}  // namespace nv
