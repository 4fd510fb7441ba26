/*
 * Leads the user through four pages (target, entries, CSV settings, result) and writes the chosen
 * entries to a file. Next calls GetNextPageStep, which does the work of leaving the page and
 * returns how many pages to move; an exception there keeps the page. Leaving page 1 sets
 * FCollection, which Selection then hands to the export functions. XML, text and HTML are written
 * at that point and skip page 2, while CSV is written on leaving page 2. The exported text is
 * built in memory, written by WriteAndReport and wiped on success and on failure.
 */
#include "exchange/ExportWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/Locations.h"
#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "app/Utilities.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StringList.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/format/XMLExport.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/DialogButtons.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/Session.h"

namespace nv {

namespace {

// Many keys are the object names that the constructor gives its widgets, so renaming a widget
// means renaming its key; the others are looked up by the code. The parts of ID_ExpFilter must
// stay in the order of the rows of cbFormat, because btnBrowseClick translates between the two by
// position, and a translation has to keep that order as well.
const TFormTexts kExportWizardTexts("TfrmExportWizard",
                                    {
                                        {"Caption", "Export wizard"},
                                        {"lblWelcome", "Welcome to the export wizard"},
                                        {"lblWelcomeText", "This Wizard helps you to export data to an external file."},
                                        {"lblFormat", "Export format:"},
                                        {"lblTarget", "Target file:"},
                                        {"btnBrowse", "Browse..."},
                                        {"lblEntriesHead", "Export content"},
                                        {"lblEntriesText", "Which password entries do you want to export?"},
                                        {"rbPrintAll", "All entries in the database"},
                                        {"rbCurrentView", "Entries in the active view"},
                                        {"rbPrintSelected", "Selected entries in:"},
                                        {"chkRecursive", "Include sub-folders"},
                                        {"lblCSVHead", "Export CSV file"},
                                        {"lblCSVText", "Specify export parameters for the CSV file"},
                                        {"lblDelimiter", "Delimiter:"},
                                        {"lblQuote", "Text qualifier:"},
                                        {"chkFirstLine", "First line contains field names."},
                                        {"chkFormulaGuard", "Protect values that spreadsheets would run as formulas"},
                                        {"lblFormulaGuardNote",
                                         "Values that start with =, +, - or @ are written with an apostrophe in "
                                         "front, so they no longer match the stored values."},
                                        {"lblFields", "Ordered list of fields to export:"},
                                        {"btnMoveUp", "Move Up"},
                                        {"btnMoveDown", "Move Down"},
                                        {"lblStart2", "Click \"Next\" to start the export."},
                                        {"lblFinishHead", "Wizard completed"},
                                        {"lblResultCaption", "Export Result:"},
                                        {"chkShowTheFile", "Show the exported file in the file manager"},
                                        {"lblFinishText", "Click Finish to close the wizard."},
                                        {"btnBack", "< &Back"},
                                        {"btnCancel", "Cancel"},
                                        {"IDS_0", "Are you sure you want to quit the Wizard?"},
                                        {"IDS_1", "&Finish"},
                                        {"IDS_2", "&Next >"},
                                        {"IDS_30", "The file %s already exists. Do you want to overwrite it?"},
                                        {"ids_continue", "Click \"Next\" to continue."},
                                        {"ids_startimport", "Click \"Next\" to start the export."},
                                        {"ID_Export", "Export entries..."},
                                        {"ID_ExpFilter", "XML file (*.xml);;Comma separated file (*.csv);;Text file "
                                                         "(*.txt);;HTML file (*.html)"},
                                        {"fmtXML", "XML Format (*.xml)"},
                                        {"fmtCSV", "CSV Format (*.csv)"},
                                        {"fmtText", "Plain Text (*.txt)"},
                                        {"fmtHTML", "HTML (*.html)"},
                                        {"txtXMLCreated", "Entries successfully exported to XML format."},
                                        {"txtCSVCreated", "Entries successfully exported to CSV format."},
                                        {"txtTextFileCreated", "Entries successfully exported."},
                                        {"txtHTMLCreated", "Entries successfully exported to HTML format."},
                                        {"txtPassListName", "Database name"},
                                        {"txtPassListDescr", "Database description"},
                                        {"txtNone", "None"},
                                        {"txtNoFolder", "The folder \"%s\" does not exist."},
                                        {"txtTargetIsFolder", "\"%s\" is a folder. Enter the name of a file."},
                                        {"txtFolderNotWritable", "Files cannot be created in the folder \"%s\"."},
                                        {"colDescription", "Description"},
                                        {"colUser", "User name"},
                                        {"colURL", "URL"},
                                        {"colType", "Type"},
                                        {"colPath", "Path"},
                                        {"acCheckAll", "Check All"},
                                        {"acUncheckAll", "Uncheck All"},
                                        {"acInvertSelection", "Invert Selection"},
                                        {"IDS_3", "Description"},
                                        {"IDS_4", "Importance"},
                                        {"IDS_5", "Password"},
                                        {"IDS_6", "Last modified"},
                                        {"IDS_7", "Expiry Date"},
                                        {"IDS_8", "User Name"},
                                        {"IDS_9", "URL"},
                                        {"IDS_10", "Comments"},
                                        {"IDS_11", "Category"},
                                        {"IDS_117", "Tags"},
                                        {"IDS_118", "Author"},
                                        {"strSHigh", "High"},
                                        {"strSMedium", "Medium"},
                                        {"strSLow", "Low"},
                                        {"strSImportance", "Importance:"},
                                        {"strSExpiryDate", "Expiry date:"},
                                        {"strSComments", "Comments:"},
                                        {"strSCategory", "Category:"},
                                        {"strSLastModified", "Last modified:"},
                                    });

// Text ids of the CSV fields, where field id n stands at index n - 1. The field list stores these
// ids in its rows, ExportToCSV passes them on and Texts fills the captions by the same index, so
// reordering this table alone would put wrong names on the columns.
constexpr const char* kExportFieldIds[kCsvExportFieldCount] = {"IDS_3", "IDS_4", "IDS_5",  "IDS_6",   "IDS_7",  "IDS_8",
                                                               "IDS_9", "IDS_10", "IDS_11", "IDS_117", "IDS_118"};
// Column 0 of an entry row keeps the address of its entry under this role; ExportFilter finds the
// row again by it.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kMaxRecentTargets = 10;

std::string ExportText(const char* id) {
    return kExportWizardTexts(id).toStdString();
}

// An empty path stays empty, so that an empty target does not turn into a name made of the
// extension alone.
std::string ReplaceExtension(const std::string& path, std::string_view extension) {
    if (path.empty()) return path;
    return ChangeFileExt(path, std::string(extension));
}

}  // namespace

// One set of hooks for the whole program, created on the first call. Both hooks used here may be
// unset and are tested before each call: without CurrentViewEntries the active view counts as
// empty, without ShowFile the file manager is opened directly.
TExportWizardHooks& ExportWizardHooks() {
    static TExportWizardHooks hooks;
    return hooks;
}

// Builds the pages, then connects the signals, then fills the widgets. Filling already fires
// signals whose handlers use widgets of several pages, so no widget may be created after the first
// fill.
TfrmExportWizard::TfrmExportWizard(TSession& session, TInfo2Items& items, QWidget* parent)
    : TForm(parent), FSession(session) {
    setObjectName(QStringLiteral("frmExportWizard"));
    PageControl = NewNamed<QStackedWidget>(this, "PageControl");

    // Page 0: format and target.
    auto* welcome = NewNamed<QWidget>(PageControl, "tsWelcome");
    cbFormat = NewNamed<QComboBox>(welcome, "cbFormat");
    edtSource = NewNamed<QComboBox>(welcome, "edtSource");
    edtSource->setEditable(true);
    // Pressing Enter must not add the typed path to the list; its rows come from RecentTargets.
    edtSource->setInsertPolicy(QComboBox::NoInsert);
    btnBrowse = NewNamed<QPushButton>(welcome, "btnBrowse");
    lblStart = NewNamed<QLabel>(welcome, "lblStart");
    {
        auto* g = new QGridLayout(welcome);
        auto* head = NewNamed<QLabel>(welcome, "lblWelcome");
        QFont f = head->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        head->setFont(f);
        g->addWidget(head, 0, 0, 1, 3);
        auto* text = NewNamed<QLabel>(welcome, "lblWelcomeText");
        text->setWordWrap(true);
        g->addWidget(text, 1, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(welcome, "lblFormat"), 2, 0);
        g->addWidget(cbFormat, 2, 1, 1, 2);
        g->addWidget(NewNamed<QLabel>(welcome, "lblTarget"), 3, 0);
        g->addWidget(edtSource, 3, 1);
        g->addWidget(btnBrowse, 3, 2);
        g->setRowStretch(4, 1);
        g->addWidget(lblStart, 5, 0, 1, 3);
        g->setColumnStretch(1, 1);
    }
    // Page 1: which entries.
    auto* entries = NewNamed<QWidget>(PageControl, "tsEntries");
    rbPrintAll = NewNamed<QRadioButton>(entries, "rbPrintAll");
    rbCurrentView = NewNamed<QRadioButton>(entries, "rbCurrentView");
    rbPrintSelected = NewNamed<QRadioButton>(entries, "rbPrintSelected");
    cbGroup = NewNamed<QComboBox>(entries, "cbGroup");
    chkRecursive = NewNamed<QCheckBox>(entries, "chkRecursive");
    vtEntries = NewNamed<QTreeWidget>(entries, "vtEntries");
    // The six columns are set by position in two more places, the header labels in RetranslateUi
    // and the rows in FillEntryList. Change all three together.
    vtEntries->setColumnCount(6);
    vtEntries->setRootIsDecorated(false);
    vtEntries->setSortingEnabled(true);
    // Without this policy the tree would not emit customContextMenuRequested, and the menu
    // connected below would not open.
    vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    {
        auto* v = new QVBoxLayout(entries);
        auto* head = NewNamed<QLabel>(entries, "lblEntriesHead");
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        v->addWidget(head);
        v->addWidget(NewNamed<QLabel>(entries, "lblEntriesText"));
        v->addWidget(rbPrintAll);
        v->addWidget(rbCurrentView);
        auto* h = new QHBoxLayout;
        h->addWidget(rbPrintSelected);
        h->addWidget(cbGroup, 1);
        h->addWidget(chkRecursive);
        v->addLayout(h);
        v->addWidget(vtEntries, 1);
    }
    // Page 2: CSV settings.
    auto* csv = NewNamed<QWidget>(PageControl, "tsCSV");
    edtSepartor = NewNamed<QLineEdit>(csv, "edtSepartor");
    // One character at most, but the box may also be left empty; ExportToCSV then falls back to a
    // comma, not to the semicolon set here.
    edtSepartor->setMaxLength(1);
    edtSepartor->setText(QStringLiteral(";"));
    edtQuote = NewNamed<QLineEdit>(csv, "edtQuote");
    edtQuote->setMaxLength(1);
    edtQuote->setText(QStringLiteral("\""));
    chkFirstLine = NewNamed<QCheckBox>(csv, "chkFirstLine");
    chkFirstLine->setChecked(true);
    chkFormulaGuard = NewNamed<QCheckBox>(csv, "chkFormulaGuard");
    chkFormulaGuard->setChecked(false);  // it changes values: only when asked
    clbFields = NewNamed<QListWidget>(csv, "clbFields");
    btnMoveUp = NewNamed<QPushButton>(csv, "btnMoveUp");
    btnMoveDown = NewNamed<QPushButton>(csv, "btnMoveDown");
    lblStart2 = NewNamed<QLabel>(csv, "lblStart2");
    {
        auto* g = new QGridLayout(csv);
        auto* head = NewNamed<QLabel>(csv, "lblCSVHead");
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        g->addWidget(head, 0, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(csv, "lblCSVText"), 1, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(csv, "lblDelimiter"), 2, 0);
        g->addWidget(edtSepartor, 2, 1);
        g->addWidget(NewNamed<QLabel>(csv, "lblQuote"), 3, 0);
        g->addWidget(edtQuote, 3, 1);
        g->addWidget(chkFirstLine, 4, 0, 1, 3);
        g->addWidget(chkFormulaGuard, 5, 0, 1, 3);
        auto* guardNote = NewNamed<QLabel>(csv, "lblFormulaGuardNote");
        guardNote->setWordWrap(true);
        g->addWidget(guardNote, 6, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(csv, "lblFields"), 7, 0, 1, 3);
        g->addWidget(clbFields, 8, 0, 3, 2);
        g->addWidget(btnMoveUp, 8, 2);
        g->addWidget(btnMoveDown, 9, 2);
        g->setRowStretch(10, 1);
        g->addWidget(lblStart2, 11, 0, 1, 3);
        g->setColumnStretch(1, 1);
    }
    // Page 3: the result.
    auto* finish = NewNamed<QWidget>(PageControl, "tsFinish");
    lblResults = NewNamed<QLabel>(finish, "lblResults");
    lblResults->setWordWrap(true);
    chkShowTheFile = NewNamed<QCheckBox>(finish, "chkShowTheFile");
    chkShowTheFile->setChecked(true);
    {
        auto* v = new QVBoxLayout(finish);
        auto* head = NewNamed<QLabel>(finish, "lblFinishHead");
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        v->addWidget(head);
        v->addWidget(NewNamed<QLabel>(finish, "lblResultCaption"));
        v->addWidget(lblResults);
        v->addWidget(chkShowTheFile);
        v->addStretch(1);
        v->addWidget(NewNamed<QLabel>(finish, "lblFinishText"));
    }
    // The order gives the page numbers 0 to 3 that UpdateActions, GetNextPageStep and
    // GetPrevPageStep use as plain numbers. The pages are added before currentChanged is
    // connected, since UpdateActions needs btnBack and btnNext, which are handed to SetWizardFrame
    // afterwards.
    for (QWidget* page : {welcome, entries, csv, finish}) PageControl->addWidget(page);

    SetWizardFrame(this, PageControl, btnBack, btnNext, btnCancel);

    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(PageControl, &QStackedWidget::currentChanged, this, [this] { UpdateActions(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(cbFormat, &QComboBox::currentIndexChanged, this, [this] { cbFormatChange(); });
    connect(edtSource, &QComboBox::editTextChanged, this, [this] { UpdateActions(); });
    // Choosing another button toggles two of them, one off and one on. Reacting to the one that
    // goes on gives a single refill of the list per choice.
    for (QRadioButton* rb : {rbPrintAll, rbCurrentView, rbPrintSelected})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) rbPrintAllClick();
        });
    connect(cbGroup, &QComboBox::currentIndexChanged, this, [this] { cbGroupChange(); });
    connect(chkRecursive, &QCheckBox::toggled, this, [this] {
        if (cbGroup->isEnabled()) cbGroupChange();
    });
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { btnMoveUpClick(); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { btnMoveDownClick(); });
    connect(clbFields, &QListWidget::currentRowChanged, this, [this] { UpdateActions(); });
    // The position arrives in the coordinates of the viewport, not of the tree with its header, so
    // it is mapped from there. The menu can live on the stack because exec returns after it has
    // closed.
    connect(vtEntries, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // Mode 0 checks every row, 1 unchecks every row and 2 inverts each row's own state.
        auto setAll = [this](int mode) {
            for (int i = 0; i < vtEntries->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = vtEntries->topLevelItem(i);
                const bool on = mode == 0 ? true : mode == 1 ? false : row->checkState(0) != Qt::Checked;
                row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
            }
        };
        menu.addAction(kExportWizardTexts("acCheckAll"), [setAll] { setAll(0); });
        menu.addAction(kExportWizardTexts("acUncheckAll"), [setAll] { setAll(1); });
        menu.addAction(kExportWizardTexts("acInvertSelection"), [setAll] { setAll(2); });
        menu.exec(vtEntries->viewport()->mapToGlobal(at));
    });

