// Drag and drop with the real mouse: an entry row pressed, dragged and let go
// over a folder of the tree, through XTest on a private Xvfb. The test runs
// this program again on that X server (the other tests stay offscreen).
#include <unistd.h>

#include <QTimer>
#include <QTreeView>

#include <climits>
#include <cstdlib>
#include <optional>

#include "MainWindowTestEnv.h"
#include "TestSupport.h"
#include "mainwindow/EntryListModel.h"

// Last, and outside the unity batches: Xlib's macros would clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr const char* kChildMark = "NV_TEST_DRAG_CHILD";

// Sets the variables for the child and puts the old values back.
class TEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = getenv(name);
        FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~TEnvironment() {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

// The pointer as the user moves it, through XTest on the test X server.
class TMouse {
public:
    TMouse() : FDisplay(XOpenDisplay(nullptr)) {}
    ~TMouse() {
        if (FDisplay) XCloseDisplay(FDisplay);
    }
    bool Available() const { return FDisplay != nullptr; }
    void MoveTo(QPoint at) { Flush(XTestFakeMotionEvent(FDisplay, -1, at.x(), at.y(), CurrentTime)); }
    void Button(bool down) { Flush(XTestFakeButtonEvent(FDisplay, 1, down ? True : False, CurrentTime)); }

private:
    void Flush(int) { XFlush(FDisplay); }
    Display* FDisplay;
};

class DragX11 : public MainWindowTest {
protected:
    // This program again, only this test, on the test X server; its exit code.
    int RunOnTheXServer() {
        char exe[PATH_MAX] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return -1;
        TEnvironment env;
        env.Set("NV_TEST_QPA", "xcb");
        // No GL: its client libraries, loaded and let go again, look like leaks to the sanitizer.
        env.Set("QT_XCB_GL_INTEGRATION", "none");
        env.Set(kChildMark, "1");
        env.Set("GTEST_TOTAL_SHARDS", nullptr);
        env.Set("GTEST_SHARD_INDEX", nullptr);
        // Where the child starts: the folder of an earlier test may be gone.
        if (chdir((Dir / ".").c_str()) != 0) return -1;
        test::TChild child({exe, "--gtest_filter=DragX11.*"});
        const int code = child.Wait(60000);
        if (code != 0) ADD_FAILURE() << child.Output();
        return code;
    }
};

TEST_F(DragX11, AnEntryRowDraggedOntoAFolderEndsInIt) {
    if (!getenv(kChildMark)) {
        ASSERT_TRUE(test::StartXvfb());
        EXPECT_EQ(RunOnTheXServer(), 0);
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TMouse mouse;
    ASSERT_TRUE(mouse.Available());
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("drag.pswd", "pw", 0), QStringLiteral("pw")));
    TInfo2Items& top = Window->WorkingFile()->Passwords;
    TInfo2Item& folder = top.Add();
    folder.ID = "Target";
    folder.SetIsGroup(true);
    TInfo2Item& entry = top.Add();
    entry.ID = "Moving";
    const std::string fingerPrint = entry.FingerPrint();
    w.Views().BuildTree();
    w.move(0, 0);
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
    w.DatabaseSession().SetModified(false);

    // The database's own level in the list, the folder in the tree.
    const QModelIndex root = w.Views().FindFolderNode(&top);
    ASSERT_TRUE(root.isValid());
    w.Views().ShowFolderView(root);
    // The row of the entry, also below a group's header row.
    const QModelIndex row = w.Views().EntryModel()->FindEntryNode(&entry);
    ASSERT_TRUE(row.isValid());
    w.vtEntries->expandAll();
    const QModelIndex node = w.Views().FindFolderNode(&folder.SubItems);
    ASSERT_TRUE(node.isValid());
    w.vtEntries->scrollTo(row);
    w.vtFolders->scrollTo(node);
    nv::test::RunQueued();  // the views laid out at their new positions
    const QPoint from = w.vtEntries->viewport()->mapToGlobal(w.vtEntries->visualRect(row).center());
    const QPoint to = w.vtFolders->viewport()->mapToGlobal(w.vtFolders->visualRect(node).center());

    // Press on the row, move past the drag distance, on to the folder, let go.
    std::vector<std::function<void()>> steps;
    steps.push_back([&] { mouse.MoveTo(from); });
    steps.push_back([&] { mouse.Button(true); });
    for (int i = 1; i <= 12; ++i)
        steps.push_back([&, i] { mouse.MoveTo(from + (to - from) * i / 12); });
    for (int i = 0; i < 3; ++i) steps.push_back([&, i] { mouse.MoveTo(to + QPoint(i % 2, 0)); });
    steps.push_back([&] { mouse.Button(false); });
    size_t next = 0;
    QTimer player;
    player.setInterval(40);
    // The timer also runs inside the drag's own event loop.
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (next < steps.size()) steps[next++]();
    });
    player.start();
    const auto moved = [&] { return folder.SubItems.FindByFinger(fingerPrint, false) != nullptr; };
    EXPECT_TRUE(nv::test::WaitUntil([&] { return next == steps.size() && moved(); }))
        << "steps played: " << next << " of " << steps.size();
    player.stop();
    EXPECT_TRUE(w.DatabaseSession().Modified());
    EXPECT_EQ(top.Count(), 1);
    EXPECT_EQ(folder.SubItems.Count(), 1);
}

}  // namespace
