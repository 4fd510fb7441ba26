// The CSV that keepassxc-cli exports, read through the column mapping.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "base/DateTime.h"
#include "database/model/Info2Item.h"
#include "exchange/core/Import.h"
#include "exchange/core/MappedCSVImport.h"

namespace nv {
namespace keepassxccsv_test {

namespace {

// Runs the program with the arguments (no shell), the input on its stdin;
// its stdout, or nullopt when it fails.
std::optional<std::string> RunProgram(const std::vector<std::string>& args, const std::string& input) {
    // The child reads from in[0] and writes to out[1]; the parent keeps the other two ends.
    int in[2], out[2];
    if (pipe(in) != 0) return std::nullopt;
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child must not keep the write end of its own stdin, or it would wait for more input
        // after the parent has closed its end.
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        // execvp wants pointers to char that end with a null. They point into args, which the
        // child's copy of memory keeps alive until the call.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when the program could not be started. _exit leaves without running the
        // test process's exit handlers a second time, and 127 reaches the parent as a failure.
        _exit(127);
    }
    close(in[0]);
    // As long as the parent held this end open, the read loop below would never see the end of the
    // output.
    close(out[1]);
    // The input is written in full before any output is read. The inputs here are a few dozen
    // bytes, which a pipe takes without blocking.
    if (!input.empty() && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        ADD_FAILURE() << "short write to " << args[0];
    close(in[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    // Waits only after the output has been read to its end; a child with more output than the pipe
    // holds would otherwise never finish.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace

TEST(KeePassXCCsvPeer, ExportReadThroughTheMapping) {
    TempFolder folder;
    const std::string db = folder / "peer.kdbx";
    const std::string cli = "keepassxc-cli";
    // Taken before the entries are made, and "after" once they are exported, so their times must
    // lie between the two.
    const TDateTime before = NowUTC();
    // The new password is asked for twice, hence two lines; the later commands open the database
    // with one.
    ASSERT_TRUE(RunProgram({cli, "db-create", "-q", "-p", db}, "master\nmaster\n"))
        << "keepassxc-cli is part of the setup";
    ASSERT_TRUE(RunProgram({cli, "mkdir", "-q", db, "Work"}, "master\n"));
    // The first input line opens the database and the second is the entry's password. Comma,
    // quotes and the line break in the notes are there to test the quoting of the CSV.
    ASSERT_TRUE(RunProgram({cli, "add", "-q", "-u", "joe", "--url", "https://mail.example", "--notes",
                            "line one\nline two", "-p", db, "Work/Mail Box"},
                           "master\nsecret, \"quoted\"\n"));
    ASSERT_TRUE(RunProgram({cli, "add", "-q", "-u", "J\xC3\xBCrgen", "-p", db, "Bank"}, "master\np\xC3\xA4ss\n"));
    const std::optional<std::string> csv = RunProgram({cli, "export", "-q", "-f", "csv", db}, "master\n");
    ASSERT_TRUE(csv);
    const TDateTime after = NowUTC();

    // The wizard's page: the names of the first line, then the user's choice.
    const std::vector<std::string> names = ReadCSVSourceFields(*csv, ',', '"');
    ASSERT_GE(names.size(), 9u);
    EXPECT_EQ(names[1], "Title");
    EXPECT_EQ(names[8], "Last Modified");
    TImportOptions options;
    options.Csv.Delimiter = ',';
    options.Csv.FirstLineHasNames = true;
    // Each position stands for one of the importer's own fields, and the number is the column of
    // the file that fills it, counted from 0: 1 is "Title" and 8 is "Last Modified". The positions
    // with -1 get no column.
    options.Csv.Columns = {1, -1, 3, 8, -1, 2, 4, 5, 0, -1, -1};
    const TImportResult result = ImportFrom(TImportSource::Csv, *csv, options);
    ASSERT_TRUE(result.Ok) << result.Message;
    // Two entries: the line with the column names is not counted.
    EXPECT_EQ(result.Read, 2);

    const struct {
        std::string id, user, pass, url, comment, category;
    } expected[] = {
        {"Bank", "J\xC3\xBCrgen", "p\xC3\xA4ss", "", "", "Passwords"},
        {"Mail Box", "joe", "secret, \"quoted\"", "https://mail.example", "line one\nline two", "Passwords/Work"},
    };
    ASSERT_EQ(result.Entries->Count(), 2);
    for (const auto& e : expected) {
        // Looked up by name, so the order in which the program exports the entries does not
        // matter.
        const TInfo2Item* item = result.Entries->Find(e.id);
        ASSERT_TRUE(item) << e.id;
        EXPECT_EQ(item->GetLogin(), e.user);
        EXPECT_EQ(item->GetPass(), e.pass);
        EXPECT_EQ(item->GetURL(), e.url);
        EXPECT_EQ(item->GetComment(), e.comment);
        EXPECT_EQ(item->Category, e.category);
        // Written in universal time to the second; read as local time.
        const TDateTime offset = Now() - NowUTC();
        EXPECT_GE(item->CDate(), before + offset - 1.0 / kSecondsPerDay) << e.id;
        EXPECT_LE(item->CDate(), after + offset + 1.0 / kSecondsPerDay) << e.id;
    }
}

}  // namespace keepassxccsv_test
}  // namespace nv
