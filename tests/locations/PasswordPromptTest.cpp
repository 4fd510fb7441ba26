/*
 * Checks the prompt that opens a database: the choice of authentication, the block after wrong
 * attempts, the telling apart of damaged files and wrong passwords, and the settings it remembers.
 * Tests either run ShowPasswordFilePrompt with a TDialogScript that answers its windows, or create
 * the form, load a record and press its buttons directly. The sample databases come from the base
 * fixture's WriteDatabase, which also returns the key that opening should find. Time is taken from
 * the fixture's Clock, so a block ends when a test moves that value forward. Failures are counted
 * twice, in the form for one showing and in the settings file for the database's path.
 */
#include "locations/PasswordPrompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <zip.h>

#include <utility>

#include "LocationsTestEnv.h"
#include "QtWait.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/XMLExport.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "virtualkeyboard/VirtualKeyboard.h"
#include "locations/ExtKeyGenerator.h"
#include "platform_desktop/MachineIdentity.h"

using namespace nv;

namespace {

using namespace dialog_steps;

// Fills the prompt and presses OK (later, so that the script can answer what OK opens).
TDialogScript::TStep Enter(int auth, const QString& password, const QString& keyFile = {}) {
    // Captures copies, because the step runs after the arguments are gone.
    return [=](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
        auto* combo = Find<QComboBox>(w, "cbAuthenticationType");
        combo->setCurrentIndex(auth);
        // Setting the index in code does not emit activated, which QComboBox sends for a user's
        // choice. It is sent by hand so that the form reacts as it would to a user.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, auth));
        Find<TPasswordEditXP>(w, "edtPassword")->SetText(password);
        // An empty name leaves the prompt's own preselection in the combo alone.
        if (!keyFile.isEmpty()) Find<QComboBox>(w, "cbExtKeyFile")->setEditText(keyFile);
        auto* ok = Find<QPushButton>(w, "btnOK");
        TDialogScript::Later([ok] { ok->click(); });
        return true;
    };
}

// Presses Cancel once the prompt allows it.
TDialogScript::TStep Cancel() {
    return [](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
        auto* cancel = Find<QPushButton>(w, "btnCancel");
        // During a block the button is disabled and a click would do nothing, so the step declines
        // until the block has ended.
        if (!cancel->isEnabled()) return false;
        TDialogScript::Later([cancel] { cancel->click(); });
        return true;
    };
}

class PasswordPrompt : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        // The prompt reads its time from the fixture. The base class's TearDown removes the source
        // again, before this object is destroyed.
        SetPromptClock([this] { return Clock; });
    }
    // Waits for three timeouts, so the form has had its chance to end the block. If it is still
    // blocked then, the unchanged clock is the reason and not a timer that has yet to run.
    static void WaitForTicks(QTimer* timer) {
        // The block timer runs a few times: only the clock may end the block.
        QSignalSpy ticks(timer, &QTimer::timeout);
        EXPECT_TRUE(nv::test::WaitUntil([&] { return ticks.count() >= 3; }));
    }
    // One try with the password: whether the prompt's message came, whether it is still open, its failed attempts.
    struct TTry {
        // False when no message box came up for the script to close.
        bool Answered;
        bool Open;
        int Failures;
    };
    // Uses a new form per call, so Failures counts this one try and is 0 or 1, while the count in
    // the settings file goes on across calls. The values are read before the form is destroyed.
    TTry Attempt(const std::string& path, const char* password, QString& message) {
        TfrmPasswordFilePrompt frm;
        QString error;
        EXPECT_TRUE(frm.LoadFile(Record(path), error)) << error.toStdString();
        frm.show();
        TDialogScript script;
        script.CloseMessage(&message);
        Find<TPasswordEditXP>(&frm, "edtPassword")->SetText(QString::fromUtf8(password));
        Find<QPushButton>(&frm, "btnOK")->click();
        const bool answered = script.Done();
        return {answered, frm.isVisible(), frm.FailedAttempts()};
    }
    // In milliseconds: a block of 3 seconds ends after 3000 is added. The starting value has no
    // meaning of its own.
    int64_t Clock = 1'000'000;
};

}  // namespace

