// The block stream of the outside-file formats: AES in ECB mode over 16-byte
// blocks with no header, IV or checksum; the plaintext's last n mod 16 bytes
// go into one final block that always follows, zero-padded, with the count in
// its byte 15. A 32-byte key gives AES-256 (the files), a 16-byte key AES-128
// (the password transport). Both directions work piecewise, so a file of any
// size passes through a small buffer; the self-decrypting archives build on
// the same writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/Exceptions.h"

namespace nv {

// Receives the bytes a block stream produces, in order.
using TBlockSink = std::function<void(const uint8_t* data, size_t n)>;

// The stored size is no multiple of 16, or there is no final block.
class EBlockStreamFormat : public ECipherException {
public:
    EBlockStreamFormat() : ECipherException("Invalid file format.") {}
};
// The final block's count is above 15: a wrong key or damaged data.
class EBlockStreamKey : public ECipherException {
public:
    EBlockStreamKey() : ECipherException("Invalid file format.") {}
};

class TBlockStreamWriter {
public:
    // keyLen 16 or 32.
    TBlockStreamWriter(const uint8_t* key, size_t keyLen, TBlockSink sink);
    ~TBlockStreamWriter();
    TBlockStreamWriter(const TBlockStreamWriter&) = delete;
    TBlockStreamWriter& operator=(const TBlockStreamWriter&) = delete;

    void Write(const void* data, size_t n);
    // Writes the final block; nothing may be written afterwards.
    void Finish();
    uint64_t PlainBytes() const { return FPlain; }
    // Stored size of a plaintext of n bytes.
    static uint64_t StoredSize(uint64_t n) { return (n / 16 + 1) * 16; }

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
    uint64_t FPlain = 0;
};

class TBlockStreamReader {
public:
    TBlockStreamReader(const uint8_t* key, size_t keyLen, TBlockSink sink);
    ~TBlockStreamReader();
    TBlockStreamReader(const TBlockStreamReader&) = delete;
    TBlockStreamReader& operator=(const TBlockStreamReader&) = delete;

    // Hands on the plaintext of every block but the last one seen so far.
    void Write(const void* data, size_t n);
    // Decrypts the final block and hands on its r bytes. Raises
    // EBlockStreamFormat for a stored size that is no positive multiple of 16
    // and EBlockStreamKey for a count above 15 (never more than the block).
    void Finish();
    uint64_t StoredBytes() const { return FStored; }

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
    uint64_t FStored = 0;
};

// Whole-buffer forms of the two directions.
std::string BlockStreamEncrypt(std::string_view plain, const uint8_t* key, size_t keyLen);
std::string BlockStreamDecrypt(std::string_view stored, const uint8_t* key, size_t keyLen);

}  // namespace nv
