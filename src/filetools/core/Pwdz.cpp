/*
 * Packs files into a zip, encrypts it as one block stream, and does the reverse into a folder.
 * When encrypting, BuildZipFile registers the files, libzip pulls their bytes through
 * FileSourceCallback inside zip_close, and EncryptFileToBlockStream reads the finished zip from
 * the temporary file's descriptor. When decrypting, DecryptPwdzFile refills a temporary file for
 * each key until one result opens as a zip, and ExtractZip writes its entries. A Step callback
 * that returns true ends the work with EAbort.
 */
#include "filetools/core/Pwdz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/Pwde.h"

namespace nv {

namespace {

constexpr size_t kZipPiece = 64 * 1024;

// The order of the tests matters: a cancel set by FileSourceCallback must become EAbort before it
// can be reported as a failure. A system error keeps its errno; the rest carry libzip's text.
[[noreturn]] void RaiseZip(zip_error_t* error, const std::string& what) {
    const int sys = zip_error_code_system(error);
    const std::string text = zip_error_strerror(error);
    if (zip_error_code_zip(error) == ZIP_ER_CANCELLED) throw EAbort();
    if (sys > 0 && zip_error_system_type(error) == ZIP_ET_SYS) RaiseOSError(sys, what + ": " + text);
    throw WithDetail(Exception(text), what);
}

// A file read for the archive: opened without following links when libzip
// starts on it, closed when it is done, so only one is open at a time.
struct TFileSourceState {
    // Points into the caller's vector, which must stay unchanged until zip_close has read the
    // file.
    const TZipSource* File;
    const TZipEvents* Events;
    // Shared by the sources of one archive, so a stop during one file also halts reads of the
    // others.
    bool* Aborted;
    struct stat St {};
    TFd Fd;
    zip_error_t Error;
};

// Answers libzip's requests for one file. A failure is stored in Error and signalled by -1; libzip
// then fetches it with ZIP_SOURCE_ERROR, and it surfaces in BuildZipFile through zip_get_error.
zip_int64_t FileSourceCallback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* s = static_cast<TFileSourceState*>(userdata);
    switch (cmd) {
        case ZIP_SOURCE_OPEN:
            if (s->Events->FileStarted) s->Events->FileStarted(s->File->Path);
            s->Fd = TFd(::open(s->File->Path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!s->Fd) {
                zip_error_set(&s->Error, ZIP_ER_OPEN, errno);
                return -1;
            }
            return 0;
        case ZIP_SOURCE_READ: {
            if (*s->Aborted) {
                zip_error_set(&s->Error, ZIP_ER_CANCELLED, 0);
                return -1;
            }
            const ssize_t n = ::read(s->Fd.Get(), data, len);
            if (n < 0) {
                zip_error_set(&s->Error, ZIP_ER_READ, errno);
                return -1;
            }
            if (n > 0 && s->Events->Step && s->Events->Step(n)) {
                *s->Aborted = true;
                zip_error_set(&s->Error, ZIP_ER_CANCELLED, 0);
                return -1;
            }
            return n;
        }
        case ZIP_SOURCE_CLOSE:
            s->Fd.Reset();
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &s->Error);
            if (!st) return -1;
            zip_stat_init(st);
            st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            st->size = static_cast<zip_uint64_t>(s->St.st_size);
            st->mtime = s->St.st_mtime;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&s->Error, data, len);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&s->Error);
            delete s;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&s->Error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

struct TZipCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

}  // namespace

// With root "/a/b/" the path "/a/b/c/d.txt" becomes "c/d.txt". With root "/a/b" it would become
// "/c/d.txt", which SplitArchiveName refuses on extraction.
std::string ArchiveName(const std::string& root, const std::string& path) {
    if (path.compare(0, root.size(), root) == 0) return path.substr(root.size());
    return PathName(path);
}

