/*
 * Expands the table in SettingsKeys.inc three times under different macros: into the variables
 * with their defaults, into the assignments of ResetSettingsToDefaults, and into the rows of
 * kSettingDefs. One entry thus feeds definition, reset, reading and writing, and these cannot
 * drift apart. The sort columns, top bar slots and lists are not variables of that table, so they
 * are defined and reset by hand.
 */
#include "app/SettingsKeys.h"

#include "app/AppServices.h"

#include "base/StrUtils.h"

namespace nv {

// The variables, each with its built-in default.
#define NV_KEY(section, var, type, def, check, flags) NV_CTYPE_##type var = def;
#define NV_KEYN(section, var, key, type, def, check, flags) NV_CTYPE_##type var = def;
#define NV_LIST(section, list)
// NV_KEYG entries expand to nothing in this pass and so define no variable.
#define NV_KEYG(section, var, type, def, check, flags)
#include "app/SettingsKeys.inc"
#undef NV_KEYG
#undef NV_KEY
#undef NV_KEYN
#undef NV_LIST

std::array<int32_t, kSortColumnCount> SortColumn = kDefaultSortColumns;
std::array<TTopBarSlot, kTopBarSlotCount> TopBarSlots = DefaultTopBarSlots;

TStringList LastSelectedEntries;

double CalcsPerSecond() {
    return PC_SpeedMode != 0 ? PC_SpeedNoCPU * PC_SpeedCalcs : kDefaultCalcsPerSecond;
}

// Resets without regard to the flags, so keys that are never saved or that live in the key store
// go back as well. Only memory changes; the stores keep their values until the next save.
void ResetSettingsToDefaults() {
#define NV_KEY(section, var, type, def, check, flags) var = def;
#define NV_KEYN(section, var, key, type, def, check, flags) var = def;
#define NV_LIST(section, list)
#include "app/SettingsKeys.inc"
#undef NV_KEY
#undef NV_KEYN
#undef NV_LIST
    SortColumn = kDefaultSortColumns;
    TopBarSlots = DefaultTopBarSlots;
    RecentFiles.Clear();
    RecentKeyFiles.Clear();
    LastSelectedEntries.Clear();
    // No warning is switched off.
    IAppServices& app = AppServices();
    for (int i = 0; i < app.WarningCount(); ++i) app.SetWarningChecked(i, false);
}

namespace {

#define NV_NONE \
    { scNone, 0, 0, 0 }
// Fixed is what replaces a value outside low..high; the other checks do not use it and leave it 0.
#define NV_REPLACE(low, high, fixed) \
    { scReplace, low, high, fixed }
#define NV_CLAMP(low, high) \
    { scClamp, low, high, 0 }
#define NV_KEEP(low, high) \
    { scKeep, low, high, 0 }
#define NV_MONITOR \
    { scMonitor, 0, 0, 0 }
// The macro's type word gives both the variable's C++ type and its st tag, which keeps the casts
// from the untyped Var pointer correct.
#define NV_KEY(section, var, type, def, check, flags) {#section, #var, #var, st##type, &var, check, flags, slNone},
#define NV_KEYN(section, var, key, type, def, check, flags) {#section, key, #var, st##type, &var, check, flags, slNone},
// List rows carry stInt only as a filler and have no variable, so code must test List or Var
// before it goes by Type.
#define NV_LIST(section, list) {#section, "", "", stInt, nullptr, NV_NONE, 0, list},

const TSettingDef kSettingDefs[] = {
#include "app/SettingsKeys.inc"
};

#undef NV_KEY
#undef NV_KEYN
#undef NV_LIST
#undef NV_NONE
#undef NV_REPLACE
#undef NV_CLAMP
#undef NV_KEEP
#undef NV_MONITOR

}  // namespace

std::span<const TSettingDef> SettingDefs() {
    return kSettingDefs;
}

const TSettingDef* FindSettingDef(std::string_view name) {
    for (const TSettingDef& d : kSettingDefs)
        if (d.Var && SameText(d.Name, name)) return &d;
    return nullptr;
}

// Var must not be null, so list rows may not be passed. Doubles are written with a point whatever
// the regional settings.
std::string SettingValueText(const TSettingDef& def) {
    switch (def.Type) {
        case stInt:
            return IntToStr(*static_cast<const int32_t*>(def.Var));
        case stByte:
            return IntToStr(*static_cast<const uint8_t*>(def.Var));
        case stBool:
            return *static_cast<const bool*>(def.Var) ? "1" : "0";
        case stShortcut:
            return IntToStr(*static_cast<const TShortCut*>(def.Var));
        case stText:
            return *static_cast<const std::string*>(def.Var);
        case stDouble:
            return FloatToStrSep(*static_cast<const double*>(def.Var), '.');
    }
    return {};
}

}  // namespace nv
