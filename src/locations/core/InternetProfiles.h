// What the internet-server profiles show and how the profile editor stores
// its fields: the protocol names, the preset services and the storing rules.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "database/settings/ServerList.h"

namespace nv {

// "FTP", "HTTP", "SFTP (per SSH2)", ... in TServerType order (not translated).
const char* ServerTypeDisplayName(TServerType type);

struct TWebDAVService {
    const char* Name;
    const char* URL;
    const char* Port;
    const char* Path;
    int ImageIndex;
    TServerType ServerType;
};
// The nine preset services; ServiceID is the row.
extern const std::array<TWebDAVService, 9> kWebDAVServices;
// The preset row of a ServiceID, nullptr outside the table.
const TWebDAVService* ServiceOf(int serviceID);

// The editor's fields as typed.
struct TProfileFields {
    int ServiceID = 0;
    TServerType ServerType = stSFTP;
    std::string Host;
    std::string Port;  // the port combo's text
    int PortIndex = -1;  // the port combo's selected item: 0 "Auto", 2 "990"
    std::string Path;
    std::string UserName;
    std::string Password;
    bool Passive = false;
};

// The fields an editor shows for a profile: a new profile made from a
// preset starts as the preset; an existing one keeps its own address,
// port and path (the preset only names the service).
TProfileFields LoadProfileFields(const TServerItem& server, bool isNew);
// Stores the fields: host through its setter (no scheme), "Auto" and "990"
// from the list store no port, host, path and user name trimmed, the
// password kept as typed, "<%USERNAME%>" in the path replaced.
void StoreProfileFields(const TProfileFields& fields, TServerItem& server);

}  // namespace nv
