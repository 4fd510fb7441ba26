/*
 * Exports a small database to XML text and imports it again, once in the clear and once encrypted,
 * and compares both results with the same dump. A scripted prompt stands in for the user and
 * supplies the passwords, so that a wrong answer and a cancelled question can be tested too. Bad
 * input and unknown sources must fail with a result, not with an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryDump.h"
#include "base/DateTime.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/XMLExport.h"
#include "database/model/PassFile.h"
#include "exchange/core/Import.h"
#include "exchange/core/ImportPrompt.h"

namespace {

// Hands out its answers in order, one per question; when none is left it returns false, as a user
// who cancels.
class TFakePrompt : public nv::IImportPrompt {
public:
    explicit TFakePrompt(std::vector<std::string> answers) : FAnswers(std::move(answers)) {}
    bool AskPassword(const std::string&, std::string& password) override {
        // Counted before the answers are looked at, so a cancelled question counts as well.
        ++Asked;
        if (FAnswers.empty()) return false;
        password = FAnswers.front();
        FAnswers.erase(FAnswers.begin());
        return true;
    }
    int Asked = 0;

private:
    std::vector<std::string> FAnswers;
};

// One entry inside a folder, with fixed dates, so that the dump after the import is the same in
// each run. The key passed in decides how the export is protected.
std::string ExportOf(const nv::TKey256& key) {
    nv::TPassFile db;
    nv::TInfo2Item& folder = db.Passwords.Add();
    folder.SetIsGroup(true);
    folder.ID = "Folder";
    nv::TInfo2Item& e = folder.SubItems.Add();
    e.ID = "Entry";
    e.SetLogin("user");
    e.SetPass("pass");
    e.SetCDate(nv::EncodeDateTime(2021, 3, 7, 14, 5, 9));
    e.Created = nv::EncodeDateTime(2020, 1, 2, 3, 4, 5);
    return nv::ExportPassFileToXMLText(db, db.Passwords, "export.xml", key, true);
}

const char* kDump =
    "Folder/\nFolder/Entry|0|user|pass||||<USER><TAB><PASS><ENTER>|2021-03-07 14:05:09|-|2020-01-02 03:04:05|-|\n";

}  // namespace

TEST(Import, DatabaseXmlExportPlainAndEncrypted) {
    nv::TImportResult plain = nv::ImportFrom(nv::TImportSource::NorvaneXml, ExportOf(nv::ZeroKey()), {});
    ASSERT_TRUE(plain.Ok) << plain.Message;
    // The folder is not counted: one entry was read, though the dump has two lines.
    EXPECT_EQ(plain.Read, 1);
    EXPECT_EQ(dump::Tree(*plain.Entries), kDump);

    nv::TKey256 key{};
    nv::DeriveKey(key, "right", nullptr, nv::kdfLMD, "", 4096);
    const std::string encrypted = ExportOf(key);
    // A wrong password has to lead to a second question, not to a failed import, so the prompt is
    // asked exactly twice.
    TFakePrompt prompt({"wrong", "right"});
    nv::TImportOptions options;
    // The options hold only a pointer, so the prompt has to live until ImportFrom returns.
    options.Prompt = &prompt;
    nv::TImportResult opened = nv::ImportFrom(nv::TImportSource::NorvaneXml, encrypted, options);
    ASSERT_TRUE(opened.Ok) << opened.Message;
    EXPECT_EQ(prompt.Asked, 2);
    EXPECT_EQ(dump::Tree(*opened.Entries), kDump);

    // With no answers the first question is cancelled. This sets Cancelled as well as clearing Ok,
    // so a caller can tell it from a failure.
    TFakePrompt cancel({});
    options.Prompt = &cancel;
    nv::TImportResult cancelled = nv::ImportFrom(nv::TImportSource::NorvaneXml, encrypted, options);
    EXPECT_FALSE(cancelled.Ok);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_EQ(cancelled.EntryCount(), 0);
}

TEST(Import, BadInputAndUnknownSourcesFail) {
    EXPECT_EQ(nv::ImportFrom(nv::TImportSource::NorvaneXml, "not xml", {}).Ok, false);
    // A number that belongs to no source passes through the cast, so ImportFrom has to handle it
    // and report it.
    const nv::TImportResult unknown = nv::ImportFrom(static_cast<nv::TImportSource>(99), "", {});
    EXPECT_FALSE(unknown.Ok);
    EXPECT_EQ(unknown.Message, "Unknown import format.");
    const nv::TImportResult none = nv::LoadIntermediateDocument("", {});
    EXPECT_FALSE(none.Ok);
    EXPECT_FALSE(none.Message.empty());
}
