// The entry editor's attachment and outside-file pages. Names from the
// database are reduced to one safe file name; files are written only into a
// folder the user chose or into the private folder of opened attachments;
// nothing stored is ever run.
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

#include <cerrno>
#include <cstdio>

#include "app/Locations.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/model/Info2Item.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/AttachmentFiles.h"
#include "gui/QtText.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// Counted in bytes and compared with a plain greater-than, so a file of exactly 256000 bytes still
// passes. Adding measures the file on disk and refuses above the limit; saving out measures the
// stored size and only warns.
constexpr int64_t kAttachmentLimit = 256000;

QString AppTitle() {
    return ApplicationTitle();
}

// Names whose opening would run them rather than show them.
bool IsProgramName(const std::string& name) {
    // Entries need the leading dot and lower case, because the extension is lowered before a
    // whole-string comparison. "Setup.EXE" becomes ".exe" and matches; "notes.txt" runs through
    // the whole list and returns false.
    static const char* const kinds[] = {".exe", ".com", ".bat", ".cmd", ".scr", ".msi", ".sh",  ".bash",
                                        ".run", ".bin", ".desktop", ".appimage", ".jar", ".py", ".pl", ".ps1",
                                        ".vbs", ".js", ".lnk", ".url"};
    const std::string ext = LowerCase(ExtractFileExt(name));
    for (const char* kind : kinds)
        if (ext == kind) return true;
    return false;
}

// Rebuilds the place on disk an attachment belongs to from its two stored parts, the folder and
// the file name. The name is reduced again here, so separators inside a stored name cannot lead
// out of that folder.
std::string SourcePath(const TAttachment& a) {
    return JoinPath(ExpandPathFromExe(a.OriginalPath), SafeAttachmentName(a.FileName));
}

// Returns the attachment's bytes in a string of their own. The stream is wiped once the copy is
// taken, but the returned string is the caller's to clear, which the callers here do with
// WipeString after writing it out.
std::string Content(const TAttachment& a) {
    TMemoryStream stream;
    a.SaveToStream(stream);
    std::string bytes(stream.View());
    WipeBytesStream(stream);
    return bytes;
}

}  // namespace

// Both conditions matter: a read-only editor must not gain attachments, and the page may be
// hidden, in which case dropped files would be added where the user cannot see them.
bool TfrmNewModPasswd::DropAllowed() const {
    return !FReadOnly && IsPageVisible(tsAttachments);
}

// Appends to the working copy first, then loads the file into the new element, and makes the row
// last. Size limit and server refusal are not checked here, so callers must do that beforehand.
// The row keeps a pointer to the attachment, so the element has to stay at its address as long as
// the row exists.
void TfrmNewModPasswd::AddAttachmentFile(const QString& path, bool fromDialog) {
    (void)fromDialog;
    const QFileInfo info(path);
    TAttachments& list = FTempItem->EditAttachments();
    TAttachment& a = list.Add();
    a.FileName = SafeAttachmentName(info.fileName().toStdString());
    // Only the folder is kept, relative to the program and with a trailing delimiter; the file
    // name lives in FileName. SourcePath reverses this by expanding the folder and joining the
    // name.
    a.OriginalPath = MakePathRelativeToExe(IncludeTrailingPathDelimiter(info.absolutePath().toStdString()));
    try {
        a.LoadFromFile(info.absoluteFilePath().toStdString());
    } catch (const std::exception& e) {
        // The element just added is the last one, so Count() - 1 finds it. Without this removal a
        // file that could not be read would stay in the entry as an attachment with no row.
        list.Delete(list.Count() - 1);
        QMessageBox::warning(this, AppTitle(), EditorText("IDS_16") + QLatin1Char('\n') + Q(e.what()));
        return;
    }
    auto* row = new QTreeWidgetItem(lvAttachments);
    SetRowData(row, &a);
    ShowAttachmentRow(row);
}

void TfrmNewModPasswd::acAddEntryExecute() {
    // Asked before the file dialog opens, so the user does not pick a file only to have it
    // refused.
    if (EntryEditorHost().IsServerDatabase()) {
        QMessageBox::warning(this, AppTitle(), EditorText("IDS_9"));
        return;
    }
    int filter = 0;
    // value(0) yields an empty string for an empty list, so a chooser that returns nothing is
    // handled below just like a cancelled dialog.
    const QString path = ChooseFiles ? ChooseFiles(EditorText("acAddEntry"), false, filter).value(0)
                                     : QFileDialog::getOpenFileName(this, EditorText("acAddEntry"));
    if (path.isEmpty()) {
        lvAttachments->setFocus();
        return;
    }
    // The size comes from the file system, so an oversized file is turned away before any of it is
    // read into memory.
    if (QFileInfo(path).size() > kAttachmentLimit) {
        QMessageBox::warning(this, AppTitle(), EditorText("IDS_23"));
        return;
    }
    AddAttachmentFile(path, true);
    lvAttachments->setFocus();
}

