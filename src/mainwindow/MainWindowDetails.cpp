// The main window's detail pane: the selected entry's header, its rows, the TOTP code and the comment.
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateDetailPane() {}
void TfrmPassMain::RetranslateDetailPane() {}
void TfrmPassMain::ShowItemDetails() {}
void TfrmPassMain::ClearDetails() {}
void TfrmPassMain::TimerTOTPTimer() {}

}  // namespace nv
