// The post-back's requests through the client's generic Request: one packet
// each, as the server protocol lays them out, waiting for its answer.
#pragma once

#include "server/core/ServerSync.h"

namespace nv {

class TServerClient;

class TClientSyncRequests : public IServerSyncRequests {
public:
    explicit TClientSyncRequests(TServerClient& client) : FClient(client) {}
    bool CreateItem(TInfo2Item* parent, TInfo2Item& item, const std::string& fileName) override;
    bool CreateFolder(TInfo2Item* parent, TInfo2Item& folder, const std::string& fileName) override;
    bool UpdateItem(TInfo2Item& item, const std::string& fileName) override;
    bool UpdateFolder(TInfo2Item& folder, const std::string& fileName) override;
    bool MoveItem(TInfo2Item& item, const std::string& targetFingerPrint, const std::string& fileName) override;
    bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                     const std::string& fileName) override;
    bool CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) override;
    void SetSendingOffline(bool sending) override;

    // Packets of the request types the post-back uses (the server's numbers).
    enum : uint32_t {
        rtUpdateItem = 90369,
        rtCreateItem = 90370,
        rtCreateFolder = 90375,
        rtMoveItem = 90377,
        rtUpdateFolder = 90380,
        rtDeleteItems = 90389,
        rtCreateDocument = 91136,
    };

private:
    bool Send(uint32_t type, const std::string& fileName, const std::string& data, const std::string& data2);
    TServerClient& FClient;
};

// The entry (all of it, or only a folder's own properties) as a database of
// one top-level entry, unencrypted.
std::string OneEntryDatabase(const TInfo2Item& item, bool propertiesOnly);

}  // namespace nv
