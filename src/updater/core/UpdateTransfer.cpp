/*
 * Carries out the updater's HTTPS requests with libcurl. Fetch, Probe and Download each fill a
 * TRequest and pass it to Perform, which runs one transfer per hop and follows redirects itself.
 * During a transfer libcurl calls OnHeader, OnBody and OnProgress, which record the answer and any
 * reason for stopping in the same TRequest. Perform turns those records into exceptions, but
 * returns normally for any final HTTP status, so its callers judge the status themselves.
 */
#include "updater/core/UpdateTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "base/StrUtils.h"
#include "updater/core/UpdateUrl.h"

namespace nv {

// The caller sets the address, the kind and, where a body is wanted, the limit and either Memory
// or Fd; Perform and the callbacks fill in the rest. Status, Reason, Location and SkippedBody are
// reset for each hop. The other failure flags need no reset, as each one ends the request.
struct TUpdateTransfer::TRequest {
    enum class TKind { Memory, Probe, File };
    std::string URL;
    TKind Kind = TKind::Memory;
    int64_t Limit = 0;  // the most body bytes taken
    std::string* Memory = nullptr;
    int Fd = -1;
    int64_t Announced = 0;
    const TTransferProgress* Progress = nullptr;
    // The answer now being received (a redirect starts a new one).
    long Status = 0;
    std::string Reason, Location;
    int64_t Written = 0;
    bool SkippedBody = false, TooLarge = false, WriteFailed = false, Cancelled = false;
    // The final answer.
    int64_t ContentLength = -1;
    time_t LastModified = 0;
};

namespace {

using TRequest = TUpdateTransfer::TRequest;

struct TCurlFree {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

bool Success(long status) {
    return status >= 200 && status <= 299;
}

// Other 3xx codes, such as 304, count as final answers and fail the callers' test for success.
bool Redirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Gives "404 Not Found", or "HTTP status 404" when the server sent no reason, as is usual with
// HTTP/2.
std::string StatusText(const TRequest& r) {
    if (r.Reason.empty()) return "HTTP status " + IntToStr(r.Status);
    return IntToStr(r.Status) + " " + r.Reason;
}

// libcurl passes one header line per call, without a terminating null, so the line is handled by
// its length. Returning n tells libcurl to go on.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& r = *static_cast<TRequest*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.substr(0, 5) == "HTTP/") {
        // A new answer (after an interim one or on the next hop).
        r.Location.clear();
        r.Reason.clear();
        const size_t code = line.find(' ');
        if (code != std::string_view::npos) {
            const size_t reason = line.find(' ', code + 1);
            // In "HTTP/1.1 404 Not Found" the spaces lie at 8 and 12, so 12 - 8 - 1 = 3 characters
            // from position 9 give the status, and the rest is the reason. Without a second space,
            // three characters are taken.
            r.Status = StrToIntDef(line.substr(code + 1, reason == std::string_view::npos ? 3 : reason - code - 1), 0);
            if (reason != std::string_view::npos) r.Reason = Trim(line.substr(reason + 1));
        }
    } else if (StartsText("location:", line)) {
        // Kept as sent, possibly relative; Perform resolves it against the address of the current
        // hop.
        r.Location = Trim(line.substr(9));
    }
    return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& r = *static_cast<TRequest*>(user);
    const size_t n = size * count;
    // Returning less than n makes libcurl stop with CURLE_WRITE_ERROR. SkippedBody lets Perform
    // tell this intended stop from a real write error.
    if (!Success(r.Status)) {
        // The body of a redirect or an error is not wanted.
        r.SkippedBody = true;
        return 0;
    }
    // Tested before anything is stored: with a limit of 100 and 90 bytes written, a block of 20 is
    // refused whole.
    if (r.Written + static_cast<int64_t>(n) > r.Limit) {
        r.TooLarge = true;
        return 0;
    }
    if (r.Memory) {
        r.Memory->append(data, n);
    } else if (r.Fd >= 0) {
        // write may take only part of the block, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
        for (size_t done = 0; done < n;) {
            const ssize_t w = ::write(r.Fd, data + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                r.WriteFailed = true;
                return 0;
            }
            done += static_cast<size_t>(w);
        }
    }
    r.Written += static_cast<int64_t>(n);
    return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto& r = *static_cast<TRequest*>(user);
    if (!r.Progress || !*r.Progress) return 0;
    // The probe's size is preferred, because dlTotal is 0 as long as libcurl does not know the
    // length.
    const int64_t total = r.Announced > 0 ? r.Announced : static_cast<int64_t>(dlTotal);
    if (!(*r.Progress)(static_cast<int64_t>(dlNow), total)) {
        r.Cancelled = true;
        // A value other than 0 makes libcurl abort the transfer; Cancelled tells Perform why.
        return 1;
    }
    return 0;
}

[[noreturn]] void Fail(TTransferFailure failure, const std::string& text) {
    throw EUpdateTransferError(failure, text);
}

// Removes a download's file unless it was completed.
struct TPartialFile {
    std::string Path;
    int Fd = -1;
    bool Keep = false;
    ~TPartialFile() {
        // The descriptor is closed first, then an unfinished file is removed. This also runs when
        // Perform throws in the middle of a download.
        if (Fd >= 0) ::close(Fd);
        if (!Keep && !Path.empty()) ::unlink(Path.c_str());
    }
};

}  // namespace

