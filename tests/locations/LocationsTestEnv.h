// A private world for the location forms' tests: the program in a temporary
// folder, one fixed drive, the settings at their defaults with a settings
// file object, and helpers that write small databases. Every global it
// touches is put back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogScript.h"
#include "TempFolder.h"
#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "gui/MainWindowServices.h"
#include "gui/Texts.h"
#include "locations/PasswordPrompt.h"
#include "platform/DriveInfo.h"
#include "platform/KnownFolders.h"
#include "platform/fake/FakeDriveInfo.h"

class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dir.Put("app/norvane", "");
        nv::SetProgramFileOverride(Dir / "app/norvane");
        Drives.AddDrive("/", false);
        nv::SetDriveInfo(&Drives);
        nv::ResetSettingsToDefaults();
        nv::SetSettingsIni(std::make_unique<nv::TNVIniFile>(Dir / "norvane.cfg"));
        // The program's policy container: inactive until a server pushes a policy.
        nv::PolicyContainer = &Policy;
    }
    void TearDown() override {
        nv::PolicyContainer = nullptr;
        nv::SetPromptClock({});
        nv::SetAzureIdentitySource({});
        nv::SetDatabaseManagerPrompt({});
        nv::SetSettingsIni(nullptr);
        nv::ResetSettingsToDefaults();
        nv::SetDriveInfo(nullptr);
        nv::SetProgramFileOverride("");
        nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langEnglish);
    }

    // A small database with one entry, protected as the key says.
    struct TSample {
        std::string Path;
        nv::TKey256 Key{};
    };
    TSample WriteDatabase(const std::string& name, nv::TAuthenticationType auth, const std::string& password,
                          const nv::TKey256* keyFile, nv::TFileType type = nv::ftPSWD,
                          const nv::TKey256* rawKey = nullptr) {
        nv::TPassFile db;
        db.Loaded();
        db.KDFType = nv::kdfPBKDF2;
        db.KDFIterations = 1000;
        db.EncType = nv::etAES_CBC;
        db.AuthType = auth;
        db.Comments = "The family's logins";
        db.Hint = "the dog's name";
        db.Passwords.Add().ID = "Bank";
        nv::TCurFile f;
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        TSample s;
        s.Path = Dir / name;
        s.Key = rawKey ? *rawKey : f.KeyFromPassword(password, keyFile);
        if (type == nv::ftPSWE)
            nv::SavePassFileToZip(s.Path, s.Key, db);
        else if (type == nv::ftPSWX)
            nv::SavePassFileToXMLExport(s.Path, s.Key, db);
        else
            nv::SavePassFileToFile(s.Path, s.Key, db);
        return s;
    }
    static nv::TCurFile Record(const std::string& path) {
        nv::TCurFile f;
        f.DisplayFileName = path;
        f.LocalFileName = path;
        return f;
    }

    TempFolder Dir;
    nv::TFakeDriveInfo Drives;
    nv::TPolicyContainer Policy;
};
