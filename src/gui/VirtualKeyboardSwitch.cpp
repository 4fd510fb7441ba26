/*
 * Connects dialogs to the on-screen keyboard through replaceable service functions and one shared
 * notice object. A switch belongs to one dialog and keeps a shown flag, which its own calls and
 * the keyboard's notices both update through SetShown. That single path refreshes the link text
 * and reports the change.
 */
#include "gui/VirtualKeyboardSwitch.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace nv {

namespace {

int g_PressEffectHolds = 0;

}  // namespace

TVirtualKeyboardServices& VirtualKeyboardServices() {
    static TVirtualKeyboardServices services;
    return services;
}

void ShowVirtualKeyboard(QWidget* form, QWidget* edit) {
    // With no service set, the request does nothing.
    if (auto& show = VirtualKeyboardServices().Show) show(form, edit);
}

void HideVirtualKeyboard() {
    if (auto& hide = VirtualKeyboardServices().Hide) hide();
}

void HoldVirtualKeyboardPressEffect(bool hold) {
    // Holds are counted so that several holders can overlap; a surplus release stops at 0 and
    // cannot cancel a later hold.
    g_PressEffectHolds = std::max(0, g_PressEffectHolds + (hold ? 1 : -1));
    emit VirtualKeyboardNotices().PressEffectHoldsChanged();
}

int VirtualKeyboardPressEffectHolds() {
    return g_PressEffectHolds;
}

TVirtualKeyboardNotices& VirtualKeyboardNotices() {
    static TVirtualKeyboardNotices notices;
    return notices;
}

// The form is also the QObject parent, so the switch is deleted with it and FForm stays valid for
// the switch's lifetime.
TVirtualKeyboardSwitch::TVirtualKeyboardSwitch(QWidget* form, bool shown)
    : QObject(form), FForm(form), FShown(shown) {
    connect(&VirtualKeyboardNotices(), &TVirtualKeyboardNotices::KeyboardShown, this,
            &TVirtualKeyboardSwitch::SetShown);
}

void TVirtualKeyboardSwitch::Toggle(QWidget* edit) {
    if (FShown)
        Hide();
    else
        Show(edit);
}

void TVirtualKeyboardSwitch::Show(QWidget* edit) {
    // When the focus is not in a line edit, edit stays null and is passed on like that.
    if (!edit) edit = qobject_cast<QLineEdit*>(FForm->focusWidget());
    // The flag first: a keyboard already shown for this dialog sends no new notice.
    SetShown(true);
    ShowVirtualKeyboard(FForm, edit);
}

void TVirtualKeyboardSwitch::Hide() {
    HideVirtualKeyboard();
    SetShown(false);
}

void TVirtualKeyboardSwitch::BindLink(QLabel* link, std::function<QString(bool)> text) {
    FLink = link;
    FLinkText = std::move(text);
    link->setTextFormat(Qt::RichText);
    connect(link, &QLabel::linkActivated, this, [this] { Toggle(); });
    // The filter lets the switch see the form's hide event, which closes the keyboard along with
    // the dialog.
    FForm->installEventFilter(this);
    UpdateLink();
}

void TVirtualKeyboardSwitch::UpdateLink() {
    if (FLink && FLinkText)
        FLink->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(FLinkText(FShown).toHtmlEscaped()));
}

bool TVirtualKeyboardSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FForm && event->type() == QEvent::Hide && FShown) Hide();
    return QObject::eventFilter(watched, event);
}

void TVirtualKeyboardSwitch::SetShown(bool shown) {
    // Stops repeated reports: if hiding the keyboard already sent a notice, the SetShown(false)
    // that follows in Hide has no effect.
    if (FShown == shown) return;
    FShown = shown;
    UpdateLink();
    emit Changed(shown);
}

}  // namespace nv
