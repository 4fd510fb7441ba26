// A private world for the storage module's tests: program, home and
// configuration folders in a temporary folder, a key store in memory, fakes
// of the main window, the Database Manager, the entry tools and the desktop
// shell, and a recorder for sounds. Every global it touches is put back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/AppServices.h"
#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "database/model/Info2Item.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/EntryToolsServices.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Sounds.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "platform/DriveInfo.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/fake/FakeDriveInfo.h"
#include "platform/fake/MemoryKeyStore.h"

// Notes each request and replies from public fields that a test sets beforehand. Seal queries are
// refused until SealAnswer is set to true.
class TFakeMainWindow : public nv::IMainWindow {
public:
    bool ShowSealQuery(nv::TInfo2Item& item) override {
        SealQueries.push_back(item.ID);
        return SealAnswer;
    }
    // The unnamed third argument is not recorded, so no test can check it through Notifications.
    void ShowNotification(const QString& text, int flags, int, int timeoutMs) override {
        Notifications.push_back({text, flags, timeoutMs});
    }
    std::string CurrentDisplayFileName() const override { return DisplayFileName; }
    struct TNotification {
        QString Text;
        int Flags;
        int Timeout;
    };
    std::vector<std::string> SealQueries;
    bool SealAnswer = false;
    std::vector<TNotification> Notifications;
    std::string DisplayFileName;
};

class TFakeDatabaseManager : public nv::IDatabaseManager {
public:
    bool ServerConnected() const override { return Connected; }
    std::string ServerHost() const override { return Host; }
    // Appends without looking for an earlier entry of the same row, so the list shows the order
    // and the number of calls, not the current state of the rows.
    void SetServiceImageIndex(int row, int imageIndex) override { ServiceImages.push_back({row, imageIndex}); }
    bool Connected = false;
    std::string Host;
    std::vector<std::pair<int, int>> ServiceImages;
};

class TFakeEntryTools : public nv::IEntryTools {
public:
    // Keeps the ID as a copy, so the record stays valid after the item is gone. Unlike the seal
    // query, it agrees by default.
    bool PromptSecondPassword(nv::TInfo2Item& item) override {
        Prompted.push_back(item.ID);
        return SecondPasswordAnswer;
    }
    // Returns the prepared Quality whatever the password is. The view is copied into a string,
    // since its characters may not outlive the call.
    nv::TPasswordQuality EstimatePasswordQuality(std::string_view password) override {
        Estimated.emplace_back(password);
        return Quality;
    }
    std::vector<std::string> Prompted;
    bool SecondPasswordAnswer = true;
    std::vector<std::string> Estimated;
    nv::TPasswordQuality Quality;
};

// Both ways of opening something go into one list in the order of the calls, and a call that is
// set to fail is recorded too. The error text is written only on failure; otherwise the caller's
// string stays untouched.
class TFakeShell : public nv::IShellExecute {
public:
    struct TCall {
        QString Program;  // empty for OpenWithDesktop
        QStringList Arguments;
    };
    bool StartProgram(const QString& program, const QStringList& arguments, QString& error) override {
        Calls.push_back({program, arguments});
        if (!StartWorks) error = QStringLiteral("no such program");
        return StartWorks;
    }
    bool OpenWithDesktop(const QString& target, QString& error) override {
        Calls.push_back({QString(), {target}});
        if (!DesktopWorks) error = QStringLiteral("no handler");
        return DesktopWorks;
    }
    std::vector<TCall> Calls;
    bool StartWorks = true;
    bool DesktopWorks = true;
};

// Answers the next modal dialog that shows while it lives: runs the action
// on it (which must close it). Gone before a dialog showed, it answers none.
class TModalAnswer {
public:
    // A modal dialog blocks the code that opened it but runs an event loop of its own, where this
    // timer still fires. It has to be created before the call that opens the dialog.
    explicit TModalAnswer(std::function<void(QWidget*)> action) : FAction(std::move(action)) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            // Stopped before the action runs, because an action that processes events would
            // otherwise be started a second time for the same dialog.
            FTimer.stop();
            FFired = true;
            FAction(w);
        });
        FTimer.start();
    }
    bool Fired() const { return FFired; }

private:
    std::function<void(QWidget*)> FAction;
    QTimer FTimer;
    bool FFired = false;
};

// The fakes are members and the program holds plain pointers to them, so they are registered in
// SetUp and withdrawn in TearDown. The module itself does not exist until a test calls Start(),
// which leaves time to write a configuration or swap a fake.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnv("HOME", (Dir / "home").c_str());
        SetEnv("XDG_CONFIG_HOME", (Dir / "home/.config").c_str());
        SetEnv("XDG_CONFIG_DIRS", (Dir / "etc/xdg").c_str());
        SetEnv("XDG_DATA_HOME", (Dir / "home/.local/share").c_str());
        SetEnv("XDG_DATA_DIRS", (Dir / "usr/share").c_str());
        Dir.Put("app/norvane", "");
        nv::SetProgramFileOverride(Dir / "app/norvane");
        Drives.AddDrive("/", false);
        nv::SetDriveInfo(&Drives);
        nv::SetKeyStore(&Store);
        nv::ResetSettingsToDefaults();
        // These values are set after the reset to defaults, so they hold whatever the defaults
        // are.
        nv::PortableMode = false;
        nv::ConfigFolder = Dir / "config";
        nv::SettingsFileName = "norvane.cfg";
        nv::SetSettingsIni(nullptr);
        nv::SetMainWindow(&Main);
        nv::SetDatabaseManager(&Manager);
        nv::SetEntryTools(&Tools);
        nv::SetShellExecute(&Shell);
        // The player captures the fixture, so TearDown must replace it before the fixture is
        // destroyed.
        nv::SetSoundPlayer([this](const QString& name) { Sounds.push_back(name); });
    }
    void TearDown() override {
        // The module goes first, while the fakes it may still call are registered.
        Storage.reset();
        nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langEnglish);
        nv::SettingsContainer = nullptr;
        nv::SetSoundPlayer({});
        nv::SetShellExecute(nullptr);
        nv::SetEntryTools(nullptr);
        nv::SetDatabaseManager(nullptr);
        nv::SetMainWindow(nullptr);
        nv::SetSettingsIni(nullptr);
        nv::SetKeyStore(nullptr);
        nv::SetDriveInfo(nullptr);
        nv::SetProgramFileOverride("");
        nv::ResetSettingsToDefaults();
        // Restoring runs backwards, so the oldest value wins if a variable was set twice: for a,
        // then b, then c, the list holds a and b, and a is written last. A variable that did not
        // exist is removed, not set to an empty text.
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void SetEnv(const char* name, const char* value) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // from getenv.
        const char* old = ::getenv(name);
        FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value, 1);
    }
    // Creates the storage module, which reads the configuration.
    nv::TdmStorage& Start() {
        // If the constructor throws, Storage stays as it was. With a module already there, the new
        // one would be built before the old one is destroyed, so call this only while Storage is
        // empty.
        Storage = std::make_unique<nv::TdmStorage>();
        return *Storage;
    }

    // Declared first and so destroyed last: the folder outlasts the other members.
    TempFolder Dir;
    nv::TFakeDriveInfo Drives;
    nv::TMemoryKeyStore Store;
    TFakeMainWindow Main;
    TFakeDatabaseManager Manager;
    TFakeEntryTools Tools;
    TFakeShell Shell;
    std::vector<QString> Sounds;
    std::unique_ptr<nv::TdmStorage> Storage;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};
