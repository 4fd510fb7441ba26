/*
 * Decides whether a policy allows a feature and words the refusal when it does not. CheckFeature
 * is the way in: it asks Refusal for a text, where an empty one means allowed, hands a refusal to
 * the installed prompt and then throws EAbort. Refusal looks up the switch or age rule behind the
 * feature identifier and leaves a new master password to PasswordRulesRefusal. The prompt and the
 * texts are shared by the whole process, and a check uses whatever is in place at that moment. The
 * StaticClassInfo functions describe the published members of the policy and its parts.
 */
#include "database/settings/PolicyContainer.h"

#include <bit>
#include <cmath>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/crypto/Cipher.h"
#include "database/model/MPHistoryItems.h"

namespace nv {

namespace {

// Not owned and not deleted here: the object must stay alive until SetPolicyPrompt installs
// another one or null. Access takes no lock.
IPolicyPrompt* gPrompt = nullptr;

// Fills each "%d" of a (translated) text with the next number; the texts
// never reach a printf-style formatter.
std::string FillNumbers(std::string_view text, std::initializer_list<int64_t> numbers) {
    // Numbers are used up from left to right, so a translation has to keep their order. With {3,
    // 4}, "at least %d of the following %d groups" becomes "at least 3 of the following 4 groups".
    // A "%d" left over once the numbers run out stays in the text as it is, and surplus numbers
    // are ignored.
    std::string out;
    auto next = numbers.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd' && next != numbers.end()) {
            out += IntToStr(*next++);
            // Steps over the 'd'; the loop's own increment steps over the '%'.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Returns one pg bit, so that the caller can OR the results of a whole password together. The
// ranges are disjoint, and a byte falls into one group at most.
uint32_t GroupOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return pgLower;
    if (c >= 'A' && c <= 'Z') return pgUpper;
    if (c >= '0' && c <= '9') return pgDigits;
    // These four ranges are the printable ASCII characters between and around the digits and
    // letters. Space (0x20) and DEL (0x7F) lie just outside them.
    if ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E))
        return pgSpecial;
    return 0;  // outside ASCII, blanks and controls: no group
}

// A missing argument and one of the other type both give an empty text. A password-rules check
// without a password is therefore judged as an empty password, which fails a MinLength of 8.
std::string_view TextArg(std::span<const TPolicyArg> args, size_t index) {
    if (index < args.size())
        if (const auto* text = std::get_if<std::string_view>(&args[index])) return *text;
    return {};
}

// Null stands for a missing argument, one of the other type, or a null history passed in by the
// caller; the users of the result treat all three alike.
const TMPHistoryItems* HistoryArg(std::span<const TPolicyArg> args, size_t index) {
    if (index < args.size())
        if (const auto* history = std::get_if<const TMPHistoryItems*>(&args[index])) return *history;
    return nullptr;
}

// Days since the newest master password was set; without history since
// 30 December 1899.
double PasswordAge(const TMPHistoryItems* history) {
    // Date values count days, so the difference is in days with a fraction for the time. Without
    // history the age is tens of thousands of days: a MaxAge of 42 then counts as exceeded, while
    // a MinAge of a few days counts as served.
    return Now() - (history ? history->GetPassAge() : 0.0);
}

}  // namespace

TPolicyTexts& PolicyTexts() {
    // Built with the English texts on the first call, which makes it usable from other static
    // initializers too. Callers get the one shared object, so a translation written through the
    // reference shows in the next refusal.
    static TPolicyTexts texts;
    return texts;
}

void SetPolicyPrompt(IPolicyPrompt* prompt) {
    // Null is allowed and takes the prompt away; refusals then throw without showing anything.
    gPrompt = prompt;
}

IPolicyPrompt* PolicyPrompt() {
    return gPrompt;
}

// ---- parts

