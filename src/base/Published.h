// Published properties: each streamed class describes its properties in a
// table (name, kind, declared type, accessors, default, stored flag). The
// component streams and the settings containers write and read objects
// through these tables, so names, order and defaults belong to the formats.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nv {

class TPersistent;
class TCollection;
class TStringList;
class TFiler;

enum class TPropKind {
    pkInteger,      // 32-bit or smaller integers, signed or unsigned
    pkInt64,        // 64-bit integers
    pkEnumeration,  // ordinal with value names
    pkBoolean,      // enumeration False, True
    pkSet,          // bit mask: bit n is the member with ordinal n
    pkString,
    pkFloat,     // every floating-point type (Single, Double, Extended, Currency)
    pkDateTime,  // a float holding days since 30 December 1899
    pkStrings,   // an owned string list
    pkCollection,
    pkObject,  // an owned nested object with published properties of its own
};

// Type kind codes of the class library's run-time type information.
enum TTypeKind : int {
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3,
    tkFloat = 4,
    tkString = 5,
    tkSet = 6,
    tkClass = 7,
    tkMethod = 8,
    tkWChar = 9,
    tkLString = 10,
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17,
    tkUString = 18,
};

// One published property. Only the accessors of its kind are set: GetOrd and
// SetOrd for the ordinal kinds (integer, 64-bit, enumeration, Boolean, set),
// GetFloat and SetFloat for floats and date-times, GetStr and SetStr for
// texts, GetObject, GetCollection or GetStrings for the object kinds.
struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::pkInteger;
    std::string TypeName;  // the declared type: "Integer", "Byte", "string", "TDateTime", ...
    TTypeKind TypeKind = tkInteger;
    std::vector<std::string> Names;  // enumeration values or set members, by ordinal

    // Declared "stored false" properties are never written (but still read).
    bool Stored = true;
    std::function<bool(const TPersistent&)> StoredTest;

    // Ordinal kinds: a declared default (none means always written).
    // Texts and floats: the usual default (empty, 0); false means always written.
    bool HasDefault = false;
    int64_t Default = 0;

    std::function<int64_t(const TPersistent&)> GetOrd;
    std::function<void(TPersistent&, int64_t)> SetOrd;
    std::function<double(const TPersistent&)> GetFloat;
    std::function<void(TPersistent&, double)> SetFloat;
    std::function<std::string(const TPersistent&)> GetStr;
    std::function<void(TPersistent&, const std::string&)> SetStr;
    std::function<TPersistent*(const TPersistent&)> GetObject;
    std::function<TCollection*(const TPersistent&)> GetCollection;
    std::function<TStringList*(const TPersistent&)> GetStrings;

    bool IsOrdinal() const;
    bool IsFloat() const { return Kind == TPropKind::pkFloat || Kind == TPropKind::pkDateTime; }
    // Declared stored and, where the class has a stored-test, that test passes.
    bool IsStored(const TPersistent& obj) const;
    // Scalar kinds: the value equals the (declared or usual) default. Object
    // kinds: the property holds no object. String lists and collections are
    // never default here; each format has its own rule for empty ones.
    bool IsDefault(const TPersistent& obj) const;

    // Ordinal of a value name, ignoring ASCII case; -1 when unknown.
    int EnumValue(std::string_view name) const;
    // Name of an ordinal; empty when out of range.
    std::string EnumName(int64_t ordinal) const;
};

class TClassBuilderBase;

// The published properties of one class: its own after its ancestors'.
class TClassInfo {
public:
    explicit TClassInfo(const TClassBuilderBase& builder);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const std::string& ClassName() const { return FClassName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& other) const;
    // All published properties in declaration order, the ancestors' first.
    const std::vector<const TPropInfo*>& Properties() const { return FAll; }
    // Ignoring ASCII case; nullptr when the class has no such property.
    const TPropInfo* FindProperty(std::string_view name) const;

private:
    std::string FClassName;
    const TClassInfo* FParent;
    std::vector<TPropInfo> FOwn;
    std::vector<const TPropInfo*> FAll;
    std::unordered_map<std::string, const TPropInfo*> FIndex;  // lower-case name
};

