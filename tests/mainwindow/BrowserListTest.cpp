// The browsers as "Open URL with" commands and the Add-Ons menu's store pages.
#include <sys/stat.h>

#include <QMenu>
#include <QTreeView>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "database/model/Info2Item.h"
#include "database/settings/ProgramSettings.h"
#include "gui/OptionsDialog.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindowOptions.h"
#include "platform_desktop/fake/FakeProcessLauncher.h"

namespace {

// Checks how the configured browsers become commands and where an address goes when one is used.
// Lines of name=path in the settings give one action each; an action hands the selected entry's
// address to the shell, and the tests read it back from Shell.Calls, where an empty program means
// the desktop's default. The helper makes real files, since a path that leads nowhere gives no
// icon and no store page in that browser. The same window also serves the survey prompt at the
// start and the protected sign-on, which runs through a replaced process launcher.
class BrowserListTest : public MainWindowTest {
protected:
    // An executable file standing for a browser.
    std::string Program(const std::string& name) {
        const std::string path = Dir / name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its mode is set.
        std::ofstream(path) << "#!/bin/sh\n";
        chmod(path.c_str(), 0755);
        return path;
    }
    void SetBrowsers(TfrmPassMain& w, const std::vector<std::string>& lines) {
        TStringList& browsers = Context->Settings().Browsers;
        browsers.Clear();
        for (const std::string& line : lines) browsers.Add(line);
        // The settings list does not reach the menu by itself. After this call the actions stand
        // in the order of the lines.
        w.UpdateBrowsers();
    }
};

// The Options dialog's custom browsers: stored at once, and the main window's
// "Open URL with" commands follow.
TEST_F(BrowserListTest, ACustomBrowserFromTheOptionsBecomesAnOpenWithCommand) {
    TfrmPassMain& w = Open();
    InstallOptionsDialogs(w);
    ASSERT_TRUE(OptionsDialogHooks().SelectCustomBrowser);
    const std::string mine = Program("mine");
    // Counted first, because the window may already have browsers of its own; the test expects
    // exactly one more.
    const size_t before = w.BrowserMenus().aclBrowsers.size();
    TDialogScript script;
    // SelectCustomBrowser does not return until its dialogs are closed, so three steps are set up
    // beforehand: the list, the dialog for one browser, and the list again. A step returns false
    // for a dialog that is not its own.
    script.Then([](QWidget* list) {
        if (list->objectName() != QStringLiteral("frmCustomBrowsers")) return false;
        QAction* add = list->findChild<QAction*>(QStringLiteral("acAdd"));
        // acAdd opens the next dialog. It is triggered after this step has returned, since a
        // direct call would hold the step while the next one is due.
        TDialogScript::Later([add] { add->trigger(); });
        return true;
    });
    script.Then([mine](QWidget* one) {
        if (one->objectName() != QStringLiteral("frmCustomBrowser")) return false;
        one->findChild<QLineEdit*>(QStringLiteral("edtDescription"))->setText(QStringLiteral("Mine"));
        one->findChild<QLineEdit*>(QStringLiteral("edtPath"))->setText(QString::fromStdString(mine));
        dialog_steps::ClickLater(one, "btnOK");
        return true;
    });
    script.Then([](QWidget* list) {
        if (list->objectName() != QStringLiteral("frmCustomBrowsers")) return false;
        dialog_steps::ClickLater(list, "btnOK");
        return true;
    });
    std::string name = "<System Default>";
    EXPECT_TRUE(OptionsDialogHooks().SelectCustomBrowser(name, ""));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(SettingsContainer->CustomBrowsers.Values("Mine"), mine);
    ASSERT_EQ(w.BrowserMenus().aclBrowsers.size(), before + 1);
    EXPECT_EQ(w.BrowserMenus().aclBrowsers.back()->text(), QStringLiteral("Open URL with Mine"));
    EXPECT_FALSE(w.BrowserMenus().aclBrowsers.back()->icon().isNull());
    // The hooks are global and were installed for this window, so they are emptied before it goes.
    OptionsDialogHooks() = {};
}

// The Options dialog's Customize Top Bar: the stored table changes when the
// dialog is closed with Close, and stays when it is closed otherwise.
TEST_F(BrowserListTest, CustomizeTopBarStoresTheTableOnClose) {
    TfrmPassMain& w = Open();
    InstallOptionsDialogs(w);
    ASSERT_TRUE(OptionsDialogHooks().CustomizeTopBar);
    TopBarSlots = DefaultTopBarSlots;
    // Rejecting comes first: had it stored the table, slot 0 would already be visible and the
    // check for false would fail. The round with Close then starts from the unchanged default.
    for (const bool close : {false, true}) {
        TDialogScript script;
        script.Then([close](QWidget* frm) {
            if (frm->objectName() != QStringLiteral("frmCustomizeTopBar")) return false;
            frm->findChild<QListWidget*>(QStringLiteral("lbAvailable"))->setCurrentRow(0);  // Search
            frm->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
            if (close)
                dialog_steps::ClickLater(frm, "btnClose");
            else
                TDialogScript::Later([frm] { static_cast<QDialog*>(frm)->reject(); });
            return true;
        });
        OptionsDialogHooks().CustomizeTopBar();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(TopBarSlots[0].Visible, close);
    }
    TopBarSlots = DefaultTopBarSlots;
    OptionsDialogHooks() = {};
}

TEST_F(BrowserListTest, EachBrowserOpensTheSelectedEntrysAddress) {
    TfrmPassMain& w = Open();
    const std::string firefox = Program("firefox");
    // Four kinds of line: the default without a path, an existing file, a path that leads nowhere
    // and a name without a path. All four get an action.
    SetBrowsers(w, {"<System Default>=", "Firefox ESR=" + firefox, "Chromium=/nonexistent/chromium", "Gone="});
    ASSERT_EQ(w.BrowserMenus().aclBrowsers.size(), 4u);
    EXPECT_EQ(w.BrowserMenus().aclBrowsers[1]->text(), QStringLiteral("Open URL with Firefox ESR"));
    EXPECT_EQ(w.BrowserMenus().aclBrowsers[1]->toolTip(), QStringLiteral("Firefox ESR"));
    // The action carries its position in the list as data, here 2 for Chromium.
    EXPECT_EQ(w.BrowserMenus().aclBrowsers[2]->data().toInt(), 2);
    EXPECT_FALSE(w.BrowserMenus().aclBrowsers[1]->icon().isNull());
    EXPECT_TRUE(w.BrowserMenus().aclBrowsers[2]->icon().isNull());  // no such file: no icon, still an action

    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("list.pswd", "pw"), QStringLiteral("pw")));
    TInfo2Item& entry = Window->WorkingFile()->Passwords[0];
    entry.SetURL("https://mail.example.com/");
    const QModelIndex row = w.Views().EntryModel()->FindEntryNode(&entry);
    ASSERT_TRUE(row.isValid());
    // The commands work on the selected entry, so the selection is made in the view and checked
    // before anything is triggered.
    w.vtEntries->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(w.Views().GetSelectedItem(), &entry);
    w.BrowserMenus().aclBrowsers[0]->trigger();
    w.BrowserMenus().aclBrowsers[1]->trigger();
    ASSERT_EQ(Shell.Calls.size(), 2u);
    // The default entry names no program and leaves the choice to the desktop. In both calls the
    // address is the single argument.
    EXPECT_EQ(Shell.Calls[0].Program, QString());
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList{QStringLiteral("https://mail.example.com/")});
    EXPECT_EQ(Shell.Calls[1].Program, QString::fromStdString(firefox));
    EXPECT_EQ(Shell.Calls[1].Arguments, QStringList{QStringLiteral("https://mail.example.com/")});
    EXPECT_EQ(w.DatabaseSession().LastLaunch.Item, entry.FingerPrint());
    // Both launches above were counted, the one with the default browser too.
    EXPECT_EQ(entry.UsageCount, 2);

    // An entry without an address opens nothing.
    entry.SetURL("");
    w.BrowserMenus().aclBrowsers[1]->trigger();
    EXPECT_EQ(Shell.Calls.size(), 2u);
}

