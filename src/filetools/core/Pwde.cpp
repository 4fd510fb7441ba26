/*
 * Compresses with zlib and encrypts through the block stream, between files or in memory, and
 * reverses both. Sinks chain the stages: TDeflater feeds TBlockStreamWriter on the way in,
 * TBlockStreamReader feeds TInflater on the way out, and the file functions work piece by piece.
 * Finish goes in the direction of the data, since the deflater's Finish still pushes bytes into
 * the writer. File output gets its target name only after the last Finish.
 */
#include "filetools/core/Pwde.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

#include "base/SecureMemory.h"
#include "filetools/core/BlockStream.h"

namespace nv {

namespace {

constexpr size_t kOutPiece = 64 * 1024;

// zlib at level 1 into a sink; the deflate state is wiped with its memory by zlib's end.
class TDeflater {
public:
    explicit TDeflater(TBlockSink sink) : FSink(std::move(sink)) {
        // Zeroed allocator fields make zlib use its own memory functions.
        std::memset(&FZ, 0, sizeof FZ);
        if (deflateInit(&FZ, 1) != Z_OK) throw EZCompressionError("Compression initialisation failed.");
    }
    ~TDeflater() { deflateEnd(&FZ); }
    void Write(const uint8_t* data, size_t n) { Run(data, n, Z_NO_FLUSH); }
    void Finish() { Run(nullptr, 0, Z_FINISH); }

private:
    void Run(const uint8_t* data, size_t n, int flush) {
        FZ.next_in = const_cast<Bytef*>(data);
        FZ.avail_in = static_cast<uInt>(n);
        int rc;
        // A full output buffer may mean that more is waiting, so the loop goes on; at Z_FINISH it
        // runs until Z_STREAM_END. 150000 bytes of output leave as 65536, 65536 and 18928.
        do {
            FZ.next_out = FOut.data();
            FZ.avail_out = static_cast<uInt>(FOut.size());
            rc = deflate(&FZ, flush);
            // Z_BUF_ERROR is let through: it only says that there was nothing left to do, as after
            // output that exactly filled the buffer.
            if (rc == Z_STREAM_ERROR) throw EZCompressionError("Compression failed.");
            const size_t have = FOut.size() - FZ.avail_out;
            if (have) FSink(FOut.data(), have);
        } while (FZ.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }
    z_stream FZ;
    TBlockSink FSink;
    TSecureBytes FOut = TSecureBytes(kOutPiece);
};

// Inflates into a sink and insists on one whole stream with nothing after it.
class TInflater {
public:
    explicit TInflater(TBlockSink sink) : FSink(std::move(sink)) {
        std::memset(&FZ, 0, sizeof FZ);
        if (inflateInit(&FZ) != Z_OK) throw EZDecompressionError("Decompression initialisation failed.");
    }
    ~TInflater() { inflateEnd(&FZ); }
    void Write(const uint8_t* data, size_t n) {
        // Comes before the check of FEnded, so an empty piece after the end is accepted.
        if (!n) return;
        if (FEnded) throw WithDetail(EWrongPasswordOrDamaged(), "data after the zlib stream");
        FZ.next_in = const_cast<Bytef*>(data);
        FZ.avail_in = static_cast<uInt>(n);
        while (FZ.avail_in > 0 && !FEnded) {
            FZ.next_out = FOut.data();
            FZ.avail_out = static_cast<uInt>(FOut.size());
            const int rc = inflate(&FZ, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                // No return here: the last output must still reach the sink, and input left over
                // is refused after the loop.
                FEnded = true;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                throw WithDetail(EWrongPasswordOrDamaged(), std::string("zlib: ") + (FZ.msg ? FZ.msg : "error"));
            }
            const size_t have = FOut.size() - FZ.avail_out;
            if (have) FSink(FOut.data(), have);
            // Without progress another turn would spin forever; a stream that stays incomplete is
            // caught in Finish.
            if (rc == Z_BUF_ERROR && have == 0) break;
        }
        if (FEnded && FZ.avail_in > 0) throw WithDetail(EWrongPasswordOrDamaged(), "data after the zlib stream");
    }
    void Finish() {
        // zlib compares its checksum at the end of the stream, so only a stream that got there is
        // known to be whole.
        if (!FEnded) throw WithDetail(EWrongPasswordOrDamaged(), "zlib stream ends early");
    }

private:
    z_stream FZ;
    TBlockSink FSink;
    TSecureBytes FOut = TSecureBytes(kOutPiece);
    bool FEnded = false;
};

void Step(const TStepEvent& step, int64_t bytes) {
    // An empty callback means no progress reports and no cancelling. The exception unwinds through
    // the caller's TTempFile, which drops the partial output.
    if (step && step(bytes)) throw EAbort();
}

// One decryption try from the source's start into out.
void DecryptInto(int in, int out, const TKey256& key, const TStepEvent& step) {
    // An earlier try with another key has moved the read position.
    if (::lseek(in, 0, SEEK_SET) < 0) RaiseOSError(errno, "seek");
    TInflater inflater([&](const uint8_t* d, size_t n) { WriteAll(out, d, n); });
    TBlockStreamReader reader(key.data(), key.size(), [&](const uint8_t* d, size_t n) { inflater.Write(d, n); });
    TSecureBytes buf(kPieceSize);
    for (;;) {
        const size_t n = ReadSome(in, buf.data(), buf.size());
        if (n == 0) break;
        reader.Write(buf.data(), n);
        // Progress counts source bytes read, not plaintext written, and a second key counts them
        // again.
        Step(step, static_cast<int64_t>(n));
    }
    reader.Finish();
    inflater.Finish();
}

}  // namespace

void EncryptPwdeFile(const std::string& source, const std::string& target, const TKey256& key,
                     const TStepEvent& step) {
    TFd in = OpenSourceFile(source);
    // Not secret: the file receives only ciphertext, so a dropped one is removed without a wipe.
    TTempFile out = TTempFile::Beside(target, false);
    {
        TBlockStreamWriter writer(key.data(), key.size(), [&](const uint8_t* d, size_t n) { WriteAll(out.Fd(), d, n); });
        TDeflater deflater([&](const uint8_t* d, size_t n) { writer.Write(d, n); });
        TSecureBytes buf(kPieceSize);
        for (;;) {
            const size_t n = ReadSome(in.Get(), buf.data(), buf.size());
            if (n == 0) break;
            deflater.Write(buf.data(), n);
            Step(step, static_cast<int64_t>(n));
        }
        // Needed for an empty source too, which still gets a complete, if tiny, zlib stream.
        deflater.Finish();
        writer.Finish();
    }
    out.Commit(PathName(target));
}

void DecryptPwdeFile(const std::string& source, const std::string& target, const std::vector<TKey256>& keys,
                     const TStepEvent& step) {
    TFd in = OpenSourceFile(source);
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0) RaiseOSError(errno, "stat " + source);
    // Whole 16-byte blocks only: 96 bytes pass, 0 and 100 (remainder 4) are refused before a key
    // is tried or a temporary file made.
    if (st.st_size == 0 || st.st_size % 16 != 0)
        throw WithDetail(EBlockStreamFormat(), "stored size " + std::to_string(st.st_size));
    // Secret: the file receives plaintext, even from a try that fails halfway, and is wiped unless
    // committed.
    TTempFile out = TTempFile::Beside(target, true);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Only the two exception types caught below lead to the next key; others leave at once.
        // With the last key the caller gets EWrongPasswordOrDamaged.
        try {
            DecryptInto(in.Get(), out.Fd(), keys[i], step);
            out.Commit(PathName(target));
            return;
        } catch (const EBlockStreamKey&) {
            if (i + 1 == keys.size()) throw EWrongPasswordOrDamaged();
        } catch (const EWrongPasswordOrDamaged&) {
            if (i + 1 == keys.size()) throw;
        }
        // A wrong key may have written some output before it failed; the next try must start with
        // an empty file.
        out.Truncate();
    }
    // Reached only with an empty key list; otherwise the last try has returned or thrown.
    throw EWrongPasswordOrDamaged();
}

std::string EncryptPwdeBytes(std::string_view plain, const TKey256& key) {
    std::string out;
    TBlockStreamWriter writer(key.data(), key.size(),
                              [&](const uint8_t* d, size_t n) { out.append(reinterpret_cast<const char*>(d), n); });
    TDeflater deflater([&](const uint8_t* d, size_t n) { writer.Write(d, n); });
    deflater.Write(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
    deflater.Finish();
    writer.Finish();
    return out;
}

std::string DecryptPwdeBytes(std::string_view stored, const TKey256& key) {
    std::string out;
    TInflater inflater([&](const uint8_t* d, size_t n) { out.append(reinterpret_cast<const char*>(d), n); });
    TBlockStreamReader reader(key.data(), key.size(), [&](const uint8_t* d, size_t n) { inflater.Write(d, n); });
    reader.Write(stored.data(), stored.size());
    try {
        // A key error found here reaches the caller as the same type the inflater throws.
        reader.Finish();
    } catch (const EBlockStreamKey&) {
        throw EWrongPasswordOrDamaged();
    }
    inflater.Finish();
    return out;
}

}  // namespace nv
