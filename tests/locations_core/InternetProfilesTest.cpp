// The profile editor's storing rules and the preset services.
#include <gtest/gtest.h>

#include "locations/core/InternetProfiles.h"

using namespace nv;

TEST(InternetProfiles, StoringRules) {
    // The number after the port is the row chosen in the port list, or -1 for a typed port. It
    // decides the 990 cases: picked from row 2, the port is stored as empty, while a typed 990 is
    // kept. A typed "auto" in any letter case is stored as empty too.
    const struct {
        const char* Name;
        TProfileFields Fields;
        const char* Host;
        const char* Port;
        const char* Path;
        const char* Password;
    } cases[] = {
        {"scheme dropped, blanks trimmed", {0, stFTP, "  ftp://files.example ", "2121", -1, " /db/ ", "u", "pw", true},
         "files.example", "2121", "/db/", "pw"},
        {"Auto from the list", {0, stFTP, "h", "Auto", 0, "/", "u", "", false}, "h", "", "/", ""},
        {"990 from the list", {0, stFTPS, "h", "990", 2, "/", "u", "", false}, "h", "", "/", ""},
        {"auto typed", {0, stFTP, "h", "aUtO", -1, "/", "u", "", false}, "h", "", "/", ""},
        {"990 typed", {0, stFTP, "h", "990", -1, "/", "u", "", false}, "h", "990", "/", ""},
        {"password kept as typed", {0, stSFTP, "h", "", -1, "/", "u", "  two words  ", false}, "h", "", "/", "  two words  "},
        {"user name in the path", {5, stWebDAVs, "webdav.hidrive.strato.com", "Auto", 0, "/users/<%username%>/Norvane/", " anna ", "x", false},
         "webdav.hidrive.strato.com", "", "/users/anna/Norvane/", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new item for each case, so no value is carried over from the one before.
        TServerItem server;
        StoreProfileFields(c.Fields, server);
        EXPECT_EQ(server.Host(), c.Host);
        // An empty port is how the automatic choice is stored; LoadProfileFields shows it as
        // "Auto" again.
        EXPECT_EQ(server.Port, c.Port);
        EXPECT_EQ(server.Path, c.Path);
        EXPECT_EQ(server.Password2(), c.Password);
    }
}

TEST(InternetProfiles, PresetsStartNewProfilesAndNeverOverwriteExistingOnes) {
    TServerItem custom;
    // With true the fields are filled for a new profile. Without a service these defaults are
    // SFTP, no host, port "Auto" and the root path.
    const TProfileFields fresh = LoadProfileFields(custom, true);
    EXPECT_EQ(fresh.ServerType, stSFTP);
    EXPECT_EQ(fresh.Host, "");
    EXPECT_EQ(fresh.Port, "Auto");
    EXPECT_EQ(fresh.Path, "/");

    TServerItem hidrive;
    // Service 5 has a preset that changes the type to WebDAV over TLS.
    hidrive.ServiceID = 5;
    TProfileFields f = LoadProfileFields(hidrive, true);
    EXPECT_EQ(f.ServerType, stWebDAVs);
    f.Host = "my.own.host";
    f.Port = "8443";
    // Marks the port as typed. The field still holds the preset's list row otherwise, and that row
    // could outweigh the text.
    f.PortIndex = -1;
    f.UserName = "anna";
    // The placeholder is found in any letter case; the table above has it in small letters. It is
    // replaced on storing, so the loaded path contains the name itself.
    f.Path = "/users/<%USERNAME%>/Safe/";
    StoreProfileFields(f, hidrive);
    // With false the stored values come back, and the preset of service 5 does not replace the
    // changed host and port.
    const TProfileFields again = LoadProfileFields(hidrive, false);
    EXPECT_EQ(again.Host, "my.own.host");
    EXPECT_EQ(again.Port, "8443");
    EXPECT_EQ(again.Path, "/users/anna/Safe/");

    TServerItem odd;
    odd.ServiceID = 42;  // written elsewhere: no preset row
    EXPECT_EQ(ServiceOf(42), nullptr);
    // An unknown service is shown as row 0, the one without a preset.
    EXPECT_EQ(LoadProfileFields(odd, true).ServiceID, 0);
    EXPECT_STREQ(ServerTypeDisplayName(stFTPES), "FTPES (Explicit SSL)");
    // A value outside the known types gives an empty text.
    EXPECT_STREQ(ServerTypeDisplayName(static_cast<TServerType>(9)), "");
}
