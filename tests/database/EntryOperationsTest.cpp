/*
 * Exercises single entries together with the lists and the database they hang in: rights and
 * seals, the second password, web forms, history, address matching and paths. An entry reaches the
 * database through its list, so many tests repeat a question on a loose entry, or in a list
 * without a database, to pin down the fallback answer. FakeDatabase supplies the rights flags, the
 * history limit and one shared seal grant, all of which a test can change between two questions.
 * The web form tests hand over XML text and read the result back with InputTexts. Second password
 * tests work on copies made by CopyPropsTo, which hold the encrypted texts but not the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFakes.h"
#include "database/model/Info2Item.h"
#include "database/model/UrlScheme.h"
#include "base/XmlParser.h"

using namespace nv;
using nv::test::AddFolder;
using nv::test::FakeDatabase;

namespace {


// The fake looks up the part before the equals sign while walking from an entry up through its
// parents, so sealing a folder also seals what lies below it. All sealed entries share the one
// SealStatus of the grant.
void Seal(FakeDatabase& db, const TInfo2Item& item) {
    db.SealGrant.ItemAllowRights.Add(item.FingerPrint() + "=1");
}

// Switches off the test of the entry's own seal, so that the read row of the table depends on the
// flags alone, like the other rows.
bool CanReadNoSeal(const TInfo2Item& item) {
    return item.CanRead(false);
}

// The texts of the inputs of a filled description, in document order.
std::vector<std::string> InputTexts(const std::string& xml) {
    TXmlParser parser;
    parser.LoadText(xml);
    std::vector<std::string> texts;
    // Every child of the root is taken as a form and every child of its fields node as an input,
    // whatever the tags are called. This is why the tests can use short tags such as f, a and i. A
    // form without a fields node adds nothing.
    for (TXmlNode* form : parser.Root->ChildNodes)
        if (TXmlNode* fields = form->GetChildNode("fields"))
            for (TXmlNode* input : fields->ChildNodes) texts.push_back(input->Text.str());
    return texts;
}

}  // namespace

// ---------------------------------------------------------------- rights

TEST(EntryRights, AllowDenyFolderAndDatabase) {
    // Ties the bit of a right to the database flag that backs it and to the question that asks for
    // it, so that one loop can check all rights by the same rules.
    struct TRightCase {
        const char* name;
        uint32_t bit;
        bool FakeDatabase::*flag;
        bool (*ask)(const TInfo2Item&);
    };
    const TRightCase rights[] = {
        {"read", arRead, &FakeDatabase::Read, CanReadNoSeal},
        {"modify", arModify, &FakeDatabase::Modify, [](const TInfo2Item& i) { return i.CanModify(); }},
        {"insert", arInsert, &FakeDatabase::Insert, [](const TInfo2Item& i) { return i.CanInsert(); }},
        {"delete", arDelete, &FakeDatabase::Delete, [](const TInfo2Item& i) { return i.CanDelete(); }},
        {"share", arShare, &FakeDatabase::Share, [](const TInfo2Item& i) { return i.CanShare(); }},
        {"seal", arSeal, &FakeDatabase::Seal, [](const TInfo2Item& i) { return i.CanSeal(); }},
    };
    // Flags as bit masks of the right: entry allow, entry deny, folder allow, folder deny.
    const struct {
        // The order of decision is own deny, own allow, the folder's deny or allow, then the
        // database. In the second row the entry allows while folder and database refuse, and the
        // answer is still true.
        bool entryAllow, entryDeny, folderAllow, folderDeny, database, expected;
    } cases[] = {
        {true, true, false, false, true, false},     // deny wins over allow
        {true, false, false, true, false, true},     // own allow wins over folder and database
        {false, false, false, true, true, false},    // the folder's deny
        {false, false, true, false, false, true},    // the folder's allow
        {false, false, false, false, false, false},  // the database's flag
        {false, false, false, false, true, true},
    };
    // Six rights times six rows give 36 combinations, each on a fresh database so that no flag is
    // left over from the one before.
    for (const auto& r : rights) {
        for (const auto& c : cases) {
            FakeDatabase db;
            TInfo2Item& folder = AddFolder(db.Passwords, "F");
            TInfo2Item& entry = folder.SubItems.Add();
            entry.AccessAllowFlag = c.entryAllow ? r.bit : 0;
            entry.AccessDenyFlag = c.entryDeny ? r.bit : 0;
            folder.AccessAllowFlag = c.folderAllow ? r.bit : 0;
            folder.AccessDenyFlag = c.folderDeny ? r.bit : 0;
            // Other bits never answer for this right.
            entry.AccessDenyFlag |= ~r.bit & 0x7FFFF;
            // Set in every row, because the defaults of the fake differ: share and seal start as
            // false, the other rights as true.
            db.*r.flag = c.database;
            EXPECT_EQ(r.ask(entry), c.expected)
                << r.name << " " << c.entryAllow << c.entryDeny << c.folderAllow << c.folderDeny << c.database;
        }
        // In no list, or in a list without a database: allowed unless denied.
        TInfo2Item loose;
        EXPECT_TRUE(r.ask(loose)) << r.name;
        loose.AccessDenyFlag = r.bit;
        EXPECT_FALSE(r.ask(loose)) << r.name;
        TInfo2Items noDatabase;
        EXPECT_TRUE(r.ask(noDatabase.Add())) << r.name;
    }
}

TEST(EntryRights, UseIsStricter) {
    FakeDatabase db;
    TInfo2Item& folder = AddFolder(db.Passwords, "F");
    TInfo2Item& entry = folder.SubItems.Add();
    TInfo2Item& top = db.Passwords.Add();

    // No entry or folder flag is set yet, so the answers for top and entry both come from the
    // database, and the one for entry passes through the folder on its way.
    db.Read = false;
    EXPECT_FALSE(top.CanRead());
    EXPECT_FALSE(top.CanUse());  // the database's read right
    EXPECT_FALSE(entry.CanUse());
    db.Read = true;
    EXPECT_TRUE(top.CanUse());
    // The next steps add one flag at a time and keep the earlier ones: the folder's deny beats the
    // database, the entry's allow beats the folder, and the entry's deny beats its own allow.
    folder.AccessDenyFlag = arUse;
    EXPECT_FALSE(entry.CanUse());
    entry.AccessAllowFlag = arUse;
    EXPECT_TRUE(entry.CanUse());
    entry.AccessDenyFlag = arUse;
    EXPECT_FALSE(entry.CanUse());

    // Without a database, reading is granted by default but use is refused until the entry itself
    // allows it.
    TInfo2Item loose;
    EXPECT_TRUE(loose.CanRead());
    EXPECT_FALSE(loose.CanUse());
    loose.AccessAllowFlag = arUse;
    EXPECT_TRUE(loose.CanUse());
    TInfo2Items noDatabase;
    EXPECT_FALSE(noDatabase.Add().CanUse());
}

TEST(EntryRights, SealsRefuseReading) {
    FakeDatabase db;
    TInfo2Item& outer = AddFolder(db.Passwords, "A");
    TInfo2Item& folder = AddFolder(outer.SubItems, "B");
    TInfo2Item& entry = folder.SubItems.Add();
    TInfo2Item& top = db.Passwords.Add();

    EXPECT_EQ(entry.GetSealStatus(), 0);
    EXPECT_TRUE(entry.CanRead());

    // The fake starts with seal status 1, so listing the fingerprint is enough to make the seal
    // active.
    Seal(db, top);
    EXPECT_EQ(top.GetSealStatus(), 1);
    EXPECT_FALSE(top.CanRead(true));
    EXPECT_TRUE(top.CanRead(false));  // the seal is not tested at the entry itself
    EXPECT_TRUE(top.CanModify());     // only reading is sealed

    // A seal on a folder: the question passes up with the seal test, whatever the caller asked.
    Seal(db, outer);
    // The grant is shared, so status 3 now holds for top as well as for everything below outer.
    // For entry the fake walks from the entry to B and then to A, where it finds the listed
    // fingerprint.
    db.SealGrant.SealStatus = 3;
    EXPECT_EQ(entry.GetSealStatus(), 3);
    EXPECT_FALSE(entry.CanRead(false));
    EXPECT_FALSE(entry.CanRead(true));
    entry.AccessAllowFlag = arRead;
    EXPECT_TRUE(entry.CanRead(false));  // an own allow answers before the folder
    EXPECT_FALSE(entry.CanRead(true));  // but not before the entry's own seal

    // Seal states other than 1 to 3 seal nothing.
    db.SealGrant.SealStatus = 4;
    EXPECT_TRUE(entry.CanRead(true));
    // With its own allow gone, the entry has to ask B and A again. A is still listed in the grant,
    // so a true answer shows that status 4 is ignored on the way up too.
    entry.AccessAllowFlag = 0;
    EXPECT_TRUE(entry.CanRead(false));

    TInfo2Item loose;
    EXPECT_EQ(loose.GetSealStatus(), 0);
    TInfo2Items noDatabase;
    EXPECT_EQ(noDatabase.Add().GetSealStatus(), 0);
}

TEST(EntryRights, AutoComplete) {
    // Three things have to hold: a suitable entry type, a sequence that is not empty, and a value
    // behind each user name or password the sequence names. The credit card row passes with both
    // empty because its sequence names neither. The identity and document rows fail on their type
    // although both values are filled.
    const struct {
        TInfoClass type;
        const char* sequence;
        const char* login;
        const char* pass;
        bool expected;
    } cases[] = {
        {icPassword, "<USER><TAB><PASS><ENTER>", "u", "p", true},
        {icPassword, "", "u", "p", false},
        {icCreditCard, "<IDS_CardNumber>", "", "", true},
        {icLicense, "<user>", "u", "", true},
        {icECCard, "<PASS>", "u", "p", true},
        {icIdentity, "<USER>", "u", "p", false},
        {icDocument, "<USER>", "u", "p", false},
        {icPassword, "<user><TAB><PASS>", "", "p", false},  // names an empty user name
        {icPassword, "<USER><TAB><pass>", "u", "", false},
    };
    for (const auto& c : cases) {
        FakeDatabase db;
        TInfo2Item& e = db.Passwords.Add();
        e.SetInfoClass(c.type);
        e.Template = c.sequence;
        e.SetLogin(c.login);
        e.SetPass(c.pass);
        EXPECT_EQ(e.CanAutoComplete(), c.expected) << c.type << " " << c.sequence;
        if (c.expected) {
            // Only rows that passed are sealed; the others are false already and would prove
            // nothing about the seal.
            Seal(db, e);
            EXPECT_FALSE(e.CanAutoComplete()) << "sealed";
        }
    }
}

// ---------------------------------------------------------------- second password

TEST(SecondPassword, SetCheckChangeRemove) {
    TInfo2Items list;
    TInfo2Item& e = list.Add();
    e.SetPass("secret");
    e.Fields.Add().SetValue("field value");
    e.Fields.Add();  // empty stays empty

    // The key is changed first and the SecondEye flag follows. The removal at the end of this test
    // keeps the same order, clearing the flag only after the texts are back under the built-in
    // key.
    ASSERT_TRUE(e.ModifySecondKey("first"));
    e.SecondEye = true;
    ASSERT_NE(e.SecondKey(), nullptr);
    EXPECT_EQ(e.GetPass(), "secret");
    EXPECT_EQ(e.Fields[0].GetValue(), "field value");
    EXPECT_EQ(e.Fields[1].Value(), "");
    EXPECT_EQ(DecryptString(e.Pass()), "");  // no longer under the built-in key
    EXPECT_EQ(DecryptString(e.Fields[0].Value()), "");

    // A copy carries the stored texts but no key: it opens only with the password.
    TInfo2Item locked;
    e.CopyPropsTo(locked);
    ASSERT_EQ(locked.SecondKey(), nullptr);
    EXPECT_EQ(locked.GetPass(), "");
    // The password is case-sensitive, and an empty one is not taken as a request to skip the test.
    EXPECT_FALSE(locked.CheckSecondKey("First"));
    EXPECT_FALSE(locked.CheckSecondKey(""));
    EXPECT_EQ(locked.SecondKey(), nullptr);
    // A successful check also leaves the key in the entry, which is why GetPass and GetValue can
    // read the texts from here on.
    EXPECT_TRUE(locked.CheckSecondKey("first"));
    EXPECT_EQ(locked.GetPass(), "secret");
    EXPECT_EQ(locked.Fields[0].GetValue(), "field value");

    // The entry still holds the first key, so its texts can be read and encrypted anew without
    // asking for the old password.
    ASSERT_TRUE(e.ModifySecondKey("second"));
    TInfo2Item changed;
    e.CopyPropsTo(changed);
    EXPECT_FALSE(changed.CheckSecondKey("first"));
    EXPECT_TRUE(changed.CheckSecondKey("second"));
    EXPECT_EQ(changed.GetPass(), "secret");

    // Removing: everything back under the built-in key, no key kept.
    ASSERT_TRUE(e.ModifySecondKey(""));
    e.SecondEye = false;
    EXPECT_EQ(e.SecondKey(), nullptr);
    // Comparing stored texts works because the built-in key turns equal plain texts into equal
    // encrypted ones.
    EXPECT_EQ(e.Pass(), EncryptString("secret"));
    EXPECT_EQ(e.Fields[0].Value(), EncryptString("field value"));
}

TEST(SecondPassword, WrongPasswordNeverAccepted) {
    // A one-letter password gives one block: without the padding test about
    // one wrong password in two hundred would pass the UTF-8 reading.
    TInfo2Item e;
    e.SetPass("x");
    ASSERT_TRUE(e.ModifySecondKey("right"));
    e.SecondEye = true;
    TInfo2Item copy;
    e.CopyPropsTo(copy);
    int accepted = 0;
    // At one false hit in two hundred, 4000 tries would let about 20 wrong passwords through, so a
    // zero here is a meaningful result.
    for (int i = 0; i < 4000; ++i)
        if (copy.CheckSecondKey("wrong " + std::to_string(i))) ++accepted;
    EXPECT_EQ(accepted, 0);
    // The rejected tries leave no key behind and do not harm the texts, so the right password
    // still opens the copy.
    EXPECT_EQ(copy.SecondKey(), nullptr);
    EXPECT_TRUE(copy.CheckSecondKey("right"));
}

TEST(SecondPassword, ReferenceTextAndNoOps) {
    TInfo2Item plain;
    plain.SetPass("p");
    EXPECT_TRUE(plain.CheckSecondKey("anything"));  // no second password
    EXPECT_EQ(plain.SecondKey(), nullptr);

    TInfo2Item empty;
    empty.SecondEye = true;
    empty.Fields.Add();
    EXPECT_TRUE(empty.CheckSecondKey("anything"));  // nothing to test against
    EXPECT_EQ(empty.SecondKey(), nullptr);

    // Without a password the first non-empty custom field is the reference.
    TInfo2Item fieldOnly;
    // The first field stays empty on purpose: the search for a reference text has to step over it
    // and take "pin" from the second.
    fieldOnly.Fields.Add();
    fieldOnly.Fields.Add().SetValue("pin");
    ASSERT_TRUE(fieldOnly.ModifySecondKey("pw"));
    fieldOnly.SecondEye = true;
    TInfo2Item copy;
    fieldOnly.CopyPropsTo(copy);
    EXPECT_FALSE(copy.CheckSecondKey("nope"));
    EXPECT_TRUE(copy.CheckSecondKey("pw"));
    EXPECT_EQ(copy.Fields[1].GetValue(), "pin");

    // An empty new password on an entry without a key: the built-in key again.
    TInfo2Item noKey;
    noKey.SetPass("p");
    ASSERT_TRUE(noKey.ModifySecondKey(""));
    EXPECT_EQ(noKey.SecondKey(), nullptr);
    EXPECT_EQ(noKey.Pass(), EncryptString("p"));
}

TEST(SecondPassword, FailedChangeKeepsTheEntry) {
    TInfo2Item e;
    e.SetPass("secret");
    e.Fields.Add().SetValue("v");
    ASSERT_TRUE(e.ModifySecondKey("pw"));
    e.SecondEye = true;
    // Without the key the texts cannot be read: the change must not turn
    // them into empty texts under the new key.
    TInfo2Item locked;
    e.CopyPropsTo(locked);
    // Copies of the encrypted texts, taken so that the refused changes can be compared with the
    // state before them.
    const std::string pass(locked.Pass()), field(locked.Fields[0].Value());
    EXPECT_FALSE(locked.ModifySecondKey("new"));
    // Removing the second password is refused as well, since it needs the same readable texts as a
    // change does.
    EXPECT_FALSE(locked.ModifySecondKey(""));
    EXPECT_EQ(locked.Pass(), pass);
    EXPECT_EQ(locked.Fields[0].Value(), field);
    EXPECT_EQ(locked.SecondKey(), nullptr);
    // The check supplies the missing key, and the very change that was refused before now
    // succeeds.
    EXPECT_TRUE(locked.CheckSecondKey("pw"));
    EXPECT_TRUE(locked.ModifySecondKey("new"));
    EXPECT_EQ(locked.GetPass(), "secret");
}

// ---------------------------------------------------------------- web forms

namespace {
// The types Email and PASSWORD are in mixed case because types are compared without regard to
// case. The hidden input and the checkbox carry texts that a fill has to leave alone.
const char* kLoginForm =
    "<forms><form action=\"/login\"><fields>"
    "<input name=\"csrf\" type=\"hidden\">token</input>"
    "<input name=\"user\" type=\"Email\"></input>"
    "<input name=\"remember\" type=\"checkbox\">on</input>"
    "<input name=\"pw\" type=\"PASSWORD\"></input>"
    "</fields></form></forms>";
}  // namespace

// The entry has no input names, so the values go by kind: the user name into the first text-like
// input and the password into the password input.
TEST(WebForm, FillsByPosition) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetPass("s3cret");
    std::string xml = kLoginForm;
    e.CompleteWebForm(xml);
    // The filled form comes back on one line, with a space after the declaration. The stored form
    // in the Refreshes test has a line break there instead.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\"?> <forms>", 0), 0u) << xml;
    EXPECT_EQ(xml.find('\r'), std::string::npos);
    EXPECT_EQ(InputTexts(xml), (std::vector<std::string>{"token", "alice", "on", "s3cret"}));
    EXPECT_NE(xml.find("action=\"/login\""), std::string::npos);  // the rest passes through
}

TEST(WebForm, FillsByNameFirst) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetPass("s3cret");
    // The name is matched without regard to case, so LOGIN finds login. The hidden input of the
    // same name comes first but is passed over, and the user name lands in the third input.
    e.SetLoginId("LOGIN");
    e.SetPassId("pw");
    std::string xml =
        "<f><form><fields>"
        "<i name=\"search\" type=\"text\"></i>"
        "<i name=\"login\" type=\"hidden\"></i>"
        "<i name=\"login\" type=\"text\"></i>"
        "<i name=\"pw\" type=\"password\"></i>"
        "</fields></form></f>";
    e.CompleteWebForm(xml);
    // Both placed by name and no custom fields: no positional pass.
    EXPECT_EQ(InputTexts(xml), (std::vector<std::string>{"", "", "alice", "s3cret"}));

    // A first custom field that finds no input by name starts the positional pass.
    e.Fields.Add().name = "code";
    e.Fields[0].SetValue("123");
    // The field has no input name yet, so its token goes to the first text input, the one called
    // search. The sequence names neither user name nor password, and the inputs filled by name
    // before keep their values.
    e.Template = "<code><ENTER>";
    e.CompleteWebForm(xml);
    EXPECT_EQ(InputTexts(xml), (std::vector<std::string>{"123", "", "alice", "s3cret"}));

    // A field with an input name is placed there.
    e.Fields[0].InputId = "search";
    // Now the field is placed by its input name, and the new value replaces the 123 from the
    // positional pass.
    e.Fields[0].SetValue("456");
    e.CompleteWebForm(xml);
    EXPECT_EQ(InputTexts(xml)[0], "456");
}

TEST(WebForm, SequenceCursorNeverMovesBack) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetPass("s3cret");
    TPswField& account = e.Fields.Add();
    account.name = "Account";
    account.SetValue("ACC-7");
    // The cursor runs on across both forms. USER takes u; account, matched to Account in spite of
    // the case, needs a text-like input, skips p1 and takes n in the second form; PASS then takes
    // p2. The skipped p1 stays empty because the cursor is already past it.
    e.Template = "<USER><TAB><account><TAB><PASS><ENTER>";
    std::string xml =
        "<f><a><fields>"
        "<i name=\"u\" type=\"text\"></i>"
        "<i name=\"p1\" type=\"password\"></i>"
        "</fields></a><b><fields>"
        "<i name=\"n\" type=\"number\"></i>"
        "<i name=\"p2\" type=\"password\"></i>"
        "</fields></b></f>";
    e.CompleteWebForm(xml);
    EXPECT_EQ(InputTexts(xml), (std::vector<std::string>{"alice", "", "ACC-7", "s3cret"}));

    // A token with no input left after the cursor is dropped.
    e.Template = "<PASS><USER>";
    // PASS takes the second input, which puts the cursor at the end. The only text input lies
    // before it, so USER finds no place and the user name is not written.
    std::string two = "<f><a><fields><i type=\"text\"></i><i type=\"password\"></i></fields></a></f>";
    e.CompleteWebForm(two);
    EXPECT_EQ(InputTexts(two), (std::vector<std::string>{"", "s3cret"}));
}

TEST(WebForm, FillWithoutForms) {
    TInfo2Item e;
    e.SetLogin("alice");
    // A text without forms is still parsed and written out again, so the caller's string changes
    // even when nothing was filled. Text that is not XML comes back as a root element without a
    // name.
    std::string xml = "<empty/>";
    e.CompleteWebForm(xml);
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?> <empty></empty>");
    std::string garbage = "not xml";
    e.CompleteWebForm(garbage);
    EXPECT_EQ(garbage, "<?xml version=\"1.0\"?> <></>");
}

TEST(WebForm, Records) {
    TInfo2Item e;
    e.Fields.Add().name = "existing";
    // The first filled text input becomes the user name and the first filled password input the
    // password; further ones become custom fields. Hidden and empty inputs are left out of both
    // the fields and the sequence.
    e.LoadFromWebForm(
        "<forms><form><fields>"
        "<input name=\"email\" type=\"text\">alice@example.com</input>"
        "<input name=\"pw\" type=\"password\">s3cret</input>"
        "<input name=\"code\" type=\"TEXT\">42</input>"
        "<input type=\"number\">7</input>"
        "<input name=\"x\" type=\"hidden\">h</input>"
        "<input name=\"empty\" type=\"text\"></input>"
        "<input name=\"repeat\" type=\"password\">s3cret</input>"
        "</fields></form></forms>");
    EXPECT_EQ(e.GetLogin(), "alice@example.com");
    EXPECT_EQ(e.LoginId(), "email");
    EXPECT_EQ(e.GetPass(), "s3cret");
    EXPECT_EQ(e.PassId(), "pw");
    // The tokens follow the order of the inputs. The input without a name gets the made-up name
    // fld_3, which serves as field name, token and input name alike. The second password input
    // becomes a field of its own even though its text equals the password.
    EXPECT_EQ(e.Template, "<USER><TAB><PASS><TAB><code><TAB><fld_3><TAB><repeat><ENTER>");
    ASSERT_EQ(e.Fields.Count(), 4);
    EXPECT_EQ(e.Fields[0].name, "existing");
    const struct {
        const char* name;
        const char* value;
    } fields[] = {{"code", "42"}, {"fld_3", "7"}, {"repeat", "s3cret"}};
    // The recorded fields are appended behind the one that was already there, hence the index i +
    // 1 and the count of 4.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.Fields[i + 1].name, fields[i].name);
        EXPECT_EQ(e.Fields[i + 1].InputId, fields[i].name);
        EXPECT_EQ(e.Fields[i + 1].GetValue(), fields[i].value);
    }
}

TEST(WebForm, RecordingEdgeCases) {
    TInfo2Item e;
    e.LoadFromWebForm("<f><form><fields><i name=\"u\" type=\"text\"></i></fields></form></f>");
    EXPECT_EQ(e.Template, "<ENTER>");  // every input empty
    e.LoadFromWebForm("");
    EXPECT_EQ(e.Template, "<ENTER>");  // no forms

    // A form without inputs stops the recording: earlier forms count, the sequence stays.
    TInfo2Item f;
    // A marker text: it shows that the sequence is written only when the recording runs to its
    // end.
    f.Template = "old";
    f.LoadFromWebForm(
        "<f><a><fields><i name=\"u\" type=\"email\">bob</i></fields></a><b><fields/></b>"
        "<c><fields><i name=\"p\" type=\"password\">late</i></fields></c></f>");
    EXPECT_EQ(f.GetLogin(), "bob");
    EXPECT_EQ(f.GetPass(), "");
    EXPECT_EQ(f.Template, "old");
}

TEST(WebForm, RecordFillRoundTrip) {
    const std::string form =
        "<forms><form><fields>"
        "<input name=\"email\" type=\"text\">old@example.com</input>"
        "<input name=\"pw\" type=\"password\">old</input>"
        "<input name=\"code\" type=\"text\">1</input>"
        "</fields></form></forms>";
    TInfo2Item e;
    // Recording also keeps the names of the inputs, so the later fill can put each value back
    // where it came from. All three values are changed in between to tell a real fill from the
    // texts already in the form.
    e.LoadFromWebForm(form);
    e.SetLogin("new@example.com");
    e.SetPass("new");
    e.Fields[0].SetValue("2");
    std::string xml = form;
    e.CompleteWebForm(xml);
    EXPECT_EQ(InputTexts(xml), (std::vector<std::string>{"new@example.com", "new", "2"}));
}

TEST(WebForm, Refreshes) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetPass("s3cret");
    e.Template = "<USER><TAB><PASS><ENTER>";
    // The sequence does not name this field and it has no input name, yet its value reaches the
    // input called code, whose name differs only in case. The input called other has no
    // counterpart in the entry and keeps its text.
    TPswField& code = e.Fields.Add();
    code.name = "Code";
    code.SetValue("99");
    e.SetWebForm(
        "<forms><form><fields>"
        "<input name=\"h\" type=\"hidden\">keep</input>"
        "<input name=\"u\" type=\"text\">old</input>"
        "<input name=\"code\" type=\"number\">1</input>"
        "<input name=\"other\" type=\"text\">stays</input>"
        "<input name=\"p\" type=\"password\">old</input>"
        "</fields></form></forms>");
    e.UpdateWebForm();
    const std::string stored = e.GetWebForm();
    EXPECT_EQ(stored.rfind("<?xml version=\"1.0\"?>\r\n<forms>", 0), 0u) << stored;
    EXPECT_EQ(InputTexts(stored), (std::vector<std::string>{"keep", "alice", "99", "stays", "s3cret"}));

    // Nothing recorded stays nothing.
    TInfo2Item none;
    none.UpdateWebForm();
    EXPECT_EQ(none.WebFormData(), "");
}

TEST(WebForm, RefreshFailuresEmptyTheForm) {
    TInfo2Item e;
    // The first form could be refreshed, but the second has no inputs, and that empties the whole
    // stored form and not just the failing part.
    e.SetWebForm("<f><a><fields><i name=\"u\" type=\"text\">x</i></fields></a><b/></f>");
    e.UpdateWebForm();
    EXPECT_EQ(e.WebFormData(), "");  // a form without inputs

    // 2048 characters or more are not stored.
    const std::string head = "<f><a><fields><i name=\"u\" type=\"text\">";
    const std::string tail = "</i></fields></a></f>";
    // The length of everything around the user name once the form is written out, including the
    // declaration and its line break of two characters. The tags are written back unchanged, so
    // the user name is the only part that varies.
    const size_t frame = std::string("<?xml version=\"1.0\"?>\r\n").size() + head.size() + tail.size();
    // The user name fills the rest: 2047 - frame letters give a form of exactly 2047 characters,
    // which is kept, and one letter more gives 2048, which is dropped. The letter u needs no
    // escaping, so each one adds a single character.
    for (const auto& [length, kept] : {std::pair{2047 - frame, true}, std::pair{2048 - frame, false}}) {
        TInfo2Item big;
        big.Template = "<USER>";
        big.SetLogin(std::string(length, 'u'));
        big.SetWebForm(head + "x" + tail);
        big.UpdateWebForm();
        EXPECT_EQ(big.WebFormData().empty(), !kept) << length;
    }
}

// ---------------------------------------------------------------- history

TEST(EntryHistory, KeepsMaxHistoryVersions) {
    FakeDatabase db;
    TInfo2Item& folder = AddFolder(db.Passwords, "F");
    TInfo2Item& e = folder.SubItems.Add();
    e.ID = "mail";
    e.SubItems.Add();
    e.EditAttachments().Add();
    e.EditURLs().Add("https://example.com");
    e.SetPass("p");
    ASSERT_TRUE(e.ModifySecondKey("k"));
    e.SecondEye = true;
    // Seven rounds store v0 to v6, which just fills the fake's limit of 7. Storing v7 then pushes
    // out v0, leaving v1 at index 0 and v7 at index 6.
    for (int i = 0; i < 7; ++i) {
        e.ID = "v" + std::to_string(i);
        e.AddToHistory(e.EditHistoryItems());
    }
    ASSERT_EQ(e.HistoryItems().Count(), 7);
    e.ID = "v7";
    e.AddToHistory(e.EditHistoryItems());
    ASSERT_EQ(e.HistoryItems().Count(), 7);
    EXPECT_EQ(e.HistoryItems()[0].ID, "v1");  // the oldest gone
    // A version keeps the fingerprint, the addresses and the encrypted password of its entry, but
    // neither sub-entries nor attachments. The key is not stored with it either, so an old version
    // has to be opened with the second password again.
    const TInfo2Item& last = e.HistoryItems()[6];
    EXPECT_EQ(last.ID, "v7");
    EXPECT_EQ(last.FingerPrint(), e.FingerPrint());
    EXPECT_EQ(last.URLs().Count(), 1);
    EXPECT_EQ(last.Pass(), e.Pass());
    EXPECT_TRUE(last.SubItems.Empty());
    EXPECT_TRUE(last.Attachments().Empty());
    EXPECT_EQ(last.SecondKey(), nullptr);

    // Lowering the limit takes effect at the next call, which then removes several versions at
    // once. The list v1 to v7 grows by another v7 to eight, and the last three stay: v6, v7 and
    // v7.
    db.MaxHistory = 3;
    e.AddToHistory(e.EditHistoryItems());
    EXPECT_EQ(e.HistoryItems().Count(), 3);
    EXPECT_EQ(e.HistoryItems()[0].ID, "v6");

    // In no list: no database, no trimming.
    TInfo2Item loose;
    TInfo2Items versions;
    // Nine versions go beyond the fake's limit of 7 and all of them stay, because the limit comes
    // from the database and this entry has none.
    for (int i = 0; i < 9; ++i) loose.AddToHistory(versions);
    EXPECT_EQ(versions.Count(), 9);
}

// ---------------------------------------------------------------- addresses

TEST(EntryAddress, MainAddressAndMasks) {
    TInfo2Item e;
    e.SetURL("https://www.Example.com/login?next=/home");
    e.EditURLs().Add("*.example.org/*");
    e.EditURLs().Add("https://intranet/app");
    const struct {
        const char* url;
        bool match;
    } cases[] = {
        {"http://example.com/login", true},  // scheme, www prefix and query are ignored
        {"https://www.example.com/LOGIN#top", true},
        {"https://example.com/logout", false},
        {"https://mail.example.org/inbox", true},
        {"https://mail.EXAMPLE.org/inbox", true},
        {"https://example.org", false},
        {"https://intranet/app", true},
        {"https://intranet/app/more", false},  // a mask matches the whole address
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(e.IsURLMatches(c.url), c.match) << c.url;

    // An entry without addresses matches nothing. The mask * matches everything, even the empty
    // address that the entry above refuses.
    TInfo2Item any;
    EXPECT_FALSE(any.IsURLMatches("https://a.b"));
    any.EditURLs().Add("*");
    EXPECT_TRUE(any.IsURLMatches("https://a.b"));
    EXPECT_TRUE(any.IsURLMatches(""));
}

// An https entry fills https pages only: the same host over http, ftp or
// without a scheme still matches, but needs the user's confirmation. An
// additional address that names the page's scheme itself is the user's own
// choice and fills without asking.
TEST(EntryAddresses, HttpsEntryNeedsConfirmationForOtherSchemes) {
    TInfo2Item secure;
    secure.SetURL("https://mail.example.com/login");
    secure.EditURLs().Add("http://intranet/*");
    secure.EditURLs().Add("*.example.org*");
    TInfo2Item plain;
    plain.SetURL("http://mail.example.com/login");
    TInfo2Item bare;
    bare.SetURL("mail.example.com");
    // The question arises only for an entry whose main address is https. The entries with http or
    // with no scheme at all fill without asking, even on an https page. Leading blanks and upper
    // case in the page's address do not change the answer.
    const struct {
        const TInfo2Item* entry;
        const char* url;
        bool confirm;
    } cases[] = {
        {&secure, "https://mail.example.com/login", false},
        {&secure, "HTTPS://mail.example.com/inbox", false},
        {&secure, "http://mail.example.com/login", true},
        {&secure, "ftp://mail.example.com/", true},
        {&secure, "mail.example.com/login", true},
        {&secure, "  http://mail.example.com/", true},
        {&secure, "http://intranet/app", false},      // named with its scheme by the user
        {&secure, "http://www.example.org/", true},   // a mask without a scheme decides nothing
        {&secure, "javascript://mail.example.com/", true},
        {&plain, "http://mail.example.com/login", false},
        {&plain, "https://mail.example.com/login", false},
        {&bare, "http://mail.example.com/", false},
    };
    EXPECT_TRUE(secure.IsURLMatches("http://mail.example.com/login"));  // still a match
    for (const auto& c : cases)
        EXPECT_EQ(URLNeedsSchemeConfirmation(*c.entry, c.url), c.confirm) << c.entry->GetURL() << " " << c.url;
    // The scheme is returned in lower case and has to start with a letter, so 1http gives an empty
    // text. A plus sign is allowed inside it, a slash is not, and without the :// there is no
    // scheme.
    const struct {
        const char* url;
        const char* scheme;
    } schemes[] = {{"HTTPS://a", "https"}, {"svn+ssh://a", "svn+ssh"}, {"://a", ""}, {"1http://a", ""},
                   {"a/b://c", ""},        {"example.com", ""},        {"", ""}};
    for (const auto& c : schemes) EXPECT_EQ(URLScheme(c.url), c.scheme) << c.url;
}

// ---------------------------------------------------------------- paths

TEST(EntryPaths, FullPathAndLocation) {
    FakeDatabase db;
    TInfo2Item& a = AddFolder(db.Passwords, "A");
    // The ID itself ends in a backslash. Joining the names gives two in a row before C, and these
    // have to become one for the path A\B\C to come out.
    TInfo2Item& b = AddFolder(a.SubItems, "B\\");
    TInfo2Item& c = b.SubItems.Add();
    c.ID = "C";
    TInfo2Item& top = db.Passwords.Add();
    top.ID = "T";
    EXPECT_EQ(c.FullPath(), "A\\B\\C");  // doubled delimiters collapse
    EXPECT_EQ(c.GetLocation(), "\\A\\B\\");
    EXPECT_EQ(top.FullPath(), "T");
    // A location starts and ends with the delimiter, so for an entry at the top level, or in no
    // list, the two fall together into a single one.
    EXPECT_EQ(top.GetLocation(), "\\");
    TInfo2Item loose;
    loose.ID = "L";
    EXPECT_EQ(loose.FullPath(), "L");
    EXPECT_EQ(loose.GetLocation(), "\\");
}

TEST(EntryPaths, OriginalLocationInTheRecycleBin) {
    FakeDatabase db;
    // Declared after db and therefore destroyed before it, so the list does not outlive the
    // database it points to.
    TInfo2Items trash;
    trash.SetIsTrash(true);
    trash.SetPassFile(&db);
    TInfo2Item& a = AddFolder(db.Passwords, "A");
    TInfo2Item& f = AddFolder(a.SubItems, "F");
    TInfo2Item& inFolder = f.SubItems.Add();
    TInfo2Item& atTop = db.Passwords.Add();

    EXPECT_EQ(inFolder.GetOriginalCollection(), nullptr);  // not deleted
    EXPECT_EQ(inFolder.GetOriginalLoocation(), "");

    // Moving an entry into the trash is what makes its origin known; before the move both
    // questions gave an empty answer. The references inFolder and atTop stay valid across the
    // move.
    inFolder.SetCollection(&trash);
    atTop.SetCollection(&trash);
    EXPECT_EQ(inFolder.GetOriginalCollection(), &f.SubItems);
    // Unlike GetLocation, this path has no delimiter at its end, and it is empty for the top
    // level.
    EXPECT_EQ(inFolder.GetOriginalLoocation(), "\\A\\F");
    EXPECT_EQ(atTop.GetOriginalCollection(), &db.Passwords);
    EXPECT_EQ(atTop.GetOriginalLoocation(), "");

    // The path is kept once known; a folder that is gone gives the top level.
    f.ID = "Renamed";
    EXPECT_EQ(inFolder.GetOriginalLoocation(), "\\A\\F");
    // F is the only entry in that list, so index 0 is the folder itself. The deleted entry is in
    // the trash by now and is not removed along with it.
    a.SubItems.Delete(0);
    EXPECT_EQ(inFolder.GetOriginalCollection(), &db.Passwords);

    TInfo2Items lonelyTrash;
    lonelyTrash.SetIsTrash(true);
    TInfo2Item& orphan = lonelyTrash.Add();
    // A source ID alone leads nowhere: without a database there is no tree to search and no top
    // level to fall back to.
    orphan.SetSourceID("whatever");
    EXPECT_EQ(orphan.GetOriginalCollection(), nullptr);  // no database
}
