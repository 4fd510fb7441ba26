/*
 * Runs encryption, decryption and erasing of files from one dialog, built as a stack of cards
 * around a TExternalFilesRun. btnOKClick copies password and options into FRun, shows the progress
 * card and runs the work synchronously; the run gets this form by reference for progress,
 * questions and event handling. ApplyOutcome then picks the next card from the result. FRunning
 * blocks a second start while events are handled during a run, and FAbort marks a cancelled one.
 * With Norvane beside this program, a password can be stored after encryption and fetched before
 * decryption.
 */
#include "filetools/ExternalFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/SecureMemory.h"
#include "filetools/MainProgramLink.h"
#include "filetools/RandomPass.h"
#include "filetools/core/FileKeys.h"
#include "gui/EntryToolsServices.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/TaskDialog.h"
#include "base/FilePaths.h"
#include "platform/KnownFolders.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Some keys are the object names of widgets, with ".Hint" added for a tooltip text; others are ids
// looked up by the code below. The number and order of the placeholders must fit the FormatText
// calls: IDS_7 takes the file and then the message, IDS_5 the file alone.
const TFormTexts kExternalFilesTexts("TfrmExternalFiles", {
    {"tsEncryptCaption", "%s - Encrypt"},
    {"tsDecryptCaption", "%s - Decrypt"},
    {"tsEraseCaption", "%s - Erase"},
    {"tsProgressCaption", "%s - Processing..."},
    {"lblVKbd", "Show virtual keyboard"},
    {"btnOK", "OK"},
    {"btnContinue", "Continue"},
    {"btnCancel", "Cancel"},
    {"lblPassword1", "Enter &password:"},
    {"sbtnShowText", "Show"},
    {"sbtnShowText.Hint", "Show/Hide Password"},
    {"lblPassword2", "&Confirm password:"},
    {"bbnGenPass", "Generate"},
    {"bbnGenPass.Hint", "Generate random password"},
    {"labQuality", "Quality:"},
    {"lblBlanks", "The password begins or ends with blanks. They are not part of it."},
    {"chkWipeFiles", "&Delete original file(s) after encryption"},
    {"chkSelfExtract", "Create a self-&extracting archive"},
    {"chkSingleFile", "Create a &single output file"},
    {"chkStoreWithNV", "Store password with Norvane"},
    {"lblPassword4", "&Enter password:"},
    {"chkDeleteFile", "&Delete encrypted file(s) after decryption"},
    {"Label4", "WARNING!\n\nYou are about to delete these files completely.\nAfter this operation it will be impossible "
               "to restore the files!\n\nAre you sure you want to continue?"},
    {"lblPassword3", "Use &password:"},
    {"btnStoreWithNV", "To store the password with Norvane, click here."},
    {"IDS_12", "Encrypt"},
    {"IDS_13", "Decrypt"},
    {"IDS_14", "Erase"},
    {"IDS_15", "Retry"},
    {"IDS_16", "Close"},
    {"IDS_36", "Hide"},
    {"IDS_37", "Show"},
    {"IDS_3", "%d file(s) have been succesfully encrypted."},
    {"IDS_4", "%d file(s) have been succesfully decrypted."},
    {"IDS_10", "%d file(s) have been succesfully erased."},
    {"IDS_17", "WARNING!"},
    {"IDS_1", "The following file(s) could not be deleted:"},
    {"IDS_0", "%d files could not be erased!"},
    {"ID_WrongDir", "Invalid input file format. Please refer the program help for input parameters description."},
    {"ID_FileExists", "File \"%s\" already exists!\nDo you want to overwrite it?"},
    {"IDS_7", "Encryption of \"%s\" failed. %s"},
    {"IDS_5", "File \"%s\" is either corrupted or encrypted with different password. To try a different password, "
              "change it and click Retry."},
    {"IDS_6", "Decryption of \"%s\" failed. %s"},
    {"IDS_11", "Erasing of \"%s\" failed. %s"},
    {"IDS_21", "Error creating Self-Decrypting Archive"},
    {"IDS_22", "Could not open file for writing."},
    {"IDS_24", "Could not add resource."},
    {"IDS_25", "Could not write changes to file."},
    {"IDS_18", "The password could not be saved in Norvane. In order to save the password in Norvane, Norvane must "
               "be started and a file must be loaded and unlocked."},
    {"IDS_5A", "Hide virtual keyboard"},
    {"IDS_6A", "Show virtual keyboard"},
    {"ID_USAGE", "A valid command identifier and an existing file name must be provided for using the tool.\n\n"
                 "Syntax:\n\nnvFileTools <-encrypt|-decrypt|-erase> <FileName>\n\n-encrypt: file encryption\n"
                 "-decrypt: file decryption\n-erase: file erasing\n<FileName> - file, containing names of the "
                 "working directory name and files to process."},
    {"ID_FileNotFound", "File %s could not found."},
    {"txtListRefused", "The list of files was refused: %s"},
});

