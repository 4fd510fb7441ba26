// The program as a person meets it: the built Norvane on a private X server
// with a window manager, in a fresh profile, steered by keys and clicks
// through XTest. What the screen shows comes from the program's widget-tree
// snapshot (SIGUSR1 with NV_TEST_DUMP), never from calling the program.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempFolder.h"

struct _XDisplay;

namespace nv::usage {

using Json = nlohmann::json;

// A road cannot go on: the failure is recorded already, the test ends.
struct TRoadStopped : std::exception {
    const char* what() const noexcept override { return "the road stopped (see the failure above)"; }
};

// One snapshot of the program's visible windows.
class TScreen {
public:
    TScreen() = default;
    explicit TScreen(Json root) : FRoot(std::move(root)) {}
    const Json& Root() const { return FRoot; }
    bool Empty() const { return FRoot.is_null(); }

    // The visible top-level windows; by objectName or class, by title part.
    const Json* Window(const std::string& nameOrClass) const;
    const Json* WindowTitled(const std::string& titlePart) const;
    // The first widget below `scope` (all windows when null) that matches.
    const Json* Find(const std::function<bool(const Json&)>& match, const Json* scope = nullptr) const;
    const Json* Named(const std::string& objectName, const Json* scope = nullptr) const;
    // A widget whose caption is `text` (an ampersand of a mnemonic ignored).
    const Json* Captioned(const std::string& text, const Json* scope = nullptr) const;
    std::vector<const Json*> All(const std::function<bool(const Json&)>& match, const Json* scope = nullptr) const;
    std::string ActiveWindow() const;
    std::string PopupWindow() const;
    // One line a widget, indented by depth: what a failure prints.
    std::string Text() const;

private:
    Json FRoot;
};

std::string Caption(const std::string& text);  // without the mnemonic's ampersand
std::string TextOf(const Json& widget);

class TUsageSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder Dir;
    std::string Profile() const { return Dir / "home"; }

    // The program: started with arguments, killed, waited for.
    void StartProgram(const std::vector<std::string>& args = {});
    bool ProgramRunning();
    // A later start of the program beside the running one: its exit code (-1 when it keeps running).
    int StartAgainBeside(const std::vector<std::string>& args = {}, int timeoutMs = 60000);
    int WaitProgramEnd(int timeoutMs = 60000);
    void KillProgram();

    // Snapshots, and waiting for what they show.
    TScreen Snapshot();
    TScreen WaitFor(const std::string& what, const std::function<bool(const TScreen&)>& cond, int timeoutMs = 30000);
    TScreen WaitForWindow(const std::string& nameOrClass, int timeoutMs = 30000);
    TScreen WaitForActive(const std::string& nameOrClass, int timeoutMs = 30000);
    TScreen WaitForWindowGone(const std::string& nameOrClass, int timeoutMs = 30000);

    // The user's hands.
    void MoveTo(int x, int y);
    void Click(int x, int y, int button = 1);
    void DoubleClick(int x, int y);
    // Presses the left button at the first point, moves to the second in steps and lets go there.
    void Drag(int x0, int y0, int x1, int y1);
    void ClickWidget(const Json& widget, int button = 1);
    void Type(const std::string& text);
    // "ctrl+shift+s", "Return", "alt+F4", "Down".
    void Keys(const std::string& combo);

    // Finds the widget in a fresh snapshot (waiting for it) and clicks it.
    void ClickNamed(const std::string& objectName, const std::string& window = "");
    void ClickCaption(const std::string& caption, const std::string& window = "");
    // Clicks the control again, at most three times, while what it should bring about
    // (a window opening) has not come within ten seconds: a loaded machine can lose a click.
    void ClickNamedUntil(const std::string& objectName, const std::string& window,
                         const std::function<bool(const TScreen&)>& done);
    // Clicks a control that closes its window, again while the window stays:
    // a slow machine may still be moving the window when the first click comes.
    void ClickNamedUntilGone(const std::string& objectName, const std::string& window);
    // Opens a menu of the menu bar and picks the items of the path in turn.
    void PickMenu(const std::string& window, const std::vector<std::string>& path);
    // Picks an item of an open popup menu by its caption, waiting for the menu.
    void PickPopupItem(const std::string& caption);
    // Gives the control the keyboard: a click where it shows, Tab where it is scrolled away.
    void FocusNamed(const std::string& objectName, const std::string& window = "");
    // Replaces the text of an input: click, select all, type.
    void FillNamed(const std::string& objectName, const std::string& text, const std::string& window = "");
    // Opens a combo's list and picks the item by its position.
    void ChooseComboItem(const std::string& objectName, int index, const std::string& window = "");

    // Windows of other programs, which have no snapshot: found through the
    // window manager by a part of their title, and made active for the keys.
    unsigned long WaitForOtherWindow(const std::string& titlePart, int timeoutMs = 30000);
    std::string OtherWindowTitle(unsigned long window);
    void WaitForOtherWindowGone(unsigned long window, int timeoutMs = 30000);

    std::string Clipboard();
    void Screenshot(const std::string& name);

    std::string ProgramLog() const;

private:
    void StartX();
    void StopX();

    pid_t FXvfb = -1;
    pid_t FWm = -1;
    pid_t FProgram = -1;
    bool FProgramReaped = false;
    int FProgramStatus = 0;
    std::string FDisplayName;
    _XDisplay* FDisplay = nullptr;
    std::string FDumpFile;
    int FStarts = 0;
    TScreen FLast;
};

}  // namespace nv::usage