// Every streamable object. Classes publish their table through ClassInfo and
// may store further values of their own through DefineProperties (component
// streams only).
class TPersistent {
public:
    virtual ~TPersistent() = default;
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return ClassInfo().ClassName(); }
    virtual void DefineProperties(TFiler& filer);
};

// A component: published Name (never stored) and Tag (default 0).
class TComponent : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // The after-load step, run when a component stream has been read into the object.
    virtual void Loaded() {}

    std::string Name;
    int32_t Tag = 0;
};

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* collection = nullptr) : FCollection(collection) {}
    // Copying values never moves an item into another collection.
    TCollectionItem(const TCollectionItem&) : FCollection(nullptr) {}
    TCollectionItem& operator=(const TCollectionItem&) { return *this; }
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TCollection* Collection() const { return FCollection; }
    // Position in the owning collection; -1 without one.
    int Index() const;

private:
    friend class TCollection;
    TCollection* FCollection;
};

// An owning list of items of one item class.
class TCollection : public TPersistent {
public:
    TCollection() = default;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises std::out_of_range for a bad index.
    TCollectionItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    // A new item of the item class, with its defaults, appended.
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;
    // The class of the items CreateItem makes.
    virtual const TClassInfo& ItemClass() const = 0;

protected:
    // Makes the item for Add and Insert; the place for a collection to give
    // new items more than their constructor does.
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;

private:
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

// A collection of T, which must derive from TCollectionItem and take the
// owning collection in its constructor.
template <class T>
class TCollectionOf : public TCollection {
public:
    T* Add() { return static_cast<T*>(TCollection::Add()); }
    T* Insert(int index) { return static_cast<T*>(TCollection::Insert(index)); }
    T* Items(int index) const { return static_cast<T*>(TCollection::Items(index)); }
    T* operator[](int index) const { return Items(index); }
    const TClassInfo& ItemClass() const override { return T::StaticClassInfo(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<T>(this); }
};

// A setter argument, as opposed to a type name that may follow a data member.
template <class S>
concept CSetter = !std::is_convertible_v<S, std::string>;

// Collects the property table of one class; see TClassBuilder.
class TClassBuilderBase {
public:
    TClassBuilderBase(std::string className, const TClassInfo* parent)
        : FClassName(std::move(className)), FParent(parent) {}

    // Modifiers of the property added last.
    TClassBuilderBase& Default(int64_t value);  // ordinal kinds: declared default
    TClassBuilderBase& NoDefault();             // always written
    TClassBuilderBase& NotStored();
    TClassBuilderBase& SetTypeName(std::string typeName);
    TClassBuilderBase& SetTypeKind(TTypeKind kind);

protected:
    friend class TClassInfo;
    TPropInfo& Add(std::string name, TPropKind kind, std::string typeName, TTypeKind typeKind);
    TPropInfo& Last();

    std::string FClassName;
    const TClassInfo* FParent;
    std::vector<TPropInfo> FProps;
};

// Builds the table of class C in declaration order. Accessors are either a
// data member (&C::FValue) or a getter and a setter: member functions
// (&C::GetValue, &C::SetValue) or callables taking const C& and C&.
//
//   const TClassInfo& TFoo::StaticClassInfo() {
//       static const TClassInfo info(TClassBuilder<TFoo>("TFoo", &TComponent::StaticClassInfo())
//                                        .Integer("Count", &TFoo::FCount).Default(0)
//                                        .String("Title", &TFoo::GetTitle, &TFoo::SetTitle));
//       return info;
//   }
template <class C>
class TClassBuilder : public TClassBuilderBase {
public:
    TClassBuilder(std::string className, const TClassInfo* parent) : TClassBuilderBase(std::move(className), parent) {}

