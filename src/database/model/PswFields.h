// Custom fields of an entry, and the database's global fields. Values are
// held only in their protected form (Base64 of AES under a 16-byte key).
#pragma once

#include <string>
#include <string_view>

#include "base/SlabPool.h"
#include "base/TextArena.h"
#include "database/crypto/Cipher.h"
#include "database/model/OwnedList.h"

namespace nv {

class TInfo2Item;
class TPswFields;

class TPswField {
public:
    explicit TPswField(TPswFields* collection = nullptr) : FCollection(collection) {}
    NV_SLAB_ALLOCATED(TPswField)

    // The field's name; for typed entries a text identifier such as "IDS_CardNumber".
    std::string name;
    // Name of the web-form input the field fills.
    std::string InputId;
    // Run-time only: neither stored nor copied.
    int TabOrder = 0;
    bool Visible = true;

    // The stored (protected) form, as the database file holds it.
    std::string_view Value() const { return FValue.view(); }
    void SetStoredValue(std::string_view stored, TTextArena* arena = nullptr) { FValue.Assign(stored, arena); }

    // Plain value under the key that applies now: the owning entry's second
    // key for a password entry with a second password, else the built-in key.
    // Never raise: an unreadable value reads as empty.
    std::string GetValue() const;
    void SetValue(std::string_view value);

    // Another field of the same list has that name (ASCII case ignored).
    bool IsThisNameExists(std::string_view newName) const;

    // Copies name, stored value, Visible and InputId.
    void AssignTo(TPswField& dest) const;

    TPswFields* Collection() const { return FCollection; }

private:
    const TKey128* EntryKey() const;
    TPswFields* FCollection;
    TArenaText FValue;
};

class TPswFields : public TOwnedList<TPswField, TPswFields> {
public:
    // owner: the entry the list belongs to; none for the global fields.
    explicit TPswFields(TInfo2Item* owner = nullptr) : FOwner(owner) {}

    TInfo2Item* Owner() const { return FOwner; }
    void SetOwner(TInfo2Item* owner) { FOwner = owner; }

    TPswField& Add();

    // ASCII case ignored; nullptr / -1 when none.
    TPswField* Find(std::string_view name) const;
    TPswField* FindByInputId(std::string_view inputId) const;
    int IndexOf(std::string_view name) const;
    using TOwnedList::IndexOf;

    // Raise Exception "Field "%s" not found." for an unknown name.
    TPswField& GetField(std::string_view name) const;
    void SetField(std::string_view name, const TPswField& value);

    // The names, each followed by CR LF.
    std::string FieldNames() const;
    // The base name, or the first "%s (%d)" (n = 2, 3, ...) no field has.
    std::string GetUniqueItemName(std::string_view baseName) const;

    // A file list: one field per line, name = the file name, value = its
    // folder with the trailing delimiter. Both '/' and '\' delimit, so lists
    // written on either system read back.
    void AddFiles(std::string_view text);
    std::string GetFiles() const;

private:
    TInfo2Item* FOwner;
};

}  // namespace nv
