/*
 * Edits a document entry together with the file content stored for it. The form works on a private
 * copy of the entry and on a memory stream; loading, importing and the round trip through an
 * external program fill the stream. OK stores the content and, for a server database, the entry
 * through the host. Only after an accepted close does the calling function copy the working copy
 * into the caller's entry, so Cancel leaves that entry unchanged. Content must be loaded before
 * the dialog runs, and FModified says whether it has to be stored again.
 */
#include "entries/DocumentEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

#include "app/Locations.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/model/EntryCompare.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/InternalViewer.h"
#include "entries/core/AttachmentFiles.h"
#include "gui/EntryTexts.h"
#include "gui/ListEditor.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

const TFormTexts kDocumentEditorTexts(
    "TfrmDocumentEntry",
    {
        {"Caption", "Document"},
        {"tsGeneral", "General"},
        {"lblDescription", "Document:"},
        {"lblFileOnDisk", "Original path:"},
        {"btnOpenFolder.Hint", "Open the containing folder"},
        {"btnErase", "Erase"},
        {"lblDefaultFolder", "Default folder:"},
        {"btnBrowseFolder.Hint", "Choose the default folder"},
        {"lblType", "Type:"},
        {"lblSize", "Size:"},
        {"lblModified", "Modified:"},
        {"lblCategory", "Category:"},
        {"btnSelectCategory", "Select"},
        {"IDS_2", "Edit Categories"},
        {"IDS_3", "Categories"},
        {"lblComments", "Comment:"},
        {"btnView", "View"},
        {"btnEdit", "Edit"},
        {"btnImport", "Import"},
        {"btnExport", "Export"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"IDS_0", "Could not load the document from the database."},
        {"IDS_4",
         "The document in the database has a different filename. Do you really want to replace it with the selected "
         "file?"},
        {"IDS_5", "Replace/Overwrite"},
        {"IDS_6", "Temporary"},
        {"IDS_7", "The file \"%s\" on disk has been modified.\nDo you want to update it in the database?"},
        {"IDS_8", "[Read-Only]"},
        {"IDS_9", "Error opening the document."},
        {"IDS_12", "The document size exceeds the supported limit of 256 MB."},
        {"IDS_13", "Erase irrevocably"},
        {"IDS_14", "WARNING!"},
        {"IDS_15", "Do you really want to delete \"%s\" from disk permanently?"},
        {"IDS_16", "The document has been deleted permanently."},
        {"IDS_17", "Cancel"},
        {"IDS_61", "The document \"%s\" is to be opened from its stored folder."},
        {"IDS_61A", "Do you want to write it to \"%s\" or open the document in the private temporary folder?"},
        {"IDS_62", "The document could not be stored; it stays unchanged in the database."},
        {"txtSize", "%f KB"},
    });

constexpr int kBlockSize = 1048576;
constexpr int kDocumentIcon = 61;

// Fields are addressed by position: 0 is the size in bytes, 1 the default folder, 2 the original
// path. An entry with fewer fields reads as empty text, and SetField drops the value instead of
// adding a field.
QString Field(const TInfo2Item& item, int index) {
    return index < item.Fields.Count() ? QString::fromStdString(item.Fields[index].GetValue()) : QString();
}

void SetField(TInfo2Item& item, int index, const QString& value) {
    if (index < item.Fields.Count()) item.Fields[index].SetValue(value.toStdString());
}

// Converts to local wall-clock time: the offset is added to the UTC seconds before the conversion.
// 12:00 UTC at an offset of two hours becomes 12:00 plus 7200 seconds, shown as 14:00.
TDateTime ToDateTime(const QDateTime& time) {
    return UnixToDateTime(time.toSecsSinceEpoch() + time.offsetFromUtc());
}

// "/docs" becomes "/docs/" and the root "/" stays as it is. An empty folder would become the root,
// so callers pass a non-empty one.
QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void Warn(const QString& text) {
    MessageDlg(text, QMessageBox::Warning);
}

}  // namespace

