// Carrying out the actions on both databases: folders by name lists, the
// rights of the target folder, server refusals taken back, documents.
#include <gtest/gtest.h>

#include "SyncFixture.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/model/Attachments.h"
#include "session/EntryServer.h"

using namespace nv;
using namespace nv::synctest;

namespace {

// The server of a database on the enterprise server: accepts, refuses or
// loses the connection at the given call, and notes what it was asked.
class TFakeSyncServer : public IEntryServer, public ISyncServer {
public:
    // Counts the calls that pass through Answer(). As numbering starts at 0, the default -1
    // matches no call and everything is accepted.
    int RefuseAt = -1;  // the call number (from 0) refused
    int AbortAt = -1;   // the call number that finds the connection gone
    std::vector<std::string> Calls;
    std::string Stored;  // the last document content

    // The call's number is the length of Calls before it is added, so a refused or lost call is
    // still on record. With RefuseAt = 1, call 0 returns true, call 1 false and call 2 true again:
    // one failure, not a lasting one. AbortAt is tested first and wins if both name the same call.
    bool Answer(const std::string& call) {
        const int n = static_cast<int>(Calls.size());
        Calls.push_back(call);
        if (n == AbortAt) throw EAbort("Not connected to server.");
        return n != RefuseAt;
    }
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        // Creations, updates and moves are noted by the entry's name, deletions by finger print. A
        // null folder stands for the top level.
        return Answer("create " + item.ID + " in " + (folder ? folder->ID : "top"));
    }
    bool UpdateItem(TInfo2Item& item) override { return Answer("update " + item.ID); }
    // Locking and unlocking bypass Answer(), so they neither appear in Calls nor shift the numbers
    // that RefuseAt and AbortAt count by.
    bool LockItem(TInfo2Item&) override { return true; }
    bool UnlockItem(TInfo2Item&) override { return true; }
    bool MoveItem(TInfo2Item& item, TInfo2Items&) override { return Answer("move " + item.ID); }
    bool DeleteItems(const std::vector<std::string>& fps, const std::string& reason) override {
        // Only the first finger print is noted, and front() needs a list that is not empty.
        return Answer("delete " + fps.front() + " for " + reason);
    }
    bool LoadDocument(const TInfo2Item& item, TStream& stream) override {
        if (!Answer("load " + item.ID)) return false;
        TMemoryStream content(Stored);
        // Whatever the caller's stream held is dropped first, and it is rewound after the copy so
        // that the caller reads from the start.
        stream.SetSize(0);
        stream.CopyFrom(content, 0);
        stream.SetPosition(0);
        return true;
    }
    bool CreateDocument(const TInfo2Item& item, TStream& stream) override {
        // A refusal returns before Stored is touched, so the earlier content stays.
        if (!Answer("document " + item.ID)) return false;
        Stored = ReadAll(stream);
        return true;
    }
    std::string LastServerResponse() const override { return "Access denied."; }
    static std::string ReadAll(TStream& stream) {
        // Takes what lies between the stream's position and its end, so a caller that has not
        // rewound its stream hands over only the rest.
        std::string text(static_cast<size_t>(stream.Size() - stream.Position()), '\0');
        stream.Read(text.data(), static_cast<int64_t>(text.size()));
        return text;
    }
};

class SyncApply : public ::testing::Test {
public:
    // Members are built in this order and destroyed in reverse, so the folder must stand before
    // the databases that take their paths from it.
    TempFolder Dir;
    TSyncDatabase Remote{Dir / "other.pswe"};
    TSyncDatabase Current{Dir / "open.pswe"};
    TFakeSyncServer Server;
    std::vector<TSyncRow> Rows;

    // The session and the side get the same fake, so requests sent through either end up in one
    // list of Calls.
    void MakeRemoteServer() {
        Remote.Session.CurrentFile().Location = flPWDServer;
        Remote.Session.SetServer(&Server);
        Remote.Side.Server = &Server;
    }
    // Rows is rebuilt on each run, so actions set beforehand would be lost; tests that choose
    // their own actions call the two functions directly. Mind the order of the arguments:
    // BuildSyncRows takes the other database first, ApplySyncActions the open one.
    TSyncResult Run(bool recommend = true) {
        Rows = BuildSyncRows(Remote.Db(), Current.Db());
        if (recommend) RecommendSyncActions(Rows);
        return ApplySyncActions(Rows, Current.Side, Remote.Side);
    }
    // Joins the reasons in the order of the failures, so one comparison checks their number, order
    // and text. No failures give an empty string.
    static std::string Reasons(const TSyncResult& result) {
        std::string text;
        for (const TSyncFailure& f : result.Failures) text += (text.empty() ? "" : "; ") + f.Reason;
        return text;
    }
};

