// Sharing entries of an enterprise-server database with other users of the
// server: the grant wizard, the list of the grants the signed-in user made
// with their revocation, and what both need of the server (its users, the
// add and delete requests for permissions). The Database Manager installs
// its server requests; until then there are no users and every request fails.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

class TInfo2Item;
class TPWDAccessRights;

// Role bits of the users who may approve access to sealed entries.
constexpr uint32_t kApproverRoles = 1 | 2 | 4;

// A user of the enterprise server as its user list gives it.
struct TSharingUser {
    std::string ID;
    std::string Name;  // the account
    std::string FullName;
    std::string Email;
    uint32_t Roles = 0;
    bool SuperAdmin = false;
};

class ISharingServer {
public:
    virtual ~ISharingServer() = default;
    virtual std::vector<TSharingUser> ServerUsers() const { return {}; }
    // Requests 90166 and 90168; false with LastServerResponse on a refusal.
    virtual bool AddPermission(const TPWDAccessRights& permission) {
        (void)permission;
        return false;
    }
    virtual bool DeletePermission(const TPWDAccessRights& permission) {
        (void)permission;
        return false;
    }
    virtual QString LastServerResponse() const { return {}; }
};

ISharingServer& SharingServer();
// nullptr puts the default back. The caller keeps ownership.
void SetSharingServer(ISharingServer* server);

// The rights an entry's grant may give: use, and of read, modify and delete
// those the signed-in user holds on the entry.
uint32_t OfferedGrantRights(const TInfo2Item& entry);
// Five characters "XRMID", "-" for each right missing (8201 gives "XR--D").
QString RightsText(uint32_t rights);

}  // namespace nv
