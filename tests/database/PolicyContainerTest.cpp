/*
 * Checks what a TPolicyContainer allows and how it explains a refusal. CheckFeature returns
 * quietly when a feature is allowed; otherwise it hands a title and text to the installed prompt
 * and throws EAbort. The fixture installs a recording prompt and turns both outcomes into one
 * string, so most tests are tables of a feature code, optional arguments and the expected text.
 * Prompt and texts are global state, which is why they are reset after each fixture test. The
 * tests at the end need no prompt: they cover the token, the defaults, and copying, loading and
 * saving a policy.
 */
#include "database/settings/PolicyContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerUtil.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/model/MPHistoryItems.h"

namespace nv {
namespace {

// Records a refusal where a dialog would appear. Title and text of one refusal share the same
// index.
struct TFakePrompt : IPolicyPrompt {
    void Refused(const std::string& title, const std::string& text) override {
        Titles.push_back(title);
        Texts.push_back(text);
    }
    std::vector<std::string> Titles, Texts;
};

class PolicyTest : public testing::Test {
protected:
    // The container reaches the prompt through this global pointer, so it has to be set before the
    // first check.
    void SetUp() override { SetPolicyPrompt(&Prompt); }
    // The prompt is a member of the fixture, so the global pointer must be withdrawn before the
    // fixture is destroyed. Resetting the texts keeps one test's translation out of the next.
    void TearDown() override {
        SetPolicyPrompt(nullptr);
        PolicyTexts() = TPolicyTexts{};
    }

    // The refusal shown, or "" when the feature is allowed.
    std::string Answer(const TPolicyContainer& p, int feature, std::initializer_list<TPolicyArg> args = {}) {
        Prompt.Titles.clear();
        Prompt.Texts.clear();
        try {
            p.CheckFeature(feature, args);
        } catch (const EAbort&) {
            EXPECT_EQ(Prompt.Texts.size(), 1u);
            EXPECT_EQ(Prompt.Titles.at(0), "Norvane - Local Policy");
            return Prompt.Texts.at(0);
        }
        // An allowed feature must also be silent: a text shown without an abort would be an error.
        EXPECT_TRUE(Prompt.Texts.empty());
        return {};
    }

    // A new policy is inactive and lets everything pass, so tests have to switch it on before a
    // refusal can be expected.
    static TPolicyContainer& Active(TPolicyContainer& p) {
        p.Active = true;
        return p;
    }

