// The key store as one ini file. Every change locks a lock file beside it,
// re-reads the file, applies the change, writes a temporary file and renames
// it over the old one, and unlocks: programs writing at once lose nothing,
// and readers always see a whole file. A store that cannot be made or written
// (a read-only folder) keeps the values in memory, reports that once and goes on.
#pragma once

#include <map>
#include <utility>

#include "platform/KeyStore.h"

namespace nv {

class TFileKeyStore : public IKeyStore {
public:
    explicit TFileKeyStore(std::string fileName) : FFileName(std::move(fileName)) {}

    void Open() override;
    std::string ReadString(std::string_view section, std::string_view name, std::string_view def) override;
    void WriteValues(const std::vector<TKeyStoreValue>& values) override;

    const std::string& FileName() const { return FFileName; }
    // Values whose write failed, read from memory from then on.
    size_t UnsavedCount() const { return FUnsaved.size(); }

private:
    void Write(const std::vector<TKeyStoreValue>& values);

    std::string FFileName;
    std::map<std::pair<std::string, std::string>, TKeyStoreValue> FUnsaved;  // by upper-case section, name
    bool FReported = false;
};

}  // namespace nv
