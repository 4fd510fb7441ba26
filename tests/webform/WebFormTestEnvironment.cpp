// One QApplication for the web-form tests, offscreen; the browser's processes
// run without their sandbox and GPU, which the test machines lack.
#include "QtTestEnvironment.h"

namespace {

const bool g_BrowserFlags = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-gpu-compositing");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_webform",
                                                                 [] {
                                                                     QApplication::setApplicationDisplayName(
                                                                         QStringLiteral("Norvane"));
                                                                 },
                                                                 false, true});

}  // namespace

// What the browser engine keeps to the end of the process, which the sanitizer would report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6Quick.so\n"
           "leak:libQt6Qml.so\n"
           "leak:libfontconfig.so\n"
           "leak:libqoffscreen.so\n";
}

// The browser engine frees some of its own objects with a size of another
// type; that is inside the engine, not ours.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