void TfrmNewModPasswd::DropFiles(const QStringList& paths) {
    if (!DropAllowed()) return;
    // A drop is an add: the same refusals apply.
    if (EntryEditorHost().IsServerDatabase()) {
        QMessageBox::warning(this, AppTitle(), EditorText("IDS_9"));
        return;
    }
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Folders and paths that no longer exist are passed over without a message.
        if (!info.isFile()) continue;
        if (info.size() > kAttachmentLimit) {
            QMessageBox::warning(this, AppTitle(), EditorText("IDS_23"));
            // An oversized file costs only itself: of three dropped files with the second too
            // large, the first and third are still added.
            continue;
        }
        AddAttachmentFile(path, false);
    }
    UpdateActions();
}

// Removes the selected attachments from the working copy after a confirmation. Files on disk are
// not touched, and the entry itself keeps its attachments until the editor is confirmed with OK.
void TfrmNewModPasswd::acDeleteEntryExecute() {
    const QList<QTreeWidgetItem*> selected = lvAttachments->selectedItems();
    if (selected.isEmpty()) return;
    TaskDialog->Reset();
    TaskDialog->Caption = AppTitle();
    TaskDialog->MainIcon = TTaskDialog::tdiWarning;
    if (selected.size() == 1) {
        TaskDialog->Title = EditorText("IDS_21");
        TaskDialog->Text = FormatText(EditorText("IDS_24"), {selected.front()->text(0)});
    } else {
        TaskDialog->Title = EditorText("IDS_25");
        TaskDialog->Text = FormatText(EditorText("IDS_26"), {static_cast<qlonglong>(selected.size())});
    }
    TaskDialog->Buttons = {{EditorText("IDS_18"), mrYes}, {EditorText("IDS_19"), mrNo}};
    TaskDialog->Execute();
    if (TaskDialog->ModalResult != mrYes) return;
    TAttachments& list = FTempItem->EditAttachments();
    // Runs from the end because deleting a row moves the later ones up. With rows 1 and 2 of three
    // selected, a forward loop would delete row 1, find the old row 2 now at position 1, and never
    // visit it.
    for (int i = lvAttachments->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = lvAttachments->topLevelItem(i);
        if (!row->isSelected()) continue;
        // The pointer is read from the row, so the lookup must come before the row is deleted. The
        // list position is searched by that pointer instead of being taken from the row number,
        // and a row whose attachment is not found is simply removed.
        const int index = list.IndexOf(RowData<TAttachment>(row));
        delete row;
        if (index >= 0) list.Delete(index);
    }
    lvAttachments->setFocus();
}

// Deletes the files on disk that the selected attachments refer to; the attachments stay in the
// entry. Prompt and deletion both build their paths with SourcePath, so the files removed are the
// ones the user was shown.
void TfrmNewModPasswd::acEraseFileExecute() {
    const QList<QTreeWidgetItem*> selected = lvAttachments->selectedItems();
    if (selected.isEmpty()) return;
    TaskDialog->Reset();
    TaskDialog->Caption = AppTitle();
    TaskDialog->MainIcon = TTaskDialog::tdiWarning;
    TaskDialog->Title = EditorText("IDS_29");
    // The prompt names the full paths: the folders come from the database.
    QStringList paths;
    for (QTreeWidgetItem* row : selected)
        if (auto* a = RowData<TAttachment>(row)) paths << Q(SourcePath(*a));
    TaskDialog->Text = selected.size() == 1
                           ? FormatText(EditorText("IDS_30"), {paths.value(0)})
                           : FormatText(EditorText("IDS_31"), {static_cast<qlonglong>(selected.size())}) +
                                 QStringLiteral("\n\n") + paths.join(QLatin1Char('\n'));
    TaskDialog->VerificationText = EditorText("IDS_32");
    TaskDialog->Buttons = {{EditorText("IDS_18"), mrYes}, {EditorText("IDS_19"), mrNo}};
    TaskDialog->Execute();
    if (TaskDialog->ModalResult != mrYes) return;
    // The check box selects the method: ticked, the file goes through WipeFile; otherwise it is
    // just removed from the folder.
    const bool wipe = TaskDialog->VerificationChecked();
    QStringList gone;
    for (int i = lvAttachments->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = lvAttachments->topLevelItem(i);
        auto* a = RowData<TAttachment>(row);
        if (!row->isSelected() || !a) continue;
        const std::string path = SourcePath(*a);
        try {
            if (wipe) {
                WipeFile(path);
            } else if (std::remove(path.c_str()) != 0) {
                // std::remove reports failure through its result and errno. Turning that into an
                // exception lets both methods share one handler, and the loop carries on with the
                // next file.
                throw Exception(SysErrorMessage(errno));
            }
            gone << Q(path);
        } catch (const std::exception& e) {
            QMessageBox::warning(this, AppTitle(), EditorText("IDS_33") + QLatin1Char('\n') + Q(e.what()));
        }
        // Refreshed after a failure as well as after a success, so the row is drawn from the state
        // the attempt left behind.
        ShowAttachmentRow(row);
    }
    if (!gone.isEmpty())
        QMessageBox::information(this, AppTitle(),
                                 FormatText(EditorText("IDS_34"), {static_cast<qlonglong>(gone.size())}) +
                                     QLatin1Char('\n') + gone.join(QLatin1Char('\n')));
}

