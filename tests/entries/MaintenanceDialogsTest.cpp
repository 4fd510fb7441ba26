// The maintenance dialogs driven through their controls on a small
// database: rows that follow entries deleted under them, the server locks
// of the bulk actions, the report of a refused lock during a replacement,
// the CSV exports, the type change's question and the comparison's masking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <sstream>

#include "../gui/StorageTestEnv.h"
#include "HeldDatabase.h"
#include "TempFolder.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/ChangeType.h"
#include "entries/CompareDetails.h"
#include "entries/EntryEditorServices.h"
#include "entries/MultipleObjects.h"
#include "entries/OldPasswords.h"
#include "entries/PasswordToolsServices.h"
#include "entries/SearchAndReplace.h"
#include "entries/SearchDuplicates.h"
#include "entries/SearchPass.h"
#include "gui/ListEditor.h"
#include "gui/MainWindowServices.h"

namespace nv {
namespace {

// Answers the next message box that shows, keeping its text.
void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    // A modal box blocks the code that opened it, so the answer comes from a timer running in the
    // box's own event loop. Arm it before the action that asks. If no box shows, the timer goes on
    // and answers a later one, and text has to point to a string that still exists then.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        // The timer is in the middle of delivering its signal here, so it is deleted later and not
        // at once.
        timer->deleteLater();
        if (text) *text = box->text();
        // Closes the box with the button's code as its result, which lets the waiting dialog code
        // go on.
        box->done(button);
    });
    timer->start();
}

// A server that refuses the lock or the update of the entry named so.
class TFakeServer : public IEntryEditorHost {
public:
    bool IsServerDatabase() const override { return true; }
    // A refused entry is not written to Locked, so the list holds just the locks that need a
    // release.
    bool LockItem(TInfo2Item& item) override {
        if (item.ID == RefuseLock) return false;
        Locked.push_back(item.ID);
        return true;
    }
    bool UnlockItem(TInfo2Item& item) override {
        Unlocked.push_back(item.ID);
        return true;
    }
    // The attempt is recorded even when it is refused, so Updated shows how far an action got.
    bool UpdateItem(TInfo2Item& item) override {
        Updated.push_back(item.ID);
        return item.ID != RefuseUpdate;
    }
    bool UpdateFolder(TInfo2Item& folder) override {
        Folders.push_back(folder.ID);
        return true;
    }
    // The dialogs show this text to the user after a refusal, and the tests look for it in the
    // boxes.
    QString LastServerResponse() const override { return QStringLiteral("locked by carol"); }
    std::string RefuseLock, RefuseUpdate;
    std::vector<std::string> Locked, Unlocked, Updated, Folders;
};

// Stands in for the entry editor: it notes which entry was opened and reports that the user
// accepted.
class TFakeTools : public IPasswordToolsHost {
public:
    bool EditInfoItem(TInfo2Item& item) override {
        Edited.push_back(item.ID);
        return true;
    }
    std::vector<std::string> Edited;
};

// With the storage module, which the dialogs' policy checks ask.
class MaintenanceDialogs : public StorageTest {
protected:
    // Builds three entries with the same login and password, so that a search for duplicates or
    // for the text "user" finds them all.
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        Db.Loaded();
        for (const char* id : {"Alpha", "Beta", "Gamma"}) {
            TInfo2Item& e = Db.Passwords.Add();
            e.ID = id;
            e.SetLogin("user");
            e.SetPass("pw");
            // Zero marks an entry that was not used yet, which is what the "never used" box of the
            // clean-up dialog lists.
            e.LastAccessed = 0;
        }
        PolicyContainer = &Policy;  // no server policy
        SetPasswordToolsHost(&ToolsHost);
    }
    // The hosts, the policy and the callbacks are plain pointers or captures of objects that live
    // no longer than one test, so they are cleared before the next one starts.
    void TearDown() override {
        SetEntryEditorHost(nullptr);
        SetPasswordToolsHost(nullptr);
        EntryEditorDialogs().ConfirmMasterPassword = nullptr;
        PolicyContainer = nullptr;
        StorageTest::TearDown();
    }
    // Goes by position, so after a deletion the same number names the entry that moved up.
    TInfo2Item& Item(int i) { return Db.Passwords[i]; }
    TSession Session;
    // Refers into Session, which therefore has to be declared first: members are built in the
    // order of their declaration.
    TPassFile& Db = OpenNewDatabase(Session);
    TFakeTools ToolsHost;
    TPolicyContainer Policy;
};

