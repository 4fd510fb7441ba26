// Program-wide folder state (portable mode, configuration folder, default
// database folder, settings file name), the kinds of database locations,
// their display texts, the local copies of remote databases, and paths
// relative to the program folder. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "database/model/FileLocation.h"

namespace nv {

// The program runs from a removable drive or with "usb.ini" beside it:
// configuration and databases live in the program folder, and no key-store
// value is written.
extern bool PortableMode;
// Folder of the settings file and the settings container, without trailing separator.
extern std::string ConfigFolder;
// Folder, without trailing separator, proposed for databases when the
// settings name no existing one.
extern std::string DefaultDatabaseFolder;
// "norvane.cfg"; replaced at start by the full path in ConfigFolder.
extern std::string SettingsFileName;

// ConfigFolder: the program folder in portable mode, else
// "Orlimet/Norvane 16" in the user's configuration folder (created).
void InitConfigFolder();
// DefaultDatabaseFolder: the program folder in portable mode, else
// "Norvane" in the user's documents folder (not created).
void InitDocumentsFolder();


// Markers count anywhere in the text, without regard to letter case.
bool IsURLPath(std::string_view text);       // "://"
bool IsServerPath(std::string_view text);    // "pwds://"
bool IsInternetPath(std::string_view text);  // http, https, ftp, sftp, dav, davs
TFileLocation GetLocationKind(std::string_view text);
std::string GetLocationDisplayName(std::string_view text, bool longForm);
// Full path of the local copy of a remote database under the database
// folder (setting Passwords): "Network", "Internet" or a cloud drive's
// folder, and the address's file name reduced to one safe file name.
std::string GetLocalCachePath(std::string_view address);
// The name of a cloud database on its drive: the last part of the address
// after the drive's marker, as the drive lists it (the local copy's name may
// differ); empty for an address of no cloud drive.
std::string CloudDriveFileName(std::string_view address);

// Relative to the program folder when both lie on the same drive; addresses
// ("://") pass unchanged.
std::string MakePathRelativeToExe(std::string_view path);
// A relative path taken from the program folder, made full; "." and ".."
// removed; addresses and the empty text pass unchanged.
std::string ExpandPathFromExe(std::string_view path);

// A name from data or a peer as one file name: no separators, no control
// characters, not "." or "..", at most 255 bytes.
std::string MakeSafeFileName(std::string_view name);

// The user's documents folder with a trailing separator; empty when unknown.
std::string GetMyDocumentsFolder();

}  // namespace nv
