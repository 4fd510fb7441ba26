// The settings store: moves the settings variables (SettingsKeys.h) between
// memory, the settings file object and the key store.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/NVIniFile.h"
#include "base/DateTime.h"

namespace nv {

// What the reading part of LoadSettings reads from: the settings file, or
// the previous version's configuration.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;
    virtual int ReadInteger(std::string_view section, std::string_view key, int def) = 0;
    virtual bool ReadBool(std::string_view section, std::string_view key, bool def) = 0;
    virtual double ReadFloat(std::string_view section, std::string_view key, double def) = 0;
    virtual std::string ReadString(std::string_view section, std::string_view key, std::string_view def) = 0;
    // Keys and values of a section in file order.
    virtual std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) = 0;
};

class TIniSettingsSource : public ISettingsSource {
public:
    explicit TIniSettingsSource(const TMemIniFile& ini) : FIni(ini) {}
    int ReadInteger(std::string_view section, std::string_view key, int def) override {
        return FIni.ReadInteger(section, key, def);
    }
    bool ReadBool(std::string_view section, std::string_view key, bool def) override {
        return FIni.ReadBool(section, key, def);
    }
    double ReadFloat(std::string_view section, std::string_view key, double def) override {
        return FIni.ReadFloat(section, key, def);
    }
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) override {
        return FIni.ReadString(section, key, def);
    }
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) override {
        return FIni.ReadSectionValues(section);
    }

private:
    const TMemIniFile& FIni;
};

// The settings file object, held in memory from start to exit; nullptr
// until one is installed. Other parts keep their own sections in it.
TNVIniFile* SettingsIni();
// Installs the settings file object (the old one is freed).
void SetSettingsIni(std::unique_ptr<TNVIniFile> ini);

// Key store values (update settings), then every key of the settings file
// object into the variables, each read with the variable's current value as
// default and checked at once. A failure while reading the settings file
// ends the reading silently; key-store errors go to the caller.
void LoadSettings();
// The reading part of LoadSettings on any source (no key-store values).
void ReadSettingsFrom(ISettingsSource& source);

class TXMLCfgFile;
// Copies the previous version's configuration into the settings variables:
// the reading of LoadSettings without the keys the import skips, the recent
// lists and the last databases, with the older limits of the top bar. Any
// failure ends the import silently; what was read so far stays.
void ImportLegacySettings(const TXMLCfgFile& config);
// Every key into the settings file object (not to disk), and, unless in
// portable mode, the update values, the language and the theme into the key
// store. A failure while writing the image ends that step silently.
void SaveSettings();
// The writing part of SaveSettings.
void WriteSettingsTo(TMemIniFile& ini);

// Seconds as the time of the dialogs' time pickers and back. Whole hours
// (and days) are kept; a negative number gives 30 seconds.
TDateTime SecondsToTime(int seconds);
// Whole seconds of the time, milliseconds dropped; 0 for a negative time.
int TimeToSeconds(TDateTime time);

}  // namespace nv
