// The web-form data editor: its fill and read-back rules on described forms,
// the origin rule, and the editor against pages of two origins served here.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../entries/LocalHttpServer.h"
#include "QtWait.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"
#include "webform/WebFormEditor.h"
#include "webform/WebFormRules.h"

namespace {

using nv::TWebForm;
using nv::TWebFormRow;
using nv::TWebInput;

// The rows come in the order user, password, fields. A field's value is made from its name, so
// "PIN" holds "PIN-value", and its last number is its index among the fields; user and password
// have -1 there.
std::vector<TWebFormRow> Rows(bool user, bool pass, std::vector<std::pair<std::string, std::string>> fields = {}) {
    std::vector<TWebFormRow> rows;
    if (user) rows.push_back({TWebFormRow::rkUser, "<USER>", "", "", "bob", -1});
    if (pass) rows.push_back({TWebFormRow::rkPass, "<PASS>", "", "", "pw", -1});
    int i = 0;
    for (auto& [name, inputId] : fields)
        rows.push_back({TWebFormRow::rkField, "<" + name + ">", inputId, "", name + "-value", i++});
    return rows;
}

// The search and submit inputs take positions 0 and 3 and are not meant to be filled, so the login
// sits at 1 and the password at 2.
TWebForm LoginForm() {
    return {{{"q", "search", "", 0}, {"login", "text", "", 1}, {"pwd", "password", "", 2}, {"go", "submit", "", 3}}};
}

// Each fill is written as form:element=value with a blank after it, so "1:2=pw " is the third
// element of the second form.
std::string Describe(const std::vector<nv::TWebFill>& fills) {
    std::string out;
    for (const auto& f : fills) out += std::to_string(f.Form) + ":" + std::to_string(f.Element) + "=" + f.Value + " ";
    return out;
}

TEST(WebFormRules, FillByPositionStoredNamesAndSequence) {
    const TWebForm search{{{"q", "text", "", 0}}};
    {
        auto rows = Rows(true, true);
        // The two flags at the end allow the user name and the password. Besides returning the
        // fills, the call notes in each row the name and type of the input it chose, which is how
        // a fill by position leaves names to store.
        EXPECT_EQ(Describe(nv::FillWebForm(rows, {search, LoginForm()}, "", true, true)), "1:1=bob 1:2=pw ")
            << "a form without a password input is never filled";
        EXPECT_EQ(rows[0].Name, "login");
        EXPECT_EQ(rows[0].Type, "text");
        EXPECT_EQ(rows[1].Name, "pwd");
        EXPECT_EQ(rows[1].Type, "password");
    }
    {
        auto rows = Rows(true, true);
        EXPECT_EQ(Describe(nv::FillWebForm(rows, {LoginForm()}, "<PASS><ENTER>", true, true)), "0:2=pw ")
            << "no <USER> in the sequence: no user name by position";
    }
    {
        // "Code" names an input the page does not have and gets nothing, while "PIN" goes into a
        // password input because its stored name says so.
        auto rows = Rows(false, false, {{"PIN", "pwd"}, {"Code", "zip"}});
        EXPECT_EQ(Describe(nv::FillWebForm(rows, {LoginForm()}, "", true, true)), "0:2=PIN-value ")
            << "fields fill only the inputs of their stored names";
    }
    {
        auto rows = Rows(true, true);
        // The case differs from the page's "login" on purpose: stored names match without regard
        // to it.
        rows[0].Name = "LOGIN";
        EXPECT_EQ(Describe(nv::FillWebForm(rows, {LoginForm()}, "<PASS>", true, false)), "0:1=bob ")
            << "a stored name fills without <USER>; a password not allowed stays out";
    }
}

TEST(WebFormRules, ReadBackFindsTokensAndValues) {
    // Neither field has a stored name, so each can be found only by what the inputs hold: its
    // token, in either case, or its value.
    auto rows = Rows(true, true, {{"PIN", ""}, {"Code", ""}});
    // The checkbox "d" holds the PIN's token and comes before "e". If it were not passed over, the
    // PIN would end up with the wrong input.
    const TWebForm page{{{"a", "text", "<user>", 0},
                         {"b", "text", "<PASS>", 1},  // a number input turned into text by the drop
                         {"c", "email", "Code-value", 2},
                         {"d", "checkbox", "<PIN>", 3},
                         {"e", "text", "<pin>", 4}}};
    nv::UpdateFromWebForm(rows, {page});
    EXPECT_EQ(rows[0].Name, "a");
    EXPECT_EQ(rows[1].Name, "b");
    EXPECT_EQ(rows[2].Name, "e") << "not fillable inputs are passed over";
    EXPECT_EQ(rows[3].Name, "c") << "the value equals the field's value";

    // An empty input belongs to the user name when the entry has none.
    auto noUser = Rows(false, true, {{"PIN", ""}});
    noUser[1].Value.clear();
    nv::UpdateFromWebForm(noUser, {{{{"x", "text", "", 0}, {"y", "text", "", 1}}}});
    EXPECT_EQ(noUser[0].Name, "") << "taken by the missing user name";
    EXPECT_EQ(noUser[1].Name, "");
}

TEST(WebFormRules, OnlyTheEntrysOriginGetsItsLogin) {
    const std::vector<std::string> urls{"https://bank.example.com/login", "http://intranet.example:8080/"};
    // Scheme, host and port are compared, with 443 taken as the default of https, and text before
    // an @ is not the host. The stored http address also lets its https page on the same port have
    // both values, but its plain http page only the user name. Without :8080 the port is 80 and
    // nothing matches.
    const struct {
        const char* Page;
        bool User;
        bool Pass;
    } cases[] = {
        {"https://bank.example.com/other?x=1", true, true},
        {"https://BANK.example.com:443/", true, true},
        {"http://bank.example.com/login", false, false},  // the stored https is not given up
        {"https://bank.example.com.evil.test/", false, false},
        {"https://user@bank.example.com/", true, true},
        {"http://intranet.example:8080/login", true, false},  // no password over http
        {"https://intranet.example:8080/login", true, true},
        {"http://intranet.example/", false, false},
        {"about:blank", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nv::PageMayGetUser(c.Page, urls), c.User) << c.Page;
        EXPECT_EQ(nv::PageMayGetPassword(c.Page, urls), c.Pass) << c.Page;
    }
}

// A number input cannot hold a text such as a token, which is why "pin" is one: the drop has to
// turn it into a text input first.
const char* const kLoginPage = R"(<!DOCTYPE html><html><body>
<form id="search"><input name="q" type="text"></form>
<form id="login"><input name="login" type="text"><input name="pin" type="number"><input name="pwd" type="password">
<input type="submit"></form></body></html>)";

