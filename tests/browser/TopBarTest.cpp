// The top bar on a fake desktop and a fake main window: its folders,
// entries and quick search, its buttons following the main window's
// commands, the masked password button, the close with the save, and the
// capture modes with their typing and the suggest mode's clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QGridLayout>

#include <map>

#include "../gui/StorageTestEnv.h"
#include "QtWait.h"
#include "app/SettingsKeys.h"
#include "browser/TopBar.h"
#include "browser/TopBarPopupForm.h"
#include "browser/TopBarToolbar.h"
#include "gui/AutoCompleteMode.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "gui/Commands.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/fake/FakeClipboardService.h"
#include "platform_desktop/fake/FakeDesktopBar.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakePointerCapture.h"
#include "platform_desktop/fake/FakeWindowService.h"
#include "session/Session.h"

namespace nv {
namespace {

constexpr TWindowId kTarget = 77;

// Ctrl+Insert copies what the clicked field holds.
class TCopyingInput : public TFakeInputService {
public:
    TFakeClipboardService* Clipboard = nullptr;
    std::string FieldText;
    bool SendKey(uint16_t vk, bool down) override {
        if (vk == vk::Control) Control = down;
        if (vk == vk::Insert && down && Control && Clipboard) Clipboard->Content = FieldText;
        return TFakeInputService::SendKey(vk, down);
    }
    bool Control = false;
};

class TFakeTopBarHost : public ITopBarHost {
public:
    explicit TFakeTopBarHost(QWidget* window) : Set(window, "TfrmPassMain") {
        Set.Add({"acLock"}, [this] { ++Locks; });
        Set.Add({"acSearch", QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { ++Searches; });
        Set.Add({"acModify"}, [] {});
        Set.Add({"acSaveList"}, [] {});
    }
    TSession& Session() override { return S; }
    TCommandSet& Commands() override { return Set; }
    void SelectionChanged() override { ++Selections; }
    void Restore() override { ++Restores; }
    void RecreateForDisplay() override {
        ++Recreates;
        Restore();
    }
    bool AccessAllowed(TInfo2Item* item) override {
        Accesses.push_back(item);
        return Allow;
    }
    bool SaveModified() override {
        ++Saves;
        return SaveWorks;
    }
    bool CanContinueOnSave() override {
        ++Questions;
        return Answer;
    }
    void CloseProgram() override { ++Closes; }
    void MinimizeProgram() override {}
    void CopyItemField(TInfo2Item*, int kind, std::string& text) override { Copies.push_back({kind, text}); }
    void ShowNotification(const QString& text, int, int, int) override { Notices << text; }
    TInfo2Item* ShowSearchDialog() override { return nullptr; }
    bool GeneratePassword(QString&) override { return false; }
    void OpenItemURL(TInfo2Item*, int) override {}
    void TypeTextAtPoint(TInfo2Item*, TScreenPoint point, std::string_view text) override {
        Typed.push_back(std::string(text));
        TypedAt = point;
    }
    void RunAutoCompleteSequence(TInfo2Item* item, TScreenPoint point) override {
        Sequences.push_back(item);
        TypedAt = point;
    }
    void InsertDataAt(TScreenPoint point, TWindowId target) override {
        InsertAt = point;
        InsertTarget = target;
    }
    TInfo2Item* ShowSuggestPasswords(const std::string& url) override {
        SuggestUrl = url;
        return SuggestPick;
    }
    IPointerCapture* PointerCapture() override { return &Capture; }
    IWindowService* Windows() override { return &Win; }
    IInputService* Input() override { return &Input_; }
    IClipboardService* Clipboard() override { return &Clip; }
    std::vector<std::string> ServerFiles() override { return {}; }
    bool OpenServerFile(const std::string&) override { return false; }

    TSession S;
    TCommandSet Set;
    TFakePointerCapture Capture;
    TFakeWindowService Win;
    TCopyingInput Input_;
    TFakeClipboardService Clip;
    int Recreates = 0;
    std::vector<TInfo2Item*> Accesses;
    bool Allow = true;
    int Selections = 0, Restores = 0, Saves = 0, Questions = 0, Closes = 0, Locks = 0, Searches = 0;
    bool SaveWorks = true, Answer = true;
    std::vector<std::pair<int, std::string>> Copies;
    std::vector<std::string> Typed;
    std::vector<TInfo2Item*> Sequences;
    TScreenPoint TypedAt, InsertAt;
    TWindowId InsertTarget = 0;
    std::string SuggestUrl;
    TInfo2Item* SuggestPick = nullptr;
    QStringList Notices;
};

class TopBarTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        TAppDeskBar::SetDesktopBarFactory([this] {
            auto d = std::make_unique<TFakeDesktopBar>();
            d->Screens = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
            Desk = d.get();
            return d;
        });
        auto db = std::make_unique<TPassFile>();
        TInfo2Item& mail = Add(db->Passwords, "Mail", "alice", "s3cret-pass", "https://mail.example.com");
        TInfo2Item& bank = Folder(db->Passwords, "Bank");
        Add(bank.SubItems, "Zeta card", "bob", "1234", "");
        Add(bank.SubItems, "alpha bank", "carol", "pw", "https://bank.example.com").Category = "Money";
        TInfo2Item& archive = Folder(db->Passwords, "Archive");
        Folder(archive.SubItems, "old");
        db->Categories.Add("Money");
        db->Favorites.Add(mail.FingerPrint());
        db->Favorites.Add("gone-fp");
        Host = std::make_unique<TFakeTopBarHost>(&Window);
        Host->S.Open(std::move(db));
        Host->Clip.Content = "what the user had";
        Host->Input_.Clipboard = &Host->Clip;
        Host->Win.Windows[kTarget] = {4242, "/usr/bin/some-editor", {500, 500, 900, 900}};
        Host->Win.AtPoint = kTarget;
        Bar = std::make_unique<TfrmTopBar>(*Host, nullptr, false);
        Bar->InitTrees();
    }
    void TearDown() override {
        Bar.reset();
        Host.reset();
        TAppDeskBar::SetDesktopBarFactory(nullptr);
        StorageTest::TearDown();
    }
    static TInfo2Item& Add(TInfo2Items& list, const char* name, const char* user, const char* pass, const char* url) {
        TInfo2Item& e = list.Add();
        e.SetFingerPrint(std::string(name) + "-fp");
        e.ID = name;
        e.SetLogin(user);
        e.SetPass(pass);
        e.SetURL(url);
        return e;
    }
    static TInfo2Item& Folder(TInfo2Items& list, const char* name) {
        TInfo2Item& f = list.Add();
        f.SetIsGroup(true);
        f.SetFingerPrint(std::string(name) + "-fp");
        f.ID = name;
        return f;
    }
    TPassFile& Db() { return *Host->S.WorkingFile(); }
    QStringList Entries() const {
        QStringList out;
        for (int i = 0; i < Bar->cbEntry->count(); ++i) out << Bar->cbEntry->itemText(i);
        return out;
    }

