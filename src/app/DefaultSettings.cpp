/*
 * Presets the program's settings from the administrator's defaults file, driven by a table. Each
 * row of kDefaultKeys ties a key of the file to a setting's name; ReadDefault finds that setting's
 * definition and writes through its untyped variable pointer, with the definition's type choosing
 * the cast. Rows run in table order, and some rely on earlier ones. LoadDefaultSettings also
 * records whether plain connections are allowed, which AdminAllowsPlainConnections reports
 * afterwards.
 */
#include "app/DefaultSettings.h"

#include <climits>

#include "app/NVIniFile.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// dkValue follows the setting's own type; the other two kinds are handled before the type is
// looked at.
enum TDefaultKind { dkValue, dkLowByteBool, dkDatabase };

// Low and High reach only the integer reads; text, bool and floating-point settings ignore them.
struct TDefaultKey {
    const char* Key;      // in the defaults file
    const char* Setting;  // variable name
    int Low = INT_MIN, High = INT_MAX;
    const char* Section = "Options";
    TDefaultKind Kind = dkValue;
};

// In reading order.
const TDefaultKey kDefaultKeys[] = {
    {"Lang", "Language"},
    {"Server", "ServerAddress"},
    {"Port", "ServerPort"},
    {"SSL", "UseSSL", INT_MIN, INT_MAX, "Options", dkLowByteBool},
    {"SignIn", "SignIn"},
    {"SSLVerifyPeer", "SSLVerifyPeer"},
    {"ServerIPV", "ServerIPV", 0, 2},
    {"DB", "LastFile", INT_MIN, INT_MAX, "Options", dkDatabase},
    {"Mode", "Mode"},
    {"PrimaryBrowser", "PrimaryBrowser"},
    {"StartState", "StartState", 0, 3},
    {"StartLocked", "StartLocked"},
    {"UseLastFileAtStart", "UseLastFileAtStart"},
    {"StoreMRU", "StoreMRU"},
    {"UpdateMode", "UpdateMode", 0, 2},
    {"UpdateInterval", "UpdateInterval"},
    {"DblClckAction1", "DblClckAction1", 0, 7},
    {"DblClckAction2", "DblClckAction2", 0, 7},
    {"AutoMinimizeT", "AutoMinimizeT"},
    {"CloseAsMinimize", "CloseAsMinimize"},
    {"MinimizeToTray", "MinimizeToTray"},
    {"IdleMinimizeT", "IdleMinimizeT"},
    {"SessionChangeMinimize", "SessionChangeMinimize"},
    {"SuspendMinimize", "SuspendMinimize"},
    {"AutoMinimizeLock", "AutoMinimizeLock"},
    {"AutoLockOnMinimize", "AutoLockOnMinimize"},
    {"DepthLimitedSearch", "DepthLimitedSearch"},
    {"DefaultACM", "DefaultACM", 0, 5},
    {"DefaultSequence", "DefaultSequence"},
    {"ExpiryMode", "ExpiryMode"},
    {"AutoSave", "AutoSave"},
    {"BackuponOpen", "BackuponOpen"},
    {"BackuponSave", "BackuponSave"},
    {"NumberOfBackups", "NumberOfBackups"},
    {"AutoDeleteISFile", "AutoDeleteISFile"},
    {"StoreServerFile", "StoreServerFile"},
    {"AutoSyncServerFiles", "AutoSyncServerFiles"},
    {"ClipDel", "ClipDel"},
    {"ActivateCMA", "ActivateCMA"},
    {"ReconnectAuto", "ReconnectAuto"},
    {"ReconnectAttempts", "ReconnectAttempts"},
    {"ReconnectInterval", "ReconnectInterval"},
    {"AddonFill", "AddonFill", INT_MIN, INT_MAX, "General"},
    {"AddonSelectTopbar", "AddonSelectTopbar"},
    {"AddonSuggest", "AddonSuggest", INT_MIN, INT_MAX, "General"},
    {"WarnSimilarPasswords", "WarnSimilarPasswords"},
    {"WebSocketPort", "WebSocketPort"},
    {"HideExpiredList", "HideExpiredList"},
    {"HideExpiredSearch", "HideExpiredSearch"},
    {"GlobalHotkey", "GlobalHotkey"},
    {"GlobalTopbar", "GlobalTopbar"},
    {"GlobalUser", "GlobalUser"},
    {"GlobalPass", "GlobalPass"},
    {"GlobalAuto", "GlobalAuto"},
    {"ConnectTimeout", "ConnectTimeout"},
    {"GlobalFontName", "GlobalFontName"},
};

