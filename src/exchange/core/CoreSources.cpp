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

TImportResult ImportNorvaneXml(std::string_view bytes, const TImportOptions& options) {
    TImportResult result = LoadIntermediateDocument(bytes, options);
    if (result.Ok || !options.Prompt) return result;
    // An encrypted export: its key comes from the password.
    for (;;) {
        std::string password;
        if (!options.Prompt->AskPassword("Norvane XML", password)) {
            SecureClear(password);
            result.Cancelled = true;
            return result;
        }
        TKey256 key{};
        DeriveKey(key, password, nullptr, kdfLMD, "", 4096);
        SecureClear(password);
        TImportResult again;
        try {
            TMemoryStream stream(bytes);
            again.Ok = ImportPassFileFromXMLStream(nullptr, *again.Entries, stream, key);
        } catch (const EInvalidPassword& e) {
            ClearKey(key);
            nvInfo(lcFormat) << "import: wrong password for the XML export";
            result.Message = e.what();
            continue;
        } catch (const std::exception& e) {
            nvWarning(lcFormat) << "import: the XML export does not load: " << e.what();
            again.Ok = false;
            again.Message = e.what();
        }
        ClearKey(key);
        again.Read = again.EntryCount();
        return again;
    }
}

TImportResult ImportZohoVault(std::string_view bytes, const TImportOptions& options) {
    TZohoVaultCSVReader reader(bytes, options);
    return ImportWithCSVReader(reader);
}

}  // namespace nv