    // The folder tree in tree order, two spaces a level.
    QStringList Tree() const {
        QStringList out;
        const TFolderTreeModel* m = Bar->FFolderModel;
        m->ForEachNode([&](const QModelIndex& i) { out << QString(m->Level(i) * 2, ' ') + m->FolderCellText(i); });
        return out;
    }
    QString Root() const { return Bar->FFolderModel->FolderCellText(Bar->FindFolderNode(&Host->S.WorkingFile()->Passwords)); }
    void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
    // Waits until the popup may open again: kReopenMs after its last activation
    // change, which an activation event coming late moves on.
    static ::testing::AssertionResult Reopenable(const TTopBarPopupForm* popup) {
        auto since = [popup] { return TTopBarPopupForm::Tick() - popup->HideTick(); };
        test::RunQueued();
        if (test::WaitUntil([&] { return since() > TTopBarPopupForm::kReopenMs; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "last activation change " << since() << " ms ago";
    }

    QWidget Window;
    std::unique_ptr<TFakeTopBarHost> Host;
    std::unique_ptr<TfrmTopBar> Bar;
    TFakeDesktopBar* Desk = nullptr;  // the last bar's
};

TEST_F(TopBarTest, FoldersEntriesFavouritesAndSearch) {
    // The folder last used and its entry come back; entries are ordered without case.
    Bar->SelectItem("BANK-FP", "Zeta card-fp");
    EXPECT_EQ(Entries(), (QStringList{"alpha bank", "Zeta card"}));
    EXPECT_EQ(Bar->SelectedItem()->ID, "Zeta card");
    EXPECT_EQ(Bar->SelectedCollection(), &Db().Passwords[1].SubItems);
    EXPECT_EQ(CurrentNode, "Bank-fp");
    EXPECT_EQ(Host->S.ItemFingerPrint, "Zeta card-fp");
    EXPECT_GT(Host->Selections, 0);

    // Favourites leave out the one whose entry is gone.
    Bar->SelectFavorites();
    EXPECT_EQ(Entries(), (QStringList{"Mail"}));

    // The quick search finds across folders; an emptied query keeps the results.
    Bar->edtSearch->setText("bank");
    Bar->edtSearchChange();
    ASSERT_TRUE(Bar->FSearchForm->isVisible());
    Bar->LocateSearchResult();
    EXPECT_EQ(Bar->SelectedItem()->ID, "alpha bank");
    EXPECT_FALSE(Bar->FSearchForm->isVisible());
    Bar->edtSearch->setText("nothing-matches-this");
    Bar->edtSearchChange();
    EXPECT_FALSE(Bar->FSearchForm->isVisible());
    // The session's search index serves the bar too, and follows an entry changed since.
    Db().Passwords[0].SetLogin("zorro");
    Bar->edtSearch->setText("zorro");
    Bar->edtSearchChange();
    ASSERT_TRUE(Bar->FSearchForm->isVisible());
    ASSERT_EQ(Bar->vtSearch->topLevelItemCount(), 1);
    EXPECT_EQ(Bar->vtSearch->topLevelItem(0)->text(1), QStringLiteral("zorro"));

    // An ampersand is doubled under another theme, so that it shows once.
    Theme = "Dark";
    Db().Passwords[0].ID = "Mail & Co";
    Bar->SelectFavorites();
    EXPECT_EQ(Entries(), (QStringList{"Mail && Co"}));
}

TEST_F(TopBarTest, ButtonsFollowTheEntryAndTheMainWindowsCommands) {
    Bar->SelectItem("", "Mail-fp");
    EXPECT_TRUE(Bar->ButtonAction(8)->isEnabled());
    EXPECT_EQ(Bar->ButtonAction(8)->toolTip(), "Password");
    // The lock button runs the main window's lock command and follows its state.
    Bar->ButtonAction(19)->trigger();
    EXPECT_EQ(Host->Locks, 1);
    Host->Set.Action("acLock")->setEnabled(false);
    EXPECT_FALSE(Bar->ButtonAction(19)->isEnabled());
    // A credit card renames the hints; an entry without a password disables the password button.
    TInfo2Item& card = Db().Passwords[0];
    card.SetInfoClass(icCreditCard);
    card.SetPass("");
    Bar->SelectItem("", "Mail-fp");
    EXPECT_EQ(Bar->ButtonAction(7)->toolTip(), "Card holder");
    EXPECT_EQ(Bar->ButtonAction(8)->toolTip(), "Card number");
    EXPECT_FALSE(Bar->ButtonAction(8)->isEnabled());
    // Ctrl+F in the bar is the main window's search command (which focuses the bar's box).
    auto* search = Bar->findChild<QAction*>(QStringLiteral("acSearchBox"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    search->trigger();
    EXPECT_EQ(Host->Searches, 1);
}

TEST_F(TopBarTest, PasswordTextButtonShowsThePasswordOnlyWhileHeld) {
    TopBarPasswordTextButton = true;
    Bar->LoadToolbar();
    Bar->SelectItem("", "Mail-fp");
    QToolButton* b = Bar->Button(8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Bar->ButtonAction(8)->text(), "<PASS>    ");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &press);
    EXPECT_EQ(Bar->ButtonAction(8)->text(), "s3cret-...");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &release);
    EXPECT_EQ(Bar->ButtonAction(8)->text(), "<PASS>    ");
    // The release on the button was a click: the password is copied.
    ASSERT_EQ(Host->Copies.size(), 1u);
    EXPECT_EQ(Host->Copies[0], (std::pair<int, std::string>{2, "s3cret-pass"}));
}

TEST_F(TopBarTest, CloseSavesOrAsksWhenModified) {
    struct TCase {
        bool autoSave, modified, saveWorks, answer;
        int saves, questions, closes;
    };
    const TCase cases[] = {
        {true, false, true, true, 0, 0, 1},   // nothing to save
        {true, true, true, true, 1, 0, 1},    // AutoSave saves
        {true, true, false, false, 1, 1, 0},  // the save failed: asked, cancelled
        {false, true, true, true, 0, 1, 1},   // asked, answered
        {false, true, true, false, 0, 1, 0},  // asked, cancelled: everything stays open
    };
    for (const TCase& c : cases) {
        Host->Saves = Host->Questions = Host->Closes = 0;
        AutoSave = c.autoSave;
        Host->SaveWorks = c.saveWorks;
        Host->Answer = c.answer;
        Host->S.SetModified(c.modified);
        Bar->tbCloseClick();
        EXPECT_EQ(Host->Saves, c.saves);
        EXPECT_EQ(Host->Questions, c.questions);
        EXPECT_EQ(Host->Closes, c.closes);
        EXPECT_EQ(Host->S.Modified(), c.modified && c.closes == 0);
    }
}

TEST_F(TopBarTest, CaptureModesPickTheClickedWindow) {
    Bar->SelectItem("", "Mail-fp");
    // Auto-complete: the sequence is played at the click, with the cross cursor.
    Bar->acAutocompleteExecute();
    EXPECT_TRUE(Bar->ModePending());
    EXPECT_EQ(Host->Capture.Cursor, TCaptureCursor::Cross);
    Host->Capture.Click({600, 600});
    EXPECT_FALSE(Bar->ModePending());
    ASSERT_EQ(Host->Sequences.size(), 1u);
    EXPECT_EQ(Host->TypedAt, (TScreenPoint{600, 600}));
    // Insert data: the main window's menu for the window at the point.
    Bar->acInsertDataExecute();
    EXPECT_EQ(Host->Capture.Cursor, TCaptureCursor::Plus);
    Host->Capture.Click({610, 620});
    EXPECT_EQ(Host->InsertAt, (TScreenPoint{610, 620}));
    EXPECT_EQ(Host->InsertTarget, kTarget);
    // A click on the bar itself ends the mode without any action.
    Bar->show();
    Bar->acInsertDataExecute();
    const QPoint inBar = Bar->frameGeometry().center();
    Host->Capture.Click({inBar.x(), inBar.y()});
    EXPECT_FALSE(Bar->ModePending());
    EXPECT_EQ(Host->InsertAt, (TScreenPoint{610, 620}));
    // Another program taking the capture cancels the mode.
    Bar->acAutocompleteExecute();
    Host->Capture.Release();
    EXPECT_FALSE(Bar->ModePending());
    EXPECT_EQ(Host->Sequences.size(), 1u);
}

TEST_F(TopBarTest, HintWindowShowsWhileAModeWaitsAndItsClickDoesNothing) {
    Bar->SelectItem("", "Mail-fp");
    Bar->show();
    const struct {
        const char* Mode;
        std::function<void()> Start;
        bool Hint, Suggest;
    } modes[] = {
        {"auto-complete", [this] { Bar->acAutocompleteExecute(); }, true, false},
        {"suggest", [this] { Bar->StartSuggest(); }, true, true},
        {"insert data", [this] { Bar->acInsertDataExecute(); }, true, false},
        {"type text", [this] { Bar->StartTypeText("9876"); }, false, false},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.Mode);
        m.Start();
        ASSERT_TRUE(Bar->ModePending());
        QPointer<QWidget> hint = Bar->ModeWindow();
        ASSERT_EQ(hint != nullptr, m.Hint);
        if (!hint) {
            Host->Capture.Release();
            continue;
        }
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(static_cast<TfrmAutoCompleteMode*>(hint.data())->SuggestMode(), m.Suggest);
        // A click on the hint window ends the mode without any action and closes the window.
        const QPoint at = hint->frameGeometry().center();
        Host->Capture.Click({at.x(), at.y()});
        EXPECT_FALSE(Bar->ModePending());
        EXPECT_EQ(Bar->ModeWindow(), nullptr);
        QTest::qWait(1);
        EXPECT_TRUE(hint.isNull() || !hint->isVisible());
    }
    EXPECT_TRUE(Host->Sequences.empty());
    EXPECT_TRUE(Host->SuggestUrl.empty());
    EXPECT_EQ(Host->InsertTarget, 0u);
    // Another program taking the capture, and the window's Cancel, close it too.
    Bar->acAutocompleteExecute();
    QPointer<QWidget> hint = Bar->ModeWindow();
    Host->Capture.Release();
    EXPECT_EQ(Bar->ModeWindow(), nullptr);
    Bar->acInsertDataExecute();
    static_cast<TfrmAutoCompleteMode*>(Bar->ModeWindow())->btnCancelClick();
    EXPECT_FALSE(Bar->ModePending());
    QTest::qWait(1);
    EXPECT_TRUE(hint.isNull());
    EXPECT_TRUE(Host->Sequences.empty());
}

TEST_F(TopBarTest, UsesThatTypeAnEntryAskTheAccessGuardFirst) {
    TInfo2Item& mail = Db().Passwords[0];
    TPswField& pin = mail.Fields.Add();
    pin.name = "PIN";
    pin.SetValue("9876");
    Bar->SelectItem("", "Mail-fp");
    Host->Allow = false;
    Bar->acAutocompleteExecute();
    Bar->acInsertDataExecute();
    Bar->DataDropped(7, {600, 600});
    EXPECT_FALSE(Bar->ModePending());
    EXPECT_TRUE(Host->Typed.empty());
    EXPECT_EQ(Host->Accesses, (std::vector<TInfo2Item*>{&mail, &mail, &mail}));
    Host->Allow = true;
    Bar->DataDropped(7, {600, 600});
    EXPECT_EQ(Host->Typed, (std::vector<std::string>{"alice"}));
}

TEST_F(TopBarTest, ScreenChangeHandsADockedBarBackOnce) {
    // A floating bar stays; a work area that changes moves a docked bar only.
    Bar->show();
    Desk->ChangeMonitors({{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}, true}});
    QTest::qWait(1);
    EXPECT_EQ(Host->Recreates, 0);
    Bar.reset();
    TopBarMode = 2;
    Bar = std::make_unique<TfrmTopBar>(*Host, nullptr, true);
    Bar->InitializeMonitor(0);
    Bar->InitTrees();
    Bar->SetFormStorageActive(true);
    Bar->show();
    ASSERT_TRUE(Bar->Docked());
    Desk->ChangeMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1000}, true}});
    QTest::qWait(1);
    EXPECT_EQ(Host->Recreates, 0);
    EXPECT_EQ(Bar->BarRect().Bottom, 1000);
    // A monitor more, then the primary role moving: the bar hands back once, with its placement no longer kept.
    const std::vector<TMonitor> two{{{0, 0, 1920, 1080}, {0, 0, 1920, 1000}, true},
                                    {{1920, 0, 3840, 1080}, {1920, 0, 1920, 1080}, false}};
    Desk->ChangeMonitors(two);
    Desk->ChangeMonitors({two[0], two[1]});
    Desk->ChangeMonitors({{two[0].Geometry, two[0].WorkArea, false}, {two[1].Geometry, two[1].WorkArea, true}});
    EXPECT_EQ(Host->Recreates, 0) << "not inside the desktop's notice";
    QTest::qWait(1);
    EXPECT_EQ(Host->Recreates, 1);
    EXPECT_FALSE(Bar->FormStorageActive());
    // While a menu of the bar is open the hand-back waits for it.
    Bar = std::make_unique<TfrmTopBar>(*Host, nullptr, true);
    Bar->InitializeMonitor(0);
    Bar->show();
    Desk->ChangeMonitors(two);
    Bar->pmCustomize->popup(QPoint(10, 10));
    QTest::qWait(1);
    EXPECT_EQ(Host->Recreates, 1);
    Bar->pmCustomize->close();
    EXPECT_TRUE(test::WaitUntil([&] { return Host->Recreates == 2; }));
}