// Stays false until a load finds "SSL" switched off, and is worked out anew by each load that can
// open the file.
bool g_PlainAllowed = false;

// The variable's current value is passed as the default, so an absent key leaves the setting as it
// was. The same holds for a number out of range: "ServerIPV" = 5 lies outside 0..2 and changes
// nothing.
void ReadDefault(const TNVIniFile& ini, const TDefaultKey& k) {
    const TSettingDef* d = FindSettingDef(k.Setting);
    // A row whose setting name is not registered is skipped without a message.
    if (!d) return;
    switch (k.Kind) {
        case dkLowByteBool: {
            bool& var = *static_cast<bool*>(d->Var);
            // Only the low byte decides: 1 and 255 give true, 0 and 256 give false. The cast needs
            // the row's setting to be a bool, as d->Type is not checked here.
            var = (ini.ReadInteger(k.Section, k.Key, var ? 1 : 0) & 0xFF) != 0;
            return;
        }
        case dkDatabase: {
            // The address of a database on the enterprise server.
            const std::string db = ini.ReadString(k.Section, k.Key, "");
            if (!db.empty()) LastFile = "pwds://" + ServerAddress + "/" + db;
            return;
        }
        case dkValue:
            break;
    }
    // Each cast must match the real type of the variable behind Var; a definition with the wrong
    // type would write over neighbouring memory.
    switch (d->Type) {
        case stInt:
            *static_cast<int32_t*>(d->Var) =
                ini.ReadInteger(k.Section, k.Key, *static_cast<int32_t*>(d->Var), k.Low, k.High);
            break;
        // The range is checked before the mask, so in a row without bounds 300 would be stored as
        // 44.
        case stByte:
            *static_cast<uint8_t*>(d->Var) = static_cast<uint8_t>(
                ini.ReadInteger(k.Section, k.Key, *static_cast<uint8_t*>(d->Var), k.Low, k.High) & 0xFF);
            break;
        case stShortcut:
            *static_cast<TShortCut*>(d->Var) = static_cast<TShortCut>(
                ini.ReadInteger(k.Section, k.Key, *static_cast<TShortCut*>(d->Var), k.Low, k.High) & 0xFFFF);
            break;
        case stBool:
            *static_cast<bool*>(d->Var) = ini.ReadBool(k.Section, k.Key, *static_cast<bool*>(d->Var));
            break;
        case stText:
            *static_cast<std::string*>(d->Var) = ini.ReadString(k.Section, k.Key, *static_cast<std::string*>(d->Var));
            break;
        case stDouble:
            *static_cast<double*>(d->Var) = ini.ReadFloat(k.Section, k.Key, *static_cast<double*>(d->Var));
            break;
    }
    // Runs for the "SignIn" row even when the file lacks the key, so SignOnMode follows SignIn
    // after each complete load. That row has no bounds in the table; here a value outside 0..2
    // becomes 1 instead of keeping the former one.
    if (d->Var == &SignIn) {
        if (SignIn < 0 || SignIn > 2) SignIn = 1;
        SignOnMode = SignIn;
    }
}

}  // namespace

std::string DefaultSettingsFileName() {
    // The first file found is the only one read; files in several places are not merged.
    const std::string beside = JoinPath(GetProgramFolder(), "DefSettings.ini");
    if (FileExists(beside)) return beside;
    for (const std::string& folder : GetSystemConfigFolders()) {
        const std::string name = JoinPath(folder, "Norvane/DefSettings.ini");
        if (FileExists(name)) return name;
    }
    return {};
}

bool AdminAllowsPlainConnections() {
    return g_PlainAllowed;
}

void LoadDefaultSettings() {
    try {
        // A missing file reads as an empty image.
        const std::string fileName = DefaultSettingsFileName();
        const TNVIniFile ini = fileName.empty() ? TNVIniFile() : TNVIniFile(fileName);
        // Set before the table is walked, so a failure in a later row does not lose it. A missing
        // key reads as 1, which keeps plain connections forbidden; the low-byte test matches the
        // one for the "SSL" row.
        g_PlainAllowed = (ini.ReadInteger("Options", "SSL", 1) & 0xFF) == 0;
        for (const TDefaultKey& k : kDefaultKeys) ReadDefault(ini, k);
    } catch (const std::exception&) {
        // what was read so far stays set
        LogCurrentException(lcSettings, "administrator defaults not read in full");
    }
}

}  // namespace nv
