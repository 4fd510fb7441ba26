/*
 * Moves bytes between memory, files and other streams, and replaces a file on disk in one step.
 * TStream builds exact transfers on Read, Write and Seek and turns short ones into exceptions.
 * TMemoryStream wipes its bytes before it frees them, and TFileStream expresses share modes as
 * flock locks. TAtomicFileWriter collects the new content in an unnamed or temporary file; Commit
 * syncs it and gives it the target's name, while destruction without Commit drops it.
 * RemoveStaleTempFiles depends on the names and the lock that this writer uses, so they must
 * change together.
 */
#include "base/Stream.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "base/Log.h"
#include "base/StaleTempFiles.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Random.h"

namespace nv {

int64_t TStream::Size() {
    // The size is found by seeking to the end, so the old position is noted first and restored
    // afterwards.
    const int64_t pos = Seek(0, TSeekOrigin::soCurrent);
    const int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(pos, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
    if (count <= 0) return;
    // Read may return fewer bytes at the end or on an error; here that is an exception, so callers
    // need not check a count. The buffer may be partly filled by then.
    if (Read(buffer, count) != count) throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
    if (count <= 0) return;
    if (Write(buffer, count) != count) RaiseWriteError();
}

void TStream::RaiseWriteError() {
    // The plain error without details; TFileStream has its own version that adds the file name and
    // the reason.
    throw EWriteError();
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    // A count of zero or less means the whole source from its start; a positive count copies from
    // the source's current position and raises if the source ends earlier.
    if (count <= 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    const int64_t result = count;
    constexpr int64_t kChunk = 1 << 20;
    // The buffer is at most 1 MiB: a copy of 2.5 MiB takes three rounds of 1, 1 and 0.5 MiB. An
    // empty source gives an empty buffer and no round.
    TSecureBytes buf(static_cast<size_t>(std::min(count, kChunk)));
    while (count > 0) {
        const int64_t n = std::min<int64_t>(count, static_cast<int64_t>(buf.size()));
        source.ReadBuffer(buf.data(), n);
        WriteBuffer(buf.data(), n);
        count -= n;
    }
    return result;
}

std::string TStream::ReadRest() {
    // A position can lie behind the end, as TMemoryStream::Seek allows; the difference is then
    // negative and counts as nothing left.
    const int64_t n = std::max<int64_t>(0, Size() - Position());
    std::string out(static_cast<size_t>(n), '\0');
    if (n) ReadBuffer(out.data(), n);
    return out;
}

// ---- TMemoryStream

TMemoryStream::TMemoryStream(std::string_view bytes) {
    if (bytes.empty()) return;
    Reserve(static_cast<int64_t>(bytes.size()));  // exactly: most such streams are only read
    // The block is large enough already, so WritePointer does not reallocate. It moves the
    // position to the end, which is why the position is reset next.
    std::memcpy(WritePointer(static_cast<int64_t>(bytes.size())), bytes.data(), bytes.size());
    FPosition = 0;
}

TMemoryStream::~TMemoryStream() {
    Clear();
}

void TMemoryStream::Reserve(int64_t capacity) {
    if (capacity <= FCapacity) return;
    // A new block instead of realloc, which could free the old one with its bytes still in it. If
    // the allocation fails, the stream is unchanged. Pointers into the old block are invalid
    // afterwards.
    auto* block = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(capacity)));
    if (!block) throw std::bad_alloc();
    if (FData) {
        std::memcpy(block, FData, static_cast<size_t>(FSize));
        // Wiping FSize bytes is enough, because SetSize wipes whatever it cuts off behind that
        // mark.
        SecureZero(FData, static_cast<size_t>(FSize));
        std::free(FData);
    }
    FData = block;
    FCapacity = capacity;
}

void TMemoryStream::Grow(int64_t needed) {
    if (needed <= FCapacity) return;
    // Doubling keeps the copies of a growing stream linear; small streams stay
    // small, large ones take whole pages.
    const int64_t cap = std::max<int64_t>({needed, FCapacity * 2, 64});
    // Rounds up to 64 bytes, or to 4096 from 64 KiB on: with a capacity of 64, a need of 200 gives
    // 256, and a need of 70000 gives 73728.
    Reserve(cap < 65536 ? (cap + 63) & ~int64_t(63) : (cap + 4095) & ~int64_t(4095));
}

uint8_t* TMemoryStream::WritePointer(int64_t count) {
    // Returns the place for count bytes and moves the position past them at once; the caller must
    // fill them, since new bytes are not initialised. The pointer holds until the block is
    // replaced or freed.
    const int64_t end = FPosition + count;
    if (end > FSize) {
        Grow(end);
        // A position set behind the end leaves a gap that must read as zeros: with size 4,
        // position 10 and count 2, bytes 4 to 9 are cleared and the size becomes 12.
        if (FPosition > FSize) std::memset(FData + FSize, 0, static_cast<size_t>(FPosition - FSize));
        FSize = end;
    }
    uint8_t* p = FData + FPosition;
    FPosition = end;
    return p;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
    if (count <= 0 || FPosition >= FSize) return 0;
    const int64_t n = std::min(count, FSize - FPosition);
    std::memcpy(buffer, FData + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
    if (count <= 0) return 0;
    // buffer must not point into this stream, because growing frees the old block before the copy
    // is made.
    std::memcpy(WritePointer(count), buffer, static_cast<size_t>(count));
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    switch (origin) {
        case TSeekOrigin::soBeginning:
            FPosition = offset;
            break;
        case TSeekOrigin::soCurrent:
            FPosition += offset;
            break;
        case TSeekOrigin::soEnd:
            FPosition = FSize + offset;
            break;
    }
    // A position before the start becomes 0, but one behind the end is kept: reads there return 0,
    // and the next write fills the gap.
    if (FPosition < 0) FPosition = 0;
    return FPosition;
}

void TMemoryStream::SetSize(int64_t newSize) {
    if (newSize < 0) newSize = 0;
    if (newSize < FSize) {
        // The capacity stays, so the cut bytes must be wiped here; Reserve and Clear wipe no
        // further than FSize.
        SecureZero(FData + newSize, static_cast<size_t>(FSize - newSize));
    } else if (newSize > FSize) {
        Grow(newSize);
        std::memset(FData + FSize, 0, static_cast<size_t>(newSize - FSize));
    }
    FSize = newSize;
    if (FPosition > newSize) FPosition = newSize;
}

void TMemoryStream::Clear() {
    if (FData) {
        SecureZero(FData, static_cast<size_t>(FSize));
        std::free(FData);
    }
    // With the pointer and the three counters reset, the stream can be used again and a second
    // Clear does nothing.
    FData = nullptr;
    FSize = FCapacity = FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    const int64_t n = source.Size();
    // The old content goes before the read, so it is lost if the read raises. The source must
    // therefore be another stream.
    Clear();
    if (n) source.ReadBuffer(WritePointer(n), n);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    // Takes a shared lock, so the load fails at once while another handle holds the file
    // exclusively.
    TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(f);
}

void TMemoryStream::SaveToStream(TStream& dest) {
    if (FSize) dest.WriteBuffer(FData, FSize);
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
    // Writes in place: the target is emptied when it is opened and then filled, whereas
    // SaveFileAtomically replaces it in one step.
    TFileStream f(fileName, fmCreate);
    SaveToStream(f);
}

// ---- TFileStream

TFileStream::TFileStream(const std::string& fileName, uint32_t mode) : FFileName(fileName) {
    int flags = O_CLOEXEC;
    // mode packs three fields: bits 8 to 15 ask for creation, the lowest two bits give the access
    // and bits 4 to 7 the sharing. Creation ignores the other two and opens for reading and
    // writing with an exclusive lock.
    const bool create = (mode & 0xFF00) == fmCreate;
    if (create) {
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    } else {
        switch (mode & 3) {
            case fmOpenWrite:
                flags |= O_WRONLY;
                break;
            case fmOpenReadWrite:
                flags |= O_RDWR;
                break;
            default:
                // A FIFO would block the open until a writer comes.
                flags |= O_RDONLY | O_NONBLOCK;
                break;
        }
    }
    // 0600 applies only to a file created here; an existing one keeps its permissions.
    FHandle = ::open(fileName.c_str(), flags, 0600);
    if (FHandle < 0) {
        // errno is saved first, since building the message may change it.
        const int err = errno;
        if (create) throw EFCreateError("Cannot create file \"" + fileName + "\". " + SysErrorMessage(err));
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + SysErrorMessage(err));
    }
    if (flags & O_NONBLOCK) {
        // Only files are read: a folder or device has no size to read by.
        struct stat st{};
        // The destructor does not run when a constructor throws, so the handle is closed by hand
        // on this path and on the lock failure below.
        if (::fstat(FHandle, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(FHandle);
            FHandle = -1;
            throw EFOpenError("Cannot open file \"" + fileName + "\". " +
                              (S_ISDIR(st.st_mode) ? "It is a folder, not a file." : "It is a device, not a file."));
        }
        ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
    }
    const uint32_t share = create ? fmShareExclusive : (mode & 0xF0);
    int lock = 0;
    // flock knows no lock against readers alone, so denying reads takes the exclusive lock too.
    // Deny-write takes the shared one, and other modes take none. These locks are advisory: they
    // hold back only programs that also use flock.
    if (share == fmShareExclusive || share == fmShareDenyRead) lock = LOCK_EX;
    if (share == fmShareDenyWrite) lock = LOCK_SH;
    // LOCK_NB makes a busy file an error at once instead of a wait. The lock belongs to the open
    // file and goes when its last descriptor is closed.
    if (lock && ::flock(FHandle, lock | LOCK_NB) != 0) {
        const int err = errno;
        ::close(FHandle);
        FHandle = -1;
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + SysErrorMessage(err));
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
    int64_t done = 0;
    auto* p = static_cast<uint8_t*>(buffer);
    while (done < count) {
        const ssize_t n = ::read(FHandle, p + done, static_cast<size_t>(count - done));
        // A signal can interrupt a read before any byte arrives; that is no error, so it is tried
        // again. End of file and real errors end the loop with a short count.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
    int64_t done = 0;
    auto* p = static_cast<const uint8_t*>(buffer);
    while (done < count) {
        const ssize_t n = ::write(FHandle, p + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Kept for RaiseWriteError, as errno may have changed by then. A write that returns 0
            // sets no errno, so 0 selects the general message.
            FWriteErrno = n < 0 ? errno : 0;
            break;
        }
        done += n;
    }
    return done;
}

void TFileStream::RaiseWriteError() {
    const std::string reason = FWriteErrno ? SysErrorMessage(FWriteErrno) : EWriteError().Message();
    throw EWriteError("Cannot write file \"" + FFileName + "\". " + reason);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    const off_t r = ::lseek(FHandle, offset, whence);
    return r < 0 ? -1 : r;
}

void TFileStream::SetSize(int64_t newSize) {
    if (::ftruncate(FHandle, newSize) != 0)
        throw EWriteError("Cannot write file \"" + FFileName + "\". " + SysErrorMessage(errno));
    // ftruncate does not move the file position; left behind the new end, the next write would
    // open a gap of zeros.
    if (Position() > newSize) SetPosition(newSize);
}

void TFileStream::Flush() {
    // fsync waits until the data is on disk, so write errors that the system held back can show up
    // here.
    if (::fsync(FHandle) != 0) throw EWriteError("Cannot write file \"" + FFileName + "\". " + SysErrorMessage(errno));
}

// ---- helpers

void WriteCountedData(TStream& stream, const TMemoryStream& data) {
    const auto count = static_cast<uint64_t>(data.View().size());
    uint8_t le[8];
    // The lowest byte goes first whatever the machine's byte order: a count of 300 (0x012C) is
    // stored as 2C 01 and six zero bytes.
    for (int i = 0; i < 8; ++i) le[i] = static_cast<uint8_t>(count >> (8 * i));
    stream.WriteBuffer(le, 8);
    // For empty data Memory() may be null; WriteBuffer returns before using it when the count is
    // 0.
    stream.WriteBuffer(data.Memory(), static_cast<int64_t>(count));
}

std::unique_ptr<TMemoryStream> ReadCountedData(TStream& stream) {
    uint8_t le[8];
    stream.ReadBuffer(le, 8);
    uint64_t count = 0;
    for (int i = 0; i < 8; ++i) count |= static_cast<uint64_t>(le[i]) << (8 * i);
    // A damaged count must not ask for gigabytes.
    if (count > static_cast<uint64_t>(std::max<int64_t>(0, stream.Remaining()))) throw EReadError();
    auto data = std::make_unique<TMemoryStream>();
    data->SetSize(static_cast<int64_t>(count));
    // Filling through Memory() leaves the position at 0, so the caller can read the result from
    // its start.
    stream.ReadBuffer(data->Memory(), static_cast<int64_t>(count));
    return data;
}

std::string ReadFileBytes(const std::string& fileName) {
    // Takes no lock, so it also reads a file that another stream holds exclusively.
    TFileStream f(fileName, fmOpenRead | fmShareDenyNone);
    return f.ReadRest();
}

bool FileExists(const std::string& fileName) {
    struct stat st {};
    // stat follows links: a link to a regular file counts, while a folder or a link to nothing
    // does not.
    return ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFile(const std::string& fileName) {
    // unlink removes the name given; for a link that is the link itself, not its target.
    return ::unlink(fileName.c_str()) == 0;
}

std::string ResolveSaveTarget(const std::string& fileName) {
    std::string path = fileName;
    // The kernel's own limit on links followed in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // Ends at the first name that is no link, even one that does not exist yet, so a save
        // through a link to a missing file creates that file. Saving to the resolved name keeps
        // the link, which a rename over it would replace.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        // One byte more than the reported length, because readlink cuts silently: a full buffer
        // may mean a cut text, so it is doubled and read again. Some file systems report 0, hence
        // the start value of 255.
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n;
        while ((n = ::readlink(path.c_str(), link.data(), link.size())) >= static_cast<ssize_t>(link.size()))
            link.resize(link.size() * 2);
        if (n < 0) return path;  // vanished meanwhile: save to the name itself
        link.resize(static_cast<size_t>(n));
        if (link.empty()) return path;
        // A relative link counts from the folder that holds it, not from the current one:
        // /data/x.db with the text v/y.db leads to y.db in /data/v.
        path = link[0] == '/' ? link : JoinPath(ExtractFileDir(path), link);
    }
    throw EFCreateError("Cannot create file \"" + fileName + "\". " + SysErrorMessage(ELOOP));
}

TFileAttributes ReadFileAttributes(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) return {};
    // 07777 keeps the set-id and sticky bits along with the permissions, without the file type.
    return {true, st.st_uid, st.st_gid, static_cast<uint32_t>(st.st_mode & 07777)};
}

void ApplyFileAttributes(const TFileAttributes& attributes, int handle) {
    // With no earlier file to copy from, the new one keeps the mode it was created with.
    if (!attributes.Exists) return;
    // The owner first: a change of owner may clear set-id bits. Only root may
    // give a file away; a member of the group may still keep the group.
    if (::fchown(handle, attributes.Uid, attributes.Gid) != 0 &&
        ::fchown(handle, static_cast<uid_t>(-1), attributes.Gid) != 0) {
        // Not ours to give: the new file keeps our owner and group.
    }
    ::fchmod(handle, attributes.Mode);
}

void SyncFolder(const std::string& folder) {
    // A new or renamed entry is part of the folder's data, so the folder needs its own fsync to
    // make the name last through a power loss.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The file itself is on disk already; a folder that cannot be synced
    // (some file systems refuse) does not undo a save that took place.
    ::fsync(fd);
    ::close(fd);
}

void RemoveStaleTempFiles(const std::string& fileName, time_t startedAt) {
    try {
        // The writers put their files beside the link's target, so that folder is the one to
        // search.
        const std::string target = ResolveSaveTarget(fileName);
        const std::string folder = ExtractFileDir(target);
        const std::string prefix = ExtractFileName(target) + ".";
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (!dir) return;
        // The calls below go through this descriptor, so they stay in the folder being listed even
        // if its path changes meanwhile.
        const int dfd = ::dirfd(dir);
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view name = e->d_name;
            // <name>.XXXXXXXX.tmp, exactly as the writers make them, and the
            // <name>.XXXXXXXX.tmp.YYYYYY that libzip writes before it renames
            // it over ours.
            const bool plain = name.size() == prefix.size() + 12;
            // <name>.XXXXXXXX.new: a complete save linked under a name of its
            // own for a moment; its writer holds a lock on it while it lives.
            const bool linked = plain && name.substr(0, prefix.size()) == prefix && name.substr(prefix.size() + 8) == ".new";
            // For "x.db" the prefix "x.db." has 5 characters, so "x.db.0123abcd.tmp" must have 17
            // and the libzip form 24. The length test comes first, so the substr calls stay within
            // the name.
            if (!linked && ((!plain && name.size() != prefix.size() + 19) || name.substr(0, prefix.size()) != prefix ||
                            name.substr(prefix.size() + 8, 4) != ".tmp"))
                continue;
            const std::string_view hex = name.substr(prefix.size(), 8);
            if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
                continue;
            if (!plain) {
                const std::string_view tail = name.substr(prefix.size() + 12);
                if (tail[0] != '.' || !std::all_of(tail.begin() + 1, tail.end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c));
                    }))
                    continue;
            }
            struct stat st{};
            // A link is judged as itself, not by its target, and the next test drops it as no
            // regular file.
            if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
            if (linked) {
                const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                // The kernel frees a lock when its process dies, so getting it here means the
                // writer no longer holds the file. Closing the descriptor gives it back.
                const bool live = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
                ::close(fd);
                if (live) continue;
            } else if (st.st_mtime >= startedAt - 60) {
                // Age decides for the .tmp forms: with startedAt 1000, a file written at 940 stays
                // and one written at 939 goes.
                continue;
            }
            ::unlinkat(dfd, e->d_name, 0);
        }
        ::closedir(dir);
    } catch (const std::exception&) {
        // Tidying is a side job of a save and must not make it fail, so the error is only logged.
        LogCurrentException(lcPlatform, "stale temporary files not removed", LogLevel::Debug);
        // A folder we cannot read keeps its files.
    }
}