TEST_F(TopBarTest, SuggestCopiesTheAddressWithKeysAndPutsTheClipboardBack) {
    Host->Input_.FieldText = "https://bank.example.com/login";
    Host->SuggestPick = &Db().Passwords[1].SubItems[0];
    DragDelay = 1;
    Bar->StartSuggest();
    EXPECT_EQ(Host->Capture.Cursor, TCaptureCursor::Question);
    Host->Capture.Click({700, 700});
    EXPECT_EQ(Host->SuggestUrl, "https://bank.example.com/login");
    EXPECT_EQ(Bar->SelectedItem(), Host->SuggestPick);
    EXPECT_EQ(Host->Clip.Content, "what the user had");
    EXPECT_FALSE(Bar->lblNotice->text().isEmpty());
    // A window that yields no address names its program.
    Host->Input_.FieldText = "not an address";
    Bar->StartSuggest();
    Host->Capture.Click({700, 700});
    ASSERT_EQ(Host->Notices.size(), 1);
    EXPECT_TRUE(Host->Notices[0].contains("/usr/bin/some-editor"));
    EXPECT_EQ(Host->Clip.Content, "what the user had");
}

TEST_F(TopBarTest, ShiftOnAFieldTypesItAtTheClick) {
    TInfo2Item& mail = Db().Passwords[0];
    TPswField& f = mail.Fields.Add();
    f.name = "PIN";
    f.SetValue("9876");
    Bar->SelectItem("", "Mail-fp");
    Bar->StartTypeText("9876");
    Host->Capture.Click({800, 810});
    ASSERT_EQ(Host->Typed.size(), 1u);
    EXPECT_EQ(Host->Typed[0], "9876");
    EXPECT_EQ(Host->TypedAt, (TScreenPoint{800, 810}));
}

