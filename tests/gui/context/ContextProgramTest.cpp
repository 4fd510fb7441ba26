// A second program's start: the context without the main window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>

#include "TempFolder.h"
#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "gui/ApplicationContext.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"

using namespace nv;

// Gives a temporary home folder a German settings file, then takes TApplicationContext through one
// whole life: construct, Open, CreateStorage, ReleaseStorage, destruct. At each stage the global
// pointers and paths are compared with what the context hands out, and a second context, or
// storage asked for too early or too late, has to throw. The context's scope encloses that of the
// QApplication, so it must open before the application exists and end after it is gone.
TEST(ApplicationContextProgram, StartsAndEndsLikeAProgram) {
    TempFolder dir;
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "home/.config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (dir / "etc/xdg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "home/.local/share").c_str(), 1);
    // The user's settings choose German.
    const std::string config = dir / "home/.config/Orlimet/Norvane 16";
    dir.Put("home/.config/Orlimet/Norvane 16/norvane.cfg", "[Options]\nLanguage=2\n");
    TMemoryKeyStore keys;
    // The store is a local object, so the global pointer to it is taken back at the end of the
    // test.
    SetKeyStore(&keys);
    {
        TApplicationContext context;
        EXPECT_EQ(TApplicationContext::Current(), &context);
        EXPECT_THROW(TApplicationContext second(TApplicationContext::TLog::None), std::exception);
        EXPECT_THROW(context.CreateStorage(), std::exception);  // not open yet
        context.Open();
        EXPECT_EQ(ConfigFolder, config);
        EXPECT_EQ(SettingsContainer, &context.Settings());
        EXPECT_EQ(PolicyContainer, &context.Policy());
        EXPECT_EQ(&context.Keys(), &keys);
        {
            // QApplication keeps referring to argc and argv, so both are declared ahead of it and
            // outlive it.
            int argc = 1;
            char name[] = "context-program";
            char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            TdmStorage& storage = context.CreateStorage();
            EXPECT_EQ(dmStorage, &storage);
            EXPECT_EQ(&context.Storage(), &storage);
            EXPECT_EQ(SettingsFileName, config + "/norvane.cfg");
            EXPECT_EQ(Language, langGerman);
            EXPECT_EQ(strsNever, "Nie");
            context.ReleaseStorage();
            EXPECT_EQ(dmStorage, nullptr);
            EXPECT_THROW(context.Storage(), std::exception);
        }
    }
    EXPECT_EQ(TApplicationContext::Current(), nullptr);
    EXPECT_EQ(SettingsContainer, nullptr);
    EXPECT_EQ(PolicyContainer, nullptr);
    // A next program start in the process begins where the first one did.
    EXPECT_EQ(ConfigFolder, "");
    EXPECT_EQ(SettingsFileName, "norvane.cfg");
    SetKeyStore(nullptr);
}
