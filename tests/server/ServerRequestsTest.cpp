// The request routines and the notices against the test server: one client
// under test, a second scripted one whose changes the server pushes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "ServerPeer.h"
#include "base/StrUtils.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/OfflineJournal.h"
#include "database/model/PassFile.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerRequests.h"

using namespace nv;
using namespace nvtest;

namespace {

// Gathers warning texts in the order they come, so a run is not held up by a message box.
// NestingPrompts below builds on it to act from inside a client's wait.
struct SilentPrompts : TRefusingPrompts {
    void ShowWarning(const std::string&, const std::string& text) override { Warnings.push_back(text); }
    std::vector<std::string> Warnings;
};

// Takes the window's place: the callbacks only count or store what they are given, and the tests
// compare that with what the server pushed. Modal works the other way round, as the tests set it
// and the request object reads it through ModalDialogCount to decide whether notices have to wait.
struct RecordingView : IServerDatabaseView {
    int Modal = 0;
    std::vector<std::string> Changed, Added, Removing;
    int Removed = 0, Icons = 0, Policies = 0, Port = 0, Forced = 0;
    std::string DeletedDatabase;
    int ModalDialogCount() const override { return Modal; }
    void EntryChanged(const std::string& fp) override { Changed.push_back(fp); }
    void EntriesAdded(const std::string& fp) override { Added.push_back(fp); }
    // Appends rather than replaces, so the list covers a whole test. A removal announced twice
    // would show up as a second element.
    void RemovingEntries(const std::vector<std::string>& fps) override {
        Removing.insert(Removing.end(), fps.begin(), fps.end());
    }
    void EntriesRemoved() override { ++Removed; }
    void IconsChanged() override { ++Icons; }
    void DatabaseDeleted(const std::string& name) override { DeletedDatabase = name; }
    void ForceClose() override { ++Forced; }
    void PolicyReceived(const std::string&) override { ++Policies; }
    void AddonPort(int port) override { Port = port; }
    void AllowedFilesChanged() override { ++AllowedLists; }
    void AllowedFilesRefused(const std::string& text) override { AllowedRefusal = text; }
    int AllowedLists = 0;
    std::string AllowedRefusal;
};

// Fingerprints of the test database.
const char* const kMail = "{11111111-1111-1111-1111-111111111111}";
const char* const kInMail = "{22222222-2222-2222-2222-222222222222}";
const char* const kTop = "{33333333-3333-3333-3333-333333333333}";

// The returned reference points into the list, which owns the item, so a caller can go on to fill
// its SubItems. Fixed fingerprints let a test find the same entry in the trees of both clients.
TInfo2Item& AddItem(TInfo2Items& list, const std::string& name, const std::string& fp, bool folder = false) {
    TInfo2Item& item = list.Add();
    item.ID = name;
    item.SetIsGroup(folder);
    item.SetFingerPrint(fp);
    return item;
}

// "Mail" with one entry, and one entry at the top, saved under the key of alice's password.
std::string MakeTeamDatabase() {
    TPassFile db;
    TInfo2Item& mail = AddItem(db.Passwords, "Mail", kMail, true);
    AddItem(mail.SubItems, "Inbox login", kInMail);
    AddItem(db.Passwords, "Top entry", kTop);
    const std::string file = TempFolder("db") + "/team.pswx";
    // The key has to come from "secret", because Party::Open decodes the fetched stream with that
    // same password whoever signs in.
    SavePassFileToFile(file, TCurFile().KeyFromPassword("secret", nullptr), db);
    return file;
}

// Packs entries into a complete database stream, the form in which the forged notices below carry
// them. The items are written into fresh entries of a temporary database, so the caller keeps its
// own.
std::string DatabaseStream(const std::vector<const TInfo2Item*>& items) {
    TPassFile db;
    for (const TInfo2Item* item : items) item->AssignTo(db.Passwords.Add());
    TMemoryStream s;
    db.SaveToStream(s, false, TKey256{});
    // Built from pointer and length, as the stream is binary and a zero byte inside it must not
    // end the string.
    return std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size()));
}

TServerSettings RequestSettings() {
    return PatientSettings();
}

// The parties all report this same machine, so in these tests they differ by login and not by
// workstation.
TWorkstation RequestWorkstation() {
    TWorkstation w;
    w.MachineID = "0123456789abcdef0123456789abcdef01234567";
    w.ComputerName = "desk";
    return w;
}

