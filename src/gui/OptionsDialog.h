// The Options dialog: the program-wide settings in eleven pages. The
// settings are copied into the controls before the dialog shows and back
// when the user leaves with OK; Cancel writes nothing. Only the actions whose
// own dialogs store at once (custom browsers, the browser-extension password,
// the top-bar layout) take effect before OK.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;
class QToolButton;
class QWidget;

namespace nv {

// The program of the primary browser (PrimaryBrowser in BrowserList); empty for none.
std::string PrimaryBrowserPath();

// Page indexes of ShowOptionsDialog.
enum TOptionsPage : int {
    opGeneral = 0,
    opActions,
    opHotkeys,
    opTopBar,
    opPasswords,
    opSave,
    opClipboard,
    opLayout,
    opNetwork,
    opBrowsers,
    opWarnings,
};
constexpr int kOptionsPageCount = 11;

// One column of the main window's entry list as the Layout page shows it.
struct TEntryColumnOption {
    QString Caption;
    bool Visible = false;
};

// What the dialog needs of the windows above it; the main window installs
// these at start. Empty hooks leave their buttons disabled.
struct TOptionsDialogHooks {
    // The fourteen columns of the entry list (0 the image, 13 "Location").
    std::function<std::vector<TEntryColumnOption>()> EntryColumns;
    std::function<void(int column, bool visible)> SetEntryColumnVisible;
    // The sequence editor; true on OK.
    std::function<bool(QString& sequence)> SequenceEditor;
    // The custom browser dialog, opened on a browser's name and path: stores
    // CustomBrowsers and rebuilds BrowserList; true on OK with the chosen name.
    std::function<bool(std::string& name, const std::string& path)> SelectCustomBrowser;
    // The browser-extension password dialogs; each stores at once, true on OK.
    std::function<bool()> SetAddOnPassword;
    std::function<bool()> ClearAddOnPassword;
    // The top-bar customisation; stores the layout at once.
    std::function<void()> CustomizeTopBar;
    // Shows a help topic.
    std::function<void(int context)> ShowHelp;
};
TOptionsDialogHooks& OptionsDialogHooks();

// A hotkey control: takes a key combination as the user presses it, a key
// alone or with Shift alone taken with Ctrl and Alt. The value is a shortcut
// word (virtual key in the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt).
class THotKey : public QLineEdit {
    Q_OBJECT
public:
    explicit THotKey(QWidget* parent = nullptr);
    uint16_t HotKey() const { return FHotKey; }
    void SetHotKey(uint16_t hotKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    uint16_t FHotKey = 0;
};

// The Windows key code of a Qt key, 0 for keys a hotkey cannot use.
uint16_t QtKeyToVirtualKey(int key);

class TfrmOptions : public TForm {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);
    ~TfrmOptions() override;