// Reads column 1, where both the old-passwords list and the search results show the entry's name.
std::vector<std::string> RowNames(QTreeWidget* tree) {
    std::vector<std::string> names;
    for (TEntryRow* r : EntryRows(tree)) names.push_back(r->text(1).toStdString());
    return names;
}

TEST_F(MaintenanceDialogs, RowsOfDeletedEntriesDropInsteadOfDangling) {
    TfrmOldPasswords frm(nullptr, Session, false);
    frm.chkShowNeverUsed->setChecked(true);
    ASSERT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    for (TEntryRow* r : frm.TickedRows()) r->SetChecked(true);
    for (TEntryRow* r : EntryRows(frm.vtEntries)) r->SetChecked(true);
    // Alpha goes while the dialog is open (a push from the server, say).
    Db.Passwords.Delete(0);
    // All three rows were ticked, yet one entry is edited: the first ticked one that still exists.
    // Alpha's row is dropped on the way.
    frm.acModifyExecute();
    EXPECT_EQ(ToolsHost.Edited, (std::vector<std::string>{"Beta"}));
    EXPECT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Beta", "Gamma"}));
    // A notice refreshes the rows of a changed entry.
    Item(1).ID = "Gamma renamed";
    // Item(1) is Gamma now, since deleting Alpha moved the others up. The row shows the new name
    // only after this notice.
    NotifyEntriesChanged();
    EXPECT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Beta", "Gamma renamed"}));
}

TEST_F(MaintenanceDialogs, CleanUpDeleteMovesToTheRecycleBin) {
    TfrmOldPasswords frm(nullptr, Session, false);
    frm.chkShowNeverUsed->setChecked(true);
    // The rows follow the order of the entries, so row 1 is Beta.
    EntryRows(frm.vtEntries)[1]->SetChecked(true);
    AnswerBox(QMessageBox::Yes);
    frm.acDeleteExecute();
    EXPECT_TRUE(frm.FChanged);
    ASSERT_EQ(Db.TrashCan.Count(), 1);
    EXPECT_EQ(Db.TrashCan[0].ID, "Beta");
    EXPECT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Alpha", "Gamma"}));
}

// Both dialogs delete through the session: the Recycle Bin keeps its size
// whichever of them fills it.
TEST_F(MaintenanceDialogs, DeletesFromEitherDialogTrimTheRecycleBin) {
    // The clean-up dialog works on ticked rows and the duplicate search on selected ones, so the
    // flag chooses how Beta is marked. The other rows are unmarked in the same pass, and Entry may
    // give null for a row whose entry has gone.
    const auto tickBeta = [this](const std::vector<TEntryRow*>& rows, bool check) {
        for (TEntryRow* r : rows) {
            const TInfo2Item* e = r->Entry(&Db);
            const bool beta = e && e->ID == "Beta";
            check ? r->SetChecked(beta) : r->setSelected(beta);
        }
    };
    // Each case opens its own dialog, deletes Beta and returns whether the dialog reports a
    // change. The dialog is closed again when the function returns, before the session is
    // restored.
    const struct {
        const char* Name;
        std::function<bool()> DeleteBeta;
    } cases[] = {
        {"clean-up",
         [&] {
             TfrmOldPasswords frm(nullptr, Session, false);
             frm.chkShowNeverUsed->setChecked(true);
             tickBeta(EntryRows(frm.vtEntries), true);
             AnswerBox(QMessageBox::Yes);
             frm.acDeleteExecute();
             return frm.FChanged;
         }},
        {"duplicate search",
         [&] {
             TfrmSearhDuplicates frm(nullptr, Session);
             frm.chkPassword->setChecked(true);
             frm.acFindExecute();
             tickBeta(EntryRows(frm.lvPasswords), false);
             AnswerBox(QMessageBox::Yes);
             frm.acDeleteExecute();
             return frm.FChanged;
         }},
    };
    // With room for one entry, the arrival of Beta has to push out the older one.
    Db.RecycleKeepNumber = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Db.TrashCan.Clear();
        // Fills the bin to its limit first. Without this entry a count of one would prove nothing
        // about trimming.
        Db.TrashCan.Add().ID = "Deleted long ago";
        EXPECT_TRUE(c.DeleteBeta());
        ASSERT_EQ(Db.TrashCan.Count(), 1);
        EXPECT_EQ(Db.TrashCan[0].ID, "Beta");
        EXPECT_EQ(Db.Passwords.Find("Beta"), nullptr);
        EXPECT_TRUE(Session.Modified());
        // Brings Beta back, so that the second case starts from the same three entries.
        Session.RestoreAll();
    }
}