// One signed-in client with the team database open.
struct Party {
    // The order of these members matters: Client is given the address of Prompts, and Requests is
    // given Client and the address of View. They are built from top to bottom, so moving one above
    // something it uses would pass on an object that does not exist yet.
    SilentPrompts Prompts;
    TServerClient Client{RequestSettings(), RequestWorkstation(), &Prompts, nullptr};
    RecordingView View;
    TServerRequests Requests{Client, &View};
    std::unique_ptr<TPassFile> Db;
    std::string Failure;

    // Signs in, fetches the stream, decodes it and hands the tree to Requests. It stops at the
    // first step the server refuses and keeps the reply in Failure, which the tests can print with
    // their assertion.
    bool Open(int port, const std::string& user, const std::string& password, const std::string& name = "team") {
        if (!Client.ConnectToServer("localhost", static_cast<uint16_t>(port), user, password)) {
            Failure = Client.LastServerResponse();
            return false;
        }
        TMemoryStream stream;
        if (!Requests.GetFile(name, stream)) {
            Failure = Requests.LastServerResponse();
            return false;
        }
        // alice's stream opens with her password's key; bob's the same way (the server keeps one stream).
        Db = LoadPassFileFromStream(stream, TCurFile().KeyFromPassword("secret", nullptr));
        // Requests gets a plain pointer while the party keeps ownership. The false and the null
        // journal mean working online; the offline test calls SetDatabase again with true and a
        // recorder.
        Requests.SetDatabase({Db.get(), name, false, nullptr});
        return true;
    }
    // The true makes the search go down into folders, which is how kInMail is found below "Mail".
    // The result is null for an unknown fingerprint, and it points into the tree, so it must not
    // be used after a notice has removed the entry.
    TInfo2Item* Find(const std::string& fp) const { return Db->Passwords.FindByFinger(fp, true); }
    // Handles pushes until the condition holds or the time is up.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PatientSettings().ResponseTimeoutMs);
        // The condition is tested before anything is read, so a state reached during an earlier
        // request returns true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Notices are applied inside this call, on the test's own thread, so the condition can
            // read the tree and the view without a lock.
            Client.ProcessIncoming();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A raw packet the server pushes to every other client.
    bool Push(uint32_t type, const std::string& text, const std::string& data = {}, const std::string& data2 = {},
              uint32_t result = 0) {
        TCSDataPacket p;
        p.dwRequestType = 99001;
        // The type, result and text meant for the receiving clients travel as JSON inside the
        // packet text, while the two data fields are passed on unchanged.
        SetPacketText(p, nlohmann::json{{"type", type}, {"result", result}, {"text", text}}.dump());
        SetPacketData(p, data);
        SetPacketData2(p, data2);
        // Goes straight through Client and past Requests, so a test can send contents and database
        // names that the request routines would not produce.
        return Client.Request(p);
    }
};

// The certificates and the database file are made once for the suite and shared. The server and
// the signed-in parties belong to the single test, so locks and open trees do not carry over to
// the next one.
class ServerRequests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pki = new TestPki;
        // OpenSSL reads this variable to find its trusted authorities, so it must be set before
        // the first client connects. The 1 replaces a value already in the environment.
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
        Team = new std::string(MakeTeamDatabase());
    }
    static void TearDownTestSuite() {
        delete Pki;
        delete Team;
    }
    static TestPki* Pki;
    static std::string* Team;

    std::vector<std::string> Args(std::vector<std::string> more = {}) const {
        // Only the additional users are named here, with reader limited to reading. alice is not
        // in the list, although the tests sign in as her with "secret".
        std::vector<std::string> a{"--cert", Pki->Good, "--key", Pki->Key, "--database", "team=" + *Team,
                                   "--also-user", "bob:pw", "--also-user", "reader:pw", "--readonly", "reader"};
        // Extra options go to the end, after the common ones, so a test can add to the server's
        // setup without repeating it.
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
};
TestPki* ServerRequests::Pki = nullptr;
std::string* ServerRequests::Team = nullptr;

}  // namespace

