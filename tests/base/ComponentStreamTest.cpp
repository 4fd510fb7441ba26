/*
 * Tests how components are written to and read from a binary stream, down to single bytes. The
 * sample classes declare their properties in static tables, which the writer and the reader both
 * follow. Small helpers build the expected bytes by hand: Head, then properties made with S and
 * Bytes, then kEnd. Writer tests compare those bytes with what Write returns, reader tests feed
 * them to Read, and damaged streams must end in EReadError with a given message and detail. The
 * conversion between double and the 80-bit extended format is tested by itself first.
 */
#include "base/ComponentStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "base/Exceptions.h"
#include "base/StringList.h"

namespace nv {
namespace {

// ---- sample classes

enum class TColour { clRed, clGreen, clBlue };
// The values are single bits in the order of the names given to Set below: the third name, opC,
// belongs to bit 2, value 4.
enum TOption : uint32_t { opA = 1, opB = 2, opC = 4 };

// Scalars whose defaults leave them all out of the stream.
class TScalars : public TComponent {
public:
    // Builds the property table once, on the first call, and links it to the parent's, which is
    // how the inherited Tag gets into the stream. Default applies to the property just before it.
    // Title, When and Ratio have none, yet an empty text and a zero float are still left out.
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info(
            TClassBuilder<TScalars>("TScalars", &TComponent::StaticClassInfo())
                .Integer("Count", &TScalars::Count)
                .Default(0)
                .Integer("Mask", &TScalars::Mask, "Cardinal")
                .Default(0)
                .Integer("Mode", &TScalars::Mode, "Byte")
                .Default(1)
                .Int64("Big", &TScalars::Big)
                .Default(0)
                .Boolean("Active", &TScalars::Active)
                .Default(0)
                .Boolean("Visible", &TScalars::Visible)
                .Default(1)
                .Enumeration("Colour", &TScalars::Colour, {"clRed", "clGreen", "clBlue"}, "TColour")
                .Default(0)
                .Set("Options", &TScalars::Options, {"opA", "opB", "opC"}, "TOptions")
                .Default(0)
                .String("Title", &TScalars::GetTitle, &TScalars::SetTitle)
                .DateTime("When", &TScalars::When)
                .Float("Ratio", &TScalars::Ratio));
        return info;
    }
    // Reached through a base reference, this gives the writer and the reader the table of the
    // actual class.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& GetTitle() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }

    // These initial values must agree with the defaults in the table. A property at its default is
    // not written, so after reading it holds whatever the constructor gave it; Mode, for example,
    // has to start at 1 in both places.
    int32_t Count = 0;
    uint32_t Mask = 0;
    uint8_t Mode = 1;
    int64_t Big = 0;
    bool Active = false;
    bool Visible = true;
    TColour Colour = TColour::clRed;
    uint32_t Options = 0;
    double When = 0;
    double Ratio = 0;

private:
    std::string FTitle;
};

// A collection item with two published properties and two that it streams itself. It shows the
// order in an item: published ones first, then those from DefineProperties.
class TSampleItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info(TClassBuilder<TSampleItem>("TSampleItem", &TCollectionItem::StaticClassInfo())
                                         .String("Caption", &TSampleItem::Caption)
                                         .Integer("Size", &TSampleItem::Size)
                                         .Default(20));
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Stored by the item itself, after the published ones: a text always,
    // a binary block when there is data.
    void DefineProperties(TFiler& filer) override {
        // One call serves both directions: the first function is for reading, the second for
        // writing. The last argument says whether there is anything to write; true means that even
        // an empty text is written.
        filer.DefineProperty(
            "Secret", [this](TReader& r) { Secret = r.ReadString(); }, [this](TWriter& w) { w.WriteString(Secret); },
            true);
        // The stream passed for reading ends where the block ends, so ReadRest takes exactly the
        // block. When Blob is empty the name is not written either.
        filer.DefineBinaryProperty(
            "Blob", [this](TStream& s) { Blob = s.ReadRest(); }, [this](TStream& s) { s.WriteBytes(Blob); },
            !Blob.empty());
    }

    std::string Caption;
    int32_t Size = 20;
    std::string Secret;
    std::string Blob;
};

class TSampleItems : public TCollectionOf<TSampleItem> {};

// An object owned by a component and streamed as part of it. It has no header of its own: its
// properties appear under the owner's property name, as in "Inner.Level" and
// "Inner.Notes.Strings".
class TInner : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo() {
        // Without a Default call an integer is written even when it is 0, unlike Count in
        // TScalars.
        static const TClassInfo info(TClassBuilder<TInner>("TInner", &TPersistent::StaticClassInfo())
                                         .Integer("Level", &TInner::GetLevel, &TInner::SetLevel)
                                         .Strings("Notes", &TInner::Notes));
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    int GetLevel() const { return Level; }
    void SetLevel(int v) { Level = v; }
    int32_t Level = 0;  // no default: always written
    TStringList Notes;
};

