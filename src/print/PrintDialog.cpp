/*
 * Runs the modal print dialog: the user chooses entries, fields, page setup and fonts, sees a
 * preview, and prints or exports a PDF. Changes reach ParamsChanged, which starts a timer; its
 * timeout builds FDoc from the controls, and preview, printer and export draw from that document.
 * The functions at the end load the settings, prepare the selection, run the dialog and store the
 * settings afterwards. Loading and preparing must precede showing, because the first show fills
 * the list and generates the first document.
 */
#include "print/PrintDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WindowPlacement.h"
#include "print/PrintOutput.h"
#include "print/PrintTexts.h"

namespace nv {

// Set by clicks on the list's header and kept beyond the dialog, so the next dialog starts its
// print order from them. A direction of 1 is ascending and -1 descending.
int ListSortColumn = 1;
int ListSortDirection = 1;
// The order used for the printed document. FormCreate overwrites both from the list's pair, and
// afterwards the two sort boxes change them.
int PrintSortColumn = 1;
int PrintSortDirection = 1;

namespace {

// "Tags" and "Author" are kept for the run only.
bool g_PrintTags = true;
bool g_PrintAuthor = true;

constexpr int kEntryRole = Qt::UserRole;
constexpr const char* kSection = "PrintLayout";

// Catches a click on a font sample.
class TClickFilter : public QObject {
public:
    // A QLabel has no click signal, hence the filter. It belongs to its parent, so Qt deletes it
    // together with the dialog that the callbacks point to.
    TClickFilter(QObject* parent, std::function<void(QLabel*)> click, std::function<void(QLabel*)> resized)
        : QObject(parent), FClick(std::move(click)), FResized(std::move(resized)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        // The release is consumed here and does not reach the label.
        if (label && event->type() == QEvent::MouseButtonRelease) {
            FClick(label);
            return true;
        }
        // The sample's text is cut to the width it gets.
        if (label && event->type() == QEvent::Resize && FResized) FResized(label);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QLabel*)> FClick;
    std::function<void(QLabel*)> FResized;
};

// Delphi colours: red in the low byte.
int ColorToInt(const QColor& c) {
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The reverse of ColorToInt; bits above the lowest 24 are ignored.
QColor IntToColor(int v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// A section header that starts open. It does not hide anything itself: the caller connects its
// toggled signal to Collapse.
QToolButton* CategoryHeader(QWidget* parent, const char* name) {
    auto* b = NewNamed<QToolButton>(parent, name);
    b->setCheckable(true);
    b->setChecked(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setArrowType(Qt::DownArrow);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

// setChecked may emit toggled, which calls this again through the connected handler. The nested
// call finds the state already set, so it goes no deeper.
void Collapse(QToolButton* header, QWidget* body, bool open) {
    header->setChecked(open);
    header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    body->setVisible(open);
}

}  // namespace

// Builds the widgets without texts, which RetranslateUi sets at the end. The object names are more
// than labels for the code: those of the font samples are also the keys of the stored fonts.
TfrmHTMLReport::TfrmHTMLReport(TInfo2Items* root, QWidget* parent) : TForm(parent), FRoot(root) {
    setObjectName(QStringLiteral("frmHTMLReport"));
    setMinimumSize(600, 600);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // Tool bar.
    tbMain = NewNamed<QToolBar>(this, "tbMain");
    tbMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds the action to the tool bar at once, so the order of the calls is the order of the
    // buttons.
    auto action = [this](const char* name, const char* icon) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        tbMain->addAction(a);
        return a;
    };
    acFirst = action("acFirst", "go-first");
    acPrevious = action("acPrevious", "go-previous");
    acNext = action("acNext", "go-next");
    acLast = action("acLast", "go-last");
    tbMain->addSeparator();
    acZoomOut = action("acZoomOut", "zoom-out");
    acZoomIn = action("acZoomIn", "zoom-in");
    tbZoom = NewNamed<QToolButton>(this, "tbZoom");
    tbZoom->setPopupMode(QToolButton::InstantPopup);
    pmZoom = NewNamed<QMenu>(tbZoom, "pmZoom");
    tbZoom->setMenu(pmZoom);
    for (int z : {25, 50, 75, 100, 125, 150, 200})
        pmZoom->addAction(QStringLiteral("%1 %").arg(z), this, [this, z] { ZoomClick(z); })
            ->setObjectName(QStringLiteral("miZoom%1").arg(z));
    pmZoom->addSeparator();
    // 0 and -1 are not percentages but ZoomClick's codes for fitting the page and fitting its
    // width.
    pmZoom->addAction(QString(), this, [this] { ZoomClick(0); })->setObjectName(QStringLiteral("miPageFit"));
    pmZoom->addAction(QString(), this, [this] { ZoomClick(-1); })->setObjectName(QStringLiteral("miPageWidth"));
    tbMain->addWidget(tbZoom);
    tbMain->addSeparator();
    acExport = action("acExport", "document-export");
    tbMain->addSeparator();
    acViewContent = action("acViewContent", "view-list-details");
    acViewContent->setCheckable(true);
    acViewContent->setChecked(true);
    acViewLayout = action("acViewLayout", "document-properties");
    acViewLayout->setCheckable(true);
    connect(acFirst, &QAction::triggered, this, &TfrmHTMLReport::acFirstExecute);
    connect(acPrevious, &QAction::triggered, this, &TfrmHTMLReport::acPreviousExecute);
    connect(acNext, &QAction::triggered, this, &TfrmHTMLReport::acNextExecute);
    connect(acLast, &QAction::triggered, this, &TfrmHTMLReport::acLastExecute);
    connect(acZoomIn, &QAction::triggered, this, &TfrmHTMLReport::acZoomInExecute);
    connect(acZoomOut, &QAction::triggered, this, &TfrmHTMLReport::acZoomOutExecute);
    connect(acExport, &QAction::triggered, this, &TfrmHTMLReport::acExportExecute);
    connect(acViewContent, &QAction::triggered, this, &TfrmHTMLReport::acViewContentExecute);
    connect(acViewLayout, &QAction::triggered, this, &TfrmHTMLReport::acViewLayoutExecute);

    // The preview.
    FPreviewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    FPreviewPrinter->setOutputFormat(QPrinter::PdfFormat);  // a preview needs no printer
    Splitter1 = NewNamed<QSplitter>(this, "Splitter1");
    GDIPages = new QPrintPreviewWidget(FPreviewPrinter.get(), Splitter1);
    GDIPages->setObjectName(QStringLiteral("GDIPages"));
    // The custom mode makes the factor of 1.0 hold; a fitting mode would compute its own from the
    // window size.
    GDIPages->setZoomMode(QPrintPreviewWidget::CustomZoom);
    GDIPages->setZoomFactor(1.0);
    // updatePreview() ends up in PaintPreview through this signal, so the preview is painted from
    // FDoc and keeps no data of its own to update.
    connect(GDIPages, &QPrintPreviewWidget::paintRequested, this, &TfrmHTMLReport::PaintPreview);
    connect(GDIPages, &QPrintPreviewWidget::previewChanged, this, &TfrmHTMLReport::GDIPagesZoomChanged);

    // Content panel: which entries, in which order, with which fields.
    auto* contentScroll = new QScrollArea(Splitter1);
    FContentScroll = contentScroll;
    contentScroll->setObjectName(QStringLiteral("sbContent"));
    contentScroll->setWidgetResizable(true);
    contentScroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget takes ownership of it.
    pnlContent = NewNamed<QWidget>(nullptr, "pnlContent");
    contentScroll->setWidget(pnlContent);
    contentScroll->setMinimumWidth(200);
    auto* content = new QVBoxLayout(pnlContent);
    content->setContentsMargins(6, 4, 6, 4);
    grpEntries = CategoryHeader(pnlContent, "grpEntries");
    pnlEntriesBody = NewNamed<QWidget>(pnlContent, "pnlEntriesBody");
    auto* entries = new QVBoxLayout(pnlEntriesBody);
    entries->setContentsMargins(8, 0, 0, 0);
    rbPrintAll = NewNamed<QRadioButton>(pnlEntriesBody, "rbPrintAll");
    rbPrintSelected = NewNamed<QRadioButton>(pnlEntriesBody, "rbPrintSelected");
    rbPrintAll->setChecked(true);
    cbGroup = NewNamed<QComboBox>(pnlEntriesBody, "cbGroup");
    chkRecursive = NewNamed<QCheckBox>(pnlEntriesBody, "chkRecursive");
    lvPasswords = NewNamed<QTreeWidget>(pnlEntriesBody, "lvPasswords");
    lvPasswords->setColumnCount(1);
    lvPasswords->setRootIsDecorated(false);
    lvPasswords->setHeaderHidden(true);
    lvPasswords->setUniformRowHeights(true);
    lvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPasswords->setIconSize(QSize(16, 16));
    lvPasswords->setContextMenuPolicy(Qt::CustomContextMenu);
    lvPasswords->setMinimumHeight(120);
    lvPasswords->header()->setSectionsClickable(true);
    popPasswords = NewNamed<QMenu>(lvPasswords, "popPasswords");
    auto menuItem = [this](const char* name) {
        auto* a = popPasswords->addAction(QString());
        a->setObjectName(QLatin1String(name));
        return a;
    };
    tbCheckAll = menuItem("tbCheckAll");
    tbUncheckAll = menuItem("tbUncheckAll");
    TBXItem3 = menuItem("TBXItem3");
    popPasswords->addSeparator();
    tbxIcons = menuItem("tbxIcons");
    tbxSmallIcons = menuItem("tbxSmallIcons");
    tbxList = menuItem("tbxList");
    tbxDetails = menuItem("tbxDetails");
    for (QAction* a : {tbxIcons, tbxSmallIcons, tbxList, tbxDetails}) a->setCheckable(true);
    // Matches the style 1 that popPasswordsPopup assumes until the user picks one.
    tbxSmallIcons->setChecked(true);
    connect(tbCheckAll, &QAction::triggered, this, &TfrmHTMLReport::tbCheckAllClick);
    connect(tbUncheckAll, &QAction::triggered, this, &TfrmHTMLReport::tbUncheckAllClick);
    connect(TBXItem3, &QAction::triggered, this, &TfrmHTMLReport::TBXItem3Click);
    connect(tbxIcons, &QAction::triggered, this, [this] { tbxIconsClick(0); });
    connect(tbxSmallIcons, &QAction::triggered, this, [this] { tbxIconsClick(1); });
    connect(tbxList, &QAction::triggered, this, [this] { tbxIconsClick(2); });
    connect(tbxDetails, &QAction::triggered, this, [this] { tbxIconsClick(3); });
    // The check marks are brought up to date just before the menu opens.
    connect(lvPasswords, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        popPasswordsPopup();
        popPasswords->popup(lvPasswords->viewport()->mapToGlobal(at));
    });
    lblSortColumn = NewNamed<QLabel>(pnlEntriesBody, "lblSortColumn");
    cbSortColumn = NewNamed<QComboBox>(pnlEntriesBody, "cbSortColumn");
    lblSortOrder = NewNamed<QLabel>(pnlEntriesBody, "lblSortOrder");
    cbSortOrder = NewNamed<QComboBox>(pnlEntriesBody, "cbSortOrder");
    // Nine empty items as places for the texts. The number must agree with the loop in
    // RetranslateUi and with the 0 to 8 range in FormCreate.
    for (int i = 0; i < 9; ++i) cbSortColumn->addItem(QString());
    cbSortOrder->addItem(QString());
    cbSortOrder->addItem(QString());
    lblSortColumn->setBuddy(cbSortColumn);
    lblSortOrder->setBuddy(cbSortOrder);
    entries->addWidget(rbPrintAll);
    entries->addWidget(rbPrintSelected);
    entries->addWidget(cbGroup);
    entries->addWidget(chkRecursive);
    entries->addWidget(lvPasswords, 1);
    auto* order = new QGridLayout;
    order->addWidget(lblSortColumn, 0, 0);
    order->addWidget(cbSortColumn, 0, 1);
    order->addWidget(lblSortOrder, 1, 0);
    order->addWidget(cbSortOrder, 1, 1);
    order->setColumnStretch(1, 1);
    entries->addLayout(order);
    grpFields = CategoryHeader(pnlContent, "grpFields");
    pnlFieldsBody = NewNamed<QWidget>(pnlContent, "pnlFieldsBody");
    auto* fields = new QGridLayout(pnlFieldsBody);
    fields->setContentsMargins(8, 0, 0, 0);
    // Names and members are parallel lists: the same position must mean the same box in both. A
    // new box also needs the loop's count raised, and an entry in FieldBoxes if it is to refresh
    // the preview.
    const char* const boxNames[] = {"ckboxDescription", "ckboxType",       "ckboxUser",        "ckboxPass",
                                    "ckboxUrl",         "ckboxCreation",   "ckboxLastAccessed", "ckboxExpiry",
                                    "ckboxImportance",  "ckboxComment",    "ckboxCategory",    "ckboxTags",
                                    "ckboxAuthor",      "ckboxCustomFields", "ckboxTANs",      "ckboxAttachments"};
    QCheckBox** const boxes[] = {&ckboxDescription, &ckboxType,       &ckboxUser,        &ckboxPass,
                                 &ckboxUrl,         &ckboxCreation,   &ckboxLastAccessed, &ckboxExpiry,
                                 &ckboxImportance,  &ckboxComment,    &ckboxCategory,    &ckboxTags,
                                 &ckboxAuthor,      &ckboxCustomFields, &ckboxTANs,      &ckboxAttachments};
    // Two boxes to a row: index 5, ckboxUser's neighbour ckboxExpiry being 7, lands by the same
    // rule in row 5 / 2 = 2, column 1.
    for (int i = 0; i < 16; ++i) {
        *boxes[i] = NewNamed<QCheckBox>(pnlFieldsBody, boxNames[i]);
        (*boxes[i])->setChecked(true);
        fields->addWidget(*boxes[i], i / 2, i % 2);
    }
    // The description is part of each printout, so its box stays ticked and cannot be changed;
    // StorePrintSettings writes true for it as well.
    ckboxDescription->setEnabled(false);
    content->addWidget(grpEntries);
    content->addWidget(pnlEntriesBody, 1);
    content->addWidget(grpFields);
    content->addWidget(pnlFieldsBody);
    connect(grpEntries, &QToolButton::toggled, this, [this](bool on) { Collapse(grpEntries, pnlEntriesBody, on); });
    connect(grpFields, &QToolButton::toggled, this, [this](bool on) { Collapse(grpFields, pnlFieldsBody, on); });

    // Layout panel: title, orientation, margins and fonts.
    pnlLayout = NewNamed<QWidget>(Splitter1, "pnlLayout");
    pnlLayout->setMinimumWidth(200);
    auto* layout = new QVBoxLayout(pnlLayout);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* grpGeneral = NewNamed<QGroupBox>(pnlLayout, "grpGeneral");
    auto* general = new QGridLayout(grpGeneral);
    lblTitle = NewNamed<QLabel>(grpGeneral, "lblTitle");
    edTitle = NewNamed<QLineEdit>(grpGeneral, "edTitle");
    lblTitle->setBuddy(edTitle);
    rbPortrait = NewNamed<QRadioButton>(grpGeneral, "rbPortrait");
    rbLandscape = NewNamed<QRadioButton>(grpGeneral, "rbLandscape");
    rbPortrait->setChecked(true);
    general->addWidget(lblTitle, 0, 0);
    general->addWidget(edTitle, 0, 1);
    general->addWidget(rbPortrait, 1, 0, 1, 2);
    general->addWidget(rbLandscape, 2, 0, 1, 2);
    auto* grpMargins = NewNamed<QGroupBox>(pnlLayout, "grpMargins");
    auto* margins = new QGridLayout(grpMargins);
    // Four parallel lists again, in the order left, top, right, bottom.
    QLabel** const marginLabels[] = {&lblLeft, &lblTop, &lblRight, &lblBottom};
    QSpinBox** const marginBoxes[] = {&seLeft, &seTop, &seRight, &seBottom};
    const char* const labelNames[] = {"lblLeft", "lblTop", "lblRight", "lblBottom"};
    const char* const spinNames[] = {"seLeft", "seTop", "seRight", "seBottom"};
    for (int i = 0; i < 4; ++i) {
        *marginLabels[i] = NewNamed<QLabel>(grpMargins, labelNames[i]);
        *marginBoxes[i] = NewNamed<QSpinBox>(grpMargins, spinNames[i]);
        (*marginBoxes[i])->setRange(10, 100);
        (*marginLabels[i])->setBuddy(*marginBoxes[i]);
        // Label and box take two columns each time: index 3 gives row 1, with the label in column
        // 2 and the box in column 3.
        margins->addWidget(*marginLabels[i], i / 2, (i % 2) * 2);
        margins->addWidget(*marginBoxes[i], i / 2, (i % 2) * 2 + 1);
    }
    auto* grpFonts = NewNamed<QGroupBox>(pnlLayout, "grpFonts");
    auto* fonts = new QGridLayout(grpFonts);
    QLabel** const fontLabels[] = {&lblTitleFont, &lblGroupsFont, &lblEntriesFont};
    QLabel** const samples[] = {&pnlTitle, &pnlGroups, &pnlEntries};
    const char* const fontLabelNames[] = {"lblTitleFont", "lblGroupsFont", "lblEntriesFont"};
    const char* const sampleNames[] = {"pnlTitle", "pnlGroups", "pnlEntries"};
    // One filter serves the three samples; the label passed to the callback tells which one was
    // clicked or resized.
    auto* filter = new TClickFilter(
        this, [this](QLabel* l) { pnlTitleClick(l); }, [this](QLabel* l) { ElideFontLabel(l); });
    // The ignored width policy lets a sample become narrower than its text instead of widening the
    // panel. The resize event then cuts the text to fit.
    for (int i = 0; i < 3; ++i) {
        *fontLabels[i] = NewNamed<QLabel>(grpFonts, fontLabelNames[i]);
        *samples[i] = NewNamed<QLabel>(grpFonts, sampleNames[i]);
        (*samples[i])->setCursor(Qt::PointingHandCursor);
        (*samples[i])->setFrameShape(QFrame::StyledPanel);
        (*samples[i])->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        (*samples[i])->installEventFilter(filter);
        fonts->addWidget(*fontLabels[i], i * 2, 0);
        fonts->addWidget(*samples[i], i * 2 + 1, 0);
    }
    // The defaults of TPrintOptions go into the labels first, because LoadPrintSettings takes the
    // labels' fonts as the fallback for missing settings.
    SetFontLabel(pnlTitle, TPrintOptions().TitleFont.ToQFont(), Qt::black);
    SetFontLabel(pnlGroups, TPrintOptions().GroupsFont.ToQFont(), Qt::black);
    SetFontLabel(pnlEntries, TPrintOptions().EntriesFont.ToQFont(), Qt::black);
    layout->addWidget(grpGeneral);
    layout->addWidget(grpMargins);
    layout->addWidget(grpFonts);
    layout->addStretch(1);
    // The start state has to match the actions: content ticked, layout not.
    pnlLayout->hide();

    // The three are already children of the splitter. Adding them again moves each to the end,
    // which fixes the order that the indices below rely on: 0 preview, 1 content, 2 layout.
    Splitter1->addWidget(GDIPages);
    Splitter1->addWidget(contentScroll);
    Splitter1->addWidget(pnlLayout);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setStretchFactor(2, 0);
    Splitter1->setCollapsible(0, false);
    Splitter1->setSizes({700, 320, 320});

    btnPrint = NewNamed<QPushButton>(this, "btnPrint");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    btnPrint->setDefault(true);
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 8);
    buttons->addStretch(1);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(tbMain);
    main->addWidget(Splitter1, 1);
    main->addLayout(buttons);

    // Starting the timer again restarts its second, so a run of quick changes leads to one
    // generation, a second after the last of them.
    TimerGenerate = NewNamed<QTimer>(this, "TimerGenerate");
    TimerGenerate->setSingleShot(true);
    TimerGenerate->setInterval(1000);
    connect(TimerGenerate, &QTimer::timeout, this, &TfrmHTMLReport::TimerGenerateTimer);

    // Handlers.
    connect(rbPrintAll, &QRadioButton::clicked, this, [this] { rbPrintAllClick(rbPrintAll); });
    connect(rbPrintSelected, &QRadioButton::clicked, this, [this] { rbPrintAllClick(rbPrintSelected); });
    // Like clicked on the radio buttons, activated fires only for the user's own choice.
    // SelectCollection can therefore set these controls from code without filling the list before
    // the dialog is shown.
    connect(cbGroup, &QComboBox::activated, this, [this] { cbGroupChange(cbGroup); });
    connect(chkRecursive, &QCheckBox::clicked, this, &TfrmHTMLReport::chkRecursiveClick);
    connect(lvPasswords->header(), &QHeaderView::sectionClicked, this, &TfrmHTMLReport::lvPasswordsColumnClick);
    connect(lvPasswords, &QTreeWidget::itemChanged, this, [this] { lvPasswordsItemChecked(); });
    connect(cbSortColumn, &QComboBox::activated, this, &TfrmHTMLReport::cbSortColumnChange);
    connect(cbSortOrder, &QComboBox::activated, this, &TfrmHTMLReport::cbSortOrderChange);
    // These signals, and those of the title and the field boxes, also fire when code sets a value.
    // FLoading keeps them from starting the timer while the settings are loaded.
    for (QSpinBox* s : {seLeft, seTop, seRight, seBottom})
        connect(s, &QSpinBox::valueChanged, this, [this, s] { ParamsChanged(s); });
    connect(edTitle, &QLineEdit::textChanged, this, [this] { ParamsChanged(edTitle); });
    // The two orientation buttons exclude each other, so one of them toggles on either change and
    // a second connection would only repeat the call.
    connect(rbPortrait, &QRadioButton::toggled, this, [this] { ParamsChanged(rbPortrait); });
    for (QCheckBox* b : FieldBoxes()) connect(b, &QCheckBox::toggled, this, [this, b] { ParamsChanged(b); });
    connect(btnPrint, &QPushButton::clicked, this, &TfrmHTMLReport::btnPrintClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate fills the group box and sets the sort boxes. There is no document yet, so
    // UpdateActions finds a page count of 0 and disables the way forward.
    FormCreate();
    RetranslateUi();
    UpdateActions();
}

// FPreviewPrinter is a member and would be destroyed before the base class deletes the child
// widgets, leaving the preview with a printer that is gone.
TfrmHTMLReport::~TfrmHTMLReport() {
    // The preview goes before the printer it draws on.
    delete GDIPages;
}

// Used to connect the change signals, so a box missing here would not refresh the preview. The
// order has no effect there.
std::vector<QCheckBox*> TfrmHTMLReport::FieldBoxes() const {
    return {ckboxDescription, ckboxImportance, ckboxPass,        ckboxCreation, ckboxExpiry,       ckboxUser,
            ckboxUrl,         ckboxComment,    ckboxCategory,    ckboxCustomFields, ckboxTANs,     ckboxAttachments,
            ckboxType,        ckboxLastAccessed, ckboxTags,      ckboxAuthor};
}

// Can run again after the texts change: it replaces texts in place and keeps the number of items,
// so the choices in the sort boxes stay.
void TfrmHTMLReport::RetranslateUi() {
    const TFormTexts& t = PrintFormTexts();
    ApplyFormTexts(this, t);
    lvPasswords->setHeaderLabels({t("colName")});
    for (int i = 0; i < 9; ++i) cbSortColumn->setItemText(i, t("sort" + std::to_string(i)));
    cbSortOrder->setItemText(0, t("txtAscending"));
    cbSortOrder->setItemText(1, t("txtDescending"));
    // The two fitting entries are found by object name. The percentage entries keep the text they
    // were created with.
    for (QAction* a : pmZoom->actions()) {
        if (a->objectName() == QLatin1String("miPageFit")) a->setText(t("txtPageFit"));
        if (a->objectName() == QLatin1String("miPageWidth")) a->setText(t("txtPageWidth"));
    }
    for (QLabel* l : {pnlTitle, pnlGroups, pnlEntries}) ElideFontLabel(l);
    // The zoom button shows a computed text, which is set after the fixed ones.
    GDIPagesZoomChanged();
}

void TfrmHTMLReport::FormCreate() {
    // 80 % of the work area of the main window's monitor, centred there.
    QScreen* screen = MainForm() ? MainForm()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // A work area of 1920 by 1080 gives 1536 by 864. With a height of 700 the 80 % would be
        // 560, so the minimum of 600 applies.
        const QSize size(std::max(600, area.width() * 8 / 10), std::max(600, area.height() * 8 / 10));
        resize(size);
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        SetPosition(poDesigned);
    }
    FillGroupComboBox(FRoot, cbGroup);
    cbGroup->setCurrentIndex(0);
    // The print order starts as the list's order. From here on the two are separate, and the sort
    // boxes change only the print pair.
    PrintSortDirection = ListSortDirection;
    cbSortOrder->setCurrentIndex(PrintSortDirection > 0 ? 0 : 1);
    PrintSortColumn = ListSortColumn;
    // The clamp keeps a column number outside the nine choices from leaving the box without a
    // selection.
    cbSortColumn->setCurrentIndex(std::clamp(PrintSortColumn, 0, 8));
}

// FormShow runs at the first show only, so hiding and showing the dialog again does not reset the
// list or the panels.
void TfrmHTMLReport::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

// The placement is stored at each hide, before the base class handles the event.
void TfrmHTMLReport::hideEvent(QHideEvent* event) {
    FormHide();
    TForm::hideEvent(event);
}

void TfrmHTMLReport::FormShow() {
    RestoreFormPlacement(this, "PrintOut");
    Collapse(grpFields, pnlFieldsBody, false);
    // The null sender fills the list and sets the enabled states without starting the timer, since
    // ParamsChanged ignores it. The document is generated directly in the next step instead.
    rbPrintAllClick(nullptr);
    GenerateShown();
}

void TfrmHTMLReport::FormHide() {
    SaveFormPlacement(this, "PrintOut");
}

// Only sets the controls: setChecked and setCurrentIndex do not trigger the handlers that fill the
// list, so this belongs before the first show, where FormShow fills it. A collection that is not
// in the box falls back to its first row.
void TfrmHTMLReport::SelectCollection(TInfo2Items* items, bool selectedOnly) {
    const int row = IndexOfComboData(cbGroup, items);
    cbGroup->setCurrentIndex(row >= 0 ? row : 0);
    // Without selectedOnly the group is merely preselected, and the choice between everything and
    // a selection stays as it is.
    if (selectedOnly) {
        chkRecursive->setChecked(true);
        rbPrintSelected->setChecked(true);
    }
}

// The panel itself stays visible, because changing the check mark from code does not emit
// triggered. UpdatePanels looks at FContentDisabled to keep it that way.
void TfrmHTMLReport::DisableContent() {
    FContentDisabled = true;
    acViewContent->setChecked(false);
    acViewContent->setEnabled(false);
}

// ---- settings ------------------------------------------------------------

void TfrmHTMLReport::LoadPrintSettings() {
    // Setting the controls would start the timer for each changed value; the flag makes
    // ParamsChanged return at once.
    FLoading = true;
    // Clears the flag on each way out, including the early return without an INI file and an
    // exception.
    struct TDone {
        bool& F;
        ~TDone() { F = false; }
    } done{FLoading};
    edTitle->setText(QString::fromStdString(PrintTitle));
    // The spin boxes limit values to their range, so a stored margin of 5 appears as 10.
    seLeft->setValue(PrintLeft);
    seTop->setValue(PrintTop);
    seRight->setValue(PrintRight);
    seBottom->setValue(PrintBottom);
    ckboxDescription->setChecked(true);
    ckboxImportance->setChecked(PrintImportance);
    ckboxPass->setChecked(PrintPassword);
    ckboxCreation->setChecked(PrintCreationDate);
    ckboxExpiry->setChecked(PrintExpiryDate);
    ckboxUser->setChecked(PrintUserName);
    ckboxUrl->setChecked(PrintURL);
    ckboxComment->setChecked(PrintComment);
    ckboxCategory->setChecked(PrintCategory);
    ckboxCustomFields->setChecked(PrintCustomFields);
    ckboxTANs->setChecked(PrintTANs);
    ckboxAttachments->setChecked(PrintAttachments);
    ckboxType->setChecked(PrintType);
    ckboxLastAccessed->setChecked(PrintLastAccessed);
    ckboxTags->setChecked(g_PrintTags);
    ckboxAuthor->setChecked(g_PrintAuthor);
    TNVIniFile* ini = SettingsIni();
    // Without an INI file the fonts and colours stay at the defaults set by the constructor.
    if (!ini) return;
    QColor* const colors[] = {&FTitleColor, &FGroupsColor, &FEntriesColor};
    QLabel* const labels[] = {pnlTitle, pnlGroups, pnlEntries};
    for (int i = 0; i < 3; ++i) {
        // The try block stands inside the loop, so a font that cannot be read is logged and the
        // others are still loaded.
        try {
            QLabel* l = labels[i];
            // The label's object name starts the key: the size of the title font is
            // "pnlTitle.Size" in the PrintLayout section. Renaming a label would lose its stored
            // font.
            const std::string key = l->objectName().toStdString();
            QFont f = l->font();
            // The font the label has now is the fallback for each value, so a missing key changes
            // nothing.
            f.setFamily(QString::fromStdString(ini->ReadString(kSection, key + ".Name", f.family().toStdString())));
            const int size = ini->ReadInteger(kSection, key + ".Size", f.pointSize());
            // A font sized in pixels reports a point size of -1, and QFont accepts only positive
            // ones, so such values are passed over.
            if (size > 0) f.setPointSize(size);
            f.setBold(ini->ReadBool(kSection, key + ".Bold", f.bold()));
            f.setItalic(ini->ReadBool(kSection, key + ".Italic", f.italic()));
            f.setUnderline(ini->ReadBool(kSection, key + ".Underline", f.underline()));
            f.setStrikeOut(ini->ReadBool(kSection, key + ".StrikeOut", f.strikeOut()));
            const QColor c = IntToColor(ini->ReadInteger(kSection, key + ".Color", ColorToInt(*colors[i])));
            // The colour is kept twice: in the label's palette for display and in the member that
            // CurrentOptions and StorePrintSettings read.
            SetFontLabel(l, f, c);
            *colors[i] = c;
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "print fonts not read");
        }
    }
}

// The counterpart of LoadPrintSettings, with the same keys and the same order of labels and
// colours. A value added to one of them belongs in the other too.
void TfrmHTMLReport::StorePrintSettings() {
    PrintTitle = edTitle->text().toStdString();
    PrintLeft = seLeft->value();
    PrintTop = seTop->value();
    PrintRight = seRight->value();
    PrintBottom = seBottom->value();
    PrintDescription = true;
    PrintImportance = ckboxImportance->isChecked();
    PrintPassword = ckboxPass->isChecked();
    PrintCreationDate = ckboxCreation->isChecked();
    PrintExpiryDate = ckboxExpiry->isChecked();
    PrintUserName = ckboxUser->isChecked();
    PrintURL = ckboxUrl->isChecked();
    PrintComment = ckboxComment->isChecked();
    PrintCategory = ckboxCategory->isChecked();
    PrintCustomFields = ckboxCustomFields->isChecked();
    PrintTANs = ckboxTANs->isChecked();
    PrintAttachments = ckboxAttachments->isChecked();
    PrintType = ckboxType->isChecked();
    PrintLastAccessed = ckboxLastAccessed->isChecked();
    g_PrintTags = ckboxTags->isChecked();
    g_PrintAuthor = ckboxAuthor->isChecked();
    TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    const QColor colors[] = {FTitleColor, FGroupsColor, FEntriesColor};
    QLabel* const labels[] = {pnlTitle, pnlGroups, pnlEntries};
    // As in loading, a failure is logged for one font and the next is still written.
    for (int i = 0; i < 3; ++i) {
        try {
            const std::string key = labels[i]->objectName().toStdString();
            const QFont f = labels[i]->font();
            ini->WriteInteger(kSection, key + ".Color", ColorToInt(colors[i]));
            ini->WriteString(kSection, key + ".Name", f.family().toStdString());
            ini->WriteInteger(kSection, key + ".Size", f.pointSize());
            ini->WriteBool(kSection, key + ".Bold", f.bold());
            ini->WriteBool(kSection, key + ".Italic", f.italic());
            ini->WriteBool(kSection, key + ".Underline", f.underline());
            ini->WriteBool(kSection, key + ".StrikeOut", f.strikeOut());
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "print fonts not stored");
        }
    }
}