// One instance for the whole program, created at the first call. It is returned by reference, so a
// change made by one caller applies to later edits, as btnEditClick reads it anew each time.
TDocumentOpener& DocumentOpener() {
    static TDocumentOpener opener;
    return opener;
}

// status is 1 for a new document and 2 for an existing one. The entry is held by reference and
// must outlive the form, since LoadDocumentContent and btnOKClick still read it; edits go to
// FTempItem, which the form owns and deletes.
TfrmDocumentEntry::TfrmDocumentEntry(QWidget* parent, TPassFile* db, TInfo2Item& item, int status)
    : TForm(parent), FStatus(status), FDb(db), FItem(item) {
    setObjectName(QStringLiteral("frmDocumentEntry"));
    setProperty("HelpContext", 909);
    FTempItem = new TInfo2Item;
    item.AssignTo(*FTempItem);
    FWatcher = new QFileSystemWatcher(this);
    // The timer backs up the file watcher: both lead to EditedFileChanged, which compares times
    // itself and so can be called as often as needed.
    FEditPoll = new QTimer(this);
    FEditPoll->setInterval(250);
    connect(FEditPoll, &QTimer::timeout, this, &TfrmDocumentEntry::EditedFileChanged);

    edtDescription = NewNamed<QLineEdit>(this, "edtDescription");
    edtDescription->setReadOnly(true);
    imgIcon = NewNamed<QToolButton>(this, "imgIcon");
    imgIcon->setIconSize(QSize(32, 32));
    imgIcon->setAutoRaise(true);
    edtFileOnDisk = NewNamed<QLineEdit>(this, "edtFileOnDisk");
    edtFileOnDisk->setReadOnly(true);
    btnOpenFolder = NewNamed<QToolButton>(this, "btnOpenFolder");
    btnOpenFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnErase = NewNamed<QPushButton>(this, "btnErase");
    edtDefaultFolder = NewNamed<QLineEdit>(this, "edtDefaultFolder");
    btnBrowseFolder = NewNamed<QToolButton>(this, "btnBrowseFolder");
    btnBrowseFolder->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    lblTypeValue = NewNamed<QLabel>(this, "lblTypeValue");
    lblSizeValue = NewNamed<QLabel>(this, "lblSizeValue");
    lblModifiedValue = NewNamed<QLabel>(this, "lblModifiedValue");
    cbCategory = NewNamed<QComboBox>(this, "cbCategory");
    cbCategory->setEditable(true);
    btnSelectCategory = NewNamed<QPushButton>(this, "btnSelectCategory");
    memComments = NewNamed<QPlainTextEdit>(this, "memComments");
    btnView = NewNamed<QPushButton>(this, "btnView");
    btnEdit = NewNamed<QPushButton>(this, "btnEdit");
    btnImport = NewNamed<QPushButton>(this, "btnImport");
    btnExport = NewNamed<QPushButton>(this, "btnExport");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto row = [](std::initializer_list<QWidget*> widgets, int stretchFirst = 1) {
        auto* h = new QHBoxLayout;
        bool first = true;
        for (QWidget* w : widgets) {
            h->addWidget(w, first ? stretchFirst : 0);
            first = false;
        }
        return h;
    };
    auto* form = new QFormLayout;
    auto label = [this](const char* name) { return NewNamed<QLabel>(this, name); };
    form->addRow(label("lblDescription"), row({edtDescription, imgIcon}));
    form->addRow(label("lblFileOnDisk"), row({edtFileOnDisk, btnOpenFolder, btnErase}));
    form->addRow(label("lblDefaultFolder"), row({edtDefaultFolder, btnBrowseFolder}));
    form->addRow(label("lblType"), lblTypeValue);
    form->addRow(label("lblSize"), lblSizeValue);
    form->addRow(label("lblModified"), lblModifiedValue);
    form->addRow(label("lblCategory"), row({cbCategory, btnSelectCategory}));
    form->addRow(label("lblComments"), memComments);
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {btnView, btnEdit, btnImport, btnExport}) tools->addWidget(b);
    tools->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form, 1);
    v->addLayout(tools);
    v->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmDocumentEntry::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmDocumentEntry::reject);
    connect(btnImport, &QPushButton::clicked, this, &TfrmDocumentEntry::btnImportClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmDocumentEntry::btnExportClick);
    connect(btnView, &QPushButton::clicked, this, &TfrmDocumentEntry::btnViewClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmDocumentEntry::btnEditClick);
    connect(btnErase, &QPushButton::clicked, this, &TfrmDocumentEntry::btnEraseClick);
    connect(btnOpenFolder, &QToolButton::clicked, this, &TfrmDocumentEntry::btnOpenFolderClick);
    connect(btnBrowseFolder, &QToolButton::clicked, this, &TfrmDocumentEntry::btnBrowseFolderClick);
    connect(btnSelectCategory, &QPushButton::clicked, this, &TfrmDocumentEntry::btnSelectCategoryClick);
    connect(imgIcon, &QToolButton::clicked, this, &TfrmDocumentEntry::imgIconClick);
    connect(FWatcher, &QFileSystemWatcher::fileChanged, this, &TfrmDocumentEntry::EditedFileChanged);
    connect(edtFileOnDisk, &QLineEdit::textChanged, this, &TfrmDocumentEntry::UpdateActions);
    // A new document counts as modified from the start, so its content is stored on OK even
    // without a further import.
    if (FStatus == 1) {
        FTempItem->ImageIndex = kDocumentIcon;
        FTempItem->ImageCustom = false;
        FModified = true;
    }
    RetranslateUi();
    ShowDocumentFields();
    ShowDocumentInfo();
    FitToContents(QSize(520, 440), false);
}