// Shared by every form in the process. While it is empty, edtPassword1Change leaves the quality
// bar transparent.
TQualityBarPainter g_QualityPainter;

QLabel* NewLink(QWidget* parent, const char* name) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// A label that runs the handler when clicked.
class TClickFilter : public QObject {
public:
    // The label becomes the parent of the filter and deletes it, so callers can create one with
    // new and keep no pointer.
    TClickFilter(QLabel* label, std::function<void()> onClick) : QObject(label), FOnClick(std::move(onClick)) {
        label->installEventFilter(this);
    }
    // Acts on the release of whichever mouse button and swallows that event; other events go on to
    // the label.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            FOnClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> FOnClick;
};

// The form in which passwords are compared and handed to the run. Blanks at either end are
// dropped, as lblBlanks tells the user.
QString Trimmed(const TPasswordEditXP* edit) {
    return edit->GetText().trimmed();
}

std::string Utf8(const QString& s) {
    return s.toStdString();
}

}  // namespace

// A form that is already open shows the new painter at the next change of the first password
// field.
void SetQualityBarPainter(TQualityBarPainter painter) {
    g_QualityPainter = std::move(painter);
}

TfrmExternalFiles::TfrmExternalFiles(TProcessMode mode, const std::vector<std::string>& lines, QWidget* parent)
    : TfrmDialogTemplate(parent), FKeyboard(JoinPath(GetProgramFolder(), "nvVirtKbd")) {
    setObjectName(QStringLiteral("frmExternalFiles"));
    SetPosition(poScreenCenter);
    // Created before the widgets because the start card below and showEvent read the file list and
    // mode from it. The form passes itself as the interface the run calls back.
    FRun = std::make_unique<TExternalFilesRun>(mode, LoadFileList(lines, mode), *this);

    PageControl = NewNamed<QStackedWidget>(this, "PageControl");
    // Makes a card and adds it to the stack; the cards are later told apart by comparing these
    // pointers with currentWidget.
    auto page = [this](const char* name) {
        auto* w = NewNamed<QWidget>(PageControl, name);
        PageControl->addWidget(w);
        return w;
    };
    tsEncrypt = page("tsEncrypt");
    tsDecrypt = page("tsDecrypt");
    tsErase = page("tsErase");
    tsProgress = page("tsProgress");
    tsError = page("tsError");
    tsComplete = page("tsComplete");

    // Encrypt card.
    lblPassword1 = NewNamed<QLabel>(tsEncrypt, "lblPassword1");
    edtPassword1 = NewNamed<TPasswordEditXP>(tsEncrypt, "edtPassword1");
    edtPassword1->SetPasswordCharXP(u'*');
    lblPassword1->setBuddy(edtPassword1);
    sbtnShowText = NewNamed<QToolButton>(tsEncrypt, "sbtnShowText");
    lblPassword2 = NewNamed<QLabel>(tsEncrypt, "lblPassword2");
    edtPassword2 = NewNamed<TPasswordEditXP>(tsEncrypt, "edtPassword2");
    edtPassword2->SetPasswordCharXP(u'*');
    lblPassword2->setBuddy(edtPassword2);
    bbnGenPass = NewNamed<QToolButton>(tsEncrypt, "bbnGenPass");
    labQuality = NewNamed<QLabel>(tsEncrypt, "labQuality");
    Image5 = NewNamed<QLabel>(tsEncrypt, "Image5");
    Image5->setMinimumSize(200, 12);
    lblBlanks = NewNamed<QLabel>(tsEncrypt, "lblBlanks");
    lblBlanks->setWordWrap(true);
    lblBlanks->hide();
    chkWipeFiles = NewNamed<QCheckBox>(tsEncrypt, "chkWipeFiles");
    chkSelfExtract = NewNamed<QCheckBox>(tsEncrypt, "chkSelfExtract");
    chkSingleFile = NewNamed<QCheckBox>(tsEncrypt, "chkSingleFile");
    chkStoreWithNV = NewNamed<QCheckBox>(tsEncrypt, "chkStoreWithNV");
    {
        auto* g = new QGridLayout(tsEncrypt);
        g->addWidget(lblPassword1, 0, 0);
        g->addWidget(edtPassword1, 0, 1);
        g->addWidget(sbtnShowText, 0, 2);
        g->addWidget(lblPassword2, 1, 0);
        g->addWidget(edtPassword2, 1, 1);
        g->addWidget(bbnGenPass, 1, 2);
        g->addWidget(labQuality, 2, 0);
        g->addWidget(Image5, 2, 1);
        g->addWidget(lblBlanks, 3, 1, 1, 2);
        int row = 4;
        // The four boxes take rows 4 to 7, so row ends at 8 and the stretch below goes to the
        // empty row after them.
        for (QCheckBox* c : {chkWipeFiles, chkSelfExtract, chkSingleFile, chkStoreWithNV}) g->addWidget(c, row++, 0, 1, 3);
        g->setColumnStretch(1, 1);
        g->setRowStretch(row, 1);
    }
    // Decrypt card.
    lblPassword4 = NewNamed<QLabel>(tsDecrypt, "lblPassword4");
    edtPassword4 = NewNamed<TPasswordEditXP>(tsDecrypt, "edtPassword4");
    edtPassword4->SetPasswordCharXP(u'*');
    lblPassword4->setBuddy(edtPassword4);
    chkDeleteFile = NewNamed<QCheckBox>(tsDecrypt, "chkDeleteFile");
    {
        auto* g = new QGridLayout(tsDecrypt);
        g->addWidget(lblPassword4, 0, 0);
        g->addWidget(edtPassword4, 0, 1);
        g->addWidget(chkDeleteFile, 1, 0, 1, 2);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }
    // Erase card.
    Label4 = NewNamed<QLabel>(tsErase, "Label4");
    Label4->setWordWrap(true);
    reErase = NewNamed<QPlainTextEdit>(tsErase, "reErase");
    reErase->setReadOnly(true);
    // Keeps each path on one line however long it is, so lines and files correspond.
    reErase->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        auto* v = new QVBoxLayout(tsErase);
        v->addWidget(Label4);
        v->addWidget(reErase, 1);
    }
    // Progress card.
    lblFileName = NewNamed<QLabel>(tsProgress, "lblFileName");
    lblFileName->setWordWrap(true);
    ProgressBar = NewNamed<QProgressBar>(tsProgress, "ProgressBar");
    ProgressBar->setTextVisible(false);
    // A fixed scale of thousandths; SetProgress converts byte or other 64-bit positions to it,
    // which would not fit the int range of the bar.
    ProgressBar->setRange(0, 1000);
    {
        auto* v = new QVBoxLayout(tsProgress);
        v->addWidget(lblFileName);
        v->addWidget(ProgressBar);
        v->addStretch(1);
    }
    // Error card.
    lblError = NewNamed<QLabel>(tsError, "lblError");
    lblError->setWordWrap(true);
    lblPassword3 = NewNamed<QLabel>(tsError, "lblPassword3");
    edtPassword3 = NewNamed<TPasswordEditXP>(tsError, "edtPassword3");
    edtPassword3->SetPasswordCharXP(u'*');
    lblPassword3->setBuddy(edtPassword3);
    {
        auto* g = new QGridLayout(tsError);
        g->addWidget(lblError, 0, 0, 1, 2);
        g->addWidget(lblPassword3, 1, 0);
        g->addWidget(edtPassword3, 1, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }
    // Complete card.
    lblComplete = NewNamed<QLabel>(tsComplete, "lblComplete");
    lblComplete->setWordWrap(true);
    btnStoreWithNV = NewLink(tsComplete, "btnStoreWithNV");
    btnStoreWithNV->setForegroundRole(QPalette::Highlight);
    {
        auto* v = new QVBoxLayout(tsComplete);
        v->addWidget(lblComplete);
        v->addWidget(btnStoreWithNV);
        v->addStretch(1);
    }
    // Bottom panel.
    lblVKbd = NewLink(this, "lblVKbd");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnContinue = NewNamed<QPushButton>(this, "btnContinue");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 8, 12, 8);
    bottom->addWidget(lblVKbd);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnContinue);
    bottom->addWidget(btnCancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 0);
    body->addWidget(PageControl, 1);
    FormLayout()->addLayout(body, 1);
    FormLayout()->addLayout(bottom);

    connect(btnOK, &QPushButton::clicked, this, &TfrmExternalFiles::btnOKClick);
    connect(btnContinue, &QPushButton::clicked, this, &TfrmExternalFiles::btnContinueClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmExternalFiles::btnCancelClick);
    connect(sbtnShowText, &QToolButton::clicked, this, &TfrmExternalFiles::sbtnShowTextClick);
    connect(bbnGenPass, &QToolButton::clicked, this, &TfrmExternalFiles::bbnGenPassClick);
    // The signal of every password field leads to the same check, which looks at the fields of the
    // current card.
    for (TPasswordEditXP* e : {edtPassword1, edtPassword2, edtPassword3, edtPassword4})
        connect(e, &TPasswordEditXP::textChanged, this, &TfrmExternalFiles::UpdateActions);
    // A second connection for this field, which also redraws the quality bar.
    connect(edtPassword1, &TPasswordEditXP::textChanged, this, &TfrmExternalFiles::edtPassword1Change);
    new TClickFilter(btnStoreWithNV, [this] { btnStoreWithNVClick(); });
    new TClickFilter(lblVKbd, [this] { lblVKbdClick(); });
    connect(&FKeyboard, &TVirtualKeyboardClient::Changed, this, [this](bool shown) {
        // The keyboard came up or went away, whoever started or closed it: the link follows.
        lblVKbd->setProperty("tag", shown ? 1 : 0);
        lblVKbd->setText(kExternalFilesTexts(shown ? "IDS_5A" : "IDS_6A"));
    });
    // The tag property is the keyboard's state, 1 for shown and 0 for closed. The link text,
    // lblVKbdClick, FormHide and the destructor go by it.
    lblVKbd->setProperty("tag", 0);

    FitToContents(QSize(570, 397), false);

    // The start card.
    switch (mode) {
        case pmEncrypt:
            // Set on the widget itself, so btnOKClick can later tell whether the option was
            // offered even when this card is not showing.
            chkSingleFile->setVisible(SingleFileOffered(lines));
            PageControl->setCurrentWidget(tsEncrypt);
            edtPassword1->setFocus();
            break;
        case pmDecrypt:
            PageControl->setCurrentWidget(tsDecrypt);
            edtPassword4->setFocus();
            break;
        // Erasing has no input field; the user is shown the paths taken from the loaded list, not
        // the raw lines passed in.
        default: {
            QStringList paths;
            for (const std::string& f : FRun->FFileList) paths << Q(f);
            reErase->setPlainText(paths.join(QLatin1Char('\n')));
            PageControl->setCurrentWidget(tsErase);
            break;
        }
    }
    // Follows the choice of the start card, because the title and the button texts depend on the
    // current one.
    RetranslateUi();
    edtPassword1Change();
    // The form is not visible yet, so this does not ask for a stored password; showEvent does
    // that.
    PageControlChange();
    UpdateActions();
}