    // The rows are added empty to have their places; RetranslateUi sets the texts by index and can
    // do so again later without losing the selection.
    cbFormat->addItems({QString(), QString(), QString(), QString()});
    FillFieldList();
    TPassFile* db = session.WorkingFile();
    // Each row carries the address of a folder's item list under kComboDataRole, which
    // cbGroupChange and CollectExportEntries read back. Without a database the box stays empty,
    // its data is null, and an export of selected entries ends in the "No entries to export."
    // message.
    if (db) FillGroupComboBox(&db->Passwords, cbGroup);
    // Preselects the folder the wizard was opened for, or the first row if it is not in the box.
    // If that folder is the top list of the database, the wizard starts with "all entries",
    // otherwise with "selected entries" from it.
    int groupIndex = IndexOfComboData(cbGroup, &items);
    if (cbGroup->count() > 0) cbGroup->setCurrentIndex(groupIndex < 0 ? 0 : groupIndex);
    (db && &items == &db->Passwords ? rbPrintAll : rbPrintSelected)->setChecked(true);
    rbPrintAllClick();

    // Recent targets, then the database's name with ".xml" in the default folder.
    for (const std::string& path : RecentTargets()) edtSource->addItem(QString::fromStdString(path));
    const std::string local = session.CurrentFile().LocalFileName;
    const std::string name = local.empty() ? std::string("export.xml") : ChangeFileExt(ExtractFileName(local), ".xml");
    // Set after the recent targets were added: the first item put into an empty combo box becomes
    // current and would replace the text.
    edtSource->setEditText(QString::fromStdString(IncludeTrailingPathDelimiter(DefaultDatabaseFolder) + name));
    // XML, in line with the ".xml" of the name just set.
    cbFormat->setCurrentIndex(0);

