// The change of authentication from the main window's command, through the
// program's own wizard and the window's save.
#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "MainWindowTestEnv.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/PassFile.h"
#include "locations/ExtKeyGenerator.h"
#include "platform_desktop/MachineIdentity.h"

namespace {

// Runs the window's database dialogs from the command to the result: the change of authentication,
// the proof asked before an export and the DB Manager button of the password prompt. Each test
// writes its databases to disk, opens a main window and installs the dialogs in it. The answers
// are queued in a TDialogScript before the command is executed, because the dialogs come up while
// the command runs. Afterwards script.Done() tells whether the expected dialogs appeared, and the
// saved file or the window's current file shows the outcome.
class DatabaseDialogCommands : public MainWindowTest {
protected:
    void TearDown() override {
        // The count is set through a free function and does not go away with the window, so a
        // value left by one test would carry over to the next.
        SetCalibratedPBKDF2Iterations(0);
        MainWindowTest::TearDown();
    }
};

TEST_F(DatabaseDialogCommands, ChangeOfAuthenticationSavesUnderTheNewKey) {
    // PBKDF2 takes time in proportion to its count, and the file saved by the wizard is a
    // kdfPBKDF2 one, so the minimum is set before the wizard runs.
    SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
    TfrmPassMain& w = Open();
    w.InstallDatabaseDialogs();
    const std::string path = WriteDatabase("keys.pswd", "Old pass 1");
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("Old pass 1")));

    TDialogScript script;
    script.Then([](QWidget* f) {
        // Returning false says that this widget is not the one the step waits for; the step counts
        // as played only when it returns true.
        if (f->objectName() != QStringLiteral("frmChangePass")) return false;
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbOldPassword"))->SetText(QStringLiteral("Old pass 1"));
        auto* next = f->findChild<QPushButton*>(QStringLiteral("btnNext"));
        // One step walks through the pages: this click leaves the page of the old password, the
        // second one the page of the new password, and the same button object serves for both.
        next->click();
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbNewPassword"))->SetText(QStringLiteral("New pass 2"));
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbRetypeNew"))->SetText(QStringLiteral("New pass 2"));
        next->click();
        // The last click leads on to the question that the next step answers, so it is put off
        // until this step has returned.
        TDialogScript::Later([next] { next->click(); });
        return true;
    });
    script.Then(Click(QStringLiteral("Yes")));
    w.Tools().acChangeListAccessKeyExecute();
    ASSERT_TRUE(script.Done());

    TCurFile f;
    f.LocalFileName = path;
    // The details come from the file on disk and not from the window, so the checks below see what
    // the save really wrote.
    f.GetInfoFromFile(path);
    EXPECT_EQ(f.KDFType, kdfPBKDF2);
    EXPECT_EQ(f.EncType, etAES_CBC);
    // Loading throws when the key does not fit; without this check a save that kept the old key
    // would show up only in the next line.
    EXPECT_ANY_THROW(LoadPassFileFromFile(path, f.KeyFromPassword("Old pass 1", nullptr)));
    const auto back = LoadPassFileFromFile(path, f.KeyFromPassword("New pass 2", nullptr));
    // WriteDatabase puts in one entry when no number is given, and it has to survive the change of
    // key.
    EXPECT_EQ(back->Passwords.Count(), 1);
    EXPECT_NE(back->MPHistoryItems.FindByHash(TMPHistoryItems::GetHash("New pass 2")), nullptr);
}

