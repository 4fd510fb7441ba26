// The stand-alone keyboard program: one instance per user; a second start
// brings the running one forward and ends.
#pragma once

namespace nv {

int VirtKbdMain(int argc, char** argv);

}  // namespace nv
