// One QApplication for the keyboard's tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"
#include "virtualkeyboard/VirtualKeyboard.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_virtualkeyboard", [] {
    QApplication::setStyle(QStringLiteral("Fusion"));
    nv::InstallEmbeddedVirtualKeyboard();
}});

}  // namespace