// Runs one table of requests for a user with full rights and one who may only read. All rows share
// one server and run in order, so they build on each other: "unlock" gives back what "lock" took,
// and "close" comes last.
TEST_F(ServerRequests, RequestsAndTheirRefusals) {
    TestServer server(Args());
    Party alice, bob, reader;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret")) << alice.Failure << server.Log();
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    ASSERT_TRUE(reader.Open(server.Port, "reader", "pw"));
    ASSERT_EQ(alice.Db->Passwords.Count(), 2);

    // bob holds the lock on the top entry.
    ASSERT_TRUE(bob.Requests.LockItem(*bob.Find(kTop)));
    TPWDAccessRights grant;
    grant.ID = "P1";
    TMemoryStream doc("document body");

    // AliceOk and ReaderOk are the expected results for the two users. A null ReaderText means the
    // reader's reply is not compared, either because the call succeeds or because just the refusal
    // itself matters.
    struct Case {
        const char* Name;
        std::function<bool(Party&)> Call;
        bool AliceOk, ReaderOk;
        const char* ReaderText;
    } cases[] = {
        {"update", [](Party& p) { return p.Requests.UpdateItem(*p.Find(kInMail)); }, true, false, "Access denied."},
        {"create", [](Party& p) {
             TInfo2Item fresh;
             fresh.ID = "new";
             // The row runs once for each user, so each gets a fingerprint of its own: the
             // reader's attempt uses {BBBBBBBB-...} and alice's {AAAAAAAA-...}. Neither can then
             // collide with an entry from the other's call.
             fresh.SetFingerPrint(p.Client.GetServerLogin() == "alice" ? "{AAAAAAAA-0000-0000-0000-000000000001}"
                                                                        : "{BBBBBBBB-0000-0000-0000-000000000002}");
             return p.Requests.CreateItem(p.Find(kMail), fresh);
         }, true, false, "Access denied."},
        {"lock held by another", [](Party& p) { return p.Requests.LockItem(*p.Find(kTop)); }, false, false, nullptr},
        {"lock", [](Party& p) { return p.Requests.LockItem(*p.Find(kInMail)); }, true, false, "Access denied."},
        {"unlock", [](Party& p) { return p.Requests.UnlockItem(*p.Find(kInMail)); }, true, true, nullptr},
        {"rename", [](Party& p) { return p.Requests.RenameFolder(*p.Find(kMail), "Post"); }, true, false, "Access denied."},
        {"category", [](Party& p) { return p.Requests.AddCategory("Work"); }, true, false, "Access denied."},
        {"permission", [&](Party& p) { return p.Requests.AddPermission(*p.Find(kTop), grant); }, true, false,
         "This operation requires Administrator account."},
        {"document", [&](Party& p) { return p.Requests.CreateDocument(*p.Find(kInMail), doc); }, true, false,
         "Access denied."},
        {"printing", [](Party& p) { return p.Requests.StartPrinting("audit"); }, true, true, nullptr},
        {"close", [](Party& p) { return p.Requests.CloseFile(); }, true, true, nullptr},
    };
    // A row makes two calls, first as reader and then as alice, on separate connections and
    // separate trees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The reader first: its refusals push nothing that could meet alice's wait.
        EXPECT_EQ(c.Call(reader), c.ReaderOk);
        if (c.ReaderText) {
            EXPECT_EQ(reader.Requests.LastServerResponse(), c.ReaderText);
        }
        EXPECT_EQ(c.Call(alice), c.AliceOk) << alice.Requests.LastServerResponse();
    }
    // The table checks alice's results but not her texts, so the lock refusal is repeated here to
    // compare its wording. bob has held this lock since before the table ran.
    EXPECT_FALSE(alice.Requests.LockItem(*alice.Find(kTop)));
    EXPECT_EQ(alice.Requests.LastServerResponse(), "Object was locked by different user. Please try again later.");

    // The document comes back whole into the caller's stream.
    TMemoryStream loaded("old content that is longer");
    // The stream starts with 26 characters and the document has 13. Had the load written over the
    // old bytes without cutting the stream, 13 of them would be left at the end.
    ASSERT_TRUE(alice.Requests.LoadDocument(*alice.Find(kInMail), loaded));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loaded.Memory()), size_t(loaded.Size())), "document body");
    // The position is back at the start, so the caller can read the document without seeking
    // first.
    EXPECT_EQ(loaded.Position(), 0);

    // A database the server does not hold.
    TMemoryStream none;
    EXPECT_FALSE(alice.Requests.GetFile("missing", none));
    // A refused fetch leaves the caller's stream empty, with no error text or partial data in it.
    EXPECT_EQ(none.Size(), 0);

    // Three deletions go as one list without a final line break.
    ASSERT_TRUE(alice.Requests.DeleteItems({"{A}", "{B}", "{C}"}, "tidy"));
    // Three fingerprints need two separators, so {A} and {B} are followed by \r\n and {C} is not.
    // The single \n after {C} ends the log line and is not part of the list that was sent.
    EXPECT_NE(server.Log().find("request 90389 team {A}\r\n{B}\r\n{C}\n"), std::string::npos) << server.Log();

    // Down: refused with the text, not sent.
    server.Stop();
    // The client learns of the lost connection while it handles incoming data, so the test must
    // pump until LoggedOn turns false before it tries a request.
    ASSERT_TRUE(alice.PumpUntil([&] { return !alice.Client.LoggedOn(); }));
    EXPECT_FALSE(alice.Requests.UpdateItem(*alice.Find(kTop)));
    EXPECT_EQ(alice.Requests.LastServerResponse(), "Not connected to server.");
}

