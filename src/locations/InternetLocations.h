// The Database Manager's internet and cloud pages over the settings' server
// profiles, the transfers and the five cloud drives; the program installs
// it at start. A drive signs in with its stored tokens (refreshed where the
// provider allows), else through the user's browser and the loopback
// redirect, with the progress window's Cancel ending the wait.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "database/format/CurFile.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/core/CloudDrives.h"

namespace nv {

class TServerItem;
class TLoopbackRedirect;

class TTransferInternetLocations : public IInternetLocations {
public:
    TTransferInternetLocations();
    ~TTransferInternetLocations() override;

    std::vector<TInternetServerInfo> Servers() override;
    std::string CombineURL(int index, const std::string& fileName) override;
    bool ListServerFolder(int index, std::vector<TRemoteFileInfo>& files) override;
    bool ManageServers(int& index) override;

    bool CloudSignedIn(TFileLocation drive) override;
    bool CloudSignIn(TFileLocation drive) override;
    void CloudSignOut(TFileLocation drive) override;
    bool CloudList(TFileLocation drive, std::vector<TRemoteFileInfo>& files) override;
    bool CloudDelete(TFileLocation drive, const std::string& name) override;
    void StopRedirectServer() override;
    bool CloudDownload(TFileLocation drive, const std::string& name, const std::string& localPath,
                       std::string& error) override;
    bool CloudUpload(TFileLocation drive, const std::string& localPath, const std::string& name,
                     std::string& error) override;

    // The drive of a cloud location (made on first use from the settings), nullptr for others.
    TCloudDrive* Drive(TFileLocation location);
    // Where the tokens go; the default is the keyring or "clouds.dat".
    void SetTokenStore(std::unique_ptr<ICloudTokenStore> store);
    // Opens the provider's page in the user's browser (tests follow it themselves).
    std::function<bool(const std::string& url)> OpenBrowser;
    int SignInTimeoutMs = 5 * 60 * 1000;
    THttpOptions HttpOptions;

private:
    bool Transfer(TCloudDrive& drive, bool upload, const std::string& file, const std::function<bool()>& work);
    std::unique_ptr<ICloudTokenStore> FStore;
    std::array<std::unique_ptr<TCloudDrive>, kCloudProviderCount> FDrives;
    std::array<bool, kCloudProviderCount> FSignedIn{};
    TLoopbackRedirect* FRedirect = nullptr;
};

// The profile of an internet record and the address the transfers use (the
// profile's combined address of the file). False when no profile has it and
// it is no http(s) address.
bool ResolveInternetRecord(TCurFile& file);

// The page the browser shows once a sign-in's redirect arrived.
std::string RedirectAnswerPage(const QString& title, const QString& text);

}  // namespace nv
