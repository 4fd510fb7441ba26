// The test of a new password against the open database's rules, and the
// main window's question whether to use a refused one anyway.
#include "mainwindow/PasswordRules.h"

#include <algorithm>
#include <bit>

#include "database/model/PassFile.h"
#include "gui/EntryToolsServices.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Judges a new password and lets the user overrule a refusal. TestPasswordRules shows nothing
// itself: it tries the dictionary, then the length, then the character groups, and returns the
// message of the first rule that fails. CheckPasswordAgainstPolicy runs it on the open file with
// the program's dictionary search and, unless silent, puts that message to the user as a yes or no
// question.
const TFormTexts kRuleTexts("TfrmPassMain", {
    {"ID_PassInDic",
     "The entered password contains a substring \"%s\" which could be used in a dictionary attack. It is "
     "recommended not to use common words and their combinations in passwords."},
    {"POL_NotComply", "The password does not comply with the Password Policy. "},
    {"POL_TooShort", "The password entered is too short. Please use at least %d characters."},
    {"POL_DoesNotComply", "Please make sure it includes at least %d of the following %d groups of characters:"},
    {"POL_FewCaps", " - UPPERCASE letters (A, B, C, ...)"},
    {"POL_FewSmalls", " - Lowercase letters (a, b, c, ...)"},
    {"POL_FewDigits", " - Numerals (1, 2, 3, ...)"},
    {"POL_FewSymbols", " - Special symbols (&, !, #, ...)"},
    {"POL_Continue", "Are you sure you want to continue?"},
});

// Gives the one bit of the character's group, or 0 for none. Space (32), control characters and
// anything above 126 belong to none, so "é" adds nothing.
int GroupOf(char16_t c) {
    if (c >= u'a' && c <= u'z') return pgLowercase;
    if (c >= u'A' && c <= u'Z') return pgCapitals;
    if (c >= u'0' && c <= u'9') return pgNumbers;
    if ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126))
        return pgSymbols;
    return 0;
}

}  // namespace

TPasswordRuleVerdict TestPasswordRules(std::string_view password, const TPassFile& db,
                                       const std::function<bool(std::string_view, std::string&)>& findWord) {
    std::string word;
    // The dictionary test does not depend on PolicyForce. An empty findWord skips it; otherwise
    // findWord fills in the word that the message quotes.
    if (db.DictionaryCheck && findWord && findWord(password, word))
        return {false, FormatText(kRuleTexts("ID_PassInDic"), {QString::fromStdString(word)})};
    if (!db.PolicyForce) return {};

    // Converted so that the length is not counted in bytes: "é" is two bytes in UTF-8 but counts
    // as 1, while an emoji outside the basic plane counts as 2.
    const QString text = QString::fromUtf8(password.data(), static_cast<qsizetype>(password.size()));
    const QString header = kRuleTexts("POL_NotComply") + QStringLiteral("\n\n");
    if (text.size() < db.PolicyMinLength)
        return {false, header + FormatText(kRuleTexts("POL_TooShort"), {db.PolicyMinLength})};

    int present = 0;
    for (const QChar c : text) present |= GroupOf(c.unicode());
    // The mask keeps the four known group bits. With none selected, selected and needed are 0 and
    // any password passes this step.
    const int selectedBits = db.PolicySelectedGroups & 15;
    const int selected = std::popcount(unsigned(selectedBits));
    // Only the selected groups count, so that the message's numbers add up.
    const int met = std::popcount(unsigned(present & selectedBits));
    // The minimum is capped at the number of selected groups, as more could not be met: with 3
    // selected and a minimum of 4, 3 are needed. Without PolicyIncludeAtLeast all the selected
    // groups are required.
    const int needed = db.PolicyIncludeAtLeast ? std::min(db.PolicyMinGroups, selected) : selected;
    if (met >= needed) return {};

    // The numbers tell what is still missing. With 4 groups selected, 3 needed and 1 met, the text
    // asks for at least 2 of the following 3, and the loop below lists just those 3.
    QString message = header + FormatText(kRuleTexts("POL_DoesNotComply"), {needed - met, selected - met});
    const std::pair<int, const char*> lines[] = {{pgCapitals, "POL_FewCaps"},
                                                 {pgLowercase, "POL_FewSmalls"},
                                                 {pgNumbers, "POL_FewDigits"},
                                                 {pgSymbols, "POL_FewSymbols"}};
    for (const auto& [bit, id] : lines)
        if ((selectedBits & bit) && !(present & bit)) message += QStringLiteral("\r\n") + kRuleTexts(id);
    return {false, message};
}

// Returns whether the password may be used. With silent set, that is the bare verdict and nobody
// is asked. The ignore flag does not suppress the question here; it only presets the check box and
// receives its state.
bool TfrmPassMain::CheckPasswordAgainstPolicy(std::string_view password, bool master, bool& ignore, bool silent) {
    // Without an open file there are no rules to break.
    if (!WorkingFile()) return true;
    const TPasswordRuleVerdict verdict = TestPasswordRules(
        password, *WorkingFile(),
        [](std::string_view p, std::string& word) { return EntryTools().FindDictionaryWord(p, word); });
    if (verdict.Passed || silent) return verdict.Passed;

    Modes().InitTaskDialog();
    TTaskDialog& dialog = *Modes().TaskDialog;
    dialog.Title = QString::fromStdString(strsPolicyWarning);
    dialog.Text = verdict.Message + QStringLiteral("\n\n") + kRuleTexts("POL_Continue");
    dialog.CommonButtons = TTaskDialog::tcbYes | TTaskDialog::tcbNo;
    // A master password gets no check box, and the caller's ignore is neither read nor written.
    if (!master) {
        dialog.VerificationText = QString::fromStdString(strsMarkAsSafe);
        Modes().VerificationFlagChecked = ignore;
    }
    // Anything but a Yes, a dialog that fails to execute included, counts as a refusal.
    const bool yes = dialog.Execute() && dialog.ModalResult == mrYes;
    // Copied back after a No as well, so the caller must look at the return value and the flag
    // separately.
    if (!master) ignore = Modes().VerificationFlagChecked;
    return yes;
}

}  // namespace nv
