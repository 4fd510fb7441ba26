// A mock of the Azure AD identity platform and Microsoft Graph on 127.0.0.1
// for the Azure AD sign-in tests: the authorisation page as the test's
// browser follows it (the user signs in and is sent to the redirect with a
// code), the token endpoint (the code with its PKCE verifier, the refresh
// token, which is replaced at each use) and "/v1.0/me". Access tokens are
// ES256 tokens signed with a key of the mock; the test server checks them
// with its public key. Needs MockHttpServer and the connector's helpers.
#pragma once

#include <nlohmann/json.hpp>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MockHttpServer.h"
#include "TestJwt.h"
#include "locations/core/CloudHttp.h"
#include "locations/core/LoopbackRedirect.h"

namespace nvtest {

struct TMockAzureUser {
    std::string Id, Upn, DisplayName;
};

class TMockIdentityPlatform {
public:
    TMockIdentityPlatform()
        : FKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")),
          FServer(std::make_unique<TMockHttpServer>([this](const TMockRequest& r) { return Answer(r); })) {}
    ~TMockIdentityPlatform() {
        JoinBrowser();
        FServer.reset();  // no request may meet a freed key
        EVP_PKEY_free(FKey);
    }
    TMockIdentityPlatform(const TMockIdentityPlatform&) = delete;
    TMockIdentityPlatform& operator=(const TMockIdentityPlatform&) = delete;

    std::string URL() const { return FServer->URL(); }
    // The public key that checks the access tokens (the test server's --azure-key).
    std::string WriteKey(const std::string& file) const {
        WritePublicKeyPem(file, FKey);
        return file;
    }

    // Who signs in at the browser, and the tenant of the tokens.
    TMockAzureUser User{"6f1d2c4e-0c55-4a0e-9d7e-2b1f0a11c0de", "anna@example.org", "Anna Berg"};
    std::string Tenant = "7c3e9a10-51b2-4c2a-8f11-93a4d2e5f0aa";
    std::string ClientId = "5f1c1e52-0000-4000-8000-000000000001";
    std::string Audience = "https://graph.microsoft.com";
    long TokenLifetimeSec = 3600;  // below 0: expired when issued
    bool RefuseMe = false;         // Graph refuses every token

    // The test's browser (the connector's OpenBrowser): every address is
    // recorded; the authorisation page signs User in and follows the redirect.
    std::function<bool(const std::string&)> Browser() {
        return [this](const std::string& url) {
            std::lock_guard lock(FLock);
            FOpened.push_back(url);
            const size_t q = url.find('?');
            if (url.find("/oauth2/v2.0/authorize?") == std::string::npos || q == std::string::npos) return true;
            auto query = nv::ParseQuery(url.substr(q + 1));
            const std::string code = "code-" + std::to_string(++FCounter);
            FCodes[code] = {query["code_challenge"], query["redirect_uri"], User};
            std::string target = query["redirect_uri"] + "?state=" + nv::FormEncode(query["state"]);
            if (query["client_id"] == ClientId && query["code_challenge_method"] == "S256")
                target += "&code=" + code;
            else
                target += "&error=invalid_request";
            FBrowsers.emplace_back([target] {
                nv::THttpAnswer a;
                // The sign-in's side of the redirect is what the tests look at.
                [[maybe_unused]] const bool delivered = nv::PerformHttp({"GET", target, {}, {}, {}, {}}, a);
            });
            return true;
        };
    }
    void JoinBrowser() {
        std::vector<std::thread> browsers;
        {
            std::lock_guard lock(FLock);
            browsers.swap(FBrowsers);
        }
        for (std::thread& t : browsers) t.join();
    }
    // Addresses the browser was sent to.
    std::vector<std::string> Opened() const {
        std::lock_guard lock(FLock);
        return FOpened;
    }
    int AuthorizePages() const {
        int n = 0;
        for (const std::string& url : Opened()) n += url.find("/oauth2/v2.0/authorize?") != std::string::npos;
        return n;
    }
    int RefreshGrants() const {
        std::lock_guard lock(FLock);
        return FRefreshGrants;
    }
    // Every refresh token stops working (the user signed out elsewhere).
    void RevokeRefreshTokens() {
        std::lock_guard lock(FLock);
        FRefresh.clear();
    }
    // An access token of User that the mock signs with another key.
    std::string ForeignToken() const {
        EVP_PKEY* other = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        const std::string token = SignJwt(Claims(User), other);
        EVP_PKEY_free(other);
        return token;
    }

private:
    struct TCode {
        std::string Challenge, RedirectURI;
        TMockAzureUser User;
    };

