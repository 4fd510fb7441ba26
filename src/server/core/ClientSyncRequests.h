// The post-back's requests through the server requests, each naming the
// database it concerns (the post-back may run for another database than the
// open one).
#pragma once

#include "server/core/ServerSync.h"

namespace nv {

class TServerRequests;

class TClientSyncRequests : public IServerSyncRequests {
public:
    explicit TClientSyncRequests(TServerRequests& requests) : FRequests(requests) {}
    [[nodiscard]] bool CreateItem(TInfo2Item* parent, TInfo2Item& item, const std::string& fileName) override;
    [[nodiscard]] bool CreateFolder(TInfo2Item* parent, TInfo2Item& folder, const std::string& fileName) override;
    [[nodiscard]] bool UpdateItem(TInfo2Item& item, const std::string& fileName) override;
    [[nodiscard]] bool UpdateFolder(TInfo2Item& folder, const std::string& fileName) override;
    [[nodiscard]] bool MoveItem(TInfo2Item& item, const std::string& targetFingerPrint, const std::string& fileName) override;
    [[nodiscard]] bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                     const std::string& fileName) override;
    [[nodiscard]] bool CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) override;
    void SetSendingOffline(bool sending) override;

private:
    TServerRequests& FRequests;
};

}  // namespace nv
