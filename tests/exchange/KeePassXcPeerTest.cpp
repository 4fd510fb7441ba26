// The KeePass XML that keepassxc-cli writes, from a database it made itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "EntryTreeDump.h"
#include "ScopedTimeZone.h"
#include "TempFolder.h"
#include "base/DateTime.h"
#include "exchange/core/Import.h"

// POSIX leaves the declaration of this variable to the program. RunProgram hands it to the child,
// which so gets the same environment as the test.
extern char** environ;

namespace keepassxc_peer_test {

using namespace nv;

// Status is the raw value from waitpid, not an exit code: 0 means a normal end with exit code 0.
// It stays -1 when the pipes or the start failed, so a check for 0 covers those cases too.
struct TRun {
    int Status = -1;
    std::string Out, Err;
};

// Runs the program with the input on its standard input; waits for its end.
TRun RunProgram(const std::vector<std::string>& args, const std::string& input) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the pipe ends out of the child. If it inherited in[1], it would hold a
    // writer of its own standard input and never see the end of it.
    if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so descriptors 0, 1 and 2 stay
    // open in the child while the originals close.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which outlive the spawn call. The cast is needed
    // for the parameter type of posix_spawnp only.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The program is looked up in PATH. The function returns the error number itself, which is why
    // strerror gets this value further down and not errno.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // From here on the parent keeps only its own ends. While it held out[1] or err[1], the reads
    // below would never meet the end of the stream and the loop would not finish.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    TRun run;
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        ::close(err[0]);
        run.Err = std::strerror(spawned);
        return run;
    }
    size_t written = 0;
    int inFd = in[1];
    // With nothing to send, the pipe closes at once, so the child reads an immediate end of input.
    if (input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    // Both outputs are read while the input is still being written. A pipe holds a limited amount,
    // so writing everything first could leave parent and child each waiting for the other. The
    // loop ends when both outputs have ended, whether or not all input was taken.
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        // The input descriptor stands last, so it drops out of the poll by lowering the count to
        // 2. A timeout of -1 waits without limit.
        if (::poll(fds, inFd >= 0 ? 3 : 2, -1) < 0) break;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            bool& open = i == 0 ? outOpen : errOpen;
            // When the writer has closed an empty pipe, poll may report POLLHUP without POLLIN.
            // The read is needed even then, since its result of 0 is what marks the stream as
            // ended.
            if (!open || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) open = false;
            else (i == 0 ? run.Out : run.Err).append(buffer, static_cast<size_t>(n));
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // A write may take only part of the text; written remembers how far it got, and the
            // next round goes on from there.
            const ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            // Closing after the last byte gives the child its end of input.
            if (n <= 0 || written == input.size()) {
                ::close(inFd);
                inFd = -1;
            }
        }
    }
    // The input is still open here if the child ended its outputs before taking all of it. The
    // wait comes after the reading, because a child blocked on a full pipe would never exit.
    if (inFd >= 0) ::close(inFd);
    ::close(out[0]);
    ::close(err[0]);
    ::waitpid(pid, &run.Status, 0);
    return run;
}

// What the database gets besides the entry that "add" makes: nested groups,
// custom attributes, history and an expiry date, which the command line
// cannot give.
const char* const kSource = R"(<?xml version="1.0" encoding="UTF-8"?>
<KeePassFile>
 <Meta><Generator>test</Generator></Meta>
 <Root>
  <Group>
   <UUID>AAAAAAAAAAAAAAAAAAAAAQ==</UUID>
   <Name>Wurzel</Name>
   <Group>
    <UUID>AAAAAAAAAAAAAAAAAAAAAg==</UUID>
    <Name>Büro</Name>
    <Notes>Gruppe
zwei</Notes>
    <Group>
     <UUID>AAAAAAAAAAAAAAAAAAAAAw==</UUID>
     <Name>Tief</Name>
     <Entry>
      <UUID>AAAAAAAAAAAAAAAAAAAABA==</UUID>
      <Times>
       <LastModificationTime>2024-03-05T22:30:15Z</LastModificationTime>
       <CreationTime>2023-01-02T03:04:05Z</CreationTime>
       <LastAccessTime>2024-03-06T00:00:00Z</LastAccessTime>
       <ExpiryTime>2030-06-30T23:30:00Z</ExpiryTime>
       <Expires>True</Expires>
       <UsageCount>7</UsageCount>
      </Times>
      <String><Key>Title</Key><Value>Zugang Ärger</Value></String>
      <String><Key>UserName</Key><Value>jörg</Value></String>
      <String><Key>Password</Key><Value>pä55 wört</Value></String>
      <String><Key>URL</Key><Value>https://example.org/ä</Value></String>
      <String><Key>Notes</Key><Value>Zeile eins