void BuildZipFile(const std::vector<TZipSource>& files, TTempFile& out, const TZipEvents& events) {
    // libzip writes its archive to a file of its own beside the name and
    // renames it there; the folder is the private one.
    const std::string path = out.Path();
    int err = 0;
    TZipPtr za(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        RaiseZip(&e, "create the archive");
    }
    bool aborted = false;
    for (const TZipSource& f : files) {
        // Owned by hand until zip_source_function_create succeeds, so the two error paths before
        // that delete it; afterwards ZIP_SOURCE_FREE does.
        auto* state = new TFileSourceState{&f, &events, &aborted, {}, TFd(), {}};
        zip_error_init(&state->Error);
        const bool missing = ::lstat(f.Path.c_str(), &state->St) != 0;
        if (missing || !S_ISREG(state->St.st_mode)) {
            const int code = missing ? errno : (S_ISLNK(state->St.st_mode) ? ELOOP : EINVAL);
            zip_error_fini(&state->Error);
            delete state;
            RaiseOSError(code, "add " + f.Path);
        }
        zip_error_t e;
        zip_error_init(&e);
        zip_source_t* src = zip_source_function_create(FileSourceCallback, state, &e);
        if (!src) {
            zip_error_fini(&state->Error);
            delete state;
            RaiseZip(&e, "add " + f.Path);
        }
        // Success hands the source to the archive. Failure leaves it with the caller, so
        // zip_source_free is needed, and that deletes the state through the callback. With
        // ZIP_FL_OVERWRITE a second file of the same name replaces the first entry.
        const zip_int64_t idx = zip_file_add(za.get(), f.Name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            RaiseZip(zip_get_error(za.get()), "add " + f.Path);
        }
        if (zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 1) != 0)
            RaiseZip(zip_get_error(za.get()), "compression of " + f.Path);
    }
    // The files are read, compressed and written here. On success libzip frees the archive, so za
    // must let go of it; on failure za still owns it and discards it.
    if (zip_close(za.get()) != 0) {
        if (aborted) throw EAbort();
        RaiseZip(zip_get_error(za.get()), "write the archive");
    }
    (void)za.release();
    // libzip replaced the file behind the name; read the new one from now on.
    // Read and written: it is wiped when dropped.
    TFd fresh(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!fresh) RaiseOSError(errno, "open the archive");
    // dup3 puts the new file under the number out already holds, so out.Fd() stays valid for
    // callers. Duplication does not carry over the close-on-exec flag, so it is given again.
    if (::dup3(fresh.Get(), out.Fd(), O_CLOEXEC) < 0) RaiseOSError(errno, "open the archive");
}

// The descriptor may stand anywhere, so it is rewound first. Commit waits until Finish has written
// the stream's end; an error or a stop before that leaves the target as it was.
void EncryptFileToBlockStream(int in, const std::string& target, const TKey256& key, const TStepEvent& step) {
    if (::lseek(in, 0, SEEK_SET) < 0) RaiseOSError(errno, "seek");
    TTempFile out = TTempFile::Beside(target, false);
    {
        TBlockStreamWriter writer(key.data(), key.size(), [&](const uint8_t* d, size_t n) { WriteAll(out.Fd(), d, n); });
        TSecureBytes buf(kZipPiece);
        for (;;) {
            const size_t n = ReadSome(in, buf.data(), buf.size());
            if (n == 0) break;
            writer.Write(buf.data(), n);
            if (step && step(static_cast<int64_t>(n))) throw EAbort();
        }
        writer.Finish();
    }
    out.Commit(PathName(target));
}

// Step runs over both passes, the files' bytes and then the zip's: files of 1000 bytes that pack
// to 600 report 1600 in all.
void EncryptPwdzFile(const std::vector<TZipSource>& files, const std::string& target, const TKey256& key,
                     const TZipEvents& events) {
    TTempFile zip = TTempFile::Private("pwdz", true);
    BuildZipFile(files, zip, events);
    EncryptFileToBlockStream(zip.Fd(), target, key, events.Step);
}