TEST_F(MaintenanceDialogs, CleanUpBulkActionsUnlockEveryEntryTheyLocked) {
    TFakeServer server;
    server.RefuseUpdate = "Beta";
    SetEntryEditorHost(&server);
    // Gives each entry one history item, a copy of itself, so there is something to delete.
    for (int i = 0; i < 3; ++i) Item(i).AddToHistory(Item(i).EditHistoryItems());
    TfrmOldPasswords frm(nullptr, Session, false);
    frm.chkShowNeverUsed->setChecked(true);
    for (TEntryRow* r : EntryRows(frm.vtEntries)) r->SetChecked(true);
    AnswerBox(QMessageBox::Yes);  // the question
    QString error;
    // Two boxes appear in turn. Both timers armed together would find the first one, so the second
    // is armed 300 ms later, when the question has been answered and the error box is waiting.
    QTimer::singleShot(300, [&] { AnswerBox(QMessageBox::Ok, &error); });
    frm.acDeleteHistoryExecute();
    // The update of Beta fails: the action stops there, and both locks are released.
    EXPECT_EQ(server.Locked, (std::vector<std::string>{"Alpha", "Beta"}));
    // Beta was locked before its update failed, so its lock has to be released too. Gamma was not
    // reached and is in neither list.
    EXPECT_EQ(server.Unlocked, server.Locked);
    EXPECT_EQ(error, QStringLiteral("locked by carol"));
    EXPECT_EQ(Item(0).HistoryItems().Count(), 0);
    // Gamma keeps its history because the action stopped at Beta.
    EXPECT_EQ(Item(2).HistoryItems().Count(), 1);
    // Alpha was already changed before the failure, so the dialog has to report a change.
    EXPECT_TRUE(frm.FChanged);
}

