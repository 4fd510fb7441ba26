/*
 * Drives the folder properties dialog through EditGroupProperties with a scripted user and checks
 * what reaches the folder, its sub-items and the category list of the database. Edit is the common
 * path: it lets a test change the open dialog, clicks OK or Cancel, and records the text of
 * message boxes raised by that click in Asked. The server, the icon chooser and the icon reload
 * are played by callbacks in GroupPropertiesHooks, which is shared by the whole process. SetUp
 * builds the same small tree for each test, and TearDown clears the callbacks again.
 */
#include "gui/GroupProperties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>


#include "StorageTestEnv.h"
#include "database/model/PassFile.h"

using namespace nv;

namespace {

class GroupPropertiesTest : public StorageTest {
protected:
    // The tree is Bank, holding the subfolder Cards (index 0, with Visa inside) and the entry
    // Login (index 1). Tests rely on these positions and on the counts: one folder, two passwords
    // at any depth, one of them expired.
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        Db = std::make_unique<TPassFile>();
        Db->Passwords.SetPassFile(Db.get());
        Folder = &AddFolder(Db->Passwords, "Bank");
        Folder->SetComment("old comment");
        Folder->Category = "Money";
        // A tiny date, so that a fresh change stamp is clearly greater and an untouched folder
        // still reads exactly 100.
        Folder->SetCDate(100);
        AddFolder(Folder->SubItems, "Cards").SubItems.Add().ID = "Visa";
        TInfo2Item& login = Folder->SubItems.Add();
        login.ID = "Login";
        login.EDate = 1;  // long expired
        Db->Categories.Add("Money");
    }
    void TearDown() override {
        // The callbacks capture local variables of the test body by reference. Those are gone by
        // now, so a callback left behind would write to dead memory in a later test.
        GroupPropertiesHooks() = {};
        Db.reset();
        StorageTest::TearDown();
    }
    static TInfo2Item& AddFolder(TInfo2Items& items, const char* id) {
        TInfo2Item& f = items.Add();
        f.SetIsGroup(true);
        f.ID = id;
        return f;
    }
    // Runs the dialog: edit changes it, then OK is clicked. Every message box
    // is recorded and gets answer (or its only button).
    bool Edit(std::function<void(TfrmGroupProps&)> edit, QMessageBox::StandardButton answer = QMessageBox::No,
              bool cancel = false) {
        // A message box runs its own event loop inside the click on OK or Cancel, so the code
        // after the click can't answer it. The timer fires within that nested loop and does.
        QTimer boxes;
        boxes.setInterval(5);
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // While no question is open, the active modal widget is the properties dialog itself;
            // the cast then gives null and the tick does nothing.
            if (!box || !box->isVisible()) return;
            Asked.push_back(box->text());
            QAbstractButton* button = box->button(answer);
            (button ? button : box->buttons().constFirst())->click();
        });
        TModalAnswer dialog([&](QWidget* w) {
            auto* frm = static_cast<TfrmGroupProps*>(w);
            edit(*frm);
            // Started only after edit has run, so a message box raised by edit itself would find
            // nobody to answer it.
            boxes.start();
            (cancel ? frm->bbnCancel : frm->bbnOk)->click();
            // Leaving with a changed category asks the question even on Cancel, so the old
            // category is put back first. Otherwise Asked would gain a second entry and the case
            // would no longer show what OK alone did.
            if (frm->isVisible()) {  // kept open by the question: leave unchanged
                frm->cbCategory->setEditText(QString::fromStdString(Folder->Category));
                frm->bbnCancel->click();
            }
        });
        return EditGroupProperties(*Db, *Folder);
    }

    std::unique_ptr<TPassFile> Db;
    TInfo2Item* Folder = nullptr;
    std::vector<QString> Asked;
};

}  // namespace

