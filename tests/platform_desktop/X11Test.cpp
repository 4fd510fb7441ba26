// The X11 services on a private Xvfb, typing into a small window that records
// what it receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "platform_desktop/ClipboardService.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/WindowService.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakeWindowService.h"
#include "support/TestSupport.h"

// Xlib after Qt.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace nv {
namespace {

using test::TChild;

// Returns the server's whole keyboard table as one flat copy, per keysyms for each keycode in
// keycode order, so that two snapshots compare with ==. With keycodes 8 to 255 and 7 keysyms each
// that is 248 * 7 = 1736 entries.
std::vector<KeySym> KeyboardMapping(Display* d) {
    int minKc = 0, maxKc = 0, per = 0;
    XDisplayKeycodes(d, &minKc, &maxKc);
    // Both ends of the keycode range count, hence the + 1. Xlib allocates the array, so it is
    // copied into the vector and then given back with XFree.
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(minKc), maxKc - minKc + 1, &per);
    std::vector<KeySym> out(syms, syms + (maxKc - minKc + 1) * per);
    XFree(syms);
    return out;
}

// The services under test hold connections of their own; own is a separate client that sets locks,
// grabs and properties and reads back the server's state, so a check does not rest on what a
// service believes. The recorder is started by the tests that need a window to type into.
struct X11Test : ::testing::Test {
    Display* own = nullptr;  // the test's own look at the server
    std::unique_ptr<TChild> recorder;
    TWindowId window = 0;
    std::unique_ptr<IInputService> input;
    std::unique_ptr<IWindowService> windows;

