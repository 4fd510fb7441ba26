// The browser engine's library: a view on Qt WebEngine behind IBrowserView.
// Each view has a profile of its own that keeps nothing on disk; pages open
// no windows of their own, and a certificate the engine does not trust is
// refused.
#include <QFile>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "webform/BrowserView.h"

namespace nv {

namespace {

class TEnginePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // A null page makes the engine drop the request for a new window.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // The empty body keeps the pages' console output out of the program's own log.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

// What the program's scripts post: reachable only from the program's own
// script world, where the channel lives (the page's scripts cannot see it).
class TBridge : public QObject {
    Q_OBJECT
public:
    explicit TBridge(IBrowserView& view) : FView(view) {}
    // Must stay invokable, since the web channel finds it through the meta-object; the handler is
    // tested because calling an empty std::function throws.
    Q_INVOKABLE void post(const QString& message) {
        if (FView.OnMessage) FView.OnMessage(message);
    }

private:
    IBrowserView& FView;
};

// Owns the profile, page, bridge and widget, and passes the page's signals on to the handlers of
// IBrowserView. The handlers are looked up at each signal, so they may be set or replaced after
// construction.
class TEngineView : public IBrowserView {
public:
    TEngineView() {
        FProfile = new QWebEngineProfile();  // without a name: off the record
        FPage = new TEnginePage(FProfile);
        FBridge = new TBridge(*this);
        // The channel is a child of the page and is deleted with it, so the destructor does not
        // name it.
        FChannel = new QWebChannel(FPage);
        // The injected script reaches the object under this same name, as c.objects.bridge; the
        // two must change together.
        FChannel->registerObject(QStringLiteral("bridge"), FBridge);
        FPage->setWebChannel(FChannel, QWebEngineScript::ApplicationWorld);
        // If the resource cannot be opened, pages still load, but window.__nvPost is never defined
        // and nothing is posted.
        QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (library.open(QIODevice::ReadOnly)) {
            QWebEngineScript script;
            script.setName(QStringLiteral("nvBridge"));
            script.setWorldId(QWebEngineScript::ApplicationWorld);
            script.setInjectionPoint(QWebEngineScript::DocumentCreation);
            script.setRunsOnSubFrames(false);
            // The library has to come before the code that uses QWebChannel. __nvPost is set in
            // the channel's callback, which runs after the handshake, so a script that runs very
            // early may not find it yet.
            script.setSourceCode(QString::fromUtf8(library.readAll()) +
                                 QStringLiteral("\nnew QWebChannel(qt.webChannelTransport, function (c) {"
                                                " window.__nvPost = function (m) { c.objects.bridge.post(m); }; });"));
            FPage->scripts().insert(script);
        }
        FView = new QWebEngineView();
        FView->setObjectName(QStringLiteral("WebBrowser"));
        FView->setPage(FPage);
        // With the page as context object, these connections end when the page is deleted, and no
        // lambda runs on a view that is gone.
        QObject::connect(FPage, &QWebEnginePage::urlChanged, FPage, [this](const QUrl& url) {
            if (OnUrlChanged) OnUrlChanged(url);
        });
        QObject::connect(FPage, &QWebEnginePage::loadStarted, FPage, [this] {
            if (OnLoadStarted) OnLoadStarted();
        });
        QObject::connect(FPage, &QWebEnginePage::loadFinished, FPage, [this](bool ok) {
            if (OnLoadFinished) OnLoadFinished(ok);
        });
        QObject::connect(FPage, &QWebEnginePage::titleChanged, FPage, [this](const QString& title) {
            if (OnTitleChanged) OnTitleChanged(title);
        });
        QObject::connect(FPage, &QWebEnginePage::linkHovered, FPage, [this](const QString& link) {
            if (OnLinkHovered) OnLinkHovered(link);
        });
        QObject::connect(FPage, &QWebEnginePage::certificateError, FPage,
                         [this](const QWebEngineCertificateError& error) {
                             // The signal hands over a const reference while rejecting is not
                             // const, hence the copy. The refusal comes before the handler, which
                             // is therefore only told of it and cannot change the outcome.
                             QWebEngineCertificateError e = error;
                             e.rejectCertificate();
                             if (OnCertificateError) OnCertificateError(e.url(), e.description());
                         });
    }
    ~TEngineView() override {
        // The page goes before its profile, and the view lets go of it first.
        if (FView) FView->setPage(nullptr);
        delete FPage;
        // Deleted after the page, because the channel that goes with the page still refers to the
        // bridge.
        delete FBridge;
        // A parent widget may have deleted the view already; the QPointer is then null and the
        // delete does nothing.
        delete FView.data();
        delete FProfile;
    }

    QWidget* Widget() override { return FView; }
    void Load(const QUrl& url) override { FPage->load(url); }
    void Reload() override { FPage->triggerAction(QWebEnginePage::Reload); }
    void Stop() override { FPage->triggerAction(QWebEnginePage::Stop); }
    void Back() override { FPage->triggerAction(QWebEnginePage::Back); }
    void Forward() override { FPage->triggerAction(QWebEnginePage::Forward); }
    bool CanGoBack() override { return FPage->history()->canGoBack(); }
    bool CanGoForward() override { return FPage->history()->canGoForward(); }
    QUrl Url() override { return FPage->url(); }
    QString Title() override { return FPage->title(); }
    // The agent belongs to the profile, which no other view shares, so the change stays with this
    // one.
    void SetUserAgent(const QString& agent) override { FProfile->setHttpUserAgent(agent); }
    // Runs in the world that holds __nvPost: the script sees the page's DOM but not the variables
    // of the page's own scripts. The result arrives later through done, not before this returns.
    void RunScript(const QString& script, std::function<void(const QVariant&)> done) override {
        if (done) FPage->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
        else FPage->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    }

private:
    QWebEngineProfile* FProfile;
    TEnginePage* FPage;
    TBridge* FBridge;
    QWebChannel* FChannel;
    QPointer<QWebEngineView> FView;
};

}  // namespace

}  // namespace nv

#include "BrowserEngine.moc"

// C linkage keeps the exported name unmangled, so it can be looked up by name when the library is
// loaded at run time. The caller owns the returned view and must delete it.
extern "C" Q_DECL_EXPORT nv::IBrowserView* nvCreateBrowserView() {
    return new nv::TEngineView();
}
