// Internet databases in the main window: opened through a local copy from
// an FTP server the test starts on 127.0.0.1, saved back, the lock file on
// the server while open, and the errors of a failed download.
#include "MainWindowTestEnv.h"

#include <QFileDialog>
#include <QLineEdit>

#include "LocalServers.h"
#include "app/Locations.h"
#include "base/FilePaths.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/ZipContainer.h"
#include "database/settings/ProgramSettings.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/InternetTransfers.h"

namespace {

// The two identities differ in both parts, so a lock file built for one can't pass for the other.
// kMe is what the prompts report as this computer; kOther signs the foreign lock file.
const TLockIdentity kMe{"192.168.7.1", "00C0FFEE"};
const TLockIdentity kOther{"10.1.1.9", "DEADBEEF"};

// Stands in for the questions the internet code would put to the user. A foreign lock met on
// opening gets the answer in OnOpen, read-only unless a test changes it, and Asked counts how
// often that question came.
struct TFixedPrompts : IInternetPrompts {
    TForeignLock OnOpen = flReadOnly;
    int Asked = 0;
    TForeignLock ForeignLockOnOpen(const std::string&) override {
        ++Asked;
        return OnOpen;
    }
    // The same question before an upload gets a plain false and isn't counted, so Asked speaks for
    // opening alone.
    bool ForeignLockOnUpload(const std::string&) override { return false; }
    TLockIdentity LocalIdentity() override { return kMe; }
};

class InternetDatabase : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Must exist before a test saves into it: the Save As test writes databases/mine.pswd
        // below Dir.
        Passwords = Dir / "databases";
        ForceDirectories(Passwords);
        // Hands over the address of a fixture member. TearDown has to withdraw it while the
        // fixture still exists, or the pointer would outlive Prompts.
        SetInternetPrompts(&Prompts);
    }
    void TearDown() override {
        SetInternetPrompts(nullptr);
        MainWindowTest::TearDown();
    }
    // The server, its profile and a database of two entries on it.
    TfrmPassMain& Prepare() {
        TfrmPassMain& w = Open();
        TServerItem* p = SettingsContainer->Servers.Add();
        p->ServerType = stFTP;
        p->SetHost("127.0.0.1");
        // The port is asked of the running server, so the profile must be filled after the server
        // is up. As a fixture member it is.
        p->Port = std::to_string(Server.Port());
        p->Path = Server.RemoteFolder();
        p->UserName = "anonymous";
        p->Passive = true;
        // Three names for one database: the address the program shows, the file in the server's
        // own folder, and the lock file beside it. The last two let a test look at the server's
        // side directly, without going through FTP.
        Display = p->GetDisplayName() + "team.pswd";
        Remote = Server.DataFolder() + "/team.pswd";
        RemoteLock = Server.DataFolder() + "/team.flg";
        // The database is made locally with the password "secret" and two entries, and only its
        // bytes are put on the server. Mode 0666 lets the server's copy be overwritten; the
        // failed-upload test takes just that away.
        nvtest::WriteFile(Remote, nvtest::ReadFile(WriteDatabase("made.pswd", "secret", 2)), 0666);
        // The Database Manager's internet page as a user leaves it.
        w.Opener().ChooseDatabase = [p](TCurFile& file) {
            // The record is cleared first so that nothing of a file chosen earlier, such as its
            // read-only mark, carries over. The lambda holds the profile's pointer, so the profile
            // must stay in the container while the hook is in use.
            file = TCurFile{};
            file.Location = flInternet;
            file.DisplayFileName = p->GetDisplayName() + "team.pswd";
            file.RemoteFileName = p->CombineURL("team.pswd");
            // The local copy's path depends on the display name alone, which is how a test can
            // find and delete that copy later.
            file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
            file.FileType = ftPSWD;
            return true;
        };
        return w;
    }
    // The script has to stand ready before the open command, because the password prompt comes up
    // inside that call. True needs both: the prompt was answered and a database is open. Prepare
    // must have run, as it sets what the command chooses.
    bool OpenFromServer(TfrmPassMain& w) {
        TDialogScript script;
        script.Then(Enter(QStringLiteral("secret")));
        w.Opener().acOpenListExecute();
        return script.Done() && Window->WorkingFile();
    }

    nvtest::TFtpServer Server;
    TFixedPrompts Prompts;
    std::string Display, Remote, RemoteLock;
};

