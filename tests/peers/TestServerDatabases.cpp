/*
 * Answers the database requests of test clients from files and in-memory state and passes accepted
 * changes on to the other connections. Handle tries the request types in turn and fills the
 * answers; grants and seals go through HandleSharing, where CheckSharing tests a grant against the
 * user's own stream. Broadcast puts pushes into the other connections' outboxes. FM guards the
 * connections, locks, documents, grants and seals, and a connection's M guards its open databases
 * and outbox. Where both are held, FM comes first. Neither mutex is recursive, so Broadcast and
 * CheckSharing must be called with FM free.
 */
#include "TestServerDatabases.h"

#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/StrUtils.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/model/AccessRights.h"
#include "database/model/PassFile.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerRequests.h"

using namespace nv;

namespace nvtest {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Cuts at the first separator only, so later ones stay in the second part: "bob:a:b" at ':' gives
// "bob" and "a:b". Without a separator the whole text is the first part.
std::pair<std::string, std::string> Split(const std::string& text, char at) {
    const size_t i = text.find(at);
    if (i == std::string::npos) return {text, {}};
    return {text.substr(0, i), text.substr(i + 1)};
}

// Requests that change a database: answered to the author, pushed to the others.
bool IsChange(uint32_t type) {
    switch (type) {
        case rtUpdateItem: case rtCreateItem: case rtCreateFolder: case rtRenameFolder: case rtMoveItem:
        case rtAddImage: case rtDeleteImage: case rtUpdateFolder: case rtImport: case rtDeleteItems:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Takes no lock, so it must run before connections are served: Knows, ServerData and Handle read
// these settings without FM.
void TTestDatabases::Configure(const std::map<std::string, std::vector<std::string>>& args) {
    auto each = [&](const char* name, auto f) {
        // A switch that was not given leaves the field's default. For a switch with a single
        // value, the last one given wins.
        if (auto it = args.find(name); it != args.end())
            for (const std::string& v : it->second) f(v);
    };
    each("database", [&](const std::string& v) {
        auto [name, file] = Split(v, '=');
        FFiles[LowerCase(name)] = file;
    });
    each("database-for", [&](const std::string& v) {
        auto [userName, file] = Split(v, '=');
        // The key is the whole "user:name" in lower case, the same form StreamFor and
        // OpenDatabaseOf build for their lookup.
        FUserFiles[LowerCase(userName)] = file;
        auto [user, name] = Split(userName, ':');
        // Makes the name known even without a common file, because Handle looks for databases in
        // FFiles alone. The test keeps a file that --database has already set.
        if (!FFiles.count(LowerCase(name))) FFiles[LowerCase(name)] = {};
    });
    each("readonly", [&](const std::string& v) { FReadOnly.insert(LowerCase(v)); });
    each("also-user", [&](const std::string& v) {
        auto [user, password] = Split(v, ':');
        FUsers[user] = password;
    });
    each("metadata", [&](const std::string& v) { FMetadata = v; });
    each("server-data", [&](const std::string& v) { FServerData = v; });
    each("db-password", [&](const std::string& v) { FDbPassword = v; });
    each("refuse-update", [&](const std::string& v) { FRefuseUpdates.insert(LowerCase(v)); });
    each("allowed-files", [&](const std::string& v) {
        std::string lines = v;
        // "a=1;b=2" becomes "a=1\r\nb=2". The replacement holds no semicolon, so the loop ends.
        for (size_t at; (at = lines.find(';')) != std::string::npos;) lines.replace(at, 1, "\r\n");
        FAllowedFiles = lines;
    });
}

bool TTestDatabases::AllowedFilesPush(TPush& push) const {
    if (FAllowedFiles.empty()) return false;
    push.Type = rtAllowedFiles;
    push.Data = FAllowedFiles;
    push.Data2 = FMetadata;
    return true;
}

// Knows only the accounts from --also-user. The user name must match in case, unlike the
// lower-case keys used elsewhere.
bool TTestDatabases::Knows(const std::string& user, const std::string& password) const {
    const auto it = FUsers.find(user);
    return it != FUsers.end() && it->second == password;
}

void TTestDatabases::Register(const std::shared_ptr<TTestConnection>& connection) {
    std::lock_guard lock(FM);
    FConnections[connection->Id] = connection;
}

void TTestDatabases::Unregister(int id) {
    std::lock_guard lock(FM);
    FConnections.erase(id);
    // Releases the item locks of the connection that is leaving; otherwise they would refuse the
    // other clients with 3 for the rest of the run. erase returns the next entry, which keeps the
    // loop valid.
    for (auto it = FLocks.begin(); it != FLocks.end();)
        it = it->second == id ? FLocks.erase(it) : std::next(it);
}

void TTestDatabases::ShutdownAll() {
    std::lock_guard lock(FM);
    // shutdown ends the traffic in both directions but leaves the descriptor open, so its number
    // cannot be reused while another thread still works with it.
    for (auto& [id, c] : FConnections)
        if (c->Fd >= 0) ::shutdown(c->Fd, SHUT_RDWR);
}

// The user's own stream goes before the common file. The result is empty when the database is
// known only through another user's stream.
std::string TTestDatabases::StreamFor(const std::string& user, const std::string& name) const {
    const std::string key = LowerCase(user + ":" + name);
    if (auto it = FUserFiles.find(key); it != FUserFiles.end()) return ReadAll(it->second);
    if (auto it = FFiles.find(LowerCase(name)); it != FFiles.end() && !it->second.empty()) return ReadAll(it->second);
    return {};
}

std::string TTestDatabases::ServerData() const {
    if (!FServerData.empty()) return FServerData;
    // The ordered type writes the members in the order they are added here.
    nlohmann::ordered_json json;
    json["files"] = nlohmann::ordered_json::array();
    int n = 0;
    // The ids count the databases in the order of the map, by lower-case name: "alpha" and "beta"
    // get "1" and "2". Adding a database that sorts earlier shifts the ids after it.
    for (const auto& [name, file] : FFiles)
        json["files"].push_back({{"name", name}, {"id", std::to_string(++n)}, {"rights", "XRMID"}, {"comments", ""}});
    json["users"] = nlohmann::ordered_json::array();
    json["users"].push_back({{"name", "alice"}, {"id", "A1"}, {"fullname", "Alice"}, {"email", "alice@example.org"},
                             {"roles", "6"}});
    for (const auto& [user, password] : FUsers)
        json["users"].push_back({{"name", user}, {"id", "U-" + user}, {"fullname", user}, {"email", ""}, {"roles", 0}});
    return json.dump();
}

// Skips the sender and connections that have not signed in. With all set, the database name plays
// no part; otherwise only connections that have it open get the push.
void TTestDatabases::Broadcast(const TTestConnection& from, const std::string& database, const TPush& push, bool all) {
    std::lock_guard lock(FM);
    for (auto& [id, c] : FConnections) {
        if (id == from.Id) continue;
        std::lock_guard inner(c->M);
        if (!c->SignedIn) continue;
        if (all || c->OpenDatabases.count(LowerCase(database))) c->Outbox.push_back(push);
    }
}

std::unique_ptr<TPassFile> TTestDatabases::OpenDatabaseOf(TTestConnection& from,
                                                           const std::string& fingerPrint) const {
    std::set<std::string> open;
    {
        // Copies the set so that M is free again before FM is taken below. Broadcast takes FM and
        // then M, so waiting for FM with M held could deadlock.
        std::lock_guard lock(from.M);
        open = from.OpenDatabases;
    }
    std::unique_ptr<TPassFile> only;
    for (const std::string& name : open) {
        std::string file;
        {
            std::lock_guard lock(FM);
            if (auto it = FUserFiles.find(LowerCase(from.User + ":" + name)); it != FUserFiles.end())
                file = it->second;
            else if (auto f = FFiles.find(name); f != FFiles.end())
                file = f->second;
        }
        // A database known only through another user's stream has no file for this user.
        if (file.empty()) continue;
        TCurFile info;
        info.FileType = DetectFileType(file);
        info.GetInfoFromFile(file);
        info.Key = info.KeyFromPassword(FDbPassword, nullptr);
        auto db = LoadPassFileFromFile(file, info.Key);
        if (SameText(db->FingerPrint, fingerPrint)) return db;
        // A database with another fingerprint counts only if it is the single open one. With two
        // open and no match the result is null, which CheckSharing turns into 2.
        only = open.size() == 1 ? std::move(db) : nullptr;
    }
    return only;
}

// Results: 0 accepted, 2 something named was not found, 4 more rights than the user holds, 6 the
// stream or the grant could not be read.
uint32_t TTestDatabases::CheckSharing(TTestConnection& from, uint32_t type, const TCSDataPacket& request) {
    std::unique_ptr<TPassFile> db;
    try {
        db = OpenDatabaseOf(from, GetPacketText(request));
    } catch (const std::exception&) {
        return 6;
    }
    if (!db) return 2;
    // The rights the user holds, as the user's stream gives them.
    db->ApplyAccessRights();
    // Collects the user's rights on one entry as a bit mask. An unknown entry gives 0, so a grant
    // that asks for any right on it is refused.
    const auto held = [&](const std::string& fp) -> uint32_t {
        const TInfo2Item* item = db->FindItem(fp);
        if (!item) return 0;
        const std::pair<bool, uint32_t> rights[] = {{item->CanUse(), arUse},
                                                    {item->CanRead(false), arRead},
                                                    {item->CanModify(), arModify},
                                                    {item->CanInsert(), arInsert},
                                                    {item->CanDelete(), arDelete}};
        uint32_t bits = 0;
        for (const auto& [has, bit] : rights) bits |= has ? bit : 0u;
        return bits;
    };
    if (type == rtRevokePermission) {
        for (std::string line : SplitString(GetPacketData(request), '\n')) {
            // The lines may end in CR LF; the split leaves the CR, which would spoil the
            // fingerprint lookup.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && !db->FindItem(line)) return 2;
        }
        return 0;
    }
    if (type == rtDeletePermission) {
        const std::string id = GetPacketData(request);
        std::lock_guard lock(FM);
        // The condition covers both lookups: a grant stored in the database or one added in this
        // run gives 0, anything else 2.
        return db->AccessPermissions.FindByFingerPrint(id) || FGrants.count(LowerCase(id)) ? 0 : 2;
    }
    TPWDAccessRights grant;
    try {
        grant.LoadFromJSON(nlohmann::json::parse(GetPacketData2(request)));
    } catch (const std::exception&) {
        return 6;
    }
    // Without an access policy the mask is all ones, its complement is 0 and this test refuses
    // nothing.
    if (grant.Attr & ~(db->AccessPolicy ? db->AccessRights : 0xFFFFFFFFu)) return 4;
    for (int i = 0; i < grant.ItemAllowRights.Count(); ++i) {
        const uint32_t wanted = static_cast<uint32_t>(StrToInt64Def(grant.ItemAllowRights.ValueFromIndex(i), 0));
        // One right too many is enough: wanted 5 with 4 held leaves 5 & ~4 = 1 and is refused,
        // while with 7 held nothing remains. A value that is not a number counts as 0.
        if (wanted & ~held(grant.ItemAllowRights.Names(i))) return 4;
    }
    std::lock_guard lock(FM);
    // Remembered only after all tests have passed, so that a later deletion finds the grant
    // although the database file is not changed.
    FGrants.insert(LowerCase(grant.ID));
    return 0;
}

// Returns false without an answer for categories, which Handle then answers itself. CheckSharing
// runs before FM is taken here because it locks FM too.
bool TTestDatabases::HandleSharing(TTestConnection& from, uint32_t type, const TCSDataPacket& request, TPush& answer,
                                   std::vector<TPush>& answers) {
    if (type == rtAddPermission || type == rtDeletePermission || type == rtRevokePermission) {
        answer.Result = CheckSharing(from, type, request);
        answers.push_back(answer);
        return true;
    }
    if (type != rtRequestApproval && type != rtBreakSeal) return false;
    const auto [sealId, entry] = Split(GetPacketData(request), '=');
    std::lock_guard lock(FM);
    if (sealId.empty() || entry.empty()) {
        answer.Result = 2;
    } else if (type == rtRequestApproval) {
        uint32_t& state = FSeals[LowerCase(sealId)];
        // A new seal starts at 0 and becomes 2. A repeated request never moves a seal back: 3
        // stays approved and 4 stays broken.
        state = std::max(state, 2u);
    } else if (auto it = FSeals.find(LowerCase(sealId)); it != FSeals.end() && it->second == 3) {
        it->second = 4;
    } else {
        answer.Result = 4;
    }
    answers.push_back(answer);
    return true;
}

bool TTestDatabases::Handle(TTestConnection& from, const TCSDataPacket& request, std::vector<TPush>& answers) {
    // The type is compared without the offline bit, but the answer returns the type exactly as the
    // client sent it.
    const uint32_t type = request.dwRequestType & ~kOfflineRequestBit;
    TPush answer;
    answer.Type = request.dwRequestType;
    answer.Text = GetPacketText(request);
    const std::string name = answer.Text;
    // Copied only for the requests this handles: the plain echo takes frames of any size.
    const auto data = [&] { return GetPacketData(request); };
    const std::string data2 = GetPacketData2(request);
    const bool readOnly = FReadOnly.count(LowerCase(from.User)) > 0;
    // Also called with FM held, so it must not lock anything.
    auto refuse = [&](uint32_t result, const std::string& text = {}) {
        answer.Result = result;
        answer.Text = text;
        answers.push_back(answer);
        return true;
    };
    if (type == rtTestPush) {
        TPush push;
        try {
            // A text that is no JSON object, or a member of the wrong type, throws as bad syntax
            // does and ends in result 9.
            const auto j = nlohmann::json::parse(name);
            push.Type = j.value("type", 0u);
            push.Result = j.value("result", 0u);
            push.Text = j.value("text", std::string());
        } catch (const std::exception&) {
            return refuse(9, "Bad push.");
        }
        push.Data = data();
        push.Data2 = data2;
        Broadcast(from, {}, push, true);
        answer.Text.clear();
        answers.push_back(answer);
        return true;
    }
    if (type == rtTestApproveSeal) {
        std::lock_guard lock(FM);
        auto it = FSeals.find(LowerCase(name));
        // Only a waiting seal can be approved; one that is unknown, already approved or broken
        // gives 2.
        if (it == FSeals.end() || it->second != 2) return refuse(2);
        it->second = 3;
        answers.push_back(answer);
        return true;
    }
    if (type == rtServerFiles) {
        answer.Data = ServerData();
        answers.push_back(answer);
        return true;
    }
    if (type == rtGetFile) {
        std::string stream;
        {
            // FM is released before from.M is taken below, so the two are not held together here.
            std::lock_guard lock(FM);
            if (!FFiles.count(LowerCase(name))) return refuse(2, "The database " + name + " does not exist.");
            stream = StreamFor(from.User, name);
        }
        {
            std::lock_guard lock(from.M);
            from.OpenDatabases.insert(LowerCase(name));
        }
        answer.Data = stream;
        answer.Data2 = FMetadata;
        answers.push_back(answer);
        return true;
    }
    const bool permission = type == rtAddPermission || type == rtDeletePermission || type == rtRevokePermission;
    {
        // Requests about a database the server does not hold get the plain echo.
        std::lock_guard lock(FM);
        // Sharing requests skip this test because their text is looked up as a fingerprint, not as
        // a database name.
        if (!permission && !FFiles.count(LowerCase(name))) return false;
    }
    if (type == rtCloseFile) {
        std::lock_guard lock(from.M);
        from.OpenDatabases.erase(LowerCase(name));
        answers.push_back(answer);
        return true;
    }
    // Locks, documents and refused updates share this key. It does not contain the database name.
    const std::string lockKey = LowerCase(data2);
    if (type == rtLockItem) {
        std::lock_guard lock(FM);
        auto it = FLocks.find(lockKey);
        if (readOnly) return refuse(4);
        // The connection that holds the lock may ask again and succeeds.
        if (it != FLocks.end() && it->second != from.Id) return refuse(3);
        FLocks[lockKey] = from.Id;
        answer.Data2 = data2;
        answers.push_back(answer);
        return true;
    }
    if (type == rtUnlockItem || type == rtAccessItem || type == rtStartPrinting || type == rtStartExport) {
        if (type == rtUnlockItem) {
            std::lock_guard lock(FM);
            if (auto it = FLocks.find(lockKey); it != FLocks.end() && it->second == from.Id) FLocks.erase(it);
        }
        // True with nothing added to answers tells the caller that the request is dealt with,
        // unlike false, which leads to the plain echo.
        return true;  // no answer
    }
    if (type == rtCreateDocument) {
        if (readOnly) return refuse(4);
        std::lock_guard lock(FM);
        FDocuments[lockKey] = data();
        answer.Data.clear();
        answers.push_back(answer);
        return true;
    }
    if (type == rtLoadDocument) {
        std::lock_guard lock(FM);
        auto it = FDocuments.find(lockKey);
        if (it == FDocuments.end()) return refuse(2);
        answer.Data = it->second;
        answer.Data2 = data2;
        answers.push_back(answer);
        return true;
    }
    if (type == rtAddPermission || type == rtDeletePermission || type == rtRevokePermission || type == rtAddCategory ||
        type == rtDeleteCategory || type == rtRequestApproval || type == rtBreakSeal) {
        // A read-only user gets 4 for categories but 8 for grants and seals.
        if (readOnly) return refuse(type == rtAddCategory || type == rtDeleteCategory ? 4 : 8);
        if (HandleSharing(from, type, request, answer, answers)) return true;
        answers.push_back(answer);
        return true;
    }
    if (IsChange(type)) {
        if (readOnly) return refuse(4);
        if (type == rtUpdateItem || type == rtUpdateFolder) {
            std::lock_guard lock(FM);
            auto it = FLocks.find(lockKey);
            // Only another connection's lock stops the update; an entry nobody has locked may be
            // changed. The block ends before Broadcast, which locks FM itself.
            if (it != FLocks.end() && it->second != from.Id) return refuse(3);
            if (FRefuseUpdates.count(lockKey)) return refuse(9, "The server refused the change.");
        }
        if (type == rtMoveItem) {
            std::lock_guard lock(FM);
            if (FRefuseUpdates.count(lockKey)) return refuse(9, "The server refused the move.");
        }
        answer.Data = data();
        answer.Data2 = data2;
        if (type == rtDeleteItems) answer.Data.clear();  // no failure text
        answers.push_back(answer);
        TPush push = answer;
        // The others get the type without the offline bit, even if the author's request carried
        // it.
        push.Type = type;
        Broadcast(from, name, push, false);
        return true;
    }
    return false;
}

}  // namespace nvtest
