/*
 * Saves a component's properties as a tagged binary stream and restores them by name. On writing,
 * each property goes out as a name and one typed value, and bytes collect in a buffer that Flush
 * hands to the stream. On reading, the name is looked up in the target's class information and the
 * value's type byte selects the decoding; there is no buffer, but the stream must be able to seek
 * back. Nested objects appear as dotted names, collections as lists of items. Both sides depend on
 * the same byte layout, so a change to one needs the same change in the other.
 */
#include "base/ComponentStream.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/StringList.h"
#include "base/Utf8.h"

namespace nv {

namespace {

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};
// Deeper nesting than any streamed class has; guards the recursion against
// hostile streams.
constexpr int kMaxNesting = 64;
// Bytes collected before the writer passes them on; a single larger value may push the buffer
// beyond this.
constexpr size_t kFlushSize = 1 << 16;

const char* const kInvalidStream = "Invalid stream format";
const char* const kInvalidValue = "Invalid property value";

[[noreturn]] void PropValueError(std::string_view detail = {}) {
    throw WithDetail(EReadError(kInvalidValue), detail);
}

// The value found where another was expected: "integer expected, value type 0x12".
[[noreturn]] void ValueTypeError(const char* expected, TValueType found) {
    PropValueError(Format("%s expected, value type 0x%02X", expected, static_cast<unsigned>(found)));
}

[[noreturn]] void PastTheEnd(uint64_t wanted, int64_t remaining) {
    throw WithDetail(EReadError(), Format("%llu bytes wanted, %lld left", static_cast<unsigned long long>(wanted),
                                          static_cast<long long>(remaining)));
}

// Texts from a stream are kept as valid UTF-8: bad sequences become U+FFFD,
// as the platform's own conversion does.
std::string ValidUtf8(std::string_view bytes) {
    // Valid text, the usual case, is returned without being rebuilt character by character.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) AppendUtf8(out, NextCodePoint(bytes, i));
    return out;
}

bool IsIntegerType(TValueType t) {
    // vaInt64 is left out, as ReadInteger does not take it either.
    return t == TValueType::vaInt8 || t == TValueType::vaInt16 || t == TValueType::vaInt32;
}

// Counts one level for as long as it lives, on the counter of the reader or writer it was given.
struct TNesting {
    explicit TNesting(int& depth, bool reading) : FDepth(depth) {
        if (++FDepth > kMaxNesting) {
            // A constructor that throws gets no destructor call, so the count must be taken back
            // here.
            --FDepth;
            if (reading) throw WithDetail(EReadError(kInvalidStream), "objects nested deeper than 64");
            throw EWriteError("Objects nested too deeply");
        }
    }
    ~TNesting() { --FDepth; }
    int& FDepth;
};

}  // namespace

// ---- 80-bit extended

void DoubleToExtended(double value, uint8_t out[10]) {
    // The extended form has a 64-bit mantissa with its leading 1 written out, then 15 exponent
    // bits and the sign, low byte first. For 1.0 the mantissa is 2^63 and the exponent 1023 - 1023
    // + 16383 = 0x3FFF, which gives seven bytes 00, then 80 FF 3F.
    const auto bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    uint64_t mantissa;
    int biased;
    if (exponent == 0x7FF) {  // infinity or NaN
        // A shift by 11 moves the 52 fraction bits right below bit 63, the place of the leading 1.
        mantissa = (uint64_t{1} << 63) | (fraction << 11);
        biased = 0x7FFF;
    } else if (exponent == 0) {
        if (fraction == 0) {
            mantissa = 0;
            biased = 0;
        } else {  // a subnormal double is a normal extended
            // A subnormal is fraction * 2^-1074 without a hidden 1, so its highest set bit is
            // moved to bit 63 and the exponent lowered to match. The smallest one has fraction 1
            // and lz 63, which gives 63 - 63 - 1074 + 16383 = 15309.
            const int lz = std::countl_zero(fraction);
            mantissa = fraction << lz;
            biased = 63 - lz - 1074 + 16383;
        }
    } else {
        mantissa = (uint64_t{1} << 63) | (fraction << 11);
        biased = exponent - 1023 + 16383;
    }
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(mantissa >> (8 * i));
    const auto se = static_cast<uint16_t>(biased | (negative ? 0x8000 : 0));
    out[8] = static_cast<uint8_t>(se);
    out[9] = static_cast<uint8_t>(se >> 8);
}

