// The browser channel of the main window: an extension's connection answered
// from the open database, the choice among several entries, posted logins and
// the refused connection before the extension-password decision.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTcpServer>
#include <QWebSocket>

#include "MainWindowTestEnv.h"
#include "browser/BrowserChannel.h"
#include "browser/BrowserPrompts.h"
#include "base/FilePaths.h"
#include "browser/core/BrowserRequests.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "mainwindow/AutomationHost.h"

namespace {

// Sends the main window what a browser extension would send and checks the JSON replies and the
// database afterwards. The fixture opens a window with known entries, connects one socket at the
// first request and collects the replies, which arrive through the event loop, so tests wait for
// conditions. Questions to the user go to replaceable callbacks of w.Browser() or to the real
// prompts, answered by timers and dialog scripts. Many replies are compared as whole strings, so
// the order of their fields counts. The last tests call the window and the automation object
// directly, with recorded server requests.
constexpr const char* kMail = "11111111-1111-1111-1111-111111111111";
constexpr const char* kMail2 = "22222222-2222-2222-2222-222222222222";
constexpr const char* kBank = "33333333-3333-3333-3333-333333333333";
// Its password n3w differs from the "old" of the stored entries, so a changed entry can be told
// from an untouched one.
const std::string kLoginForm =
    "<forms><form><fields><input name=\"email\" type=\"text\">carl@example.org</input>"
    "<input name=\"pw\" type=\"password\">n3w</input></fields></form></forms>";

class BrowserRequestsWindowTest : public MainWindowTest {
protected:
    // Adds three entries to those of the written database: two for the same mail site, one for the
    // bank. The modified flag is cleared afterwards, so a test that finds it set knows that a
    // request did it.
    TfrmPassMain& OpenWithEntries() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("browser.pswd", "pw"), QStringLiteral("pw")));
        Add(kMail, "Mail", "ann\\x", "https://mail.example.com/login");
        Entry(kMail).EditURLs().Add("*mail.example.com*");  // every page of the site
        // The name starts with a blank, which the descriptions in a reply no longer have.
        Add(kMail2, " Mail 2", "bob", "https://mail.example.com/");
        Add(kBank, "Bank", "carl@example.org", "https://bank.example.org/");
        w.DatabaseSession().SetModified(false);
        // Counts as the user's decision about the extension password. Without it the channel
        // refuses the connection.
        SettingsContainer->IsValidAddOnPassword = true;
        EXPECT_TRUE(w.Browser().WebSocketServer()->IsListening());
        return w;
    }
    void Add(const char* fp, const char* name, const char* user, const char* url) {
        TInfo2Item& e = Window->WorkingFile()->Passwords.Add();
        // The fingerprint is fixed, because the replies quote it and are compared literally.
        e.SetFingerPrint(fp);
        e.ID = name;
        e.SetLogin(user);
        e.SetPass("old");
        e.SetURL(url);
    }
    // The result is dereferenced without a check, so this is for fingerprints known to be in the
    // list.
    TInfo2Item& Entry(const char* fp) { return *Window->WorkingFile()->Passwords.FindByFinger(fp, true); }
    static bool WaitFor(const std::function<bool()>& done) { return nv::test::WaitUntil(done); }
    // One request on the extension's connection; the replies that came for it. For a
    // request without a reply, a checkState follows: the channel answers in order, so
    // what came before its answer is the request's.
    QStringList Send(const std::string& request, int replies = 1) {
        // This also clears Replies, so what is returned belongs to this request.
        SendOnly(request);
        if (replies > 0) {
            EXPECT_TRUE(WaitFor([&] { return Replies.size() >= replies; })) << request;
            return Replies;
        }
        Socket->sendTextMessage(QStringLiteral(R"({"cmd":"checkState"})"));
        const auto probed = [&] { return !Replies.isEmpty() && Replies.back().contains(QLatin1String(R"("cmd":"checkState")")); };
        EXPECT_TRUE(WaitFor(probed)) << request;
        // The probe's own answer is taken out, so an empty list means that the request had no
        // reply.
        if (probed()) Replies.removeLast();
        return Replies;
    }
    // The request alone, on the connection opened at the first.
    void SendOnly(const std::string& request) {
        if (!Socket) {
            // The argument is the origin sent in the handshake; the text about a blocked
            // connection names it.
            Socket = std::make_unique<QWebSocket>(QStringLiteral("chrome-extension://norvane"));
            QObject::connect(Socket.get(), &QWebSocket::textMessageReceived, [this](const QString& m) { Replies << m; });
            // The port is asked from the running server, since the setting can be 0 while the
            // server listens on a real port.
            Socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(Window->Browser().WebSocketServer()->Port())));
            EXPECT_TRUE(WaitFor([&] { return Socket->state() == QAbstractSocket::ConnectedState; }));
        }
        // Cleared before sending, so a late reply to an earlier request is not kept apart from the
        // new ones; a test that needs it must wait first.
        Replies.clear();
        Socket->sendTextMessage(QString::fromStdString(request));
    }
    // The fields the program puts into its replies. The version comes from the window, so the
    // expected texts hold for any version.
    std::string Added() const {
        return R"("clientVersion":")" + Window->ClientVersion().toStdString() + R"(","encoding":"base64")";
    }
    void TearDown() override {
        // The connection goes first, while the window and its server are still there.
        Socket.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<QWebSocket> Socket;
    QStringList Replies;
};

