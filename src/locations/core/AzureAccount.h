// The program's Azure AD account: the one Graph connector, started from the
// principal name, tenant and tokens of the settings container and keeping
// them there after each sign-in. It signs in by the refresh token, else in
// the browser, for the enterprise-server sign-in and for the databases that
// an Azure AD account protects.
#pragma once

#include <functional>
#include <string>

#include "app/AzureSignIn.h"
#include "locations/core/GraphConnector.h"

namespace nv {

class TSettingsContainer;

class TAzureAccount : public IAzureSignIn {
public:
    // settings: where the tokens are kept (null: nowhere).
    explicit TAzureAccount(TSettingsContainer* settings = nullptr);

    // The addresses, application id, browser and page are set up here.
    TNVGraphConnector& Connector() { return FConnector; }
    // The principal name, tenant and tokens from the settings container.
    void LoadFromSettings();
    // Runs the sign-in's work (network and, when interactive, the wait for
    // the browser); cancel ends the wait. Unset: the work runs here.
    std::function<bool(const std::function<bool()>& work, const std::function<void()>& cancel, bool interactive)>
        RunWork;

    TAzureSignInResult SignIn(bool interactive, TAzureIdentity& identity) override;
    std::string LastError() const override { return FLastError; }
    void SetTenant(const std::string& tenant) override;
    bool HasRefreshToken() const override { return FHasRefreshToken; }
    std::string UserPrincipalName() const override { return FUserPrincipalName; }
    void SignOut() override;

    // The tenant that sign-ins ask for.
    static constexpr const char* kTenant = "organizations";

private:
    void KeepTokens();
    void ForgetTokens();

    TNVGraphConnector FConnector;
    TSettingsContainer* FSettings;
    std::string FLastError;
    // Read by the dialogs while a sign-in's work runs on another thread.
    bool FHasRefreshToken = false;
    std::string FUserPrincipalName;
    bool FBusy = false, FSignOutPending = false;
};

}  // namespace nv
