/*
 * Opens a database from raw bytes and moves its tree into an import result. ImportDatabaseFile
 * calls OpenDatabaseBytes, which detects the format, unwraps a container, reads the password hint
 * and then asks for passwords and tries each through LoadWithKey. TakeDatabaseTree empties the
 * opened database into the result's list. Exceptions from either step end up as the message of the
 * TImportResult.
 */
#include "exchange/core/PasswordFileImport.h"

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/core/ImportPrompt.h"
#include "exchange/core/ImportSources.h"

namespace nv {

namespace {

// Wrong passwords before the import gives up.
constexpr int kPasswordAttempts = 3;

// The database of the bytes under the key; raises for a wrong key or damage.
std::unique_ptr<TPassFile> LoadWithKey(TFileType type, TStream& stream, const TKey256& key) {
    // Each attempt reads from the start, wherever the hint reading or a failed attempt left the
    // position.
    stream.SetPosition(0);
    switch (type) {
        case ftPSWD: return LoadPassFileFromStream(stream, key);
        case ftPSW: return LoadLegacyPassFile(stream, key);
        case ftPSWX: {
            auto db = std::make_unique<TPassFile>();
            // A refusal without an exception becomes nullptr, which OpenDatabaseBytes turns into
            // EInvalidFileFormat.
            if (!ImportPassFileFromXMLStream(db.get(), db->Passwords, stream, key)) return nullptr;
            db->Loaded();
            return db;
        }
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<TPassFile> OpenDatabaseBytes(std::string_view bytes, IImportPrompt& prompt) {
    std::unique_ptr<TMemoryStream> stream = std::make_unique<TMemoryStream>(bytes);
    TFileType type = DetectStreamFileType(*stream);
    TCurFile info;
    if (type == ftPSWE) {
        // The container's database entry is a database file of its own.
        const std::unique_ptr<TZipReader> zip = TZipReader::FromMemory(std::string(bytes));
        const int64_t index = zip->Locate(kContainerDatabaseEntry);
        if (index < 0) throw WithDetail(EInvalidFileFormat(), "no database in the container");
        std::string inner = zip->Read(index, kMaxZipDatabaseSize);
        stream = std::make_unique<TMemoryStream>(inner);
        SecureClear(inner);
        // From here on the extracted entry is handled like a plain database file; stream no longer
        // stands for the container.
        type = ftPSWD;
    }
    std::string hint;
    switch (type) {
        case ftPSWD: info.GetInfoFromStream(*stream); hint = info.Hint; break;
        case ftPSW: {
            int version = 0;
            std::string comment;
            if (!ReadLegacyStreamInfo(*stream, version, hint, comment)) throw EInvalidFileFormat();
            break;
        }
        case ftPSWX: {
            std::string comments;
            if (!ReadOldXMLStreamInfo(*stream, hint, comments, info)) throw EInvalidFileFormat();
            break;
        }
        default: throw WithDetail(EInvalidFileFormat(), "no database file");
    }
    // Checked before the first prompt, so that nobody is asked for a password that cannot open the
    // database by itself. The ftPSW branch fills only the hint, so info keeps its initial AuthType
    // there.
    if (info.AuthType != atPasswordOnly)
        throw WithDetail(Exception("This database is opened with a key file or a sign-in; open it in the program first."),
                         "authentication type " + std::to_string(info.AuthType));
    // The loop has no end condition and is left by return or throw. With kPasswordAttempts at 3,
    // the first and second refusal ask again and the third goes to the caller.
    for (int attempt = 1;; ++attempt) {
        std::string password;
        if (!prompt.AskPassword(hint.empty() ? "Norvane database" : "Norvane database (" + hint + ")", password)) {
            SecureClear(password);
            throw EAbort();
        }
        TKey256 key = info.KeyFromPassword(password, nullptr);
        // Only the key is needed from here on; the try block and each of its handlers clear it in
        // turn.
        SecureClear(password);
        try {
            std::unique_ptr<TPassFile> db = LoadWithKey(type, *stream, key);
            ClearKey(key);
            if (db) return db;
            throw EInvalidFileFormat();
        } catch (const EInvalidPassword&) {
            ClearKey(key);
            LogCurrentException(lcFormat, "import: database password refused", LogLevel::Debug);
            if (attempt >= kPasswordAttempts) throw;
        } catch (const ECipherException&) {
            // The older binary files tell a wrong key only by failing to decrypt.
            ClearKey(key);
            // For the other formats a cipher error does not count as a wrong password, so it is
            // passed on without asking again.
            if (type != ftPSW) throw;
            LogCurrentException(lcFormat, "import: database password refused", LogLevel::Debug);
            // Raised as EInvalidPassword so that the caller sees a refused password, as with the
            // other formats, and not the cipher error.
            if (attempt >= kPasswordAttempts) throw EInvalidPassword();
        } catch (...) {
            ClearKey(key);
            throw;
        }
    }
}

// Leaves db without top-level items: folders A, B, C are handed over as C, B, A. The loop ends
// because Extract takes the item out of Passwords before Adopt receives it.
void TakeDatabaseTree(TPassFile& db, TInfo2Items& list) {
    db.Passwords.UpdateItemsCount();
    // From the last to the first, as the folder merge expects.
    while (!db.Passwords.Empty()) list.Adopt(db.Passwords.Extract(db.Passwords[db.Passwords.Count() - 1]));
}

TImportResult ImportDatabaseFile(std::string_view bytes, const TImportOptions& options) {
    if (!options.Prompt) return TImportResult::Failure("The database file needs its password.");
    std::unique_ptr<TPassFile> db;
    try {
        db = OpenDatabaseBytes(bytes, *options.Prompt);
    } catch (const EAbort& e) {
        LogCurrentException(lcFormat, "import: database not opened");
        TImportResult result = TImportResult::Failure(e.what());
        // Lets the caller tell a cancelled prompt from a database that failed to open.
        result.Cancelled = true;
        return result;
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import: database not opened");
        return TImportResult::Failure(e.what());
    }
    TImportResult result;
    // A failure here keeps the items already moved: they stay in result.Entries and are counted
    // below, but Ok is not set.
    try {
        TakeDatabaseTree(*db, *result.Entries);
        result.Ok = true;
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import: database tree not taken over");
        result.Message = e.what();
    }
    result.Read = result.EntryCount();
    return result;
}

}  // namespace nv
