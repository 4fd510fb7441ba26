/*
 * Checks, without any connection, how names, JSON replies and result codes from a server become
 * local values. Most tests walk a table of inputs and expected outputs, and SCOPED_TRACE names the
 * failing row. The test of ReadServerData is different: it reads several replies into one data
 * object, so its later expectations depend on what the earlier replies left there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "server/core/ServerData.h"
#include "server/core/ServerNames.h"
#include "server/core/ServerRequests.h"

using namespace nv;

// Path separators and control characters become "_", and leading dots and trailing dots or spaces
// are dropped. So "../../etc/passwd" first gives ".._.._etc_passwd" and then "_.._etc_passwd",
// while ".." has nothing left and becomes "_". Windows device names get a "_" in front, with or
// without an extension.
TEST(ServerNames, ServerNamesBecomeFileNamesInsideTheFolder) {
    struct Case {
        std::string Name, Expected;
    } cases[] = {
        {"team.pswx", "team.pswx"},
        {"Ünïcode Tëam.pswx", "Ünïcode Tëam.pswx"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..", "_"},
        {".", "_"},
        {"", "_"},
        {"a/b\\c", "a_b_c"},
        {std::string("a\0b", 3), "a_b"},
        {"line\nbreak\t.pswx", "line_break_.pswx"},
        {"C:evil", "C_evil"},
        {".hidden", "hidden"},
        {"trailing. . ", "trailing"},
        {"CON", "_CON"},
        {"lpt1.pswx", "_lpt1.pswx"},
        {"what?*<>|\"", "what______"},
    };
    const std::filesystem::path folder = "/cache/Network";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string safe = SafeServerFileName(c.Name);
        EXPECT_EQ(safe, c.Expected);
        EXPECT_EQ(SafeServerFileName(c.Name), safe) << "the same name gives the same file";
        // A name such as ".." would normalize to the parent of the folder, so this comparison
        // catches a result that is still a path step.
        EXPECT_EQ((folder / safe).lexically_normal().parent_path(), folder);
        EXPECT_TRUE(IsSafeServerFileName(safe));
    }
    // Long names are cut and keep apart by their hash.
    const std::string a(300, 'a'), b = std::string(299, 'a') + "b";
    // The two names differ only in their last byte, number 300, which a cut to 200 bytes loses;
    // only the added hash can tell them apart.
    EXPECT_LE(SafeServerFileName(a).size(), 200u);
    EXPECT_NE(SafeServerFileName(a), SafeServerFileName(b));
    // A cut never splits a character.
    std::string umlauts;
    for (int i = 0; i < 150; ++i) umlauts += "ä";
    const std::string cut = SafeServerFileName(umlauts);
    // "ä" takes two bytes in UTF-8, so the part kept before the "~" must have an even length; an
    // odd one would end in half a character.
    EXPECT_EQ(cut.substr(0, cut.find('~')).size() % 2, 0u);
}

TEST(ServerData, ReadsFilesUsersAndPort) {
    TNVServerData data;
    // Roles may come as the string "6" or the number 6, and text that is no number gives 0. A
    // missing id reads as an empty string.
    ReadServerData(R"({"files":[{"name":"team","id":"7","rights":"XR","comments":"c"},{"name":"ops"}],
                       "users":[{"name":"root","id":"fb587aa2-98be-4c40-a39a-7d28c5f51e20","roles":"6"},
                                {"name":"bob","id":"B2","fullname":"Bob B","email":"b@x","roles":6},
                                {"name":"eve","id":"E3","roles":"admin"}],
                       "addon_port":25110,"mirror_status":2})",
                   data);
    ASSERT_EQ(data.ServerFiles.size(), 2u);
    EXPECT_EQ(data.ServerFiles[0].RightsString, "XR");
    EXPECT_EQ(data.ServerFiles[1].ID, "");
    ASSERT_EQ(data.ServerUsers.size(), 3u);
    EXPECT_EQ(data.ServerUsers[0].Roles, 6);
    EXPECT_EQ(data.ServerUsers[1].Roles, 6);
    EXPECT_EQ(data.ServerUsers[2].Roles, 0);
    // Both users have roles 6, so the super admin flag can't come from the roles alone.
    EXPECT_TRUE(data.ServerUsers[0].IsSuperAdmin());
    EXPECT_FALSE(data.ServerUsers[1].IsSuperAdmin());
    // The id was sent as "B2", so the lookup ignores case.
    ASSERT_NE(data.ServerUsers.FindById("b2"), nullptr);
    EXPECT_EQ(data.ServerUsers.FindById("b2")->FullName, "Bob B");
    EXPECT_EQ(data.ServerUsers.FindById("nobody"), nullptr);
    EXPECT_EQ(data.AddonPort, 25110);
    EXPECT_EQ(data.MirrorStatus, 2);

    // Without "users" the user list stays; a failure keeps what was read before it.
    ReadServerData(R"({"files":[{"name":"only"}]})", data);
    EXPECT_EQ(data.ServerFiles.size(), 1u);
    EXPECT_EQ(data.ServerUsers.size(), 3u);
    // The new list replaces the old one, and reading ends at the 5, which is no object: "first" is
    // kept and "never" is not reached.
    ReadServerData(R"({"files":[{"name":"first"}, 5, {"name":"never"}]})", data);
    ASSERT_EQ(data.ServerFiles.size(), 1u);
    EXPECT_EQ(data.ServerFiles[0].Name, "first");
    // None of these replies may change the data: the one file is from the read just above, the
    // port 25110 still from the first one. The port values fail by overflow, by sign and by type.
    for (const char* hostile : {"not json", "[1,2]", "{\"files\":\"x\",\"users\":7}", "{\"addon_port\":99999999999}",
                                "{\"addon_port\":-1}", "{\"addon_port\":\"x\"}"}) {
        SCOPED_TRACE(hostile);
        ReadServerData(hostile, data);
        EXPECT_EQ(data.ServerFiles.size(), 1u);
        EXPECT_EQ(data.AddonPort, 25110);
    }
}

TEST(ServerData, MetadataSetsReadOnlyOnlyWhenPresent) {
    struct Case {
        const char* Json;
        // Three states: mirror_status 2 gives true, 1 gives false, and an absent or unusable
        // status leaves it empty, so a caller can tell "not read-only" from "not told".
        std::optional<bool> ReadOnly;
        std::optional<int> Port;
    } cases[] = {
        {R"({"mirror_status":2})", true, {}},
        {R"({"mirror_status":1,"addon_port":25109})", false, 25109},
        {R"({"addon_port":25111})", {}, 25111},
        {R"({"mirror_status":"2"})", true, {}},
        {R"({"mirror_status":[2]})", {}, {}},
        {"", {}, {}},
        {"{broken", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        const TServerMetadata m = ReadMetadataForClient(c.Json);
        EXPECT_EQ(m.ReadOnly, c.ReadOnly);
        EXPECT_EQ(m.AddonPort, c.Port);
    }
}

// For codes 0 and 9 a text from the server wins over the built-in one, while 3 and 12 ignore it;
// 12 gives an empty text even when the server sent one.
TEST(ServerResultTexts, ByResultCode) {
    struct Case {
        uint32_t Result;
        std::string Text, Expected;
    } cases[] = {
        {0, "", ""},
        {0, "Server says no.", "Server says no."},
        {1, "", "Not connected to server."},
        {3, "ignored", "Object was locked by different user. Please try again later."},
        {4, "", "Access denied."},
        {9, "", "Internal server error."},
        {9, "Disk full.", "Disk full."},
        {12, "anything", ""},
        {18, "", "The folder is not empty."},
    };
    for (const Case& c : cases) EXPECT_EQ(TServerRequests::ResultText(c.Result, c.Text), c.Expected) << c.Result;
}
