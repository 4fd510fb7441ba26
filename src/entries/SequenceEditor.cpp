/*
 * Edits auto-complete sequences, strings of tokens such as <USER><TAB><PASS><ENTER>, in two
 * dialogs. The inner one splits a sequence into table rows, lets the user insert, move and delete
 * them, and joins them again on OK; the outer one keeps a list of whole sequences and calls the
 * inner one to add or change a line. The token text is the shared currency: it is what buttons and
 * menus show, what is inserted, and what DescribeToken looks up to find a description. The custom
 * field menu has to be filled before a sequence is loaded, otherwise its tokens get no
 * description. Callers' data changes only when a dialog is accepted.
 */
#include "entries/SequenceEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "gui/DialogButtons.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The line that the list dialog protects: UpdateActions refuses to edit or delete it, and
// acClearExecute puts it back. The comparison is exact, so a change here makes lines stored with
// the old text ordinary, editable ones.
const QString kStandardSequence = QStringLiteral("<USER><TAB><PASS><ENTER>");

// Tokens themselves are not in this table, because they are stored in sequences and must stay the
// same in every language. The .Hint texts serve twice: as tooltips and, through DescribeToken, as
// the Description column.
const TFormTexts kEditorTexts(
    "TfrmCreateTemplate",
    {
        {"Caption", "Auto-complete sequence"},
        {"bbnUser.Hint", "Enters user name into the target edit box"},
        {"bbnTab.Hint", "Jumps to the next input element"},
        {"bbnPass.Hint", "Enters password into the target edit box"},
        {"bbnEnter.Hint", "Emulates click on the key \"Enter\""},
        {"btnSpace.Hint", "Emulates click on the key \"Space\""},
        {"btnClear.Hint", "Clears the target edit box."},
        {"miArrowLeft.Hint", "Emulates click on the key \"Left Arrow\""},
        {"miArrowUp.Hint", "Emulates click on the key \"Up Arrow\""},
        {"miArrowRight.Hint", "Emulates click on the key \"Right Arrow\""},
        {"miArrowDown.Hint", "Emulates click on the key \"Arrow Down\""},
        {"miHome.Hint", "Emulates click on the key \"Home\""},
        {"miEnd.Hint", "Emulates click on the key \"End\""},
        {"miDelete.Hint", "Emulates click on the key \"Del\""},
        {"miBackspace.Hint", "Emulates click on the key \"Backspace\""},
        {"miDelay100", "100 ms"},
        {"miDelay500", "500 ms"},
        {"miDelay1000", "1 sec"},
        {"miDelay5000", "5 sec"},
        {"miDelay10000", "10 sec"},
        {"miDelay30000", "30 sec"},
        {"miDelay100.Hint", "Inserts 100 ms pause in auto-complete process."},
        {"miDelay500.Hint", "Inserts 500 ms pause in auto-complete process."},
        {"miDelay1000.Hint", "Inserts 1 sec pause in auto-complete process."},
        {"miDelay5000.Hint", "Inserts 5 sec pause in auto-complete process."},
        {"miDelay10000.Hint", "Inserts 10 sec pause in auto-complete process."},
        {"miDelay30000.Hint", "Inserts 30 sec pause in auto-complete process."},
        {"btCustomField", "Custom"},
        {"btnMoveUp", "Move Up"},
        {"btnMoveDown", "Move Down"},
        {"btnDelete", "Delete"},
        {"btnClearAll", "Clear All"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"colNumber", "#"},
        {"colAction", "Action"},
        {"colDescription", "Description"},
        {"IDS_0", "Enters \"%s\" into the target edit box"},
        {"IDS_1", "Additional"},
    });

const TFormTexts kListTexts("TfrmAddTemplate",
                            {
                                {"Caption", "Auto-complete Sequence"},
                                {"acAdd", "Add"},
                                {"acEdit", "Edit"},
                                {"acDelete", "Delete"},
                                {"acClear", "Clear all"},
                                {"btnOK", "OK"},
                                {"btnCancel", "Cancel"},
                                {"txtSequenceExist", "This auto-complete sequence already exists!"},
                                {"IDS_17A", "Are you sure you want to delete all the sequences?"},
                            });

