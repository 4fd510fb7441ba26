// The entry editor's form: its texts, the fixed pages and their controls,
// the actions' enabled state and read-only mode.
#include "entries/EntryEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/model/Info2Item.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/AttachmentFiles.h"
#include "gui/EntryTexts.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The ids are keys that code builds or derives, so they can't be renamed alone. RetranslateUi
// looks up a tab's text by the object name of its page, and the entries of two combo boxes by a
// number appended to "ACM" and "KeepHistory". The %s in txtModPassword is filled through
// FormatText and has to survive any change of wording.
const TFormTexts kEntryEditorTexts(
    "TfrmNewModPasswd",
    {
        {"Caption", "Norvane"},
        {"txtModPassword", "Properties of %s"},
        {"txtReadOnly", "[Read Only]"},
        {"txtNewPassword", "New entry"},
        {"ids_Warning", "Warning"},
        {"IDS_0", "Please enter description for the entry."},
        {"IDS_111", "Please enter a text."},
        {"IDS_82",
         "Another entry with the same URL and user name already exists in the database. \nDo you really want to "
         "create the new entry?"},
        {"IDS_107", "Could not create the entry on server. Please refresh the view or reconnect to server."},
        {"IDS_102", "The entry has been modified. Are you sure you want to discard the changes?"},
        {"IDS_1a", "Error locking the item."},
        {"IDS_22", "<Default Browser>"},
        {"IDS_5A", "Hide virtual keyboard"},
        {"IDS_6A", "Show virtual keyboard"},
        {"IDS_86", "Description"},
        {"IDS_87", "User"},
        {"IDS_88", "Password"},
        {"IDS_89", "Default URL/File"},
        {"IDS_105", "Computer:"},
        {"IDS_117", "Command line"},
        {"IDS_95", "Expires"},
        {"IDS_96", "Comments"},
        {"IDS_103", "Expires on"},
        {"IDS_90", "Category"},
        {"IDS_108", "Content"},
        {"IDS_109", "URL"},
        {"IDS_134", "Key file"},
        {"IDS_135", "Key password"},
        {"IDS_11", "Never"},
        {"IDS_85", "Extend"},
        {"IDS_116", "Change icon"},
        {"IDS_118", "Generate"},
        {"IDS_119", "Open in browser"},
        {"IDS_39", "%d differences"},
        {"IDS_123", "N/A"},
        {"IDS_100", "%d characters"},
        {"strSCategory", "Category:"},
        {"strSImportance", "Importance:"},
        {"strSHigh", "High"},
        {"strSMedium", "Medium"},
        {"strSLow", "Low"},
        {"strSUsername", "User name"},
        {"IDS_Day1", "1 day"},
        {"IDS_Day5", "5 days"},
        {"IDS_Week1", "1 week"},
        {"IDS_Week2", "2 weeks"},
        {"IDS_Month1", "1 month"},
        {"IDS_Month3", "3 months"},
        {"IDS_Month6", "6 months"},
        {"IDS_Year1", "1 year"},
        // Pages and the bottom panel.
        {"tsGeneral", "General"},
        {"tsAdditional", "Additional"},
        {"tsURLs", "URLs"},
        {"tsFields", "Custom fields"},
        {"tsTANs", "TANs"},
        {"tsAttachments", "Attachments"},
        {"tsEncryptedFile", "Files"},
        {"tsHistory", "History"},
        {"tsConditional", "Conditional access"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"lblVKbd", "Show virtual keyboard"},
        // Additional page.
        {"chkSecondEye", "Use a second password"},
        {"btnSecondEye", "Change second password"},
        {"lblParamStr", "Command line parameters:"},
        {"ckbAutoComplete", "Auto-complete sequence:"},
        {"btnCompose", "Compose"},
        {"lblACM", "Auto-complete method:"},
        {"Label4", "Browser:"},
        {"chkDoAddon", "Use entry with browser add-ons"},
        {"chkSafeMode", "Protected sign-on in the embedded browser"},
        {"chkMarkAsSafe", "No password policies for this entry"},
        {"btnWebFormData", "Web form data..."},
        {"lblSecret", "2FA Secret:"},
        {"lblTOTP", "TOTP:"},
        {"ACM0", "Use global settings"},
        {"ACM1", "Clipboard I - Paste with Shift+Ins"},
        {"ACM2", "Clipboard II - Paste with Ctrl+V"},
        {"ACM3", "Keyboard input simulation"},
        {"ACM4", "Multi-Channel Obfuscation"},
        {"ACM5", "Windows Messaging I"},
        {"IDS_112", "Warning: old key will be replaced!"},
        {"IDS_113", "Enter a new key for 2-Factor Authentication:"},
        {"IDS_97", "Remove"},
        {"IDS_98", "Remove Second Password"},
        {"IDS_99",
         "The Second Password is used to prevent uncontrolled access to sensitive information of this Entry. If you "
         "remove your Second Password, this Entry will be accessible in normal mode."},
        // URLs page.
        {"lblAssociatedURLs", "Associate the entry with following URLs and Templates:"},
        {"acAddURL", "Add"},
        {"acDeleteURL", "Delete"},
        {"acClearURLs", "Clear"},
        // Custom fields.
        {"colName", "Name"},
        {"colValue", "Value"},
        {"acAddField", "Add field"},
        {"acEDitField", "Edit field"},
        {"acDeleteField", "Delete field"},
        {"acFieldUp", "Move up"},
        {"acFieldDown", "Move down"},
        {"btnMask", "Mask values"},
        {"IDS_8", "New field"},
        {"IDS_4", "This will delete the selected custom field (%s). Continue?"},
        // TANs.
        {"colNo", "No:"},
        {"colUsedOn", "Used On"},
        {"colAmount", "Amount"},
        {"colCCode", "Confirmation Code"},
        {"colComment", "Comment"},
        {"acAddTAN", "Add TAN"},
        {"acEditTAN", "Edit TAN"},
        {"acDeleteTAN", "Delete TAN"},
        {"acMarkAsUsed", "Mark TAN as used"},
        {"acMarkAsUnused", "Mark TAN as unused"},
        {"acImportTANs", "Import TANs"},
        {"acExportTANs", "Export TANs"},
        {"IDS_17", "Are you sure you want to delete the selected TAN(s)"},
        {"IDS_40", "List too long"},
        {"IDS_41", "Line too long"},
        {"FilterCSV", "CSV files (*.csv)"},
        {"FilterTXT", "TAN lists (*.txt)"},
        {"FilterXML", "XML files (*.xml)"},
        {"FilterAll", "All files (*)"},
        // Attachments and files.
        {"colPath", "Path on Disk"},
        {"colModified", "Last modified"},
        {"colSize", "Size"},
        {"acAddEntry", "Add attachment"},
        {"acDeleteEntry", "Delete attachment"},
        {"acEraseFile", "Delete from Disk"},
        {"acSaveToFile", "Extract to Disk"},
        {"acOpenEntry", "Open with default program"},
        {"acOpenInternal", "Open with Internal Viewer"},
        {"acEncFileAdd", "Add file"},
        {"acEncFileDelete", "Delete file"},
        {"acEncFileDecrypt", "Decrypt file"},
        {"FilterEncrypted", "Encrypted Files (*.pwde *.pwdz)"},
        {"FilterSelfDecrypting", "Self-Decrypting Files (*.exe)"},
        {"IDS_9",
         "Attachments not supported on the Server anymore!Please replace them with the new entry type \"Document\"."},
        {"IDS_23",
         "Attachments are deprecated and cannot exceed 250 KB in size. Please use instead of attachments the new "
         "entry type \"Document\"."},
        {"IDS_16", "Error loading attachment."},
        {"IDS_18", "Delete"},
        {"IDS_19", "Do not delete"},
        {"IDS_21", "Are you sure you want to delete the selected entry?"},
        {"IDS_24", "Attachment \"%s\" will be deleted."},
        {"IDS_25", "Are you sure you want to delete the selected entries?"},
        {"IDS_26", "%d attachments will be deleted."},
        {"IDS_29", "Are you sure you want to delete the selected file(s) from disk?"},
        {"IDS_30", "File \"%s\" will be deleted."},
        {"IDS_31", "%d files will be deleted."},
        {"IDS_32", "Erase from disk securely"},
        {"IDS_33", "Error deleting file from disk."},
        {"IDS_34", "%d files have been deleted from disk."},
        {"IDS_80", "Note: This attachment is too big.Please use the new type \"Document\" to store this file."},
        {"IDS_SelectFolder", "Select folder to save attachments to:"},
        {"IDS_35", "Do you want to replace the existing file \"%s\"?"},
        {"IDS_36", "Error saving attachment."},
        {"IDS_37", "%d attachments have been saved on disk."},
        {"IDS_48a", "Note that the extracted file(s) will remain on the disk in unprotected form!"},
        {"IDS_38", "Open containing folder"},
        {"IDS_54", "Error opening the attached file."},
        {"IDS_58", "Replace"},
        {"IDS_59", "Temporary"},
        {"IDS_61", "File \"%s\" exists in the original location."},
        {"IDS_61A", "Do you want to replace the existing file or open the attachment in a temporary folder?"},
        {"IDS_10a", "Could not find an icon to download."},
        // History.
        {"colVersion", "Version"},
        {"colChanges", "Changes"},
        {"colAuthor", "Author"},
        {"lblKeepHistory", "History:"},
        {"KeepHistory0", "Do not keep history"},
        {"KeepHistory1", "Keep changes history"},
        {"KeepHistory2", "Use global settings"},
        {"acDeleteVersion", "Delete"},
        {"acRestoreVersion", "Restore"},
        {"acCompare", "View Differences"},
        {"txtWanttoDelete", "Do you want to delete the selected item(s)?"},
        // Icon.
        {"acSelectIcon", "Select Icon..."},
        {"acLoadIconURL", "Load from URL"},
        {"acResetIcon", "Reset Icon"},
        // Conditional access.
        {"chkShowWarning", "Show the warning message on access"},
        {"lblWarningLevel", "Warning level:"},
        {"rbWarningLevel1", "Informational (popup notification )"},
        {"rbWarningLevel3", "Major (modal message box)"},
        {"rbWarningLevel4", "Critical (modal dialog box with the verification text):"},
        {"chkServerRqrd", "Allow access only while connected to the server"},
    });

