/*
 * Builds and queries the property tables and implements the owning collection. A builder gathers
 * the properties of one class; TClassInfo copies them, puts the ancestors' entries in front and
 * indexes them by name. Each StaticClassInfo here holds its table in a function-local static, and
 * a derived one asks for its parent's first, so tables are made on demand, ancestors before
 * descendants. Collections own their items, and an inserted item points back to its collection.
 */
#include "base/Published.h"

#include <stdexcept>

#include "base/StrUtils.h"
#include "base/StringList.h"

namespace nv {

bool TPropInfo::IsOrdinal() const {
    switch (Kind) {
        case TPropKind::pkInteger:
        case TPropKind::pkInt64:
        case TPropKind::pkEnumeration:
        case TPropKind::pkBoolean:
        case TPropKind::pkSet:
            return true;
        default:
            return false;
    }
}

// NotStored wins: the test is not even called then. Having no test counts as stored.
bool TPropInfo::IsStored(const TPersistent& obj) const {
    if (!Stored) return false;
    return !StoredTest || StoredTest(obj);
}

// A missing default answers false without calling the getter. Texts and floats compare with empty
// and 0, not with the Default field; an existing but empty string list or collection is not
// default.
bool TPropInfo::IsDefault(const TPersistent& obj) const {
    switch (Kind) {
        case TPropKind::pkInteger:
        case TPropKind::pkInt64:
        case TPropKind::pkEnumeration:
        case TPropKind::pkBoolean:
        case TPropKind::pkSet:
            return HasDefault && GetOrd(obj) == Default;
        case TPropKind::pkString:
            return HasDefault && GetStr(obj).empty();
        case TPropKind::pkFloat:
        case TPropKind::pkDateTime:
            return HasDefault && GetFloat(obj) == 0.0;
        case TPropKind::pkStrings:
            return GetStrings(obj) == nullptr;
        case TPropKind::pkCollection:
            return GetCollection(obj) == nullptr;
        case TPropKind::pkObject:
            return GetObject(obj) == nullptr;
    }
    return false;
}

int TPropInfo::EnumValue(std::string_view name) const {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return static_cast<int>(i);
    return -1;
}

std::string TPropInfo::EnumName(int64_t ordinal) const {
    if (ordinal < 0 || static_cast<uint64_t>(ordinal) >= Names.size()) return {};
    return Names[static_cast<size_t>(ordinal)];
}

// ---- TClassInfo

TClassInfo::TClassInfo(const TClassBuilderBase& builder)
    : FClassName(builder.FClassName), FParent(builder.FParent), FOwn(builder.FProps) {
    // FAll points into FOwn and into the parent's FOwn: neither may change after this, and the
    // parent must outlive this object. A redeclared property stays in FAll twice, while FIndex
    // keeps the later entry.
    if (FParent) FAll = FParent->Properties();
    for (const TPropInfo& p : FOwn) FAll.push_back(&p);
    // A redeclared name hides the ancestor's for lookups, as in the class library.
    for (const TPropInfo* p : FAll) FIndex[LowerCase(p->Name)] = p;
}

// Compares addresses, so each class needs a single TClassInfo; a class counts as inheriting from
// itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == &other) return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    const auto it = FIndex.find(LowerCase(name));
    return it == FIndex.end() ? nullptr : it->second;
}

// ---- builder

TPropInfo& TClassBuilderBase::Add(std::string name, TPropKind kind, std::string typeName, TTypeKind typeKind) {
    // The reference is good until the next Add, which may move the vector's elements.
    TPropInfo& p = FProps.emplace_back();
    p.Name = std::move(name);
    p.Kind = kind;
    p.TypeName = std::move(typeName);
    p.TypeKind = typeKind;
    return p;
}

TPropInfo& TClassBuilderBase::Last() {
    if (FProps.empty()) throw std::logic_error("no property to modify");
    return FProps.back();
}

TClassBuilderBase& TClassBuilderBase::Default(int64_t value) {
    TPropInfo& p = Last();
    // Only ordinal kinds compare with Default in IsDefault; on others the value would be ignored.
    if (!p.IsOrdinal()) throw std::logic_error("declared default on a non-ordinal property: " + p.Name);
    p.HasDefault = true;
    p.Default = value;
    return *this;
}

TClassBuilderBase& TClassBuilderBase::NoDefault() {
    Last().HasDefault = false;
    return *this;
}

TClassBuilderBase& TClassBuilderBase::NotStored() {
    Last().Stored = false;
    return *this;
}

TClassBuilderBase& TClassBuilderBase::SetTypeName(std::string typeName) {
    Last().TypeName = std::move(typeName);
    return *this;
}

TClassBuilderBase& TClassBuilderBase::SetTypeKind(TTypeKind kind) {
    Last().TypeKind = kind;
    return *this;
}

// ---- base classes

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info(TClassBuilder<TPersistent>("TPersistent", nullptr));
    return info;
}

void TPersistent::DefineProperties(TFiler&) {}

const TClassInfo& TComponent::StaticClassInfo() {
    // Modifiers act on the property added last: NotStored on Name, Default on Tag. The default 0
    // is also Tag's initial value, so an omitted Tag leaves a new object with the right value.
    static const TClassInfo info(TClassBuilder<TComponent>("TComponent", &TPersistent::StaticClassInfo())
                                     .String("Name", &TComponent::Name)
                                     .NotStored()
                                     .Integer("Tag", &TComponent::Tag)
                                     .Default(0));
    return info;
}

const TClassInfo& TCollectionItem::StaticClassInfo() {
    static const TClassInfo info(TClassBuilder<TCollectionItem>("TCollectionItem", &TPersistent::StaticClassInfo()));
    return info;
}

int TCollectionItem::Index() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

const TClassInfo& TCollection::StaticClassInfo() {
    static const TClassInfo info(TClassBuilder<TCollection>("TCollection", &TPersistent::StaticClassInfo()));
    return info;
}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Add() {
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int index) {
    if (index < 0 || index > Count()) throw std::out_of_range("collection index out of range");
    std::unique_ptr<TCollectionItem> item = CreateItem();
    // Sets the back pointer whatever CreateItem gave the item; raw is taken before the move
    // empties item.
    item->FCollection = this;
    TCollectionItem* raw = item.get();
    FItems.insert(FItems.begin() + index, std::move(item));
    return raw;
}

void TCollection::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("collection index out of range");
    // Destroys the item: pointers to it dangle, and the items behind it move down by one.
    FItems.erase(FItems.begin() + index);
}

void TCollection::Clear() {
    FItems.clear();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

}  // namespace nv
