// Saving from the main window in the test process: what a save writes, what a
// failed save leaves, the auto-save timer and the expiry reminder.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "CaptureLog.h"
#include "FixedClock.h"
#include "HeldDatabase.h"
#include "QtWait.h"
#include "StorageTestEnv.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/OfflineJournal.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/InstalledBrowsers.h"
#include "gui/EntryTexts.h"
#include "locations/FileProps.h"
#include "gui/ApplicationContext.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPlatform.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

using namespace nv;

namespace {

// Runs the save commands and the auto-save handler of a real TfrmPassMain and checks the outcome
// on disk and in the session. The fixture builds the window on fake platform services and keeps
// its open database in Database. OpenDatabase writes that database in a chosen type, adds one more
// entry and marks the session modified, so the file is one entry behind memory. A test then saves,
// reads the file back through LoadByType with the same TestKey, and compares entry names, the
// modified flag and the timer. Commands that open a modal dialog block until it closes, so a
// TAnswers has to be alive before they are called.
TKey256 TestKey() {
    TKey256 key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
    return key;
}

// Picks the reader from the type the test expects and not from the file name, because many test
// files have extensions such as .x that name no type. Each reader gets TestKey, the key
// OpenDatabase writes with. ftPSWD goes through the default branch, as it does in OpenDatabase.
std::unique_ptr<TPassFile> LoadByType(const std::string& file, TFileType type) {
    switch (type) {
        case ftPSW: return LoadLegacyPassFileFromFile(file, TestKey());
        case ftPSWX: return LoadPassFileFromXMLExport(file, TestKey());
        case ftPSWE: return LoadPassFileFromZipFile(file, TestKey());
        default: return LoadPassFileFromFile(file, TestKey());
    }
}

// Directory iteration has no defined order, so the names are sorted to let tests compare them with
// a fixed list. Subfolders are listed by name but not entered.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder in which not even root can create or rename files: the immutable
// attribute for root, the permission bits for anyone else. Put back at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& path) : FPath(path) {
        // Root bypasses permission bits, so chmod would not stop a save there. Other users
        // normally may not set the immutable attribute, hence the two ways.
        if (geteuid() != 0) {
            FChmod = ::chmod(path.c_str(), 0555) == 0;
            return;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flag is added to those just read, because FS_IOC_SETFLAGS sets the whole word
            // and would otherwise clear the folder's other attributes. If the file system does not
            // support these flags, FImmutable stays false and Active() tells the test.
            flags |= FS_IMMUTABLE_FL;
            FImmutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    ~ReadOnlyFolder() {
        // The owner needs write permission back before the folder's contents can be replaced or
        // removed. The mode becomes 0700 whatever it was before.
        if (FChmod) ::chmod(FPath.c_str(), 0700);
        if (!FImmutable) return;
        const int fd = ::open(FPath.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The flags are read afresh and just the immutable bit is cleared, so other attributes
        // stay as they are.
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) ::close(fd);
    }
    // False when neither method took effect. A test has to check this first, since a save into a
    // folder that is still writable would succeed and say nothing about failures.
    bool Active() const { return FChmod || FImmutable; }

private:
    std::string FPath;
    bool FChmod = false;
    bool FImmutable = false;
};

// Answers every modal dialog while it lives: the save dialog with the name and
// filter given (1-based), message boxes with their first button, keeping
// their captions and texts.
class TAnswers {
public:
    explicit TAnswers(std::string name = {}, int filter = 0) : FName(std::move(name)), FFilter(filter) {
        FTimer.setInterval(5);
        // A modal dialog runs its own event loop inside the command that opened it. The timer
        // fires in that loop, which is how the answer arrives while the test is still waiting for
        // the command to return.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                // Recorded on each tick that finds the dialog, so one that refuses to close shows
                // up more than once and fails the comparison in SaveAs.
                Dialogs.push_back(dialog->objectName() + u'|' + dialog->windowTitle());
                // Filters count from 1 here and from 0 in the list: filter 4 reads index 3. An
                // index out of range, such as -1 for the default filter 0, yields an empty string
                // from value() and no crash.
                dialog->selectNameFilter(dialog->nameFilters().value(FFilter - 1));
                dialog->selectFile(QString::fromStdString(FName));
                static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                // The caption and text are stored before the click, which may end the box. They
                // are joined by a bar, so a test can match "caption|text" as one string.
                Boxes.push_back(box->windowTitle() + u'|' + box->text());
                box->buttons().front()->click();
            } else {
                // Other modal widgets are closed without a record, so that an unexpected one does
                // not block the test for good.
                w->close();
            }
        });
        FTimer.start();
    }
    std::vector<QString> Dialogs;
    std::vector<QString> Boxes;

