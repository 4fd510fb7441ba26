/*
 * Runs the new-database dialog as a user would and checks what it hands back: the file record, the
 * database in memory and the globals it updates. Most showings go through ShowNewDatabaseDialog,
 * which is modal, so a TDialogScript is filled with steps first and answers the form and its
 * message boxes in order. Where a refusal is expected without a question, the form is created
 * directly and its last balloon is read. The dialog leaves the database unwritten, so tests that
 * need a file save it themselves with the returned key and then open it again from the header
 * alone.
 */
#include "locations/NewFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "LocationsTestEnv.h"
#include "database/crypto/KeyDerivation.h"
#include "database/settings/ServerList.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "locations/ExtKeyGenerator.h"

using namespace nv;

namespace {

using namespace dialog_steps;

// The defaults pass the dialog's checks, so a test changes just the fields it is about. Auth holds
// an enumerator that Fill uses directly as the index in cbAuthenticationType.
struct TInput {
    QString Name = QStringLiteral("Family");
    int Auth = atPasswordOnly;
    QString Password = QStringLiteral("Correct horse 7");
    QString Retype = QStringLiteral("Correct horse 7");
    QString KeyFile;
    QString Comment = QStringLiteral("The family's logins");
    QString Hint = QStringLiteral("the dog's name");
};

// Fills the form as a user would; the password boxes first, then the authentication
// (so that "Key file" leaves a typed password standing in its disabled box).
void Fill(QWidget* w, const TInput& in) {
    Find<QLineEdit>(w, "edbListName")->setText(in.Name);
    Find<TPasswordEditXP>(w, "edbEnterPassword")->SetText(in.Password);
    Find<TPasswordEditXP>(w, "edbRetypePassword")->SetText(in.Retype);
    Find<QComboBox>(w, "cbAuthenticationType")->setCurrentIndex(in.Auth);
    Find<QComboBox>(w, "cbExtKeyFile")->setEditText(in.KeyFile);
    Find<QPlainTextEdit>(w, "memComments")->setPlainText(in.Comment);
    Find<QPlainTextEdit>(w, "memHint")->setPlainText(in.Hint);
}

// The input is captured by value, because the step runs when the argument, a temporary in
// Enter({}), is already gone. Returning false says that this window is not the one meant.
TDialogScript::TStep Enter(const TInput& in) {
    return [in](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmNewFile")) return false;
        Fill(w, in);
        auto* ok = Find<QPushButton>(w, "bbnOk");
        // Clicked later and not here: OK can open a message box and wait for it, and the step has
        // to return first so that the script can answer.
        TDialogScript::Later([ok] { ok->click(); });
        return true;
    };
}

TDialogScript::TStep CancelForm() {
    return [](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmNewFile")) return false;
        auto* cancel = Find<QPushButton>(w, "bbnCancel");
        TDialogScript::Later([cancel] { cancel->click(); });
        return true;
    };
}

class NewFile : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        // The floor, so that the tests derive keys as cheaply as the rule allows.
        SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
        // Local copies of cloud and internet databases go below this folder, for example
        // dbs/Dropbox/Family.pswe.
        Passwords = Dir / "dbs";
        // Putting a file there creates the folder that Target points to.
        Dir.Put("docs/.keep", "");
        KeyFile.fill(0x3C);
        Dir.Put("app/keys/.keep", "");
        // The base class made app the program's folder, so the tests can enter the relative path
        // keys/family.nvk for this file.
        EXPECT_TRUE(SaveExtKeyFile(KeyFile, Dir / "app/keys/family.nvk"));
    }
    void TearDown() override {
        // A source may refer to a test's local variables, so it must not survive the test.
        SetChosenServerSource({});
        SetCalibratedPBKDF2Iterations(0);
        LocationsTest::TearDown();
    }
    // On the way in LocalFileName holds the target folder; the dialog replaces it with the full
    // path when it creates a database.
    TCurFile Target(TFileLocation location = flLocal) const {
        TCurFile f;
        f.LocalFileName = Dir / "docs";
        f.Location = location;
        return f;
    }
    // Runs the dialog through the script; the result and what the caller got.
    bool Run(TDialogScript& script, TCurFile& file, std::unique_ptr<TPassFile>& db,
             const std::vector<std::string>& existing = {}) {
        // The call is modal, so the script must be complete by now. The checks below hold for
        // created and cancelled runs alike: the steps are used up, no window is left open, and a
        // database comes back exactly when the result is true.
        const bool ok = ShowNewDatabaseDialog(file, existing, db);
        EXPECT_TRUE(script.Done()) << script.Answered();
        EXPECT_EQ(ModalDialogCount(), 0);
        EXPECT_EQ(ok, db != nullptr);
        return ok;
    }
    // The bytes stored in family.nvk, kept so that a test can derive the expected key without the
    // dialog.
    TKey256 KeyFile{};
};

}  // namespace

