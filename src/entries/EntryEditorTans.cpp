// The entry editor's TAN page: adding, editing, deleting and marking TANs,
// and their export and import. Every change goes to the working copy.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeWidget>

#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/settings/PolicyContainer.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/AttachmentFiles.h"
#include "entries/core/TanListFiles.h"
#include "gui/Storage.h"
#include "gui/TanEditor.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The limit is 16,777,216 bytes, and a file of exactly that size is still read, because the import
// compares with a plain greater-than.
constexpr qint64 kMaxTanFileSize = 16 * 1024 * 1024;

// The order of the four texts is a rule: export and import turn the chosen filter's position plus
// one into a TTanFileKind, so moving an entry here would change the format that is written or
// read. The texts are joined and later split at the double semicolon, so none of them may contain
// one.
QString TanFilters() {
    return QStringList{EditorText("FilterCSV"), EditorText("FilterTXT"), EditorText("FilterXML"), EditorText("FilterAll")}
        .join(QStringLiteral(";;"));
}

}  // namespace

void TfrmNewModPasswd::acAddTANExecute() {
    auto& edit = EntryEditorDialogs().EditTANList;
    // The hook edits the working copy's list directly, and the rows are rebuilt only when it
    // reports OK. An empty hook leaves the list alone.
    if (edit && edit(FTempItem->EditTANs())) FillTANList();
    lvTANs->setFocus();
}

void TfrmNewModPasswd::acEditTANExecute() {
    auto& edit = EntryEditorDialogs().EditTAN;
    // With nothing selected, value(0) gives a null row and RowData a null TAN, so the condition
    // below skips the dialog.
    QTreeWidgetItem* row = lvTANs->selectedItems().value(0);
    auto* tan = RowData<TTANItem>(row);
    // This object lives to the end of the method, so it covers both the dialog and the redrawing
    // of the row.
    const TTanListScope list(&FTempItem->EditTANs());
    if (edit && tan && edit(*tan, false)) ShowTANRow(row);
    lvTANs->setFocus();
}