private:
    std::string FName;
    int FFilter;
    // Declared last and so destroyed first: no tick can reach the lists or the name after they are
    // gone.
    QTimer FTimer;
};

// Each test gets its own context, window and held database holding the single entry "Bank". The
// window's session, CurrentFile and Database are shared by all rounds of a looping test, so a
// round has to undo the entries it added before the next one starts.
class MainWindowSaveTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // The browser sources and the platform fakes go in before the window is built, so that its
        // constructor and startup already find them.
        SetBrowserSources(&FNoBrowsers);
        SetMainWindowPlatform({[] { return std::make_unique<TFakeSessionMonitor>(); },
                               [] { return std::make_unique<TFakeDriveEvents>(); }, [] { return int64_t(-1); },
                               nullptr, [] { return true; }});
        Context = std::make_unique<TApplicationContext>(TApplicationContext::TLog::None);
        Context->Open();
        Start();
        SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
        Window = std::make_unique<TfrmPassMain>();
        // Startup continues after the constructor returns. The database is taken over once it has
        // ended and the queued calls have run, so that late startup work does not interfere with
        // the test's state.
        ASSERT_TRUE(nv::test::WaitUntil([this] { return !Window->StartingUp(); }));
        nv::test::RunQueued();
        Held = std::make_unique<THeldDatabase>(Window->DatabaseSession());
        Database = Held->get();
        Database->Passwords.Add().ID = "Bank";
        Database->Loaded();
    }
    // Undoes SetUp from the inside out: the hold on the session goes before the window that owns
    // the session, and the window before the context. The save hook and the modal dialog count are
    // global, so they are reset here too, even when a failed assertion ended the test early.
    void TearDown() override {
        SetSaveReplaceHook({});
        Held.reset();
        Window->CurrentFile() = TCurFile{};
        Window.reset();
        Context.reset();
        SetMainWindowPlatform({});
        SetBrowserSources(nullptr);
        while (ModalDialogCount() > 0) LeaveModalDialog();
        StorageTest::TearDown();
    }
    // The database open from a file written in its type, with a change not yet saved.
    std::string OpenDatabase(const std::string& name, TFileType type, TFileLocation location = flLocal) {
        // The name may contain a folder, such as "ro/db.pswd", which is created first.
        const std::string file = Dir / name;
        ForceDirectories(ExtractFileDir(file));
        switch (type) {
            case ftPSW: SaveLegacyPassFile(file, TestKey(), *Database); break;
            case ftPSWX: SavePassFileToXMLExport(file, TestKey(), *Database); break;
            case ftPSWE: SavePassFileToZip(file, TestKey(), *Database); break;
            default: SavePassFileToFile(file, TestKey(), *Database); break;
        }
        // The session has to be open before SetModified(true) below, because a change without an
        // open database is not counted.
        Held->SetOpen(true);
        Window->CurrentFile() = TCurFile{};
        // For a remote location the shown name and the local copy differ, so a test can tell which
        // of the two a save used.
        Window->CurrentFile().DisplayFileName = location == flLocal ? file : "https://example.com/" + name;
        Window->CurrentFile().LocalFileName = file;
        Window->CurrentFile().Location = location;
        Window->CurrentFile().FileType = type;
        Window->CurrentFile().Key = TestKey();
        // Added after the file was written: the file has "Bank" and memory has "Bank" and "Mail".
        // Finding "Mail" in the file later proves that a save really wrote it.
        Database->Passwords.Add().ID = "Mail";
        Window->DatabaseSession().SetModified(true);
        return file;
    }
    // The names come in database order. If the loader returns null the list is empty, which fails
    // the comparison in the test instead of crashing.
    std::vector<std::string> EntryNames(const std::string& file, TFileType type) {
        std::vector<std::string> names;
        const auto db = LoadByType(file, type);
        for (int i = 0; db && i < db->Passwords.Count(); ++i) names.push_back(db->Passwords[i].ID);
        return names;
    }
    // No log file counts as no events, so a test may delete the log and go on asking.
    std::string Events() { return FileExists(Dir / "events") ? ReadFileBytes(Dir / "events") : std::string(); }
    // Save as, with the dialog answered; the message boxes that followed.
    std::vector<QString> SaveAs(const std::string& name, int filter) {
        TAnswers answers(name, filter);
        Window->Saver().acSaveListAsExecute();
        // Requires exactly one save dialog, so a command that skips it or asks twice fails here,
        // whatever the caller checks.
        EXPECT_EQ(answers.Dialogs, std::vector<QString>{QStringLiteral("SaveDialog|Save Database as")});
        return answers.Boxes;
    }
    // Save, with its message boxes answered.
    std::vector<QString> Save() {
        TAnswers answers;
        Window->Saver().acSaveListExecute();
        return answers.Boxes;
    }

    std::unique_ptr<TApplicationContext> Context;
    std::unique_ptr<TfrmPassMain> Window;
    std::unique_ptr<THeldDatabase> Held;  // the window's open database while a test opens it
    // Borrowed from Held in SetUp and not owned here, so it is for use only until TearDown resets
    // Held.
    TPassFile* Database = nullptr;

