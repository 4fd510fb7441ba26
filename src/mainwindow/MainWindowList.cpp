// The main window's entry list's keys, double click, context menus, column layout and status bar.
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateListCommands() {}
void TfrmPassMain::RetranslateListCommands() {}
void TfrmPassMain::UpdateStatusCounts() {}
void TfrmPassMain::SaveColumnLayout() {}
void TfrmPassMain::LoadColumnLayout() {}
void TfrmPassMain::WMEntryDblClick(qintptr) {}

}  // namespace nv
