/*
 * Reads and writes external key files and runs the dialog that makes a new key. Reading and
 * writing return the reason for a failure as text, and the Load and Save variants add a warning
 * box around them. In the dialog, mouse moves over the matrix feed characters into SPWD until the
 * progress bar is full; the next move hashes them into FKey and shows the digits, which lets
 * UpdateActions enable Save. Save writes FKey itself, not the displayed text, and the dialog
 * closes only when the file was written. Key material passes through temporary buffers that are
 * wiped after use.
 */
#include "locations/ExtKeyGenerator.h"

#include <sys/stat.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <exception>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Random.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/MatrixBox.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WidgetUtilities.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// The code looks texts up by these ids, so an id renamed here must be renamed at its use as well.
const TFormTexts kExtKeyGeneratorTexts("TfrmExtKeyGenerator",
                        {
                            {"Caption", "Key file generator"},
                            {"lblGenerator", "Move the mouse over this area to generate random data:"},
                            {"lblKeyData", "Key data:"},
                            {"lblSaveFile", "Save key in file:"},
                            {"btnSave", "Save"},
                            {"btnCancel", "Cancel"},
                            {"SaveDialog.Filter", "Key files (*.nvk)|*.nvk|All Files (*.*)|*.*"},
                            {"txtErrorOpeningFile", "Cannot load the key file \"%s\"."},
                            {"txtErrorSavingFile", "Cannot save the key file \"%s\"."},
                            {"txtError", "Error: %s"},
                            {"txtExistsDefault", "A file named %s already exists. Do you want to overwrite it?"},
                            {"txtFileNotFound", "The system cannot find the file specified."},
                            {"txtInvalidData", "The data is invalid."},
                        });

// Accepts both letter cases although WriteExtKeyFile produces upper case only: 'B' and 'b' both
// give 11. Any other character gives -1, which the caller must test before shifting.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "Key files (*.nvk)|*.nvk|All Files (*.*)|*.*" as Qt's "Key files (*.nvk);;All Files (*.*)".
QString SysText(int code) {
    return QString::fromStdString(SysErrorMessage(code));
}

// The id picks the sentence that names the file; the reason follows on a second line in the
// "Error: %s" form.
void ShowKeyFileWarning(const char* id, const std::string& fileName, const QString& error) {
    const QString text =
        FormatText(kExtKeyGeneratorTexts(id), {QString::fromStdString(fileName)}) + u'\n' + FormatText(kExtKeyGeneratorTexts("txtError"), {error});
    MessageDlg(text, QMessageBox::Warning, QMessageBox::Ok);
}

