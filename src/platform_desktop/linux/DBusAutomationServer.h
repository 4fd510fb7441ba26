// The automation object as a D-Bus session service. Only callers running as
// this user are served; the bus daemon names each caller's uid.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include "platform_desktop/AutomationServer.h"

namespace nv {

class TDBusApplicationObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orlimet.Norvane16.InvApplication")
public:
    explicit TDBusApplicationObject(TnvApplication& application) : FApplication(application) {}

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
    template <class F>
    int Guarded(F&& call);

    TnvApplication& FApplication;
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
