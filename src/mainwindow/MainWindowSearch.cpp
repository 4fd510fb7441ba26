// The main window's quick search: the search box, the typing pause, the walk over the database and leaving the search.
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateQuickSearch() {}
void TfrmPassMain::RetranslateQuickSearch() {}
void TfrmPassMain::RunQuickSearch() {}
void TfrmPassMain::TimerSearchTimer() {}

}  // namespace nv
