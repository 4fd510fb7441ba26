/*
 * Keeps values in a map under one lower-case key for each section and name, so reads, writes and
 * Has ignore case as long as the key comes from KeyOf.
 */
#include "platform/fake/MemoryKeyStore.h"

#include "base/StrUtils.h"

namespace nv {

std::string TMemoryKeyStore::KeyOf(std::string_view section, std::string_view name) {
    return LowerCase(section) + "\\" + LowerCase(name);
}

std::string TMemoryKeyStore::ReadString(std::string_view section, std::string_view name, std::string_view def) {
    const auto it = Values.find(KeyOf(section, name));
    return it == Values.end() ? std::string(def) : it->second;
}

void TMemoryKeyStore::WriteValues(const std::vector<TKeyStoreValue>& values) {
    for (const TKeyStoreValue& v : values) {
        Values[KeyOf(v.Section, v.Name)] = v.Value;
        // Counts values, not calls: a batch of three adds 3, and writing the same value again
        // still counts.
        ++WriteCount;
    }
}

bool TMemoryKeyStore::Has(std::string_view section, std::string_view name) const {
    return Values.count(KeyOf(section, name)) != 0;
}

}  // namespace nv