    TFakePrompt Prompt;
};

const std::string kFeature = "This feature is disabled.";
const std::string kLocation = "This storage location is disabled.";
// The failed rules follow directly after the last line break, each as its own line, so expected
// answers are built by appending to this text.
const std::string kHead =
    "The entered password does not meet the General Security Policy.\r\n"
    "Please choose another password, which complies with the following criteria:\r\n";

TEST_F(PolicyTest, AnswersOfTheDefaultPolicy) {
    TPolicyContainer inactive, active;
    Active(active);
    // The codes starting with 0x1 and 0x2 are refused with the feature text, those starting with
    // 0x4 with the location text. The last three, 0x12345, 0x30004 and 0, show that a code without
    // a rule is allowed rather than refused.
    const struct {
        int feature;
        std::string answer;  // of the active default policy
    } cases[] = {
        {0x10002, kFeature},  {0x10003, kFeature},  {0x10004, kFeature},  {0x20001, ""},        {0x20002, kFeature},
        {0x20003, kFeature},  {0x20004, kFeature},  {0x20005, ""},        {0x40001, ""},        {0x40002, kLocation},
        {0x40003, ""},        {0x40004, kLocation}, {0x40005, kLocation}, {0x40006, kLocation}, {0x40007, kLocation},
        {0x40008, kLocation}, {0x40009, kLocation}, {0x12345, ""},        {0x30004, ""},        {0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(active, c.feature), c.answer) << std::hex << c.feature;
        EXPECT_EQ(Answer(inactive, c.feature), "") << std::hex << c.feature;
    }
    // Inactive, not even the master-password rules apply.
    EXPECT_EQ(Answer(inactive, pfMasterPasswordRules, {"x"}), "");
    EXPECT_EQ(Answer(inactive, pfMasterPasswordMaxAge), "");
}

TEST_F(PolicyTest, EveryFlagOpensItsFeature) {
    TPolicyContainer p;
    Active(p);
    // Thirteen flags that are off by default are switched on, matching the thirteen codes checked
    // below.
    for (bool* flag : {&p.ActionPolicy.ExportEnabled, &p.ActionPolicy.PrintEnabled, &p.ActionPolicy.SynchronizeEnabled,
                       &p.ActionPolicy.ExternalEncryptEnabled, &p.ActionPolicy.ExternalDecryptEnabled,
                       &p.ActionPolicy.ExternalEraseEnabled, &p.AllowedLocations.USB, &p.AllowedLocations.Internet,
                       &p.AllowedLocations.Dropbox, &p.AllowedLocations.GDrive, &p.AllowedLocations.OneDrive,
                       &p.AllowedLocations.Box, &p.AllowedLocations.HiDrive})
        *flag = true;
    // These three are on by default and are switched off, so each flag is seen to work in the
    // direction the default policy does not show. Code 0x20001 stays allowed in both tests.
    p.ActionPolicy.CopyToClipboardEnabled = false;
    p.AllowedLocations.Local = false;
    p.AllowedLocations.NVServer = false;
    for (int f : {0x10002, 0x10003, 0x10004, 0x20002, 0x20003, 0x20004, 0x40002, 0x40004, 0x40005, 0x40006, 0x40007,
                  0x40008, 0x40009})
        EXPECT_EQ(Answer(p, f), "") << std::hex << f;
    EXPECT_EQ(Answer(p, 0x20005), kFeature);
    EXPECT_EQ(Answer(p, 0x40001), kLocation);
    EXPECT_EQ(Answer(p, 0x40003), kLocation);
    EXPECT_EQ(Answer(p, 0x20001), "");
}

TEST_F(PolicyTest, WithoutAPromptARefusalOnlyAborts) {
    SetPolicyPrompt(nullptr);
    TPolicyContainer p;
    Active(p);
    // The refusal must not depend on somebody being there to show it: without a prompt the
    // exception alone stops the caller.
    EXPECT_THROW(p.CheckFeature(pfExport), EAbort);
    EXPECT_NO_THROW(p.CheckFeature(pfAutoComplete));
}

TEST_F(PolicyTest, MasterPasswordAges) {
    TPolicyContainer p;
    Active(p);
    // The days left are the minimum age less the password's age, rounded only for the text. At 0.3
    // days 0.7 are left, shown as 1; at 0.5 days the text says 0, yet the change is still refused.
    // At 1.2 days the minimum of 1 has passed.
    const struct {
        double daysAgo;
        std::string minAge;  // MinAge 1
    } cases[] = {
        {0.3, "You will be able to change the authentication settings in 1 day(s)."},
        {0.5, "You will be able to change the authentication settings in 0 day(s)."},  // halves to even
        {1.2, ""},
    };
    for (const auto& c : cases) {
        TMPHistoryItems history;
        // If this ten-day-old row were used, the change would be allowed in all three cases.
        history.Add().Created = Now() - 10;  // only the newest row counts
        history.Add().Created = Now() - c.daysAgo;
        EXPECT_EQ(Answer(p, pfMasterPasswordMinAge, {&history}), c.minAge) << c.daysAgo;
        EXPECT_EQ(Answer(p, pfMasterPasswordMaxAge, {&history}), "") << c.daysAgo;
    }
    TMPHistoryItems old;
    // One day more than the default maximum of 42.
    old.Add().Created = Now() - 43;
    const std::string expired =
        "Your master password has expired. Please change the master password in the next dialog box.";
    EXPECT_EQ(Answer(p, pfMasterPasswordMaxAge, {&old}), expired);
    // Without history the age counts from 30 December 1899.
    TMPHistoryItems none;
    // That gives an age of tens of thousands of days, above the maximum and past the minimum: a
    // first change is demanded and not blocked.
    EXPECT_EQ(Answer(p, pfMasterPasswordMaxAge, {&none}), expired);
    EXPECT_EQ(Answer(p, pfMasterPasswordMinAge, {&none}), "");
    // Zero switches a limit off, so both the 43-day-old password and the one set just now pass.
    p.MasterPassword.MaxAge = 0;
    p.MasterPassword.MinAge = 0;
    TMPHistoryItems fresh;
    fresh.Add().Created = Now();
    EXPECT_EQ(Answer(p, pfMasterPasswordMaxAge, {&old}), "");
    EXPECT_EQ(Answer(p, pfMasterPasswordMinAge, {&fresh}), "");
}

TEST_F(PolicyTest, MasterPasswordRules) {
    // The group rule is one block: a heading with both counts, then the selected groups. It is
    // expected whole even if some of these groups are present in the password.
    const std::string groupsAtLeast3of4 =
        "- it includes at least 3 of the following 4 groups of characters:\r\n"
        " - UPPERCASE letters (A-Z)\r\n - Lowercase letters (a-z)\r\n - Numerals (0-9)\r\n"
        " - Special symbols (&, !, #, ...)";
    // SelectedGroups is a bit mask: 15 selects all four groups, 6 upper case and numerals, 8
    // special symbols. With atLeast set, the default of three groups is enough; without it, all
    // selected groups are required and only the missing ones are listed. Failed rules are joined
    // by a line break, length first. For the length, "Abcdef" plus an emoji counts 6+2=8 and
    // passes, while "Abcdef" plus é counts 7 and fails. The literal starting with Ä is split
    // because the following "bcdef" would be read as part of the hex escape.
    const struct {
        uint32_t groups;
        bool atLeast;
        int minLength;
        bool complexity;
        const char* password;
        std::string answer;
    } cases[] = {
        {15, true, 8, true, "Abcdefg1", ""},
        {15, true, 8, true, "abcdefgh", kHead + groupsAtLeast3of4},
        {15, true, 8, true, "Abcdef1", kHead + "- it contains at least 8 symbols;"},
        {15, true, 8, true, "abc", kHead + "- it contains at least 8 symbols;\r\n" + groupsAtLeast3of4},
        {6, false, 8, true, "abc!def?",
         kHead + "- it includes the following groups of characters:\r\n - UPPERCASE letters (A-Z)\r\n"
                 " - Numerals (0-9)"},
        {6, false, 8, true, "ABC123xy", ""},
        // Letters beyond ASCII belong to no group; length counts UTF-16 units.
        {15, true, 8, true,
         "\xC3\x84"
         "bcdefg1",
         kHead + groupsAtLeast3of4},
        {15, true, 8, false, "Abcdef\xF0\x9F\x98\x80", ""},
        {15, true, 8, false, "Abcdef\xC3\xA9", kHead + "- it contains at least 8 symbols;"},
        {15, true, 0, true, "a1!", ""},
        {8, true, 0, true, " ~", ""},  // MinGroups 3 of one selected group can never be met...
    };
    for (const auto& c : cases) {
        // A fresh policy for each row keeps the changed MinGroups of one row from reaching the
        // next.
        TPolicyContainer p;
        Active(p);
        p.MasterPassword.SelectedGroups = c.groups;
        p.MasterPassword.IncludeAtLeast = c.atLeast;
        p.MasterPassword.MinLength = c.minLength;
        p.MasterPassword.MeetCompexity = c.complexity;
        if (c.groups == 8) p.MasterPassword.MinGroups = 1;  // ...so ask for one
        EXPECT_EQ(Answer(p, pfMasterPasswordRules, {c.password}), c.answer) << c.password;
    }
}

TEST_F(PolicyTest, MasterPasswordHistory) {
    TPolicyContainer p;
    Active(p);
    TMPHistoryItems history;
    // The reused password is the older of the two rows, so the check has to look further back than
    // the current one. Both passwords meet the length and group rules, which leaves the history
    // line as the only possible complaint.
    history.AddNew("Earlier#Pass1", 24);
    history.AddNew("Current#Pass2", 24);
    EXPECT_EQ(Answer(p, pfMasterPasswordRules, {"Earlier#Pass1", &history}),
              kHead + "- it must not be identical to 24 recently used master passwords;");
    EXPECT_EQ(Answer(p, pfMasterPasswordRules, {"Earlier#Pass1"}), "");  // no database given
    EXPECT_EQ(Answer(p, pfMasterPasswordRules, {"Brand#New3", &history}), "");
    // With a history length of 0 the same password and the same rows raise no objection.
    p.MasterPassword.History = 0;
    EXPECT_EQ(Answer(p, pfMasterPasswordRules, {"Earlier#Pass1", &history}), "");
}

TEST_F(PolicyTest, TranslatedTextsAreFilledSafely) {
    // Only the first %d is replaced, by the one day left; %s, %n and the second %d stay as text.
    // Handed to a printf function, they would read arguments that do not exist, and %n would write
    // to memory.
    PolicyTexts().strsMasterPasswordMinAge = "%s noch %d Tag(e) %n%d";
    PolicyTexts().strsTitle = "Norvane - Local Policy";
    TPolicyContainer p;
    Active(p);
    TMPHistoryItems history;
    history.Add().Created = Now();
    EXPECT_EQ(Answer(p, pfMasterPasswordMinAge, {&history}), "%s noch 1 Tag(e) %n%d");
}

TEST(PolicyContainer, CheckToken) {
    TPolicyContainer p;
    // A policy without a token accepts the empty one. Once a token is set it has to match exactly,
    // including case, and an empty answer no longer passes.
    EXPECT_TRUE(p.CheckToken(""));
    p.Token = "Policy-7";
    EXPECT_TRUE(p.CheckToken("Policy-7"));
    EXPECT_FALSE(p.CheckToken("policy-7"));
    EXPECT_FALSE(p.CheckToken(""));
}

TEST(PolicyContainer, DefaultsOfANewPolicy) {
    TPolicyContainer p;
    EXPECT_FALSE(p.Active);
    // Other tests lean on these numbers: the rule tables need a length of 8 and three groups, the
    // age tests 42 days and 1 day. They also remain in force for whatever a loaded document leaves
    // out.
    const TMasterPasswordPolicy& m = p.MasterPassword;
    EXPECT_EQ(m.History, 24);
    EXPECT_EQ(m.MaxAge, 42);
    EXPECT_EQ(m.MinAge, 1);
    EXPECT_EQ(m.MinLength, 8);
    EXPECT_TRUE(m.MeetCompexity && m.IncludeAtLeast && !m.IncludeAll);
    EXPECT_EQ(m.SelectedGroups, 15u);
    EXPECT_EQ(m.MinGroups, 3);
    const TOptionsPolicy& o = p.OptionsPolicy;
    EXPECT_EQ(o.ShowPassword, 2);
    EXPECT_EQ(o.CloseIdle, 300);
    EXPECT_EQ(o.Expiration, -1);
    EXPECT_EQ(o.UpdateMode, 2);
    EXPECT_EQ(o.UpdateInterval, 1);
    EXPECT_EQ(o.ClipDel, 60);
    EXPECT_EQ(o.ClipCMA, 1);
    EXPECT_EQ(o.DefaultAuthMode, -1);
    EXPECT_EQ(o.InternetProtocol, -1);
}

TEST(PolicyContainer, ServerDocumentLeavesTheRestAtDefaults) {
    // The time stamp is written with a decimal comma and must be read as 45292.5. Two sections are
    // given only in part and the master password section is missing, so both kinds of gap have to
    // leave the defaults alone.
    TMemoryStream packet(test::MakeContainerFile(
        test::Document("<property name=\"Active\" type=\"Boolean\" kind=\"3\">True</property>"
                       "<property name=\"TimeStamp\" type=\"TDateTime\" kind=\"4\">45292,5</property>"
                       "<property name=\"ActionPolicy\" type=\"TActionPolicy\" kind=\"7\">"
                       "<property name=\"ExportEnabled\" type=\"Boolean\" kind=\"3\">True</property></property>"
                       "<property name=\"OptionsPolicy\" type=\"TOptionsPolicy\" kind=\"7\">"
                       "<property name=\"ClipDel\" type=\"Integer\" kind=\"1\">-1</property>"
                       "<property name=\"AutoSave\" type=\"Byte\" kind=\"1\">1</property></property>")));
    TPolicyContainer p;
    p.LoadFromStream(packet);
    EXPECT_TRUE(p.Active);
    EXPECT_EQ(p.TimeStamp, 45292.5);
    EXPECT_TRUE(p.ActionPolicy.ExportEnabled);
    EXPECT_FALSE(p.ActionPolicy.PrintEnabled);
    EXPECT_EQ(p.OptionsPolicy.ClipDel, -1);
    EXPECT_EQ(p.OptionsPolicy.AutoSave, 1);
    EXPECT_EQ(p.OptionsPolicy.CloseIdle, 300);
    EXPECT_EQ(p.MasterPassword.MinLength, 8);
}

TEST(PolicyContainer, AssignAndRoundTripCarryEveryPart) {
    TPolicyContainer p;
    p.Active = true;
    p.Token = "tok";
    // The fraction .75 is exact in binary, so the value can be compared for equality after its way
    // through text.
    p.TimeStamp = 45000.75;
    p.MasterPassword.MinAge = 0;
    p.MasterPassword.SelectedGroups = 5;
    p.MasterPassword.IncludeAll = true;
    p.AllowedLocations.Dropbox = true;
    p.ActionPolicy.TANsEnabled = false;
    p.OptionsPolicy.StoreMRU = 3;
    p.OptionsPolicy.InternetProtocol = 6;

    TPolicyContainer copy;
    copy.Assign(p);
    TMemoryStream s;
    p.SaveToStream(s);
    // Saving leaves the stream at its end, and loading reads from the current position.
    s.SetPosition(0);
    TPolicyContainer loaded;
    loaded.LoadFromStream(s);
    for (const TPolicyContainer* c : {&copy, &loaded}) {
        EXPECT_TRUE(c->Active);
        EXPECT_EQ(c->Token, "tok");
        EXPECT_EQ(c->TimeStamp, 45000.75);
        EXPECT_EQ(c->MasterPassword.MinAge, 0);
        EXPECT_EQ(c->MasterPassword.SelectedGroups, 5u);
        EXPECT_TRUE(c->MasterPassword.IncludeAll);
        EXPECT_TRUE(c->AllowedLocations.Dropbox);
        EXPECT_FALSE(c->ActionPolicy.TANsEnabled);
        EXPECT_EQ(c->OptionsPolicy.StoreMRU, 3);
        EXPECT_EQ(c->OptionsPolicy.InternetProtocol, 6);
        // Comparing the whole document also covers the properties that are not checked one by one
        // above.
        EXPECT_EQ(c->DocumentText(), p.DocumentText());
    }
}

}  // namespace
}  // namespace nv