    RetranslateUi();
    FitToContents(QSize(640, 460), false);
    UpdateActions();
}

TfrmExportWizard::~TfrmExportWizard() = default;

// Puts the texts on the widgets and can run again at any time: it keeps the order of the fields,
// their check marks and the chosen format.
void TfrmExportWizard::RetranslateUi() {
    ApplyFormTexts(this, kExportWizardTexts);
    const char* formats[] = {"fmtXML", "fmtCSV", "fmtText", "fmtHTML"};
    for (int i = 0; i < 4; ++i) cbFormat->setItemText(i, kExportWizardTexts(formats[i]));
    vtEntries->setHeaderLabels({QStringLiteral("!"), kExportWizardTexts("colDescription"), kExportWizardTexts("colUser"),
                                kExportWizardTexts("colURL"), kExportWizardTexts("colType"),
                                kExportWizardTexts("colPath")});
    for (int i = 0; i < clbFields->count(); ++i) {
        QListWidgetItem* row = clbFields->item(i);
        // The name follows the id stored in the row, not the position, because the user may have
        // moved rows. The row with id 6 gets kExportFieldIds[5], "IDS_8", the user name, wherever
        // it stands.
        row->setText(kExportWizardTexts(kExportFieldIds[row->data(Qt::UserRole).toInt() - 1]));
    }
    // The result text is not in the table of texts, so it is put back from the field that
    // WriteAndReport fills. Before an export it is empty.
    lblResults->setText(FResultText);
    UpdateActions();
}

