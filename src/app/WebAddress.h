// Web address routines: splitting, canonical form, combination, the host,
// root and file name of an address, internationalised host names, and a few
// folder and machine lookups. Plain routines without state; safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// Scheme numbers of split addresses.
enum TInternetScheme : int {
    isUnknown = -1,
    isFTP = 1,
    isHTTP = 3,
    isHTTPS = 4,
    isFILE = 5,
};

// Canonical-form flags.
enum : unsigned {
    icuEncodePercent = 0x00001000,  // escape "%" too
    icuBrowserMode = 0x02000000,    // escape nothing after "?" or "#"
    icuEncodeSpacesOnly = 0x04000000,
    icuNoMeta = 0x08000000,    // keep "." and ".." segments
    icuDecode = 0x10000000,    // decode escape sequences
    icuNoEncode = 0x20000000,  // add no escape sequences
};

// Limits of the parts of a split address.
constexpr size_t kMaxSchemeLength = 32;
constexpr size_t kMaxHostLength = 256;
constexpr size_t kMaxPathLength = 2084;

struct TURLComponents {
    std::string Scheme;
    TInternetScheme SchemeNo = isUnknown;
    std::string UserName;
    std::string Password;
    std::string HostName;  // IPv6 addresses without their brackets
    int Port = 0;          // the scheme's default when the address names none
    bool PortGiven = false;
    std::string Authority;  // as written: user information, host and port
    std::string URLPath;    // the path with what follows it ("?..." and "#...")
};

// Splits "scheme://[user[:password]@]host[:port][path]". With decode the
// user name, password, host and path have their escape sequences decoded
// (a sequence that would not give UTF-8 stays as written). False when the
// text is no such address or a part is longer than its limit.
bool CrackURL(std::string_view url, TURLComponents& parts, bool decode = true);
int DefaultPortOf(TInternetScheme scheme);

// The canonical form: "." and ".." path segments removed, and unsafe
// characters (blanks, controls, non-ASCII bytes, <>"{}|\^`) escaped, as the
// flags choose. No length limit applies.
std::string CanonicalizeURL(std::string_view url, unsigned flags);
// Percent-decoding; keeps the text as written when the result would not be UTF-8.
std::string DecodeURLEscapes(std::string_view text);

// The address with a scheme and the first label of its host in Punycode:
// "http://" goes in front of an address without "scheme://"; a leading
// "www." stays as it is. User name, password, port and path keep their
// escape sequences as written, so splitting the result gives them back.
std::string NormalizeIDNURL(std::string_view url);

// The host without a leading "www." (small letters only); for a FILE address
// the name of the folder that holds the file; the address itself when it
// cannot be split.
std::string ExtractHostName(std::string_view url);
// Scheme, "://" and host, escape sequences decoded; empty when the address
// cannot be split.
std::string ExtractURLRoot(std::string_view url);
// The last segment of the address's path (a backslash or colon inside it
// also starts a new part); def when the address cannot be split or its path
// is empty, the path followed by def when the path ends with "/".
std::string ExtractURLFileName(std::string_view url, std::string_view def);
// The relative address resolved against the base, escape sequences decoded
// and none added; the relative address unchanged when the base cannot be split.
std::string CombineURL(std::string_view base, std::string_view relative);
// The address splits and its scheme is HTTP, HTTPS or FILE.
bool IsBrowsableURL(std::string_view url);

// The machine's host name without its domain.
std::string GetLocalComputerName();
// The user's documents folder with a trailing separator.
std::string GetPersonalFolderPath();
// The user's configuration folder followed by "Orlimet/"; the program folder
// with a trailing separator when there is none.
std::string GetVendorAppDataFolder();

}  // namespace nv
