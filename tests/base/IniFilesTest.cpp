/*
 * Checks TMemIniFile from text in memory up to files on disk. Text or bytes are loaded, read or
 * changed by section and key, then written out again and compared, often through a second object
 * that rereads the result. The common rule is that whatever was not changed stays as it was:
 * order, comments, blanks, line ends and encoding. The file tests work in a TempFolder, where a
 * name is given at construction and changes reach the disk through UpdateFile.
 */
#include "base/IniFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TempFolder.h"
#include "base/Stream.h"

using namespace nv;

namespace {

// The blanks around the first equals sign, the two after Blue, the line without an equals sign and
// the empty last line all matter, because the tests compare them exactly.
const char* const kHandWritten =
    "; written by hand\n"
    "[Options]\n"
    "  Language = 2\n"
    "Theme=Dark Blue  \n"
    "Formula=a=b=c\n"
    "\n"
    "[Empty]\n"
    "[PropsDlg]\n"
    "w1=640\n"
    "orphan line\n"
    "; trailing comment\n"
    "\n";

}  // namespace

TEST(IniFile, TextRoundTripKeepsOrderAndText) {
    // The second text uses CRLF line ends, which must come back as CRLF and not as plain line
    // feeds.
    for (const std::string& text : {std::string(kHandWritten), std::string("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n")}) {
        TMemIniFile ini;
        ini.SetText(text);
        EXPECT_EQ(ini.GetText(), text);
    }
}

TEST(IniFile, ReadsNamesWithoutCaseAndValuesVerbatim) {
    TMemIniFile ini;
    ini.SetText(kHandWritten);
    // The name loses its surrounding blanks, but the value starts right after the first equals
    // sign and keeps its own. ReadInteger accepts the leading blank and still gives 2.
    EXPECT_EQ(ini.ReadString("options", "LANGUAGE", "x"), " 2");
    EXPECT_EQ(ini.ReadInteger("Options", "Language", 0), 2);
    EXPECT_EQ(ini.ReadString("Options", "Theme", ""), "Dark Blue  ");
    EXPECT_EQ(ini.ReadString("Options", "Formula", ""), "a=b=c");
    // A line without an equals sign is no key, so the default comes back even though GetText keeps
    // the line.
    EXPECT_EQ(ini.ReadString("PropsDlg", "orphan line", "none"), "none");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Options", "Empty", "PropsDlg"}));
    EXPECT_EQ(ini.ReadSection("Options"), (std::vector<std::string>{"Language", "Theme", "Formula"}));
    EXPECT_TRUE(ini.SectionExists("empty"));
    EXPECT_FALSE(ini.ValueExists("Empty", "w1"));
}

TEST(IniFile, NumbersAndBooleans) {
    const struct {
        const char* text;
        // Text that is not a whole number in int range gives the default: 1.5 is not cut to 1, and
        // 99999999999 does not wrap. Both $1F and 0x1f are read as hexadecimal 31.
        int asInt;    // default 7
        // Only the text 0 gives false here. As the default is true as well, the rows without a
        // valid number cannot tell a parsed true from the default.
        bool asBool;  // default true
    } cases[] = {
        {"12", 12, true}, {" -5 ", -5, true}, {"$1F", 31, true}, {"0x1f", 31, true}, {"0", 0, false},
        {"abc", 7, true}, {"", 7, true},      {"1.5", 7, true},  {"true", 7, true},  {"99999999999", 7, true},
    };
    for (const auto& c : cases) {
        TMemIniFile ini;
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "k", 7), c.asInt) << c.text;
        EXPECT_EQ(ini.ReadBool("S", "k", true), c.asBool) << c.text;
    }
    TMemIniFile ini;
    // This value is above the 32-bit int limit of 2147483647 and must be written in plain digits,
    // without an exponent.
    ini.WriteFloat("S", "f", 3000000000.0);
    EXPECT_EQ(ini.ReadString("S", "f", ""), "3000000000");
    // A comma is accepted as the decimal separator when reading.
    ini.WriteString("S", "g", "1,25");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "g", 0), 1.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "missing", 9.5), 9.5);
    ini.WriteBool("S", "b", true);
    EXPECT_EQ(ini.ReadString("S", "b", ""), "1");
}

TEST(IniFile, WritesKeepPlacesAndAddAtSectionEnd) {
    TMemIniFile ini;
    ini.SetText("[A]\nx=1\n\n[B]\ny=2\n");
    ini.WriteString("a", "X", "10");  // existing key keeps its place and spelling
    ini.WriteString("A", "z", "3");   // new key before the blank line
    ini.WriteString("C", "w", "4");   // new section at the end
    EXPECT_EQ(ini.GetText(), "[A]\nx=10\nz=3\n\n[B]\ny=2\n[C]\nw=4\n");
    // Erasing takes the header and the y line of B. The blank line before the header counts as
    // part of A and stays.
    ini.EraseSection("b");
    ini.DeleteKey("A", "x");
    EXPECT_EQ(ini.GetText(), "[A]\nz=3\n\n[C]\nw=4\n");
}

