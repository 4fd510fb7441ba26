// Stands in for the main program on a private session bus: the real
// automation object over a database held by the fake host, which keeps the
// password the file tools store and hands it back for the same files.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include "platform_desktop/AutomationServer.h"
#include "support/FakeAutomationHost.h"

namespace {
struct TFilesHost : nv::test::TFakeAutomationHost {
    nv::HRESULT StoreFilesPassword(const nv::TFilesPassword& request) override {
        Passwords["F1"] = request.Password;
        EncryptedFileEntry = request.Files.find(".pwde") != std::string::npos ? "F1" : "";
        return nv::S_OK;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TFilesHost host;
    host.AllowCallers = true;  // the user agrees in the permission prompt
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
