/*
 * Checks how changes made in an offline copy are posted back to the server's database, without a
 * server. SyncCopy prepares an empty server database, a local copy saved to disk and a journal
 * with one insert for each local entry. The dialog compares these, lists the rows to post and
 * sends the ticked ones through SyncRequests, which records the calls and can make chosen ones
 * fail. The tests drive the dialog directly through Load, Analyse and its buttons, or through
 * ShowServerSync as a whole, and then look at the calls, the row status and the journal.
 */
#include "server/ServerSyncDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <set>

#include "../locations/DialogScript.h"
#include "ServerPeer.h"
#include "base/FilePaths.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"

using namespace nv;

namespace {

struct SyncRequests : IServerSyncRequests {
    // Holds complete recorded texts, so a call fails only on an exact match such as "create Mail
    // team.pswd".
    std::set<std::string> Failing;
    std::vector<std::string> Sent;
    // Records the call before deciding its result, so a failed request is listed in Sent as well.
    bool Say(const std::string& what) {
        Sent.push_back(what);
        return !Failing.count(what);
    }
    bool CreateItem(TInfo2Item*, TInfo2Item& i, const std::string& f) override { return Say("create " + i.ID + " " + f); }
    bool CreateFolder(TInfo2Item*, TInfo2Item& i, const std::string&) override { return Say("folder " + i.ID); }
    bool UpdateItem(TInfo2Item& i, const std::string&) override { return Say("update " + i.ID); }
    bool UpdateFolder(TInfo2Item& i, const std::string&) override { return Say("props " + i.ID); }
    bool MoveItem(TInfo2Item& i, const std::string&, const std::string&) override { return Say("move " + i.ID); }
    bool DeleteItems(const std::vector<std::string>& fps, const std::string& reason, const std::string&) override {
        return Say("delete " + fps.at(0) + " " + reason);
    }
    bool CreateDocument(TInfo2Item& i, TStream&, const std::string&) override { return Say("document " + i.ID); }
    void SetSendingOffline(bool) override {}
};

// An offline copy with two new entries and a journal, and the server's database without them.
struct SyncCopy {
    // Server stays empty, which is why both journal rows come out as additions.
    TPassFile Server, Local;
    TOfflineRecorder Journal;
    TCurFile Info;
    SyncCopy() {
        Info.LocalFileName = nvtest::TempFolder("copy") + "/team.pswd";
        Info.FileType = ftPSWE;
        Info.Key = Info.KeyFromPassword("secret", nullptr);
        Info.ServerTime = Now();
        for (const char* name : {"Mail", "Bank"}) {
            TInfo2Item& e = Local.Passwords.Add();
            e.ID = name;
            e.SetCDate(Now());
            Journal.RecordInsert(e);
        }
        // Saved after the loop, because the post-back reads the entries from this file and not
        // from Local. The name and key must be set by then.
        SavePassFileToZip(Info.LocalFileName, Info.Key, Local);
    }
};

// Looks for an exact match in the first column and gives null if there is none. The test calls it
// again after posting, so it does not depend on row pointers from before.
QTreeWidgetItem* SyncRow(TfrmServerSync& form, const QString& description) {
    const auto found = form.ListView1->findItems(description, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

TEST(ServerSyncDialog, PostsOnlyTheTickedRowsAndShowsTheirStatus) {
    SyncCopy c;
    SyncRequests requests;
    TfrmServerSync form;
    form.Load(c.Server, c.Info, c.Journal, requests, false);
    ASSERT_TRUE(form.Analyse());
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2);
    QTreeWidgetItem* mail = SyncRow(form, QStringLiteral("Mail"));
    QTreeWidgetItem* bank = SyncRow(form, QStringLiteral("Bank"));
    ASSERT_TRUE(mail && bank);
    EXPECT_EQ(mail->text(2), QStringLiteral("Add"));
    EXPECT_EQ(mail->text(3), QStringLiteral("-"));
    EXPECT_EQ(mail->checkState(0), Qt::Checked);
    EXPECT_EQ(mail->text(7), QStringLiteral("Pending"));
    // With "Bank" unticked and "Mail" set to fail, one click shows both outcomes: a row that was
    // tried and a row left alone.
    bank->setCheckState(0, Qt::Unchecked);
    requests.Failing = {"create Mail team.pswd"};

    form.btnPost->click();
    EXPECT_EQ(requests.Sent, std::vector<std::string>{"create Mail team.pswd"}) << "the unticked row stays unsent";
    // The result is 1 even though the one row that was sent failed.
    EXPECT_EQ(form.Result(), 1);
    EXPECT_EQ(SyncRow(form, QStringLiteral("Mail"))->text(7), QStringLiteral("Failed"));
    EXPECT_EQ(SyncRow(form, QStringLiteral("Bank"))->text(7), QStringLiteral("Pending"));
    EXPECT_TRUE(c.Journal.Modified());
    EXPECT_TRUE(FileExists(ChangeFileExt(c.Info.LocalFileName, ".bckd"))) << "the copy is read from its backup";

    // Refresh lists the failed row again while its conditions hold.
    requests.Failing.clear();
    form.btnRefresh->click();
    // Neither row has been posted successfully, so the failed one and the unticked one are both
    // listed again.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2);
}

TEST(ServerSyncDialog, SilentPostBackShowsNothingWhenEveryRowSucceeds) {
    SyncCopy c;
    SyncRequests requests;
    TDialogScript script;
    bool shown = false;
    // Should a dialog come up in spite of the silent mode, this step sets the flag that is checked
    // below.
    script.Then([&](QWidget*) { return shown = true; });
    EXPECT_EQ(ShowServerSync(c.Server, c.Info, c.Journal, requests, true), 1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(requests.Sent.size(), 2u);
    // With both rows posted, nothing in the journal is left to send.
    EXPECT_FALSE(c.Journal.MustPostToServer());

    TOfflineRecorder empty;
    EXPECT_EQ(ShowServerSync(c.Server, c.Info, empty, requests, false), 1) << "no journal rows: nothing to show";
}

TEST(ServerSyncDialog, ACopyThatCannotBeReadEndsThePostBack) {
    SyncCopy c;
    // Overwrites the valid copy that the SyncCopy constructor saved, while the journal in memory
    // still has its two rows.
    SaveFileAtomically(c.Info.LocalFileName, "not a database");
    SyncRequests requests;
    TDialogScript script;
    QString text;
    script.CloseMessage(&text);
    // Returns 0 here, in contrast to the 1 for a finished post-back, and no request goes out
    // before the copy has been read.
    EXPECT_EQ(ShowServerSync(c.Server, c.Info, c.Journal, requests, false), 0);
    EXPECT_EQ(text, QStringLiteral("Format not supported"));
    EXPECT_TRUE(requests.Sent.empty());
    EXPECT_TRUE(c.Journal.MustPostToServer()) << "the journal keeps its rows";
}
