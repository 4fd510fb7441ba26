// Typing into other windows, the clipboard copies and their clearing, the
// hotkeys, the tray icon and the top-bar switch in the window, with fakes
// for the desktop: what is typed, copied and registered.
#include <QSystemTrayIcon>
#include <QToolButton>

#include <unistd.h>
#include <QTimer>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "mainwindow/EntryListModel.h"
#include "base/Stream.h"
#include "gui/Storage.h"
#include "gui/WarningStorage.h"
#include "mainwindow/AutoCompleteSequence.h"
#include "mainwindow/MainWindowPlatform.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"
#include "platform_desktop/fake/FakeClipboardService.h"
#include "platform_desktop/fake/FakeHotkeyService.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakePointerCapture.h"
#include "platform_desktop/fake/FakeWindowService.h"

namespace {

// Turns the steps into one line so that a case can be compared as text: parts are joined with a
// bar between blanks, and a key with Extended set gets an x, as in key:35x. A step with an empty
// text would still show as "text:", so it could not slip through unseen.
std::string Render(const std::vector<TSequenceStep>& steps) {
    std::string out;
    for (const TSequenceStep& s : steps) {
        if (!out.empty()) out += " | ";
        switch (s.Kind) {
            case TSequenceStep::skText: out += "text:" + s.Text; break;
            case TSequenceStep::skKey: out += "key:" + std::to_string(s.Key) + (s.Extended ? "x" : ""); break;
            case TSequenceStep::skDelay: out += "delay:" + std::to_string(s.DelayMs); break;
            case TSequenceStep::skClear: out += "clear"; break;
        }
    }
    return out;
}

TEST(Sequence, TokensAreFoundBeforeTheValuesGoIn) {
    // The password contains a TAB token and the PIN a DELAY token. If the values went in before
    // the tokens were looked for, the cases would show an extra key:9 or a delay:5000 step.
    const TSequenceValues values{"bob", "pw<TAB>x", {{"PIN", "<DELAY=5000>"}, {"Code", "42"}}};
    // Token names match in either case. A delay of 40000 and one that is not a number both come
    // out as 0, and text beside a delay is dropped. A key token with text before it stays plain
    // text. A line break in the sequence ends a step, while the character 0x03 becomes CR LF
    // inside one. The literal with 0x03 is split in two because the hex escape would otherwise
    // swallow the c as a further digit.
    const struct {
        const char* Name;
        const char* Sequence;
        const char* Steps;
    } cases[] = {
        {"default", "<USER><TAB><PASS><ENTER>", "text:bob | key:9 | text:pw<TAB>x | key:13"},
        {"lower case", "<user><tab><pass><Enter>", "text:bob | key:9 | text:pw<TAB>x | key:13"},
        {"delays", "<USER><DELAY=500><delay=40000><DELAY=x>", "text:bob | delay:500 | delay:0 | delay:0"},
        {"text beside a delay is not typed", "a<DELAY=20>b", "delay:20"},
        {"key token with text is typed", "x<TAB><END>", "text:x<TAB> | key:35x"},
        {"blank beside a token", " <TAB>", "text: <TAB>"},
        {"clear", "<clear><USER>", "clear | text:bob"},
        {"custom fields by name", "<pin>-<CODE>-<Unknown>", "text:<DELAY=5000>-42-<Unknown>"},
        {"line breaks and 0x03", "a\r\nb\x03" "c", "text:a | text:b\r\nc"},
    };
    for (const auto& c : cases) EXPECT_EQ(Render(ParseSequence(c.Sequence, values)), c.Steps) << c.Name;

    // A user name that reads like a placeholder is typed as it is, not replaced by the password.
    EXPECT_EQ(Render(ParseSequence("<USER>", {"<PASS>", "secret", {}})), "text:<PASS>");
    // Lines empty once the values are in are left out.
    EXPECT_EQ(Render(ParseSequence("<USER><TAB><PASS>", {"", "pw", {}})), "key:9 | text:pw");
}

// The fakes are plain pointers made with the fixture; the window takes them over through Own, and
// the test goes on reading them. Input events and pauses land in one list, InputFake->Events, so
// their order can be checked, while Clip holds the copies and HotkeysFake the registered keys.
class Typing : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TMainWindowPlatform platform = MainWindowPlatform();
        platform.Clock = [this] { return Now; };
        SetMainWindowPlatform(platform);
        // The last function logs a pause as "wait:" with its milliseconds instead of sleeping, so
        // the tests take no real time and still see where each pause falls. Each factory hands
        // over its one fake and may run only once.
        SetTypingPlatform({[this] { return Own(InputFake); }, [this] { return Own(WindowsFake); },
                           [this] { return Own(HotkeysFake); }, [this] { return Own(CaptureFake); },
                           [this](int ms) { InputFake->Events.push_back("wait:" + std::to_string(ms)); }});
        WindowsFake->AtPoint = 77;
    }
    void TearDown() override {
        SetTypingPlatform({});
        MainWindowTest::TearDown();
    }
    // The window showing a database with the entries that fill makes; the first is selected.
    TfrmPassMain& OpenWith(const std::function<void(TPassFile&)>& fill) {
        g_GroupMode = gmNone;
        TfrmPassMain& w = Open();
        auto clipboard = std::make_unique<TFakeClipboardService>();
        Clip = clipboard.get();
        w.ClipboardCopier().SetClipboardService(std::move(clipboard));
        auto* db = new TPassFile;
        db->Loaded();
        // The entries are added before the session takes the database over. Some tests keep entry
        // pointers from fill, so an entry has to stay at its address when more are added.
        fill(*db);
        Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().DisplayFileName = Window->CurrentFile().LocalFileName = Dir / "typing.pswd";
        w.EnableFileConnectedFuncs();
        w.Views().BuildTree();
        if (db->Passwords.Count() > 0) w.Views().SelectItem("", db->Passwords[0].FingerPrint());
        w.show();
        w.UpdateActions();
        return w;
    }
    static TInfo2Item& Add(TPassFile& db, const char* name, const char* user, const char* pass) {
        TInfo2Item& e = db.Passwords.Add();
        e.ID = name;
        e.SetLogin(user);
        e.SetPass(pass);
        return e;
    }
    std::vector<std::string> EventsAfter(size_t from) const {
        // Skips the first events, as many as from says, so a test sees just what its action added;
        // from must not exceed the size of the list.
        return {InputFake->Events.begin() + static_cast<std::ptrdiff_t>(from), InputFake->Events.end()};
    }
    template <class T>
    static std::unique_ptr<T> Own(T* fake) {
        return std::unique_ptr<T>(fake);
    }

    qint64 Now = 1'000'000;
    TFakeInputService* InputFake = new TFakeInputService;
    TFakeWindowService* WindowsFake = new TFakeWindowService;
    TFakeHotkeyService* HotkeysFake = new TFakeHotkeyService;
    TFakePointerCapture* CaptureFake = new TFakePointerCapture;
    TFakeClipboardService* Clip = nullptr;
};

