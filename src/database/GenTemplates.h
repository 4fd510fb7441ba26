// Saved password-generator settings: named sets of the generator's options
// with fixed defaults.
#pragma once

#include <string>
#include <string_view>

#include "database/OwnedList.h"

namespace nv {

class TGenTemplates;

// o O 0 L l I 1 , acute accent (U+00B4) ` ' "
inline constexpr const char* kDefaultExcludeChars = "oO0LlI1,\xC2\xB4`'\"";

class TGenTemplate {
public:
    explicit TGenTemplate(TGenTemplates* = nullptr) {}

    std::string TemplateName;
    bool UseOnlyChars = false;
    std::string UseOnlyText;
    bool Lower = true;
    int LowerPos = 20;
    bool Upper = true;
    int UpperPos = 20;
    bool Numbers = true;
    int NumbersPos = 20;
    bool Special = true;
    int SpecialPos = 20;
    bool Additional = false;
    int AdditionalPos = 20;
    std::string AdditionalText;
    bool ForcePwd = false;
    bool Exclude2 = false;
    bool NoConsecutive = false;
    int MaxLength = 0;
    int Rounds = 10;
    bool CheckDictionary = true;
    std::string ExcludeChars = kDefaultExcludeChars;

    // Copies all 21 properties.
    void AssignTo(TGenTemplate& dest) const {
        if (&dest != this) dest = *this;
    }
};

class TGenTemplates : public TOwnedList<TGenTemplate, TGenTemplates> {
public:
    TGenTemplate& Add() { return Append(std::make_unique<TGenTemplate>(this)); }
    // Unicode case ignored; nullptr when none.
    TGenTemplate* Find(std::string_view name) const;
};

}  // namespace nv