    void LoadIntoControls();   // settings -> controls
    void ApplyFromControls();  // controls -> settings, on OK only
    void SetActivePage(int page);
    int ActivePage() const;
    // The help topic F1 shows now.
    int CurrentHelpContext() const;
    void FillBrowsers();
    void FillFonts();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Frame.
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void NavClick(int page);
    void PageControlChange();
    void acHelpExecute();
    void btnRestoreDefaultClick();
    void UpdateActions();
    void ApplyForcedOptions();
    QWidget* CreatePage(int index);
    // Pages (OptionsDialogPages.cpp).
    QWidget* CreateGeneralSheet();
    QWidget* CreateActionsSheet();
    QWidget* CreateHotkeysSheet();
    QWidget* CreatePasswordsSheet();
    QWidget* CreateSaveSheet();
    QWidget* CreateClipboardSheet();
    void RetranslateMainPages();
    void LoadMainPages();
    void ApplyMainPages();
    void ckbLaunchStartupClick();
    void chkStartDelayClick();
    void trStartDelayChange();
    void cbUpdateModeChange();
    void CheckBoxAutoMinimizeClick();
    void CheckBoxIdleMinimizeClick();
    void trDragDelayChange();
    void cbDblClickAction1Change();
    void cbDblClickAction2Change();
    void DblClickActionChange(QComboBox* changed, QComboBox* other);
    void chkDepthLimitedSearchClick();
    void btHotKeyClick(QToolButton* button);
    void chkCheckExpiredClick();
    void btnComposeClick();
    void rbDefaultSpeedClick();
    void seNumberOfCPUChange(bool calculationsChanged);
    void FolderButtonClick(QLineEdit* edit);
    void chkDelFromClipClick();
    double CustomSpeed() const;
    // Pages of the periphery (OptionsDialogPeriphery.cpp).
    QWidget* CreateTopBarSheet();
    QWidget* CreateLayoutSheet();
    QWidget* CreateNetworkSheet();
    QWidget* CreateBrowsersSheet();
    QWidget* CreateWarningsSheet();
    void RetranslatePeripheryPages();
    void LoadPeripheryPages();
    void ApplyPeripheryPages();
    void rbModeClick(QRadioButton* sender);
    void chkAlwaysTopLeftClick();
    void rbDefaultColorClick();
    void pnlColorBoxClick(QPushButton* panel);
    void SetPanelColor(QPushButton* panel, const QColor& color);
    void trChange();
    void btnCustomizeClick();
    void clbDisplayClickCheck(QListWidgetItem* item);
    void chkReconnectAutoClick();
    void chkUseSSLClick();
    void btnSelectPrimaryBrowserClick();
    void chkUseAddOnPasswordClick();
    void btnChnageAddOnPasswordClick();
    void btnResetAddOnPasswordClick();
    void SetAddOnPasswordBox();
    void StoreLinkClick(const char* browser, const QString& address);
    void btnCheckAllClick();
    void btnUncheckAllClick();

public:
    // Frame controls.
    QScrollArea* ScrollBox1;
    QStackedWidget* PageControl;
    std::vector<QToolButton*> NavButtons;  // by page index
    QToolButton* btnGeneral;
    QToolButton* btnActions;
    QToolButton* btnHotkeys;
    QToolButton* btnTopBar;
    QToolButton* btnPasswords;
    QToolButton* btnSave;
    QToolButton* btnClipboard;
    QToolButton* btnLayout;
    QToolButton* btnNetwork;
    QToolButton* btnBrowsers;
    QToolButton* btnWarnings;
    QPushButton* btnRestoreDefault;
    QPushButton* OkBitBtn;
    QPushButton* CancelBitBtn;
    QWidget* pnlBeginner;
    QAction* acHelp;