TEST_F(BrowserListTest, StorePagesOpenInTheirBrowserElseWithTheDesktop) {
    TfrmPassMain& w = Open();
    const std::string firefox = Program("firefox-esr");
    // Covers the three cases of a store page: a browser whose file exists, one whose path leads
    // nowhere and, for Edge, none in the list. Only the first starts a program of its own.
    SetBrowsers(w, {"<System Default>=", "Firefox ESR=" + firefox, "Chromium=/nonexistent/chromium"});
    ASSERT_NE(w.BrowserMenus().AddOns1, nullptr);
    EXPECT_EQ(w.BrowserMenus().AddOns1->title().trimmed(), QStringLiteral("Add-Ons"));
    EXPECT_EQ(w.BrowserMenus().AddOns1->actions(),
              (QList<QAction*>{w.BrowserMenus().miFirefox, w.BrowserMenus().miChrome, w.BrowserMenus().miEdge}));
    w.BrowserMenus().miFirefox->trigger();
    w.BrowserMenus().miChrome->trigger();
    w.BrowserMenus().miEdge->trigger();
    ASSERT_EQ(Shell.Calls.size(), 3u);
    EXPECT_EQ(Shell.Calls[0].Program, QString::fromStdString(firefox));
    // The menu item keeps the page's address in its status tip, so the test compares with that and
    // needs no fixed address.
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList{w.BrowserMenus().miFirefox->statusTip()});
    EXPECT_TRUE(w.BrowserMenus().miFirefox->statusTip().startsWith(QStringLiteral("https://")));
    // Chromium's path is no file, and there is no Edge: the desktop opens the pages.
    EXPECT_EQ(Shell.Calls[1].Program, QString());
    EXPECT_EQ(Shell.Calls[1].Arguments, QStringList{w.BrowserMenus().miChrome->statusTip()});
    EXPECT_EQ(Shell.Calls[2].Program, QString());
    EXPECT_EQ(Shell.Calls[2].Arguments, QStringList{w.BrowserMenus().miEdge->statusTip()});
}

}  // namespace

