// The entry editor's pages beside the general one: which of them show, how
// they load from and store into the working copy, their lists, and the
// actions of the custom fields, addresses, versions, icon, second password
// and one-time-password secret.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/model/EntryCompare.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/AttachmentFiles.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The state lives in a dynamic property; a button on which it was never set reads as 0 and so as
// not masked.
bool Masked(const QToolButton* button) {
    return button->property("Tag").toInt() != 0;
}

void SetMasked(QToolButton* button, bool masked) {
    button->setProperty("Tag", masked ? 1 : 0);
    if (dmStorage) dmStorage->UpdateEyeToolButton(button);
}

QString AmountText(int64_t amount) {
    // Amounts are held in ten-thousandths: 125000 shows as 12.50 with the locale's decimal sign,
    // 101 as 0.01, and 100 as nothing.
    if (amount <= 100) return {};  // 0.01 and less show nothing
    return QLocale().toString(static_cast<double>(amount) / 10000.0, 'f', 2);
}

}  // namespace

void TfrmNewModPasswd::SetupOtherPages(TInfo2Item& Item) {
    const int type = Item.InfoClass();
    const bool beginner = Mode == 1;
    const bool pswx = EntryEditorHost().DatabaseFileType() == ftPSWX;
    // A bit set of the pages the entry type offers. Beginner mode and the file format take pages
    // away from it below.
    const uint16_t pages = EntryType(type).Pages;
    const auto has = [pages](TEditorPage page) { return (pages & page) != 0; };
    SetPageVisible(tsGeneral, true);
    SetPageVisible(tsAdditional, !beginner && has(epAdditional));
    pnlSecondEye->setVisible(has(epSecondPassword));
    SetPageVisible(tsURLs, !beginner && has(epURLs));
    SetPageVisible(tsFields, !beginner && has(epFields));
    SetPageVisible(tsTANs, !beginner && has(epTANs));
    SetPageVisible(tsEncryptedFile, has(epEncryptedFile));
    // In a server database the page shows only for an entry that already has attachments.
    SetPageVisible(tsAttachments, !pswx && !beginner && has(epAttachments) &&
                                      !(EntryEditorHost().IsServerDatabase() && Item.Attachments().Empty()));
    SetPageVisible(tsHistory, !pswx && !beginner && has(epHistory));
    // The one page that depends on the mode alone and not on the type's page bits.
    SetPageVisible(tsConditional, !beginner);

    // Without a database the lists start masked.
    const bool showPlain = FDb && FDb->LastShowEditPass;
    if (IsPageVisible(tsFields)) {
        // Has to precede the filling, because ShowFieldRow reads the mask state from the button.
        SetMasked(btnMaskField, !showPlain);
        FillFieldList();
    }
    if (IsPageVisible(tsTANs)) {
        SetMasked(btnMaskTans, !showPlain);
        FillTANList();
    }
    if (IsPageVisible(tsAttachments)) FillAttachmentList();
    if (IsPageVisible(tsURLs)) {
        lbURLs->clear();
        for (const std::string& url : Item.URLs()) lbURLs->addItem(Q(url));
        lbURLs->clearSelection();
        // Outside the beginner mode the main address leads the URLs page.
        if (edtURL) {
            // The whole row moves, with what belongs to the address box, and position 0 puts it
            // above the list of further addresses.
            QWidget* row = edtURL->parentWidget();
            FRowsLayout->removeWidget(row);
            row->setParent(tsURLs);
            FURLsLayout->insertWidget(0, row);
            row->show();
        }
    }
    if (IsPageVisible(tsAdditional)) {
        {
            // Signals are held back while loading, since chkSecondEyeClick opens password dialogs.
            const QSignalBlocker block(chkSecondEye);
            chkSecondEye->setChecked(Item.SecondEye);
        }
        btnSecondEye->setEnabled(chkSecondEye->isChecked());
        edtParamStr->setText(Q(Item.ParamStr()));
        if (FDb) FDb->UpdateTemplates();
        cbAutoComplete->clear();
        if (FDb)
            for (const std::string& t : FDb->Templates) cbAutoComplete->addItem(Q(t));
        // The default sequence is put on top when the database's templates lack it, so it is the
        // one preselected for an entry without a template.
        if (!DefaultSequence.empty() && cbAutoComplete->findText(Q(DefaultSequence)) < 0)
            cbAutoComplete->insertItem(0, Q(DefaultSequence));
        if (!Item.Template.empty()) {
            int index = cbAutoComplete->findText(Q(Item.Template));
            // A template the list does not know is appended, because StoreOtherPages takes the
            // template from the selected text and would otherwise lose it.
            if (index < 0) {
                cbAutoComplete->addItem(Q(Item.Template));
                index = cbAutoComplete->count() - 1;
            }
            cbAutoComplete->setCurrentIndex(index);
            ckbAutoComplete->setChecked(true);
        } else {
            ckbAutoComplete->setChecked(false);
            cbAutoComplete->setCurrentIndex(cbAutoComplete->count() ? 0 : -1);
        }
        // Called directly so that the box and its button match the tick just set.
        ckbAutoCompleteClick();
        cbACM->setCurrentIndex(std::clamp(static_cast<int>(Item.ACM), 0, 5));
        const int browser = Item.CustomBrowser().empty() ? -1 : cbBrowser1->findText(Q(Item.CustomBrowser()));
        // Index 0 stands for no browser of the entry's own; StoreOtherPages writes it as an empty
        // text.
        cbBrowser1->setCurrentIndex(browser > 0 ? browser : 0);
        chkDoAddon->setChecked(!Item.DoNotAddon);
        chkSafeMode->setChecked(Item.SafeMode);
        chkMarkAsSafe->setChecked(Item.MarkAsSafe);
        // FTOTPSecret is the real value from here on. The box may hold asterisks only, so storing
        // never reads it.
        FTOTPSecret = StripSpaces(Item.Secret());
        FHadSecret = !FTOTPSecret.empty();
        {
            const QSignalBlocker block(edtSecret);
            // With no secret yet, the box is open for typing and shows what is typed. An existing
            // secret is replaced only through the button.
            if (FIsNewEntry || !FHadSecret) {
                edtSecret->setReadOnly(false);
                edtSecret->SetPasswordCharXP(QChar(0));
                edtSecret->SetText(Q(FTOTPSecret));
                edtSecretButton->setVisible(false);
            } else {
                // The secret itself never enters the box.
                edtSecret->setReadOnly(true);
                edtSecret->SetPasswordCharXP(QChar(u'*'));
                // One asterisk for each character, so an eight-character secret shows eight.
                edtSecret->SetText(QString(static_cast<qsizetype>(FTOTPSecret.size()), QChar(u'*')));
                edtSecretButton->setVisible(!FReadOnly);
            }
        }
        // A rebuild after restoring a version may bring another secret or none. The timer is
        // stopped, the display refreshed once without waiting for a tick, and the timer restarted
        // only when there is a secret.
        TimerTOTP->stop();
        TimerTOTPTimer();
        if (!FTOTPSecret.empty()) TimerTOTP->start();
    }
    if (IsPageVisible(tsHistory)) {
        FillHistoryList();
        // Positions 0 to 2 are the stored values themselves, which FormCloseQuery later reads as
        // its history rule.
        cbKeepHistory->setCurrentIndex(std::clamp(Item.KeepHistory(), 0, 2));
    }
    if (IsPageVisible(tsConditional)) {
        chkShowWarning->setChecked(!Item.WarnMsg().empty());
        memWarningMessage->setPlainText(Q(Item.WarnMsg()));
        // The first level is the fallback. Stored 2 selects the button numbered 3 and stored 3 the
        // one numbered 4; StoreOtherPages maps them back in the same way.
        rbWarningLevel1->setChecked(true);
        if (Item.WarnLvl == 2) rbWarningLevel3->setChecked(true);
        if (Item.WarnLvl == 3) {
            rbWarningLevel4->setChecked(true);
            edtWarningVerification->setText(Q(Item.WarnVerify()));
        }
        const bool server = FDb && !FDb->NVServer.empty() && EntryEditorHost().IsServerDatabase();
        // The option can be changed only when the database names a server and is opened through
        // one.
        chkServerRqrd->setEnabled(server);
        chkServerRqrd->setChecked(server && Item.ServerRqrd);
        chkShowWarningClick();
    }
    if (has(epEncryptedFile)) FillEncryptedFileList();
}