// Writes the selected attachments into one folder the user picks, asking before each existing file
// is replaced. A failed file is reported and the rest continue.
void TfrmNewModPasswd::acSaveToFileExecute() {
    const QList<QTreeWidgetItem*> selected = lvAttachments->selectedItems();
    // value(0) gives a null row when nothing is selected, where front() would be invalid on an
    // empty list.
    auto* first = RowData<TAttachment>(selected.value(0));
    if (!first) return;
    // This is a notice, not a refusal: the save goes on after the message is closed.
    if (first->StoredSize() > kAttachmentLimit) QMessageBox::warning(this, AppTitle(), EditorText("IDS_80"));
    const QString start = Q(ExpandPathFromExe(first->OriginalPath));
    const QString folder = ChooseFolder ? ChooseFolder(EditorText("IDS_SelectFolder"), start)
                                        : QFileDialog::getExistingDirectory(this, EditorText("IDS_SelectFolder"), start);
    if (folder.isEmpty()) {
        lvAttachments->setFocus();
        return;
    }
    int written = 0;
    for (int i = 0; i < lvAttachments->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvAttachments->topLevelItem(i);
        auto* a = RowData<TAttachment>(row);
        if (!row->isSelected() || !a) continue;
        const std::string target = JoinPath(folder.toStdString(), SafeAttachmentName(a->FileName));
        if (QFileInfo::exists(Q(target))) {
            const auto answer = QMessageBox::question(this, AppTitle(), FormatText(EditorText("IDS_35"), {Q(target)}),
                                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // No skips this file; Cancel, or closing the question, ends the loop but keeps what is
            // already written. Answering Yes, No, Cancel for three existing files writes the
            // first, skips the second and leaves the third.
            if (answer == QMessageBox::No) continue;
            if (answer != QMessageBox::Yes) break;
        }
        try {
            std::string bytes = Content(*a);
            WriteFileReplacing(target, bytes);
            WipeString(bytes);
            // Done only after the write succeeded: from now on the attachment refers to the new
            // copy, so a later erase or open looks in this folder instead of the earlier one.
            a->OriginalPath = MakePathRelativeToExe(IncludeTrailingPathDelimiter(folder.toStdString()));
            ShowAttachmentRow(row);
            ++written;
        } catch (const std::exception& e) {
            QMessageBox::warning(this, AppTitle(), EditorText("IDS_36") + QLatin1Char('\n') + Q(e.what()));
        }
    }
    if (written > 0) {
        TaskDialog->Reset();
        TaskDialog->Caption = AppTitle();
        TaskDialog->MainIcon = TTaskDialog::tdiInformation;
        TaskDialog->Title = FormatText(EditorText("IDS_37"), {written});
        TaskDialog->Text = EditorText("IDS_48a");
        TaskDialog->VerificationText = EditorText("IDS_38");
        TaskDialog->CommonButtons = TTaskDialog::tcbOk;
        TaskDialog->Execute();
        QString error;
        // The folder is opened only if the user both ticked the box and closed the report with OK.
        if (TaskDialog->ModalResult == mrOk && TaskDialog->VerificationChecked())
            ShellExecute().OpenWithDesktop(folder, error);
    }
    lvAttachments->setFocus();
}

// Chooses the folder, shows the extraction warning, writes the file and hands it to the desktop,
// in that order, so nothing reaches the disk before the user has agreed. Failures are thrown and
// end in the one dialog at the bottom, while a cancel returns quietly.
void TfrmNewModPasswd::acOpenEntryExecute() {
    QTreeWidgetItem* row = lvAttachments->selectedItems().value(0);
    auto* a = RowData<TAttachment>(row);
    if (!a) return;
    const std::string name = SafeAttachmentName(a->FileName);
    try {
        // Tested on the reduced name, the same one used for writing, and before any file is
        // created.
        if (IsProgramName(name)) throw Exception("Programs stored in entries are not run.");
        // The original folder only where the file is there already and the user
        // chooses to replace it; everything else opens from the private folder.
        std::string folder = AttachmentTempFolder();
        bool replace = false;
        const std::string original = ExpandPathFromExe(a->OriginalPath);
        // The question is put only if there is an original folder, it is not the private folder
        // itself, and a file of this name is in it. Trailing delimiters are stripped for the
        // comparison because OriginalPath is stored with one, and "/tmp/x/" and "/tmp/x" must
        // count as equal.
        if (!original.empty() && !AnsiSameText(ExcludeTrailingPathDelimiter(original),
                                               ExcludeTrailingPathDelimiter(folder)) &&
            QFileInfo(Q(JoinPath(original, name))).isFile()) {
            TaskDialog->Reset();
            TaskDialog->Caption = AppTitle();
            TaskDialog->MainIcon = TTaskDialog::tdiWarning;
            TaskDialog->Title = FormatText(EditorText("IDS_61"), {Q(name)});
            TaskDialog->Text = EditorText("IDS_61A");
            TaskDialog->Buttons = {{EditorText("IDS_58"), mrYes}, {EditorText("IDS_59"), mrNo}};
            TaskDialog->CommonButtons = TTaskDialog::tcbCancel;
            TaskDialog->Execute();
            // Yes replaces the file in the original folder, No keeps the private folder set above,
            // and anything else, such as Cancel, gives up opening.
            if (TaskDialog->ModalResult == mrYes) {
                folder = ExcludeTrailingPathDelimiter(original);
                replace = true;
            } else if (TaskDialog->ModalResult != mrNo) {
                return;
            }
        }
        if (dmStorage && dmStorage->WarningStorage) {
            // Held by reference, so setting Checked below changes the shared warning and keeps it
            // from appearing at the next opening.
            TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiExtractAttachment];
            if (!warning.Checked) {
                TaskDialog->Reset();
                TaskDialog->Caption = AppTitle();
                TaskDialog->MainIcon = TTaskDialog::tdiWarning;
                TaskDialog->Title = warning.Title;
                TaskDialog->Text = FormatText(EditorText("IDS_46"), {Q(name)}) + QLatin1Char('\n') + Q(folder) +
                                   QStringLiteral("\n\n") + warning.Text;
                TaskDialog->VerificationText = EditorText("IDS_49");
                TaskDialog->CommonButtons = TTaskDialog::tcbOk | TTaskDialog::tcbCancel;
                TaskDialog->Execute();
                if (TaskDialog->ModalResult != mrOk) return;
                // Reached only after OK; ticking the box and then cancelling does not silence the
                // warning.
                warning.Checked = TaskDialog->VerificationChecked();
            }
        }
        // Extracted only after the last question, so the plain content is not held in memory while
        // a dialog waits.
        std::string bytes = Content(*a);
        std::string path;
        if (replace) {
            path = JoinPath(folder, name);
            WriteFileReplacing(path, bytes);
        } else {
            // The path to open is the one the function returns, not one put together here from
            // folder and name.
            path = WriteNewPrivateFile(folder, name, bytes);
        }
        WipeString(bytes);
        ShowAttachmentRow(row);
        QString error;
        // A failed start comes back as false with a text; throwing it shows the text in the same
        // dialog as the other errors.
        if (!ShellExecute().OpenWithDesktop(Q(path), error)) throw Exception(error.toStdString());
    } catch (const std::exception& e) {
        TaskDialog->Reset();
        TaskDialog->Caption = AppTitle();
        TaskDialog->MainIcon = TTaskDialog::tdiWarning;
        TaskDialog->Title = EditorText("IDS_54");
        TaskDialog->Text = Q(e.what());
        TaskDialog->CommonButtons = TTaskDialog::tcbClose;
        TaskDialog->Execute();
    }
}

