/*
 * Publishes the properties of generator templates for the component stream and manages the list
 * that holds them. The container publishes the whole list as one collection, whose items are
 * described by TGenTemplate's class info. The list itself offers checked access by index, copying
 * and a search by name.
 */
#include "database/model/GenTemplates.h"

#include "base/Exceptions.h"
#include "base/StrUtils.h"

namespace nv {

// The info is built once, on the first call, on top of the collection item's. Each Default or
// NoDefault applies to the property named just before it. A value equal to its default is not in
// the stream, so a new template must start with the same value: a LowerPos of 20 is left out and
// comes back only because the object already holds 20.
const TClassInfo& TGenTemplate::StaticClassInfo() {
    using C = TGenTemplate;
    // Booleans and positions at their stream defaults are left out; the
    // others are written when not empty, except ExcludeChars, which is always
    // written: a new template's value is not empty, so an emptied one must be
    // stored to come back empty.
    static const TClassInfo info(TClassBuilder<C>("TGenTemplate", &TCollectionItem::StaticClassInfo())
                                     .String("TemplateName", &C::TemplateName)
                                     .Boolean("UseOnlyChars", &C::UseOnlyChars)
                                     .String("UseOnlyText", &C::UseOnlyText)
                                     .Boolean("Lower", &C::Lower)
                                     .Default(1)
                                     .Integer("LowerPos", &C::LowerPos)
                                     .Default(20)
                                     .Boolean("Upper", &C::Upper)
                                     .Default(1)
                                     .Integer("UpperPos", &C::UpperPos)
                                     .Default(20)
                                     .Boolean("Numbers", &C::Numbers)
                                     .Default(1)
                                     .Integer("NumbersPos", &C::NumbersPos)
                                     .Default(20)
                                     .Boolean("Special", &C::Special)
                                     .Default(1)
                                     .Integer("SpecialPos", &C::SpecialPos)
                                     .Default(20)
                                     .Boolean("Additional", &C::Additional)
                                     .Default(0)
                                     .Integer("AdditionalPos", &C::AdditionalPos)
                                     .Default(20)
                                     .String("AdditionalText", &C::AdditionalText)
                                     .Boolean("ForcePwd", &C::ForcePwd)
                                     .Default(0)
                                     .Boolean("Exclude2", &C::Exclude2)
                                     .Default(0)
                                     .Boolean("NoConsecutive", &C::NoConsecutive)
                                     .Default(0)
                                     .Integer("MaxLength", &C::MaxLength)
                                     .Integer("Rounds", &C::Rounds)
                                     .Default(10)
                                     .Boolean("CheckDictionary", &C::CheckDictionary)
                                     .Default(1)
                                     .String("ExcludeChars", &C::ExcludeChars)
                                     .NoDefault());
    return info;
}

TGenTemplate& TGenTemplates::GetItems(int index) const {
    // A negative index or one equal to Count() throws instead of reaching the list. The method is
    // const, yet the template it returns can be changed.
    if (index < 0 || index >= Count()) throw EListError(index);
    return *Items(index);
}

void TGenTemplates::Assign(const TGenTemplates& source) {
    // Without this check, assigning a list to itself would clear it before anything is copied.
    if (&source == this) return;
    Clear();
    // Each template is copied into a newly added one, in the same order, so later changes to one
    // list do not reach the other.
    for (int i = 0; i < source.Count(); ++i) source.Items(i)->AssignTo(Add());
}

// Names match without regard to case, and of several equal names the first wins. The template
// found still belongs to the list.
TGenTemplate* TGenTemplates::Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(Items(i)->TemplateName, name)) return Items(i);
    return nullptr;
}

// ---- TGenTemplatesContainer

const TClassInfo& TGenTemplatesContainer::StaticClassInfo() {
    // The last argument names the collection's class, while the first is the property name under
    // which the list is streamed.
    static const TClassInfo info(
        TClassBuilder<TGenTemplatesContainer>("TGenTemplatesContainer", &TComponent::StaticClassInfo())
            .Collection("GenTemplates", &TGenTemplatesContainer::GenTemplates, "TGenTemplates"));
    return info;
}


}  // namespace nv
