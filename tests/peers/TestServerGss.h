// The test server's side of the Windows sign-in: a GSSAPI acceptor with the
// keytab of the server's service principal.
#pragma once
#include <gssapi/gssapi.h>
#include <gssapi/gssapi_krb5.h>
#include <cstdlib>
#include <string>

// Call Step with each token from the client and send back what it returns until Established is
// true. The context in FCtx carries the handshake from one step to the next, so each sign-in needs
// its own object.
class TestGssAcceptor {
public:
    // The variable applies to the whole process and must be set before the first Step, which
    // accepts with the default credential.
    explicit TestGssAcceptor(const std::string& keytab) {
        if (!keytab.empty()) setenv("KRB5_KTNAME", keytab.c_str(), 1);
    }
    ~TestGssAcceptor() {
        OM_uint32 minor = 0;
        if (FCtx != GSS_C_NO_CONTEXT) gss_delete_sec_context(&minor, &FCtx, GSS_C_NO_BUFFER);
    }
    // One acceptor step; out is the token for the client.
    bool Step(const std::string& in, std::string& out) {
        OM_uint32 minor = 0;
        gss_buffer_desc input{in.size(), const_cast<char*>(in.data())};
        gss_buffer_desc output = GSS_C_EMPTY_BUFFER;
        gss_name_t client = GSS_C_NO_NAME;
        const OM_uint32 major = gss_accept_sec_context(&minor, &FCtx, GSS_C_NO_CREDENTIAL, &input,
                                                       GSS_C_NO_CHANNEL_BINDINGS, &client, nullptr, &output,
                                                       nullptr, nullptr, nullptr);
        // Copied before the error test, so that a token the library produces for a failure also
        // reaches the caller.
        out.assign(static_cast<const char*>(output.value), output.length);
        gss_release_buffer(&minor, &output);
        if (GSS_ERROR(major)) return false;
        if (client != GSS_C_NO_NAME) {
            gss_buffer_desc name = GSS_C_EMPTY_BUFFER;
            gss_display_name(&minor, client, &name, nullptr);
            FClient.assign(static_cast<const char*>(name.value), name.length);
            gss_release_buffer(&minor, &name);
            gss_release_name(&minor, &client);
        }
        // A successful step may still need another token from the client; only without the
        // continue bit is the sign-in complete.
        FEstablished = !(major & GSS_S_CONTINUE_NEEDED);
        return true;
    }
    bool Established() const { return FEstablished; }
    const std::string& ClientName() const { return FClient; }

private:
    gss_ctx_id_t FCtx = GSS_C_NO_CONTEXT;
    std::string FClient;
    bool FEstablished = false;
};
