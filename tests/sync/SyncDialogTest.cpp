// The synchronisation dialog driven through its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "QtWait.h"
#include "SyncFixture.h"
#include "sync/SyncDialog.h"

using namespace nv;
using namespace nv::synctest;

namespace {

class SyncDialog : public ::testing::Test {
public:
    TempFolder Dir;
    TSyncDatabase Remote{Dir / "other.pswe"};
    TSyncDatabase Current{Dir / "open.pswe"};
    // Declared after the databases and therefore destroyed before them, as it was loaded with
    // their sides.
    std::unique_ptr<TfrmSyncFiles> Form;
    std::vector<QString> Messages;
    // Read at the moment a message is raised, so a test can change the reply between two clicks.
    QMessageBox::StandardButton Answer = QMessageBox::Ok;

    // Fill the databases before calling this, since the rows are compared in Load(). The message
    // hook is set first, so that no real message box can block the test. Hooks such as SaveRemote
    // can only be set afterwards, because the form is created here.
    void Open() {
        Form = std::make_unique<TfrmSyncFiles>();
        Form->Message = [this](const QString& text, QMessageBox::Icon, QMessageBox::StandardButtons) {
            Messages.push_back(text);
            return Answer;
        };
        Form->Load(Current.Side, Remote.Side);
        Form->show();
        // The clicks need a window that is laid out and on screen; their positions come from the
        // view's geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get(), nv::test::kWaitMs));
    }
    QTreeView& View() { return *Form->VT; }
    // The model has two levels: group 0 holds entries missing on one side, group 1 those that
    // differ. Cell(1, 0, colAction) is the action of the first differing entry.
    QModelIndex Cell(int group, int row, int column) {
        auto* m = View().model();
        return m->index(row, column, m->index(group, 0));
    }
    void Click(const QModelIndex& index) {
        // An index scrolled out of view has no usable rectangle to click in. The click goes to the
        // viewport because that is the widget in which an item view receives the mouse.
        View().scrollTo(index);
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().visualRect(index).center());
    }
    // The open editor (one that closed may wait for its deletion).
    QComboBox* Editor() {
        // Searches by object name and skips hidden boxes; null means that no editor is open.
        for (QComboBox* combo : View().findChildren<QComboBox*>(QStringLiteral("ComboBoxEx1")))
            if (combo->isVisible()) return combo;
        return nullptr;
    }
};

TEST_F(SyncDialog, IdenticalDatabasesShowTwoEmptyGroups) {
    // Same finger print, password and time on both sides, so no row arises, yet both group
    // headings stay.
    Remote.Put("", "x", "{1}", 1);
    Current.Put("", "x", "{1}", 1);
    Open();
    EXPECT_EQ(View().model()->rowCount(), 2);
    EXPECT_EQ(View().model()->index(0, 0).data().toString(), "Non-existing entries");
    EXPECT_EQ(View().model()->index(1, 0).data().toString(), "Different entries");
    EXPECT_EQ(View().model()->rowCount(View().model()->index(0, 0)), 0);
    EXPECT_EQ(Form->lblDiffernces->text(), "0 differences found");
    EXPECT_FALSE(Form->Button1->isEnabled());
}

