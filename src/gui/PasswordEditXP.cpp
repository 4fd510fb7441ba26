/*
 * Keeps a line edit's text in step with a second copy, FText, and overwrites old buffers once the
 * control has let go of them. Qt strings share buffers, so a method that replaces the text holds
 * the old one in a local, makes the control drop it, and then hands the local to WipeString.
 * Accessibility value requests and input method text queries get an empty string. Inner controls
 * live in FInner: their widths become text margins, and their show, hide and resize events queue
 * UpdateMargins.
 */
#include "gui/PasswordEditXP.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include "base/SecureMemory.h"

namespace nv {

namespace {

// Overwrites the string's buffer when this string is its only holder, then empties it.
void WipeString(QString& s) {
    // QString::data() copies a shared buffer before returning it, so without the isDetached test
    // the zeros would land in a fresh copy and the real text would stay as it was.
    if (!s.isEmpty() && s.isDetached()) SecureZero(s.data(), static_cast<size_t>(s.size()) * sizeof(QChar));
    s.clear();
}

// What assistive technologies learn of the control: role, name, state; never its text.
class TPasswordEditAccessible : public QAccessibleWidget {
public:
    explicit TPasswordEditAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return {};
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The cast holds because the factory below builds this interface only after the class name
        // has matched.
        auto* edit = static_cast<TPasswordEditXP*>(widget());
        s.editable = !edit->isReadOnly();
        s.readOnly = edit->isReadOnly();
        s.passwordEdit = edit->PasswordCharXP() != QChar(0);
        s.focusable = true;
        return s;
    }
};

QAccessibleInterface* PasswordEditAccessibleFactory(const QString& className, QObject* object) {
    // Qt asks factories with the object's class name and then with those of its base classes, so a
    // class derived from this edit gets the interface too. Returning null lets Qt go on looking.
    if (className == QLatin1String(TPasswordEditXP::staticMetaObject.className()) && object && object->isWidgetType())
        return new TPasswordEditAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

TPasswordEditXP::TPasswordEditXP(QWidget* parent) : QLineEdit(parent) {
    // The comma expression makes an initializer out of a void call, so the factory is installed
    // once, with the first edit.
    static const bool factoryInstalled = (QAccessible::installFactory(PasswordEditAccessibleFactory), true);
    (void)factoryInstalled;
    setEchoMode(QLineEdit::Password);
}

TPasswordEditXP::~TPasswordEditXP() {
    // The owning form may be half destroyed: no textChanged to its handlers now.
    const QSignalBlocker quiet(this);
    SecureClear();
    // Also the text that the program never read (typed, then the form closed).
    QString rest = QLineEdit::text();
    // Clearing the control comes before the wipes: while it still shares the buffer with the local
    // string, WipeString would skip the overwrite.
    QLineEdit::clear();
    WipeString(rest);
    WipeString(FText);
}

QString TPasswordEditXP::GetText() const {
    QString current = QLineEdit::text();
    // A shared buffer means that nothing changed since the last read. Otherwise the user has
    // edited the text, and the outdated copy is wiped before the new one takes its place.
    if (!current.isSharedWith(FText)) {
        WipeString(FText);
        FText = current;
    }
    return FText;
}

void TPasswordEditXP::SetText(const QString& value) {
    // Compared with what the control shows, so that a typed text the program
    // never read is still replaced.
    GetText();
    if (value == FText) return;
    // Holds the old buffer until the control has taken the new text. FText is set before the
    // control, so a textChanged handler that reads the text finds both in agreement.
    QString old = FText;
    FText = value;
    QLineEdit::setText(FText);  // fires textChanged
    WipeString(old);
}

void TPasswordEditXP::SetPasswordCharXP(QChar value) {
    FPasswordCharXP = value;
    setEchoMode(value != QChar(0) ? QLineEdit::Password : QLineEdit::Normal);
}

void TPasswordEditXP::SetMultiline(bool value) {
    // An unchanged value leaves WantTabs and WantReturns alone, so settings made separately
    // survive a repeated call; a real change overwrites both.
    if (value == FMultiline) return;
    FMultiline = value;
    FWantTabs = value;
    FWantReturns = value;
}

void TPasswordEditXP::SecureClear() {
    const qsizetype n = FText.size();
    if (n == 0) return;
    QString shown = QLineEdit::text();  // shares the control's buffer, so it can be wiped below
    QString old = FText;
    FText = QString(n, u'P');
    QLineEdit::setText(FText);
    // When both locals share one buffer, this call merely releases it, and the next one, now the
    // last holder, overwrites it.
    WipeString(old);
    WipeString(shown);
}

void TPasswordEditXP::AddInnerControl(QWidget* control, Qt::AlignmentFlag side, QMargins margins) {
    control->setParent(this);
    control->installEventFilter(this);
    // Any side other than AlignLeft counts as right. The entry is stored before show(), so the
    // event filter already knows the control when its Show event arrives.
    FInner.push_back({control, side == Qt::AlignLeft ? Qt::AlignLeft : Qt::AlignRight, margins});
    control->show();
    UpdateMargins();
}

void TPasswordEditXP::UpdateMargins() {
    int left = 0, right = 0;
    for (const TInnerControl& c : FInner) {
        // The QPointer is null once a control was deleted elsewhere. isHidden() rather than
        // isVisible() is tested, so controls still count while the edit itself is not on screen
        // yet.
        if (!c.Control || c.Control->isHidden()) continue;
        const int room = c.Control->width() + c.Margins.left() + c.Margins.right();
        (c.Side == Qt::AlignLeft ? left : right) += room;
    }
    setTextMargins(static_cast<quint16>(left), 0, static_cast<quint16>(right), 0);
    LayoutInnerControls();
    update();
}

void TPasswordEditXP::LayoutInnerControls() {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    const QRect inside = rect().adjusted(frame, frame, -frame, -frame);
    // QRect::right() is the last pixel inside, so 1 is added to get the edge just past it. Both
    // edges move inwards, which puts the control added first on a side outermost.
    int left = inside.left(), right = inside.right() + 1;
    for (const TInnerControl& c : FInner) {
        if (!c.Control || c.Control->isHidden()) continue;
        QWidget* w = c.Control;
        const int top = inside.top() + c.Margins.top();
        const int height = std::max(0, inside.height() - c.Margins.top() - c.Margins.bottom());
        if (c.Side == Qt::AlignLeft) {
            left += c.Margins.left();
            w->setGeometry(left, top, w->width(), height);
            left += w->width() + c.Margins.right();
        } else {
            // With an edit 100 wide, a frame of 2 and a button 20 wide with side margins of 1,
            // right goes from 98 to 77, the button covers 77 to 96, and the next one starts from
            // 76.
            right -= c.Margins.right() + w->width();
            w->setGeometry(right, top, w->width(), height);
            right -= c.Margins.left();
        }
    }
}

void TPasswordEditXP::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    LayoutInnerControls();
}

bool TPasswordEditXP::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
            // The queued call runs after the current event is done. It ends by laying out again,
            // but an unchanged geometry sends no new Resize event, so the cycle stops.
            for (const TInnerControl& c : FInner)
                if (c.Control == watched) {
                    // A resize that comes from laying out only changes the height; margins follow widths.
                    QMetaObject::invokeMethod(this, &TPasswordEditXP::UpdateMargins, Qt::QueuedConnection);
                    break;
                }
            break;
        default:
            break;
    }
    return QLineEdit::eventFilter(watched, e);
}

bool TPasswordEditXP::event(QEvent* e) {
    // Tab has to be caught here, because QWidget::event() uses it to move the focus before
    // keyPressEvent() would see it. Shift+Tab arrives as Backtab. With Ctrl or Alt held, the key
    // goes on to Qt.
    if (e->type() == QEvent::KeyPress && FWantTabs) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool plain = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
            k->accept();
            return true;  // the focus stays
        }
    }
    return QLineEdit::event(e);
}

void TPasswordEditXP::keyPressEvent(QKeyEvent* e) {
    QLineEdit::keyPressEvent(e);
    // The base class leaves Return ignored so that it travels on to the dialog, hence the accept()
    // after its call and not before.
    if (FWantReturns && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) e->accept();
}

QVariant TPasswordEditXP::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImSurroundingText:
        case Qt::ImCurrentSelection:
        case Qt::ImTextBeforeCursor:
        case Qt::ImTextAfterCursor:
            // Answered empty even while the text is shown unmasked; cursor position and the other
            // queries still come from Qt.
            return QString();
        default:
            return QLineEdit::inputMethodQuery(query);
    }
}

}  // namespace nv
