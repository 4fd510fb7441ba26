// One QApplication for the entry tools' tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_entries", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}});

}  // namespace
