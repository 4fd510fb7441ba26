// The main window's appearance: style colours, tool bar arrangement, panel visibility, translated globals and the language switch.
#include "mainwindow/MainWindow.h"

namespace nv {

void TfrmPassMain::CreateAppearance() {}
void TfrmPassMain::RetranslateAppearance() {}
void TfrmPassMain::LoadAssets() {}
void TfrmPassMain::UpdateStrings() {}
void TfrmPassMain::ArrangeToolbars() {}
void TfrmPassMain::ApplyPanelVisibility() {}

}  // namespace nv
