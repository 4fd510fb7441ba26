/*
 * Derives texts that identify the user and the machine from what Linux exposes: the machine-id
 * files, the by-uuid links, the network class folder, the password database and the interface
 * list. The machine id feeds two chains: the SID text, which is hashed into the user key, and the
 * system serial, which is joined with the adapter address and hashed into the machine identity.
 * The helpers report a source they cannot read as an empty string. Results are not cached, so a
 * call reads its sources afresh.
 */
#include "platform_desktop/MachineIdentity.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <openssl/sha.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <vector>

#include "base/StrUtils.h"
#include "database/crypto/KeyDerivation.h"

namespace nv {

namespace {

const char* const MachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

// The empty test is needed because all_of is true for an empty range. Taking each character as
// unsigned keeps isxdigit defined for bytes above 127.
bool IsHexText(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string SystemMachineId() {
    // The first file that holds a valid id wins; the second is read only when the first is missing
    // or malformed.
    for (const char* f : MachineIdFiles) {
        std::string id = ReadMachineId(f);
        if (!id.empty()) return id;
    }
    return {};
}

std::string HostName() {
    char host[HOST_NAME_MAX + 1] = {};
    // One byte less than the zeroed buffer, so the name stays terminated even if it is cut.
    if (gethostname(host, sizeof host - 1) != 0) return {};
    return host;
}

// The block device of a path, as "major:minor".
std::string DeviceOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {};
    return std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
}

// The filesystem UUID of a device, from the links the system keeps for them.
std::string UuidOfDevice(const std::string& device) {
    const std::string dir = "/dev/disk/by-uuid";
    DIR* d = opendir(dir.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        struct stat st {};
        std::string link = dir + "/" + e->d_name;
        // stat follows the link to the device node. st_rdev is the device that node stands for,
        // while DeviceOf reads st_dev, the device a file lies on; the two match for the filesystem
        // holding the path.
        if (stat(link.c_str(), &st) == 0 && S_ISBLK(st.st_mode) &&
            std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev)) == device) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

}  // namespace

std::string ReadMachineId(const std::string& file) {
    std::string id = LowerCase(ReadFirstLine(file));
    // Exactly 32 hexadecimal digits or nothing, so callers can cut fixed pieces from it. A missing
    // file gives an empty line and fails the same test.
    return id.size() == 32 && IsHexText(id) ? id : std::string();
}

std::string SidFromMachineId(const std::string& machineId, uint32_t uid) {
    std::string sid = "S-1-5-21";
    // Digits 0-7, 8-15 and 16-23 become three decimal numbers: an id starting
    // "0000000a0000000b0000000c" with uid 1000 gives "S-1-5-21-10-11-12-1000". The hex check keeps
    // stoul from throwing; an unsuitable id just leaves the three numbers out.
    if (machineId.size() >= 24 && IsHexText(machineId))
        for (int i = 0; i < 3; ++i) sid += "-" + std::to_string(std::stoul(machineId.substr(i * 8, 8), nullptr, 16));
    return sid + "-" + std::to_string(uid);
}

std::string SerialFromMachineId(const std::string& machineId) {
    return machineId.size() >= 8 && IsHexText(machineId) ? UpperCase(machineId.substr(0, 8)) : std::string();
}

std::string FirstAdapterAddress(const std::string& netClassDir) {
    DIR* d = opendir(netClassDir.c_str());
    if (!d) return {};
    // Adapters in the order the system numbered them.
    std::map<int, std::string> byIndex;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::string base = netClassDir + "/" + e->d_name;
        if (ReadFirstLine(base + "/type") == "772") continue;  // loopback
        std::string address = ReadFirstLine(base + "/address");
        // An address made only of zeros and colons, such as "00:00:00:00:00:00", tells no machine
        // apart.
        if (address.empty() || address.find_first_not_of("0:") == std::string::npos) continue;
        // The map sorts by interface index, so the result does not depend on the folder's order.
        // INT_MAX puts an adapter without a usable index last.
        byIndex.emplace(StrToIntDef(ReadFirstLine(base + "/ifindex"), INT_MAX), UpperCase(address));
    }
    closedir(d);
    return byIndex.empty() ? std::string() : byIndex.begin()->second;
}

