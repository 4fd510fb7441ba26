// The elliptic-curve Diffie-Hellman agreement that replaces the initial
// transport key: the server names a curve and sends its public key as PEM,
// the client answers with its own, and both derive the frames' key from the
// shared secret.
#pragma once
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"

struct evp_pkey_st;

namespace nv {

// An OpenSSL failure: the first code of its error queue and its text.
class ESSLError : public Exception {
public:
    ESSLError(unsigned long code, const std::string& text) : Exception(text), ErrorCode(code) {}
    unsigned long ErrorCode;
};

// The curves a server may choose: named curves of at least 256 bits.
bool IsAcceptedCurve(int nid);

class TECDH {
public:
    TECDH();
    ~TECDH();
    TECDH(const TECDH&) = delete;
    TECDH& operator=(const TECDH&) = delete;

    int FNID;
    // A new key pair on FNID; raises Exception for a curve that is refused.
    void Initialize();
    std::string GetPublicKey() const;
    // An empty text leaves no peer key. A key that is not on FNID's curve
    // is refused.
    void SetPeerKey(const std::string& peerPublicKey);
    std::string GetPeerKey() const;
    // Upper-case hexadecimal text of the shared secret.
    std::string GetCommonSecret() const;

private:
    evp_pkey_st* FKey = nullptr;
    evp_pkey_st* FPeerKey = nullptr;
};

// The frames' key from a shared secret's text (LMD, no salt, no key file).
TKey256 TransportKeyFromSecret(const std::string& secretHex);

}  // namespace nv