// Covers the composite kinds, lists, a collection and a nested object, and the rules that decide
// whether a property is written.
class TContainer : public TComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        // NoDefault has an empty Note written as well. NotStored keeps Hidden out of the stream,
        // whatever it holds. StoredIf asks the object at the time of writing: with Maybe at 11 it
        // is written, at 10 it is not.
        static const TClassInfo info(TClassBuilder<TContainer>("TContainer", &TComponent::StaticClassInfo())
                                         .Strings("Lines", &TContainer::Lines)
                                         .Collection("Items", [](const TContainer& c) { return &c.Items; })
                                         .Object("Inner", &TContainer::Inner)
                                         .String("Note", &TContainer::Note)
                                         .NoDefault()
                                         .String("Hidden", &TContainer::Hidden)
                                         .NotStored()
                                         .Integer("Maybe", &TContainer::Maybe)
                                         .StoredIf([](const TContainer& c) { return c.Maybe > 10; }));
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Counts the calls, so that the tests can demand exactly one for each read of the root.
    void Loaded() override { ++LoadedCalls; }

    TStringList Lines;
    TSampleItems Items;
    // Made together with the container, so "Inner.Level" has an object to go into from the start.
    std::unique_ptr<TInner> Inner = std::make_unique<TInner>();
    std::string Note;
    std::string Hidden;
    int32_t Maybe = 0;
    int LoadedCalls = 0;
};

// ---- byte helpers

std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    // Appending one character at a time keeps zero bytes, which a plain string literal would end
    // at.
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}
// A short text.
std::string S(std::string_view text) {
    // One length byte, then the characters, so the text can have at most 255. S("Count") is 6
    // bytes and S("") is a single zero.
    return static_cast<char>(text.size()) + std::string(text);
}
// Signature, class name and an empty component name. For TScalars that is 4 + 9 + 1 = 14 bytes,
// the base of the stream offsets in the last test.
std::string Head(std::string_view className) {
    return "TPF0" + S(className) + S("");
}
// Two lists are closed here: the first zero ends the properties, the second the child components.
const std::string kEnd = Bytes({0, 0});

std::string Write(const TComponent& root) {
    TMemoryStream stream;
    WriteComponent(stream, root);
    return stream.DataString();
}

// Reads into an object that exists already, so anything the stream does not mention keeps its
// value.
template <class T>
void Read(std::string_view bytes, T& root) {
    TMemoryStream stream(bytes);
    ReadComponent(stream, root);
}

