// The password generator dialog: the Standard page types a password with the
// random character matrix, one character per mouse movement; the Advanced page
// builds candidates from weighted character classes or an explicit list of
// characters and offers the strongest; templates fill the Advanced options.
#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "entries/core/PasswordGenerator.h"
#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace nv {

class TGenTemplate;
class TInfo2Item;
class TMatrixBox;
class TPassFile;
class TPasswordEditXP;

class TfrmRandPass : public TForm {
    Q_OBJECT
public:
    // db: the open database (its policy and templates), or none; item: the
    // entry being edited, or none.
    TfrmRandPass(QWidget* parent, TPassFile* db, const QString& password, TInfo2Item* item, IRandomSource& random);

    // The whole preparation of ShowPasswordGenerator before the dialog shows.
    void Prepare();
    // OK: the password, with the settings and the entry's template stored.
    QString Accept();

    // Advanced options to and from the controls.
    TGeneratorOptions OptionsFromControls() const;
    void OptionsToControls(const TGeneratorOptions& options);

    QString FPassword;
    TInfo2Item* FItem;
    int FRounds = 10;
    bool FWeighting = false;
    bool Moving = false;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildStandardPage(QWidget* page);
    void BuildAdvancedPage(QWidget* page);
    // Standard page.
    void ApplyStandardOptions();
    void chkSPClick();
    void MaxCharEdChange();
    void MatrixMouseMove();
    void edtPasswordChange();
    void btnClearClick();
    // Advanced page.
    void WeightChange(int changed);
    void ClassClick();
    void ModeClick();
    void EnableControls();
    void btnGenerateClick();
    void edtPassword2Change();
    void btnSaveTemplateClick();
    void btnDeleteTemplateClick();
    void cbTemplateChange();
    void FillTemplates();
    void SelectTemplateAtStart();
    void ApplyTemplate();
    TGenTemplate* SelectedSavedTemplate() const;
    void UpdateButtons();
    void ToggleShow(TPasswordEditXP* edit, QToolButton* button);

    TPassFile* FDb;
    IRandomSource& FRandom;
    std::vector<TGenTemplate*> FSaved;  // list entries from index 3 on

public:
    QTabWidget* PageControl;
    QWidget* tsStandard;
    QWidget* tsAdvanced;
    // Standard.
    QCheckBox* chkLowercase;
    QCheckBox* chkUpperCase;
    QCheckBox* chkBoxNumbers;
    QCheckBox* chkSpecialChr;
    QCheckBox* chkExcludeBad;
    QLineEdit* edtExcludeBad;
    QLabel* lblLength;
    QSpinBox* MaxCharEd;
    QCheckBox* chkSP;
    QLabel* lblGenerator;
    QWidget* pnlGenerator;
    TMatrixBox* MatrixGenerator;
    TPasswordEditXP* edtPassword;
    QLabel* lblPQual;
    QToolButton* sbtnShowText;
    QPushButton* btnCopyToClipboard;
    QPushButton* btnClear;
    // Advanced.
    QRadioButton* rbUseWeight;
    QRadioButton* rbUseOnly;
    QLineEdit* edtUseOnly;
    std::array<QCheckBox*, gcCount> FWeightChecks;
    std::array<QSpinBox*, gcCount> FWeights;
    QLineEdit* edtAdditional;
    QCheckBox* chkForceAll;
    QCheckBox* chkNoConsequtive;
    QCheckBox* chkCheckDictionary;
    QLabel* lblLength2;
    QSpinBox* seMaxLength2;
    QCheckBox* chkExclude2;
    QLineEdit* edtExcludeBad2;
    QLabel* lblTemplate;
    QComboBox* cbTemplate;
    QPushButton* btnDeleteTemplate;
    QPushButton* btnSaveTemplate;
    TPasswordEditXP* edtPassword2;
    QLabel* lblPQual2;
    QLabel* Image5;
    QToolButton* sbtnShowText2;
    QPushButton* btnCopyToClipboard2;
    QToolButton* btnGenerate;
    QMenu* mnuRounds;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

// "Save Template": the name to save the generator's options under.
class TfrmSaveTemplate : public TForm {
    Q_OBJECT
public:
    TfrmSaveTemplate(QWidget* parent, const std::vector<QString>& names, const QString& name);
    // The trimmed name.
    QString Name() const;

    QLabel* Label1;
    QComboBox* cbTemplate;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void UpdateButtons();
};

// The exclusion characters of "Custom password settings" for this run of the program.
QString& RememberedExcludeChars();

// The password in and out; db is the open database, or none; item is the
// entry being edited, or none (OK then reads "Copy to Clipboard"). True when
// the user confirmed.
bool ShowPasswordGenerator(TPassFile* db, QString& password, TInfo2Item* item);
// The same with the draws from the given source (tests).
bool ShowPasswordGenerator(TPassFile* db, QString& password, TInfo2Item* item, IRandomSource& random);

// The name to save the current options under; names are the saved templates'.
bool ShowSaveTemplateDialog(const std::vector<QString>& names, QString& name);

}  // namespace nv
