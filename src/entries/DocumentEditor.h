// The document entry editor: a file kept inside the database, with its name,
// size, folders and time, imported, exported, viewed and edited with the
// program the desktop opens it with.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "gui/Form.h"

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TMemoryStream;

// The largest document held (256 MB; exactly that size is accepted).
constexpr int64_t kMaxDocumentSize = 268435456;

// The program that "Edit" opens the exported copy with (an argument vector,
// the file last): by default the desktop's handler.
struct TDocumentOpener {
    QString Program = QStringLiteral("xdg-open");
    QStringList Arguments;
};
TDocumentOpener& DocumentOpener();

class TfrmDocumentEntry : public TForm {
    Q_OBJECT
public:
    // db: the database that holds the entry (its categories, icons and
    // settings); null for none.
    TfrmDocumentEntry(QWidget* parent, TPassFile* db, TInfo2Item& item, int status);
    TPassFile* Database() const { return FDb; }
    ~TfrmDocumentEntry() override;

    TInfo2Item& TempItem() { return *FTempItem; }
    bool HasContent() const;
    std::string Content() const;
    bool Modified() const { return FModified; }

    void LoadDocumentContent();
    // Reads the file into memory; false (with the message shown) when it is
    // missing, unreadable or too large; the content is then gone.
    bool LoadContentFromFile(const QString& path);
    void SetDocumentFileInfo(const QString& path, bool withFolders);
    void ShowDocumentFields();
    void ShowDocumentInfo();
    void StoreDocumentFields();
    void SetReadOnlyMode();
    void UpdateActions();
    // Writes the content over the target (a file beside it, then renamed).
    void WriteContentToFile(const QString& target);
    // The path "Edit" writes to; empty when the user cancelled.
    QString EditTarget();

    void btnImportClick();
    void btnExportClick();
    void btnViewClick();
    void btnEditClick();
    void btnEraseClick();
    void btnOpenFolderClick();
    void btnBrowseFolderClick();
    void btnSelectCategoryClick();
    void imgIconClick();
    // The exported copy changed on disk: asks and takes it over on Yes.
    void EditedFileChanged();

    QLineEdit* edtDescription;
    QToolButton* imgIcon;
    QLineEdit* edtFileOnDisk;
    QToolButton* btnOpenFolder;
    QPushButton* btnErase;
    QLineEdit* edtDefaultFolder;
    QToolButton* btnBrowseFolder;
    QLabel* lblTypeValue;
    QLabel* lblSizeValue;
    QLabel* lblModifiedValue;
    QComboBox* cbCategory;
    QPushButton* btnSelectCategory;
    QPlainTextEdit* memComments;
    QPushButton* btnView;
    QPushButton* btnEdit;
    QPushButton* btnImport;
    QPushButton* btnExport;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    bool FReadOnly = false;
    int FStatus = 0;

protected:
    void RetranslateUi() override;
    void done(int result) override;

private:
    // OK: stores the content and takes the fields (a server first takes the
    // entry, then its content); false keeps the dialog open.
    bool btnOKClick();
    void ShowIcon();
    TPassFile* FDb;
    TInfo2Item& FItem;
    TInfo2Items* FList = nullptr;
    TInfo2Item* FTempItem = nullptr;
    std::unique_ptr<TMemoryStream> FDataStream;
    bool FModified = false;
    // The new entry exists on the server: a retried OK sends only the content.
    bool FCreatedOnServer = false;
    bool FEditStarted = false;
    QString FEditFile;
    QDateTime FEditTime;
    QFileSystemWatcher* FWatcher;
    QTimer* FEditPoll;
    bool FAsking = false;
};

// An existing document entry; true when OK changed it.
bool ShowDocumentEditor(TPassFile* db, TInfo2Item& item, bool readOnly);
// A new document entry whose name and path (field 2) are set; true on OK.
bool ShowNewDocumentEditor(TPassFile* db, TInfo2Item& item);

}  // namespace nv
