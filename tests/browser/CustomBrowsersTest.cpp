// The user's own browsers: the list dialog and the dialog of one browser,
// driven as a user would.
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "PromptTestEnv.h"
#include "browser/CustomBrowser.h"
#include "browser/CustomBrowsers.h"
#include "gui/InstalledBrowsers.h"

using namespace nv;

namespace {

// Counts the main window's rebuilds of its browser commands.
class TBrowsersMainWindow : public IMainWindow {
public:
    void UpdateBrowsers() override { ++Updates; }
    int Updates = 0;
};

// Every test starts with two stored browsers, "Work" at index 0 with a bare path and "Private" at
// index 1 with a parameter. The dialogs block their caller, so each answer is registered with
// WhenShown before the call or action that opens the dialog.
class CustomBrowsersTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        SetMainWindow(&Main);
        SetBrowserSources(&Sources);  // no installed browsers but the system default
        Settings.CustomBrowsers.Add("Work=/opt/work/browser");
        // A line reads name, "=", path; parameters follow the path only after
        // kBrowserParameterSeparator.
        Settings.CustomBrowsers.Add(std::string("Private=/opt/private/browser") + kBrowserParameterSeparator +
                                    "--incognito");
        // The process id in the name keeps test processes that run at the same time from sharing
        // the file.
        Program = std::filesystem::temp_directory_path() / ("nv-custom-browser-" + std::to_string(::getpid()));
        // The unnamed stream closes at the end of this statement, so the file exists by the time
        // its permissions are set; that call throws on a missing file.
        std::ofstream(Program) << "#!/bin/sh\n";
        std::filesystem::permissions(Program, std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        std::filesystem::remove(Program);
        // Both registered pointers lead to members of this fixture, so they are reset here, before
        // those members are destroyed.
        SetBrowserSources(nullptr);
        SetMainWindow(nullptr);
        PromptTest::TearDown();
    }
    // Answers the list dialog: act, then the button of that name.
    static void OnList(std::function<void(QWidget*)> act, const char* button = "btnOK") {
        // The handler runs after OnList has returned, hence the captures by value. The button is
        // clicked only once act is done, so dialogs opened inside act are answered while the list
        // is still open.
        WhenShown(QStringLiteral("frmCustomBrowsers"), [act, button](QWidget* w) {
            act(w);
            Find<QPushButton>(w, button)->click();
        });
    }
    // Answers the next browser dialog with the three boxes.
    static void OnBrowser(const char* name, const char* path, const char* parameters) {
        // The capture copies the three pointers, not their texts: the strings must live until the
        // dialog appears, as literals do.
        WhenShown(QStringLiteral("frmCustomBrowser"), [=](QWidget* w) {
            Find<QLineEdit>(w, "edtDescription")->setText(QString::fromUtf8(name));
            Find<QLineEdit>(w, "edtPath")->setText(QString::fromUtf8(path));
            Find<QLineEdit>(w, "edtParameters")->setText(QString::fromUtf8(parameters));
            Find<QPushButton>(w, "btnOK")->click();
        });
    }
    static void Trigger(QWidget* w, const char* action) { Find<QAction>(w, action)->trigger(); }
    static QListWidget* List(QWidget* w) { return Find<QListWidget>(w, "lbServers"); }
    // Call it before the action that raises the question; afterwards the message box would already
    // be blocking.
    static void AnswerYes() {
        WhenShown(QStringLiteral("QMessageBox"),
                  [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    }

    TBrowsersMainWindow Main;
    TBrowserSources Sources;
    std::filesystem::path Program;
};

TEST_F(CustomBrowsersTest, AddedAndEditedBrowsersAreStoredInTheirPlacesOnOk) {
    // In and out: the pair passed in picks the row selected at the start, here row 1, and on OK
    // the pair of the selected row is written back.
    std::string name = "Private", value = Settings.CustomBrowsers.ValueFromIndex(1);
    OnList([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Custom Web Browsers"));
        EXPECT_EQ(List(w)->currentRow(), 1) << "the browser passed in";
        EXPECT_EQ(List(w)->item(1)->text(), QStringLiteral("Private (/opt/private/browser --incognito)"));
        // The blanks test the trimming: this browser ends up as "Portable=/media/usb/browser", and
        // parameters of blanks alone add no separator.
        OnBrowser("  Portable  ", "  /media/usb/browser  ", "  ");
        Trigger(w, "acAdd");
        // The first line edited: it keeps its place, its parameters added.
        List(w)->setCurrentRow(0);
        // A value without a separator fills the path box and leaves the parameters empty. The name
        // box is not touched, so the line is still called "Work" afterwards.
        WhenShown(QStringLiteral("frmCustomBrowser"), [](QWidget* b) {
            EXPECT_EQ(Find<QLineEdit>(b, "edtPath")->text(), QStringLiteral("/opt/work/browser"));
            EXPECT_EQ(Find<QLineEdit>(b, "edtParameters")->text(), QString());
            Find<QLineEdit>(b, "edtParameters")->setText(QStringLiteral(" -P work "));
            Find<QPushButton>(b, "btnOK")->click();
        });
        Trigger(w, "acEdit");
        EXPECT_EQ(List(w)->count(), 3);
    });
    EXPECT_TRUE(SelectCustomBrowser(name, value));
    const TStringList& stored = Settings.CustomBrowsers;
    ASSERT_EQ(stored.Count(), 3);
    EXPECT_EQ(stored[0], std::string("Work=/opt/work/browser") + kBrowserParameterSeparator + "-P work");
    EXPECT_EQ(stored[1], std::string("Private=/opt/private/browser") + kBrowserParameterSeparator + "--incognito");
    // Without parameters the value is the trimmed path alone.
    EXPECT_EQ(stored[2], "Portable=/media/usb/browser");
    // The selected line comes back; the program's list and the main window's commands follow.
    EXPECT_EQ(name, "Work");
    // The value handed back is the whole stored one, so it includes the separator and the new "-P
    // work".
    EXPECT_EQ(value, stored.ValueFromIndex(0));
    // Three stored browsers plus the system default make 4; the default stands at index 0, which
    // puts "Work" at 1.
    EXPECT_EQ(BrowserList().Count(), 4);
    EXPECT_EQ(BrowserList().Names(1), "Work");
    // One addition and one edit, yet a single rebuild: it comes with OK, not with each change in
    // the list.
    EXPECT_EQ(Main.Updates, 1);
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(CustomBrowsersTest, ClearAllWithCancelKeepsTheListAndWithOkEmptiesIt) {
    // A copy, not a reference, so that it still holds the two lines for the comparison after
    // Cancel.
    const TStringList before = Settings.CustomBrowsers;
    // Cancel has to go first: it leaves both lines in the settings, so the second round again has
    // something to clear.
    for (const char* button : {"btnCancel", "btnOK"}) {
        OnList(
            [](QWidget* w) {
                AnswerYes();
                Trigger(w, "acClear");
                EXPECT_EQ(List(w)->count(), 0);
                EXPECT_FALSE(Find<QAction>(w, "acClear")->isEnabled());
            },
            button);
        std::string name = "Chromium", value = "/usr/bin/chromium";
        const bool ok = SelectCustomBrowser(name, value);
        // Wrapping button in a std::string compares the text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(ok, std::string(button) == "btnOK");
        // No line was selected: the name and value stay as passed.
        EXPECT_EQ(name, "Chromium");
        EXPECT_EQ(value, "/usr/bin/chromium");
        if (!ok) {
            EXPECT_EQ(Settings.CustomBrowsers.Items(), before.Items());
            EXPECT_EQ(Main.Updates, 0);
        }
    }
    EXPECT_TRUE(Settings.CustomBrowsers.Empty());
    // The count runs over both rounds: 0 after Cancel, then 1 from OK.
    EXPECT_EQ(Main.Updates, 1);
}

TEST_F(CustomBrowsersTest, ActionsFollowTheSelectionAndDeleteAsksFirst) {
    OnList([](QWidget* w) {
        // Opened on a browser that is not in the list: nothing selected.
        EXPECT_EQ(List(w)->selectedItems().size(), 0);
        EXPECT_FALSE(Find<QAction>(w, "acEdit")->isEnabled());
        EXPECT_FALSE(Find<QAction>(w, "acDelete")->isEnabled());
        EXPECT_TRUE(Find<QAction>(w, "acClear")->isEnabled());
        List(w)->setCurrentRow(0);
        EXPECT_TRUE(Find<QAction>(w, "acDelete")->isEnabled());
        // Answering No must leave both lines, which the count of 2 after the trigger shows. The
        // second deletion gets its own answer below.
        WhenShown(QStringLiteral("QMessageBox"), [](QWidget* box) {
            EXPECT_EQ(static_cast<QMessageBox*>(box)->text(),
                      QStringLiteral("Are you sure you want to delete the selected items?"));
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        Trigger(w, "acDelete");
        EXPECT_EQ(List(w)->count(), 2);
        AnswerYes();
        Trigger(w, "acDelete");
        // A failed ASSERT leaves only this lambda, before item(0) could be null on an empty list;
        // OnList still clicks OK, so the dialog closes.
        ASSERT_EQ(List(w)->count(), 1);
        EXPECT_TRUE(List(w)->item(0)->text().startsWith(QStringLiteral("Private (")));
        // A browser dialog left with Cancel adds nothing.
        WhenShown(QStringLiteral("frmCustomBrowser"),
                  [](QWidget* b) { Find<QPushButton>(b, "btnCancel")->click(); });
        Trigger(w, "acAdd");
        EXPECT_EQ(List(w)->count(), 1);
    });
    std::string name = "Mozilla Firefox", value = "/usr/bin/firefox";
    EXPECT_TRUE(SelectCustomBrowser(name, value));
    ASSERT_EQ(Settings.CustomBrowsers.Count(), 1);
    EXPECT_EQ(Settings.CustomBrowsers.Names(0), "Private");
}

TEST_F(CustomBrowsersTest, TheBrowserDialogNeedsANameAndAPathAndGreysAMissingProgram) {
    TfrmCustomBrowser frm;
    frm.SetBrowser("Private", std::string(" /opt/none/browser ") + kBrowserParameterSeparator + " --incognito ");
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Custom Browser"));
    EXPECT_EQ(frm.edtPath->text(), QStringLiteral("/opt/none/browser"));
    EXPECT_EQ(frm.edtParameters->text(), QStringLiteral("--incognito"));
    // The colour is taken while the program is missing and later compared with the one for an
    // existing file, so the test depends on no fixed colour value.
    const QColor grey = frm.edtPath->palette().color(QPalette::Text);
    EXPECT_FALSE(frm.PathExists());
    // A missing program can still be stored.
    EXPECT_TRUE(frm.btnOK->isEnabled());
    frm.edtPath->setText(QString::fromStdString(Program.string()));
    EXPECT_TRUE(frm.PathExists());
    EXPECT_NE(frm.edtPath->palette().color(QPalette::Text), grey);
    EXPECT_FALSE(frm.Image1->pixmap().isNull());

    const struct {
        const char* Name;
        const char* Path;
        bool Ok;
    } cases[] = {
        {"Private", "/opt/x", true}, {"  ", "/opt/x", false}, {"Private", "   ", false},
        // The name ends at the first "=" of its line.
        {"A=B", "/opt/x", false},
    };
    // setText emits textChanged even on a dialog that was never shown, so the button's state can
    // be read right after the boxes are filled. "A=B" must fail because its line "A=B=/opt/x"
    // would read back as name "A" with value "B=/opt/x".
    for (const auto& c : cases) {
        frm.edtDescription->setText(QString::fromUtf8(c.Name));
        frm.edtPath->setText(QString::fromUtf8(c.Path));
        EXPECT_EQ(frm.btnOK->isEnabled(), c.Ok) << c.Name << "|" << c.Path;
    }
}

TEST_F(CustomBrowsersTest, ThePathButtonStartsAtTheProgramAndTakesTheChosenFile) {
    TfrmCustomBrowser frm;
    frm.SetBrowser("Mine", Program.string());
    frm.show();
    WhenShown(QStringLiteral("OpenBrowserDialog"), [this](QWidget* d) {
        auto* dialog = static_cast<QFileDialog*>(d);
        EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(Program.parent_path().string()));
        dialog->selectFile(QStringLiteral("/bin/sh"));
        // accept is protected in QFileDialog; as a slot it can still be called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    frm.edtPathRightButton->trigger();
    EXPECT_EQ(frm.edtPath->text(), QStringLiteral("/bin/sh"));
    // No parameters were set, so the value is the path alone, without a separator.
    EXPECT_EQ(frm.BrowserValue(), "/bin/sh");
}

}  // namespace