TEST_F(InternetDatabase, OpensChangesSavesAndReopensFromTheServer) {
    TfrmPassMain& w = Prepare();
    ASSERT_TRUE(OpenFromServer(w));
    EXPECT_EQ(Window->CurrentFile().Location, flInternet);
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, Display);
    EXPECT_EQ(Window->WorkingFile()->PasswordsCount(), 2);
    ASSERT_TRUE(nvtest::FileExists(RemoteLock)) << "the lock file while it is open";
    // That the file exists doesn't tell whose lock it is, so its content is parsed and compared
    // with the identity Prompts gave out.
    EXPECT_TRUE(IsOwnLockFile(ParseLockFile(nvtest::ReadFile(RemoteLock)), kMe));

    // The entry goes straight into the list, so the modified flag is set by hand on the next line.
    // It is the third entry, which the reopened database is counted for at the end.
    Window->WorkingFile()->Passwords.Add().ID = "Added";
    w.DatabaseSession().SetModified(true);
    w.Saver().acSaveListExecute();
    EXPECT_FALSE(w.DatabaseSession().Modified());
    // Equal bytes on both sides show that the file uploaded is the one the save left in the local
    // copy.
    EXPECT_EQ(nvtest::ReadFile(Remote), nvtest::ReadFile(Window->CurrentFile().LocalFileName)) << "uploaded";

    w.Opener().acCloseExecute();
    EXPECT_FALSE(nvtest::FileExists(RemoteLock)) << "released with the database";

    // The recent-files entry names the display address; its profile gives the rest.
    std::filesystem::remove(GetLocalCachePath(Display));
    // With the local copy deleted, the entries can only come from the server: two made by Prepare
    // and one uploaded by the save give three.
    TDialogScript script;
    script.Then(Enter(QStringLiteral("secret")));
    w.Opener().MRUOpenFile(Display);
    ASSERT_TRUE(script.Done() && Window->WorkingFile());
    EXPECT_EQ(Window->WorkingFile()->PasswordsCount(), 3);
}

TEST_F(InternetDatabase, AnotherComputersLockFileOpensReadOnlyWhenChosen) {
    TfrmPassMain& w = Prepare();
    // The text is kept so that the file can be compared byte for byte after closing. It must be on
    // the server before the database is opened.
    const std::string foreign = BuildLockFile(kOther, Now());
    nvtest::WriteFile(RemoteLock, foreign, 0666);
    ASSERT_TRUE(OpenFromServer(w));
    EXPECT_EQ(Prompts.Asked, 1);
    // Read-only has to reach both the file record and the open database; CanModify is what the
    // database itself goes by.
    EXPECT_TRUE(Window->CurrentFile().IsReadOnly);
    EXPECT_FALSE(Window->WorkingFile()->CanModify);
    w.Opener().acCloseExecute();
    EXPECT_EQ(nvtest::ReadFile(RemoteLock), foreign) << "the other computer's lock file stays";
}

TEST_F(InternetDatabase, AFailedDownloadSaysWhyAndKeepsTheOpenDatabase) {
    TfrmPassMain& w = Prepare();
    ASSERT_TRUE(OpenFromServer(w));
    // Kept only to compare addresses afterwards. It isn't dereferenced, so the comparison holds
    // even if the failed open had replaced the database.
    TPassFile* open = Window->WorkingFile();
    const std::string opened = Window->CurrentFile().DisplayFileName;
    const std::string local = Window->CurrentFile().LocalFileName;
    const std::string copy = nvtest::ReadFile(local);
    std::filesystem::remove(Remote);
    // Another file of the same folder that is not there.
    w.Opener().ChooseDatabase = [&](TCurFile& file) {
        const TServerItem& p = SettingsContainer->Servers.GetItems(0);
        file = TCurFile{};
        file.Location = flInternet;
        file.DisplayFileName = p.GetDisplayName() + "gone.pswd";
        file.RemoteFileName = p.CombineURL("gone.pswd");
        file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        return true;
    };
    // Declared before the script, which keeps its address and writes the dialog's text there when
    // it clicks OK.
    QString message;
    TDialogScript script;
    script.Then(Click(QStringLiteral("OK"), &message));
    w.Opener().acOpenListExecute();
    ASSERT_TRUE(script.Done());
    // Only the fixed beginning is compared; what follows is the server's own reply.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to download remote file!\nServer response: "))) << message.toStdString();
    EXPECT_EQ(Window->WorkingFile(), open);
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, opened);
    EXPECT_EQ(nvtest::ReadFile(local), copy);
}

