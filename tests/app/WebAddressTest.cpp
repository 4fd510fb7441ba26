#include "app/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

using namespace nv;

TEST(WebAddress, CrackSplitsAndDecodes) {
    TURLComponents c;
    ASSERT_TRUE(CrackURL("http://user:pa%40ss@www.Example.com:8080/a%20b/c.php?x=1#f", c));
    EXPECT_EQ(c.Scheme, "http");
    EXPECT_EQ(c.SchemeNo, isHTTP);
    EXPECT_EQ(c.UserName, "user");
    EXPECT_EQ(c.Password, "pa@ss");
    EXPECT_EQ(c.HostName, "www.Example.com");
    EXPECT_EQ(c.Port, 8080);
    EXPECT_TRUE(c.PortGiven);
    EXPECT_EQ(c.URLPath, "/a b/c.php?x=1#f");

    ASSERT_TRUE(CrackURL("https://[::1]/x", c));
    EXPECT_EQ(c.HostName, "::1");
    EXPECT_EQ(c.Port, 443);
    EXPECT_FALSE(c.PortGiven);
    ASSERT_TRUE(CrackURL("file:///home/u/x.html", c));
    EXPECT_EQ(c.SchemeNo, isFILE);
    EXPECT_EQ(c.URLPath, "/home/u/x.html");
    ASSERT_TRUE(CrackURL("pwds://server:25016/My%20DB", c));
    EXPECT_EQ(c.SchemeNo, isUnknown);
    EXPECT_EQ(c.URLPath, "/My DB");
    ASSERT_TRUE(CrackURL("http://h/%C3%28", c));  // would not be UTF-8: kept as written
    EXPECT_EQ(c.URLPath, "/%C3%28");

    const std::string longHost = "http://" + std::string(257, 'a') + "/";
    const std::string longPath = "http://h/" + std::string(2084, 'p');
    for (const std::string& bad :
         {std::string("example.com"), std::string("C:\\x"), std::string("http://"), std::string("http://host:99999/"),
          std::string("http://host:12a/"), std::string("http://[::1/"), longHost, longPath})
        EXPECT_FALSE(CrackURL(bad, c)) << bad;
}

TEST(WebAddress, CanonicalForms) {
    const struct {
        const char* url;
        unsigned flags;
        const char* expected;
    } cases[] = {
        {"http://h/a/./b/../c d", 0, "http://h/a/c%20d"},
        {"http://h/a/../b?x=../y", icuNoEncode, "http://h/b?x=../y"},
        {"http://h/%7Euser/a%20b", icuDecode | icuNoEncode, "http://h/~user/a b"},
        {"http://h/a b?q=c d", icuBrowserMode, "http://h/a%20b?q=c d"},
        {"http://h/\xC3\xA4", 0, "http://h/%C3%A4"},
        {"http://h/a b<c", icuEncodeSpacesOnly, "http://h/a%20b<c"},
        {"http://h/100%", icuEncodePercent, "http://h/100%25"},
        {"http://h/./a", icuNoMeta | icuNoEncode, "http://h/./a"},
        {"http://h/a/..", icuNoEncode, "http://h/"},
    };
    for (const auto& c : cases) EXPECT_EQ(CanonicalizeURL(c.url, c.flags), c.expected) << c.url;
}