TfrmDocumentEntry::~TfrmDocumentEntry() {
    delete FTempItem;
}

void TfrmDocumentEntry::RetranslateUi() {
    ApplyFormTexts(this, kDocumentEditorTexts);
    if (FReadOnly) setWindowTitle(kDocumentEditorTexts("Caption") + u' ' + kDocumentEditorTexts("IDS_8"));
    ShowDocumentInfo();
}

// A stream that failed to load and an empty one are the same here: the buttons that need content
// are off, and OK stores none.
bool TfrmDocumentEntry::HasContent() const {
    return FDataStream && FDataStream->Size() > 0;
}

std::string TfrmDocumentEntry::Content() const {
    return FDataStream ? FDataStream->DataString() : std::string();
}

void TfrmDocumentEntry::UpdateActions() {
    const bool content = HasContent();
    btnView->setEnabled(content);
    btnEdit->setEnabled(content);
    btnExport->setEnabled(content);
    const QString path = edtFileOnDisk->text();
    // Erase needs a file that exists now; Open folder only needs a path, even if the file is gone.
    btnErase->setEnabled(!path.isEmpty() && QFileInfo(path).isFile());
    btnOpenFolder->setEnabled(!path.isEmpty());
}

// Reads the content of FItem, the entry as stored, not of the working copy. If that fails the
// stream becomes null, so OK has no content to write over the stored one; EAbort ends the attempt
// without a message.
void TfrmDocumentEntry::LoadDocumentContent() {
    FDataStream = std::make_unique<TMemoryStream>();
    try {
        EntryEditorHost().LoadDocument(FItem, *FDataStream);
    } catch (const EAbort&) {
        FDataStream.reset();
    } catch (const std::exception& e) {
        FDataStream.reset();
        Warn(kDocumentEditorTexts("IDS_0") + u'\n' + QString::fromUtf8(e.what()));
    }
    if (FDataStream) FDataStream->SetPosition(0);
    UpdateActions();
}

