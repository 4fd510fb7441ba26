// The key store as one ini file. Every change locks a lock file beside it,
// re-reads the file, applies the change, writes a temporary file and renames
// it over the old one, and unlocks: programs writing at once lose nothing,
// and readers always see a whole file.
#pragma once

#include "platform/KeyStore.h"

namespace nv {

class TFileKeyStore : public IKeyStore {
public:
    explicit TFileKeyStore(std::string fileName) : FFileName(std::move(fileName)) {}

    void Open() override;
    std::string ReadString(std::string_view section, std::string_view name, std::string_view def) override;
    void WriteValues(const std::vector<TKeyStoreValue>& values) override;

    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

}  // namespace nv
