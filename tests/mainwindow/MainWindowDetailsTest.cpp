// The detail pane in the window: the rows each entry type shows, the
// reveal and copy buttons of secrets, the TOTP code under a fixed clock,
// and the header for several selected entries.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "database/model/EntryTypes.h"
#include "mainwindow/EntryListModel.h"
#include "base/DateTime.h"
#include "database/crypto/OTPAuth.h"
#include "gui/EntryTexts.h"
#include "gui/Texts.h"
#include "platform_desktop/fake/FakeClipboardService.h"

namespace {

// The RFC 6238 secret "12345678901234567890" in Base32, and its codes at 59 s and 1111111109 s.
constexpr const char* kRfcSecret = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";

using TRows = std::vector<std::pair<std::string, std::string>>;

// Fixture for the detail pane. OpenWith puts a database built in memory into the window, a test
// selects an entry by its fingerprint, and the helpers below read the pane back from its widgets
// by their object names. Renaming pnlDetailRow, lblCaption, lblValue or memComment in the pane
// breaks them.
class Details : public MainWindowTest {
protected:
    void TearDown() override {
        // The fixed clock is global, so it is released here, where it also happens after an ASSERT
        // has ended a test early.
        SetNowOverride(std::nullopt);
        MainWindowTest::TearDown();
    }
    // The window with a database of the entries that fill makes on its top level.
    TfrmPassMain& OpenWith(const std::function<void(TPassFile&)>& fill) {
        g_GroupMode = gmNone;
        TfrmPassMain& w = Open();
        // A plain pointer only until the session takes it over as a unique_ptr below; after that
        // the session owns the database. The fill function runs in between, so it sees the
        // database but must not rely on it being the window's.
        auto* db = new TPassFile;
        db->Loaded();
        fill(*db);
        Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
        // The record is made from scratch, with the path of a file that this helper doesn't write.
        // It gives the database a name without the opener or a password prompt taking part.
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().DisplayFileName = Window->CurrentFile().LocalFileName = Dir / "details.pswd";
        // The opener would normally do this after loading. Both steps need the database in place,
        // so they follow Open.
        w.EnableFileConnectedFuncs();
        w.Views().BuildTree();
        return w;
    }
    // An entry without dates, so that only its own fields make rows.
    static TInfo2Item& Add(TPassFile& db, const char* name, TInfoClass type) {
        TInfo2Item& e = db.Passwords.Add();
        e.ID = name;
        // Setting the type also gives the entry its standard fields, which is why the fill
        // functions can use Fields[0] or Fields[13] at once. A password entry starts with none, so
        // a field added to it becomes Fields[0].
        e.SetInfoClass(type);
        // Zero counts as no date. With a real one the pane adds a row for the last change, as the
        // German test shows, and the expected rows would depend on the day of the run.
        e.SetCDate(0);
        return e;
    }
    static std::vector<QWidget*> Panels(TfrmPassMain& w) {
        // Qt lists children in the order they were added, and the tests compare rows in that
        // order. Direct children only, so that nothing nested inside a row is taken for a row.
        auto list = w.Details().ScrollBox1->widget()->findChildren<QWidget*>(QStringLiteral("pnlDetailRow"), Qt::FindDirectChildrenOnly);
        return {list.begin(), list.end()};
    }
    static QLabel* Value(QWidget* panel) { return panel->findChild<QLabel*>(QStringLiteral("lblValue")); }
    // Gives caption and text as the pane shows them, so a secret appears as its mask. The comment
    // row has a memo in place of the value label, so the memo is looked for first.
    static TRows Rows(TfrmPassMain& w) {
        TRows rows;
        for (QWidget* p : Panels(w)) {
            const QString caption = p->findChild<QLabel*>(QStringLiteral("lblCaption"))->text();
            auto* memo = p->findChild<QTextEdit*>(QStringLiteral("memComment"));
            const QString value = memo ? memo->toPlainText() : Value(p)->text();
            rows.emplace_back(caption.toStdString(), value.toStdString());
        }
        return rows;
    }
    // The panel of the row with the caption; fails the test when there is none.
    static QWidget* Row(TfrmPassMain& w, const std::string& caption) {
        for (QWidget* p : Panels(w))
            if (p->findChild<QLabel*>(QStringLiteral("lblCaption"))->text().toStdString() == caption) return p;
        // ADD_FAILURE marks the test as failed but doesn't stop it, so the caller has to check for
        // null before using the row.
        ADD_FAILURE() << "no row " << caption;
        return nullptr;
    }
};

TEST_F(Details, RowsFollowTheEntryType) {
    // The override is in milliseconds. 59 s lies in the second 30-second step (59 / 30 = 1), for
    // which the secret gives 287082.
    SetNowOverride(59 * 1000);
    // One line for each kind of entry. Name serves as the entry's ID and thus as the expected
    // header, Fill runs after the type has been set, and Expected is the complete list in order,
    // so one row too many fails as well.
    const struct {
        const char* Name;
        std::function<void(TInfo2Item&)> Fill;
        TInfoClass Type;
        TRows Expected;
    } cases[] = {
        {"password", [](TInfo2Item& e) {
             e.SetLogin("alice");
             e.SetPass("s3cret");
             e.SetURL("https://mail.example");
             TPswField& pin = e.Fields.Add();
             pin.name = "PIN";
             pin.SetValue("1234");
             e.SetSecret(kRfcSecret);
             // Zero is not the default here: it shows as "High", while the cases that leave
             // Importance alone expect no such row.
             e.Importance = 0;
             e.Category = "Mail";
             e.SetComment("line one\nline two");
         }, icPassword,
         {{"User name:", "alice"}, {"Password:", "************"}, {"URL:", "https://mail.example"},
          {"PIN:", "************"}, {"TOTP:", "287082"}, {"Importance:", "High"}, {"Frequency of use:", "Rarely"},
          {"Category:", "Mail"}, {"Comments:", "line one\nline two"}}},
        // A second password whose key is not in memory hides the password and the custom fields, not the TOTP.
        {"second password without key", [](TInfo2Item& e) {
             e.SetLogin("bob");
             e.SetPass("hidden");
             e.Fields.Add().name = "PIN";
             e.Fields[0].SetValue("1234");
             e.SecondEye = true;
             e.SetSecret(kRfcSecret);
         }, icPassword,
         {{"User name:", "bob"}, {"TOTP:", "287082"}, {"Frequency of use:", "Rarely"}}},
        {"remote desktop by name", [](TInfo2Item& e) { e.SetURL("server01"); }, icRDP,
         {{"URL:", "\\\\server01"}, {"Frequency of use:", "Rarely"}}},
        {"remote desktop by path", [](TInfo2Item& e) { e.SetURL("\\\\server02"); }, icRDP,
         {{"URL:", "\\\\server02"}, {"Frequency of use:", "Rarely"}}},
        {"card without security code", [](TInfo2Item& e) {
             // The card type is stored as a number and shown as a name, here "2" as VISA. The card
             // number is stored without spaces and grouped by four only for display.
             e.Fields[0].SetValue("2");
             e.Fields[2].SetValue("4111111111111111");
         }, icCreditCard,
         {{"Card:", "VISA"}, {"Card Number:", "4111 1111 1111 1111"}}},
        {"card with security code", [](TInfo2Item& e) {
             e.Fields[0].SetValue("2");
             // Seven characters, yet the mask has twelve stars, the same as for the six of
             // "s3cret" and the four of "1234": the mask doesn't tell a secret's length.
             e.Fields[4].SetValue("1234567");
         }, icCreditCard,
         {{"Card:", "VISA"}, {"Security code:", "************"}}},
        {"document", [](TInfo2Item& e) { e.Fields[0].SetValue("2048"); }, icDocument, {{"Size:", "2.00 KB"}}},
        {"teamviewer with unknown mode", [](TInfo2Item& e) {
             e.SetURL("123 456 789");
             // A stored mode without a name gives no row at all, rather than an empty one; "1" in
             // the next case does have a name.
             e.Fields[0].SetValue("5");
         }, icTeamViewer,
         {{"Partner ID:", "123 456 789"}, {"Frequency of use:", "Rarely"}}},
        {"teamviewer file transfer", [](TInfo2Item& e) { e.Fields[0].SetValue("1"); }, icTeamViewer,
         {{"Mode:", "File transfer"}, {"Frequency of use:", "Rarely"}}},
        // A date field names a day number; an empty or unreadable one names no date at all.
        {"identity without birth date", [](TInfo2Item& e) { e.Fields[13].SetValue("n/a"); }, icIdentity, {}},
        {"identity with birth date", [](TInfo2Item& e) { e.Fields[13].SetValue("45000"); }, icIdentity,
         {{"Birth Date:", FormatDateTime(ShortDateFormat(), 45000)}}},
        {"licence without purchase date", [](TInfo2Item&) {}, icLicense, {}},
    };
    std::vector<std::string> prints;
    // Runs to its end inside OpenWith, so capturing by reference is fine. The fingerprints are
    // added in table order, which makes prints[i] the entry of cases[i].
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        for (const auto& c : cases) {
            TInfo2Item& e = Add(db, c.Name, c.Type);
            c.Fill(e);
            // The creation date adds no row: none of the expected lists has one. The fingerprint
            // is taken last, when the entry is complete.
            e.Created = Now();
            prints.push_back(e.FingerPrint());
        }
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        w.Views().SelectItem("", prints[i]);
        EXPECT_EQ(w.Details().lblDetailHeader->text().toStdString(), cases[i].Name);
        EXPECT_EQ(Rows(w), cases[i].Expected);
        // The large memo belongs to information entries and must stay hidden for these types.
        // isHidden asks for the widget's own flag, so the answer doesn't depend on the window
        // being on screen.
        EXPECT_FALSE(!w.Details().memComments->isHidden());
    }
}

