/*
 * Turns changes to a server database's entries, folders, documents, icons and permissions into
 * request packets, and applies the packets that come back to the local tree. A request method
 * builds a packet and hands it to Send, which allows one request in flight and, if told to wait,
 * loops until ProcessPacket has recognised the answer. ProcessPacket gets answers and other
 * clients' notices alike through the client's OnPacket. FLockedObject and FLockedIcon mark what
 * this client is changing, so that its own echo can be told from a foreign change. Work that could
 * free entries in use is queued in FPending until ApplyPending is called. An offline copy has its
 * changes journalled or refused instead.
 */
#include "server/core/ServerRequests.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/format/DatabaseFile.h"
#include "database/format/OfflineJournal.h"
#include "database/model/AccessRights.h"
#include "database/model/IconItems.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerProtocol.h"

namespace nv {

namespace {

LogCategory lcRequests("nv.server.requests");

constexpr const char* kCRLF = "\r\n";

// The entries as the top level of an unencrypted database.
std::string EntriesDatabase(const std::vector<const TInfo2Item*>& items, bool propsOnly) {
    // With propsOnly the copies take just the items' own values, which is how a folder update
    // avoids carrying the folder's contents.
    TPassFile db;
    for (const TInfo2Item* item : items) {
        TInfo2Item& copy = db.Passwords.Add();
        if (propsOnly)
            item->CopyPropsTo(copy);
        else
            item->AssignTo(copy);
    }
    TMemoryStream stream;
    const TKey256 none{};
    db.SaveToStream(stream, false, none);
    // Built with an explicit length, because the saved database is binary and may contain zero
    // bytes.
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// The database a packet's data part carries; raises when it does not read.
std::unique_ptr<TPassFile> ReceivedDatabase(const TCSDataPacket& packet) {
    // Raised before the caller has changed the tree, so a packet without data leaves the database
    // as it was.
    if (packet.Data.empty()) throw EAbort();
    TMemoryStream stream;
    stream.WriteBuffer(packet.Data.data(), static_cast<int64_t>(packet.Data.size()));
    // Writing leaves the position at the end, and the loader would find nothing to read from
    // there.
    stream.Seek(0, TSeekOrigin::soBeginning);
    auto db = LoadPassFileWithPassword(stream, "", nullptr);
    stream.SetSize(0);
    if (!db) throw EAbort();
    return db;
}

// Rights test of a kept entry.
bool MayKeep(const TInfo2Item& item) {
    // Either right is enough. AddCopy drops a new item that has neither, and UpdateFrom removes an
    // entry that has lost both.
    return item.CanUse() || item.CanRead(true);
}

// Splits at LF, takes off a CR before it and leaves out empty lines. "a\r\n\r\nb" gives "a" and
// "b": the middle piece is only "\r" and becomes empty. A list therefore reads the same with or
// without a closing line break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The end itself is still a valid start: after a closing LF, substr gives an empty line there,
    // which is dropped. A last line without LF sets start to size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

// Types that ProcessPacket lets through to the tree only when Guard accepts the packet. The caller
// takes the offline bit off first, since the cases are the bare numbers.
bool IsTreeNotice(uint32_t type) {
    switch (type) {
        case rtFileDeletedByAdmin: case rtUpdateItem: case rtCreateItem: case rtItemDeleted: case rtFolderDeleted:
        case rtCreateFolder: case rtRenameFolder: case rtMoveItem: case rtAddImage: case rtDeleteImage:
        case rtUpdateFolder: case rtImport: case rtDeleteItems: case rtLoadDocument:
            return true;
        default:
            return false;
    }
}

// Requests whose answer carries the request's data2 (the entry or folder concerned).
bool EchoesSubject(uint32_t type) {
    // The type in flight is kept as it was sent, so the offline bit is masked here. Types not
    // listed are matched without comparing data2.
    switch (type & ~kOfflineRequestBit) {
        case rtUpdateItem: case rtCreateItem: case rtLockItem: case rtCreateFolder: case rtRenameFolder:
        case rtMoveItem: case rtUpdateFolder: case rtImport: case rtDeleteItems: case rtLoadDocument:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Marks the one request in flight for its lifetime.
class TServerRequests::TInFlight {
public:
    // Notes what the answer must repeat: the type, the packet's text and its data2. FAnswerSeen is
    // reset here, or the previous request's answer would end the next wait at once.
    TInFlight(TServerRequests& owner, const TCSDataPacket& packet) : FOwner(owner) {
        FOwner.FInFlight = true;
        FOwner.FAnswerSeen = false;
        FOwner.FInFlightType = packet.dwRequestType;
        FOwner.FInFlightText = GetPacketText(packet);
        FOwner.FInFlightKey = GetPacketData2(packet);
    }
    // Runs on every way out of Send, exceptions included, so that a failed request cannot leave
    // the object busy. FAnswerSeen stays as it is, because the next request resets it.
    ~TInFlight() {
        FOwner.FInFlight = false;
        FOwner.FInFlightType = 0;
        FOwner.FInFlightText.clear();
        FOwner.FInFlightKey.clear();
        FOwner.FInFlightEntry.clear();
    }
    // A copy would clear the owner's marks a second time, perhaps in the middle of a later
    // request.
    TInFlight(const TInFlight&) = delete;
    TInFlight& operator=(const TInFlight&) = delete;

private:
    TServerRequests& FOwner;
};

// Both the client and the view are used but not owned. The client must outlive this object; the
// view may be null and is tested before each call.
TServerRequests::TServerRequests(TServerClient& client, IServerDatabaseView* view) : FClient(client), FView(view) {
    FClient.OnPacket = [this](const TCSDataPacket& packet) { ProcessPacket(packet); };
}

TServerRequests::~TServerRequests() {
    // The handler captures this, so a packet arriving later would otherwise call into a destroyed
    // object.
    FClient.OnPacket = nullptr;
}

// Queued work and echo markers hold fingerprints of the old tree, so they go when another file is
// set. Setting the same file with a new name or offline state keeps them.
void TServerRequests::SetDatabase(const TServerDatabase& database) {
    if (database.File != FDatabase.File) {
        FPending.clear();
        FLockedObject.clear();
        FLockedIcon.clear();
    }
    FDatabase = database;
}

// ---------------------------------------------------------------- sending

bool TServerRequests::Busy() const {
    return FInFlight || FClient.Busy();
}

// Keeps a failure that arose on this side. It hides the client's last answer in LastServerResponse
// and LastServerError until the next Send resets it. The false result lets callers return it
// directly.
bool TServerRequests::Refuse(const char* text) {
    FLocalError = true;
    FLocalText = text;
    return false;
}

// An empty file name stands for the open database. The request methods also use this to tell a
// change to an offline copy from a request that names a database and goes to the server.
std::string TServerRequests::NameFor(const std::string& fileName) const {
    return fileName.empty() ? FDatabase.Name : fileName;
}

bool TServerRequests::IsOfflineCopy() const {
    return FDatabase.File && FDatabase.Offline;
}

// A silent request never calls Reconnect and fails at once when not signed in. After Reconnect
// reports success the sign-in is still asked for again, because that is what sending needs.
bool TServerRequests::CheckConnection(bool silent) {
    if (FClient.LoggedOn()) return true;
    if (!silent && Reconnect && Reconnect() && FClient.LoggedOn()) return true;
    return Refuse(kTextNotConnected);
}

// Sends a packet and, with wait, stays until its answer has been applied. The entry is a
// fingerprint the answer's data must contain; empty means no such test. True after a wait means
// that the server accepted the request and that no handler called Fail on the answer.
bool TServerRequests::Send(TCSDataPacket& packet, bool wait, bool silent, const std::string& entry) {
    // Handlers and view callbacks run during a wait and may ask for another request. It is
    // refused, since it would overwrite the marks of the one in flight.
    if (Busy()) {
        packet.Finalize();
        return Refuse(kTextServerBusy);
    }
    FLocalError = false;
    FLocalText.clear();
    FPacketFailed = false;
    if (!CheckConnection(silent)) {
        packet.Finalize();
        return false;
    }
    // Notices that came meanwhile are applied first.
    FClient.ProcessIncoming();
    const uint32_t type = packet.dwRequestType;
    // Created only after the waiting notices were processed, so that an earlier notice of the same
    // type cannot be taken for this request's answer.
    TInFlight scope(*this, packet);
    FInFlightEntry = entry;
    try {
        if (!FClient.SendDataPacket(packet)) {
            FLocalError = true;
            FLocalText = FClient.LastServerResponse();
            return false;
        }
        // The marks are cleared on this return, so an answer that comes later is handled like any
        // notice.
        if (!wait) return true;
        // One start time serves all rounds, so a run of other clients' packets of the same type
        // does not extend the limit each time.
        const auto start = std::chrono::steady_clock::now();
        while (true) {
            // The wait is given only the type. Whether the packet was really the answer is known
            // from FAnswerSeen, which ProcessPacket sets by comparing the name, the subject and
            // the entry as well.
            if (!FClient.WaitServerResponse(type)) {
                FLocalError = true;
                FLocalText = FClient.LastServerResponse();
                return false;
            }
            if (FAnswerSeen) break;
            // Another client's change of the same type: wait on for the answer.
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(FClient.Settings().ResponseTimeoutMs)) {
                FLocalError = true;
                FLocalText = kTextTimeout;
                return false;
            }
            FClient.ExpectAnswer();
        }
        // Two tests, because the server may accept a request whose answer then cannot be applied
        // here; Fail records that in FPacketFailed.
        return FClient.ServerResult() && !FPacketFailed;
    } catch (const std::exception& e) {
        packet.Finalize();
        FLocalError = true;
        FLocalText = e.what();
        return false;
    }
}

namespace {

// The text is the database's name, or its fingerprint for permission requests. In most entry and
// folder requests data is the content and data2 the fingerprint of the entry or parent concerned.
TCSDataPacket NewPacket(uint32_t type, const std::string& text, std::string_view data = {},
                        std::string_view data2 = {}) {
    TCSDataPacket p;
    p.dwRequestType = type;
    SetPacketText(p, text);
    SetPacketData(p, data);
    SetPacketData2(p, data2);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- entries

bool TServerRequests::CreateItem(const TInfo2Item* parent, const TInfo2Item& item, const std::string& fileName) {
    if (item.IsGroup()) return CreateFolder(parent, item, fileName);
    // Only a call without a file name is journalled. One that names a database goes to the server
    // even while an offline copy is open.
    if (IsOfflineCopy() && fileName.empty()) {
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        FDatabase.Journal->RecordInsert(item);
        return true;
    }
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    // An empty data2 means the top level, and ApplyCreate reads it the same way.
    TCSDataPacket p = NewPacket(rtCreateItem, name, EntriesDatabase({&item}, false), parent ? parent->FingerPrint() : "");
    return Send(p, true, false, item.FingerPrint());
}

bool TServerRequests::UpdateItem(TInfo2Item& item, const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) {
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        FDatabase.Journal->RecordUpdate(item);
        return true;
    }
    // Tested before the item and the marker are touched: a refusal must not change the entry's
    // date or replace the marker that a running request relies on.
    if (Busy()) return Refuse(kTextServerBusy);
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    // Set before the packet is built, so that the server receives the same date as the local entry
    // holds.
    item.SetCDate(Now());
    // Set before Send, because the answer is handled inside it: ApplyUpdate compares this marker
    // and leaves the entry alone when it is this client's own change.
    FLockedObject = item.FingerPrint();
    TCSDataPacket p = NewPacket(rtUpdateItem, name, EntriesDatabase({&item}, false), item.FingerPrint());
    return Send(p, true);
}

// After a successful lock the marker stays set, so that the update which follows is known as this
// client's own. An offline copy has nothing to lock and always succeeds.
bool TServerRequests::LockItem(const TInfo2Item& item) {
    if (IsOfflineCopy()) return true;
    if (Busy()) return Refuse(kTextServerBusy);
    FLockedObject = item.FingerPrint();
    TCSDataPacket p = NewPacket(rtLockItem, NameFor({}), {}, item.FingerPrint());
    if (Send(p, true)) return true;
    // Not ours to change: the next update of it is another user's, not our echo.
    ReleaseMarker(item.FingerPrint());
    return false;
}

// Sent without waiting for an answer. The marker goes first and therefore also when the request
// cannot be sent.
bool TServerRequests::UnlockItem(const TInfo2Item& item) {
    if (IsOfflineCopy()) return true;
    // Released without a change: no echo of ours is to come.
    ReleaseMarker(item.FingerPrint());
    TCSDataPacket p = NewPacket(rtUnlockItem, NameFor({}), {}, item.FingerPrint());
    return Send(p, false);
}

// Clears the marker only if it is for this entry: with A locked and then B, releasing A leaves B's
// marker in place.
void TServerRequests::ReleaseMarker(const std::string& fingerPrint) {
    if (SameText(FLockedObject, fingerPrint)) FLockedObject.clear();
}

// Does not move the entry itself: ApplyMove does so when the answer arrives. An empty target
// fingerprint stands for the top level.
bool TServerRequests::MoveItem(const TInfo2Item& item, const TInfo2Item* target, const std::string& fileName) {
    // The journal has no row for a move: it would be lost at post-back.
    if (IsOfflineCopy() && fileName.empty()) return Refuse(kTextOfflineRefused);
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    if (Busy()) return Refuse(kTextServerBusy);
    FLockedObject = item.FingerPrint();
    TCSDataPacket p = NewPacket(rtMoveItem, name, target ? target->FingerPrint() : "", item.FingerPrint());
    return Send(p, true);
}

bool TServerRequests::DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                                  const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) {
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        // The deletions are journalled first, by fingerprint, and only then does the view take the
        // entries out of the local tree.
        for (const std::string& fp : fingerPrints) FDatabase.Journal->RecordDelete(fp);
        if (FView) FView->DeleteLocally(fingerPrints);
        return true;
    }
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    if (Busy()) return Refuse(kTextServerBusy);
    // The marker closes each fingerprint with a line break, while the list sent has breaks only
    // between them. For A and B the marker is "A\r\nB\r\n" and the list "A\r\nB".
    FLockedObject.clear();
    std::string list;
    for (const std::string& fp : fingerPrints) {
        FLockedObject += fp + kCRLF;
        if (!list.empty()) list += kCRLF;
        list += fp;
    }
    TCSDataPacket p = NewPacket(rtDeleteItems, name, reason, list);
    // The answer comes while the request is in flight, so Remove only queues the local removal.
    // The entries are still in the tree when this returns and go with ApplyPending.
    return Send(p, true);
}

// Only tells the server of the access. It is silent and does not wait, so opening an entry neither
// starts a reconnect nor blocks on an answer.
bool TServerRequests::AccessItem(const TInfo2Item& item) {
    if (IsOfflineCopy()) return true;
    TCSDataPacket p = NewPacket(rtAccessItem, NameFor({}), {}, item.FingerPrint());
    return Send(p, false, true);
}

// ---------------------------------------------------------------- folders

bool TServerRequests::CreateFolder(const TInfo2Item* parent, const TInfo2Item& folder, const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) {
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        FDatabase.Journal->RecordInsert(folder);
        return true;
    }
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    TCSDataPacket p =
        NewPacket(rtCreateFolder, name, EntriesDatabase({&folder}, false), parent ? parent->FingerPrint() : "");
    return Send(p, true, false, folder.FingerPrint());
}

// Packs the folder with propsOnly, unlike CreateFolder, so that its own values are sent without
// its sub-tree. The date must be set before packing, as in UpdateItem.
bool TServerRequests::UpdateFolder(TInfo2Item& folder, const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) {
        // Journalled so that the post-back sends it.
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        FDatabase.Journal->RecordUpdate(folder);
        return true;
    }
    if (Busy()) return Refuse(kTextServerBusy);
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    folder.SetCDate(Now());
    FLockedObject = folder.FingerPrint();
    TCSDataPacket p = NewPacket(rtUpdateFolder, name, EntriesDatabase({&folder}, true), folder.FingerPrint());
    return Send(p, true);
}

bool TServerRequests::RenameFolder(const TInfo2Item& folder, const std::string& newName) {
    if (IsOfflineCopy()) {
        // The new name reaches the server with the folder's journalled update.
        if (!FDatabase.Journal) return Refuse(kTextOfflineRefused);
        FDatabase.Journal->RecordUpdate(folder);
        return true;
    }
    if (Busy()) return Refuse(kTextServerBusy);
    FLockedObject = folder.FingerPrint();
    // Online the folder is not renamed here. The new name takes effect when the dispatcher handles
    // the answer.
    TCSDataPacket p = NewPacket(rtRenameFolder, NameFor({}), newName, folder.FingerPrint());
    return Send(p, true);
}

// ---------------------------------------------------------------- documents

bool TServerRequests::CreateDocument(const TInfo2Item& item, TStream& data, const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) return Refuse(kTextOfflineRefused);
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    TCSDataPacket p = NewPacket(rtCreateDocument, name, {}, item.FingerPrint());
    try {
        // The whole document is sent, wherever the caller left the stream's position.
        data.Seek(0, TSeekOrigin::soBeginning);
        LoadPacketData(p, data);
    } catch (const std::exception& e) {
        // Reading the caller's stream failed before anything was sent, so the error is kept as a
        // local one and Send is not reached.
        p.Finalize();
        FLocalError = true;
        FLocalText = e.what();
        return false;
    }
    return Send(p, true);
}