bool TfrmDocumentEntry::LoadContentFromFile(const QString& path) {
    // What was held goes first, so that a refusal leaves no content.
    FDataStream = std::make_unique<TMemoryStream>();
    try {
        TFileStream file(path.toStdString(), fmOpenRead | fmShareDenyNone);
        const int64_t size = file.Size();
        // The size is checked before memory is reserved; a file of exactly kMaxDocumentSize bytes
        // is accepted. Each way out calls UpdateActions, because the old content is gone by now.
        if (size > kMaxDocumentSize) {
            FDataStream.reset();
            Warn(kDocumentEditorTexts("IDS_12"));
            UpdateActions();
            return false;
        }
        FDataStream->Reserve(size);
        std::string block(kBlockSize, '\0');
        // Reads until nothing more comes, not until size bytes are in. A file of 2.5 MiB arrives
        // in three blocks at best, the last of 524288 bytes, and n keeps the stale rest of the
        // buffer out of the stream.
        for (;;) {
            const int64_t n = file.Read(block.data(), kBlockSize);
            if (n <= 0) break;
            FDataStream->Write(block.data(), n);
        }
        WipeString(block);
        FDataStream->SetPosition(0);
    } catch (const std::exception& e) {
        FDataStream.reset();
        Warn(QString::fromUtf8(e.what()));
        UpdateActions();
        return false;
    }
    UpdateActions();
    return true;
}

// Takes name, time and size from the file into the working copy; anything but an existing regular
// file changes nothing. withFolders is false for the file of an external edit: where that copy
// lies must not replace the default folder and the original path.
void TfrmDocumentEntry::SetDocumentFileInfo(const QString& path, bool withFolders) {
    const QFileInfo file(path);
    if (!file.isFile()) return;
    FTempItem->ID = file.fileName().toStdString();
    FTempItem->SetCDate(ToDateTime(file.lastModified()));
    SetField(*FTempItem, 0, QString::number(file.size()));
    if (withFolders) {
        SetField(*FTempItem, 1, WithSeparator(file.absolutePath()));
        SetField(*FTempItem, 2, file.absoluteFilePath());
    }
}

// Kept apart from ShowDocumentInfo, which runs again after an import or edit: category and comment
// typed by the user must survive that.
void TfrmDocumentEntry::ShowDocumentFields() {
    cbCategory->clear();
    if (FDb)
        for (int i = 0; i < FDb->Categories.Count(); ++i)
            cbCategory->addItem(QString::fromStdString(FDb->Categories[i]));
    cbCategory->setEditText(QString::fromStdString(FTempItem->Category));
    memComments->setPlainText(QString::fromStdString(FTempItem->GetComment()));
    ShowIcon();
}

void TfrmDocumentEntry::ShowDocumentInfo() {
    if (!FTempItem) return;
    const QString name = QString::fromStdString(FTempItem->ID);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    lblTypeValue->setText(type.comment());
    // Field 0 holds bytes: "1536" gives 1.5.
    lblSizeValue->setText(FormatText(kDocumentEditorTexts("txtSize"), {Field(*FTempItem, 0).toDouble() / 1024.0}));
    lblModifiedValue->setText(QString::fromStdString(DateTimeToDisplayText(FTempItem->CDate())));
    edtDescription->setText(name);
    edtDefaultFolder->setText(Field(*FTempItem, 1));
    edtFileOnDisk->setText(Field(*FTempItem, 2));
    // Needed even when the path text stays the same: textChanged is then silent, though the
    // content may have changed.
    UpdateActions();
}

// Moves the widget texts into the working copy, the reverse of the two show methods. Size, time
// and icon are missing because they are set in the copy directly.
void TfrmDocumentEntry::StoreDocumentFields() {
    FTempItem->ID = edtDescription->text().toStdString();
    SetField(*FTempItem, 1, edtDefaultFolder->text());
    SetField(*FTempItem, 2, edtFileOnDisk->text());
    FTempItem->Category = cbCategory->currentText().toStdString();
    FTempItem->SetComment(memComments->toPlainText().toStdString());
}

