// The main window as it stands before the database parts: the program's
// drawing and the database it was asked to open.
#include "Screens.h"
#include "gui/InstalledBrowsers.h"
#include "mainwindow/MainWindow.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"

namespace nv::screens {

namespace {

const TScreenRegistration kMainWindow({"TfrmPassMain",
                                       [] {
                                           // Nothing of the user's: no key store, no browsers, no settings file.
                                           static TMemoryKeyStore store;
                                           static const TBrowserSources none{{}, [] { return std::string(); }};
                                           SetKeyStore(&store);
                                           SetBrowserSources(&none);
                                           auto* w = new TfrmPassMain;
                                           w->WMCopyData(QStringLiteral("/home/alice/Documents/Norvane/Private.pswd"));
                                           return w;
                                       },
                                       {},
                                       false});

}  // namespace

}  // namespace nv::screens
