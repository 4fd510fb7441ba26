/*
 * Tests the keyboard that types into an edit of the program's own form, from its key tables and
 * sizes up to the dialog link that shows and hides it. The table tests call free functions, while
 * the others click keys on a keyboard built over a fake layout and then read the edit, the
 * captions or the latches. A layout change reaches the keyboard only through its timer tick, which
 * the tests trigger themselves. The last two tests also use the program-wide keyboard, which is
 * separate from the fixture's own and is released through posted delete events.
 */
#include "virtualkeyboard/VirtualKeyboard.h"
#include "gui/VirtualKeyboardSwitch.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <set>

#include "gui/Form.h"
#include "platform_desktop/fake/FakeKeyboardLayout.h"

using namespace nv;

namespace {

// Keycodes of the positions the tests use.
constexpr uint32_t kKeyAD06 = 29;  // row 2, column 7: Y on a US keyboard, Z on a German one
constexpr uint32_t kKeyAE01 = 10;  // row 1, column 2
constexpr uint32_t kKeyAD01 = 24;  // row 2, column 2

// Layout is the fixture's template, and the keyboard gets a copy of it that it owns. Live points
// to that copy, so a test that switches the layout must change Live; a change to Layout would go
// unnoticed.
class VirtualKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new TFakeKeyboardLayout;
        layout->Installed = {{0, "us", "", "English (US)"}, {1, "de", "", "German"}};
        // The index into Keys matches the index in Installed: 0 is US, 1 is German. They differ in
        // y against z and in the third, AltGr, character of the q key.
        layout->Keys[0] = {{kKeyAD06, {U'y', U'Y'}}, {kKeyAE01, {U'1', U'!'}}, {kKeyAD01, {U'q', U'Q'}}};
        layout->Keys[1] = {{kKeyAD06, {U'z', U'Z'}}, {kKeyAE01, {U'1', U'!'}}, {kKeyAD01, {U'q', U'Q', U'@'}}};
        Layout = layout;
        SetVirtualKeyboardPlatform({[this]() -> std::unique_ptr<IKeyboardLayout> {
                                        auto* l = new TFakeKeyboardLayout(*Layout);
                                        Live = l;
                                        return std::unique_ptr<IKeyboardLayout>(l);
                                    },
                                    [] { return -1; }, [] { return false; }, {}, {}});
        // The form owns the layout and both edits, so deleting it in TearDown() frees them too.
        Form = new TForm;
        auto* v = new QVBoxLayout(Form);
        Edit = new QLineEdit(Form);
        Other = new QLineEdit(Form);
        v->addWidget(Edit);
        v->addWidget(Other);
        Form->show();
        Edit->setFocus();
        Kbd = std::make_unique<TfrmVirtualKbd>();
        Kbd->SetTargets(Form, Edit);
    }
    void TearDown() override {
        // The keyboard goes first because it still refers to the form and the edit. Layout was
        // never handed over, so it is deleted here.
        Kbd.reset();
        delete Form;
        delete Layout;
        SetVirtualKeyboardPlatform({});
        // A static option, which would otherwise stay on for later tests.
        TfrmVirtualKbd::EmulateCursors = false;
    }
    void Click(int row, int column) {
        QToolButton* key = Kbd->Key(row, column);
        // A failed assertion leaves only this helper; the calling test goes on, but the null key
        // is not clicked.
        ASSERT_NE(key, nullptr) << row << "," << column;
        key->click();
    }

    TFakeKeyboardLayout* Layout = nullptr;
    TFakeKeyboardLayout* Live = nullptr;
    TForm* Form = nullptr;
    QLineEdit* Edit = nullptr;
    QLineEdit* Other = nullptr;
    std::unique_ptr<TfrmVirtualKbd> Kbd;
};

}  // namespace

// Rows and columns count from 1, the table from 0. For 0x0407, row 2, column 7 is t[1][6] and
// holds 0x5A (Z), where 0x0409 has 0x59 (Y). The code 0x1112 at row 5, column 4 joins 0x11 and
// 0x12, Ctrl and Alt, into one AltGr key.
TEST(VirtualKeyboardTables, LanguagesChangeTheirPositions) {
    struct TCase {
        uint16_t Language;
        int Row, Column;
        uint16_t Code;
        int Charset;
    };
    const TCase cases[] = {
        {0x0409, 2, 7, 0x59, 1},   {0x0409, 5, 4, 0x12, 1},  {0x0407, 2, 7, 0x5A, 0},   {0x0407, 4, 3, 0x59, 0},
        {0x0407, 5, 4, 0x1112, 0}, {0x0807, 3, 13, 0xDF, 0}, {0x0807, 2, 13, 0xC0, 0},  {0x040C, 2, 2, 0x41, 0},
        {0x040C, 3, 11, 0x4D, 0},  {0x040C, 4, 12, 0xDF, 0}, {0x040A, 3, 11, 0xC0, 0},  {0x0410, 1, 1, 0xDC, 0},
        {0x041D, 1, 12, 0xBB, 0},  {0x041F, 4, 11, 0xDC, 162}, {0x0418, 2, 7, 0x5A, 238}, {0x0415, 5, 4, 0x1112, 238},
        {0x0408, 5, 4, 0x1112, 161}, {0x0411, 5, 4, 0x1112, 128}, {0x0419, 5, 4, 0x12, 204}, {0x0423, 2, 7, 0x59, 204},
    };
    for (const TCase& c : cases) {
        // Starts at a value no row expects, so a charset that is never written fails the
        // comparison.
        int charset = -1;
        const vkbd::TKeyTable t = vkbd::KeyTableFor(c.Language, &charset);
        EXPECT_EQ(t[size_t(c.Row - 1)][size_t(c.Column - 1)], c.Code) << std::hex << c.Language;
        EXPECT_EQ(charset, c.Charset) << std::hex << c.Language;
    }
    // Swiss German needs its sublanguage; Austrian German is plain German.
    EXPECT_EQ(vkbd::KeyTableFor(LayoutLanguageId("ch", ""))[2][12], 0xDF);
    // Index [2][12] is row 3, column 13, the position the 0x0807 row above also checks. The
    // charset pointer may be left out.
    EXPECT_EQ(vkbd::KeyTableFor(LayoutLanguageId("at", ""))[2][12], 0xBF);
}

