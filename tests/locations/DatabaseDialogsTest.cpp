// The reason prompt, the master-password confirmation and the change of
// authentication, driven as a user would.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>

#include "LocationsTestEnv.h"
#include "QtWait.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/ConfirmReason.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/ExtKeyGenerator.h"
#include "locations/NewFile.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "virtualkeyboard/VirtualKeyboard.h"
#include "platform_desktop/MachineIdentity.h"

using namespace nv;

namespace {

using namespace dialog_steps;

// Sets each byte of the key to the same value, so KeyOf('k') is a key made of 0x6B bytes. Two
// letters give two keys that differ everywhere, and a test can rebuild the key inside a key file
// without reading the file back.
TKey256 KeyOf(char fill) {
    TKey256 k{};
    k.fill(static_cast<uint8_t>(fill));
    return k;
}

// Gives the tests one way to write a sample, describe it as a record and open it again. SetUp and
// TearDown frame the process-wide settings the dialogs read: the iteration count, the dialog hooks
// and the virtual keyboard.
class DatabaseDialogsTest : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        // The lowest permitted count keeps the many key derivations short. It also gives the
        // rekeying test a fixed number to find in the record after the wizard has chosen new
        // settings.
        SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
    }
    void TearDown() override {
        // Keyboard and hooks are global, so a test that stops early at an ASSERT would otherwise
        // hand them on to the next one. They go before the base class clears up its own part.
        HideVirtualKeyboard();
        DatabaseDialogHooks() = {};
        SetCalibratedPBKDF2Iterations(0);
        LocationsTest::TearDown();
    }
    // Writes an external key file filled with one letter and returns its path. A failure is
    // reported with EXPECT because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    std::string KeyFile(const std::string& name, char fill) {
        const std::string path = Dir / name;
        QString error;
        EXPECT_TRUE(WriteExtKeyFile(KeyOf(fill), path, error)) << error.toStdString();
        return path;
    }
    // The record of a written sample, as the prompt leaves it after opening.
    TCurFile Opened(const TSample& s, TAuthenticationType auth, TFileType type) {
        // FileType goes in before the file is read. AuthType and Key are assigned after
        // GetInfoFromFile, so the sample's values stand whatever the read has put there.
        TCurFile f = Record(s.Path);
        f.FileType = type;
        f.GetInfoFromFile(s.Path);
        f.AuthType = auth;
        f.Key = s.Key;
        return f;
    }
    // Opens a file as a new session would, with nothing but a path and credentials. Success
    // therefore proves what is on disk, not that some key is still held in memory. Credentials
    // that do not fit end in an exception, which callers test with EXPECT_ANY_THROW; a null
    // keyFile means that no external key takes part.
    static std::unique_ptr<TPassFile> Open(const std::string& path, TFileType type, const std::string& password,
                                           const TKey256* keyFile) {
        TCurFile f = Record(path);
        f.FileType = type;
        f.GetInfoFromFile(path);
        // The derivation follows the KDF fields of the record, so the file's own settings have to
        // be read first. An LMD file tried with PBKDF2 settings would refuse the right password.
        const TKey256 key = f.KeyFromPassword(password, keyFile);
        return type == ftPSWE ? LoadPassFileFromZipFile(path, key) : LoadPassFileFromFile(path, key);
    }
    // The sample written again as an old file: LMD key derivation and AES-ECB.
    static void MakeLegacy(TSample& s, TFileType type, const std::string& password, const TKey256* keyFile) {
        // The sample has to be loaded while its present key still fits. A failed ASSERT leaves
        // this helper but not the calling test, which goes on with the sample as it was.
        auto db = Open(s.Path, type, password, keyFile);
        ASSERT_TRUE(db);
        db->KDFType = kdfLMD;
        db->EncType = etAES_ECB;
        // This record serves the derivation alone: with KDFType set to LMD it yields the key that
        // matches the setting just stored in db.
        TCurFile f;
        f.KDFType = kdfLMD;
        // The new key replaces the one in the sample because Opened copies s.Key into its record,
        // and the tests load the file with it. A key left from the PBKDF2 version would no longer
        // open the file.
        s.Key = f.KeyFromPassword(password, keyFile);
        if (type == ftPSWE)
            SavePassFileToZip(s.Path, s.Key, *db);
        else
            SavePassFileToFile(s.Path, s.Key, *db);
    }
};