TEST_F(SyncApply, AddCreatesTheFoldersByNameAndReusesThemIgnoringCaseAndSpaces) {
    Remote.Put("Bank/Cards", "Visa", "{1}", 1);
    Remote.Put("Home", "Wifi", "{2}", 1);
    // Differs from "Bank" in case and in the spaces around it. It has to be reused with its own
    // spelling kept, while "Cards" is made inside it.
    Current.Folder(" bank ");
    const TSyncResult result = Run();
    // Only the entries count, Visa and Wifi; the folders Cards and Home, made on the way, do not.
    EXPECT_EQ(result.CountCurrent, 2);
    EXPECT_EQ(result.CountRemote, 0);
    EXPECT_TRUE(result.Failures.empty());
    EXPECT_EQ(Current.Tree(), "[ bank ]/ | [ bank ]/[Cards]/ | [ bank ]/[Cards]/[Visa] | [Home]/ | [Home]/[Wifi]");
    EXPECT_EQ(Current.Find("{1}")->GetPass(), "secret");
    EXPECT_TRUE(Current.Session.Modified());
    // The rows now hold both entries: nothing is left to do.
    EXPECT_TRUE(BuildSyncRows(Remote.Db(), Current.Db()).empty());
}

TEST_F(SyncApply, AFolderNameWithABackslashStaysOneFolder) {
    // The fixture splits paths at "/" only, so this is one folder name. Code that joined folder
    // names with backslashes and split them again would make "Old" inside "Work".
    Remote.Put("Work\\Old", "Mail", "{1}", 1);
    Run();
    EXPECT_EQ(Current.Tree(), "[Work\\Old]/ | [Work\\Old]/[Mail]");
}

TEST_F(SyncApply, CopyCarriesEveryPropertyTheHistoryAndTheAttachments) {
    // Changed at step 100 against step 10 below, so the recommended copy goes from the other
    // database to the open one.
    TInfo2Item& newer = Remote.Put("A", "x", "{1}", 100, "new");
    newer.AddToHistory(newer.EditHistoryItems());
    TAttachment& scan = newer.EditAttachments().Add();
    scan.FileName = "scan.png";
    TMemoryStream bytes("PNG");
    scan.LoadFromStream(bytes);
    Current.Put("B", "x", "{1}", 10, "old");
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountCurrent, 1);
    TInfo2Item& copied = *Current.Find("{1}");
    EXPECT_EQ(copied.GetPass(), "new");
    EXPECT_EQ(copied.HistoryItems().Count(), 1);
    ASSERT_EQ(copied.Attachments().Count(), 1);
    EXPECT_EQ(copied.Attachments()[0].FileName, "scan.png");
    // A copy changes the entry where it is; it does not move it.
    EXPECT_EQ(copied.ParentItem()->ID, "B");
}

TEST_F(SyncApply, SecondPasswordEntriesStayClosedUnderTheirOwnPassword) {
    TInfo2Item& guarded = Remote.Put("", "vault", "{1}", 100, "inner");
    ASSERT_TRUE(guarded.ModifySecondKey("second"));
    guarded.SecondEye = true;
    Current.Put("", "vault", "{1}", 10, "old");
    Run();
    TInfo2Item& copied = *Current.Find("{1}");
    EXPECT_TRUE(copied.SecondEye);
    // Pass() is compared before the copy has been given any second key, so the value must have
    // come across as it is stored. GetPass() is read only after the right key was accepted.
    EXPECT_EQ(copied.Pass(), guarded.Pass());
    EXPECT_FALSE(copied.CheckSecondKey("wrong"));
    ASSERT_TRUE(copied.CheckSecondKey("second"));
    EXPECT_EQ(copied.GetPass(), "inner");
}

TEST_F(SyncApply, DeletingLocallyMovesToThatSidesRecycleBinOnly) {
    Current.Put("", "gone", "{1}", 1);
    Remote.Put("", "keep", "{2}", 1);
    Rows = BuildSyncRows(Remote.Db(), Current.Db());
    // "gone" exists only in the open database and is deleted. The row of "keep" has no CurrentItem
    // and is skipped, so the other database must stay as it is.
    for (TSyncRow& row : Rows) row.Action = row.CurrentItem ? saDelete : saSkip;
    const TSyncResult result = ApplySyncActions(Rows, Current.Side, Remote.Side);
    EXPECT_EQ(result.CountCurrent, 1);
    EXPECT_EQ(result.CountRemote, 0);
    EXPECT_EQ(Current.Tree(), "");
    EXPECT_EQ(Current.Db().TrashCan.Count(), 1);
    EXPECT_EQ(Remote.Tree(), "[keep]");
}