// Every type's standard fields, each with a value of its own: the pane shows
// them in the order of the type's table, secrets masked, and the custom-fields
// menu offers exactly the fields the table copies from it.
TEST_F(Details, FieldRowsAndCopyCommandsFollowTheTypeTable) {
    // The table holds the untranslated names; the pane and the menu show them translated, so the
    // expected captions take the same way.
    const auto caption = [](const TTypeField& f) { return Tr("TdmStorage", f.Name).toStdString(); };
    std::vector<std::string> prints;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        for (const TEntryType& type : EntryTypes()) {
            TInfo2Item& e = Add(db, type.Name, type.InfoClass);
            // The value carries the field's index, "v0", "v1" and so on, so a row that shows the
            // wrong field gives itself away.
            for (int i = 0; i < e.Fields.Count(); ++i) e.Fields[i].SetValue("v" + std::to_string(i));
            prints.push_back(e.FingerPrint());
        }
    });
    const std::map<TCopyCommand, const char*> commands = {{TCopyCommand::UserName, "acCopyUserToClip"},
                                                          {TCopyCommand::Password, "acCopyPassToClip"},
                                                          {TCopyCommand::URL, "acCopyURLToClip"}};
    // A name in this map that no longer matches an action fails here. The menu check further down
    // doesn't use the map.
    for (const auto& [command, name] : commands) EXPECT_TRUE(w.findChild<QAction*>(QLatin1String(name))) << name;
    for (const TEntryType& type : EntryTypes()) {
        SCOPED_TRACE(type.Name);
        // The fingerprints were added in the order of EntryTypes(), but are looked up by
        // InfoClass. This works only while each type stands in the table at the position of its
        // class number.
        w.Views().SelectItem("", prints[type.InfoClass]);
        TRows expected;
        std::set<std::string> captions;
        // Starts with the captions of every field of the type, not only those in Detail. A field
        // that the pane shows although Detail leaves it out therefore still counts as a row and
        // fails the comparison.
        for (const TTypeField& f : type.Fields) captions.insert(caption(f) + ":");
        for (const TDetailRow& r : type.Detail) {
            // Rows that don't come from a field, such as the user name or the frequency of use,
            // are left to the test above.
            if (r.Value != TEntryValue::Field) continue;
            const std::string value = "v" + std::to_string(r.Field);
            switch (r.Show) {
                case TShowFormat::Secret: expected.emplace_back(caption(type.Fields[r.Field]) + ":", "************"); break;
                // A value like "v3" is neither a card number nor an IBAN, so these formats are
                // expected to show it unchanged, as plain text is.
                case TShowFormat::Text:
                case TShowFormat::Link:
                case TShowFormat::CardNumber:
                case TShowFormat::IBAN: expected.emplace_back(caption(type.Fields[r.Field]) + ":", value); break;
                default: captions.erase(caption(type.Fields[r.Field]) + ":"); break;  // a value of its own form
            }
        }
        TRows shown;
        // Keeps the rows whose caption is still in the set. Those with a format of their own were
        // taken out of it above, so they are missing on both sides.
        for (const auto& row : Rows(w))
            if (captions.count(row.first)) shown.push_back(row);
        // Compares vectors, so the order and number of rows count, not just their content.
        EXPECT_EQ(shown, expected);

        w.EntryList().UpdateMenuItems();
        // Sets, so the order of the menu doesn't matter here. Separators have no caption and are
        // skipped.
        std::set<std::string> offered, copied;
        for (QAction* a : w.miCustomFields->actions())
            if (!a->isSeparator()) offered.insert(a->text().toStdString());
        // A field is offered when it has a copy command, isn't hidden, and its type lists fields
        // at all; failing one of the three keeps it out.
        for (const TTypeField& f : type.Fields)
            if (f.Copy != TCopyCommand::None && f.Visible != TFieldVisibility::Hidden && type.ListsFields)
                copied.insert(caption(f));
        EXPECT_EQ(offered, copied);
    }
}

