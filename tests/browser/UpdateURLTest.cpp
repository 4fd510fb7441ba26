// Captured-login matching and the update-URL prompt.
#include <QComboBox>
#include <QCommandLinkButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "PromptTestEnv.h"
#include "browser/UpdateURL.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

// Runs AssociateURLWithEntry against a small password tree and checks its three results: the
// returned entry, Code and Collection. SetUp builds the tree and the captured login, and Associate
// makes the call with fresh outputs. Where a prompt is expected, WhenShown has to be given its
// handler before Associate, because the call does not return until that handler has answered the
// window. Captured and the tree keep their changes between calls, so later steps of a test build
// on earlier ones.
class UpdateURLTest : public PromptTest {
protected:
    // Shop, Forum and Blog share the password "s3cret" and a user name that differs only in case.
    // The entry "Case" differs from them in the case of its password, so it must never be offered.
    // The dates rise from Shop to Blog, the reverse of their descending order by name. The sort is
    // reset because it outlives a prompt and would leak from one test into the next.
    void SetUp() override {
        PromptTest::SetUp();
        TfrmUpdateURL::ResetSort();
        Work = &Folder(Db.Passwords, "Work");
        Shop = &Add(Work->SubItems, "Shop", "Ann", "s3cret", "https://shop.example.com/login?from=home");
        Shop->SetCDate(44000);
        Forum = &Add(Db.Passwords, "Forum", "ann", "s3cret", "https://forum.example.org/");
        Forum->SetCDate(45000);
        Blog = &Add(Db.Passwords, "Blog", "ANN", "s3cret", "https://blog.example.net/");
        Blog->SetCDate(46000);
        Add(Db.Passwords, "Case", "ann", "S3CRET", "https://case.example.net/");
        Captured.ID = "New site";
        Captured.SetLogin("ann");
        Captured.SetPass("s3cret");
    }
    // Code and Collection start from values the checks would notice, so a call that leaves them
    // unwritten cannot pass on the results of the call before.
    TInfo2Item* Associate(const std::string& url) {
        Captured.SetURL(url);
        Code = -1;
        Collection = nullptr;
        return AssociateURLWithEntry(Db, kBrowser, url, Captured, Code, Collection);
    }
    // Descriptions in the order the list shows them, which makes the sort testable too.
    static QStringList Names(QWidget* w) {
        auto* list = Find<QTreeWidget>(w, "lvItems");
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
        return out;
    }
    // The entries belong to Db's tree; these pointers only refer to them.
    TInfo2Item *Work = nullptr, *Shop = nullptr, *Forum = nullptr, *Blog = nullptr;
    TInfo2Item Captured;
    int Code = -1;
    TInfo2Items* Collection = nullptr;
};

TEST_F(UpdateURLTest, FindsTheEntryThatHoldsTheLoginWithoutAPrompt) {
    WarnSimilarPasswords = true;
    // Same address but scheme and query, user name in another case: the first pass.
    EXPECT_EQ(Associate("http://SHOP.example.com/login"), Shop);
    EXPECT_EQ(Code, 0);
    // An additional mask of an entry: the second pass.
    Blog->EditURLs().Add("*news.example.net*");
    EXPECT_EQ(Associate("https://news.example.net/today"), Blog);
    // Two entries match: the first in tree order wins.
    Forum->EditURLs().Add("*news.example.net*");
    EXPECT_EQ(Associate("https://news.example.net/today"), Forum);
    Forum->EditURLs().Clear();
    // Unreadable entries are never found.
    Shop->AccessDenyFlag = arRead;
    // With Shop unreadable the search finds nothing; the setting goes off so that this ends in
    // nullptr and Code 0 instead of a prompt.
    WarnSimilarPasswords = false;
    EXPECT_EQ(Associate("http://shop.example.com/login"), nullptr);
    EXPECT_EQ(Code, 0);
}

TEST_F(UpdateURLTest, NoSearchWithoutUserOrPasswordAndNoPromptWithoutTheSetting) {
    WarnSimilarPasswords = true;
    // Each round leaves one half of the login empty. The address is Shop's own, so only the
    // missing half can explain that nothing is found.
    for (const char* missing : {"user", "password"}) {
        TInfo2Item login;
        login.SetLogin(missing == std::string("user") ? "" : "ann");
        login.SetPass(missing == std::string("user") ? "s3cret" : "");
        login.SetURL("https://shop.example.com/login");
        int code = -1;
        TInfo2Items* folder = nullptr;
        EXPECT_EQ(AssociateURLWithEntry(Db, kBrowser, "https://shop.example.com/login", login, code, folder), nullptr) << missing;
        EXPECT_EQ(code, 0) << missing;
    }
    // The login is complete again and its password is shared by three entries, so the setting
    // alone keeps the prompt away.
    WarnSimilarPasswords = false;
    EXPECT_EQ(Associate("https://new.example.com/"), nullptr);
    EXPECT_EQ(Code, 0);
}

