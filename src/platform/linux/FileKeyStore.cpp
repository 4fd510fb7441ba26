#include "platform/linux/FileKeyStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/IniFiles.h"
#include "base/Stream.h"

namespace nv {

namespace {

// Holds an exclusive lock on "<file>.lock" for its lifetime. The lock lives on
// a file of its own because the store itself is replaced by rename.
class TStoreLock {
public:
    explicit TStoreLock(const std::string& fileName) {
        const std::string lockName = fileName + ".lock";
        FHandle = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FHandle < 0) throw EFOpenError("Cannot open file \"" + lockName + "\". " + SysErrorMessage(errno));
        while (::flock(FHandle, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(FHandle);
            throw EFOpenError("Cannot lock file \"" + lockName + "\". " + SysErrorMessage(err));
        }
    }
    ~TStoreLock() { ::close(FHandle); }  // closing releases the lock
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

private:
    int FHandle = -1;
};

void CreateFolderOf(const std::string& fileName) {
    const std::string folder = ExtractFileDir(fileName);
    if (!folder.empty() && !ForceDirectories(folder, 0700))
        throw EFCreateError("Cannot create folder \"" + folder + "\". " + SysErrorMessage(errno));
}

}  // namespace

void TFileKeyStore::Open() {
    if (FileExists(FFileName)) return;
    CreateFolderOf(FFileName);
    TStoreLock lock(FFileName);
    if (!FileExists(FFileName)) SaveFileAtomically(FFileName, "");
}

std::string TFileKeyStore::ReadString(std::string_view section, std::string_view name, std::string_view def) {
    return TMemIniFile(FFileName).ReadString(section, name, def);
}

void TFileKeyStore::WriteValues(const std::vector<TKeyStoreValue>& values) {
    CreateFolderOf(FFileName);
    TStoreLock lock(FFileName);
    TMemIniFile ini(FFileName);
    if (!FileExists(FFileName)) ini.SetEncoding(TIniEncoding::ieUtf8);
    for (const TKeyStoreValue& v : values) ini.WriteString(v.Section, v.Name, v.Value);
    ini.UpdateFile();
}

}  // namespace nv
