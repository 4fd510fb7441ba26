// The class library's binary component stream ("TPF0"): one root component,
// its published properties by name, nested objects and collections, and the
// values a class stores itself (DefineProperties). All numbers little-endian.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Published.h"
#include "base/Stream.h"

namespace nv {

// Value type bytes.
enum class TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// The 80-bit x87 extended format: 64-bit significand with explicit integer
// bit, then 15-bit exponent (bias 16383) and sign. Every double converts
// exactly; the way back rounds to nearest, ties to even.
void DoubleToExtended(double value, uint8_t out[10]);
double ExtendedToDouble(const uint8_t in[10]);

class TReader;
class TWriter;

// What DefineProperties sees: the writer or the reader at work.
class TFiler {
public:
    virtual ~TFiler() = default;
    // A value the object stores itself under a name. The writer writes the
    // name and calls write when hasData; the reader calls read when the
    // stream holds a property of that name (ignoring case).
    virtual void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                                const std::function<void(TWriter&)>& write, bool hasData) = 0;
    // The same for a Binary value: write fills a stream whose bytes become
    // the value; read gets those bytes as a stream positioned at 0.
    virtual void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                                      const std::function<void(TStream&)>& write, bool hasData) = 0;
};

class TWriter : public TFiler {
public:
    explicit TWriter(TStream& stream);
    ~TWriter() override;  // wipes the buffer; call Flush to keep what was written
    TWriter(const TWriter&) = delete;
    TWriter& operator=(const TWriter&) = delete;

    // Signature, then the root with its properties and an empty child list.
    void WriteRootComponent(const TComponent& root);
    // Published properties that are stored and not default, then DefineProperties.
    void WriteProperties(const TPersistent& obj);
    void WriteCollection(const TCollection& collection);
    void Flush();

    // Values, for DefineProperties writers.
    void WriteValue(TValueType type);
    // Int8, Int16 or Int32, whichever holds the value; Int64 beyond.
    void WriteInteger(int64_t value);
    void WriteBoolean(bool value);
    void WriteFloat(double value);  // as Extended
    // UTF8String, String, LString or WString by the text's content (see .cpp).
    void WriteString(std::string_view text);
    void WriteIdent(std::string_view ident);
    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }
    void WriteBinary(std::string_view bytes);
    // A short text: length byte and at most 255 bytes, cut at a character boundary.
    void WriteStr(std::string_view text);

    void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                        const std::function<void(TWriter&)>& write, bool hasData) override;
    void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                              const std::function<void(TStream&)>& write, bool hasData) override;

private:
    void WriteProperty(const TPersistent& obj, const TPropInfo& prop);
    void WritePropName(std::string_view name);
    void WriteBytes(const void* data, size_t n);
    template <class T>
    void WriteLE(T value);

    TStream& FStream;
    TSecureBytes FBuffer;
    std::string FPropPath;  // prefix of nested objects' property names
    int FDepth = 0;
};

// Reads a component stream into existing objects. Every failure raises
// EReadError: "Invalid stream format", "Invalid property value", "Stream
// read error", or "Error reading <class>.<property>: <reason>" around an
// error inside a property, with "Property %s does not exist" for names the
// object does not know.
class TReader : public TFiler {
public:
    explicit TReader(TStream& stream);
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    // Signature, root, its properties and (skipped) children, then the root's Loaded.
    void ReadRootComponent(TComponent& root);
    void ReadProperty(TPersistent& obj);
    void ReadCollection(TCollection& collection);

    // Values, for DefineProperties readers.
    TValueType NextValue();  // without consuming it
    TValueType ReadValue();
    bool EndOfList() { return NextValue() == TValueType::vaNull; }
    void ReadListBegin();
    void ReadListEnd();
    int32_t ReadInteger();  // Int8, Int16, Int32
    int64_t ReadInt64();    // also Int64
    bool ReadBoolean();     // True, False
    double ReadFloat();     // Extended, Double or an integer; finite only
    // String and LString (Windows-1252), WString, UTF8String; as UTF-8.
    std::string ReadString();
    // Ident, True, False; the identifier's text.
    std::string ReadIdent();
    std::string ReadBinary();
    std::string ReadStr();  // a short text
    void SkipValue();

    void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                        const std::function<void(TWriter&)>& write, bool hasData) override;
    void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                              const std::function<void(TStream&)>& write, bool hasData) override;

private:
    void ReadPropValue(TPersistent& obj, const TPropInfo& prop);
    void ReadPrefix();
    void SkipComponent();
    void SkipBytes(uint64_t n);
    void ReadBytes(void* buffer, uint64_t n);
    uint32_t ReadLength();  // a 4-byte length that the rest of the stream can hold
    template <class T>
    T ReadLE();
    [[noreturn]] void PropertyError(std::string_view name);

    TStream& FStream;
    std::string FPropName;      // the property DefineProperties may claim
    bool FPropPending = false;  // not claimed yet
    int FDepth = 0;
};

// A stream's write-component and read-component operations.
void WriteComponent(TStream& stream, const TComponent& root);
void ReadComponent(TStream& stream, TComponent& root);

}  // namespace nv
