// The editor's small dialogs: the custom field editor with its reserved
// names, the second password, the URL template, the sequence editor and the
// sequence list, the custom mode editor and the open button's safety check.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include "../gui/StorageTestEnv.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/PswFields.h"
#include "database/settings/XMLCfgFile.h"
#include "entries/CustomFieldEditor.h"
#include "entries/CustomModeEditor.h"
#include "entries/EditorTools.h"
#include "entries/SecondPassword.h"
#include "entries/SequenceEditor.h"
#include "entries/UrlTemplate.h"
#include "gui/PasswordEditXP.h"

namespace {

using nv::TInfo2Item;

// Answers the next message box with the button and keeps its text.
struct TBoxAnswer {
    // The lambda keeps this, so the object must stay where it was built; optional's emplace
    // constructs it in place. Text is declared before Answer and so exists before the lambda can
    // run. If no box opens, Text stays empty, which the tests read as "no refusal".
    explicit TBoxAnswer(QMessageBox::StandardButton button)
        : Answer([this, button](QWidget* w) {
              auto* box = qobject_cast<QMessageBox*>(w);
              ASSERT_TRUE(box);
              Text = box->text();
              // A box without the wanted button is rejected, so its modal loop still ends.
              box->button(button) ? box->button(button)->click() : box->reject();
          }) {}
    QString Text;
    TModalAnswer Answer;
};

class EditorTools : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
    }
};

// Names are compared whole, ignoring case and outer blanks. Only the delay token may carry a "="
// value, even one that is no number, as in "delay=x". "Tabs", "Delayed" and "ARROW" merely
// resemble tokens and stay free.
TEST(ReservedFieldNames, EveryTokenOfTheRunnerIsReserved) {
    const struct {
        const char* Name;
        bool Reserved;
    } cases[] = {
        {"user", true},        {"PASS", true},        {"Tab", true},         {"enter", true},
        {"SPACE", true},       {"clear", true},       {"Arrow_Left", true},  {"ARROW_UP", true},
        {"arrow_right", true}, {"ARROW_DOWN", true},  {"home", true},        {"End", true},
        {"DELETE", true},      {"backspace", true},   {"delay", true},       {"DELAY=500", true},
        {"delay=x", true},     {" tab ", true},       {"User Name", false},  {"Tabs", false},
        {"PIN", false},        {"Delayed", false},    {"Password", false},   {"ARROW", false},
    };
    for (const auto& c : cases) EXPECT_EQ(nv::IsReservedFieldName(c.Name), c.Reserved) << c.Name;
}

TEST_F(EditorTools, FieldNamesAreCheckedInOrder) {
    nv::TPswFields fields;
    fields.Add().name = "PIN";
    // The dialog receives only this field, yet has to refuse "pin" because of its sibling "PIN".
    // The field must therefore belong to a list and not stand alone.
    nv::TPswField& field = fields.Add();
    field.name = "Code";
    field.SetValue("1234");
    const struct {
        const char* Name;
        const char* Refusal;  // nullptr: accepted
    } cases[] = {
        {"a=b", "The \"=\" sign is not allowed for field names!"},
        {"<x>", "The signs \"<\" and \">\" are not allowed for field names!"},
        {"a>b", "The signs \"<\" and \">\" are not allowed for field names!"},
        {"pin", "Field \"pin\" already exists."},
        {"user", "\"user\" is a reserved word and cannot be used as a custom field name."},
        {"Delay", "\"Delay\" is a reserved word and cannot be used as a custom field name."},
        {"Arrow_Down", "\"Arrow_Down\" is a reserved word and cannot be used as a custom field name."},
        {"User Name", nullptr},
        {"code", nullptr},  // its own name in another case
    };
    // Each name gets a fresh dialog. For an accepted name no box opens, so box.Text stays empty
    // and equals QString().
    for (const auto& c : cases) {
        nv::TfrmEditCustomField frm(nullptr, nullptr, field);
        frm.edtName->setEditText(QString::fromLatin1(c.Name));
        TBoxAnswer box(QMessageBox::Ok);
        EXPECT_EQ(frm.CheckName(), c.Refusal == nullptr) << c.Name;
        EXPECT_EQ(box.Text, c.Refusal ? QString::fromUtf8(c.Refusal) : QString()) << c.Name;
    }
}

