// The stand-alone keyboard on a private X server with openbox: keys clicked on
// it reach another program's window, which keeps the focus; a second start
// hands over to the first; the close message ends it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "TestSupport.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/VirtualKeyboardClient.h"
#include "platform_desktop/WindowService.h"
#include "virtualkeyboard/VirtualKeyboard.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using namespace nv;

namespace {

TempFolder* g_Home = nullptr;
test::TChild* g_Wm = nullptr;
Display* g_Display = nullptr;

// Once its startup command marked the root window: it manages new windows then.
bool WindowManagerUp() {
    const Atom started = XInternAtom(g_Display, test::kOpenboxStartedAtom, False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    const bool up = XGetWindowProperty(g_Display, DefaultRootWindow(g_Display), started, 0, 1, False, AnyPropertyType,
                                       &type, &format, &count, &after, &data) == Success &&
                    count == 1;
    if (data) XFree(data);
    return up;
}

// A private X server with openbox, a fresh profile, and the Qt application on it.
class TXEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        g_Home = new TempFolder;
        const std::string runtime = *g_Home / "run";
        mkdir(runtime.c_str(), 0700);
        setenv("HOME", (*g_Home / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (*g_Home / "home/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (*g_Home / "home/.local/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // The keyboard program is judged by its exit code: what the X and font
        // libraries keep to the end is no leak of its own (sanitizer builds).
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
        ASSERT_TRUE(test::StartXvfb()) << "Xvfb did not start";
        g_Display = XOpenDisplay(nullptr);
        ASSERT_NE(g_Display, nullptr);
        g_Wm = new test::TChild({"openbox", "--sm-disable", "--startup", test::kOpenboxStartedCommand});
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kWaitMs);
        while (!WindowManagerUp() && std::chrono::steady_clock::now() < end) usleep(20000);
        ASSERT_TRUE(WindowManagerUp()) << "openbox did not start";
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "nv_tests_virtualkeyboard_x11";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    void TearDown() override {
        delete g_Wm;  // ends openbox
        g_Wm = nullptr;
    }
};

const auto* const g_Env = ::testing::AddGlobalTestEnvironment(new TXEnvironment);

bool SetLayout(const std::string& layout) {
    const std::string command = "setxkbmap " + layout + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

TWindowId FocusedWindow() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(g_Display, &focus, &revert);
    return focus;
}

// WM_STATE of a client window: 1 normal, 3 iconic, -1 none.
long WmState(TWindowId window) {
    const Atom state = XInternAtom(g_Display, "WM_STATE", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(g_Display, window, state, 0, 2, False, state, &type, &format, &count, &after, &data) ==
            Success &&
        count >= 1)
        value = reinterpret_cast<long*>(data)[0];
    if (data) XFree(data);
    return value;
}

// What the recorder received after `from`, without its focus notes.
std::string Typed(test::TChild& recorder, size_t from) {
    std::string all = recorder.Output().substr(from);
    for (const char* note : {"<FocusIn>", "<FocusOut>"})
        for (size_t at; (at = all.find(note)) != std::string::npos;) all.erase(at, std::string(note).size());
    return all;
}

}  // namespace

TEST(StandAloneKeyboardX11, ClickedKeysReachTheTargetWhichKeepsTheFocus) {
    ASSERT_TRUE(SetLayout("de"));
    TMemoryKeyStore keys;
    SetKeyStore(&keys);
    SetVirtualKeyboardPlatform({});
    test::TChild recorder({test::HelperPath("nv_test_keyrecorder"), "-focus"});
    std::string line;
    ASSERT_TRUE(recorder.ReadLine(line)) << recorder.Output();
    ASSERT_EQ(line.rfind("ready ", 0), 0u) << line;
    const TWindowId target = std::stoull(line.substr(6));
    auto windows = CreateWindowService();
    auto input = CreateInputService();
    ASSERT_TRUE(windows->Available() && input->Available());
    windows->ActivateWindow(target);
    ASSERT_TRUE(test::PumpUntil([&] { return windows->ForegroundWindow() == target; }))
        << "active: " << windows->ForegroundWindow() << ", target: " << target;
    // The spacing acute of the German dead key is no key of the layout: it goes on a spare key.
    ASSERT_EQ(XKeysymToKeycode(g_Display, XK_acute), 0);

    {
        TfrmVirtualKbd kbd(nullptr, TKeyboardRole::StandAlone);
        kbd.move(350, 320);
        kbd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kbd, test::kWaitMs));
        // Placed once the window manager has mapped it.
        ASSERT_TRUE(test::PumpUntil([&] { return WmState(kbd.winId()) == 1; })) << WmState(kbd.winId());
        // The window asks for no focus: no input hint, no WM_TAKE_FOCUS.
        XWMHints* hints = XGetWMHints(g_Display, kbd.winId());
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE((hints->flags & InputHint) && !hints->input);
        XFree(hints);
        Atom* protocols = nullptr;
        int count = 0;
        if (XGetWMProtocols(g_Display, kbd.winId(), &protocols, &count)) {
            for (int i = 0; i < count; ++i)
                EXPECT_NE(protocols[i], XInternAtom(g_Display, "WM_TAKE_FOCUS", False));
            XFree(protocols);
        }
        EXPECT_EQ(windows->ForegroundWindow(), target) << "showing the keyboard took the focus";
        ASSERT_TRUE(test::PumpUntil([&] { return kbd.LastWnd() == target; })) << kbd.LastWnd();
        EXPECT_EQ(kbd.lblLangId->text(), QStringLiteral("DE"));

        const size_t start = recorder.Output().size();
        auto click = [&](QToolButton* key, const std::function<bool()>& done) {
            ASSERT_NE(key, nullptr);
            const QPoint at = key->mapToGlobal(key->rect().center());
            input->MoveCursor({at.x(), at.y()});
            input->ClickPrimary();
            EXPECT_TRUE(test::PumpUntil(done)) << key->objectName().toStdString() << ": "
                                                     << Typed(recorder, start);
        };
        auto typed = [&](const std::string& text) { return [&, text] { return Typed(recorder, start) == text; }; };
        click(kbd.Key(2, 2), typed("q"));
        click(kbd.KeyOfCode(0x10), [&] { return kbd.ShiftDown(); });
        click(kbd.Key(1, 2), typed("q!"));
        EXPECT_FALSE(kbd.ShiftDown()) << "a character releases the latch";
        click(kbd.KeyOfCode(vkbd::kAltGr), [&] { return kbd.CtrlDown() && kbd.AltDown(); });
        click(kbd.Key(2, 2), typed("q!@"));
        click(kbd.Key(1, 13), typed("q!@\u00B4"));
        click(kbd.Key(1, 14), typed("q!@\u00B4<BackSpace>"));

        EXPECT_EQ(recorder.Output().find("<FocusOut>", start), std::string::npos) << recorder.Output();
        EXPECT_EQ(windows->ForegroundWindow(), target);
        EXPECT_EQ(FocusedWindow(), target);
    }
    SetLayout("us");
    SetKeyStore(nullptr);
}

