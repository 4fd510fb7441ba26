/*
 * Checks that TSettingsContainer brings program settings through a file unchanged while its
 * secrets are written only in protected form. Secrets go in and out through setters and getters
 * that speak plain text, while other values are ordinary fields. The tests save, unwrap the
 * container to look at the document inside, then load into a new object and compare. Two further
 * rules follow: secrets are dropped when the hardware token differs, and the extension password is
 * checked against a salted hash that replaces an older digest at the first correct entry.
 */
#include "database/settings/ProgramSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "ContainerUtil.h"
#include "base/Stream.h"
#include "database/crypto/StringCrypt.h"

namespace nv {
namespace {

using test::Document;
using test::MakeContainerFile;
using test::OpenContainerFile;

TEST(ProgramSettings, TwoServersAndATemplateRoundTrip) {
    TempFolder dir;
    const std::string name = dir / "norvane.appdata";
    {
        TSettingsContainer c;
        TServerItem& a = *c.Servers.Add();
        a.ServerType = stSFTP;
        a.SetHost("sftp.example.org");
        a.Port = "2222";
        a.Path = "/vault/";
        a.UserName = "anna";
        // The characters & and < have a meaning in the document's markup, so this value also tests
        // that they are escaped and restored.
        a.SetPassword2("s3cret & <more>");
        a.PrivateKey = "/home/anna/.ssh/id";
        a.SetKeyPassword("t0ps3cret");
        a.HostFingerprint = "SHA256:abc";
        a.Authentication = 0;
        a.ServiceID = 4;
        // The second server leaves its path and password unset; after loading they must be "/" and
        // empty, and not the first server's values.
        TServerItem& b = *c.Servers.Add();
        b.ServerType = stFTPES;
        b.SetHost("ftp.example.org");
        b.Passive = true;
        b.SSLCertFile = "/c.pem";
        b.SSLCertKey = "/c.key";
        b.SSLVersions = SSLVersionBit(sslvTLSv1_3);
        TGenTemplate& t = c.GenTemplates.Add();
        t.TemplateName = "PIN";
        t.UseOnlyChars = true;
        t.UseOnlyText = "0123456789";
        t.Lower = false;
        t.SpecialPos = 5;
        t.MaxLength = 6;
        t.Rounds = 3;
        // An empty value has to be written out as well. If it were skipped, loading would leave
        // the default of a new template in place.
        t.ExcludeChars = "";
        c.SitesToIgnoreStatic.Add("*.intranet.example");
        c.CustomBrowsers.Add("Web=/usr/bin/web");
        c.TrustedURIs.Add("https://portal.example/");
        c.HardwareToken = "0123456789abcdef";
        c.SetAddOnPassword("a9644165c0f2e32161601551569ca460782fb56c");
        c.IsValidAddOnPassword = true;
        c.SetAzureAccessToken("access-token-value");
        c.SetAzureRefreshToken("refresh-token-value");
        c.AzureUPN = "anna@example.org";
        c.AzureTenant = "example.onmicrosoft.com";
        c.SaveToFile(name);

        // The secrets are in the file in their protected form only.
        const std::string doc = OpenContainerFile(ReadFileBytes(name));
        for (const char* secret : {"s3cret", "t0ps3cret", "access-token-value", "refresh-token-value",
                                   "a9644165c0f2e32161601551569ca460782fb56c"})
            EXPECT_EQ(doc.find(secret), std::string::npos) << secret;
        // This works because encrypting the same text gives the same result again. It shows that
        // the token was stored and not simply left out.
        EXPECT_NE(doc.find(EncryptString("refresh-token-value")), std::string::npos);
    }
    // A new object, so that what is compared below can only come from the file or from defaults.
    TSettingsContainer c;
    ASSERT_TRUE(c.LoadFromFile(name));
    ASSERT_EQ(c.Servers.Count(), 2);
    const TServerItem& a = c.Servers.GetItems(0);
    EXPECT_EQ(a.ServerType, stSFTP);
    EXPECT_EQ(a.Host(), "sftp.example.org");
    EXPECT_EQ(a.Port, "2222");
    EXPECT_EQ(a.Path, "/vault/");
    EXPECT_EQ(a.UserName, "anna");
    EXPECT_EQ(a.Password2(), "s3cret & <more>");
    EXPECT_EQ(a.PrivateKey, "/home/anna/.ssh/id");
    EXPECT_EQ(a.KeyPassword(), "t0ps3cret");
    EXPECT_EQ(a.HostFingerprint, "SHA256:abc");
    EXPECT_EQ(a.Authentication, 0);
    EXPECT_EQ(a.ServiceID, 4);
    const TServerItem& b = c.Servers.GetItems(1);
    EXPECT_EQ(b.ServerType, stFTPES);
    EXPECT_TRUE(b.Passive);
    EXPECT_EQ(b.Path, "/");
    EXPECT_EQ(b.SSLCertFile, "/c.pem");
    EXPECT_EQ(b.SSLCertKey, "/c.key");
    EXPECT_EQ(b.SSLVersions, SSLVersionBit(sslvTLSv1_3));
    EXPECT_EQ(b.Password2(), "");
    ASSERT_EQ(c.GenTemplates.Count(), 1);
    const TGenTemplate& t = c.GenTemplates[0];
    EXPECT_EQ(t.TemplateName, "PIN");
    EXPECT_TRUE(t.UseOnlyChars);
    EXPECT_EQ(t.UseOnlyText, "0123456789");
    EXPECT_FALSE(t.Lower);
    EXPECT_EQ(t.SpecialPos, 5);
    EXPECT_EQ(t.MaxLength, 6);
    EXPECT_EQ(t.Rounds, 3);
    // Emptied, and not the new template's value again.
    EXPECT_EQ(t.ExcludeChars, "");
    // Text() ends each line with CR LF, the last one included.
    EXPECT_EQ(c.SitesToIgnoreStatic.Text(), "*.intranet.example\r\n");
    EXPECT_EQ(c.CustomBrowsers.Text(), "Web=/usr/bin/web\r\n");
    EXPECT_EQ(c.TrustedURIs.Text(), "https://portal.example/\r\n");
    EXPECT_EQ(c.HardwareToken, "0123456789abcdef");
    EXPECT_EQ(c.AddOnPassword(), "a9644165c0f2e32161601551569ca460782fb56c");
    EXPECT_TRUE(c.IsValidAddOnPassword);
    EXPECT_EQ(c.AzureAccessToken(), "access-token-value");
    EXPECT_EQ(c.AzureRefreshToken(), "refresh-token-value");
    EXPECT_EQ(c.AzureUPN, "anna@example.org");
    EXPECT_EQ(c.AzureTenant, "example.onmicrosoft.com");
}

TEST(ProgramSettings, PlainSecretsOfOlderFilesAreProtectedWhenRead) {
    TSettingsContainer c;
    // The document holds its secrets as plain text. Reading must recognise that, decode the
    // escaped & and still return the plain value from the getters.
    TMemoryStream file(MakeContainerFile(Document(
        "<property name=\"Servers\" kind=\"7\"><item><property name=\"Password2\" kind=\"18\">pl&amp;in</property>"
        "</item></property>"
        "<property name=\"AzureAccessToken\" kind=\"18\">old-token</property>"
        "<property name=\"AppsToPrevent\" kind=\"7\"><line>x.exe</line></property>")));
    c.LoadFromStream(file);
    ASSERT_EQ(c.Servers.Count(), 1);
    EXPECT_EQ(c.Servers.GetItems(0).Password2(), "pl&in");
    EXPECT_EQ(c.AzureAccessToken(), "old-token");
    // Not stored, but still read.
    EXPECT_EQ(c.AppsToPrevent.Text(), "x.exe\r\n");
    // Writing the settings again must no longer show the plain secrets. The search uses the
    // escaped spelling, as that is how the password would appear in the document.
    const std::string doc = c.DocumentText();
    EXPECT_EQ(doc.find("pl&amp;in"), std::string::npos);
    EXPECT_EQ(doc.find("old-token"), std::string::npos);
    EXPECT_EQ(doc.find("AppsToPrevent"), std::string::npos);
}

TEST(ProgramSettings, HardwareTokenGuardsTheSecrets) {
    // The secrets survive only if the stored and the current token are equal, ignoring case. An
    // empty token matches only another empty one.
    const struct {
        const char* stored;
        const char* token;
        bool kept;
    } cases[] = {
        {"abcdef01", "abcdef01", true}, {"abcdef01", "ABCDEF01", true}, {"", "", true}, {"abcdef01", "abcdef02", false},
        {"abcdef01", "", false},        {"", "abcdef01", false},  // first start: nothing to lose in practice
    };
    for (const auto& c : cases) {
        TSettingsContainer s;
        s.HardwareToken = c.stored;
        s.SetAddOnPassword("digest");
        s.IsValidAddOnPassword = true;
        s.SetAzureAccessToken("access");
        s.SetAzureRefreshToken("refresh");
        s.AzureUPN = "upn";
        s.AzureTenant = "tenant";
        s.Servers.Add();
        s.TrustedURIs.Add("https://x/");
        s.CheckHardwareToken(c.token);
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.token);
        // The current token is taken over in every case, also when only its case differs: abcdef01
        // becomes ABCDEF01.
        EXPECT_EQ(s.HardwareToken, c.token);
        EXPECT_EQ(s.IsValidAddOnPassword, c.kept);
        EXPECT_EQ(s.AddOnPassword(), c.kept ? "digest" : "");
        EXPECT_EQ(s.AzureAccessToken(), c.kept ? "access" : "");
        EXPECT_EQ(s.AzureRefreshToken(), c.kept ? "refresh" : "");
        // Only the password and the two access tokens are tied to the device. Account names,
        // servers and trusted addresses stay even when the tokens differ.
        EXPECT_EQ(s.AzureUPN, "upn");
        EXPECT_EQ(s.AzureTenant, "tenant");
        EXPECT_EQ(s.Servers.Count(), 1);
        EXPECT_EQ(s.TrustedURIs.Count(), 1);
    }
}

TEST(ProgramSettings, TheExtensionPasswordIsKeptSaltedAndAnOlderDigestUpgradedAtTheFirstRightCheck) {
    TempFolder dir;
    const std::string name = dir / "norvane.appdata";
    {
        // An older file: the unsalted SHA-1 of "test", written in upper case.
        TSettingsContainer c;
        // Hex digits in upper case must be accepted when the digest is compared. No salt and no
        // iteration count are set, which marks the old form.
        c.SetAddOnPassword("A9472281385AB8283715259282172009FE2BEDCA");
        c.IsValidAddOnPassword = true;
        c.SaveToFile(name);
    }
    TSettingsContainer c;
    ASSERT_TRUE(c.LoadFromFile(name));
    // Starts as true so that the next check proves a failed attempt writes false.
    bool upgraded = true;
    EXPECT_FALSE(c.CheckAddOnPassword("wrong", &upgraded));
    EXPECT_FALSE(upgraded);
    EXPECT_FALSE(c.CheckAddOnPassword("", &upgraded));
    // Failed attempts must not convert anything: the salt appears only after the right password
    // was given.
    EXPECT_TRUE(c.AddOnPasswordSalt.empty());
    // The conversion needs the plain password, which is at hand only during a correct check. The
    // digest grows from 40 to 64 characters, and the flag tells the caller that the settings have
    // changed and need saving.
    EXPECT_TRUE(c.CheckAddOnPassword("test", &upgraded));
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(c.AddOnPasswordIterations, kPasswordHashIterations);
    EXPECT_EQ(c.AddOnPasswordSalt.size(), 32u);
    EXPECT_EQ(c.AddOnPassword().size(), 64u);
    c.SaveToFile(name);

    TSettingsContainer back;
    ASSERT_TRUE(back.LoadFromFile(name));
    EXPECT_EQ(back.AddOnPasswordSalt, c.AddOnPasswordSalt);
    EXPECT_EQ(back.AddOnPasswordIterations, kPasswordHashIterations);
    // The reloaded hash is already in the new form, so the same password is accepted without
    // another conversion.
    EXPECT_TRUE(back.CheckAddOnPassword("test", &upgraded));
    EXPECT_FALSE(upgraded);
    EXPECT_FALSE(back.CheckAddOnPassword("Test"));
    // The old digest no longer opens anything, and the digest is in the file only protected.
    back.SetAddOnPassword("a9644165c0f2e32161601551569ca460782fb56c");
    EXPECT_FALSE(back.CheckAddOnPassword("test"));
    // The file was saved before the digest was replaced in memory, so it still holds the converted
    // one. The salt stands in it as readable text.
    const std::string doc = OpenContainerFile(ReadFileBytes(name));
    EXPECT_EQ(doc.find(c.AddOnPassword()), std::string::npos);
    EXPECT_NE(doc.find(c.AddOnPasswordSalt), std::string::npos);

    // A count outside the range is refused, not run; removing the password removes salt and count.
    TSettingsContainer s;
    // The lowest permitted count belongs to the range and keeps the test quick.
    s.SetAddOnPasswordText("pw", kPasswordHashMinIterations);
    EXPECT_TRUE(s.CheckAddOnPassword("pw"));
    // Values just outside both ends, plus 0 and -1. A count of 0 with a salt present must not fall
    // back to the old unsalted comparison.
    for (int count : {0, -1, kPasswordHashMinIterations - 1, kPasswordHashMaxIterations + 1}) {
        s.AddOnPasswordIterations = count;
        EXPECT_FALSE(s.CheckAddOnPassword("pw")) << count;
    }
    // An empty password means having none. With salt and count gone as well, no password is
    // accepted afterwards, not even the former one.
    s.SetAddOnPasswordText("");
    EXPECT_FALSE(s.HasAddOnPassword());
    EXPECT_TRUE(s.AddOnPasswordSalt.empty());
    EXPECT_EQ(s.AddOnPasswordIterations, 0);
    EXPECT_FALSE(s.CheckAddOnPassword("pw"));
}

}  // namespace
}  // namespace nv
