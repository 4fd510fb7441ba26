// One QApplication for the main window's tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"
#include "gui/Commands.h"
#include "gui/TaskDialog.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_mainwindow", [] {
    // As the program: its title, and no display name for the window system to append.
    nv::SetApplicationTitle(QStringLiteral("Norvane 16"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A command left without its handler fails the window's start.
    nv::TCommandSet::SetStrictWiring(true);
}, true});

}  // namespace