TEST_F(SyncDialog, TheListShowsSidesTimesAndActions) {
    Remote.Put("Bank", "Visa", "{1}", 1);
    // In both databases, with different passwords and times, so it falls into group 1; Visa, known
    // to one side only, falls into group 0.
    Remote.Put("", "Mail", "{2}", 100, "new");
    Current.Put("", "Mail", "{2}", 10, "old");
    Open();
    EXPECT_EQ(Form->lblDiffernces->text(), "2 differences found");
    EXPECT_EQ(Cell(0, 0, TfrmSyncFiles::colRemote).data().toString(), "\\Bank\\Visa");
    EXPECT_EQ(Cell(0, 0, TfrmSyncFiles::colCurrent).data().toString(), "(Not found)");
    EXPECT_EQ(Cell(0, 0, TfrmSyncFiles::colAction).data().toString(), "Add");
    EXPECT_EQ(Cell(0, 0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Cell(1, 0, TfrmSyncFiles::colAction).data().toString(), "Copy");
    // Entries that differ start unticked, missing ones ticked. The count of differences above
    // includes both kinds.
    EXPECT_EQ(Cell(1, 0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(Cell(1, 0, TfrmSyncFiles::colRemoteModified).data().toString().endsWith("(newer)"));
    EXPECT_TRUE(Cell(1, 0, TfrmSyncFiles::colCurrentModified).data().toString().endsWith("(older)"));
    EXPECT_TRUE(View()
                    .model()
                    ->headerData(0, Qt::Horizontal)
                    .toString()
                    .startsWith(QString::fromStdString(Dir / "other.pswe")));
}

TEST_F(SyncDialog, TheActionEditorOffersWhatTheGroupAllows) {
    Remote.Put("", "only-there", "{1}", 1);
    Remote.Put("", "both", "{2}", 100, "new");
    Current.Put("", "both", "{2}", 10, "old");
    Open();
    Click(Cell(0, 0, TfrmSyncFiles::colAction));
    QComboBox* combo = Editor();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Add");
    // The item's data holds the action itself, so the choice does not depend on the text shown.
    EXPECT_EQ(combo->itemData(0).toInt(), saAddToCurrent);
    EXPECT_EQ(combo->itemText(1), "Delete");
    // Choosing in the list ends the edit with the new action; the tick stays.
    combo->setCurrentIndex(1);
    // Qt emits activated() only when a user chooses, not when the index is set by code, so the
    // test emits it itself.
    emit combo->activated(1);
    // Lets the closing of the editor, which may be queued, finish before the rows are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Rows()[0].Action, saDelete);
    EXPECT_TRUE(Form->Rows()[0].Checked);

    // Enter on the selected row opens the editor; Escape leaves the action.
    View().setCurrentIndex(Cell(1, 0, 0));
    QTest::keyClick(&View(), Qt::Key_Return);
    combo = Editor();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemData(0).toInt(), saCopyToCurrent);
    EXPECT_EQ(combo->itemData(1).toInt(), saCopyToOther);
    // Index 1 would mean saCopyToOther. Escape must drop this choice, so the row still says
    // saCopyToCurrent below.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Rows()[1].Action, saCopyToCurrent);
}

TEST_F(SyncDialog, TicksRecommendationsAndTheRunWithItsMessage) {
    Remote.Put("", "there", "{1}", 1);
    Remote.Put("", "both", "{2}", 100, "new");
    Current.Put("", "both", "{2}", 10, "old");
    Current.Put("", "here", "{3}", 1);
    Open();
    Form->acUncheckAll->trigger();
    EXPECT_FALSE(Form->Button1->isEnabled());
    Form->acInvertChecks->trigger();
    // All three rows were unticked, so inverting ticks all three.
    EXPECT_EQ(std::count_if(Form->Rows().begin(), Form->Rows().end(), [](auto& r) { return r.Checked; }), 3);
    // Clears the ticks again, so that the one found after the space key can only come from that
    // key.
    Form->acUncheckAll->trigger();
    // Space on a row ticks it.
    View().setCurrentIndex(Cell(0, 0, 0));
    QTest::keyClick(&View(), Qt::Key_Space);
    EXPECT_TRUE(Form->Rows()[0].Checked);
    QTest::mouseClick(Form->cxButton1, Qt::LeftButton);
    // Rows are kept in the order shown: "there" and "here" are missing on one side and take 0 and
    // 1, so "both" is at 2. The button ticks it again as well as setting its action.
    EXPECT_EQ(Form->Rows()[2].Action, saCopyToCurrent);
    EXPECT_TRUE(Form->Rows()[2].Checked);
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    // One change for the other database, which receives "here"; two for the open one, which
    // receives "there" and the newer "both".
    EXPECT_EQ(Messages[0],
              QString::fromStdString(Dir / "other.pswe") + ":\n1 changes in the file have been applied.\n\n" +
                  QString::fromStdString(Dir / "open.pswe") + ":\n2 changes in the file have been applied.");
    EXPECT_EQ(Form->CountCurrent(), 2);
    EXPECT_EQ(Form->CountRemote(), 1);
    // The list is compared afresh after the run, so rows carried out are gone from it.
    EXPECT_EQ(Form->lblDiffernces->text(), "0 differences found");
    EXPECT_EQ(Current.Find("{2}")->GetPass(), "new");
}

TEST_F(SyncDialog, FailedRowsAreListedWithTheirReason) {
    Remote.Put("", "there", "{1}", 1);
    // The row is still offered and ticked; the missing right shows only when it is carried out.
    Current.Db().CanInsert = false;
    Open();
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].contains("1 entries could not be synchronized"));
    EXPECT_TRUE(Messages[0].contains("\\there:\nNo entries may be added to this folder."));
    // A failed row stays in the list, because the databases still differ there.
    EXPECT_EQ(Form->lblDiffernces->text(), "1 differences found");
}

