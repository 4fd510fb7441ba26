// The daily roads of a user, from the first start to the exit, through the
// keyboard and the mouse only. Each saved file is read back with the
// project's own reader and compared with what was typed.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "LocalHttpsServer.h"
#include "UsageSession.h"
#include "base/AddressSanitizer.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/ZipContainer.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"

namespace nv::test {

// The server's certificates: made by the road that serves pages, in its own folder.
std::string g_CertificateDir;
// Returns a reference to the global itself, so a caller sees the folder as it is at that moment:
// empty until the sign-on road assigns it. That road therefore sets g_CertificateDir before it
// makes the certificates and constructs the server.
const std::string& TestCertificateDir() { return g_CertificateDir; }

}  // namespace nv::test

namespace nv::usage {
namespace {

// One password for both sides of the check: the helpers type it into the dialogs, and ReadDatabase
// derives the key from it. Changing it here changes both together.
const std::string kMasterPassword = "Tr0ub4dor&3-horse";

// Reads in binary mode, so line ends and zero bytes arrive unchanged. A file that cannot be opened
// gives an empty string, just like an empty file, so a comparison is meaningful only against bytes
// known to be there.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Opens the saved file without the running program. The order counts: the type is detected and
// GetInfoFromFile has read the file before KeyFromPassword is asked for the key. The caller owns
// the result, and pointers from FindEntry live only as long as it does.
std::unique_ptr<TPassFile> ReadDatabase(const std::string& path, const std::string& password) {
    TCurFile file;
    file.LocalFileName = path;
    file.FileType = DetectFileType(path);
    file.GetInfoFromFile(path);
    const TKey256 key = file.KeyFromPassword(password, nullptr);
    // The type found above picks the loader: a ftPSWE file is read as a zip container, any other
    // type as a plain file, both with the same key.
    return file.FileType == ftPSWE ? LoadPassFileFromZipFile(path, key) : LoadPassFileFromFile(path, key);
}

// Runs a program with the arguments (no shell), the input on its stdin; its
// stdout, or nullopt when it fails.
std::optional<std::string> RunProgram(const std::vector<std::string>& args, const std::string& input) {
    // Two pipes, one for each direction: the parent writes to in[1] and the child reads in[0], the
    // child writes to out[1] and the parent reads out[0].
    int in[2], out[2];
    if (pipe(in) != 0) return std::nullopt;
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        // The child puts its pipe ends in place of stdin and stdout, then closes the parent's
        // ends. If it kept in[1] open, it would hold a writer of its own stdin and never see the
        // end of the input.
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        // execvp wants mutable pointers and a null at the end. The pointers lead into args, which
        // stays alive until the exec replaces the process.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp failed. _exit leaves out the exit handlers and the buffered
        // output that the child copied from the test process, and 127 makes the parent return
        // nullopt.
        _exit(127);
    }
    // The parent lets go of the child's ends. With out[1] still open here, the read loop below
    // would never get its end of file, even after the child had exited.
    close(in[0]);
    close(out[1]);
    // The whole input goes out before the first read of the output. That fits the callers' input
    // of one or two password lines, which a pipe holds easily.
    if (!input.empty() && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        ADD_FAILURE() << "short write to " << args[0];
    // Closing the write end tells the child that its input is complete; a program reading to the
    // end of stdin would wait on without it.
    close(in[1]);
    std::string text;
    char buffer[4096];
    // Reads until the child closes its stdout (0) or an error comes (-1). Emptying the pipe before
    // waitpid matters: a child with more output than the pipe holds would block in its write and
    // never exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Success is a normal exit with status 0. A signal, another exit code or a failed exec gives
    // nullopt, and the text read so far is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// Searches depth first: an item is compared before its SubItems, and those before its next
// sibling, so with equal IDs the first in that order wins. The pointer leads into the given list
// and is valid only while its owner lives. Null means that no level holds the ID.
const TInfo2Item* FindEntry(const TInfo2Items& items, const std::string& id) {
    for (int i = 0; i < items.Count(); ++i) {
        const TInfo2Item& item = items[i];
        if (item.ID == id) return &item;
        if (const TInfo2Item* found = FindEntry(item.SubItems, id)) return found;
    }
    return nullptr;
}

// Every text the entry holds, as the editor's rows show them.
std::set<std::string> EntryTexts(const TInfo2Item& item) {
    // A set tells whether a text is stored somewhere in the entry, not in which field, and equal
    // texts fall together. CompareWithFile can rely on it because AddEntry numbers most of its
    // texts, which keeps them apart.
    std::set<std::string> texts{item.ID,       item.GetLogin(), item.GetPass(), item.GetURL(),
                                item.Category, item.Tags(),     item.ParamStr()};
    for (int i = 0; i < item.Fields.Count(); ++i) texts.insert(item.Fields[i].GetValue());
    return texts;
}

// What a person typed into one entry.
struct TTypedEntry {
    // The menu item that was picked. With " entry" added it is also the description typed, so
    // "PuTTY" is later looked up in the file as "PuTTY entry".
    std::string TypeCaption;
    TInfoClass Class;
    // Keyed by the input's objectName. When the generator ran, the text under edtPassword is what
    // was typed before it, which the file must no longer hold.
    std::map<std::string, std::string> Texts;   // input -> text
    std::map<std::string, std::string> Combos;  // combo -> the item left chosen
    int ComboIndexes = 0;                       // how many items were chosen in all
    bool Generated = false;
};

// The steps the roads share. A helper first waits for the window or widget it needs, then sends
// keys and clicks, and in most cases waits for the effect. AddEntry returns a record of what it
// typed, Save puts it on disk, and CompareWithFile holds the record against the file. An ASSERT in
// a helper leaves only that helper, so a test asks HasFatalFailure or HasFailure afterwards.
class Roads : public TUsageSession {
protected:
    // Runs on through the entries of one test, so a number is not used twice there. GoogleTest
    // builds a new fixture for each test, which starts it at 0 again.
    int FTypedCount = 0;
    std::string DatabaseFolder() { return Dir / "databases"; }
    // The file name follows from the name CreateDatabase types: "Home" becomes Home.pswe, and the
    // tree shows its root as "Home" too. The roads look for these texts, so they change together.
    std::string DatabasePath() { return DatabaseFolder() + "/Home.pswe"; }

    // Needs three things at once: the folder tree is shown, the window is active so that keys
    // reach it, and the title names the file. The title is searched and not compared whole,
    // because a star may stand before the name.
    TScreen WaitForMainWindowWithDatabase() {
        return WaitFor("the main window with the database", [](const TScreen& s) {
            const Json* w = s.Window("frmPassMain");
            return w && s.Named("vtFolders", w) && s.ActiveWindow() == "frmPassMain" &&
                   (*w)["title"].get<std::string>().find("Home.pswe") != std::string::npos;
        });
    }

    // From the main window: the Database Manager, the chosen folder, New, the
    // name and the password typed twice, and the warning answered.
    void CreateDatabase() {
        // The caller has already asked for the Database Manager, by the start screen's button or
        // File > New. The folder is created first because the path typed below must lead to one
        // that exists.
        std::filesystem::create_directories(DatabaseFolder());
        WaitForActive("frmOpenPasswordFile");
        // The slash at the end marks the path as a folder, and Return takes the manager there
        // before New is clicked, so the new file lands in the test's own folder.
        FillNamed("cbLocalPath", DatabaseFolder() + "/", "frmOpenPasswordFile");
        Keys("Return");
        ClickCaption("New", "frmOpenPasswordFile");
        WaitForActive("frmNewFile");
        FillNamed("edbListName", "Home", "frmNewFile");
        FillNamed("edbEnterPassword", kMasterPassword, "frmNewFile");
        FillNamed("edbRetypePassword", kMasterPassword, "frmNewFile");
        ClickNamed("bbnOk", "frmNewFile");
        // "Are you sure that you will remember this master password": yes.
        WaitForActive("MessageDlg");
        ClickCaption("Yes", "MessageDlg");
        WaitForMainWindowWithDatabase();
        // A failure here returns from this method only, and the test would go on without a
        // database. That is why the callers ask HasFatalFailure straight after the call.
        ASSERT_TRUE(std::filesystem::exists(DatabasePath()));
    }

    // Types without a click, so the prompt's input must have the focus already; the enabled OK
    // button is the sign that the prompt takes input. It does not wait for the prompt to close,
    // since a wrong password brings a message instead: the caller waits for the outcome it
    // expects.
    void TypeMasterPassword(const std::string& password) {
        WaitForActive("frmPasswordFilePrompt");
        WaitFor("the prompt ready", [](const TScreen& s) {
            const Json* w = s.Window("frmPasswordFilePrompt");
            const Json* ok = w ? s.Named("btnOK", w) : nullptr;
            return ok && (*ok)["enabled"].get<bool>();
        });
        Type(password);
        Keys("Return");
    }

    // The main window must be active, as the shortcut goes to whatever has the keyboard. The wait
    // ends once the title no longer begins with a star: "*Home.pswe" gives rfind 0 and waits on,
    // "Home.pswe" gives npos and ends it. Without unsaved changes it ends at once.
    void Save() {
        Keys("ctrl+s");
        WaitFor("the database saved", [](const TScreen& s) {
            const Json* w = s.Window("frmPassMain");
            // The title's star marks unsaved changes.
            return w && (*w)["title"].get<std::string>().rfind("*", 0) != 0;
        });
    }

    // The generator takes its randomness from the mouse moved over its area.
    void MoveMouseUntilGenerated() {
        TScreen s = WaitForActive("frmRandPass");
        // At most 60 sweeps of 40 moves with 12 ms after each, so about half a second a sweep and
        // half a minute in all before the helper gives up.
        for (int sweep = 0; sweep < 60; ++sweep) {
            // Looked up again in each sweep, because the pointer leads into s and s is replaced
            // after the moves. The numbers are copied out before that happens.
            const Json* area = s.Named("MatrixGenerator", s.Window("frmRandPass"));
            ASSERT_NE(area, nullptr);
            const Json& r = (*area)["shown"];
            const int x = r["x"].get<int>(), y = r["y"].get<int>(), w = r["w"].get<int>(), h = r["h"].get<int>();
            for (int i = 0; i < 40; ++i) {
                // The steps of 37 and 23 wrap round inside the area, and the sweep number shifts
                // the start. In an area 204 wide the offsets of the first sweep are 2, 39, 76 and
                // so on; the seventh wraps to 2 + 222 % 200 = 24. They stay between 2 and w - 3,
                // and max(1, ...) keeps the divisor above zero in a tiny area.
                MoveTo(x + 2 + (i * 37 + sweep * 11) % std::max(1, w - 4), y + 2 + (i * 23 + sweep * 7) % std::max(1, h - 4));
                std::this_thread::sleep_for(std::chrono::milliseconds(12));
            }
            s = Snapshot();
            const Json* ok = s.Named("btnOk", s.Window("frmRandPass"));
            if (ok && (*ok)["enabled"].get<bool>()) return;
            // A full password the policy refuses: the user clears it and moves on.
            const Json* clear = s.Named("btnClear", s.Window("frmRandPass"));
            // Clears on odd sweeps only, so after a clear two sweeps of movement pass before the
            // next one. The click comes before the new snapshot because clear points into the old
            // one.
            if (clear && (*clear)["enabled"].get<bool>() && sweep % 2 == 1) {
                ClickWidget(*clear);
                s = Snapshot();
            }
        }
        ADD_FAILURE() << "the generator never made a password\n" << s.Text();
    }

    // Options through its dialog: the clipboard is cleared after the shortest time it allows.
    void SetShortClipboardTime() {
        // Expects the main window with English captions, since it finds the button by its text. It
        // leaves ten seconds set, and the later wait for a cleared clipboard is measured against
        // that.
        ClickCaption("Options", "frmPassMain");
        WaitForActive("frmOptions");
        ClickNamed("btnClipboard", "frmOptions");
        TScreen s = WaitFor("the clipboard page", [](const TScreen& sc) { return sc.Named("dtDeleteClipbroad") != nullptr; });
        // A click toggles the box, so it is clicked only when it is not checked yet.
        if (const Json* check = s.Named("chkDelFromClip"); check && !(*check)["checked"].get<bool>())
            ClickNamed("chkDelFromClip", "frmOptions");
        // Seconds first, then the minutes: the picker refuses less than ten seconds on the way.
        FocusNamed("dtDeleteClipbroad", "frmOptions");
        // Home goes to the hours, the first part of the time, and each Tab moves one part on, so
        // two of them reach the seconds. shift+Tab then goes back from the seconds to the minutes.
        Keys("Home");
        Keys("Tab");
        Keys("Tab");
        Type("10");
        Keys("shift+Tab");
        Type("00");
        // The value is read from the control before OK is clicked, so a time the picker refused
        // shows up here and not later as a clipboard that stays full.
        s = Snapshot();
        ASSERT_NE(s.Named("dtDeleteClipbroad"), nullptr);
        EXPECT_NE(TextOf(*s.Named("dtDeleteClipbroad")).find("0 h 00 min 10 sec"), std::string::npos)
            << TextOf(*s.Named("dtDeleteClipbroad"));
        ClickNamed("OkBitBtn", "frmOptions");
        WaitForWindowGone("frmOptions");
    }

    // Matches a whole cell in any column, so "Password" does not find "Password entry". Only rows
    // with a position count, because the callers click them. The result points into s and must not
    // outlive that snapshot; null means no list or no such row.
    const Json* EntryRow(const TScreen& s, const std::string& text) {
        const Json* list = s.Named("vtEntries");
        if (!list) return nullptr;
        for (const Json& r : (*list)["rows"])
            for (const Json& t : r["texts"])
                if (t.get<std::string>() == text && r.contains("y")) return &r;
        return nullptr;
    }

    // Keeps only cells with " entry" in them, the ending AddEntry gives its descriptions, so other
    // rows do not count. Rows too short for the column are passed over. A missing list gives the
    // same empty result as an empty one.
    std::vector<std::string> EntryDescriptions(const TScreen& s, int column) {
        std::vector<std::string> out;
        const Json* list = s.Named("vtEntries");
        if (!list) return out;
        for (const Json& r : (*list)["rows"])
            if (r["texts"].size() > static_cast<size_t>(column)) {
                const std::string t = r["texts"][column];
                if (t.find(" entry") != std::string::npos) out.push_back(t);
            }
        return out;
    }

    // The wait's condition also stores the row's position, and the click uses the values of the
    // poll that succeeded. Nothing is scrolled here: an entry out of sight runs into the timeout,
    // so the roads narrow a long list by the quick search first.
    void ClickEntry(const std::string& text, bool twice = false) {
        int x = 0, y = 0;
        WaitFor("the entry " + text + " in the list", [&](const TScreen& s) {
            const Json* row = EntryRow(s, text);
            if (!row) return false;
            x = (*row)["x"].get<int>();
            y = (*row)["y"].get<int>();
            // Only a row in sight can be clicked.
            const Json& r = (*s.Named("vtEntries"))["shown"];
            // The row must lie more than 30 pixels below the top of the list's shown area and more
            // than 20 above its bottom. With the area at y 100 and 300 high, rows from 131 to 379
            // are accepted.
            return y > r["y"].get<int>() + 30 && y < r["y"].get<int>() + r["h"].get<int>() - 20;
        });
        if (twice)
            DoubleClick(x, y);
        else
            Click(x, y);
    }

    // A folder of the tree, in the main window or in the window named.
    void ClickFolder(const std::string& text, const char* window = nullptr) {
        // With a window named, only the tree inside it counts. The top bar's drop-down has a
        // vtFolders of its own beside the main window's, and without the scope the click could go
        // to the wrong one.
        int x = 0, y = 0;
        WaitFor("the folder " + text, [&](const TScreen& s) {
            const Json* in = window ? s.Window(window) : nullptr;
            const Json* tree = window ? (in ? s.Named("vtFolders", in) : nullptr) : s.Named("vtFolders");
            if (!tree) return false;
            for (const Json& r : (*tree)["rows"])
                if (r["texts"][0].get<std::string>() == text && r.contains("y")) {
                    x = r["x"].get<int>();
                    y = r["y"].get<int>();
                    return true;
                }
            return false;
        });
        Click(x, y);
    }

    // The items of File > Open recent, the menu closed again.
    std::vector<std::string> RecentItems() {
        // Only reads the list: two Escapes close the submenu and then the File menu, and the last
        // wait makes sure that the next click does not land in a menu still open.
        PickMenu("frmPassMain", {"File", "Open recent"});
        std::vector<std::string> items;
        WaitFor("the recent list open", [&](const TScreen& sc) {
            // The File menu is open too and is left out by its name, so the other open menu is the
            // recent list. The items are added only in the poll that returns true; filling them in
            // earlier polls would store them more than once.
            for (const Json& w : sc.Root()["windows"])
                if (w.value("menu", false) && w.value("objectName", "") != "miFile") {
                    for (const Json& a : w["actions"])
                        if (!a.value("separator", false)) items.push_back(a.value("text", ""));
                    return true;
                }
            return false;
        });
        Keys("Escape");
        Keys("Escape");
        WaitFor("the menus closed", [](const TScreen& sc) {
            for (const Json& w : sc.Root()["windows"])
                if (w.value("menu", false)) return false;
            return true;
        });
        return items;
    }

    // Clicks the database named in File > Open recent.
    void OpenRecent(const std::string& name) {
        // The item is matched by a part of its text, so a path around the name does no harm, and
        // it must have a position to be clicked. The click only starts the opening: the caller
        // goes on with the password prompt.
        PickMenu("frmPassMain", {"File", "Open recent"});
        int x = 0, y = 0;
        WaitFor("the database in the recent list", [&](const TScreen& sc) {
            for (const Json& w : sc.Root()["windows"])
                if (w.value("menu", false))
                    for (const Json& a : w["actions"])
                        if (a.value("text", "").find(name) != std::string::npos && a.contains("x")) {
                            x = a["x"].get<int>();
                            y = a["y"].get<int>();
                            return true;
                        }
            return false;
        });
        Click(x, y);
    }

    // Reads the setting as the dialog shows it and leaves by Cancel, so looking changes nothing.
    // After a restart this shows whether the value was kept.
    std::string ClipboardTimeInOptions() {
        ClickCaption("Options", "frmPassMain");
        WaitForActive("frmOptions");
        ClickNamed("btnClipboard", "frmOptions");
        TScreen s = WaitFor("the clipboard page", [](const TScreen& sc) { return sc.Named("dtDeleteClipbroad") != nullptr; });
        const std::string text = TextOf(*s.Named("dtDeleteClipbroad"));
        ClickNamed("CancelBitBtn", "frmOptions");
        WaitForWindowGone("frmOptions");
        return text;
    }

    // Clicks 6 pixels inside the right edge at half the height: a button at x 100, y 40, 60 wide
    // and 24 high is hit at (154, 52). The menu is left open, so PickPopupItem has to follow.
    void OpenNewEntryMenu() {
        TScreen s = WaitFor("the New button", [](const TScreen& sc) { return sc.Named("tbMain1") != nullptr; });
        const Json* button = s.Named("tbMain1");
        ASSERT_NE(button, nullptr);
        const Json& r = (*button)["shown"];
        // The arrow beside "New".
        Click(r["x"].get<int>() + r["w"].get<int>() - 6, r["y"].get<int>() + r["h"].get<int>() / 2);
    }

    // Works in two waits: the first finds the tab and its place, the second holds the caller back
    // until the bar reports that tab as current. Without the second, the next step could still see
    // the widgets of the old page.
    void ClickTab(const std::string& window, const std::string& caption) {
        int x = 0, y = 0, index = -1;
        const auto tabBar = [&](const TScreen& s) {
            const Json* w = s.Window(window);
            return w ? s.Find([](const Json& c) { return c.value("class", "") == "QTabBar"; }, w) : nullptr;
        };
        WaitFor("the tab " + caption, [&](const TScreen& s) {
            const Json* bar = tabBar(s);
            if (!bar) return false;
            for (size_t i = 0; i < (*bar)["tabs"].size(); ++i) {
                const Json& t = (*bar)["tabs"][i];
                // Caption takes the mnemonic's ampersand away before the comparison, and a hidden
                // tab is passed over because it has no place to click. The index kept here is the
                // one the second wait looks for.
                if (Caption(t.value("text", "")) == caption && t.value("visible", false)) {
                    x = t["x"].get<int>();
                    y = t["y"].get<int>();
                    index = static_cast<int>(i);
                    return true;
                }
            }
            return false;
        });
        Click(x, y);
        WaitFor("the page " + caption, [&](const TScreen& s) {
            const Json* bar = tabBar(s);
            return bar && (*bar)["currentIndex"].get<int>() == index;
        });
    }

    // Every combo of the page in view, each item in turn; the last item stays.
    void ChooseEveryComboItem(const std::string& page, TTypedEntry& entry) {
        // The page must be in view already, since a snapshot holds visible widgets only. For the
        // last item to stay chosen the items are taken in ascending order, and that item's text is
        // what goes into entry.Combos.
        TScreen s = Snapshot();
        const Json* scope = s.Named(page);
        ASSERT_NE(scope, nullptr) << page;
        // Names and item counts are collected first, then each combo is looked up again by name
        // while it is used, as choosing an item can change the form. Combos without a name cannot
        // be found again and are left out, as are disabled ones.
        std::vector<std::pair<std::string, int>> combos;
        for (const Json* c : s.All([](const Json& w) { return w.value("class", "") == "QComboBox"; }, scope))
            if ((*c)["enabled"].get<bool>() && !(*c)["objectName"].get<std::string>().empty())
                combos.push_back({(*c)["objectName"], static_cast<int>((*c)["items"].size())});
        for (const auto& [name, count] : combos) {
            for (int i = 0; i < count; ++i) {
                ChooseComboItem(name, i, "frmNewModPasswd");
                ++entry.ComboIndexes;
                // Stops at the first failure of the test; each further choice could otherwise wait
                // out its own timeout.
                if (HasFailure()) return;
            }
            // Taken anew, because s still shows the combos as they were before. Three items must
            // leave index 2. For an empty combo the loop does not run and the expected index is
            // -1, which is what Qt gives for no choice.
            TScreen after = Snapshot();
            const Json* combo = after.Named(name, after.Window("frmNewModPasswd"));
            ASSERT_NE(combo, nullptr) << name << " is gone after its items were chosen";
            EXPECT_EQ((*combo)["currentIndex"].get<int>(), count - 1) << name;
            entry.Combos[name] = TextOf(*combo);
        }
    }

    // Fills one entry in a fixed order: texts, combos, the generator, then the other pages, then
    // OK. The result is what CompareWithFile expects in the file. The entry is only in the open
    // database afterwards; Save has to follow before the file is read.
    TTypedEntry AddEntry(const std::string& typeCaption, TInfoClass cls, bool everyPage) {
        TTypedEntry entry{typeCaption, cls, {}, {}, 0, false};
        OpenNewEntryMenu();
        PickPopupItem(typeCaption);
        // This snapshot is kept to the end, because page and the inputs found below point into it.
        // It may grow old, since FillNamed and ClickNamed look up the positions afresh.
        TScreen s = WaitForActive("frmNewModPasswd");
        const Json* page = s.Named("tsGeneral");
        if (!page) {
            ADD_FAILURE() << "no general page for " << typeCaption;
            return entry;
        }
        // Every input of the general page gets its own text.
        int& n = FTypedCount;
        // Takes the enabled, writable inputs whose name begins with "edt", both plain and password
        // inputs. Line edits with other names, or none, are left alone.
        for (const Json* e : s.All(
                 [](const Json& w) {
                     const std::string cls = w.value("class", "");
                     const std::string name = w.value("objectName", "");
                     return (cls == "QLineEdit" || cls == "nv::TPasswordEditXP") && name.rfind("edt", 0) == 0 &&
                            w.value("enabled", false) && !w.value("readOnly", false);
                 },
                 page)) {
            const std::string name = (*e)["objectName"];
            // Most texts are the name without "edt" and a running number: edtUser as the seventh
            // input counted gets "User-7". The description is fixed because the entry is found by
            // it, and the port and the IBAN get values of the form such a field asks for.
            std::string text = name == "edtDescription" ? typeCaption + " entry"
                               : name == "edtPuTTyPort" ? "2222"
                               : name == "edtECIBAN"    ? "DE44500105175407324931"
                                                        : name.substr(3) + "-" + std::to_string(++n);
            FillNamed(name, text, "frmNewModPasswd");
            entry.Texts[name] = text;
        }
        ChooseEveryComboItem("tsGeneral", entry);
        // The generator comes after the typing, so it has to replace a password that is already
        // there. Types without this button keep the typed one, and entry.Generated tells
        // CompareWithFile which case it has.
        if (s.Named("btnGenerate", page)) {
            // The generator beside the password fills it.
            ClickNamed("btnGenerate", "frmNewModPasswd");
            MoveMouseUntilGenerated();
            ClickNamed("btnOk", "frmRandPass");
            WaitForWindowGone("frmRandPass");
            entry.Generated = true;
        }
        if (everyPage) {
            for (const char* tab : {"Additional", "History"}) {
                ClickTab("frmNewModPasswd", tab);
                // PageControl holds the pages, and a snapshot shows only the one in view, so the
                // same name covers the combos of whichever tab was just clicked.
                ChooseEveryComboItem("PageControl", entry);
            }
            ClickTab("frmNewModPasswd", "General");
        }
        ClickNamed("btnOK", "frmNewModPasswd");
        WaitForWindowGone("frmNewModPasswd");
        return entry;
    }

    // The program's own file dialog: the whole path typed into its name field.
    void ChooseFile(const std::string& path) {
        // Expects the dialog to be on its way already. Waiting until it is gone keeps the next
        // keys from landing in it.
        WaitForActive("QFileDialog");
        FillNamed("fileNameEdit", path, "QFileDialog");
        Keys("Return");
        WaitForWindowGone("QFileDialog");
    }

    // The file tools show their last card, titled with the program's name alone.
    void WaitForFileToolsDone(unsigned long window) {
        // The file tools have no snapshot, so their title is the only sign: while it is empty or
        // holds " - ", as in " - Encrypt", the work goes on. The title is read every 40 ms until a
        // deadline of 60 seconds, taken from the steady clock, which a change of the system time
        // does not move.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (std::string t = OtherWindowTitle(window); t.empty() || t.find(" - ") != std::string::npos;
             t = OtherWindowTitle(window)) {
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "the file tools did not finish: " << OtherWindowTitle(window);
                // The failure is recorded in the line before, and the exception ends the whole
                // test; a plain return would let the caller go on to a file that is not finished.
                throw TRoadStopped();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    }

    // Reads the file on disk and not the program's state, so it must come after Save. An entry
    // that is missing ends the comparison, because its fields could not be read; a wrong field is
    // noted and the rest is still checked.
    void CompareWithFile(const std::vector<TTypedEntry>& typed) {
        std::unique_ptr<TPassFile> db;
        ASSERT_NO_THROW(db = ReadDatabase(DatabasePath(), kMasterPassword));
        for (const TTypedEntry& t : typed) {
            const TInfo2Item* item = FindEntry(db->Passwords, t.TypeCaption + " entry");
            ASSERT_NE(item, nullptr) << t.TypeCaption;
            EXPECT_EQ(item->InfoClass(), t.Class) << t.TypeCaption;
            const std::set<std::string> texts = EntryTexts(*item);
            for (const auto& [name, text] : t.Texts) {
                // The typed password was replaced by the generator, so it is not looked for; the
                // block below checks the new one instead.
                if (t.Generated && (name == "edtPassword")) continue;
                EXPECT_TRUE(texts.count(text)) << t.TypeCaption << ": " << name << " = " << text << " is not in the file";
            }
            if (t.Generated) {
                EXPECT_GE(item->GetPass().size(), 8u) << t.TypeCaption << ": no generated password";
                // A length of eight alone could also come from the typed text. This shows that the
                // generator's password took its place.
                if (auto typedPass = t.Texts.find("edtPassword"); typedPass != t.Texts.end()) {
                    EXPECT_NE(item->GetPass(), typedPass->second) << t.TypeCaption << ": the generator left the typed password";
                }
            }
            // Of the combos chosen, the category is compared by its text and the importance by its
            // number. A type whose form lacks one of them has no record of it, and the check is
            // left out.
            if (auto it = t.Combos.find("cbCategory"); it != t.Combos.end()) {
                EXPECT_EQ(item->Category, it->second) << t.TypeCaption;
            }
            if (t.Combos.count("cbImportance")) {
                EXPECT_EQ(item->Importance, 2) << t.TypeCaption;
            }
        }
    }
};

// One long road through two runs of the program in the same profile. The first creates the
// database, adds an entry of each type and a document, saves and prints; the second finds the file
// in the recent list, browses, sorts, searches, copies and locks. Later steps build on the entries
// and the clipboard time of earlier ones, so their order cannot be changed freely.
TEST_F(Roads, FromTheFirstStartToTheExit) {
    StartProgram();
    // The first start: the product's name and the way in.
    TScreen s = WaitFor("the start screen", [](const TScreen& sc) {
        const Json* open = sc.Named("Button1");
        const Json* title = sc.Named("Label1");
        return open && title && TextOf(*title).find("Norvane") != std::string::npos && !TextOf(*open).empty();
    });
    Screenshot("start-screen");
    // The Database Manager is opened by the start screen's button and cancelled, then reached
    // again through File > New, so both ways in are used before CreateDatabase takes over.
    ClickNamed("Button1", "frmPassMain");
    WaitForActive("frmOpenPasswordFile");
    ClickNamed("btnCancel", "frmOpenPasswordFile");
    WaitForWindowGone("frmOpenPasswordFile");
    PickMenu("frmPassMain", {"File", "New"});
    CreateDatabase();
    if (HasFatalFailure()) return;

    // Each caption is the text of an item in the New menu, paired with the class the saved entry
    // must have. The two need not resemble each other: "Banking" is stored as icECCard.
    const std::vector<std::pair<std::string, TInfoClass>> types = {
        {"Password", icPassword},         {"Credit Card", icCreditCard}, {"Software License", icLicense},
        {"Identity", icIdentity},         {"Information", icInformation}, {"Banking", icECCard},
        {"Remote Desktop Connection", icRDP}, {"PuTTY", icPuTTy},       {"TeamViewer", icTeamViewer},
        {"Encrypted File", icEncryptedFile}};
    std::vector<TTypedEntry> typed;
    for (const auto& [caption, cls] : types) {
        // Only the Password entry also goes through the Additional and History pages; the other
        // types stay on the general page.
        typed.push_back(AddEntry(caption, cls, cls == icPassword));
        if (HasFailure()) return;
    }
    // A document: the file chosen in the file dialog; the entry is named after the document.
    const std::string letter = Dir / "letter.txt";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the dialog picks the file.
    std::ofstream(letter) << "Dear reader,\nthis is a letter.\n";
    OpenNewEntryMenu();
    PickPopupItem("Document");
    WaitForActive("QFileDialog");
    FillNamed("fileNameEdit", letter, "QFileDialog");
    Keys("Return");
    WaitForWindowGone("QFileDialog");
    // The editor is recognised by what it is, not by its name: a modal window other than the main
    // one that has a description input. Its name is then taken from the snapshot for the steps
    // that follow.
    TScreen editor = WaitFor("the document's editor", [](const TScreen& sc) {
        const std::string modal = sc.Root().value("modalWindow", "");
        return !modal.empty() && modal != "frmPassMain" && sc.Named("edtDescription", sc.Window(modal));
    });
    const std::string documentWindow = editor.Root().value("modalWindow", "");
    EXPECT_EQ(TextOf(*editor.Named("edtDescription", editor.Window(documentWindow))), "letter.txt");
    Screenshot("document");
    {
        TScreen sc = Snapshot();
        // The forms spell the name of their OK button in different ways, so three spellings are
        // accepted, within the document's window only.
        const Json* ok = sc.Find([](const Json& w) {
            const std::string n = w.value("objectName", "");
            return w.value("class", "") == "QPushButton" && (n == "btnOK" || n == "btnOk" || n == "bbnOk");
        }, sc.Window(documentWindow));
        ASSERT_NE(ok, nullptr) << sc.Text();
        ClickWidget(*ok);
    }
    WaitForWindowGone(documentWindow);

    Screenshot("entries");
    Save();
    CompareWithFile(typed);
    {
        std::unique_ptr<TPassFile> db = ReadDatabase(DatabasePath(), kMasterPassword);
        // Two things are checked: the entry is in the list with the document class, and its
        // content is in the container. The first alone would pass for an entry whose document was
        // never stored.
        const TInfo2Item* document = FindEntry(db->Passwords, "letter.txt");
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->InfoClass(), icDocument);
        TCurFile file;
        file.LocalFileName = DatabasePath();
        file.FileType = ftPSWE;
        EXPECT_TRUE(file.IsDocumentInDB(*document)) << "the document is not in the container";
    }
    if (HasFailure()) return;

    // Print: the master password again, then the dialog with its preview of
    // every entry; where no printer is set up, Print says so.
    Keys("ctrl+p");
    WaitForActive("frmAskPassword");
    Type(kMasterPassword);
    Keys("Return");
    WaitFor("the print dialog's preview", [](const TScreen& sc) {
        const Json* w = sc.Window("frmHTMLReport");
        return w && sc.Named("GDIPages", w) && sc.Named("btnPrint", w);
    });
    Screenshot("print");
    ClickNamed("btnPrint", "frmHTMLReport");
    // Waits for either outcome at once, since which one comes depends on the machine: a message
    // box without a printer, the print dialog with one. The branch below closes whichever came.
    TScreen printed = WaitFor("the printer's answer", [](const TScreen& sc) {
        return sc.Named("qt_msgbox_label") != nullptr || sc.Window("QPrintDialog") != nullptr;
    });
    if (const Json* label = printed.Named("qt_msgbox_label")) {
        EXPECT_EQ(TextOf(*label), "No printer driver is currently installed.");
        Keys("Return");
    } else {
        Keys("Escape");  // a machine with a printer shows the system's print dialog
    }
    WaitForActive("frmHTMLReport");
    ClickNamed("btnCancel", "frmHTMLReport");
    WaitForWindowGone("frmHTMLReport");

    PickMenu("frmPassMain", {"File", "Exit"});
    // Exit code 0 means the program ended by itself and without an error. It must be gone before
    // the next start, which would otherwise meet a running program.
    ASSERT_EQ(WaitProgramEnd(), 0);

    // The next start: the database from the recent list, a wrong password first.
    StartProgram();
    // The start may show the main window or the password prompt first, so the wait accepts both;
    // asking for one of them alone could time out on a good start.
    TScreen started = WaitFor("the main window or the prompt", [](const TScreen& sc) {
        return sc.Window("frmPassMain") != nullptr || sc.Window("frmPasswordFilePrompt") != nullptr;
    });
    if (started.Window("frmPasswordFilePrompt")) {
        // The last database is offered at once: the user goes through the menu instead.
        ClickCaption("Cancel", "frmPasswordFilePrompt");
        WaitForWindowGone("frmPasswordFilePrompt");
        WaitForActive("frmPassMain");
    }
    OpenRecent("Home.pswe");
    TypeMasterPassword("not-the-password");
    // The refusal has to be seen and closed before the right password is typed, as the message box
    // holds the keyboard until then.
    TScreen refused = WaitFor("the wrong password's message", [](const TScreen& sc) {
        return sc.Find([](const Json& w) { return w.value("objectName", "") == "qt_msgbox_label"; }) != nullptr;
    });
    const std::string message = TextOf(*refused.Named("qt_msgbox_label"));
    // Searching for "assword" accepts the word with a capital or a small first letter.
    EXPECT_NE(message.find("assword"), std::string::npos) << message;
    Keys("Return");
    TypeMasterPassword(kMasterPassword);
    WaitForMainWindowWithDatabase();

    // Browse: the Recycle Bin is empty, the root lists its entries.
    ClickFolder("Recycle Bin");
    // An empty column alone could mean that the list is not there at all; the click on "Home" that
    // follows shows that the list does fill.
    WaitFor("the empty Recycle Bin", [&](const TScreen& sc) { return EntryDescriptions(sc, 2).empty() && !EntryRow(sc, "Password entry"); });
    ClickFolder("Home");
    WaitFor("the entries of the root", [&](const TScreen& sc) { return EntryRow(sc, "Password entry") != nullptr; });

    // Sort by a column header click, both ways.
    TScreen before = Snapshot();
    const Json* list = before.Named("vtEntries");
    ASSERT_NE(list, nullptr);
    // A position of 0 and a section of -1 mean that the column was not found; the ASSERT_GT below
    // stops the road in that case instead of clicking in the corner.
    int hx = 0, hy = 0, section = -1;
    for (size_t c = 0; c < (*list)["headers"].size(); ++c)
        if ((*list)["headers"][c]["text"] == "Description") {
            hx = (*list)["headers"][c]["x"].get<int>();
            hy = (*list)["headers"][c]["y"].get<int>();
            // The section is kept because the snapshot names the sorted column by that number,
            // which need not be the header's place in the array.
            section = (*list)["headers"][c]["section"].get<int>();
        }
    ASSERT_GT(hx, 0) << before.Text();
    bool ascending = false;
    Click(hx, hy);
    WaitFor("the list sorted by description", [&](const TScreen& sc) {
        const Json* l = sc.Named("vtEntries");
        if (!l || (*l)["sortColumn"].get<int>() != section) return false;
        // Which way the first click sorts is not laid down here, only recorded. The second click
        // must then give the opposite, whichever came first.
        ascending = (*l)["sortAscending"].get<bool>();
        return true;
    });
    // A second click at once would be a double click.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Click(hx, hy);
    WaitFor("the list sorted the other way", [&](const TScreen& sc) {
        const Json* l = sc.Named("vtEntries");
        return l && (*l)["sortColumn"].get<int>() == section && (*l)["sortAscending"].get<bool>() != ascending &&
               EntryRow(sc, "Password entry") && EntryRow(sc, "TeamViewer entry");
    });

    // Quick search.
    FillNamed("edtSearch", "PuTTY", "frmPassMain");
    WaitFor("the search's result", [&](const TScreen& sc) {
        return EntryRow(sc, "PuTTY entry") != nullptr && EntryRow(sc, "Identity entry") == nullptr;
    });
    FillNamed("edtSearch", "", "frmPassMain");
    Keys("Escape");
    WaitFor("the whole list again", [&](const TScreen& sc) { return EntryRow(sc, "Identity entry") != nullptr; });

    // Copy the user name and the password; the clipboard is cleared after the set time.
    SetShortClipboardTime();
    // The login and the password are taken from the saved file, because the generator made the
    // password and the test never saw it. The entry pointer leads into saved, which therefore has
    // to live until the clipboard checks are through.
    std::unique_ptr<TPassFile> saved = ReadDatabase(DatabasePath(), kMasterPassword);
    const TInfo2Item* password = FindEntry(saved->Passwords, "Password entry");
    ASSERT_NE(password, nullptr);
    FillNamed("edtSearch", "Password entry", "frmPassMain");
    // "Identity entry" has to be gone as well: "Password entry" is in the whole list too, so its
    // row alone would not show that the search has run.
    WaitFor("the search's result", [&](const TScreen& sc) { return EntryRow(sc, "Password entry") && !EntryRow(sc, "Identity entry"); });
    ClickEntry("Password entry");
    ClickNamed("tbSmall2", "frmPassMain");
    // The condition ignores the snapshot and asks the clipboard at each poll, since the copy may
    // arrive a little after the click.
    WaitFor("the user name in the clipboard", [&](const TScreen&) { return Clipboard() == password->GetLogin(); });
    ClickNamed("tbSmall3", "frmPassMain");
    WaitFor("the password in the clipboard", [&](const TScreen&) { return Clipboard() == password->GetPass(); });
    // Ten seconds are set, and 25 are allowed, which leaves room for a slow machine. Any content
    // other than the password ends the wait.
    WaitFor("the clipboard cleared", [&](const TScreen&) { return Clipboard() != password->GetPass(); }, 25000);
    FillNamed("edtSearch", "Credit Card entry", "frmPassMain");
    WaitFor("the search's result", [&](const TScreen& sc) { return EntryRow(sc, "Credit Card entry") && !EntryRow(sc, "Password entry"); });

    // Open an entry and OK without a change: the file stays as it was. A double
    // click on a search result shows the entry in its folder; there it opens.
    const std::string bytes = FileBytes(DatabasePath());
    ClickEntry("Credit Card entry", true);
    // "Credit Card entry" was in the search result already, so its row proves little. The path,
    // the current row and the return of "Identity entry" together show that the search has given
    // way to the folder.
    WaitFor("the entry shown in its folder", [&](const TScreen& sc) {
        const Json* path = sc.Named("edtPath");
        const Json* row = EntryRow(sc, "Credit Card entry");
        const Json* header = sc.Named("lblDetailHeader");
        return path && TextOf(*path) == "Home" && row && row->value("current", false) && EntryRow(sc, "Identity entry") &&
               header && TextOf(*header) == "Credit Card entry";
    });
    // A second click at once would count with the double click.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ClickEntry("Credit Card entry", true);
    TScreen opened = WaitForActive("frmNewModPasswd");
    EXPECT_EQ(TextOf(*opened.Named("edtDescription", opened.Window("frmNewModPasswd"))), "Credit Card entry");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    // Return on the selected entry opens it as well.
    WaitFor("the list with the focus", [](const TScreen& sc) {
        return sc.ActiveWindow() == "frmPassMain" && sc.Root().value("focusName", "") == "vtEntries";
    });
    Keys("Return");
    opened = WaitForActive("frmNewModPasswd");
    EXPECT_EQ(TextOf(*opened.Named("edtDescription", opened.Window("frmNewModPasswd"))), "Credit Card entry");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    TScreen after = WaitForActive("frmPassMain");
    // rfind gives 0 only for a title that begins with a star, so any other result means the
    // database counts as unchanged.
    EXPECT_NE((*after.Window("frmPassMain"))["title"].get<std::string>().rfind("*", 0), 0u) << "OK without a change marked the database changed";
    EXPECT_EQ(FileBytes(DatabasePath()), bytes);

    // Lock and unlock. No tray here: the locked window stays in sight, its title
    // and start screen telling the lock.
    const auto lockedInSight = [](const TScreen& sc) {
        const Json* w = sc.Window("frmPassMain");
        const Json* title = sc.Named("Label1");
        return w && !w->value("minimized", false) && (*w)["title"].get<std::string>().find(" - Locked") != std::string::npos &&
               title && TextOf(*title).find("Locked") != std::string::npos;
    };
    ClickCaption("Lock", "frmPassMain");
    WaitFor("the locked window in sight", lockedInSight);
    Screenshot("locked");
    // The locked window shows the start screen, where the same button that opens a database at
    // first now leads to the password prompt.
    ClickNamed("Button1", "frmPassMain");
    TypeMasterPassword(kMasterPassword);
    WaitForMainWindowWithDatabase();
    WaitFor("the entries after unlocking", [&](const TScreen& sc) { return EntryRow(sc, "Password entry") != nullptr; });

    // Locked again, a second start of the program hands the unlock over and ends.
    ClickCaption("Lock", "frmPassMain");
    WaitFor("the locked window in sight", lockedInSight);
    // The second process must end by itself with 0; -1 would mean that it went on running beside
    // the first. The prompt then comes up without a click on Button1, which shows that the running
    // program got the request.
    EXPECT_EQ(StartAgainBeside(), 0);
    Screenshot("locked-again");
    TypeMasterPassword(kMasterPassword);
    WaitForMainWindowWithDatabase();
    WaitFor("the entries after unlocking", [&](const TScreen& sc) { return EntryRow(sc, "Password entry") != nullptr; });

    PickMenu("frmPassMain", {"File", "Exit"});
    ASSERT_EQ(WaitProgramEnd(), 0);
    // Browsing, sorting, searching, copying and locking have left the file as it was, byte for
    // byte, through to the exit.
    EXPECT_EQ(FileBytes(DatabasePath()), bytes);
}

// One menu item as the user sees it.
struct TMenuItem {
    // Built by CollectMenu from object names and positions, never from captions, which is what
    // makes items comparable between two languages.
    std::string Key;  // menu and action, the same in every language
    std::string Text;
    std::vector<std::string> Shortcuts;
};

// The items of an action list and of its submenus.
void CollectMenu(const Json& actions, const std::string& menu, std::vector<TMenuItem>& out) {
    // Counts before the skip, so separators and hidden actions take a number as well. An unnamed
    // third action of the menu "bar/#1" thus gets the key "bar/#1/#3" even when the second is a
    // separator, and keeps it when an item before it is hidden.
    int index = 0;
    for (const Json& a : actions) {
        ++index;
        if (a.value("separator", false) || !a.value("visible", false)) continue;
        const std::string name = a.value("objectName", "");
        const std::string key = menu + "/" + (name.empty() ? "#" + std::to_string(index) : name);
        out.push_back({key, Caption(a.value("text", "")), a.value("shortcuts", Json::array()).get<std::vector<std::string>>()});
        // The key of the item becomes the menu part of its children, so equal names in two
        // submenus stay apart. The item that opens the submenu is in the list itself too.
        if (a.contains("submenuActions")) CollectMenu(a["submenuActions"], key, out);
    }
}

// Names and words that read the same in the translations.
bool SameInEveryLanguage(const std::string& text) {
    // Compared with the whole caption, so each entry must be the text as Caption returns it, and
    // "Name" does not cover a longer caption with that word in it.
    static const std::set<std::string> allowed = {
        "Norvane", "Dropbox", "Google Drive", "OneDrive", "HiDrive", "Box", "PuTTY", "TeamViewer", "URL", "OK",
        "Internet", "Backup", "Tags", "Code", "Information", "Identity", "Mode", "Service", "Type", "Version",
        "Export", "Import", "Start", "Online", "Offline", "Details", "Favorites", "Design", "Web", "Login", "Text",
        "E-Mail", "PIN", "IBAN", "BIC", "TAN", "ID", "Azure AD", "WebDAV", "FTP", "SFTP", "Add-Ons", "Normal", "Status",
        "Name", "Document", "Options", "Importance", "Description", "Google Chrome", "Mozilla Firefox", "Microsoft Edge", "Opera", "Safari", "Chromium", "Brave"};
    // A caption without a letter, such as a number, has nothing to translate and passes. The cast
    // is needed because isalpha is undefined for the negative values a plain char can have.
    bool letters = false;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) letters = true;
    // File names of the recent list stay as they are.
    return !letters || allowed.count(text) || text.rfind("Norvane", 0) == 0 || text.find('/') != std::string::npos;
}

// Builds on Roads for the walk through the languages. WalkMenus and LiveShortcuts turn what the
// program shows into plain lists, keyed so that they can be compared, and ClickCommandButton and
// SwitchLanguage go by names in place of captions, because captions change with the language.
class MenuRoads : public Roads {
protected:
    // Every menu of the menu bar opened, each submenu shown, and the context
    // menus of the tree, the list and the detail pane.
    std::vector<TMenuItem> WalkMenus() {
        // Needs the main window active and no menu open, and leaves it so: CloseMenus ends each
        // menu before the next is opened. A view that cannot be right-clicked is recorded as a
        // failure and the walk goes on.
        std::vector<TMenuItem> items;
        TScreen s = WaitForActive("frmPassMain");
        const Json* bar = s.Find([](const Json& c) { return c.value("class", "") == "QMenuBar"; }, s.Window("frmPassMain"));
        EXPECT_NE(bar, nullptr);
        if (!bar) return items;
        const Json barActions = (*bar)["actions"];
        int topIndex = 0;
        for (const Json& top : barActions) {
            // The menus of the bar are keyed by position from 1, and the same number less one
            // finds the menu again in the later snapshot.
            const std::string topKey = "bar/#" + std::to_string(++topIndex);
            Click(top["x"].get<int>(), top["y"].get<int>());
            TScreen open = WaitFor("the menu " + top.value("text", ""), [](const TScreen& sc) {
                for (const Json& w : sc.Root()["windows"])
                    if (w.value("menu", false)) return true;
                return false;
            });
            // Submenus fill when they open: each one shown once.
            for (const Json& w : open.Root()["windows"])
                if (w.value("menu", false))
                    for (const Json& a : w["actions"])
                        if (a.contains("submenu") && a.value("visible", false) && a.value("enabled", false) && a.contains("x")) {
                            // Resting the pointer on the item opens its submenu without picking
                            // anything. Disabled or hidden items and those without a place are
                            // passed over.
                            MoveTo(a["x"].get<int>(), a["y"].get<int>());
                            const std::string sub = a["submenu"];
                            WaitFor("the submenu " + a.value("text", ""), [&](const TScreen& sc) {
                                for (const Json& m : sc.Root()["windows"])
                                    if (m.value("menu", false) && m.value("objectName", "") == sub) return true;
                                // A submenu without an object name could not be told from the
                                // others, so the wait for it ends at once instead of running into
                                // the timeout.
                                return sub.empty();
                            }, 30000);
                        }
            // A new snapshot is needed, because the one taken when the menu opened does not have
            // the items that the submenus received since. The collection starts from the bar's own
            // action, so it covers the whole menu with its submenus.
            TScreen walked = Snapshot();
            const Json* b = walked.Find([](const Json& c) { return c.value("class", "") == "QMenuBar"; }, walked.Window("frmPassMain"));
            const Json& now = (*b)["actions"][topIndex - 1];
            if (now.contains("submenuActions")) CollectMenu(now["submenuActions"], topKey, items);
            CloseMenus();
        }
        for (const char* view : {"vtFolders", "vtEntries", "pnlDetails"}) {
            TScreen sc = Snapshot();
            const Json* w = sc.Named(view, sc.Window("frmPassMain"));
            // The detail pane's menu belongs to the entry's comments shown there.
            if (w && std::string(view) == "pnlDetails")
                w = sc.Find([](const Json& c) { return c.value("class", "").find("TextEdit") != std::string::npos; }, w);
            if (!w) {
                ADD_FAILURE() << "nothing to right-click in " << view << "\n" << sc.Text();
                continue;
            }
            int x = 0, y = 0;
            // With rows in sight, the click goes to the second row of the tree or to the last row
            // of the list. A view without such rows, like the comments, is clicked in its middle.
            if (w->contains("rows") && !(*w)["rows"].empty() && (*w)["rows"].back().contains("y")) {
                const Json& row = (*w)["rows"][std::string(view) == "vtFolders" ? 1 : (*w)["rows"].size() - 1];
                x = row["x"].get<int>();
                y = row["y"].get<int>();
            } else {
                const Json& r = (*w)["shown"];
                x = r["x"].get<int>() + r["w"].get<int>() / 2;
                y = r["y"].get<int>() + r["h"].get<int>() / 2;
            }
            // Button 3 is the right one in X. The menu that comes up is read from the snapshot
            // that first showed it, before it is closed.
            Click(x, y, 3);
            TScreen open = WaitFor(std::string("the context menu of ") + view, [](const TScreen& m) {
                for (const Json& w : m.Root()["windows"])
                    if (w.value("menu", false)) return true;
                return false;
            });
            for (const Json& m : open.Root()["windows"])
                if (m.value("menu", false)) CollectMenu(m["actions"], std::string("context/") + view, items);
            CloseMenus();
        }
        return items;
    }