bool TServerRequests::LoadDocument(const TInfo2Item& item, TStream& data, const std::string& fileName) {
    if (IsOfflineCopy() && fileName.empty()) return Refuse(kTextOfflineRefused);
    const std::string name = NameFor(fileName);
    if (name.empty()) return Refuse(kTextNoDatabase);
    // Tested before the stream is set: a nested call would otherwise replace the outer call's
    // stream and then null it.
    if (Busy()) return Refuse(kTextServerBusy);
    TCSDataPacket p = NewPacket(rtLoadDocument, name, {}, item.FingerPrint());
    FBufferStream = &data;
    const bool ok = Send(p, true);
    // The stream belongs to the caller and is lent for the wait only. WriteDocument ignores
    // packets while this is null, so a late answer cannot write into it.
    FBufferStream = nullptr;
    return ok;
}

// ---------------------------------------------------------------- icons and categories

namespace {

// The icon's CRC recomputed from its picture, as decimal text.
std::string IconCRCText(const TIconItem& icon) {
    // Works on a copy, because UpdateCRC changes the icon and the caller's is const. Decimal text
    // is also what ApplyIcon parses.
    TIconItem copy;
    icon.AssignTo(copy);
    try {
        copy.UpdateCRC();
    } catch (const std::exception&) {
        LogCurrentException(lcRequests, "icon picture not read, stored CRC kept", LogLevel::Debug);
        // A damaged picture keeps the stored CRC.
    }
    return std::to_string(copy.CRC);
}

std::string IconStream(const TIconItem& icon) {
    TMemoryStream s;
    icon.SaveToStream(s);
    return std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size()));
}

}  // namespace

