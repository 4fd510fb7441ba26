/*
 * Runs DesktopExecArguments over a table of Exec strings and compares the argument lists, covering
 * blanks, quotes, escapes and percent codes.
 */
#include "base/DesktopEntry.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(DesktopEntry, ExecArguments) {
    const struct {
        const char* Exec;
        // An empty quoted argument survives as an empty string, while an empty Exec gives an empty
        // list.
        std::vector<std::string> Args;
    } cases[] = {
        {"/usr/bin/norvane -delay 5", {"/usr/bin/norvane", "-delay", "5"}},
        {"\"/opt/my apps/norvane\" -tray", {"/opt/my apps/norvane", "-tray"}},
        // The file's escapes first: \s is a blank that separates, \\" a quote kept inside quotes.
        {"/opt/my\\sapps/norvane", {"/opt/my", "apps/norvane"}},
        {"\"/a \\\\\"b\\\\\"\" x", {"/a \"b\"", "x"}},
        {"firefox %u", {"firefox"}},
        {"tool 100%% %F", {"tool", "100%"}},
        {"a  \t b", {"a", "b"}},
        {"a \"\"", {"a", ""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopExecArguments(c.Exec), c.Args) << c.Exec;
}
