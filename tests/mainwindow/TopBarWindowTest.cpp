// The top bar in place of the window, with fakes for the desktop: a change
// of the screens under a docked bar brings the window back and a new bar
// for the new screens later, and the bar's copies and typing go through the
// window's one guard against quick access to different entries.
#include <QTimer>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "browser/AppDeskBar.h"
#include "browser/TopBar.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TypingController.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"
#include "platform_desktop/fake/FakeClipboardService.h"
#include "platform_desktop/fake/FakeDesktopBar.h"
#include "platform_desktop/fake/FakeHotkeyService.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakePointerCapture.h"
#include "platform_desktop/fake/FakeWindowService.h"

namespace {

// The first rectangle is the whole screen and the second its work area, which here ends 40 pixels
// higher (1040 against 1080).
const std::vector<TMonitor> kOneScreen{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
const std::vector<TMonitor> kLargerScreen{{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}, true}};

// The fakes are plain pointers made with the fixture, so a test can still reach them after the
// window has taken them over through Own. SetUp puts the clock, the typing services and the bar's
// desktop in place; OpenWith then builds the window with its entries and installs the bar.
class TopBarWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TMainWindowPlatform platform = MainWindowPlatform();
        platform.Clock = [this] { return Now; };
        SetMainWindowPlatform(platform);
        // Each factory gives away the one fake it names, so it may run once per test; a second run
        // would leave two owners for the same object. The wait function does nothing, so pauses
        // while typing take no time.
        SetTypingPlatform({[this] { return Own(InputFake); }, [this] { return Own(WindowsFake); },
                           [this] { return Own(HotkeysFake); }, [this] { return Own(CaptureFake); },
                           [](int) {}});
        WindowsFake->AtPoint = 77;
        // Every bar gets a desktop with the screens of the moment.
        TAppDeskBar::SetDesktopBarFactory([this] {
            auto d = std::make_unique<TFakeDesktopBar>();
            d->Screens = Screens;
            // Desk only borrows the object that the bar receives, and the next bar overwrites it.
            // It may be used only while the latest bar is alive.
            Desk = d.get();
            return d;
        });
    }
    void TearDown() override {
        // The bar goes first, while the window that made it still exists, and the queued events
        // run before the window itself is destroyed.
        if (Window) Window->TopBar().FreeTopBar();
        nv::test::RunQueued();
        Window.reset();
        // This factory and the typing functions capture the fixture, so they are taken out before
        // it is destroyed.
        TAppDeskBar::SetDesktopBarFactory(nullptr);
        SetTypingPlatform({});
        MainWindowTest::TearDown();
    }
    TfrmPassMain& OpenWith(const std::vector<std::string>& names) {
        g_GroupMode = gmNone;
        TfrmPassMain& w = Open();
        auto clipboard = std::make_unique<TFakeClipboardService>();
        Clip = clipboard.get();
        w.ClipboardCopier().SetClipboardService(std::move(clipboard));
        auto db = std::make_unique<TPassFile>();
        db->Loaded();
        for (const std::string& name : names) {
            TInfo2Item& e = db->Passwords.Add();
            // An entry A gets A-user and A-pass, so a text on the clipboard tells both its entry
            // and its field.
            e.ID = name;
            e.SetLogin(name + "-user");
            e.SetPass(name + "-pass");
        }
        w.DatabaseSession().Open(std::move(db));
        w.CurrentFile() = TCurFile{};
        w.CurrentFile().DisplayFileName = w.CurrentFile().LocalFileName = Dir / "bar.pswd";
        w.EnableFileConnectedFuncs();
        w.Views().BuildTree();
        w.show();
        w.UpdateActions();
        InstallTopBar(w);
        return w;
    }
    TfrmTopBar* Bar() { return qobject_cast<TfrmTopBar*>(Window->TopBar().frmTopBar.data()); }
    TInfo2Item& Entry(int i) { return Window->WorkingFile()->Passwords[i]; }
    template <class T>
    static std::unique_ptr<T> Own(T* fake) {
        return std::unique_ptr<T>(fake);
    }

    qint64 Now = 1'000'000;
    std::vector<TMonitor> Screens = kOneScreen;
    TFakeDesktopBar* Desk = nullptr;
    TFakeInputService* InputFake = new TFakeInputService;
    TFakeWindowService* WindowsFake = new TFakeWindowService;
    TFakeHotkeyService* HotkeysFake = new TFakeHotkeyService;
    TFakePointerCapture* CaptureFake = new TFakePointerCapture;
    TFakeClipboardService* Clip = nullptr;
};

