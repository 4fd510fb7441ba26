/*
 * Drives the TAN dialog in two ways: directly, by putting a form into add or edit mode and
 * clicking its buttons, and through the routines EditTANList and EditTAN, which show it modally. A
 * modal call returns only after the dialog closes, so those tests set up a TModalAnswer first and
 * let it operate the dialog from inside. Message boxes are answered the same way or by
 * TQuestionAnswers, which polls for them with a timer. Results are read back from a TTANItems list
 * built by each test.
 */
#include "gui/TanEditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "StorageTestEnv.h"
#include "base/DateTime.h"
#include "database/model/TANItems.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

// Answers every question box with the button and records its text.
class TQuestionAnswers {
public:
    // The timer fires inside the event loop of the modal box, so the object has to exist before
    // the click that opens the box. The captured this stays valid because the timer is a member
    // and ends together with the object.
    explicit TQuestionAnswers(QMessageBox::StandardButton answer) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks also come while no box is open or another kind of modal window is active; the
            // cast then gives null and the tick is skipped.
            if (!box || !box->isVisible()) return;
            // The text is taken before the click, because the click closes the box and its owner
            // may then destroy it.
            Texts.push_back(box->text());
            // The box must offer this button, since QMessageBox::button returns null for one it
            // does not have.
            box->button(answer)->click();
        });
        FTimer.start();
    }
    std::vector<QString> Texts;

private:
    QTimer FTimer;
};

// With the default of 0 the TAN counts as unused, the only kind the duplicate questions care
// about; a date makes it a used one.
void AddTan(TTANItems& list, const char* value, TDateTime used = 0) {
    TTANItem& t = list.Add();
    t.SetValue(value);
    t.Used = used;
}

const QString kAskNumber = QStringLiteral("Another unused TAN with the same number exists. Continue?");
const QString kAskValue = QStringLiteral("Another unused TAN with the same value exists. Continue?");

}  // namespace

TEST(TanEditor, AddModeKeepsTheEnteredTansAndDropsAnEmptyLastOne) {
    TTANItems list;
    AddTan(list, "111111");
    TfrmTANEditor form;
    form.SetAddMode(list);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add TAN"));
    EXPECT_FALSE(form.btnNext->isHidden());
    EXPECT_FALSE(form.btnOK->isEnabled());
    for (const char* value : {"AAA1", "BBB2", "CCC3"}) {
        // In the second and third rounds this also shows that Next has put the form back to having
        // no value.
        EXPECT_FALSE(form.btnNext->isEnabled());
        form.edtValue->SetText(QLatin1String(value));
        ASSERT_TRUE(form.btnNext->isEnabled());
        form.btnNext->click();
    }
    EXPECT_EQ(form.Added(), 3);
    EXPECT_TRUE(form.btnOK->isEnabled()) << "OK with TANs added but an empty field";
    // The new TANs reach the list only here. The empty field adds nothing: 1 existing TAN plus 3
    // added makes 4.
    form.FinishAddMode(list);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1].GetValue(), "AAA1");
    EXPECT_EQ(list[3].GetValue(), "CCC3");
    // Numbering goes on from the TAN already there, so index 1 gets "2" and index 3 gets "4".
    EXPECT_EQ(list[1].sNumber, "2");
    EXPECT_EQ(list[3].sNumber, "4");
}

TEST(TanEditor, RoutineReplacesTheListOnlyOnOk) {
    TTANItems list;
    AddTan(list, "111111");
    // Both rounds share one list. If the cancelled round added its TAN, the count at the end would
    // be 3 instead of 2.
    for (bool ok : {false, true}) {
        TModalAnswer answer([ok](QWidget* w) {
            auto* form = static_cast<TfrmTANEditor*>(w);
            // Next is not clicked, so OK itself has to take over the value still in the field.
            form->edtValue->SetText(QStringLiteral("N-1"));
            form->edtAmount->setText(QStringLiteral("12.50"));
            (ok ? form->btnOK : form->btnCancel)->click();
        });
        EXPECT_EQ(EditTANList(list), ok);
        // Without this check the cancelled round would also pass if no dialog had opened at all.
        ASSERT_TRUE(answer.Fired());
    }
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1].GetValue(), "N-1");
    // Amounts are integers in ten-thousandths: 12.50 * 10000 = 125000.
    EXPECT_EQ(list[1].Amount, 125000);
}

