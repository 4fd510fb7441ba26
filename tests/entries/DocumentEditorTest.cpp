// The document entry editor: the content round trip through an outside
// program (a script that changes the file), where "Edit" writes, the order
// of storing on OK, the size limit and the read-only mode.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "../gui/StorageTestEnv.h"
#include "QtWait.h"
#include "database/model/Info2Item.h"
#include "entries/DocumentEditor.h"
#include "entries/EntryEditorServices.h"

namespace {

using nv::TInfo2Item;

// Plays the database behind the editor: contents live in Stored under GetDocumentNameInDB(), and
// each write is logged in Calls so that a test can check the order. SaveFails and Server are
// switches that a test may flip, even while the dialog is open.
class TDocumentHost : public nv::IEntryEditorHost {
public:
    void LoadDocument(const TInfo2Item& item, nv::TStream& stream) override {
        const auto it = Stored.find(item.GetDocumentNameInDB());
        // An unknown key throws, so a test must fill Stored before the editor loads an existing
        // document.
        if (it == Stored.end()) throw nv::Exception("not in the container");
        stream.Write(it->second.data(), static_cast<int64_t>(it->second.size()));
    }
    void SaveDocument(const TInfo2Item& item, nv::TStream& stream) override {
        // Logged before the throw, so a refused attempt shows in Calls while Stored keeps its
        // earlier content.
        Calls.push_back(SaveFails ? "content refused" : "content");
        if (SaveFails) throw nv::Exception("disk full");
        Stored[item.GetDocumentNameInDB()] = stream.ReadRest();
    }
    bool IsServerDatabase() const override { return Server; }
    bool CreateItem(TInfo2Item*, TInfo2Item&) override { return Calls.push_back("create"), true; }
    bool UpdateItem(TInfo2Item&) override { return Calls.push_back("update"), true; }
    std::map<std::string, std::string> Stored;
    bool SaveFails = false;
    bool Server = false;
    std::vector<std::string> Calls;
};

// Clicks the button of the next message box that carries the caption.
std::unique_ptr<TModalAnswer> ClickButton(const QString& caption, QString* text = nullptr) {
    // The lambda writes through text, which must therefore outlive the box. Captions are compared
    // without "&", Qt's mark for the shortcut key.
    return std::make_unique<TModalAnswer>([caption, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        if (text) *text = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(u'&') == caption) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
        // Ends the box's modal loop, so that a missing button fails the test instead of hanging
        // it.
        box->reject();
    });
}

class DocumentEditor : public StorageTest {
protected:
    // The sample entry describes one five-byte document: Fields[0] is the size "5", Fields[1] the
    // folder and Fields[2] the full path. The host and the disk both hold "hello".
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        nv::SetEntryEditorHost(&Host);
        Item.SetInfoClass(nv::icDocument);
        Item.ID = "notes.txt";
        Item.Fields[0].SetValue("5");
        Item.Fields[1].SetValue(Dir / "docs/");
        Item.Fields[2].SetValue(Dir / "docs/notes.txt");
        Host.Stored[Item.GetDocumentNameInDB()] = "hello";
        Dir.Put("docs/notes.txt", "hello");
        Dir.Put("config/Temp/.keep", "");
    }
    void TearDown() override {
        // The opener settings and the host pointer outlive a single test. Host is a member of this
        // fixture, so its pointer must be withdrawn before the fixture is destroyed.
        nv::DocumentOpener() = {};
        nv::SetEntryEditorHost(nullptr);
        StorageTest::TearDown();
    }
    TDocumentHost Host;
    TInfo2Item Item;
};

