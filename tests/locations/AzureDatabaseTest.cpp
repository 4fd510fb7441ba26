// Databases protected by an Azure AD account, through the program's Azure AD
// account as the program installs it (the [Cloud] section's OneDrive
// registration and server, the tokens of the settings container) against a
// mock identity platform whose browser step the test follows: the key, the
// prompt, the confirmation and the change of authentication.
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "LocationsTestEnv.h"
#include "MockIdentityPlatform.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/ProgressWindow.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/ProgramAzureAccount.h"
#include "locations/core/AzureAccount.h"

using namespace nv;
using nvtest::TMockAzureUser;

namespace {

using namespace dialog_steps;

const TMockAzureUser kBert{"0b0e5c7d-21aa-4f3e-8c2d-b0b0b0b0b0b0", "bert@example.org", "Bert Kahl"};

TKey256 IdentityKey(const TMockAzureUser& u) {
    TKey256 key{};
    LMDHashString(key.data(), key.size(), u.Id + u.Upn);
    return key;
}

class AzureDatabase : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
        SettingsIni()->WriteString("Cloud", "OneDriveClientId", Idp.ClientId);
        SettingsIni()->WriteString("Cloud", "OneDriveServer", Idp.URL());
        SettingsContainer = &Settings;
        SetAzureBrowser(Idp.Browser());
        InstallProgramAzureAccount();
        ProgramAzureAccount().Connector().SignInTimeoutMs = 10000;
    }
    void TearDown() override {
        ReleaseProgramAzureAccount();
        SetAzureBrowser({});
        SettingsContainer = nullptr;
        Idp.JoinBrowser();
        SetCalibratedPBKDF2Iterations(0);
        LocationsTest::TearDown();
    }
    // The record as the prompt leaves it after opening.
    static TCurFile OpenedRecord(const TSample& s) {
        TCurFile f = Record(s.Path);
        f.FileType = ftPSWD;
        f.GetInfoFromFile(s.Path);
        f.AuthType = atAzure;
        f.Key = s.Key;
        return f;
    }
    // Another user signs in at the browser; the stored sign-in no longer works.
    void SwitchUser(const TMockAzureUser& user) {
        Idp.RevokeRefreshTokens();
        Idp.User = user;
    }

    nvtest::TMockIdentityPlatform Idp;
    TSettingsContainer Settings;
};

}  // namespace

TEST_F(AzureDatabase, OpensOnlyForTheAccountThatMadeIt) {
    EXPECT_EQ(ProgramAzureAccount().Connector().LoginBase, Idp.URL());
    // Made with the key of the account signed in here: the browser once.
    const TMockAzureUser anna = Idp.User;
    const TKey256 key = GetAzureDatabaseKey();
    EXPECT_EQ(Idp.AuthorizePages(), 1);
    EXPECT_TRUE(SameKey(key, IdentityKey(anna)));
    EXPECT_EQ(Settings.AzureUPN, anna.Upn);
    EXPECT_FALSE(Settings.AzureRefreshToken().empty());
    const TSample db = WriteDatabase("team.pswd", atAzure, "", nullptr, ftPSWD, &key);

    // Closed and opened again: the refresh token signs in, no browser.
    TCurFile file = Record(db.Path);
    TDialogScript script;
    script.Then(OnForm("frmPasswordFilePrompt", [](QWidget* w) {
        EXPECT_EQ(Find<QComboBox>(w, "cbAuthenticationType")->currentIndex(), int(atAzure));
        ClickLater(w, "btnOK");
    }));
    const auto opened = ShowPasswordFilePrompt(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Passwords[0].ID, "Bank");
    EXPECT_EQ(file.AuthType, atAzure);
    EXPECT_EQ(Idp.AuthorizePages(), 1);
    EXPECT_EQ(Idp.RefreshGrants(), 1);
    // Printing and exporting check the same account.
    EXPECT_TRUE(ConfirmMasterPassword(file));

    // Another account: refused like a wrong attempt, with its own text; the file stays.
    SwitchUser(kBert);
    const std::string before = ReadFileBytes(db.Path);
    TfrmPasswordFilePrompt frm;
    QString error;
    ASSERT_TRUE(frm.LoadFile(Record(db.Path), error));
    frm.show();
    QString message;
    TDialogScript answer;
    answer.CloseMessage(&message);
    Find<QPushButton>(&frm, "btnOK")->click();
    EXPECT_EQ(Idp.AuthorizePages(), 2);
    EXPECT_TRUE(message.contains(QStringLiteral("the Azure AD account signed in here does not open it")))
        << message.toStdString();
    EXPECT_TRUE(frm.Blocked());
    EXPECT_EQ(frm.FailedAttempts(), 1);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(Settings.AzureUPN, kBert.Upn);
    TDialogScript refused;
    refused.Then(Answer(QMessageBox::Ok));
    EXPECT_FALSE(ConfirmMasterPassword(file));
    EXPECT_EQ(ReadFileBytes(db.Path), before);
}

