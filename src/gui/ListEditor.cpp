/*
 * Runs the modal editor for a list of text lines. EditStringList copies the caller's lines into
 * the form, which tidies them, and writes them back only after OK, so Cancel leaves the caller's
 * list as it was. While the dialog is open the list widget holds the data: selecting a row copies
 * it into the edit field, and the actions move text from the field back to the rows. Button states
 * are worked out afresh from both widgets after selection changes, typing and actions.
 * EditCategories wraps the same dialog for a combo box.
 */
#include "gui/ListEditor.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "base/StringList.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The keys acAdd to bbnCancel equal the object names the constructor sets. IDS_Filter belongs to
// no widget; the two file actions read it directly, and ";;" separates its filters.
const TFormTexts kListEditorTexts("TfrmIgnoreSites", {
                                               {"Caption", "Edit List"},
                                               {"acAdd", "Add"},
                                               {"acReplace", "Replace"},
                                               {"acDelete", "Delete"},
                                               {"acClear", "Clear"},
                                               {"acLoadFromFile", "Load from file"},
                                               {"acSaveToFile", "Save to file"},
                                               {"btnOk", "OK"},
                                               {"bbnCancel", "Cancel"},
                                               {"IDS_Filter", "Text Files (*.txt *.dat);;Any Files (*)"},
                                           });

QStringList ToQt(const TStringList& list) {
    QStringList lines;
    for (const std::string& line : list) lines << QString::fromStdString(line);
    return lines;
}

}  // namespace

// The case-folded form serves only as the key for spotting repeats; the line itself keeps its
// spelling. For example " B.com", "a", "b.com " gives the keys "b.com", "a", "b.com": the third is
// dropped, and sorting returns "a", "B.com".
QStringList TidyLines(const QStringList& lines) {
    QStringList result;
    QSet<QString> seen;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        const QString key = trimmed.toCaseFolded();
        if (seen.contains(key)) continue;
        seen.insert(key);
        result << trimmed;
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return result;
}

