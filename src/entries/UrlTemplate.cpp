/*
 * Offers up to three ways to turn an address into text for an entry: the normalized address
 * between asterisks, a generated mask, or text the user types. The constructor builds both
 * generated choices from the address and stores them as the captions of their radio buttons.
 * ChosenText later reads the result back from those captions, so they are data as well as labels.
 * ShowURLTemplateDialog runs the dialog and overwrites the caller's address only on OK.
 */
#include "entries/UrlTemplate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/crypto/StringCrypt.h"
#include "gui/MainWindowServices.h"
#include "gui/SitesToIgnore.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Holds no text for rbExact and rbMask: their captions are made from the address, and replacing
// them would change what ChosenText returns.
const TFormTexts kUrlTemplateTexts("TfrmAddURLTemplate", {
                                                  {"Caption", "Associate URL or Template"},
                                                  {"lblHeading", "URL or Mask to associate:"},
                                                  {"rbCustomMask", "Custom URL or Mask:"},
                                                  {"btnOK", "OK"},
                                                  {"btnCancel", "Cancel"},
                                              });

}  // namespace

TfrmAddURLTemplate::TfrmAddURLTemplate(QWidget* parent, const QString& url) : TForm(parent) {
    setObjectName(QStringLiteral("frmAddURLTemplate"));
    lblHeading = NewNamed<QLabel>(this, "lblHeading");
    rbExact = NewNamed<QRadioButton>(this, "rbExact");
    rbMask = NewNamed<QRadioButton>(this, "rbMask");
    rbCustomMask = NewNamed<QRadioButton>(this, "rbCustomMask");
    edtCustomMask = NewNamed<QLineEdit>(this, "edtCustomMask");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    const std::string address = url.toStdString();
    rbExact->setText(QLatin1Char('*') + QString::fromStdString(NormalizeURL(address)) + QLatin1Char('*'));
    rbMask->setText(QString::fromStdString(MakeURLMask(address)));
    edtCustomMask->setText(url);
    // When both generated texts are equal, one choice is enough, so the exact one is hidden and
    // the mask stays.
    rbExact->setVisible(rbExact->text() != rbMask->text());
    // The toggled signals are not connected yet, so rbClick does not run here and the edit field
    // has to be disabled by hand on the next line.
    rbMask->setChecked(true);
    edtCustomMask->setEnabled(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(lblHeading);
    v->addWidget(rbExact);
    v->addWidget(rbMask);
    v->addWidget(rbCustomMask);
    auto* custom = new QHBoxLayout;
    custom->addSpacing(20);
    custom->addWidget(edtCustomMask, 1);
    v->addLayout(custom);
    v->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    v->addLayout(buttons);
    for (QRadioButton* rb : {rbExact, rbMask, rbCustomMask})
        connect(rb, &QRadioButton::toggled, this, &TfrmAddURLTemplate::rbClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAddURLTemplate::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAddURLTemplate::reject);
    RetranslateUi();
    FitToContents(QSize(420, 0), false);
}

void TfrmAddURLTemplate::RetranslateUi() {
    ApplyFormTexts(this, kUrlTemplateTexts);
}

// Runs for the button being switched off as well as the one switched on. It reads the state of
// rbCustomMask instead of the sender, so the order of the two signals does not matter.
void TfrmAddURLTemplate::rbClick() {
    edtCustomMask->setEnabled(rbCustomMask->isChecked());
}

// The custom text is the fallback and may be empty after trimming, which the caller has to handle.
QString TfrmAddURLTemplate::ChosenText() const {
    if (rbExact->isChecked()) return rbExact->text();
    if (rbMask->isChecked()) return rbMask->text();
    return edtCustomMask->text().trimmed();
}

bool ShowURLTemplateDialog(QString& url) {
    TModalDialogScope modal;
    TfrmAddURLTemplate frm(DialogParent(), url);
    if (frm.exec() != QDialog::Accepted) return false;
    url = frm.ChosenText();
    return true;
}

}  // namespace nv
