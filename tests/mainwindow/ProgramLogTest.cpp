/*
 * Sends messages through the program's own streams and Qt's macros and reads each record back from
 * a fake journal, checking text, priority and category. The inner block sets the lifetime of the
 * log: while it exists messages are routed to the journal, and after its end none arrive.
 */
#include "gui/ProgramLog.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include "FakeJournal.h"
#include "TempFolder.h"

using namespace nv;

namespace {
Q_LOGGING_CATEGORY(lcQtTest, "qt.test.area")
}

// Our records and Qt's own messages reach the journal; levels below warning
// stay out unless NV_LOG's rules let them in.
TEST(ProgramLog, RoutesOwnAndQtMessagesToTheJournal) {
    TempFolder dir;
    FakeJournal journal(dir / "journal");
    {
        TProgramLog log(journal.Path);
        nvWarning(lcFormat) << "element Group, line 2";
        EXPECT_NE(journal.Receive().find("MESSAGE=element Group, line 2\nPRIORITY=4\n"), std::string::npos);

        qWarning("a %s warning", "Qt");
        EXPECT_NE(
            journal.Receive().find("MESSAGE=a Qt warning\nPRIORITY=4\nSYSLOG_IDENTIFIER=norvane\nNV_CATEGORY=nv.gui\n"),
            std::string::npos);
        // A category from outside the program is put before the text, unlike the plain Qt warning
        // above. Critical becomes priority 2, warning 4 and debug 7.
        qCCritical(lcQtTest) << "broken";
        EXPECT_NE(journal.Receive().find("MESSAGE=qt.test.area: broken\nPRIORITY=2\n"), std::string::npos);

        qDebug("not by default");
        nvInfo(lcDatabase) << "not by default";
        EXPECT_EQ(journal.Receive(), "");

        SetLogRules("nv.gui=debug");
        qDebug("now");
        EXPECT_NE(journal.Receive().find("MESSAGE=now\nPRIORITY=7\n"), std::string::npos);
        SetLogRules("");
    }
    nvWarning(lcFormat) << "after the program's log";  // the default sink again
    qWarning("after the program's log");
    EXPECT_EQ(journal.Receive(), "");
}
