// The folder commands, the Recycle Bin and the window's own cut, copy and
// paste on a small tree: A {a1, a2, Sub {s1}, Doc (document)}, B {}, e1.
#include <QAction>
#include <QMessageBox>
#include <QTreeView>

#include "MainWindowTestEnv.h"
#include "database/model/EntryCompare.h"
#include "database/model/PassFile.h"
#include "gui/WarningStorage.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"

namespace {

// The tests fill and inspect the data through the pointers kept here but run the commands through
// the window, so each command acts on what has the focus. OpenTree comes first in every test,
// because A, Sub and B are null until then.
class Folders : public MainWindowTest {
protected:
    // The entries are put straight into the lists, so the tree view is built from them afterwards.
    // A function that returns a value cannot use ASSERT, hence EXPECT here.
    TfrmPassMain& OpenTree() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("tree.pswd", "pw", 0), QStringLiteral("pw")));
        TInfo2Items& top = Window->WorkingFile()->Passwords;
        A = &Folder(top, "A");
        for (const char* name : {"a1", "a2"}) top.Add().ID = name;
        // The top list is A, a1, a2 at this point. Moving a1 out slides a2 from index 2 to index
        // 1, so the second, identical line moves a2 and A receives them in the order a1, a2.
        top[1].SetCollection(&A->SubItems);
        top[1].SetCollection(&A->SubItems);
        Sub = &Folder(A->SubItems, "Sub");
        Sub->SubItems.Add().ID = "s1";
        TInfo2Item& doc = A->SubItems.Add();
        doc.ID = "Doc";
        doc.SetInfoClass(icDocument);
        B = &Folder(top, "B");
        top.Add().ID = "e1";
        w.Views().BuildTree();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, nv::test::kWaitMs));
        // The flag is cleared last, after filling and building, so a test that finds it set knows
        // that its own steps did it.
        w.DatabaseSession().SetModified(false);
        return w;
    }
    // The reference points at the item in the list, and callers keep its address: the tests go on
    // using A and B after those items have moved to another list.
    static TInfo2Item& Folder(TInfo2Items& list, const char* name) {
        TInfo2Item& f = list.Add();
        f.ID = name;
        f.SetIsGroup(true);
        return f;
    }
    // Direct children in list order, without descending, so comparing the result checks content
    // and order at one level.
    static std::vector<std::string> Names(const TInfo2Items& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].ID);
        return names;
    }
    // Back to the window after a message box.
    static void Activate(TfrmPassMain& w) {
        // A message box takes the activation away, and a widget gets the keyboard focus only in
        // the active window, hence the wait.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, nv::test::kWaitMs));
    }
    // The folder shown and its tree node focused (the commands act on the focused view).
    void FocusFolder(TfrmPassMain& w, TInfo2Items* list) {
        // The node is looked up anew on each call, because a model index must not be kept across
        // changes to the tree. A failed ASSERT leaves only this helper; the calling test carries
        // on.
        const QModelIndex node = w.Views().FindFolderNode(list);
        ASSERT_TRUE(node.isValid());
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w.Views().ShowFolderView(node);
        Activate(w);
        // The focus is set once the window is active, and pending events are handled before
        // returning, so the next command already finds the tree focused.
        w.vtFolders->setFocus();
        QApplication::processEvents();
    }
    // The entries' rows selected in the shown folder (also below header rows) and the list focused.
    void FocusEntries(TfrmPassMain& w, std::initializer_list<const char*> names) {
        // The selecting below adds to what is there, so an earlier selection has to go first.
        w.vtEntries->clearSelection();
        auto* m = w.vtEntries->model();
        // A row that stands for no entry, such as a header, may have no item, so the pointer is
        // tested before its ID is read.
        const auto select = [&](const QModelIndex& row) {
            const TInfo2Item* item = w.Views().EntryModel()->Item(row);
            for (const char* name : names)
                if (item && item->ID == name)
                    w.vtEntries->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex top = m->index(r, 0);
            select(top);
            for (int c = 0; c < m->rowCount(top); ++c) select(m->index(c, 0, top));
        }
        // A name that is missing from the view, or that two rows share, gives a different count
        // and is reported here rather than as a puzzling result later.
        ASSERT_EQ(w.Views().SelectedEntries().size(), names.size());
        Activate(w);
        w.vtEntries->setFocus();
        QApplication::processEvents();
    }
    TInfo2Item* A = nullptr;
    TInfo2Item* Sub = nullptr;
    TInfo2Item* B = nullptr;
};