// Lets the application's messages run for ms milliseconds.
void WaitProcessing(int ms) {
    // This nested loop also delivers mouse events, so a handler that waits here can be entered
    // again before it returns and needs its own guard.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

// The caller's key changes only on full success; each failure leaves it as it was and sets error.
bool ReadExtKeyFile(const std::string& fileName, TKey256& key, QString& error) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) {
        // A missing file or a missing folder in the path gets the translated text; other causes
        // use the system's message for errno.
        error = errno == ENOENT || errno == ENOTDIR ? kExtKeyGeneratorTexts("txtFileNotFound") : SysText(errno);
        return false;
    }
    // Only a regular file of the exact size is read (a pipe or device would block or run on).
    if (!S_ISREG(st.st_mode) || st.st_size != kExtKeyFileSize) {
        error = kExtKeyGeneratorTexts("txtInvalidData");
        return false;
    }
    std::string text;
    try {
        TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
        text = f.ReadRest();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    // The size is tested again on what was really read, since the file may have changed after
    // stat. A shorter text would make the loop below index past its end.
    bool ok = text.size() == static_cast<size_t>(kExtKeyFileSize);
    // Digits are decoded into a local buffer so that a bad digit halfway cannot leave a mixed key
    // with the caller.
    TKey256 read{};
    for (size_t i = 0; ok && i < read.size(); ++i) {
        // Byte i comes from digits 2i and 2i+1, so byte 31 uses digits 62 and 63. The pair "A3"
        // gives 10 << 4 | 3 = 163.
        const int hi = HexValue(text[2 * i]);
        const int lo = HexValue(text[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        if (ok) read[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    // Wiped before the result is examined, so that both exits below leave no digits in this
    // buffer.
    WipeString(text);
    if (!ok) {
        ClearKey(read);
        error = kExtKeyGeneratorTexts("txtInvalidData");
        return false;
    }
    key = read;
    ClearKey(read);
    return true;
}

// 32 bytes become exactly 64 digits. No line end is added, because ReadExtKeyFile refuses a file
// of any other size.
bool WriteExtKeyFile(const TKey256& key, const std::string& fileName, QString& error) {
    std::string text = BytesToHex(key.data(), key.size(), true);
    bool ok = true;
    try {
        SaveFileAtomically(fileName, text);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        ok = false;
    }
    // The exception is caught above, so the digits are wiped after a failed write as well.
    WipeString(text);
    return ok;
}

bool LoadExtKeyFile(const std::string& fileName, TKey256& key) {
    QString error;
    if (ReadExtKeyFile(fileName, key, error)) return true;
    ShowKeyFileWarning("txtErrorOpeningFile", fileName, error);
    return false;
}

bool SaveExtKeyFile(const TKey256& key, const std::string& fileName) {
    QString error;
    if (WriteExtKeyFile(key, fileName, error)) return true;
    ShowKeyFileWarning("txtErrorSavingFile", fileName, error);
    return false;
}

TfrmExtKeyGenerator::TfrmExtKeyGenerator(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmExtKeyGenerator"));
    SetPosition(poDesigned);

    lblGenerator = NewNamed<QLabel>(this, "lblGenerator");
    pnlGenerator = NewNamed<QWidget>(this, "pnlGenerator");
    auto* pnlLayout = new QVBoxLayout(pnlGenerator);
    pnlLayout->setContentsMargins(0, 0, 0, 0);

    lblKeyData = NewNamed<QLabel>(this, "lblKeyData");
    Password = new TPasswordEditXP(this);
    Password->setObjectName(QStringLiteral("Password"));
    // Typed text would never reach the file, because Save writes FKey; the box only displays the
    // key.
    Password->setReadOnly(true);
    btnPasswordEye = NewNamed<QToolButton>(Password, "RightButton");
    btnPasswordEye->setAutoRaise(true);
    btnPasswordEye->setCursor(Qt::ArrowCursor);
    btnPasswordEye->setFocusPolicy(Qt::NoFocus);
    Password->AddInnerControl(btnPasswordEye, Qt::AlignRight, QMargins(1, 1, 1, 1));
    lblKeyData->setBuddy(Password);

    lblSaveFile = NewNamed<QLabel>(this, "lblSaveFile");
    edtSaveFile = new QLineEdit(this);
    edtSaveFile->setObjectName(QStringLiteral("edtSaveFile"));
    btnSaveFileBrowse = NewNamed<QToolButton>(edtSaveFile, "RightButton");
    btnSaveFileBrowse->setAutoRaise(true);
    btnSaveFileBrowse->setCursor(Qt::ArrowCursor);
    btnSaveFileBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnSaveFileBrowse->setFixedWidth(22);
    auto* browseAction = new QHBoxLayout(edtSaveFile);
    browseAction->setContentsMargins(1, 1, 1, 1);
    browseAction->addStretch(1);
    browseAction->addWidget(btnSaveFileBrowse);
    // Keeps the text clear of the browse button: its width of 22 plus the layout's margins of 1 on
    // either side makes 24.
    edtSaveFile->setTextMargins(0, 0, 24, 0);
    lblSaveFile->setBuddy(edtSaveFile);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The maximum is also the number of characters that MatrixMouseMove collects, so another range
    // changes how much input goes into the key.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    btnSave = NewNamed<QPushButton>(this, "btnSave");
    btnSave->setDefault(true);
    btnSave->setMinimumSize(88, 26);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    btnCancel->setMinimumSize(88, 26);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(12, 12, 12, 12);
    form->setSpacing(4);
    form->addWidget(lblGenerator);
    form->addWidget(pnlGenerator, 1);
    form->addSpacing(8);
    form->addWidget(lblKeyData);
    form->addWidget(Password);
    form->addSpacing(8);
    form->addWidget(lblSaveFile);
    form->addWidget(edtSaveFile);
    form->addSpacing(8);
    form->addWidget(ProgressBar1);
    form->addSpacing(8);
    form->addLayout(buttons);

    connect(btnPasswordEye, &QToolButton::clicked, this, &TfrmExtKeyGenerator::PasswordRightButtonClick);
    connect(Password, &QLineEdit::textChanged, this, &TfrmExtKeyGenerator::PasswordChange);
    connect(btnSaveFileBrowse, &QToolButton::clicked, this, &TfrmExtKeyGenerator::edtSaveFileRightButtonClick);
    connect(edtSaveFile, &QLineEdit::textChanged, this, &TfrmExtKeyGenerator::UpdateActions);
    connect(btnSave, &QPushButton::clicked, this, &TfrmExtKeyGenerator::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The matrix is placed in pnlGenerator's layout, so this must follow the layout's creation.
    // UpdateActions comes last and starts with Save disabled, as the bar stands at 0.
    FormCreate();
    RetranslateUi();
    UpdateActions();
}

// The child widgets still exist while this body runs, so the displayed key can be cleared along
// with the two buffers.
TfrmExtKeyGenerator::~TfrmExtKeyGenerator() {
    ClearKey(FKey);
    WipeString(SPWD);
    Password->SecureClear();
}

void TfrmExtKeyGenerator::FormCreate() {
    MatrixGenerator = new TMatrixBox(pnlGenerator);
    pnlGenerator->layout()->addWidget(MatrixGenerator);
    MatrixGenerator->Start();
    connect(MatrixGenerator, &TMatrixBox::OnMouseMove, this, &TfrmExtKeyGenerator::MatrixMouseMove);
    if (dmStorage) dmStorage->UpdateEyeIcon(Password);
}

void TfrmExtKeyGenerator::RetranslateUi() {
    ApplyFormTexts(this, kExtKeyGeneratorTexts);
    FitToContents(QSize(564, 470), true);
}

// Handles one mouse move, taking at most one character. The test for completion comes first, so
// 100 moves collect the characters and a further one makes the key; in between the bar is full,
// but Save stays disabled because the key text is still empty.
void TfrmExtKeyGenerator::MatrixMouseMove() {
    if (Moving) return;
    if (static_cast<int>(SPWD.size()) >= ProgressBar1->maximum()) {
        LMDHashString(FKey.data(), FKey.size(), SPWD);
        std::string hex = BytesToHex(FKey.data(), FKey.size(), true);
        Password->SetText(Password->GetText() + QString::fromLatin1(hex));
        WipeString(hex);
        Moving = true;  // complete: nothing more is collected
        UpdateActions();
        return;
    }
    // Must be set before the wait: moves delivered by the nested loop then return at the top
    // instead of adding characters of their own.
    Moving = true;
    // If the user closes the dialog during this wait, its exec cannot return before the wait has
    // ended, so the widgets used below still exist.
    WaitProcessing(static_cast<int>(Random(50)));
    const QChar c = MatrixGenerator->GetRandomChar(false);
    MatrixGenerator->AddUsedChar(c);
    // One byte is stored per character, so SPWD's size counts the characters and grows in step
    // with the bar.
    SPWD.push_back(static_cast<char>(c.unicode()));
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    Moving = false;
    UpdateActions();
}

void TfrmExtKeyGenerator::PasswordRightButtonClick() {
    // Character 0 means the key is readable and '*' means it is masked; each click swaps the two.
    Password->SetPasswordCharXP(Password->PasswordCharXP() == QChar(0) ? QChar(u'*') : QChar(0));
    if (dmStorage) dmStorage->UpdateEyeIcon(Password);
}

void TfrmExtKeyGenerator::PasswordChange() {
    // An empty key display puts the bar back to 0, so the bar no longer meets the condition for
    // Save.
    if (Password->GetText().isEmpty()) ProgressBar1->setValue(0);
}

void TfrmExtKeyGenerator::UpdateActions() {
    btnSave->setEnabled(ProgressBar1->value() >= ProgressBar1->maximum() && !edtSaveFile->text().isEmpty() &&
                        !Password->GetText().isEmpty());
}

void TfrmExtKeyGenerator::edtSaveFileRightButtonClick() {
    const QString current = QString::fromStdString(ExpandPathFromExe(edtSaveFile->text().toStdString()));
    const QStringList filters = QtFilter(kExtKeyGeneratorTexts("SaveDialog.Filter")).split(QStringLiteral(";;"));
    QString selected = filters.value(0);
    // An existing file is preselected; otherwise the dialog opens without a name. Its own
    // overwrite question is off because btnSaveClick asks, and the user would have to answer
    // twice.
    QString chosen =
        QFileDialog::getSaveFileName(this, QString(), FileExists(current.toStdString()) ? current : QString(),
                                     filters.join(QStringLiteral(";;")), &selected, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return;
    std::string path = chosen.toStdString();
    // With the first filter chosen the extension is forced, so "key.txt" becomes "key.nvk"; under
    // the other filter the name stays as entered.
    if (selected == filters.value(0)) path = ChangeFileExt(path, ".nvk");
    edtSaveFile->setText(QString::fromStdString(MakePathRelativeToExe(path)));
}

void TfrmExtKeyGenerator::btnSaveClick() {
    std::string path = ExpandPathFromExe(edtSaveFile->text().toStdString());
    // Directly in the program folder only the ".nvk" extension is used, so a typed name cannot
    // replace a file of another type there. This comes before the existence test so that the
    // question is about the real target.
    if (ExtractFileDir(path) == GetProgramFolder()) path = ChangeFileExt(path, ".nvk");
    if (FileExists(path) && MessageDlg(FormatText(kExtKeyGeneratorTexts("txtExistsDefault"), {QString::fromStdString(path)}),
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // ShowKeyFileGenerator reads the path back from this field after the dialog closes, so the
    // final name has to be here before accept.
    edtSaveFile->setText(QString::fromStdString(path));
    // After a failed write the dialog stays open with the key intact, and the user can try another
    // file.
    if (SaveExtKeyFile(FKey, path)) accept();
}

bool ShowKeyFileGenerator(std::string& fileName) {
    TModalDialogScope modal;
    TfrmExtKeyGenerator frm(DialogParent());
    frm.SetPosition(TForm::poDesigned);
    frm.edtSaveFile->setText(QString::fromStdString(fileName));
    // Centred on its owner.
    if (QWidget* owner = frm.parentWidget(); owner && owner->isVisible()) {
        QRect r = frm.frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        frm.move(r.topLeft());
    } else {
        CenterOnScreen(&frm);
    }
    const bool ok = frm.exec() == QDialog::Accepted;
    // On Cancel the caller's fileName keeps its value.
    if (ok) fileName = ExpandPathFromExe(frm.edtSaveFile->text().toStdString());
    return ok;  // the form wipes the key buffer as it goes
}

}  // namespace nv
