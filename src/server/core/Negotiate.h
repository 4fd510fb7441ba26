// The Windows sign-in's tokens through GSSAPI with SPNEGO ("Negotiate"):
// the user's Kerberos credentials from the current credential cache, no
// password asked. One object serves one handshake.
#pragma once
#include <string>

#include "server/core/ServerClient.h"

namespace nv {

class TSSPIAuthenticator : public INegotiateAuthenticator {
public:
    // The server's service principal is service@host (host-based name).
    TSSPIAuthenticator(std::string service, std::string host);
    ~TSSPIAuthenticator() override;
    TSSPIAuthenticator(const TSSPIAuthenticator&) = delete;
    TSSPIAuthenticator& operator=(const TSSPIAuthenticator&) = delete;

    bool GetClientContext(std::string& token) override;
    void SetServerContext(const std::string& token) override { FServerToken = token; }
    bool Established() const { return FEstablished; }
    std::string LastError() const override { return FLastError; }

private:
    std::string FService, FHost, FServerToken, FLastError;
    void* FContext = nullptr;
    void* FTarget = nullptr;
    bool FStarted = false, FEstablished = false;
};

// The text of a GSSAPI status pair.
std::string GssErrorText(unsigned major, unsigned minor);

}  // namespace nv
