// Reads arbitrary bytes as the component stream of a small class with every
// kind of property. A stream that reads must write back bytes that read
// again into an object writing the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/ComponentStream.h"
#include "base/Exceptions.h"
#include "base/StringList.h"

namespace nv {
namespace {

// Declares a root component that owns a collection of items and a nested object with a collection
// of its own, each class describing its properties in a table. The entry point reads the input
// into one root, writes it, reads that writing into a second root and compares the two writings. A
// failure in the first read just ends the run, while a failure in the second, or a difference,
// aborts.
class TFuzzItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    static const TClassInfo& StaticClassInfo() {
        // Built once, on the first call, and shared by all objects of the class. Default applies
        // to the property named just before it, here Size.
        static const TClassInfo info(TClassBuilder<TFuzzItem>("TFuzzItem", &TCollectionItem::StaticClassInfo())
                                         .String("Caption", &TFuzzItem::Caption)
                                         .Integer("Size", &TFuzzItem::Size)
                                         .Default(20)
                                         .DateTime("When", &TFuzzItem::When)
                                         .Strings("Lines", &TFuzzItem::Lines));
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // One method serves both directions: each property has a lambda for reading and one for
    // writing. These two fields are missing from the table above, so they reach the stream only
    // through here.
    void DefineProperties(TFiler& filer) override {
        filer.DefineProperty(
            "Secret", [this](TReader& r) { Secret = r.ReadString(); }, [this](TWriter& w) { w.WriteString(Secret); },
            true);
        // The last argument decides whether the property is written: Secret is written even when
        // empty, Data only when it holds bytes. Leaving out an empty Data loses nothing, since a
        // new item starts with it empty.
        filer.DefineBinaryProperty(
            "Data", [this](TStream& s) { Data = s.ReadRest(); }, [this](TStream& s) { s.WriteBytes(Data); },
            !Data.empty());
    }

    std::string Caption;
    int32_t Size = 20;
    double When = 0;
    TStringList Lines;
    std::string Secret;
    std::string Data;
};

class TFuzzItems : public TCollectionOf<TFuzzItem> {};

class TFuzzNested : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info(TClassBuilder<TFuzzNested>("TFuzzNested", &TPersistent::StaticClassInfo())
                                         .Integer("Level", &TFuzzNested::Level)
                                         .Strings("Notes", &TFuzzNested::Notes)
                                         .Collection("Items", &TFuzzNested::Items));
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    int32_t Level = 0;
    TStringList Notes;
    TFuzzItems Items;
};

class TFuzzRoot : public TComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info(
            TClassBuilder<TFuzzRoot>("TFuzzRoot", &TComponent::StaticClassInfo())
                .Integer("Count", &TFuzzRoot::Count)
                .Default(0)
                .Integer("Mask", &TFuzzRoot::Mask, "Cardinal")
                .Integer("Mode", &TFuzzRoot::Mode, "Byte")
                .Default(1)
                .Int64("Big", &TFuzzRoot::Big)
                .Default(0)
                .Boolean("Active", &TFuzzRoot::Active)
                .Default(1)
                .Enumeration("Kind", &TFuzzRoot::Kind, {"fkNone", "fkSome", "fkAll"}, "TFuzzKind")
                .Default(0)
                .Set("Flags", &TFuzzRoot::Flags, {"ffOne", "ffTwo", "ffThree", "ffFour"}, "TFuzzFlags")
                .Default(3)
                .String("Title", &TFuzzRoot::Title)
                .String("Always", &TFuzzRoot::Always)
                .NoDefault()
                .DateTime("Stamp", &TFuzzRoot::Stamp)
                .Float("Ratio", &TFuzzRoot::Ratio)
                .Strings("Lines", &TFuzzRoot::Lines)
                .Collection("Items", &TFuzzRoot::Items)
                .Object("Nested", &TFuzzRoot::Nested)
                .String("Skipped", &TFuzzRoot::Skipped)
                .NotStored());
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Where the table names a default, the initial value here is the same: 0 for Count, 1 for
    // Mode, 3 for Flags. Change both together, because a property missing from a stream leaves the
    // initial value standing in the object that reads it.
    int32_t Count = 0;
    // 4294967295, beyond the signed 32-bit range, so the round trip also covers values that would
    // turn negative if taken as signed.
    uint32_t Mask = 0xFFFFFFFF;
    uint8_t Mode = 1;
    int64_t Big = 0;
    bool Active = true;
    int Kind = 0;
    uint8_t Flags = 3;
    std::string Title;
    std::string Always;
    double Stamp = 0;
    double Ratio = 0;
    TStringList Lines;
    TFuzzItems Items;
    // Made together with the root, so there is a nested object even when the stream does not
    // mention one.
    std::unique_ptr<TFuzzNested> Nested = std::make_unique<TFuzzNested>();
    // Marked NotStored in the table. The check compares written bytes and not fields, so text read
    // into this one and then not written is no mismatch.
    std::string Skipped;
};

std::string WriteRoot(const TFuzzRoot& root) {
    TMemoryStream out;
    WriteComponent(out, root);
    return out.DataString();
}

}  // namespace
}  // namespace nv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    TFuzzRoot root;
    try {
        TMemoryStream in(std::string_view(reinterpret_cast<const char*>(data), size));
        ReadComponent(in, root);
    } catch (const Exception&) {
        // Refused input is a normal outcome. The root may be partly filled by then and is dropped.
        return 0;
    }
    // The comparison starts from this writing and not from the input, which may spell the same
    // object differently than the writer does.
    const std::string first = WriteRoot(root);
    // A new object, so a property lost in the writing cannot be hidden by a value left from the
    // first read.
    TFuzzRoot again;
    try {
        TMemoryStream in(first);
        ReadComponent(in, again);
    } catch (const Exception&) {
        std::abort();  // what the writer wrote must read
    }
    if (WriteRoot(again) != first) std::abort();
    return 0;
}
