/*
 * Drives the calls that browser add-ons and file tools make on the application object, with a fake
 * host standing in for the database, the dialogs and the user. A test sets the host's state, makes
 * a call, then checks both the result code and the host's counters, because several different
 * outcomes share S_FALSE. Time comes from a plain variable, so the repeat guards and waits are
 * tested without sleeping. Forms and passwords cross the interface encrypted, and the host sees
 * them decrypted.
 */
#include <gtest/gtest.h>

#include "database/crypto/StringCrypt.h"
#include "platform_desktop/AutomationServer.h"
#include "support/FakeAutomationHost.h"

namespace nv {
namespace {

using test::TFakeAutomationHost;

struct AutomationTest : ::testing::Test {
    TFakeAutomationHost host;
    uint32_t clock = 100000;
    // The application reads the time through this lambda, so a test moves time by changing clock.
    // It is given host and clock, so both are declared, and therefore made, before it.
    TnvApplication app{host, [this] { return clock; }};
    const std::string formXml = "<forms><formdata><fields/></formdata></forms>";

    HRESULT Post(const std::string& url = "https://site.example/login?x=1") {
        return app.BeforePostForm(7, url, "Site", EncryptString(formXml));
    }
    HRESULT Load(const std::string& url, std::string& form) { return app.AfterLoadForm(7, url, form); }
};

TEST(CaptureLogin, SequenceFromTheInputsInOrder) {
    // The text input becomes the user name and the password input the password. The e-mail input
    // between them is left over, so it is kept as a field and appears in the sequence under its
    // own name, <e>.
    std::vector<TWebForm> forms = {{{"u", "text", "a"}, {"e", "email", "b"}, {"p", "password", "c"}}};
    TCapturedLogin login = CaptureLogin(forms);
    EXPECT_EQ(login.UserName, "a");
    EXPECT_EQ(login.LoginId, "u");
    EXPECT_EQ(login.Password, "c");
    EXPECT_EQ(login.PassId, "p");
    ASSERT_EQ(login.Fields.size(), 1u);
    EXPECT_EQ(login.Fields[0].Name, "e");
    EXPECT_EQ(login.Fields[0].Value, "b");
    EXPECT_EQ(login.Template, "<USER><TAB><e><TAB><PASS><ENTER>");
}

TEST(CaptureLogin, EmptyValuesAndOtherTypesAreSkipped) {
    // Types are matched without regard to case, and inputs are taken across forms: in the third
    // row the password form comes first, so <PASS> precedes <USER>. In the last row the second
    // password is no user name but a further field, typed as <p2>.
    const struct {
        std::vector<TWebForm> forms;
        const char* sequence;
    } cases[] = {
        {{}, "<ENTER>"},
        {{{{"u", "text", ""}, {"h", "hidden", "x"}, {"s", "submit", "Go"}}}, "<ENTER>"},
        {{{{"p", "PASSWORD", "pw"}}, {{"n", "Number", "42"}}}, "<PASS><TAB><USER><ENTER>"},
        {{{{"p1", "password", "a"}, {"p2", "password", "b"}}}, "<PASS><TAB><p2><ENTER>"},
    };
    for (const auto& c : cases) EXPECT_EQ(CaptureLogin(c.forms).Template, c.sequence);
}

TEST_F(AutomationTest, ModalDialogRefusesEveryFormCallButQueryURL) {
    host.Modal = 1;
    host.MatchingURLs = {"https://a/"};
    std::string form = EncryptString("<forms/>"), password;
    uint32_t n = 0;
    std::string items;
    EXPECT_EQ(Post(), S_FALSE);
    EXPECT_EQ(Load("https://a/", form), S_FALSE);
    EXPECT_EQ(app.UnlockWindow(0), S_FALSE);
    EXPECT_EQ(app.StorePassword(0, "/home/u/a.pwde", EncryptString("pw")), S_FALSE);
    EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), S_FALSE);
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), S_OK);
    EXPECT_EQ(n, 1u);
    // One sum covers four counters: the refusal must come before the host stores, selects or even
    // processes a message.
    EXPECT_EQ(host.Stores + host.Selections + host.FileStores + host.ProcessedMessages, 0);
    EXPECT_FALSE(app.Busy());
}