TEST_F(PasswordPrompt, WrongAttemptsBlockFor3Then3Then10SecondsByTheClock) {
    const TSample db = WriteDatabase("family.pswd", atPasswordOnly, "Correct horse", nullptr);
    // The first showing makes three wrong attempts, the second makes one. Together they give the 4
    // failures expected in the settings at the end.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        TfrmPasswordFilePrompt frm;
        QString error;
        ASSERT_TRUE(frm.LoadFile(Record(db.Path), error));
        frm.show();
        auto* password = Find<TPasswordEditXP>(&frm, "edtPassword");
        auto* ok = Find<QPushButton>(&frm, "btnOK");
        auto* cancel = Find<QPushButton>(&frm, "btnCancel");
        auto* combo = Find<QComboBox>(&frm, "cbAuthenticationType");
        auto* prevent = Find<QLabel>(&frm, "lblPrevent");
        auto* hint = Find<QLabel>(&frm, "lblHint");
        auto* block = Find<QTimer>(&frm, "tmrBlock");
        // Makes the ticks come quickly. The length of a block is unaffected, because it is
        // measured by the clock and not by the number of ticks.
        block->setInterval(1);
        // A second showing starts again at 3 seconds.
        const int blocks[] = {3, 3, 10};
        for (int attempt = 0; attempt < (showing == 0 ? 3 : 1); ++attempt) {
            SCOPED_TRACE(attempt);
            const int seconds = blocks[attempt];
            QString message;
            TDialogScript script;
            script.CloseMessage(&message);
            // Typed again for each attempt, since a failure empties the box.
            password->SetText(QStringLiteral("correct horse"));  // case matters
            ok->click();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(message.contains(QStringLiteral("The master password and/or key file are incorrect.")));
            EXPECT_TRUE(frm.isVisible());
            EXPECT_TRUE(frm.Blocked());
            EXPECT_EQ(frm.FailedAttempts(), attempt + 1);
            EXPECT_TRUE(password->GetText().isEmpty());
            // The negated "or" demands that all four controls are disabled; a single enabled one
            // fails it.
            EXPECT_FALSE(ok->isEnabled() || cancel->isEnabled() || combo->isEnabled() || password->isEnabled());
            EXPECT_TRUE(prevent->isVisibleTo(&frm));
            EXPECT_FALSE(hint->isVisibleTo(&frm));
            EXPECT_EQ(
                prevent->text(),
                QStringLiteral("To prevent Brute-Force attacks the dialog box is disabled for %1 sec.").arg(seconds));
            // Neither Esc nor closing ends a block.
            frm.reject();
            EXPECT_TRUE(frm.isVisible());

            WaitForTicks(block);
            EXPECT_TRUE(frm.Blocked());
            // One millisecond before the end. For a block of 3 seconds the clock moves by 2999,
            // and the remaining 1 ms is shown rounded up as 1 sec.
            Clock += seconds * 1000 - 1;
            WaitForTicks(block);
            EXPECT_TRUE(frm.Blocked());
            EXPECT_EQ(prevent->text(),
                      QStringLiteral("To prevent Brute-Force attacks the dialog box is disabled for 1 sec."));
            // The missing millisecond: the block ends when the full time is reached, not one tick
            // later.
            Clock += 1;
            EXPECT_TRUE(nv::test::WaitUntil([&] { return !frm.Blocked(); }));
            EXPECT_TRUE(ok->isEnabled() && cancel->isEnabled() && combo->isEnabled() && password->isEnabled());
            EXPECT_TRUE(hint->isVisibleTo(&frm));
            EXPECT_FALSE(prevent->isVisibleTo(&frm));
        }
        frm.reject();
        EXPECT_FALSE(frm.isVisible());
    }
    // Every failure counted for the file, across showings.
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", db.Path, 0), 4);
}

// A database cut short and opened with the right password: the file is said
// to be damaged, no attempt is counted or blocked, and the prompt closes. The
// wrong password on the whole file still counts.
TEST_F(PasswordPrompt, ACutDatabaseIsDamagedNotAWrongPassword) {
    const TSample db = WriteDatabase("cut.pswd", atPasswordOnly, "Correct horse", nullptr);
    const std::string whole = ReadFileBytes(db.Path);
    // The 6 is the length of "<data>", so this is the position of the first character of the
    // content.
    const size_t data = whole.find("<data>") + 6;
    const size_t end = whole.find("</data>");
    // Makes sure that the content is longer than 128 characters, so that the first cut, 64
    // characters in, really lies inside it.
    ASSERT_LT(data + 128, end);
    // Expects that a message came and passes on the two values that differ between damage and a
    // wrong password.
    const auto attempt = [&](const char* password, QString& message) {
        const TTry t = Attempt(db.Path, password, message);
        EXPECT_TRUE(t.Answered);
        return std::make_pair(t.Open, t.Failures);
    };
    // Cuts near the start, at the middle rounded down to a multiple of 64, at the exact middle and
    // 8 characters before the closing tag. With 1000 characters of content the second falls at 500
    // / 64 * 64 = 448 and the third at 500, so both even and uneven lengths can occur.
    for (size_t cut : {data + 64, data + (end - data) / 2 / 64 * 64, data + (end - data) / 2, end - 8}) {
        SCOPED_TRACE(cut);
        SaveFileAtomically(db.Path, whole.substr(0, cut));
        QString message;
        const auto [open, failures] = attempt("Correct horse", message);
        EXPECT_EQ(message, QStringLiteral("The file you are trying to open is not a valid database."));
        EXPECT_FALSE(open);
        EXPECT_EQ(failures, 0);
    }
    // All the cuts used the right password, so the path must have no failures before the whole
    // file is tried.
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", db.Path, 0), 0);

    // The same path with its full content, which shows that the different outcome comes from the
    // bytes and not from the name.
    SaveFileAtomically(db.Path, whole);
    QString message;
    const auto [open, failures] = attempt("correct horse", message);
    EXPECT_TRUE(message.contains(QStringLiteral("The master password and/or key file are incorrect.")));
    EXPECT_TRUE(open);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", db.Path, 0), 1);
}