    void SetUp() override {
        // A skip in SetUp still runs TearDown, with own null, which is why TearDown checks it.
        if (!test::StartXvfb()) GTEST_SKIP() << "Xvfb is not available";
        // A null name means the display in DISPLAY, so the server has to be up before this and
        // before the services are created.
        own = XOpenDisplay(nullptr);
        ASSERT_NE(own, nullptr);
        input = CreateInputService();
        windows = CreateWindowService();
        ASSERT_TRUE(input->Available());
    }
    void TearDown() override {
        recorder.reset();
        if (own) {
            // Locked modifiers belong to the server and not to a connection, so a Caps Lock or Num
            // Lock set by one test would reach the next. The mask 0xFF selects all eight modifiers
            // and the value 0 unlocks them; XCloseDisplay sends the request before it closes.
            XkbLockModifiers(own, XkbUseCoreKbd, 0xFF, 0);
            XCloseDisplay(own);
        }
    }
    // Starts the helper and waits for its first line, which carries the window id in decimal:
    // "ready 4194305" gives window 4194305. Has to run before Received or any use of window.
    void StartRecorder() {
        recorder = std::make_unique<TChild>(std::vector<std::string>{test::HelperPath("nv_test_keyrecorder")});
        std::string line;
        ASSERT_TRUE(recorder->ReadLine(line)) << recorder->Output();
        // rfind with position 0 can match only at the start, so this is a prefix test; the prefix
        // is 6 bytes long, which is where the number begins.
        ASSERT_EQ(line.rfind("ready ", 0), 0u) << line;
        window = std::stoull(line.substr(6));
    }
    // What the window received once it has at least the expected length.
    std::string Received(const std::string& expected, int timeoutMs = test::kWaitMs) {
        // Polls every 10 ms and on a timeout returns what has come so far, so the caller's
        // comparison shows the partial text. Lengths are in UTF-8 bytes: "pw€<Return>" needs 2 + 3
        // + 8 = 13.
        auto start = std::chrono::steady_clock::now();
        std::string got;
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
            got = recorder->Output();
            // Drops the ready line. Without a newline find gives npos, and npos + 1 wraps to 0,
            // which keeps the whole text.
            got = got.substr(got.find('\n') + 1);
            if (got.size() >= expected.size()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return got;
    }
};

// The input mixes plain keys, shifted keys, control characters and letters outside the layout. The
// pair \r\n must arrive as a single Return.
TEST_F(X11Test, TypesEveryCharacterWhateverTheLayout) {
    StartRecorder();
    auto before = KeyboardMapping(own);
    // é, €, ß and ł are not on the server's US layout: typed on a spare key.
    EXPECT_TRUE(input->TypeText("aZ3!~ é€ß\tx\r\ny ł€"));
    EXPECT_EQ(Received("aZ3!~ é€ß<Tab>x<Return>y ł€"), "aZ3!~ é€ß<Tab>x<Return>y ł€");
    EXPECT_EQ(KeyboardMapping(own), before);  // the spare keys are empty again
}

TEST_F(X11Test, MoreForeignCharactersThanSpareKeys) {
    StartRecorder();
    auto before = KeyboardMapping(own);
    // 33 small and 33 capital Cyrillic letters and 24 Greek ones make 90 different characters, so
    // spare keys have to be used again. A key given its next character before the window has read
    // the last one would show up as a wrong letter in the comparison.
    const std::string text =
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ αβγδεζηθικλμνξοπρστυφχψω";
    EXPECT_TRUE(input->TypeText(text));
    EXPECT_EQ(Received(text), text);
    EXPECT_EQ(KeyboardMapping(own), before);
}

TEST_F(X11Test, CapsLockDoesNotChangeLetters) {
    StartRecorder();
    XkbLockModifiers(own, XkbUseCoreKbd, LockMask, LockMask);
    // Requests on different connections have no order between them. The sync makes sure the server
    // has the lock before the service asks for it on its own connection.
    XSync(own, False);
    ASSERT_TRUE(input->CapsLockOn());
    EXPECT_TRUE(input->TypeText("aB é!"));
    EXPECT_EQ(Received("aB é!"), "aB é!");
    EXPECT_TRUE(input->CapsLockOn());  // as the user left it
}

TEST_F(X11Test, KeyTokensAndShortcuts) {
    StartRecorder();
    for (const char* token : {"<TAB>", "<enter>", "<BACKSPACE>", "<DELETE>", "<ARROW_LEFT>", "<HOME>"}) {
        const TVirtualKeyRec* key = FindVirtualKeyToken(token);
        ASSERT_NE(key, nullptr) << token;
        EXPECT_TRUE(input->PressKey(key->bVk));
    }
    // The token must match from its first character; a leading space is not skipped.
    EXPECT_EQ(FindVirtualKeyToken(" <TAB>"), nullptr);
    // Control is held by a separate call while A is pressed, so the window sees a shortcut. The
    // virtual key 'A' means the key and not the capital letter, hence <Ctrl+a> without Shift.
    EXPECT_TRUE(input->SendKey(vk::Control, true));
    EXPECT_TRUE(input->IsKeyDown(vk::Control));
    EXPECT_TRUE(input->PressKey('A'));
    EXPECT_TRUE(input->SendKey(vk::Control, false));
    EXPECT_FALSE(input->IsKeyDown(vk::Control));
    const std::string expected = "<Tab><Return><BackSpace><Delete><Left><Home><Ctrl+a>";
    EXPECT_EQ(Received(expected), expected);
    EXPECT_FALSE(input->SendKey(0xFF, true));  // no such key
}

TEST_F(X11Test, WindowsAndTheirPrograms) {
    StartRecorder();
    EXPECT_EQ(windows->ForegroundWindow(), window);
    EXPECT_EQ(windows->WindowAtPoint({50, 50}), window);
    EXPECT_EQ(windows->WindowAtPoint({900, 700}), 0u);
    EXPECT_EQ(windows->WindowProcessId(window), recorder->Pid());
    EXPECT_EQ(windows->FindProcessWindow(recorder->Pid()), window);
    EXPECT_EQ(windows->FindProcessWindow(1), 0u);
    // The service reports the resolved path of the program file, so the helper's path has its
    // symbolic links resolved before the two are compared.
    char real[PATH_MAX];
    ASSERT_NE(realpath(test::HelperPath("nv_test_keyrecorder").c_str(), real), nullptr);
    EXPECT_EQ(windows->WindowExePath(window), real);
    EXPECT_TRUE(windows->ActivateWindow(window));
    // This id names no window. Xlib's default handler ends the process on such an error, so
    // getting past these two lines is part of the test.
    EXPECT_FALSE(windows->ActivateWindow(0x7FFFFFF));
    EXPECT_EQ(windows->WindowExePath(0x7FFFFFF), "");

    // With a window manager the active window is what EWMH says.
    Window root = DefaultRootWindow(own);
    Atom active = XInternAtom(own, "_NET_ACTIVE_WINDOW", False);
    Atom supported = XInternAtom(own, "_NET_SUPPORTED", False);
    // The test plays the window manager: it lists _NET_ACTIVE_WINDOW as supported on the root
    // window. Xlib takes format 32 data as an array of long, whatever the size of long, which is
    // why none is a long.
    XChangeProperty(own, root, supported, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&active), 1);
    long none = 0;
    XChangeProperty(own, root, active, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&none), 1);
    XSync(own, False);
    // The recorder's window was the foreground window above; 0 now shows that the property
    // outranks that answer.
    EXPECT_EQ(windows->ForegroundWindow(), 0u);
    XDeleteProperty(own, root, supported);
    XDeleteProperty(own, root, active);
    XSync(own, False);
}