TEST_F(UpdateURLTest, AssociatingAMaskAddsItAndTheSecondPassThenFindsTheEntry) {
    WarnSimilarPasswords = true;
    Blog->AccessDenyFlag = arRead;
    WhenShown("frmUpdateURL", [](QWidget* w) {
        // Only exact password matches that can be read, by description, descending.
        EXPECT_EQ(Names(w), (QStringList{"Shop", "Forum"}));
        auto* finish = Find<QPushButton>(w, "btnForward");
        EXPECT_FALSE(finish->isEnabled());
        EXPECT_EQ(finish->text(), QStringLiteral("&Next >"));
        Find<QCommandLinkButton>(w, "btnAssociate")->click();
        EXPECT_EQ(finish->text(), QStringLiteral("&Finish"));
        EXPECT_FALSE(finish->isEnabled());  // no row selected yet
        EXPECT_EQ(Find<QRadioButton>(w, "rbExact")->text(), QStringLiteral("https://www.new.example.com/a/b"));
        EXPECT_EQ(Find<QRadioButton>(w, "rbMask")->text(), QStringLiteral("*new.example.com*"));
        // Row 1 is Forum, the entry expected back from Associate below.
        Find<QTreeWidget>(w, "lvItems")->topLevelItem(1)->setSelected(true);
        EXPECT_TRUE(finish->isEnabled());
        auto* custom = Find<QRadioButton>(w, "rbCustomMask");
        custom->click();
        auto* mask = Find<QLineEdit>(w, "edtCustomMask");
        EXPECT_TRUE(mask->isEnabled());
        // An empty custom mask blocks Finish only while that choice is active: going back to
        // rbMask enables it again with the field still empty.
        mask->clear();
        EXPECT_FALSE(finish->isEnabled());
        Find<QRadioButton>(w, "rbMask")->click();
        EXPECT_FALSE(mask->isEnabled());
        EXPECT_TRUE(finish->isEnabled());
        finish->click();
    });
    EXPECT_EQ(Associate("https://www.new.example.com/a/b?x=1#top"), Forum);
    EXPECT_EQ(Code, 1);
    EXPECT_EQ(Forum->URLs().Count(), 1);
    EXPECT_EQ(Forum->URLs()[0], "*new.example.com*");
    EXPECT_EQ(Associate("https://new.example.com/other"), Forum);
    EXPECT_EQ(Code, 0);
}

TEST_F(UpdateURLTest, CreatingANewEntryReturnsTheEditedLoginAndFolder) {
    WarnSimilarPasswords = true;
    WhenShown("frmUpdateURL", [](QWidget* w) {
        Find<QCommandLinkButton>(w, "btnCreate")->click();
        auto* finish = Find<QPushButton>(w, "btnForward");
        EXPECT_TRUE(finish->isEnabled());
        Find<TPasswordEditXP>(w, "edtDescription")->SetText("");
        EXPECT_FALSE(finish->isEnabled());
        Find<TPasswordEditXP>(w, "edtDescription")->SetText("Edited");
        Find<TPasswordEditXP>(w, "edtPassword")->SetText("typed");
        auto* group = Find<QComboBox>(w, "cbGroup");
        group->setCurrentIndex(group->findText(QStringLiteral("Work")));
        finish->click();
    });
    // Creating returns nullptr just as cancelling does; Code tells them apart, 6 against 2. The
    // chosen folder comes back in Collection and the edited fields in Captured.
    EXPECT_EQ(Associate("https://new.example.com/"), nullptr);
    EXPECT_EQ(Code, 6);
    EXPECT_EQ(Collection, &Work->SubItems);
    EXPECT_EQ(Captured.ID, "Edited");
    EXPECT_EQ(Captured.GetPass(), "typed");
    EXPECT_EQ(Captured.GetURL(), "https://new.example.com/");

    // The first prompt left "typed" in Captured, so the shared password is put back before the
    // second call.
    Captured.SetPass("s3cret");
    WhenShown("frmUpdateURL", [](QWidget* w) { Find<QPushButton>(w, "bbnCancel")->click(); });
    EXPECT_EQ(Associate("https://new.example.com/"), nullptr);
    EXPECT_EQ(Code, 2);
    EXPECT_EQ(Collection, nullptr);
}

TEST_F(UpdateURLTest, TheListSortOutlivesThePrompt) {
    WarnSimilarPasswords = true;
    WhenShown("frmUpdateURL", [](QWidget* w) {
        EXPECT_EQ(Names(w), (QStringList{"Shop", "Forum", "Blog"}));
        auto* header = Find<QTreeWidget>(w, "lvItems")->header();
        // Emitting the signal stands in for a mouse click on the header. A click on the column
        // already sorted by turns its direction round.
        emit header->sectionClicked(0);
        EXPECT_EQ(Names(w), (QStringList{"Blog", "Forum", "Shop"}));
        emit header->sectionClicked(2);  // by date, earlier first
        // Shop has 44000 and Forum 45000; a descending sort would start with Blog's 46000.
        EXPECT_EQ(Names(w).mid(0, 2), (QStringList{"Shop", "Forum"}));
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    Associate("https://new.example.com/");
    // A new prompt sorts by description again, in the direction left behind.
    WhenShown("frmUpdateURL", [](QWidget* w) {
        EXPECT_EQ(Names(w), (QStringList{"Blog", "Forum", "Shop"}));
        Find<QPushButton>(w, "bbnCancel")->click();
    });
    Associate("https://new.example.com/");
}

}  // namespace
