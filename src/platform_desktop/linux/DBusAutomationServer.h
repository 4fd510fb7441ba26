// The automation object as a D-Bus session service. Only callers running as
// this user are served; the bus daemon names each caller's uid and process,
// whose program file the permission prompt shows. Every method
// answers its result code first, then its out values:
//   BeforePostForm(u hWndParent, s URL, s Title, s pWebForm) -> (i Result)
//   AfterLoadForm(u hWndParent, s URL, s pWebForm) -> (i Result, s pWebForm)
//   UnlockWindow(i hWndParent) -> (i Result)   (answered once a database is open, or
//                                              after UnlockWaitMs; other calls go on meanwhile)
//   QueryURL(u hWndParent, s URL, u nItems, s sItems) -> (i Result, u nItems, s sItems)
//   StorePassword(u hWndParent, s lpFiles, s lpPassword) -> (i Result)
//   GetPassword(u hWndParent, s lpFileNames, s lpPassword) -> (i Result, s lpPassword)
//   CheckURL(s URL, s UserName) -> ()
// Passwords and forms descriptions are protected texts (EncryptString). An
// error that escapes a method comes back as the D-Bus error
// "com.orlimet.Norvane16.Error.Unexpected" with its message.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QTimer>

class QDBusServiceWatcher;
#include <vector>

#include "platform_desktop/AutomationServer.h"

namespace nv {

class TDBusApplicationObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orlimet.Norvane16.InvApplication")
public:
    explicit TDBusApplicationObject(TnvApplication& application);

public slots:
    int BeforePostForm(uint hWndParent, const QString& URL, const QString& Title, const QString& pWebForm);
    int AfterLoadForm(uint hWndParent, const QString& URL, const QString& pWebForm, QString& pWebFormOut);
    int UnlockWindow(int hWndParent);
    int QueryURL(uint hWndParent, const QString& URL, uint nItems, const QString& sItems, uint& nItemsOut,
                 QString& sItemsOut);
    int StorePassword(uint hWndParent, const QString& lpFiles, const QString& lpPassword);
    int GetPassword(uint hWndParent, const QString& lpFileNames, const QString& lpPassword, QString& lpPasswordOut);
    void CheckURL(const QString& URL, const QString& UserName);

private:
    // False (with an error reply sent) for a caller of another user.
    bool CallerAllowed();
    // The connection and process behind the call, and its program file.
    TAutomationCaller Caller();
    // Forgets the caller's allowances when its connection ends.
    void WatchCaller();
    template <class F>
    int Guarded(F&& call);
    // Answers the waiting UnlockWindow calls whose answer is known.
    void AnswerUnlocks();
    struct TPendingUnlock {
        QDBusMessage Call;
        QDBusConnection Bus;
        uint32_t Start;
    };

    TnvApplication& FApplication;
    std::vector<TPendingUnlock> FPendingUnlocks;
    QTimer FUnlockTimer;
    QDBusServiceWatcher* FCallers = nullptr;
};

class TDBusAutomationServer : public IAutomationServer {
public:
    TDBusAutomationServer(TnvApplication& application, QDBusConnection bus);
    ~TDBusAutomationServer() override;
    bool Start() override;
    void Stop() override;

private:
    TDBusApplicationObject FObject;
    QDBusConnection FBus;
    bool FStarted = false;
};

}  // namespace nv