    // The enabled shortcuts the main window answers: its menu bar's and its widgets' own actions.
    std::map<std::string, std::set<std::string>> LiveShortcuts() {
        // Maps each shortcut to the actions that answer it. The set holds names, so one action met
        // on several widgets counts once and only different actions with the same keys make it
        // larger than one.
        std::map<std::string, std::set<std::string>> bound;
        TScreen s = Snapshot();
        const Json* window = s.Window("frmPassMain");
        if (!window) return bound;
        // A std::function, because the lambda calls itself for the submenus and a plain lambda has
        // no name to do that with.
        std::function<void(const Json&)> add = [&](const Json& actions) {
            for (const Json& a : actions) {
                if (a.value("enabled", false) && a.value("visible", false))
                    for (const Json& key : a.value("shortcuts", Json::array()))
                        bound[key.get<std::string>()].insert(a.value("objectName", "").empty() ? Caption(a.value("text", ""))
                                                                                               : a.value("objectName", ""));
                // Stands outside the test for enabled and visible: a submenu is searched even when
                // the action that leads to it does not count.
                if (a.contains("submenuActions")) add(a["submenuActions"]);
            }
        };
        for (const Json* w : s.All([](const Json& c) { return c.contains("ownActions") || c.value("class", "") == "QMenuBar"; }, window)) {
            if (w->contains("ownActions")) add((*w)["ownActions"]);
            if (w->value("class", "") == "QMenuBar") add((*w)["actions"]);
        }
        return bound;
    }

