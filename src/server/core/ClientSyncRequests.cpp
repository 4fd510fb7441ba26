#include "server/core/ClientSyncRequests.h"

#include "base/StrUtils.h"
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
    // A move names the open database only: for another one the row fails and
    // stays in its journal until that database is opened.
    if (!SameText(FRequests.Database().Name, fileName)) return false;
    TInfo2Item target;
    target.SetFingerPrint(targetFingerPrint);
    return FRequests.MoveItem(item, targetFingerPrint.empty() ? nullptr : &target);
}

bool TClientSyncRequests::DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                                      const std::string& fileName) {
    return FRequests.DeleteItems(fingerPrints, reason, fileName);
}

bool TClientSyncRequests::CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) {
    return FRequests.CreateDocument(item, content, fileName);
}

void TClientSyncRequests::SetSendingOffline(bool sending) {
    FRequests.Client().SetSendingOffline(sending);
}

}  // namespace nv
