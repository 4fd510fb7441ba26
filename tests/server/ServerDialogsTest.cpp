/*
 * Runs the server dialogs and the session behind them as a user would, partly against a server
 * started as a child process on this machine. A modal dialog blocks its caller, so a test first
 * fills a TDialogScript with steps and then makes the blocking call; a step checks the window it
 * is given, fills it and leaves the button press to Later. The options such as ServerAddress and
 * ServerPort are globals that the code under test reads and writes, so the fixture resets them
 * before each test. Tests that register a session or main window globally must unregister it
 * before these locals go out of scope.
 */
#include "server/ServerDialogs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "../locations/DialogScript.h"
#include "QtWait.h"
#include "ServerPeer.h"
#include "app/SettingsKeys.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "virtualkeyboard/VirtualKeyboard.h"
#include "server/ServerSession.h"
#include "server/core/ServerProtocol.h"

using namespace nv;
using namespace nvtest;

namespace {

using namespace dialog_steps;

// A fixed workstation, so that expected texts can be literal: the sign-in layout test looks for
// this SamUserName in the login box in mode 0.
TWorkstation Desk() {
    TWorkstation w;
    w.MachineID = std::string(40, 'a');
    w.ComputerName = "DESK01";
    w.SamUserName = "DESK01\\alice";
    return w;
}

// Returns the long time-outs of PatientSettings, 30 seconds each, in spite of the name. The result
// is a copy, so a test can change one limit for itself.
TServerSettings Fast() {
    return PatientSettings();
}

// Clicks a button of the dialog once the script reaches it.
TDialogScript::TStep Click(const char* form, const char* button, std::function<void(QWidget*)> fill = {}) {
    // The step runs long after Click has returned, so everything is captured by value. For form
    // and button that copies just the pointers: pass string literals or text that outlives the
    // script.
    return [=](QWidget* w) {
        // Another window is not this step's business: it stays untouched and the step reports that
        // it did not answer.
        if (w->objectName() != QLatin1String(form)) return false;
        // Filling comes before the click, as the button may still be disabled until the fields
        // have their text.
        if (fill) fill(w);
        auto* b = Find<QPushButton>(w, button);
        // A direct click could close the dialog or open a nested one while the step is still
        // running; handing it to Later lets the step return first.
        TDialogScript::Later([b] { b->click(); });
        return true;
    };
}

// Presses the message box button with the caption given.
// The box's text, its details (when it has any) after a line "--".
TDialogScript::TStep Press(const QString& caption, QString* text = nullptr, bool tick = false) {
    // The text pointer is written when the box appears, not when Press is called, so the string
    // must live until the script has run.
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        // Read before the button goes down, while the box still exists. Markup is stripped so that
        // tests can compare plain words.
        if (text) {
            *text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
            if (!box->detailedText().isEmpty()) *text += QStringLiteral("\n--\n") + box->detailedText();
        }
        // The tick must be set before the click, since the answer is worked out from both. A box
        // without a check box ignores the request.
        if (tick && box->checkBox()) box->checkBox()->setChecked(true);
        // Captions are compared without the mnemonic mark, so "&OK" matches "OK".
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == caption) {
                TDialogScript::Later([b] { b->click(); });
                return true;
            }
        // A missing caption is recorded as a failure here, with the box's text, because the box
        // stays open and the caller would otherwise just seem to hang.
        ADD_FAILURE() << "no button " << caption.toStdString() << " in " << box->text().toStdString();
        return false;
    };
}

// Collects notifications in the order they arrive, so Texts.back() is the latest. The three
// numbers are ignored.
struct Notices : IMainWindow {
    QStringList Texts;
    void ShowNotification(const QString& text, int, int, int) override { Texts << text; }
};

// Holds what the tests share: one set of certificates for the whole suite and a known state of the
// global options for each test.
class ServerDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pki = new TestPki;
        // OpenSSL takes its default trusted certificates from the file named here, so the client
        // accepts what the test CA has signed. It has to be set before a client loads its trust
        // settings.
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() { delete Pki; }
    // Tests overwrite these globals, and a successful sign-in stores the typed address in them, so
    // no test may rely on what the one before it left.
    void SetUp() override {
        ServerAddress = "vault.example.org";
        ServerPort = 25016;
        ServerLogin = "alice";
        SignOnMode = 1;
        ReconnectAuto = true;
        ReconnectAttempts = 3;
        ReconnectInterval = 30;
    }
    std::vector<std::string> Tls() const { return {"--cert", Pki->Good, "--key", Pki->Key}; }
    // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite, and not usable
    // outside that span.
    static TestPki* Pki;
};
TestPki* ServerDialogs::Pki = nullptr;

}  // namespace

