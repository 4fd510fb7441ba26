// The page helper on pages of the embedded browser, served here over HTTPS:
// a login form filled through the main program, its submission handed over
// with the values typed, and a login that sits only in a frame of the page's
// own origin.
#include <gtest/gtest.h>

#include <QTest>

#include "FakePage.h"
#include "QtWait.h"
#include "LocalHttpsServer.h"
#include "base/AddressSanitizer.h"
#include "database/model/Info2Item.h"
#include "webform/BrowserView.h"
#include "webform/EnginePage.h"

namespace nv {
namespace {

// Exercises TEnginePageHelper against a live browser view. The fixture serves the pages below from
// a local HTTPS server and joins the helper to a fake main program, whose Fill hook lets the entry
// complete the form description. Both tests build the helper before they load a page, then poll
// the page with scripts until the filled values appear. What the helper sent is read from the
// calls the fake recorded.
const char* const kHelperLogin = R"(<!DOCTYPE html><html><head><title>Shop</title></head><body>
<form name="search"><input name="q"></form>
<form name="login" method="post" action="/post"><input name="user" type="text"><input name="pass" type="password">
<button type="submit">Sign in</button></form></body></html>)";

// The relative src loads /login from the same server, so the frame shares the page's origin and
// scripts of the top page may reach into frames[0].document.
const char* const kFramed = R"(<!DOCTYPE html><html><head><title>Framed</title></head><body>
<form name="search"><input name="q"></form><iframe src="/login"></iframe></body></html>)";

// Gives an empty string, with a test failure recorded, when no answer comes in time. The callback
// shares ownership of both values because it may still arrive after this function has returned.
QString RunScript(IBrowserView& view, const QString& script) {
    auto answer = std::make_shared<QString>();
    auto done = std::make_shared<bool>(false);
    view.RunScript(script, [answer, done](const QVariant& v) {
        *answer = v.toString();
        *done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([done] { return *done; }, nv::test::kWaitMs)) << script.toStdString();
    return *answer;
}

class EnginePageHelper : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        View = CreateBrowserView(error);
        if (!View) {
            if (kAddressSanitizer) GTEST_SKIP() << "the browser engine's process does not run under the sanitizers";
            FAIL() << error;
        }
        Server.Set("/login", {200, "text/html", kHelperLogin, {}});
        Server.Set("/framed", {200, "text/html", kFramed, {}});
        // Status 204 carries no document, so the browser stays on the login page after the
        // submission.
        Server.Set("/post", {204, "", "", {}});
        Entry.SetLogin("bob");
        // The angle brackets check that the password survives its way through the XML description.
        Entry.SetPass("p<w>");
        Main.Fill = [this](std::string& xml) { Entry.CompleteWebForm(xml); };
    }
    bool Called(const std::string& method) {
        for (const auto& c : Main.Calls)
            if (c.Method == method) return true;
        return false;
    }
    test::TLocalHttpsServer Server{"trusted"};
    // Declared after Server and therefore destroyed before it: the browser is gone when the server
    // joins its connection threads.
    std::unique_ptr<IBrowserView> View;
    TInfo2Item Entry;
    test::TFakeMainProgram Main;
};

TEST_F(EnginePageHelper, FillsThroughTheProgramAndHandsOverTheSubmission) {
    TEnginePageHelper helper(*View, Main);
    View->Load(QUrl(QString::fromStdString(Server.Root() + "login")));
    const QString read = QStringLiteral("document.forms.login.user.value + '|' + document.forms.login.pass.value");
    ASSERT_TRUE(QTest::qWaitFor([&] { return RunScript(*View, read) == QStringLiteral("bob|p<w>"); }, 2 * nv::test::kWaitMs))
        << RunScript(*View, read).toStdString();
    ASSERT_GE(Main.Calls.size(), 2u);
    EXPECT_EQ(Main.Calls[0].URL, Server.Root() + "login");
    // Forms count from 0 and the search form comes first, so the login form has idx 1.
    EXPECT_NE(Main.Calls[1].Description.find("<formdata name=\"login\" idx=\"1\">"), std::string::npos);

    RunScript(*View, QStringLiteral("document.forms.login.user.value = 'alice';"
                                    "document.querySelector('button').click(); true"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Called("BeforePostForm"); }, 2 * nv::test::kWaitMs));
    // A reference into the vector: another recorded call could move the elements, so nothing below
    // may run the event loop.
    const auto& post = Main.Calls.back();
    EXPECT_EQ(post.Title, "Shop");
    EXPECT_NE(post.Description.find("<input name=\"user\" type=\"text\" idx=\"0\">alice</input>"), std::string::npos)
        << post.Description;
    EXPECT_NE(post.Description.find("idx=\"1\""), std::string::npos);
}

TEST_F(EnginePageHelper, ALoginInAFrameOfTheSameOrigin) {
    TEnginePageHelper helper(*View, Main);
    View->Load(QUrl(QString::fromStdString(Server.Root() + "framed")));
    const QString read = QStringLiteral("frames[0].document.forms.login.pass.value");
    ASSERT_TRUE(QTest::qWaitFor([&] { return RunScript(*View, read) == QStringLiteral("p<w>"); }, 2 * nv::test::kWaitMs));
    EXPECT_NE(Main.Calls[1].Description.find("<formdata name=\"login\" idx=\"2\">"), std::string::npos)
        << "after the top's search form and the frame's own";
}

}  // namespace
}  // namespace nv