// The server keeps running and alice stays signed in. What is journalled or refused here therefore
// depends on the offline flag alone and not on a missing connection.
TEST_F(ServerRequests, OfflineCopyJournalsOrRefuses) {
    TestServer server(Args());
    Party alice;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    TOfflineRecorder journal;
    // Replaces the online setting made by Open. From here on, changes go to the journal instead of
    // the server.
    alice.Requests.SetDatabase({alice.Db.get(), "team", true, &journal});
    TInfo2Item& top = *alice.Find(kTop);
    TInfo2Item& mail = *alice.Find(kMail);
    TMemoryStream data("x");
    TIconItem icon;
    TPWDAccessRights grant;

    EXPECT_TRUE(alice.Requests.UpdateItem(top));
    EXPECT_TRUE(alice.Requests.RenameFolder(mail, "Post"));
    EXPECT_TRUE(alice.Requests.LockItem(top));
    EXPECT_TRUE(alice.Requests.DeleteItems({kInMail}, {}));
    // Four calls succeeded but there are three rows: update, rename and delete. The lock reports
    // success without a row, since it leaves nothing to post later.
    ASSERT_EQ(journal.OfflineItems.Count(), 3);
    EXPECT_EQ(journal.OfflineItems.GetItems(0).Action, oaUpdate);
    // The rename is recorded under the folder's fingerprint, so the row can be matched to the
    // folder whatever its name is by then.
    EXPECT_EQ(journal.OfflineItems.GetItems(1).GUID, kMail);
    EXPECT_EQ(journal.OfflineItems.GetItems(2).Action, oaDelete);

    // What the journal cannot carry is refused with a reason, so nothing is lost at post-back.
    const std::function<bool()> refused[] = {
        [&] { return alice.Requests.MoveItem(top, &mail); },
        [&] { return alice.Requests.CreateDocument(top, data); },
        [&] { return alice.Requests.AddImage(icon); },
        [&] { return alice.Requests.AddCategory("Work"); },
        [&] { return alice.Requests.AddPermission(top, grant); },
        [&] { return alice.Requests.MakeImport(alice.Db->Passwords, nullptr); },
    };
    // The text is compared after every call, so a request refused for some other reason would fail
    // the test.
    for (const auto& call : refused) {
        EXPECT_FALSE(call());
        EXPECT_EQ(alice.Requests.LastServerResponse(), kTextOfflineRefused);
    }
    // Still the three rows from above: a refused call must not leave a row behind that would be
    // posted later.
    EXPECT_EQ(journal.OfflineItems.Count(), 3);
    EXPECT_EQ(server.Log().find("request 90377"), std::string::npos) << "nothing was sent";
}