    template <class G, CSetter S>
    TClassBuilder& Integer(std::string name, G get, S set, std::string typeName = "Integer") {
        AddOrd(std::move(name), TPropKind::pkInteger, std::move(typeName), tkInteger, get, set);
        return *this;
    }
    template <class T>
    TClassBuilder& Integer(std::string name, T C::*field, std::string typeName = "Integer") {
        return Integer(std::move(name), field, FieldSetter(field), std::move(typeName));
    }

    template <class G, CSetter S>
    TClassBuilder& Int64(std::string name, G get, S set, std::string typeName = "Int64") {
        AddOrd(std::move(name), TPropKind::pkInt64, std::move(typeName), tkInt64, get, set);
        return *this;
    }
    template <class T>
    TClassBuilder& Int64(std::string name, T C::*field, std::string typeName = "Int64") {
        return Int64(std::move(name), field, FieldSetter(field), std::move(typeName));
    }

    template <class G, class S>
    TClassBuilder& Boolean(std::string name, G get, S set) {
        AddOrd(std::move(name), TPropKind::pkBoolean, "Boolean", tkEnumeration, get, set).Names = {"False", "True"};
        return *this;
    }
    TClassBuilder& Boolean(std::string name, bool C::*field) {
        return Boolean(std::move(name), field, FieldSetter(field));
    }

    template <class G, class S>
    TClassBuilder& Enumeration(std::string name, G get, S set, std::vector<std::string> names, std::string typeName) {
        AddOrd(std::move(name), TPropKind::pkEnumeration, std::move(typeName), tkEnumeration, get, set).Names =
            std::move(names);
        return *this;
    }
    template <class T>
    TClassBuilder& Enumeration(std::string name, T C::*field, std::vector<std::string> names, std::string typeName) {
        return Enumeration(std::move(name), field, FieldSetter(field), std::move(names), std::move(typeName));
    }

    // A set held as an integral bit mask (bit n = member n).
    template <class G, class S>
    TClassBuilder& Set(std::string name, G get, S set, std::vector<std::string> members, std::string typeName) {
        AddOrd(std::move(name), TPropKind::pkSet, std::move(typeName), tkSet, get, set).Names = std::move(members);
        return *this;
    }
    template <class T>
    TClassBuilder& Set(std::string name, T C::*field, std::vector<std::string> members, std::string typeName) {
        return Set(std::move(name), field, FieldSetter(field), std::move(members), std::move(typeName));
    }

    template <class G, class S>
    TClassBuilder& String(std::string name, G get, S set) {
        TPropInfo& p = Add(std::move(name), TPropKind::pkString, "string", tkUString);
        p.HasDefault = true;
        p.GetStr = [get](const TPersistent& o) { return std::string(std::invoke(get, static_cast<const C&>(o))); };
        p.SetStr = [set](TPersistent& o, const std::string& v) { std::invoke(set, static_cast<C&>(o), v); };
        return *this;
    }
    TClassBuilder& String(std::string name, std::string C::*field) {
        return String(std::move(name), field, FieldSetter(field));
    }

    template <class G, CSetter S>
    TClassBuilder& Float(std::string name, G get, S set, std::string typeName = "Double") {
        AddFloat(std::move(name), TPropKind::pkFloat, std::move(typeName), get, set);
        return *this;
    }
    template <class T>
    TClassBuilder& Float(std::string name, T C::*field, std::string typeName = "Double") {
        return Float(std::move(name), field, FieldSetter(field), std::move(typeName));
    }

    template <class G, class S>
    TClassBuilder& DateTime(std::string name, G get, S set) {
        AddFloat(std::move(name), TPropKind::pkDateTime, "TDateTime", get, set);
        return *this;
    }
    TClassBuilder& DateTime(std::string name, double C::*field) {
        return DateTime(std::move(name), field, FieldSetter(field));
    }

