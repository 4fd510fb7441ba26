/*
 * Drives the window's tool commands with their outside partners replaced: callbacks for dialogs,
 * downloads and printing are swapped for lambdas that record their arguments and return a chosen
 * answer, and started programs are read back from the recorded shell calls. Message boxes and real
 * dialogs are answered by a script, which has to be set up before the command because the command
 * waits for the answer. Most tests begin with an open database of two entries and a folder, marked
 * unmodified, so that the modified mark afterwards shows what the command did. The last tests
 * cover restoring, the notification panel and the window buttons.
 */
#include <sys/stat.h>
// The commands that hand their work to another dialog or program.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>
#include <fstream>

#include "MainWindowTestEnv.h"
#include "TestSupport.h"
#include "app/Locations.h"
#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/PasswordGeneratorDialog.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/ToolDialogs.h"

namespace {

class ToolCommands : public MainWindowTest {
protected:
    // Entries 0 and 1 come from the written file and the folder becomes entry 2, the index the
    // printing test relies on. The folder is added to the data directly, so the tree has to be
    // rebuilt before its node can be found. Clearing the modified mark last lets a test put a
    // later change down to its own command.
    TfrmPassMain& OpenWithFolder() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("tools.pswd", "pw", 2), QStringLiteral("pw")));
        TInfo2Item& folder = Window->WorkingFile()->Passwords.Add();
        folder.ID = "Folder";
        folder.SetIsGroup(true);
        folder.SubItems.Add().ID = "Inside";
        w.Views().BuildTree();
        w.DatabaseSession().SetModified(false);
        return w;
    }
    void ShowNode(TfrmPassMain& w, const QModelIndex& node) {
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
        w.Views().ShowFolderView(node);
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ToolCommands, PrintingAsksAgainAndPrintsWhatTheViewShows) {
    TfrmPassMain& w = OpenWithFolder();
    std::vector<int> confirmModes;
    bool confirm = false;
    const TInfo2Items* printed = nullptr;
    // The callback captures by reference, so setting confirm later changes what it returns without
    // installing it again.
    w.Tools().ToolDialogs.ConfirmMasterPassword = [&](int mode) {
        confirmModes.push_back(mode);
        return confirm;
    };
    w.Tools().ToolDialogs.PrintEntries = [&](TInfo2Items& list) { printed = &list; };

    TInfo2Items& inside = Window->WorkingFile()->Passwords[2].SubItems;
    ShowNode(w, w.Views().FindFolderNode(&inside));
    w.Tools().acPrintListExecute();  // the password is not confirmed
    EXPECT_EQ(printed, nullptr);
    confirm = true;
    w.Tools().acPrintListExecute();
    EXPECT_EQ(printed, &inside);
    // Outside a folder view the whole database prints.
    ShowNode(w, w.Views().FindFolderNodeByKind(vkFavorites));
    w.Tools().acPrintListExecute();
    EXPECT_EQ(printed, &Window->WorkingFile()->Passwords);
    EXPECT_EQ(confirmModes, (std::vector<int>{0, 0, 0}));

    // The database's rights refuse printing before anything is asked.
    Window->WorkingFile()->AccessPolicy = true;
    // Clears the print right alone and leaves the other bits. With the access policy on, the
    // command shows a message and throws EAbort before it reaches the confirmation, so the count
    // of confirmations stays at 3.
    Window->WorkingFile()->AccessRights &= ~drPrint;
    printed = nullptr;
    TDialogScript script;
    script.Then(Click(QStringLiteral("OK")));
    EXPECT_THROW(w.Tools().acPrintListExecute(), EAbort);
    EXPECT_EQ(printed, nullptr);
    EXPECT_EQ(confirmModes.size(), 3u);
}

