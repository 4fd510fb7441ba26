/*
 * Keeps an INI file in memory as sections of lines, so that comments, blank lines and order
 * survive a load and save. FSections[0] holds what stands before the first header and must stay
 * present; the other sections follow in file order. LoadFromBytes picks FEncoding and hands UTF-8
 * to SetText; GetText and SaveToBytes go the other way. Changes stay in memory until UpdateFile
 * writes them. SetText sets FDamaged when it drops lines, and UpdateFile then copies the old file
 * aside first.
 */
#include "base/IniFiles.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"

namespace nv {

namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16LE = "\xFF\xFE";
constexpr std::string_view kBomUtf16BE = "\xFE\xFF";

// A line break inside a name or value would start a line of its own on the next load, perhaps a
// key or a header, so it becomes a blank.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return out;
}

bool HasNonAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // A single byte left over at the end is dropped. In little-endian order the bytes 41 00 give a
    // = 0x41, b = 0 and the unit 0x0041.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return Utf16ToUtf8(units);
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    const std::u16string units = Utf8ToUtf16(text);
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

}  // namespace

TMemIniFile::TMemIniFile(std::string fileName) : FFileName(std::move(fileName)) {
    if (FileExists(FFileName)) LoadFromBytes(ReadFileBytes(FFileName));
}

void TMemIniFile::Rename(std::string fileName, bool reload) {
    FFileName = std::move(fileName);
    // Without reload the contents stay and go to the new name at the next UpdateFile. With it the
    // encoding is reset too, since a missing file does not reach LoadFromBytes.
    if (!reload) return;
    Clear();
    FEncoding = TIniEncoding::ieAnsi;
    if (FileExists(FFileName)) LoadFromBytes(ReadFileBytes(FFileName));
}

const TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view name) const {
    // An empty name means the lines before the first header. The loop starts at 1, so a section
    // written as [] is not found by its empty name; of two sections with the same name the first
    // counts.
    if (name.empty()) return &FSections[0];
    for (size_t i = 1; i < FSections.size(); ++i)
        if (SameText(FSections[i].Name, name)) return &FSections[i];
    return nullptr;
}

TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view name) {
    // The cast to const picks the other overload; without it this one would call itself.
    return const_cast<TSection*>(static_cast<const TMemIniFile*>(this)->FindSection(name));
}

const TMemIniFile::TLine* TMemIniFile::FindLine(const TSection& s, std::string_view ident) {
    for (const TLine& l : s.Lines)
        if (l.IsKey && SameText(l.Name, ident)) return &l;
    return nullptr;
}

TMemIniFile::TSection& TMemIniFile::AddSection(std::string_view name) {
    // The returned reference points into FSections, so adding another section may invalidate it;
    // SetText takes the new one each time. Trimming makes [ a ] answer to "a" and be saved as [a].
    FSections.push_back(TSection{Trim(OneLine(name)), {}});
    return FSections.back();
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
    if (const TSection* s = FindSection(section))
        if (const TLine* l = FindLine(*s, ident)) return l->Value;
    return std::string(def);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
    const TSection* s = FindSection(section);
    const TLine* l = s ? FindLine(*s, ident) : nullptr;
    return l ? StrToIntDef(l->Value, def) : def;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
    const TSection* s = FindSection(section);
    const TLine* l = s ? FindLine(*s, ident) : nullptr;
    return l ? StrToFloatDefAny(l->Value, def) : def;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    TSection* s = FindSection(section);
    if (!s) s = &AddSection(section);
    // An existing key keeps its place and its RawName, and so its spelling and spacing in the
    // file; only the value changes.
    for (TLine& l : s->Lines)
        if (l.IsKey && SameText(l.Name, ident)) {
            l.Value = OneLine(value);
            return;
        }
    // A new key goes after the section's last non-blank line, so blank lines
    // that separate it from the next section stay at its end.
    size_t at = s->Lines.size();
    while (at > 0 && !s->Lines[at - 1].IsKey && Trim(s->Lines[at - 1].Raw).empty()) --at;
    TLine line;
    line.Name = Trim(OneLine(ident));
    // GetText writes RawName while lookups compare Name, so a new key needs both.
    line.RawName = line.Name;
    line.Value = OneLine(value);
    line.IsKey = true;
    s->Lines.insert(s->Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    WriteString(section, ident, FloatToStrSep(value, '.'));
}

bool TMemIniFile::SectionExists(std::string_view section) const {
    const TSection* s = FindSection(section);
    if (!s) return false;
    // A named section exists by its header alone; the part before the first header has none and
    // counts only when it holds a key.
    if (!section.empty()) return true;
    for (const TLine& l : s->Lines)
        if (l.IsKey) return true;
    return false;
}

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    const TSection* s = FindSection(section);
    return s && FindLine(*s, ident);
}

std::vector<std::string> TMemIniFile::ReadSections() const {
    std::vector<std::string> out;
    for (size_t i = 1; i < FSections.size(); ++i) out.push_back(FSections[i].Name);
    return out;
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> out;
    if (const TSection* s = FindSection(section))
        for (const TLine& l : s->Lines)
            if (l.IsKey) out.push_back(l.Name);
    return out;
}

std::vector<std::pair<std::string, std::string>> TMemIniFile::ReadSectionValues(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    if (const TSection* s = FindSection(section))
        for (const TLine& l : s->Lines)
            if (l.IsKey) out.emplace_back(l.Name, l.Value);
    return out;
}

