/*
 * Reads what a database header says before the key is known, derives the key from a password and
 * keeps documents in the zip container. For a peek, text is read in pieces until HeaderEnd finds
 * the header's end, and FillFromHeader parses that part into the record. KeyFromPassword works
 * with the derivation values found there, so the peek has to come first. The document methods open
 * LocalFileName anew on each call; loading and saving also need Key and EncType to be set.
 */
#include "database/format/CurFile.h"

#include <functional>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/model/Info2Item.h"
#include "base/XmlParser.h"
#include "database/format/ZipContainer.h"

namespace nv {

namespace {

constexpr size_t kPeekPiece = 8192;

// Tells "<data>" from a longer name such as "<database>". The cast keeps bytes above 127 from
// turning negative and passing as blanks.
bool IsTagEnd(char c) {
    return c == '>' || c == '/' || static_cast<unsigned char>(c) <= 32;
}

// Where the header of a database text ends: just past "</header>", or at
// the start of the data element when the header was never closed. npos
// while neither has been read yet.
size_t HeaderEnd(const std::string& text, size_t from) {
    if (const size_t at = FindText(text, "</header", from); at != std::string::npos) {
        const size_t gt = text.find('>', at);
        // A closing tag whose ">" has not arrived yet counts as not ended, so that another piece
        // is read.
        return gt == std::string::npos ? std::string::npos : gt + 1;
    }
    // A "<data" at the very end of the text is passed over too, since the byte after it decides;
    // the overlap of the next search finds it again.
    for (size_t at = FindText(text, "<data", from); at != std::string::npos; at = FindText(text, "<data", at + 1))
        if (at + 5 < text.size() && IsTagEnd(text[at + 5])) return at;
    return std::string::npos;
}

// Reads pieces until the header has ended or the source is exhausted;
// returns the text up to the header's end.
std::string ReadHeaderText(const std::function<size_t(char*, size_t)>& read) {
    std::string text;
    // Where the next search starts: 16 bytes before the end of the text held, more than "</header"
    // (8) or "<data" with the byte after it (6) takes. After a first piece of 8192 bytes the
    // second search starts at 8176.
    size_t scanned = 0;
    char buf[kPeekPiece];
    for (;;) {
        const size_t n = read(buf, sizeof buf);
        if (n == 0) return text;
        text.append(buf, n);
        const size_t end = HeaderEnd(text, scanned);
        if (end != std::string::npos) {
            text.resize(end);
            return text;
        }
        // A marker may straddle two pieces.
        scanned = text.size() > 16 ? text.size() - 16 : 0;
    }
}

// The text usually stops right after the header, with the root still open, so this relies on the
// parser accepting an unclosed root.
void FillFromHeader(TCurFile& file, const std::string& text) {
    TXmlParser parser;
    TMemoryStream stream(text);
    parser.LoadFromStream(stream);
    // Wipes the parser's own buffer only; the nodes stay readable below.
    parser.SecureClear();
    const TXmlNode* root = parser.Root.get();
    if (!root || root->ChildNodes.empty()) throw EInvalidFileFormat();
    const TXmlNode* h = root->GetChildNode("header");
    if (!h) throw EInvalidFileFormat();
    // A missing element reads like an empty one. The views point into the parser's nodes, so what
    // the record keeps is copied into strings.
    auto value = [&](std::string_view name) {
        const TXmlNode* n = h->GetChildNode(name);
        return n ? n->Text.view() : std::string_view();
    };
    // Falls back to def for text that is no number and for one beyond 32 bits: "3000000000" gives
    // def, not a wrapped negative.
    auto integer = [&](std::string_view name, int32_t def) {
        int64_t v;
        if (!ParseFileInteger(value(name), v) || v < INT32_MIN || v > INT32_MAX) return def;
        return static_cast<int32_t>(v);
    };
    bool offline = false;
    if (!ParseFileBoolean(value("offline"), offline)) offline = false;
    TDateTime serverTime = 0;
    if (!ParseDayNumber(value("servertime"), serverTime)) serverTime = 0;
    file.AuthType = static_cast<TAuthenticationType>(integer("authtype", 0));
    file.EncType = static_cast<TEncryptionType>(integer("enctype", 0));
    file.KDFType = static_cast<TKDFType>(integer("kdftype", 0));
    file.KDFSalt = std::string(value("fingerprint"));
    // May raise EKDFIterationsOutOfRange; the four fields above are then already set and those
    // below keep their old values.
    file.KDFIterations = KDFIterationsOf(value("kdfiterations"));
    file.Offline = offline;
    file.Comments = std::string(value("comments"));
    file.Hint = std::string(value("hint"));
    file.NVServer = std::string(value("nvserver"));
    file.ServerPort = integer("serverport", 0);
    file.ServerTime = serverTime;
    file.ServerUser = std::string(value("serveruser"));
}

}  // namespace

void TCurFile::GetInfoFromStream(TStream& stream) {
    // Rewinds on every way out, exceptions included. A failing rewind is logged and swallowed,
    // because an exception leaving a destructor would end the program.
    struct TRewind {
        TStream& S;
        ~TRewind() {
            try {
                S.SetPosition(0);
            } catch (...) {
                LogCurrentException(lcFormat, "file info: stream not rewound");
            }
        }
    } rewind{stream};
    stream.SetPosition(0);
    const std::string text = ReadHeaderText([&](char* buf, size_t n) {
        const int64_t got = stream.Read(buf, static_cast<int64_t>(n));
        return got > 0 ? static_cast<size_t>(got) : size_t{0};
    });
    FillFromHeader(*this, text);
}

void TCurFile::GetInfoFromFile(const std::string& fileName) {
    if (FileType == ftPSWD) {
        TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
        GetInfoFromStream(file);
    } else if (FileType == ftPSWE) {
        TZipReader zip(fileName);
        const int64_t index = zip.Locate(kContainerDatabaseEntry);
        if (index < 0) throw EInvalidFileFormat();
        size_t scanned = 0;
        bool ended = false;
        // Returning true asks for more of the entry. The search overlaps by 16 bytes for the same
        // reason as in ReadHeaderText.
        std::string text = zip.ReadWhile(index, [&](const std::string& sofar) {
            if (sofar.empty()) return true;
            ended = HeaderEnd(sofar, scanned) != std::string::npos;
            scanned = sofar.size() > 16 ? sofar.size() - 16 : 0;
            return !ended;
        }, kMaxZipDatabaseSize);
        // Searched again from the start, since the text may run on past the header; without an end
        // all of it is parsed.
        const size_t end = HeaderEnd(text, 0);
        if (end != std::string::npos) text.resize(end);
        FillFromHeader(*this, text);
    }
}

// The key is only returned: the caller has to store it in Key before documents are loaded or
// saved.
TKey256 TCurFile::KeyFromPassword(std::string_view password, const TKey256* externalKey,
                                  const std::atomic<bool>* cancel) const {
    TKey256 key{};
    DeriveKey(key, password, externalKey, KDFType, KDFSalt, KDFIterations, cancel);
    return key;
}

bool TCurFile::IsDocumentInDB(const TInfo2Item& item) const {
    const TZipReader zip(LocalFileName);
    return zip.Locate(item.GetDocumentNameInDB()) >= 0;
}

void TCurFile::LoadDocumentFromDB(const TInfo2Item& item, TStream& stream) const {
    const TZipReader zip(LocalFileName);
    const int64_t index = zip.Locate(item.GetDocumentNameInDB());
    if (index < 0) throw Exception("No such file");
    TMemoryStream sealed(zip.Read(index));
    DecryptDecompressStream(sealed, stream, Key, EncType);
}

void TCurFile::SaveDocumentToDB(const TInfo2Item& item, TStream& stream) const {
    TMemoryStream sealed;
    // Sealed before the container is touched, so a failure here leaves the file as it was.
    CompressEncryptStream(stream, sealed, Key, EncType);
    std::unique_ptr<TZipReader> old;
    if (FileExists(LocalFileName) && DetectFileType(LocalFileName) == ftPSWE)
        old = std::make_unique<TZipReader>(LocalFileName);
    TZipWriter writer(LocalFileName);
    // Every entry is copied, an earlier version of this document included, so replacing that one
    // is left to Add.
    if (old)
        for (int64_t i = 0; i < old->Count(); ++i) writer.Copy(*old, i);
    writer.Add(item.GetDocumentNameInDB(), sealed.DataString());
    writer.Commit();
}

void TCurFile::DeleteDocumentFromDB(const TInfo2Item& item) const {
    if (!FileExists(LocalFileName)) return;
    const TZipReader old(LocalFileName);
    const int64_t index = old.Locate(item.GetDocumentNameInDB());
    if (index < 0) return;
    // An entry is removed by writing the container anew without it; the early returns above spare
    // that work when there is nothing to remove.
    TZipWriter writer(LocalFileName);
    for (int64_t i = 0; i < old.Count(); ++i)
        if (i != index) writer.Copy(old, i);
    writer.Commit();
}

}  // namespace nv