// The script sets the file time 120 seconds ahead, so the change shows even when both writes fall
// within the same second.
TEST_F(DocumentEditor, OutsideEditRoundTripsThroughThePrivateFolder) {
    // The outside program: appends to the file and moves its time on.
    const std::string editor = Dir.Put("editor.sh", "#!/bin/sh\nprintf ' world' >> \"$1\"\n"
                                                    "touch -d \"@$(( $(date +%s) + 120 ))\" \"$1\"\n");
    ::chmod(editor.c_str(), 0755);
    nv::DocumentOpener().Program = QString::fromStdString(editor);
    nv::SetShellExecute(nullptr);  // the program really runs
    // The path parts must not reach the disk: the file is expected as attachments/notes.txt. The
    // content was stored before this change, so the load below also needs a key that does not
    // depend on the ID.
    Item.ID = "../../notes.txt";

    nv::TfrmDocumentEntry frm(nullptr, nullptr, Item, 2);
    frm.LoadDocumentContent();
    ASSERT_EQ(frm.Content(), "hello");
    frm.show();
    {
        auto temporary = ClickButton(QStringLiteral("Temporary"));  // not the stored folder
        std::optional<TModalAnswer> update;
        QString question;
        update.emplace([&question](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Any other dialog is left alone; question then stays empty and the check for the file
            // name fails.
            if (!box || !box->text().contains(QStringLiteral("has been modified"))) return;
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        frm.btnEditClick();
        ASSERT_TRUE(temporary->Fired());
        // The program runs on its own after btnEditClick has returned, so the question about the
        // change arrives later.
        ASSERT_TRUE(nv::test::WaitUntil([&] { return update->Fired(); }));
        EXPECT_TRUE(question.contains(QStringLiteral("\"../../notes.txt\"")));
    }
    EXPECT_EQ(frm.Content(), "hello world");
    // 5 bytes of "hello" and 6 of " world" make 11. The new size is in the dialog's own TempItem
    // at this point; the host gets the content on accept.
    EXPECT_EQ(frm.TempItem().Fields[0].GetValue(), "11");
    const std::string written = Dir / "config/Temp/attachments/notes.txt";
    ASSERT_TRUE(std::filesystem::exists(written)) << "a sanitised name in the private folder";
    struct stat st {};
    ASSERT_EQ(::stat((Dir / "config/Temp/attachments").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(frm.edtFileOnDisk->text().toStdString(), Dir / "docs/notes.txt") << "the temporary copy is no original";

    frm.accept();
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(Host.Stored[Item.GetDocumentNameInDB()], "hello world");
}

// docs/notes.txt exists from SetUp, so writing there has to be confirmed. Cancel must lead to no
// program call, and Replace/Overwrite to exactly one with the stored path.
TEST_F(DocumentEditor, EditIntoTheStoredFolderOnlyWhenConfirmed) {
    nv::DocumentOpener().Program = QStringLiteral("true");
    nv::TfrmDocumentEntry frm(nullptr, nullptr, Item, 2);
    frm.LoadDocumentContent();
    {
        QString text;
        auto cancel = ClickButton(QStringLiteral("Cancel"), &text);
        frm.btnEditClick();
        EXPECT_TRUE(text.contains(QString::fromStdString(Dir / "docs/notes.txt"))) << "the full path is shown";
    }
    EXPECT_TRUE(Shell.Calls.empty());
    {
        auto replace = ClickButton(QStringLiteral("Replace/Overwrite"));
        frm.btnEditClick();
    }
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList({QString::fromStdString(Dir / "docs/notes.txt")}));
}

TEST_F(DocumentEditor, ContentIsStoredBeforeTheEntryChanges) {
    // 1536 bytes are 1.5 times 1024, shown as "1.50 KB" below.
    const std::string bigger = Dir.Put("other/report.txt", std::string(1536, 'x'));
    Host.SaveFails = true;
    Item.Fields[2].SetValue(bigger);
    TInfo2Item before;
    Item.AssignTo(before);
    nv::TfrmDocumentEntry frm(nullptr, nullptr, Item, 1);  // a new entry: its content is to be stored
    ASSERT_TRUE(frm.LoadContentFromFile(QString::fromStdString(bigger)));
    frm.SetDocumentFileInfo(QString::fromStdString(bigger), true);
    frm.ShowDocumentInfo();
    EXPECT_EQ(frm.lblSizeValue->text(), QStringLiteral("1.50 KB"));
    frm.show();
    QString error;
    {
        auto ok = ClickButton(QStringLiteral("OK"), &error);
        frm.accept();
    }
    EXPECT_TRUE(error.contains(QStringLiteral("disk full")));
    EXPECT_TRUE(frm.isVisible()) << "a failed store keeps the dialog open";
    EXPECT_EQ(Host.Stored[Item.GetDocumentNameInDB()], "hello");
    EXPECT_EQ(Item.ID, before.ID) << "name and size wait for the stored content";
    EXPECT_EQ(Item.Fields[0].GetValue(), "5");
    Host.SaveFails = false;
    // No box answer is needed this time: the store succeeds, and the 1536 bytes replace "hello"
    // under the same key.
    frm.accept();
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(Host.Stored[Item.GetDocumentNameInDB()], std::string(1536, 'x'));
}

TEST_F(DocumentEditor, TooLargeFileLeavesNoContent) {
    const std::string big = Dir.Put("big.bin", "");
    // One byte over the limit, reached by setting the size without writing the bytes.
    std::filesystem::resize_file(big, nv::kMaxDocumentSize + 1);
    nv::TfrmDocumentEntry frm(nullptr, nullptr, Item, 2);
    frm.LoadDocumentContent();
    // Content has to be there first, so that the checks below show the refused load dropping it.
    ASSERT_TRUE(frm.HasContent());
    QString text;
    {
        auto ok = ClickButton(QStringLiteral("OK"), &text);
        EXPECT_FALSE(frm.LoadContentFromFile(QString::fromStdString(big)));
    }
    EXPECT_EQ(text, QStringLiteral("The document size exceeds the supported limit of 256 MB."));
    EXPECT_FALSE(frm.HasContent());
    EXPECT_FALSE(frm.btnView->isEnabled());
    EXPECT_FALSE(frm.btnEdit->isEnabled());
    EXPECT_FALSE(frm.btnExport->isEnabled());
}

TEST_F(DocumentEditor, ReadOnlyStoresNothing) {
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmDocumentEntry*>(w);
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->windowTitle().endsWith(QStringLiteral("[Read-Only]")));
        EXPECT_FALSE(frm->btnImport->isEnabled());
        EXPECT_TRUE(frm->btnExport->isEnabled());
        frm->btnOK->click();
    });
    EXPECT_FALSE(nv::ShowDocumentEditor(nullptr, Item, true));
    // The one document is the "hello" from SetUp.
    EXPECT_EQ(Host.Stored.size(), 1u);
}

