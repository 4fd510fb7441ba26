#include "locations/UpdateIconsThread.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include "DialogScript.h"
#include "IconHttpServer.h"
#include "QtWait.h"
#include "TempFolder.h"
#include "base/Stream.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/core/SiteIcons.h"

using namespace nv;

namespace {

// A database of password entries (one in a folder), a card with an address
// and an entry without one; the icons come from the local server.
class UpdateIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.Loaded();
        Entry("ok", "ok/");
        TInfo2Item& folder = Db.Passwords.Add();
        folder.ID = "Folder";
        folder.SetIsGroup(true);
        TInfo2Item& inner = folder.SubItems.Add();
        inner.ID = "slow";
        inner.SetURL(Server.Root() + "slow/");
        Entry("huge", "huge/");
        Entry("broken", "broken/");
        TInfo2Item& card = Db.Passwords.Add();
        card.ID = "card";
        card.SetInfoClass(icCreditCard);
        card.SetURL(Server.Root() + "ok/");
        Db.Passwords.Add().ID = "no address";
        Server.Set("/ok/", {200, "text/html", "<link rel=icon href=/ok.ico>"});
        Server.Set("/ok.ico", {200, "image/x-icon", "OK-ICON"});
        Server.Set("/slow/", {200, "text/html", "<link rel=icon href=/ok.ico>", 60000});
        Server.Set("/slow/favicon.ico", {200, "image/x-icon", "late", 60000});
        Server.Set("/huge/", {200, "text/html", "<link rel=icon href=/huge.ico>"});
        Server.Set("/huge.ico", {200, "image/x-icon", std::string(1024 * 1024 + 1, 'x')});
        Server.Set("/broken/", {200, "", "", 0, true});
        Server.Set("/favicon.ico", {200, "", "", 0, true});
    }
    void Entry(const char* id, const std::string& path) {
        TInfo2Item& e = Db.Passwords.Add();
        e.ID = id;
        e.SetURL(Server.Root() + path);
    }
    // Fetches as the program does, each entry into a file of its own; a short
    // time-out only for the slow site, whose time-out must run out.
    TFetchSiteIcon Fetch() {
        return [this](const std::string& url) {
            const bool slow = url.find("/slow/") != std::string::npos;
            TSiteIconLimits limits;
            limits.ConnectMs = slow ? 500 : nv::test::kWaitMs;
            limits.TotalMs = slow ? 800 : nv::test::kWaitMs;
            const std::string file = Dir / (std::to_string(std::hash<std::string>{}(url)) + ".ico");
            return DownloadSiteIcon(url, file, limits) ? file : std::string();
        };
    }
    TApplySiteIcon Apply() {
        return [this](TInfo2Item& item, const std::string& file) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            Applied.push_back(item.ID + "=" + ReadFileBytes(file));
            return true;
        };
    }
    TIconHttpServer Server;
    TempFolder Dir;
    TPassFile Db;
    std::vector<std::string> Applied;
};

TEST_F(UpdateIconsTest, WorkListHoldsEveryEntryAndMarksThePasswordsWithAddresses) {
    const std::vector<TIconWorkItem> work = BuildIconWorkList(Db);
    std::vector<bool> qualifies;
    for (const TIconWorkItem& w : work) qualifies.push_back(w.Qualifies);
    EXPECT_EQ(qualifies, (std::vector<bool>{true, true, true, true, false, false}));  // the folder itself is no item
    Db.CanModify = false;
    EXPECT_TRUE(BuildIconWorkList(Db)[0].Failing);
}

TEST_F(UpdateIconsTest, SlowHugeAndBrokenAnswersFailOnlyTheirEntry) {
    TDialogScript script;
    QString summary;
    script.CloseMessage(&summary);
    const auto started = std::chrono::steady_clock::now();
    const TIconRefreshResult r = RefreshSiteIcons(nullptr, Db, Fetch(), Apply());
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(r.Count, 6);
    EXPECT_EQ(r.Success, 1);
    EXPECT_EQ(r.Failed, 3);
    EXPECT_EQ(Applied, (std::vector<std::string>{"ok=OK-ICON"}));
    EXPECT_EQ(summary, "Successfully updated: 1 icons; failed: 3 icons");
    EXPECT_LT(took, std::chrono::seconds(30));  // the slow site is given up after its time-out, not its answer
}

TEST_F(UpdateIconsTest, EntryDeletedWhileFetchingCountsAsFailed) {
    // The first fetch deletes the entry on the main thread, as the browser channel might.
    TFetchSiteIcon fetch = [this, inner = Fetch()](const std::string& url) {
        if (url.find("/ok/") != std::string::npos)
            QMetaObject::invokeMethod(qApp, [this] { Db.Passwords.Delete(0); }, Qt::BlockingQueuedConnection);
        return inner(url);
    };
    const TIconRefreshResult r = RefreshSiteIcons(nullptr, Db, fetch, Apply());
    EXPECT_EQ(r.Success, 0);
    EXPECT_EQ(r.Failed, 4);
    EXPECT_TRUE(Applied.empty());
}

TEST_F(UpdateIconsTest, CancelStopsBeforeTheNextEntry) {
    // Cancel is pressed while the slow site is being asked.
    QTimer::singleShot(300, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmUpdateIcons" && w->isVisible())
                w->findChild<QPushButton*>("btnCancel")->click();
    });
    TDialogScript script;
    QString summary;
    script.CloseMessage(&summary);
    const TIconRefreshResult r = RefreshSiteIcons(nullptr, Db, Fetch(), Apply());
    EXPECT_TRUE(r.Cancelled);
    EXPECT_EQ(r.Count, 2);  // "ok" and the slow one; nothing after it
    EXPECT_EQ(r.Success, 1);
    EXPECT_EQ(summary, "Successfully updated: 1 icons; failed: 1 icons");  // the summary still comes
    for (const std::string& path : Server.Requests()) EXPECT_EQ(path.find("/huge"), std::string::npos);
}

TEST_F(UpdateIconsTest, NothingToFetchShowsNoSummary) {
    TPassFile empty;
    empty.Loaded();
    empty.Passwords.Add().ID = "no address";
    const TIconRefreshResult r = RefreshSiteIcons(nullptr, empty, Fetch(), Apply());
    EXPECT_EQ(r.Count, 1);
    EXPECT_EQ(r.Success, 0);
    EXPECT_EQ(r.Failed, 0);
}

}  // namespace