TEST_F(Typing, AutoCompleteTypesTheSequenceWhereTheUserClicks) {
    DragDelay = 150;
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw<TAB>").Template = DefaultSequence; });
    // A text that no step copies, so the emptying at the end can be seen.
    Clip->Content = "before";
    w.acAutoCompletion->trigger();
    ASSERT_TRUE(w.Typing().AutoCompleteModeActive());
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(w.Typing().frmAutoCompleteMode);
    EXPECT_EQ(w.Typing().frmAutoCompleteMode->windowTitle(), QStringLiteral("Norvane 16 - auto-complete mode"));

    // A click on the mode window only ends the mode.
    const QPoint inside = w.Typing().frmAutoCompleteMode->frameGeometry().center();
    ASSERT_TRUE(CaptureFake->Click({inside.x(), inside.y()}));
    EXPECT_FALSE(w.Typing().AutoCompleteModeActive());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(InputFake->TypedText(), "");

    // A click elsewhere types there: two clicks, then each step followed by the drag delay.
    Now += 10000;
    w.acAutoCompletion->trigger();
    const size_t from = InputFake->Events.size();
    ASSERT_TRUE(CaptureFake->Click({3, 590}));
    // The wait after the two clicks, one after each of the four steps and one more at the end make
    // six pauses. A key is a down and an up event, text is one event, and the TAB token inside the
    // password arrives as plain characters, not as key 9.
    EXPECT_EQ(EventsAfter(from), (std::vector<std::string>{
                                     "move:3,590", "click", "click", "wait:150",              //
                                     "text:bob", "wait:150", "key:9 down", "key:9 up", "wait:150",  //
                                     "text:pw<TAB>", "wait:150", "key:13 down", "key:13 up", "wait:150",
                                     "wait:150"}));
    EXPECT_EQ(w.Typing().TargetWindow(), 77u);
    EXPECT_FALSE(w.Typing().AutoCompleteModeActive());
    EXPECT_FALSE(w.Typing().frmAutoCompleteMode);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Clip->Content, "");  // emptied at the end, whatever it held
    EXPECT_FALSE(w.ClipboardCopier().InClipboardChain());
}

