/*
 * Builds, resolves, splits and compares the updater's addresses with libcurl's URL parser.
 * UpdateInfoURL and DefaultSetupURL start from the server setting, while IsHttpsURL and SameHost
 * rest on SplitURL, which returns empty parts for an address that cannot be parsed. Failures show
 * as empty or unchanged strings, not as exceptions.
 */
#include "updater/core/UpdateUrl.h"

#include <curl/curl.h>

#include <memory>

#include "base/StrUtils.h"

namespace nv {

namespace {

struct TUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using TUrl = std::unique_ptr<CURLU, TUrlFree>;

// A part that is missing or cannot be read becomes an empty string. The text belongs to libcurl's
// allocator and is released with curl_free after copying.
std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string result(text);
    curl_free(text);
    return result;
}

std::string ServerBase(const std::string& server) {
    std::string base = Trim(server);
    if (base.empty()) return {};
    // A server given as a bare name gets HTTPS. A scheme that is already written is kept, even
    // "http", and the later IsHttpsURL checks refuse it.
    if (base.find("://") == std::string::npos) base = "https://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace

std::string UpdateInfoURL(const std::string& server) {
    const std::string base = ServerBase(server);
    return base.empty() ? std::string() : base + "/download/norvane16.info";
}

std::string DefaultSetupURL(const std::string& server) {
    const std::string base = ServerBase(server);
    return base.empty() ? std::string() : base + "/download/v16/norvane16.deb";
}

// Against ".../download/norvane16.info", "v16/norvane16.deb" gives
// ".../download/v16/norvane16.deb"; an absolute address replaces the base entirely. On failure the
// relative text comes back as it is, so callers test the result with IsHttpsURL.
std::string CombineUpdateURL(const std::string& base, const std::string& relative) {
    TUrl url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return relative;
    // Setting an address on a parsed one resolves it against that one.
    if (curl_url_set(url.get(), CURLUPART_URL, relative.c_str(), 0) != CURLUE_OK) return relative;
    const std::string combined = Part(url.get(), CURLUPART_URL);
    return combined.empty() ? relative : combined;
}

TUrlParts SplitURL(const std::string& url) {
    TUrl parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    // Scheme and host ignore case and are lowered, while the path keeps its case.
    // CURLU_DEFAULT_PORT fills in 443 for an HTTPS address without a port, so it equals one that
    // writes ":443".
    return {LowerCase(Part(parsed.get(), CURLUPART_SCHEME)), LowerCase(Part(parsed.get(), CURLUPART_HOST)),
            Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT), Part(parsed.get(), CURLUPART_PATH)};
}

bool IsHttpsURL(const std::string& url) {
    const TUrlParts parts = SplitURL(url);
    return parts.Scheme == "https" && !parts.Host.empty();
}

bool SameHost(const std::string& a, const std::string& b) {
    const TUrlParts pa = SplitURL(a), pb = SplitURL(b);
    // The test for an empty host keeps two addresses that cannot be parsed from counting as the
    // same.
    return !pa.Host.empty() && pa.Host == pb.Host && pa.Port == pb.Port;
}

}  // namespace nv
