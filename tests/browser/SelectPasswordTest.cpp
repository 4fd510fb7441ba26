// The entry selection prompt and the placement rule every browser prompt
// shares, driven through the routines as the browser channel and the
// automation host call them.
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "PromptTestEnv.h"
#include "base/Exceptions.h"
#include "browser/SelectPassword.h"

using namespace nv;

namespace {

// Checks how an address or a file path leads to an entry: which entries are candidates, when the
// choice is made without asking, and what the prompt gives back when it does ask. SetUp puts two
// entries for one site in Db, one at the root and one in a folder, with walk order and user-name
// order opposed so that results tell the two apart. Tests that expect a prompt arm WhenShown, call
// the routine that opens it, then compare the returned entry and look at the effects on lists,
// windows and the modified count.
class SelectPasswordTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        // The sort order is static and outlives a prompt, so without this a test would start with
        // the order the previous one left.
        TfrmSelectPassword::ResetSort();
        Mail = &Add(Db.Passwords, "Mail", "zoe", "p1", "https://mail.example.com/");
        TInfo2Item& work = Folder(Db.Passwords, "Work");
        Mail2 = &Add(work.SubItems, "Mail work", "adam", "p2", "https://mail.example.com/inbox");
        // The tests expect both entries for the site's root address, though this one's own address
        // ends in /inbox; the wildcard address covers the root.
        Mail2->EditURLs().Add("*mail.example.com*");
    }
    static QStringList Column(QWidget* w, int column) {
        auto* list = Find<QTreeWidget>(w, "lvPasswords");
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(column);
        return out;
    }
    TInfo2Item* Mail = nullptr;
    TInfo2Item* Mail2 = nullptr;
};