TEST_F(TopBarWindow, AScreenChangeBringsTheWindowBackAndLaterANewBarForTheNewScreens) {
    TopBarMode = 1;
    TfrmPassMain& w = OpenWith({"Mail"});
    w.TopBar().acTopBarExecute();
    // A QPointer turns null when its widget is destroyed, so the test can wait for the old bar to
    // go without touching freed memory.
    QPointer<TfrmTopBar> old = Bar();
    ASSERT_TRUE(old);
    ASSERT_TRUE(old->Docked());
    EXPECT_EQ(old->WorkArea().Width, 1920);

    // Only a work area that changes: the bar stays and follows it.
    Desk->ChangeMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1000}, true}});
    nv::test::RunQueued();
    EXPECT_EQ(Bar(), old.data());

    // Screens is set before the change is reported, because the factory reads it when the next bar
    // is made; otherwise the new bar would still get the 1920 screen.
    Screens = kLargerScreen;
    Desk->ChangeMonitors(Screens);
    ASSERT_TRUE(nv::test::WaitUntil([&] { return old.isNull(); }));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.TopBarActive());
    // The window is back, and the flag together with the 3000 ms timer marks that a bar is still
    // to come.
    EXPECT_TRUE(w.TopBar().TopBarRecreatePending);
    EXPECT_TRUE(w.TopBarTimer->isActive());
    EXPECT_EQ(w.TopBarTimer->interval(), 3000);

    // The timer's tick builds the bar anew, on the screens of now.
    w.TopBar().TopBarTimerTimer();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(w.TopBarActive());
    // Clearing the flag and stopping the timer keeps one screen change from building a bar twice.
    EXPECT_FALSE(w.TopBar().TopBarRecreatePending);
    EXPECT_FALSE(w.TopBarTimer->isActive());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Bar()->Docked());
    EXPECT_EQ(Bar()->WorkArea().Width, 2560);
    EXPECT_EQ(Bar()->BarRect().Right, 2560);

    // A bar made again meanwhile, or a lock, leaves the tick without a second bar.
    old = Bar();
    Screens = kOneScreen;
    Desk->ChangeMonitors(Screens);
    ASSERT_TRUE(nv::test::WaitUntil([&] { return old.isNull(); }));
    w.TopBar().acTopBarExecute();
    QPointer<TfrmTopBar> again = Bar();
    ASSERT_TRUE(again);
    w.TopBar().TopBarTimerTimer();
    EXPECT_EQ(Bar(), again.data());

    Desk->ChangeMonitors(kLargerScreen);
    ASSERT_TRUE(nv::test::WaitUntil([&] { return again.isNull(); }));
    // The lock comes while a rebuild is still due. The tick then makes no bar, yet TopBarActive
    // stays true: it tells the mode to return to, not that a bar exists.
    w.Lock().acLockExecute();
    ASSERT_TRUE(w.ProgramLocked());
    w.TopBar().TopBarTimerTimer();
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_TRUE(w.TopBarActive()) << "the unlock brings the bar back";
}

TEST_F(TopBarWindow, TheBarsCopiesAndTypingAskTheWindowsOneGuard) {
    TfrmPassMain& w = OpenWith({"A", "B"});
    std::vector<std::string> asked;
    bool allow = true;
    w.ClipboardCopier().AskAccessPermission = [&](TInfo2Item* item) {
        asked.push_back(item ? item->ID : "none");
        return allow;
    };
    w.TopBar().acTopBarExecute();
    TfrmTopBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    TInfo2Item* a = &Entry(0);
    TInfo2Item* b = &Entry(1);
    const auto select = [bar](TInfo2Item* e) { bar->DoLocateInfoItem(e); };
    // After is in milliseconds since the step before, and Asked is the whole list so far, not the
    // questions of one step. The order matters: B follows A by 1000 ms and asks, B again does not,
    // A in the main window asks because the bar used B a second before, and B after 4500 ms is
    // past the four seconds and asks nothing.
    const struct {
        const char* Step;
        TInfo2Item* Item;
        qint64 After;
        std::function<void()> Use;
        const char* Asked;  // the questions so far
    } steps[] = {
        {"copy of A's user name", a, 0, [bar] { bar->DataClicked(7); }, ""},
        {"A's password dragged out", a, 1000, [bar] { bar->DataDropped(8, {600, 600}); }, ""},
        {"B's user name dragged out", b, 1000, [bar] { bar->DataDropped(7, {600, 600}); }, "B"},
        {"B's auto-complete", b, 1000, [bar] { bar->acAutocompleteExecute(); }, "B"},
        {"A in the main window", a, 1000,
         [&w, a] {
             std::string none;
             w.ClipboardCopier().CopyItemFieldToClipboard(a, kCopyUser, none);
         },
         "B,A"},
        {"B's insert data after 4 s", b, 4500, [bar] { bar->acInsertDataExecute(); }, "B,A"},
        {"A's password copied, refused", a, 1000, [bar] { bar->DataClicked(8); }, "B,A,A"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        Now += s.After;
        select(s.Item);
        // The answer hangs on the step's name: one containing "refused" gets a no, so renaming a
        // step can change its result.
        allow = std::string(s.Step).find("refused") == std::string::npos;
        s.Use();
        if (CaptureFake->Capturing()) CaptureFake->Release();
        std::string list;
        for (const std::string& n : asked) list += (list.empty() ? "" : ",") + n;
        EXPECT_EQ(list, s.Asked);
    }
    // Had the refusal not held, this would be A-pass; A-user comes from the copy in the main
    // window two steps earlier.
    EXPECT_EQ(Clip->Content, "A-user") << "the refused copy left the clipboard as it was";
}

}  // namespace
