/*
 * Turns a container's published properties into an XML document, encrypts it behind a 48-byte
 * header, and reads it back. Saving runs from WriteDocument through the recursive property writers
 * into a memory stream and from there through AES to the target; loading takes the opposite path
 * through Decrypt, the XML parser and ApplyElement. Both directions share FHeader and FKey:
 * loading sets them from the file, and saving reuses them or makes new ones when no valid header
 * is held. LoadFromFile turns failures into a result and a copy of the unreadable file, while
 * SaveToFile lets errors through.
 */
#include "database/settings/SettingsContainer.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/StringList.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/KeyDerivation.h"
#include "database/crypto/StringCrypt.h"
#include "base/XmlParser.h"

namespace nv {

namespace {

// ---- header bytes

void PutLE(uint8_t* p, uint64_t v, int n) {
    // The low byte goes first whatever the host's byte order: 0xB3F62019 with n = 4 is stored as
    // 19 20 F6 B3.
    for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t GetLE(const uint8_t* p, int n) {
    uint64_t v = 0;
    // Each byte is widened to 64 bits before the shift, since a plain int cannot take the larger
    // shifts that n allows.
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

// A local copy of the built-in key, cleared when it goes.
struct TLocalKey {
    TKey256 Key = BuiltinSettingsKey();
    // Runs on a normal return and when the derivation or the cipher raises.
    ~TLocalKey() { ClearKey(Key); }
};

// KDFType 0 copies the built-in key and ignores salt and iterations; any other value takes the
// PBKDF2 path, so Decrypt refuses unknown types before it calls this.
void DeriveFileKey(TKey256& out, const TEncryptHeader& header) {
    TLocalKey builtin;
    if (header.KDFType == 0) {
        out = builtin.Key;
        return;
    }
    // The cast to int cannot overflow: Decrypt refuses counts above kMaxContainerIterations, and
    // SaveToStream leaves the count of a new header at 0.
    PBKDF2HMACSHA1(out.data(), out.size(), builtin.Key.data(), builtin.Key.size(), header.KDFSalt.data(),
                   header.KDFSalt.size(), static_cast<int>(header.Iterations));
}

// ---- writing the document

void Put(TStream& out, std::string_view text) {
    out.WriteBytes(text);
}
// Writes a text that may hold data worth wiping, then wipes it.
void PutWiped(TStream& out, std::string&& text) {
    out.WriteBytes(text);
    WipeString(text);
}

void WriteProperties(TStream& out, const TPersistent& obj);

// Writes only what stands between the property tags. Collections and nested objects go back to
// WriteProperties, so the XML nests as deep as the objects do. A null list, collection or object
// leaves the element empty.
void WriteValue(TStream& out, const TPersistent& obj, const TPropInfo& p) {
    switch (p.Kind) {
        case TPropKind::pkInteger:
        case TPropKind::pkInt64:
            Put(out, IntToStr(p.GetOrd(obj)));
            return;
        case TPropKind::pkBoolean:
        case TPropKind::pkEnumeration:
            // Stored by name, which ApplyProperty looks up again with EnumValue; renaming a value
            // therefore makes older files lose that setting.
            Put(out, p.EnumName(p.GetOrd(obj)));
            return;
        case TPropKind::pkSet: {
            // Bit i stands for Names[i]: with the names a, b, c a mask of 5 is written as "a,c".
            // The limit of 64 keeps the shift within the mask.
            const auto mask = static_cast<uint64_t>(p.GetOrd(obj));
            bool first = true;
            for (size_t i = 0; i < p.Names.size() && i < 64; ++i) {
                if (!(mask & (uint64_t{1} << i))) continue;
                if (!first) Put(out, ",");
                Put(out, p.Names[i]);
                first = false;
            }
            return;
        }
        case TPropKind::pkString:
            PutWiped(out, EscapeXML(TrimView(p.GetStr(obj))));  // trimmed, as the stored containers are
            return;
        case TPropKind::pkFloat:
        case TPropKind::pkDateTime:
            // The comma has to match ToFloat, which raises on a point.
            Put(out, FloatToStrSep(p.GetFloat(obj), ','));
            return;
        case TPropKind::pkStrings:
            if (const TStringList* list = p.GetStrings(obj))
                for (const std::string& line : *list) {
                    Put(out, "<line>");
                    PutWiped(out, EscapeXML(TrimView(line)));
                    Put(out, "</line>");
                }
            return;
        case TPropKind::pkCollection:
            if (const TCollection* collection = p.GetCollection(obj))
                for (int i = 0; i < collection->Count(); ++i) {
                    const TCollectionItem& item = *collection->Items(i);
                    Put(out, "<item type=\"");
                    // The class name is informative only: on reading, the collection itself
                    // creates the item and the attribute is not looked at.
                    Put(out, item.ClassName());
                    Put(out, "\">");
                    WriteProperties(out, item);
                    Put(out, "</item>");
                }
            return;
        case TPropKind::pkObject:
            if (const TPersistent* nested = p.GetObject(obj)) WriteProperties(out, *nested);
            return;
    }
}

// Values equal to their default are left out, so the file holds only deviations. A changed default
// in a descendant thus also changes what existing files mean.
void WriteProperties(TStream& out, const TPersistent& obj) {
    for (const TPropInfo* p : obj.ClassInfo().Properties()) {
        if (!p->IsStored(obj) || p->IsDefault(obj)) continue;
        Put(out, Format("<property name=\"%s\" type=\"%s\" kind=\"%d\">", p->Name.c_str(), p->TypeName.c_str(),
                        static_cast<int>(p->TypeKind)));
        WriteValue(out, obj, *p);
        Put(out, "</property>");
    }
}

// ---- reading the document

// Numbers as the class library's conversions read them; they raise
// EConvertError with its texts.
int64_t ToInteger(std::string_view text) {
    // Parsing twice with different fallbacks reveals bad text without a separate check: "abc"
    // gives 0 and 1, which differ, while "7" gives 7 both times.
    const int64_t a = StrToInt64Def(text, 0), b = StrToInt64Def(text, 1);
    // Unsigned 32-bit values are written as such; anything wider is no integer.
    if (a != b || a < INT32_MIN || a > UINT32_MAX)
        throw EConvertError(Format("'%s' is not a valid integer value", std::string(text).c_str()));
    return a;
}

double ToFloat(std::string_view text) {
    double v = 0;
    // The decimal separator of the format is a comma, whatever the locale.
    if (text.find('.') != std::string_view::npos || !TryStrToFloatAny(text, v) || !std::isfinite(v))
        throw EConvertError(Format("'%s' is not a valid floating point value", std::string(text).c_str()));
    return v;
}

// Set members by name, with or without brackets; names the set lacks are
// ignored, like identifiers an enumeration lacks.
int64_t ToSet(const TPropInfo& p, std::string_view text) {
    // With the names a, b, c the text "[a, c]" loses its brackets, splits into "a" and "c", and
    // sets bits 0 and 2: the result is 5.
    std::string s = Trim(text);
    if (!s.empty() && s.front() == '[') s.erase(0, 1);
    if (!s.empty() && s.back() == ']') s.pop_back();
    uint64_t mask = 0;
    for (const std::string& part : SplitString(s, ',')) {
        const int v = p.EnumValue(Trim(part));
        if (v >= 0 && v < 64) mask |= uint64_t{1} << v;
    }
    return static_cast<int64_t>(mask);
}

bool IsIntegerKind(TPropKind k) {
    return k == TPropKind::pkInteger || k == TPropKind::pkInt64;
}

// An ordinal read as a number: enumerations take only their own values,
// sets only their members.
void SetOrdinal(TPersistent& obj, const TPropInfo& p, int64_t v) {
    switch (p.Kind) {
        case TPropKind::pkInteger:
        case TPropKind::pkInt64:
        case TPropKind::pkBoolean:
            p.SetOrd(obj, v);
            return;
        case TPropKind::pkEnumeration:
            // An ordinal beyond the last name is dropped and the property keeps its present value.
            if (v >= 0 && static_cast<uint64_t>(v) < p.Names.size()) p.SetOrd(obj, v);
            return;
        case TPropKind::pkSet: {
            const size_t n = std::min<size_t>(p.Names.size(), 63);
            // The mask keeps one bit for each name: three names give (1 << 3) - 1 = 7, so a stored
            // 13 (binary 1101) becomes 5 (binary 101).
            p.SetOrd(obj, static_cast<int64_t>(static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1)));
            return;
        }
        default:
            return;
    }
}

void ApplyElement(TPersistent& obj, const TXmlNode& node);

// The kind written in the file decides how the text converts; a value that
// does not fit the property's own kind changes nothing.
void ApplyProperty(TPersistent& obj, const TPropInfo& p, const TXmlNode& element) {
    // Only the low byte counts; a missing or unreadable attribute gives 0.
    const int kind = StrToIntDef(element.GetAttribute("kind"), 0) & 0xFF;
    const std::string_view text = element.Text;
    switch (kind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
            // The text is converted before the property's kind is looked at, so a malformed number
            // raises even where its value would have been ignored. The tkFloat case does the same.
            SetOrdinal(obj, p, ToInteger(text));
            return;
        case tkInt64:
            // Unlike the tkInteger case this does not raise: text that is no number sets 0.
            if (IsIntegerKind(p.Kind)) p.SetOrd(obj, StrToInt64Def(text, 0));
            return;
        case tkEnumeration:
            if (p.Kind == TPropKind::pkBoolean || p.Kind == TPropKind::pkEnumeration) {
                const int v = p.EnumValue(Trim(text));
                if (v >= 0) p.SetOrd(obj, v);
            }
            return;
        case tkFloat: {
            const double v = ToFloat(text);
            if (p.IsFloat()) p.SetFloat(obj, v);
            return;
        }
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString:
            if (p.Kind == TPropKind::pkString) p.SetStr(obj, std::string(text));
            return;
        case tkSet:
            if (p.Kind == TPropKind::pkSet) p.SetOrd(obj, ToSet(p, text));
            return;
        case tkClass:
            switch (p.Kind) {
                case TPropKind::pkStrings:
                    if (TStringList* list = p.GetStrings(obj)) {
                        // The list is replaced, not extended; an element without children empties
                        // it. The names of the child elements are not checked.
                        list->Clear();
                        for (const TXmlNode* line : element.ChildNodes) list->Add(line->Text);
                    }
                    return;
                case TPropKind::pkCollection:
                    if (TCollection* collection = p.GetCollection(obj)) {
                        // Clearing first keeps a second load from appending the same items again.
                        // References to the old items must not be held across a load.
                        collection->Clear();
                        for (const TXmlNode* item : element.ChildNodes) ApplyElement(*collection->Add(), *item);
                    }
                    return;
                case TPropKind::pkObject:
                    // Nothing is cleared here: nested properties the element lacks keep their
                    // values.
                    if (TPersistent* nested = p.GetObject(obj)) ApplyElement(*nested, element);
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

// Walks the children and matches them to properties by their "name" attribute; unknown names are
// skipped, so files with properties this class lacks still load. Properties missing from the
// document are not reset, which matters because the writer omits defaults: only a freshly built
// object ends up with exactly the saved state.
void ApplyElement(TPersistent& obj, const TXmlNode& node) {
    const TClassInfo& info = obj.ClassInfo();
    for (const TXmlNode* child : node.ChildNodes)
        if (const TPropInfo* p = info.FindProperty(child->GetAttribute("name"))) {
            try {
                ApplyProperty(obj, *p, *child);
            } catch (Exception& e) {
                // A failure deep in the tree passes through each enclosing level, and each adds
                // its own property name, so the message shows the path to the bad value.
                e.AddDetail("property " + p->Name);
                throw;
            }
        }
}

}  // namespace

// ---- TEncryptHeader

void TEncryptHeader::Encode(uint8_t out[kEncryptHeaderSize]) const {
    // Fixed offsets: signature 0, types 4 and 6, salt 8 to 39, then 40, 42 and 44, together 48
    // bytes. Decode must use the same ones.
    PutLE(out, Signature, 4);
    PutLE(out + 4, EncType, 2);
    PutLE(out + 6, KDFType, 2);
    std::memcpy(out + 8, KDFSalt.data(), KDFSalt.size());
    PutLE(out + 40, Compression, 2);
    PutLE(out + 42, ReservedWord, 2);
    PutLE(out + 44, Iterations, 4);
}

// Only unpacks; the signature and the ranges are for the caller to check, as Decrypt does.
TEncryptHeader TEncryptHeader::Decode(const uint8_t in[kEncryptHeaderSize]) {
    TEncryptHeader h;
    h.Signature = static_cast<uint32_t>(GetLE(in, 4));
    h.EncType = static_cast<uint16_t>(GetLE(in + 4, 2));
    h.KDFType = static_cast<uint16_t>(GetLE(in + 6, 2));
    std::memcpy(h.KDFSalt.data(), in + 8, h.KDFSalt.size());
    h.Compression = static_cast<uint16_t>(GetLE(in + 40, 2));
    h.ReservedWord = static_cast<uint16_t>(GetLE(in + 42, 2));
    h.Iterations = static_cast<uint32_t>(GetLE(in + 44, 4));
    return h;
}

void TEncryptHeader::Clear() {
    // The signature is 0 afterwards, which SaveToStream takes as the sign to make a new header and
    // key.
    ClearKey(KDFSalt);
    *this = TEncryptHeader{};
}

// ---- TCustomSettingsContainer

TCustomSettingsContainer::TCustomSettingsContainer() = default;

// The key stays in memory between load and save, so it is cleared with the object.
TCustomSettingsContainer::~TCustomSettingsContainer() {
    ClearKey(FKey);
}

const TClassInfo& TCustomSettingsContainer::StaticClassInfo() {
    // Adds no properties of its own; descendants name this info as their parent and add theirs.
    static const TClassInfo info(
        TClassBuilder<TCustomSettingsContainer>("TCustomSettingsContainer", &TComponent::StaticClassInfo()));
    return info;
}

void TCustomSettingsContainer::WriteDocument(TStream& out) const {
    Put(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?><nvsettings>");
    // The properties come from the virtual ClassInfo, so a descendant's are written although this
    // method belongs to the base.
    WriteProperties(out, *this);
    Put(out, "</nvsettings>");
}

// The same writer as in SaveToStream, but with neither header nor encryption.
std::string TCustomSettingsContainer::DocumentText() const {
    TMemoryStream doc;
    WriteDocument(doc);
    return doc.DataString();
}

// Fills plain and leaves FHeader and FKey as the next save needs them. Input must stand at the
// container's first byte, as everything to the end is taken for ciphertext.
void TCustomSettingsContainer::Decrypt(TStream& input, TStream& plain) {
    const int64_t start = input.Position();
    uint8_t raw[kEncryptHeaderSize];
    const int64_t got = input.Read(raw, sizeof raw);
    // A rest shorter than 48 bytes counts as headerless too, hence the step back to the start
    // before decrypting.
    if (got != static_cast<int64_t>(sizeof raw) || GetLE(raw, 4) != kEncryptHeaderSignature) {
        // No header: the whole rest is ECB ciphertext under the built-in key.
        input.SetPosition(start);
        FHeader.Clear();
        TLocalKey builtin;
        AESCryptStreamECB(input, plain, builtin.Key.data(), builtin.Key.size(), false);
        return;
    }
    // Checked in a local first, so a refused header leaves FHeader and FKey unchanged.
    const TEncryptHeader header = TEncryptHeader::Decode(raw);
    // The range check on EncType and KDFType also lets the later branches treat "not 0" as 1.
    if (header.EncType > 1 || header.KDFType > 1 || header.Iterations > kMaxContainerIterations)
        throw WithDetail(EInvalidFileFormat(),
                         Format("container header: enctype %u, kdftype %u, iterations %u", unsigned{header.EncType},
                                unsigned{header.KDFType}, unsigned{header.Iterations}));
    FHeader = header;
    DeriveFileKey(FKey, FHeader);
    if (FHeader.EncType == 0)
        AESCryptStreamECB(input, plain, FKey.data(), FKey.size(), false);
    else
        AESCryptStreamCBC(input, plain, FKey.data(), FKey.size(), false);
}

void TCustomSettingsContainer::LoadFromStream(TStream& stream) {
    TMemoryStream plain;
    TXmlParser parser;
    // Declared after the stream and the parser, so it is destroyed before them and wipes both
    // while they still exist, on errors as well.
    struct TCleanup {
        TMemoryStream& Plain;
        TXmlParser& Parser;
        ~TCleanup() {
            WipeStream(Plain);
            Parser.SecureClear();
        }
    } cleanup{plain, parser};

    Decrypt(stream, plain);
    // Decrypt wrote the text from the start, so the position has to go back before parsing.
    plain.SetPosition(0);
    parser.LoadFromStream(plain);
    // The root's name is not checked; a root without property elements is no document.
    if (!parser.Root || parser.Root->ChildNodes.empty())
        throw WithDetail(EInvalidFileFormat(), "no property elements in the decrypted document");
    // Up to here only FHeader and FKey have changed; a document that does not parse leaves the
    // properties alone.
    ApplyElement(*this, *parser.Root);
}

void TCustomSettingsContainer::SaveToStream(TStream& stream) {
    TMemoryStream plain;
    struct TCleanup {
        TMemoryStream& Plain;
        ~TCleanup() { WipeStream(Plain); }
    } cleanup{plain};
    // The whole document is built before the first byte goes to the target, so a failing property
    // writer leaves the target untouched.
    WriteDocument(plain);

    if (FHeader.Signature != kEncryptHeaderSignature) {
        // A new container, or one read from a file without header: a new salt
        // and key, kept for the container's lifetime.
        TEncryptHeader header;
        header.Signature = kEncryptHeaderSignature;
        // CBC and PBKDF2 for new headers; Iterations stays 0, the header's way of saying 4096.
        header.EncType = 1;
        header.KDFType = 1;
        std::string fingerPrint = NewFingerPrint();
        unsigned int n = 0;
        // SHA-256 yields 32 bytes, exactly the size of the salt field.
        if (EVP_Digest(fingerPrint.data(), fingerPrint.size(), header.KDFSalt.data(), &n, EVP_sha256(), nullptr) != 1)
            throw ECipherException("Cannot make the container key.");
        WipeString(fingerPrint);
        DeriveFileKey(FKey, header);
        // Assigned only after the key exists: if a step above raises, the signature stays invalid
        // and the next save starts over.
        FHeader = header;
        ClearKey(header.KDFSalt);
    }
    uint8_t raw[kEncryptHeaderSize];
    // The header goes out unencrypted, because a reader needs its salt to derive the key.
    FHeader.Encode(raw);
    stream.WriteBuffer(raw, sizeof raw);
    plain.SetPosition(0);
    if (FHeader.EncType == 0)
        AESCryptStreamECB(plain, stream, FKey.data(), FKey.size(), true);
    else
        AESCryptStreamCBC(plain, stream, FKey.data(), FKey.size(), true);
}

bool TCustomSettingsContainer::LoadFromFile(const std::string& fileName) {
    // The state of the previous load is reset first, even when the file turns out to be missing.
    // That case returns false with an empty LoadError, which tells it apart from a file that
    // failed to load.
    FModified = false;
    FFileName = fileName;
    FLoadError.clear();
    FDamagedCopy.clear();
    if (!FileExists(fileName)) return false;
    try {
        TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
        LoadFromStream(stream);
        return true;
    } catch (const std::exception& e) {
        LogCurrentException(lcSettings, "settings container " + fileName + " not loaded");
        FLoadError = e.what();
    } catch (...) {
        LogCurrentException(lcSettings, "settings container " + fileName + " not loaded");
        FLoadError = "Unknown error.";
    }
    // The stream was closed on leaving the try block, so the file can be opened again for copying.
    KeepDamagedCopy(fileName);
    return false;
}

// Works without raising on read or write errors, since it runs while a load failure is already
// being reported; they are logged and FDamagedCopy stays empty.
void TCustomSettingsContainer::KeepDamagedCopy(const std::string& fileName) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(fileName);
    } catch (...) {
        LogCurrentException(lcSettings, "no damaged copy of " + fileName);
        return;  // unreadable: nothing to copy, and LoadError says why
    }
    if (bytes.empty()) return;
    try {
        for (int n = 1; n < 100; ++n) {
            // For "a.dat" the names tried are "a.dat.damaged", "a.dat.damaged.2" and so on up to
            // ".99". When all are taken, no copy is made.
            const std::string name = fileName + ".damaged" + (n > 1 ? "." + IntToStr(n) : std::string());
            if (FileExists(name)) continue;  // an earlier copy stays
            SaveFileAtomically(name, bytes);
            // Set only once the copy is written, so a name here means the file was saved.
            FDamagedCopy = name;
            break;
        }
    } catch (...) {
        LogCurrentException(lcSettings, "no damaged copy of " + fileName);
        FDamagedCopy.clear();
    }
    WipeBytes(bytes);
}

void TCustomSettingsContainer::SaveToFile(const std::string& fileName) {
    TAtomicFileWriter writer(fileName);
    SaveToStream(writer.Stream());
    // Reached only when the whole container was written; an exception before it skips the commit
    // and leaves FModified as it was.
    writer.Commit();
    FModified = false;
}

}  // namespace nv
