/*
 * Converts a set of entries to another entry type through a modal dialog. ChangeEntryType is the
 * way in: it locks the entries, runs the dialog and, once that is accepted, calls Convert on it.
 * The dialog pairs each field name found in the entries with a field of the new type, offering
 * names taken from FScratch, an entry kept at the chosen type. Both the confirmation and the
 * conversion read the type and the pairs from the widgets, so the dialog must still exist when
 * Convert runs.
 */
#include "entries/ChangeType.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

const TFormTexts kChangeTypeTexts("TfrmChangeType",
                        {
                            {"Caption", "Change entry type"},
                            {"lblTypeCaption", "Current type:"},
                            {"lblNewType", "Convert to:"},
                            {"lblFieldNames", "Associate field names:"},
                            {"btnOK", "Convert"},
                            {"btnCancel", "Cancel"},
                            {"IDS_2", "Multiple types"},
                            {"IDS_3a", "Error updating item on server."},
                            {"IDS_1a", "Error locking the item."},
                            {"IDS_COL0", "Current entry"},
                            {"IDS_COL1", "New entry"},
                            {"IDS_4", "These custom fields have no place in the new type: %s"},
                            {"IDS_5", "They stay in the entry's history. Convert anyway?"},
                        });

// The combo box lists types 0 to 10 in order, so a row's index is the type number itself;
// ChosenType and the cast to TInfoClass depend on that.
constexpr int kTypeCount = 11;

// Falls back to the stored name when the translation is empty. Convert also hands this function to
// BuildConvertedEntry.
std::string ReadableFieldName(const std::string& stored) {
    const QString text = Tr("TdmStorage", stored);
    return text.isEmpty() ? stored : text.toStdString();
}

}  // namespace

// The order matters: RetranslateUi fills cbNewType, so it must run before the first entry's type
// can be selected, and the closing cbNewTypeChange needs the table rows and FScratch in place to
// fill the pick lists.
TfrmChangeType::TfrmChangeType(QWidget* parent, const TPassFile& db, const std::vector<TInfo2Item*>& items)
    : TForm(parent), FDb(db), FItems(items), FScratch(std::make_unique<TInfo2Item>()) {
    setObjectName(QStringLiteral("frmChangeType"));
    imgHeader = NewNamed<QLabel>(this, "imgHeader");
    lblDescription = NewNamed<QLabel>(this, "lblDescription");
    QFont bold = lblDescription->font();
    bold.setBold(true);
    lblDescription->setFont(bold);
    lblType = NewNamed<QLabel>(this, "lblType");
    cbNewType = NewNamed<QComboBox>(this, "cbNewType");
    vleFieldNames = NewNamed<QTableWidget>(this, "vleFieldNames");
    vleFieldNames->setColumnCount(2);
    vleFieldNames->verticalHeader()->hide();
    vleFieldNames->horizontalHeader()->setStretchLastSection(true);
    vleFieldNames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* header = new QHBoxLayout;
    header->addWidget(imgHeader);
    header->addWidget(lblDescription, 1);
    auto* form = new QFormLayout;
    form->addRow(NewNamed<QLabel>(this, "lblTypeCaption"), lblType);
    form->addRow(NewNamed<QLabel>(this, "lblNewType"), cbNewType);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addLayout(form);
    v->addWidget(NewNamed<QLabel>(this, "lblFieldNames"));
    v->addWidget(vleFieldNames, 1);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmChangeType::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmChangeType::reject);
    connect(cbNewType, &QComboBox::currentIndexChanged, this, &TfrmChangeType::cbNewTypeChange);

    // One row per distinct field name of the entries.
    std::set<std::string> names;
    // The set drops repeats and sorts by byte value: one entry with Login and Pass and another
    // with Login and PIN give the three rows Login, PIN, Pass.
    for (const TInfo2Item* e : FItems)
        for (int i = 0; i < e->Fields.Count(); ++i) names.insert(e->Fields[i].name);
    vleFieldNames->setRowCount(static_cast<int>(names.size()));
    int row = 0;
    for (const std::string& name : names) {
        auto* key = new QTableWidgetItem(QString::fromStdString(name));
        // Enabled alone makes the name neither editable nor selectable; Associations reads this
        // text back as the source field name.
        key->setFlags(Qt::ItemIsEnabled);
        vleFieldNames->setItem(row, 0, key);
        auto* value = new QComboBox(vleFieldNames);
        value->setObjectName(QStringLiteral("cbField%1").arg(row));
        // The user may type a name that the list does not offer; an empty text means no
        // association.
        value->setEditable(true);
        vleFieldNames->setCellWidget(row, 1, value);
        ++row;
    }
    RetranslateUi();
    if (!FItems.empty()) {
        const TInfo2Item& first = *FItems.front();
        if (FItems.size() == 1) {
            lblDescription->setText(QString::fromStdString(first.ID));
            imgHeader->setPixmap(MainListIcon(GetEntryTypeImageIndex(first.InfoClass())).pixmap(36, 36));
        } else {
            lblDescription->setText(QStringLiteral("%1 objects").arg(FItems.size()));
            imgHeader->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(36, 36));
        }
        for (const TInfo2Item* e : FItems) FMultiTypes = FMultiTypes || e->InfoClass() != first.InfoClass();
        lblType->setText(FMultiTypes ? kChangeTypeTexts("IDS_2") : QString::fromStdString(EntryTypeName(first.InfoClass())));
        // With FScratch already at the type selected below, cbNewTypeChange skips its reset and
        // just fills the pick lists. The blocker keeps setCurrentIndex from running it an extra
        // time.
        FScratch->SetInfoClass(first.InfoClass());
        const QSignalBlocker block(cbNewType);
        cbNewType->setCurrentIndex(first.InfoClass());
    }
    cbNewTypeChange();
    FitToContents(QSize(460, 420), false);
}