private:
    // SetUp hands out the address of this member, so TearDown has to withdraw it before the
    // fixture is destroyed.
    TBrowserSources FNoBrowsers{{}, [] { return std::string(); }};
};

TEST_F(MainWindowSaveTest, SaveWritesTheFileTypeAndClearsModified) {
    for (TFileType type : {ftPSWD, ftPSW, ftPSWX, ftPSWE}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each type gets its own folder, so the later check of the folder's contents sees the
        // files of one round. The extension .x names no type; the save has to take it from
        // CurrentFile.
        const std::string file = OpenDatabase("db" + std::to_string(type) + "/db.x", type);
        EXPECT_TRUE(Window->DatabaseSession().Modified());
        EXPECT_TRUE(Window->TimerAutoSave->isActive());
        Window->Saver().acSaveListExecute();
        EXPECT_FALSE(Window->DatabaseSession().Modified());
        EXPECT_FALSE(Window->TimerAutoSave->isActive());
        EXPECT_EQ(EntryNames(file, type), (std::vector<std::string>{"Bank", "Mail"}));
        EXPECT_EQ(FolderNames(ExtractFileDir(file)), std::vector<std::string>{"db.x"});  // no temporary file left
        EXPECT_EQ(ModalDialogCount(), 0);
        // Removes "Mail" so that the next round starts from "Bank" alone. Otherwise OpenDatabase
        // would add a second "Mail" and the next round would read back three names.
        Database->Passwords.Delete(1);
    }
}

// A change dates the database: the save writes the time of the change, the
// file's reader reads it back and the properties dialog shows it.
TEST_F(MainWindowSaveTest, AChangeDatesTheDatabaseAndTheSaveWritesTheDate) {
    FixedClock clock;
    const TDateTime created = EncodeDateTime(2020, 1, 2, 3, 4, 5);
    for (TFileType type : {ftPSWD, ftPSWE, ftPSW}) {
        SCOPED_TRACE(static_cast<int>(type));
        Database->LastModified = created;
        // The clock moves in milliseconds, here by one hour, and stands still otherwise. That
        // makes Now() below equal to the time at which OpenDatabase marked the change.
        clock.Advance(3600 * 1000);
        const std::string file = OpenDatabase("dated" + std::to_string(type) + "/db.x", type);
        const TDateTime changed = Now();
        Window->Saver().acSaveListExecute();
        ASSERT_FALSE(Window->DatabaseSession().Modified());
        const std::unique_ptr<TPassFile> read = LoadByType(file, type);
        ASSERT_TRUE(read);
        // Dates count in days, so this allows a difference of one second for what is lost in
        // writing and reading the date.
        EXPECT_NEAR(read->LastModified, changed, 1.0 / kSecondsPerDay);
        TfrmFileProps props;
        props.Load(*read, Window->CurrentFile(), 0);
        props.show();
        EXPECT_EQ(props.findChild<QLabel*>(QStringLiteral("labModified"))->text(),
                  QString::fromStdString(FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), changed)));
        props.close();
        Database->Passwords.Delete(1);
    }
}