// ---- what the password dialogs share

// The keyboard link of each dialog types into its focused box and goes with
// the dialog; the memorable password fills both new-password boxes.
TEST_F(DatabaseDialogsTest, KeyboardLinksAndTheMemorablePassword) {
    // The generator has to be set before the dialogs are built. Whether they offer it is already
    // settled without showing them, as the two dialogs at the end of this test demonstrate.
    DatabaseDialogHooks().EasyPasswordGenerator = [](QString& password) {
        password = QStringLiteral("Tiger lamp 9!");
        return true;
    };
    TPassFile db;
    const TCurFile file = Record(Dir / "x.pswd");
    // One row per dialog. Focused names the box that gets the focus and must become the keyboard's
    // target; for the new database that is the retype box, so a link tied to edbEnterPassword
    // would be noticed. A null Generate marks a dialog that takes no new password, and its Boxes
    // are then not looked at.
    const struct {
        const char* Name;
        std::function<QDialog*()> Make;
        const char* Focused;
        std::function<void(QDialog*)> Generate;
        const char* Boxes[2];
    } cases[] = {
        {"new database", [] { return new TfrmNewFile; }, "edbRetypePassword",
         [](QDialog* d) { Find<QToolButton>(d, "btnEasyPassword")->click(); },
         {"edbEnterPassword", "edbRetypePassword"}},
        {"change of authentication",
         [&] {
             // db and file live outside the loop, so they outlast the dialog that Init gives them
             // to.
             auto* d = new TfrmChangePass;
             d->Init(db, file);
             return d;
         },
         "edbOldPassword", [](QDialog* d) { Find<QAction>(d, "edbRetypeNewRightButton")->trigger(); },
         {"edbNewPassword", "edbRetypeNew"}},
        {"confirmation",
         [&] {
             auto* d = new TfrmAskPassword;
             d->LoadFile(file);
             return d;
         },
         "edbPassword", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QDialog> dialog(c.Make());
        dialog->show();
        auto* focused = Find<TPasswordEditXP>(dialog.get(), c.Focused);
        // The focus is set before the link is used, since the keyboard takes the focused box as
        // its target.
        focused->setFocus();
        auto* link = Find<QLabel>(dialog.get(), "lblVKbd");
        EXPECT_TRUE(link->isVisibleTo(dialog.get()));
        EXPECT_TRUE(link->text().contains(QStringLiteral("Show virtual keyboard")));
        // Emitting the signal takes the place of a mouse click on the link, whose position inside
        // the label depends on font and style.
        emit link->linkActivated(QStringLiteral("#"));
        // ASSERT, because the next lines dereference the keyboard.
        ASSERT_NE(VirtualKeyboard(), nullptr);
        EXPECT_EQ(VirtualKeyboard()->TargetForm(), dialog.get());
        EXPECT_EQ(VirtualKeyboard()->TargetEdit(), focused);
        EXPECT_TRUE(link->text().contains(QStringLiteral("Hide virtual keyboard")));
        if (c.Generate) {
            c.Generate(dialog.get());
            for (const char* box : c.Boxes)
                EXPECT_EQ(Find<TPasswordEditXP>(dialog.get(), box)->GetText(), QStringLiteral("Tiger lamp 9!")) << box;
        }
        // Hiding is enough to take the keyboard away: the dialog object still exists here and is
        // destroyed at the end of the loop body.
        dialog->hide();
        EXPECT_EQ(VirtualKeyboard(), nullptr);
        EXPECT_TRUE(link->text().contains(QStringLiteral("Show virtual keyboard")));
        // Objects released with deleteLater wait for an event loop, and this test does not run one
        // between rows. Delivering the deferred deletes here keeps leftovers of one dialog out of
        // the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without a generator its buttons are not offered.
    DatabaseDialogHooks().EasyPasswordGenerator = nullptr;
    TfrmNewFile plain;
    // isVisibleTo tells whether the button would be seen if the dialog were shown, so the dialog
    // need not be opened for this check.
    EXPECT_FALSE(Find<QToolButton>(&plain, "btnEasyPassword")->isVisibleTo(&plain));
    TfrmChangePass wizard;
    EXPECT_EQ(wizard.findChild<QAction*>(QStringLiteral("edbRetypeNewRightButton")), nullptr);
}

// ---- reason prompt

TEST_F(DatabaseDialogsTest, ReasonPromptTextsAndRequiredReason) {
    // Mode 1 appears twice to show that Required alone switches the label from optional to
    // required. The same flag decides whether the label is bold and whether OK starts disabled.
    const struct {
        int Mode;
        bool Required;
        const char *Title, *OK, *Label;
    } cases[] = {
        {1, false, "Confirm deletion.", "Delete", "Reason of deletion (optional):"},
        {1, true, "Confirm deletion.", "Delete", "Reason of deletion (required):"},
        {2, true, "Confirm printing entries.", "Print", "Reason of printing (required):"},
        {3, true, "Confirm exporting entries.", "Export", "Reason of exporting (required):"},
    };
    for (const auto& c : cases) {
        TfrmConfirmReason frm;
        frm.SetMode(c.Mode, c.Required);
        EXPECT_EQ(Find<QLabel>(&frm, "lblTitle")->text(), QString::fromUtf8(c.Title)) << c.Mode;
        EXPECT_EQ(Find<QPushButton>(&frm, "btnOK")->text(), QString::fromUtf8(c.OK)) << c.Mode;
        auto* label = Find<QLabel>(&frm, "lblReason");
        EXPECT_EQ(label->text(), QString::fromUtf8(c.Label)) << c.Mode;
        EXPECT_EQ(label->font().bold(), c.Required) << c.Mode;
        auto* ok = Find<QPushButton>(&frm, "btnOK");
        EXPECT_EQ(ok->isEnabled(), !c.Required) << c.Mode;
        // Three blanks count as no reason: a required prompt keeps OK off and an optional one
        // keeps it on. With " audit " there is text left after trimming, so OK is on in both
        // cases.
        Find<QLineEdit>(&frm, "cbReason")->setText(QStringLiteral("   "));
        EXPECT_EQ(ok->isEnabled(), !c.Required) << "blanks only, mode " << c.Mode;
        Find<QLineEdit>(&frm, "cbReason")->setText(QStringLiteral(" audit "));
        EXPECT_TRUE(ok->isEnabled()) << c.Mode;
    }
}

// The same variable runs through the three prompts to show when it is written: "unchanged" becomes
// empty after a confirmed prompt without text, then "yearly audit", and stays "yearly audit" when
// the third prompt is cancelled although "other" was typed.
TEST_F(DatabaseDialogsTest, ReasonPromptReturnsTheTrimmedReasonOnlyWhenConfirmed) {
    TPassFile db;
    // Leaves the reason optional, so the first prompt can be confirmed with an empty box.
    db.ReasonDelete = false;
    QString reason = QStringLiteral("unchanged");
    {
        TDialogScript script;
        // The step is queued before the call because AskReasonForDelete returns only after its
        // dialog has closed; there is no later moment to press a button.
        script.Then(OnForm("frmConfirmReason", [](QWidget* w) { ClickLater(w, "btnOK"); }));
        EXPECT_EQ(AskReasonForDelete(&db, QStringLiteral("Delete 2 entries?"), reason), mrReasonYes);
        EXPECT_EQ(reason, QString());  // optional and empty
    }
    {
        TDialogScript script;
        script.Then(OnForm("frmConfirmReason", [](QWidget* w) {
            Find<QLineEdit>(w, "cbReason")->setText(QStringLiteral("  yearly audit \t"));
            ClickLater(w, "btnOK");
        }));
        EXPECT_EQ(AskReasonForExport(QStringLiteral("Export?"), reason), mrReasonYes);
        EXPECT_EQ(reason, QStringLiteral("yearly audit"));
    }
    {
        TDialogScript script;
        script.Then(OnForm("frmConfirmReason", [](QWidget* w) {
            Find<QLineEdit>(w, "cbReason")->setText(QStringLiteral("other"));
            ClickLater(w, "bbnCancel");
        }));
        EXPECT_EQ(AskReasonForPrint(QStringLiteral("Print?"), reason), mrReasonCancel);
        EXPECT_EQ(reason, QStringLiteral("yearly audit"));
    }
    // Confirmed and cancelled prompts alike must leave the count of modal dialogs balanced.
    EXPECT_EQ(ModalDialogCount(), 0);
}

// ---- master-password confirmation

TEST_F(DatabaseDialogsTest, ConfirmationAsksForWhatProtectsTheDatabase) {
    // Both files are valid key files, and the databases below are protected with the 'k' key. A
    // refusal with other.nvk is therefore due to the key's content and not to an unreadable file.
    const std::string keyPath = KeyFile("right.nvk", 'k');
    const std::string otherKey = KeyFile("other.nvk", 'o');
    const TKey256 keyBytes = KeyOf('k');
    // Each row is a way to answer the prompt for a database of the given type. In the moved.nvk
    // row the password is right, yet without the key file it does not produce the database's key,
    // so the answer is refused.
    const struct {
        TAuthenticationType Auth;
        const char* Password;
        std::string KeyFile;
        bool Confirmed;
    } cases[] = {
        {atPasswordOnly, "Secret 1", "", true},
        {atPasswordOnly, "secret 1", "", false},  // case matters
        {atPasswordAndExtKey, "Secret 1", keyPath, true},
        {atPasswordAndExtKey, "Secret 1", otherKey, false},
        {atPasswordAndExtKey, "Secret 1", Dir / "moved.nvk", false},  // a missing key file is ignored
        {atExtKeyOnly, "", keyPath, true},
        {atExtKeyOnly, "", otherKey, false},
    };
    for (const auto& c : cases) {
        const bool withKey = c.Auth != atPasswordOnly;
        // The same file is written anew for each row with the protection under test. A database
        // protected by the key file alone gets an empty password, and one with a password alone
        // gets no key.
        const TSample s = WriteDatabase("c.pswd", c.Auth, c.Auth == atExtKeyOnly ? "" : "Secret 1",
                                        withKey ? &keyBytes : nullptr);
        const TCurFile file = Opened(s, c.Auth, ftPSWD);
        TDialogScript script;
        // Filled in while the dialog is open and compared after it has closed. isHidden is used
        // because it reports a box that was hidden itself, whatever the state of its parents.
        bool passwordShown = false, keyShown = false;
        script.Then(OnForm("frmAskPassword", [&](QWidget* w) {
            passwordShown = !Find<QWidget>(w, "edbPassword")->isHidden();
            keyShown = !Find<QWidget>(w, "cbExtKeyFile")->isHidden();
            Find<TPasswordEditXP>(w, "edbPassword")->SetText(QString::fromUtf8(c.Password));
            Find<QComboBox>(w, "cbExtKeyFile")->setEditText(QString::fromStdString(c.KeyFile));
            ClickLater(w, "bbnOk");
        }));
        // A refusal takes two more steps: a message to close, and then the same prompt again,
        // which has to be cancelled. Without them ConfirmMasterPassword would not return.
        if (!c.Confirmed) {
            script.Then(Answer(QMessageBox::Ok));
            script.Then(OnForm("frmAskPassword", [](QWidget* w) { ClickLater(w, "bbnCancel"); }));
        }
        EXPECT_EQ(ConfirmMasterPassword(file), c.Confirmed) << c.Auth << " " << c.Password << " " << c.KeyFile;
        // Shows that the queued steps were really used, so a refusal without its message would
        // fail here.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(passwordShown, c.Auth != atExtKeyOnly);
        EXPECT_EQ(keyShown, withKey);
    }
}

// The first call has no script, so it must decide from the record's key without a dialog. The key
// made of 'x' belongs to a different account: one message appears, and no password is asked for in
// its place.
TEST_F(DatabaseDialogsTest, ConfirmationOfAnAccountDatabaseChecksTheAccount) {
    TCurFile file;
    file.AuthType = atIntegrated;
    file.Key = GetUserSidKey();
    EXPECT_TRUE(ConfirmMasterPassword(file));  // the account signed in here is its owner
    file.Key = KeyOf('x');
    QString text;
    TDialogScript script;
    script.Then(Answer(QMessageBox::Ok, &text));
    EXPECT_FALSE(ConfirmMasterPassword(file));
    EXPECT_FALSE(text.isEmpty());
}

// The clock is a variable and the block timer runs fast, so blocks of 3, 3 and 10 seconds are
// tested in an instant. The clock counts milliseconds and moves by 16000 in all.
TEST_F(DatabaseDialogsTest, WrongConfirmationsBlockTheDialogForLonger) {
    int64_t now = 1000000;
    SetPromptClock([&] { return now; });
    const TSample s = WriteDatabase("c.pswd", atPasswordOnly, "Secret 1", nullptr);
    TfrmAskPassword frm;
    frm.LoadFile(Opened(s, atPasswordOnly, ftPSWD));
    frm.show();
    auto* ok = Find<QPushButton>(&frm, "bbnOk");
    auto* password = Find<TPasswordEditXP>(&frm, "edbPassword");
    auto* block = Find<QTimer>(&frm, "tmrBlock");
    // One millisecond makes the timer look at the clock often; how long a block lasts does not
    // depend on this interval.
    block->setInterval(1);
    const int expected[] = {3, 3, 10};
    for (int seconds : expected) {
        TDialogScript script;
        script.Then(Answer(QMessageBox::Ok));
        password->SetText(QStringLiteral("wrong"));
        ok->click();
        EXPECT_TRUE(frm.Blocked());
        EXPECT_FALSE(ok->isEnabled());
        // The wrong password is wiped, which is why every round has to type it again.
        EXPECT_TRUE(password->GetText().isEmpty());
        // Stops one second short of the end: for a block of 10 seconds the clock moves by 9000 and
        // the dialog must still be blocked. The 1000 added further down completes the 10000 and
        // frees it.
        now += (seconds - 1) * 1000;
        // A few turns of the block timer: only the clock ends the block.
        QSignalSpy ticks(block, &QTimer::timeout);
        // Without these turns Blocked() might be true merely because the timer had not yet looked
        // at the clock.
        EXPECT_TRUE(nv::test::WaitUntil([&] { return ticks.count() >= 3; }));
        EXPECT_TRUE(frm.Blocked()) << seconds;
        now += 1000;
        EXPECT_TRUE(nv::test::WaitUntil([&] { return !frm.Blocked(); })) << seconds;
    }
    // Three failures do not shut the user out for good: once the last block is over, the right
    // password is accepted.
    password->SetText(QStringLiteral("Secret 1"));
    ok->click();
    EXPECT_EQ(frm.result(), QDialog::Accepted);
}

// ---- change of authentication

struct TNewAuth {
    // What the wizard is to set. Password stays empty for a key file alone, and KeyFile stays
    // empty for a password alone.
    TAuthenticationType Auth;
    std::string Password;
    std::string KeyFile;
};

// Walks the wizard: old credentials, new settings, Finish and the warning's Yes.
void ScriptWizard(TDialogScript& script, const std::string& oldPassword, const std::string& oldKey,
                  const TNewAuth& next, const QString& comment = QStringLiteral("Family logins")) {
    // The step runs later, inside ShowChangeAuthentication, when temporaries passed to this
    // function are gone. Everything is therefore captured by value; a capture by reference would
    // dangle.
    script.Then(OnForm("frmChangePass", [=](QWidget* w) {
        Find<TPasswordEditXP>(w, "edbOldPassword")->SetText(QString::fromStdString(oldPassword));
        Find<QComboBox>(w, "cbExtKeyFileOld")->setEditText(QString::fromStdString(oldKey));
        Find<QPushButton>(w, "btnNext")->click();
        // The value of the enumerator is used as the row, so the rows of the combo box have to
        // keep the order of TAuthenticationType.
        Find<QComboBox>(w, "cbAuthenticationType")->setCurrentIndex(next.Auth);
        Find<TPasswordEditXP>(w, "edbNewPassword")->SetText(QString::fromStdString(next.Password));
        Find<TPasswordEditXP>(w, "edbRetypeNew")->SetText(QString::fromStdString(next.Password));
        Find<QComboBox>(w, "cbExtKeyFile")->setEditText(QString::fromStdString(next.KeyFile));
        Find<QPushButton>(w, "btnNext")->click();
        Find<QPlainTextEdit>(w, "memComments")->setPlainText(comment);
        // This click opens the warning that the next step answers. Putting it off lets the present
        // step finish first.
        ClickLater(w, "btnNext");
    }));
    script.Then(Answer(QMessageBox::Yes));
}

// For each row the old file is written and opened, the wizard is walked through, the change is
// committed and the file is opened again from disk. The old credentials must then fail and the new
// ones must work.
TEST_F(DatabaseDialogsTest, RekeyingRoundTripsEveryAuthenticationType) {
    const std::string keyPath = KeyFile("new.nvk", 'n');
    const std::string oldKeyPath = KeyFile("old.nvk", 'o');
    const TKey256 newKey = KeyOf('n'), oldKey = KeyOf('o');
    // Password alone, password with key file and key file alone each occur as the start and as the
    // goal. The two legacy rows show that a change of authentication also lifts the file to PBKDF2
    // and AES-CBC.
    const struct {
        TAuthenticationType From;
        TNewAuth To;
        bool Legacy = false;  // the old file uses LMD and AES-ECB
    } cases[] = {
        {atPasswordOnly, {atPasswordAndExtKey, "New pass 2", keyPath}},
        {atPasswordAndExtKey, {atExtKeyOnly, "", keyPath}},
        {atExtKeyOnly, {atPasswordOnly, "New pass 2", ""}},
        {atPasswordOnly, {atPasswordOnly, "New pass 2", ""}},
        {atPasswordOnly, {atPasswordOnly, "New pass 2", ""}, true},
        {atPasswordAndExtKey, {atPasswordAndExtKey, "New pass 2", keyPath}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << "->" << c.To.Auth << (c.Legacy ? " legacy" : ""));
        const std::string oldPassword = c.From == atExtKeyOnly ? "" : "Old pass 1";
        const TKey256* oldExt = c.From == atPasswordOnly ? nullptr : &oldKey;
        TSample s = WriteDatabase("db.pswd", c.From, oldPassword, oldExt);
        // Has to come before Opened, as it puts another key into the sample and Opened copies that
        // key.
        if (c.Legacy) MakeLegacy(s, ftPSWD, oldPassword, oldExt);
        TCurFile file = Opened(s, c.From, ftPSWD);
        ASSERT_EQ(file.KDFType, c.Legacy ? kdfLMD : kdfPBKDF2);
        // A copy of the record from before the wizard, which writes the new key and settings into
        // file. The commit needs the old state in case the change has to be taken back.
        const TCurFile before = file;
        auto db = LoadPassFileFromFile(s.Path, s.Key);
        TDialogScript script;
        ScriptWizard(script, oldPassword, c.From == atPasswordOnly ? "" : oldKeyPath, c.To);
        std::string newDatabase;
        ASSERT_TRUE(ShowChangeAuthentication(*db, file, newDatabase)) << c.From << "->" << c.To.Auth;
        EXPECT_EQ(file.AuthType, c.To.Auth);
        EXPECT_EQ(file.KDFType, kdfPBKDF2);
        EXPECT_EQ(file.EncType, etAES_CBC);
        EXPECT_EQ(file.KDFIterations, kMinPBKDF2Iterations);
        EXPECT_EQ(db->Comments, "Family logins");
        EXPECT_FALSE(FileExists(newDatabase));  // a plain file needs no new container
        // Until here the new settings exist in memory alone. The callback does the writing, using
        // the key the wizard left in file.Key.
        ASSERT_TRUE(CommitAuthenticationChange(*db, file, before, newDatabase, [&] {
            SavePassFileToFile(s.Path, file.Key, *db);
            return true;
        }));
        const TKey256* ext = c.To.Auth == atPasswordOnly ? nullptr : &newKey;
        // Derives the key from the old credentials under the file's new settings; a save that had
        // kept the old key would be found out by one of these two lines.
        EXPECT_ANY_THROW(Open(s.Path, ftPSWD, oldPassword, oldExt));
        const auto back = Open(s.Path, ftPSWD, c.To.Password, ext);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Passwords[0].ID, "Bank");
        EXPECT_EQ(back->AuthType, c.To.Auth);
        // The history holds the new password (an empty one for a key file alone is not recorded).
        if (!c.To.Password.empty()) {
            EXPECT_NE(back->MPHistoryItems.FindByHash(TMPHistoryItems::GetHash(c.To.Password)), nullptr);
        }
    }
}

TEST_F(DatabaseDialogsTest, RekeyingAContainerCarriesItsDocuments) {
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "LMD and AES-ECB" : "PBKDF2 and AES-CBC");
        TSample s = WriteDatabase(legacy ? "old.pswe" : "db.pswe", atPasswordOnly, "Old pass 1", nullptr, ftPSWE);
        if (legacy) MakeLegacy(s, ftPSWE, "Old pass 1", nullptr);
        TCurFile file = Opened(s, atPasswordOnly, ftPSWE);
        ASSERT_EQ(file.EncType, legacy ? etAES_ECB : etAES_CBC);
        const TCurFile before = file;
        auto db = LoadPassFileFromZipFile(s.Path, s.Key);
        // The sample has one entry already, so the document becomes the second, at index 1.
        TInfo2Item& doc = db->Passwords.Add();
        doc.ID = "Passport scan";
        doc.SetInfoClass(icDocument);
        {
            // The content goes in through the record, apart from the entry. The database is saved
            // after that, so the stored entry includes whatever SaveDocumentToDB has set in it.
            TMemoryStream in(std::string("scan bytes"));
            file.SaveDocumentToDB(doc, in);
        }
        SavePassFileToZip(s.Path, s.Key, *db);
        // A stale file of an earlier attempt lends nothing.
        SaveFileAtomically(ChangeFileExt(s.Path, ".tmpdb"), "left over");

        TDialogScript script;
        ScriptWizard(script, "Old pass 1", "", {atPasswordOnly, "New pass 2", ""});
        std::string newDatabase;
        ASSERT_TRUE(ShowChangeAuthentication(*db, file, newDatabase));
        // The new container is built beside the old one with its extension replaced: db.pswe gives
        // db.tmpdb.
        EXPECT_EQ(newDatabase, ChangeFileExt(s.Path, ".tmpdb"));
        ASSERT_TRUE(FileExists(newDatabase));
        // The old container is untouched until the caller moves the new one over it.
        EXPECT_NO_THROW(Open(s.Path, ftPSWE, "Old pass 1", nullptr));
        // The commit first puts the new container in the place of the old one and then calls the
        // lambda, which writes the database into it under the new key.
        ASSERT_TRUE(CommitAuthenticationChange(*db, file, before, newDatabase, [&] {
            SavePassFileToZip(s.Path, file.Key, *db);
            return true;
        }));
        EXPECT_FALSE(FileExists(newDatabase));
        EXPECT_ANY_THROW(Open(s.Path, ftPSWE, "Old pass 1", nullptr));
        const auto back = Open(s.Path, ftPSWE, "New pass 2", nullptr);
        ASSERT_EQ(back->Passwords.Count(), 2);
        // A record made from nothing but the path and the new password. The document can be read
        // through it only if its content was encrypted again for the new key.
        TCurFile reopened = Record(s.Path);
        reopened.FileType = ftPSWE;
        reopened.GetInfoFromFile(s.Path);
        reopened.Key = reopened.KeyFromPassword("New pass 2", nullptr);
        TMemoryStream out;
        reopened.LoadDocumentFromDB(back->Passwords[1], out);
        EXPECT_EQ(out.DataString(), "scan bytes");
        EXPECT_EQ(reopened.KDFType, kdfPBKDF2);
        EXPECT_EQ(reopened.EncType, etAES_CBC);
    }
}

