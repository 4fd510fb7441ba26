// The test variant of the program: the switches come from the environment
// and the test start installs the window events and the snapshot. Linked into
// the test variant and the test processes only, never into the shipped program.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "database/crypto/KeyDerivation.h"
#include "gui/Wiring.h"
#include "locations/PasswordPrompt.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TestSwitches.h"
#include "mainwindow/testing/ProgramTestDump.h"

namespace nv {

namespace {

const char* SwitchName(TTestSwitch which) {
    switch (which) {
        case TTestSwitch::EventLog:
            return "NV_TEST_EVENT_LOG";
        case TTestSwitch::WindowEvents:
            return "NV_TEST_WINDOW_EVENTS";
        case TTestSwitch::Pbkdf2Iterations:
            return "NV_TEST_PBKDF2_ITERATIONS";
        case TTestSwitch::PromptClockFile:
            return "NV_TEST_PROMPT_CLOCK_FILE";
        case TTestSwitch::PromptPasswordFile:
            return "NV_TEST_PROMPT_PASSWORD_FILE";
        case TTestSwitch::ExitWhenShown:
            return "NV_TEST_EXIT_WHEN_SHOWN";
        case TTestSwitch::SavePauseMs:
            return "NV_TEST_SAVE_PAUSE_MS";
        case TTestSwitch::Dump:
            return "NV_TEST_DUMP";
    }
    return "";
}

// Read at every use: the in-process tests change them between their cases.
QString FromEnvironment(TTestSwitch which) {
    return qEnvironmentVariable(SwitchName(which));
}

// With an event log set: the window events add each window that becomes
// active and each start and end of the master-password prompt's block to the
// log, the iterations fix the count of new databases and the clock file is the
// prompt's clock. The window events also stand in for a window manager.
class TTestHooks : public QObject {
public:
    static void InstallWhenTesting(QApplication& app) {
        if (!TestSwitchSet(TTestSwitch::EventLog)) return;
        if (TestSwitchSet(TTestSwitch::WindowEvents)) app.installEventFilter(new TTestHooks(&app));
        if (const int count = TestSwitch(TTestSwitch::Pbkdf2Iterations).toInt(); count > 0)
            SetCalibratedPBKDF2Iterations(count);
        const QString clock = TestSwitch(TTestSwitch::PromptClockFile);
        if (!clock.isEmpty())
            SetPromptClock([clock]() -> int64_t {
                QFile file(clock);
                return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
            });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const bool frame = w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
        if (frame && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            // The X server of the tests has no window manager: the window shown, or
            // the one left on top, takes the keyboard as a window manager would give it.
            QTimer::singleShot(0, qApp, [] {
                QWidget* top = QApplication::activeModalWidget();
                if (!top) top = MainForm();
                if (top && top->isVisible()) top->activateWindow();
            });
        }
        if (event->type() == QEvent::WindowActivate && w->isWindow()) {
            const QString name = w->objectName();
            LogProgramEvent(QStringLiteral("active ") +
                            (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name));
        } else if (event->type() == QEvent::EnabledChange && w->objectName() == QStringLiteral("btnOK") &&
                   w->window()->objectName() == QStringLiteral("frmPasswordFilePrompt") && w->window()->isVisible()) {
            LogProgramEvent(w->isEnabled() ? QStringLiteral("prompt ready") : QStringLiteral("prompt blocked"));
        }
        return false;
    }

private:
    using QObject::QObject;
};

void TestStart(QApplication& app) {
    TTestHooks::InstallWhenTesting(app);
    InstallProgramTestDump(app);
}

// Linked in, the switches are on from the first line of main.
[[maybe_unused]] const bool g_Installed = [] {
    SetTestSwitchReader(&FromEnvironment);
    SetProgramTestStart(&TestStart);
    // A hook left uninstalled ends the start of the test variant.
    SetWiringFailure(TWiringFailure::Fatal);
    return true;
}();

}  // namespace

}  // namespace nv