// The marker makes ApplyIcon skip the echo with the same CRC text, so the answer does not add the
// icon locally. The busy test comes first to keep a running request's marker.
bool TServerRequests::AddImage(const TIconItem& icon) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    if (Busy()) return Refuse(kTextServerBusy);
    FLockedIcon = IconCRCText(icon);
    TCSDataPacket p = NewPacket(rtAddImage, NameFor({}), IconStream(icon), FLockedIcon);
    return Send(p, true);
}

bool TServerRequests::DeleteImage(const TIconItem& icon) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    if (Busy()) return Refuse(kTextServerBusy);
    FLockedIcon = IconCRCText(icon);
    TCSDataPacket p = NewPacket(rtDeleteImage, NameFor({}), {}, FLockedIcon);
    return Send(p, true);
}

bool TServerRequests::AddCategory(const std::string& category) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    TCSDataPacket p = NewPacket(rtAddCategory, NameFor({}), category);
    return Send(p, true);
}

bool TServerRequests::DeleteCategory(const std::string& category) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    TCSDataPacket p = NewPacket(rtDeleteCategory, NameFor({}), category);
    return Send(p, true);
}

// ---------------------------------------------------------------- permissions and seals

bool TServerRequests::AddPermission(const TInfo2Item& entry, const TPWDAccessRights& permission) {
    (void)entry;  // the permission names what it grants
    return AddPermission(permission);
}

