#include "webform/BrowserView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include "base/Log.h"

namespace nv {

std::unique_ptr<IBrowserView> CreateBrowserView(std::string& error) {
    // Loaded once; it stays to the end of the program.
    static TCreateBrowserViewFunc create = nullptr;
    static std::string loadError;
    // The engine shares the application's graphics context, which only a
    // program that asked for it before it made its application has, on a
    // platform with OpenGL; the engine would crash without.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) || !QOpenGLContext::globalShareContext()) {
        error = "no shared graphics context (Qt::AA_ShareOpenGLContexts before the start, and a platform with OpenGL)";
        nvWarning(lcGui) << "the browser engine is not available: " << error;
        return nullptr;
    }
    if (!create && loadError.empty()) {
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libnvwebengine.so"));
        if (!library.load()) {
            loadError = library.errorString().toStdString();
        } else {
            create = reinterpret_cast<TCreateBrowserViewFunc>(library.resolve(kCreateBrowserViewName));
            if (!create) loadError = library.errorString().toStdString();
        }
        if (!loadError.empty()) nvWarning(lcGui) << "the browser engine is not available: " << loadError;
    }
    if (!create) {
        error = loadError;
        return nullptr;
    }
    return std::unique_ptr<IBrowserView>(create());
}

}  // namespace nv