TEST_F(AutomationTest, BusyFlagAdmitsOneCallAtATime) {
    // A call that arrives while another one waits for the user gets 1 at once.
    std::vector<HRESULT> nested;
    // The host runs this inside BeforePostForm, while the busy flag is still set. The answers are
    // collected in call order and compared after the outer call returns.
    host.OnStore = [&](const TPostedForm&) {
        uint32_t n = 0;
        std::string items, form = EncryptString("x"), password;
        nested.push_back(app.QueryURL(0, "https://a/", n, items));
        nested.push_back(app.AfterLoadForm(0, "https://a/", form));
        nested.push_back(app.StorePassword(0, "/f", "x"));
        nested.push_back(app.GetPassword(0, "/f", password));
        nested.push_back(app.BeforePostForm(0, "https://b/", "", ""));
        nested.push_back(app.UnlockWindow(0));  // not guarded by the flag
        return S_OK;
    };
    EXPECT_EQ(Post(), S_OK);
    EXPECT_EQ(nested, (std::vector<HRESULT>{S_FALSE, S_FALSE, S_FALSE, S_FALSE, S_FALSE, S_OK}));
    EXPECT_FALSE(app.Busy());
}

TEST_F(AutomationTest, SwitchedOffFeaturesAnswerNotImplemented) {
    host.Settings = {false, false, false};
    std::string form = EncryptString("x");
    // Starts at 5 to show that a query refused as switched off still sets the count to 0.
    uint32_t n = 5;
    std::string items;
    EXPECT_EQ(Post(), E_NOTIMPL);
    EXPECT_EQ(Load("https://a/", form), E_NOTIMPL);
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), E_NOTIMPL);
    EXPECT_EQ(n, 0u);
    host.Settings.AddonSelectTopbar = true;  // either switch admits the page calls
    host.Selected = "E1";
    EXPECT_EQ(Load("https://a/", form), E_NOINTERFACE);  // found, but filling is off
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), S_OK);
}

TEST_F(AutomationTest, PolicyRefusalAndHostErrorsGiveFail) {
    host.RefusedPolicies = {0x80, 0x40};
    std::string form = EncryptString("x"), password;
    uint32_t n = 0;
    std::string items;
    EXPECT_EQ(Post(), E_FAIL);
    EXPECT_EQ(Load("https://a/", form), E_FAIL);
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), E_FAIL);
    EXPECT_EQ(app.GetPassword(0, "/f", password), E_FAIL);
    host.RefusedPolicies.clear();
    host.ParseFails = true;
    // The first Post used the same address. Without this step the repeat guard could answer
    // S_FALSE before the form is parsed.
    clock += 5000;
    EXPECT_EQ(Post(), E_FAIL);
    EXPECT_EQ(host.Stores, 0);
}

TEST_F(AutomationTest, BeforePostFormStoresTheDecryptedForm) {
    // The fake returns these inputs whatever text it is given. The stored login therefore comes
    // from here, while ParsedXml shows that the form's text arrived decrypted.
    host.Forms = {{{"login", "email", "me@x"}, {"pw", "password", "s3cret"}}};
    EXPECT_EQ(Post("https://site.example/login"), S_OK);
    ASSERT_EQ(host.Stores, 1);
    EXPECT_EQ(host.ParsedXml, formXml);
    EXPECT_EQ(host.StoredWebForm, formXml);
    EXPECT_EQ(host.StoredTitle, "Site");
    EXPECT_EQ(host.StoredLogin.UserName, "me@x");
    EXPECT_EQ(host.StoredLogin.Password, "s3cret");
    EXPECT_EQ(host.StoredLogin.Template, "<USER><TAB><PASS><ENTER>");
}

TEST_F(AutomationTest, BeforePostFormRefusesWithoutAUsableState) {
    EXPECT_EQ(Post("  "), S_FALSE);
    host.Ignored = {"https://ignored/"};
    // Each refusal uses an address of its own. The repeat guard also answers S_FALSE, so a reused
    // address would hide which check refused.
    EXPECT_EQ(Post("https://ignored/"), S_FALSE);
    host.DbOpen = false;
    EXPECT_EQ(Post("https://other/"), S_FALSE);
    host.DbOpen = true;
    host.Locked = true;
    EXPECT_EQ(Post("https://third/"), S_FALSE);
    // Only the locked database gives a hint to unlock; the closed one and the ignored address give
    // none.
    EXPECT_EQ(host.UnlockHints, 1);
    EXPECT_EQ(host.Stores, 0);
    host.Forms = {{}};  // a form without inputs
    host.Locked = false;
    EXPECT_EQ(Post("https://fourth/"), E_FAIL);
    EXPECT_EQ(host.Stores, 0);
}

