#include <gtest/gtest.h>

#include "filetools/core/BlockStream.h"
#include "filetools/core/ExternalFilesRun.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "FileToolsTestUtil.h"

namespace nv {
namespace {

using test::Exists;
using test::ReadFile;
using test::WriteFile;

// Answers the questions from a script and records what the dialog would show.
class TScriptedHost : public IExternalFilesHost {
public:
    std::vector<int> Answers;
    std::vector<std::string> Asked;
    std::vector<std::string> Shown;
    std::string SaveName;
    int64_t LastProgress = 0;
    std::function<void()> OnMessages;
    void ShowFileName(const std::string& path) override { Shown.push_back(path); }
    void SetProgress(int64_t p) override { LastProgress = p; }
    void ProcessMessages() override {
        if (OnMessages) OnMessages();
    }
    int AskOverwrite(const std::string& target, bool, bool) override {
        Asked.push_back(target);
        if (Answers.empty()) return oaNone;
        const int a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
    }
    std::string AskSaveName(const std::string&) override { return SaveName; }
};

struct TRunFixture : ::testing::Test {
    test::TTempDir Dir;
    TScriptedHost Host;
    std::string Root() const { return Dir.Path; }
    TExternalFilesRun Make(TProcessMode mode, const std::vector<std::string>& lines) {
        std::vector<std::string> all = {Root()};
        all.insert(all.end(), lines.begin(), lines.end());
        return TExternalFilesRun(mode, LoadFileList(all, mode), Host);
    }
};

TEST_F(TRunFixture, EncryptPerFileThenDecryptAgain) {
    WriteFile(Dir / "a.txt", "alpha");
    WriteFile(Dir / "b c.txt", "bravo");
    auto enc = Make(pmEncrypt, {"a.txt", "b c.txt"});
    enc.FPass = "pw";
    enc.Options.WipeFiles = true;
    EXPECT_EQ(enc.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(enc.FCount, 2);
    EXPECT_TRUE(enc.FFileList.empty());
    EXPECT_EQ(enc.FFileList2, (std::vector<std::string>{Dir / "b c.txt.pwde", Dir / "a.txt.pwde"}));
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.pwde", "b c.txt.pwde"}));

    auto dec = Make(pmDecrypt, {"a.txt.pwde", "b c.txt.pwde"});
    dec.FPass = "wrong";
    const TRunOutcome wrong = dec.DecryptFiles();
    EXPECT_EQ(wrong.Id, "IDS_5");
    EXPECT_TRUE(wrong.PasswordField);
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.pwde", "b c.txt.pwde"}));
    dec.FPass = "pw";  // Retry with the password of the error card
    dec.Options.DeleteFile = true;
    EXPECT_EQ(dec.DecryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(ReadFile(Dir / "a.txt"), "alpha");
    EXPECT_EQ(ReadFile(Dir / "b c.txt"), "bravo");
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt", "b c.txt"}));
}

TEST_F(TRunFixture, OverwriteQuestionAndItsAnswers) {
    WriteFile(Dir / "a", "new a");
    WriteFile(Dir / "a.pwde", "old");
    WriteFile(Dir / "b", "new b");
    WriteFile(Dir / "b.pwde", "old");
    auto run = Make(pmEncrypt, {"a", "b"});
    run.FPass = "p";
    // b (the last) first: No and a cancelled save dialog; a: the box closed.
    Host.Answers = {oaNo, oaNone};
    EXPECT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(run.FFileList, (std::vector<std::string>{Dir / "a", Dir / "b"}));  // skipped files stay, uncounted
    EXPECT_EQ(run.FCount, 0);
    EXPECT_EQ(ReadFile(Dir / "b.pwde"), "old");
    // The next run asks again; after Yes to All nothing more is asked.
    Host.Asked.clear();
    Host.Answers = {oaYesToAll};
    EXPECT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(Host.Asked, (std::vector<std::string>{Dir / "b.pwde"}));
    EXPECT_NE(ReadFile(Dir / "a.pwde"), "old");
    EXPECT_EQ(run.FCount, 2);
    // No with a name chosen in the save dialog writes there.
    WriteFile(Dir / "c", "c");
    WriteFile(Dir / "c.pwde", "old");
    auto other = Make(pmEncrypt, {"c"});
    other.FPass = "p";
    Host.Answers = {oaNo};
    Host.SaveName = Dir / "elsewhere.pwde";
    EXPECT_EQ(other.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(ReadFile(Dir / "c.pwde"), "old");
    EXPECT_TRUE(Exists(Dir / "elsewhere.pwde"));
}

TEST_F(TRunFixture, FailedEncryptionIsNotHandedOver) {
    WriteFile(Dir / "ok", "ok");
    WriteFile(Dir / "bad", "bad");
    std::filesystem::create_directory(Dir / "bad.pwde");  // cannot be replaced
    auto run = Make(pmEncrypt, {"ok", "bad"});
    run.FPass = "p";
    Host.Answers = {oaYes};
    const TRunOutcome o = run.EncryptFiles();
    EXPECT_EQ(o.End, TRunEnd::Error);
    EXPECT_EQ(o.Id, "IDS_7");
    EXPECT_EQ(o.File, "bad");
    EXPECT_TRUE(run.FFileList2.empty());
    EXPECT_EQ(run.ContinueRun().End, TRunEnd::Complete);  // skips bad
    EXPECT_EQ(run.FFileList2, (std::vector<std::string>{Dir / "ok.pwde"}));
    EXPECT_TRUE(Exists(Dir / "bad"));
}

TEST_F(TRunFixture, SingleOutputKeepsTheListedFolderName) {
    WriteFile(Dir / "Docs/a.txt", "a");
    WriteFile(Dir / "Docs/sub/b.txt", "b");
    auto run = Make(pmEncrypt, {"Docs"});
    run.FPass = "p";
    run.Options.SingleFile = true;
    run.Options.WipeFiles = true;
    EXPECT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(run.FFileList2, (std::vector<std::string>{Dir / "Docs.pwdz"}));
    EXPECT_EQ(run.FCount, 2);
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"Docs.pwdz"}));  // originals and folders gone

    auto dec = Make(pmDecrypt, {"Docs.pwdz"});
    dec.FPass = "p";
    dec.Options.DeleteFile = true;
    EXPECT_EQ(dec.DecryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(ReadFile(Dir / "Docs/sub/b.txt"), "b");
    EXPECT_FALSE(Exists(Dir / "Docs.pwdz"));
}

TEST_F(TRunFixture, ArchiveWithSkippedEntriesIsNotDeleted) {
    WriteFile(Dir / "Docs/a.txt", "a");
    WriteFile(Dir / "Docs/b.txt", "b");
    auto run = Make(pmEncrypt, {"Docs"});
    run.FPass = "p";
    run.Options.SingleFile = true;
    ASSERT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    WriteFile(Dir / "Docs/a.txt", "changed");
    auto dec = Make(pmDecrypt, {"Docs.pwdz"});
    dec.FPass = "p";
    dec.Options.DeleteFile = true;
    Host.Answers = {oaNo, oaNo};
    EXPECT_EQ(dec.DecryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(ReadFile(Dir / "Docs/a.txt"), "changed");
    EXPECT_TRUE(Exists(Dir / "Docs.pwdz"));
    // A wrong password on an archive is the plain failure card.
    auto wrong = Make(pmDecrypt, {"Docs.pwdz"});
    wrong.FPass = "q";
    EXPECT_EQ(wrong.DecryptFiles().Id, "IDS_6");
}

TEST_F(TRunFixture, EraseRemovesFilesThenEmptyFolders) {
    WriteFile(Dir / "top/a", "a");
    WriteFile(Dir / "top/sub/b", "b");
    WriteFile(Dir / "loose", "l");
    auto run = Make(pmErase, {"top", "loose"});
    int64_t max = run.ProgressMax;
    EXPECT_EQ(run.EraseFiles().End, TRunEnd::Complete);
    EXPECT_EQ(run.FCount, 3);
    EXPECT_TRUE(test::Listing(Dir.Path).empty());
    EXPECT_LE(Host.LastProgress, max);
    const TResultText t = ResultText(run, 5);
    EXPECT_FALSE(t.Warning);
    EXPECT_EQ(t.Count, 3);
}

TEST_F(TRunFixture, CancelStopsBetweenFiles) {
    for (const char* n : {"a", "b", "c"}) WriteFile(Dir / n, n);
    auto run = Make(pmErase, {"a", "b", "c"});
    Host.OnMessages = [&] {
        if (Host.Shown.size() == 2) run.FAbort = true;
    };
    EXPECT_EQ(run.EraseFiles().End, TRunEnd::Stopped);
    EXPECT_EQ(run.FCount, 1);
    EXPECT_EQ(run.FFileList.size(), 2u);
}

TEST(ResultTexts, LimitDecidesBetweenLinesAndTheirNumber) {
    test::TTempDir dir;
    TScriptedHost host;
    TExternalFilesRun run(pmErase, LoadFileList({dir.Path}, pmErase), host);
    run.FCount = 4;
    EXPECT_EQ(ResultText(run, 5).Count, 4);
    run.FEraseErrors.assign(5, "x: e");
    EXPECT_TRUE(ResultText(run, 5).ListLines);
    run.FEraseErrors.push_back("y: e");
    const TResultText t = ResultText(run, 5);
    EXPECT_TRUE(t.Warning);
    EXPECT_FALSE(t.ListLines);
    EXPECT_EQ(t.Count, 6);
}

}  // namespace
}  // namespace nv
