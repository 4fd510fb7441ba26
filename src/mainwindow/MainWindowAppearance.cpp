// The main window's appearance: style colours, tool bar arrangement, panel visibility, translated globals and the language switch.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "database/model/PassFile.h"
#include "gui/AboutScreens.h"
#include "gui/Commands.h"
#include "gui/Form.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "gui/VisualStyle.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/MainWindow.h"
#include "platform/KnownFolders.h"

namespace nv {

std::string strSAttachment = "Attachment";
std::string strSAttachments = "Attachments";
std::string strSErrorOpening = "Error opening \"%s\":%s";
std::string strSHigh = "High";
std::string strSMedium = "Medium";
std::string strSLow = "Low";
std::string strSExpired = "Expired";
std::string strSComments = "Comments:";
std::string strSCategory = "Category:";
std::string strSURL = "URL";
std::string strSUsername = "User name";
std::string strSImportance = "Importance:";
std::string strSExpiryDate = "Expiry date:";
std::string strSLastModified = "Last modified:";
std::string strSDescription = "Description:";
std::string strSTags = "Tags:";
std::string strSAuthor = "Author:";

namespace {

const TFormTexts kAppearanceTexts("TfrmPassMain", {
    {"IDS_ABOUT", "About %s"},
    {"IDS_HILFE", "help.chm"},
    {"tbMain1", "New"},
    {"strSAttachment", "Attachment"},
    {"strSAttachments", "Attachments"},
    {"strSErrorOpening", "Error opening \"%s\":%s"},
    {"strSHigh", "High"},
    {"strSMedium", "Medium"},
    {"strSLow", "Low"},
    {"strSExpired", "Expired"},
    {"strSDescription", "Description:"},
    {"strSMyPasswords", "My Passwords"},
});

constexpr const char* kProductName = "Norvane";
// Images of the storage module's lists for the main tool bar's buttons.
constexpr int kImageAdd = 9, kImageEdit = 11, kImageDelete = 12, kImageLock = 24, kImageKey = 30, kImageUser = 31,
              kImageGlobe = 38, kImageLink = 106, kImageBack = 37, kImageForward = 39, kImageUp = 40;
// Icon sizes of the tool bars by ToolbarIconSize and MinibarIconSize: the storage module's lists.
constexpr int kIconSizes[] = {18, 24, 36};

// Design pixels at 96 dpi for the window's density, rounded down.
int ScaledDown(int pixels) {
    const int dpi = static_cast<int>(std::lround(ScreenScale * 96));
    return pixels * dpi / 96;
}

TSvgImageList* StorageList(int size, bool disabled) {
    if (!dmStorage) return nullptr;
    switch (size) {
        case 0: return disabled ? dmStorage->svgSmallD : dmStorage->svgSmall;
        case 2: return disabled ? dmStorage->svgLargeD : dmStorage->svgLarge;
        default: return disabled ? dmStorage->svgMediumD : dmStorage->svgMedium;
    }
}

// The image of the storage module's list, else the drawing of the current icon set.
QIcon ToolbarImage(int index, int size) {
    if (TSvgImageList* list = StorageList(size, false); list && index < list->Count()) {
        QIcon icon = list->Icon(index);
        if (TSvgImageList* d = StorageList(size, true); d && index < d->Count()) {
            const QIcon disabled = d->Icon(index);
            for (const QSize& s : disabled.availableSizes()) icon.addPixmap(disabled.pixmap(s), QIcon::Disabled);
        }
        return icon;
    }
    const QString name = ThemeImageResource(ColorIcons, false, index);
    return ResourceExists(name) ? SvgIcon(ReadResourceText(name)) : QIcon();
}

// Every colour role the palette gives, set explicitly, so that the widget
// does not inherit its parent's colours.
QPalette ExplicitPalette(const QPalette& from) {
    QPalette p;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            p.setBrush(g, r, from.brush(g, r));
        }
    return p;
}

// A button of the main tool bar is never squeezed below its text and image; the bar hides what does not fit.
void KeepWholeButtons(std::initializer_list<QToolButton*> buttons) {
    for (QToolButton* b : buttons) {
        b->setMinimumWidth(0);
        b->setMinimumWidth(b->sizeHint().width());
    }
}

}  // namespace

