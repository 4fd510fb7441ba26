// The window's whole command set, enumerated: texts in every language, icons,
// keys bound once, and no command that can run without a handler.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <map>
#include <set>

#include "MainWindowTestEnv.h"
#include "gui/Commands.h"
#include "gui/Texts.h"

namespace {

// Fixture for checks that walk the whole command set of an open window. The active language
// belongs to a single shared dispatcher, so TearDown sets it back to English, or a test that
// switches it would affect those that run later.
class CommandSet : public MainWindowTest {
protected:
    void TearDown() override {
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
        MainWindowTest::TearDown();
    }
    // Drops the mnemonic marks and outer blanks, so a caption of "&" alone counts as empty.
    static QString Caption(const QAction* a) { return a->text().remove(QLatin1Char('&')).trimmed(); }
    // The commands that a menu shows: their actions, or items that mirror them.
    static std::vector<std::pair<const QAction*, const TCommand*>> MenuCommands(const TfrmPassMain& w,
                                                                                const QMenu* menu) {
        // Pairs each menu item with its command. An item is looked up directly first and then
        // through the window's list of mirrors, where the mirrored action leads to the command.
        // Items that lead to no command are left out, as are separators and entries that open a
        // submenu.
        std::vector<std::pair<const QAction*, const TCommand*>> out;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu()) continue;
            const TCommand* c = w.Commands().Find(item);
            for (const auto& [mirror, action] : w.MenuItems())
                if (mirror == item) c = w.Commands().Find(action);
            if (c) out.emplace_back(item, c);
        }
        return out;
    }
};

TEST_F(CommandSet, EveryCommandHasACaptionInEveryLanguage) {
    TfrmPassMain& w = Open();
    const TCommandSet& set = w.Commands();
    // Keeps the loops below from passing on an empty or barely filled set.
    ASSERT_GT(set.Commands().size(), 100u);
    for (int language = kFirstLanguage; language <= kLastLanguage; ++language) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        for (const TCommand* c : set.Commands()) {
            const std::string name = c->Name().toStdString();
            EXPECT_FALSE(Caption(c->Action()).isEmpty()) << LanguageCode(language) << ": " << name;
            // Each caption is declared or composed; a declared one is translated.
            EXPECT_TRUE(c->HasComposedCaption() || EnglishText(set.TextForm(), name)) << name;
            // English is left out here because its texts were already checked through EnglishText.
            if (language != langEnglish && !c->HasComposedCaption()) {
                // The translation key is the form's name, a dot and the command's name, so
                // acModify is looked up as the form's name followed by ".acModify".
                const std::string key = std::string(set.TextForm()) + "." + name;
                EXPECT_FALSE(TLanguageDispatcher::Instance().Translation(key.c_str()).isEmpty())
                    << LanguageCode(language) << ": " << key;
            }
        }
    }
}

TEST_F(CommandSet, MenusThatShowIconsShowOneForEachCommand) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("icons.pswd", "pw", 2), QStringLiteral("pw")));
    ASSERT_FALSE(QApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
    int iconMenus = 0;
    for (const QMenu* menu : w.findChildren<QMenu*>()) {
        const auto commands = MenuCommands(w, menu);
        // Counts the icons on the items themselves, which for a mirror is not the command's own
        // action.
        const auto withIcon = std::count_if(commands.begin(), commands.end(),
                                            [](const auto& p) { return !p.first->icon().isNull(); });
        for (const auto& [item, command] : commands) {
            // A command shows its icon wherever it is listed.
            if (!command->Action()->icon().isNull()) {
                EXPECT_FALSE(item->icon().isNull())
                    << menu->objectName().toStdString() << ": " << command->Name().toStdString();
            }
        }
        // A menu of pictures (most of its commands show one) shows one for each.
        if (2 * withIcon <= std::ssize(commands)) continue;
        // Only menus with icons on more than half of their commands get here. Of ten commands,
        // five with icons give 10 <= 10 and the menu is skipped, while six give 12 and every item
        // is then required to have one. A menu without commands is skipped too, as 0 <= 0.
        ++iconMenus;
        for (const auto& [item, command] : commands)
            EXPECT_FALSE(item->icon().isNull())
                << menu->objectName().toStdString() << ": " << command->Name().toStdString();
    }
    // At least one menu must have passed the majority test, or the strict check above never ran.
    EXPECT_GT(iconMenus, 0);
}