TEST(StandAloneKeyboardX11, ASecondStartHandsOverAndTheCloseMessageEndsIt) {
    const std::string exe = NV_VIRTKBD_EXE;
    auto windows = CreateWindowService();
    test::TChild first({exe, "300:200"});
    TWindowId window = 0;
    ASSERT_TRUE(test::PumpUntil([&] { return (window = windows->FindProcessWindow(first.Pid())) != 0; }));
    TVirtualKeyboardClient client(exe);
    client.SetPollInterval(100);
    ASSERT_TRUE(test::PumpUntil([&] { return client.Running() && client.Shown(); }));
    TScreenRect rect;
    ASSERT_TRUE(test::PumpUntil([&] { return windows->WindowRect(window, rect) && WmState(window) == 1; }))
        << WmState(window);
    EXPECT_NEAR(rect.Left, 300, 2);
    EXPECT_NEAR(rect.Top, 200, 2);

    // Minimised, then started again: the second start ends, the first comes back.
    XIconifyWindow(g_Display, window, DefaultScreen(g_Display));
    XFlush(g_Display);
    ASSERT_TRUE(test::PumpUntil([&] { return WmState(window) == 3; })) << WmState(window);
    test::TChild second({exe});
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return WmState(window) == 1; })) << "still minimised: " << WmState(window);
    EXPECT_FALSE(first.Exited());

    bool gone = false;
    QObject::connect(&client, &TVirtualKeyboardClient::Changed, [&](bool shown) { gone = !shown; });
    EXPECT_TRUE(client.Close());
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return gone; }));
    EXPECT_FALSE(client.Close()) << "nobody answers any more";
    // The placement went into the key store all programs share.
    const std::string store = test::ReadFileText(*g_Home / "home/.config/Orlimet/Norvane 16/keystore.ini");
    EXPECT_NE(store.find("[Virtual Keyboard]"), std::string::npos) << store;
    EXPECT_NE(store.find("PosLeft="), std::string::npos) << store;

    // The client starts it, as the file tools do, and closes it again.
    ASSERT_TRUE(client.Start(500, 100));
    EXPECT_TRUE(test::PumpUntil([&] { return client.Shown(); }));
    EXPECT_TRUE(client.Close());
    EXPECT_TRUE(test::PumpUntil([&] { return !client.Shown(); }));
}

TEST(StandAloneKeyboardX11, WithoutX11ItStillStartsAndCloses) {
    const std::string exe = NV_VIRTKBD_EXE;
    // Its notice stays open while the close message comes.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    test::TChild keyboard({exe});
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    TVirtualKeyboardClient client(exe);
    ASSERT_TRUE(test::PumpUntil([&] { return client.Running(); }));
    EXPECT_TRUE(client.Close());
    EXPECT_EQ(keyboard.Wait(), 0);
}

// The application object lives to the end of the process, and with it what
// the X and desktop-bus client libraries keep.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
