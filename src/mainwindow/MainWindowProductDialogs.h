// Installs the shared forms that the main window and the entry editor open:
// the TAN editor, the partial password builder, the virtual keyboard, the
// about box, the rating prompt and the introduction video.
#pragma once

namespace nv {

class TfrmPassMain;

void InstallProductDialogs(TfrmPassMain& window);

}  // namespace nv