void TfrmNewModPasswd::StoreOtherPages(TInfo2Item& Item) {
    // Pages that are not shown are skipped throughout this method, so their values in the item
    // stay as they were. The setter is called only for a real difference.
    if (IsPageVisible(tsHistory) && cbKeepHistory->currentIndex() != Item.KeepHistory())
        Item.SetKeepHistory(cbKeepHistory->currentIndex());
    if (IsPageVisible(tsAdditional)) {
        Item.SetParamStr(edtParamStr->text().toStdString());
        // An unticked box or an empty selection clears the template and resets the method with it,
        // so no method is left without a template.
        if (ckbAutoComplete->isChecked() && cbAutoComplete->currentIndex() >= 0) {
            Item.Template = cbAutoComplete->currentText().toStdString();
            Item.ACM = static_cast<TAutoCompleteMethod>(std::max(0, cbACM->currentIndex()));
        } else {
            Item.Template.clear();
            Item.ACM = acDefault;
        }
        Item.SetCustomBrowser(cbBrowser1->currentIndex() > 0 ? cbBrowser1->currentText().toStdString() : std::string());
        Item.DoNotAddon = !chkDoAddon->isChecked();
        Item.SafeMode = chkSafeMode->isChecked();
        Item.MarkAsSafe = chkMarkAsSafe->isChecked();
        // Taken from the field and not from the box, which may show asterisks.
        Item.SetSecret(FTOTPSecret);
    }
    if (IsPageVisible(tsURLs)) {
        TStringList& urls = Item.EditURLs();
        // The list is rebuilt from the box, so additions and deletions made on the page take
        // effect here, in the order shown.
        urls.Clear();
        for (int i = 0; i < lbURLs->count(); ++i) urls.Add(lbURLs->item(i)->text().toStdString());
    }
    if (IsPageVisible(tsFields)) StoreFieldList();
    if (IsPageVisible(tsConditional)) {
        // Without the tick the text is dropped, and SetupOtherPages reads an empty text as no
        // warning.
        Item.SetWarnMsg(chkShowWarning->isChecked() ? MemoValue(Item.WarnMsg(), memWarningMessage->toPlainText())
                                                    : std::string());
        // A disabled box says nothing about the entry, so an entry opened without its server keeps
        // its setting.
        if (chkServerRqrd->isEnabled()) Item.ServerRqrd = chkServerRqrd->isChecked();
        if (rbWarningLevel4->isChecked()) {
            Item.WarnLvl = 3;
            // The verification text is written for this level only; at the other levels the item
            // keeps the one it had.
            Item.SetWarnVerify(edtWarningVerification->text().toStdString());
        } else {
            Item.WarnLvl = rbWarningLevel3->isChecked() ? 2 : 0;
        }
    }
}

