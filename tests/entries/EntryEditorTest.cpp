/*
 * Drives the entry editor from loading to OK or Cancel and checks what reaches the entry, the
 * database, the history and the server. Some tests load a TfrmNewModPasswd themselves and store it
 * into a separate entry; others go through Run, which calls an opening routine, lets an action
 * change the form and then clicks a button. The form edits a working copy, TempItem, so tests look
 * at that while the dialog is open and at the entry once it has closed. The fixture supplies a
 * database with one folder, a fixed clock and a host that records requests.
 */
#include "entries/EntryEditor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <fstream>
#include <memory>
#include <sstream>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../gui/StorageTestEnv.h"
#include "base/DateTime.h"
#include "base/Stream.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/AttachmentFiles.h"
#include "entries/core/TanListFiles.h"
#include "gui/PasswordEditXP.h"
#include "gui/SvgImages.h"
#include "gui/WarningStorage.h"

namespace {

using nv::TInfo2Item;

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string, so a comparison with expected content fails instead of the read.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Where a row stores its text.
enum TTarget { tLogin, tPass, tURL, tParamStr, tTags, tComment, tCategory, tField };

struct TStored {
    TTarget Target;
    // Counts only with tField; the -1 of the other targets must never reach Fields as an index.
    int Field = -1;
};

// Reads the entry directly and not through a form, so a mistake made alike in storing and loading
// cannot hide itself.
std::string ValueAt(const TInfo2Item& item, TStored where) {
    switch (where.Target) {
        case tLogin: return item.GetLogin();
        case tPass: return item.GetPass();
        case tURL: return item.GetURL();
        case tParamStr: return item.ParamStr();
        case tTags: return item.Tags();
        case tComment: return item.GetComment();
        case tCategory: return item.Category;
        case tField: return item.Fields[where.Field].GetValue();
    }
    // The cases above cover the whole enumeration; this gives the function a value on the
    // remaining path.
    return {};
}

// The password box is tried before QLineEdit, so its own GetText is used whatever widget it is
// built on. A null or unknown widget gives an empty text, which makes the caller's comparison fail
// without a crash.
QString TextOf(QWidget* w) {
    if (auto* p = qobject_cast<nv::TPasswordEditXP*>(w)) return p->GetText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* r = qobject_cast<QTextEdit*>(w)) return r->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return {};
}

// Tries the kinds in the same order as TextOf, so both use the same accessor for a widget. A combo
// box has to be editable to take a text outside its list, as cbCategory does with "v-cbCategory".
void SetTextOf(QWidget* w, const QString& text) {
    if (auto* p = qobject_cast<nv::TPasswordEditXP*>(w)) return p->SetText(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->setText(text);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->setPlainText(text);
    if (auto* r = qobject_cast<QTextEdit*>(w)) return r->setPlainText(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->setCurrentText(text);
}

// Records the enterprise-server requests in their order.
class TFakeServerHost : public nv::IEntryEditorHost {
public:
    bool IsServerDatabase() const override { return Server; }
    void EnsureConnected() override { Calls.push_back("connect"); }
    // The request is recorded before the answer is given, so a refused lock shows up in Calls too.
    bool LockItem(TInfo2Item& item) override {
        Calls.push_back("lock " + item.ID);
        return LockAnswer;
    }
    bool UnlockItem(TInfo2Item& item) override {
        Calls.push_back("unlock " + item.ID);
        return true;
    }
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        // A null folder stands for the top level of the database.
        Calls.push_back("create " + item.ID + " in " + (folder ? folder->ID : std::string("top")));
        return CreateAnswer;
    }
    bool UpdateItem(TInfo2Item& item) override {
        // The number of versions at the time of the request shows whether the new version was
        // added before or after it.
        Calls.push_back("update " + item.ID + " history " + std::to_string(item.HistoryItems().Count()));
        return UpdateAnswer;
    }
    QString LastServerResponse() const override { return QStringLiteral("Locked by someone else."); }
    bool Server = true;
    // Setting one of these answers to false makes the matching request fail; unlocking has no such
    // switch and always succeeds.
    bool LockAnswer = true;
    bool CreateAnswer = true;
    bool UpdateAnswer = true;
    std::vector<std::string> Calls;
};

class EntryEditorTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // Set ahead of Start and the first entry, so that dates derived from the current time can
        // be compared exactly. The number is in milliseconds since 1970 and means 14:07:09 UTC on
        // that day.
        nv::SetNowOverride(int64_t{1709647629000});  // 5 March 2024
        Start();
        Db.Loaded();
        // The database-wide setting; an entry's own KeepHistory value can overrule it, as the
        // history test shows.
        Db.KeepHistory = true;
        Db.Categories.Add("Bank");
        Folder = &Db.Passwords.Add();
        Folder->ID = "Folder";
        Folder->SetIsGroup(true);
        nv::SetEntryEditorHost(&Host);
        // Local database by default; the tests of the server requests switch this on themselves.
        Host.Server = false;
    }
    void TearDown() override {
        // Withdraws the pointer to the fixture's member and gives up the hooks and the fixed
        // clock, all of which are shared by the process.
        nv::SetEntryEditorHost(nullptr);
        nv::EntryEditorDialogs() = {};
        nv::SetNowOverride(std::nullopt);
        StorageTest::TearDown();
    }

    // Entries go into the folder and not to the top level, so lookups have to descend and a create
    // request must name the folder.
    TInfo2Item& AddEntry(nv::TInfoClass type, const std::string& id) {
        TInfo2Item& item = Folder->SubItems.Add();
        item.SetInfoClass(type);
        item.ID = id;
        return item;
    }
    // Writes the whole database to memory, so two snapshots reveal a change anywhere in it, not
    // just in the entry under test. This works as long as equal content gives equal bytes.
    std::string Saved() {
        nv::TMemoryStream stream;
        Db.SaveToStream(stream, false, nv::TKey256{});
        return stream.DataString();
    }
    // Runs an opening routine while the action drives the form, then closes it by the button.
    bool Run(const std::function<bool()>& open, const std::function<void(nv::TfrmNewModPasswd&)>& action,
             const char* button = "btnOK") {
        // Has to exist before open() is called, since open() blocks until the dialog is closed.
        // The references captured here stay valid because open() runs within this function.
        TModalAnswer answer([&](QWidget* w) {
            auto* frm = qobject_cast<nv::TfrmNewModPasswd*>(w);
            // Some other window came up, a warning for example; it is closed so that open() can
            // return instead of waiting forever.
            if (!frm) {
                w->close();
                return;
            }
            if (action) action(*frm);
            // The click waits for the next turn of the event loop, after the action and this
            // callback are done. With the form as context, Qt drops the click if the form is gone
            // by then.
            QTimer::singleShot(0, frm, [frm, button] { frm->findChild<QPushButton*>(button)->click(); });
        });
        return open();
    }

    nv::TPassFile Db;
    // Owned by Db; a shortcut to the one top-level item that the fixture makes.
    TInfo2Item* Folder = nullptr;
    TFakeServerHost Host;
};