    void CloseMenus() {
        // One Escape closes one level, and a new snapshot is taken before each, so no key is sent
        // once the menus are gone. After four the wait below decides, and a menu that stays
        // becomes a failure.
        for (int i = 0; i < 4; ++i) {
            TScreen sc = Snapshot();
            bool any = false;
            for (const Json& w : sc.Root()["windows"])
                if (w.value("menu", false)) any = true;
            if (!any) return;
            Keys("Escape");
        }
        WaitFor("the menus closed", [](const TScreen& sc) {
            for (const Json& w : sc.Root()["windows"])
                if (w.value("menu", false)) return false;
            return true;
        });
    }

    // A tool button by the command it shows, in any language.
    void ClickCommandButton(const std::string& action) {
        // The button is known by the object name of one of its actions, which is the same in each
        // language. The search is repeated on the snapshot that the wait returned, because the
        // pointer found inside the condition does not leave it.
        TScreen s = WaitFor("the button of " + action, [&](const TScreen& sc) {
            return sc.Find([&](const Json& w) {
                if (w.value("class", "") != "QToolButton" || !w.contains("ownActions")) return false;
                for (const Json& a : w["ownActions"])
                    if (a.value("objectName", "") == action) return true;
                return false;
            }) != nullptr;
        });
        ClickWidget(*s.Find([&](const Json& w) {
            if (w.value("class", "") != "QToolButton" || !w.contains("ownActions")) return false;
            for (const Json& a : w["ownActions"])
                if (a.value("objectName", "") == action) return true;
            return false;
        }));
    }