TEST_F(DatabaseDialogsTest, AContainerThatCannotBeReplacedKeepsTheOldKey) {
    const TSample s = WriteDatabase("db.pswe", atPasswordOnly, "Old pass 1", nullptr, ftPSWE);
    TCurFile file = Opened(s, atPasswordOnly, ftPSWE);
    const TCurFile before = file;
    auto db = LoadPassFileFromZipFile(s.Path, s.Key);
    // Taken before the wizard runs, because the wizard already enters the new password in the
    // history of db. The commit gets this copy to restore from.
    TMPHistoryItems history;
    history.Assign(db->MPHistoryItems);
    TDialogScript script;
    ScriptWizard(script, "Old pass 1", "", {atPasswordOnly, "New pass 2", ""});
    std::string newDatabase;
    ASSERT_TRUE(ShowChangeAuthentication(*db, file, newDatabase));
    ASSERT_TRUE(FileExists(newDatabase));
    const std::string newHash = TMPHistoryItems::GetHash("New pass 2");
    ASSERT_NE(db->MPHistoryItems.FindByHash(newHash), nullptr);
    // The container's place is taken by a folder that a file cannot replace.
    const std::string saved = ReadFileBytes(s.Path);
    std::filesystem::remove(s.Path);
    // The subfolder keeps the directory from being empty, so it can neither be removed as an empty
    // one nor replaced by a rename.
    std::filesystem::create_directories(std::filesystem::path(s.Path) / "inside");
    QString shown;
    // The two steps for the wizard are used up by now; this one answers the message about the
    // failed replacement.
    script.Then(Answer(QMessageBox::Ok, &shown));
    bool savedAgain = false;
    // A failed replacement must undo the whole change: the save is not called, the new container
    // is deleted, and key, iteration count and history go back to their earlier values.
    EXPECT_FALSE(CommitAuthenticationChange(
        *db, file, before, newDatabase, [&] { return savedAgain = true; }, &history));
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(savedAgain);
    EXPECT_FALSE(FileExists(newDatabase));
    EXPECT_TRUE(SameKey(file.Key, before.Key));
    EXPECT_EQ(file.KDFIterations, before.KDFIterations);
    EXPECT_EQ(db->KDFIterations, before.KDFIterations);
    EXPECT_EQ(db->MPHistoryItems.FindByHash(newHash), nullptr);  // the new password never came into force
    // The old container, put back, still opens with the old password.
    std::filesystem::remove_all(s.Path);
    SaveFileAtomically(s.Path, saved);
    EXPECT_NO_THROW(Open(s.Path, ftPSWE, "Old pass 1", nullptr));
}

