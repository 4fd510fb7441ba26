// A copy of every settings variable (SettingDefs), the lists, the tables and
// the warnings' switched-off flags, to be put back later: a dialog that
// reloads the settings to show them can leave them as they were.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace nv {

class TSettingsSnapshot {
public:
    TSettingsSnapshot();  // takes the current values
    ~TSettingsSnapshot();
    TSettingsSnapshot(const TSettingsSnapshot&) = delete;
    TSettingsSnapshot& operator=(const TSettingsSnapshot&) = delete;
    // The variables, the lists and the tables back to the snapshot's values.
    void Restore() const;

private:
    using TValue = std::variant<int32_t, uint8_t, bool, uint16_t, std::string, double>;
    std::vector<TValue> FValues;  // in SettingDefs order; lists hold nothing
    struct TLists;
    std::unique_ptr<TLists> FLists;
};

}  // namespace nv