    // Object kinds take a getter giving the owned object (or nullptr for
    // none), or a data member holding it by value or through a unique_ptr.
    template <class G>
    TClassBuilder& Strings(std::string name, G get, std::string typeName = "TStrings") {
        TPropInfo& p = Add(std::move(name), TPropKind::pkStrings, std::move(typeName), tkClass);
        p.GetStrings = [get](const TPersistent& o) -> TStringList* { return Resolve(get, o); };
        return *this;
    }
    template <class G>
    TClassBuilder& Collection(std::string name, G get, std::string typeName = "") {
        TPropInfo& p = Add(std::move(name), TPropKind::pkCollection, std::move(typeName), tkClass);
        p.GetCollection = [get](const TPersistent& o) -> TCollection* { return Resolve(get, o); };
        return *this;
    }
    template <class G>
    TClassBuilder& Object(std::string name, G get, std::string typeName = "") {
        TPropInfo& p = Add(std::move(name), TPropKind::pkObject, std::move(typeName), tkClass);
        p.GetObject = [get](const TPersistent& o) -> TPersistent* { return Resolve(get, o); };
        return *this;
    }

    TClassBuilder& StoredIf(std::function<bool(const C&)> test) {
        Last().StoredTest = [test = std::move(test)](const TPersistent& o) { return test(static_cast<const C&>(o)); };
        return *this;
    }
    TClassBuilder& Default(int64_t value) {
        TClassBuilderBase::Default(value);
        return *this;
    }
    TClassBuilder& NoDefault() {
        TClassBuilderBase::NoDefault();
        return *this;
    }
    TClassBuilder& NotStored() {
        TClassBuilderBase::NotStored();
        return *this;
    }
    TClassBuilder& SetTypeName(std::string typeName) {
        TClassBuilderBase::SetTypeName(std::move(typeName));
        return *this;
    }
    TClassBuilder& SetTypeKind(TTypeKind kind) {
        TClassBuilderBase::SetTypeKind(kind);
        return *this;
    }

private:
    template <class T>
    static auto FieldSetter(T C::*field) {
        return [field](C& c, const T& v) { c.*field = v; };
    }

    template <class G>
    using ValueOf = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;

    template <class G, class S>
    TPropInfo& AddOrd(std::string name, TPropKind kind, std::string typeName, TTypeKind typeKind, G get, S set) {
        using T = ValueOf<G>;
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "ordinal property of a non-ordinal type");
        TPropInfo& p = Add(std::move(name), kind, std::move(typeName), typeKind);
        p.GetOrd = [get](const TPersistent& o) {
            return static_cast<int64_t>(std::invoke(get, static_cast<const C&>(o)));
        };
        p.SetOrd = [set](TPersistent& o, int64_t v) {
            if constexpr (std::is_same_v<T, bool>)
                std::invoke(set, static_cast<C&>(o), v != 0);
            else
                std::invoke(set, static_cast<C&>(o), static_cast<T>(v));
        };
        return p;
    }

    template <class G, class S>
    void AddFloat(std::string name, TPropKind kind, std::string typeName, G get, S set) {
        using T = ValueOf<G>;
        static_assert(std::is_floating_point_v<T>, "float property of a non-float type");
        TPropInfo& p = Add(std::move(name), kind, std::move(typeName), tkFloat);
        p.HasDefault = true;
        p.GetFloat = [get](const TPersistent& o) {
            return static_cast<double>(std::invoke(get, static_cast<const C&>(o)));
        };
        p.SetFloat = [set](TPersistent& o, double v) { std::invoke(set, static_cast<C&>(o), static_cast<T>(v)); };
    }

    // The owned object behind a getter or data member, as a mutable pointer:
    // a nested object is part of its owner's state but not of its constness.
    template <class G>
    static auto* Resolve(const G& get, const TPersistent& o) {
        decltype(auto) r = std::invoke(get, static_cast<const C&>(o));
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (std::is_pointer_v<R>) {
            return const_cast<std::remove_cv_t<std::remove_pointer_t<R>>*>(r);
        } else if constexpr (requires { r.get(); }) {
            return const_cast<std::remove_cv_t<typename R::element_type>*>(r.get());
        } else {
            return const_cast<R*>(&r);
        }
    }
};

}  // namespace nv
