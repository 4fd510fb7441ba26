// The policy an enterprise server imposes on its clients: allowed storage
// locations and actions, forced options and master-password rules. It
// travels as an encrypted settings document and is never written to disk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/DateTime.h"
#include "base/Published.h"
#include "database/settings/SettingsContainer.h"

namespace nv {

class TMPHistoryItems;

// Feature identifiers of CheckFeature.
enum TPolicyFeature : int {
    pfExternalEncrypt = 0x10002,
    pfExternalDecrypt = 0x10003,
    pfExternalErase = 0x10004,
    pfAutoComplete = 0x20001,  // always allowed
    pfExport = 0x20002,
    pfPrint = 0x20003,
    pfSynchronize = 0x20004,
    pfCopyToClipboard = 0x20005,
    pfMasterPasswordRules = 0x30001,   // arguments: the new password, optionally the database
    pfMasterPasswordMaxAge = 0x30002,  // argument: the database
    pfMasterPasswordMinAge = 0x30003,  // argument: the database
    pfLocationLocal = 0x40001,
    pfLocationInternet = 0x40002,
    pfLocationNVServer = 0x40003,
    pfLocationUSB = 0x40004,
    pfLocationDropbox = 0x40005,
    pfLocationGDrive = 0x40006,
    pfLocationOneDrive = 0x40007,
    pfLocationBox = 0x40008,
    pfLocationHiDrive = 0x40009,
};

// Character groups of SelectedGroups.
enum : uint32_t { pgLower = 1, pgUpper = 2, pgDigits = 4, pgSpecial = 8 };

class TMasterPasswordPolicy : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void AssignTo(TMasterPasswordPolicy& dest) const { dest = *this; }

    int32_t History = 24;  // earlier master passwords that may not be used again
    int32_t MaxAge = 42;   // days; 0 or less = never expires
    int32_t MinAge = 1;    // days; 0 or less = any time
    int32_t MinLength = 8;
    bool MeetCompexity = true;
    bool IncludeAll = false;     // carried, not evaluated
    bool IncludeAtLeast = true;  // true: MinGroups groups; false: all selected
    uint32_t SelectedGroups = pgLower | pgUpper | pgDigits | pgSpecial;
    int32_t MinGroups = 3;
};

class TAllowedLocations : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void AssignTo(TAllowedLocations& dest) const { dest = *this; }

    bool Local = true;
    bool USB = false;
    bool Internet = false;
    bool NVServer = true;
    bool Dropbox = false;
    bool GDrive = false;
    bool OneDrive = false;
    bool Box = false;
    bool HiDrive = false;
};

class TActionPolicy : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void AssignTo(TActionPolicy& dest) const { dest = *this; }

    bool ExportEnabled = false;
    bool PrintEnabled = false;
    bool SynchronizeEnabled = false;
    bool ExternalEncryptEnabled = false;
    bool ExternalDecryptEnabled = false;
    bool ExternalEraseEnabled = false;
    bool CopyToClipboardEnabled = true;
    bool TANsEnabled = true;        // carried, not evaluated
    bool SecondPassEnabled = true;  // carried, not evaluated
};

// Options forced on the settings. Bytes: 0 the user's setting stays, 1
// forced on, anything else forced off. Integers replace the setting when at
// least 0 (NumberOfBackups and UpdateInterval: above 0).
class TOptionsPolicy : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void AssignTo(TOptionsPolicy& dest) const { dest = *this; }

    uint8_t UseLastFileAtStart = 0;
    uint8_t StoreMRU = 0;
    uint8_t ShowPassword = 2;
    uint8_t CloseSessionChange = 0;
    uint8_t CloseSuspend = 0;
    uint8_t CloseAutoMinimize = 0;
    uint8_t CloseOnMinimize = 0;
    int32_t CloseIdle = 300;
    uint8_t AutoSave = 0;
    uint8_t BackupOnSave = 0;
    uint8_t BackupOnOpen = 0;
    int32_t NumberOfBackups = 0;
    uint8_t AutoDeleteISFile = 0;
    uint8_t StoreServerFile = 0;
    int32_t Expiration = -1;
    int32_t UpdateMode = 2;
    int32_t UpdateInterval = 1;
    int32_t ClipDel = 60;
    uint8_t ClipCMA = 1;
    int32_t DefaultAuthMode = -1;
    int32_t InternetProtocol = -1;
};

// The texts of the policy's refusals; the storage module puts the
// translations here at start and on a change of language. A "%d" in a text
// is filled with a number.
struct TPolicyTexts {
    std::string strsFeatureDisabled = "This feature is disabled.";
    std::string strsLocationDisabled = "This storage location is disabled.";
    std::string strsMasterPasswordExpired =
        "Your master password has expired. Please change the master password in the next dialog box.";
    std::string strsMasterPasswordMinAge = "You will be able to change the authentication settings in %d day(s).";
    std::string strsMasterPasswordNotMeet =
        "The entered password does not meet the General Security Policy.\r\n"
        "Please choose another password, which complies with the following criteria:";
    std::string strsMasterPasswordMinLength = "- it contains at least %d symbols;";
    std::string strsMasterPasswordMustInclude = "- it includes at least %d of the following %d groups of characters:";
    std::string strsMasterPasswordMustInclude2 = "- it includes the following groups of characters:";
    std::string strsMasterPasswordCaps = " - UPPERCASE letters (A-Z)";
    std::string strsMasterPasswordLows = " - Lowercase letters (a-z)";
    std::string strsMasterPasswordNumerals = " - Numerals (0-9)";
    std::string strsMasterPasswordSpecials = " - Special symbols (&, !, #, ...)";
    std::string strsMasterPasswordHistory = "- it must not be identical to %d recently used master passwords;";
    std::string strsTitle = "Norvane - Local Policy";
};
TPolicyTexts& PolicyTexts();

// Shows a refusal: a warning titled title with the text and one Close
// button. Installed by the application at start; without one a refusal only
// aborts.
struct IPolicyPrompt {
    virtual ~IPolicyPrompt() = default;
    virtual void Refused(const std::string& title, const std::string& text) = 0;
};
void SetPolicyPrompt(IPolicyPrompt* prompt);
IPolicyPrompt* PolicyPrompt();

// One argument of CheckFeature: a password text or a database's
// master-password history.
using TPolicyArg = std::variant<std::string_view, const TMPHistoryItems*>;

class TPolicyContainer : public TCustomSettingsContainer {
public:
    TPolicyContainer() = default;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    bool Active = false;  // while false nothing is restricted
    std::string Token;
    TDateTime TimeStamp = 0;
    TMasterPasswordPolicy MasterPassword;
    TAllowedLocations AllowedLocations;
    TActionPolicy ActionPolicy;
    TOptionsPolicy OptionsPolicy;

    // Values and each part in turn.
    void Assign(const TPolicyContainer& source);

    // Returns when the policy is inactive or allows the feature; a refusal
    // goes to the installed prompt and then ends the action with EAbort.
    void CheckFeature(int feature, std::span<const TPolicyArg> args) const;
    void CheckFeature(int feature, std::initializer_list<TPolicyArg> args = {}) const {
        CheckFeature(feature, std::span<const TPolicyArg>(args.begin(), args.size()));
    }
    // Exact comparison, case counts.
    bool CheckToken(std::string_view token) const { return token == Token; }

private:
    // The refusal text, empty when allowed.
    std::string Refusal(int feature, std::span<const TPolicyArg> args) const;
    std::string PasswordRulesRefusal(std::string_view password, const TMPHistoryItems* history) const;
};

}  // namespace nv
