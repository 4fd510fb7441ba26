// The grant wizard and the shared entries dialog against a fake server.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../locations/DialogScript.h"
#include "base/DateTime.h"
#include "database/model/AccessRights.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "server/GrantAccess.h"
#include "server/Shares.h"

using namespace nv;

namespace {

using namespace dialog_steps;

// Stands in for the sharing server. The fixture keeps one instance installed, so a test can change
// its fields while a dialog is open and the next call sees the new values.
class TFakeServer : public ISharingServer {
public:
    std::vector<TSharingUser> Users;
    std::vector<std::string> Deleted;  // UserIDs of the revoked permissions
    std::string Refuse;                // the UserID whose revocation fails
    std::vector<TSharingUser> ServerUsers() const override { return Users; }
    // A refused revocation is not noted, so Deleted holds just the ones that went through, in the
    // order they were asked for.
    bool DeletePermission(const TPWDAccessRights& p) override {
        if (p.UserID == Refuse) return false;
        Deleted.push_back(p.UserID);
        return true;
    }
    QString LastServerResponse() const override { return QStringLiteral("The server refused."); }
};

class SharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The users differ on purpose: anna is the signed-in one, bob has a full name and an
        // address, root is flagged in the last field, and cy has no address, which makes the
        // wizard ask before adding cy as an approver.
        Server.Users = {{"u-me", "anna", "Anna Berg", "anna@example.org", 1, false},
                        {"u-bob", "bob", "Bob Stone", "bob@example.org", 0, false},
                        {"u-root", "root", "", "", 4, true},
                        {"u-cy", "cy", "", "", 2, false}};
        // The server is reached through a global pointer, so it must be set before a dialog is
        // created and cleared in TearDown, before the fixture that holds it is destroyed.
        SetSharingServer(&Server);
        Db.Loaded();
        // The ID is in capitals while the server's list has "u-me", so finding the signed-in user
        // must ignore case.
        Db.UserID = "U-ME";
        Entry = &Db.Passwords.Add();
        Entry->ID = "Mail";
    }
    void TearDown() override {
        SetSharingServer(nullptr);
        // The sort column outlives a dialog. Without the reset, the choice made in one test would
        // carry over into the next.
        TfrmShares::ResetSort();
    }
    // Compares the first column of the top-level rows and gives nullptr when none matches, which
    // the tests also use to show that a user is not offered.
    static QTreeWidgetItem* RowOf(QTreeWidget* list, const QString& account) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == account) return list->topLevelItem(i);
        return nullptr;
    }
    TFakeServer Server;
    TPassFile Db;
    TInfo2Item* Entry = nullptr;
};

TEST_F(SharingTest, TheWizardOffersOnlyRightsTheUserHolds) {
    const uint32_t kAll = arRead | arModify | arDelete;
    const struct {
        uint32_t Held;
        bool Read, Modify, Delete;
    } cases[] = {
        {kAll, true, true, true},
        {arRead, true, false, false},
        {arRead | arDelete, true, false, true},
        {0, false, false, false},
    };
    for (const auto& c : cases) {
        // The two flags complement each other within kAll. With arRead held, the deny flag is
        // arModify | arDelete; arUse is granted in each case.
        Entry->AccessAllowFlag = c.Held | arUse;
        Entry->AccessDenyFlag = kAll & ~c.Held;
        EXPECT_EQ(OfferedGrantRights(*Entry), c.Held | arUse) << c.Held;
        TfrmGrantAccess frm;
        frm.SetEntry(*Entry, Db);
        EXPECT_TRUE(Find<QCheckBox>(&frm, "chkUse")->isEnabled());
        EXPECT_EQ(Find<QCheckBox>(&frm, "chkRead")->isEnabled(), c.Read) << c.Held;
        EXPECT_EQ(Find<QCheckBox>(&frm, "chkModify")->isEnabled(), c.Modify) << c.Held;
        EXPECT_EQ(Find<QCheckBox>(&frm, "chkDelete")->isEnabled(), c.Delete) << c.Held;
        // Even a box ticked by force gives no right the user lacks.
        for (const char* name : {"chkRead", "chkModify", "chkDelete"}) Find<QCheckBox>(&frm, name)->setChecked(true);
        auto* users = Find<QTreeWidget>(&frm, "vtUsers");
        users->setCurrentItem(RowOf(users, QStringLiteral("bob")));
        TPWDAccessRights p;
        frm.FillPermission(p);
        // A rights line is the entry's fingerprint, an equals sign and the rights in decimal. The
        // forced ticks must not show up in that number.
        EXPECT_EQ(p.ItemAllowRights[0], Entry->FingerPrint() + "=" + std::to_string(c.Held | arUse)) << c.Held;
    }
}