TEST_F(X11Test, SendTextWithEnterTypesIntoTheWindow) {
    StartRecorder();
    EXPECT_TRUE(SendTextWithEnter(*windows, *input, window, "pw€"));
    EXPECT_EQ(Received("pw€<Return>"), "pw€<Return>");
}

TEST(SendTextWithEnter, EmptyTextDoesNothing) {
    TFakeWindowService windows;
    // Window 5 exists, so the refusal comes from the empty text and not from an unknown window.
    windows.Windows[5] = {};
    TFakeInputService input;
    EXPECT_FALSE(SendTextWithEnter(windows, input, 5, ""));
    EXPECT_TRUE(windows.Activated.empty());
    EXPECT_TRUE(input.Events.empty());
}

TEST_F(X11Test, MouseAndIdleTime) {
    EXPECT_TRUE(input->MoveCursor({123, 45}));
    TScreenPoint p;
    ASSERT_TRUE(input->CursorPos(p));
    EXPECT_EQ(p, (TScreenPoint{123, 45}));
    // Taken before the click, and since is measured after idle is read, so the true idle time
    // cannot exceed since. The 20 ms allow for differences between clocks: with 7 ms gone, up to
    // 27 passes.
    const auto clicked = std::chrono::steady_clock::now();
    EXPECT_TRUE(input->ClickPrimary());
    int64_t idle = input->IdleMilliseconds();
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - clicked);
    EXPECT_GE(idle, 0);
    EXPECT_LE(idle, since.count() + 20) << "the click reset the idle count";
    // The server's idle count grows with real time.
    EXPECT_TRUE(test::PumpUntil([&] { return (idle = input->IdleMilliseconds()) >= 300; })) << idle;
}

TEST_F(X11Test, HotkeysFireWhateverTheLocks) {
    test::EnsureApp();
    auto hotkeys = CreateHotkeyService();
    ASSERT_TRUE(hotkeys->Available());
    std::vector<int> fired;
    hotkeys->SetHotkeyHandler([&](int id) { fired.push_back(id); });
    const TShortCut ctrlAltP = scCtrl | scAlt | 'P';
    ASSERT_TRUE(hotkeys->RegisterGlobalHotKey(214, ctrlAltP));
    // Presses the modifiers around the key and lets them go in reverse order, as a hand would.
    auto press = [&](uint16_t key, TShortCut mods) {
        if (mods & scCtrl) input->SendKey(vk::Control, true);
        if (mods & scAlt) input->SendKey(vk::Menu, true);
        input->PressKey(key);
        if (mods & scAlt) input->SendKey(vk::Menu, false);
        if (mods & scCtrl) input->SendKey(vk::Control, false);
    };
    press('P', scCtrl | scAlt);
    EXPECT_TRUE(test::PumpUntil([&] { return fired.size() == 1; }));
    // An X key grab matches the exact modifier state, locks included, so a grab for Ctrl+Alt alone
    // stays silent under Num Lock or Caps Lock. The next two presses cover Num Lock alone and both
    // locks together.
    input->PressKey(0x90);  // Num Lock on
    press('P', scCtrl | scAlt);
    XkbLockModifiers(own, XkbUseCoreKbd, LockMask, LockMask);
    XSync(own, False);
    press('P', scCtrl | scAlt);
    EXPECT_TRUE(test::PumpUntil([&] { return fired.size() == 3; }));
    press('P', scCtrl);  // not the combination
    press('P', scCtrl | scAlt);  // the keys come in order: once this one fired, the one before had its turn
    // Waits for at least four, so that a wrong extra firing ends the wait and is then caught by
    // the exact comparison.
    EXPECT_TRUE(test::PumpUntil([&] { return fired.size() >= 4; }));
    EXPECT_EQ(fired, (std::vector<int>{214, 214, 214, 214}));

    // A combination another program holds is refused.
    KeyCode t = XKeysymToKeycode(own, XK_t);
    // Mod1Mask is Alt here. The server refuses a second client's grab of the same key and
    // modifiers, and the sync puts this grab in place before the service tries.
    XGrabKey(own, t, ControlMask | Mod1Mask, DefaultRootWindow(own), False, GrabModeAsync, GrabModeAsync);
    XSync(own, False);
    EXPECT_FALSE(hotkeys->RegisterGlobalHotKey(215, scCtrl | scAlt | 'T'));
    EXPECT_FALSE(hotkeys->RegisterGlobalHotKey(216, 0));
    // A good combination still registers after the two refusals.
    EXPECT_TRUE(hotkeys->RegisterGlobalHotKey(217, scCtrl | scShift | vk::Delete));

    EXPECT_TRUE(hotkeys->UnregisterGlobalHotKey(214));
    EXPECT_FALSE(hotkeys->UnregisterGlobalHotKey(214));
    press('P', scCtrl | scAlt);
    test::PumpUntil([] { return false; }, 200);  // a key that must not fire has no event to wait for
    EXPECT_EQ(fired.size(), 4u);
    input->PressKey(0x90);
}

