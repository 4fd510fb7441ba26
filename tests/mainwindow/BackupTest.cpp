// The local backups: the rotation of the numbered copies, the skip of an
// unchanged database, the database's own format, the policy and a folder
// that cannot be made; the backup after an open on its worker thread.
#include <QMessageBox>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CaptureLog.h"
#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "database/format/DatabaseFile.h"

namespace {

// Runs the main window's local backups on a database of two entries and looks at the files they
// leave. Copy 1 is the newest; a further backup moves the older copies up by one number until the
// configured count is reached. acBackupExecute has written its file when it returns, while
// BackupAfterOpen works on a thread, so WaitForBackup must come before a look at the files. Tests
// change flags of the open file by hand and set them back before the window goes. The folder
// setting is written nv::Backups because the fixture has the same name.
class Backups : public MainWindowTest {
protected:
    // Both settings are in place before the window opens. A failed EXPECT does not end a test, so
    // the callers assert WorkingFile() before they use the file.
    TfrmPassMain& OpenBank(int copies) {
        NumberOfBackups = copies;
        nv::Backups = Dir / "backups";
        const std::string path = WriteDatabase("Bank.pswd", "pw", 2);
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
        return w;
    }
    std::string Copy(int k) const { return BackupFileName(nv::Backups, Dir / "Bank.pswd", k); }
    // A missing file gives an empty string and no error, so comparing with an expected text also
    // notices that the file is not there.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // Copy 1 holds the open database under its key.
    bool HoldsTheDatabase(const std::string& path) {
        // A load that throws counts as no, so a copy that cannot be read under the open file's key
        // fails the check and does not end the test.
        try {
            return LoadPassFileFromFile(path, Window->CurrentFile().Key)->Passwords.Count() == 2;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(Backups, TheCommandRotatesTheCopiesAndWritesANewestOne) {
    TfrmPassMain& w = OpenBank(3);
    ASSERT_TRUE(Window->WorkingFile());
    // The copies below are written by hand before any backup has run, so the folder has to be made
    // here.
    std::filesystem::create_directories(nv::Backups);
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(Copy(1).rfind(nv::Backups + "/Bank.pswd.", 0), 0u);
    EXPECT_EQ(Copy(1).substr(Copy(1).size() - 7), "_1.bckd");
    for (int k = 1; k <= 3; ++k) Write(Copy(k), "copy " + std::to_string(k));

    w.LocalBackups().acBackupExecute(true);
    // With three copies allowed, the old copy 3 is dropped: 2 became 3, 1 became 2, and no copy 4
    // appears.
    EXPECT_EQ(Read(Copy(3)), "copy 2");
    EXPECT_EQ(Read(Copy(2)), "copy 1");
    EXPECT_TRUE(HoldsTheDatabase(Copy(1)));
    EXPECT_FALSE(Exists(BackupFileName(nv::Backups, Dir / "Bank.pswd", 4)));
    // Copy 1 carries the database file's date.
    EXPECT_EQ(PackedFileDate(Copy(1)), PackedFileDate(Dir / "Bank.pswd"));
    // A missing file is reported through the result itself, as ENOENT. Two missing files would
    // therefore compare as equally old.
    EXPECT_EQ(PackedFileDate(Dir / "missing.pswd"), ENOENT);
}

TEST_F(Backups, OneCopyIsOverwrittenEachTime) {
    TfrmPassMain& w = OpenBank(1);
    ASSERT_TRUE(Window->WorkingFile());
    w.LocalBackups().acBackupExecute(true);
    // With one copy allowed there is no number to move to, so the second run replaces copy 1.
    w.LocalBackups().acBackupExecute(true);
    EXPECT_TRUE(HoldsTheDatabase(Copy(1)));
    EXPECT_FALSE(Exists(Copy(2)));
}

TEST_F(Backups, AnAutomaticBackupSkipsAnUnchangedLocalDatabaseButNotARemoteOne) {
    TfrmPassMain& w = OpenBank(3);
    ASSERT_TRUE(Window->WorkingFile());
    // The argument false asks for the automatic kind. The highest copy number then tells which
    // runs wrote something: 1 after the first, still 1 after the second, 2 once the database is
    // modified, 3 once it counts as remote.
    w.LocalBackups().acBackupExecute(false);
    ASSERT_TRUE(HoldsTheDatabase(Copy(1)));
    w.LocalBackups().acBackupExecute(false);
    EXPECT_FALSE(Exists(Copy(2)));  // the newest copy is as old as the database

    w.DatabaseSession().SetModified(true);
    w.LocalBackups().acBackupExecute(false);
    EXPECT_TRUE(Exists(Copy(2)));
    // The flag is cleared so that the next backup can be due to the location alone.
    w.DatabaseSession().SetModified(false);

    Window->CurrentFile().Location = flInternet;
    w.LocalBackups().acBackupExecute(false);
    EXPECT_TRUE(Exists(Copy(3)));
    Window->CurrentFile().Location = flLocal;
}

TEST_F(Backups, NamesOfDatabasesThatShareANameDoNotCollide) {
    const std::string folder = "/data/backups";
    // Compared with the first name, the others change one thing each: the extension, the folder
    // and the copy number.
    const std::string names[] = {BackupFileName(folder, "/home/a/Bank.pswd", 1),
                                 BackupFileName(folder, "/home/a/Bank.pswe", 1),
                                 BackupFileName(folder, "/home/b/Bank.pswd", 1),
                                 BackupFileName(folder, "/home/a/Bank.pswd", 2)};
    for (size_t i = 0; i < std::size(names); ++i)
        for (size_t j = i + 1; j < std::size(names); ++j) EXPECT_NE(names[i], names[j]);
    // The path is normalised before the name is made, so two spellings of one file share their
    // copies.
    EXPECT_EQ(names[0], BackupFileName(folder, "/home/a/../a/Bank.pswd", 1));
}

TEST_F(Backups, AConversionPendingIsBackedUpInTheCurrentFormat) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    Window->CurrentFile().FileType = ftPSWX;
    // The XML test sets the same file type without this flag and gets a copy that starts with
    // <?xml. With the flag set, the copy has to load under the database's key.
    Window->WorkingFile()->NeedConversion = true;
    w.LocalBackups().acBackupExecute(true);
    EXPECT_TRUE(HoldsTheDatabase(Copy(1)));
    Window->WorkingFile()->NeedConversion = false;
    Window->CurrentFile().FileType = ftPSWD;
}

TEST_F(Backups, AnXmlDatabaseIsBackedUpAsXml) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    Window->CurrentFile().FileType = ftPSWX;
    w.LocalBackups().acBackupExecute(true);
    EXPECT_EQ(Read(Copy(1)).rfind("<?xml", 0), 0u);
    Window->CurrentFile().FileType = ftPSWD;
}

TEST_F(Backups, NothingIsWrittenWhenThePolicyForbidsSavingOrTheFolderCannotBeMade) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    Window->WorkingFile()->AccessPolicy = true;
    // Clears one bit of the rights and leaves the others. With AccessPolicy on, that stops the
    // command as well as the automatic backup.
    Window->WorkingFile()->AccessRights &= ~0x400u;
    w.LocalBackups().acBackupExecute(true);
    w.LocalBackups().acBackupExecute(false);
    EXPECT_FALSE(Exists(Copy(1)));
    Window->WorkingFile()->AccessPolicy = false;