// Positions in the small image list.
constexpr int kImageFile = 25;
constexpr int kImageAdd = 9;
constexpr int kImageEdit = 11;
constexpr int kImageDelete = 12;
constexpr int kImageUp = 40;
constexpr int kImageDown = 41;
constexpr int kImageImport = 22;
constexpr int kImageExport = 21;
constexpr int kImageCopy = 20;
constexpr int kImageMaskedEye = 54;

// Builds a flat list for one of the pages. Rows can't be edited in place, so changes come from the
// actions' code. The header is made clickable because sectionClicked is emitted only for clickable
// sections; Qt's own sorting stays off, and pages that sort do it in their own handler.
QTreeWidget* NewList(QWidget* parent, const char* name, int columns, bool multi) {
    auto* list = NewNamed<QTreeWidget>(parent, name);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    return list;
}

QToolBar* NewToolBar(QWidget* parent, const char* name) {
    auto* bar = NewNamed<QToolBar>(parent, name);
    bar->setIconSize(QSize(18, 18));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

QToolButton* NewMaskButton(QWidget* parent, const char* name) {
    auto* button = NewNamed<QToolButton>(parent, name);
    button->setAutoRaise(true);
    button->setProperty("Tag", 1);
    return button;
}

}  // namespace

const TFormTexts& EditorTexts() {
    return kEntryEditorTexts;
}

QString EditorText(std::string_view id) {
    return kEntryEditorTexts(id);
}

// Looks in the texts of TdmStorage, not in this form's table, so ids from kEntryEditorTexts don't
// apply here.
QString StorageText(std::string_view id) {
    return Tr("TdmStorage", id);
}

// Gives an empty icon while dmStorage or its image list doesn't exist, so that actions can be
// built without it and simply show no picture.
QIcon SmallImage(int index) {
    return dmStorage && dmStorage->svgSmall ? dmStorage->svgSmall->Icon(index) : QIcon();
}

// A TDateTime counts days from 1899-12-30, with the time of day as the fraction. The fraction is
// dropped here: 45000.75 gives day 45000, which is 2023-03-15.
QDate ToQDate(TDateTime value) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(value)));
}

// The result is a whole number, meaning midnight of that day. An invalid date gives 0, because
// daysTo() returns 0 for it, and 0 can't be told apart from 1899-12-30 itself.
TDateTime FromQDate(const QDate& date) {
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date));
}

QDateTime ToQDateTime(TDateTime value) {
    const double day = std::floor(value);
    // The fraction is rounded to the nearest millisecond, since a double rarely hits one exactly:
    // 0.75 gives 64800000 ms. A fraction just below 1 can round up to the full 86400000; adding
    // the amount to midnight carries that into the next day, which a QTime couldn't hold.
    const auto ms = static_cast<qint64>(std::llround((value - day) * 86400000.0));
    return QDateTime(ToQDate(value), QTime(0, 0)).addMSecs(ms);
}