const TClassInfo& TMasterPasswordPolicy::StaticClassInfo() {
    using C = TMasterPasswordPolicy;
    // Built once, on the first call, and linked to the description of the base class. The Default
    // values given here equal the member initializers in the header, so a change to one belongs in
    // both places. The 15 of SelectedGroups is all four pg bits: 1 + 2 + 4 + 8.
    static const TClassInfo info(TClassBuilder<C>("TMasterPasswordPolicy", &TPersistent::StaticClassInfo())
                                     .Integer("History", &C::History)
                                     .Default(24)
                                     .Integer("MaxAge", &C::MaxAge)
                                     .Default(42)
                                     .Integer("MinAge", &C::MinAge)
                                     .Integer("MinLength", &C::MinLength)
                                     .Boolean("MeetCompexity", &C::MeetCompexity)
                                     .Default(1)
                                     .Boolean("IncludeAll", &C::IncludeAll)
                                     .Default(0)
                                     .Boolean("IncludeAtLeast", &C::IncludeAtLeast)
                                     .Default(1)
                                     .Integer("SelectedGroups", &C::SelectedGroups, "Cardinal")
                                     .Default(15)
                                     .Integer("MinGroups", &C::MinGroups)
                                     .Default(3));
    return info;
}

const TClassInfo& TAllowedLocations::StaticClassInfo() {
    using C = TAllowedLocations;
    // As in the header's initializers, just Local and NVServer start out allowed. A new location
    // needs a member, an entry here, a feature identifier and a case in Refusal; without the case
    // it would be allowed whatever its switch says.
    static const TClassInfo info(TClassBuilder<C>("TAllowedLocations", &TPersistent::StaticClassInfo())
                                     .Boolean("Local", &C::Local)
                                     .Default(1)
                                     .Boolean("USB", &C::USB)
                                     .Default(0)
                                     .Boolean("Internet", &C::Internet)
                                     .Default(0)
                                     .Boolean("NVServer", &C::NVServer)
                                     .Default(1)
                                     .Boolean("Dropbox", &C::Dropbox)
                                     .Default(0)
                                     .Boolean("GDrive", &C::GDrive)
                                     .Default(0)
                                     .Boolean("OneDrive", &C::OneDrive)
                                     .Default(0)
                                     .Boolean("Box", &C::Box)
                                     .Default(0)
                                     .Boolean("HiDrive", &C::HiDrive)
                                     .Default(0));
    return info;
}

const TClassInfo& TActionPolicy::StaticClassInfo() {
    using C = TActionPolicy;
    // The defaults match the initializers: exporting, printing, synchronizing and the external
    // actions start disabled, the last three switches enabled.
    static const TClassInfo info(TClassBuilder<C>("TActionPolicy", &TPersistent::StaticClassInfo())
                                     .Boolean("ExportEnabled", &C::ExportEnabled)
                                     .Default(0)
                                     .Boolean("PrintEnabled", &C::PrintEnabled)
                                     .Default(0)
                                     .Boolean("SynchronizeEnabled", &C::SynchronizeEnabled)
                                     .Default(0)
                                     .Boolean("ExternalEncryptEnabled", &C::ExternalEncryptEnabled)
                                     .Default(0)
                                     .Boolean("ExternalDecryptEnabled", &C::ExternalDecryptEnabled)
                                     .Default(0)
                                     .Boolean("ExternalEraseEnabled", &C::ExternalEraseEnabled)
                                     .Default(0)
                                     .Boolean("CopyToClipboardEnabled", &C::CopyToClipboardEnabled)
                                     .Default(1)
                                     .Boolean("TANsEnabled", &C::TANsEnabled)
                                     .Default(1)
                                     .Boolean("SecondPassEnabled", &C::SecondPassEnabled)
                                     .Default(1));
    return info;
}

