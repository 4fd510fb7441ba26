/*
 * Runs whole encrypt, decrypt and erase jobs on files in a temporary folder and checks both the
 * returned outcome and what is left on disk. A test writes its input, builds a TExternalFilesRun
 * from a list whose first line is the root folder, sets password and options, and starts the run.
 * A scripted host plays the dialog: it answers overwrite questions from a queue and keeps what was
 * asked and shown for comparison. Several tests start the same run object twice and rely on what
 * it keeps in between, such as FFileList with the files still to do.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "FileToolsTestUtil.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/ExternalFilesRun.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "filetools/core/Pwdz.h"

namespace nv {
namespace {

using test::Exists;
using test::ReadFile;
using test::WriteFile;

// Answers the questions from a script and records what the dialog would show.
class TScriptedHost : public IExternalFilesHost {
public:
    // Used up from the front, one for each overwrite question, so the order must match the order
    // in which the run reaches its files.
    std::vector<int> Answers;
    std::vector<std::string> Asked;
    std::vector<std::string> Shown;
    // Returned for a save dialog, which follows an oaNo answer. Left empty it counts as a
    // cancelled dialog and the file is skipped.
    std::string SaveName;
    int64_t LastProgress = 0;
    // Called from inside a run, which lets a test change the run's state while it is working.
    std::function<void()> OnMessages;
    void ShowFileName(const std::string& path) override { Shown.push_back(path); }
    void SetProgress(int64_t p) override { LastProgress = p; }
    void ProcessMessages() override {
        // Calling an empty std::function throws, and most tests set no hook.
        if (OnMessages) OnMessages();
    }
    int AskOverwrite(const std::string& target, bool, bool) override {
        Asked.push_back(target);
        // A script that has run out answers like a closed box. Without this check front() would be
        // called on an empty vector.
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
    // Puts the root folder in front of the names, which are relative to it. The run works with the
    // fixture's Host itself, so answers set after Make still reach it.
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
    // Removes the originals, which is why the listing below holds the .pwde files alone.
    enc.Options.WipeFiles = true;
    EXPECT_EQ(enc.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(enc.FCount, 2);
    EXPECT_TRUE(enc.FFileList.empty());
    // The list is worked from its end: the last file given is the first one finished, and finished
    // files leave FFileList.
    EXPECT_EQ(enc.FFileList2, (std::vector<std::string>{Dir / "b c.txt.pwde", Dir / "a.txt.pwde"}));
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.pwde", "b c.txt.pwde"}));

    auto dec = Make(pmDecrypt, {"a.txt.pwde", "b c.txt.pwde"});
    dec.FPass = "wrong";
    // For a single .pwde a wrong password gives IDS_5 with the password field. Nothing is written
    // and the list is kept, so the same object can be run again with another password.
    const TRunOutcome wrong = dec.DecryptFiles();
    EXPECT_EQ(wrong.Id, "IDS_5");
    EXPECT_TRUE(wrong.PasswordField);
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.pwde", "b c.txt.pwde"}));
    dec.FPass = "pw";  // Retry with the password of the error card
    // Deletes each .pwde once it is decrypted; without it both forms would appear in the listing.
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
    // Order and content of the list are as before the run, so a second start finds both files
    // again.
    EXPECT_EQ(run.FFileList, (std::vector<std::string>{Dir / "a", Dir / "b"}));  // skipped files stay, uncounted
    EXPECT_EQ(run.FCount, 0);
    EXPECT_EQ(ReadFile(Dir / "b.pwde"), "old");
    // The next run asks again; after Yes to All nothing more is asked.
    Host.Asked.clear();
    Host.Answers = {oaYesToAll};
    EXPECT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    // Both targets exist, yet just b.pwde is asked about: the answer given for b also covers a.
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
    // A folder stands where the output file has to go, so the write fails even after the overwrite
    // is agreed to.
    std::filesystem::create_directory(Dir / "bad.pwde");  // cannot be replaced
    auto run = Make(pmEncrypt, {"ok", "bad"});
    run.FPass = "p";
    Host.Answers = {oaYes};
    const TRunOutcome o = run.EncryptFiles();
    // Taken from the end, bad comes before ok. Its error ends the run at once, so ok has not been
    // encrypted yet and FFileList2 is still empty.
    EXPECT_EQ(o.End, TRunEnd::Error);
    EXPECT_EQ(o.Id, "IDS_7");
    EXPECT_EQ(o.File, "bad");
    EXPECT_TRUE(run.FFileList2.empty());
    // Resumes after the failed file and goes on with the rest of the list, here ok.
    EXPECT_EQ(run.ContinueRun().End, TRunEnd::Complete);  // skips bad
    EXPECT_EQ(run.FFileList2, (std::vector<std::string>{Dir / "ok.pwde"}));
    EXPECT_TRUE(Exists(Dir / "bad"));
}

TEST_F(TRunFixture, SingleOutputKeepsTheListedFolderName) {
    WriteFile(Dir / "Docs/a.txt", "a");
    WriteFile(Dir / "Docs/sub/b.txt", "b");
    // The list names the folder alone; the run finds the two files below it and counts those, not
    // the folder.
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
    // Entry names start with the listed folder, so decrypting next to the archive rebuilds
    // Docs/sub/b.txt and not sub/b.txt.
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
    // Made different from the archived "a", so an overwrite would show in the content.
    WriteFile(Dir / "Docs/a.txt", "changed");
    auto dec = Make(pmDecrypt, {"Docs.pwdz"});
    dec.FPass = "p";
    dec.Options.DeleteFile = true;
    // The originals were not wiped, so both entries meet an existing file. With SaveName empty
    // each No skips its entry. The run still ends as Complete, but the archive stays despite
    // DeleteFile, because it holds content that was not extracted.
    Host.Answers = {oaNo, oaNo};
    EXPECT_EQ(dec.DecryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(ReadFile(Dir / "Docs/a.txt"), "changed");
    EXPECT_TRUE(Exists(Dir / "Docs.pwdz"));
    // A wrong password on an archive is the plain failure card.
    auto wrong = Make(pmDecrypt, {"Docs.pwdz"});
    wrong.FPass = "q";
    // Differs from a single .pwde, where the same mistake gives IDS_5.
    EXPECT_EQ(wrong.DecryptFiles().Id, "IDS_6");
}

// A .pwdz whose zip (built from the named files, then changed by edit) is
// encrypted with the password "pw".
std::string PwdzOf(const test::TTempDir& dir, const std::vector<std::pair<std::string, std::string>>& files,
                   const std::function<void(std::string&)>& edit) {
    std::vector<TZipSource> sources;
    for (const auto& [name, content] : files) {
        WriteFile(dir / ("src/" + name), content);
        sources.push_back({dir / ("src/" + name), name});
    }
    TTempFile zip = TTempFile::Private("test", true);
    BuildZipFile(sources, zip, {});
    // Seeking to the end returns the size. The pread below takes its own offset, so the moved file
    // position does not matter.
    std::string bytes(static_cast<size_t>(::lseek(zip.Fd(), 0, SEEK_END)), '\0');
    // A short read returns an empty path, which the caller checks before it goes on.
    if (::pread(zip.Fd(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) return {};
    edit(bytes);
    // The encryption reads from a descriptor, so the edited bytes go through a file of their own.
    const std::string plain = dir / "edited.zip";
    WriteFile(plain, bytes);
    TFd in(::open(plain.c_str(), O_RDONLY));
    const std::string target = dir / "box.pwdz";
    EncryptFileToBlockStream(in.Get(), target, FileEncryptionKey("pw"), {});
    // Sources and plain zip are removed, so that the folder holds just the box when decryption
    // starts.
    std::filesystem::remove_all(dir / "src");
    ::unlink(plain.c_str());
    return target;
}

// The search goes on after the inserted text, so a replacement that contains the searched text
// cannot loop for ever.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Two entries of one name: the second meets the overwrite question. A
// damaged archive is called damaged; only a wrong password is one.
TEST_F(TRunFixture, PwdzDuplicatesAskAndDamageIsNamed) {
    // A zip stores each name twice, in the local header and in the central directory, and both
    // must change. The names are equally long, so the stored lengths and offsets stay right.
    const auto same = [](std::string& zip) { ReplaceAll(zip, "b.txt", "a.txt"); };
    // The first byte of the second entry's data, after its local header.
    const auto badData = [](std::string& zip) {
        // The first local header starts at offset 0, so searching from 4 finds the second one.
        const size_t at = zip.find("PK\3\4", 4);
        // Zip numbers are little-endian. The casts to uint8_t keep a byte of 0x80 or more from
        // turning negative where char is signed.
        const auto u16 = [&](size_t i) {
            return static_cast<size_t>(static_cast<uint8_t>(zip[i])) |
                   static_cast<size_t>(static_cast<uint8_t>(zip[i + 1])) << 8;
        };
        // A local header has 30 fixed bytes, with the name length at 26 and the extra length at
        // 28. The name b.txt without an extra field puts the data at 30 + 5 + 0 = 35 bytes after
        // the signature. XOR with a nonzero value is sure to change the byte.
        zip[at + 30 + u16(at + 26) + u16(at + 28)] ^= 0x5A;
    };
    // The end record takes 22 bytes without a comment, so cutting 30 removes it and reaches into
    // the directory before it.
    const auto cutDirectory = [](std::string& zip) { zip.resize(zip.size() - 30); };
    // The expected content shows how far each run got: with altered data in the second entry the
    // first is already written, while without a directory or with a wrong password nothing is.
    const struct {
        const char* name;
        std::function<void(std::string&)> edit;
        const char* password;
        std::vector<int> answers;
        std::string message;  // "" when the run completes
        std::string content;  // of a.txt afterwards ("" = none)
        size_t asked;
    } cases[] = {
        {"one name twice, replaced", same, "pw", {oaYes}, "", "second", 1},
        {"one name twice, kept", same, "pw", {oaNo}, "", "first", 1},
        {"altered entry data", badData, "pw", {}, "The archive is damaged", "first", 0},
        {"a cut directory", cutDirectory, "pw", {}, "The archive is damaged", "", 0},
        {"wrong password", [](std::string&) {}, "nope", {}, "Invalid password.", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case; an a.txt left by the case before would raise a question that
        // is not expected.
        test::TTempDir dir;
        // The host is shared by the cases, so its answers and its record are set anew each time.
        Host.Answers = c.answers;
        Host.Asked.clear();
        const std::string box = PwdzOf(dir, {{"a.txt", "first"}, {"b.txt", "second"}}, c.edit);
        ASSERT_FALSE(box.empty());
        TExternalFilesRun run(pmDecrypt, LoadFileList({dir.Path, "box.pwdz"}, pmDecrypt), Host);
        run.FPass = c.password;
        const TRunOutcome o = run.DecryptFiles();
        if (c.message.empty()) {
            EXPECT_EQ(o.End, TRunEnd::Complete) << o.Message;
        } else {
            EXPECT_EQ(o.End, TRunEnd::Error);
            EXPECT_EQ(o.Id, "IDS_6");
            // rfind from position 0 tests for a prefix, as the message may go on with details.
            EXPECT_EQ(o.Message.rfind(c.message, 0), 0u) << o.Message;
        }
        EXPECT_EQ(Host.Asked.size(), c.asked);
        EXPECT_EQ(Exists(dir / "a.txt") ? ReadFile(dir / "a.txt") : "", c.content);
    }
}

TEST_F(TRunFixture, EraseRemovesFilesThenEmptyFolders) {
    WriteFile(Dir / "top/a", "a");
    WriteFile(Dir / "top/sub/b", "b");
    WriteFile(Dir / "loose", "l");
    auto run = Make(pmErase, {"top", "loose"});
    // Read before the run starts, so that the last progress is compared with the range announced
    // at first.
    int64_t max = run.ProgressMax;
    EXPECT_EQ(run.EraseFiles().End, TRunEnd::Complete);
    // Counts the files top/a, top/sub/b and loose. The folders top and top/sub are removed but not
    // counted.
    EXPECT_EQ(run.FCount, 3);
    EXPECT_TRUE(test::Listing(Dir.Path).empty());
    EXPECT_LE(Host.LastProgress, max);
    // Without errors the count is FCount and there is no warning.
    const TResultText t = ResultText(run, 5);
    EXPECT_FALSE(t.Warning);
    EXPECT_EQ(t.Count, 3);
}

TEST_F(TRunFixture, CancelStopsBetweenFiles) {
    for (const char* n : {"a", "b", "c"}) WriteFile(Dir / n, n);
    auto run = Make(pmErase, {"a", "b", "c"});
    Host.OnMessages = [&] {
        // The abort comes while the second file's name is on show. That file is not erased: one is
        // counted, and two stay in the list.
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
    // Set by hand, as the text is made from the run's fields and no file has to be erased for it.
    run.FCount = 4;
    EXPECT_EQ(ResultText(run, 5).Count, 4);
    // Five errors still fit a limit of 5 and are listed. The sixth goes over it, so the text gives
    // their number instead, and Count is then 6 and not the 4 of FCount.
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
