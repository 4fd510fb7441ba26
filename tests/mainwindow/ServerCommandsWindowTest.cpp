// The window's commands on a server database against the test server: each
// change reaches the server and a second user's client, refusals leave the
// local entry as it was and release every lock, and grants, revocations and
// seals go through the server's checks.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>

#include <chrono>
#include <functional>
#include <set>

#include "../server/ServerPeer.h"
#include "ServerWindowTestEnv.h"
#include "base/FilePaths.h"
#include "database/format/FileType.h"
#include "database/model/AccessRights.h"
#include "entries/ChangeType.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorServices.h"
#include "entries/MaintenanceList.h"
#include "entries/MultipleObjects.h"
#include "entries/OldPasswords.h"
#include "entries/SearchAndReplace.h"
#include "gui/GroupProperties.h"
#include "gui/WaitScreen.h"
#include "locations/ConfirmReason.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/SealQuery.h"
#include "server/GrantAccess.h"
#include "server/ServerSession.h"
#include "server/Shares.h"

namespace {

// Fingerprints of the team database: A {Bank, Card}, B {}, M {m1, m2, m3}, e1, e2, Frozen.
const char* const kA = "{0A000000-0000-0000-0000-000000000001}";
const char* const kBank = "{0A000000-0000-0000-0000-000000000002}";
const char* const kCard = "{0A000000-0000-0000-0000-000000000003}";
const char* const kB = "{0A000000-0000-0000-0000-000000000004}";
const char* const kE1 = "{0A000000-0000-0000-0000-000000000005}";
const char* const kE2 = "{0A000000-0000-0000-0000-000000000006}";
const char* const kFrozen = "{0A000000-0000-0000-0000-000000000007}";  // the server refuses its updates
// M's three entries are worked through in order by the maintenance dialogs. With m2 locked by bob,
// m1 lies before the stop and m3 behind it, so a test can tell what was sent from what was never
// reached.
const char* const kM = "{0A000000-0000-0000-0000-000000000010}";
const char* const kM1 = "{0A000000-0000-0000-0000-000000000011}";
const char* const kM2 = "{0A000000-0000-0000-0000-000000000012}";
const char* const kM3 = "{0A000000-0000-0000-0000-000000000013}";
// The shared database: alice (A1) may use and read SBank but not change or delete it;
// Sealed is sealed for her; she granted bob SBank before.
const char* const kSBank = "{0B000000-0000-0000-0000-000000000001}";
const char* const kSealed = "{0B000000-0000-0000-0000-000000000002}";

// bob with the same database open, outside the window.
struct TOtherUser {
    // Declared before Client, which is given its address: members are built in this order and
    // destroyed in reverse, so the prompts outlive the client. The same holds for Client and
    // Requests.
    nvtest::TRefusingPrompts Prompts;
    // The settings have to be ready when the client is constructed, so a lambda called on the spot
    // fills them. The short timeouts let an unanswered request fail after 3 seconds at the latest
    // instead of holding up the test.
    TServerClient Client{[] {
                             TServerSettings s;
                             s.DiscoveryTimeoutMs = 200;
                             s.ResponseTimeoutMs = 3000;
                             return s;
                         }(),
                         {}, &Prompts, nullptr};
    TServerRequests Requests{Client};
    // Null until Open has succeeded. Requests keeps working on the bare pointer, so this stays the
    // owner and must not be replaced without another SetDatabase.
    std::unique_ptr<TPassFile> Db;

    // Connects, fetches the file as a stream, decrypts it with the key and then ties the requests
    // to the result. A refused connection or fetch returns false and leaves Db null, which is why
    // the tests assert Bob.Db before they use Find.
    bool Open(int port, const std::string& name, const TKey256& key) {
        if (!Client.ConnectToServer("localhost", static_cast<uint16_t>(port), "bob", "pw")) return false;
        TMemoryStream stream;
        if (!Requests.GetFile(name, stream)) return false;
        Db = LoadPassFileFromStream(stream, key);
        Requests.SetDatabase({Db.get(), name, false, nullptr});
        return true;
    }
    // Looks through nested folders too, so Bank is found inside A. The trash is a list of its own
    // and is not searched: a deleted entry gives null here even if it still lies there. Needs a
    // Db.
    TInfo2Item* Find(const std::string& fp) const { return Db->Passwords.FindByFinger(fp, true); }
};

// The fingerprint is set by hand instead of being left to chance, so that the window, bob and the
// server's log can be asked for the same entry. Folders get no password.
TInfo2Item& AddEntry(TInfo2Items& list, const char* name, const char* fp, bool folder = false) {
    TInfo2Item& e = list.Add();
    e.ID = name;
    e.SetFingerPrint(fp);
    e.SetIsGroup(folder);
    if (!folder) e.SetPass("Pw-12ab");
    return e;
}

// Saved under the key of alice's server password, as the server hands it out.
TKey256 SaveServerDatabase(const std::string& file, TPassFile& db) {
    // The key is derived from what GetInfoFromFile reads out of a written file, so a file has to
    // exist before its key can. This first save serves that alone; the second one writes the
    // database again under the derived key, which the caller needs to open it.
    SavePassFileToFile(file, TKey256{}, db);
    TCurFile info;
    info.FileType = ftPSWD;
    info.GetInfoFromFile(file);
    const TKey256 key = info.KeyFromPassword("secret", nullptr);
    SavePassFileToFile(file, key, db);
    return key;
}

// Gives each test fresh databases, a server holding them, alice's window and bob's independent
// client. A test acts through the window, then uses Pump to let both clients take in what the
// server sends, and compares Mine (alice's copy) with Bob.Find (bob's copy). Unlocked probes for
// locks left behind, and Show prepares the selection a command works on.
class ServerCommands : public ServerWindowTest {
protected:
    // The order counts: the base class comes first, then both files are written into the store,
    // and the server starts last because its arguments name those files. Bob is added as a second
    // user, and updates of Frozen are set to be refused.
    void SetUp() override {
        ServerWindowTest::SetUp();
        TeamKey = SaveServerDatabase(JoinPath(Store, "team.pswd"), *TeamDatabase());
        SharedKey = SaveServerDatabase(JoinPath(Store, "shared.pswd"), *SharedDatabase());
        StartServerWith({"--database", "team.pswd=" + JoinPath(Store, "team.pswd"), "--database",
                         "shared.pswd=" + JoinPath(Store, "shared.pswd"), "--also-user", "bob:pw", "--refuse-update",
                         kFrozen});
    }