TEST_F(EditorTools, FieldEditorStoresOnlyOnOK) {
    nv::TPswFields fields;
    nv::TPswField& field = fields.Add();
    field.name = "Code";
    field.SetValue("1234");
    field.InputId = "code";
    {
        nv::TfrmEditCustomField frm(nullptr, nullptr, field);
        EXPECT_EQ(frm.edtValue->text(), QStringLiteral("1234"));
        // Three blanks disable OK, while "  42" enables it: blanks matter only when nothing else
        // is there.
        frm.edtValue->SetText(QStringLiteral("   "));
        EXPECT_FALSE(frm.btnOK->isEnabled()) << "a value of blanks only";
        frm.edtValue->SetText(QStringLiteral("  42"));
        EXPECT_TRUE(frm.btnOK->isEnabled());
        frm.edtName->setEditText(QStringLiteral("  Door code "));
        frm.chkVisible->setChecked(false);
        frm.edtInputId->setText(QStringLiteral(" door "));
        frm.reject();
    }
    EXPECT_EQ(field.name, "Code") << "Cancel leaves the field";
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmEditCustomField*>(w);
        ASSERT_TRUE(frm);
        frm->edtName->setEditText(QStringLiteral("  Door code "));
        frm->edtValue->SetText(QStringLiteral("  42"));
        frm->chkVisible->setChecked(false);
        frm->edtInputId->setText(QStringLiteral(" door "));
        frm->btnOK->click();
    });
    // Of the three texts only the name is trimmed, from "  Door code " to "Door code". The value
    // and the input ID keep their blanks.
    ASSERT_TRUE(nv::ShowCustomFieldEditor(nullptr, field));
    EXPECT_EQ(field.name, "Door code");
    EXPECT_EQ(field.GetValue(), "  42") << "the value keeps its leading blanks";
    EXPECT_FALSE(field.Visible);
    EXPECT_EQ(field.InputId, " door ");
}

// The entry sits inside a group, so collecting names has to go down into SubItems. Its "fax"
// equals a standard name except for case and may be listed only once.
TEST_F(EditorTools, NameListOffersDatabaseAndStandardNamesOnce) {
    nv::TPassFile db;
    db.Loaded();
    TInfo2Item& folder = db.Passwords.Add();
    folder.SetIsGroup(true);
    TInfo2Item& login = folder.SubItems.Add();
    login.Fields.Add().name = "Door code";
    login.Fields.Add().name = "fax";  // the same as a standard name in another case
    nv::TPswFields fields;
    nv::TfrmEditCustomField frm(nullptr, &db, fields.Add());
    QStringList names;
    for (int i = 0; i < frm.edtName->count(); ++i) names << frm.edtName->itemText(i);
    EXPECT_TRUE(names.contains(QStringLiteral("Door code")));
    EXPECT_TRUE(names.contains(QStringLiteral("Card Number")));
    EXPECT_EQ(names.filter(QStringLiteral("fax"), Qt::CaseInsensitive).size(), 1);
    // The expected order ignores case, with database and standard names mixed in one list.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(names, sorted);
}

// Hashes the password text into a full key, for use where a test needs the key that belongs to a
// password.
nv::TKey128 KeyOf(const char* password) {
    nv::TKey128 key{};
    nv::LMDHashString(key.data(), key.size(), password);
    return key;
}

