// The FTP and SFTP listing lines and the WebDAV multistatus answers.
#include <gtest/gtest.h>

#include "locations/core/FtpListParser.h"
#include "locations/core/WebDavMultistatus.h"

using namespace nv;

namespace {

// One listing line and what it must parse to. When Entry is false the line has to be refused and
// the remaining fields are not compared.
struct TListLine {
    const char* Line;
    bool Entry;
    const char* Name;
    bool Folder;
    int64_t Size;
    int Year, Month, Day, Hour, Minute;
};

// "now" is 10 March 2024 12:00.
const TListLine kLines[] = {
    {"-rw-r--r--    1 1000     1000         4096 Jan 15 12:34 db.pswe", true, "db.pswe", false, 4096, 2024, 1, 15, 12, 34},
    {"drwxr-xr-x    2 ftp      ftp          4096 Mar 01  2021 backups", true, "backups", true, 0, 2021, 3, 1, 0, 0},
    {"-rw-r--r--  1 user  12345 Nov 30 23:59 last year.pswe", true, "last year.pswe", false, 12345, 2023, 11, 30, 23, 59},
    {"-rw-r--r--    1 u g  7 Feb 29 08:00   two  blanks  .pswe", true, "  two  blanks  .pswe", false, 7, 2024, 2, 29, 8, 0},
    {"lrwxrwxrwx    1 u g   11 Jan 02 10:00 link.pswe -> target.pswe", true, "link.pswe", false, 11, 2024, 1, 2, 10, 0},
    {"-rw-r--r--    1 u g 5000000000 Dec 31  1999 big.bck", true, "big.bck", false, 5000000000, 1999, 12, 31, 0, 0},
    {"total 12", false, "", false, 0, 0, 0, 0, 0, 0},
    {"drwxr-xr-x    2 u g 4096 Jan 15 12:34 ..", false, "", false, 0, 0, 0, 0, 0, 0},
    {"01-15-24  03:04PM       <DIR>          Old Files", true, "Old Files", true, 0, 2024, 1, 15, 15, 4},
    {"12-31-99  12:00AM                 1234 dos.pswe", true, "dos.pswe", false, 1234, 1999, 12, 31, 0, 0},
    {"type=file;size=321;modify=20240115123456; mlsd name.pswe", true, "mlsd name.pswe", false, 321, 2024, 1, 15, 12, 34},
    {"type=dir;modify=20230101000000;perm=flcdmpe; sub", true, "sub", true, 0, 2023, 1, 1, 0, 0},
    {"type=cdir;modify=20230101000000; .", false, "", false, 0, 0, 0, 0, 0, 0},
    {"garbage that is no listing", false, "", false, 0, 0, 0, 0, 0, 0},
    {"", false, "", false, 0, 0, 0, 0, 0, 0},
};

TEST(FtpListParser, LinesOfEveryListingForm) {
    // Unix lines with a time of day carry no year, so it is derived from this date: Jan 15 is read
    // as 2024, but Nov 30 would lie after 10 March 2024 and is therefore taken as 2023.
    const TDateTime now = EncodeDateTime(2024, 3, 10, 12, 0, 0);
    for (const TListLine& c : kLines) {
        SCOPED_TRACE(c.Line);
        TRemoteItem item;
        // Blank lines, the "total" line, "..", the cdir entry and plain garbage must all be
        // refused.
        ASSERT_EQ(ParseFtpListLine(c.Line, now, item), c.Entry);
        if (!c.Entry) continue;
        // Exactly one blank separates the time from the name, so further blanks belong to the name
        // and are kept. For a link, the part from " -> " on is cut off.
        EXPECT_EQ(item.Name, c.Name);
        EXPECT_EQ(item.IsFolder, c.Folder);
        // Folders always have size 0, even where the line says 4096.
        EXPECT_EQ(item.Size, c.Size);
        // Seconds are not compared, though the machine-readable lines have them. In the DOS form
        // 03:04PM becomes 15:04 and 12:00AM becomes 0:00, while the years 24 and 99 become 2024
        // and 1999.
        const TDateParts d = DecodeDateTime(item.Modified);
        EXPECT_EQ(d.Year, c.Year);
        EXPECT_EQ(d.Month, c.Month);
        EXPECT_EQ(d.Day, c.Day);
        EXPECT_EQ(d.Hour, c.Hour);
        EXPECT_EQ(d.Minute, c.Minute);
    }
}

TEST(FtpListParser, ListingWithCrLfKeepsOrder) {
    const auto items = ParseFtpListing(
        "total 8\r\n-rw-r--r-- 1 u g 1 Jan 01 2020 b.pswe\r\n-rw-r--r-- 1 u g 2 Jan 01 2020 a.pswe\r\n",
        EncodeDate(2024, 1, 1));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Name, "b.pswe");
    EXPECT_EQ(items[1].Name, "a.pswe");
}

// An answer to a folder request, with the address that was asked for. The parser needs that
// address to leave out the folder's own entry.
struct TMultistatusCase {
    const char* Name;
    const char* Body;
    const char* RequestPath;
    const char* Expected;  // "name/" for folders, "name:size:tag" for files, joined by "|"
};

