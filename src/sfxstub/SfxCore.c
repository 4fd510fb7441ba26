/*
 * Turns a typed password and the tail of the archive into readable payload bytes. The trailer
 * gives the TEMPLATE's place, the password text is digested into a 32-byte key, and that key
 * decrypts the buffer twice in place: the outer layer must yield the magic, the inner one the
 * payload. Nothing is allocated, so callers own the buffers, and the only lasting state is the AES
 * tables, built at the first key setup. A wrong key shows only through the filler and magic
 * checks.
 */
#include "SfxCore.h"

#include <string.h>

/* ---- trailer ---- */

static uint64_t load64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

int sfx_read_trailer(const uint8_t trailer[SFX_TRAILER_LEN], uint64_t fileSize, uint64_t* offset, uint64_t* length) {
    /* Must come first: below 16 bytes the subtraction for room would wrap to a huge value. */
    if (fileSize < SFX_TRAILER_LEN) return SFX_NO_TEMPLATE;
    if (memcmp(trailer + 8, SFX_TAG, SFX_TAG_LEN) != 0) return SFX_NO_TEMPLATE;
    const uint64_t len = load64(trailer);
    const uint64_t room = fileSize - SFX_TRAILER_LEN;
    /* An empty payload still takes one inner block of 16; with the 7 magic bytes that makes 23,
       which the outer layer fills up to 32. For a 1000-byte file with length 32, room is 984 and
       the offset 952. */
    if (len < 32 || len % 16 != 0 || len > room) return SFX_NO_TEMPLATE;
    *offset = room - len;
    *length = len;
    return SFX_OK;
}

void sfx_write_trailer(uint8_t trailer[SFX_TRAILER_LEN], uint64_t length) {
    for (int i = 0; i < 8; ++i) trailer[i] = (uint8_t)(length >> (8 * i));
    memcpy(trailer + 8, SFX_TAG, SFX_TAG_LEN);
}

void sfx_wipe(void* p, size_t n) {
    volatile uint8_t* v = (volatile uint8_t*)p;
    while (n--) *v++ = 0;
}

/* ---- LMD digest ---- */

static const uint8_t kPi[256] = {
#include "database/crypto/LMDPi.inc"
};
static const uint32_t kSalts[4] = {0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};

static uint32_t loadLE(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}
static void storeLE(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

static void mix128(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) {
    uint32_t A = *a, B = *b, C = *c, D = *d;
    A += D; D += A; A ^= A >> 7;
    B += A; A += B; B ^= B << 13;
    C += B; B += C; C ^= C >> 17;
    D += C; C += D; D ^= D << 9;
    A += D; D += A; A ^= A >> 3;
    B += A; A += B; B ^= B << 7;
    C += B; B += C; C ^= D >> 15;
    D += C; C += D; D ^= D << 11;
    *a = A; *b = B; *c = C; *d = D;
}

static void mix256(uint32_t w[8]) {
    uint32_t a = w[0], b = w[1], c = w[2], d = w[3], e = w[4], f = w[5], g = w[6], h = w[7];
    a ^= b << 11; d += a; b += c;
    b ^= c >> 2; e += b; c += d;
    c ^= d << 8; f += c; d += e;
    d ^= e >> 16; g += d; e += f;
    e ^= f << 10; h += e; f += g;
    f ^= g >> 4; a += f; g += h;
    g ^= h << 8; b += g; h += a;
    h ^= a >> 9; c += h; a += b;
    w[0] = a; w[1] = b; w[2] = c; w[3] = d; w[4] = e; w[5] = f; w[6] = g; w[7] = h;
}

/* Running state that takes input in pieces of any size. Between bytes digestIndex stays within 0
   to 255 and keyIndex within 0 to 7. */
typedef struct {
    int digestIndex;
    uint8_t digest[256];
    int keyIndex;
    uint8_t key[16];
} lmd_state;

static void lmd_init(lmd_state* st) {
    st->digestIndex = 0;
    memcpy(st->digest, kPi, sizeof st->digest);
    st->keyIndex = 0;
    memset(st->key, 0x55, sizeof st->key);
}

/* XORs each byte into both the 256-byte digest and the key. Longer input wraps round and is XORed
   over the earlier positions, so byte 256 lands on the place of byte 0 again. */
static void lmd_update(lmd_state* st, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const uint8_t x = p[i];
        st->digest[st->digestIndex] ^= x;
        st->digestIndex = (st->digestIndex + 1) & 255;
        st->key[st->keyIndex] ^= x;
        if (++st->keyIndex == 8) {
            /* Eight bytes have gone into the first half of the key. The words are loaded in
               reverse order and stored forwards, so the halves change places as well as being
               mixed before more input arrives. */
            uint32_t A = loadLE(st->key + 12), B = loadLE(st->key + 8), C = loadLE(st->key + 4), D = loadLE(st->key);
            for (int k = 0; k < 4; ++k) mix128(&A, &B, &C, &D);
            storeLE(st->key, A);
            storeLE(st->key + 4, B);
            storeLE(st->key + 8, C);
            storeLE(st->key + 12, D);
            st->keyIndex = 0;
        }
    }
}