TEST_F(SyncApply, RefusalsByRightsAreListedAndChangeNothing) {
    Current.Db().AccessPolicy = true;
    // Folder() returns the list inside the folder; GetOwner() leads from there to the folder
    // entry, which carries the deny flag.
    Current.Folder("Locked").GetOwner()->AccessDenyFlag = arInsert;
    Remote.Put("Locked", "x", "{1}", 1);  // into a folder without the insert right
    Remote.Put("", "y", "{2}", 1);        // the open database takes no insertions
    Current.Put("", "z", "{3}", 1);       // the other database is read-only
    Current.Db().CanInsert = false;
    Remote.Session.CurrentFile().IsReadOnly = true;
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountCurrent + result.CountRemote, 0);
    // The first two texts belong to x and y, bound for the open database, the last to z, bound for
    // the other one.
    EXPECT_EQ(Reasons(result),
              "No entries may be added to this folder.; No entries may be added to this folder.; "
              "The database is open read-only.");
    EXPECT_EQ(Current.Tree(), "[Locked]/ | [z]");
    // The fixture's Put() does not set this flag, so it would show a change made by the run
    // itself.
    EXPECT_FALSE(Current.Session.Modified());
}

TEST_F(SyncApply, ADeletedCopyInTheRecycleBinKeepsTheFingerPrintUnique) {
    Remote.Put("", "x", "{1}", 1);
    // The entry is created at the top level and then moved to the recycle bin, where it still
    // holds {1}. The comparison does not see it there and proposes to add x, so the clash has to
    // be found while the row is carried out.
    Current.Put("", "x", "{1}", 1).SetCollection(&Current.Db().TrashCan);
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountCurrent, 0);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_NE(result.Failures[0].Reason.find("Recycle Bin"), std::string::npos);
    EXPECT_EQ(Current.Tree(), "");
}

TEST_F(SyncApply, DocumentsCarryTheirContentBetweenContainers) {
    TInfo2Item& doc = Remote.Put("Papers", "Lease", "{1}", 1);
    doc.SetInfoClass(icDocument);
    TMemoryStream content("the lease, signed");
    // The content is saved in the file for this entry, apart from its properties, so the run has
    // to carry both over.
    Remote.Session.CurrentFile().SaveDocumentToDB(doc, content);
    const TSyncResult result = Run();
    ASSERT_EQ(result.CountCurrent, 1) << Reasons(result);
    TMemoryStream copied;
    Current.Session.CurrentFile().LoadDocumentFromDB(*Current.Find("{1}"), copied);
    EXPECT_EQ(copied.View(), "the lease, signed");
}

TEST_F(SyncApply, ADocumentNeverTurnsAPlainDatabaseIntoAContainer) {
    Remote.Put("", "Lease", "{1}", 1).SetInfoClass(icDocument);
    TMemoryStream content("x");
    Remote.Session.CurrentFile().SaveDocumentToDB(*Remote.Find("{1}"), content);
    // Replaces the ftPSWE set by the fixture, the type that takes documents in the test above.
    Current.Session.CurrentFile().FileType = ftPSWD;
    const TSyncResult result = Run();
    EXPECT_EQ(Reasons(result), "This database cannot hold documents.");
    EXPECT_EQ(Current.Tree(), "");
}

TEST_F(SyncApply, AMissingDocumentContentFailsTheRowWithoutAnEntry) {
    // Marked as a document, but no content is ever saved for it. The load fails, and no empty
    // entry may remain in the open database.
    Remote.Put("", "Lease", "{1}", 1).SetInfoClass(icDocument);
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountCurrent, 0);
    EXPECT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(Current.Tree(), "");
}

// The other database on the server: each request names it; a refusal takes the row back.
TEST_F(SyncApply, ServerRefusalsTakeTheRowBackAndAreListed) {
    MakeRemoteServer();
    Current.Put("New", "a", "{1}", 1);  // folder, then entry: the entry is refused
    Current.Put("", "b", "{2}", 1);     // accepted
    // Call 0 creates the folder New, call 1 is the refused entry a, call 2 deletes the folder
    // again and call 3 creates b. The refusal ends its own row only.
    Server.RefuseAt = 1;
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 1);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Row.CurrentItem->ID, "a");
    // The program's own text comes first, then the server's last response on a new line.
    EXPECT_EQ(result.Failures[0].Reason, "Could not create entry on server.\nAccess denied.");
    // The folder made for the refused entry went again, on the server too.
    EXPECT_EQ(Remote.Tree(), "[b]");
    EXPECT_EQ(Server.Calls[0], "create New in top");
    EXPECT_EQ(Server.Calls[1], "create a in New");
    // The test gives the folder no finger print of its own, so only the start of the noted call is
    // compared.
    EXPECT_EQ(Server.Calls[2].rfind("delete ", 0), 0u);
    EXPECT_EQ(Server.Calls[3], "create b in top");
}

