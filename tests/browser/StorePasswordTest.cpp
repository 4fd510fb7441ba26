// The store-password prompt of the file tools, driven as a user would.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "PromptTestEnv.h"
#include "browser/StorePassword.h"
#include "gui/PasswordEditXP.h"
#include "gui/TaskDialog.h"

using namespace nv;

namespace {

// Drives the prompt that stores the password of encrypted files, from opening to the button that
// ends it. StorePasswordForFiles takes the entry and a folder pointer by reference: on OK both
// carry the result and the call gives true, on Cancel both stay as they were. SetUp offers one
// folder beside the database root and an entry with two files, so a changed folder, description or
// password shows up. WhenShown has to be armed before each call, because the call returns only
// after the prompt is closed.
class StorePasswordTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        Work = &Folder(Db.Passwords, "Work");
        Entry.ID = "report 1.pwde";
        Entry.SetInfoClass(icEncryptedFile);
        Entry.SetPass("f1les");
        // Takes one path per line and makes a field of each: the name is the file name, here
        // "report 1.pwde", and the value is the folder with its closing slash.
        Entry.Fields.AddFiles("/home/u/docs/a.pwde\n/home/u/docs/report 1.pwde\n");
    }
    static QComboBox* Folders(QWidget* w) { return Find<QComboBox>(w, "cbGroup"); }
    TInfo2Item* Work = nullptr;
    TInfo2Item Entry;
};

TEST_F(StorePasswordTest, AddTakesTheDescriptionAndTheFolderButNotThePasswordOrTheFiles) {
    QWidget main;
    main.show();
    SetMainForm(&main);
    WhenShown(QStringLiteral("frmStorePassword"), [&](QWidget* w) {
        EXPECT_FALSE(main.isVisible());
        auto* password = Find<TPasswordEditXP>(w, "PassEdit");
        auto* files = Find<QPlainTextEdit>(w, "edtFiles");
        EXPECT_EQ(password->GetText(), QStringLiteral("f1les"));
        EXPECT_FALSE(password->PasswordCharXP().isNull());
        EXPECT_TRUE(password->isReadOnly());
        EXPECT_TRUE(files->isReadOnly());
        EXPECT_EQ(files->toPlainText(), QStringLiteral("/home/u/docs/a.pwde\n/home/u/docs/report 1.pwde"));
        EXPECT_FALSE(Find<TPasswordEditXP>(w, "PassIDEdit")->isReadOnly());
        // The database root first, selected.
        EXPECT_EQ(Folders(w)->currentIndex(), 0);
        Folders(w)->setCurrentIndex(Folders(w)->findText(QStringLiteral("Work")));
        Find<TPasswordEditXP>(w, "PassIDEdit")->SetText(QStringLiteral("Tax papers"));
        Find<QPushButton>(w, "bbnOk")->click();
    });
    // Starts as null so that the check below proves the prompt set it: a folder is given as its
    // SubItems, the root as Db.Passwords.
    TInfo2Items* folder = nullptr;
    EXPECT_TRUE(StorePasswordForFiles(Db, kBrowser, Entry, folder));
    EXPECT_EQ(folder, &Work->SubItems);
    EXPECT_EQ(Entry.ID, "Tax papers");
    EXPECT_EQ(Entry.GetPass(), "f1les");
    ASSERT_EQ(Entry.Fields.Count(), 2);
    EXPECT_EQ(Entry.Fields[1].name, "report 1.pwde");
    EXPECT_EQ(Entry.Fields[1].GetValue(), "/home/u/docs/");
    // The window that asked gets the foreground back, the main window its visibility.
    EXPECT_EQ(Windows.Activated, (std::vector<TWindowId>{kBrowser}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(StorePasswordTest, CancelWritesNothingAndAskedByNoWindowItStandsAlone) {
    WhenShown(QStringLiteral("frmStorePassword"), [](QWidget* w) {
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowTitle(), ApplicationTitle());
        Find<TPasswordEditXP>(w, "PassIDEdit")->SetText(QStringLiteral("changed"));
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    // Starts as a real list, so a prompt that cleared it on Cancel would be noticed.
    TInfo2Items* folder = &Db.Passwords;
    EXPECT_FALSE(StorePasswordForFiles(Db, 0, Entry, folder));
    EXPECT_EQ(folder, &Db.Passwords);
    EXPECT_EQ(Entry.ID, "report 1.pwde");
    // Asked by no window, no other window is brought to the front.
    EXPECT_TRUE(Windows.Activated.empty());
}

TEST_F(StorePasswordTest, AdvancedOpensTheEditorExceptOnAServerDatabase) {
    int edited = 0;
    // Takes the place of the entry editor and returns true for an accepted edit. It captures a
    // local by reference, and TearDown removes it.
    BrowserPromptServices().EditInfoItem = [&](TInfo2Item& item) {
        ++edited;
        item.ID = "From the editor";
        item.SetPass("n3w");
        return true;
    };
    WhenShown(QStringLiteral("frmStorePassword"), [&](QWidget* w) {
        auto* advanced = Find<QPushButton>(w, "btnAdvanced");
        EXPECT_TRUE(advanced->isEnabled());
        // Chosen before the editor opens, so that the folder box's return to the root is a visible
        // change and the result is the root, not Work.
        Folders(w)->setCurrentIndex(Folders(w)->findText(QStringLiteral("Work")));
        advanced->click();
        EXPECT_EQ(edited, 1);
        // The boxes show the edited entry, the folder box the database root again.
        EXPECT_EQ(Find<TPasswordEditXP>(w, "PassIDEdit")->GetText(), QStringLiteral("From the editor"));
        EXPECT_EQ(Find<TPasswordEditXP>(w, "PassEdit")->GetText(), QStringLiteral("n3w"));
        EXPECT_EQ(Folders(w)->currentIndex(), 0);
        Find<QPushButton>(w, "bbnOk")->click();
    });
    TInfo2Items* folder = nullptr;
    EXPECT_TRUE(StorePasswordForFiles(Db, kBrowser, Entry, folder));
    EXPECT_EQ(folder, &Db.Passwords);
    EXPECT_EQ(Entry.GetPass(), "n3w");

    // Read through the service callback, so it takes effect for the next prompt without a new
    // SetUp.
    Server = true;
    WhenShown(QStringLiteral("frmStorePassword"), [](QWidget* w) {
        EXPECT_FALSE(Find<QPushButton>(w, "btnAdvanced")->isEnabled());
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    EXPECT_FALSE(StorePasswordForFiles(Db, kBrowser, Entry, folder));
}

}  // namespace