QColor StyleAccentColor(const QString& styleName) {
    static const struct {
        const char* Name;
        QColor Color;
    } kAccents[] = {
        {"Default", kDefaultAccentColor}, {"Dark", {40, 40, 47}},       {"Light", {65, 105, 225}},
        {"Sky", {70, 130, 180}},          {"Metropolis", {32, 32, 32}}, {"Longyearbyen", {32, 32, 32}},
        {"London", {47, 79, 79}},         {"Glossy", {32, 32, 32}},
    };
    for (const auto& a : kAccents)
        if (styleName.compare(QLatin1String(a.Name), Qt::CaseInsensitive) == 0) return a.Color;
    return kDefaultAccentColor;
}

// ---- creation ------------------------------------------------------------

void TfrmPassMain::CreateAppearance() {
    CreateMainToolbar();
    ConnectCommand(acOptions, [this] { acOptionsExecute(); });
    ConnectCommand(acHelpContents, [this] { acHelpContentsExecute(); });
    Commands().SetCaption(acAbout,
                          [] { return FormatText(kAppearanceTexts("IDS_ABOUT"), {QString::fromLatin1(kProductName)}); });
    // Before the widgets retranslate, so that what they read is current.
    connect(&TLanguageDispatcher::Instance(), &TLanguageDispatcher::LanguageChanged, this,
            &TfrmPassMain::siLangChangeLanguage);
    UpdateStrings();
    UpdateStyleColors(QString::fromStdString(Theme));
    // The storage module's lists follow in FormCreate.
    LoadImageLists();
    ArrangeToolbars();
}