const TClassInfo& TOptionsPolicy::StaticClassInfo() {
    using C = TOptionsPolicy;
    // The "Byte" entries have three states, not two, which is why they are published as integers:
    // 0 leaves the user's setting, 1 forces it on, and another value such as the 2 of ShowPassword
    // forces it off. For the plain integers -1 leaves the setting alone, so Expiration at -1
    // forces nothing while CloseIdle at 300 does.
    static const TClassInfo info(TClassBuilder<C>("TOptionsPolicy", &TPersistent::StaticClassInfo())
                                     .Integer("UseLastFileAtStart", &C::UseLastFileAtStart, "Byte")
                                     .Default(0)
                                     .Integer("StoreMRU", &C::StoreMRU, "Byte")
                                     .Default(0)
                                     .Integer("ShowPassword", &C::ShowPassword, "Byte")
                                     .Default(2)
                                     .Integer("CloseSessionChange", &C::CloseSessionChange, "Byte")
                                     .Default(0)
                                     .Integer("CloseSuspend", &C::CloseSuspend, "Byte")
                                     .Default(0)
                                     .Integer("CloseAutoMinimize", &C::CloseAutoMinimize, "Byte")
                                     .Default(0)
                                     .Integer("CloseOnMinimize", &C::CloseOnMinimize, "Byte")
                                     .Default(0)
                                     .Integer("CloseIdle", &C::CloseIdle)
                                     .Default(300)
                                     .Integer("AutoSave", &C::AutoSave, "Byte")
                                     .Default(0)
                                     .Integer("BackupOnSave", &C::BackupOnSave, "Byte")
                                     .Default(0)
                                     .Integer("BackupOnOpen", &C::BackupOnOpen, "Byte")
                                     .Default(0)
                                     .Integer("NumberOfBackups", &C::NumberOfBackups)
                                     .Default(0)
                                     .Integer("AutoDeleteISFile", &C::AutoDeleteISFile, "Byte")
                                     .Default(0)
                                     .Integer("StoreServerFile", &C::StoreServerFile, "Byte")
                                     .Default(0)
                                     .Integer("Expiration", &C::Expiration)
                                     .Default(-1)
                                     .Integer("UpdateMode", &C::UpdateMode)
                                     .Default(2)
                                     .Integer("UpdateInterval", &C::UpdateInterval)
                                     .Default(1)
                                     .Integer("ClipDel", &C::ClipDel)
                                     .Default(60)
                                     .Integer("ClipCMA", &C::ClipCMA, "Byte")
                                     .Default(1)
                                     .Integer("DefaultAuthMode", &C::DefaultAuthMode)
                                     .Default(-1)
                                     .Integer("InternetProtocol", &C::InternetProtocol)
                                     .Default(-1));
    return info;
}

// ---- TPolicyContainer

const TClassInfo& TPolicyContainer::StaticClassInfo() {
    using C = TPolicyContainer;
    // The four parts are published as nested objects, each described by its own class information,
    // so a member added to a part needs no change here.
    static const TClassInfo info(TClassBuilder<C>("TPolicyContainer", &TCustomSettingsContainer::StaticClassInfo())
                                     .Boolean("Active", &C::Active)
                                     .String("Token", &C::Token)
                                     .DateTime("TimeStamp", &C::TimeStamp)
                                     .Object("MasterPassword", &C::MasterPassword, "TMasterPasswordPolicy")
                                     .Object("AllowedLocations", &C::AllowedLocations, "TAllowedLocations")
                                     .Object("ActionPolicy", &C::ActionPolicy, "TActionPolicy")
                                     .Object("OptionsPolicy", &C::OptionsPolicy, "TOptionsPolicy"));
    return info;
}

void TPolicyContainer::Assign(const TPolicyContainer& source) {
    // Copying onto itself would change nothing, so it ends early.
    if (&source == this) return;
    Active = source.Active;
    Token = source.Token;
    TimeStamp = source.TimeStamp;
    // Each part is copied whole, with members that are carried but not evaluated. A new member of
    // a part is covered by its AssignTo, but a new member of the container itself needs a line of
    // its own here.
    source.MasterPassword.AssignTo(MasterPassword);
    source.AllowedLocations.AssignTo(AllowedLocations);
    source.ActionPolicy.AssignTo(ActionPolicy);
    source.OptionsPolicy.AssignTo(OptionsPolicy);
}