TEST_F(ToolCommands, SynchronisingWithItselfFailsAndTheDownloadGoes) {
    TfrmPassMain& w = OpenWithFolder();
    const std::string own = Window->CurrentFile().DisplayFileName;
    w.LastChosenLocation() = "before";
    std::string download;
    // Choosing an internet file with the open database's own name sets up the clash. The download
    // still runs first and the copy is rejected only afterwards, so both the copy and its .flg
    // file have to be removed.
    w.Opener().ChooseDatabase = [&](TCurFile& file) {
        file.Location = flInternet;
        file.DisplayFileName = own;
        return true;
    };
    w.Tools().ToolDialogs.DownloadInternetFile = [&](TCurFile& file, std::string&) {
        download = GetLocalCachePath(file.DisplayFileName);
        // Without the folder the streams would fail silently, nothing would be written, and the
        // later checks for absence would pass for no reason.
        std::filesystem::create_directories(std::filesystem::path(download).parent_path());
        std::ofstream(download) << "copy";
        std::ofstream(ChangeFileExt(download, ".flg")) << "lock";
        return true;
    };
    bool merged = false;
    w.Tools().ToolDialogs.SynchronizeDatabases = [&](TCurFile&) { return merged = true; };
    QString text;
    TDialogScript script;
    script.Then(Click(QStringLiteral("OK"), &text));
    w.Tools().acSynchronizeExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(text, QStringLiteral("Cannot synchronize the same files."));
    EXPECT_FALSE(merged);
    ASSERT_FALSE(download.empty());
    EXPECT_FALSE(std::filesystem::exists(download));
    EXPECT_FALSE(std::filesystem::exists(ChangeFileExt(download, ".flg")));
    EXPECT_EQ(w.LastChosenLocation(), "before");

    // A failed download says so with the server's answer.
    w.Tools().ToolDialogs.DownloadInternetFile = [](TCurFile&, std::string& error) {
        error = "550 No such file";
        return false;
    };
    TDialogScript again;
    again.Then(Click(QStringLiteral("OK"), &text));
    w.Tools().acSynchronizeExecute();
    EXPECT_EQ(text, QStringLiteral("Unable to download remote file!\nServer response: 550 No such file"));
}

TEST_F(ToolCommands, OutsideFilesReachTheFileToolsThroughAListFile) {
    const std::string Runtime = Dir / "runtime";
    std::filesystem::create_directories(Runtime);
    ::chmod(Runtime.c_str(), 0700);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(Runtime));
    // Puts the variable back through a destructor, so that it is restored also when an ASSERT
    // leaves the test early.
    struct TRestore {
        QByteArray Value;
        ~TRestore() { qputenv("XDG_RUNTIME_DIR", Value); }
    } restore{oldRuntime};
    TfrmPassMain& w = Open();
    const std::string folder = Dir / "outside";
    std::filesystem::create_directories(folder);
    w.Tools().ToolDialogs.ChooseOutsideFiles = [&](int) {
        return QStringList{QString::fromStdString(folder + "/a.txt"), QString::fromStdString(folder + "/b c.doc"),
                           QString::fromStdString(folder + "/\xc3\xa9t\xc3\xa9.pdf")};
    };
    w.SetComServerStart(true);
    // A disabled action ignores trigger, so it is enabled by hand; no database is open in this
    // test.
    w.acEncryptExternal->setEnabled(true);
    w.acEncryptExternal->trigger();
    EXPECT_FALSE(w.ComServerStart());
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_TRUE(Shell.Calls[0].Program.endsWith(QStringLiteral("/nvFileTools")));
    ASSERT_EQ(Shell.Calls[0].Arguments.size(), 2);
    EXPECT_EQ(Shell.Calls[0].Arguments[0], QStringLiteral("-encrypt"));
    // The list lies in the user's runtime folder, for nobody else to read or change.
    const std::string list = Shell.Calls[0].Arguments[1].toStdString();
    struct stat st {};
    // Unlike stat, lstat looks at the path itself, so a symbolic link could not pass off its
    // target's mode as that of the list.
    ASSERT_EQ(::lstat(list.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ExtractFileDir(list), Runtime);
    // Four lines in the ANSI code page, every one ended by CR LF.
    EXPECT_EQ(ReadFile(Shell.Calls[0].Arguments[1].toStdString()),
              folder + "/\r\na.txt\r\nb c.doc\r\n" + Utf8ToAnsi("\xc3\xa9t\xc3\xa9.pdf") + "\r\n");

    // A name the code page cannot hold keeps every character, as UTF-8 with a byte-order mark.
    EXPECT_EQ(FileToolsListText({"/x/\xd0\xb4.txt"}), "\xEF\xBB\xBF/x/\r\n\xd0\xb4.txt\r\n");
    // Cancelling the choice hands nothing over.
    w.Tools().ToolDialogs.ChooseOutsideFiles = [](int) { return QStringList(); };
    w.acDecryptExternal->setEnabled(true);
    w.acDecryptExternal->trigger();
    EXPECT_EQ(Shell.Calls.size(), 1u);
}