// Reverses ToQDateTime to the millisecond: 18:00 is 64800000 ms after midnight, and divided by
// 86400000 this gives the fraction 0.75 that is added to the day number.
TDateTime FromQDateTime(const QDateTime& value) {
    return FromQDate(value.date()) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QString LocaleDateTimeText(TDateTime value) {
    const QDateTime dt = ToQDateTime(value);
    // A time of exactly midnight is taken as a value without a time, so it shows the date alone. A
    // moment that really fell on midnight looks the same.
    if (dt.time() == QTime(0, 0)) return DateDisplayText(dt.date());
    return DateTimeDisplayText(dt);
}

// A field the item doesn't have reads as an empty string, so callers needn't check the count
// first. They can't tell a missing field from an empty one, and the index is expected to be 0 or
// more.
std::string FieldValue(const TInfo2Item& item, int index) {
    return index < item.Fields.Count() ? item.Fields[index].GetValue() : std::string();
}

// Adds fields until the index exists, so that a high field can be set on a short item. With three
// fields and index 5, fields 3, 4 and 5 are added and 5 gets the value, while 3 and 4 stay as
// Add() made them. Unlike FieldValue, this changes the item's field count.
void SetFieldValue(TInfo2Item& item, int index, std::string_view value) {
    while (item.Fields.Count() <= index) item.Fields.Add();
    item.Fields[index].SetValue(value);
}

// One state for the whole program, created on the first call and handed out by reference. A sort
// order stored in it outlives the editor that set it and is seen by the next one. The TAN list has
// its own state below, so the two lists don't disturb each other.
TEditorSortState& FieldSortState() {
    static TEditorSortState state;
    return state;
}

TEditorSortState& TANSortState() {
    static TEditorSortState state;
    return state;
}

namespace {
IEntryEditorHost g_DefaultHost;
// Null stands for "no host set" and makes EntryEditorHost() fall back to the default object above,
// so callers get a usable reference in both cases.
IEntryEditorHost* g_Host = nullptr;
}  // namespace

IEntryEditorHost& EntryEditorHost() {
    return g_Host ? *g_Host : g_DefaultHost;
}

// Only the pointer is kept and nothing is freed here. The host has to stay alive until another
// one, or null, is set; null brings the default host back.
void SetEntryEditorHost(IEntryEditorHost* host) {
    g_Host = host;
}

// A single table shared by every editor. Its entries may be unset: lblVKbdClick tests the two
// keyboard callbacks before it calls them, and other users should do the same.
TEntryEditorDialogs& EntryEditorDialogs() {
    static TEntryEditorDialogs dialogs;
    return dialogs;
}

// Builds the form in a fixed order: task dialog and timers, pages, bottom panel, layout, then the
// texts. FConstructed stays false until the controls exist, which keeps eventFilter away from
// pointers not yet set. The controls get no captions on the way; RetranslateUi at the end fills
// them in.
TfrmNewModPasswd::TfrmNewModPasswd(TPassFile* db, QWidget* parent) : TForm(parent), FDb(db) {
    setObjectName(QStringLiteral("frmNewModPasswd"));
    setSizeGripEnabled(true);
    TaskDialog = new TTaskDialog(this);
    TaskDialog->setObjectName(QStringLiteral("TaskDialog"));
    // Passes the click on to dmStorage, which is looked up at the time of the click and may be
    // null; then the click has no further effect.
    connect(TaskDialog, &TTaskDialog::VerificationClicked, this, [](TTaskDialog* sender) {
        if (dmStorage) dmStorage->TaskDialogVerificationClicked(sender);
    });
    TimerPasswordStrength = new QTimer(this);
    TimerPasswordStrength->setObjectName(QStringLiteral("TimerPasswordStrength"));
    // Single shot with a 100 ms delay: starting it again before it fires pushes the timeout back,
    // so a quick run of changes ends in one call of the handler rather than one for each change.
    // It isn't started here.
    TimerPasswordStrength->setSingleShot(true);
    TimerPasswordStrength->setInterval(100);
    connect(TimerPasswordStrength, &QTimer::timeout, this, &TfrmNewModPasswd::TimerPasswordStrengthTimer);
    TimerTOTP = new QTimer(this);
    TimerTOTP->setObjectName(QStringLiteral("TimerTOTP"));
    // Repeats once a second while it runs, but is only set up here; the constructor doesn't start
    // it.
    TimerTOTP->setInterval(1000);
    connect(TimerTOTP, &QTimer::timeout, this, &TfrmNewModPasswd::TimerTOTPTimer);

    // Must come before the layout below, which places the PageControl that this call creates, and
    // before the event filter is put on the attachment list's viewport.
    CreatePages();

    pnlBottom = NewNamed<QWidget>(this, "pnlBottom");
    lblVKbd = NewNamed<QLabel>(pnlBottom, "lblVKbd");
    lblVKbd->setTextFormat(Qt::PlainText);
    lblVKbd->setCursor(Qt::PointingHandCursor);
    // Tag holds the state of the link: 0 while the keyboard is hidden, 1 while it is shown.
    // lblVKbdClick flips it, and RetranslateUi reads it to choose between the "Show" and "Hide"
    // texts.
    lblVKbd->setProperty("Tag", 0);
    QPalette linkPal = lblVKbd->palette();
    linkPal.setColor(QPalette::WindowText, linkPal.color(QPalette::Link));
    lblVKbd->setPalette(linkPal);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release on it and calls
    // lblVKbdClick.
    lblVKbd->installEventFilter(this);
    btnOK = NewNamed<QPushButton>(pnlBottom, "btnOK");
    // Enter presses this button from most controls. The TAN list is the exception: eventFilter
    // takes the default away while that list has the focus.
    btnOK->setDefault(true);
    btnOK->setMinimumSize(88, 26);
    btnCancel = NewNamed<QPushButton>(pnlBottom, "btnCancel");
    // Push buttons in a dialog are auto-default unless told otherwise and take over Enter once
    // focused. The same is switched off for the buttons on the Additional page, so that Enter
    // keeps belonging to OK.
    btnCancel->setAutoDefault(false);
    btnCancel->setMinimumSize(88, 26);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(8, 8, 8, 8);
    bottom->addWidget(lblVKbd);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(PageControl, 1);
    layout->addWidget(pnlBottom);

    // FormCreate: the first page, the browsers, the drop target.
    PageControl->setCurrentIndex(0);
    lvAttachments->setAcceptDrops(true);
    lvAttachments->viewport()->setAcceptDrops(true);
    // Mouse and drag events of a scrolling view arrive at its viewport, not at the view itself, so
    // the filter sits there. eventFilter compares against this same viewport.
    lvAttachments->viewport()->installEventFilter(this);
    resize(560, 600);
    // From here on eventFilter acts on events. Everything it touches, except the entry icon which
    // it tests for null, has been created by now.
    FConstructed = true;
    RetranslateUi();
}

TfrmNewModPasswd::~TfrmNewModPasswd() {
    // Both timers stop first, so that neither handler can run while the editor is being taken
    // down. The timer objects themselves are children of the form and are freed by Qt.
    TimerTOTP->stop();
    TimerPasswordStrength->stop();
    // Opened attachments go with the editor.
    WipeAttachmentTempFolder();
}

// Makes an action owned by the form and ties it to a member function. Toolbars, menus and double
// clicks share these actions, so each way in gets the same exception handling and the same refresh
// afterwards. The name becomes the object name and should match a text id.
QAction* TfrmNewModPasswd::NewAction(const char* name, int image, void (TfrmNewModPasswd::*handler)()) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setIcon(SmallImage(image));
    connect(action, &QAction::triggered, this, [this, handler] {
        try {
            (this->*handler)();
        } catch (const EAbort&) {
            // Already reported.
        }
        // Runs after a normal return and also after an EAbort, since a handler may have changed
        // rows before it gave up. Another type of exception leaves the lambda before this line.
        UpdateActions();
    });
    return action;
}

