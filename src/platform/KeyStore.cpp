/*
 * Picks the key store in use and builds the single-value calls on ReadString and WriteValues, so a
 * store implements only these and Open.
 */
#include "platform/KeyStore.h"

#include <memory>

#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "platform/KnownFolders.h"
#include "platform/linux/FileKeyStore.h"

namespace nv {

namespace {
IKeyStore* g_KeyStore = nullptr;
}

int IKeyStore::ReadInteger(std::string_view section, std::string_view name, int def) {
    // The default travels as text: with def 7, a missing value comes back as "7" and a non-number
    // fails to parse, and both give 7.
    return StrToIntDef(ReadString(section, name, IntToStr(def)), def);
}

void IKeyStore::WriteString(std::string_view section, std::string_view name, std::string_view value) {
    WriteValues({{std::string(section), std::string(name), std::string(value)}});
}

void IKeyStore::WriteInteger(std::string_view section, std::string_view name, int value) {
    WriteString(section, name, IntToStr(value));
}

std::string KeyStoreFileName() {
    return JoinPath(JoinPath(GetUserConfigFolder(), "Orlimet/Norvane 16"), "keystore.ini");
}

IKeyStore& KeyStore() {
    if (g_KeyStore) return *g_KeyStore;
    static std::unique_ptr<TFileKeyStore> userStore;
    // The file name is worked out once, so later environment changes don't move the store.
    if (!userStore) userStore = std::make_unique<TFileKeyStore>(KeyStoreFileName());
    return *userStore;
}

void SetKeyStore(IKeyStore* store) {
    g_KeyStore = store;
}

}  // namespace nv
