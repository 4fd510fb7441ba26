/*
 * Checks detached Ed25519 signatures with OpenSSL, over bytes in memory or over a whole file. The
 * file variant maps the content and passes it to the memory variant, so both share one decision.
 * Every failure on the way, from opening the file to setting up the key, comes out as false.
 */
#include "updater/core/UpdateSignature.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace nv {

namespace {

struct TKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TMdFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

std::string SignatureURL(const std::string& url) {
    return url + ".sig";
}

bool VerifyUpdateSignature(std::string_view data, std::string_view signature, const TKey256& publicKey) {
    // A signature of another length, such as one written as text, is turned away before OpenSSL is
    // involved.
    if (signature.size() != kUpdateSignatureSize) return false;
    std::unique_ptr<EVP_PKEY, TKeyFree> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    std::unique_ptr<EVP_MD_CTX, TMdFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return false;
    // No digest is named, because Ed25519 does its own hashing and OpenSSL expects null here.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Ed25519 signs the message itself, in one piece.
    static const unsigned char kEmpty = 0;
    // An empty view may carry a null pointer, so a real address is passed along with the length 0.
    const auto* bytes = data.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(data.data());
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            bytes, data.size()) == 1;
}

bool VerifyUpdateFileSignature(const std::string& path, std::string_view signature, const TKey256& publicKey) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<size_t>(st.st_size);
    // mmap refuses a length of 0, so an empty file is checked as empty data.
    if (size == 0) {
        ::close(fd);
        return VerifyUpdateSignature({}, signature, publicKey);
    }
    // The mapping stays valid after the descriptor is closed.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return false;
    const bool ok = VerifyUpdateSignature(std::string_view(static_cast<const char*>(map), size), signature, publicKey);
    ::munmap(map, size);
    return ok;
}

}  // namespace nv
