// The checks of the user's rights the session asks before a change.
#pragma once

#include <cstdint>

namespace nv {

class TInfo2Item;

// Installed by the program: its checks ask for second passwords and seal
// approvals and tell the user why they refused. Without one the session
// checks the bare rights of the database and its entries.
class IEntryPolicy {
public:
    virtual ~IEntryPolicy() = default;
    // rights, subRights: TAccessRight bits on the entry and on everything
    // below a folder. False where refused (after the message unless silent).
    virtual bool AllowItem(TInfo2Item& item, uint32_t rights, uint32_t subRights, bool silent) = 0;
    // Bits of the database's rights word (TAccessRight, TDatabaseRight).
    virtual bool AllowDatabase(uint32_t rights, bool silent) = 0;
};

}  // namespace nv