TEST_F(AutomationTest, BeforePostFormRepeatWithinASecondIsIgnored) {
    const std::string url = "https://site.example/";
    host.Modal = 1;
    EXPECT_EQ(Post(url), S_FALSE);  // refused, yet the address is remembered
    host.Modal = 0;
    // The calls come at 100000, 100999, 101998 and 102998. The third is 1998 ms after the first
    // but only 999 after the second, so it is refused; the fourth is exactly 1000 after the third
    // and passes.
    clock += 999;
    EXPECT_EQ(Post(url), S_FALSE);
    EXPECT_EQ(host.Stores, 0);
    clock += 999;  // each call restarts the second
    EXPECT_EQ(Post(url), S_FALSE);
    clock += 1000;
    EXPECT_EQ(Post(url), S_OK);
    EXPECT_EQ(Post("https://elsewhere/"), S_OK);
    EXPECT_EQ(host.Stores, 2);
}

TEST_F(AutomationTest, AfterLoadFormFillsAndTellsALaunchedEntry) {
    host.Selected = "E1";
    host.Launched = "E1";
    host.LaunchTick = clock - 5000;
    std::string form = EncryptString("<forms/>");
    EXPECT_EQ(Load("https://a/", form), S_OK);
    EXPECT_EQ(DecryptString(form), "<forms/>|filled by E1");
    EXPECT_EQ(host.Used, (std::vector<std::string>{"E1"}));
    EXPECT_TRUE(host.Launched.empty());  // the launch counts once

    clock += 25000;
    host.Launched = "E1";
    host.LaunchTick = clock - 25000;
    // The call replaces the form in place, so the second round needs a freshly encrypted one.
    form = EncryptString("<forms/>");
    EXPECT_EQ(Load("https://b/", form), S_FALSE);  // launched too long ago, still filled
    EXPECT_EQ(DecryptString(form), "<forms/>|filled by E1");
}

TEST_F(AutomationTest, AfterLoadFormRepeatGuards) {
    host.Selected = "E1";
    std::string form = EncryptString("<forms/>");
    // S_FALSE means both a form handled without a fresh launch and a refused repeat. Selections
    // tells the two apart.
    EXPECT_EQ(Load("https://a/", form), S_FALSE);
    EXPECT_EQ(host.Selections, 1);
    clock += 999;
    EXPECT_EQ(Load("https://a/", form), S_FALSE);
    EXPECT_EQ(host.Selections, 1);  // refused without asking
    // This call comes 1000 ms after the first and only 1 ms after the refused one, and it passes.
    // Unlike in BeforePostForm, a refusal here does not restart the second.
    clock += 1;
    EXPECT_EQ(Load("https://a/", form), S_FALSE);
    EXPECT_EQ(host.Selections, 2);

    // The entry just filled is launched again: another page within the second is refused.
    host.Launched = "E1";
    host.LaunchTick = clock;
    EXPECT_EQ(Load("https://other/", form), S_FALSE);
    EXPECT_EQ(host.Selections, 2);
    clock += 1000;
    EXPECT_EQ(Load("https://other/", form), S_OK);
}

TEST_F(AutomationTest, AfterLoadFormWithoutEntryOrTopBar) {
    std::string form = EncryptString("<forms/>");
    // Without an entry the caller must get its form back byte for byte, not merely with the same
    // content encrypted again.
    const std::string original = form;
    EXPECT_EQ(Load("https://a/", form), E_NOINTERFACE);
    EXPECT_EQ(form, original);
    host.Selected = "E2";
    host.TopBar = true;
    host.Settings.AddonSelectTopbar = true;
    clock += 2000;
    // With the top bar on, the host is asked to locate the selected entry, and the answer is
    // S_FALSE although one was found.
    EXPECT_EQ(Load("https://a/", form), S_FALSE);
    EXPECT_EQ(host.Located, (std::vector<std::string>{"E2"}));
    host.Locked = true;
    clock += 2000;
    EXPECT_EQ(Load("https://b/", form), S_FALSE);
    EXPECT_EQ(host.UnlockHints, 1);
}

