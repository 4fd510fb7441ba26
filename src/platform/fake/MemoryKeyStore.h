// A key store in memory for tests; it counts the writes it receives.
#pragma once

#include <map>
#include <utility>

#include "platform/KeyStore.h"

namespace nv {

class TMemoryKeyStore : public IKeyStore {
public:
    void Open() override { ++OpenCount; }
    std::string ReadString(std::string_view section, std::string_view name, std::string_view def) override;
    void WriteValues(const std::vector<TKeyStoreValue>& values) override;

    bool Has(std::string_view section, std::string_view name) const;
    // Keys are "section\name" in lower case.
    std::map<std::string, std::string> Values;
    int OpenCount = 0;
    int WriteCount = 0;

private:
    static std::string KeyOf(std::string_view section, std::string_view name);
};

}  // namespace nv