// The wizard is shown but not run modally, so the test clicks through it directly and needs a
// script just for the message boxes.
TEST_F(DatabaseDialogsTest, WizardRefusals) {
    const TSample s = WriteDatabase("db.pswd", atPasswordOnly, "Old pass 1", nullptr);
    const TCurFile file = Opened(s, atPasswordOnly, ftPSWD);
    auto db = LoadPassFileFromFile(s.Path, s.Key);
    TfrmChangePass frm;
    frm.Init(*db, file);
    frm.show();
    auto* next = Find<QPushButton>(&frm, "btnNext");
    auto* old = Find<TPasswordEditXP>(&frm, "edbOldPassword");
    // A database without a key file gives the user nothing to choose here.
    EXPECT_FALSE(Find<QComboBox>(&frm, "cbExtKeyFileOld")->isEnabled());
    {
        TDialogScript script;
        script.Then(Answer(QMessageBox::Ok));
        // Differs from the real password in the case of one letter, which is enough to be refused.
        // The box is emptied afterwards, so the password is typed in full again before going on.
        old->SetText(QStringLiteral("old pass 1"));
        next->click();
        EXPECT_EQ(frm.PageIndex(), 0);
        EXPECT_EQ(frm.LastWarning(), QStringLiteral("Incorrect old master password and/or external key file."));
        EXPECT_TRUE(old->GetText().isEmpty());
    }
    old->SetText(QStringLiteral("Old pass 1"));
    next->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    Find<TPasswordEditXP>(&frm, "edbNewPassword")->SetText(QStringLiteral("Tree frog 9"));
    {
        TDialogScript script;
        script.Then(Answer(QMessageBox::Ok));
        // The comparison of the two new passwords respects letter case, and the wizard stays on
        // its page until they match.
        Find<TPasswordEditXP>(&frm, "edbRetypeNew")->SetText(QStringLiteral("tree frog 9"));
        next->click();
        EXPECT_EQ(frm.PageIndex(), 1);
        EXPECT_EQ(frm.LastWarning(), QStringLiteral("The entered new passwords do not coincide."));
    }
    Find<TPasswordEditXP>(&frm, "edbRetypeNew")->SetText(QStringLiteral("Tree frog 9"));
    next->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    EXPECT_EQ(next->text(), QStringLiteral("&Finish"));
    {
        TDialogScript script;
        script.Then(Answer(QMessageBox::Ok));
        // Here letter case is ignored: "TREE FROG 9" counts as the password "Tree frog 9", even
        // with other text around it.
        Find<QPlainTextEdit>(&frm, "memComments")->setPlainText(QStringLiteral("hint: TREE FROG 9"));
        next->click();
        EXPECT_EQ(frm.LastWarning(), QStringLiteral("Description must not contain the password!"));
        EXPECT_TRUE(frm.isVisible());
    }
    Find<QPushButton>(&frm, "btnBack")->click();
    EXPECT_EQ(frm.PageIndex(), 1);
}

}  // namespace