TEST_F(AutomationTest, QueryURLCountsAtMostOne) {
    host.MatchingURLs = {"https://a/"};
    // Both start with marks: the count must be overwritten on each answered query, while items
    // must stay as the caller passed it.
    uint32_t n = 7;
    std::string items = "kept";
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), S_OK);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(items, "kept");
    EXPECT_EQ(app.QueryURL(0, "https://b/", n, items), S_OK);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(app.QueryURL(0, "", n, items), S_FALSE);
    host.DbOpen = false;
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), S_OK);
    // A closed database is an answer, S_OK with no matches; a locked one is a refusal.
    EXPECT_EQ(n, 0u);
    host.Locked = true;
    EXPECT_EQ(app.QueryURL(0, "https://a/", n, items), S_FALSE);
}

TEST_F(AutomationTest, UnlockWindowWaitsAboutASecondForADatabase) {
    host.DbOpen = false;
    // Each turn of the message loop takes 10 ms on the test clock, so a second is about 100 turns.
    // The range leaves room for the turn on which the limit is noticed.
    host.OnProcessMessages = [&] { clock += 10; };
    EXPECT_EQ(app.UnlockWindow(0), S_FALSE);
    EXPECT_GE(host.ProcessedMessages, 100);
    EXPECT_LE(host.ProcessedMessages, 102);

    int turns = 0;
    host.OnProcessMessages = [&] {
        clock += 10;
        host.DbOpen = ++turns == 5;  // the user unlocks meanwhile
    };
    EXPECT_EQ(app.UnlockWindow(0), S_OK);
    // The wait has to look again after each turn and stop on the one that opened the database.
    EXPECT_EQ(turns, 5);

    host.DbOpen = false;
    host.Terminate = true;
    host.ProcessedMessages = 0;
    // With no callback the clock stands still, so this wait can only end through the terminate
    // flag, which must be seen before a message is processed.
    host.OnProcessMessages = nullptr;
    EXPECT_EQ(app.UnlockWindow(0), S_FALSE);
    EXPECT_EQ(host.ProcessedMessages, 0);
}

TEST_F(AutomationTest, StorePasswordHandsOverFilesAndPassword) {
    // The names are separated by line breaks, and the entry's ID is the last file's name without
    // its folder; the space in it stays.
    EXPECT_EQ(app.StorePassword(3, "/home/u/docs/a.pwde\n/home/u/docs/report 1.pwde\n", EncryptString("pw")), S_OK);
    ASSERT_EQ(host.FileStores, 1);
    EXPECT_EQ(host.StoredFiles.ID, "report 1.pwde");
    EXPECT_EQ(host.StoredFiles.Password, "pw");
    EXPECT_EQ(host.StoredFiles.ParentWindow, 3u);

    const struct {
        bool locked, open, canStore;
        // Each row spoils one condition: a blank file list, a locked database, none open, and a
        // host that cannot store.
        const char* files;
    } refused[] = {
        {false, true, true, "  "}, {true, true, true, "/f"}, {false, false, true, "/f"}, {false, true, false, "/f"}};
    for (const auto& c : refused) {
        host.Locked = c.locked;
        host.DbOpen = c.open;
        host.CanStore = c.canStore;
        EXPECT_EQ(app.StorePassword(0, c.files, EncryptString("pw")), S_FALSE) << c.files;
    }
    EXPECT_EQ(host.FileStores, 1);
}

TEST_F(AutomationTest, GetPasswordAnswersOnlyForAChosenEntry) {
    host.Passwords = {{"F1", "file secret"}};
    std::string password = "untouched";
    EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), S_FALSE);  // no entry holds the file
    EXPECT_EQ(password, "untouched");
    host.EncryptedFileEntry = "F1";
    host.Locked = true;
    EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), S_FALSE);
    EXPECT_EQ(password, "untouched");
    host.Locked = false;
    EXPECT_EQ(app.GetPassword(0, " ", password), S_FALSE);
    EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), S_OK);
    EXPECT_NE(password, "file secret");
    EXPECT_EQ(DecryptString(password), "file secret");
    // Four calls were made: no entry, locked, blank name and success.
    EXPECT_EQ(host.ClearedContext, 4);  // every way out clears the launch context
}

