/*
 * Runs one request to its end on a fresh libcurl handle and turns failures, from an unreadable
 * local file to a status outside 2xx, into the text in the answer's Error. PerformHttp sets the
 * handle up, picks the source of the request body and the target of the answer, and blocks in
 * curl_easy_perform, which calls WriteSink for arriving data and ProgressOf for progress and
 * cancel. Both callbacks work on structs on PerformHttp's stack, so none of this state outlives a
 * call. ParseIsoDateTime stands apart and turns an ISO timestamp into local time.
 */
#include "locations/core/CloudHttp.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace nv {

namespace {

// WriteSink fills File when it is set, else Memory up to Max bytes. TooLarge tells PerformHttp
// that the cap, not the network, ended the transfer.
struct TSink {
    std::string* Memory = nullptr;
    FILE* File = nullptr;
    size_t Max = 0;
    bool TooLarge = false;
};

// libcurl takes any return value other than the number of bytes offered as a write error and ends
// the transfer, so a full disk and an oversized answer both stop it. The cap is tested before the
// append: with Max 100 and 90 bytes held, a block of 20 is refused whole.
size_t WriteSink(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<TSink*>(user);
    const size_t n = size * count;
    if (sink->File) return std::fwrite(data, 1, n, sink->File);
    if (sink->Memory->size() + n > sink->Max) {
        sink->TooLarge = true;
        return 0;
    }
    sink->Memory->append(data, n);
    return n;
}

struct TProgressState {
    const TTransferProgress* Progress;
    const std::atomic<bool>* Cancel;
};

// A nonzero return makes libcurl abort the transfer. The cancel flag is looked at first, so it
// works without a progress function too. Once there is a body to send, its figures are reported
// instead of the answer's.
int ProgressOf(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* s = static_cast<TProgressState*>(user);
    if (s->Cancel && *s->Cancel) return 1;
    if (s->Progress && *s->Progress) {
        const bool up = ulTotal > 0;
        if (!(*s->Progress)(up ? ulNow : dlNow, up ? ulTotal : dlTotal)) return 1;
    }
    return 0;
}

struct TCurl {
    CURL* H = curl_easy_init();
    curl_slist* Headers = nullptr;
    ~TCurl() {
        curl_slist_free_all(Headers);
        if (H) curl_easy_cleanup(H);
    }
};

struct TFileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool PerformHttp(const THttpRequest& request, THttpAnswer& answer, const THttpOptions& options,
                 const TTransferProgress& progress, const std::atomic<bool>* cancel) {
    answer = THttpAnswer{};
    TCurl c;
    if (!c.H) {
        answer.Error = "The transfer could not be prepared.";
        return false;
    }
    CURL* h = c.H;
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, request.URL.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSec);
    // Less than 1 byte per second over StallTimeoutSec ends the transfer. The total time has no
    // limit, so a large file may take as long as it keeps moving.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.StallTimeoutSec);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options.CAFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options.CAFile.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Norvane");
    // Downloads of some drives answer with a redirect to their content host;
    // libcurl does not carry the Authorization header to another host.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request.Method == "GET" ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // This sets only the verb. The body options below would choose PUT or POST by themselves, so a
    // PATCH, or a POST from a file, depends on it.
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.Method.c_str());

    std::unique_ptr<FILE, TFileCloser> body;
    if (!request.BodyFile.empty()) {
        body.reset(std::fopen(request.BodyFile.c_str(), "rb"));
        struct stat st {};
        if (!body || ::fstat(fileno(body.get()), &st) != 0) {
            answer.Error = "The local file cannot be read: " + request.BodyFile;
            return false;
        }
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READDATA, body.get());
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    } else if (!request.Body.empty() || request.Method == "POST" || request.Method == "PUT" ||
               request.Method == "PATCH") {
        // libcurl keeps only the pointer, which holds because request outlives the transfer. An
        // empty POST, PUT or PATCH comes here too and is sent with length 0.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.Body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    }
    for (const std::string& header : request.Headers) c.Headers = curl_slist_append(c.Headers, header.c_str());
    // No "Expect: 100-continue" round trip for uploads.
    c.Headers = curl_slist_append(c.Headers, "Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, c.Headers);

    TSink sink;
    sink.Memory = &answer.Body;
    sink.Max = options.MaxAnswer;
    std::string temp;
    std::unique_ptr<FILE, TFileCloser> out;
    if (!request.OutFile.empty()) {
        // The temporary file lies in the target's folder, so the final rename stays within one
        // file system and replaces the target in one step. mkstemp overwrites the six X in place.
        temp = request.OutFile + ".XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd >= 0) out.reset(::fdopen(fd, "wb"));
        if (!out) {
            if (fd >= 0) {
                ::close(fd);
                ::unlink(temp.c_str());
            }
            answer.Error = "The local file cannot be written: " + request.OutFile;
            return false;
        }
        sink.File = out.get();
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteSink);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    TProgressState state{&progress, cancel};
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &ProgressOf);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);

    const CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.Status);
    // The order decides the message: an answer over the cap also ends as a write error in rc, so
    // TooLarge is asked first. For libcurl an error status is a finished transfer, so the status
    // is judged last. A cancel that arrives after the last byte still counts, and the file is then
    // not put in place.
    if (rc == CURLE_ABORTED_BY_CALLBACK || (cancel && *cancel))
        answer.Error = "The transfer was cancelled.";
    else if (sink.TooLarge)
        answer.Error = "The server's answer is too large.";
    else if (rc != CURLE_OK)
        answer.Error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    else if (answer.Status < 200 || answer.Status >= 300)
        answer.Error = "HTTP " + std::to_string(answer.Status);
    if (out) {
        // The data must be on the disk before the rename, so that an older file gives way only to
        // a complete one.
        const bool flushed = std::fflush(out.get()) == 0 && ::fsync(fileno(out.get())) == 0;
        out.reset();
        if (answer.Error.empty() && !flushed) answer.Error = "The local file cannot be written: " + request.OutFile;
        ::chmod(temp.c_str(), 0600);
        // An error page is read as the answer's text, never taken as the file.
        if (!answer.Error.empty()) {
            if (FILE* f = std::fopen(temp.c_str(), "rb")) {
                char buffer[4096];
                // Only the first 4096 bytes of a longer error page reach Body.
                const size_t n = std::fread(buffer, 1, sizeof buffer, f);
                answer.Body.assign(buffer, n);
                std::fclose(f);
            }
            ::unlink(temp.c_str());
        } else if (std::rename(temp.c_str(), request.OutFile.c_str()) != 0) {
            ::unlink(temp.c_str());
            answer.Error = "The local file cannot be written: " + request.OutFile;
        }
    }
    return answer.Ok();
}

// Reads the fields as UTC, takes off the offset and converts to the machine's time zone. A text
// without an offset counts as UTC, like one ending in "Z".
TDateTime ParseIsoDateTime(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    int used = 0;
    // %n does not count in sscanf's result, so 6 means that all numbers were read and used is set.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) < 6) return 0;
    std::string rest = text.substr(static_cast<size_t>(used));
    // ".123Z" leaves "Z"; for ".123" alone the search gives npos and erase takes everything.
    if (!rest.empty() && rest[0] == '.') rest.erase(0, rest.find_first_not_of("0123456789", 1));
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    time_t t = ::timegm(&tm);
    int oh = 0, om = 0;
    // A zone east of UTC is ahead of it, so "+" is subtracted: 09:30:00+02:00 becomes 07:30 UTC,
    // and 09:30:00-05:00 becomes 14:30.
    if (rest.size() >= 6 && (rest[0] == '+' || rest[0] == '-') && std::sscanf(rest.c_str() + 1, "%2d:%2d", &oh, &om) == 2)
        t -= (rest[0] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
    std::tm local{};
    if (!::localtime_r(&t, &local)) return 0;
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec);
}

}  // namespace nv
