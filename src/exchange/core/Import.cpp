/*
 * Turns a file's bytes into an import result, either by picking the reader for the given source or
 * by loading an intermediate document through the database's XML reader. A document object is
 * first serialised to memory and then takes the same path as raw bytes. After a load, entries that
 * got the reading time as their last change can be moved to the caller's clock. Exceptions from
 * the readers become messages in the result.
 */
#include "exchange/core/Import.h"

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/format/XMLExport.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {

namespace {

// The reader gives an entry without a last change the time it reads it:
// with a clock of the caller's, such entries (and their creation and access
// times, which default to it) take the clock's time instead.
void ApplyClock(TInfo2Items& items, TDateTime from, TDateTime to, TDateTime now) {
    // Recognises a filled-in time by its lying between the start and the end of the load. With a
    // load from 10:00:00 to 10:00:02, an entry changed at 10:00:01 gets the clock's time and one
    // changed last year is left alone. Folders are only descended into; their own times stay.
    for (TInfo2Item& item : items) {
        if (item.IsGroup()) {
            ApplyClock(item.SubItems, from, to, now);
            continue;
        }
        const TDateTime changed = item.CDate();
        if (changed < from || changed > to) continue;
        // Both times are compared with the old change time, and one that differs came from the
        // document and is kept.
        if (item.Created == changed) item.Created = now;
        if (item.LastAccessed == changed) item.LastAccessed = now;
        item.SetCDate(now);
    }
}

}  // namespace

TImportResult LoadIntermediateDocument(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    // Must be taken before the read, as it is the lower bound ApplyClock uses to spot times the
    // reader filled in.
    const TDateTime from = nv::Now();
    try {
        TMemoryStream stream(bytes);
        result.Ok = ImportPassFileFromXMLStream(nullptr, *result.Entries, stream, ZeroKey());
        // The reader can also refuse by returning false, which brings no text of its own.
        if (!result.Ok) result.Message = "Invalid file format.";
    } catch (const EAbort&) {
        // A cancel has its own handler so that Cancelled is set and the caller can tell it from a
        // failure.
        result.Ok = false;
        result.Cancelled = true;
        result.Message = "Import cancelled.";
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the document does not load: " << e.what();
        result.Ok = false;
        result.Message = e.what();
    }
    // Runs after the handlers, so entries read before a failure are adjusted too. The upper bound
    // is taken here, once reading is over, and the caller's clock is asked once, which gives the
    // adjusted entries one common time.
    if (options.Clock) ApplyClock(*result.Entries, from, nv::Now(), options.Clock());
    result.Read = result.EntryCount();
    return result;
}

TImportResult LoadIntermediateDocument(const INorvaneXML& document, const TImportOptions& options) {
    TMemoryStream stream;
    try {
        // A document that cannot be written out fails here, before the reader is started, with no
        // entries in the result.
        document.SaveToStream(stream);
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the document does not serialise: " << e.what();
        return TImportResult::Failure(e.what());
    }
    // The view points into the local stream, which lives until the load has returned.
    return LoadIntermediateDocument(stream.View(), options);
}

TImportResult ImportNotAvailable(std::string_view sourceName) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    return TImportResult::Failure(Format("Import from %.*s is not available.", static_cast<int>(sourceName.size()),
                                         sourceName.data()));
}

TImportResult ImportFrom(TImportSource source, std::string_view bytes, const TImportOptions& options) {
    try {
        // There is no default case: a value that matches none leaves the switch and reaches the
        // failure at the end.
        switch (source) {
            case TImportSource::NorvaneXml: return ImportNorvaneXml(bytes, options);
            case TImportSource::Csv: return ImportMappedCsv(bytes, options);
            case TImportSource::DatabaseFile: return ImportDatabaseFile(bytes, options);
            case TImportSource::Kaspersky: return ImportKaspersky(bytes, options);
            case TImportSource::KeePassXml: return ImportKeePassXml(bytes, options);
            case TImportSource::PasswordSafeXml: return ImportPasswordSafeXml(bytes, options);
            case TImportSource::AlleMeinePassworte: return ImportAlleMeinePassworte(bytes, options);
            case TImportSource::StickyPassword: return ImportStickyPassword(bytes, options);
            case TImportSource::OnePassword: return ImportOnePassword(bytes, options);
            case TImportSource::LastPass: return ImportLastPass(bytes, options);
            case TImportSource::AnyPassword: return ImportAnyPassword(bytes, options);
            case TImportSource::RoboForm: return ImportRoboForm(bytes, options);
            case TImportSource::MSecure: return ImportMSecure(bytes, options);
            case TImportSource::Keeper: return ImportKeeper(bytes, options);
            case TImportSource::Dashlane: return ImportDashlane(bytes, options);
            case TImportSource::PasswordAgent: return ImportPasswordAgent(bytes, options);
            case TImportSource::SafeInCloud: return ImportSafeInCloud(bytes, options);
            case TImportSource::SplashID: return ImportSplashID(bytes, options);
            case TImportSource::ZohoVault: return ImportZohoVault(bytes, options);
            case TImportSource::Custom1: return ImportCustom1(bytes, options);
            case TImportSource::MatesoCsv: return ImportMatesoCsv(bytes, options);
            case TImportSource::Custom2: return ImportCustom2(bytes, options);
        }
    } catch (const std::exception& e) {
        // The sources catch their own errors; this is the last line.
        nvWarning(lcFormat) << "import: " << e.what();
        return TImportResult::Failure(e.what());
    }
    return TImportResult::Failure("Unknown import format.");
}

}  // namespace nv