TEST_F(AutomationTest, FileToolsGetAStoredPasswordOnlyWhenTheUserAgrees) {
    host.Passwords = {{"F1", "file secret"}};
    host.EncryptedFileEntry = "F1";
    const TAutomationCaller fileTools{4242, "/usr/bin/nvFileTools", ":1.7", false};
    // The refusal has to come first. An allowance is kept for the connection and entry, so in the
    // other order the second round would not ask.
    for (const bool allow : {false, true}) {
        host.AllowCallers = allow;
        host.AskedCallers.clear();
        // Calls made while the scope lives count as coming from this caller.
        TnvApplication::TCallerScope scope(app, fileTools);
        std::string password;
        EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), allow ? S_OK : S_FALSE);
        ASSERT_EQ(host.AskedCallers.size(), 1u);
        EXPECT_EQ(host.AskedCallers[0].first.Executable, "/usr/bin/nvFileTools");
        EXPECT_EQ(host.AskedCallers[0].second, "F1");
        EXPECT_EQ(allow ? DecryptString(password) : password, allow ? "file secret" : "");
    }
    // Storing gives nothing away and asks nothing.
    host.AskedCallers.clear();
    TnvApplication::TCallerScope scope(app, fileTools);
    EXPECT_EQ(app.StorePassword(0, "/home/u/a.pwde", EncryptString("pw")), S_OK);
    EXPECT_TRUE(host.AskedCallers.empty());
}

// Whatever the caller's program file, a caller over the bus is asked before
// a password goes to it; an allowance lasts for its connection and that entry,
// a refusal is not remembered, and an ended connection loses what it had.
TEST_F(AutomationTest, AllowanceLastsForTheConnectionAndEntry) {
    host.Passwords = {{"F1", "file secret"}, {"F2", "other secret"}};
    const auto ask = [&](const char* connection, const char* entry, const char* program = "/usr/bin/nvFileTools") {
        host.EncryptedFileEntry = entry;
        host.AskedCallers.clear();
        TnvApplication::TCallerScope scope(app, {4242, program, connection, false});
        std::string password;
        // The scope ends when ask returns, so the direct call at the end of the test has no
        // outside caller.
        const HRESULT r = app.GetPassword(0, "/home/u/a.pwde", password);
        return std::make_pair(r == S_OK && !DecryptString(password).empty(), !host.AskedCallers.empty());
    };
    using Seen = std::pair<bool, bool>;  // got the password, was asked
    host.AllowCallers = false;
    EXPECT_EQ(ask(":1.7", "F1"), Seen(false, true));
    host.AllowCallers = true;
    EXPECT_EQ(ask(":1.7", "F1"), Seen(true, true));  // the refusal was not kept
    host.AllowCallers = false;
    // The host would refuse now, so the password can only come from the allowance given one call
    // earlier.
    EXPECT_EQ(ask(":1.7", "F1"), Seen(true, false));
    EXPECT_EQ(ask(":1.7", "F2"), Seen(false, true));          // another entry
    EXPECT_EQ(ask(":1.8", "F1"), Seen(false, true));          // another connection
    EXPECT_EQ(ask("", "F1", ""), Seen(false, true));          // no connection to hold an allowance
    app.ForgetConnection(":1.7");
    EXPECT_EQ(ask(":1.7", "F1"), Seen(false, true));
    // The program's own calls, made inside it, pass unasked.
    host.EncryptedFileEntry = "F1";
    host.AskedCallers.clear();
    std::string password;
    // AllowCallers is still false and the allowance for F1 is gone, so this passes only because no
    // caller scope is active.
    EXPECT_EQ(app.GetPassword(0, "/home/u/a.pwde", password), S_OK);
    EXPECT_TRUE(host.AskedCallers.empty());
}

TEST_F(AutomationTest, CheckURLLeavesDataAlone) {
    std::string data = "as it was";
    app.CheckURL("https://a/", "me", data);
    EXPECT_EQ(data, "as it was");
}

}  // namespace
}  // namespace nv
