/*
 * Encrypts and decrypts short texts with AES and Base64, and holds text helpers for entries:
 * fingerprints, dates, unique names, URLs and placeholders. CryptString tries a stack-buffer path
 * for 16-byte keys and leaves whatever that declines to the stream form. EncryptString and
 * DecryptString add the built-in key and turn an exception into a log entry and an empty result;
 * the variants with an entry key fall back on them. Cached AES contexts and the pool of random
 * bytes belong to one thread each, so they need no lock.
 */
#include "database/crypto/StringCrypt.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/StrUtils.h"
#include "base/StringList.h"
#include "base/Utf8.h"
#include "database/crypto/BuiltinKeys.h"

namespace nv {

namespace {

// Protected texts up to this many Base64 characters are decrypted without streams.
constexpr size_t kShortText = 1024;
// Four Base64 characters carry three bytes, so 1024 characters decode to at most 768 bytes.
constexpr size_t kShortBytes = kShortText / 4 * 3;

// The contexts of the built-in string key, made once per thread and made
// again only when the key is replaced.
TAESContext* BuiltinContext(bool encrypt) {
    struct TCached {
        TAESContext Ctx;
        TKey128 Key{};
        bool Ready = false;
    };
    // One slot for each direction. The returned pointer refers to the calling thread's slot and
    // must not be handed to another thread.
    thread_local TCached cached[2];
    TCached& c = cached[encrypt ? 1 : 0];
    const TKey128& key = BuiltinStringKey();
    // Comparing the key itself on each call is what notices a replaced built-in key.
    if (!c.Ready || c.Key != key) {
        AESInitKey(key.data(), key.size(), c.Ctx, encrypt);
        c.Key = key;
        c.Ready = true;
    }
    return &c.Ctx;
}

TAESContext* BuiltinDecryptContext() {
    return BuiltinContext(false);
}

// The encrypt side of CryptString for a short text with a 16-byte key, with
// the stream framing (the whole blocks, then one holding the rest and its
// length) in a buffer on the stack that is wiped afterwards.
bool EncryptShortText(std::string_view text, const uint8_t* key, std::string& out) {
    // The framing always adds at least one byte. 767 bytes fill the buffer exactly (752 in whole
    // blocks plus 16), while 768 would need 784.
    if (text.size() >= kShortBytes) return false;
    uint8_t buf[kShortBytes];
    // A destructor wipes the buffer on every way out, exceptions included.
    struct Wiper {
        uint8_t* p;
        ~Wiper() { SecureZero(p, kShortBytes); }
    } wipe{buf};
    const size_t whole = text.size() / 16 * 16;
    std::memcpy(buf, text.data(), text.size());
    // Between 1 and 16 bytes are cleared, so the last byte is always free for the length. A text
    // of 20 bytes gives two blocks: the second holds 4 bytes, 11 zeros and the value 4. A text of
    // 16 bytes gets a second block of zeros alone.
    std::memset(buf + text.size(), 0, whole + 16 - text.size());
    buf[whole + 15] = static_cast<uint8_t>(text.size() % 16);
    const size_t blocks = whole / 16 + 1;
    TAESContext local;
    TAESContext* ctx = &local;
    // Compares addresses, not contents. An equal key stored elsewhere just sets up a local context
    // and gives the same ciphertext.
    if (key == BuiltinStringKey().data()) ctx = BuiltinContext(true);
    else AESInitKey(key, 16, local, true);
    ctx->CryptBlocks(buf, blocks);
    out = Base64Encode(std::string_view(reinterpret_cast<const char*>(buf), blocks * 16));
    return true;
}

// The decrypt side of CryptString for a short text with a 16-byte key, in a
// buffer on the stack that is wiped afterwards. False for anything the
// streamed form must handle (long text, bad Base64, no whole block, a result
// that is no UTF-8), so that its result or error stays the only one.
template <class Text>
bool DecryptShortText(std::string_view text, const uint8_t* key, Text& out) {
    if (text.size() > kShortText) return false;
    uint8_t buf[kShortBytes];
    struct Wiper {
        uint8_t* p;
        ~Wiper() { SecureZero(p, kShortBytes); }
    } wipe{buf};
    size_t n = 0;
    if (!Base64DecodeInto(text, buf, sizeof buf, n) || n < 16) return false;
    // As the stream framing: the whole blocks, the last of them length-tagged, any rest ignored.
    const size_t blocks = n / 16;
    const bool builtin = key == BuiltinStringKey().data();
    TAESContext local;
    TAESContext* ctx = builtin ? BuiltinDecryptContext() : &local;
    if (!builtin) AESInitKey(key, 16, local, false);
    ctx->CryptBlocks(buf, blocks);
    const size_t last = (blocks - 1) * 16;
    // A damaged length byte may hold up to 255; the limit of 16 keeps the result inside the
    // decrypted blocks.
    const size_t length = last + std::min<size_t>(buf[last + 15], 16);
    const std::string_view plain(reinterpret_cast<const char*>(buf), length);
    if (!IsValidUtf8(plain)) return false;
    out.assign(plain);
    return true;
}

}  // namespace

std::string CryptString(std::string_view text, const uint8_t* key, size_t keyLen, bool encrypt) {
    if (text.empty()) return {};
    if (keyLen == 16) {
        std::string out;
        // A false return is no error here; it only passes the text on to the stream form.
        if (encrypt ? EncryptShortText(text, key, out) : DecryptShortText(text, key, out)) return out;
    }
    return CryptStringStreamed(text, key, keyLen, encrypt);
}

std::string CryptStringStreamed(std::string_view text, const uint8_t* key, size_t keyLen, bool encrypt) {
    if (text.empty()) return {};
    TMemoryStream in(text), out;
    // Declared after the streams, so the destructors run before those of the streams, while the
    // memory still exists.
    struct Wiper {
        TMemoryStream& s;
        ~Wiper() { WipeBytes(s.Memory(), static_cast<size_t>(s.Size())); }
    } wipeIn{in}, wipeOut{out};
    if (encrypt) {
        TMemoryStream cipher;
        AESCryptStreamECB(in, cipher, key, keyLen, true);
        // Writing leaves the position at the end, so the stream is rewound before it is read.
        cipher.SetPosition(0);
        Base64EncodeStream(cipher, out);
        return out.DataString();
    }
    TMemoryStream cipher;
    Base64DecodeStream(in, cipher);
    cipher.SetPosition(0);
    AESCryptStreamECB(cipher, out, key, keyLen, false);
    return DecodeUtf8Strict(out.View());
}

std::string EncryptString(std::string_view text) {
    try {
        return CryptString(text, BuiltinStringKey().data(), 16, true);
    } catch (...) {
        LogCurrentException(lcDatabase, "text not encrypted");
        // The caller cannot tell this from the result for an empty text; only the log shows the
        // difference.
        return {};
    }
}

std::string DecryptString(std::string_view text) {
    try {
        return CryptString(text, BuiltinStringKey().data(), 16, false);
    } catch (...) {
        LogCurrentException(lcDatabase, "text not decrypted");
        return {};
    }
}

void DecryptStringInto(std::string_view text, TSecureString& out) {
    out.clear();
    if (text.empty()) return;
    try {
        // Decrypts straight into the secure string. Only the longer way below passes through an
        // ordinary string, which is wiped afterwards.
        if (DecryptShortText(text, BuiltinStringKey().data(), out)) return;
    } catch (...) {
        out.clear();  // the streamed form below gives the error its say
    }
    std::string plain = DecryptString(text);
    out.assign(plain);
    SecureClear(plain);
}

std::string EncryptStringWithKey(std::string_view text, const TKey128* key) {
    if (!key) return EncryptString(text);
    try {
        return CryptString(text, key->data(), 16, true);
    } catch (...) {
        LogCurrentException(lcDatabase, "text not encrypted with the entry key; the built-in key instead");
        // The text is then under the built-in key, which DecryptStringWithKey tries second.
        return EncryptString(text);
    }
}

std::string DecryptStringWithKey(std::string_view text, const TKey128* key) {
    if (text.empty()) return {};
    if (!key) return DecryptString(text);
    // The built-in key gets its turn only when the entry key's attempt throws.
    try {
        return CryptString(text, key->data(), 16, false);
    } catch (...) {
        LogCurrentException(lcDatabase, "text not decrypted with the entry key; the built-in key instead",
                            LogLevel::Debug);
        return DecryptString(text);
    }
}

// A stricter test than DecryptShortText: the data must be whole blocks, the length byte at most
// 15, the filler zero and the text UTF-8. It tries a single key, the built-in one only when key is
// null, so the caller learns whether that key fits. An empty text counts as success.
bool TryDecryptStringWithKey(std::string_view text, const TKey128* key, std::string& out) {
    out.clear();
    if (text.empty()) return true;
    std::string data;
    struct Wiper {
        std::string& s;
        ~Wiper() { WipeBytes(s); }
    } wipeData{data};
    try {
        data = Base64Decode(text);
        if (data.empty() || data.size() % 16 != 0) return false;
        TAESContext ctx;
        AESInitKey(key ? key->data() : BuiltinStringKey().data(), 16, ctx, false);
        ctx.CryptBlocks(reinterpret_cast<uint8_t*>(data.data()), data.size() / 16);
        const size_t last = data.size() - 16;
        const auto length = static_cast<uint8_t>(data[last + 15]);
        if (length > 15) return false;
        // With a length of 4, bytes 4 to 14 of the last block must be zero. Decryption with a
        // wrong key is very unlikely to produce that.
        for (size_t i = last + length; i < last + 15; ++i)
            if (data[i] != 0) return false;
        const std::string_view plain(data.data(), last + length);
        if (!IsValidUtf8(plain)) return false;
        out.assign(plain);
        return true;
    } catch (...) {
        LogCurrentException(lcDatabase, "text not decrypted", LogLevel::Debug);
        WipeBytes(out);
        out.clear();
        return false;
    }
}

namespace {

// Bumped in a forked child, so that it never hands out its parent's pool.
std::atomic<unsigned> gForkGeneration{0};

unsigned ForkGeneration() {
    // Initialization of a static local runs once even with several threads, so the fork handler is
    // registered a single time.
    static const bool registered = [] {
        pthread_atfork(nullptr, nullptr, [] { gForkGeneration.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)registered;
    return gForkGeneration.load(std::memory_order_relaxed);
}

// Fingerprints name entries, they guard nothing: their random bytes come
// from a pool per thread, drawn 4 KB at a time (an import makes thousands).
void FingerPrintBytes(uint8_t* out) {
    struct TPool {
        uint8_t Bytes[4096];
        // Starts as used up, so that a thread's first call fills the pool.
        size_t Used = sizeof Bytes;
        unsigned Generation = 0;
    };
    thread_local TPool pool;
    const unsigned generation = ForkGeneration();
    // One filling serves 256 fingerprints, and since 4096 is a multiple of 16, Used meets the size
    // exactly. The generation differs in a forked child, which inherits a copy of the pool and
    // must draw afresh.
    if (pool.Used == sizeof pool.Bytes || pool.Generation != generation) {
        SecureRandomBytes(pool.Bytes, sizeof pool.Bytes);
        // Updated only after the draw has succeeded, so if it throws, the next call tries again.
        pool.Used = 0;
        pool.Generation = generation;
    }
    std::memcpy(out, pool.Bytes + pool.Used, 16);
    pool.Used += 16;
}

}  // namespace

std::string NewFingerPrint() {
    uint8_t g[16];
    try {
        FingerPrintBytes(g);
        // The masks replace only the marked bits: 0xA7 becomes 0x47 here, and 0xFF becomes 0xBF in
        // the line below.
        g[6] = static_cast<uint8_t>((g[6] & 0x0F) | 0x40);  // version 4
        g[8] = static_cast<uint8_t>((g[8] & 0x3F) | 0x80);  // RFC 4122 variant
    } catch (...) {
        LogCurrentException(lcDatabase, "text not decrypted", LogLevel::Debug);
        // Without the secure source the value is built from the time of day, the day number and
        // ordinary random numbers.
        const TDateTime now = Now();
        const auto ms = static_cast<uint32_t>((now - std::trunc(now)) * kMSecsPerDay);
        const auto day = static_cast<uint16_t>(static_cast<int64_t>(now));
        const auto r = static_cast<uint16_t>(Random(65536));
        const uint8_t head[8] = {static_cast<uint8_t>(ms >> 24), static_cast<uint8_t>(ms >> 16),
                                 static_cast<uint8_t>(ms >> 8),  static_cast<uint8_t>(ms),
                                 static_cast<uint8_t>(day >> 8), static_cast<uint8_t>(day),
                                 static_cast<uint8_t>(r >> 8),   static_cast<uint8_t>(r)};
        std::memcpy(g, head, 8);
        for (int i = 8; i < 16; ++i) g[i] = static_cast<uint8_t>(Random(256));
    }
    // XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out(36, '-');
    for (size_t i = 0, at = 0; i < 16; ++i) {
        // The dashes are already in the string; stepping over them before bytes 4, 6, 8 and 10
        // gives the groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) ++at;
        out[at++] = kDigits[g[i] >> 4];
        out[at++] = kDigits[g[i] & 15];
    }
    return out;
}

std::string EscapeXML(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    EscapeXMLKeepEdgesTo(text, [&](std::string_view chunk) { out.append(chunk); });
    return out;
}

std::string EscapeBackslashes(std::string_view text) {
    return StringReplace(Trim(text), "\\", "\\\\");
}

namespace {
// One fixed-position field: false when the number is out of its range.
bool DateField(std::string_view text, size_t pos1, size_t len, int def, int lo, int hi, int& value) {
    value = def;
    if (pos1 - 1 < text.size()) {
        const std::string_view part = text.substr(pos1 - 1, len);
        const std::string t = Trim(part);
        int v = 0;
        const char* b = t.data();
        const char* e = t.data() + t.size();
        // from_chars does not accept a leading plus sign.
        if (!t.empty() && *b == '+') ++b;
        auto r = std::from_chars(b, e, v);
        if (!t.empty() && r.ec == std::errc() && r.ptr == e)
            value = v;
        else if (!t.empty() && r.ec == std::errc::result_out_of_range)
            return false;
    }
    return value >= lo && value <= hi;
}
}  // namespace

TDateTime ParseDateTimeText(std::string_view text, TDateTime def) {
    int d, m, y, h, n, s;
    // Reads fixed columns and never looks at the separators: "05.03.2021 14:07:09" has its day at
    // 1, month at 4, year at 7 and time from 12. Without a time the result is midnight, and
    // without a year it is 1899.
    if (!DateField(text, 1, 2, 1, 1, 31, d) || !DateField(text, 4, 2, 1, 1, 12, m) ||
        !DateField(text, 7, 4, 1899, 1899, 2899, y) || !DateField(text, 12, 2, 0, 0, 23, h) ||
        !DateField(text, 15, 2, 0, 0, 59, n) || !DateField(text, 18, 2, 0, 0, 59, s))
        return def;
    TDateTime date, time;
    // The ranges above let 31 February through; the encoding step refuses it. For the sum below,
    // day -2 at 06:00 becomes -2.25, not -1.75.
    if (!TryEncodeDate(y, m, d, date) || !TryEncodeTime(h, n, s, 0, time)) return def;
    // Before the epoch the fraction still counts forward from midnight.
    return date < 0 ? date - time : date + time;
}

TDateTime ParseDateText(std::string_view text, TDateTime def) {
    int d, m, y;
    // The same columns as in ParseDateTimeText; whatever follows the year is ignored.
    if (!DateField(text, 1, 2, 1, 1, 31, d) || !DateField(text, 4, 2, 1, 1, 12, m) ||
        !DateField(text, 7, 4, 1899, 1899, 2899, y))
        return def;
    TDateTime date;
    return TryEncodeDate(y, m, d, date) ? date : def;
}

std::string MakeUniqueName(const std::vector<std::string>& names, std::string_view name) {
    TStringList used(true, false);
    for (const auto& n : names) used.Add(n);
    if (used.IndexOf(name) < 0) return std::string(name);
    // Numbering starts at 2: with "Mail" and "Mail (2)" taken the result is "Mail (3)". The loop
    // ends because the list is finite.
    for (int n = 2;; ++n) {
        std::string candidate = std::string(name) + " (" + std::to_string(n) + ")";
        if (used.IndexOf(candidate) < 0) return candidate;
    }
}

namespace {
std::string_view SkipScheme(std::string_view url) {
    const size_t www = url.find("://www.");
    if (www != std::string_view::npos) return url.substr(www + 7);
    const size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) return url.substr(scheme + 3);
    return url;
}
// Returns a view into the caller's text, so the functions below copy it into a string before they
// return.
std::string_view CutAt(std::string_view s, const char* chars) {
    const size_t p = s.find_first_of(chars);
    return p == std::string_view::npos ? s : s.substr(0, p);
}
}  // namespace

std::string NormalizeURL(std::string_view url) {
    std::string_view s = CutAt(SkipScheme(url), "#&;?");
    // Drops the last path part: "host/a/b?x=1" becomes "host/a". Without a slash the whole text
    // stays.
    const size_t slash = s.find_last_of("/\\");
    if (slash != std::string_view::npos) s = s.substr(0, slash);
    return std::string(s);
}

std::string StripURLForCompare(std::string_view url) {
    // Unlike NormalizeURL this keeps the full path, so "host/a" and "host/b" differ while
    // "host/a?x=1" and "host/a#top" are equal.
    return std::string(CutAt(SkipScheme(url), "#&;?"));
}

std::string ExtractURLHost(std::string_view url) {
    // The colon is among the stops, so a port goes too: "host:8080/a" gives "host".
    return std::string(CutAt(SkipScheme(url), "#&/:;?\\"));
}

bool SameURL(std::string_view a, std::string_view b) {
    return SameText(StripURLForCompare(a), StripURLForCompare(b));
}

std::string ExpandPlaceholders(std::string_view text, const IPlaceholderSource& entry) {
    std::string result(text);
    // The value is fetched only when its tag occurs, so the password is not asked for without
    // need. The steps work one after another on the same string, so a tag inside an inserted value
    // is expanded as well if its own step comes later.
    if (ContainsText(result, "<USER>"))
        result = StringReplace(result, "<USER>", entry.PlaceholderUserName(), rfReplaceAll | rfIgnoreCase);
    if (ContainsText(result, "<PASS>"))
        result = StringReplace(result, "<PASS>", entry.PlaceholderPassword(), rfReplaceAll | rfIgnoreCase);
    for (int i = 0; i < entry.PlaceholderFieldCount(); ++i) {
        const std::string tag = "<" + entry.PlaceholderFieldName(i) + ">";
        if (ContainsText(result, tag))
            result = StringReplace(result, tag, entry.PlaceholderFieldValue(i), rfReplaceAll | rfIgnoreCase);
    }
    return result;
}

std::string ExpandItemURL(const IPlaceholderSource& entry) {
    return ExpandPlaceholders(entry.PlaceholderURL(), entry);
}

}  // namespace nv
