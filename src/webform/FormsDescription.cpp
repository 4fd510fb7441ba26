/*
 * Describes web forms as XML, fills forms from such a description, and encrypts or decrypts the
 * text with a built-in key, as Base64. BuildFormsXML writes each form's fillable elements with
 * names, types and positions; FillFormsFromXML parses the text into a small node tree, finds the
 * form for each record and then the element for each field. The forms and indexes arrays run in
 * parallel, the second giving the number under which each form is known. Apart from EscapeXMLText,
 * the public functions catch exceptions, log them and return an empty string or false.
 */
#include "webform/FormsDescription.h"

#include <charconv>
#include <memory>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "base/XmlParser.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"

namespace nv {

namespace {

// Used both ways: other input types, such as hidden or checkbox, are neither described nor filled.
bool IsListedInputType(std::string_view type) {
    return SameText(type, "text") || SameText(type, "password") || SameText(type, "email");
}

std::string DescLine(std::string_view s) {
    return std::string(s) + "\r\n";
}

// One element of a returned description, its texts decoded and untrimmed
// (a value's blanks are the user's).
struct TDescNode {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Text;
    // Children are held by pointer so that a node keeps its address when the list grows;
    // ReadDescription keeps raw pointers to open nodes.
    std::vector<std::unique_ptr<TDescNode>> Children;
    // Returns the first match regardless of case, or null, which lets callers tell a missing
    // attribute from an empty one.
    const std::string* Attribute(std::string_view name) const {
        for (const auto& [n, v] : Attributes)
            if (SameText(n, name)) return &v;
        return nullptr;
    }
    const TDescNode* Child(std::string_view name) const {
        for (const auto& c : Children)
            if (SameText(c->Name, name)) return c.get();
        return nullptr;
    }
    ~TDescNode() { SecureZero(Text); }
};

// The five entities and character references; anything else stays as written.
std::string DecodeEntities(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const size_t semi = raw.find(';', i);
        // A name of at most 11 characters is accepted between "&" and ";", which leaves room for
        // the longest plain reference, "#x10FFFF". Otherwise the "&" is an ordinary character and
        // the scan goes on right after it.
        if (semi == std::string_view::npos || semi - i > 12) {
            out += raw[i];
            continue;
        }
        const std::string_view name = raw.substr(i + 1, semi - i - 1);
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
        bool done = false;
        for (const auto& [n, c] : kNamed)
            if (name == n) {
                out += c;
                done = true;
            }
        if (!done && name.size() > 1 && name[0] == '#') {
            // For "&#x41;" the name is "#x41", the digits are "41" and cp becomes 65, the letter
            // A.
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t cp = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The digits must be used up entirely, and zero, surrogates and values above the
            // Unicode range are refused; such a reference stays in the text as written.
            if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && cp > 0 && cp <= 0x10FFFF &&
                (cp < 0xD800 || cp > 0xDFFF)) {
                AppendUtf8(out, cp);
                done = true;
            }
        }
        if (!done) {
            out += raw[i];
            continue;
        }
        // Continues after the semicolon, so decoded output is not decoded again: "&amp;lt;" yields
        // "&lt;" and not "<".
        i = semi;
    }
    return out;
}

constexpr int kMaxDepth = 16;

// The document element of the text, or null when there is none.
std::unique_ptr<TDescNode> ReadDescription(std::string_view text) {
    TXmlTagReader reader(text);
    std::unique_ptr<TDescNode> root;
    // The path from the document element to the innermost open one. The tree owns the nodes; these
    // pointers only mark where the next child goes.
    std::vector<TDescNode*> open;
    for (;;) {
        const TXmlTagReader::TKind kind = reader.Next();
        // Text that stops early also ends the loop, and the tree built so far is returned.
        if (kind == TXmlTagReader::xtEnd || kind == TXmlTagReader::xtMore) break;
        if (kind == TXmlTagReader::xtDeclaration) continue;
        if (kind == TXmlTagReader::xtClose) {
            // Names of closing tags are not compared here: each one closes the innermost open
            // element, and one that comes before the document element is ignored.
            if (!open.empty()) open.pop_back();
            if (open.empty() && root) break;
            continue;
        }
        auto node = std::make_unique<TDescNode>();
        node->Name = std::string(reader.Name());
        std::string_view n, v;
        while (reader.NextAttribute(n, v)) node->Attributes.emplace_back(std::string(n), DecodeEntities(v));
        if (reader.HasText()) node->Text = DecodeEntities(reader.Text());
        TDescNode* raw = node.get();
        if (open.empty()) {
            if (root) break;  // a second document element: the first is the document
            root = std::move(node);
        } else {
            // The document element is level 1, so with 16 elements open a further child would be
            // level 17 and is refused. This also bounds the recursion when the tree is destroyed.
            if (open.size() >= kMaxDepth) throw Exception("The forms description is nested too deeply.");
            open.back()->Children.push_back(std::move(node));
        }
        // A self-closing element gets no closing tag, so pushing it would make its following
        // siblings its children.
        if (!reader.SelfClosing()) open.push_back(raw);
    }
    return root;
}

