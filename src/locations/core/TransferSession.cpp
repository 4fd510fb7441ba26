/*
 * Runs single blocking requests against one server profile through libcurl. The public calls check
 * the name, build an address or a raw server command from the profile, fill a TRequest and hand it
 * to Perform, which sets up a fresh handle, runs it and turns the outcome into true or false plus
 * an error text and a status. While it runs, libcurl calls back into the free functions here,
 * which store the answer in the request, poll the cancel flag and check the SSH host key. The
 * session and its profile are the shared state, so a host key accepted in one request is compared
 * in the next.
 */
#include "locations/core/TransferSession.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "locations/core/FtpListParser.h"
#include "locations/core/WebDavMultistatus.h"

namespace nv {

namespace {

constexpr const char* kCancelledText = "The transfer was cancelled.";
// What an answer body may hold in memory (listings, error pages).
constexpr size_t kMaxBodyBytes = size_t{64} << 20;

// Owns the handle and both string lists, so the early returns in Perform release them as well.
// libcurl keeps only pointers to the lists, so they have to live until the transfer is over.
struct TCurlHandle {
    CURL* H = curl_easy_init();
    curl_slist* Headers = nullptr;
    curl_slist* Quote = nullptr;
    ~TCurlHandle() {
        curl_slist_free_all(Headers);
        curl_slist_free_all(Quote);
        if (H) curl_easy_cleanup(H);
    }
};

// A redirect counts as a failure: Perform never turns on following, so a 301 arrives here as it
// is.
bool IsHttpOk(long status) { return status >= 200 && status <= 299; }

std::string Base64NoPad(const unsigned char* data, size_t n) {
    // EVP_EncodeBlock writes a closing NUL after the text, hence the extra byte. For a 32-byte
    // digest this reserves 4 * 11 + 1 = 45; the call returns 44, and dropping the single "="
    // leaves 43 characters.
    std::string out(4 * ((n + 2) / 3) + 1, '\0');
    int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(n));
    out.resize(static_cast<size_t>(len));
    while (!out.empty() && out.back() == '=') out.pop_back();
    return out;
}

// The SFTP quote commands take a name with blanks in double quotes.
std::string QuoteSftpPath(std::string_view path) {
    std::string out = "\"";
    for (char c : path) {
        // A quote or backslash inside the name gets a backslash in front, otherwise libcurl would
        // end the quoted name too early: a"b becomes "a\"b".
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// A name from the caller stays one path below the folder: no separators, no "..".
bool IsPlainName(std::string_view name) {
    // An empty name or "." would address the folder itself and ".." its parent, so a Delete could
    // hit the wrong target.
    if (name.empty() || name == "." || name == "..") return false;
    // Names are put unescaped into FTP command lines, where a line break would end the command and
    // start another. A NUL would cut the C string that libcurl gets.
    for (char c : name)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace

std::string EncodeURLPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    // The byte has to be unsigned: with a signed char, bytes from 0x80 up would give a negative
    // index into kHex. A blank (0x20) becomes "%20", and a two-byte UTF-8 letter becomes two
    // escapes.
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string DecodeURLPath(std::string_view text) {
    int n = 0;
    // The length comes back in n because "%00" decodes to a NUL inside the text; the string keeps
    // it, and IsPlainName can then reject the name. If decoding fails, the text is returned
    // unchanged. The buffer belongs to libcurl and has to go back through curl_free.
    char* decoded = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &n);
    if (!decoded) return std::string(text);
    std::string out(decoded, static_cast<size_t>(n));
    curl_free(decoded);
    return out;
}

// Lives on the caller's stack for one Perform. The caller fills in the address, verb, body and
// files; Perform sets HttpLike, and the callbacks fill Answer, LastReply and TooLarge, which the
// caller can still read after a failure.
struct TTransferSession::TRequest {
    std::string Url;
    std::string Method;  // a custom verb (PROPFIND, MKCOL, DELETE); empty for GET/PUT
    std::string Body;    // sent with the custom verb
    std::vector<std::string> Headers;
    std::vector<std::string> Quote;
    bool NoBody = false;
    // Borrowed, as is Sink: the caller opens and closes the file and must keep it open until
    // Perform returns.
    FILE* Upload = nullptr;
    int64_t UploadSize = 0;
    FILE* Sink = nullptr;          // the answer goes here, else into Answer
    std::string Answer;
    bool ReportProgress = false;
    bool ListOnly = false;
    std::string LastReply;         // last FTP reply line or HTTP status line
    bool HttpLike = false;
    bool TooLarge = false;
};

namespace {

struct TCallbackState {
    TTransferSession* Session;
    const TTransferProgress* Progress;
    std::atomic<bool>* Cancel;
    bool Report;
};

// Returning fewer bytes than offered makes libcurl stop with a write error. This is how a full
// disk or an oversized answer ends the transfer.
size_t WriteToRequest(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<TTransferSession::TRequest*>(user);
    const size_t n = size * count;
    // The body of an HTTP error page lands in the sink too. Perform then fails on the status, and
    // Download throws the temporary file away.
    if (r->Sink) return std::fwrite(data, 1, n, r->Sink);
    if (r->Answer.size() + n > kMaxBodyBytes) {
        // Lets Perform name the real cause instead of libcurl's general write error.
        r->TooLarge = true;
        return 0;
    }
    r->Answer.append(data, n);
    return n;
}

// Called once per header line, with data that is not NUL-terminated. Later lines overwrite earlier
// ones, so after an interim "100 Continue" the final status is what remains. The full count must
// be returned even for skipped lines, or libcurl aborts.
size_t HeaderOfRequest(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<TTransferSession::TRequest*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.empty()) return size * count;
    if (r->HttpLike) {
        // "HTTP/1.1 404 Not Found" gives "404 Not Found".
        if (line.substr(0, 5) == "HTTP/") {
            size_t sp = line.find(' ');
            r->LastReply = sp == std::string_view::npos ? std::string(line) : std::string(line.substr(sp + 1));
        }
    } else if (line.size() >= 4 && line[0] >= '1' && line[0] <= '5') {
        r->LastReply = std::string(line);
    }
    return size * count;
}

// A result other than 0 aborts the transfer. The cancel flag is tested first and for every
// request, so listings and deletions can be cancelled too, although they report no progress.
int ProgressOfRequest(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* s = static_cast<TCallbackState*>(user);
    if (*s->Cancel) return 1;
    if (s->Report && *s->Progress) {
        // libcurl passes both directions at once. Once an upload total or uploaded bytes are
        // known, the upload pair is reported, otherwise the download pair.
        const bool up = ultotal > 0 || ulnow > 0;
        if (!(*s->Progress)(up ? ulnow : dlnow, up ? ultotal : dltotal)) {
            *s->Cancel = true;
            return 1;
        }
    }
    return 0;
}

}  // namespace

// A plain function because libcurl takes a C function pointer; clientp is the session that Perform
// registers beside it.
int HostKeyCallback(void* clientp, int /*keytype*/, const char* key, size_t keylen) {
    return static_cast<TTransferSession*>(clientp)->CheckHostKey(std::string_view(key, keylen));
}

TTransferSession::TTransferSession(TServerItem& server, TTransferOptions options)
    : FServer(server), FOptions(std::move(options)) {}

TTransferSession::~TTransferSession() = default;

std::string TTransferSession::HostKeyFingerprint(std::string_view keyBlob) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(keyBlob.data()), keyBlob.size(), digest);
    return "SHA256:" + Base64NoPad(digest, sizeof digest);
}