TEST(WebAddress, NormalizeIDNURL) {
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"www.b\xC3\xBC"
         "cher.de",
         "http://www.xn--bcher-kva.de"},
        {"b\xC3\xBC"
         "cher.example.com/\xC3\xA4?q",
         "http://xn--bcher-kva.example.com/\xC3\xA4?q"},
        {"example.com", "http://example.com"},
        {"example.com:8080/x", "http://example.com:8080/x"},
        {"https://example.com/a/./b/../c", "https://example.com/a/c"},
        {"http://user:pw@b\xC3\xBC"
         "cher.de:8080/x",
         "http://user:pw@xn--bcher-kva.de:8080/x"},
        {"http://b\xC3\xBC"
         "cher.de:80/x",
         "http://xn--bcher-kva.de/x"},
        {"http://user:p%2Fw%40@host/x%3Fy", "http://user:p%2Fw%40@host/x%3Fy"},
        {"HTTPS://Example.com", "HTTPS://Example.com"},
        {"ftp://host/x", "ftp://host/x"},
        {"B\xC3\xBC"
         "cher",
         "http://xn--Bcher-kva"},
        {"http://[::1]:8080/", "http://[::1]:8080/"},
        {"http://", "http://"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeIDNURL(c.url), c.expected) << c.url;
}

TEST(WebAddress, HostRootAndFileName) {
    const struct {
        const char* url;
        const char* host;
        const char* root;
        const char* fileName;  // default "index.html"
    } cases[] = {
        {"http://www.example.com/dir/file.txt", "example.com", "http://www.example.com", "file.txt"},
        {"https://user:pw@WWW.example.com:8443/dir/", "WWW.example.com", "https://WWW.example.com", "index.html"},
        {"http://shop.www.example.com", "shop.www.example.com", "http://shop.www.example.com", "index.html"},
        {"http://ex%41mple.com/a/b.php?x=1/2", "exAmple.com", "http://exAmple.com", "2"},
        {"http://h/a\\b", "h", "http://h", "b"},
        {"file:///home/u/docs/x.html", "docs", "file://", "x.html"},
        {"pwds://server:25016/Team", "server", "pwds://server", "Team"},
        {"Dropbox://folder/db.pswd", "folder", "Dropbox://folder", "db.pswd"},
        {"not an address", "not an address", "", "index.html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractHostName(c.url), c.host) << c.url;
        EXPECT_EQ(ExtractURLRoot(c.url), c.root) << c.url;
        EXPECT_EQ(ExtractURLFileName(c.url, "index.html"), c.fileName) << c.url;
    }
    EXPECT_EQ(ExtractURLFileName("http://h/dir/", ""), "");
}

TEST(WebAddress, CombineURL) {
    const struct {
        const char* base;
        const char* relative;
        const char* expected;
    } cases[] = {
        {"http://h/a/b/page.html", "img/x.png", "http://h/a/b/img/x.png"},
        {"http://h/a/b/page.html", "../x.png", "http://h/a/x.png"},
        {"http://h/a/b/page.html?q=1", "/favicon.ico", "http://h/favicon.ico"},
        {"https://h/a/", "//cdn.example.com/i.png", "https://cdn.example.com/i.png"},
        {"http://h/a?x=1#top", "?y=2", "http://h/a?y=2"},
        {"http://h/a?x=1#top", "#end", "http://h/a?x=1#end"},
        {"http://h/a", "http://other/%7Ex", "http://other/~x"},
        {"http://h/a/b", "c%20d.png", "http://h/a/c d.png"},
        {"http://h", "x.png", "http://h/x.png"},
        {"not a url", "x.png", "x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(CombineURL(c.base, c.relative), c.expected) << c.relative;
}

TEST(WebAddress, BrowsableSchemes) {
    EXPECT_TRUE(IsBrowsableURL("http://h/"));
    EXPECT_TRUE(IsBrowsableURL("HTTPS://h/"));
    EXPECT_TRUE(IsBrowsableURL("file:///tmp/x.html"));
    EXPECT_FALSE(IsBrowsableURL("ftp://h/"));
    EXPECT_FALSE(IsBrowsableURL("example.com"));
    EXPECT_FALSE(IsBrowsableURL("javascript:alert(1)"));
}

TEST(WebAddress, MachineAndFolders) {
    EXPECT_EQ(GetLocalComputerName().find('.'), std::string::npos);
    const std::string vendor = GetVendorAppDataFolder();
    EXPECT_EQ(vendor.substr(vendor.size() - 8), "Orlimet/");
}
