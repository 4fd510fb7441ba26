// The main window's appearance: style colours, tool bar arrangement, panel visibility, translated globals and the language switch.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMainWindow>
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
#include "base/IniFiles.h"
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
#include "mainwindow/Appearance.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/WindowFrame.h"
#include "session/Session.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// IDS_ABOUT takes the product name at its %s, and IDS_HILFE is the file name UpdateHelpFile puts
// behind the program folder, so its text decides which help is opened.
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
    // The density is first rounded to a whole dpi. At scale 1.25 it is 120, and 18 pixels become
    // 18 * 120 / 96 = 22.
    const int dpi = static_cast<int>(std::lround(ScreenScale() * 96));
    return pixels * dpi / 96;
}

// Size 0 is small, 2 is large and any other value medium. Null without the storage module, so
// callers must check the result.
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
    // The count is checked because the lists may still be empty: CreateAppearance arranges the
    // tool bars before they are loaded, and the buttons then take the drawing from the resources.
    if (TSvgImageList* list = StorageList(size, false); list && index < list->Count()) {
        QIcon icon = list->Icon(index);
        if (TSvgImageList* d = StorageList(size, true); d && index < d->Count()) {
            const QIcon disabled = d->Icon(index);
            // The disabled drawings are put into the same icon in every size they have, so that Qt
            // shows them for a disabled button instead of greying the normal image itself.
            for (const QSize& s : disabled.availableSizes()) icon.addPixmap(disabled.pixmap(s), QIcon::Disabled);
        }
        return icon;
    }
    const QString name = ThemeImageResource(ColorIcons, false, index);
    // A drawing missing from the resources gives an empty icon, not an error.
    return ResourceExists(name) ? SvgIcon(ReadResourceText(name)) : QIcon();
}

// Every colour role the palette gives, set explicitly, so that the widget
// does not inherit its parent's colours.
QPalette ExplicitPalette(const QPalette& from) {
    QPalette p;
    // setBrush marks each role as set on the palette. A plain copy would carry over only the marks
    // the source has, and unmarked roles would again come from the parent widget.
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
        // The minimum is a fixed number that does not follow the button. Call this again after
        // each change of text, icon size or button style, as RetranslateAppearance and
        // ArrangeToolbars do.
        b->setMinimumWidth(b->sizeHint().width());
    }
}

}  // namespace

// Names are compared without regard to case, so "dark" finds the "Dark" entry. An unknown or empty
// name gets the default accent.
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

TAppearance::TAppearance(IAppearanceHost& host, const TSession& session, QMainWindow* window,
                         TMainWindowControls& controls, TWindowFrame& frame, TInterfaceModes& modes)
    : FHost(host), FSession(session), FWindow(window), FControls(controls), FFrame(frame), FModes(modes) {}

// To be called once, after the controls it works on exist: a second call would make a second set
// of buttons and connect the language switch twice. The main tool bar comes first because
// ArrangeToolbars at the end sets icons and widths on its buttons.
void TAppearance::CreateAppearance() {
    CreateMainToolbar();
    FHost.ConnectCommand(FControls.acOptions, [this] { acOptionsExecute(); });
    FHost.ConnectCommand(FControls.acHelpContents, [this] { acHelpContentsExecute(); });
    // The caption is handed over as a function, not as finished text, so that it can be built anew
    // from the current language's format.
    FHost.Commands().SetCaption(FControls.acAbout, [] {
        return FormatText(kAppearanceTexts("IDS_ABOUT"), {QString::fromLatin1(kProductName)});
    });
    // Before the widgets retranslate, so that what they read is current.
    QObject::connect(&TLanguageDispatcher::Instance(), &TLanguageDispatcher::LanguageChanged, FWindow,
                     [this] { siLangChangeLanguage(); });
    UpdateStrings();
    UpdateStyleColors(QString::fromStdString(Theme));
    // The storage module's lists follow in FormCreate.
    FFrame.LoadImageLists();
    ArrangeToolbars();
}