void TfrmPassMain::CreateMainToolbar() {
    pmAddEntry = new QMenu(this);
    pmAddEntry->setObjectName(QStringLiteral("pmAddEntry"));
    pmAddEntry->addActions(QList<QAction*>(acAddEntry.begin(), acAddEntry.end()));
    // Each button stands for its command: its state, hint and click; the texts come with RetranslateAppearance.
    auto button = [this](QToolButton*& member, const char* name, QAction* action, QMenu* menu) {
        member = new QToolButton(ToolbarMain);
        member->setObjectName(QLatin1String(name));
        QToolButton* b = member;
        b->setFocusPolicy(Qt::NoFocus);  // as the tool bar's own buttons
        b->setAutoRaise(true);
        const auto follow = [b, action] {
            b->setEnabled(action->isEnabled());
            b->setToolTip(action->toolTip());
        };
        connect(action, &QAction::changed, b, follow);
        connect(b, &QToolButton::clicked, action, [action] { action->trigger(); });
        follow();
        if (menu) {
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        ToolbarMain->addWidget(b);
    };
    button(tbMain1, "tbMain1", acAdd, pmAddEntry);
    button(tbMain2, "tbMain2", acModify, nullptr);
    button(tbMain3, "tbMain3", acOpenURL, pmOpenURL);
    button(tbMain4, "tbMain4", acCopyUserToClip, nullptr);
    button(tbMain5, "tbMain5", acCopyPassToClip, nullptr);
    button(tbMain6, "tbMain6", acCopyURLToClip, nullptr);
    button(tbMain7, "tbMain7", acDelete, nullptr);
    button(tbMain8, "tbMain8", acLock, nullptr);
}

void TfrmPassMain::RetranslateAppearance() {
    tbMain1->setText(kAppearanceTexts("tbMain1"));
    const std::pair<QToolButton*, QAction*> others[] = {{tbMain2, acModify},         {tbMain3, acOpenURL},
                                                        {tbMain4, acCopyUserToClip}, {tbMain5, acCopyPassToClip},
                                                        {tbMain6, acCopyURLToClip},  {tbMain7, acDelete},
                                                        {tbMain8, acLock}};
    for (const auto& [b, a] : others) b->setText(a->text());
    KeepWholeButtons({tbMain1, tbMain2, tbMain3, tbMain4, tbMain5, tbMain6, tbMain7, tbMain8});
}

// ---- texts and language --------------------------------------------------

void TfrmPassMain::UpdateStrings() {
    // Without the storage module (tests, screens) its texts are refilled here.
    if (!dmStorage) UpdateStorageTexts();
    // Some of these the detail pane's table declares: looked up by form.
    const auto text = [](const char* id) { return Tr("TfrmPassMain", id).toStdString(); };
    strSAttachment = text("strSAttachment");
    strSAttachments = text("strSAttachments");
    strSErrorOpening = text("strSErrorOpening");
    strSHigh = text("strSHigh");
    strSMedium = text("strSMedium");
    strSLow = text("strSLow");
    strSExpired = text("strSExpired");
    strSPassword = text("strSPassword");
    strSGroup = text("strSGroup");
    strSComments = text("strSComments");
    strSCategory = text("strSCategory");
    strSURL = text("strSURL");
    strSUsername = text("strSUsername");
    strSImportance = text("strSImportance");
    strSExpiryDate = text("strSExpiryDate");
    strSLastModified = text("strSLastModified");
    strSDescription = text("strSDescription");
    strSTags = text("strSTags");
    strSAuthor = text("strSAuthor");
    strSMyPasswords = text("strSMyPasswords");
}

void TfrmPassMain::siLangChangeLanguage() {
    UpdateStrings();
    UpdateHelpFile();
    // The menu bar lays its buttons out anew with the new captions.
    MainMenu->updateGeometry();
    PadMenuButtonCaptions();
}

// The help of the language as HTML: "<help>.html", else "<help>/index.html"; empty when neither exists.
std::string TfrmPassMain::HelpPage() const {
    const std::string page = ChangeFileExt(FHelpFile, ".html");
    const std::string index = JoinPath(ChangeFileExt(FHelpFile, ""), "index.html");
    return FileExists(page) ? page : FileExists(index) ? index : std::string();
}

void TfrmPassMain::UpdateHelpFile() {
    FHelpFile = JoinPath(GetProgramFolder(), kAppearanceTexts("IDS_HILFE").toStdString());
    acHelpContents->setEnabled(!HelpPage().empty());
}

void TfrmPassMain::acHelpContentsExecute() {
    const std::string target = HelpPage();
    if (target.empty()) return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(QString::fromStdString(target), error))
        nvWarning(lcGui) << "help not opened: " << error.toStdString();
}

// ---- colours -------------------------------------------------------------