    // The index is the position in the language list. Options is found through its command, since
    // in another language a click by caption would find nothing.
    void SwitchLanguage(int index) {
        ClickCommandButton("acOptions");
        WaitForActive("frmOptions");
        ClickNamed("btnGeneral", "frmOptions");
        ChooseComboItem("cbLanguage", index, "frmOptions");
        ClickNamed("OkBitBtn", "frmOptions");
        WaitForWindowGone("frmOptions");
    }
};

// Walks the menus in the starting language first and keeps their texts, then in each other
// language, and at last in the first one again. An item that reads the same under the same key
// must be a word that needs no translation. Captions must not be empty, and no shortcut may belong
// to two actions, in any of the passes.
TEST_F(MenuRoads, EveryMenuInEveryLanguage) {
    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;
    OpenNewEntryMenu();
    PickPopupItem("Password");
    WaitForActive("frmNewModPasswd");
    // The entry needs comments: WalkMenus right-clicks the text in the detail pane and records a
    // failure when there is none. The click on the entry afterwards brings it into that pane.
    FillNamed("edtDescription", "Menu entry", "frmNewModPasswd");
    FocusNamed("memComments", "frmNewModPasswd");
    Type("A comment\non two lines");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    ClickEntry("Menu entry");

    std::map<std::string, std::string> english;
    // Declared outside the block because the names and the current index are read from this
    // snapshot after the dialog is closed.
    TScreen options;
    int languages = 0;
    {
        ClickCaption("Options", "frmPassMain");
        options = WaitForActive("frmOptions");
        ClickNamed("btnGeneral", "frmOptions");
        options = WaitFor("the language list", [](const TScreen& sc) { return sc.Named("cbLanguage") != nullptr; });
        languages = static_cast<int>((*options.Named("cbLanguage"))["items"].size());
        ClickNamed("CancelBitBtn", "frmOptions");
        WaitForWindowGone("frmOptions");
    }
    EXPECT_EQ(languages, 5);
    const std::vector<std::string> names = (*options.Named("cbLanguage"))["items"].get<std::vector<std::string>>();
    const int englishIndex = (*options.Named("cbLanguage"))["currentIndex"].get<int>();
    // With five languages and the current one at index 1 the order is 1, 0, 2, 3, 4, 1. The first
    // pass fills the texts to compare with, and the last shows that the way back works as well.
    std::vector<int> order{englishIndex};
    for (int i = 0; i < languages; ++i)
        if (i != englishIndex) order.push_back(i);
    order.push_back(englishIndex);
    for (int language : order) {
        // The first pass needs no switch, as the program runs in that language already and the map
        // is still empty. In the last pass the map is filled, so the switch back does happen.
        if (language != englishIndex || !english.empty()) SwitchLanguage(language);
        const std::vector<TMenuItem> items = WalkMenus();
        Screenshot("menus-" + std::to_string(language));
        // Guards the checks below: a walk that found few items or none would otherwise pass them
        // with nothing compared.
        EXPECT_GT(items.size(), 50u) << names[language];
        for (const TMenuItem& item : items) {
            EXPECT_FALSE(item.Text.empty()) << names[language] << ": " << item.Key << " has no caption";
            if (language == englishIndex) {
                // emplace leaves an existing key alone, so the second pass in this language does
                // not replace the texts of the first.
                english.emplace(item.Key, item.Text);
            } else if (auto it = english.find(item.Key); it != english.end() && it->second == item.Text) {
                EXPECT_TRUE(SameInEveryLanguage(item.Text)) << names[language] << ": " << item.Key << " still reads \"" << item.Text << "\"";
            }
        }
        // Two enabled actions with the same keys block each other: Qt reports such a shortcut as
        // ambiguous and triggers neither as usual.
        for (const auto& [key, actions] : LiveShortcuts())
            EXPECT_EQ(actions.size(), 1u) << names[language] << ": " << key << " is bound to "
                                         << ::testing::PrintToString(actions);
    }
}

// Two copies of one database: an entry added to each since the copy was taken;
// the synchronisation brings each into the other and saves the other copy.
TEST_F(Roads, TwoCopiesOfADatabaseSynchronised) {
    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;
    // The copy, taken now, gains an entry of its own.
    const std::string copy = DatabaseFolder() + "/Copy.pswe";
    // Copied right after the creation, so both files begin equal and the two entries added from
    // here on are the only differences.
    std::filesystem::copy_file(DatabasePath(), copy);
    {
        // The copy is changed through the project's own reader and writer, while the program has
        // the other file open. The key for saving is derived again after GetInfoFromFile has read
        // the copy, in the same order as in ReadDatabase.
        std::unique_ptr<TPassFile> db = ReadDatabase(copy, kMasterPassword);
        TInfo2Item& there = db->Passwords.Add();
        there.ID = "Only there";
        there.SetPass("from the copy");
        TCurFile file;
        file.FileType = ftPSWE;
        file.GetInfoFromFile(copy);
        SavePassFileToZip(copy, file.KeyFromPassword(kMasterPassword, nullptr), *db);
    }
    // The open database gains another.
    OpenNewEntryMenu();
    PickPopupItem("Password");
    WaitForActive("frmNewModPasswd");
    FillNamed("edtDescription", "Only here", "frmNewModPasswd");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    // Besides putting the entry on disk, this takes the star from the title. The star seen after
    // the synchronisation can then only come from what the synchronisation changed.
    Save();

    PickMenu("frmPassMain", {"Tools", "Synchronize databases"});
    WaitForActive("frmOpenPasswordFile");
    FillNamed("cbLocalPath", DatabaseFolder() + "/", "frmOpenPasswordFile");
    Keys("Return");
    int x = 0, y = 0;
    WaitFor("the copy in the Database Manager", [&](const TScreen& sc) {
        const Json* row = nullptr;
        // Find is used here for its walk: the match function looks through the rows of each widget
        // and keeps the row it finds, which points into sc and is read before the condition
        // returns. The text only has to begin with "Copy", whether or not an ending is shown.
        sc.Find([&](const Json& w) {
            if (!w.contains("rows")) return false;
            for (const Json& r : w["rows"])
                for (const Json& t : r["texts"])
                    if (t.get<std::string>().rfind("Copy", 0) == 0 && r.contains("y")) row = &r;
            return row != nullptr;
        }, sc.Window("frmOpenPasswordFile"));
        if (!row) return false;
        x = (*row)["x"].get<int>();
        y = (*row)["y"].get<int>();
        return true;
    });
    Click(x, y);
    // The button becomes usable once the click has selected a file; clicking it earlier would do
    // nothing.
    WaitFor("Open enabled", [](const TScreen& sc) {
        const Json* ok = sc.Named("btnOK", sc.Window("frmOpenPasswordFile"));
        return ok && (*ok)["enabled"].get<bool>();
    });
    ClickNamed("btnOK", "frmOpenPasswordFile");
    TypeMasterPassword(kMasterPassword);
    TScreen dialog = WaitForActive("frmSyncFiles");
    // Two differences, one in each direction: "Only there" is missing here and "Only here" is
    // missing in the copy.
    WaitFor("the differences", [](const TScreen& sc) {
        const Json* label = sc.Named("lblDiffernces", sc.Window("frmSyncFiles"));
        return label && TextOf(*label) == "2 differences found";
    });
    Screenshot("synchronisation");
    ClickNamed("Button1", "frmSyncFiles");
    TScreen done = WaitForActive("MessageDlg");
    const Json* text = done.Named("qt_msgbox_label");
    ASSERT_NE(text, nullptr) << done.Text();
    // The message counts the changes to the other file alone, so it says 1 although two
    // differences were found.
    EXPECT_NE(TextOf(*text).find("1 changes in the file have been applied."), std::string::npos) << TextOf(*text);
    ClickCaption("OK", "MessageDlg");
    WaitFor("no differences left", [](const TScreen& sc) {
        const Json* label = sc.Named("lblDiffernces", sc.Window("frmSyncFiles"));
        return sc.ActiveWindow() == "frmSyncFiles" && label && TextOf(*label) == "0 differences found";
    });
    // Closing asks to save the changed copy.
    ClickNamed("Button2", "frmSyncFiles");
    TScreen question = WaitForActive("MessageDlg");
    // The question must name the copy, which shows that Yes saves that file; the open database is
    // saved by its own step further down.
    EXPECT_NE(TextOf(*question.Named("qt_msgbox_label")).find("Copy.pswe"), std::string::npos);
    ClickCaption("Yes", "MessageDlg");
    WaitForWindowGone("frmSyncFiles");
    WaitFor("the open database changed", [](const TScreen& sc) {
        const Json* w = sc.Window("frmPassMain");
        return w && sc.ActiveWindow() == "frmPassMain" && (*w)["title"].get<std::string>().rfind("*", 0) == 0;
    });
    Save();
    {
        // Both files are read back from disk. The password is compared as well, since an entry
        // could arrive with its name and without its content.
        std::unique_ptr<TPassFile> home = ReadDatabase(DatabasePath(), kMasterPassword);
        const TInfo2Item* there = FindEntry(home->Passwords, "Only there");
        ASSERT_NE(there, nullptr);
        EXPECT_EQ(there->GetPass(), "from the copy");
        std::unique_ptr<TPassFile> other = ReadDatabase(copy, kMasterPassword);
        EXPECT_NE(FindEntry(other->Passwords, "Only here"), nullptr);
        EXPECT_NE(FindEntry(other->Passwords, "Only there"), nullptr);
    }
    PickMenu("frmPassMain", {"File", "Exit"});
    ASSERT_EQ(WaitProgramEnd(), 0);
}

// A CSV that another password manager wrote, through the import wizard and
// its column page; an imported entry found by the search; the export wizard
// writes it out again.
TEST_F(Roads, ImportACsvOfAnotherProgramFindAnEntryAndExportItAgain) {
    // The source file is made by the other program's own command line tool, so the wizard meets a
    // CSV as that program really writes it.
    const std::string kdbx = Dir / "peer.kdbx";
    const std::string cli = "keepassxc-cli";
    // The answers come line by line on stdin: a new database asks for its password twice, while
    // adding an entry asks for the database's password first and then for the entry's.
    ASSERT_TRUE(RunProgram({cli, "db-create", "-q", "-p", kdbx}, "master\nmaster\n")) << "keepassxc-cli is part of the setup";
    ASSERT_TRUE(RunProgram({cli, "add", "-q", "-u", "joe", "--url", "https://mail.example", "-p", kdbx, "Mail Box"},
                           "master\nmail-s3cret\n"));
    ASSERT_TRUE(RunProgram({cli, "add", "-q", "-u", "ann", "-p", kdbx, "Bank Login"}, "master\nbank-s3cret\n"));
    const std::optional<std::string> csv = RunProgram({cli, "export", "-q", "-f", "csv", kdbx}, "master\n");
    ASSERT_TRUE(csv);
    const std::string source = Dir / "peer.csv";
    std::ofstream(source, std::ios::binary) << *csv;

    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;

    PickMenu("frmPassMain", {"Tools", "Import"});
    WaitForActive("frmImportWizard");
    ChooseComboItem("cbFormat", 1, "frmImportWizard");
    FillNamed("edtSource", source, "frmImportWizard");
    WaitFor("Next enabled", [](const TScreen& sc) {
        const Json* next = sc.Named("btnNext", sc.Window("frmImportWizard"));
        return next && (*next)["enabled"].get<bool>();
    });
    ClickNamed("btnNext", "frmImportWizard");
    WaitFor("the column page", [](const TScreen& sc) { return sc.Named("lvSource") && sc.Named("edtSepartor"); });
    // The other program separates by commas and names its columns in the first line.
    FillNamed("edtSepartor", ",", "frmImportWizard");
    // Finds a row of one of the wizard's two lists by its first cell, with the same terms as
    // EntryRow: an exact text and a place to click. The return type is written out because the
    // lambda returns both a null and a pointer.
    const auto rowOf = [](const TScreen& sc, const std::string& list, const std::string& text) -> const Json* {
        const Json* view = sc.Named(list, sc.Window("frmImportWizard"));
        if (!view) return nullptr;
        for (const Json& r : (*view)["rows"])
            if (!r["texts"].empty() && r["texts"][0].get<std::string>() == text && r.contains("y")) return &r;
        return nullptr;
    };
    // "Title" becomes a row of its own only when the line is split at the commas, so this also
    // shows that the separator has been taken over.
    WaitFor("the columns of the file", [&](const TScreen& sc) { return rowOf(sc, "lvSource", "Title") != nullptr; });
    ClickNamed("chkFirstLine", "frmImportWizard");
    ClickNamed("btnClearAssign", "frmImportWizard");
    // The target in the list of the program comes first, then the column of the file. The names
    // differ in part, "User Name" and "Username" for example, so each pair is assigned by hand.
    const std::vector<std::pair<std::string, std::string>> assign = {
        {"Description", "Title"}, {"Password", "Password"}, {"User Name", "Username"}, {"URL", "URL"}};
    for (const auto& pair : assign) {
        // Plain references, which the lambdas below can capture; structured bindings can be
        // captured only since C++20.
        const std::string& target = pair.first;
        const std::string& column = pair.second;
        // Both rows must be in the same snapshot, as both clicks use its positions. The lists are
        // read anew for each pair, because an assignment may move their rows.
        TScreen sc = WaitFor("the column " + column, [&](const TScreen& t) {
            return rowOf(t, "lvSource", column) && rowOf(t, "lvCorrespond", target);
        });
        const Json* from = rowOf(sc, "lvSource", column);
        Click((*from)["x"].get<int>(), (*from)["y"].get<int>());
        const Json* to = rowOf(sc, "lvCorrespond", target);
        Click((*to)["x"].get<int>(), (*to)["y"].get<int>());
        ClickNamed("btnLeftToRight", "frmImportWizard");
        // The target's second cell must show the column before the next pair begins. The size is
        // checked first, since a row without an assignment may have one cell only.
        WaitFor(column + " assigned to " + target, [&](const TScreen& t) {
            const Json* row = rowOf(t, "lvCorrespond", target);
            return row && row->value("texts", Json::array()).size() > 1 && (*row)["texts"][1].get<std::string>() == column;
        });
        if (HasFailure()) return;
    }
    ClickNamed("btnNext", "frmImportWizard");
    TScreen result = WaitFor("the import's result", [](const TScreen& sc) {
        const Json* count = sc.Named("lblResults2", sc.Window("frmImportWizard"));
        return count && TextOf(*count) == "2";
    });
    EXPECT_EQ(TextOf(*result.Named("lblResults", result.Window("frmImportWizard"))), "Passwords successfully imported!");
    Screenshot("import-result");
    ClickNamed("btnNext", "frmImportWizard");
    WaitForWindowGone("frmImportWizard");

    // The imported entry, found by the quick search.
    FillNamed("edtSearch", "Mail Box", "frmPassMain");
    WaitFor("the imported entry", [&](const TScreen& sc) { return EntryRow(sc, "Mail Box") && !EntryRow(sc, "Bank Login"); });
    Save();
    {
        std::unique_ptr<TPassFile> db;
        ASSERT_NO_THROW(db = ReadDatabase(DatabasePath(), kMasterPassword));
        const TInfo2Item* mail = FindEntry(db->Passwords, "Mail Box");
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(mail->GetLogin(), "joe");
        EXPECT_EQ(mail->GetPass(), "mail-s3cret");
        EXPECT_EQ(mail->GetURL(), "https://mail.example");
        ASSERT_NE(FindEntry(db->Passwords, "Bank Login"), nullptr);
    }
    // The search is emptied and the root chosen, so the list shows both entries again before the
    // export starts.
    FillNamed("edtSearch", "", "frmPassMain");
    Keys("Escape");
    ClickFolder("Home");
    WaitFor("the entries of the root", [&](const TScreen& sc) { return EntryRow(sc, "Bank Login") != nullptr; });

    // Out again as CSV, after the master password once more.
    PickMenu("frmPassMain", {"Tools", "Export"});
    WaitForActive("frmAskPassword");
    Type(kMasterPassword);
    Keys("Return");
    WaitForActive("frmExportWizard");
    ChooseComboItem("cbFormat", 1, "frmExportWizard");
    const std::string target = Dir / "out.csv";
    FillNamed("edtSource", target, "frmExportWizard");
    // Each click on Next must bring its page before the next click comes; two clicks in a row
    // could otherwise both fall on one page. The last page already shows the result.
    for (const char* page : {"tsEntries", "tsCSV", "tsFinish"}) {
        ClickNamed("btnNext", "frmExportWizard");
        WaitFor(std::string("the export's page ") + page,
                [&](const TScreen& sc) { return sc.Named(page, sc.Window("frmExportWizard")) != nullptr; });
        if (HasFailure()) return;
    }
    TScreen done = Snapshot();
    const Json* resultText = done.Named("lblResults", done.Window("frmExportWizard"));
    ASSERT_NE(resultText, nullptr) << done.Text();
    EXPECT_EQ(TextOf(*resultText), "Entries successfully exported to CSV format.");
    if (const Json* show = done.Named("chkShowTheFile"); show && (*show)["checked"].get<bool>())
        ClickNamed("chkShowTheFile", "frmExportWizard");
    ClickNamed("btnNext", "frmExportWizard");
    WaitForWindowGone("frmExportWizard");
    const std::string exported = FileBytes(target);
    EXPECT_NE(exported.find("Mail Box"), std::string::npos) << exported;
    EXPECT_NE(exported.find("mail-s3cret"), std::string::npos) << exported;
    EXPECT_NE(exported.find("Bank Login"), std::string::npos) << exported;
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask leaves only the permission bits. 0600 means that the owner alone can read and write
    // the file, which matters because a CSV holds the passwords in plain text.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    PickMenu("frmPassMain", {"File", "Exit"});
    EXPECT_EQ(WaitProgramEnd(), 0);
}

// Ends the program by a kill, so nothing that is written only at a normal exit can help. The
// clipboard time, the recent list and the saved entry must all be there at the next start, which
// means they reached the disk while the program was running.
TEST_F(Roads, AKillMidSessionKeepsTheRecentListTheSettingsAndTheDatabase) {
    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;
    SetShortClipboardTime();
    OpenNewEntryMenu();
    PickPopupItem("Password");
    WaitForActive("frmNewModPasswd");
    FillNamed("edtDescription", "Kept entry", "frmNewModPasswd");
    FillNamed("edtUser", "kept-user", "frmNewModPasswd");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    Save();
    // Taken after Save and before the kill. The comparison at the end covers the kill, the restart
    // and the opening of the file.
    const std::string bytes = FileBytes(DatabasePath());

    KillProgram();
    StartProgram();
    TScreen started = WaitFor("the main window or the prompt", [](const TScreen& sc) {
        return sc.Window("frmPassMain") != nullptr || sc.Window("frmPasswordFilePrompt") != nullptr;
    });
    // Either way leads to the same prompt. Only the second needs the recent list to open the file,
    // so there its absence ends the test at once.
    if (started.Window("frmPasswordFilePrompt")) {
        // The open database is offered again at the start.
        TypeMasterPassword(kMasterPassword);
    } else {
        const std::vector<std::string> recent = RecentItems();
        ASSERT_TRUE(std::any_of(recent.begin(), recent.end(),
                                [](const std::string& t) { return t.find("Home.pswe") != std::string::npos; }));
        OpenRecent("Home.pswe");
        TypeMasterPassword(kMasterPassword);
    }
    WaitForMainWindowWithDatabase();
    WaitFor("the kept entry", [&](const TScreen& sc) { return EntryRow(sc, "Kept entry") != nullptr; });
    // Read again with the database open, so the list is checked on both ways through the branch
    // above.
    const std::vector<std::string> recent = RecentItems();
    EXPECT_TRUE(std::any_of(recent.begin(), recent.end(),
                            [](const std::string& t) { return t.find("Home.pswe") != std::string::npos; }));
    EXPECT_NE(ClipboardTimeInOptions().find("0 h 00 min 10 sec"), std::string::npos);

    EXPECT_EQ(FileBytes(DatabasePath()), bytes);
    std::unique_ptr<TPassFile> db;
    ASSERT_NO_THROW(db = ReadDatabase(DatabasePath(), kMasterPassword));
    const TInfo2Item* kept = FindEntry(db->Passwords, "Kept entry");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetLogin(), "kept-user");
    PickMenu("frmPassMain", {"File", "Exit"});
    EXPECT_EQ(WaitProgramEnd(), 0);
}