void TfrmDocumentEntry::SetReadOnlyMode() {
    FReadOnly = true;
    setWindowTitle(kDocumentEditorTexts("Caption") + u' ' + kDocumentEditorTexts("IDS_8"));
    for (QLineEdit* e : {edtDescription, edtDefaultFolder, edtFileOnDisk}) e->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnImport, cbCategory, btnSelectCategory, memComments,
                                                       btnBrowseFolder, btnErase, imgIcon})
        w->setEnabled(false);
}

void TfrmDocumentEntry::ShowIcon() {
    const int index = FDb ? GetItemImageIndexFor(*FTempItem, FDb->IconItems) : GetItemImageIndex(*FTempItem);
    imgIcon->setIcon(dmStorage && dmStorage->svgLarge ? dmStorage->svgLarge->Icon(index) : QIcon());
}

void TfrmDocumentEntry::WriteContentToFile(const QString& target) {
    WriteFileReplacing(target.toStdString(), FDataStream ? FDataStream->View() : std::string_view());
    const QString temp = QString::fromStdString(JoinPath(ConfigFolder, "Temp"));
    // A target below the temporary folder is not kept as the original path, since it is only a
    // working file: with the configuration in /cfg, /cfg/Temp/a.txt leaves the field alone and
    // /docs/a.txt is entered.
    if (!QFileInfo(target).absolutePath().startsWith(QDir(temp).absolutePath()))
        edtFileOnDisk->setText(QFileInfo(target).absoluteFilePath());
}

