/*
 * Runs a dialog with two tabs that turns a phrase into a password by means of a table holding two
 * substitute symbols per letter. The constructor loads the table into FTable, the grid shows and
 * edits it, and btnGenerateClick passes it with the phrase and the chosen style to ConvertPhrase.
 * A changed password updates the quality display and the buttons. The destructor writes FTable
 * back, so table edits persist even after Cancel. ShowEasyPasswordGenerator wraps all this in one
 * modal call.
 */
#include "entries/MemorablePasswordDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Locations.h"
#include "base/Log.h"
#include "database/settings/XMLCfgFile.h"
#include "entries/QualityBar.h"
#include "entries/core/PasswordGenerator.h"
#include "gui/DialogButtons.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The IDS_STYLE texts are looked up by combo box index, and btnGenerateClick casts the same index
// to TLeetStyle. Their numbering and the enum's order must therefore stay in step.
const TFormTexts kMemorablePasswordDialogTexts(
    "TfrmEasyPwdGenerator",
    {
        {"Caption", "Master Password Generator"},
        {"tsGenerator", "Password Generator"},
        {"tsLeets", "Leetspeak Conversion Table"},
        {"lblInfo",
         "The Master Password Generator uses the initial letters of every word in a phrase to build a new string "
         "using the Leet Conversion Table."},
        {"lblPhrase", "Please enter below an easy-to-remember phrase of at least 8 words:"},
        {"lblExample", "Example: \"My dog Max likes to eat 2 big bones every day\" gives \"MdMlte2bbed\"."},
        {"lblStyle", "Convert phrase using:"},
        {"IDS_STYLE0", "Random case letters and leets (strongest)"},
        {"IDS_STYLE1", "Original case letters and Leet 1 symbols"},
        {"IDS_STYLE2", "Original case letters and Leet 2 symbols"},
        {"IDS_STYLE3", "Original case letters (weakest)"},
        {"btnGenerate", "Generate Password"},
        {"lblTemplate", "Template used:"},
        {"lblLegend", "Template Legend:"},
        {"lblLegendText", "O - Original, G - Uppercase letter, k - Lowercase letter, 1 - Leet 1, 2 - Leet 2"},
        {"lblQuality", "Password quality:"},
        {"btnRestore", "Restore Default Leet-1337 Table"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"IDS_0", "Letter"},
        {"IDS_1", "Leet 1"},
        {"IDS_2", "Leet 2"},
    });

// The picture beside the introduction: an image of the large list.
constexpr int kGeneratorImage = 64;

}  // namespace

