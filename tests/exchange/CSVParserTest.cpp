/*
 * Feeds short texts to TCSVParser and compares the records, line numbers and errors that come out.
 * After loading, the parser stands on the first record, or behind the header if there is one;
 * GetField reads from the current record and SkipLine moves on until EndReached. A table run
 * through ReadAll covers the splitting rules, and the later tests step by hand to look at
 * positions, the end of the text and decoding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "exchange/core/CSVParser.h"

namespace {

using TRecords = std::vector<std::vector<std::string>>;

// One row of the table: the text, the parser settings and the records they must give. An empty
// inner list stands for a record without fields.
struct TCase {
    const char* Name;
    std::string Text;
    const char* LineBreak;
    bool Strict;
    bool Header;
    TRecords Expected;
};

// Sets the line break before loading, then walks to the end. EndReached is asked before each read
// because GetField and SkipLine throw once the end is passed.
TRecords ReadAll(const TCase& c) {
    nv::TCSVParser csv;
    csv.SetLineBreak(c.LineBreak);
    csv.LoadText(c.Text, c.Header, c.Strict);
    TRecords records;
    while (!csv.EndReached()) {
        auto& record = records.emplace_back();
        for (int i = 0; i < csv.FieldCount(); ++i) record.push_back(csv.GetField(i));
        csv.SkipLine(1);
    }
    return records;
}

}  // namespace

TEST(CSVParser, RecordsAndFields) {
    // With CR LF set, a lone LF stays in the field as soon as the text holds a CR LF, but breaks
    // lines when there is none. Strict decides about blanks around a field: not strict trims them,
    // strict keeps them, and a quote behind a blank is then plain text. Text right behind a
    // closing quote starts a new field, so "a"b,c gives three.
    const std::vector<TCase> cases = {
        {"quoted CR LF stays in its field", "a,\"x\r\ny\",b\r\nc\r\n", "\r\n", false, false, {{"a", "x\r\ny", "b"}, {"c"}}},
        {"final line break adds no record", "a\r\nb\r\n", "\r\n", true, false, {{"a"}, {"b"}}},
        {"empty line is a record without fields", "a\r\n\r\nb", "\r\n", true, false, {{"a"}, {}, {"b"}}},
        {"last line without line break", "a,b\r\nc,d", "\r\n", true, false, {{"a", "b"}, {"c", "d"}}},
        {"lone LF in a CR LF text is no break", "a\nb\r\nc\r\n", "\r\n", true, false, {{"a\nb"}, {"c"}}},
        {"text of LF lines only", "a\nb\n", "\r\n", true, false, {{"a"}, {"b"}}},
        {"LF line break", "a\nb\n", "\n", true, false, {{"a"}, {"b"}}},
        {"doubled quotes and comma inside quotes", "\"say \"\"hi\"\", ok\",2", "\r\n", false, false,
         {{"say \"hi\", ok", "2"}}},
        {"line ending in a comma", "a,", "\r\n", false, false, {{"a", ""}}},
        {"line of one comma", ",", "\r\n", false, false, {{"", ""}}},
        {"text behind the closing quote", "\"a\"b,c", "\r\n", true, false, {{"a", "b", "c"}}},
        {"unclosed quote takes the rest", "\"a,\"\"b", "\r\n", true, false, {{"a,\"b"}}},
        {"empty quoted field", "\"\",x", "\r\n", true, false, {{"", "x"}}},
        // A blank never splits a value, strict or not.
        {"name with a blank, not strict", "John Smith,x y", "\r\n", false, false, {{"John Smith", "x y"}}},
        {"name with a blank, strict", "John Smith,x y", "\r\n", true, false, {{"John Smith", "x y"}}},
        {"blanks around fields, not strict", "  a ,  \"b c\" ,\td", "\r\n", false, false, {{"a", "b c", "d"}}},
        {"blanks around fields, strict", "  a ,  \"b c\" ,\td", "\r\n", true, false, {{"  a ", "  \"b c\" ", "\td"}}},
        {"header skipped", "h1,h2\r\n1,2\r\n", "\r\n", true, true, {{"1", "2"}}},
        {"header only", "h1,h2\r\n", "\r\n", true, true, {}},
        {"empty text", "", "\r\n", true, false, {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(ReadAll(c), c.Expected) << c.Name;
}

TEST(CSVParser, EndLineNumbersAndMissingColumns) {
    nv::TCSVParser csv;
    nv::TMemoryStream stream(std::string_view("h\r\na,b\r\n\"x\r\ny\"\r\nlast"));
    csv.Load(stream, true, true);
    // Line numbers count lines of the text, not records: the header is 1, a,b is 2, the quoted
    // record covers 3 and 4, and last is on 5.
    EXPECT_EQ(csv.LineNumber(), 2);
    EXPECT_EQ(csv.GetField(1), "b");
    // A column outside the record, even a negative one, reads as empty. Only reading behind the
    // last record is an error.
    EXPECT_EQ(csv.GetField(2), "");
    EXPECT_EQ(csv.GetField(-1), "");
    csv.SkipLine(1);
    EXPECT_EQ(csv.LineNumber(), 3);
    csv.SkipLine(1);
    EXPECT_EQ(csv.LineNumber(), 5);
    EXPECT_EQ(csv.CurrentLineText(), "last");
    csv.SkipLine(1);
    ASSERT_TRUE(csv.EndReached());
    try {
        (void)csv.GetField(0);
        ADD_FAILURE() << "no error reading past the end";
    } catch (const nv::EListError& e) {
        EXPECT_STREQ(e.what(), "read past end of file");
    }
    try {
        csv.SkipLine(1);
        ADD_FAILURE() << "no error skipping past the end";
    } catch (const nv::EListError& e) {
        EXPECT_STREQ(e.what(), "Try to read past last line");
    }
}

TEST(CSVParser, HeaderOnlyEndsAtOnceAndBytesAreDecoded) {
    nv::TCSVParser csv;
    csv.Load(std::string_view("name\r\n"), true, true);
    EXPECT_TRUE(csv.EndReached());
    // Without a byte-order mark: UTF-8 when valid, else Windows-1252.
    csv.Load(std::string_view("M\xC3\xBCller,x"), false, true);
    EXPECT_EQ(csv.GetField(0), "M\xC3\xBCller");
    // \xE9 followed by a comma is not valid UTF-8, so the bytes are taken as Windows-1252, where
    // \x80 is the euro sign.
    csv.Load(std::string_view("caf\xE9,\x80"), false, true);
    EXPECT_EQ(csv.GetField(0), "caf\xC3\xA9");
    EXPECT_EQ(csv.GetField(1), "\xE2\x82\xAC");
}