// The list is one comma text in the settings, newest target first as StoreRecentTarget writes it.
// Blank parts are dropped, and without a settings file the list is empty.
std::vector<std::string> TfrmExportWizard::RecentTargets() {
    std::vector<std::string> out;
    if (TNVIniFile* ini = SettingsIni()) {
        TStringList list;
        list.SetCommaText(ini->ReadString("General", "ExportWizard", ""));
        for (const std::string& path : list)
            if (!Trim(path).empty()) out.push_back(path);
    }
    return out;
}

TExportFormat TfrmExportWizard::Format() const {
    // The row number is the enum value, so the rows of cbFormat and TExportFormat must keep the
    // same order. The clamp turns -1, no row selected, into the first format.
    return static_cast<TExportFormat>(std::clamp(cbFormat->currentIndex(), 0, 3));
}

std::string TfrmExportWizard::Target() const {
    return edtSource->currentText().toStdString();
}

int TfrmExportWizard::PageIndex() const {
    return PageControl->currentIndex();
}

// Lists the fields in the order of their ids, all checked. The id is stored in the row and travels
// with it, so the list itself later tells which fields to export and in what order.
void TfrmExportWizard::FillFieldList() {
    clbFields->clear();
    for (int id = 1; id <= kCsvExportFieldCount; ++id) {
        // Passing the list to the constructor appends the row and makes the list its owner.
        auto* row = new QListWidgetItem(kExportWizardTexts(kExportFieldIds[id - 1]), clbFields);
        row->setData(Qt::UserRole, id);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
    }
    clbFields->setCurrentRow(0);
}

// Derives the state of the buttons and hints from the current page and input. It changes no data,
// so signal handlers and page changes can call it as often as they like.
void TfrmExportWizard::UpdateActions() {
    const int page = PageControl->currentIndex();
    const bool last = page == PageControl->count() - 1;
    btnBack->setEnabled(page > 0);
    btnNext->setText(kExportWizardTexts(last ? "IDS_1" : "IDS_2"));
    bool next = true;
    if (page == 0) {
        // A target of blanks counts as empty and keeps Next disabled; whether the file can be
        // written is checked later, on the click.
        next = !Trim(Target()).empty();
        // With CSV the next pages still ask for settings, with the other formats the export runs
        // as soon as the entries are chosen.
        lblStart->setText(kExportWizardTexts(Format() == TExportFormat::Csv ? "ids_continue" : "ids_startimport"));
        lblStart->setVisible(next);
    } else if (page == 2) {
        const int row = clbFields->currentRow();
        btnMoveUp->setEnabled(row > 0);
        // Row -1, no selection, disables both buttons: it fails row > 0 above and row >= 0 here.
        btnMoveDown->setEnabled(row >= 0 && row < clbFields->count() - 1);
    }
    btnNext->setEnabled(next);
}