// Gives the message of the failed read. Only EReadError is caught, so any other exception escapes
// and fails the test that called this.
std::string ReadError(std::string_view bytes) {
    TScalars root;
    try {
        Read(bytes, root);
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "no error";
}

// ---- 80-bit extended

std::string Ext(double v) {
    // Eight mantissa bytes, lowest first, then two bytes with the exponent and the sign in the top
    // bit.
    uint8_t b[10];
    DoubleToExtended(v, b);
    return std::string(reinterpret_cast<char*>(b), 10);
}

TEST(Extended, KnownLayouts) {
    // The exponent is stored plus 0x3FFF and the mantissa keeps its leading 1. So 45000.25 is
    // 0xAFC8.4: the top mantissa bytes are AF C8 40, and as its leading bit counts 2^15, the
    // exponent is 0x3FFF + 15 = 0x400E.
    const struct {
        double value;
        std::string bytes;
    } cases[] = {
        {0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {1.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {1.5, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
        {-2.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {0.1, Bytes({0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {45000.25, Bytes({0, 0, 0, 0, 0, 0x40, 0xC8, 0xAF, 0x0E, 0x40})},
        // The smallest subnormal double is a normal extended.
        {std::bit_cast<double>(uint64_t{1}), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
        {std::numeric_limits<double>::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ext(c.value), c.bytes) << c.value;
        // Compared as bits, because 0.0 == -0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(reinterpret_cast<const uint8_t*>(c.bytes.data()))),
                  std::bit_cast<uint64_t>(c.value))
            << c.value;
    }
}

TEST(Extended, EveryDoubleRoundTripsExactly) {
    // A fixed seed makes each run test the same 20000 bit patterns. It must not be zero, since the
    // shifts and XORs below would then yield zero for ever.
    uint64_t x = 0x9E3779B97F4A7C15;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double d = std::bit_cast<double>(x);
        // A NaN is skipped, as its exact bits are not required to survive.
        if (std::isnan(d)) continue;
        uint8_t b[10];
        DoubleToExtended(d, b);
        ASSERT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(b)), x);
    }
    // Random patterns seldom hit the ends of the range, so the largest and smallest normal values
    // and a subnormal one are added by hand.
    for (double d : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min() * 12345, -std::numeric_limits<double>::max()}) {
        uint8_t b[10];
        DoubleToExtended(d, b);
        EXPECT_EQ(ExtendedToDouble(b), d);
    }
}

// Extended values with more precision or range than a double.
TEST(Extended, NarrowingRoundsToNearestEven) {
    // Builds an extended from its 64-bit mantissa and stored exponent. A double keeps 53 of those
    // bits, so the low 11 are rounded away: 0x800 is one step of the double and 0x400 is exactly
    // half a step.
    auto ext = [](uint64_t mantissa, int biased) {
        std::string s;
        for (int i = 0; i < 8; ++i) s += static_cast<char>(mantissa >> (8 * i));
        s += static_cast<char>(biased & 0xFF);
        s += static_cast<char>(biased >> 8);
        return ExtendedToDouble(reinterpret_cast<const uint8_t*>(s.data()));
    };
    // The distance from 1.0 to the next double. Mantissa 0x...0C00 is one and a half steps above
    // 1.0, a tie between one and two, and goes to the even one, two.
    const double ulp = std::ldexp(1.0, -52);
    EXPECT_EQ(ext(0x8000000000000400, 0x3FFF), 1.0);              // half way, even stays
    EXPECT_EQ(ext(0x8000000000000C00, 0x3FFF), 1.0 + 2 * ulp);    // half way, odd rounds up
    EXPECT_EQ(ext(0x8000000000000401, 0x3FFF), 1.0 + ulp);        // above half
    EXPECT_EQ(ext(0xFFFFFFFFFFFFFFFF, 0x3FFF), 2.0);              // carry into the exponent
    EXPECT_EQ(ext(0x8000000000000000, 0x3FFF + 1024), HUGE_VAL);  // beyond a double's range
    EXPECT_EQ(ext(0x8000000000000000, 0x3FFF - 1074), 4.9406564584124654e-324);
    // 2^-1075 lies midway between zero and the smallest subnormal, and zero is even. The next line
    // has one and a half times that, three quarters of the subnormal, and rounds up.
    EXPECT_EQ(ext(0x8000000000000000, 0x3FFF - 1075), 0.0);  // half the smallest subnormal, even
    EXPECT_EQ(ext(0xC000000000000000, 0x3FFF - 1075), 4.9406564584124654e-324);
    EXPECT_EQ(ext(0x8000000000000000, 0), 0.0);  // far too small
    EXPECT_TRUE(std::isnan(ext(0xC000000000000000, 0x7FFF)));
}

// ---- writing

TEST(ComponentWriter, DefaultObjectWritesNoProperties) {
    // With each property at its default, only the header and the two closing zeros are left.
    EXPECT_EQ(Write(TScalars()), Head("TScalars") + kEnd);
}

TEST(ComponentWriter, ScalarEncodings) {
    // Integers take the narrowest signed form: 127 fits type 2 with one byte, 128 needs type 3
    // with two, and 70000 (0x11170) type 4 with four, low byte first. Unsigned values go by their
    // 32-bit pattern, so all ones is written as -1. Type 19 with eight bytes is for values beyond
    // 32 bits.
    const struct {
        const char* what;
        std::function<void(TScalars&)> set;
        // What must stand between header and end: name, value type, value. ASCII texts use type 6
        // up to 255 characters and type 12 beyond. Others take UTF-8, type 20, only if that is
        // shorter than UTF-16, type 18: "Café" needs 5 bytes against 8, but a single "é" needs 2
        // in both.
        std::string bytes;
    } cases[] = {
        {"Int8 max", [](TScalars& o) { o.Count = 127; }, S("Count") + Bytes({2, 0x7F})},
        {"Int16 min", [](TScalars& o) { o.Count = 128; }, S("Count") + Bytes({3, 0x80, 0x00})},
        {"negative Int16", [](TScalars& o) { o.Count = -129; }, S("Count") + Bytes({3, 0x7F, 0xFF})},
        {"Int32", [](TScalars& o) { o.Count = 70000; }, S("Count") + Bytes({4, 0x70, 0x11, 0x01, 0x00})},
        {"negative Int8", [](TScalars& o) { o.Count = -1; }, S("Count") + Bytes({2, 0xFF})},
        {"unsigned all ones is -1", [](TScalars& o) { o.Mask = 0xFFFFFFFF; }, S("Mask") + Bytes({2, 0xFF})},
        {"unsigned high bit", [](TScalars& o) { o.Mask = 0x80000000; }, S("Mask") + Bytes({4, 0, 0, 0, 0x80})},
        {"byte", [](TScalars& o) { o.Mode = 200; }, S("Mode") + Bytes({3, 200, 0})},
        {"byte at zero", [](TScalars& o) { o.Mode = 0; }, S("Mode") + Bytes({2, 0})},
        {"Int64 small", [](TScalars& o) { o.Big = 5; }, S("Big") + Bytes({2, 5})},
        {"Int64 wide", [](TScalars& o) { o.Big = int64_t{1} << 40; }, S("Big") + Bytes({19, 0, 0, 0, 0, 0, 1, 0, 0})},
        {"Int64 below Int32", [](TScalars& o) { o.Big = -2147483649LL; },
         S("Big") + Bytes({19, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"true", [](TScalars& o) { o.Active = true; }, S("Active") + Bytes({9})},
        {"false against default true", [](TScalars& o) { o.Visible = false; }, S("Visible") + Bytes({8})},
        {"enumeration", [](TScalars& o) { o.Colour = TColour::clBlue; }, S("Colour") + Bytes({7}) + S("clBlue")},
        {"set", [](TScalars& o) { o.Options = opA | opC; }, S("Options") + Bytes({11}) + S("opA") + S("opC") + S("")},
        {"ASCII text", [](TScalars& o) { o.SetTitle("abc"); }, S("Title") + Bytes({6, 3}) + "abc"},
        {"255 ASCII characters", [](TScalars& o) { o.SetTitle(std::string(255, 'x')); },
         S("Title") + Bytes({6, 255}) + std::string(255, 'x')},
        {"300 ASCII characters", [](TScalars& o) { o.SetTitle(std::string(300, 'x')); },
         S("Title") + Bytes({12, 0x2C, 0x01, 0, 0}) + std::string(300, 'x')},
        {"accented letter", [](TScalars& o) { o.SetTitle("Caf\xC3\xA9"); },
         S("Title") + Bytes({20, 5, 0, 0, 0}) + "Caf\xC3\xA9"},
        // UTF-8 as long as UTF-16 or longer: UTF-16.
        {"one accented letter", [](TScalars& o) { o.SetTitle("\xC3\xA9"); },
         S("Title") + Bytes({18, 1, 0, 0, 0, 0xE9, 0x00})},
        {"CJK", [](TScalars& o) { o.SetTitle("\xE6\x97\xA5"); }, S("Title") + Bytes({18, 1, 0, 0, 0, 0xE5, 0x65})},
        {"surrogate pair", [](TScalars& o) { o.SetTitle("\xF0\x9F\x98\x80"); },
         S("Title") + Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
        {"date-time", [](TScalars& o) { o.When = 1.5; }, S("When") + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
        {"float", [](TScalars& o) { o.Ratio = -2.0; }, S("Ratio") + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0xC0})},
        {"tag", [](TScalars& o) { o.Tag = 5; }, S("Tag") + Bytes({2, 5})},
        {"name is written, not as a property", [](TScalars& o) { o.Name = "Main"; }, ""},
    };
    for (const auto& c : cases) {
        TScalars o;
        c.set(o);
        // The name belongs to the header, so it is taken from the object; in the row that sets it,
        // no property bytes follow.
        const std::string head = "TPF0" + S("TScalars") + S(o.Name);
        EXPECT_EQ(Write(o), head + c.bytes + kEnd) << c.what;
    }
}

// The order comes from the tables, parent class first, and not from the order in which the values
// were set: Tag, then Count, then Ratio.
TEST(ComponentWriter, PropertiesInDeclarationOrder) {
    TScalars o;
    o.Ratio = 1;
    o.Count = 1;
    o.Tag = 1;
    const std::string one = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
    EXPECT_EQ(Write(o),
              Head("TScalars") + S("Tag") + Bytes({2, 1}) + S("Count") + Bytes({2, 1}) + S("Ratio") + one + kEnd);
}

TEST(ComponentWriter, ObjectsListsAndCollections) {
    TContainer c;
    // Empty: no list bytes, the always-written empty text and the empty collection.
    const std::string innerLevel0 = S("Inner.Level") + Bytes({2, 0});
    // An empty text is written as type 18 with a count of 0, not as an ASCII text of length 0.
    const std::string emptyNote = S("Note") + Bytes({18, 0, 0, 0, 0});
    // Lines and Inner.Notes are empty and leave no trace, while the empty Items still writes its
    // type and the zero that ends it. Maybe is 0 and fails its condition.
    EXPECT_EQ(Write(c), Head("TContainer") + S("Items") + Bytes({14, 0}) + innerLevel0 + emptyNote + kEnd);

    c.Lines.Add("a");
    c.Lines.Add("");
    c.Inner->Level = 3;
    c.Inner->Notes.Add("n");
    // Not stored, so this text must not turn up in the expected bytes.
    c.Hidden = "never written";
    c.Maybe = 11;
    TSampleItem* first = c.Items.Add();
    first->Caption = "x";
    first->Secret = "s";
    TSampleItem* second = c.Items.Add();
    // Size differs from its default of 20 and is written, while the first item's Size and this
    // one's empty Caption are left out.
    second->Size = 1;
    // The explicit length keeps the leading zero byte; without it the string would be empty.
    second->Blob = std::string("\x00\x01", 2);
    // In Items a 1 opens each item, a 0 ends it and one more 0 ends the collection, so Bytes({0,
    // 1}) closes the first item and opens the second. The sixth byte after "a", a zero, ends the
    // list of lines; the five before it are the empty second line. Blob has a four-byte count of
    // 2, then its bytes 0 and 1.
    const std::string expected =
        Head("TContainer") + S("Lines.Strings") + Bytes({1, 6, 1}) + "a" + Bytes({18, 0, 0, 0, 0, 0}) + S("Items") +
        Bytes({14, 1}) + S("Caption") + Bytes({6, 1}) + "x" + S("Secret") + Bytes({6, 1}) + "s" + Bytes({0, 1}) +
        S("Size") + Bytes({2, 1}) + S("Secret") + Bytes({18, 0, 0, 0, 0}) + S("Blob") + Bytes({10, 2, 0, 0, 0, 0, 1}) +
        Bytes({0, 0}) + S("Inner.Level") + Bytes({2, 3}) + S("Inner.Notes.Strings") + Bytes({1, 6, 1}) + "n" +
        Bytes({0}) + emptyNote + S("Maybe") + Bytes({2, 11}) + kEnd;
    EXPECT_EQ(Write(c), expected);
}

// ---- reading

TEST(ComponentReader, RoundTrip) {
    TContainer c;
    c.Name = "Root";
    c.Tag = -7;
    // The three lines take three encodings: ASCII, UTF-8 (7 bytes against 12) and UTF-16 (2 bytes
    // against 3).
    c.Lines.SetText("one\nzwei \xC3\xBC\n\xE6\x97\xA5\n");
    c.Inner->Level = 70000;
    c.Inner->Notes.Add(std::string(1000, 'q'));
    c.Note = "note";
    c.Hidden = "h";
    // Item 0 has an empty blob, which is not written, and Size 0, which is, because the default is
    // 20. Item 1 has the empty Secret, and item 2 a blob of 200 bytes.
    for (int i = 0; i < 3; ++i) {
        TSampleItem* item = c.Items.Add();
        item->Caption = "item " + std::to_string(i);
        item->Size = i * 1000;
        item->Secret = i == 1 ? "" : "\xC3\xA9t\xC3\xA9";
        item->Blob = std::string(static_cast<size_t>(i) * 100, static_cast<char>(0xA5));
    }
    const std::string bytes = Write(c);

    TContainer back;
    Read(bytes, back);
    EXPECT_EQ(back.Name, "Root");
    EXPECT_EQ(back.Tag, -7);
    EXPECT_EQ(back.Lines.Items(), c.Lines.Items());
    EXPECT_EQ(back.Inner->Level, 70000);
    EXPECT_EQ(back.Inner->Notes.Items(), c.Inner->Notes.Items());
    EXPECT_EQ(back.Note, "note");
    // Hidden was "h" but is not stored, so the new object keeps its own empty text.
    EXPECT_EQ(back.Hidden, "");
    ASSERT_EQ(back.Items.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Items[i]->Caption, c.Items[i]->Caption);
        EXPECT_EQ(back.Items[i]->Size, c.Items[i]->Size);
        EXPECT_EQ(back.Items[i]->Secret, c.Items[i]->Secret);
        EXPECT_EQ(back.Items[i]->Blob, c.Items[i]->Blob);
    }
    EXPECT_EQ(back.LoadedCalls, 1);
    // Writing the copy must give the same bytes, which also catches differences that the
    // comparisons by field do not look at.
    EXPECT_EQ(Write(back), bytes);

    TScalars s;
    // Values near the limits of their encodings: a negative integer too wide for 16 bits, an
    // unsigned one with the high bit set, the lowest 64-bit integer, a text longer than 65535 and
    // a subnormal float.
    s.Count = -100000;
    s.Mask = 0xDEADBEEF;
    s.Mode = 255;
    s.Big = INT64_MIN;
    s.Active = true;
    s.Visible = false;
    s.Colour = TColour::clGreen;
    s.Options = opB | opC;
    s.SetTitle(std::string(70000, 'z'));
    s.When = 45123.75;
    s.Ratio = 1e-310;
    TScalars t;
    Read(Write(s), t);
    EXPECT_EQ(t.Count, s.Count);
    EXPECT_EQ(t.Mask, s.Mask);
    EXPECT_EQ(t.Mode, s.Mode);
    EXPECT_EQ(t.Big, s.Big);
    EXPECT_EQ(t.Active, true);
    EXPECT_EQ(t.Visible, false);
    EXPECT_EQ(t.Colour, TColour::clGreen);
    EXPECT_EQ(t.Options, opB | opC);
    EXPECT_EQ(t.GetTitle(), s.GetTitle());
    // Plain equality is right here, since widening a double to 80 bits and back loses nothing.
    EXPECT_EQ(t.When, s.When);
    EXPECT_EQ(t.Ratio, s.Ratio);
}

TEST(ComponentReader, AcceptedValueForms) {
    // The reader takes more forms than the writer produces: floats and dates from any integer type
    // or type 21, ANSI texts in types 6 and 12, a Boolean spelled as an identifier, and names in
    // any case. Bytes are signed, so 0xFE for Ratio gives -2.
    const struct {
        const char* what;
        std::string property;
        std::function<bool(const TScalars&)> check;
    } cases[] = {
        {"float as Double", S("Ratio") + Bytes({21, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}),
         [](const TScalars& o) { return o.Ratio == 1.5; }},
        {"float as Int8", S("Ratio") + Bytes({2, 0xFE}), [](const TScalars& o) { return o.Ratio == -2; }},
        {"date as Int32", S("When") + Bytes({4, 0x70, 0x11, 1, 0}), [](const TScalars& o) { return o.When == 70000; }},
        {"float as Int64", S("Ratio") + Bytes({19, 0, 0, 0, 0, 0, 1, 0, 0}),
         [](const TScalars& o) { return o.Ratio == 1099511627776.0; }},
        {"integer as Int16", S("Count") + Bytes({3, 0x00, 0x80}), [](const TScalars& o) { return o.Count == -32768; }},
        {"unsigned from -1", S("Mask") + Bytes({2, 0xFF}), [](const TScalars& o) { return o.Mask == 0xFFFFFFFF; }},
        {"Int64 as Int8", S("Big") + Bytes({2, 0x80}), [](const TScalars& o) { return o.Big == -128; }},
        {"ANSI String", S("Title") + Bytes({6, 2, 0xE9, 0x80}),
         [](const TScalars& o) { return o.GetTitle() == "\xC3\xA9\xE2\x82\xAC"; }},
        {"ANSI LString", S("Title") + Bytes({12, 1, 0, 0, 0, 0xFC}),
         [](const TScalars& o) { return o.GetTitle() == "\xC3\xBC"; }},
        {"UTF8String", S("Title") + Bytes({20, 2, 0, 0, 0, 0xC3, 0xBC}),
         [](const TScalars& o) { return o.GetTitle() == "\xC3\xBC"; }},
        {"bad UTF-8 is replaced", S("Title") + Bytes({20, 2, 0, 0, 0, 0x41, 0xFF}),
         [](const TScalars& o) { return o.GetTitle() == "A\xEF\xBF\xBD"; }},
        {"WString", S("Title") + Bytes({18, 2, 0, 0, 0, 0x41, 0, 0xAC, 0x20}),
         [](const TScalars& o) { return o.GetTitle() == "A\xE2\x82\xAC"; }},
        {"Boolean as Ident", S("Active") + Bytes({7}) + S("tRUE"), [](const TScalars& o) { return o.Active; }},
        {"enumeration ignoring case", S("Colour") + Bytes({7}) + S("CLBLUE"),
         [](const TScalars& o) { return o.Colour == TColour::clBlue; }},
        {"empty set", S("Options") + Bytes({11, 0}), [](const TScalars& o) { return o.Options == 0; }},
        {"name ignoring case", S("cOUNT") + Bytes({2, 9}), [](const TScalars& o) { return o.Count == 9; }},
        {"not-stored property is read", S("Name") + Bytes({6, 1}) + "N",
         [](const TScalars& o) { return o.Name == "N"; }},
    };
    for (const auto& c : cases) {
        TScalars o;
        // Set beforehand so that the empty set row proves something: a reader that skipped the
        // value would leave opA in place.
        o.Options = opA;
        Read(Head("TScalars") + c.property + kEnd, o);
        EXPECT_TRUE(c.check(o)) << c.what;
    }
}

TEST(ComponentReader, CollectionsAndStructure) {
    TContainer c;
    // The old item and line must be gone after the read: a list or collection in the stream
    // replaces the contents, it does not add to them.
    c.Items.Add()->Caption = "old";
    c.Lines.Add("old");
    // A prefix with a child position before the class name, an item index
    // before an item, a foreign class name, and a child object to skip.
    const std::string bytes =
        "TPF0" + Bytes({0xF2, 2, 4}) + S("TOther") + S("") + S("Items") + Bytes({14, 2, 7, 1}) + S("Size") +
        Bytes({2, 5}) + Bytes({0, 1, 0, 0}) + S("lines.strings") + Bytes({1, 6, 1}) + "n" + Bytes({0}) + Bytes({0}) +
        // child: class, name, one property with a nested list, no children
        S("TChild") + S("c") + S("P") + Bytes({1, 1, 2, 1, 0, 6, 1}) + "x" + Bytes({0, 0, 0}) + Bytes({0});
    // The root's class name is not compared, so TOther is accepted. The index 7 in front of the
    // first item does not place it: the items come out at 0 and 1. The child is skipped whole,
    // nested list included, so that the stream still ends where it should.
    Read(bytes, c);
    ASSERT_EQ(c.Items.Count(), 2);
    EXPECT_EQ(c.Items[0]->Size, 5);
    // The item is a new one, not the old one with Size changed; that would still have its caption.
    EXPECT_EQ(c.Items[0]->Caption, "");
    // The second item has no properties in the stream and keeps the default.
    EXPECT_EQ(c.Items[1]->Size, 20);
    EXPECT_EQ(c.Lines.Items(), std::vector<std::string>{"n"});
    EXPECT_EQ(c.LoadedCalls, 1);

    // An empty collection value leaves the items alone.
    Read(Head("TContainer") + S("Items") + Bytes({14, 0}) + kEnd, c);
    EXPECT_EQ(c.Items.Count(), 2);
}

TEST(ComponentReader, HostileStreamsFailWithReadErrors) {
    const std::string head = Head("TScalars");
    // A failure within a property's value is reported as "Error reading", class and path, then the
    // cause. Failures in the header, between properties or in a skipped child carry the cause
    // alone. The type counts, not the number: an Int64 is refused for Count even though its value
    // is 0.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "Invalid stream format"},
        {"short", "TP", "Invalid stream format"},
        {"wrong signature", "TPF1" + S("TScalars") + S("") + kEnd, "Invalid stream format"},
        {"only signature", "TPF0", "Stream read error"},
        {"class name cut", "TPF0" + Bytes({200}) + "TS", "Stream read error"},
        {"no end of properties", head, "Stream read error"},
        {"no end of children", head + Bytes({0}), "Stream read error"},
        {"unknown property", head + S("Nope") + Bytes({2, 1}) + kEnd,
         "Error reading TScalars.Nope: Property Nope does not exist"},
        {"unknown nested object", head + S("Count.X") + Bytes({2, 1}) + kEnd,
         "Error reading TScalars.Count.X: Property Count does not exist"},
        {"property without value", head + S("Count"), "Error reading TScalars.Count: Stream read error"},
        {"text for an integer", head + S("Count") + Bytes({6, 1}) + "1" + kEnd,
         "Error reading TScalars.Count: Invalid property value"},
        {"Int64 for a 32-bit integer", head + S("Count") + Bytes({19, 0, 0, 0, 0, 0, 0, 0, 0}) + kEnd,
         "Error reading TScalars.Count: Invalid property value"},
        {"unknown enumeration value", head + S("Colour") + Bytes({7}) + S("clPink") + kEnd,
         "Error reading TScalars.Colour: Invalid property value"},
        {"integer for a Boolean", head + S("Active") + Bytes({2, 1}) + kEnd,
         "Error reading TScalars.Active: Invalid property value"},
        {"unknown set member", head + S("Options") + Bytes({11}) + S("opZ") + S("") + kEnd,
         "Error reading TScalars.Options: Invalid property value"},
        {"set without end", head + S("Options") + Bytes({11}) + S("opA"),
         "Error reading TScalars.Options: Stream read error"},
        {"huge LString", head + S("Title") + Bytes({12, 0xF0, 0xFF, 0xFF, 0xFF}) + "abc" + kEnd,
         "Error reading TScalars.Title: Stream read error"},
        {"huge UTF8String", head + S("Title") + Bytes({20, 0xFF, 0xFF, 0xFF, 0x7F}) + kEnd,
         "Error reading TScalars.Title: Stream read error"},
        {"huge WString", head + S("Title") + Bytes({18, 0xFF, 0xFF, 0xFF, 0xFF}) + kEnd,
         "Error reading TScalars.Title: Stream read error"},
        {"odd WString", head + S("Title") + Bytes({18, 2, 0, 0, 0, 0x41, 0, 0x42}),
         "Error reading TScalars.Title: Stream read error"},
        {"cut extended", head + S("When") + Bytes({5, 0, 0, 0}), "Error reading TScalars.When: Stream read error"},
        {"infinite date", head + S("When") + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}) + kEnd,
         "Error reading TScalars.When: Invalid property value"},
        {"NaN double", head + S("Ratio") + Bytes({21, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F}) + kEnd,
         "Error reading TScalars.Ratio: Invalid property value"},
        {"text for a float", head + S("Ratio") + Bytes({6, 0}) + kEnd,
         "Error reading TScalars.Ratio: Invalid property value"},
        {"child of unknown value type", head + Bytes({0}) + S("C") + S("") + S("P") + Bytes({0xEE}) + kEnd,
         "Invalid property value"},
        {"child cut", head + Bytes({0}) + S("C") + S("") + S("P") + Bytes({12, 9, 0, 0, 0}) + "ab",
         "Stream read error"},
        {"child nested too deep", head + Bytes({0}) + S("C") + S("") + S("P") + std::string(100000, '\x01'),
         "Invalid stream format"},
        {"children nested too deep",
         head + Bytes({0}) +
             [] {
                 std::string s;
                 // Each round opens a child and ends its properties, so the next one is nested
                 // inside it. The depth limit must stop this with a read error before the
                 // recursion uses up the stack.
                 for (int i = 0; i < 1000; ++i) s += S("C") + S("") + Bytes({0});
                 return s;
             }(),
         "Invalid stream format"},
    };
    // Each stream is read into a fresh object inside ReadError, so a half-finished read cannot
    // affect the next row.
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.bytes), c.message) << c.what;
}