TEST_F(X11Test, ClipboardCopiesCarryTheSecretHintWhileSuspended) {
    test::EnsureApp();
    auto clipboard = CreateClipboardService();
    // An X11 selection is kept by its owner and handed over on request, so this process has to run
    // its event loop while the reader asks; a blocking wait would leave the reader without an
    // answer.
    auto readByAnotherProgram = [] {
        TChild reader({test::HelperPath("nv_test_clipboard")});
        test::PumpUntil([&] { return reader.Exited(); });  // we serve the selection meanwhile
        return reader.Output();
    };
    clipboard->SuspendClipboardHistory(true);
    clipboard->SuspendClipboardHistory(true);
    ASSERT_TRUE(clipboard->SetText("sëcret pw"));
    EXPECT_EQ(readByAnotherProgram(), "text=sëcret pw\nhint=secret\n");
    EXPECT_EQ(clipboard->Text(), "sëcret pw");
    clipboard->RestoreClipboardHistory();  // one restore ends both
    ASSERT_TRUE(clipboard->SetText("plain"));
    EXPECT_EQ(readByAnotherProgram(), "text=plain\nhint=\n");
    clipboard->SuspendClipboardHistory(false);  // the user wants the history: no mark
    ASSERT_TRUE(clipboard->SetText("kept"));
    EXPECT_EQ(readByAnotherProgram(), "text=kept\nhint=\n");
    clipboard->Clear();
    EXPECT_EQ(clipboard->Text(), "");
}

TEST(NoDisplay, ServicesSaySoAndDoNothing) {
    test::EnsureApp();
    const char* display = std::getenv("DISPLAY");
    // Copied because the pointer from getenv need not stay valid once the environment changes.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    {
        // The inner block destroys the services before DISPLAY is put back, so none of them meets
        // a display halfway through.
        auto input = CreateInputService();
        auto windows = CreateWindowService();
        auto hotkeys = CreateHotkeyService();
        EXPECT_FALSE(input->Available());
        EXPECT_FALSE(input->TypeText("x"));
        EXPECT_FALSE(input->PressKey(vk::Return));
        // -1 means unknown, which a caller can tell from 0, a user active just now.
        EXPECT_EQ(input->IdleMilliseconds(), -1);
        EXPECT_FALSE(windows->Available());
        EXPECT_EQ(windows->ForegroundWindow(), 0u);
        EXPECT_EQ(windows->WindowExePath(1), "");
        EXPECT_FALSE(hotkeys->Available());
        EXPECT_FALSE(hotkeys->RegisterGlobalHotKey(214, scCtrl | scAlt | 'P'));
        EXPECT_FALSE(SendTextWithEnter(*windows, *input, 1, "pw"));
    }
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace nv
