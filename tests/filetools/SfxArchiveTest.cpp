/*
 * Tests self-decrypting archives from both ends: the code that writes them and the stub program
 * that opens them. An archive is the stub, then the payload encrypted twice with a magic word
 * between the layers, then a 16-byte trailer that gives the length. The first tests compare the
 * stub's own digest, key and AES code with the project's and OpenSSL's. The next ones start real
 * archives on a pseudo-terminal and type passwords when the prompts appear. The last ones make
 * archives through full encryption runs and let the stub open them again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "WaitDeadline.h"
#include "database/crypto/KeyDerivation.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/ExternalFilesRun.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwdz.h"
#include "filetools/core/SfxArchive.h"
#include "sfxstub/SfxCore.h"
#include "sfxstub/SfxTexts.h"
#include "FileToolsTestUtil.h"

namespace nv {
namespace {

using test::Exists;
using test::ReadFile;
using test::WriteFile;

// The built stub, whose path comes in as a macro. Archives start with a copy of this file.
const std::string kStub = NV_WRENLOCK_EXE;

// Turns raw bytes into a string that EXPECT_EQ can compare and print. The explicit length keeps
// zero bytes.
std::string Bytes(const uint8_t* p, size_t n) {
    return std::string(reinterpret_cast<const char*>(p), n);
}

// The key as the stub derives it, to be held against FileEncryptionKey, which the writer uses.
std::string StubKey(const std::string& password) {
    uint8_t key[32];
    sfx_password_key(password.data(), password.size(), key);
    return Bytes(key, 32);
}

// ---- the vectors of the format ----

TEST(SfxTemplate, SizesAndDeterminism) {
    const TKey256 key = FileEncryptionKey("secret");
    const std::string empty = SfxTemplate("", key);
    EXPECT_EQ(empty.size(), 32u);  // 7 magic bytes + one 16-byte inner block = 23 bytes
    const std::string outer = BlockStreamDecrypt(empty, key.data(), key.size());
    // Must hold before the substr calls below, as substr(7) throws on a string shorter than that.
    ASSERT_EQ(outer.size(), 23u);
    EXPECT_EQ(outer.substr(0, 7), "Norvane");
    EXPECT_EQ(BlockStreamDecrypt(outer.substr(7), key.data(), key.size()), "");

    // Nine bytes still fit the one inner block, so the size is that of an empty payload.
    EXPECT_EQ(SfxTemplate("123456789", key).size(), 32u);
    // Equal password and payload give equal bytes, so nothing random goes into the template. One
    // changed letter in the password is enough for a different result.
    EXPECT_EQ(SfxTemplate("123456789", key), SfxTemplate("123456789", FileEncryptionKey("secret")));
    EXPECT_NE(SfxTemplate("123456789", key), SfxTemplate("123456789", FileEncryptionKey("secreT")));
    // Sixteen bytes fill a block and need a second one, so the inner stream is 32 bytes. With the
    // magic that makes 39, rounded up to 48.
    EXPECT_EQ(SfxTemplate(std::string(16, 'x'), key).size(), 48u);  // inner 32 + magic 7 = 39
}

// ---- the stub's own crypto against the project's and OpenSSL's ----

TEST(SfxStubCrypto, DigestMatchesTheProjects) {
    // The lengths lie at and around 8, 16 and 256, where handling of a last partial block is most
    // likely to differ.
    for (size_t len : {0, 1, 7, 8, 9, 15, 16, 255, 256, 300, 1000}) {
        const std::string data = test::RandomBytes(len, static_cast<unsigned>(len));
        uint8_t mine[256], theirs[256];
        sfx_lmd(mine, 256, reinterpret_cast<const uint8_t*>(data.data()), data.size());
        LMDHash(theirs, 256, data.data(), data.size());
        EXPECT_EQ(Bytes(mine, 256), Bytes(theirs, 256)) << len;
    }
    // The password's key as the writer makes it: code page bytes, else UTF-8.
    for (const std::string& pw : std::vector<std::string>{"", "pw", "p\xC3\xA4ss\xE2\x82\xAC w\xC3\xB6rd", "\xC4\x80\xE6\x97\xA5\xE6\x9C\xAC",
                                 "\xC2\x81\xC2\x9D", std::string(259, 'z')}) {
        // Writer and stub derive the key in separate code. Any password for which they differ
        // would give an archive that the stub cannot open. The list includes the empty password
        // and one of 259 characters, the longest the stub reads.
        const TKey256 k = FileEncryptionKey(pw);
        EXPECT_EQ(StubKey(pw), Bytes(k.data(), 32)) << pw;
    }
}

TEST(SfxStubCrypto, AesDecryptionUndoesOpenSSL) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Keys use seeds 1 to 20 and plain texts 101 to 120, so no key shares its seed with a
        // text.
        const std::string key = test::RandomBytes(32, seed), plain = test::RandomBytes(64, seed + 100);
        uint8_t cipher[80];
        int n = 0, m = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // ECB encrypts each block by itself, which matches the stub's function that decrypts one
        // block per call.
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const uint8_t*>(key.data()),
                                     nullptr),
                  1);
        // Without padding 64 bytes stay 64. With it OpenSSL would add a whole block, and the
        // comparison is for the bare cipher.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, cipher, &n, reinterpret_cast<const uint8_t*>(plain.data()), 64);
        EVP_EncryptFinal_ex(ctx, cipher + n, &m);
        EVP_CIPHER_CTX_free(ctx);
        ASSERT_EQ(n + m, 64);
        sfx_aes256 aes;
        sfx_aes256_init_decrypt(&aes, reinterpret_cast<const uint8_t*>(key.data()));
        // Decrypts in place, so cipher holds the plain text after the loop.
        for (int i = 0; i < 64; i += 16) sfx_aes256_decrypt_block(&aes, cipher + i);
        EXPECT_EQ(Bytes(cipher, 64), plain) << seed;
    }
}

TEST(SfxStubCrypto, OpensWhatTheWriterWrites) {
    const TKey256 key = FileEncryptionKey("pw");
    const TKey256 other = FileEncryptionKey("pw2");
    for (size_t len : {0, 1, 9, 15, 16, 17, 31, 32, 33, 1000}) {
        const std::string payload = test::RandomBytes(len, static_cast<unsigned>(len) + 7);
        std::string t = SfxTemplate(payload, key);
        // Copied before the first call, because opening decrypts inside the buffer it is given.
        // The wrong key has to be tried on untouched bytes.
        std::string spoilt = t;
        size_t at = 0, n = 0;
        ASSERT_EQ(sfx_open_template(reinterpret_cast<uint8_t*>(t.data()), t.size(), key.data(), &at, &n), SFX_OK);
        // The payload is not copied out: at and n tell where it lies in the decrypted buffer.
        EXPECT_EQ(t.substr(at, n), payload) << len;
        EXPECT_EQ(sfx_open_template(reinterpret_cast<uint8_t*>(spoilt.data()), spoilt.size(), other.data(), &at, &n),
                  SFX_WRONG);
    }
    // A stream of the right key but without the magic.
    std::string noMagic = BlockStreamEncrypt("Norvan!" + BlockStreamEncrypt("x", key.data(), 32), key.data(), 32);
    size_t at = 0, n = 0;
    // The altered word also has seven bytes, so sizes and inner stream are right and the magic
    // alone decides.
    EXPECT_EQ(sfx_open_template(reinterpret_cast<uint8_t*>(noMagic.data()), noMagic.size(), key.data(), &at, &n),
              SFX_WRONG);
}

TEST(SfxStubCrypto, TrailerChecks) {
    // A trailer for Length, read as if at the end of a file of FileSize bytes. Tag false damages
    // the trailer, and Ok is the expected result.
    struct TCase {
        uint64_t Length;
        uint64_t FileSize;
        bool Tag;
        bool Ok;
    };
    // A valid length is a multiple of 16, at least 32, and fits the file together with the
    // trailer: 32 + 16 = 48 just fits, 48 + 16 = 64 does not fit 63. The largest length is 2^64 -
    // 16, where adding 16 wraps to 0, so a plain sum would seem to fit. In a file of 10 bytes,
    // subtracting the trailer size would wrap as well.
    const TCase cases[] = {
        {32, 1000, true, true},   {32, 48, true, true},     {48, 1000, false, false}, {40, 1000, true, false},
        {16, 1000, true, false},  {0, 1000, true, false},   {48, 63, true, false},    {~0ull - 15, 1000, true, false},
        {32, 10, true, false},
    };
    for (const TCase& c : cases) {
        uint8_t trailer[SFX_TRAILER_LEN];
        sfx_write_trailer(trailer, c.Length);
        // Flips one bit in the last byte of the trailer, leaving the length as it is.
        if (!c.Tag) trailer[15] ^= 1;
        uint64_t offset = 0, length = 0;
        EXPECT_EQ(sfx_read_trailer(trailer, c.FileSize, &offset, &length) == SFX_OK, c.Ok) << c.Length << " " << c.FileSize;
        if (c.Ok) {
            // The template ends where the trailer begins: length 32 in a file of 1000 bytes gives
            // offset 1000 - 16 - 32 = 952.
            EXPECT_EQ(offset + length + SFX_TRAILER_LEN, c.FileSize);
        }
    }
    // The limit counts characters and the result counts bytes: two characters of two bytes each
    // give 4.
    EXPECT_EQ(sfx_utf8_prefix("\xC3\xA4\xC3\xA4\xC3\xA4", 6, 2), 4u);
    // A byte that is not valid UTF-8 counts as one character. The literal is split because "cd"
    // are hex digits too and would be read as part of the escape.
    EXPECT_EQ(sfx_utf8_prefix("ab\xFF" "cd", 5, 3), 3u);
    EXPECT_STREQ(sfx_language("de_DE.UTF-8"), "de");
    EXPECT_STREQ(sfx_language("nl"), "nl");
    // A longer code that merely begins with de is not taken for German. Unknown and missing
    // locales fall back to English.
    EXPECT_STREQ(sfx_language("deu"), "en");
    EXPECT_STREQ(sfx_language(nullptr), "en");
    EXPECT_STREQ(sfx_text("fr", ST_CANCEL), "Annuler");
}

// ---- the stub as a program ----

TEST(SfxStubProgram, IsStatic) {
    const auto run = [](const std::string& cmd) {
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
        return out;
    };
    // The -L makes file look at the target if the path is a symbolic link.
    EXPECT_NE(run("file -L '" + kStub + "'").find("statically linked"), std::string::npos);
    // Merging the error stream finds the message whichever stream ldd writes it to.
    EXPECT_NE(run("ldd '" + kStub + "' 2>&1").find("not a dynamic executable"), std::string::npos);
}

// The stub exits with 1 after writing its content, 2 when cancelled and 3 when it refuses to work.
// The value -1 stands for a stub that did not exit by itself, for example one killed at the
// deadline.
struct TStubRun {
    std::string Output;
    int ExitCode = -1;
};

// Runs the archive on a new pty in a scrubbed environment (PATH=/bin, no
// HOME, no DISPLAY); each step waits for its text and then types its input.
TStubRun RunOnPty(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& steps,
                  std::vector<const char*> env = {"PATH=/bin"}) {
    TStubRun r;
    int master = -1;
    // The child gets the new terminal as its input, output and controlling terminal, so a password
    // prompt behaves as it would for a user.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        // execve needs a null pointer at the end of the list. After the fork this changes the
        // child's copy alone.
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(archive.c_str()), nullptr};
        ::execve(archive.c_str(), argv, const_cast<char* const*>(env.data()));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
    // The search starts at seen, just after the last match. A prompt that is expected twice must
    // therefore really appear a second time.
    size_t step = 0, seen = 0;
    for (;;) {
        if (step < steps.size()) {
            const size_t at = r.Output.find(steps[step].first, seen);
            if (at != std::string::npos) {
                seen = at + steps[step].first.size();
                const std::string& in = steps[step].second;
                (void)!::write(master, in.data(), in.size());
                ++step;
                // The text of the next step may already be in the output, so that is looked at
                // before waiting for more.
                continue;
            }
        }
        pollfd p{master, POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            break;
        }
        // Wakes up every 200 ms, so that the deadline is also noticed when the stub prints
        // nothing.
        if (::poll(&p, 1, 200) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child is gone
        r.Output.append(buf, static_cast<size_t>(n));
    }
    ::close(master);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Must equal the stub's English texts to the letter. English is what it speaks when the
// environment sets no language, as in RunOnPty by default.
const std::string kPrompt = "Enter password to decrypt the archive: ";
const std::string kWrong = "Wrong password or incorrect data format.";

struct TSfxFixture : ::testing::Test {
    test::TTempDir Dir;
    // Leaves just the finished archive in Dir, so that a listing afterwards shows exactly what the
    // stub added. The name needs to end in .run for the stub to accept it.
    std::string Archive(const std::string& name, const std::string& payload, const std::string& password) {
        WriteFile(Dir / "payload.src", payload);
        const std::string target = Dir / name;
        WriteSfxArchive(kStub, Dir / "payload.src", target, FileEncryptionKey(password));
        ::unlink((Dir / "payload.src").c_str());
        return target;
    }
};

TEST_F(TSfxFixture, RightPasswordWritesTheExactBytes) {
    const std::string payload = test::RandomBytes(200000, 5);
    const std::string a = Archive("report.pdf.run", payload, "s3cret");
    // The writer has to set the execute permission itself, otherwise the archive could not be
    // started.
    EXPECT_EQ(::access(a.c_str(), X_OK), 0);
    const TStubRun r = RunOnPty(a, {{kPrompt, "s3cret\n"}});
    EXPECT_EQ(r.ExitCode, 1) << r.Output;
    EXPECT_EQ(ReadFile(Dir / "report.pdf"), payload);
    // The terminal turns each newline of the stub into a carriage return and a newline.
    EXPECT_NE(r.Output.find("Successfully decrypted to:\r\n\"" + Dir / "report.pdf" + "\""), std::string::npos) << r.Output;
    EXPECT_EQ(r.Output.find("s3cret"), std::string::npos);  // no echo
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"report.pdf", "report.pdf.run"}));
}

TEST_F(TSfxFixture, WrongPasswordWritesNothingAndCtrlDCancels) {
    const std::string a = Archive("a.txt.run", "alpha", "right");
    // A step with empty input just waits for its text. Here it makes sure that the error came
    // before the second prompt; Ctrl-D (\x04) then ends the stub there.
    const TStubRun r = RunOnPty(a, {{kPrompt, "wrong\n"}, {kWrong, ""}, {kPrompt, "\x04"}});
    EXPECT_EQ(r.ExitCode, 2) << r.Output;
    EXPECT_NE(r.Output.find("Error decrypting archive: " + kWrong), std::string::npos) << r.Output;
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.run"}));

    const TStubRun cancel = RunOnPty(a, {{kPrompt, "\x04"}});
    EXPECT_EQ(cancel.ExitCode, 2);
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt.run"}));
    // A second try after a wrong one succeeds.
    const TStubRun retry = RunOnPty(a, {{kPrompt, "nope\n"}, {kWrong, ""}, {kPrompt, "right\n"}});
    EXPECT_EQ(retry.ExitCode, 1) << retry.Output;
    EXPECT_EQ(ReadFile(Dir / "a.txt"), "alpha");
}

TEST_F(TSfxFixture, LongPasswordIsCutAndRenamedArchiveWritesItsName) {
    std::string pw300;
    for (int i = 0; i < 300; ++i) pw300 += static_cast<char>('a' + i % 26);
    // Made with the first 259 characters, while all 300 are typed below. The archive opens because
    // the stub cuts its input at the same place.
    const std::string a = Archive("x.run", "payload", pw300.substr(0, 259));
    // The output name comes from the file's name at the time it is run, not from the one it was
    // written under.
    ASSERT_EQ(::rename(a.c_str(), (Dir / "copy.run").c_str()), 0);
    const TStubRun r = RunOnPty(Dir / "copy.run", {{kPrompt, pw300 + "\n"}});
    EXPECT_EQ(r.ExitCode, 1) << r.Output;
    EXPECT_EQ(ReadFile(Dir / "copy"), "payload");
}

// The stub writes to its own name less ".run": a name that does not end in
// ".run" after at least one character is refused, before a password is asked
// for, with the reason, and nothing is written here or in the parent folder.
TEST_F(TSfxFixture, ArchiveNameWithoutRunIsRefused) {
    // The refused names include one shorter than the suffix, one that is nothing but the suffix
    // and would leave an empty output name, and one in capitals, as the comparison respects case.
    const struct {
        const char* name;
        const char* output;  // "" when refused
    } cases[] = {
        {"ab", ""},          {"x.ru", ""},       {".run", ""},         {"archive.exe", ""},
        {"report.RUN", ""},  {"run", ""},        {"a.run", "a"},       {"report.pdf.run", "report.pdf"},
    };
    const std::string a = Archive("made.run", "payload", "pw");
    test::TTempDir parent;
    ASSERT_EQ(::chmod(parent.Path.c_str(), 0755), 0);
    const std::string folder = parent / "in";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = folder + "/" + c.name;
        // One archive serves all cases: it is moved to the tested name here and back at the end of
        // the loop.
        ASSERT_EQ(::rename(a.c_str(), archive.c_str()), 0);
        // A refused name gets no steps, since no prompt will come. RunOnPty then just collects
        // output until the stub ends.
        const TStubRun r = RunOnPty(archive, *c.output ? std::vector<std::pair<std::string, std::string>>{{kPrompt, "pw\n"}}
                                                       : std::vector<std::pair<std::string, std::string>>{});
        if (*c.output) {
            EXPECT_EQ(r.ExitCode, 1) << r.Output;
            EXPECT_EQ(ReadFile(folder + "/" + c.output), "payload");
            ::unlink((folder + "/" + c.output).c_str());
        } else {
            EXPECT_EQ(r.ExitCode, 3) << r.Output;  // failed
            EXPECT_NE(r.Output.find("\"" + std::string(c.name) + "\" writes its content under its own name without "
                                    "\".run\", so its name must end in \".run\""),
                      std::string::npos)
                << r.Output;
            EXPECT_EQ(r.Output.find(kPrompt), std::string::npos) << r.Output;
            EXPECT_EQ(r.Output.find(kWrong), std::string::npos) << r.Output;
        }
        // An accepted case has had its output removed above, so in both kinds of case the archive
        // is the one file left.
        EXPECT_EQ(test::Listing(folder), (std::vector<std::string>{c.name}));
        EXPECT_EQ(test::Listing(parent.Path), (std::vector<std::string>{"in"}));
        ASSERT_EQ(::rename(archive.c_str(), a.c_str()), 0);
    }
}

TEST_F(TSfxFixture, ExistingOutputIsReplacedOnlyOnYes) {
    const std::string a = Archive("b.run", "new", "pw");
    WriteFile(Dir / "b", "old");
    // After a No the stub does not exit but asks for the password again, so Ctrl-D is needed to
    // end it.
    const TStubRun no = RunOnPty(a, {{kPrompt, "pw\n"}, {"overwrite it? (y/n) ", "n\n"}, {kPrompt, "\x04"}});
    EXPECT_EQ(no.ExitCode, 2) << no.Output;
    EXPECT_EQ(ReadFile(Dir / "b"), "old");
    const TStubRun yes = RunOnPty(a, {{kPrompt, "pw\n"}, {"overwrite it? (y/n) ", "y\n"}});
    EXPECT_EQ(yes.ExitCode, 1) << yes.Output;
    EXPECT_EQ(ReadFile(Dir / "b"), "new");
}

TEST_F(TSfxFixture, TextsFollowTheLocale) {
    const std::string a = Archive("c.run", "c", "pw");
    // The second prompt is matched by its last word alone, which is enough because the search goes
    // on after the error text.
    const TStubRun r = RunOnPty(a, {{"Passwort zum Entschl\xC3\xBCsseln des Archivs eingeben: ", "x\n"},
                                    {"Falsches Passwort", ""},
                                    {"eingeben: ", "\x04"}},
                                {"PATH=/bin", "LANG=de_DE.UTF-8"});
    EXPECT_EQ(r.ExitCode, 2) << r.Output;
}

TEST_F(TSfxFixture, WithoutTerminalAsksThroughTheDialogProgram) {
    // Spaces and both kinds of quotes in the name show that it reaches the dialog program
    // unchanged, as part of a single argument.
    const std::string a = Archive("it's a \"file\".run", "gui", "pw");
    const std::string bin = Dir / "bin";
    WriteFile(bin + "/zenity",
              "#!/bin/sh\nfor x in \"$@\"; do printf '[%s]' \"$x\"; done >> \"" + Dir.Path + "/args\"\n"
              "echo >> \"" + Dir.Path + "/args\"\ncase \"$1\" in --entry) echo pw;; esac\nexit 0\n");
    ::chmod((bin + "/zenity").c_str(), 0755);
    // RunOnPty cannot be used here, as it would provide the terminal that this test has to be
    // without.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();  // no controlling terminal
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        // The folder with the script comes first in PATH, so it is found before an installed
        // zenity.
        const std::string path = "PATH=" + bin + ":/bin";
        const char* env[] = {path.c_str(), "DISPLAY=:77", nullptr};
        char* argv[] = {const_cast<char*>(a.c_str()), nullptr};
        ::execve(a.c_str(), argv, const_cast<char* const*>(env));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(Dir / "it's a \"file\""), "gui");
    const std::string args = ReadFile(Dir / "args");
    // The dialog shows the same prompt as the terminal, less the space at its end.
    EXPECT_NE(args.find("[--entry][--hide-text][--title][Norvane: Self-Decrypting Archive][--text][" + kPrompt.substr(0, kPrompt.size() - 1)),
              std::string::npos)
        << args;
    EXPECT_NE(args.find("[--info][--no-markup][--title][Archive decrypted][--text][Successfully decrypted to:\n\"" +
                        Dir / "it's a \"file\"" + "\"]"),
              std::string::npos)
        << args;
}

// ---- the writer in the runs ----

struct TQuietHost : IExternalFilesHost {
    void ShowFileName(const std::string&) override {}
    void SetProgress(int64_t) override {}
    void ProcessMessages() override {}
    // Agrees to every overwrite, so a run over an existing archive goes on without a save dialog.
    int AskOverwrite(const std::string&, bool, bool) override { return oaYes; }
    std::string AskSaveName(const std::string&) override { return {}; }
};

TEST_F(TSfxFixture, PerFileRunWritesOneArchiveEach) {
    WriteFile(Dir / "a.txt", "alpha");
    WriteFile(Dir / "b.bin", test::RandomBytes(70000, 3));
    TQuietHost host;
    TExternalFilesRun run(pmEncrypt, LoadFileList({Dir.Path, "a.txt", "b.bin"}, pmEncrypt), host);
    run.FPass = "pw";
    run.Options.SelfExtract = true;
    run.Options.StubPath = kStub;
    ASSERT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    EXPECT_EQ(run.FCount, 2);
    // As in other runs the list is worked from its end, so the archive of the last file comes
    // first.
    EXPECT_EQ(run.FFileList2, (std::vector<std::string>{Dir / "b.bin.run", Dir / "a.txt.run"}));
    // Kept for the comparison below. The original is then removed, as the stub would otherwise ask
    // whether to overwrite it.
    const std::string b = ReadFile(Dir / "b.bin");
    ::unlink((Dir / "b.bin").c_str());
    const TStubRun r = RunOnPty(Dir / "b.bin.run", {{kPrompt, "pw\n"}});
    EXPECT_EQ(r.ExitCode, 1) << r.Output;
    EXPECT_EQ(ReadFile(Dir / "b.bin"), b);
}

// The stub keys on at most 259 typed characters: the writer makes an archive
// for a password up to that length, which the stub then opens, and refuses a
// longer one, writing nothing, in both kinds of run.
TEST_F(TSfxFixture, PasswordLongerThanTheStubReadsIsRefused) {
    const auto repeat = [](const std::string& unit, size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += unit;
        return s;
    };
    // The limit counts characters, not bytes: 259 characters of two bytes make 518 bytes and are
    // still accepted.
    const struct {
        const char* name;
        std::string password;
        bool single;
        bool made;
    } cases[] = {
        {"259 characters", repeat("k", 259), false, true},
        {"259 characters, two bytes each", repeat("\xC3\xA9", 259), false, true},
        {"260 characters", repeat("k", 260), false, false},
        {"260 characters, single output", repeat("k", 260), true, false},
        {"300 characters", repeat("k", 300), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempDir dir;
        WriteFile(dir / "a.txt", "alpha");
        TQuietHost host;
        TExternalFilesRun run(pmEncrypt, LoadFileList({dir.Path, "a.txt"}, pmEncrypt), host);
        run.FPass = c.password;
        run.Options.SelfExtract = true;
        run.Options.SingleFile = c.single;
        run.Options.StubPath = kStub;
        const TRunOutcome o = run.EncryptFiles();
        if (!c.made) {
            // A password that is too long gives Failed, while a stub that cannot be read gives
            // Error with the file's card. The listing shows that no archive was begun.
            EXPECT_EQ(o.End, TRunEnd::Failed);
            EXPECT_TRUE(o.SfxFailed);
            EXPECT_EQ(o.Message, kSfxPasswordTooLong);
            EXPECT_EQ(test::Listing(dir.Path), (std::vector<std::string>{"a.txt"}));
            continue;
        }
        ASSERT_EQ(o.End, TRunEnd::Complete) << o.Message;
        ::unlink((dir / "a.txt").c_str());
        // Typing the whole password proves that writer and stub agree right up to the limit.
        const TStubRun r = RunOnPty(dir / "a.txt.run", {{kPrompt, c.password + "\n"}});
        EXPECT_EQ(r.ExitCode, 1) << r.Output;
        EXPECT_EQ(ReadFile(dir / "a.txt"), "alpha");
    }
}

TEST_F(TSfxFixture, SingleOutputRunCarriesTheZip) {
    WriteFile(Dir / "docs/a.txt", "alpha");
    WriteFile(Dir / "docs/sub/b.txt", "bravo");
    TQuietHost host;
    TExternalFilesRun run(pmEncrypt, LoadFileList({Dir.Path, "docs"}, pmEncrypt), host);
    run.FPass = "pw";
    run.Options.SelfExtract = true;
    run.Options.SingleFile = true;
    run.Options.StubPath = kStub;
    ASSERT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    ASSERT_EQ(run.FFileList2.size(), 1u);
    const std::string archive = run.FFileList2[0];
    // The stub takes off ".run" and leaves a name ending in ".zip", so the user gets an ordinary
    // zip file.
    ASSERT_EQ(archive, run.FRoot + run.FZipName + ".zip.run");
    const TStubRun r = RunOnPty(archive, {{kPrompt, "pw\n"}});
    EXPECT_EQ(r.ExitCode, 1) << r.Output;
    // Takes off the four characters of ".run", as the stub does.
    const std::string zip = archive.substr(0, archive.size() - 4);
    test::TTempDir out;
    TFd fd(::open(zip.c_str(), O_RDONLY));
    // Read without any password: encryption was the archive's part, and the zip inside is plain.
    const TExtractResult x = ExtractZip(fd.Get(), out.Path, {});
    EXPECT_EQ(x.Extracted, 2);
    EXPECT_EQ(ReadFile(out / "docs/a.txt"), "alpha");
    EXPECT_EQ(ReadFile(out / "docs/sub/b.txt"), "bravo");
}

TEST_F(TSfxFixture, FailedWriteLeavesNoArchive) {
    WriteFile(Dir / "a.txt", "alpha");
    TQuietHost host;
    TExternalFilesRun run(pmEncrypt, LoadFileList({Dir.Path, "a.txt"}, pmEncrypt), host);
    run.FPass = "pw";
    run.Options.SelfExtract = true;
    // The stub's path leads nowhere, so the write fails in the middle of the run. SfxStep names
    // the step that failed, and no partial archive may be left behind.
    run.Options.StubPath = Dir / "no-such-stub";
    const TRunOutcome o = run.EncryptFiles();
    EXPECT_EQ(o.End, TRunEnd::Error);
    EXPECT_EQ(o.Id, "IDS_7");
    EXPECT_TRUE(o.SfxFailed);
    EXPECT_EQ(o.SfxStep, "IDS_22");
    EXPECT_EQ(test::Listing(Dir.Path), (std::vector<std::string>{"a.txt"}));
    // An archive over an existing one replaces the whole file.
    WriteFile(Dir / "a.txt.run", std::string(100000, 'o'));
    // The failed file is still in the list, so the same run can be started again once the path is
    // right.
    run.Options.StubPath = kStub;
    EXPECT_EQ(run.EncryptFiles().End, TRunEnd::Complete);
    // The five bytes of "alpha" take one inner block of 16. With the 7 magic bytes that is 23,
    // rounded up to 32, and the trailer adds 16. An exact match means that nothing of the old file
    // remains.
    EXPECT_EQ(ReadFile(Dir / "a.txt.run").size(), ReadFile(kStub).size() + 32 + 16);
}

}  // namespace
}  // namespace nv
