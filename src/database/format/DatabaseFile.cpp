/*
 * Converts the format's numbers, dates and flags from and to text, and wraps TPassFile for loading
 * and saving whole databases. The three Parse functions return false and leave the value untouched
 * on bad text, so callers can apply their own default, while KDFIterationsOf raises for a count
 * out of range. Loading by file or password ends in LoadPassFileFromStream, which rewinds, reads,
 * logs failures and finishes with Loaded.
 */
#include "database/format/DatabaseFile.h"

#include <charconv>
#include <cmath>

#include "base/StaleTempFiles.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/PassFile.h"

namespace nv {

std::string DayNumberText(TDateTime value) {
    return FloatToStrSep(value, ',');
}

bool ParseDayNumber(std::string_view text, TDateTime& value) {
    if (text.empty() || text.size() > 64 || text.find('.') != std::string_view::npos) return false;
    char buf[65];
    size_t n = 0;
    // With full stops refused above, swapping the comma is unambiguous: "45000,5" is read as
    // 45000.5, while "1,2,3" stops at its second comma and fails.
    for (char c : text) buf[n++] = c == ',' ? '.' : c;
    const char* b = buf;
    const char* e = buf + n;
    if (*b == '+') ++b;
    double v = 0;
    const auto r = std::from_chars(b, e, v, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseFileInteger(std::string_view text, int64_t& value) {
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars takes a minus sign but no plus sign.
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    int64_t v = 0;
    const auto r = std::from_chars(b, e, v);
    // Trailing characters, blanks included, and numbers beyond 64 bits fail.
    if (r.ec != std::errc() || r.ptr != e) return false;
    value = v;
    return true;
}

int32_t KDFIterationsOf(std::string_view text) {
    const std::string_view value = TrimView(text);
    int64_t v = 0;
    if (ParseFileInteger(value, v)) {
        // Checked in 64 bits before narrowing: 4294971392 would otherwise shrink to a
        // harmless-looking 4096.
        if (!KDFIterationsAllowed(v)) throw EKDFIterationsOutOfRange(value);
        return static_cast<int32_t>(v);
    }
    // Digits that no 64-bit number holds are a count out of range too.
    std::string_view digits = value;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
        throw EKDFIterationsOutOfRange(value);
    return 4096;
}

bool ParseFileBoolean(std::string_view text, bool& value) {
    int64_t n = 0;
    if (ParseFileInteger(text, n)) {
        value = n != 0;
        return true;
    }
    if (SameText(text, "true")) {
        value = true;
        return true;
    }
    if (SameText(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

std::unique_ptr<TPassFile> LoadPassFileFromStream(TStream& stream, const TKey256& key) {
    auto db = std::make_unique<TPassFile>();
    stream.SetPosition(0);
    try {
        // A wrong key is an everyday event and is logged as information only; its handler has to
        // stand before the general one.
        db->LoadFromStream(stream, key);
    } catch (const EInvalidPassword&) {
        LogCurrentException(lcFormat, "database not opened", LogLevel::Info);
        throw;
    } catch (const Exception&) {
        LogCurrentException(lcFormat, "database not read");
        throw;
    }
    db->Loaded();
    nvDebug(lcFormat) << "database read: data format " << db->DataFormat << ", encryption " << db->EncType
                      << ", key derivation " << db->KDFType << (db->Compressed ? ", compressed" : "");
    return db;
}

std::unique_ptr<TPassFile> LoadPassFileWithPassword(TStream& stream, std::string_view password,
                                                    const TKey256* externalKey) {
    TKey256 key{};
    try {
        // The header's own derivation values are not consulted. A database with others needs its
        // key from TCurFile::KeyFromPassword.
        DeriveKey(key, password, externalKey, kdfLMD, {}, 4096);
        auto db = LoadPassFileFromStream(stream, key);
        ClearKey(key);
        return db;
    } catch (...) {
        ClearKey(key);
        throw;
    }
}

std::unique_ptr<TPassFile> LoadPassFileFromFile(const std::string& fileName, const TKey256& key) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    auto db = LoadPassFileFromStream(file, key);
    // Reached only after a successful load, so a failed one leaves the temporary files in place.
    RemoveStaleTempFiles(fileName, ::time(nullptr));
    return db;
}

void SavePassFileToStream(TStream& stream, TPassFile& database, const TKey256& key) {
    database.SaveToStream(stream, true, key);
}

void SavePassFileToFile(const std::string& fileName, const TKey256& key, TPassFile& database) {
    database.SaveToFile(fileName, true, key);
}

}  // namespace nv