TEST_F(BrowserRequestsWindowTest, AnExtensionIsAnsweredFromTheOpenDatabase) {
    TfrmPassMain& w = OpenWithEntries();
    // Both mail entries match, kMail2 by its address and kMail by its pattern as well; the bank on
    // another host does not, so matches is 2.
    EXPECT_EQ(Send(R"({"cmd":"queryURL","url":"https://mail.example.com/"})").value(0).toStdString(),
              R"({"cmd":"queryURL","url":"https://mail.example.com/",)" + Added() + R"(,"matches":"2","entries":[")" +
                  kMail2 + R"(",")" + kMail + R"("],"users":["bob","ann\\\\x"],"descrs":["Mail 2","Mail"]})");
    // A search result has the name, the identifier, the address and the user, but no password.
    EXPECT_EQ(Send(R"({"cmd":"searchEntries","term":"bank"})").value(0).toStdString(),
              R"({"cmd":"searchEntries","term":"bank",)" + Added() + R"(,"matches":"1","entries":[{"name":"Bank","uuid":")" +
                  kBank + R"(","url":"https://bank.example.org/","user":"carl@example.org"}]})");
    EXPECT_EQ(Send(R"({"cmd":"checkState"})").value(0).toStdString(),
              R"({"cmd":"checkState",)" + Added() +
                  R"(,"state":"ready","clientAlive":"1","dbName":"browser.pswd","dialogTimeout":"10000"})");

    // One match: the form filled from the entry at once.
    std::string form = "<forms><form><fields><input name=\"email\" type=\"text\"></input>"
                       "<input name=\"pw\" type=\"password\"></input></fields></form></forms>";
    const std::string request =
        R"({"cmd":"loadWebForm","url":"https://bank.example.org/","xml":")" + Base64EncodeString(form) + R"("})";
    std::string filled = form;
    // The expected form is made by the same call on the same entry. The assertion after it makes
    // sure something was filled in, as comparing two empty forms would prove nothing.
    Entry(kBank).CompleteWebForm(filled);
    ASSERT_NE(filled.find("carl@example.org"), std::string::npos);
    EXPECT_EQ(Send(request).value(0).toStdString(), R"({"cmd":"loadWebForm",)" + Added() + R"(,"matches":"1","xml":")" +
                                                        Base64EncodeString(filled) + R"(","uuid":")" + kBank +
                                                        R"(","url":"https://bank.example.org/"})");

    // Ignoring a site changes the database.
    EXPECT_TRUE(Send(R"({"cmd":"ignore","url":"https://www.shop.example/a/b?q=1"})", 0).isEmpty());
    EXPECT_GE(Window->WorkingFile()->SitesToIgnore.IndexOf("*shop.example/a*"), 0);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // The editor opens after the reply.
    std::vector<std::string> edited;
    // Takes the place of the editor, notes the entry and returns false, as if the user had changed
    // nothing.
    w.EntryCommands().EntryDialogs.EntryEditor = [&](TInfo2Item& item, bool) {
        edited.push_back(item.FingerPrint());
        return false;
    };
    EXPECT_EQ(Send(std::string(R"({"cmd":"editEntry","uuid":")") + kBank + R"("})").value(0).toStdString(),
              std::string(R"({"cmd":"editEntry","uuid":")") + kBank + R"(",)" + Added() + "}");
    // The reply is already here while the editor may not have been called yet, so its call is
    // waited for.
    EXPECT_TRUE(WaitFor([&] { return !edited.empty(); }));
    EXPECT_EQ(edited, std::vector<std::string>{kBank});
}

TEST_F(BrowserRequestsWindowTest, SeveralMatchesAreAnsweredAfterTheUsersChoice) {
    TfrmPassMain& w = OpenWithEntries();
    std::vector<std::string> offered;
    std::string choice = kMail2;
    // The callback gets the page's address and the matching entries and returns the fingerprint of
    // the chosen one. An empty string means that the user cancelled.
    w.Browser().SelectEntryForWebForm = [&](const std::string& url, const std::vector<TBrowserEntry>& matches) {
        EXPECT_EQ(url, "https://mail.example.com/");
        // The count is raised although this callback shows no dialog, so the caller does it around
        // the question.
        EXPECT_GT(ModalDialogCount(), 0);
        for (const TBrowserEntry& m : matches) offered.push_back(m.FingerPrint);
        return choice;
    };
    // The request brought no form, so the reply has no xml and names just the chosen entry and its
    // address, with a line break at the end.
    EXPECT_EQ(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})").value(0).toStdString(),
              R"({"cmd":"loadWebForm",)" + Added() + R"(,"uuid":")" + kMail2 + R"(","url":"https://mail.example.com/"})" + "\r\n");
    EXPECT_EQ(offered, (std::vector<std::string>{kMail, kMail2}));
    // Cancelled: a line break only.
    choice.clear();
    // The channel takes a load of the same address within a second for a repeat: the real second passes.
    QTest::qWait(1100);
    EXPECT_EQ(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})"), QStringList{QStringLiteral("\r\n")});
}

TEST_F(BrowserRequestsWindowTest, TheInstalledPromptsAnswerTheChoiceAndStoreANewLogin) {
    TfrmPassMain& w = OpenWithEntries();
    // Puts the real dialogs behind the callbacks. They rely on the global BrowserPromptServices,
    // which has to be emptied again.
    w.Browser().InstallBrowserPrompts();
    w.Browser().LoadNewEntryFavicon = nullptr;  // no downloads here
    struct TReset {
        // A destructor does this even when a failed assertion leaves the test early.
        ~TReset() { BrowserPromptServices() = {}; }
    } reset;
    // Runs act once on the prompt named when it shows.
    auto whenShown = [](const char* name, std::function<void(QWidget*)> act) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
            for (QWidget* p : QApplication::topLevelWidgets())
                if (p->objectName() == QLatin1String(name) && p->isVisible()) {
                    // Stopped before the prompt is used: the click can run further events, and the
                    // timer must not act on the same prompt twice.
                    timer->stop();
                    timer->deleteLater();
                    act(p);
                    return;
                }
        });
        // Started before the request is sent, because the prompt blocks in its own event loop and
        // something already running has to answer it.
        timer->start();
    };
    whenShown("frmSelectPassword", [](QWidget* p) {
        auto* list = p->findChild<QTreeWidget*>(QStringLiteral("lvPasswords"));
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // Drops any selection the prompt made itself, so the row chosen next is the only one.
        list->clearSelection();
        list->topLevelItem(1)->setSelected(true);  // by user name: ann, bob
        p->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})").value(0).toStdString(),
              R"({"cmd":"loadWebForm",)" + Added() + R"(,"uuid":")" + kMail2 + R"(","url":"https://mail.example.com/"})" + "\r\n");

    const int before = Window->WorkingFile()->Passwords.Count();
    whenShown("frmAddPassword", [](QWidget* p) {
        p->findChild<TPasswordEditXP*>(QStringLiteral("PassIDEdit"))->SetText(QStringLiteral("Shop account"));
        p->findChild<QPushButton*>(QStringLiteral("bbnOk"))->click();
    });
    Send(R"({"cmd":"postWebForm","url":"https://shop.example/login","title":"Shop","xml":")" +
             Base64EncodeString(kLoginForm) + R"("})",
         0);
    // A posted login has no reply, so the sign that the prompt was answered is the grown list.
    ASSERT_TRUE(WaitFor([&] { return Window->WorkingFile()->Passwords.Count() == before + 1; }));
    // The new entry goes to the end of the top level, so its index is the former count.
    EXPECT_EQ(Window->WorkingFile()->Passwords[before].ID, "Shop account");
    EXPECT_EQ(Window->WorkingFile()->Passwords[before].GetPass(), "n3w");
    EXPECT_TRUE(w.DatabaseSession().Modified());
}

