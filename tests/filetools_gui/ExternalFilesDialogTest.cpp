// The file tools' dialog driven card by card, with the main program faked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "QtWait.h"
#include "filetools/ExternalFiles.h"
#include "filetools/FileToolsMain.h"
#include "filetools/MainProgramLink.h"
#include "filetools/RandomPass.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "gui/MatrixBox.h"
#include "gui/PasswordEditXP.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KnownFolders.h"

using namespace nv;

namespace {

// Answers the dialog from fields a test sets beforehand and records what it was handed, so no
// second process or bus is needed. Passwords cross the interface encrypted in both directions, as
// on the real link, and are held as plain text in StoredPassword so that a test can compare them.
class TFakeMainProgram : public IMainProgramLink {
public:
    bool Running() override { return IsRunning; }
    int UnlockWindow(uint32_t) override {
        ++Unlocks;
        return UnlockResult;
    }
    int StorePassword(uint32_t, const std::string& files, const std::string& password) override {
        StoredFiles = files;
        StoredPassword = DecryptPasswordText(password);
        return 0;
    }
    int GetPassword(uint32_t, const std::string& files, std::string& password) override {
        AskedFiles = files;
        password = EncryptPasswordText(StoredPassword);
        // With nothing stored the result is 1, which plays a main program that holds no password
        // for these files; the output is still filled, with the encryption of an empty text.
        return StoredPassword.empty() ? 1 : 0;
    }
    // Tests that type their own decryption password clear this before the form is opened, so there
    // is no running main program to fetch one from.
    bool IsRunning = true;
    int UnlockResult = 0;
    int Unlocks = 0;
    std::string StoredFiles, StoredPassword, AskedFiles;
};

// Binary mode keeps the bytes unchanged for the archive comparison. A file that cannot be opened
// gives an empty string, so a missing result shows up as a failed comparison and not as an
// exception.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test its own temporary folder, with bin for the programs and files for the data. The
// program path and the link are set globally before a form is built and are put back afterwards,
// so tests must open forms only through a running fixture.
class ExternalFilesDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a string literal.
        char name[] = "/tmp/nvft-dialog-XXXXXX";
        Dir = ::mkdtemp(name);
        // The program's folder, with the main program beside it.
        std::filesystem::create_directories(Dir + "/bin");
        std::ofstream(Dir + "/bin/Norvane") << "#!/bin/sh\n";
        std::filesystem::permissions(Dir + "/bin/Norvane", std::filesystem::perms::owner_all);
        // The file nvFileTools is not created. The path only tells the code which folder holds its
        // neighbours, so a test makes a helper available by copying it into bin.
        SetProgramFileOverride(Dir + "/bin/nvFileTools");
        SetMainProgramLink(&Main);
        SetApplicationTitle(QStringLiteral("Norvane 16"));
    }
    void TearDown() override {
        // A polling timer whose box never appeared is still a child of this object. It has to go
        // here, because its action may refer to locals of a test body that has already ended.
        Timers.reset();
        SetProgramFileOverride("");
        // Main is a member of the fixture, so the global link must let go of it before the fixture
        // is destroyed.
        SetMainProgramLink(nullptr);
        std::filesystem::remove_all(Dir);
    }
    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(At(name)).parent_path());
        std::ofstream(At(name), std::ios::binary) << text;
    }
    std::string At(const std::string& name) const { return Dir + "/files/" + name; }
    // The form expects the folder as the first entry and names relative to it after that, which is
    // why tests pass plain names such as "top". Events are processed once so that the window is
    // shown before a test asks what is visible.
    std::unique_ptr<TfrmExternalFiles> Open(TProcessMode mode, std::vector<std::string> names) {
        names.insert(names.begin(), Dir + "/files");
        auto form = std::make_unique<TfrmExternalFiles>(mode, names);
        form->show();
        QApplication::processEvents();
        return form;
    }
    // Runs act on the first message box shown from now on (within this test).
    void OnMessageBox(std::function<void(QMessageBox*)> act) {
        // The click that raises a modal box does not return until the box is closed, so the answer
        // has to be armed before that click. The timer then fires inside the box's own event loop
        // and looks for a visible box every 5 ms.
        auto* timer = new QTimer(Timers.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    // Stopping comes first so that an action which runs events cannot be entered
                    // twice. The timer is still delivering its own signal here, so it is deleted
                    // later and not at once.
                    timer->stop();
                    timer->deleteLater();
                    act(box);
                    return;
                }
        });
        timer->start();
    }
    std::string Dir;
    TFakeMainProgram Main;
    std::unique_ptr<QObject> Timers = std::make_unique<QObject>();
};

