/*
 * Fetches a site's icon with libcurl and stores it in a file. DownloadSiteIcon settles the scheme
 * and calls DownloadSiteIconFrom, which reads the page, tries its icon links and then falls back
 * to the icon at the site's root. Transfers go through DownloadURL, which enforces the size limit
 * together with AppendBody. A failed candidate comes back as false, so the next one can be tried.
 * SiteIconCacheFileName only builds a path; the download writes to the fileName it is given.
 */
#include "entries/core/SiteIcons.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "app/Locations.h"
#include "app/WebAddress.h"
#include "base/CodePage.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "entries/core/HtmlParser.h"

namespace nv {

namespace {

// Handed to AppendBody through libcurl's user pointer. Data is borrowed, so the string must
// outlive the transfer.
struct TBody {
    std::string* Data;
    size_t Max;
    bool TooLarge = false;
};

// libcurl calls this for each piece of the body and aborts the transfer when the result differs
// from the number of bytes offered. A body of exactly Max bytes is still accepted.
size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    auto& body = *static_cast<TBody*>(userData);
    const size_t n = size * count;
    if (body.Data->size() + n > body.Max) {
        body.TooLarge = true;
        return 0;  // ends the transfer
    }
    body.Data->append(data, n);
    return n;
}

bool HasScheme(std::string_view url) {
    return url.find("://") != std::string_view::npos;
}

bool IsHTTPAddress(std::string_view url) {
    return StartsText("http://", url) || StartsText("https://", url);
}

// The page's text as UTF-8: a byte-order mark chooses the encoding, else
// UTF-8 when it is valid and Windows-1252 otherwise.
std::string PageText(const std::string& bytes) {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        const bool little = bytes[0] == '\xFF';
        std::u16string units;
        // Two bytes make one unit: FF FE 41 00 gives "A". An odd last byte is dropped, and the
        // unsigned casts keep bytes from 80 hex up from being sign-extended.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b));
        }
        return Utf16ToUtf8(units);
    }
    return Utf8OrAnsiToUtf8(bytes);
}

bool DownloadIconTo(const std::string& url, const std::string& fileName, const TSiteIconLimits& limits) {
    std::string icon;
    if (!DownloadURL(url, icon, limits.MaxIconBytes, limits)) return false;
    // A storage error is caught here and not left to DownloadSiteIcon, so the remaining candidates
    // still get their turn.
    try {
        SaveFileAtomically(fileName, icon);
        return true;
    } catch (const std::exception&) {
        LogCurrentException(lcPlatform, "site icon not stored", LogLevel::Warning);
        return false;
    }
}

bool DownloadSiteIconFrom(const std::string& url, const std::string& fileName, const TSiteIconLimits& limits) {
    std::string page, type;
    // DownloadURL accepts a body of exactly its limit, hence the - 1 to turn away a page of
    // MaxPageBytes. The type test matches "text/html; charset=utf-8" and also
    // "application/xhtml+xml".
    if (DownloadURL(url, page, limits.MaxPageBytes - 1, limits, &type) && ContainsText(type, "html")) {
        THTMLParser parser;
        parser.Parse(PageText(page));
        TTagNodeList links;
        parser.Tree().GetTags("link", &links);
        // With rel as the outer loop, a "shortcut icon" link at the end of the page still goes
        // before an "icon" link at its top.
        for (const char* rel : {"shortcut icon", "icon"}) {
            for (int i = 0; i < links.Count(); ++i) {
                const TTagNode& link = *links.Items(i);
                if (!SameText(link.Params.Values("rel"), rel)) continue;
                const std::string target = CombineURL(url, link.Params.Values("href"));
                // The scheme is tested after combining, because href may be relative; an inline
                // "data:" icon is passed over here.
                if (IsHTTPAddress(target) && DownloadIconTo(target, fileName, limits)) return true;
            }
        }
    }
    // The site's root resolved from the address keeps a port it names.
    const std::string root = CombineURL(url, "/favicon.ico");
    return IsHTTPAddress(root) && DownloadIconTo(root, fileName, limits);
}

}  // namespace

bool DownloadURL(const std::string& url, std::string& body, size_t maxBytes, const TSiteIconLimits& limits,
                 std::string* contentType) {
    static std::once_flag once;
    // The global set-up must be finished before the first handle is made; call_once makes other
    // threads wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    body.clear();
    if (!IsHTTPAddress(url)) return false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), &curl_easy_cleanup);
    if (!h) return false;
    CURL* e = h.get();
    TBody sink{&body, maxBytes};
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which matters when transfers run on
    // worker threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.ConnectMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.TotalMs);
    // Refuses early when the server announces a larger size; AppendBody covers answers that
    // announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = curl_easy_perform(e);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts a 404 answer as a completed transfer, so the status needs its own test.
    // Clearing the body means a false result leaves no partial data behind.
    if (rc != CURLE_OK || sink.TooLarge || status < 200 || status > 299) {
        body.clear();
        return false;
    }
    if (contentType) {
        const char* type = nullptr;
        // The text belongs to the handle, so it is copied before the handle is freed; it is null
        // when the answer names no type. On failure contentType is left as it was.
        contentType->assign(curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type ? type : "");
    }
    return true;
}

bool DownloadSiteIcon(const std::string& url, const std::string& fileName, const TSiteIconLimits& limits) {
    try {
        const std::string address = Trim(url);
        if (address.empty()) return false;
        if (!HasScheme(address)) {
            // This attempt includes the root icon over HTTPS, so plain HTTP follows only when both
            // the links and the root have failed.
            if (DownloadSiteIconFrom("https://" + address, fileName, limits)) return true;
            return DownloadSiteIconFrom("http://" + address, fileName, limits);
        }
        return DownloadSiteIconFrom(address, fileName, limits);
    } catch (const std::exception&) {
        // The address may hold a user name and password: it stays out of the log.
        LogCurrentException(lcPlatform, "site icon download", LogLevel::Debug);
        return false;
    }
}

std::string IconCacheFolder() {
    return JoinPath(ConfigFolder, "Icons");
}

std::string SiteIconCacheFileName(std::string_view url) {
    std::string name;
    for (char c : LowerCase(ExtractHostName(url)))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-') name += c;
    while (!name.empty() && name.front() == '.') name.erase(0, 1);  // no hidden files, no ".."
    // Reached by a host made only of dots or of characters outside the permitted set.
    if (name.empty()) return {};
    // With ".ico" the name has at most 204 characters, below the 255 that common file systems
    // allow.
    if (name.size() > 200) name.resize(200);
    return JoinPath(IconCacheFolder(), name + ".ico");
}

}  // namespace nv
