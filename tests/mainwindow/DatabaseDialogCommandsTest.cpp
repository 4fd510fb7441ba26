// The change of authentication from the main window's command, through the
// program's own wizard and the window's save.
#include <QAction>
#include <QComboBox>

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

}  // namespace