    // The tree that kA to kFrozen name. Tests rely on its shape: B starts empty, and e1, e2 and
    // Frozen lie at the top level.
    static std::unique_ptr<TPassFile> TeamDatabase() {
        auto db = std::make_unique<TPassFile>();
        db->Loaded();
        TInfo2Item& a = AddEntry(db->Passwords, "A", kA, true);
        AddEntry(a.SubItems, "Bank", kBank);
        AddEntry(a.SubItems, "Card", kCard);
        AddEntry(db->Passwords, "B", kB, true);
        TInfo2Item& m = AddEntry(db->Passwords, "M", kM, true);
        // The login "user" and one history item give every maintenance dialog something to change:
        // the replacement searches for that login, and the clean-up deletes that history. Without
        // them an entry would count as changed or be passed over from the start.
        for (auto [name, fp] : {std::pair{"m1", kM1}, {"m2", kM2}, {"m3", kM3}}) {
            TInfo2Item& e = AddEntry(m.SubItems, name, fp);
            e.SetLogin("user");
            e.AddToHistory(e.EditHistoryItems());
        }
        AddEntry(db->Passwords, "e1", kE1);
        AddEntry(db->Passwords, "e2", kE2);
        // An author other than alice, so that a refused update which left her name on the entry
        // would show in the comparison.
        AddEntry(db->Passwords, "Frozen", kFrozen).Author = "anna";
        return db;
    }
    // Three permission records with different parts: alice's own rights (P0), the seal laid on her
    // by U-carol (S1) and her grant to bob (G1). The tests look them up by these IDs and tell them
    // apart by user and issuer.
    static std::unique_ptr<TPassFile> SharedDatabase() {
        auto db = std::make_unique<TPassFile>();
        db->Loaded();
        db->AccessPolicy = true;
        db->UserID = "A1";
        AddEntry(db->Passwords, "SBank", kSBank);
        AddEntry(db->Passwords, "Sealed", kSealed);
        TPWDAccessRights& mine = db->AccessPermissions.AddEmpty();
        mine.ID = "P0";
        mine.UserID = "A1";
        // Every bit is set for the database as a whole; the deny list below then takes change and
        // delete away for SBank alone, leaving use and read there. Item rights are written as
        // "fingerprint=mask", with the mask in decimal.
        mine.Attr = 0xFFFFFFFFu;
        mine.ItemDenyRights.Add(std::string(kSBank) + "=" + std::to_string(arModify | arDelete));
        TPWDAccessRights& seal = db->AccessPermissions.AddEmpty();
        seal.ID = "S1";
        seal.UserID = "A1";
        seal.Issuer = "U-carol";
        // This status makes the entry read as ssSealed, which the seal test asserts before it
        // starts.
        seal.SealStatus = 1;
        seal.ItemAllowRights.Add(std::string(kSealed) + "=" + std::to_string(arUse | arRead));
        TPWDAccessRights& granted = db->AccessPermissions.AddEmpty();
        granted.ID = "G1";
        granted.UserID = "U-bob";
        granted.Issuer = "A1";
        granted.ItemAllowRights.Add(std::string(kSBank) + "=" + std::to_string(arUse | arRead));
        return db;
    }

    // The window with the server database open, shown, and bob with it open too.
    TfrmPassMain& OpenOnServer(const std::string& name) {
        // Dialogs and server requests are installed before the file is opened, so that the opening
        // and all later commands find their hooks. Bob opens last. The function returns a
        // reference and so cannot use ASSERT; the tests check WorkingFile and Bob.Db themselves
        // before they go on.
        TfrmPassMain& w = Open();
        w.InstallDatabaseDialogs();
        w.ServerLink().InstallServerRequests();
        InstallOptionsDialogs(w);
        TCurFile file;
        file.Location = flPWDServer;
        file.DisplayFileName = file.RemoteFileName = "pwds://localhost/" + name;
        w.Opener().OpenFileObject(file);
        EXPECT_TRUE(Window->WorkingFile());
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, nv::test::kWaitMs));
        // Any name but team.pswd gets the shared key, so a third database would need its own case
        // here.
        EXPECT_TRUE(Bob.Open(Server->Port, name, name == "team.pswd" ? TeamKey : SharedKey));
        return w;
    }
    // Runs both clients until the condition holds or the time is up.
    bool Pump(const std::function<bool()>& done) {
        // The condition is tested before the clock, so one that already holds returns true without
        // any event being processed, and one that becomes true in the last round still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Both clients live in this one thread. The Qt events carry the window's side; bob has
            // no event handling of his own here and must be driven by hand, or he would never see
            // a change.
            QCoreApplication::processEvents();
            Bob.Client.ProcessIncoming();
            QThread::msleep(2);
        }
        return true;
    }
    // No lock of this client is left on the entries: bob gets each of them (and lets go).
    bool Unlocked(std::initializer_list<const char*> fps) {
        // A lock bob can take is one nobody else holds. The attempt is repeated because the
        // window's unlock may reach the server a little later, and it ends at the first success,
        // so one unlock is enough. An entry bob does not have gives false, not a pass.
        for (const char* fp : fps) {
            TInfo2Item* e = Bob.Find(fp);
            if (!e || !Pump([&] { return Bob.Requests.LockItem(*e); })) return false;
            EXPECT_TRUE(Bob.Requests.UnlockItem(*e)) << fp;
        }
        return true;
    }
    // Alice's counterpart to Bob.Find: nested folders are searched, the trash is not, and null
    // means not found. Call it anew after changes from the server instead of keeping the pointer
    // across a deletion.
    TInfo2Item* Mine(const std::string& fp) { return Window->WorkingFile()->Passwords.FindByFinger(fp, true); }
    // One set serves the entries and the trash together, so a move or deletion that leaves the
    // entry in both places is caught as well as a copy that kept its original's fingerprint.
    static bool FingerPrintsUnique(const TPassFile& db) {
        std::set<std::string> seen;
        bool unique = true;
        std::function<void(const TInfo2Items&)> walk = [&](const TInfo2Items& list) {
            for (int i = 0; i < list.Count(); ++i) {
                // The non-short-circuit form keeps inserting after the first duplicate.
                // insert().second is false when the fingerprint was there before: for x, y, x it
                // gives true, true, false, and the result stays false.
                unique &= seen.insert(list[i].FingerPrint()).second;
                walk(list[i].SubItems);
            }
        };
        walk(db.Passwords);
        walk(db.TrashCan);
        return unique;
    }
    // Shows the folder and selects the entries by fingerprint.
    void Show(TfrmPassMain& w, TInfo2Items* list, std::initializer_list<const char*> fps = {}) {
        // Back from a dialog, the window takes the focus again for the clipboard commands.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, nv::test::kWaitMs));
        // The node is found by the folder's list of items, not by the folder entry, so the top
        // level is passed as &Passwords. A failed ASSERT in here ends just this helper; the test
        // itself runs on.
        const QModelIndex node = w.Views().FindFolderNode(list);
        ASSERT_TRUE(node.isValid());
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The list has to show the folder before rows are looked up in it: FindEntryNode gives an
        // invalid index for an entry that is not in view.
        w.Views().ShowFolderView(node);
        w.vtEntries->clearSelection();
        for (const char* fp : fps) {
            const QModelIndex row = w.Views().EntryModel()->FindEntryNode(Mine(fp));
            ASSERT_TRUE(row.isValid()) << fp;
            // Adds to the selection, which is why it was cleared first; with several fingerprints
            // all their rows end up selected.
            w.vtEntries->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The reason prompt of a server delete, answered with a reason.
    static TDialogScript::TStep GiveReason() {
        // A step returns false for a window it does not handle and true once it has dealt with
        // one. The click is queued, so the step has returned before the dialog closes.
        return [](QWidget* d) {
            if (!qobject_cast<TfrmConfirmReason*>(d)) return false;
            dialog_steps::Find<QLineEdit>(d, "cbReason")->setText(QStringLiteral("tidy up"));
            dialog_steps::ClickLater(d, "btnOK");
            return true;
        };
    }
    template <class Form>
    static TDialogScript::TStep Fill(std::function<void(Form&)> fill) {
        // Wraps a fill function as a step that accepts windows of type Form alone. It does not
        // close the dialog: fill must queue the closing click itself, or the command that opened
        // the dialog never returns.
        return [fill](QWidget* d) {
            auto* form = qobject_cast<Form*>(d);
            if (!form) return false;
            fill(*form);
            return true;
        };
    }

    // Set in SetUp, where the files are saved, and used by OpenOnServer to let bob decrypt the
    // same files without deriving the keys again.
    TKey256 TeamKey, SharedKey;
    TOtherUser Bob;
};

}  // namespace