// The packet's text is the file's fingerprint and not its name, so AnswersInFlight expects the
// answer to repeat the fingerprint.
bool TServerRequests::AddPermission(const TPWDAccessRights& permission) {
    if (IsOfflineCopy() || !FDatabase.File) return Refuse(IsOfflineCopy() ? kTextOfflineRefused : kTextNoDatabase);
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    permission.SaveToJSON(json);
    // With the replace handler, text that is not valid UTF-8 gets substitute characters; by
    // default dump would throw. The indent of -1 keeps the JSON on one line.
    TCSDataPacket p = NewPacket(rtAddPermission, FDatabase.File->FingerPrint, permission.ID,
                                json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Send(p, true);
}

bool TServerRequests::DeletePermission(const TPWDAccessRights& permission) {
    if (IsOfflineCopy() || !FDatabase.File) return Refuse(IsOfflineCopy() ? kTextOfflineRefused : kTextNoDatabase);
    TCSDataPacket p = NewPacket(rtDeletePermission, FDatabase.File->FingerPrint, permission.ID);
    return Send(p, true);
}

bool TServerRequests::RevokePermission(const std::vector<std::string>& fingerPrints) {
    if (IsOfflineCopy() || !FDatabase.File) return Refuse(IsOfflineCopy() ? kTextOfflineRefused : kTextNoDatabase);
    std::string list;
    for (const std::string& fp : fingerPrints) list += fp + kCRLF;
    TCSDataPacket p = NewPacket(rtRevokePermission, FDatabase.File->FingerPrint, list);
    return Send(p, true);
}

// GetActiveSeal gives a const pointer, so the seal is looked up again by ID to get one that can be
// changed. Null without an open file or an active seal.
TPWDAccessRights* TServerRequests::ActiveSeal(const TInfo2Item& item) const {
    if (!FDatabase.File) return nullptr;
    const TPWDAccessRights* seal = FDatabase.File->GetActiveSeal(item);
    return seal ? FDatabase.File->AccessPermissions.FindByFingerPrint(seal->ID) : nullptr;
}

// Shared by approval requests and seal breaking. The data is "<seal ID>=<entry fingerprint>", or
// empty without an active seal, and the request is sent in both cases. The local status changes
// only after the server has accepted.
bool TServerRequests::SealRequest(uint32_t type, const TInfo2Item& item, const std::string& data2,
                                  uint32_t sealStatus) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    TPWDAccessRights* seal = ActiveSeal(item);
    // The ID is copied, because the pointer may no longer be valid after Send.
    const std::string sealId = seal ? seal->ID : std::string();
    TCSDataPacket p = NewPacket(type, NameFor({}), seal ? sealId + "=" + item.FingerPrint() : "", data2);
    if (!Send(p, true, true)) return false;
    // The seal is looked up again: the wait may have replaced the permissions.
    if (!sealId.empty() && FDatabase.File)
        if (TPWDAccessRights* now = FDatabase.File->AccessPermissions.FindByFingerPrint(sealId))
            now->SealStatus = sealStatus;
    return true;
}

