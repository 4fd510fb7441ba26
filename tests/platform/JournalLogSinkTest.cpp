/*
 * Checks the datagrams the sink sends to a journal socket, with a fake journal as the receiver,
 * and that a missing socket does no harm.
 */
#include "platform/linux/JournalLogSink.h"

#include <gtest/gtest.h>

#include "FakeJournal.h"
#include "TempFolder.h"

using namespace nv;

TEST(JournalLogSink, SendsOneDatagramOfFieldsPerRecord) {
    TempFolder dir;
    FakeJournal journal(dir / "socket");
    EXPECT_TRUE(TJournalLogSink::Present(journal.Path));
    EXPECT_FALSE(TJournalLogSink::Present(dir / "missing"));

    TJournalLogSink sink("norvane", journal.Path);
    sink.Write({LogLevel::Warning, "nv.format", "element Entry, line 3"});
    EXPECT_EQ(journal.Receive(),
              "MESSAGE=element Entry, line 3\nPRIORITY=4\nSYSLOG_IDENTIFIER=norvane\nNV_CATEGORY=nv.format\n");

    // A line break in a value: the binary form with its length.
    sink.Write({LogLevel::Debug, "nv.gui", "a\nb"});
    // The length is 8 bytes, lowest first: 3 for "a\nb". The 20 counts name and line break 8,
    // length 8, value 3 and final line break 1; without it the string would end at the first zero
    // byte.
    EXPECT_EQ(journal.Receive(), std::string("MESSAGE\n\x03\0\0\0\0\0\0\0a\nb\n", 20) +
                                     "PRIORITY=7\nSYSLOG_IDENTIFIER=norvane\nNV_CATEGORY=nv.gui\n");
}

TEST(JournalLogSink, WithoutJournalRecordsAreDropped) {
    TempFolder dir;
    TJournalLogSink sink("norvane", dir / "missing");
    sink.Write({LogLevel::Critical, "nv.database", "nothing listens"});  // no throw, no hang
}