// What counts as a change: nothing without a database, nothing in a database
// the user may not change unless it is open offline; a change restarts the
// auto-save and dates the database each time.
TEST_F(MainWindowSaveTest, OnlyAChangeTheDatabaseTakesMarksItModified) {
    FixedClock clock;
    const TDateTime created = EncodeDateTime(2020, 1, 2, 3, 4, 5);
    struct TCase {
        const char* name;
        bool open, canModify, offline, counts;
    };
    // The rows follow one rule: a change counts when the database is open and either may be
    // modified or is open offline.
    const TCase cases[] = {
        {"no database", false, true, false, false},
        {"read-only database", true, false, false, false},
        {"read-only database open offline", true, false, true, true},
        {"database that may change", true, true, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flag left by the round before, so that a true value below comes from this
        // round's change.
        Window->DatabaseSession().SetModified(false);
        Held->SetOpen(c.open);
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().Offline = c.offline;
        Database->CanModify = c.canModify;
        Database->LastModified = created;
        // Moves the time on by a minute, so that a newly written date differs from both the 2020
        // date and the round before. As the clock then stands still, the dates can be compared
        // exactly.
        clock.Advance(60 * 1000);
        Window->DatabaseSession().SetModified(true);
        EXPECT_EQ(Window->DatabaseSession().Modified(), c.counts);
        EXPECT_EQ(Window->TimerAutoSave->isActive(), c.counts);
        EXPECT_EQ(Database->LastModified, c.counts ? Now() : created);
        if (!c.counts) continue;
        // A second change dates it again.
        clock.Advance(60 * 1000);
        Window->DatabaseSession().SetModified(true);
        EXPECT_EQ(Database->LastModified, Now());
    }
    // Closed, the database leaves no flag behind.
    Held->SetOpen(false);
    Window->DatabaseSession().SetModified(true);
    EXPECT_FALSE(Window->DatabaseSession().Modified());
    Database->CanModify = true;
}

TEST_F(MainWindowSaveTest, ContainerKeepsItsDocumentsAndJournal) {
    const std::string file = OpenDatabase("db.pswe", ftPSWE);
    TInfo2Item& document = Database->Passwords.Add();
    document.ID = "Scan";
    document.SetInfoClass(static_cast<TInfoClass>(7));
    TMemoryStream content(std::string("scanned page"));
    // The document's content goes into the container at once, while its entry "Scan" is still just
    // in memory. The journal is put into the same file, so the save below has to carry both over
    // when it writes the entries.
    Window->CurrentFile().SaveDocumentToDB(document, content);
    TOfflineRecorder journal;
    journal.RecordInsert(document);
    journal.SaveToFile(file);
    // Kept as raw bytes: the save has to leave the journal unchanged, not merely readable.
    const std::string journalBefore = TZipReader(file).Read(TZipReader(file).Locate(kOfflineEntryName));

    Window->Saver().acSaveListExecute();
    EXPECT_FALSE(Window->DatabaseSession().Modified());
    EXPECT_EQ(EntryNames(file, ftPSWE), (std::vector<std::string>{"Bank", "Mail", "Scan"}));
    EXPECT_TRUE(Window->CurrentFile().IsDocumentInDB(document));
    TMemoryStream read;
    Window->CurrentFile().LoadDocumentFromDB(document, read);
    EXPECT_EQ(read.DataString(), "scanned page");
    TZipReader after(file);
    // A negative index means the entry was not found, so the test stops here instead of reading
    // it.
    ASSERT_GE(after.Locate(kOfflineEntryName), 0);
    EXPECT_EQ(after.Read(after.Locate(kOfflineEntryName)), journalBefore);
}

TEST_F(MainWindowSaveTest, SaveAsFollowsTheFilterAndAllFilesKeepsTheType) {
    // Filters 1, 2 and 3 select ftPSWE, ftPSWD and ftPSWX. Filter 4 keeps the current type, so
    // copy.bin stays ftPSWD and copy2.dat stays ftPSWE although their names say nothing. The
    // target names all differ, so no round saves over the copy of another.
    const struct {
        TFileType current;
        const char* name;
        int filter;
        TFileType written;
    } cases[] = {
        {ftPSWD, "copy.bin", 4, ftPSWD},  {ftPSWE, "copy2.dat", 4, ftPSWE}, {ftPSWD, "copy3.pswe", 1, ftPSWE},
        {ftPSWE, "copy4.pswd", 2, ftPSWD}, {ftPSWD, "copy5.pswx", 3, ftPSWX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDatabase("orig.db", c.current);
        const std::string target = Dir / (std::string("as/") + c.name);
        ForceDirectories(Dir / "as");
        EXPECT_TRUE(SaveAs(target, c.filter).empty());
        EXPECT_EQ(DetectFileType(target), c.written);
        EXPECT_EQ(EntryNames(target, c.written), (std::vector<std::string>{"Bank", "Mail"}));
        // After a successful save as, the window works on the new file: both names, the type and
        // the location move to the target, and the next plain save would go there.
        EXPECT_EQ(Window->CurrentFile().LocalFileName, target);
        EXPECT_EQ(Window->CurrentFile().DisplayFileName, target);
        EXPECT_EQ(Window->CurrentFile().FileType, c.written);
        EXPECT_EQ(Window->CurrentFile().Location, flLocal);
        EXPECT_FALSE(Window->DatabaseSession().Modified());
        Database->Passwords.Delete(1);
    }
}

TEST_F(MainWindowSaveTest, FailedSaveKeepsTheOldFileAndTheChanges) {
    const std::string file = OpenDatabase("ro/db.pswd", ftPSWD);
    // The file as OpenDatabase wrote it, without "Mail". All the failed saves below have to leave
    // exactly these bytes.
    const std::string before = ReadFileBytes(file);
    const QString cannot = QStringLiteral("Norvane 16|Cannot save file \"%1\".\n").arg(QString::fromStdString(file));
    {
        ReadOnlyFolder readOnly(ExtractFileDir(file));
        ASSERT_TRUE(readOnly.Active()) << "the folder could not be made read-only";
        const std::vector<QString> boxes = Save();
        ASSERT_EQ(boxes.size(), 1u);
        // Just the beginning is compared, since the reason that follows comes from the system and
        // depends on how the folder was locked.
        EXPECT_TRUE(boxes[0].startsWith(cannot)) << boxes[0].toStdString();
        // Save as into that folder is refused before anything is written.
        const std::string other = Dir / "ro/other.pswd";
        const std::vector<QString> refusal = SaveAs(other, 2);
        ASSERT_EQ(refusal.size(), 1u);
        // In this box the sentence is the caption, so the bar comes straight after it. In a failed
        // plain save it is the start of the text.
        EXPECT_TRUE(refusal[0].startsWith(QStringLiteral("Cannot save file \"%1\".|").arg(QString::fromStdString(other))))
            << refusal[0].toStdString();
        EXPECT_EQ(Window->CurrentFile().LocalFileName, file);
    }
    // A writer that fails once the temporary file is written, as on a full disk.
    SetSaveReplaceHook([](const std::string&) { throw EWriteError("Stream write error: No space left on device"); });
    const std::vector<QString> full = Save();
    ASSERT_EQ(full.size(), 1u);
    // Here the reason is known, since the hook supplied it, so the whole message is compared.
    EXPECT_EQ(full[0], cannot + QStringLiteral("Stream write error: No space left on device"));
    // Save as that fails leaves the database where it was.
    ForceDirectories(Dir / "elsewhere");
    // This folder is writable, so the failure comes from the hook, which is still set. The checks
    // below show that no temporary file stays behind and that the window keeps the old file.
    EXPECT_EQ(SaveAs(Dir / "elsewhere/new.pswd", 2).size(), 1u);
    EXPECT_EQ(Window->CurrentFile().LocalFileName, file);
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, file);
    EXPECT_EQ(FolderNames(Dir / "elsewhere"), std::vector<std::string>{});

    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(FolderNames(ExtractFileDir(file)), std::vector<std::string>{"db.pswd"});
    // The flag stays set after a failure, so the changes still count as unsaved and a later save
    // can write them.
    EXPECT_TRUE(Window->DatabaseSession().Modified());
    EXPECT_EQ(Database->Passwords.Count(), 2);
    EXPECT_EQ(ModalDialogCount(), 0);
    // Once the disk has room again the next save goes through.
    SetSaveReplaceHook({});
    EXPECT_TRUE(Save().empty());
    EXPECT_FALSE(Window->DatabaseSession().Modified());
    EXPECT_EQ(EntryNames(file, ftPSWD), (std::vector<std::string>{"Bank", "Mail"}));
}

TEST_F(MainWindowSaveTest, RemoteCopiesAndServerDatabases) {
    // Internet: the local copy is written, the missing upload fails the save.
    const std::string copy = OpenDatabase("Internet/db.pswd", ftPSWD, flInternet);
    const std::vector<QString> boxes = Save();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("not available in this version."))) << boxes[0].toStdString();
    EXPECT_EQ(EntryNames(copy, ftPSWD), (std::vector<std::string>{"Bank", "Mail"}));
    // Writing the local copy is not enough: as the upload failed, the change still counts as
    // unsaved.
    EXPECT_TRUE(Window->DatabaseSession().Modified());

    // Server database without stored copies: nothing written, success.
    Held->SetOpen(true);
    Window->CurrentFile() = TCurFile{};
    Window->CurrentFile().DisplayFileName = "pwds://server/db";
    Window->CurrentFile().LocalFileName = Dir / "Network/db.pswd";
    Window->CurrentFile().Location = flPWDServer;
    Window->CurrentFile().Key = TestKey();
    StoreServerFile = false;
    // Called directly, without the Save command around it. It reports success, yet the flag
    // checked below stays set, so clearing it is not part of this call.
    EXPECT_TRUE(Window->Saver().SavePasswordFile(Window->CurrentFile().DisplayFileName, Window->CurrentFile(), Window->WorkingFile()));
    EXPECT_FALSE(FileExists(Window->CurrentFile().LocalFileName));
    EXPECT_TRUE(Window->DatabaseSession().Modified());
    // With stored copies but without the right to save: refused without a message.
    StoreServerFile = true;
    Database->AccessPolicy = true;
    // All bits set but one, 0xFFFFFBFF. AccessPolicy is switched on along with it, and setting the
    // bit again further down is enough for the save to succeed.
    Database->AccessRights = 0xFFFFFFFFu & ~0x400u;
    // No TAnswers is alive here, so a message box would hang the test. Returning at all shows that
    // the refusal was silent.
    EXPECT_FALSE(Window->Saver().SavePasswordFile(Window->CurrentFile().DisplayFileName, Window->CurrentFile(), Window->WorkingFile()));
    EXPECT_FALSE(FileExists(Window->CurrentFile().LocalFileName));
    // The Save command says why, unless the timer asked.
    {
        TAnswers answers;
        // The command shows its box and then throws EAbort, so a caller has to expect the
        // exception as well as the message.
        EXPECT_THROW(Window->Saver().acSaveListExecute(), EAbort);
        EXPECT_EQ(answers.Boxes.size(), 1u);
        Window->DatabaseSession().SetModified(true);
        CaptureLog log;
        Window->Saver().TimerAutoSaveTimer();  // the timer's save ends silently, but in the log
        // Still the one box from the command above: the timed save added none. The log is captured
        // from after that command, so the text found below belongs to the timed save.
        EXPECT_EQ(answers.Boxes.size(), 1u);
        EXPECT_NE(log.Text().find("timed save not made"), std::string::npos) << log.Text();
    }
    Database->AccessRights = 0xFFFFFFFFu;
    EXPECT_TRUE(Save().empty());
    EXPECT_TRUE(FileExists(Window->CurrentFile().LocalFileName));
    EXPECT_FALSE(Window->DatabaseSession().Modified());
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(MainWindowSaveTest, ChangeDuringADialogIsSavedAtTheFirstTickAfterIt) {
    const std::string file = OpenDatabase("db.pswd", ftPSWD);
    EnterModalDialog();
    // The handler is called directly, so the test need not wait for the real interval. While a
    // modal dialog is counted it saves nothing and leaves the timer running, which is what brings
    // the save after the dialog closes.
    Window->Saver().TimerAutoSaveTimer();
    EXPECT_TRUE(Window->DatabaseSession().Modified());
    EXPECT_TRUE(Window->TimerAutoSave->isActive());  // tries again
    LeaveModalDialog();
    Window->Saver().TimerAutoSaveTimer();
    EXPECT_FALSE(Window->DatabaseSession().Modified());
    EXPECT_FALSE(Window->TimerAutoSave->isActive());
    EXPECT_EQ(EntryNames(file, ftPSWD), (std::vector<std::string>{"Bank", "Mail"}));
    // Without AutoSave a change waits for the Save command.
    AutoSave = false;
    Window->DatabaseSession().SetModified(true);
    EXPECT_FALSE(Window->TimerAutoSave->isActive());
}

