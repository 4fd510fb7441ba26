// Names of the user and the machine: the user's login and security-identifier
// text with the key derived from it, volume serials, the network adapter, the
// machine identity sent to the enterprise server and the local IP addresses.
// None of these raises; a value that cannot be had is empty.
#pragma once

#include <cstdint>
#include <string>

#include "database/crypto/Cipher.h"

namespace nv {

std::string GetWindowsUserName();  // the login name
std::string GetSamUserName();      // host name, a backslash, the login name
// A security-identifier text for this user on this machine:
// "S-1-5-21-" three numbers from /etc/machine-id, then "-" and the uid.
std::string GetCurrentUserSid();
// The LMD digest of the identifier text (its ANSI bytes).
TKey256 GetUserSidKey();
// The system volume: the first 8 hexadecimal digits of /etc/machine-id.
std::string GetSystemVolumeSerial();
// The filesystem that holds the program: 8 hexadecimal digits of its UUID.
std::string GetExeVolumeSerial();
// The first network adapter's hardware address ("00:1A:2B:..."), loopback left out.
std::string GetMACAddress();
// SHA-1 (lower-case hex) of the system volume serial followed by the adapter address.
std::string GetMachineID();
// The IPv4 addresses of the machine's adapters (loopback left out; else those
// of the host name), joined by " / ".
std::string GetLocalIPAddresses();

// The parts, on given sources.
std::string SidFromMachineId(const std::string& machineId, uint32_t uid);
std::string SerialFromMachineId(const std::string& machineId);
std::string ReadMachineId(const std::string& file);
std::string FirstAdapterAddress(const std::string& netClassDir);
std::string MachineIDFrom(const std::string& volumeSerial, const std::string& adapterAddress);
// Serial of the filesystem that holds the path.
std::string VolumeSerialOf(const std::string& path);

}  // namespace nv
