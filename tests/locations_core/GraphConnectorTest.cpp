// The Azure AD and Microsoft Graph connector against a mock identity
// platform and Graph on 127.0.0.1: the sign-in through the browser and the
// loopback redirect, refresh and test of the tokens, and the paged reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "MockHttpServer.h"
#include "locations/core/GraphConnector.h"
#include "locations/core/LoopbackRedirect.h"

using namespace nv;
using nlohmann::json;
using nvtest::TMockAnswer;
using nvtest::TMockRequest;

namespace {

// Wraps a JSON value as a mock answer, with status 200 unless the caller names another.
TMockAnswer Json(const json& j, int status = 200) { return {status, j.dump(), {"Content-Type: application/json"}}; }

class Graph : public ::testing::Test {
protected:
    // Both base addresses lead to the one mock server, so identity platform and Graph requests all
    // arrive in Answer, which tells them apart by path.
    void SetUp() override {
        Connector.LoginBase = Connector.GraphBase = Server.URL();
        Connector.client_id = "5f1c1e52-0000-4000-8000-000000000001";
        // Plays the user's browser: it notes every address it is asked to open and, for a sign-in
        // page, sends the redirect that the identity platform would cause.
        Connector.OpenBrowser = [this](const std::string& url) {
            Opened.push_back(url);
            // The sign-out page is opened through the same function, but nothing is redirected
            // from there.
            if (url.find("/authorize?") == std::string::npos) return true;
            const auto q = ParseQuery(url.substr(url.find('?') + 1));
            const std::string state = ForgeState ? "forged" : q.at("state");
            // The redirect runs in its own thread so that this function can return while the
            // request waits for the connector's listener. q and state are captured by copy because
            // the thread outlives this call. Assigning to Browser while it is still joinable would
            // end the process, so a test that signs in twice has to join in between.
            Browser = std::thread([q, state] {
                THttpAnswer a;
                // The connector's side of the redirect is what the tests look at.
                [[maybe_unused]] const bool delivered = PerformHttp({"GET", q.at("redirect_uri") + "?code=c0de&state=" + FormEncode(state), {}, {}, {}, {}}, a);
            });
            return true;
        };
    }
    void TearDown() override {
        // Destroying a joinable std::thread calls std::terminate, so the thread is joined here for
        // tests that have not done so themselves.
        if (Browser.joinable()) Browser.join();
    }
    // Answers in a fixed order: token requests first, as they carry no bearer token, then the
    // check of the authorization header, then the Graph paths. Whatever matches none of them gets
    // 404.
    TMockAnswer Answer(const TMockRequest& r) {
        if (r.Path == "/common/oauth2/v2.0/token") {
            const auto form = ParseQuery(r.Body);
            // The whole scope text is compared, so its order and letter case count too. A field
            // missing from the form makes at() throw.
            if (form.at("scope") != "offline_access User.Read") return Json({{"error_description", "bad scope"}}, 400);
            if (form.at("grant_type") == "refresh_token" && form.at("refresh_token") == "ref-ok")
                return Json({{"access_token", "acc2"}, {"refresh_token", "ref2"}});
            // The code is only exchanged together with a verifier; its value is not checked
            // against the challenge here.
            if (form.at("grant_type") == "authorization_code" && form.at("code") == "c0de" &&
                !form.at("code_verifier").empty())
                return Json({{"access_token", "acc1"}, {"refresh_token", "ref1"}});
            return Json({{"error", "invalid_grant"}, {"error_description", "AADSTS70000: The grant is invalid."}}, 400);
        }
        // Accepts every token beginning with "acc", that is acc1 from the code exchange and acc2
        // from the refresh. Any other token, or none, gets 401.
        if (r.Headers.count("authorization") == 0 || r.Headers.at("authorization").rfind("Bearer acc", 0) != 0)
            return Json({{"error", {{"code", "InvalidAuthenticationToken"}}}}, 401);
        if (r.Path == "/v1.0/me") return Json({{"id", "AB-12"}, {"userPrincipalName", "anna@example.org"}});
        if (r.Path == "/v1.0/users") {
            // The link of the first page carries $skiptoken, which selects this second page: two
            // users and then one make three.
            if (r.Query.count("$skiptoken"))
                return Json({{"value", json::array({{{"id", "u3"}, {"displayName", "Carl"}}})}});
            // The users differ on purpose: Anna is disabled, Bert has no accountEnabled at all,
            // and his id has a capital U for the lookup that ignores case.
            return Json({{"value", json::array({{{"id", "u1"}, {"displayName", "Anna"}, {"accountEnabled", false}},
                                                {{"id", "U2"}, {"displayName", "Bert"}}})},
                         {"@odata.nextLink", Server.URL() + "/v1.0/users?$skiptoken=2"}});
        }
        if (r.Path == "/v1.0/groups") {
            // The first page of groups is good and the second fails, so a read that stopped at the
            // first page would look like a success.
            if (r.Query.count("$skiptoken")) return Json({{"error", {{"message", "page gone"}}}}, 500);
            return Json({{"value", json::array({{{"id", "g1"}}})},
                         {"@odata.nextLink", Server.URL() + "/v1.0/groups?$skiptoken=2"}});
        }
        // The link leads back to this same answer, so a reader that followed it would never come
        // to an end.
        if (r.Path == "/v1.0/directory/deletedItems/microsoft.graph.group")
            return Json({{"value", json::array({{{"id", "d1"}, {"displayName", "Old"}}})},
                         {"@odata.nextLink", Server.URL() + "/v1.0/directory/deletedItems/microsoft.graph.group?p=2"}});
        // A request without securityEnabledOnly set to true falls through to the 404 at the end.
        if (r.Path == "/v1.0/users/u1/getMemberGroups" && r.Method == "POST" &&
            json::parse(r.Body).value("securityEnabledOnly", false))
            return Json({{"value", json::array({"g1", "g7"})}});
        if (r.Path == "/v1.0/organization") return Json({{"value", json::array({{{"id", "o1"}, {"displayName", "Example"}}})}});
        return Json({{"error", {{"code", "Request_ResourceNotFound"}}}}, 404);
    }

