/*
 * Checks attachments, which keep their data compressed, and the history of master password hashes.
 * Data enters an attachment from a file or stream, is held deflated and is expanded again on
 * saving; the tests compare the bytes at both ends and look at the stored form in between. Several
 * tests force a failure and then check that the old data or the target file is still there. The
 * history tests cover the row limit, the order of rows and the lookup by hash.
 */
#include "database/model/Attachments.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "FixedClock.h"
#include "TempFolder.h"
#include "database/crypto/Cipher.h"
#include "database/model/MPHistoryItems.h"
#include "TempFolder.h"

using namespace nv;

namespace {

// The temporary stream is closed at the end of the statement, so the file is complete when the
// function returns and its time stamp can be set.
void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string Expand(const TAttachment& a) {
    TMemoryStream out;
    a.SaveToStream(out);
    return out.DataString();
}

// Gives the same bytes on every run. Each seventh byte is pseudo-random and the others cycle
// through 'a' to 'e', so the data compresses well without being uniform.
std::string SomeBytes(size_t n) {
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>((i % 7 == 0) ? (x >> 24) : 'a' + i % 5);
    }
    return s;
}

}  // namespace

TEST(Attachment, NewAttachmentIsEmpty) {
    // LastModified is compared exactly with a later Now(), so the clock must stand still for the
    // whole test.
    FixedClock clock;
    TAttachments list;
    TAttachment& a = list.Add();
    EXPECT_EQ(a.StoredSize(), 0);
    EXPECT_EQ(list.TotalSize(), 0);
    EXPECT_EQ(a.LastModified, Now());
    TMemoryStream out;
    a.EncodeToStream(out);
    a.SaveToStream(out);
    EXPECT_EQ(out.Size(), 0);
    EXPECT_FALSE(a.DataStored());
}

TEST(Attachment, FileRoundTripKeepsBytesAndTimeStamp) {
    TempFolder dir;
    for (size_t size : {size_t(0), size_t(1), size_t(3 * 1024 * 1024 + 17)}) {
        const std::string bytes = SomeBytes(size);
        const std::string in = dir / "in.bin", out = dir / "out.bin";
        WriteFile(in, bytes);
        // 2 March 2021 10:20:30.250 local time
        std::tm tm{};
        // tm counts years from 1900 and months from 0, so 121 and 2 mean March 2021.
        tm.tm_year = 121;
        tm.tm_mon = 2;
        tm.tm_mday = 2;
        tm.tm_hour = 10;
        tm.tm_min = 20;
        tm.tm_sec = 30;
        // -1 lets mktime find out whether summer time applies.
        tm.tm_isdst = -1;
        // The first entry is the access time, the second the modification time; 250000000 ns are
        // the 250 ms expected below.
        const timespec times[2] = {{std::mktime(&tm), 250000000}, {std::mktime(&tm), 250000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, in.c_str(), times, 0), 0);

        TAttachment a;
        a.LoadFromFile(in);
        // Times are in days, so 1e-8 is about 0.86 ms: the milliseconds must survive.
        EXPECT_NEAR(a.LastModified, EncodeDateTime(2021, 3, 2, 10, 20, 30, 250), 1e-8) << size;
        // For 0 or 1 byte the compression overhead can outweigh the gain, so only the large size
        // is checked.
        if (size > 1000) {
            EXPECT_LT(a.StoredSize(), static_cast<int64_t>(size));  // kept compressed
        }
        a.SaveToFile(out);
        EXPECT_EQ(ReadFileBytes(out), bytes) << size;
    }
}

TEST(Attachment, LoadFromStreamStartsAtThePosition) {
    TMemoryStream src("headerPAYLOAD");
    // Skips the six bytes of "header".
    src.SetPosition(6);
    TAttachment a;
    a.LoadFromStream(src);
    EXPECT_EQ(Expand(a), "PAYLOAD");
    TMemoryStream b64;
    a.EncodeToStream(b64);
    // EncodeToStream encodes the stored, compressed bytes and not the expanded content.
    EXPECT_EQ(b64.DataString(), Base64Encode(a.Data().View()));
}

TEST(Attachment, MissingFileRaisesAndKeepsData) {
    TAttachment a;
    TMemoryStream src("keep");
    a.LoadFromStream(src);
    EXPECT_THROW(a.LoadFromFile("/nonexistent/file.bin"), EFOpenError);
    EXPECT_EQ(Expand(a), "keep");
}

// The data must be expanded without error before the target is replaced; a save that emptied the
// file first would lose "old content" here.
TEST(Attachment, DamagedDataRaisesAndLeavesTheTargetFile) {
    TempFolder dir;
    const std::string target = dir / "report.pdf";
    WriteFile(target, "old content");
    TAttachment a;
    TMemoryStream src(SomeBytes(5000));
    a.LoadFromStream(src);
    a.Data().Memory()[a.StoredSize() / 2] ^= 0x55;  // damage the middle of the deflate stream
    TMemoryStream out;
    EXPECT_THROW(a.SaveToStream(out), EZDecompressionError);
    EXPECT_THROW(a.SaveToFile(target), EZDecompressionError);
    EXPECT_EQ(ReadFileBytes(target), "old content");
}