TEST_F(MaintenanceDialogs, ExportsAskTheConfirmationAndNeutraliseFormulas) {
    TempFolder dir;
    // A cell starting with "=" would be run as a formula by a spreadsheet. The export has to put
    // an apostrophe before it.
    Item(0).ID = "=HYPERLINK(\"http://x\")";
    Item(1).SetPass("pw");
    TfrmSearhDuplicates frm(nullptr, Session);
    frm.chkPassword->setChecked(true);
    frm.acFindExecute();
    // All three entries share the password "pw" and form one group.
    ASSERT_EQ(EntryRows(frm.lvPasswords).size(), 3u);
    const std::string file = dir.Path() + "/dups.csv";
    frm.ExportTo(file);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("'=HYPERLINK"), std::string::npos) << text.str();
    // The semicolon parates the cells, so this finds a formula written without its apostrophe.
    EXPECT_EQ(text.str().find(";=HYPERLINK"), std::string::npos);
    EXPECT_EQ(text.str().find("Password #"), std::string::npos);  // groups are not written

    // A refused confirmation ends the export before a file is asked for.
    int asked = 0;
    // Counts the questions and refuses each one. The count runs on over both dialogs, hence 1
    // after the first export and 2 after the second.
    EntryEditorDialogs().ConfirmMasterPassword = [&] {
        ++asked;
        return false;
    };
    frm.acExportExecute();
    EXPECT_EQ(asked, 1);
    TfrmOldPasswords old(nullptr, Session, false);
    old.chkShowNeverUsed->setChecked(true);
    old.acExportExecute();
    EXPECT_EQ(asked, 2);
    // The clean-up list's file guards its formula cells too.
    const std::string oldFile = dir.Path() + "/old.csv";
    // ExportTo writes without asking for the confirmation; that question belongs to
    // acExportExecute. The refusing callback is still set here and the file is written all the
    // same.
    old.ExportTo(oldFile);
    std::ifstream oldIn(oldFile, std::ios::binary);
    std::stringstream oldText;
    oldText << oldIn.rdbuf();
    EXPECT_NE(oldText.str().find("'=HYPERLINK"), std::string::npos) << oldText.str();
}

