/*
 * Reads and writes the older binary database files and peeks at their version, hint and comments
 * without a key. Loading reads the clear header, takes off two AES layers (first the caller's key,
 * then the built-in one) and streams the component behind them into a new TPassFile. Writing runs
 * the same steps backwards, so the two functions must change together. The peek functions turn
 * failures into false plus a version number, while the loaders let exceptions out and return
 * nullptr for a version they do not handle.
 */
#include "database/format/LegacyPassFile.h"

#include <cstring>

#include "base/CodePage.h"
#include "base/ComponentStream.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {

// The loader skips this text by its length, 1 + 7 = 8 bytes, and never compares it. A name of
// another length would make it look for the component at the wrong offset in existing files.
constexpr const char* kProductName = "Norvane";
constexpr const char* kWrittenSignature = "PSW File v.8.0";
// One length byte and the 14 characters of the signature put the CRC at 15; its 4 bytes end at 19,
// where the header object starts.
constexpr int64_t kCRCOffset = 15;
constexpr int64_t kHeaderOffset = 19;

// The readable head of a file: hint, comments and fingerprint, each in the
// protected form of texts.
class TPassFileHeader final : public TComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info(TClassBuilder<TPassFileHeader>("TPassFileHeader", &TComponent::StaticClassInfo())
                                         .String("Template", &TPassFileHeader::Template)
                                         .NotStored());
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void DefineProperties(TFiler& filer) override {
        Define(filer, "Hint", Hint);
        Define(filer, "Comment", Comment);
        Define(filer, "FingerPrint", FingerPrint);
    }

    std::string Template;
    std::string Hint;
    std::string Comment;
    std::string FingerPrint;

private:
    // Converts at the stream's edge, so the members hold plain text while the file holds the
    // protected form. The lambdas keep a reference to the member, so the header object must
    // outlive the filer's work.
    static void Define(TFiler& filer, std::string_view name, std::string& value) {
        filer.DefineProperty(
            name, [&value](TReader& r) { value = DecryptString(r.ReadString()); },
            [&value](TWriter& w) { w.WriteString(EncryptString(value)); }, true);
    }
};

// Releases the database's stream views however the stream ends.
struct TViewsRelease {
    TPassFile& File;
    ~TViewsRelease() { File.ReleaseStreamViews(); }
};

// A copy of the built-in legacy key, cleared when it goes.
struct TLegacyKey {
    TKey256 Key = BuiltinLegacyKey();
    ~TLegacyKey() { ClearKey(Key); }
};

// Assembles the value from single bytes, so the result does not depend on the machine's byte
// order: 78 56 34 12 gives 0x12345678. The casts come before the shifts because a high byte of
// 0x80 or more would not fit a signed int.
uint32_t ReadUInt32LE(TStream& stream) {
    uint8_t b[4];
    stream.ReadBuffer(b, 4);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

// A text of versions 1 and 2: a 1- or 2-byte length, then 8-bit characters.
std::string ReadShortAnsi(TStream& stream, int lengthBytes) {
    // The buffer limits lengthBytes to 1 or 2. With 2, the bytes 2C 01 give 44 + 256 = 300
    // characters.
    uint8_t b[2] = {0, 0};
    stream.ReadBuffer(b, lengthBytes);
    const size_t n = static_cast<size_t>(b[0]) | (lengthBytes == 2 ? static_cast<size_t>(b[1]) << 8 : 0);
    std::string text(n, '\0');
    if (n) stream.ReadBuffer(text.data(), static_cast<int64_t>(n));
    return AnsiToUtf8(text);
}

}  // namespace

