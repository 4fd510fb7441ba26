// The add-entry and the update-password prompts, driven as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "PromptTestEnv.h"
#include "browser/AddPassword.h"
#include "browser/UpdatePassword.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

// Gives each test a folder named Work and a captured login that is not yet in the database. Its
// address has a www prefix, a port, a path and a query, so the tests can see which parts an ignore
// rule keeps.
class AddPasswordTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        Work = &Folder(Db.Passwords, "Work");
        Captured.ID = "Example";
        Captured.SetLogin("ann");
        Captured.SetPass("s3cret");
        Captured.SetURL("https://www.example.com:8443/login/form?next=1");
    }
    // Replaces the whole content of the named box; it does not append to what the prompt filled
    // in.
    static void Type(QWidget* w, const char* name, const char* text) { Find<TPasswordEditXP>(w, name)->SetText(text); }
    TInfo2Item* Work = nullptr;
    TInfo2Item Captured;
};

TEST_F(AddPasswordTest, AddWritesTheBoxesAndTheChosenFolder) {
    Selected = &Work->SubItems;
    QWidget main;
    main.show();
    SetMainForm(&main);
    // The handler is set up before the call because ConfirmAddPassword does not return until the
    // prompt is answered; the handler does the checks and the clicks meanwhile.
    WhenShown("frmAddPassword", [&](QWidget* w) {
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(Find<TPasswordEditXP>(w, "PassEdit")->GetText(), QStringLiteral("s3cret"));
        // Only the password is masked.
        EXPECT_FALSE(Find<TPasswordEditXP>(w, "PassEdit")->PasswordCharXP().isNull());
        for (const char* plain : {"PassIDEdit", "LoginEdit", "WebSiteEdit"})
            EXPECT_TRUE(Find<TPasswordEditXP>(w, plain)->PasswordCharXP().isNull()) << plain;
        EXPECT_EQ(Find<QComboBox>(w, "cbGroup")->currentText(), QStringLiteral("Work"));  // the selected folder
        Type(w, "LoginEdit", "ann@example.com");
        Find<QCheckBox>(w, "chkDoNotAddon")->setChecked(true);
        Find<QPushButton>(w, "bbnOk")->click();
    });
    // Starts as null, so a value afterwards can only come from the call.
    TInfo2Items* folder = nullptr;
    EXPECT_TRUE(ConfirmAddPassword(Db, kBrowser, Captured, folder));
    EXPECT_EQ(folder, &Work->SubItems);
    EXPECT_EQ(Captured.GetLogin(), "ann@example.com");
    EXPECT_TRUE(Captured.DoNotAddon);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(Windows.Activated, (std::vector<TWindowId>{kBrowser}));
    // Accepting changes Captured and names the folder but does not mark the database as modified;
    // adding the entry is left to the caller.
    EXPECT_EQ(Modified, 0);
}

