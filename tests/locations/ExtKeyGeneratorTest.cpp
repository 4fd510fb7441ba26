/*
 * Checks that a 32-byte key survives the trip to and from a file of hex digits, and that the
 * generator dialog produces such a file. Two tests call the read, load and save functions
 * directly; the third drives the dialog with synthetic mouse moves. A call that opens a modal
 * window blocks until the window closes, so the TDialogScript is filled beforehand and its timer
 * runs the steps inside that window's event loop. The steps hand what they saw to locals captured
 * by reference, most of which are checked once the call has returned.
 */
#include "locations/ExtKeyGenerator.h"

#include <sys/stat.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "LocationsTestEnv.h"
#include "base/Stream.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

// Writes the high half of each byte first, so 0xAB becomes "AB" and 32 bytes give 64 digits.
std::string Hex(const TKey256& key) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : key) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Every byte differs from the others (0x00 to 0x1F), so a swapped or shifted byte shows up in a
// comparison.
TKey256 Counting() {
    TKey256 k{};
    for (size_t i = 0; i < k.size(); ++i) k[i] = static_cast<uint8_t>(i);
    return k;
}

// sendEvent delivers the event before it returns, so callers can check the widgets right after
// each move.
void MoveMouseOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

using ExtKeyFile = LocationsTest;

}  // namespace

