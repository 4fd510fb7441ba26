// Keeps the process's memory, and with it the secrets it holds, out of core
// files: the first call of every program that handles a database.
#pragma once

namespace nv {

// Sets the core file size limit to 0 and marks the process not dumpable, so
// that no crash writes a core file and no process of the same user can read
// its memory or attach to it. Under the address sanitizer the process stays
// dumpable: the leak checker attaches to it as a tracer at the end.
// False when the limit could not be set.
bool DisableCoreDumps();

}  // namespace nv
