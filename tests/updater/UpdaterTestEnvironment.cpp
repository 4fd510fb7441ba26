// One QApplication for the updater's tests, on the offscreen platform, away
// from the user's session bus.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_updater", {}, true});

}  // namespace