Zeile zwei</Value></String>
      <String><Key>PIN</Key><Value>1234</Value></String>
      <String><Key>Frage</Key><Value>Lieblingsfarbe?</Value></String>
      <AutoType><Enabled>True</Enabled><DefaultSequence>{USERNAME}{TAB}{PASSWORD}{ENTER}</DefaultSequence></AutoType>
      <History>
       <Entry>
        <UUID>AAAAAAAAAAAAAAAAAAAABA==</UUID>
        <Times><LastModificationTime>2023-01-02T03:04:05Z</LastModificationTime></Times>
        <String><Key>Title</Key><Value>Alt</Value></String>
        <String><Key>Password</Key><Value>old</Value></String>
       </Entry>
      </History>
     </Entry>
    </Group>
   </Group>
  </Group>
 </Root>
</KeePassFile>
)";

// The order of the commands matters: import creates the database, mkdir makes the group that add
// names in its path, and export comes last. Each status is asserted, as a later step has no sense
// without the earlier one.
TEST(KeePassXcPeer, ReadsTheExportOfItsDatabase) {
    TempFolder dir;
    const std::string source = dir.Put("source.xml", kSource);
    const std::string db = dir / "peer.kdbx";
    const std::string cli = "keepassxc-cli";
    // The new database password is asked for twice, hence two lines of input. The -t option sets
    // the decryption time in milliseconds and keeps opening the database quick in the steps that
    // follow.
    TRun run = RunProgram({cli, "import", "-q", "-p", "-t", "100", source, db}, "pw\npw\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    run = RunProgram({cli, "mkdir", "-q", db, "Post"}, "pw\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The first input line opens the database, the second is the password of the new entry.
    run = RunProgram({cli, "add", "-q", "-u", "m\u00e4x", "--url", "https://post.example", "--notes", "eins\nzwei \u20ac", "-p",
               db, "Post/Br\u00fcef"},
              "pw\ngeh\u00e9im\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // TDateTime counts days, so 1.0 / 24 is one hour. The entry already exists at this point, and
    // the hour taken off puts the bound before its creation.
    const TDateTime before = NowUTC() - 1.0 / 24;
    run = RunProgram({cli, "export", "-q", "-f", "xml", db}, "pw\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_NE(run.Out.find("<KeePassFile>"), std::string::npos) << run.Out.substr(0, 200);

    nvtest::ScopedTimeZone zone("UTC");
    const TImportResult result = ImportFrom(TImportSource::KeePassXml, run.Out, {});
    ASSERT_TRUE(result.Ok) << result.Message;
    // The entry from kSource and the one made by add. Groups do not count, nor does the history
    // entry "Alt", which is also absent from the tree below.
    EXPECT_EQ(result.Read, 2);
    // With false the dump has no changed or created times, which for the added entry differ from
    // run to run. They are checked one by one afterwards.
    EXPECT_EQ(nvtest::DumpTree(*result.Entries, false),
              "Wurzel/\n"
              "Wurzel/B\u00fcro/ comment=Gruppe\\nzwei\n"
              "Wurzel/B\u00fcro/Tief/\n"
              "Wurzel/B\u00fcro/Tief/Zugang \u00c4rger type=0 login=j\u00f6rg pass=p\u00e4""55 w\u00f6rt "
              "url=https://example.org/\u00e4 template=<USER><TAB><PASS><ENTER> comment=Zeile eins\\nZeile zwei "
              "expires=2030-06-30T23:30:00 used=7 [Frage]=Lieblingsfarbe? [PIN]=1234\n"
              "Wurzel/Post/\n"
              "Wurzel/Post/Br\u00fcef type=0 login=m\u00e4x pass=geh\u00e9im url=https://post.example "
              "template=<USER><TAB><PASS><ENTER> comment=eins\\nzwei \u20ac\n");
    // In universal time the times come through as written.
    const TInfo2Item& kept = (*result.Entries)[0].SubItems[0].SubItems[0].SubItems[0];
    EXPECT_EQ(nvtest::IsoText(kept.CDate()), "2024-03-05T22:30:15");
    EXPECT_EQ(nvtest::IsoText(kept.Created), "2023-01-02T03:04:05");
    EXPECT_EQ(nvtest::IsoText(kept.LastAccessed), "2024-03-06T00:00:00");
    // Post is the second child of Wurzel, after Büro.
    const TInfo2Item& added = (*result.Entries)[0].SubItems[1].SubItems[0];
    EXPECT_GT(added.Created, before);
    EXPECT_LT(added.Created, NowUTC() + 1.0 / 24);
}

}  // namespace keepassxc_peer_test