// Every text row of every type stores into its own value and shows it again.
TEST_F(EntryEditorTest, EveryRowOfEveryTypeStoresAndReadsBack) {
    using F = TStored;
    // A row names a widget and the places its text has to reach. Two places mean that a field is
    // repeated in a common property: edtCardNumber goes into field 2 and also into the password. A
    // document has no rows here, so just its description is tested.
    const struct {
        nv::TInfoClass Type;
        std::vector<std::pair<const char*, std::vector<TStored>>> Rows;
    } types[] = {
        {nv::icPassword,
         {{"edtUser", {{tLogin}}}, {"edtPassword", {{tPass}}}, {"edtURL", {{tURL}}}, {"edtTags", {{tTags}}},
          {"memComments", {{tComment}}}, {"cbCategory", {{tCategory}}}}},
        {nv::icRDP,
         {{"edtURL", {{tURL}}}, {"edtUser", {{tLogin}}}, {"edtPassword", {{tPass}}}, {"edtParamStrA", {{tParamStr}}},
          {"edtTags", {{tTags}}}, {"memComments", {{tComment}}}}},
        {nv::icCreditCard,
         {{"edtCardHolder", {F{tField, 1}, {tLogin}}}, {"edtCardNumber", {F{tField, 2}, {tPass}}},
          {"edtCardCode", {F{tField, 4}}}, {"edtCardPhone", {F{tField, 5}}}, {"edtCardURL", {F{tField, 6}, {tURL}}},
          {"edtCardAdditionalCode", {F{tField, 7}}}, {"edtCardAdditionalInfo", {F{tField, 8}}},
          {"edtCardPIN", {F{tField, 9}}}, {"memComments", {{tComment}}}, {"cbCategory", {{tCategory}}}}},
        {nv::icLicense,
         {{"edtLicenseProduct", {F{tField, 0}}}, {"edtLicenseVersion", {F{tField, 1}}},
          {"edtLicenseName", {F{tField, 2}}}, {"edtLicenseEmail", {F{tField, 11}}},
          {"edtLicenseKey", {F{tField, 3}}}, {"edtLicenseAdditionalKey", {F{tField, 4}}},
          {"edtLicenseURL", {F{tField, 5}, {tURL}}}, {"edtLicenseUserName", {F{tField, 7}, {tLogin}}},
          {"edtLicensePassword", {F{tField, 8}, {tPass}}}, {"edtLicenseOrderNumber", {F{tField, 10}}},
          {"memComments", {{tComment}}}}},
        {nv::icIdentity,
         {{"edtIdentityName", {F{tField, 0}, {tLogin}}}, {"edtIdentityFirstName", {F{tField, 2}}},
          {"edtIdentityLastName", {F{tField, 3}}}, {"edtIdentityEmail", {F{tField, 1}}},
          {"edtIdentityWebsite", {F{tField, 12}, {tURL}}}, {"edtIdentityCompany", {F{tField, 4}}},
          {"edtIdentityAddress1", {F{tField, 5}}}, {"edtIdentityHouseNumber", {F{tField, 16}}},
          {"edtIdentityAddress2", {F{tField, 6}}}, {"edtIdentityCity", {F{tField, 7}}},
          {"edtIdentityState", {F{tField, 8}}}, {"edtIdentityZIP", {F{tField, 9}}},
          {"edtIdentityCountry", {F{tField, 10}}}, {"edtIdentityPhone", {F{tField, 11}}},
          {"edtIdentityMobile", {F{tField, 14}}}, {"edtIdentityFax", {F{tField, 15}}}, {"memComments", {{tComment}}}}},
        {nv::icInformation, {{"edtInformationText", {F{tField, 0}}}, {"cbCategory", {{tCategory}}}}},
        {nv::icECCard,
         {{"edtUser", {{tLogin}}}, {"edtPassword", {{tPass}}}, {"edtECHolder", {F{tField, 0}}},
          {"edtECBIC", {F{tField, 4}}}, {"edtECBankName", {F{tField, 3}}}, {"edtECAccountNumber", {F{tField, 1}}},
          {"edtECBLZ", {F{tField, 2}}}, {"edtURL", {{tURL}}}, {"edtECCardNumber", {F{tField, 6}}},
          {"edtECServicePhone", {F{tField, 7}}}, {"edtECLegitimacyID", {F{tField, 8}}}, {"edtECPIN", {F{tField, 9}}},
          {"memComments", {{tComment}}}}},
        {nv::icEncryptedFile, {{"edtEncryptedFilePassword", {{tPass}}}, {"memComments", {{tComment}}}}},
        {nv::icDocument, {}},
        {nv::icPuTTy,
         {{"edtURL", {{tURL}}}, {"edtPuTTyPort", {F{tField, 3}}}, {"edtUser", {{tLogin}}}, {"edtPassword", {{tPass}}},
          {"edtPuTTyKeyFile", {F{tField, 1}}}, {"edtPuTTyKeyPassword", {F{tField, 2}}},
          {"edtParamStrA", {{tParamStr}}}, {"edtTags", {{tTags}}}, {"memComments", {{tComment}}}}},
        {nv::icTeamViewer,
         {{"edtURL", {{tURL}}}, {"edtPassword", {{tPass}}}, {"edtTags", {{tTags}}}, {"memComments", {{tComment}}}}},
    };
    for (const auto& type : types) {
        SCOPED_TRACE(type.Type);
        TInfo2Item& item = AddEntry(type.Type, "Entry");
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        for (const auto& [name, targets] : type.Rows) {
            QWidget* control = frm.findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(control) << name;
            // The text contains the widget's name, so a value that lands in the wrong field is
            // told apart from the right one.
            SetTextOf(control, QStringLiteral("v-") + QLatin1String(name));
        }
        // The blanks around the name are there to be trimmed when the form is stored.
        frm.findChild<QLineEdit*>(QStringLiteral("edtDescription"))->setText(QStringLiteral("  Renamed  "));
        // Storing into a detached entry leaves the one in the database alone and still starts from
        // all the values of the working copy.
        TInfo2Item stored;
        frm.TempItem().AssignTo(stored);
        frm.StoreEditorToItem(stored);
        EXPECT_EQ(stored.ID, "Renamed");
        for (const auto& [name, targets] : type.Rows)
            for (TStored where : targets) EXPECT_EQ(ValueAt(stored, where), std::string("v-") + name) << name;

        // The first form still holds what was typed, so a second one, loaded from the stored
        // entry, has to prove the way back.
        nv::TfrmNewModPasswd again(&Db);
        again.LoadEntry(stored, false, false);
        for (const auto& [name, targets] : type.Rows)
            EXPECT_EQ(TextOf(again.findChild<QWidget*>(QLatin1String(name))), QStringLiteral("v-") + QLatin1String(name))
                << name;
    }
}