// bob works through the request routines and alice merely pumps. Her tree has to follow his
// changes, while his own answers must not be applied to his tree a second time.
TEST_F(ServerRequests, SecondClientsChangesAppearInTheOpenDatabase) {
    TestServer server(Args());
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    // A request that names the database by its fingerprint does not make its notices foreign.
    ASSERT_TRUE(alice.Requests.RevokePermission({kTop}));

    // bob's own update comes back to him as the answer and changes nothing there.
    TInfo2Item& bobsTop = *bob.Find(kTop);
    // bob changes his own tree first and then sends the entry. His view would report a change only
    // if the answer were mistaken for somebody else's notice.
    bobsTop.ID = "Top entry, renamed";
    ASSERT_TRUE(bob.Requests.LockItem(bobsTop));
    ASSERT_TRUE(bob.Requests.UpdateItem(bobsTop));
    EXPECT_TRUE(bob.View.Changed.empty());
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.Find(kTop)->ID == "Top entry, renamed"; }));
    // One element, although bob both locked and updated the entry: the lock does not count as a
    // change.
    EXPECT_EQ(alice.View.Changed, std::vector<std::string>{kTop});

    TInfo2Item fresh;
    fresh.ID = "New in mail";
    fresh.SetFingerPrint("{44444444-4444-4444-4444-444444444444}");
    ASSERT_TRUE(bob.Requests.CreateItem(bob.Find(kMail), fresh));
    ASSERT_TRUE(bob.Requests.RenameFolder(*bob.Find(kMail), "Post"));
    // A null target moves the entry out of "Mail" to the top level.
    ASSERT_TRUE(bob.Requests.MoveItem(*bob.Find(kInMail), nullptr));
    ASSERT_TRUE(bob.Requests.DeleteItems({kTop}, "obsolete"));

    // The deletion was sent last, so once it shows in alice's tree the create, rename and move
    // before it have been handled as well. That is why a single wait is enough for four changes.
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.Find(kTop) == nullptr; })) << server.Log();
    TInfo2Item* mail = alice.Find(kMail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->ID, "Post");
    // "Mail" began with one entry, the new one made it two, and the move took "Inbox login" out
    // again, which leaves one.
    ASSERT_EQ(mail->SubItems.Count(), 1);
    EXPECT_EQ(mail->SubItems[0].ID, "New in mail");
    EXPECT_EQ(alice.Find(kInMail)->Collection(), &alice.Db->Passwords);
    // The move is missing here on purpose: the entry goes on existing, so the view is not told to
    // let go of it.
    EXPECT_EQ(alice.View.Removing, std::vector<std::string>{kTop});

    // A notice naming another database leaves the tree alone.
    const TInfo2Item* inMail = alice.Find(kInMail);
    // The fingerprint is a real one in alice's tree, so the database name "other" is all that
    // keeps the entry from being deleted.
    ASSERT_TRUE(bob.Push(rtItemDeleted, "other", {}, kInMail));
    // That nothing happened cannot be waited for. This second notice serves as a marker: when its
    // port reaches alice's view, the one sent before it has been dealt with.
    ASSERT_TRUE(bob.Push(rtServerData, {}, R"({"addon_port":25222})"));
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.View.Port == 25222; }));
    // Compares pointers, so an entry that was removed and built again would fail too.
    EXPECT_EQ(alice.Find(kInMail), inMail);

    // The rights test: an entry the user may not read is not added.
    alice.Db->CanRead = false;
    TInfo2Item hidden;
    hidden.ID = "Hidden";
    ASSERT_TRUE(bob.Requests.CreateItem(nullptr, hidden));
    // Uses another port than the marker above, because 25222 is still stored in the view and would
    // end the wait at once.
    ASSERT_TRUE(bob.Push(rtServerData, {}, R"({"addon_port":25223})"));
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.View.Port == 25223; }));
    alice.Db->CanRead = true;
    // The test gave the entry no fingerprint, so it searches for the one the object carries after
    // CreateItem.
    EXPECT_EQ(alice.Find(hidden.FingerPrint()), nullptr);
}

// bob imports a folder with two entries, a loose entry and one whose fingerprint is already taken.
// alice's tree must end up with the merged result.
TEST_F(ServerRequests, ImportMergesFoldersInDocumentOrder) {
    TestServer server(Args());
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    TInfo2Items imported;
    // Differs from "Mail" in case and has a fingerprint of its own, so the two folders can only be
    // matched by name, ignoring case.
    TInfo2Item& mail = AddItem(imported, "mail", "{55555555-5555-5555-5555-555555555555}", true);
    AddItem(mail.SubItems, "first", "{66666666-6666-6666-6666-666666666666}");
    AddItem(mail.SubItems, "second", "{77777777-7777-7777-7777-777777777777}");
    AddItem(imported, "loose", "{88888888-8888-8888-8888-888888888888}");
    // An entry the tree has already is not added twice.
    AddItem(imported, "duplicate", kTop);
    ASSERT_TRUE(bob.Requests.MakeImport(imported, nullptr));

    // bob's successful call shows that the server took the import. alice applies it later, when
    // she pumps.
    ASSERT_TRUE(alice.PumpUntil([&] { return !alice.View.Added.empty(); }));
    const TInfo2Item& merged = *alice.Find(kMail);
    // One entry was there before and two are added. The old one keeps index 0, and "first" and
    // "second" follow at 1 and 2 in the order of the import.
    ASSERT_EQ(merged.SubItems.Count(), 3);
    EXPECT_EQ(merged.SubItems[1].ID, "first");
    EXPECT_EQ(merged.SubItems[2].ID, "second");
    EXPECT_EQ(alice.Db->Passwords.Count(), 3) << "Mail, Top entry and loose";
    // The existing entry also keeps its name, so the duplicate is skipped and not used as an
    // update.
    EXPECT_EQ(alice.Find(kTop)->ID, "Top entry");
}

