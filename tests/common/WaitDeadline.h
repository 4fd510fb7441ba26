// The deadline of the tests' waits for a condition.
#pragma once

namespace nv::test {

// Long, as a loaded machine can be slow: a wait for another thread, process,
// server, the window manager or the X server, and an event wait in the test's
// own process. A wait whose condition comes true returns at once.
inline constexpr int kWaitMs = 30000;

}  // namespace nv::test
