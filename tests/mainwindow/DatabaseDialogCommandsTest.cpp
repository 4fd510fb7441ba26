// The change of authentication from the main window's command, through the
// program's own wizard and the window's save.
#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "MainWindowTestEnv.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/PassFile.h"

namespace {

class DatabaseDialogCommands : public MainWindowTest {
protected:
    void TearDown() override {
        SetCalibratedPBKDF2Iterations(0);
        MainWindowTest::TearDown();
    }
};

TEST_F(DatabaseDialogCommands, ChangeOfAuthenticationSavesUnderTheNewKey) {
    SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
    TfrmPassMain& w = Open();
    w.InstallDatabaseDialogs();
    const std::string path = WriteDatabase("keys.pswd", "Old pass 1");
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("Old pass 1")));

    TDialogScript script;
    script.Then([](QWidget* f) {
        if (f->objectName() != QStringLiteral("frmChangePass")) return false;
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbOldPassword"))->SetText(QStringLiteral("Old pass 1"));
        auto* next = f->findChild<QPushButton*>(QStringLiteral("btnNext"));
        next->click();
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbNewPassword"))->SetText(QStringLiteral("New pass 2"));
        f->findChild<TPasswordEditXP*>(QStringLiteral("edbRetypeNew"))->SetText(QStringLiteral("New pass 2"));
        next->click();
        TDialogScript::Later([next] { next->click(); });
        return true;
    });
    script.Then(Click(QStringLiteral("Yes")));
    w.acChangeListAccessKeyExecute();
    ASSERT_TRUE(script.Done());

    TCurFile f;
    f.LocalFileName = path;
    f.GetInfoFromFile(path);
    EXPECT_EQ(f.KDFType, kdfPBKDF2);
    EXPECT_EQ(f.EncType, etAES_CBC);
    EXPECT_ANY_THROW(LoadPassFileFromFile(path, f.KeyFromPassword("Old pass 1", nullptr)));
    const auto back = LoadPassFileFromFile(path, f.KeyFromPassword("New pass 2", nullptr));
    EXPECT_EQ(back->Passwords.Count(), 1);
    EXPECT_NE(back->MPHistoryItems.FindByHash(TMPHistoryItems::GetHash("New pass 2")), nullptr);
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
    w.ChooseDatabase = [&](TCurFile& file) {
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
        std::string Asked, Chosen, Password;
    } cases[] = {{"open", false, first, second, "pw2"}, {"unlock", true, second, first, "pw1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Locked) {
            w.acLockExecute();
            ASSERT_TRUE(ProgramLocked);
        }
        choices = c.Locked ? std::vector<std::string>{c.Chosen} : std::vector<std::string>{c.Asked, c.Chosen};
        TDialogScript script;
        script.Then(manager).Then(Enter(QString::fromStdString(c.Password)));
        if (c.Locked)
            w.acUnlockExecute();
        else
            w.acOpenListExecute();
        const auto opened = [&] { return script.Done() && WorkingFile && w.CurrentFileName() == c.Chosen; };
        ASSERT_TRUE(QTest::qWaitFor(opened, 5000));
        EXPECT_FALSE(ProgramLocked);
        EXPECT_TRUE(choices.empty());
    }
}

}  // namespace
