/*
 * Keeps an access and a refresh token per section, in the desktop keyring through libsecret or
 * else encrypted in an INI file. Load asks the keyring first and reads the file when nothing was
 * found there; Save writes the file copy only when the keyring did not take both tokens. The
 * methods share FUseKeyring, which a failed keyring load or save turns off for the rest of the
 * object's life. File errors are logged and not passed on to the caller. The free functions at the
 * end build a provider's endpoints and app credentials from the settings.
 */
#include "locations/CloudTokenStore.h"

// GLib names a member "signals", which the precompiled Qt headers define.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/Locations.h"
#include "app/Settings.h"
#include "base/FilePaths.h"
#include "base/IniFiles.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {

const SecretSchema* TokenSchema() {
    // Static because libsecret gets a pointer to it. With SECRET_SCHEMA_NONE the schema name takes
    // part in the match, so renaming it or an attribute would leave stored tokens unfound.
    static const SecretSchema schema = {"com.orlimet.Norvane16.CloudToken",
                                        SECRET_SCHEMA_NONE,
                                        {{"drive", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"token", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// A session bus to ask; without one libsecret would try to start a bus.
bool SessionBusPresent() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime && ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0;
}

// Same order as the fields arrays in KeyringLoad and KeyringSave, which share the index.
const char* const kKinds[] = {"access", "refresh"};

// An empty token stays empty text, which Unprotect returns without trying to decrypt it.
std::string Protect(const std::string& value) { return value.empty() ? std::string() : EncryptString(value); }

std::string Unprotect(const std::string& value) {
    if (value.empty()) return {};
    try {
        return DecryptString(value);
    } catch (const std::exception&) {
        // An undecryptable token counts as absent, so Load can still return the other one.
        LogCurrentException(lcSettings, "stored cloud token not decrypted");
        return {};
    }
}

std::string ProviderKey(TCloudProvider provider) {
    // Indexed by the enum value: the order has to follow TCloudProvider. The names are also part
    // of the settings keys.
    static const char* const kNames[] = {"Dropbox", "GoogleDrive", "OneDrive", "Box", "HiDrive"};
    return kNames[provider];
}

// Joins provider and setting into one key of the Cloud section, such as "DropboxClientId". Without
// a settings file the result is empty, as for a missing key.
std::string CloudSetting(TCloudProvider provider, const char* what) {
    TNVIniFile* ini = SettingsIni();
    return ini ? ini->ReadString("Cloud", ProviderKey(provider) + what, "") : std::string();
}

}  // namespace

TCloudTokenStore::TCloudTokenStore(std::string fileName, bool useKeyring)
    : FFileName(std::move(fileName)), FUseKeyring(useKeyring && SessionBusPresent()) {}

bool TCloudTokenStore::KeyringLoad(const std::string& section, TCloudTokens& tokens) {
    if (!FUseKeyring) return false;
    std::string* fields[] = {&tokens.Access, &tokens.Refresh};
    bool found = false;
    for (int i = 0; i < 2; ++i) {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(TokenSchema(), nullptr, &error, "drive", section.c_str(), "token",
                                                   kKinds[i], nullptr);
        if (error) {
            g_error_free(error);
            FUseKeyring = false;  // no keyring answers: the file from now on
            return false;
        }
        // Null without an error means that no such token is stored, and the loop goes on. The
        // value is copied before libsecret's buffer is released.
        if (value) {
            *fields[i] = value;
            found = true;
            secret_password_free(value);
        }
    }
    // One token is enough for true; the other then stays empty and Load does not read the file.
    return found;
}

bool TCloudTokenStore::KeyringSave(const std::string& section, const TCloudTokens& tokens) {
    if (!FUseKeyring) return false;
    const std::string* fields[] = {&tokens.Access, &tokens.Refresh};
    for (int i = 0; i < 2; ++i) {
        GError* error = nullptr;
        const std::string label = "Norvane 16 " + section + " " + kKinds[i] + " token";
        // An empty token removes its entry, so a later load cannot bring back an old one.
        if (fields[i]->empty())
            secret_password_clear_sync(TokenSchema(), nullptr, &error, "drive", section.c_str(), "token", kKinds[i],
                                       nullptr);
        else
            secret_password_store_sync(TokenSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), fields[i]->c_str(),
                                       nullptr, &error, "drive", section.c_str(), "token", kKinds[i], nullptr);
        if (error) {
            g_error_free(error);
            FUseKeyring = false;
            return false;
        }
    }
    return true;
}

void TCloudTokenStore::KeyringErase(const std::string& section) {
    if (!FUseKeyring) return;
    for (const char* kind : kKinds) {
        GError* error = nullptr;
        secret_password_clear_sync(TokenSchema(), nullptr, &error, "drive", section.c_str(), "token", kind, nullptr);
        if (error) g_error_free(error);
    }
}

TCloudTokens TCloudTokenStore::Load(const std::string& section) {
    TCloudTokens tokens;
    // False also covers a keyring that failed after the first token: the file's values then
    // overwrite both fields.
    if (KeyringLoad(section, tokens)) return tokens;
    try {
        TMemIniFile ini(FFileName);
        tokens.Access = Unprotect(ini.ReadString(section, "ACCESS_TOKEN", ""));
        tokens.Refresh = Unprotect(ini.ReadString(section, "REFRESH_TOKEN", ""));
    } catch (const std::exception&) {
        LogCurrentException(lcSettings, "cloud tokens not read");
    }
    return tokens;
}

void TCloudTokenStore::Save(const std::string& section, const TCloudTokens& tokens) {
    const bool inKeyring = KeyringSave(section, tokens);
    try {
        TMemIniFile ini(FFileName);
        // Erased in both cases: once the keyring holds the tokens, no copy stays in the file.
        // Other sections are kept.
        ini.EraseSection(section);
        if (!inKeyring) {
            ini.WriteString(section, "ACCESS_TOKEN", Protect(tokens.Access));
            ini.WriteString(section, "REFRESH_TOKEN", Protect(tokens.Refresh));
        }
        ForceDirectories(ExtractFileDir(FFileName));
        SaveFileAtomically(FFileName, ini.SaveToBytes());
        ::chmod(FFileName.c_str(), 0600);
    } catch (const std::exception&) {
        LogCurrentException(lcSettings, "cloud tokens not saved");
    }
}

void TCloudTokenStore::Erase(const std::string& section) {
    // Keyring errors are ignored here, and the file's section is erased whichever store is in use.
    KeyringErase(section);
    try {
        TMemIniFile ini(FFileName);
        ini.EraseSection(section);
        // Without a file there is nothing to erase, and none is created.
        if (!std::filesystem::exists(FFileName)) return;
        SaveFileAtomically(FFileName, ini.SaveToBytes());
        ::chmod(FFileName.c_str(), 0600);
    } catch (const std::exception&) {
        LogCurrentException(lcSettings, "cloud tokens not erased");
    }
}

std::string CloudTokenFileName() { return JoinPath(ConfigFolder, "clouds.dat"); }

TCloudEndpoints RebaseEndpoints(const TCloudEndpoints& endpoints, const std::string& base) {
    std::string root = base;
    while (!root.empty() && root.back() == '/') root.pop_back();
    const auto rebase = [&](const std::string& url) {
        const size_t scheme = url.find("://");
        const size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
        return root + (path == std::string::npos ? std::string() : url.substr(path));
    };
    // A base that is empty or only slashes means no override; rebasing on it would strip the
    // hosts.
    if (root.empty()) return endpoints;
    return {rebase(endpoints.Auth), rebase(endpoints.Token), rebase(endpoints.Api), rebase(endpoints.Content),
            rebase(endpoints.Logout)};
}

TCloudEndpoints CloudEndpointsOf(TCloudProvider provider) {
    // Without a "Server" setting the base is empty and the default endpoints come back unchanged.
    return RebaseEndpoints(DefaultCloudEndpoints(provider), CloudSetting(provider, "Server"));
}

TCloudApp CloudAppOf(TCloudProvider provider) {
    return {CloudSetting(provider, "ClientId"), CloudSetting(provider, "ClientSecret")};
}

}  // namespace nv
