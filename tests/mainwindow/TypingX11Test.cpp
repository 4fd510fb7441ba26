// Typing into a real Qt window on a private Xvfb: the auto-complete pick by
// a click, a sequence with characters the keymap lacks and a value holding a
// token, and a global hotkey pressed through XTest.
#include <chrono>
#include <thread>

#include "MainWindowTestEnv.h"
#include "TestSupport.h"
#include "app/SettingsKeys.h"
#include "browser/TopBar.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/EntryListModel.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"
#include "platform_desktop/fake/FakeClipboardService.h"

namespace {

class TypingX11 : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!test::StartXvfb()) GTEST_SKIP() << "Xvfb is not available";
        SetTypingPlatform({[] { return CreateInputService(); }, [] { return CreateWindowService(); },
                           [] { return CreateHotkeyService(); }, [] { return CreatePointerCapture(); }, nullptr});
        Target = std::make_unique<test::TChild>(std::vector<std::string>{NV_TYPING_TARGET_EXE});
        std::string line;
        ASSERT_TRUE(Target->ReadLine(line)) << Target->Output();
        ASSERT_EQ(line, "ready");
        Keys = CreateInputService();
        ASSERT_TRUE(Keys->Available());
        // Without a window manager the keyboard follows the pointer.
        Keys->MoveCursor(kInTarget);
    }
    void TearDown() override {
        Target.reset();
        SetTypingPlatform({});
        MainWindowTest::TearDown();
    }
    TfrmPassMain& OpenWith(const char* user, const char* pass, const char* sequence) {
        g_GroupMode = gmNone;
        TfrmPassMain& w = Open();
        w.ClipboardCopier().SetClipboardService(std::make_unique<TFakeClipboardService>());
        auto* db = new TPassFile;
        db->Loaded();
        TInfo2Item& e = db->Passwords.Add();
        e.ID = "Mail";
        e.SetLogin(user);
        e.SetPass(pass);
        e.Template = sequence;
        Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().DisplayFileName = Window->CurrentFile().LocalFileName = Dir / "x11.pswd";
        w.EnableFileConnectedFuncs();
        w.Views().BuildTree();
        w.Views().SelectItem("", e.FingerPrint());
        w.show();
        w.UpdateActions();
        return w;
    }
    // The target's text once it is as long as expected (or the time is up).
    std::string Received(const std::string& expected) {
        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            QTest::qWait(20);
            const std::string& out = Target->Output();
            const size_t last = out.rfind("text=");
            if (last == std::string::npos) continue;
            const size_t eol = out.find('\n', last);
            if (eol == std::string::npos) continue;
            text = out.substr(last + 5, eol - last - 5);
            if (text.size() >= expected.size()) break;
        }
        return text;
    }

    static constexpr TScreenPoint kInTarget{300, 250};
    std::unique_ptr<test::TChild> Target;
    std::unique_ptr<IInputService> Keys;
};

TEST_F(TypingX11, TheSequenceArrivesExactlyWhereTheUserClicked) {
    DragDelay = 50;
    TfrmPassMain& w = OpenWith("bob", "äß€<TAB><DELAY=9000>", "<USER><TAB><PASS><ENTER>");
    w.acAutoCompletion->trigger();
    ASSERT_TRUE(w.Typing().AutoCompleteModeActive());
    // The user's click: taken by the capture, then the sequence clicks there itself.
    Keys->ClickPrimary();
    ASSERT_TRUE(test::PumpUntil([&w] { return !w.Typing().AutoCompleteModeActive(); }));
    EXPECT_EQ(Received("bob\\täß€<TAB><DELAY=9000>\\n"), "bob\\täß€<TAB><DELAY=9000>\\n");
    EXPECT_NE(w.Typing().TargetWindow(), 0u);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(TypingX11, AHotkeyPressedOnTheDesktopReachesTheProgram) {
    DragDelay = 50;
    OpenWith("bob", "pw", "");
    // Ctrl+Alt+U as the user presses and lets go of it.
    for (uint16_t key : {vk::Control, vk::Menu, uint16_t('U')}) Keys->SendKey(key, true);
    for (uint16_t key : {uint16_t('U'), vk::Menu, vk::Control}) Keys->SendKey(key, false);
    EXPECT_EQ(Received("bob"), "bob");
    // Ctrl+Alt+O types the password where the keyboard focus is.
    for (uint16_t key : {vk::Control, vk::Menu, uint16_t('O')}) Keys->SendKey(key, true);
    for (uint16_t key : {uint16_t('O'), vk::Menu, vk::Control}) Keys->SendKey(key, false);
    EXPECT_EQ(Received("bobpw"), "bobpw");
}

}  // namespace

namespace {

// The top bar in place of the window: its capture takes the click on the
// desktop, finds the window there and its program, and types into it.
TEST_F(TypingX11, TheTopBarsCaptureTypesIntoTheClickedWindow) {
    DragDelay = 50;
    TfrmPassMain& w = OpenWith("carol", "pw2", "<USER><TAB><PASS>");
    InstallTopBar(w);
    w.TopBar().acTopBarExecute();
    auto* bar = qobject_cast<TfrmTopBar*>(w.TopBar().frmTopBar.data());
    ASSERT_NE(bar, nullptr);
    bar->SelectItem("", w.WorkingFile()->Passwords[0].FingerPrint());
    ASSERT_NE(bar->SelectedItem(), nullptr);
    // The window under the point and its program, as the suggest mode names it.
    IWindowService* windows = w.Typing().Windows();
    ASSERT_NE(windows, nullptr);
    const TWindowId target = windows->WindowAtPoint(kInTarget);
    ASSERT_NE(target, 0u);
    EXPECT_EQ(windows->WindowProcessId(target), Target->Pid());
    EXPECT_NE(windows->WindowExePath(target).find("nv_test_typing_target"), std::string::npos);

    bar->acAutocompleteExecute();
    ASSERT_TRUE(bar->ModePending());
    Keys->ClickPrimary();
    ASSERT_TRUE(test::PumpUntil([bar] { return !bar->ModePending(); }));
    EXPECT_EQ(Received("carol\\tpw2"), "carol\\tpw2");
    // Shift on a field: its value typed where the next click lands (the typing's
    // double click there takes the word under it).
    bar->StartTypeText("-more");
    ASSERT_TRUE(bar->ModePending());
    Keys->ClickPrimary();
    ASSERT_TRUE(test::PumpUntil([bar] { return !bar->ModePending(); }));
    EXPECT_EQ(Received("carol\\t-more"), "carol\\t-more") << Target->Output();
    w.TopBar().NormalMode(nullptr);
}

}  // namespace