// An empty leetFile selects leets.cfg in the configuration folder. The widgets are created and
// connected first, then the table is loaded, and only then are texts and cells filled in.
TfrmEasyPwdGenerator::TfrmEasyPwdGenerator(QWidget* parent, IRandomSource& random, const std::string& leetFile)
    : TForm(parent), FRandom(random) {
    setObjectName(QStringLiteral("frmEasyPwdGenerator"));
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    auto* tsGenerator = NewNamed<QWidget>(PageControl, "tsGenerator");
    auto* tsLeets = NewNamed<QWidget>(PageControl, "tsLeets");
    PageControl->addTab(tsGenerator, QString());
    PageControl->addTab(tsLeets, QString());

    Image4 = NewNamed<QLabel>(tsGenerator, "Image4");
    Image4->setAlignment(Qt::AlignTop);
    if (dmStorage && dmStorage->svgLarge)
        Image4->setPixmap(dmStorage->svgLarge->Pixmap(kGeneratorImage, devicePixelRatioF()));
    lblInfo = NewNamed<QLabel>(tsGenerator, "lblInfo");
    lblInfo->setWordWrap(true);
    lblPhrase = NewNamed<QLabel>(tsGenerator, "lblPhrase");
    lblPhrase->setWordWrap(true);
    edtPhrase = NewNamed<QLineEdit>(tsGenerator, "edtPhrase");
    lblExample = NewNamed<QLabel>(tsGenerator, "lblExample");
    lblExample->setWordWrap(true);
    lblStyle = NewNamed<QLabel>(tsGenerator, "lblStyle");
    cbTemplateStyle = NewNamed<QComboBox>(tsGenerator, "cbTemplateStyle");
    // Blank items only reserve the four positions; RetranslateUi sets their texts by index.
    for (int i = 0; i < 4; ++i) cbTemplateStyle->addItem(QString());
    btnGenerate = NewNamed<QPushButton>(tsGenerator, "btnGenerate");
    edtPassword = NewNamed<TPasswordEditXP>(tsGenerator, "edtPassword");
    // The user cannot type here, so the field and the template beside it change only through
    // btnGenerateClick.
    edtPassword->setReadOnly(true);
    lblTemplate = NewNamed<QLabel>(tsGenerator, "lblTemplate");
    edtTemplate = NewNamed<QLineEdit>(tsGenerator, "edtTemplate");
    edtTemplate->setReadOnly(true);
    lblLegend = NewNamed<QLabel>(tsGenerator, "lblLegend");
    lblLegendText = NewNamed<QLabel>(tsGenerator, "lblLegendText");
    lblLegendText->setWordWrap(true);
    lblQuality = NewNamed<QLabel>(tsGenerator, "lblQuality");
    Image1 = NewNamed<QLabel>(tsGenerator, "Image1");
    // The fixed size lets edtPasswordChange take the bar's pixmap size from the label at any time,
    // even before the layout has run.
    Image1->setFixedSize(200, 12);
    lblSecsToCrack = NewNamed<QLabel>(tsGenerator, "lblSecsToCrack");
    lblSecsToCrack->setWordWrap(true);
    // Reserves two text lines, so an estimate that wraps does not push the layout around.
    lblSecsToCrack->setMinimumHeight(2 * lblSecsToCrack->fontMetrics().height());

    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(lblStyle);
    styleRow->addWidget(cbTemplateStyle, 1);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(edtPassword, 1);
    passwordRow->addWidget(btnGenerate);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(lblTemplate);
    templateRow->addWidget(edtTemplate, 1);
    auto* qualityRow = new QHBoxLayout;
    qualityRow->addWidget(lblQuality);
    qualityRow->addWidget(Image1);
    qualityRow->addStretch(1);
    auto* g = new QVBoxLayout(tsGenerator);
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(Image4);
    infoRow->addWidget(lblInfo, 1);
    g->addLayout(infoRow);
    for (QWidget* w : {static_cast<QWidget*>(lblPhrase),
                       static_cast<QWidget*>(edtPhrase), static_cast<QWidget*>(lblExample)})
        g->addWidget(w);
    g->addLayout(styleRow);
    g->addLayout(passwordRow);
    g->addLayout(templateRow);
    g->addWidget(lblLegend);
    g->addWidget(lblLegendText);
    g->addLayout(qualityRow);
    g->addWidget(lblSecsToCrack);
    g->addStretch(1);

    grdLeets = NewNamed<QTableWidget>(tsLeets, "grdLeets");
    // One heading row plus 13 letter rows, and two blocks of three columns (letter, Leet 1, Leet
    // 2), hold the 26 letters. FillGrid and GridCellChanged both calculate with this arrangement.
    grdLeets->setRowCount(14);
    grdLeets->setColumnCount(6);
    grdLeets->horizontalHeader()->hide();
    grdLeets->verticalHeader()->hide();
    grdLeets->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdLeets->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    btnRestore = NewNamed<QPushButton>(tsLeets, "btnRestore");
    auto* l = new QVBoxLayout(tsLeets);
    l->addWidget(grdLeets, 1);
    auto* restoreRow = new QHBoxLayout;
    restoreRow->addWidget(btnRestore);
    restoreRow->addStretch(1);
    l->addLayout(restoreRow);

    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl, 1);
    v->addLayout(buttons);

    connect(btnGenerate, &QPushButton::clicked, this, &TfrmEasyPwdGenerator::btnGenerateClick);
    connect(edtPassword, &QLineEdit::textChanged, this, &TfrmEasyPwdGenerator::edtPasswordChange);
    connect(edtPhrase, &QLineEdit::textChanged, this, &TfrmEasyPwdGenerator::UpdateButtons);
    connect(btnRestore, &QPushButton::clicked, this, &TfrmEasyPwdGenerator::btnRestoreClick);
    // This signal also fires when FillGrid sets items, not just on user edits, which is why the
    // handler checks FFilling.
    connect(grdLeets, &QTableWidget::cellChanged, this, &TfrmEasyPwdGenerator::GridCellChanged);
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this](int page) { btnRestore->setVisible(page == 1); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    FLeetFile = std::make_unique<TXMLCfgFile>(leetFile.empty() ? ConfigFolder + "/leets.cfg" : leetFile);
    // Must come before RetranslateUi, which already fills the grid from FTable.
    FTable = LoadLeetTable(*FLeetFile);
    cbTemplateStyle->setCurrentIndex(0);
    PageControl->setCurrentIndex(0);
    RetranslateUi();
    FillGrid();
    UpdateButtons();
    FitToContents(QSize(520, 470), false);
}