// The two new entries are compared as typed, so " new " and "new" do not match. A pair of blanks
// does match but is refused as empty. The current password is trimmed before the check, so " old
// one " fits the key of "old one".
TEST_F(EditorTools, ChangeOfSecondPasswordChecksEachInput) {
    const nv::TKey128 key = KeyOf("old one");
    const struct {
        const char* Name;
        bool HasKey;
        const char* Current;
        const char* New;
        const char* Retype;
        const char* Refusal;
    } cases[] = {
        {"first password ignores the current edit", false, "whatever", " new ", " new ", nullptr},
        {"confirmation without the blanks", false, "", " new ", "new", "The entered new passwords do not coincide."},
        {"empty new", false, "", "  ", "  ", "Please enter a non-empty new password."},
        {"no current", true, " ", "new", "new", "Please enter the current password."},
        {"wrong current", true, "old two", "new", "new", "Invalid password."},
        {"right current, trimmed", true, " old one ", "new", "new", nullptr},
    };
    for (const auto& c : cases) {
        // A null key means that no second password exists yet: the edit for the current one is
        // disabled and "whatever" in it is ignored.
        nv::TfrmSecondPassword frm(nullptr, c.HasKey ? &key : nullptr);
        EXPECT_EQ(frm.edbOldPassword->isEnabled(), c.HasKey) << c.Name;
        frm.edbOldPassword->SetText(QString::fromLatin1(c.Current));
        frm.edbNewPassword->SetText(QString::fromLatin1(c.New));
        frm.edbRetypeNew->SetText(QString::fromLatin1(c.Retype));
        TBoxAnswer box(QMessageBox::Close);
        EXPECT_EQ(frm.CheckPasswords(), c.Refusal == nullptr) << c.Name;
        EXPECT_EQ(box.Text, c.Refusal ? QString::fromUtf8(c.Refusal) : QString()) << c.Name;
        if (!c.Refusal) {
            // The accepted password comes out trimmed: " new " gives "new".
            EXPECT_EQ(frm.NewPassword(), nv::Trim(c.New)) << c.Name;
        }
    }
}

TEST_F(EditorTools, PromptUnlocksUntilTheKeyIsDropped) {
    TInfo2Item item;
    item.ID = "Bank";
    item.SetPass("secret");
    ASSERT_TRUE(item.ModifySecondKey("second"));
    item.SecondEye = true;
    // Dropping the key locks the entry again. With the key in place the prompt would return true
    // at once, as the last call of this test does.
    item.SetSecondKey(nullptr);

    // Counts the prompts that were answered: the wrong and the right one make 2, and the call on
    // the unlocked entry adds none.
    int shown = 0;
    auto answer = [&shown](const char* password) {
        return std::make_unique<TModalAnswer>([&shown, password](QWidget* w) {
            auto* frm = qobject_cast<nv::TfrmAskSecondPassword*>(w);
            ASSERT_TRUE(frm);
            ++shown;
            frm->edbPassword->SetText(QString::fromLatin1(password));
            if (std::string(password) == "second") {
                frm->btnOK->click();
            } else {
                // Must be waiting before the click, because the refusal box opens inside it.
                TBoxAnswer box(QMessageBox::Close);
                frm->btnOK->click();
                EXPECT_EQ(box.Text, QStringLiteral("Invalid password."));
                EXPECT_TRUE(frm->isVisible()) << "a wrong answer keeps the prompt open";
                // The prompt is still open after the refusal; Cancel closes it, so that
                // PromptSecondPassword can return false.
                frm->btnCancel->click();
            }
        });
    };
    {
        auto wrong = answer("wrong");
        EXPECT_FALSE(nv::PromptSecondPassword(item));
    }
    EXPECT_EQ(item.SecondKey(), nullptr);
    {
        auto right = answer("second");
        EXPECT_TRUE(nv::PromptSecondPassword(item));
    }
    EXPECT_EQ(item.GetPass(), "secret");
    EXPECT_TRUE(nv::PromptSecondPassword(item)) << "no second prompt once unlocked";
    EXPECT_EQ(shown, 2);
}

TEST_F(EditorTools, PromptOfAnEmptyEntryKeepsTheAnswersKey) {
    // Nothing to test the answer against: it is taken, and what is written next
    // goes under its key, never silently under the built-in key.
    TInfo2Item item;
    // Only the flag is set: there is no password and no ModifySecondKey call, unlike in the test
    // above.
    item.SecondEye = true;
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmAskSecondPassword*>(w);
        ASSERT_TRUE(frm);
        frm->edbPassword->SetText(QStringLiteral("any"));
        frm->btnOK->click();
    });
    ASSERT_TRUE(nv::PromptSecondPassword(item));
    ASSERT_NE(item.SecondKey(), nullptr);
    EXPECT_EQ(*item.SecondKey(), KeyOf("any"));
    item.SetPass("new secret");
    // With the key gone, the new password has to be unlocked by an answer. "other" must fail now
    // that there is something to test against. "any" must pass and also leave the key in place,
    // because GetPass follows directly.
    item.SetSecondKey(nullptr);
    EXPECT_FALSE(item.CheckSecondKey("other"));
    EXPECT_TRUE(item.CheckSecondKey("any"));
    EXPECT_EQ(item.GetPass(), "new secret");
}

