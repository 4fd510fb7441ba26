/*
 * Keeps digests of earlier master passwords with the newest last, so that a password can be hashed
 * with GetHash and looked up through FindByHash.
 */
#include "database/model/MPHistoryItems.h"

#include <algorithm>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/KeyDerivation.h"

namespace nv {

TMPHistoryItem* TMPHistoryItems::AddNew(std::string_view password, int maxEntries) {
    if (password.empty()) return nullptr;
    TMPHistoryItem& row = Add();
    row.Hash = GetHash(password);
    row.Created = Now();
    const int keep = std::max(maxEntries, 0);
    // The new row is already counted: with maxEntries 3 and three older rows, the first one goes.
    // At 0 the new row itself is erased, so its address must not be returned.
    if (Count() > keep) FItems.erase(FItems.begin(), FItems.begin() + (Count() - keep));
    return keep > 0 ? &row : nullptr;
}

std::string TMPHistoryItems::GetHash(std::string_view password) {
    try {
        uint8_t digest[16];
        LMDHashString(digest, sizeof digest, password);
        std::string hex = BytesToHex(digest, sizeof digest, true);
        WipeBytes(digest, sizeof digest);
        return hex;
    } catch (...) {
        LogCurrentException(lcDatabase, "master-password history: no hash");
        return {};
    }
}

TMPHistoryItem* TMPHistoryItems::FindByHash(std::string_view hash) const {
    for (TMPHistoryItem& h : *this)
        if (AnsiSameText(h.Hash, hash)) return &h;
    return nullptr;
}

TDateTime TMPHistoryItems::GetPassAge() const {
    return Empty() ? 0 : FItems.back()->Created;
}

}  // namespace nv
