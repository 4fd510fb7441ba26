// The synchronisation with a second database as the window's tool command
// runs it: the downloads of cloud copies, the other database opened with its
// own prompt (or from the server) into a session of its own, the dialog.
#pragma once

namespace nv {

class TfrmPassMain;

// Installs the tool dialogs of the synchronisation on the window.
void InstallSynchronization(TfrmPassMain& window);

}  // namespace nv