void TPolicyContainer::CheckFeature(int feature, std::span<const TPolicyArg> args) const {
    // Comes before the arguments are looked at, so with an inactive policy even the password rules
    // and age limits are skipped.
    if (!Active) return;
    const std::string refusal = Refusal(feature, args);
    // Empty is the sign for allowed, so the texts a refusal is made of must not be empty: a blank
    // strsFeatureDisabled would turn a disabled action into an allowed one.
    if (refusal.empty()) return;
    if (gPrompt) gPrompt->Refused(PolicyTexts().strsTitle, refusal);
    // Thrown with or without a prompt, after the prompt has returned. Callers need no result to
    // test, but they must make the check before they start the action.
    throw EAbort();
}

std::string TPolicyContainer::Refusal(int feature, std::span<const TPolicyArg> args) const {
    const TPolicyTexts& texts = PolicyTexts();
    // Both helpers turn a switch into the return convention of this method: an empty string for
    // on, the fitting text for off. They return copies, so a later change of language does not
    // touch a refusal already made.
    const auto action = [&](bool enabled) { return enabled ? std::string() : texts.strsFeatureDisabled; };
    const auto location = [&](bool allowed) { return allowed ? std::string() : texts.strsLocationDisabled; };
    const TMasterPasswordPolicy& mp = MasterPassword;
    switch (feature) {
        case pfExternalEncrypt:
            return action(ActionPolicy.ExternalEncryptEnabled);
        case pfExternalDecrypt:
            return action(ActionPolicy.ExternalDecryptEnabled);
        case pfExternalErase:
            return action(ActionPolicy.ExternalEraseEnabled);
        case pfExport:
            return action(ActionPolicy.ExportEnabled);
        case pfPrint:
            return action(ActionPolicy.PrintEnabled);
        case pfSynchronize:
            return action(ActionPolicy.SynchronizeEnabled);
        case pfCopyToClipboard:
            return action(ActionPolicy.CopyToClipboardEnabled);
        case pfMasterPasswordRules:
            return PasswordRulesRefusal(TextArg(args, 0), HistoryArg(args, 1));
        case pfMasterPasswordMaxAge:
            // The limit itself still passes: with MaxAge 42 an age of 42.0 days is accepted and
            // 42.5 is refused. The test for above 0 keeps a policy without a limit from expiring
            // every password.
            if (mp.MaxAge > 0 && PasswordAge(HistoryArg(args, 0)) > mp.MaxAge) return texts.strsMasterPasswordExpired;
            return {};
        case pfMasterPasswordMinAge: {
            const double age = PasswordAge(HistoryArg(args, 0));
            // Once the full MinAge has passed the change is allowed, the exact limit included. An
            // age below 0, from a date in the future, makes the remaining wait longer than MinAge.
            if (mp.MinAge <= 0 || mp.MinAge <= age) return {};
            // Rounded to the nearest day, halves to the even neighbour.
            const double days = std::nearbyint(std::min(mp.MinAge - age, 1e15));
            // The text gives the days still to wait: MinAge 3 and an age of 0.4 leave 2.6, shown
            // as 3, while an age of 0.5 leaves 2.5, shown as 2. The cap at 1e15 keeps the value
            // within the range of int64_t, outside which the cast would be undefined.
            return FillNumbers(texts.strsMasterPasswordMinAge, {static_cast<int64_t>(days)});
        }
        case pfLocationLocal:
            return location(AllowedLocations.Local);
        case pfLocationInternet:
            return location(AllowedLocations.Internet);
        case pfLocationNVServer:
            return location(AllowedLocations.NVServer);
        case pfLocationUSB:
            return location(AllowedLocations.USB);
        case pfLocationDropbox:
            return location(AllowedLocations.Dropbox);
        case pfLocationGDrive:
            return location(AllowedLocations.GDrive);
        case pfLocationOneDrive:
            return location(AllowedLocations.OneDrive);
        case pfLocationBox:
            return location(AllowedLocations.Box);
        case pfLocationHiDrive:
            return location(AllowedLocations.HiDrive);
        default:
            // A feature added to the enumeration has no effect until it gets a case above.
            return {};  // auto-complete and unknown features are allowed
    }
}