// The older XML database the same way: cut short and opened with the right
// password it is damaged and counts nothing; whole, it opens with the right
// password and counts the wrong one.
TEST_F(PasswordPrompt, ACutOlderXmlDatabaseIsDamagedNotAWrongPassword) {
    const std::string path = Dir / "old.pswx";
    TPassFile db;
    db.Loaded();
    for (int i = 0; i < 30; ++i) db.Passwords.Add().ID = "Entry " + std::to_string(i);
    // Derived from a record without derivation settings of its own, so the key follows TCurFile's
    // defaults and not the PBKDF2 settings that WriteDatabase uses.
    TKey256 key = Record(path).KeyFromPassword("Correct horse", nullptr);
    SavePassFileToXMLExport(path, key, db);
    ClearKey(key);
    // The older form names its elements in capitals.
    std::string whole = ReadFileBytes(path);
    // The first tag is left without its closing bracket, so it also matches when attributes
    // follow. A name that is not found makes replace throw, since the position is then beyond the
    // end.
    for (const char* tag : {"<passwordfile", "</passwordfile>", "<header>", "</header>"}) {
        const std::string from = tag;
        std::string to = from;
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        // The length stays the same, so the replacement moves nothing else in the file.
        for (char& c : to) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        whole.replace(whole.find(from), from.size(), to);
    }
    SaveFileAtomically(path, whole);
    const auto attempt = [&](const char* password, QString& message) {
        const TTry t = Attempt(path, password, message);
        return std::make_tuple(t.Answered, t.Open, t.Failures);
    };
    // The tag has 11 characters and two more are skipped, so the cuts are measured from inside the
    // element.
    const size_t data = whole.find("<passwords>") + 13;
    // After 64 characters of content, halfway between there and the end of the file, and 8
    // characters before the end, which cuts into the closing root tag.
    for (size_t cut : {data + 64, (data + whole.size()) / 2, whole.size() - 8}) {
        SCOPED_TRACE(cut);
        SaveFileAtomically(path, whole.substr(0, cut));
        QString message;
        const auto [answered, open, failures] = attempt("Correct horse", message);
        EXPECT_TRUE(answered);
        EXPECT_EQ(message, QStringLiteral("The file you are trying to open is not a valid database."));
        EXPECT_FALSE(open);
        EXPECT_EQ(failures, 0);
    }
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", path, 0), 0);

    SaveFileAtomically(path, whole);
    QString message;
    const auto [answered, open, failures] = attempt("Wrong horse", message);
    EXPECT_TRUE(message.contains(QStringLiteral("The master password and/or key file are incorrect."))) << message.toStdString();
    EXPECT_TRUE(open);
    EXPECT_EQ(failures, 1);
}

// The portable copy the program saves (lower case, like the current
// format): cut short it is damaged and counts nothing; whole, the wrong
// password is counted.
TEST_F(PasswordPrompt, TheProgramsPortableCopyTellsDamageFromAWrongPassword) {
    const TSample db = WriteDatabase("copy.pswx", atPasswordOnly, "Correct horse", nullptr, ftPSWX);
    const std::string whole = ReadFileBytes(db.Path);
    // Confirms that this is the lower-case form, so the test does not repeat the one for the older
    // files.
    ASSERT_NE(whole.find("<passwordfile"), std::string::npos);
    const auto attempt = [&](const char* password, QString& message) {
        const TTry t = Attempt(db.Path, password, message);
        EXPECT_TRUE(t.Answered);
        return std::make_pair(t.Open, t.Failures);
    };
    // Half a file still has its beginning, so the prompt can be offered and the damage shows when
    // the password is tried.
    SaveFileAtomically(db.Path, whole.substr(0, whole.size() / 2));
    {
        QString message;
        const auto [open, failures] = attempt("Correct horse", message);
        EXPECT_EQ(message, QStringLiteral("The file you are trying to open is not a valid database."));
        EXPECT_FALSE(open);
        EXPECT_EQ(failures, 0);
    }
    SaveFileAtomically(db.Path, whole);
    QString message;
    const auto [open, failures] = attempt("Wrong horse", message);
    EXPECT_TRUE(message.contains(QStringLiteral("The master password and/or key file are incorrect."))) << message.toStdString();
    EXPECT_TRUE(open);
    EXPECT_EQ(failures, 1);
    // Just 1, although the cut file was tried under the same path: damage added nothing to the
    // count.
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", db.Path, 0), 1);
}

