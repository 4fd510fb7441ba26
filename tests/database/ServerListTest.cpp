#include "database/settings/ServerList.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "ContainerUtil.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/model/GenTemplates.h"
#include "database/crypto/StringCrypt.h"

namespace nv {
namespace {

const std::string kData = std::string(NV_TEST_DATA) + "/containers/";

TEST(ServerItem, NewProfile) {
    TServerItems list;
    TServerItem& s = *list.Add();
    EXPECT_EQ(s.ServerType, stFTP);
    EXPECT_EQ(s.Path, "/");
    EXPECT_EQ(s.Authentication, 1);
    EXPECT_EQ(s.SSLVersions, SSLVersionBit(sslvTLSv1_2) | SSLVersionBit(sslvTLSv1_3));
    EXPECT_EQ(s.Password2(), "");
}

TEST(ServerItem, SetHostDropsTheScheme) {
    const struct {
        const char* in;
        const char* host;
    } cases[] = {
        {"ftp.example.org", "ftp.example.org"},
        {"sftp://files.example.org/home/db", "files.example.org/home/db"},
        {"a://b://c", "b://c"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TServerItem s;
        s.SetHost(c.in);
        EXPECT_EQ(s.Host(), c.host) << c.in;
    }
}

TEST(ServerItem, DisplayNameAndCombinedAddress) {
    const struct {
        TServerType type;
        const char* host;
        const char* port;
        const char* path;
        const char* display;
        const char* combined;  // with "vault.pswd"
    } cases[] = {
        {stFTPS, "h.example", "", "/db/", "ftp://h.example/db/", "ftp://h.example/db/vault.pswd"},
        {stWebDAVs, "h.example", "2121", "/db/", "davs://h.example/db/", "davs://h.example:2121/db/vault.pswd"},
        {stSFTP, "h.example", "", "db", "sftp://h.example/db/", "sftp://h.example/db/vault.pswd"},
        {stHTTP, "h.example/", "", "//a//b//", "http://h.example/a/b/", "http://h.example/a/b/vault.pswd"},
        {stHTTPS, "h.example", "8443", "", "https://h.example/", "https://h.example:8443/vault.pswd"},
        {stFTP, "h.example", "", "/", "ftp://h.example/", "ftp://h.example/vault.pswd"},
        {stFTPES, "h.example", "", "x", "ftp://h.example/x/", "ftp://h.example/x/vault.pswd"},
        {stWebDAV, "h.example", "80", "x", "dav://h.example/x/", "dav://h.example:80/x/vault.pswd"},
        // An empty host leaves "///", which collapses to "//".
        {stFTP, "", "", "/", "ftp://", "ftp://vault.pswd"},
    };
    for (const auto& c : cases) {
        TServerItem s;
        s.ServerType = c.type;
        s.SetHost(c.host);
        s.Port = c.port;
        s.Path = c.path;
        EXPECT_EQ(s.GetDisplayName(), c.display) << c.host << c.path;
        EXPECT_EQ(s.CombineURL("vault.pswd"), c.combined) << c.host << c.path;
    }
}

TEST(ServerItems, FindByDisplayNameAndURL) {
    TServerItems list;
    TServerItem& a = *list.Add();
    a.SetHost("one.example");
    a.Path = "/db/";
    TServerItem& b = *list.Add();
    b.ServerType = stWebDAVs;
    b.SetHost("two.example");
    b.Port = "2121";
    b.Path = "/Tresor/";

    EXPECT_EQ(list.FindByURL("DAVS://TWO.example:2121/tresor/Vault.pswd"), &b);
    EXPECT_EQ(list.FindByURL("davs://two.example/tresor/vault.pswd"), nullptr);  // no port
    EXPECT_EQ(list.FindByURL("ftp://one.example/db/x"), &a);
    EXPECT_EQ(list.FindByDisplayName("Davs://two.EXAMPLE/tresor/ (my server)"), &b);
    EXPECT_EQ(list.FindByDisplayName("ftp://three.example/"), nullptr);

    // Letters beyond ASCII fold too.
    TServerItem& c = *list.Add();
    c.SetHost(
        "\xC3\xBC"
        "ber.example");  // über
    EXPECT_EQ(list.FindByDisplayName("ftp://\xC3\x9C"
                                     "BER.example/"),
              &c);
}

TEST(ServerItem, AssignCopiesEveryValueAndKeepsTheCollection) {
    TServerItems one, two;
    TServerItem& s = *one.Add();
    s.ServerType = stSFTP;
    s.SetHost("h");
    s.Port = "22";
    s.Path = "/p/";
    s.UserName = "u";
    s.Passive = true;
    s.SetPassword2("pw");
    s.PrivateKey = "/k";
    s.SetKeyPassword("kp");
    s.HostFingerprint = "fp";
    s.Authentication = 0;
    s.SSLCertFile = "c";
    s.SSLCertKey = "ck";
    s.SSLVersions = SSLVersionBit(sslvTLSv1);
    s.ServiceID = 7;
    TServerItem& d = *two.Add();
    s.AssignTo(d);
    EXPECT_EQ(d.Collection(), &two);
    EXPECT_EQ(d.ServerType, stSFTP);
    EXPECT_EQ(d.Host(), "h");
    EXPECT_EQ(d.Port, "22");
    EXPECT_EQ(d.Path, "/p/");
    EXPECT_EQ(d.UserName, "u");
    EXPECT_TRUE(d.Passive);
    EXPECT_EQ(d.Password2(), "pw");
    EXPECT_EQ(d.PrivateKey, "/k");
    EXPECT_EQ(d.KeyPassword(), "kp");
    EXPECT_EQ(d.HostFingerprint, "fp");
    EXPECT_EQ(d.Authentication, 0);
    EXPECT_EQ(d.SSLCertFile, "c");
    EXPECT_EQ(d.SSLCertKey, "ck");
    EXPECT_EQ(d.SSLVersions, SSLVersionBit(sslvTLSv1));
    EXPECT_EQ(d.ServiceID, 7);
    EXPECT_THROW(two.GetItems(1), EListError);
}

TEST(ServerItem, PasswordsStayProtected) {
    TServerItem s;
    s.SetPassword2("s3cret");
    const TPropInfo* p = TServerItem::StaticClassInfo().FindProperty("Password2");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetStr(s), EncryptString("s3cret"));
    // Older files hold the plain text; it is protected when read.
    p->SetStr(s, "legacy plain");
    EXPECT_EQ(s.Password2(), "legacy plain");
    EXPECT_EQ(p->GetStr(s), EncryptString("legacy plain"));
}

TEST(ServerContainer, ReadsTheOlderServerList) {
    TServerContainer c;
    c.Servers.Add()->SetHost("stale");
    ASSERT_TRUE(c.LoadFromFile(kData + "legacy.srv"));
    EXPECT_EQ(c.FileName(), kData + "legacy.srv");
    ASSERT_EQ(c.Servers.Count(), 2);

    const TServerItem& a = c.Servers.GetItems(0);
    EXPECT_EQ(a.ServerType, stSFTP);
    EXPECT_EQ(a.Host(), "files.example.org/home");
    EXPECT_EQ(a.Port, "2222");
    EXPECT_EQ(a.Path, "/vault/");
    EXPECT_EQ(a.UserName, "j\xC3\xBCrgen");
    EXPECT_EQ(a.PrivateKey, "/home/j/.ssh/" + std::string(300, 'k'));
    EXPECT_EQ(a.HostFingerprint, "SHA256:q0Xv");
    EXPECT_EQ(a.Authentication, 2);
    EXPECT_EQ(a.SSLVersions, SSLVersionBit(sslvTLSv1_2));
    EXPECT_EQ(a.ServiceID, 3);
    EXPECT_EQ(a.Password2(), "s3cret");
    EXPECT_FALSE(a.Passive);

    const TServerItem& b = c.Servers.GetItems(1);
    EXPECT_EQ(b.ServerType, stWebDAVs);
    EXPECT_EQ(b.Path, "db");
    EXPECT_TRUE(b.Passive);
    EXPECT_EQ(b.KeyPassword(), "plain phrase");
    EXPECT_EQ(b.SSLVersions, 0u);
    EXPECT_EQ(b.ServiceID, 300);
    EXPECT_EQ(b.Password2(), "");  // its Password text does not decrypt
    EXPECT_EQ(b.Authentication, 1);
}

TEST(ServerContainer, MissingEmptyAndDamagedFiles) {
    TempFolder dir;
    TServerContainer c;
    c.Servers.Add();
    EXPECT_FALSE(c.LoadFromFile(dir / "none.srv"));
    EXPECT_EQ(c.Servers.Count(), 1);

    SaveFileAtomically(dir / "empty.srv", "");
    EXPECT_TRUE(c.LoadFromFile(dir / "empty.srv"));
    EXPECT_EQ(c.Servers.Count(), 0);

    // Cut inside the second profile: the first stays.
    const std::string good = ReadFileBytes(kData + "legacy.srv");
    const size_t cut = good.find("dav.example.net");
    ASSERT_NE(cut, std::string::npos);
    SaveFileAtomically(dir / "cut.srv", good.substr(0, cut));
    EXPECT_FALSE(c.LoadFromFile(dir / "cut.srv"));
    ASSERT_EQ(c.Servers.Count(), 2);
    EXPECT_EQ(c.Servers.GetItems(0).Password2(), "s3cret");

    std::string foreign = good;
    foreign[0] = 'X';
    SaveFileAtomically(dir / "foreign.srv", foreign);
    EXPECT_FALSE(c.LoadFromFile(dir / "foreign.srv"));
    EXPECT_EQ(c.Servers.Count(), 0);
}

TEST(ServerContainer, WritesWhatItReads) {
    TServerContainer c;
    ASSERT_TRUE(c.LoadFromFile(kData + "legacy.srv"));
    TMemoryStream s;
    c.SaveToStream(s);
    // Every profile carries its own protected Password, also an empty one.
    EXPECT_NE(s.View().find("Password"), std::string::npos);
    EXPECT_EQ(s.View().find("s3cret"), std::string::npos);
    s.SetPosition(0);
    TServerContainer back;
    back.LoadFromStream(s);
    ASSERT_EQ(back.Servers.Count(), 2);
    EXPECT_EQ(back.Servers.GetItems(0).Password2(), "s3cret");
    EXPECT_EQ(back.Servers.GetItems(0).Host(), "files.example.org/home");
    EXPECT_EQ(back.Servers.GetItems(1).KeyPassword(), "plain phrase");
}

TEST(GenTemplatesContainer, ReadsTheOlderTemplateFile) {
    TGenTemplatesContainer c;
    ASSERT_TRUE(c.LoadFromFile(kData + "legacy.gen"));
    ASSERT_EQ(c.GenTemplates.Count(), 2);
    const TGenTemplate& a = c.GenTemplates[0];
    EXPECT_EQ(a.TemplateName, "Strong");
    EXPECT_FALSE(a.Lower);
    EXPECT_EQ(a.LowerPos, 40);
    EXPECT_TRUE(a.Upper);  // not in the stream: the new template's value
    EXPECT_EQ(a.AdditionalText, "\xC3\xA4\xC3\xB6\xC3\xBC");
    EXPECT_TRUE(a.NoConsecutive);
    EXPECT_EQ(a.MaxLength, 24);
    EXPECT_EQ(a.Rounds, 1000);
    EXPECT_EQ(a.ExcludeChars, "0O");
    EXPECT_EQ(a.UseOnlyText, "");
    const TGenTemplate& b = c.GenTemplates[1];
    EXPECT_EQ(b.TemplateName, "PIN");
    EXPECT_TRUE(b.UseOnlyChars);
    EXPECT_EQ(b.UseOnlyText, "0123456789");
    EXPECT_EQ(b.ExcludeChars, kDefaultExcludeChars);
    EXPECT_EQ(c.GenTemplates.Find("pin"), &b);

    TempFolder dir;
    SaveFileAtomically(dir / "empty.gen", "");
    EXPECT_TRUE(c.LoadFromFile(dir / "empty.gen"));
    EXPECT_TRUE(c.GenTemplates.Empty());
}

TEST(GenTemplate, StreamLeavesOutItsDefaults) {
    TGenTemplatesContainer c;
    c.GenTemplates.Add();
    TMemoryStream s;
    c.SaveToStream(s);
    const std::string_view bytes = s.View();
    // Always written: UseOnlyChars, MaxLength and the non-empty ExcludeChars.
    for (const char* name : {"UseOnlyChars", "MaxLength", "ExcludeChars"})
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
    for (const char* name : {"TemplateName", "Lower", "Rounds", "CheckDictionary", "ForcePwd"})
        EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace nv