// Each case holds one rule. The folder itself is left out wherever it stands, with or without its
// last slash: /dav equals /dav/. Quotes around a tag go, but a weak tag stays whole. Of two
// lengths, 9 in a foreign namespace and 3 in DAV, the 3 counts; of 99 under status 404 and 5 under
// 200, the 5 does. A propstat without a status is used, and a missing length reads as 0.
const TMultistatusCase kMultistatus[] = {
    {"prefixed, self first",
     R"(<?xml version="1.0"?><D:multistatus xmlns:D="DAV:">
        <D:response><D:href>/dav/</D:href><D:propstat><D:prop><D:resourcetype><D:collection/></D:resourcetype></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
        <D:response><D:href>/dav/my%20db.pswe</D:href><D:propstat><D:prop><D:resourcetype/><D:getcontentlength>42</D:getcontentlength><D:getetag>"abc"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
        <D:response><D:href>/dav/sub/</D:href><D:propstat><D:prop><D:resourcetype><D:collection/></D:resourcetype><D:getcontentlength>4096</D:getcontentlength></D:prop></D:propstat></D:response>
      </D:multistatus>)",
     "/dav/", "my db.pswe:42:abc|sub/"},
    {"default namespace",
     R"(<multistatus xmlns="DAV:"><response><href>/dav</href></response>
        <response><href>/dav/a.pswe</href><propstat><prop><getcontentlength>7</getcontentlength><getetag>W/"weak"</getetag></prop></propstat></response></multistatus>)",
     "/dav/", "a.pswe:7:W/\"weak\""},
    {"self not first, absolute addresses",
     R"(<x:multistatus xmlns:x="DAV:"><x:response><x:href>https://h:8443/dav/b.pswe</x:href></x:response>
        <x:response><x:href>https://h:8443/dav/</x:href></x:response></x:multistatus>)",
     "https://h:8443/dav/", "b.pswe:0:"},
    {"foreign namespace is not DAV",
     R"(<D:multistatus xmlns:D="DAV:" xmlns:Z="urn:other"><D:response><D:href>/f/x</D:href><D:propstat><D:prop><Z:getcontentlength>9</Z:getcontentlength><D:getcontentlength>3</D:getcontentlength></D:prop></D:propstat></D:response></D:multistatus>)",
     "/f/", "x:3:"},
    {"failing propstat is skipped",
     R"(<D:multistatus xmlns:D="DAV:"><D:response><D:href>/f/y</D:href>
        <D:propstat><D:prop><D:getcontentlength>99</D:getcontentlength></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>
        <D:propstat><D:prop><D:getcontentlength>5</D:getcontentlength></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response></D:multistatus>)",
     "/f", "y:5:"},
};

// Turns the items into one text, so a single comparison covers their number, order and values.
// Sizes and tags of folders are left out and so are not checked.
std::string Describe(const TRemoteItems& items) {
    std::string out;
    for (const TRemoteItem& i : items) {
        if (!out.empty()) out += "|";
        out += i.IsFolder ? i.Name + "/" : i.Name + ":" + std::to_string(i.Size) + ":" + i.Tag;
    }
    return out;
}

TEST(WebDavMultistatus, ListsEntriesWithNamespacesAndSkipsTheFolderItself) {
    for (const TMultistatusCase& c : kMultistatus) {
        SCOPED_TRACE(c.Name);
        TRemoteItems items;
        std::string error;
        ASSERT_TRUE(ParseMultistatus(c.Body, c.RequestPath, items, error)) << error;
        EXPECT_EQ(Describe(items), c.Expected);
    }
}

TEST(WebDavMultistatus, ModifiedDateAndNonListings) {
    TRemoteItems items;
    std::string error;
    ASSERT_TRUE(ParseMultistatus(
        R"(<D:multistatus xmlns:D="DAV:"><D:response><D:href>/a</D:href><D:propstat><D:prop><D:getlastmodified>Mon, 15 Jan 2024 12:34:56 GMT</D:getlastmodified></D:prop></D:propstat></D:response></D:multistatus>)",
        "/", items, error));
    // Here the requested folder is the root, so /a is an entry and not the folder itself.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items[0].Modified, 0.0);  // local time of the zone the tests run in (UTC)
    // The time is shortly after noon GMT, so the day stays the 15th in zones up to about eleven
    // hours either way.
    EXPECT_EQ(DecodeDateTime(items[0].Modified).Day, 15);

    // On the first round the list still holds the entry parsed above, so this also shows that a
    // failure empties it. The second body has the right element names but lacks the DAV namespace,
    // and the last one is empty.
    for (const char* body : {"<html><body>Not here</body></html>", "<multistatus><response/></multistatus>", ""}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(ParseMultistatus(body, "/", items, error));
        EXPECT_TRUE(items.empty());
    }
}

TEST(WebDavMultistatus, ErrorDescriptions) {
    // In the order of the cases: the text of an HTML body without its tags, joined without a
    // blank; the title only when there is no body text; the message element of a DAV error; the
    // status line of a multistatus; and finally the text itself.
    const std::pair<const char*, const char*> cases[] = {
        {"<html><head><title>T</title></head><body><h1>Forbidden</h1><p>No access</p></body></html>",
         "ForbiddenNo access"},
        {"<html><title>Only title</title></html>", "Only title"},
        {R"(<d:error xmlns:d="DAV:" xmlns:s="http://sabredav.org/ns"><s:message>Quota exceeded</s:message></d:error>)",
         "Quota exceeded"},
        {R"(<D:multistatus xmlns:D="DAV:"><D:response><D:propstat><D:status>HTTP/1.1 423 Locked</D:status></D:propstat></D:response></D:multistatus>)",
         "HTTP/1.1 423 Locked"},
        {"plain text", "plain text"},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(ExtractErrorDescription(body), expected) << body;
}

// Brings addresses into one form so they can be compared: scheme, host, port and query go, %20 is
// decoded, double slashes become one, and a slash at the end is dropped except for the root. An
// address without a path counts as the root.
TEST(WebDavMultistatus, HrefPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h:1/a%20b/", "/a b"}, {"/x//y/", "/x/y"}, {"/", "/"}, {"https://h", "/"}, {"/q?x=1", "/q"},
    };
    for (const auto& [href, expected] : cases) EXPECT_EQ(NormalizeHrefPath(href), expected) << href;
}

}  // namespace
