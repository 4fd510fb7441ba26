/*
 * Carries the page helper's calls to the main program over D-Bus and turns the replies back into
 * results and in/out strings. TDBusMainProgram tells whether the program holds its bus name and
 * hands out a proxy on the same connection. The proxy's methods pack their arguments and go
 * through Call, which raises unless a reply with enough values came. The first reply value is the
 * HRESULT; those after it are the new values of the in/out parameters, in order.
 */
#include "webform/DBusInvApplication.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariant>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "platform_desktop/AutomationServer.h"

namespace nv {

namespace {

class TDBusInvApplication : public InvApplication {
public:
    explicit TDBusInvApplication(QDBusConnection bus) : FBus(std::move(bus)) {}

    HRESULT QueryURL(uint32_t hWndParent, const std::string& URL, uint32_t& nItems, std::string& sItems) override {
        // Both in/out parameters are sent with their present values, and the 3 makes Call
        // guarantee that out[0] to out[2] exist.
        const QList<QVariant> out = Call("QueryURL", {QVariant::fromValue(uint(hWndParent)), Text(URL),
                                                      QVariant::fromValue(uint(nItems)), Text(sItems)},
                                         3);
        nItems = out[1].toUInt();
        sItems = out[2].toString().toStdString();
        return out[0].toInt();
    }

    HRESULT AfterLoadForm(uint32_t hWndParent, const std::string& URL, std::string& pWebForm) override {
        const QList<QVariant> out =
            Call("AfterLoadForm", {QVariant::fromValue(uint(hWndParent)), Text(URL), Text(pWebForm)}, 2);
        // The old form text is overwritten first, since the assignment may release its buffer with
        // the contents still in it.
        SecureZero(pWebForm);
        pWebForm = out[1].toString().toStdString();
        return out[0].toInt();
    }

    HRESULT BeforePostForm(uint32_t hWndParent, const std::string& URL, const std::string& Title,
                           const std::string& pWebForm) override {
        return Call("BeforePostForm",
                    {QVariant::fromValue(uint(hWndParent)), Text(URL), Text(Title), Text(pWebForm)}, 1)[0]
            .toInt();
    }

private:
    static QVariant Text(const std::string& s) { return QString::fromStdString(s); }

    // The reply's arguments; raises when the call failed or answered otherwise.
    QList<QVariant> Call(const char* method, const QList<QVariant>& args, int results) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(AutomationServiceName),
                                                           QString::fromLatin1(AutomationObjectPath),
                                                           QString::fromLatin1(AutomationInterface),
                                                           QString::fromLatin1(method));
        call.setArguments(args);
        // Without this the bus could launch the program if it quit between IsMainProgramRunning
        // and this call; now such a call comes back as an error reply.
        call.setAutoStartService(false);
        // The page's events go on while the program answers; the helper's flags keep its runs apart.
        const QDBusMessage reply = FBus.call(call, QDBus::BlockWithGui, TDBusMainProgram::CallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw Exception(std::string(method) + " failed: " + reply.errorName().toStdString());
        QList<QVariant> out = reply.arguments();
        // The count is a minimum: callers index the list unchecked up to it, and extra values are
        // ignored.
        if (out.size() < results) throw Exception(std::string(method) + " answered too little");
        return out;
    }

    QDBusConnection FBus;
};

}  // namespace

TDBusMainProgram::TDBusMainProgram(QDBusConnection bus) : FBus(std::move(bus)) {}

bool TDBusMainProgram::IsMainProgramRunning() {
    try {
        // A lost connection counts as "not running". A failed bus query does too, because value()
        // of an invalid reply is false.
        QDBusConnectionInterface* bus = FBus.isConnected() ? FBus.interface() : nullptr;
        return bus && bus->isServiceRegistered(QString::fromLatin1(AutomationServiceName)).value();
    } catch (...) {
        return false;
    }
}

std::unique_ptr<InvApplication> TDBusMainProgram::CreateApplication() {
    return std::make_unique<TDBusInvApplication>(FBus);
}

}  // namespace nv