// Creates the tab control and its pages. The General page is built here as an empty scroll area
// whose rows are added later; the remaining pages come from one method each. Tabs are added
// without text, and RetranslateUi names them by the object name of their page.
void TfrmNewModPasswd::CreatePages() {
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    tsGeneral = NewNamed<QWidget>(PageControl, "tsGeneral");
    lbGeneral = NewNamed<QScrollArea>(tsGeneral, "lbGeneral");
    lbGeneral->setWidgetResizable(true);
    lbGeneral->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns and frees it.
    FRowsHost = new QWidget;
    FRowsHost->setObjectName(QStringLiteral("lbGeneralRows"));
    FRowsLayout = new QVBoxLayout(FRowsHost);
    FRowsLayout->setContentsMargins(0, 0, 0, 8);
    FRowsLayout->setSpacing(0);
    // The stretch takes up the space left over and keeps the rows at the top. Rows have to be
    // inserted before it; one added after it would sink to the bottom of the page.
    FRowsLayout->addStretch(1);
    lbGeneral->setWidget(FRowsHost);
    auto* general = new QVBoxLayout(tsGeneral);
    general->setContentsMargins(0, 0, 0, 0);
    general->addWidget(lbGeneral);
    PageControl->addTab(tsGeneral, QString());

    // The three icon actions live in a popup menu and not on a toolbar. A left click on the
    // entry's icon triggers the first of them directly, through eventFilter.
    acSelectIcon = NewAction("acSelectIcon", 0, &TfrmNewModPasswd::acSelectIconExecute);
    acLoadIconURL = NewAction("acLoadIconURL", 0, &TfrmNewModPasswd::acLoadIconURLExecute);
    acResetIcon = NewAction("acResetIcon", 0, &TfrmNewModPasswd::acResetIconExecute);
    popSelectIcon = NewNamed<QMenu>(this, "popSelectIcon");
    popSelectIcon->addAction(acSelectIcon);
    popSelectIcon->addAction(acLoadIconURL);
    popSelectIcon->addAction(acResetIcon);
    // This menu and the next are created empty; their entries are not filled in here.
    popExtendExpiry = NewNamed<QMenu>(this, "popExtendExpiry");
    pmInsertField = NewNamed<QMenu>(this, "pmInsertField");

    // A braced list is evaluated from left to right, so the pages are created and shown in this
    // order. Elsewhere in this code a page is found by its widget and not by a number, apart from
    // the first tab, which the constructor selects.
    for (QWidget* page : {CreateAdditionalPage(), CreateURLsPage(), CreateFieldsPage(), CreateTANsPage(),
                          CreateAttachmentsPage(), CreateEncryptedFilePage(), CreateHistoryPage(),
                          CreateConditionalPage()})
        PageControl->addTab(page, QString());
}

// Lays the page out as a grid with labels in column 0 and controls in column 1. The counter row
// moves on only with the last item of a line: a label uses row, and the control beside it uses
// row++. Forgetting the ++ puts the next line on top of this one.
QWidget* TfrmNewModPasswd::CreateAdditionalPage() {
    tsAdditional = NewNamed<QWidget>(PageControl, "tsAdditional");
    auto* grid = new QGridLayout(tsAdditional);
    grid->setContentsMargins(12, 12, 12, 12);
    int row = 0;
    pnlSecondEye = NewNamed<QWidget>(tsAdditional, "pnlSecondEye");
    chkSecondEye = NewNamed<QCheckBox>(pnlSecondEye, "chkSecondEye");
    btnSecondEye = NewNamed<QPushButton>(pnlSecondEye, "btnSecondEye");
    btnSecondEye->setAutoDefault(false);
    auto* eye = new QHBoxLayout(pnlSecondEye);
    eye->setContentsMargins(0, 0, 0, 0);
    eye->addWidget(chkSecondEye);
    eye->addStretch(1);
    eye->addWidget(btnSecondEye);
    grid->addWidget(pnlSecondEye, row++, 0, 1, 2);
    // Uses clicked, which reports the user's action only. Setting the box from code, for instance
    // while loading an entry, doesn't start the handler.
    connect(chkSecondEye, &QCheckBox::clicked, this, &TfrmNewModPasswd::chkSecondEyeClick);
    connect(btnSecondEye, &QPushButton::clicked, this, &TfrmNewModPasswd::btnSecondEyeClick);

    grid->addWidget(NewNamed<QLabel>(tsAdditional, "lblParamStr"), row, 0);
    edtParamStr = NewNamed<QLineEdit>(tsAdditional, "edtParamStr");
    QAction* insert = edtParamStr->addAction(SmallImage(kImageAdd), QLineEdit::TrailingPosition);
    connect(insert, &QAction::triggered, this, &TfrmNewModPasswd::edtParamStrRightButtonClick);
    grid->addWidget(edtParamStr, row++, 1);

    ckbAutoComplete = NewNamed<QCheckBox>(tsAdditional, "ckbAutoComplete");
    connect(ckbAutoComplete, &QCheckBox::clicked, this, &TfrmNewModPasswd::ckbAutoCompleteClick);
    grid->addWidget(ckbAutoComplete, row, 0);
    auto* sequenceRow = new QHBoxLayout;
    cbAutoComplete = NewNamed<QComboBox>(tsAdditional, "cbAutoComplete");
    btnCompose = NewNamed<QPushButton>(tsAdditional, "btnCompose");
    btnCompose->setAutoDefault(false);
    connect(btnCompose, &QPushButton::clicked, this, &TfrmNewModPasswd::btnComposeClick);
    sequenceRow->addWidget(cbAutoComplete, 1);
    sequenceRow->addWidget(btnCompose);
    grid->addLayout(sequenceRow, row++, 1);

    lblACM = NewNamed<QLabel>(tsAdditional, "lblACM");
    cbACM = NewNamed<QComboBox>(tsAdditional, "cbACM");
    // Adds six empty entries as places for the texts ACM0 to ACM5, which RetranslateUi writes by
    // index. The number here and the loop there have to agree, and the position of an entry is
    // what links it to its text.
    for (int i = 0; i < 6; ++i) cbACM->addItem(QString());
    grid->addWidget(lblACM, row, 0);
    grid->addWidget(cbACM, row++, 1);
    Label4 = NewNamed<QLabel>(tsAdditional, "Label4");
    cbBrowser1 = NewNamed<QComboBox>(tsAdditional, "cbBrowser1");
    grid->addWidget(Label4, row, 0);
    grid->addWidget(cbBrowser1, row++, 1);
    // The browsers: the default one first, then the program's browser list.
    cbBrowser1->addItem(QString());
    // Item 0 is the default browser, so positions are shifted by one against the browser list:
    // BrowserList entry 0 is item 1 in the box, and entry i is item i + 1. Code that reads or sets
    // the current index must allow for that.
    for (int i = 0; i < BrowserList().Count(); ++i) cbBrowser1->addItem(QString::fromStdString(BrowserList().Names(i)));

    chkDoAddon = NewNamed<QCheckBox>(tsAdditional, "chkDoAddon");
    btnWebFormData = NewNamed<QPushButton>(tsAdditional, "btnWebFormData");
    btnWebFormData->setAutoDefault(false);
    connect(btnWebFormData, &QPushButton::clicked, this, &TfrmNewModPasswd::btnWebFormDataClick);
    // Uses toggled and not clicked, so btnWebFormData is also enabled or disabled when code sets
    // the box. UpdateActions reads the new state of the box.
    connect(chkDoAddon, &QCheckBox::toggled, this, [this] { UpdateActions(); });
    auto* addon = new QHBoxLayout;
    addon->addWidget(chkDoAddon, 1);
    addon->addWidget(btnWebFormData);
    grid->addLayout(addon, row++, 0, 1, 2);
    chkSafeMode = NewNamed<QCheckBox>(tsAdditional, "chkSafeMode");
    grid->addWidget(chkSafeMode, row++, 0, 1, 2);
    chkMarkAsSafe = NewNamed<QCheckBox>(tsAdditional, "chkMarkAsSafe");
    grid->addWidget(chkMarkAsSafe, row++, 0, 1, 2);

    lblSecret = NewNamed<QLabel>(tsAdditional, "lblSecret");
    edtSecret = NewNamed<TPasswordEditXP>(tsAdditional, "edtSecret");
    // Kept as a member because SetReadOnlyMode hides it. It is an action inside the edit and not a
    // QPushButton, so the loop there that disables buttons doesn't reach it.
    edtSecretButton = edtSecret->addAction(SmallImage(kImageEdit), QLineEdit::TrailingPosition);
    edtSecretButton->setObjectName(QStringLiteral("edtSecretRightButton"));
    connect(edtSecretButton, &QAction::triggered, this, &TfrmNewModPasswd::edtSecretRightButtonClick);
    // textChanged also fires when code sets the text, so filling in a stored secret runs
    // edtSecretChange as typing does.
    connect(edtSecret, &QLineEdit::textChanged, this, &TfrmNewModPasswd::edtSecretChange);
    grid->addWidget(lblSecret, row, 0);
    grid->addWidget(edtSecret, row++, 1);
    lblTOTP = NewNamed<QLabel>(tsAdditional, "lblTOTP");
    edtTOTP = NewNamed<QLineEdit>(tsAdditional, "edtTOTP");
    // The code is displayed and copied, not typed. Read-only still lets the user select the text,
    // and the copy action inside the edit keeps working.
    edtTOTP->setReadOnly(true);
    QAction* copy = edtTOTP->addAction(SmallImage(kImageCopy), QLineEdit::TrailingPosition);
    connect(copy, &QAction::triggered, this, &TfrmNewModPasswd::edtTOTPRightButtonClick);
    grid->addWidget(lblTOTP, row, 0);
    grid->addWidget(edtTOTP, row++, 1);
    // After the last row++ the counter points at the first unused row, here 10 after rows 0 to 9.
    // Giving that empty row the stretch pushes the controls to the top instead of spreading them
    // over the page.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return tsAdditional;
}

