// The main window: the start screen without a database, and the views with
// the header of an open database.
#include "Screens.h"
#include "gui/InstalledBrowsers.h"
#include "database/model/PassFile.h"
#include "mainwindow/MainWindow.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

namespace nv::screens {

namespace {

// Nothing of the user's: no key store, no browsers, no settings file, no
// session or drive services.
TfrmPassMain* NewWindow() {
    static TMemoryKeyStore store;
    static const TBrowserSources none{{}, [] { return std::string(); }};
    SetKeyStore(&store);
    SetBrowserSources(&none);
    SetMainWindowPlatform({[] { return std::make_unique<TFakeSessionMonitor>(); },
                           [] { return std::make_unique<TFakeDriveEvents>(); }});
    return new TfrmPassMain;
}

const TScreenRegistration kMainWindow({"TfrmPassMain", [] {
                                           auto* w = NewWindow();
                                           w->show();
                                           return w;
                                       },
                                       {}});

// An open database (the window frees it when it goes).
const TScreenRegistration kMainWindowOpen({"TfrmPassMain_Database", [] {
                                               auto* w = NewWindow();
                                               auto* db = new TPassFile;
                                               db->Loaded();
                                               db->Passwords.Add().ID = "Bank";
                                               WorkingFile = db;
                                               CurrentFile = TCurFile{};
                                               CurrentFile.DisplayFileName = CurrentFile.LocalFileName =
                                                   "/home/alice/Documents/Norvane/Private.pswd";
                                               CurrentFile.Location = flUSB;
                                               w->EnableFileConnectedFuncs();
                                               w->UpdateDatabaseHeader();
                                               w->show();
                                               w->Dispatch(WM_REFRESH_STATE, 0, 0);
                                               return w;
                                           },
                                           {}});

}  // namespace

}  // namespace nv::screens
