// The window's menus as a user meets them: every item has a caption in every
// language, each key starts one command, the New button's drop-down names the
// entry types, commands without their program stay hidden through language
// switches, the start screen offers the way in, and the tray tip tells the lock.
#include <QCommandLinkButton>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTreeView>

#include <map>

#include "MainWindowTestEnv.h"
#include "database/settings/PolicyContainer.h"
#include "gui/AboutScreens.h"
#include "gui/EntryTexts.h"
#include "gui/Texts.h"

namespace {

// Opens the main window and checks what its menus, shortcuts, start screen and tray icon offer in
// different states: open, locked, in other languages and under a policy. Language switches go
// through the one program-wide dispatcher, and after each switch the texts are read again from the
// live actions and widgets. Menus fill themselves when told they are about to show, so the tests
// send that signal instead of popping them up. Most tests walk over whatever the window contains,
// so a newly added command or menu item is covered without being named here.
constexpr int kMenuLanguages[] = {langEnglish, langGerman, langFrench, langSpanish, langDutch};

// Removes the marker of the access key, so that captions of a menu item and a button compare equal
// and a caption made of nothing but the marker counts as empty. The action keeps its text, as
// text() returns a copy.
QString MenuCaption(const QAction* a) {
    return a->text().remove(QLatin1Char('&')).trimmed();
}

// Opening the window is left to each test, because some need the start screen without a database
// or have to put a file in place before the window exists.
class WindowMenus : public MainWindowTest {
protected:
    // The window with a database open and its entry selected.
    TfrmPassMain& OpenWithEntry() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("menus.pswd", "pw"), QStringLiteral("pw")));
        // Commands depend on the current entry, so the row is chosen first and the actions updated
        // after it.
        w.vtEntries->setCurrentIndex(w.vtEntries->model()->index(0, 0));
        w.UpdateActions();
        return w;
    }
    // Every item of every menu of the window, as each menu fills itself; shown or not,
    // since what shows depends on the entry.
    static void ExpectEveryItemCaptioned(TfrmPassMain& w, const char* state) {
        const int language = TLanguageDispatcher::Instance().ActiveLanguage();
        int items = 0;
        for (QMenu* menu : w.findChildren<QMenu*>()) {
            // The items are read only after this signal, since a menu may build or rename them in
            // answer to it.
            emit menu->aboutToShow();
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                ++items;
                EXPECT_FALSE(MenuCaption(a).isEmpty()) << state << ", language " << language << ": menu "
                                                   << menu->objectName().toStdString() << ", item "
                                                   << a->objectName().toStdString();
            }
        }
        // Guards against a walk that finds no menus and so passes without having checked anything.
        EXPECT_GT(items, 100) << state;
    }
};

TEST_F(WindowMenus, EveryItemHasACaptionInEveryLanguage) {
    TfrmPassMain& w = OpenWithEntry();
    for (int language : kMenuLanguages) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        ExpectEveryItemCaptioned(w, "open");
    }
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    // All languages are run through again, as locking changes which texts the window sets.
    for (int language : kMenuLanguages) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        ExpectEveryItemCaptioned(w, "locked");
        emit w.Tray().pmTrayIcon->aboutToShow();
        EXPECT_TRUE(w.Tray().btnUnlock->isVisible());
        EXPECT_EQ(MenuCaption(w.Tray().btnUnlock), MenuCaption(w.acUnlock));
    }
    // The exact words are compared in English alone; the other languages are only required to have
    // some text.
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish));
    EXPECT_EQ(MenuCaption(w.acExit), QStringLiteral("Exit"));
    EXPECT_EQ(MenuCaption(w.Tray().btnUnlock), QStringLiteral("Unlock"));
}

