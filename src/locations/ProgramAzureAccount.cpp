/*
 * Keeps one Azure AD account object for the whole program, creates and wires it on first request,
 * and registers it both as the program's sign-in and as the source of database identities. A
 * sign-in runs as background work; its browser step is handed to the main thread, and the answer
 * pages it needs are prepared before that work starts. Releasing undoes both registrations before
 * the account is freed.
 */
#include "locations/ProgramAzureAccount.h"

#include <QApplication>
#include <QThread>

#include <memory>

#include "app/AzureSignIn.h"
#include "base/Log.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/BackgroundWork.h"
#include "locations/CloudTokenStore.h"
#include "locations/InternetLocations.h"
#include "locations/PasswordPrompt.h"
#include "locations/core/AzureAccount.h"

namespace nv {

namespace {

const TFormTexts kAzureTexts("TAzureSignIn", {
    {"txtWait", "Please sign in with your Azure AD account in your default browser."},
    {"txtSignedIn", "You are signed in with your Azure AD account."},
    {"txtReturn", "You can close this browser window and return to %s."},
    {"txtFailed", "The Azure AD sign-in did not succeed."},
});

std::unique_ptr<TAzureAccount> g_Account;
std::function<bool(const std::string&)> g_Browser;
// The browser's answer pages, made on the main thread before each sign-in.
std::string g_SignedInPage, g_FailedPage;

// "scheme://host[:port]" of an address.
std::string Origin(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const size_t path = url.find('/', scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

// Called by the sign-in's work on its own thread: the page opens on the main thread.
bool OpenBrowser(const std::string& url) {
    bool opened = false;
    const auto open = [&] {
        QString error;
        opened = g_Browser ? g_Browser(url) : ShellExecute().OpenWithDesktop(QString::fromStdString(url), error);
        if (!opened && !error.isEmpty()) nvWarning(lcGui) << "Azure AD sign-in page not opened: " << error.toStdString();
    };
    // A blocking queued call to the calling thread itself would deadlock, so the main thread runs
    // the step directly. From another thread the call waits, which keeps the captured locals alive
    // until the step has set opened.
    if (!qApp || QThread::currentThread() == qApp->thread())
        open();
    else
        QMetaObject::invokeMethod(qApp, open, Qt::BlockingQueuedConnection);
    return opened;
}

// A renewal alone runs without the wait window.
bool RunBehindProgress(const std::function<bool()>& work, const std::function<void()>& cancel, bool interactive) {
    if (!interactive) return RunInBackground(work, {}, {}, {});
    g_SignedInPage = RedirectAnswerPage(kAzureTexts("txtSignedIn"), FormatText(kAzureTexts("txtReturn"), {ApplicationTitle()}));
    g_FailedPage = RedirectAnswerPage(kAzureTexts("txtFailed"), kAzureTexts("txtFailed"));
    return RunInBackground(work, kAzureTexts("txtWait"), {}, cancel);
}

void SetUp(TAzureAccount& account) {
    TNVGraphConnector& c = account.Connector();
    const TCloudEndpoints endpoints = CloudEndpointsOf(cpOneDrive);
    c.LoginBase = Origin(endpoints.Auth);
    c.GraphBase = Origin(endpoints.Api);
    c.client_id = CloudAppOf(cpOneDrive).ClientId;
    c.OpenBrowser = OpenBrowser;
    // The strings are read at the time of the call, so each sign-in answers with the pages
    // RunBehindProgress made for it.
    c.RedirectPage = [](bool success) { return success ? g_SignedInPage : g_FailedPage; };
    account.RunWork = RunBehindProgress;
}

}  // namespace

TAzureAccount& ProgramAzureAccount() {
    if (!g_Account) {
        g_Account = std::make_unique<TAzureAccount>(SettingsContainer);
        SetUp(*g_Account);
    }
    return *g_Account;
}

void InstallProgramAzureAccount() {
    SetAzureSignIn(&ProgramAzureAccount());
    SetAzureIdentitySource([](std::string& identity) {
        TAzureIdentity account;
        const TAzureSignInResult result = ProgramAzureAccount().SignIn(true, account);
        if (result == TAzureSignInResult::SignedIn) {
            // The database key is a digest of this text; another order or a separator would give a
            // different key, and existing databases would no longer open.
            identity = account.UserId + account.UserPrincipalName;
            return true;
        }
        if (result != TAzureSignInResult::Cancelled)
            nvWarning(lcGui) << "Azure AD sign-in for a database: " << ProgramAzureAccount().LastError();
        return false;
    });
}

void ReleaseProgramAzureAccount() {
    if (g_Account && InstalledAzureSignIn() == g_Account.get()) SetAzureSignIn(nullptr);
    // The source must go before the reset: its function calls ProgramAzureAccount, which would
    // create a new account.
    SetAzureIdentitySource(nullptr);
    g_Account.reset();
}

void SetAzureBrowser(std::function<bool(const std::string& url)> open) {
    g_Browser = std::move(open);
}

}  // namespace nv
