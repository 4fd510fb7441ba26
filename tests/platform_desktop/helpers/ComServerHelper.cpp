// Stands in for the program when the session bus starts it to serve the
// automation interface: it insists on "-comserver", serves an open database
// that knows "https://example.com/", and ends after its first query (or when
// the bus goes away).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>
#include <string>

#include "platform_desktop/AutomationServer.h"
#include "support/FakeAutomationHost.h"

namespace {
struct TOneQueryHost : nv::test::TFakeAutomationHost {
    bool HasEntryForURL(const std::string& url) override {
        QTimer::singleShot(200, [] { QCoreApplication::quit(); });
        return TFakeAutomationHost::HasEntryForURL(url);
    }
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) != "-comserver") return 2;
    QCoreApplication app(argc, argv);
    TOneQueryHost host;
    host.MatchingURLs = {"https://example.com/"};
    nv::TnvApplication application(host);
    auto server = nv::CreateAutomationServer(application);
    if (!server->Start()) return 3;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (!QDBusConnection::sessionBus().isConnected()) QCoreApplication::quit();
    });
    watch.start(500);
    QTimer::singleShot(60000, [] { QCoreApplication::quit(); });
    return app.exec();
}