namespace {

// Prepares the run counter and the survey status in the store, starts the window and reads back
// the status it leaves. In these tests 0 is the status before an answer, 1 follows "Remind me
// later" and 65535 follows "Do not ask again".
class SurveyPrompt : public MainWindowTest {
protected:
    // One start at the 100th run, the survey's prompt answered by the button; the status kept.
    int StartAnswering(const char* button, int status) {
        // The start itself counts as a run, so a stored 99 makes it the hundredth.
        Store.WriteInteger("", "RunCounter", 99);
        Store.WriteInteger("", "SurveyStatus", status);
        QString text;
        TDialogScript script;
        // A null button queues no step, for a start that is expected to show no prompt.
        if (button) script.Then(Click(QString::fromLatin1(button), &text));
        Open();
        EXPECT_TRUE(script.Done()) << button;
        if (button) {
            EXPECT_TRUE(text.contains(QStringLiteral("Please take 5 minutes to complete our survey.")))
                << text.toStdString();
        }
        // The window is destroyed first, so the status read is the one left after a complete run
        // and the next Open() starts afresh.
        Window.reset();
        return Store.ReadInteger("", "SurveyStatus", -1);
    }
};

TEST_F(SurveyPrompt, TheAnswerDecidesWhetherItComesBack) {
    EXPECT_EQ(StartAnswering("Remind me later", 0), 1);
    EXPECT_TRUE(Shell.Calls.empty());
    // Remind me later: asked again at the next start.
    Store.WriteInteger("", "RunCounter", 100);
    {
        // The counter is past the hundredth run by now, so it is the stored status 1 that brings
        // the prompt back.
        TDialogScript script;
        script.Then(Click(QStringLiteral("Do not ask again")));
        Open();
        EXPECT_TRUE(script.Done());
        Window.reset();
    }
    EXPECT_EQ(Store.ReadInteger("", "SurveyStatus", -1), 65535);
    // Never again, not even at the next due start.
    EXPECT_EQ(StartAnswering(nullptr, 65535), 65535);
    // Taking the survey leaves the status at 0 and opens one page, with no program named, so the
    // desktop chooses the browser.
    EXPECT_EQ(StartAnswering("Take survey", 0), 0);
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_EQ(Shell.Calls[0].Program, QString());
}

}  // namespace

namespace {

// The window owns the launcher it asks for; the test keeps what it started.
struct TLauncherProxy : IProcessLauncher {
    // Holds a reference, so the fake has to outlive the proxy. Destroying a proxy leaves the
    // fake's record of started programs as it is.
    explicit TLauncherProxy(TFakeProcessLauncher& fake) : Fake(fake) {}
    std::string FindProgram(const std::string& name) override { return Fake.FindProgram(name); }
    int64_t Launch(const TLaunchRequest& request) override { return Fake.Launch(request); }
    TFakeProcessLauncher& Fake;
};

TEST_F(BrowserListTest, ProtectedSignOnStartsTheRemoteClientOfItsType) {
    TfrmPassMain& w = Open();
    TFakeProcessLauncher launcher;
    // Two clients are installed, so starting the right one shows that the entry's class decides
    // and not what happens to be there.
    launcher.Installed = {"teamviewer", "xfreerdp"};
    w.EntryList().RemoteLauncher = [&launcher] { return std::make_unique<TLauncherProxy>(launcher); };
    std::vector<std::string> shown;
    // Takes the place of the sign-on window and notes which entry would have been shown.
    w.EntryList().ShowProtectedLogin = [&](TInfo2Item& item) { shown.push_back(item.ID); };
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("signon.pswd", "pw", 2), QStringLiteral("pw")));
    TInfo2Item& remote = Window->WorkingFile()->Passwords[0];
    remote.SetInfoClass(icTeamViewer);
    remote.SetURL("123456789");
    remote.SetPass("partner-secret");
    TInfo2Item& web = Window->WorkingFile()->Passwords[1];
    web.SetURL("https://bank.example.org/");
    // The entries were changed directly in the data, so the view is filled again before their rows
    // are looked up.
    w.Views().PopulateEntries(&Window->WorkingFile()->Passwords);
    for (TInfo2Item* item : {&remote, &web}) {
        const QModelIndex row = w.Views().EntryModel()->FindEntryNode(item);
        ASSERT_TRUE(row.isValid());
        w.vtEntries->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w.EntryList().acProtectedLoginExecute();
    }
    // TeamViewer started, without the password on its command line; the other in the sign-on window.
    ASSERT_EQ(launcher.Started.size(), 1u);
    EXPECT_EQ(launcher.Started[0].Program, "/usr/bin/teamviewer");
    // Other processes can read a command line, so the password may not be part of any argument.
    for (const std::string& arg : launcher.Started[0].Args) EXPECT_EQ(arg.find("partner-secret"), std::string::npos);
    EXPECT_EQ(shown, std::vector<std::string>{web.ID});
    // Either way of signing on counts as one use of its entry.
    EXPECT_EQ(remote.UsageCount, 1);
    EXPECT_EQ(web.UsageCount, 1);
}

}  // namespace