double ExtendedToDouble(const uint8_t in[10]) {
    uint64_t m = 0;
    for (int i = 0; i < 8; ++i) m |= static_cast<uint64_t>(in[i]) << (8 * i);
    const uint16_t se = static_cast<uint16_t>(in[8] | (in[9] << 8));
    const bool negative = (se & 0x8000) != 0;
    const int e = se & 0x7FFF;
    const uint64_t sign = negative ? uint64_t{1} << 63 : 0;
    constexpr uint64_t kInf = uint64_t{0x7FF} << 52;
    if (e == 0x7FFF) {
        // Shifting left drops the leading bit: an empty fraction means infinity, anything else
        // NaN.
        if ((m << 1) == 0) return std::bit_cast<double>(sign | kInf);
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Must come before the normalisation, which needs a set bit. The sign of a zero is kept.
    if (m == 0) return std::bit_cast<double>(sign);
    // value = m * 2^exp2; normalise so that bit 63 is set.
    int exp2 = (e == 0 ? 1 : e) - 16383 - 63;
    const int lz = std::countl_zero(m);
    m <<= lz;
    exp2 -= lz;
    int top = exp2 + 63;  // the unbiased exponent of the leading bit
    if (top > 1023) return std::bit_cast<double>(sign | kInf);
    // A double keeps 53 of the 64 bits, so 11 go. Below exponent -1022 each step costs one more:
    // top -1074 gives shift 63, and the single bit left is the smallest subnormal.
    const int shift = top >= -1022 ? 11 : 11 + (-1022 - top);
    // With more than 64 bits to drop, the value is below half of the smallest subnormal and
    // becomes a zero with its sign.
    if (shift > 64) return std::bit_cast<double>(sign);
    // A shift by the full width of 64 is undefined in C++, so that case is written out here and in
    // the next line.
    uint64_t keep = shift == 64 ? 0 : m >> shift;
    const uint64_t rest = shift == 64 ? m : m & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    // Rounds to nearest; an exact half goes to the even neighbour.
    if (rest > half || (rest == half && (keep & 1))) ++keep;
    uint64_t bits;
    if (top >= -1022) {
        // Rounding up 53 one-bits gives 2^53, one bit too many: it is halved and the exponent
        // raised, which can carry the largest values over to infinity.
        if (keep == (uint64_t{1} << 53)) {
            keep >>= 1;
            ++top;
            if (top > 1023) return std::bit_cast<double>(sign | kInf);
        }
        bits = (static_cast<uint64_t>(top + 1023) << 52) | (keep & ((uint64_t{1} << 52) - 1));
    } else {
        bits = keep;  // a carry into bit 52 gives the smallest normal number, as it should
    }
    return std::bit_cast<double>(sign | bits);
}

// ---- TWriter

TWriter::TWriter(TStream& stream) : FStream(stream) {}

// Writes nothing: bytes still in FBuffer are lost unless Flush ran first. WriteRootComponent
// flushes at its end.
TWriter::~TWriter() = default;

void TWriter::Flush() {
    if (FBuffer.empty()) return;
    FStream.WriteBuffer(FBuffer.data(), static_cast<int64_t>(FBuffer.size()));
    // clear() leaves the old bytes in memory, so they are wiped first; the values written may be
    // secrets.
    SecureZero(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
}

void TWriter::WriteBytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    FBuffer.insert(FBuffer.end(), p, p + n);
    if (FBuffer.size() >= kFlushSize) Flush();
}

template <class T>
void TWriter::WriteLE(T value) {
    uint8_t b[sizeof(T)];
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type makes the shifts well defined for negative values, and the
    // byte order does not depend on the machine.
    const auto u = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    WriteBytes(b, sizeof(T));
}

void TWriter::WriteValue(TValueType type) {
    const auto b = static_cast<uint8_t>(type);
    WriteBytes(&b, 1);
}

void TWriter::WriteInteger(int64_t value) {
    // Takes the smallest form that holds the value: 127 goes as vaInt8, 200 as vaInt16 with the
    // bytes C8 00. The reader therefore has to accept each narrower type.
    if (value >= INT8_MIN && value <= INT8_MAX) {
        WriteValue(TValueType::vaInt8);
        WriteLE(static_cast<int8_t>(value));
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        WriteValue(TValueType::vaInt16);
        WriteLE(static_cast<int16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        WriteValue(TValueType::vaInt32);
        WriteLE(static_cast<int32_t>(value));
    } else {
        WriteValue(TValueType::vaInt64);
        WriteLE(value);
    }
}

void TWriter::WriteBoolean(bool value) {
    WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse);
}

void TWriter::WriteFloat(double value) {
    uint8_t ext[10];
    DoubleToExtended(value, ext);
    WriteValue(TValueType::vaExtended);
    WriteBytes(ext, sizeof ext);
}

// u is the UTF-8 form, n the number of UTF-16 code units. When u is shorter
// than 2n bytes it is written as 8-bit text (plain ASCII) or as UTF8String;
// otherwise, the empty text included, as UTF-16.
void TWriter::WriteString(std::string_view text) {
    const size_t units = Utf16Length(text);
    // Two bytes "é" make one unit, and 2 < 2 fails, so it goes as UTF-16; "é1" has 3 bytes against
    // 4 and goes as UTF-8.
    if (text.size() < 2 * units) {
        bool ascii = true;
        for (char c : text) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
        if (!ascii) {
            WriteValue(TValueType::vaUTF8String);
            WriteLE(static_cast<uint32_t>(text.size()));
        } else if (text.size() < 256) {
            WriteValue(TValueType::vaString);
            WriteLE(static_cast<uint8_t>(text.size()));
        } else {
            WriteValue(TValueType::vaLString);
            WriteLE(static_cast<uint32_t>(text.size()));
        }
        WriteBytes(text.data(), text.size());
        return;
    }
    const std::u16string wide = Utf8ToUtf16(text);
    WriteValue(TValueType::vaWString);
    // The length counts UTF-16 units, not bytes; ReadString doubles it.
    WriteLE(static_cast<uint32_t>(wide.size()));
    for (char16_t c : wide) WriteLE(static_cast<uint16_t>(c));
}

void TWriter::WriteIdent(std::string_view ident) {
    WriteValue(TValueType::vaIdent);
    WriteStr(ident);
}

void TWriter::WriteBinary(std::string_view bytes) {
    // Tested before anything goes out, so that a refused value leaves no type byte behind.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw EWriteError("Binary value too large");
    WriteValue(TValueType::vaBinary);
    WriteLE(static_cast<uint32_t>(bytes.size()));
    WriteBytes(bytes.data(), bytes.size());
}

void TWriter::WriteStr(std::string_view text) {
    // The length is a single byte, so longer names are cut and cannot be found again on reading.
    size_t n = std::min<size_t>(text.size(), 255);
    // Cut at a character boundary, so that the text stays valid UTF-8.
    if (n < text.size())
        while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80) --n;
    WriteLE(static_cast<uint8_t>(n));
    WriteBytes(text.data(), n);
}

