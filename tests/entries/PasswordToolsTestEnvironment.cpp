// One QApplication for the password tools' widget tests, on the offscreen
// platform, unless another environment of the program made one already.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/Texts.h"

namespace {

class TPasswordToolsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FApp = new QApplication(FArgc, FArgv);
        QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    void TearDown() override {
        nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langEnglish);
        delete FApp;
        FApp = nullptr;
    }

private:
    char FName[17] = "nv_tests_entries";
    char* FArgv[2] = {FName, nullptr};
    int FArgc = 1;
    QApplication* FApp = nullptr;
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new TPasswordToolsEnvironment);

}  // namespace
