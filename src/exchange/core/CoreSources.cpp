// The sources read by the core itself: the database XML export and Zoho Vault.
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/XMLExport.h"
#include "exchange/core/Import.h"
#include "exchange/core/ImportPrompt.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ZohoVaultCSVReader.h"

namespace nv {

namespace {

// The export read under the key; false when the key does not open it.
bool LoadExport(std::string_view bytes, const TKey256& key, const TImportOptions& options, TImportResult& result) {
    // Each try starts with a fresh result, so nothing from a failed key is carried into the next
    // one.
    result = TImportResult();
    try {
        TMemoryStream stream(bytes);
        result.Ok = ImportPassFileFromXMLStream(nullptr, *result.Entries, stream, key);
        if (!result.Ok) result.Message = "Invalid file format.";
    } catch (const EInvalidPassword& e) {
        nvInfo(lcFormat) << "import: the XML export does not open with the key";
        result.Message = e.what();
        // Only a key that does not fit gives false and lets the caller ask again. Other failures
        // return true with Ok unset, since another password would not help.
        return false;
    } catch (const std::exception& e) {
        nvWarning(lcFormat) << "import: the XML export does not load: " << e.what();
        result.Ok = false;
        result.Message = e.what();
    }
    (void)options;
    result.Read = result.EntryCount();
    return true;
}

}  // namespace

TImportResult ImportNorvaneXml(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    // Tried before asking, so the user is prompted only when this key is refused.
    if (LoadExport(bytes, ZeroKey(), options, result)) return result;
    // An encrypted export: its key comes from the password.
    while (options.Prompt) {
        std::string password;
        const bool answered = options.Prompt->AskPassword("Norvane XML", password);
        if (!answered) {
            SecureClear(password);
            // The result is that of the last refused try, so its message stays beside the flag.
            result.Cancelled = true;
            return result;
        }
        TKey256 key{};
        // Changing any of these parameters would derive another key from the same password, and
        // existing exports would no longer open.
        DeriveKey(key, password, nullptr, kdfLMD, "", 4096);
        SecureClear(password);
        const bool opened = LoadExport(bytes, key, options, result);
        // Cleared before the outcome is looked at, so both the return and the next round are
        // covered.
        ClearKey(key);
        if (opened) return result;
    }
    // Reached when there is no prompt to ask; the message is that of the refused key.
    return result;
}

TImportResult ImportZohoVault(std::string_view bytes, const TImportOptions& options) {
    TZohoVaultCSVReader reader(bytes, options);
    return ImportWithCSVReader(reader);
}

}  // namespace nv