void TWriter::WritePropName(std::string_view name) {
    if (FPropPath.empty()) {
        WriteStr(name);
    } else {
        // Inside a nested object FPropPath is something like "Outer.", so "Inner" goes out as
        // "Outer.Inner", the form ReadProperty takes apart.
        std::string full = FPropPath;
        full += name;
        WriteStr(full);
    }
}

void TWriter::WriteRootComponent(const TComponent& root) {
    WriteBytes(kSignature, sizeof kSignature);
    WriteStr(root.ClassName());
    WriteStr(root.Name);
    WriteProperties(root);
    WriteListEnd();  // properties
    // The list of children is empty, but its end must still be there, since ReadRootComponent
    // expects two ends.
    WriteListEnd();  // children
    Flush();
}

void TWriter::WriteProperties(const TPersistent& obj) {
    // Objects and collections count alike. A collection inside an item costs two levels here and
    // one in the reader, so what passes this limit also passes the reader's.
    TNesting nesting(FDepth, false);
    for (const TPropInfo* p : obj.ClassInfo().Properties()) WriteProperty(obj, *p);
    // Defining properties changes nothing; the class library's signature is not const.
    const_cast<TPersistent&>(obj).DefineProperties(*this);
}

void TWriter::WriteProperty(const TPersistent& obj, const TPropInfo& prop) {
    // Values equal to the default are left out below, and the reader does not touch what it does
    // not find. The object read into must therefore start out with its defaults.
    if (!prop.IsStored(obj)) return;
    switch (prop.Kind) {
        case TPropKind::pkInteger:
            if (prop.IsDefault(obj)) return;
            // The narrowing to 32 bits lets 4294967295 go out as -1 in a vaInt8; as a vaInt64 it
            // would be refused by ReadInteger.
            WritePropName(prop.Name);
            // Unsigned 32-bit values go as their two's complement.
            WriteInteger(static_cast<int32_t>(static_cast<uint32_t>(prop.GetOrd(obj))));
            return;
        case TPropKind::pkInt64:
            if (prop.IsDefault(obj)) return;
            WritePropName(prop.Name);
            WriteInteger(prop.GetOrd(obj));
            return;
        case TPropKind::pkBoolean:
            if (prop.IsDefault(obj)) return;
            WritePropName(prop.Name);
            WriteBoolean(prop.GetOrd(obj) != 0);
            return;
        case TPropKind::pkEnumeration: {
            if (prop.IsDefault(obj)) return;
            const std::string name = prop.EnumName(prop.GetOrd(obj));
            // Checked before the property name is written, so that no name stands without its
            // value.
            if (name.empty()) throw EWriteError(Format("Invalid value of property %s", prop.Name.c_str()));
            WritePropName(prop.Name);
            WriteIdent(name);
            return;
        }
        case TPropKind::pkSet: {
            if (prop.IsDefault(obj)) return;
            WritePropName(prop.Name);
            WriteValue(TValueType::vaSet);
            const auto mask = static_cast<uint64_t>(prop.GetOrd(obj));
            // Bit i stands for Names[i], and a 64-bit mask has no further bits. An empty name ends
            // the set, so no member may have one.
            for (size_t i = 0; i < prop.Names.size() && i < 64; ++i)
                if (mask & (uint64_t{1} << i)) WriteStr(prop.Names[i]);
            WriteStr("");
            return;
        }
        case TPropKind::pkString:
            if (prop.IsDefault(obj)) return;
            WritePropName(prop.Name);
            WriteString(prop.GetStr(obj));
            return;
        case TPropKind::pkFloat:
        case TPropKind::pkDateTime:
            if (prop.IsDefault(obj)) return;
            WritePropName(prop.Name);
            WriteFloat(prop.GetFloat(obj));
            return;
        case TPropKind::pkStrings: {
            const TStringList* list = prop.GetStrings(obj);
            // An empty list is not written at all; reading then leaves the lines the target
            // already has.
            if (!list || list->Empty()) return;
            // The suffix is what ReadProperty looks for behind the name of a string list.
            WritePropName(prop.Name + ".Strings");
            WriteListBegin();
            for (const std::string& line : *list) WriteString(line);
            WriteListEnd();
            return;
        }
        case TPropKind::pkCollection: {
            const TCollection* collection = prop.GetCollection(obj);
            // Unlike a string list, an empty collection is written, as its type byte followed
            // directly by the end of the list.
            if (!collection) return;
            WritePropName(prop.Name);
            WriteCollection(*collection);
            return;
        }
        case TPropKind::pkObject: {
            const TPersistent* nested = prop.GetObject(obj);
            if (!nested) return;
            const std::string saved = FPropPath;
            // A nested object gets no value of its own; its properties join the same list under
            // the longer prefix, which is put back afterwards.
            FPropPath += prop.Name;
            FPropPath += '.';
            WriteProperties(*nested);
            FPropPath = saved;
            return;
        }
    }
}