// An address the user does not let open ends the auto-complete before it starts.
TEST_F(Typing, AutoCompleteEndsWhenItsAddressMayNotOpen) {
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Share", "bob", "pw").SetURL("smb://files/share"); });
    // The setting is global, so its value is kept and put back at the end.
    const bool open = OpenURLonAutoComplete;
    OpenURLonAutoComplete = true;
    TDialogScript script;
    script.Then(Click(QStringLiteral("Do not allow")));
    // A refusal leaves by EAbort, and by then the mode must be off and its window gone. The method
    // is called directly, so the exception reaches the test.
    EXPECT_THROW(w.Typing().acAutoCompletionExecute(), EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(w.Typing().AutoCompleteModeActive());
    EXPECT_FALSE(w.Typing().frmAutoCompleteMode);
    OpenURLonAutoComplete = open;
}

TEST_F(Typing, CapsLockIsTurnedOffForTheSequenceAndOnAgain) {
    DragDelay = 0;
    TfrmPassMain& w = OpenWith([](TPassFile& db) {
        TInfo2Item& e = Add(db, "Mail", "bob", "Pw");
        e.Template = "<PASS>";
    });
    InputFake->CapsLock = true;
    w.Typing().RunAutoCompleteSequence(w.Views().GetSelectedItem(), {1, 1});
    // The first three events, skipped here, are the move and the two clicks. Key 20 is pressed
    // before the text and again after it, so the password is typed with caps lock off and the lock
    // ends as it was. With a drag delay of 0 no pauses are logged.
    EXPECT_EQ(EventsAfter(3), (std::vector<std::string>{"key:20 down", "key:20 up", "text:Pw", "key:20 down",
                                                         "key:20 up"}));
    EXPECT_TRUE(InputFake->CapsLock);
}

TEST_F(Typing, PasteMethodsGoThroughTheClipboardAndClearTheirCopy) {
    DragDelay = 0;
    // The first two methods paste with a key pair: the first key down is the last one up, then 100
    // ms pass. The other two send the text itself, with 0x03 turned into CR LF.
    const struct {
        TAutoCompleteMethod Method;
        std::vector<std::string> Keys;
    } cases[] = {
        {acCP1, {"key:16 down", "key:45 down", "key:45 up", "key:16 up", "wait:100"}},
        {acCP2, {"key:17 down", "key:86 down", "key:86 up", "key:17 up", "wait:100"}},
        {acKbd, {"text:a\r\nb"}},
        {acWM1, {"text:a\r\nb"}},
    };
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Method);
        w.Views().GetSelectedItem()->ACM = c.Method;
        const size_t from = InputFake->Events.size();
        const int writes = Clip->Writes;
        // The literal is in two pieces because b is a hex digit and would join the escape.
        w.Typing().TypeIntoWindow(w.Views().GetSelectedItem(), "a\x03" "b");
        EXPECT_EQ(EventsAfter(from), c.Keys);
        const bool pasted = c.Method == acCP1 || c.Method == acCP2;
        // The one write is the copy made for the paste; emptying the clipboard afterwards does not
        // count as a write in the fake.
        EXPECT_EQ(Clip->Writes - writes, pasted ? 1 : 0);
        EXPECT_EQ(Clip->Content, "");
        EXPECT_FALSE(w.ClipboardCopier().HasLastCopiedText());
    }
    // A text that is blank types nothing.
    const size_t from = InputFake->Events.size();
    w.Typing().TypeIntoWindow(nullptr, "  ");
    EXPECT_EQ(InputFake->Events.size(), from);
}