// Tests all the rules instead of stopping at the first failure, so that the user sees every unmet
// criterion at once. Each failed rule adds its lines to one list, and an empty list at the end
// means the password is accepted.
std::string TPolicyContainer::PasswordRulesRefusal(std::string_view password, const TMPHistoryItems* history) const {
    const TPolicyTexts& texts = PolicyTexts();
    const TMasterPasswordPolicy& mp = MasterPassword;
    std::string lines;
    const auto line = [&](const std::string& text) { lines += text + "\r\n"; };

    // Length is counted in UTF-16 units, not in the bytes of the UTF-8 text: an accented letter of
    // two bytes counts as 1, a character above U+FFFF as 2. The test for above 0 must stay in
    // front, because a negative MinLength cast to size_t would become huge and refuse every
    // password.
    if (mp.MinLength > 0 && Utf16Length(password) < static_cast<size_t>(mp.MinLength))
        line(FillNumbers(texts.strsMasterPasswordMinLength, {mp.MinLength}));

    if (mp.MeetCompexity) {
        // Bits outside the four known groups are dropped, since they would raise the count of
        // selected groups without any character being able to meet them.
        const uint32_t selected = mp.SelectedGroups & (pgLower | pgUpper | pgDigits | pgSpecial);
        uint32_t present = 0;
        // Going byte by byte is enough: in UTF-8 all bytes of a non-ASCII character are 0x80 or
        // above, and GroupOf gives 0 for them. Such letters count for the length but for no group.
        for (char c : password) present |= GroupOf(static_cast<unsigned char>(c));
        const int s = std::popcount(selected);
        // Only groups that are both selected and present count. With all four selected, "abc123"
        // has lower case and digits, so p is 2; with r at 3 it is refused, and "Abc123" with p at
        // 3 passes.
        const int p = std::popcount(selected & present);
        const int r = mp.IncludeAtLeast ? mp.MinGroups : s;
        if (p < r) {
            // When every selected group is required, the wording without numbers is used, as "at
            // least 4 of the following 4" would say the same less clearly.
            line(r == s ? texts.strsMasterPasswordMustInclude2
                        : FillNumbers(texts.strsMasterPasswordMustInclude, {r, s}));
            // Lists all selected groups, not just the ones the password lacks, because the heading
            // line refers to the whole choice.
            if (selected & pgUpper) line(texts.strsMasterPasswordCaps);
            if (selected & pgLower) line(texts.strsMasterPasswordLows);
            if (selected & pgDigits) line(texts.strsMasterPasswordNumerals);
            if (selected & pgSpecial) line(texts.strsMasterPasswordSpecials);
        }
    }

    // Needs a history to search, so a call that passes just the password skips this rule. A
    // History of 0 or less switches it off.
    if (history && mp.History > 0) {
        std::string hash = TMPHistoryItems::GetHash(password);
        // An empty hash is not looked up and adds no line.
        if (!hash.empty() && history->FindByHash(hash))
            line(FillNumbers(texts.strsMasterPasswordHistory, {mp.History}));
        WipeString(hash);
    }

    if (lines.empty()) return {};
    // Trim takes off the line break that the helper put after the last criterion. The heading text
    // already holds a break of its own and gets one more before the list.
    std::string text = texts.strsMasterPasswordNotMeet + "\r\n" + Trim(lines);
    WipeString(lines);
    return text;
}

}  // namespace nv
