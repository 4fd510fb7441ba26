/*
 * Builds import results so that a new or failed one starts out not Ok, with an empty list of its
 * own, and counts their entries.
 */
#include "exchange/core/ImportResult.h"

#include "database/model/Info2Item.h"

namespace nv {

TImportResult::TImportResult() : Entries(std::make_unique<TInfo2Items>()) {}
TImportResult::TImportResult(TImportResult&&) noexcept = default;
TImportResult& TImportResult::operator=(TImportResult&&) noexcept = default;
TImportResult::~TImportResult() = default;

TImportResult TImportResult::Failure(std::string message) {
    TImportResult result;
    result.Message = std::move(message);
    return result;
}

int TImportResult::EntryCount() const {
    // A result that was moved from has no list left and counts as 0.
    if (!Entries) return 0;
    Entries->UpdateItemsCount();
    return Entries->ItemsCount();
}

}  // namespace nv