// Follows the top bar through its life: opened from the window, moved between folders by mouse and
// by keys, locked, unlocked and restored. The names of the root and the entry are compared at each
// stage, so a bar that comes back on something else is noticed.
TEST_F(Roads, TheTopBarStandsInForTheWindowThroughALock) {
    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;
    OpenNewEntryMenu();
    PickPopupItem("Password");
    WaitForActive("frmNewModPasswd");
    FillNamed("edtDescription", "Bar entry", "frmNewModPasswd");
    FillNamed("edtUser", "bar-user", "frmNewModPasswd");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    Save();
    // The bar opens on the entry last used, so the entry is selected before the shortcut is sent.
    ClickEntry("Bar entry");

    // Ctrl+T: the bar in place of the window, on the entry last used.
    Keys("ctrl+t");
    // The main window counts as replaced when it is missing from the snapshot or marked as not
    // visible; without that mark it is taken as visible. The same condition is used again after
    // the unlock.
    const auto barOnEntry = [](const TScreen& sc) {
        const Json* bar = sc.Window("frmTopBar");
        const Json* entry = bar ? sc.Named("cbEntry", bar) : nullptr;
        const Json* main = sc.Window("frmPassMain");
        return entry && TextOf(*entry) == "Bar entry" && (!main || !main->value("visible", true));
    };
    WaitFor("the top bar on the entry", barOnEntry);
    WaitForActive("frmTopBar");
    Screenshot("top-bar");

    // The folder combo drops down the folder tree: a click on a node shows its entries.
    const auto barShows = [](const std::string& folder, const std::string& entry) {
        // Makes a condition for a folder and an entry. Both texts are captured by value, because
        // the condition runs after this call has ended and references to its arguments would no
        // longer be valid. It also asks that the drop-down is closed.
        return [folder, entry](const TScreen& sc) {
            const Json* bar = sc.Window("frmTopBar");
            const Json* f = bar ? sc.Named("cbFolder", bar) : nullptr;
            const Json* e = bar ? sc.Named("cbEntry", bar) : nullptr;
            return f && e && TextOf(*f) == folder && TextOf(*e) == entry && !sc.Window("FFolderForm");
        };
    };
    const auto clickTreeNode = [&](const std::string& text) { ClickFolder(text, "FFolderForm"); };
    std::string root;
    // The root's name is read from the bar before anything is changed, and the later steps compare
    // with it when they return there.
    WaitFor("the bar's folder", [&](const TScreen& sc) {
        const Json* f = sc.Named("cbFolder", sc.Window("frmTopBar"));
        root = f ? TextOf(*f) : std::string();
        return !root.empty();
    });
    ClickNamedUntil("cbFolder", "frmTopBar", [](const TScreen& sc) { return sc.Window("FFolderForm") != nullptr; });
    clickTreeNode("Recycle Bin");
    WaitFor("the Recycle Bin in the bar", barShows("Recycle Bin", ""));
    // Up in the combo walks back through the tree to the database and its entry.
    Keys("Up");
    WaitFor("the database's entry again", barShows(root, "Bar entry"));
    // With keys: the tree drops down, Down moves in it and Enter picks (not within 200 ms of
    // its last closing, which a second click on the combo keeps closed).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Keys("alt+Down");
    WaitFor("the folder tree open", [](const TScreen& sc) { return sc.Window("FFolderForm") != nullptr; });
    Keys("Down");
    Keys("Return");
    WaitFor("the Recycle Bin picked with keys", barShows("Recycle Bin", ""));
    Keys("Up");
    WaitFor("the entry for the lock", barShows(root, "Bar entry"));
    // The tree's corner grip makes it larger; Esc closes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ClickNamedUntil("cbFolder", "frmTopBar", [](const TScreen& sc) { return sc.Window("FFolderForm") != nullptr; });
    // The grip is taken 3 pixels inside the lower right corner: a popup at x 100 and 200 wide
    // gives 297. The old width is kept for two checks, one on the popup now and one on the
    // settings after the exit.
    int right = 0, bottom = 0, width = 0;
    WaitFor("the folder tree to resize", [&](const TScreen& sc) {
        const Json* popup = sc.Window("FFolderForm");
        if (!popup) return false;
        const Json& r = (*popup)["rect"];
        width = r["w"].get<int>();
        right = r["x"].get<int>() + width - 3;
        bottom = r["y"].get<int>() + r["h"].get<int>() - 3;
        return true;
    });
    Drag(right, bottom, right + 60, bottom + 40);
    WaitFor("the larger folder tree", [&](const TScreen& sc) {
        const Json* popup = sc.Window("FFolderForm");
        // The pointer moves 60 to the right, so the width must grow by exactly that. Only the
        // width is compared, as it is also the value looked for in the settings.
        return popup && (*popup)["rect"]["w"].get<int>() == width + 60;
    });
    Keys("Escape");
    WaitFor("the folder tree closed", barShows(root, "Bar entry"));

    // Its Lock: the bar goes, the locked window shows; the unlock brings the bar back.
    const auto locked = [](const TScreen& sc) {
        // Asks for the bar to be gone as well: a locked title behind a bar still in sight would
        // not do.
        const Json* w = sc.Window("frmPassMain");
        return w && (*w)["title"].get<std::string>().find(" - Locked") != std::string::npos && !sc.Window("frmTopBar");
    };
    ClickNamedUntilGone("tb19", "frmTopBar");
    WaitFor("the locked window without the bar", locked);
    ClickNamed("Button1", "frmPassMain");
    TypeMasterPassword(kMasterPassword);
    WaitFor("the top bar again after the unlock", barOnEntry);
    WaitForActive("frmTopBar");

    // Restore: the window again, the bar gone.
    ClickNamedUntilGone("tb18", "frmTopBar");
    WaitForMainWindowWithDatabase();
    WaitForWindowGone("frmTopBar");
    PickMenu("frmPassMain", {"File", "Exit"});
    ASSERT_EQ(WaitProgramEnd(), 0);
    // The tree's new width is kept for the next time.
    std::string settings;
    // The settings file is searched by name through the whole profile, and only after the program
    // has ended, when nothing writes to it any more. A popup of 200 must have left
    // "TopBarGroupsDropDownWidth=260".
    for (const auto& f : std::filesystem::recursive_directory_iterator(Profile()))
        if (f.path().filename() == "norvane.cfg") settings = FileBytes(f.path());
    EXPECT_NE(settings.find("TopBarGroupsDropDownWidth=" + std::to_string(width + 60)), std::string::npos) << settings;
}

