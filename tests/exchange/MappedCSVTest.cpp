/*
 * Feeds CSV bytes with a column mapping to ImportFrom and checks the entries, the counts of read
 * and skipped records and the error for bytes that do not fit the encoding. MappedOptions prepares
 * the mapping that the tests share, and single tests then change it. The helpers that read the
 * source fields and assign columns are also checked directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedClock.h"
#include "VendorTreeDump.h"
#include "exchange/core/Import.h"
#include "exchange/core/MappedCSVImport.h"

namespace nv {
namespace mappedcsv_test {

namespace {

// The first source fields go to the target columns in their fixed order: with 11 columns kMapped
// is used in full, with 1 only the description is filled and further fields are dropped. A quote
// of '\0' means there is no text qualifier.
TImportOptions MappedOptions(char delimiter, char quote, bool names, int columns) {
    TImportOptions options;
    options.Csv.Delimiter = delimiter;
    options.Csv.QuoteChar = quote;
    options.Csv.FirstLineHasNames = names;
    AutoAssignColumns(options.Csv, columns);
    return options;
}

// Holds the awkward forms together: a quoted field with a line break and a delimiter inside, a
// blank line, a record ending in a bare LF, and a last record with one field and no line end.
const std::string kMapped =
    "Title;Imp;Pw;Mod;Exp;User;URL;Notes;Cat;Tags;Author\r\n"
    "Mail;HIGH;p;2021-03-07 14:05:09;not a date;joe;https://m.example;\"a\r\nb;c\";Web;t;me\r\n"
    "\r\n"
    "Bank;low;q q;yesterday;31.12.2030;ann;;;;;\n"
    "Solo";
// Mail has no exp and Bank no mod, since "not a date" and "yesterday" are dropped while the entry
// stays. The words HIGH and low become the importance 0 and 2.
const std::vector<std::string> kMappedTree = {
    "Mail type=0 user=joe pass=p url=https://m.example comment=a\r\nb;c cat=Web tags=t author=me imp=0 "
    "mod=2021-03-07 14:05:09",
    "Bank type=0 user=ann pass=q q imp=2 exp=2030-12-31 00:00:00",
    "Solo type=0",
};

}  // namespace

TEST(MappedCsv, Records) {
    // Must live through both the import and the dump, so that Now() is the same moment in each.
    FixedClock clock;
    const struct {
        const char* name;
        std::string bytes;
        TImportOptions options;
        std::vector<std::string> tree;
        int read, skipped;
    } cases[] = {
        {"utf-8", kMapped, MappedOptions(';', '"', true, 11), kMappedTree, 3, 1},
        {"bom", "\xEF\xBB\xBF" + kMapped, MappedOptions(';', '"', true, 11), kMappedTree, 3, 1},
        // Without names the first line is an entry too.
        {"no names", "a,b\r\nc,d\r\n", MappedOptions(',', '"', false, 1), {"a type=0", "c type=0"}, 2, 0},
        // Without a text qualifier quotes are text.
        {"no qualifier", "\"x\";\"y\"", MappedOptions(';', '\0', false, 3), {"\"x\" type=0"}, 1, 0},
    };
    for (const auto& c : cases) {
        const TImportResult result = ImportFrom(TImportSource::Csv, c.bytes, c.options);
        EXPECT_TRUE(result.Ok) << c.name << ": " << result.Message;
        EXPECT_EQ(DumpTree(*result.Entries, Now()), c.tree) << c.name;
        // Neither the header line nor the blank line of kMapped becomes an entry, so three records
        // are read.
        EXPECT_EQ(result.Read, c.read) << c.name;
        EXPECT_EQ(result.Skipped, c.skipped) << c.name;
    }
}

TEST(MappedCsv, EncodingAndMapping) {
    FixedClock clock;
    TImportOptions options = MappedOptions(';', '"', false, 1);
    // The byte E9 followed by a semicolon is not valid UTF-8. Without a code page the import
    // refuses it and leaves an empty tree; read as CP1252 it is an e with acute accent, C3 A9 in
    // UTF-8.
    const std::string ansi = "Caf\xE9;x\r\n";
    TImportResult result = ImportFrom(TImportSource::Csv, ansi, options);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "No mapping for the Unicode character exists in the target multi-byte code page.");
    EXPECT_EQ(result.Entries->Count(), 0);
    options.CodePage = "CP1252";
    result = ImportFrom(TImportSource::Csv, ansi, options);
    EXPECT_EQ(DumpTree(*result.Entries, Now()), std::vector<std::string>{"Caf\xC3\xA9 type=0"});

    // Only the first record is returned, with its quotes removed.
    EXPECT_EQ(ReadCSVSourceFields("a;\"b;c\";d\r\n1;2;3", ';', '"'), (std::vector<std::string>{"a", "b;c", "d"}));
    TCsvMapping mapping;
    AutoAssignColumns(mapping, 3);
    // Three fields fill the targets 0 to 2; -1 marks a target without a source field.
    EXPECT_EQ(mapping.Columns[2], 2);
    EXPECT_EQ(mapping.Columns[3], -1);
    // The data is fine here, but a mapping without a description column is refused.
    options.Csv.Columns[ctDescription] = -1;
    EXPECT_FALSE(ImportFrom(TImportSource::Csv, "a\r\n", options).Ok);
}

}  // namespace mappedcsv_test
}  // namespace nv