bool TServerRequests::RequestApproval(const TInfo2Item& item, const std::string& reason) {
    return SealRequest(rtRequestApproval, item, reason, 2);
}

bool TServerRequests::BreakSeal(const TInfo2Item& item) {
    return SealRequest(rtBreakSeal, item, {}, 4);
}

// Does not wait and has no offline test, so the notice is attempted for an offline copy too and
// needs a connection there.
bool TServerRequests::StartPrinting(const std::string& reason) {
    TCSDataPacket p = NewPacket(rtStartPrinting, NameFor({}), reason);
    return Send(p, false);
}

bool TServerRequests::StartExport(const std::string& reason) {
    TCSDataPacket p = NewPacket(rtStartExport, NameFor({}), reason);
    return Send(p, false);
}

bool TServerRequests::MakeImport(const TInfo2Items& collection, const TInfo2Item* parent) {
    if (IsOfflineCopy()) return Refuse(kTextOfflineRefused);
    const std::string name = NameFor({});
    if (name.empty()) return Refuse(kTextNoDatabase);
    std::vector<const TInfo2Item*> items;
    for (const TInfo2Item& item : collection) items.push_back(&item);
    TCSDataPacket p = NewPacket(rtImport, name, EntriesDatabase(items, false), parent ? parent->FingerPrint() : "");
    // The first item's fingerprint tells the answer from another client's import into the same
    // folder. For an empty collection the type, name and parent alone decide.
    return Send(p, true, false, items.empty() ? std::string() : items.front()->FingerPrint());
}

// ---------------------------------------------------------------- the database

bool TServerRequests::CloseFile() {
    const std::string name = NameFor({});
    if (name.empty()) return Refuse(kTextNoDatabase);
    TCSDataPacket p = NewPacket(rtCloseFile, name);
    return Send(p, true);
}

// The stream is emptied before sending, so a failed request leaves no older content in it. The
// busy test must come before that, or a nested call would wipe the stream a running request is
// filling.
bool TServerRequests::GetFile(const std::string& name, TMemoryStream& database, TServerMetadata* metadata) {
    if (Busy()) return Refuse(kTextServerBusy);
    database.SetSize(0);
    TCSDataPacket p = NewPacket(rtGetFile, name);
    FServerStream = &database;
    // Reset so that a failed request does not hand out an earlier file's metadata.
    FMetadata = {};
    const bool ok = Send(p, true);
    FServerStream = nullptr;
    if (metadata) *metadata = FMetadata;
    return ok;
}

// ---------------------------------------------------------------- answers

std::string TServerRequests::ResultText(uint32_t result, const std::string& text) {
    // Only codes 0 and 9 pass on the server's own text, and 9 has a fallback when that is empty.
    // An unlisted code, such as 21, gives an empty string.
    switch (result) {
        case 0: return text;
        case 1: return kTextNotConnected;
        case 2: return "Object not found on server.";
        case 3: return "Object was locked by different user. Please try again later.";
        case 4: return "Access denied.";
        case 5: return "The Server is not running.";
        case 6: return "Object was corrupted.";
        case 7: return "User already exists.";
        case 8: return "This operation requires Administrator account.";
        case 9: return text.empty() ? std::string("Internal server error.") : text;
        case 16: return "Registration error.";
        case 17: return "The folder already exists.";
        case 18: return "The folder is not empty.";
        default: return {};
    }
}

std::string TServerRequests::LastServerResponse() const {
    if (FLocalError) return FLocalText;
    return ResultText(FClient.LastServerError(), FClient.LastServerResponse());
}

uint32_t TServerRequests::LastServerError() const {
    // Every local failure reports 1, whatever its cause, so only LastServerResponse tells a busy
    // connection from a refused offline change.
    return FLocalError ? 1 : FClient.LastServerError();
}

// ---------------------------------------------------------------- the dispatcher

void TServerRequests::Fail(const std::string& text) {
    // Only a failure on the answer fails the request in flight. Another client's notice that
    // cannot be applied must not turn this client's request into an error.
    if (FHandlingAnswer) FPacketFailed = true;
    if (!text.empty()) FFailText = text;
    FClient.SetPacketResult(false, text.empty() ? nullptr : &text);
}

// True when the packet succeeded and names the open database. The handlers behind it may use
// FDatabase.File without testing it.
bool TServerRequests::Guard(const TCSDataPacket& packet) const {
    return FDatabase.File && packet.dwResult == 0 && !FDatabase.Name.empty() &&
           SameText(GetPacketText(packet), FDatabase.Name);
}

bool TServerRequests::AnswersInFlight(const TCSDataPacket& packet) const {
    if (!FInFlight || (packet.dwRequestType & ~kOfflineRequestBit) != (FInFlightType & ~kOfflineRequestBit)) return false;
    // An error counts as the answer on its type alone; its name and subject are not compared.
    if (packet.dwResult != 0) return true;
    if (!SameText(GetPacketText(packet), FInFlightText)) return false;
    if (EchoesSubject(FInFlightType) && !SameText(GetPacketData2(packet), FInFlightKey)) return false;
    // A creation is told from another client's by the entry it carries.
    if (!FInFlightEntry.empty()) {
        // Searches the raw bytes without loading the database. This match is exact, while the
        // comparisons above go through SameText.
        const std::string_view data(reinterpret_cast<const char*>(packet.Data.data()), packet.Data.size());
        return data.find(FInFlightEntry) != std::string_view::npos;
    }
    return true;
}

// Null for an empty fingerprint or without an open file. The pointer is good only until the tree
// changes, so queued work keeps fingerprints and looks them up again.
TInfo2Item* TServerRequests::Find(const std::string& fingerPrint) const {
    if (!FDatabase.File || fingerPrint.empty()) return nullptr;
    return FDatabase.File->Passwords.FindByFinger(fingerPrint, true);
}