// The files are written before the drag begins, because the drop target receives only addresses
// and must find files behind them.
QMimeData* TfrmNewModPasswd::AttachmentDragData() {
    QList<QUrl> urls;
    for (int i = 0; i < lvAttachments->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvAttachments->topLevelItem(i);
        auto* a = RowData<TAttachment>(row);
        if (!row->isSelected() || !a) continue;
        try {
            std::string bytes = Content(*a);
            const std::string path = WriteNewPrivateFile(AttachmentTempFolder(), SafeAttachmentName(a->FileName), bytes);
            WipeString(bytes);
            urls << QUrl::fromLocalFile(Q(path));
        } catch (const std::exception& e) {
            QMessageBox::warning(this, AppTitle(), Q(e.what()));
        }
    }
    if (urls.isEmpty()) return nullptr;
    // Has no parent, so it belongs to the caller until a QDrag takes it over.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void TfrmNewModPasswd::StartAttachmentDrag() {
    QMimeData* data = AttachmentDragData();
    if (!data) return;
    auto* drag = new QDrag(lvAttachments);
    // The drag takes ownership of the data here, so it must not be deleted afterwards.
    drag->setMimeData(data);
    // Offers copying only, so the target is not invited to move the file; the attachment stays in
    // the entry whatever the result. The call returns when the drag has ended.
    drag->exec(Qt::CopyAction);
}

