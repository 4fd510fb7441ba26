// The main window's view options, the main image lists and the frameless window's title bar and border.
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateViewCommands() {}
void TfrmPassMain::RetranslateViewCommands() {}
void TfrmPassMain::LoadImageLists() {}

}  // namespace nv
