/*
 * Serves values from an ini file with a map of unsaved values laid over it. ReadString looks in
 * the map first and otherwise parses the file anew on each call. WriteValues hands its batch to
 * Write and puts it in the map when that throws; the next write that succeeds carries the map's
 * values to the file and empties it. Open and WriteValues share FReported, so just the first
 * failure of either is logged.
 */
#include "platform/linux/FileKeyStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/IniFiles.h"
#include "base/Log.h"
#include "base/StrUtils.h"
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
            // Saved before close, which may change errno. The handle is closed by hand because a
            // destructor does not run for an object whose constructor throws.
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
    try {
        CreateFolderOf(FFileName);
        TStoreLock lock(FFileName);
        // Asked again under the lock: another program may have created and filled the file since
        // the first check, and the empty text would replace its values.
        if (!FileExists(FFileName)) SaveFileAtomically(FFileName, "");
    } catch (const std::exception&) {
        // As with a failed write: the program goes on with what it has in memory.
        if (!FReported) LogCurrentException(lcSettings, "key store " + FFileName + " not created; values kept in memory");
        FReported = true;
    }
}

namespace {

// Names that differ only in case share one entry. The entry's value keeps the caller's spelling,
// and Write uses that one for the file.
std::pair<std::string, std::string> UnsavedKey(std::string_view section, std::string_view name) {
    return {UpperCase(std::string(section)), UpperCase(std::string(name))};
}

}  // namespace

std::string TFileKeyStore::ReadString(std::string_view section, std::string_view name, std::string_view def) {
    if (auto it = FUnsaved.find(UnsavedKey(section, name)); it != FUnsaved.end()) return it->second.Value;
    try {
        return TMemIniFile(FFileName).ReadString(section, name, def);
    } catch (const std::exception&) {
        // Not held back by FReported: each failed read is logged.
        LogCurrentException(lcSettings, "key store " + FFileName + " not read");
        return std::string(def);
    }
}

void TFileKeyStore::WriteValues(const std::vector<TKeyStoreValue>& values) {
    try {
        Write(values);
        for (const TKeyStoreValue& v : values) FUnsaved.erase(UnsavedKey(v.Section, v.Name));
    } catch (const std::exception&) {
        if (!FReported) LogCurrentException(lcSettings, "key store " + FFileName + " not written; kept in memory");
        FReported = true;
        for (const TKeyStoreValue& v : values) FUnsaved[UnsavedKey(v.Section, v.Name)] = v;
    }
}

void TFileKeyStore::Write(const std::vector<TKeyStoreValue>& values) {
    CreateFolderOf(FFileName);
    // Taken before the file is parsed and held until the function returns. Parsing first would let
    // another program's change slip in between and be overwritten by UpdateFile.
    TStoreLock lock(FFileName);
    TMemIniFile ini(FFileName);
    if (!FileExists(FFileName)) ini.SetEncoding(TIniEncoding::ieUtf8);
    // What an earlier failure kept goes along.
    for (const auto& [key, v] : FUnsaved) ini.WriteString(v.Section, v.Name, v.Value);
    // Comes after the unsaved values so that a new value wins over an older one kept for the same
    // key.
    for (const TKeyStoreValue& v : values) ini.WriteString(v.Section, v.Name, v.Value);
    ini.UpdateFile();
    // An exception in any step above skips this, so the kept values wait for the next write.
    FUnsaved.clear();
}

}  // namespace nv
