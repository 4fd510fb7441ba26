#include "database/settings/ProgramSettings.h"

#include "base/StrUtils.h"

namespace nv {

TSettingsContainer::TSettingsContainer() {
    TrustedKeys.Duplicates = TDuplicates::dupIgnore;
}

const TClassInfo& TSettingsContainer::StaticClassInfo() {
    using C = TSettingsContainer;
    static const TClassInfo info(TClassBuilder<C>("TSettingsContainer", &TCustomSettingsContainer::StaticClassInfo())
                                     .Collection("Servers", &C::Servers, "TServerItems")
                                     .Collection("GenTemplates", &C::GenTemplates, "TGenTemplates")
                                     .Strings("SitesToIgnoreStatic", &C::SitesToIgnoreStatic)
                                     .Strings("CustomBrowsers", &C::CustomBrowsers)
                                     .String("HardwareToken", &C::HardwareToken)
                                     .String(
                                         "AddOnPassword", [](const C& c) { return c.FAddOnPassword.Stored(); },
                                         [](C& c, const std::string& v) { c.FAddOnPassword.SetStored(v); })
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
    if (!AnsiSameText(token, HardwareToken)) ClearData();
    HardwareToken = token;
}

void TSettingsContainer::ClearData() {
    IsValidAddOnPassword = false;
    FAddOnPassword.Clear();
    FAzureAccessToken.Clear();
    FAzureRefreshToken.Clear();
}

}  // namespace nv
