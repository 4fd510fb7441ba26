// One QApplication for the main window's tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_mainwindow", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane 16"));
    QApplication::setQuitOnLastWindowClosed(false);
}, true});

}  // namespace