// An https entry fills https pages at once; the same site over http, ftp or
// without a scheme gets the login only after the user confirmed it, and a
// refusal sends nothing of the entry.
TEST_F(BrowserRequestsWindowTest, AnHttpsEntryFillsAnotherSchemeOnlyWhenConfirmed) {
    TfrmPassMain& w = OpenWithEntries();
    w.Browser().InstallBrowserPrompts();
    struct TReset {
        ~TReset() { BrowserPromptServices() = {}; }
    } reset;
    const std::string form = "<forms><form><fields><input name=\"email\" type=\"text\"></input>"
                             "<input name=\"pw\" type=\"password\"></input></fields></form></forms>";
    std::string filled = form;
    Entry(kBank).CompleteWebForm(filled);
    int loads = 0;
    const auto load = [&](const std::string& url) {
        // A query of its own each time: no repeated load of one address, the same match.
        return Send(R"({"cmd":"loadWebForm","url":")" + url + "?n=" + std::to_string(++loads) + R"(","xml":")" +
                    Base64EncodeString(form) + R"("})")
            .value(0)
            .toStdString();
    };
    // The url in the reply is the entry's own address and not the page's, so the query added to
    // each load does not appear in it.
    const std::string answer = R"({"cmd":"loadWebForm",)" + Added() + R"(,"matches":"1","xml":")" +
                               Base64EncodeString(filled) + R"(","uuid":")" + kBank + R"(","url":"https://bank.example.org/"})";
    EXPECT_EQ(load("https://bank.example.org/"), answer);  // no question
    // The host is the same in all three; the scheme alone, or its absence, makes the difference.
    for (const char* url : {"http://bank.example.org/", "ftp://bank.example.org/", "bank.example.org/"}) {
        SCOPED_TRACE(url);
        QString question;
        {
            // A script of its own in an inner block, so the answer No is gone before the next
            // script answers Yes.
            TDialogScript script;
            script.Then(Click(QStringLiteral("No"), &question));
            // A refusal gives a bare line break, the same reply as a cancelled choice, and so
            // tells the page nothing about the entry.
            EXPECT_EQ(load(url), "\r\n");
        }
        // The question has to name the entry as well as the page that asks, or the user could not
        // judge it.
        EXPECT_TRUE(question.contains(QStringLiteral("Bank"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QString::fromLatin1(url))) << question.toStdString();
        TDialogScript script;
        script.Then(Click(QStringLiteral("Yes")));
        const std::string reply = load(url);
        EXPECT_NE(reply.find(Base64EncodeString(filled)), std::string::npos) << reply;
    }
}