    // Declared before the connector, so the server is there when SetUp asks for its address and
    // outlives the connector.
    nvtest::TMockHttpServer Server{[this](const TMockRequest& r) { return Answer(r); }};
    TNVGraphConnector Connector;
    std::vector<std::string> Opened;
    std::thread Browser;
    bool ForgeState = false;
};

// LoginAsUser tries the refresh token before the browser; ref-ok is the one value that the mock
// accepts.
TEST_F(Graph, AWorkingRefreshTokenSignsInWithoutTheBrowser) {
    Connector.refresh_token = "ref-ok";
    ASSERT_TRUE(Connector.LoginAsUser("organizations")) << Connector.LastError;
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(Connector.access_token, "acc2");
    EXPECT_EQ(Connector.refresh_token, "ref2");
    // The mock's answer for /me has no displayName, so the value set here must survive the
    // reading.
    Connector.Me.displayName = "kept";
    ASSERT_TRUE(Connector.TestToken()) << Connector.LastError;
    EXPECT_EQ(Connector.Me.id, "AB-12");
    EXPECT_EQ(Connector.Me.userPrincipalName, "anna@example.org");
    EXPECT_EQ(Connector.Me.displayName, "kept") << "what the answer lacks stays";
}

TEST_F(Graph, TheBrowserSignInExchangesTheCodeOfTheMatchingStateOnly) {
    // The mock refuses this refresh token, which sends LoginAsUser on to the browser.
    Connector.refresh_token = "expired";
    ASSERT_TRUE(Connector.LoginAsUser("organizations")) << Connector.LastError;
    // Ends the first redirect thread, since the second sign-in below assigns a new one to the same
    // member.
    Browser.join();
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].rfind(Server.URL() + "/organizations/oauth2/v2.0/authorize?", 0), 0u);
    EXPECT_NE(Opened[0].find("code_challenge_method=S256"), std::string::npos);
    EXPECT_EQ(Connector.code, "c0de");
    EXPECT_EQ(Connector.access_token, "acc1");

    TNVGraphConnector other;
    other.LoginBase = other.GraphBase = Server.URL();
    // The copied function still refers to this fixture, so the second connector shares Opened,
    // Browser and ForgeState with the first.
    other.OpenBrowser = Connector.OpenBrowser;
    // Read when the browser function runs, so it applies to the next sign-in: the redirect brings
    // the right code with a state that the connector did not issue.
    ForgeState = true;
    EXPECT_FALSE(other.LoginAsUser("organizations"));
    EXPECT_TRUE(other.code.empty()) << "no exchange for a forged answer";
    EXPECT_TRUE(other.access_token.empty());
    EXPECT_FALSE(other.LastError.empty());
}