// Trust on first use: with no stored fingerprint the offered key is accepted and stored. A
// different key needs a yes from FHostKeyChanged, and without that callback it is refused. The
// profile is updated during the handshake, before the login, so the fingerprint stays even when
// the login then fails.
int TTransferSession::CheckHostKey(std::string_view blob) {
    const std::string offered = HostKeyFingerprint(blob);
    if (FServer.HostFingerprint.empty() || FServer.HostFingerprint == offered) {
        FServer.HostFingerprint = offered;
        return CURLKHMATCH_OK;
    }
    if (FHostKeyChanged && FHostKeyChanged(FServer.Host(), FServer.HostFingerprint, offered)) {
        FServer.HostFingerprint = offered;
        return CURLKHMATCH_OK;
    }
    // Perform reads this flag to report the refused key rather than libcurl's own text.
    FHostKeyRefused = true;
    return CURLKHMATCH_MISMATCH;
}

// Wraps the path in slashes and collapses runs of them, so "", "/" and "//" all give "/", and
// "a//b/" gives "/a/b/". Callers can append a name directly.
std::string TTransferSession::FolderPath() const {
    std::string path = "/" + FServer.Path + "/";
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/')) out.push_back(c);
    return out;
}

// The host field may carry a path of its own. Host "h/dav/", port "8080" and path "docs" on WebDAV
// split into "h" and "/dav" and give "h:8080/dav/docs/" after the scheme.
std::string TTransferSession::FolderURL() const {
    const std::string& host = FServer.Host();
    const size_t slash = host.find('/');
    std::string hostName = host.substr(0, slash);
    std::string hostPath = slash == std::string::npos ? std::string() : host.substr(slash);
    while (!hostPath.empty() && hostPath.back() == '/') hostPath.pop_back();
    std::string scheme;
    switch (FServer.ServerType) {
        case stFTP:
        case stFTPES: scheme = "ftp://"; break;
        case stFTPS: scheme = "ftps://"; break;
        case stSFTP: scheme = "sftp://"; break;
        case stHTTP:
        case stWebDAV: scheme = "http://"; break;
        case stHTTPS:
        case stWebDAVs: scheme = "https://"; break;
    }
    int port = 0;
    const std::string& p = FServer.Port;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), port);
    // The port stands after the host name, also when the host carries a path.
    std::string address = scheme + hostName;
    // The port must be a number from start to end and within 1 to 65535. Otherwise ("", "80x",
    // "70000") it is left out and the scheme's default applies.
    if (ec == std::errc() && end == p.data() + p.size() && port > 0 && port < 65536)
        address += ":" + std::to_string(port);
    const std::string folder = hostPath + FolderPath();
    if (IsFTP()) {
        // "%2F" makes the folder absolute instead of relative to the login folder.
        return address + "/%2F" + EncodeURLPath(folder.substr(1));
    }
    return address + EncodeURLPath(folder);
}