// Runs a script on the page and waits for its answer.
QString Evaluate(nv::IBrowserView* page, const QString& script) {
    QString answer;
    auto done = std::make_shared<bool>(false);
    page->RunScript(script, [&answer, done](const QVariant& v) {
        answer = v.toString();
        *done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([done] { return *done; }, nv::test::kWaitMs)) << script.toStdString();
    return answer;
}

// The submit button is left out by the selector, and the rest comes back in page order in one
// string, such as "login=bob pin= pwd=".
QString Inputs(nv::IBrowserView* page) {
    return Evaluate(page, QStringLiteral("Array.from(document.querySelectorAll('#login input:not([type=submit])'))"
                                         ".map(e => e.name + '=' + e.value).join(' ')"));
}

class WebFormEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // Both servers give out the same page, so a difference in what gets filled can only come
        // from the origin.
        for (TLocalHttpServer* s : {&Home, &Other}) s->Set("/login", {200, "text/html", kLoginPage});
        Item.SetURL(Home.Root() + "login");
        Item.SetLogin("bob");
        Item.SetPass("pw");
        nv::TPswField& pin = Item.Fields.Add();
        pin.name = "PIN";
        pin.SetValue("1234");
    }
    // Navigates and waits for the automatic fill after the page loaded.
    void Load(nv::TfrmEditWebFormData& frm, const std::string& url) {
        bool filled = false;
        auto c = QObject::connect(&frm, &nv::TfrmEditWebFormData::Filled, [&] { filled = true; });
        frm.Navigate(QString::fromStdString(url));
        ASSERT_TRUE(QTest::qWaitFor([&] { return filled; }, 2 * nv::test::kWaitMs)) << url;
        QObject::disconnect(c);
    }
    TLocalHttpServer Home;
    TLocalHttpServer Other;
    nv::TInfo2Item Item;
};