// Runs however the dialog was closed, so the table is saved after OK and Cancel alike. The
// catch-all is needed because an exception leaving a destructor would end the program.
TfrmEasyPwdGenerator::~TfrmEasyPwdGenerator() {
    try {
        SaveLeetTable(FTable, *FLeetFile);
        FLeetFile->Save();
    } catch (...) {
        LogCurrentException(lcGui, "substitution table not written");
        // An unwritable table keeps the old file; nothing is reported.
    }
}

void TfrmEasyPwdGenerator::RetranslateUi() {
    ApplyFormTexts(this, kMemorablePasswordDialogTexts);
    PageControl->setTabText(0, kMemorablePasswordDialogTexts("tsGenerator"));
    PageControl->setTabText(1, kMemorablePasswordDialogTexts("tsLeets"));
    for (int i = 0; i < 4; ++i) cbTemplateStyle->setItemText(i, kMemorablePasswordDialogTexts("IDS_STYLE" + std::to_string(i)));
    // The grid's heading cells are translated too. Refilling loses no edits, as GridCellChanged
    // has already copied them into FTable.
    if (grdLeets->rowCount() > 0) FillGrid();
}

void TfrmEasyPwdGenerator::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    edtPasswordChange();
    FillGrid();
    // Starts the cursor on the Leet 1 symbol of the letter A; row 0 and column 0 cannot be edited.
    grdLeets->setCurrentCell(1, 1);
}

// Rebuilds every cell from FTable, with A to M in columns 0 to 2 and N to Z in columns 3 to 5.
// FFilling must stay set throughout, so that GridCellChanged does not take these changes for edits
// and write them back.
void TfrmEasyPwdGenerator::FillGrid() {
    FFilling = true;
    auto cell = [&](int row, int column, const QString& text, bool editable, bool heading) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        // Headings and letters stay enabled but can be neither selected nor edited; only symbol
        // cells get those flags.
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (editable) flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
        item->setFlags(flags);
        QFont f = grdLeets->font();
        f.setPointSize(heading ? 9 : 11);
        item->setFont(f);
        if (!editable && !heading) item->setForeground(Qt::gray);
        // The table takes ownership of the item and deletes the one it replaces, so repeated
        // filling does not pile up items.
        grdLeets->setItem(row, column, item);
    };
    for (int half = 0; half < 2; ++half) {
        cell(0, half * 3, kMemorablePasswordDialogTexts("IDS_0"), false, true);
        cell(0, half * 3 + 1, kMemorablePasswordDialogTexts("IDS_1"), false, true);
        cell(0, half * 3 + 2, kMemorablePasswordDialogTexts("IDS_2"), false, true);
        for (int row = 1; row <= 13; ++row) {
            // For example, the second half (half 1) at row 2 gives 13 + 2 - 1 = 14, which is the
            // letter O with its symbols in columns 4 and 5.
            const int letter = half * 13 + row - 1;
            cell(row, half * 3, QString(QChar(u'A' + letter)), false, false);
            for (int which = 0; which < 2; ++which) {
                // A zero symbol means the letter has no substitute in that column and shows as an
                // empty cell.
                const char16_t c = FTable.Symbols[static_cast<size_t>(letter)][static_cast<size_t>(which)];
                cell(row, half * 3 + 1 + which, c ? QString(QChar(c)) : QString(), true, false);
            }
        }
    }
    FFilling = false;
}

