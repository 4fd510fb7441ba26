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
        a.SetPassword2("s3cret & <more>");
        a.PrivateKey = "/home/anna/.ssh/id";
        a.SetKeyPassword("t0ps3cret");
        a.HostFingerprint = "SHA256:abc";
        a.Authentication = 0;
        a.ServiceID = 4;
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
        t.ExcludeChars = "";
        c.SitesToIgnoreStatic.Add("*.intranet.example");
        c.CustomBrowsers.Add("Web=/usr/bin/web");
        c.TrustedURIs.Add("https://portal.example/");
        c.HardwareToken = "0123456789abcdef";
        c.SetAddOnPassword("a94a8fe5ccb19ba61c4c0873d391e987982fbbd3");
        c.IsValidAddOnPassword = true;
        c.SetAzureAccessToken("access-token-value");
        c.SetAzureRefreshToken("refresh-token-value");
        c.AzureUPN = "anna@example.org";
        c.AzureTenant = "example.onmicrosoft.com";
        c.TrustedKeys.Add("session-key");
        c.SaveToFile(name);

        // The secrets are in the file in their protected form only.
        const std::string doc = OpenContainerFile(ReadFileBytes(name));
        for (const char* secret : {"s3cret", "t0ps3cret", "access-token-value", "refresh-token-value",
                                   "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3"})
            EXPECT_EQ(doc.find(secret), std::string::npos) << secret;
        EXPECT_NE(doc.find(EncryptString("refresh-token-value")), std::string::npos);
        EXPECT_EQ(doc.find("TrustedKeys"), std::string::npos);
    }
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
    EXPECT_EQ(c.SitesToIgnoreStatic.Text(), "*.intranet.example\r\n");
    EXPECT_EQ(c.CustomBrowsers.Text(), "Web=/usr/bin/web\r\n");
    EXPECT_EQ(c.TrustedURIs.Text(), "https://portal.example/\r\n");
    EXPECT_EQ(c.HardwareToken, "0123456789abcdef");
    EXPECT_EQ(c.AddOnPassword(), "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3");
    EXPECT_TRUE(c.IsValidAddOnPassword);
    EXPECT_EQ(c.AzureAccessToken(), "access-token-value");
    EXPECT_EQ(c.AzureRefreshToken(), "refresh-token-value");
    EXPECT_EQ(c.AzureUPN, "anna@example.org");
    EXPECT_EQ(c.AzureTenant, "example.onmicrosoft.com");
    EXPECT_TRUE(c.TrustedKeys.Empty());
}

TEST(ProgramSettings, PlainSecretsOfOlderFilesAreProtectedWhenRead) {
    TSettingsContainer c;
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
    const std::string doc = c.DocumentText();
    EXPECT_EQ(doc.find("pl&amp;in"), std::string::npos);
    EXPECT_EQ(doc.find("old-token"), std::string::npos);
    EXPECT_EQ(doc.find("AppsToPrevent"), std::string::npos);
}

TEST(ProgramSettings, HardwareTokenGuardsTheSecrets) {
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
        EXPECT_EQ(s.HardwareToken, c.token);
        EXPECT_EQ(s.IsValidAddOnPassword, c.kept);
        EXPECT_EQ(s.AddOnPassword(), c.kept ? "digest" : "");
        EXPECT_EQ(s.AzureAccessToken(), c.kept ? "access" : "");
        EXPECT_EQ(s.AzureRefreshToken(), c.kept ? "refresh" : "");
        EXPECT_EQ(s.AzureUPN, "upn");
        EXPECT_EQ(s.AzureTenant, "tenant");
        EXPECT_EQ(s.Servers.Count(), 1);
        EXPECT_EQ(s.TrustedURIs.Count(), 1);
    }
}

TEST(ProgramSettings, TrustedKeysAreSortedWithoutDuplicates) {
    TSettingsContainer c;
    c.TrustedKeys.Add("b");
    c.TrustedKeys.Add("a");
    c.TrustedKeys.Add("b");
    EXPECT_EQ(c.TrustedKeys.Text(), "a\r\nb\r\n");
}

}  // namespace
}  // namespace nv
