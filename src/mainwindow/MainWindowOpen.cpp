// The window's side of opening and closing: the File menu's opening commands,
// the start screen, the database header, the recent-files list and the opener
// that does the work, and the commands that follow an open database.
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/AboutScreens.h"
#include "gui/Form.h"
#include "gui/Texts.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"

namespace nv {

// ---- controls ------------------------------------------------------------

void TfrmPassMain::CreateOpenControls() {
    // The handler is looked up through FDatabaseOpener when the command runs, not when it is made.
    // That matters because the opener is created at the end of this method: it needs the menus and
    // labels built in between. No command may therefore be triggered before the method has
    // returned.
    auto action = [this](QAction*& member, const char* name, void (TDatabaseOpener::*handler)()) {
        NewAction(member, name, [this, handler] { (FDatabaseOpener.get()->*handler)(); });
    };
    action(acNewList, "acNewList", &TDatabaseOpener::acNewListExecute);
    action(acOpenList, "acOpenList", &TDatabaseOpener::acOpenListExecute);
    action(acClose, "acClose", &TDatabaseOpener::acCloseExecute);
    action(acRefresh, "acRefresh", &TDatabaseOpener::acRefreshExecute);
    acNewList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    acOpenList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    acClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    acNewList->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    acOpenList->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    acClose->setIcon(QIcon::fromTheme(QStringLiteral("document-close")));
    acRefresh->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));

    miFile = new QMenu(MainMenu);
    miFile->setObjectName(QStringLiteral("miFile"));
    miReopen = new QMenu(miFile);
    miReopen->setObjectName(QStringLiteral("miReopen"));
    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    // Both menus must exist by now, since the list is handed their pointers, and the list must
    // exist before the opener below, which takes a reference to it. FHosts and FSettingsWriter are
    // dereferenced here, so they have to be set before this method is called.
    FRecentFiles = std::make_unique<TRecentFiles>(*FHosts->RecentFiles, FSession, *FSettingsWriter, miReopen, popMRU, this);
    miFile->addAction(acNewList);
    miFile->addAction(acOpenList);
    miFile->addMenu(miReopen);
    miFile->addSeparator();
    miFile->addAction(acRefresh);
    miFile->addAction(acClose);
    miFile->addSeparator();
    miFile->addAction(acExit);
    MainMenu->addMenu(miFile);

    // The start screen fills the window while no database is open.
    auto* stack = static_cast<QStackedWidget*>(pnlMainBG);
    // The lock state and its text are passed as functions, so each call gets the present state and
    // the present language. acUnlock and acExit are made elsewhere and have to exist already.
    frmStartScreen = new TfrmStartScreen({[this] { return ProgramLocked(); }, [] { return Tr("TfrmPassMain", "txtLocked"); },
                                          acOpenList, acUnlock, acExit},
                                         stack);
    lblStartFile = NewNamed<QLabel>(frmStartScreen, "lblStartFile");
    lblStartFile->setAlignment(Qt::AlignCenter);
    // Plain text keeps Qt from reading a name that contains markup, such as <b>, as formatting.
    lblStartFile->setTextFormat(Qt::PlainText);
    lblStartFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Row 1 puts the label just below the first row of the centre panel. If the panel or its
    // vertical layout is not found, the label stays a child of the start screen without a place in
    // a layout.
    if (auto* center = frmStartScreen->findChild<QWidget*>(QStringLiteral("pnlCenter")))
        if (auto* rows = qobject_cast<QVBoxLayout*>(center->layout())) rows->insertWidget(1, lblStartFile);
    stack->insertWidget(0, frmStartScreen);
    // Inserting a page does not switch a stacked widget that already shows another one, so the
    // start screen is selected explicitly.
    stack->setCurrentWidget(frmStartScreen);

    auto* header = new QHBoxLayout(pnlDBHeader);
    header->setContentsMargins(6, 6, 6, 6);
    imgDBIcon = NewNamed<QLabel>(pnlDBHeader, "imgDBIcon");
    auto* names = new QVBoxLayout;
    lblDBName = NewNamed<QLabel>(pnlDBHeader, "lblDBName");
    lblDBName->setTextFormat(Qt::PlainText);
    QFont bold = lblDBName->font();
    bold.setBold(true);
    lblDBName->setFont(bold);
    lblDBInfo = NewNamed<QLabel>(pnlDBHeader, "lblDBInfo");
    lblDBInfo->setTextFormat(Qt::PlainText);
    names->addWidget(lblDBName);
    names->addWidget(lblDBInfo);
    header->addWidget(imgDBIcon);
    // The stretch of 1 gives the names the width that is left over; the icon takes only what it
    // needs.
    header->addLayout(names, 1);

    // Made last, because it takes the recent-files list and the header labels created above.
    FDatabaseOpener = std::make_unique<TDatabaseOpener>(
        *FHosts->Opener, FSession, *FRecentFiles, *FSettingsWriter,
        TDatabaseOpenerControls{this, miFile, miReopen, imgDBIcon, lblDBName, lblDBInfo, SPanel2, SPanel3, SPanel4});
}

// ---- the commands that follow the open database ---------------------------

void TfrmPassMain::DisableFileConnectedFuncs() {
    FileFunctionsDisabled = true;
    for (QAction* a : {acLock, acRefresh, acSaveListAs, acBackup, acRemoteBackup}) a->setEnabled(false);
    // Close stays available while the program is locked, so a locked database can still be closed;
    // with nothing open it is switched off. acNewList is not touched here.
    acClose->setEnabled(ProgramLocked());
    QuickSearch().UpdateSearchActions();
    Tools().UpdateToolActions(false);
    pnlServerFile->hide();
}

// Undoes DisableFileConnectedFuncs and clears the lock as well. The flags change before the search
// and tool actions are updated, so those updates already meet the new state.
void TfrmPassMain::EnableFileConnectedFuncs() {
    SetClosingModalDialogs(false);
    FileFunctionsDisabled = false;
    FSession.SetLocked(false);
    for (QAction* a : {acNewList, acLock, acRefresh, acClose, acSaveListAs, acBackup}) a->setEnabled(true);
    // The remote backups live in the database properties, which an enterprise-server database does not offer here.
    acRemoteBackup->setEnabled(CurrentFile().Location != flPWDServer && ShowDatabaseProperties);
    QuickSearch().UpdateSearchActions();
    Tools().UpdateToolActions(true);
    // Both conditions count: with ShowServerFiles on but a database from another location, the
    // list is asked to hide.
    Appearance().ShowServerFileList(ShowServerFiles && CurrentFile().Location == flPWDServer);
}

}  // namespace nv
