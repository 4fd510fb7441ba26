/*
 * Builds a self-decrypting program by appending an encrypted payload to a copy of the stub.
 * WriteSfxArchiveFd runs the steps on one temporary file: CreateDummyExe must come first, because
 * CreateWrenlockryptor appends at the descriptor's current position, and Commit comes last. The
 * payload passes through an inner block stream whose output feeds an outer one, and the trailer
 * records the outer stream's length. SfxTemplate builds the same two layers in memory, without
 * stub or trailer.
 */
#include "filetools/core/SfxArchive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "base/SecureMemory.h"
#include "filetools/core/BlockStream.h"
#include "sfxstub/SfxCore.h"

namespace nv {

static_assert(kSfxMagic == SFX_MAGIC);
static_assert(kSfxSuffix.size() == 4, "the stub drops four characters");

namespace {

constexpr size_t kCopyBuffer = 1 << 20;

// A code of 0 becomes EIO, so the exception does not carry a success code.
[[noreturn]] void Fail(const char* step, int code, const std::string& detail) {
    throw ESfxArchive(step, SysErrorMessage(code ? code : EIO) + " (" + detail + ")", code ? code : EIO);
}

}  // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, of which only
// C3 counts, so "aé" has three bytes but gives 2.
size_t SfxPasswordChars(std::string_view utf8) {
    size_t chars = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return chars;
}

std::string SfxTargetName(const std::string& payloadPath) {
    return payloadPath + std::string(kSfxSuffix);
}

std::string SfxStubPath() {
    char self[4096];
    // readlink adds no terminating zero, so the text's length comes from n.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "Wrenlock";
    return PathFolder(std::string(self, static_cast<size_t>(n))) + "/Wrenlock";
}

std::string SfxTemplate(std::string_view payload, const TKey256& key) {
    std::string outer;
    TBlockStreamWriter outerWriter(key.data(), key.size(),
                                   [&](const uint8_t* d, size_t n) { outer.append(reinterpret_cast<const char*>(d), n); });
    outerWriter.Write(kSfxMagic.data(), kSfxMagic.size());
    TBlockStreamWriter inner(key.data(), key.size(), [&](const uint8_t* d, size_t n) { outerWriter.Write(d, n); });
    inner.Write(payload.data(), payload.size());
    // The inner stream must finish first: its last bytes still go through the outer writer, which
    // has to be open to take them.
    inner.Finish();
    outerWriter.Finish();
    return outer;
}

void CreateDummyExe(const std::string& stubPath, int outFd) {
    TFd stub;
    try {
        stub = OpenSourceFile(stubPath);
    } catch (const EInOutError& e) {
        Fail("IDS_22", e.ErrorCode, stubPath);
    }
    std::vector<uint8_t> buf(kCopyBuffer);
    for (;;) {
        size_t n = 0;
        try {
            n = ReadSome(stub.Get(), buf.data(), buf.size());
            if (n == 0) break;
            WriteAll(outFd, buf.data(), n);
        } catch (const EInOutError& e) {
            Fail("IDS_22", e.ErrorCode, stubPath);
        }
    }
}

void CreateWrenlockryptor(int in, int outFd, const TKey256& key, const TStepEvent& step) {
    // Only the input is rewound; outFd stays where the stub's copy ended.
    if (::lseek(in, 0, SEEK_SET) < 0) Fail("IDS_24", errno, "seek");
    // Counts the outer stream's encrypted bytes, without stub or trailer.
    uint64_t stored = 0;
    try {
        // The two layers stream into each other: nothing is held whole in memory.
        TBlockStreamWriter outer(key.data(), key.size(), [&](const uint8_t* d, size_t n) {
            WriteAll(outFd, d, n);
            stored += n;
        });
        outer.Write(kSfxMagic.data(), kSfxMagic.size());
        TBlockStreamWriter inner(key.data(), key.size(), [&](const uint8_t* d, size_t n) { outer.Write(d, n); });
        TSecureBytes buf(65535);
        for (;;) {
            const size_t n = ReadSome(in, buf.data(), buf.size());
            if (n == 0) break;
            inner.Write(buf.data(), n);
            if (step && step(static_cast<int64_t>(n))) throw EAbort();
        }
        inner.Finish();
        outer.Finish();
        // Written only after outer.Finish, because the last blocks still raise stored; an earlier
        // trailer would give too short a length.
        uint8_t trailer[SFX_TRAILER_LEN];
        sfx_write_trailer(trailer, stored);
        WriteAll(outFd, trailer, sizeof trailer);
    } catch (const EInOutError& e) {
        Fail("IDS_24", e.ErrorCode, "write the payload");
    }
}

void WriteSfxArchiveFd(const std::string& stubPath, int payloadFd, const std::string& target, const TKey256& key,
                       const TStepEvent& step) {
    // Optional, so that the file can be created inside the try block and still live until Commit.
    std::optional<TTempFile> out;
    try {
        out.emplace(TTempFile::Beside(target, false));
    } catch (const EInOutError& e) {
        Fail("IDS_22", e.ErrorCode, target);
    }
    CreateDummyExe(stubPath, out->Fd());
    CreateWrenlockryptor(payloadFd, out->Fd(), key, step);
    try {
        out->Commit(PathName(target), 0777);
    } catch (const EInOutError& e) {
        Fail("IDS_25", e.ErrorCode, target);
    }
}

void WriteSfxArchive(const std::string& stubPath, const std::string& payloadPath, const std::string& target,
                     const TKey256& key, const TStepEvent& step) {
    TFd in;
    try {
        in = OpenSourceFile(payloadPath);
    } catch (const EInOutError& e) {
        // The step stays empty because this failure concerns the payload, before the archive file
        // is created.
        throw ESfxArchive({}, e.Message(), e.ErrorCode);
    }
    WriteSfxArchiveFd(stubPath, in.Get(), target, key, step);
}

}  // namespace nv