TEST_F(SyncDialog, ClosingAfterChangesToTheOtherDatabaseAsksToSaveIt) {
    Current.Put("", "here", "{1}", 1);
    bool saved = false;
    Open();
    // Assigns and returns in one step: it notes the call and reports to the dialog that saving
    // succeeded.
    Form->SaveRemote = [&] { return saved = true; };
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    // Drops the report of the run, so that the question on closing is the only message counted.
    Messages.clear();
    // Cancel must leave the dialog open and the file unsaved; the second click, answered with Yes,
    // then saves and closes.
    Answer = QMessageBox::Cancel;
    QTest::mouseClick(Form->Button2, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].startsWith("The external file \""));
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(saved);
    Answer = QMessageBox::Yes;
    QTest::mouseClick(Form->Button2, Qt::LeftButton);
    EXPECT_TRUE(saved);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(SyncDialog, NotSavingTheOtherDatabaseGivesItsChangesUp) {
    Current.Put("", "here", "{1}", 1);
    bool saved = false, discarded = false;
    Open();
    Form->SaveRemote = [&] { return saved = true; };
    Form->DiscardRemote = [&] { discarded = true; };
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    // Set after the run, so it answers only the question raised on closing. No must call
    // DiscardRemote and not SaveRemote, and still close the dialog.
    Answer = QMessageBox::No;
    QTest::mouseClick(Form->Button2, Qt::LeftButton);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(discarded);
    EXPECT_FALSE(Form->isVisible());
    // The counts still tell the caller what the run did.
    EXPECT_EQ(Form->CountRemote(), 1);
}

TEST_F(SyncDialog, ClosingAfterChangesToAServerDatabaseAsksNothing) {
    Current.Put("", "here", "{1}", 1);
    Remote.Session.CurrentFile().Location = flPWDServer;
    Open();
    Form->Rows()[0].Checked = false;
    Form->Rows()[0].Action = saSkip;
    QTest::mouseClick(Form->Button2, Qt::LeftButton);
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Form->isVisible());
}

}  // namespace

namespace {

// Either database may forbid its synchronisation; no dialog shows then.
TEST(SynchronizeDatabases, EitherSidesSynchroniseRightIsTested) {
    // The first pass forbids it in the open database, the second in the other one, each with fresh
    // files.
    for (const bool openSide : {true, false}) {
        TempFolder dir;
        TSyncDatabase remote(dir / "other.pswe"), current(dir / "open.pswe");
        TPassFile& forbidding = openSide ? current.Db() : remote.Db();
        forbidding.AccessPolicy = true;
        // Every right but this one stays set, so no other missing right can cause the refusal.
        forbidding.AccessRights = 0xFFFFFFFFu & ~drSynchronize;
        // A run without changes would report 0, so -1 afterwards shows that the counts were never
        // written.
        int countCurrent = -1, countRemote = -1;
        try {
            SynchronizeDatabases(current.Side, remote.Side, countCurrent, countRemote, {});
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the other side.
            ADD_FAILURE() << "no refusal for the " << (openSide ? "open" : "other") << " database";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Synchronizing of the database is disabled by the Norvane Enterprise Server.");
        }
        EXPECT_EQ(countCurrent, -1);
        EXPECT_EQ(countRemote, -1);
    }
}

}  // namespace
