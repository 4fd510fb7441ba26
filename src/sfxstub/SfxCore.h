/* The self-decrypting archive's reading side: the trailer after the stub's
 * own bytes, the LMD digest of the password, AES-256 decryption and the two
 * block-stream layers. Plain C without allocation, so the stub links
 * statically against a small C library; the tests and the fuzzer build it
 * with the host compiler.
 *
 * Archive: stub bytes, TEMPLATE, its length (8 bytes, little-endian), the
 * tag "WRENLOCK". TEMPLATE = block stream (key K) of "Norvane" followed by
 * the block stream (key K) of the payload; K = LMD digest of the password. */
#ifndef NV_SFX_CORE_H
#define NV_SFX_CORE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SFX_TAG "WRENLOCK"
#define SFX_TAG_LEN 8
#define SFX_TRAILER_LEN 16
#define SFX_MAGIC "Norvane"
#define SFX_MAGIC_LEN 7
/* The password is cut to this many characters before it is digested. */
#define SFX_MAX_PASSWORD_CHARS 259

enum { SFX_OK = 0, SFX_NO_TEMPLATE = 1, SFX_WRONG = 2 };

/* Reads the trailer (the file's last 16 bytes) of a file of fileSize bytes:
 * SFX_OK with the TEMPLATE's offset and length, or SFX_NO_TEMPLATE when the
 * tag is missing or the length does not fit (a multiple of 16, at least 32
 * bytes, within the file before the trailer). */
int sfx_read_trailer(const uint8_t trailer[SFX_TRAILER_LEN], uint64_t fileSize, uint64_t* offset, uint64_t* length);
/* Writes the trailer for a TEMPLATE of the given length. */
void sfx_write_trailer(uint8_t trailer[SFX_TRAILER_LEN], uint64_t length);

/* The first n (at most 256) bytes of the LMD digest of the data. */
void sfx_lmd(uint8_t* out, size_t n, const uint8_t* data, size_t len);

typedef struct {
    uint8_t rk[240];
} sfx_aes256;
void sfx_aes256_init_decrypt(sfx_aes256* ctx, const uint8_t key[32]);
void sfx_aes256_decrypt_block(const sfx_aes256* ctx, uint8_t block[16]);
void sfx_aes256_clear(sfx_aes256* ctx);

/* Decrypts a block stream in place: SFX_OK with the plaintext's length
 * (the plaintext stands at the buffer's start), SFX_WRONG for a length that
 * is no positive multiple of 16, a final count above 15 or a final block
 * whose filler is not zero. */
int sfx_block_stream_decrypt(uint8_t* buf, size_t len, const uint8_t key[32], size_t* plainLen);

/* Opens the TEMPLATE in place: SFX_OK with the payload's offset and length
 * within buf, SFX_WRONG when the key does not give the magic and a sound
 * inner layer. buf is spoilt either way. */
int sfx_open_template(uint8_t* buf, size_t len, const uint8_t key[32], size_t* payloadOff, size_t* payloadLen);

/* The 32-byte key of a password given as UTF-8 text (already cut to its
 * length), as the writer makes it: the digest of its Windows-1252 bytes when
 * every character has one, else of its UTF-8 bytes; text that is no valid
 * UTF-8 is digested as it is. */
void sfx_password_key(const char* text, size_t len, uint8_t key[32]);
/* The byte length of the first max characters of a UTF-8 text (invalid
 * bytes count as one character each). */
size_t sfx_utf8_prefix(const char* text, size_t len, size_t max);

/* Overwrites memory the compiler may not drop. */
void sfx_wipe(void* p, size_t n);

#ifdef __cplusplus
}
#endif

#endif