// The general page holds one row per row of the type's table, in its order
// (a port box shares the address row); a field the table puts in a list
// column is written into that property too.
TEST_F(EntryEditorTest, GeneralPageFollowsTheTypeTable) {
    // Runs over the table itself, so a type added to it is tested without a change here.
    for (const nv::TEntryType& type : nv::EntryTypes()) {
        SCOPED_TRACE(type.Name);
        TInfo2Item& item = AddEntry(type.InfoClass, "Entry");
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        // The description's panel leads to the general page: its parent is the page on which the
        // rows are looked for.
        auto* description = frm.findChild<QWidget*>(QStringLiteral("pnledtDescription"));
        ASSERT_TRUE(description);
        QWidget* page = description->parentWidget();
        // Each row exists; those the general page keeps (the main address may lead the URLs page) in order.
        QStringList expected, shown;
        for (const nv::TEditorRow& r : type.Editor) {
            if (r.Edit == nv::TEditFormat::Port) continue;
            // The strength row is looked up under its own name; other rows sit in a panel named
            // "pnl" plus the control, for example pnledtUser.
            const QString name = r.Value == nv::TEntryValue::Strength ? QString::fromLatin1(r.Control)
                                                                      : QStringLiteral("pnl") + QLatin1String(r.Control);
            auto* panel = frm.findChild<QWidget*>(name);
            ASSERT_TRUE(panel) << name.toStdString();
            // A row that lives on another page must exist but takes no part in the comparison of
            // the order.
            if (panel->parentWidget() == page) expected << name;
        }
        // Qt lists children in the order they were added unless one is raised or lowered, so this
        // is the order of creation. The prefix leaves out layouts and other helpers.
        for (QObject* panel : page->children())
            if (panel != description && panel->isWidgetType() && panel->objectName().startsWith(QLatin1String("pnl")))
                shown << panel->objectName();
        // Joined into one string each, so a failure prints both orders side by side.
        EXPECT_EQ(shown.join(u' ').toStdString(), expected.join(u' ').toStdString());

        for (const nv::TEditorRow& r : type.Editor) {
            if (r.Value != nv::TEntryValue::Field) continue;
            // The column decides which common property repeats the field: user name, password or,
            // as the one left over, the address.
            const nv::TListColumn column = type.Fields[r.Field].Column;
            if (column == nv::TListColumn::None) continue;
            auto* edit = frm.findChild<QLineEdit*>(QLatin1String(r.Control));
            ASSERT_TRUE(edit) << r.Control;
            edit->setText(QStringLiteral("mirrored"));
            // A fresh entry for each field, so a value stored in an earlier round cannot satisfy
            // the check.
            TInfo2Item stored;
            frm.TempItem().AssignTo(stored);
            frm.StoreEditorToItem(stored);
            const std::string value = column == nv::TListColumn::UserName ? stored.GetLogin()
                                      : column == nv::TListColumn::Password ? stored.GetPass()
                                                                            : stored.GetURL();
            EXPECT_EQ(value, "mirrored") << r.Control;
            EXPECT_EQ(stored.Fields[r.Field].GetValue(), "mirrored") << r.Control;
            // Emptied again, so that the next field's "mirrored" cannot come from this box.
            edit->clear();
        }
    }
}

