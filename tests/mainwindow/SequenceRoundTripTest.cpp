// Sequences composed in the sequence editor run through the window's runner
// token for token; and fields of old databases whose names are tokens.
#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>

#include "entries/SequenceEditor.h"
#include "mainwindow/AutoCompleteSequence.h"

namespace {

using nv::TSequenceStep;

std::string Steps(const std::vector<TSequenceStep>& steps) {
    std::string out;
    for (const TSequenceStep& s : steps) {
        if (!out.empty()) out += " ";
        switch (s.Kind) {
            case TSequenceStep::skText: out += "[" + s.Text + "]"; break;
            case TSequenceStep::skKey: out += "k" + std::to_string(s.Key); break;
            case TSequenceStep::skDelay: out += "d" + std::to_string(s.DelayMs); break;
            case TSequenceStep::skClear: out += "c"; break;
        }
    }
    return out;
}

TEST(SequenceRoundTrip, EveryComposedTokenRunsAsItsStep) {
    nv::TfrmCreateTemplate frm(nullptr);
    frm.BuildCustomFieldMenu({QStringLiteral("PIN")});
    for (QToolButton* b : {frm.bbnUser, frm.bbnTab, frm.bbnPass, frm.bbnEnter, frm.btnSpace, frm.btnClear}) b->click();
    for (QAction* a : frm.pmAdditional->actions())
        if (!a->isSeparator() && !a->menu()) a->trigger();
    for (QAction* a : frm.pmDelay->actions()) a->trigger();
    for (QAction* a : frm.pmCustomFields->actions()) a->trigger();
    const QString composed = frm.ComposeSequence();
    // Loaded back, the editor shows the same rows.
    nv::TfrmCreateTemplate again(nullptr);
    again.LoadSequence(composed);
    EXPECT_EQ(again.ComposeSequence(), composed);

    const nv::TSequenceValues values{"bob", "pw", {{"PIN", "1234"}}};
    std::vector<TSequenceStep> steps = nv::ParseSequence(composed.toStdString(), values);
    EXPECT_EQ(Steps(steps),
              "[bob] k9 [pw] k13 k32 c k37 k38 k39 k40 k36 k35 k46 k8 d100 d500 d1000 d5000 d10000 d30000 [1234]");
    nv::WipeSequence(steps);
}

TEST(SequenceRoundTrip, TokensWinOverFieldsOfOldDatabases) {
    // Such names are refused now; databases that hold them still type so.
    const struct {
        const char* Field;
        const char* Sequence;
        const char* Steps;
    } cases[] = {
        {"TAB", "<TAB>", "k9"},
        {"user", "<USER>", "[bob]"},
        {"Pass", "<pass>", "[pw]"},
        {"Clear", "<CLEAR>", "c"},
        {"DELAY=7", "<DELAY=7>", "d7"},
        {"Home", "<home>", "k36"},
        {"a>b", "<a>b>", "[<a>b>]"},  // a name holding ">" is never put in
        {"PIN", "<PIN>", "[v]"},
    };
    for (const auto& c : cases) {
        const nv::TSequenceValues values{"bob", "pw", {{c.Field, "v"}}};
        EXPECT_EQ(Steps(nv::ParseSequence(c.Sequence, values)), c.Steps) << c.Field;
    }
}

}  // namespace
