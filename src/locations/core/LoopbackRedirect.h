// The OAuth 2.0 sign-in of the cloud drives through the user's browser: a
// one-shot listener on 127.0.0.1 that receives the provider's redirect with
// the authorisation code. Each sign-in has its own random state and PKCE
// verifier (S256); the listener answers exactly one request on the exact
// redirect path, accepts its code only with the matching state, and closes.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nv {

// A PKCE verifier (43 characters of the unreserved set from 32 random
// bytes) and its S256 challenge.
struct TPkcePair {
    std::string Verifier;
    std::string Challenge;
};
TPkcePair MakePkcePair();
// BASE64URL(SHA256(verifier)) without padding.
std::string PkceChallenge(std::string_view verifier);
// Base64url without padding.
std::string Base64Url(std::string_view bytes);
// Percent-encodes everything but the unreserved characters.
std::string FormEncode(std::string_view text);
// The query's name=value pairs, decoded ("+" is a blank); later names win.
std::map<std::string, std::string> ParseQuery(std::string_view query);

// What came back through the browser.
struct TRedirectResult {
    enum TKind { rkCode, rkError, rkStateMismatch, rkTimeout, rkCancelled, rkFailed };
    TKind Kind = rkFailed;
    std::string Code;   // rkCode
    std::string Error;  // the provider's "error" (and description), or why it failed
};

class TLoopbackRedirect {
public:
    // port 0: a free port chosen by the system.
    explicit TLoopbackRedirect(int port = 0, std::string path = "/");
    ~TLoopbackRedirect();
    TLoopbackRedirect(const TLoopbackRedirect&) = delete;
    TLoopbackRedirect& operator=(const TLoopbackRedirect&) = delete;

    // Binds 127.0.0.1; false with the reason in LastError.
    [[nodiscard]] bool Listen();
    int Port() const { return FPort; }
    // "http://127.0.0.1:<port><path>".
    std::string RedirectURI() const;
    const std::string& State() const { return FState; }
    const TPkcePair& Pkce() const { return FPkce; }
    const std::string& LastError() const { return FLastError; }

    // Runs with the code before the browser is answered (the code exchange);
    // its result picks the page. Unset: a code is a success.
    std::function<bool(const std::string& code)> OnCode;
    // The answer page for the browser: success or failure.
    std::function<std::string(bool success)> Page;

    // Waits for the one redirect (blocking); requests on another path get 404
    // and do not count. Closes the listener before it returns.
    TRedirectResult Wait(int timeoutMs);
    // From any thread: Wait returns rkCancelled.
    void Cancel() { FCancel = true; }
    // A flag of the caller's that ends Wait the same way once it is set.
    const std::atomic<bool>* CancelFlag = nullptr;
    void Close();

private:
    int FPort;
    std::string FPath;
    std::string FState;
    TPkcePair FPkce;
    std::string FLastError;
    int FSocket = -1;
    std::atomic<bool> FCancel{false};
};

}  // namespace nv