TEST_F(TopBarTest, EntriesLeavingAreLetGoAndTheTreeReadAgain) {
    Bar->SelectItem("Bank-fp", "Zeta card-fp");
    ASSERT_EQ(Entries(), (QStringList{"alpha bank", "Zeta card"}));
    Bar->ReloadSoon();
    EXPECT_EQ(Bar->SelectedItem(), nullptr);
    EXPECT_EQ(Bar->cbEntry->count(), 0);
    TInfo2Items& bank = Db().Passwords[1].SubItems;
    bank.Delete(0);  // "Zeta card" goes
    test::RunQueued();
    EXPECT_EQ(Entries(), (QStringList{"alpha bank"}));
    EXPECT_EQ(Bar->SelectedItem()->ID, "alpha bank");
}

TEST(TopBarDropDown, AsWideAsTheWidestItemWithinTwoThirdsOfTheScreen) {
    QComboBox combo;
    combo.resize(120, 24);
    const int screen = combo.screen()->geometry().width();
    const int text = QFontMetrics(combo.font()).horizontalAdvance(QStringLiteral("An entry with a long description"));
    const struct {
        QStringList Items;
        int Width;
    } cases[] = {
        {{}, 120},
        {{"a", "b"}, 120},
        {{"a", "An entry with a long description"}, std::min(std::max(120, text + 56), screen * 2 / 3)},
        {{QString(2000, QLatin1Char('W'))}, screen * 2 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Items.join(QLatin1Char(',')).toStdString());
        combo.clear();
        combo.addItems(c.Items);
        EXPECT_EQ(TopBarDropDownWidth(combo), c.Width);
    }
}