TEST_F(ExternalFilesDialog, EncryptCardEnablesOkOnEqualTrimmedPasswords) {
    Put("a.txt", "alpha");
    auto f = Open(pmEncrypt, {"a.txt"});
    EXPECT_EQ(f->windowTitle(), "Norvane 16 - Encrypt");
    EXPECT_EQ(f->btnOK->text(), "Encrypt");
    EXPECT_FALSE(f->chkSingleFile->isVisible());  // one file
    const struct { const char* a; const char* b; bool ok; bool blanks; } cases[] = {
        {"", "", false, false},         {"secret", "secret", true, false}, {" secret", "secret ", true, true},
        {"Secret", "secret", false, false}, {"secret", "", false, false},
    };
    // The comparison ignores blanks at the ends but keeps case: " secret" and "secret " are
    // accepted and bring up the blanks notice, while "Secret" and "secret" are refused. Two empty
    // fields are equal too, yet OK stays disabled.
    for (auto c : cases) {
        f->edtPassword1->SetText(QString::fromUtf8(c.a));
        f->edtPassword2->SetText(QString::fromUtf8(c.b));
        f->UpdateActions();
        EXPECT_EQ(f->btnOK->isEnabled(), c.ok) << c.a << "|" << c.b;
        EXPECT_EQ(f->lblBlanks->isVisibleTo(f.get()), c.blanks) << c.a;
    }
}

