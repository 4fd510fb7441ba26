// One QApplication for the file tools' dialog tests, on the offscreen platform.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_filetools_gui", {}, true});

}  // namespace
