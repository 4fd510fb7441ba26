/*
 * Splits an entry's password into one read-only field and check box per character and joins the
 * ticked ones in edtPassword. ShowPartialPassword runs the flow: construct the form, BuildColumns,
 * exec, then hand the joined text to the clipboard callback on OK. Each click on a column's check
 * box goes through Rebuild, which refreshes the joined text and the OK button. Dragging from
 * edtPassword is a small state machine: press arms it, a timer turns it into a drag, release
 * delivers the text. Everything outside the dialog is reached through the shared g_Host, whose
 * callbacks are tested before use.
 */
#include "gui/PartialPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "base/SecureMemory.h"
#include "database/model/Info2Item.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Texts.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

// Apart from Caption, the keys repeat the object names given in the constructor, so rename both
// together.
const TFormTexts kPartialPasswordTexts("TfrmPartialPassword", {
    {"Caption", "Partial Password Builder"},
    {"lblMainInstruction",
     "Select the required characters and then click Copy to Clipboard or drag the Partial Password to the target."},
    {"lblPosition", "Position:"},
    {"lblSelect", "Select:"},
    {"lblPassword", "Password:"},
    {"Label4", "Partial Password:"},
    {"chkHide", "Hide Password"},
    {"chkTopMost", "Always on Top"},
    {"btnOK", "Copy to Clipboard"},
    {"btnClose", "Close"},
});

// A press becomes a drag only after more than this time and only once the pointer has left
// FDragRect.
constexpr int kDragDelayMs = 200;
constexpr int kDragImageOffset = 6;
// These three heights are shared by the caption panel and the character columns; changing one
// moves both sides together.
constexpr int kNumberHeight = 19;
constexpr int kFieldHeight = 24;
constexpr int kCheckHeight = 17;

// One instance for the whole process, reached from outside through PartialPasswordHost().
TPartialPasswordHost g_Host;

// Overwrites this copy of the text.
void Wipe(QString& text) {
    // begin() detaches a shared QString first, so other strings holding the same text keep theirs.
    std::fill(text.begin(), text.end(), QChar(0));
    text.clear();
}

// The intermediate byte array is zeroed here, but the returned string is the caller's to zero;
// both callers do so after use.
std::string ToUtf8(const QString& text) {
    QByteArray bytes = text.toUtf8();
    std::string out(bytes.constData(), size_t(bytes.size()));
    SecureZero(bytes.data(), size_t(bytes.size()));
    return out;
}

}  // namespace

TPartialPasswordHost& PartialPasswordHost() {
    return g_Host;
}

// The callbacks capture both services by reference, so the services must outlive every use of the
// host.
void UseDesktopTyping(TPartialPasswordHost& host, IWindowService& windows, IInputService& input) {
    host.WindowAtPoint = [&windows](QPoint p) { return uint64_t(windows.WindowAtPoint({p.x(), p.y()})); };
    host.TypeTextAtPoint = [&windows, &input](TInfo2Item&, QPoint p, const std::string& text) {
        const TWindowId w = windows.WindowAtPoint({p.x(), p.y()});
        // TypeText is given no target window, so the text is dropped when there is no window or
        // activation fails, rather than typed elsewhere.
        if (!w || !windows.ActivateWindow(w)) return;
        input.TypeText(text);
    };
}

