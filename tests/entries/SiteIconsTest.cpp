/*
 * Runs DownloadSiteIcon against a local HTTP server and reads back the file it writes, then checks
 * the cache file names made from addresses, which needs no server. A download asks for the page
 * first, then tries its icon links, and ends at /favicon.ico. The icons are served with telling
 * bodies such as B or ROOT, so the stored bytes show which address won.
 */
#include "entries/core/SiteIcons.h"

#include <gtest/gtest.h>

#include <string>

#include "LocalHttpServer.h"
#include "TempFolder.h"
#include "app/Locations.h"
#include "base/Stream.h"

namespace {

using nv::DownloadSiteIcon;

const std::string kHtml = "text/html; charset=utf-8";

TEST(SiteIcon, FollowsTheIconLinksOfThePage) {
    const struct {
        const char* Name;
        std::string Page;
        std::string PageType;
        const char* Stored;  // nullptr: nothing stored
    } cases[] = {
        {"shortcut icon wins over an earlier icon",
         "<link rel=icon href=/a.ico><link rel=\"Shortcut Icon\" href=\"/b.ico\">", kHtml, "B"},
        {"rel in capitals", "<LINK REL=ICON HREF=a.ico>", kHtml, "A"},
        {"other rel values are passed over", "<link rel=apple-touch-icon href=/a.ico><link rel='icon big' href=/b.ico>",
         kHtml, "ROOT"},
        {"file links are passed over", "<link rel=icon href=file:///etc/hostname>", kHtml, "ROOT"},
        {"a failing link falls back to the root", "<link rel=icon href=/missing.ico>", kHtml, "ROOT"},
        {"the next link after a failing one", "<link rel=icon href=/missing.ico><link rel=icon href=/a.ico>", kHtml,
         "A"},
        {"a page that is no HTML", "<link rel=icon href=/a.ico>", "text/plain", "ROOT"},
        {"an icon beyond 1 MiB is not taken", "<link rel=icon href=/huge.ico>", kHtml, "ROOT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLocalHttpServer server;
        server.Set("/site/", {200, c.PageType, c.Page});
        server.Set("/a.ico", {200, "image/x-icon", "A"});
        // The page lies under /site/, so the relative link a.ico resolves to this address, while
        // /a.ico is reached by links with a leading slash.
        server.Set("/site/a.ico", {200, "image/x-icon", "A"});
        server.Set("/b.ico", {200, "image/x-icon", "B"});
        server.Set("/favicon.ico", {200, "image/x-icon", "ROOT"});
        // 1048577 bytes, one more than 1 MiB, so the link is given up and ROOT is stored.
        server.Set("/huge.ico", {200, "image/x-icon", std::string(1024 * 1024 + 1, 'x')});
        TempFolder dir;
        const std::string file = dir / "icon.ico";
        EXPECT_TRUE(DownloadSiteIcon(server.Root() + "site/", file));
        EXPECT_EQ(nv::ReadFileBytes(file), c.Stored);
    }
}

TEST(SiteIcon, FailsWithoutAnyIconAndLeavesNoFile) {
    TLocalHttpServer server;
    server.Set("/", {200, kHtml, "<link rel=icon href=/gone.ico>"});
    server.Set("/favicon.ico", {500, "text/plain", "broken"});
    TempFolder dir;
    const std::string file = dir / "icon.ico";
    EXPECT_FALSE(DownloadSiteIcon(server.Root(), file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The whole list is compared, so it fixes the order page, link, root icon and also that no
    // address is asked twice.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/", "/gone.ico", "/favicon.ico"}));
    EXPECT_FALSE(DownloadSiteIcon("ftp://127.0.0.1/", file));
    EXPECT_FALSE(DownloadSiteIcon("  ", file));
}

TEST(SiteIcon, CacheNamesStayInsideTheCache) {
    // ConfigFolder is shared by the whole program, so the test clears it again at its end.
    nv::ConfigFolder = "/cfg";
    EXPECT_EQ(nv::SiteIconCacheFileName("https://www.Example.COM/login"), "/cfg/Icons/example.com.ico");
    // Only the host goes into the name: user, password, port and path are dropped, and capitals
    // become small letters as in the line above.
    EXPECT_EQ(nv::SiteIconCacheFileName("http://user:pw@shop-1.example.org:8080/x"),
              "/cfg/Icons/shop-1.example.org.ico");
    for (const char* url : {"http://../../etc/passwd", "http://%2e%2e%2f..%2fx/", "http://.../", "file:///a/../b c/d",
                            R"(\\server\share\x)", R"(http://a\b/)"}) {
        const std::string file = nv::SiteIconCacheFileName(url);
        // An empty name is an accepted answer for an address that yields no usable host.
        if (file.empty()) continue;
        ASSERT_EQ(file.rfind("/cfg/Icons/", 0), 0u) << url;
        // 11 is the length of "/cfg/Icons/". What remains may hold no slash or backslash, and with
        // no dot in front it cannot be "..".
        const std::string name = file.substr(11);
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-"), std::string::npos) << url;
        EXPECT_NE(name.front(), '.') << url;
    }
    nv::ConfigFolder.clear();
}

}  // namespace