TEST_F(ExternalFilesDialog, EncryptThenHandThePasswordOver) {
    Put("a.txt", "alpha");
    Put("b.txt", "bravo");
    auto f = Open(pmEncrypt, {"a.txt", "b.txt"});
    ASSERT_TRUE(f->chkStoreWithNV->isVisible());  // the main program lies beside the tests
    f->edtPassword1->SetText(QStringLiteral("pa55 \u03A9"));
    f->edtPassword2->SetText(QStringLiteral("pa55 \u03A9"));
    f->btnOK->click();
    EXPECT_EQ(f->PageControl->currentWidget(), f->tsComplete);
    EXPECT_EQ(f->lblComplete->text(), "2 file(s) have been succesfully encrypted.");
    EXPECT_EQ(f->btnCancel->text(), "Close");
    EXPECT_FALSE(f->btnOK->isVisible());
    ASSERT_TRUE(f->btnStoreWithNV->isVisible());
    QTest::mouseClick(f->btnStoreWithNV, Qt::LeftButton);
    EXPECT_EQ(Main.StoredPassword, "pa55 \xCE\xA9");
    // The hand-over names the encrypted results and not the sources. Each path ends in CR LF, the
    // last one included, and the file given last comes first.
    EXPECT_EQ(Main.StoredFiles, At("b.txt.pwde") + "\r\n" + At("a.txt.pwde") + "\r\n");
    EXPECT_TRUE(f->FStoredWithNV);
    // Closing happens some time after the click has returned, so the test has to wait for it
    // instead of checking at once.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return !f->isVisible(); })) << "the dialog closes by itself";
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(ExternalFilesDialog, SelfDecryptingArchivesCarryTheStubBesideTheProgram) {
    Put("a.txt", "alpha");
    auto f = Open(pmEncrypt, {"a.txt"});
    ASSERT_TRUE(f->chkSelfExtract->isVisible());
    f->chkSelfExtract->setChecked(true);
    f->edtPassword1->SetText(QStringLiteral("pw"));
    f->edtPassword2->SetText(QStringLiteral("pw"));
    // No stub beside the program: the archive's own warning, then the error card; no archive left.
    QString warning;
    OnMessageBox([&warning](QMessageBox* box) {
        warning = box->text();
        box->reject();
    });
    f->btnOK->click();
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Error creating Self-Decrypting Archive\nCould not open file for writing.\n")))
        << warning.toStdString();
    EXPECT_EQ(f->PageControl->currentWidget(), f->tsError);
    EXPECT_FALSE(std::filesystem::exists(At("a.txt.run")));

    // The stub is looked up again on each run, so putting it beside the program is enough for the
    // retry to succeed; the passwords typed on the first card are still in use.
    std::filesystem::copy_file(NV_WRENLOCK_EXE, Dir + "/bin/Wrenlock");
    f->btnOK->click();  // Retry
    EXPECT_EQ(f->PageControl->currentWidget(), f->tsComplete);
    const std::string stub = ReadAll(NV_WRENLOCK_EXE), archive = ReadAll(At("a.txt.run"));
    // The archive is the unchanged stub followed by 48 bytes, although "alpha" has only 5. The
    // last 8 of those 48 are the closing marker checked below.
    EXPECT_EQ(archive.size(), stub.size() + 32 + 16);
    EXPECT_EQ(archive.substr(0, stub.size()), stub);
    EXPECT_EQ(archive.substr(archive.size() - 8), "WRENLOCK");
}

TEST_F(ExternalFilesDialog, StoringNeedsAnUnlockedMainProgram) {
    Put("a.txt", "alpha");
    auto f = Open(pmEncrypt, {"a.txt"});
    // Set after the form is open, so the refusal is met only when OK is clicked.
    Main.UnlockResult = 1;
    f->edtPassword1->SetText(QStringLiteral("x"));
    f->edtPassword2->SetText(QStringLiteral("x"));
    f->chkStoreWithNV->setChecked(true);
    QString shown;
    OnMessageBox([&](QMessageBox* box) {
        shown = box->text();
        box->reject();
    });
    f->btnOK->click();
    EXPECT_TRUE(shown.startsWith("The password could not be saved in Norvane."));
    // The refused unlock must end the run before any encryption: the user is still on the first
    // card and no encrypted file has appeared.
    EXPECT_EQ(f->PageControl->currentWidget(), f->tsEncrypt);
    EXPECT_FALSE(std::filesystem::exists(At("a.txt.pwde")));
}

TEST_F(ExternalFilesDialog, WrongPasswordThenRetryWithTheErrorCardsPassword) {
    Put("a.txt", "alpha");
    EncryptPwdeFile(At("a.txt"), At("a.txt.pwde"), FileEncryptionKey("right"));
    // With the source gone, a later a.txt can only come from decryption, and no overwrite question
    // gets in the way.
    std::filesystem::remove(At("a.txt"));
    Main.IsRunning = false;
    auto f = Open(pmDecrypt, {"a.txt.pwde"});
    EXPECT_EQ(f->windowTitle(), "Norvane 16 - Decrypt");
    f->edtPassword4->SetText(QStringLiteral("wrong"));
    f->btnOK->click();
    ASSERT_EQ(f->PageControl->currentWidget(), f->tsError);
    EXPECT_TRUE(f->lblError->text().startsWith("File \"a.txt.pwde\" is either corrupted"));
    EXPECT_TRUE(f->edtPassword3->isVisible());
    EXPECT_EQ(f->edtPassword3->GetText(), "wrong");
    EXPECT_EQ(f->btnOK->text(), "Retry");
    EXPECT_TRUE(f->btnContinue->isVisible());
    EXPECT_FALSE(std::filesystem::exists(At("a.txt")));  // nothing written
    // The blanks are deliberate: the key was made from "right", so this succeeds only if the
    // password is trimmed before the key is derived.
    f->edtPassword3->SetText(QStringLiteral(" right "));
    f->btnOK->click();
    EXPECT_EQ(f->PageControl->currentWidget(), f->tsComplete);
    EXPECT_EQ(f->lblComplete->text(), "1 file(s) have been succesfully decrypted.");
    EXPECT_EQ(ReadAll(At("a.txt")), "alpha");
}

TEST_F(ExternalFilesDialog, DecryptCardFetchesTheStoredPassword) {
    // The content is no valid encrypted file, which does not matter here because only the path is
    // sent to the main program and nothing is decrypted.
    Put("a.txt.pwde", "x");
    Main.StoredPassword = "kept \xE2\x9C\x93";
    auto f = Open(pmDecrypt, {"a.txt.pwde"});
    // The password arrives after the form is shown, so the field is polled. The check mark also
    // proves that UTF-8 text survives the way into the field.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return f->edtPassword4->GetText() == QStringLiteral("kept \u2713"); }))
        << f->edtPassword4->GetText().toStdString();
    EXPECT_EQ(Main.AskedFiles, At("a.txt.pwde") + "\r\n");
}

TEST_F(ExternalFilesDialog, OverwriteQuestionWhenTheTargetExists) {
    Put("a.txt", "alpha");
    EncryptPwdeFile(At("a.txt"), At("a.txt.pwde"), FileEncryptionKey("p"));
    // The plain file is replaced after encryption, so the two contents differ. Finding "alpha" at
    // the end proves that the answer Yes really replaced "newer".
    Put("a.txt", "newer");
    Main.IsRunning = false;
    auto f = Open(pmDecrypt, {"a.txt.pwde"});
    f->edtPassword4->SetText(QStringLiteral("p"));
    QString asked;
    OnMessageBox([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    f->btnOK->click();
    EXPECT_EQ(asked, QString::fromStdString("File \"" + At("a.txt") + "\" already exists!\nDo you want to overwrite it?"));
    EXPECT_EQ(ReadAll(At("a.txt")), "alpha");
}

TEST_F(ExternalFilesDialog, EraseCardListsAndWipes) {
    Put("top/a", "a");
    Put("b", "b");
    auto f = Open(pmErase, {"top", "b"});
    EXPECT_EQ(f->windowTitle(), "Norvane 16 - Erase");
    EXPECT_FALSE(f->lblVKbd->isVisible());
    EXPECT_TRUE(f->reErase->toPlainText().contains(QString::fromStdString(At("top/a"))));
    EXPECT_TRUE(f->Label4->text().startsWith("WARNING!"));
    f->btnOK->click();
    // Only files are counted: top/a and b make 2, while the folder top adds nothing to the number.
    // It is removed all the same, as the empty folder below shows.
    EXPECT_EQ(f->lblComplete->text(), "2 file(s) have been succesfully erased.");
    EXPECT_TRUE(std::filesystem::is_empty(Dir + "/files"));
}

TEST_F(ExternalFilesDialog, CardsInEveryLanguage) {
    Put("a.txt", "alpha");
    for (int lang : {langGerman, langFrench, langSpanish, langDutch}) {
        // The language is switched before the form is built, so each round checks the texts a new
        // form starts with.
        TLanguageDispatcher::Instance().SetActiveLanguage(lang);
        auto f = Open(pmEncrypt, {"a.txt"});
        EXPECT_NE(f->chkWipeFiles->text(), "&Delete original file(s) after encryption") << lang;
        EXPECT_NE(f->btnOK->text(), "Encrypt") << lang;
    }
    // The language is shared by the whole process, and other tests here compare English texts.
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
}

TEST(FileToolsCommandLine, SwitchesAreCaseSensitive) {
    EXPECT_EQ(FileToolsMode({"-encrypt", "x"}), pmEncrypt);
    EXPECT_EQ(FileToolsMode({"-decrypt", "x"}), pmDecrypt);
    EXPECT_EQ(FileToolsMode({"-erase", "x"}), pmErase);
    EXPECT_EQ(FileToolsMode({"-Encrypt", "x"}), pmNone);
    // Unlike the switches, the file extension is matched without regard to case. A lone file name
    // with a known extension is enough to choose decryption.
    EXPECT_EQ(FileToolsMode({"/home/a/Report.PWDE"}), pmDecrypt);
    EXPECT_EQ(FileToolsMode({"b.pwdz"}), pmDecrypt);
    EXPECT_EQ(FileToolsMode({}), pmNone);
}

TEST(FileToolsGenerator, MaximumAndClasses) {
    filetools::TfrmRandPass f;
    f.Prepare(QString());
    EXPECT_EQ(f.MaxCharEd->value(), 12);
    f.Prepare(QStringLiteral("sixsix"));
    EXPECT_EQ(f.MaxCharEd->value(), 6);
    // The length of the existing password becomes the maximum, but a short one is ignored:
    // "sixsix" gives 6, while "four" falls back to 12 just as an empty password does.
    f.Prepare(QStringLiteral("four"));
    EXPECT_EQ(f.MaxCharEd->value(), 12);
    f.show();
    // The clicks switch these three classes off and leave the digits. The look-alike option still
    // applies, so 0 and 1 must not turn up below.
    for (QCheckBox* c : {f.chkLowercase, f.chkUpperCase, f.chkSpecialChr}) c->click();
    f.MaxCharEd->setValue(40);
    // There are 45 moves for a maximum of 40 characters, so the last five show that a full
    // password no longer grows.
    for (int i = 0; i < 45; ++i) f.MatrixMouseMove();
    const QString pass = f.edtPassword->GetText();
    EXPECT_EQ(pass.size(), 40);
    for (QChar c : pass) EXPECT_TRUE(c >= u'2' && c <= u'9') << int(c.unicode());
    EXPECT_TRUE(f.btnOk->isEnabled());
    // Only the look-alike box: nothing can be drawn, the matrix stops.
    f.chkBoxNumbers->click();
    EXPECT_FALSE(f.Matrix->Started());
    f.MatrixMouseMove();
    EXPECT_TRUE(f.edtPassword->GetText().isEmpty());
    EXPECT_FALSE(f.btnOk->isEnabled());
}

}  // namespace

// The link beside the password starts the stand-alone keyboard beside the
// dialog and closes it again through the keyboard's own channel.
TEST_F(ExternalFilesDialog, TheKeyboardLinkStartsAndClosesTheKeyboard) {
    const std::string runtime = Dir + "/runtime";
    std::filesystem::create_directories(runtime);
    // Replaces the permissions, leaving access to the owner alone, as a runtime directory
    // requires.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // The keyboard is started as a child process and inherits this value, so it must be set before
    // the link is clicked.
    qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    // A copy, not a link: the keyboard's channel is named after its own path.
    std::filesystem::copy_file(NV_VIRTKBD_EXE, Dir + "/bin/nvVirtKbd");
    Put("a.txt", "alpha");
    {
        auto f = Open(pmEncrypt, {"a.txt"});
        ASSERT_TRUE(f->lblVKbd->isVisible());
        // A second client on the same program path observes the keyboard independently of the
        // form, so the test does not rely on the form's own idea of its state.
        TVirtualKeyboardClient watch(Dir + "/bin/nvVirtKbd");
        QTest::mouseClick(f->lblVKbd, Qt::LeftButton);
        EXPECT_TRUE(nv::test::WaitUntil([&] { return watch.Running(); }));
        EXPECT_EQ(f->lblVKbd->text(), "Hide virtual keyboard");
        QTest::mouseClick(f->lblVKbd, Qt::LeftButton);
        EXPECT_TRUE(nv::test::WaitUntil([&] { return !watch.Running(); }));
        EXPECT_EQ(f->lblVKbd->text(), "Show virtual keyboard");
        // A keyboard left running would outlive the test.
        if (watch.Running()) watch.Close();
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}