std::string MachineIDFrom(const std::string& volumeSerial, const std::string& adapterAddress) {
    // Joined without a separator, serial first; changing either detail changes the identity of
    // every machine. The 20 digest bytes become 40 digits.
    std::string text = volumeSerial + adapterAddress;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return BytesToHex(digest, sizeof digest, false);
}

std::string VolumeSerialOf(const std::string& path) {
    std::string uuid = UuidOfDevice(DeviceOf(path));
    std::string hex;
    for (char c : uuid)
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
    // Dashes are already dropped, so "1234-abcd" gives "1234ABCD". A UUID with fewer than eight
    // digits takes the fallback below.
    if (hex.size() >= 8) return UpperCase(hex.substr(0, 8));
    // No UUID (a filesystem without a block device): the filesystem id.
    struct statvfs vfs {};
    if (statvfs(path.c_str(), &vfs) != 0 || vfs.f_fsid == 0) return {};
    // The filesystem id can be wider than 32 bits; the cast keeps the low half so that it fits
    // eight digits.
    return IntToHex(static_cast<uint32_t>(vfs.f_fsid), 8);
}

std::string GetWindowsUserName() {
    // The effective user id, as in GetCurrentUserSid, so that name and identifier describe the
    // same account.
    if (passwd* pw = getpwuid(geteuid())) return Trim(pw->pw_name);
    return {};
}

std::string GetSamUserName() {
    std::string user = GetWindowsUserName();
    if (user.empty()) return {};
    std::string host = HostName();
    // Keeps the part before the first dot: "pc.lan" becomes "pc". Without a dot, find gives npos
    // and the whole name stays.
    host = host.substr(0, host.find('.'));
    return host + "\\" + user;
}

std::string GetCurrentUserSid() {
    std::string id = SystemMachineId();
    return id.empty() ? std::string() : SidFromMachineId(id, geteuid());
}

TKey256 GetUserSidKey() {
    TKey256 key{};
    LMDHashString(key.data(), key.size(), GetCurrentUserSid());
    return key;
}

std::string GetSystemVolumeSerial() {
    return SerialFromMachineId(SystemMachineId());
}

std::string GetExeVolumeSerial() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    // readlink neither terminates the text nor reports that it was cut, so a completely filled
    // buffer counts as failure.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return {};
    return VolumeSerialOf(std::string(buf, static_cast<size_t>(n)));
}

std::string GetMACAddress() {
    return FirstAdapterAddress("/sys/class/net");
}

std::string GetMachineID() {
    return MachineIDFrom(GetSystemVolumeSerial(), GetMACAddress());
}

std::string GetLocalIPAddresses() {
    std::vector<std::string> seen;
    auto add = [&](const in_addr& a) {
        char text[INET_ADDRSTRLEN] = {};
        // An address found twice is listed once, at its first place.
        if (inet_ntop(AF_INET, &a, text, sizeof text) && std::find(seen.begin(), seen.end(), text) == seen.end())
            seen.push_back(text);
    };
    // The addresses of the machine's adapters, as resolving the own host name
    // gives them on Windows; host name resolution when no adapter has one.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        // ifa_addr is null for an interface without an address, so it must be tested before the
        // family is read.
        for (ifaddrs* i = list; i; i = i->ifa_next)
            if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP) &&
                !(i->ifa_flags & IFF_LOOPBACK))
                add(reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr);
        freeifaddrs(list);
    }
    if (seen.empty()) {
        std::string host = HostName();
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // Without a fixed socket type getaddrinfo returns each address once per type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* result = nullptr;
        if (!host.empty() && getaddrinfo(host.c_str(), nullptr, &hints, &result) == 0) {
            for (addrinfo* a = result; a; a = a->ai_next) add(reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr);
            freeaddrinfo(result);
        }
    }
    std::string out;
    for (const std::string& s : seen) out += (out.empty() ? "" : " / ") + s;
    return out;
}

}  // namespace nv