TEST_F(Details, FolderAndInformationEntries) {
    std::string folderPrint, infoPrint;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& folder = Add(db, "Work", icPassword);
        folder.SetIsGroup(true);
        folder.Category = "Office";
        // Two entries and no subfolder inside, which the pane must count as 2 passwords and 0
        // folders.
        folder.SubItems.Add().ID = "VPN";
        folder.SubItems.Add().ID = "Mail";
        folderPrint = folder.FingerPrint();
        TInfo2Item& info = Add(db, "Notes", icInformation);
        info.Fields[0].SetValue("Door code is in the safe.");
        infoPrint = info.FingerPrint();
    });
    w.Views().SelectItem("", folderPrint);
    EXPECT_EQ(w.Details().lblType->text(), QStringLiteral("Folder"));
    EXPECT_EQ(Rows(w), (TRows{{"Category:", "Office"}, {"Passwords:", "2"}, {"Folders:", "0"}, {"Location:", "\\"}}));
    EXPECT_FALSE(!w.Details().btnFavorite->isHidden());

    w.Views().SelectItem("", infoPrint);
    // For an information entry the two halves of the pane change places: no rows and a hidden
    // scroll box, with the text of field 0 in the large memo.
    EXPECT_TRUE(Rows(w).empty());
    EXPECT_TRUE(!w.Details().memComments->isHidden());
    EXPECT_FALSE(!w.Details().ScrollBox1->isHidden());
    EXPECT_EQ(w.Details().memComments->toPlainText(), QStringLiteral("Door code is in the safe."));
}

