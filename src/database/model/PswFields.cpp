/*
 * Keeps named fields whose values stay encrypted and are decrypted on each read. A field reaches
 * its key through its list and the entry owning that list, so the key is chosen anew at every
 * GetValue and SetValue. The list finds fields by linear search and can also hold file paths:
 * AddFiles splits each into name and folder, and GetFiles joins them again.
 */
#include "database/model/PswFields.h"

#include "base/StrUtils.h"
#include "base/StringList.h"
#include "database/model/Info2Item.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

const TKey128* TPswField::EntryKey() const {
    const TInfo2Item* owner = FCollection ? FCollection->Owner() : nullptr;
    // A change of SecondEye or of the second key does not re-encrypt FValue: read the value before
    // it and set it again afterwards.
    if (owner && owner->InfoClass() == icPassword && owner->SecondEye) return owner->SecondKey();
    return nullptr;
}

std::string TPswField::GetValue() const {
    return DecryptStringWithKey(FValue.view(), EntryKey());
}

void TPswField::SetValue(std::string_view value) {
    FValue.Assign(EncryptStringWithKey(value, EntryKey()));
}

bool TPswField::IsThisNameExists(std::string_view newName) const {
    if (!FCollection) return false;
    for (const TPswField& f : *FCollection)
        if (&f != this && SameText(f.name, newName)) return true;
    return false;
}

void TPswField::AssignTo(TPswField& dest) const {
    if (&dest == this) return;
    dest.name = name;
    // The stored text is copied without re-encryption, so it reads back only if the same key
    // applies to dest.
    dest.FValue = FValue;
    dest.Visible = Visible;
    dest.InputId = InputId;
}

TPswField& TPswFields::Add() {
    return Append(std::make_unique<TPswField>(this));
}

TPswField* TPswFields::Find(std::string_view name) const {
    for (TPswField& f : *this)
        if (SameText(f.name, name)) return &f;
    return nullptr;
}

TPswField* TPswFields::FindByInputId(std::string_view inputId) const {
    // Otherwise an empty id would match the first field that has no InputId.
    if (inputId.empty()) return nullptr;
    for (TPswField& f : *this)
        if (SameText(f.InputId, inputId)) return &f;
    return nullptr;
}

int TPswFields::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<size_t>(i)]->name, name)) return i;
    return -1;
}

TPswField& TPswFields::GetField(std::string_view name) const {
    TPswField* f = Find(name);
    if (!f) throw Exception(Format("Field \"%s\" not found.", std::string(name).c_str()));
    return *f;
}

void TPswFields::SetField(std::string_view name, const TPswField& value) {
    // AssignTo copies the name too, so the field found as name ends up called value.name.
    value.AssignTo(GetField(name));
}

std::string TPswFields::FieldNames() const {
    std::string out;
    for (const TPswField& f : *this) out += f.name + "\r\n";
    return out;
}

std::string TPswFields::GetUniqueItemName(std::string_view baseName) const {
    TStringList used(true, false);
    for (const TPswField& f : *this) used.Add(f.name);
    if (used.IndexOf(baseName) < 0) return std::string(baseName);
    // With "Note" and "Note (2)" taken, n = 3 gives "Note (3)"; the list is finite, so the loop
    // ends.
    for (int n = 2;; ++n) {
        std::string candidate = Format("%s (%d)", std::string(baseName).c_str(), n);
        if (used.IndexOf(candidate) < 0) return candidate;
    }
}

namespace {
bool IsPathDelimiter(char c) {
    return c == '/' || c == '\\';
}
}  // namespace

void TPswFields::AddFiles(std::string_view text) {
    Clear();
    TStringList lines;
    lines.SetText(Trim(text));
    for (const std::string& line : lines) {
        // cut stops just after the last delimiter: "C:\docs\a.txt" gives cut = 8, name "a.txt" and
        // folder "C:\docs\".
        size_t cut = line.size();
        while (cut > 0 && !IsPathDelimiter(line[cut - 1])) --cut;
        TPswField& f = Add();
        f.name = line.substr(cut);
        f.SetValue(line.substr(0, cut));
    }
}

std::string TPswFields::GetFiles() const {
    std::string out;
    for (const TPswField& f : *this) {
        std::string folder = f.GetValue();
        if (folder.empty() || !IsPathDelimiter(folder.back())) folder += '/';
        out += folder + f.name + "\r\n";
        WipeString(folder);
    }
    return out;
}

}  // namespace nv