// Closes a keyboard still marked as shown and overwrites the password kept in the run.
TfrmExternalFiles::~TfrmExternalFiles() {
    if (lblVKbd->property("tag").toInt() != 0) FKeyboard.Close();
    if (FRun) SecureZero(FRun->FPass);
}

// The general texts go in first, then those that depend on state, which would otherwise be
// overwritten: the keyboard link, Show or Hide, and the texts of the current card.
void TfrmExternalFiles::RetranslateUi() {
    ApplyFormTexts(this, kExternalFilesTexts);
    lblVKbd->setText(kExternalFilesTexts(lblVKbd->property("tag").toInt() ? "IDS_5A" : "IDS_6A"));
    // A null mask character means the password is readable, so the button offers to hide it.
    sbtnShowText->setText(kExternalFilesTexts(edtPassword1->PasswordCharXP().isNull() ? "IDS_36" : "IDS_37"));
    ApplyCardTexts();
}

// Called by ShowCard after a switch and by the constructor. Coming back to the decrypt card in a
// visible form looks for a stored password again.
void TfrmExternalFiles::PageControlChange() {
    ApplyCardTexts();
    if (PageControl->currentWidget() == tsDecrypt && isVisible()) FetchStoredPassword();
}

// Chooses the title and button texts from the current card. The error and complete cards have no
// caption of their own and show the plain application title.
void TfrmExternalFiles::ApplyCardTexts() {
    QWidget* card = PageControl->currentWidget();
    const char* caption = card == tsEncrypt    ? "tsEncryptCaption"
                          : card == tsDecrypt  ? "tsDecryptCaption"
                          : card == tsErase    ? "tsEraseCaption"
                          : card == tsProgress ? "tsProgressCaption"
                                               : nullptr;
    setWindowTitle(caption ? FormatText(kExternalFilesTexts(caption), {ApplicationTitle()}) : ApplicationTitle());
    const char* ok = card == tsEncrypt ? "IDS_12" : card == tsDecrypt ? "IDS_13" : card == tsErase ? "IDS_14"
                                                                                  : card == tsError ? "IDS_15" : nullptr;
    // Without a text there is nothing to confirm: the progress and complete cards have no OK
    // button. On the error card the same button becomes Retry.
    btnOK->setVisible(ok != nullptr);
    if (ok) btnOK->setText(kExternalFilesTexts(ok));
    btnContinue->setVisible(card == tsError);
    if (card == tsComplete) {
        btnCancel->setText(kExternalFilesTexts("IDS_16"));
        // The button now reads Close, and with the focus on it the keyboard can dismiss the
        // finished dialog.
        btnCancel->setFocus();
    } else {
        btnCancel->setText(kExternalFilesTexts("btnCancel"));
    }
}