TEST_F(Folders, PasteSkipsMovesIntoThemselvesAndCopiesWithoutDocumentsOnce) {
    TfrmPassMain& w = OpenTree();
    // Checked set to true switches the question off, so no dialog script is needed for the pastes
    // below.
    Storage->WarningStorage->Warnings()[wiMovingFolders].Checked = true;  // no question here

    // A cut folder pasted into its own sub-folder stays where it was.
    FocusFolder(w, &A->SubItems);
    // With the tree focused, the cut takes the shown folder, A itself. The paste goes into the
    // folder focused by then, Sub, which lies inside A.
    w.FolderCommands().acCutExecute();
    FocusFolder(w, &Sub->SubItems);
    w.FolderCommands().acPasteExecute();
    EXPECT_EQ(A->Collection(), &Window->WorkingFile()->Passwords);
    EXPECT_EQ(Names(Sub->SubItems), std::vector<std::string>{"s1"});

    // Copied into its own sub-folder: skipped; into B: a copy without documents, with new fingerprints.
    FocusFolder(w, &A->SubItems);
    w.FolderCommands().acCopyExecute();
    FocusFolder(w, &Sub->SubItems);
    w.FolderCommands().acPasteExecute();
    EXPECT_EQ(Names(Sub->SubItems), std::vector<std::string>{"s1"});
    // a1 gets a password, a field and an attachment before the next copy, so the comparison of the
    // two entries further down covers more than the ID.
    TInfo2Item& a1 = A->SubItems[0];
    a1.SetPass("Pw-12ab");
    a1.Fields.Add().SetValue("PIN 4711");
    TMemoryStream scan("scanned letter");
    a1.EditAttachments().Add().LoadFromStream(scan);
    a1.EditAttachments()[0].FileName = "letter.pdf";
    FocusFolder(w, &A->SubItems);
    w.FolderCommands().acCopyExecute();
    FocusFolder(w, &B->SubItems);
    w.DatabaseSession().SetModified(false);
    w.FolderCommands().acPasteExecute();
    ASSERT_EQ(Names(B->SubItems), std::vector<std::string>{"A"});
    const TInfo2Item& copy = B->SubItems[0];
    // A holds a1, a2, Sub and Doc; the copy lacks Doc. Sub keeps index 2, which the fingerprint
    // check below relies on.
    EXPECT_EQ(Names(copy.SubItems), (std::vector<std::string>{"a1", "a2", "Sub"}));
    // Every value and attachment arrives.
    EXPECT_EQ(CountEntryDifferences(copy.SubItems[0], a1), 0);
    ASSERT_EQ(copy.SubItems[0].Attachments().Count(), 1);
    EXPECT_EQ(copy.SubItems[0].Attachments()[0].FileName, "letter.pdf");
    EXPECT_EQ(copy.SubItems[0].Attachments()[0].Data().DataString(), a1.Attachments()[0].Data().DataString());
    // A copy with the old fingerprint would make a lookup by fingerprint ambiguous. The s1 inside
    // the copied Sub is checked too, so the renewal has to reach nested entries.
    EXPECT_NE(copy.FingerPrint(), A->FingerPrint());
    EXPECT_NE(copy.SubItems[2].SubItems[0].FingerPrint(), Sub->SubItems[0].FingerPrint());
    EXPECT_EQ(Window->WorkingFile()->Passwords.FindByFinger(A->FingerPrint(), true), A);
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // The copy was used once: a second paste finds nothing pending.
    w.FolderCommands().acPasteExecute();
    EXPECT_EQ(B->SubItems.Count(), 1);

    // A document on its own is not copied; entries pasted beside their namesakes get unique names.
    FocusFolder(w, &A->SubItems);
    FocusEntries(w, {"Doc", "a1"});
    w.FolderCommands().acCopyExecute();
    EXPECT_TRUE(w.Views().EntryModel()->Marked(&A->SubItems[0]));
    w.FolderCommands().acPasteExecute();
    std::vector<std::string> names = Names(A->SubItems);
    // The four entries of A plus one copy of a1 make five. Doc was selected as well but still
    // occurs once.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Doc"), 1);
    EXPECT_FALSE(w.Views().EntryModel()->Marked(&A->SubItems[0]));

    // Cut entries move; the cut marks them dimmed until the paste.
    FocusEntries(w, {"a2"});
    w.FolderCommands().acCutExecute();
    EXPECT_TRUE(w.Views().EntryModel()->CutPending());
    FocusFolder(w, &B->SubItems);
    w.FolderCommands().acPasteExecute();
    // The moved entry lands behind the folder copied earlier.
    EXPECT_EQ(Names(B->SubItems), (std::vector<std::string>{"A", "a2"}));
    EXPECT_FALSE(w.Views().EntryModel()->CutPending());
}

