// Databases on internet servers through a local copy: downloads and uploads
// by address under the progress window (Cancel ends them), the lock file
// ".flg" beside FTP and SFTP databases, its removal on release, and the
// listing of a profile's folder. The profile of an address is the first of
// the settings' server list whose address it contains. None raises; the
// reason of a failure comes back as text.
#pragma once

#include <string>

#include "database/settings/ServerList.h"
#include "locations/core/InternetLockFile.h"
#include "locations/core/TransferSession.h"

namespace nv {

// What the transfers ask; the default answers without a window where that
// is the safe answer (tests install their own).
class IInternetPrompts {
public:
    enum TForeignLock { flReadOnly, flTakeOver };
    virtual ~IInternetPrompts() = default;
    // Opening: the lock file on the server is another computer's (its
    // addresses given). Warns; read-only keeps the other's lock file.
    virtual TForeignLock ForeignLockOnOpen(const std::string& ip);
    // Saving: true uploads over another computer's lock file.
    virtual bool ForeignLockOnUpload(const std::string& ip);
    // An SFTP server offers another host key than the stored one.
    virtual bool HostKeyChanged(const std::string& host);
    // This computer as its lock files name it.
    virtual TLockIdentity LocalIdentity();
};
IInternetPrompts& InternetPrompts();
// Installs prompts (nullptr: the default ones); the caller keeps them alive.
void SetInternetPrompts(IInternetPrompts* prompts);

// The profile and the name relative to its folder; nullptr when none matches.
TServerItem* FindServerOfAddress(const std::string& address, std::string* remoteName = nullptr);

// ftp, ftps-, sftp and dav(s) addresses through their profile; http(s)
// addresses by themselves. readOnly: opened read-only (no lock file); set
// when the user chose read-only because of another computer's lock file.
[[nodiscard]] bool DownloadInternetFile(const std::string& address, const std::string& localPath, std::string& error,
                          bool silent, bool& readOnly);
// withLockFile false: a backup's upload, which leaves the lock file alone.
[[nodiscard]] bool UploadInternetFile(const std::string& address, const std::string& localPath, std::string& error, bool silent,
                                      bool withLockFile = true);
// Removes the lock file beside an FTP or SFTP database, over the database's own protocol.
[[nodiscard]] bool DeleteInternetLockFile(const std::string& address);
// The files of the profile's folder (folders left out); warns on failure unless silent.
bool ListDirOnServer(TServerItem& server, TRemoteItems& list, std::string& error, bool silent = false);

}  // namespace nv