TEST(IniFile, ValueWithLineBreakCannotAddKeys) {
    TMemIniFile ini;
    // Written as it stands, this value would reread as an extra Options section with a Language
    // key. Each line break becomes one blank instead, so it stays a single line.
    ini.WriteString("Directories", "LastInternetFile", "db.pswd\n[Options]\nLanguage=5");
    TMemIniFile reread;
    reread.SetText(ini.GetText());
    EXPECT_EQ(reread.ReadSections(), std::vector<std::string>{"Directories"});
    EXPECT_EQ(reread.ReadString("Directories", "LastInternetFile", ""), "db.pswd [Options] Language=5");
}

TEST(IniFile, EncodingsAreKeptOnSave) {
    const struct {
        // The UTF-16 rows pass their length, 18, because they hold NUL bytes: 2 for the byte order
        // mark and 16 for eight two-byte units.
        std::string bytes;
        // Without a mark, the bytes decide: a lone E9 is not valid UTF-8 and reads as ANSI, D0 96
        // is valid and reads as UTF-8, and pure ASCII counts as ANSI.
        TIniEncoding encoding;
        const char* value;  // of [S] k, as UTF-8
    } cases[] = {
        {"[S]\nk=caf\xE9\n", TIniEncoding::ieAnsi, "caf\xC3\xA9"},
        {"[S]\nk=plain\n", TIniEncoding::ieAnsi, "plain"},
        {"\xEF\xBB\xBF[S]\nk=caf\xC3\xA9\n", TIniEncoding::ieUtf8Bom, "caf\xC3\xA9"},
        {"[S]\nk=\xD0\x96\n", TIniEncoding::ieUtf8, "\xD0\x96"},
        {std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x16\x04\n\0", 18), TIniEncoding::ieUtf16LE, "\xD0\x96"},
        {std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\x04\x16\0\n", 18), TIniEncoding::ieUtf16BE, "\xD0\x96"},
    };
    for (const auto& c : cases) {
        TMemIniFile ini;
        ini.LoadFromBytes(c.bytes);
        EXPECT_EQ(ini.Encoding(), c.encoding) << c.value;
        EXPECT_EQ(ini.ReadString("S", "k", ""), c.value);
        // Saving without a change must give back the loaded bytes, including the mark where there
        // was one and none where there was not.
        EXPECT_EQ(ini.SaveToBytes(), c.bytes) << c.value;
    }
}

TEST(IniFile, AnsiThatCannotHoldATextTurnsToUtf8) {
    TMemIniFile ini;  // a new file: Windows-1252
    // D0 96 is U+0416, a Cyrillic letter with no code in Windows-1252, so saving has to change the
    // encoding or lose the letter.
    ini.WriteString("Directories", "Passwords", "/home/\xD0\x96/db");
    const std::string bytes = ini.SaveToBytes();
    // The byte order mark tells the next load that the file is UTF-8 now.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    TMemIniFile reread;
    reread.LoadFromBytes(bytes);
    EXPECT_EQ(reread.ReadString("Directories", "Passwords", ""), "/home/\xD0\x96/db");
}

TEST(IniFile, FileRoundTripAndMissingFile) {
    TempFolder dir;
    const std::string name = dir / "norvane.cfg";
    // A name without a file behind it gives an empty object, and the file appears only with
    // UpdateFile.
    TMemIniFile missing(name);
    EXPECT_TRUE(missing.ReadSections().empty());
    missing.WriteString("Options", "Language", "3");
    missing.UpdateFile();
    EXPECT_EQ(ReadFileBytes(name), "[Options]\nLanguage=3\n");
    TMemIniFile again(name);
    EXPECT_EQ(again.ReadInteger("Options", "Language", 0), 3);
    // No file exists under the new name, and the values held until now are gone after this call.
    again.Rename(dir / "other.cfg", true);
    EXPECT_FALSE(again.ValueExists("Options", "Language"));
}

template <size_t N>
std::string Bytes(const char (&s)[N]) {
    // N includes the literal's closing NUL, which is dropped here. Passing the length keeps NULs
    // inside the data, where construction from a plain char pointer would stop at the first one.
    return std::string(s, N - 1);
}

// A file of garbage is not rewritten over: the first write keeps it aside,
// and its unreadable lines do not come back.
TEST(IniFile, DamagedFileIsKeptAsideOnceAtTheWrite) {
    const struct {
        const char* name;
        std::string bytes;
        // A line without an equals sign is not damage. Both damaged rows contain NUL bytes.
        bool damaged;
    } cases[] = {
        {"settings", "[Main]\nLanguage=1\n; note\norphan line\n", false},
        {"binary", Bytes("\x7f" "ELF\x02\x01\x01\0\0\0[Main]\nx=1\n"), true},
        {"NUL in a value", Bytes("[Main]\nx=1\0\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string file = dir / "norvane.cfg";
        // The bytes must be on disk before the object below is built, as Damaged is asked right
        // after construction.
        SaveFileAtomically(file, c.bytes);
        TMemIniFile ini(file);
        EXPECT_EQ(ini.Damaged(), c.damaged);
        ini.WriteInteger("Main", "Language", 2);
        ini.UpdateFile();
        EXPECT_EQ(std::filesystem::exists(file + ".damaged"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(ReadFileBytes(file + ".damaged"), c.bytes);
        }
        // The rewritten file must load as undamaged, so that a further UpdateFile sets no second
        // copy aside.
        TMemIniFile again(file);
        EXPECT_FALSE(again.Damaged());
        EXPECT_EQ(again.ReadInteger("Main", "Language", 0), 2);
        again.UpdateFile();
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged.2"));
    }
}
