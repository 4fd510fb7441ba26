// The updater program's start: the application context, the update settings
// and the language of the key store, then the window (or the background run
// with "/bg", exact and case-sensitive) until it is finished.
#pragma once

namespace nv {

int RunUpdater(int argc, char** argv);

}  // namespace nv