TUpdateTransfer::TUpdateTransfer(TUpdateTransferOptions options) : FOptions(std::move(options)) {
    // libcurl's process-wide set-up has to be done before handles are used; doing it here puts it
    // ahead of every request of this object.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void TUpdateTransfer::Perform(TRequest& r) {
    const std::string first = r.URL;
    std::string url = first;
    for (int hop = 0;; ++hop) {
        if (!IsHttpsURL(url)) Fail(TTransferFailure::NotHttps, "Only HTTPS addresses are allowed: " + url);
        // Each hop gets a fresh handle, so no option or connection state carries over from the
        // previous address.
        std::unique_ptr<CURL, TCurlFree> handle(curl_easy_init());
        if (!handle) Fail(TTransferFailure::Network, "The request could not be prepared.");
        CURL* h = handle.get();
        char errbuf[CURL_ERROR_SIZE] = {};
        r.Status = 0;
        r.Reason.clear();
        r.Location.clear();
        r.SkippedBody = false;
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
        // Keeps libcurl from using signals for its timeouts, which matters in a program with
        // several threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
        // libcurl must not follow redirects by itself, because the loop below checks the target's
        // scheme and host before any request goes there.
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate carries the name of the host asked for.
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        // This sets the lowest version accepted; newer ones may still be negotiated.
        curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (!FOptions.CAFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, FOptions.CAFile.c_str());
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, FOptions.ConnectTimeoutSec);
        // A transfer fails when it stays below 1 byte per second for StallTimeoutSec. No limit is
        // set on the total time, so a slow but moving download can finish.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, FOptions.StallTimeoutSec);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "nvUpdater");
        // No cached copy: the information must be the server's current one.
        curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &r);
        // Without this option libcurl does not report the Last-Modified time that is read further
        // down.
        curl_easy_setopt(h, CURLOPT_FILETIME, 1L);
        // Sends a HEAD request, so the setup's size and date arrive without its content.
        if (r.Kind == TRequest::TKind::Probe) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // Lets libcurl refuse an answer by its stated length before the body arrives. When no
        // length is stated, the count in OnBody enforces the limit.
        if (r.Kind != TRequest::TKind::Probe)
            curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.Limit));
        if (r.Progress) {
            // libcurl's progress calls are off by default, and OnProgress would not run without
            // this.
            curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(h, CURLOPT_XFERINFODATA, &r);
        }
        const CURLcode res = curl_easy_perform(h);
        // The flags are looked at before the general result code, because a stop by a callback
        // reaches libcurl only as a write error or an abort and would hide the actual cause.
        if (r.Cancelled) Fail(TTransferFailure::Cancelled, "Cancelled.");
        if (r.TooLarge || res == CURLE_FILESIZE_EXCEEDED)
            Fail(TTransferFailure::TooLarge, "The file is larger than announced.");
        if (r.WriteFailed) Fail(TTransferFailure::File, "The file cannot be written.");
        if (res == CURLE_PARTIAL_FILE) Fail(TTransferFailure::Truncated, "The file arrived incomplete.");
        // A write error caused by skipping an unwanted body is no failure; the status decides what
        // happens next.
        if (res != CURLE_OK && !(res == CURLE_WRITE_ERROR && r.SkippedBody)) {
            const std::string text = errbuf[0] ? Trim(errbuf) : std::string(curl_easy_strerror(res));
            Fail(TTransferFailure::Network, Format("%s (Code %d)", text.c_str(), static_cast<int>(res)));
        }
        if (r.Status == 0) curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.Status);
        // A redirect status without a Location falls through as the final answer, which the
        // callers then treat as unsuccessful.
        if (Redirect(r.Status) && !r.Location.empty()) {
            const std::string next = CombineUpdateURL(url, r.Location);
            if (!IsHttpsURL(next)) Fail(TTransferFailure::NotHttps, "Only HTTPS addresses are allowed: " + next);
            // The comparison is with the address first asked for, and it includes the port.
            if (!SameHost(first, next))
                Fail(TTransferFailure::Redirect, "The server redirected to another host: " + SplitURL(next).Host);
            // With MaxRedirects at 5, the redirect received at hop 4 gives 5 and is followed; one
            // at hop 5 gives 6 and fails. At most six requests are made.
            if (hop + 1 > FOptions.MaxRedirects) Fail(TTransferFailure::Redirect, "Too many redirects.");
            url = next;
            continue;
        }
        curl_off_t length = -1;
        // libcurl reports -1 for an unknown length; Probe turns that into 0.
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) r.ContentLength = length;
        curl_off_t filetime = -1;
        if (curl_easy_getinfo(h, CURLINFO_FILETIME_T, &filetime) == CURLE_OK && filetime > 0)
            r.LastModified = static_cast<time_t>(filetime);
        return;
    }
}