TEST(PromptPlacement, RightAlignedAndClampedToTheWorkArea) {
    struct TCase {
        const char* Name;
        TScreenRect Window;
        TScreenRect WorkArea;
        TScreenRect Expected;
    };
    // Rectangles are left, top, right, bottom, and the prompt is 300 by 200. Case "inside": left
    // is 900 - 300 = 600, and top is the window's middle, 400, less half the prompt's height, so
    // 300. "Past the bottom" wants top 1000 but stops at 1040 - 200 = 840. In "panel on top" the
    // limit is the area's height, 1080 - 30 = 1050, less 200, so 850 and not 880.
    const TCase cases[] = {
        {"inside", {100, 100, 900, 700}, {0, 0, 1920, 1040}, {600, 300, 900, 500}},
        {"past the bottom", {100, 900, 900, 1300}, {0, 0, 1920, 1040}, {600, 840, 900, 1040}},
        {"past the right", {1800, 100, 2400, 500}, {0, 0, 1920, 1040}, {1620, 200, 1920, 400}},
        {"left of the area", {-500, 100, 100, 500}, {0, 0, 1920, 1040}, {0, 200, 300, 400}},
        {"above the area", {100, -400, 900, 0}, {0, 30, 1920, 1080}, {600, 30, 900, 230}},
        // The area's height is the lower limit, also where the area starts lower.
        {"panel on top", {100, 800, 900, 1200}, {0, 30, 1920, 1080}, {600, 850, 900, 1050}},
        {"odd height truncates", {0, 0, 301, 201}, {0, 0, 1920, 1040}, {1, 0, 301, 200}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RightAlignedPromptRect(c.Window, 300, 200, c.WorkArea), c.Expected) << c.Name;
    // Centred prompts are not kept on screen.
    EXPECT_EQ(CentredPromptRect({-1000, -800, -200, -200}, 300, 200), (TScreenRect{-750, -600, -450, -400}));
}

TEST_F(SelectPasswordTest, OnlyInternetExplorerWindowsPassedByTheCallerParentThePrompt) {
    struct TCase {
        TWindowId Passed;
        TOutsideWindow::TParentRule Rule;
        TWindowId Window;
        bool Parented;
    };
    // With nothing passed, the window falls back to the foreground one. Making that an Internet
    // Explorer window shows that the rule looks only at the passed window: the fallback is used
    // but does not become the parent.
    Windows.Foreground = kExplorer;
    const TCase cases[] = {
        {kExplorer, TOutsideWindow::prInternetExplorer, kExplorer, true},
        {kBrowser, TOutsideWindow::prInternetExplorer, kBrowser, false},
        {0, TOutsideWindow::prInternetExplorer, kExplorer, false},  // the foreground fallback is not examined
        {kExplorer, TOutsideWindow::prNever, kExplorer, false},
        {kBrowser, TOutsideWindow::prAlways, kBrowser, true},
    };
    for (const TCase& c : cases) {
        TOutsideWindow outside(c.Passed, c.Rule, TOutsideWindow::mwUntouched, false);
        EXPECT_EQ(outside.Window(), c.Window) << c.Passed;
        EXPECT_EQ(outside.Parented(), c.Parented) << c.Passed;
    }
}

TEST_F(SelectPasswordTest, CandidatesSkipFoldersHiddenUnreadableAndExpiredEntries) {
    // Hidden, Denied and Expired share the site's address, so each drops out only through the
    // property set on it; Elsewhere drops out by its address alone.
    TInfo2Item& hidden = Add(Db.Passwords, "Hidden", "h", "p", "https://mail.example.com/");
    hidden.DoNotAddon = true;
    TInfo2Item& denied = Add(Db.Passwords, "Denied", "d", "p", "https://mail.example.com/");
    denied.AccessDenyFlag = arRead;
    TInfo2Item& expired = Add(Db.Passwords, "Expired", "e", "p", "https://mail.example.com/");
    expired.EDate = 1.0;
    Add(Db.Passwords, "Elsewhere", "x", "p", "https://bank.example.org/");

    auto names = [](const std::vector<TInfo2Item*>& items) {
        std::vector<std::string> out;
        for (TInfo2Item* i : items) out.push_back(i->ID);
        return out;
    };
    const std::string url = "https://mail.example.com/";
    EXPECT_EQ(names(FindEntriesForURL(&Db, url)), (std::vector<std::string>{"Mail", "Mail work"}));
    HideExpiredSearch = false;
    EXPECT_EQ(names(FindEntriesForURL(&Db, url)), (std::vector<std::string>{"Mail", "Mail work", "Expired"}));
    EXPECT_TRUE(FindEntriesForURL(nullptr, url).empty());
    EXPECT_EQ(SelectEntryForURL(nullptr, 0, url), nullptr);
}

TEST_F(SelectPasswordTest, DecidesWithoutPromptWhereTheRulesAllow) {
    const std::string url = "https://mail.example.com/";
    struct TCase {
        const char* Name;
        bool AddonFill, SelectTopbar, TopBarMode;
        const char* LastOpened;
        TInfo2Item* Expected;
    };
    // Both entries match the address, so each result comes from the row's settings. The last
    // opened entry is the second in walk order, which tells it from picking the first; the top bar
    // gives Mail, first in walk order though last by user name.
    const TCase cases[] = {
        {"last opened wins", true, false, false, "Mail work-fp", Mail2},
        {"no fill, top bar picks the first", false, true, true, "", Mail},
        {"no fill outside top-bar mode", false, true, false, "", nullptr},
        {"no fill, no top bar", false, false, true, "", nullptr},
    };
    for (const TCase& c : cases) {
        AddonFill = c.AddonFill;
        AddonSelectTopbar = c.SelectTopbar;
        TopBar = c.TopBarMode;
        EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, url, c.LastOpened), c.Expected) << c.Name;
        EXPECT_EQ(ModalDialogCount(), 0) << c.Name;
    }
    // One match is returned even with filling off.
    AddonFill = false;
    // The last row's top-bar settings still hold, and they gave nothing for two matches, so this
    // result comes from the match being the only one.
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/inbox?x=1"), Mail2);
    // Several matches while another dialog is open: the silent abort.
    AddonFill = true;
    // Stands for the other dialog until it goes out of scope at the end of the test, so it must
    // come after the checks for a count of 0.
    TModalDialogScope other;
    EXPECT_THROW(SelectEntryForURL(&Db, kBrowser, url), EAbort);
}

