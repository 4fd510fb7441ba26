// A private world for one test: a program folder and a home folder in a
// temporary folder, fixed and removable drives, a key store in memory and
// services with a fixed answer. Every global it touches is put back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/AppServices.h"
#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "platform/DriveInfo.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/fake/FakeDriveInfo.h"
#include "platform/fake/MemoryKeyStore.h"

// Answers come from public fields that a test sets directly. Clearing the recent documents is only
// counted, so a test can check how often it was asked for.
class TFakeAppServices : public nv::IAppServices {
public:
    std::string CurrentDisplayFileName() const override { return DisplayFileName; }
    std::string CurrentLocalFileName() const override { return LocalFileName; }
    int MonitorCount() const override { return Monitors; }
    void ClearRecentDocuments() override { ++RecentDocumentsCleared; }
    std::string DisplayFileName;
    std::string LocalFileName;
    // With two monitors the indexes 0 and 1 are valid; the settings tests rely on 2 being out of
    // range.
    int Monitors = 2;
    int RecentDocumentsCleared = 0;
};

// A derived fixture that overrides SetUp must call this one first, since it fills Program and
// resets the globals.
class AppTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnv("HOME", (Dir / "home").c_str());
        SetEnv("XDG_CONFIG_HOME", (Dir / "home/.config").c_str());
        SetEnv("XDG_CONFIG_DIRS", (Dir / "etc/xdg").c_str());
        Dir.Put("app/norvane", "");
        Program = Dir / "app";
        nv::SetProgramFileOverride(Program + "/norvane");
        // A program folder below stick counts as lying on a removable drive, which is what
        // switches portable mode on.
        Drives.AddDrive("/", false);
        Drives.AddDrive(Dir / "stick", true);
        nv::SetDriveInfo(&Drives);
        nv::SetKeyStore(&Store);
        nv::SetAppServices(&Services);
        nv::ResetSettingsToDefaults();
        nv::PortableMode = false;
        nv::ConfigFolder.clear();
        nv::DefaultDatabaseFolder.clear();
        nv::SettingsFileName = "norvane.cfg";
        nv::SetSettingsIni(nullptr);
    }
    // The globals point at Drives, Store and Services, members of this object, so they must be
    // cleared before it is destroyed.
    void TearDown() override {
        nv::SetSettingsIni(nullptr);
        nv::SetAppServices(nullptr);
        nv::SetKeyStore(nullptr);
        nv::SetDriveInfo(nullptr);
        nv::SetProgramFileOverride("");
        nv::ResetSettingsToDefaults();
        nv::PortableMode = false;
        // Undone in reverse: if a test sets HOME again, the later entry holds the test's folder
        // and the first one the original, which must be put back last.
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    // The old value is copied before setenv runs, because the pointer from getenv may not outlive
    // the change. No value at all is kept as nullopt, so TearDown unsets the variable instead of
    // leaving it empty.
    void SetEnv(const char* name, const char* value) {
        const char* old = ::getenv(name);
        FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value, 1);
    }

    TempFolder Dir;
    std::string Program;  // the program folder
    nv::TFakeDriveInfo Drives;
    nv::TMemoryKeyStore Store;
    TFakeAppServices Services;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};
