// The notice of a background run: through the desktop's notification service
// on the session bus, else as a tray balloon. Clicked when the user clicks
// it, Closed once it is gone (timed out, dismissed, or never shown).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QSystemTrayIcon;

namespace nv {

class IUpdateNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Shows the notice for timeoutMs.
    virtual void Show(const QString& title, const QString& text, int timeoutMs) = 0;
signals:
    void Clicked();
    void Closed();
};

// The desktop's notice: org.freedesktop.Notifications with a default action,
// else the tray; with neither it closes at once.
class TDesktopNotifier : public IUpdateNotifier {
    Q_OBJECT
public:
    TDesktopNotifier();
    ~TDesktopNotifier() override;
    void Show(const QString& title, const QString& text, int timeoutMs) override;

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id, uint reason);

private:
    bool ShowOnBus(const QString& title, const QString& text, int timeoutMs);
    bool ShowInTray(const QString& title, const QString& text, int timeoutMs);
    void Finish();

    QTimer FEnd;
    uint FId = 0;
    bool FDone = false;
    std::unique_ptr<QSystemTrayIcon> FTray;
};

}  // namespace nv