    static TMockAnswer Json(const nlohmann::json& j, int status = 200) {
        return {status, j.dump(), {"Content-Type: application/json"}};
    }

    nlohmann::json Claims(const TMockAzureUser& u) const {
        const int64_t now = std::time(nullptr);
        return {{"aud", Audience}, {"tid", Tenant}, {"oid", u.Id}, {"upn", u.Upn},
                {"name", u.DisplayName}, {"iat", now}, {"exp", now + TokenLifetimeSec}};
    }

    // Under FLock.
    TMockAnswer Issue(const TMockAzureUser& u) {
        const std::string access = SignJwt(Claims(u), FKey);
        const std::string refresh = "rt-" + std::to_string(++FCounter) + "-" + u.Id;
        FAccess[access] = u;
        FRefresh[refresh] = u;
        return Json({{"token_type", "Bearer"}, {"access_token", access}, {"refresh_token", refresh},
                     {"expires_in", TokenLifetimeSec}});
    }

    TMockAnswer Answer(const TMockRequest& r) {
        std::lock_guard lock(FLock);
        if (r.Method == "POST" && r.Path == "/common/oauth2/v2.0/token") {
            auto form = nv::ParseQuery(r.Body);
            const nlohmann::json invalid = {{"error", "invalid_grant"},
                                            {"error_description", "AADSTS70008: The grant is invalid or has expired."}};
            if (form["client_id"] != ClientId)
                return Json({{"error", "unauthorized_client"},
                             {"error_description", "AADSTS700016: The application was not found."}},
                            400);
            if (form["grant_type"] == "authorization_code") {
                const auto it = FCodes.find(form["code"]);
                if (it == FCodes.end() || it->second.RedirectURI != form["redirect_uri"] ||
                    nv::PkceChallenge(form["code_verifier"]) != it->second.Challenge)
                    return Json(invalid, 400);
                const TMockAzureUser u = it->second.User;
                FCodes.erase(it);  // a code serves once
                return Issue(u);
            }
            if (form["grant_type"] == "refresh_token") {
                const auto it = FRefresh.find(form["refresh_token"]);
                if (it == FRefresh.end()) return Json(invalid, 400);
                const TMockAzureUser u = it->second;
                FRefresh.erase(it);
                ++FRefreshGrants;
                return Issue(u);
            }
            return Json(invalid, 400);
        }
        if (r.Path == "/v1.0/me") {
            const auto auth = r.Headers.find("authorization");
            const std::string token = auth == r.Headers.end() || auth->second.rfind("Bearer ", 0) != 0
                                          ? std::string()
                                          : auth->second.substr(7);
            const auto it = FAccess.find(token);
            if (RefuseMe || it == FAccess.end())
                return Json({{"error", {{"code", "InvalidAuthenticationToken"}, {"message", "Access token is invalid."}}}},
                            401);
            return Json({{"id", it->second.Id},
                         {"userPrincipalName", it->second.Upn},
                         {"displayName", it->second.DisplayName}});
        }
        return Json({{"error", {{"code", "Request_ResourceNotFound"}}}}, 404);
    }

    EVP_PKEY* FKey;
    mutable std::mutex FLock;
    std::vector<std::string> FOpened;
    std::vector<std::thread> FBrowsers;
    std::map<std::string, TCode> FCodes;
    std::map<std::string, TMockAzureUser> FAccess, FRefresh;
    int FCounter = 0, FRefreshGrants = 0;
    std::unique_ptr<TMockHttpServer> FServer;
};

}  // namespace nvtest
