/*
 * Checks how the browser list is put together from desktop entries and the user's own browsers,
 * how an Exec line is reduced to a program path, and how the default browser is found. Most tests
 * work on a scratch folder: the fixture installs its own TBrowserSources, and a test writes
 * programs and entries there before it asks for the list. The last test instead calls the real
 * desktop sources and steers them through the XDG environment variables.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "StorageTestEnv.h"
#include "database/settings/ProgramSettings.h"
#include "gui/InstalledBrowsers.h"

using namespace nv;

namespace {

class InstalledBrowsersTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // The order is the priority: an entry in the first folder hides one with the same id in
        // the second.
        Sources.ApplicationFolders = {Dir / "user/applications", Dir / "system/applications"};
        // DefaultEntry is read at the time of the call, so a test can set or change it after
        // SetUp.
        Sources.DefaultBrowserEntry = [this] { return DefaultEntry; };
        SetBrowserSources(&Sources);
        SettingsContainer = &Settings;
    }
    void TearDown() override {
        // SetBrowserSources was given the address of a fixture member, which must not stay
        // registered once the fixture is destroyed.
        SetBrowserSources(nullptr);
        StorageTest::TearDown();
    }
    // Writes a stub script and makes it executable, then returns its full path for use in Exec
    // lines and in the expected results.
    std::string Program(const std::string& name) {
        const std::string p = Dir.Put("bin/" + name, "#!/bin/sh\n");
        ::chmod(p.c_str(), 0755);
        return p;
    }
    // The group header is already written, so body holds only further keys of that group, each
    // ending in a newline.
    void Entry(const std::string& file, const std::string& body) {
        Dir.Put(file, "[Desktop Entry]\nType=Application\n" + body);
    }
    std::vector<std::string> Lines(const TStringList& list) { return list.Items(); }

    TBrowserSources Sources;
    std::string DefaultEntry;
    TSettingsContainer Settings;
};

}  // namespace

TEST_F(InstalledBrowsersTest, WithoutAnyBrowserOnlyTheSystemDefaultLine) {
    TStringList list;
    // A leftover line shows that the list is emptied before it is filled.
    list.Add("stale=line");
    EXPECT_TRUE(GetInstalledBrowsers(list));
    EXPECT_EQ(Lines(list), std::vector<std::string>{"<System Default>="});
}

TEST_F(InstalledBrowsersTest, DesktopEntriesOfBrowsersThenTheUsersOwn) {
    const std::string fox = Program("firefox");
    const std::string chromium = Program("chromium");
    const std::string mail = Program("mailer");
    Entry("system/applications/firefox.desktop",
          "Name=Firefox\nName[de]=Feuerfuchs\nExec=" + fox + " %u\nCategories=Network;WebBrowser;\n");
    // This entry has no Categories key and counts as a browser through its http and https
    // handlers. Its program follows env and a variable assignment, both of which have to be
    // skipped.
    Entry("system/applications/chromium.desktop", "Name=Chromium\nExec=env BAMF=1 " + chromium +
                                                      " --flag %U\nMimeType=text/html;x-scheme-handler/http;"
                                                      "x-scheme-handler/https;\n");
    // Left out, as it has neither the WebBrowser category nor a web handler.
    Entry("system/applications/mailer.desktop", "Name=Mail\nExec=" + mail + " %u\nCategories=Network;Email;\n");
    Entry("system/applications/hidden.desktop",
          "Name=Hidden\nExec=" + fox + "\nCategories=WebBrowser;\nNoDisplay=true\n");
    // Left out because its program does not exist.
    Entry("system/applications/gone.desktop", "Name=Gone\nExec=/nowhere/browser %u\nCategories=WebBrowser;\n");
    // The user's entry of the same id wins over the system's.
    Entry("user/applications/firefox.desktop",
          "Name=Firefox (mine)\nExec=\"" + fox + "\" -P mine %u\nCategories=WebBrowser;\n");
    // A second entry with a name already listed (letter case ignored) is left out.
    Entry("system/applications/zz-firefox-copy.desktop",
          "Name=FIREFOX (MINE)\nExec=" + chromium + "\nCategories=WebBrowser;\n");
    DefaultEntry = "firefox.desktop";
    Settings.CustomBrowsers.Add("Portable=/media/stick/browser");
    // Differs from the Chromium entry only in letter case, so the installed one stays and this
    // path never shows up.
    Settings.CustomBrowsers.Add("chromium=/elsewhere/chromium");

    TStringList list;
    ASSERT_TRUE(GetInstalledBrowsers(list));
    // The user's folder comes first, then the system's, each in file-name order.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"<System Default>=" + fox, "Firefox (mine)=" + fox,
                                                     "Chromium=" + chromium, "Portable=/media/stick/browser"}));
    EXPECT_EQ(list.Values("firefox (MINE)"), fox);
}

TEST_F(InstalledBrowsersTest, DefaultBrowserFromASubfolderEntry) {
    const std::string b = Program("browser");
    Entry("system/applications/vendor/browser.desktop",
          "Name=Vendor Browser\nExec=" + b + "\nCategories=WebBrowser;\n");
    // By the freedesktop rule, the id of an entry in a subfolder joins the path with dashes:
    // vendor/browser.desktop becomes vendor-browser.desktop.
    DefaultEntry = "vendor-browser.desktop";
    TStringList list;
    GetInstalledBrowsers(list);
    ASSERT_GE(list.Count(), 1);
    EXPECT_EQ(list[0], "<System Default>=" + b);
    // An unknown default leaves the path empty.
    DefaultEntry = "missing.desktop";
    GetInstalledBrowsers(list);
    EXPECT_EQ(list[0], "<System Default>=");
}

TEST_F(InstalledBrowsersTest, ProgramOfAnExecLine) {
    // The space in the name makes the quotes matter: split at blanks, the path would end at "my".
    const std::string b = Program("my browser");
    // An empty program means that none was found, be it a missing file, an empty line or env with
    // nothing after it.
    const struct {
        std::string exec;
        std::string program;
    } cases[] = {
        {"\"" + b + "\" --new-window %u", b},
        {"env A=1 B=2 \"" + b + "\"", b},
        {"sh", "/bin/sh"},  // found on PATH
        {"/nowhere/at/all %u", ""},
        {"", ""},
        {"env", ""},
        {"\"" + Dir / "bin/my\\\"quote" + "\"", ""},
    };
    for (const auto& c : cases) {
        std::string got = DesktopEntryProgram(c.exec);
        // Where /usr/bin comes earlier on PATH, sh is found there; both places count as the same
        // result.
        if (c.program == "/bin/sh" && got == "/usr/bin/sh") got = "/bin/sh";
        EXPECT_EQ(got, c.program) << c.exec;
    }
}

// The desktop's default browser from the mimeapps.list files, in the
// freedesktop order: configuration before data folders, the user's before the
// system's, the current desktop's own list before the common one, https before http.
TEST_F(InstalledBrowsersTest, DefaultBrowserFromTheMimeAppsFiles) {
    struct TFile {
        const char* Path;
        const char* Body;
    };
    // The place of a file outranks the scheme: in the second data case the user's http entry beats
    // the system's https entry, and of its two values the first is taken. In the configuration
    // case the user's file has only added associations, so the search moves on to etc and gives
    // e.desktop.
    const struct {
        const char* Name;
        std::vector<TFile> Files;
        const char* Expected;
    } cases[] = {
        {"none", {}, ""},
        {"system data", {{"share/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=a.desktop\n"}}, "a.desktop"},
        {"user data before system data",
         {{"share/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=b.desktop\n"},
          {"data/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=c.desktop;d.desktop\n"}},
         "c.desktop"},
        {"configuration before data; other groups ignored",
         {{"data/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=c.desktop\n"},
          {"config/mimeapps.list", "[Added Associations]\nx-scheme-handler/https=x.desktop\n"},
          {"etc/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=e.desktop\n"}},
         "e.desktop"},
        {"the desktop's own list first",
         {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=m.desktop\n"},
          {"config/kde-mimeapps.list", "[Default Applications]\nx-scheme-handler/https=k.desktop\n"}},
         "k.desktop"},
        {"https before http",
         {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=h.desktop\nx-scheme-handler/https=s.desktop\n"}},
         "s.desktop"},
    };
    const char* names[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"};
    // The environment belongs to the whole process, so the old values are kept for the end. The
    // optional tells a variable that was unset from one that was set but empty.
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names) saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new root for each case keeps files of earlier cases out of the search.
        const std::string root = Dir / ("mime" + std::to_string(++serial));
        std::filesystem::create_directories(root);
        for (const TFile& f : c.Files) Dir.Put("mime" + std::to_string(serial) + "/" + f.Path, f.Body);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root + "/etc").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
        // This value selects the file with the lower-case prefix, kde-mimeapps.list.
        setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
        EXPECT_EQ(DesktopBrowserSources().DefaultBrowserEntry(), c.Expected);
    }
    // The loop above uses only EXPECT checks, so a failed case does not skip this restore.
    for (size_t i = 0; i < saved.size(); ++i)
        saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}
