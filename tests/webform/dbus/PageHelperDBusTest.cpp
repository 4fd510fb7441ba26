// The page helper against the program's automation object on a private
// session bus: the description goes to the program byte for byte, comes back
// with the entry's values, and a submitted form reaches the store; nothing is
// called while the program holds no bus name.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>

#include "../FakePage.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "platform_desktop/linux/DBusAutomationServer.h"
#include "support/FakeAutomationHost.h"
#include "webform/DBusInvApplication.h"

namespace nv {
namespace {

using test::Input;

// The program's side with an entry that fills as the program fills.
struct TEntryHost : test::TFakeAutomationHost {
    TInfo2Item Entry;
    std::string Completed;
    std::string CompleteWebForm(const std::string&, const std::string& xml) override {
        Completed = xml;
        std::string filled = xml;
        Entry.CompleteWebForm(filled);
        return filled;
    }
};

TEST(PageHelperOverDBus, FillsAndHandsOverThroughTheProgram) {
    int argc = 1;
    char name[] = "nv_tests_webform_dbus";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const std::string url = "https://shop.example/login";
    test::TFakeBrowser browser(url);
    test::TFakeForm& login =
        browser.Top->AddForm("login", {Input("user", "text"), Input("pass", "password"), Input("go", "submit", "Go")});
    // The helper's own connection, as another program would have.
    TDBusMainProgram program(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "page-helper"));
    TNVIEExtension helper(browser, program);

    helper.DocumentComplete(true, url);
    EXPECT_FALSE(program.IsMainProgramRunning());
    EXPECT_EQ(login.Value("pass"), "");

    TEntryHost host;
    host.Entry.SetLogin("bob");
    host.Entry.SetPass("<&\"pw'>");
    host.Selected = "ENTRY";
    host.AllowCallers = true;  // the user allows the add-on in the permission prompt
    host.MatchingURLs = {url};
    host.Forms = {{{"user", "text", "alice"}}};
    TnvApplication application(host);
    TDBusAutomationServer server(application, QDBusConnection::sessionBus());
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(program.IsMainProgramRunning());

    helper.DocumentComplete(true, url);
    const test::TFakeForm described("login", {Input("user", "text"), Input("pass", "password"), Input("go", "submit", "Go")});
    test::TFakeForm copy = described;
    EXPECT_EQ(host.Completed, BuildFormsXML({&copy}, {0})) << "the description arrives as written";
    EXPECT_EQ(login.Value("user"), "bob");
    EXPECT_EQ(login.Value("pass"), "<&\"pw'>") << "escaped there and back";

    login.Elements[0].Value = "alice";
    login.UserSubmits();
    EXPECT_EQ(host.Stores, 1);
    EXPECT_EQ(host.StoredURL, url);
    EXPECT_EQ(host.StoredTitle, "Sign in");
    EXPECT_NE(host.StoredWebForm.find(">alice</input>"), std::string::npos) << host.StoredWebForm;
    server.Stop();
}

}  // namespace
}  // namespace nv