// Sends a file through encryption and back and compares the bytes. The file tools run in windows
// of their own without a snapshot, so the road steers them by keys alone and follows them by their
// titles.
TEST_F(Roads, EncryptAFileWithTheFileToolsAndDecryptItAgain) {
    const std::string folder = Dir / "files";
    std::filesystem::create_directories(folder);
    const std::string source = folder + "/letter.txt";
    std::string bytes = "Dear bank,\r\nplease find enclosed\n";
    // 131 is odd, so the low byte runs through all 256 values before it repeats: 7, 138, 13 and so
    // on. With the mixed line ends above, a step that treated the file as text would change it and
    // be noticed.
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
    std::ofstream(source, std::ios::binary) << bytes;
    const std::string filePassword = "file-Pa55 word";

    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;

    PickMenu("frmPassMain", {"Tools", "Encrypt external files"});
    ChooseFile(source);
    unsigned long tools = WaitForOtherWindow(" - Encrypt");
    // The first field has the focus; the second is reached by its label's key.
    Type(filePassword);
    Keys("alt+c");
    Type(filePassword);
    Keys("Return");
    WaitForFileToolsDone(tools);
    ASSERT_TRUE(std::filesystem::exists(source + ".pwde"));
    // A file that was merely copied under the new name would also exist, so the bytes must differ
    // from the original's.
    EXPECT_NE(FileBytes(source + ".pwde"), bytes);
    EXPECT_EQ(FileBytes(source), bytes) << "the original is kept unless asked otherwise";
    Keys("Escape");
    WaitForOtherWindowGone(tools);

    // The original moved away: decryption brings its bytes back under its name.
    std::filesystem::rename(source, folder + "/letter.kept");
    PickMenu("frmPassMain", {"Tools", "Decrypt external files"});
    ChooseFile(source + ".pwde");
    tools = WaitForOtherWindow(" - Decrypt");
    // Selects whatever the field holds already, so the typed password replaces it and is not added
    // to it.
    Keys("ctrl+a");
    Type(filePassword);
    Keys("Return");
    WaitForFileToolsDone(tools);
    ASSERT_TRUE(std::filesystem::exists(source));
    // The original was renamed before, so a file under this name can only come from the
    // decryption, and it must match to the last byte.
    EXPECT_EQ(FileBytes(source), bytes);
    Keys("Escape");
    WaitForOtherWindowGone(tools);

    PickMenu("frmPassMain", {"File", "Exit"});
    EXPECT_EQ(WaitProgramEnd(), 0);
}