// Builds the list of associated URLs with its toolbar below. The layout is kept in a member, where
// the other toolbar pages use a local variable, so that it can be reached after this method
// returns.
QWidget* TfrmNewModPasswd::CreateURLsPage() {
    tsURLs = NewNamed<QWidget>(PageControl, "tsURLs");
    FURLsLayout = new QVBoxLayout(tsURLs);
    FURLsLayout->setContentsMargins(8, 8, 8, 8);
    lblAssociatedURLs = NewNamed<QLabel>(tsURLs, "lblAssociatedURLs");
    lblAssociatedURLs->setWordWrap(true);
    lbURLs = NewNamed<QListWidget>(tsURLs, "lbURLs");
    lbURLs->setFont(QFont(QStringLiteral("Courier New"), 10));
    // Delete depends on the selection, so a change of selection has to refresh the actions at
    // once.
    connect(lbURLs, &QListWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    acAddURL = NewAction("acAddURL", kImageAdd, &TfrmNewModPasswd::acAddURLExecute);
    acDeleteURL = NewAction("acDeleteURL", kImageDelete, &TfrmNewModPasswd::acDeleteURLExecute);
    acClearURLs = NewAction("acClearURLs", kImageDelete, &TfrmNewModPasswd::acClearURLsExecute);
    auto* bar = NewToolBar(tsURLs, "tbURLs");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(acAddURL);
    bar->addAction(acDeleteURL);
    bar->addAction(acClearURLs);
    FURLsLayout->addWidget(lblAssociatedURLs);
    FURLsLayout->addWidget(lbURLs, 1);
    FURLsLayout->addWidget(bar);
    return tsURLs;
}

// Builds the custom fields page. The list has three columns, but the last is hidden and carries
// the plain value, which lets the visible Value column show something else while masked. Code that
// changes a value has both columns to think of.
QWidget* TfrmNewModPasswd::CreateFieldsPage() {
    tsFields = NewNamed<QWidget>(PageControl, "tsFields");
    lvFields = NewList(tsFields, "lvFields", 3, false);
    lvFields->hideColumn(2);  // the plain value
    lvFields->setColumnWidth(0, 104);
    connect(lvFields, &QTreeWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    // itemChanged reports changes made by code as well as by the user. Since these rows can't be
    // edited in place, the handler is reached through code that writes to a row.
    connect(lvFields, &QTreeWidget::itemChanged, this, &TfrmNewModPasswd::lvFieldsChange);
    // Goes through the action and not straight to the handler, so a double click gets the same
    // EAbort handling and the same refresh as the toolbar button.
    connect(lvFields, &QTreeWidget::itemDoubleClicked, this, [this] { acEDitField->trigger(); });
    connect(lvFields->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortRows(lvFields, column, false); });
    acAddField = NewAction("acAddField", kImageAdd, &TfrmNewModPasswd::acAddFieldExecute);
    acEDitField = NewAction("acEDitField", kImageEdit, &TfrmNewModPasswd::acEditFieldExecute);
    acDeleteField = NewAction("acDeleteField", kImageDelete, &TfrmNewModPasswd::acDeleteFieldExecute);
    acFieldUp = NewAction("acFieldUp", kImageUp, &TfrmNewModPasswd::acFieldUpExecute);
    acFieldDown = NewAction("acFieldDown", kImageDown, &TfrmNewModPasswd::acFieldDownExecute);
    btnMaskField = NewMaskButton(tsFields, "btnMaskField");
    connect(btnMaskField, &QToolButton::clicked, this, &TfrmNewModPasswd::btnMaskFieldClick);
    auto* bar = NewToolBar(tsFields, "tbFields");
    for (QAction* a : {acAddField, acEDitField, acDeleteField}) bar->addAction(a);
    bar->addSeparator();
    bar->addAction(acFieldUp);
    bar->addAction(acFieldDown);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar, 1);
    barRow->addWidget(btnMaskField);
    auto* layout = new QVBoxLayout(tsFields);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvFields, 1);
    layout->addLayout(barRow);
    return tsFields;
}

// Builds the TAN page. Several rows may be selected, so deleting and marking work on a group,
// while editing needs exactly one row; UpdateActions enforces both.
QWidget* TfrmNewModPasswd::CreateTANsPage() {
    tsTANs = NewNamed<QWidget>(PageControl, "tsTANs");
    lvTANs = NewList(tsTANs, "lvTANs", 6, true);
    // One width for each of the six columns, in the order of the captions set by RetranslateUi.
    // They are starting values: a column too narrow for its translated caption is widened there.
    const int widths[] = {45, 80, 100, 60, 90, 169};
    for (int i = 0; i < 6; ++i) lvTANs->setColumnWidth(i, widths[i]);
    connect(lvTANs, &QTreeWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    // The selection can hold several rows and the entry may be read-only. The action is disabled
    // in both cases, and the check makes a double click do nothing then.
    connect(lvTANs, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (acEditTAN->isEnabled()) acEditTAN->trigger();
    });
    connect(lvTANs->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortRows(lvTANs, column, true); });
    // Lets eventFilter see the list gain and lose the focus, which is when it moves the default
    // state away from OK and back.
    lvTANs->installEventFilter(this);
    acAddTAN = NewAction("acAddTAN", kImageAdd, &TfrmNewModPasswd::acAddTANExecute);
    acEditTAN = NewAction("acEditTAN", kImageEdit, &TfrmNewModPasswd::acEditTANExecute);
    acDeleteTAN = NewAction("acDeleteTAN", kImageDelete, &TfrmNewModPasswd::acDeleteTANExecute);
    acMarkAsUsed = NewAction("acMarkAsUsed", 0, &TfrmNewModPasswd::acMarkAsUsedExecute);
    acMarkAsUnused = NewAction("acMarkAsUnused", 0, &TfrmNewModPasswd::acMarkAsUnusedExecute);
    acImportTANs = NewAction("acImportTANs", kImageImport, &TfrmNewModPasswd::acImportTANsExecute);
    acExportTANs = NewAction("acExportTANs", kImageExport, &TfrmNewModPasswd::acExportTANsExecute);
    // With this policy Qt shows the list's own actions as its context menu. The two marking
    // actions are offered there and are not on the toolbar.
    lvTANs->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvTANs->addActions({acMarkAsUsed, acMarkAsUnused});
    btnMaskTans = NewMaskButton(tsTANs, "btnMaskTans");
    connect(btnMaskTans, &QToolButton::clicked, this, &TfrmNewModPasswd::btnMaskTansClick);
    auto* bar = NewToolBar(tsTANs, "tbTANs");
    for (QAction* a : {acAddTAN, acEditTAN, acDeleteTAN}) bar->addAction(a);
    bar->addSeparator();
    bar->addAction(acImportTANs);
    bar->addAction(acExportTANs);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar, 1);
    barRow->addWidget(btnMaskTans);
    auto* layout = new QVBoxLayout(tsTANs);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvTANs, 1);
    layout->addLayout(barRow);
    return tsTANs;
}

