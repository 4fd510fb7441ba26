/*
 * Runs the client side of a GSSAPI handshake one token at a time. Each GetClientContext call
 * consumes the server's last token from FServerToken and yields the next one to send, while
 * FContext carries the state between calls until FEstablished is set. Failures are turned into
 * text by GssErrorText and kept in FLastError.
 */
#include "server/core/Negotiate.h"

#include <gssapi/gssapi.h>
#include <gssapi/gssapi_krb5.h>

namespace nv {

namespace {

// The length counts the six bytes without the literal's closing zero; the cast is needed because
// the GSSAPI structure holds a non-const pointer.
gss_OID_desc kSpnego = {6, const_cast<char*>("\x2b\x06\x01\x05\x05\x02")};

// One status can carry several messages; ctx stays nonzero while more remain, and they are joined
// with "; ".
std::string StatusText(OM_uint32 status, int type) {
    std::string text;
    OM_uint32 ctx = 0, minor = 0;
    do {
        gss_buffer_desc buf = GSS_C_EMPTY_BUFFER;
        if (gss_display_status(&minor, status, type, GSS_C_NO_OID, &ctx, &buf) != GSS_S_COMPLETE) break;
        if (!text.empty()) text += "; ";
        text.append(static_cast<const char*>(buf.value), buf.length);
        gss_release_buffer(&minor, &buf);
    } while (ctx != 0);
    return text;
}

}  // namespace

std::string GssErrorText(unsigned major, unsigned minor) {
    std::string text = StatusText(major, GSS_C_GSS_CODE);
    // The minor code belongs to the mechanism and has its own texts, hence the second lookup.
    if (minor) text += " (" + StatusText(minor, GSS_C_MECH_CODE) + ")";
    return text;
}

TSSPIAuthenticator::TSSPIAuthenticator(std::string service, std::string host)
    : FService(std::move(service)), FHost(std::move(host)) {}

TSSPIAuthenticator::~TSSPIAuthenticator() {
    OM_uint32 minor = 0;
    if (FContext) {
        gss_ctx_id_t ctx = static_cast<gss_ctx_id_t>(FContext);
        gss_delete_sec_context(&minor, &ctx, GSS_C_NO_BUFFER);
    }
    if (FTarget) {
        gss_name_t name = static_cast<gss_name_t>(FTarget);
        gss_release_name(&minor, &name);
    }
}

// True with a token means send it; true with an empty token means there is nothing to send. The
// target name is imported once and kept; after a failed import the next call tries again.
bool TSSPIAuthenticator::GetClientContext(std::string& token) {
    token.clear();
    OM_uint32 minor = 0;
    if (!FTarget) {
        const std::string principal = FService + "@" + FHost;
        gss_buffer_desc nameBuf{principal.size(), const_cast<char*>(principal.data())};
        gss_name_t name = GSS_C_NO_NAME;
        const OM_uint32 major = gss_import_name(&minor, &nameBuf, GSS_C_NT_HOSTBASED_SERVICE, &name);
        if (GSS_ERROR(major)) {
            FLastError = GssErrorText(major, minor);
            return false;
        }
        FTarget = name;
    }
    // After the server's last token the handshake may be complete with nothing more to send.
    if (FEstablished) return true;
    // The handshake is under way and can't go on without the server's reply.
    if (FStarted && FServerToken.empty()) return false;
    gss_buffer_desc input{FServerToken.size(), const_cast<char*>(FServerToken.data())};
    gss_buffer_desc output = GSS_C_EMPTY_BUFFER;
    gss_ctx_id_t ctx = static_cast<gss_ctx_id_t>(FContext);
    const OM_uint32 major = gss_init_sec_context(
        &minor, GSS_C_NO_CREDENTIAL, &ctx, static_cast<gss_name_t>(FTarget), &kSpnego,
        GSS_C_MUTUAL_FLAG | GSS_C_CONF_FLAG | GSS_C_INTEG_FLAG, 0, GSS_C_NO_CHANNEL_BINDINGS,
        FStarted ? &input : GSS_C_NO_BUFFER, nullptr, &output, nullptr, nullptr);
    // Stored before the status is looked at, so that the destructor releases the context after a
    // failure too.
    FContext = ctx;
    FStarted = true;
    // Only now, since input pointed into this string during the call; clearing it also keeps a
    // token from being used twice.
    FServerToken.clear();
    if (output.length) token.assign(static_cast<const char*>(output.value), output.length);
    gss_release_buffer(&minor, &output);
    if (GSS_ERROR(major)) {
        FLastError = GssErrorText(major, minor);
        return false;
    }
    // The context can be complete while token still holds a last message for the server.
    FEstablished = !(major & GSS_S_CONTINUE_NEEDED);
    return true;
}

}  // namespace nv