void TfrmDocumentEntry::btnImportClick() {
    const QString folder = edtDefaultFolder->text();
    // An empty folder is tested separately because QDir takes an empty path as the current
    // directory, which exists.
    const QString start = QDir(folder).exists() && !folder.isEmpty() ? QDir(folder).filePath(edtDescription->text())
                                                                     : edtDescription->text();
    QString path;
    {
        TModalDialogScope modal;
        path = QFileDialog::getOpenFileName(this, QString(), start);
    }
    if (path.isEmpty()) return;
    // Only a different name asks for confirmation; letter case is ignored, so "Report.PDF"
    // replaces "report.pdf" without a question.
    if (QFileInfo(path).fileName().compare(edtDescription->text(), Qt::CaseInsensitive) != 0 &&
        MessageDlg(kDocumentEditorTexts("IDS_4"), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    // Name, size and FModified change only after the content is in, so a failed import cannot give
    // the entry the data of a file it does not hold.
    if (!LoadContentFromFile(path)) return;
    SetDocumentFileInfo(path, true);
    ShowDocumentInfo();
    FModified = true;
}

void TfrmDocumentEntry::btnExportClick() {
    QString path;
    {
        TModalDialogScope modal;
        path = QFileDialog::getSaveFileName(this, QString(), QDir(edtDefaultFolder->text()).filePath(edtDescription->text()));
    }
    if (path.isEmpty()) return;
    try {
        WriteContentToFile(path);
    } catch (const std::exception& e) {
        Warn(QString::fromUtf8(e.what()));
    }
}

void TfrmDocumentEntry::btnViewClick() {
    if (!FDataStream) return;
    try {
        FDataStream->SetPosition(0);
        ShowFileInViewer(edtDescription->text(), *FDataStream);
    } catch (const std::exception& e) {
        Warn(QString::fromUtf8(e.what()));
    }
}

QString TfrmDocumentEntry::EditTarget() {
    const QString name = QString::fromStdString(SafeAttachmentName(edtDescription->text().toStdString()));
    const QString stored = edtDefaultFolder->text();
    const QString privateFolder = QString::fromStdString(AttachmentTempFolder());
    // The stored folder only when the user confirms the full path; the
    // private folder otherwise.
    if (!stored.isEmpty() && QDir(stored).exists() &&
        QDir(stored).absolutePath() != QDir(privateFolder).absolutePath()) {
        const QString full = QDir(stored).absoluteFilePath(name);
        TTaskDialog dialog;
        dialog.Caption = ApplicationTitle();
        dialog.Title = FormatText(kDocumentEditorTexts("IDS_61"), {edtDescription->text()});
        dialog.Text = FormatText(kDocumentEditorTexts("IDS_61A"), {full});
        dialog.MainIcon = TTaskDialog::tdiWarning;
        dialog.Buttons = {{kDocumentEditorTexts("IDS_5"), mrYes}, {kDocumentEditorTexts("IDS_6"), mrNo}, {kDocumentEditorTexts("IDS_17"), mrCancel}};
        // The private folder is the default; overwriting in the stored folder takes a deliberate
        // choice. A result other than these two, such as Cancel, ends as an empty path, which
        // btnEditClick takes as cancelled.
        dialog.DefaultButton = mrNo;
        dialog.Execute();
        if (dialog.ModalResult == mrYes) return full;
        if (dialog.ModalResult != mrNo) return {};
    }
    return QDir(privateFolder).absoluteFilePath(name);
}

void TfrmDocumentEntry::btnEditClick() {
    if (!HasContent()) return;
    try {
        const QString target = EditTarget();
        if (target.isEmpty()) return;
        // The file is written before its time is noted and before it is watched, so the program's
        // own write is not mistaken for a change by the user.
        WriteContentToFile(target);
        FEditFile = target;
        FEditTime = QFileInfo(target).lastModified();
        if (!FWatcher->files().isEmpty()) FWatcher->removePaths(FWatcher->files());
        FWatcher->addPath(target);
        // The desktop's handler returns at once and the program it starts
        // outlives it: changes are seen on disk while the dialog is open.
        const TDocumentOpener& opener = DocumentOpener();
        QString error;
        if (!ShellExecute().StartProgram(opener.Program, opener.Arguments + QStringList{target}, error)) {
            // With FEditFile empty, a late watcher or timer signal does nothing.
            FWatcher->removePath(target);
            FEditFile.clear();
            MessageDlg(error, QMessageBox::Critical, QMessageBox::Close, kDocumentEditorTexts("IDS_9"));
            return;
        }
        FEditStarted = true;
        FEditPoll->start();
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Critical, QMessageBox::Close, kDocumentEditorTexts("IDS_9"));
    }
    UpdateActions();
}

void TfrmDocumentEntry::EditedFileChanged() {
    // The message below runs its own event loop, in which the timer keeps firing every 250 ms;
    // FAsking stops a second question.
    if (FEditFile.isEmpty() || FAsking) return;
    // Editors that save by replacing the file drop it from the watch list.
    if (!FWatcher->files().contains(FEditFile) && QFileInfo::exists(FEditFile)) FWatcher->addPath(FEditFile);
    const QFileInfo file(FEditFile);
    if (!file.isFile() || file.lastModified() <= FEditTime) return;
    FAsking = true;
    // Noted before asking, so that a No holds for this save: with 10:00 as the last time, a save
    // at 10:05 asks once, the next ticks find 10:05 not later than 10:05, and a save at 10:07 asks
    // again.
    FEditTime = file.lastModified();
    const bool take = MessageDlg(FormatText(kDocumentEditorTexts("IDS_7"), {edtDescription->text()}), QMessageBox::Question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    FAsking = false;
    if (!take || !LoadContentFromFile(FEditFile)) return;
    SetDocumentFileInfo(FEditFile, false);
    ShowDocumentInfo();
    FModified = true;
}

void TfrmDocumentEntry::btnEraseClick() {
    const QString path = edtFileOnDisk->text();
    if (path.isEmpty()) return;
    TTaskDialog dialog;
    dialog.Caption = ApplicationTitle();
    dialog.Title = kDocumentEditorTexts("IDS_14");
    dialog.Text = FormatText(kDocumentEditorTexts("IDS_15"), {path});
    dialog.MainIcon = TTaskDialog::tdiWarning;
    dialog.Buttons = {{kDocumentEditorTexts("IDS_13"), mrYes}, {kDocumentEditorTexts("IDS_17"), mrCancel}};
    dialog.DefaultButton = mrCancel;
    dialog.Execute();
    if (dialog.ModalResult != mrYes) return;
    try {
        WipeFile(path.toStdString());
    } catch (const std::exception& e) {
        Warn(QString::fromUtf8(e.what()));
    }
    // Whether the file still exists decides the message, not whether WipeFile threw.
    if (QFileInfo::exists(path))
        Warn(QString::fromLocal8Bit(std::strerror(errno)));
    else
        MessageDlg(kDocumentEditorTexts("IDS_16"), QMessageBox::Information);
    // The path text has not changed, so no signal switches Erase off; this call does.
    UpdateActions();
}

void TfrmDocumentEntry::btnOpenFolderClick() {
    const QString path = edtFileOnDisk->text();
    if (path.isEmpty()) return;
    QString error;
    ShellExecute().OpenWithDesktop(QFileInfo(path).absolutePath(), error);
}

void TfrmDocumentEntry::btnBrowseFolderClick() {
    TModalDialogScope modal;
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), edtDefaultFolder->text());
    if (!folder.isEmpty()) edtDefaultFolder->setText(WithSeparator(folder));
}