// Builds the attachments page. Dropping files in and dragging attachments out isn't set up here:
// the constructor enables drops, and eventFilter recognises both gestures on the list's viewport.
QWidget* TfrmNewModPasswd::CreateAttachmentsPage() {
    tsAttachments = NewNamed<QWidget>(PageControl, "tsAttachments");
    lvAttachments = NewList(tsAttachments, "lvAttachments", 2, true);
    lvAttachments->setColumnWidth(0, 104);
    connect(lvAttachments, &QTreeWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    acAddEntry = NewAction("acAddEntry", kImageAdd, &TfrmNewModPasswd::acAddEntryExecute);
    acDeleteEntry = NewAction("acDeleteEntry", kImageDelete, &TfrmNewModPasswd::acDeleteEntryExecute);
    acEraseFile = NewAction("acEraseFile", kImageDelete, &TfrmNewModPasswd::acEraseFileExecute);
    acSaveToFile = NewAction("acSaveToFile", kImageExport, &TfrmNewModPasswd::acSaveToFileExecute);
    acOpenEntry = NewAction("acOpenEntry", 0, &TfrmNewModPasswd::acOpenEntryExecute);
    acOpenInternal = NewAction("acOpenInternal", 0, &TfrmNewModPasswd::acOpenInternalExecute);
    lvAttachments->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvAttachments->addActions({acOpenInternal, acOpenEntry});
    auto* bar = NewToolBar(tsAttachments, "tbAttachments");
    bar->addAction(acAddEntry);
    bar->addAction(acDeleteEntry);
    bar->addSeparator();
    bar->addAction(acEraseFile);
    bar->addSeparator();
    bar->addAction(acSaveToFile);
    auto* open = NewNamed<QToolButton>(tsAttachments, "btnAttachOpen");
    // The button itself opens the internal viewer, while its arrow offers the viewer and the
    // default program. As the default action, acOpenInternal also gives the button its icon, text
    // and enabled state.
    open->setDefaultAction(acOpenInternal);
    auto* openMenu = new QMenu(open);
    openMenu->addAction(acOpenInternal);
    openMenu->addAction(acOpenEntry);
    open->setMenu(openMenu);
    open->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(open);
    auto* layout = new QVBoxLayout(tsAttachments);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvAttachments, 1);
    layout->addWidget(bar);
    return tsAttachments;
}

// Builds the page for files. The list allows a single selection, so UpdateActions needs only to
// know whether a row is selected, and the handlers deal with at most one file.
QWidget* TfrmNewModPasswd::CreateEncryptedFilePage() {
    tsEncryptedFile = NewNamed<QWidget>(PageControl, "tsEncryptedFile");
    lvEncFiles = NewList(tsEncryptedFile, "lvEncFiles", 4, false);
    const int widths[] = {87, 200, 120, 100};
    for (int i = 0; i < 4; ++i) lvEncFiles->setColumnWidth(i, widths[i]);
    connect(lvEncFiles, &QTreeWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    acEncFileAdd = NewAction("acEncFileAdd", kImageAdd, &TfrmNewModPasswd::acEncFileAddExecute);
    acEncFileDelete = NewAction("acEncFileDelete", kImageDelete, &TfrmNewModPasswd::acEncFileDeleteExecute);
    acEncFileDecrypt = NewAction("acEncFileDecrypt", kImageFile, &TfrmNewModPasswd::acEncFileDecryptExecute);
    auto* bar = NewToolBar(tsEncryptedFile, "tbEncFiles");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : {acEncFileAdd, acEncFileDelete, acEncFileDecrypt}) bar->addAction(a);
    auto* layout = new QVBoxLayout(tsEncryptedFile);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvEncFiles, 1);
    layout->addWidget(bar);
    return tsEncryptedFile;
}

// Builds the history page: the choice of how changes are kept, the list of versions, and the
// actions for them. Several versions can be selected at once, and a double click compares.
QWidget* TfrmNewModPasswd::CreateHistoryPage() {
    tsHistory = NewNamed<QWidget>(PageControl, "tsHistory");
    lvHistory = NewList(tsHistory, "lvHistory", 3, true);
    lvHistory->setColumnWidth(0, 130);
    lvHistory->setColumnWidth(1, 200);
    connect(lvHistory, &QTreeWidget::itemSelectionChanged, this, &TfrmNewModPasswd::UpdateActions);
    connect(lvHistory, &QTreeWidget::itemDoubleClicked, this, [this] { acCompare->trigger(); });
    acDeleteVersion = NewAction("acDeleteVersion", kImageDelete, &TfrmNewModPasswd::acDeleteVersionExecute);
    acRestoreVersion = NewAction("acRestoreVersion", kImageUp, &TfrmNewModPasswd::acRestoreVersionExecute);
    acCompare = NewAction("acCompare", 0, &TfrmNewModPasswd::acCompareExecute);
    auto* bar = NewToolBar(tsHistory, "tbHistory");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : {acDeleteVersion, acRestoreVersion, acCompare}) bar->addAction(a);
    cbKeepHistory = NewNamed<QComboBox>(tsHistory, "cbKeepHistory");
    // Places for KeepHistory0 to KeepHistory2, written by RetranslateUi in a loop of the same
    // length. The position ties an entry to its text, so reordering means changing the ids too.
    for (int i = 0; i < 3; ++i) cbKeepHistory->addItem(QString());
    auto* keep = new QHBoxLayout;
    keep->addWidget(NewNamed<QLabel>(tsHistory, "lblKeepHistory"));
    keep->addWidget(cbKeepHistory, 1);
    auto* layout = new QVBoxLayout(tsHistory);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(keep);
    layout->addWidget(lvHistory, 1);
    layout->addWidget(bar);
    return tsHistory;
}