// Enables the buttons for the current card. btnOKClick calls it again before acting, so these
// conditions are also the checks on the input.
void TfrmExternalFiles::UpdateActions() {
    QWidget* card = PageControl->currentWidget();
    if (card == tsEncrypt) {
        // Compared without outer blanks: " abc" and "abc " agree, while two fields of blanks count
        // as empty.
        const QString a = Trimmed(edtPassword1), b = Trimmed(edtPassword2);
        btnOK->setEnabled(!a.isEmpty() && a == b);
        const QString raw = edtPassword1->GetText();
        // Warns as soon as trimming would change the text, which includes a field holding nothing
        // but blanks.
        lblBlanks->setVisible(!raw.isEmpty() && raw.trimmed() != raw);
    } else if (card == tsDecrypt) {
        btnOK->setEnabled(!Trimmed(edtPassword4).isEmpty());
    } else if (card == tsError) {
        // Continuing needs files that are still in the list; with none left, Retry or Cancel
        // remain.
        btnContinue->setEnabled(!FRun->FFileList.empty());
        btnOK->setEnabled(!FRunning);
    } else {
        btnOK->setEnabled(!FRunning);
    }
}

void TfrmExternalFiles::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored, and must not repeat the setup.
    if (event->spontaneous()) return;
    const QString folder = Q(GetProgramFolder());
    btnStoreWithNV->hide();
    // Looked up at each real show. The flag controls the store option, the check before encryption
    // and the link on the complete card.
    FNorvaneBeside = QFileInfo(folder + QLatin1String("/Norvane")).isExecutable();
    chkStoreWithNV->setVisible(FNorvaneBeside);
    // Needs the keyboard program in the same folder, and a mode with a password to type; erasing
    // has none.
    lblVKbd->setVisible(QFileInfo(folder + QLatin1String("/nvVirtKbd")).isExecutable() &&
                        FRun->ProcessMode != pmErase);
    raise();
    activateWindow();
    // Deferred to the event loop, so the call to the main program starts after this show event has
    // been handled.
    if (PageControl->currentWidget() == tsDecrypt) QTimer::singleShot(0, this, [this] { FetchStoredPassword(); });
}