TEST_F(SharingTest, TheWizardFillsThePermission) {
    // The step has to be queued first, because ShowGrantAccess returns only once the wizard is
    // done.
    TDialogScript script;
    script.Then([](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmGrantAccess")) return false;
        auto* users = Find<QTreeWidget>(w, "vtUsers");
        // Neither the signed-in user nor a super administrator is offered.
        EXPECT_EQ(users->topLevelItemCount(), 2);
        EXPECT_EQ(RowOf(users, QStringLiteral("anna")), nullptr);
        EXPECT_EQ(RowOf(users, QStringLiteral("root")), nullptr);
        users->setCurrentItem(RowOf(users, QStringLiteral("bob")));
        Find<QCheckBox>(w, "chkUse")->setChecked(false);
        Find<QCheckBox>(w, "chkRead")->setChecked(true);
        Find<QCheckBox>(w, "chkValidTo")->setChecked(false);
        auto* next = Find<QPushButton>(w, "btnNext");
        next->click();
        // The same button serves both pages, so its text shows that the wizard has reached the
        // last one.
        EXPECT_EQ(next->text(), QStringLiteral("&Finish"));
        // The entry may not be sealed: the box is off and no seal is written.
        EXPECT_FALSE(Find<QCheckBox>(w, "chkSeal")->isEnabled());
        // The finishing click is put off until this step has returned, so the wizard does not
        // close while the step is still working on it.
        TDialogScript::Later([next] { next->click(); });
        return true;
    });
    TPWDAccessRights p;
    ASSERT_TRUE(ShowGrantAccess(Db, *Entry, p));
    EXPECT_EQ(p.UserID, "u-bob");
    // The issuer is written as the server spells it, not as the "U-ME" in the database.
    EXPECT_EQ(p.Issuer, "u-me");
    EXPECT_EQ(p.Attr, 0x2000u);
    EXPECT_EQ(p.ItemAllowRights.Count(), 1);
    // With Use off and Read on, the entry's line holds 1, while Attr stays 0x2000.
    EXPECT_EQ(p.ItemAllowRights[0], Entry->FingerPrint() + "=1");
    EXPECT_EQ(p.ValidFrom, Date());
    EXPECT_EQ(p.ExpiryDate, 0);
    EXPECT_EQ(p.SealStatus, 0u);
}

TEST_F(SharingTest, SealingNeedsAnApprover) {
    // Set before SetEntry. With the default, the seal box stays disabled, as the test above
    // checks.
    Db.CanSeal = true;
    TfrmGrantAccess frm;
    frm.SetEntry(*Entry, Db);
    auto* users = Find<QTreeWidget>(&frm, "vtUsers");
    users->setCurrentItem(RowOf(users, QStringLiteral("bob")));
    auto* next = Find<QPushButton>(&frm, "btnNext");
    next->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    auto* approvers = Find<QTreeWidget>(&frm, "lvSealApprovers");
    // The signed-in user has an approver role and is listed at once.
    ASSERT_EQ(approvers->topLevelItemCount(), 1);
    Find<QCheckBox>(&frm, "chkSeal")->click();
    frm.UpdateActions();
    // Sealing is on with one approver, so the wizard may go on. Removing that approver below
    // leaves none and must block the button.
    EXPECT_TRUE(next->isEnabled());
    approvers->setCurrentItem(approvers->topLevelItem(0));
    Find<QPushButton>(&frm, "btnDelete")->click();
    EXPECT_FALSE(next->isEnabled());

    // cy has no email address: No adds nothing, Yes adds.
    auto* choice = Find<QComboBox>(&frm, "cbUser2");
    choice->setCurrentIndex(choice->findText(QStringLiteral("cy")));
    // The user is chosen once for both rounds, so a No has to leave cy selected for the second
    // try. A single approver at the end shows that the No added nothing.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString text;
        TDialogScript script;
        script.Then(Answer(answer, &text));
        Find<QPushButton>(&frm, "btnAdd")->click();
        EXPECT_EQ(text, QStringLiteral("cy has no Email address defined and will not receive notification. Do you "
                                       "really want to add the user?"));
    }
    EXPECT_EQ(approvers->topLevelItemCount(), 1);
    EXPECT_TRUE(next->isEnabled());
    TPWDAccessRights p;
    frm.FillPermission(p);
    EXPECT_EQ(p.SealStatus, 1u);
    // Each approver ID ends with a CRLF. The signed-in user was removed above and must not come
    // back here.
    EXPECT_EQ(p.Approvers.Text(), "u-cy\r\n");
}

