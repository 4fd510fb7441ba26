/*
 * Copies the settings state on construction and puts it back on Restore. Values are kept by
 * position: FValues has one element per SettingDefs row, and Restore walks both side by side.
 * Lists, tables and warning flags sit in TLists.
 */
#include "app/SettingsSnapshot.h"

#include <array>

#include "app/AppServices.h"
#include "app/SettingsKeys.h"

namespace nv {

// The member initialisers take the copies, so creating the object is what captures the lists and
// tables.
struct TSettingsSnapshot::TLists {
    std::array<int32_t, kSortColumnCount> Sort = SortColumn;
    std::array<TTopBarSlot, kTopBarSlotCount> Slots = TopBarSlots;
    TStringList Recent = RecentFiles;
    TStringList RecentKeys = RecentKeyFiles;
    TStringList LastSelected = LastSelectedEntries;
    std::vector<bool> Warnings;
};

TSettingsSnapshot::TSettingsSnapshot() : FLists(std::make_unique<TLists>()) {
    const IAppServices& app = AppServices();
    for (int i = 0; i < app.WarningCount(); ++i) FLists->Warnings.push_back(app.WarningChecked(i));
    for (const TSettingDef& d : SettingDefs()) {
        if (!d.Var) {
            // A list row gets a filler, since leaving it out would shift every later value onto
            // the wrong variable.
            FValues.emplace_back(int32_t{0});
            continue;
        }
        switch (d.Type) {
            case stInt: FValues.emplace_back(*static_cast<const int32_t*>(d.Var)); break;
            case stByte: FValues.emplace_back(*static_cast<const uint8_t*>(d.Var)); break;
            case stBool: FValues.emplace_back(*static_cast<const bool*>(d.Var)); break;
            case stShortcut: FValues.emplace_back(*static_cast<const TShortCut*>(d.Var)); break;
            case stText: FValues.emplace_back(*static_cast<const std::string*>(d.Var)); break;
            case stDouble: FValues.emplace_back(*static_cast<const double*>(d.Var)); break;
        }
    }
}

// Defined here because the unique_ptr needs the complete TLists to delete it.
TSettingsSnapshot::~TSettingsSnapshot() = default;

void TSettingsSnapshot::Restore() const {
    const auto defs = SettingDefs();
    for (size_t i = 0; i < defs.size() && i < FValues.size(); ++i) {
        const TSettingDef& d = defs[i];
        if (!d.Var) continue;
        // The type held in the variant picks the pointer cast, so the constructor must store each
        // value in its variable's exact type.
        std::visit([&d](const auto& v) { *static_cast<std::decay_t<decltype(v)>*>(d.Var) = v; }, FValues[i]);
    }
    SortColumn = FLists->Sort;
    TopBarSlots = FLists->Slots;
    RecentFiles = FLists->Recent;
    RecentKeyFiles = FLists->RecentKeys;
    LastSelectedEntries = FLists->LastSelected;
    IAppServices& app = AppServices();
    // Bounded by both counts, in case the number of warnings has changed since the snapshot.
    for (int i = 0; i < app.WarningCount() && i < static_cast<int>(FLists->Warnings.size()); ++i)
        app.SetWarningChecked(i, FLists->Warnings[static_cast<size_t>(i)]);
}

}  // namespace nv
