// The session's operations and the rules they keep for every caller.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/format/OfflineJournal.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "database/model/SearchIndex.h"
#include "session/EntryPolicy.h"
#include "session/EntryServer.h"
#include "session/ServerLocks.h"
#include "session/Session.h"

using namespace nv;

namespace {

// Answers as told and notes what it was asked.
class TFakeServer : public IEntryServer {
public:
    // The answer to all requests but unlocking, which always succeeds.
    bool Accept = true;
    bool AcceptUpdate = true;  // refuses only the update when false
    bool ThrowOnUpdate = false;
    // Each call is noted before it is answered, so refused and throwing calls appear too and the
    // tests can compare the exact order.
    std::vector<std::string> Calls;
    // Locks granted less locks given back. Nothing stops it from going below zero, so a check for
    // 0 catches a missing unlock as well as one too many.
    int Held = 0;

    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        Calls.push_back("create " + item.ID + " in " + (folder ? folder->ID : std::string("top")));
        return Accept;
    }
    // Noted first, then thrown: the update counts as asked even when it ends in an exception.
    bool UpdateItem(TInfo2Item& item) override {
        Calls.push_back("update " + item.ID);
        if (ThrowOnUpdate) throw EAbort();
        return Accept && AcceptUpdate;
    }
    bool LockItem(TInfo2Item& item) override {
        Calls.push_back("lock " + item.ID);
        if (Accept) ++Held;
        return Accept;
    }
    bool UnlockItem(TInfo2Item& item) override {
        Calls.push_back("unlock " + item.ID);
        --Held;
        return true;
    }
    // A list without an owner is noted as "top"; otherwise the folder that owns the list gives the
    // name.
    bool MoveItem(TInfo2Item& item, TInfo2Items& target) override {
        Calls.push_back("move " + item.ID + " to " + (target.GetOwner() ? target.GetOwner()->ID : std::string("top")));
        return Accept;
    }
    bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) override {
        Calls.push_back("delete " + std::to_string(fingerPrints.size()) + " for " + reason);
        return Accept;
    }
    bool ImportItems(const TInfo2Items& items, TInfo2Item* folder) override {
        Calls.push_back("import " + std::to_string(items.Count()) + " into " + (folder ? folder->ID : std::string("top")));
        return Accept;
    }
};

// Gives one answer to all questions and notes the rights asked for, whether for an item or for the
// database, so a test can check which questions an operation puts and in what order.
class TFakePolicy : public IEntryPolicy {
public:
    bool Allow = true;
    std::vector<uint32_t> Asked;
    bool AllowItem(TInfo2Item&, uint32_t rights, uint32_t, bool) override {
        Asked.push_back(rights);
        return Allow;
    }
    bool AllowDatabase(uint32_t rights, bool) override {
        Asked.push_back(rights);
        return Allow;
    }
};

// The entry belongs to the caller and is in no list until a session operation takes it over.
std::unique_ptr<TInfo2Item> NewEntry(const std::string& id, TInfoClass type = icPassword) {
    auto item = std::make_unique<TInfo2Item>();
    item->ID = id;
    item->SetInfoClass(type);
    return item;
}

// Top level: folder A (a1, the document Doc), e1, e2; the bin keeps two.
class Session : public ::testing::Test {
public:
    // Some tests call this again for each of their cases, so it must replace the whole tree and
    // not add to the one before.
    void SetUp() override {
        auto db = std::make_unique<TPassFile>();
        TInfo2Item& a = db->Passwords.Add();
        a.ID = "A";
        a.SetIsGroup(true);
        a.SubItems.Add().ID = "a1";
        TInfo2Item& doc = a.SubItems.Add();
        doc.ID = "Doc";
        doc.SetInfoClass(icDocument);
        db->Passwords.Add().ID = "e1";
        db->Passwords.Add().ID = "e2";
        db->RecycleKeepNumber = 2;
        // The session takes ownership here. From now on the tree is reached through Db(), which
        // needs an open database.
        S.Open(std::move(db));
        S.CurrentFile().LocalFileName = Dir / "tree.pswe";
        S.CurrentFile().FileType = ftPSWE;
        S.ModifiedChanged = [this](bool modified, bool) { Changes.push_back(modified); };
        // Cleared after Open, because on a repeated call the callback of the round before is still
        // installed while the old database is replaced.
        Leaving.clear();
        S.EntriesLeaving = [this](bool folders) { Leaving.push_back(folders); };
    }
    TPassFile& Db() { return *S.WorkingFile(); }
    // Dereferences the result of Find, so the entry must still be at the top level. Where an entry
    // may be gone, the tests call Find themselves and compare with nullptr.
    TInfo2Item& Top(const char* id) { return *Db().Passwords.Find(id); }
    TInfo2Item& InA(const char* id) { return *Top("A").SubItems.Find(id); }
    // The document is stored in the container under a stand-in with its fingerprint.
    std::unique_ptr<TInfo2Item> StoreDocument(const TInfo2Item& doc) {
        auto stored = std::make_unique<TInfo2Item>();
        stored->SetFingerPrint(doc.FingerPrint());
        TMemoryStream content("scanned letter");
        S.CurrentFile().SaveDocumentToDB(*stored, content);
        return stored;
    }
    // Location, offline state and server go together. Tests that do not call this work on a local
    // file and ask no server.
    void UseServer(bool offline = false) {
        S.CurrentFile().Location = flPWDServer;
        S.CurrentFile().Offline = offline;
        S.SetServer(&Server);
    }

