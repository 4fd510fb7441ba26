/*
 * Moves a server profile between its stored form and the editor's text fields, with a table of
 * preset services as the source of defaults. LoadProfileFields fills the fields from the profile
 * and, for a new one, lays the preset over them; StoreProfileFields normalises them on the way
 * back. The two mirror each other on the port: an empty stored port is shown as "Auto", and "Auto"
 * is stored as empty.
 */
#include "locations/core/InternetProfiles.h"

#include <cctype>

#include "base/StrUtils.h"

namespace nv {

namespace {

std::string Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::string ReplaceNoCase(std::string text, std::string_view what, std::string_view with) {
    for (size_t i = 0; i + what.size() <= text.size();) {
        if (SameText(std::string_view(text).substr(i, what.size()), what)) {
            text.replace(i, what.size(), with);
            // Continues behind the inserted text, so a replacement that itself contains the
            // searched text is not replaced again.
            i += with.size();
        } else {
            ++i;
        }
    }
    return text;
}

}  // namespace

const char* ServerTypeDisplayName(TServerType type) {
    static constexpr const char* kNames[] = {"FTP",   "HTTP",   "SFTP (per SSH2)", "HTTPS", "FTPS (Implicit SSL)",
                                             "FTPES (Explicit SSL)", "WebDAV", "WebDAV (SSL)"};
    // The cast turns a negative value into a huge one, so one comparison covers both ends of the
    // table.
    return static_cast<size_t>(type) < std::size(kNames) ? kNames[type] : "";
}

// A profile keeps its row number as ServiceID, so inserting or reordering rows would point
// existing profiles at another service.
const std::array<TWebDAVService, 9> kWebDAVServices{{
    {"Custom Server", "", "Auto", "/", 0, stSFTP},
    {"GMX MediaCenter", "webdav.mc.gmx.net", "Auto", "/Meine Dokumente/Norvane/", 1, stWebDAVs},
    {"WEB.DE Online-Speicher", "webdav.smartdrive.web.de", "Auto", "/Meine Dokumente/Norvane/", 2, stWebDAVs},
    {"MagentaCLOUD", "magentacloud.de/remote.php/webdav", "Auto", "/Norvane/", 3, stWebDAVs},
    {"freenet Cloud", "storage.freenet.de/webdav", "Auto", "/Norvane/", 4, stWebDAVs},
    {"Strato HiDrive", "webdav.hidrive.strato.com", "Auto", "/users/<%USERNAME%>/Norvane/", 5, stWebDAVs},
    {"Yandex Disk", "webdav.yandex.com", "Auto", "/Norvane/", 6, stWebDAVs},
    {"pCloud", "webdav.pcloud.com", "Auto", "/Norvane/", 7, stWebDAVs},
    {"wölkli", "cloud.woelkli.com/remote.php/webdav/", "Auto", "/Norvane/", 8, stWebDAVs},
}};

const TWebDAVService* ServiceOf(int serviceID) {
    return serviceID >= 0 && serviceID < static_cast<int>(kWebDAVServices.size()) ? &kWebDAVServices[serviceID] : nullptr;
}

TProfileFields LoadProfileFields(const TServerItem& server, bool isNew) {
    TProfileFields f;
    // An unknown ServiceID falls back to row 0, which also keeps the table access below in range.
    f.ServiceID = ServiceOf(server.ServiceID) ? server.ServiceID : 0;
    f.ServerType = server.ServerType;
    f.Host = server.Host();
    f.Port = server.Port.empty() ? "Auto" : server.Port;
    // -1 means that no list item is selected and the port text alone counts.
    f.PortIndex = server.Port.empty() ? 0 : -1;
    f.Path = server.Path;
    f.UserName = server.UserName;
    f.Password = server.Password2();
    f.Passive = server.Passive;
    if (isNew) {
        // User name, password and passive mode stay as the profile has them; only the address,
        // port, path and protocol come from the preset.
        const TWebDAVService& s = kWebDAVServices[f.ServiceID];
        f.ServerType = s.ServerType;
        f.Host = s.URL;
        f.Port = s.Port;
        f.PortIndex = 0;
        f.Path = s.Path;
    }
    return f;
}

void StoreProfileFields(const TProfileFields& f, TServerItem& server) {
    server.ServiceID = f.ServiceID;
    server.ServerType = f.ServerType;
    server.SetHost(Trimmed(f.Host));
    const std::string port = Trimmed(f.Port);
    // The selected item decides before the text: "990" picked from the list stores no port, while
    // "990" typed with index -1 is stored as "990".
    server.Port = f.PortIndex == 0 || f.PortIndex == 2 || SameText(port, "Auto") ? std::string() : port;
    server.UserName = Trimmed(f.UserName);
    server.SetPassword2(f.Password);
    server.Passive = f.Passive;
    // Needs the trimmed user name stored above: with " anna " typed,
    // "/users/<%USERNAME%>/Norvane/" becomes "/users/anna/Norvane/".
    server.Path = ReplaceNoCase(Trimmed(f.Path), "<%USERNAME%>", server.UserName);
}

}  // namespace nv