TEST(TanEditor, CancelWithAddedTansAsksFirst) {
    struct TCase {
        QMessageBox::StandardButton Answer;
        bool Closes;
    };
    for (const TCase& c : {TCase{QMessageBox::Cancel, false}, TCase{QMessageBox::Yes, true}}) {
        TTANItems list;
        TfrmTANEditor form;
        form.SetAddMode(list);
        form.show();
        for (const char* value : {"A", "B"}) {
            form.edtValue->SetText(QLatin1String(value));
            form.btnNext->click();
        }
        // Created after the clicks on Next, so that it records just the question raised by Cancel.
        TQuestionAnswers answers(c.Answer);
        form.btnCancel->click();
        ASSERT_EQ(answers.Texts.size(), 1u);
        EXPECT_EQ(answers.Texts[0],
                  QStringLiteral("There are 2 new TANs in memory. Are you sure you want to cancel all the changes?"));
        EXPECT_EQ(form.isVisible(), !c.Closes);
        // The added TANs are held by the form until FinishAddMode, so the list stays empty
        // whichever answer is given.
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST(TanEditor, DuplicateCheckAsksOnlyAboutUnusedTans) {
    struct TCase {
        const char* Existing;
        TDateTime ExistingUsed;
        const char* Typed;
        bool AsksValue;
    };
    const TCase cases[] = {
        {"abc123", 0, "ABC123", true},           // letter case ignored
        {"abc123", EncodeDate(2024, 5, 1), "ABC123", false},  // used TANs do not count
        {"abc123", 0, "abc124", false},
    };
    for (const TCase& c : cases) {
        TTANItems list;
        AddTan(list, c.Existing, c.ExistingUsed);
        TfrmTANEditor form;
        form.SetAddMode(list);
        form.edtValue->SetText(QLatin1String(c.Typed));
        TQuestionAnswers answers(QMessageBox::Cancel);
        form.btnNext->click();
        const bool asked = !answers.Texts.empty();
        EXPECT_EQ(asked, c.AsksValue) << c.Existing << " / " << c.Typed;
        if (asked) {
            EXPECT_EQ(answers.Texts[0], kAskValue);
        }
        EXPECT_EQ(form.Added(), asked ? 0 : 1) << "Cancel in the question changes nothing";
    }
}

TEST(TanEditor, AcceptedDuplicatesAreAskedOnce) {
    TTANItems list;
    // Three TANs match in both number and value. Asking per match would open six boxes; one
    // question for each kind is expected, the number first.
    for (int i = 0; i < 3; ++i) {
        TTANItem& t = list.Add();
        t.sNumber = "7";
        t.SetValue("same");
    }
    TTANItem& edited = list.Add();
    TfrmTANEditor form;
    form.SetEditMode(edited, &list);
    form.edtNumber->setText(QStringLiteral("7"));
    form.edtValue->SetText(QStringLiteral("SAME"));
    TQuestionAnswers answers(QMessageBox::Yes);
    EXPECT_TRUE(form.CheckDuplicates());
    EXPECT_EQ(answers.Texts, (std::vector<QString>{kAskNumber, kAskValue}));
}

TEST(TanEditor, UsedDateFollowsThePicker) {
    // Preset goes to EditTAN and makes the dialog open with the used box ticked and today's date,
    // even for an unused TAN.
    struct TCase {
        TDateTime Used;
        bool Preset;
        bool Untick;
        bool UsedAfter;
    };
    const TDateTime earlier = EncodeDateTime(2023, 3, 4, 10, 0, 0);
    const TCase cases[] = {
        {0, true, false, true},       // preset: OK marks it used now
        {0, true, true, false},       // unticked before OK: stays unused
        {earlier, false, true, false},  // a used TAN unticked becomes unused
        {earlier, false, false, true},
    };
    for (const TCase& c : cases) {
        TTANItems list;
        TTANItem& tan = list.Add();
        tan.SetValue("987654");
        tan.Used = c.Used;
        TModalAnswer answer([&c](QWidget* w) {
            auto* form = static_cast<TfrmTANEditor*>(w);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit TAN"));
            EXPECT_TRUE(form->btnNext->isHidden());
            EXPECT_EQ(form->edtValue->GetText(), QStringLiteral("987654"));
            // Ticked in all four cases, either through Preset or because the TAN already had a
            // date.
            EXPECT_TRUE(form->chkUsed->isChecked());
            if (c.Preset) {
                EXPECT_EQ(form->dtUsed->date(), QDate::currentDate());
            }
            if (c.Untick) form->chkUsed->setChecked(false);
            form->btnOK->click();
        });
        ASSERT_TRUE(EditTAN(tan, c.Preset, &list));
        // An unused TAN holds 0, while a real date is a count of days far above 1.
        EXPECT_EQ(tan.Used > 1, c.UsedAfter);
        if (c.UsedAfter) {
            // The unit is a day: 0.01 allows about 14 minutes between OK and this line, and a date
            // that was kept must agree to one second, 1/86400.
            EXPECT_NEAR(tan.Used, c.Preset ? Now() : earlier, c.Preset ? 0.01 : 1.0 / 86400);
        }
    }
}

TEST(TanEditor, AmountThatIsNoNumberIsStoredAsZero) {
    const std::pair<const char*, int64_t> cases[] = {{"3.25", 32500}, {"-1", -10000}, {"abc", 0}, {"", 0}};
    for (const auto& [text, amount] : cases) {
        TTANItems list;
        TTANItem& tan = list.Add();
        tan.SetValue("x");
        // Starting from 99 proves that the zero for "abc" and for empty text was written and not
        // merely left over.
        tan.Amount = 99;
        TfrmTANEditor form;
        form.SetEditMode(tan, &list);
        form.edtAmount->setText(QLatin1String(text));
        form.StoreEdited();
        EXPECT_EQ(tan.Amount, amount) << text;
    }
}

TEST(TanEditor, EditThroughAHookChecksTheScopesList) {
    TTANItems list;
    AddTan(list, "dup");
    TTANItem& edited = list.Add();
    // EditTAN is called without a list below, so the duplicate is found through the list this
    // scope provides while it lives.
    const TTanListScope scope(&list);
    QString asked;
    TModalAnswer answer([&](QWidget* w) {
        auto* form = static_cast<TfrmTANEditor*>(w);
        form->edtValue->SetText(QStringLiteral("DUP"));
        // Has to exist before OK is clicked, because that click does not return until the question
        // is answered.
        TModalAnswer question([&](QWidget* box) {
            asked = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
        });
        form->btnOK->click();
        EXPECT_TRUE(form->isVisible()) << "Cancel in the question keeps the dialog open";
        // The refused question left the dialog open, so a second click is needed to let EditTAN
        // return.
        form->btnCancel->click();
    });
    EXPECT_FALSE(EditTAN(edited, false));
    EXPECT_EQ(asked, kAskValue);
    EXPECT_EQ(edited.GetValue(), "");
}