// Before an export the user proves again what protects the open database:
// password, key file or both in the dialog, the owner's account without one.
TEST_F(DatabaseDialogCommands, ExportAsksForWhatProtectsTheDatabase) {
    TfrmPassMain& w = Open();
    w.InstallDatabaseDialogs();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("export.pswd", "Secret 1"), QStringLiteral("Secret 1")));
    bool exported = false;
    // Stands in for the export wizard, so reaching it is the sign that the proof was accepted.
    w.Tools().ToolDialogs.ExportWizard = [&](TInfo2Items&) { exported = true; };
    TKey256 fileKey{};
    // The same key exists twice: in memory to compute the database's key, and in the file whose
    // path is typed into the dialog.
    fileKey.fill(0x5a);
    const std::string keyPath = Dir / "export.nvk";
    QString error;
    ASSERT_TRUE(WriteExtKeyFile(fileKey, keyPath, error)) << error.toStdString();
    // A copy, because the loop overwrites the window's current file; each case starts again from
    // it.
    const TCurFile opened = Window->CurrentFile();

    // With atIntegrated there is no dialog to cancel, so there a null Password means that the
    // database carries the key of some other account.
    const struct {
        const char* Name;
        TAuthenticationType Auth;
        const char* Password;  // the database's and the one given; nullptr cancels the dialog
        bool Asked, Exported;
    } cases[] = {
        {"password", atPasswordOnly, "Secret 1", true, true},
        {"password, cancelled", atPasswordOnly, nullptr, true, false},
        {"password and key file", atPasswordAndExtKey, "Secret 1", true, true},
        {"key file alone", atExtKeyOnly, "", true, true},
        {"the owner's account", atIntegrated, "", false, true},
        {"another account", atIntegrated, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Window->CurrentFile() = opened;
        Window->CurrentFile().AuthType = c.Auth;
        const bool withKey = c.Auth == atPasswordAndExtKey || c.Auth == atExtKeyOnly;
        if (c.Auth == atIntegrated) {
            // Only the record in memory changes, the file on disk stays as it was written. The
            // fill replaces the account's key with one that cannot match it.
            Window->CurrentFile().Key = GetUserSidKey();
            if (!c.Password) Window->CurrentFile().Key.fill(0x11);
        } else {
            // The cancelled case still gets a real key from "Secret 1"; otherwise the refusal
            // could come from a broken key and not from the cancelling.
            Window->CurrentFile().Key =
                Window->CurrentFile().KeyFromPassword(c.Password ? c.Password : "Secret 1", withKey ? &fileKey : nullptr);
        }
        bool asked = false, keyAsked = false;
        TDialogScript script;
        // Three outcomes: the password dialog, a message closed with OK when the account does not
        // match, or no dialog for the owner's account, where the script stays empty.
        if (c.Asked) {
            script.Then([&](QWidget* f) {
                if (f->objectName() != QStringLiteral("frmAskPassword")) return false;
                asked = true;
                auto* key = f->findChild<QComboBox*>(QStringLiteral("cbExtKeyFile"));
                // isHidden() tells the state of the box itself, while isVisible() would also
                // depend on its parents being shown.
                keyAsked = !key->isHidden();
                f->findChild<TPasswordEditXP*>(QStringLiteral("edbPassword"))
                    ->SetText(QString::fromUtf8(c.Password ? c.Password : ""));
                // Filled in for the password-only cases too, where the box is hidden and the path
                // must not matter.
                key->setEditText(QString::fromStdString(keyPath));
                auto* button =
                    f->findChild<QPushButton*>(c.Password ? QStringLiteral("bbnOk") : QStringLiteral("bbnCancel"));
                TDialogScript::Later([button] { button->click(); });
                return true;
            });
        } else if (!c.Exported) {
            script.Then(Click(QStringLiteral("OK")));
        }
        // Declared outside the loop and captured by the stub, so a true from the case before would
        // hide a missing export.
        exported = false;
        w.Tools().acExportListExecute();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(asked, c.Asked);
        EXPECT_EQ(keyAsked, withKey);
        EXPECT_EQ(exported, c.Exported);
    }
    Window->CurrentFile() = opened;
}

// The DB Manager button of the prompt: the database chosen there opens in the
// place of the one the prompt asked for, also when it asked to unlock.
TEST_F(DatabaseDialogCommands, ThePromptsDBManagerOpensTheChosenDatabase) {
    TfrmPassMain& w = Open();
    w.InstallDatabaseDialogs();
    const std::string first = WriteDatabase("first.pswd", "pw1");
    const std::string second = WriteDatabase("second.pswd", "pw2", 2);
    CommentsVisible = true;
    std::vector<std::string> choices;
    // Hands out the prepared paths in order. With none left it returns false, like a choice that
    // was cancelled. The record is replaced by a fresh one so that nothing of the database before
    // remains in it.
    w.Opener().ChooseDatabase = [&](TCurFile& file) {
        if (choices.empty()) return false;
        file = TCurFile{};
        file.DisplayFileName = file.LocalFileName = choices.front();
        choices.erase(choices.begin());
        return true;
    };
    const auto manager = [](QWidget* f) {
        if (f->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
        auto* button = f->findChild<QToolButton*>(QStringLiteral("btnDBManager"));
        TDialogScript::Later([button] { button->click(); });
        return true;
    };
    const struct {
        const char* Name;
        bool Locked;
        // The cases build on each other: the first ends with the second database open, which is
        // the one locked and asked for in the next.
        std::string Asked, Chosen, Password;
    } cases[] = {{"open", false, first, second, "pw2"}, {"unlock", true, second, first, "pw1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Locked) {
            w.Lock().acLockExecute();
            ASSERT_TRUE(Window->ProgramLocked());
        }
        // Opening asks for a file twice, first for the command and then for the button. Unlocking
        // already knows its database, so only the button takes a path.
        choices = c.Locked ? std::vector<std::string>{c.Chosen} : std::vector<std::string>{c.Asked, c.Chosen};
        TDialogScript script;
        script.Then(manager).Then(Enter(QString::fromStdString(c.Password)));
        if (c.Locked)
            w.Lock().acUnlockExecute();
        else
            w.Opener().acOpenListExecute();
        // The opening may finish after the command has returned, so the condition is polled rather
        // than tested once.
        const auto opened = [&] { return script.Done() && Window->WorkingFile() && w.CurrentFileName() == c.Chosen; };
        ASSERT_TRUE(nv::test::WaitUntil(opened));
        EXPECT_FALSE(Window->ProgramLocked());
        EXPECT_TRUE(choices.empty());
    }
}

}  // namespace