TEST(VirtualKeyboardTables, SizesFollowTheKeyMetrics) {
    // A row is 16.5 units wide: 500 / 16.5 = 30.3, cut to 30, and 30 * 16.5 = 495. For the height,
    // the 25 is taken off before dividing by the five rows: (155 - 25) / 5 = 26.
    const auto m = vkbd::MetricsFor(500, 5 * 26 + 25, 25);
    EXPECT_EQ(m.W, 30);
    EXPECT_EQ(m.ClientWidth, 495);
    EXPECT_EQ(m.H, 26);
    // The factor moves in steps of a half. 120 still counts as 1 and 121 already as 1.5, so these
    // two rows pin the boundary.
    const std::pair<double, double> densities[] = {{96, 1}, {120, 1}, {121, 1.5}, {144, 1.5}, {168, 1.5}, {192, 2}};
    for (const auto& [dpi, factor] : densities) EXPECT_EQ(vkbd::DensityFactor(dpi), factor) << dpi;
    EXPECT_EQ(int(500 * vkbd::DensityFactor(144)), 750);
}

// The same key is clicked twice after Shift: first it types "!", which releases the latch, then
// "1". Backspace then removes that "1".
TEST_F(VirtualKeyboard, KeysTypeTheLayoutsCharactersIntoTheEdit) {
    EXPECT_EQ(Kbd->Key(2, 7)->text(), QStringLiteral("y"));
    Click(2, 7);
    Click(4, 1);  // Shift latches
    EXPECT_TRUE(Kbd->ShiftDown());
    EXPECT_EQ(Kbd->Key(1, 2)->text(), QStringLiteral("!"));
    Click(1, 2);
    EXPECT_FALSE(Kbd->ShiftDown()) << "a character releases Shift";
    Click(1, 2);
    EXPECT_EQ(Edit->text(), QStringLiteral("y!1"));
    Click(1, 14);  // Backspace
    EXPECT_EQ(Edit->text(), QStringLiteral("y!"));
    EXPECT_EQ(Other->text(), QString());
}

TEST_F(VirtualKeyboard, LayoutChangeRecaptionsWithinATick) {
    // Switches the layout behind the keyboard's back; nothing is updated until the tick below
    // notices it.
    Live->Active = 1;
    Kbd->Timer1Timer();
    EXPECT_EQ(Kbd->LayoutIndex(), 1);
    EXPECT_EQ(Kbd->findChild<QLabel*>(QStringLiteral("lblLangId"))->text(), QStringLiteral("DE"));
    // The German table puts virtual key Z right of T: its caption is the layout's character there.
    EXPECT_EQ(Kbd->LocaleID(), 0x0407);
    EXPECT_EQ(Kbd->Key(2, 7)->text(), QStringLiteral("z"));
    EXPECT_EQ(Kbd->Key(5, 4)->text(), QStringLiteral("Alt Gr"));
    Click(5, 4);  // AltGr latches Ctrl and Alt
    EXPECT_TRUE(Kbd->CtrlDown() && Kbd->AltDown());
    EXPECT_EQ(Kbd->Key(2, 2)->text(), QStringLiteral("@"));
    // A second click on AltGr releases both latches without typing. The next round latches again
    // and types, which releases them as well.
    Click(5, 4);
    EXPECT_FALSE(Kbd->CtrlDown() || Kbd->AltDown());
    Click(5, 4);
    Click(2, 2);
    EXPECT_EQ(Edit->text(), QStringLiteral("@"));
    EXPECT_FALSE(Kbd->CtrlDown() || Kbd->AltDown());
}

TEST_F(VirtualKeyboard, WithoutTargetEditOnlyTabEnterAndCapsWork) {
    Kbd->SetTargets(Form, nullptr);
    Click(4, 1);
    Click(2, 2);
    EXPECT_FALSE(Kbd->ShiftDown());
    EXPECT_EQ(Edit->text(), QString());
    // Focus is put on the first edit so that Tab has a known start; its successor in the form is
    // Other.
    Edit->setFocus();
    Click(2, 1);  // Tab moves the form's focus on
    EXPECT_EQ(Form->focusWidget(), Other);
}