static void lmd_finish(lmd_state* st) {
    static const uint8_t kPadding[8] = {0x01, 0, 0, 0, 0, 0, 0, 0};
    /* Adds 1 to 8 bytes, so keyIndex comes back to 0 and the last mix has run before the key is
       read: after 3 pending bytes it adds 5, after none a full 8. The 0x01 also alters the digest
       position it falls on. */
    lmd_update(st, kPadding, (size_t)(8 - st->keyIndex));
    const uint32_t k[4] = {loadLE(st->key), loadLE(st->key + 4), loadLE(st->key + 8), loadLE(st->key + 12)};
    uint32_t sub[32];
    for (int s = 0; s < 4; ++s) {
        uint32_t* w = sub + s * 8;
        w[0] = k[0]; w[1] = kSalts[s]; w[2] = k[1]; w[3] = kSalts[s];
        w[4] = k[2]; w[5] = kSalts[s]; w[6] = k[3]; w[7] = kSalts[s];
        for (int i = 0; i < 8; ++i) mix256(w);
    }
    for (int blk = 0; blk < 16; ++blk) {
        uint8_t* block = st->digest + 16 * blk;
        uint32_t R0 = loadLE(block), R1 = loadLE(block + 4), L0 = loadLE(block + 8), L1 = loadLE(block + 12);
        for (int r = 0; r < 8; ++r) {
            uint32_t A = R0, B = sub[2 * r], C = R1, D = sub[2 * r + 1], t;
            mix128(&A, &B, &C, &D);
            t = A; A = C; C = t;
            t = B; B = D; D = t;
            mix128(&A, &B, &C, &D);
            /* Feistel step: the right half, mixed with the subkey, is XORed into the left half,
               then the two change places. */
            const uint32_t W0 = L0 ^ A ^ B, W1 = L1 ^ C ^ D;
            L0 = R0;
            L1 = R1;
            R0 = W0;
            R1 = W1;
        }
        storeLE(block, L0);
        storeLE(block + 4, L1);
        storeLE(block + 8, R0);
        storeLE(block + 12, R1);
    }
    sfx_wipe(sub, sizeof sub);
}

void sfx_lmd(uint8_t* out, size_t n, const uint8_t* data, size_t len) {
    lmd_state st;
    lmd_init(&st);
    lmd_update(&st, data, len);
    lmd_finish(&st);
    memcpy(out, st.digest, n < 256 ? n : 256);
    sfx_wipe(&st, sizeof st);
}

/* ---- AES-256 decryption ---- */

static uint8_t kSbox[256], kInvSbox[256];
static int kTablesReady;

static uint8_t rotl8(uint8_t x, int s) {
    return (uint8_t)((x << s) | (x >> (8 - s)));
}