TEST_F(InternetDatabase, AFailedUploadFailsTheSaveAndKeepsItModified) {
    TfrmPassMain& w = Prepare();
    ASSERT_TRUE(OpenFromServer(w));
    // The server's copy cannot be replaced any more.
    namespace fs = std::filesystem;
    // Two locks on one target: without write permission on the file it can't be overwritten in
    // place, and without it on the folder no new file can be created or renamed over it. Reading
    // still works, as the next step needs.
    fs::permissions(Remote, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Server.DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string before = nvtest::ReadFile(Remote);
    Window->WorkingFile()->Passwords.Add().ID = "Added";
    w.DatabaseSession().SetModified(true);
    QString message;
    TDialogScript script;
    script.Then(Click(QStringLiteral("OK"), &message));
    w.Saver().acSaveListExecute();
    // Given back before the first ASSERT, which would leave the test at once and keep the folder
    // unwritable for the clean-up.
    fs::permissions(Server.DataFolder(), fs::perms::owner_all);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot save file"))) << message.toStdString();
    EXPECT_TRUE(w.DatabaseSession().Modified());
    EXPECT_EQ(nvtest::ReadFile(Remote), before);
}

TEST_F(InternetDatabase, SaveAsToALocalFileReleasesTheServersDatabase) {
    TfrmPassMain& w = Prepare();
    ASSERT_TRUE(OpenFromServer(w));
    ASSERT_TRUE(nvtest::FileExists(RemoteLock));
    // Both are noted before saving, since Save As turns the current file's record to the new path
    // and the old one could no longer be asked for.
    const std::string copy = Window->CurrentFile().LocalFileName;
    const std::string before = nvtest::ReadFile(Remote);
    const std::string mine = Dir / "databases/mine.pswd";
    Window->WorkingFile()->Passwords.Add().ID = "Added";
    w.DatabaseSession().SetModified(true);
    TDialogScript script;
    script.Then([&mine](QWidget* form) {
        auto* dialog = qobject_cast<QFileDialog*>(form);
        if (!dialog) return false;
        dialog->selectNameFilter(dialog->nameFilters().value(1));  // PSWD
        dialog->selectFile(QString::fromStdString(mine));
        // accept is protected in QFileDialog but public in QDialog, so the cast makes the call
        // possible; being virtual, it still runs the file dialog's own version.
        TDialogScript::Later([dialog] { static_cast<QDialog*>(dialog)->accept(); });
        return true;
    });
    w.Saver().acSaveListAsExecute();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Window->CurrentFile().Location, flLocal);
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, mine);
    EXPECT_EQ(Window->CurrentFile().LocalFileName, mine);
    // With no remote name and both other names equal to the new path, nothing in the record leads
    // back to the server.
    EXPECT_TRUE(Window->CurrentFile().RemoteFileName.empty());
    EXPECT_FALSE(w.DatabaseSession().Modified());
    EXPECT_TRUE(nvtest::FileExists(mine));
    EXPECT_FALSE(nvtest::FileExists(RemoteLock)) << "the server's database is released";
    EXPECT_FALSE(nvtest::FileExists(copy)) << "its local copy goes as a release deletes it";
    EXPECT_EQ(nvtest::ReadFile(Remote), before) << "nothing uploaded";
    // Later saves and the close stay local.
    Window->WorkingFile()->Passwords.Add().ID = "Again";
    w.DatabaseSession().SetModified(true);
    w.Saver().acSaveListExecute();
    EXPECT_FALSE(w.DatabaseSession().Modified());
    // Still compared with the bytes from before Save As, so this covers both saves.
    EXPECT_EQ(nvtest::ReadFile(Remote), before);
}