TEST_F(MaintenanceDialogs, RefusedLockDuringReplaceNamesWhatWasChanged) {
    TFakeServer server;
    // Entries are handled in order, so Alpha is changed, Beta is refused and Gamma is not tried.
    server.RefuseLock = "Beta";
    SetEntryEditorHost(&server);
    TfrmSearchAndReplace frm(nullptr, &Db);
    frm.edtSearchFor->setText(QStringLiteral("user"));
    frm.edtReplaceWith->setText(QStringLiteral("member"));
    frm.btnSearchClick();
    // The search ticks its finds by itself, so Replace works on all three without further clicks.
    ASSERT_EQ(frm.TickedRows().size(), 3u);
    QString report;
    AnswerBox(QMessageBox::Ok, &report);
    frm.Replace();
    EXPECT_EQ(Item(0).GetLogin(), "member");
    EXPECT_EQ(Item(1).GetLogin(), "user");
    EXPECT_EQ(Item(2).GetLogin(), "user");
    EXPECT_TRUE(frm.FChanged);
    // The report has to name the entry that stopped the run, the server's reason and what was
    // already changed, because the work is half done.
    EXPECT_TRUE(report.contains(QStringLiteral("Beta"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("locked by carol"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Alpha"))) << report.toStdString();
    // Only Alpha's lock was granted, so only that one is released.
    EXPECT_EQ(server.Unlocked, (std::vector<std::string>{"Alpha"}));
    // The changed row is unticked, the others stay ticked.
    EXPECT_EQ(frm.TickedRows().size(), 2u);
}

TEST_F(MaintenanceDialogs, ReplaceStaysDisabledForAnEmptyOrEqualReplacement) {
    TfrmSearchAndReplace frm(nullptr, &Db);
    frm.edtSearchFor->setText(QStringLiteral("user"));
    frm.btnSearchClick();
    // An empty replacement keeps the action off until a text is entered.
    EXPECT_FALSE(frm.acReplace->isEnabled());
    frm.edtReplaceWith->setText(QStringLiteral("user"));
    EXPECT_FALSE(frm.acReplace->isEnabled());
    // The comparison heeds letter case: "User" differs from "user" and would change the entries.
    frm.edtReplaceWith->setText(QStringLiteral("User"));
    EXPECT_TRUE(frm.acReplace->isEnabled());
}

TEST_F(MaintenanceDialogs, AdvancedSearchKeepsItsRowsAfterABrokenMask) {
    TfrmSearchPass frm(nullptr, &Db);
    // The key presses below go to a widget of this window, so it is shown first.
    frm.show();
    // The mask ignores letter case: "a*" finds Alpha, the only name that begins with that letter.
    QTest::keyClicks(frm.edtDescription, QStringLiteral("a*"));
    QTest::keyClick(frm.edtDescription, Qt::Key_Return);
    EXPECT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(frm.StatusBar->currentMessage(), QStringLiteral("1 passwords found."));
    // The bracket is not closed, so the mask cannot be read. The search reports this and leaves
    // the earlier result in place.
    frm.edtDescription->setText(QStringLiteral("[a"));
    QString error;
    AnswerBox(QMessageBox::Ok, &error);
    frm.bbnSearchClick();
    EXPECT_EQ(error, QStringLiteral("'[a' is an invalid mask at (1)"));
    EXPECT_EQ(RowNames(frm.vtEntries), (std::vector<std::string>{"Alpha"}));
    // The button has to be usable again after the error, or the mask could not be corrected and
    // searched again.
    EXPECT_TRUE(frm.bbnSearch->isEnabled());
    // "New search" goes back to the database root.
    frm.cbGroup->setCurrentIndex(-1);
    frm.bbnClearClick();
    EXPECT_EQ(frm.cbGroup->currentIndex(), 0);
    EXPECT_TRUE(EntryRows(frm.vtEntries).empty());
}

TEST_F(MaintenanceDialogs, MultipleObjectsWritesOnlyWhatLeftItsPlaceholder) {
    TFakeServer server;
    SetEntryEditorHost(&server);
    Item(0).Category = "Bank";
    Item(1).Category = "Bank";
    Item(0).SetComment("one");
    Item(1).SetComment("two");
    // A folder joins the two entries because it is saved through UpdateFolder, not UpdateItem.
    TInfo2Item& folder = Db.Passwords.Add();
    folder.SetIsGroup(true);
    folder.ID = "Folder";
    folder.Category = "Bank";
    folder.SetComment("one");
    TfrmMultipleObjects frm(nullptr, Db, {&Item(0), &Item(1), &folder});
    // A value shared by all chosen items is shown as it is. The comments are "one", "two" and
    // "one", so that field gets the placeholder.
    EXPECT_EQ(frm.cbCategory->currentText(), QStringLiteral("Bank"));
    EXPECT_TRUE(frm.FMultiComments);
    // The placeholder's words count as "leave alone" in this letter case too, so no category of
    // that name is written.
    frm.cbCategory->setEditText(QStringLiteral("MULTIPLE categories"));
    frm.cbImportance->setCurrentIndex(0);
    frm.ApplyChanges();
    EXPECT_EQ(Item(0).Category, "Bank");
    EXPECT_EQ(Item(0).GetComment(), "one");
    EXPECT_EQ(Item(1).GetComment(), "two");
    EXPECT_EQ(Item(1).Importance, 0);
    EXPECT_EQ(server.Updated, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(server.Folders, (std::vector<std::string>{"Folder"}));
    // An empty text is not the placeholder: it is a real value and clears the category of all the
    // items.
    frm.cbCategory->setEditText(QString());
    frm.ApplyChanges();
    EXPECT_EQ(folder.Category, "");

    // A refused lock releases the locks taken before it and opens nothing.
    server.RefuseLock = "Beta";
    // Starts the list afresh, so it holds only the releases of the call below.
    server.Unlocked.clear();
    QString error;
    AnswerBox(QMessageBox::Ok, &error);
    // Alpha is locked first and Beta is refused, so the call gives Alpha back, shows the reason
    // and returns false without opening the dialog.
    EXPECT_FALSE(EditMultipleEntries(Db, {&Item(0), &Item(1)}));
    EXPECT_EQ(server.Unlocked, (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(error, QStringLiteral("locked by carol"));
}

// "Select..." edits the database's categories in the list editor and takes the chosen line.
TEST_F(MaintenanceDialogs, CategorySelectEditsTheDatabaseCategories) {
    Db.Categories.Add("Bank");
    TfrmMultipleObjects frm(nullptr, Db, {&Item(0), &Item(1)});
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Works like AnswerBox, but for the list editor: the click on btnSelCat blocks until that
    // editor closes, so its use is prepared beforehand.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* editor = qobject_cast<TfrmIgnoreSites*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        editor->edtSite->setText(QStringLiteral("Travel"));
        editor->acAdd->trigger();
        // Adding a line is not enough, as the dialog takes the current one. If the text is not
        // found, value(0) gives null and no line is chosen.
        editor->lbList->setCurrentItem(editor->lbList->findItems(QStringLiteral("Travel"), Qt::MatchExactly).value(0));
        editor->btnOk->click();
    });
    timer->start();
    frm.btnSelCat->click();
    // The new category has to reach three places: the database, the drop-down list and the field
    // itself.
    EXPECT_GE(Db.Categories.IndexOf("Travel"), 0);
    EXPECT_GE(frm.cbCategory->findText(QStringLiteral("Travel")), 0);
    EXPECT_EQ(frm.cbCategory->currentText(), QStringLiteral("Travel"));
}

TEST_F(MaintenanceDialogs, TypeChangeListsFieldsLeftBehindAndKeepsTheOldState) {
    TInfo2Item& card = Item(0);
    // The other entry keeps its own type, so the dialog sees mixed types and leaves OK off until a
    // new type is chosen.
    card.SetInfoClass(icCreditCard);
    card.Fields.GetField("IDS_CardNumber").SetValue("4111");
    TfrmChangeType frm(nullptr, Db, {&card, &Item(1)});
    EXPECT_TRUE(frm.FMultiTypes);
    EXPECT_FALSE(frm.btnOK->isEnabled());
    // The type's number serves as the index, so the box has to list the types in the order of the
    // enumeration.
    frm.cbNewType->setCurrentIndex(icLicense);
    EXPECT_TRUE(frm.btnOK->isEnabled());
    QString question;
    AnswerBox(QMessageBox::No, &question);
    EXPECT_FALSE(frm.ConfirmFieldsLeftBehind());
    // The licence has no place for the card number, and the question has to name such a field
    // before its value leaves the entry.
    EXPECT_TRUE(question.contains(QStringLiteral("Card"))) << question.toStdString();
    // Convert does not ask, so it runs here although the question was answered with No. Asking
    // first is up to its caller.
    frm.Convert();
    EXPECT_EQ(card.InfoClass(), icLicense);
    // The state before the change goes to the history once, with its type and fields, so the card
    // number can still be found there.
    ASSERT_EQ(card.HistoryItems().Count(), 1);
    EXPECT_EQ(card.HistoryItems()[0].InfoClass(), icCreditCard);
    EXPECT_EQ(card.HistoryItems()[0].Fields.Find("IDS_CardNumber")->GetValue(), "4111");
    EXPECT_EQ(Item(1).InfoClass(), icLicense);
    // The password of the second entry moves to the licence's password field.
    EXPECT_EQ(Item(1).Fields.Find("IDS_LicensePassword")->GetValue(), "pw");
}

TEST_F(MaintenanceDialogs, ComparisonMasksSecretsUnlessTheDatabaseShowsThem) {
    Item(1).SetPass("other!");
    Item(1).SetSecret("JBSWY3DP");
    for (bool shows : {false, true}) {
        // The database setting decides how the dialog opens. The box means "mask", so it is the
        // opposite of the setting.
        Db.LastShowEditPass = shows;
        TfrmCompareDetails frm(nullptr, &Db, Item(0), Item(1));
        EXPECT_EQ(frm.CheckBox1->isChecked(), !shows);
        QTreeWidgetItem* pass = nullptr;
        QTreeWidgetItem* secret = nullptr;
        for (QTreeWidgetItemIterator it(frm.VT); *it; ++it) {
            if ((*it)->text(0) == QStringLiteral("Password")) pass = *it;
            if ((*it)->text(0) == QStringLiteral("2FA Secret")) secret = *it;
        }
        ASSERT_TRUE(pass && secret);
        // The mask has one asterisk per character: six for "other!".
        EXPECT_EQ(pass->text(2), shows ? QStringLiteral("other!") : QStringLiteral("******"));
        // The secret stays masked in both rounds, with eight asterisks for its eight characters.
        // The setting covers the password only.
        EXPECT_EQ(secret->text(2), QStringLiteral("********"));
        // Copying gives the real value.
        QString copied;
        EntryEditorDialogs().CopyItemFieldToClipboard = [&](TInfo2Item&, int, const QString& text) { copied = text; };
        // Copying goes by the current column, and column 2 holds the second entry's value.
        frm.VT->setCurrentItem(pass, 2);
        frm.tbCopyToClipboardClick();
        EXPECT_EQ(copied, QStringLiteral("other!"));
        // The callback refers to a string of this round, so it is removed before that string goes
        // away.
        EntryEditorDialogs().CopyItemFieldToClipboard = nullptr;
    }
    // Identical entries give an empty report.
    EXPECT_TRUE(BuildDifferenceReport(Item(0), Item(0)).empty());
}

// The groups name what differs: a field matched by name in another letter
// case, a field that differs only in visibility, a TAN and an address of the
// second entry only; an expiry a moment later is the same expiry.
TEST_F(MaintenanceDialogs, ComparisonGroupsNameWhatDiffers) {
    TInfo2Item& a = Item(0);
    a.EDate = 46000.5;
    TPswField& pin = a.Fields.Add();
    pin.name = "PIN";
    pin.SetValue("1234");
    TPswField& note = a.Fields.Add();
    note.name = "Note";
    note.SetValue("text");
    TInfo2Item b;
    // The second entry starts as a full copy, so only the changes made below can show up as
    // differences.
    a.AssignTo(b);
    b.EDate = a.EDate + 1e-12;
    b.Fields.Find("PIN")->name = "pin";
    b.Fields.Find("Note")->Visible = false;
    b.EditTANs().Add().SetValue("9911");
    b.EditURLs().Add("https://b.example");

    const std::vector<TCompareRow> rows = BuildDifferenceReport(a, b);
    std::vector<std::string> labels;
    for (const TCompareRow& r : rows) labels.push_back(r.Label);
    // The groups are the addresses, the fields and the codes, in that order. The expiry has no
    // group because it counts as equal.
    ASSERT_EQ(labels, (std::vector<std::string>{"IDS_13", "IDS_20", "IDS_30"}));

    ASSERT_EQ(rows[0].Children.size(), 1u);
    // A value that only one entry has is listed with an empty text on the other side.
    EXPECT_EQ(rows[0].Children[0].Value1, "");
    EXPECT_EQ(rows[0].Children[0].Value2, "https://b.example");

    const std::vector<TCompareRow>& fields = rows[1].Children;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Name, "PIN");
    ASSERT_EQ(fields[0].Children.size(), 1u);  // the same stored value: no "Value" row
    // The fields were paired despite the letter case, so the spelling of the name is itself the
    // one difference.
    EXPECT_EQ(fields[0].Children[0].Label, "IDS_21");
    EXPECT_EQ(fields[0].Children[0].Value1, "PIN");
    EXPECT_EQ(fields[0].Children[0].Value2, "pin");
    EXPECT_EQ(fields[1].Name, "Note");
    // The visibility has no row of its own: the field is listed, but nothing stands below it.
    EXPECT_TRUE(fields[1].Children.empty());

    ASSERT_EQ(rows[2].Children.size(), 1u);
    const TCompareRow& tan = rows[2].Children[0];
    EXPECT_EQ(tan.Name, b.TANs()[0].sNumber);
    // A code that exists on one side only is written out in full, with all six of its properties,
    // and the first entry's column stays empty.
    ASSERT_EQ(tan.Children.size(), 6u);
    for (const TCompareRow& r : tan.Children) EXPECT_EQ(r.Value1, "") << r.Label;
    EXPECT_EQ(tan.Children[1].Value2, "9911");
    // Row 1 holds the code's value and is flagged, so that a display can mask it.
    EXPECT_TRUE(tan.Children[1].Sensitive);
}

}  // namespace
}  // namespace nv