TEST_F(SelectPasswordTest, OkGivesTheChosenRowAndCancelOrDeactivationNothing) {
    // Sorted by user name: adam before zoe; the first row is selected.
    WhenShown("frmSelectPassword", [](QWidget* w) {
        EXPECT_EQ(Column(w, 1), (QStringList{"adam", "zoe"}));
        EXPECT_GT(ModalDialogCount(), 0);
        auto* list = Find<QTreeWidget>(w, "lvPasswords");
        // The first row comes selected. Clearing it must disable OK, and choosing the second row,
        // zoe, makes the result Mail differ from what plain OK would give.
        list->clearSelection();
        EXPECT_FALSE(Find<QPushButton>(w, "btnOK")->isEnabled());
        list->topLevelItem(1)->setSelected(true);
        Find<QPushButton>(w, "btnOK")->click();
    });
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/"), Mail);
    EXPECT_EQ(ModalDialogCount(), 0);

    WhenShown("frmSelectPassword", [](QWidget* w) { Find<QPushButton>(w, "bbnCancel")->click(); });
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/"), nullptr);

    WhenShown("frmSelectPassword", [](QWidget* w) {
        QTest::qWait(350);  // past the settling time, which the prompt takes from the real clock
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(w, &deactivate);
    });
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/"), nullptr);
    EXPECT_EQ(Modified, 0);
}

TEST_F(SelectPasswordTest, IgnoreStoresTheAddressInTheListOfTheDatabasesLocation) {
    const std::string url = "https://mail.example.com/login?next=1";
    // The order matters: the file's own list is filled in the first turn and still holds that
    // address in the second, when the server case uses the list in the settings. Hence the other
    // list counts 0 and then 1. Modified restarts at 0 so that each turn counts its own change.
    for (bool server : {false, true}) {
        Server = server;
        Modified = 0;
        WhenShown("frmSelectPassword", [](QWidget* w) { Find<QPushButton>(w, "btnNotNow")->click(); });
        std::vector<TInfo2Item*> matches{Mail, Mail2};
        EXPECT_EQ(SelectEntryForWebForm(Db, url, matches), nullptr);
        const TStringList& list = server ? Settings.SitesToIgnoreStatic : Db.SitesToIgnore;
        const TStringList& other = server ? Db.SitesToIgnore : Settings.SitesToIgnoreStatic;
        ASSERT_EQ(list.Count(), 1) << server;
        EXPECT_EQ(list[0], url);  // as passed, without a mask
        EXPECT_EQ(other.Count(), server ? 1 : 0);
        EXPECT_EQ(Modified, 1);
    }
}

TEST_F(SelectPasswordTest, TheWebFormPromptHidesTheMainWindowAndSitsBesideTheForegroundWindow) {
    QWidget main;
    main.show();
    SetMainForm(&main);
    Windows.Windows[kBrowser].Rect = {100, 50, 780, 550};
    WhenShown("frmSelectPassword", [&](QWidget* w) {
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(w->parentWidget(), nullptr);  // a window of its own
        // QRect::right() is left + width - 1, so 1 is added to compare with the window's right
        // edge, 780.
        EXPECT_NEAR(w->frameGeometry().right() + 1, 780, 10);  // give or take the frame
        Find<QPushButton>(w, "btnOK")->click();
    });
    std::vector<TInfo2Item*> matches{Mail, Mail2};
    EXPECT_EQ(SelectEntryForWebForm(Db, "https://mail.example.com/", matches), Mail2);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(Windows.Activated, (std::vector<TWindowId>{kBrowser}));
}