// A test authority trusted by the certificate store in the profile's home,
// and a certificate it signed for 127.0.0.1; false when they could not be made.
bool MakeTrustedCertificate(const std::string& home, const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home + "/.pki/nssdb");
    // set -e ends the script at the first command that fails, so its exit code speaks for all the
    // steps: the authority, the server's key and request, the signed certificate, the new store
    // and the entry in it. "C,," trusts the authority for TLS servers only. The paths stand in
    // single quotes and must not contain one themselves.
    const std::string script =
        "set -e; cd '" + folder + "'; ec='-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes'; "
        "openssl req -x509 $ec -keyout ca.key -out ca.pem -days 2 -subj '/CN=Norvane Test Authority' "
        "-addext 'basicConstraints=critical,CA:TRUE' -addext 'keyUsage=critical,keyCertSign,cRLSign'; "
        "openssl req $ec -keyout trusted.key -out trusted.csr -subj '/CN=127.0.0.1'; "
        "printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nextendedKeyUsage=serverAuth\\n"
        "basicConstraints=CA:FALSE\\nkeyUsage=critical,digitalSignature\\n' > leaf.ext; "
        "openssl x509 -req -in trusted.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out trusted.pem -days 2 "
        "-extfile leaf.ext; "
        "certutil -N -d 'sql:" + home + "/.pki/nssdb' --empty-password; "
        "certutil -A -d 'sql:" + home + "/.pki/nssdb' -n 'Norvane Test Authority' -t 'C,,' -i ca.pem";
    // Written by a temporary stream, which closes here, so the shell below reads a complete
    // script.
    std::ofstream(folder + "/make.sh") << script;
    // The output of the tools goes to make.log beside the certificates, and the test prints that
    // file when this returns false.
    const std::string command = "sh '" + folder + "/make.sh' >'" + folder + "/make.log' 2>&1";
    return std::system(command.c_str()) == 0;
}