// Name becomes the action's object name and, with ".Hint" added, the key of its tooltip in
// kEditorTexts. Token is both the menu text and what goes into the sequence.
struct TKeyItem {
    const char* Name;
    const char* Token;
};
constexpr TKeyItem kArrowItems[] = {{"miArrowLeft", "<ARROW_LEFT>"},
                                    {"miArrowUp", "<ARROW_UP>"},
                                    {"miArrowRight", "<ARROW_RIGHT>"},
                                    {"miArrowDown", "<ARROW_DOWN>"}};
constexpr TKeyItem kEditItems[] = {
    {"miHome", "<HOME>"}, {"miEnd", "<END>"}, {"miDelete", "<DELETE>"}, {"miBackspace", "<BACKSPACE>"}};
// Pauses in milliseconds. Each value needs two entries in kEditorTexts: 500 uses "miDelay500" for
// the menu and "miDelay500.Hint" for the description, and inserts <DELAY=500>.
constexpr int kDelays[] = {100, 500, 1000, 5000, 10000, 30000};

constexpr int kTokenRole = Qt::UserRole + 1;

// Menu texts can carry & marks for keyboard access, which would spoil a comparison with a plain
// token.
QString WithoutHotkeys(QString caption) {
    return caption.remove(u'&');
}

}  // namespace

TfrmCreateTemplate::TfrmCreateTemplate(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCreateTemplate"));
    lvTemplate = NewNamed<QTreeWidget>(this, "lvTemplate");
    lvTemplate->setColumnCount(3);
    lvTemplate->setRootIsDecorated(false);
    lvTemplate->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTemplate->header()->setStretchLastSection(true);
    // These two widths are also what showEvent subtracts to find the room left for the
    // description.
    lvTemplate->setColumnWidth(0, 40);
    lvTemplate->setColumnWidth(1, 140);

    auto* tokens = new QHBoxLayout;
    // The button's text is the token, and both the click handler and DescribeToken read it back
    // from there. Giving such a button a translated caption would put that caption into the
    // sequence.
    auto button = [this, tokens](const char* name, const char* token) {
        auto* b = NewNamed<QToolButton>(this, name);
        b->setText(QLatin1String(token));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, [this, b] { InsertToken(b->text()); });
        tokens->addWidget(b);
        return b;
    };
    bbnUser = button("bbnUser", "<USER>");
    bbnTab = button("bbnTab", "<TAB>");
    bbnPass = button("bbnPass", "<PASS>");
    bbnEnter = button("bbnEnter", "<ENTER>");
    btnSpace = button("btnSpace", "<SPACE>");
    btnClear = button("btnClear", "<CLEAR>");

    btAdditional = NewNamed<QToolButton>(this, "btAdditional");
    // A split button: the arrow opens the menu, while the main part emits clicked and repeats the
    // key chosen last.
    btAdditional->setPopupMode(QToolButton::MenuButtonPopup);
    pmAdditional = NewNamed<QMenu>(this, "pmAdditional");
    auto keyItem = [this](const TKeyItem& def) {
        QAction* a = pmAdditional->addAction(QLatin1String(def.Token));
        a->setObjectName(QLatin1String(def.Name));
        FKeyItems.push_back(a);
        // Besides inserting the token, the choice is remembered in FAdditional and shown on the
        // button, so that a click on the main part inserts it again.
        connect(a, &QAction::triggered, this, [this, a] {
            FAdditional = a->text();
            btAdditional->setText(a->text());
            InsertToken(a->text());
        });
    };
    for (const TKeyItem& def : kArrowItems) keyItem(def);
    pmAdditional->addSeparator();
    for (const TKeyItem& def : kEditItems) keyItem(def);
    pmAdditional->addSeparator();
    pmDelay = NewNamed<QMenu>(pmAdditional, "pmDelay");
    pmDelay->setTitle(QStringLiteral("<DELAY>"));
    pmAdditional->addMenu(pmDelay);
    for (int ms : kDelays) {
        // Created without text because the caption is language dependent; RetranslateUi fills it
        // in from the number stored beside the action in FDelayItems.
        QAction* a = pmDelay->addAction(QString());
        a->setObjectName(QStringLiteral("miDelay%1").arg(ms));
        FDelayItems.push_back({ms, a});
        // A delay is inserted once and not remembered. Clearing FAdditional returns the button to
        // its neutral caption, and btAdditionalClick then does nothing until another key is
        // picked.
        connect(a, &QAction::triggered, this, [this, ms] {
            FAdditional.clear();
            btAdditional->setText(kEditorTexts("IDS_1"));
            InsertToken(QStringLiteral("<DELAY=%1>").arg(ms));
        });
    }
    btAdditional->setMenu(pmAdditional);
    connect(btAdditional, &QToolButton::clicked, this, &TfrmCreateTemplate::btAdditionalClick);
    tokens->addWidget(btAdditional);

    btCustomField = NewNamed<QToolButton>(this, "btCustomField");
    btCustomField->setPopupMode(QToolButton::MenuButtonPopup);
    pmCustomFields = NewNamed<QMenu>(this, "pmCustomFields");
    btCustomField->setMenu(pmCustomFields);
    // Stays disabled until BuildCustomFieldMenu receives at least one name.
    btCustomField->setEnabled(false);
    connect(btCustomField, &QToolButton::clicked, this, &TfrmCreateTemplate::btCustomFieldClick);
    tokens->addWidget(btCustomField);
    tokens->addStretch(1);

    btnMoveUp = NewNamed<QPushButton>(this, "btnMoveUp");
    btnMoveDown = NewNamed<QPushButton>(this, "btnMoveDown");
    btnDelete = NewNamed<QPushButton>(this, "btnDelete");
    btnClearAll = NewNamed<QPushButton>(this, "btnClearAll");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {btnMoveUp, btnMoveDown, btnDelete, btnClearAll}) side->addWidget(b);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lvTemplate, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(tokens);
    v->addLayout(middle, 1);
    v->addLayout(buttons);

    connect(btnMoveUp, &QPushButton::clicked, this, [this] { MoveRow(-1); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { MoveRow(1); });
    // Deleting a QTreeWidgetItem also takes it out of its tree, and deleting null does nothing.
    // The rows below move up, so the numbers are written again.
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        delete lvTemplate->currentItem();
        Renumber();
    });
    // No rows are left to number, so the buttons are updated directly instead of through Renumber.
    connect(btnClearAll, &QPushButton::clicked, this, [this] {
        lvTemplate->clear();
        UpdateActions();
    });
    connect(btnOK, &QPushButton::clicked, this, &TfrmCreateTemplate::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCreateTemplate::reject);
    connect(lvTemplate, &QTreeWidget::itemSelectionChanged, this, &TfrmCreateTemplate::UpdateActions);
    // Needs all widgets and menus in place, since it walks through the buttons, both action lists
    // and the table.
    RetranslateUi();
    FitToContents(QSize(560, 360), false);
    UpdateActions();
}