TEST_F(ExtKeyFile, ReadsExactly64HexDigitsAndRefusesTheRest) {
    const std::string counting = Hex(Counting());
    std::string lower = counting;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "not hex", "sign" and "blank" replace two digits and keep the length at 64, so only the
    // character check can refuse them. "line break" has 65 characters and "short" 63.
    const struct {
        const char* Name;
        std::string Content;
        bool Ok;
    } cases[] = {
        {"upper", counting, true},
        {"lower", lower, true},
        {"line break", counting + "\n", false},
        {"short", counting.substr(1), false},
        {"not hex", "0G" + counting.substr(2), false},
        {"sign", "+1" + counting.substr(2), false},
        {"blank", " 1" + counting.substr(2), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Dir.Put(std::string("keys/") + c.Name + ".nvk", c.Content);
        TKey256 key{};
        // The counting key starts with 0x00, so 0xEE in the first byte shows that a refused file
        // wrote nothing there.
        key.fill(0xEE);
        QString error;
        EXPECT_EQ(ReadExtKeyFile(path, key, error), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(key, Counting());
        } else {
            EXPECT_EQ(error, QStringLiteral("The data is invalid."));
            EXPECT_EQ(key[0], 0xEE);  // untouched
        }
    }
    TKey256 key{};
    QString error;
    EXPECT_FALSE(ReadExtKeyFile(Dir / "keys/missing.nvk", key, error));
    EXPECT_EQ(error, QStringLiteral("The system cannot find the file specified."));
    EXPECT_FALSE(ReadExtKeyFile(Dir / "keys", key, error));  // a folder
    EXPECT_EQ(error, QStringLiteral("The data is invalid."));

    // The warning names the file and the reason.
    QString shown;
    TDialogScript script;
    script.CloseMessage(&shown);
    // Reuses the 65-character file the loop above has written.
    const std::string bad = Dir / "keys/line break.nvk";
    EXPECT_FALSE(LoadExtKeyFile(bad, key));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(shown, QString::fromStdString("Cannot load the key file \"" + bad + "\".\nError: The data is invalid."));
}

TEST_F(ExtKeyFile, WritesUpperCaseDigitsOnlyForTheOwner) {
    TKey256 key = Counting();
    // Counting stops at 0x1F; this adds a byte with the top bit set and a letter for both digits.
    key[31] = 0xAB;
    const std::string path = Dir / "key.nvk";
    ASSERT_TRUE(SaveExtKeyFile(key, path));
    EXPECT_EQ(ReadFileBytes(path), Hex(key));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    TKey256 back{};
    QString error;
    ASSERT_TRUE(ReadExtKeyFile(path, back, error));
    EXPECT_EQ(back, key);

    QString shown;
    TDialogScript script;
    script.CloseMessage(&shown);
    EXPECT_FALSE(SaveExtKeyFile(key, Dir / "no/such/folder/key.nvk"));
    // The / binds tighter than the +, so the path is joined before it is added to the text. Only
    // the start is compared, leaving the reason open.
    EXPECT_TRUE(
        shown.startsWith(QString::fromStdString("Cannot save the key file \"" + Dir / "no/such/folder/key.nvk")))
        << shown.toStdString();
}

TEST_F(ExtKeyFile, GeneratorCollectsHundredCharactersThenSavesIntoTheProgramFolder) {
    QString shownKey;
    bool sawDisabled = true;
    TDialogScript script;
    script.Then([&](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmExtKeyGenerator")) return false;
        auto* matrix = w->findChild<QWidget*>(QStringLiteral("MatrixGenerator"));
        auto* save = w->findChild<QPushButton*>(QStringLiteral("btnSave"));
        auto* file = w->findChild<QLineEdit*>(QStringLiteral("edtSaveFile"));
        auto* data = w->findChild<TPasswordEditXP*>(QStringLiteral("Password"));
        auto* progress = w->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        EXPECT_EQ(file->text(), QStringLiteral("family"));  // the proposed file
        // One enabled moment in the 100 moves turns sawDisabled false for good.
        for (int i = 0; i < 100; ++i) {
            MoveMouseOver(matrix);
            sawDisabled = sawDisabled && !save->isEnabled();
        }
        // A full bar does not yet mean a key: the text appears only with move 101.
        EXPECT_EQ(progress->value(), 100);
        EXPECT_TRUE(data->GetText().isEmpty());
        MoveMouseOver(matrix);  // completes the key
        shownKey = data->GetText();
        EXPECT_EQ(shownKey.size(), 64);
        EXPECT_EQ(shownKey, shownKey.toUpper());
        MoveMouseOver(matrix);  // collects nothing more
        EXPECT_EQ(data->GetText(), shownKey);
        file->clear();
        EXPECT_FALSE(save->isEnabled());
        file->setText(QStringLiteral("family"));
        EXPECT_TRUE(save->isEnabled());
        TDialogScript::Later([save] { save->click(); });
        return true;
    });
    // Goes in as the proposed name and comes back as the full path of the saved file.
    std::string path = "family";
    ASSERT_TRUE(ShowKeyFileGenerator(path));
    EXPECT_TRUE(sawDisabled);
    // Typed without a folder: in the program folder, with the extension forced.
    EXPECT_EQ(path, Dir / "app/family.nvk");
    TKey256 key{};
    QString error;
    ASSERT_TRUE(ReadExtKeyFile(path, key, error));
    EXPECT_EQ(QString::fromStdString(Hex(key)), shownKey);

    // Saving over it asks first; No keeps the dialog open, Cancel then closes it.
    QString question;
    // The first script still ticks, but its only step is used up, so it leaves these windows
    // alone.
    TDialogScript again;
    again
        .Then([&](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmExtKeyGenerator")) return false;
            auto* matrix = w->findChild<QWidget*>(QStringLiteral("MatrixGenerator"));
            for (int i = 0; i < 101; ++i) MoveMouseOver(matrix);
            auto* save = w->findChild<QPushButton*>(QStringLiteral("btnSave"));
            // A direct click would open the question while this step is still running, and the
            // next step could never answer it.
            TDialogScript::Later([save] { save->click(); });
            return true;
        })
        .Then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            question = box->text();
            TDialogScript::Later([box] { box->button(QMessageBox::No)->click(); });
            return true;
        })
        .Then([&](QWidget* w) {
            // Refuses the message box while it is still closing; the timer tries again until the
            // generator is the active window.
            if (w->objectName() != QStringLiteral("frmExtKeyGenerator")) return false;
            auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            TDialogScript::Later([cancel] { cancel->click(); });
            return true;
        });
    // A separate variable keeps the full path in path for the checks below.
    std::string same = "family";
    EXPECT_FALSE(ShowKeyFileGenerator(same));
    EXPECT_EQ(question,
              QString::fromStdString("A file named " + path + " already exists. Do you want to overwrite it?"));
    // After No, the file must still hold the key from the first save.
    TKey256 still{};
    ASSERT_TRUE(ReadExtKeyFile(path, still, error));
    EXPECT_EQ(still, key);
}