void TAppearance::CreateMainToolbar() {
    // The window is the menu's parent and so deletes it. The menu must exist before the tbMain1
    // button below, which takes it as its drop-down.
    FControls.pmAddEntry = new QMenu(FWindow);
    FControls.pmAddEntry->setObjectName(QStringLiteral("pmAddEntry"));
    FControls.pmAddEntry->addActions(QList<QAction*>(FControls.acAddEntry.begin(), FControls.acAddEntry.end()));
    // Each button stands for its command: its state, hint and click; the texts come with RetranslateAppearance.
    auto button = [this](QToolButton*& member, const char* name, QAction* action, QMenu* menu) {
        // The button goes into the control set through the reference, as the later steps reach it
        // there by its member. The tool bar is its parent and deletes it.
        member = new QToolButton(FControls.ToolbarMain);
        member->setObjectName(QLatin1String(name));
        QToolButton* b = member;
        b->setFocusPolicy(Qt::NoFocus);  // as the tool bar's own buttons
        b->setAutoRaise(true);
        // Only the enabled state and the hint are copied. The text is left out because tbMain1 has
        // a caption of its own, and the icon because ArrangeToolbars picks it by size.
        const auto follow = [b, action] {
            b->setEnabled(action->isEnabled());
            b->setToolTip(action->toolTip());
        };
        // With the button as context the connection ends when the button is deleted, so follow
        // never runs on a dead pointer.
        QObject::connect(action, &QAction::changed, b, follow);
        QObject::connect(b, &QToolButton::clicked, action, [action] { action->trigger(); });
        // The signal reports later changes only; this call takes over the state the action has
        // now.
        follow();
        if (menu) {
            b->setMenu(menu);
            // A click on the button itself still triggers the command; only the arrow beside it
            // opens the menu.
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        FControls.ToolbarMain->addWidget(b);
    };
    // The order of these calls is the order of the buttons in the bar. A menu that is still null
    // here leaves its button without an arrow.
    button(FControls.tbMain1, "tbMain1", FControls.acAdd, FControls.pmAddEntry);
    button(FControls.tbMain2, "tbMain2", FControls.acModify, nullptr);
    button(FControls.tbMain3, "tbMain3", FControls.acOpenURL, FControls.pmOpenURL);
    button(FControls.tbMain4, "tbMain4", FControls.acCopyUserToClip, nullptr);
    button(FControls.tbMain5, "tbMain5", FControls.acCopyPassToClip, nullptr);
    button(FControls.tbMain6, "tbMain6", FControls.acCopyURLToClip, nullptr);
    button(FControls.tbMain7, "tbMain7", FControls.acDelete, nullptr);
    button(FControls.tbMain8, "tbMain8", FControls.acLock, nullptr);
}

// The commands must have their new texts before this runs, since every button but tbMain1 copies
// its command's text. The least widths are measured last, from the new captions.
void TAppearance::RetranslateAppearance() {
    FControls.tbMain1->setText(kAppearanceTexts("tbMain1"));
    const std::pair<QToolButton*, QAction*> others[] = {{FControls.tbMain2, FControls.acModify},
                                                        {FControls.tbMain3, FControls.acOpenURL},
                                                        {FControls.tbMain4, FControls.acCopyUserToClip},
                                                        {FControls.tbMain5, FControls.acCopyPassToClip},
                                                        {FControls.tbMain6, FControls.acCopyURLToClip},
                                                        {FControls.tbMain7, FControls.acDelete},
                                                        {FControls.tbMain8, FControls.acLock}};
    for (const auto& [b, a] : others) b->setText(a->text());
    KeepWholeButtons({FControls.tbMain1, FControls.tbMain2, FControls.tbMain3, FControls.tbMain4, FControls.tbMain5,
                      FControls.tbMain6, FControls.tbMain7, FControls.tbMain8});
}

// ---- texts and language --------------------------------------------------

void TAppearance::UpdateStrings() {
    // Without the storage module (tests, screens) its texts are refilled here.
    if (!dmStorage) UpdateStorageTexts();
}

void TAppearance::siLangChangeLanguage() {
    // The help file follows the texts because its name is itself one of them and may differ by
    // language.
    UpdateStrings();
    UpdateHelpFile();
    // The menu bar lays its buttons out anew with the new captions.
    FControls.MainMenu->updateGeometry();
    FFrame.PadMenuButtonCaptions();
}

// The help of the language as HTML: "<help>.html", else "<help>/index.html"; empty when neither exists.
std::string TAppearance::HelpPage() const {
    // With "help.chm" in the texts this looks for "help.html" and then "help/index.html" in the
    // program folder. The disk is asked at every call, so the answer can change while the program
    // runs.
    const std::string page = ChangeFileExt(FHelpFile, ".html");
    const std::string index = JoinPath(ChangeFileExt(FHelpFile, ""), "index.html");
    return FileExists(page) ? page : FileExists(index) ? index : std::string();
}

void TAppearance::UpdateHelpFile() {
    FHelpFile = JoinPath(GetProgramFolder(), kAppearanceTexts("IDS_HILFE").toStdString());
    // The command is enabled only while a page for this language exists.
    FControls.acHelpContents->setEnabled(!HelpPage().empty());
}

void TAppearance::acHelpContentsExecute() {
    // Looked up again at the click, since the page may have gone after UpdateHelpFile enabled the
    // command.
    const std::string target = HelpPage();
    if (target.empty()) return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(QString::fromStdString(target), error))
        nvWarning(lcGui) << "help not opened: " << error.toStdString();
}