TEST_F(AzureDatabase, TheChangeOfAuthenticationProvesTheAccount) {
    const TMockAzureUser anna = Idp.User;
    const TKey256 key = IdentityKey(anna);
    const TSample s = WriteDatabase("team.pswd", atAzure, "", nullptr, ftPSWD, &key);
    TCurFile file = OpenedRecord(s);
    auto db = LoadPassFileFromFile(s.Path, key);
    TfrmChangePass frm;
    frm.Init(*db, file);
    frm.show();
    auto* next = Find<QPushButton>(&frm, "btnNext");
    EXPECT_FALSE(Find<TPasswordEditXP>(&frm, "edbOldPassword")->isEnabled());
    // Another account signed in here: no way on.
    SwitchUser(kBert);
    {
        TDialogScript script;
        script.Then(Answer(QMessageBox::Ok));
        next->click();
        EXPECT_EQ(frm.PageIndex(), 0);
        EXPECT_EQ(frm.LastWarning(), QStringLiteral("The account that protects this database is not signed in here."));
    }
    // Its owner signs in: on to the new settings, then to a master password.
    SwitchUser(anna);
    next->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    Find<QComboBox>(&frm, "cbAuthenticationType")->setCurrentIndex(atPasswordOnly);
    Find<TPasswordEditXP>(&frm, "edbNewPassword")->SetText(QStringLiteral("Tree frog 9"));
    Find<TPasswordEditXP>(&frm, "edbRetypeNew")->SetText(QStringLiteral("Tree frog 9"));
    next->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    TDialogScript finish;
    finish.Then(Answer(QMessageBox::Yes));
    next->click();
    ASSERT_EQ(frm.result(), QDialog::Accepted);
    frm.ApplyTo(file);
    EXPECT_EQ(file.AuthType, atPasswordOnly);
    EXPECT_TRUE(SameKey(file.Key, file.KeyFromPassword("Tree frog 9", nullptr)));
}

TEST_F(AzureDatabase, TheWaitForTheBrowserEndsWithCancel) {
    // A browser that never comes back; the user presses Cancel in the wait window.
    SetAzureBrowser([](const std::string&) { return true; });
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, [] {
        if (QWidget* w = ProgressWindow(); w && w->isVisible()) Find<QPushButton>(w, "btnCancel")->click();
    });
    press.start();
    const auto start = std::chrono::steady_clock::now();
    TAzureIdentity identity;
    EXPECT_EQ(ProgramAzureAccount().SignIn(true, identity), TAzureSignInResult::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_TRUE(identity.UserId.empty());
    TCurFile builtIn;
    EXPECT_TRUE(SameKey(GetAzureDatabaseKey(), builtIn.KeyFromPassword({}, nullptr))) << "no sign-in, no key of its own";
}