// Lists.

void TfrmNewModPasswd::FillFieldList() {
    // Remembered for comparing addresses only and not dereferenced, so it does no harm if that
    // field has been deleted since.
    const TPswField* selected = RowData<TPswField>(lvFields->currentItem());
    // Setting the ticks would otherwise run lvFieldsChange for rows still being built.
    const QSignalBlocker block(lvFields);
    lvFields->clear();
    QTreeWidgetItem* again = nullptr;
    for (int i = 0; i < FTempItem->Fields.Count(); ++i) {
        auto* row = new QTreeWidgetItem(lvFields);
        // A row points straight at its field in the working copy. When fields are added or
        // removed, the rows have to be refilled or removed with them.
        SetRowData(row, &FTempItem->Fields[i]);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        ShowFieldRow(row);
        if (&FTempItem->Fields[i] == selected) again = row;
    }
    if (again) lvFields->setCurrentItem(again);
    UpdateActions();
}

void TfrmNewModPasswd::ShowFieldRow(QTreeWidgetItem* row) {
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    const QSignalBlocker block(lvFields);
    const QString value = Q(field->GetValue());
    row->setText(0, Q(field->name));
    // Column 1 is for display and may be masked; column 2 carries the real value. StoreFieldList
    // reads column 2, since reading column 1 would save the asterisks as the value.
    row->setText(1, Masked(btnMaskField) ? QStringLiteral("********") : value);
    row->setText(2, value);
    row->setCheckState(0, field->Visible ? Qt::Checked : Qt::Unchecked);
}

// Writes the row texts through the row pointers into the fields. Run it before the fields are
// moved or the second key changes, or edits made in the rows are lost in the next refill.
void TfrmNewModPasswd::StoreFieldList() {
    for (int i = 0; i < lvFields->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvFields->topLevelItem(i);
        auto* field = RowData<TPswField>(row);
        if (!field) continue;
        field->name = row->text(0).toStdString();
        field->SetValue(row->text(2).toStdString());
        // Shown again so that the row displays the value as the field now returns it.
        ShowFieldRow(row);
    }
}

void TfrmNewModPasswd::FillTANList() {
    // Painting is held back while the rows are replaced, which avoids flicker on long lists.
    lvTANs->setUpdatesEnabled(false);
    lvTANs->clear();
    for (TTANItem& tan : FTempItem->EditTANs()) {
        auto* row = new QTreeWidgetItem(lvTANs);
        SetRowData(row, &tan);
        ShowTANRow(row);
    }
    lvTANs->setUpdatesEnabled(true);
    UpdateActions();
}