std::string TTransferSession::FileURL(std::string_view remoteName) const {
    return FolderURL() + EncodeURLPath(remoteName);
}

// The one place where requests run. It resets error and status first, so both describe this
// request alone. Nothing in the class clears the cancel flag: once cancelled, a session fails
// every later request here before connecting.
bool TTransferSession::Perform(TRequest& r) {
    FLastError.clear();
    FLastStatus = 0;
    if (FCancel) {
        FLastError = kCancelledText;
        return false;
    }
    TCurlHandle c;
    if (!c.H) {
        FLastError = "The transfer could not be prepared.";
        return false;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    CURL* h = c.H;
    r.HttpLike = IsWebDAV() || FServer.ServerType == stHTTP || FServer.ServerType == stHTTPS;
    curl_easy_setopt(h, CURLOPT_URL, r.Url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with transfers on
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, FOptions.ConnectTimeoutSec);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, FOptions.StallTimeoutSec);
    // Limits the handle to the schemes that FolderURL builds.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp,http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!FOptions.CAFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, FOptions.CAFile.c_str());
    const std::string user = FServer.UserName;
    const std::string password = FServer.Password2();
    if (!user.empty()) curl_easy_setopt(h, CURLOPT_USERNAME, user.c_str());
    if (!password.empty()) curl_easy_setopt(h, CURLOPT_PASSWORD, password.c_str());

    std::string keyPassword;
    switch (FServer.ServerType) {
        // Explicit TLS starts on the plain FTP scheme, so the upgrade has to be demanded: with
        // CURLUSESSL_ALL the transfer fails if the server refuses it. The FTP settings below then
        // apply as well.
        case stFTPES: curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)); [[fallthrough]];
        case stFTP:
        case stFTPS:
            // Changes to the folder with one CWD for the whole path instead of one per level.
            curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
            // Active mode, where the server connects back to the client; "-" takes the local
            // address of the control connection. The two TLS variants stay passive whatever the
            // profile says.
            if (!FServer.Passive && FServer.ServerType == stFTP) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
            break;
        case stSFTP: {
            long auth = CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
            // Authentication 1 ignores a stored key, 2 allows the key alone, and other values
            // allow key, password and keyboard-interactive. With 2 but no key file this branch is
            // skipped, and the password methods remain.
            if (FServer.Authentication != 1 && !FServer.PrivateKey.empty()) {
                auth = FServer.Authentication == 2 ? CURLSSH_AUTH_PUBLICKEY : auth | CURLSSH_AUTH_PUBLICKEY;
                curl_easy_setopt(h, CURLOPT_SSH_PRIVATE_KEYFILE, FServer.PrivateKey.c_str());
                curl_easy_setopt(h, CURLOPT_SSH_PUBLIC_KEYFILE, "");
                keyPassword = FServer.KeyPassword();
                if (!keyPassword.empty()) curl_easy_setopt(h, CURLOPT_KEYPASSWD, keyPassword.c_str());
            }
            curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES, auth);
            curl_easy_setopt(h, CURLOPT_SSH_HOSTKEYFUNCTION, &HostKeyCallback);
            curl_easy_setopt(h, CURLOPT_SSH_HOSTKEYDATA, this);
            break;
        }
        default:
            curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
            curl_easy_setopt(h, CURLOPT_USERAGENT, "Norvane");
            break;
    }
    if (!FServer.SSLCertFile.empty()) curl_easy_setopt(h, CURLOPT_SSLCERT, FServer.SSLCertFile.c_str());
    if (!FServer.SSLCertKey.empty()) curl_easy_setopt(h, CURLOPT_SSLKEY, FServer.SSLCertKey.c_str());

    // Replaces only the verb. What libcurl does with the body still follows from the options
    // below.
    if (!r.Method.empty()) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
    if (!r.Body.empty()) {
        // libcurl does not copy this buffer; it stays valid because the request outlives the
        // transfer.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.Body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Body.size()));
    }
    for (const std::string& header : r.Headers) c.Headers = curl_slist_append(c.Headers, header.c_str());
    if (c.Headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, c.Headers);
    for (const std::string& q : r.Quote) c.Quote = curl_slist_append(c.Quote, q.c_str());
    if (c.Quote) curl_easy_setopt(h, CURLOPT_QUOTE, c.Quote);
    if (r.NoBody) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    if (r.Upload) {
        // Sends a PUT on HTTP and a STOR on FTP. No read function is set, so libcurl reads the
        // FILE* itself with fread; the size gives it the length to announce and the total for
        // progress.
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READDATA, r.Upload);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.UploadSize));
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteToRequest);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &HeaderOfRequest);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
    TCallbackState state{this, &FProgress, &FCancel, r.ReportProgress};
    // Progress calls are off by default, and without them Cancel would not be noticed during a
    // transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &ProgressOfRequest);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);

    FHostKeyRefused = false;
    const CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &FLastStatus);
    if (!password.empty()) curl_easy_setopt(h, CURLOPT_PASSWORD, "");
    // The flag counts even when the transfer has just finished, so a cancelled request never
    // reports success. This test comes first because an abort also shows up as an error in rc.
    if (rc == CURLE_ABORTED_BY_CALLBACK || FCancel) {
        FLastError = kCancelledText;
        return false;
    }
    if (FHostKeyRefused) {
        FLastError = "The server's host key has changed and was not accepted.";
        return false;
    }
    if (rc != CURLE_OK) {
        // For FTP, a last reply starting with 4 or 5, such as "550 No such file", says more than
        // libcurl's text. A last reply of "226 ..." is no error, so libcurl's text is used then.
        if (r.TooLarge)
            FLastError = "The server's answer is too large.";
        else if (!r.HttpLike && !r.LastReply.empty() && r.LastReply[0] >= '4')
            FLastError = r.LastReply;
        else
            FLastError = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
        return false;
    }
    // To libcurl a 404 is a completed transfer, so the status is checked here. The answer body
    // stays in the request for List to search.
    if (r.HttpLike && !IsHttpOk(FLastStatus)) {
        FLastError = r.LastReply.empty() ? "HTTP " + std::to_string(FLastStatus) : r.LastReply;
        return false;
    }
    return true;
}