void TWriter::WriteCollection(const TCollection& collection) {
    TNesting nesting(FDepth, false);
    WriteValue(TValueType::vaCollection);
    // Names inside an item start from the item itself, so the prefix is set aside. The clear() is
    // needed because a moved-from string may still hold something.
    const std::string saved = std::move(FPropPath);
    FPropPath.clear();
    for (int i = 0; i < collection.Count(); ++i) {
        WriteListBegin();
        WriteProperties(*collection.Items(i));
        WriteListEnd();
    }
    FPropPath = saved;
    WriteListEnd();
}

void TWriter::DefineProperty(std::string_view name, const std::function<void(TReader&)>&,
                             const std::function<void(TWriter&)>& write, bool hasData) {
    if (!hasData || !write) return;
    WritePropName(name);
    // The callback must write exactly one value, where a whole list counts as one. More or less
    // would make the reader take value bytes for the next name.
    write(*this);
}

void TWriter::DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>&,
                                   const std::function<void(TStream&)>& write, bool hasData) {
    if (!hasData || !write) return;
    // The length stands in front of the bytes, so the data is gathered in memory first. A callback
    // that throws also leaves no name in the output.
    TMemoryStream data;
    write(data);
    WritePropName(name);
    WriteBinary(data.View());
}

// ---- TReader

