// What an import hands back: the entries it read, ready to be inserted, and
// how it went.
#pragma once

#include <memory>
#include <string>

#include "database/model/Info2Items.h"

namespace nv {

struct TImportResult {
    TImportResult();
    TImportResult(TImportResult&&) noexcept;
    TImportResult& operator=(TImportResult&&) noexcept;
    ~TImportResult();

    // False when the import failed or was cancelled; the entries read before
    // stay in Entries all the same.
    bool Ok = false;
    bool Cancelled = false;
    // The folders and entries read, in a list of their own (no database).
    std::unique_ptr<TInfo2Items> Entries;
    // Records of the source that gave an entry, and those that gave none
    // (empty lines, records of a kind the source's reader does not take).
    int Read = 0;
    int Skipped = 0;
    // On failure: what went wrong, and where (a 1-based line of the source,
    // or the element being read); 0 and empty when unknown.
    std::string Message;
    int Line = 0;
    std::string Element;

    // A failed result with the message and no entries.
    static TImportResult Failure(std::string message);
    // The entries (not folders) of the whole tree.
    int EntryCount() const;
};

}  // namespace nv