TEST_F(SyncApply, ARefusedServerUpdateLeavesTheEntryAsItWas) {
    MakeRemoteServer();
    Remote.Put("", "x", "{1}", 10, "old");
    Current.Put("", "x", "{1}", 100, "new");
    // The update is the only request expected, so it is call 0. The new password must not stay in
    // memory once the server has refused it.
    Server.RefuseAt = 0;
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 0);
    EXPECT_EQ(Reasons(result), "Could not update entry on server.\nAccess denied.");
    EXPECT_EQ(Remote.Find("{1}")->GetPass(), "old");
}

TEST_F(SyncApply, AServerDeletionTakesTheEntryOutOfMemory) {
    MakeRemoteServer();
    Remote.Put("", "x", "{1}", 1);
    Rows = BuildSyncRows(Remote.Db(), Current.Db());
    Rows[0].Action = saDelete;
    const TSyncResult result = ApplySyncActions(Rows, Current.Side, Remote.Side, "merge");
    EXPECT_EQ(result.CountRemote, 1);
    // Comparing the whole list also shows that one request was enough and that the reason passed
    // to the run reached the server.
    EXPECT_EQ(Server.Calls, std::vector<std::string>{"delete {1} for merge"});
    EXPECT_EQ(Remote.Tree(), "");
    // Unlike a deletion in a local file, this one leaves nothing in the recycle bin.
    EXPECT_EQ(Remote.Db().TrashCan.Count(), 0);
}

TEST_F(SyncApply, ALostConnectionStopsTheRunWithNothingHalfApplied) {
    MakeRemoteServer();
    Current.Put("", "a", "{1}", 1);
    Current.Put("", "b", "{2}", 1);
    Current.Put("", "c", "{3}", 1);
    // Call 0 creates a, and call 1 throws while b is created. The exception is caught within the
    // run: its text becomes the reason for b, and c is listed without being tried.
    Server.AbortAt = 1;
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 1);
    ASSERT_EQ(result.Failures.size(), 2u);
    EXPECT_EQ(result.Failures[0].Reason, "Not connected to server.");
    EXPECT_EQ(result.Failures[1].Reason, "Not carried out: the synchronisation stopped.");
    EXPECT_EQ(Remote.Tree(), "[a]");
    // No third call: after the loss the run sends neither c nor a request to take b back.
    EXPECT_EQ(Server.Calls.size(), 2u);
}

TEST_F(SyncApply, CustomIconsTravelBetweenLocalDatabasesButNotToTheServer) {
    // Gives the database an icon at index 0, the one the entry refers to below.
    Current.Db().IconItems.Add();
    TInfo2Item& local = Current.Put("", "a", "{1}", 1);
    local.ImageCustom = true;
    local.ImageIndex = 0;
    TempFolder other;
    TSyncDatabase plain(other / "plain.pswe");
    // RecommendSyncActions is not called here: for an entry missing on one side, the action set by
    // BuildSyncRows is enough.
    Rows = BuildSyncRows(plain.Db(), Current.Db());
    ApplySyncActions(Rows, Current.Side, plain.Side);
    EXPECT_TRUE(plain.Find("{1}")->ImageCustom);
    EXPECT_EQ(plain.Db().IconItems.Count(), 1);

    MakeRemoteServer();
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 1);
    // The same entry now goes to a server database: it is created there, but without its custom
    // icon, and no icon is added to the list.
    EXPECT_FALSE(Remote.Find("{1}")->ImageCustom);
    EXPECT_EQ(Remote.Db().IconItems.Count(), 0);
}

TEST_F(SyncApply, ServerDocumentsGoAfterTheirEntry) {
    MakeRemoteServer();
    TInfo2Item& doc = Current.Put("", "Lease", "{1}", 1);
    doc.SetInfoClass(icDocument);
    TMemoryStream content("signed");
    Current.Session.CurrentFile().SaveDocumentToDB(doc, content);
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 1) << Reasons(result);
    // The order matters: the document is sent for an entry that the server has already created.
    EXPECT_EQ(Server.Calls, (std::vector<std::string>{"create Lease in top", "document Lease"}));
    EXPECT_EQ(Server.Stored, "signed");
}

TEST_F(SyncApply, ARefusedServerDocumentTakesItsEntryBack) {
    MakeRemoteServer();
    TInfo2Item& doc = Current.Put("", "Lease", "{1}", 1);
    doc.SetInfoClass(icDocument);
    TMemoryStream content("signed");
    Current.Session.CurrentFile().SaveDocumentToDB(doc, content);
    // Call 0, creating the entry, is accepted and call 1, its document, refused. An entry without
    // its content must not remain, so the row is undone as a whole.
    Server.RefuseAt = 1;
    const TSyncResult result = Run();
    EXPECT_EQ(result.CountRemote, 0);
    EXPECT_EQ(Reasons(result), "Could not create document on server.\nAccess denied.");
    EXPECT_EQ(Remote.Tree(), "");
}

}  // namespace