TEST_F(AddPasswordTest, AddNeedsADescriptionAndAFolderThatTakesEntries) {
    WhenShown("frmAddPassword", [&](QWidget* w) {
        auto* add = Find<QPushButton>(w, "bbnOk");
        EXPECT_TRUE(add->isEnabled());
        Type(w, "PassIDEdit", "");
        EXPECT_FALSE(add->isEnabled());
        // The description is put back first, so that the folder is the one remaining reason for
        // the button to be off.
        Type(w, "PassIDEdit", "Example");
        // Set before the folder is chosen, as the button must already be off right after the
        // choice.
        Work->AccessDenyFlag = arInsert;
        auto* box = Find<QComboBox>(w, "cbGroup");
        box->setCurrentIndex(box->findText(QStringLiteral("Work")));
        EXPECT_FALSE(add->isEnabled());
        add->click();  // a disabled button does nothing
        EXPECT_TRUE(w->isVisible());
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    TInfo2Items* folder = nullptr;
    EXPECT_FALSE(ConfirmAddPassword(Db, kBrowser, Captured, folder));
    EXPECT_EQ(folder, nullptr);
}

// Stored is the mask expected in the ignore list. The plain button keeps port and path but drops
// the scheme, www, the last path part and the query, giving *example.com:8443/login*. The second
// menu entry keeps just the host, giving *example.com*. A null EditedURL leaves the box as the
// prompt filled it.
TEST_F(AddPasswordTest, IgnoreAnswersStoreTheAddressOrTheHostOfTheEditedURL) {
    struct TCase {
        const char* Name;
        bool Website;
        bool Server;
        const char* EditedURL;
        const char* Stored;
    };
    const TCase cases[] = {
        {"address", false, false, nullptr, "*example.com:8443/login*"},
        {"website", true, false, nullptr, "*example.com*"},
        {"website on the server", true, true, nullptr, "*example.com*"},
        {"edited address", true, false, "http://shop.example.net/cart", "*shop.example.net*"},
    };
    for (const TCase& c : cases) {
        // Both lists and the counter are emptied for each case, so the counts of 1 below belong to
        // this case alone.
        Db.SitesToIgnore.Clear();
        Settings.SitesToIgnoreStatic.Clear();
        Server = c.Server;
        Modified = 0;
        Captured.SetURL("https://www.example.com:8443/login/form?next=1");
        WhenShown("frmAddPassword", [&](QWidget* w) {
            if (c.EditedURL) Type(w, "WebSiteEdit", c.EditedURL);
            auto* menu = Find<QMenu>(w, "pmIgnoreURL");
            // The menu is not opened on screen, so the signal that goes with opening it is sent by
            // hand before its caption is read.
            emit menu->aboutToShow();
            // The menu names the captured address, whatever the box holds.
            EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Ignore this website (*example.com*)"));
            if (c.Website)
                menu->actions()[1]->trigger();
            else
                Find<QToolButton>(w, "btnNever")->click();
        });
        TInfo2Items* folder = nullptr;
        EXPECT_FALSE(ConfirmAddPassword(Db, kBrowser, Captured, folder)) << c.Name;
        // The Server flag decides which list receives the mask: the static one in the settings or
        // the one in the database.
        const TStringList& list = c.Server ? Settings.SitesToIgnoreStatic : Db.SitesToIgnore;
        ASSERT_EQ(list.Count(), 1) << c.Name;
        EXPECT_EQ(list[0], c.Stored) << c.Name;
        EXPECT_EQ(Modified, 1) << c.Name;
        // The call returns false here just as on Cancel, but Cancel leaves the folder null. The
        // folder is thus what tells an ignore answer from a plain refusal.
        EXPECT_NE(folder, nullptr) << c.Name;
    }
}

TEST_F(AddPasswordTest, TheTimerClosesUnansweredAndAdvancedRestartsIt) {
    TInfo2Item* edited = nullptr;
    // Stands in for the entry editor: it notes which item it was given, changes the login and
    // reports success.
    BrowserPromptServices().EditInfoItem = [&](TInfo2Item& item) {
        edited = &item;
        item.SetLogin("from editor");
        return true;
    };
    WhenShown("frmAddPassword", [&](QWidget* w) {
        auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 30000);
        Find<QPushButton>(w, "btnAdvanced")->click();
        // The editor works on the caller's own item and not on a copy, and the prompt then reloads
        // its boxes from it.
        EXPECT_EQ(edited, &Captured);
        EXPECT_EQ(Find<TPasswordEditXP>(w, "LoginEdit")->GetText(), QStringLiteral("from editor"));
        EXPECT_TRUE(timer->isActive());
        // Sends the timer's signal directly, which spares the test a wait of 30 seconds.
        QMetaObject::invokeMethod(timer, "timeout");
    });
    TInfo2Items* folder = nullptr;
    EXPECT_FALSE(ConfirmAddPassword(Db, kBrowser, Captured, folder));
    // Running out of time looks like Cancel to the caller: false, no folder and nothing added to
    // the ignore list.
    EXPECT_EQ(folder, nullptr);
    EXPECT_EQ(Db.SitesToIgnore.Count(), 0);
}

// Here the entry is already stored in a folder and carries the new password before the prompt
// opens, so the prompt is asked about a change made to the item itself.
class UpdatePasswordTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        Entry = &Add(Folder(Db.Passwords, "Work").SubItems, "Intranet", "ann", "n3w", "https://intra.example.com/");
    }
    TInfo2Item* Entry = nullptr;
};

