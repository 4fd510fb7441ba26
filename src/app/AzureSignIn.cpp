/*
 * Holds the installed sign-in as one unowned pointer, and wipes an identity's access token on
 * destruction.
 */
#include "app/AzureSignIn.h"

#include "base/SecureMemory.h"

namespace nv {

namespace {
IAzureSignIn* g_AzureSignIn = nullptr;
}

TAzureIdentity::~TAzureIdentity() {
    SecureClear(AccessToken);
}

IAzureSignIn* InstalledAzureSignIn() {
    return g_AzureSignIn;
}

void SetAzureSignIn(IAzureSignIn* signIn) {
    g_AzureSignIn = signIn;
}

}  // namespace nv