// A real login over HTTPS against a server inside the test: the program opens the entry's address,
// fills the form and sends it. Success is seen from both ends, by the title of the page after the
// login and by the request the server received.
TEST_F(Roads, ProtectedSignOnFillsAndSubmitsALocalLoginPage) {
    // The engine's own process does not run under the sanitizers (as in the sign-on tests).
    if (kAddressSanitizer) GTEST_SKIP() << "the browser engine's process does not run under the sanitizers";
    // The folder is set first, because the script writes into it and the server is constructed
    // only after the certificates are there.
    test::g_CertificateDir = Dir / "certificates";
    // The authority goes into the store under the profile's home, the same home the program is
    // started with, so the machine's own store is not touched.
    ASSERT_TRUE(MakeTrustedCertificate(Profile(), test::g_CertificateDir)) << FileBytes(Dir / "certificates/make.log");
    test::TLocalHttpsServer server("trusted");
    // The form posts to /post, and only the answer there is titled "Welcome back". That title can
    // therefore appear only after the form was submitted, not when the login page merely loads.
    server.Set("/login", {200, "text/html",
                          "<!DOCTYPE html><html><head><title>Shop sign-in</title></head><body>"
                          "<form name=\"login\" method=\"post\" action=\"/post\"><input name=\"user\" type=\"text\">"
                          "<input name=\"pass\" type=\"password\"><button type=\"submit\">Sign in</button></form>"
                          "</body></html>",
                          {}});
    server.Set("/post", {200, "text/html",
                         "<!DOCTYPE html><html><head><title>Welcome back</title></head><body>Signed in</body></html>",
                         {}});
    // The engine draws through OpenGL and, as root on a test machine, without its sandbox.
    unsetenv("QT_XCB_GL_INTEGRATION");
    // Set before StartProgram, since a process receives its environment when it starts and later
    // changes here would not reach it.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-gpu-compositing", 1);

    StartProgram();
    ClickNamed("Button1", "frmPassMain");
    CreateDatabase();
    if (HasFatalFailure()) return;
    OpenNewEntryMenu();
    PickPopupItem("Password");
    WaitForActive("frmNewModPasswd");
    FillNamed("edtDescription", "Shop", "frmNewModPasswd");
    FillNamed("edtUser", "bob", "frmNewModPasswd");
    FillNamed("edtPassword", "Qx7&vR2zMk9", "frmNewModPasswd");
    // Outside the beginner mode the address leads the URLs page.
    ClickTab("frmNewModPasswd", "URLs");
    // The server's root already ends in a slash, so only the page's name is added.
    FillNamed("edtURL", server.Root() + "login", "frmNewModPasswd");
    ClickNamed("btnOK", "frmNewModPasswd");
    WaitForWindowGone("frmNewModPasswd");
    ClickEntry("Shop");

    PickMenu("frmPassMain", {"Password", "Protected Sign-On"});
    TScreen shown = WaitFor(
        "the sign-on window with the page after the login",
        [](const TScreen& sc) {
            // A prompt that reports an address it could not open will not go on, so the failure is
            // recorded and thrown from inside the condition instead of waiting out the 90 seconds.
            const Json* prompt = sc.Window("frmProtectedLogin");
            if (prompt)
                if (const Json* message = sc.Named("lblMessage", prompt);
                    message && TextOf(*message).rfind("Could not open URL", 0) == 0) {
                    ADD_FAILURE() << "the sign-on stopped: " << TextOf(*message);
                    throw TRoadStopped();
                }
            const Json* browser = sc.Window("ProtectedBrowser");
            return browser && (*browser)["title"].get<std::string>() == "Welcome back";
        },
        90000);
    Screenshot("protected-sign-on");
    EXPECT_EQ(shown.Window("frmProtectedLogin"), nullptr) << "the prompt closes once the page shows";
    std::vector<std::string> posts;
    // Only the POST requests are kept; loading the pages makes requests of its own, and their
    // number does not matter here.
    for (const auto& r : server.Requests())
        if (r.Method == "POST") posts.push_back(r.Path + "?" + r.Body);
    // Exactly one submission with both fields. The ampersand of the password has to arrive as %26:
    // sent as it is, it would end the field and the server would read "Qx7" only.
    EXPECT_EQ(posts, (std::vector<std::string>{"/post?user=bob&pass=Qx7%26vR2zMk9"}));
    // The engine's graphics libraries stay to the end: the program is ended by the session.
}

}  // namespace
}  // namespace nv::usage