void TfrmCreateTemplate::RetranslateUi() {
    // The order matters: captions and tooltips are renewed first, because the loop over the rows
    // at the end copies its descriptions from those tooltips.
    ApplyFormTexts(this, kEditorTexts);
    for (auto& [ms, a] : FDelayItems) {
        const QString id = QStringLiteral("miDelay%1").arg(ms);
        a->setText(kEditorTexts(id.toStdString()));
        a->setToolTip(kEditorTexts((id + QStringLiteral(".Hint")).toStdString()));
    }
    for (QAction* a : FKeyItems) a->setToolTip(kEditorTexts((a->objectName() + QStringLiteral(".Hint")).toStdString()));
    for (QAction* a : pmCustomFields->actions())
        a->setToolTip(FormatText(kEditorTexts("IDS_0"), {a->data().toString()}));
    pmAdditional->setToolTipsVisible(true);
    pmDelay->setToolTipsVisible(true);
    pmCustomFields->setToolTipsVisible(true);
    // The neutral caption is put back only while no token is remembered; otherwise the button goes
    // on showing the token, which needs no translation.
    if (FAdditional.isEmpty()) btAdditional->setText(kEditorTexts("IDS_1"));
    if (FCustomField.isEmpty()) btCustomField->setText(kEditorTexts("btCustomField"));
    lvTemplate->setHeaderLabels({kEditorTexts("colNumber"), kEditorTexts("colAction"), kEditorTexts("colDescription")});
    // Column 1 holds the token and stays as it is. Only the description beside it depends on the
    // language.
    for (int i = 0; i < lvTemplate->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvTemplate->topLevelItem(i);
        row->setText(2, DescribeToken(row->text(1)));
    }
}