TEST_F(TopBarTest, FolderTreeIsTheMainWindowsTreeSortedByName) {
    // Folders by name ("Archive" was added after "Bank"); the root is expanded, Types and Categories fill when opened.
    EXPECT_EQ(Tree(), (QStringList{"Favorites", Root(), "  Archive", "    old", "  Bank", "Recycle Bin", "Types", "Categories"}));
    EXPECT_TRUE(Bar->vtFolders->isExpanded(Bar->FindFolderNode(&Db().Passwords)));
    const QModelIndex categories = Bar->FFolderModel->FindFolderNodeByKind(vkCategories);
    Bar->vtFolders->expand(categories);
    ASSERT_EQ(Bar->FFolderModel->rowCount(categories), 1);
    Bar->FolderNodeChosen(Bar->FFolderModel->index(0, 0, categories));
    EXPECT_EQ(Bar->cbFolder->currentText(), "Money");
    EXPECT_EQ(Entries(), (QStringList{"alpha bank"}));
    EXPECT_EQ(Bar->SelectedCollection(), nullptr);
    // The Recycle Bin node shows the bin; FindFolderNode finds it by its list.
    Bar->FolderNodeChosen(Bar->FindFolderNode(&Db().TrashCan));
    EXPECT_EQ(Bar->cbFolder->currentText(), "Recycle Bin");
    EXPECT_EQ(CurrentNode, RecycleBinNodeID);
    EXPECT_EQ(Bar->SelectedCollection(), &Db().TrashCan);

    // A server database has no Recycle Bin; the bin's identifier falls back to the root.
    Host->S.CurrentFile().Location = flPWDServer;
    Bar->InitTrees();
    EXPECT_EQ(Tree(), (QStringList{"Favorites", Root(), "  Archive", "    old", "  Bank", "Types", "Categories"}));
    EXPECT_EQ(Bar->cbFolder->currentText(), Root());
    EXPECT_EQ(Entries(), (QStringList{"Mail"}));

    // Closed: nothing in the tree, an empty folder combo.
    Bar->CloseFile();
    EXPECT_TRUE(Tree().isEmpty());
    EXPECT_EQ(Bar->cbFolder->count(), 1);
    EXPECT_EQ(Bar->cbFolder->itemText(0), "");
    EXPECT_EQ(Bar->cbEntry->count(), 0);
}

