// The stand-alone keyboard's own behaviour on fakes: the remembered target,
// the key strokes with the latches, the start position and the key store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QToolButton>

#include <string>
#include <vector>

#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakeKeyboardLayout.h"
#include "platform_desktop/fake/FakeWindowService.h"
#include "virtualkeyboard/VirtualKeyboard.h"

using namespace nv;

namespace {

constexpr uint32_t kAloneKeyAD01 = 24;  // row 2, column 2
constexpr uint32_t kAloneKeyAE01 = 10;  // row 1, column 2
constexpr TWindowId kEditor = 100;  // another program's window
constexpr TWindowId kOwn = 200;     // a window of this process

// Each test starts with an empty key store and a fresh pair of window and input fakes. Windows and
// Input are raw pointers that own the fakes until Make() builds a keyboard; afterwards they merely
// observe objects the keyboard owns, and Taken records which of the two applies.
class StandAloneKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        SetKeyStore(&Keys);
        NewFakes();
        // The last two factories read the members when they are called, not when they are
        // installed. That lets NewFakes() swap in another pair without installing the platform
        // again.
        SetVirtualKeyboardPlatform(
            {[] {
                 auto layout = std::make_unique<TFakeKeyboardLayout>();
                 // The characters of a key are listed by layer: plain, Shift, then AltGr. The
                 // digit key has no third entry.
                 layout->Keys[0] = {{kAloneKeyAD01, {U'q', U'Q', U'@'}}, {kAloneKeyAE01, {U'1', U'!'}}};
                 return std::unique_ptr<IKeyboardLayout>(std::move(layout));
             },
             [] { return -1; }, [] { return false; },
             [this] { return std::unique_ptr<IWindowService>(Windows); },
             [this] { return std::unique_ptr<IInputService>(Input); }});
    }
    void TearDown() override {
        if (!Taken) {  // fakes no keyboard took
            delete Windows;
            delete Input;
        }
        // The keyboard has to go while the key store is still set, because its destructor saves
        // placement and options there. The platform is reset as well, since its lambdas hold a
        // pointer to this fixture.
        Kbd.reset();
        SetVirtualKeyboardPlatform({});
        SetKeyStore(nullptr);
    }
    // The keyboard takes ownership of the fakes; they stay reachable here.
    void NewFakes() {
        Windows = new TFakeWindowService;
        Windows->Windows[kEditor] = {4242, "/usr/bin/editor", {0, 0, 300, 200}};
        // The real process id is what marks this window as the keyboard's own; the editor's 4242
        // stands for a different process.
        Windows->Windows[kOwn] = {int64_t(getpid()), "/usr/bin/nvVirtKbd", {0, 0, 50, 50}};
        Input = new TFakeInputService;
        Taken = false;
    }
    // Needs a pair from NewFakes() that no keyboard has taken yet. A second call on the same pair
    // would give each fake two owners and delete it twice.
    void Make() {
        Kbd = std::make_unique<TfrmVirtualKbd>(nullptr, TKeyboardRole::StandAlone);
        Taken = true;
    }
    // One argument looks a key up by its virtual key code, two arguments by row and column counted
    // from 1.
    void Click(uint16_t code) { Kbd->KeyOfCode(code)->click(); }
    void Click(int row, int column) { Kbd->Key(row, column)->click(); }

    TMemoryKeyStore Keys;
    TFakeWindowService* Windows = nullptr;
    TFakeInputService* Input = nullptr;
    std::unique_ptr<TfrmVirtualKbd> Kbd;
    bool Taken = false;
};

}  // namespace

// The target changes only on a timer tick, so each step sets the foreground and then runs
// Timer1Timer() by hand. Neither a window of this process nor 0 (no foreground window) may
// overwrite the remembered editor.
TEST_F(StandAloneKeyboard, RemembersTheLastForegroundWindowOfAnotherProgram) {
    Make();
    EXPECT_EQ(Kbd->LastWnd(), 0u);
    Windows->Foreground = kEditor;
    Kbd->Timer1Timer();
    EXPECT_EQ(Kbd->LastWnd(), kEditor);
    Windows->Foreground = kOwn;  // the keyboard's own menu, say
    Kbd->Timer1Timer();
    EXPECT_EQ(Kbd->LastWnd(), kEditor);
    Windows->Foreground = 0;
    Kbd->Timer1Timer();
    EXPECT_EQ(Kbd->LastWnd(), kEditor);
    // Typing gives the foreground back to the target first.
    Windows->Foreground = kOwn;
    Click(2, 2);
    EXPECT_EQ(Windows->Activated, (std::vector<TWindowId>{kEditor}));
    EXPECT_EQ(Input->TypedText(), "q");
}

