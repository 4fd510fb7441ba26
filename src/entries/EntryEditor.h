// The entry editor: the modal dialog in which one entry of any type but a
// document is created or changed. It works on a working copy that stands in
// no list of the database (it only knows the entry's list as its parent), so
// searches, saves, pushes and the browser channel never meet it; the copy
// reaches the entry only after OK. On an enterprise-server database the
// entry is locked while the editor is open, and created or updated on the
// server before the dialog may close.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TPasswordEditXP;
class TTaskDialog;

// An existing entry; true only when the editor was editable and the user
// confirmed with OK: the entry then holds the edits.
bool ShowEntryEditor(TPassFile& db, TInfo2Item& Item, bool ReadOnly);
// An entry the caller has just added to a folder's list; true on OK. On
// false the caller frees the entry.
bool ShowNewEntryEditor(TPassFile& db, TInfo2Item& Item);

class TfrmNewModPasswd : public TForm {
    Q_OBJECT
public:
    // db: the database that holds the entry (its categories, templates,
    // icons and settings); null for none.
    explicit TfrmNewModPasswd(TPassFile* db, QWidget* parent = nullptr);
    ~TfrmNewModPasswd() override;

    // Opens the form on an entry: the copy is taken and the pages built.
    void LoadEntry(TInfo2Item& item, bool isNew, bool readOnly);
    // The working copy, which no list holds.
    TInfo2Item& TempItem() const { return *FTempItem; }
    TPassFile* Database() const { return FDb; }
    void StoreEditorToItem(TInfo2Item& Item);
    // The user changed something since the pages were built (the stored pages against their first state).
    bool EntryChanged() const;
    void BuildEditorPages(TInfo2Item& Item);
    void SetReadOnlyMode();
    // The enabled state of the actions, as the class library's idle update sets it.
    void UpdateActions();
    // The result of the last close attempt that went through.
    bool Confirmed() const { return FConfirmed; }

    // Controls of the general page that every type may have (null when the type lacks the row).
    QLineEdit* edtDescription = nullptr;
    QLineEdit* edtUser = nullptr;
    TPasswordEditXP* edtPassword = nullptr;
    QLineEdit* edtURL = nullptr;
    QLabel* lblURL = nullptr;
    QLineEdit* edtTags = nullptr;
    QLineEdit* edtParamStrA = nullptr;
    QComboBox* cbCategory = nullptr;
    QComboBox* cbImportance = nullptr;
    QPlainTextEdit* memComments = nullptr;
    QDateEdit* dtExpiresOn = nullptr;
    QCheckBox* chkExpiresOn = nullptr;
    QLabel* imgEntryIcon = nullptr;
    QLabel* imgPassword = nullptr;
    QLabel* lblSecsToCrack = nullptr;

protected:
    void RetranslateUi() override;
    void done(int r) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend bool ShowEntryEditor(TInfo2Item&, bool);
    friend bool ShowNewEntryEditor(TInfo2Item&);
    friend struct TEditorRows;

    // Construction of the fixed pages.
    void CreatePages();
    QWidget* CreateAdditionalPage();
    QWidget* CreateURLsPage();
    QWidget* CreateFieldsPage();
    QWidget* CreateTANsPage();
    QWidget* CreateAttachmentsPage();
    QWidget* CreateEncryptedFilePage();
    QWidget* CreateHistoryPage();
    QWidget* CreateConditionalPage();
    QAction* NewAction(const char* name, int image, void (TfrmNewModPasswd::*handler)());

    // Life of the form.
    void FormShow();
    bool FormCloseQuery(int modalResult);
    bool CheckDuplicateLogin();
    void lblVKbdClick();

    // General page.
    void BuildGeneralPage(TInfo2Item& Item);
    void StoreGeneralPage(TInfo2Item& Item);
    QWidget* AddGeneralRow(const QString& caption, int kind, const char* name);
    void AddStrengthRow();
    void lbGeneralResize();
    void HidePasswordClick(TPasswordEditXP* edit);
    void PassGenClick(TPasswordEditXP* edit);
    void OpenURLClick(QLineEdit* edit);
    void OpenFileClick(QLineEdit* edit);
    void CCChange();
    void ShowEntryIcon();
    bool IsPageVisible(QWidget* page) const;
    void SetPageVisible(QWidget* page, bool visible);
    template <class T>
    T* Row(const char* name) const;

