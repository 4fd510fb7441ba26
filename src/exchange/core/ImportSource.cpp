/*
 * Maps an import source to its caption and cuts the file pattern out of that caption, so both come
 * from one table. The returned views point into string literals and stay valid for the whole run.
 */
#include "exchange/core/ImportSource.h"

#include <array>

namespace nv {

namespace {
// Indexed by the enumerator's number, so the order must stay that of TImportSource; a line too few
// would leave the last caption empty.
constexpr std::array<std::string_view, kImportSourceCount> kCaptions{
    "Norvane XML Format (*.xml)",
    "CSV Files (*.csv)",
    "Norvane Format (*.pswe;*.pswd;*.psw8;*.psw7;*.psw6;*.psw;*.pswx;*.bckd;*.bckx)",
    "Kaspersky Password Manager XML Format (*.xml)",
    "KeePass Password Safe XML Format (*.xml)",
    "Password Safe  Tolvric XML Format (*.xml)",
    "Alle meine Passworte XML Format (*.xml)",
    "Sticky Passwords XML-Format (*.xml)",
    "Agilebits 1Password Text-Format (*.txt)",
    "LastPass CSV Format (*.csv)",
    "AnyPassword CSV Format (*.csv)",
    "RoboForm CSV Format (*.csv)",
    "mSecure CSV Format (*.csv)",
    "Keeper CSV Format (*.csv)",
    "Dashlane CSV Format (*.csv)",
    "Password Agent XML Format (*.xml)",
    "SafeInCloud XML Format (*.xml)",
    "SplashID CSV Format (*.csv)",
    "Zoho Vault CSV Format (*.csv)",
    "Custom 1 (*.csv)",
    "Password Safe Mateso CSV (*.csv)",
    "Custom 2 (*.csv)",
};
}  // namespace

std::string_view ImportSourceCaption(TImportSource source) {
    const int index = static_cast<int>(source);
    // Any int can be cast to the enumeration, hence both bounds: -1 and 22 give an empty view, 21
    // the last caption.
    return index >= 0 && index < kImportSourceCount ? kCaptions[static_cast<size_t>(index)] : std::string_view{};
}

std::string_view ImportSourcePattern(TImportSource source) {
    const std::string_view caption = ImportSourceCaption(source);
    const size_t open = caption.find('(');
    if (open == std::string_view::npos) return {};
    const size_t close = caption.find(')', open + 1);
    if (close == std::string_view::npos) return {};
    // For "CSV Files (*.csv)" open is 10 and close is 16, so five characters from 11 on are taken.
    return caption.substr(open + 1, close - open - 1);
}

}  // namespace nv
