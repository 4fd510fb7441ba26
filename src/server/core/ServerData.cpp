/*
 * Turns the server's two JSON texts into plain structures through small helpers that yield nothing
 * for a missing or unusable member instead of raising. Both readers check the nesting depth, then
 * parse, then accept only an object as root. ReadServerData updates the caller's structure in
 * place, so what is not found keeps its value, while ReadMetadataForClient starts from an empty
 * result at each call.
 */
#include "server/core/ServerData.h"

#include <nlohmann/json.hpp>

#include "base/JsonDepth.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/AccessRights.h"

namespace nv {

namespace {

LogCategory lcServerData("nv.server.data");

// Integers are accepted too and become decimal text, so an id sent as 42 reads as "42". Other
// kinds, such as null, a boolean or a fraction, count as absent.
std::optional<std::string> Text(const nlohmann::json& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return std::nullopt;
}

std::optional<int> Integer(const nlohmann::json& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        // Without this range test 4294967298 would be cast to 2, which ReadMetadataForClient takes
        // for read-only.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (it->is_string()) {
        int v = 0;
        if (TryStrToInt(it->get<std::string>(), v)) return v;
    }
    return std::nullopt;
}

// A port outside 1 to 65535 counts as absent.
std::optional<int> Port(const nlohmann::json& o) {
    auto port = Integer(o, "addon_port");
    if (port && (*port < 1 || *port > 65535)) return std::nullopt;
    return port;
}

void Set(std::string& field, const nlohmann::json& o, const char* name) {
    if (auto v = Text(o, name)) field = std::move(*v);
}

}  // namespace

bool TNVServerUser::IsSuperAdmin() const {
    return SameText(ID, kSuperAdministratorID);
}

// Gives the first match. The pointer leads into the vector, so it must not be kept across a change
// of the list, such as the clearing in ReadServerData.
const TNVServerUser* TNVServerUsers::FindById(std::string_view id) const {
    for (const TNVServerUser& u : *this)
        if (SameText(u.ID, id)) return &u;
    return nullptr;
}

void ReadServerData(std::string_view json, TNVServerData& data) {
    try {
        // Nested deeper it counts as no JSON: copies and printing recurse a level at a time.
        if (!JsonNestingWithin(json)) return;
        const nlohmann::json root = nlohmann::json::parse(json);
        if (!root.is_object()) return;
        if (const auto files = root.find("files"); files != root.end() && files->is_array()) {
            data.ServerFiles.clear();
            for (const auto& f : *files) {
                if (data.ServerFiles.size() >= kMaxServerListSize) break;
                // An entry that is no object ends the whole reading: the entries before it stay,
                // and the users, port and mirror status are not looked at.
                if (!f.is_object()) return;
                TNVServerFile& file = data.ServerFiles.emplace_back();
                Set(file.Name, f, "name");
                Set(file.ID, f, "id");
                Set(file.RightsString, f, "rights");
                Set(file.Comments, f, "comments");
            }
        }
        if (const auto users = root.find("users"); users != root.end() && users->is_array()) {
            data.ServerUsers.clear();
            for (const auto& u : *users) {
                if (data.ServerUsers.size() >= kMaxServerListSize) break;
                if (!u.is_object()) return;
                TNVServerUser& user = data.ServerUsers.emplace_back();
                Set(user.Name, u, "name");
                Set(user.ID, u, "id");
                Set(user.FullName, u, "fullname");
                Set(user.Email, u, "email");
                user.Roles = Integer(u, "roles").value_or(0);
            }
        }
        // An absent or unusable value leaves the earlier one in place, unlike Roles above, which
        // falls back to 0.
        if (auto port = Port(root)) data.AddonPort = port;
        if (auto mirror = Integer(root, "mirror_status")) data.MirrorStatus = mirror;
    } catch (const std::exception&) {
        LogCurrentException(lcServerData, "server data not read as JSON");
        // Not JSON: what was read stays.
    }
}

TServerMetadata ReadMetadataForClient(std::string_view json) {
    TServerMetadata m;
    if (json.empty()) return m;
    try {
        if (!JsonNestingWithin(json)) return m;
        const nlohmann::json root = nlohmann::json::parse(json);
        if (!root.is_object()) return m;
        m.AddonPort = Port(root);
        // Without a usable member the optional stays unset, so the caller can tell an unknown
        // state from false, which stands for a number other than 2.
        if (auto mirror = Integer(root, "mirror_status")) m.ReadOnly = *mirror == 2;
    } catch (const std::exception& e) {
        nvDebug(lcServerData) << "TfrmOpenPasswordFile.ReadMetadataForClient: " << e.what();
    }
    return m;
}

}  // namespace nv
