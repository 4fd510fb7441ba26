/*
 * Builds and tears down the process-wide services a program runs on, with one registered context
 * at a time. The expected order is constructor, Open, CreateStorage, then ReleaseStorage while the
 * application object still exists, and last the destructor, which undoes Open. The context owns
 * its objects through unique pointers and publishes raw pointers to some of them in process-wide
 * variables, so those are taken back before the objects go.
 */
#include "gui/ApplicationContext.h"

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "database/model/Picture.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "gui/IconBitmaps.h"
#include "gui/MainWindowServices.h"
#include "gui/ProgramLog.h"
#include "gui/Storage.h"
#include "platform/DesktopShell.h"
#include "platform/KeyStore.h"
#include "platform_desktop/WindowPositionGuard.h"

namespace nv {

namespace {
TApplicationContext* g_Current = nullptr;
}  // namespace

TApplicationContext::TApplicationContext(TLog log) {
    // Thrown before g_Current is touched, so the context that exists stays registered.
    if (g_Current) throw Exception("The program has an application context already.");
    if (log == TLog::Program) FLog = std::make_unique<TProgramLog>();
    g_Current = this;
}

TApplicationContext::~TApplicationContext() {
    // Storage goes before Close, while the settings and policy containers still exist. The log
    // goes after both, so it is there for the whole teardown.
    ReleaseStorage();
    Close();
    FLog.reset();
    g_Current = nullptr;
}

void TApplicationContext::Open() {
    if (FOpen) return;
    InitConfigFolder();
    FSettings = std::make_unique<TSettingsContainer>();
    FPolicy = std::make_unique<TPolicyContainer>();
    SettingsContainer = FSettings.get();
    PolicyContainer = FPolicy.get();
    FDecoder = std::make_unique<TQtPictureDecoder>();
    SetPictureDecoder(FDecoder.get());
    FOpen = true;
}

void TApplicationContext::Close() {
    if (!FOpen) return;
    // The decoder is uninstalled before it is destroyed, so the global hook never points at a
    // freed object.
    SetPictureDecoder(nullptr);
    FDecoder.reset();
    // Cleared only if the name still points at this context's container; the comparison has to
    // come before the reset below.
    if (SettingsContainer == FSettings.get()) SettingsContainer = nullptr;
    if (PolicyContainer == FPolicy.get()) PolicyContainer = nullptr;
    FSettings.reset();
    FPolicy.reset();
    // The process-wide names go back to the values of a fresh start, for a
    // next context in the same process.
    PortableMode = false;
    ConfigFolder.clear();
    DefaultDatabaseFolder.clear();
    SettingsFileName = "norvane.cfg";
    FOpen = false;
}

TdmStorage& TApplicationContext::CreateStorage() {
    if (!FOpen) throw Exception("The application context is not open.");
    // A second call returns the module that exists already.
    if (!FStorage) FStorage = std::make_unique<TdmStorage>();
    // Every window of every program: where Qt thinks it stands is where it stands.
    InstallWindowPositionGuard();
    return *FStorage;
}

void TApplicationContext::ReleaseStorage() {
    if (!FStorage) return;
    FStorage.reset();
}

TSettingsContainer& TApplicationContext::Settings() const {
    if (!FSettings) throw Exception("The application context is not open.");
    return *FSettings;
}

TPolicyContainer& TApplicationContext::Policy() const {
    if (!FPolicy) throw Exception("The application context is not open.");
    return *FPolicy;
}

TdmStorage& TApplicationContext::Storage() const {
    if (!FStorage) throw Exception("The application context has no storage module.");
    return *FStorage;
}

IKeyStore& TApplicationContext::Keys() const {
    return KeyStore();
}

IDesktopShell& TApplicationContext::Desktop() const {
    return DesktopShell();
}

TApplicationContext* TApplicationContext::Current() {
    return g_Current;
}

}  // namespace nv
