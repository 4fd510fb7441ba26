// A database on the enterprise server that is not the open one, as the other
// side of a synchronisation: the session's requests and the documents, each
// naming that database.
#pragma once

#include <string>
#include <vector>

#include "session/EntryServer.h"
#include "sync/core/SyncApply.h"

namespace nv {

class TServerRequests;

// Locks name only the open database; the updates go without one.
class TSyncServerDatabase : public IEntryServer, public ISyncServer {
public:
    TSyncServerDatabase(TServerRequests& requests, std::string name) : R(requests), FName(std::move(name)) {}
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override;
    bool UpdateItem(TInfo2Item& item) override;
    bool LockItem(TInfo2Item&) override { return true; }
    bool UnlockItem(TInfo2Item&) override { return true; }
    bool MoveItem(TInfo2Item& item, TInfo2Items& target) override;
    bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) override;
    bool LoadDocument(const TInfo2Item& item, TStream& stream) override;
    bool CreateDocument(const TInfo2Item& item, TStream& stream) override;
    std::string LastServerResponse() const override;

private:
    TServerRequests& R;
    std::string FName;
};

}  // namespace nv
