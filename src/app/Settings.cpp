/*
 * Moves the settings variables to and from their stores by walking the SettingDefs table, whose
 * rows carry the type, address, check and flags of each value. Reading goes through
 * ISettingsSource, so the ini file and the older XML configuration share ReadAll, ReadValue and
 * ReadList; writing goes straight into the in-memory ini object. Rows flagged sfKeyStore bypass
 * that object and are handled in LoadSettings and SaveSettings. The variables are process-wide and
 * are changed one by one, so a reading that fails midway leaves the earlier rows already updated.
 */
#include "app/Settings.h"

#include <climits>
#include <cmath>

#include "app/AppServices.h"
#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/settings/XMLCfgFile.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// Owns the settings file object; the pointer that SettingsIni hands out is valid until
// SetSettingsIni replaces it.
std::unique_ptr<TNVIniFile> g_SettingsIni;

// Reads through the untyped Var pointer, so the cast must match the row's Type. ReadValue calls
// this for the three integer types alone; the 0 for the others is a filler.
int CurrentInt(const TSettingDef& d) {
    switch (d.Type) {
        case stInt:
            return *static_cast<int32_t*>(d.Var);
        case stByte:
            return *static_cast<uint8_t*>(d.Var);
        case stShortcut:
            return *static_cast<TShortCut*>(d.Var);
        default:
            return 0;
    }
}

void StoreInt(const TSettingDef& d, int v) {
    switch (d.Type) {
        case stInt:
            *static_cast<int32_t*>(d.Var) = v;
            break;
        case stByte:  // only the low byte survives
            *static_cast<uint8_t*>(d.Var) = static_cast<uint8_t>(v & 0xFF);
            break;
        case stShortcut:
            *static_cast<TShortCut*>(d.Var) = static_cast<TShortCut>(v & 0xFFFF);
            break;
        default:
            break;
    }
}

// The value after the key's check; current is what the variable held.
double Checked(const TSettingRange& r, double v, double current) {
    // Both limits belong to the allowed range. As NaN fails both comparisons, scReplace turns it
    // into Fixed and scKeep into the value held before.
    const bool inside = v >= r.Low && v <= r.High;  // false for NaN
    switch (r.Check) {
        case scReplace:
            return inside ? v : r.Fixed;
        case scClamp:
            return v < r.Low ? r.Low : (v > r.High ? r.High : v);
        case scKeep:
            return inside ? v : current;
        // Monitor numbers count from 0 and are tested against the monitors present now: with two
        // of them 0 and 1 stay, while 2 or -1 becomes 0.
        case scMonitor:
            return v < 0 || v > AppServices().MonitorCount() - 1 ? 0 : v;
        case scNone:
            break;
    }
    return v;
}

// Gives the expanded folder if it exists. Otherwise it falls back to the default database folder,
// or to the program folder when that is not set, with "Backup" appended for backups. The fallback
// itself is not tested for existence.
std::string FolderOrDefault(const std::string& value, bool backups) {
    const std::string expanded = ExpandPathFromExe(value);
    if (DirectoryExists(expanded)) return expanded;
    const std::string base =
        IncludeTrailingPathDelimiter(DefaultDatabaseFolder.empty() ? GetProgramFolder() : DefaultDatabaseFolder);
    return ExpandPathFromExe(backups ? base + "Backup" : base);
}