/* The S-box from the multiplicative inverse in GF(2^8) and the affine map. */
static void init_tables(void) {
    if (kTablesReady) return;
    uint8_t p = 1, q = 1;
    /* p is multiplied by 3 and q divided by 3 in each turn, so q stays the inverse of p while p
       visits all 255 non-zero values. The first turn gives p = 3, q = 0xF6 and kSbox[3] = 0x7B. */
    do {
        p = (uint8_t)(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0));
        q ^= (uint8_t)(q << 1);
        q ^= (uint8_t)(q << 2);
        q ^= (uint8_t)(q << 4);
        if (q & 0x80) q ^= 0x09;
        kSbox[p] = (uint8_t)(q ^ rotl8(q, 1) ^ rotl8(q, 2) ^ rotl8(q, 3) ^ rotl8(q, 4) ^ 0x63);
    } while (p != 1);
    kSbox[0] = 0x63;
    for (int i = 0; i < 256; ++i) kInvSbox[kSbox[i]] = (uint8_t)i;
    kTablesReady = 1;
}

static uint8_t xtime(uint8_t x) {
    return (uint8_t)((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}
static uint8_t gmul(uint8_t x, uint8_t y) {
    uint8_t r = 0;
    while (y) {
        if (y & 1) r ^= x;
        x = xtime(x);
        y >>= 1;
    }
    return r;
}

/* Expands the key to 60 words, 15 round keys of 16 bytes, in encryption order;
   sfx_aes256_decrypt_block walks them backwards. */
void sfx_aes256_init_decrypt(sfx_aes256* ctx, const uint8_t key[32]) {
    init_tables();
    uint8_t* w = ctx->rk;
    memcpy(w, key, 32);
    uint8_t rcon = 1;
    for (int i = 8; i < 60; ++i) {
        uint8_t t[4];
        memcpy(t, w + 4 * (i - 1), 4);
        if (i % 8 == 0) {
            const uint8_t t0 = t[0];
            t[0] = (uint8_t)(kSbox[t[1]] ^ rcon);
            t[1] = kSbox[t[2]];
            t[2] = kSbox[t[3]];
            t[3] = kSbox[t0];
            rcon = xtime(rcon);
        } else if (i % 8 == 4) {
            for (int j = 0; j < 4; ++j) t[j] = kSbox[t[j]];
        }
        for (int j = 0; j < 4; ++j) w[4 * i + j] = (uint8_t)(w[4 * (i - 8) + j] ^ t[j]);
    }
}

void sfx_aes256_clear(sfx_aes256* ctx) {
    sfx_wipe(ctx->rk, sizeof ctx->rk);
}

static void add_round_key(uint8_t s[16], const uint8_t* rk) {
    for (int i = 0; i < 16; ++i) s[i] ^= rk[i];
}

/* Inverse shift rows and inverse S-box together: row r moves right by r. */
static void inv_shift_sub(uint8_t s[16]) {
    uint8_t t[16];
    /* Needs the second array, since writing in place could destroy a byte not yet moved. Row 1 of
       column 3, index 13, goes to column 0, index 1. */
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) t[r + 4 * ((c + r) & 3)] = kInvSbox[s[r + 4 * c]];
    memcpy(s, t, 16);
}

static void inv_mix_columns(uint8_t s[16]) {
    for (int c = 0; c < 4; ++c) {
        uint8_t* a = s + 4 * c;
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        a[0] = (uint8_t)(gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9));
        a[1] = (uint8_t)(gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13));
        a[2] = (uint8_t)(gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11));
        a[3] = (uint8_t)(gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14));
    }
}

void sfx_aes256_decrypt_block(const sfx_aes256* ctx, uint8_t block[16]) {
    /* Starts from the last round key. In the loop the key is added before the columns are mixed
       back, because the schedule holds the encryption keys unchanged. No mixing follows key 0, as
       encryption begins with a bare key addition. */
    add_round_key(block, ctx->rk + 16 * 14);
    for (int round = 13; round >= 1; --round) {
        inv_shift_sub(block);
        add_round_key(block, ctx->rk + 16 * round);
        inv_mix_columns(block);
    }
    inv_shift_sub(block);
    add_round_key(block, ctx->rk);
}

/* ---- the block stream and the template ---- */

