// Server locks held for a scope: every entry locked through the guard is
// unlocked again when the guard goes, on return and on exception alike.
#pragma once

#include <vector>

namespace nv {

class IEntryServer;
class TInfo2Item;

class TServerLocks {
public:
    // server: null for a database that takes no locks; every Lock then succeeds.
    explicit TServerLocks(IEntryServer* server) : FServer(server) {}
    ~TServerLocks();
    TServerLocks(const TServerLocks&) = delete;
    TServerLocks& operator=(const TServerLocks&) = delete;

    // False when the server refused the lock (nothing is held for the entry then).
    [[nodiscard]] bool Lock(TInfo2Item& item);
    // Unlocks everything held now instead of at the end of the scope.
    void UnlockAll() noexcept;
    bool Holds() const { return !FHeld.empty(); }

private:
    IEntryServer* FServer;
    std::vector<TInfo2Item*> FHeld;
};

}  // namespace nv