TEST_F(BrowserRequestsWindowTest, APostedLoginIsStoredOnceAndUpdatesTheEntryThatFilledTheForm) {
    TfrmPassMain& w = OpenWithEntries();
    int asked = 0;
    // Counts the questions and agrees to each one: the raised count is above 0, so the result is
    // true.
    w.Browser().ConfirmAddPassword = [&](TInfo2Item&, TInfo2Items*&) { return ++asked > 0; };
    const int before = Window->WorkingFile()->Passwords.Count();
    const std::string post = R"({"cmd":"postWebForm","url":"https://shop.example/login?next=1","title":"Shop","xml":")" +
                             Base64EncodeString(kLoginForm) + R"("})";
    EXPECT_TRUE(Send(post, 0).isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Window->WorkingFile()->Passwords.Count() == before + 1; }));
    const TInfo2Item& added = Window->WorkingFile()->Passwords[before];
    EXPECT_EQ(added.ID, "Shop");
    // The query is cut off: the login was posted from /login?next=1 and the entry keeps /login. A
    // pattern for the whole site, *shop.example*, is added beside it.
    EXPECT_EQ(added.GetURL(), "https://shop.example/login");
    ASSERT_EQ(added.URLs().Count(), 1);
    EXPECT_EQ(added.URLs()[0], "*shop.example*");
    EXPECT_EQ(added.GetLogin(), "carl@example.org");
    EXPECT_EQ(added.GetPass(), "n3w");
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // The same address again within 2 s: nothing.
    Send(post, 0);
    // The repeat is dropped before the question, so the user is not asked a second time.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Window->WorkingFile()->Passwords.Count(), before + 1);

    // A login for the entry that just filled the form: its password is offered for updating.
    int updates = 0;
    w.Browser().ConfirmUpdatePassword = [&](TInfo2Item& item) {
        // The item shown for confirmation already has the posted password.
        EXPECT_EQ(item.GetPass(), "n3w");
        return ++updates > 0;
    };
    // This load makes the bank entry the one that filled the form, so the login posted next from
    // that address updates it and adds nothing.
    Send(R"({"cmd":"loadWebForm","url":"https://bank.example.org/"})");
    Send(R"({"cmd":"postWebForm","url":"https://bank.example.org/","title":"Bank","xml":")" + Base64EncodeString(kLoginForm) +
             R"("})",
         0);
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }));
    EXPECT_EQ(Entry(kBank).GetPass(), "n3w");
    // The update also notes the name of the form field that held the user name, here email.
    EXPECT_EQ(Entry(kBank).LoginId(), "email");
    // Still 1: an update goes to its own question and not to the one for new entries.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Window->WorkingFile()->Passwords.Count(), before + 1);
}

