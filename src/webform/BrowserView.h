// The embedded browser as the program's windows use it. The browser engine
// lives in a library of its own (nvwebengine), loaded the first time a
// window asks for a view, so that a program start never loads the engine.
// This header is all that library and the program share: plain Qt types and
// inline members only.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace nv {

class IBrowserView {
public:
    virtual ~IBrowserView() = default;
    // The view; the caller puts it into a layout (which parents it).
    virtual QWidget* Widget() = 0;
    virtual void Load(const QUrl& url) = 0;
    virtual void Reload() = 0;
    virtual void Stop() = 0;
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual bool CanGoBack() = 0;
    virtual bool CanGoForward() = 0;
    virtual QUrl Url() = 0;
    virtual QString Title() = 0;
    virtual void SetUserAgent(const QString& agent) = 0;
    // Runs a script in the program's own script world (page scripts cannot
    // reach its variables) and hands its result to done, if given.
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> done = {}) = 0;

    // Called on the main thread while the view lives; each may be unset.
    std::function<void(const QUrl&)> OnUrlChanged;
    std::function<void()> OnLoadStarted;
    std::function<void(bool ok)> OnLoadFinished;
    std::function<void(const QString&)> OnTitleChanged;
    std::function<void(const QString&)> OnLinkHovered;
    // A certificate the engine does not trust: the load is refused, always.
    std::function<void(const QUrl& url, const QString& description)> OnCertificateError;
    // A message a script of the program's world posted (window.__nvPost(text)).
    std::function<void(const QString& message)> OnMessage;
};

// The view from the engine's library; null with the reason in error when the
// library cannot be loaded.
std::unique_ptr<IBrowserView> CreateBrowserView(std::string& error);

// The entry point the engine's library exports.
using TCreateBrowserViewFunc = IBrowserView* (*)();
constexpr const char* kCreateBrowserViewName = "nvCreateBrowserView";

}  // namespace nv
