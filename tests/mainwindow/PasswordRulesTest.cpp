// The rules for new passwords: the dictionary check, the length and the
// character groups, and the question that lets the user go on.
#include <QCheckBox>

#include "MainWindowTestEnv.h"
#include "mainwindow/PasswordRules.h"

namespace {

struct TRuleCase {
    const char* Password;
    bool Dictionary;
    bool Force;
    bool AtLeast;
    int Selected;
    int MinGroups;
    bool Passed;
    const char* Message;  // empty when passed
};

const char* const kHeader = "The password does not comply with the Password Policy. \n\n";

TEST(PasswordRules, DictionaryLengthAndGroups) {
    const TRuleCase cases[] = {
        {"Winter2024", false, true, true, 15, 3, true, ""},
        {"winter2024", false, true, true, 15, 3, false,
         "Please make sure it includes at least 1 of the following 2 groups of characters:"
         "\r\n - UPPERCASE letters (A, B, C, ...)\r\n - Special symbols (&, !, #, ...)"},
        // Every selected group must occur: capitals and digits miss the lowercase letters.
        {"ABCDEF1234", false, true, false, 1 | 4, 3, false,
         "Please make sure it includes at least 1 of the following 1 groups of characters:"
         "\r\n - Lowercase letters (a, b, c, ...)"},
        // One short: the length message alone, whatever groups occur.
        {"Ab1!Ab1!A", false, true, true, 15, 3, false,
         "The password entered is too short. Please use at least 10 characters."},
        // Groups that are not selected do not count towards the minimum.
        {"ABCDEFGH!!", false, true, true, 1 | 4, 2, false,
         "Please make sure it includes at least 2 of the following 2 groups of characters:"
         "\r\n - Lowercase letters (a, b, c, ...)\r\n - Numerals (1, 2, 3, ...)"},
        // The dictionary comes first, before the length.
        {"xsecretx", true, true, true, 15, 3, false, nullptr},
        {"secret", false, false, true, 15, 3, true, ""},
        // Letters beyond Latin-1 belong to no group.
        {"\u00e9t\u00e9\u0416\u0416\u0416aaaa1", false, true, true, 15, 3, false,
         "Please make sure it includes at least 1 of the following 2 groups of characters:"
         "\r\n - UPPERCASE letters (A, B, C, ...)\r\n - Special symbols (&, !, #, ...)"},
    };
    auto findWord = [](std::string_view p, std::string& word) {
        if (p.find("secret") == std::string_view::npos) return false;
        word = "secret";
        return true;
    };
    for (const TRuleCase& c : cases) {
        TPassFile db;
        db.DictionaryCheck = c.Dictionary;
        db.PolicyForce = c.Force;
        db.PolicyIncludeAtLeast = c.AtLeast;
        db.PolicySelectedGroups = c.Selected;
        db.PolicyMinGroups = c.MinGroups;
        const TPasswordRuleVerdict v = TestPasswordRules(c.Password, db, findWord);
        EXPECT_EQ(v.Passed, c.Passed) << c.Password;
        if (!c.Message)
            EXPECT_TRUE(v.Message.startsWith(QStringLiteral("The entered password contains a substring \"secret\"")))
                << v.Message.toStdString();
        else if (*c.Message)
            EXPECT_EQ(v.Message.toStdString(), std::string(kHeader) + c.Message) << c.Password;
        else
            EXPECT_TRUE(v.Message.isEmpty()) << c.Password;
    }
}

class PasswordQuestion : public MainWindowTest {};

TEST_F(PasswordQuestion, ARefusalAsksWhetherToGoOnUnlessSilent) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("rules.pswd", "pw"), QStringLiteral("pw")));
    bool ignore = false;
    // Silent: no question, only the verdict.
    EXPECT_FALSE(w.CheckPasswordAgainstPolicy("short", false, ignore, true));
    EXPECT_TRUE(w.CheckPasswordAgainstPolicy("Winter2024", false, ignore, true));

    // An entry password: Yes accepts, and the box's state comes back.
    bool hadBox = false;
    TDialogScript script;
    script.Then([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) return false;
        hadBox = box->checkBox() != nullptr;
        if (box->checkBox()) box->checkBox()->setChecked(true);
        return Click(QStringLiteral("Yes"))(widget);
    });
    EXPECT_TRUE(w.CheckPasswordAgainstPolicy("short", false, ignore, false));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(hadBox);
    EXPECT_TRUE(ignore);

    // A master password: no box; No refuses.
    TDialogScript master;
    master.Then([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) return false;
        hadBox = box->checkBox() != nullptr;
        return Click(QStringLiteral("No"))(widget);
    });
    EXPECT_FALSE(w.CheckPasswordAgainstPolicy("short", true, ignore, false));
    EXPECT_TRUE(master.Done());
    EXPECT_FALSE(hadBox);
}

}  // namespace