TEST_F(ToolCommands, DialogResultsAndTheirFollowUps) {
    TfrmPassMain& w = OpenWithFolder();
    std::vector<int> pages;
    // Returning false reports a dialog left without changes, which is why the database stays
    // unmodified.
    w.ShowDatabaseProperties = [&](TPassFile&, TCurFile&, int page) {
        pages.push_back(page);
        return false;
    };
    w.Tools().acFilePropertiesExecute(0);
    w.acRecycleBinSettings->setEnabled(true);
    w.acRecycleBinSettings->trigger();
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
    EXPECT_FALSE(w.DatabaseSession().Modified());

    // The clean-up: mode 0 from the command, 1 from the expired-entries balloon.
    std::vector<int> modes;
    bool changed = false;
    w.Tools().ToolDialogs.CleanUpPasswords = [&](TSession&, int mode) {
        modes.push_back(mode);
        return changed;
    };
    w.Tools().acCheckOldPasswordsExecute(0);
    EXPECT_FALSE(w.DatabaseSession().Modified());
    changed = true;
    w.show();
    // The tag tells the click handler which balloon was shown: -4 leads to the clean-up in mode 1.
    // The handler sets it back to 0, so the tag does not outlast the click.
    w.Tray().TrayTag = -4;
    w.Tray().TrayIconBalloonClick();
    EXPECT_EQ(modes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(w.DatabaseSession().Modified());
    EXPECT_EQ(w.Tray().TrayTag, 0);

    // The sequences are edited as lines and stored back.
    Window->WorkingFile()->Templates.Clear();
    Window->WorkingFile()->Templates.Add("{USERNAME}{TAB}{PASSWORD}{ENTER}");
    // The clean-up above has set the mark, so it is cleared to make the last check speak for the
    // sequences.
    w.DatabaseSession().SetModified(false);
    w.Tools().ToolDialogs.AutoSequences = [](std::vector<std::string>& lines) {
        EXPECT_EQ(lines, std::vector<std::string>{"{USERNAME}{TAB}{PASSWORD}{ENTER}"});
        lines.push_back("{PASSWORD}{ENTER}");
        return true;
    };
    w.Tools().acAutoSequencesExecute();
    EXPECT_EQ(Window->WorkingFile()->Templates.Count(), 2);
    EXPECT_TRUE(w.DatabaseSession().Modified());
}

// The generator is a command of the Tools menu, and the button beside the
// editor's password opens it in the program: OK puts its password into the field.
TEST_F(ToolCommands, TheGeneratorIsInToolsAndBesideTheEditorsPassword) {
    TfrmPassMain& w = OpenWithFolder();
    EXPECT_TRUE(w.miTools->actions().contains(w.acGeneratePassword));
    EXPECT_FALSE(w.acGeneratePassword->text().isEmpty());

    w.InstallDatabaseDialogs();  // the editor's dialogs, as the program's start installs them
    TInfo2Item& entry = Window->WorkingFile()->Passwords[0];
    ASSERT_EQ(entry.InfoClass(), icPassword);
    entry.SetPass("old");
    QString generated;
    TDialogScript script;
    // Two dialogs are nested here. The editor's step opens the generator by a click that returns
    // only once the generator has closed, so the second step must already be queued when editing
    // starts. The field is read right after the click, before OK closes the editor.
    script.Then([&](QWidget* d) {
        auto* form = qobject_cast<TfrmNewModPasswd*>(d);
        if (!form) return false;
        // The work is put off so that the step can return first; the generator's dialog is then
        // met by the next step.
        TDialogScript::Later([form, &generated] {
            form->findChild<QToolButton*>(QStringLiteral("btnGenerate"))->click();
            generated = form->edtPassword->GetText();
            form->btnOK->click();
        });
        return true;
    });
    script.Then([](QWidget* d) {
        auto* generator = qobject_cast<TfrmRandPass*>(d);
        if (!generator) return false;
        TDialogScript::Later([generator] {
            generator->PageControl->setCurrentIndex(1);
            generator->btnGenerate->click();
            generator->btnOk->click();
        });
        return true;
    });
    EXPECT_TRUE(w.EntryCommands().EditInfoItem(&entry));
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(generated.isEmpty());
    EXPECT_NE(generated, QStringLiteral("old"));
    EXPECT_EQ(entry.GetPass(), generated.toStdString());
}

// Properties on the database root is the database's properties: the same
// dialog and the same follow-up (here the Recycle Bin trimmed to what it allows).
TEST_F(ToolCommands, PropertiesOfTheDatabaseRootFollowUpAsFromTheMenu) {
    TfrmPassMain& w = OpenWithFolder();
    std::vector<int> pages;
    w.ShowDatabaseProperties = [&](TPassFile& db, TCurFile&, int page) {
        pages.push_back(page);
        // The callback allows one entry in the Recycle Bin and reports a change. With the three
        // added below, the follow-up has to remove two, leaving 1.
        db.RecycleKeepNumber = 1;
        return true;
    };
    for (int i = 0; i < 3; ++i) Window->WorkingFile()->TrashCan.Add().ID = "Old " + std::to_string(i);
    const QModelIndex root = w.Views().FindFolderNode(&Window->WorkingFile()->Passwords);
    ASSERT_TRUE(root.isValid());
    ShowNode(w, root);
    w.FolderCommands().acGroupPropsExecute();
    EXPECT_EQ(pages, std::vector<int>{0});
    EXPECT_EQ(Window->WorkingFile()->TrashCan.Count(), 1);
    EXPECT_TRUE(w.DatabaseSession().Modified());
}

// The same call is made twice on a hidden window with only the lock changed in between, so the
// lock is what holds it back.
TEST_F(ToolCommands, RestoreDoesNothingWhileLocked) {
    TfrmPassMain& w = Open();
    w.hide();
    Window->DatabaseSession().SetLocked(true);
    w.acRestoreExecute();
    EXPECT_FALSE(w.isVisible());
    Window->DatabaseSession().SetLocked(false);
    w.acRestoreExecute();
    EXPECT_TRUE(w.isVisible());
}

}  // namespace