bool TTransferSession::List(TRemoteItems& items) {
    items.clear();
    if (FServer.ServerType == stHTTP || FServer.ServerType == stHTTPS) {
        FLastError = "Invalid server type.";
        return false;
    }
    TRequest r;
    r.Url = FolderURL();
    if (IsWebDAV()) {
        r.Method = "PROPFIND";
        r.Body = R"(<?xml version="1.0" encoding="utf-8"?><D:propfind xmlns:D="DAV:"><D:allprop/></D:propfind>)";
        r.Headers = {"Depth: 1", "Content-Type: application/xml; charset=utf-8"};
        if (!Perform(r)) {
            // The server's explanation is added only if one was extracted and it is under 500
            // characters, which keeps whole error pages out of the message.
            const std::string description = ExtractErrorDescription(r.Answer);
            if (!description.empty() && description != r.Answer && description.size() < 500)
                FLastError += "\n" + description;
            return false;
        }
        return ParseMultistatus(r.Answer, r.Url, items, FLastError);
    }
    // The address ends in "/", which makes libcurl list the folder on FTP and SFTP.
    if (!Perform(r)) return false;
    items = ParseFtpListing(r.Answer, Now());
    return true;
}

bool TTransferSession::Download(std::string_view remoteName, const std::string& localPath) {
    if (!IsPlainName(remoteName) || localPath.empty()) {
        FLastError = "Invalid file name.";
        return false;
    }
    // The temporary file sits beside the target so that both are on one file system, which rename
    // needs. mkstemp replaces the X characters in the string itself, so temp holds the real name
    // afterwards.
    std::string temp = localPath + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        FLastError = "The local file cannot be written: " + localPath;
        return false;
    }
    // From here on the stream owns the descriptor and fclose closes it; only when fdopen fails
    // must it be closed by hand.
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
        FLastError = "The local file cannot be written: " + localPath;
        return false;
    }
    TRequest r;
    r.Url = FileURL(remoteName);
    r.Sink = f;
    r.ReportProgress = true;
    bool ok = Perform(r);
    // The data must reach the disk before the rename, or a crash could leave an incomplete file
    // under the target's name.
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    std::fclose(f);
    // Reports a write failure only after a successful transfer, so the error Perform set is not
    // overwritten.
    if (ok && !flushed) {
        FLastError = "The local file cannot be written: " + localPath;
        ok = false;
    }
    if (ok) {
        // The copy takes the target's place only when complete.
        ::chmod(temp.c_str(), 0600);
        if (std::rename(temp.c_str(), localPath.c_str()) != 0) {
            FLastError = "The local file cannot be written: " + localPath;
            ok = false;
        }
    }
    // Removes the temporary file after a failed transfer, flush or rename alike.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool TTransferSession::Upload(const std::string& localPath, std::string_view remoteName) {
    if (!IsPlainName(remoteName)) {
        FLastError = "Invalid file name.";
        return false;
    }
    if (FServer.ServerType == stHTTP || FServer.ServerType == stHTTPS) {
        FLastError = "Invalid server type.";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(localPath.c_str(), "rb"), &std::fclose);
    struct stat st {};
    // The size is taken from the open file, not the path, so it belongs to the file that is sent
    // even if another takes its name meanwhile.
    if (!f || fstat(fileno(f.get()), &st) != 0) {
        FLastError = "The local file cannot be read: " + localPath;
        return false;
    }
    TRequest r;
    r.Url = FileURL(remoteName);
    r.Upload = f.get();
    r.UploadSize = st.st_size;
    r.ReportProgress = true;
    return Perform(r);
}