// The keys of the window's commands, of their menu items and of its own shortcuts.
TEST_F(WindowMenus, EachKeyStartsOneCommand) {
    // Collects the owners of each key in a map, from actions and from free-standing shortcuts,
    // whether enabled or not. A key with two owners would be ambiguous in Qt and start neither, so
    // the failure message lists the names.
    TfrmPassMain& w = OpenWithEntry();
    std::map<QString, QStringList> owners;
    for (QAction* a : w.findChildren<QAction*>()) {
        // A menu item shows its command's key; the command owns it.
        if (a->shortcutContext() == Qt::WidgetShortcut) continue;
        for (const QKeySequence& key : a->shortcuts()) owners[key.toString()] << a->objectName();
    }
    for (QShortcut* s : w.findChildren<QShortcut*>())
        for (const QKeySequence& key : s->keys()) owners[key.toString()] << s->objectName();
    // An empty map would let the loop below pass unseen.
    ASSERT_FALSE(owners.empty());
    for (const auto& [key, names] : owners)
        EXPECT_EQ(names.size(), 1) << key.toStdString() << ": " << names.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(w.acOpenURL->shortcut(), QKeySequence(Qt::Key_F5));
    // F5 opens the URL, so Refresh must not claim it too.
    EXPECT_TRUE(w.acRefresh->shortcut().isEmpty());
}

TEST_F(WindowMenus, NewButtonListsEveryEntryTypeWithNameAndImage) {
    TfrmPassMain& w = OpenWithEntry();
    QMenu* menu = w.tbMain1->menu();
    ASSERT_TRUE(menu);
    QStringList english;
    // English has to come first: its names are kept and the German ones compared with them.
    for (int language : {int(langEnglish), int(langGerman)}) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 11);
        QStringList names;
        // The position in the menu is the type number itself. That is why EntryTypeName takes the
        // index and icCreditCard can pick a name from the list.
        for (int type = 0; type < items.size(); ++type) {
            QAction* a = items[type];
            EXPECT_TRUE(a->isVisible()) << type;
            EXPECT_FALSE(MenuCaption(a).isEmpty()) << type;
            EXPECT_EQ(a->text(), QString::fromStdString(EntryTypeName(type))) << type;
            EXPECT_FALSE(a->icon().isNull()) << type;
            names << a->text();
        }
        if (language == langEnglish) {
            english = names;
            EXPECT_EQ(names[icCreditCard], QStringLiteral("Credit Card"));
        } else {
            EXPECT_NE(names, english);
        }
    }
}

TEST_F(WindowMenus, CommandsWithoutTheirProgramStayHiddenThroughLanguageSwitches) {
    TfrmPassMain& w = Open();
    const QAction* fileTools[] = {w.acEncryptExternal, w.acDecryptExternal, w.acEraseExternal};
    // Looks at the commands and at the items of the Tools menu. The items are actions of their
    // own, so they are matched by caption, and one that stayed visible would fail here even with
    // its command hidden.
    const auto expectHidden = [&](const char* step) {
        for (const QAction* a : fileTools) {
            EXPECT_FALSE(a->isVisible()) << step << ": " << a->objectName().toStdString();
            EXPECT_FALSE(a->isEnabled()) << step << ": " << a->objectName().toStdString();
        }
        emit w.miTools->aboutToShow();
        for (const QAction* item : w.miTools->actions())
            for (const QAction* a : fileTools)
                EXPECT_FALSE(item->isVisible() && item->text() == a->text() && !a->text().isEmpty())
                    << step << ": " << a->objectName().toStdString();
    };
    expectHidden("start");
    for (int language : kMenuLanguages) {
        // As the Options dialog switches it.
        w.Appearance().ShowOptionsDialog = [language] {
            Language = language;
            return true;
        };
        // The replaced dialog sets the language and returns true as for OK; the command then has
        // to make it active. A switch sets captions anew, which must not bring a hidden command
        // back into view.
        w.Appearance().acOptionsExecute();
        ASSERT_EQ(TLanguageDispatcher::Instance().ActiveLanguage(), language);
        expectHidden("language");
    }
    // Going through beginner mode makes the return to expert mode a real change, one that decides
    // afresh which commands show.
    w.Modes().acBeginnerModeExecute();
    w.Modes().acExpertModeExecute();
    expectHidden("expert mode");
    // A policy that allows them does not bring them back.
    PolicyContainer->Active = true;
    w.SaveLocalPolicy();
    expectHidden("policy");
}

