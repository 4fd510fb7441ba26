/*
 * Shows a small tool window in a corner of the screen while the caller holds a pointer capture.
 * The constructor builds the label and the button, SetSuggestMode swaps in the second set of
 * texts, and showEvent moves the window to the corner that AutoCompletePos selects. Escape and the
 * button both end in ReleaseCapture, which acts on the borrowed capture and does not close the
 * window itself.
 */
#include "gui/AutoCompleteMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "gui/Texts.h"
#include "platform_desktop/PointerCapture.h"

namespace nv {

namespace {

const TFormTexts kAutoCompleteModeTexts("TfrmAutoCompleteMode", {
    {"Caption", "%s - auto-complete mode"},
    {"Label1",
     "Click on the first input field of the target window to auto-complete fields, or click Cancel auto-complete "
     "mode to exit."},
    {"btnCancel", "Cancel (Esc)"},
    {"ID_SuggestCaption", "Norvane - suggest password mode"},
    {"ID_Suggest2",
     "Click on the browser's address bar to find a password, \nor click \"Cancel suggest password mode\" to exit."},
    {"ID_Suggest1", "Cancel \"suggest password\" mode"},
});

// Gap in pixels between the window and the edges of the available screen area.
constexpr int kInset = 4;

}  // namespace

TfrmAutoCompleteMode::TfrmAutoCompleteMode(const QString& product, QWidget* parent)
    : TForm(parent), FProduct(product) {
    setObjectName(QStringLiteral("frmAutoCompleteMode"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the window must not take the focus from the window the user works in; showEvent also
    // relies on another window still being the active one.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetPosition(poDesigned);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    Label1 = NewNamed<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    v->addWidget(Label1, 1);
    v->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAutoCompleteMode::btnCancelClick);
    // Needs Label1 and btnCancel, so it comes after both are made; the window is fitted
    // afterwards, when the texts that decide its size are in place.
    RetranslateUi();
    FitToContents(QSize(342, 102), false);
}

void TfrmAutoCompleteMode::RetranslateUi() {
    if (FSuggestMode) {
        setWindowTitle(kAutoCompleteModeTexts("ID_SuggestCaption"));
        Label1->setText(kAutoCompleteModeTexts("ID_Suggest2"));
        btnCancel->setText(kAutoCompleteModeTexts("ID_Suggest1"));
    } else {
        ApplyFormTexts(this, kAutoCompleteModeTexts);
        // The caption holds a %s placeholder, so the title is set here, after the form texts, with
        // the product name filled in.
        setWindowTitle(FormatText(kAutoCompleteModeTexts("Caption"), {FProduct}));
    }
}

void TfrmAutoCompleteMode::SetSuggestMode(bool value) {
    FSuggestMode = value;
    if (!value) return;
    RetranslateUi();
    // The suggest texts differ in length from the first ones, so the window is fitted again.
    FitToContents(QSize(342, 102), false);
}

QPoint TfrmAutoCompleteMode::PlacementFor(int position, const QRect& area, QSize size, QPoint current) {
    const int left = area.left() + kInset;
    // Uses left plus width because QRect::right() is one pixel less. For an area at 0,0 of 1920 x
    // 1040 and a window of 342 x 102, right is 1920 - 342 - 4 = 1574 and bottom is 1040 - 102 - 4
    // = 934.
    const int right = area.left() + area.width() - size.width() - kInset;
    const int top = area.top() + kInset;
    const int bottom = area.top() + area.height() - size.height() - kInset;
    switch (position) {
        case 0: return {left, bottom};
        case 1: return {right, bottom};
        case 2: return {right, top};
        case 3: return {left, top};
        // A position outside 0 to 3 leaves the window where it is.
        default: return current;
    }
}

void TfrmAutoCompleteMode::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    QScreen* screen = nullptr;
    // Prefers the screen of the program's active window and falls back to the primary screen, as
    // there is no active window while another program has the focus.
    if (QWidget* active = QApplication::activeWindow(); active && active != this) screen = active->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame size counts the title bar and borders, so the whole window keeps the inset and not
    // just its client area.
    const QRect frame = frameGeometry();
    const QPoint at = PlacementFor(AutoCompletePos, screen->availableGeometry(), frame.size(), frame.topLeft());
    move(at);
}

void TfrmAutoCompleteMode::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape is consumed here and does not reach the base form's key handling.
        ReleaseCapture();
        return;
    }
    TForm::keyPressEvent(event);
}

void TfrmAutoCompleteMode::btnCancelClick() {
    ReleaseCapture();
}

void TfrmAutoCompleteMode::ReleaseCapture() {
    // Without a capture, Escape and Cancel do nothing.
    if (FCapture) FCapture->Release();
}

}  // namespace nv
