// Where the program and the user's folders are: the program file, the XDG
// configuration and documents folders, a private temporary folder, the host
// name. Paths come without a trailing separator.
#pragma once

#include <string>
#include <vector>

namespace nv {

// Full path of the running program (/proc/self/exe), or the override.
std::string GetProgramFile();
std::string GetProgramFolder();
// Makes GetProgramFile answer this path; empty removes the override. For
// tests and for programs that run another program's files.
void SetProgramFileOverride(const std::string& path);

// $HOME, else the password database's home folder; empty when unknown.
std::string GetUserHomeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string GetUserConfigFolder();
// The folders of $XDG_CONFIG_DIRS, else /etc/xdg.
std::vector<std::string> GetSystemConfigFolders();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string GetUserDataFolder();
// The folders of $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
std::vector<std::string> GetSystemDataFolders();
// XDG_DOCUMENTS_DIR of the user's user-dirs.dirs, else ~/Documents; empty
// when the home folder is unknown.
std::string GetUserDocumentsFolder();
// A folder only this user can enter (mode 0700) under $TMPDIR or /tmp,
// created on first use; empty when none can be made.
std::string GetUserTempFolder();
// A real folder (no link) of this user's, closed to everyone else.
bool IsPrivateFolder(const std::string& path);
// The user's runtime folder ($XDG_RUNTIME_DIR) when it is private, else
// GetUserTempFolder(): where files that only this user may write belong.
std::string GetUserRuntimeFolder();

std::string GetHostName();

}  // namespace nv