void ReadValue(ISettingsSource& src, const TSettingDef& d) {
    // With sfDefaultZero a missing integer or Boolean key reads as 0 or false instead of leaving
    // the variable as it is.
    const bool zero = (d.Flags & sfDefaultZero) != 0;
    switch (d.Type) {
        case stInt:
        case stByte:
        case stShortcut: {
            const int current = CurrentInt(d);
            const int v = src.ReadInteger(d.Section, d.Key, zero ? 0 : current);
            // The check runs on the full integer, before StoreInt cuts it to the variable's width.
            // An unchecked 300 for a byte setting ends as 44, whereas a clamp to 0..255 would have
            // made it 255.
            StoreInt(d, static_cast<int>(Checked(d.Range, v, current)));
            break;
        }
        case stBool: {
            bool& var = *static_cast<bool*>(d.Var);
            var = src.ReadBool(d.Section, d.Key, zero ? false : var);
            break;
        }
        case stDouble: {
            double& var = *static_cast<double*>(d.Var);
            var = Checked(d.Range, src.ReadFloat(d.Section, d.Key, var), var);
            break;
        }
        case stText: {
            std::string& var = *static_cast<std::string*>(d.Var);
            var = src.ReadString(d.Section, d.Key, var);
            // Folder settings are resolved at once, so the variable holds a full path from here
            // on; WriteSettingsTo makes it relative to the program again.
            if (d.Flags & (sfFolder | sfBackupFolder)) var = FolderOrDefault(var, (d.Flags & sfBackupFolder) != 0);
            break;
        }
    }
}

// Keeps the values in the order of the source and ignores their keys. The list is emptied first,
// so a missing section leaves it empty.
void ReadLines(ISettingsSource& src, const char* section, TStringList& list) {
    list.Clear();
    for (const auto& [key, value] : src.ReadSectionValues(section)) list.Add(value);
}

void ReadList(ISettingsSource& src, const TSettingDef& d) {
    switch (d.List) {
        case slSortColumns:
            for (int i = 0; i < kSortColumnCount; ++i)
                SortColumn[i] = src.ReadInteger(d.Section, Format("SortColumn%d", i), SortColumn[i]);
            break;
        case slMRU:
            // Uses the value StoreMRU has when the table walk reaches this row. With it off, the
            // list in memory is left alone.
            if (StoreMRU) ReadLines(src, d.Section, RecentFiles);
            break;
        case slMRUKeys:
            if (StoreMRU) ReadLines(src, d.Section, RecentKeyFiles);
            break;
        case slTopBarSlots:
            for (int n = 1; n <= kTopBarSlotCount; ++n) {
                // Slots missing from the source fall back to the built-in table, not to the
                // current arrangement. Keys count from 1 and the arrays from 0, so "i_1" belongs
                // to TopBarSlots[0].
                const TTopBarSlot& def = DefaultTopBarSlots[n - 1];
                TopBarSlots[n - 1].Button = src.ReadInteger(d.Section, Format("i_%d", n), def.Button);
                TopBarSlots[n - 1].Visible = src.ReadBool(d.Section, Format("v_%d", n), def.Visible);
            }
            break;
        case slWarnings: {
            IAppServices& app = AppServices();
            for (int i = 0; i < app.WarningCount(); ++i)
                app.SetWarningChecked(i, src.ReadBool(d.Section, Format("Warning_%d", i), app.WarningChecked(i)));
            break;
        }
        case slDatabases:
            LastSelectedEntries.Clear();
            for (const auto& [key, value] : src.ReadSectionValues(d.Section))
                LastSelectedEntries.Add(key + "=" + value);
            break;
        case slNone:
            break;
    }
}

// A list section is rewritten in its place, and left out while its list is empty.
void ReplaceSection(TMemIniFile& ini, const char* section, bool empty) {
    if (empty)
        ini.EraseSection(section);
    else
        ini.ClearSection(section);
}

// The section is emptied before the lines are numbered from 0. Without that, a list that shrank
// from five lines to three would keep its old keys 3 and 4 and grow back at the next reading.
void WriteLines(TMemIniFile& ini, const char* section, const TStringList& list) {
    ReplaceSection(ini, section, list.Empty());
    for (int i = 0; i < list.Count(); ++i) ini.WriteString(section, IntToStr(i), list[i]);
}

