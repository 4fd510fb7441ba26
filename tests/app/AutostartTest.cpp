/*
 * Checks the desktop entry that starts the program with the session: how it is written, read back
 * and removed, how the delay in its Exec line is parsed and limited, and where the file lies.
 * Reading is fed with hand-written entries, with both CR LF and LF line ends. Writing is checked
 * on the raw text and then through the reader, so that both sides agree on the quoting. The files
 * are real ones in a temporary folder; the last test changes the environment and puts it back
 * itself.
 */
#include "app/Autostart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"

using namespace nv;

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Autostart, ReadsTheDelayOfTheExecLine) {
    // Delay tells whether the switch was found, Seconds which value results. The two are judged
    // apart: "-delay soon" is still on, with the default seconds, while 0 is raised to the minimum
    // and 60 lowered to the maximum. The switch must be an argument of its own, so neither the
    // quoted path with " -delay 5" in it nor x-delay counts.
    const struct {
        const char* Name;
        const char* Exec;
        bool Delay;
        int Seconds;
    } cases[] = {
        {"none", "Exec=\"/opt/norvane/norvane\"", false, kDefaultStartDelay},
        {"plain", "Exec=\"/opt/norvane/norvane\" -delay 25", true, 25},
        {"more arguments", "Exec=norvane -delay 7 -lock", true, 7},
        {"not a number", "Exec=norvane -delay soon", true, kDefaultStartDelay},
        {"nothing after it", "Exec=norvane -delay", true, kDefaultStartDelay},
        {"zero", "Exec=norvane -delay 0", true, kMinStartDelay},
        {"too long", "Exec=norvane -delay 60", true, kMaxStartDelay},
        {"in the path only", "Exec=\"/opt/my -delay 5/norvane\"", false, kDefaultStartDelay},
        {"path and argument", "Exec=/opt/x-delay/norvane -delay 20", true, 20},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The CR before each line feed must not stick to the last argument, or "25" would no
        // longer read as a number.
        dir.Put("a.desktop", std::string("[Desktop Entry]\r\nType=Application\r\n") + c.Exec + "\r\n");
        const TAutostart a = ReadAutostart(dir / "a.desktop");
        EXPECT_TRUE(a.Enabled);
        EXPECT_EQ(a.Delay, c.Delay);
        EXPECT_EQ(a.DelaySeconds, c.Seconds);
    }
    EXPECT_FALSE(ReadAutostart(dir / "missing.desktop").Enabled);

    // Entries the session does not start read as off.
    for (const char* off : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        SCOPED_TRACE(off);
        dir.Put("off.desktop", std::string("[Desktop Entry]\nExec=norvane -delay 5\n") + off + "\n");
        EXPECT_FALSE(ReadAutostart(dir / "off.desktop").Enabled);
    }
    // Hidden belongs to another group here. Only the lines under [Desktop Entry] decide whether
    // the entry is on.
    dir.Put("other.desktop", "[Desktop Entry]\nExec=norvane\n[Desktop Action x]\nHidden=true\n");
    EXPECT_TRUE(ReadAutostart(dir / "other.desktop").Enabled);
}

TEST(Autostart, WritesReadsBackAndRemoves) {
    TempFolder dir;
    // The folders config and autostart do not exist yet; writing the entry has to create them.
    const std::string file = dir / "config/autostart/norvane.desktop";
    ASSERT_TRUE(WriteAutostart(file, "/opt/my apps/nor\"vane$1", true, 15));
    // The name nor"vane$1 first becomes nor\"vane\$1 and then, in the file, nor\\"vane\\$1. The
    // literal below escapes each of these characters once more for C++.
    const std::string text = ReadAll(file);
    // Quoted for the Exec rules, then the backslashes escaped as a desktop-file string.
    EXPECT_NE(text.find("Exec=\"/opt/my apps/nor\\\\\"vane\\\\$1\" -delay 15\n"), std::string::npos) << text;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0644));
    TAutostart a = ReadAutostart(file);
    EXPECT_TRUE(a.Enabled && a.Delay);
    EXPECT_EQ(a.DelaySeconds, 15);

    // Writes over the existing entry. The 15 is passed again but must leave no trace while the
    // delay is off.
    ASSERT_TRUE(WriteAutostart(file, "/opt/norvane", false, 15));
    a = ReadAutostart(file);
    EXPECT_TRUE(a.Enabled);
    EXPECT_FALSE(a.Delay);
    // The temporary file is gone: the folder holds the entry only.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "config/autostart")) ++files;
    EXPECT_EQ(files, 1);

    EXPECT_TRUE(RemoveAutostart(file));
    EXPECT_FALSE(ReadAutostart(file).Enabled);
    // Success means that the entry is absent afterwards, so removing it twice is no error.
    EXPECT_TRUE(RemoveAutostart(file));  // gone already
}

TEST(Autostart, DelayOutsideWhatTheStartHonoursIsClamped) {
    // The limits are applied on writing too: 0 becomes 1 and 60 becomes 59. Without a delay the
    // number plays no part.
    EXPECT_EQ(AutostartExecLine("/p", true, 0), "\"/p\" -delay 1");
    EXPECT_EQ(AutostartExecLine("/p", true, 60), "\"/p\" -delay 59");
    EXPECT_EQ(AutostartExecLine("/p", false, 60), "\"/p\"");
}

TEST(Autostart, FileFollowsXdgConfigHome) {
    const char* old = ::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer; old itself is later only tested for
    // null.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(AutostartFileName(), "/tmp/cfg/autostart/norvane.desktop");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // ignored, as the XDG rules say
    EXPECT_NE(AutostartFileName(), "relative/autostart/norvane.desktop");
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}