void TfrmCreateTemplate::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // The description column gets what the first two leave over: a viewport 500 wide with columns
    // of 40 and 140 leaves 320. It is done on showing, when the layout has given the table its
    // size. If nothing is left, the width stays unchanged.
    const int rest = lvTemplate->viewport()->width() - lvTemplate->columnWidth(0) - lvTemplate->columnWidth(1);
    if (rest > 0) lvTemplate->setColumnWidth(2, rest);
}

void TfrmCreateTemplate::BuildCustomFieldMenu(const QStringList& names) {
    // Clearing the menu also deletes the actions it owns, so the method can be called again with
    // another set of names.
    pmCustomFields->clear();
    for (const QString& name : names) {
        // The token is built from the raw name, not the translated one, so a stored sequence does
        // not depend on the current language.
        const QString token = QLatin1Char('<') + name + QLatin1Char('>');
        // The standard fields carry text identifiers as names.
        const QString shown = Tr("TdmStorage", name.toStdString());
        QAction* a = pmCustomFields->addAction(token);
        // Keeps the readable name for the tooltip, falling back to the raw name when there is no
        // translation. RetranslateUi builds the tooltip again from this data.
        a->setData(shown == name || shown.isEmpty() ? name : shown);
        a->setToolTip(FormatText(kEditorTexts("IDS_0"), {a->data().toString()}));
        connect(a, &QAction::triggered, this, [this, token] {
            FCustomField = token;
            btCustomField->setText(token);
            InsertToken(token);
        });
    }
    btCustomField->setEnabled(!names.isEmpty());
}

QString TfrmCreateTemplate::DescribeToken(const QString& token) const {
    // The groups are searched in a fixed order and the first match wins, so a custom field called
    // USER would show the description of the standard button. Case is ignored: <user> finds
    // <USER>. A token that nothing matches gets an empty description but keeps its row.
    for (QToolButton* b : {bbnUser, bbnTab, bbnPass, bbnEnter, btnSpace, btnClear})
        if (b->text().compare(token, Qt::CaseInsensitive) == 0) return b->toolTip();
    for (QAction* a : FKeyItems)
        if (WithoutHotkeys(a->text()).compare(token, Qt::CaseInsensitive) == 0) return a->toolTip();
    // The menu shows "500 ms" rather than the token, so the token is built here from the number in
    // the same form in which it is inserted.
    for (const auto& [ms, a] : FDelayItems)
        if (QStringLiteral("<DELAY=%1>").arg(ms).compare(token, Qt::CaseInsensitive) == 0) return a->toolTip();
    for (QAction* a : pmCustomFields->actions())
        if (WithoutHotkeys(a->text()).compare(token, Qt::CaseInsensitive) == 0) return a->toolTip();
    return {};
}

void TfrmCreateTemplate::Renumber() {
    for (int i = 0; i < lvTemplate->topLevelItemCount(); ++i)
        lvTemplate->topLevelItem(i)->setText(0, QString::number(i + 1));
    // Callers that change the rows need just this one call, as it brings the buttons up to date
    // too.
    UpdateActions();
}

void TfrmCreateTemplate::LoadSequence(const QString& sequence) {
    lvTemplate->clear();
    QString text = sequence;
    // Splits where one token ends and the next begins. <USER><TAB><PASS><ENTER> has three such
    // places and gives four rows. Plain text between tokens makes no split: <TAB>abc<ENTER> stays
    // a single row and comes back unchanged from ComposeSequence.
    text.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
    text = text.trimmed();
    // Splitting an empty string would still give one empty part, and so a blank row; a new
    // sequence has to start with none.
    if (!text.isEmpty())
        for (const QString& line : text.split(u'\n')) {
            // Passing the tree as parent appends the row at the end, which keeps the order of the
            // sequence.
            auto* row = new QTreeWidgetItem(lvTemplate);
            row->setText(1, line);
            row->setText(2, DescribeToken(line));
        }
    Renumber();
}

QString TfrmCreateTemplate::ComposeSequence() const {
    QString out;
    // The inverse of LoadSequence: the token column is joined with no separator, and the numbers
    // and descriptions are left out.
    for (int i = 0; i < lvTemplate->topLevelItemCount(); ++i) out += lvTemplate->topLevelItem(i)->text(1);
    return out;
}