// A dialog may hold a plain pointer to an entry, so while one is open, notices that change or
// remove entries are queued. They take effect at an ApplyPending call once no dialog is left.
TEST_F(ServerRequests, RemovalsWaitWhileADialogHoldsEntries) {
    TestServer server(Args());
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));

    // An editor is open on the top entry, another dialog shows the folder.
    alice.View.Modal = 1;
    // Kept as an editor would keep it. The later comparisons show that the object itself survives,
    // not just an entry with the same fingerprint.
    TInfo2Item* edited = alice.Find(kTop);
    TInfo2Item& bobsTop = *bob.Find(kTop);
    bobsTop.ID = "changed by bob";
    ASSERT_TRUE(bob.Requests.LockItem(bobsTop));
    ASSERT_TRUE(bob.Requests.UpdateItem(bobsTop));
    ASSERT_TRUE(bob.Requests.DeleteItems({kMail}, {}));
    // A second removal of the same folder, in the shape of another notice. When the queue is
    // applied, it meets a folder that the first removal has already taken away.
    ASSERT_TRUE(bob.Push(rtFolderDeleted, "team", {}, kMail));
    // The three are the update, the deletion and the folder deletion. bob's lock adds nothing to
    // the queue.
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.Requests.PendingCount() == 3; }));
    // Called with Modal still at 1, it must keep the queue as it is, which the checks below
    // confirm.
    alice.Requests.ApplyPending();
    EXPECT_EQ(alice.Find(kTop), edited) << "still there while the dialog is open";
    EXPECT_EQ(edited->ID, "Top entry") << "its values wait as well";
    ASSERT_NE(alice.Find(kInMail), nullptr);
    EXPECT_TRUE(alice.View.Removing.empty());

    alice.View.Modal = 0;
    alice.Requests.ApplyPending();
    EXPECT_EQ(alice.Requests.PendingCount(), 0);
    // The update was written into the existing object. Replacing the object would have left the
    // editor with a dangling pointer.
    EXPECT_EQ(alice.Find(kTop), edited);
    EXPECT_EQ(edited->ID, "changed by bob");
    EXPECT_EQ(alice.Find(kMail), nullptr);
    EXPECT_EQ(alice.Find(kInMail), nullptr);
    // The folder is announced once in spite of two notices, and its entry is not listed separately
    // although it goes with the folder.
    EXPECT_EQ(alice.View.Removing, std::vector<std::string>{kMail});
}

// Sends alice notices that are malformed or contradict her tree, then checks that she is still
// signed in and that her tree is as it was.
TEST_F(ServerRequests, HostileNoticesCannotHarmTheClient) {
    TestServer server(Args());
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    TInfo2Item folderAsEntry;
    folderAsEntry.ID = "not a folder";
    // A plain entry carrying the folder's fingerprint. Applied as an update it would turn "Mail"
    // into an entry and cut off what is inside it.
    folderAsEntry.SetFingerPrint(kMail);
    TInfo2Item clash;
    clash.ID = "clash";
    clash.SetIsGroup(true);
    // The folder itself is new, but an entry inside it uses a fingerprint the tree already has.
    // Adding it would make lookups by fingerprint ambiguous, so the folder must not appear.
    AddItem(clash.SubItems, "steals a fingerprint", kTop);
    std::string manyLines;
    // None of these 100000 fingerprints exists in the tree, so the long deletion list must run
    // through without removing anything.
    for (int i = 0; i < 100000; ++i) manyLines += "{x" + std::to_string(i) + "}\r\n";

    struct Case {
        uint32_t Type;
        std::string Data, Data2;
    } cases[] = {
        {rtUpdateItem, "not a database", kTop},
        {rtUpdateItem, DatabaseStream({&folderAsEntry}), kMail},
        {rtCreateFolder, DatabaseStream({&clash}), {}},
        {rtCreateItem, std::string(100000, '\xff'), {}},
        {rtMoveItem, kInMail, kMail},  // a folder into its own entry list: not a folder
        {rtMoveItem, kMail, kMail},
        {rtAddImage, "<garbage/>", "123"},
        {rtAddImage, {}, "99999999999999999999"},
        {rtRenameFolder, "renamed", kTop},
        {rtDeleteItems, {}, manyLines},
        {rtImport, "\x01\x02", {}},
        {rtLoadDocument, "unasked", kTop},
        {rtServerFiles, R"({"files":[{"name":"../../evil"}],"users":[1,2]})", {}},
        {rtServerData, std::string(50000, '['), {}},
    };
    // Every notice names "team", the database alice has open, so none is dropped for its name and
    // the contents themselves are put to the test.
    for (const Case& c : cases) ASSERT_TRUE(bob.Push(c.Type, "team", c.Data, c.Data2));
    // A last notice that is fine shows that all before it were handled.
    ASSERT_TRUE(bob.Push(rtServerData, {}, R"({"addon_port":25333})"));
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.View.Port == 25333; }));

    EXPECT_TRUE(alice.Client.LoggedOn());
    EXPECT_EQ(alice.Find(kMail)->ID, "Mail");
    EXPECT_TRUE(alice.Find(kMail)->IsGroup());
    // Still one entry, so neither the moves nor the deletion list touched the folder.
    EXPECT_EQ(alice.Find(kMail)->SubItems.Count(), 1);
    EXPECT_EQ(alice.Find(kTop)->ID, "Top entry");
    EXPECT_EQ(alice.Db->Passwords.Count(), 2);
    EXPECT_EQ(alice.Db->IconItems.Count(), 0);
    // The file entry is kept even though the users beside it are bare numbers.
    ASSERT_EQ(alice.Requests.ServerData().ServerFiles.size(), 1u);
    EXPECT_EQ(alice.Requests.ServerData().ServerFiles[0].Name, "../../evil") << "kept as the server's name";
}

