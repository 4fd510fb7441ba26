// The export wizard: a chosen set of entries of the open database to an
// outside file as database XML, CSV with chosen and ordered columns, plain
// text or the HTML report. The caller has checked the policy and confirmed
// the master password (or the server's reason) before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/model/Info2Items.h"
#include "exchange/core/Export.h"
#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TSession;

// What the wizard needs of the windows above it; the main window installs these.
struct TExportWizardHooks {
    // The entries of the main window's current list, top to bottom.
    std::function<std::vector<TInfo2Item*>()> CurrentViewEntries;
    // Opens the file manager on the written file; ShowFileInExplorer by default.
    std::function<void(const std::string& fileName)> ShowFile;
};
TExportWizardHooks& ExportWizardHooks();

class TfrmExportWizard : public TForm {
    Q_OBJECT
public:
    TfrmExportWizard(TSession& session, TInfo2Items& items, QWidget* parent = nullptr);
    ~TfrmExportWizard() override;

    // The recent target files of the settings, newest first.
    static std::vector<std::string> RecentTargets();
    TExportFormat Format() const;
    std::string Target() const;
    // Whether the entry or folder goes into the export (the entries page's choice).
    bool ExportFilter(TInfo2Item& item) const;
    int PageIndex() const;

protected:
    void RetranslateUi() override;
    void done(int result) override;

private:
    int GetNextPageStep();
    const char* TargetProblem() const;
    int GetPrevPageStep();
    void btnNextClick();
    void btnBackClick();
    void btnBrowseClick();
    void cbFormatChange();
    void rbPrintAllClick();
    void cbGroupChange();
    void btnMoveUpClick();
    void btnMoveDownClick();
    void UpdateActions();
    void FillFieldList();
    void CollectExportEntries();
    // Gives the target the format's extension and asks before replacing a
    // file; false when the user keeps the old one.
    bool PrepareTarget();
    void ExportToXML();
    void ExportToCSV();
    void ExportToText();
    void ExportToHTML();
    void WriteAndReport(const std::string& bytes, const char* resultId);
    TExportSelection Selection();
    TExportTexts Texts() const;
    void StoreRecentTarget();
    void FillEntryList(TInfo2Items& items, bool recursive);

    TSession& FSession;
    TInfo2Items* FCollection = nullptr;
    TInfo2Items FTempCollection;
    QString FResultText;

public:
    QStackedWidget* PageControl;
    QComboBox* cbFormat;
    QComboBox* edtSource;
    QPushButton* btnBrowse;
    QLabel* lblStart;
    QRadioButton* rbPrintAll;
    QRadioButton* rbCurrentView;
    QRadioButton* rbPrintSelected;
    QComboBox* cbGroup;
    QCheckBox* chkRecursive;
    QTreeWidget* vtEntries;
    QLineEdit* edtSepartor;
    QLineEdit* edtQuote;
    QCheckBox* chkFirstLine;
    QCheckBox* chkFormulaGuard;
    QListWidget* clbFields;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
    QLabel* lblStart2;
    QLabel* lblResults;
    QCheckBox* chkShowTheFile;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;
};

// Runs the wizard for the list (the database root or a folder's items);
// true when the user finished it.
bool ShowExportWizard(TSession& session, TInfo2Items& items);

}  // namespace nv