// Builds the page with the warning shown on access and the server condition. The edit for the
// verification text belongs to the critical level and stands directly below its button.
QWidget* TfrmNewModPasswd::CreateConditionalPage() {
    tsConditional = NewNamed<QWidget>(PageControl, "tsConditional");
    chkShowWarning = NewNamed<QCheckBox>(tsConditional, "chkShowWarning");
    connect(chkShowWarning, &QCheckBox::clicked, this, &TfrmNewModPasswd::chkShowWarningClick);
    memWarningMessage = NewNamed<QPlainTextEdit>(tsConditional, "memWarningMessage");
    lblWarningLevel = NewNamed<QLabel>(tsConditional, "lblWarningLevel");
    rbWarningLevel1 = NewNamed<QRadioButton>(tsConditional, "rbWarningLevel1");
    rbWarningLevel3 = NewNamed<QRadioButton>(tsConditional, "rbWarningLevel3");
    rbWarningLevel4 = NewNamed<QRadioButton>(tsConditional, "rbWarningLevel4");
    // Radio buttons with the same parent exclude one another, and checking one from the start
    // means that some level is chosen from then on. The names go 1, 3, 4: there is no button for a
    // level 2, so a level can't be used as a position.
    rbWarningLevel1->setChecked(true);
    edtWarningVerification = NewNamed<QLineEdit>(tsConditional, "edtWarningVerification");
    chkServerRqrd = NewNamed<QCheckBox>(tsConditional, "chkServerRqrd");
    auto* layout = new QVBoxLayout(tsConditional);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(chkShowWarning);
    layout->addWidget(memWarningMessage, 1);
    layout->addWidget(lblWarningLevel);
    layout->addWidget(rbWarningLevel1);
    layout->addWidget(rbWarningLevel3);
    layout->addWidget(rbWarningLevel4);
    layout->addWidget(edtWarningVerification);
    layout->addSpacing(8);
    layout->addWidget(chkServerRqrd);
    return tsConditional;
}

// Writes the texts in the current language. It can run again at any time after construction, so it
// replaces texts and never adds items or columns. It reads controls of every page without checks
// and therefore needs CreatePages to have finished.
void TfrmNewModPasswd::RetranslateUi() {
    ApplyFormTexts(this, kEntryEditorTexts);
    // The object name of a page is its text id, for example "tsURLs" gives "URLs". A new page
    // needs an entry of that name in the table.
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->setTabText(i, kEntryEditorTexts(PageControl->widget(i)->objectName().toStdString()));
    for (int i = 0; i < 6; ++i) cbACM->setItemText(i, kEntryEditorTexts("ACM" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) cbKeepHistory->setItemText(i, kEntryEditorTexts("KeepHistory" + std::to_string(i)));
    // Only the first entry is translated; the rest are browser names taken over as they are.
    cbBrowser1->setItemText(0, kEntryEditorTexts("IDS_22"));
    // The third label is empty because it belongs to the hidden column with the plain value.
    lvFields->setHeaderLabels({kEntryEditorTexts("colName"), kEntryEditorTexts("colValue"), QString()});
    lvTANs->setHeaderLabels({kEntryEditorTexts("colNo"), kEntryEditorTexts("colValue"), kEntryEditorTexts("colUsedOn"), kEntryEditorTexts("colAmount"),
                             kEntryEditorTexts("colCCode"), kEntryEditorTexts("colComment")});
    // Column 3 is the amount, and its caption is aligned to the right. The file list below does
    // the same for its column 3, the size.
    lvTANs->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lvAttachments->setHeaderLabels({kEntryEditorTexts("colName"), kEntryEditorTexts("colPath")});
    lvEncFiles->setHeaderLabels({kEntryEditorTexts("colName"), kEntryEditorTexts("colPath"), kEntryEditorTexts("colModified"), kEntryEditorTexts("colSize")});
    lvEncFiles->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lvHistory->setHeaderLabels({kEntryEditorTexts("colVersion"), kEntryEditorTexts("colChanges"), kEntryEditorTexts("colAuthor")});
    // Columns narrower than their caption widen to it.
    for (QTreeWidget* list : {lvFields, lvTANs, lvAttachments, lvEncFiles, lvHistory}) {
        QHeaderView* header = list->header();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            // The caption's width plus four header margins. With a caption of 60 pixels and a
            // margin of 4 this gives 76: a column of 45 grows to 76, while one of 104 keeps its
            // width. Columns are never made narrower here, so widths the user has set larger
            // survive a change of language.
            const int needed = header->fontMetrics().horizontalAdvance(list->headerItem()->text(c)) + 4 * margin;
            if (!header->isSectionHidden(c) && header->sectionSize(c) < needed) header->resizeSection(c, needed);
        }
    }
    for (QToolButton* mask : {btnMaskField, btnMaskTans}) mask->setToolTip(kEntryEditorTexts("btnMask"));
    // The link names what a click will do, so the "Hide" text goes with a nonzero Tag and a
    // keyboard that is shown.
    lblVKbd->setText(kEntryEditorTexts(lblVKbd->property("Tag").toInt() ? "IDS_5A" : "IDS_6A"));
    // The working copy is set only once an entry is being edited. Without it, as when the form has
    // just been built, the window gets the plain caption in the else branch.
    if (FTempItem) {
        // The caption and the rows follow the language as they were built.
        QString caption;
        if (FIsNewEntry) {
            caption = kEntryEditorTexts("txtNewPassword") + QStringLiteral(": ") +
                      QString::fromStdString(EntryTypeName(FTempItem->InfoClass()));
        } else {
            // The name comes from FItem and not from the working copy FTempItem. An entry called
            // Mail gives "Properties of Mail", followed by "[Read Only]" in read-only mode.
            caption = FormatText(kEntryEditorTexts("txtModPassword"), {QString::fromStdString(FItem->ID)});
            if (FReadOnly) caption += QLatin1Char(' ') + kEntryEditorTexts("txtReadOnly");
        }
        setWindowTitle(caption);
    } else {
        setWindowTitle(kEntryEditorTexts("Caption"));
    }
}

// The page has to be a tab of PageControl, since indexOf() gives -1 for another widget.
bool TfrmNewModPasswd::IsPageVisible(QWidget* page) const {
    return PageControl->isTabVisible(PageControl->indexOf(page));
}

// A hidden tab stays in place with its index, its controls and their contents. It can be shown
// again without loading anything, and loops over the pages, such as the one in RetranslateUi,
// still cover it.
void TfrmNewModPasswd::SetPageVisible(QWidget* page, bool visible) {
    PageControl->setTabVisible(PageControl->indexOf(page), visible);
}

