#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "KillLoop.h"
#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/StaleTempFiles.h"
#include "base/Stream.h"

using namespace nv;
namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

unsigned Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

}  // namespace

// A save through a link replaces the file it points to; the link stays.
TEST(AtomicSave, SymbolicLinksStayLinks) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> where it points
        bool targetExists;
    } cases[] = {
        {"link to a file", {{"db.lnk", "data/db"}}, true},
        {"dangling link", {{"db.lnk", "data/db"}}, false},
        {"chain of links", {{"db.lnk", "mid.lnk"}, {"mid.lnk", "ABS/data/db"}}, true},
        {"link into a linked folder", {{"db.lnk", "alias/db"}, {"alias", "data"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        fs::create_directories(tmp / "data");
        if (c.targetExists) tmp.Put("data/db", "old");
        for (const auto& [link, to] : c.links) {
            std::string dest = to;
            if (dest.rfind("ABS/", 0) == 0) dest = tmp / dest.substr(4);
            fs::create_symlink(dest, tmp / link);
        }

        SaveFileAtomically(tmp / "db.lnk", "new");

        for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(tmp / link)) << link;
        EXPECT_EQ(fs::read_symlink(tmp / "db.lnk").string(), c.links[0].second);
        EXPECT_EQ(ReadFileBytes(tmp / "data/db"), "new");
        EXPECT_EQ(Names(tmp / "data"), std::set<std::string>{"db"});
    }
}

TEST(AtomicSave, LinkLoopIsRefused) {
    TempFolder tmp;
    fs::create_symlink("b", tmp / "a");
    fs::create_symlink("a", tmp / "b");
    EXPECT_THROW(SaveFileAtomically(tmp / "a", "x"), EFCreateError);
    EXPECT_EQ(Names(tmp.Path()), (std::set<std::string>{"a", "b"}));
}

// The message names the file asked for, not the temporary one beside it.
TEST(AtomicSave, MissingFolderNamesTheChosenFile) {
    TempFolder tmp;
    const std::string path = tmp / "gone/out.csv";
    try {
        SaveFileAtomically(path, "x");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const EFCreateError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find("Cannot create file \"" + path + "\". "), 0u) << message;
        EXPECT_EQ(message.find(".tmp"), std::string::npos) << message;
    }
}

TEST(AtomicSave, OwnerAndPermissionsOfTheReplacedFileAreKept) {
    TempFolder tmp;
    const std::string kept = tmp.Put("kept", "old");
    ::chmod(kept.c_str(), 0640);
    SaveFileAtomically(kept, "new");
    EXPECT_EQ(Mode(kept), 0640u);
    EXPECT_EQ(ReadFileBytes(kept), "new");

    // Through a link, the mode is the linked file's.
    ::chmod(kept.c_str(), 0604);
    fs::create_symlink("kept", tmp / "lnk");
    SaveFileAtomically(tmp / "lnk", "newer");
    EXPECT_EQ(Mode(kept), 0604u);

    SaveFileAtomically(tmp / "fresh", "x");
    EXPECT_EQ(Mode(tmp / "fresh"), 0600u);

    // Root saving a file of another user's leaves it that user's.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(kept.c_str(), 65534, 65534), 0);
        SaveFileAtomically(kept, "root's");
        struct stat st {};
        ASSERT_EQ(::stat(kept.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
    }
}

// Whatever stops a save before its commit leaves the old file and no
// temporary file.
TEST(AtomicSave, RollBackWithoutCommit) {
    TempFolder tmp;
    const std::string path = tmp.Put("db", "old");
    EXPECT_THROW(SaveFileAtomicallyWith(path,
                                        [](TStream& s) {
                                            s.WriteBytes("partial");
                                            throw EWriteError();
                                        }),
                 EWriteError);
    {
        TAtomicFileWriter w(path);
        w.Stream().WriteBytes("abandoned");
        EXPECT_EQ(Names(tmp.Path()), std::set<std::string>{"db"});  // unnamed while it is written
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(Names(tmp.Path()), std::set<std::string>{"db"});
}

// A commit that fails leaves what was there and no temporary file.
TEST(AtomicSave, CommitFailureLeavesNoTemporaryFile) {
    TempFolder tmp;
    const std::string path = tmp.Put("db", "old");
    {
        TAtomicFileWriter w(path);
        w.Stream().WriteBytes("new");
        // The name became a folder meanwhile: nothing may replace it.
        fs::remove(path);
        tmp.Put("db/inside", "kept");
        EXPECT_THROW(w.Commit(), EFCreateError);
    }
    EXPECT_EQ(ReadFileBytes(tmp / "db/inside"), "kept");
    EXPECT_EQ(Names(tmp.Path()), std::set<std::string>{"db"});
}

// A save killed at any moment (an export of secrets, say) leaves its bytes
// nowhere: not beside the target, not in the temporary folders; the target
// is either the complete file or absent.
TEST(AtomicSave, AKilledSaveLeavesNoCopyBehind) {
    TempFolder dir;
    const std::string target = dir / "export.csv";
    const std::string marker = "kill-loop-" + std::to_string(std::random_device{}()) + "-payload;";
    std::string chunk;
    while (chunk.size() < 64 * 1024) chunk += marker;
    constexpr int kChunks = 64;
    const auto since = fs::file_time_type::clock::now() - std::chrono::seconds(2);
    test::KillAtRandomMoments(20, [&] {
        TAtomicFileWriter w(target, true);
        for (int i = 0; i < kChunks; ++i) w.Stream().WriteBytes(chunk);
        w.Commit();
    });
    EXPECT_EQ(test::FilesHolding(marker, {dir.Path()}, test::TemporaryFolders(), {target}, since),
              std::vector<std::string>{});
    EXPECT_EQ(fs::file_size(target), chunk.size() * kChunks);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"export.csv"});
}