namespace {

// An unnamed file in the folder (O_TMPFILE), or -1 where the file system or
// the kernel has none, or /proc is missing to link it by.
int OpenUnnamed(const std::string& folder) {
    static const bool canLink = ::access("/proc/self/fd", X_OK) == 0;
    if (!canLink) return -1;
    // Without O_EXCL, which would forbid it, an O_TMPFILE file can be given a name later.
    return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

std::string TempSuffix(const char* ext = "tmp") {
    char suffix[32];
    // Eight digits padded with zeros, as RemoveStaleTempFiles expects: 48879 gives
    // ".0000beef.tmp".
    std::snprintf(suffix, sizeof suffix, ".%08x.%s", static_cast<unsigned>(Random(0x7FFFFFFF)), ext);
    return suffix;
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& fileName, bool privateFile)
    : FTarget(ResolveSaveTarget(fileName)), FPrivate(privateFile) {
    RemoveStaleTempFiles(FTarget, ::time(nullptr));
    // Unnamed until complete, so that a kill leaves nothing.
    const int unnamed = OpenUnnamed(ExtractFileDir(FTarget));
    // FTemp stays empty on this path; Commit takes that as the sign that the file still needs a
    // name.
    if (unnamed >= 0) {
        // Held while the file lives: a later save that can lock its name finds it left over.
        ::flock(unnamed, LOCK_EX);
        FStream = std::make_unique<TFileStream>(FTarget, unnamed);
        return;
    }
    // Else a unique name beside the target, created exclusively with mode 0600.
    for (int attempt = 0; attempt < 100 && !FStream; ++attempt) {
        const std::string temp = FTarget + TempSuffix();
        // O_EXCL refuses a name that exists already, so another file is never opened or emptied;
        // the loop then tries a new number.
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            // The file asked for, not the temporary name beside it.
            throw EFCreateError("Cannot create file \"" + fileName + "\". " + SysErrorMessage(errno));
        }
        FTemp = temp;
        FStream = std::make_unique<TFileStream>(temp, fd);
    }
    if (!FStream) throw EFCreateError("Cannot create file \"" + fileName + "\".");
}

TAtomicFileWriter::~TAtomicFileWriter() {
    FStream.reset();
    // An unnamed file vanished when its stream was closed above; a named one, including a .new
    // name whose rename failed, must be removed here.
    if (!FCommitted && !FTemp.empty()) ::unlink(FTemp.c_str());
}

// The complete unnamed file gets the target's name, or, when the target
// exists, a name of its own beside it that is renamed over it at once.
void TAtomicFileWriter::LinkUnnamed() {
    // The /proc entry is a link to the open file, and AT_SYMLINK_FOLLOW makes linkat name that
    // file instead of the entry.
    const std::string self = "/proc/self/fd/" + std::to_string(FStream->Handle());
    // linkat does not replace an existing name, so this succeeds only when the target is new;
    // FLinked then tells Commit to skip the rename.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, FTarget.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        FLinked = true;
        return;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        // errno comes from the last failed linkat. Only a taken name is worth another try; other
        // errors go to the exception below.
        if (errno != EEXIST) break;
        const std::string temp = FTarget + TempSuffix("new");
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            // From here on Commit renames this name over the target, or the destructor removes it.
            FTemp = temp;
            return;
        }
    }
    throw EFCreateError("Cannot create file \"" + FTarget + "\". " + SysErrorMessage(errno));
}