TEST_F(MainWindowSaveTest, ExpiryReminderAtMostEveryTwoDaysAndNotInMinimisedOrTopBarStarts) {
    FixedClock clock;
    OpenDatabase("db.pswd", ftPSWD);
    // Two of the four entries count at the start. The limit is exclusive: 9 days ahead is
    // reported, 10 days ahead is not, and an entry without a date is left out.
    Database->Passwords[0].EDate = std::floor(Date()) - 3;   // expired
    Database->Passwords[1].EDate = std::floor(Date()) + 9;   // within the 10 days
    TInfo2Item& later = Database->Passwords.Add();
    later.EDate = std::floor(Date()) + 10;                   // not yet
    Database->Passwords.Add();                                // never expires
    constexpr int64_t kDay = 86400000;
    const std::string notice = " of your entries have expired or will expire soon.";
    const struct {
        // Milliseconds since the row before, not since the start.
        int64_t advance;
        int startState;
        // Running total in days: shown at 0, not at 0.5 or 1.5, shown at 2.5. At 4.5 and 6.5 it
        // would be due, but start states 1 and 2 suppress it. Those ticks still restart the wait:
        // at 7.5 nothing is shown although the last notice was five days ago, and at 9.5 it
        // appears again.
        bool shown;
    } ticks[] = {{0, 0, true}, {kDay / 2, 0, false}, {kDay, 0, false}, {kDay, 0, true},
                 {2 * kDay, 1, false}, {2 * kDay, 2, false}, {kDay, 0, false}, {2 * kDay, 0, true}};
    for (const auto& t : ticks) {
        clock.Advance(t.advance);
        StartState = static_cast<uint8_t>(t.startState);
        SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
        // The log is removed before each tick, so a notice found afterwards was written by this
        // tick.
        std::filesystem::remove(Dir / "events");
        // Gives each tick something to save. The check at the end of the round shows that the save
        // takes place whether or not the reminder appears.
        Window->DatabaseSession().SetModified(true);
        Window->Saver().TimerAutoSaveTimer();
        EXPECT_EQ(Events().find(notice) != std::string::npos, t.shown) << t.advance << " " << t.startState;
        EXPECT_FALSE(Window->DatabaseSession().Modified());
        // True for the first row alone, as t refers to the array element itself. The count is
        // checked just there, because as the clock moves on the entry 10 days ahead comes within
        // the limit too.
        if (&t == ticks) {
            EXPECT_EQ(Window->Saver().ExpiringEntriesCount(), 2);
            EXPECT_NE(Events().find("notification 2" + notice), std::string::npos);
        }
    }
}

}  // namespace
