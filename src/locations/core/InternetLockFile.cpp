/*
 * Names, writes, reads and compares the small text file that tells which computer last opened a
 * database. Writing goes from an identity and a time through BuildLockFile, which encrypts each
 * value by itself, to disk. Reading goes back through ParseLockFile into a TLockFileInfo, which
 * IsOwnLockFile holds against the identity. Writing reports failure by its result, while reading
 * raises when the file cannot be opened.
 */
#include "locations/core/InternetLockFile.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Log.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

std::string LockFileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.rfind('.');
    std::string base(path);
    // A dot counts only after the last slash, so "a.b/db" becomes "a.b/db.flg" and the folder name
    // stays whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) base.erase(dot);
    return base + ".flg";
}

std::string BuildLockFile(const TLockIdentity& me, TDateTime now) {
    return "Date=" + EncryptString(FormatDateTime("yyyy-mm-dd hh:nn:ss", now)) + "\r\n" + "IP=" +
           EncryptString(me.IP) + "\r\n" + "HDD=" + EncryptString(me.HDD) + "\r\n";
}

bool WriteLockFile(const std::string& path, const TLockIdentity& me, TDateTime now) {
    try {
        // Built before the stream opens, because opening truncates: if encryption raises, the old
        // file is still intact.
        const std::string text = BuildLockFile(me, now);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so the check below also catches a write that fails only at
        // that point.
        out.close();
        return !out.fail();
    } catch (const std::exception&) {
        LogCurrentException(lcPlatform, "lock file not written");
        return false;
    }
}

TLockFileInfo ParseLockFile(std::string_view text) {
    TLockFileInfo info;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string name(line.substr(0, eq));
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string* slot = name == "DATE" ? &info.Date : name == "IP" ? &info.IP : name == "HDD" ? &info.HDD : nullptr;
        // The first line of a name counts.
        if (!slot || !slot->empty()) continue;
        // A value that cannot be decrypted reads as empty, like a missing line, and parsing goes
        // on; a later line of the same name may then fill it.
        try {
            *slot = DecryptString(line.substr(eq + 1));
        } catch (const std::exception&) {
            LogCurrentException(lcPlatform, "lock file value not decrypted", LogLevel::Debug);
            slot->clear();
        }
    }
    return info;
}

TLockFileInfo ReadLockFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + path + "\".");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLockFile(text.str());
}

bool IsOwnLockFile(const TLockFileInfo& info, const TLockIdentity& me) {
    // The date takes no part, so a lock this computer wrote earlier still counts as its own.
    return info.IP == me.IP && info.HDD == me.HDD;
}

}  // namespace nv
