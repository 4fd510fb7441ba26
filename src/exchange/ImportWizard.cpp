/*
 * Drives a three-page dialog that reads a foreign file into a temporary list and, once the dialog
 * is accepted, hands that list to the session for insertion into the chosen folder. The welcome
 * page picks format, file and folder; the second page maps columns and is visited for CSV only;
 * the last page shows the outcome. ReadSource fills FTmpCollection, GetNextPageStep then prepares
 * and counts it, and InsertImportedItems passes it on after ShowImportWizard has seen the dialog
 * accepted. FReadFailed, FResultText and FResultCount carry the outcome of a read to the last
 * page.
 */
#include "exchange/ImportWizard.h"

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
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>
#include <memory>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/core/Import.h"
#include "exchange/core/ImportPostPass.h"
#include "exchange/core/ImportPrompt.h"
#include "exchange/core/ImportSource.h"
#include "exchange/core/MappedCSVImport.h"
#include "exchange/core/PasswordFileImport.h"
#include "gui/DialogButtons.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/ProgressWindow.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/Session.h"

namespace nv {

namespace {

// Keys that match a widget's object name caption that widget; the others are looked up in code.
// The %d and %s marks are filled by FormatText, so a translation has to keep them. lblFinishHead
// and lblInsert serve both ways, because ShowCounts swaps them for the failure texts.
const TFormTexts kImportWizardTexts("TfrmImportWizard",
                                    {
                                        {"Caption", "Import wizard"},
                                        {"lblWelcome", "Welcome to the import wizard."},
                                        {"lblWelcomeText", "This Wizard helps you to import data from an external file."},
                                        {"lblFormat", "Import format:"},
                                        {"lblSource", "Source file:"},
                                        {"btnBrowse", "Browse..."},
                                        {"lblGroup", "Target folder:"},
                                        {"chkSkipDuplicates", "Skip duplicates"},
                                        {"lblCSVHead", "Import CSV file"},
                                        {"lblCSVText", "Specify import parameters for the selected CSV file"},
                                        {"lblDelimiter", "Delimiter:"},
                                        {"lblQuote", "Text qualifier:"},
                                        {"lblAvailable", "Available Fields:"},
                                        {"lblAssign", "Assign target and source fields:"},
                                        {"colSource", "Source Field:"},
                                        {"colTarget", "Target Field:"},
                                        {"chkFirstLine", "First line contains field names."},
                                        {"btnClearAssign", "Clear assignments"},
                                        {"lblFinishHead", "Wizard completed"},
                                        {"lblResultCaption", "Import Result:"},
                                        {"lblCountCaption", "Processed entries:"},
                                        {"lblInsert", "Click \"Finish\" to insert the imported passwords into the current "
                                                      "database."},
                                        {"btnBack", "< &Back"},
                                        {"btnCancel", "Cancel"},
                                        {"IDS_0", "Do you want to quit the Wizard?"},
                                        {"IDS_1", "Finish"},
                                        {"IDS_2", "Next >"},
                                        {"ids_continue", "Click Next to continue."},
                                        {"ids_startimport", "Click Next to start the import."},
                                        {"ID_Import", "Import passwords..."},
                                        {"txtImported", "Passwords successfully imported!"},
                                        {"IDS_410", "Not all passwords imported!"},
                                        {"txtImportError", "Import Error"},
                                        {"txtFailedHead", "Import failed"},
                                        {"txtNothingImported", "Nothing was imported. Go back to choose another file "
                                                               "or format, or close the wizard."},
                                        {"txtClose", "Close"},
                                        {"IDS_15", "Error importing passwords on server."},
                                        {"txtWhereLine", "(line %d)"},
                                        {"txtWhereElement", "(element %s)"},
                                        {"txtReading", "Reading the source file..."},
                                        {"txtNoInsertRight", "You may not add entries to the folder \"%s\"."},
                                        {"txtCannotRead", "The file %s cannot be read."},
                                        {"IDS_3", "Description"},
                                        {"IDS_4", "Importance"},
                                        {"IDS_5", "Password"},
                                        {"IDS_6", "Last modified"},
                                        {"IDS_7", "Expiry Date"},
                                        {"IDS_8", "User Name"},
                                        {"IDS_9", "URL"},
                                        {"IDS_10", "Comments"},
                                        {"IDS_11", "Category"},
                                        {"IDS_13", "High"},
                                        {"IDS_14", "Low"},
                                    });

// The position is the target row on the CSV page and also the index into TCsvMapping::Columns, so
// the order must not change on its own. The two null ids at rows 9 and 10 keep the length at the
// 11 rows the loops use; TargetCaption answers those rows itself.
constexpr const char* kImportTargetIds[] = {"IDS_3", "IDS_4", "IDS_5", "IDS_6",  "IDS_7", "IDS_8",
                                            "IDS_9", "IDS_10", "IDS_11", nullptr, nullptr};
// Under this role an item of lvSource holds its own field number, and a row of lvCorrespond holds
// the number of the field assigned to it, or -1 for none.
constexpr int kColumnRole = Qt::UserRole;

// Accepts rows 0 to 10. The two fixed captions must be handled before the table lookup, since the
// ids at those rows are null.
QString TargetCaption(int row) {
    if (row == 9) return QStringLiteral("Tags");
    if (row == 10) return QStringLiteral("Autor");
    return kImportWizardTexts(kImportTargetIds[row]);
}

// Loads the file into memory in binary mode, so the parsers get the bytes without any line-end
// translation. A file that cannot be opened throws, which the callers turn into a message.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFOpenError(FormatText(kImportWizardTexts("txtCannotRead"), {QString::fromStdString(path)}).toStdString());
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad())
        throw EReadError(FormatText(kImportWizardTexts("txtCannotRead"), {QString::fromStdString(path)}).toStdString());
    return bytes;
}