// Runs a table of commands through the window; Run performs one and Seen is polled until both
// copies show it. The cases share one database and their order matters: e1 is moved into A and
// used there later, e2 is copied before it is deleted, and B receives Card and the copy before it
// is deleted as the last case.
TEST_F(ServerCommands, ChangesReachTheServerAndTheOtherUser) {
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    TInfo2Item& a = *Mine(kA);
    // Mine(kB) is null after the last case, so a case placed behind it must not use b.
    TInfo2Item& b = *Mine(kB);
    std::string created;  // the fingerprint of what a case made
    // The fingerprint of a new entry is not known beforehand. The entry is therefore found by name
    // in alice's folder, and bob is then asked for the fingerprint it got there. He must have it
    // in the same folder under the same name; until then the answer is false and Pump goes on.
    const auto createdIn = [&](const char* folder, const std::string& name) {
        // The folder and the name are captured by value because the returned function outlives
        // this call; the rest are locals of the test and can be held by reference.
        return [&, folder, name] {
            const TInfo2Item* mine = Mine(folder)->SubItems.Find(name);
            if (!mine) return false;
            created = mine->FingerPrint();
            const TInfo2Item* theirs = Bob.Find(created);
            return theirs && theirs->ParentItem() == Bob.Find(folder) && theirs->ID == name;
        };
    };
    // Parents are compared within bob's own tree, since the two clients have separate objects for
    // the same entry.
    const auto inFolder = [&](const char* fp, const char* folder) {
        return [&, fp, folder] { return Bob.Find(fp) && Bob.Find(fp)->ParentItem() == Bob.Find(folder); };
    };
    const auto goneEverywhere = [&](const char* fp) { return [&, fp] { return !Bob.Find(fp) && !Mine(fp); }; };
    const struct {
        const char* Name;
        std::function<void()> Run;
        std::function<bool()> Seen;
    } cases[] = {
        {"new entry",
         [&] {
             Show(w, &a.SubItems);
             // The script must be in place before the command, which does not return until its
             // dialog is closed. Done afterwards proves that the dialog really appeared.
             TDialogScript script;
             script.Then(Fill<TfrmNewModPasswd>([](TfrmNewModPasswd& f) {
                 f.edtDescription->setText(QStringLiteral("Mail"));
                 TDialogScript::Later([&f] { f.btnOK->click(); });
             }));
             w.EntryCommands().acAddExecute(icPassword);
             EXPECT_TRUE(script.Done());
         },
         createdIn(kA, "Mail")},
        {"edit entry",
         [&] {
             Show(w, &a.SubItems, {kBank});
             TDialogScript script;
             script.Then(Fill<TfrmNewModPasswd>([](TfrmNewModPasswd& f) {
                 f.edtDescription->setText(QStringLiteral("Bank main"));
                 TDialogScript::Later([&f] { f.btnOK->click(); });
             }));
             // The editor holds the server's lock on the entry while it is open. The condition
             // below therefore also asks for Unlocked, so that a change which arrives but leaves
             // the lock standing fails.
             w.EntryCommands().acModifyExecute();
             EXPECT_TRUE(script.Done());
         },
         [&] { return Bob.Find(kBank)->ID == "Bank main" && Mine(kBank)->ID == "Bank main" && Unlocked({kBank}); }},
        {"duplicate",
         [&] {
             Show(w, &a.SubItems, {kCard});
             w.EntryCommands().acDuplicateExecute();
         },
         createdIn(kA, "Card (2)")},
        {"new folder",
         [&] {
             Show(w, &b.SubItems);
             w.FolderCommands().acAddGroupExecute();
             // The caption opened for editing is left as it is.
             for (QLineEdit* editor : w.vtFolders->viewport()->findChildren<QLineEdit*>())
                 QTest::keyClick(editor, Qt::Key_Escape);
         },
         createdIn(kB, "New Folder")},
        {"rename folder",
         [&] {
             // Renames through the model with the edit role, as an in-place editor in the tree
             // would. Later cases find the folder by fingerprint, so the new name does not disturb
             // them.
             const QModelIndex node = w.Views().FindFolderNode(&b.SubItems);
             EXPECT_TRUE(w.vtFolders->model()->setData(node, QStringLiteral("Bins"), Qt::EditRole));
         },
         [&] { return Bob.Find(kB)->ID == "Bins"; }},
        {"folder properties",
         [&] {
             Show(w, &a.SubItems);
             TDialogScript script;
             script.Then(Fill<TfrmGroupProps>([](TfrmGroupProps& f) {
                 f.memComments->setPlainText(QStringLiteral("household"));
                 TDialogScript::Later([&f] { f.bbnOk->click(); });
             }));
             w.FolderCommands().acGroupPropsExecute();
             EXPECT_TRUE(script.Done());
         },
         [&] { return Bob.Find(kA)->GetComment() == "household"; }},
        {"cut and paste",
         [&] {
             Show(w, &Window->WorkingFile()->Passwords, {kE1});
             // The clipboard commands depend on the focus: it has to be in the entry list for the
             // selected entry, not the folder, to be cut.
             w.vtEntries->setFocus();
             w.FolderCommands().acCutExecute();
             Show(w, &a.SubItems);
             w.FolderCommands().acPasteExecute();
             // The entry is found under its old fingerprint, so a cut and paste is a move. The
             // copy in the next case gets a fingerprint of its own and is looked up by name.
             EXPECT_EQ(Mine(kE1)->ParentItem(), &a);
         },
         inFolder(kE1, kA)},
        {"copy and paste",
         [&] {
             Show(w, &Window->WorkingFile()->Passwords, {kE2});
             w.vtEntries->setFocus();
             w.FolderCommands().acCopyExecute();
             Show(w, &b.SubItems);
             w.FolderCommands().acPasteExecute();
         },
         createdIn(kB, "e2")},
        {"drag onto a folder",
         [&] {
             Show(w, &a.SubItems, {kCard});
             // The drag is played through its handlers without a mouse: the start takes the
             // selection, the drop acts on the folder, and EndDrag finishes the drag.
             w.DragDrop().vtEntriesStartDrag();
             w.DragDrop().vtFoldersDragDrop(w.Views().FindFolderNode(&b.SubItems), false);
             w.DragDrop().EndDrag();
         },
         inFolder(kCard, kB)},
        {"delete entries",
         [&] {
             // This is the original at the top level. The copy pasted into B has another
             // fingerprint and does not keep the check for kE2 from succeeding.
             Show(w, &Window->WorkingFile()->Passwords, {kE2});
             TDialogScript script;
             script.Then(GiveReason());
             w.EntryCommands().acDeleteExecute(false);
             EXPECT_TRUE(script.Done());
         },
         goneEverywhere(kE2)},
        {"use on a database that logs it",
         [&] {
             // Switched on for this one use and off again, so that the other cases do not log
             // accesses. The server's log is the proof here, since bob's copy is not asked.
             Window->WorkingFile()->LogAcess = true;
             w.UseItem(Mine(kE1));
             Window->WorkingFile()->LogAcess = false;
             EXPECT_EQ(Mine(kE1)->UsageCount, 1);
         },
         [&] { return Server->Log().find("request 90880 team.pswd " + std::string(kE1)) != std::string::npos; }},
        {"clean-up delete",
         [&] {
             Mine(kFrozen)->LastAccessed = 0;  // listed as never used
             TfrmOldPasswords frm(nullptr, w.DatabaseSession(), false);
             frm.chkShowNeverUsed->setChecked(true);
             // Other entries may be listed as never used too, so the check marks are set for every
             // row: on for Frozen, off for the rest. The server refuses updates of Frozen but
             // takes its deletion.
             for (TEntryRow* r : EntryRows(frm.vtEntries)) r->SetChecked(r->Entry(Window->WorkingFile()) == Mine(kFrozen));
             TDialogScript script;
             script.Then(GiveReason());
             frm.acDeleteExecute();
             EXPECT_TRUE(script.Done());
         },
         goneEverywhere(kFrozen)},
        {"delete folder",
         [&] {
             // By now B holds the new folder, the copy of e2 and Card, so this deletes a folder
             // with contents.
             Show(w, &b.SubItems);
             TDialogScript script;
             script.Then(GiveReason());
             w.FolderCommands().acDeleteGroupExecute();
             EXPECT_TRUE(script.Done());
         },
         goneEverywhere(kB)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Run();
        EXPECT_TRUE(Pump(c.Seen)) << Server->Log();
        // Checked after every case and on both sides, so that a doubled or re-added entry is
        // reported under the case that caused it and not at the end.
        EXPECT_TRUE(FingerPrintsUnique(*Window->WorkingFile()));
        EXPECT_TRUE(FingerPrintsUnique(*Bob.Db));
    }
    EXPECT_NE(Server->Log().find("request 90389 team.pswd " + std::string(kE2)), std::string::npos);
}

// While a paste waits for the server, the wait screen stands over the
// disabled window; both are gone once the paste ends.
TEST_F(ServerCommands, PasteAsksTheServerUnderTheWaitScreen) {
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    std::vector<std::string> asked;  // per request: what it was, and whether the wait screen was up
    // Describes the state at the moment of a request. WaitScreen() is null while no screen is up,
    // so it is tested first; the window must be disabled as well for the request to count as
    // waiting.
    const auto waiting = [&w](const char* request) {
        const bool shown = WaitScreen() && WaitScreen()->isVisible() && !w.isEnabled();
        return std::string(request) + (shown ? " waiting" : " not waiting");
    };
    // The installed request is kept by value and called from its replacement, so the paste still
    // goes to the server and is merely recorded on the way. The replacements refer to locals of
    // this test and are valid only while it runs.
    const auto move = w.ServerRequests.MoveItem;
    w.ServerRequests.MoveItem = [&, move](TInfo2Item& item, TInfo2Items& target) {
        asked.push_back(waiting("move"));
        return move(item, target);
    };
    const auto create = w.ServerRequests.CreateItem;
    w.ServerRequests.CreateItem = [&, create](TInfo2Item* folder, TInfo2Item& item) {
        asked.push_back(waiting("create"));
        return create(folder, item);
    };
    Show(w, &Window->WorkingFile()->Passwords, {kE1});
    w.vtEntries->setFocus();
    w.FolderCommands().acCutExecute();
    Show(w, &Mine(kA)->SubItems);
    w.FolderCommands().acPasteExecute();
    EXPECT_EQ(WaitScreen(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    Show(w, &Window->WorkingFile()->Passwords, {kE2});
    w.vtEntries->setFocus();
    w.FolderCommands().acCopyExecute();
    Show(w, &Mine(kB)->SubItems);
    w.FolderCommands().acPasteExecute();
    // The whole list is compared: the cut must send exactly one move and the copy exactly one
    // creation, in this order, both under the wait screen.
    EXPECT_EQ(asked, (std::vector<std::string>{"move waiting", "create waiting"}));
    EXPECT_EQ(WaitScreen(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(Mine(kE1)->ParentItem(), Mine(kA));
    EXPECT_TRUE(Pump([this] { return Mine(kB)->SubItems.Find("e2") != nullptr; }));
}

// Takes a copy of the entry, runs a command that the server or bob's lock stops, and compares
// field by field. In the first case the lock is granted and the update fails, so the window has a
// lock to give back; in the other two it never gets one.
TEST_F(ServerCommands, RefusedLockOrUpdateLeavesTheEntryAsItWasAndUnlocked) {
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    const struct {
        const char* Name;
        const char* Entry;
        bool BobLocks;
        // Also decides the expected dialogs: a new password is confirmed with Yes before the
        // refusal appears, while the editor shows the refusal without a question.
        void (TEntryCommands::*Command)();
        const char* Shown;
    } cases[] = {
        {"new password, update refused", kFrozen, false, &TEntryCommands::acRegeneratePasswordExecute,
         "The server refused the change."},
        {"new password, lock held by bob", kE1, true, &TEntryCommands::acRegeneratePasswordExecute,
         "Object was locked by different user. Please try again later."},
        {"editor, lock held by bob", kE1, true, &TEntryCommands::acModifyExecute,
         "Object was locked by different user. Please try again later."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TInfo2Item& e = *Mine(c.Entry);
        // A detached copy is needed because e is the live entry: a reference to it would change
        // along with it and the comparisons below would prove nothing.
        TInfo2Item before;
        e.AssignTo(before);
        if (c.BobLocks) {
            ASSERT_TRUE(Bob.Requests.LockItem(*Bob.Find(c.Entry)));
        }
        Show(w, &Window->WorkingFile()->Passwords, {c.Entry});
        TDialogScript script;
        QString shown;
        if (c.Command == &TEntryCommands::acRegeneratePasswordExecute) script.Then(Click(QStringLiteral("Yes")));
        script.Then(Click(QStringLiteral("OK"), &shown));
        (w.EntryCommands().*c.Command)();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.Shown))) << shown.toStdString();
        EXPECT_EQ(e.GetPass(), before.GetPass());
        // The history, the change date and the author are compared along with the password,
        // because putting back the password alone would still leave traces of the refused change.
        EXPECT_EQ(e.HistoryItems().Count(), before.HistoryItems().Count());
        EXPECT_EQ(e.CDate(), before.CDate());
        EXPECT_EQ(e.Author, before.Author);
        EXPECT_EQ(Bob.Find(c.Entry)->GetPass(), before.GetPass());
        if (c.BobLocks) {
            // Bob lets go of his own lock first, so that the probe below can meet only a lock left
            // by the window.
            EXPECT_TRUE(Bob.Requests.UnlockItem(*Bob.Find(c.Entry)));
        }
        EXPECT_TRUE(Unlocked({c.Entry}));
    }
}

// A document's content goes to the server and comes from it, with a copy in
// the local container while local copies are kept; offline it comes from there.
TEST_F(ServerCommands, DocumentsTravelThroughTheServerAndTheKeptCopy) {
    OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    // A setting shared by the whole program, so its former value is kept and put back at the end
    // for the tests that follow.
    const bool store = StoreServerFile;
    StoreServerFile = true;
    IEntryEditorHost& host = EntryEditorHost();
    const auto text = [](const TMemoryStream& s) { return s.DataString(); };

    TMemoryStream mine("report of the year");
    host.SaveDocument(*Mine(kE1), mine);
    TMemoryStream theirs;
    // Bob's client gets the content from the server, while the next load reads alice's local
    // container directly. Together they show that one save reached both places.
    ASSERT_TRUE(Bob.Requests.LoadDocument(*Bob.Find(kE1), theirs));
    EXPECT_EQ(text(theirs), "report of the year");
    TMemoryStream kept;
    Window->CurrentFile().LoadDocumentFromDB(*Mine(kE1), kept);
    EXPECT_EQ(text(kept), "report of the year");

    TMemoryStream fromBob("bob's notes");
    // Bob creates this document, so alice's container cannot have it yet. Her first load must
    // fetch it from the server and keep a copy, and the offline load further down depends on that
    // copy.
    ASSERT_TRUE(Bob.Requests.CreateDocument(*Bob.Find(kE2), fromBob));
    TMemoryStream loaded;
    host.LoadDocument(*Mine(kE2), loaded);
    EXPECT_EQ(text(loaded), "bob's notes");
    // The stream is handed over rewound; a reader starting at the end would find it empty.
    EXPECT_EQ(loaded.Position(), 0);

    // Offline only the local container answers; nothing is sent.
    Window->CurrentFile().Offline = true;
    TMemoryStream offline;
    host.LoadDocument(*Mine(kE2), offline);
    EXPECT_EQ(text(offline), "bob's notes");
    Window->CurrentFile().Offline = false;

    // A document the server does not hold: its answer is the error.
    TMemoryStream none;
    try {
        host.LoadDocument(*Mine(kM1), none);
        ADD_FAILURE() << "loaded a document the server does not hold";
    } catch (const Exception& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
        // The exception carries the same text the host reports as the last answer, so a caller may
        // show either.
        EXPECT_EQ(QString::fromUtf8(e.what()), host.LastServerResponse());
    }
    StoreServerFile = store;
}

// A move the server refuses, dropped on the tree or on a folder row of the
// list, shows the server's reason and leaves the entry where it was.
TEST_F(ServerCommands, RefusedMoveShowsTheServersReasonAndLeavesTheEntry) {
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    TInfo2Item& b = *Mine(kB);
    const struct {
        const char* Name;
        std::function<void()> Drop;
    } cases[] = {
        {"onto the folder tree", [&] { w.DragDrop().vtFoldersDragDrop(w.Views().FindFolderNode(&b.SubItems), false); }},
        {"onto a folder row of the list",
         [&] {
             // With the top level shown, folder B is itself a row of the entry list and can be a
             // drop target there. Both cases must end the same way although they pass through
             // different handlers.
             const QModelIndex row = w.Views().EntryModel()->FindEntryNode(&b);
             ASSERT_TRUE(row.isValid());
             w.DragDrop().vtEntriesDragDrop(row, false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(w, &Window->WorkingFile()->Passwords, {kFrozen});
        w.DragDrop().vtEntriesStartDrag();
        TDialogScript script;
        QString shown;
        // Set up before the drop, since the message with the server's reason opens while the drop
        // is still being handled.
        script.Then(Click(QStringLiteral("OK"), &shown));
        c.Drop();
        w.DragDrop().EndDrag();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(shown.contains(QStringLiteral("The server refused the move."))) << shown.toStdString();
        // Compares the list that owns the entry, so an entry removed and added again elsewhere is
        // noticed. Bob's copy has no parent because Frozen lies at the top level.
        EXPECT_EQ(Mine(kFrozen)->Collection(), &Window->WorkingFile()->Passwords);
        EXPECT_EQ(b.SubItems.Count(), 0);
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(Bob.Find(kFrozen)->ParentItem(), nullptr);
    }
}

// Each maintenance dialog locks, sends and unlocks every entry: bob's lock on
// m2 stops it, after which what was sent stays; a refused update puts the
// entry back; and nothing stays locked.
TEST_F(ServerCommands, MaintenanceDialogsLockUpdateAndUnlockEachEntry) {
    // Puts four dialogs through three passes each: stopped by bob's lock on m2, run through for m1
    // to m3, and refused by the server for Frozen. The order in the entries vector is the order
    // the stop is judged by.
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    (void)w;
    using TItems = std::vector<TInfo2Item*>;
    const TItems entries{Mine(kM1), Mine(kM2), Mine(kM3)};
    TInfo2Item& frozen = *Mine(kFrozen);
    for (TInfo2Item* e : {entries[0], entries[1], entries[2], &frozen}) e->LastAccessed = 0;  // listed as never used
    // Answers every window the dialog opens: the form by fill, questions with
    // Yes, and any other message with OK, keeping its text.
    const auto answer = [](TDialogScript& script, QString& shown, std::function<bool(QWidget*)> fill = {}) {
        // Offers the same step up to four times because the dialogs open different numbers of
        // windows. For that reason the cases do not ask whether the script is done.
        for (int i = 0; i < 4; ++i)
            script.Then([&shown, fill](QWidget* d) {
                if (fill && fill(d)) return true;
                auto* box = qobject_cast<QMessageBox*>(d);
                if (!box) return false;
                // A box with a Yes button counts as a question. Only the text of other boxes is
                // kept, and a later message replaces an earlier one, so shown ends up with the
                // last report.
                const bool question = box->standardButtons() & QMessageBox::Yes;
                if (!question) shown = box->text();
                QAbstractButton* b = box->button(question ? QMessageBox::Yes : QMessageBox::Ok);
                TDialogScript::Later([b] { b->click(); });
                return true;
            });
    };
    const struct {
        const char* Name;
        std::function<void(const TItems&, QString& shown)> Run;
        // Whether the entry carries the dialog's change.
        std::function<bool(const TInfo2Item&)> Changed;
        // Whether the entries before m2 keep their change when it stops (the
        // dialogs that lock everything first change nothing), and the report names them.
        bool ChangesBeforeStop, NamesChanged;
    } cases[] = {
        {"clean-up: delete history",
         [&](const TItems& items, QString& shown) {
             // The form is built and driven without being shown as a dialog; the script handles
             // just the questions and messages it raises. Rows of entries outside items are
             // unchecked, as they may be listed as never used as well.
             TfrmOldPasswords frm(nullptr, w.DatabaseSession(), false);
             frm.chkShowNeverUsed->setChecked(true);
             for (TEntryRow* r : EntryRows(frm.vtEntries))
                 r->SetChecked(std::find(items.begin(), items.end(), r->Entry(Window->WorkingFile())) != items.end());
             TDialogScript script;
             answer(script, shown);
             frm.acDeleteHistoryExecute();
         },
         [](const TInfo2Item& e) { return e.HistoryItems().Count() == 0; }, true, false},
        {"search and replace",
         [&](const TItems&, QString& shown) {
             // The entries to change are those with the user name "user".
             TfrmSearchAndReplace frm(nullptr, Window->WorkingFile());
             // This case ignores items and goes by the login. In the stopped pass m1 becomes
             // "member"; the second pass finds m2 and m3; in the third, Frozen alone still has
             // "user". An entry left with that login would be drawn into the wrong pass.
             frm.edtSearchFor->setText(QStringLiteral("user"));
             frm.edtReplaceWith->setText(QStringLiteral("member"));
             frm.btnSearchClick();
             TDialogScript script;
             answer(script, shown);
             frm.Replace();
         },
         [](const TInfo2Item& e) { return e.GetLogin() == "member"; }, true, true},
        {"several entries",
         [&](const TItems& items, QString& shown) {
             TDialogScript script;
             // This form is opened inside EditMultipleEntries, so it can be reached only through
             // the script, which tries fill before it looks for a message box.
             answer(script, shown, [](QWidget* d) {
                 auto* f = qobject_cast<TfrmMultipleObjects*>(d);
                 if (!f) return false;
                 f->memComments->setPlainText(QStringLiteral("checked"));
                 TDialogScript::Later([f] { f->btnOK->click(); });
                 return true;
             });
             EditMultipleEntries(*w.WorkingFile(), items);
         },
         [](const TInfo2Item& e) { return e.GetComment() == "checked"; }, false, false},
        {"type change",
         [&](const TItems& items, QString& shown) {
             TDialogScript script;
             answer(script, shown, [](QWidget* d) {
                 auto* f = qobject_cast<TfrmChangeType*>(d);
                 if (!f) return false;
                 // The type's value serves as the index in the box, so this works only while the
                 // box lists the types in the order of their values.
                 f->cbNewType->setCurrentIndex(icInformation);
                 TDialogScript::Later([f] { f->btnOK->click(); });
                 return true;
             });
             ChangeEntryType(*w.WorkingFile(), items);
         },
         [](const TInfo2Item& e) { return e.InfoClass() == icInformation; }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stopped by bob's lock on m2.
        ASSERT_TRUE(Bob.Requests.LockItem(*Bob.Find(kM2)));
        QString shown;
        c.Run(entries, shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("Object was locked by different user"))) << shown.toStdString();
        if (c.ChangesBeforeStop) {
            // Polled on bob's copy, since what was sent before the stop has to survive on the
            // server and not just in the window. The dialogs that lock everything first must not
            // have touched m1 at all.
            EXPECT_TRUE(Pump([&] { return c.Changed(*Bob.Find(kM1)); }));
            if (c.NamesChanged) {
                EXPECT_TRUE(shown.contains(QStringLiteral("m1")) && shown.contains(QStringLiteral("m2")));
            }
        } else {
            EXPECT_FALSE(c.Changed(*Mine(kM1)));
        }
        EXPECT_FALSE(c.Changed(*Mine(kM2)));
        EXPECT_FALSE(c.Changed(*Mine(kM3)));
        EXPECT_TRUE(Bob.Requests.UnlockItem(*Bob.Find(kM2)));
        // m1 may have been locked before the stop and m3 after it in the list; neither may stay
        // locked once the dialog has given up.
        EXPECT_TRUE(Unlocked({kM1, kM3}));

        // Through.
        c.Run(entries, shown);
        // Both copies must carry the change for all three entries. Where m1 kept its change from
        // the stopped pass, it simply counts as done already.
        EXPECT_TRUE(Pump([&] {
            for (const char* fp : {kM1, kM2, kM3})
                if (!c.Changed(*Bob.Find(fp)) || !c.Changed(*Mine(fp))) return false;
            return true;
        })) << Server->Log();
        EXPECT_TRUE(Unlocked({kM1, kM2, kM3}));

        // The server refuses the update: the entry is as it was.
        frozen.SetLogin("user");
        // The clean-up counts an entry as changed when its history is empty, so Frozen needs an
        // item to begin with. Since the refusal brings the history back, the item is normally
        // added once and serves the later dialogs too.
        if (frozen.HistoryItems().Count() == 0) frozen.AddToHistory(frozen.EditHistoryItems());
        TInfo2Item before;
        frozen.AssignTo(before);
        // Cleared so that a message left from an earlier pass cannot pass for the refusal.
        shown.clear();
        c.Run({&frozen}, shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("The server refused the change."))) << shown.toStdString();
        EXPECT_FALSE(c.Changed(frozen));
        EXPECT_EQ(frozen.CDate(), before.CDate());
        EXPECT_EQ(frozen.HistoryItems().Count(), before.HistoryItems().Count());
        EXPECT_EQ(frozen.GetComment(), before.GetComment());
        EXPECT_TRUE(Unlocked({kFrozen}));
        frozen.SetLogin({});  // out of the next replacement's way
        EXPECT_TRUE(FingerPrintsUnique(*Window->WorkingFile()));
    }
}

// First goes through the real wizard to see what it offers, then bypasses it to see what the
// server itself accepts, and last revokes an entry the server knows and one it does not.
TEST_F(ServerCommands, GrantsGiveOnlyHeldRightsAndRevocationsTellTheirResult) {
    TfrmPassMain& w = OpenOnServer("shared.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    const int before = Window->WorkingFile()->AccessPermissions.Count();

    // The wizard lists the server's users but not alice herself, and offers only what she holds.
    Show(w, &Window->WorkingFile()->Passwords, {kSBank});
    QStringList users;
    // Both start with the opposite of what is expected, so a script that never ran cannot pass.
    bool modifyOffered = true, readOffered = false;
    {
        TDialogScript script;
        script.Then([&](QWidget* d) {
            if (!qobject_cast<TfrmGrantAccess*>(d)) return false;
            auto* list = dialog_steps::Find<QTreeWidget>(d, "vtUsers");
            for (int i = 0; i < list->topLevelItemCount(); ++i) users << list->topLevelItem(i)->text(0);
            modifyOffered = dialog_steps::Find<QCheckBox>(d, "chkModify")->isEnabled();
            readOffered = dialog_steps::Find<QCheckBox>(d, "chkRead")->isEnabled();
            if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
            dialog_steps::Find<QCheckBox>(d, "chkRead")->setChecked(true);
            auto* next = dialog_steps::Find<QPushButton>(d, "btnNext");
            // The wizard needs two presses: this one leaves the first page, and the queued one
            // confirms after the page has changed.
            next->click();
            TDialogScript::Later([next] { next->click(); });
            return true;
        });
        w.EntryCommands().acGrantAccessExecute();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(users, QStringList{QStringLiteral("bob")});
    EXPECT_FALSE(modifyOffered);
    EXPECT_TRUE(readOffered);
    ASSERT_EQ(Window->WorkingFile()->AccessPermissions.Count(), before + 1);
    // A new grant is appended, so the old count is its index: with the three records of the shared
    // database, before is 3 and the grant is item 3 of now 4.
    const TPWDAccessRights& grant = Window->WorkingFile()->AccessPermissions.GetItem(before);
    EXPECT_EQ(grant.UserID, "U-bob");
    EXPECT_EQ(grant.Issuer, "A1");
    EXPECT_EQ(grant.ItemAllowRights.Values(kSBank), std::to_string(arUse | arRead));

    // Rights she does not hold are refused by the server too, and not kept.
    const struct {
        // Alice is denied change and delete on SBank, so a mask with either bit must be refused as
        // a whole, even though it also holds rights she has.
        uint32_t Rights;
        bool Accepted;
    } grants[] = {{arUse | arRead, true}, {arUse | arModify, false}, {arUse | arRead | arDelete, false}};
    for (const auto& g : grants) {
        SCOPED_TRACE(g.Rights);
        // Takes the wizard's place and returns a finished grant. The wizard would not offer the
        // rights she lacks, so this is the way to bring them before the server's check.
        w.EntryCommands().EntryDialogs.ShowGrantAccess = [&](TInfo2Item& entry, TPWDAccessRights& rights) {
            rights.UserID = "U-bob";
            rights.Issuer = "A1";
            rights.Attr = arUse;
            rights.ItemAllowRights.Add(entry.FingerPrint() + "=" + std::to_string(g.Rights));
            return true;
        };
        // Taken anew in each round because an accepted grant stays in the list and raises the
        // count for the next.
        const int count = Window->WorkingFile()->AccessPermissions.Count();
        TDialogScript script;
        QString shown;
        if (!g.Accepted) script.Then(Click(QStringLiteral("OK"), &shown));
        w.EntryCommands().acGrantAccessExecute();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(Window->WorkingFile()->AccessPermissions.Count(), count + (g.Accepted ? 1 : 0));
        if (!g.Accepted) {
            EXPECT_EQ(shown, QStringLiteral("Access denied."));
        }
    }

    // Revoking: the server takes an entry it holds, and refuses one it does not know.
    TInfo2Item& local = Window->WorkingFile()->Passwords.Add();
    local.ID = "Only here";
    w.Views().BuildTree();
    const struct {
        const char* Entry;
        const char* Shown;
    } revocations[] = {{kSBank, "The access rights of the selected entries were revoked."},
                       {nullptr, "Object not found on server."}};
    for (const auto& r : revocations) {
        SCOPED_TRACE(r.Shown);
        Show(w, &Window->WorkingFile()->Passwords);
        // The local entry has no fixed fingerprint to pass to Show, so the row is found by the
        // entry itself; a null Entry in the table stands for it.
        const QModelIndex row = w.Views().EntryModel()->FindEntryNode(r.Entry ? Mine(r.Entry) : &local);
        w.vtEntries->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        TDialogScript script;
        QString shown;
        script.Then(Click(QStringLiteral("Yes"))).Then(Click(QStringLiteral("OK"), &shown));
        w.EntryCommands().acRevokeAccessExecute();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(shown.contains(QString::fromLatin1(r.Shown))) << shown.toStdString();
    }
}

TEST_F(ServerCommands, SharedEntriesDeleteWhatTheServerTakes) {
    TfrmPassMain& w = OpenOnServer("shared.pswd");
    ASSERT_TRUE(Window->WorkingFile());
    (void)w;
    // A grant the server never heard of beside the one it holds.
    TPWDAccessRights& unknown = Window->WorkingFile()->AccessPermissions.AddEmpty();
    unknown.ID = "G9";
    unknown.UserID = "U-bob";
    unknown.Issuer = "A1";
    unknown.ItemAllowRights.Add(std::string(kSealed) + "=" + std::to_string(arUse));
    TfrmShares frm;
    // Loaded after G9 was added, so the dialog shows both grants alice issued. Her own rights P0
    // and U-carol's seal S1 are not among the two rows.
    frm.Load(*Window->WorkingFile());
    auto* list = dialog_steps::Find<QTreeWidget>(&frm, "lvPermissions");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The rows by the entry they share: SBank for G1, Sealed for G9.
    const auto revoke = [&](const QString& entry, QString* shown) {
        // Selects by the shared entry's name and revokes through the dialog's own action. A
        // refusal raises a second box to be closed; a success does not, so null for shown also
        // means that no message is expected.
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == entry) list->topLevelItem(i)->setSelected(true);
        TDialogScript script;
        script.Then(Click(QStringLiteral("Yes")));
        if (shown) script.Then(Click(QStringLiteral("Close"), shown));
        frm.findChild<QAction*>(QStringLiteral("acRevoke"))->trigger();
        EXPECT_TRUE(script.Done());
    };
    QString shown;
    revoke(QStringLiteral("Sealed"), &shown);
    EXPECT_EQ(shown, QStringLiteral("Object not found on server."));
    // The refused grant must stay in the local list, or the window would claim a revocation the
    // server did not make. G1, which the server holds, goes from the list and the dialog alike.
    EXPECT_NE(Window->WorkingFile()->AccessPermissions.FindByFingerPrint("G9"), nullptr);
    revoke(QStringLiteral("SBank"), nullptr);
    EXPECT_EQ(Window->WorkingFile()->AccessPermissions.FindByFingerPrint("G1"), nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 1);
}

TEST_F(ServerCommands, SealIsBrokenOnlyAfterTheServerApproved) {
    TfrmPassMain& w = OpenOnServer("shared.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    TInfo2Item& sealed = *Mine(kSealed);
    // The window's own record of the seal, not a copy: the test reads each change of status from
    // it and sets it by hand in the second part.
    TPWDAccessRights& seal = *Window->WorkingFile()->AccessPermissions.FindByFingerPrint("S1");
    ASSERT_EQ(sealed.GetSealStatus(), ssSealed);
    const auto query = [](std::function<void(TfrmSealQuery&)> step) {
        return Fill<TfrmSealQuery>(std::move(step));
    };
    Show(w, &Window->WorkingFile()->Passwords, {kSealed});

    // The request for approval goes with its reason; the entry stays closed.
    {
        TDialogScript script;
        script.Then(query([](TfrmSealQuery& f) {
            // The reason goes in first and the actions are brought up to date by hand, so that the
            // OK button reflects the text by the time the queued click arrives.
            f.reReasonForAccess->setPlainText(QStringLiteral("audit"));
            f.UpdateActions();
            TDialogScript::Later([&f] { f.bbnOk->click(); });
        }));
        w.EntryCommands().acModifyExecute();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(seal.SealStatus, uint32_t(ssWaiting));
    EXPECT_NE(Server->Log().find("request 90881 shared.pswd audit"), std::string::npos) << Server->Log();

    // Approved as far as this copy knows, but not yet on the server: the break is refused and the dialog stays.
    seal.SealStatus = ssApproved;
    {
        TDialogScript script;
        QString shown;
        // Three windows in a row: the query confirmed with OK, the server's refusal, and the query
        // once more, still open. It has to be cancelled or the command would not return.
        script.Then(query([](TfrmSealQuery& f) { TDialogScript::Later([&f] { f.bbnOk->click(); }); }))
            .Then(Click(QStringLiteral("OK"), &shown))
            .Then(query([](TfrmSealQuery& f) { TDialogScript::Later([&f] { f.bbnCancel->click(); }); }));
        w.EntryCommands().acModifyExecute();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, QStringLiteral("Access denied."));
    }
    // The refusal must leave the status at approved; a seal marked broken here would open the
    // entry without the server's consent.
    EXPECT_EQ(seal.SealStatus, uint32_t(ssApproved));

    // The approver agrees: the seal breaks and the entry opens.
    TCSDataPacket approve;
    approve.dwRequestType = 99002;
    SetPacketText(approve, "S1");
    // Sent from bob's connection with the seal's ID as its text. The window's copy already says
    // approved, so the server's state is the one thing that differs from the attempt before.
    ASSERT_TRUE(Bob.Client.Request(approve));
    TDialogScript script;
    // This time the editor follows the query directly. It is cancelled, so the broken seal is the
    // command's one effect on the entry.
    script.Then(query([](TfrmSealQuery& f) { TDialogScript::Later([&f] { f.bbnOk->click(); }); }))
        .Then(Fill<TfrmNewModPasswd>([](TfrmNewModPasswd& f) { TDialogScript::Later([&f] { f.btnCancel->click(); }); }));
    w.EntryCommands().acModifyExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(seal.SealStatus, uint32_t(ssBroken));
    EXPECT_EQ(sealed.GetSealStatus(), ssNone);
}

// Another user deletes the entry an open editor works on: the entry stays
// until the editor has closed, and goes then.
TEST_F(ServerCommands, ARemovalWaitsForTheOpenEditorOfItsEntry) {
    TfrmPassMain& w = OpenOnServer("team.pswd");
    ASSERT_TRUE(Window->WorkingFile() && Bob.Db);
    Show(w, &Mine(kA)->SubItems, {kBank});
    bool keptWhileOpen = false;
    TDialogScript script;
    script.Then(Fill<TfrmNewModPasswd>([&](TfrmNewModPasswd& f) {
        // Queued so that it runs while the editor is open and waiting for input. The form is
        // captured as a pointer of its own because the step has returned by then.
        TDialogScript::Later([&, form = &f] {
            EXPECT_TRUE(Bob.Requests.DeleteItems({kBank}, "gone"));
            // A pending request shows that the removal has arrived at the window and is being held
            // back. Without this wait the entry could still be there merely because the message
            // was on its way.
            EXPECT_TRUE(Pump([] { return ProgramServerSession().Requests().PendingCount() > 0; }));
            keptWhileOpen = Mine(kBank) != nullptr;
            // The editor is closed with a change made, the harder case, as OK still writes to the
            // entry that is due to go.
            form->edtDescription->setText(QStringLiteral("Bank edited"));
            form->btnOK->click();
        });
    }));
    w.EntryCommands().acModifyExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(keptWhileOpen) << "the editor's entry was freed under it";
    // Once the editor has closed, the held removal is carried out during event processing, so it
    // is waited for. The edit does not bring the entry back.
    EXPECT_TRUE(Pump([this] { return Mine(kBank) == nullptr; }));
    EXPECT_TRUE(FingerPrintsUnique(*Window->WorkingFile()));
}