// ---- the selection -------------------------------------------------------

void TfrmHTMLReport::rbPrintAllClick(QObject* sender) {
    const bool selected = rbPrintSelected->isChecked();
    cbGroup->setEnabled(selected);
    chkRecursive->setEnabled(selected);
    lvPasswords->setEnabled(selected);
    // Both branches end in ParamsChanged with the given sender, so the user's click starts the
    // timer and the call from FormShow does not.
    if (selected) {
        cbGroupChange(sender);
    } else {
        // FRows points to the rows that clear() deletes, so the map and the list are emptied
        // together.
        FRows.clear();
        lvPasswords->clear();
        ParamsChanged(sender);
    }
}

// Rebuilds the list for the chosen group. Ticks the user set by hand are not carried over: they
// are worked out anew from FItemArray.
void TfrmHTMLReport::cbGroupChange(QObject* sender) {
    // Holds back itemChanged while the rows are replaced; the one ParamsChanged at the end stands
    // for the whole change.
    const QSignalBlocker block(lvPasswords);
    lvPasswords->clear();
    FRows.clear();
    auto* items = static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>());
    if (items) {
        // The entries the dialog was opened for, as a map for quick lookup. An empty FItemArray
        // means no restriction, and the rows start ticked.
        std::unordered_map<const TInfo2Item*, bool> wanted;
        for (const TInfo2Item* i : FItemArray)
            if (i) wanted[i] = true;
        const bool all = FItemArray.empty();
        const bool recursive = chkRecursive->isChecked();
        std::vector<QTreeWidgetItem*> rows;
        // Walks the group depth first. A group never becomes a row: it is entered when the
        // recursive box is ticked and skipped otherwise.
        std::function<void(TInfo2Items&)> add = [&](TInfo2Items& list) {
            for (TInfo2Item& e : list) {
                // Tested before the group check, so a group that may not be read hides its entries
                // as well.
                if (!e.CanRead(true)) continue;
                if (e.IsGroup()) {
                    if (recursive) add(e.SubItems);
                    continue;
                }
                auto* row = new QTreeWidgetItem({QString::fromStdString(e.ID)});
                row->setIcon(0, MainListIcon(GetItemImageIndex(e)));
                row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                row->setData(0, kEntryRole, QVariant::fromValue(static_cast<void*>(&e)));
                // An entry starts ticked when it was picked itself or when its parent group was.
                // With group A picked, the entries whose parent is A are ticked.
                const bool tick = all || wanted.count(&e) || (e.ParentItem() && wanted.count(e.ParentItem()));
                row->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
                // Leads from the entry back to its row, so FindCheckedListItem needs no search
                // through the list.
                FRows[&e] = row;
                rows.push_back(row);
            }
        };
        add(*items);
        QList<QTreeWidgetItem*> list(rows.begin(), rows.end());
        // The rows have no owner until this call, which hands them to the tree in one go.
        lvPasswords->addTopLevelItems(list);
    }
    // Reached without a group too, so the preview follows an empty list.
    ParamsChanged(sender);
}