// The readers ask for a password only where the file is encrypted; the
// wizard then opens the whole file through the master-password prompt.
class TWizardPrompt : public IImportPrompt {
public:
    // Refuses without setting a password and only notes that one was wanted. ReadSource looks at
    // Asked afterwards and starts again through ReadThroughPrompt.
    bool AskPassword(const std::string&, std::string&) override {
        Asked = true;
        return false;
    }
    bool Asked = false;
};

}  // namespace

// The one shared instance is created on first use and returned by reference, so the main window
// installs its functions by assigning to the members. A hook may be left empty; the wizard tests
// each one before relying on it.
TImportWizardHooks& ImportWizardHooks() {
    static TImportWizardHooks hooks;
    return hooks;
}

// Builds the pages first, then the frame buttons, then the connections, and fills the folder list
// last. UpdateActions reads widgets from several pages, so the signals that call it may be
// connected only when those widgets exist.
TfrmImportWizard::TfrmImportWizard(TSession& session, QWidget* parent)
    : TForm(parent), FSession(session), FTmpCollection(std::make_unique<TInfo2Items>()) {
    setObjectName(QStringLiteral("frmImportWizard"));
    PageControl = NewNamed<QStackedWidget>(this, "PageControl");
    auto heading = [](QWidget* page, const char* name) {
        auto* head = NewNamed<QLabel>(page, name);
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        return head;
    };

    auto* welcome = NewNamed<QWidget>(PageControl, "tsWelcome");
    cbFormat = NewNamed<QComboBox>(welcome, "cbFormat");
    // Items are added in enum order, so the combo index is the TImportSource value. ReadSource and
    // GetNextPageStep cast it straight back; sorting the combo would select the wrong reader.
    for (int i = 0; i < kImportSourceCount; ++i)
        cbFormat->addItem(QString::fromUtf8(ImportSourceCaption(static_cast<TImportSource>(i))));
    // Starts with no format chosen. GetNextPageStep answers 0 for a negative index, so Next does
    // not leave the page until a format is picked or Browse sets one.
    cbFormat->setCurrentIndex(-1);
    edtSource = NewNamed<QLineEdit>(welcome, "edtSource");
    btnBrowse = NewNamed<QPushButton>(welcome, "btnBrowse");
    cbGroup = NewNamed<QComboBox>(welcome, "cbGroup");
    chkSkipDuplicates = NewNamed<QCheckBox>(welcome, "chkSkipDuplicates");
    lblStart = NewNamed<QLabel>(welcome, "lblStart");
    {
        auto* g = new QGridLayout(welcome);
        g->addWidget(heading(welcome, "lblWelcome"), 0, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(welcome, "lblWelcomeText"), 1, 0, 1, 3);
        g->addWidget(NewNamed<QLabel>(welcome, "lblFormat"), 2, 0);
        g->addWidget(cbFormat, 2, 1, 1, 2);
        g->addWidget(NewNamed<QLabel>(welcome, "lblSource"), 3, 0);
        g->addWidget(edtSource, 3, 1);
        g->addWidget(btnBrowse, 3, 2);
        g->addWidget(NewNamed<QLabel>(welcome, "lblGroup"), 4, 0);
        g->addWidget(cbGroup, 4, 1, 1, 2);
        g->addWidget(chkSkipDuplicates, 5, 1, 1, 2);
        g->setRowStretch(6, 1);
        g->addWidget(lblStart, 7, 0, 1, 3);
        g->setColumnStretch(1, 1);
    }

    auto* csv = NewNamed<QWidget>(PageControl, "tsCSV");
    edtSepartor = NewNamed<QLineEdit>(csv, "edtSepartor");
    // Mapping uses just the first character of this field and of the qualifier field.
    edtSepartor->setMaxLength(1);
    edtSepartor->setText(QStringLiteral(";"));
    edtQuote = NewNamed<QLineEdit>(csv, "edtQuote");
    edtQuote->setMaxLength(1);
    edtQuote->setText(QStringLiteral("\""));
    lvSource = NewNamed<QTreeWidget>(csv, "lvSource");
    lvSource->setColumnCount(1);
    lvCorrespond = NewNamed<QTreeWidget>(csv, "lvCorrespond");
    lvCorrespond->setColumnCount(2);
    lvCorrespond->setColumnWidth(0, 150);
    for (QTreeWidget* list : {lvSource, lvCorrespond}) {
        list->setRootIsDecorated(false);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    btnLeftToRight = NewNamed<QPushButton>(csv, "btnLeftToRight");
    btnLeftToRight->setText(QStringLiteral(">>"));
    btnRightToLeft = NewNamed<QPushButton>(csv, "btnRightToLeft");
    btnRightToLeft->setText(QStringLiteral("<<"));
    for (QPushButton* b : {btnLeftToRight, btnRightToLeft}) b->setFlat(true);
    chkFirstLine = NewNamed<QCheckBox>(csv, "chkFirstLine");
    btnClearAssign = NewNamed<QPushButton>(csv, "btnClearAssign");
    {
        auto* g = new QGridLayout(csv);
        g->addWidget(heading(csv, "lblCSVHead"), 0, 0, 1, 4);
        g->addWidget(NewNamed<QLabel>(csv, "lblCSVText"), 1, 0, 1, 4);
        auto* settings = new QHBoxLayout;
        settings->addWidget(NewNamed<QLabel>(csv, "lblDelimiter"));
        settings->addWidget(edtSepartor);
        settings->addWidget(NewNamed<QLabel>(csv, "lblQuote"));
        settings->addWidget(edtQuote);
        settings->addStretch(1);
        g->addLayout(settings, 2, 0, 1, 4);
        g->addWidget(NewNamed<QLabel>(csv, "lblAvailable"), 3, 0);
        g->addWidget(NewNamed<QLabel>(csv, "lblAssign"), 3, 2, 1, 2);
        g->addWidget(lvSource, 4, 0, 3, 1);
        g->addWidget(btnLeftToRight, 4, 1);
        g->addWidget(btnRightToLeft, 5, 1);
        g->addWidget(lvCorrespond, 4, 2, 3, 2);
        g->addWidget(chkFirstLine, 7, 0, 1, 2);
        g->addWidget(btnClearAssign, 7, 3, Qt::AlignRight);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 2);
        g->setRowStretch(6, 1);
    }

    auto* finish = NewNamed<QWidget>(PageControl, "tsFinish");
    lblResults = NewNamed<QLabel>(finish, "lblResults");
    lblResults->setWordWrap(true);
    // The result can contain a message and an element name that come from reading the file; as
    // plain text, any markup in them is shown literally and not rendered.
    lblResults->setTextFormat(Qt::PlainText);
    lblResults2 = NewNamed<QLabel>(finish, "lblResults2");
    lblInsert = NewNamed<QLabel>(finish, "lblInsert");
    lblInsert->setWordWrap(true);
    {
        auto* g = new QGridLayout(finish);
        lblFinishHead = heading(finish, "lblFinishHead");
        g->addWidget(lblFinishHead, 0, 0, 1, 2);
        g->addWidget(NewNamed<QLabel>(finish, "lblResultCaption"), 1, 0, Qt::AlignTop);
        g->addWidget(lblResults, 1, 1);
        g->addWidget(NewNamed<QLabel>(finish, "lblCountCaption"), 2, 0);
        g->addWidget(lblResults2, 2, 1);
        g->setRowStretch(3, 1);
        g->addWidget(lblInsert, 4, 0, 1, 2);
        g->setColumnStretch(1, 1);
    }
    // This order gives the pages the indices 0, 1 and 2 that UpdateActions, GetNextPageStep and
    // GetPrevPageStep test. The finish page must stay last, because Next accepts the dialog there.
    for (QWidget* page : {welcome, csv, finish}) PageControl->addWidget(page);

    // Has to come before the connections below, which use btnNext and btnBack.
    SetWizardFrame(this, PageControl, btnBack, btnNext, btnCancel);

    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(PageControl, &QStackedWidget::currentChanged, this, [this] { UpdateActions(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnLeftToRight, &QPushButton::clicked, this, [this] { btnLeftToRightClick(); });
    connect(btnRightToLeft, &QPushButton::clicked, this, [this] { btnRightToLeftClick(); });
    // Reading the file again can throw, and an exception must not escape from a Qt slot, so it
    // ends here as a warning. The connections keep their own copy of this lambda, which therefore
    // outlives the constructor.
    auto rebuild = [this](bool automatic) {
        try {
            BuildCsvLists(automatic);
        } catch (const std::exception& e) {
            MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        }
    };
    // Passing false rebuilds both lists but leaves the target rows unassigned, which is what
    // clearing means here.
    connect(btnClearAssign, &QPushButton::clicked, this, [rebuild] { rebuild(false); });
    // textEdited fires for typing only, not for setText. A new delimiter or qualifier can split
    // the file into different fields, so the old assignments are dropped and made anew by
    // position.
    connect(edtSepartor, &QLineEdit::textEdited, this, [rebuild] { rebuild(true); });
    connect(edtQuote, &QLineEdit::textEdited, this, [rebuild] { rebuild(true); });
    for (QComboBox* box : {cbFormat, cbGroup}) connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    // textChanged is needed here because Browse fills the path with setText, which textEdited
    // would not report.
    connect(edtSource, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    // Without a working file the folder combo stays empty, TargetList returns null and Next
    // remains disabled.
    if (TPassFile* db = session.WorkingFile()) {
        FillGroupComboBox(&db->Passwords, cbGroup);
        if (cbGroup->count() > 0) cbGroup->setCurrentIndex(0);
    }
    // Captions are set before the size is fitted, so that the dialog is measured with its real
    // texts.
    RetranslateUi();
    FitToContents(QSize(658, 470), false);
}

TfrmImportWizard::~TfrmImportWizard() = default;

// Applies the captions by name, then redoes what depends on state: list headers, row captions,
// finish page and Next button. ShowCounts and UpdateActions must follow ApplyFormTexts, or a
// failed read could show the success heading again. FResultText is a finished string and keeps the
// language in which it was made.
void TfrmImportWizard::RetranslateUi() {
    ApplyFormTexts(this, kImportWizardTexts);
    lvSource->setHeaderLabels({kImportWizardTexts("colSource")});
    lvCorrespond->setHeaderLabels({kImportWizardTexts("colTarget"), kImportWizardTexts("colSource")});
    for (int i = 0; i < lvCorrespond->topLevelItemCount(); ++i) lvCorrespond->topLevelItem(i)->setText(0, TargetCaption(i));
    lblResults->setText(FResultText);
    ShowCounts();
    UpdateActions();
}

int TfrmImportWizard::PageIndex() const {
    return PageControl->currentIndex();
}

// The combo stores the folder's list as a plain void pointer, so the cast must name exactly the
// type that was put in. The result is null when no folder is selected. The list is not owned by
// the wizard.
TInfo2Items* TfrmImportWizard::TargetList() const {
    return static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>());
}

// Recomputes the button states from the current page and its inputs. It changes no import data, so
// it can be called after any change.
void TfrmImportWizard::UpdateActions() {
    const int page = PageControl->currentIndex();
    const bool last = page == PageControl->count() - 1;
    btnBack->setEnabled(page > 0);
    // After a failed read the last button says Close, as there is nothing to insert. Clicking it
    // still accepts the dialog, and ShowImportWizard then stops at the empty collection.
    btnNext->setText(kImportWizardTexts(!last ? "IDS_2" : FReadFailed ? "txtClose" : "IDS_1"));
    bool next = true;
    if (page == 0) {
        const std::string path = edtSource->text().toStdString();
        // Leaving the first page takes an existing file that is not a directory, plus a target
        // folder. The format is checked later, in GetNextPageStep.
        next = !path.empty() && FileExists(path) && !QFileInfo(edtSource->text()).isDir() && TargetList();
        lblStart->setText(kImportWizardTexts(AnsiSameText(ExtractFileExt(path), ".xml") ? "ids_startimport" : "ids_continue"));
        lblStart->setVisible(next);
    } else if (page == 1) {
        // Only the first target row, Description, must have a source; the other rows may stay at
        // -1. Field 0 is a valid source, hence the comparison with >= 0.
        next = lvCorrespond->topLevelItemCount() > 0 && lvCorrespond->topLevelItem(0)->data(0, kColumnRole).toInt() >= 0;
    }
    btnNext->setEnabled(next);
}

// Resets the target rows and reads the field names afresh from the file. It also runs whenever the
// user leaves the first page with CSV chosen, so going back and forward again discards manual
// assignments.
void TfrmImportWizard::BuildCsvLists(bool automatic) {
    lvCorrespond->clear();
    for (int row = 0; row < 11; ++row) {
        auto* item = new QTreeWidgetItem(lvCorrespond, {TargetCaption(row), QString()});
        item->setData(0, kColumnRole, -1);
    }
    lvCorrespond->setCurrentItem(lvCorrespond->topLevelItem(0));
    lvSource->clear();
    const std::string bytes = ReadWholeFile(edtSource->text().toStdString());
    // Just the delimiter and the qualifier are needed at this point; the rows were reset above, so
    // the columns in this mapping are all -1.
    const TCsvMapping mapping = Mapping();
    const std::vector<std::string> fields = ReadCSVSourceFields(bytes, mapping.Delimiter, mapping.QuoteChar);
    for (size_t i = 0; i < fields.size(); ++i) {
        auto* item = new QTreeWidgetItem(lvSource, {QString::fromStdString(fields[i])});
        item->setData(0, kColumnRole, static_cast<int>(i));
    }
    if (lvSource->topLevelItemCount() > 0) lvSource->setCurrentItem(lvSource->topLevelItem(0));
    // Pairs fields and targets by position, up to the shorter list. With three source fields, 0, 1
    // and 2 go to Description, Importance and Password, and the remaining eight rows stay at -1.
    if (automatic)
        for (int i = 0; i < std::min(11, lvSource->topLevelItemCount()); ++i) {
            lvCorrespond->topLevelItem(i)->setData(0, kColumnRole, i);
            lvCorrespond->topLevelItem(i)->setText(1, lvSource->topLevelItem(i)->text(0));
        }
    UpdateActions();
}

// Assigns the selected field to the selected target and overwrites what was there. The field stays
// in the source list, so it may feed several targets.
void TfrmImportWizard::btnLeftToRightClick() {
    QTreeWidgetItem* source = lvSource->currentItem();
    QTreeWidgetItem* target = lvCorrespond->currentItem();
    if (!source || !target) return;
    target->setData(0, kColumnRole, source->data(0, kColumnRole));
    target->setText(1, source->text(0));
    UpdateActions();
}

// Unassigns the selected target row. Doing so for the first row disables Next, since UpdateActions
// requires that one.
void TfrmImportWizard::btnRightToLeftClick() {
    QTreeWidgetItem* target = lvCorrespond->currentItem();
    if (!target) return;
    target->setData(0, kColumnRole, -1);
    target->setText(1, QString());
    UpdateActions();
}

// Turns the CSV page into import settings. An empty delimiter falls back to a semicolon, while an
// empty qualifier becomes the null character.
TCsvMapping TfrmImportWizard::Mapping() const {
    TCsvMapping mapping;
    const std::string delimiter = Trim(edtSepartor->text().toStdString());
    const std::string quote = Trim(edtQuote->text().toStdString());
    mapping.Delimiter = delimiter.empty() ? ';' : delimiter.front();
    mapping.QuoteChar = quote.empty() ? '\0' : quote.front();
    mapping.FirstLineHasNames = chkFirstLine->isChecked();
    // The index is the target and the value is the source field: Password is row 2, so assigning
    // it the fifth field gives Columns[2] = 4. Unassigned rows pass on their -1.
    for (int i = 0; i < std::min(11, lvCorrespond->topLevelItemCount()); ++i)
        mapping.Columns[static_cast<size_t>(i)] = lvCorrespond->topLevelItem(i)->data(0, kColumnRole).toInt();
    mapping.HighText = kImportWizardTexts("IDS_13").toStdString();
    mapping.LowText = kImportWizardTexts("IDS_14").toStdString();
    return mapping;
}

// Fills FTmpCollection either through the database prompt or through ImportFrom. An exception goes
// up to btnNextClick, which keeps the page; an error reported in the result does not throw, and
// the wizard moves on to show it.
void TfrmImportWizard::ReadSource() {
    // Each read replaces what an earlier one read: Back and Next again must not double the entries.
    FTmpCollection->Clear();
    const auto source = static_cast<TImportSource>(cbFormat->currentIndex());
    const std::string fileName = edtSource->text().toStdString();
    // The hook is optional. Without it a database file goes to ImportFrom like the other formats.
    const bool havePrompt = static_cast<bool>(ImportWizardHooks().OpenDatabaseFile);
    if (source == TImportSource::DatabaseFile && havePrompt) {
        ReadThroughPrompt(fileName);
        return;
    }
    std::string bytes = ReadWholeFile(fileName);
    TWizardPrompt prompt;
    TImportOptions options;
    options.Prompt = &prompt;
    options.Csv = Mapping();
    // The user's own formats go in front of those the options already hold, with the date-and-time
    // form ahead of the plain date.
    options.DateFormats.insert(options.DateFormats.begin(),
                               {ShortDateFormat() + " " + LongTimeFormat(), ShortDateFormat()});
    ShowProgress(kImportWizardTexts("txtReading"), QString::fromStdString(ExtractFileName(edtSource->text().toStdString())));
    // Returning false asks the reader to stop. Events are processed before the cancel state is
    // read, so a click on Cancel that was waiting takes effect in the same call.
    options.Progress = [](int done, int total) {
        if (TfrmProgress* window = ProgressWindow()) window->SetProgress(done, total);
        QApplication::processEvents();
        return !ProgressCancelled();
    };
    TImportResult result;
    try {
        result = ImportFrom(source, bytes, options);
    } catch (...) {
        // The progress window must be closed and the buffer, which may hold passwords in clear,
        // wiped on this path too; the error then continues to btnNextClick.
        HideProgress();
        WipeString(bytes);
        throw;
    }
    HideProgress();
    WipeString(bytes);
    // Discards the first result and opens the file again with its password. If no hook is
    // installed, the reader's own result is reported below instead.
    if (prompt.Asked && havePrompt) {
        // An encrypted export: nothing of it was read without its password.
        ReadThroughPrompt(fileName);
        return;
    }
    // Cancelling is not a failure: the finish page keeps its normal heading, but with a count of 0
    // and no hint to insert.
    FReadFailed = !result.Ok && !result.Cancelled;
    if (result.Ok) {
        FResultText = kImportWizardTexts("txtImported");
        // A successful read may come without a list. The cleared collection then stays in place,
        // so FTmpCollection is never left null.
        if (result.Entries) FTmpCollection = std::move(result.Entries);
    } else if (result.Cancelled) {
        // A cancelled or failed read inserts nothing.
        FResultText = kImportWizardTexts("IDS_410");
    } else {
        QString text = kImportWizardTexts("txtImportError") + QStringLiteral(": ") + QString::fromStdString(result.Message);
        if (result.Line > 0)
            text += QLatin1Char(' ') + FormatText(kImportWizardTexts("txtWhereLine"), {result.Line});
        else if (!result.Element.empty())
            text += QLatin1Char(' ') + FormatText(kImportWizardTexts("txtWhereElement"), {QString::fromStdString(result.Element)});
        FResultText = text;
    }
    lblResults->setText(FResultText);
}

// Needs the OpenDatabaseFile hook, which both calls in ReadSource check first, and a collection
// already cleared there. The opened file belongs to this function and is released on return, after
// its tree has been taken over.
void TfrmImportWizard::ReadThroughPrompt(const std::string& fileName) {
    std::unique_ptr<TPassFile> db = ImportWizardHooks().OpenDatabaseFile(fileName);
    // Cancelled or refused: the prompt has said why; the wizard stays on its page.
    if (!db) throw EAbort();
    TakeDatabaseTree(*db, *FTmpCollection);
    FReadFailed = false;
    FResultText = kImportWizardTexts("txtImported");
    lblResults->setText(FResultText);
}

// After a failed read the page says so and that nothing was imported; the
// error is in lblResults.
void TfrmImportWizard::ShowCounts() {
    // Works from stored state alone, so RetranslateUi can call it at any time, even before the
    // first read.
    lblResults2->setText(QString::number(FResultCount));
    lblFinishHead->setText(kImportWizardTexts(FReadFailed ? "txtFailedHead" : "lblFinishHead"));
    lblInsert->setText(kImportWizardTexts(FReadFailed ? "txtNothingImported" : "lblInsert"));
    // A read that succeeded but left no entries shows no hint, as Finish would have nothing to
    // insert.
    lblInsert->setVisible(FReadFailed || FResultCount > 0);
}

// Does the work of leaving the current page and returns how many pages to advance; 0 means stay.
// CSV goes 0, 1, 2 and is read on leaving page 1, while other formats are read at once and go from
// 0 to 2.
int TfrmImportWizard::GetNextPageStep() {
    const int format = cbFormat->currentIndex();
    int step = 1;
    switch (PageControl->currentIndex()) {
        case 0:
            if (format < 0) return 0;
            if (format == static_cast<int>(TImportSource::Csv)) {
                // Returns before the preparation below, because so far only the field names have
                // been read and the collection is not yet filled.
                BuildCsvLists(true);
                return 1;
            }
            ReadSource();
            step = 2;
            break;
        case 1:
            ReadSource();
            break;
        default:
            break;
    }
    // Runs after each read, with the duplicate setting and folder chosen at that moment. Changing
    // them means going back to the first page, and Next then reads the file again.
    PrepareImportedItems(*FTmpCollection, FSession.WorkingFile(), chkSkipDuplicates->isChecked(), TargetList());
    // The count must be refreshed after the preparation and before it is queried, or the page
    // could show a stale number.
    FTmpCollection->UpdateItemsCount();
    FResultCount = FTmpCollection->ItemsCount();
    ShowCounts();
    return step;
}

// Mirrors GetNextPageStep: formats other than CSV skipped the mapping page on the way forward, so
// Back goes from 2 to 0. The format cannot change in between, as its combo is on the first page.
int TfrmImportWizard::GetPrevPageStep() {
    if (PageControl->currentIndex() == 2 && cbFormat->currentIndex() != static_cast<int>(TImportSource::Csv)) return 2;
    return 1;
}

// On the last page this only accepts the dialog; the insertion follows in ShowImportWizard.
void TfrmImportWizard::btnNextClick() {
    if (PageControl->currentIndex() == PageControl->count() - 1) {
        accept();
        return;
    }
    int step = 0;
    // EAbort means that the user has already been told, so it ends without a second message. Other
    // exceptions are shown, and in both cases the page stays.
    try {
        step = GetNextPageStep();
    } catch (const EAbort&) {
        step = 0;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        step = 0;
    }
    PageControl->setCurrentIndex(std::min(PageControl->currentIndex() + step, PageControl->count() - 1));
    // With a step of 0 the page does not change and currentChanged is not emitted, so the buttons
    // need this explicit refresh.
    UpdateActions();
}

// Leaves the entries already read in place; the next ReadSource clears them.
void TfrmImportWizard::btnBackClick() {
    PageControl->setCurrentIndex(std::max(0, PageControl->currentIndex() - GetPrevPageStep()));
    UpdateActions();
}

// Builds one filter per format in the same order as cbFormat, so the filter picked in the dialog
// also selects the format.
void TfrmImportWizard::btnBrowseClick() {
    QStringList filters;
    for (int i = 0; i < kImportSourceCount; ++i) {
        const auto source = static_cast<TImportSource>(i);
        QString pattern = QString::fromUtf8(ImportSourcePattern(source));
        // Qt separates the patterns within a filter by spaces and the filters by ";;". A pattern
        // such as "*.csv;*.txt" therefore becomes "*.csv *.txt".
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QString::fromUtf8(ImportSourceCaption(source)).section(QLatin1Char('('), 0, 0).trimmed() +
                       QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    // With no format chosen the index is -1, and the first filter is preselected.
    QString selected = filters.value(std::max(0, cbFormat->currentIndex()));
    const QString chosen = QFileDialog::getOpenFileName(this, kImportWizardTexts("ID_Import"), edtSource->text(),
                                                        filters.join(QStringLiteral(";;")), &selected);
    if (chosen.isEmpty()) return;
    edtSource->setText(chosen);
    const int index = static_cast<int>(filters.indexOf(selected));
    // If the returned filter is not in the list, the format chosen earlier is kept.
    if (index >= 0) cbFormat->setCurrentIndex(index);
}

// Called after the dialog has closed but while it still exists, since the folder is read from its
// combo. The target is set before the rights are checked, so the caller learns the chosen list
// even if the insertion is refused.
bool TfrmImportWizard::InsertImportedItems(TInfo2Items*& target) {
    TInfo2Items* list = TargetList();
    if (!list) return false;
    target = list;
    // Both the list and the folder that owns it must permit the insertion. A list without an owner
    // skips the second check, and the message then names the database instead of a folder.
    if (!FSession.MayInsertInto(*list, true) ||
        (list->GetOwner() && !FSession.Allowed(*list->GetOwner(), arModify | arInsert, 0, true))) {
        const QString name = QString::fromStdString(list->GetOwner() ? list->GetOwner()->ID : GetCurrentDatabaseName());
        MessageDlg(FormatText(kImportWizardTexts("txtNoInsertRight"), {name}), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
    switch (FSession.ImportEntries(*list, *FTmpCollection)) {
        case TChangeResult::Done:
            return true;
        case TChangeResult::ServerRefused: {
            // The hook may be empty; the message then has its title but no text.
            const auto& answer = ImportWizardHooks().LastServerResponse;
            MessageDlg(answer ? answer() : QString(), QMessageBox::Warning, QMessageBox::Ok, kImportWizardTexts("IDS_15"));
            return false;
        }
        default:
            return false;
    }
}

// Accepting closes without a question, and so does a forced closing of modal dialogs. Otherwise
// the user is asked, and any answer but Yes returns before TForm::done, which leaves the wizard
// open.
void TfrmImportWizard::done(int result) {
    if (!ClosingModalDialogs() && result != Accepted &&
        MessageDlg(kImportWizardTexts("IDS_0"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return;
    TForm::done(result);
}

// The target works both ways: a non-null list is preselected in place of the first folder, and
// InsertImportedItems replaces it with the folder the user chose. The result is true only when the
// session reports the insertion as done.
bool ShowImportWizard(TSession& session, TInfo2Items*& target) {
    TModalDialogScope modal;
    TfrmImportWizard frm(session, DialogParent());
    if (target) {
        const int index = IndexOfComboData(frm.cbGroup, target);
        frm.cbGroup->setCurrentIndex(index);
    }
    // An accepted dialog can still have an empty collection, for example after a failed or
    // cancelled read. Nothing is inserted then, and the caller's target stays as it was.
    if (frm.exec() != QDialog::Accepted || frm.Collection().Empty()) return false;
    return frm.InsertImportedItems(target);
}

}  // namespace nv