    // A plain file stands where the backup folder's parent should be, so the folder cannot be
    // created.
    Write(Dir / "plain", "a file");
    nv::Backups = Dir / "plain/backups";
    QString text;
    TDialogScript script;
    script.Then(Click(QStringLiteral("OK"), &text));
    w.LocalBackups().acBackupExecute(true);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(text, QString::fromStdString("Directory " + nv::Backups + " does not exist!\n\nCould not create backup file!"));
}

TEST_F(Backups, AfterAnOpenAnUnchangedDatabaseIsCopiedAsItsFile) {
    TfrmPassMain& w = OpenBank(3);
    ASSERT_TRUE(Window->WorkingFile());
    std::filesystem::create_directories(nv::Backups);
    Write(Copy(1), "copy 1");
    // An older database's copy.
    std::filesystem::last_write_time(Copy(1), std::filesystem::last_write_time(Copy(1)) - std::chrono::hours(48));
    w.LocalBackups().BackupAfterOpen();
    w.LocalBackups().WaitForBackup();
    EXPECT_EQ(Read(Copy(2)), "copy 1");
    // Equal byte for byte, which shows that the file was copied and not saved anew from memory.
    EXPECT_EQ(Read(Copy(1)), Read(Dir / "Bank.pswd"));
    EXPECT_EQ(PackedFileDate(Copy(1)), PackedFileDate(Dir / "Bank.pswd"));
    EXPECT_EQ(std::filesystem::status(Copy(1)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Its copy 1 is up to date now: the next open of the unchanged file makes none.
    w.LocalBackups().BackupAfterOpen();
    w.LocalBackups().WaitForBackup();
    EXPECT_FALSE(Exists(Copy(3)));
}

TEST_F(Backups, AfterAnOpenAChangedDatabaseIsWrittenFromMemory) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    // The third entry exists in memory only, so a count of 3 in the copy shows where it came from;
    // the file holds two.
    Window->WorkingFile()->Passwords.Add().ID = "added";
    w.DatabaseSession().SetModified(true);
    w.LocalBackups().BackupAfterOpen();
    w.LocalBackups().WaitForBackup();
    EXPECT_EQ(LoadPassFileFromFile(Copy(1), Window->CurrentFile().Key)->Passwords.Count(), 3);
    w.DatabaseSession().SetModified(false);
}

TEST_F(Backups, AFailedCopyAfterAnOpenIsLoggedAndLeavesCopyOne) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    std::filesystem::create_directories(nv::Backups);
    Write(Copy(1), "copy 1");
    // With its source gone the copy must fail, and that failure may not cost the user the existing
    // copy 1.
    std::filesystem::remove(Dir / "Bank.pswd");
    CaptureLog log("*=warning");
    w.LocalBackups().BackupAfterOpen();
    w.LocalBackups().WaitForBackup();
    EXPECT_EQ(Read(Copy(1)), "copy 1");
    EXPECT_NE(log.Text().find("backup after opening"), std::string::npos) << log.Text();
}

TEST_F(Backups, TheChecksAfterAnOpenWaitForThePaint) {
    TfrmPassMain& w = OpenBank(2);
    ASSERT_TRUE(Window->WorkingFile());
    BackuponOpen = true;
    // A hidden window does not paint, so running the queued events must not start the backup yet;
    // it has to come when the wait runs out.
    w.hide();
    w.PostCheckAfterOpen();
    nv::test::RunQueued();
    // Nothing before the window painted or the wait ran out; then the backup.
    EXPECT_FALSE(Exists(Copy(1)));
    EXPECT_TRUE(nv::test::WaitUntil([&] {
        // The wait belongs inside the condition: a round may just have started the backup, and its
        // thread must finish before the file is looked for.
        w.LocalBackups().WaitForBackup();
        return Exists(Copy(1));
    }));
    BackuponOpen = false;
}

}  // namespace
