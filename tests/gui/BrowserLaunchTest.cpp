/*
 * Checks how an entry's address, parameters and SafeMode flag turn into a program and an argument
 * list handed to the shell. A test fills the shared Entry and calls Open, which empties the
 * recorded calls and forwards to the storage; the test then reads Shell.Calls, where an empty
 * Program stands for the desktop's default handler. Shell.StartWorks and Shell.DesktopWorks make
 * either way of starting fail. Where the storage asks before a launch, a TModalAnswer has to exist
 * before the call, because the question is answered while the call is still running.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>

#include "StorageTestEnv.h"
#include "base/Exceptions.h"
#include "database/settings/ProgramSettings.h"
#include "session/Session.h"

using namespace nv;

namespace {

// The expected arguments are compared as a whole list, so a missing, extra or reordered argument
// fails as well as a wrong one.
QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items) out << QString::fromUtf8(i);
    return out;
}

// GoogleTest builds a new fixture for each test, so entry fields, settings and the last launch do
// not carry over from one test to the next.
class BrowserLaunchTest : public StorageTest {
protected:
    // Storage is used directly after Start(), so the base set-up and the start come first. The
    // session and the settings are handed over as pointers to members of this fixture. The login
    // is what <USER> becomes in the parameters, and the fingerprint is what the launch record is
    // matched against.
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        Storage->SetSession(&Session);
        SettingsContainer = &Settings;
        Entry.SetFingerPrint("0F9E1D2C-3B4A-5968-7A6B-5C4D3E2F1A0B");
        Entry.SetLogin("alice");
    }
    // Opens the entry; the calls the shell received.
    bool Open(const std::string& command, QString& error) {
        // Counts in the tests are per launch: without this, the second Open of a test would see
        // the first one's calls too.
        Shell.Calls.clear();
        // False means that nothing could be started and error tells why. A question answered with
        // a refusal does not come back here as false; it leaves as EAbort.
        return Storage->OpenURLInBrowser(Entry, command, error);
    }

    TSettingsContainer Settings;
    TSession Session;
    TInfo2Item Entry;
};

}  // namespace

TEST_F(BrowserLaunchTest, BrowserGetsAnArgumentVector) {
    // One row is one launch: the entry's three fields, the browser command, and the program and
    // arguments that must reach the shell.
    const struct {
        const char* url;
        const char* params;
        // The switch for a private window and its place depend on the browser: Firefox, Chrome and
        // Opera get theirs before the address, Edge gets -inprivate after it.
        bool safeMode;
        // A byte 1 in the command separates the program from arguments of its own.
        // "/opt/firefox/firefox.exe\x01-new-tab" with the parameter "x" gives -private-window, the
        // address, -new-tab, x: the command's arguments follow the address and the entry's
        // parameters come last.
        std::string command;
        const char* program;
        QStringList arguments;
    } cases[] = {
        {"https://example.org/login", "x", true, "/opt/firefox/firefox.exe\x01-new-tab", "/opt/firefox/firefox.exe",
         L({"-private-window", "https://example.org/login", "-new-tab", "x"})},
        {"https://example.org/login", "", false, "/usr/bin/firefox-esr", "/usr/bin/firefox-esr",
         L({"https://example.org/login"})},
        {"https://example.org/", "", true, "/usr/bin/google-chrome", "/usr/bin/google-chrome",
         L({"-incognito", "https://example.org/"})},
        {"https://example.org/", "", true, "/usr/bin/microsoft-edge", "/usr/bin/microsoft-edge",
         L({"https://example.org/", "-inprivate"})},
        {"https://example.org/", "", true, "/usr/bin/opera", "/usr/bin/opera",
         L({"--private", "https://example.org/"})},
        // Without a scheme, "www." still means an address.
        {"www.example.org", "", false, "/usr/bin/firefox", "/usr/bin/firefox", L({"www.example.org"})},
        // Quoted parameters stay one argument; placeholders are filled; spaces in the address split nothing.
        {"https://example.org/a b", "--profile \"My Profile\" --user=<USER> \"say \"\"hi\"\"\"", false,
         " /usr/bin/firefox ", "/usr/bin/firefox",
         L({"https://example.org/a b", "--profile", "My Profile", "--user=alice", "say \"hi\""})},
    };
    for (const auto& c : cases) {
        // All three fields are set in each round because the same Entry serves all rows.
        Entry.SetURL(c.url);
        Entry.SetParamStr(c.params);
        Entry.SafeMode = c.safeMode;
        QString error;
        EXPECT_TRUE(Open(c.command, error)) << c.command;
        // This has to stop the test on failure, since the next lines read element 0.
        ASSERT_EQ(Shell.Calls.size(), 1u) << c.command;
        EXPECT_EQ(Shell.Calls[0].Program, QString::fromUtf8(c.program));
        EXPECT_EQ(Shell.Calls[0].Arguments, c.arguments) << c.command;
        EXPECT_TRUE(error.isEmpty());
    }
    // The session remembers the launched entry by its fingerprint. The check stands behind the
    // loop and so covers the state after the last row.
    EXPECT_EQ(Session.LastLaunch.Item, Entry.FingerPrint());
    EXPECT_GE(Session.LastLaunch.Tick, 0);
}

// The two failure switches stay off once cleared, so the steps run from everything working, to a
// browser that fails, to both ways failing.
TEST_F(BrowserLaunchTest, DefaultBrowserAndFailedStarts) {
    Entry.SetURL("https://example.org/");
    QString error;
    // No browser named: the desktop's default handler.
    EXPECT_TRUE(Open("", error));
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_TRUE(Shell.Calls[0].Program.isEmpty());
    EXPECT_EQ(Shell.Calls[0].Arguments, L({"https://example.org/"}));
    // The path comes from an environment variable.
    ::setenv("NV_TEST_BROWSER", "/opt/browser", 1);
    // A name between percent signs is replaced from the process environment:
    // "%NV_TEST_BROWSER%/run" becomes "/opt/browser/run". The variable must therefore be set
    // before this call.
    EXPECT_TRUE(Open("%NV_TEST_BROWSER%/run", error));
    EXPECT_EQ(Shell.Calls[0].Program, QStringLiteral("/opt/browser/run"));
    ::unsetenv("NV_TEST_BROWSER");
    // A browser that does not start hands over to the default handler.
    Shell.StartWorks = false;
    EXPECT_TRUE(Open("/usr/bin/missing-browser", error));
    // The failed attempt is recorded as well: call 0 is the named browser, call 1 the default
    // handler with its empty program. The error stays empty because the second attempt worked.
    ASSERT_EQ(Shell.Calls.size(), 2u);
    EXPECT_EQ(Shell.Calls[1].Program, QString());
    EXPECT_TRUE(error.isEmpty());
    // When that fails as well, it is reported.
    Shell.DesktopWorks = false;
    EXPECT_FALSE(Open("/usr/bin/missing-browser", error));
    // With both ways failing, the message carries both reasons; with no browser named there was
    // one attempt, so its reason is the entire message.
    EXPECT_TRUE(error.contains(QStringLiteral("no such program")));
    EXPECT_TRUE(error.contains(QStringLiteral("no handler")));
    EXPECT_FALSE(Open("", error));
    EXPECT_EQ(error, QStringLiteral("no handler"));
}

TEST_F(BrowserLaunchTest, UnsafeAddressesAreNotStarted) {
    QString error;
    // An address that a browser would take for an option.
    Entry.SetURL("--gpu-launcher=evil://x");
    // The leading dashes matter here: the address is turned down before the shell is called, hence
    // no recorded call and a filled error.
    EXPECT_FALSE(Open("/usr/bin/chromium", error));
    EXPECT_TRUE(Shell.Calls.empty());
    EXPECT_FALSE(error.isEmpty());
    // The password never goes on a command line, in the address or in the parameters.
    Entry.SetPass("s3cret");
    Entry.SetURL("https://example.org/?pw=<PASS>");
    EXPECT_FALSE(Open("/usr/bin/firefox", error));
    EXPECT_TRUE(Shell.Calls.empty());
    // The message names the placeholder as written, which tells the user what to remove from the
    // entry.
    EXPECT_TRUE(error.contains(QStringLiteral("<PASS>")));
    Entry.SetURL("https://example.org/");
    Entry.SetParamStr("--password=<pass>");
    // The placeholder is recognised in lower case too, and the default handler is held to the same
    // rule as a named browser.
    EXPECT_FALSE(Open("", error));
    EXPECT_TRUE(Shell.Calls.empty());
}

TEST_F(BrowserLaunchTest, ProgramsAndDocumentsAfterTheLaunchCheck) {
    // The mode 0700 set on the next line makes this file a program; notes.txt gets no execute
    // permission here and counts as a document.
    const std::string tool = Dir.Put("bin/tool", "#!/bin/sh\n");
    ::chmod(tool.c_str(), 0700);
    const std::string doc = Dir.Put("doc/notes.txt", "notes");
    // Both paths are entered in the settings' list beforehand, so the launches below go through
    // without a question.
    Settings.TrustedURIs.Add(tool);
    Settings.TrustedURIs.Add(doc);
    QString error;
    Entry.SetURL(tool);
    Entry.SetParamStr("-v <USER>");
    // The browser passed in plays no part for a local program: the file itself is started, with
    // "-v <USER>" split and filled to -v and alice.
    EXPECT_TRUE(Open("/usr/bin/firefox", error));
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_EQ(Shell.Calls[0].Program, QString::fromStdString(tool));
    EXPECT_EQ(Shell.Calls[0].Arguments, L({"-v", "alice"}));

    Entry.SetURL(doc);
    EXPECT_TRUE(Open("/usr/bin/firefox", error));
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_TRUE(Shell.Calls[0].Program.isEmpty());
    // The entry still holds "-v <USER>" from the step before, yet a document is opened with its
    // path as the sole argument.
    EXPECT_EQ(Shell.Calls[0].Arguments, L({doc.c_str()}));

    // An untrusted program is asked for, and a refusal starts nothing.
    Entry.SetURL(Dir / "bin/other");
    TModalAnswer deny([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCustom1"))->click(); });
    // The storage is called directly below, without Open, so the calls of the previous step must
    // be cleared by hand.
    Shell.Calls.clear();
    EXPECT_THROW(Storage->OpenURLInBrowser(Entry, "", error), EAbort);
    EXPECT_TRUE(deny.Fired());
    EXPECT_TRUE(Shell.Calls.empty());
}

TEST(AddressOpensDirectly, OnlyWebAddressesAndFilesThatAreNoPrograms) {
    // The scheme is compared without regard to case. For file addresses the target decides:
    // /etc/passwd is plain data and opens directly, /bin/sh is executable and does not.
    const std::pair<const char*, bool> cases[] = {
        {"https://bank.example", true}, {"HTTP://bank.example", true}, {"ftp://files.example", true},
        {"www.example.org", true},      {"file:///etc/passwd", true}, {"file:///bin/sh", false},
        {"smb://server/share", false},  {"javascript://x", false},      {"vnc://host", false},
    };
    for (const auto& [address, direct] : cases) EXPECT_EQ(AddressOpensDirectly(address), direct) << address;
}

// Every caller gets the question: the window's commands, the start on an
// entry, the auto-complete and the browser menu all open through here.
TEST_F(BrowserLaunchTest, OtherSchemesAndProgramFilesAskFirst) {
    const std::string tool = Dir.Put("bin/tool", "#!/bin/sh\n");
    ::chmod(tool.c_str(), 0700);
    // One address has a scheme outside the direct ones, the other a file scheme that leads to the
    // executable made above. Neither is in the settings' list, so both must raise the question.
    for (const std::string& address : {std::string("smb://server/share"), "file://" + tool}) {
        SCOPED_TRACE(address);
        Entry.SetURL(address);
        QString error;
        Shell.Calls.clear();
        {
            // The inner block ends this answerer before the allowing one is created, so that just
            // one of them is there for each question.
            TModalAnswer deny([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCustom1"))->click(); });
            EXPECT_THROW(Storage->OpenURLInBrowser(Entry, "/usr/bin/firefox", error), EAbort);
            EXPECT_TRUE(deny.Fired());
            EXPECT_TRUE(Shell.Calls.empty());
        }
        // Allowed, it opens with the desktop's handler.
        TModalAnswer allow([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCustom0"))->click(); });
        EXPECT_TRUE(Open("", error));
        EXPECT_TRUE(allow.Fired());
        ASSERT_EQ(Shell.Calls.size(), 1u);
        EXPECT_TRUE(Shell.Calls[0].Program.isEmpty());
        EXPECT_EQ(Shell.Calls[0].Arguments, QStringList{QString::fromStdString(address)});
    }
}
