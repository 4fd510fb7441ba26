// Byte streams: position, size, read, write, seek. A Read at the end returns
// fewer bytes than asked (a short read) without raising; ReadBuffer raises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/SecureMemory.h"

namespace nv {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;

    // Returns the number of bytes read (0 at the end).
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Returns the number of bytes written.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // Returns the new position.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual void SetSize(int64_t newSize) = 0;
    virtual int64_t Size();

    int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }
    int64_t Remaining() { return Size() - Position(); }

    // Reads or writes exactly count bytes or raises EReadError / EWriteError.
    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    void WriteBytes(std::string_view bytes) { WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); }

    // Copies count bytes from source's position; count 0 copies the whole
    // source from position 0. Returns the bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);

    // The bytes from the current position to the end.
    std::string ReadRest();

protected:
    // Raises the EWriteError of a write that wrote less than asked.
    [[noreturn]] virtual void RaiseWriteError();
};

// Growable in-memory stream. Its buffer is zero-filled whenever it is
// released or reallocated, so it may hold secrets.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view bytes);
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    // Growing fills the new bytes with zeros.
    void SetSize(int64_t newSize) override;
    int64_t Size() override { return FSize; }

    // Makes room for at least capacity bytes without changing the size.
    void Reserve(int64_t capacity);
    // Extends the stream for count bytes at the position and returns where to
    // write them; the position moves past them. The caller fills every byte.
    uint8_t* WritePointer(int64_t count);

    uint8_t* Memory() { return FData; }
    const uint8_t* Memory() const { return FData; }
    std::string_view View() const { return {reinterpret_cast<const char*>(FData), static_cast<size_t>(FSize)}; }
    std::string DataString() const { return std::string(View()); }
    void Clear();
    void LoadFromStream(TStream& source);
    void LoadFromFile(const std::string& fileName);
    void SaveToStream(TStream& dest);
    void SaveToFile(const std::string& fileName);

private:
    void Grow(int64_t needed);
    uint8_t* FData = nullptr;
    int64_t FSize = 0;
    int64_t FCapacity = 0;
    int64_t FPosition = 0;
};

// File open modes and share flags. The share flags take an advisory lock:
// exclusive for fmShareExclusive, shared for fmShareDenyWrite.
enum : uint32_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFF00,
};

class TFileStream : public TStream {
public:
    // Raises EFOpenError or EFCreateError with the system's reason.
    TFileStream(const std::string& fileName, uint32_t mode);
    // Takes over an open handle; the stream closes it.
    TFileStream(const std::string& fileName, int handle) : FFileName(fileName), FHandle(handle) {}
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t newSize) override;

    // Flushes written data to the disk (fsync).
    void Flush();
    const std::string& FileName() const { return FFileName; }
    int Handle() const { return FHandle; }

protected:
    // Names the file and the system's reason (a full disk, a quota).
    [[noreturn]] void RaiseWriteError() override;

private:
    std::string FFileName;
    int FHandle = -1;
    int FWriteErrno = 0;
};

// Binary data as the component streams store it: the byte count as an
// unsigned 64-bit little-endian number, then the bytes. Reading checks the
// count against the bytes left before it allocates (EReadError).
void WriteCountedData(TStream& stream, const TMemoryStream& data);
std::unique_ptr<TMemoryStream> ReadCountedData(TStream& stream);

// Whole-file helpers.
std::string ReadFileBytes(const std::string& fileName);
bool FileExists(const std::string& fileName);
bool DeleteFile(const std::string& fileName);

// The file a save of fileName replaces: symbolic links followed, also a
// chain of them and a last one that points at no file yet, so that a save
// through a link writes where it points and the link stays a link. Raises
// EFCreateError for a loop.
std::string ResolveSaveTarget(const std::string& fileName);
// A file's owner and permission bits, to be given to the file that replaces
// it: the owner where we may, the permission bits always.
struct TFileAttributes {
    bool Exists = false;
    uint32_t Uid = 0, Gid = 0, Mode = 0;
};
TFileAttributes ReadFileAttributes(const std::string& fileName);
// Nothing for attributes of a file that did not exist.
void ApplyFileAttributes(const TFileAttributes& attributes, int handle);
// Flushes a folder's entries to disk, so that a rename inside it lasts.
void SyncFolder(const std::string& folder);

// Writes a file the careful way: a temporary file beside the target, flushed
// to disk, then renamed over the target. A failure leaves the old file whole.
void SaveFileAtomically(const std::string& fileName, std::string_view bytes);
// Same, with a writer that fills the temporary file's stream.
template <class Writer>
void SaveFileAtomicallyWith(const std::string& fileName, Writer&& writer);

// Reads up to n bytes from the start into buf (the rest stays zero) and
// rewinds. Returns false when the stream failed; never raises.
bool ReadStreamHead(TStream& stream, unsigned char* buf, size_t n);

// Owns the temporary file of one save. New files get mode 0600; a replaced
// file's owner and permissions pass to the new one, unless private is set:
// then the new file is 0600 whatever the old one was. Unless committed, the
// destructor removes the temporary file and the target stays as it was. The
// file is written unnamed (O_TMPFILE) and linked only when complete, so a
// killed save leaves nothing; where the file system cannot, it is named
// "<target>.<8 hex digits>.tmp", and the next save sweeps what a kill left.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(const std::string& fileName, bool privateFile = false);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    TFileStream& Stream() { return *FStream; }
    // Flushes, closes, renames over the target and syncs its folder.
    void Commit();

private:
    void LinkUnnamed();

    std::string FTarget;
    std::string FTemp;  // the temporary name; empty while unnamed
    bool FLinked = false;  // linked at the target's name itself
    std::unique_ptr<TFileStream> FStream;
    bool FCommitted = false;
    bool FPrivate = false;
};

template <class Writer>
void SaveFileAtomicallyWith(const std::string& fileName, Writer&& writer) {
    TAtomicFileWriter w(fileName);
    writer(w.Stream());
    w.Commit();
}

}  // namespace nv