int sfx_block_stream_decrypt(uint8_t* buf, size_t len, const uint8_t key[32], size_t* plainLen) {
    if (len == 0 || len % 16 != 0) return SFX_WRONG;
    sfx_aes256 ctx;
    sfx_aes256_init_decrypt(&ctx, key);
    for (size_t i = 0; i < len; i += 16) sfx_aes256_decrypt_block(&ctx, buf + i);
    sfx_aes256_clear(&ctx);
    const uint8_t* last = buf + len - 16;
    /* The last byte counts the data bytes in the final block. With len 48 and r = 5 the filler is
       bytes 5 to 14 and the plaintext is 48 - 16 + 5 = 37 bytes; data that fills its last block is
       followed by one with r = 0. */
    const uint8_t r = last[15];
    if (r > 15) return SFX_WRONG;
    for (int i = r; i < 15; ++i)
        if (last[i] != 0) return SFX_WRONG;
    *plainLen = len - 16 + r;
    return SFX_OK;
}

int sfx_open_template(uint8_t* buf, size_t len, const uint8_t key[32], size_t* payloadOff, size_t* payloadLen) {
    size_t outer = 0, inner = 0;
    if (sfx_block_stream_decrypt(buf, len, key, &outer) != SFX_OK) return SFX_WRONG;
    if (outer < SFX_MAGIC_LEN || memcmp(buf, SFX_MAGIC, SFX_MAGIC_LEN) != 0) return SFX_WRONG;
    /* The inner stream starts 7 bytes into the buffer; the cipher works bytewise, so it needs no
       alignment. An outer text of just the magic leaves length 0, which is refused. */
    if (sfx_block_stream_decrypt(buf + SFX_MAGIC_LEN, outer - SFX_MAGIC_LEN, key, &inner) != SFX_OK) return SFX_WRONG;
    *payloadOff = SFX_MAGIC_LEN;
    *payloadLen = inner;
    return SFX_OK;
}

/* ---- the password ---- */

/* Code points of the Windows-1252 bytes 0x80..0x9F. */
static const uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/* The length of the valid UTF-8 sequence at p (0 when invalid) and its code point. */
static size_t utf8_next(const uint8_t* p, size_t left, uint32_t* cp) {
    const uint8_t b0 = p[0];
    size_t n;
    uint32_t c;
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    }
    /* 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. */
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    if (n > left) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
    if (c >= 0xD800 && c <= 0xDFFF) return 0;
    *cp = c;
    return n;
}

static int cp1252_byte(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return (int)cp;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

size_t sfx_utf8_prefix(const char* text, size_t len, size_t max) {
    const uint8_t* p = (const uint8_t*)text;
    size_t pos = 0;
    for (size_t chars = 0; chars < max && pos < len; ++chars) {
        uint32_t cp;
        const size_t n = utf8_next(p + pos, len - pos, &cp);
        /* Moves by whole sequences, so the cut never splits a character; an invalid byte still
           moves one, so the loop always advances. */
        pos += n ? n : 1;
    }
    return pos;
}

void sfx_password_key(const char* text, size_t len, uint8_t key[32]) {
    const uint8_t* p = (const uint8_t*)text;
    int valid = 1, wholly = 1;
    /* The first pass only finds out which form to digest. One character without a Windows-1252
       byte switches the whole password to UTF-8, never just that character. */
    for (size_t pos = 0; pos < len;) {
        uint32_t cp;
        const size_t n = utf8_next(p + pos, len - pos, &cp);
        if (n == 0) {
            valid = 0;
            break;
        }
        if (cp1252_byte(cp) < 0) wholly = 0;
        pos += n;
    }
    if (!valid || !wholly) {
        sfx_lmd(key, 32, p, len);
        return;
    }
    lmd_state st;
    lmd_init(&st);
    /* Reached only when every sequence is valid; otherwise utf8_next could return 0 and the loop
       would stand still. U+00E9, typed as C3 A9, is fed as the single byte E9. */
    for (size_t pos = 0; pos < len;) {
        uint32_t cp = 0;
        pos += utf8_next(p + pos, len - pos, &cp);
        const uint8_t b = (uint8_t)cp1252_byte(cp);
        lmd_update(&st, &b, 1);
    }
    lmd_finish(&st);
    memcpy(key, st.digest, 32);
    sfx_wipe(&st, sizeof st);
}