TEST_F(Details, SeveralOrNoEntriesSelected) {
    TfrmPassMain& w = OpenWith([](TPassFile& db) {
        for (const char* name : {"A", "B", "C"}) Add(db, name, icPassword).SetLogin("user");
    });
    w.vtEntries->selectAll();
    // Makes sure that all three are selected before the pane is judged by it.
    ASSERT_EQ(w.Views().SelectedEntryCount(), 3);
    EXPECT_EQ(w.Details().lblDetailHeader->text(), QStringLiteral("Multiple elements selected"));
    EXPECT_EQ(w.Details().lblType->text(), QStringLiteral("3 items"));
    EXPECT_TRUE(Rows(w).empty());
    EXPECT_FALSE(!w.Details().btnFavorite->isHidden());

    w.vtEntries->clearSelection();
    // With nothing selected the label still says "3 items", so only the header tells this state
    // from the one before.
    EXPECT_EQ(w.Details().lblType->text(), QStringLiteral("3 items"));
    EXPECT_NE(w.Details().lblDetailHeader->text(), QStringLiteral("Multiple elements selected"));
}

// A click on a folder names that folder in the header, not the one clicked before.
TEST_F(Details, HeaderNamesTheFolderJustClicked) {
    // Holds the addresses of the folders' own item lists. They stay valid because the session
    // keeps the same database that the fill function got.
    std::map<std::string, TInfo2Items*> folders;
    TfrmPassMain& w = OpenWith([&folders](TPassFile& db) {
        for (const char* name : {"Alpha", "Beta"}) {
            TInfo2Item& f = db.Passwords.Add();
            f.SetIsGroup(true);
            f.ID = name;
            folders[name] = &f.SubItems;
        }
    });
    w.WMRefreshState();
    // The click below needs a real position, which a hidden tree doesn't have.
    ASSERT_TRUE(w.vtFolders->isVisible());
    // Alpha comes twice so that a header one click behind shows up both ways: on Beta it would
    // still say Alpha, and on the second Alpha it would say Beta.
    for (const char* name : {"Alpha", "Beta", "Alpha"}) {
        const QModelIndex node = w.Views().FindFolderNode(folders[name]);
        ASSERT_TRUE(node.isValid()) << name;
        // Brings the node into view first; otherwise its rectangle could lie outside the viewport
        // and the click would miss it. Item views take mouse events on the viewport, not on the
        // view itself.
        w.vtFolders->scrollTo(node);
        QTest::mouseClick(w.vtFolders->viewport(), Qt::LeftButton, {}, w.vtFolders->visualRect(node).center());
        EXPECT_EQ(w.Details().lblDetailHeader->text().toStdString(), name);
        EXPECT_EQ(w.vtFolders->selectionModel()->selectedRows().value(0), node) << name;
    }
}