    // Strength and one-time-password displays.
    void RestartStrengthTimer();
    void TimerPasswordStrengthTimer();
    void TimerTOTPTimer();
    void edtSecretChange();
    void edtSecretRightButtonClick();
    void edtTOTPRightButtonClick();

    // The pages beside the general one.
    void SetupOtherPages(TInfo2Item& Item);
    void StoreOtherPages(TInfo2Item& Item);
    void FillFieldList();
    void FillTANList();
    void FillAttachmentList();
    void FillHistoryList();
    void FillEncryptedFileList();
    void ShowFieldRow(QTreeWidgetItem* row);
    void ShowTANRow(QTreeWidgetItem* row);
    void ShowAttachmentRow(QTreeWidgetItem* row);
    void ShowEncryptedFileRow(QTreeWidgetItem* row);
    void ShowHistoryRow(QTreeWidgetItem* row);
    void StoreFieldList();
    int CompareFieldRows(QTreeWidgetItem* a, QTreeWidgetItem* b, int column) const;
    int CompareTANRows(QTreeWidgetItem* a, QTreeWidgetItem* b, int column) const;
    void SortRows(QTreeWidget* list, int column, bool tans);

    // Custom fields, URLs, versions, icon, second password.
    void acAddFieldExecute();
    void acEditFieldExecute();
    void acDeleteFieldExecute();
    void acFieldUpExecute();
    void acFieldDownExecute();
    void MoveField(int delta);
    void btnMaskFieldClick();
    void lvFieldsChange(QTreeWidgetItem* row, int column);
    void acAddURLExecute();
    void acDeleteURLExecute();
    void acClearURLsExecute();
    void edtParamStrRightButtonClick();
    void btnComposeClick();
    void ckbAutoCompleteClick();
    void acDeleteVersionExecute();
    void acRestoreVersionExecute();
    void acCompareExecute();
    void acSelectIconExecute();
    void acLoadIconURLExecute();
    void acResetIconExecute();
    void chkSecondEyeClick();
    void btnSecondEyeClick();
    bool AskNewSecondPassword();
    void chkShowWarningClick();
    void btnWebFormDataClick();

    // TANs.
    void acAddTANExecute();
    void acEditTANExecute();
    void acDeleteTANExecute();
    void acMarkAsUsedExecute();
    void acMarkAsUnusedExecute();
    void MarkSelectedTANs(double used);
    void acImportTANsExecute();
    void acExportTANsExecute();
    void btnMaskTansClick();

    // Attachments and outside files.
    void acAddEntryExecute();
    void AddAttachmentFile(const QString& path, bool fromDialog);
    void acDeleteEntryExecute();
    void acEraseFileExecute();
    void acSaveToFileExecute();
    void acOpenEntryExecute();
    void acOpenInternalExecute();
    void acEncFileAddExecute();
    void acEncFileDeleteExecute();
    void acEncFileDecryptExecute();
    bool DropAllowed() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void StartAttachmentDrag();
    QPoint FAttachmentPress;
    bool FAttachmentPressed = false;

public:
    // Adds dropped files as the add command does (size and server checks included).
    void DropFiles(const QStringList& paths);
    // The selected attachments written to the private folder for a drag out,
    // as file addresses; a file that fails is reported and left out. Null
    // when nothing could be written.
    QMimeData* AttachmentDragData();
    // Picks the file names of the next file dialog (tests and scripted use);
    // empty: the dialog is shown.
    std::function<QStringList(const QString& caption, bool save, int& filter)> ChooseFiles;
    std::function<QString(const QString& caption, const QString& start)> ChooseFolder;

    // The form's components.
    QTabWidget* PageControl;
    QWidget* tsGeneral;
    QScrollArea* lbGeneral;
    QWidget* tsAdditional;
    QWidget* tsURLs;
    QWidget* tsFields;
    QWidget* tsTANs;
    QWidget* tsAttachments;
    QWidget* tsEncryptedFile;
    QWidget* tsHistory;
    QWidget* tsConditional;
    QWidget* pnlBottom;
    QLabel* lblVKbd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    TTaskDialog* TaskDialog;
    QTimer* TimerPasswordStrength;
    QTimer* TimerTOTP;
    QMenu* popSelectIcon;
    QMenu* popExtendExpiry;
    QMenu* pmInsertField;