// The group box is enabled only while a selection is printed; otherwise there is no list to
// rebuild.
void TfrmHTMLReport::chkRecursiveClick() {
    if (cbGroup->isEnabled()) cbGroupChange(chkRecursive);
}

void TfrmHTMLReport::lvPasswordsColumnClick(int column) {
    // A click on the column already sorted by turns the direction round, and another column starts
    // ascending. This sorts the list on screen and sets the start values of the next dialog, but
    // leaves the order of the current printout alone.
    if (column == ListSortColumn)
        ListSortDirection = -ListSortDirection;
    else
        ListSortDirection = 1;
    ListSortColumn = column;
    lvPasswords->sortItems(0, ListSortDirection > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfrmHTMLReport::lvPasswordsItemChecked() {
    ParamsChanged(lvPasswords);
}

// Null for an entry that is not in the list as well as for one without a tick. The report asks
// this for its entries through the IsChecked option, so FRows must match the visible rows.
QTreeWidgetItem* TfrmHTMLReport::FindCheckedListItem(const TInfo2Item& item) const {
    const auto it = FRows.find(&item);
    if (it == FRows.end() || it->second->checkState(0) != Qt::Checked) return nullptr;
    return it->second;
}

// Each row that changes emits itemChanged and restarts the timer, so the preview is still
// generated once.
void TfrmHTMLReport::tbCheckAllClick() {
    for (int i = 0; i < lvPasswords->topLevelItemCount(); ++i) lvPasswords->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TfrmHTMLReport::tbUncheckAllClick() {
    for (int i = 0; i < lvPasswords->topLevelItemCount(); ++i)
        lvPasswords->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

// Reverses the ticks: ticked, unticked, ticked becomes unticked, ticked, unticked.
void TfrmHTMLReport::TBXItem3Click() {
    for (int i = 0; i < lvPasswords->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvPasswords->topLevelItem(i);
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TfrmHTMLReport::tbxIconsClick(int style) {
    // Icons: large images; Small Icons and List: small ones; Details: with the column header.
    lvPasswords->setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
    lvPasswords->setHeaderHidden(style != 3);
    // The style is remembered on the widget itself, where popPasswordsPopup reads it to set the
    // check marks.
    lvPasswords->setProperty("viewStyle", style);
}

void TfrmHTMLReport::popPasswordsPopup() {
    // Before the first choice the property does not exist, and 1, the small icons, stands in for
    // it.
    const int style = lvPasswords->property("viewStyle").isValid() ? lvPasswords->property("viewStyle").toInt() : 1;
    tbxIcons->setChecked(style == 0);
    tbxSmallIcons->setChecked(style == 1);
    tbxList->setChecked(style == 2);
    tbxDetails->setChecked(style == 3);
}

void TfrmHTMLReport::cbSortColumnChange() {
    PrintSortColumn = cbSortColumn->currentIndex();
    ParamsChanged(cbSortColumn);
}

void TfrmHTMLReport::cbSortOrderChange() {
    // The box has ascending at 0 and descending at 1, which become the signs 1 and -1.
    PrintSortDirection = cbSortOrder->currentIndex() == 0 ? 1 : -1;
    ParamsChanged(cbSortOrder);
}

// May be null when the current row of the box carries no collection; GeneratePrintOut then ends
// without a document.
TInfo2Items* TfrmHTMLReport::GetPrintCollection() const {
    if (rbPrintAll->isChecked()) return FRoot;
    return static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>());
}

// ---- generation ----------------------------------------------------------

void TfrmHTMLReport::ParamsChanged(QObject* sender) {
    // A null sender marks a call from code that generates by itself, and FLoading marks values
    // being loaded. Neither should start the timer.
    if (FLoading || !sender) return;
    TimerGenerate->start();
}

void TfrmHTMLReport::TimerGenerateTimer() {
    TimerGenerate->stop();
    GenerateShown();
}

void TfrmHTMLReport::ShowError(const QString& text) {
    QMessageBox::warning(this, ApplicationTitle(), text);
}

// The way to generate from event handlers: exceptions must not travel through Qt's event loop, so
// they end here as a message.
void TfrmHTMLReport::GenerateShown() {
    try {
        GeneratePrintOut(GetPrintCollection());
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

// Takes the values from the controls at the time of the call, so later changes do not reach a
// report already being made. The exception is IsChecked, which looks at the list when it is asked.
TPrintOptions TfrmHTMLReport::CurrentOptions() const {
    TPrintOptions o;
    o.Setup.Portrait = rbPortrait->isChecked();
    o.Setup.Left = seLeft->value();
    o.Setup.Top = seTop->value();
    o.Setup.Right = seRight->value();
    o.Setup.Bottom = seBottom->value();
    o.Title = edTitle->text();
    // The font comes from the sample label and the colour from the member, because a QFont carries
    // no colour.
    o.TitleFont = TPrintFont::FromQFont(pnlTitle->font(), FTitleColor);
    o.GroupsFont = TPrintFont::FromQFont(pnlGroups->font(), FGroupsColor);
    o.EntriesFont = TPrintFont::FromQFont(pnlEntries->font(), FEntriesColor);
    o.PrintAll = rbPrintAll->isChecked();
    o.Recursive = chkRecursive->isChecked();
    // The function points to this dialog, so the options must not be used after it is gone.
    o.IsChecked = [this](const TInfo2Item& item) { return FindCheckedListItem(item) != nullptr; };
    // The sort order comes from the variables that the two sort boxes write, not from the boxes.
    o.SortColumn = PrintSortColumn;
    o.SortDirection = PrintSortDirection;
    TPrintFields& f = o.Fields;
    f.Type = ckboxType->isChecked();
    f.User = ckboxUser->isChecked();
    f.Pass = ckboxPass->isChecked();
    f.Url = ckboxUrl->isChecked();
    f.Creation = ckboxCreation->isChecked();
    f.LastAccessed = ckboxLastAccessed->isChecked();
    f.Expiry = ckboxExpiry->isChecked();
    f.Importance = ckboxImportance->isChecked();
    f.Comment = ckboxComment->isChecked();
    f.Category = ckboxCategory->isChecked();
    f.Tags = ckboxTags->isChecked();
    f.Author = ckboxAuthor->isChecked();
    f.CustomFields = ckboxCustomFields->isChecked();
    f.TANs = ckboxTANs->isChecked();
    f.Attachments = ckboxAttachments->isChecked();
    o.DisplayFileName = QString::fromStdString(MainWindow().CurrentDisplayFileName());
    return o;
}

void TfrmHTMLReport::GeneratePrintOut(TInfo2Items* collection) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    // Restores the cursor and the painting on each way out. Without it an exception from the
    // report would leave the dialog frozen under a wait cursor.
    struct TRestore {
        QWidget* W;
        ~TRestore() {
            W->setUpdatesEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    } restore{this};
    // The old document goes first. If generating fails, FDoc stays null, and the export then has
    // nothing to write instead of a document that no longer fits the settings.
    FDoc.reset();
    // Counts the attempts, including those that fail or have no collection.
    ++FGenerations;
    if (collection) {
        const TPrintOptions options = CurrentOptions();
        FDoc = TPrintReport(options).GeneratePrintOut(*collection);
        setWindowTitle(PrintText("Caption") + QStringLiteral(" - ") + FDoc->Caption);
    }
    // Called even without a document, so that the pages of the former one disappear.
    GDIPages->updatePreview();
    // The number of pages may have changed, and with it which page buttons make sense.
    UpdateActions();
}

// Called by the preview widget whenever it needs its pages anew. Without a document it draws
// nothing.
void TfrmHTMLReport::PaintPreview(QPrinter* printer) {
    if (!FDoc) return;
    // Full page and zero margins put the origin at the corner of the paper, so no printer margin
    // is added to the page. The layout is set before the painter starts, since it cannot be relied
    // on to change during painting.
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(FDoc->Setup.Size,
                                       FDoc->Setup.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                       QMarginsF(0, 0, 0, 0)));
    QPainter painter(printer);
    for (int page = 0; page < FDoc->PageCount(); ++page) {
        // The printer begins with an open page, so a new one is asked for only from the second
        // page on; otherwise the output would start with a blank sheet.
        if (page > 0) printer->newPage();
        RenderPage(painter, *FDoc, page, printer->logicalDpiX(), printer->logicalDpiY());
    }
}

// ---- fonts and panels ----------------------------------------------------

void TfrmHTMLReport::SetFontLabel(QLabel* label, const QFont& font, const QColor& color) {
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    // Comes last, because the cut depends on the metrics of the font just set.
    ElideFontLabel(label);
}

void TfrmHTMLReport::ElideFontLabel(QLabel* label) {
    const QString text = PrintText("txtClickFont");
    label->setToolTip(QStringLiteral("%1, %2 pt").arg(label->font().family()).arg(label->font().pointSize()));
    // Leaves 16 pixels spare: a content width of 200 cuts the text at 184. Before the first layout
    // the width may be tiny, and then 40 is used.
    const int width = std::max(40, label->contentsRect().width() - 16);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
}

// Serves the three samples in spite of its name. Cancelling the font dialog changes nothing, and
// the colour is kept, since that dialog only chooses a font.
void TfrmHTMLReport::pnlTitleClick(QLabel* label) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, label->font(), this, QString(), QFontDialog::ScalableFonts);
    if (!ok) return;
    QColor color = label->palette().color(QPalette::WindowText);
    SetFontLabel(label, font, color);
    ParamsChanged(label);
}

// The action has already changed its own state when this runs. Switching one panel on switches the
// other off, while both may be off together. Unticking the other action does not emit triggered,
// so its handler is not called in turn.
void TfrmHTMLReport::acViewContentExecute() {
    if (acViewContent->isChecked()) acViewLayout->setChecked(false);
    UpdatePanels();
}

void TfrmHTMLReport::acViewLayoutExecute() {
    if (acViewLayout->isChecked()) acViewContent->setChecked(false);
    UpdatePanels();
}

void TfrmHTMLReport::UpdatePanels() {
    // Both panels change under one repaint, which avoids showing the state in between.
    setUpdatesEnabled(false);
    // The favourites keep their content panel until the layout toggle is used.
    const bool content = acViewContent->isChecked() || (FContentDisabled && !acViewLayout->isChecked() &&
                                                        !property("layoutUsed").toBool());
    // In the favourites dialog, switching the layout on hides the content panel and sets this
    // mark. Switching the layout off again then leaves the preview alone.
    if (acViewLayout->isChecked()) setProperty("layoutUsed", true);
    FContentScroll->setVisible(content);
    pnlLayout->setVisible(acViewLayout->isChecked());
    setUpdatesEnabled(true);
}

// ---- pages and zoom ------------------------------------------------------

void TfrmHTMLReport::UpdateActions() {
    // Pages count from 1. On page 3 of 3 the two ways back are enabled and the two ways forward
    // are not; without a document the count of 0 disables going forward.
    const int page = GDIPages->currentPage();
    const int count = FDoc ? FDoc->PageCount() : 0;
    acFirst->setEnabled(page > 1);
    acPrevious->setEnabled(page > 1);
    acNext->setEnabled(page < count);
    acLast->setEnabled(page < count);
}

void TfrmHTMLReport::acFirstExecute() {
    GDIPages->setCurrentPage(1);
    UpdateActions();
}

void TfrmHTMLReport::acPreviousExecute() {
    GDIPages->setCurrentPage(std::max(1, GDIPages->currentPage() - 1));
    UpdateActions();
}

void TfrmHTMLReport::acNextExecute() {
    // There is no upper limit here because UpdateActions disables this action on the last page.
    GDIPages->setCurrentPage(GDIPages->currentPage() + 1);
    UpdateActions();
}

void TfrmHTMLReport::acLastExecute() {
    GDIPages->setCurrentPage(FDoc ? FDoc->PageCount() : 1);
    UpdateActions();
}

int TfrmHTMLReport::ZoomPercent() const {
    // Rounded, not cut: a factor of 0.29 times 100 is slightly below 29 in floating point and
    // would become 28.
    return static_cast<int>(std::lround(GDIPages->zoomFactor() * 100));
}

void TfrmHTMLReport::acZoomInExecute() {
    const int z = ZoomPercent();
    if (z >= 200) return;
    // Goes to the next multiple of 25, also from the odd values that fitting leaves: 110 gives (4
    // + 1) * 25 = 125, and 100 gives 125 too. The upper end is 200.
    ZoomClick(std::min(200, (z / 25 + 1) * 25));
}

void TfrmHTMLReport::acZoomOutExecute() {
    const int z = ZoomPercent();
    if (z <= 25) return;
    // Taking 1 off first makes an exact step move down: 100 gives 99 / 25 = 3, so 75, while 110
    // gives 109 / 25 = 4, so 100. The lower end is 25.
    ZoomClick(std::max(25, ((z - 1) / 25) * 25));
}

// A positive value is a percentage, 0 fits the whole page and a negative value fits the page
// width.
void TfrmHTMLReport::ZoomClick(int percent) {
    if (percent == 0) {
        GDIPages->fitInView();
    } else if (percent < 0) {
        GDIPages->fitToWidth();
    } else {
        // Leaves a fitting mode, which would compute the factor again when the window changes
        // size.
        GDIPages->setZoomMode(QPrintPreviewWidget::CustomZoom);
        GDIPages->setZoomFactor(percent / 100.0);
    }
    // Reads the factor back from the preview, because after fitting the real percentage is known
    // only there.
    GDIPagesZoomChanged();
}

void TfrmHTMLReport::GDIPagesZoomChanged() {
    const int z = ZoomPercent();
    // The space in front of a number below 100 makes up for part of the missing digit. The page
    // actions are updated too, since the preview's change signal arrives here as well.
    tbZoom->setText((z < 100 ? QStringLiteral(" ") : QString()) + QString::number(z) + QStringLiteral(" %"));
    UpdateActions();
}

// ---- print and PDF -------------------------------------------------------

void TfrmHTMLReport::btnPrintClick() {
    // Failures are shown: a print that silently does nothing looks like one that worked.
    try {
        // Generated again instead of printing FDoc as it is: a change made within the last second
        // may still be waiting for the timer.
        GeneratePrintOut(GetPrintCollection());
        // Nothing to print, so no printer dialog is opened.
        if (!FDoc || FDoc->PageCount() == 0) return;
        QPrinter printer(QPrinter::HighResolution);
        // When set, this function takes the place of the system dialog; its false means cancelled.
        if (ChoosePrinter) {
            if (!ChoosePrinter(printer, FDoc->PageCount())) return;
        } else {
            // Checked before the dialog opens, so that a missing printer gives a message instead
            // of a dialog with nothing to choose.
            if (QPrinterInfo::availablePrinters().isEmpty()) throw Exception(PrintText("txtNoPrinter").toStdString());
            QPrintDialog dialog(&printer, this);
            dialog.setMinMax(1, FDoc->PageCount());
            dialog.setFromTo(1, FDoc->PageCount());
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            if (dialog.exec() != QDialog::Accepted) return;
        }
        // Applies to real printers only. Printing to a PDF file has another output format and
        // needs no valid printer.
        if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid())
            throw Exception(PrintText("txtNoPrinter").toStdString());
        // Both stay 0 unless the user asked for a page range; the numbers of a range count from 1,
        // as set in the dialog above.
        int from = 0, to = 0;
        if (printer.printRange() == QPrinter::PageRange) {
            from = printer.fromPage();
            to = printer.toPage();
        }
        PrintPages(*FDoc, printer, from, to);
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

void TfrmHTMLReport::acExportExecute() {
    // The export writes the document as last generated and does not generate it again.
    if (!FDoc) return;
    const QString caption = FDoc->Caption;
    QString proposed = caption + QStringLiteral(".pdf");
    // Repeats until a file was written or the choice is cancelled, which comes back as an empty
    // name.
    for (;;) {
        // ChoosePdfFile and OpenPdfFile replace the file dialog and the desktop's viewer when they
        // are set.
        const QString file = ChoosePdfFile ? ChoosePdfFile(caption, proposed)
                                           : QFileDialog::getSaveFileName(this, caption, proposed, PrintText("txtPdfFiles"));
        if (file.isEmpty()) return;
        try {
            WritePdfFile(*FDoc, file);
        } catch (const std::exception& e) {
            ShowError(QString::fromStdString(e.what()));
            // A file that cannot be written is asked for again.
            proposed = file;
            continue;
        }
        if (OpenPdfFile) {
            OpenPdfFile(file);
        } else {
            QString error;
            ShellExecute().OpenWithDesktop(file, error);
        }
        return;
    }
}

// ---- entry points --------------------------------------------------------

namespace {

// The steps depend on their order: the settings first, then prepare with the selection, then exec,
// whose first show generates from both. The result is true only when the dialog was accepted.
bool RunPrintDialog(TPassFile& db, const std::function<void(TfrmHTMLReport&)>& prepare) {
    TModalDialogScope modal;
    TfrmHTMLReport frm(&db.Passwords, DialogParent());
    frm.LoadPrintSettings();
    // Stores the settings on each way out, whether the dialog was accepted, cancelled or left by
    // an exception. Being declared after frm it is destroyed before it, and being declared after
    // loading it does not write back settings that failed to load.
    struct TStore {
        TfrmHTMLReport& F;
        ~TStore() {
            F.StorePrintSettings();
            F.FItemArray.clear();
        }
    } store{frm};
    prepare(frm);
    return frm.exec() == QDialog::Accepted;
}

}  // namespace

// Opens the dialog on what is selected in the main list. The items become the ticked entries, and
// the code below finds the collection to show them in.
void PrepareSelected(TfrmHTMLReport& frm, TPassFile& db, const TInfo2ItemArray& items) {
    frm.FItemArray = items;
    TInfo2Items* list = &db.Passwords;
    // A single group is shown by its contents: its entries have the group as parent and so start
    // ticked. Otherwise the collection of the first item is shown, with the picked entries ticked
    // and their neighbours unticked. Without a usable first item the root collection is used.
    if (items.size() == 1 && items[0] && items[0]->IsGroup()) {
        list = &items[0]->SubItems;
    } else if (!items.empty() && items[0] && items[0]->Collection()) {
        list = items[0]->Collection();
    }
    frm.SelectCollection(list, true);
}

// Favourites lie in different groups, so the list shows the root collection with its subgroups and
// ticks the ones found.
void PrepareFavorites(TfrmHTMLReport& frm, TPassFile& db) {
    frm.FItemArray.clear();
    for (int i = 0; i < db.Favorites.Count(); ++i) {
        TInfo2Item* item = db.Passwords.FindByFinger(db.Favorites[i], true);
        // A favourite whose entry no longer exists or may not be read is left out.
        if (item && item->CanRead(true)) frm.FItemArray.push_back(item);
    }
    frm.SelectCollection(&db.Passwords, true);
    frm.DisableContent();
}

bool ShowPrintEntries(TPassFile& db, TInfo2Items& items) {
    // The root collection opens in the mode that prints everything; another collection opens as a
    // selection, with its subgroups included and its entries ticked.
    return RunPrintDialog(db, [&](TfrmHTMLReport& frm) { frm.SelectCollection(&items, &items != &db.Passwords); });
}

bool ShowPrintSelected(TPassFile& db, const TInfo2ItemArray& items) {
    return RunPrintDialog(db, [&](TfrmHTMLReport& frm) { PrepareSelected(frm, db, items); });
}

bool ShowPrintFavorites(TPassFile& db) {
    return RunPrintDialog(db, [&](TfrmHTMLReport& frm) { PrepareFavorites(frm, db); });
}

}  // namespace nv
