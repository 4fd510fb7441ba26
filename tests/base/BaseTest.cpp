/*
 * Tests the base library's streams, string lists, dates, number and text conversion and memory
 * wiping, mostly with literal inputs and exact expected results. Tests that touch the disk work in
 * a TempFolder of their own, and tests that need a known time hold a FixedClock, which replaces
 * the time source for as long as it lives. Tables of cases run the same checks on each row. Within
 * a test the order of lines matters: a stream's position and a list's contents carry over from one
 * check to the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "FixedClock.h"
#include "TempFolder.h"
#include "base/CodePage.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/StringList.h"
#include "base/Utf8.h"

using namespace nv;

TEST(MemoryStream, ShortReadsSeekAndGrowth) {
    TMemoryStream s;
    s.WriteBytes("hello world");
    EXPECT_EQ(s.Size(), 11);
    EXPECT_EQ(s.Position(), 11);
    // From 6, five of the 11 bytes are left, so the read of 16 returns 5. The zeroed buffer
    // supplies the terminator that EXPECT_STREQ needs.
    s.SetPosition(6);
    char buf[16] = {};
    EXPECT_EQ(s.Read(buf, 16), 5);  // short read at the end, no exception
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(s.Read(buf, 4), 0);
    // Two bytes are left here. Read would return them as a short read, while ReadBuffer wants all
    // 4 or throws.
    s.SetPosition(9);
    EXPECT_THROW(s.ReadBuffer(buf, 4), EReadError);
    // Five back from the end is 11 - 5 = 6. The seven bytes written there overwrite "world" and
    // extend the stream to 13.
    s.Seek(-5, TSeekOrigin::soEnd);
    s.WriteBytes("WORLD!!");
    EXPECT_EQ(s.DataString(), "hello WORLD!!");
    // The position stood at 13, past the new end, so shrinking has to pull it back to 5.
    s.SetSize(5);
    EXPECT_EQ(s.DataString(), "hello");
    EXPECT_EQ(s.Position(), 5);
    s.SetPosition(8);  // writing past the end fills the gap with zeros
    s.WriteBytes("x");
    EXPECT_EQ(s.DataString(), std::string("hello\0\0\0x", 9));
}

TEST(MemoryStream, AGrowingStreamMovesItsBufferRarely) {
    // Written a byte at a time, a megabyte moves the buffer a few dozen times, not once a page.
    TMemoryStream s;
    // Starting from null makes the first allocation count as a move too.
    const uint8_t* last = nullptr;
    int moves = 0;
    for (int i = 0; i < (1 << 20); ++i) {
        const char c = static_cast<char>('a' + i % 26);
        s.Write(&c, 1);
        if (s.Memory() != last) ++moves;
        last = s.Memory();
    }
    // Doubling from one byte would take 21 moves to reach 2^20, and growing by 4096 bytes at a
    // time would take 256. The limit leaves room for other growth factors but not for a fixed
    // step.
    EXPECT_LE(moves, 32);
    EXPECT_EQ(s.Size(), 1 << 20);
    EXPECT_EQ(s.Memory()[(1 << 20) - 1], 'a' + ((1 << 20) - 1) % 26);
    // A stream made from bytes holds them, and grows from there.
    TMemoryStream t(std::string_view("abc"));
    // A stream made from bytes starts at position 0, so without this seek the 5000 bytes would
    // overwrite "abc" and the size would be 5000, not 5003.
    t.Seek(0, TSeekOrigin::soEnd);
    t.WriteBytes(std::string(5000, 'x'));
    EXPECT_EQ(t.Size(), 5003);
    EXPECT_EQ(t.DataString().substr(0, 4), "abcx");
}

TEST(MemoryStream, CopyFrom) {
    TMemoryStream a(std::string_view("abcdef")), b;
    a.SetPosition(4);
    EXPECT_EQ(b.CopyFrom(a, 0), 6);  // 0: the whole source from the start
    EXPECT_EQ(b.DataString(), "abcdef");
    // Copying two bytes from position 1 gives "bc" and leaves the source at 3. With three bytes
    // left there, the later request for 10 has to throw.
    a.SetPosition(1);
    TMemoryStream c;
    c.CopyFrom(a, 2);
    EXPECT_EQ(c.DataString(), "bc");
    EXPECT_THROW(c.CopyFrom(a, 10), EReadError);
}

TEST(FileStream, ModesErrorsAndAtomicSave) {
    TempFolder tmp;
    const std::string path = tmp / "nv_fs_test.bin";
    {
        TFileStream f(path, fmCreate);
        f.WriteBytes("0123456789");
    }
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions: a created file is readable and
    // writable by its owner and closed to everybody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        TFileStream f(path, fmOpenReadWrite);
        EXPECT_EQ(f.Size(), 10);
        f.SetPosition(8);
        EXPECT_EQ(f.ReadRest(), "89");
        f.SetSize(4);
    }
    EXPECT_EQ(ReadFileBytes(path), "0123");
    {
        // The first stream must still be open when the second is tried. The refusal holds even
        // within one process, and the lock goes with the end of this block.
        TFileStream held(path, fmOpenRead | fmShareExclusive);
        EXPECT_THROW(TFileStream(path, fmOpenRead | fmShareExclusive), EFOpenError);
    }
    SaveFileAtomically(path, "new content");
    EXPECT_EQ(ReadFileBytes(path), "new content");
    // A writer that fails leaves the old file whole and no temporary behind.
    EXPECT_THROW(SaveFileAtomicallyWith(path,
                                        [](TStream& s) {
                                            s.WriteBytes("partial");
                                            throw EWriteError();
                                        }),
                 EWriteError);
    EXPECT_EQ(ReadFileBytes(path), "new content");
    // Counts names that begin with the target's name, so a temporary made by adding a suffix would
    // show up as a second file.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.Path()))
        if (e.path().filename().string().rfind("nv_fs_test.bin", 0) == 0) ++files;
    EXPECT_EQ(files, 1);
    DeleteFile(path);
    try {
        TFileStream f(path, fmOpenRead);
        // Reached only if opening the deleted file did not throw.
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos);
    }
}

TEST(StringList, NameValueAndText) {
    TStringList l;
    // CRLF, LF and a lone CR each end a line, so this is four lines. A line splits at its first
    // "=", which keeps "x=y" whole as the value of "d", and "c" without one has an empty name.
    l.SetText("a=1\r\nB=2\nc\rd=x=y");
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Values("b"), "2");  // case-insensitive by default
    EXPECT_EQ(l.Values("d"), "x=y");
    EXPECT_EQ(l.Names(2), "");
    // An existing name is changed in place, an unknown one is appended as a new line. That is why
    // "a" stays first and "new" comes last in the text below.
    l.SetValue("a", "9");
    l.SetValue("new", "v");
    l.SetValue("B", "");  // an empty value removes the line
    EXPECT_EQ(l.Text(), "a=9\r\nc\r\nd=x=y\r\nnew=v\r\n");
    TStringList c;
    // Inside quotes a doubled quote stands for one, and the comma at the end opens a fourth, empty
    // item. The round trip below must keep that empty item.
    c.SetCommaText("one,\"two words\",\"say \"\"hi\"\"\",");
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c[2], "say \"hi\"");
    EXPECT_EQ(c[3], "");
    TStringList c2;
    c2.SetCommaText(c.CommaText());
    EXPECT_EQ(c2.Items(), c.Items());
}

TEST(StringList, SortedCaseInsensitive) {
    // The list sorts itself and ignores case. "ALPHA" is dropped as a duplicate, so the spelling
    // added first stays, and the order is Alpha, bravo, charlie, delta.
    TStringList l(true, false);
    for (const char* s : {"delta", "Alpha", "charlie", "ALPHA", "bravo"}) l.Add(s);
    EXPECT_EQ(l.Count(), 4);  // duplicates ignored, ignoring case
    EXPECT_EQ(l[0], "Alpha");
    EXPECT_EQ(l.IndexOf("CHARLIE"), 2);
    EXPECT_EQ(l.IndexOf("echo"), -1);
    l.Duplicates = TDuplicates::dupError;
    EXPECT_THROW(l.Add("DELTA"), Exception);
    // "x" is no duplicate, so this error comes from the sorting: a sorted list accepts no position
    // chosen by the caller.
    EXPECT_THROW(l.Insert(0, "x"), Exception);
}

TEST(StringList, FileWithBomAndAnsi) {
    TempFolder tmp;
    const std::string path = tmp / "nv_sl.txt";
    SaveFileAtomically(path, "\xEF\xBB\xBFz\xC3\xA4hlen\r\nx");
    TStringList l;
    l.LoadFromFile(path);
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"zählen", "x"}));
    // A lone E9 at the end is not valid UTF-8, so the file is read in the ANSI code page instead.
    // Loading again replaces the earlier lines.
    SaveFileAtomically(path, "caf\xE9");
    l.LoadFromFile(path);
    EXPECT_EQ(l[0], "café");
    DeleteFile(path);
}

TEST(DateTime, DayNumbers) {
    // Day 0 is 1899-12-30 and earlier dates are negative. Each row is checked both ways, with the
    // decoded date folded into one number such as 20231224.
    const struct {
        int y, m, d;
        double day;
    } cases[] = {{1899, 12, 30, 0},   {1899, 12, 31, 1},     {1900, 1, 1, 2},
                 {2000, 1, 1, 36526}, {2023, 12, 24, 45284}, {1899, 12, 29, -1}};
    for (auto c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        const TDateParts p = DecodeDateTime(c.day);
        EXPECT_EQ(p.Year * 10000 + p.Month * 100 + p.Day, c.y * 10000 + c.m * 100 + c.d);
    }
    const TDateTime dt = EncodeDateTime(2023, 12, 24, 18, 30, 5, 250);
    const TDateParts p = DecodeDateTime(dt);
    EXPECT_EQ(p.Hour * 10000 + p.Minute * 100 + p.Second, 183005);
    EXPECT_EQ(p.MSec, 250);
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn:ss", dt), "24.12.2023 18:30:05");
    EXPECT_EQ(FormatDateTime("d/m/yy 'at' h", dt), "24/12/23 at 18");
    // am/pm counts the hours 1 to 12; the token's case is the output's.
    const struct {
        double time;
        const char* format;
        const char* text;
    } twelve[] = {{EncodeTime(0, 5, 0), "h:nn AM/PM", "12:05 AM"},  {EncodeTime(12, 0, 9), "h:nn:ss AM/PM", "12:00:09 PM"},
                  {EncodeTime(18, 30, 5), "hh:nn am/pm", "06:30 pm"}, {EncodeTime(9, 1, 0), "h:nn", "9:01"},
                  {EncodeTime(23, 0, 0), "hh 'am/pm'", "23 am/pm"}};
    // Midnight and noon both show as 12. Quoted am/pm is plain text and does not switch to the
    // 12-hour count, so 23 stays 23.
    for (auto c : twelve) EXPECT_EQ(FormatDateTime(c.format, EncodeDate(2023, 12, 24) + c.time), c.text) << c.format;
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_EQ(DayOfWeek(EncodeDate(2023, 12, 24)), 1);  // a Sunday
    // When the target month is too short, the day falls back to its last one: January 31 gives
    // February 28, or 29 in a leap year.
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2023, 1, 31), 1), EncodeDate(2023, 2, 28));
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 3, 15), -3), EncodeDate(2023, 12, 15));
    EXPECT_EQ(DateTimeToUnix(UnixToDateTime(1700000000)), 1700000000);
}

TEST(DateTime, FixedClock) {
    // Taken from the system's clock before the fixed one is installed, so that the checks after
    // the block can tell whether it was released.
    const int64_t before = UnixTimeMs();
    {
        FixedClock clock;  // 2024-05-06 07:08:09.123 UTC; the tests run with TZ=UTC
        EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Now()), "2024-05-06 07:08:09.123");
        EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 5, 6));
        // 07:08:09 is 25689 seconds after midnight. The 123 milliseconds do not show in whole Unix
        // seconds.
        EXPECT_EQ(DateTimeToUnix(NowUTC()), 1714979289);
        clock.Advance(86400000);
        EXPECT_DOUBLE_EQ(Date(), EncodeDate(2024, 5, 7));
    }
    // Released, it is the system's clock again.
    EXPECT_GE(UnixTimeMs(), before);
    EXPECT_LT(UnixTimeMs() - before, 60000);
}

TEST(SecureMemory, WipingHelpers) {
    std::string s = "a long secret that lives on the heap";
    // The source lies in the string being replaced, so its bytes have to be taken out before the
    // old contents are wiped. Offset 2, length 4 is "long".
    SecureAssign(s, std::string_view(s).substr(2, 4));  // a view into itself
    EXPECT_EQ(s, "long");
    SecureAssign(s, "short");
    EXPECT_EQ(s, "short");
    SecureClear(s);
    EXPECT_TRUE(s.empty());

    std::array<uint8_t, 5> key = {1, 2, 3, 4, 5};
    SecureFill(key.data(), 3, 0xE1);
    EXPECT_EQ(key, (std::array<uint8_t, 5>{0xE1, 0xE1, 0xE1, 4, 5}));
    SecureZero(key);
    EXPECT_EQ(key, (std::array<uint8_t, 5>{}));
}

TEST(Numbers, LocaleFreeFloats) {
    EXPECT_EQ(FloatToStrSep(45284.5, ','), "45284,5");
    // Output is limited to 15 significant digits, here five before the point and ten after it.
    EXPECT_EQ(FloatToStrSep(45284.770891203704, '.'), "45284.7708912037");
    EXPECT_EQ(FloatToStrSep(1e-7, '.'), "1E-7");
    EXPECT_EQ(FloatToStrSep(0, ','), "0");
    double v;
    EXPECT_TRUE(TryStrToFloatAny("45284,5", v));
    EXPECT_DOUBLE_EQ(v, 45284.5);
    EXPECT_TRUE(TryStrToFloatAny(" 1.25 ", v));
    EXPECT_DOUBLE_EQ(v, 1.25);
    EXPECT_FALSE(TryStrToFloatAny("1.2.3", v));
    EXPECT_FALSE(TryStrToFloatAny("", v));
    EXPECT_EQ(StrToIntDef("42", 0), 42);
    EXPECT_EQ(StrToIntDef("$ff", 0), 255);
    // Trailing characters and values beyond 32 bits give the default, not a partial or wrapped
    // number.
    EXPECT_EQ(StrToIntDef("4x", -1), -1);
    EXPECT_EQ(StrToIntDef("99999999999", -1), -1);
}

TEST(Text, CaseAndReplace) {
    EXPECT_TRUE(SameText("ABC", "abc"));
    EXPECT_FALSE(SameText("ÄBC", "äbc"));  // only A-Z fold
    EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
    EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll), "aXb-c");
    // Without rfReplaceAll only the first match changes, and the "x" in the replacement is not
    // searched again: "yx" + "xx".
    EXPECT_EQ(StringReplace("xxx", "x", "yx", 0), "yxxx");
    EXPECT_EQ(FindText("Hello World", "WORLD"), 6u);
}

TEST(Encodings, StrictUtf8AndWindows1252) {
    // The rejected rows are an overlong form, a surrogate, a value above U+10FFFF, a sequence cut
    // short and a byte that UTF-8 never uses.
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {{"plain", true},         {"\xC3\xA4", true},          {"\xF0\x9F\x94\x91", true}, {"\xC0\xAF", false},
                 {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xE2\x82", false},        {"\xFF", false}};
    for (auto c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_THROW(DecodeUtf8Strict("\xFF"), EEncodingError);
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a\xF0\x9F\x94\x91ä")), "a\xF0\x9F\x94\x91ä");
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x94\x91"), 3u);

    EXPECT_EQ(Utf8ToAnsi("€ café"), "\x80 caf\xE9");
    EXPECT_EQ(AnsiToUtf8("\x80 caf\xE9"), "€ café");
    // The expected literal is split because a hex escape takes as many hex digits as follow:
    // unsplit, the "d" would become part of the escape.
    EXPECT_EQ(Utf8ToAnsi("Łódź"),
              "L\xF3"
              "dz");                      // best fit for letters outside the code page
    EXPECT_EQ(Utf8ToAnsi("ＡＢ"), "AB");  // full-width forms
    EXPECT_EQ(Utf8ToAnsi("日本"), "??");
    EXPECT_EQ(Utf8OrAnsiToUtf8("\xE9t\xE9"), "été");
    // Each byte the code page assigns must survive the trip to UTF-8 and back. The five unassigned
    // ones are skipped, which leaves 251.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        if (b >= 0x80 && b <= 0x9F &&
            std::string("\x81\x8D\x8F\x90\x9D").find(static_cast<char>(b)) != std::string::npos)
            continue;  // unassigned bytes
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(one)), one) << b;
    }
}

TEST(DateTime, TextInTheOrderOfAShortDateFormat) {
    FixedClock clock;  // 2024
    // A missing year comes from the clock. Two-digit years fall in the hundred years that start 50
    // before it: 2024 - 50 = 1974, so 74 is 1974 and 73 is 2073. "1.2" is complete, but "1.2."
    // ends in a separator with no year after it and fails.
    const struct {
        const char *text, *format;
        bool ok;
        TDateTime expect;
    } cases[] = {
        {"31.12.2024", "dd.mm.yyyy", true, EncodeDate(2024, 12, 31)},
        {"1.2.2024 10:30", "dd.mm.yyyy", true, EncodeDateTime(2024, 2, 1, 10, 30, 0)},
        {"01.02.2024  10:30:15.5", "dd.mm.yyyy", true, EncodeDateTime(2024, 2, 1, 10, 30, 15, 500)},
        {"2/1/2024", "m/d/yyyy", true, EncodeDate(2024, 2, 1)},
        {"2024-02-01", "yyyy-mm-dd", true, EncodeDate(2024, 2, 1)},
        {"1/2/2024", "\"Day \"d/m/yyyy", true, EncodeDate(2024, 2, 1)},
        {"1.2.", "dd.mm.yyyy", false, 0},
        {"1.2", "dd.mm.yyyy", true, EncodeDate(2024, 2, 1)},
        {"2/1", "m/d/yyyy", true, EncodeDate(2024, 2, 1)},
        {"1.2.24", "dd.mm.yy", true, EncodeDate(2024, 2, 1)},
        {"1.2.80", "dd.mm.yy", true, EncodeDate(1980, 2, 1)},
        {"1.2.74", "dd.mm.yy", true, EncodeDate(1974, 2, 1)},
        {"1.2.73", "dd.mm.yy", true, EncodeDate(2073, 2, 1)},
        {"30.02.2024", "dd.mm.yyyy", false, 0},
        {"31.12.2024 24:00", "dd.mm.yyyy", false, 0},
        {"31.12.2024x", "dd.mm.yyyy", false, 0},
        {"31.12.2024 10", "dd.mm.yyyy", false, 0},
        {"31/12/2024", "dd.mm.yyyy", false, 0},
        {"31.12.20245", "dd.mm.yyyy", false, 0},
        {"2024", "dd.mm.yyyy", false, 0},
        {"", "dd.mm.yyyy", false, 0},
        {"1.2.2024", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as " + c.format);
        // The result is compared only on success, so what a failed parse leaves here is not laid
        // down.
        TDateTime dt = -1;
        EXPECT_EQ(TryStrToDateTime(c.text, c.format, dt), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(dt, c.expect);
        }
    }
}

TEST(Text, UnicodeUpperCaseWithoutTheProcessLocale) {
    // The tests run under LC_ALL=C, where the process locale folds A-Z only.
    EXPECT_EQ(AnsiUpperCase("Müller straße ÉTÉ"), "MÜLLER STRAßE ÉTÉ");
    EXPECT_EQ(AnsiUpperCase("пароль"), "ПАРОЛЬ");
    EXPECT_EQ(AnsiUpperCase("i"), "I");
    // Broken bytes pass through untouched.
    EXPECT_EQ(AnsiUpperCase(std::string("a\xC3" "b\xFF", 4)), std::string("A\xC3" "B\xFF", 4));
}

TEST(Text, AsciiUpperCaseInPlaceAgreesOrDeclines) {
    // ASCII texts fold as AnsiUpperCase does; any other byte leaves the text alone.
    const struct {
        std::string text;
        bool ascii;
    } cases[] = {{"", true},           {"user@Example.com 09 ~`{} az AZ [", true}, {std::string("a\0z", 3), true},
                 {"m\xC3\xBCller", false}, {"dotless \xC4\xB1", false},       {"x\xFF", false}};
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(AsciiUpperCaseInPlace(s.data(), s.size()), c.ascii) << c.text;
        // A declined text must come back exactly as it was, including the ASCII letters in front
        // of the first other byte.
        EXPECT_EQ(s, c.ascii ? AnsiUpperCase(c.text) : c.text) << c.text;
    }
}