// Gives -1 when the attribute is missing or no number; for a field this matches no position, which
// leaves only the name to find it.
int IntAttribute(const TDescNode& node, std::string_view name) {
    const std::string* v = node.Attribute(name);
    return v ? StrToIntDef(Trim(*v), -1) : -1;
}

std::string TextAttribute(const TDescNode& node, std::string_view name) {
    const std::string* v = node.Attribute(name);
    return v ? *v : std::string();
}

// The form a record goes to: by name, unless the name is empty (two unnamed
// forms would both take the first one), else by form index.
IWebForm* TargetForm(const std::string& name, int index, const TFormsArray& forms, const TIndexesArray& indexes) {
    if (!name.empty())
        for (IWebForm* form : forms)
            if (SameText(form->Name(), name)) return form;
    // Also reached when a given name matches no form. The number is compared with the entries, not
    // with their positions: with indexes {4, 7}, a record with idx 7 goes to forms[1].
    for (size_t i = 0; i < forms.size() && i < indexes.size(); ++i)
        if (indexes[i] == index) return forms[i];
    return nullptr;
}

// Fills the first element that fits and stops. Name and position count equally, so for a text
// field "user" with idx 3, a text input named "user" at position 1 takes the value before position
// 3 is looked at.
void FillField(IWebForm& form, const std::string& name, const std::string& type, const std::string& value, int index) {
    const int length = form.Length();
    for (int c = 0; c < length; ++c) {
        const TElementKind kind = form.Kind(c);
        if (kind == TElementKind::ekInput) {
            const std::string elementType = form.ElementType(c);
            if (!SameText(elementType, type)) continue;
            // An empty name names no input: the position decides.
            if (!((!name.empty() && SameText(form.ElementName(c), name)) || c == index)) continue;
            // A match with a blank value or an unlisted type writes nothing and the search goes
            // on, so a blank value does not clear an input.
            if (IsListedInputType(elementType) && !Trim(value).empty()) {
                form.SetElementValue(c, value);
                return;
            }
        } else if (kind == TElementKind::ekSelect || kind == TElementKind::ekTextArea) {
            // Here the position alone is enough, whatever the type; name and type are compared
            // exactly, including case. Unlike an input, these elements also take an empty value.
            if ((!name.empty() && form.ElementType(c) == type && form.ElementName(c) == name) || c == index) {
                form.SetElementValue(c, value);
                return;
            }
        }
    }
}

// The built-in string key in a buffer of its own, overwritten with one
// random byte value when the buffer goes.
class TLocalKey {
public:
    TLocalKey() : FKey(BuiltinStringKey()) {}
    ~TLocalKey() {
        uint8_t fill = 0;
        try {
            // Drawing the byte may raise, which must not leave a destructor; fill then stays 0 and
            // the key is overwritten with zeros.
            SecureRandomBytes(&fill, 1);
        } catch (...) {
        }
        SecureZero(FKey.data(), FKey.size());
        for (uint8_t& b : FKey) b = fill;
        SecureZero(&fill, 1);
    }
    TLocalKey(const TLocalKey&) = delete;
    TLocalKey& operator=(const TLocalKey&) = delete;
    const uint8_t* data() const { return FKey.data(); }

private:
    TKey128 FKey;
};

void WipeStream(TMemoryStream& s) {
    if (s.Size() > 0) SecureZero(s.Memory(), static_cast<size_t>(s.Size()));
}

}  // namespace

std::string EscapeXMLText(std::string_view text) {
    // The ampersand has to go first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    std::string out = StringReplace(text, "&", "&amp;");
    out = StringReplace(out, "<", "&lt;");
    out = StringReplace(out, ">", "&gt;");
    out = StringReplace(out, "'", "&apos;");
    return StringReplace(out, "\"", "&quot;");
}