void TfrmNewModPasswd::ShowTANRow(QTreeWidgetItem* row) {
    auto* tan = RowData<TTANItem>(row);
    if (!tan) return;
    row->setText(0, Q(tan->sNumber));
    row->setText(1, Masked(btnMaskTans) ? QStringLiteral("******") : Q(tan->GetValue()));
    // The date of use doubles as the flag: below 1 means the TAN is unused and a fixed text
    // appears instead of a date.
    row->setText(2, tan->Used < 1 ? EditorText("IDS_11") : QString::fromStdString(DateTimeToDisplayText(tan->Used)));
    row->setText(3, AmountText(tan->Amount));
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(4, Q(tan->CCode));
    row->setText(5, Q(tan->Comment));
}

void TfrmNewModPasswd::FillAttachmentList() {
    lvAttachments->clear();
    for (TAttachment& a : FTempItem->EditAttachments()) {
        auto* row = new QTreeWidgetItem(lvAttachments);
        SetRowData(row, &a);
        ShowAttachmentRow(row);
    }
    UpdateActions();
}

void TfrmNewModPasswd::ShowAttachmentRow(QTreeWidgetItem* row) {
    auto* a = RowData<TAttachment>(row);
    if (!a) return;
    // The folder may be stored relative to the program, so it is expanded before it is shown and
    // tested.
    const std::string folder = ExpandPathFromExe(a->OriginalPath);
    row->setText(0, Q(SafeAttachmentName(a->FileName)));
    row->setText(1, Q(folder));
    // The test uses the same cleaned name as column 0, so the colour tells about the file that is
    // shown: dark blue when it exists, red when not.
    const bool exists = QFileInfo::exists(Q(JoinPath(folder, SafeAttachmentName(a->FileName))));
    const QColor colour = exists ? QColor(Qt::darkBlue) : QColor(Qt::red);
    for (int c = 0; c < 2; ++c) row->setForeground(c, colour);
}

void TfrmNewModPasswd::FillEncryptedFileList() {
    lvEncFiles->clear();
    // For this page the custom fields describe files: the name is the file name and the value its
    // folder.
    for (int i = 0; i < FTempItem->Fields.Count(); ++i) {
        auto* row = new QTreeWidgetItem(lvEncFiles);
        SetRowData(row, &FTempItem->Fields[i]);
        ShowEncryptedFileRow(row);
    }
    UpdateActions();
}

