// The import wizard: one of 22 source formats, a source file and a target
// folder; the file is read into a collection of the wizard's own, and Finish
// hands it to the session, which merges it into the folder or sends it to
// the enterprise server in one request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "exchange/core/ImportOptions.h"
#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace nv {

class TInfo2Items;
class TPassFile;
class TSession;

// What the wizard needs of the windows above it; the main window installs these.
struct TImportWizardHooks {
    // Opens a database file of the program, or an encrypted XML export, through
    // the master-password prompt; null when the user cancels or it fails (the
    // prompt has shown why).
    std::function<std::unique_ptr<TPassFile>(const std::string& fileName)> OpenDatabaseFile;
    // The text of the server's last answer, shown when it refuses the import.
    std::function<QString()> LastServerResponse;
};
TImportWizardHooks& ImportWizardHooks();

class TfrmImportWizard : public TForm {
    Q_OBJECT
public:
    TfrmImportWizard(TSession& session, QWidget* parent = nullptr);
    ~TfrmImportWizard() override;

    TInfo2Items& Collection() { return *FTmpCollection; }
    int PageIndex() const;
    // The chosen target list (the data of the selected folder box row).
    TInfo2Items* TargetList() const;
    // The column mapping of the CSV page.
    TCsvMapping Mapping() const;
    // Moves what was read into the target: true when it went in.
    bool InsertImportedItems(TInfo2Items*& target);
    // The CSV page's lists built anew; automatic assigns source i to target i.
    void BuildCsvLists(bool automatic);

protected:
    void RetranslateUi() override;
    void done(int result) override;

private:
    int GetNextPageStep();
    int GetPrevPageStep();
    void btnNextClick();
    void btnBackClick();
    void btnBrowseClick();
    void btnLeftToRightClick();
    void btnRightToLeftClick();
    void UpdateActions();
    // Reads the source into the collection, emptied first; the result text.
    void ReadSource();
    // Opens the file through the installed master-password prompt and takes its tree.
    void ReadThroughPrompt(const std::string& fileName);
    void ShowCounts();

    TSession& FSession;
    std::unique_ptr<TInfo2Items> FTmpCollection;
    QString FResultText;
    int FResultCount = 0;
    bool FReadFailed = false;  // the last read of the source failed

public:
    QStackedWidget* PageControl;
    QComboBox* cbFormat;
    QLineEdit* edtSource;
    QPushButton* btnBrowse;
    QComboBox* cbGroup;
    QCheckBox* chkSkipDuplicates;
    QLabel* lblStart;
    QLineEdit* edtSepartor;
    QLineEdit* edtQuote;
    QTreeWidget* lvSource;
    QTreeWidget* lvCorrespond;
    QPushButton* btnLeftToRight;
    QPushButton* btnRightToLeft;
    QCheckBox* chkFirstLine;
    QPushButton* btnClearAssign;
    QLabel* lblResults;
    QLabel* lblResults2;
    QLabel* lblInsert;
    QLabel* lblFinishHead;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;
};

// Runs the wizard with the target preselected; true when entries went in
// (target then names the list they went to).
bool ShowImportWizard(TSession& session, TInfo2Items*& target);

}  // namespace nv
