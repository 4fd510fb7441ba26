// One QApplication for the entry tools' tests, on the offscreen platform, in English.
#include "QtTestEnvironment.h"

namespace {

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_entries", [] {
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}});

}  // namespace

// Leaks of the class library the sanitizer would report at exit: Qt 6.4's PDF
// loader keeps its reader objects of a document read from a device, and the
// PDF view's kinetic scroller is a global that Qt never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Pdf.so\n"
           "leak:QScroller::grabGesture\n"
           // A media preview's window keeps its offscreen backing store past the end now and then.
           "leak:QPlatformBackingStore::QPlatformBackingStore\n"
           "leak:QBackingStore::QBackingStore\n"
           "leak:QRasterPaintEngine\n"
           "leak:QImage::paintEngine\n"
           "leak:QImageData::create\n"
           "leak:QSurfaceFormat::QSurfaceFormat\n"
           "leak:libqoffscreen.so\n"
           "leak:libQt6Multimedia.so\n";
}