void TServerRequests::ProcessPacket(const TCSDataPacket& packet) {
    if (BeforePacket) BeforePacket();
    const uint32_t type = packet.dwRequestType & ~kOfflineRequestBit;
    FHandlingAnswer = AnswersInFlight(packet);
    // Set before the packet is applied, so that an answer whose handling fails still ends the wait
    // in Send.
    if (FHandlingAnswer) FAnswerSeen = true;
    // Resets the flag on every return and exception below. If it stayed set, Fail on a later
    // notice would count against the request.
    struct TLeave {
        bool& Flag;
        ~TLeave() { Flag = false; }
    } leave{FHandlingAnswer};
    try {
        if (IsTreeNotice(type) && !Guard(packet)) {
            // The answer to a request about another database (a post-back) keeps its result.
            if (FHandlingAnswer) {
                // Data in this answer is an error text, even when the result code is 0, so the
                // request is reported as failed with it.
                if (type == rtDeleteItems && !GetPacketData(packet).empty()) Fail(GetPacketData(packet));
                if (type == rtLoadDocument && packet.dwResult == 0) WriteDocument(packet);
                return;
            }
            return Fail();
        }
        switch (type) {
            case rtServerFiles:
            case rtServerData:
                // A failed answer keeps the server data read earlier.
                if (packet.dwResult != 0) return;
                ReadServerData(GetPacketData(packet), FServerData);
                if (FView && FServerData.AddonPort) FView->AddonPort(*FServerData.AddonPort);
                if (FView) FView->ServerDataChanged();
                return;
            case rtAllowedFiles:
                if (packet.dwResult != 0) {
                    if (FView) FView->AllowedFilesRefused(ResultText(packet.dwResult, GetPacketText(packet)));
                    return;
                }
                FAllowedFiles = Lines(GetPacketData(packet));
                ApplyMetadata(GetPacketData2(packet));
                if (FView) FView->AllowedFilesChanged();
                return;
            case rtGetFile:
                // A file is taken only as the answer to GetFile. The stream is emptied even for an
                // error, and after a success it is rewound so that the caller reads from the
                // start.
                if (!FHandlingAnswer) return;
                if (FServerStream) FServerStream->SetSize(0);
                if (packet.dwResult != 0) return;
                ApplyMetadata(GetPacketData2(packet));
                if (FServerStream) {
                    FServerStream->WriteBuffer(packet.Data.data(), static_cast<int64_t>(packet.Data.size()));
                    FServerStream->Seek(0, TSeekOrigin::soBeginning);
                }
                return;
            case rtLocalPolicy:
                // Result 20 is recorded as a success and no policy is passed to the view.
                if (packet.dwResult == 20) return FClient.SetPacketResult(true);
                if (packet.dwResult == 0 && !packet.Data.empty() && FView) FView->PolicyReceived(GetPacketData(packet));
                return;
            case rtForceClose:
                if (packet.dwResult == 0 && FView) FView->ForceClose();
                return;
            case rtFileDeletedByAdmin: {
                // Guard has already checked the name, so this is about the open database. The
                // connection is closed before the view hears of the deletion.
                const std::string name = GetPacketText(packet);
                FClient.DisconnectFromServer();
                if (FView) FView->DatabaseDeleted(name);
                return;
            }
            case rtLockItem:
                if (FHandlingAnswer && !SameText(GetPacketData2(packet), FLockedObject)) Fail();
                return;
            case rtLoadDocument:
                return WriteDocument(packet);
            case rtUpdateItem:
                return ApplyUpdate(packet);
            case rtCreateItem:
                return ApplyCreate(packet, false);
            case rtCreateFolder:
                return ApplyCreate(packet, true);
            case rtItemDeleted:
            case rtFolderDeleted:
                return Remove({GetPacketData2(packet)});
            case rtRenameFolder: {
                TInfo2Item* folder = Find(GetPacketData2(packet));
                if (!folder || !folder->IsGroup()) return Fail();
                // A folder's name is the ID of its sub-item collection. The rename is applied for
                // this client's own request too, since RenameFolder leaves the local tree alone.
                folder->SubItems.SetID(GetPacketData(packet));
                if (SameText(folder->FingerPrint(), FLockedObject)) FLockedObject.clear();
                if (FView) FView->EntryChanged(folder->FingerPrint());
                return;
            }
            case rtMoveItem:
                return ApplyMove(packet);
            case rtAddImage:
                return ApplyIcon(packet, true);
            case rtDeleteImage:
                return ApplyIcon(packet, false);
            case rtUpdateFolder:
                return ApplyFolderProps(packet);
            case rtImport:
                return ApplyImport(packet);
            case rtDeleteItems: {
                std::vector<std::string> fps = Lines(GetPacketData2(packet));
                // Reversed, so that entries listed after their folder are removed before it.
                std::reverse(fps.begin(), fps.end());
                Remove(fps);
                // A partly failed deletion arrives with both parts: the listed entries are
                // removed, and the text still makes the request fail.
                if (!GetPacketData(packet).empty()) Fail(GetPacketData(packet));
                return;
            }
            default:
                return;
        }
    } catch (const std::exception& e) {
        // An exception in a handler ends here: it is logged and fails this packet, and later
        // packets are processed as usual.
        nvWarning(lcRequests) << "packet " << packet.dwRequestType << " not applied: " << e.what();
        Fail();
    }
}

void TServerRequests::ApplyMetadata(const std::string& json) {
    FMetadata = ReadMetadataForClient(json);
    if (FView && FMetadata.AddonPort) FView->AddonPort(*FMetadata.AddonPort);
}

void TServerRequests::WriteDocument(const TCSDataPacket& packet) {
    if (!FBufferStream || !FHandlingAnswer) return;
    // Replaces what the caller's stream held. A short write empties it again, so that a cut
    // document is not taken for a whole one.
    FBufferStream->SetSize(0);
    FBufferStream->Seek(0, TSeekOrigin::soBeginning);
    const int64_t n = static_cast<int64_t>(packet.Data.size());
    if (FBufferStream->Write(packet.Data.data(), n) != n) {
        FBufferStream->SetSize(0);
        return Fail();
    }
    FBufferStream->Seek(0, TSeekOrigin::soBeginning);
}