void TfrmNewModPasswd::acDeleteTANExecute() {
    if (lvTANs->selectedItems().isEmpty()) return;
    if (QMessageBox::warning(this, ApplicationTitle(), EditorText("IDS_17"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    lvTANs->setUpdatesEnabled(false);
    TTANItems& tans = FTempItem->EditTANs();
    // Counting down keeps the remaining positions valid: deleting row 3 moves row 4 to 3, but row
    // 4 has already been handled.
    for (int i = lvTANs->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = lvTANs->topLevelItem(i);
        if (!row->isSelected()) continue;
        // The index must be looked up while the row still exists, since the row holds the pointer.
        // The row then goes before the TAN, so no row is left pointing to an entry that has been
        // taken out of the list.
        const int index = tans.IndexOf(RowData<TTANItem>(row));
        delete row;
        if (index >= 0) tans.Delete(index);
    }
    lvTANs->setUpdatesEnabled(true);
}

// Takes the time of use, or 0 for unused, and writes it straight into the TANs behind the selected
// rows. The time is passed in once, so TANs marked together carry the same moment.
void TfrmNewModPasswd::MarkSelectedTANs(double used) {
    for (QTreeWidgetItem* row : lvTANs->selectedItems()) {
        if (auto* tan = RowData<TTANItem>(row)) {
            tan->Used = used;
            ShowTANRow(row);
        }
    }
}

void TfrmNewModPasswd::acMarkAsUsedExecute() {
    MarkSelectedTANs(Now());
}

void TfrmNewModPasswd::acMarkAsUnusedExecute() {
    MarkSelectedTANs(0);
}

void TfrmNewModPasswd::btnMaskTansClick() {
    // The button's Tag property holds the on/off state. A property that was never set reads as 0,
    // so the first click makes it 1. It has to change before the button and the list are
    // refreshed.
    btnMaskTans->setProperty("Tag", btnMaskTans->property("Tag").toInt() ? 0 : 1);
    if (dmStorage) dmStorage->UpdateEyeToolButton(btnMaskTans);
    FillTANList();
    if (lvTANs->isVisible()) lvTANs->setFocus();
}

void TfrmNewModPasswd::acExportTANsExecute() {
    if (lvTANs->topLevelItemCount() == 0) return;
    // TANs are secrets leaving the database: the export rules apply.
    PolicyCheck(pfExport);
    if (auto& confirm = EntryEditorDialogs().ConfirmMasterPassword; confirm && !confirm()) return;

    const QString proposed = QString::fromStdString(Trim(edtDescription->text().toStdString())) + QStringLiteral("_TAN");
    int filter = tfkCSV;
    QString path;
    if (ChooseFiles) {
        // An empty answer from ChooseFiles becomes an empty path here, which ends the export just
        // as a cancelled dialog does.
        path = ChooseFiles(EditorText("acExportTANs"), true, filter).value(0);
    } else {
        QString selected;
        path = QFileDialog::getSaveFileName(this, EditorText("acExportTANs"), proposed, TanFilters(), &selected);
        // Position plus one gives the file kind: the second filter is at 1, becomes 2 and later
        // picks ".txt" from extensions[1].
        filter = static_cast<int>(TanFilters().split(QStringLiteral(";;")).indexOf(selected)) + 1;
    }
    if (path.isEmpty()) return;
    static const char* const extensions[] = {".csv", ".txt", ".xml"};
    if (filter >= tfkCSV && filter <= tfkXML) {
        const QFileInfo info(path);
        // The chosen kind decides the extension and replaces the last one typed: "bank.old.txt"
        // saved with the first filter becomes "bank.old.csv". With the filter for all files the
        // path stays as entered.
        path = info.dir().filePath(info.completeBaseName() + QLatin1String(extensions[filter - 1]));
    }
    // Collected from the rows, so the file follows the order shown. The pointers are borrowed from
    // the working copy, which keeps ownership.
    std::vector<const TTANItem*> tans;
    for (int i = 0; i < lvTANs->topLevelItemCount(); ++i)
        if (auto* tan = RowData<TTANItem>(lvTANs->topLevelItem(i))) tans.push_back(tan);
    std::string text = TanListToFile(tans, filter == tfkAll ? tfkText : static_cast<TTanFileKind>(filter));
    try {
        WriteFileReplacing(path.toStdString(), text);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, ApplicationTitle(), QString::fromStdString(e.what()));
    }
    // Placed after the catch, so the exported text is wiped whether the write succeeded or was
    // reported as failed.
    WipeString(text);
}

void TfrmNewModPasswd::acImportTANsExecute() {
    int filter = tfkCSV;
    QString path;
    if (ChooseFiles) {
        path = ChooseFiles(EditorText("acImportTANs"), false, filter).value(0);
    } else {
        QString selected;
        path = QFileDialog::getOpenFileName(this, EditorText("acImportTANs"), QString(), TanFilters(), &selected);
        filter = static_cast<int>(TanFilters().split(QStringLiteral(";;")).indexOf(selected)) + 1;
    }
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Errors are collected here and shown at the very end, after the wait cursor is gone, so the
    // message box does not appear under it.
    QString error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else if (file.size() > kMaxTanFileSize) {
        error = EditorText("IDS_40");
    } else {
        QByteArray bytes = file.readAll();
        try {
            // The view borrows the buffer, which therefore has to stay intact until the import
            // returns. A filter text that is not found gives -1 + 1 = 0, and the clamp turns that
            // into 1, the first kind.
            ImportTanList(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                          static_cast<TTanFileKind>(std::clamp(filter, 1, 4)), FTempItem->EditTANs());
        } catch (const ETanImportError& e) {
            error = e.Code == kTanListTooLong  ? EditorText("IDS_40")
                    : e.Code == kTanLineTooLong ? EditorText("IDS_41")
                                                : QString::fromStdString(e.what());
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        // Reached after a caught import error too, so the file's bytes are zeroed in both cases.
        bytes.fill('\0');
    }
    // Refilled even after an error, so the rows match whatever the working copy's list holds now.
    FillTANList();
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) QMessageBox::warning(this, ApplicationTitle(), error);
}

}  // namespace nv