TEST_F(PasswordPrompt, OpensWithPasswordKeyFileOrBoth) {
    TKey256 keyFile{};
    keyFile.fill(0x5A);
    const std::string keyPath = Dir / "app/keys/family.nvk";
    // Creates the keys folder, which has to exist before the key file is saved into it.
    Dir.Put("app/keys/.keep", "");
    ASSERT_TRUE(SaveExtKeyFile(keyFile, keyPath));
    const struct {
        const char* Name;
        TAuthenticationType Auth;
        const char* Password;
        TFileType Type;
    } cases[] = {
        {"password", atPasswordOnly, "Correct horse", ftPSWD},
        {"password and key file", atPasswordAndExtKey, "Correct horse", ftPSWE},
        {"key file", atExtKeyOnly, "", ftPSWD},
        // The portable copy the program saves names its key's derivation.
        {"portable copy", atPasswordOnly, "Correct horse", ftPSWX},
        {"portable copy with key file", atPasswordAndExtKey, "Correct horse", ftPSWX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool withKey = c.Auth != atPasswordOnly;
        const TSample db =
            WriteDatabase(std::string(c.Name) + ".db", c.Auth, c.Password, withKey ? &keyFile : nullptr, c.Type);
        TCurFile file = Record(db.Path);
        // Differs from the path on purpose: the prompt should show this name, and the record
        // should still hold it after opening.
        file.DisplayFileName = "Family";
        TDialogScript script;
        // Checks the form before Enter touches it. The references it captures stay valid, because
        // the step runs inside the ShowPasswordFilePrompt call below.
        script.Then([&](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
            // The header's authentication is preselected; the details show the database.
            EXPECT_EQ(Find<QComboBox>(w, "cbAuthenticationType")->currentIndex(), c.Auth);
            EXPECT_EQ(Find<QLineEdit>(w, "edtDatabase")->text(), QStringLiteral("Family"));
            EXPECT_EQ(Find<QPlainTextEdit>(w, "memComments")->toPlainText(), QStringLiteral("The family's logins"));
            EXPECT_EQ(Find<QWidget>(w, "pnlKeyFile")->isVisibleTo(w), withKey);
            EXPECT_EQ(Find<QWidget>(w, "pnlPassword")->isVisibleTo(w), c.Auth != atExtKeyOnly);
            return Enter(c.Auth, QString::fromUtf8(c.Password),
                         withKey ? QStringLiteral("keys/family.nvk") : QString())(w);
        });
        std::unique_ptr<TPassFile> opened = ShowPasswordFilePrompt(file);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Passwords.Count(), 1);
        EXPECT_EQ(file.AuthType, c.Auth);
        // The derived key must equal the one WriteDatabase used, so the caller can save again
        // without another question.
        EXPECT_EQ(file.Key, db.Key);
        EXPECT_EQ(file.FileType, c.Type);
        EXPECT_EQ(file.KDFType, kdfPBKDF2);
        EXPECT_EQ(file.DisplayFileName, "Family");
        EXPECT_EQ(LastAuthType, c.Auth);
        EXPECT_EQ(ModalDialogCount(), 0);
        if (withKey) {
            EXPECT_EQ(RecentKeyFiles[0], "keys/family.nvk");
        }
    }

    // A wrong key file fails like a wrong password, after the key file's own message.
    TKey256 other = keyFile;
    other[0] ^= 1;
    ASSERT_TRUE(SaveExtKeyFile(other, Dir / "app/keys/other.nvk"));
    const TSample db = WriteDatabase("keyed.pswd", atExtKeyOnly, "", &keyFile);
    TCurFile file = Record(db.Path);
    QString missing, wrong;
    TDialogScript script;
    // One press of OK brings two messages, first that the key file cannot be loaded and then that
    // the login is incorrect. A block of 3 seconds follows, so a step moves the clock by 3000
    // before Cancel can be pressed.
    script.Then(Enter(atExtKeyOnly, {}, QStringLiteral("keys/none.nvk")))
        .CloseMessage(&missing)
        .CloseMessage(&wrong)
        .Then([this](QWidget*) {
            Clock += 3000;  // the end of the block
            return true;
        })
        .Then(Cancel());
    EXPECT_EQ(ShowPasswordFilePrompt(file), nullptr);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Cannot load the key file"))) << missing.toStdString();
    EXPECT_TRUE(wrong.contains(QStringLiteral("incorrect"))) << wrong.toStdString();
    EXPECT_EQ(file.Key, TKey256{});  // the caller's record stays as it was
}

