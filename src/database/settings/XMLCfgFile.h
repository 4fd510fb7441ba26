// An ini-like configuration store (sections, keys, typed values with
// defaults) kept as an XML document: root "Configuration", one element per
// section, one child element per key holding the value as text. Names are
// stored with every character other than an ASCII letter or digit replaced by
// "_". Nothing raises to the caller except an explicit Save.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

struct _xmlDoc;

namespace nv {

class TXMLCfgFile {
public:
    // The program's path with the extension ".cfg".
    TXMLCfgFile();
    explicit TXMLCfgFile(const std::string& fileName);
    // Saves when modified, ignoring any error.
    ~TXMLCfgFile();
    TXMLCfgFile(const TXMLCfgFile&) = delete;
    TXMLCfgFile& operator=(const TXMLCfgFile&) = delete;

    // Loads the file when it exists; a missing or malformed file gives an
    // empty configuration. The remembered file name does not change.
    void LoadFromFile(const std::string& fileName);
    // Writes the remembered file when the document changed since loading
    // (temporary file, flush, rename); raises on failure.
    void Save();
    // Removes all sections.
    void Clear();

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // Whether the key is stored, also with an empty value (which the reads
    // answer with their default).
    bool KeyExists(std::string_view section, std::string_view key) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    double ReadFloat(std::string_view section, std::string_view key, double def) const;
    TDateTime ReadDateTime(std::string_view section, std::string_view key, TDateTime def) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void WriteDateTime(std::string_view section, std::string_view key, TDateTime value);

    void DeleteKey(std::string_view section, std::string_view key);

    const std::string& FileName() const { return FFileName; }
    bool Modified() const { return FModified; }

    // The stored form of a section or key name.
    static std::string EncodeName(std::string_view name);

private:
    std::string FFileName;
    _xmlDoc* FXMLDoc = nullptr;
    bool FModified = false;
};

}  // namespace nv