std::string TUpdateTransfer::Fetch(const std::string& url, size_t maxBytes) {
    std::string body;
    TRequest r;
    r.URL = url;
    r.Kind = TRequest::TKind::Memory;
    r.Limit = static_cast<int64_t>(maxBytes);
    r.Memory = &body;
    Perform(r);
    if (!Success(r.Status)) Fail(TTransferFailure::Status, StatusText(r));
    return body;
}

TProbeResult TUpdateTransfer::Probe(const std::string& url) {
    TRequest r;
    r.URL = url;
    r.Kind = TRequest::TKind::Probe;
    Perform(r);
    TProbeResult result;
    result.Status = r.Status;
    // An error page's length and date are not the setup's.
    if (Success(r.Status)) {
        result.Size = r.ContentLength > 0 ? r.ContentLength : 0;
        result.LastModified = r.LastModified;
    }
    return result;
}

void TUpdateTransfer::Download(const std::string& url, const std::string& path, int64_t announced,
                               const TTransferProgress& progress) {
    TPartialFile file;
    // O_EXCL refuses a name that already exists, so the download cannot overwrite a file or write
    // through a link placed there.
    file.Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file.Fd < 0) Fail(TTransferFailure::File, "The file cannot be created: " + path);
    // Set only after the open succeeded; otherwise the guard would delete a file that was there
    // before and that this call did not create.
    file.Path = path;
    TRequest r;
    r.URL = url;
    r.Kind = TRequest::TKind::File;
    // With 5000 bytes announced, a body that goes beyond 5000 is stopped as too large, and one
    // that ends at 4999 fails the comparison after Perform.
    r.Limit = announced > 0 ? announced : kMaxSetupSize;
    r.Fd = file.Fd;
    r.Announced = announced;
    r.Progress = progress ? &progress : nullptr;
    Perform(r);
    if (!Success(r.Status)) Fail(TTransferFailure::Status, StatusText(r));
    if (announced > 0 && r.Written != announced) Fail(TTransferFailure::Truncated, "The file arrived incomplete.");
    if (::fsync(file.Fd) != 0 || ::close(file.Fd) != 0) {
        file.Fd = -1;
        Fail(TTransferFailure::File, "The file cannot be written.");
    }
    // The descriptor is closed by now. Its number could be given out again, so the guard must not
    // close it a second time.
    file.Fd = -1;
    file.Keep = true;
}

}  // namespace nv
