// One QApplication for the widget tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_gui", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The media backend of the program's players, before any media object exists.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}});

}  // namespace