// Every combo box of every type's editor, new and existing, takes each of its
// values in turn; OK keeps the last ones, and they show again on the next opening.
TEST_F(EntryEditorTest, EveryComboOfEveryTypeTakesEveryValue) {
    // The combos whose choice the entry keeps: enabled, on a page the type shows.
    const auto kept = [](nv::TfrmNewModPasswd& frm) {
        std::map<std::string, QString> shown;
        for (QComboBox* box : frm.findChildren<QComboBox*>()) {
            // Climbs through the parents until one is a page of the tab widget. A box outside the
            // pages ends at null and is skipped, like one on a hidden page or a disabled one.
            QWidget* page = box;
            while (page && frm.PageControl->indexOf(page) < 0) page = page->parentWidget();
            if (!page || !frm.PageControl->isTabVisible(frm.PageControl->indexOf(page)) || !box->isEnabled()) continue;
            shown[box->objectName().toStdString()] = box->currentText();
        }
        return shown;
    };
    // Gives the template box an entry of the database's own to choose.
    Db.Templates.Add("<USER><TAB><PASS>");
    const nv::TInfoClass types[] = {nv::icPassword,    nv::icCreditCard, nv::icLicense, nv::icIdentity,
                                    nv::icInformation, nv::icECCard,     nv::icEncryptedFile, nv::icDocument,
                                    nv::icRDP,         nv::icPuTTy,      nv::icTeamViewer};
    for (const nv::TInfoClass type : types)
        for (const bool isNew : {true, false}) {
            SCOPED_TRACE(std::to_string(type) + (isNew ? " new" : " existing"));
            TInfo2Item& item = AddEntry(type, "Entry");
            std::map<std::string, QString> chosen;
            int combos = 0;
            const bool confirmed = Run(
                [&] { return isNew ? nv::ShowNewEntryEditor(Db, item) : nv::ShowEntryEditor(Db, item, false); },
                [&](nv::TfrmNewModPasswd& frm) {
                    // With this box off, a template and its ACM are stored as empty and default
                    // whatever the combos show, so their choices could not come back.
                    if (!frm.ckbAutoComplete->isChecked()) frm.ckbAutoComplete->click();
                    for (QComboBox* box : frm.findChildren<QComboBox*>()) {
                        ++combos;
                        // Selecting the index a box already has sends no change signal, so the
                        // picture check below leaves that value out.
                        const int start = box->currentIndex();
                        for (int i = 0; i < box->count(); ++i) {
                            box->setCurrentIndex(i);
                            // Lets reactions that were queued or posted run before the next value
                            // is chosen.
                            QApplication::processEvents();
                            if (box->objectName() == QStringLiteral("cbCreditCard") && i != start) {
                                // The picture follows the choice: index 0 gives 54, index 1 gives
                                // 55 and so on, while the last one gives 49.
                                EXPECT_EQ(frm.TempItem().ImageIndex, i == box->count() - 1 ? 49 : 54 + i);
                            }
                        }
                    }
                    // Taken after all boxes are through, as choosing in one may change another.
                    chosen = kept(frm);
                });
            // Guards against a loop that found no boxes and so tested nothing.
            EXPECT_GT(combos, 0);
            // An existing entry may end up with the values it started with, which is no change, so
            // its result is left open. A new entry has to be confirmed in any case.
            if (isNew) {
                EXPECT_TRUE(confirmed);
            }
            nv::TfrmNewModPasswd again(&Db);
            again.LoadEntry(item, false, false);
            EXPECT_EQ(kept(again), chosen);
        }
}

