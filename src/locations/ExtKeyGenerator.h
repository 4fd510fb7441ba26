// External key files and their generator. A key file (".nvk") holds the 32
// key bytes as 64 hexadecimal digits and nothing else; its bytes are XORed
// into the key derived from the master password. The generator dialog makes
// the bytes from characters that the user collects by moving the mouse over
// a random character matrix.
#pragma once

#include <QString>

#include <string>

#include "database/crypto/Cipher.h"
#include "gui/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace nv {

class TMatrixBox;
class TPasswordEditXP;

// The exact size of a key file in bytes.
constexpr int kExtKeyFileSize = 64;

// The file's bytes into key; false with the reason in error (nothing shown).
[[nodiscard]] bool ReadExtKeyFile(const std::string& fileName, TKey256& key, QString& error);
// The key as 64 upper-case hexadecimal digits, replacing the file (mode 0600
// when new); false with the reason in error.
[[nodiscard]] bool WriteExtKeyFile(const TKey256& key, const std::string& fileName, QString& error);

// ReadExtKeyFile that shows "Cannot load the key file ..." with the reason as
// a warning on failure. The caller wipes the key (ClearKey).
[[nodiscard]] bool LoadExtKeyFile(const std::string& fileName, TKey256& key);
// WriteExtKeyFile that shows "Cannot save the key file ..." on failure.
[[nodiscard]] bool SaveExtKeyFile(const TKey256& key, const std::string& fileName);

class TfrmExtKeyGenerator : public TForm {
    Q_OBJECT
public:
    explicit TfrmExtKeyGenerator(QWidget* parent = nullptr);
    ~TfrmExtKeyGenerator() override;

    // Save is enabled when the progress bar is full, a file name is given and
    // the key data is not empty.
    void UpdateActions();

    QLineEdit* edtSaveFile;

protected:
    void RetranslateUi() override;

private:
    void FormCreate();
    void MatrixMouseMove();
    void PasswordRightButtonClick();
    void PasswordChange();
    void edtSaveFileRightButtonClick();
    void btnSaveClick();

    QLabel* lblGenerator;
    QWidget* pnlGenerator;
    TMatrixBox* MatrixGenerator;
    QLabel* lblKeyData;
    TPasswordEditXP* Password;
    QToolButton* btnPasswordEye;
    QLabel* lblSaveFile;
    QToolButton* btnSaveFileBrowse;
    QProgressBar* ProgressBar1;
    QPushButton* btnSave;
    QPushButton* btnCancel;

    std::string SPWD;     // the characters collected so far
    bool Moving = false;  // a collection step runs, or the key is complete
    TKey256 FKey{};       // the key made of them; wiped when the dialog goes
};

// Shows the generator with the proposed file. On Save the path becomes the
// saved file's full path and the result is true; false on Cancel.
bool ShowKeyFileGenerator(std::string& fileName);

}  // namespace nv
