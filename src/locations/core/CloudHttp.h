// One HTTPS request of the cloud drives on libcurl: headers and a body in
// memory or from a file, the answer in memory or into a file (a temporary
// file beside it, renamed only after a 2xx answer). TLS is verified, only
// http and https are spoken, progress and cancel as the transfers have them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "locations/core/TransferTypes.h"

namespace nv {

struct THttpRequest {
    std::string Method = "GET";
    std::string URL;
    std::vector<std::string> Headers;
    std::string Body;
    std::string BodyFile;  // sent instead of Body when set
    std::string OutFile;   // the answer goes there instead of Answer.Body
};

struct THttpAnswer {
    long Status = 0;
    std::string Body;
    std::string Error;  // transport failure, or the status line's text
    bool Ok() const { return Status >= 200 && Status < 300 && Error.empty(); }
};

struct THttpOptions {
    long ConnectTimeoutSec = 30;
    long StallTimeoutSec = 60;
    std::string CAFile;  // trusted certificates instead of the system's
    size_t MaxAnswer = 16 * 1024 * 1024;  // in memory; files have no cap
};

// False on a transport failure or a status outside 2xx (Error says which).
[[nodiscard]] bool PerformHttp(const THttpRequest& request, THttpAnswer& answer, const THttpOptions& options = {},
                 const TTransferProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// "2026-12-01T09:30:00Z", with or without fractions or an offset, as local time; 0 when unreadable.
TDateTime ParseIsoDateTime(const std::string& text);

}  // namespace nv