TEST_F(GroupPropertiesTest, ShowsTheFolderAndWritesItBack) {
    QString contains, caption, location;
    // The labels are copied out because the dialog can be reached only inside the callback, while
    // the checks follow after it has closed.
    EXPECT_TRUE(Edit([&](TfrmGroupProps& f) {
        contains = f.lblContains->text();
        location = f.lblLocation->text();
        caption = f.windowTitle();
        EXPECT_EQ(f.PassIDEdit->text(), "Bank");
        EXPECT_EQ(f.memComments->toPlainText(), "old comment");
        EXPECT_EQ(f.cbCategory->currentText(), "Money");
        f.PassIDEdit->setText("Banking");
        f.memComments->setPlainText("new comment");
    }));
    EXPECT_EQ(caption, "Bank Properties");
    // Visa lies one level down in Cards and is still counted, so the numbers cover the whole
    // subtree.
    EXPECT_EQ(contains, "1 folders, 2 passwords [1 expired]");
    EXPECT_TRUE(location.endsWith("\\") && !location.endsWith("\\\\")) << location.toStdString();  // at the top
    EXPECT_EQ(Folder->ID, "Banking");
    EXPECT_EQ(Folder->GetComment(), "new comment");
    EXPECT_GT(Folder->CDate(), 100);
    EXPECT_TRUE(Asked.empty());  // the category did not change
}

TEST_F(GroupPropertiesTest, ANewCategoryIsOfferedToTheSubItems) {
    // Asked tells whether the question must appear, Saved what Edit must return, and SubCategory
    // what both Cards and Visa must hold afterwards. For example, answering No saves Finance on
    // the folder but leaves the sub-items empty.
    const struct {
        const char* Name;
        const char* Category;
        QMessageBox::StandardButton Answer;
        bool Asked, Saved;
        const char* SubCategory;
    } cases[] = {
        {"same in other case", "MONEY", QMessageBox::Yes, false, true, ""},
        {"yes", "Finance", QMessageBox::Yes, true, true, "Finance"},
        {"no", "Finance", QMessageBox::No, true, true, ""},
        {"cancel keeps the dialog open", "Finance", QMessageBox::Cancel, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one folder, so the categories are set back each time. The category list
        // of the database is not, which is why Finance is looked up once after the loop.
        Folder->Category = "Money";
        Folder->SubItems[0].Category.clear();
        Folder->SubItems[0].SubItems[0].Category.clear();
        Asked.clear();
        const bool ok = Edit([&](TfrmGroupProps& f) { f.cbCategory->setEditText(c.Category); }, c.Answer);
        EXPECT_EQ(ok, c.Saved);
        EXPECT_EQ(!Asked.empty(), c.Asked);
        EXPECT_EQ(Folder->SubItems[0].Category, c.SubCategory);
        EXPECT_EQ(Folder->SubItems[0].SubItems[0].Category, c.SubCategory);  // every level
    }
    EXPECT_GE(Db->Categories.IndexOf("Finance"), 0);
}

TEST_F(GroupPropertiesTest, CancelStillAsksAndAnEmptyFolderIsNeverAsked) {
    // The question comes up before the dialog closes, but its answer has no effect here: the
    // folder keeps Money and Finance does not enter the category list.
    EXPECT_FALSE(Edit([](TfrmGroupProps& f) { f.cbCategory->setEditText("Finance"); }, QMessageBox::No, true));
    EXPECT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Folder->Category, "Money");
    EXPECT_LT(Db->Categories.IndexOf("Finance"), 0);

    Asked.clear();
    // With no sub-items there is nothing to hand the category to, so OK saves it without a
    // question.
    Folder->SubItems.Clear();
    EXPECT_TRUE(Edit([](TfrmGroupProps& f) { f.cbCategory->setEditText("Finance"); }));
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Folder->Category, "Finance");
}