TEST_F(UpdatePasswordTest, UpdateNeedsTwoEqualPasswordsAndReturnsTheTypedOne) {
    WhenShown("frmUpdatePassword", [](QWidget* w) {
        auto* update = Find<QPushButton>(w, "bbnOk");
        auto* pass = Find<TPasswordEditXP>(w, "PassEdit");
        auto* confirm = Find<TPasswordEditXP>(w, "ConfirmEdit");
        EXPECT_EQ(pass->GetText(), QStringLiteral("n3w"));
        // The button is on before anything is typed, so the confirmation box must start out equal
        // to the password box.
        EXPECT_TRUE(update->isEnabled());
        struct TCase {
            const char *Pass, *Confirm;
            bool Enabled;
        };
        // Two empty boxes are equal and still not accepted, and the comparison heeds case. The
        // matching pair comes last because the click after the loop accepts what that row leaves
        // in the boxes.
        for (const TCase& c : {TCase{"", "", false}, TCase{"changed", "n3w", false}, TCase{"changed", "Changed", false},
                               TCase{"changed", "changed", true}}) {
            pass->SetText(c.Pass);
            confirm->SetText(c.Confirm);
            EXPECT_EQ(update->isEnabled(), c.Enabled) << c.Pass << "/" << c.Confirm;
        }
        update->click();
    });
    EXPECT_TRUE(ConfirmUpdatePassword(kBrowser, *Entry));
    EXPECT_EQ(Entry->GetPass(), "changed");

    WhenShown("frmUpdatePassword", [](QWidget* w) {
        Find<TPasswordEditXP>(w, "PassEdit")->SetText("other");
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    EXPECT_FALSE(ConfirmUpdatePassword(kBrowser, *Entry));
    // Still the password from the first prompt; the text typed before Cancel never reaches the
    // entry.
    EXPECT_EQ(Entry->GetPass(), "changed");
}

TEST_F(UpdatePasswordTest, LinesShowFolderAndAddressAndLongOnesAreCut) {
    const QFontMetrics metrics(QApplication::font());
    const QString longLine(200, u'W');
    const QString cut = TfrmUpdatePassword::FitLine(longLine, metrics, 200);
    EXPECT_TRUE(cut.endsWith(QLatin1String("...")));
    // Of the width of 200, the text before the dots may use 180. It fits, and one more W would
    // not, so the line is cut no shorter than needed.
    EXPECT_LE(metrics.horizontalAdvance(cut.chopped(3)), 180);
    EXPECT_GT(metrics.horizontalAdvance(cut.chopped(3) + u'W'), 180);
    EXPECT_EQ(TfrmUpdatePassword::FitLine(QStringLiteral("short"), metrics, 200), QStringLiteral("short"));

    TInfo2Item& plain = Add(Db.Passwords, "Plain", "bob", "x", "");
    for (TInfo2Item* item : {Entry, &plain}) {
        WhenShown("frmUpdatePassword", [&](QWidget* w) {
            const QString text = Find<QLabel>(w, "lblText")->text();
            if (item == Entry)
                EXPECT_EQ(text, QStringLiteral("Intranet (%1)\nann (https://intra.example.com/)")
                                    .arg(QString::fromStdString(Entry->GetLocation())));
            else
                EXPECT_EQ(text, QStringLiteral("Plain (\\)\nbob"));  // no address: the user name alone
            Find<QPushButton>(w, "bbnCancel")->click();
        });
        ConfirmUpdatePassword(kBrowser, *item);
    }
}

TEST_F(UpdatePasswordTest, MainWindowIsMinimisedMeanwhileAndThePromptCentredOnTheWindow) {
    QWidget main;
    // Maximised and not merely shown, so that the check after the prompt can tell a restored state
    // from a plain show.
    main.showMaximized();
    SetMainForm(&main);
    // Left, top, right and bottom: the middle is (-400 + 200) / 2 = -100 across and (-300 + 100) /
    // 2 = -100 down.
    Windows.Windows[kBrowser].Rect = {-400, -300, 200, 100};
    WhenShown("frmUpdatePassword", [&](QWidget* w) {
        // The add prompt hides the main window; this one minimises it.
        EXPECT_TRUE(main.isMinimized());
        // Centred on the window (give or take the frame) although that is off screen.
        const QPoint centre = w->frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - -100), 10);
        EXPECT_LE(std::abs(centre.y() - -100), 10);
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    ConfirmUpdatePassword(kBrowser, *Entry);
    EXPECT_TRUE(main.isMaximized());
    EXPECT_FALSE(main.isMinimized());

    // A main window that was not visible before the prompt must not be brought up by the restoring
    // step.
    QWidget hidden;
    SetMainForm(&hidden);
    WhenShown("frmUpdatePassword", [](QWidget* w) { Find<QPushButton>(w, "bbnCancel")->click(); });
    ConfirmUpdatePassword(kBrowser, *Entry);
    EXPECT_FALSE(hidden.isVisible());
}

}  // namespace
