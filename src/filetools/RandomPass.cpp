#include "filetools/RandomPass.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Random.h"
#include "gui/MainWindowServices.h"
#include "gui/MatrixBox.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/Texts.h"

namespace nv::filetools {

namespace {

const TFormTexts kFileToolsRandPassTexts("TfrmFileToolsRandPass", {
    {"Caption", "Password Generator"},
    {"lblMove", "Move the mouse over this area to generate random data:"},
    {"grpTypes", " Character types used for generating password:"},
    {"chkLowercase", "Lowercase"},
    {"chkUpperCase", "Uppercase"},
    {"chkBoxNumbers", "Numbers"},
    {"chkSpecialChr", "Special"},
    {"chkExcludeBad", "Exclude similar-looking characters"},
    {"grpPassword", " Password: "},
    {"lblMaxChar", "Maximum number of characters in generated password:"},
    {"btnCopyToClipboard", "Copy"},
    {"btnClear", "Clear"},
    {"btnOk", "OK"},
    {"btnCancel", "Cancel"},
    {"IDS_9", "Show"},
    {"IDS_10", "Hide"},
});

}  // namespace

TfrmRandPass::TfrmRandPass(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmFileToolsRandPass"));
    SetPosition(poMainFormCenter);
    lblMove = NewNamed<QLabel>(this, "lblMove");
    Matrix = new TMatrixBox(this);
    Matrix->setObjectName(QStringLiteral("Matrix"));
    Matrix->setMinimumSize(472, 256);
    auto* grpTypes = NewNamed<QGroupBox>(this, "grpTypes");
    chkLowercase = NewNamed<QCheckBox>(grpTypes, "chkLowercase");
    chkUpperCase = NewNamed<QCheckBox>(grpTypes, "chkUpperCase");
    chkBoxNumbers = NewNamed<QCheckBox>(grpTypes, "chkBoxNumbers");
    chkSpecialChr = NewNamed<QCheckBox>(grpTypes, "chkSpecialChr");
    chkExcludeBad = NewNamed<QCheckBox>(grpTypes, "chkExcludeBad");
    {
        auto* g = new QGridLayout(grpTypes);
        g->addWidget(chkLowercase, 0, 0);
        g->addWidget(chkUpperCase, 0, 1);
        g->addWidget(chkBoxNumbers, 1, 0);
        g->addWidget(chkSpecialChr, 1, 1);
        g->addWidget(chkExcludeBad, 2, 0, 1, 2);
    }
    auto* grpPassword = NewNamed<QGroupBox>(this, "grpPassword");
    lblMaxChar = NewNamed<QLabel>(grpPassword, "lblMaxChar");
    MaxCharEd = NewNamed<QSpinBox>(grpPassword, "MaxCharEd");
    MaxCharEd->setRange(1, 1024);
    edtPassword = NewNamed<TPasswordEditXP>(grpPassword, "edtPassword");
    edtPassword->SetPasswordCharXP(u'*');
    edtPassword->setReadOnly(true);
    sbtnShowText = NewNamed<QToolButton>(grpPassword, "sbtnShowText");
    btnCopyToClipboard = NewNamed<QPushButton>(grpPassword, "btnCopyToClipboard");
    btnClear = NewNamed<QPushButton>(grpPassword, "btnClear");
    lblPQual = NewNamed<QLabel>(grpPassword, "lblPQual");
    lblPQual->setWordWrap(true);
    {
        auto* g = new QGridLayout(grpPassword);
        g->addWidget(lblMaxChar, 0, 0, 1, 3);
        g->addWidget(MaxCharEd, 0, 3);
        g->addWidget(edtPassword, 1, 0);
        g->addWidget(sbtnShowText, 1, 1);
        g->addWidget(btnCopyToClipboard, 1, 2);
        g->addWidget(btnClear, 1, 3);
        g->addWidget(lblPQual, 2, 0, 1, 4);
        g->setColumnStretch(0, 1);
    }
    btnOk = NewNamed<QPushButton>(this, "btnOk");
    btnOk->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblMove);
    v->addWidget(Matrix, 1);
    v->addWidget(grpTypes);
    v->addWidget(grpPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    v->addLayout(buttons);

    for (QCheckBox* c : {chkLowercase, chkUpperCase, chkBoxNumbers, chkSpecialChr, chkExcludeBad}) {
        c->setChecked(true);
        connect(c, &QCheckBox::clicked, this, &TfrmRandPass::CheckBoxClick);
    }
    connect(Matrix, &TMatrixBox::OnMouseMove, this, [this] { MatrixMouseMove(); });
    connect(edtPassword, &TPasswordEditXP::textChanged, this, &TfrmRandPass::edtPasswordChange);
    connect(btnClear, &QPushButton::clicked, this, &TfrmRandPass::CheckBoxClick);
    connect(btnCopyToClipboard, &QPushButton::clicked, this, [this] {
        auto* data = new QMimeData;
        data->setText(edtPassword->GetText());
        data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
        QApplication::clipboard()->setMimeData(data);
    });
    connect(sbtnShowText, &QToolButton::clicked, this, [this] {
        const bool masked = !edtPassword->PasswordCharXP().isNull();
        edtPassword->SetPasswordCharXP(masked ? QChar() : QChar(u'*'));
        sbtnShowText->setText(kFileToolsRandPassTexts(masked ? "IDS_10" : "IDS_9"));
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToContents(QSize(512, 671), false);
    RetranslateUi();
    Matrix->Start();
    UpdateButtons();
}

void TfrmRandPass::RetranslateUi() {
    ApplyFormTexts(this, kFileToolsRandPassTexts);
    sbtnShowText->setText(kFileToolsRandPassTexts(edtPassword->PasswordCharXP().isNull() ? "IDS_10" : "IDS_9"));
}

void TfrmRandPass::Prepare(const QString& current) {
    MaxCharEd->setValue(current.size() < 5 ? 12 : static_cast<int>(current.size()));
    for (QCheckBox* c : {chkLowercase, chkUpperCase, chkBoxNumbers, chkSpecialChr, chkExcludeBad}) c->setChecked(true);
}

void TfrmRandPass::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (event->spontaneous()) return;
    CheckBoxClick();
    lblPQual->clear();
    UpdateButtons();
}

void TfrmRandPass::CheckBoxClick() {
    TCharTypes types = 0;
    if (chkLowercase->isChecked()) types |= CharTypeBit(ctLowerCase);
    if (chkUpperCase->isChecked()) types |= CharTypeBit(ctUpperCase);
    if (chkBoxNumbers->isChecked()) types |= CharTypeBit(ctNumbers);
    if (chkSpecialChr->isChecked()) types |= CharTypeBit(ctSpecials);
    if (chkExcludeBad->isChecked()) types |= CharTypeBit(ctExcludeBad);
    Matrix->SetCharTypes(types);
    edtPassword->SetText(QString());
    Matrix->Start();
    // Stops the animation when no class is left.
    (void)Matrix->GetRandomChar(false);
}

void TfrmRandPass::MatrixMouseMove() {
    if (FInMove || edtPassword->GetText().size() >= MaxCharEd->value()) return;
    FInMove = true;
    // A short random wait, so the moves' rhythm does not set the pace alone.
    QElapsedTimer wait;
    wait.start();
    const int ms = Random(10);
    while (wait.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    const QChar c = Matrix->GetRandomChar(false);
    // With no class enabled nothing can be drawn, and nothing is added.
    if (!c.isNull()) {
        Matrix->AddUsedChar(c);
        edtPassword->SetText(edtPassword->GetText() + c);
    }
    FInMove = false;
}

void TfrmRandPass::edtPasswordChange() {
    if (dmStorage) {
        int strength = 0;
        lblPQual->setText(edtPassword->GetText().isEmpty() ? QString()
                                                           : dmStorage->EstimatePasswordString(edtPassword->GetText(), strength));
    }
    UpdateButtons();
}

void TfrmRandPass::UpdateButtons() {
    const bool any = !edtPassword->GetText().isEmpty();
    btnOk->setEnabled(any);
    btnCopyToClipboard->setEnabled(any);
    btnClear->setEnabled(any);
}

bool ShowFileToolsPasswordGenerator(QString& password, QWidget* parent) {
    TModalDialogScope modal;
    TfrmRandPass form(parent);
    form.Prepare(password);
    if (form.exec() != QDialog::Accepted) return false;
    password = form.edtPassword->GetText();
    return true;
}

}  // namespace nv::filetools