TEST_F(NewFile, NameGetsThePsweExtensionAndAListedNameAsksBeforeOverwriting) {
    // From the typed name to the created one: a .db ending is replaced by .pswe, and outer spaces
    // are dropped. Other.pswe does not collide with Family.pswe, so no overwrite question comes in
    // the second case.
    const struct {
        const char* Name;
        std::vector<std::string> Existing;
        const char* Expected;
    } cases[] = {
        {"Family", {}, "Family.pswe"},
        {"Family.db", {"Other.pswe"}, "Family.pswe"},
        {"  Family  ", {}, "Family.pswe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TInput in;
        in.Name = QString::fromUtf8(c.Name);
        TDialogScript script;
        // The Yes accepts the warning about a forgotten master password, which a database with a
        // password brings.
        script.Then(Enter(in)).Then(Answer(QMessageBox::Yes));
        TCurFile file = Target();
        std::unique_ptr<TPassFile> db;
        ASSERT_TRUE(Run(script, file, db, c.Existing));
        EXPECT_EQ(file.FileType, ftPSWE);
        EXPECT_EQ(file.DisplayFileName, Dir / ("docs/" + std::string(c.Expected)));
        EXPECT_EQ(file.LocalFileName, file.DisplayFileName);
        EXPECT_EQ(file.RemoteFileName, "");
    }

    // family.pswe is listed: No keeps the dialog open, Yes goes on.
    QString question;
    // The questions come in a fixed order: first the master-password warning, then the overwrite
    // question. The No to the second returns to the form, whose fields are still filled, so the
    // next step just presses OK, and both questions come once more.
    TDialogScript script;
    script.Then(Enter({}))
        .Then(Answer(QMessageBox::Yes))
        .Then(Answer(QMessageBox::No, &question))
        .Then([](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmNewFile")) return false;
            auto* ok = Find<QPushButton>(w, "bbnOk");
            TDialogScript::Later([ok] { ok->click(); });
            return true;
        })
        .Then(Answer(QMessageBox::Yes))
        .Then(Answer(QMessageBox::Yes));
    TCurFile file = Target();
    std::unique_ptr<TPassFile> db;
    // The listed family.pswe matches the typed Family in spite of the letter case, yet the created
    // file keeps the user's spelling.
    ASSERT_TRUE(Run(script, file, db, {"notes.pswe", "family.pswe"}));
    EXPECT_EQ(question, QStringLiteral("A database with the same name already exists. Do you want to overwrite it?"));
    EXPECT_EQ(file.DisplayFileName, Dir / "docs/Family.pswe");
}

TEST_F(NewFile, NameRefusesTheCharactersAFileNameCannotHold) {
    TfrmNewFile frm;
    frm.show();
    auto* name = Find<QLineEdit>(&frm, "edbListName");
    auto* ok = Find<QPushButton>(&frm, "bbnOk");
    EXPECT_FALSE(ok->isEnabled());
    // Typed key by key, so a refused character is dropped on its own and the letters around it
    // remain.
    QTest::keyClicks(name, QStringLiteral("Fa\"m*i/l:y<>?\\|"));
    EXPECT_EQ(name->text(), QStringLiteral("Family"));
    EXPECT_TRUE(ok->isEnabled());
    // Pasted text with a separator cannot get in either.
    name->clear();
    // Inserted text is taken or refused as a whole: the slash is enough to keep the dots and
    // letters out too.
    name->insert(QStringLiteral("../etc"));
    EXPECT_EQ(name->text(), QString());
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(NewFile, RefusalsKeepTheDialogOpenWithTheirBalloon) {
    TInput inHint;
    // Here and in the comment below, the password stands in other letter case, so a case-sensitive
    // search would miss it.
    inHint.Hint = QStringLiteral("it is CORRECT HORSE 7, really");
    TInput inComment;
    inComment.Comment = QStringLiteral("pw: correct HORSE 7");
    TInput inEmpty;
    // Both boxes are empty and therefore agree, so the refusal must come from the missing password
    // and not from the comparison.
    inEmpty.Password = inEmpty.Retype = QString();
    TInput inRetype;
    inRetype.Retype = QStringLiteral("Correct horse 8");
    TInput inBlank;
    // Spaces are enough to enable OK, so this name is refused at the click and not by a disabled
    // button.
    inBlank.Name = QStringLiteral("   ");
    TInput inNoKey;
    inNoKey.Auth = atPasswordAndExtKey;
    // Resolved against the program's folder, which is why the expected message names
    // app/keys/none.nvk in full.
    inNoKey.KeyFile = QStringLiteral("keys/none.nvk");
    const struct {
        const char* Case;
        TInput In;
        const char* Control;
        QString Text;
    } cases[] = {
        {"blank name", inBlank, "edbListName", QStringLiteral("Please enter a file name.")},
        {"empty password", inEmpty, "edbEnterPassword", QStringLiteral("Please enter a password.")},
        {"password in hint", inHint, "memHint", QStringLiteral("Hint must not contain the password!")},
        {"password in comment", inComment, "memComments", QStringLiteral("Description must not contain the password!")},
        {"retyped differently", inRetype, "edbRetypePassword", QStringLiteral("The passwords do not match.")},
        {"missing key file", inNoKey, "cbExtKeyFile",
         QStringLiteral("Cannot load the key file \"%1\".\nError: The system cannot find the file specified.")
             .arg(QString::fromStdString(Dir / "app/keys/none.nvk"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TfrmNewFile frm;
        frm.LoadFile(Target(), {});
        frm.show();
        Fill(&frm, c.In);
        TDialogScript script;  // nothing may ask
        Find<QPushButton>(&frm, "bbnOk")->click();
        EXPECT_TRUE(frm.isVisible());
        // Rejected is also the initial result of a QDialog, so this says something only together
        // with the window still being visible.
        EXPECT_EQ(frm.result(), QDialog::Rejected);
        EXPECT_EQ(frm.LastWarning(), c.Text);
        // Stops here on null, because the next line reads the control's name.
        ASSERT_NE(frm.LastWarningControl(), nullptr);
        EXPECT_EQ(frm.LastWarningControl()->objectName(), QLatin1String(c.Control));
        // A wrong repetition clears the second box alone; the first password stays for another
        // try.
        if (std::string(c.Case) == "retyped differently") {
            EXPECT_EQ(Find<TPasswordEditXP>(&frm, "edbRetypePassword")->GetText(), QString());
            EXPECT_EQ(Find<TPasswordEditXP>(&frm, "edbEnterPassword")->GetText(), c.In.Password);
        }
    }

    // No to the master-password warning keeps the dialog open, Cancel then creates nothing.
    QString warning;
    TDialogScript script;
    script.Then(Enter({})).Then(Answer(QMessageBox::No, &warning)).Then(CancelForm());
    TCurFile file = Target();
    // Kept for comparison: after Cancel the record must still hold the folder it came with, and no
    // display name.
    const TCurFile before = file;
    std::unique_ptr<TPassFile> db;
    EXPECT_FALSE(Run(script, file, db));
    EXPECT_TRUE(warning.startsWith(QStringLiteral("If you forget your master password")));
    EXPECT_EQ(file.LocalFileName, before.LocalFileName);
    EXPECT_EQ(file.DisplayFileName, "");
}

TEST_F(NewFile, KeyFileOnlySkipsThePasswordChecksAndReopensWithTheKeyFileAlone) {
    TInput in;
    in.Auth = atExtKeyOnly;
    in.KeyFile = QStringLiteral("keys/family.nvk");
    in.Password = QStringLiteral("left in the box");  // disabled, not cleared
    in.Retype = QStringLiteral("something else");
    // With password authentication this comment would be refused, as it holds the typed password
    // in capitals.
    in.Comment = QStringLiteral("mentions LEFT IN THE BOX");
    // The recent key files without the empty and the missing entry become the combo's list, and stay it.
    RecentKeyFiles.Clear();
    for (const char* entry : {"", "keys/gone.nvk", "keys/family.nvk"}) RecentKeyFiles.Add(entry);
    QStringList offered;
    TDialogScript script;
    // Looks at the combo before Enter types into it. Calling Enter(in)(w) directly makes looking
    // and filling one step, since both belong to the same showing.
    script.Then([&](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmNewFile")) return false;
        auto* combo = Find<QComboBox>(w, "cbExtKeyFile");
        for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
        EXPECT_EQ(combo->currentText(), QString());
        return Enter(in)(w);  // no master-password question follows
    });
    TCurFile file = Target();
    std::unique_ptr<TPassFile> db;
    ASSERT_TRUE(Run(script, file, db));
    EXPECT_EQ(offered, QStringList{QStringLiteral("keys/family.nvk")});
    EXPECT_EQ(file.AuthType, atExtKeyOnly);
    // Without a master password there is nothing to record in its history.
    EXPECT_EQ(db->MPHistoryItems.Count(), 0);
    EXPECT_EQ(LastAuthType, atExtKeyOnly);
    ASSERT_EQ(RecentKeyFiles.Count(), 1);
    EXPECT_EQ(RecentKeyFiles[0], "keys/family.nvk");

    // Written by the writer, the file opens again with the key file and no password.
    SavePassFileToZip(file.LocalFileName, file.Key, *db);
    TCurFile reopen = Record(file.LocalFileName);
    reopen.FileType = DetectFileType(reopen.LocalFileName);
    ASSERT_EQ(reopen.FileType, ftPSWE);
    // Reads the header, so that KeyFromPassword has the settings the file was written with.
    reopen.GetInfoFromFile(reopen.LocalFileName);
    EXPECT_EQ(reopen.AuthType, atExtKeyOnly);
    const TKey256 key = reopen.KeyFromPassword("", &KeyFile);
    auto back = LoadPassFileFromZipFile(reopen.LocalFileName, key);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Comments, "mentions LEFT IN THE BOX");
}

TEST_F(NewFile, BuildsAStrongEmptyDatabaseWithHistoryAndCategories) {
    TInput in;
    in.Auth = atPasswordAndExtKey;
    in.KeyFile = QStringLiteral("keys/family.nvk");
    TDialogScript script;
    script
        .Then([in](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmNewFile")) return false;
            // Advanced encryption is shown ticked and cannot be cleared.
            auto* advanced = Find<QCheckBox>(w, "chkAdvancedEncryption");
            EXPECT_TRUE(advanced->isChecked());
            EXPECT_FALSE(advanced->isEnabled());
            return Enter(in)(w);
        })
        .Then(Answer(QMessageBox::Yes));
    TCurFile file = Target();
    std::unique_ptr<TPassFile> db;
    ASSERT_TRUE(Run(script, file, db));

    EXPECT_EQ(file.KDFType, kdfPBKDF2);
    EXPECT_EQ(file.EncType, etAES_CBC);
    EXPECT_GE(file.KDFIterations, kMinPBKDF2Iterations);
    EXPECT_EQ(file.AuthType, atPasswordAndExtKey);
    EXPECT_EQ(file.KDFSalt.size(), 36u);
    EXPECT_EQ(db->KDFType, kdfPBKDF2);
    EXPECT_EQ(db->EncType, etAES_CBC);
    EXPECT_EQ(db->KDFIterations, file.KDFIterations);
    // The database must carry the salt its key was derived with; otherwise the saved file would
    // lead to another key when it is opened again.
    EXPECT_EQ(db->FingerPrint, file.KDFSalt);
    EXPECT_EQ(db->AuthType, atPasswordAndExtKey);
    EXPECT_EQ(db->Comments, "The family's logins");
    EXPECT_EQ(db->Hint, "the dog's name");
    ASSERT_EQ(db->MPHistoryItems.Count(), 1);
    // The history holds a hash, so the expected value is hashed the same way.
    EXPECT_EQ(db->MPHistoryItems.GetItem(0).Hash, TMPHistoryItems::GetHash("Correct horse 7"));
    // The five categories; the list keeps itself in alphabetical order.
    ASSERT_EQ(db->Categories.Count(), 5);
    const char* const expected[] = {"General", "Home Banking", "Internet", "Private", "Windows"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(db->Categories[i], expected[i]);

    // The key is the password's PBKDF2 with the key file XORed in, and the writer's file opens with both.
    TCurFile check;
    // A fresh record with just the derivation's settings, so the key is computed again and not
    // taken from the dialog's result.
    check.KDFType = kdfPBKDF2;
    check.KDFSalt = file.KDFSalt;
    check.KDFIterations = file.KDFIterations;
    EXPECT_EQ(file.Key, check.KeyFromPassword("Correct horse 7", &KeyFile));
    SavePassFileToZip(file.LocalFileName, file.Key, *db);
    TCurFile reopen = Record(file.LocalFileName);
    reopen.FileType = ftPSWE;
    reopen.GetInfoFromFile(reopen.LocalFileName);
    EXPECT_EQ(reopen.KDFIterations, file.KDFIterations);
    EXPECT_NE(LoadPassFileFromZipFile(reopen.LocalFileName, reopen.KeyFromPassword("Correct horse 7", &KeyFile)),
              nullptr);
    // The right password without the key file has to end in an exception, not in a null result.
    EXPECT_THROW(LoadPassFileFromZipFile(reopen.LocalFileName, reopen.KeyFromPassword("Correct horse 7", nullptr)),
                 std::exception);
}

TEST_F(NewFile, AddressesFollowThePage) {
    TServerItem server;
    server.ServerType = stFTP;
    server.SetHost("ftp.example.org");
    server.Path = "/vault/";
    // Differs from what the display address shows: the port appears as :2121 in the remote name
    // and is left out of the displayed one.
    server.Port = "2121";
    const struct {
        const char* Case;
        TFileLocation Location;
        bool WithServer;
        const char* Display;
        std::string Local;
        const char* Remote;
    } cases[] = {
        {"removable drive", flUSB, false, nullptr, Dir / "docs/Family.pswe", ""},
        {"Dropbox", flDropbox, false, "Dropbox://Family.pswe", Dir / "dbs/Dropbox/Family.pswe", "Family.pswe"},
        {"Google Drive", flGoogleDrive, false, "GDrive://Family.pswe", Dir / "dbs/GoogleDrive/Family.pswe",
         "Family.pswe"},
        {"OneDrive", flOneDrive, false, "OneDrive://Family.pswe", Dir / "dbs/OneDrive/Family.pswe", "Family.pswe"},
        {"Box", flBoxNet, false, "Box://Family.pswe", Dir / "dbs/Box/Family.pswe", "Family.pswe"},
        {"HiDrive", flHiDrive, false, "HiDrive://Family.pswe", Dir / "dbs/HiDrive/Family.pswe", "Family.pswe"},
        {"internet server", flInternet, true, "ftp://ftp.example.org/vault/Family.pswe",
         Dir / "dbs/Internet/Family.pswe", "ftp://ftp.example.org:2121/vault/Family.pswe"},
    };
    TInput in;
    // The key file alone avoids the master-password question, so one step per page is enough.
    in.Auth = atExtKeyOnly;
    in.KeyFile = QStringLiteral("keys/family.nvk");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The source returns the address of server, which outlives the loop. Pages without a
        // server get an empty source.
        SetChosenServerSource(c.WithServer ? TChosenServerSource([&] { return &server; }) : TChosenServerSource());
        TDialogScript script;
        script.Then(Enter(in));
        TCurFile file = Target(c.Location);
        std::unique_ptr<TPassFile> db;
        ASSERT_TRUE(Run(script, file, db));
        EXPECT_EQ(file.Location, c.Location);
        // Display is null where the local path itself is shown. It is tested first because a
        // std::string must not be built from null.
        EXPECT_EQ(file.DisplayFileName, c.Display ? std::string(c.Display) : c.Local);
        EXPECT_EQ(file.LocalFileName, c.Local);
        EXPECT_EQ(file.RemoteFileName, c.Remote);
    }

    // Without a chosen server, and on the enterprise-server page, no dialog shows and nothing is made.
    SetChosenServerSource({});
    for (TFileLocation location : {flInternet, flPWDServer}) {
        SCOPED_TRACE(location);
        TCurFile file = Target(location);
        std::unique_ptr<TPassFile> db;
        // No script stands ready here, so a dialog that did appear would have nobody to answer it.
        EXPECT_FALSE(ShowNewDatabaseDialog(file, {}, db));
        EXPECT_EQ(db, nullptr);
        EXPECT_EQ(ModalDialogCount(), 0);
    }
}
