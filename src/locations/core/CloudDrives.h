// The five cloud drives as REST clients: Dropbox, Google Drive, OneDrive for
// Business (Microsoft Graph), Box and HiDrive. Each keeps the program to one
// folder of the drive (the product folder "Norvane", Dropbox's application
// folder), lists it, downloads, uploads (replacing a file of the same name),
// deletes, and tests and refreshes its OAuth tokens. Every request carries
// the access token; an answer 401 refreshes it once and repeats the request.
// The addresses are settings whose defaults are the providers' own.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "locations/core/CloudHttp.h"

namespace nv {

enum TCloudProvider : int { cpDropbox = 0, cpGoogleDrive, cpOneDrive, cpBox, cpHiDrive };
inline constexpr int kCloudProviderCount = 5;

struct TCloudEndpoints {
    std::string Auth;     // the authorisation page
    std::string Token;    // the token endpoint
    std::string Api;      // the API base, no trailing "/"
    std::string Content;  // the upload and download base (Dropbox, Google, Box)
    std::string Logout;   // the sign-out page
};
TCloudEndpoints DefaultCloudEndpoints(TCloudProvider provider);

// The application's registration with the provider.
struct TCloudApp {
    std::string ClientId;
    std::string ClientSecret;
};

struct TCloudTokens {
    std::string Access;
    std::string Refresh;
};

// Where the tokens live between runs (the program's keyring or protected
// file store; tests keep them in memory). Sections as the Part names them.
class ICloudTokenStore {
public:
    virtual ~ICloudTokenStore() = default;
    virtual TCloudTokens Load(const std::string& section) = 0;
    virtual void Save(const std::string& section, const TCloudTokens& tokens) = 0;
    virtual void Erase(const std::string& section) = 0;
};

struct TCloudItem {
    std::string Id;
    std::string Name;
    bool IsFolder = false;
    int64_t Size = 0;
    TDateTime Modified = 0;
    std::string Path;  // HiDrive's path of the item
};

class TCloudDrive {
public:
    TCloudDrive(TCloudProvider provider, TCloudEndpoints endpoints, TCloudApp app, ICloudTokenStore* store);
    virtual ~TCloudDrive() = default;

    TCloudProvider Provider() const { return FProvider; }
    // "Dropbox", "Google Drive", "OneDrive", "Box", "HiDrive".
    const char* Section() const;
    const TCloudEndpoints& Endpoints() const { return FEndpoints; }
    THttpOptions Options;

    TCloudTokens Tokens;
    void LoadTokens();
    void SaveTokens();
    // Empties the access token and the store's section; the refresh token in memory stays.
    void ClearTokens();

    // The authorisation page for the loopback redirect, with state and the PKCE challenge.
    // language: 1..5 as the settings number it.
    std::string AuthorizationURL(const std::string& redirectURI, const std::string& state,
                                 const std::string& challenge, int language) const;
    // The code exchange; true when an access token came back (then saved).
    [[nodiscard]] bool ExchangeCode(const std::string& code, const std::string& redirectURI, const std::string& verifier);
    // A request that needs the token; false when the provider refuses it.
    [[nodiscard]] virtual bool TestTokens() = 0;
    // A new access token from the refresh token (saved); false without one.
    [[nodiscard]] bool RefreshAccess();
    // Dropbox signs in again instead of refreshing (as the program always did).
    virtual bool RefreshesTokens() const { return true; }

    // Finds or creates the product folder and lists it; false with LastError,
    // Items then empty (never a partial list).
    [[nodiscard]] bool GetDriveInfo();
    const std::vector<TCloudItem>& Items() const { return FItems; }
    const TCloudItem& Root() const { return FRoot; }
    bool HasRoot() const { return FHasRoot; }
    // The listed file of that name (case ignored), nullptr when none.
    const TCloudItem* FindFile(const std::string& name) const;

    // Into a temporary file beside localPath, renamed when complete.
    [[nodiscard]] bool Download(const std::string& name, const std::string& localPath);
    // Into the product folder as name (the local file's name when empty),
    // replacing a listed file of that name.
    [[nodiscard]] bool Upload(const std::string& localPath, const std::string& name = {});
    [[nodiscard]] bool Delete(const std::string& name);

    const std::string& LastError() const { return FLastError; }
    long LastStatus() const { return FLastStatus; }
    void SetProgress(TTransferProgress progress) { FProgress = std::move(progress); }
    void Cancel() { FCancel = true; }
    void ResetCancel() { FCancel = false; }

protected:
    virtual bool FindRoot() = 0;  // sets FRoot and FHasRoot, creating the folder
    [[nodiscard]] virtual bool ListRoot(std::vector<TCloudItem>& items) = 0;
    [[nodiscard]] virtual bool DownloadItem(const TCloudItem& item, const std::string& localPath) = 0;
    [[nodiscard]] virtual bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem* existing) = 0;
    [[nodiscard]] virtual bool DeleteItem(const TCloudItem& item) = 0;
    virtual std::string AuthorizationHeader() const { return "Authorization: Bearer " + Tokens.Access; }

    // The request with the token; 401 refreshes once and repeats. False with LastError.
    bool Call(THttpRequest request, THttpAnswer& answer);
    // A request without a body whose answer only counts by its success.
    bool Call(std::string method, std::string url) {
        THttpAnswer answer;
        return Call(THttpRequest{std::move(method), std::move(url), {}, {}, {}, {}}, answer);
    }
    bool Fail(const std::string& error);
    std::string ApiURL(const std::string& path) const { return FEndpoints.Api + path; }
    std::string ContentURL(const std::string& path) const { return FEndpoints.Content + path; }

    TCloudProvider FProvider;
    TCloudEndpoints FEndpoints;
    TCloudApp FApp;
    ICloudTokenStore* FStore;
    std::vector<TCloudItem> FItems;
    TCloudItem FRoot;
    bool FHasRoot = false;
    std::string FLastError;
    long FLastStatus = 0;
    TTransferProgress FProgress;
    std::atomic<bool> FCancel{false};
};

// The drive of the provider. store: nullptr keeps the tokens in memory only.
std::unique_ptr<TCloudDrive> MakeCloudDrive(TCloudProvider provider, const TCloudEndpoints& endpoints,
                                            const TCloudApp& app, ICloudTokenStore* store);

// "Norvane", the folder the program keeps to on every drive.
inline constexpr const char* kCloudFolder = "Norvane";

}  // namespace nv
