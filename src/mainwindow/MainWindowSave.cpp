// The window's side of saving: the Save and Save-as commands with their menu
// and button, the auto-save timer and the saver that does the work.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <exception>

#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateSaveCommands() {
    TimerAutoSave = new QTimer(this);
    TimerAutoSave->setObjectName(QStringLiteral("TimerAutoSave"));
    TimerAutoSave->setInterval(2000);
    auto command = [this](QAction*& member, const char* name, const char* icon, void (TDatabaseSaver::*handler)()) {
        NewAction(member, name, [this, handler] {
            try {
                (FDatabaseSaver.get()->*handler)();
            } catch (const std::exception& e) {
                AppExceptionHandler(e);
            }
        });
        member->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    };
    command(acSaveList, "acSaveList", "document-save", &TDatabaseSaver::acSaveListExecute);
    command(acSaveListAs, "acSaveListAs", "document-save-as", &TDatabaseSaver::acSaveListAsExecute);
    acSaveList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    acSaveList->setEnabled(false);
    IDatabaseSaverHost& host = *this;
    FDatabaseSaver = std::make_unique<TDatabaseSaver>(
        host, FSession, TDatabaseSaverControls{this, acSaveList, TimerAutoSave, vtFolders, vtEntries});
    connect(TimerAutoSave, &QTimer::timeout, this, [this] { FDatabaseSaver->TimerAutoSaveTimer(); });

    // In the File menu after the opening commands.
    QAction* separator = miFile->insertSeparator(acRefresh);
    miFile->insertActions(separator, {acSaveList, acSaveListAs});
    ToolBarMenu->addAction(acSaveList);
}

void TfrmPassMain::BackupOnSave() {
    LocalBackups().acBackupExecute(false);
}

bool TfrmPassMain::Terminating() const {
    return FCloseAccepted || QCoreApplication::closingDown();
}

}  // namespace nv