TfrmPartialPassword::TfrmPartialPassword(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmPartialPassword"));
    // ShowPartialPassword keeps the form on the stack and reads it after exec, so closing must not
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(12, 8, 12, 8);
    lblMainInstruction = NewNamed<QLabel>(body, "lblMainInstruction");
    lblMainInstruction->setWordWrap(true);
    v->addWidget(lblMainInstruction);

    ScrollBox1 = NewNamed<QScrollArea>(body, "ScrollBox1");
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets FColumnBox grow with the columns that BuildColumns adds later; with the vertical bar
    // off, a long password scrolls sideways.
    ScrollBox1->setWidgetResizable(true);
    FColumnBox = new QWidget(ScrollBox1);
    auto* row = new QHBoxLayout(FColumnBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* Panel2 = NewNamed<QWidget>(FColumnBox, "Panel2");
    auto* labels = new QVBoxLayout(Panel2);
    labels->setContentsMargins(4, 0, 8, 0);
    // Must equal the spacing inside each column. With heights 19 and 24 the rows then start at 0,
    // 21 and 47 on both sides.
    labels->setSpacing(2);
    lblPosition = NewNamed<QLabel>(Panel2, "lblPosition");
    lblSelect = NewNamed<QLabel>(Panel2, "lblSelect");
    lblPassword = NewNamed<QLabel>(Panel2, "lblPassword");
    // The rows line up with the columns' number, character and check box.
    lblPosition->setFixedHeight(kNumberHeight);
    lblPassword->setFixedHeight(kFieldHeight);
    lblSelect->setFixedHeight(kCheckHeight);
    labels->addWidget(lblPosition);
    labels->addWidget(lblPassword);
    labels->addWidget(lblSelect);
    labels->addStretch(1);
    row->addWidget(Panel2);
    // This trailing stretch stays the last item of the row; BuildColumns inserts in front of it.
    row->addStretch(1);
    ScrollBox1->setWidget(FColumnBox);
    ScrollBox1->setMinimumHeight(96);
    v->addWidget(ScrollBox1);

    auto* bottom = new QHBoxLayout;
    Label4 = NewNamed<QLabel>(body, "Label4");
    edtPassword = NewNamed<TPasswordEditXP>(body, "edtPassword");
    edtPassword->setReadOnly(true);
    // Routes the field's mouse events through eventFilter, where the drag begins.
    edtPassword->installEventFilter(this);
    Label4->setBuddy(edtPassword);
    chkHide = NewNamed<QCheckBox>(body, "chkHide");
    chkHide->setChecked(true);
    bottom->addWidget(Label4);
    bottom->addWidget(edtPassword, 1);
    bottom->addWidget(chkHide);
    v->addLayout(bottom);
    chkTopMost = NewNamed<QCheckBox>(body, "chkTopMost");
    v->addWidget(chkTopMost);
    v->addStretch(1);
    FormLayout()->addWidget(body, 1);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    buttons->addButton(btnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnClose, QDialogButtonBox::RejectRole);
    auto* buttonRow = new QWidget(this);
    auto* br = new QHBoxLayout(buttonRow);
    br->setContentsMargins(12, 4, 12, 12);
    br->addWidget(buttons);
    FormLayout()->addWidget(buttonRow);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkHide, &QCheckBox::clicked, this, &TfrmPartialPassword::chkHideClick);
    connect(chkTopMost, &QCheckBox::clicked, this, &TfrmPartialPassword::chkTopMostClick);
    DragDetectTimer.setInterval(100);
    connect(&DragDetectTimer, &QTimer::timeout, this, &TfrmPartialPassword::DragDetectTimerTimer);

    // FormCreate: an open database decides whether the characters start hidden.
    FMainFormVisible = g_Host.MainFormVisible && g_Host.MainFormVisible();
    bool show = false;
    // Without a callback or an open database the box keeps its ticked default, so characters start
    // hidden.
    if (g_Host.DatabaseShowsPasswords && g_Host.DatabaseShowsPasswords(show)) chkHide->setChecked(!show);
    // Called by hand because setChecked does not emit clicked.
    chkHideClick();
    FitToContents(QSize(570, 339), true);
    RetranslateUi();
    UpdateActions();
}

TfrmPartialPassword::~TfrmPartialPassword() {
    // Clears the text fields while they still exist; the child widgets are destroyed later, by the
    // base class.
    for (auto& c : FColumns) c.Field->SecureClear();
    edtPassword->SecureClear();
    // The drag image has no parent, so one left from an unfinished drag must be deleted here.
    if (FDragImage) delete FDragImage;
}

void TfrmPartialPassword::RetranslateUi() {
    ApplyFormTexts(this, kPartialPasswordTexts);
}

