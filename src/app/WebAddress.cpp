/*
 * Splits web addresses into parts and builds new addresses from them. CrackURL is the base: the
 * routines that extract or combine call it first and return a default, an empty text or their
 * input when it fails. Those that build an address join the parts and hand the text to
 * CanonicalizeURL, which splits it again, removes dot segments, then decodes, then escapes, as the
 * flags choose. Decoding the parts comes after splitting, so that an escaped separator such as
 * "%40" cannot move the border between them.
 */
#include "app/WebAddress.h"

#include <cctype>

#include "app/Locations.h"
#include "app/Punycode.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

bool IsSchemeChar(char c, bool first) {
    // The character functions of the C library are defined for unsigned char values only; a
    // negative char from a UTF-8 byte must not reach them.
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

// "scheme:" in front, with a scheme of at least two characters (so that a
// drive letter is no scheme).
bool HasScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // The colon's index is the scheme's length, so "C:" stops here with 1. A host with a port,
    // such as "localhost:8080", does pass, which is why callers that need an address also look for
    // "//".
    if (colon == std::string_view::npos || colon < 2 || colon > kMaxSchemeLength) return false;
    for (size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(url[i], i == 0)) return false;
    return true;
}

TInternetScheme SchemeNumber(std::string_view scheme) {
    if (SameText(scheme, "http")) return isHTTP;
    if (SameText(scheme, "https")) return isHTTPS;
    if (SameText(scheme, "file")) return isFILE;
    if (SameText(scheme, "ftp")) return isFTP;
    return isUnknown;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsUnsafe(unsigned char c) {
    // "%" is not in the set, so escapes already present are not escaped a second time unless
    // icuEncodePercent asks for it. From 0x7F up, the bytes of multi-byte UTF-8 characters are all
    // included.
    return c <= 0x20 || c >= 0x7F ||
           std::string_view("<>\"{}|\\^`").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string EncodeUnsafe(std::string_view s, unsigned flags) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    bool inExtra = false;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Once set, inExtra stays set to the end, so in browser mode the first "?" or "#" and all
        // that follows go out unchanged.
        if ((flags & icuBrowserMode) && (ch == '?' || ch == '#')) inExtra = true;
        const bool escape =
            !inExtra &&
            ((flags & icuEncodeSpacesOnly) ? c == ' ' : IsUnsafe(c) || ((flags & icuEncodePercent) && ch == '%'));
        if (escape) {
            // Works byte by byte: a two-byte character C3 A9 becomes "%C3%A9".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// RFC 3986, 5.2.4, on the part of the path before "?" or "#".
std::string RemoveDotSegments(std::string_view pathWithExtra) {
    // The query and fragment are split off first, so dots in something like "?next=../a" are not
    // taken for segments.
    const size_t extraAt = pathWithExtra.find_first_of("?#");
    std::string_view in = pathWithExtra.substr(0, extraAt);
    const std::string_view extra =
        extraAt == std::string_view::npos ? std::string_view() : pathWithExtra.substr(extraAt);
    std::string input(in), out;
    // Each round shortens input and moves finished segments to out. "/a/b/../c" runs so: "/a" and
    // "/b" move to out, "/../c" turns into "/c" and takes "/b" off again, "/c" is appended, giving
    // "/a/c".
    while (!input.empty()) {
        if (input.rfind("../", 0) == 0) {
            input.erase(0, 3);
        } else if (input.rfind("./", 0) == 0) {
            input.erase(0, 2);
        } else if (input.rfind("/./", 0) == 0) {
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.rfind("/../", 0) == 0 || input == "/..") {
            // Cutting three characters keeps the slash that starts the next segment. At the root
            // out is empty and there is nothing to take off, so "/../x" gives "/x".
            input = input == "/.." ? "/" : input.substr(3);
            const size_t p = out.rfind('/');
            out.erase(p == std::string::npos ? 0 : p);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            // The search starts behind a leading slash, so that a segment moves together with the
            // slash in front of it.
            const size_t next = input.find('/', input[0] == '/' ? 1 : 0);
            out += input.substr(0, next);
            input.erase(0, next == std::string::npos ? input.size() : next);
        }
    }
    return out + std::string(extra);
}

std::string HostForURL(const std::string& host) {
    // CrackURL takes the brackets off an IPv6 address; without them its colons would read as a
    // port separator when the text is split again.
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

int DefaultPortOf(TInternetScheme scheme) {
    switch (scheme) {
        case isHTTP:
            return 80;
        case isHTTPS:
            return 443;
        case isFTP:
            return 21;
        default:
            return 0;
    }
}

std::string DecodeURLEscapes(std::string_view text) {
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must lie inside the text, so a "%" or "%4" at the end stays as it is.
        // The text is decoded once: "%2541" becomes "%41" and not "A".
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            const char c = static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            if (c != '\0') {  // a decoded NUL would cut the text short in file and system calls
                out += c;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    // The fallback concerns the whole text: one sequence that breaks UTF-8, as in "a%20b%FF",
    // leaves the good ones encoded too.
    return IsValidUtf8(out) ? out : std::string(text);
}

bool CrackURL(std::string_view url, TURLComponents& parts, bool decode) {
    // The parts are cleared first, but a later failure can leave some of them filled, so they mean
    // something only after true.
    parts = TURLComponents{};
    if (!HasScheme(url)) return false;
    const size_t colon = url.find(':');
    if (url.substr(colon + 1, 2) != "//") return false;
    const std::string_view rest = url.substr(colon + 3);
    const size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    const std::string_view path = end == std::string_view::npos ? std::string_view() : rest.substr(end);

    std::string_view hostPort = authority;
    // The last "@" ends the user information, so one inside a password does not cut the host. The
    // first ":" in it ends the user name, so a password may hold colons.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view userInfo = authority.substr(0, at);
        hostPort = authority.substr(at + 1);
        const size_t pc = userInfo.find(':');
        parts.UserName = std::string(userInfo.substr(0, pc));
        if (pc != std::string_view::npos) parts.Password = std::string(userInfo.substr(pc + 1));
    }
    std::string_view host = hostPort, portText;
    // Inside brackets colons belong to the address; a port can only follow the closing bracket,
    // and anything else there is an error.
    if (!hostPort.empty() && hostPort[0] == '[') {
        const size_t close = hostPort.find(']');
        if (close == std::string_view::npos) return false;
        host = hostPort.substr(1, close - 1);
        const std::string_view after = hostPort.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return false;
            portText = after.substr(1);
        }
    } else {
        const size_t pc = hostPort.rfind(':');
        if (pc != std::string_view::npos) {
            host = hostPort.substr(0, pc);
            portText = hostPort.substr(pc + 1);
        }
    }
    parts.Scheme = std::string(url.substr(0, colon));
    parts.SchemeNo = SchemeNumber(parts.Scheme);
    if (!portText.empty()) {
        // At most five digits keep port within 99999, so the int cannot overflow before the range
        // test. A bare "host:" has an empty port text and gets the default port with PortGiven
        // false.
        if (portText.size() > 5) return false;
        int port = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return false;
            port = port * 10 + (c - '0');
        }
        if (port > 65535) return false;
        parts.Port = port;
        parts.PortGiven = true;
    } else {
        parts.Port = DefaultPortOf(parts.SchemeNo);
    }
    if (host.empty() && (parts.SchemeNo == isHTTP || parts.SchemeNo == isHTTPS || parts.SchemeNo == isFTP))
        return false;
    // The lengths are measured on the text as written, before escapes are decoded.
    if (host.size() > kMaxHostLength || path.size() > kMaxPathLength) return false;
    parts.HostName = std::string(host);
    parts.Authority = std::string(authority);
    parts.URLPath = std::string(path);
    if (decode) {
        parts.UserName = DecodeURLEscapes(parts.UserName);
        parts.Password = DecodeURLEscapes(parts.Password);
        parts.HostName = DecodeURLEscapes(parts.HostName);
        parts.URLPath = DecodeURLEscapes(parts.URLPath);
    }
    return true;
}

std::string CanonicalizeURL(std::string_view url, unsigned flags) {
    TURLComponents c;
    std::string out;
    if (CrackURL(url, c, false))
        out = c.Scheme + "://" + c.Authority + ((flags & icuNoMeta) ? c.URLPath : RemoveDotSegments(c.URLPath));
    else
        out = std::string(url);
    // Decoding must come before encoding: the other way round it would undo the escapes just
    // added. An address that cannot be split goes through these two steps as well.
    if (flags & icuDecode) out = DecodeURLEscapes(out);
    if (!(flags & icuNoEncode)) out = EncodeUnsafe(out, flags);
    return out;
}

std::string NormalizeIDNURL(std::string_view url) {
    // "http://" goes in front of an address without a scheme of its own; one
    // that names another scheme (or writes it in capitals) keeps it.
    std::string result(url);
    if (!HasScheme(url) || url.substr(url.find(':') + 1, 2) != "//") result = "http://" + result;
    TURLComponents c;
    if (!CrackURL(result, c, false)) return result;

    // The host alone is decoded, because Punycode needs the real characters and not their escapes;
    // the other parts were split without decoding.
    std::string host = DecodeURLEscapes(c.HostName), www;
    if (host.rfind("www.", 0) == 0) {
        www = "www.";
        host.erase(0, 4);
    }
    const size_t dot = host.find('.');
    const std::string label = host.substr(0, dot);
    const std::string rest = dot == std::string::npos ? std::string() : host.substr(dot);

    std::string out = c.Scheme + "://";
    if (!c.UserName.empty()) {
        out += c.UserName;
        if (!c.Password.empty()) out += ":" + c.Password;
        out += "@";
    }
    out += HostForURL(www + PunycodeEncodeLabel(label) + rest);
    // A port equal to the scheme's default is dropped: ":443" disappears from an HTTPS address,
    // ":8443" stays.
    if (c.PortGiven && c.Port != DefaultPortOf(c.SchemeNo)) out += ":" + IntToStr(c.Port);
    out += c.URLPath;
    return CanonicalizeURL(out, icuNoEncode);
}

std::string ExtractHostName(std::string_view url) {
    TURLComponents c;
    if (!CrackURL(url, c)) return std::string(url);
    if (c.SchemeNo == isFILE) {
        const size_t last = c.URLPath.find_last_of("/\\");
        if (last == std::string::npos) return {};
        const std::string folder = c.URLPath.substr(0, last);
        const size_t prev = folder.find_last_of("/\\");
        return prev == std::string::npos ? folder : folder.substr(prev + 1);
    }
    std::string host = c.HostName;
    if (host.rfind("www.", 0) == 0) host.erase(0, 4);
    return host;
}

std::string ExtractURLRoot(std::string_view url) {
    TURLComponents c;
    if (!CrackURL(url, c)) return {};
    // User information and port are left out of the root.
    return CanonicalizeURL(c.Scheme + "://" + HostForURL(c.HostName), icuDecode | icuNoEncode);
}

std::string ExtractURLFileName(std::string_view url, std::string_view def) {
    TURLComponents c;
    if (!CrackURL(url, c)) return std::string(def);
    if (c.SchemeNo == isFILE) {
        const size_t p = c.URLPath.find_last_of("/\\:");
        return p == std::string::npos ? c.URLPath : c.URLPath.substr(p + 1);
    }
    std::string path = c.URLPath;
    if (path.empty()) return std::string(def);
    // With def "index.html", "/docs/" gives "index.html", while "/docs" gives "docs".
    if (path.back() == '/') path += def;
    std::string name = path.substr(path.rfind('/') + 1);
    const size_t p = name.find_last_of("\\:");
    return p == std::string::npos ? name : name.substr(p + 1);
}

std::string CombineURL(std::string_view base, std::string_view relative) {
    TURLComponents b;
    // The base is split without decoding, so that its escapes are decoded once, in the final
    // CanonicalizeURL.
    if (!CrackURL(base, b, false)) return std::string(relative);
    if (HasScheme(relative)) return CanonicalizeURL(relative, icuDecode | icuNoEncode);

    const std::string prefix = b.Scheme + "://" + b.Authority;
    const size_t extraAt = b.URLPath.find_first_of("?#");
    const std::string path = b.URLPath.substr(0, extraAt);
    const size_t fragAt = b.URLPath.find('#');
    // A query or fragment replaces just its own part of the base: "?" keeps the path, while "#"
    // and an empty address keep path and query. The base's fragment is dropped in every case.
    const std::string withQuery = b.URLPath.substr(0, fragAt);
    const std::string rel(relative);
    std::string result;
    // This test must stand before the one for a single "/", which would take a "//host/path" for a
    // path on the base's host.
    if (rel.rfind("//", 0) == 0)
        result = b.Scheme + ":" + rel;
    else if (rel.empty())
        result = prefix + withQuery;
    else if (rel[0] == '/')
        result = prefix + rel;
    else if (rel[0] == '?')
        result = prefix + path + rel;
    else if (rel[0] == '#')
        result = prefix + withQuery + rel;
    else {
        // The last segment of the base gives way: "/a/b.html" with "../c.png" makes "/a/../c.png",
        // which CanonicalizeURL reduces to "/c.png". A base without a path gets a "/" in between.
        const size_t slash = path.rfind('/');
        result = prefix + (slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1)) + rel;
    }
    return CanonicalizeURL(result, icuDecode | icuNoEncode);
}

bool IsBrowsableURL(std::string_view url) {
    TURLComponents c;
    return CrackURL(url, c) && (c.SchemeNo == isHTTP || c.SchemeNo == isHTTPS || c.SchemeNo == isFILE);
}

std::string GetLocalComputerName() {
    const std::string host = GetHostName();
    // Without a dot, find gives npos and substr returns the whole name.
    return host.substr(0, host.find('.'));
}

std::string GetPersonalFolderPath() {
    return GetMyDocumentsFolder();
}

std::string GetVendorAppDataFolder() {
    const std::string config = GetUserConfigFolder();
    if (config.empty()) return IncludeTrailingPathDelimiter(GetProgramFolder());
    return JoinPath(config, "Orlimet/");
}

}  // namespace nv
