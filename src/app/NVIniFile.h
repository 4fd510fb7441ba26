// The ini file of the settings file and the administrator defaults: the
// in-memory ini file with a ranged integer read.
#pragma once

#include "base/IniFiles.h"

namespace nv {

class TNVIniFile : public TMemIniFile {
public:
    using TMemIniFile::ReadInteger;
    using TMemIniFile::TMemIniFile;

    // The plain integer read; def when the value lies outside low..high.
    int ReadInteger(std::string_view section, std::string_view ident, int def, int low, int high) const {
        const int v = TMemIniFile::ReadInteger(section, ident, def);
        return v < low || v > high ? def : v;
    }
};

}  // namespace nv
