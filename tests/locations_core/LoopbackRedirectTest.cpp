// The loopback redirect of the cloud sign-in: PKCE as RFC 7636 computes it,
// one answered request with the matching state, and the refusals.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <set>
#include <string>

#include "locations/core/LoopbackRedirect.h"
#include "WaitDeadline.h"

using namespace nv;

namespace {

// Sends one request to the listener; the whole answer.
std::string Get(int port, const std::string& target, const char* host = "127.0.0.1") {
    // Returns "" when the connect fails, and the tests below rely on that to show that nobody
    // listens on an address.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, host, &addr.sin_addr);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[4096];
        // Reads until recv gives 0 or an error, with no look at a length header, so Get returns
        // only once the listener has closed the connection.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return answer;
}

TEST(Pkce, ChallengeIsTheS256OfTheVerifierAndVerifiersDiffer) {
    // The example of RFC 7636, appendix B.
    EXPECT_EQ(PkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const TPkcePair p = MakePkcePair();
        // 43 is the shortest verifier RFC 7636 permits, and the length of 32 bytes in base64url
        // without padding.
        EXPECT_EQ(p.Verifier.size(), 43u);
        EXPECT_EQ(p.Verifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
                  std::string::npos);
        EXPECT_EQ(p.Challenge, PkceChallenge(p.Verifier));
        // insert reports false for a value already in the set, so a repeated verifier fails here.
        EXPECT_TRUE(seen.insert(p.Verifier).second);
    }
}

TEST(Pkce, QueriesDecodeAndFormsEncode) {
    // Escapes are undone after the split, so the "%3D" in state gives "x=y" and does not start
    // another value. A key without "=" still gets an entry, as at("flag") would throw otherwise.
    const auto q = ParseQuery("code=4%2F0Ab+c&state=x%3Dy&empty=&flag");
    EXPECT_EQ(q.at("code"), "4/0Ab c");
    EXPECT_EQ(q.at("state"), "x=y");
    EXPECT_EQ(q.at("empty"), "");
    EXPECT_EQ(q.at("flag"), "");
    // A blank becomes "%20" and not "+", and "é" is escaped byte by byte as its UTF-8 form C3 A9.
    EXPECT_EQ(FormEncode("a b/c?d=é~"), "a%20b%2Fc%3Fd%3D%C3%A9~");
}

// Wait runs on a second thread while the test body plays the browser through Get. Result is
// declared after Listener and so destroyed first; the future of std::async blocks there until Wait
// has returned, which keeps the listener alive for that thread.
class Redirect : public ::testing::Test {
protected:
    void SetUp() override {
        Listener.Page = [](bool success) { return std::string(success ? "signed in" : "refused"); };
        // Listening comes before the thread starts, so the port is known and a request sent before
        // Wait runs can already connect.
        ASSERT_TRUE(Listener.Listen()) << Listener.LastError();
        ASSERT_GT(Listener.Port(), 0);
        Result = std::async(std::launch::async, [this] { return Listener.Wait(test::kWaitMs); });
    }
    TLoopbackRedirect Listener{0, "/callback"};
    std::future<TRedirectResult> Result;
};

TEST_F(Redirect, TheMatchingStateHandsOverTheCodeOnceAndCloses) {
    EXPECT_EQ(Listener.RedirectURI(), "http://127.0.0.1:" + std::to_string(Listener.Port()) + "/callback");
    const std::string answer = Get(Listener.Port(), "/callback?code=abc%2F123&state=" + Listener.State());
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK", 0), 0u) << answer;
    EXPECT_NE(answer.find("signed in"), std::string::npos);
    // get() blocks until Wait has returned; only after that may the test expect the port to be
    // closed.
    const TRedirectResult r = Result.get();
    EXPECT_EQ(r.Kind, TRedirectResult::rkCode);
    EXPECT_EQ(r.Code, "abc/123");
    EXPECT_EQ(Get(Listener.Port(), "/callback?code=again&state=" + Listener.State()), "") << "no listener any more";
}

TEST_F(Redirect, OtherPathsDoNotCountAndAWrongStateIsRefused) {
    EXPECT_EQ(Get(Listener.Port(), "/favicon.ico").rfind("HTTP/1.1 404", 0), 0u);
    // The right state does not help here: the path must match as a whole, not just begin with
    // "/callback".
    EXPECT_EQ(Get(Listener.Port(), "/callbackx?code=abc&state=" + Listener.State()).rfind("HTTP/1.1 404", 0), 0u);
    // The two 404 answers left Wait running; this request has the right path and ends it, though
    // its state is wrong.
    const std::string answer = Get(Listener.Port(), "/callback?code=stolen&state=guessed");
    EXPECT_NE(answer.find("refused"), std::string::npos);
    const TRedirectResult r = Result.get();
    EXPECT_EQ(r.Kind, TRedirectResult::rkStateMismatch);
    EXPECT_TRUE(r.Code.empty());
}

TEST_F(Redirect, TheProvidersErrorAndAFailedExchangeShowTheFailurePage) {
    // The result joins both fields as "error: description", with each "+" decoded to a blank.
    Get(Listener.Port(), "/callback?error=access_denied&error_description=The+user+refused&state=" + Listener.State());
    const TRedirectResult r = Result.get();
    EXPECT_EQ(r.Kind, TRedirectResult::rkError);
    EXPECT_EQ(r.Error, "access_denied: The user refused");

    TLoopbackRedirect second(0, "/");
    second.Page = Listener.Page;
    std::string exchanged;
    // Runs during Wait, on the other thread. Returning false stands for a failed exchange: the
    // browser gets the failure page, yet the result stays rkCode because a code did arrive.
    second.OnCode = [&](const std::string& code) {
        exchanged = code;
        return false;
    };
    ASSERT_TRUE(second.Listen());
    auto waiting = std::async(std::launch::async, [&] { return second.Wait(test::kWaitMs); });
    EXPECT_NE(Get(second.Port(), "/?code=c1&state=" + second.State()).find("refused"), std::string::npos);
    EXPECT_EQ(waiting.get().Kind, TRedirectResult::rkCode);
    // Read only after waiting.get(), which orders the write on the other thread before this read.
    EXPECT_EQ(exchanged, "c1");
}

TEST(RedirectListener, BindsTheLoopbackOnlyAndCancels) {
    TLoopbackRedirect listener;
    ASSERT_TRUE(listener.Listen());
    // A listener on every address would take 127.0.0.2 too.
    EXPECT_EQ(Get(listener.Port(), "/", "127.0.0.2"), "");
    EXPECT_NE(TLoopbackRedirect().State(), listener.State());
    auto waiting = std::async(std::launch::async, [&] { return listener.Wait(test::kWaitMs); });
    // Cancel may come before the other thread has entered Wait, so a cancel must also hold for a
    // Wait that starts later.
    listener.Cancel();
    EXPECT_EQ(waiting.get().Kind, TRedirectResult::rkCancelled);
}

}  // namespace