void TMemIniFile::EraseSection(std::string_view section) {
    if (section.empty()) {
        // Emptied and not removed, because FindSection and SetText use FSections[0] without a
        // check.
        FSections[0].Lines.clear();
        return;
    }
    for (size_t i = 1; i < FSections.size(); ++i)
        if (SameText(FSections[i].Name, section)) {
            FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void TMemIniFile::ClearSection(std::string_view section) {
    if (TSection* s = FindSection(section)) s->Lines.clear();
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    TSection* s = FindSection(section);
    if (!s) return;
    for (auto it = s->Lines.begin(); it != s->Lines.end(); ++it)
        if (it->IsKey && SameText(it->Name, ident)) {
            s->Lines.erase(it);
            // The erase invalidates the iterator, so the loop must end here. Only the first match
            // goes; a second line with the same key is the one read from then on.
            return;
        }
}

void TMemIniFile::Clear() {
    FSections.assign(1, TSection{});
}

std::string TMemIniFile::GetText() const {
    const char* eol = FCrLf ? "\r\n" : "\n";
    std::string out;
    for (size_t i = 0; i < FSections.size(); ++i) {
        const TSection& s = FSections[i];
        if (i > 0) out += "[" + s.Name + "]" + eol;
        for (const TLine& l : s.Lines) {
            if (l.IsKey)
                out += l.RawName + "=" + l.Value;
            else
                out += l.Raw;
            out += eol;
        }
    }
    return out;
}

void TMemIniFile::SetText(std::string_view text) {
    Clear();
    FDamaged = false;
    // One CRLF anywhere sets the ending GetText gives to each line, the last included, so mixed
    // endings become uniform on saving.
    FCrLf = text.find("\r\n") != std::string_view::npos;

    TSection* cur = &FSections[0];
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        pos = end;
        // CR LF counts as one break, as does a lone CR or LF, so a CRLF file gains no blank lines.
        if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;

        // Control characters are no text: the line is dropped and the file counts as damaged.
        if (std::any_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\t'; })) {
            FDamaged = true;
            continue;
        }
        const std::string t = Trim(raw);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            cur = &AddSection(t.substr(1, t.size() - 2));
            continue;
        }
        TLine line;
        const size_t eq = raw.find('=');
        // The line is cut at the first "=", so a=b=c has the value b=c. Blanks around the "=" stay
        // in RawName and Value and are saved again, while lookups use the trimmed Name. Lines that
        // start with ";" or have no name before the "=" are kept in Raw and written back as they
        // were.
        if (!t.empty() && t.front() != ';' && eq != std::string_view::npos && !Trim(raw.substr(0, eq)).empty()) {
            line.IsKey = true;
            line.RawName = std::string(raw.substr(0, eq));
            line.Name = Trim(line.RawName);
            line.Value = std::string(raw.substr(eq + 1));
        } else {
            line.Raw = std::string(raw);
        }
        cur->Lines.push_back(std::move(line));
    }
}

void TMemIniFile::LoadFromBytes(std::string_view bytes) {
    // A byte order mark decides first. Without one, the bytes are taken as UTF-8 only if some lie
    // above 0x7F and the whole is valid; plain ASCII counts as ieAnsi, which SaveToBytes changes
    // when the text needs it.
    if (bytes.substr(0, 3) == kBomUtf8) {
        FEncoding = TIniEncoding::ieUtf8Bom;
        SetText(Utf8OrAnsiToUtf8(bytes.substr(3)));
    } else if (bytes.substr(0, 2) == kBomUtf16LE) {
        FEncoding = TIniEncoding::ieUtf16LE;
        SetText(DecodeUtf16(bytes.substr(2), false));
    } else if (bytes.substr(0, 2) == kBomUtf16BE) {
        FEncoding = TIniEncoding::ieUtf16BE;
        SetText(DecodeUtf16(bytes.substr(2), true));
    } else if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
        FEncoding = TIniEncoding::ieUtf8;
        SetText(bytes);
    } else {
        FEncoding = TIniEncoding::ieAnsi;
        SetText(AnsiToUtf8(bytes));
    }
}

std::string TMemIniFile::SaveToBytes() {
    const std::string text = GetText();
    switch (FEncoding) {
        case TIniEncoding::ieAnsi: {
            std::string ansi = Utf8ToAnsi(text);
            // Converting back shows whether a character was lost. If so, the text goes out as
            // UTF-8 with its mark, and FEncoding stays changed for later saves, which is why this
            // method cannot be const.
            if (AnsiToUtf8(ansi) == text) return ansi;
            FEncoding = TIniEncoding::ieUtf8Bom;
            return std::string(kBomUtf8) + text;
        }
        case TIniEncoding::ieUtf8:
            return text;
        case TIniEncoding::ieUtf8Bom:
            return std::string(kBomUtf8) + text;
        case TIniEncoding::ieUtf16LE:
            return std::string(kBomUtf16LE) + EncodeUtf16(text, false);
        case TIniEncoding::ieUtf16BE:
            return std::string(kBomUtf16BE) + EncodeUtf16(text, true);
    }
    return text;
}

void TMemIniFile::UpdateFile() {
    if (FFileName.empty()) throw EFCreateError("Cannot create file \"\".");
    // The dropped lines survive in the old file alone, so it is copied before being overwritten:
    // first to .damaged, then .damaged.2, up to .damaged.99.
    if (FDamaged && FileExists(FFileName)) {
        for (int n = 1; n < 100; ++n) {
            const std::string aside = FFileName + ".damaged" + (n > 1 ? "." + IntToStr(n) : std::string());
            if (FileExists(aside)) continue;  // an earlier copy stays
            SaveFileAtomically(aside, ReadFileBytes(FFileName));
            break;
        }
    }
    SaveFileAtomically(FFileName, SaveToBytes());
    // Cleared last, so a save that throws leaves the flag set for the next attempt.
    FDamaged = false;
}

}  // namespace nv
