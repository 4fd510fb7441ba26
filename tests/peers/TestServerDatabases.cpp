#include "TestServerDatabases.h"

#include <sys/socket.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/StrUtils.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerRequests.h"

using namespace nv;

namespace nvtest {

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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

void TTestDatabases::Configure(const std::map<std::string, std::vector<std::string>>& args) {
    auto each = [&](const char* name, auto f) {
        if (auto it = args.find(name); it != args.end())
            for (const std::string& v : it->second) f(v);
    };
    each("database", [&](const std::string& v) {
        auto [name, file] = Split(v, '=');
        FFiles[LowerCase(name)] = file;
    });
    each("database-for", [&](const std::string& v) {
        auto [userName, file] = Split(v, '=');
        FUserFiles[LowerCase(userName)] = file;
        auto [user, name] = Split(userName, ':');
        if (!FFiles.count(LowerCase(name))) FFiles[LowerCase(name)] = {};
    });
    each("readonly", [&](const std::string& v) { FReadOnly.insert(LowerCase(v)); });
    each("also-user", [&](const std::string& v) {
        auto [user, password] = Split(v, ':');
        FUsers[user] = password;
    });
    each("metadata", [&](const std::string& v) { FMetadata = v; });
    each("server-data", [&](const std::string& v) { FServerData = v; });
    each("allowed-files", [&](const std::string& v) {
        std::string lines = v;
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
    for (auto it = FLocks.begin(); it != FLocks.end();)
        it = it->second == id ? FLocks.erase(it) : std::next(it);
}

void TTestDatabases::ShutdownAll() {
    std::lock_guard lock(FM);
    for (auto& [id, c] : FConnections)
        if (c->Fd >= 0) ::shutdown(c->Fd, SHUT_RDWR);
}

std::string TTestDatabases::StreamFor(const std::string& user, const std::string& name) const {
    const std::string key = LowerCase(user + ":" + name);
    if (auto it = FUserFiles.find(key); it != FUserFiles.end()) return ReadAll(it->second);
    if (auto it = FFiles.find(LowerCase(name)); it != FFiles.end() && !it->second.empty()) return ReadAll(it->second);
    return {};
}

std::string TTestDatabases::ServerData() const {
    if (!FServerData.empty()) return FServerData;
    nlohmann::ordered_json json;
    json["files"] = nlohmann::ordered_json::array();
    int n = 0;
    for (const auto& [name, file] : FFiles)
        json["files"].push_back({{"name", name}, {"id", std::to_string(++n)}, {"rights", "XRMID"}, {"comments", ""}});
    json["users"] = nlohmann::ordered_json::array();
    json["users"].push_back({{"name", "alice"}, {"id", "A1"}, {"fullname", "Alice"}, {"email", "alice@example.org"},
                             {"roles", "6"}});
    for (const auto& [user, password] : FUsers)
        json["users"].push_back({{"name", user}, {"id", "U-" + user}, {"fullname", user}, {"email", ""}, {"roles", 0}});
    return json.dump();
}

void TTestDatabases::Broadcast(const TTestConnection& from, const std::string& database, const TPush& push, bool all) {
    std::lock_guard lock(FM);
    for (auto& [id, c] : FConnections) {
        if (id == from.Id) continue;
        std::lock_guard inner(c->M);
        if (!c->SignedIn) continue;
        if (all || c->OpenDatabases.count(LowerCase(database))) c->Outbox.push_back(push);
    }
}

bool TTestDatabases::Handle(TTestConnection& from, const TCSDataPacket& request, std::vector<TPush>& answers) {
    const uint32_t type = request.dwRequestType & ~kOfflineRequestBit;
    TPush answer;
    answer.Type = request.dwRequestType;
    answer.Text = GetPacketText(request);
    const std::string name = answer.Text;
    // Copied only for the requests this handles: the plain echo takes frames of any size.
    const auto data = [&] { return GetPacketData(request); };
    const std::string data2 = GetPacketData2(request);
    const bool readOnly = FReadOnly.count(LowerCase(from.User)) > 0;
    auto refuse = [&](uint32_t result, const std::string& text = {}) {
        answer.Result = result;
        answer.Text = text;
        answers.push_back(answer);
        return true;
    };
    if (type == rtTestPush) {
        TPush push;
        try {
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
    if (type == rtServerFiles) {
        answer.Data = ServerData();
        answers.push_back(answer);
        return true;
    }
    if (type == rtGetFile) {
        std::string stream;
        {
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
        if (!permission && !FFiles.count(LowerCase(name))) return false;
    }
    if (type == rtCloseFile) {
        std::lock_guard lock(from.M);
        from.OpenDatabases.erase(LowerCase(name));
        answers.push_back(answer);
        return true;
    }
    const std::string lockKey = LowerCase(data2);
    if (type == rtLockItem) {
        std::lock_guard lock(FM);
        auto it = FLocks.find(lockKey);
        if (readOnly) return refuse(4);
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
        if (readOnly) return refuse(type == rtAddCategory || type == rtDeleteCategory ? 4 : 8);
        answers.push_back(answer);
        return true;
    }
    if (IsChange(type)) {
        if (readOnly) return refuse(4);
        if (type == rtUpdateItem || type == rtUpdateFolder) {
            std::lock_guard lock(FM);
            auto it = FLocks.find(lockKey);
            if (it != FLocks.end() && it->second != from.Id) return refuse(3);
        }
        answer.Data = data();
        answer.Data2 = data2;
        if (type == rtDeleteItems) answer.Data.clear();  // no failure text
        answers.push_back(answer);
        TPush push = answer;
        push.Type = type;
        Broadcast(from, name, push, false);
        return true;
    }
    return false;
}

}  // namespace nvtest