// Each posted login travels with its own call: logins posted back to back, or
// while the first is still asked about, are each offered, in order.
TEST_F(BrowserRequestsWindowTest, LoginsPostedBackToBackAreEachOfferedInOrder) {
    TfrmPassMain& w = OpenWithEntries();
    // The site serves as host and as title, so the name of an offered entry tells which post it
    // came from.
    const auto post = [](const std::string& site) {
        return QString::fromStdString(R"({"cmd":"postWebForm","url":"https://)" + site + R"(/login","title":")" + site +
                                      R"(","xml":")" + Base64EncodeString(kLoginForm) + R"("})");
    };
    std::vector<std::string> offered;
    w.Browser().ConfirmAddPassword = [&](TInfo2Item& item, TInfo2Items*&) {
        offered.push_back(item.ID);
        // The third login is posted while the first one is still being asked about, after the
        // second has already been sent.
        if (offered.size() == 1) {
            // The prompt runs the event loop; the checkState reply shows the channel took the third.
            Replies.clear();
            Socket->sendTextMessage(post("c.example"));
            Socket->sendTextMessage(QStringLiteral(R"({"cmd":"checkState"})"));
            EXPECT_TRUE(WaitFor([&] { return !Replies.isEmpty(); }));
        }
        return true;
    };
    // The posts below use Socket directly, and it does not exist until a first request has
    // connected it.
    ASSERT_EQ(Send(R"({"cmd":"checkState"})").size(), 1);  // connected
    const int before = Window->WorkingFile()->Passwords.Count();
    Socket->sendTextMessage(post("a.example"));
    Socket->sendTextMessage(post("b.example"));
    ASSERT_TRUE(WaitFor([&] { return offered.size() == 3; })) << offered.size();
    // The login posted during the first question comes last and does not overtake the second.
    EXPECT_EQ(offered, (std::vector<std::string>{"a.example", "b.example", "c.example"}));
    ASSERT_EQ(Window->WorkingFile()->Passwords.Count(), before + 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Window->WorkingFile()->Passwords[before + i].ID, offered[i]);
}

TEST_F(BrowserRequestsWindowTest, BeforeThePasswordDecisionTheConnectionIsRefusedAndTheUserAsked) {
    TfrmPassMain& w = OpenWithEntries();
    // Takes back the decision that OpenWithEntries had entered.
    SettingsContainer->IsValidAddOnPassword = false;
    QStringList warnings;
    // The user's decision as a callback: it gets the text of the warning, and setting the flag
    // lets later requests through.
    w.Browser().SetAddOnPassword = [&](const QString& warning) {
        warnings << warning;
        SettingsContainer->IsValidAddOnPassword = true;
        return true;
    };
    // Send would wait for a reply, and a refused request gets none.
    SendOnly(R"({"cmd":"checkState"})");
    ASSERT_TRUE(WaitFor([&] { return !warnings.isEmpty(); }));
    EXPECT_TRUE(Replies.isEmpty());
    EXPECT_EQ(warnings, QStringList{QStringLiteral("An incoming connection from chrome-extension://norvane was blocked.")});
    // Send finds Socket already set and does not connect again, so the answer comes over the same
    // connection once the decision is made.
    EXPECT_EQ(Send(R"({"cmd":"checkState"})").size(), 1);
}

