// Keeps Qt's idea of where a top-level window stands equal to the X server's.
//
// Qt's X11 back end reads a window's position from the server when it handles
// the window's first configure notice. On a busy machine that can happen after
// the window manager has put the window into its frame but before it has moved
// the frame into place; once the frame stands where the program asked, the
// manager sends no further notice, and Qt keeps the frame's first corner as
// the window's position. Everything mapped through it then lands elsewhere:
// drop-down lists and menus open away from their controls, and the user's
// clicks miss what the program thinks is under them. The guard compares the
// two once a window shows after it was mapped, and where they differ sends the
// window the notice the manager owed it.
#pragma once

class QWindow;

namespace nv {

// Installs the guard on the application (X11 sessions only; elsewhere it does nothing).
void InstallWindowPositionGuard();

// The check itself: true when Qt's position was wrong and the window has been
// sent its real place (Qt takes it over when it handles the window's events).
bool SyncWindowPosition(QWindow* window);

}  // namespace nv