TEST_F(WebFormEditor, FillsOnlyTheEntrysOriginAndOnAClickThatShowsTheHost) {
    nv::TfrmEditWebFormData frm(nullptr, Item);
    frm.show();
    nv::IBrowserView* page = frm.Browser();
    ASSERT_TRUE(page);

    Load(frm, Home.Root() + "login");
    // The PIN stays empty too: its field has no input name yet, and a field is not filled by
    // position.
    EXPECT_EQ(Inputs(page), QStringLiteral("login=bob pin= pwd=")) << "the password waits for https or a click";
    EXPECT_TRUE(Evaluate(page, QStringLiteral("navigator.userAgent")).contains(QStringLiteral("Trident/7.0")));
    EXPECT_EQ(Evaluate(page, QStringLiteral("document.querySelector('[name=q]').value")), QString());

    Load(frm, Other.Root() + "login");
    EXPECT_EQ(Inputs(page), QStringLiteral("login= pin= pwd=")) << "another origin gets nothing by itself";

    QString question;
    bool filled = false;
    QObject::connect(&frm, &nv::TfrmEditWebFormData::Filled, [&] { filled = true; });
    // The question is modal and would keep the test from reaching any later line, so the answer is
    // set up before the action is triggered. It waits until the box is the active window, notes
    // its text and then presses Yes.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, nv::test::kWaitMs));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    frm.acFillReal->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return filled; }, nv::test::kWaitMs));
    EXPECT_TRUE(question.contains(QStringLiteral("127.0.0.1"))) << question.toStdString();
    // After the click the password goes in as well, although the page is of another origin and
    // served over http.
    EXPECT_EQ(Inputs(page), QStringLiteral("login=bob pin= pwd=pw"));

    // A dragged token: the number input becomes text and is read back as the PIN's input.
    const QString pos = Evaluate(page, QStringLiteral("(function(){var r=document.querySelector('[name=pin]')"
                                                      ".getBoundingClientRect();return Math.round(r.x+r.width/2)+','"
                                                      "+Math.round(r.y+r.height/2);})()"));
    const QStringList xy = pos.split(u',');
    ASSERT_EQ(xy.size(), 2);
    // The 2 is the row to drop: user and password are rows 0 and 1, the PIN is row 2.
    frm.DropToken(QPoint(xy[0].toInt(), xy[1].toInt()), 2);
    // The page changes after DropToken has returned, so its type is asked for again and again
    // until it is "text".
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Evaluate(page, QStringLiteral("document.querySelector('[name=pin]').type")) == u"text"; }, nv::test::kWaitMs));
    bool updated = false;
    QObject::connect(&frm, &nv::TfrmEditWebFormData::Updated, [&] { updated = true; });
    frm.acUpdate->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated; }, nv::test::kWaitMs));

    ASSERT_EQ(frm.Rows().size(), 3u);
    EXPECT_EQ(frm.Rows()[2].Name, "pin");
    // This copies the rows' names into the entry. "login" and "pwd" were found by the fill by
    // position, "pin" by reading back the dropped token.
    frm.StoreFormIds();
    EXPECT_EQ(Item.LoginId(), "login");
    EXPECT_EQ(Item.PassId(), "pwd");
    EXPECT_EQ(Item.Fields[0].InputId, "pin");
}

TEST_F(WebFormEditor, CancelKeepsTheEntrysNames) {
    Item.SetLoginId("old");
    // The editor opened below is modal, so the timer has to be set first and finds it as the
    // active modal window.
    QTimer::singleShot(0, [] {
        auto* frm = qobject_cast<nv::TfrmEditWebFormData*>(QApplication::activeModalWidget());
        ASSERT_TRUE(frm);
        // A type in the first row shows that the fill has run and found an input. Cancelling
        // earlier would prove little, as there would be no new name yet that could replace "old".
        EXPECT_TRUE(QTest::qWaitFor([frm] { return !frm->Rows().empty() && !frm->Rows()[0].Type.empty(); }, 2 * nv::test::kWaitMs));
        frm->btnCancel->click();
    });
    EXPECT_FALSE(nv::ShowWebFormDataEditor(Item));
    EXPECT_EQ(Item.LoginId(), "old");
}

}  // namespace