void TfrmDocumentEntry::btnSelectCategoryClick() {
    if (FDb) EditCategories(FDb->Categories, *cbCategory, kDocumentEditorTexts("IDS_2"), kDocumentEditorTexts("IDS_3"));
}

void TfrmDocumentEntry::imgIconClick() {
    auto& select = EntryEditorDialogs().SelectIcon;
    if (!select) return;
    int index = std::max(0, FTempItem->ImageIndex);
    bool custom = FTempItem->ImageCustom, listsChanged = false;
    if (!select(index, custom, listsChanged)) return;
    FTempItem->ImageIndex = index;
    FTempItem->ImageCustom = custom;
    if (FDb) FTempItem->UpdateImage(FDb->IconItems);
    ShowIcon();
}

bool TfrmDocumentEntry::btnOKClick() {
    if (FReadOnly) return true;
    StoreDocumentFields();
    IEntryEditorHost& host = EntryEditorHost();
    // An offline server database follows the local order: IsServerDatabase() is true there, yet
    // server below is false.
    const bool offline = host.IsOfflineDatabase();
    // The server takes a document only for an entry it holds: there the entry
    // goes first. Elsewhere the content goes first, so that the entry takes the
    // new name and size only once it is stored.
    const bool server = host.IsServerDatabase() && !offline;
    // Does nothing for unmodified or empty content, so a changed comment alone does not send the
    // document again.
    const auto storeContent = [&] {
        if (!FModified || !HasContent()) return;
        FDataStream->SetPosition(0);
        host.SaveDocument(*FTempItem, *FDataStream);
    };
    try {
        if (!server) storeContent();
        if (FStatus == 1) {
            if (host.IsServerDatabase() && !FCreatedOnServer) {
                TInfo2Item* folder = FItem.Collection() ? FItem.Collection()->GetOwner() : nullptr;
                if (!host.CreateItem(folder, *FTempItem)) return false;
                // Remembered for a retry: if storing the content then fails, the dialog stays
                // open, and a second OK must not create the entry twice. In the other order the
                // content is already stored and this is the last step.
                FCreatedOnServer = server;
            }
        } else if (FModified || CountEntryDifferences(*FTempItem, FItem) > 0) {
            // The entry's own setting goes first: 1 keeps history, 0 does not, another value
            // follows the database, and without a database history is kept. The old state goes
            // into the working copy's list before UpdateItem, so that it is sent along.
            const int keep = FTempItem->KeepHistory();
            const bool databaseKeeps = FDb ? FDb->KeepHistory : true;
            if (keep == 1 || (keep != 0 && databaseKeeps)) FItem.AddToHistory(FTempItem->EditHistoryItems());
            if (server && !host.UpdateItem(*FTempItem)) return false;
        }
        if (server) storeContent();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MessageDlg(kDocumentEditorTexts("IDS_62") + u'\n' + QString::fromUtf8(e.what()), QMessageBox::Warning);
        return false;
    }
    return true;
}