void TfrmNewModPasswd::acOpenInternalExecute() {
    auto* a = RowData<TAttachment>(lvAttachments->selectedItems().value(0));
    // The viewer is an optional hook: with none set, or nothing selected, the command does
    // nothing. It receives the working copy's own attachment.
    if (auto& show = EntryEditorDialogs().ShowAttachment; show && a) show(*a);
}

// Records references to outside files without reading them. Each becomes a field of the working
// copy, with the file name as its name and the folder as its value: "/data/a.bin" is kept as
// "a.bin" and "/data/". A cancelled dialog yields an empty list, so nothing is added.
void TfrmNewModPasswd::acEncFileAddExecute() {
    int filter = 0;
    const QStringList files =
        ChooseFiles ? ChooseFiles(EditorText("acEncFileAdd"), false, filter)
                    : QFileDialog::getOpenFileNames(this, EditorText("acEncFileAdd"), QString(),
                                                    QStringList{EditorText("FilterEncrypted"),
                                                                EditorText("FilterSelfDecrypting"), EditorText("FilterAll")}
                                                        .join(QStringLiteral(";;")));
    for (const QString& file : files) {
        const QFileInfo info(file);
        TPswField& field = FTempItem->Fields.Add();
        field.name = info.fileName().toStdString();
        // The folder is stored absolute, unlike that of an attachment, and the decrypt command
        // uses it without expanding it.
        field.SetValue(IncludeTrailingPathDelimiter(info.absolutePath().toStdString()));
        auto* row = new QTreeWidgetItem(lvEncFiles);
        SetRowData(row, &field);
        ShowEncryptedFileRow(row);
    }
}

void TfrmNewModPasswd::acEncFileDeleteExecute() {
    QTreeWidgetItem* row = lvEncFiles->selectedItems().value(0);
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    // Looked up by the field's address, since the row's place in this list need not match its
    // place in Fields. Only the reference is dropped; the outside file stays on disk.
    const int index = FTempItem->Fields.IndexOf(field);
    delete row;
    if (index >= 0) FTempItem->Fields.Delete(index);
}

void TfrmNewModPasswd::acEncFileDecryptExecute() {
    QTreeWidgetItem* row = lvEncFiles->selectedItems().value(0);
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    // Joins the two halves stored by the add command. The delimiter is ensured again and the name
    // reduced, as both come from the database.
    const std::string path = JoinPath(IncludeTrailingPathDelimiter(field->GetValue()), SafeAttachmentName(field->name));
    // The file tools ask for the password of the entry that launched them, by fingerprint.
    if (dmStorage) dmStorage->RecordLaunch(*FTempItem);
    QString error;
    // The archive goes to the file tools as one argument; a self-decrypting
    // program is not started from here.
    const QString tools = Q(JoinPath(GetProgramFolder(), "nvFileTools"));
    // Only a failure to start is reported here; the outcome of the decryption itself is not
    // returned to the editor.
    if (!ShellExecute().StartProgram(tools, {Q(path)}, error))
        QMessageBox::warning(this, AppTitle(), error);
}

}  // namespace nv
