// One quick request that tells whether an address answers and what it
// serves, and the texts of transfer error codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

struct TProbeTimeouts {
    long ConnectMs = 10000;
    long TotalMs = 30000;
};

// HTTP and HTTPS: one GET request whose body is not read; true when an
// answer came, whatever its status, with its status code, content type and
// content length (each left alone when the answer has none). FILE: whether
// the file exists. Any other scheme, and any failure, give false. Redirects
// are followed; the system's proxy settings apply; the certificate chain and
// the host name are verified.
[[nodiscard]] bool ProbeURL(std::string_view url, int& statusCode, std::string& contentType, int64_t& contentLength,
              const TProbeTimeouts& timeouts = {});

// False for 400, 401, 402 and 404 to 499; true for every other code.
bool IsHTTPStatusOK(int statusCode);

// The code that stands for "the server's last response text".
constexpr int kInternetExtendedError = 12003;
// Keeps the server's last response text for this thread (set by the transfers).
void SetInternetLastResponseText(std::string text);

// "%s (Code %d)": the trimmed text of a transfer error code (libcurl's codes),
// of the system's error code otherwise, or the last response text for
// kInternetExtendedError.
std::string GetInternetErrorText(int code);

}  // namespace nv