TEST_F(PasswordPrompt, OpensADatabaseOfTheBenchmarkTool) {
    const std::string path = Dir / "bench.pswd";
    QProcess tool;
    // The path of the tool comes from the build as a string literal. The arguments are passed as a
    // list, so a space in the temporary path needs no quoting.
    tool.start(QStringLiteral(NV_BENCH_DB_EXE),
               {QStringLiteral("--make"), QStringLiteral("300"), QStringLiteral("--out"), QString::fromStdString(path),
                QStringLiteral("--password"), QStringLiteral("bench secret")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    // Checked before the file is used, with the tool's own error output as the explanation.
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    TCurFile file = Record(path);
    TDialogScript script;
    script.Then(Enter(atPasswordOnly, QStringLiteral("bench secret")));
    std::unique_ptr<TPassFile> opened = ShowPasswordFilePrompt(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->PasswordsCount(), 300);
    // The count stands in the tool's file, and the record must take it over from there.
    EXPECT_EQ(file.KDFIterations, 4096);
}

namespace {
// A container whose database entry deflates from 1 MiB of zeros but
// declares 3 GiB, as a decompression bomb of that size does.
std::string BombContainer(const std::string& path) {
    // One MiB of equal bytes, 1048576 of them, which deflate to a very small entry.
    const std::string zeros(1 << 20, '\0');
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // The 0 for the buffer source means that libzip neither copies nor frees the data. The string
    // therefore has to live until zip_close, which does the reading and compressing.
    const zip_int64_t at = zip_file_add(za, "_database.pswd", zip_source_buffer(za, zeros.data(), zeros.size(), 0), 0);
    zip_set_file_compression(za, static_cast<zip_uint64_t>(at), ZIP_CM_DEFLATE, 9);
    zip_close(za);
    std::string bytes = ReadFileBytes(path);
    // A ZIP file states the unpacked size twice: at offset 22 of the local header and at offset 24
    // of the entry in the central directory. Both are changed so that they agree.
    for (const auto& [signature, offset] : {std::pair<std::string, size_t>{std::string("PK\x03\x04", 4), 22},
                                            std::pair<std::string, size_t>{std::string("PK\x01\x02", 4), 24}}) {
        const size_t header = bytes.find(signature);
        // Writes 0xC0000000, which is 3221225472 bytes, with the lowest byte first as ZIP demands:
        // 00 00 00 C0. The refusal is expected to name this number.
        for (int i = 0; i < 4; ++i) bytes[header + offset + i] = static_cast<char>(0xC0000000u >> (8 * i));
    }
    SaveFileAtomically(path, bytes);
    return path;
}
}  // namespace

TEST_F(PasswordPrompt, FilesThatCannotBeOfferedAreRefusedBeforeThePrompt) {
    // A count out of range is named with its setting, as written.
    const auto iterationsFile = [this](const char* name, const std::string& count) {
        // A minimal header in which the count is the only thing that varies. It is passed as text
        // so that values too large for an integer type can be written.
        return Dir.Put(name, "<?xml version=\"1.0\"?><passwordfile><header><encrypted>True</encrypted>"
                             "<kdftype>1</kdftype><kdfiterations>" + count + "</kdfiterations></header>"
                             "<data>AAAA</data></passwordfile>");
    };
    // The message must repeat the count as the file has it. 4294967296 shows why: cut to 32 bits
    // it would become 0, which lies within the permitted range and would let the file through.
    const auto iterationsMessage = [](const std::string& count) {
        return QString::fromStdString("The file you are trying to open is not a valid database.\n\nThe key derivation "
                                      "setting \"kdfiterations\" of this database is " + count +
                                      ". It must be a count from 0 to 100000000; the database cannot be opened.");
    };
    const struct {
        const char* Name;
        std::string Path;
        QString Message;
    } cases[] = {
        {"no database", Dir.Put("notes.txt", "just some text, not a database at all"),
         QStringLiteral("Unknown format")},
        {"broken binary format", Dir.Put("old.psw", std::string("\x0EP") + std::string(62, '\x01')),
         QStringLiteral("The file you are trying to open is not a valid database.")},
        {"broken older XML", Dir.Put("old.xml", "<PASSWORDFILE></PASSWORDFILE>"),
         QStringLiteral("The file you are trying to open is not a valid database.")},
        {"key derivation of half an hour", iterationsFile("slow.pswd", "2147483647"),
         iterationsMessage("2147483647")},
        {"negative key derivation count", iterationsFile("negative.pswd", "-1"), iterationsMessage("-1")},
        {"key derivation count beyond 32 bits", iterationsFile("wide.pswd", "4294967296"),
         iterationsMessage("4294967296")},
        {"container that unpacks without end", BombContainer(Dir / "bomb.pswe"),
         QStringLiteral("The file you are trying to open is not a valid database.\n\nThe container entry "
                        "\"_database.pswd\" declares 3221225472 bytes, more than the 536870912 bytes that are "
                        "unpacked from a container.")},
        {"folder", Dir.Path(),
         QString::fromStdString("Cannot open file \"" + Dir.Path() + "\". It is a folder, not a file.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCurFile file = Record(c.Path);
        QString shown;
        bool prompted = false;
        TDialogScript script;
        // Handles both outcomes. If the prompt does appear, it is noted and closed, so that the
        // test fails on the flag instead of waiting for input; a message box has its text kept and
        // is dismissed.
        script.Then([&](QWidget* w) {
            if (w->objectName() == QStringLiteral("frmPasswordFilePrompt")) {
                prompted = true;
                TDialogScript::Later([w] { w->close(); });
                return true;
            }
            // The cast gives null for other kinds of window, and the step then leaves them alone.
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            shown = box->text();
            TDialogScript::Later([box] { box->reject(); });
            return true;
        });
        EXPECT_EQ(ShowPasswordFilePrompt(file), nullptr);
        EXPECT_FALSE(prompted);
        EXPECT_EQ(shown, c.Message);
        EXPECT_EQ(ModalDialogCount(), 0);
    }
}

TEST_F(PasswordPrompt, RecentKeyFilesDropOnlyThoseDeletedFromAFixedDrive) {
    // The media folder becomes a removable drive inside the fixed one from SetUp. A missing file
    // below it may just be unplugged, while a missing file elsewhere counts as deleted.
    Drives.AddDrive(Dir / "media", true);
    Dir.Put("app/keys/here.nvk", std::string(64, 'A'));
    Dir.Put("media/stick/.keep", "");
    Dir.Put("fixed/.keep", "");
    const std::string unplugged = Dir / "media/other/key.nvk";  // the stick's folder is gone
    const std::string onStick = Dir / "media/stick/key.nvk";    // the stick is there, the file not
    const std::string deleted = Dir / "fixed/key.nvk";
    // Of the six entries three remain: the two on the removable drive and the existing one. The
    // empty text, the blanks and the file deleted from the fixed drive are dropped.
    for (const std::string& s :
         {std::string(), std::string("  "), unplugged, onStick, deleted, std::string("keys/here.nvk")})
        RecentKeyFiles.Add(s);
    // Set to something other than the header's type, so that the preselection shows which of the
    // two was used.
    LastAuthType = atPasswordAndExtKey;
    const TSample db = WriteDatabase("legacy-auth.pswd", atPasswordOnly, "pw", nullptr);
    TfrmPasswordFilePrompt frm;
    QString error;
    ASSERT_TRUE(frm.LoadFile(Record(db.Path), error));
    // The header's type wins over the last one; choosing a key type selects the first key file.
    auto* combo = Find<QComboBox>(&frm, "cbAuthenticationType");
    EXPECT_EQ(combo->currentIndex(), atPasswordOnly);
    combo->setCurrentIndex(atExtKeyOnly);
    frm.show();
    auto* keys = Find<QComboBox>(&frm, "cbExtKeyFile");
    QStringList listed;
    for (int i = 0; i < keys->count(); ++i) listed << keys->itemText(i);
    EXPECT_EQ(listed, (QStringList{QString::fromStdString(unplugged), QString::fromStdString(onStick),
                                   QStringLiteral("keys/here.nvk")}));
    EXPECT_EQ(keys->currentText(), QString::fromStdString(unplugged));
    // Chooses the last entry of the list, so that its move to the top can be seen.
    keys->setEditText(QStringLiteral("keys/here.nvk"));
    // Hiding is enough to store the choices; OK is not pressed here.
    frm.hide();
    // The one used moves to the top of the remembered list.
    EXPECT_EQ(RecentKeyFiles.Count(), 3);
    EXPECT_EQ(RecentKeyFiles[0], "keys/here.nvk");
    EXPECT_EQ(LastAuthType, atExtKeyOnly);

    RecentKeyFiles.Clear();
    // With a single empty entry the combo must stay empty and not offer a blank line.
    RecentKeyFiles.Add("");
    TfrmPasswordFilePrompt empty;
    ASSERT_TRUE(empty.LoadFile(Record(db.Path), error));
    empty.show();
    EXPECT_EQ(Find<QComboBox>(&empty, "cbExtKeyFile")->count(), 0);
}

TEST_F(PasswordPrompt, OfflineServerDatabaseShowsTheServerAndDetailsToggle) {
    ServerAddress = "vault.example.org";
    ServerLogin = "anna";
    const TSample db = WriteDatabase("server.pswd", atPasswordOnly, "pw", nullptr);
    // The server's fields are filled in both rounds; just the visibility of the offline panel
    // follows the flag.
    for (bool offline : {true, false}) {
        TCurFile file = Record(db.Path);
        file.Location = flPWDServer;
        file.Offline = offline;
        TfrmPasswordFilePrompt frm;
        QString error;
        ASSERT_TRUE(frm.LoadFile(file, error));
        frm.show();
        EXPECT_EQ(Find<QWidget>(&frm, "pnlOffline")->isVisibleTo(&frm), offline);
        EXPECT_EQ(Find<QLineEdit>(&frm, "edServer")->text(), QStringLiteral("vault.example.org"));
        // The test sets no port, so this one comes from the default settings.
        EXPECT_EQ(Find<QLineEdit>(&frm, "edPort")->text(), QStringLiteral("25016"));
        EXPECT_EQ(Find<QLineEdit>(&frm, "edLogin")->text(), QStringLiteral("anna"));
        EXPECT_TRUE(frm.FileInfo().Offline == offline);
    }

    // A plain local record this time, with the details still hidden as the default settings have
    // it.
    TfrmPasswordFilePrompt frm;
    QString error;
    ASSERT_TRUE(frm.LoadFile(Record(db.Path), error));
    frm.show();
    auto* details = Find<QWidget>(&frm, "pnlDetails");
    auto* link = Find<QLabel>(&frm, "lblComments");
    EXPECT_FALSE(details->isVisibleTo(&frm));
    EXPECT_TRUE(link->text().contains(QStringLiteral("Show details")));
    const int small = frm.height();
    // Stands for a click on the link. The form should show the panel, change the link's text, grow
    // in height and remember the state in CommentsVisible.
    emit link->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(CommentsVisible);
    EXPECT_TRUE(details->isVisibleTo(&frm));
    EXPECT_TRUE(link->text().contains(QStringLiteral("Hide details")));
    EXPECT_GT(frm.height(), small);
}

TEST_F(PasswordPrompt, WindowsAndAzureAccountsOpenOnlyWithTheirSignIn) {
    // Protected by this account's identifier key: opens with no input.
    const TKey256 sidKey = GetUserSidKey();
    // Passing a raw key makes WriteDatabase use it as it is, without deriving one from the empty
    // password.
    const TSample mine = WriteDatabase("mine.pswd", atIntegrated, "", nullptr, ftPSWD, &sidKey);
    TCurFile file = Record(mine.Path);
    TDialogScript script;
    script.Then(Enter(atIntegrated, {}));
    ASSERT_NE(ShowPasswordFilePrompt(file), nullptr);
    EXPECT_EQ(file.AuthType, atIntegrated);

    // Someone else's: a clear message instead of the wrong-password one.
    TKey256 foreign{};
    // A fixed pattern stands for another account's key, so the data cannot be decrypted with this
    // account's.
    foreign.fill(7);
    const TSample theirs = WriteDatabase("theirs.pswd", atIntegrated, "", nullptr, ftPSWD, &foreign);
    // Compared at the end of the test: the failed opening must leave the other person's file
    // unchanged.
    const std::string before = ReadFileBytes(theirs.Path);
    {
        TfrmPasswordFilePrompt frm;
        QString error;
        ASSERT_TRUE(frm.LoadFile(Record(theirs.Path), error));
        frm.show();
        QString message;
        TDialogScript answer;
        answer.CloseMessage(&message);
        Find<QPushButton>(&frm, "btnOK")->click();
        EXPECT_TRUE(message.contains(QStringLiteral("Windows account of its owner"))) << message.toStdString();
        EXPECT_TRUE(frm.isVisible());
    }

    // Azure AD without a sign-in here: the message, nothing counted, no block.
    const std::string identity = std::string("6f1d2c") + "anna@example.org";
    TKey256 azureKey{};
    // The key is the hash of the two parts joined to one text. The identity source further down
    // returns that same text, so the prompt can arrive at the same key.
    LMDHashString(azureKey.data(), azureKey.size(), identity);
    const TSample cloud = WriteDatabase("cloud.pswd", atAzure, "", nullptr, ftPSWD, &azureKey);
    {
        TfrmPasswordFilePrompt frm;
        QString error;
        ASSERT_TRUE(frm.LoadFile(Record(cloud.Path), error));
        frm.show();
        QString message;
        TDialogScript answer;
        answer.CloseMessage(&message);
        Find<QPushButton>(&frm, "btnOK")->click();
        EXPECT_TRUE(message.contains(QStringLiteral("Azure AD account of its owner"))) << message.toStdString();
        // Not being signed in is no wrong attempt, so neither the form nor the settings may count
        // it.
        EXPECT_FALSE(frm.Blocked());
        EXPECT_EQ(frm.FailedAttempts(), 0);
    }
    EXPECT_EQ(SettingsIni()->ReadInteger("FailedLogins", cloud.Path, 0), 0);
    // With the connector's sign-in: the user's id and principal name make the key.
    SetAzureIdentitySource([&](std::string& id) {
        id = identity;
        return true;
    });
    TCurFile cloudFile = Record(cloud.Path);
    TDialogScript signedIn;
    signedIn.Then(Enter(atAzure, {}));
    EXPECT_NE(ShowPasswordFilePrompt(cloudFile), nullptr);
    EXPECT_EQ(ReadFileBytes(theirs.Path), before);
}

TEST_F(PasswordPrompt, TheDBManagerButtonOpensAnotherDatabaseOrComesBack) {
    const TSample db = WriteDatabase("family.pswd", atPasswordOnly, "Correct horse", nullptr);
    CommentsVisible = true;
    int runs = 0;
    bool chosen = false;
    // Captures by reference, so setting chosen later changes the answer for the second run without
    // a new callback.
    SetDatabaseManagerPrompt([&] {
        ++runs;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the prompt waits hidden";
        return chosen;
    });
    const auto pressManager = [](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
        auto* button = Find<QToolButton>(w, "btnDBManager");
        EXPECT_TRUE(button->isVisibleTo(w));
        // Clicked later, because the button opens the manager's callback and the step should have
        // returned by then.
        TDialogScript::Later([button] { button->click(); });
        return true;
    };
    // Nothing chosen there: the prompt comes back and still opens its database.
    TDialogScript script;
    // The callback answers false the first time, so the same prompt is shown again, and the second
    // step completes it with the password.
    script.Then(pressManager).Then(Enter(atPasswordOnly, QStringLiteral("Correct horse")));
    TCurFile file = Record(db.Path);
    EXPECT_NE(ShowPasswordFilePrompt(file), nullptr);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(runs, 1);

    // A database chosen there: the prompt ends as cancelled, the caller opens nothing.
    chosen = true;
    TDialogScript again;
    // No step follows the press: if the prompt came back after a database was chosen, nobody would
    // close it.
    again.Then(pressManager);
    TCurFile other = Record(db.Path);
    EXPECT_EQ(ShowPasswordFilePrompt(other), nullptr);
    EXPECT_TRUE(again.Done());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(PasswordPrompt, TheKeyboardButtonIsRememberedAcrossShowings) {
    const TSample db = WriteDatabase("family.pswd", atPasswordOnly, "Correct horse", nullptr);
    // The remembered state from an earlier showing, which makes the keyboard open along with the
    // prompt.
    VKbdVisible = true;
    TfrmPasswordFilePrompt frm;
    QString error;
    ASSERT_TRUE(frm.LoadFile(Record(db.Path), error));
    frm.show();
    auto* password = Find<TPasswordEditXP>(&frm, "edtPassword");
    auto* button = Find<QToolButton>(&frm, "sbVirtualKbd");
    EXPECT_TRUE(button->isVisibleTo(&frm));
    // The keyboard need not be there as soon as show returns, so the test waits. The pointer is
    // tested first because it is null until then.
    ASSERT_TRUE(nv::test::WaitUntil([] { return VirtualKeyboard() && VirtualKeyboard()->isVisible(); }));
    EXPECT_EQ(VirtualKeyboard()->TargetEdit(), password);
    EXPECT_TRUE(button->isChecked());

    button->click();
    EXPECT_EQ(VirtualKeyboard(), nullptr);
    EXPECT_FALSE(button->isChecked());
    // The button's state is stored when the form is hidden; here it is off, and after the second
    // showing it is on again.
    frm.hide();
    EXPECT_FALSE(VKbdVisible);

    frm.show();
    button->click();
    // Stops the test if there is no keyboard, because the next line uses it.
    ASSERT_NE(VirtualKeyboard(), nullptr);
    EXPECT_EQ(VirtualKeyboard()->TargetEdit(), password);
    frm.hide();
    EXPECT_TRUE(VKbdVisible);
    EXPECT_EQ(VirtualKeyboard(), nullptr);
    // Objects released with deleteLater go away when this event is delivered. Sending it here
    // destroys them while the form still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