TfrmIgnoreSites::TfrmIgnoreSites(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmIgnoreSites"));
    Label1 = NewNamed<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    lbList = NewNamed<QListWidget>(this, "lbList");
    edtSite = NewNamed<QLineEdit>(this, "edtSite");
    ToolBar1 = NewNamed<QToolBar>(this, "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Takes the member pointer by reference, so one call creates the action, stores it in its
    // field and puts it on the toolbar. Toolbar order is therefore call order.
    const auto action = [this](QAction*& a, const char* name, const char* icon, void (TfrmIgnoreSites::*handler)()) {
        a = new QAction(QIcon::fromTheme(QLatin1String(icon)), QString(), this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] {
            (this->*handler)();
            // The number of rows also decides which buttons are enabled, but only selection and
            // text changes are connected to UpdateActions, so it has to follow the handler here.
            UpdateActions();
        });
        ToolBar1->addAction(a);
    };
    action(acAdd, "acAdd", "list-add", &TfrmIgnoreSites::acAddExecute);
    action(acReplace, "acReplace", "edit-find-replace", &TfrmIgnoreSites::acReplaceExecute);
    action(acDelete, "acDelete", "list-remove", &TfrmIgnoreSites::acDeleteExecute);
    action(acClear, "acClear", "edit-clear", &TfrmIgnoreSites::acClearExecute);
    ToolBar1->addSeparator();
    action(acLoadFromFile, "acLoadFromFile", "document-open", &TfrmIgnoreSites::acLoadFromFileExecute);
    action(acSaveToFile, "acSaveToFile", "document-save", &TfrmIgnoreSites::acSaveToFileExecute);
    btnOk = NewNamed<QPushButton>(this, "btnOk");
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the actions exist, because UpdateActions dereferences them.
    connect(lbList, &QListWidget::itemSelectionChanged, this, [this] {
        lbListClick();
        UpdateActions();
    });
    connect(edtSite, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(bbnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ToolBar1);
    layout->addWidget(lbList, 1);
    layout->addWidget(edtSite);
    layout->addLayout(buttons);
    // FCaption is still empty here, so the title from the text table stays until SetTexts replaces
    // it.
    RetranslateUi();
    FitToContents(QSize(480, 420), false);
    UpdateActions();
}

void TfrmIgnoreSites::RetranslateUi() {
    ApplyFormTexts(this, kListEditorTexts);
    // The table's own caption has just been applied, so the caller's caption must be set again
    // after it.
    if (!FCaption.isEmpty()) setWindowTitle(FCaption);
}

void TfrmIgnoreSites::SetTexts(const QString& caption, const QString& prompt) {
    FCaption = caption;
    setWindowTitle(caption);
    Label1->setText(prompt);
}

void TfrmIgnoreSites::SetLines(const QStringList& lines) {
    lbList->clear();
    lbList->addItems(TidyLines(lines));
    UpdateActions();
}

QStringList TfrmIgnoreSites::Lines() const {
    QStringList lines;
    for (int i = 0; i < lbList->count(); ++i) lines << lbList->item(i)->text();
    return lines;
}

// The current item alone is not enough: a row can stay current without being selected, as after
// the clearSelection in acDeleteExecute.
QString TfrmIgnoreSites::SelectedLine() const {
    const QListWidgetItem* item = lbList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool TfrmIgnoreSites::Contains(const QString& text) const {
    for (int i = 0; i < lbList->count(); ++i)
        if (lbList->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Add and Replace need text that equals no row, letter case ignored. Replace is not tied to a
// selection here; acReplaceExecute checks that itself.
void TfrmIgnoreSites::UpdateActions() {
    const bool selected = !lbList->selectedItems().isEmpty();
    const bool lines = lbList->count() > 0;
    const QString text = edtSite->text();
    const bool fresh = !text.isEmpty() && !Contains(text);
    acDelete->setEnabled(selected);
    acClear->setEnabled(lines);
    acSaveToFile->setEnabled(lines);
    acAdd->setEnabled(fresh);
    acReplace->setEnabled(fresh);
}

// With no row selected this empties the field. Changing the text fires textChanged, which updates
// the buttons as well.
void TfrmIgnoreSites::lbListClick() {
    edtSite->setText(SelectedLine());
}

void TfrmIgnoreSites::acAddExecute() {
    const QString text = edtSite->text();
    if (text.isEmpty() || Contains(text)) return;
    lbList->addItem(text);
    lbList->setCurrentRow(lbList->count() - 1);
    // Must come after setCurrentRow: selecting the new row runs lbListClick, which writes the text
    // back into the field. The new line stays at the end, since sorting happens only in SetLines.
    edtSite->clear();
}

void TfrmIgnoreSites::acReplaceExecute() {
    QListWidgetItem* item = lbList->currentItem();
    const QString text = edtSite->text();
    if (text.isEmpty() || !item || !item->isSelected() || Contains(text)) return;
    item->setText(text);
}

void TfrmIgnoreSites::acDeleteExecute() {
    QListWidgetItem* item = lbList->currentItem();
    if (!item || !item->isSelected()) return;
    // Deleting a QListWidgetItem also takes it out of its list widget. Another row may become
    // current through this, so the selection and the field are cleared afterwards.
    delete item;
    lbList->clearSelection();
    edtSite->clear();
}

void TfrmIgnoreSites::acClearExecute() {
    lbList->clear();
}

void TfrmIgnoreSites::acLoadFromFileExecute() {
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), kListEditorTexts("IDS_Filter"));
    // An empty name means the user cancelled.
    if (file.isEmpty()) return;
    try {
        TStringList lines;
        lines.LoadFromFile(file.toStdString());
        // Replaces the rows instead of adding to them. It runs only once the file has been read,
        // so an exception from LoadFromFile leaves the rows unchanged.
        SetLines(ToQt(lines));
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
    }
}

void TfrmIgnoreSites::acSaveToFileExecute() {
    if (lbList->count() == 0) return;
    // A dialog object is used because the static getSaveFileName takes no default suffix. With it,
    // a typed name "sites" becomes "sites.txt".
    QFileDialog dialog(this, QString(), QString(), kListEditorTexts("IDS_Filter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    try {
        TStringList lines;
        for (const QString& line : Lines()) lines.Add(line.toStdString());
        lines.SaveToFile(dialog.selectedFiles().constFirst().toStdString());
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
    }
}

bool EditStringList(TStringList& list, const QString& caption, const QString& prompt, std::string& selected,
                    int helpContext) {
    // Declared before the form, so it is destroyed after it and the dialog still counts while the
    // form is being torn down.
    TModalDialogScope modal;
    TfrmIgnoreSites frm(DialogParent());
    frm.SetTexts(caption, prompt);
    frm.setProperty("HelpContext", helpContext);
    frm.SetLines(ToQt(list));
    if (frm.exec() != QDialog::Accepted) return false;
    // Reached only on OK. The caller's list then takes the tidied lines even when the user edited
    // nothing.
    list.Clear();
    for (const QString& line : frm.Lines()) list.Add(line.toStdString());
    if (const QString line = frm.SelectedLine(); !line.isEmpty()) selected = line.toStdString();
    return true;
}

bool EditCategories(TStringList& categories, QComboBox& box, const QString& caption, const QString& prompt) {
    // Saved before box.clear() below can discard it. If no row is selected on OK, EditStringList
    // leaves it alone and the box gets its earlier text back, even if that line was deleted.
    std::string selected = box.currentText().toStdString();
    if (!EditStringList(categories, caption, prompt, selected, 921)) return false;
    box.clear();
    for (int i = 0; i < categories.Count(); ++i) box.addItem(QString::fromStdString(categories[i]));
    box.setEditText(QString::fromStdString(selected));
    return true;
}

}  // namespace nv
