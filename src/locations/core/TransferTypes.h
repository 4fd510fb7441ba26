// What the transfers to internet servers hand back and take: the entries of
// a server folder, the progress callback and the host-key question. The
// transfers themselves are TTransferSession (one profile, one connection
// setting at a time) and, with the progress window, the Internet* routines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace nv {

// One entry of a server folder.
struct TRemoteItem {
    std::string Name;       // the last segment, decoded, no trailing "/"
    bool IsFolder = false;
    int64_t Size = 0;       // 0 for folders and when not sent
    TDateTime Modified = 0; // local time; 0 when not sent
    std::string Tag;        // WebDAV entity tag without its quotes
};
using TRemoteItems = std::vector<TRemoteItem>;

// Bytes done and expected (0: not known). Returning false cancels the transfer.
using TTransferProgress = std::function<bool(int64_t done, int64_t total)>;

// Asked when an SFTP server offers another host key than the one stored
// with its profile (both as "SHA256:" and the Base64 digest). True accepts
// the new key.
using THostKeyChanged = std::function<bool(const std::string& host, const std::string& stored,
                                           const std::string& offered)>;

}  // namespace nv