TfrmChangeType::~TfrmChangeType() = default;

// Rebuilds the type list in the current language and keeps the selection by index. On the first
// run the list is empty, currentIndex is -1 and max turns that into 0. Signals are blocked because
// clear and addItem change the index and would run cbNewTypeChange on a half-filled list.
void TfrmChangeType::RetranslateUi() {
    ApplyFormTexts(this, kChangeTypeTexts);
    vleFieldNames->setHorizontalHeaderLabels({kChangeTypeTexts("IDS_COL0"), kChangeTypeTexts("IDS_COL1")});
    const QSignalBlocker block(cbNewType);
    const int current = std::max(0, cbNewType->currentIndex());
    cbNewType->clear();
    for (int t = 0; t < kTypeCount; ++t)
        cbNewType->addItem(MainListIcon(GetEntryTypeImageIndex(t)), QString::fromStdString(EntryTypeName(t)));
    cbNewType->setCurrentIndex(current);
}

int TfrmChangeType::ChosenType() const { return cbNewType->currentIndex(); }

QStringList TfrmChangeType::PickList() const {
    QStringList names;
    for (int i = 0; i < FScratch->Fields.Count(); ++i) names << QString::fromStdString(FScratch->Fields[i].name);
    names.sort();
    names.removeDuplicates();
    return names;
}

void TfrmChangeType::cbNewTypeChange() {
    const int t = ChosenType();
    if (t >= 0 && t != FScratch->InfoClass()) {
        // Cleared first so that no field of the previous type remains among the names offered.
        FScratch->Fields.Clear();
        FScratch->SetInfoClass(static_cast<TInfoClass>(t));
    }
    const QStringList names = PickList();
    for (int row = 0; row < vleFieldNames->rowCount(); ++row) {
        auto* box = static_cast<QComboBox*>(vleFieldNames->cellWidget(row, 1));
        // Filling an empty combo box selects its first item, so the old text is saved and put
        // back. Otherwise a row the user left blank would come out associated with the first name.
        const QString text = box->currentText();
        box->clear();
        box->addItems(names);
        box->setEditText(text);
    }
    UpdateActions();
}