TEST_F(TopBarTest, FolderComboKeysWalkTheTreeAndThePopupPicks) {
    Bar->show();
    Bar->SelectItem("", "");
    ASSERT_EQ(Bar->cbFolder->currentText(), Root());
    // Down and Up move through the tree in tree order without opening it.
    Key(Bar->cbFolder, Qt::Key_Down);
    EXPECT_EQ(Bar->cbFolder->currentText(), "Archive");
    Key(Bar->cbFolder, Qt::Key_Down);
    EXPECT_EQ(Bar->cbFolder->currentText(), "old");
    Key(Bar->cbFolder, Qt::Key_Down);
    EXPECT_EQ(Bar->cbFolder->currentText(), "Bank");
    EXPECT_EQ(Entries(), (QStringList{"alpha bank", "Zeta card"}));
    EXPECT_EQ(CurrentNode, "Bank-fp");
    Key(Bar->cbFolder, Qt::Key_Up);
    EXPECT_EQ(Bar->cbFolder->currentText(), "old");
    EXPECT_EQ(Bar->cbFolder->count(), 1);
    EXPECT_EQ(Bar->FFolderForm, nullptr);
    // At the first node Up stays.
    Bar->SelectFavorites();
    Key(Bar->cbFolder, Qt::Key_Up);
    EXPECT_EQ(Bar->cbFolder->currentText(), "Favorites");

    // The combo's drop-down is the tree; Enter picks the node under the cursor.
    Bar->cbFolder->showPopup();
    ASSERT_NE(Bar->FFolderForm, nullptr);
    EXPECT_TRUE(Bar->FFolderForm->isVisible());
    EXPECT_EQ(Bar->FFolderForm->size(), QSize(TopBarGroupsDropDownWidth, TopBarGroupsDropDownHeight));
    Bar->vtFolders->setCurrentIndex(Bar->FindFolderNode(&Db().Passwords[1].SubItems));
    Key(Bar->vtFolders, Qt::Key_Return);
    EXPECT_FALSE(Bar->FFolderForm->isVisible());
    EXPECT_EQ(Bar->cbFolder->currentText(), "Bank");
    EXPECT_EQ(Bar->focusWidget(), Bar->cbFolder);
    // A click on a node picks it, Esc only closes.
    ASSERT_TRUE(Reopenable(Bar->FFolderForm));
    Bar->cbFolder->showPopup();
    ASSERT_TRUE(Bar->FFolderForm->isVisible());
    const QModelIndex archive = Bar->FindFolderNode(&Db().Passwords[2].SubItems);
    QTest::mouseClick(Bar->vtFolders->viewport(), Qt::LeftButton, {}, Bar->vtFolders->visualRect(archive).center());
    EXPECT_FALSE(Bar->FFolderForm->isVisible());
    EXPECT_EQ(Bar->cbFolder->currentText(), "Archive");
    EXPECT_TRUE(Entries().isEmpty());
    ASSERT_TRUE(Reopenable(Bar->FFolderForm));
    Bar->cbFolder->showPopup();
    ASSERT_TRUE(Bar->FFolderForm->isVisible());
    Bar->vtFolders->setCurrentIndex(Bar->FindFolderNode(&Db().Passwords[1].SubItems));
    Key(Bar->vtFolders, Qt::Key_Escape);
    EXPECT_FALSE(Bar->FFolderForm->isVisible());
    EXPECT_EQ(Bar->cbFolder->currentText(), "Archive");
}