void TfrmExternalFiles::hideEvent(QHideEvent* event) {
    TfrmDialogTemplate::hideEvent(event);
    // Minimizing also sends a hide event, but a spontaneous one, and leaves the keyboard open.
    if (!event->spontaneous()) FormHide();
}

void TfrmExternalFiles::FormHide() {
    if (lblVKbd->property("tag").toInt() != 0) FKeyboard.Close();
}

// QDialog sends Escape and the close button of the window here, so they abort a run just as Cancel
// does. btnCancelClick ends with done, not reject, which would call this method again.
void TfrmExternalFiles::reject() {
    btnCancelClick();
}

// The card must be switched first, since both PageControlChange and UpdateActions work on the
// current one.
void TfrmExternalFiles::ShowCard(QWidget* card) {
    PageControl->setCurrentWidget(card);
    PageControlChange();
    UpdateActions();
    raise();
}

// Starts or retries the run. The password is taken from the field of the current card, then the
// options are copied, and the outcome is applied once the run has returned.
void TfrmExternalFiles::btnOKClick() {
    // Refreshed first so that the test below sees the state of the fields at this moment.
    UpdateActions();
    // A hidden button means a card without an action. FRunning stops a second start from an event
    // handled while the first run is still on the stack.
    if (!btnOK->isEnabled() || !btnOK->isVisible() || FRunning) return;
    QWidget* card = PageControl->currentWidget();
    TExternalFilesRun& r = *FRun;
    // Overwrites the old password before assigning the new one, because the assignment may leave
    // the old buffer behind.
    const auto set = [&r](const QString& pass) {
        SecureZero(r.FPass);
        r.FPass = Utf8(pass);
    };
    if (card == tsEncrypt) {
        // Asked before any file is touched: if the password is to be stored but Norvane cannot be
        // unlocked, the user stays on this card.
        if (FNorvaneBeside && chkStoreWithNV->isChecked() && !UnlockCheck()) return;
        set(Trimmed(edtPassword1));
    } else if (card == tsDecrypt) {
        set(Trimmed(edtPassword4));
    } else if (card == tsError && r.ProcessMode == pmDecrypt && edtPassword3->isVisible()) {
        set(Trimmed(edtPassword3));
    }
    r.Options.WipeFiles = chkWipeFiles->isChecked();
    // isVisibleTo asks whether the box would show with its card. A plain isVisible would be false
    // on a retry from the error card and silently turn the option off.
    r.Options.SingleFile = chkSingleFile->isVisibleTo(tsEncrypt) && chkSingleFile->isChecked();
    r.Options.DeleteFile = chkDeleteFile->isChecked();
    r.Options.SelfExtract = chkSelfExtract->isChecked();
    r.Options.StubPath = GetProgramFolder() + "/Wrenlock";
    lblFileName->clear();
    ShowCard(tsProgress);
    // Set for the whole synchronous call, during which ProcessMessages can deliver further clicks.
    FRunning = true;
    TRunOutcome o;
    switch (r.ProcessMode) {
        case pmEncrypt: o = r.EncryptFiles(); break;
        case pmDecrypt: o = r.DecryptFiles(); break;
        default: o = r.EraseFiles(); break;
    }
    // Cleared before ApplyOutcome, whose ShowCard call enables the Retry button only when no run
    // is active.
    FRunning = false;
    ApplyOutcome(o, r.ProcessMode == pmEncrypt ? 7 : 5,
                 r.ProcessMode == pmEncrypt ? "IDS_3" : r.ProcessMode == pmDecrypt ? "IDS_4" : "IDS_10");
}

