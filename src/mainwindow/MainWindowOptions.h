// Installs the dialogs of the settings and folders that the main window
// opens (the Options dialog, the list editor, the folder properties) and
// what they need of the window.
#pragma once

namespace nv {

class TfrmPassMain;

void InstallOptionsDialogs(TfrmPassMain& window);
// The top bar that top-bar mode shows (MainWindowTopBar.cpp).
void InstallTopBar(TfrmPassMain& window);

}  // namespace nv