TReader::TReader(TStream& stream) : FStream(stream) {}

void TReader::ReadBytes(void* buffer, uint64_t n) {
    if (n == 0) return;
    // Read takes a signed count, so anything larger has to be refused before the conversion.
    if (n > static_cast<uint64_t>(INT64_MAX)) PastTheEnd(n, FStream.Remaining());
    if (const int64_t got = FStream.Read(buffer, static_cast<int64_t>(n)); got != static_cast<int64_t>(n))
        PastTheEnd(n, got);
}

void TReader::SkipBytes(uint64_t n) {
    const int64_t remaining = FStream.Remaining();
    // The length is compared with what is left before the seek, so a damaged one raises EReadError
    // and leaves the position alone.
    if (remaining < 0 || n > static_cast<uint64_t>(remaining)) PastTheEnd(n, remaining);
    FStream.Seek(static_cast<int64_t>(n), TSeekOrigin::soCurrent);
}

template <class T>
T TReader::ReadLE() {
    uint8_t b[sizeof(T)];
    ReadBytes(b, sizeof(T));
    using U = std::make_unsigned_t<T>;
    U u = 0;
    // The inverse of WriteLE: byte 0 is the lowest. The conversion back to T brings negative
    // values out again, so FF read as int8_t is -1.
    for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(b[i]) << (8 * i)));
    return static_cast<T>(u);
}

uint32_t TReader::ReadLength() {
    const auto n = ReadLE<uint32_t>();
    // Checking here keeps callers from allocating up to 4 GB for a false length in a short stream.
    const int64_t remaining = FStream.Remaining();
    if (remaining < 0 || n > static_cast<uint64_t>(remaining)) PastTheEnd(n, remaining);
    return n;
}

TValueType TReader::NextValue() {
    uint8_t b;
    ReadBytes(&b, 1);
    // Looks ahead by reading one byte and stepping back, so the stream must allow seeking.
    FStream.Seek(-1, TSeekOrigin::soCurrent);
    return static_cast<TValueType>(b);
}

TValueType TReader::ReadValue() {
    return static_cast<TValueType>(ReadLE<uint8_t>());
}

void TReader::ReadListBegin() {
    if (const TValueType t = ReadValue(); t != TValueType::vaList) ValueTypeError("list", t);
}

void TReader::ReadListEnd() {
    if (const TValueType t = ReadValue(); t != TValueType::vaNull) ValueTypeError("end of list", t);
}

int32_t TReader::ReadInteger() {
    const TValueType t = ReadValue();
    switch (t) {
        case TValueType::vaInt8:
            return ReadLE<int8_t>();
        case TValueType::vaInt16:
            return ReadLE<int16_t>();
        case TValueType::vaInt32:
            return ReadLE<int32_t>();
        // vaInt64 ends here too, even when its value would fit.
        default:
            ValueTypeError("integer", t);
    }
}

int64_t TReader::ReadInt64() {
    // Besides vaInt64, the three shorter types must be taken, because WriteInteger picks the
    // smallest that fits.
    if (NextValue() == TValueType::vaInt64) {
        ReadValue();
        return ReadLE<int64_t>();
    }
    return ReadInteger();
}

bool TReader::ReadBoolean() {
    const TValueType t = ReadValue();
    switch (t) {
        case TValueType::vaTrue:
            return true;
        case TValueType::vaFalse:
            return false;
        default:
            ValueTypeError("boolean", t);
    }
}

double TReader::ReadFloat() {
    double v;
    switch (NextValue()) {
        case TValueType::vaExtended: {
            ReadValue();
            uint8_t ext[10];
            ReadBytes(ext, sizeof ext);
            v = ExtendedToDouble(ext);
            break;
        }
        case TValueType::vaDouble:
            ReadValue();
            v = std::bit_cast<double>(ReadLE<uint64_t>());
            break;
        default:
            // Whole numbers are accepted for a float property; ReadInt64 reports the error when
            // the value is no number at all.
            v = static_cast<double>(ReadInt64());
            break;
    }
    // Infinities and NaNs have no meaning in any stored value.
    if (!std::isfinite(v)) PropValueError("not a finite number");
    return v;
}