TEST_F(CommandSet, NoKeyIsBoundTwiceInTheWindowTheTrayOrAContextMenu) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("keys.pswd", "pw", 2), QStringLiteral("pw")));
    // The window: every command, whatever its state, and the window's other actions.
    std::map<QString, std::set<QString>> bound;
    // Collects the names of the actions behind each key. Actions with a widget-only shortcut are
    // left out, since those keys work only while their own widget has the focus. An action without
    // an object name goes by its text, and two actions of the same name count as one.
    for (const QAction* a : w.findChildren<QAction*>())
        if (a->shortcutContext() != Qt::WidgetShortcut)
            for (const QKeySequence& key : a->shortcuts())
                bound[key.toString()].insert(a->objectName().isEmpty() ? a->text() : a->objectName());
    // Exactly one name is required: two mean a clash, and none means that the command's action is
    // not among those collected above.
    for (const TCommand* c : w.Commands().Commands())
        for (const QKeySequence& key : c->Action()->shortcuts()) EXPECT_EQ(bound[key.toString()].size(), 1u)
            << key.toString().toStdString() << ": " << ::testing::PrintToString(bound[key.toString()]);
    // Each menu (the tray's and the context menus among them) lists a key once.
    for (const QMenu* menu : w.findChildren<QMenu*>()) {
        // The count starts anew for each menu, so the same key in two different menus is no clash
        // here.
        std::map<QString, int> keys;
        for (const QAction* item : menu->actions())
            for (const QKeySequence& key : item->shortcuts()) ++keys[key.toString()];
        for (const auto& [key, count] : keys)
            EXPECT_EQ(count, 1) << menu->objectName().toStdString() << ": " << key.toStdString();
    }
}

TEST_F(CommandSet, TheTrayShowsCommandsOfTheSetOnly) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(w.Tray().pmTrayIcon);
    std::set<const QAction*> shown;
    // MenuCommands leaves out submenu entries, while the loop below skips separators only, so a
    // submenu added to the tray would fail this test.
    for (const auto& [item, command] : MenuCommands(w, w.Tray().pmTrayIcon)) shown.insert(item);
    int items = 0;
    for (const QAction* item : w.Tray().pmTrayIcon->actions()) {
        if (item->isSeparator()) continue;
        ++items;
        EXPECT_TRUE(shown.count(item)) << item->objectName().toStdString();
    }
    // Guards against a tray menu that is empty or nearly so, for which the loop proves little.
    EXPECT_GT(items, 5);
}

TEST_F(CommandSet, EveryCommandIsWiredAndItsRuleHoldsWithoutADatabase) {
    TfrmPassMain& w = Open();
    TCommandSet& set = w.Commands();
    EXPECT_TRUE(set.CheckWiring().empty());
    // Refreshes the enabled states first, then requires a handler for every command and, for an
    // enabled one that has a rule, that the rule agrees. A disabled command is not asked for its
    // rule.
    const auto runnableOrOff = [&](const char* state) {
        w.UpdateActions();
        for (const TCommand* c : set.Commands()) {
            EXPECT_TRUE(c->HasHandler()) << state << ": " << c->Name().toStdString();
            if (c->Action()->isEnabled() && c->HasEnableRule()) {
                EXPECT_TRUE(c->CanRun()) << state << ": " << c->Name().toStdString();
            }
        }
    };
    // Without a database, locked or not, every rule answers (none reads a database that is not there).
    ASSERT_EQ(w.WorkingFile(), nullptr);
    for (bool locked : {false, true}) {
        w.DatabaseSession().SetLocked(locked);
        // The results are dropped on purpose; the call matters, because a rule that used the
        // absent database would fail right here, even for a command that is disabled.
        for (const TCommand* c : set.Commands()) (void)c->CanRun();
        runnableOrOff(locked ? "locked" : "no database");
    }
    // The loop ended with the session locked, so it is unlocked before a database is opened.
    w.DatabaseSession().SetLocked(false);
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("wired.pswd", "pw", 2), QStringLiteral("pw")));
    ASSERT_GT(w.WorkingFile()->Passwords.Count(), 0);
    // Selects the first entry, so that commands which depend on a selection are enabled and their
    // rules get checked as well.
    w.Views().SelectItem("", w.WorkingFile()->Passwords[0].FingerPrint());
    runnableOrOff("open database");
    ASSERT_TRUE(w.acModify->isEnabled());  // an entry is selected
    // Closed again: no rule reads the entries that went with it.
    w.acCloseExecute();
    ASSERT_EQ(w.WorkingFile(), nullptr);
    runnableOrOff("closed");
    // The entry selected before the close must not keep this command runnable.
    EXPECT_FALSE(set.Find("acModify")->CanRun());
}

TEST_F(CommandSet, ACommandWithoutHandlerFailsTheWiringCheck) {
    TfrmPassMain& w = Open();
    std::vector<QString> failed;
    // The handler refers to a local vector and is set on the class, not on this window's set, so
    // it has to be cleared again before the test returns.
    TCommandSet::SetWiringFailureHandler([&](const std::vector<QString>& names) { failed = names; });
    QAction* orphan = w.Commands().Add({"acOrphan"}).Action();
    // Enabled by hand, so that finding it disabled later shows that the wiring check did it.
    orphan->setEnabled(true);
    EXPECT_EQ(w.Commands().CheckWiring(), std::vector<QString>{QStringLiteral("acOrphan")});
    TCommandSet::SetWiringFailureHandler({});
    EXPECT_EQ(failed, std::vector<QString>{QStringLiteral("acOrphan")});
    EXPECT_FALSE(orphan->isEnabled());
    // The regular refresh of the actions must not turn the unwired command on again.
    w.UpdateActions();
    EXPECT_FALSE(orphan->isEnabled());
    // Connecting an empty handler is refused with an exception, so it cannot pass as wiring.
    EXPECT_THROW(w.ConnectCommand(orphan, {}), std::logic_error);
}

}  // namespace
