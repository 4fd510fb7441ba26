/*
 * Runs TECDH objects against each other to check that both ends reach one secret and one transport
 * key, and that unaccepted curves and unfit peer keys throw. FNID has to be set before Initialize,
 * and the peer's public key before GetCommonSecret.
 */
#include <gtest/gtest.h>
#include <openssl/obj_mac.h>

#include "base/Exceptions.h"
#include "database/crypto/BuiltinKeys.h"
#include "server/core/KeyAgreement.h"

using namespace nv;

TEST(KeyAgreement, BothSidesDeriveTheSameTransportKey) {
    for (int nid : {NID_X9_62_prime256v1, NID_secp384r1, NID_secp521r1}) {
        SCOPED_TRACE(nid);
        TECDH server, client;
        server.FNID = client.FNID = nid;
        server.Initialize();
        client.Initialize();
        client.SetPeerKey(server.GetPublicKey());
        server.SetPeerKey(client.GetPublicKey());
        const std::string secret = client.GetCommonSecret();
        EXPECT_EQ(secret, server.GetCommonSecret());
        // The secret is text in uppercase hex digits; npos means no other character occurs in it.
        EXPECT_EQ(secret.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        const TKey256 key = TransportKeyFromSecret(secret);
        // Guards against a derivation that ignores the secret and falls back to the built-in key.
        EXPECT_FALSE(SameKey(key, BuiltinTransportKey()));
        EXPECT_TRUE(SameKey(key, TransportKeyFromSecret(server.GetCommonSecret())));
    }
}

TEST(KeyAgreement, RefusesWeakOrUnknownCurvesAndForeignKeys) {
    const struct {
        int nid;
        bool ok;
    } curves[] = {{NID_X9_62_prime256v1, true}, {NID_secp384r1, true}, {NID_X9_62_prime192v1, false},
                  {NID_secp224r1, false},       {684, false},          {0, false}};
    for (const auto& c : curves) EXPECT_EQ(IsAcceptedCurve(c.nid), c.ok) << c.nid;
    TECDH weak;
    weak.FNID = NID_secp224r1;
    EXPECT_THROW(weak.Initialize(), Exception);

    TECDH other;
    other.FNID = NID_secp384r1;
    other.Initialize();
    TECDH client;
    client.FNID = NID_X9_62_prime256v1;
    client.Initialize();
    EXPECT_THROW(client.SetPeerKey(other.GetPublicKey()), Exception) << "a key on another curve";
    // The PEM frame is intact but its body decodes to three zero bytes, so parsing fails.
    EXPECT_THROW(client.SetPeerKey("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"), ESSLError);
    // Both SetPeerKey calls above threw, so the client must still count as having no peer.
    EXPECT_THROW(client.GetCommonSecret(), Exception) << "no peer key";
}
