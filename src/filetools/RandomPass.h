// The file tools' reduced password generator: the random character matrix
// and the character classes only (no templates, no settings, no algorithmic
// generator). Each mouse move over the matrix adds one character, drawn from
// the cryptographic random source, until the maximum length.
#pragma once

#include <QString>

#include "gui/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace nv {

class TMatrixBox;
class TPasswordEditXP;

namespace filetools {

class TfrmRandPass : public TForm {
    Q_OBJECT
public:
    explicit TfrmRandPass(QWidget* parent = nullptr);

    // Sets the maximum from the current password (12 below five characters).
    void Prepare(const QString& current);
    // Applies the class boxes: empties the password and restarts the matrix.
    void CheckBoxClick();
    // One mouse move: adds a character while the password is below the maximum.
    void MatrixMouseMove();
    void UpdateButtons();

    QCheckBox* chkLowercase;
    QCheckBox* chkUpperCase;
    QCheckBox* chkBoxNumbers;
    QCheckBox* chkSpecialChr;
    QCheckBox* chkExcludeBad;
    QLabel* lblMaxChar;
    QSpinBox* MaxCharEd;
    TPasswordEditXP* edtPassword;
    QToolButton* sbtnShowText;
    QPushButton* btnCopyToClipboard;
    QPushButton* btnClear;
    QLabel* lblPQual;
    QLabel* lblMove;
    TMatrixBox* Matrix;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void edtPasswordChange();
    bool FInMove = false;
};

// Opens the generator for the password (in and out): true and the new
// password on OK; false leaves it as it was.
bool ShowFileToolsPasswordGenerator(QString& password, QWidget* parent);

}  // namespace filetools
}  // namespace nv
