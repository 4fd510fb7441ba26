/*
 * Records each entry lock the server grants and gives them back in UnlockAll, which the destructor
 * also calls.
 */
#include "session/ServerLocks.h"

#include "base/Log.h"
#include "session/EntryServer.h"

namespace nv {

TServerLocks::~TServerLocks() {
    UnlockAll();
}

bool TServerLocks::Lock(TInfo2Item& item) {
    if (!FServer) return true;
    if (!FServer->LockItem(item)) return false;
    FHeld.push_back(&item);
    return true;
}

void TServerLocks::UnlockAll() noexcept {
    // The last lock taken goes first.
    while (!FHeld.empty()) {
        TInfo2Item* item = FHeld.back();
        // Popped before the request, so a failed unlock is not tried again and the loop ends.
        FHeld.pop_back();
        try {
            if (!FServer->UnlockItem(*item)) nvWarning(lcDatabase) << "the server kept a lock";
        } catch (...) {
            LogCurrentException(lcDatabase, "entry not unlocked on the server");
        }
    }
}

}  // namespace nv