// Goes on with the files left in the list. Password and options stay as btnOKClick last set them;
// a password typed on the error card is not taken over here.
void TfrmExternalFiles::btnContinueClick() {
    if (FRun->FFileList.empty() || FRunning) return;
    ShowCard(tsProgress);
    FRunning = true;
    const TRunOutcome o = FRun->ContinueRun();
    FRunning = false;
    const TProcessMode m = FRun->ProcessMode;
    ApplyOutcome(o, m == pmEncrypt ? 7 : 5, m == pmEncrypt ? "IDS_3" : m == pmDecrypt ? "IDS_4" : "IDS_10");
}

void TfrmExternalFiles::btnCancelClick() {
    // Set before the dialog is closed. A run may still be on the stack at this point, and
    // ApplyOutcome recognises the cancellation by this flag when it returns.
    FRun->FAbort = true;
    done(QDialog::Rejected);
}

// Turns the end of a run into the next card. Stopped returns to the start card of the mode, Error
// offers retry and continue, and Complete shows the summary and may store the password.
void TfrmExternalFiles::ApplyOutcome(const TRunOutcome& o, int failureLimit, const char* successId) {
    // The result of a running dialog starts out as 0, which equals Rejected, so the result alone
    // would not prove a cancellation; the flag must be set too.
    if (result() == QDialog::Rejected && FRun->FAbort) return;  // cancelled: the dialog is closing
    // A failed archive is reported here with its step, if known. When the run failed as a whole
    // the method returns, so the Failed case below does not show a second box; with another end
    // the usual handling follows.
    if (o.SfxFailed) {
        QString text = kExternalFilesTexts("IDS_21") + QLatin1Char('\n');
        if (!o.SfxStep.empty()) text += kExternalFilesTexts(o.SfxStep) + QLatin1Char('\n');
        FailureBox(text + Q(o.Message));
        if (o.End == TRunEnd::Failed) {
            ShowCard(tsEncrypt);
            return;
        }
    }
    switch (o.End) {
        case TRunEnd::Stopped:
            ShowCard(FRun->ProcessMode == pmEncrypt ? tsEncrypt : FRun->ProcessMode == pmDecrypt ? tsDecrypt : tsErase);
            return;
        case TRunEnd::Failed:
            ShowCard(tsEncrypt);
            FailureBox(Q(o.Message));
            return;
        case TRunEnd::Error:
            // This text has one placeholder, for the file, and invites another password, so the
            // field is filled with the one just tried for correction. The other texts take the
            // file and the message.
            if (o.Id == "IDS_5") {
                lblError->setText(FormatText(kExternalFilesTexts("IDS_5"), {Q(o.File)}).trimmed());
                edtPassword3->SetText(Q(FRun->FPass));
            } else {
                lblError->setText(FormatText(kExternalFilesTexts(o.Id), {Q(o.File), Q(o.Message)}));
            }
            // More than layout: btnOKClick takes a new password from this field only while it is
            // visible, so a retry after another kind of error keeps the old one.
            lblPassword3->setVisible(o.PasswordField);
            edtPassword3->setVisible(o.PasswordField);
            ShowCard(tsError);
            return;
        case TRunEnd::Complete: break;
    }
    lblComplete->setText(ResultTextOf(failureLimit, successId));
    // Offered after encryption when the run has files in FFileList2, the list sent along with the
    // password, and Norvane is beside this program.
    btnStoreWithNV->setVisible(FRun->ProcessMode == pmEncrypt && !FRun->FFileList2.empty() && FNorvaneBeside);
    ShowCard(tsComplete);
    // Comes after the complete card is shown, so if storing fails the summary stays and a visible
    // link allows another try.
    if (FRun->ProcessMode == pmEncrypt && FNorvaneBeside && chkStoreWithNV->isChecked())
        btnStoreWithNVClick();
}

