/*
 * Checks how log records travel from the nv macros to the sink and how exceptions turn into log
 * text. Rules set a threshold for each category, a record below it is dropped before formatting,
 * and the rest reach the current sink. Rules and sink are shared by the whole program, so a test
 * that sets them directly also puts them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaptureLog.h"
#include "base/Exceptions.h"
#include "base/Log.h"

using namespace nv;

namespace {
LogCategory lcTestExtra("nv.test.extra");

// Counts how often it is formatted: a disabled level must not format.
struct Counted {
    int* Count;
};
// The count goes up only when the value is really streamed, which makes formatting visible to the
// test.
std::ostream& operator<<(std::ostream& os, const Counted& c) {
    ++*c.Count;
    return os << "counted";
}
}  // namespace

TEST(Log, RulesPickTheLevelPerCategory) {
    const struct {
        const char* Rules;
        // A reference to the category object itself, so that Threshold shows the effect of the
        // SetLogRules call made just before.
        const LogCategory& Category;
        // Warning is the level when no rule matches. The last row holds an unknown level, an entry
        // without an equals sign and one without a name, and all three leave that default in
        // place.
        LogLevel Expected;
    } cases[] = {
        {"", lcDatabase, LogLevel::Warning},
        {"nv.database=debug", lcDatabase, LogLevel::Debug},
        {"nv.database=debug", lcFormat, LogLevel::Warning},
        {"nv.database=debug,*=info", lcDatabase, LogLevel::Info},  // the last matching rule wins
        {"*=info,nv.database=debug", lcDatabase, LogLevel::Debug},
        {"nv.*=info, nv.gui = off", lcGui, LogLevel::Off},
        {"nv.*=critical", lcTestExtra, LogLevel::Critical},
        {"nv.test.*=debug", lcSettings, LogLevel::Warning},
        {"nv.database=loud,garbage,=debug", lcDatabase, LogLevel::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rules) + " / " + c.Category.Name());
        SetLogRules(c.Rules);
        EXPECT_EQ(c.Category.Threshold(), c.Expected);
    }
    // Empty rules bring back the default levels, so later tests do not inherit the last row.
    SetLogRules("");
}

TEST(Log, SinkGetsEnabledRecordsOnlyAndDisabledOnesAreNotFormatted) {
    CaptureLog log("*=warning,nv.format=debug");
    int formatted = 0;
    nvDebug(lcDatabase) << Counted{&formatted};
    nvInfo(lcSettings) << Counted{&formatted};
    EXPECT_EQ(formatted, 0);
    nvDebug(lcFormat) << "offset " << 12;
    nvWarning(lcDatabase) << "index " << Counted{&formatted};
    nvCritical(lcTestExtra) << "stop";
    // Only the warning formatted its value; the two records below their thresholds left the count
    // at 0.
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(log.Text(),
              "nv.format: debug: offset 12\n"
              "nv.database: warning: index counted\n"
              "nv.test.extra: critical: stop\n");
}

// A sink that logs while writing would recurse; the nested record is dropped.
TEST(Log, RecordsLoggedBySinkAreDropped) {
    struct Reentrant : ILogSink {
        int Calls = 0;
        void Write(const LogRecord&) override {
            // Counted before the nested record is logged, so a record that got through would show
            // as a second call.
            ++Calls;
            nvWarning(lcDatabase) << "nested";
        }
    } sink;
    ILogSink* previous = SetLogSink(&sink);
    nvWarning(lcDatabase) << "outer";
    // The sink is a local object and must be replaced before it goes out of scope, or the log
    // would keep a dangling pointer.
    SetLogSink(previous);
    EXPECT_EQ(sink.Calls, 1);
}

TEST(ExceptionDetail, KeepsTheUserTextAndTheType) {
    try {
        try {
            throw WithDetail(EInvalidFileFormat(), "element Entry, line 3, column 7");
        } catch (Exception& e) {
            // The handler holds a reference, so the detail is added to the exception in flight.
            // The bare throw passes on that same object with its type, where throwing e would
            // slice it to Exception.
            e.AddDetail("file part 2");
            throw;
        }
    } catch (const EInvalidFileFormat& e) {
        EXPECT_STREQ(e.what(), "Invalid file format.");
        EXPECT_EQ(e.Message(), "Invalid file format.");
        EXPECT_EQ(e.Detail(), "element Entry, line 3, column 7; file part 2");
        // The text comes from the exception being handled, so this call belongs inside the
        // handler.
        EXPECT_EQ(CurrentExceptionText(), "Invalid file format. (element Entry, line 3, column 7; file part 2)");
        return;
    }
    FAIL() << "not caught as EInvalidFileFormat";
}

TEST(Log, CurrentExceptionWithContextAndAbortOnlyAtDebug) {
    // At info, the EAbort record falls below the threshold, which is why the expected text has no
    // line for it.
    CaptureLog log("*=info");
    try {
        throw WithDetail(EReadError(), "offset 7");
    } catch (...) {
        LogCurrentException(lcFormat, "attachment 2");
    }
    try {
        throw EAbort();
    } catch (...) {
        LogCurrentException(lcFormat, "wanted end");
    }
    try {
        // An int has no message to read, so the record falls back to a fixed text.
        throw 42;
    } catch (...) {
        LogCurrentException(lcDatabase, "odd");
    }
    EXPECT_EQ(log.Text(),
              "nv.format: warning: attachment 2: Stream read error (offset 7)\n"
              "nv.database: warning: odd: unknown exception\n");
}
