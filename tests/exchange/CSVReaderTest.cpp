/*
 * Runs CSV imports from bytes to entries: the Zoho Vault reader with its own rules, and the common
 * reader with a step supplied by the test. A reader puts what it reads into an intermediate XML
 * document, and the import result carries the entries made from it along with counts, message and
 * failing line. Options supply the clock and the progress callback, and dump::Tree turns the
 * entries into text so that a whole import is compared at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EntryDump.h"
#include "base/DateTime.h"
#include "base/Stream.h"
#include "exchange/core/CommonCSVReader.h"
#include "exchange/core/Import.h"
#include "exchange/core/ZohoVaultCSVReader.h"

namespace {

const std::string kZohoHeader =
    "Secret Name,Description,Secret URL,SecretData,Notes,CustomData,Tags,Classification,Favorite,Folder Name\r\n";

// The clock is fixed because new entries are stamped with the current time, and the expected dumps
// spell that time out.
nv::TImportOptions OptionsWithFixedClock() {
    nv::TImportOptions options;
    options.Clock = [] { return nv::EncodeDateTime(2024, 5, 6, 12, 0, 0); };
    return options;
}

const std::string kNow = "2024-05-06 12:00:00";
// Built from kNow, which must stay above it: constants of one file are initialised from top to
// bottom.
const std::string kDates = "|" + kNow + "|-|" + kNow + "|" + kNow + "|\n";
const std::string kTemplate = "<USER><TAB><PASS><ENTER>";

}  // namespace

TEST(ZohoVault, RecordsByTheirSecretType) {
    // The lines inside SecretData end in CR LF, LF or CR, and the type is matched in any case.
    // Bank takes its user and password from the Online Banking lines. Short ends after the fourth
    // column, so its missing notes and folder must read as empty.
    const std::string bytes =
        "\xEF\xBB\xBF" + kZohoHeader +
        "Mail,,https://mail.example,\"SecretType:Web Account\r\nUser Name:alice\r\nPassword:pa,ss\",note,,,,,Web\r\n"
        "Box,,ssh://box,\"secrettype:unix\nuser name:root\npassword:toor\",,,,,,Servers\r\n"
        "\r\n"
        "Desk,,,\"SecretType:WINDOWS\rUser Name:admin\rPassword:x\",,,,,,\r\n"
        "Bank,,https://bank.example,\"SecretType:Bank Account\r\nOnline Banking ID:4711\r\n"
        "Online Banking Password:caf\xC3\xA9\",,,,,,Money\r\n"
        "Card,,,\"SecretType:Credit Card\r\nNumber:4111\",,,,,,\r\n"
        "Plain,,,User Name:nobody,,,,,,\r\n"
        "Short,,https://short.example,\"SecretType:Web Account\r\nUser Name:s\r\nPassword:p\"";
    const nv::TImportResult result = nv::ImportFrom(nv::TImportSource::ZohoVault, bytes, OptionsWithFixedClock());
    ASSERT_TRUE(result.Ok) << result.Message;
    // Eight records follow the header: 5 read + 3 skipped.
    EXPECT_EQ(result.Read, 5);
    EXPECT_EQ(result.Skipped, 3);  // the empty line, the credit card, the record without a type
    // The reader takes the content of the root group "Imported from Zoho Vault".
    const std::string root;
    EXPECT_EQ(dump::Tree(*result.Entries),
              root + "Mail|0|alice|pa,ss|https://mail.example|note|Web|" + kTemplate + kDates +
              root + "Box|8|root|toor|ssh://box||Servers|" + kTemplate + kDates +
              root + "Desk|8|admin|x|||" + "|" + kTemplate + kDates +
              root + "Bank|0|4711|caf\xC3\xA9|https://bank.example||Money|" + kTemplate + kDates +
              root + "Short|0|s|p|https://short.example|||" + kTemplate + kDates);
}

TEST(ZohoVault, HeaderOnlyGivesTheEmptyRootGroup) {
    // The root group exists even though no record follows the header, and ItemCount does not
    // include it. The import below is given the same reader after Process has run.
    nv::TZohoVaultCSVReader reader(kZohoHeader);
    reader.Process();
    EXPECT_EQ(reader.XML().RootGroupNode()->GetAttribute("NAME"), "Imported from Zoho Vault");
    EXPECT_EQ(reader.XML().ItemCount(), 0);
    const nv::TImportResult result = nv::ImportWithCSVReader(reader);
    EXPECT_EQ(result.EntryCount(), 0);
}

TEST(ZohoVault, SecretValues) {
    // The key ends at the first colon and is compared without regard to case; the rest of the line
    // is the value as it stands. So the blank before alice stays, and Password:a:b gives a:b. A
    // missing key and an empty value both give an empty string.
    const std::string secret = "SecretType:Web Account\r\nUser Name: alice\nPassword:a:b\rEmpty:";
    EXPECT_EQ(nv::TZohoVaultCSVReader::SecretValue(secret, "user name"), " alice");
    EXPECT_EQ(nv::TZohoVaultCSVReader::SecretValue(secret, "Password"), "a:b");
    EXPECT_EQ(nv::TZohoVaultCSVReader::SecretValue(secret, "Empty"), "");
    EXPECT_EQ(nv::TZohoVaultCSVReader::SecretValue(secret, "Missing"), "");
    EXPECT_EQ(nv::TZohoVaultCSVReader::SecretValue("", "SecretType"), "");
}

TEST(CommonCSVReader, StepsSeeEveryRecordAndAnErrorKeepsWhatWasRead) {
    const std::string bytes = "name,user\nfirst,a\n\nsecond,b\nbad,c\nlater,d";
    nv::TImportOptions options = OptionsWithFixedClock();
    nv::TCommonCSVReader reader(bytes, options);
    reader.SetHasHeader(true);
    reader.SetLineBreak("\n");
    reader.SetImportSource("Test");
    nv::TXmlElement root = nullptr;
    // This form of the step also receives the root group. It is kept in a variable outside, to be
    // compared with the document's own after the import.
    reader.SetProcessLine([&root](nv::INorvaneXML& xml, nv::TCSVParser& csv, const nv::TCSVConversionExtraData& data) {
        root = data.RootGroup;
        if (csv.GetField(0) == "bad") throw std::runtime_error("bad record");
        xml.AddPassword(csv.GetField(0), csv.GetField(1), "", "", "", "", 0, 0, 0, 0);
    });
    // The exception from the step does not leave this call; its text becomes the message, and the
    // two entries read before it are kept.
    const nv::TImportResult result = nv::ImportWithCSVReader(reader);
    EXPECT_EQ(root, reader.XML().RootGroupNode());
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "bad record");
    EXPECT_EQ(result.Line, 5);
    EXPECT_EQ(result.Read, 2);
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_EQ(dump::Tree(*result.Entries), "first|0|a||||||" + kNow + "|-|" + kNow + "|" + kNow +
                                               "|\nsecond|0|b||||||" + kNow + "|-|" + kNow + "|" + kNow + "|\n");
}

TEST(CommonCSVReader, SimpleStepProgressAndCancel) {
    std::string bytes;
    for (int i = 0; i < 600; ++i) bytes += "e" + std::to_string(i) + "\r\n";
    nv::TImportOptions options;
    int calls = 0;
    options.Progress = [&calls](int done, int total) {
        EXPECT_EQ(total, 600);
        EXPECT_EQ(done % 256, 0);
        // The third call returns false and so cancels. With calls at 0, 256 and 512 records done,
        // that leaves 512 read.
        return ++calls < 3;
    };
    nv::TCommonCSVReader reader(bytes, options);
    reader.SetImportSource("Test");
    // The shorter form of the step, without the extra data. No header was announced, so the first
    // line counts as a record too and the total is 600.
    reader.SetProcessLine([](nv::INorvaneXML& xml, nv::TCSVParser& csv) {
        xml.AddInformation(csv.GetField(0), "", "", 0, 0);
    });
    const nv::TImportResult result = nv::ImportWithCSVReader(reader);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Read, 512);
    // Cancelling keeps the entries made so far, though the result is not Ok.
    EXPECT_EQ(result.EntryCount(), 512);
}

TEST(CommonCSVReader, OutputStreamGetsTheDocumentAtTheEnd) {
    nv::TMemoryStream out;
    // No step is set, so the one record produces no entry and the document holds none.
    nv::TCommonCSVReader reader("x\r\n");
    reader.SetImportSource("Test");
    reader.SetOutputStream(&out);
    reader.Process();
    // The stream must hold the same text as SaveToString, and that text must load again as an
    // intermediate document.
    EXPECT_EQ(out.View(), reader.XML().SaveToString());
    const nv::TImportResult result = nv::LoadIntermediateDocument(out.View(), {});
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(result.EntryCount(), 0);
}