// Reverses FillGrid's arrangement: row 2, column 4 gives letter 1 * 13 + 2 - 1 = 14 (O) and symbol
// index 4 % 3 - 1 = 0 (Leet 1).
void TfrmEasyPwdGenerator::GridCellChanged(int row, int column) {
    // Row 0 holds headings and columns 0 and 3 hold letters; without this test they would yield
    // indexes outside the symbol table.
    if (FFilling || row < 1 || column % 3 == 0) return;
    const int letter = (column / 3) * 13 + row - 1;
    const QString text = grdLeets->item(row, column)->text().trimmed();
    // Only the first UTF-16 unit of the trimmed text is stored, so "ab" counts as "a". Blank text
    // stores 0 and removes the substitute.
    FTable.Symbols[static_cast<size_t>(letter)][static_cast<size_t>(column % 3 - 1)] =
        text.isEmpty() ? char16_t(0) : text.at(0).unicode();
}

void TfrmEasyPwdGenerator::btnGenerateClick() {
    std::u16string password, pattern;
    ConvertPhrase(U16(edtPhrase->text()), static_cast<TLeetStyle>(cbTemplateStyle->currentIndex()), FTable, FRandom,
                  password, pattern);
    // When the phrase yields nothing, the previous password and its template stay as they are,
    // still matching each other.
    if (password.empty()) return;
    edtPassword->SetText(Q(password));
    edtTemplate->setText(Q(pattern));
    std::fill(password.begin(), password.end(), u'\0');
}

// Called for each text change of the password field, and from showEvent so that the bar is drawn
// before any password exists. Without dmStorage the score stays 0 and the estimate is empty.
void TfrmEasyPwdGenerator::edtPasswordChange() {
    int score = 0;
    lblSecsToCrack->setText(dmStorage ? dmStorage->EstimatePasswordString(edtPassword->GetText(), score)
                                      : QString());
    // A new QPixmap has undefined content, so DrawQualityBar is given the whole rectangle to
    // paint.
    QPixmap pm(Image1->size());
    QPainter p(&pm);
    DrawQualityBar(p, pm.rect(), score);
    // Painting has to end before the pixmap is handed to the label, because a pixmap should not be
    // copied while a painter is active on it.
    p.end();
    Image1->setPixmap(pm);
    UpdateButtons();
}

// Replaces the whole table, including the user's own symbols. Cancel does not bring them back,
// since the destructor saves whatever FTable holds. A password already generated stays unchanged.
void TfrmEasyPwdGenerator::btnRestoreClick() {
    FTable = DefaultLeetTable();
    FillGrid();
}

// Any non-empty phrase enables Generate; the eight words that the label asks for are not checked
// here. OK needs a password, so an accepted dialog always has one to return.
void TfrmEasyPwdGenerator::UpdateButtons() {
    btnGenerate->setEnabled(!edtPhrase->text().isEmpty());
    btnOK->setEnabled(!edtPassword->GetText().isEmpty());
}

// password and pattern are written only after OK; on Cancel the caller's values stay untouched.
// The modal scope is declared before the dialog and so ends after the dialog has been destroyed
// and its table saved.
bool ShowEasyPasswordGenerator(QString& password, QString& pattern) {
    TModalDialogScope modal;
    TfrmEasyPwdGenerator frm(DialogParent(), SecureRandom());
    if (frm.exec() != QDialog::Accepted) return false;
    password = frm.edtPassword->GetText();
    pattern = frm.edtTemplate->text();
    return true;
}

}  // namespace nv
