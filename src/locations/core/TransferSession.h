// Transfers with one internet-server profile on libcurl: FTP, FTPS
// (implicit TLS), FTPES (explicit TLS), SFTP (host key pinned in the
// profile), WebDAV over http and https, and HTTP(S) downloads. Remote names
// are relative to the profile's folder. Every call blocks; Cancel() from any
// thread, or a progress callback answering false, ends the running one.
// A download writes a temporary file beside the target and renames it into
// place only when complete, so a failed or cancelled one leaves the target
// as it was. Only 2xx answers count as success on HTTP and WebDAV.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/settings/ServerList.h"
#include "locations/core/TransferTypes.h"

namespace nv {

struct TTransferOptions {
    long ConnectTimeoutSec = 30;
    // A transfer slower than one byte a second for this long fails.
    long StallTimeoutSec = 60;
    // Trusted certificates (PEM) in place of the system's; empty: the system's.
    std::string CAFile;
};

class TTransferSession {
public:
    // The profile is kept by reference: an SFTP host key seen the first
    // time, or accepted after a change, is stored in its HostFingerprint.
    explicit TTransferSession(TServerItem& server, TTransferOptions options = {});
    ~TTransferSession();
    TTransferSession(const TTransferSession&) = delete;
    TTransferSession& operator=(const TTransferSession&) = delete;

    void SetProgress(TTransferProgress progress) { FProgress = std::move(progress); }
    void SetHostKeyChanged(THostKeyChanged ask) { FHostKeyChanged = std::move(ask); }
    void Cancel() { FCancel = true; }
    bool Cancelled() const { return FCancel; }

    // The folder's files and subfolders (HTTP and HTTPS cannot be listed).
    [[nodiscard]] bool List(TRemoteItems& items);
    [[nodiscard]] bool Download(std::string_view remoteName, const std::string& localPath);
    [[nodiscard]] bool Upload(const std::string& localPath, std::string_view remoteName);
    [[nodiscard]] bool Delete(std::string_view remoteName, bool isFolder = false);
    [[nodiscard]] bool MakeDir(std::string_view remoteName);
    // WebDAV: creates every missing folder of the profile's path.
    [[nodiscard]] bool ForceFolder();

    // Text of the last failure, and the last status code (HTTP status or
    // FTP reply; 0 when none came).
    const std::string& LastError() const { return FLastError; }
    long LastStatus() const { return FLastStatus; }

    // The folder address with a trailing "/", and a file's address in it.
    std::string FolderURL() const;
    std::string FileURL(std::string_view remoteName) const;
    // The profile's folder as sent to the server: "/", "/a/b/".
    std::string FolderPath() const;

    // HTTP(S) download of a full address, no profile.
    [[nodiscard]] static bool DownloadURL(const std::string& url, const std::string& localPath, std::string& error,
                            const TTransferProgress& progress = {}, const TTransferOptions& options = {},
                            const std::atomic<bool>* cancel = nullptr);

    // "SHA256:" and the unpadded Base64 digest of a host-key blob, as ssh-keygen shows it.
    static std::string HostKeyFingerprint(std::string_view keyBlob);

    struct TRequest;  // one request's settings and answer

private:
    [[nodiscard]] bool Perform(TRequest& request);
    bool IsWebDAV() const { return FServer.ServerType == stWebDAV || FServer.ServerType == stWebDAVs; }
    bool IsFTP() const {
        return FServer.ServerType == stFTP || FServer.ServerType == stFTPS || FServer.ServerType == stFTPES;
    }
    [[nodiscard]] bool Quote(const std::string& command);
    friend int HostKeyCallback(void* clientp, int keytype, const char* key, size_t keylen);
    int CheckHostKey(std::string_view blob);

    TServerItem& FServer;
    TTransferOptions FOptions;
    TTransferProgress FProgress;
    THostKeyChanged FHostKeyChanged;
    std::atomic<bool> FCancel{false};
    std::string FLastError;
    long FLastStatus = 0;
    bool FHostKeyRefused = false;
};

// Percent-encodes everything of a path but the unreserved characters and "/".
std::string EncodeURLPath(std::string_view path);
std::string DecodeURLPath(std::string_view text);

}  // namespace nv
