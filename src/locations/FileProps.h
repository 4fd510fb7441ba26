// The database properties dialog: description and hint, the database icon,
// compression, the password history, the recycle bin, the password policy,
// the entry types offered, the sites the browser add-ons ignore, the
// database's own backup targets, and the change of authentication. The
// clean-up commands only mark; they run when the dialog is applied. A backup
// made from the dialog keeps its settings in the database at once. A change
// of authentication made here takes effect even when the dialog is then
// cancelled; everything else is then discarded.
#pragma once

#include <memory>
#include <string>

#include "base/StringList.h"
#include "database/format/CurFile.h"
#include "gui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace nv {

class TPassFile;
class TServerItem;

class TfrmFileProps : public TForm {
    Q_OBJECT
public:
    explicit TfrmFileProps(QWidget* parent = nullptr);
    ~TfrmFileProps() override;

    void Load(TPassFile& database, const TCurFile& file, int page);
    bool ReadOnly() const { return FReadOnly; }
    // The wizard of the Change button finished with OK at least once.
    bool AuthenticationChanged() const { return FTempWorkingFileCreated; }
    // Into the database and the location. withPages false applies only the
    // change of authentication (the dialog was cancelled after it). False when
    // the new key could not be put in place.
    [[nodiscard]] bool Apply(TPassFile& database, TCurFile& file, bool withPages);

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPages();
    void CountStatistics();
    void ShowIcon();
    void SetReadOnly();
    void chkKeepHistoryClick();
    void rbRecycleClick();
    void chkPolicyForceClick();
    void ClassRule(QCheckBox* clicked);
    void btnEditIconsClick();
    void btnEditAttachmentsClick();
    void btnClearHistoryClick();
    void btnEmptyRecycleBinClick();
    void btnIgnoredClick();
    void btnRebuildIconsClick();
    void imgIconClick();
    void btnChangeAuthClick();
    bool IsServer() const;
    void ApplyPageVisibility();
    // The Backup page.
    void LoadBackupPage();
    void StoreBackupPage(TPassFile& database);
    void FillServers(const TServerItem* select);
    const TServerItem* SelectedServer() const;
    void rbBackupClick();
    void chkCreateAutoClick();
    void UpdateBackupActions();
    void btnManageServersClick();
    void edtUSBFileRightButtonClick();
    void btnCreateClick();

    QTabWidget* PageControl;
    QWidget* tsGeneral;
    QPushButton* imgIcon;
    QLineEdit* edtFileName;
    QLabel* lblPathCaption;
    QLabel* lblPath;
    QLabel* lblSizeCaption;
    QLabel* labFileSize;
    QLabel* lblModifiedCaption;
    QLabel* labModified;
    QLabel* lblAuthCaption;
    QComboBox* cbAuthenticationType;
    QPushButton* btnChangeAuth;
    QCheckBox* chkCompressed;
    QLabel* lblContainsCaption;
    QLabel* lblContains;
    QWidget* tsContent;
    QGroupBox* grpObjects;
    QLabel* lblCustomIconsCaption;
    QLabel* lblCustomIcons;
    QPushButton* btnEditIcons;
    QPushButton* btnRebuildIcons;
    QLabel* lblAttachmentsCaption;
    QLabel* lblAttachments;
    QPushButton* btnEditAttachments;
    QLabel* lblIgnoredCaption;
    QLabel* lblIgnored;
    QPushButton* btnIgnored;
    QGroupBox* grpHistory;
    QCheckBox* chkKeepHistory;
    QLabel* lblMaxHistory;
    QSpinBox* upMaxHistory;
    QPushButton* btnClearHistory;
    QGroupBox* grpRecycle;
    QRadioButton* rbRecycleDelete;
    QRadioButton* rbRecycleKeep;
    QLabel* lblRecycleKeepNumber;
    QSpinBox* seRecycleKeepNumber;
    QPushButton* btnEmptyRecycleBin;
    QWidget* tsAdvanced;
    QGroupBox* grpPolicy;
    QCheckBox* chkPolicyForce;
    QLabel* lblMustInclude;
    QCheckBox* chkboxLowercase;
    QCheckBox* ChkBoxUppercase;
    QCheckBox* chkBoxNumbers;
    QCheckBox* chkBoxSpecialChr;
    QRadioButton* rbAllSymbolGroups;
    QRadioButton* rbAtLeastSymbols;
    QSpinBox* upMinNumberGroups;
    QLabel* lblOfSelected;
    QLabel* lblMinLength;
    QSpinBox* upMinPassLength;
    QLabel* lblCharacters;
    QCheckBox* chkDictionary;
    QCheckBox* ckbViewAsText;
    QWidget* tsNotes;
    QLabel* lblComment;
    QPlainTextEdit* memComments;
    QLabel* lblHint;
    QPlainTextEdit* memHint;
    QWidget* tsBackup;
    QGroupBox* grpBackupLocations;
    QCheckBox* rbFTP;
    QComboBox* cbServers;
    QPushButton* btnManageServers;
    QCheckBox* rbLocal;
    QLineEdit* edtUSBFile;
    QAction* edtUSBFileRightButton;
    QGroupBox* grpBackupSettings;
    QCheckBox* chkCreateAuto;
    QSpinBox* seInterval;
    QLabel* lblInterval;
    QPushButton* btnCreate;
    QWidget* tsEntries;
    QGroupBox* grpEntries;
    QCheckBox* FTypeBoxes[11];
    QPushButton* Button1;
    QPushButton* Button2;

    TPassFile* FWorkingFile = nullptr;
    TCurFile FCurFile;
    std::unique_ptr<TPassFile> FTempWorkingFile;
    TCurFile FTempCurFile;
    bool FTempWorkingFileCreated = false;
    std::string FNewDatabase;
    std::string FLocalFile;
    bool FDeleteCustomIcons = false;
    bool FDeleteAttachments = false;
    bool FDeleteHistory = false;
    bool FDeleteRecycleBin = false;
    int FTempImageIndex = -1;
    bool FTempImageCustom = false;
    bool FReadOnly = false;
    TStringList FTempSites;
    bool FLoading = false;
    QString FName;
};

// Shows the properties of the open database on the page (0 General, 1
// Content, 4 Backup). True when the dialog was confirmed or the
// authentication was changed in it; what applies was then applied.
bool ShowDatabaseProperties(TPassFile& database, TCurFile& file, int page);

}  // namespace nv