TEST_F(EditorTools, URLTemplateOffersExactMaskAndCustomText) {
    const struct {
        const char* Url;
        const char* Exact;  // nullptr: hidden
        const char* Mask;
    } cases[] = {
        {"https://www.example.com/shop/cart.html?id=7", "*example.com/shop*", "*example.com*"},
        {"http://example.com/index.html", nullptr, "*example.com*"},
        {"example.com", nullptr, "*example.com*"},
    };
    for (const auto& c : cases) {
        nv::TfrmAddURLTemplate frm(nullptr, QString::fromLatin1(c.Url));
        // The dialog is not shown here, so isVisible would be false for its children; isVisibleTo
        // tells whether the button would appear with the dialog.
        EXPECT_EQ(frm.rbExact->isVisibleTo(&frm), c.Exact != nullptr) << c.Url;
        if (c.Exact) {
            EXPECT_EQ(frm.rbExact->text(), QLatin1String(c.Exact)) << c.Url;
        }
        EXPECT_EQ(frm.rbMask->text(), QLatin1String(c.Mask)) << c.Url;
        EXPECT_TRUE(frm.rbMask->isChecked());
        EXPECT_EQ(frm.ChosenText(), QLatin1String(c.Mask));
        EXPECT_FALSE(frm.edtCustomMask->isEnabled());
        EXPECT_EQ(frm.edtCustomMask->text(), QLatin1String(c.Url));
        frm.rbCustomMask->setChecked(true);
        EXPECT_TRUE(frm.edtCustomMask->isEnabled());
        frm.edtCustomMask->setText(QStringLiteral("   "));
        EXPECT_EQ(frm.ChosenText(), QString()) << "blanks give an empty text";
    }
}

// Column 0 holds the row number, 1 the token and 2 its description.
QStringList Tokens(const nv::TfrmCreateTemplate& frm, int column = 1) {
    QStringList out;
    for (int i = 0; i < frm.lvTemplate->topLevelItemCount(); ++i) out << frm.lvTemplate->topLevelItem(i)->text(column);
    return out;
}

