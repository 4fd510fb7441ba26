// Site icons: the page of an address is read for its icon links, the icon
// found (or the site's "favicon.ico") is downloaded into the icon cache, one
// file per host. Only the network and the cache file are touched, so a worker
// thread may run this.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nv {

struct TSiteIconLimits {
    long ConnectMs = 10000;
    long TotalMs = 30000;
    size_t MaxPageBytes = 8 * 1024 * 1024;  // a page of this size or more is not read
    size_t MaxIconBytes = 1024 * 1024;
};

// HTTP and HTTPS only (redirects too), certificates verified; true for a 2xx
// answer whose body fits in maxBytes, which is then in body. contentType
// receives the answer's type when not null.
bool DownloadURL(const std::string& url, std::string& body, size_t maxBytes, const TSiteIconLimits& limits,
                 std::string* contentType = nullptr);

// The page's link rel "shortcut icon", else rel "icon" (each ignoring case,
// the first that downloads wins; other schemes than HTTP and HTTPS are
// passed over), else the site root's "favicon.ico", stored in fileName as it
// came. An address without a scheme is tried over HTTPS first.
bool DownloadSiteIcon(const std::string& url, const std::string& fileName, const TSiteIconLimits& limits = {});

// The icon cache: "Icons" in the configuration folder.
std::string IconCacheFolder();
// The cache file of the address's host: the host name reduced to a-z, 0-9,
// "." and "-" with ".ico"; empty when nothing of the host is left.
std::string SiteIconCacheFileName(std::string_view url);

}  // namespace nv