// accept() and reject() both end here, so a refused save can stop the close by returning early.
// The save is skipped while ClosingModalDialogs() holds.
void TfrmDocumentEntry::done(int result) {
    if (result == Accepted && !ClosingModalDialogs() && !btnOKClick()) return;
    TForm::done(result);
}

namespace {

// Called after an accepted dialog only. The author is set after the copy, so that it applies to
// the entry's final state.
void TakeWorkingCopy(TfrmDocumentEntry& frm, TInfo2Item& item) {
    frm.TempItem().AssignTo(item);
    SetItemAuthor(frm.Database(), item);
}

}  // namespace

bool ShowDocumentEditor(TPassFile* db, TInfo2Item& item, bool readOnly) {
    try {
        if (!ItemPolicyCheck(&item, arRead, 0, false)) return false;
    } catch (const EAbort&) {
        return false;
    }
    IEntryEditorHost& host = EntryEditorHost();
    // Only an online server database opened for writing needs a lock. locks is declared before the
    // form and so is destroyed after it, which makes it outlast both the editing and the copy
    // back.
    const bool lock = host.IsServerDatabase() && !host.IsOfflineDatabase() && !readOnly;
    TServerLocks locks(lock ? &host : nullptr);
    if (lock) {
        host.EnsureConnected();
        if (!locks.Lock(item)) {
            MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok,
                       Tr("TfrmNewModPasswd", "IDS_1a"));
            return false;
        }
    }
    TModalDialogScope modal;
    TfrmDocumentEntry frm(DialogParent(), db, item, 2);
    frm.LoadDocumentContent();
    // An offline database is opened for reading only, even if the caller asked for more.
    if (readOnly || host.IsOfflineDatabase()) frm.SetReadOnlyMode();
    if (frm.exec() != QDialog::Accepted || frm.FReadOnly) return false;
    TakeWorkingCopy(frm, item);
    return true;
}

bool ShowNewDocumentEditor(TPassFile* db, TInfo2Item& item) {
    TInfo2Item* folder = item.Collection() ? item.Collection()->GetOwner() : nullptr;
    // Inside a folder the folder's policy decides; at the top level the database's CanInsert does,
    // and with neither folder nor database nothing is checked.
    if (folder) {
        try {
            if (!ItemPolicyCheck(folder, arModify, 0, false)) return false;
        } catch (const EAbort&) {
            return false;
        }
    } else if (db && !db->CanInsert) {
        return false;
    }
    IEntryEditorHost& host = EntryEditorHost();
    if (host.IsServerDatabase()) host.EnsureConnected();
    TModalDialogScope modal;
    TfrmDocumentEntry frm(DialogParent(), db, item, 1);
    // The caller must have put the path of the source file into field 2. If the file cannot be
    // read, or exceeds the limit, the dialog is not shown.
    const QString path = Field(item, 2);
    if (!frm.LoadContentFromFile(path)) return false;
    frm.SetDocumentFileInfo(path, true);
    frm.ShowDocumentInfo();
    if (frm.exec() != QDialog::Accepted) return false;
    TakeWorkingCopy(frm, item);
    return true;
}

}  // namespace nv