void TfrmNewModPasswd::ShowEncryptedFileRow(QTreeWidgetItem* row) {
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    const QString folder = Q(field->GetValue());
    row->setText(0, Q(field->name));
    row->setText(1, folder);
    const QFileInfo file(Q(JoinPath(folder.toStdString(), field->name)));
    if (file.exists()) {
        row->setText(2, DateTimeDisplayText(file.lastModified()));
        row->setText(3, dmStorage ? dmStorage->BytesToString(file.size()) : QString::number(file.size()));
        // An empty value removes the grey of an earlier call, when the file was still missing.
        for (int c = 0; c < 4; ++c) row->setData(c, Qt::ForegroundRole, QVariant());
    } else {
        row->setText(2, EditorText("IDS_123"));
        row->setText(3, EditorText("IDS_123"));
        for (int c = 0; c < 4; ++c) row->setForeground(c, palette().color(QPalette::PlaceholderText));
    }
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmNewModPasswd::FillHistoryList() {
    lvHistory->clear();
    TInfo2Items& versions = FTempItem->EditHistoryItems();
    // Runs from the end, so the version added last stands on top.
    for (int i = versions.Count() - 1; i >= 0; --i) {
        // Versions equal to the working copy are left out, so a row number is not a version index.
        // With versions 0, 1 and 2, where 1 equals the copy, the rows are 2 and 0.
        if (CountEntryDifferences(versions[i], *FTempItem) == 0) continue;
        auto* row = new QTreeWidgetItem(lvHistory);
        SetRowData(row, &versions[i]);
        ShowHistoryRow(row);
    }
    UpdateActions();
}

void TfrmNewModPasswd::ShowHistoryRow(QTreeWidgetItem* row) {
    auto* version = RowData<TInfo2Item>(row);
    if (!version) return;
    row->setText(0, LocaleDateTimeText(version->CDate()));
    row->setText(1, FormatText(EditorText("IDS_39"), {CountEntryDifferences(*version, *FTempItem)}));
    row->setText(2, Q(version->Author));
}

int TfrmNewModPasswd::CompareFieldRows(QTreeWidgetItem* a, QTreeWidgetItem* b, int column) const {
    // Compares the displayed texts. With masked values column 1 is the same in the rows, and the
    // stable sort then keeps their order.
    return QString::localeAwareCompare(a->text(column), b->text(column));
}

int TfrmNewModPasswd::CompareTANRows(QTreeWidgetItem* a, QTreeWidgetItem* b, int column) const {
    const TTANItem* x = RowData<TTANItem>(a);
    const TTANItem* y = RowData<TTANItem>(b);
    // Plain character order, independent of the locale.
    const auto ordinal = [](const std::string& p, const std::string& q) { return p.compare(q) < 0 ? -1 : p == q ? 0 : 1; };
    switch (column) {
        case 0: {
            // Compared as numbers, so 9 comes before 10; a text that is not a number counts as 0.
            const int64_t p = StrToInt64Def(x->sNumber, 0), q = StrToInt64Def(y->sNumber, 0);
            return p < q ? -1 : p > q ? 1 : 0;
        }
        case 1:
            return ordinal(x->GetValue(), y->GetValue());
        case 2:
            return x->Used < y->Used ? -1 : x->Used > y->Used ? 1 : 0;
        case 3: {
            const int64_t units = (x->Amount - y->Amount) / 10000;  // truncated toward zero
            return units < 0 ? -1 : units > 0 ? 1 : 0;
        }
        case 4:
            return ordinal(x->CCode, y->CCode);
        default:
            return ordinal(x->Comment, y->Comment);
    }
}

void TfrmNewModPasswd::SortRows(QTreeWidget* list, int column, bool tans) {
    TEditorSortState& state = tans ? TANSortState() : FieldSortState();
    state.Column = column;
    // The direction flips on each call, also when another column is chosen.
    state.Direction = -state.Direction;
    const int sign = state.Direction;
    // Taken rows belong to this method until they are added back. They keep their data pointers,
    // so only the display is reordered, not the fields or TANs behind it.
    std::vector<QTreeWidgetItem*> rows;
    while (list->topLevelItemCount() > 0) rows.push_back(list->takeTopLevelItem(0));
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        // With direction -1 a comparison result of 1 becomes -1, so the larger row comes first.
        return (tans ? CompareTANRows(a, b, column) : CompareFieldRows(a, b, column)) * sign < 0;
    });
    const QSignalBlocker block(list);
    for (QTreeWidgetItem* row : rows) list->addTopLevelItem(row);
    UpdateActions();
}

// Custom fields.

void TfrmNewModPasswd::acAddFieldExecute() {
    auto& edit = EntryEditorDialogs().EditCustomField;
    if (!edit) return;
    // The field is added first because the dialog edits it in place. If the dialog is cancelled,
    // the last field, the one just added, is deleted again.
    TPswField& field = FTempItem->Fields.Add();
    field.name = FTempItem->Fields.GetUniqueItemName(EditorText("IDS_8").toStdString());
    if (edit(*FTempItem, field)) {
        FillFieldList();
    } else {
        FTempItem->Fields.Delete(FTempItem->Fields.Count() - 1);
    }
    lvFields->setFocus();
}

void TfrmNewModPasswd::acEditFieldExecute() {
    auto& edit = EntryEditorDialogs().EditCustomField;
    auto* field = RowData<TPswField>(lvFields->currentItem());
    if (!edit || !field) return;
    // One field changed in place, so redrawing its row is enough and the other rows keep their
    // pointers.
    if (edit(*FTempItem, *field)) ShowFieldRow(lvFields->currentItem());
    lvFields->setFocus();
}