TEST_F(SelectPasswordTest, TheCountdownClosesThePromptAsCancel) {
    // Runs a tick by hand instead of waiting a second. QTimer's timeout is a private signal that
    // outside code cannot emit, so it is called by name.
    auto tick = [](QWidget* w) { QMetaObject::invokeMethod(w->findChild<QTimer*>(QStringLiteral("Timer1")), "timeout"); };
    // Not the usual 10, so the text proves that the setting is read. Six ticks bring 7 down to 1
    // with the prompt still open; the seventh closes it.
    AutoClosePasswordSelect = 7;
    WhenShown("frmSelectPassword", [&](QWidget* w) {
        auto* box = Find<QCheckBox>(w, "chkAutoClosePasswordSelect");
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("Close this dialog box automatically in 7 seconds"));
        for (int i = 0; i < 6; ++i) tick(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("Close this dialog box automatically in 1 seconds"));
        tick(w);
    });
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/"), nullptr);

    // Switched off: the box starts clear; ticking it counts down from 10.
    AutoClosePasswordSelect = 0;
    WhenShown("frmSelectPassword", [&](QWidget* w) {
        auto* box = Find<QCheckBox>(w, "chkAutoClosePasswordSelect");
        EXPECT_FALSE(box->isChecked());
        tick(w);
        EXPECT_TRUE(box->text().contains(QLatin1String(" 10 ")));
        box->click();
        tick(w);
        EXPECT_TRUE(box->text().contains(QLatin1String(" 9 ")));
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    EXPECT_EQ(SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/"), nullptr);
}

TEST_F(SelectPasswordTest, HeaderClicksSortAndTheSortOutlivesThePrompt) {
    // Mail is the later one, so ascending dates give Mail work first, the reverse of ascending
    // names; the two columns cannot be confused.
    Mail->SetCDate(46000.5);
    Mail2->SetCDate(45000.5);
    struct TStep {
        int Column;
        int Direction;
        QStringList Names;
    };
    // The prompt starts with user names ascending, as ResetSort left it, so the first click on
    // column 1 only turns the direction to -1: zoe before adam, which is Mail before Mail work.
    const TStep steps[] = {
        {1, -1, {"Mail", "Mail work"}},   // the sort column again: descending
        {0, 1, {"Mail", "Mail work"}},    // another column: ascending
        {0, -1, {"Mail work", "Mail"}},
        {2, 1, {"Mail work", "Mail"}},    // by date, earlier first
        {2, -1, {"Mail", "Mail work"}},
    };
    WhenShown("frmSelectPassword", [&](QWidget* w) {
        auto* header = Find<QTreeWidget>(w, "lvPasswords")->header();
        for (const TStep& s : steps) {
            emit header->sectionClicked(s.Column);
            EXPECT_EQ(TfrmSelectPassword::SortColumn(), s.Column);
            EXPECT_EQ(TfrmSelectPassword::SortDirection(), s.Direction);
            EXPECT_EQ(Column(w, 0), s.Names) << s.Column;
        }
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/");
    WhenShown("frmSelectPassword", [](QWidget* w) {
        EXPECT_EQ(Column(w, 0), (QStringList{"Mail", "Mail work"}));  // still by date, descending
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    SelectEntryForURL(&Db, kBrowser, "https://mail.example.com/");
}

TEST_F(SelectPasswordTest, EncryptedFilesMatchFolderAndNameAndIgnoreStoresNothing) {
    auto file = [&](const char* name, const char* folder, const char* fileName) -> TInfo2Item& {
        TInfo2Item& e = Add(Db.Passwords, name, "", "secret", "");
        e.SetInfoClass(icEncryptedFile);
        TPswField& f = e.Fields.Add();
        f.name = fileName;
        f.SetValue(folder);
        return e;
    };
    TInfo2Item& report = file("Report", "/home/ann/docs", "report.pwde");
    // Differs from Report by the trailing slash and the capitals and is still expected to match:
    // neither counts in the comparison.
    TInfo2Item& copy = file("Report copy", "/home/ann/docs/", "REPORT.pwde");
    file("Other", "/home/ann/other", "report.pwde");
    // A password entry with such a field is no candidate.
    TPswField& f = Mail->Fields.Add();
    f.name = "report.pwde";
    f.SetValue("/home/ann/docs");

    EXPECT_EQ(FindEncryptedFileEntries(&Db, "/tmp/x.pwde\n/home/ann/docs/report.pwde\n"),
              (std::vector<TInfo2Item*>{&report, &copy}));
    EXPECT_EQ(SelectEncryptedFileEntry(&Db, kBrowser, "/home/ann/other/report.pwde"), Db.Passwords.FindByFinger("Other-fp", true));

    QWidget main;
    main.show();
    SetMainForm(&main);
    // Two helpers wait for the same prompt: this one only looks, the next one closes it.
    WhenShown("frmSelectPassword", [&](QWidget*) {
        EXPECT_TRUE(main.isVisible());  // the main window is left alone
    });
    WhenShown("frmSelectPassword", [](QWidget* w) { Find<QPushButton>(w, "btnNotNow")->click(); });
    // The spaces around the path are expected to be dropped; two entries then match and the prompt
    // opens.
    EXPECT_EQ(SelectEncryptedFileEntry(&Db, kBrowser, "  /home/ann/docs/report.pwde  "), nullptr);
    EXPECT_EQ(Db.SitesToIgnore.Count(), 0);
    EXPECT_EQ(Modified, 0);
    EXPECT_TRUE(Windows.Activated.empty());
}

}  // namespace
