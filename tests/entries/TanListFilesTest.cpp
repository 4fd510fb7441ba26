/*
 * Checks how TAN lists are written to and read from CSV, plain text and XML. The round trips fill
 * a TTANItems, turn it into a string with TanListToFile and import that into a second list for
 * comparison. The other tests feed hand-written bytes to ImportTanList, which adds to the list it
 * is given, so items already there, or read before an error, remain and can be checked.
 */
#include "entries/core/TanListFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "database/model/TANItems.h"

namespace {

using nv::TTANItem;
using nv::TTANItems;

// The result points into tans, so the list must outlive it.
std::vector<const TTANItem*> All(const TTANItems& tans) {
    std::vector<const TTANItem*> out;
    for (const TTANItem& t : tans) out.push_back(&t);
    return out;
}

// Joins the items in list order, as in "1=abc;3=xyz;", so one comparison covers numbers, values,
// order and count.
std::string Values(const TTANItems& tans) {
    std::string out;
    for (const TTANItem& t : tans) out += t.sNumber + "=" + t.GetValue() + ";";
    return out;
}

TEST(TanCsvLine, SplitsByTheReadingRule) {
    // Blanks separate fields as commas do, but blanks around a comma add no empty field: "1 ,
    // 123456" gives two fields. Two commas in a row, or one at the end, do give an empty field,
    // and an empty line gives none at all.
    const struct {
        const char* Line;
        std::vector<std::string> Fields;
    } cases[] = {
        {"1,123456", {"1", "123456"}},
        {"123456", {"123456"}},
        {"1 , 123456", {"1", "123456"}},
        {"a b c", {"a", "b", "c"}},
        {"\"x, \"\"y\"\"\",2", {"x, \"y\"", "2"}},
        {"1,,3", {"1", "", "3"}},
        {"1,2,", {"1", "2", ""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(nv::SplitTanCsvLine(c.Line), c.Fields) << c.Line;
}

TEST(TanListFile, CsvRoundTripKeepsEveryFact) {
    TTANItems tans;
    TTANItem& a = tans.Add();
    a.SetValue("123 456");
    a.Used = nv::EncodeDateTime(2024, 3, 5, 14, 7, 9);
    // Amounts are whole numbers in units of 1/10000, so 125000 / 10000 = 12.50.
    a.Amount = 125000;  // 12.50
    a.Comment = "rent,\r\nMarch \"late\"";
    a.CCode = "X1";
    TTANItem& b = tans.Add();
    b.SetValue("999");

    const std::string file = nv::TanListToFile(All(tans), nv::tfkCSV);
    // The quotes are needed: the reading rule splits at blanks, so a bare 123 456 would come back
    // as two fields.
    EXPECT_NE(file.find("\"123 456\""), std::string::npos) << file;
    EXPECT_NE(file.find("12.5"), std::string::npos) << "amounts are written with a point, whatever the locale";
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");

    TTANItems back;
    nv::ImportTanList(file, nv::tfkCSV, back);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].GetValue(), "123 456");
    EXPECT_EQ(back[0].sNumber, a.sNumber);
    EXPECT_DOUBLE_EQ(back[0].Used, a.Used);
    EXPECT_EQ(back[0].Amount, 125000);
    // The line break inside the comment comes back as a single blank, so CSV does not keep
    // comments byte for byte.
    EXPECT_EQ(back[0].Comment, "rent, March \"late\"");
    EXPECT_EQ(back[0].CCode, "X1");
    EXPECT_LT(back[1].Used, 1) << "an unused TAN stays unused";
}

TEST(TanListFile, ReadsOldWindows1252FilesAndByteOrderMarks) {
    // The literal is cut in pieces because a hex escape takes in every hex digit that follows, so
    // \xFE1 would be one escape, and \0 followed by 2 would be read as octal \02.
    static const char kUtf16[] = "\xFF\xFE" "1\0,\0K\0\xE4\0s\0e\0\r\0\n\0" "2\0,\0\xAC\x20u\0r\0o\0";
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"Windows-1252", std::string("1,K\xE4se\r\n2,\x80uro\r\n")},
        {"UTF-8 with mark", std::string("\xEF\xBB\xBF") + "1,K\xC3\xA4se\r\n2,\xE2\x82\xACuro\r\n"},
        {"UTF-16LE with mark", std::string(kUtf16, sizeof kUtf16 - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTANItems tans;
        nv::ImportTanList(c.Bytes, nv::tfkCSV, tans);
        EXPECT_EQ(Values(tans), "1=K\xC3\xA4se;2=\xE2\x82\xACuro;");
    }
}

TEST(TanListFile, ImportSkipsKnownValuesAndNumbersTextLines) {
    TTANItems tans;
    tans.Add().SetValue("abc");
    nv::ImportTanList("ABC\r\n\r\nxyz\r\nxyz\r\n", nv::tfkText, tans);
    EXPECT_EQ(Values(tans), "1=abc;3=xyz;") << "numbers are line numbers; a known value in any case is skipped";
}

TEST(TanListFile, LimitsStopOrSkip) {
    // 101 characters are too long for both formats, but CSV goes on with the next line while text
    // throws.
    const std::string longLine(101, '7');
    {
        TTANItems tans;
        nv::ImportTanList("1,11\r\n2," + longLine + "\r\n3,33\r\n", nv::tfkCSV, tans);
        EXPECT_EQ(Values(tans), "1=11;3=33;") << "a long CSV line is skipped silently";
    }
    {
        TTANItems tans;
        try {
            nv::ImportTanList("11\r\n" + longLine + "\r\n33\r\n", nv::tfkText, tans);
            FAIL() << "a long text line stops the import";
        } catch (const nv::ETanImportError& e) {
            EXPECT_EQ(e.Code, nv::kTanLineTooLong);
        }
        EXPECT_EQ(Values(tans), "1=11;") << "what came before stays";
    }
    std::string many;
    for (int i = 0; i < 1001; ++i) many += std::to_string(i) + "\r\n";
    for (auto kind : {nv::tfkCSV, nv::tfkText, nv::tfkXML}) {
        TTANItems tans;
        try {
            nv::ImportTanList(many, kind, tans);
            FAIL() << kind;
        } catch (const nv::ETanImportError& e) {
            EXPECT_EQ(e.Code, nv::kTanListTooLong);
        }
        EXPECT_EQ(tans.Count(), 0);
    }
}

TEST(TanListFile, XmlRoundTripKeepsMarkupInTexts) {
    TTANItems tans;
    TTANItem& a = tans.Add();
    // These characters are markup in XML, so the number survives only if it is escaped on writing
    // and decoded on reading.
    a.sNumber = "1 & <2>";
    a.SetValue("v'\"1");
    a.Used = nv::EncodeDateTime(2024, 3, 5, 14, 7, 9);
    a.Amount = 55000;
    a.Comment = "line 1\r\nline 2";
    TTANItem& b = tans.Add();
    b.SetValue("v2");

    const std::string file = nv::TanListToFile(All(tans), nv::tfkXML);
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TANLIST>\r\n", 0), 0u) << file;
    // 55000 / 10000 = 5.50, padded with four blanks to a width of eight; the import has to accept
    // the padding.
    EXPECT_NE(file.find("<AMOUNT>    5.50</AMOUNT>"), std::string::npos) << file;
    EXPECT_NE(file.find(">05.03.2024 14:07:09</USED>"), std::string::npos) << file;

    TTANItems back;
    nv::ImportTanList(file, nv::tfkXML, back);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].sNumber, "1 & <2>");
    EXPECT_EQ(back[0].GetValue(), "v'\"1");
    EXPECT_DOUBLE_EQ(back[0].Used, a.Used);
    EXPECT_EQ(back[0].Amount, 55000);
    EXPECT_LT(back[1].Used, 1) << "a TAN without USED is not used";
}

TEST(TanListFile, BrokenXmlStopsWithAMessage) {
    TTANItems tans;
    // The second AMOUNT is no number. Its TAN is not kept although number and value were readable,
    // while the first TAN stays in the list.
    const char* file =
        "<TANLIST><TAN><NUMBER>1</NUMBER><VALUE>a</VALUE><AMOUNT>1</AMOUNT></TAN>"
        "<TAN><NUMBER>2</NUMBER><VALUE>b</VALUE><AMOUNT>many</AMOUNT></TAN></TANLIST>";
    EXPECT_THROW(nv::ImportTanList(file, nv::tfkXML, tans), nv::ETanImportError);
    EXPECT_EQ(Values(tans), "1=a;");
}

}  // namespace