    // Additional page.
    QWidget* pnlSecondEye;
    QCheckBox* chkSecondEye;
    QPushButton* btnSecondEye;
    QLineEdit* edtParamStr;
    QCheckBox* ckbAutoComplete;
    QComboBox* cbAutoComplete;
    QPushButton* btnCompose;
    QLabel* lblACM;
    QComboBox* cbACM;
    QLabel* Label4;
    QComboBox* cbBrowser1;
    QCheckBox* chkDoAddon;
    QCheckBox* chkSafeMode;
    QCheckBox* chkMarkAsSafe;
    QPushButton* btnWebFormData;
    QLabel* lblSecret;
    TPasswordEditXP* edtSecret;
    QAction* edtSecretButton;
    QLabel* lblTOTP;
    QLineEdit* edtTOTP;
    // URLs page.
    QLabel* lblAssociatedURLs;
    QListWidget* lbURLs;
    QVBoxLayout* FURLsLayout;
    // Lists.
    QTreeWidget* lvFields;
    QToolButton* btnMaskField;
    QTreeWidget* lvTANs;
    QToolButton* btnMaskTans;
    QTreeWidget* lvAttachments;
    QTreeWidget* lvEncFiles;
    QTreeWidget* lvHistory;
    QComboBox* cbKeepHistory;
    // Conditional access page.
    QCheckBox* chkShowWarning;
    QPlainTextEdit* memWarningMessage;
    QLabel* lblWarningLevel;
    QRadioButton* rbWarningLevel1;
    QRadioButton* rbWarningLevel3;
    QRadioButton* rbWarningLevel4;
    QLineEdit* edtWarningVerification;
    QCheckBox* chkServerRqrd;

    // Actions.
    QAction *acAddField, *acEDitField, *acDeleteField, *acFieldUp, *acFieldDown;
    QAction *acAddTAN, *acEditTAN, *acDeleteTAN, *acMarkAsUsed, *acMarkAsUnused, *acImportTANs, *acExportTANs;
    QAction *acAddEntry, *acDeleteEntry, *acEraseFile, *acSaveToFile, *acOpenEntry, *acOpenInternal;
    QAction *acEncFileAdd, *acEncFileDelete, *acEncFileDecrypt;
    QAction *acDeleteVersion, *acRestoreVersion, *acCompare;
    QAction *acAddURL, *acDeleteURL, *acClearURLs;
    QAction *acSelectIcon, *acLoadIconURL, *acResetIcon;

private:
    TPassFile* FDb;
    bool FConstructed = false;
    TInfo2Item* FItem = nullptr;
    std::unique_ptr<TInfo2Item> FTempItem;
    // The entry as the pages store it before any edit: what counts as a change.
    std::unique_ptr<TInfo2Item> FBaseline;
    TInfo2Items* FParentList = nullptr;
    bool FIsNewEntry = false;
    bool FReadOnly = false;
    bool FModified = false;
    bool FConfirmed = false;
    int FModalResult = 0;
    std::string FTOTPSecret;
    bool FHadSecret = false;
    // The rows of the general page: their controls by name and how each stores.
    QWidget* FRowsHost = nullptr;
    QVBoxLayout* FRowsLayout = nullptr;
    std::vector<QWidget*> FRows;
    QWidget* FCommentsRow = nullptr;
    QWidget* FStrengthRow = nullptr;
    std::map<std::string, QWidget*> FRowControls;
    std::vector<std::function<void(TInfo2Item&)>> FStores;
    std::vector<QLabel*> FRowLabels;
    int FWidestLabel = 50;
};

// The sort state of the custom-field and TAN lists, shared by every editor window.
struct TEditorSortState {
    int Column = 0;
    int Direction = 1;
};
TEditorSortState& FieldSortState();
TEditorSortState& TANSortState();

template <class T>
T* TfrmNewModPasswd::Row(const char* name) const {
    auto it = FRowControls.find(name);
    return it == FRowControls.end() ? nullptr : qobject_cast<T*>(it->second);
}

}  // namespace nv
