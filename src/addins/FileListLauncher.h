// The file-manager menus' launcher: a selection of files and folders becomes
// one list file per folder, each handed to the file tools with the command's
// switch. The list file is what the file tools read: the folder on its first
// line, then the names, UTF-8 with a byte-order mark, CR LF.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

enum class TMenuCommand { Encrypt = 1, Decrypt = 2, Erase = 3 };

// "-encrypt", "-decrypt", "-erase"; anything else runs nothing.
std::optional<TMenuCommand> MenuCommandFromSwitch(std::string_view text);
const char* MenuCommandSwitch(TMenuCommand command);

struct TFileList {
    std::string Folder;  // with its trailing "/"
    std::vector<std::string> Names;
};

// The selection by folder, the folders in the order they first appear, the
// names in the order given. Throws on a path that is not absolute or names
// the root itself.
std::vector<TFileList> GroupByFolder(const std::vector<std::string>& paths);

std::string FileListText(const TFileList& list);

struct TLaunchResult {
    bool Ok = false;
    bool ProgramMissing = false;
    std::string Message;
    std::vector<std::string> ListFiles;
    std::vector<pid_t> Started;
};

// Writes the list files into listFolder (mode 0600, created exclusively) and
// starts fileTools once per list, in a session of its own, without waiting.
// When a start fails, the lists not handed over are deleted.
TLaunchResult LaunchFileTools(TMenuCommand command, const std::vector<std::string>& paths,
                              const std::string& fileTools, const std::string& listFolder);

}  // namespace nv
