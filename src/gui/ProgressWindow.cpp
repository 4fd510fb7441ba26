/*
 * Shows one modeless wait window, held in g_Progress, for work that runs on the GUI thread.
 * ShowProgress creates or reuses it, the operation reports through SetProgress and polls
 * ProgressCancelled, and HideProgress destroys it. Cancelling sets a flag and nothing more: the
 * operation itself has to stop. The window is repainted and its button reacts only when the
 * working code lets events be processed.
 */
#include "gui/ProgressWindow.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {


namespace {

const TFormTexts kProgressWindowTexts("TfrmProgress", {
                                            {"btnCancel", "Cancel"},
                                            {"Label2", "Please wait..."},
                                        });

// The main form is the window's parent and may delete it; the QPointer then turns null instead of
// dangling.
QPointer<TfrmProgress> g_Progress;

// Lets a long path wrap after its separators instead of running over the window's edge.
QString Breakable(QString path) {
    // U+200B is a zero-width space: it offers a line break without showing. "/home/a" can then
    // break after either slash.
    path.replace(u'/', QStringLiteral("/\u200B"));
    path.replace(u'\\', QStringLiteral("\\\u200B"));
    return path;
}

}  // namespace

TfrmProgress::TfrmProgress(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmProgress"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    // Gives the upper panel the background colour of input fields, so it stands out from the
    // button row.
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    Panel1->setPalette(pal);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 32);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    QFont big = Label1->font();
    // Scales by 15/13, so a 13 point font becomes 15 and other sizes keep the same ratio.
    big.setPointSizeF(big.pointSizeF() * 15.0 / 13.0);
    Label1->setFont(big);
    QPalette linkPal = Label1->palette();
    linkPal.setColor(QPalette::WindowText, linkPal.color(QPalette::Link));
    Label1->setPalette(linkPal);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);

    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 0);  // marquee
    ProgressBar1->setTextVisible(false);

    // The icon at (12, 16); the texts from x = 60 with the design's margins.
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(12, 16, 16, 0);
    iconColumn->addWidget(Image1);
    iconColumn->addStretch(1);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 12, 12, 8);
    textColumn->setSpacing(0);
    textColumn->addWidget(Label1);
    textColumn->addSpacing(8);
    textColumn->addWidget(Label2);
    textColumn->addSpacing(4 + 28);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 8, 0);  // 20 from the right edge where the labels keep 12
    barRow->addWidget(ProgressBar1);
    textColumn->addLayout(barRow);
    textColumn->addStretch(1);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addLayout(iconColumn);
    panelLayout->addLayout(textColumn, 1);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setMinimumHeight(42);
    btnCancel = new QPushButton(pnlBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(88, 26);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then cancel
    // the operation.
    btnCancel->setAutoDefault(false);
    auto* bottomLayout = new QHBoxLayout(pnlBottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(Panel1, 1);
    formLayout->addWidget(pnlBottom);

    // Both calls need the finished widgets: the first fills the icon, the second sets the texts
    // and fits the window to them.
    FormCreate();
    RetranslateUi();
}

void TfrmProgress::FormCreate() {
    setWindowTitle(ApplicationTitle());
    const qreal dpr = devicePixelRatioF();
    // Rendered for the screen's pixel ratio, so the icon stays sharp on scaled displays.
    Image1->setPixmap(RenderSvg(ReadResourceText(QStringLiteral("MAINICON")), QSize(32, 32), dpr));
}

void TfrmProgress::RetranslateUi() {
    ApplyFormTexts(this, kProgressWindowTexts);
    // The form texts include one for Label2, so the caller's own text is put back after them, and
    // the size is fitted last.
    if (!FText2.isEmpty()) Label2->setText(FText2);
    FitToContents(QSize(474, 191), true);
}

void TfrmProgress::SetTexts(const QString& text, const QString& text2) {
    // A new call clears the flag, so Cancel must work again.
    FCancelled = false;
    btnCancel->setEnabled(true);
    Label1->setText(text);
    if (!text2.isEmpty()) {
        // Stored with its break marks, so that RetranslateUi can set it again unchanged.
        FText2 = Breakable(text2);
        Label2->setText(FText2);
    }
    FitToContents(QSize(474, 191), true);
}

void TfrmProgress::btnCancelClick() {
    FCancelled = true;
    // The disabled button shows that the request was taken, and it also makes further reject()
    // calls do nothing until SetTexts enables it again.
    btnCancel->setEnabled(false);
}

void TfrmProgress::reject() {
    // The base class is not called, because it would close the window while the operation is still
    // running.
    if (btnCancel->isEnabled()) btnCancel->click();
}

void TfrmProgress::SetProgress(int64_t done, int64_t total) {
    if (total <= 0) {
        ProgressBar1->setRange(0, 0);
        return;
    }
    // The bar counts in thousandths, so files beyond 2 GiB fit its int range.
    ProgressBar1->setRange(0, 1000);
    // Clamping keeps a count outside 0 to total within the bar. Multiplying comes before dividing,
    // since done / total alone would be 0 until the end: 3 GiB of 4 GiB gives 750, and 1 of 3
    // gives 333. The product is 64 bits wide.
    ProgressBar1->setValue(static_cast<int>(std::clamp<int64_t>(done, 0, total) * 1000 / total));
}

void ShowProgress(const QString& text, const QString& text2) {
    if (!g_Progress) {
        g_Progress = new TfrmProgress(MainForm());
        g_Progress->setWindowModality(Qt::NonModal);
        g_Progress->SetPosition(TForm::poMainFormCenter);
    }
    g_Progress->SetTexts(text, text2);
    g_Progress->show();
    g_Progress->raise();
    // Paint now: the caller goes on working on this thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HideProgress() {
    // The window is gone at once, and pointers obtained from ProgressWindow() with it. Deleting
    // null does nothing, so a call without a window is harmless.
    delete g_Progress.data();
    g_Progress = nullptr;
}

bool ProgressCancelled() {
    // Without a window the answer is false, so an operation must ask before it calls HideProgress.
    return g_Progress && g_Progress->Cancelled();
}

TfrmProgress* ProgressWindow() {
    return g_Progress.data();
}

}  // namespace nv
