// The window's side of the lock (TLockController): minimising, and what the
// lock, the hotkeys and the interface modes ask of the window under names of their own.
#include "app/SettingsKeys.h"
#include "gui/Storage.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::acMinimizeExecute() {
    LastState = 1;
    showMinimized();
}

bool TfrmPassMain::SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) {
    return SaveDatabase && SaveDatabase(fileName, fileInfo, passFile);
}

void TfrmPassMain::acLockExecute() {
    FLock->acLockExecute();
}

bool TfrmPassMain::WasLocked() const {
    return FLock->WasLocked();
}

void TfrmPassMain::StartAutoMinimizeTimer() {
    FLock->StartAutoMinimizeTimer();
}

}  // namespace nv