int GetLegacyFileVersion(TStream& stream) {
    try {
        uint8_t n = 0;
        // Read is used with a compared count, so an empty or short stream is an ordinary -1 and
        // not a logged exception.
        if (stream.Read(&n, 1) != 1) return -1;
        std::string text(n, '\0');
        if (n && stream.Read(text.data(), n) != n) return -1;
        // The whole text has to match, so a longer signature or "v.9.0" ends in -1. After a match
        // that began at 0 the stream stands at 15, where the texts of versions 1 and 2 follow.
        for (int version = 1; version <= 8; ++version)
            if (SameText(text, Format("PSW File v.%d.0", version))) return version;
    } catch (...) {
        LogCurrentException(lcFormat, "older binary format: version text");
    }
    return -1;
}

bool ReadLegacyStreamInfo(TStream& stream, int& version, std::string& hint, std::string& comment) {
    try {
        stream.SetPosition(0);
        version = GetLegacyFileVersion(stream);
        if (version == 1 || version == 2) {
            // The version number doubles as the width of the length field: 1 byte in version 1, 2
            // bytes in version 2. The comment stands before the hint in the file, the reverse of
            // the parameter order.
            comment = ReadShortAnsi(stream, version);
            hint = ReadShortAnsi(stream, version);
            return true;
        }
        if (version >= 3 && version <= 8) {
            stream.SetPosition(kCRCOffset);
            const uint32_t stored = ReadUInt32LE(stream);
            // The stream stands at 19 here, so the sum covers the header object and the encrypted
            // part behind it.
            const uint32_t actual = StreamCRC32(stream);
            stream.SetPosition(kHeaderOffset);
            TPassFileHeader header;
            ReadComponent(stream, header);
            hint = header.Hint;
            comment = header.Comment;
            if (stored == actual) return true;
            nvInfo(lcFormat) << "older binary format: CRC " << stored << " stored, " << actual << " computed";
            version = 0;
            return false;
        }
    } catch (...) {
        LogCurrentException(lcFormat, "older binary format: header");
    }
    // Reached for an unknown signature and after an exception. The comment may already be filled
    // if the failure came later.
    version = -1;
    return false;
}

bool ReadLegacyFileInfo(const std::string& fileName, int& version, std::string& hint, std::string& comment) {
    try {
        TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
        return ReadLegacyStreamInfo(file, version, hint, comment);
    } catch (...) {
        LogCurrentException(lcFormat, "older binary format: " + fileName);
        version = -1;
        return false;
    }
}

void WritePassFileComponent(TStream& stream, TPassFile& passFile) {
    TViewsRelease release{passFile};
    WriteComponent(stream, passFile);
}

void ReadPassFileComponent(TStream& stream, TPassFile& passFile) {
    TViewsRelease release{passFile};
    ReadComponent(stream, passFile);
}

