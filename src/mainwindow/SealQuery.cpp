#include "mainwindow/SealQuery.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "database/model/Info2Item.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kSealTexts("TfrmSealQuery", {
    {"Caption", "Sealed access"},
    {"lblSealed1", "Access to the entry is sealed."},
    {"lblSealed2", "Access to the entry is sealed."},
    {"lblSealed3", "Access to the entry is sealed."},
    {"lblProvideReason", "To use this entry, please provide a reason for access and click \"Request approval\"."},
    {"lblAfterApproval", "After an authorized person approves the request, you can break the seal and use the entry."},
    {"lblReasonForAccess", "Reason for access:"},
    {"lblWaiting", "The current status of the sealed permission is \"Waiting for Approval\"."},
    {"lblApproved", "The current status of the sealed permission is \"Access approved\"."},
    {"lblBreakQuestion", "Are you sure you want to break the seal and access the entry?"},
    {"bbnCancel", "Cancel"},
    {"IDS_0", "Request approval"},
    {"IDS_1", "OK"},
    {"IDS_2", "Break seal"},
});

// The form closes with these: OK breaks the seal, Retry requests approval, Ignore only informs.
constexpr int kResultIgnore = 5;
// Images of the storage module's large list on the three cards.
constexpr int kCardImages[3] = {66, 83, 28};

QLabel* WrapLabel(QWidget* parent, const char* name) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TfrmSealQuery::TfrmSealQuery(TInfo2Item& entry, uint16_t status, const TSealRequests& requests, QWidget* parent)
    : TfrmDialogTemplate(parent), FEntry(entry), FSealStatus(status), FRequests(requests) {
    setObjectName(QStringLiteral("frmSealQuery"));
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 12, 16, 8);
    CardPanel1 = NewNamed<QStackedWidget>(body, "CardPanel1");
    const auto card = [this](const char* name, int index, std::initializer_list<const char*> labels,
                             QVBoxLayout*& layout) {
        QWidget* c = NewNamed<QWidget>(CardPanel1, name);
        auto* h = new QHBoxLayout(c);
        h->setContentsMargins(0, 0, 0, 0);
        FIcons[index] = AddIcon(c, "imgCard");
        h->addWidget(FIcons[index], 0, Qt::AlignTop);
        layout = new QVBoxLayout;
        for (const char* label : labels) layout->addWidget(WrapLabel(c, label));
        h->addLayout(layout, 1);
        CardPanel1->addWidget(c);
        return c;
    };
    QVBoxLayout* first = nullptr;
    QVBoxLayout* other = nullptr;
    Card1 = card("Card1", 0, {"lblSealed1", "lblProvideReason", "lblAfterApproval", "lblReasonForAccess"}, first);
    reReasonForAccess = NewNamed<QPlainTextEdit>(Card1, "reReasonForAccess");
    reReasonForAccess->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reReasonForAccess->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reReasonForAccess->setLineWrapMode(QPlainTextEdit::NoWrap);
    reReasonForAccess->setMinimumHeight(80);
    first->addWidget(reReasonForAccess, 1);
    Card2 = card("Card2", 1, {"lblSealed2", "lblWaiting"}, other);
    other->addStretch(1);
    Card3 = card("Card3", 2, {"lblSealed3", "lblApproved", "lblBreakQuestion"}, other);
    other->addStretch(1);
    v->addWidget(CardPanel1, 1);

    auto* bottom = new QHBoxLayout;
    bbnOk = NewNamed<QPushButton>(body, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(body, "bbnCancel");
    bottom->addStretch(1);
    bottom->addWidget(bbnOk);
    bottom->addWidget(bbnCancel);
    v->addLayout(bottom);
    FormLayout()->addWidget(body, 1);

    connect(reReasonForAccess, &QPlainTextEdit::textChanged, this, &TfrmSealQuery::UpdateActions);
    connect(bbnOk, &QPushButton::clicked, this, [this] {
        done(FSealStatus == ssSealed ? mrRetry : FSealStatus == ssApproved ? mrOk : kResultIgnore);
    });
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    RetranslateUi();
}

QLabel* TfrmSealQuery::AddIcon(QWidget* card, const char* name) {
    auto* l = NewNamed<QLabel>(card, name);
    l->setFixedSize(48, 48);
    return l;
}

void TfrmSealQuery::ShowSealCard() {
    switch (FSealStatus) {
        case ssSealed:
            CardPanel1->setCurrentWidget(Card1);
            bbnOk->setText(kSealTexts("IDS_0"));
            bbnOk->setMinimumWidth(160);
            break;
        case ssWaiting:
            CardPanel1->setCurrentWidget(Card2);
            bbnOk->setText(kSealTexts("IDS_1"));
            break;
        default:
            CardPanel1->setCurrentWidget(Card3);
            bbnOk->setText(kSealTexts("IDS_2"));
            bbnOk->setMinimumWidth(120);
            break;
    }
    UpdateActions();
}

void TfrmSealQuery::RetranslateUi() {
    ApplyFormTexts(this, kSealTexts);
    ShowSealCard();
    FitToContents(QSize(480, 320), false);
}

void TfrmSealQuery::DoShow() {
    TfrmDialogTemplate::DoShow();
    if (dmStorage)
        for (int i = 0; i < 3; ++i) FIcons[i]->setPixmap(dmStorage->svgLarge->Icon(kCardImages[i]).pixmap(48, 48));
    if (FSealStatus == ssSealed) reReasonForAccess->setFocus();
}

void TfrmSealQuery::UpdateActions() {
    bbnOk->setEnabled(FSealStatus != ssSealed || !reReasonForAccess->toPlainText().isEmpty());
}

bool TfrmSealQuery::FormCloseQuery(int result) {
    bool accepted = true;
    if (result == mrOk)
        accepted = FRequests.BreakSeal && FRequests.BreakSeal(FEntry);
    else if (result == mrRetry)
        accepted = FRequests.RequestApproval &&
                   FRequests.RequestApproval(FEntry, reReasonForAccess->toPlainText().toStdString());
    if (!accepted) {
        const QString answer = FRequests.LastServerResponse ? FRequests.LastServerResponse() : QString();
        QMessageBox box(QMessageBox::Warning, ApplicationTitle(), answer, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SealRefusal"));
        TModalDialogScope modal;
        box.exec();
    }
    return accepted;
}

void TfrmSealQuery::done(int r) {
    if (r != mrCancel && r != QDialog::Rejected && !FormCloseQuery(r)) return;
    TfrmDialogTemplate::done(r);
}

bool ShowSealQuery(TInfo2Item& entry, const TSealRequests& requests) {
    TModalDialogScope modal;
    TfrmSealQuery frm(entry, entry.GetSealStatus(), requests, DialogParent());
    return frm.exec() == mrOk;
}

}  // namespace nv
