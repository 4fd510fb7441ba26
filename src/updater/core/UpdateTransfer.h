// The updater's three requests on libcurl: a small file into memory (the
// update information and signatures), the probe of a setup (its size and
// date, no body) and the download of a setup into a file. HTTPS only, with
// the certificate chain and the host name verified; a redirect is followed
// only to the same host and port over HTTPS; only a 2xx answer counts; a
// download never grows past the size the probe announced and is removed
// when it fails. Synchronous; the progress callback can cancel.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "base/Exceptions.h"

namespace nv {

struct TUpdateTransferOptions {
    // Certificates to trust instead of the system's (tests); empty: the system's.
    std::string CAFile;
    long ConnectTimeoutSec = 20;
    // A transfer that moves nothing for this long fails.
    long StallTimeoutSec = 30;
    int MaxRedirects = 5;
};

enum class TTransferFailure { Network, Status, NotHttps, Redirect, TooLarge, Truncated, Cancelled, File };

// What() is the text shown after "Error:"; Failure() tells the cases apart.
class EUpdateTransferError : public Exception {
public:
    EUpdateTransferError(TTransferFailure failure, std::string message)
        : Exception(std::move(message)), FFailure(failure) {}
    TTransferFailure Failure() const { return FFailure; }

private:
    TTransferFailure FFailure;
};

// Size and date only of a 2xx answer.
struct TProbeResult {
    long Status = 0;
    int64_t Size = 0;         // Content-Length; 0 when the server sends none
    time_t LastModified = 0;  // 0 when the server sends none
};

// Bytes done and the total (0 when unknown); false cancels the transfer.
using TTransferProgress = std::function<bool(int64_t done, int64_t total)>;

// A setup whose probe announced no size may still not grow past this.
inline constexpr int64_t kMaxSetupSize = int64_t(1) << 30;

class TUpdateTransfer {
public:
    explicit TUpdateTransfer(TUpdateTransferOptions options = {});

    // The body of a 2xx answer, at most maxBytes. Throws EUpdateTransferError.
    std::string Fetch(const std::string& url, size_t maxBytes);
    // The answer's status (not checked), size and date. Throws EUpdateTransferError
    // when no answer comes.
    TProbeResult Probe(const std::string& url);
    // Writes the body of a 2xx answer into a new file at path (created
    // exclusively, mode 0600). announced > 0: the body must have exactly that
    // size. The file is removed on every failure. Throws EUpdateTransferError.
    void Download(const std::string& url, const std::string& path, int64_t announced,
                  const TTransferProgress& progress = {});

    // One request with its answer (the callbacks' state).
    struct TRequest;

private:
    void Perform(TRequest& request);
    TUpdateTransferOptions FOptions;
};

}  // namespace nv
