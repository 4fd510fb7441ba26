/*
 * Keeps settings as a two-level XML tree of sections and keys in memory, through libxml2, and
 * writes it back to its file when it has changed. The constructor loads the file or starts an
 * empty document, so a root element exists from then on. The typed readers and writers convert to
 * and from text and pass through ReadString and WriteString; readers fall back to the caller's
 * default. Writers alter only the tree and set FModified, which Save, also called by the
 * destructor, checks before it touches the disk.
 */
#include "database/settings/XMLCfgFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <climits>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"

namespace nv {

namespace {

// Used only for a new document; a loaded one keeps its root, whatever the name.
const char kRootName[] = "Configuration";
// TryParseDateTime has this layout built in by position, so the two must change together.
const char kDateTimeFormat[] = "dd.mm.yyyy hh:nn:ss";

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// EncodeName yields only ASCII letters, digits and "_", so an empty name or a leading digit is all
// that can still break XML's naming rules: "2nd key" becomes "2nd_key" and is refused.
bool IsValidName(const std::string& encoded) {
    return !encoded.empty() && !(encoded[0] >= '0' && encoded[0] <= '9');
}

// Text that an XML 1.0 document can hold and read back.
bool IsXmlText(std::string_view s) {
    // The length limit comes from libxml2, which takes an int; valid UTF-8 is required before the
    // loop decodes it.
    if (s.size() > INT_MAX || !IsValidUtf8(s)) return false;
    for (size_t pos = 0; pos < s.size();) {
        const char32_t c = NextCodePoint(s, pos);
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF) return false;
    }
    return true;
}

// Takes a null parent so that calls can be nested: a missing section simply yields a missing key.
// The first match wins, with case respected.
xmlNode* FindElement(xmlNode* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (xmlNode* n = parent->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(n->name)) return n;
    return nullptr;
}

// On success the parent owns the new node; if it cannot be attached, it is freed here.
xmlNode* AppendElement(xmlDoc* doc, xmlNode* parent, const std::string& name) {
    xmlNode* n = xmlNewDocNode(doc, nullptr, X(name.c_str()), nullptr);
    if (!n) return nullptr;
    if (!xmlAddChild(parent, n)) {
        xmlFreeNode(n);
        return nullptr;
    }
    return n;
}

// "dd.mm.yyyy hh:nn:ss" or "dd.mm.yyyy", exactly.
bool TryParseDateTime(std::string_view text, TDateTime& out) {
    auto number = [&](size_t pos, size_t len, int& v) {
        v = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        return true;
    };
    int d, m, y, h = 0, n = 0, sec = 0;
    // The length is checked first because everything after it reads fixed positions.
    if (text.size() != 10 && text.size() != 19) return false;
    if (text[2] != '.' || text[5] != '.' || !number(0, 2, d) || !number(3, 2, m) || !number(6, 4, y)) return false;
    if (text.size() == 19 && (text[10] != ' ' || text[13] != ':' || text[16] != ':' || !number(11, 2, h) ||
                              !number(14, 2, n) || !number(17, 2, sec)))
        return false;
    TDateTime date, time;
    if (!TryEncodeDate(y, m, d, date) || !TryEncodeTime(h, n, sec, 0, time)) return false;
    // The time of day counts away from zero: for day -2 at 06:00 the result is -2 - 0.25 = -2.25,
    // not -1.75.
    out = date < 0 ? date - time : date + time;
    return true;
}

std::string ProgramConfigName() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("norvane");
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts only within the last path part: "/opt/tool.bin" gives "/opt/tool.cfg", while
    // "/opt/app.d/tool" gives "/opt/app.d/tool.cfg".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path + ".cfg";
}

}  // namespace

// Applied to section and key names alike, on reading and writing. The mapping is not reversible:
// "Main Window" and "Main.Window" both become "Main_Window" and address the same element.
std::string TXMLCfgFile::EncodeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t pos = 0; pos < name.size();) {
        const char32_t c = NextCodePoint(name, pos);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            // One "_" per UTF-16 code unit, as the stored files count characters.
            out += c >= 0x10000 ? "__" : "_";
        }
    }
    return out;
}

