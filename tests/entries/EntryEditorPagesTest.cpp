/*
 * Loads entries into a TfrmNewModPasswd and checks what its pages, lists and boxes show and what
 * they give back. A test adds an entry to Db, calls LoadEntry on a form and reads the widgets, or
 * copies TempItem into a detached entry and lets StoreEditorToItem write the widgets' values over
 * it. Where the whole dialog matters, ShowEntryEditor runs it and a TModalAnswer made beforehand
 * drives it. The form takes its surroundings from process-wide state (host, dialog hooks, modes,
 * sort orders), which the fixture resets before or after a test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <set>
#include <string>
#include <vector>

#include "QtWait.h"
#include "../gui/StorageTestEnv.h"
#include "app/SettingsKeys.h"
#include "database/crypto/OTPAuth.h"
#include "database/model/Globals.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorServices.h"
#include "gui/PasswordEditXP.h"

namespace {

using nv::TInfo2Item;

// Answers from plain fields, so a test changes the kind of database by assignment. Lock and unlock
// share one counter, which is enough to prove that neither was asked for.
class TFakeHost : public nv::IEntryEditorHost {
public:
    bool IsServerDatabase() const override { return Server; }
    nv::TFileType DatabaseFileType() const override { return FileType; }
    bool LockItem(TInfo2Item&) override {
        ++Requests;
        return true;
    }
    bool UnlockItem(TInfo2Item&) override {
        ++Requests;
        return true;
    }
    bool Server = false;
    nv::TFileType FileType = nv::ftPSWD;
    int Requests = 0;
};

class EntryEditorPagesTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        Db.Loaded();
        nv::SetEntryEditorHost(&Host);
        // The sort orders outlive a form, so a header click in one test would otherwise sort the
        // lists of the next.
        nv::TANSortState() = {};
        nv::FieldSortState() = {};
    }
    void TearDown() override {
        // The registered pointer refers to a member of the fixture, so it is withdrawn before the
        // fixture is destroyed.
        nv::SetEntryEditorHost(nullptr);
        nv::EntryEditorDialogs() = {};
        nv::Mode = 0;
        nv::ExpiryMode = 0;
        StorageTest::TearDown();
    }
    // The database owns the item and the caller gets a reference. A test may add a second entry
    // and go on using the first, so Add must not move earlier items.
    TInfo2Item& Add(nv::TInfoClass type, const std::string& id = "Entry") {
        TInfo2Item& item = Db.Passwords.Add();
        item.SetInfoClass(type);
        item.ID = id;
        return item;
    }
    // Hidden tabs still count in the tab widget, so each one is asked for its visibility. The set
    // drops the tab order, which is not compared.
    static std::set<std::string> VisiblePages(nv::TfrmNewModPasswd& frm) {
        std::set<std::string> pages;
        for (int i = 0; i < frm.PageControl->count(); ++i)
            if (frm.PageControl->isTabVisible(i)) pages.insert(frm.PageControl->widget(i)->objectName().toStdString());
        return pages;
    }
    // Reads the rows from top to bottom as displayed, so the result also shows how the list is
    // sorted.
    static QStringList Column(QTreeWidget* list, int column) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
        return texts;
    }

    nv::TPassFile Db;
    TFakeHost Host;
};

// The visible pages must match exactly, so a page too many fails as well as a missing one. With
// Mode 1 an EC card keeps just tsGeneral. A licence on a server shows tsAttachments when it
// already has an attachment and hides it when it has none.
TEST_F(EntryEditorPagesTest, PagesFollowTypeModeAndDatabase) {
    const std::set<std::string> expertPassword = {"tsGeneral", "tsAdditional", "tsURLs", "tsFields", "tsTANs",
                                                  "tsAttachments", "tsHistory", "tsConditional"};
    const struct {
        const char* Name;
        nv::TInfoClass Type;
        int Mode;
        nv::TFileType FileType;
        bool Server;
        bool WithAttachment;
        std::set<std::string> Pages;
    } cases[] = {
        {"expert password", nv::icPassword, 0, nv::ftPSWD, false, false, expertPassword},
        {"beginner EC card", nv::icECCard, 1, nv::ftPSWD, false, false, {"tsGeneral"}},
        {"beginner encrypted file", nv::icEncryptedFile, 1, nv::ftPSWD, false, false, {"tsGeneral", "tsEncryptedFile"}},
        {"older XML format", nv::icIdentity, 0, nv::ftPSWX, false, false, {"tsGeneral", "tsConditional"}},
        {"server, no attachments", nv::icLicense, 0, nv::ftPSWD, true, false,
         {"tsGeneral", "tsAdditional", "tsHistory", "tsConditional"}},
        {"server, attachments", nv::icLicense, 0, nv::ftPSWD, true, true,
         {"tsGeneral", "tsAdditional", "tsAttachments", "tsHistory", "tsConditional"}},
        {"TeamViewer", nv::icTeamViewer, 0, nv::ftPSWD, false, false, {"tsGeneral", "tsConditional"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The mode and both host fields are set in every round, so nothing carries over from the
        // case before.
        nv::Mode = c.Mode;
        Host.FileType = c.FileType;
        Host.Server = c.Server;
        TInfo2Item& item = Add(c.Type);
        if (c.WithAttachment) item.EditAttachments().Add().FileName = "a.txt";
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        EXPECT_EQ(VisiblePages(frm), c.Pages);
    }
}

// Three values meet boxes that cannot show them plainly: a template missing from the list, an
// unknown browser and a secret. The secret has 19 characters with its blanks and 16 without, and
// the box shows 16 stars.
TEST_F(EntryEditorPagesTest, AdditionalPageKeepsWhatItCannotShow) {
    Db.Templates.Add("<USER><ENTER>");
    TInfo2Item& item = Add(nv::icPassword);
    item.Template = "<PASS><TAB>";
    item.ACM = nv::acKbd;
    item.SetCustomBrowser("Gone Browser");
    item.SetSecret("JBSW Y3DP EHPK 3PXP");
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    EXPECT_EQ(frm.cbAutoComplete->currentText(), QStringLiteral("<PASS><TAB>")) << "appended and selected";
    EXPECT_EQ(frm.cbBrowser1->currentIndex(), 0);
    EXPECT_EQ(frm.edtSecret->GetText(), QString(16, u'*')) << "the secret itself never enters the box";
    EXPECT_TRUE(frm.edtSecret->isReadOnly());
    EXPECT_EQ(frm.edtTOTP->text().toStdString(), nv::TnvOTPAuthenticator::GetOTP("JBFHX9CSUMMI2IFV"));

    frm.ckbAutoComplete->setChecked(false);
    TInfo2Item stored;
    // The working copy goes first and the widgets' values on top; in the other order the copy
    // would overwrite what the widgets stored.
    frm.TempItem().AssignTo(stored);
    frm.StoreEditorToItem(stored);
    EXPECT_EQ(stored.Template, "");
    EXPECT_EQ(stored.ACM, nv::acDefault);
    // Unlike the template, the unknown browser is not added to its box; the box stays at index 0
    // and an empty name is stored.
    EXPECT_EQ(stored.CustomBrowser(), "");
    EXPECT_EQ(stored.Secret(), "JBFHX9CSUMMI2IFV") << "an untouched secret is stored as it was";
}

TEST_F(EntryEditorPagesTest, NewSecretsAreTypedWithoutBlanksAndEmptyStopsTheCode) {
    TInfo2Item& item = Add(nv::icPassword);
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, true, false);
    frm.edtSecret->SetText(QStringLiteral("JBSW Y3DP EHPK 3PXP"));
    // The code is compared right after SetText with no event loop in between, so the change has to
    // reach it directly and not through the timer.
    EXPECT_EQ(frm.edtTOTP->text().toStdString(), nv::TnvOTPAuthenticator::GetOTP("JBFHX9CSUMMI2IFV"));
    EXPECT_TRUE(frm.TimerTOTP->isActive());
    frm.edtSecret->SetText(QString());
    EXPECT_TRUE(frm.edtTOTP->text().isEmpty());
    EXPECT_FALSE(frm.TimerTOTP->isActive());
}

TEST_F(EntryEditorPagesTest, TanRowsMaskSortAndShowAmounts) {
    TInfo2Item& item = Add(nv::icPassword);
    const struct {
        const char* Value;
        int64_t Amount;
        const char* Comment;
    } tans[] = {{"b", 0, "second"}, {"a", 100, "third"}, {"c", 200, "first"}, {"d", 55000, "fourth"}};
    for (const auto& t : tans) {
        nv::TTANItem& tan = item.EditTANs().Add();
        tan.SetValue(t.Value);
        tan.Amount = t.Amount;
        tan.Comment = t.Comment;
    }
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    // Six stars stand for values of one character, so the mask does not give away the length.
    EXPECT_EQ(Column(frm.lvTANs, 1), QStringList(4, QStringLiteral("******")));
    EXPECT_EQ(Column(frm.lvTANs, 2), QStringList(4, QStringLiteral("Never")));
    // Amounts count ten-thousandths: 200 shows as 0.02 and 55000 as 5.50. Both 0 and 100, which
    // would be 0.01, leave the column empty.
    EXPECT_EQ(Column(frm.lvTANs, 3), (QStringList{{}, {}, QStringLiteral("0.02"), QStringLiteral("5.50")}));

    frm.btnMaskTans->click();
    EXPECT_EQ(Column(frm.lvTANs, 1), (QStringList{"b", "a", "c", "d"}));
    // Emitting the header's signal stands in for a mouse click, so the list need not be on screen.
    // Column 5 holds the comments.
    emit frm.lvTANs->header()->sectionClicked(5);
    EXPECT_EQ(Column(frm.lvTANs, 5), (QStringList{"third", "second", "fourth", "first"})) << "first click: descending";
    emit frm.lvTANs->header()->sectionClicked(5);
    EXPECT_EQ(Column(frm.lvTANs, 5), (QStringList{"first", "fourth", "second", "third"}));
    EXPECT_EQ(frm.TempItem().TANs()[0].GetValue(), "b") << "sorting moves rows, not TANs";
}

TEST_F(EntryEditorPagesTest, FieldsStayWholeWhenSortedAndNewOnesGetFreeNames) {
    TInfo2Item& item = Add(nv::icPassword);
    const struct {
        const char* Name;
        const char* Value;
        bool Visible;
    } fields[] = {{"PIN", "9", true}, {"Account", "1", false}, {"Branch", "5", true}};
    for (const auto& f : fields) {
        nv::TPswField& field = item.Fields.Add();
        field.name = f.Name;
        field.SetValue(f.Value);
        field.Visible = f.Visible;
    }
    // Replaces the field dialog, which would wait for a user; returning true counts as its OK.
    nv::EntryEditorDialogs().EditCustomField = [](TInfo2Item&, nv::TPswField&) { return true; };
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    frm.btnMaskField->click();
    emit frm.lvFields->header()->sectionClicked(1);
    // The values 9, 1, 5 sorted downwards give 9, 5, 1, so Branch moves ahead of Account in the
    // list, while the stored order checked below stays PIN, Account, Branch.
    EXPECT_EQ(Column(frm.lvFields, 0), (QStringList{"PIN", "Branch", "Account"}));
    frm.acAddField->trigger();
    frm.acAddField->trigger();

    TInfo2Item stored;
    frm.TempItem().AssignTo(stored);
    frm.StoreEditorToItem(stored);
    // Three loaded fields and two added ones. The second addition finds "New field" taken and gets
    // the number 2.
    ASSERT_EQ(stored.Fields.Count(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored.Fields[i].name, fields[i].Name);
        EXPECT_EQ(stored.Fields[i].GetValue(), fields[i].Value);
        EXPECT_EQ(stored.Fields[i].Visible, fields[i].Visible);
    }
    EXPECT_EQ(stored.Fields[3].name, "New field");
    EXPECT_EQ(stored.Fields[4].name, "New field (2)");
}

TEST_F(EntryEditorPagesTest, ReadOnlyEditorsNeitherStoreNorLock) {
    Host.Server = true;
    TInfo2Item& item = Add(nv::icPassword, "Mail");
    item.SetLogin("me");
    // Made before the call, because ShowEntryEditor returns only after the dialog has closed.
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmNewModPasswd*>(w);
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->findChild<QLineEdit*>(QStringLiteral("edtUser"))->isReadOnly());
        EXPECT_TRUE(frm->findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled());
        EXPECT_FALSE(frm->acAddEntry->isEnabled());
        frm->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_FALSE(nv::ShowEntryEditor(Db, item, true));
    EXPECT_TRUE(answer.Fired());
    EXPECT_EQ(Host.Requests, 0);
    EXPECT_EQ(item.GetLogin(), "me");
}

// Both rounds set the same date in the box. Typing "old" again is no new password, so 1 June 2031
// is kept; "new" makes the default expiry date win over the date in the box.
TEST_F(EntryEditorPagesTest, ANewPasswordRestartsTheExpiryPeriod) {
    nv::ExpiryMode = 3;
    const struct {
        const char* Password;
        bool Restarts;
    } cases[] = {{"old", false}, {"new", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Password);
        TInfo2Item& item = Add(nv::icPassword);
        item.SetPass("old");
        item.EDate = nv::EncodeDate(2030, 1, 1);
        TModalAnswer answer([&](QWidget* w) {
            auto* frm = qobject_cast<nv::TfrmNewModPasswd*>(w);
            ASSERT_TRUE(frm);
            frm->findChild<nv::TPasswordEditXP*>(QStringLiteral("edtPassword"))->SetText(QString::fromLatin1(c.Password));
            frm->findChild<QDateEdit*>(QStringLiteral("dtExpiresOn"))->setDate(QDate(2031, 6, 1));
            frm->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        EXPECT_TRUE(nv::ShowEntryEditor(Db, item, false));
        EXPECT_DOUBLE_EQ(item.EDate, c.Restarts ? nv::GetDefaultExpiryDate() : nv::EncodeDate(2031, 6, 1));
    }
}

// No field is edited here, so the removal of the version alone has to make ShowEntryEditor return
// true.
TEST_F(EntryEditorPagesTest, ADeletedVersionCountsAsAChange) {
    TInfo2Item& item = Add(nv::icPassword, "Mail");
    item.SetLogin("now");
    TInfo2Item& old = item.EditHistoryItems().Add();
    old.ID = "Mail";
    old.SetLogin("before");
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmNewModPasswd*>(w);
        ASSERT_TRUE(frm);
        ASSERT_EQ(frm->lvHistory->topLevelItemCount(), 1);
        frm->lvHistory->topLevelItem(0)->setSelected(true);
        // Brings the commands in line with the new selection; Qt ignores a trigger of an action
        // that was disabled explicitly.
        frm->UpdateActions();
        // The question runs inside trigger(), so its answer has to be waiting before that call.
        TModalAnswer yes([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        frm->acDeleteVersion->trigger();
        EXPECT_EQ(frm->lvHistory->topLevelItemCount(), 0);
        frm->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(nv::ShowEntryEditor(Db, item, false));
    ASSERT_EQ(item.HistoryItems().Count(), 1) << "the old version went, the state before this edit came";
    EXPECT_EQ(item.HistoryItems()[0].GetLogin(), "now");
}

TEST_F(EntryEditorPagesTest, StrengthIsDrawnOnceAfterTypingStops) {
    TInfo2Item& item = Add(nv::icPassword);
    TInfo2Item& card = Add(nv::icECCard);
    nv::TfrmNewModPasswd frm(&Db);
    frm.LoadEntry(item, false, false);
    // The strength shows once the pause after the last change is over.
    const auto drawn = [](nv::TfrmNewModPasswd& form) {
        return nv::test::WaitUntil([&] { return !form.TimerPasswordStrength->isActive(); });
    };
    // Lets a pause started by loading run out first, so its estimate is not counted with the
    // typing.
    ASSERT_TRUE(drawn(frm));
    const size_t before = Tools.Estimated.size();
    // No events are processed between these changes, so the timer cannot fire until the last one;
    // ten changes must lead to a single estimate, for the ten characters of the final text.
    for (const char* typed : {"a", "ab", "abc", "abcd", "abcde", "abcdef", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghij"})
        frm.edtPassword->SetText(QString::fromLatin1(typed));
    EXPECT_TRUE(frm.TimerPasswordStrength->isActive());
    ASSERT_TRUE(drawn(frm));
    EXPECT_EQ(Tools.Estimated.size(), before + 1);
    EXPECT_EQ(frm.edtPassword->toolTip(), QStringLiteral("10 characters"));

    nv::TfrmNewModPasswd cardForm(&Db);
    cardForm.LoadEntry(card, false, false);
    cardForm.edtPassword->SetText(QStringLiteral("1234"));
    ASSERT_TRUE(drawn(cardForm));
    // The card's form has a password box but no strength picture, so the end of the pause has to
    // cope with a null imgPassword.
    EXPECT_EQ(cardForm.imgPassword, nullptr);
    EXPECT_TRUE(cardForm.edtPassword->toolTip().isEmpty());
}

}  // namespace

// A used TAN shows its date as the language writes it, and the lists' column
// captions fit their columns in every language.
TEST_F(EntryEditorPagesTest, TanDatesAndColumnCaptionsFollowTheLanguage) {
    TInfo2Item& item = Add(nv::icPassword);
    nv::TTANItem& tan = item.EditTANs().Add();
    tan.SetValue("1");
    // A date is a number of days and the time its fraction, so the sum is one moment.
    tan.Used = nv::EncodeDate(2026, 12, 17) + nv::EncodeTime(13, 5, 9);
    // The active language is shared by the whole process; English comes last so that later tests
    // find it again.
    for (int language : {nv::langGerman, nv::langFrench, nv::langSpanish, nv::langDutch, nv::langEnglish}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(nv::TLanguageDispatcher::Instance().SetActiveLanguage(language));
        nv::TfrmNewModPasswd frm(&Db);
        frm.LoadEntry(item, false, false);
        if (language == nv::langGerman) {
            EXPECT_EQ(Column(frm.lvTANs, 2), QStringList{QStringLiteral("17.12.2026 13:05:09")});
        }
        for (QTreeWidget* list : frm.findChildren<QTreeWidget*>()) {
            QHeaderView* header = list->header();
            for (int c = 0; c < header->count(); ++c) {
                const QString caption = list->headerItem()->text(c);
                // A hidden column has the width 0 and would fail without reason; an empty caption
                // has nothing to fit.
                if (header->isSectionHidden(c) || caption.isEmpty()) continue;
                EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption))
                    << list->objectName().toStdString() << " " << caption.toStdString();
            }
        }
    }
}
