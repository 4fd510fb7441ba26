// The main window's appearance: the main tool bar, the style colours, the
// arrangement of the tool bars, the panels' visibility and sizes, the
// translated global texts with the language switch and the help file, the
// screen's pixel density, and the Options command.
#pragma once

#include <QColor>
#include <QMetaObject>

#include <functional>
#include <string>

class QAction;
class QMainWindow;
class QString;

namespace nv {

class TBrowserChannel;
class TCommandSet;
class TInfo2Item;
class TInterfaceModes;
class TSession;
class TWindowFrame;
struct TMainWindowControls;

// What the appearance needs of the window it dresses.
class IAppearanceHost {
public:
    virtual ~IAppearanceHost() = default;
    // The window's commands, and the handler of one of them.
    virtual TCommandSet& Commands() const = 0;
    virtual void ConnectCommand(QAction* action, std::function<void()> handler) = 0;
    // What the Options dialog changes reaches.
    virtual TInfo2Item* GetSelectedItem() const = 0;
    virtual void LocateInfoItem(TInfo2Item* AItem) = 0;
    virtual void RefreshCurrentView() = 0;
    virtual void UpdateSortActions() = 0;
    virtual void RegisterHotkeys() = 0;
    virtual void UnregisterHotkeys() = 0;
    virtual void ClearOwnClipboard() = 0;
    virtual TBrowserChannel* WebSocketServer() const = 0;
    virtual void UpdateWebSocketPort(int port) = 0;
    virtual void PostRefreshState() = 0;
    virtual void StartAutoMinimizeTimer() = 0;
    virtual void WriteSettingsSoon() = 0;
};

class TAppearance {
public:
    // window: the main window; controls: its widgets and actions; frame: its
    // image lists and menu bar; modes: the interface mode the options may change.
    TAppearance(IAppearanceHost& host, const TSession& session, QMainWindow* window, TMainWindowControls& controls,
                TWindowFrame& frame, TInterfaceModes& modes);
    TAppearance(const TAppearance&) = delete;
    TAppearance& operator=(const TAppearance&) = delete;

    void CreateAppearance();
    void RetranslateAppearance();
    void LoadAssets();
    void UpdateStrings();
    // The accent colour, the selection colours and the backgrounds of the style.
    void UpdateStyleColors(const QString& AStyleName);
    void ArrangeToolbars();
    void ApplyPanelVisibility();
    void InitializeLayoutSettings() {}
    // The language changed: the global texts, the help file, the menu bar.
    void siLangChangeLanguage();
    // A new pixel density (dpi) of the window's screen.
    void FormAfterMonitorDpiChanged(double dpi);
    void acOptionsExecute();
    // The help file of the language (HelpFile()); Contents is on while its HTML pages exist.
    void UpdateHelpFile();
    const std::string& HelpFile() const { return FHelpFile; }
    std::string HelpPage() const;
    void acHelpContentsExecute();
    // Follows the density of the screen the window is on (once it has a native window).
    void WatchScreen();
    // The Options dialog: true when confirmed. Empty until the dialog exists.
    std::function<bool()> ShowOptionsDialog;
    // The side panels' sizes: read from the settings ini, set on the splitters, written back.
    void RestorePanelSizes();
    void SavePanelSizes();
    void ApplyPanelSizes();
    // The server's database list shown or hidden; shown after its splitter was
    // sized without it, it gets its height back instead of none.
    void ShowServerFileList(bool show);

private:
    void CreateMainToolbar();
    void SplitServerFileHeight();

    IAppearanceHost& FHost;
    const TSession& FSession;
    QMainWindow* const FWindow;
    TMainWindowControls& FControls;
    TWindowFrame& FFrame;
    TInterfaceModes& FModes;
    std::string FHelpFile;
    QMetaObject::Connection FScreenDpiConnection;
    int FNavigationWidth = 220;
    int FDetailsWidth = 260;
    int FServerFileHeight = 160;
};

// A stored panel size held between 120 and 480 pixels at the scale, both bounds rounded.
int ClampPanelSize(int size, double scale);
// The accent colour of a visual style (names compared ignoring case).
QColor StyleAccentColor(const QString& styleName);

}  // namespace nv
