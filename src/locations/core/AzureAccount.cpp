/*
 * Signs a user in to Azure AD through one Graph connector and mirrors the tokens, tenant and
 * principal name in the settings. A sign-in gets a token, tests it, and only after the test stores
 * it and fills the caller's identity. While the work runs it owns the connector: FBusy turns a
 * second sign-in away, and a sign-out only asks for a cancel and sets FSignOutPending, which
 * SignIn acts on once the work is back.
 */
#include "locations/core/AzureAccount.h"

#include <atomic>

#include "base/SecureMemory.h"
#include "database/settings/ProgramSettings.h"

namespace nv {

TAzureAccount::TAzureAccount(TSettingsContainer* settings) : FSettings(settings) {
    LoadFromSettings();
}

void TAzureAccount::LoadFromSettings() {
    if (!FSettings) return;
    FConnector.Me.userPrincipalName = FSettings->AzureUPN;
    FConnector.tenant_id = FSettings->AzureTenant;
    SecureAssign(FConnector.access_token, FSettings->AzureAccessToken());
    SecureAssign(FConnector.refresh_token, FSettings->AzureRefreshToken());
    FUserPrincipalName = FConnector.Me.userPrincipalName;
    FHasRefreshToken = !FConnector.refresh_token.empty();
}

TAzureSignInResult TAzureAccount::SignIn(bool interactive, TAzureIdentity& identity) {
    if (FBusy) {
        FLastError = "An Azure AD sign-in is already under way.";
        return TAzureSignInResult::Failed;
    }
    if (FConnector.client_id.empty()) {
        FLastError = "No application registration is set for the Azure AD sign-in.";
        return TAzureSignInResult::Failed;
    }
    FBusy = true;
    FConnector.LastError.clear();
    bool signedIn = false, tested = false;
    std::atomic<bool> cancelled{false};
    const auto work = [&] {
        signedIn = interactive ? FConnector.LoginAsUser(kTenant) : FConnector.RefreshToken();
        // A fresh user: no field of an earlier account may join this one's key.
        FConnector.Me = TAzureUser{};
        // Me was emptied just above, so an id can only come from this test; a token that yields
        // none counts as refused.
        tested = signedIn && FConnector.TestToken() && !FConnector.Me.id.empty();
        return tested;
    };
    const auto cancel = [&] {
        cancelled = true;
        FConnector.Cancel();
    };
    // RunWork must not return before the work has ended: both lambdas hold references to locals of
    // this call, and the results are read right after it. Its own return value is not used.
    if (RunWork)
        RunWork(work, cancel, interactive);
    else
        work();
    FBusy = false;
    // A sign-out asked for meanwhile wins even over a sign-in that succeeded.
    if (FSignOutPending) {
        FSignOutPending = false;
        ForgetTokens();
        return TAzureSignInResult::Cancelled;
    }
    FHasRefreshToken = !FConnector.refresh_token.empty();
    // A cancel that came after the test had passed changes nothing; the finished sign-in is kept.
    if (cancelled && !tested) return TAzureSignInResult::Cancelled;
    if (!signedIn) {
        FLastError = !FConnector.LastError.empty() ? FConnector.LastError
                     : interactive                 ? "The Azure AD sign-in did not succeed."
                                                   : "There is no Azure AD sign-in to renew.";
        return TAzureSignInResult::Failed;
    }
    if (!tested) {
        FLastError = FConnector.LastError;
        return TAzureSignInResult::TokenRefused;
    }
    KeepTokens();
    identity.UserId = FConnector.Me.id;
    identity.UserPrincipalName = FConnector.Me.userPrincipalName;
    identity.DisplayName = FConnector.Me.displayName;
    SecureAssign(identity.AccessToken, FConnector.access_token);
    identity.Tenant = FConnector.tenant_id;
    return TAzureSignInResult::SignedIn;
}

void TAzureAccount::KeepTokens() {
    FUserPrincipalName = FConnector.Me.userPrincipalName;
    FHasRefreshToken = !FConnector.refresh_token.empty();
    if (!FSettings) return;
    FSettings->SetAzureAccessToken(FConnector.access_token);
    FSettings->SetAzureRefreshToken(FConnector.refresh_token);
    FSettings->AzureUPN = FConnector.Me.userPrincipalName;
    FSettings->AzureTenant = FConnector.tenant_id;
}

void TAzureAccount::SetTenant(const std::string& tenant) {
    if (tenant.empty()) return;
    // During a sign-in the connector belongs to the work, so the tenant then goes to the settings
    // alone.
    if (!FBusy) FConnector.tenant_id = tenant;
    if (FSettings) FSettings->AzureTenant = tenant;
}

void TAzureAccount::ForgetTokens() {
    SecureClear(FConnector.access_token);
    SecureClear(FConnector.refresh_token);
    FHasRefreshToken = false;
    if (!FSettings) return;
    // The principal name and tenant stay in the settings.
    FSettings->SetAzureAccessToken({});
    FSettings->SetAzureRefreshToken({});
}

void TAzureAccount::SignOut() {
    // The work owns the connector until it returns; it forgets the tokens then.
    if (FBusy) {
        FSignOutPending = true;
        FConnector.Cancel();
        return;
    }
    if (!FConnector.access_token.empty() && !FConnector.tenant_id.empty()) FConnector.Logout(FConnector.tenant_id);
    ForgetTokens();
}

}  // namespace nv