void TfrmExportWizard::cbFormatChange() {
    const std::string target = Target();
    // "list.xml" keeps its folder and the name "list" and gets the extension of the new format. An
    // empty target is left for the user to fill.
    if (!target.empty()) edtSource->setEditText(QString::fromStdString(ReplaceExtension(target, ExportExtension(Format()))));
    // Needed besides the signal of the text box, which stays silent when the text is empty or
    // unchanged, while the hint on page 0 depends on the format too.
    UpdateActions();
}

// Runs for all three radio buttons. The list of entries is of use for "selected entries" alone, so
// the other two choices empty it; coming back fills it anew with every row checked.
void TfrmExportWizard::rbPrintAllClick() {
    const bool selected = rbPrintSelected->isChecked();
    // Has to come before cbGroupChange, which leaves the list empty while cbGroup is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{cbGroup, chkRecursive, vtEntries}) w->setEnabled(selected);
    if (selected)
        cbGroupChange();
    else
        vtEntries->clear();
}

// Adds one row for each readable entry. Folders get no row of their own; with recursive set, their
// content is added to the same flat list and the path column tells where an entry belongs. The
// caller clears the tree first, because the recursion appends to it.
void TfrmExportWizard::FillEntryList(TInfo2Items& items, bool recursive) {
    for (TInfo2Item& item : items) {
        if (item.IsGroup()) {
            if (recursive) FillEntryList(item.SubItems, true);
            continue;
        }
        // An unreadable entry gets no row, and since ExportFilter looks for a checked row, it is
        // also left out of an export of selected entries.
        if (!item.CanRead(true)) continue;
        auto* row = new QTreeWidgetItem(vtEntries);
        // The row keeps a bare address, so the entry must stay where it is in memory as long as
        // the row exists.
        row->setData(0, kEntryRole, QVariant::fromValue(static_cast<void*>(&item)));
        row->setCheckState(0, Qt::Checked);
        // Importance 0 is the value that gets the mark; the other values leave the column to the
        // check box.
        row->setText(0, item.Importance == 0 ? QStringLiteral("!") : QString());
        row->setText(1, QString::fromStdString(item.ID));
        row->setText(2, QString::fromStdString(item.GetLogin()));
        row->setText(3, QString::fromStdString(item.GetURL()));
        row->setText(4, QString::fromStdString(EntryTypeName(item.InfoClass())));
        row->setText(5, QString::fromStdString(item.FullPath()));
    }
}

// Rebuilds the list from the chosen folder. Check marks the user has changed are lost, as new rows
// start checked.
void TfrmExportWizard::cbGroupChange() {
    vtEntries->clear();
    if (!cbGroup->isEnabled()) return;
    auto* items = static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>());
    if (items) FillEntryList(*items, chkRecursive->isChecked());
    // Each rebuild sorts by description again, even if the user had clicked another column.
    vtEntries->sortByColumn(1, Qt::AscendingOrder);
}

void TfrmExportWizard::btnMoveUpClick() {
    const int row = clbFields->currentRow();
    if (row <= 0) return;
    // takeItem hands the row over without deleting it, and insertItem gives it back to the list,
    // so id and check mark survive the move.
    QListWidgetItem* item = clbFields->takeItem(row);
    clbFields->insertItem(row - 1, item);
    // Taking the row out made a neighbour current. Selecting the moved row again lets the user
    // click several times to move it further, and updates the two buttons.
    clbFields->setCurrentRow(row - 1);
}

void TfrmExportWizard::btnMoveDownClick() {
    const int row = clbFields->currentRow();
    if (row < 0 || row >= clbFields->count() - 1) return;
    QListWidgetItem* item = clbFields->takeItem(row);
    // The index counts in the list without the row: with A, B, C and row 0, taking A leaves B, C,
    // and inserting at 1 gives B, A, C.
    clbFields->insertItem(row + 1, item);
    clbFields->setCurrentRow(row + 1);
}

