// The file tools' one dialog: six cards (encrypt, decrypt, erase, progress,
// error, complete) over the runs of TExternalFilesRun, with the password
// hand-over to the main program and the on-screen keyboard link.
#pragma once

#include <QProcess>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filetools/core/ExternalFilesRun.h"
#include "gui/DialogTemplate.h"

class QCheckBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace nv {

class TPasswordEditXP;

// Draws a strength score into a rectangle; the program installs the entry
// tools' bar. Without one the bar stays empty.
using TQualityBarPainter = std::function<void(QPainter&, const QRect&, int score)>;
void SetQualityBarPainter(TQualityBarPainter painter);

class TfrmExternalFiles : public TfrmDialogTemplate, public IExternalFilesHost {
    Q_OBJECT
public:
    TfrmExternalFiles(TProcessMode mode, const std::vector<std::string>& lines, QWidget* parent = nullptr);
    ~TfrmExternalFiles() override;

    void PageControlChange();
    void UpdateActions();
    TExternalFilesRun& Run() { return *FRun; }
    bool FStoredWithNV = false;

    QStackedWidget* PageControl;
    QWidget* tsEncrypt;
    QWidget* tsDecrypt;
    QWidget* tsErase;
    QWidget* tsProgress;
    QWidget* tsError;
    QWidget* tsComplete;
    QLabel* lblPassword1;
    TPasswordEditXP* edtPassword1;
    QToolButton* sbtnShowText;
    QLabel* lblPassword2;
    TPasswordEditXP* edtPassword2;
    QToolButton* bbnGenPass;
    QLabel* labQuality;
    QLabel* Image5;
    QLabel* lblBlanks;
    QCheckBox* chkWipeFiles;
    QCheckBox* chkSelfExtract;
    QCheckBox* chkSingleFile;
    QCheckBox* chkStoreWithNV;
    QLabel* lblPassword4;
    TPasswordEditXP* edtPassword4;
    QCheckBox* chkDeleteFile;
    QLabel* Label4;
    QPlainTextEdit* reErase;
    QLabel* lblFileName;
    QProgressBar* ProgressBar;
    QLabel* lblError;
    QLabel* lblPassword3;
    TPasswordEditXP* edtPassword3;
    QLabel* lblComplete;
    QLabel* btnStoreWithNV;
    QLabel* lblVKbd;
    QPushButton* btnOK;
    QPushButton* btnContinue;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void btnOKClick();
    void btnContinueClick();
    void btnCancelClick();
    void sbtnShowTextClick();
    void edtPassword1Change();
    void bbnGenPassClick();
    void btnStoreWithNVClick();
    void lblVKbdClick();
    void FormHide();

    // Captions and buttons of the active card.
    void ApplyCardTexts();
    // The stored-password lookup of the decrypt card.
    void FetchStoredPassword();
    // The unlock check before an encryption that stores its password.
    bool UnlockCheck();
    void ApplyOutcome(const TRunOutcome& outcome, int failureLimit, const char* successId);
    void ShowCard(QWidget* card);
    void FailureBox(const QString& text);
    QString ResultTextOf(int limit, const char* successId) const;
    std::string FileListText(const std::vector<std::string>& files) const;
    uint32_t WindowHandle() const;

    // IExternalFilesHost
    void ShowFileName(const std::string& path) override;
    void SetProgress(int64_t position) override;
    void ProcessMessages() override;
    int AskOverwrite(const std::string& target, bool allButtons, bool cancel) override;
    std::string AskSaveName(const std::string& target) override;

    std::unique_ptr<TExternalFilesRun> FRun;
    QProcess FKeyboard;
    bool FRunning = false;
    bool FNorvaneBeside = false;  // the main program lies beside this one
};

// The program's three dialogs: create the form from the list (line 1 the
// folder, then the names), show it modally and free it.
void EncryptExternalFiles(const std::vector<std::string>& lines);
void DecryptExternalFiles(const std::vector<std::string>& lines);
void EraseExternalFiles(const std::vector<std::string>& lines);

}  // namespace nv