    // Declared before S: members are destroyed in reverse order, so the folder outlives the
    // session that has its file there.
    TempFolder Dir;
    TSession S;
    TFakeServer Server;
    std::vector<bool> Changes;
    std::vector<bool> Leaving;  // the views were told, with or without folders among the entries
};

}  // namespace

TEST_F(Session, RefusalsWithoutRightsChangeNothing) {
    // Deny takes one right away and Do tries the operation that needs it. Both are plain function
    // pointers, so the lambdas capture nothing and get the fixture as an argument.
    struct Case {
        const char* Name;
        void (*Deny)(Session&);
        TChangeResult (*Do)(Session&);
    };
    const Case cases[] = {
        {"insert into a folder", [](Session& t) { t.Top("A").AccessDenyFlag = arInsert; },
         [](Session& t) { return t.S.AddEntry(t.Top("A").SubItems, NewEntry("new")); }},
        {"insert at the top", [](Session& t) { t.Db().AccessRights &= ~uint32_t(arInsert); },
         [](Session& t) { return t.S.AddEntry(t.Db().Passwords, NewEntry("new")); }},
        {"delete one of two", [](Session& t) { t.Top("e2").AccessDenyFlag = arDelete; },
         [](Session& t) { return t.S.DeleteEntries({&t.Top("e1"), &t.Top("e2")}); }},
        {"delete a folder holding an undeletable entry", [](Session& t) { t.InA("a1").AccessDenyFlag = arDelete; },
         [](Session& t) { return t.S.DeleteEntries({&t.Top("A")}); }},
        {"modify", [](Session& t) { t.Top("e1").AccessDenyFlag = arModify; },
         [](Session& t) {
             return t.S.ModifyEntry(t.Top("e1"), [](TInfo2Item& e) { return e.ID = "changed", true; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh tree for each case; otherwise a right denied in one case would still be missing
        // in the next.
        SetUp();
        Db().AccessPolicy = true;
        c.Deny(*this);
        EXPECT_EQ(c.Do(*this), TChangeResult::Refused);
        // These counts are those of SetUp. When e1 may be deleted and e2 may not, e1 has to stay
        // as well: a deletion is done as a whole or not at all.
        EXPECT_EQ(Db().Passwords.Count(), 3);
        EXPECT_EQ(Top("A").SubItems.Count(), 2);
        EXPECT_NE(Db().Passwords.Find("e1"), nullptr);
        EXPECT_EQ(Db().TrashCan.Count(), 0);
        EXPECT_FALSE(S.Modified());
        EXPECT_TRUE(Leaving.empty());
    }
}

TEST_F(Session, TheInstalledPolicyDecides) {
    TFakePolicy policy;
    S.SetPolicy(&policy);
    policy.Allow = false;
    EXPECT_EQ(S.AddEntry(Top("A").SubItems, NewEntry("new")), TChangeResult::Refused);
    EXPECT_EQ(S.AddEntry(Db().Passwords, NewEntry("new")), TChangeResult::Refused);
    EXPECT_EQ(S.DeleteEntries({&Top("e1")}), TChangeResult::Refused);
    EXPECT_EQ(S.ModifyEntry(Top("e1"), [](TInfo2Item&) { return true; }), TChangeResult::Refused);
    // One question for each operation, in the order of the calls. Deleting and modifying ask for
    // the read right along with their own.
    EXPECT_EQ((std::vector<uint32_t>{arInsert, arInsert, arRead | arDelete, arRead | arModify}), policy.Asked);
    EXPECT_EQ(Db().Passwords.Count(), 3);
    EXPECT_FALSE(S.Modified());

    policy.Allow = true;
    TInfo2Item* added = nullptr;
    EXPECT_EQ(S.AddEntry(Top("A").SubItems, NewEntry("new"), &added), TChangeResult::Done);
    ASSERT_NE(added, nullptr);
    // The pointer handed back is the entry in its target list, not a copy beside it.
    EXPECT_EQ(added->Collection(), &Top("A").SubItems);
    EXPECT_TRUE(S.Modified());
}

TEST_F(Session, AddingTakesTheCustomIconsChecksumAndDatesTheDatabase) {
    // The entry below points to this icon by index 0, and the checksum it gets must be the icon's
    // 0x1234.
    Db().IconItems.Add().CRC = 0x1234;
    auto item = NewEntry("with icon");
    item->ImageCustom = true;
    item->ImageIndex = 0;
    // An old stamp, so that any current time is greater.
    Db().LastModified = 1;
    TInfo2Item* added = nullptr;
    ASSERT_EQ(S.AddEntry(Db().Passwords, std::move(item), &added), TChangeResult::Done);
    EXPECT_EQ(added->ImageCRC, 0x1234u);
    EXPECT_GT(Db().LastModified, 1);
    EXPECT_EQ(Changes, std::vector<bool>{true});
}

TEST_F(Session, AnEditedEntryStaysOnlyWhenConfirmed) {
    Db().IconItems.Add().CRC = 0x99;
    // The editor sees the entry in its list; a cancel or an error takes it out again.
    TInfo2Items* seenIn = nullptr;
    // The comma expression notes the list the entry is in and then answers false, which stands for
    // a cancelled editor.
    EXPECT_EQ(S.AddEditedEntry(Top("A").SubItems, NewEntry("n"), [&](TInfo2Item& e) { return seenIn = e.Collection(), false; }),
              TChangeResult::Refused);
    EXPECT_EQ(seenIn, &Top("A").SubItems);
    // The return type is spelled out because a body that only throws would be taken as returning
    // void.
    EXPECT_THROW(S.AddEditedEntry(Top("A").SubItems, NewEntry("n"), [](TInfo2Item&) -> bool { throw EAbort(); }), EAbort);
    // Still the two entries of SetUp, after one cancel and one exception.
    EXPECT_EQ(Top("A").SubItems.Count(), 2);
    EXPECT_FALSE(S.Modified());
    // Without the insert right the editor never opens.
    Db().AccessPolicy = true;
    Top("A").AccessDenyFlag = arInsert;
    bool opened = false;
    EXPECT_EQ(S.AddEditedEntry(Top("A").SubItems, NewEntry("n"), [&](TInfo2Item&) { return opened = true; }),
              TChangeResult::Refused);
    EXPECT_FALSE(opened);
    // Confirmed: the icon the editor chose is checked against the database's icons.
    Top("A").AccessDenyFlag = 0;
    TInfo2Item* added = nullptr;
    // The icon is set inside the editor, so the checksum has to be taken after the editor returns.
    // Index 0 leads to the 0x99 of the icon added above.
    const auto chooseIcon = [](TInfo2Item& e) { return e.ImageCustom = true, e.ImageIndex = 0, true; };
    ASSERT_EQ(S.AddEditedEntry(Top("A").SubItems, NewEntry("n"), chooseIcon, &added), TChangeResult::Done);
    EXPECT_EQ(added, Top("A").SubItems.Find("n"));
    EXPECT_EQ(added->ImageCRC, 0x99u);
    EXPECT_TRUE(S.Modified());
}

TEST_F(Session, MovesKeepTheTargetsRightsAndNames) {
    TInfo2Item& a = Top("A");
    Db().Passwords.Add().ID = "a1";  // a namesake at the top
    // Into itself, into its own list, or without the target's insert right: nothing moves.
    Db().AccessPolicy = true;
    a.AccessDenyFlag = arInsert;
    EXPECT_EQ(S.MoveEntry(Top("e1"), a.SubItems, true), TChangeResult::Refused);
    a.AccessDenyFlag = 0;
    EXPECT_EQ(S.MoveEntry(a, a.SubItems), TChangeResult::Refused);
    EXPECT_EQ(S.MoveEntry(Top("e1"), Db().Passwords), TChangeResult::Refused);
    // The three entries of SetUp and the namesake: none of the refused moves took an entry out or
    // put one in twice.
    EXPECT_EQ(Db().Passwords.Count(), 4);
    EXPECT_FALSE(S.Modified());
    // Locally a namesake gets a unique name; the Recycle Bin keeps the name.
    ASSERT_EQ(S.MoveEntry(InA("a1"), Db().Passwords), TChangeResult::Done);
    EXPECT_EQ(a.SubItems.Find("a1"), nullptr);
    EXPECT_EQ(Db().Passwords.Count(), 5);
    // The moved entry is appended, so it is at index 4, behind the namesake at index 3 that keeps
    // the name a1.
    EXPECT_NE(Db().Passwords[4].ID, "a1");
    EXPECT_TRUE(S.Modified());
    ASSERT_EQ(S.MoveEntry(Top("e1"), Db().TrashCan), TChangeResult::Done);
    EXPECT_EQ(Db().TrashCan[0].ID, "e1");
    // On the server the server moves it first; a refusal leaves it where it was.
    UseServer();
    Server.Accept = false;
    EXPECT_EQ(S.MoveEntry(Top("e2"), a.SubItems), TChangeResult::ServerRefused);
    EXPECT_EQ(Top("e2").Collection(), &Db().Passwords);
    Server.Accept = true;
    ASSERT_EQ(S.MoveEntry(Top("e2"), a.SubItems), TChangeResult::Done);
    // Once the server agrees, the entry is moved locally at once, even online. Deleting works
    // differently online and leaves the entry in the tree.
    EXPECT_EQ(InA("e2").Collection(), &a.SubItems);
    // One request for each attempt, the refused and the accepted one.
    EXPECT_EQ(Server.Calls, (std::vector<std::string>{"move e2 to A", "move e2 to A"}));
}

TEST_F(Session, TheBinIsTrimmedAndDocumentsGoOnlyForGood) {
    const auto stored = StoreDocument(InA("Doc"));
    // Into the bin: the folder keeps its document, in the tree and in the container.
    ASSERT_EQ(S.DeleteEntries({&Top("A"), &InA("a1")}), TChangeResult::Done);
    // One notice for the whole deletion, with true because a folder is among the entries.
    EXPECT_EQ(Leaving, std::vector<bool>{true});
    ASSERT_EQ(Db().TrashCan.Count(), 1);
    EXPECT_EQ(Db().TrashCan[0].SubItems.Count(), 2);
    EXPECT_TRUE(S.CurrentFile().IsDocumentInDB(*stored));
    // Two more: the bin keeps two, the oldest (the folder) goes for good with its document.
    ASSERT_EQ(S.DeleteEntries({&Top("e1"), &Top("e2")}), TChangeResult::Done);
    ASSERT_EQ(Db().TrashCan.Count(), 2);
    EXPECT_EQ(Db().TrashCan[0].ID, "e1");
    EXPECT_FALSE(S.CurrentFile().IsDocumentInDB(*stored));
    EXPECT_EQ(Db().Passwords.Count(), 0);
    // From the bin they go for good; so they do with complete, and when the bin keeps nothing.
    ASSERT_EQ(S.DeleteEntries({&Db().TrashCan[0]}), TChangeResult::Done);
    EXPECT_EQ(Db().TrashCan.Count(), 1);
    Db().Passwords.Add().ID = "x";
    // With the second argument true, x does not pass through the bin.
    ASSERT_EQ(S.DeleteEntries({Db().Passwords.Find("x")}, true), TChangeResult::Done);
    Db().RecycleKeepNumber = 0;
    Db().Passwords.Add().ID = "y";
    // Nothing is kept now: y goes for good, and e2, still in the bin from before, is trimmed with
    // it.
    ASSERT_EQ(S.DeleteEntries({Db().Passwords.Find("y")}), TChangeResult::Done);
    // A bin already over its size is trimmed on the next delete.
    EXPECT_EQ(Db().TrashCan.Count(), 0);
    EXPECT_EQ(Db().Passwords.Count(), 0);
    EXPECT_TRUE(S.Modified());
}

TEST_F(Session, RestoreAndEmptyTheBin) {
    // Room enough that no trimming removes entries before they are restored.
    Db().RecycleKeepNumber = 10;
    const auto stored = StoreDocument(InA("Doc"));
    // e1 is given twice but must be moved once, so the bin holds two entries and not three.
    ASSERT_EQ(S.DeleteEntries({&InA("a1"), &Top("e1"), &Top("e1")}), TChangeResult::Done);
    ASSERT_EQ(Db().TrashCan.Count(), 2);
    // The result is the number of entries restored. a1 returns to folder A, where it was deleted,
    // and not to the top level.
    EXPECT_EQ(S.Restore({Db().TrashCan.Find("a1")}), 1);
    EXPECT_NE(Top("A").SubItems.Find("a1"), nullptr);
    ASSERT_EQ(S.DeleteEntries({&InA("a1"), &InA("Doc")}), TChangeResult::Done);
    // Three: e1 from the first deletion, a1 and Doc from the second.
    EXPECT_EQ(S.RestoreAll(), 3);
    EXPECT_EQ(Top("A").SubItems.Count(), 2);
    EXPECT_EQ(Db().Passwords.Count(), 3);
    ASSERT_EQ(S.DeleteEntries({&Top("A"), &Top("e1")}), TChangeResult::Done);
    S.EmptyRecycleBin();
    EXPECT_EQ(Db().TrashCan.Count(), 0);
    // The document lay inside folder A in the bin, so emptying has to reach into folders to free
    // the stored content.
    EXPECT_FALSE(S.CurrentFile().IsDocumentInDB(*stored));
}

TEST_F(Session, ServerDatabasesAskTheServerFirst) {
    UseServer();
    // Refused: the new entry goes again, unless the caller keeps it locally.
    Server.Accept = false;
    EXPECT_EQ(S.AddEntry(Top("A").SubItems, NewEntry("n1")), TChangeResult::ServerRefused);
    EXPECT_EQ(Top("A").SubItems.Find("n1"), nullptr);
    TInfo2Item* kept = nullptr;
    // The last argument keeps the entry in spite of the refusal. The result still says
    // ServerRefused, so the caller has to look at the returned pointer to find what was kept.
    EXPECT_EQ(S.AddEntry(Db().Passwords, NewEntry("n2"), &kept, true), TChangeResult::ServerRefused);
    EXPECT_EQ(kept, Db().Passwords.Find("n2"));
    EXPECT_EQ(S.DeleteEntries({&Top("e1")}, false, "old"), TChangeResult::ServerRefused);
    EXPECT_EQ(Db().TrashCan.Count(), 0);
    // Online the server's notices remove the entries; offline they go at once.
    Server.Accept = true;
    EXPECT_EQ(S.DeleteEntries({&Top("e1")}, false, "old"), TChangeResult::Done);
    // Done means here that the server has agreed. The entry is still in the tree, and the views
    // have not been told that it leaves.
    EXPECT_NE(Db().Passwords.Find("e1"), nullptr);
    EXPECT_TRUE(Leaving.empty());
    S.CurrentFile().Offline = true;
    // The server object is asked offline too; what differs is that the entry goes to the bin right
    // away.
    EXPECT_EQ(S.DeleteEntries({&Top("e1")}, false, "gone"), TChangeResult::Done);
    EXPECT_EQ(Db().Passwords.Find("e1"), nullptr);
    EXPECT_EQ(Db().TrashCan.Count(), 1);
    EXPECT_EQ(Server.Calls, (std::vector<std::string>{"create n1 in A", "create n2 in top", "delete 1 for old",
                                                      "delete 1 for old", "delete 1 for gone"}));
}

TEST_F(Session, ModifyLocksUpdatesAndUndoesARefusal) {
    UseServer();
    // The change runs on the entry itself, between lock and update, and its true says that there
    // is something to send.
    EXPECT_EQ(S.ModifyEntry(Top("e1"), [](TInfo2Item& e) { return e.SetPass("new"), true; }), TChangeResult::Done);
    EXPECT_EQ(Top("e1").GetPass(), "new");
    Server.Calls.clear();
    Server.Accept = false;
    // The lock refused: the change never runs.
    bool ran = false;
    EXPECT_EQ(S.ModifyEntry(Top("e1"), [&](TInfo2Item&) { return ran = true; }), TChangeResult::ServerRefused);
    EXPECT_FALSE(ran);
    // The update refused: the entry is as it was, and unlocked.
    Server.Accept = true;
    S.SetServer(nullptr);
    // Passes the call on so that it is noted, then refuses it. Locking still succeeds, so the
    // change has already been made when the refusal comes.
    struct TRefusingUpdate : TFakeServer {
        bool UpdateItem(TInfo2Item& item) override { return TFakeServer::UpdateItem(item), false; }
    } refusing;
    S.SetServer(&refusing);
    EXPECT_EQ(S.ModifyEntry(Top("e1"), [](TInfo2Item& e) { return e.SetPass("newer"), true; }),
              TChangeResult::ServerRefused);
    // The value from the accepted change above, not "newer": the entry has been set back to its
    // state before the change.
    EXPECT_EQ(Top("e1").GetPass(), "new");
    // The unlock comes after the refused update; without it the entry would stay locked on the
    // server.
    EXPECT_EQ(refusing.Calls, (std::vector<std::string>{"lock e1", "update e1", "unlock e1"}));
    EXPECT_EQ(refusing.Held, 0);
}

TEST_F(Session, TheLockGuardUnlocksOnEveryWayOut) {
    TInfo2Item& e1 = Top("e1");
    TInfo2Item& e2 = Top("e2");
    // An early return.
    [&] {
        // The guard lives in a lambda of its own, so its destructor has run before the count is
        // checked. A failing ASSERT also returns from just this lambda, and the guard still
        // unlocks.
        TServerLocks locks(&Server);
        ASSERT_TRUE(locks.Lock(e1));
        ASSERT_TRUE(locks.Lock(e2));
    }();
    EXPECT_EQ(Server.Held, 0);
    // An exception on the way, and one from the server's own update.
    Server.ThrowOnUpdate = true;
    EXPECT_THROW(
        {
            TServerLocks locks(&Server);
            EXPECT_TRUE(locks.Lock(e1));
            Server.UpdateItem(e1);
        },
        EAbort);
    EXPECT_EQ(Server.Held, 0);
    UseServer();
    // The same exception from inside the session: it reaches the caller, but the lock is given
    // back first.
    EXPECT_THROW(S.ModifyEntry(e2, [](TInfo2Item&) { return true; }), EAbort);
    EXPECT_EQ(Server.Held, 0);
    // A refused lock holds nothing; no server locks nothing.
    Server.Accept = false;
    Server.Calls.clear();
    {
        TServerLocks locks(&Server);
        EXPECT_FALSE(locks.Lock(e1));
        EXPECT_FALSE(locks.Holds());
    }
    // No unlock follows the refused lock; it would take away a lock that was never held.
    EXPECT_EQ(Server.Calls, std::vector<std::string>{"lock e1"});
    TServerLocks none(nullptr);
    // Without a server, Lock answers true, so callers need no separate path for local files.
    EXPECT_TRUE(none.Lock(e1));
}

TEST_F(Session, TheModifiedFlagAndItsStamp) {
    Db().LastModified = 1;
    // Clearing a flag that is not set calls nobody.
    S.SetModified(false);
    EXPECT_TRUE(Changes.empty());
    // The second argument asks for a new date in the database as well.
    S.SetModified(true, true);
    EXPECT_GT(Db().LastModified, 1);
    S.SetModified(true);
    S.SetModified(false);
    // Setting the flag again tells the listeners again, hence two times true before the false.
    EXPECT_EQ(Changes, (std::vector<bool>{true, true, false}));
    // A database the user may not change takes no change, except offline.
    Db().CanModify = false;
    S.SetModified(true);
    EXPECT_FALSE(S.Modified());
    S.CurrentFile().Offline = true;
    S.SetModified(true);
    EXPECT_TRUE(S.Modified());
    // Closed: nothing is modified, and the journal and records stay the caller's.
    S.SetOfflineJournal(std::make_unique<TOfflineRecorder>());
    S.Close();
    EXPECT_FALSE(S.Modified());
    S.SetModified(true);
    EXPECT_FALSE(S.Modified());
    // A list that belongs to no database. With the session closed there is nothing to add to, and
    // the call is refused without a crash.
    TInfo2Items free;
    EXPECT_EQ(S.AddEntry(free, NewEntry("x")), TChangeResult::Refused);
}

TEST_F(Session, WalkVisitsEntriesInOrderAndStops) {
    std::vector<std::string> seen;
    EXPECT_FALSE(S.WalkEntries([&](TInfo2Item& e) { return seen.push_back(e.ID), false; }));
    // Folder A is entered but not handed to the callback. Its entries come first because it is
    // first at the top level.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "Doc", "e1", "e2"}));
    seen.clear();
    // Answering true ends the walk and becomes its result, so a1 and Doc are the only two seen.
    EXPECT_TRUE(S.WalkEntries([&](TInfo2Item& e) { return seen.push_back(e.ID), e.ID == "Doc"; }));
    EXPECT_EQ(seen.size(), 2u);
}

// Imported folders merge only into folders of the same name; the rest is moved
// in, in the order read; a server database takes them in one request.
TEST_F(Session, ImportMergesFoldersByNameOnly) {
    // One case of each kind: a folder whose name matches A except for case, a folder named like
    // the entry e1, and a loose entry.
    TInfo2Items imported;
    TInfo2Item& a = imported.Add();
    a.ID = "a";
    a.SetIsGroup(true);
    a.SubItems.Add().ID = "new in A";
    TInfo2Item& e1 = imported.Add();
    e1.ID = "E1";
    e1.SetIsGroup(true);
    e1.SubItems.Add().ID = "inside";
    imported.Add().ID = "loose";
    ASSERT_EQ(S.ImportEntries(Db().Passwords, imported), TChangeResult::Done);
    std::vector<std::string> top;
    for (TInfo2Item& item : Db().Passwords) top.push_back(item.ID);
    // "a" has gone into the existing A and adds no row. E1 stands beside e1, since one is a folder
    // and the other an entry, and the newcomers are appended in the order read.
    EXPECT_EQ(top, (std::vector<std::string>{"A", "e1", "e2", "E1", "loose"}));
    EXPECT_EQ(Top("A").SubItems.Count(), 3);
    EXPECT_TRUE(Top("A").SubItems.Find("new in A"));
    EXPECT_EQ(Top("e1").SubItems.Count(), 0) << "a folder never merges into an entry";
    ASSERT_EQ(imported.Count(), 1) << "the merged folder itself stays behind";
    EXPECT_EQ(imported[0].SubItems.Count(), 0);
    EXPECT_TRUE(S.Modified());

    TInfo2Items more;
    more.Add().ID = "x";
    Db().CanInsert = false;
    EXPECT_EQ(S.ImportEntries(Db().Passwords, more), TChangeResult::Refused);
    Db().CanInsert = true;
    UseServer();
    EXPECT_EQ(S.ImportEntries(Top("A").SubItems, more), TChangeResult::Done);
    EXPECT_EQ(Server.Calls, (std::vector<std::string>{"import 1 into A"}));
    // The server got the request, and the caller's list is left as it was. In the local case
    // above, the entries were moved out of it.
    EXPECT_EQ(more.Count(), 1);
    Server.Accept = false;
    EXPECT_EQ(S.ImportEntries(Db().Passwords, more), TChangeResult::ServerRefused);
}

namespace {

// The names contain lower case letters, so the upper-casing in the index can be told from a plain
// copy.
void GiveTexts(TInfo2Item& e, const std::string& name) {
    e.SetLogin(name + "@Login");
    e.SetURL("https://" + name + ".example");
    e.SetComment(name + " comment");
}

std::unique_ptr<TInfo2Item> NewEntryWithTexts(const std::string& id) {
    auto item = NewEntry(id);
    GiveTexts(*item, id);
    return item;
}

// Every entry and folder of the tree and the bin that has texts has its
// row as it is now, without bringing the index up to date, and no other row is left.
void ExpectIndexFollowsTree(const TSession& s) {
    const TSearchIndex& index = s.SearchIndex();
    EXPECT_TRUE(index.Built());
    size_t rows = 0;
    // A lambda cannot name itself, so it is passed in as self to go down into subfolders. The
    // return type is given because it is called before its own body ends.
    const auto check = [&](const auto& self, const TInfo2Items& list) -> void {
        for (const TInfo2Item& e : list) {
            self(self, e.SubItems);
            // An entry without any of the three texts has no row and must not be counted; its
            // children were checked just before.
            if (e.Login().empty() && e.URL().empty() && e.Comment().empty()) continue;
            ++rows;
            const std::optional<std::string_view> texts = index.Texts(e);
            ASSERT_TRUE(texts) << e.ID;
            EXPECT_EQ(*texts, AnsiUpperCase(e.GetLogin()) + '"' + AnsiUpperCase(e.GetURL()) + '"' +
                                  AnsiUpperCase(e.GetComment()))
                << e.ID;
        }
    };
    check(check, s.WorkingFile()->Passwords);
    check(check, s.WorkingFile()->TrashCan);
    // The loop finds missing or outdated rows; this total also finds rows left behind by entries
    // that are gone.
    EXPECT_EQ(index.RowCount(), rows);
}

}  // namespace

TEST_F(Session, TheSearchIndexFollowsEveryOperation) {
    struct Case {
        const char* Name;
        void (*Do)(Session&);
    };
    const Case cases[] = {
        {"add", [](Session& t) { t.S.AddEntry(t.Db().Passwords, NewEntryWithTexts("new")); }},
        {"add a folder with an entry",
         [](Session& t) {
             // The entry inside has texts of its own, so adding the folder must index its contents
             // and not just the folder.
             auto folder = NewEntryWithTexts("F");
             folder->SetIsGroup(true);
             GiveTexts(folder->SubItems.Add(), "inside");
             t.S.AddEntry(t.Top("A").SubItems, std::move(folder));
         }},
        {"add kept on a server refusal",
         [](Session& t) {
             // The server refuses but the entry stays in the tree, so it needs its row all the
             // same.
             t.UseServer();
             t.Server.Accept = false;
             t.S.AddEntry(t.Db().Passwords, NewEntryWithTexts("kept"), nullptr, true);
         }},
        {"add edited",
         [](Session& t) {
             t.S.AddEditedEntry(t.Top("A").SubItems, NewEntry("n"), [](TInfo2Item& e) { return e.SetLogin("typed"), true; });
         }},
        {"import",
         [](Session& t) {
             TInfo2Items imported;
             TInfo2Item& a = imported.Add();
             a.ID = "A";
             a.SetIsGroup(true);
             // This entry is merged into the existing A, while "loose" is moved in at the top: two
             // ways into the tree that both have to reach the index.
             GiveTexts(a.SubItems.Add(), "merged");
             GiveTexts(imported.Add(), "loose");
             t.S.ImportEntries(t.Db().Passwords, imported);
         }},
        {"modify", [](Session& t) { t.S.ModifyEntry(t.Top("e1"), [](TInfo2Item& e) { return e.SetURL("changed"), true; }); }},
        {"modify answering no change",
         [](Session& t) { t.S.ModifyEntry(t.Top("e1"), [](TInfo2Item& e) { return e.SetComment("touched"), false; }); }},
        {"modify refused by the server",
         [](Session& t) {
             t.UseServer();
             // Only the update is refused. The lock succeeds, so the login is really changed and
             // then put back, and the index has to end with the old text.
             t.Server.AcceptUpdate = false;
             EXPECT_EQ(t.S.ModifyEntry(t.Top("e1"), [](TInfo2Item& e) { return e.SetLogin("refused"), true; }),
                       TChangeResult::ServerRefused);
             EXPECT_EQ(t.Top("e1").GetLogin(), "e1@Login");
         }},
        {"move", [](Session& t) { t.S.MoveEntry(t.Top("e1"), t.Top("A").SubItems); }},
        {"delete into the bin", [](Session& t) { t.S.DeleteEntries({&t.Top("A")}); }},
        {"delete for good", [](Session& t) { t.S.DeleteEntries({&t.Top("A"), &t.Top("e1")}, true); }},
        {"delete and trim the bin",
         [](Session& t) {
             // A bin for one entry receives two, so rows of the trimmed entry have to go, and with
             // a folder those of its children too.
             t.Db().RecycleKeepNumber = 1;
             t.S.DeleteEntries({&t.Top("A"), &t.Top("e1")});
         }},
        {"drop deleted", [](Session& t) { t.S.DropDeleted({&t.Top("A"), &t.Top("e2")}); }},
        {"empty the bin",
         [](Session& t) {
             t.S.DeleteEntries({&t.Top("A"), &t.Top("e1")});
             t.S.EmptyRecycleBin();
         }},
        {"restore",
         [](Session& t) {
             t.S.DeleteEntries({&t.Top("A"), &t.Top("e1")});
             t.S.RestoreAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp does not reset the location, the offline state or the server, so a case that used
        // the server would otherwise affect the ones after it.
        S.CurrentFile() = TCurFile{};
        S.SetServer(nullptr);
        Server.Accept = Server.AcceptUpdate = true;
        SetUp();
        // These texts are set past the session, which cannot notice them, so they have to be in
        // place before the index is built.
        GiveTexts(Top("A"), "A");
        GiveTexts(InA("a1"), "a1");
        GiveTexts(Top("e1"), "e1");
        GiveTexts(Top("e2"), "e2");
        S.PrepareSearchIndex();
        // A, a1, e1 and e2. Doc has no texts and therefore no row.
        ASSERT_EQ(S.SearchIndex().RowCount(), 4u);
        // The index is already built at this point, so the operation itself has to keep it up to
        // date.
        c.Do(*this);
        ExpectIndexFollowsTree(S);
    }
}

TEST_F(Session, TheSearchIndexIsWipedWhenTheDatabaseGoesOrLocks) {
    struct Case {
        const char* Name;
        void (*Do)(Session&);
    };
    const Case cases[] = {
        {"lock", [](Session& t) { t.S.SetLocked(true); }},
        {"close", [](Session& t) { t.S.Close(); }},
        {"release", [](Session& t) { (void)t.S.Release(); }},
        {"open another", [](Session& t) { t.S.Open(std::make_unique<TPassFile>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        GiveTexts(Top("e1"), "e1");
        // There must be text in the index first, or the zeros below would prove nothing.
        ASSERT_GT(S.PrepareSearchIndex().TextBytes(), 0u);
        c.Do(*this);
        EXPECT_FALSE(S.SearchIndex().Built());
        EXPECT_EQ(S.SearchIndex().RowCount(), 0u);
        // The texts themselves must be gone, not just the rows that refer to them.
        EXPECT_EQ(S.SearchIndex().TextBytes(), 0u);
    }
    // Unlocked and searched again, it is built anew.
    S.SetLocked(false);
    S.Open(std::make_unique<TPassFile>());
    GiveTexts(Db().Passwords.Add(), "again");
    // Just the one entry of the new database; nothing of the earlier ones returns.
    EXPECT_EQ(S.PrepareSearchIndex().RowCount(), 1u);
}