TXMLCfgFile::TXMLCfgFile() : TXMLCfgFile(ProgramConfigName()) {}

TXMLCfgFile::TXMLCfgFile(const std::string& fileName) : FFileName(fileName) {
    xmlInitParser();
    // Does not raise for a missing or malformed file but starts empty, so a null document
    // afterwards means libxml2 could not create one.
    LoadFromFile(fileName);
    if (!FXMLDoc) throw Exception("Cannot create the XML document.");
}

TXMLCfgFile::~TXMLCfgFile() {
    try {
        Save();
    } catch (...) {
        // A destructor cannot raise: the changes are lost, the log says so.
        LogCurrentException(lcSettings, "configuration " + FFileName + " not saved");
    }
    if (FXMLDoc) xmlFreeDoc(FXMLDoc);
}

// Builds the new tree aside and swaps it in at the end; if even an empty document cannot be made,
// the old tree stays. FFileName is not changed, so Save keeps writing to the constructor's file.
void TXMLCfgFile::LoadFromFile(const std::string& fileName) {
    xmlDoc* doc = nullptr;
    try {
        if (FileExists(fileName)) {
            const std::string bytes = ReadFileBytes(fileName);
            // xmlReadMemory takes its size as an int. Dropping blank nodes lets Save indent the
            // document afresh.
            if (bytes.size() <= INT_MAX)
                doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            if (!doc) nvWarning(lcSettings) << "configuration " << fileName << " is no XML document; starting empty";
        }
    } catch (...) {
        LogCurrentException(lcSettings, "configuration " + fileName + " not read; starting empty");
        doc = nullptr;
    }
    if (!doc) doc = xmlNewDoc(X("1.0"));
    if (!doc) return;
    if (!xmlDocGetRootElement(doc)) {
        xmlNode* root = xmlNewDocNode(doc, nullptr, X(kRootName), nullptr);
        if (!root) {
            xmlFreeDoc(doc);
            return;
        }
        xmlDocSetRootElement(doc, root);
    }
    // Unsaved changes in the old tree are discarded with it, hence the cleared flag.
    if (FXMLDoc) xmlFreeDoc(FXMLDoc);
    FXMLDoc = doc;
    FModified = false;
}

void TXMLCfgFile::Save() {
    if (!FModified || !FXMLDoc) return;
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(FXMLDoc, &mem, &size, "UTF-8", 1);
    if (!mem) throw EWriteError("Cannot write the XML document.");
    // Copied so that libxml2's buffer can be freed before the file write, which may raise.
    const std::string bytes(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
    xmlFree(mem);
    SaveFileAtomically(FFileName, bytes);
    // Cleared only after the write succeeded, so a failed save can be tried again.
    FModified = false;
}

void TXMLCfgFile::Clear() {
    xmlNode* root = FXMLDoc ? xmlDocGetRootElement(FXMLDoc) : nullptr;
    if (!root) return;
    // The root itself stays, as WriteString needs it. An already empty document is not marked as
    // changed.
    while (xmlNode* n = root->children) {
        xmlUnlinkNode(n);
        xmlFreeNode(n);
        FModified = true;
    }
}

std::string TXMLCfgFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    xmlNode* root = FXMLDoc ? xmlDocGetRootElement(FXMLDoc) : nullptr;
    xmlNode* k = FindElement(FindElement(root, EncodeName(section)), EncodeName(key));
    if (!k) return std::string(def);
    std::string text;
    // Text and CDATA pieces are joined, since a value may be split over several nodes; comments
    // between them are skipped.
    for (xmlNode* n = k->children; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) return std::string(def);  // not a single text
        if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content)
            text += reinterpret_cast<const char*>(n->content);
    }
    // An empty value reads as the default, just like a missing key; KeyExists tells the two apart.
    return text.empty() ? std::string(def) : text;
}