TEST_F(ServerRequests, AllowedFilesListAfterSignInAndItsRefusal) {
    // The list has an empty piece between its two semicolons. It is dropped, so two entries are
    // expected and not three.
    TestServer server(Args({"--allowed-files", "team=rw;;notes.pswd=r", "--metadata", R"({"addon_port":25444})"}));
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(alice.PumpUntil([&] { return alice.View.AllowedLists > 0; }));
    EXPECT_EQ(alice.Requests.AllowedFiles(), (std::vector<std::string>{"team=rw", "notes.pswd=r"}));
    EXPECT_EQ(alice.View.Port, 25444) << "the list's metadata applies";

    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    ASSERT_TRUE(bob.Push(rtAllowedFiles, {}));
    // The result 4 turns this notice into a refusal: its text goes to the view and its data
    // "team=r" is not taken over. The list therefore stays empty, as the notice before it left it.
    ASSERT_TRUE(bob.Push(rtAllowedFiles, {}, "team=r", {}, 4));
    ASSERT_TRUE(alice.PumpUntil([&] { return !alice.View.AllowedRefusal.empty(); }));
    EXPECT_EQ(alice.View.AllowedRefusal, "Access denied.");
    EXPECT_EQ(alice.Requests.AllowedFiles(), (std::vector<std::string>{})) << "an empty list empties it";
}

TEST_F(ServerRequests, OneRequestInFlight) {
    TestServer server(Args());
    Party alice;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    // A request started from the message loop of another's wait is refused, not nested.
    struct NestingPrompts : SilentPrompts {
        // Null until the test sets it, so the message turns during sign-in pass without starting a
        // request.
        TServerRequests* Requests = nullptr;
        TInfo2Item* Item = nullptr;
        int Tried = 0;
        bool NestedOk = true;
        std::string Text;
        void ProcessMessages() override {
            // Tried goes up before the nested call is made, so later turns, including any from
            // within that call, do not start another one.
            if (Requests && Tried++ == 0) {
                NestedOk = Requests->UpdateItem(*Item);
                // Read at once, before the outer request goes on and can put its own reply in
                // place of this text.
                Text = Requests->LastServerResponse();
            }
        }
    } prompts;
    // A client is given its prompts when it is built and Party has its own kind, so this test sets
    // up a second client by hand. It borrows the tree that alice's party owns.
    TServerClient client(RequestSettings(), RequestWorkstation(), &prompts, nullptr);
    TServerRequests requests(client);
    ASSERT_TRUE(client.ConnectToServer("localhost", static_cast<uint16_t>(server.Port), "alice", "secret"));
    requests.SetDatabase({alice.Db.get(), "team", false, nullptr});
    prompts.Requests = &requests;
    prompts.Item = alice.Find(kTop);
    prompts.Tried = 0;
    // The outer lock must still succeed: refusing the nested request may not disturb the wait it
    // was started from.
    EXPECT_TRUE(requests.LockItem(*alice.Find(kTop)));
    EXPECT_FALSE(prompts.NestedOk);
    EXPECT_EQ(prompts.Text, kTextServerBusy);
    EXPECT_EQ(server.Log().find("request 90369"), std::string::npos);
}

