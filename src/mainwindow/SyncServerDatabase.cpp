/*
 * Passes the item and document requests of a synchronisation on to the server requests, adding the
 * stored database name to each, and hands their results back unchanged; the text of the server's
 * answer is fetched separately.
 */
#include "mainwindow/SyncServerDatabase.h"

#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "server/ServerSession.h"
#include "server/core/ServerRequests.h"

namespace nv {

bool TSyncServerDatabase::CreateItem(TInfo2Item* folder, TInfo2Item& item) {
    return R.CreateItem(folder, item, FName);
}

bool TSyncServerDatabase::UpdateItem(TInfo2Item& item) {
    // Folders and entries are updated by different requests.
    return item.IsGroup() ? R.UpdateFolder(item, FName) : R.UpdateItem(item, FName);
}

bool TSyncServerDatabase::MoveItem(TInfo2Item& item, TInfo2Items& target) {
    // The request wants the folder that owns the target list, not the list.
    return R.MoveItem(item, target.GetOwner(), FName);
}

bool TSyncServerDatabase::DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) {
    return R.DeleteItems(fingerPrints, reason, FName);
}

bool TSyncServerDatabase::LoadDocument(const TInfo2Item& item, TStream& stream) {
    return R.LoadDocument(item, stream, FName);
}

bool TSyncServerDatabase::CreateDocument(const TInfo2Item& item, TStream& stream) {
    return R.CreateDocument(item, stream, FName);
}

std::string TSyncServerDatabase::LastServerResponse() const {
    return TranslatedServerText(R.LastServerResponse()).toStdString();
}

}  // namespace nv
