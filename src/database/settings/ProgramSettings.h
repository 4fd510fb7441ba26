// The program-wide settings container ("norvane.appdata"): server profiles,
// generator templates, address and browser lists, the browser-extension
// password digest and the Azure AD sign-in tokens.
#pragma once

#include <string>
#include <string_view>

#include "base/StringList.h"
#include "database/model/GenTemplates.h"
#include "database/crypto/ProtectedText.h"
#include "database/settings/ServerList.h"
#include "database/settings/SettingsContainer.h"

namespace nv {

class TSettingsContainer : public TCustomSettingsContainer {
public:
    TSettingsContainer();
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TServerItems Servers;
    TGenTemplates GenTemplates;
    // Addresses browser filling ignores while an enterprise-server database is open.
    TStringList SitesToIgnoreStatic;
    TStringList CustomBrowsers;
    // Identity of the user and machine that wrote the file.
    std::string HardwareToken;
    // The user set a browser-extension password or chose to use none.
    bool IsValidAddOnPassword = false;
    // Addresses the user allowed to open once and for all.
    TStringList TrustedURIs;
    std::string AzureUPN;
    std::string AzureTenant;
    // Published but never stored.
    TStringList AppsToPrevent;
    TStringList AppsToIgnore;
    // Connection keys of browser-extension sessions that proved the password,
    // for the lifetime of the process; never stored.
    TStringList TrustedKeys{true, false};

    // The secrets stay protected in memory and in the file; these give and
    // take the plain texts.
    // 40 lower-case hexadecimal digits of the SHA-1 digest of the password.
    std::string AddOnPassword() const { return FAddOnPassword.Get(); }
    void SetAddOnPassword(std::string_view digest) { FAddOnPassword.Set(digest); }
    std::string AzureAccessToken() const { return FAzureAccessToken.Get(); }
    void SetAzureAccessToken(std::string_view token) { FAzureAccessToken.Set(token); }
    std::string AzureRefreshToken() const { return FAzureRefreshToken.Get(); }
    void SetAzureRefreshToken(std::string_view token) { FAzureRefreshToken.Set(token); }

    // Another token (letter case ignored) clears the secrets bound to the
    // old one; the token is stored in every case.
    void CheckHardwareToken(std::string_view token);
    // Forgets the browser-extension password and the Azure tokens.
    void ClearData();

private:
    TProtectedText FAddOnPassword;
    TProtectedText FAzureAccessToken;
    TProtectedText FAzureRefreshToken;
};

}  // namespace nv