TEST_F(SharingTest, SharedEntriesListAndRevoke) {
    // 8201 is 8192 + 8 + 1, which gives X, D and R; the places in between stay dashes.
    EXPECT_EQ(RightsText(8201), QStringLiteral("XR--D"));
    // Adds a permission straight to the database. An empty line leaves it without entry rights,
    // and the list then shows it as "Database" with the rights from attr: 0x2003 reads XRM--.
    auto grant = [&](const std::string& user, const std::string& issuer, const std::string& line, uint32_t attr) {
        TPWDAccessRights& p = Db.AccessPermissions.AddEmpty();
        p.UserID = user;
        p.Issuer = issuer;
        p.Attr = attr;
        if (!line.empty()) p.ItemAllowRights.Add(line);
        return &p;
    };
    grant("u-bob", "u-me", Entry->FingerPrint() + "=8201", 0x2000)->ValidFrom = EncodeDate(2026, 1, 2);
    grant("u-cy", "u-me", "", 0x2003);
    // Neither the user nor the fingerprint exists, so both placeholder texts are needed for this
    // row.
    grant("u-gone", "u-me", "{00000000-0000-0000-0000-000000000000}=1", 0x2000);
    grant("u-bob", "u-other", "", 0x2000);  // granted by someone else: not listed

    TfrmShares frm;
    frm.Load(Db);
    auto* list = Find<QTreeWidget>(&frm, "lvPermissions");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    QStringList rows;
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* r = list->topLevelItem(i);
        rows << QStringList{r->text(0), r->text(2), r->text(4), r->text(5)}.join(u'|');
    }
    // Sorted here so that the comparison does not depend on the order the dialog shows.
    rows.sort();
    EXPECT_EQ(rows.join(u'\n').toStdString(),
              "<Entry not found>|<User not found>||-R---\nDatabase|cy||XRM--\nMail|bob (Bob Stone)||XR--D");

    // By description, remembered for the next opening too.
    emit list->header()->sectionClicked(0);
    EXPECT_EQ(TfrmShares::SortColumn(), 0);
    {
        TfrmShares again;
        again.Load(Db);
        EXPECT_EQ(Find<QTreeWidget>(&again, "lvPermissions")->sortColumn(), 0);
    }
    // Ascending order puts "<Entry not found>" first, then Database, then Mail. The revocation
    // below relies on these positions.
    ASSERT_EQ(list->topLevelItem(2)->text(0), QStringLiteral("Mail"));
    ASSERT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Database"));
    // Three selected; the server refuses the second from the bottom.
    Server.Refuse = "u-cy";
    for (int i = 0; i < 3; ++i) list->topLevelItem(i)->setSelected(true);
    QString text;
    TDialogScript script;
    script.Then(Answer(QMessageBox::Yes));
    script.Then(Answer(QMessageBox::Close, &text));
    frm.findChild<QAction*>(QStringLiteral("acRevoke"))->trigger();
    EXPECT_EQ(text, QStringLiteral("The server refused."));
    // Work runs from the bottom up: Mail is revoked, Database is refused, and the run stops before
    // it reaches the first row.
    EXPECT_EQ(Server.Deleted, std::vector<std::string>{"u-bob"});
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // What was not revoked stays selected, so the user can try again at once.
    EXPECT_TRUE(list->topLevelItem(0)->isSelected());
    EXPECT_TRUE(list->topLevelItem(1)->isSelected());
    // Four permissions less the revoked one; the one issued by u-other still counts, though it is
    // not listed.
    EXPECT_EQ(Db.AccessPermissions.Count(), 3);
}

}  // namespace
