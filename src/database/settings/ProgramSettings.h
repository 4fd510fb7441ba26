// The program-wide settings container ("norvane.appdata"): server profiles,
// generator templates, address and browser lists, the browser-extension
// password digest and the Azure AD sign-in tokens.
#pragma once

#include <string>
#include <string_view>

#include "base/StringList.h"
#include "database/model/GenTemplates.h"
#include "database/crypto/PasswordHash.h"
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
    // The browsers of the machine and the user's own, a line each
    // (name=program), the system default first; filled by the program, never stored.
    TStringList Browsers;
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
    // Salt and count of the browser-extension password's digest; empty and 0
    // for the unsalted SHA-1 digest of older files.
    std::string AddOnPasswordSalt;
    int AddOnPasswordIterations = 0;

    // The secrets stay protected in memory and in the file; these give and
    // take the plain texts.
    // The stored digest of the browser-extension password: the PBKDF2 digest
    // under AddOnPasswordSalt, or the 40 hex digits of an older SHA-1 digest.
    std::string AddOnPassword() const { return FAddOnPassword.Get(); }
    void SetAddOnPassword(std::string_view digest) { FAddOnPassword.Set(digest); }
    bool HasAddOnPassword() const { return !AddOnPassword().empty(); }
    // Stores the salted digest of the password; an empty one removes it.
    void SetAddOnPasswordText(std::string_view password, int iterations = kPasswordHashIterations);
    // The password is the stored one. An older SHA-1 digest is replaced by the
    // salted form when it matches (upgraded then says so).
    bool CheckAddOnPassword(std::string_view password, bool* upgraded = nullptr);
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
