#include "webform/BrowserView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include "base/Log.h"

// Qt Gui's setter of the shared context that QOpenGLContext::globalShareContext()
// answers (exported, declared only in Qt's private headers).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace nv {

namespace {

// The shared context the engine needs, made the first time a view is asked
// for rather than at every start: a program that asked for one before it made
// its application (Qt::AA_ShareOpenGLContexts) has it already.
bool EnsureSharedGraphicsContext() {
    if (QOpenGLContext::globalShareContext()) return true;
    // Kept to the end of the program, as the engine's views may outlive any window.
    auto* context = new QOpenGLContext;
    if (!context->create()) {
        delete context;
        return false;
    }
    // What the engine looks for; the attribute itself may only be set before the application exists.
    qt_gl_set_global_share_context(context);
    return true;
}

}  // namespace

std::unique_ptr<IBrowserView> CreateBrowserView(std::string& error) {
    // Loaded once; it stays to the end of the program.
    static TCreateBrowserViewFunc create = nullptr;
    static std::string loadError;
    // The engine shares the application's graphics context, on a platform
    // with OpenGL; the engine would crash without.
    if (!EnsureSharedGraphicsContext()) {
        error = "no shared graphics context (a platform with OpenGL)";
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
