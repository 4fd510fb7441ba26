// The virtual keyboard and the partial password builder on a private X
// server: the layouts set with setxkbmap, characters typed through XTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <string>

#include "TestSupport.h"
#include "database/model/Info2Item.h"
#include "gui/Form.h"
#include "gui/PartialPassword.h"
#include "gui/PasswordEditXP.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "virtualkeyboard/VirtualKeyboard.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/KeyboardLayout.h"
#include "platform_desktop/WindowService.h"

using namespace nv;

namespace {

// Set once by the environment, before the first test, and read by the fixture to choose between
// running and skipping.
bool g_HaveX = false;

// Prepares the process for all tests here; gtest calls SetUp once before the first of them. The
// order matters: the X server must be up and QT_QPA_PLATFORM set before QApplication is built,
// because its constructor loads the platform plugin. Without a server Qt starts "offscreen", so
// the process still comes up and the tests can skip.
class TXEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        g_HaveX = test::StartXvfb();
        qputenv("QT_QPA_PLATFORM", g_HaveX ? "xcb" : "offscreen");
        // QApplication keeps references to argc and argv as long as it lives, so both are static.
        static int argc = 1;
        static char name[] = "nv_tests_gui_x11";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        InstallEmbeddedVirtualKeyboard();
    }
};

// gtest owns the environment and deletes it. The variable only makes the registration run during
// static initialization, before main starts the tests.
const auto* const g_Env = ::testing::AddGlobalTestEnvironment(new TXEnvironment);

// Gives false for a layout setxkbmap refuses and also when the command itself cannot be run.
bool SetLayout(const std::string& layout) {
    const std::string command = "setxkbmap " + layout + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

class KeyboardX11 : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown is still called, which is
        // why it checks g_HaveX again.
        if (!g_HaveX) GTEST_SKIP() << "no X server";
        SetVirtualKeyboardPlatform({});
    }
    void TearDown() override {
        // The layout belongs to the X server and not to a test, so a "de" or "fr" left behind
        // would reach the next one.
        if (g_HaveX) SetLayout("us");
    }
};

}  // namespace

TEST_F(KeyboardX11, EachTableGivesTheLayoutsCharacters) {
    // Row and Column count from 1: on the us layout row 1, column 1 is "`" and row 1, column 2 is
    // the 1 key, "!" with Shift.
    struct TCase {
        const char* Layout;
        int Row, Column;
        bool Shift, AltGr;
        const char* Expected;
    };
    const TCase cases[] = {
        {"us", 2, 7, false, false, "y"},   {"us", 1, 2, true, false, "!"},    {"us", 1, 1, false, false, "`"},
        {"us", 3, 13, true, false, "|"},   {"de", 2, 7, false, false, "z"},   {"de", 4, 3, false, false, "y"},
        {"de", 1, 3, true, false, "\""},   {"de", 2, 2, false, true, "@"},    {"de", 1, 12, false, false, "\u00DF"},
        {"de", 1, 13, false, false, "\u00B4"},  // a dead key shows its accent
        {"de", 1, 13, true, false, "`"},   {"de", 3, 11, false, false, "\u00F6"}, {"fr", 2, 2, false, false, "a"},
        {"fr", 3, 11, false, false, "m"},  {"fr", 1, 2, false, false, "&"},   {"fr", 1, 2, true, false, "1"},
        {"fr", 1, 3, false, true, "~"},    {"fr", 2, 12, false, false, "^"},  {"fr", 1, 11, false, true, "@"},
    };
    // The rows are grouped by layout, so setxkbmap runs three times for the whole table and not
    // once per row.
    std::string current;
    for (const TCase& c : cases) {
        if (current != c.Layout) {
            ASSERT_TRUE(SetLayout(c.Layout)) << c.Layout;
            current = c.Layout;
        }
        // A new keyboard for each row, built after the layout is set: no Shift or AltGr pressed
        // for an earlier row can carry over.
        TfrmVirtualKbd kbd;
        const uint16_t expectedLanguage = LayoutLanguageId(c.Layout, "");
        EXPECT_EQ(kbd.LocaleID(), expectedLanguage) << c.Layout;
        if (c.Shift) kbd.KeyOfCode(0x10)->click();
        if (c.AltGr) {
            QToolButton* altGr = kbd.KeyOfCode(vkbd::kAltGr);
            ASSERT_NE(altGr, nullptr) << c.Layout << " has AltGr";
            altGr->click();
        }
        QToolButton* key = kbd.Key(c.Row, c.Column);
        ASSERT_NE(key, nullptr);
        // A button's text takes a single "&" as the mark of a shortcut letter, so a real ampersand
        // is stored doubled. It is undone here for the French 1 key, which expects "&".
        EXPECT_EQ(key->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QString::fromUtf8(c.Expected))
            << c.Layout << " r" << c.Row << "c" << c.Column << (c.Shift ? " Shift" : "") << (c.AltGr ? " AltGr" : "");
    }
}