// The first round has a read-only but enabled edit, the second a writable but disabled one, so
// each state is tested by itself. Beeps() keeps counting, hence the comparison with the value
// before the click.
TEST_F(VirtualKeyboard, ReadOnlyOrDisabledEditBeeps) {
    for (bool readOnly : {true, false}) {
        Edit->setReadOnly(readOnly);
        Edit->setEnabled(readOnly);
        const int before = Kbd->Beeps();
        Click(2, 2);
        EXPECT_EQ(Kbd->Beeps(), before + 1);
        EXPECT_EQ(Edit->text(), QString());
    }
}

TEST_F(VirtualKeyboard, DecoysFollowThePointer) {
    TfrmVirtualKbd::EmulateCursors = true;
    Kbd->show();
    const QSize area = Kbd->pnlWork->size();
    // A decoy is 32 pixels wide at 96 dpi and scales with the density. Its left edge wraps at the
    // panel width less this size, which keeps it inside the panel.
    const int s = int(std::lround(32.0 * Kbd->logicalDpiX() / 96.0));
    const int period = area.width() - s;
    ASSERT_GT(period, 0);
    // This first move sets the reference point from which the next one, 40 pixels to the right, is
    // measured.
    Kbd->DecoyMouseMove({100, 50});
    const auto before = Kbd->DecoyPositions();
    ASSERT_EQ(before.size(), 6u);
    Kbd->DecoyMouseMove({140, 50});
    const auto after = Kbd->DecoyPositions();
    std::set<int> distinct;
    for (size_t i = 0; i < 6; ++i) {
        // 40 pixels right, give or take the decoy's own drift, modulo the wrap.
        const int moved = ((after[i].x() - before[i].x() - 40) % period + period + period / 2) % period - period / 2;
        EXPECT_LE(std::abs(moved), 8) << i;
        // Packs x and y into one number, which stays unique while y is below 10000.
        distinct.insert(after[i].x() * 10000 + after[i].y());
    }
    EXPECT_EQ(distinct.size(), 6u) << "six separate decoys";
}

TEST_F(VirtualKeyboard, ShowAndHideAnnounceThemselves) {
    std::vector<bool> shown;
    QObject::connect(Kbd.get(), &TfrmVirtualKbd::KeyboardShown, [&](bool v) { shown.push_back(v); });
    Kbd->show();
    Kbd->hide();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    // From here on the test deals with the program-wide keyboard, not with Kbd. A second call
    // while it exists keeps the object and just changes its target.
    ShowVirtualKeyboard(Form, Edit);
    TfrmVirtualKbd* first = nv::VirtualKeyboard();
    ASSERT_NE(first, nullptr);
    ShowVirtualKeyboard(Form, Other);
    EXPECT_EQ(nv::VirtualKeyboard(), first) << "one keyboard for the program";
    EXPECT_EQ(first->TargetEdit(), Other);
    HideVirtualKeyboard();
    EXPECT_EQ(nv::VirtualKeyboard(), nullptr);
    // The pointer is cleared at once but the deletion is posted. No event loop runs here to
    // deliver it, so the test does so before the form goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dialog's keyboard link: a click shows the keyboard for the focused edit,
// the keyboard's own Close switches the link back, hiding the dialog hides it.
TEST_F(VirtualKeyboard, ADialogsLinkFollowsTheKeyboard) {
    auto* link = new QLabel(Form);
    auto* keyboard = new TVirtualKeyboardSwitch(Form);
    keyboard->BindLink(link, [](bool shown) { return QString::fromLatin1(shown ? "Hide" : "Show"); });
    EXPECT_TRUE(link->text().contains(QStringLiteral(">Show<")));
    // The focus must be set before the link is activated, since the edit focused at that moment
    // becomes the target.
    Other->setFocus();
    // Emitting the signal stands in for a click on the anchor, whose position inside the label the
    // test need not know.
    emit link->linkActivated(QStringLiteral("#"));
    ASSERT_NE(nv::VirtualKeyboard(), nullptr);
    EXPECT_TRUE(nv::VirtualKeyboard()->isVisible());
    EXPECT_EQ(nv::VirtualKeyboard()->TargetForm(), Form);
    EXPECT_EQ(nv::VirtualKeyboard()->TargetEdit(), Other);
    EXPECT_TRUE(link->text().contains(QStringLiteral(">Hide<")));

    QTest::mouseClick(nv::VirtualKeyboard()->Label1, Qt::LeftButton);  // the keyboard's Close
    EXPECT_FALSE(keyboard->Shown());
    EXPECT_TRUE(link->text().contains(QStringLiteral(">Show<")));

    // Showing it again proves that closing reset the switch; had it still counted as shown, this
    // activation would hide instead.
    emit link->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(keyboard->Shown());
    Form->hide();
    EXPECT_EQ(nv::VirtualKeyboard(), nullptr);
    EXPECT_FALSE(keyboard->Shown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
