// One QApplication for the tests of the location forms, on the offscreen platform, in English.
#include "QtTestEnvironment.h"
#include "virtualkeyboard/VirtualKeyboard.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_locations", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The dialogs' keyboard links show the program's keyboard.
    nv::InstallEmbeddedVirtualKeyboard();
}});

}  // namespace