TEST_F(ServerDialogs, SignInLayoutFollowsTheMode) {
    TServerClient client(Fast(), Desk(), nullptr, nullptr);
    bool token = false;
    TfrmServerLogin frm(&client);
    // Captures token by reference, so each row below can change the answer before it switches the
    // mode.
    frm.HasAzureRefreshToken = [&] { return token; };
    frm.AzureUserPrincipalName = [] { return std::string("anna@example.org"); };
    frm.show();
    EXPECT_EQ(Find<QLineEdit>(&frm, "edServer")->text(), QStringLiteral("vault.example.org"));
    EXPECT_EQ(Find<QLineEdit>(&frm, "edPort")->text(), QStringLiteral("25016"));
    auto* mode = Find<QComboBox>(&frm, "cbAuthMode");
    auto* login = Find<QLineEdit>(&frm, "edLogin");
    EXPECT_EQ(mode->currentIndex(), 1);
    // Mode 2 has two rows: with a token the clear button shows, without one it does not. The login
    // box is read-only in both; just mode 1 lets the user type a name and password.
    const struct {
        int mode;
        bool token, user, password, clear, editable;
        const char* login;
    } cases[] = {{0, false, true, false, false, false, "DESK01\\alice"},
                 {1, false, true, true, false, true, "alice"},
                 {2, true, true, false, true, false, "anna@example.org"},
                 {2, false, false, false, false, false, "anna@example.org"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        token = c.token;
        // A combo box signals a change only when the index differs. Rows three and four both use
        // mode 2, so without a detour the second would not refresh the layout. Mode 0 goes by way
        // of 1, the others by way of 0.
        mode->setCurrentIndex(c.mode == 0 ? 1 : 0);
        mode->setCurrentIndex(c.mode);
        EXPECT_EQ(login->isVisible(), c.user);
        EXPECT_EQ(Find<TPasswordEditXP>(&frm, "edPassword")->isVisible(), c.password);
        EXPECT_EQ(Find<QToolButton>(&frm, "btnClearUserName")->isVisibleTo(&frm), c.clear);
        EXPECT_EQ(!login->isReadOnly(), c.editable);
        EXPECT_EQ(login->text(), QString::fromUtf8(c.login));
    }
    // OK only while address and port are both filled.
    auto* ok = Find<QPushButton>(&frm, "btnOK");
    EXPECT_TRUE(ok->isEnabled());
    Find<QLineEdit>(&frm, "edPort")->clear();
    EXPECT_FALSE(ok->isEnabled());
    Find<QLineEdit>(&frm, "edPort")->setText(QStringLiteral("1"));
    // The port is valid again here, so the address alone decides: two spaces count as empty.
    Find<QLineEdit>(&frm, "edServer")->setText(QStringLiteral("  "));
    EXPECT_FALSE(ok->isEnabled());
}

// The keyboard link types into the focused box and goes when the dialog hides.
TEST_F(ServerDialogs, TheKeyboardLinkServesTheFocusedBox) {
    TServerClient client(Fast(), Desk(), nullptr, nullptr);
    TfrmServerLogin frm(&client);
    frm.show();
    auto* password = Find<TPasswordEditXP>(&frm, "edPassword");
    // Focus has to be set before the link is used, because the keyboard takes the box focused at
    // that moment as its target.
    password->setFocus();
    auto* link = Find<QLabel>(&frm, "lblVirtualKeyboard");
    // Emitting the label's signal stands in for a mouse click on the link.
    emit link->linkActivated(QStringLiteral("#"));
    ASSERT_NE(VirtualKeyboard(), nullptr);
    EXPECT_EQ(VirtualKeyboard()->TargetEdit(), password);
    EXPECT_TRUE(link->text().contains(QStringLiteral("Hide virtual keyboard")));
    frm.hide();
    EXPECT_EQ(VirtualKeyboard(), nullptr);
    EXPECT_TRUE(link->text().contains(QStringLiteral("Show virtual keyboard")));
    // No event loop runs in this test, so objects released with deleteLater are destroyed here,
    // before the form goes and the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ServerDialogs, SignInDialogConnectsAndStoresWhatWasTyped) {
    TestServer server(Tls());
    // Port stays 0 when the server did not report that it is ready; nothing after this would make
    // sense then.
    ASSERT_GT(server.Port, 0);
    // Starts empty so that the "localhost" found in it at the end can only come from the dialog.
    ServerAddress.clear();
    ServerPort = server.Port;
    TServerPrompts prompts;
    TServerClient client(Fast(), Desk(), &prompts, nullptr);

    // A wrong password: the refusal is shown and the dialog stays open.
    // Then letters in the port box: "ServerPort" is used, and the right password signs in.
    QString warning;
    TDialogScript script;
    script
        .Then(Click("frmServerLogin", "btnOK",
                    [](QWidget* w) {
                        Find<QLineEdit>(w, "edServer")->setText(QStringLiteral("localhost"));
                        Find<QLineEdit>(w, "edLogin")->setText(QStringLiteral("alice"));
                        Find<TPasswordEditXP>(w, "edPassword")->SetText(QStringLiteral("wrong"));
                    }))
        .Then(Press(QStringLiteral("OK"), &warning))
        .Then([](QWidget* w) {
            // The same dialog is expected a second time, after the warning has been closed.
            if (w->objectName() != QLatin1String("frmServerLogin")) return false;
            auto* password = Find<TPasswordEditXP>(w, "edPassword");
            EXPECT_TRUE(password->GetText().isEmpty()) << "the typed password is wiped";
            // The text is not a number, so the port comes from ServerPort, which holds the test
            // server's port; that is why this attempt can succeed.
            Find<QLineEdit>(w, "edPort")->setText(QStringLiteral("port"));
            password->SetText(QStringLiteral("secret"));
            auto* ok = Find<QPushButton>(w, "btnOK");
            TDialogScript::Later([ok] { ok->click(); });
            return true;
        });
    // Blocks until the third step's sign-in succeeds. The refused first attempt does not end the
    // call.
    EXPECT_TRUE(ShowServerLoginDialog(client));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(warning.contains(QStringLiteral("Unable to log in to Norvane Enterprise Server.")));
    EXPECT_TRUE(warning.contains(QStringLiteral("Invalid user name or password."))) << warning.toStdString();
    EXPECT_TRUE(client.LoggedOn());
    EXPECT_EQ(client.Port(), server.Port);
    EXPECT_EQ(ServerAddress, "localhost");
    EXPECT_EQ(ServerPort, server.Port);
    // The dialog was counted while open; a count left above zero would mean that closing it was
    // not registered.
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(ServerDialogs, UnreachableServerClosesTheDialogAsCancelled) {
    ServerAddress = "127.0.0.1";
    ServerPort = 1;  // nothing listens there
    TServerSession session(Fast(), Desk(), {});
    QString failure;
    TDialogScript script;
    script
        .Then(Click("frmServerLogin", "btnOK",
                    [](QWidget* w) { Find<TPasswordEditXP>(w, "edPassword")->SetText(QStringLiteral("secret")); }))
        .Then(Press(QStringLiteral("Offline Mode"), &failure));
    // A failed connection ends the login, unlike a wrong password: the dialog is not offered
    // again, and choosing offline mode still returns false.
    EXPECT_FALSE(session.LoginToPWDServer(false));
    EXPECT_TRUE(script.Done());
    // The choice must reach both places, the client's state and the session's flag.
    EXPECT_TRUE(session.Client().ServerOffline());
    EXPECT_TRUE(session.OfflineMode);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Could not connect to the Enterprise Server."))) << failure.toStdString();
}

TEST_F(ServerDialogs, TwoFactorCodeDialog) {
    // The one flag decides both whether the trust box can be used and whether it starts ticked, so
    // both values are run.
    for (bool allowed : {true, false}) {
        TDialogScript script;
        script.Then(Click("frmTwoFactorCode", "btnOK", [allowed](QWidget* w) {
            EXPECT_EQ(Find<QLabel>(w, "lblPrompt")->text(), QStringLiteral("Enter the code from your app."));
            auto* trust = Find<QCheckBox>(w, "chkTrustThisDevice");
            EXPECT_EQ(trust->isEnabled(), allowed);
            EXPECT_EQ(trust->isChecked(), allowed);
            auto* ok = Find<QPushButton>(w, "btnOK");
            EXPECT_FALSE(ok->isEnabled()) << "no code typed yet";
            // Sends real key events, so OK is enabled by typing and not by a text set from code.
            QTest::keyClicks(Find<QLineEdit>(w, "edtCode"), QStringLiteral("123456"));
            EXPECT_TRUE(ok->isEnabled());
        }));
        std::string code;
        // Starts as the opposite of the expected result. With allowed true it begins false and
        // must come back true, so an output left unwritten is noticed.
        bool trust = !allowed;
        EXPECT_TRUE(nv::AskTwoFactorCode("Enter the code from your app.", allowed, code, trust));
        EXPECT_EQ(code, "123456");
        EXPECT_EQ(trust, allowed);
        EXPECT_EQ(ModalDialogCount(), 0) << "the two-factor dialogs are not counted";
    }
}

TEST_F(ServerDialogs, TwoFactorActivationShowsTheImageAndTheSecret) {
    QImage qr(21, 21, QImage::Format_RGB32);
    qr.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is given by name because a buffer has no file extension to derive it from. The
    // encoded bytes end up in png.
    qr.save(&buffer, "PNG");

    TDialogScript script;
    script.Then(Click("frmTwoFactorActivate", "btnOK", [](QWidget* w) {
        auto* image = Find<QLabel>(w, "Image1");
        // The label must stay square, or the code in the image would be distorted.
        EXPECT_EQ(image->width(), image->height());
        EXPECT_FALSE(image->pixmap().isNull());
        EXPECT_EQ(Find<QLineEdit>(w, "edtSecret")->text(), QStringLiteral("JBFHX9CSUMMI2IFV"));
        Find<QLineEdit>(w, "edtConfirmCode")->setText(QStringLiteral("654321"));
    }));
    std::string code;
    EXPECT_TRUE(nv::AskTwoFactorActivation(png.toStdString(), "JBFHX9CSUMMI2IFV", code));
    EXPECT_EQ(code, "654321");
    // A broken image: no dialog, no code.
    EXPECT_FALSE(nv::AskTwoFactorActivation("PNGDATA", "JBFHX9CSUMMI2IFV", code));
}

TEST_F(ServerDialogs, PasswordChangeConfirmsOnlyMatchingPasswords) {
    // The refused rows cover one rule each: an empty old password when it is asked for, a
    // difference in case ("New"), an equal but empty pair, and a trailing space ("new "), which is
    // not trimmed away.
    const struct {
        bool askOld;
        const char *old, *typed, *retype;
        bool ok;
    } cases[] = {{true, "old", "new", "new", true},     {true, "", "new", "new", false},
                 {true, "old", "new", "New", false},    {true, "old", "", "", false},
                 {false, "", "new", "new", true},       {false, "", "new", "new ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old) + "/" + c.typed + "/" + c.retype);
        TfrmChangeServerPass frm(c.askOld);
        frm.show();
        EXPECT_EQ(frm.edbOldPassword->isVisible(), c.askOld);
        frm.edbOldPassword->SetText(QString::fromUtf8(c.old));
        frm.edbNewPassword->SetText(QString::fromUtf8(c.typed));
        frm.edbRetypeNew->SetText(QString::fromUtf8(c.retype));
        EXPECT_EQ(Find<QPushButton>(&frm, "btnOK")->isEnabled(), c.ok);
    }
    // The forced change passes the current password and gets the new one.
    TDialogScript script;
    script.Then(Click("frmChangeServerPass", "btnOK", [](QWidget* w) {
        // This dialog is counted while open, unlike the two-factor ones.
        EXPECT_EQ(ModalDialogCount(), 1);
        Find<TPasswordEditXP>(w, "edbNewPassword")->SetText(QStringLiteral("fresh"));
        Find<TPasswordEditXP>(w, "edbRetypeNew")->SetText(QStringLiteral("fresh"));
    }));
    // The old password comes from the caller, so the step above fills just the two new boxes and
    // OK still works. It must come back unchanged.
    std::string old = "current", fresh;
    EXPECT_TRUE(nv::AskChangeServerPassword(old, fresh));
    EXPECT_EQ(old, "current");
    EXPECT_EQ(fresh, "fresh");
}

TEST_F(ServerDialogs, CertificateQuestionAnswers) {
    TCertificateQuestion q;
    q.Host = "localhost:25016";
    q.ErrorText = "self-signed certificate";
    // The same 64 characters go into the question and the certificate details, and the certificate
    // view must show them in full.
    q.Thumbprint = std::string(64, 'A');
    q.ErrorCode = 18;
    TCertificateInfo info;
    info.Subject = "CN=server";
    info.Issuer = "CN=server";
    info.Thumbprint = q.Thumbprint;
    info.Chain = {"CN=server"};
    // The tick matters only together with Connect: it turns ConnectOnce into TrustAlways, while
    // Disconnect refuses even when ticked.
    const struct {
        const char* button;
        bool tick;
        TCertificateAnswer answer;
    } cases[] = {{"Connect", false, TCertificateAnswer::ConnectOnce},
                 {"Connect", true, TCertificateAnswer::TrustAlways},
                 {"Disconnect", true, TCertificateAnswer::Refuse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.tick ? " ticked" : ""));
        QString text;
        TDialogScript script;
        // Viewing the certificate is not an answer. After the view is closed the question must
        // appear again, and the tick is set on that second showing.
        script.Then(Press(QStringLiteral("View Certificate"), &text))
            .Then(Click("frmCertificateView", "btnClose", [](QWidget* w) {
                EXPECT_EQ(Find<QLineEdit>(w, "edtThumbprint")->text(), QString(64, QLatin1Char('A')));
                EXPECT_EQ(Find<QListWidget>(w, "lstChain")->count(), 1);
            }))
            .Then(Press(QString::fromUtf8(c.button), nullptr, c.tick));
        EXPECT_EQ(TaskDialogCertificate(q, &info), c.answer);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot verify the peer certificate.")));
        EXPECT_TRUE(text.contains(QStringLiteral("self-signed certificate"))) << text.toStdString();
        // The chain's figures are the details, below the question.
        const qsizetype details = text.indexOf(QStringLiteral("\n--\n"));
        // Positions prove the order: question, then the "--" line added by Press, then the
        // figures. Without details the index is -1 and this comparison fails.
        EXPECT_GT(details, text.indexOf(QStringLiteral("Do you still want to connect"))) << text.toStdString();
        EXPECT_GT(text.indexOf(QStringLiteral("Error code: 18")), details) << text.toStdString();
        EXPECT_GT(text.indexOf(QStringLiteral("Depth: ")), details) << text.toStdString();
    }
}

TEST_F(ServerDialogs, TrustedCertificatesCanBeRemoved) {
    TCertificateTrustStore store;
    store.Add({"a:1", std::string(64, 'A'), "CN=a"});
    store.Add({"b:2", std::string(64, 'B'), "CN=b"});
    // The form works on the store through this pointer, so the store is declared first and
    // outlives it.
    TfrmTrustedCertificates frm(&store);
    frm.show();
    auto* remove = Find<QPushButton>(&frm, "btnRemove");
    // Nothing is selected yet, so there is nothing to remove.
    EXPECT_FALSE(remove->isEnabled());
    // Row 1 is the second entry, "b:2". Removing it must shrink both the store and the visible
    // list, leaving "a:1".
    frm.lstCertificates->setCurrentRow(1);
    remove->click();
    ASSERT_EQ(store.Pins().size(), 1u);
    EXPECT_EQ(store.Pins()[0].Host, "a:1");
    EXPECT_EQ(frm.lstCertificates->count(), 1);
}

TEST_F(ServerDialogs, LoginForcesThePasswordChangeAndReconnectsAfterALoss) {
    auto args = Tls();
    args.push_back("--force-change");
    // Held by pointer so that the test can end the server midway with reset().
    auto server = std::make_unique<TestServer>(args);
    ServerAddress = "localhost";
    ServerPort = server->Port;
    Notices notices;
    SetMainWindow(&notices);
    TServerSession session(Fast(), Desk(), {});
    // The session is a local object, so this registration has to be withdrawn at the end of the
    // test.
    SetServerSession(&session);
    session.ServerDatabaseOpen = [] { return true; };
    int dialogs = 0;
    // Replaces the sign-in dialog by a direct connection and counts the calls, so the script deals
    // with the password change alone.
    session.ShowLoginDialog = [&](TServerClient& c) {
        ++dialogs;
        return c.ConnectToServer(ServerAddress, uint16_t(ServerPort), "alice", "secret");
    };
    // Both flags start opposite to the expected outcome: OfflineMode must turn false and UseSSL
    // true, which shows that the login really set them.
    session.OfflineMode = true;
    UseSSL = false;

    // The forced change is cancelled: the client ends signed out.
    TDialogScript cancel;
    cancel.Then(Click("frmChangeServerPass", "btnCancel"));
    EXPECT_FALSE(session.LoginToPWDServer(true));
    EXPECT_EQ(dialogs, 1) << "mode 1 without a remembered password asks";
    EXPECT_TRUE(UseSSL) << "the discovery answer is kept with the options";
    EXPECT_FALSE(session.Client().LoggedOn());
    EXPECT_FALSE(DatabaseManager().ServerConnected());

    TDialogScript change;
    // The second login meets the same demand, as the cancelled change left the old password in
    // force. This time it is completed, and the box that follows is confirmed.
    change.Then(Click("frmChangeServerPass", "btnOK", [](QWidget* w) {
        Find<TPasswordEditXP>(w, "edbNewPassword")->SetText(QStringLiteral("fresh"));
        Find<TPasswordEditXP>(w, "edbRetypeNew")->SetText(QStringLiteral("fresh"));
    }));
    change.Then(Press(QStringLiteral("OK")));
    EXPECT_TRUE(session.LoginToPWDServer(false));
    EXPECT_FALSE(session.OfflineMode);
    EXPECT_TRUE(DatabaseManager().ServerConnected());
    EXPECT_EQ(DatabaseManager().ServerHost(), "localhost");
    // The server's log shows that the login also asked for the server's data.
    EXPECT_NE(server->Log().find("request 91396"), std::string::npos);

    // The server goes: the poll notices, the timer waits ReconnectInterval and tries.
    const int port = server->Port;
    // The destructor waits for the process to end, so nothing listens on the port from here on and
    // a later server can take it over.
    server.reset();
    ASSERT_TRUE(nv::test::WaitUntil([&] { return session.TimerReconnectNVServer()->isActive(); }));
    // ReconnectInterval is in seconds, the timer in milliseconds: 30 becomes 30000.
    EXPECT_EQ(session.TimerReconnectNVServer()->interval(), 30000);
    EXPECT_TRUE(notices.Texts.contains(QStringLiteral("Disconnected from localhost:%1").arg(port)));

    bool ending = true;
    session.ShuttingDown = [&] { return ending; };
    // The handler is called directly instead of waiting 30 seconds for the timer. With
    // ShuttingDown true it stops the timer and counts nothing.
    session.TimerReconnectNVServerTimer();
    EXPECT_EQ(session.ReconnectAttemptsMade(), 0) << "the program ends: no attempt";
    EXPECT_FALSE(session.TimerReconnectNVServer()->isActive());
    ending = false;
    bool managerShown = true;
    session.ManagerVisible = [&] { return managerShown; };
    // Remembers the number of notices, so that the silent attempt can be told from one that
    // reports.
    const qsizetype told = notices.Texts.size();
    session.TimerReconnectNVServerTimer();  // nothing listens
    EXPECT_EQ(session.ReconnectAttemptsMade(), 1);
    EXPECT_EQ(notices.Texts.size(), told) << "nothing told while the Database Manager is in sight";
    EXPECT_TRUE(session.TimerReconnectNVServer()->isActive());
    managerShown = false;
    // Same port, but the password is now "fresh": the reconnection succeeds only if the session
    // kept the changed password and not the one first typed.
    TestServer again({"--port", std::to_string(port), "--cert", Pki->Good, "--key", Pki->Key, "--password", "fresh"});
    session.TimerReconnectNVServerTimer();
    EXPECT_TRUE(session.Client().LoggedOn());
    // Success sets the count back to 0, although the notice below speaks of attempt #2: one failed
    // before it, and this was the second.
    EXPECT_EQ(session.ReconnectAttemptsMade(), 0);
    EXPECT_TRUE(notices.Texts.contains(QStringLiteral("Reconnecting to server. Attempt #2")));
    EXPECT_EQ(notices.Texts.back(), QStringLiteral("Reconnected to server."));

    // Lost again, then signed out: the waiting reconnection ends and the timer stays quiet.
    again.Stop();
    ASSERT_TRUE(nv::test::WaitUntil([&] { return session.TimerReconnectNVServer()->isActive(); }));
    // Signing out on purpose must cancel the reconnection that is waiting, or the user would be
    // signed in again unasked.
    session.Client().DisconnectFromServer();
    EXPECT_FALSE(session.TimerReconnectNVServer()->isActive());
    // A server that would accept the sign-in is running, so staying logged off proves that the
    // handler made no attempt, not that one failed.
    TestServer third({"--port", std::to_string(port), "--cert", Pki->Good, "--key", Pki->Key, "--password", "fresh"});
    session.TimerReconnectNVServerTimer();
    EXPECT_FALSE(session.Client().LoggedOn());
    EXPECT_EQ(session.ReconnectAttemptsMade(), 0);
    // Withdrawn while both objects still exist; the globals would otherwise point to destroyed
    // locals in the next test.
    SetServerSession(nullptr);
    SetMainWindow(nullptr);
}

TEST_F(ServerDialogs, SignInAndReconnectionTakeTheAllowedListForTheServerData) {
    // The server answers the request for its data with the list of allowed databases.
    auto args = Tls();
    // The switch makes the server answer request 91396 with a message of type 90114 whose data is
    // "team=rw".
    args.insert(args.end(), {"--script", R"([{"on":91396,"answer":{"type":90114,"data":"team=rw"}}])"});
    auto server = std::make_unique<TestServer>(args);
    ServerAddress = "localhost";
    ServerPort = server->Port;
    Notices notices;
    SetMainWindow(&notices);
    TServerSession session(Fast(), Desk(), {});
    SetServerSession(&session);
    session.ServerDatabaseOpen = [] { return true; };
    session.ShowLoginDialog = [&](TServerClient& c) {
        return c.ConnectToServer(ServerAddress, uint16_t(ServerPort), "alice", "secret");
    };
    EXPECT_TRUE(session.LoginToPWDServer(false));
    // The scripted data must arrive as one entry of the allowed list, unchanged.
    EXPECT_EQ(session.Requests().AllowedFiles(), std::vector<std::string>{"team=rw"});

    const int port = server->Port;
    server.reset();
    ASSERT_TRUE(nv::test::WaitUntil([&] { return session.TimerReconnectNVServer()->isActive(); }));
    // The old arguments are used again, so the new server has the same script and certificate;
    // just the port is pinned to the one the session knows.
    args.insert(args.begin(), {"--port", std::to_string(port)});
    TestServer again(args);
    session.TimerReconnectNVServerTimer();
    EXPECT_TRUE(session.Client().LoggedOn());
    EXPECT_EQ(session.ReconnectAttemptsMade(), 0);
    EXPECT_EQ(notices.Texts.back(), QStringLiteral("Reconnected to server."));
    // Each server writes its own log, so this entry shows that the reconnection asked for the data
    // again, not just the first login.
    EXPECT_NE(again.Log().find("script 91396"), std::string::npos);
    SetServerSession(nullptr);
    SetMainWindow(nullptr);
}

TEST_F(ServerDialogs, CancelEndsAWaitingAttemptWithoutTheFailureDialog) {
    auto args = Tls();
    // This server leaves the client waiting, which keeps the attempt open long enough to be
    // cancelled.
    args.insert(args.end(), {"--hostile", "silent"});
    TestServer server(args);
    ServerAddress = "localhost";
    ServerPort = server.Port;
    TServerPrompts prompts;
    auto settings = Fast();
    // Long enough that the cancel ends the attempt and not the time-out, which would lead to a
    // different outcome.
    settings.ResponseTimeoutMs = 20000;
    TServerClient client(settings, Desk(), &prompts, nullptr);
    QString message;
    TDialogScript script;
    script
        .Then(Click("frmServerLogin", "btnOK",
                    [](QWidget* w) { Find<TPasswordEditXP>(w, "edPassword")->SetText(QStringLiteral("secret")); }))
        .Then([&client](QWidget* w) {
            // Pressed while the attempt waits for the server.
            if (w->objectName() != QLatin1String("frmServerLogin") || !client.Connecting()) return false;
            // Reached only while Connecting() is true. OK is disabled then, so a second attempt
            // cannot start on top of the first.
            EXPECT_FALSE(Find<QPushButton>(w, "btnOK")->isEnabled());
            Find<QPushButton>(w, "btnCancel")->click();
            return true;
        })
        .CloseMessage(&message);
    EXPECT_FALSE(ShowServerLoginDialog(client));
    // Two of the three steps were used. The third would have caught a failure message, so it must
    // be left over and message must stay empty.
    EXPECT_EQ(script.Answered(), 2u);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    // The client reports the attempt as aborted, which tells a cancel from a refusal by the
    // server.
    EXPECT_EQ(client.LastServerResponse(), kTextAborted);
    EXPECT_FALSE(client.LoggedOn());
}