// OK without a change leaves the entry and the database as they were, whatever
// its texts hold; after a change elsewhere the untouched texts keep their own form.
TEST_F(EntryEditorTest, OkWithoutAChangeChangesNothing) {
    // Texts that a widget would not return unchanged: Qt's text boxes give back \n for \r\n and
    // \r, and the blanks and tabs at the ends are what trimming would remove. Storing them without
    // a check for real changes would alter the entry.
    const std::string crlf = "first line\r\nsecond line\r\n", lone = "old\rmac\r", padded = "  padded\t ";
    const std::string rtf = "{\\rtf1\\ansi{\\b bold}\\par second line}";
    const struct {
        nv::TInfoClass Type;
        std::function<void(TInfo2Item&)> Fill;
        std::function<std::string(const TInfo2Item&)> Untouched;  // a text that must keep its form
    } cases[] = {
        {nv::icPassword,
         [&](TInfo2Item& i) {
             i.SetComment(crlf);
             i.SetLogin(padded);
             i.SetURL(" https://mail.example/\t");
             i.SetTags(padded);
             i.SetWarnMsg(crlf);
             i.EditURLs().Add(padded);
             nv::TPswField& field = i.Fields.Add();
             field.name = " Notes ";
             // The line breaks sit in a field of the entry's own as well, beside those in the
             // comment and the warning.
             field.SetValue(crlf);
             i.EditTANs().Add().sNumber = padded;
         },
         [](const TInfo2Item& i) { return i.GetComment() + i.WarnMsg(); }},
        {nv::icLicense,
         [&](TInfo2Item& i) {
             i.Fields[3].SetValue(crlf);
             i.Fields[4].SetValue(lone);
             i.Fields[12].SetValue("31.12.2030");
             i.SetComment(lone);
         },
         [](const TInfo2Item& i) { return i.Fields[3].GetValue() + i.Fields[4].GetValue() + i.GetComment(); }},
        {nv::icInformation, [&](TInfo2Item& i) { i.Fields[0].SetValue(rtf); },
         [](const TInfo2Item& i) { return i.Fields[0].GetValue(); }},
        {nv::icIdentity,
         [&](TInfo2Item& i) {
             i.Fields[5].SetValue(padded);
             i.Fields[13].SetValue("");
             i.SetComment(crlf);
         },
         [](const TInfo2Item& i) { return i.GetComment(); }},
        {nv::icCreditCard,
         [&](TInfo2Item& i) {
             i.Fields[0].SetValue("Visa");
             // There is no month 13, so a date box cannot show this value; it still has to survive
             // an OK.
             i.Fields[3].SetValue("13/99");
             i.SetComment(crlf);
         },
         [](const TInfo2Item& i) { return i.GetComment(); }},
        {nv::icECCard,
         [&](TInfo2Item& i) {
             // The editor stores an IBAN without blanks, as the test of the formatted rows shows,
             // so writing back this untouched one would change it.
             i.Fields[5].SetValue("DE89 3704 0044 0532 0130 00");
             i.SetComment(crlf);
         },
         [](const TInfo2Item& i) { return i.GetComment(); }},
        {nv::icPuTTy, [&](TInfo2Item& i) { i.Fields[0].SetValue("9"); i.SetComment(crlf); },
         [](const TInfo2Item& i) { return i.GetComment(); }},
        {nv::icTeamViewer, [&](TInfo2Item& i) { i.Fields[0].SetValue(" 1 "); i.SetComment(crlf); },
         [](const TInfo2Item& i) { return i.GetComment(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // The blanks around the name would be trimmed by storing, so the first OK must not store
        // at all.
        TInfo2Item& item = AddEntry(c.Type, "  Entry ");
        c.Fill(item);
        // Taken after Fill and before the first dialog, so whatever opening and confirming do to
        // the database shows up as a difference.
        const std::string before = Saved(), untouched = c.Untouched(item);
        // An OK with nothing changed reports false, the same as Cancel.
        EXPECT_FALSE(Run([&] { return nv::ShowEntryEditor(Db, item, false); }, {}));
        EXPECT_EQ(Saved(), before);

        // This time the entry is really stored, but for the description alone. The texts picked by
        // Untouched have to keep their exact bytes, for instance the \r\n in a comment.
        EXPECT_TRUE(Run([&] { return nv::ShowEntryEditor(Db, item, false); }, [](nv::TfrmNewModPasswd& frm) {
            frm.edtDescription->setText(QStringLiteral("Renamed"));
        }));
        EXPECT_EQ(item.ID, "Renamed");
        EXPECT_EQ(c.Untouched(item), untouched);
    }
}

// Each command of the editor's list toolbars shows the picture of what it does.
TEST_F(EntryEditorTest, ListCommandsShowTheirOwnPictures) {
    ASSERT_TRUE(nv::dmStorage && nv::dmStorage->svgSmall);
    // The images have to be loaded before the form is made, as the icons of its actions are
    // compared with them.
    nv::dmStorage->InitImageLists();
    nv::dmStorage->LoadImageLists();
    // Positions in the image list; several commands share one, such as the different add commands.
    constexpr int kPlus = 9, kEdit = 11, kDelete = 12, kArrowUp = 40, kArrowDown = 41, kImport = 22, kExport = 21;
    const struct {
        const char* Action;
        int Image;
    } cases[] = {
        {"acAddField", kPlus},      {"acEDitField", kEdit},      {"acDeleteField", kDelete},
        {"acFieldUp", kArrowUp},    {"acFieldDown", kArrowDown}, {"acAddTAN", kPlus},
        {"acEditTAN", kEdit},       {"acDeleteTAN", kDelete},    {"acImportTANs", kImport},
        {"acExportTANs", kExport},  {"acAddURL", kPlus},         {"acDeleteURL", kDelete},
        {"acAddEntry", kPlus},      {"acDeleteEntry", kDelete},  {"acSaveToFile", kExport},
        {"acEncFileAdd", kPlus},    {"acEncFileDelete", kDelete},
    };
    // QIcon has no comparison, so both icons are drawn at 16 by 16 and their pixels compared.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    // If the images were missing, icons could all be drawn empty and the checks below would pass;
    // two different pictures have to differ first.
    ASSERT_NE(picture(nv::dmStorage->svgSmall->Icon(kPlus)), picture(nv::dmStorage->svgSmall->Icon(kArrowDown)));
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(AddEntry(nv::icPassword, "Mail"), false, false);
    for (const auto& c : cases) {
        // Actions are found by their object names, which are case-sensitive, so acEDitField has to
        // be written this way.
        auto* action = frm.findChild<QAction*>(QLatin1String(c.Action));
        ASSERT_TRUE(action) << c.Action;
        EXPECT_EQ(picture(action->icon()), picture(nv::dmStorage->svgSmall->Icon(c.Image))) << c.Action;
    }
    // The pictures themselves: add, delete and the two arrows.
    EXPECT_EQ(nv::MainImageThemeName(kPlus), QStringLiteral("list-add"));
    EXPECT_EQ(nv::MainImageThemeName(kDelete), QStringLiteral("edit-delete"));
    EXPECT_EQ(nv::MainImageThemeName(kArrowUp), QStringLiteral("go-top"));
    EXPECT_EQ(nv::MainImageThemeName(kArrowDown), QStringLiteral("go-bottom"));
}

TEST_F(EntryEditorTest, FormattedRowsStoreTheirOwnForm) {
    TInfo2Item& card = AddEntry(nv::icCreditCard, "Card");
    TInfo2Item& bank = AddEntry(nv::icECCard, "Bank");
    bank.Fields[5].SetValue("DE89370400440532013000");
    TInfo2Item& licence = AddEntry(nv::icLicense, "Licence");
    {
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(card, false, false);
        frm.findChild<QDateEdit*>(QStringLiteral("dtCardExpires"))->setDate(QDate(2027, 3, 5));
        // Stores straight into the working copy, which takes the place of the separate entry used
        // elsewhere.
        frm.StoreEditorToItem(frm.TempItem());
        // One date box feeds two values: the card field keeps month and year, 03/2027, while the
        // expiry date keeps the full day, 5 March 2027.
        EXPECT_EQ(frm.TempItem().Fields[3].GetValue(), "03/2027");
        EXPECT_DOUBLE_EQ(frm.TempItem().EDate, nv::EncodeDate(2027, 3, 5));
    }
    {
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(bank, false, false);
        auto* iban = frm.findChild<QLineEdit*>(QStringLiteral("edtECIBAN"));
        // Shown in groups of four and stored without the blanks: the 22 characters become five
        // groups and a rest of two.
        EXPECT_EQ(iban->text(), QStringLiteral("DE89 3704 0044 0532 0130 00"));
        frm.StoreEditorToItem(frm.TempItem());
        EXPECT_EQ(frm.TempItem().Fields[5].GetValue(), "DE89370400440532013000");
    }
    {
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(licence, false, false);
        frm.findChild<QCheckBox*>(QStringLiteral("chkLicensePurchaseDate"))->setChecked(false);
        frm.findChild<QCheckBox*>(QStringLiteral("chkExpiresOn"))->setChecked(false);
        frm.StoreEditorToItem(frm.TempItem());
        // The two unchecked dates are stored differently: the purchase date as "0", the expiry as
        // "Never" in its field and as 2147483647 in EDate.
        EXPECT_EQ(frm.TempItem().Fields[9].GetValue(), "0");
        EXPECT_EQ(frm.TempItem().Fields[12].GetValue(), "Never");
        EXPECT_DOUBLE_EQ(frm.TempItem().EDate, 2147483647.0);
    }
}

TEST_F(EntryEditorTest, TheWorkingCopyIsInNoListOfTheDatabase) {
    TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
    const int entries = Db.Passwords.Count() + Folder->SubItems.Count();
    // The checks sit in the callback, so this flag proves that they ran.
    bool looked = false;
    EXPECT_FALSE(Run([&] { return nv::ShowEntryEditor(Db, item, false); },
                     [&](nv::TfrmNewModPasswd& frm) {
                         looked = true;
                         EXPECT_NE(&frm.TempItem(), &item);
                         // Copy and entry share a fingerprint, so a copy in any list could be
                         // found in place of the entry. That is why it has no collection, both
                         // lookups must return the entry itself and the number of entries stays
                         // the same.
                         EXPECT_EQ(frm.TempItem().FingerPrint(), item.FingerPrint());
                         EXPECT_EQ(frm.TempItem().Collection(), nullptr);
                         EXPECT_EQ(Db.Passwords.FindByFinger(item.FingerPrint(), true), &item);
                         EXPECT_EQ(Db.FindItem(item.FingerPrint()), &item);
                         EXPECT_EQ(Db.Passwords.Count() + Folder->SubItems.Count(), entries);
                     },
                     "btnCancel"));
    EXPECT_TRUE(looked);
}

TEST_F(EntryEditorTest, CancelLeavesTheDatabaseAsItWas) {
    TInfo2Item& licence = AddEntry(nv::icLicense, "Office");  // no purchase date yet
    TInfo2Item& mail = AddEntry(nv::icPassword, "Mail");
    mail.SetPass("old");
    // Taken before either dialog, so one comparison at the end covers both cancelled edits.
    const std::string before = Saved();
    // An untouched licence closes at once; the proposed purchase date stays in the copy.
    EXPECT_FALSE(Run([&] { return nv::ShowEntryEditor(Db, licence, false); }, {}, "btnCancel"));
    // A change, then Cancel and Yes on the discard question.
    EXPECT_FALSE(Run([&] { return nv::ShowEntryEditor(Db, mail, false); },
                     [](nv::TfrmNewModPasswd& frm) {
                         frm.findChild<nv::TPasswordEditXP*>(QStringLiteral("edtPassword"))->SetText(QStringLiteral("new"));
                         // Run clicks Cancel with a zero timer after this action, and the discard
                         // question then blocks in an event loop of its own. This timer goes off
                         // inside that loop and presses Yes; if no message box is up, it does
                         // nothing.
                         QTimer::singleShot(20, [] {
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                                 box->button(QMessageBox::Yes)->click();
                         });
                     },
                     "btnCancel"));
    EXPECT_EQ(Saved(), before);
}

TEST_F(EntryEditorTest, HistoryFollowsTheEntryAndTheDatabase) {
    const struct {
        int Keep;
        bool DatabaseKeeps;
        int Versions;
    } cases[] = {{0, true, 0}, {1, false, 1}, {2, true, 1}, {2, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keep);
        Db.KeepHistory = c.DatabaseKeeps;
        TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
        item.SetKeepHistory(c.Keep);
        item.SetLogin("me");
        EXPECT_TRUE(Run([&] { return nv::ShowEntryEditor(Db, item, false); }, [](nv::TfrmNewModPasswd& frm) {
            frm.findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QStringLiteral("you"));
        }));
        EXPECT_EQ(item.GetLogin(), "you");
        EXPECT_EQ(item.HistoryItems().Count(), c.Versions);
        if (c.Versions) {
            // The version holds the state before the edit, so it has the old login.
            EXPECT_EQ(item.HistoryItems()[0].GetLogin(), "me");
        }
        // An exact comparison is possible because the clock stands still.
        EXPECT_DOUBLE_EQ(item.CDate(), nv::Now());
    }
}

TEST_F(EntryEditorTest, ABlankDescriptionIsRefusedForEveryType) {
    // The numbers 0 to 10 are cast to the types, so this range has to follow the enumeration.
    for (int type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        TInfo2Item& item = AddEntry(static_cast<nv::TInfoClass>(type), "Named");
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        // The form is not run as a dialog here, so it has to be shown for isVisible() to tell a
        // refused OK from an accepted one.
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("edtDescription"))->setText(QStringLiteral("   "));
        frm.accept();
        EXPECT_TRUE(frm.isVisible()) << "the dialog stays open";
        // The refusal leads to the page that holds the description.
        EXPECT_EQ(frm.PageControl->currentWidget(), frm.tsGeneral);
        frm.hide();
    }
}

TEST_F(EntryEditorTest, ServerEntriesAreLockedUpdatedAndUnlockedInOrder) {
    Host.Server = true;
    TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
    const auto change = [](nv::TfrmNewModPasswd& frm) {
        frm.findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QStringLiteral("you"));
    };
    EXPECT_TRUE(Run([&] { return nv::ShowEntryEditor(Db, item, false); }, change));
    // The connection is checked before the lock and again before the update, as the dialog may
    // have stayed open for long. The version is already in the history when the update goes out,
    // hence "history 1", and the unlock comes last.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"connect", "lock Mail", "connect", "update Mail history 1",
                                                    "unlock Mail"}));
    EXPECT_EQ(item.HistoryItems().Count(), 1);

    // A refused update keeps the dialog open and adds no version; Cancel then leaves the entry alone.
    Host.Calls.clear();
    Host.UpdateAnswer = false;
    bool stayedOpen = false;
    {
        // Run would click a button at the end; here the form has to be examined after a failed
        // accept(), so the test drives it directly.
        TModalAnswer answer([&](QWidget* w) {
            auto* frm = qobject_cast<nv::TfrmNewModPasswd*>(w);
            ASSERT_TRUE(frm);
            frm->findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QStringLiteral("them"));
            // The warning opens inside accept(), so its answer has to be in place first.
            TModalAnswer refusal([](QWidget* box) { box->close(); });
            frm->accept();
            stayedOpen = frm->isVisible();
            EXPECT_TRUE(refusal.Fired());
            // One version is left from the successful edit above. The refused change had added a
            // second to the working copy, and it must be taken out again, or each further attempt
            // would add another.
            EXPECT_EQ(frm->TempItem().HistoryItems().Count(), 1) << "the version of the refused change is gone";
            // The form still holds a change and no answer to a discard question is prepared, so
            // the dialog is left as when the program closes its modal windows.
            nv::SetClosingModalDialogs(true);
            frm->reject();
        });
        EXPECT_FALSE(nv::ShowEntryEditor(Db, item, false));
    }
    // The flag is shared by the process and has to be cleared for the dialogs that follow.
    nv::SetClosingModalDialogs(false);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(item.HistoryItems().Count(), 1);
    EXPECT_EQ(item.GetLogin(), "you");
    // The lock is given back after a cancelled edit too, even though the update was refused.
    EXPECT_EQ(Host.Calls.back(), "unlock Mail");

    // A refused lock opens nothing.
    Host.Calls.clear();
    Host.LockAnswer = false;
    TModalAnswer warning([](QWidget* w) { w->close(); });
    EXPECT_FALSE(nv::ShowEntryEditor(Db, item, false));
    // There is no unlock here, since the lock was never obtained.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"connect", "lock Mail"}));
}