void TAtomicFileWriter::Commit() {
    // The content must be on disk before the name points to it; otherwise a power loss could leave
    // the target's name on an incomplete file. Commit works once per writer, since it gives up
    // FStream.
    FStream->Flush();
    // Copied while the file has no final name yet, so it does not appear under the target's name
    // with other permissions. A private file keeps 0600.
    if (!FPrivate) ApplyFileAttributes(ReadFileAttributes(FTarget), FStream->Handle());
    if (FTemp.empty()) LinkUnnamed();
    FStream.reset();
    // rename swaps the name in one step: other programs find the old file or the complete new one.
    // If it fails, the old file is still there.
    if (!FLinked && ::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
        const int err = errno;
        throw EFCreateError("Cannot create file \"" + FTarget + "\". " + SysErrorMessage(err));
    }
    // Set before the folder sync, so that the destructor leaves the saved file alone whatever
    // follows.
    FCommitted = true;
    SyncFolder(ExtractFileDir(FTarget));
}

void SaveFileAtomically(const std::string& fileName, std::string_view bytes) {
    TAtomicFileWriter w(fileName);
    // If this raises, Commit is not reached: the writer's destructor drops the new file and the
    // target keeps its content.
    w.Stream().WriteBytes(bytes);
    w.Commit();
}

bool ReadStreamHead(TStream& stream, unsigned char* buf, size_t n) {
    bool ok = true;
    try {
        stream.SetPosition(0);
        size_t got = 0;
        // Read may deliver less than asked, so it is repeated until n bytes or the end. A shorter
        // stream still counts as success, and the rest of buf is left untouched, so the caller
        // should fill it beforehand.
        while (got < n) {
            const int64_t r = stream.Read(buf + got, static_cast<int64_t>(n - got));
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
    } catch (...) {
        LogCurrentException(lcPlatform, "stream head not read", LogLevel::Debug);
        ok = false;
    }
    // The rewind has its own try, so it is attempted even after a failed read. Errors of either
    // step become a false result instead of an exception.
    try {
        stream.SetPosition(0);
    } catch (...) {
        LogCurrentException(lcPlatform, "stream not rewound after its head", LogLevel::Debug);
        ok = false;
    }
    return ok;
}

}  // namespace nv
