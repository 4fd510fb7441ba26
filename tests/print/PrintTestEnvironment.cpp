// One QApplication for the print tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_print", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}, true});

}  // namespace