TEST_F(EntryEditorTest, NewEntriesGetTheirDefaultsAndAreCreatedOnTheServer) {
    Host.Server = true;
    const struct {
        // Dates are counted in days, so a card gets 365 days from now and an EC card 720. An
        // identity gets 2147483647, the value that stands for no expiry.
        nv::TInfoClass Type;
        double Expires;
    } cases[] = {{nv::icCreditCard, nv::Now() + 365}, {nv::icECCard, nv::Now() + 720}, {nv::icIdentity, 2147483647.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        Host.Calls.clear();
        TInfo2Item& item = AddEntry(c.Type, "");
        EXPECT_TRUE(Run([&] { return nv::ShowNewEntryEditor(Db, item); }, [](nv::TfrmNewModPasswd& frm) {
            frm.findChild<QLineEdit*>(QStringLiteral("edtDescription"))->setText(QStringLiteral("New"));
        }));
        // A tolerance of one second, as a day has 86400 of them.
        EXPECT_NEAR(item.EDate, c.Expires, 1.0 / 86400);
        // A new entry is not locked or unlocked, since the server does not have it until the
        // create request at the end.
        EXPECT_EQ(Host.Calls, (std::vector<std::string>{"connect", "connect", "create New in Folder"}));
    }
}

TEST_F(EntryEditorTest, DropsMeetTheChecksOfTheAddCommand) {
    TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
    const std::string small = Dir.Put("drop/small.txt", "hello");
    const std::string large = Dir.Put("drop/large.bin", std::string(256001, 'x'));
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    {
        TModalAnswer tooLarge([](QWidget* w) { w->close(); });
        // Three kinds of path in one drop: a file to accept, one of 256001 bytes that is refused
        // with a warning, and a folder. A refusal must not stop the small file from being
        // attached.
        frm.DropFiles({QString::fromStdString(small), QString::fromStdString(large), QString::fromStdString(Dir / "drop")});
        EXPECT_TRUE(tooLarge.Fired());
    }
    ASSERT_EQ(frm.TempItem().Attachments().Count(), 1);
    EXPECT_EQ(frm.TempItem().Attachments()[0].FileName, "small.txt");

    // Switched after the form was loaded, so the drop has to ask the host at that moment. The same
    // small file was accepted before, which leaves the server as the reason for the refusal.
    Host.Server = true;
    TModalAnswer refused([](QWidget* w) { w->close(); });
    frm.DropFiles({QString::fromStdString(small)});
    EXPECT_TRUE(refused.Fired());
    EXPECT_EQ(frm.TempItem().Attachments().Count(), 1);
}

TEST_F(EntryEditorTest, AttachmentRowsShowSafeNamesOnly) {
    TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
    // Two names carry a path and one holds control characters. The rows show the last part of a
    // path and drop the characters 1B and 07, while the printable rest, "]0;title", stays.
    for (const char* name : {"../../.ssh/authorized_keys", "/etc/passwd", "x\x1b]0;title\x07.txt"}) {
        nv::TAttachment& a = item.EditAttachments().Add();
        a.FileName = name;
    }
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    QStringList names;
    for (int i = 0; i < frm.lvAttachments->topLevelItemCount(); ++i) names << frm.lvAttachments->topLevelItem(i)->text(0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("authorized_keys"), QStringLiteral("passwd"),
                                  QStringLiteral("x]0;title.txt")}));
}