void TfrmExportWizard::btnBrowseClick() {
    // The part of the filter text at the position of the current format is preselected in the
    // dialog.
    QString selected = kExportWizardTexts("ID_ExpFilter").split(QStringLiteral(";;")).value(cbFormat->currentIndex());
    // The dialog does not ask about overwriting, because PrepareTarget does so just before the
    // file is written, for typed names as well. An extra question here would come twice.
    const QString chosen = QFileDialog::getSaveFileName(this, kExportWizardTexts("ID_Export"), edtSource->currentText(),
                                                        kExportWizardTexts("ID_ExpFilter"), &selected,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return;
    // The filter chosen in the dialog decides the format. A filter that is not found gives -1,
    // which becomes 0, XML.
    const int index = std::max(0, static_cast<int>(kExportWizardTexts("ID_ExpFilter").split(QStringLiteral(";;")).indexOf(selected)));
    cbFormat->setCurrentIndex(index);
    // Comes after the change of format: that change first rewrites the old target, and Format()
    // must already return the new value when the extension is chosen.
    edtSource->setEditText(QString::fromStdString(ReplaceExtension(chosen.toStdString(), ExportExtension(Format()))));
}

// Tells whether an item goes into the export. Selection installs it for "selected entries"; the
// first line keeps it correct for the other two choices as well.
bool TfrmExportWizard::ExportFilter(TInfo2Item& item) const {
    if (rbPrintAll->isChecked() || rbCurrentView->isChecked()) return true;
    // A folder with content passes whenever sub-folders are included, even if none of its entries
    // is checked; its entries are then judged one by one.
    if (item.IsGroup()) return chkRecursive->isChecked() && item.SubItems.Count() > 0;
    for (int i = 0; i < vtEntries->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = vtEntries->topLevelItem(i);
        // Rows are compared by the address of the entry, so two entries with the same description
        // stay distinct. Each call walks the rows until it finds the entry.
        if (row->checkState(0) == Qt::Checked && row->data(0, kEntryRole).value<void*>() == &item) return true;
    }
    return false;
}

// Sets FCollection for the export that follows and must run before Selection or ExportToXML, which
// use the pointer as it is. For CSV the result has to last until page 2 is left.
void TfrmExportWizard::CollectExportEntries() {
    TPassFile* db = FSession.WorkingFile();
    if (rbPrintAll->isChecked()) {
        FCollection = db ? &db->Passwords : nullptr;
    } else if (rbPrintSelected->isChecked()) {
        // Points at the folder's own list; which of its entries are exported is left to the
        // filter.
        FCollection = static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>());
    } else {
        // Emptied each time, so that going back and clicking Next again does not collect the
        // entries twice.
        FTempCollection.Clear();
        // The active view is a loose set of entries and not one list, so they are copied into a
        // list the wizard owns. Null pointers and folders are skipped.
        if (ExportWizardHooks().CurrentViewEntries)
            for (TInfo2Item* item : ExportWizardHooks().CurrentViewEntries())
                if (item && !item->IsGroup()) item->CopyPropsTo(FTempCollection.Add());
        FCollection = &FTempCollection;
    }
    // Reached without a database or without a chosen folder. btnNextClick shows the message and
    // stays on the page.
    if (!FCollection) throw Exception("No entries to export.");
}

// "All entries" always includes sub-folders, whatever the check box says.
TExportSelection TfrmExportWizard::Selection() {
    TExportSelection selection;
    selection.Items = FCollection;
    selection.Recursive = rbPrintAll->isChecked() || chkRecursive->isChecked();
    // The filter refers to this wizard and reads its widgets at each call, so the selection must
    // be used up while the wizard exists and its choices are unchanged. Without a filter
    // everything in the list is passed on.
    if (rbPrintSelected->isChecked()) selection.Filter = [this](TInfo2Item& item) { return ExportFilter(item); };
    return selection;
}

// Collects the translated texts and the formatting functions for the CSV, text and HTML exports,
// which so need no access to the user interface. The functions capture nothing of the wizard.
TExportTexts TfrmExportWizard::Texts() const {
    TExportTexts t;
    // Index i belongs to field id i + 1, as in kExportFieldIds.
    for (int i = 0; i < kCsvExportFieldCount; ++i) t.CsvCaptions[static_cast<size_t>(i)] = ExportText(kExportFieldIds[i]);
    t.High = ExportText("strSHigh");
    t.Medium = ExportText("strSMedium");
    t.Low = ExportText("strSLow");
    t.DatabaseName = ExportText("txtPassListName");
    t.DatabaseDescription = ExportText("txtPassListDescr");
    t.Description = ExportText("IDS_3");
    t.Importance = ExportText("strSImportance");
    t.Password = strSPassword();
    t.LastModified = ExportText("IDS_6");
    t.ExpiryDate = ExportText("strSExpiryDate");
    t.None = ExportText("txtNone");
    t.UserName = strSUsername();
    t.URL = strSURL();
    t.Comments = ExportText("strSComments");
    t.Category = ExportText("strSCategory");
    t.ApplicationTitle = ApplicationTitle().toStdString();
    t.Folder = strSGroup();
    t.Type = strSType;
    t.LastModifiedHtml = ExportText("strSLastModified");
    t.LastAccessed = strSLastAccessed;
    t.DateTimeText = [](TDateTime value) {
        const double frac = value - std::floor(value);
        // The whole part of a TDateTime counts days and the fraction is the time of day. A
        // fraction under one millisecond, 1/86400000 of a day, counts as midnight and shows the
        // date alone: 45000.0 gives a date, 45000.5 the date and noon.
        if (std::abs(frac) < 1.0 / 86400000.0) return FormatDateTime(ShortDateFormat(), value);
        return FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), value);
    };
    t.ShortDateText = [](TDateTime value) { return FormatDateTime(ShortDateFormat(), value); };
    t.DisplayDateText = [](TDateTime value) { return DateTimeToDisplayText(value); };
    t.TypeName = [](int type) { return EntryTypeName(type); };
    t.ImportanceText = [](const TInfo2Item& item) { return GetImportanceText(item); };
    t.FieldLabel = [](const std::string& name) {
        const QString text = Tr("TdmStorage", name);
        // A field without a translation is labelled with its own name.
        return text.isEmpty() ? name : text.toStdString();
    };
    return t;
}

