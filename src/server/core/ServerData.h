// The two JSON documents the server describes itself and a database with:
// the server data (91396, 91397) and the database metadata (data2 of 90114
// and 90115).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct TNVServerFile {
    std::string Name;  // as the server knows it: the text part of its requests
    std::string ID;
    std::string RightsString;
    std::string Comments;
};

struct TNVServerUser {
    std::string Name, ID, FullName, Email;
    int Roles = 0;  // bit set
    bool IsSuperAdmin() const;
};

class TNVServerUsers : public std::vector<TNVServerUser> {
public:
    const TNVServerUser* FindById(std::string_view id) const;
};

struct TNVServerData {
    std::vector<TNVServerFile> ServerFiles;
    TNVServerUsers ServerUsers;
    std::optional<int> AddonPort;
    std::optional<int> MirrorStatus;
};

struct TServerMetadata {
    std::optional<int> AddonPort;
    // Present: the database opens read-only exactly for 2.
    std::optional<bool> ReadOnly;
};

// The server data into data. A list whose member is absent keeps its old
// content; what was read before a failure stays. Never raises. Counts above
// kMaxServerListSize are cut there.
void ReadServerData(std::string_view json, TNVServerData& data);
// The metadata; empty or unreadable text gives nothing. Never raises.
TServerMetadata ReadMetadataForClient(std::string_view json);

inline constexpr size_t kMaxServerListSize = 100000;

}  // namespace nv
