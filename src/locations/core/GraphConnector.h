// Azure AD sign-in and Microsoft Graph reads. The interactive sign-in is
// the authorisation-code flow of a public client in the user's browser with
// the loopback redirect (random state, PKCE S256) instead of an embedded
// browser; tokens are refreshed with the refresh token and tested by reading
// the signed-in user. Directory reads follow "@odata.nextLink" where they page.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "locations/core/CloudHttp.h"

namespace nv {

struct TAzureUser {
    std::string id, onPremisesSamAccountName, onPremisesSecurityIdentifier;
    bool accountEnabled = true;
    std::string department, displayName, givenName, mail, mobilePhone, surname, userPrincipalName, userType;
    std::vector<std::string> MemberGroups;
};

struct TAzureGroup {
    std::string id, onPremisesSamAccountName, onPremisesSecurityIdentifier;
    std::string displayName, description, mail;
    bool securityEnabled = false;
    std::vector<TAzureUser> Members;
};

struct TAzureOrganization {
    std::string id, displayName;
};

// The first item whose id equals azureId, case ignored; nullptr when none.
const TAzureUser* FindByAzureId(const std::vector<TAzureUser>& users, const std::string& azureId);
const TAzureGroup* FindByAzureId(const std::vector<TAzureGroup>& groups, const std::string& azureId);

class TNVGraphConnector {
public:
    TNVGraphConnector();

    // The identity platform (tenant paths below it) and Graph; configuration.
    std::string LoginBase = "https://login.microsoftonline.com";
    std::string GraphBase = "https://graph.microsoft.com";
    THttpOptions Options;
    // Sorted, without duplicates: "offline_access", "User.Read".
    std::vector<std::string> Scopes;
    void AddScope(const std::string& scope);

    std::string client_id, client_secret, tenant_id, access_token, refresh_token, code, LastError;
    TAzureUser Me;
    std::vector<TAzureUser> Users, DeletedUsers;
    std::vector<TAzureGroup> Groups, DeletedGroups;
    TAzureGroup Group;
    TAzureOrganization Organization;
    std::function<void()> OnProgress;  // after each page of a paged read

    // Opens the authorisation page in the browser; false when it could not.
    std::function<bool(const std::string& url)> OpenBrowser;
    // The page the browser shows once the redirect arrived (success or not).
    std::function<std::string(bool success)> RedirectPage;
    int SignInTimeoutMs = 5 * 60 * 1000;
    // From any thread: ends a sign-in that waits for the browser.
    void Cancel();

    // A working refresh token signs in without the browser.
    [[nodiscard]] bool LoginAsUser(const std::string& tenant);
    [[nodiscard]] bool RefreshToken();
    [[nodiscard]] bool TestToken();
    // Exchanges code (with the verifier of the sign-in) for tokens.
    [[nodiscard]] bool GetToken(const std::string& redirectURI, const std::string& verifier);
    // Empties the tokens; the sign-out page goes to the browser.
    void Logout(const std::string& tenant);

    [[nodiscard]] bool GetUsers(const std::string& params = {});
    [[nodiscard]] bool GetUser(const std::string& azureId);
    [[nodiscard]] bool GetGroups(const std::string& params = {});
    [[nodiscard]] bool GetGroup(const std::string& azureId);
    [[nodiscard]] bool GetMemberUsers(TAzureGroup& group);
    [[nodiscard]] bool GetMemberGroups(TAzureUser& user);
    [[nodiscard]] bool GetDeletedUsers();
    [[nodiscard]] bool GetDeletedGroups();
    [[nodiscard]] bool GetOrganization();

    // "offline_access User.Read", as the token requests send it.
    std::string ScopeText() const;

private:
    [[nodiscard]] bool PostToken(const std::string& form);
    // Every page (or only the first) of a Graph list; each element to read.
    [[nodiscard]] bool ReadPages(std::string url, bool allPages, const std::function<void(const void* element)>& read);
    [[nodiscard]] bool Get(const std::string& url, std::string& body, bool consistency = true);
    std::atomic<bool> FCancelled{false};
};

}  // namespace nv