// A folder we may not write to: the save reports it and the old file stays.
// Folder permissions do not bind root, so root tries it as "nobody".
TEST(AtomicSave, ReadOnlyFolder) {
    TempFolder tmp;
    const std::string folder = tmp / "ro";
    fs::create_directories(folder);
    const std::string path = tmp.Put("ro/db", "old");
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    ::chmod(tmp.Path().c_str(), 0755);

    std::function<int()> attempt = [&] {
        try {
            SaveFileAtomically(path, "new");
            return 1;
        } catch (const EFCreateError& e) {
            return std::string(e.what()).find("Cannot create file") == 0 ? 0 : 2;
        }
    };
    int result;
    if (::geteuid() != 0) {
        result = attempt();
    } else {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? attempt() : 3);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        result = WEXITSTATUS(status);
    }
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(result, 0) << "1: saved, 2: other error, 3: could not drop root";
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(Names(folder), std::set<std::string>{"db"});
}

// What killed saves left beside a database goes at the next save or open;
// nothing else does.
TEST(AtomicSave, StaleTemporaryFilesOfTheTargetGo) {
    TempFolder dir;
    const std::string db = dir / "db.pswd";
    SaveFileAtomically(db, "old");
    const auto file = [&](const std::string& name, int ageSeconds) {
        SaveFileAtomically(dir / name, "x");
        const timespec t[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, (dir / name).c_str(), t, AT_SYMLINK_NOFOLLOW);
    };
    file("db.pswd.0a1b2c3d.tmp", 3600);   // ours, stale: goes
    file("db.pswd.0A1B2C3F.tmp", 3600);   // upper-case hex: ours too
    file("db.pswd.00000001.tmp", 5);      // a save running now: stays
    file("db.pswd.0a1b2c3.tmp", 3600);    // not our pattern
    file("db.pswd.0a1b2c3g.tmp", 3600);   // not hex
    file("other.pswd.0a1b2c3d.tmp", 3600);
    file("db.pswd.0a1b2c3e.tmp.x", 3600);
    file("db.pswd.0a1b2c3e.tmp.aB3xY9", 3600);  // libzip's, written in place of ours: goes
    file("db.pswd.0a1b2c3e.tmp.aB3xY", 3600);   // not libzip's pattern
    file("db.pswd.0a1b2c3e.tmp.aB3x-9", 3600);
    file("db.pswd.0a1b2c3e.tmp.zz3xY9", 5);     // a save running now: stays
    ASSERT_EQ(::mkdir((dir / "db.pswd.0000000a.tmp").c_str(), 0700), 0);  // a folder
    ASSERT_EQ(::symlink("other.pswd.0a1b2c3d.tmp", (dir / "db.pswd.0000000b.tmp").c_str()), 0);
    const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, (dir / "db.pswd.0000000b.tmp").c_str(), old, AT_SYMLINK_NOFOLLOW);

    // A complete save caught by a kill while renamed in place goes at once;
    // one whose writer still holds it stays.
    file("db.pswd.0a1b2c3d.new", 5);
    file("db.pswd.0a1b2c3c.new", 5);
    const int held = ::open((dir / "db.pswd.0a1b2c3c.new").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    SaveFileAtomically(db, "new");
    ::close(held);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"db.pswd", "db.pswd.0a1b2c3c.new", "db.pswd.00000001.tmp", "db.pswd.0a1b2c3.tmp",
                                                         "db.pswd.0a1b2c3g.tmp", "other.pswd.0a1b2c3d.tmp",
                                                         "db.pswd.0a1b2c3e.tmp.x", "db.pswd.0a1b2c3e.tmp.aB3xY",
                                                         "db.pswd.0a1b2c3e.tmp.aB3x-9", "db.pswd.0a1b2c3e.tmp.zz3xY9",
                                                         "db.pswd.0000000a.tmp",
                                                         "db.pswd.0000000b.tmp"}));
    // Another user's file of our pattern stays.
    if (::geteuid() == 0) {
        file("db.pswd.cafe0001.tmp", 3600);
        ASSERT_EQ(::chown((dir / "db.pswd.cafe0001.tmp").c_str(), 65534, 65534), 0);
        RemoveStaleTempFiles(db, ::time(nullptr));
        EXPECT_TRUE(Names(dir.Path()).count("db.pswd.cafe0001.tmp"));
    }
}

// Reading a folder, a device or a FIFO says so instead of reading without end.
TEST(FileStream, OnlyFilesAreOpenedForReading) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.Path(), "It is a folder, not a file."},
        {"/dev/zero", "It is a device, not a file."},
        {dir / "fifo", "It is a device, not a file."},
    };
    for (const auto& c : cases) {
        try {
            TFileStream s(c.path, fmOpenRead | fmShareDenyNone);
            ADD_FAILURE() << c.path << " opened";
        } catch (const EFOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    SaveFileAtomically(dir / "file", "abc");
    TFileStream file(dir / "file", fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(file.ReadRest(), "abc");
}