// Characters arrive as text events, other keys as down and up pairs. In "key:" events the number
// is the virtual key code in decimal, so Shift, 0x10, reads 16; "keycode:24" is the layout's own
// keycode, kAloneKeyAD01.
TEST_F(StandAloneKeyboard, KeysCarryTheLatchedModifiers) {
    struct TCase {
        const char* Name;
        std::vector<uint16_t> Latches;  // clicked before the key
        int Row, Column;                // the key
        std::vector<std::string> Events;
        // A character, or a shortcut with Ctrl, releases the latches, whereas an arrow keeps Shift
        // latched so that a selection can be extended by further clicks.
        bool LatchesStay;
    };
    const std::string shiftDown = "key:16 down", shiftUp = "key:16 up";
    const TCase cases[] = {
        {"plain character", {}, 2, 2, {"text:q"}, false},
        {"Shift layer", {0x10}, 1, 2, {"text:!"}, false},
        {"AltGr layer (Ctrl and Alt)", {0x11, 0x12}, 2, 2, {"text:@"}, false},
        {"a shortcut: Ctrl alone holds the key itself",
         {0x11},
         2,
         2,
         {"key:17 down", "keycode:24 down", "keycode:24 up", "key:17 up"},
         false},
        {"Shift with an arrow", {0x10}, 5, 8, {shiftDown, "key:39 down", "key:39 up", shiftUp}, true},
        {"Backspace", {}, 1, 14, {"key:8 down", "key:8 up"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Make();
        Windows->Foreground = kEditor;
        Kbd->Timer1Timer();
        for (uint16_t latch : c.Latches) Click(latch);
        // Drops whatever the latch clicks may have recorded, so the comparison covers the final
        // key alone.
        Input->Events.clear();
        Click(c.Row, c.Column);
        EXPECT_EQ(Input->Events, c.Events);
        const bool latched = Kbd->ShiftDown() || Kbd->CtrlDown() || Kbd->AltDown();
        EXPECT_EQ(latched, c.LatchesStay && !c.Latches.empty());
        Kbd.reset();
        // The destroyed keyboard took its fakes with it. The next round needs new ones, and after
        // the last round TearDown() deletes the unused pair.
        NewFakes();
    }
}

// No timer tick runs here, so LastWnd() stays 0. The character and the Shift click must leave no
// trace, while Tab (0x09, 9 in decimal) and Enter (0x0D, 13) still go out.
TEST_F(StandAloneKeyboard, WithoutATargetOnlyTabEnterAndCapsLockAreTyped) {
    Make();
    Click(2, 2);
    Click(0x10);
    EXPECT_FALSE(Kbd->ShiftDown()) << "no latch without a target";
    Click(0x09);
    Click(0x0D);
    EXPECT_EQ(Input->Events, (std::vector<std::string>{"key:9 down", "key:9 up", "key:13 down", "key:13 up"}));
}

TEST_F(StandAloneKeyboard, WithoutADisplayKeysOnlyBeep) {
    Windows->Present = false;
    Input->Present = false;
    Make();
    EXPECT_FALSE(Kbd->CanTypeIntoOtherWindows());
    EXPECT_FALSE(Kbd->NoTypingText().isEmpty());
    // Tab is typed even without a target, so a beep here can only come from the missing services.
    Click(0x09);
    EXPECT_TRUE(Input->Events.empty());
    EXPECT_EQ(Kbd->Beeps(), 1);
}

// Both numbers must be positive and separated by a colon. Parsing knows nothing of the screen,
// which is why 1900 is accepted; fitting the window in is left to KeepOnScreen.
TEST(StandAloneKeyboardPosition, TheArgumentPlacesTheWindowOnTheScreen) {
    struct TCase {
        const char* Arg;
        bool Valid;
        int X, Y;
    };
    const TCase cases[] = {{"300:200", true, 300, 200}, {"1900:200", true, 1900, 200}, {"0:200", false, 0, 200},
                           {"300", false, 0, 0},        {"a:200", false, -1, 200},    {"300:-5", false, 300, -1}};
    for (const TCase& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(vkbd::PositionArgument(c.Arg, x, y), c.Valid) << c.Arg;
        if (c.Valid) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.X, c.Y)) << c.Arg;
        }
    }
    // On a screen 1920 wide, a window 495 wide.
    EXPECT_EQ(vkbd::KeepOnScreen(300, 495, 1920), 300);
    // 1900 + 495 = 2395 runs past 1920, so the window moves left to 1425, where its right edge
    // meets the screen's. At 300 it ends at 795 and stays put.
    EXPECT_EQ(vkbd::KeepOnScreen(1900, 495, 1920), 1920 - 495);
}

TEST_F(StandAloneKeyboard, PlacementAndOptionsLiveInTheKeyStore) {
    // The values must be in the store before Make(), as the constructor reads them.
    Keys.WriteValues({{"Virtual Keyboard", "PosLeft", "40"},
                      {"Virtual Keyboard", "PosTop", "30"},
                      {"Virtual Keyboard", "PosWidth", "600"},
                      {"Virtual Keyboard", "PosHeight", "250"},
                      {"Virtual Keyboard", "DisablePressEffect", "1"}});
    Make();
    EXPECT_EQ(Kbd->pos(), QPoint(40, 30));
    // The width snaps to whole key units, 16.5 of them per row: 600 / 16.5 = 36.36, cut to 36,
    // gives 594.
    EXPECT_EQ(Kbd->width(), int(16.5 * int(600 / 16.5)));
    EXPECT_TRUE(TfrmVirtualKbd::DisablePressEffect);
    Kbd->move(70, 80);
    // The option is static, so it outlives the keyboard. Clearing it shows that the current value
    // is saved, not the one loaded, and keeps it from leaking into other tests.
    TfrmVirtualKbd::DisablePressEffect = false;
    Kbd.reset();
    EXPECT_EQ(Keys.ReadString("Virtual Keyboard", "PosLeft", ""), "70");
    EXPECT_EQ(Keys.ReadString("Virtual Keyboard", "PosTop", ""), "80");
    EXPECT_EQ(Keys.ReadString("Virtual Keyboard", "DisablePressEffect", ""), "0");
    // This entry was not in the store before; saving writes the option even when it has its
    // default value.
    EXPECT_EQ(Keys.ReadString("Virtual Keyboard", "EmulateCursors", ""), "0");
}