TEST_F(EntryEditorTest, TanExportWritesAPrivateFileAndImportAppends) {
    TInfo2Item& item = AddEntry(nv::icPassword, "Bank");
    item.EditTANs().Add().SetValue("111");
    item.EditTANs().Add().SetValue("222");
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    const std::string target = Dir / "Bank_TAN.txt";
    // Stands in for the file dialog and returns the chosen filter through its last parameter.
    // Saving names a .txt file together with the CSV filter, so the editor has to settle which
    // extension counts.
    frm.ChooseFiles = [&](const QString&, bool save, int& filter) {
        filter = nv::tfkCSV;
        return QStringList{QString::fromStdString(save ? target : Dir / "Bank_TAN.csv")};
    };
    frm.acExportTANs->trigger();
    struct stat st {};
    ASSERT_EQ(::stat((Dir / "Bank_TAN.csv").c_str(), &st), 0) << "the filter's extension replaces the typed one";
    // Readable and writable by the owner alone, since the exported TANs are secrets in plain text.
    EXPECT_EQ(st.st_mode & 0777, 0600);

    // The value 111 is in the list already, so its row is skipped and two TANs become three. The
    // byte E4 is an ä in Latin-1 and has to arrive as the UTF-8 pair C3 A4.
    Dir.Put("old.csv", "7,111\r\n8,K\xE4se\r\n");
    frm.ChooseFiles = [&](const QString&, bool, int& filter) {
        filter = nv::tfkCSV;
        return QStringList{QString::fromStdString(Dir / "old.csv")};
    };
    frm.acImportTANs->trigger();
    ASSERT_EQ(frm.lvTANs->topLevelItemCount(), 3);
    EXPECT_EQ(frm.TempItem().TANs()[2].GetValue(), "K\xC3\xA4se");
    EXPECT_EQ(frm.TempItem().TANs()[2].sNumber, "8");
    EXPECT_EQ(item.TANs().Count(), 2) << "the entry changes only on OK";
}

}  // namespace