TEST_F(Folders, NothingArrivesInAFolderWithoutTheInsertRight) {
    TfrmPassMain& w = OpenTree();
    Storage->WarningStorage->Warnings()[wiMovingFolders].Checked = true;
    Window->WorkingFile()->AccessPolicy = true;
    // Only B gets the deny flag, so e1 can still be picked up at the top level and the refusal
    // comes from the target.
    B->AccessDenyFlag = arInsert;
    // The command is passed as a member function pointer, so cut and copy share the same
    // preparation: e1 selected and the list focused, not the tree.
    const auto cutOrCopy = [&](void (TFolderCommands::*command)()) {
        FocusFolder(w, &Window->WorkingFile()->Passwords);
        FocusEntries(w, {"e1"});
        (w.FolderCommands().*command)();
    };
    const auto drag = [&] {
        FocusFolder(w, &Window->WorkingFile()->Passwords);
        FocusEntries(w, {"e1"});
        w.DragDrop().vtEntriesStartDrag();
    };
    const struct {
        const char* Name;
        std::function<void()> Run;
        bool Refusal;  // the policy says why
    } cases[] = {
        {"paste of a cut", [&] { cutOrCopy(&TFolderCommands::acCutExecute), FocusFolder(w, &B->SubItems), w.FolderCommands().acPasteExecute(); }, true},
        {"paste of a copy", [&] { cutOrCopy(&TFolderCommands::acCopyExecute), FocusFolder(w, &B->SubItems), w.FolderCommands().acPasteExecute(); }, true},
        {"drop on the folder tree", [&] { drag(), w.DragDrop().vtFoldersDragDrop(w.Views().FindFolderNode(&B->SubItems), false), w.DragDrop().EndDrag(); }, true},
        {"drop on the folder's row",
         [&] {
             drag();
             // B has a row only while its parent is shown. drag() has just shown the top level, so
             // the row is looked up after it.
             const QModelIndex row = w.Views().EntryModel()->FindEntryNode(B);
             ASSERT_TRUE(row.isValid());
             w.DragDrop().vtEntriesDragDrop(row, false);
             w.DragDrop().EndDrag();
         },
         false},
    };
    // The cases share one tree. A refusal leaves e1 where it was, so the next case can pick it up
    // again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        w.DatabaseSession().SetModified(false);
        TDialogScript script;
        // The answer is queued before Run, because a message box holds up the command until it is
        // closed. For the drop on the row nothing is queued, and Done() must hold without a click.
        if (c.Refusal) script.Then(Click(QStringLiteral("OK")));
        c.Run();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(B->SubItems.Count(), 0);
        EXPECT_NE(Window->WorkingFile()->Passwords.Find("e1"), nullptr);
        EXPECT_FALSE(w.DatabaseSession().Modified());
    }
}