// Settles the final name and asks before an existing file is replaced. It returns false on "No";
// the export methods turn that into EAbort, which btnNextClick takes as "stay on this page"
// without a message.
bool TfrmExportWizard::PrepareTarget() {
    const std::string target = ReplaceExtension(Target(), ExportExtension(Format()));
    // Written back to the box because the later steps read Target() again: the file written and
    // the one shown at the end must be the one the user was asked about.
    edtSource->setEditText(QString::fromStdString(target));
    if (FileExists(target) &&
        MessageDlg(FormatText(kExportWizardTexts("IDS_30"), {QString::fromStdString(target)}), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    return true;
}

// Writes the text to the target and sets the message of the result page. It works on a copy of its
// own and wipes it on both ways out; the caller wipes the text it passed in. If writing fails, the
// exception leaves before the success message is set.
void TfrmExportWizard::WriteAndReport(const std::string& bytes, const char* resultId) {
    std::string copy = bytes;
    try {
        WriteExportFile(Target(), copy);
    } catch (...) {
        WipeString(copy);
        throw;
    }
    WipeString(copy);
    FResultText = kExportWizardTexts(resultId);
    lblResults->setText(FResultText);
}

void TfrmExportWizard::ExportToXML() {
    // Asked first, so that no readable copy of the entries is built when the user declines.
    if (!PrepareTarget()) throw EAbort();
    TPassFile* db = FSession.WorkingFile();
    // This format is built from the database itself and not just from the collected entries, so it
    // cannot go on without one.
    if (!db) throw EAbort();
    const TExportSelection selection = Selection();
    std::string text =
        ExportPassFileToXMLText(*db, *FCollection, Target(), ZeroKey(), selection.Recursive, selection.Filter);
    // The handler wipes the text before the error travels on to btnNextClick. The other export
    // methods follow the same pattern.
    try {
        WriteAndReport(text, "txtXMLCreated");
    } catch (...) {
        WipeString(text);
        throw;
    }
    WipeString(text);
}

void TfrmExportWizard::ExportToCSV() {
    if (!PrepareTarget()) throw EAbort();
    TCsvExportOptions options;
    const QString delimiter = edtSepartor->text();
    const QString quote = edtQuote->text();
    // An empty box means a comma as delimiter and, below, a double quote as text qualifier.
    options.Delimiter = delimiter.isEmpty() ? ',' : delimiter.toStdString().front();
    options.Quote = quote.isEmpty() ? '"' : quote.toStdString().front();
    options.HeaderRow = chkFirstLine->isChecked();
    options.FormulaGuard = chkFormulaGuard->isChecked();
    // Drops whatever the options start with; the fields come from the list alone.
    options.Fields.clear();
    // Row order is column order, and unchecked rows are left out. If the password (id 3) is moved
    // to the top and the description (id 1) unchecked, the fields are 3, 2, 4 and so on.
    for (int i = 0; i < clbFields->count(); ++i)
        if (clbFields->item(i)->checkState() == Qt::Checked)
            options.Fields.push_back(clbFields->item(i)->data(Qt::UserRole).toInt());
    std::string text = ExportCsvText(Selection(), options, Texts());
    try {
        WriteAndReport(text, "txtCSVCreated");
    } catch (...) {
        WipeString(text);
        throw;
    }
    WipeString(text);
}

namespace {
// Gathers what the text and HTML exports say about the database itself. The file name goes in
// without its folder, and the comments stay at their default when there is no open database.
TExportDatabase ExportDatabaseOf(TSession& session) {
    TExportDatabase d;
    d.FileName = ExtractFileName(session.CurrentFile().LocalFileName);
    d.DisplayName = session.CurrentFile().DisplayFileName;
    if (session.WorkingFile()) d.Comments = session.WorkingFile()->Comments;
    return d;
}
}  // namespace

void TfrmExportWizard::ExportToText() {
    if (!PrepareTarget()) throw EAbort();
    // Selection relies on FCollection, which GetNextPageStep has filled just before this call.
    std::string text = ExportPlainText(Selection(), {}, ExportDatabaseOf(FSession), Texts());
    try {
        WriteAndReport(text, "txtTextFileCreated");
    } catch (...) {
        WipeString(text);
        throw;
    }
    WipeString(text);
}

void TfrmExportWizard::ExportToHTML() {
    if (!PrepareTarget()) throw EAbort();
    // Takes the same selection, database data and texts as the plain text export.
    std::string text = ExportHtmlText(Selection(), ExportDatabaseOf(FSession), Texts());
    try {
        WriteAndReport(text, "txtHTMLCreated");
    } catch (...) {
        WipeString(text);
        throw;
    }
    WipeString(text);
}

// Why the target cannot be written (a text id), or nullptr.
const char* TfrmExportWizard::TargetProblem() const {
    const QFileInfo file(edtSource->currentText());
    // Tested first, since a path naming a folder may well lie in a writable parent and would pass
    // the other two tests.
    if (file.isDir()) return "txtTargetIsFolder";
    const QFileInfo folder(file.path());
    // Has to come before the test for writing: a missing folder is not writable either and would
    // get the less helpful message.
    if (!folder.isDir()) return "txtNoFolder";
    if (!folder.isWritable()) return "txtFolderNotWritable";
    return nullptr;
}

// Does the work due when a page is left and returns the number of pages to go forward; 0 stays.
// Exceptions are left to btnNextClick, which also stays on the page.
int TfrmExportWizard::GetNextPageStep() {
    switch (PageControl->currentIndex()) {
        case 0: {
            const std::string target = Target();
            // A bare name such as "list.xml" is placed in the default folder instead of the
            // current directory of the process. The box is updated, and TargetProblem reads it
            // again from there.
            if (ExtractFileName(target) == target)
                edtSource->setEditText(QString::fromStdString(IncludeTrailingPathDelimiter(DefaultDatabaseFolder) + target));
            if (const char* problem = TargetProblem()) {
                const QFileInfo file(edtSource->currentText());
                // The message names what is at fault: the path itself if it is a folder, otherwise
                // the folder that is missing or closed to writing.
                const QString name = std::string_view(problem) == "txtTargetIsFolder" ? file.filePath() : file.path();
                MessageDlg(FormatText(kExportWizardTexts(problem), {name}), QMessageBox::Warning, QMessageBox::Ok);
                return 0;
            }
            return 1;
        }
        case 1:
            // Done anew on each click, so that choices changed after going back take effect.
            CollectExportEntries();
            switch (Format()) {
                case TExportFormat::Xml:
                    ExportToXML();
                    // From page 1 to page 3, over the CSV page.
                    return 2;
                case TExportFormat::Csv:
                    // Nothing is written yet; the settings on page 2 come first.
                    return 1;
                case TExportFormat::Text:
                    ExportToText();
                    return 2;
                case TExportFormat::Html:
                    ExportToHTML();
                    return 2;
            }
            return 0;
        case 2:
            if (Format() == TExportFormat::Csv) ExportToCSV();
            return 1;
        default:
            return 1;
    }
}

// Mirrors the jump of GetNextPageStep: from the result, the formats other than CSV go back from
// page 3 to page 1.
int TfrmExportWizard::GetPrevPageStep() {
    if (PageControl->currentIndex() == 3 && Format() != TExportFormat::Csv) return 2;
    return 1;
}

// On the last page the button reads Finish and closes the wizard through accept and done.
void TfrmExportWizard::btnNextClick() {
    if (PageControl->currentIndex() == PageControl->count() - 1) {
        accept();
        return;
    }
    int step = 0;
    try {
        // Override cursors are stacked, so each way out of this block has to restore exactly once.
        // The error handler does it before its message, which would otherwise appear under the
        // wait cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        step = GetNextPageStep();
        QApplication::restoreOverrideCursor();
    } catch (const EAbort&) {
        QApplication::restoreOverrideCursor();
        step = 0;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        step = 0;
    }
    PageControl->setCurrentIndex(std::min(PageControl->currentIndex() + step, PageControl->count() - 1));
    // With step 0 the page does not change and no signal comes, but the work may have rewritten
    // the target.
    UpdateActions();
}

// Going back undoes nothing: a file already written stays, and the next export asks before
// replacing it.
void TfrmExportWizard::btnBackClick() {
    PageControl->setCurrentIndex(std::max(0, PageControl->currentIndex() - GetPrevPageStep()));
    UpdateActions();
}

// Puts the target at the head of the recent list, provided that the user lets such lists be kept
// and there is a settings file.
void TfrmExportWizard::StoreRecentTarget() {
    if (!StoreMRU) return;
    TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    std::vector<std::string> recent = RecentTargets();
    const std::string target = Target();
    // Removing the target first keeps it from appearing twice: A, B, C with target B becomes B, A,
    // C. The comparison is exact, including upper and lower case.
    std::erase(recent, target);
    recent.insert(recent.begin(), target);
    // The oldest targets stand at the end and are the ones cut off.
    if (recent.size() > kMaxRecentTargets) recent.resize(kMaxRecentTargets);
    TStringList list;
    for (const std::string& path : recent) list.Add(path);
    try {
        ini->WriteString("General", "ExportWizard", list.CommaText());
    } catch (const std::exception&) {
        // By now the export has succeeded, so a failure to store the list is logged and does not
        // keep the wizard open.
        LogCurrentException(lcGui, "recent export targets not written");
    }
}

// Finish, Cancel and Escape all end here, which makes it the one place for the question and for
// storing the target. While the program itself is closing its dialogs, neither is done, so that no
// question holds it up.
void TfrmExportWizard::done(int result) {
    if (!ClosingModalDialogs()) {
        if (result != Accepted &&
            MessageDlg(kExportWizardTexts("IDS_0"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
                QMessageBox::Yes)
            return;
        if (result == Accepted) StoreRecentTarget();
    }
    TForm::done(result);
}

// Runs the wizard and returns true if it was closed with Finish. That button is reached on the
// result page, so true also means that an export went through.
bool ShowExportWizard(TSession& session, TInfo2Items& items) {
    TModalDialogScope modal;
    TfrmExportWizard frm(session, items, DialogParent());
    const bool ok = frm.exec() == QDialog::Accepted;
    // The wizard is closed by now but still exists, so its check box and target can be read. The
    // file may have been removed in the meantime, hence the test.
    if (ok && frm.chkShowTheFile->isChecked() && FileExists(frm.Target())) {
        // The hook takes precedence; the file manager is the fallback, and its failure is only
        // logged because the export itself is complete.
        if (ExportWizardHooks().ShowFile)
            ExportWizardHooks().ShowFile(frm.Target());
        else if (!ShowFileInExplorer(frm.Target()))
            nvWarning(lcGui) << "the file manager did not open";
    }
    return ok;
}

}  // namespace nv