bool TTransferSession::Quote(const std::string& command) {
    TRequest r;
    // The commands run before the folder is changed: their paths are absolute.
    std::string url = FolderURL();
    // Keeps the address up to the first slash after the host, so "h:21/%2Fdocs/" becomes "h:21/".
    // With NoBody set, the connection runs the command and lists nothing.
    r.Url = url.substr(0, url.find('/', url.find("://") + 3) + 1);
    r.NoBody = true;
    r.Quote = {command};
    return Perform(r);
}

// One call, three protocols: raw commands with a full path for FTP and SFTP, a DELETE request for
// WebDAV. The effect on folders differs: a WebDAV DELETE takes the contents along, while an SFTP
// rmdir fails on a folder that is not empty.
bool TTransferSession::Delete(std::string_view remoteName, bool isFolder) {
    if (!IsPlainName(remoteName)) {
        FLastError = "Invalid file name.";
        return false;
    }
    const std::string path = FolderPath() + std::string(remoteName);
    if (IsFTP()) return Quote((isFolder ? "RMD " : "DELE ") + path);
    if (FServer.ServerType == stSFTP) return Quote((isFolder ? "rmdir " : "rm ") + QuoteSftpPath(path));
    if (!IsWebDAV()) {
        FLastError = "Invalid server type.";
        return false;
    }
    TRequest r;
    // The trailing slash addresses the collection itself, which spares a redirect that Perform
    // would count as a failure.
    r.Url = FileURL(remoteName) + (isFolder ? "/" : "");
    r.Method = "DELETE";
    return Perform(r);
}

