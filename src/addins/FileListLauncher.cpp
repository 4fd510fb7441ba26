/*
 * Hands selected files to the file tools program by way of list files, one process for each
 * folder. LaunchFileTools checks the program and the list folder, groups the paths, writes all the
 * lists and only then starts the processes, passing each the command switch and its list's path.
 * Helpers report trouble by throwing, which the launcher turns into the result's message. Nothing
 * here waits for the started processes.
 */
#include "addins/FileListLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "platform/KnownFolders.h"

extern char** environ;

namespace nv {

namespace {

// The order is tied to TMenuCommand: the switch at index i belongs to the command with value i +
// 1.
constexpr const char* kSwitches[] = {"-encrypt", "-decrypt", "-erase"};

// A new empty list file in folder, or throws.
std::string CreateListFile(const std::string& folder, const std::string& text) {
    // mkstemp replaces the six X characters in place, so name holds the real path afterwards.
    std::string name = JoinPath(folder, "pwdXXXXXX");
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw Exception(Format("The list file could not be created in %s: %s", folder.c_str(), std::strerror(errno)));
    size_t done = 0;
    // write may take only part of the text, so the loop continues from done; an interrupted call
    // is simply repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, because close and unlink may change errno.
            const int error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            throw Exception(Format("The list file %s could not be written: %s", name.c_str(), std::strerror(error)));
        }
        done += static_cast<size_t>(n);
    }
    // A write error can surface as late as close, so the list counts as written only after this
    // succeeds.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        throw Exception(Format("The list file %s could not be written: %s", name.c_str(), std::strerror(error)));
    }
    return name;
}

// Returns the child's process id, or 0 with error filled in. posix_spawn hands back its error code
// directly, so rc is used rather than errno.
pid_t Start(const std::string& program, const char* argument, const std::string& listFile, std::string& error) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own session: closing the file manager does not end a running job.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    // argv needs writable strings, hence the copies, which must live until the spawn call returns.
    std::string arg1 = argument;
    std::string arg2 = listFile;
    std::string arg0 = program;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        error = std::strerror(rc);
        return 0;
    }
    return pid;
}

}  // namespace

std::optional<TMenuCommand> MenuCommandFromSwitch(std::string_view text) {
    for (int i = 0; i < 3; ++i)
        if (text == kSwitches[i]) return static_cast<TMenuCommand>(i + 1);
    return std::nullopt;
}

const char* MenuCommandSwitch(TMenuCommand command) {
    // The command's value must be 1 to 3, as it indexes the table directly.
    return kSwitches[static_cast<int>(command) - 1];
}

// Folders keep the order in which they first appear, and names their order within each. "/a/b/",
// "/a/c" and "/d" give folder "/a/" with b and c, then folder "/" with d. One unusable path throws
// and rejects the whole selection.
std::vector<TFileList> GroupByFolder(const std::vector<std::string>& paths) {
    std::vector<TFileList> lists;
    for (std::string path : paths) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        if (path.empty() || path.front() != '/') throw Exception(Format("Not an absolute path: %s", path.c_str()));
        // The list holds one name per line, so a line break inside a name would read as two
        // entries.
        if (path.find_first_of("\r\n") != std::string::npos)
            throw Exception(Format("A name with a line break cannot be handed to the file tools: %s", path.c_str()));
        const size_t slash = path.rfind('/');
        std::string folder = path.substr(0, slash + 1);
        std::string name = path.substr(slash + 1);
        // The root folder itself ends up here, as nothing follows its slash.
        if (name.empty() || name == "." || name == "..")
            throw Exception(Format("Not a file or folder: %s", path.c_str()));
        // Looked up afresh for each path, since adding a list may move the others in memory.
        TFileList* list = nullptr;
        for (TFileList& known : lists)
            if (known.Folder == folder) list = &known;
        if (!list) list = &lists.emplace_back(TFileList{std::move(folder), {}});
        list->Names.push_back(std::move(name));
    }
    return lists;
}

// A UTF-8 byte order mark, the folder with its closing slash, then the names, each line ended by
// CR LF.
std::string FileListText(const TFileList& list) {
    std::string text = "\xEF\xBB\xBF" + list.Folder + "\r\n";
    for (const std::string& name : list.Names) text += name + "\r\n";
    return text;
}

TLaunchResult LaunchFileTools(TMenuCommand command, const std::vector<std::string>& paths,
                              const std::string& fileTools, const std::string& listFolder) {
    TLaunchResult result;
    try {
        if (::access(fileTools.c_str(), X_OK) != 0) {
            result.ProgramMissing = true;
            result.Message = std::strerror(ENOENT);
            return result;
        }
        if (!IsPrivateFolder(listFolder))
            throw Exception(Format("No private folder for the list file: %s", listFolder.c_str()));
        const std::vector<TFileList> lists = GroupByFolder(paths);
        if (lists.empty()) throw Exception("Nothing is selected.");
        for (const TFileList& list : lists) result.ListFiles.push_back(CreateListFile(listFolder, FileListText(list)));
        for (size_t i = 0; i < result.ListFiles.size(); ++i) {
            std::string error;
            const pid_t pid = Start(fileTools, MenuCommandSwitch(command), result.ListFiles[i], error);
            if (pid == 0) {
                // The lists not handed over would stay behind.
                for (size_t j = i; j < result.ListFiles.size(); ++j) ::unlink(result.ListFiles[j].c_str());
                // Only lists with a running process stay in the result: if the second of three
                // fails, one list and one process id remain, while Ok stays false.
                result.ListFiles.resize(i);
                throw Exception(Format("%s could not be started: %s", fileTools.c_str(), error.c_str()));
            }
            result.Started.push_back(pid);
        }
        result.Ok = true;
    } catch (const Exception& e) {
        result.Message = e.what();
    }
    return result;
}

}  // namespace nv
