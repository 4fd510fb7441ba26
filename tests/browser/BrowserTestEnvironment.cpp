// One QApplication for the browser channel's tests, on the offscreen platform.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_browser", {}, true});

}  // namespace