// A folder that already exists is an error here: WebDAV, for one, answers MKCOL with 405.
// ForceFolder is the call that accepts existing levels.
bool TTransferSession::MakeDir(std::string_view remoteName) {
    if (!IsPlainName(remoteName)) {
        FLastError = "Invalid file name.";
        return false;
    }
    const std::string path = FolderPath() + std::string(remoteName);
    if (IsFTP()) return Quote("MKD " + path);
    if (FServer.ServerType == stSFTP) return Quote("mkdir " + QuoteSftpPath(path));
    if (!IsWebDAV()) {
        FLastError = "Invalid server type.";
        return false;
    }
    TRequest r;
    r.Url = FileURL(remoteName) + "/";
    r.Method = "MKCOL";
    return Perform(r);
}

bool TTransferSession::ForceFolder() {
    if (!IsWebDAV()) return true;
    // Walk the profile's folder from the top; a level answering 404 is created.
    TServerItem probe;
    // Works on a copy because the path changes at each level, and the caller's profile must keep
    // its own.
    FServer.AssignTo(probe);
    std::string walked;
    std::string_view rest = FServer.Path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty()) continue;
        probe.Path = walked;
        // Serves only to build the address. The requests run on this session, so its cancel flag,
        // error and status apply. For "a/b" the levels asked are "/a/" and then "/a/b/".
        TTransferSession parent(probe, FOptions);
        TRequest r;
        r.Url = parent.FileURL(part) + "/";
        r.Method = "PROPFIND";
        r.Headers = {"Depth: 0"};
        if (!Perform(r)) {
            // Other failures, such as a refused login or no connection (status 0), do not show
            // that the folder is missing, so nothing is created.
            if (FLastStatus != 404) return false;
            TRequest mk;
            mk.Url = r.Url;
            mk.Method = "MKCOL";
            if (!Perform(mk)) return false;
        }
        walked += "/" + std::string(part);
    }
    return true;
}

bool TTransferSession::DownloadURL(const std::string& url, const std::string& localPath, std::string& error,
                                   const TTransferProgress& progress, const TTransferOptions& options,
                                   const std::atomic<bool>* cancel) {
    std::string lower = url.substr(0, 8);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const bool https = lower.rfind("https://", 0) == 0;
    if (!https && lower.rfind("http://", 0) != 0) {
        error = "Invalid server type.";
        return false;
    }
    const size_t hostStart = url.find("://") + 3;
    const size_t pathStart = url.find('/', hostStart);
    TServerItem server;
    server.ServerType = https ? stHTTPS : stHTTP;
    std::string hostPort = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    // Splits at the last "@", so an unescaped one in the password stays with the credentials:
    // "u:p@q@h" gives user "u", password "p@q" and host "h".
    const size_t at = hostPort.rfind('@');
    if (at != std::string::npos) {
        // Credentials in the address go to the request, not the log.
        std::string cred = hostPort.substr(0, at);
        hostPort.erase(0, at + 1);
        const size_t colon = cred.find(':');
        server.UserName = DecodeURLPath(cred.substr(0, colon));
        if (colon != std::string::npos) server.SetPassword2(DecodeURLPath(cred.substr(colon + 1)));
    }
    const size_t colon = hostPort.rfind(':');
    // A bracketed IPv6 address has colons of its own, so it is left whole, port included;
    // FolderURL then passes it on as it stands.
    if (colon != std::string::npos && hostPort.find(']') == std::string::npos) {
        server.Port = hostPort.substr(colon + 1);
        hostPort.erase(colon);
    }
    std::string path = pathStart == std::string::npos ? std::string("/") : url.substr(pathStart);
    const size_t lastSlash = path.rfind('/');
    const std::string name = path.substr(lastSlash + 1);
    server.SetHost(hostPort);
    // Folder and name are stored decoded because FileURL encodes them again: "/a/b%20c" gives
    // folder "/a/" and name "b c". An address ending in "/" has no name, and Download refuses it.
    server.Path = DecodeURLPath(path.substr(0, lastSlash + 1));
    TTransferSession session(server, options);
    // The caller's flag is polled through the progress callback; answering false sets the
    // session's own cancel flag. Without a progress function the transfer just goes on.
    session.SetProgress([&](int64_t done, int64_t total) {
        if (cancel && *cancel) return false;
        return progress ? progress(done, total) : true;
    });
    const bool ok = session.Download(DecodeURLPath(name), localPath);
    if (!ok) error = session.LastError();
    return ok;
}

}  // namespace nv
