// The settings: one process-wide variable per settings key, named by its key
// and holding its built-in default from process start, plus the lists and
// tables that the settings file also carries. Every key is described once,
// in SettingsKeys.inc; that table drives reading, writing and defaults.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/StringList.h"
#include "database/model/Globals.h"

namespace nv {

using TShortCut = uint16_t;  // low byte key code, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt

#define NV_CTYPE_Int int32_t
#define NV_CTYPE_Byte uint8_t
#define NV_CTYPE_Bool bool
#define NV_CTYPE_Shortcut TShortCut
#define NV_CTYPE_Text std::string
#define NV_CTYPE_Double double
#define NV_KEY(section, var, type, def, check, flags) extern NV_CTYPE_##type var;
#define NV_KEYN(section, var, key, type, def, check, flags) extern NV_CTYPE_##type var;
#define NV_LIST(section, list)
#define NV_KEYG(section, var, type, def, check, flags)
#include "app/SettingsKeys.inc"
#undef NV_KEYG
#undef NV_KEY
#undef NV_KEYN
#undef NV_LIST

// Sort column of the entry list, one per kind of list view ("SortColumn0".."SortColumn5").
constexpr int kSortColumnCount = 6;
constexpr std::array<int32_t, kSortColumnCount> kDefaultSortColumns = {1, 1, 12, 1, 1, 1};
extern std::array<int32_t, kSortColumnCount> SortColumn;

// The top bar's buttons in display order ("i_%d" / "v_%d" of TopBar).
struct TTopBarSlot {
    int32_t Button;
    bool Visible;
    bool operator==(const TTopBarSlot&) const = default;
};
constexpr int kTopBarSlotCount = 24;
// The built-in table, also what the top bar's reset restores.
constexpr std::array<TTopBarSlot, kTopBarSlotCount> DefaultTopBarSlots = {{
    {1, false}, {2, false},  {3, false}, {4, false},  {5, false},  {6, true},   {24, false}, {22, false},
    {7, true},  {8, true},   {11, true}, {9, false},  {16, false}, {10, false}, {12, false}, {13, true},
    {14, true}, {15, false}, {17, true}, {23, false}, {18, true},  {19, true},  {20, true},  {21, true},
}};
extern std::array<TTopBarSlot, kTopBarSlotCount> TopBarSlots;

// Recently used databases (section MRU) and key files (MRUKeys), newest first.
// The recent-database lists of the global values, under the names the settings use.
inline TStringList& RecentFiles = MRUList();
inline TStringList& RecentKeyFiles = MRUKeysList();
// Database fingerprint = fingerprint of the entry last selected in it (section Databases).
extern TStringList LastSelectedEntries;

// Calculations per second of the strength estimate: the PC_Speed settings'
// (processors times calculations) with the custom speed on, else the default.
constexpr double kDefaultCalcsPerSecond = 3000000000.0;
double CalcsPerSecond();

// Every variable, list and table back to its built-in default, as at process
// start, and no warning switched off.
void ResetSettingsToDefaults();

// The table behind the variables.
enum TSettingType { stInt, stByte, stBool, stShortcut, stText, stDouble };
enum TSettingCheck { scNone, scReplace, scClamp, scKeep, scMonitor };
enum TSettingList { slNone, slSortColumns, slMRU, slMRUKeys, slTopBarSlots, slWarnings, slDatabases };
enum TSettingFlag : unsigned {
    sfNoSave = 1,
    sfDefaultZero = 2,
    sfNoImport = 4,
    sfKeyStore = 8,
    sfFolder = 16,
    sfBackupFolder = 32,
    sfLastFile = 64,
};

struct TSettingRange {
    TSettingCheck Check;
    double Low, High, Fixed;
};

struct TSettingDef {
    const char* Section;
    const char* Key;
    const char* Name;  // of the variable
    TSettingType Type;
    void* Var;  // nullptr for a list
    TSettingRange Range;
    unsigned Flags;
    TSettingList List;
};

std::span<const TSettingDef> SettingDefs();
// By variable name, ignoring case; nullptr when there is none.
const TSettingDef* FindSettingDef(std::string_view name);

// The value of a setting as the settings file writes it.
std::string SettingValueText(const TSettingDef& def);

}  // namespace nv