TEST_F(GroupPropertiesTest, IconChosenOrResetReachesTheFolderOnOk) {
    // The start value -2 means that the chooser was never called; -1 would not do, as it is the
    // index of the default icon.
    int offered = -2, reloads = 0;
    // The arguments work both ways: index arrives as the icon to preselect and leaves as the
    // chosen one. Setting listsChanged is what leads to the single IconsChanged call checked
    // below.
    GroupPropertiesHooks().SelectIcon = [&offered](int& index, bool& custom, bool& listsChanged) {
        offered = index;
        index = 2;  // the database's third custom icon
        custom = true;
        listsChanged = true;
        return true;
    };
    GroupPropertiesHooks().IconsChanged = [&reloads] { ++reloads; };
    EXPECT_TRUE(Edit([](TfrmGroupProps& f) { f.btnChangeIcon->click(); }));
    EXPECT_EQ(offered, 3);  // the default folder icon offers the first built-in one
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Folder->ImageIndex, 2);
    EXPECT_TRUE(Folder->ImageCustom);
    // This second run starts from custom icon 2 left by the first, so the reset has to clear both
    // the index and the custom flag.
    EXPECT_TRUE(Edit([](TfrmGroupProps& f) { f.btnDefIcon->click(); }));
    EXPECT_EQ(Folder->ImageIndex, -1);
    EXPECT_FALSE(Folder->ImageCustom);
}

TEST_F(GroupPropertiesTest, ReadOnlyFolderChangesNothingOnOk) {
    Folder->AccessDenyFlag = 0x2;  // no modify right
    // Both start as the opposite of what is expected, so the test also fails if the callback never
    // runs.
    bool readOnly = false, categoryEnabled = true;
    // With a server database, an attempted save would call UpdateFolder, and sent would show it.
    GroupPropertiesHooks().IsServerDatabase = [] { return true; };
    int sent = 0;
    GroupPropertiesHooks().UpdateFolder = [&](TInfo2Item&) { return ++sent, true; };
    EXPECT_FALSE(Edit([&](TfrmGroupProps& f) {
        readOnly = f.PassIDEdit->isReadOnly() && f.memComments->isReadOnly();
        categoryEnabled = f.cbCategory->isEnabled() || f.btnSelCat->isEnabled() || f.btnDefIcon->isEnabled();
    }));
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(categoryEnabled);
    EXPECT_EQ(Folder->CDate(), 100);  // no change date stamped
    EXPECT_EQ(sent, 0);
}

TEST_F(GroupPropertiesTest, ServerRefusalRollsTheChangeBackAndShowsIt) {
    std::vector<std::string> sent;
    GroupPropertiesHooks().IsServerDatabase = [] { return true; };
    // Accepts the folder only under its old name: the rename to Banking is refused, while the
    // second edit, which keeps Bank, goes through.
    GroupPropertiesHooks().UpdateFolder = [&sent](TInfo2Item& f) {
        sent.push_back("folder " + f.ID);
        return f.ID == "Bank";
    };
    GroupPropertiesHooks().AddCategory = [&sent](const std::string& c) {
        sent.push_back("category " + c);
        return true;
    };
    GroupPropertiesHooks().LastServerResponse = [] { return QStringLiteral("Access denied."); };
    const TDateTime parentDate = Folder->CDate();
    // Yes also hands Finance to the sub-items, so the rollback has to reach them as well as the
    // folder's own name, comment, category and date.
    EXPECT_FALSE(Edit(
        [](TfrmGroupProps& f) {
            f.PassIDEdit->setText("Banking");
            f.cbCategory->setEditText("Finance");
            f.memComments->setPlainText("new");
        },
        QMessageBox::Yes));
    ASSERT_EQ(Asked.size(), 2u);  // the category question, then the refusal
    EXPECT_EQ(Asked[1], "Access denied.");
    EXPECT_EQ(Folder->ID, "Bank");
    EXPECT_EQ(Folder->GetComment(), "old comment");
    EXPECT_EQ(Folder->Category, "Money");
    EXPECT_EQ(Folder->SubItems[0].Category, "");
    EXPECT_EQ(Folder->CDate(), parentDate);
    EXPECT_LT(Db->Categories.IndexOf("Finance"), 0);
    // The new category went nowhere: the server was asked for the folder only.
    EXPECT_EQ(sent, std::vector<std::string>{"folder Banking"});

    // Accepted: the category follows the folder.
    sent.clear();
    EXPECT_TRUE(Edit([](TfrmGroupProps& f) { f.cbCategory->setEditText("Finance"); }, QMessageBox::No));
    EXPECT_EQ(sent, (std::vector<std::string>{"folder Bank", "category Finance"}));
    EXPECT_GE(Db->Categories.IndexOf("Finance"), 0);
}