// Opening an attachment whose file is still in its original folder asks; only
// "Replace" writes there, "Temporary" opens a private copy, Cancel opens nothing.
TEST_F(EntryEditorTest, OpeningAsksToReplaceTheOriginalOrUseTheTemporaryFolder) {
    // Switches the question on, as it belongs to the warnings a user can turn off.
    Storage->WarningStorage->Warnings()[nv::wiExtractAttachment].Checked = true;
    struct TCase {
        const char* Button;
        const char* Original;  // the original file afterwards
        bool Opened;
        bool OpenedOriginal;
    };
    for (const TCase& c : {TCase{"Temporary", "old", true, false}, TCase{"Replace", "new", true, true},
                           TCase{"Cancel", "old", false, false}}) {
        SCOPED_TRACE(c.Button);
        // Written anew in each round, because "Replace" overwrites the original.
        const std::string original = Dir.Put("orig/report.txt", "old");
        const std::string source = Dir.Put("src/report.txt", "new");
        TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
        nv::TAttachment& a = item.EditAttachments().Add();
        a.FileName = "report.txt";
        // The attachment holds "new" while the file in its original folder holds "old", so the
        // content tells which of them was written or opened.
        a.LoadFromFile(source);
        a.OriginalPath = Dir / "orig/";
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        frm.lvAttachments->topLevelItem(0)->setSelected(true);
        Shell.Calls.clear();
        TModalAnswer answer([&](QWidget* w) {
            // Compares the captions without the & that marks the shortcut key. If no button fits,
            // the window is closed below, so the test fails and does not hang.
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text().remove(u'&') == QLatin1String(c.Button)) return b->click();
            w->close();
        });
        frm.acOpenEntry->trigger();
        EXPECT_TRUE(answer.Fired());
        EXPECT_EQ(ReadFile(original), c.Original);
        ASSERT_EQ(Shell.Calls.size(), c.Opened ? 1u : 0u);
        if (!c.Opened) continue;
        const std::string opened = Shell.Calls[0].Arguments.value(0).toStdString();
        // The path equals the original only after "Replace". In both cases the opened file has to
        // hold the attachment's content, not the old one.
        EXPECT_EQ(opened == original, c.OpenedOriginal) << opened;
        EXPECT_EQ(ReadFile(opened), "new");
    }
}

// A drag out offers private copies of the selected attachments as files.
TEST_F(EntryEditorTest, DraggingAttachmentsOutOffersPrivateCopies) {
    TInfo2Item& item = AddEntry(nv::icPassword, "Mail");
    for (const char* name : {"a.txt", "../b.txt", "c.txt"}) {
        nv::TAttachment& a = item.EditAttachments().Add();
        a.FileName = name;
        nv::TMemoryStream content;
        content.WriteBytes(std::string("content of ") + name);
        // Writing leaves the position at the end; loading has to start from the beginning to find
        // the content.
        content.SetPosition(0);
        a.LoadFromStream(content);
    }
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    // Two of the three are selected, so c.txt must not turn up in the drag.
    frm.lvAttachments->topLevelItem(0)->setSelected(true);
    frm.lvAttachments->topLevelItem(1)->setSelected(true);
    // The caller owns the drag data, as no drag takes it over here.
    std::unique_ptr<QMimeData> data(frm.AttachmentDragData());
    ASSERT_TRUE(data);
    const QList<QUrl> urls = data->urls();
    ASSERT_EQ(urls.size(), 2);
    const std::string folder = nv::AttachmentTempFolder();
    const char* expected[] = {"content of a.txt", "content of ../b.txt"};
    for (int i = 0; i < 2; ++i) {
        const std::string path = urls[i].toLocalFile().toStdString();
        // A search that may match only at position 0 tests for a prefix: the copy has to lie in
        // the temporary folder, even for "../b.txt", whose name points out of it and is cut to
        // b.txt.
        EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
        EXPECT_EQ(ReadFile(path), expected[i]);
        struct stat st{};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(urls[1].fileName(), QStringLiteral("b.txt"));
}