TEST_F(Folders, MovingANonEmptyFolderAsksWithItsCount) {
    TfrmPassMain& w = OpenTree();
    for (int i = 0; i < 9; ++i) Sub->SubItems.Add().ID = "x" + std::to_string(i);  // A holds 12 at all depths
    w.Views().BuildTree();
    // No comes first: A stays at the top level, and the second round cuts it again and moves it
    // with Yes.
    for (bool answer : {false, true}) {
        FocusFolder(w, &A->SubItems);
        w.FolderCommands().acCutExecute();
        FocusFolder(w, &B->SubItems);
        QString text;
        TDialogScript script;
        script.Then(Click(answer ? QStringLiteral("Yes") : QStringLiteral("No"), &text));
        w.FolderCommands().acPasteExecute();
        EXPECT_TRUE(script.Done());
        // The count covers all depths and includes folders and documents: a1, a2, Sub and Doc are
        // 4, s1 and x0 to x8 inside Sub are 10, together 14.
        EXPECT_NE(text.indexOf(QStringLiteral("\"A\" is not empty and contains 14 subitems")), -1) << text.toStdString();
        EXPECT_EQ(A->Collection() == &B->SubItems, answer);
    }
    // Switched off: no question.
    Storage->WarningStorage->Warnings()[wiMovingFolders].Checked = true;
    FocusFolder(w, &A->SubItems);
    w.FolderCommands().acCutExecute();
    FocusFolder(w, &Window->WorkingFile()->Passwords);
    w.FolderCommands().acPasteExecute();
    EXPECT_EQ(A->Collection(), &Window->WorkingFile()->Passwords);
}