TEST_F(Graph, WithoutTokensNothingIsSentAndRefusalsSayWhy) {
    // Without a refresh token and without an access token, both calls fail.
    EXPECT_FALSE(Connector.RefreshToken());
    EXPECT_FALSE(Connector.TestToken());
    Connector.refresh_token = "wrong";
    EXPECT_FALSE(Connector.RefreshToken());
    // The error_description of the answer becomes the message when there is one. The 401 further
    // down has only a code, so that is what must appear.
    EXPECT_EQ(Connector.LastError, "AADSTS70000: The grant is invalid.");
    Connector.access_token = "stale";
    EXPECT_FALSE(Connector.TestToken());
    EXPECT_NE(Connector.LastError.find("InvalidAuthenticationToken"), std::string::npos);
    Connector.access_token = "acc1";
    Connector.refresh_token = "r";
    // Logout clears both tokens and opens the sign-out page of the tenant it is given.
    Connector.Logout("organizations");
    EXPECT_TRUE(Connector.access_token.empty() && Connector.refresh_token.empty());
    EXPECT_EQ(Opened.back(), Server.URL() + "/organizations/oauth2/v2.0/logout");
}

TEST_F(Graph, ReadsPageAsTheOperationSays) {
    Connector.access_token = "acc1";
    int pages = 0;
    Connector.OnProgress = [&] { ++pages; };
    ASSERT_TRUE(Connector.GetUsers()) << Connector.LastError;
    ASSERT_EQ(Connector.Users.size(), 3u);
    // OnProgress runs once for each page read, here two times for three users.
    EXPECT_EQ(pages, 2);
    EXPECT_FALSE(Connector.Users[0].accountEnabled);
    // A user without accountEnabled in the answer counts as enabled.
    EXPECT_TRUE(Connector.Users[1].accountEnabled);
    // Finds "U2" under "u2", so ids are compared without regard to case.
    ASSERT_TRUE(FindByAzureId(Connector.Users, "u2"));
    EXPECT_EQ(FindByAzureId(Connector.Users, "u2")->displayName, "Bert");

    EXPECT_FALSE(Connector.GetGroups()) << "a failing second page fails the read";
    EXPECT_NE(Connector.LastError.find("page gone"), std::string::npos);
    // One placeholder group makes it visible that the deleted groups go into their own list and
    // leave Groups alone.
    Connector.Groups = {TAzureGroup{}};
    ASSERT_TRUE(Connector.GetDeletedGroups());
    EXPECT_EQ(Connector.DeletedGroups.size(), 1u) << "deleted items: the first page only";
    EXPECT_EQ(Connector.Groups.size(), 1u);

    TAzureUser anna;
    anna.id = "u1";
    ASSERT_TRUE(Connector.GetMemberGroups(anna));
    // The plain id strings of the answer are stored in the user that was passed in, in the order
    // they came.
    EXPECT_EQ(anna.MemberGroups, (std::vector<std::string>{"g1", "g7"}));
    ASSERT_TRUE(Connector.GetOrganization());
    EXPECT_EQ(Connector.Organization.displayName, "Example");
    EXPECT_FALSE(Connector.GetUser("missing"));
    EXPECT_TRUE(Connector.Me.id.empty()) << "replaced by a new user first";
}

// offline_access and User.Read are there from the start. "user.read" counts as the same scope, and
// the existing spelling stays. The sorting ignores case too: by byte values "User.Read" would come
// before "offline_access".
TEST(GraphScopes, SortedWithoutDuplicates) {
    TNVGraphConnector c;
    c.AddScope("user.read");
    c.AddScope("Files.ReadWrite");
    EXPECT_EQ(c.ScopeText(), "Files.ReadWrite offline_access User.Read");
}

}  // namespace