// Tests the item and its whole sub-tree, so that ApplyCreate can refuse a packet as a whole before
// anything is added.
bool TServerRequests::Collides(const TInfo2Item& item) const {
    if (Find(item.FingerPrint())) return true;
    for (const TInfo2Item& sub : item.SubItems)
        if (Collides(sub)) return true;
    return false;
}

bool TServerRequests::AddCopy(const TInfo2Item& received, TInfo2Items& target) {
    // An item whose fingerprint the tree has already would stand twice in its index.
    if (received.FingerPrint().empty() || Find(received.FingerPrint())) return false;
    // Added empty first, because its rights come from the folder it stands in. If they are not
    // enough, it is taken out again.
    TInfo2Item& added = target.Add();
    // Judged by the rights it takes from its folder, before it is filled.
    if (!MayKeep(added)) {
        target.Delete(target.IndexOf(&added));
        return false;
    }
    if (!received.IsGroup()) {
        // Goes through a separate item, so that sub-items of a plain entry are dropped before they
        // reach the tree.
        TInfo2Item full;
        received.AssignTo(full);
        full.SubItems.Clear();
        full.AssignTo(added);
        return true;
    }
    received.CopyPropsTo(added);
    // Each sub-item is judged on its own: one that is known already or lacks rights is left out,
    // while the folder and its other items stay.
    for (const TInfo2Item& sub : received.SubItems) AddCopy(sub, added.SubItems);
    return true;
}

void TServerRequests::ApplyUpdate(const TCSDataPacket& packet) {
    // Shared, because a queued closure must keep the database alive and std::function needs a
    // closure that can be copied.
    std::shared_ptr<TPassFile> received = ReceivedDatabase(packet);
    if (received->Passwords.Empty()) {
        FLockedObject.clear();
        return Fail();
    }
    const TInfo2Item& r = received->Passwords[0];
    // Compared before the marker is cleared. This client's own change is in the tree already, so
    // its echo ends here.
    const bool own = SameText(r.FingerPrint(), FLockedObject);
    FLockedObject.clear();
    if (own) return;
    const TInfo2Item* local = Find(r.FingerPrint());
    if (!local || local->IsGroup() != r.IsGroup()) return Fail();
    // Taking the values frees the entry's history and lists, which a dialog may show.
    if (MustWait()) {
        FPending.push_back([this, received] { UpdateFrom(received->Passwords[0]); });
        return;
    }
    if (!UpdateFrom(r)) Fail();
}

// Looks the entry up again, because it may have been removed or replaced while the update was
// queued. False means that it is gone or is now of the other kind, folder or entry.
bool TServerRequests::UpdateFrom(const TInfo2Item& r) {
    TInfo2Item* local = Find(r.FingerPrint());
    if (!local || local->IsGroup() != r.IsGroup()) return false;
    if (local->IsGroup()) {
        // A folder keeps its sub-tree: only its own values change.
        r.CopyPropsTo(*local);
    } else {
        TInfo2Item copy;
        r.AssignTo(copy);
        copy.SubItems.Clear();
        copy.AssignTo(*local);
    }
    // The new values may have taken the user's rights away. The entry is then removed, which still
    // counts as an applied update.
    if (!MayKeep(*local)) {
        Remove({local->FingerPrint()});
        return true;
    }
    if (FView) FView->EntryChanged(local->FingerPrint());
    return true;
}

void TServerRequests::ApplyFolderProps(const TCSDataPacket& packet) {
    std::shared_ptr<TPassFile> received = ReceivedDatabase(packet);
    if (received->Passwords.Empty()) return Fail();
    const TInfo2Item& r = received->Passwords[0];
    const TInfo2Item* folder = Find(r.FingerPrint());
    if (!folder || !folder->IsGroup() || !r.IsGroup()) return Fail();
    // Only clears the marker: unlike in ApplyUpdate, the values are applied for this client's own
    // change as well.
    if (SameText(r.FingerPrint(), FLockedObject)) FLockedObject.clear();
    // Holds the received database and finds the folder anew when it runs, since it may be queued
    // and the folder may be gone by then.
    const auto apply = [this, received] {
        const TInfo2Item& props = received->Passwords[0];
        TInfo2Item* target = Find(props.FingerPrint());
        if (!target || !target->IsGroup()) return;
        props.CopyPropsTo(*target);
        if (FView) FView->EntryChanged(target->FingerPrint());
    };
    if (MustWait()) {
        FPending.push_back(apply);
        return;
    }
    apply();
}

// Adds another client's entry or folder at the parent named in data2, or at the top level when
// that is empty. It does not wait for dialogs, as no entry in the tree is freed.
void TServerRequests::ApplyCreate(const TCSDataPacket& packet, bool folder) {
    const std::string parentFp = GetPacketData2(packet);
    const auto received = ReceivedDatabase(packet);
    if (received->Passwords.Empty()) return Fail();
    const TInfo2Item& r = received->Passwords[0];
    if (Find(r.FingerPrint())) return;  // this client's own creation
    TInfo2Items* target = &FDatabase.File->Passwords;
    if (!parentFp.empty()) {
        TInfo2Item* parent = Find(parentFp);
        if (!parent || !parent->IsGroup()) {
            // A missing parent fails a folder's creation, while a plain entry is passed over
            // without an error.
            if (folder) Fail();
            return;
        }
        target = &parent->SubItems;
    }
    // The received item itself is known to be new at this point, so a hit comes from something
    // inside it.
    if (Collides(r)) return Fail();
    // Missing rights leave the item out and the view untold, but the packet still counts as a
    // success.
    if (AddCopy(r, *target) && FView) FView->EntriesAdded(parentFp);
    FClient.SetPacketResult(true);
}