void TfrmCreateTemplate::InsertToken(const QString& token) {
    QTreeWidgetItem* selected = lvTemplate->selectedItems().value(0);
    // Goes right below the selected row, or to the end when none is selected. With the second of
    // four rows selected its index is 1, so the new row lands at index 2.
    const int at = selected ? lvTemplate->indexOfTopLevelItem(selected) + 1 : lvTemplate->topLevelItemCount();
    auto* row = new QTreeWidgetItem;
    row->setText(1, token);
    row->setText(2, DescribeToken(token));
    lvTemplate->insertTopLevelItem(at, row);
    // The new row becomes the selected one, so tokens clicked one after another line up in the
    // order of the clicks.
    lvTemplate->clearSelection();
    lvTemplate->setCurrentItem(row);
    row->setSelected(true);
    Renumber();
}

void TfrmCreateTemplate::MoveRow(int delta) {
    QTreeWidgetItem* row = lvTemplate->selectedItems().value(0);
    if (!row) return;
    const int from = lvTemplate->indexOfTopLevelItem(row);
    const int to = from + delta;
    // Moving past either end is ignored. UpdateActions greys out the buttons in those cases too,
    // but this check does not depend on it.
    if (to < 0 || to >= lvTemplate->topLevelItemCount()) return;
    // Taking the row out does not delete it, so the same item can go back in. With A, B, C and B
    // moved down, from is 1 and to is 2: removal leaves A, C, and inserting at 2 gives A, C, B.
    lvTemplate->takeTopLevelItem(from);
    lvTemplate->insertTopLevelItem(to, row);
    lvTemplate->clearSelection();
    lvTemplate->setCurrentItem(row);
    row->setSelected(true);
    Renumber();
}

void TfrmCreateTemplate::btAdditionalClick() {
    // Empty until a key is picked from the menu, and again after a delay was chosen.
    if (!FAdditional.isEmpty()) InsertToken(FAdditional);
}

void TfrmCreateTemplate::btCustomFieldClick() {
    if (!FCustomField.isEmpty()) InsertToken(FCustomField);
}

void TfrmCreateTemplate::UpdateActions() {
    const int count = lvTemplate->topLevelItemCount();
    QTreeWidgetItem* selected = lvTemplate->selectedItems().value(0);
    // -1 stands for no selection and fails all the index tests below. With three rows and the last
    // selected, index is 2: Move Up is enabled, and Move Down is not because 2 < 2 is false.
    const int index = selected ? lvTemplate->indexOfTopLevelItem(selected) : -1;
    // A sequence without rows cannot be confirmed with the button.
    btnOK->setEnabled(count > 0);
    btnMoveUp->setEnabled(index > 0);
    btnMoveDown->setEnabled(index >= 0 && index < count - 1);
    btnDelete->setEnabled(index >= 0);
    btnClearAll->setEnabled(count > 0);
}

bool ShowSequenceEditor(QString& sequence, const QStringList& customFieldNames) {
    TModalDialogScope modal;
    TfrmCreateTemplate frm(DialogParent());
    // Must come before LoadSequence, which looks up each row's description in this menu while it
    // builds the rows.
    frm.BuildCustomFieldMenu(customFieldNames);
    frm.LoadSequence(sequence);
    // On Cancel the caller's string is left untouched.
    if (frm.exec() != QDialog::Accepted) return false;
    sequence = frm.ComposeSequence();
    return true;
}

TfrmAddTemplate::TfrmAddTemplate(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmAddTemplate"));
    ListBoxTemplates = NewNamed<QListWidget>(this, "ListBoxTemplates");
    auto* bar = NewNamed<QToolBar>(this, "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Takes the member pointer by reference and fills it in, so each action is created, connected
    // and placed on the tool bar in one call.
    auto action = [this, bar](QAction*& a, const char* name, void (TfrmAddTemplate::*handler)()) {
        a = NewNamed<QAction>(this, name);
        connect(a, &QAction::triggered, this, handler);
        bar->addAction(a);
    };
    action(acAdd, "acAdd", &TfrmAddTemplate::acAddExecute);
    action(acEdit, "acEdit", &TfrmAddTemplate::acEditExecute);
    action(acDelete, "acDelete", &TfrmAddTemplate::acDeleteExecute);
    action(acClear, "acClear", &TfrmAddTemplate::acClearExecute);
    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(bar);
    v->addWidget(ListBoxTemplates, 1);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAddTemplate::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAddTemplate::reject);
    connect(ListBoxTemplates, &QListWidget::itemSelectionChanged, this, &TfrmAddTemplate::UpdateActions);
    // A double click does not pass through the action, so its enabled state is checked here;
    // without that the protected standard sequence could be opened for editing.
    connect(ListBoxTemplates, &QListWidget::itemDoubleClicked, this, [this] {
        if (acEdit->isEnabled()) acEditExecute();
    });
    RetranslateUi();
    FitToContents(QSize(420, 320), false);
    UpdateActions();
}