TEST_F(Typing, WithoutADisplayTypingSaysSoOnceAndTheRestWorks) {
    SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
    InputFake->Present = false;
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw").Template = "<PASS>"; });
    w.acAutoCompletion->trigger();
    EXPECT_FALSE(w.Typing().AutoCompleteModeActive());
    Now += 10000;
    w.acAutoCompletion->trigger();
    w.GlobalHotkeys().WMTypeHotkey(kHotkeyPass);
    const std::string events = ReadFileBytes(Dir / "events");
    const std::string notice = "notification Typing into other windows and the global hotkeys need an X11 session.";
    EXPECT_NE(events.find(notice), std::string::npos) << events;
    // The first and the last place of the notice are the same, so three attempts, two by the
    // action and one by the hotkey, gave one notice.
    EXPECT_EQ(events.find(notice), events.rfind(notice));
    // Copying still works.
    w.acCopyUserToClip->trigger();
    EXPECT_EQ(Clip->Content, "bob");
}

TEST_F(Typing, DraggingAButtonOntoAnotherWindowTypesItsValue) {
    DragDelay = 150;
    TInfo2Item* other = nullptr;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        Add(db, "Mail", "bob", "s3cret");
        other = &Add(db, "Other", "eve", "x");
    });
    ASSERT_TRUE(w.Typing().tbSmall2 && w.Typing().tbSmall3 && w.Typing().tbSmall6);
    const QPoint drop(400, 300);
    // Performs a whole drag by hand: press in the button, 300 ms on the clock, a move with the
    // left button held, and release at the drop point. Events are cleared first, so the result and
    // TypedText cover this drag alone.
    const auto drag = [&](QToolButton* button) {
        InputFake->Events.clear();
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(2, 2));
        Now += 300;
        QMouseEvent move(QEvent::MouseMove, QPointF(drop), button->mapToGlobal(QPointF(drop)), Qt::LeftButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(button, &move);
        QTest::mouseRelease(button, Qt::LeftButton, {}, drop);
        return InputFake->Events;
    };
    // The drop point is relative to the button, but the typing works in screen coordinates, so the
    // expected move is worked out through mapToGlobal.
    const QPoint at = w.Typing().tbSmall3->mapToGlobal(drop);
    const std::string move = "move:" + std::to_string(at.x()) + "," + std::to_string(at.y());
    EXPECT_EQ(drag(w.Typing().tbSmall3),
              (std::vector<std::string>{move, "click", "wait:150", "click", "wait:150", "text:s3cret"}));
    EXPECT_EQ(w.Typing().TargetWindow(), 77u);
    EXPECT_EQ(Clip->Writes, 0);  // a drag, not a copy
    EXPECT_EQ(InputFake->TypedText(), "s3cret");
    drag(w.Typing().tbSmall2);
    EXPECT_EQ(InputFake->TypedText(), "bob");

    // Over the program's own window nothing is typed.
    WindowsFake->Windows[77].Pid = ::getpid();
    // Window 77 now carries this process's id, so the drop counts as one onto the program itself.
    drag(w.Typing().tbSmall3);
    EXPECT_EQ(InputFake->TypedText(), "");

    // A plain click copies.
    QTest::mouseClick(w.Typing().tbSmall3, Qt::LeftButton);
    EXPECT_EQ(Clip->Content, "s3cret");

    // Dragged right after another entry was used, the same guard as a copy asks first.
    WindowsFake->Windows[77].Pid = 4242;
    int asked = 0;
    w.ClipboardCopier().AskAccessPermission = [&](TInfo2Item*) { return ++asked, false; };
    std::string none;
    // Five seconds put the last use of Mail out of reach, so copying from Other raises no
    // question. The drag of Mail follows after only 300 ms and is the one that asks; refused, it
    // types nothing.
    Now += 5000;
    w.ClipboardCopier().CopyItemFieldToClipboard(other, kCopyUser, none);
    drag(w.Typing().tbSmall2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(InputFake->TypedText(), "");
}

// ---- clipboard -----------------------------------------------------------------