void TfrmNewModPasswd::acDeleteFieldExecute() {
    QTreeWidgetItem* row = lvFields->currentItem();
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    if (QMessageBox::warning(this, ApplicationTitle(),
                             FormatText(EditorText("IDS_4"), {row->text(0)}), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return;
    // The row goes first because it points at the field removed next; the field itself is still
    // there for IndexOf.
    delete row;
    FTempItem->Fields.Delete(FTempItem->Fields.IndexOf(field));
    lvFields->setFocus();
}

void TfrmNewModPasswd::MoveField(int delta) {
    QTreeWidgetItem* row = lvFields->currentItem();
    auto* field = RowData<TPswField>(row);
    if (!field) return;
    // FillFieldList below reads from the fields, so edits made in the rows have to be stored
    // first.
    StoreFieldList();
    const int from = FTempItem->Fields.IndexOf(field);
    const int to = from + delta;
    // The ends do not wrap: of three fields, the first (0 - 1 = -1) cannot go up and the last (2 +
    // 1 = 3) cannot go down.
    if (from < 0 || to < 0 || to >= FTempItem->Fields.Count()) return;
    // Neighbours trade places by value; the list is then shown in field order.
    TPswField& a = FTempItem->Fields[from];
    TPswField& b = FTempItem->Fields[to];
    // Only the contents change places; the field objects keep their addresses, so the row pointers
    // stay valid.
    TPswField saved;
    a.AssignTo(saved);
    b.AssignTo(a);
    saved.AssignTo(b);
    FillFieldList();
    // FillFieldList selects by address again, which is the old position. The moved content now
    // sits at the target, so moving field 1 up selects row 0.
    lvFields->setCurrentItem(lvFields->topLevelItem(to));
    lvFields->setFocus();
}

void TfrmNewModPasswd::acFieldUpExecute() {
    MoveField(-1);
}

void TfrmNewModPasswd::acFieldDownExecute() {
    MoveField(1);
}

void TfrmNewModPasswd::btnMaskFieldClick() {
    SetMasked(btnMaskField, !Masked(btnMaskField));
    // Redrawn from the fields, not from the row texts, so unmasking brings back the real values.
    for (int i = 0; i < lvFields->topLevelItemCount(); ++i) ShowFieldRow(lvFields->topLevelItem(i));
}

void TfrmNewModPasswd::lvFieldsChange(QTreeWidgetItem* row, int column) {
    auto* field = RowData<TPswField>(row);
    // Only column 0 carries the tick; changes to other columns reach the field through
    // StoreFieldList.
    if (!field || column != 0) return;
    const bool checked = row->checkState(0) == Qt::Checked;
    if (FReadOnly) {
        // The tick is put back with signals blocked, as resetting it would call this handler
        // again.
        const QSignalBlocker block(lvFields);
        row->setCheckState(0, field->Visible ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Written at once, without waiting for OK on the page. It also decides whether the placeholder
    // menu offers the field.
    field->Visible = checked;
}

// Addresses and templates.

void TfrmNewModPasswd::acAddURLExecute() {
    auto& dialog = EntryEditorDialogs().URLTemplate;
    if (!dialog) return;
    // The dialog starts from the address in the box, which may be newer than the one in the
    // working copy.
    QString url = edtURL ? edtURL->text() : Q(FTempItem->GetURL());
    if (!dialog(url) || url.isEmpty()) return;
    // An address already in the list is dropped without a message, whatever its letter case.
    for (int i = 0; i < lbURLs->count(); ++i)
        if (lbURLs->item(i)->text().compare(url, Qt::CaseInsensitive) == 0) return;
    lbURLs->addItem(url);
}

void TfrmNewModPasswd::acDeleteURLExecute() {
    // Deleting a list item also takes it out of the list, and selectedItems() returns a list of
    // its own, so the loop is not disturbed. The entry follows when StoreOtherPages runs.
    qDeleteAll(lbURLs->selectedItems());
}

void TfrmNewModPasswd::acClearURLsExecute() {
    lbURLs->clear();
}

void TfrmNewModPasswd::edtParamStrRightButtonClick() {
    // Rebuilt at each opening, because fields may have been added, renamed or hidden since.
    pmInsertField->clear();
    const auto add = [this](const QString& caption, const QString& placeholder, bool enabled) {
        QAction* a = pmInsertField->addAction(caption);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, placeholder] {
            // Inserted at the cursor, and only while the additional page is in front.
            if (PageControl->currentWidget() == tsAdditional) edtParamStr->insert(placeholder);
        });
    };
    add(EditorText("strSUsername"), QStringLiteral("<USER>"), true);
    add(Q(strSPassword()), QStringLiteral("<PASS>"), true);
    for (const TPswField& field : FTempItem->Fields) {
        if (!field.Visible) continue;
        // The caption is translated for types with built-in field names, but the placeholder below
        // uses the stored name in either case. A field without a value appears disabled.
        const QString caption = EntryType(FTempItem->InfoClass()).UserFieldNames ? Q(field.name) : StorageText(field.name);
        add(caption, QLatin1Char('<') + Q(field.name) + QLatin1Char('>'), !field.Value().empty());
    }
    const QRect r = edtParamStr->rect();
    pmInsertField->popup(edtParamStr->mapToGlobal(QPoint(r.right() - 20, r.bottom())));
}

void TfrmNewModPasswd::btnComposeClick() {
    auto& editor = EntryEditorDialogs().SequenceEditor;
    if (!editor) return;
    QStringList names;
    for (const TPswField& field : FTempItem->Fields) names << Q(Trim(field.name));
    QString sequence = cbAutoComplete->currentIndex() >= 0 ? cbAutoComplete->currentText() : QString();
    if (!editor(sequence, names)) return;
    int index = -1;
    // Letter case is ignored, so a sequence differing only in case selects the existing item
    // instead of adding a second one.
    for (int i = 0; i < cbAutoComplete->count(); ++i)
        if (cbAutoComplete->itemText(i).compare(sequence, Qt::CaseInsensitive) == 0) index = i;
    if (!sequence.isEmpty() && index < 0) {
        cbAutoComplete->addItem(sequence);
        index = cbAutoComplete->count() - 1;
    }
    // An empty sequence not found in the list leaves -1, which clears the selection;
    // StoreOtherPages then stores no template.
    cbAutoComplete->setCurrentIndex(index);
}

void TfrmNewModPasswd::ckbAutoCompleteClick() {
    // Both conditions are needed, so a ticked box does not open the controls in a read-only
    // editor.
    cbAutoComplete->setEnabled(ckbAutoComplete->isChecked() && !FReadOnly);
    btnCompose->setEnabled(ckbAutoComplete->isChecked() && !FReadOnly);
}

// Versions.

void TfrmNewModPasswd::acDeleteVersionExecute() {
    if (QMessageBox::question(this, ApplicationTitle(), EditorText("txtWanttoDelete"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Makes EntryChanged report the deletion without depending on whether the comparison looks at
    // the history.
    FModified = true;
    TInfo2Items& versions = FTempItem->EditHistoryItems();
    // Runs backwards, so removing a row does not shift the ones still to be visited.
    for (int i = lvHistory->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = lvHistory->topLevelItem(i);
        if (!row->isSelected()) continue;
        // Looked up through the row's pointer, since the list leaves out versions and shows them
        // in reverse. It has to happen before the row is deleted.
        const int index = versions.IndexOf(RowData<TInfo2Item>(row));
        delete row;
        if (index >= 0) versions.Delete(index);
    }
}

void TfrmNewModPasswd::acRestoreVersionExecute() {
    // value(0) gives null when nothing is selected, where at(0) must not be used.
    auto* version = RowData<TInfo2Item>(lvHistory->selectedItems().value(0));
    if (!version) return;
    // Replaces the properties in the working copy only, and the pages are then rebuilt from it.
    // The baseline stays as it was, so a restored version counts as a change, and Cancel can still
    // discard it.
    version->CopyPropsTo(*FTempItem);
    BuildEditorPages(*FTempItem);
    FormShow();
}

void TfrmNewModPasswd::acCompareExecute() {
    auto* version = RowData<TInfo2Item>(lvHistory->selectedItems().value(0));
    if (auto& compare = EntryEditorDialogs().CompareDetails; compare && version) compare(*version, *FTempItem);
}

// Icon.

void TfrmNewModPasswd::acSelectIconExecute() {
    auto& select = EntryEditorDialogs().SelectIcon;
    if (!select) return;
    // A negative index, which would point at no image, opens the selection at the first one.
    int index = std::max(0, FTempItem->ImageIndex);
    bool custom = FTempItem->ImageCustom, listsChanged = false;
    if (select(index, custom, listsChanged)) {
        FTempItem->ImageIndex = index;
        FTempItem->ImageCustom = custom;
        if (FDb) FTempItem->UpdateImage(FDb->IconItems);
        ShowEntryIcon();
    }
}

void TfrmNewModPasswd::acLoadIconURLExecute() {
    auto& load = EntryEditorDialogs().LoadEntryFavicon;
    if (!load) return;
    // The loader gets the working copy, so an address just typed has to be stored there first.
    if (edtURL) FTempItem->SetURL(edtURL->text().toStdString());
    if (load(*FTempItem) == -1)
        QMessageBox::warning(this, ApplicationTitle(), EditorText("IDS_10a"));
    else
        ShowEntryIcon();
}

void TfrmNewModPasswd::acResetIconExecute() {
    SetDefaultEntryImage(*FTempItem);
    ShowEntryIcon();
}

// Second password.

bool TfrmNewModPasswd::AskNewSecondPassword() {
    auto& ask = EntryEditorDialogs().ChangeSecondPassword;
    std::string password;
    if (!ask || !ask(FTempItem->SecondKey(), password)) return false;
    // Row edits go into the fields before the key changes, and the rows are refilled from the
    // fields afterwards.
    StoreFieldList();
    const bool done = FTempItem->ModifySecondKey(password);
    // Wiped before the result is looked at, so a failed change clears it as well.
    WipeString(password);
    if (!done) return false;
    FTempItem->SecondEye = true;
    FillFieldList();
    FModified = true;
    return true;
}

void TfrmNewModPasswd::chkSecondEyeClick() {
    // The corrections of the tick below must not start this handler again.
    const QSignalBlocker block(chkSecondEye);
    // The box already shows the state after the click: ticked means the user wants a second
    // password, not that the entry has one.
    if (chkSecondEye->isChecked()) {
        if (!AskNewSecondPassword()) {
            // Cancelled: the entry stays readable under the key it holds now.
            if (FTempItem->SecondEye || FTempItem->SecondKey()) {
                StoreFieldList();
                if (FTempItem->ModifySecondKey({})) FTempItem->SecondEye = false;
            }
            // The tick follows the entry and not the click, so after a cancelled dialog it shows
            // what really holds.
            chkSecondEye->setChecked(FTempItem->SecondEye);
        }
    } else {
        TaskDialog->Reset();
        TaskDialog->Caption = ApplicationTitle();
        TaskDialog->Title = EditorText("IDS_98");
        TaskDialog->Text = EditorText("IDS_99");
        TaskDialog->Buttons = {{EditorText("IDS_97"), mrYes}};
        TaskDialog->CommonButtons = TTaskDialog::tcbCancel;
        TaskDialog->Execute();
        // Closing the dialog or pressing Cancel gives another result and leaves the key in place.
        if (TaskDialog->ModalResult == mrYes) {
            StoreFieldList();
            // An empty password takes the second key away. The flag is cleared only after that
            // succeeded, so flag and key stay in step.
            if (FTempItem->ModifySecondKey({})) {
                FTempItem->SecondEye = false;
                FillFieldList();
                FModified = true;
            }
        }
        chkSecondEye->setChecked(FTempItem->SecondEye);
    }
    btnSecondEye->setEnabled(chkSecondEye->isChecked());
}

void TfrmNewModPasswd::btnSecondEyeClick() {
    AskNewSecondPassword();
}

void TfrmNewModPasswd::chkShowWarningClick() {
    // Called after loading as well as on a click. In a read-only editor the controls stay disabled
    // even with the tick set.
    const bool on = chkShowWarning->isChecked() && !FReadOnly;
    for (QWidget* w : {static_cast<QWidget*>(memWarningMessage), static_cast<QWidget*>(lblWarningLevel),
                       static_cast<QWidget*>(rbWarningLevel1), static_cast<QWidget*>(rbWarningLevel3),
                       static_cast<QWidget*>(rbWarningLevel4), static_cast<QWidget*>(edtWarningVerification)})
        w->setEnabled(on);
}

void TfrmNewModPasswd::btnWebFormDataClick() {
    // The data is changed inside the dialog and shown on no row here, so the flag is set by hand.
    if (auto& edit = EntryEditorDialogs().EditWebFormData; edit && edit(*FTempItem)) FModified = true;
}

// One-time password.

void TfrmNewModPasswd::edtSecretRightButtonClick() {
    bool ok = false;
    const QString key = QInputDialog::getText(this, EditorText("IDS_112"), EditorText("IDS_113"), QLineEdit::Normal,
                                              QString(), &ok);
    // Cancel keeps the old secret, while OK with an empty text removes it.
    if (!ok) return;
    // Keys are often shown in groups, so blanks are removed: "ab cd" is kept as "abcd" and shown
    // as four asterisks.
    FTOTPSecret = StripSpaces(key.toStdString());
    {
        const QSignalBlocker block(edtSecret);
        edtSecret->SetText(QString(static_cast<qsizetype>(FTOTPSecret.size()), QChar(u'*')));
    }
    // Same order as when loading: the new code appears at once, and without a secret the timer
    // stays off.
    TimerTOTP->stop();
    TimerTOTPTimer();
    if (!FTOTPSecret.empty()) TimerTOTP->start();
}

void TfrmNewModPasswd::edtTOTPRightButtonClick() {
    // The copy goes through the main window's copy rules (clearing timer, history switch).
    auto& copy = EntryEditorDialogs().CopyItemFieldToClipboard;
    // An empty display is not copied, so the clipboard keeps its content when there is no code.
    if (copy && !edtTOTP->text().isEmpty()) copy(*FTempItem, 6, edtTOTP->text());
}

}  // namespace nv