namespace {

TEST_F(ToolCommands, NotificationPanelAndWindowButtons) {
    TfrmPassMain& w = Open();
    // A child widget is not visible while its window is hidden, so the window is shown before the
    // panel is checked.
    w.show();
    ASSERT_TRUE(w.pnlNotify);
    EXPECT_FALSE(w.pnlNotify->isVisible());
    w.pnlNotify->show();
    // Starting the timer at 1 ms hastens the closing. The timer stops itself when the panel has
    // gone, which is what the wait looks for.
    w.TimerNotify->start(1);
    EXPECT_TRUE(nv::test::WaitUntil([&] { return !w.TimerNotify->isActive(); }));
    EXPECT_FALSE(w.pnlNotify->isVisible());
    EXPECT_EQ(w.pnlNotify->maximumHeight(), QWIDGETSIZE_MAX);  // the next one shows whole
    w.pnlNotify->show();
    w.btnCloseNotify->click();
    EXPECT_FALSE(w.pnlNotify->isVisible());

    // Only a window without a title bar shows its own buttons.
    EXPECT_FALSE(w.btnMaximize->isVisible());
    w.Frame().SetFrameless(true);
    EXPECT_TRUE(w.btnMaximize->isVisible() && w.btnClose->isVisible());
    // The button toggles: the first click maximises, the second restores. The state is a set of
    // flags, hence the test of a single bit.
    w.btnMaximize->click();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    w.btnMaximize->click();
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    w.Frame().SetFrameless(false);
    EXPECT_FALSE(w.btnClose->isVisible());
    // The buttons show only icons: their hints say what they do.
    EXPECT_EQ(w.btnMaximize->toolTip(), QStringLiteral("Maximize"));
    EXPECT_EQ(w.btnClose->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(w.btnCloseNotify->toolTip(), QStringLiteral("Close"));
}

}  // namespace
