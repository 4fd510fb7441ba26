// One QApplication for the main window's tests, on the offscreen platform, in English.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/Texts.h"

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // No test reaches the user's session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        static int argc = 1;
        static char name[] = "nv_tests_mainwindow";
        static char* argv[] = {name, nullptr};
        FApp = new QApplication(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Norvane 16"));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langEnglish);
        delete FApp;
        FApp = nullptr;
    }

private:
    QApplication* FApp = nullptr;
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