// Has three forms. Without a warning it is the success text with the count, such as 3 files
// encrypted; with one it is either the number of files not erased or the list of files that could
// not be deleted.
QString TfrmExternalFiles::ResultTextOf(int limit, const char* successId) const {
    const TResultText t = ResultText(*FRun, limit);
    if (!t.Warning) return FormatText(kExternalFilesTexts(successId), {t.Count});
    QString s = kExternalFilesTexts("IDS_17") + QLatin1Char('\n');
    if (!t.ListLines) return s + FormatText(kExternalFilesTexts("IDS_0"), {t.Count});
    s += kExternalFilesTexts("IDS_1") + QLatin1Char('\n');
    for (const std::string& line : FRun->FEraseErrors) s += Q(line) + QLatin1Char('\n');
    return s;
}

// Blocks until closed. The form is raised first so that the box appears over a window the user can
// see.
void TfrmExternalFiles::FailureBox(const QString& text) {
    raise();
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Close, this);
    box.exec();
}

// Reads the state from the mask of the first field and gives both fields the same new one, so they
// cannot drift apart.
void TfrmExternalFiles::sbtnShowTextClick() {
    const bool masked = !edtPassword1->PasswordCharXP().isNull();
    for (TPasswordEditXP* e : {edtPassword1, edtPassword2}) {
        // A null character turns masking off. With '*' set, a click makes the text readable and
        // the button then says Hide.
        e->SetPasswordCharXP(masked ? QChar() : QChar(u'*'));
        e->deselect();
    }
    sbtnShowText->setText(kExternalFilesTexts(masked ? "IDS_36" : "IDS_37"));
}

void TfrmExternalFiles::edtPassword1Change() {
    // The label can be narrower than 200 before the layout has run, for example during
    // construction; the height matches the minimum set there.
    QPixmap bar(std::max(Image5->width(), 200), 12);
    bar.fill(Qt::transparent);
    if (g_QualityPainter) {
        std::string pass = Utf8(edtPassword1->GetText());
        const TPasswordQuality q = EntryTools().EstimatePasswordQuality(pass);
        // Overwrites the UTF-8 copy as soon as the estimate is made; the painter receives just the
        // score.
        SecureZero(pass);
        QPainter p(&bar);
        g_QualityPainter(p, bar.rect(), q.Score);
    }
    Image5->setPixmap(bar);
    UpdateActions();
}

// The generator starts from the current password and changes it in place; when it returns false
// the fields stay as they were. Filling both fields makes them agree, so the user need not repeat
// the password.
void TfrmExternalFiles::bbnGenPassClick() {
    QString pass = edtPassword1->GetText();
    if (!filetools::ShowFileToolsPasswordGenerator(pass, this)) return;
    edtPassword1->SetText(pass);
    edtPassword2->SetText(pass);
    // Selects storing after encryption, which also means that OK will first ask Norvane to unlock.
    if (FNorvaneBeside) chkStoreWithNV->setChecked(true);
}

// winId creates the native window if there is none yet. The handle is cut to 32 bits, the width
// the calls to the main program use.
uint32_t TfrmExternalFiles::WindowHandle() const {
    return static_cast<uint32_t>(const_cast<TfrmExternalFiles*>(this)->winId());
}

// Ends every name with CR LF, the last one too: "a" and "b" give "a\r\nb\r\n". Storing and
// fetching both send their lists in this form.
std::string TfrmExternalFiles::FileListText(const std::vector<std::string>& files) const {
    std::string text;
    for (const std::string& f : files) text += f + "\r\n";
    return text;
}

// Zero means unlocked. Any other result is thrown into the handler below, so a refusal and a
// failed call end in the same box and return false.
bool TfrmExternalFiles::UnlockCheck() {
    try {
        if (MainProgramLink().UnlockWindow(WindowHandle()) != 0)
            throw EMainProgramCall(kExternalFilesTexts("IDS_18").toStdString());
        return true;
    } catch (const std::exception& e) {
        FailureBox(Q(e.what()));
        return false;
    }
}

// Runs from a click on the link or from ApplyOutcome when the option was checked. It unlocks,
// sends the encrypted password with the file list, and closes the dialog on success.
void TfrmExternalFiles::btnStoreWithNVClick() {
    try {
        IMainProgramLink& link = MainProgramLink();
        if (link.UnlockWindow(WindowHandle()) != 0) throw EMainProgramCall(kExternalFilesTexts("IDS_18").toStdString());
        std::string wire = EncryptPasswordText(FRun->FPass);
        const int result = link.StorePassword(WindowHandle(), FileListText(FRun->FFileList2), wire);
        // Wiped before the result is tested, so the throw for a refusal does not skip it.
        SecureZero(wire);
        if (result != 0) throw EMainProgramCall(kExternalFilesTexts("IDS_18").toStdString());
        FStoredWithNV = true;
        btnStoreWithNV->hide();
        // Closes from the event loop, after the click handler or the ApplyOutcome call that led
        // here has returned.
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
    } catch (const std::exception& e) {
        FailureBox(Q(e.what()));
    }
}