// Cuts at both slashes and drops empty and "." parts: "a/./b//c.txt" gives a, b, c.txt. "a/../b",
// "/a", "C:a" and "." give false. After false, parts may hold leftovers and must not be used.
bool SplitArchiveName(std::string_view name, std::vector<std::string>& parts, bool& folder) {
    parts.clear();
    folder = false;
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive
    std::string part;
    auto flush = [&]() -> bool {
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    // Read before flush clears part: a name ending in a slash has nothing pending, so "a/b/" is a
    // folder with the parts a and b.
    folder = part.empty();
    if (!flush()) return false;
    return !parts.empty();
}

namespace {

// The folder of the parts but the last below rootFd, created where missing;
// never follows a link. Invalid descriptor when a part is no folder.
TFd OpenFolderChain(int rootFd, const std::vector<std::string>& parts, size_t count) {
    // A duplicate, so that rootFd stays open for the next entry; with count 0 it is itself the
    // answer.
    TFd cur(::dup(rootFd));
    for (size_t i = 0; i < count; ++i) {
        const char* p = parts[i].c_str();
        // EEXIST says only that the name is taken, perhaps by a link or a file; the openat below
        // tells. Folders made before a failure stay.
        if (::mkdirat(cur.Get(), p, 0777) != 0 && errno != EEXIST) return TFd();
        TFd next(::openat(cur.Get(), p, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) return TFd();
        cur = std::move(next);
    }
    return cur;
}

// The upper 16 bits of a Unix entry's attributes are its mode: 0xA1FF0000 gives 0120777, a link,
// so the result is true. A type of 0 states no kind and passes as an ordinary entry.
bool IsLinkOrSpecial(zip_t* za, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    const mode_t type = static_cast<mode_t>(attr >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// A zip archive of the descriptor's bytes, null with err set when there is none.
// Two entries of one name are no damage: each is extracted in turn.
zip_t* OpenZip(int fd, int& err) {
    // The strict consistency check comes first. It reports two entries of one name as
    // ZIP_ER_EXISTS, and for that error alone the pass without the check follows.
    for (const int flags : {ZIP_CHECKCONS | ZIP_RDONLY, ZIP_RDONLY}) {
        // libzip takes over a descriptor it opens successfully, so it gets a duplicate and the
        // caller's stays open.
        const int own = ::dup(fd);
        if (own < 0) RaiseOSError(errno, "dup");
        if (zip_t* za = zip_fdopen(own, flags, &err)) return za;
        ::close(own);
        if (err != ZIP_ER_EXISTS) break;
    }
    return nullptr;
}

std::string ZipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// What the right key gives: a zip's first signature (a local header, or the
// end record of an empty archive).
bool StartsLikeZip(int fd) {
    char head[4] = {};
    if (::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
    return std::memcmp(head, "PK\3\4", 4) == 0 || std::memcmp(head, "PK\5\6", 4) == 0;
}

}  // namespace

TExtractResult ExtractZip(int zipFd, const std::string& root, const TExtractEvents& events) {
    TExtractResult result;
    TFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd) RaiseOSError(errno, "open folder " + root);
    int err = 0;
    TZipPtr za(OpenZip(zipFd, err));
    if (!za) throw EArchiveDamaged(ZipErrorText(err));
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    std::vector<std::string> parts;
    TSecureBytes buf(kZipPiece);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto idx = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(za.get(), idx, ZIP_FL_ENC_GUESS);
        bool folder = false;
        if (!rawName || !SplitArchiveName(rawName, parts, folder) || IsLinkOrSpecial(za.get(), idx)) {
            nvWarning(lcFormat) << "archive entry " << i << " refused: its name or kind leads outside the folder";
            ++result.Refused;
            continue;
        }
        // A file entry opens the folders before its last part, a folder entry all of its parts.
        // That already creates the folder, so such an entry is then done and counts in none of the
        // results.
        TFd dir = OpenFolderChain(rootFd.Get(), parts, folder ? parts.size() : parts.size() - 1);
        if (!dir) {
            nvWarning(lcFormat) << "archive entry " << i << " refused: a folder on its way is a link or no folder";
            ++result.Refused;
            continue;
        }
        if (folder) continue;
        const std::string& name = parts.back();
        // Serves callbacks and messages; the file itself is created through dir, not by this path.
        std::string target = root;
        if (!target.empty() && target.back() != '/') target += '/';
        for (size_t p = 0; p < parts.size(); ++p) target += (p ? "/" : "") + parts[p];
        struct stat st {};
        // A link under this name is not followed and counts as an existing file, so it meets the
        // overwrite question too.
        if (::fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) {
                ++result.Refused;
                continue;
            }
            if (!events.MayOverwrite || !events.MayOverwrite(target)) {
                ++result.Skipped;
                continue;
            }
        }
        TTempFile out(dir.Get(), name, true);
        zip_file_t* zf = zip_fopen_index(za.get(), idx, 0);
        if (!zf) RaiseZip(zip_get_error(za.get()), "open entry " + target);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> zfile(zf, zip_fclose);
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
            if (n < 0) {
                // A CRC or size mismatch shows here, at the entry's end.
                throw EArchiveDamaged(std::string(zip_error_strerror(zip_file_get_error(zf))) + " (" + target + ")");
            }
            if (n == 0) break;
            WriteAll(out.Fd(), buf.data(), static_cast<size_t>(n));
            if (events.Step && events.Step(n)) throw EAbort();
        }
        // Reached only after zip_fread returned 0, so an entry that fails its CRC does not replace
        // an existing file.
        out.Commit(name);
        ++result.Extracted;
        if (events.Extracted) events.Extracted(target);
    }
    return result;
}

TExtractResult DecryptPwdzFile(const std::string& source, const std::string& root, const std::vector<TKey256>& keys,
                               const TExtractEvents& events) {
    TFd in = OpenSourceFile(source);
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0) RaiseOSError(errno, "stat " + source);
    // Refused before a key is tried: 100 bytes leave a remainder of 4, so no key could help.
    if (st.st_size == 0 || st.st_size % 16 != 0)
        throw WithDetail(EBlockStreamFormat(), "stored size " + std::to_string(st.st_size));
    TTempFile zip = TTempFile::Private("pwdz");
    for (size_t k = 0; k < keys.size(); ++k) {
        const bool last = k + 1 == keys.size();
        // Each key starts again at the source's first byte with an emptied file, or output of an
        // earlier key could remain behind the new one. Step therefore counts the source once more
        // for each further key.
        if (::lseek(in.Get(), 0, SEEK_SET) < 0) RaiseOSError(errno, "seek");
        zip.Truncate();
        try {
            TBlockStreamReader reader(keys[k].data(), keys[k].size(),
                                      [&](const uint8_t* d, size_t n) { WriteAll(zip.Fd(), d, n); });
            TSecureBytes buf(kZipPiece);
            for (;;) {
                const size_t n = ReadSome(in.Get(), buf.data(), buf.size());
                if (n == 0) break;
                reader.Write(buf.data(), n);
                if (events.Step && events.Step(static_cast<int64_t>(n))) throw EAbort();
            }
            reader.Finish();
        } catch (const EBlockStreamKey&) {
            // The right key on a cut or altered stream still opens with a zip.
            if (StartsLikeZip(zip.Fd())) throw EArchiveDamaged("its encrypted data is cut or altered");
            if (last) throw EWrongPasswordOrDamaged();
            continue;
        }
        // A wrong key gives no zip archive; try the next before extracting anything.
        int err = 0;
        zip_t* probe = OpenZip(zip.Fd(), err);
        if (!probe) {
            if (StartsLikeZip(zip.Fd())) throw EArchiveDamaged(ZipErrorText(err));
            if (last) throw WithDetail(EWrongPasswordOrDamaged(), "no zip archive (libzip error " + std::to_string(err) + ")");
            continue;
        }
        // Closes only the duplicate made in OpenZip, so zip stays readable. From here the key is
        // settled: errors from ExtractZip go to the caller and no other key is tried.
        zip_discard(probe);
        return ExtractZip(zip.Fd(), root, events);
    }
    // Reached only with an empty key list: for the last key the loop returns or throws.
    throw EWrongPasswordOrDamaged();
}

}  // namespace nv