TEST_F(ServerRequests, OfflineServerRefusesUntilItComesBack) {
    TestServer server(Args());
    Party alice;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    int reconnects = 0;
    // Requests calls this when a request finds no connection. Counting the calls shows how often
    // it tries to sign in for one request.
    alice.Requests.Reconnect = [&] {
        ++reconnects;
        return alice.Client.ReconnectAttempt();
    };

    server.GoOffline();
    ASSERT_TRUE(alice.PumpUntil([&] { return !alice.Client.LoggedOn(); }));
    EXPECT_FALSE(alice.Requests.LockItem(*alice.Find(kTop)));
    EXPECT_EQ(alice.Requests.LastServerResponse(), "Not connected to server.");
    EXPECT_EQ(reconnects, 1) << "one sign-in is tried before giving up";
    // The failed request must also clear the busy state, or the requests after it would be turned
    // away as if one were still running.
    EXPECT_FALSE(alice.Requests.Busy());

    server.ComeBack();
    // The server takes its switch on its next turn.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PatientSettings().ResponseTimeoutMs);
    // LockItem is itself what triggers the reconnect, so repeating it is the wait. Success ends
    // the loop with the lock held, and it is given back below.
    while (!alice.Requests.LockItem(*alice.Find(kTop)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(alice.Client.LoggedOn());
    EXPECT_TRUE(alice.Requests.UnlockItem(*alice.Find(kTop)));
}

// A client tells its own update from another user's when the notice comes in. A lock that was
// refused or given back must not leave it treating the next update of that entry as its own.
TEST_F(ServerRequests, AnotherUsersUpdateArrivesAfterARefusedLockOrACancelledEdit) {
    TestServer server(Args());
    Party alice, bob;
    ASSERT_TRUE(alice.Open(server.Port, "alice", "secret"));
    ASSERT_TRUE(bob.Open(server.Port, "bob", "pw"));
    const auto bobSaves = [&](const char* fp, const std::string& name) {
        TInfo2Item& item = *bob.Find(fp);
        item.ID = name;
        // The calls stop at the first refusal, so true means that all three went through.
        return bob.Requests.LockItem(item) && bob.Requests.UpdateItem(item) && bob.Requests.UnlockItem(item);
    };

    // bob edits the top entry: alice's lock is refused, bob's change reaches her.
    ASSERT_TRUE(bob.Requests.LockItem(*bob.Find(kTop)));
    EXPECT_FALSE(alice.Requests.LockItem(*alice.Find(kTop)));
    // bob already holds this lock and bobSaves asks for it again, so a repeated lock by the same
    // user has to succeed.
    ASSERT_TRUE(bobSaves(kTop, "bob's top"));
    EXPECT_TRUE(alice.PumpUntil([&] { return alice.Find(kTop)->ID == "bob's top"; }));

    // alice opens an editor and cancels it; then bob changes that entry.
    ASSERT_TRUE(alice.Requests.LockItem(*alice.Find(kInMail)));
    ASSERT_TRUE(alice.Requests.UnlockItem(*alice.Find(kInMail)));
    // alice and bob use separate connections, which have no common order. Waiting for the answer
    // to a later request from alice makes sure her unlock was handled before bob asks for the
    // lock.
    ASSERT_TRUE(alice.Client.RequestServerFiles()) << "the server has taken the unlock";
    ASSERT_TRUE(bobSaves(kInMail, "bob's inbox"));
    EXPECT_TRUE(alice.PumpUntil([&] { return alice.Find(kInMail)->ID == "bob's inbox"; }));
    EXPECT_EQ(alice.View.Changed, (std::vector<std::string>{kTop, kInMail}));

    // alice's own change is still known by its echo.
    TInfo2Item& top = *alice.Find(kTop);
    top.ID = "alice's top";
    ASSERT_TRUE(alice.Requests.LockItem(top));
    ASSERT_TRUE(alice.Requests.UpdateItem(top));
    // Still the two changes made by bob, so alice's own update was not reported to her view.
    EXPECT_EQ(alice.View.Changed.size(), 2u);
    EXPECT_TRUE(bob.PumpUntil([&] { return bob.Find(kTop)->ID == "alice's top"; }));
}