bool TXMLCfgFile::KeyExists(std::string_view section, std::string_view key) const {
    xmlNode* root = FXMLDoc ? xmlDocGetRootElement(FXMLDoc) : nullptr;
    return FindElement(FindElement(root, EncodeName(section)), EncodeName(key)) != nullptr;
}

int TXMLCfgFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    return StrToIntDef(ReadString(section, key, IntToStr(def)), def);
}

bool TXMLCfgFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // Only the low byte decides: 1, 2 and -1 read as true, 0 and 256 as false.
    return (ReadInteger(section, key, def ? 1 : 0) & 0xFF) != 0;
}

double TXMLCfgFile::ReadFloat(std::string_view section, std::string_view key, double def) const {
    const std::string text = ReadString(section, key, FloatToStrSep(def, '.'));
    double v;
    // The point is the only decimal separator here.
    if (text.find(',') != std::string::npos || !TryStrToFloatAny(text, v) || !std::isfinite(v)) return def;
    return v;
}

TDateTime TXMLCfgFile::ReadDateTime(std::string_view section, std::string_view key, TDateTime def) const {
    const std::string text = ReadString(section, key, FormatDateTime(kDateTimeFormat, def));
    TDateTime v;
    // Text in another layout, such as "2024-01-31", gives the default.
    return TryParseDateTime(text, v) ? v : def;
}

// Creates section and key as needed and replaces the key's content. Names or values XML cannot
// hold are ignored without an error, so a caller that must know has to read the value back.
void TXMLCfgFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    xmlNode* root = FXMLDoc ? xmlDocGetRootElement(FXMLDoc) : nullptr;
    if (!root) return;
    const std::string sectionName = EncodeName(section);
    if (!IsValidName(sectionName)) return;
    xmlNode* s = FindElement(root, sectionName);
    if (!s) {
        s = AppendElement(FXMLDoc, root, sectionName);
        if (!s) return;
        FModified = true;
    }
    const std::string keyName = EncodeName(key);
    if (!IsValidName(keyName) || !IsXmlText(value)) return;
    xmlNode* k = FindElement(s, keyName);
    if (!k) {
        k = AppendElement(FXMLDoc, s, keyName);
        if (!k) return;
        FModified = true;
    }
    // The new text is made before the old content goes, so a failed allocation leaves the old
    // value. It is passed raw; "&" and "<" are escaped when the document is dumped.
    xmlNode* text =
        xmlNewDocTextLen(FXMLDoc, reinterpret_cast<const xmlChar*>(value.data()), static_cast<int>(value.size()));
    if (!text) return;
    while (xmlNode* n = k->children) {
        xmlUnlinkNode(n);
        xmlFreeNode(n);
    }
    xmlAddChild(k, text);
    FModified = true;
}

void TXMLCfgFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, IntToStr(value));
}

void TXMLCfgFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // The digits ReadBool expects, as it reads through ReadInteger.
    WriteString(section, key, value ? "1" : "0");
}

void TXMLCfgFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    // The point matches ReadFloat, which answers a comma with the default; the encrypted settings
    // containers use the comma instead.
    WriteString(section, key, FloatToStrSep(value, '.'));
}

void TXMLCfgFile::WriteDateTime(std::string_view section, std::string_view key, TDateTime value) {
    WriteString(section, key, FormatDateTime(kDateTimeFormat, value));
}

// Does nothing, and sets no flag, when section or key is missing. The section element stays even
// when its last key goes.
void TXMLCfgFile::DeleteKey(std::string_view section, std::string_view key) {
    xmlNode* root = FXMLDoc ? xmlDocGetRootElement(FXMLDoc) : nullptr;
    xmlNode* k = FindElement(FindElement(root, EncodeName(section)), EncodeName(key));
    if (!k) return;
    // libxml2 does not detach a node on freeing it, so it must be unlinked first or the tree would
    // keep a dangling pointer.
    xmlUnlinkNode(k);
    xmlFreeNode(k);
    FModified = true;
}

}  // namespace nv
