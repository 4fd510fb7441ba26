#include "server/core/ClientSyncRequests.h"

#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/model/PassFile.h"
#include "server/core/DataPacket.h"
#include "server/core/ServerClient.h"

namespace nv {

std::string OneEntryDatabase(const TInfo2Item& item, bool propertiesOnly) {
    TPassFile db;
    TInfo2Item& copy = db.Passwords.Add();
    if (propertiesOnly)
        item.CopyPropsTo(copy);
    else
        item.AssignTo(copy);
    TMemoryStream stream;
    db.SaveToStream(stream, false, TKey256{});
    return stream.DataString();
}

bool TClientSyncRequests::Send(uint32_t type, const std::string& fileName, const std::string& data,
                               const std::string& data2) {
    if (FClient.Busy()) return false;
    TCSDataPacket packet;
    packet.dwRequestType = type;
    SetPacketText(packet, fileName);
    SetPacketData(packet, data);
    SetPacketData2(packet, data2);
    try {
        return FClient.Request(packet) && FClient.ServerResult();
    } catch (const std::exception& e) {
        nvWarning(lcServer) << "request " << type << " failed: " << e.what();
        return false;
    }
}

bool TClientSyncRequests::CreateItem(TInfo2Item* parent, TInfo2Item& item, const std::string& fileName) {
    std::string data = OneEntryDatabase(item, false);
    const bool ok = Send(rtCreateItem, fileName, data, parent ? parent->FingerPrint() : std::string());
    SecureClear(data);
    return ok;
}

bool TClientSyncRequests::CreateFolder(TInfo2Item* parent, TInfo2Item& folder, const std::string& fileName) {
    std::string data = OneEntryDatabase(folder, false);
    const bool ok = Send(rtCreateFolder, fileName, data, parent ? parent->FingerPrint() : std::string());
    SecureClear(data);
    return ok;
}

bool TClientSyncRequests::UpdateItem(TInfo2Item& item, const std::string& fileName) {
    std::string data = OneEntryDatabase(item, false);
    const bool ok = Send(rtUpdateItem, fileName, data, item.FingerPrint());
    SecureClear(data);
    return ok;
}

bool TClientSyncRequests::UpdateFolder(TInfo2Item& folder, const std::string& fileName) {
    std::string data = OneEntryDatabase(folder, true);
    const bool ok = Send(rtUpdateFolder, fileName, data, folder.FingerPrint());
    SecureClear(data);
    return ok;
}

bool TClientSyncRequests::MoveItem(TInfo2Item& item, const std::string& targetFingerPrint, const std::string& fileName) {
    return Send(rtMoveItem, fileName, targetFingerPrint, item.FingerPrint());
}

bool TClientSyncRequests::DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                                      const std::string& fileName) {
    std::string list;
    for (const std::string& fp : fingerPrints) {
        if (!list.empty()) list += "\r\n";
        list += fp;
    }
    if (!Send(rtDeleteItems, fileName, reason, list)) return false;
    // A text in the answer's data part is the server's refusal.
    return GetPacketData(FClient.LastPacket()).empty();
}

bool TClientSyncRequests::CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) {
    TMemoryStream bytes;
    content.Seek(0, TSeekOrigin::soBeginning);
    bytes.LoadFromStream(content);
    std::string data = bytes.DataString();
    const bool ok = Send(rtCreateDocument, fileName, data, item.FingerPrint());
    SecureClear(data);
    return ok;
}

void TClientSyncRequests::SetSendingOffline(bool sending) {
    FClient.SetSendingOffline(sending);
}

}  // namespace nv