TEST_F(DocumentEditor, UnchangedEntryIsConfirmedWithItsAuthor) {
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmDocumentEntry*>(w);
        ASSERT_TRUE(frm);
        frm->btnOK->click();
    });
    EXPECT_TRUE(nv::ShowDocumentEditor(nullptr, Item, false));
    EXPECT_EQ(Host.Stored[Item.GetDocumentNameInDB()], "hello") << "nothing replaced, nothing stored";
    EXPECT_EQ(Item.ID, "notes.txt");
}

// Only the name and the full path are given. The dialog has to read the file before it is shown,
// and OK has to fill in the size "5" and the folder with its trailing slash.
TEST_F(DocumentEditor, NewDocumentReadsTheFile) {
    TInfo2Item item;
    item.SetInfoClass(nv::icDocument);
    item.ID = "notes.txt";
    item.Fields[2].SetValue(Dir / "docs/notes.txt");
    TModalAnswer answer([](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmDocumentEntry*>(w);
        ASSERT_TRUE(frm);
        EXPECT_EQ(frm->Content(), "hello");
        frm->btnOK->click();
    });
    ASSERT_TRUE(nv::ShowNewDocumentEditor(nullptr, item));
    EXPECT_EQ(item.ImageIndex, 61);
    EXPECT_EQ(item.Fields[0].GetValue(), "5");
    EXPECT_EQ(item.Fields[1].GetValue(), Dir / "docs/");
    EXPECT_EQ(Host.Stored[item.GetDocumentNameInDB()], "hello");
}

// The server takes a document only for an entry it holds: the new entry goes
// there first, and an OK retried after the content was refused sends only the content.
TEST_F(DocumentEditor, OnAServerTheEntryGoesBeforeItsContent) {
    Host.Server = true;
    Host.SaveFails = true;
    TInfo2Item item;
    item.SetInfoClass(nv::icDocument);
    item.ID = "notes.txt";
    item.Fields[2].SetValue(Dir / "docs/notes.txt");
    std::unique_ptr<TModalAnswer> refusal;
    TModalAnswer answer([&](QWidget* w) {
        auto* frm = qobject_cast<nv::TfrmDocumentEntry*>(w);
        ASSERT_TRUE(frm);
        // Set up before the click, because the error box opens inside that click and holds it
        // until answered.
        refusal = ClickButton(QStringLiteral("OK"));
        frm->btnOK->click();
        EXPECT_TRUE(refusal->Fired());
        EXPECT_TRUE(frm->isVisible());
        Host.SaveFails = false;
        frm->btnOK->click();
    });
    ASSERT_TRUE(nv::ShowNewDocumentEditor(nullptr, item));
    // Two clicks on OK give a single "create": the second one must remember that the entry is
    // already on the server.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"create", "content refused", "content"}));
    EXPECT_EQ(Host.Stored[item.GetDocumentNameInDB()], "hello");
}

}  // namespace