std::unique_ptr<TPassFile> LoadLegacyPassFile(TStream& stream, const TKey256& key) {
    auto passFile = std::make_unique<TPassFile>();
    passFile->NeedConversion = true;
    stream.SetPosition(0);
    const int version = GetLegacyFileVersion(stream);
    // Version 3 passes the header peek above but is not loaded here.
    if (version < 4 || version > 8) return nullptr;

    stream.SetPosition(kCRCOffset);
    ReadUInt32LE(stream);  // checked by the header peek only
    TPassFileHeader header;
    try {
        ReadComponent(stream, header);
    } catch (const Exception& e) {
        // Read before any key: a header that does not read is damage.
        EInvalidFileFormat damaged;
        if (!e.Detail().empty()) damaged.AddDetail(e.Detail());
        damaged.AddDetail("header component");
        damaged.AddDetail(e.Message());
        throw damaged;
    }
    passFile->Hint = header.Hint;
    passFile->Comments = header.Comment;
    passFile->FingerPrint = header.FingerPrint;

    TMemoryStream a, b;
    if (stream.Remaining() > 0) a.CopyFrom(stream, stream.Remaining());
    a.SetPosition(0);
    // Takes off the outer layer; b is then still encrypted under the built-in key.
    AESCryptStreamECB(a, b, key.data(), key.size(), false);
    a.Clear();
    {
        TLegacyKey legacy;
        b.SetPosition(0);
        AESCryptStreamECB(b, a, legacy.Key.data(), legacy.Key.size(), false);
    }
    WipeBytesStream(b);
    b.Clear();
    // From here on a holds the readable database. The guard is declared after a and so runs before
    // a is destroyed, on a return as well as on an exception.
    struct TWipe {
        TMemoryStream& S;
        ~TWipe() { WipeBytesStream(S); }
    } wipe{a};
    // The product name in front is skipped unread. The component stream's
    // signature behind it shows the key was right: what fails after it is
    // damage, not the password.
    const int64_t componentAt = 1 + static_cast<int64_t>(std::strlen(kProductName));
    char signature[4] = {};
    a.SetPosition(componentAt);
    // A result too short to hold the signature is reported as a wrong password too.
    if (a.Read(signature, 4) != 4 || std::memcmp(signature, "TPF0", 4) != 0)
        throw WithDetail(EInvalidPassword(), "decrypted database is no component stream");
    a.SetPosition(componentAt);
    try {
        ReadPassFileComponent(a, *passFile);
    } catch (const ENVException&) {
        throw;
    } catch (const Exception& e) {
        EInvalidFileFormat damaged;
        damaged.AddDetail("decrypted database component");
        damaged.AddDetail(e.Message());
        if (!e.Detail().empty()) damaged.AddDetail(e.Detail());
        throw damaged;
    }
    return passFile;
}

std::unique_ptr<TPassFile> LoadLegacyPassFileFromFile(const std::string& fileName, const TKey256& key) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    return LoadLegacyPassFile(file, key);
}

void WriteLegacyPassFile(TStream& stream, const TKey256& key, TPassFile& passFile) {
    // Must be in place before the component is written and stay until it is done, or withheld
    // entries would be missing from the file.
    TPassFile::TFullTreeScope fullTree(passFile);
    TPassFileHeader header;
    header.Hint = passFile.Hint;
    header.Comment = passFile.Comments;
    header.FingerPrint = passFile.FingerPrint;

    TMemoryStream a, b;
    const auto nameLength = static_cast<uint8_t>(std::strlen(kProductName));
    a.WriteBuffer(&nameLength, 1);
    a.WriteBuffer(kProductName, nameLength);
    WritePassFileComponent(a, passFile);
    {
        // The built-in key goes on first and the caller's key second, because the loader removes
        // them in the opposite order.
        TLegacyKey legacy;
        a.SetPosition(0);
        AESCryptStreamECB(a, b, legacy.Key.data(), legacy.Key.size(), true);
    }
    // The stream still holds the unencrypted component and is about to be reused for the second
    // layer.
    WipeBytesStream(a);
    a.Clear();
    b.SetPosition(0);
    AESCryptStreamECB(b, a, key.data(), key.size(), true);
    b.Clear();

    // Header and encrypted part are joined in memory first, because their CRC has to be written in
    // front of them.
    WriteComponent(b, header);
    b.CopyFrom(a, 0);
    b.SetPosition(0);
    const uint32_t crc = StreamCRC32(b);

    const auto signatureLength = static_cast<uint8_t>(std::strlen(kWrittenSignature));
    stream.WriteBuffer(&signatureLength, 1);
    stream.WriteBuffer(kWrittenSignature, signatureLength);
    // Low byte first, matching ReadUInt32LE: 0x12345678 is written as 78 56 34 12.
    const uint8_t crcBytes[4] = {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8),
                                 static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 24)};
    stream.WriteBuffer(crcBytes, 4);
    stream.WriteBuffer(b.Memory(), b.Size());
}

void SaveLegacyPassFile(const std::string& fileName, const TKey256& key, TPassFile& passFile) {
    SaveFileAtomicallyWith(fileName, [&](TStream& out) { WriteLegacyPassFile(out, key, passFile); });
}

}  // namespace nv
