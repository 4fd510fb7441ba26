// The protected sign-on against HTTPS pages served here: the login filled and
// submitted while the browser stays hidden, its inputs masked before it
// shows; a redirect to another host and an untrusted certificate refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "LocalHttpsServer.h"
#include "QtWait.h"
#include "base/AddressSanitizer.h"
#include "database/model/Info2Item.h"
#include "webform/BrowserView.h"
#include "webform/ProtectedLogin.h"

namespace nv {
namespace {

using test::TLocalHttpsServer;

// The search form comes first, so the login has to be found by its password input and not by
// position. The "note" input is one the entry knows nothing about, and the button has no name.
const char* const kSignOnPage = R"(<!DOCTYPE html><html><head><title>Shop sign-in</title></head><body>
<form name="search"><input name="q" type="text"></form>
<form name="login" method="post" action="/post"><input name="user" type="text"><input name="note" type="text">
<input name="pass" type="password"><button type="submit">Sign in</button></form></body></html>)";

// The script's answer comes through a callback, so the wait keeps the event loop running until it
// is there. After a timeout the check fails and the answer is an empty string.
QString Evaluate(IBrowserView& view, const QString& script) {
    QString answer;
    auto done = std::make_shared<bool>(false);
    view.RunScript(script, [&answer, done](const QVariant& v) {
        answer = v.toString();
        *done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([done] { return *done; }, nv::test::kWaitMs)) << script.toStdString();
    return answer;
}

// The engine runs here; under the sanitizers its own process may not, which
// skips these tests there (and only there).
bool EngineStarts() {
    // The probe runs once per process and its result is kept, so later tests do not start another
    // view for it. A view that cannot be made, a load that fails and a load that never finishes
    // all count as not started.
    static const int state = [] {
        std::string error;
        std::unique_ptr<IBrowserView> view = CreateBrowserView(error);
        if (!view) return 0;
        bool finished = false, ok = false;
        view->OnLoadFinished = [&](bool r) {
            finished = true;
            ok = r;
        };
        view->Load(QUrl(QStringLiteral("data:text/html,<p>x</p>")));
        if (!QTest::qWaitFor([&] { return finished; }, 2 * nv::test::kWaitMs)) return 0;
        return ok ? 1 : 0;
    }();
    return state == 1;
}

class ProtectedSignOn : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the skip and the failure leave SetUp at once and keep the test body from running,
        // so the tests may rely on a working engine.
        if (!EngineStarts()) {
            if (kAddressSanitizer) GTEST_SKIP() << "the browser engine's process does not run under the sanitizers";
            FAIL() << "the browser engine did not start";
        }
        Server.Set("/login", {200, "text/html", kSignOnPage, {}});
        // An answer of 204 has no content and leaves the browser on the sign-on page, where the
        // masked inputs can still be read after the submission.
        Server.Set("/post", {204, "", "", {}});
        Entry.SetLogin("bob");
        Entry.SetPass("pw&1");
        Frm.Times = {20000, 100, 300, 3000};
        // The prompt gets the entry's address, and the tests set the URL only after this call. The
        // entry is declared before the prompt and so outlives it.
        Frm.SetItem(&Entry);
    }
    // Runs the prompt until it closes, or until its message names the error, then cancels it.
    void Run() {
        // exec() blocks in its own event loop, so only timers can end a prompt that stays open on
        // an error. The message is looked at every 50 ms, and the single shot cancels after a
        // minute at the latest.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &Frm, [this] {
            if (Frm.lblMessage->text().startsWith(QStringLiteral("Could not open URL"))) Frm.bbnCancel->click();
        });
        watch.start(50);
        QTimer::singleShot(60000, &Frm, [this] { Frm.bbnCancel->click(); });
        Frm.exec();
    }

    TLocalHttpsServer Server{"trusted"};
    TInfo2Item Entry;
    TfrmProtectedLogin Frm;
};

TEST_F(ProtectedSignOn, FillsSubmitsAndMasksBeforeShowing) {
    Entry.SetURL(Server.Root() + "login");
    bool postedBeforeShowing = false;
    QString inputs;
    // The handler runs while the window is still hidden, so what it reads is the state before
    // anyone can see the page.
    QObject::connect(&Frm, &TfrmProtectedLogin::BrowserShowing, &Frm, [&](TProtectedBrowserWindow* window) {
        EXPECT_FALSE(window->isVisible());
        postedBeforeShowing = Server.Posted();
        inputs = Evaluate(window->View(), QStringLiteral("Array.from(document.forms.login.elements)"
                                                         ".map(e => e.name + '=' + e.value).join(' ')"));
    });
    Run();
    ASSERT_TRUE(Frm.Browser()) << Frm.lblMessage->text().toStdString();
    EXPECT_TRUE(Frm.Browser()->isVisible());
    EXPECT_TRUE(postedBeforeShowing);
    // The last " =" is the button, which has neither a name nor a value.
    EXPECT_EQ(inputs, QStringLiteral("user=****** note=****** pass=****** ="))
        << "the page that stays (204) shows only masks";
    std::vector<std::string> posts;
    for (const auto& r : Server.Requests())
        if (r.Method == "POST") posts.push_back(r.Path + "?" + r.Body);
    // The ampersand of "pw&1" has to arrive as %26, or the server would take it for the start of
    // another parameter. The button has no name and so adds nothing to the body.
    EXPECT_EQ(posts, (std::vector<std::string>{"/post?user=bob&note=&pass=pw%261"}))
        << "the unnamed-by-the-entry input stays empty";
    delete Frm.Browser();
}

TEST_F(ProtectedSignOn, ARedirectToAnotherHostGetsNothing) {
    // The target is the same server with the same page under another host name, so the host is the
    // only reason for the refusal.
    Server.Set("/go", {302, "", "", Server.Root("localhost") + "login"});
    Entry.SetURL(Server.Root() + "go");
    Run();
    EXPECT_FALSE(Frm.Browser());
    EXPECT_TRUE(Frm.lblMessage->text().contains(QStringLiteral("another site"))) << Frm.lblMessage->text().toStdString();
    EXPECT_FALSE(Server.Posted());
}

TEST_F(ProtectedSignOn, AnUntrustedCertificateGetsNothing) {
    TLocalHttpsServer untrusted("untrusted");
    // The page is the one that fills in the first test; only the certificate differs.
    untrusted.Set("/login", {200, "text/html", kSignOnPage, {}});
    untrusted.Set("/post", {204, "", "", {}});
    Entry.SetURL(untrusted.Root() + "login");
    Run();
    EXPECT_FALSE(Frm.Browser());
    EXPECT_TRUE(Frm.lblMessage->text().contains(QStringLiteral("certificate"))) << Frm.lblMessage->text().toStdString();
    EXPECT_TRUE(untrusted.Requests().empty()) << "not one request goes over the refused connection";
}

}  // namespace
}  // namespace nv