// Fills the decrypt field with the password Norvane holds for these files. This is a convenience,
// so failures stay silent and leave the field as it is.
void TfrmExternalFiles::FetchStoredPassword() {
    try {
        IMainProgramLink& link = MainProgramLink();
        if (!link.Running() || FRun->FFileList.empty()) return;
        std::string wire;
        const int result = link.GetPassword(WindowHandle(), FileListText(FRun->FFileList), wire);
        // Only a negative result means that there is nothing to use, unlike the unlock and store
        // calls, where any nonzero value is a failure.
        if (result < 0) return;
        std::string pass = DecryptPasswordText(wire);
        edtPassword4->SetText(Q(pass));
        // Both local copies, decrypted and encrypted, are overwritten once the field has its text.
        SecureZero(pass);
        SecureZero(wire);
    } catch (const std::exception&) {
        // The user types the password.
    }
}

void TfrmExternalFiles::lblVKbdClick() {
    if (lblVKbd->property("tag").toInt() == 0) {
        // Opens the keyboard 8 pixels to the right of the dialog: at x 100 and width 570 it starts
        // at 678. If it does not start, link and tag stay unchanged.
        if (!FKeyboard.Start(x() + width() + 8, y())) return;
        lblVKbd->setProperty("tag", 1);
        lblVKbd->setText(kExternalFilesTexts("IDS_5A"));
    } else {
        FKeyboard.Close();
        lblVKbd->setProperty("tag", 0);
        lblVKbd->setText(kExternalFilesTexts("IDS_6A"));
    }
}

void TfrmExternalFiles::ShowFileName(const std::string& path) {
    lblFileName->setText(Q(path));
}

// Scales to thousandths: position 512 of 2048 gives 250. The maximum is raised to at least 1 so an
// empty total does not divide by zero, and a position past the end stays at 1000.
void TfrmExternalFiles::SetProgress(int64_t position) {
    const int64_t max = std::max<int64_t>(1, FRun->ProgressMax);
    ProgressBar->setValue(static_cast<int>(std::min<int64_t>(1000, position * 1000 / max)));
}

// Handles pending events for up to 20 milliseconds so the window repaints and Cancel works during
// a run. Button handlers can therefore run inside the run, which is why they test FRunning.
void TfrmExternalFiles::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The caller chooses the buttons: Yes and No are fixed, the two answers for all files and Cancel
// are added on request. An end without one of these buttons gives oaNone.
int TfrmExternalFiles::AskOverwrite(const std::string& target, bool allButtons, bool cancel) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    FormatText(kExternalFilesTexts("ID_FileExists"), {Q(target)}), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("OverwriteQuestion"));
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    if (allButtons) {
        box.addButton(QMessageBox::NoToAll);
        box.addButton(QMessageBox::YesToAll);
    }
    if (cancel) box.addButton(QMessageBox::Cancel);
    // Must live until exec returns, so it is a named local and not a temporary.
    TModalDialogScope modal;
    switch (box.exec()) {
        case QMessageBox::Yes: return oaYes;
        case QMessageBox::No: return oaNo;
        case QMessageBox::NoToAll: return oaNoToAll;
        case QMessageBox::YesToAll: return oaYesToAll;
        case QMessageBox::Cancel: return oaCancel;
        default: return oaNone;
    }
}

// Opens the save dialog at the proposed target. The result is empty when the user cancels.
std::string TfrmExternalFiles::AskSaveName(const std::string& target) {
    TModalDialogScope modal;
    return QFileDialog::getSaveFileName(this, QString(), Q(target)).toStdString();
}

namespace {

// Blocks until the dialog closes. The form is declared after the modal scope and so is destroyed
// first, which wipes the password while the scope still holds.
void ShowExternalFiles(TProcessMode mode, const std::vector<std::string>& lines) {
    TModalDialogScope modal;
    TfrmExternalFiles form(mode, lines, nullptr);
    form.exec();
}

}  // namespace

// Returns when the dialog is closed and reports no result; success and failure are shown to the
// user there. The same holds for the two functions below.
void EncryptExternalFiles(const std::vector<std::string>& lines) {
    ShowExternalFiles(pmEncrypt, lines);
}
void DecryptExternalFiles(const std::vector<std::string>& lines) {
    ShowExternalFiles(pmDecrypt, lines);
}
void EraseExternalFiles(const std::vector<std::string>& lines) {
    ShowExternalFiles(pmErase, lines);
}

}  // namespace nv
