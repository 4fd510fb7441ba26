/*
 * Exercises the editor for lists of text lines at three levels: the tidying function alone, the
 * form's actions without a modal loop, and the whole dialog through EditStringList. Lines go from
 * the caller's list into the form, are changed by its actions, and return to the list only on OK.
 * File loading and saving is driven by a timer that plays the user in the file dialogs and message
 * boxes.
 */
#include "gui/ListEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>

#include "StorageTestEnv.h"
#include "TempFolder.h"
#include "base/StringList.h"

using namespace nv;

namespace {

TStringList List(std::initializer_list<const char*> lines) {
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

}  // namespace

// Lines are compared after trimming and without regard to case, and the first spelling met wins:
// "Gamma" stays and "gamma " goes. Blank lines vanish, so a list of blanks ends up empty.
TEST(ListEditor, TidyingTrimsDropsRepeatsAndSorts) {
    const struct {
        const char* Name;
        QStringList In, Out;
    } cases[] = {
        {"repeat in capitals", {" beta", "BETA", "", "alpha"}, {"alpha", "beta"}},
        {"first spelling stays", {"Gamma", "gamma ", "alpha"}, {"alpha", "Gamma"}},
        {"case ignored in order", {"b", "A", "c"}, {"A", "b", "c"}},
        {"only blanks", {"  ", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TidyLines(c.In), c.Out) << c.Name;
}

TEST(ListEditor, ActionsFollowTheEditLineAndTheSelection) {
    TfrmIgnoreSites frm;
    frm.SetLines({"*.example.org*", "bank"});
    auto* edit = frm.findChild<QLineEdit*>("edtSite");
    auto* add = frm.findChild<QAction*>("acAdd");
    auto* replace = frm.findChild<QAction*>("acReplace");
    auto* remove = frm.findChild<QAction*>("acDelete");
    // An empty edit line is nothing to add, and without a selected row there is nothing to delete.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    edit->setText("BANK");  // already a line, in other letter case
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(replace->isEnabled());
    edit->setText("shop");
    add->trigger();
    EXPECT_EQ(frm.Lines(), QStringList({"*.example.org*", "bank", "shop"}));  // added last, not sorted
    EXPECT_EQ(frm.SelectedLine(), "shop");
    EXPECT_TRUE(edit->text().isEmpty());

    // Selecting the row is needed for the next steps, because Replace and Delete act on the
    // selected line.
    frm.lbList->setCurrentRow(1);
    EXPECT_EQ(edit->text(), "bank");  // a click puts the line into the edit
    edit->setText("bank.example");
    replace->trigger();
    EXPECT_EQ(frm.Lines(), QStringList({"*.example.org*", "bank.example", "shop"}));
    // The replaced line is still selected, so Delete removes bank.example and the edit line is
    // emptied with it.
    remove->trigger();
    EXPECT_EQ(frm.Lines(), QStringList({"*.example.org*", "shop"}));
    EXPECT_TRUE(edit->text().isEmpty());
    frm.findChild<QAction*>("acClear")->trigger();
    EXPECT_TRUE(frm.Lines().isEmpty());
    // An empty list can't be saved.
    EXPECT_FALSE(frm.findChild<QAction*>("acSaveToFile")->isEnabled());
}

TEST(ListEditor, OkWritesTheListAndCancelLeavesIt) {
    // Untidy on purpose: after Cancel all three lines must still be there, although the form was
    // cleared, while OK trims, merges b with B and sorts.
    TStringList list = List({"b", " a", "B"});
    std::string selected = "kept";
    {
        // The inner block ends this answer before the one for the OK run is set up, so the two
        // never compete for a dialog.
        TModalAnswer cancel([](QWidget* w) {
            auto* frm = static_cast<TfrmIgnoreSites*>(w);
            frm->findChild<QAction*>("acClear")->trigger();
            frm->bbnCancel->click();
        });
        EXPECT_FALSE(EditStringList(list, "Edit categories", "Categories", selected, 921));
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(ModalDialogCount(), 0);

    QString caption, prompt;
    TModalAnswer ok([&](QWidget* w) {
        auto* frm = static_cast<TfrmIgnoreSites*>(w);
        caption = frm->windowTitle();
        prompt = frm->Label1->text();
        frm->edtSite->setText("c");
        frm->acAdd->trigger();
        frm->btnOk->click();
    });
    EXPECT_TRUE(EditStringList(list, "Edit categories", "Categories", selected, 921));
    EXPECT_EQ(caption, "Edit categories");
    EXPECT_EQ(prompt, "Categories");
    // The lines " a", "b" and "B" plus the added "c" leave three, each ended by CR LF.
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
    // The selection comes back through the same argument: the line added last was the selected
    // one.
    EXPECT_EQ(selected, "c");
}

TEST(ListEditor, LoadsAndSavesTextFilesAndShowsAWriteError) {
    TempFolder dir;
    dir.Put("sites.txt", "\xEF\xBB\xBFzeta\r\n beta\r\n\r\nBETA\r\n");  // UTF-8 with its mark
    dir.Put("ansi.txt", "caf\xE9\r\n");                                 // Windows-1252
    // Every file dialog takes the next name; every message box is kept and closed.
    std::vector<std::string> names;
    QStringList boxes;
    // File dialogs and message boxes block inside trigger() in their own event loops, so they can
    // only be answered from a timer that runs there.
    QTimer answers;
    answers.setInterval(5);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            // Without the reject, an unexpected dialog would stay open and the test would hang.
            if (names.empty()) return dialog->reject();  // a dialog the test did not expect
            dialog->selectFile(QString::fromStdString(names.front()));
            names.erase(names.begin());
            // QFileDialog makes accept protected, while it is public in QDialog; the cast allows
            // the call, and being virtual it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();  // as its Open or Save button does
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            boxes << box->text();
            box->buttons().front()->click();
        }
    });
    answers.start();
    TfrmIgnoreSites frm;
    frm.SetLines({"old"});
    frm.show();

    names = {dir / "sites.txt"};
    frm.acLoadFromFile->trigger();
    // The UTF-8 mark is not part of the first line, or "zeta" would not compare equal.
    EXPECT_EQ(frm.Lines(), QStringList({"beta", "zeta"}));  // tidied
    names = {dir / "ansi.txt"};
    frm.acLoadFromFile->trigger();
    // A lone E9 byte is not valid UTF-8, so the file is read as Windows-1252. Loading replaces the
    // earlier lines instead of adding to them.
    EXPECT_EQ(frm.Lines(), QStringList({QString::fromUtf8("caf\xC3\xA9")}));

    frm.SetLines({"b", "a"});
    frm.UpdateActions();
    names = {dir / "out.txt"};
    frm.acSaveToFile->trigger();
    // Binary mode keeps the CR LF pairs as they were written.
    std::ifstream saved(dir / "out.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a\r\nb\r\n");
    names = {dir / "no/such/folder/out.txt"};
    frm.acSaveToFile->trigger();
    // Only the write into a missing folder raised a message; the two loads and the first save were
    // silent. The lines survive the failed save.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(frm.Lines(), QStringList({"a", "b"}));
}
