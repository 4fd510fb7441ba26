// The password hand-over of the file tools through the session bus to the
// real automation object of a stand-in main program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "QtWait.h"
#include "filetools/MainProgramLink.h"
#include "filetools/core/FileKeys.h"

namespace nv {
namespace {

TEST(FileToolsHandOver, StoreAndFetchThroughTheMainProgram) {
    int argc = 1;
    char name[] = "nv_tests_filetools_dbus";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    IMainProgramLink& link = MainProgramLink();
    EXPECT_FALSE(link.Running());
    EXPECT_THROW(link.UnlockWindow(0), EMainProgramCall);  // nobody serves the name

    QProcess main;
    main.start(QStringLiteral(NV_MAIN_STAND_IN), {});
    ASSERT_TRUE(main.waitForStarted(test::kWaitMs));
    ASSERT_TRUE(test::WaitUntil([&] { return link.Running(); })) << main.readAllStandardError().toStdString();

    EXPECT_EQ(link.UnlockWindow(7), 0);
    const std::string password = "tax \xCE\xA9 2026";
    EXPECT_EQ(link.StorePassword(7, "/home/ann/tax.pdf.pwde\r\n", EncryptPasswordText(password)), 0);
    std::string wire;
    EXPECT_EQ(link.GetPassword(7, "/home/ann/tax.pdf.pwde\r\n", wire), 0);
    EXPECT_EQ(wire.find("tax"), std::string::npos);  // protected on the bus
    EXPECT_EQ(DecryptPasswordText(wire), password);

    main.kill();
    main.waitForFinished(5000);
}

}  // namespace
}  // namespace nv