// The word-wrap command wraps the comment shown, and unwraps it again.
TEST_F(Details, WordWrapCommandReachesTheComment) {
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& e = Add(db, "Mail", icPassword);
        e.SetComment("a line long enough to wrap in a narrow pane");
        print = e.FingerPrint();
    });
    w.Views().SelectItem("", print);
    QWidget* row = Row(w, "Comments:");
    ASSERT_TRUE(row);
    auto* memo = row->findChild<QTextEdit*>(QStringLiteral("memComment"));
    ASSERT_TRUE(memo);
    // The test starts from whichever state the command is in and only asks that the memo agrees
    // with it.
    const bool wrapped = w.acWordwrapComments->isChecked();
    EXPECT_EQ(memo->lineWrapMode() == QTextEdit::WidgetWidth, wrapped);
    // Two triggers, so the second brings back the state found at the start. The memo is the one
    // fetched before, which means that the command has to change the existing widget and not build
    // a new row.
    for (const bool wraps : {!wrapped, wrapped}) {
        w.acWordwrapComments->trigger();
        EXPECT_EQ(memo->lineWrapMode() == QTextEdit::WidgetWidth, wraps);
    }
}

// The header's star adds the shown entry to the favourites and, clicked again, takes it out.
TEST_F(Details, StarTogglesTheFavorite) {
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) { print = Add(db, "Mail", icPassword).FingerPrint(); });
    w.Views().SelectItem("", print);
    // A reference to the live list, so each check sees what the click just did.
    const TStringList& favorites = Window->WorkingFile()->Favorites;
    QToolButton* star = w.Details().btnFavorite;
    for (const bool favorite : {true, false}) {
        SCOPED_TRACE(favorite);
        star->click();
        EXPECT_EQ(favorites.IndexOf(print) >= 0, favorite);
        // The tooltip names what the next click would do: once the entry is a favourite, it offers
        // to remove it.
        EXPECT_EQ(star->toolTip(), (favorite ? w.acRemoveFromFavorites : w.acAddToFavorites)->text());
    }
}

