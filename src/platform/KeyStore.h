// The program's key store: a small store of named values in sections, shared
// by all the programs of the system (language, theme, update settings,
// counters). The empty section is the key itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct TKeyStoreValue {
    std::string Section;
    std::string Name;
    std::string Value;
};

class IKeyStore {
public:
    virtual ~IKeyStore() = default;
    // Creates the store when it is missing. The file store never raises: a
    // store it cannot make is reported once and read from memory.
    virtual void Open() = 0;
    virtual std::string ReadString(std::string_view section, std::string_view name, std::string_view def) = 0;
    // Writes the values in one step, so no other writer comes in between. A
    // store that cannot be written keeps them for its reads and reports once.
    virtual void WriteValues(const std::vector<TKeyStoreValue>& values) = 0;

    // Numbers are kept as decimal text; a text that is no integer gives def.
    int ReadInteger(std::string_view section, std::string_view name, int def);
    void WriteString(std::string_view section, std::string_view name, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view name, int value);
};

// The store in use: the one installed by SetKeyStore, else the user's file
// store (KeyStoreFileName).
IKeyStore& KeyStore();
// nullptr puts the user's file store back. The caller keeps ownership.
void SetKeyStore(IKeyStore* store);

// "keystore.ini" in "Orlimet/Norvane 16" under the user's configuration folder.
std::string KeyStoreFileName();

}  // namespace nv
