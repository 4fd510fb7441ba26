// The main window as it stands before the database parts: the menu panel,
// the start screen with the database it was asked to open, the status bar.
#include "Screens.h"
#include "gui/InstalledBrowsers.h"
#include "mainwindow/MainWindow.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

namespace nv::screens {

namespace {

const TScreenRegistration kMainWindow({"TfrmPassMain",
                                       [] {
                                           // Nothing of the user's: no key store, no browsers, no settings
                                           // file, no session or drive services.
                                           static TMemoryKeyStore store;
                                           static const TBrowserSources none{{}, [] { return std::string(); }};
                                           SetKeyStore(&store);
                                           SetBrowserSources(&none);
                                           SetMainWindowPlatform(
                                               {[] { return std::make_unique<TFakeSessionMonitor>(); },
                                                [] { return std::make_unique<TFakeDriveEvents>(); }});
                                           auto* w = new TfrmPassMain;
                                           w->WMCopyData(QStringLiteral("/home/alice/Documents/Norvane/Private.pswd"));
                                           return w;
                                       },
                                       {}});

}  // namespace

}  // namespace nv::screens