// ---- colours -------------------------------------------------------------

void TAppearance::UpdateStyleColors(const QString& AStyleName) {
    // Only the "Default" style gets the fixed selection and background colours below; the accent
    // colour is applied under every style.
    const bool system = AStyleName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0;
    const QColor accent = StyleAccentColor(AStyleName);
    SetAccentColor(accent);
    // The default style's own selection and backgrounds; another style brings its own colours.
    const QPalette base = ExplicitPalette(QApplication::palette());
    const auto colored = [&](QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
        // Each widget gets a fresh copy of the base palette, so colours set under the default
        // style vanish when another style is chosen. The disabled group keeps the style's colours.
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
    for (QWidget* w : {static_cast<QWidget*>(FControls.splMain), static_cast<QWidget*>(FControls.frmStartScreen)}) {
        w->setPalette(base);
        w->setAutoFillBackground(true);
    }
    colored(FControls.vtEntries, {{QPalette::Highlight, selection}, {QPalette::HighlightedText, selectionText}});
    colored(FControls.vtFolders, {{QPalette::Highlight, selection},
                        {QPalette::HighlightedText, selectionText},
                        {QPalette::Base, background}});
    colored(FControls.lvServerFile, {{QPalette::Base, background}});
    colored(FControls.pnlDetails, {{QPalette::Window, background}});
    // Without filling, a child widget does not paint its Window colour, so the background set
    // above would not show. Under other styles the panel stays unfilled.
    FControls.pnlDetails->setAutoFillBackground(system);
    // The title bar and the window's background in the accent colour, their texts light on it.
    for (QWidget* w : {FControls.pnlMenu, static_cast<QWidget*>(FControls.ToolBarSystem),
                       static_cast<QWidget*>(FControls.ToolBarMenu), static_cast<QWidget*>(FControls.MainMenu),
                       FControls.pnlMainBG}) {
        QPalette p = base;
        // setColor without a group sets the active, inactive and disabled colours alike, so the
        // bar does not change when the window loses the focus.
        for (auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, accent);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

// ---- layout ----------------------------------------------------------------

void TAppearance::ArrangeToolbars() {
    // Painting is held back until the last line so that the steps between are not seen one by one.
    // An early return added here would have to switch it on again.
    FWindow->setUpdatesEnabled(false);
    // 1-2: the menu bar and the system tool bar.
    const int small = ScaledDown(kIconSizes[0]);
    FControls.ToolBarMenu->setIconSize(QSize(small, small));
    FControls.ToolBarSystem->setIconSize(QSize(small, small));
    // 3: the main tool bar and the mini bar at their chosen sizes.
    const int mainSize = ScaledDown(kIconSizes[std::clamp(ToolbarIconSize, 0, 2)]);
    FControls.ToolbarMain->setIconSize(QSize(mainSize, mainSize));
    FControls.ToolbarMain->setVisible(ToolbarMainVisible);
    const Qt::ToolButtonStyle style = ToolbarShowCaptions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    const std::pair<QToolButton*, int> images[] = {{FControls.tbMain1, kImageAdd},    {FControls.tbMain2, kImageEdit},
                                                   {FControls.tbMain3, kImageGlobe},  {FControls.tbMain4, kImageUser},
                                                   {FControls.tbMain5, kImageKey},    {FControls.tbMain6, kImageLink},
                                                   {FControls.tbMain7, kImageDelete}, {FControls.tbMain8, kImageLock}};
    for (const auto& [b, image] : images) {
        b->setIcon(ToolbarImage(image, ToolbarIconSize));
        b->setIconSize(QSize(mainSize, mainSize));
        b->setToolButtonStyle(style);
    }
    // Measured only now, because the icon, its size and the caption style all change the width a
    // button needs.
    KeepWholeButtons({FControls.tbMain1, FControls.tbMain2, FControls.tbMain3, FControls.tbMain4, FControls.tbMain5,
                      FControls.tbMain6, FControls.tbMain7, FControls.tbMain8});
    for (QToolBar* bar : {FControls.ToolBarSearch, FControls.ToolBarNavigate2}) bar->setIconSize(QSize(small, small));
    // The navigation buttons show their images only, so that the path box keeps its room.
    FControls.ToolBarNavigate2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The navigation icons come from the small list whatever size is chosen for the main tool bar.
    FControls.acBackGroup->setIcon(ToolbarImage(kImageBack, 0));
    FControls.acForwardGroup->setIcon(ToolbarImage(kImageForward, 0));
    FControls.acUpGroup->setIcon(ToolbarImage(kImageUp, 0));
    const int miniSize = ScaledDown(kIconSizes[std::clamp(MinibarIconSize, 0, 2)]);
    // The mini bar may not exist, so its pointer is checked.
    if (FControls.tbSmall) FControls.tbSmall->setIconSize(QSize(miniSize, miniSize));
    // 4: the row's layout centres the search box beside the path box.
    // 5: the size check marks.
    FControls.acSmallIcons->setChecked(ToolbarIconSize == 0);
    FControls.acMediumIcons->setChecked(ToolbarIconSize == 1);
    FControls.acLargeIcons->setChecked(ToolbarIconSize == 2);
    FControls.acSmallMinibarIcons->setChecked(MinibarIconSize == 0);
    FControls.acMediumMinibarIcons->setChecked(MinibarIconSize == 1);
    FControls.acLargeMinibarIcons->setChecked(MinibarIconSize == 2);
    FControls.acShowCaptions->setChecked(ToolbarShowCaptions);
    // 6: the side panels' least widths (ApplyPanelVisibility).
    // 7: the panels' check marks, then the panels.
    FControls.acShowMainToolbar->setChecked(ToolbarMainVisible);
    FControls.acShowStatusbar->setChecked(StatusbarVisible);
    FControls.acShowGroups->setChecked(ViewGroups);
    FControls.acShowServerFiles->setChecked(ShowServerFiles);
    FControls.acShowDetails->setChecked(ViewDetails);
    ApplyPanelVisibility();
    FWindow->setUpdatesEnabled(true);
}

void TAppearance::ApplyPanelVisibility() {
    // The least widths, and never less than the database header needs.
    FControls.pnlDetails->setMinimumWidth(ScaledDown(280));
    // The larger of 120 design pixels and what the panel's content asks for. ApplyPanelSizes later
    // uses this minimum as the lower limit of the stored width.
    FControls.pnlNavigation->setMinimumWidth(
        std::max(ScaledDown(120), FControls.pnlNavigation->minimumSizeHint().width()));
    FControls.pnlNavigation->setVisible(FControls.acShowGroups->isChecked());
    // The server's database list belongs to an open database on the enterprise server only.
    const bool onServer = FSession.WorkingFile() && FSession.CurrentFile().Location == flPWDServer;
    // Both conditions must hold: the user's mark alone does not show the list for a database
    // stored elsewhere.
    ShowServerFileList(onServer && FControls.acShowServerFiles->isChecked());
    FControls.pnlDetails->setVisible(FControls.acShowDetails->isChecked());
    FControls.StatusBar->setVisible(FControls.acShowStatusbar->isChecked());
}

void TAppearance::LoadAssets() {
    // The lists are filled before ArrangeToolbars, which takes the buttons' images from them.
    // Without the storage module the icons come from the resources.
    if (dmStorage) {
        dmStorage->InitImageLists();
        dmStorage->LoadImageLists();
        dmStorage->LoadServiceIcons();
    }
    FFrame.LoadImageLists();
    ArrangeToolbars();
    FFrame.PadMenuButtonCaptions();
    // The menu bar rebuilds its buttons at the new sizes.
    FControls.MainMenu->updateGeometry();
    // Lets pending layout and paint events run now, but holds back clicks and keys so that no
    // command starts in the middle of the reload.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAppearance::FormAfterMonitorDpiChanged(double dpi) {
    // A density of zero or less would give a useless scale, so it is ignored and the old scale
    // stays.
    if (dpi <= 0) return;
    // The scale is set first because all sizes in LoadAssets are worked out from it: 144 dpi gives
    // 1.5.
    SetScreenScale(dpi / 96.0);
    LoadAssets();
    FWindow->setUpdatesEnabled(true);
}

void TAppearance::WatchScreen() {
    QWindow* window = FWindow->windowHandle();
    // The window has no handle until its native window is created; called before that, this does
    // nothing and has to be called again later.
    if (!window) return;
    const auto follow = [this](QScreen* screen) {
        // Drops the connection to the previous screen first, so that only the screen the window is
        // on can change the scale.
        QObject::disconnect(FScreenDpiConnection);
        if (!screen) return;
        FScreenDpiConnection = QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, FWindow,
                                       [this](qreal dpi) { FormAfterMonitorDpiChanged(dpi); });
    };
    follow(window->screen());
    QObject::connect(window, &QWindow::screenChanged, FWindow, [this, follow](QScreen* screen) {
        follow(screen);
        // Moving between screens of equal density reloads nothing. The values are floating point,
        // hence the fuzzy comparison.
        if (screen && !qFuzzyCompare(screen->logicalDotsPerInch() / 96.0, ScreenScale()))
            FormAfterMonitorDpiChanged(screen->logicalDotsPerInch());
    });
}

// ---- panel sizes -------------------------------------------------------------

int ClampPanelSize(int size, double scale) {
    // The limits grow with the scale: at 1.5 they are 180 and 720, so 50 becomes 180 and 1000
    // becomes 720.
    const int low = static_cast<int>(std::lround(120 * scale));
    const int high = static_cast<int>(std::lround(480 * scale));
    return std::clamp(size, low, high);
}

void TAppearance::RestorePanelSizes() {
    TNVIniFile* ini = SettingsIni();
    // The present size serves as the default for a missing key and stands in when there is no
    // settings file; either way it passes through the limits.
    auto read = [ini](const char* key, int current) {
        return ClampPanelSize(ini ? ini->ReadInteger("Main", key, current) : current, ScreenScale());
    };
    FNavigationWidth = read("pnlNavigation", FNavigationWidth);
    FDetailsWidth = read("pnlDetails", FDetailsWidth);
    FServerFileHeight = read("pnlServerFile", FServerFileHeight);
    // Does nothing while the splitter is hidden. The sizes just read stay in the members, so
    // ApplyPanelSizes can be called again once the window shows.
    ApplyPanelSizes();
}

void TAppearance::ApplyPanelSizes() {
    // The views have sizes of their own only while they show.
    if (!FControls.splMain->isVisible()) return;
    // The handles take their share of the width; sizes beyond the rest would shrink every panel.
    const int handles = FControls.splMain->handleWidth() * (FControls.splMain->count() - 1);
    // No panel below its least width (ArrangeToolbars).
    FNavigationWidth = std::max(FNavigationWidth, FControls.pnlNavigation->minimumWidth());
    FDetailsWidth = std::max(FDetailsWidth, FControls.pnlDetails->minimumWidth());
    // The middle panel takes the rest but counts for at least 100. In a width of 1200 with 10 for
    // the handles, 200 and 300 at the sides leave 690. In a width of 500 the sum is raised to 600,
    // and the splitter scales the three sizes down to fit.
    const int total = std::max(FControls.splMain->width() - handles, FNavigationWidth + FDetailsWidth + 100);
    FControls.splMain->setSizes({FNavigationWidth, total - FNavigationWidth - FDetailsWidth, FDetailsWidth});
    SplitServerFileHeight();
}

void TAppearance::SplitServerFileHeight() {
    // The upper part counts for at least 100, so a splitter without a real height yet still gets
    // sensible proportions: height 0 and a list of 200 give 100 and 200.
    const int height = std::max(FControls.Splitter2->height(), FServerFileHeight + 100);
    FControls.Splitter2->setSizes({height - FServerFileHeight, FServerFileHeight});
}

void TAppearance::ShowServerFileList(bool show) {
    FControls.pnlServerFile->setVisible(show);
    // The stored height is applied only when the list has none of its own, so a height the user
    // has dragged survives repeated calls from ApplyPanelVisibility.
    if (show && FControls.Splitter2->sizes().value(1) <= 0) SplitServerFileHeight();
}

void TAppearance::SavePanelSizes() {
    // Hidden panels report no usable sizes. The members then keep their last values, and those are
    // written instead of zeros.
    if (FControls.splMain->isVisible()) {
        const QList<int> main = FControls.splMain->sizes();
        FNavigationWidth = main.value(0);
        FDetailsWidth = main.value(2);
        // The list is hidden for most databases, so its height is read only while it shows;
        // otherwise closing without it would lose the height.
        if (FControls.pnlServerFile->isVisible()) FServerFileHeight = FControls.Splitter2->sizes().value(1);
    }
    TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    // The keys must match those in RestorePanelSizes. The sizes are written in screen pixels as
    // they are, and the limits are applied on reading.
    ini->WriteInteger("Main", "pnlNavigation", FNavigationWidth);
    ini->WriteInteger("Main", "pnlDetails", FDetailsWidth);
    ini->WriteInteger("Main", "pnlServerFile", FServerFileHeight);
    ini->WriteBool("Main", "acPasswordFile", FControls.acPasswordFile->isChecked());
    ini->WriteBool("Main", "acWordwrapComments", FControls.acWordwrapComments->isChecked());
}

// ---- the Options command -----------------------------------------------------

void TAppearance::acOptionsExecute() {
    // 1: what a change is measured against.
    TInfo2Item* selected = FHost.GetSelectedItem();
    // The fingerprint is kept instead of the pointer, because the entry is looked up anew in the
    // database after the view has been refreshed.
    const std::string selectedFingerPrint = selected ? selected->FingerPrint() : std::string();
    // These are copies because the dialog changes the global settings directly; afterwards the old
    // values could not be compared.
    const bool oldColorIcons = ColorIcons;
    const std::string oldTheme = Theme;
    const int oldPort = WebSocketPort;
    const std::string oldPasswords = Passwords, oldBackups = Backups;
    // With no dialog set, or when it returns false, nothing is applied except the state of the
    // sort commands.
    if (!ShowOptionsDialog || !ShowOptionsDialog()) {
        FHost.UpdateSortActions();
        return;
    }
    // The hotkeys are released before anything changes and registered again near the end, so a
    // return added between the two would leave the program without them.
    FHost.UnregisterHotkeys();
    // 2: a new icon set or style.
    const QString theme = QString::fromStdString(Theme);
    if (ColorIcons != oldColorIcons || theme.compare(QString::fromStdString(oldTheme), Qt::CaseInsensitive) != 0) {
        // The order matters: the style first, since UpdateStyleColors starts from the
        // application's palette, and the image lists before ArrangeToolbars takes icons from them.
        ApplyVisualStyle(theme);
        if (dmStorage) dmStorage->LoadImageLists();
        UpdateStyleColors(theme);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        FWindow->activateWindow();
        FWindow->raise();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // 3
    ArrangeToolbars();
    ApplyPanelVisibility();
    // 4
    if (ClipDel > 0) FHost.ClearOwnClipboard();
    // 5
    if (!TLanguageDispatcher::Instance().SetActiveLanguage(Language))
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    // 6
    if (WebSocketPort != oldPort && FHost.WebSocketServer()) FHost.UpdateWebSocketPort(WebSocketPort);
    // 7: the top bar's options come with the top bar.
    if (FSession.WorkingFile()) {
        FHost.RefreshCurrentView();
        // The refresh may lose the selection, so the entry is sought by its fingerprint. If
        // nothing was selected or the entry is not found, the view stays as refreshed.
        if (!selectedFingerPrint.empty())
            if (TInfo2Item* item = FSession.WorkingFile()->FindItem(selectedFingerPrint)) FHost.LocateInfoItem(item);
    }
    // 8: the idle lock and auto-minimise take their new times now, not at the next open.
    FHost.RegisterHotkeys();
    FHost.PostRefreshState();
    FModes.ApplyMode();
    // The timer starts only for a database that is open and not locked.
    if (FSession.WorkingFile() && !FSession.Locked()) FHost.StartAutoMinimizeTimer();
    SaveSettings();
    FHost.WriteSettingsSoon();
    // The database folders are set up again only when one of the two paths differs from the copy
    // taken before the dialog.
    if (Passwords != oldPasswords || Backups != oldBackups) DatabaseManagerForm().InitDirectories();
    FHost.UpdateSortActions();
}

}  // namespace nv