TEST_F(WindowMenus, FileToolsCommandsShowWithTheirProgramBeside) {
    // An empty file will do, since its presence is what counts. It is put there before the window
    // opens.
    Dir.Put("app/nvFileTools", "");
    TfrmPassMain& w = Open();
    for (const QAction* a : {w.acEncryptExternal, w.acDecryptExternal, w.acEraseExternal}) {
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
}

TEST_F(WindowMenus, StartScreenOpensADatabaseOrUnlocks) {
    TfrmPassMain& w = Open();
    TfrmStartScreen* start = w.frmStartScreen;
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->Label1->text(), QStringLiteral("Norvane 16"));
    EXPECT_TRUE(start->Button1->isVisible());
    EXPECT_EQ(start->Button1->text(), QStringLiteral("Open"));
    EXPECT_EQ(start->Button2->text(), QStringLiteral("Exit"));
    int asked = 0;
    // Takes the place of the file choice and answers as if the user had cancelled, so the click is
    // counted but nothing opens.
    w.Opener().ChooseDatabase = [&asked](TCurFile&) {
        ++asked;
        return false;
    };
    start->Button1->click();
    EXPECT_EQ(asked, 1);

    const std::string path = WriteDatabase("start.pswd", "pw");
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
    // Lets work queued by the opening finish before the window is locked.
    nv::test::RunQueued();
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_EQ(start->Label1->text(), QStringLiteral("Norvane 16 - Locked"));
    EXPECT_EQ(start->Button1->text(), QStringLiteral("Unlock"));
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    // The translated text brings its own separator, so it is simply appended: the English one is "
    // - Locked".
    EXPECT_EQ(start->Label1->text(), QStringLiteral("Norvane 16") + Tr("TfrmPassMain", "txtLocked"));
    // Without this check an untranslated text would pass, because Tr would then return the same
    // English words as the label.
    EXPECT_NE(start->Label1->text(), QStringLiteral("Norvane 16 - Locked"));
    EXPECT_EQ(start->Button1->text(), MenuCaption(w.acUnlock));
    EXPECT_NE(start->Button1->text(), QStringLiteral("Unlock"));
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish));

    TDialogScript script;
    // The answer is prepared before the click, as the password dialog is modal and the click
    // returns only once it is closed.
    script.Then(Enter(QStringLiteral("pw")));
    // The button that offered Open before now unlocks, and the database has to be there again
    // afterwards.
    start->Button1->click();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_TRUE(Window->WorkingFile());
}

TEST_F(WindowMenus, TrayTipTellsTheLock) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("tray.pswd", "pw"), QStringLiteral("pw")));
    // An open database alone does not change the tip; only the lock adds to it.
    EXPECT_EQ(w.Tray().TrayIcon->toolTip(), QStringLiteral("Norvane 16"));
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_EQ(w.Tray().TrayIcon->toolTip(), QStringLiteral("Norvane 16 - Locked"));
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    EXPECT_EQ(w.Tray().TrayIcon->toolTip(), QStringLiteral("Norvane 16") + Tr("TfrmPassMain", "txtLocked"));
    EXPECT_NE(w.Tray().TrayIcon->toolTip(), QStringLiteral("Norvane 16 - Locked"));
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish));
    // Closing the locked database leaves the lock.
    w.Opener().acCloseExecute();
    // The queue is run before looking, so that anything the closing has posted is done.
    nv::test::RunQueued();
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_EQ(w.Tray().TrayIcon->toolTip(), QStringLiteral("Norvane 16"));
}

}  // namespace