// Expects no null entries in forms. A failure yields an empty string, not a partial description.
std::string BuildFormsXML(const TFormsArray& forms, const TIndexesArray& indexes) {
    std::string xml;
    try {
        xml = DescLine(R"(<?xml version="1.0" encoding="unicode"?>)") + DescLine("<forms>");
        for (size_t f = 0; f < forms.size(); ++f) {
            IWebForm& form = *forms[f];
            // A form without an entry in indexes is still described, with the number -1.
            const int index = f < indexes.size() ? indexes[f] : -1;
            xml += DescLine("<formdata name=\"" + EscapeXMLText(form.Name()) + "\" idx=\"" + IntToStr(index) + "\">");
            xml += DescLine("<fields>");
            const int length = form.Length();
            for (int i = 0; i < length; ++i) {
                const TElementKind kind = form.Kind(i);
                // Skipped elements still count in idx: with a hidden input at 0 and a text input
                // at 1, the text input is written with idx 1, the position FillField compares.
                const bool listed = kind == TElementKind::ekSelect || kind == TElementKind::ekTextArea ||
                                    (kind == TElementKind::ekInput && IsListedInputType(form.ElementType(i)));
                if (!listed) continue;
                std::string value = form.ElementValue(i);
                xml += DescLine("<input name=\"" + EscapeXMLText(form.ElementName(i)) + "\" type=\"" +
                            EscapeXMLText(form.ElementType(i)) + "\" idx=\"" + IntToStr(i) + "\">" +
                            EscapeXMLText(value) + "</input>");
                SecureZero(value);
            }
            xml += DescLine("</fields>") + "</formdata>";
        }
        xml += "</forms>";
        return xml;
    } catch (...) {
        LogCurrentException(lcGui, "forms description not built");
        // The unfinished text may already contain field values, so it is wiped before being
        // dropped.
        SecureZero(xml);
        return {};
    }
}

bool FillFormsFromXML(std::string_view text, const TFormsArray& forms, const TIndexesArray& indexes) {
    try {
        const std::unique_ptr<TDescNode> root = ReadDescription(text);
        if (!root) throw Exception("The forms description has no document element.");
        for (const auto& record : root->Children) {
            const std::string name = TextAttribute(*record, "name");
            const int index = IntAttribute(*record, "idx");
            IWebForm* target = TargetForm(name, index, forms, indexes);
            // A record for a form that is not on the page is skipped without making the result
            // false.
            if (!target) continue;
            const TDescNode* fields = record->Child("fields");
            // Fields filled from earlier records keep their new values when this raises, so false
            // can mean partly filled.
            if (!fields) throw Exception("A form of the description has no fields.");
            for (const auto& field : fields->Children)
                FillField(*target, TextAttribute(*field, "name"), TextAttribute(*field, "type"), field->Text,
                          IntAttribute(*field, "idx"));
        }
        return true;
    } catch (...) {
        LogCurrentException(lcGui, "forms description not read to its end", LogLevel::Debug);
        return false;
    }
}

// Encrypts with AES in ECB mode under a 16-byte key and encodes the result as Base64;
// DecryptFormText undoes the two steps in reverse.
std::string EncryptFormText(std::string_view text) {
    TLocalKey key;
    TMemoryStream in(text), cipher, out;
    try {
        AESCryptStreamECB(in, cipher, key.data(), 16, true);
        // Encryption has just written this stream, so it is set back for the encoder to read it
        // from the first byte.
        cipher.SetPosition(0);
        Base64EncodeStream(cipher, out);
        std::string result = out.DataString();
        WipeStream(in);
        return result;
    } catch (...) {
        LogCurrentException(lcGui, "forms description not encrypted");
        // The input stream holds a copy of the plain text, so it is wiped on this path as on the
        // successful one.
        WipeStream(in);
        return {};
    }
}

std::string DecryptFormText(std::string_view text) {
    // Empty input is a normal case and gives an empty result without a log entry.
    if (text.empty()) return {};
    TLocalKey key;
    TMemoryStream in(text), cipher, plain;
    try {
        Base64DecodeStream(in, cipher);
        // AES works on blocks of 16 bytes: 24 decoded bytes leave a remainder of 8 and are refused
        // before any decryption.
        if (cipher.Size() == 0 || cipher.Size() % 16 != 0) throw Exception("The cipher text is no whole blocks.");
        cipher.SetPosition(0);
        AESCryptStreamECB(cipher, plain, key.data(), 16, false);
        std::string result = Utf8OrAnsiToUtf8(plain.View());
        WipeStream(plain);
        return result;
    } catch (...) {
        LogCurrentException(lcGui, "forms description not decrypted", LogLevel::Debug);
        // Decryption may have failed partway, with some plain text already in the stream.
        WipeStream(plain);
        return {};
    }
}

}  // namespace nv