TEST_F(TopBarTest, PopupOpensBelowOrAboveAndNotRightAfterItClosed) {
    struct TCase {
        QRect control;
        int screenBottom;
        QPoint expected;
    };
    const QSize size(300, 400);
    const TCase cases[] = {
        {{10, 20, 250, 24}, 1080, {10, 44}},    // room below
        {{10, 700, 250, 24}, 1080, {10, 300}},  // 724 + 400 would pass the bottom: above
        {{10, 656, 250, 24}, 1080, {10, 256}},  // ends exactly at the bottom: above
        {{10, 655, 250, 24}, 1080, {10, 679}},  // one pixel left: below
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TTopBarPopupForm::Placement(c.control, size, c.screenBottom), c.expected) << c.control.y();

    Bar->show();
    Bar->move(0, 0);
    Bar->cbFolder->showPopup();
    TTopBarPopupForm* popup = Bar->FFolderForm;
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_EQ(popup->pos(), Bar->cbFolder->mapToGlobal(QPoint(0, Bar->cbFolder->height())));
    // Another window takes over: the popup hides; a click on the combo right then leaves it closed
    // and puts the focus on the dummy button.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(popup, &deactivate);
    EXPECT_FALSE(popup->isVisible());
    const qint64 closed = popup->HideTick();
    Bar->cbFolder->showPopup();
    // Only while the click came within kReopenMs (a loaded machine may take longer).
    if (TTopBarPopupForm::Tick() - closed < TTopBarPopupForm::kReopenMs) {
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(Bar->focusWidget(), Bar->btnDummy);
    }
    ASSERT_TRUE(Reopenable(popup));
    Bar->cbFolder->showPopup();
    EXPECT_TRUE(popup->isVisible());
    // A click on the combo while it is open closes it.
    Bar->cbFolder->showPopup();
    EXPECT_FALSE(popup->isVisible());
    // Kept open, a deactivation leaves it.
    ASSERT_TRUE(Reopenable(popup));
    Bar->cbFolder->showPopup();
    popup->FKeepOpen = true;
    QCoreApplication::sendEvent(popup, &deactivate);
    EXPECT_TRUE(popup->isVisible());
    // At the foot of the screen it opens above the combo.
    popup->hide();
    ASSERT_TRUE(Reopenable(popup));
    const QRect screen = Bar->cbFolder->screen()->geometry();
    Bar->move(0, screen.bottom() + 1 - Bar->height());
    Bar->cbFolder->showPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->frameGeometry().bottom() + 1, Bar->cbFolder->mapToGlobal(QPoint(0, 0)).y());
}

