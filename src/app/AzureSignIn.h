// The Azure AD sign-in that the enterprise-server client and the databases
// protected by an Azure AD account use: the program's one Graph connector,
// which lives above this layer. The program installs it at start; until then
// there is no Azure AD sign-in.
#pragma once

#include <string>

namespace nv {

// The signed-in user as the callers need it; the access token is wiped with it.
struct TAzureIdentity {
    std::string UserId;             // the directory object id
    std::string UserPrincipalName;
    std::string DisplayName;
    std::string AccessToken;
    std::string Tenant;
    ~TAzureIdentity();
};

enum class TAzureSignInResult {
    SignedIn,
    Failed,        // the sign-in did not succeed; LastError says why
    Cancelled,     // the user stopped the wait
    TokenRefused,  // signed in, but the token does not read the user
};

class IAzureSignIn {
public:
    virtual ~IAzureSignIn() = default;
    // A stored refresh token first; interactive: else the sign-in in the
    // browser. On success the tokens are kept with the account's name.
    virtual TAzureSignInResult SignIn(bool interactive, TAzureIdentity& identity) = 0;
    virtual std::string LastError() const = 0;
    // The tenant that the enterprise server named in its answer.
    virtual void SetTenant(const std::string& tenant) = 0;
    virtual bool HasRefreshToken() const = 0;
    virtual std::string UserPrincipalName() const = 0;
    // Forgets the tokens; with a held token the tenant's sign-out page opens.
    virtual void SignOut() = 0;
};

// The installed sign-in, or nullptr.
IAzureSignIn* InstalledAzureSignIn();
// nullptr removes it. The caller keeps ownership.
void SetAzureSignIn(IAzureSignIn* signIn);

}  // namespace nv