void WriteList(TMemIniFile& ini, const TSettingDef& d) {
    switch (d.List) {
        case slSortColumns:
            for (int i = 0; i < kSortColumnCount; ++i)
                ini.WriteInteger(d.Section, Format("SortColumn%d", i), SortColumn[i]);
            break;
        case slMRU:
        case slMRUKeys:
            if (StoreMRU) {
                WriteLines(ini, d.Section, d.List == slMRU ? RecentFiles : RecentKeyFiles);
            } else {
                // With the recent lists switched off, what earlier runs stored is removed as well.
                // Both list rows come through here, so the recent documents are cleared on the
                // slMRU row alone, once per save.
                ini.EraseSection(d.Section);
                if (d.List == slMRU) AppServices().ClearRecentDocuments();
            }
            break;
        case slTopBarSlots:
            for (int n = 1; n <= kTopBarSlotCount; ++n) {
                ini.WriteInteger(d.Section, Format("i_%d", n), TopBarSlots[n - 1].Button);
                ini.WriteBool(d.Section, Format("v_%d", n), TopBarSlots[n - 1].Visible);
            }
            break;
        case slWarnings: {
            const IAppServices& app = AppServices();
            for (int i = 0; i < app.WarningCount(); ++i)
                ini.WriteBool(d.Section, Format("Warning_%d", i), app.WarningChecked(i));
            break;
        }
        case slDatabases:
            ReplaceSection(ini, d.Section, LastSelectedEntries.Empty());
            for (int i = 0; i < LastSelectedEntries.Count(); ++i)
                ini.WriteString(d.Section, LastSelectedEntries.Names(i), LastSelectedEntries.ValueFromIndex(i));
            break;
        case slNone:
            break;
    }
}

}  // namespace

TNVIniFile* SettingsIni() {
    return g_SettingsIni.get();
}

void SetSettingsIni(std::unique_ptr<TNVIniFile> ini) {
    g_SettingsIni = std::move(ini);
}

namespace {
// Walks the table in row order, so a row can depend on what an earlier one has just read. The
// legacy flag selects the import: it skips some rows and adjusts the limits of others.
void ReadAll(ISettingsSource& source, bool legacy) {
    for (const TSettingDef& d : SettingDefs()) {
        if (d.Flags & sfKeyStore) continue;
        if (legacy && (d.Flags & sfNoImport)) continue;
        if (d.List != slNone) {
            // Must be skipped before ReadList: TXMLCfgSource answers with an empty section, and
            // ReadLines would then wipe the user's current lists.
            if (legacy && (d.List == slMRU || d.List == slMRUKeys || d.List == slDatabases)) continue;
            ReadList(source, d);
            continue;
        }
        // A copy, because the import changes limits for this one reading while the shared table
        // stays constant.
        TSettingDef def = d;
        if (legacy) {
            // The previous version's limits.
            if (d.Var == &TopBarLengthTextButton) def.Range.Fixed = 9;
            if (d.Var == &TopBarGroupsDropDownHeight || d.Var == &TopBarGroupsDropDownWidth ||
                d.Var == &TopBarSearchDropDownWidth || d.Var == &TopBarSearchDropDownHeight)
                def.Range.High = 800;
        }
        ReadValue(source, def);
        // Has to follow ReadValue, since SignOnMode takes over the value of SignIn after its
        // check.
        if (legacy && d.Var == &SignIn) SignOnMode = SignIn;
    }
}

// Lets ReadAll read the older configuration like an ini file. It keeps only a reference, so the
// configuration must outlive the source; ImportLegacySettings creates it on the stack for one
// pass.
class TXMLCfgSource : public ISettingsSource {
public:
    explicit TXMLCfgSource(const TXMLCfgFile& cfg) : FCfg(cfg) {}
    int ReadInteger(std::string_view section, std::string_view key, int def) override {
        return FCfg.ReadInteger(section, key, def);
    }
    bool ReadBool(std::string_view section, std::string_view key, bool def) override {
        return FCfg.ReadBool(section, key, def);
    }
    double ReadFloat(std::string_view section, std::string_view key, double def) override {
        return FCfg.ReadFloat(section, key, def);
    }
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) override {
        return FCfg.ReadString(section, key, def);
    }
    // The sections read as whole lists are not carried over.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view) override { return {}; }

private:
    const TXMLCfgFile& FCfg;
};
}  // namespace

void ReadSettingsFrom(ISettingsSource& source) { ReadAll(source, false); }