// Looks for the exact text, angle brackets included, and does not enter submenus, which is why the
// delay test passes pmDelay itself. Returns null if nothing matches.
QAction* MenuItem(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

TEST_F(EditorTools, SequenceEditorLoadsDescribesAndComposes) {
    nv::TfrmCreateTemplate frm(nullptr);
    frm.LoadSequence(QStringLiteral("<USER><TAB><PASS><ENTER>"));
    EXPECT_EQ(Tokens(frm, 0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Tokens(frm, 2), QStringList({"Enters user name into the target edit box", "Jumps to the next input element",
                                           "Enters password into the target edit box",
                                           "Emulates click on the key \"Enter\""}));
    EXPECT_EQ(frm.ComposeSequence(), QStringLiteral("<USER><TAB><PASS><ENTER>"));

    // A token without a description still keeps its row: <DELAY=2000> and the unknown <Nobody>
    // have an empty text, while <delay=1000> and <home> are described despite their lower case.
    frm.LoadSequence(QStringLiteral("<DELAY=2000><delay=1000><home><Nobody>"));
    EXPECT_EQ(Tokens(frm, 2), QStringList({"", "Inserts 1 sec pause in auto-complete process.",
                                           "Emulates click on the key \"Home\"", ""}));
    frm.LoadSequence(QString());
    EXPECT_EQ(frm.lvTemplate->topLevelItemCount(), 0);
    EXPECT_FALSE(frm.btnOK->isEnabled()) << "an empty sequence cannot be confirmed";
    EXPECT_FALSE(frm.btCustomField->isEnabled()) << "no field names given";
    frm.bbnUser->click();
    EXPECT_TRUE(frm.btnOK->isEnabled());
}

TEST_F(EditorTools, SequenceEditorInsertsAfterTheSelectionAndRepeats) {
    nv::TfrmCreateTemplate frm(nullptr);
    frm.BuildCustomFieldMenu({QStringLiteral("PIN")});
    frm.LoadSequence(QStringLiteral("<USER><TAB><PASS><ENTER>"));
    // Enter goes in after the selected row 1, and Tab after that new Enter. The insertion point
    // moves along with each new row, so the rows come out in the order of the clicks.
    frm.lvTemplate->topLevelItem(1)->setSelected(true);
    frm.bbnEnter->click();
    frm.bbnTab->click();
    EXPECT_EQ(Tokens(frm), QStringList({"<USER>", "<TAB>", "<ENTER>", "<TAB>", "<PASS>", "<ENTER>"}));
    EXPECT_EQ(Tokens(frm, 0).last(), QStringLiteral("6"));

    // With no selection, new tokens go to the end, behind the six rows.
    frm.lvTemplate->clearSelection();
    frm.btAdditional->click();
    EXPECT_EQ(frm.lvTemplate->topLevelItemCount(), 6) << "nothing remembered at start";
    // A choice from this menu is inserted and remembered: the trigger and the following click add
    // one <HOME> each.
    MenuItem(frm.pmAdditional, QStringLiteral("<HOME>"))->trigger();
    frm.btAdditional->click();
    // Trigger and click together add a single <DELAY=5000> and no third <HOME>. A delay is not
    // repeated, and it clears what was remembered, so the caption is "Additional" again.
    MenuItem(frm.pmDelay, QStringLiteral("5 sec"))->trigger();
    frm.btAdditional->click();
    EXPECT_EQ(frm.btAdditional->text(), QStringLiteral("Additional"));
    ASSERT_TRUE(frm.btCustomField->isEnabled());
    MenuItem(frm.pmCustomFields, QStringLiteral("<PIN>"))->trigger();
    frm.btCustomField->click();
    EXPECT_EQ(Tokens(frm).mid(6), QStringList({"<HOME>", "<HOME>", "<DELAY=5000>", "<PIN>", "<PIN>"}));
    // Five tokens follow the first six rows, at indexes 6 to 10; index 9 is the first <PIN>.
    EXPECT_EQ(frm.lvTemplate->topLevelItem(9)->text(2), QStringLiteral("Enters \"PIN\" into the target edit box"));

    // Moving keeps token and selection; the first row cannot go up.
    frm.lvTemplate->clearSelection();
    frm.lvTemplate->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(frm.btnMoveUp->isEnabled());
    frm.btnMoveDown->click();
    EXPECT_EQ(Tokens(frm).mid(0, 2), QStringList({"<TAB>", "<USER>"}));
    EXPECT_EQ(frm.lvTemplate->selectedItems().value(0)->text(1), QStringLiteral("<USER>"));
    frm.btnDelete->click();
    // Of 11 rows one <USER> is gone, and the rest are numbered anew up to 10.
    EXPECT_EQ(Tokens(frm, 0).last(), QStringLiteral("10"));
    frm.btnClearAll->click();
    EXPECT_FALSE(frm.btnOK->isEnabled());
}

TEST_F(EditorTools, SequenceListRefusesDuplicatesAndKeepsTheStandard) {
    // A global, set here to the text of the first row and changed further down, so that both
    // results of clearing the list are seen.
    nv::DefaultSequence = "<USER><TAB><PASS><ENTER>";
    nv::TfrmAddTemplate frm(nullptr);
    frm.ListBoxTemplates->addItems({"<USER><TAB><PASS><ENTER>", "<PASS><ENTER>"});
    frm.ListBoxTemplates->setCurrentRow(0);
    EXPECT_FALSE(frm.acEdit->isEnabled()) << "the standard sequence stays";
    EXPECT_FALSE(frm.acDelete->isEnabled());
    frm.ListBoxTemplates->setCurrentRow(1);
    EXPECT_TRUE(frm.acDelete->isEnabled());
    {
        // Declared out here because its text is read after acAddExecute has returned. It is filled
        // inside the editor's answer, just before OK, so that it waits for the box that follows
        // the editor.
        std::optional<TBoxAnswer> warning;
        TModalAnswer editor([&warning](QWidget* w) {
            auto* e = qobject_cast<nv::TfrmCreateTemplate*>(w);
            ASSERT_TRUE(e);
            // Differs from the listed "<PASS><ENTER>" only in case, which is enough to count as a
            // duplicate.
            e->LoadSequence(QStringLiteral("<pass><enter>"));
            warning.emplace(QMessageBox::Ok);
            e->btnOK->click();
        });
        frm.acAddExecute();
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->Text, QStringLiteral("This auto-complete sequence already exists!"));
    }
    EXPECT_EQ(frm.ListBoxTemplates->count(), 2);
    {
        TBoxAnswer yes(QMessageBox::Yes);
        frm.acClearExecute();
    }
    EXPECT_EQ(frm.ListBoxTemplates->count(), 1) << "the default equals the standard";
    nv::DefaultSequence = "<USER><ENTER>";
    {
        TBoxAnswer yes(QMessageBox::Yes);
        // Gives the second clearing a row to remove. The default now differs from the standard, so
        // two rows remain: the standard and, at index 1, the default.
        frm.ListBoxTemplates->addItem(QStringLiteral("x"));
        frm.acClearExecute();
    }
    EXPECT_EQ(frm.ListBoxTemplates->count(), 2);
    EXPECT_EQ(frm.ListBoxTemplates->item(1)->text(), QStringLiteral("<USER><ENTER>"));
}

// Provides a set of actions for the mode editor, each with a name, a "Tag" property and a visible
// state, and finds rows and categories in the dialog by their text.
class CustomMode : public EditorTools {
protected:
    QAction* Add(const char* name, int tag, bool visible) {
        auto* a = new QAction(QString::fromLatin1(name), &Owner);
        a->setObjectName(QLatin1String(name));
        a->setProperty("Tag", tag);
        a->setVisible(visible);
        Actions.push_back(a);
        return a;
    }
    QTreeWidgetItem* Row(nv::TfrmCustomMode& frm, const char* name) {
        // The list shows one category at a time, so a name from another one gives null. The test
        // looks rows up again after each Select instead of keeping pointers.
        for (int i = 0; i < frm.lvActions->topLevelItemCount(); ++i)
            if (frm.lvActions->topLevelItem(i)->text(0) == QLatin1String(name)) return frm.lvActions->topLevelItem(i);
        return nullptr;
    }
    void Select(nv::TfrmCustomMode& frm, const char* category) {
        const auto found = frm.lbCategories->findItems(QLatin1String(category), Qt::MatchExactly);
        // Guards found[0]. A failed ASSERT leaves only this helper, and the calling test goes on
        // with the category shown before.
        ASSERT_EQ(found.size(), 1) << category;
        frm.lbCategories->setCurrentItem(found[0]);
    }
    // Parent of the actions, which it deletes along with itself; the vector holds plain pointers
    // only.
    QObject Owner;
    std::vector<QAction*> Actions;
};

// The three actions with tag 110 are offered in the dialog. acNew with tag 0 is not offered but is
// stored from its visibility, and acExpertMode with tag 2000 is left out of both.
TEST_F(CustomMode, MarksFollowVisibilityAndAreStoredWithTheOtherActions) {
    Add("acBackup", 110, false);
    Add("acSaveListAs", 110, false);
    Add("acSearchAdvanced", 110, false);
    Add("acNew", 0, true);
    Add("acExpertMode", 2000, true);
    Dir.Put("config/.keep", "");
    const std::string file = nv::JoinPath(nv::ConfigFolder, "mode.cfg");
    {
        // The file already has content of its own, so storing the marks must add to it and not
        // write it anew.
        nv::TXMLCfgFile other(file);
        other.WriteString("Window", "Left", "10");
        other.Save();
    }
    nv::TfrmCustomMode frm(nullptr, Actions);
    QStringList categories;
    for (int i = 0; i < frm.lbCategories->count(); ++i) categories << frm.lbCategories->item(i)->text();
    EXPECT_EQ(categories, QStringList({"File", "Search"}));
    ASSERT_EQ(frm.lvActions->topLevelItemCount(), 2) << "the first category is shown";
    EXPECT_EQ(Row(frm, "acBackup")->checkState(0), Qt::Unchecked) << "beginner mode: nothing shown";
    Row(frm, "acBackup")->setCheckState(0, Qt::Checked);
    Select(frm, "Search");
    // Works on the category on show only: acSaveListAs under "File" stays unchecked below.
    frm.CheckAll(-1);
    EXPECT_EQ(Row(frm, "acSearchAdvanced")->checkState(0), Qt::Checked);
    Select(frm, "File");
    EXPECT_EQ(Row(frm, "acBackup")->checkState(0), Qt::Checked) << "kept across categories";
    EXPECT_EQ(Row(frm, "acSaveListAs")->checkState(0), Qt::Unchecked);
    frm.StoreMarks(file);

    nv::TXMLCfgFile config(file);
    // Marks of both categories are written, although only "File" is on show when they are stored.
    EXPECT_EQ(config.ReadString("Commands", "acBackup", "?"), "1");
    EXPECT_EQ(config.ReadString("Commands", "acSaveListAs", "?"), "0");
    EXPECT_EQ(config.ReadString("Commands", "acSearchAdvanced", "?"), "1");
    EXPECT_EQ(config.ReadString("Commands", "acNew", "?"), "1") << "stored, not offered";
    EXPECT_FALSE(config.KeyExists("Commands", "acExpertMode")) << "outside the modes";
    EXPECT_EQ(config.ReadString("Window", "Left", "?"), "10") << "other content stays";
}

TEST_F(EditorTools, OpenButtonAsksBeforeRunningPrograms) {
    const std::string script = Dir / "run.sh";
    Dir.Put("run.sh", "#!/bin/sh\necho hi\n");
    ::chmod(script.c_str(), 0755);
    Dir.Put("notes.txt", "hello");
    // Gets no execute bit here, unlike run.sh, yet has to count as executable because a desktop
    // entry can start a program.
    Dir.Put("launch.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\n");
    const QString notes = QString::fromStdString(Dir / "notes.txt");
    const QString launcher = QString::fromStdString(Dir / "launch.desktop");
    const QString program = QString::fromStdString(script);
    const struct {
        QString Target;
        bool Executable;
    } cases[] = {
        {program, true},
        {QStringLiteral("file://") + program, true},
        {launcher, true},
        {notes, false},
        {QStringLiteral("https://example.com/run.sh"), false},
        {QStringLiteral("mailto:a@example.com"), false},
        {QString::fromStdString(Dir / "missing.sh"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(nv::IsExecutableTarget(c.Target), c.Executable) << c.Target.toStdString();

    TInfo2Item item;
    {
        TBoxAnswer no(QMessageBox::No);
        nv::OpenEditorURL(program, item);
        EXPECT_TRUE(no.Text.contains(program));
    }
    EXPECT_TRUE(Shell.Calls.empty()) << "declined: nothing runs";
    {
        TBoxAnswer yes(QMessageBox::Yes);
        nv::OpenEditorURL(program, item);
    }
    // Notes open without a question, so no answer is prepared. Of the two recorded calls, the
    // first is the confirmed script and the second this file.
    nv::OpenEditorURL(notes, item);
    ASSERT_EQ(Shell.Calls.size(), 2u);
    EXPECT_EQ(Shell.Calls[1].Arguments, QStringList({notes}));

    // Remote connections get the computer prefix once.
    const struct {
        int InfoClass;
        const char* Text;
        const char* Target;
    } targets[] = {
        {nv::icRDP, "server1", "\\\\server1"},
        {nv::icPuTTy, "\\\\server1", "\\\\server1"},
        {nv::icTeamViewer, "12345", "\\\\12345"},
        {nv::icPassword, "server1", "server1"},
    };
    // For icRDP "server1" gets two backslashes in front, while the icPuTTy text already has them
    // and stays as it is. An icPassword entry gets no prefix.
    for (const auto& t : targets)
        EXPECT_EQ(nv::EditorOpenTarget(QLatin1String(t.Text), t.InfoClass), QLatin1String(t.Target)) << t.Text;
}

}  // namespace