TEST_F(KeyboardX11, TypesIntoARealEditAndFollowsALayoutChange) {
    ASSERT_TRUE(SetLayout("us"));
    TForm form;
    auto* v = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    v->addWidget(edit);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, test::kWaitMs));
    ShowVirtualKeyboard(&form, edit);
    TfrmVirtualKbd* kbd = VirtualKeyboard();
    ASSERT_NE(kbd, nullptr);
    kbd->Key(2, 7)->click();
    ASSERT_TRUE(SetLayout("de"));
    // The timer looks every 100 ms.
    EXPECT_TRUE(test::PumpUntil([&] { return kbd->lblLangId->text() == QStringLiteral("DE"); }))
        << kbd->lblLangId->text().toStdString();
    // The same key position that typed "y" before the change now types "z", on the same keyboard
    // object.
    kbd->Key(2, 7)->click();
    kbd->KeyOfCode(0x10)->click();
    kbd->Key(1, 2)->click();
    EXPECT_EQ(edit->text(), QStringLiteral("yz!"));
    HideVirtualKeyboard();
    // Deferred deletions wait for an event loop to pick them up. They are delivered here, while
    // the form and its edit still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drags from the password field to a window of another process, a helper that prints a "ready"
// line and then the characters it receives. The mouse handlers are called directly, while the real
// cursor is moved through the input service.
TEST_F(KeyboardX11, DraggedPartialPasswordReachesAnotherWindow) {
    ASSERT_TRUE(SetLayout("us"));
    test::TChild recorder({test::HelperPath("nv_test_keyrecorder")});
    std::string line;
    ASSERT_TRUE(recorder.ReadLine(line)) << recorder.Output();
    ASSERT_EQ(line.rfind("ready ", 0), 0u) << line;
    auto windows = CreateWindowService();
    auto input = CreateInputService();
    ASSERT_TRUE(windows->Available() && input->Available());
    TPartialPasswordHost& host = PartialPasswordHost();
    // The host outlives this test, but the two services handed to it do not, so it is reset here
    // and again at the end.
    host = {};
    UseDesktopTyping(host, *windows, *input);

    TInfo2Item entry;
    entry.SetPass("pa55-W0rd");
    TfrmPartialPassword form;
    form.BuildColumns(entry);
    form.move(500, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, test::kWaitMs));
    // Positions count from 1: in "pa55-W0rd" 1 is p, 3 is 5, 5 is the hyphen and 9 is d, which
    // gives "p5-d".
    for (int p : {1, 3, 5, 9}) form.ColumnCheck(p)->click();
    ASSERT_EQ(form.PartialPassword(), QStringLiteral("p5-d"));

    const QPoint start = form.edtPassword->mapToGlobal(form.edtPassword->rect().center());
    const QPoint drop(100, 100);  // inside the recorder's window
    input->MoveCursor({start.x(), start.y()});
    form.edtPasswordMouseDown(start);
    input->MoveCursor({drop.x(), drop.y()});
    // The button must not be released before the timer has started the drag, or there would be
    // nothing to drop.
    ASSERT_TRUE(test::PumpUntil([&] { return form.Dragging(); })) << "the drag starts by the timer";
    form.edtPasswordMouseUp(drop);
    // What follows the first line break, that is, after the "ready" line; empty as long as no line
    // break has come.
    auto typed = [&] {
        const std::string& all = recorder.Output();
        const size_t eol = all.find('\n');
        return eol == std::string::npos ? std::string() : all.substr(eol + 1);
    };
    // Waits for four characters, the length of "p5-d", and then compares the whole text, so wrong
    // or surplus characters already received fail the test.
    EXPECT_TRUE(test::PumpUntil([&] { return typed().size() >= 4; })) << typed();
    EXPECT_EQ(typed(), "p5-d");
    host = {};
}

// The application object lives to the end of the process, and with it what
// the X and desktop-bus client libraries keep.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this hook by its name. Each entry hides only leaks whose call stack
    // passes through that library; others are still reported.
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
