// Saved password-generator settings: named sets of the generator's options
// with fixed defaults, and the container that reads the template file of the
// previous program version (".gen", a component stream).
#pragma once

#include <string>
#include <string_view>

#include "base/ComponentStream.h"
#include "base/Published.h"
#include "database/model/ComponentFile.h"

namespace nv {

class TGenTemplates;

// o O 0 L l I 1 , acute accent (U+00B4) ` ' "
inline constexpr const char* kDefaultExcludeChars = "oO0LlI1,\xC2\xB4`'\"";

class TGenTemplate : public TCollectionItem {
public:
    explicit TGenTemplate(TCollection* collection = nullptr) : TCollectionItem(collection) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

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

class TGenTemplates : public TCollectionOf<TGenTemplate> {
public:
    TGenTemplate& Add() { return *TCollectionOf::Add(); }
    bool Empty() const { return Count() == 0; }

    // Raise EListError for an index outside the list.
    TGenTemplate& GetItems(int index) const;
    TGenTemplate& operator[](int index) const { return GetItems(index); }
    void SetItems(int index, const TGenTemplate& value) { value.AssignTo(GetItems(index)); }

    // Replaces the templates by copies of the source's.
    void Assign(const TGenTemplates& source);
    // Unicode case ignored; nullptr when none.
    TGenTemplate* Find(std::string_view name) const;
};

// Reads the template file of the previous version.
class TGenTemplatesContainer : public TComponentFile {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TGenTemplates GenTemplates;

protected:
    void ClearList() override { GenTemplates.Clear(); }
};

}  // namespace nv
