/*
 * Passes the post-back's requests on to TServerRequests, with the database's file name, and hands
 * its answers back unchanged. The object holds only a reference, so the requests must outlive it.
 * Moving an item and the offline flag are the two calls that need more than plain forwarding.
 */
#include "server/core/ClientSyncRequests.h"

#include "database/model/Info2Item.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerRequests.h"

namespace nv {

bool TClientSyncRequests::CreateItem(TInfo2Item* parent, TInfo2Item& item, const std::string& fileName) {
    return FRequests.CreateItem(parent, item, fileName);
}

bool TClientSyncRequests::CreateFolder(TInfo2Item* parent, TInfo2Item& folder, const std::string& fileName) {
    return FRequests.CreateFolder(parent, folder, fileName);
}

bool TClientSyncRequests::UpdateItem(TInfo2Item& item, const std::string& fileName) {
    return FRequests.UpdateItem(item, fileName);
}

bool TClientSyncRequests::UpdateFolder(TInfo2Item& folder, const std::string& fileName) {
    return FRequests.UpdateFolder(folder, fileName);
}

bool TClientSyncRequests::MoveItem(TInfo2Item& item, const std::string& targetFingerPrint, const std::string& fileName) {
    // The request wants an item as target, so a temporary one carries just the fingerprint. An
    // empty fingerprint goes on as a null target.
    TInfo2Item target;
    target.SetFingerPrint(targetFingerPrint);
    return FRequests.MoveItem(item, targetFingerPrint.empty() ? nullptr : &target, fileName);
}

bool TClientSyncRequests::DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                                      const std::string& fileName) {
    return FRequests.DeleteItems(fingerPrints, reason, fileName);
}

bool TClientSyncRequests::CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) {
    return FRequests.CreateDocument(item, content, fileName);
}

void TClientSyncRequests::SetSendingOffline(bool sending) {
    // The flag is set on the client itself, not for one database.
    FRequests.Client().SetSendingOffline(sending);
}

}  // namespace nv