TEST_F(TopBarTest, PopupGripsResizeAndTheSizesAreKept) {
    Bar->show();
    Bar->cbFolder->showPopup();
    TTopBarPopupForm* popup = Bar->FFolderForm;
    ASSERT_TRUE(popup);
    popup->resize(300, 400);
    const int g = popup->GripSize();
    struct TCase {
        QPoint at;
        Qt::Edges edges;
    };
    const TCase cases[] = {
        {{1, 1}, Qt::TopEdge | Qt::LeftEdge},         {{1, 399}, Qt::BottomEdge | Qt::LeftEdge},
        {{299, 0}, Qt::TopEdge | Qt::RightEdge},      {{299, 399}, Qt::BottomEdge | Qt::RightEdge},
        {{g - 1, 200}, Qt::LeftEdge},                 {{300 - g, 200}, Qt::RightEdge},
        {{150, 400 - g}, Qt::BottomEdge},             {{150, g - 1}, Qt::TopEdge},
        {{g, 200}, Qt::Edges()},                      {{150, 200}, Qt::Edges()},
    };
    for (const TCase& c : cases) EXPECT_EQ(popup->GripAt(c.at), c.edges) << c.at.x() << "," << c.at.y();

    // Dragging the bottom-right grip, over the tree, resizes the popup.
    QWidget* viewport = Bar->vtFolders->viewport();
    const QPoint grip = viewport->mapFrom(popup, QPoint(297, 397));
    QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 30)), viewport->mapToGlobal(QPointF(grip + QPoint(40, 30))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, grip + QPoint(40, 30));
    EXPECT_EQ(popup->size(), QSize(340, 430));

    // Saving the table writes back the sizes of the popups that exist.
    Bar->edtSearch->setText("bank");
    Bar->edtSearchChange();
    ASSERT_TRUE(Bar->FSearchForm && Bar->FSearchForm->isVisible());
    Bar->FSearchForm->resize(500, 260);
    Bar->vtSearch->setColumnWidth(0, 140);
    Bar->vtSearch->setColumnWidth(1, 90);
    Bar->SaveToolbar();
    EXPECT_EQ(TopBarGroupsDropDownWidth, 340);
    EXPECT_EQ(TopBarGroupsDropDownHeight, 430);
    EXPECT_EQ(TopBarSearchDropDownWidth, 500);
    EXPECT_EQ(TopBarSearchDropDownHeight, 260);
    EXPECT_EQ(TopBarSearchCol0, 140);
    EXPECT_EQ(TopBarSearchCol1, 90);
    // The search keeps its popup where it is made; a fresh bar without popups writes nothing back.
    Bar.reset();
    TopBarGroupsDropDownWidth = 321;
    Bar = std::make_unique<TfrmTopBar>(*Host, nullptr, false);
    Bar->SaveToolbar();
    EXPECT_EQ(TopBarGroupsDropDownWidth, 321);
    EXPECT_EQ(TopBarSearchDropDownWidth, 500);
}

TEST_F(TopBarTest, TanMenuShowsUnusedTansInColumnsOfTwenty) {
    TInfo2Item& mail = Db().Passwords[0];
    for (int i = 0; i < 45; ++i) {
        TTANItem& t = mail.EditTANs().Add();
        t.sNumber = std::to_string(i + 1);
        t.SetValue("tan" + std::to_string(i + 1));
        if (i == 5 || i == 41) t.Used = 46000;
    }
    Bar->SelectItem("", "Mail-fp");
    emit Bar->pmTANs->aboutToShow();
    QWidget* grid = Bar->TANGrid();
    ASSERT_NE(grid, nullptr);
    auto* layout = qobject_cast<QGridLayout*>(grid->layout());
    ASSERT_NE(layout, nullptr);
    std::map<int, int> perColumn;
    const QList<QToolButton*> buttons = grid->findChildren<QToolButton*>();
    for (QToolButton* b : buttons) {
        int row, column, rs, cs;
        layout->getItemPosition(layout->indexOf(b), &row, &column, &rs, &cs);
        ++perColumn[column];
    }
    // Used TANs are left out; TANs 21 and 41 (positions 20 and 40) start the second and third column.
    EXPECT_EQ(buttons.size(), 43);
    EXPECT_EQ(perColumn, (std::map<int, int>{{0, 19}, {1, 20}, {2, 4}}));
    auto* first = grid->findChild<QToolButton*>("btnTAN0");
    auto* pick = grid->findChild<QToolButton*>("btnTAN25");
    ASSERT_TRUE(first && pick);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(pick->isChecked());
    EXPECT_EQ(pick->text(), "TAN #26");
    EXPECT_EQ(Bar->findChild<QMenu*>("miActiveTAN")->title(), "Active TAN (#1)");

    // Choosing one makes it the active TAN and rebuilds the menu around it.
    pick->click();
    EXPECT_EQ(mail.TANs().GetActiveTAN(), &mail.TANs()[25]);
    ASSERT_NE(Bar->TANGrid(), grid);
    EXPECT_TRUE(Bar->TANGrid()->findChild<QToolButton*>("btnTAN25")->isChecked());
    EXPECT_FALSE(Bar->TANGrid()->findChild<QToolButton*>("btnTAN0")->isChecked());
    EXPECT_EQ(Bar->findChild<QMenu*>("miActiveTAN")->title(), "Active TAN (#26)");
    QTest::qWait(1);  // the old buttons go

    // All used: no grid, the submenu disabled, no TAN to copy.
    for (int i = 0; i < 45; ++i) mail.EditTANs()[i].Used = 46000;
    emit Bar->pmTANs->aboutToShow();
    EXPECT_EQ(Bar->TANGrid(), nullptr);
    EXPECT_FALSE(Bar->findChild<QMenu*>("miActiveTAN")->menuAction()->isEnabled());
    EXPECT_EQ(Bar->findChild<QMenu*>("miActiveTAN")->title(), "Active TAN (N/A)");
}

}  // namespace
}  // namespace nv
