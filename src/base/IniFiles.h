// In-memory ini file: the whole file is read when the object is created on a
// path, reads and writes work on memory, and the file is written back only by
// UpdateFile. Lines keep their order and text (comments and blank lines too);
// values are stored verbatim, without escaping or quoting. Section and key
// names match without regard to ASCII case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nv {

// How the file's bytes are encoded. A byte-order mark selects UTF-8 or
// UTF-16, and the file is written back the same way. A file without a mark is
// read as UTF-8 when it is valid UTF-8 with non-ASCII bytes, otherwise as
// Windows-1252, which is also the encoding of a new file.
enum class TIniEncoding { ieAnsi, ieUtf8, ieUtf8Bom, ieUtf16LE, ieUtf16BE };

class TMemIniFile {
public:
    // An empty image without a file.
    TMemIniFile() = default;
    // Reads the file when it exists; a missing file gives an empty image.
    // Raises EFOpenError when the file exists but cannot be read.
    explicit TMemIniFile(std::string fileName);
    virtual ~TMemIniFile() = default;
    TMemIniFile(const TMemIniFile&) = default;
    TMemIniFile& operator=(const TMemIniFile&) = default;
    TMemIniFile(TMemIniFile&&) = default;
    TMemIniFile& operator=(TMemIniFile&&) = default;

    const std::string& FileName() const { return FFileName; }
    // Points the object at another file; with reload the image is read from it.
    void Rename(std::string fileName, bool reload);

    TIniEncoding Encoding() const { return FEncoding; }
    void SetEncoding(TIniEncoding encoding) { FEncoding = encoding; }

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives def.
    int ReadInteger(std::string_view section, std::string_view ident, int def) const;
    // An integer; any value other than 0 is true.
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    // "." or "," as the decimal separator.
    double ReadFloat(std::string_view section, std::string_view ident, double def) const;

    // Line breaks in names and values would split the line: they become blanks.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, int value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);  // "1" / "0"
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    // Names of the sections (the unnamed part before the first header is left out).
    std::vector<std::string> ReadSections() const;
    // Key names of a section in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // Key names and values of a section in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
    void EraseSection(std::string_view section);
    // Removes the section's lines but keeps its place in the file.
    void ClearSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view ident);
    void Clear();

    // The image as UTF-8 text, and its replacement by a text.
    std::string GetText() const;
    void SetText(std::string_view text);
    // The image from file bytes (encoding detected) and to file bytes.
    void LoadFromBytes(std::string_view bytes);
    std::string SaveToBytes();

    // Writes the image to FileName: temporary file beside it, then rename.
    // Windows-1252 that cannot hold every character is written as UTF-8 with
    // a byte-order mark instead, so nothing is lost. A damaged file on disk
    // is first copied aside as "<file>.damaged" (".damaged.2", ... when one
    // is there already).
    void UpdateFile();
    // The text read held lines with control characters (garbage); they were
    // left out.
    bool Damaged() const { return FDamaged; }

private:
    struct TLine {
        std::string Name;     // trimmed; empty for a raw line
        std::string RawName;  // the text before "=" as written
        std::string Value;
        std::string Raw;  // comment, blank line or line without "="
        bool IsKey = false;
    };
    struct TSection {
        std::string Name;
        std::vector<TLine> Lines;
    };

    const TSection* FindSection(std::string_view name) const;
    TSection* FindSection(std::string_view name);
    static const TLine* FindLine(const TSection& s, std::string_view ident);
    TSection& AddSection(std::string_view name);

    std::string FFileName;
    // Sections[0] is the unnamed part before the first header.
    std::vector<TSection> FSections{TSection{}};
    TIniEncoding FEncoding = TIniEncoding::ieAnsi;
    bool FCrLf = false;
    bool FDamaged = false;
};

}  // namespace nv