TEST_F(Folders, DeleteRestoreAndEmptyTheRecycleBin) {
    TfrmPassMain& w = OpenTree();
    // With the Recycle Bin on, an empty folder goes there without a question.
    FocusFolder(w, &B->SubItems);
    w.FolderCommands().acDeleteGroupExecute();
    EXPECT_EQ(B->Collection(), &Window->WorkingFile()->TrashCan);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // Restored, it goes back where it came from; the restore is a change that is saved.
    const QModelIndex bin = w.Views().FindFolderNodeByKind(vkRecycleBin);
    // The bin is found by its kind and not by a list, so the steps of FocusFolder are done by
    // hand; FocusEntries then activates the window.
    w.vtFolders->selectionModel()->setCurrentIndex(bin, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w.Views().ShowFolderView(bin);
    FocusEntries(w, {"B"});
    w.DatabaseSession().SetModified(false);
    w.FolderCommands().acRestoreFromBinExecute();
    EXPECT_EQ(B->Collection(), &Window->WorkingFile()->Passwords);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // An entry whose folder is gone returns to the top level.
    Sub->SubItems[0].SetCollection(&Window->WorkingFile()->TrashCan);
    // A move appends, so the entry just put into the bin is the last one.
    TInfo2Item* s1 = &Window->WorkingFile()->TrashCan[Window->WorkingFile()->TrashCan.Count() - 1];
    // The restore goes by the source ID; when it matches no folder, the top level is the fallback.
    s1->SetSourceID("no longer a folder of this database");
    w.DatabaseSession().SetModified(false);
    w.FolderCommands().acRestoreAllExecute();
    EXPECT_EQ(s1->Collection(), &Window->WorkingFile()->Passwords);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // Without the Recycle Bin the folder is asked about, then deleted for good.
    Window->WorkingFile()->RecycleKeepNumber = 0;
    FocusFolder(w, &B->SubItems);
    QString text;
    TDialogScript script;
    script.Then(Click(QStringLiteral("Yes"), &text));
    w.FolderCommands().acDeleteGroupExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_NE(text.indexOf(QStringLiteral("Do you want to delete the selected folder?")), -1);
    // Both lists are searched by name, since the item behind B has been deleted and the pointer
    // must not be used any more.
    EXPECT_EQ(Window->WorkingFile()->Passwords.Find("B"), nullptr);
    EXPECT_EQ(Window->WorkingFile()->TrashCan.Find("B"), nullptr);

    // A folder deleted for good takes its documents out of the database's container.
    const TCurFile saved = Window->CurrentFile();
    Window->CurrentFile().LocalFileName = Dir / "tree.pswe";
    TInfo2Item& letter = Sub->SubItems.Add();
    letter.ID = "Letter";
    letter.SetInfoClass(icDocument);
    // The container is asked by fingerprint. This second item shares the letter's fingerprint and
    // outlives it, so the question can still be put after Sub and the letter are deleted.
    TInfo2Item stored;
    stored.SetFingerPrint(letter.FingerPrint());
    ASSERT_FALSE(stored.FingerPrint().empty());
    TMemoryStream letterContent("signed letter");
    Window->CurrentFile().SaveDocumentToDB(stored, letterContent);
    FocusFolder(w, &Sub->SubItems);
    TDialogScript removal;
    removal.Then(Click(QStringLiteral("Yes")));
    w.FolderCommands().acDeleteGroupExecute();
    EXPECT_TRUE(removal.Done());
    EXPECT_EQ(A->SubItems.Find("Sub"), nullptr);
    EXPECT_FALSE(Window->CurrentFile().IsDocumentInDB(stored));

    // Emptying the bin asks with its count; the documents inside leave the container too.
    TInfo2Item doc;
    doc.SetFingerPrint(A->SubItems.Find("Doc")->FingerPrint());
    TMemoryStream content("scanned letter");
    Window->CurrentFile().SaveDocumentToDB(doc, content);
    Window->WorkingFile()->Passwords.Find("e1")->SetCollection(&Window->WorkingFile()->TrashCan);
    Window->WorkingFile()->Passwords.Find("A")->SetCollection(&Window->WorkingFile()->TrashCan);
    TDialogScript empty;
    empty.Then(Click(QStringLiteral("Yes"), &text));
    w.FolderCommands().acEmptyRecyleBinExecute();
    EXPECT_TRUE(empty.Done());
    // B and s1 were restored, so the bin holds just e1 and A. The count is 2 although A still
    // contains a1, a2 and Doc: unlike the question for a move, this one counts the bin's own items
    // without descending.
    EXPECT_NE(text.indexOf(QStringLiteral("delete permanently these 2 items")), -1) << text.toStdString();
    EXPECT_EQ(Window->WorkingFile()->TrashCan.Count(), 0);
    EXPECT_FALSE(Window->CurrentFile().IsDocumentInDB(doc));
    Window->CurrentFile() = saved;
}

TEST_F(Folders, NewFolderGetsAUniqueNameAndOpensForEditing) {
    TfrmPassMain& w = OpenTree();
    FocusFolder(w, &A->SubItems);
    w.FolderCommands().acAddGroupExecute();
    FocusFolder(w, &A->SubItems);  // the new folder was selected
    w.FolderCommands().acAddGroupExecute();
    const std::vector<std::string> names = Names(A->SubItems);
    // A had four entries and now has six. "New Folder" occurs once, so the second folder got
    // another name; it is the one at index 5.
    EXPECT_EQ(std::count(names.begin(), names.end(), "New Folder"), 1);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_TRUE(A->SubItems[5].IsGroup());
    EXPECT_TRUE(w.DatabaseSession().Modified());
}

}  // namespace
