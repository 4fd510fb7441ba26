// One QApplication for a widget test program, on the offscreen platform; the
// language goes back to English at the end. Each program registers it once:
//     const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_gui"});
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "QtTeardown.h"
#include "gui/Texts.h"

namespace nv::test {

struct TQtTestOptions {
    std::string ProgramName;
    // Runs once the application exists (display name, style, ...).
    std::function<void()> Prepare;
    // No test reaches the user's session bus.
    bool NoSessionBus = false;
    // The event loop runs once more at the end, until the deleted windows are
    // gone (what a browser view leaves goes only then).
    bool LetWindowsGoAtEnd = false;
};

class TQtTestEnvironment : public ::testing::Environment {
public:
    explicit TQtTestEnvironment(TQtTestOptions options) : FOptions(std::move(options)) {}
    void SetUp() override {
        // A test that needs the X server runs its program again with NV_TEST_QPA=xcb.
        const bool other = qEnvironmentVariableIsSet("NV_TEST_QPA");
        qputenv("QT_QPA_PLATFORM", other ? qgetenv("NV_TEST_QPA") : QByteArray("offscreen"));
        if (FOptions.NoSessionBus) qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        FArgv[0] = FOptions.ProgramName.data();
        FApp = new QApplication(FArgc, FArgv);
        if (FOptions.Prepare) FOptions.Prepare();
    }
    void TearDown() override {
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
        if (FOptions.LetWindowsGoAtEnd) LetWindowsGo();
        delete FApp;
        FApp = nullptr;
    }

private:
    TQtTestOptions FOptions;
    int FArgc = 1;
    char* FArgv[2] = {nullptr, nullptr};
    QApplication* FApp = nullptr;
};

inline ::testing::Environment* AddQtTestEnvironment(TQtTestOptions options) {
    return ::testing::AddGlobalTestEnvironment(new TQtTestEnvironment(std::move(options)));
}

}  // namespace nv::test
