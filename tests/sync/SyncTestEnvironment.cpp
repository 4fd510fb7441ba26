// One QApplication for the synchronisation's tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment =
    nv::test::AddQtTestEnvironment({"nv_tests_sync", [] { QApplication::setStyle(QStringLiteral("Fusion")); }});

}  // namespace