// Call once per form: columns are appended to FColumns without clearing it. The item is kept by
// pointer for a later drop, so it must outlive the form's use.
void TfrmPartialPassword::BuildColumns(TInfo2Item& item) {
    FSelectedItem = &item;
    std::string pass = item.GetPass();
    QString text = QString::fromStdString(pass);
    SecureZero(pass.data(), pass.size());
    auto* row = static_cast<QHBoxLayout*>(FColumnBox->layout());
    // Splitting by code point keeps a surrogate pair in one column: a letter, an emoji and a
    // letter give three columns, though the QString holds four units.
    const QList<uint> chars = text.toUcs4();
    int position = 0;
    for (uint cp : chars) {
        ++position;
        auto* panel = new QWidget(FColumnBox);
        panel->setObjectName(QStringLiteral("pnlColumn%1").arg(position));
        panel->setFixedWidth(30);
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(2);
        auto* number = new QLabel(QString::number(position), panel);
        number->setAlignment(Qt::AlignCenter);
        number->setFrameShape(QFrame::Panel);
        number->setFixedHeight(kNumberHeight);
        number->setStyleSheet(QStringLiteral("color: rgb(102,102,102);"));
        auto* field = new TPasswordEditXP(panel);
        field->setObjectName(QStringLiteral("edtChar%1").arg(position));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignCenter);
        field->setProperty("Tag", position);
        QFont mono(QStringLiteral("Courier New"), 10);
        mono.setStyleHint(QFont::Monospace);
        field->setFont(mono);
        field->setFixedHeight(kFieldHeight);
        field->setStyleSheet(QStringLiteral("color: rgb(64,64,64);"));
        const char32_t c32 = char32_t(cp);
        QString one = QString::fromUcs4(&c32, 1);
        field->SetText(one);
        Wipe(one);
        // The constructor applied the mask before any column existed, so each new field needs it
        // here.
        ApplyMask(field);
        auto* check = new QCheckBox(panel);
        check->setObjectName(QStringLiteral("chkChar%1").arg(position));
        check->setFixedHeight(kCheckHeight);
        col->addWidget(number);
        col->addWidget(field);
        col->addWidget(check, 0, Qt::AlignHCenter);
        col->addStretch(1);
        // clicked fires for the user's clicks but not for setChecked; code that ticks a box must
        // call Rebuild itself.
        connect(check, &QCheckBox::clicked, this, &TfrmPartialPassword::Rebuild);
        // The row starts with the caption panel and the stretch, so the first column goes to index
        // 1, the second to 2, and so on, in position order.
        row->insertWidget(row->count() - 1, panel);
        FColumns.push_back({panel, check, field});
    }
    Wipe(text);
}

QCheckBox* TfrmPartialPassword::ColumnCheck(int position) const {
    // Positions count from 1, so 3 reads index 2; 0 or a value past the last column gives nullptr.
    return position >= 1 && position <= ColumnCount() ? FColumns[size_t(position - 1)].Check : nullptr;
}

TPasswordEditXP* TfrmPartialPassword::ColumnField(int position) const {
    return position >= 1 && position <= ColumnCount() ? FColumns[size_t(position - 1)].Field : nullptr;
}

QString TfrmPartialPassword::PartialPassword() const {
    return edtPassword->GetText();
}

void TfrmPartialPassword::ApplyMask(TPasswordEditXP* edit) const {
    edit->SetPasswordCharXP(chkHide->isChecked() ? QChar(u'*') : QChar(0));
}

void TfrmPartialPassword::chkHideClick() {
    ApplyMask(edtPassword);
    for (auto& c : FColumns) ApplyMask(c.Field);
}

void TfrmPartialPassword::chkTopMostClick() {
    // Read before the flag changes, because setWindowFlag hides a visible window and it must then
    // be shown again.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, chkTopMost->isChecked());
    if (visible) show();
}

// Walks the columns, not the order of clicks: with "secret", ticking 4 and then 2 gives "er".
void TfrmPartialPassword::Rebuild() {
    QString out;
    for (auto& c : FColumns)
        if (c.Check->isChecked()) out += c.Field->GetText();
    edtPassword->SetText(out);
    Wipe(out);
    UpdateActions();
}

void TfrmPartialPassword::UpdateActions() {
    // An empty selection cannot be accepted through OK; the constructor's call leaves the button
    // disabled at first.
    btnOK->setEnabled(!edtPassword->GetText().isEmpty());
}

void TfrmPartialPassword::DoShow() {
    TfrmDialogTemplate::DoShow();
    if (chkTopMost->isChecked()) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Hides the main window only if it was visible at construction; done() tests the same flag, so
    // a window hidden beforehand stays hidden.
    if (FMainFormVisible && g_Host.ShowMainForm) g_Host.ShowMainForm(false);
}