TEST_F(BrowserRequestsWindowTest, AnOlderPasswordDigestIsUpgradedAndSavedAtTheFirstRightPassword) {
    OpenWithEntries();
    // An older settings file has a plain SHA-1 digest in hex, without a salt.
    SettingsContainer->SetAddOnPassword(Sha1Hex("s3cret"));
    // The closing brace is left off on purpose, so that a password field can be appended to the
    // same request.
    const std::string request = R"({"cmd":"queryURL","url":"https://bank.example.org/")";
    const std::string refused = R"({"cmd":"queryURL","url":"https://bank.example.org/","error":"passwordRequired"})";
    EXPECT_EQ(Send(request + "}"), QStringList{QString::fromStdString(refused)});
    // A wrong password waits before its refusal comes, and changes nothing.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Send(request + R"(,"password":"guess"})"), QStringList{QString::fromStdString(refused)});
    // The 50 ms of slack allow for timers that fire a little early; without the delay the reply
    // would come almost at once.
    EXPECT_GE(timer.elapsed(), TBrowserRequests::kConnectionDelayMs - 50);
    // Still no salt, so a wrong password does not set off the upgrade.
    EXPECT_TRUE(SettingsContainer->AddOnPasswordSalt.empty());

    const QStringList answer = Send(request + R"(,"password":"s3cret"})");
    ASSERT_EQ(answer.size(), 1);
    EXPECT_TRUE(answer[0].contains(QStringLiteral(R"("entries":[")") + QLatin1String(kBank)));
    // The settings file holds the salted digest at once.
    TSettingsContainer saved;
    // Read from the file into a fresh container, so this proves what was saved and not just what
    // the running program has in memory.
    ASSERT_TRUE(saved.LoadFromFile(ChangeFileExt(SettingsFileName, ".appdata")));
    EXPECT_EQ(saved.AddOnPasswordIterations, kPasswordHashIterations);
    // 64 characters against the 40 of a SHA-1 digest in hex, so the digest itself was replaced and
    // not merely salted.
    EXPECT_EQ(saved.AddOnPassword().size(), 64u);
    EXPECT_TRUE(saved.CheckAddOnPassword("s3cret"));
    EXPECT_NE(saved.AddOnPassword(), Sha1Hex("s3cret"));
}

TEST_F(BrowserRequestsWindowTest, TheChannelMovesOnlyWhenItsPortChanges) {
    TfrmPassMain& w = Open();
    TBrowserChannel* first = w.Browser().WebSocketServer();
    ASSERT_TRUE(first->IsListening());
    w.Browser().UpdateWebSocketPort(first->Port());
    // The pointer is compared: for an unchanged port the server object stays, and open connections
    // with it.
    EXPECT_EQ(w.Browser().WebSocketServer(), first);
    // A port from a server outside 1024..65535 is not taken.
    for (int port : {0, 80, 1023, 65536, -1}) {
        w.Browser().ApplyAddonPort(port);
        EXPECT_EQ(w.Browser().WebSocketServer(), first) << port;
    }
    // The refused ports were not stored in the setting either.
    EXPECT_EQ(WebSocketPort, 0);
    // Another port: a new server there.
    QTcpServer probe;
    // Without a port number the system picks a free one, which the channel is given next.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int free = probe.serverPort();
    // The probe has to let go of the port before the channel can listen on it.
    probe.close();
    w.Browser().ApplyAddonPort(free);
    EXPECT_EQ(WebSocketPort, free);
    EXPECT_TRUE(w.Browser().WebSocketServer()->IsListening());
    EXPECT_EQ(w.Browser().WebSocketServer()->Port(), free);
}

}  // namespace

namespace {

// Posted logins on a server database: a new entry is created on the server, an
// update locks, updates and unlocks, and a refused update keeps the entry as it was.
TEST_F(BrowserRequestsWindowTest, PostedLoginsOnAServerDatabaseGoThroughTheServer) {
    TfrmPassMain& w = OpenWithEntries();
    // Setting the location is enough to send changes through ServerRequests. The callbacks below
    // stand for the server and note the order of the calls.
    Window->CurrentFile().Location = flPWDServer;
    std::vector<std::string> calls;
    bool updateAnswer = false;
    w.ServerRequests.LastServerResponse = [] { return QStringLiteral("Refused by the server."); };
    w.ServerRequests.CreateItem = [&](TInfo2Item*, TInfo2Item& item) {
        calls.push_back("create " + item.GetLogin());
        return false;
    };
    w.ServerRequests.LockItem = [&](TInfo2Item& item) {
        calls.push_back("lock " + item.ID);
        return true;
    };
    w.ServerRequests.UpdateItem = [&](TInfo2Item& item) {
        calls.push_back("update " + item.ID + " " + item.GetPass());
        return updateAnswer;
    };
    w.ServerRequests.UnlockItem = [&](TInfo2Item& item) {
        calls.push_back("unlock " + item.ID);
        return true;
    };
    w.Browser().ConfirmAddPassword = [](TInfo2Item&, TInfo2Items*&) { return true; };
    w.Browser().ConfirmUpdatePassword = [](TInfo2Item&) { return true; };
    // Builds a login as it would come from a form and skips the socket, so the test can look at
    // the result of AddNewBrowserPassword itself.
    const auto captured = [](const char* login, const char* url) {
        auto item = std::make_unique<TInfo2Item>();
        item->ID = "Captured";
        item->SetLogin(login);
        item->SetPass("n3w");
        item->SetURL(url);
        return item;
    };

    // A new login the server refuses stays in the local folder, after the server's answer.
    const int before = Window->WorkingFile()->Passwords.Count();
    std::unique_ptr<TInfo2Item> fresh = captured("dora", "https://shop.example/");
    {
        TDialogScript script;
        QString shown;
        script.Then(Click(QStringLiteral("OK"), &shown));
        // The result is true here, where an entry was added, and false for both updates below, the
        // refused one and the accepted one. It does not tell whether the server agreed.
        EXPECT_TRUE(w.Browser().AddNewBrowserPassword("https://shop.example/", fresh));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(shown.contains(QStringLiteral("Refused by the server."))) << shown.toStdString();
    }
    EXPECT_EQ(Window->WorkingFile()->Passwords.Count(), before + 1);
    EXPECT_EQ(calls, std::vector<std::string>{"create dora"});

    // An update the server refuses: unlocked again, the local entry keeps its password.
    calls.clear();
    // Has the address and the user of the bank entry, so it is taken as an update of it, although
    // no form was filled before.
    std::unique_ptr<TInfo2Item> login = captured("carl@example.org", "https://bank.example.org/");
    {
        TDialogScript script;
        script.Then(Click(QStringLiteral("OK")));
        EXPECT_FALSE(w.Browser().AddNewBrowserPassword("https://bank.example.org/", login));
        EXPECT_TRUE(script.Done());
    }
    // The unlock follows a refused update too; otherwise the entry would stay locked on the
    // server.
    EXPECT_EQ(calls, (std::vector<std::string>{"lock Bank", "update Bank n3w", "unlock Bank"}));
    // The server was offered n3w, yet the local entry still has the old password: it changes only
    // after the server has agreed.
    EXPECT_EQ(Entry(kBank).GetPass(), "old");
    EXPECT_EQ(Entry(kBank).LoginId(), "");

    // Accepted: the same order, and the entry has the new password.
    calls.clear();
    updateAnswer = true;
    w.DatabaseSession().SetModified(false);
    login = captured("carl@example.org", "https://bank.example.org/");
    EXPECT_FALSE(w.Browser().AddNewBrowserPassword("https://bank.example.org/", login));
    EXPECT_EQ(calls, (std::vector<std::string>{"lock Bank", "update Bank n3w", "unlock Bank"}));
    EXPECT_EQ(Entry(kBank).GetPass(), "n3w");
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // Back to local before the window is closed.
    Window->CurrentFile().Location = flLocal;
}

// The file tools' password through the automation object: a new encrypted-file
// entry in the chosen folder, saved at once; declined, nothing; refused by the
// server, nothing either.
TEST_F(BrowserRequestsWindowTest, AStoredFilePasswordBecomesAnEncryptedFileEntry) {
    TfrmPassMain& w = OpenWithEntries();
    TInfo2Item& docs = Window->WorkingFile()->Passwords.Add();
    docs.SetIsGroup(true);
    docs.ID = "Docs";
    w.DatabaseSession().SetModified(false);
    // Off, so a save that follows cannot be due to the general setting.
    AutoSave = false;
    // The host also gets the window here, because storing a password has to ask the user through
    // it.
    TMainAutomationHost host(w.DatabaseSession(), &w);
    TnvApplication app(host);
    int asked = 0;
    bool add = false;
    // The folder is passed by reference and starts as the top level; what the callback sets is
    // where the entry goes. The entry's name can be changed in the same way.
    w.Browser().StorePasswordForFiles = [&](TWindowId window, TInfo2Item& item, TInfo2Items*& folder) {
        ++asked;
        EXPECT_EQ(window, 7u);
        // Two files are given, and the proposed name is that of the last one, without its folder.
        EXPECT_EQ(item.ID, "b.pwde");
        EXPECT_EQ(item.InfoClass(), icEncryptedFile);
        EXPECT_EQ(item.GetPass(), "f1les");
        EXPECT_EQ(item.Fields.Count(), 2);
        EXPECT_EQ(folder, &Window->WorkingFile()->Passwords);
        EXPECT_EQ(item.ParentItem(), nullptr) << "in no list yet";
        folder = &docs.SubItems;
        item.ID = "Tax papers";
        return add;
    };
    const std::string files = "/home/u/tax/a.pwde\n/home/u/tax/b.pwde\n";
    EXPECT_EQ(app.StorePassword(7, files, EncryptString("f1les")), S_OK);
    // Declining is no error: the call returns S_OK, and the untouched folder and flag show that
    // nothing was stored.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(docs.SubItems.Count(), 0);
    EXPECT_FALSE(w.DatabaseSession().Modified());

    add = true;
    EXPECT_EQ(app.StorePassword(7, files, EncryptString("f1les")), S_OK);
    ASSERT_EQ(docs.SubItems.Count(), 1);
    const TInfo2Item& added = docs.SubItems[0];
    EXPECT_EQ(added.ID, "Tax papers");
    EXPECT_EQ(added.ImageIndex, 61);
    EXPECT_FALSE(added.FingerPrint().empty());
    // The paths came separated by \n and are given back with \r\n after each one.
    EXPECT_EQ(added.Fields.GetFiles(), "/home/u/tax/a.pwde\r\n/home/u/tax/b.pwde\r\n");
    // Saved at once although automatic saving is off, which it stays.
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // The save goes through the timer, which runs now even though AutoSave is false.
    EXPECT_TRUE(w.TimerAutoSave->isActive());
    EXPECT_FALSE(AutoSave);
    // The file tools get the password back for the same files.
    std::string password;
    // One of the two paths is enough to find the entry. No other program is set as the caller, so
    // no permission prompt comes up.
    EXPECT_EQ(app.GetPassword(7, "/home/u/tax/b.pwde", password), S_OK);
    EXPECT_EQ(DecryptString(password), "f1les");

    Window->CurrentFile().Location = flPWDServer;
    w.ServerRequests.CreateItem = [&docs](TInfo2Item* folder, TInfo2Item&) {
        // The prompt chose the list docs.SubItems, while the server is given the group entry that
        // owns it.
        EXPECT_EQ(folder, &docs);
        return false;
    };
    w.ServerRequests.LastServerResponse = [] { return QStringLiteral("No insert right."); };
    {
        TDialogScript script;
        QString shown;
        script.Then(Click(QStringLiteral("OK"), &shown));
        // Unlike a browser login, which stays in the local folder when the server refuses it, this
        // entry is dropped, and the caller is told with E_FAIL.
        EXPECT_EQ(app.StorePassword(7, files, EncryptString("f1les")), E_FAIL);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, QStringLiteral("No insert right."));
    }
    EXPECT_EQ(docs.SubItems.Count(), 1);
    Window->CurrentFile().Location = flLocal;

    // The database closes while the prompt is up: nothing is stored anywhere.
    w.Browser().StorePasswordForFiles = [&w](TWindowId, TInfo2Item&, TInfo2Items*&) {
        // Cleared so that closing finds no changes to ask about.
        w.DatabaseSession().SetModified(false);
        w.Opener().ClosePasswordFile();
        // The user agrees although the database is gone, so the folder the prompt was given no
        // longer exists. The answer must not be acted on, and the caller gets S_FALSE.
        return true;
    };
    EXPECT_EQ(app.StorePassword(7, files, EncryptString("f1les")), S_FALSE);
    EXPECT_EQ(Window->WorkingFile(), nullptr);
}

}  // namespace