void TServerRequests::ApplyMove(const TCSDataPacket& packet) {
    const std::string fp = GetPacketData2(packet);
    const std::string targetFp = GetPacketData(packet);
    TInfo2Item* item = Find(fp);
    if (!item) return Fail();
    TInfo2Items* target = &FDatabase.File->Passwords;
    if (!targetFp.empty()) {
        TInfo2Item* folder = Find(targetFp);
        if (!folder || !folder->IsGroup()) return Fail();
        target = &folder->SubItems;
    }
    // Nothing to do when the item stands in the target already.
    if (item->Collection() != target) item->SetCollection(target);  // raises for a move into itself
    // For this client's own move only the marker is cleared; the view is told of moves made by
    // others.
    if (item->FingerPrint() == FLockedObject) {
        FLockedObject.clear();
    } else if (FView) {
        FView->EntriesAdded(targetFp);
    }
}

void TServerRequests::ApplyImport(const TCSDataPacket& packet) {
    const std::string parentFp = GetPacketData2(packet);
    TInfo2Items* target = &FDatabase.File->Passwords;
    if (!parentFp.empty()) {
        TInfo2Item* parent = Find(parentFp);
        // The parent is checked before the data is loaded, so an import into an unknown folder
        // changes nothing.
        if (!parent || !parent->IsGroup()) return Fail();
        target = &parent->SubItems;
    }
    const auto received = ReceivedDatabase(packet);
    for (const TInfo2Item& r : received->Passwords) Merge(r, *target);
    if (FView) FView->EntriesAdded(parentFp);
    FClient.SetPacketResult(true);
}

// Joins folders by name: a received folder "Mail" with a and b puts both into an existing "Mail",
// whose own values and fingerprint stay. Anything else goes through AddCopy, so an entry with a
// known name is added beside the old one unless its fingerprint is known.
void TServerRequests::Merge(const TInfo2Item& received, TInfo2Items& target) {
    if (received.IsGroup()) {
        TInfo2Item* existing = target.Find(received.ID);
        if (existing && existing->IsGroup()) {
            // In document order, so the merged folder lists them as they came.
            for (const TInfo2Item& sub : received.SubItems) Merge(sub, existing->SubItems);
            return;
        }
    }
    AddCopy(received, target);
}

void TServerRequests::ApplyIcon(const TCSDataPacket& packet, bool added) {
    const std::string crcText = GetPacketData2(packet);
    if (!FLockedIcon.empty() && crcText == FLockedIcon) return;
    uint32_t crc = 0;
    try {
        // stoull alone is too lenient: it reads "12ab" as 12 and accepts "-1". The digit test
        // rejects both, and the range test rejects 4294967296, one more than 32 bits hold. In each
        // case crc stays 0.
        const unsigned long long value = std::stoull(crcText);
        if (value <= UINT32_MAX && crcText.find_first_not_of("0123456789") == std::string::npos)
            crc = static_cast<uint32_t>(value);
    } catch (const std::exception&) {
        crc = 0;
    }
    TIconItems& icons = FDatabase.File->IconItems;
    const int index = icons.FindIcon(crc);
    if (added) {
        // An icon the database has already is not added twice.
        if (index >= 0) return;
        TIconItem& icon = icons.Add();
        try {
            TMemoryStream stream(GetPacketData(packet));
            icon.LoadFromStream(stream);
            if (icon.SmallData().Size() == 0) throw EAbort();
        } catch (const std::exception&) {
            // The new icon is the last in the list. One that did not load is taken out before the
            // exception goes on to ProcessPacket, which fails the packet.
            icons.Delete(icons.Count() - 1);
            throw;
        }
        FClient.SetPacketResult(true);
    } else {
        if (index < 0) return;
        // Hidden rather than deleted, so the icon stays in the list and the positions of the
        // others do not shift.
        icons[index].Hidden = true;
    }
    if (FView) FView->IconsChanged();
}

// ---------------------------------------------------------------- removals

bool TServerRequests::MustWait() const {
    // Earlier queued work also forces waiting, so that changes keep their order: an update must
    // not overtake a removal that came before it.
    return FInFlight || !FPending.empty() || (FView && FView->ModalDialogCount() > 0);
}

void TServerRequests::Remove(const std::vector<std::string>& fingerPrints) {
    // A dialog, or the caller of the request in flight, may hold any entry:
    // nothing is freed until they are done.
    if (MustWait()) {
        // The list is captured by value, since the caller's may be a temporary that is gone when
        // the queue runs.
        FPending.push_back([this, fingerPrints] { RemoveNow(fingerPrints); });
        return;
    }
    RemoveNow(fingerPrints);
}

void TServerRequests::RemoveNow(const std::vector<std::string>& fingerPrints) {
    std::vector<std::string> present;
    // Fingerprints not in the tree are dropped first, so the view hears only of entries that
    // exist, and of nothing when none is left.
    for (const std::string& fp : fingerPrints)
        if (Find(fp)) present.push_back(fp);
    if (present.empty()) return;
    // Called while the entries are still in the tree, so that the view can let go of them;
    // EntriesRemoved follows once they are out.
    if (FView) FView->RemovingEntries(present);
    for (const std::string& fp : present) {
        // Gone already when it lay inside a folder removed before it.
        TInfo2Item* item = Find(fp);
        if (item && item->Collection()) item->Collection()->Extract(*item);
    }
    if (FView) FView->EntriesRemoved();
}

// Runs the queued changes in the order they came. It has to be called once a request or dialog has
// ended, because the queue does not start by itself.
void TServerRequests::ApplyPending() {
    if (BeforePacket) BeforePacket();
    // Tested again each round, since a queued change calls the view, which may open a dialog or
    // send a request.
    while (!FPending.empty() && !FInFlight && !(FView && FView->ModalDialogCount() > 0)) {
        const std::function<void()> next = std::move(FPending.front());
        // Taken off before it runs, because it may queue more and MustWait looks at the queue.
        // With a single queued update that costs the user the rights, the queue is empty by then
        // and Remove acts at once.
        FPending.pop_front();
        // Without an open file the queued work is dropped, as there is no tree to apply it to.
        if (FDatabase.File) next();
    }
}

}  // namespace nv
