/*
 * Checks the rules that let an action on a database, an entry or an address go on, or stop it by
 * throwing EAbort. The fixture opens a database with its policy switched on, and the tests set
 * rights, seals, warnings or the answers of the test environment before asking. Most go through
 * Check, which runs one check, answers its message box and turns the result into a TOutcome to
 * compare. Tests that need other clicks than OK arm their own TModalAnswer. A silent check is
 * expected to show no box, whatever it decides.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include "HeldDatabase.h"
#include "StorageTestEnv.h"
#include "base/Exceptions.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/TaskDialog.h"

using namespace nv;

namespace {

// What a check did: returned or aborted, and the message it showed.
struct TOutcome {
    bool Aborted = false;
    QString Message;
    // Compares both fields, so a refusal with the wrong message fails as surely as a missing
    // refusal.
    bool operator==(const TOutcome&) const = default;
};

// Lets GoogleTest print a readable outcome when a comparison fails; it is found because it stands
// in the namespace of TOutcome.
std::ostream& operator<<(std::ostream& os, const TOutcome& o) {
    return os << (o.Aborted ? "aborted" : "returned") << " \"" << o.Message.toStdString() << "\"";
}

// Runs a check, closing (with OK) any message box it shows.
template <class F>
TOutcome Check(F check) {
    TOutcome out;
    // Armed before the check runs, since a modal box blocks the call until it is answered. If no
    // box appears, Message stays empty, and that is how a silent outcome is told from a spoken
    // one.
    TModalAnswer answer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // ASSERT returns from the handler alone, not from the test, but it keeps the null box from
        // being used below.
        ASSERT_NE(box, nullptr);
        out.Message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    try {
        // EAbort is the one exception taken as a refusal; another one passes through and fails the
        // test.
        check();
    } catch (const EAbort&) {
        out.Aborted = true;
    }
    return out;
}

// Without an argument this is a refusal that showed no message box.
TOutcome Refused(const char* message = "") {
    return {true, QString::fromUtf8(message)};
}
const TOutcome kReturned{false, {}};

class PolicyChecksTest : public StorageTest {
protected:
    void SetUp() override {
        // The base set-up and Start come first, because Storage is used right after them.
        StorageTest::SetUp();
        Start();
        Storage->SetSession(&Session);
        SettingsContainer = &Settings;
        // The rights count while this is on. Tests that switch it off expect the same questions to
        // pass.
        Db.AccessPolicy = true;
    }
    // The tests go on using the returned reference after adding more entries to the same list, so
    // the list must not move its items. The ID is also the name by which a seal query is recorded.
    TInfo2Item& AddEntry(TInfo2Items& list, const char* id, bool folder = false) {
        TInfo2Item& e = list.Add();
        e.ID = id;
        e.SetIsGroup(folder);
        return e;
    }
    // Seals the entry (and what lies below it) with a grant of another issuer.
    void Seal(const TInfo2Item& item, uint32_t status) {
        TPWDAccessRights& grant = Db.AccessPermissions.Add();
        grant.UserID = "someone";
        grant.SealStatus = status;
        // The grant names the item by its fingerprint, so it belongs to this item and not to its
        // place in the tree.
        grant.ItemAllowRights.Add(item.FingerPrint() + "=1");
    }

    // Must stay above Db, whose initialiser opens the database in this session; members are
    // initialised in the order they are declared.
    TSession Session;
    TPassFile& Db = OpenNewDatabase(Session);
    TSettingsContainer Settings;
};

}  // namespace

TEST_F(PolicyChecksTest, FeaturesAgainstTheDatabaseRights) {
    // Rights and questions are bit masks, and a question may hold several bits. 0x408 asks 0x400
    // and 0x8 together and gets the message of 0x8, the deletion. 0x30 asks 0x10 and 0x20; since
    // 0x10 is not tested, the refusal comes from 0x20. The last row grants the lower 16 bits and
    // asks for the next one up.
    const struct {
        uint32_t rights;
        uint32_t asked;
        TOutcome outcome;
    } cases[] = {
        {0xFFFFFFFF, 0xFFFFFFFF, kReturned},
        {0x1, 0x1, kReturned},
        {0x0, 0x1, Refused("Reading of passwords is disabled.")},
        // Several refused: the first in table order.
        {0x0, 0x408, Refused("Deleting of entries is disabled.")},
        {0x0, 0x3, Refused("Reading of passwords is disabled.")},
        // 0x10 is no feature: never tested.
        {0x0, 0x10, kReturned},
        {0x0, 0x30, Refused("This feature is disabled in Norvane Enterprise Server.")},
        {0x1, 0x80, Refused("This feature is disabled in Norvane Enterprise Server.")},
        {0x0, 0x100, Refused("Printing of entries is disabled in Norvane Enterprise Server.")},
        {0x0, 0x200, Refused("Export of entries is disabled in Norvane Enterprise Server.")},
        {0x0, 0x400, Refused("Saving the database is disabled in Norvane Enterprise Server.")},
        {0xFFFF, 0x10000, Refused("Synchronizing of the database was disabled on the Norvane Enterprise Server.")},
    };
    for (const auto& c : cases) {
        Db.AccessRights = c.rights;
        EXPECT_EQ(Check([&] { EXPECT_TRUE(Storage->CheckPolicy(c.asked)); }), c.outcome) << std::hex << c.asked;
        // Silent checks refuse the same without a word.
        const TOutcome silent = c.outcome.Aborted ? Refused() : kReturned;
        // The second argument makes the check silent. It still throws, so a caller has to be ready
        // for EAbort in both modes.
        EXPECT_EQ(Check([&] { Storage->CheckPolicy(c.asked, true); }), silent) << std::hex << c.asked;
    }
    // No right is granted here, so what lets the next question pass can only be the policy being
    // off.
    Db.AccessRights = 0;
    Db.AccessPolicy = false;
    EXPECT_EQ(Check([&] { Storage->CheckPolicy(0xFFFFFFFF); }), kReturned);
    // With no database in the session the check passes as it does without a policy.
    const auto closed = Session.Release();
    EXPECT_EQ(Check([&] { Storage->CheckPolicy(0xFFFFFFFF); }), kReturned);
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(PolicyChecksTest, ItemActionsAgainstTheEntryRights) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Mail");
    TInfo2Item& folder = AddEntry(Db.Passwords, "Shared", true);
    // An entry without flags of its own may be read, changed and deleted. A deny flag beats an
    // allow flag for the same right, as the row with arModify in both columns shows. The deny of
    // one right leaves the others alone: arDelete refuses 0x8 but lets 0x2 pass. In the last row
    // 0x9 is 0x1 and 0x8 together; both are denied, and the message is that of reading.
    const struct {
        uint32_t allow, deny;
        bool folderItem;
        uint32_t asked;
        TOutcome outcome;
    } cases[] = {
        {0, 0, false, 0x1 | 0x2 | 0x8, kReturned},
        {0, arRead, false, 0x1, Refused("Access to the entry is disabled.")},
        {arModify, arModify, false, 0x2, Refused("Modifying of existing entries is disabled.")},
        {0, arDelete, false, 0x8, Refused("Deleting of entries is disabled.")},
        {0, arDelete, false, 0x2, kReturned},
        // Share and seal: the database grants neither unless it says so.
        {0, 0, false, 0x20000, Refused("This feature is disabled in Norvane Enterprise Server.")},
        {arShare, 0, false, 0x20000, kReturned},
        {arSeal, 0, false, 0x40000, kReturned},
        // Adding into a folder asks its insert right, not its modify right.
        {arModify, arInsert, true, 0x4, Refused("Adding of new entries is disabled.")},
        {arInsert, arModify, true, 0x4, kReturned},
        // Order of the tests: read before delete.
        {0, arRead | arDelete, false, 0x9, Refused("Access to the entry is disabled.")},
    };
    for (const auto& c : cases) {
        TInfo2Item& item = c.folderItem ? folder : entry;
        item.AccessAllowFlag = c.allow;
        item.AccessDenyFlag = c.deny;
        EXPECT_EQ(Check([&] { EXPECT_TRUE(Storage->CheckItemPolicy(&item, c.asked)); }), c.outcome)
            << std::hex << c.asked << " deny " << c.deny;
        const TOutcome silent = c.outcome.Aborted ? Refused() : kReturned;
        // The third argument holds the flags asked of the entries below a folder, here none; the
        // fourth makes the check silent.
        EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&item, c.asked, 0, true); }), silent) << std::hex << c.asked;
        // The rows share these two items, so no row may leave its flags behind for what follows.
        item.AccessAllowFlag = item.AccessDenyFlag = 0;
    }
    // Without a database or an entry there is nothing to refuse.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(nullptr, 0xFFFFFFFF); }), kReturned);
    // Held by name until the test ends, because entry came from that database and is still used
    // below.
    const auto closed = Session.Release();
    entry.AccessDenyFlag = 0xFFFFFFFF;
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x8); }), kReturned);
}

TEST_F(PolicyChecksTest, SecondPasswordComesFirstWhateverThePolicy) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Bank");
    Db.AccessPolicy = false;
    // The user's answer to the second password prompt: false means it was refused.
    Tools.SecondPasswordAnswer = false;
    // Refused without a message although the check is not silent: the prompt has already spoken to
    // the user.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x1); }), Refused());
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x2); }), Refused());
    // Reading and changing each prompted once. The count then stays at 2 for the deletion and
    // reaches 3 with the last read.
    EXPECT_EQ(Tools.Prompted.size(), 2u);
    // Deleting needs no second password, and without policy nothing else is asked.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x8); }), kReturned);
    EXPECT_EQ(Tools.Prompted.size(), 2u);
    Tools.SecondPasswordAnswer = true;
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x1); }), kReturned);
    EXPECT_EQ(Tools.Prompted.size(), 3u);
}

TEST_F(PolicyChecksTest, SealedEntriesAskBeforeUse) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Vault");
    Seal(entry, 2);
    // The status is looked up through the grant, so this proves that Seal took hold before the
    // rest relies on it.
    ASSERT_EQ(entry.GetSealStatus(), 2);
    // Deleting passes the seal test; using, reading and changing ask.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x8); }), kReturned);
    EXPECT_TRUE(Main.SealQueries.empty());
    for (uint32_t asked : {0x2000u, 0x1u, 0x2u}) {
        Main.SealQueries.clear();
        // The same question is put twice, first with the seal query declined, then with it
        // accepted, so the answer alone decides the outcome.
        Main.SealAnswer = false;
        EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, asked); }), Refused()) << asked;
        EXPECT_EQ(Main.SealQueries, std::vector<std::string>{"Vault"}) << asked;
        Main.SealAnswer = true;
        EXPECT_EQ(Check([&] { EXPECT_TRUE(Storage->CheckItemPolicy(&entry, asked)); }), kReturned) << asked;
    }
    // Silent checks do not ask.
    Main.SealQueries.clear();
    // SealAnswer is still true from the loop, so this refusal does not come from a declined query.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x2000, 0, true); }), Refused());
    EXPECT_TRUE(Main.SealQueries.empty());
    // A refused right wins over the seal query.
    entry.AccessDenyFlag = arModify;
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&entry, 0x2); }),
              Refused("Modifying of existing entries is disabled."));
    EXPECT_TRUE(Main.SealQueries.empty());
}

TEST_F(PolicyChecksTest, EntriesBelowAFolder) {
    // The tree is Team with Sub and Plain in it, and Deep inside Sub. The sealed entry thus lies
    // two levels down, and a check that looked at the direct children alone would miss it.
    TInfo2Item& folder = AddEntry(Db.Passwords, "Team", true);
    TInfo2Item& sub = AddEntry(folder.SubItems, "Sub", true);
    TInfo2Item& deep = AddEntry(sub.SubItems, "Deep");
    AddEntry(folder.SubItems, "Plain");
    Seal(deep, 1);
    // A sealed entry below counts as unreadable; the folder itself is not sealed.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&folder, 0x8, 0x1); }), Refused("Access to the entry is disabled."));
    EXPECT_TRUE(Main.SealQueries.empty());
    // With no flags for the entries below, the sealed one does not matter.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&folder, 0x8, 0); }), kReturned);
    // A seal does not stand in the way of deletion, below a folder just as on the entry itself.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&folder, 0x8, 0x8); }), kReturned);
    // The denied right sits on a subfolder, so folders below are tested as well as plain entries.
    sub.AccessDenyFlag = arDelete;
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&folder, 0x8, 0x8); }), Refused("Deleting of entries is disabled."));
    // Sub-entry flags on an entry that is no folder are not looked at.
    sub.AccessDenyFlag = 0;
    // Deep is sealed and would fail 0x1 as an item below a folder, yet it passes here because it
    // is asked for 0x8 alone.
    EXPECT_EQ(Check([&] { Storage->CheckItemPolicy(&deep, 0x8, 0x1); }), kReturned);
}

TEST_F(PolicyChecksTest, ServerCondition) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "VPN");
    entry.ServerRqrd = true;
    // A local database has no server to ask.
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), kReturned);
    Db.NVServer = "srv.example.org";
    const char* kRefusal =
        "An active connection to Norvane Server at \"srv.example.org\" is required to access this entry.";
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), Refused(kRefusal));
    // The silent check refuses too, without the text that names the server.
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry, true); }), Refused());
    // Being connected is not enough; the host must be the database's own server.
    Manager.Connected = true;
    Manager.Host = "other.example.org";
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), Refused(kRefusal));
    // Host names are compared without regard to letter case.
    Manager.Host = "SRV.Example.org";
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), kReturned);
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(nullptr); }), kReturned);
}

TEST_F(PolicyChecksTest, WarningConditionByLevel) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Prod");
    entry.SetWarnMsg("Production system: changes are logged.");
    // Level 0 does not ask: it posts a notification and lets the call go on.
    entry.WarnLvl = 0;
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), kReturned);
    ASSERT_EQ(Main.Notifications.size(), 1u);
    EXPECT_EQ(Main.Notifications[0].Text, QString::fromStdString(entry.WarnMsg()));
    EXPECT_EQ(Main.Notifications[0].Flags, nfWarning);
    EXPECT_EQ(Main.Notifications[0].Timeout, 5000);

    for (uint8_t level : {1, 2}) {
        entry.WarnLvl = level;
        // For levels 1 and 2 a silent check passes without showing the warning.
        EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry, true); }), kReturned);
        // OK goes on (Run clicks OK) ...
        EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }),
                  (TOutcome{false, QString::fromStdString(entry.WarnMsg())}));
        // ... Cancel refuses.
        TModalAnswer cancel([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click(); });
        // Cancel was armed just above and lives to the end of this round. The handlers inside
        // Check are gone by then, so one handler at a time waits for a box.
        EXPECT_THROW(Storage->CheckConditionalAccess(&entry), EAbort);
        EXPECT_TRUE(cancel.Fired());
    }
    entry.WarnLvl = 3;
    // Unlike levels 1 and 2, level 3 refuses a silent check, which has no way to get the box
    // ticked.
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry, true); }), Refused());
    entry.WarnLvl = 9;
    // A level beyond the known ones passes and shows nothing.
    EXPECT_EQ(Check([&] { Storage->CheckConditionalAccess(&entry); }), kReturned);
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST_F(PolicyChecksTest, LevelThreeWantsTheBoxTicked) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Root");
    entry.SetWarnMsg("Root access.");
    entry.WarnLvl = 3;
    struct {
        QString caption, title, box;
        // The starting values are the opposite of what is expected below, so a handler that never
        // ran cannot pass.
        bool okAtFirst = true, okAfterTick = false, okAfterUntick = true;
    } seen;
    auto drive = [&](bool confirm) {
        // confirm is captured by value, since the handler runs after drive has returned; seen
        // lives in the test and may be captured by reference.
        return TModalAnswer([&, confirm](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            auto* check = box->findChild<QCheckBox*>(QStringLiteral("VerificationCheckBox"));
            auto* ok = box->findChild<QPushButton*>(QStringLiteral("btnCustom0"));
            ASSERT_TRUE(check && ok);
            seen.caption = box->windowTitle();
            seen.title = box->text();
            seen.box = check->text();
            seen.okAtFirst = ok->isEnabled();
            // The first click ticks the box, the second unticks it, and OK must follow both times.
            // To confirm, a third click is needed, because OK is disabled after the second.
            check->click();
            seen.okAfterTick = ok->isEnabled();
            check->click();
            seen.okAfterUntick = ok->isEnabled();
            if (confirm) {
                check->click();
                ok->click();
            } else {
                // Cancel works with the box unticked, so the user can leave without agreeing.
                box->button(QMessageBox::Cancel)->click();
            }
        });
    };
    {
        // The inner block ends this handler before the second one is armed.
        auto answer = drive(true);
        EXPECT_NO_THROW(Storage->CheckConditionalAccess(&entry));
        EXPECT_TRUE(answer.Fired());
    }
    EXPECT_EQ(seen.caption, ApplicationTitle());
    EXPECT_TRUE(seen.title.contains(QStringLiteral("Warning")));
    EXPECT_TRUE(seen.title.contains(QStringLiteral("Root access.")));
    EXPECT_EQ(seen.box, QStringLiteral("Agree"));
    EXPECT_FALSE(seen.okAtFirst);
    EXPECT_TRUE(seen.okAfterTick);
    EXPECT_FALSE(seen.okAfterUntick);

    // A text of the entry's own takes the place of the default Agree on the check box.
    entry.SetWarnVerify("I take the responsibility");
    auto answer = drive(false);
    EXPECT_THROW(Storage->CheckConditionalAccess(&entry), EAbort);
    EXPECT_EQ(seen.box, QStringLiteral("I take the responsibility"));
}

TEST_F(PolicyChecksTest, LaunchWarningTrustsOnlyWhatTheUserTicked) {
    const std::string url = "/usr/bin/gnome-calculator";
    // Each case: clicks on the box, then the button chosen.
    const struct {
        int ticks;
        bool allow;
        bool aborted;
        bool trusted;
    } cases[] = {
        {0, true, false, false},
        {2, true, false, false},
        {1, false, true, false},
        {1, true, false, true},
    };
    for (const auto& c : cases) {
        // The last row adds the address, and a trusted address would bring up no window, so each
        // row starts from an empty list.
        Settings.TrustedURIs.Clear();
        QString title, allow, deny, def;
        TModalAnswer answer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->text();
            allow = box->findChild<QPushButton*>(QStringLiteral("btnCustom0"))->text();
            deny = box->findChild<QPushButton*>(QStringLiteral("btnCustom1"))->text();
            // Refusing has to be the default button, so a hasty Return does not launch anything.
            // Without a default button the text is empty and the comparison below fails.
            def = box->defaultButton() ? box->defaultButton()->text() : QString();
            EXPECT_FALSE(box->iconPixmap().isNull());
            auto* check = box->findChild<QCheckBox*>(QStringLiteral("VerificationCheckBox"));
            for (int i = 0; i < c.ticks; ++i) check->click();
            box->findChild<QPushButton*>(c.allow ? QStringLiteral("btnCustom0") : QStringLiteral("btnCustom1"))
                ->click();
        });
        bool aborted = false;
        try {
            // Called outside Check, whose handler would click OK, a button this test does not use.
            Storage->CheckURLonLaunch(url);
        } catch (const EAbort&) {
            aborted = true;
        }
        EXPECT_TRUE(answer.Fired());
        EXPECT_EQ(aborted, c.aborted) << c.ticks << c.allow;
        // The address is remembered when the box is ticked and the launch allowed; ticking and
        // then refusing leaves the list empty.
        EXPECT_EQ(Settings.TrustedURIs.IndexOf(url) >= 0, c.trusted) << c.ticks << c.allow;
        EXPECT_TRUE(title.contains(QStringLiteral("Norvane wants to open an unknown program or document.")));
        EXPECT_TRUE(title.contains(QString::fromStdString(url)));
        EXPECT_EQ(allow, QStringLiteral("&Allow"));
        EXPECT_EQ(deny, QStringLiteral("Do &not allow"));
        EXPECT_EQ(def, deny);
    }
    // A trusted address (any letter case) and the empty address pass without a question.
    Settings.TrustedURIs.Add("/USR/BIN/gnome-calculator");
    // Closes a box that should not appear, so the test would fail on Fired instead of hanging.
    TModalAnswer none([](QWidget* w) { w->close(); });
    EXPECT_NO_THROW(Storage->CheckURLonLaunch(url));
    EXPECT_NO_THROW(Storage->CheckURLonLaunch(""));
    EXPECT_FALSE(none.Fired());
}

// The checks for every caller: the storage module's own with it, a refusal
// without it, even where the database has no policy at all.
TEST_F(PolicyChecksTest, WithoutTheStorageModuleEveryCheckRefuses) {
    TInfo2Item& entry = AddEntry(Db.Passwords, "Bank");
    Db.AccessRights = 0x1;
    EXPECT_EQ(Check([&] { EXPECT_TRUE(PolicyCheck(0x1)); }), kReturned);
    // With 0x1 granted, 0x400 is refused by the storage module, which shows that PolicyCheck
    // passes its question on.
    EXPECT_EQ(Check([&] { PolicyCheck(0x400, true); }), Refused());
    Db.AccessPolicy = false;
    EXPECT_EQ(Check([&] { EXPECT_TRUE(ItemPolicyCheck(&entry, arDelete, 0, true)); }), kReturned);
    Storage.reset();
    // The checks find the module through this pointer, so it has to be null once the module is
    // gone.
    ASSERT_EQ(dmStorage, nullptr);
    for (const uint32_t flag : {0x1u, 0x400u}) {
        // The flag 0x1 passed above and the policy is off, so this refusal comes from the missing
        // module alone. It shows no message even though the check is not silent.
        EXPECT_EQ(Check([&] { PolicyCheck(flag); }), Refused()) << flag;
        EXPECT_EQ(Check([&] { ItemPolicyCheck(&entry, flag, 0, true); }), Refused()) << flag;
    }
    EXPECT_EQ(ModalDialogCount(), 0);
}

// The server policy's feature checks: an inactive container lets them pass,
// a missing one refuses.
TEST_F(PolicyChecksTest, FeatureChecksWithoutTheContainerRefuse) {
    TPolicyContainer policy;
    PolicyContainer = &policy;
    EXPECT_EQ(Check([] { FeaturePolicyCheck(pfExport); }), kReturned);
    // Sets up the second case and also keeps the global from pointing to the local container after
    // the test.
    PolicyContainer = nullptr;
    EXPECT_EQ(Check([] { FeaturePolicyCheck(pfExport); }), Refused());
}
