/*
 * Checks whether an address answers and formats error codes as text. ProbeURL normalises and
 * splits the address, then sends http and https to ProbeHTTP and looks up file addresses on disk.
 * ProbeHTTP runs a GET with libcurl and breaks it off at the first body byte, so the two callbacks
 * and the result code have to be read together. The text for extended errors is kept per thread,
 * so it must be set on the thread that later asks for it.
 */
#include "app/UrlProbe.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "app/WebAddress.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"

namespace nv {

namespace {

thread_local std::string t_LastResponseText;

// The global set-up of libcurl must run before the first handle is made; call_once keeps it to a
// single run when several threads probe at once.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Stops the transfer at the first byte of the body: only the head is wanted.
size_t StopAtBody(char*, size_t size, size_t count, void* userData) {
    // For an empty block 0 equals the size offered and the transfer goes on. For a real block it
    // is a short count, which makes libcurl stop with CURLE_WRITE_ERROR.
    if (size * count == 0) return 0;
    *static_cast<bool*>(userData) = true;
    return 0;
}

// Notes whether the last answer's head (after redirects) names a content length.
size_t WatchHeader(char* data, size_t size, size_t count, void* userData) {
    const std::string_view line(data, size * count);
    bool& hasLength = *static_cast<bool*>(userData);
    // Each answer in a redirect chain starts with its own status line, so the flag set by an
    // earlier answer is dropped here.
    if (StartsText("HTTP/", line)) hasLength = false;
    if (StartsText("content-length:", line)) hasLength = true;
    return size * count;
}

bool ProbeHTTP(const TURLComponents& c, int& statusCode, std::string& contentType, int64_t& contentLength,
               const TProbeTimeouts& timeouts) {
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), &curl_easy_cleanup);
    if (!h) return false;
    // An IPv6 address contains colons and needs brackets, or the port could not be told from it:
    // ::1 becomes [::1].
    std::string host = c.HostName.find(':') != std::string::npos ? "[" + c.HostName + "]" : c.HostName;
    // No user information: the probe connects without user name and password.
    const std::string url = CanonicalizeURL(
        c.Scheme + "://" + host + ":" + IntToStr(c.Port) + (c.URLPath.empty() ? std::string("/") : c.URLPath),
        icuNoMeta);
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Pragma: no-cache");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerGuard(headers, &curl_slist_free_all);
    bool bodyReached = false, hasLength = false;
    CURL* e = h.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are limited as well, so that a server cannot lead the probe to another scheme such
    // as file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which would not work reliably with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeouts.ConnectMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeouts.TotalMs);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &StopAtBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &bodyReached);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WatchHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &hasLength);
    const CURLcode rc = curl_easy_perform(e);
    // A write error counts as success only if StopAtBody caused it; other errors mean that no
    // usable answer came.
    if (rc != CURLE_OK && !(rc == CURLE_WRITE_ERROR && bodyReached)) return false;

    long status = 0;
    if (curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status == 0) return false;
    statusCode = static_cast<int>(status);
    curl_off_t length = -1;
    // The length is passed on only if the last answer named one. Otherwise contentLength keeps
    // what the caller put there.
    if (hasLength && curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        contentLength = static_cast<int64_t>(length);
    const char* type = nullptr;
    // The text belongs to the curl handle, so it is copied before the handle is released on
    // return.
    if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        contentType = std::string(type).substr(0, kMaxPathLength);
    return true;
}

}  // namespace

bool ProbeURL(std::string_view url, int& statusCode, std::string& contentType, int64_t& contentLength,
              const TProbeTimeouts& timeouts) {
    try {
        TURLComponents c;
        if (!CrackURL(NormalizeIDNURL(url), c, false)) return false;
        switch (c.SchemeNo) {
            case isHTTP:
            case isHTTPS:
                return ProbeHTTP(c, statusCode, contentType, contentLength, timeouts);
            case isFILE:
                // For a file the result only says whether it exists; status, type and length stay
                // untouched.
                return FileExists(DecodeURLEscapes(c.URLPath));
            default:
                return false;  // "Invalid Protocol"
        }
    } catch (const std::exception&) {
        // The address may hold a user name and password: it stays out of the log.
        LogCurrentException(lcPlatform, "address probe", LogLevel::Debug);
        return false;
    }
}

// True means the address seems to exist, not that the request succeeded: 403 and 500 count as
// good, 404 does not.
bool IsHTTPStatusOK(int statusCode) {
    return !(statusCode == 400 || statusCode == 401 || statusCode == 402 || (statusCode >= 404 && statusCode <= 499));
}

void SetInternetLastResponseText(std::string text) {
    t_LastResponseText = std::move(text);
}

// The code decides the source of the text: the stored response for the extended error, libcurl for
// its own range of codes, the system for the rest. Code 28, for instance, gets libcurl's timeout
// message.
std::string GetInternetErrorText(int code) {
    std::string text;
    if (code == kInternetExtendedError)
        text = t_LastResponseText;
    else if (code > 0 && code < CURL_LAST)
        text = curl_easy_strerror(static_cast<CURLcode>(code));
    else
        text = SysErrorMessage(code);
    return Format("%s (Code %d)", Trim(text).c_str(), code);
}

}  // namespace nv
