/*
 * Publishes the program-wide settings and looks after the secrets among them: the digest of the
 * browser-extension password and the Azure tokens. SetAddOnPasswordText writes digest, salt and
 * count together, and CheckAddOnPassword reads them together to tell a salted digest from an older
 * SHA-1 one. CheckHardwareToken belongs after loading, since it compares the stored identity with
 * the current one and has ClearData drop the secrets when they differ.
 */
#include "database/settings/ProgramSettings.h"

#include "base/SecureMemory.h"
#include "base/StrUtils.h"

namespace nv {

TSettingsContainer::TSettingsContainer() = default;

const TClassInfo& TSettingsContainer::StaticClassInfo() {
    using C = TSettingsContainer;
    // The three secrets go through Stored and SetStored, so the document carries their protected
    // form and no plain text passes through here. Browsers has no entry, which keeps it out of the
    // file.
    static const TClassInfo info(TClassBuilder<C>("TSettingsContainer", &TCustomSettingsContainer::StaticClassInfo())
                                     .Collection("Servers", &C::Servers, "TServerItems")
                                     .Collection("GenTemplates", &C::GenTemplates, "TGenTemplates")
                                     .Strings("SitesToIgnoreStatic", &C::SitesToIgnoreStatic)
                                     .Strings("CustomBrowsers", &C::CustomBrowsers)
                                     .String("HardwareToken", &C::HardwareToken)
                                     .String(
                                         "AddOnPassword", [](const C& c) { return c.FAddOnPassword.Stored(); },
                                         [](C& c, const std::string& v) { c.FAddOnPassword.SetStored(v); })
                                     .String("AddOnPasswordSalt", &C::AddOnPasswordSalt)
                                     .Integer("AddOnPasswordIterations", &C::AddOnPasswordIterations)
                                     .Default(0)
                                     .Boolean("IsValidAddOnPassword", &C::IsValidAddOnPassword)
                                     .Strings("TrustedURIs", &C::TrustedURIs)
                                     .String(
                                         "AzureAccessToken", [](const C& c) { return c.FAzureAccessToken.Stored(); },
                                         [](C& c, const std::string& v) { c.FAzureAccessToken.SetStored(v); })
                                     .String(
                                         "AzureRefreshToken", [](const C& c) { return c.FAzureRefreshToken.Stored(); },
                                         [](C& c, const std::string& v) { c.FAzureRefreshToken.SetStored(v); })
                                     .String("AzureUPN", &C::AzureUPN)
                                     .String("AzureTenant", &C::AzureTenant)
                                     .Strings("AppsToPrevent", &C::AppsToPrevent)
                                     .NotStored()
                                     .Strings("AppsToIgnore", &C::AppsToIgnore)
                                     .NotStored());
    return info;
}

void TSettingsContainer::CheckHardwareToken(std::string_view token) {
    // The comparison has to come before the assignment below, which overwrites the old identity.
    // An empty stored token also differs from a real one and clears the secrets; servers,
    // templates and lists stay.
    if (!AnsiSameText(token, HardwareToken)) ClearData();
    HardwareToken = token;
}

void TSettingsContainer::SetAddOnPasswordText(std::string_view password, int iterations) {
    // Hashing an empty text would give a digest that looks like a set password, so the three
    // values are reset instead. IsValidAddOnPassword is left to the caller.
    if (password.empty()) {
        FAddOnPassword.Clear();
        AddOnPasswordSalt.clear();
        AddOnPasswordIterations = 0;
        return;
    }
    TPasswordHash hash = HashPassword(password, iterations);
    FAddOnPassword.Set(hash.Digest);
    SecureZero(hash.Digest);
    // Salt and count are kept as the hash returned them; without exactly these values the digest
    // could not be verified again.
    AddOnPasswordSalt = hash.Salt;
    AddOnPasswordIterations = hash.Iterations;
}

bool TSettingsContainer::CheckAddOnPassword(std::string_view password, bool* upgraded) {
    if (upgraded) *upgraded = false;
    std::string digest = AddOnPassword();
    if (digest.empty() || password.empty()) return false;
    bool right;
    // Either value being set marks the salted form. SetAddOnPasswordText and ClearData reset both
    // together, so empty and 0 are left to mean the older form.
    if (!AddOnPasswordSalt.empty() || AddOnPasswordIterations != 0) {
        right = VerifyPasswordHash(password, {AddOnPasswordSalt, AddOnPasswordIterations, digest});
    } else {
        right = VerifySha1Hex(password, digest);
        if (right) {
            // The upgrade is possible only here, where the plain password is at hand and known to
            // be right. It changes the container in memory; upgraded tells the caller that there
            // is something new to save.
            SetAddOnPasswordText(password);
            if (upgraded) *upgraded = true;
        }
    }
    SecureZero(digest);
    return right;
}

// AzureUPN and AzureTenant stay, as they are no secrets. With IsValidAddOnPassword false, the
// choice about the extension password counts as not yet made.
void TSettingsContainer::ClearData() {
    IsValidAddOnPassword = false;
    FAddOnPassword.Clear();
    AddOnPasswordSalt.clear();
    AddOnPasswordIterations = 0;
    FAzureAccessToken.Clear();
    FAzureRefreshToken.Clear();
}

}  // namespace nv