TEST(ComponentReader, HostileNestedValuesFail) {
    const std::string head = Head("TContainer");
    // Errors inside an item are wrapped twice, once for the item's property and once for the
    // collection. The path keeps the stream's spelling, hence "TSampleItem.blob" in lower case,
    // while "Property ... does not exist" names only the part that was not found.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"item without list marker", head + S("Items") + Bytes({14, 2, 0, 0}) + kEnd,
         "Error reading TContainer.Items: Invalid property value"},
        {"unknown item property", head + S("Items") + Bytes({14, 1}) + S("Zap") + Bytes({2, 0, 0, 0}) + kEnd,
         "Error reading TContainer.Items: Error reading TSampleItem.Zap: Property Zap does not exist"},
        {"binary property with a text", head + S("Items") + Bytes({14, 1}) + S("blob") + Bytes({6, 0, 0, 0}) + kEnd,
         "Error reading TContainer.Items: Error reading TSampleItem.blob: Invalid property value"},
        {"huge binary", head + S("Items") + Bytes({14, 1}) + S("Blob") + Bytes({10, 0, 0, 0, 0x40}) + kEnd,
         "Error reading TContainer.Items: Error reading TSampleItem.Blob: Stream read error"},
        {"collection value for a list", head + S("Lines") + Bytes({14, 0}) + kEnd,
         "Error reading TContainer.Lines: Invalid property value"},
        {"unknown part after a list", head + S("Lines.Text") + Bytes({6, 0}) + kEnd,
         "Error reading TContainer.Lines.Text: Property Text does not exist"},
        {"list lines that are not texts", head + S("Lines.Strings") + Bytes({1, 2, 1, 0}) + kEnd,
         "Error reading TContainer.Lines.Strings: Invalid property value"},
        {"value for an object", head + S("Inner") + Bytes({2, 1}) + kEnd,
         "Error reading TContainer.Inner: Invalid property value"},
        {"unknown nested property", head + S("Inner.Depth") + Bytes({2, 1}) + kEnd,
         "Error reading TContainer.Inner.Depth: Property Depth does not exist"},
    };
    for (const auto& c : cases) {
        TContainer root;
        // Stays as it is if the read succeeds, so a stream that is wrongly accepted shows up as a
        // mismatch.
        std::string message = "no error";
        try {
            Read(c.bytes, root);
        } catch (const EReadError& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message) << c.what;
    }
}

