// The Options dialog's pages Top Bar, Layout, Network, Browsers and Warnings.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "app/Utilities.h"
#include "database/settings/ProgramSettings.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/OptionsDialog.h"
#include "gui/OptionsDialogBuild.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"

namespace nv {

namespace {

using namespace options_build;

// Keys that repeat a widget's object name belong to that widget, so they must match the string
// passed to NewNamed or Label letter for letter, odd spellings included. The STR_ and IDS_ keys
// name no widget; the code asks for them itself. The digit ending IDS_IPV0 to IDS_IPV2 and
// IDS_SignIn0 to IDS_SignIn2 is the combo box index and also the number kept in ServerIPV and
// SignIn, so reordering these texts would change what a stored setting means.
const TFormTexts kOptionsDialogPeripheryTexts("TfrmOptions",
                        {
                            {"gbPosition", "Position:"},
                            {"gbAppearance", "Appearance:"},
                            {"rbFloating", "Floating"},
                            {"rbTopEdge", "Top screen edge"},
                            {"rbBottomEdge", "Bottom screen edge"},
                            {"chkAlwaysTopLeft", "Always top left"},
                            {"chkAlwaysOnTop", "Always on top"},
                            {"chkAutoHide", "Auto hide"},
                            {"labTopBarMonitor", "Monitor:"},
                            {"STR_8", "Monitor #%d"},
                            {"chkShowBarCaptions", "Show bar captions"},
                            {"rbDefaultColor", "Use theme colors"},
                            {"rbCustomColor", "Custom colors:"},
                            {"lblColorBox1", "Background color:"},
                            {"lblColorBox2", "Font color:"},
                            {"chkShowFileSelector", "Show server database selector"},
                            {"chkLargeTopbarButtons", "Large icons"},
                            {"chkSmallTopbarButtons", "Small icons"},
                            {"lblDropDownHeight", "Length of drop-down lists: "},
                            {"lblTransparency", "Transparency of bar:"},
                            {"lblTransparencyMax", "max"},
                            {"lblFolderWidth", "Width of Folder field:"},
                            {"lblPasswordWidth", "Width of Password field:"},
                            {"lblSearchWidth", "Width of Search field:"},
                            {"chkShowSearchBox", "Show search box"},
                            {"btnCustomize", "Customize Top Bar"},
                            {"gbDisplay", "Display:"},
                            {"gbExpired", "Expired entries: "},
                            {"gbFont", "Entries font:"},
                            {"chkHideExpiredList", "Hide expired entries from the lists"},
                            {"chkHideExpiredSearch", "Hide expired entries from the search results"},
                            {"lblGlobalFontName", "Font name:"},
                            {"STR_7", "Others can see your passwords when you open the main window!"},
                            {"gbServer", "Enterprise Server:"},
                            {"gbSSL", "SSL/TLS Settings"},
                            {"chkReconnectAuto", "Automatically reconnect on network errors"},
                            {"lblReconnectIntreval", "Reconnect interval (sec):"},
                            {"lblReconnectAttempts", "Reconnect attempts:"},
                            {"lblServerIPV", "Internet Protocol version:"},
                            {"IDS_IPV0", "Auto"},
                            {"IDS_IPV1", "IPv4"},
                            {"IDS_IPV2", "IPv6"},
                            {"lblSignInMode", "Default authentication mode:"},
                            {"IDS_SignIn0", "Integrated Windows Authentication (SSO)"},
                            {"IDS_SignIn1", "Sign in with user name and password"},
                            {"IDS_SignIn2", "Azure AD Authentication"},
                            {"chkUseSSL", "Use SSL/TLS connection to Norvane Enterprise Server"},
                            {"chkSSLVerifyPeer", "Verify Server Certificate"},
                            {"gbBrowsers", "Internet browsers:"},
                            {"gbAddOns", "Browser add-ons:"},
                            {"gbAddOnsOnline", "Add-ons online:"},
                            {"lblBrowser1", "Default browser (F5):"},
                            {"btnSelectPrimaryBrowser", "Custom browsers..."},
                            {"chkAddonFill", "Auto-fill web forms using add-ons"},
                            {"chkAddonSuggest", "Add new passwords from web browsers"},
                            {"chkAddonSelectTopbar", "Automatically select passwords in top bar"},
                            {"chkWarnSimilarPasswords", "Warn about identical entries for different URLs"},
                            {"lblWebSocketPort", "WebSockets port:"},
                            {"chkUseAddOnPassword", "Protect access with a password"},
                            {"btnChnageAddOnPassword", "Change password"},
                            {"btnResetAddOnPassword", "Reset password"},
                            {"IDS_717", "Are you sure you want to reset the password for incoming connections?"},
                            {"lblFirefox", "Mozilla Firefox - Norvane Extension"},
                            {"lblChrome", "Google Chrome - Norvane Extension"},
                            {"lblEdge", "Microsoft Edge - Norvane Extension"},
                            {"gbWarnings", "Select warnings to be displayed:"},
                            {"btnCheckAll", "Check All"},
                            {"btnUncheckAll", "Uncheck All"},
                        });

// These addresses end up in the "Address" property of the three link labels, which also supplies
// their tooltips.
const char* const kFirefoxStore = "https://addons.mozilla.org/firefox/search/?q=Norvane";
const char* const kChromeStore = "https://chromewebstore.google.com/search/Norvane";
const char* const kEdgeStore = "https://microsoftedge.microsoft.com/addons/search/Norvane";

// Both column numbers are positions in the list the EntryColumns hook returns, not rows of
// clbDisplay. They have to change together with the order of that list.
constexpr int kPasswordColumn = 6;
constexpr int kLocationColumn = 13;
// Boxes are numbered from 1: box n sits at WarningBoxes[n - 1] and stands for catalogue entry n.
constexpr int kWarningBoxes = 11;

// The range also limits what loading can show: QSlider clamps setValue, so a stored width of 90 on
// a 100 to 600 slider appears as 100, and applying the dialog then stores 100.
QSlider* Slider(QWidget* parent, const char* name, int low, int high) {
    auto* s = NewNamed<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(low, high);
    return s;
}

// Colours as the settings keep them: 0x00BBGGRR, or a system colour (high byte set).
QColor SettingColor(int32_t value) {
    // The masks and shifts work on an unsigned copy because a value with its top bit set is
    // negative as int32_t.
    const auto v = static_cast<uint32_t>(value);
    // A nonzero high byte means the low byte is an index, not a red component. 0x80000005, for
    // example, takes the 0x05 case and yields the palette's Base colour, so the result follows the
    // current theme.
    if (v & 0xFF000000u) {
        const QPalette pal;
        switch (v & 0xFF) {
            case 0x05: return pal.color(QPalette::Base);
            case 0x08: return pal.color(QPalette::Text);
            case 0x0D: return pal.color(QPalette::Highlight);
            case 0x0E: return pal.color(QPalette::HighlightedText);
            case 0x12: return pal.color(QPalette::ButtonText);
            // An index without a case of its own falls back to the button colour, so the function
            // still returns a usable colour.
            default: return pal.color(QPalette::Button);
        }
    }
    // Red is in the lowest byte, the reverse of the usual #RRGGBB order: 0x00336699 gives red
    // 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// The inverse of SettingColor for plain colours. Red 255, green 128, blue 0 becomes 255 + 128 *
// 256 = 33023, or 0x000080FF. Alpha is dropped and the high byte stays zero, so the result can't
// be mistaken for a system colour when it is read back.
int32_t ColorSetting(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The catalogue's descriptions; without the storage module a catalogue of the dialog's own.
const TWarnings& WarningTexts() {
    if (dmStorage && dmStorage->WarningStorage) return dmStorage->WarningStorage->Warnings();
    // Created on first use and kept until the process ends. It serves for descriptions only:
    // loading and applying the check marks go to dmStorage directly and are skipped when that is
    // absent.
    static auto* texts = new TWarningStorage;  // follows the language itself
    return texts->Warnings();
}

}  // namespace

// ---- Top Bar -------------------------------------------------------------------

QWidget* TfrmOptions::CreateTopBarSheet() {
    // Builds the widgets and their connections but sets no values; LoadPeripheryPages does that
    // later. The handlers hang on clicked, which setChecked doesn't emit, so filling the page from
    // the settings doesn't trigger them. That is why loading calls rbModeClick and
    // rbDefaultColorClick itself.
    QWidget* page = Page("tsTopBar");
    auto* gbPos = Group(page, "gbPosition");
    rbFloating = NewNamed<QRadioButton>(gbPos, "rbFloating");
    rbTopEdge = NewNamed<QRadioButton>(gbPos, "rbTopEdge");
    rbBottomEdge = NewNamed<QRadioButton>(gbPos, "rbBottomEdge");
    chkAlwaysTopLeft = NewNamed<QCheckBox>(gbPos, "chkAlwaysTopLeft");
    chkAlwaysOnTop = NewNamed<QCheckBox>(gbPos, "chkAlwaysOnTop");
    chkAutoHide = NewNamed<QCheckBox>(gbPos, "chkAutoHide");
    cbBarMonitor = NewNamed<QComboBox>(gbPos, "cbBarMonitor");
    labTopBarMonitor = Label(gbPos, "labTopBarMonitor", cbBarMonitor);
    auto* pos = new QGridLayout(gbPos);
    pos->addWidget(rbFloating, 0, 0);
    pos->addWidget(chkAlwaysTopLeft, 0, 1);
    pos->addWidget(rbTopEdge, 1, 0);
    pos->addWidget(chkAlwaysOnTop, 1, 1);
    pos->addWidget(rbBottomEdge, 2, 0);
    pos->addWidget(chkAutoHide, 2, 1);
    pos->addWidget(labTopBarMonitor, 3, 0);
    pos->addWidget(cbBarMonitor, 3, 1);
    // The button is passed along because rbModeClick must tell a user's choice of an edge from a
    // call made while loading.
    for (QRadioButton* rb : {rbFloating, rbTopEdge, rbBottomEdge})
        connect(rb, &QRadioButton::clicked, this, [this, rb] { rbModeClick(rb); });
    connect(chkAlwaysTopLeft, &QCheckBox::clicked, this, [this] { chkAlwaysTopLeftClick(); });

    auto* gbLook = Group(page, "gbAppearance");
    chkShowBarCaptions = NewNamed<QCheckBox>(gbLook, "chkShowBarCaptions");
    rbDefaultColor = NewNamed<QRadioButton>(gbLook, "rbDefaultColor");
    rbCustomColor = NewNamed<QRadioButton>(gbLook, "rbCustomColor");
    pnlColorBox1 = NewNamed<QPushButton>(gbLook, "pnlColorBox1");
    pnlColorBox2 = NewNamed<QPushButton>(gbLook, "pnlColorBox2");
    lblColorBox1 = Label(gbLook, "lblColorBox1", pnlColorBox1);
    lblColorBox2 = Label(gbLook, "lblColorBox2", pnlColorBox2);
    chkShowFileSelector = NewNamed<QCheckBox>(gbLook, "chkShowFileSelector");
    // Qt makes radio buttons exclusive among siblings of one parent. The two size buttons need
    // this parent of their own; placed directly in gbLook they would join the colour buttons, and
    // choosing a size would clear the colour choice.
    auto* colorGroup = new QWidget(gbLook);
    chkLargeTopbarButtons = NewNamed<QRadioButton>(colorGroup, "chkLargeTopbarButtons");
    chkSmallTopbarButtons = NewNamed<QRadioButton>(colorGroup, "chkSmallTopbarButtons");
    auto* sizes = new QHBoxLayout(colorGroup);
    sizes->setContentsMargins(0, 0, 0, 0);
    sizes->addWidget(chkLargeTopbarButtons);
    sizes->addWidget(chkSmallTopbarButtons);
    sizes->addStretch(1);
    trackTopBarDropDownHeight = Slider(gbLook, "trackTopBarDropDownHeight", 200, 1200);
    labTopBarDropDownHeightMax = NewNamed<QLabel>(gbLook, "labTopBarDropDownHeightMax");
    // The upper limit of 128 keeps the value within the uint8_t it is stored in.
    trackTransparency = Slider(gbLook, "trackTransparency", 0, 128);
    trTopBarFolder = Slider(gbLook, "trTopBarFolder", 100, 600);
    trTopBarPassword = Slider(gbLook, "trTopBarPassword", 100, 600);
    trTopBarSearch = Slider(gbLook, "trTopBarSearch", 100, 600);
    lblTopBarFolder = NewNamed<QLabel>(gbLook, "lblTopBarFolder");
    lblTopBarPassword = NewNamed<QLabel>(gbLook, "lblTopBarPassword");
    lblTopBarSearch = NewNamed<QLabel>(gbLook, "lblTopBarSearch");
    chkShowSearchBox = NewNamed<QCheckBox>(gbLook, "chkShowSearchBox");
    btnCustomize = NewNamed<QPushButton>(gbLook, "btnCustomize");
    // The customizing itself is supplied from outside through a hook. Without one the button stays
    // grey.
    btnCustomize->setEnabled(static_cast<bool>(OptionsDialogHooks().CustomizeTopBar));
    for (QPushButton* panel : {pnlColorBox1, pnlColorBox2}) {
        panel->setFixedSize(48, 22);
        connect(panel, &QPushButton::clicked, this, [this, panel] { pnlColorBoxClick(panel); });
    }
    // Room for five digits is reserved in advance, so the sliders don't change width while the
    // numbers next to them grow from three digits to four.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    for (QLabel* l : {labTopBarDropDownHeightMax, lblTopBarFolder, lblTopBarPassword, lblTopBarSearch})
        l->setMinimumWidth(numberWidth);
    auto* look = new QGridLayout(gbLook);
    int row = 0;
    look->addWidget(chkShowBarCaptions, row++, 0, 1, 3);
    look->addWidget(rbDefaultColor, row++, 0, 1, 3);
    look->addWidget(rbCustomColor, row++, 0, 1, 3);
    look->addWidget(lblColorBox1, row, 0);
    look->addWidget(pnlColorBox1, row++, 1, Qt::AlignLeft);
    look->addWidget(lblColorBox2, row, 0);
    look->addWidget(pnlColorBox2, row++, 1, Qt::AlignLeft);
    look->addWidget(chkShowFileSelector, row++, 0, 1, 3);
    look->addWidget(colorGroup, row++, 0, 1, 3);
    // One row per slider: caption, slider, value label. A null Value marks the transparency row,
    // which shows the fixed "max" caption instead of a number.
    const struct {
        const char* Label;
        QSlider* Slider;
        QLabel* Value;
    } sliders[] = {
        {"lblDropDownHeight", trackTopBarDropDownHeight, labTopBarDropDownHeightMax},
        {"lblTransparency", trackTransparency, nullptr},
        {"lblFolderWidth", trTopBarFolder, lblTopBarFolder},
        {"lblPasswordWidth", trTopBarPassword, lblTopBarPassword},
        {"lblSearchWidth", trTopBarSearch, lblTopBarSearch},
    };
    // The row counter moves on only with the third widget, so caption, slider and value share a
    // grid row.
    for (const auto& s : sliders) {
        look->addWidget(Label(gbLook, s.Label, s.Slider), row, 0);
        look->addWidget(s.Slider, row, 1);
        look->addWidget(s.Value ? static_cast<QWidget*>(s.Value) : Label(gbLook, "lblTransparencyMax"), row++, 2);
        // Unlike clicked, valueChanged also fires when code moves the slider, so the numbers
        // follow during loading as well.
        if (s.Value) connect(s.Slider, &QSlider::valueChanged, this, [this] { trChange(); });
    }
    look->addWidget(chkShowSearchBox, row++, 0, 1, 3);
    look->addWidget(btnCustomize, row++, 0, 1, 3, Qt::AlignLeft);
    look->setColumnStretch(1, 1);
    connect(rbDefaultColor, &QRadioButton::clicked, this, [this] { rbDefaultColorClick(); });
    connect(rbCustomColor, &QRadioButton::clicked, this, [this] { rbDefaultColorClick(); });
    connect(btnCustomize, &QPushButton::clicked, this, [this] { btnCustomizeClick(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gbPos);
    layout->addWidget(gbLook);
    layout->addStretch(1);
    return page;
}

// What is enabled depends on the checked radio button, while the preset check marks depend on the
// sender. LoadPeripheryPages passes nullptr to get the first without the second.
void TfrmOptions::rbModeClick(QRadioButton* sender) {
    if (rbFloating->isChecked()) {
        chkAlwaysTopLeft->setEnabled(true);
        // A floating bar has fixed values here: no auto hide, always on top. Both boxes are set
        // and then locked so that the user sees the values but can't change them.
        chkAutoHide->setChecked(false);
        chkAutoHide->setEnabled(false);
        chkAlwaysOnTop->setChecked(true);
        chkAlwaysOnTop->setEnabled(false);
        return;
    }
    chkAlwaysTopLeft->setEnabled(false);
    chkAutoHide->setEnabled(true);
    chkAlwaysOnTop->setEnabled(true);
    // Choosing an edge by hand switches on auto hide and always on top as a starting point that
    // can still be changed. With a null sender this is skipped, so an edge mode loaded from the
    // settings isn't given these presets.
    if (sender == rbTopEdge || sender == rbBottomEdge) {
        chkAutoHide->setChecked(true);
        chkAlwaysOnTop->setChecked(true);
    }
}

// The outcome rests on the number of screens alone, not on the state of the check box: with a
// single screen there is no monitor to choose.
void TfrmOptions::chkAlwaysTopLeftClick() {
    const bool several = QGuiApplication::screens().size() > 1;
    cbBarMonitor->setEnabled(several);
    labTopBarMonitor->setEnabled(several);
}

// Serves both colour radio buttons. Qt has already updated the exclusive pair when clicked
// arrives, so looking at rbCustomColor is enough whichever one was pressed.
void TfrmOptions::rbDefaultColorClick() {
    const bool custom = rbCustomColor->isChecked();
    // The element type is spelled out because buttons and labels have different pointer types,
    // from which a braced list can't deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{pnlColorBox1, pnlColorBox2, lblColorBox1, lblColorBox2})
        w->setEnabled(custom);
}

// Changes only what the panel shows. Each panel carries two properties: "Color", the QColor on
// display, and "TColor", the number to be stored. Callers set "TColor" themselves, since a system
// colour can't be recovered from the QColor it was resolved to.
void TfrmOptions::SetPanelColor(QPushButton* panel, const QColor& color) {
    panel->setProperty("Color", color);
    panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid palette(mid);").arg(color.name()));
}

void TfrmOptions::pnlColorBoxClick(QPushButton* panel) {
    const QColor color = QColorDialog::getColor(panel->property("Color").value<QColor>(), this);
    // Cancelling the colour dialog returns an invalid colour; leaving here keeps both properties
    // as they were.
    if (!color.isValid()) return;
    SetPanelColor(panel, color);
    // From here on the panel stands for a plain colour, even if it held a system colour before.
    panel->setProperty("TColor", ColorSetting(color));
}

// Rewrites the four numbers together, so one handler serves every slider that has a value label,
// and loading can call it once to bring them up to date.
void TfrmOptions::trChange() {
    labTopBarDropDownHeightMax->setText(QString::number(trackTopBarDropDownHeight->value()));
    lblTopBarFolder->setText(QString::number(trTopBarFolder->value()));
    lblTopBarPassword->setText(QString::number(trTopBarPassword->value()));
    lblTopBarSearch->setText(QString::number(trTopBarSearch->value()));
}

void TfrmOptions::btnCustomizeClick() {
    if (auto& customize = OptionsDialogHooks().CustomizeTopBar) customize();
}

// ---- Layout --------------------------------------------------------------------

QWidget* TfrmOptions::CreateLayoutSheet() {
    QWidget* page = Page("tsLayout");
    auto* gbDisplay = Group(page, "gbDisplay");
    clbDisplay = NewNamed<QListWidget>(gbDisplay, "clbDisplay");
    clbDisplay->setFlow(QListView::TopToBottom);
    // Top-to-bottom flow with wrapping lets the entries continue in a further column when the
    // height is used up; Adjust lays them out again when the list is resized.
    clbDisplay->setWrapping(true);
    clbDisplay->setResizeMode(QListView::Adjust);
    clbDisplay->setMinimumHeight(150);
    auto* display = new QVBoxLayout(gbDisplay);
    display->addWidget(clbDisplay);
    // itemChanged also fires when code sets a check state, so FLoading has to be true while the
    // list is being filled. Otherwise clbDisplayClickCheck would run for a new row before its
    // entry exists in FDisplayColumns and read past the end of that vector.
    connect(clbDisplay, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FLoading) clbDisplayClickCheck(item);
    });

    auto* gbExpired = Group(page, "gbExpired");
    chkHideExpiredList = NewNamed<QCheckBox>(gbExpired, "chkHideExpiredList");
    chkHideExpiredSearch = NewNamed<QCheckBox>(gbExpired, "chkHideExpiredSearch");
    auto* expired = new QVBoxLayout(gbExpired);
    expired->addWidget(chkHideExpiredList);
    expired->addWidget(chkHideExpiredSearch);

    auto* gbFont = Group(page, "gbFont");
    cbGlobalFontName = NewNamed<QComboBox>(gbFont, "cbGlobalFontName");
    auto* font = new QHBoxLayout(gbFont);
    font->addWidget(Label(gbFont, "lblGlobalFontName", cbGlobalFontName));
    font->addWidget(cbGlobalFontName, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gbDisplay, 1);
    layout->addWidget(gbExpired);
    layout->addWidget(gbFont);
    return page;
}

// Has to run before LoadPeripheryPages, which looks the stored font up in this list. Clearing
// first makes repeated calls harmless to the contents, though the selection is lost.
void TfrmOptions::FillFonts() {
    cbGlobalFontName->clear();
    for (const QString& family : QFontDatabase::families()) {
        cbGlobalFontName->addItem(family);
        // Gives the entry just added its own font, so each family name is drawn in its own
        // typeface.
        cbGlobalFontName->setItemData(cbGlobalFontName->count() - 1, QFont(family), Qt::FontRole);
    }
}

// Works out the password column's state from the whole list rather than from the changed item, and
// compares it with FPasswordVisible. The warning therefore appears only when that column goes from
// hidden to visible; ticking another column while passwords are already shown stays silent.
void TfrmOptions::clbDisplayClickCheck(QListWidgetItem* item) {
    (void)item;
    bool password = false;
    // Row numbers and column numbers differ, so each row is translated through FDisplayColumns.
    // Column 0 is never listed, which puts the password column, number 6, in row 5 when the list
    // reaches that far.
    for (int i = 0; i < clbDisplay->count(); ++i)
        if (FDisplayColumns[static_cast<size_t>(i)] == kPasswordColumn)
            password = clbDisplay->item(i)->checkState() == Qt::Checked;
    if (password && !FPasswordVisible) MessageDlg(kOptionsDialogPeripheryTexts("STR_7"), QMessageBox::Warning);
    // Remembered after every change, so hiding the column and showing it again brings the warning
    // back.
    FPasswordVisible = password;
}

// ---- Network -------------------------------------------------------------------

QWidget* TfrmOptions::CreateNetworkSheet() {
    QWidget* page = Page("TabSheet4");
    auto* gbServer = Group(page, "gbServer");
    chkReconnectAuto = NewNamed<QCheckBox>(gbServer, "chkReconnectAuto");
    seReconnectIntreval = NewNamed<QSpinBox>(gbServer, "seReconnectIntreval");
    // Values outside a spin box's range are clamped on loading: a stored interval of 2 seconds
    // shows as 5, and is stored as 5 if the dialog is applied with reconnecting switched on.
    seReconnectIntreval->setRange(5, 300);
    seReconnectAttempts = NewNamed<QSpinBox>(gbServer, "seReconnectAttempts");
    seReconnectAttempts->setRange(1, 10);
    lblReconnectIntreval = Label(gbServer, "lblReconnectIntreval", seReconnectIntreval);
    lblReconnectAttempts = Label(gbServer, "lblReconnectAttempts", seReconnectAttempts);
    cbServerIPV = NewNamed<QComboBox>(gbServer, "cbServerIPV");
    cbSignInMode = NewNamed<QComboBox>(gbServer, "cbSignInMode");
    // The entries start without text so that an index can be selected at any time.
    // RetranslatePeripheryPages fills in the captions and can replace them on a language change
    // without disturbing the selection.
    for (int i = 0; i < 3; ++i) {
        cbServerIPV->addItem(QString());
        cbSignInMode->addItem(QString());
    }
    auto* server = new QGridLayout(gbServer);
    server->addWidget(chkReconnectAuto, 0, 0, 1, 2);
    server->addWidget(lblReconnectIntreval, 1, 0);
    server->addWidget(seReconnectIntreval, 1, 1, Qt::AlignLeft);
    server->addWidget(lblReconnectAttempts, 2, 0);
    server->addWidget(seReconnectAttempts, 2, 1, Qt::AlignLeft);
    server->addWidget(Label(gbServer, "lblServerIPV", cbServerIPV), 3, 0);
    server->addWidget(cbServerIPV, 3, 1);
    server->addWidget(Label(gbServer, "lblSignInMode", cbSignInMode), 4, 0);
    server->addWidget(cbSignInMode, 4, 1);
    server->setColumnStretch(1, 1);
    connect(chkReconnectAuto, &QCheckBox::clicked, this, [this] { chkReconnectAutoClick(); });

    auto* gbSSL = Group(page, "gbSSL");
    chkUseSSL = NewNamed<QCheckBox>(gbSSL, "chkUseSSL");
    chkSSLVerifyPeer = NewNamed<QCheckBox>(gbSSL, "chkSSLVerifyPeer");
    auto* ssl = new QVBoxLayout(gbSSL);
    ssl->addWidget(chkUseSSL);
    ssl->addWidget(chkSSLVerifyPeer);
    connect(chkUseSSL, &QCheckBox::clicked, this, [this] { chkUseSSLClick(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gbServer);
    layout->addWidget(gbSSL);
    layout->addStretch(1);
    return page;
}

// Greys the interval and the attempts, with their captions, while reconnecting is off.
// ApplyPeripheryPages follows the same rule and stores the two numbers only when it is on.
void TfrmOptions::chkReconnectAutoClick() {
    const bool on = chkReconnectAuto->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{seReconnectIntreval, lblReconnectIntreval, seReconnectAttempts,
                                                      lblReconnectAttempts})
        w->setEnabled(on);
}

void TfrmOptions::chkUseSSLClick() {
    // The box is only greyed and keeps its check mark, and ApplyPeripheryPages stores that mark
    // whether or not SSL is on. Switching SSL off and on again therefore doesn't lose the choice.
    chkSSLVerifyPeer->setEnabled(chkUseSSL->isChecked());
}

// ---- Browsers ------------------------------------------------------------------

QWidget* TfrmOptions::CreateBrowsersSheet() {
    QWidget* page = Page("tsBrowsers");
    gbBrowsers = Group(page, "gbBrowsers");
    cbBrowser1 = NewNamed<QComboBox>(gbBrowsers, "cbBrowser1");
    btnSelectPrimaryBrowser = NewNamed<QPushButton>(gbBrowsers, "btnSelectPrimaryBrowser");
    btnSelectPrimaryBrowser->setEnabled(static_cast<bool>(OptionsDialogHooks().SelectCustomBrowser));
    auto* browsers = new QGridLayout(gbBrowsers);
    browsers->addWidget(Label(gbBrowsers, "lblBrowser1", cbBrowser1), 0, 0);
    browsers->addWidget(cbBrowser1, 0, 1);
    browsers->addWidget(btnSelectPrimaryBrowser, 0, 2);
    browsers->setColumnStretch(1, 1);
    connect(btnSelectPrimaryBrowser, &QPushButton::clicked, this, [this] { btnSelectPrimaryBrowserClick(); });

    gbAddOns = Group(page, "gbAddOns");
    chkAddonFill = NewNamed<QCheckBox>(gbAddOns, "chkAddonFill");
    chkAddonSuggest = NewNamed<QCheckBox>(gbAddOns, "chkAddonSuggest");
    chkAddonSelectTopbar = NewNamed<QCheckBox>(gbAddOns, "chkAddonSelectTopbar");
    chkWarnSimilarPasswords = NewNamed<QCheckBox>(gbAddOns, "chkWarnSimilarPasswords");
    seWebSocketPort = NewNamed<QSpinBox>(gbAddOns, "seWebSocketPort");
    // Starts above the well-known ports 0 to 1023 and ends at the highest TCP port.
    seWebSocketPort->setRange(1024, 65535);
    chkUseAddOnPassword = NewNamed<QCheckBox>(gbAddOns, "chkUseAddOnPassword");
    btnChnageAddOnPassword = NewNamed<QPushButton>(gbAddOns, "btnChnageAddOnPassword");
    btnResetAddOnPassword = NewNamed<QPushButton>(gbAddOns, "btnResetAddOnPassword");
    // Changing the password and ticking the box both go through the SetAddOnPassword hook, so both
    // are unavailable without it. The reset button works without the hook; UpdateActions decides
    // its state.
    btnChnageAddOnPassword->setEnabled(static_cast<bool>(OptionsDialogHooks().SetAddOnPassword));
    chkUseAddOnPassword->setEnabled(static_cast<bool>(OptionsDialogHooks().SetAddOnPassword));
    auto* addOns = new QGridLayout(gbAddOns);
    int row = 0;
    for (QCheckBox* c : {chkAddonFill, chkAddonSuggest, chkAddonSelectTopbar, chkWarnSimilarPasswords})
        addOns->addWidget(c, row++, 0, 1, 3);
    addOns->addWidget(Label(gbAddOns, "lblWebSocketPort", seWebSocketPort), row, 0);
    addOns->addWidget(seWebSocketPort, row++, 1, Qt::AlignLeft);
    addOns->addWidget(chkUseAddOnPassword, row++, 0, 1, 3);
    auto* passwordButtons = new QHBoxLayout;
    passwordButtons->addWidget(btnChnageAddOnPassword);
    passwordButtons->addWidget(btnResetAddOnPassword);
    passwordButtons->addStretch(1);
    addOns->addLayout(passwordButtons, row++, 0, 1, 3);
    addOns->setColumnStretch(2, 1);
    connect(chkUseAddOnPassword, &QCheckBox::clicked, this, [this] { chkUseAddOnPasswordClick(); });
    connect(btnChnageAddOnPassword, &QPushButton::clicked, this, [this] { btnChnageAddOnPasswordClick(); });
    connect(btnResetAddOnPassword, &QPushButton::clicked, this, [this] { btnResetAddOnPasswordClick(); });

    auto* gbOnline = Group(page, "gbAddOnsOnline");
    lblFirefox = NewNamed<QLabel>(gbOnline, "lblFirefox");
    lblChrome = NewNamed<QLabel>(gbOnline, "lblChrome");
    lblEdge = NewNamed<QLabel>(gbOnline, "lblEdge");
    auto* online = new QVBoxLayout(gbOnline);
    const struct {
        QLabel* Link;
        const char* Browser;
        const char* Address;
    } links[] = {{lblFirefox, "Mozilla Firefox", kFirefoxStore},
                 {lblChrome, "Google Chrome", kChromeStore},
                 {lblEdge, "Microsoft Edge", kEdgeStore}};
    for (const auto& l : links) {
        l.Link->setCursor(Qt::PointingHandCursor);
        l.Link->setTextFormat(Qt::PlainText);
        // A plain-text label has no link look of its own, so its normal text colour is replaced
        // with the palette's link colour, on a copy of the palette belonging to this label.
        QPalette pal = l.Link->palette();
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Link));
        l.Link->setPalette(pal);
        // QLabel has no clicked signal, and plain text gives it no link to activate, so the dialog
        // watches the label's events itself.
        l.Link->installEventFilter(this);
        // The two properties hold what StoreLinkClick takes as arguments. The browser name is used
        // there as a key into BrowserList, so it must be spelled as it is in that list.
        l.Link->setProperty("Browser", QLatin1String(l.Browser));
        l.Link->setProperty("Address", QLatin1String(l.Address));
        online->addWidget(l.Link);
    }

    auto* layout = new QVBoxLayout(page);
    for (QGroupBox* g : {gbBrowsers, gbAddOns, gbOnline}) layout->addWidget(g);
    layout->addStretch(1);
    return page;
}

// Adds the browsers in the order of BrowserList, so a combo box index is also an index into that
// list; btnSelectPrimaryBrowserClick relies on this. Like the fonts, the list must be filled
// before LoadPeripheryPages looks up the stored browser.
void TfrmOptions::FillBrowsers() {
    cbBrowser1->clear();
    for (int i = 0; i < BrowserList().Count(); ++i)
        cbBrowser1->addItem(BrowserProgramIcon(BrowserList().ValueFromIndex(i)),
                            QString::fromStdString(BrowserList().Names(i)));
}

void TfrmOptions::btnSelectPrimaryBrowserClick() {
    auto& select = OptionsDialogHooks().SelectCustomBrowser;
    if (!select) return;
    // Both stay empty when no browser is selected; otherwise the hook starts from the current
    // choice.
    std::string name, path;
    const int index = cbBrowser1->currentIndex();
    if (index >= 0 && index < BrowserList().Count()) {
        name = BrowserList().Names(index);
        path = BrowserList().ValueFromIndex(index);
    }
    // A false result leaves the list and the selection untouched.
    if (!select(name, path)) return;
    // The list is rebuilt before selecting because clearing it drops the selection and positions
    // may have shifted. The entry is then found again by name, not by the old index.
    FillBrowsers();
    cbBrowser1->setCurrentIndex(BrowserList().IndexOfName(name));
}

// Makes the box show whether a password really exists instead of what was last clicked. The
// handlers that set, clear or reset the password end with this call, so a tick falls back if the
// user leaves without setting one. Without a settings container the box is unchecked.
void TfrmOptions::SetAddOnPasswordBox() {
    // Keeps this correction from being reported as a change; the signals come back when the
    // function returns.
    const QSignalBlocker block(chkUseAddOnPassword);
    chkUseAddOnPassword->setChecked(SettingsContainer && SettingsContainer->HasAddOnPassword());
}

void TfrmOptions::chkUseAddOnPasswordClick() {
    // The box has already changed when clicked arrives, so checked here means the user has just
    // asked for protection, which needs a password to be set first.
    if (chkUseAddOnPassword->isChecked()) {
        btnChnageAddOnPasswordClick();
        return;
    }
    if (auto& clear = OptionsDialogHooks().ClearAddOnPassword) clear();
    SetAddOnPasswordBox();
}

void TfrmOptions::btnChnageAddOnPasswordClick() {
    if (auto& set = OptionsDialogHooks().SetAddOnPassword) set();
    SetAddOnPasswordBox();
}

void TfrmOptions::btnResetAddOnPasswordClick() {
    // Any answer other than Yes, closing the message box included, leaves the password as it is.
    if (MessageDlg(kOptionsDialogPeripheryTexts("IDS_717"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (SettingsContainer) {
        // Goes to the settings container at once and doesn't wait for ApplyPeripheryPages. The
        // validity flag is dropped together with the text, so the flag doesn't outlive the
        // password it was about; UpdateActions then disables the reset button.
        SettingsContainer->SetAddOnPasswordText({});
        SettingsContainer->IsValidAddOnPassword = false;
    }
    SetAddOnPasswordBox();
}

// Resetting requires a password that exists and is also marked valid. The container is tested
// first, so the later conditions aren't evaluated on a null pointer.
void TfrmOptions::UpdateActions() {
    btnResetAddOnPassword->setEnabled(SettingsContainer && SettingsContainer->IsValidAddOnPassword &&
                                      SettingsContainer->HasAddOnPassword());
}

// Tries to open the store page in the browser it belongs to. If that browser's path is empty or
// doesn't name an existing file, the desktop's default handler gets the address instead. A browser
// that is present but fails to start isn't followed by a second attempt.
void TfrmOptions::StoreLinkClick(const char* browser, const QString& address) {
    // The path in the list may contain environment variables, so it is expanded before the file
    // check.
    const QString program = QString::fromStdString(ExpandEnvVars(BrowserList().Values(browser)));
    QString error;
    bool started;
    if (!program.isEmpty() && QFileInfo(program).isFile())
        started = ShellExecute().StartProgram(program, {address}, error);
    else
        started = ShellExecute().OpenWithDesktop(address, error);
    // Only a failed Edge link is reported; failures of the other two pass silently. Wrapping both
    // sides in QLatin1String compares the characters, where a bare == would compare pointers.
    if (!started && QLatin1String(browser) == QLatin1String("Microsoft Edge"))
        MessageDlg(error, QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
}

// ---- Warnings ------------------------------------------------------------------

QWidget* TfrmOptions::CreateWarningsSheet() {
    QWidget* page = Page("tsWarnings");
    auto* group = Group(page, "gbWarnings");
    auto* boxes = new QVBoxLayout(group);
    for (int n = 1; n <= kWarningBoxes; ++n) {
        const std::string name = "chkWarning" + std::to_string(n);
        auto* box = NewNamed<QCheckBox>(group, name.c_str());
        // The hidden box is still created and stored, because skipping it would shift every later
        // box away from its warning number.
        box->setVisible(n != wiWeakMasterPassword);  // follows warning 1
        // Boxes are only ever appended, so the page must be created once per dialog; a second call
        // would leave the positions pointing at the first set.
        WarningBoxes.push_back(box);
        boxes->addWidget(box);
    }
    btnCheckAll = NewNamed<QPushButton>(group, "btnCheckAll");
    btnUncheckAll = NewNamed<QPushButton>(group, "btnUncheckAll");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheckAll);
    buttons->addWidget(btnUncheckAll);
    buttons->addStretch(1);
    boxes->addLayout(buttons);
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { btnCheckAllClick(); });
    connect(btnUncheckAll, &QPushButton::clicked, this, [this] { btnUncheckAllClick(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

// This also ticks the hidden box, which has no effect on the result: ApplyPeripheryPages passes
// over it and copies the value from warning 1.
void TfrmOptions::btnCheckAllClick() {
    for (QCheckBox* box : WarningBoxes) box->setChecked(true);
}

void TfrmOptions::btnUncheckAllClick() {
    for (QCheckBox* box : WarningBoxes) box->setChecked(false);
}

// ---- loading and applying --------------------------------------------------------

void TfrmOptions::LoadPeripheryPages() {
    // Top Bar.
    (TopBarMode == 1 ? rbTopEdge : TopBarMode == 2 ? rbBottomEdge : rbFloating)->setChecked(true);
    // Comes before the check boxes are filled. In floating mode it forces two of them, and the
    // stored values set below then have the last word.
    rbModeClick(nullptr);
    chkAlwaysTopLeft->setChecked(nv::Position == 0);
    chkAlwaysOnTop->setChecked(TopBarAlwaysOnTop);
    chkAutoHide->setChecked(TopBarAutoHide);
    // A stored monitor that no longer exists falls back to the first: with two entries, index 2
    // becomes 0. If the combo box is empty the index remains -1, and applying leaves the setting
    // alone.
    cbBarMonitor->setCurrentIndex(TopBarMonitor >= 0 && TopBarMonitor < cbBarMonitor->count() ? TopBarMonitor : 0);
    chkShowBarCaptions->setChecked(TopBarShowCaptions);
    (DefaultColor ? rbDefaultColor : rbCustomColor)->setChecked(true);
    rbDefaultColorClick();
    SetPanelColor(pnlColorBox1, SettingColor(TopBarColor1));
    SetPanelColor(pnlColorBox2, SettingColor(TopBarColor2));
    // The stored numbers are kept as they are next to the resolved colours. A system colour that
    // the user doesn't touch is thus written back as a system colour and goes on following the
    // theme.
    pnlColorBox1->setProperty("TColor", TopBarColor1);
    pnlColorBox2->setProperty("TColor", TopBarColor2);
    chkShowFileSelector->setChecked(ShowServerFileSelector);
    (LargeTopbarButtons ? chkLargeTopbarButtons : chkSmallTopbarButtons)->setChecked(true);
    trackTopBarDropDownHeight->setValue(TopBarGroupsDropDownHeight);
    trackTransparency->setValue(TopBarTransparency);
    trTopBarFolder->setValue(TopBarFolderWidth);
    trTopBarPassword->setValue(TopBarPasswordWidth);
    trTopBarSearch->setValue(TopBarSearchWidth);
    chkShowSearchBox->setChecked(ShowSearchBox);
    // Needed although the sliders report their changes: setValue emits nothing when the value is
    // already there. A drop-down length of 200 equals the slider's minimum, so its label would
    // otherwise stay empty.
    trChange();

    // Layout.
    clbDisplay->clear();
    // Emptied together with the list, because row i of clbDisplay always has to match element i
    // here.
    FDisplayColumns.clear();
    if (auto& columns = OptionsDialogHooks().EntryColumns) {
        const std::vector<TEntryColumnOption> list = columns();
        // Column 0 isn't offered, and the location column is left out just below. With 15 columns,
        // rows 0 to 11 stand for columns 1 to 12 and row 12 for column 14.
        for (int c = 1; c < static_cast<int>(list.size()); ++c) {
            if (c == kLocationColumn) continue;
            auto* item = new QListWidgetItem(list[static_cast<size_t>(c)].Caption, clbDisplay);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(list[static_cast<size_t>(c)].Visible ? Qt::Checked : Qt::Unchecked);
            FDisplayColumns.push_back(c);
            // Sets the starting point for the warning, so a password column that was visible
            // already doesn't raise it at the first click elsewhere in the list.
            if (c == kPasswordColumn) FPasswordVisible = list[static_cast<size_t>(c)].Visible;
        }
    }
    chkHideExpiredList->setChecked(HideExpiredList);
    chkHideExpiredSearch->setChecked(HideExpiredSearch);
    // A font that isn't installed gives index -1 and an empty selection. ApplyPeripheryPages then
    // keeps the stored name, so the setting survives on a machine without that font.
    cbGlobalFontName->setCurrentIndex(cbGlobalFontName->findText(QString::fromStdString(GlobalFontName)));

    // Network.
    chkReconnectAuto->setChecked(ReconnectAuto);
    seReconnectIntreval->setValue(ReconnectInterval);
    seReconnectAttempts->setValue(ReconnectAttempts);
    chkReconnectAutoClick();
    // A number outside 0 to 2 leaves the box blank instead of posing as one of the choices, and
    // applying doesn't overwrite it unless the user picks something.
    cbServerIPV->setCurrentIndex(ServerIPV >= 0 && ServerIPV <= 2 ? ServerIPV : -1);
    cbSignInMode->setCurrentIndex(SignIn >= 0 && SignIn <= 2 ? SignIn : -1);
    chkUseSSL->setChecked(UseSSL);
    chkSSLVerifyPeer->setChecked(SSLVerifyPeer);
    chkUseSSLClick();

    // Browsers.
    cbBrowser1->setCurrentIndex(cbBrowser1->findText(QString::fromStdString(PrimaryBrowser)));
    chkAddonFill->setChecked(AddonFill);
    chkAddonSuggest->setChecked(AddonSuggest);
    chkAddonSelectTopbar->setChecked(AddonSelectTopbar);
    chkWarnSimilarPasswords->setChecked(WarnSimilarPasswords);
    seWebSocketPort->setValue(WebSocketPort);
    SetAddOnPasswordBox();

    // Warnings.
    if (dmStorage && dmStorage->WarningStorage) {
        const TWarnings& warnings = dmStorage->WarningStorage->Warnings();
        // Entry 0 of the catalogue has no box, and the loop ends early if the catalogue is shorter
        // than the page. The meaning is reversed: Checked in the catalogue marks a warning that is
        // switched off, while a ticked box means that it is displayed.
        for (int n = 1; n <= kWarningBoxes && n < warnings.Count(); ++n)
            WarningBoxes[static_cast<size_t>(n - 1)]->setChecked(!warnings[n].Checked);
    }
}

void TfrmOptions::ApplyPeripheryPages() {
    // Top Bar.
    TopBarMode = rbTopEdge->isChecked() ? 1 : rbBottomEdge->isChecked() ? 2 : 0;
    // Just 0 and 1 are ever written. Loading ticks the box for 0 alone, so any other stored value
    // comes back as 1.
    nv::Position = chkAlwaysTopLeft->isChecked() ? 0 : 1;
    TopBarAlwaysOnTop = chkAlwaysOnTop->isChecked();
    TopBarAutoHide = chkAutoHide->isChecked();
    if (cbBarMonitor->currentIndex() >= 0) TopBarMonitor = cbBarMonitor->currentIndex();
    TopBarShowCaptions = chkShowBarCaptions->isChecked();
    DefaultColor = rbDefaultColor->isChecked();
    // The colours are stored only while custom colours are in use. Going over to theme colours
    // keeps the earlier pair in the settings, and panel changes made before switching are dropped.
    if (rbCustomColor->isChecked()) {
        TopBarColor1 = pnlColorBox1->property("TColor").toInt();
        TopBarColor2 = pnlColorBox2->property("TColor").toInt();
    }
    ShowServerFileSelector = chkShowFileSelector->isChecked();
    LargeTopbarButtons = chkLargeTopbarButtons->isChecked();
    TopBarGroupsDropDownHeight = trackTopBarDropDownHeight->value();
    TopBarTransparency = static_cast<uint8_t>(trackTransparency->value());
    TopBarFolderWidth = trTopBarFolder->value();
    TopBarPasswordWidth = trTopBarPassword->value();
    TopBarSearchWidth = trTopBarSearch->value();
    ShowSearchBox = chkShowSearchBox->isChecked();

    // Layout.
    if (auto& setVisible = OptionsDialogHooks().SetEntryColumnVisible)
        for (int i = 0; i < clbDisplay->count(); ++i) {
            QListWidgetItem* item = clbDisplay->item(i);
            // Disabled rows are passed over, so their visibility isn't touched. The hook receives
            // the real column number from FDisplayColumns, not the row.
            if (item->flags() & Qt::ItemIsEnabled)
                setVisible(FDisplayColumns[static_cast<size_t>(i)], item->checkState() == Qt::Checked);
        }
    HideExpiredList = chkHideExpiredList->isChecked();
    HideExpiredSearch = chkHideExpiredSearch->isChecked();
    if (cbGlobalFontName->currentIndex() >= 0) GlobalFontName = cbGlobalFontName->currentText().toStdString();

    // Network.
    ReconnectAuto = chkReconnectAuto->isChecked();
    // While reconnecting is off the previous interval and attempts stay in the settings, ready for
    // when it is switched on again.
    if (ReconnectAuto) {
        ReconnectInterval = seReconnectIntreval->value();
        ReconnectAttempts = seReconnectAttempts->value();
    }
    // An index of -1 is the blank state produced by loading an unknown number; the stored value is
    // then kept. Free() must also agree before the choice is taken over, here and for the sign-in
    // mode.
    if (cbServerIPV->currentIndex() >= 0 && Free(cbServerIPV)) ServerIPV = cbServerIPV->currentIndex();
    if (cbSignInMode->currentIndex() >= 0 && Free(cbSignInMode)) SignIn = cbSignInMode->currentIndex();
    UseSSL = chkUseSSL->isChecked();
    SSLVerifyPeer = chkSSLVerifyPeer->isChecked();

    // Browsers.
    PrimaryBrowser = cbBrowser1->currentIndex() >= 0 ? cbBrowser1->currentText().toStdString() : std::string();
    AddonFill = chkAddonFill->isChecked();
    AddonSuggest = chkAddonSuggest->isChecked();
    AddonSelectTopbar = chkAddonSelectTopbar->isChecked();
    WarnSimilarPasswords = chkWarnSimilarPasswords->isChecked();
    WebSocketPort = seWebSocketPort->value();

    // Warnings: warning 4 follows warning 1.
    if (dmStorage && dmStorage->WarningStorage) {
        // A reference to the live catalogue, so the assignments below take effect in it directly.
        TWarnings& warnings = dmStorage->WarningStorage->Warnings();
        for (int n = 1; n <= kWarningBoxes && n < warnings.Count(); ++n)
            if (n != wiWeakMasterPassword) warnings[n].Checked = !WarningBoxes[static_cast<size_t>(n - 1)]->isChecked();
        // Runs after the loop so that it copies the new value of warning 1. Clearing box 1 sets
        // Checked to true there, and the same true then goes to warning 4. The count is tested
        // first because a short catalogue may not reach that entry.
        if (warnings.Count() > wiWeakMasterPassword)
            warnings[wiWeakMasterPassword].Checked = warnings[wiWeakPassword].Checked;
    }
}

// ---- texts ---------------------------------------------------------------------

void TfrmOptions::RetranslatePeripheryPages() {
    // Takes care of the captions tied to widget names. Combo box entries, tooltips and warning
    // descriptions follow separately below. Existing items are changed in place, so selections and
    // check marks survive a language change.
    ApplyFormTexts(this, kOptionsDialogPeripheryTexts);
    // Indexes count from 0 but monitors are shown from 1, so item 0 reads "Monitor #1".
    for (int i = 0; i < cbBarMonitor->count(); ++i) cbBarMonitor->setItemText(i, FormatText(kOptionsDialogPeripheryTexts("STR_8"), {i + 1}));
    for (int i = 0; i < 3; ++i) {
        // The key is built from the index: i = 1 gives IDS_IPV1, which is "IPv4" in the table
        // above, and choosing it stores 1 in ServerIPV.
        cbServerIPV->setItemText(i, kOptionsDialogPeripheryTexts("IDS_IPV" + std::to_string(i)));
        cbSignInMode->setItemText(i, kOptionsDialogPeripheryTexts("IDS_SignIn" + std::to_string(i)));
    }
    for (QLabel* link : {lblFirefox, lblChrome, lblEdge}) link->setToolTip(link->property("Address").toString());
    // These texts come from the warning catalogue, not from this dialog's table. WarningTexts
    // always supplies one, so the boxes get their captions even when there is no storage to load
    // their states from.
    const TWarnings& warnings = WarningTexts();
    for (int n = 1; n <= kWarningBoxes && n < warnings.Count(); ++n)
        WarningBoxes[static_cast<size_t>(n - 1)]->setText(warnings[n].Description);
}

}  // namespace nv
