// The window's frame, view options, image lists and appearance: the border's
// hit test, the list sizes and indexes, the accent colours, the least panel
// widths, the server list's visibility, the view actions, the language switch
// and the folders the Options dialog hands to the Database Manager.
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>

#include "HeldDatabase.h"
#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/IconBitmaps.h"
#include "gui/ProgressWindow.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/EntryListModel.h"

namespace {

// The table walks each edge at the pixel where the answer changes. With a pad of 2 the left band
// covers x 0 to 2 and x = 3 is client, while the right band already starts at 796, four pixels
// short of the width of 800. Corners reach further than the sides: (3, 3) is still the top left
// corner, though (3, 300) and (400, 3) are client, and (4, 1) is plain top.
TEST(FrameHitTest, BorderOfTwoPixels) {
    const QSize size(800, 600);
    const QMargins pad(2, 2, 2, 2);
    const struct {
        QPoint Point;
        int Answer;
        Qt::Edges Edges;
    } cases[] = {
        {{0, 300}, HTLEFT, Qt::LeftEdge},
        {{2, 300}, HTLEFT, Qt::LeftEdge},
        {{3, 300}, HTCLIENT, {}},
        {{795, 300}, HTCLIENT, {}},
        {{796, 300}, HTRIGHT, Qt::RightEdge},
        {{800, 300}, HTRIGHT, Qt::RightEdge},
        {{400, 0}, HTTOP, Qt::TopEdge},
        {{400, 2}, HTTOP, Qt::TopEdge},
        {{400, 3}, HTCLIENT, {}},
        {{400, 595}, HTCLIENT, {}},
        {{400, 596}, HTBOTTOM, Qt::BottomEdge},
        {{0, 0}, HTTOPLEFT, Qt::TopEdge | Qt::LeftEdge},
        {{3, 3}, HTTOPLEFT, Qt::TopEdge | Qt::LeftEdge},
        {{4, 1}, HTTOP, Qt::TopEdge},
        {{1, 599}, HTBOTTOMLEFT, Qt::BottomEdge | Qt::LeftEdge},
        {{799, 0}, HTTOPRIGHT, Qt::TopEdge | Qt::RightEdge},
        {{799, 599}, HTBOTTOMRIGHT, Qt::BottomEdge | Qt::RightEdge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Point.x() << "," << c.Point.y());
        const int answer = FrameHitTest(c.Point, size, pad);
        EXPECT_EQ(answer, c.Answer);
        // The hit code goes back through the reverse mapping, so a border code without its
        // matching edges fails here. HTCLIENT has to give an empty edge set.
        EXPECT_EQ(HitTestEdges(answer), c.Edges);
    }
    // Without padding (the system frame) nothing inside is border but the very edge lines.
    EXPECT_EQ(FrameHitTest({400, 300}, size, {}), HTCLIENT);
}

// A name that matches no style gets the same colour as "Default", {14, 78, 136}. The pair "dark"
// and "DARK" shows that case does not matter.
TEST(StyleAccent, ByStyleNameIgnoringCase) {
    const struct {
        const char* Style;
        QColor Accent;
    } cases[] = {
        {"Default", {14, 78, 136}}, {"dark", {40, 40, 47}},       {"DARK", {40, 40, 47}},
        {"Light", {65, 105, 225}},  {"sky", {70, 130, 180}},      {"Metropolis", {32, 32, 32}},
        {"Longyearbyen", {32, 32, 32}}, {"London", {47, 79, 79}}, {"Glossy", {32, 32, 32}},
        {"Unknown", {14, 78, 136}},
    };
    for (const auto& c : cases) EXPECT_EQ(StyleAccentColor(QLatin1String(c.Style)), c.Accent) << c.Style;
}

class Frame : public MainWindowTest {
protected:
    // A PNG icon of the database's own icons.
    static void AddCustomIcon(TPassFile& db) {
        // One solid colour, so that a pixel sampled away from the rim stays pure red after the 8
        // pixel image is scaled to a list's size.
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The picture gets a null QImage and the PNG bytes, so a red pixel seen later must come
        // from decoding those bytes.
        db.IconItems.Add().SetIcon(TQtPicture(QImage(), bytes.toStdString()), false);
    }
};

TEST_F(Frame, ImageListSizesFollowTheScreenScale) {
    TfrmPassMain& w = Open();
    const struct {
        double Scale;
        int Small, Large;
    } cases[] = {{1.0, 16, 32}, {1.24, 16, 32}, {1.5, 24, 48}, {1.75, 32, 64}, {2.0, 32, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scale);
        SetScreenScale(c.Scale);
        // The lists are loaded again after the scale has changed, and the sizes checked below are
        // those of this reload.
        w.Frame().LoadImageLists();
        EXPECT_EQ(w.Frame().MainImagesSmall().Size(), QSize(c.Small, c.Small));
        EXPECT_EQ(w.Frame().MainImagesLarge().Size(), QSize(c.Large, c.Large));
        // Without a database: the state images, the built-in icons, then the program icon.
        EXPECT_EQ(w.Frame().ProgramIconImage(), 123);
        // The program icon is the last image, so the count is its index plus one: 123 + 1 = 124.
        EXPECT_EQ(w.Frame().MainImagesSmall().Count(), 124);
        EXPECT_EQ(w.Frame().MainImagesLarge().Count(), 124);
        EXPECT_FALSE(w.Frame().MainImagesLarge().Icon(kExpiredImage).pixmap(c.Large).isNull());
    }
}

// Custom icons take the places from 123 on, where the program icon stands without a database.
// Three of them push it to 126 and the count to 127, and custom icon 2 lands at 123 + 2 = 125.
TEST_F(Frame, CustomIconsComeBeforeTheProgramIconAndShowInTheViews) {
    TfrmPassMain& w = Open();
    auto* db = new TPassFile;  // the window frees it when it goes
    db->Loaded();
    for (int i = 0; i < 3; ++i) AddCustomIcon(*db);
    TInfo2Item& entry = db->Passwords.Add();
    entry.ID = "Own icon";
    entry.ImageIndex = 2;
    entry.ImageCustom = true;
    // Ownership passes to the session here. The reference to the entry stays usable, because the
    // object itself does not move.
    Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
    // Opening the database does not fill the image lists by itself. The custom icon has no image
    // until LoadImageLists has run.
    EXPECT_TRUE(MainListIcon(CustomIconImage(2)).isNull());
    w.Frame().LoadImageLists();
    EXPECT_EQ(w.Frame().ProgramIconImage(), 126);
    EXPECT_EQ(w.Frame().MainImagesSmall().Count(), 127);
    EXPECT_EQ(w.Frame().MainImagesSmall().Icon(125).pixmap(16).toImage().pixelColor(4, 4), QColor(Qt::red));
    // The views draw the entry's own icon from the list.
    EXPECT_EQ(GetItemImageIndex(entry), 125);
    // MainListIcon is the lookup by index apart from the frame's own list object. It must find the
    // same red image at 125 that was missing before the reload.
    EXPECT_FALSE(MainListIcon(125).isNull());
    EXPECT_EQ(MainListIcon(125).pixmap(16).toImage().pixelColor(4, 4), QColor(Qt::red));
}

// The least widths at scale 1.0 are multiplied by the scale: 280 * 1.5 = 420 and 120 * 1.5 = 180.
// ArrangeToolbars applies them, so it has to run after each change of scale.
TEST_F(Frame, LeastPanelWidthsScaleWithTheDensity) {
    TfrmPassMain& w = Open();
    for (const auto& [scale, details, navigation] : {std::tuple{1.0, 280, 120}, std::tuple{1.5, 420, 180}}) {
        SetScreenScale(scale);
        w.Appearance().ArrangeToolbars();
        EXPECT_EQ(w.pnlDetails->minimumWidth(), details) << scale;
        EXPECT_EQ(w.pnlNavigation->minimumWidth(), navigation) << scale;
    }
}

// The setting stays on for the whole test, so the panel's visibility hangs on the other two
// conditions alone: a database must be open and its location must be flPWDServer. A server
// location without an open database is not enough, as the first case shows.
TEST_F(Frame, ServerListOnlyForAnOpenEnterpriseServerDatabase) {
    TfrmPassMain& w = Open();
    w.show();
    // Set before ArrangeToolbars, since the assertion after that call expects the action to be
    // checked already.
    ShowServerFiles = true;
    w.Appearance().ArrangeToolbars();
    ASSERT_TRUE(w.acShowServerFiles->isChecked());
    THeldDatabase db(w.DatabaseSession());
    db->Loaded();
    const struct {
        bool Open;
        TFileLocation Location;
        bool Shown;
    } cases[] = {{false, flPWDServer, false}, {true, flLocal, false}, {true, flUSB, false}, {true, flPWDServer, true}};
    for (const auto& c : cases) {
        db.SetOpen(c.Open);
        Window->CurrentFile().Location = c.Location;
        w.Appearance().ApplyPanelVisibility();
        // isHidden tells whether the panel itself was hidden. isVisible would also depend on the
        // windows above it.
        EXPECT_EQ(!w.pnlServerFile->isHidden(), c.Shown) << c.Open << " " << int(c.Location);
    }
    // Back to closed and local, so the tear-down does not start with an open server database.
    db.SetOpen(false);
    Window->CurrentFile().Location = flLocal;
}

// Setting, check mark and panel must change together on one trigger. The table holds pointers to
// the global settings, so the values are read afresh after each trigger.
TEST_F(Frame, ViewActionsToggleTheirSettingsAndPanels) {
    TfrmPassMain& w = Open();
    w.show();
    w.WMRefreshState();
    const struct {
        QAction* Action;
        bool* Setting;
        QWidget* Panel;
    } toggles[] = {
        {w.acShowGroups, &ViewGroups, w.pnlNavigation},
        {w.acShowDetails, &ViewDetails, w.pnlDetails},
        {w.acShowStatusbar, &StatusbarVisible, w.StatusBar},
        {w.acShowMainToolbar, &ToolbarMainVisible, w.ToolbarMain},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.Action->objectName().toStdString());
        // The steps below count on a start with the setting on: the first trigger switches off,
        // the second switches on again. From the other state the expectations would be reversed,
        // so the test stops here.
        ASSERT_TRUE(*t.Setting);
        EXPECT_TRUE(t.Action->isChecked());
        t.Action->trigger();
        EXPECT_FALSE(*t.Setting);
        EXPECT_FALSE(t.Action->isChecked());
        EXPECT_TRUE(t.Panel->isHidden());
        t.Action->trigger();
        EXPECT_TRUE(*t.Setting);
        EXPECT_FALSE(t.Panel->isHidden());
    }
    w.acShowCaptions->trigger();
    EXPECT_FALSE(ToolbarShowCaptions);
    EXPECT_EQ(w.tbMain2->toolButtonStyle(), Qt::ToolButtonIconOnly);
    w.acShowCaptions->trigger();
    // With captions on, the exact style is left open. It must merely differ from icons alone.
    EXPECT_NE(w.tbMain2->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The icon sizes: one of three, checked alone, and the tool bar at that size.
    const int before = w.ToolbarMain->iconSize().width();
    // The tool bar and the minibar keep separate sizes: the large tool bar choice stores 2, the
    // small minibar choice stores 0.
    w.acLargeIcons->trigger();
    EXPECT_EQ(ToolbarIconSize, 2);
    EXPECT_GT(w.ToolbarMain->iconSize().width(), before);
    EXPECT_TRUE(w.acLargeIcons->isChecked());
    EXPECT_FALSE(w.acMediumIcons->isChecked());
    w.acSmallMinibarIcons->trigger();
    EXPECT_EQ(MinibarIconSize, 0);
    EXPECT_TRUE(w.acSmallMinibarIcons->isChecked());
    // The View menu of the main menu bar holds them.
    QMenu* view = w.MainMenu->findChild<QMenu*>(QStringLiteral("miView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(w.acShowGroups));
    EXPECT_TRUE(view->actions().contains(w.acLargeMinibarIcons));
}

TEST_F(Frame, MenuBarOfTheFramelessWindowTogglesMaximized) {
    TfrmPassMain& w = Open();
    w.show();
    // With the system frame the frame does this: a double click changes nothing.
    QTest::mouseDClick(w.pnlMenu, Qt::LeftButton, {}, QPoint(200, 10));
    // Queued work runs first, so a maximize that was merely posted would show up in the next
    // check.
    nv::test::RunQueued();
    EXPECT_FALSE(w.isMaximized());
    w.Frame().SetFrameless(true);
    // Without the system frame the window keeps 2 pixels free on each side for its own border, the
    // same pad the hit test cases use.
    EXPECT_EQ(w.contentsMargins(), QMargins(2, 2, 2, 2));
    QTest::mouseDClick(w.pnlMenu, Qt::LeftButton, {}, QPoint(200, 10));
    // The window system may carry out the change later, so the state is polled and not read once.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return w.isMaximized(); }));
    // Pressed and dragged beyond the threshold: restored at the top of the screen.
    QTest::mousePress(w.pnlMenu, Qt::LeftButton, {}, QPoint(200, 10));
    // Built by hand, because a drag needs a move event whose changed button is none while the left
    // button is still held. It lies 40 pixels across and 30 down from the press at (200, 10).
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 40), w.pnlMenu->mapToGlobal(QPointF(240, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    // sendEvent delivers the event before it returns, so the two checks after it see what the
    // handler did directly.
    QApplication::sendEvent(w.pnlMenu, &move);
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.y(), 0);
    // The same checks follow once more after the queued events, so that a late event cannot
    // maximize or move the window again unnoticed.
    nv::test::RunQueued();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.y(), 0);
}

// The test never fills the list again after the switch. New header texts must therefore come from
// the language change itself, in the window, in the dialog already open and in the grouped list
// alike.
TEST_F(Frame, LanguageSwitchRetranslatesTheWindowAnOpenDialogAndTheGroupHeaders) {
    TfrmPassMain& w = Open();
    auto* db = new TPassFile;
    db->Loaded();
    db->Passwords.Add().ID = "Mail";
    TInfo2Item& card = db->Passwords.Add();
    card.ID = "Visa";
    card.SetInfoClass(icCreditCard);
    Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
    w.EnableFileConnectedFuncs();
    w.Views().BuildTree();
    // Set before PopulateEntries, so that the list is filled with type headers on top and the
    // entries below them.
    g_GroupMode = gmType;
    w.Views().PopulateEntries(&db->Passwords);
    // Collects the top-level rows' texts, which are the headers while the list is grouped. They
    // are sorted, so an expected list must be in sorted order too, whatever order the view uses.
    const auto headers = [&w] {
        std::vector<std::string> out;
        auto* m = w.vtEntries->model();
        for (int r = 0; r < m->rowCount(); ++r) out.push_back(m->index(r, ecDescription).data().toString().toStdString());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(headers(), (std::vector<std::string>{"Credit Card", "Password"}));
    // An open dialog over the window.
    TfrmProgress dialog(&w);
    dialog.show();
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w.acShowGroups->text(), QStringLiteral("Navigation Area"));
    EXPECT_EQ(w.acAbout->text(), QStringLiteral("About Norvane"));

    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    EXPECT_EQ(w.acShowGroups->text(), Tr("TfrmPassMain", "acShowGroups"));
    // Comparing with Tr alone would also pass if Tr still returned the English text. The second
    // check rules that out, and the caption of the Cancel button is tested in the same way.
    EXPECT_NE(w.acShowGroups->text(), QStringLiteral("Navigation Area"));
    EXPECT_EQ(w.miView->title().trimmed(), Tr("TfrmPassMain", "miView"));
    EXPECT_EQ(cancel->text(), Tr("TfrmProgress", "btnCancel"));
    EXPECT_NE(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(strSPassword(), Tr("TfrmPassMain", "strSPassword").toStdString());
    EXPECT_EQ(headers(), (std::vector<std::string>{Tr("TdmStorage", "strsCreditCard").toStdString(), strSPassword()}));
    EXPECT_NE(headers(), (std::vector<std::string>{"Credit Card", "Password"}));
    // The help file's name follows the active language: hilfe.chm in German, aide.chm after the
    // switch to French.
    EXPECT_TRUE(w.Appearance().HelpFile().ends_with("hilfe.chm"));
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langFrench));
    EXPECT_TRUE(w.Appearance().HelpFile().ends_with("aide.chm"));
}

}  // namespace

TEST_F(Frame, NewFoldersFromTheOptionsDialogReachTheDatabaseManager) {
    TfrmPassMain& w = Open();
    const std::string before = Dir / "before", after = Dir / "after";
    std::filesystem::create_directories(before);
    std::filesystem::create_directories(after);
    Passwords = before;
    TfrmDatabaseManager& manager = DatabaseManagerForm();
    manager.InitDirectories();
    // This hook takes the dialog's place: it changes the folder setting as a user would and
    // returns true for an accepted dialog.
    w.Appearance().ShowOptionsDialog = [&after] {
        Passwords = after;
        return true;
    };
    w.Appearance().acOptionsExecute();
    // Leaving for another page and coming back makes the manager enter pgLocal anew, after the
    // folder has changed.
    manager.SetActivePage(pgMRU);
    manager.SetActivePage(pgLocal);
    // The folder was set without a closing slash, and the path box shows it with one.
    EXPECT_EQ(manager.cbLocalPath->currentText().toStdString(), after + "/");
    // The form is given up here, so the reference to the manager must not be used after this call.
    ReleaseDatabaseManagerForm();
}
