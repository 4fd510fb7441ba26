// The memorable-password generator: builds a password from the first
// characters of a phrase's words, changed by a style into upper- or lower-case
// letters or leet symbols, and edits the substitution table kept in
// "leets.cfg" in the configuration folder.
#pragma once

#include <QString>

#include <memory>

#include "entries/core/MemorablePassword.h"
#include "gui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace nv {

class IRandomSource;
class TPasswordEditXP;
class TXMLCfgFile;

class TfrmEasyPwdGenerator : public TForm {
    Q_OBJECT
public:
    // The table is read from leetFile (default: "leets.cfg" in the configuration folder).
    TfrmEasyPwdGenerator(QWidget* parent, IRandomSource& random, const std::string& leetFile = {});
    // Writes the working table to the file.
    ~TfrmEasyPwdGenerator() override;

    TLeetTable FTable;

    QTabWidget* PageControl;
    QLabel* Image4;
    QLabel* lblInfo;
    QLabel* lblPhrase;
    QLineEdit* edtPhrase;
    QLabel* lblExample;
    QLabel* lblStyle;
    QComboBox* cbTemplateStyle;
    QPushButton* btnGenerate;
    TPasswordEditXP* edtPassword;
    QLabel* lblTemplate;
    QLineEdit* edtTemplate;
    QLabel* lblLegend;
    QLabel* lblLegendText;
    QLabel* lblQuality;
    QLabel* Image1;
    QLabel* lblSecsToCrack;
    QTableWidget* grdLeets;
    QPushButton* btnRestore;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void btnGenerateClick();
    void edtPasswordChange();
    void btnRestoreClick();
    void FillGrid();
    void GridCellChanged(int row, int column);
    void UpdateButtons();

    IRandomSource& FRandom;
    std::unique_ptr<TXMLCfgFile> FLeetFile;
    bool FFilling = false;
};

// The password and its template string; true on OK.
bool ShowEasyPasswordGenerator(QString& password, QString& pattern);

}  // namespace nv