// New on the Database Manager's internet page: the database is made locally,
// uploaded to the chosen server as a save would, and opened from there with
// the password given in the new-database dialog.
TEST_F(InternetDatabase, NewOnTheInternetPagePutsTheDatabaseOnTheChosenServer) {
    // The smallest iteration count keeps the key derivation short. It is set back to 0 below,
    // together with the other global state.
    SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
    ReleaseDatabaseManagerForm();
    TfrmPassMain& w = Prepare();
    w.InstallDatabaseManager();
    const QString password = QStringLiteral("Correct horse 7");
    TDialogScript script;
    script
        .Then([](QWidget* form) {
            auto* manager = qobject_cast<TfrmDatabaseManager*>(form);
            if (!manager) return false;
            manager->SetActivePage(pgInternet);
            manager->cbServers->setCurrentIndex(0);
            // Qt sends activated only when a user picks an item, not for setCurrentIndex, so the
            // signal is sent by hand.
            emit manager->cbServers->activated(0);
            manager->UpdateActions();
            auto* create = qobject_cast<QAbstractButton*>(manager->NewButton());
            EXPECT_TRUE(create && create->isEnabled());
            // The click opens the next dialog, so it is put off until this step has returned and
            // the script can go on to the following one.
            if (create) TDialogScript::Later([create] { create->click(); });
            return true;
        })
        .Then(FillNewDatabase(QStringLiteral("Shared"), password))
        .Then(Click(QStringLiteral("Yes")))  // "If you forget your master password..."
        .Then(CancelPrompt());                // not asked again
    w.Opener().acNewListExecute();
    // From here the results are only collected, the lock before the close that removes it. The
    // global hooks and settings are then put back, and the checks come last, so that a failing
    // ASSERT can't skip the clean-up.
    const size_t answered = script.Answered();
    const std::string remote = Server.DataFolder() + "/Shared.pswe";
    const bool uploaded = nvtest::FileExists(remote);
    const bool opened = Window->WorkingFile() != nullptr;
    const std::string display = Window->CurrentFile().DisplayFileName;
    const TFileLocation location = Window->CurrentFile().Location;
    const bool locked = nvtest::FileExists(Server.DataFolder() + "/Shared.flg");
    if (Window->WorkingFile()) w.Opener().acCloseExecute();
    DatabaseManagerHooks() = {};
    SetManagerServer(nullptr);
    SetInternetLocations(nullptr);
    ReleaseDatabaseManagerForm();
    SetCalibratedPBKDF2Iterations(0);

    // The script has four steps. The last is there to cancel a password prompt that should not
    // appear, so three answers mean that it didn't.
    EXPECT_EQ(answered, 3u) << "no password prompt after the new-database dialog";
    EXPECT_TRUE(uploaded);
    ASSERT_TRUE(opened);
    EXPECT_EQ(location, flInternet);
    EXPECT_EQ(display, SettingsContainer->Servers.GetItems(0).GetDisplayName() + "Shared.pswe");
    EXPECT_TRUE(locked) << "the lock file while it is open";
    EXPECT_FALSE(nvtest::FileExists(Server.DataFolder() + "/Shared.flg")) << "released on closing";
    // The server's file opens with that password.
    TCurFile info;
    info.FileType = ftPSWE;
    // Reads the file where the server keeps it, past FTP and the local copy. The key is made from
    // the file's own parameters and the typed password, so loading succeeds only if the upload was
    // encrypted with that password.
    info.GetInfoFromFile(remote);
    std::unique_ptr<TPassFile> back;
    EXPECT_NO_THROW(back = LoadPassFileFromZipFile(remote, info.KeyFromPassword(password.toStdString(), nullptr)));
    EXPECT_TRUE(back);
}

}  // namespace