TEST_F(Details, RevealShowsTheClearTextOnlyWhileHeldAndRecordsOneUse) {
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& e = Add(db, "Mail", icPassword);
        e.SetPass("s3cret");
        print = e.FingerPrint();
    });
    // The window has to be shown for the simulated press and release to reach the button as they
    // would from a mouse.
    w.show();
    w.Views().SelectItem("", print);
    TInfo2Item* entry = Window->WorkingFile()->FindItem(print);
    QWidget* row = Row(w, "Password:");
    ASSERT_TRUE(row);
    QLabel* value = Value(row);
    // The label keeps only the stored encrypted text.
    EXPECT_EQ(value->property("HelpKeyword").toString().toStdString(), entry->Pass());
    // Without this the check before it would prove little: had Pass() returned clear text, the
    // label's property could hold the password and still match.
    EXPECT_NE(entry->Pass(), "s3cret");
    auto* reveal = row->findChild<QToolButton*>(QStringLiteral("btnReveal"));
    ASSERT_TRUE(reveal);

    QTest::mousePress(reveal, Qt::LeftButton);
    EXPECT_EQ(value->text(), QStringLiteral("s3cret"));
    // Pressing alone doesn't count as a use. The count goes up on release, when the mask is back,
    // so one look is one use however long the button is held.
    EXPECT_EQ(entry->UsageCount, 0);
    QTest::mouseRelease(reveal, Qt::LeftButton);
    EXPECT_EQ(value->text(), QStringLiteral("************"));
    EXPECT_EQ(entry->UsageCount, 1);
    EXPECT_GT(entry->LastAccessed, 1.0);
    // Goes through the widgets at every depth of the row, since a tooltip or an accessible name
    // could give the password away while the label shows stars.
    for (QWidget* c : row->findChildren<QWidget*>()) {
        EXPECT_FALSE(c->toolTip().contains(QStringLiteral("s3cret")));
        EXPECT_FALSE(c->accessibleName().contains(QStringLiteral("s3cret")));
    }
}

TEST_F(Details, CopyPutsTheClearValueOnTheClipboard) {
    SetNowOverride(59 * 1000);
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& e = Add(db, "Mail", icPassword);
        e.SetPass("s3cret");
        e.SetURL("https://mail.example");
        e.SetSecret(kRfcSecret);
        print = e.FingerPrint();
    });
    auto fake = std::make_unique<TFakeClipboardService>();
    // The plain pointer is taken before the move, as fake is empty afterwards. It is valid for as
    // long as the copier keeps the service.
    TFakeClipboardService* clipboard = fake.get();
    w.ClipboardCopier().SetClipboardService(std::move(fake));
    w.Views().SelectItem("", print);
    const struct {
        const char* Caption;
        const char* Copied;
    } cases[] = {{"Password:", "s3cret"}, {"TOTP:", "287082"}, {"URL:", "https://mail.example"}};
    // The row is looked up again for each case, so nothing depends on the widgets surviving the
    // copy before. For the TOTP row the current code is copied, not the secret it is made from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        QWidget* row = Row(w, c.Caption);
        ASSERT_TRUE(row);
        row->findChild<QToolButton*>(QStringLiteral("btnCopy"))->click();
        EXPECT_EQ(clipboard->Content, c.Copied);
        // The mark is expected for the URL too, not only for the password and the code.
        EXPECT_TRUE(clipboard->Secret);
    }
    // Copying must not uncover the value in the pane.
    EXPECT_EQ(Value(Row(w, "Password:"))->text(), QStringLiteral("************"));
}

