// The window's side of the lock (TLockController): minimising.
#include "app/SettingsKeys.h"
#include "gui/Storage.h"
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::acMinimizeExecute() {
    LastState = 1;
    showMinimized();
}

}  // namespace nv
