// The window's caption and status panel, and the help commands.
#include "mainwindow/WindowCaption.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "gui/Form.h"
#include "gui/ShellExecute.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/ListLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/ServerFileList.h"
#include "server/ServerSession.h"
#include "session/Session.h"

namespace nv {

namespace {

// Builds the window title and the status panel text from the session's current state, and opens
// the web pages behind two help commands. ShowWindowState applies a state change: it empties the
// server list once the client is signed out, fills the panel according to where the database is
// kept, lets the status bar adapt and then takes the title from WindowCaption. CreateHelpCommands
// stores each page's address in its action's status tip, and acGoOnlineExecute reads it back from
// there, so the tip is working data as well as display text.
const TFormTexts kWindowCaptionTexts("TfrmPassMain", {
    {"acSupport", "Online support"},
    {"acNVOnline", "Home page"},
    {"txtReadOnly", "[Read Only]"},
    {"ID_CustomMode", "Custom Mode"},
    {"ID_ExpertMode", "Expert Mode"},
});

// The maker's pages behind the help commands.
constexpr const char* kSupportPage = "https://www.orlimet.com/norvane/support";
constexpr const char* kHomePage = "https://www.orlimet.com/norvane";

}  // namespace

TWindowCaption::TWindowCaption(IWindowCaptionHost& host, const TSession& session, TServerFileList& serverFiles,
                               const TServerDatabaseOpener& serverOpener, TListLayout& layout,
                               TMainWindowControls& controls, QWidget* window)
    : FHost(host),
      FSession(session),
      FServerFiles(serverFiles),
      FServerOpener(serverOpener),
      FLayout(layout),
      C(controls),
      FWindow(window) {}

// ---- the help commands ------------------------------------------------------

void TWindowCaption::CreateHelpCommands() {
    // The handler reads C.acSupport when it runs, not now, so it finds the status tip that is set
    // further down.
    FHost.NewAction(C.acSupport, "acSupport", [this] { acGoOnlineExecute(C.acSupport); });
    FHost.NewAction(C.acNVOnline, "acNVOnline", [this] { acGoOnlineExecute(C.acNVOnline); });
    C.acSupport->setStatusTip(QLatin1String(kSupportPage));
    C.acNVOnline->setStatusTip(QLatin1String(kHomePage));
}

void TWindowCaption::RetranslateHelpCommands() {
    ApplyFormTexts(FWindow, kWindowCaptionTexts);
}

void TWindowCaption::acGoOnlineExecute(QAction* action) {
    // Without an action or an address in its tip the command quietly does nothing; a failed
    // opening is only logged.
    if (!action || action->statusTip().isEmpty()) return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(action->statusTip(), error))
        nvWarning(lcGui) << "web page not opened: " << error.toStdString();
}

// ---- the window's state -------------------------------------------------------

QString TWindowCaption::WindowCaption() const {
    const TCurFile& current = FSession.CurrentFile();
    QString caption = QString::fromLatin1(kAppTitle);
    // Seen on the task bar while locked (without a tray icon the only sign of the lock).
    if (FSession.Locked()) caption += Tr("TfrmPassMain", "txtLocked");
    // Both tests are needed: an open database that has no display name yet adds no location and no
    // read-only mark.
    if (FSession.WorkingFile() && !current.DisplayFileName.empty()) {
        const QString where = QString::fromStdString(GetLocationDisplayName(current.DisplayFileName, true));
        caption += current.IsReadOnly ? QStringLiteral(" - ") + kWindowCaptionTexts("txtReadOnly") + u' ' + where
                                      : QStringLiteral(" - ") + where;
    }
    // Any value of Mode other than 1 and 2 shows as Expert Mode.
    const QString mode = Mode == 1   ? Tr("TfrmPassMain", "ID_BeginnerMode")
                         : Mode == 2 ? kWindowCaptionTexts("ID_CustomMode")
                                     : kWindowCaptionTexts("ID_ExpertMode");
    caption += QStringLiteral(" - ") + mode;
    // Prepended last so that the mark stands before everything else, as in "* title - [Read Only]
    // location - Expert Mode".
    if (FSession.WorkingFile() && FSession.Modified()) caption.prepend(QStringLiteral("* "));
    return caption;
}

void TWindowCaption::ShowWindowState() {
    // The session pointer may be null, hence the test before the client is asked.
    TServerSession* session = ServerSession();
    // The list is of no use once the client is signed out.
    if (session && !session->Client().LoggedOn()) FServerFiles.ClearServerFiles();
    if (!FSession.WorkingFile()) {
        C.SPanel2->clear();
    } else if (FSession.CurrentFile().Location == flPWDServer) {
        // The guard lives to the end of this branch, so it is held while the server's status text
        // is read.
        TServerListGuard guard;
        C.SPanel2->setText(TDatabaseOpener::LocationToString(flPWDServer) + FServerOpener.ServerStatusText());
    } else {
        C.SPanel2->setText(TDatabaseOpener::LocationToString(FSession.CurrentFile().Location));
    }
    FLayout.StatusBarResize();  // a longer text keeps its room
    FWindow->setWindowTitle(WindowCaption());
}

}  // namespace nv