TEST_F(Details, TotpRowFollowsTheClock) {
    SetNowOverride(59 * 1000);
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& e = Add(db, "Mail", icPassword);
        // The same secret as kRfcSecret, but in groups of four. The code must come out the same,
        // so the spaces can't count.
        e.SetSecret("GEZD GNBV GY3T QOJQ GEZD GNBV GY3T QOJQ");
        print = e.FingerPrint();
    });
    w.Views().SelectItem("", print);
    QLabel* code = Value(Row(w, "TOTP:"));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->text(), QStringLiteral("287082"));
    // The row's own timer shows the code of the next time step.
    SetNowOverride(int64_t(1111111109) * 1000);
    // Nothing is selected or refreshed here; the wait only lets the event loop run until the timer
    // fires. The label is the one fetched before, so the row must update it in place. 1111111109 s
    // is step 37037036, far from step 1.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return code->text() == QStringLiteral("081804"); })) << code->text().toStdString();
}

}  // namespace

// In German the list and the pane write dates as German does, and the caption
// column is as wide as its longest caption.
TEST_F(Details, GermanDatesAndCaptionsThatFit) {
    // A date is a whole number of days and a time a fraction of one, so the sum is that moment.
    // The single-digit 5 and 9 show whether the format pads with zeros.
    const TDateTime changed = EncodeDate(2026, 12, 17) + EncodeTime(13, 5, 9);
    std::string print;
    TfrmPassMain& w = OpenWith([&](TPassFile& db) {
        TInfo2Item& e = Add(db, "Bank", icPassword);
        e.SetLogin("alice");
        e.EDate = EncodeDate(2027, 1, 31);
        e.SetCDate(changed);
        print = e.FingerPrint();
    });
    w.resize(1000, 600);
    // Widths are compared below, so the window gets a fixed size and one round of events to lay
    // itself out.
    w.show();
    QCoreApplication::processEvents();
    // The language changes after the list was built and before the entry is selected. The list
    // therefore has to translate itself while it is open, whereas the pane fills its rows in
    // German from the start.
    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    w.Views().SelectItem("", print);
    // An entry without TANs: the label of the missing TAN is German too.
    w.EntryList().UpdateMenuItems();
    EXPECT_EQ(w.miActiveTAN->title().toStdString(), "Aktive TAN (k. A.)");
    EXPECT_EQ(w.acCopyTAN->text().toStdString(), "TAN k. A. in die Zwischenablage kopieren");
    const TRows rows = Rows(w);
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::pair<std::string, std::string>("Ablaufdatum:", "31.01.2027")),
              rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        std::pair<std::string, std::string>("Zuletzt geändert:", "17.12.2026 13:05:09")),
              rows.end());
    for (QWidget* p : Panels(w)) {
        auto* caption = p->findChild<QLabel*>(QStringLiteral("lblCaption"));
        // The label's margins take part of its width, so they are added to the text: a caption of
        // 90 pixels with margins of 4 on both sides needs 98.
        const QMargins m = caption->contentsMargins();
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()) + m.left() + m.right())
            << caption->text().toStdString();
    }
    // The list's columns.
    auto* model = w.vtEntries->model();
    QStringList texts;
    // A std::function, because the lambda calls itself for the children. It reads the model and
    // not the view, so collapsed nodes and hidden columns are included.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c)
                texts << model->index(r, c, parent).data(Qt::DisplayRole).toString();
            // Children hang on column 0, the usual arrangement in Qt's tree models.
            walk(model->index(r, 0, parent));
        }
    };
    walk({});
    EXPECT_TRUE(texts.contains(QStringLiteral("17.12.2026 13:05:09"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("31.01.2027"))) << texts.join(u'|').toStdString();
    // The column captions fit their columns, in the longer languages too.
    for (int language : {langGerman, langFrench, langSpanish, langDutch}) {
        // No resize is asked for after the switch, so the columns have to adapt to the new
        // captions by themselves.
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        QHeaderView* header = w.vtEntries->header();
        for (int c = 0; c < header->count(); ++c) {
            // A hidden column has no width to judge, and a fixed one doesn't follow its caption.
            if (header->isSectionHidden(c) || header->sectionResizeMode(c) == QHeaderView::Fixed) continue;
            const QString caption = model->headerData(c, Qt::Horizontal).toString();
            // Eight pixels beyond the bare text keep the caption from touching the edges of its
            // column.
            EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption) + 8)
                << language << " " << caption.toStdString();
        }
    }
}