// Compares with the first entry only. For entries of types 2 and 5, choosing 5 enables the button
// and Convert then skips the second entry.
void TfrmChangeType::UpdateActions() {
    btnOK->setEnabled(!FItems.empty() && ChosenType() != FItems.front()->InfoClass());
}

// Gives one pair for each row whose target is not blank: the row Login with " User " gives {Login,
// User}. The casts hold because the constructor puts a QComboBox in column 1 of every row.
std::vector<TFieldAssociation> TfrmChangeType::Associations() const {
    std::vector<TFieldAssociation> list;
    for (int row = 0; row < vleFieldNames->rowCount(); ++row) {
        const auto* box = static_cast<const QComboBox*>(vleFieldNames->cellWidget(row, 1));
        const std::string to = Trim(box->currentText().toStdString());
        if (!to.empty()) list.push_back({vleFieldNames->item(row, 0)->text().toStdString(), to});
    }
    return list;
}

// Takes the same type and associations as Convert and skips the same entries, so the list covers
// just the entries about to be converted. With nothing left behind it answers true without asking.
bool TfrmChangeType::ConfirmFieldsLeftBehind() {
    const int t = ChosenType();
    const auto associations = Associations();
    QStringList names;
    for (const TInfo2Item* e : FItems) {
        if (e->InfoClass() == t) continue;
        for (const std::string& n : FieldsLeftBehind(*e, t, associations)) {
            const QString name = QString::fromStdString(ReadableFieldName(n));
            // Several entries can leave the same field behind; comparing the readable names lists
            // it once.
            if (!names.contains(name)) names << name;
        }
    }
    if (names.isEmpty()) return true;
    const QString text = FormatText(kChangeTypeTexts("IDS_4"), {names.join(QStringLiteral(", "))}) + QStringLiteral("\n\n") +
                         kChangeTypeTexts("IDS_5");
    return MessageDlg(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Entries are handled one by one, and one that fails does not stop the rest.
void TfrmChangeType::Convert() {
    const int t = ChosenType();
    const auto associations = Associations();
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    for (TInfo2Item* e : FItems) {
        if (e->InfoClass() == t) continue;
        try {
            TInfo2Item copy;
            // Built in a separate copy, so the original keeps its content if building or sending
            // fails.
            BuildConvertedEntry(*e, t, associations, ReadableFieldName, std::string(), SetDefaultEntryImage, copy);
            SetItemAuthor(&FDb, copy);
            if (server && !host.UpdateItem(copy)) {
                MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kChangeTypeTexts("IDS_3a"));
                continue;
            }
            // Reached only after the server took the copy, or directly for a local database.
            copy.AssignTo(*e);
        } catch (const EAbort&) {
        } catch (const std::exception& ex) {
            // EAbort ends the entry without a message; other errors are shown and the loop goes
            // on.
            MessageDlg(QString::fromUtf8(ex.what()), QMessageBox::Warning);
        }
    }
}

// Answering No leaves the dialog open, so the associations can still be changed. accept only ends
// exec; the conversion follows in ChangeEntryType.
void TfrmChangeType::btnOKClick() {
    if (!ConfirmFieldsLeftBehind()) return;
    accept();
}

// True means the dialog was accepted, even if some entries could not be converted, since Convert
// deals with errors itself. An empty list, a failed lock or a cancelled dialog gives false with no
// entry converted.
bool ChangeEntryType(const TPassFile& db, const std::vector<TInfo2Item*>& items) {
    if (items.empty()) return false;
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    // Declared before the dialog, so it lives until the conversion is over. A local database
    // passes no host.
    TServerLocks locks(server ? &host : nullptr);
    for (TInfo2Item* e : items) {
        // One failed lock ends the whole operation before the dialog opens.
        if (!locks.Lock(*e)) {
            MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kChangeTypeTexts("IDS_1a"));
            return false;
        }
    }
    TModalDialogScope modal;
    TfrmChangeType frm(DialogParent(), db, items);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.Convert();
    return true;
}

}  // namespace nv
