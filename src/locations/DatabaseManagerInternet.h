// What the Database Manager's internet and cloud pages need of the internet
// transfers: the server profiles, a folder listing, the sign-in to a cloud
// drive and its file list. The program installs the real transfers; until
// then the quiet defaults answer (no servers, nobody signed in).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "database/model/FileLocation.h"

namespace nv {

class TMemoryStream;

struct TInternetServerInfo {
    std::string DisplayName;  // scheme, host and folder path, ending in "/"
    int ImageIndex = -1;      // the service's image
    bool ListsFolders = true; // false for HTTP and HTTPS servers
    bool ReadOnly = false;    // HTTP and HTTPS
};

struct TRemoteFileInfo {
    std::string Name;
    TDateTime Modified = 0;
    int64_t Size = 0;
};

class IInternetLocations {
public:
    virtual ~IInternetLocations() = default;
    // The internet server profiles of the settings, in their order.
    virtual std::vector<TInternetServerInfo> Servers() { return {}; }
    // The full address of the file on server number index.
    virtual std::string CombineURL(int index, const std::string& fileName) {
        (void)index;
        return fileName;
    }
    // The server's folder; false when it cannot be listed.
    virtual bool ListServerFolder(int index, std::vector<TRemoteFileInfo>& files) {
        (void)index, (void)files;
        return false;
    }
    // The server manager; true on OK with index the chosen server.
    virtual bool ManageServers(int& index) {
        (void)index;
        return false;
    }
    virtual bool CloudSignedIn(TFileLocation drive) {
        (void)drive;
        return false;
    }
    // Signs in when needed; true when signed in afterwards.
    virtual bool CloudSignIn(TFileLocation drive) { return CloudSignedIn(drive); }
    virtual void CloudSignOut(TFileLocation drive) { (void)drive; }
    virtual bool CloudList(TFileLocation drive, std::vector<TRemoteFileInfo>& files) {
        (void)drive, (void)files;
        return false;
    }
    virtual bool CloudDelete(TFileLocation drive, const std::string& name) {
        (void)drive, (void)name;
        return false;
    }
    // Stops the sign-in redirect server (hiding the Database Manager).
    virtual void StopRedirectServer() {}
    // A database file of the drive's folder into localPath (replaced only
    // when complete), and the local file into the folder; false with the reason.
    virtual bool CloudDownload(TFileLocation drive, const std::string& name, const std::string& localPath,
                               std::string& error) {
        (void)drive, (void)name, (void)localPath;
        error = "not available";
        return false;
    }
    // name: the file's name on the drive.
    virtual bool CloudUpload(TFileLocation drive, const std::string& localPath, const std::string& name,
                             std::string& error) {
        (void)drive, (void)localPath, (void)name;
        error = "not available";
        return false;
    }
};

// The enterprise-server page's needs of the server client.
struct TServerDatabaseInfo {
    std::string Name;
    std::string Rights;
    std::string Comments;
};

class IManagerServer {
public:
    virtual ~IManagerServer() = default;
    virtual bool SignedIn() { return false; }
    virtual std::string Host() { return {}; }
    // silentMode: with the stored settings where they allow it, else the
    // sign-in dialog; true when signed in.
    virtual bool SignIn(bool silentMode) {
        (void)silentMode;
        return false;
    }
    virtual void SignOut() {}
    virtual void ChangePassword() {}
    virtual void ShowCertificate() {}
    virtual bool UsesTLS() { return false; }
    // Asks the server for its data again without waiting (the answer
    // rebuilds the server list); false when nothing was sent.
    virtual bool RefreshServerFiles() { return false; }
    // The client's offline switch, which the server page's check box shows and sets.
    virtual bool OfflineMode() { return false; }
    virtual void SetOfflineMode(bool offline) { (void)offline; }
    // Receives the database into stream; false with the server's reason.
    [[nodiscard]] virtual bool Download(const std::string& name, TMemoryStream& stream, std::string& error) {
        (void)name, (void)stream;
        error = "not available";
        return false;
    }
};

// The installed implementations, or the quiet defaults. Null puts the default back.
IInternetLocations& InternetLocations();
void SetInternetLocations(IInternetLocations* locations);
IManagerServer& ManagerServer();
void SetManagerServer(IManagerServer* server);

}  // namespace nv
