/*
 * Builds a dialog base with a header band 80 pixels high: a logo at each end and a stretch between
 * them, in a margin-free vertical layout. The constructor puts the header in first, and derived
 * forms append their controls through FormLayout(). Each show runs DoShow, which moves the header
 * back to the top if something was inserted above it.
 */
#include "gui/DialogTemplate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"

namespace nv {

namespace {

QSvgWidget* NewLogo(QWidget* parent, const char* name, const char* resource, QSize size) {
    auto* w = new QSvgWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->load(ReadResourceText(QLatin1String(resource)));
    // Without this the SVG would be stretched to the fixed size set below instead of keeping its
    // proportions.
    w->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    w->setFixedSize(size);
    return w;
}

}  // namespace

TfrmDialogTemplate::TfrmDialogTemplate(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmDialogTemplate"));
    // The form in the window colour, as the derived forms are designed.
    QPalette pal = palette();
    // QWidget fills its background with the Window role, so the Base colour has to be copied there
    // to be seen.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    setAutoFillBackground(true);

    FFormLayout = new QVBoxLayout(this);
    FFormLayout->setContentsMargins(0, 0, 0, 0);
    FFormLayout->setSpacing(0);

    FHeader = new QFrame(this);
    FHeader->setObjectName(QStringLiteral("FHeader"));
    FHeader->setFrameShape(QFrame::NoFrame);
    FHeader->setFixedHeight(80);
    FHeader->setAutoFillBackground(true);
    QPalette headerPal = FHeader->palette();
    headerPal.setColor(QPalette::Window, AccentColor());
    FHeader->setPalette(headerPal);

    // Left logo 105 wide with margins 8/4/8/4, right symbol 68 wide with margins 8, in a band 80 high.
    auto* headerLayout = new QHBoxLayout(FHeader);
    headerLayout->setContentsMargins(8, 0, 8, 0);
    headerLayout->setSpacing(0);
    imgLogoleft = NewLogo(FHeader, "imgLogoleft", "LOGO_LEFT", QSize(105, 80 - 4 - 4));
    // Heights come to 72 for the left logo and 64 here. Centred in the band of 80 they leave the 4
    // and 8 pixels above and below, so the layout itself needs no vertical margins.
    imgIconright = NewLogo(FHeader, "imgIconright", "LOGO_WHITE", QSize(68, 80 - 8 - 8));
    headerLayout->addWidget(imgLogoleft, 0, Qt::AlignVCenter);
    headerLayout->addStretch(1);
    headerLayout->addWidget(imgIconright, 0, Qt::AlignVCenter);

    FFormLayout->addWidget(FHeader, 0, Qt::AlignTop);
    SetPosition(poMainFormCenter);
}

void TfrmDialogTemplate::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    DoShow();
}

void TfrmDialogTemplate::DoShow() {
    const int at = FFormLayout->indexOf(FHeader);
    // 0 means the header is already first and -1 that it is not in the layout; both leave the
    // layout alone.
    if (at > 0) {
        FFormLayout->removeWidget(FHeader);
        FFormLayout->insertWidget(0, FHeader, 0, Qt::AlignTop);
        FFormLayout->activate();
    }
}

}  // namespace nv
