// Cloud databases in the main window, against a mock Google Drive on
// 127.0.0.1 that the settings' [Cloud] server points at: opened by address
// through the stored tokens or the browser sign-in (the test follows the
// redirect as a browser would), saved back, and a forged redirect refused.
#include "MainWindowTestEnv.h"

#include <thread>

#include "LocalServers.h"
#include "MockCloudProvider.h"
#include "app/Settings.h"
#include "base/FilePaths.h"
#include "base/IniFiles.h"
#include "app/Locations.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/InternetLocations.h"

namespace {

// Token store kept in a plain map. Locations owns it, while the tests hold a raw pointer to it, so
// they can put tokens in before an open and look afterwards at what the sign-in stored.
struct TMemoryTokens : ICloudTokenStore {
    std::map<std::string, TCloudTokens> Saved;
    // An unknown section yields empty tokens instead of an error, and the lookup leaves an empty
    // entry behind in Saved.
    TCloudTokens Load(const std::string& section) override { return Saved[section]; }
    void Save(const std::string& section, const TCloudTokens& tokens) override { Saved[section] = tokens; }
    void Erase(const std::string& section) override { Saved.erase(section); }
};

// Sends the browser's request to the redirect address of the authorisation page.
std::string FollowRedirect(const std::string& authorizationURL, bool forgeState) {
    // Everything after the first question mark is parsed; the fixture calls this only for
    // addresses that contain one.
    const auto query = ParseQuery(authorizationURL.substr(authorizationURL.find('?') + 1));
    // With forgeState the state sent back differs from the one the authorisation address carried,
    // while redirect address and code stay the same, so the state alone decides the outcome.
    const std::string state = forgeState ? "forged" : query.at("state");
    nv::THttpAnswer answer;
    // The page is the answer, a refusal's too.
    [[maybe_unused]] const bool ok = nv::PerformHttp(
        {"GET", query.at("redirect_uri") + "?code=c0de&state=" + nv::FormEncode(state), {}, {}, {}, {}}, answer);
    return answer.Body;
}

// Fixture that joins three parts: State is what the mock drive holds and records, Mock serves it
// over HTTP, and Locations is the program's client side with its browser and token store replaced.
// Tests change State or Tokens first, open a database through the window, then read State, Opened
// and Page for the result.
class CloudDatabase : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Passwords = Dir / "databases";
        ForceDirectories(Passwords);
        // Settings that exist already are kept; only the server entry below is overwritten.
        if (!SettingsIni()) SetSettingsIni(std::make_unique<TNVIniFile>(Dir / "norvane.cfg"));
        SettingsIni()->WriteString("Cloud", "GoogleDriveServer", Mock.Server.URL());
        auto tokens = std::make_unique<TMemoryTokens>();
        // The raw pointer must be taken before the move, which leaves the local unique_ptr empty.
        // It is good for as long as Locations keeps this store.
        Tokens = tokens.get();
        Locations.SetTokenStore(std::move(tokens));
        // Stands in for the system browser. Each address is recorded, but only an authorisation
        // page starts a request, and that runs on its own thread so the callback can return at
        // once. Assigning to a thread that is still joinable ends the process, so a test that
        // signs in twice has to call JoinBrowser in between.
        Locations.OpenBrowser = [this](const std::string& url) {
            Opened.push_back(url);
            if (url.find("/oauth2/auth?") != std::string::npos)
                Browser = std::thread([this, url] { Page = FollowRedirect(url, ForgeState); });
            return true;
        };
        Locations.SignInTimeoutMs = 10000;
        // Registers a pointer to a fixture member, which TearDown must take back before the
        // fixture is destroyed.
        SetInternetLocations(&Locations);
        State.HasFolder = true;
        // The drive starts with one file of two entries under the password "secret"; the counts
        // and the dialog answers in the tests rely on this.
        State.Files["team.pswd"] = nvtest::ReadFile(WriteDatabase("made.pswd", "secret", 2));
    }
    // The thread is joined first because it writes to Page and would end the process if destroyed
    // while joinable. The locations are unregistered next, before the window environment is taken
    // down.
    void TearDown() override {
        JoinBrowser();
        SetInternetLocations(nullptr);
        MainWindowTest::TearDown();
    }
    // Does nothing when no thread was started or it was joined before, so a test and TearDown can
    // both call it.
    void JoinBrowser() {
        if (Browser.joinable()) Browser.join();
    }
    // The password answer is queued before the open, because the prompt appears while MRUOpenFile
    // runs. The result is true only if the prompt was really answered and a database is open
    // afterwards.
    bool OpenByAddress(TfrmPassMain& w) {
        TDialogScript script;
        script.Then(Enter(QStringLiteral("secret")));
        w.Opener().MRUOpenFile("GDrive://team.pswd");
        return script.Done() && Window->WorkingFile();
    }

    // Declared before Mock, which is built on it and so is destroyed first.
    nvtest::TDriveState State;
    nvtest::TMockProvider Mock{cpGoogleDrive, State};
    TTransferInternetLocations Locations;
    TMemoryTokens* Tokens = nullptr;
    std::vector<std::string> Opened;
    std::thread Browser;  // the browser's one request to the redirect
    // Written by the browser thread; read it only after JoinBrowser.
    std::string Page;
    bool ForgeState = false;
};