void TfrmAddTemplate::RetranslateUi() {
    ApplyFormTexts(this, kListTexts);
}

void TfrmAddTemplate::UpdateActions() {
    QListWidgetItem* line = ListBoxTemplates->selectedItems().value(0);
    // False with no selection as well as for the standard sequence, so Edit and Delete are off in
    // both cases.
    const bool editable = line && line->text() != kStandardSequence;
    acEdit->setEnabled(editable);
    acDelete->setEnabled(editable);
    // A single line leaves nothing worth clearing.
    acClear->setEnabled(ListBoxTemplates->count() > 1);
}

void TfrmAddTemplate::acAddExecute() {
    QString sequence;
    // Starts the editor with an empty sequence; Cancel or an empty result leaves the list as it
    // was.
    if (!ShowSequenceEditor(sequence, CustomFields) || sequence.isEmpty()) return;
    // Duplicates are found without regard to case, so <user><pass> is refused when <USER><PASS> is
    // already listed. The new text is then dropped.
    for (int i = 0; i < ListBoxTemplates->count(); ++i)
        if (ListBoxTemplates->item(i)->text().compare(sequence, Qt::CaseInsensitive) == 0) {
            MessageDlg(kListTexts("txtSequenceExist"), QMessageBox::Warning, QMessageBox::Ok);
            return;
        }
    ListBoxTemplates->addItem(sequence);
    // Selects the new line, which is the last one because addItem appends.
    ListBoxTemplates->setCurrentRow(ListBoxTemplates->count() - 1);
    UpdateActions();
}

void TfrmAddTemplate::acEditExecute() {
    QListWidgetItem* line = ListBoxTemplates->selectedItems().value(0);
    if (!line) return;
    QString sequence = line->text();
    // The editor works on a copy of the line's text, which is written back after OK alone.
    if (ShowSequenceEditor(sequence, CustomFields)) line->setText(sequence);
    UpdateActions();
}

void TfrmAddTemplate::acDeleteExecute() {
    // selectedItems returns a separate list of pointers, so deleting the items, which also removes
    // them from the widget, does not disturb the loop.
    qDeleteAll(ListBoxTemplates->selectedItems());
    UpdateActions();
}

void TfrmAddTemplate::acClearExecute() {
    if (MessageDlg(kListTexts("IDS_17A"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // The list is not left empty: the standard sequence returns first, followed by the default one
    // if it differs. When both are equal there is a single line, and UpdateActions then disables
    // Clear.
    ListBoxTemplates->clear();
    ListBoxTemplates->addItem(kStandardSequence);
    const QString def = QString::fromStdString(DefaultSequence);
    if (def != kStandardSequence) ListBoxTemplates->addItem(def);
    UpdateActions();
}

bool EditAutoSequences(std::vector<std::string>& sequences) {
    TModalDialogScope modal;
    TfrmAddTemplate frm(DialogParent());
    for (const std::string& s : sequences) frm.ListBoxTemplates->addItem(QString::fromStdString(s));
    // Adding lines does not change the selection, so no signal updates the buttons, yet Clear
    // depends on the number of lines.
    frm.UpdateActions();
    if (frm.exec() != QDialog::Accepted) return false;
    // Reached after OK alone, so Cancel keeps the caller's list. The vector is rebuilt completely,
    // in the order the lines have in the dialog.
    sequences.clear();
    for (int i = 0; i < frm.ListBoxTemplates->count(); ++i)
        sequences.push_back(frm.ListBoxTemplates->item(i)->text().toStdString());
    return true;
}

}  // namespace nv
