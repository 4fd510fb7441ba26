// The Database Manager's internet and cloud pages over the program's own
// transfers: an FTP server and a mock Google Drive started on 127.0.0.1.
#include <QComboBox>
#include <QMessageBox>
#include <QTreeWidget>

#include "DialogScript.h"
#include "LocalServers.h"
#include "LocationsTestEnv.h"
#include "MockCloudProvider.h"
#include "app/SettingsKeys.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "locations/DatabaseManager.h"
#include "locations/InternetLocations.h"
#include "locations/InternetTransfers.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeRemovableDrives.h"

using namespace nv;

namespace {

// Checks the internet and cloud pages from the listing to the record they fill, with real
// transfers to servers started by the test. Listings, sign-in and sign-off go from
// TfrmDatabaseManager through the global internet locations to those servers, and the results are
// read back from the page's list, the stored tokens and the opened addresses. The tokens live in a
// map, where Load gives empty tokens for an unknown section.
struct TMemoryTokens : ICloudTokenStore {
    std::map<std::string, TCloudTokens> Saved;
    TCloudTokens Load(const std::string& section) override { return Saved[section]; }
    void Save(const std::string& section, const TCloudTokens& tokens) override { Saved[section] = tokens; }
    void Erase(const std::string& section) override { Saved.erase(section); }
};

class InternetPages : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        SettingsContainer = &Settings;
        Passwords = Dir / "db";
        auto tokens = std::make_unique<TMemoryTokens>();
        // Locations takes over the store, so this plain pointer is kept for looking inside it. It
        // is valid as long as Locations holds the store.
        Tokens = tokens.get();
        Locations.SetTokenStore(std::move(tokens));
        // Records the address instead of starting a browser, so a test can tell whether a sign-in
        // or sign-off wanted one.
        Locations.OpenBrowser = [this](const std::string& url) {
            Opened.push_back(url);
            return true;
        };
        SetInternetLocations(&Locations);
        // Created after the globals are set and destroyed before they are cleared, so the form
        // does not outlive what it works with.
        Form = std::make_unique<TfrmDatabaseManager>(nullptr, &Drives, &Events);
    }
    void TearDown() override {
        Form.reset();
        SetInternetLocations(nullptr);
        SettingsContainer = nullptr;
        LocationsTest::TearDown();
    }
    // The first column of a page's list, in the order shown.
    std::vector<std::string> Names(int page) const {
        std::vector<std::string> out;
        QTreeWidget* list = Form->ListOf(page);
        for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(list->topLevelItem(i)->text(0).toStdString());
        return out;
    }

    TSettingsContainer Settings;
    TTransferInternetLocations Locations;
    TMemoryTokens* Tokens = nullptr;
    std::vector<std::string> Opened;
    TFakeRemovableDrives Drives;
    TFakeDriveEvents Events;
    std::unique_ptr<TfrmDatabaseManager> Form;
};

TEST_F(InternetPages, TheInternetPageListsTheProfilesFolderAndFillsTheRecord) {
    nvtest::TFtpServer server;
    nvtest::WriteFile(server.DataFolder() + "/team.pswe", "x", 0666);
    nvtest::WriteFile(server.DataFolder() + "/notes.txt", "y", 0666);
    TServerItem* p = Settings.Servers.Add();
    p->ServerType = stFTP;
    p->SetHost("127.0.0.1");
    p->Port = std::to_string(server.Port());
    p->Path = server.RemoteFolder();
    p->UserName = "anonymous";
    p->Passive = true;
    TCurFile f;
    // The profile's display name followed by the file name. From this Prepare finds the profile
    // and opens the internet page.
    f.DisplayFileName = p->GetDisplayName() + "team.pswe";
    Form->Prepare(f);
    ASSERT_EQ(Form->ActivePage(), pgInternet);
    Form->acFileRefreshExecute();
    EXPECT_EQ(Names(pgInternet), std::vector<std::string>{"team.pswe"});
    TCurFile chosen;
    // An empty record goes in, so what is checked afterwards comes from the page.
    Form->SetFileObject(chosen);
    EXPECT_EQ(chosen.Location, flInternet);
    EXPECT_EQ(chosen.RemoteFileName, p->CombineURL("team.pswe")) << "with the port, as the transfers need it";
    EXPECT_EQ(chosen.DisplayFileName, f.DisplayFileName);
}

TEST_F(InternetPages, ACloudPageSignsInWithTheStoredTokensAndReportsListingErrors) {
    nvtest::TDriveState state;
    nvtest::TMockProvider mock(cpGoogleDrive, state);
    // Points the drive at the mock server. It is set before the sign-in, which makes the first
    // requests.
    SettingsIni()->WriteString("Cloud", "GoogleDriveServer", mock.Server.URL());
    state.HasFolder = true;
    // The second name is there to be left out by the page's filter.
    state.Files = {{"team.pswe", "1"}, {"old.psw7", "2"}};
    // With tokens already stored under this section the sign-in needs no browser, so Opened stays
    // empty.
    Tokens->Saved["Google Drive"] = {"tok1", "ref1"};
    Form->SetActivePage(pgGoogleDrive);
    EXPECT_TRUE(Names(pgGoogleDrive).empty()) << "not signed in yet";
    Form->acServerLogin->trigger();
    EXPECT_TRUE(Locations.CloudSignedIn(flGoogleDrive)) << Locations.Drive(flGoogleDrive)->LastError();
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(Names(pgGoogleDrive), std::vector<std::string>{"team.pswe"}) << "the filter applies";

    // From here the mock answers with an error. The list was filled before, so an empty list
    // afterwards shows that the old entries were removed too.
    state.FailStatus = 500;
    QString message;
    TDialogScript script;
    script.CloseMessage(&message);
    Form->acFileRefreshExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(Names(pgGoogleDrive).empty()) << "never a partial list";

    Form->acServerLogoff->trigger();
    EXPECT_FALSE(Locations.CloudSignedIn(flGoogleDrive));
    // Uses count because the index operator would itself add an empty entry.
    EXPECT_EQ(Tokens->Saved.count("Google Drive"), 0u);
    ASSERT_FALSE(Opened.empty());
    EXPECT_EQ(Opened.back(), mock.Server.URL() + "/Logout") << "the provider's sign-out page";
}

}  // namespace
