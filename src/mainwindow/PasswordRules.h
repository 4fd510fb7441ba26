// The open database's rules for new passwords: no dictionary words, a
// minimum length and the character groups.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace nv {

class TPassFile;

struct TPasswordRuleVerdict {
    bool Passed = true;
    QString Message;  // why not, when not
};

// Character groups as the policy's bits select them.
enum : int { pgLowercase = 1, pgCapitals = 2, pgNumbers = 4, pgSymbols = 8 };

// Tests the password (UTF-8) against the database's DictionaryCheck (through
// findWord) and, with PolicyForce, its PolicyMinLength, PolicySelectedGroups,
// PolicyIncludeAtLeast and PolicyMinGroups; only the selected groups count
// towards PolicyMinGroups. Lengths and groups count UTF-16 code units; code
// units above 255 belong to no group.
TPasswordRuleVerdict TestPasswordRules(std::string_view password, const TPassFile& db,
                                       const std::function<bool(std::string_view, std::string&)>& findWord);

}  // namespace nv