// The target starts with more data than the source, so a copy that only wrote over the beginning
// would leave a tail behind. The total of twice the source's size shows that none is left.
TEST(Attachment, AssignToReplacesLongerData) {
    TAttachments list;
    TAttachment& longer = list.Add();
    TMemoryStream big(SomeBytes(10000));
    longer.LoadFromStream(big);
    TAttachment& src = list.Add();
    src.FileName = "a.txt";
    src.OriginalPath = "/home/u/";
    src.LastModified = 44000.25;
    TMemoryStream small("tiny");
    src.LoadFromStream(small);

    src.AssignTo(longer);
    EXPECT_EQ(longer.Data().DataString(), src.Data().DataString());
    EXPECT_EQ(Expand(longer), "tiny");
    EXPECT_EQ(longer.FileName, "a.txt");
    EXPECT_EQ(longer.OriginalPath, "/home/u/");
    EXPECT_EQ(longer.LastModified, 44000.25);
    EXPECT_EQ(list.TotalSize(), 2 * src.StoredSize());
}

// The property is an 8-byte count, low byte first, followed by the stored bytes. The data is so
// short that the count fits in the first byte and the second is 0.
TEST(Attachment, ComponentStreamDataProperty) {
    TAttachment a;
    TMemoryStream src("content");
    a.LoadFromStream(src);
    TMemoryStream prop;
    a.WriteData(prop);
    ASSERT_EQ(prop.Size(), 8 + a.StoredSize());
    EXPECT_EQ(prop.Memory()[0], a.StoredSize());
    EXPECT_EQ(prop.Memory()[1], 0);

    TAttachment b;
    prop.SetPosition(0);
    b.ReadData(prop);
    EXPECT_EQ(Expand(b), "content");

    // A count beyond the stream is refused before anything is replaced.
    TMemoryStream damaged(
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"
                    "abc",
                    11));
    // The count bytes make 0x7FFFFFFFFFFFFFFF, the largest signed 64-bit number, with only three
    // bytes after them. The stream position plus such a count would overflow, so the check has to
    // do without that sum.
    EXPECT_THROW(b.ReadData(damaged), EReadError);
    EXPECT_EQ(Expand(b), "content");
}

// The two spellings of the umlaut differ in their second UTF-8 byte, A4 against 84, which an
// ASCII-only comparison would miss. The whole name must match, so "Report" without its extension
// finds nothing.
TEST(Attachments, FindIgnoresCaseOfAllLetters) {
    TAttachments list;
    list.Add().FileName = "Report.pdf";
    list.Add().FileName = "\xC3\xA4rger.txt";  // ärger.txt
    EXPECT_EQ(list.Find("REPORT.PDF"), &list[0]);
    EXPECT_EQ(list.IndexOf("\xC3\x84RGER.TXT"), 1);  // ÄRGER.TXT
    EXPECT_EQ(list.Find("Report"), nullptr);
    EXPECT_EQ(list.IndexOf("x"), -1);
}

// The second argument is the number of rows to keep. Six passwords with a limit of 5 push out
// pass1, so row 0 is pass2 and the newest row is last. An empty password adds nothing, and a limit
// of 0 or less empties the history.
TEST(MPHistory, AddNewKeepsTheNewestRows) {
    TMPHistoryItems h;
    EXPECT_EQ(h.AddNew("", 5), nullptr);
    EXPECT_EQ(h.Count(), 0);
    for (int i = 1; i <= 6; ++i) ASSERT_NE(h.AddNew("pass" + std::to_string(i), 5), nullptr);
    ASSERT_EQ(h.Count(), 5);
    EXPECT_EQ(h[0].Hash, TMPHistoryItems::GetHash("pass2"));
    EXPECT_EQ(h[4].Hash, TMPHistoryItems::GetHash("pass6"));
    // GetPassAge gives the time of the newest row, not a span; it may differ from now by five
    // seconds.
    EXPECT_NEAR(h.GetPassAge(), Now(), 1.0 / 86400 * 5);

    EXPECT_EQ(h.AddNew("pass7", 0), nullptr);  // no room at all
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.AddNew("pass8", -3), nullptr);
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.GetPassAge(), 0);
}

TEST(MPHistory, HashIsStableUpperHexAndFoundInAnyCase) {
    const std::string hash = TMPHistoryItems::GetHash("Master#1");
    EXPECT_EQ(hash.size(), 32u);
    EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(TMPHistoryItems::GetHash("Master#1"), hash);
    EXPECT_NE(TMPHistoryItems::GetHash("Master#2"), hash);
    TMPHistoryItems h;
    h.AddNew("other", 5);
    TMPHistoryItem* row = h.AddNew("Master#1", 5);
    std::string lower = hash;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The hash is made in upper case, but a lookup in lower case must reach the same row.
    EXPECT_EQ(h.FindByHash(lower), row);
    EXPECT_EQ(h.FindByHash("00"), nullptr);
}