// Works out the enabled state of the actions from the lists, the selections and FReadOnly, and
// remembers nothing itself, so an extra call does no harm. It runs after each action made by
// NewAction, on changes of selection and at the end of SetReadOnlyMode. New code that changes rows
// outside an action has to call it.
void TfrmNewModPasswd::UpdateActions() {
    try {
        const auto selected = [](QTreeWidget* list) { return list->selectedItems().size(); };
        const bool editable = !FReadOnly;
        // value(0) gives null for an empty selection, where first() or [0] would not be allowed.
        QTreeWidgetItem* field = lvFields->selectedItems().value(0);
        const int fieldIndex = field ? lvFields->indexOfTopLevelItem(field) : -1;
        acDeleteField->setEnabled(field && editable);
        acEDitField->setEnabled(field && editable);
        // The first row can't move up and the last can't move down. With three rows, row 0 has
        // only Down, row 1 has both and row 2 has only Up.
        acFieldUp->setEnabled(field && fieldIndex > 0);
        acFieldDown->setEnabled(field && fieldIndex >= 0 && fieldIndex < lvFields->topLevelItemCount() - 1);
        acAddEntry->setEnabled(editable);
        const auto attachments = selected(lvAttachments);
        acDeleteEntry->setEnabled(attachments > 0 && editable);
        acSaveToFile->setEnabled(attachments > 0);
        bool sourceExists = false;
        // Checks the first selected attachment only, whatever the size of the selection. Its path
        // on disk is put together from the original folder, expanded relative to the program, and
        // the cleaned file name.
        if (auto* a = RowData<TAttachment>(lvAttachments->selectedItems().value(0)))
            sourceExists = QFileInfo::exists(
                QString::fromStdString(JoinPath(ExpandPathFromExe(a->OriginalPath), SafeAttachmentName(a->FileName))));
        // Deleting from disk concerns the source file and not the stored attachment, so it needs
        // that file to exist.
        acEraseFile->setEnabled(attachments > 0 && sourceExists);
        // Opening works on one attachment at a time, so a larger selection disables both ways of
        // opening, while deleting and extracting accept it.
        acOpenEntry->setEnabled(attachments == 1);
        acOpenInternal->setEnabled(attachments == 1);
        const auto tans = selected(lvTANs);
        acEditTAN->setEnabled(tans == 1 && editable);
        for (QAction* a : {acDeleteTAN, acMarkAsUsed, acMarkAsUnused}) a->setEnabled(tans > 0 && editable);
        // Depends on the rows and not on the selection. It ignores read-only mode, as exporting
        // leaves the entry unchanged.
        acExportTANs->setEnabled(lvTANs->topLevelItemCount() > 0);
        const auto versions = selected(lvHistory);
        acDeleteVersion->setEnabled(versions > 0 && editable);
        acRestoreVersion->setEnabled(versions > 0 && editable);
        // Comparing only displays differences, so it stays available in read-only mode, unlike the
        // two actions above.
        acCompare->setEnabled(versions > 0);
        const bool encFile = selected(lvEncFiles) > 0;
        acEncFileDelete->setEnabled(encFile);
        acEncFileDecrypt->setEnabled(encFile);
        acDeleteURL->setEnabled(!lbURLs->selectedItems().isEmpty());
        acClearURLs->setEnabled(lbURLs->count() > 0);
        btnWebFormData->setEnabled(chkDoAddon->isChecked());
    } catch (...) {
        // An exception stops the update halfway: actions handled before it have their new state,
        // and those after it keep the old one until the next call. It is logged at debug level, as
        // this method runs very often.
        LogCurrentException(lcGui, "editor commands not updated", LogLevel::Debug);
        // The idle update never ends the dialog.
    }
}

// Switches the controls to read-only by searching the form by type. It reaches only controls that
// exist at the time of the call, so it has to run after the rows of the General page are built; a
// control added later stays editable. Nothing here switches back.
void TfrmNewModPasswd::SetReadOnlyMode() {
    // Text controls are made read-only rather than disabled, so that their contents can still be
    // selected and copied. Combo boxes, date edits and check boxes have no such mode that fits and
    // are disabled instead.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setReadOnly(true);
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>()) e->setReadOnly(true);
    // Needs its own loop, because QPlainTextEdit and QTextEdit are separate classes and neither
    // search finds the other.
    for (QTextEdit* e : findChildren<QTextEdit*>()) e->setReadOnly(true);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
    for (QDateEdit* d : findChildren<QDateEdit*>()) d->setEnabled(false);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setEnabled(false);
    for (QListWidget* l : findChildren<QListWidget*>()) l->setEnabled(false);
    // OK and Cancel sit on the bottom panel and must keep working, or the dialog couldn't be
    // closed with them. The mask buttons are QToolButtons, which this search doesn't find, so
    // values can still be shown or hidden.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->parentWidget() != pnlBottom) b->setEnabled(false);
    edtSecretButton->setVisible(false);
    // Has to be set before UpdateActions, which reads it to turn off the editing actions.
    FReadOnly = true;
    UpdateActions();
}

// Handles the events of the keyboard link, the entry icon, the TAN list and the viewport of the
// attachment list. Returning true swallows an event; the other paths end in the base class, and
// the control then gets the event as usual.
bool TfrmNewModPasswd::eventFilter(QObject* watched, QEvent* event) {
    // The TAN list gets its filter while the pages are still being built, before the attachment
    // list exists. An event arriving then would reach lvAttachments->viewport() below with a
    // pointer that isn't set yet.
    if (!FConstructed) return TForm::eventFilter(watched, event);
    if (watched == lblVKbd && event->type() == QEvent::MouseButtonRelease) {
        lblVKbdClick();
        return true;
    }
    // The icon may not exist, hence the test for null. Only the left button opens the icon
    // selection; other buttons pass through.
    if (watched == imgEntryIcon && imgEntryIcon && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        acSelectIcon->trigger();
        return true;
    }
    // Doesn't return, so the list still receives its focus event.
    if (watched == lvTANs && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Enter in the TAN list edits the TAN, it does not close the editor.
        btnOK->setDefault(event->type() == QEvent::FocusOut);
    }
    if (watched == lvAttachments->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Remembers where a left press began but lets the event through, so the list can still
            // change its selection. Whether it becomes a drag is decided by the moves that follow.
            FAttachmentPressed = e->button() == Qt::LeftButton;
            FAttachmentPress = e->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A press that ends without enough movement was a click, so later moves must not start
            // a drag from the old position.
            FAttachmentPressed = false;
        } else if (event->type() == QEvent::MouseMove && FAttachmentPressed &&
                   (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) &&
                   (static_cast<QMouseEvent*>(event)->position().toPoint() - FAttachmentPress).manhattanLength() >=
                       QApplication::startDragDistance() &&
                   !lvAttachments->selectedItems().isEmpty()) {
            // Cleared before the drag starts, because the drag takes over the mouse and the
            // release may never arrive here. Otherwise the next move would start a second drag.
            // The distance is the sum of both axes: with a threshold of 10, a move by 6 and 5
            // starts a drag, and one by 6 and 3 doesn't.
            FAttachmentPressed = false;
            StartAttachmentDrag();
            return true;
        } else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // The enter and move events both derive from QDropEvent, so one cast serves both. Both
            // have to be accepted: refusing the moves would refuse the drop even after an accepted
            // enter.
            auto* drag = static_cast<QDropEvent*>(event);
            // Our own drag out is not dropped back in.
            if (drag->mimeData()->hasUrls() && DropAllowed() && drag->source() != lvAttachments) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // An attachment let go over its own list is swallowed here, so that it isn't added a
            // second time.
            if (drop->source() == lvAttachments) return true;
            QStringList paths;
            // Takes local files only; web addresses among the dropped items are passed over, so
            // the list can end up shorter than what was dropped, or empty.
            for (const QUrl& url : drop->mimeData()->urls())
                if (url.isLocalFile()) paths << url.toLocalFile();
            drop->acceptProposedAction();
            DropFiles(paths);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TfrmNewModPasswd::lblVKbdClick() {
    // The new state, the opposite of the stored one: a click at 0 asks for the keyboard, and a
    // click at 1 puts it away.
    const int tag = lblVKbd->property("Tag").toInt() ? 0 : 1;
    auto& dialogs = EntryEditorDialogs();
    if (tag) {
        // A label doesn't take the focus when clicked, so this is still the control the user was
        // typing in. It is passed on if it is a line edit; otherwise the keyboard gets null and
        // has no target edit from here.
        QWidget* focus = QApplication::focusWidget();
        if (dialogs.ShowVirtualKeyboard)
            dialogs.ShowVirtualKeyboard(this, qobject_cast<QLineEdit*>(focus) ? focus : nullptr);
    } else if (dialogs.HideVirtualKeyboard) {
        dialogs.HideVirtualKeyboard();
    }
    // The keyboard's own notice sets the caption where there is one; without it the link keeps its state.
    lblVKbd->setProperty("Tag", tag);
    lblVKbd->setText(kEntryEditorTexts(tag ? "IDS_5A" : "IDS_6A"));
}

}  // namespace nv