void TfrmPassMain::UpdateStyleColors(const QString& AStyleName) {
    const bool system = AStyleName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0;
    SystemStyleActive = system;
    const QColor accent = StyleAccentColor(AStyleName);
    SetAccentColor(accent);
    // The default style's own selection and backgrounds; another style brings its own colours.
    const QPalette base = ExplicitPalette(QApplication::palette());
    const auto colored = [&](QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
        QPalette p = base;
        if (system)
            for (const auto& [role, color] : roles) {
                p.setColor(QPalette::Active, role, color);
                p.setColor(QPalette::Inactive, role, color);
            }
        w->setPalette(p);
    };
    const QColor selection(133, 194, 255), selectionText(Qt::black), background(253, 254, 255);
    // The views inside the accent-coloured background keep the style's colours.
    for (QWidget* w : {static_cast<QWidget*>(splMain), static_cast<QWidget*>(frmStartScreen)}) {
        w->setPalette(base);
        w->setAutoFillBackground(true);
    }
    colored(vtEntries, {{QPalette::Highlight, selection}, {QPalette::HighlightedText, selectionText}});
    colored(vtFolders, {{QPalette::Highlight, selection},
                        {QPalette::HighlightedText, selectionText},
                        {QPalette::Base, background}});
    colored(lvServerFile, {{QPalette::Base, background}});
    colored(pnlDetails, {{QPalette::Window, background}});
    pnlDetails->setAutoFillBackground(system);
    // The title bar and the window's background in the accent colour, their texts light on it.
    for (QWidget* w : {pnlMenu, static_cast<QWidget*>(ToolBarSystem), static_cast<QWidget*>(ToolBarMenu),
                       static_cast<QWidget*>(MainMenu), pnlMainBG}) {
        QPalette p = base;
        for (auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, accent);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

// ---- layout ----------------------------------------------------------------

void TfrmPassMain::ArrangeToolbars() {
    setUpdatesEnabled(false);
    // 1-2: the menu bar and the system tool bar.
    const int small = ScaledDown(kIconSizes[0]);
    ToolBarMenu->setIconSize(QSize(small, small));
    ToolBarSystem->setIconSize(QSize(small, small));
    // 3: the main tool bar and the mini bar at their chosen sizes.
    const int mainSize = ScaledDown(kIconSizes[std::clamp(ToolbarIconSize, 0, 2)]);
    ToolbarMain->setIconSize(QSize(mainSize, mainSize));
    ToolbarMain->setVisible(ToolbarMainVisible);
    const Qt::ToolButtonStyle style = ToolbarShowCaptions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    const std::pair<QToolButton*, int> images[] = {{tbMain1, kImageAdd},    {tbMain2, kImageEdit},
                                                   {tbMain3, kImageGlobe},  {tbMain4, kImageUser},
                                                   {tbMain5, kImageKey},    {tbMain6, kImageLink},
                                                   {tbMain7, kImageDelete}, {tbMain8, kImageLock}};
    for (const auto& [b, image] : images) {
        b->setIcon(ToolbarImage(image, ToolbarIconSize));
        b->setIconSize(QSize(mainSize, mainSize));
        b->setToolButtonStyle(style);
    }
    KeepWholeButtons({tbMain1, tbMain2, tbMain3, tbMain4, tbMain5, tbMain6, tbMain7, tbMain8});
    for (QToolBar* bar : {ToolBarSearch, ToolBarNavigate2}) bar->setIconSize(QSize(small, small));
    // The navigation buttons show their images only, so that the path box keeps its room.
    ToolBarNavigate2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    acBackGroup->setIcon(ToolbarImage(kImageBack, 0));
    acForwardGroup->setIcon(ToolbarImage(kImageForward, 0));
    acUpGroup->setIcon(ToolbarImage(kImageUp, 0));
    const int miniSize = ScaledDown(kIconSizes[std::clamp(MinibarIconSize, 0, 2)]);
    if (tbSmall) tbSmall->setIconSize(QSize(miniSize, miniSize));
    // 4: the row's layout centres the search box beside the path box.
    // 5: the size check marks.
    acSmallIcons->setChecked(ToolbarIconSize == 0);
    acMediumIcons->setChecked(ToolbarIconSize == 1);
    acLargeIcons->setChecked(ToolbarIconSize == 2);
    acSmallMinibarIcons->setChecked(MinibarIconSize == 0);
    acMediumMinibarIcons->setChecked(MinibarIconSize == 1);
    acLargeMinibarIcons->setChecked(MinibarIconSize == 2);
    acShowCaptions->setChecked(ToolbarShowCaptions);
    // 6: the side panels' least widths (ApplyPanelVisibility).
    // 7: the panels' check marks, then the panels.
    acShowMainToolbar->setChecked(ToolbarMainVisible);
    acShowStatusbar->setChecked(StatusbarVisible);
    acShowGroups->setChecked(ViewGroups);
    acShowServerFiles->setChecked(ShowServerFiles);
    acShowDetails->setChecked(ViewDetails);
    ApplyPanelVisibility();
    setUpdatesEnabled(true);
}

void TfrmPassMain::ApplyPanelVisibility() {
    // The least widths, and never less than the database header needs.
    pnlDetails->setMinimumWidth(ScaledDown(280));
    pnlNavigation->setMinimumWidth(std::max(ScaledDown(120), pnlNavigation->minimumSizeHint().width()));
    pnlNavigation->setVisible(acShowGroups->isChecked());
    // The server's database list belongs to an open database on the enterprise server only.
    const bool onServer = WorkingFile() && CurrentFile().Location == flPWDServer;
    pnlServerFile->setVisible(onServer && acShowServerFiles->isChecked());
    pnlDetails->setVisible(acShowDetails->isChecked());
    StatusBar->setVisible(acShowStatusbar->isChecked());
}

void TfrmPassMain::LoadAssets() {
    if (dmStorage) {
        dmStorage->InitImageLists();
        dmStorage->LoadImageLists();
        dmStorage->LoadServiceIcons();
    }
    LoadImageLists();
    ArrangeToolbars();
    PadMenuButtonCaptions();
    // The menu bar rebuilds its buttons at the new sizes.
    MainMenu->updateGeometry();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmPassMain::FormAfterMonitorDpiChanged(double dpi) {
    if (dpi <= 0) return;
    ScreenScale = dpi / 96.0;
    LoadAssets();
    setUpdatesEnabled(true);
}

void TfrmPassMain::WatchScreen() {
    QWindow* window = windowHandle();
    if (!window) return;
    const auto follow = [this](QScreen* screen) {
        disconnect(FScreenDpiConnection);
        if (!screen) return;
        FScreenDpiConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                       [this](qreal dpi) { FormAfterMonitorDpiChanged(dpi); });
    };
    follow(window->screen());
    connect(window, &QWindow::screenChanged, this, [this, follow](QScreen* screen) {
        follow(screen);
        if (screen && !qFuzzyCompare(screen->logicalDotsPerInch() / 96.0, ScreenScale))
            FormAfterMonitorDpiChanged(screen->logicalDotsPerInch());
    });
}

// ---- the Options command -----------------------------------------------------

void TfrmPassMain::acOptionsExecute() {
    // 1: what a change is measured against.
    TInfo2Item* selected = GetSelectedItem();
    const std::string selectedFingerPrint = selected ? selected->FingerPrint() : std::string();
    const bool oldColorIcons = ColorIcons;
    const std::string oldTheme = Theme;
    const int oldPort = WebSocketPort;
    const std::string oldPasswords = Passwords, oldBackups = Backups;
    if (!ShowOptionsDialog || !ShowOptionsDialog()) {
        UpdateSortActions();
        return;
    }
    UnregisterHotkeys();
    // 2: a new icon set or style.
    const QString theme = QString::fromStdString(Theme);
    if (ColorIcons != oldColorIcons || theme.compare(QString::fromStdString(oldTheme), Qt::CaseInsensitive) != 0) {
        ApplyVisualStyle(theme);
        if (dmStorage) dmStorage->LoadImageLists();
        UpdateStyleColors(theme);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        activateWindow();
        raise();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // 3
    ArrangeToolbars();
    ApplyPanelVisibility();
    // 4
    if (ClipDel > 0) ClearOwnClipboard();
    // 5
    if (!TLanguageDispatcher::Instance().SetActiveLanguage(Language))
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    // 6
    if (WebSocketPort != oldPort && FWebSocketServer) UpdateWebSocketPort(WebSocketPort);
    // 7: the top bar's options come with the top bar.
    if (WorkingFile()) {
        RefreshCurrentView();
        if (!selectedFingerPrint.empty())
            if (TInfo2Item* item = WorkingFile()->FindItem(selectedFingerPrint)) LocateInfoItem(item);
    }
    // 8: the idle lock and auto-minimise take their new times now, not at the next open.
    RegisterHotkeys();
    PostRefreshState();
    Modes().ApplyMode();
    if (WorkingFile() && !ProgramLocked()) StartAutoMinimizeTimer();
    SaveSettings();
    WriteSettingsSoon();
    if (Passwords != oldPasswords || Backups != oldBackups) DatabaseManagerForm().InitDirectories();
    UpdateSortActions();
}

}  // namespace nv