TEST_F(CloudDatabase, OpensWithTheStoredTokensAndSavesBack) {
    Tokens->Saved["Google Drive"] = {"tok1", "ref1"};
    TfrmPassMain& w = Open();
    // If the open fails and falls back to choosing a database, this declines at once, so the test
    // fails at its assertion instead of waiting in a dialog.
    w.Opener().ChooseDatabase = [](TCurFile&) { return false; };
    ASSERT_TRUE(OpenByAddress(w));
    EXPECT_TRUE(Opened.empty()) << "no browser with working tokens";
    EXPECT_EQ(Window->CurrentFile().Location, flGoogleDrive);
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, "GDrive://team.pswd");
    EXPECT_EQ(Window->WorkingFile()->PasswordsCount(), 2);

    Window->WorkingFile()->Passwords.Add().ID = "Added";
    w.DatabaseSession().SetModified(true);
    w.Saver().acSaveListExecute();
    EXPECT_FALSE(w.DatabaseSession().Modified());
    // The drive must hold exactly the bytes of the local copy after the save.
    EXPECT_EQ(State.Files["team.pswd"], nvtest::ReadFile(Window->CurrentFile().LocalFileName));
    // Still one file: the save replaced team.pswd and added nothing beside it.
    EXPECT_EQ(State.Files.size(), 1u);
}

// A database new on the drive goes into the folder the program keeps to
// there, not the drive's root, also before anything was listed.
TEST_F(CloudDatabase, ANewDatabaseIsUploadedIntoTheProgramsFolder) {
    Tokens->Saved["Google Drive"] = {"tok1", "ref1"};
    TfrmPassMain& w = Open();
    // The database is built in memory and given straight to the saver, so nothing is opened or
    // downloaded from the drive beforehand.
    TPassFile db;
    db.Loaded();
    db.Passwords.Add().ID = "First";
    TCurFile file;
    file.Location = flGoogleDrive;
    file.DisplayFileName = "GDrive://fresh.pswe";
    file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
    file.RemoteFileName = "fresh.pswe";
    file.FileType = ftPSWE;
    file.KDFType = kdfPBKDF2;
    file.KDFIterations = 1000;
    // The key is made from this same file record once its type and KDF fields are filled in; keep
    // that order.
    file.Key = file.KeyFromPassword("fresh", nullptr);
    ASSERT_TRUE(w.Saver().SavePasswordFile(file.LocalFileName, file, &db));
    // Checked with count, since the index operator used below would itself create a missing entry.
    ASSERT_EQ(State.Files.count("fresh.pswe"), 1u);
    EXPECT_EQ(State.Folders["fresh.pswe"], "F1");
    EXPECT_EQ(State.Files["fresh.pswe"], nvtest::ReadFile(file.LocalFileName));
}

// A database whose name on the drive its local copy cannot carry (here a
// colon) is saved back into that file, not into a new one named as the copy.
TEST_F(CloudDatabase, TheSaveGoesIntoTheFileTheDriveNamesNotOneNamedAsTheCopy) {
    Tokens->Saved["Google Drive"] = {"tok1", "ref1"};
    // Renames the drive's file: the content moves to the new key and the old key is left empty
    // until the erase below. Without that erase the final count of one file could not hold.
    State.Files["Team: 2026.pswd"] = std::exchange(State.Files["team.pswd"], {});
    State.Files.erase("team.pswd");
    TfrmPassMain& w = Open();
    w.Opener().ChooseDatabase = [](TCurFile&) { return false; };
    TDialogScript script;
    script.Then(Enter(QStringLiteral("secret")));
    w.Opener().MRUOpenFile("GDrive://Team: 2026.pswd");
    ASSERT_TRUE(script.Done() && Window->WorkingFile());
    ASSERT_NE(ExtractFileName(Window->CurrentFile().LocalFileName), "Team: 2026.pswd") << "the copy's name differs";

    Window->WorkingFile()->Passwords.Add().ID = "Added";
    w.DatabaseSession().SetModified(true);
    w.Saver().acSaveListExecute();
    EXPECT_FALSE(w.DatabaseSession().Modified());
    // A save under the copy's name would make this two files.
    ASSERT_EQ(State.Files.size(), 1u);
    EXPECT_EQ(State.Files["Team: 2026.pswd"], nvtest::ReadFile(Window->CurrentFile().LocalFileName));
}

TEST_F(CloudDatabase, WithoutTokensTheBrowserSignsInThroughTheRedirect) {
    TfrmPassMain& w = Open();
    w.Opener().ChooseDatabase = [](TCurFile&) { return false; };
    ASSERT_TRUE(OpenByAddress(w));
    // The page's text is complete only once the thread has ended.
    JoinBrowser();
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_NE(Opened[0].find("code_challenge_method=S256"), std::string::npos);
    EXPECT_FALSE(State.LastVerifier.empty()) << "the exchange sent the PKCE verifier";
    EXPECT_NE(Page.find("Norvane has been successfully authorized!"), std::string::npos);
    EXPECT_EQ(Tokens->Saved["Google Drive"].Access, "tok1");
}

TEST_F(CloudDatabase, AForgedRedirectIsRefusedAndTheDatabaseManagerComes) {
    // Must be set before the open, as the browser thread reads it when it starts.
    ForgeState = true;
    TfrmPassMain& w = Open();
    int chosen = 0;
    // Counts the calls and declines, so that no database gets opened this way either.
    w.Opener().ChooseDatabase = [&](TCurFile&) {
        ++chosen;
        return false;
    };
    QString message;
    TDialogScript script;
    // The script closes the error box and keeps its text for the check below.
    script.Then(Click(QStringLiteral("OK"), &message));
    w.Opener().MRUOpenFile("GDrive://team.pswd");
    JoinBrowser();
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_TRUE(State.LastVerifier.empty()) << "no code exchange";
    EXPECT_NE(Page.find("Failed to get access to the cloud storage."), std::string::npos);
    // Passes whether the section is absent or holds empty tokens, since the lookup creates an
    // empty entry.
    EXPECT_TRUE(Tokens->Saved["Google Drive"].Access.empty());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to download remote file!"))) << message.toStdString();
    EXPECT_EQ(chosen, 1) << "the Open action follows";
}

}  // namespace