void TfrmPartialPassword::done(int result) {
    if (FMainFormVisible && g_Host.ShowMainForm) g_Host.ShowMainForm(true);
    TfrmDialogTemplate::done(result);
}

bool TfrmPartialPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtPassword) {
        // The cast is deferred because the event is a QMouseEvent only in the three mouse cases.
        auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (mouse()->button() == Qt::LeftButton) edtPasswordMouseDown(mouse()->globalPosition().toPoint());
                // Swallows the press once a drag is armed, so the edit does not begin its own text
                // selection; with an empty field the press passes through.
                return FDragStarted;
            case QEvent::MouseMove:
                edtPasswordMouseMove(mouse()->globalPosition().toPoint());
                return FDragging;
            case QEvent::MouseButtonRelease:
                if (mouse()->button() == Qt::LeftButton) edtPasswordMouseUp(mouse()->globalPosition().toPoint());
                return false;
            default: break;
        }
    }
    return TfrmDialogTemplate::eventFilter(watched, event);
}

void TfrmPartialPassword::edtPasswordMouseDown(QPoint global) {
    if (edtPassword->GetText().isEmpty()) return;
    const int w = QApplication::startDragDistance();
    // A square centred on the press: a start distance of 10 gives 21 by 21 pixels, from x-10 to
    // x+10.
    FDragRect = QRect(global.x() - w, global.y() - w, 2 * w + 1, 2 * w + 1);
    FDragStarted = true;
    FDragStartTick = QDateTime::currentMSecsSinceEpoch();
    // With the grab, moves and the release still reach the field after the pointer leaves the
    // dialog; edtPasswordMouseUp releases it.
    edtPassword->grabMouse();
    DragDetectTimer.start();
}

void TfrmPartialPassword::DragDetectTimerTimer() {
    if (!FDragStarted) return;
    const QPoint at = QCursor::pos();
    // Both conditions must hold: a tick at exactly 200 ms still waits, and so does a pointer
    // resting inside the rectangle. The timer keeps running until they do.
    if (QDateTime::currentMSecsSinceEpoch() - FDragStartTick <= kDragDelayMs || FDragRect.contains(at)) return;
    DragDetectTimer.stop();
    FDragging = true;
    FDragStarted = false;
    // A top-level window of its own, so it can follow the pointer outside the dialog.
    auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    image->setObjectName(QStringLiteral("imgDrag"));
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    image->adjustSize();
    // The offset keeps the image beside the pointer: at x 500 its left edge is at 506, so it does
    // not cover the drop point.
    image->move(at.x() + kDragImageOffset, at.y());
    image->show();
    FDragImage = image;
}

void TfrmPartialPassword::edtPasswordMouseMove(QPoint global) {
    if (FDragging && FDragImage) FDragImage->move(global.x() + kDragImageOffset, global.y());
}

void TfrmPartialPassword::edtPasswordMouseUp(QPoint global) {
    // The grab, timer and armed state are undone before the early return, since a plain click must
    // end them too.
    edtPassword->releaseMouse();
    DragDetectTimer.stop();
    FDragStarted = false;
    if (!FDragging) return;
    FDragging = false;
    if (FDragImage) FDragImage->deleteLater();
    FDragImage = nullptr;
    if (!FSelectedItem || !g_Host.WindowAtPoint || !g_Host.TypeTextAtPoint) return;
    const uint64_t target = g_Host.WindowAtPoint(global);
    // Dropping on no window or back on this dialog types nothing.
    if (!target || target == uint64_t(winId())) return;
    std::string text = ToUtf8(edtPassword->GetText());
    g_Host.TypeTextAtPoint(*FSelectedItem, global, text);
    SecureZero(text.data(), text.size());
}

bool ShowPartialPassword(TInfo2Item& item) {
    TModalDialogScope scope;
    TfrmPartialPassword form(DialogParent());
    form.BuildColumns(item);
    if (form.exec() != QDialog::Accepted) return false;
    if (g_Host.CopyToClipboard) {
        // Must be read while the form is alive, since its destructor clears the field.
        std::string text = ToUtf8(form.PartialPassword());
        g_Host.CopyToClipboard(item, text);
        SecureZero(text.data(), text.size());
    }
    return true;
}

}  // namespace nv
