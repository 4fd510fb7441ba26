// The program's side of the automation object: reading forms descriptions
// and answering from the open database.
#include "HeldDatabase.h"
#include "mainwindow/AutomationHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "StorageTestEnv.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"

using namespace nv;

namespace {

// Tries the forms parser on a host whose session has no database, then the calls that answer from
// an open one. The fixture opens a new database in its session and builds the host on that session
// and the application object on the host, so what a test adds to File is what App and Host answer
// from. The last test blocks inside the permission prompt, so a timer started before the call has
// to answer it.
TEST(AutomationHost, ParseWebForms) {
    TSession session;
    TMainAutomationHost host(session);
    const std::vector<TWebForm> forms = host.ParseWebForms(
        "<forms><formdata><fields>"
        "<input name=\"u\" type=\"text\" idx=\"0\">alice</input>"
        "<input name=\"p\" type=\"password\" idx=\"1\">s&amp;cret</input>"
        "</fields></formdata>"
        "<formdata><other/></formdata>"
        "<formdata><fields/></formdata></forms>");
    ASSERT_EQ(forms.size(), 3u);
    ASSERT_EQ(forms[0].size(), 2u);
    EXPECT_EQ(forms[0][0].Name, "u");
    EXPECT_EQ(forms[0][0].Type, "text");
    EXPECT_EQ(forms[0][0].Value, "alice");
    EXPECT_EQ(forms[0][1].Value, "s&cret");
    // Forms without inputs stay empty, so that the whole description is refused.
    EXPECT_TRUE(forms[1].empty());
    EXPECT_TRUE(forms[2].empty());
    EXPECT_ANY_THROW(host.ParseWebForms(""));
}

// With the storage module, which the policy checks ask.
class AutomationOnDatabase : public StorageTest {
protected:
    // gtest constructs the fixture before SetUp runs, so the database is already open in Session
    // when Start is called.
    void SetUp() override {
        StorageTest::SetUp();
        Start();
    }
    void TearDown() override {
        // HideExpiredSearch is a global that a test changes in a loop. TearDown also runs after a
        // failed assertion, so the next test finds it true again.
        HideExpiredSearch = true;
        StorageTest::TearDown();
    }
    TInfo2Item& Entry(TInfo2Items& list, const char* url) {
        TInfo2Item& e = list.Add();
        e.SetURL(url);
        return e;
    }
    TSession Session;
    // A reference into Session, so it must not be used after Session.Close(). Session has to stay
    // declared above it, as members are built in that order.
    TPassFile& File = OpenNewDatabase(Session);
    TMainAutomationHost Host{Session};
    TnvApplication App{Host};
};

TEST_F(AutomationOnDatabase, QueryURLFindsAReadableEntryForThePage) {
    TInfo2Item& folder = File.Passwords.Add();
    folder.SetIsGroup(true);
    Entry(folder.SubItems, "https://deep.example.com/");
    Entry(File.Passwords, "https://hidden.example.com/").DoNotAddon = true;
    Entry(File.Passwords, "https://old.example.com/").EDate = Date() - 1;
    const struct {
        const char* url;
        bool hideExpired;
        uint32_t items;
    } cases[] = {
        {"https://deep.example.com/", true, 1},    {"https://hidden.example.com/", true, 0},
        {"https://old.example.com/", true, 0},     {"https://old.example.com/", false, 1},
        {"https://nowhere.example.com/", true, 0},
    };
    for (const auto& c : cases) {
        HideExpiredSearch = c.hideExpired;
        // 7 and "kept" are values no case expects as an answer: the count must be overwritten with
        // 0 or 1, while the string must come back untouched.
        uint32_t n = 7;
        std::string items = "kept";
        // Finding nothing is no error. The call still returns S_OK, and the count of 0 tells the
        // caller.
        EXPECT_EQ(App.QueryURL(0, c.url, n, items), S_OK) << c.url;
        EXPECT_EQ(n, c.items) << c.url << " " << c.hideExpired;
        EXPECT_EQ(items, "kept");
    }
}

TEST_F(AutomationOnDatabase, EntriesByFingerprint) {
    TInfo2Item& e = Entry(File.Passwords, "https://example.com/");
    e.SetPass("pw");
    const std::string fingerPrint = e.FingerPrint();  // e goes with the database
    EXPECT_EQ(Host.EntryPassword(fingerPrint), "pw");
    EXPECT_ANY_THROW(Host.EntryPassword("no such entry"));
    EXPECT_TRUE(Host.CanStoreNewEntry());
    File.CanInsert = false;
    EXPECT_FALSE(Host.CanStoreNewEntry());
    // Without a database the two calls differ: asking for the right to store answers false, while
    // asking for a password throws.
    Session.Close();
    EXPECT_FALSE(Host.CanStoreNewEntry());
    EXPECT_ANY_THROW(Host.EntryPassword(fingerPrint));
}

// A program on the bus gets a file's password only
// after the user allowed it in the permission prompt, which names it.
TEST_F(AutomationOnDatabase, AnotherProgramGetsAPasswordOnlyThroughThePrompt) {
    TInfo2Item& e = Entry(File.Passwords, "");
    e.ID = "Tax report";
    e.SetInfoClass(icEncryptedFile);
    e.Fields.AddFiles("/data/report.pwde");
    e.SetPass("tax pw");
    const TAutomationCaller caller{4242, "/usr/bin/python3", ":1.42", false};
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        QString named;
        // GetPassword does not return until the prompt is answered, so the click comes from a
        // timer that looks for the visible prompt every 5 ms.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, allow, &named] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmPermission") && w->isVisible()) {
                    timer->stop();
                    // The handler is running inside this timer's own signal, so the timer is
                    // deleted later and not here.
                    timer->deleteLater();
                    // The text is read before the click, which ends the prompt.
                    named = w->findChild<QLabel*>(QStringLiteral("lblCaller"))->text();
                    w->findChild<QPushButton*>(allow ? QStringLiteral("btnContinue") : QStringLiteral("btnCancel"))->click();
                    return;
                }
        });
        timer->start();
        TnvApplication::TCallerScope scope(App, caller);
        std::string password;
        EXPECT_EQ(App.GetPassword(0, "/data/report.pwde", password), allow ? S_OK : S_FALSE);
        EXPECT_EQ(named, "The program /usr/bin/python3 (process 4242) asks for the password of the entry \"Tax report\".");
        // An allowed password comes back encrypted and is decrypted for the comparison; after a
        // refusal the string is still empty.
        EXPECT_EQ(allow ? DecryptString(password) : password, allow ? "tax pw" : "");
    }
}

}  // namespace
