// One QApplication for the tests of the location forms, on the offscreen platform, in English.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/Texts.h"

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nv_tests_locations";
        static char* argv[] = {name, nullptr};
        FApp = new QApplication(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
        QApplication::setStyle(QStringLiteral("Fusion"));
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
