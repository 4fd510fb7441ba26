// The top bar's server databases against the test server: the combo lists
// the server's databases, choosing one opens it through the window and the
// bar shows its folders, and the selection follows the database that is
// actually open, also when an open fails or the list is read again.
#include <QComboBox>
#include <QTreeView>

#include <filesystem>
#include <functional>

#include "DialogScript.h"
#include "ServerWindowTestEnv.h"
#include "browser/AppDeskBar.h"
#include "browser/TopBar.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/ServerFileList.h"
#include "mainwindow/TopBarSwitch.h"
#include "platform_desktop/fake/FakeDesktopBar.h"
#include "server/core/ServerRequests.h"

namespace {

class TopBarServer : public ServerWindowTest {
protected:
    void SetUp() override {
        ServerWindowTest::SetUp();
        TAppDeskBar::SetDesktopBarFactory([] { return std::make_unique<TFakeDesktopBar>(); });
        WriteServerDatabase("team.pswd", {"Mail", "Bank"}, {"Work"});
        WriteServerDatabase("notes.pswd", {"Note"}, {"Drafts"});
    }
    void TearDown() override {
        if (Window) Window->TopBar().FreeTopBar();
        nv::test::RunQueued();
        CloseWindow();
        TAppDeskBar::SetDesktopBarFactory(nullptr);
        ServerWindowTest::TearDown();
    }
    static QStringList Items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i).trimmed();
        return out;
    }
    // The texts of the bar's folder tree, in tree order.
    static QStringList Folders(const TfrmTopBar* bar) {
        QStringList out;
        const QAbstractItemModel* model = bar->vtFolders->model();
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex i = model->index(r, 0, parent);
                out << i.data().toString();
                walk(i);
            }
        };
        walk({});
        return out;
    }
    static void Choose(TfrmTopBar* bar, const QString& caption) {
        bar->cbServerFile->setCurrentIndex(bar->cbServerFile->findText(caption));
        bar->cbServerFileChange();
    }
    size_t Count(const std::string& line) const {
        const std::string log = Server->Log();
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    std::string OpenName() { return ProgramServerSession().Requests().Database().Name; }
    static bool WaitFor(const std::function<bool()>& done) { return nv::test::WaitUntil(done); }
};

TEST_F(TopBarServer, ChoosingADatabaseOpensItAndTheSelectionFollowsTheOpenOne) {
    StartServer();
    TfrmPassMain& w = Open();
    w.ServerLink().InstallServerRequests();
    ASSERT_TRUE(ProgramServerSession().LoginToPWDServer(false));
    QAbstractItemModel* rows = w.lvServerFile->model();
    ASSERT_EQ(rows->rowCount(), 2);
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 0).data().toString() == QStringLiteral("team.pswd"))
            w.lvServerFile->setCurrentIndex(rows->index(r, 0));
    w.ServerFileList().acOpenServerFile->trigger();
    ASSERT_EQ(OpenName(), "team.pswd");

    InstallTopBar(w);
    w.TopBar().acTopBarExecute();
    auto* bar = qobject_cast<TfrmTopBar*>(w.TopBar().frmTopBar.data());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->cbServerFile->isVisible());
    EXPECT_EQ(Items(bar->cbServerFile), (QStringList{"notes.pswd", "team.pswd"}));
    EXPECT_EQ(bar->cbServerFile->currentText(), QStringLiteral("team.pswd"));
    EXPECT_TRUE(Folders(bar).contains(QStringLiteral("Work")));
    EXPECT_FALSE(Folders(bar).contains(QStringLiteral("Recycle Bin")));

    // Another database: opened through the window, its folders in the bar.
    Choose(bar, QStringLiteral("notes.pswd"));
    EXPECT_EQ(OpenName(), "notes.pswd");
    ASSERT_TRUE(w.TopBar().frmTopBar);
    EXPECT_TRUE(Folders(bar).contains(QStringLiteral("Drafts")));
    EXPECT_FALSE(Folders(bar).contains(QStringLiteral("Work")));
    EXPECT_EQ(bar->cbEntry->itemText(0), QStringLiteral("Note"));
    EXPECT_EQ(bar->cbServerFile->currentText(), QStringLiteral("notes.pswd"));

    // The server's list read again: the bar's combo follows, on the open database.
    w.InstallDatabaseManager();
    WriteServerDatabase("added.pswd", {"New"});
    w.ServerFileList().acServerRefresh->trigger();
    ASSERT_TRUE(WaitFor([&] { return rows->rowCount() == 3; }));
    EXPECT_TRUE(WaitFor([&] { return bar->cbServerFile->count() == 3; }));
    EXPECT_TRUE(Items(bar->cbServerFile).contains(QStringLiteral("added.pswd")));
    EXPECT_EQ(bar->cbServerFile->currentText(), QStringLiteral("notes.pswd"));

    // The server has lost team: the open fails, the bar stays on notes and so does the combo.
    std::filesystem::remove(JoinPath(Store, "team.pswd"));
    {
        TDialogScript script;
        script.CloseMessage();
        Choose(bar, QStringLiteral("team.pswd"));
    }
    ASSERT_TRUE(w.WorkingFile());
    EXPECT_EQ(Count("90115 team.pswd"), 2u) << "asked for, and refused";
    EXPECT_EQ(OpenName(), "notes.pswd");
    EXPECT_EQ(bar->cbServerFile->currentText(), QStringLiteral("notes.pswd"));
    EXPECT_TRUE(Folders(bar).contains(QStringLiteral("Drafts")));

    // Signed out: the list goes, in the bar too.
    ProgramServerSession().Client().DisconnectFromServer();
    EXPECT_TRUE(WaitFor([&] { return bar->cbServerFile->count() == 0; }));
}

}  // namespace