void ImportLegacySettings(const TXMLCfgFile& config) {
    try {
        TXMLCfgSource source(config);
        ReadAll(source, true);
    } catch (const std::exception&) {
        // what was read so far stays
        LogCurrentException(lcSettings, "older settings not imported in full");
    }
}

void LoadSettings() {
    IKeyStore& store = KeyStore();
    // A portable run leaves no trace on the host: the store is only read.
    if (!PortableMode) store.Open();
    // Only integer rows are taken from the key store; other rows flagged sfKeyStore keep their
    // values. ReadAll skips all of these rows, so the settings file cannot override what is read
    // here.
    for (const TSettingDef& d : SettingDefs())
        if ((d.Flags & sfKeyStore) && d.Type == stInt)
            *static_cast<int32_t*>(d.Var) = store.ReadInteger(d.Section, d.Key, *static_cast<int32_t*>(d.Var));
    if (TNVIniFile* ini = SettingsIni()) {
        try {
            TIniSettingsSource source(*ini);
            ReadSettingsFrom(source);
        } catch (const std::exception&) {
            // what was read so far stays; the rest keep their values
            LogCurrentException(lcSettings, "settings not read in full");
        }
    }
}

// Follows the table like ReadAll. Lists are told apart first because their rows have no variable,
// and the later branches would dereference a null Var.
void WriteSettingsTo(TMemIniFile& ini) {
    for (const TSettingDef& d : SettingDefs()) {
        if (d.Flags & (sfKeyStore | sfNoSave)) continue;
        if (d.List != slNone) {
            WriteList(ini, d);
        } else if (d.Flags & (sfFolder | sfBackupFolder)) {
            // Stored relative to the program, so that the folder is still found when program and
            // data move together; FolderOrDefault expands it on reading.
            ini.WriteString(d.Section, d.Key, MakePathRelativeToExe(*static_cast<std::string*>(d.Var)));
        } else if (d.Flags & sfLastFile) {
            // Only while a database is open; the file keeps its value otherwise.
            const std::string current = AppServices().CurrentDisplayFileName();
            if (!current.empty()) ini.WriteString(d.Section, d.Key, MakePathRelativeToExe(current));
        } else {
            ini.WriteString(d.Section, d.Key, SettingValueText(d));
        }
    }
}

void SaveSettings() {
    if (TNVIniFile* ini = SettingsIni()) {
        try {
            WriteSettingsTo(*ini);
        } catch (const std::exception&) {
            // the key-store step still runs
            LogCurrentException(lcSettings, "settings not saved");
        }
    }
    // Portable runs stop here, after the ini object has been updated and before the key store is
    // touched.
    if (PortableMode) return;
    // The values are collected first and handed over in a single WriteValues call. Language and
    // theme are added by hand after the table's rows.
    std::vector<TKeyStoreValue> values;
    for (const TSettingDef& d : SettingDefs())
        if ((d.Flags & sfKeyStore) && !(d.Flags & sfNoSave)) values.push_back({d.Section, d.Key, SettingValueText(d)});
    values.push_back({"", "ActiveLanguage", IntToStr(Language)});
    values.push_back({"", "Theme", Theme});
    KeyStore().WriteValues(values);
}

// The result is a fraction of a day: 43200 seconds give 0.5.
TDateTime SecondsToTime(int seconds) {
    if (seconds < 0) return EncodeTime(0, 0, 30);
    return seconds / kSecondsPerDay;
}

int TimeToSeconds(TDateTime time) {
    // Written as a negated comparison so that NaN gives 0 too, like zero and negative times.
    if (!(time > 0)) return 0;
    // Rounding to whole milliseconds comes first because a day fraction is rarely exact. One
    // second may come back as 999.9999 ms, which dropping the fraction directly would turn into 0
    // seconds.
    const double ms = std::floor(time * kMSecsPerDay + 0.5);
    const double secs = std::floor(ms / 1000);
    // Capped before the cast, as converting a double beyond the range of int is undefined.
    return secs > INT_MAX ? INT_MAX : static_cast<int>(secs);
}

}  // namespace nv