// The detail names the property, what was found and where; the message stays as above.
TEST(ComponentReader, HostileStreamsSayWhatFailedInTheDetail) {
    const std::string head = Head("TScalars");  // 14 bytes
    // The offsets can be counted by hand. For "text for an integer" the header takes 14 bytes,
    // S("Count") 6 and the value type 1, which gives 21. In "huge LString" the type and the four
    // length bytes end at 25, and the 5 bytes left are "abc" and the two closing zeros.
    const struct {
        const char* what;
        std::string bytes;
        std::string detail;
    } cases[] = {
        {"wrong signature", "TPF1" + S("TScalars") + S("") + kEnd, "no TPF0 signature"},
        {"class name cut", "TPF0" + Bytes({200}) + "TS", "200 bytes wanted, 2 left; stream offset 7"},
        {"text for an integer", head + S("Count") + Bytes({6, 1}) + "1" + kEnd,
         "integer expected, value type 0x06; property Count; stream offset 21"},
        {"unknown enumeration value", head + S("Colour") + Bytes({7}) + S("clPink") + kEnd,
         "unknown value clPink; property Colour; stream offset 29"},
        {"huge LString", head + S("Title") + Bytes({12, 0xF0, 0xFF, 0xFF, 0xFF}) + "abc" + kEnd,
         "4294967280 bytes wanted, 5 left; property Title; stream offset 25"},
        {"NaN double", head + S("Ratio") + Bytes({21, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F}) + kEnd,
         "not a finite number; property Ratio; stream offset 29"},
        {"child nested too deep", head + Bytes({0}) + S("C") + S("") + S("P") + std::string(100000, '\x01'),
         "objects nested deeper than 64; stream offset 83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TScalars root;
        try {
            Read(c.bytes, root);
            // Without this a stream that reads without error would pass, as the comparison stands
            // in the handler.
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Detail(), c.detail);
        }
    }
}
}  // namespace
}  // namespace nv