std::string TReader::ReadString() {
    std::string bytes;
    const TValueType t = ReadValue();
    switch (t) {
        case TValueType::vaString:
            bytes.resize(ReadLE<uint8_t>());
            ReadBytes(bytes.data(), bytes.size());
            // The two 8-bit forms are read as Windows-1252. WriteString uses them for ASCII alone,
            // which is the same in both.
            return AnsiToUtf8(bytes);
        case TValueType::vaLString:
            bytes.resize(ReadLength());
            ReadBytes(bytes.data(), bytes.size());
            return AnsiToUtf8(bytes);
        case TValueType::vaUTF8String:
            bytes.resize(ReadLength());
            ReadBytes(bytes.data(), bytes.size());
            return ValidUtf8(bytes);
        case TValueType::vaWString: {
            const auto count = ReadLE<uint32_t>();
            const int64_t remaining = FStream.Remaining();
            // The doubling is done in 64 bits, since a 32-bit count above 2^31 would wrap round
            // and pass the test.
            if (remaining < 0 || 2 * static_cast<uint64_t>(count) > static_cast<uint64_t>(remaining))
                PastTheEnd(2 * static_cast<uint64_t>(count), remaining);
            bytes.resize(2 * static_cast<size_t>(count));
            ReadBytes(bytes.data(), bytes.size());
            std::u16string wide(count, u'\0');
            for (size_t i = 0; i < wide.size(); ++i)
                wide[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                                (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
            return Utf16ToUtf8(wide);
        }
        default:
            ValueTypeError("string", t);
    }
}

std::string TReader::ReadIdent() {
    const TValueType t = ReadValue();
    switch (t) {
        case TValueType::vaIdent:
            return ReadStr();
        case TValueType::vaFalse:
            // Booleans have type bytes of their own; giving them names lets ReadPropValue treat
            // them like any enumeration.
            return "False";
        case TValueType::vaTrue:
            return "True";
        default:
            ValueTypeError("identifier", t);
    }
}

std::string TReader::ReadBinary() {
    if (const TValueType t = ReadValue(); t != TValueType::vaBinary) ValueTypeError("binary", t);
    std::string bytes(ReadLength(), '\0');
    ReadBytes(bytes.data(), bytes.size());
    return bytes;
}

std::string TReader::ReadStr() {
    // Large enough for the greatest length one byte can express, so no further check is needed.
    char buf[255];
    const auto n = ReadLE<uint8_t>();
    ReadBytes(buf, n);
    return ValidUtf8(std::string_view(buf, n));
}

void TReader::SkipValue() {
    // SkipValue calls itself for lists and collections, so each level is counted against the
    // limit.
    TNesting nesting(FDepth, true);
    // Each case must consume exactly the bytes its type occupies; otherwise the next name would be
    // read from the middle of a value.
    switch (ReadValue()) {
        case TValueType::vaNull:
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil:
            return;
        case TValueType::vaList:
            while (!EndOfList()) SkipValue();
            ReadListEnd();
            return;
        case TValueType::vaInt8:
            SkipBytes(1);
            return;
        case TValueType::vaInt16:
            SkipBytes(2);
            return;
        case TValueType::vaInt32:
        case TValueType::vaSingle:
            SkipBytes(4);
            return;
        case TValueType::vaInt64:
        case TValueType::vaDouble:
        case TValueType::vaCurrency:
        case TValueType::vaDate:
            SkipBytes(8);
            return;
        case TValueType::vaExtended:
            SkipBytes(10);
            return;
        case TValueType::vaString:
        case TValueType::vaIdent:
            SkipBytes(ReadLE<uint8_t>());
            return;
        case TValueType::vaLString:
        case TValueType::vaBinary:
        case TValueType::vaUTF8String:
            SkipBytes(ReadLength());
            return;
        case TValueType::vaWString:
            // Two bytes for each unit, multiplied in 64 bits so that a large count cannot wrap.
            SkipBytes(2 * static_cast<uint64_t>(ReadLE<uint32_t>()));
            return;
        case TValueType::vaSet:
            while (const auto n = ReadLE<uint8_t>()) SkipBytes(n);
            return;
        case TValueType::vaCollection:
            while (!EndOfList()) {
                // Follows the layout ReadCollection reads: an optional index, then a list of names
                // and values for each item.
                if (IsIntegerType(NextValue())) SkipValue();
                ReadListBegin();
                while (!EndOfList()) {
                    SkipBytes(ReadLE<uint8_t>());
                    SkipValue();
                }
                ReadListEnd();
            }
            ReadListEnd();
            return;
        default:
            // The length of an unknown type cannot be told, so there is no way to continue behind
            // it.
            PropValueError();
    }
}

void TReader::ReadPrefix() {
    const auto b = static_cast<uint8_t>(NextValue());
    // A high half of F marks a flag byte. Anything else is already the length of the class name
    // and must stay unread.
    if ((b & 0xF0) != 0xF0) return;
    ReadValue();
    if (b & 0x02) ReadInteger();  // child position
}

void TReader::SkipComponent() {
    TNesting nesting(FDepth, true);
    ReadPrefix();
    SkipBytes(ReadLE<uint8_t>());  // class name
    SkipBytes(ReadLE<uint8_t>());  // name
    // There is no type byte before a property: the byte EndOfList looks at is the length of the
    // next name, or the end mark.
    while (!EndOfList()) {
        SkipBytes(ReadLE<uint8_t>());
        SkipValue();
    }
    ReadListEnd();
    while (!EndOfList()) SkipComponent();
    ReadListEnd();
}

void TReader::ReadRootComponent(TComponent& root) {
    char signature[4];
    // Checked outside the try block, so this error carries no stream offset.
    if (FStream.Read(signature, 4) != 4 || std::memcmp(signature, kSignature, 4) != 0)
        throw WithDetail(EReadError(kInvalidStream), "no TPF0 signature");
    try {
        ReadPrefix();
        ReadStr();  // the class name is not checked
        root.Name = ReadStr();
        while (!EndOfList()) ReadProperty(root);
        ReadListEnd();
        // The system's objects have no children; others are skipped whole.
        while (!EndOfList()) SkipComponent();
        ReadListEnd();
    } catch (Exception& e) {
        // The offset is where reading stopped, at or shortly behind the bad value. The bare throw
        // passes on the same exception with this detail added.
        e.AddDetail(Format("stream offset %lld", static_cast<long long>(FStream.Position())));
        throw;
    }
    // Reached only when the whole stream was read; after an error Loaded is not called, though
    // root may be partly filled.
    root.Loaded();
}

[[noreturn]] void TReader::PropertyError(std::string_view name) {
    throw EReadError(Format("Property %s does not exist", std::string(name).c_str()));
}

void TReader::ReadProperty(TPersistent& instance) {
    const std::string path = ReadStr();
    try {
        // All parts of the name but the last lead through nested objects.
        TPersistent* obj = &instance;
        TStringList* list = nullptr;
        size_t start = 0;
        std::string part;
        for (;;) {
            const size_t dot = path.find('.', start);
            part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (dot == std::string::npos) break;
            // Once a string list is reached, a further part before the last has nowhere to lead,
            // so the lookup is skipped and the name refused.
            const TPropInfo* p = list ? nullptr : obj->ClassInfo().FindProperty(part);
            if (!p) PropertyError(part);
            switch (p->Kind) {
                case TPropKind::pkObject:
                    obj = p->GetObject(*obj);
                    break;
                case TPropKind::pkCollection:
                    obj = p->GetCollection(*obj);
                    break;
                case TPropKind::pkStrings:
                    list = p->GetStrings(*obj);
                    if (!list) PropertyError(part);
                    break;
                default:
                    // Numbers, texts and the like have no inner properties, so a dotted name
                    // through one is reported as an unknown property.
                    obj = nullptr;
                    break;
            }
            if (!obj) PropertyError(part);
            start = dot + 1;
        }
        if (list) {
            // A string list knows one property of its own: its lines.
            if (!SameText(part, "Strings")) PropertyError(part);
            ReadListBegin();
            // Comes after ReadListBegin, so a value of the wrong type leaves the old lines in
            // place; otherwise the stream's lines replace them.
            list->Clear();
            while (!EndOfList()) list->Add(ReadString());
            ReadListEnd();
            return;
        }
        // Declared properties go first; DefineProperties is asked only for names the class
        // information does not know.
        if (const TPropInfo* p = obj->ClassInfo().FindProperty(part)) {
            ReadPropValue(*obj, *p);
            return;
        }
        // The object calls DefineProperty for each of its own names in turn. The one that equals
        // FPropName clears FPropPending and reads the value; if the flag is still set afterwards,
        // nobody knew the name.
        FPropName = part;
        FPropPending = true;
        obj->DefineProperties(*this);
        if (FPropPending) {
            FPropPending = false;
            PropertyError(part);
        }
    } catch (const EAbort&) {
        // EAbort passes through unchanged; other exceptions are turned into an EReadError that
        // names the property.
        throw;
    } catch (const Exception& e) {
        // An error may come before any name matched, and a flag left set would let a later
        // DefineProperty call read at the wrong place.
        FPropPending = false;
        std::string owner;
        if (const auto* component = dynamic_cast<const TComponent*>(&instance)) owner = component->Name;
        if (owner.empty()) owner = instance.ClassName();
        // Items of a collection come through here as well, so an error inside one is wrapped once
        // for the item and again for the property that holds it.
        EReadError outer(Format("Error reading %s%s%s: %s", owner.c_str(), ".", path.c_str(), e.what()));
        outer.AddDetail(e.Detail());
        outer.AddDetail("property " + path);
        throw outer;
    }
}

void TReader::ReadPropValue(TPersistent& obj, const TPropInfo& prop) {
    switch (prop.Kind) {
        case TPropKind::pkInteger:
            prop.SetOrd(obj, ReadInteger());
            return;
        case TPropKind::pkInt64:
            prop.SetOrd(obj, ReadInt64());
            return;
        case TPropKind::pkBoolean:
        case TPropKind::pkEnumeration: {
            // An identifier is turned into its number by name; the stream does not hold the
            // number.
            const std::string ident = ReadIdent();
            const int v = prop.EnumValue(ident);
            if (v < 0) PropValueError("unknown value " + ident);
            prop.SetOrd(obj, v);
            return;
        }
        case TPropKind::pkSet: {
            if (ReadValue() != TValueType::vaSet) PropValueError();
            uint64_t mask = 0;
            for (;;) {
                const std::string member = ReadStr();
                if (member.empty()) break;
                const int v = prop.EnumValue(member);
                // A shift by 64 or more would be undefined, so members beyond the mask are refused
                // like unknown ones.
                if (v < 0 || v >= 64) PropValueError("unknown set member " + member);
                mask |= uint64_t{1} << v;
            }
            prop.SetOrd(obj, static_cast<int64_t>(mask));
            return;
        }
        case TPropKind::pkString:
            prop.SetStr(obj, ReadString());
            return;
        case TPropKind::pkFloat:
        case TPropKind::pkDateTime:
            prop.SetFloat(obj, ReadFloat());
            return;
        case TPropKind::pkCollection: {
            TCollection* collection = prop.GetCollection(obj);
            if (!collection || ReadValue() != TValueType::vaCollection) PropValueError();
            ReadCollection(*collection);
            return;
        }
        case TPropKind::pkStrings:
        case TPropKind::pkObject:
            // These two kinds are reached through dotted names alone, so a value directly behind
            // their plain name is an error.
            PropValueError();
    }
}

void TReader::ReadCollection(TCollection& collection) {
    TNesting nesting(FDepth, true);
    // The old items go only when the stream brings new ones; an empty stored collection leaves the
    // target as it is.
    if (!EndOfList()) collection.Clear();
    while (!EndOfList()) {
        if (IsIntegerType(NextValue())) ReadInteger();  // an item index some writers put there
        // The item joins the collection before its properties are read, so after an error it
        // remains there partly filled.
        TCollectionItem* item = collection.Add();
        ReadListBegin();
        while (!EndOfList()) ReadProperty(*item);
        ReadListEnd();
    }
    ReadListEnd();
}

void TReader::DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                             const std::function<void(TWriter&)>&, bool) {
    if (!FPropPending || !read || !SameText(name, FPropName)) return;
    // Cleared before the callback runs, so the object's remaining DefineProperty calls do not
    // match again. The callback must consume the whole value.
    FPropPending = false;
    read(*this);
}

void TReader::DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                                   const std::function<void(TStream&)>&, bool) {
    if (!FPropPending || !read || !SameText(name, FPropName)) return;
    FPropPending = false;
    std::string bytes = ReadBinary();
    TMemoryStream data(bytes);
    // Wiped before the callback runs, so that an exception from it cannot leave the bytes behind
    // in this string.
    SecureZero(bytes);
    read(data);
}

// ---- stream operations

void WriteComponent(TStream& stream, const TComponent& root) {
    // A new writer for each component starts with an empty prefix and buffer. Its output begins
    // with a signature, so several components can follow one another in a stream.
    TWriter writer(stream);
    writer.WriteRootComponent(root);
}

void ReadComponent(TStream& stream, TComponent& root) {
    // The reader takes just the bytes it needs, so after success the stream stands right behind
    // the component.
    TReader reader(stream);
    reader.ReadRootComponent(root);
}

}  // namespace nv