TEST_F(Typing, TheClipboardIsClearedAfterTheDelayOnlyWhileItHoldsTheCopy) {
    ClipDel = 60;
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "s3cret"); });
    // Starts the timer with no delay, so its handler runs now; whether the time is up is judged by
    // Now and not by the timer.
    const auto fireTimer = [&w] {
        w.ClipboardCopier().ClipboardTimer->start(0);
        nv::test::RunQueued();
    };
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile);
        w.acCopyPassToClip->trigger();
        EXPECT_EQ(Clip->Content, "s3cret");
        EXPECT_TRUE(Clip->Secret);
        EXPECT_TRUE(w.ClipboardCopier().IsLastCopiedText("s3cret"));
        EXPECT_EQ(w.ClipboardCopier().ClipboardTimer->interval(), 60000);
        ASSERT_TRUE(w.ClipboardCopier().ClipboardTimer->isActive());
        // Early: the timer waits again for the rest of the delay.
        Now += 59000;
        // 59 of the 60 seconds are over: the handler must keep the copy and set the timer to the
        // remaining 1000 ms.
        fireTimer();
        EXPECT_EQ(Clip->Content, "s3cret");
        EXPECT_EQ(w.ClipboardCopier().ClipboardTimer->interval(), 1000);
        if (changedMeanwhile) Clip->Content = "the user's own";
        Now += 1000;
        fireTimer();
        EXPECT_EQ(Clip->Content, changedMeanwhile ? "the user's own" : "");
        // Clearing also forgets the copy. When the clipboard holds something else, nothing is
        // cleared and the copy stays remembered.
        EXPECT_EQ(w.ClipboardCopier().HasLastCopiedText(), changedMeanwhile);
        EXPECT_FALSE(w.ClipboardCopier().Clipboard()->ClipboardHistorySuspended());
        Now += 10000;
    }

    // No clearing at all with ClipDel 0.
    ClipDel = 0;
    w.acCopyUserToClip->trigger();
    EXPECT_EQ(Clip->Content, "bob");
    EXPECT_FALSE(w.ClipboardCopier().ClipboardTimer->isActive());
}

TEST_F(Typing, TheCopyIsClearedAtLockAndAtClose) {
    const std::string path = WriteDatabase("lock.pswd", "pw");
    TfrmPassMain& w = Open();
    auto clipboard = std::make_unique<TFakeClipboardService>();
    Clip = clipboard.get();
    w.ClipboardCopier().SetClipboardService(std::move(clipboard));
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
    // This has to be a variable: the copier takes the string by reference and overwrites it, which
    // is why it is filled again before the second copy.
    std::string text = "copied";
    w.ClipboardCopier().CopyItemFieldToClipboard(nullptr, kCopyText, text);
    EXPECT_NE(text, "copied");  // the caller's copy is wiped
    EXPECT_EQ(Clip->Content, "copied");
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_EQ(Clip->Content, "");

    Now += 10000;
    text = "again";
    w.ClipboardCopier().CopyItemFieldToClipboard(nullptr, kCopyText, text);
    w.acExitExecute();
    EXPECT_EQ(Clip->Content, "");
}

TEST_F(Typing, AnotherEntryWithinFourSecondsAsksFirst) {
    TInfo2Item* a = nullptr;
    TInfo2Item* b = nullptr;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        a = &Add(db, "A", "alice", "pa");
        b = &Add(db, "B", "", "");
        b->SetURL("https://b.example");
    });
    std::vector<std::string> asked;
    bool allow = false;
    w.ClipboardCopier().AskAccessPermission = [&](TInfo2Item* item) {
        asked.push_back(item ? item->ID : "none");
        return allow;
    };
    std::string none;
    // The steps run in order, After being the milliseconds since the one before. A at 0 and again
    // after 1000 ms asks nothing; B a second later asks and is refused, so the clipboard keeps
    // "pa"; B after 5000 ms goes through unasked. Asked counts the questions up to and including
    // the step.
    const struct {
        TInfo2Item* Item;
        int Kind;
        qint64 After;
        const char* Copied;  // the clipboard afterwards
        size_t Asked;
    } steps[] = {
        {a, kCopyUser, 0, "alice", 0},
        {a, kCopyPass, 1000, "pa", 0},              // the same entry: no question
        {b, kCopyURL, 1000, "pa", 1},               // another one, refused
        {b, kCopyURL, 5000, "https://b.example", 1},  // after 4 s
        {b, kCopyPass, 1000, "https://b.example", 1},  // empty: nothing copied, yet a use
        {a, kCopyTAN, 1000, "https://b.example", 2},   // asked again; no TAN anyway
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Copied);
        Now += s.After;
        w.ClipboardCopier().CopyItemFieldToClipboard(s.Item, s.Kind, none);
        EXPECT_EQ(Clip->Content, s.Copied);
        EXPECT_EQ(asked.size(), s.Asked);
        // Sets the answer for the next step: the first question is met with no, and once it has
        // been asked the answer turns to yes, so the last step is allowed and copies nothing only
        // for want of a TAN.
        allow = s.Asked == 1;
    }
}