    // General.
    QGroupBox* gbProgramStart;
    QGroupBox* gbUserInterface;
    QGroupBox* gbUpdate;
    QComboBox* cbStartState;
    QCheckBox* ckbStartLocked;
    QCheckBox* ckbLaunchStartup;
    QCheckBox* chkStartDelay;
    QSlider* trStartDelay;
    QLabel* lblStartDelay;
    QCheckBox* chkUseLastFileAtStart;
    QCheckBox* chkStoreMRU;
    QComboBox* cbLanguage;
    QComboBox* cbTheme;
    QComboBox* cbColorIcons;
    QComboBox* cbUpdateMode;
    QSpinBox* seUpdateInterval;
    QLabel* lblUpdateInterval;
    // Actions.
    QCheckBox* ckbOpenWeb;
    QComboBox* cbAutoCompletePos;
    QSlider* trDragDelay;
    QLabel* lblDragDelay;
    QComboBox* cbDblClickAction1;
    QComboBox* cbDblClickAction2;
    QCheckBox* CheckBoxAutoMinimize;
    QTimeEdit* dtAutominimize;
    QCheckBox* ckbCloseAsMinimize;
    QCheckBox* chkMinimizeToTray;
    QCheckBox* CheckBoxIdleMinimize;
    QTimeEdit* dtIdleMinimize;
    QCheckBox* chkSessionChangeMinimize;
    QCheckBox* chkSuspendMinimize;
    QCheckBox* CheckBoxAMLock;
    QCheckBox* ckbAutoLockOnMinimize;
    QCheckBox* chkDepthLimitedSearch;
    QSpinBox* seDepthLimitedSearch;
    // Hotkeys.
    THotKey* hkGlobalHotKey;
    THotKey* hkGlobalTopbar;
    THotKey* hkGlobalUser;
    THotKey* hkGlobalPass;
    THotKey* hkGlobalAuto;
    std::vector<QToolButton*> HotKeyClearButtons;
    // Passwords.
    QCheckBox* chkCheckExpired;
    QSpinBox* seDaysToWarn;
    QLabel* lblDaysToWarn;
    QComboBox* cbExpiration;
    QComboBox* cbAutoComplete;
    QComboBox* cbDefaultSequence;
    QPushButton* btnCompose;
    QRadioButton* rbDefaultSpeed;
    QRadioButton* rbCustomSpeed;
    QSpinBox* seNumberOfCPU;
    QLabel* lblNumberOfCPU;
    QLineEdit* edtCalcPerSec;
    QLabel* lblCalcPerSec;
    QLineEdit* edtPC_Speed;
    // Save.
    QLineEdit* PasswordsDirEdit;
    QLineEdit* BackupDirEdit;
    QCheckBox* chkAutoDeleteISFile;
    QCheckBox* chkStoreServerFile;
    QCheckBox* chkAutoSyncServerFiles;
    QCheckBox* chkAutoSave;
    QCheckBox* chkBackupOpen;
    QCheckBox* chkBackupOnSave;
    QSpinBox* seNumberOfBackups;
    // Clipboard.
    QCheckBox* chkDelFromClip;
    QTimeEdit* dtDeleteClipbroad;
    QCheckBox* chkActivateCMA;
    // Top Bar.
    QRadioButton* rbFloating;
    QRadioButton* rbTopEdge;
    QRadioButton* rbBottomEdge;
    QCheckBox* chkAlwaysTopLeft;
    QCheckBox* chkAlwaysOnTop;
    QCheckBox* chkAutoHide;
    QComboBox* cbBarMonitor;
    QLabel* labTopBarMonitor;
    QCheckBox* chkShowBarCaptions;
    QRadioButton* rbDefaultColor;
    QRadioButton* rbCustomColor;
    QPushButton* pnlColorBox1;
    QLabel* lblColorBox1;
    QPushButton* pnlColorBox2;
    QLabel* lblColorBox2;
    QCheckBox* chkShowFileSelector;
    QRadioButton* chkLargeTopbarButtons;
    QRadioButton* chkSmallTopbarButtons;
    QSlider* trackTopBarDropDownHeight;
    QLabel* labTopBarDropDownHeightMax;
    QSlider* trackTransparency;
    QSlider* trTopBarFolder;
    QLabel* lblTopBarFolder;
    QSlider* trTopBarPassword;
    QLabel* lblTopBarPassword;
    QSlider* trTopBarSearch;
    QLabel* lblTopBarSearch;
    QCheckBox* chkShowSearchBox;
    QPushButton* btnCustomize;
    // Layout.
    QListWidget* clbDisplay;
    QCheckBox* chkHideExpiredList;
    QCheckBox* chkHideExpiredSearch;
    QComboBox* cbGlobalFontName;
    // Network.
    QCheckBox* chkReconnectAuto;
    QSpinBox* seReconnectIntreval;
    QLabel* lblReconnectIntreval;
    QSpinBox* seReconnectAttempts;
    QLabel* lblReconnectAttempts;
    QComboBox* cbServerIPV;
    QComboBox* cbSignInMode;
    QCheckBox* chkUseSSL;
    QCheckBox* chkSSLVerifyPeer;
    // Browsers.
    QGroupBox* gbBrowsers;
    QGroupBox* gbAddOns;
    QComboBox* cbBrowser1;
    QPushButton* btnSelectPrimaryBrowser;
    QCheckBox* chkAddonFill;
    QCheckBox* chkAddonSuggest;
    QCheckBox* chkAddonSelectTopbar;
    QCheckBox* chkWarnSimilarPasswords;
    QSpinBox* seWebSocketPort;
    QCheckBox* chkUseAddOnPassword;
    QPushButton* btnChnageAddOnPassword;
    QPushButton* btnResetAddOnPassword;
    QLabel* lblFirefox;
    QLabel* lblChrome;
    QLabel* lblEdge;
    // Warnings.
    std::vector<QCheckBox*> WarningBoxes;  // index n-1 for warning n
    QPushButton* btnCheckAll;
    QPushButton* btnUncheckAll;

private:
    bool FPasswordVisible = false;
    // The dialog holds the keyboard's press effect on while it exists.
    bool FHoldsPressEffect = false;
    bool FLoading = false;
    int FHelpContext = 0;
    // The entry-list columns shown on the Layout page, by item.
    std::vector<int> FDisplayColumns;
};

// Raises the modal-dialog counter for its lifetime; true when confirmed.
bool ShowOptionsDialog(int page);

}  // namespace nv