TEST_F(Typing, TheCopyNoticeOrOnlyTheSound) {
    SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
    ClipDel = 60;
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw"); });
    w.acCopyUserToClip->trigger();
    EXPECT_NE(ReadFileBytes(Dir / "events").find("notification User name copied into Clipboard."), std::string::npos);
    EXPECT_TRUE(Sounds.empty());
    // Checked switches the notice off; the next copy then plays the sound in its place.
    Storage->WarningStorage->Warnings()[wiCopiedToClipboard].Checked = true;
    w.acCopyPassToClip->trigger();
    EXPECT_EQ(ReadFileBytes(Dir / "events").find("Password copied"), std::string::npos);
    EXPECT_EQ(Sounds, std::vector<QString>{QStringLiteral("BALLOON")});
}

// ---- hotkeys ---------------------------------------------------------------------

TEST_F(Typing, HotkeysFollowTheSettings) {
    // A key set to 0 is not registered, and one held elsewhere is missing without stopping the
    // rest. These are set before Open, since the keys are already registered when it returns.
    GlobalPass = 0;
    GlobalAuto = 0x4000 | 'Q';
    HotkeysFake->HeldElsewhere = {GlobalTopbar};
    TfrmPassMain& w = Open();
    // The map goes from hotkey id to key: 218 is the auto-complete key set above, 0x4000 with Q
    // (0x51) giving 0x4051.
    EXPECT_EQ(HotkeysFake->Registered,
              (std::map<int, TShortCut>{{214, 0xC050}, {216, 0xC055}, {218, 0x4051}}));
    w.GlobalHotkeys().UnregisterHotkeys();
    EXPECT_TRUE(HotkeysFake->Registered.empty());
}

TEST_F(Typing, TypingHotkeysTypeTheValueTheyName) {
    TfrmPassMain& w = OpenWith([](TPassFile& db) {
        Add(db, "No user", "", "only-pw");
        Add(db, "Both", "bob", "pw2");
    });
    // The hotkey only queues the typing, so the queue must run before TypedText is read. Clearing
    // first means the result belongs to this press; the press itself must be accepted even when
    // nothing gets typed.
    const auto press = [&](TShortCut key) {
        InputFake->Events.clear();
        EXPECT_TRUE(HotkeysFake->Press(key));
        nv::test::RunQueued();  // the typing the key queued
        return InputFake->TypedText();
    };
    // An entry without a user name still types its password; its user-name key types nothing.
    EXPECT_EQ(press(GlobalPass), "only-pw");
    EXPECT_EQ(press(GlobalUser), "");
    w.Views().SelectItem("", Window->WorkingFile()->Passwords[1].FingerPrint());
    EXPECT_EQ(press(GlobalUser), "bob");
    EXPECT_EQ(press(GlobalPass), "pw2");

    // Ctrl held for the whole second: nothing.
    InputFake->HeldKeys = {vk::Control};
    EXPECT_EQ(press(GlobalUser), "");  // the key waited out its second
    // A second run of the queue shows that the typing was given up and not just put off.
    nv::test::RunQueued();
    EXPECT_EQ(InputFake->TypedText(), "");
    InputFake->HeldKeys.clear();

    // Nothing at all while a dialog is open.
    {
        TModalDialogScope modal;
        EXPECT_EQ(press(GlobalUser), "");
    }
}

TEST_F(Typing, ShowHideHotkeyMinimisesAndBringsBack) {
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw"); });
    ASSERT_TRUE(w.isVisible());
    HotkeysFake->Press(GlobalHotkey);
    EXPECT_TRUE(nv::test::WaitUntil([&] { return w.isMinimized(); }));
    // 1 is stored for the minimised window; with the top bar it is 2.
    EXPECT_EQ(LastState, 1);
    HotkeysFake->Press(GlobalHotkey);
    EXPECT_TRUE(nv::test::WaitUntil([&] { return !w.isMinimized(); }));
    EXPECT_TRUE(w.isVisible());
}

// ---- tray, top bar, hand-over ------------------------------------------------------

TEST_F(Typing, TheTrayIconFollowsLockAndUnlock) {
    const std::string path = WriteDatabase("tray.pswd", "pw");
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
    ASSERT_TRUE(w.Tray().TrayIcon);
    EXPECT_EQ(w.Tray().TrayIconState(), QStringLiteral("TRAY_NORMAL_XP"));
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_EQ(w.Tray().TrayIconState(), QStringLiteral("TRAY_LOCKED_XP"));
    TDialogScript script;
    script.Then(Enter(QStringLiteral("pw")));
    w.Lock().acUnlockExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_EQ(w.Tray().TrayIconState(), QStringLiteral("TRAY_NORMAL_XP"));

    // The tray menu of a minimised program offers Restore, not Minimize; Exit closes for good.
    w.showMinimized();
    ASSERT_TRUE(nv::test::WaitUntil([&] { return w.isMinimized(); }));
    w.Tray().pmTrayIconPopup();
    EXPECT_TRUE(w.Tray().btnRestore->isVisible());
    EXPECT_FALSE(w.Tray().btnMinimize->isVisible());
    // Going back to the main window is offered under a top bar, and none is active here.
    EXPECT_FALSE(w.Tray().btnRestoreMainWindow->isEnabled());
    // With this setting an ordinary close would only minimise; Exit has to get past it.
    CloseAsMinimize = true;
    w.Tray().pmiClose->trigger();
    EXPECT_FALSE(w.isVisible());  // closed, not minimised
}

TEST_F(Typing, ATopBarThatCannotBeMadeLeavesTheMainWindow) {
    TfrmPassMain& w = OpenWith([](TPassFile& db) { Add(db, "Mail", "bob", "pw"); });
    // OpenWith in this fixture installs no top bar, so the switch has nothing to show and must
    // leave the window and the mode as they were.
    w.TopBar().acTopBarExecute();
    EXPECT_FALSE(w.TopBarActive());
    EXPECT_TRUE(w.isVisible());

    // A plain widget is enough as a bar: the switch hides the window, shows the widget and stores
    // 2 in LastState.
    QWidget bar;
    w.TopBar().CreateTopBar = [&bar] { return &bar; };
    w.TopBar().acTopBarExecute();
    EXPECT_TRUE(w.TopBarActive());
    EXPECT_EQ(LastState, 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(bar.isVisible());
    w.Tray().pmTrayIconPopup();
    EXPECT_TRUE(w.Tray().btnRestoreMainWindow->isEnabled());
    w.TopBar().frmTopBar = nullptr;  // the stack object is not the window's to free
}

TEST_F(Typing, AHandOverOfAnotherDatabaseAsksToSaveFirst) {
    const std::string one = WriteDatabase("one.pswd", "pw");
    const std::string two = WriteDatabase("two.pswd", "pw");
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, one, QStringLiteral("pw")));
    w.DatabaseSession().SetModified(true);
    TDialogScript script;
    script.Then(Click(QStringLiteral("Cancel")));
    // True means that the message was taken, even though the user cancelled; the first database
    // stays open.
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(two)));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(w.CurrentFileName(), one);
    EXPECT_TRUE(Window->WorkingFile());
}

TEST_F(Typing, AHandOverWithAnEntryShowsItAndOpensItsAddress) {
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        Add(db, "First", "a", "b");
        TInfo2Item& e = Add(db, "Second", "c", "d");
        e.SetURL("https://second.example");
        print = e.FingerPrint();
    });
    // The message is the database's name, a line break, then "-Entry:" with the fingerprint. The
    // name is that of the open database, so the entry is looked up in what is already loaded.
    ASSERT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(Window->CurrentFile().DisplayFileName + "\r\n-Entry:" + print)));
    ASSERT_TRUE(w.Views().GetSelectedItem());
    EXPECT_EQ(w.Views().GetSelectedItem()->FingerPrint(), print);
    ASSERT_FALSE(Shell.Calls.empty());
    EXPECT_EQ(Shell.Calls.back().Arguments, QStringList{QStringLiteral("https://second.example")});
}

TEST_F(Typing, AHandOverTooLongForItsBlockIsRefused) {
    TfrmPassMain& w = Open();
    // One character over the limit, counted in QString's 16-bit units. False refuses the message
    // itself, unlike a cancelled question, which still gives true.
    EXPECT_FALSE(w.HandOvers().WMCopyData(QString(MaxHandOverUnits + 1, QLatin1Char('a'))));
    EXPECT_EQ(w.CurrentFileName(), "");
}

}  // namespace
