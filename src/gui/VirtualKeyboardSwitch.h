// What the dialogs with a keyboard link need of the on-screen keyboard: show
// it for an edit, hide it, hold its press effect, and follow its showing and
// hiding. The keyboard itself lives in its own library above this one and
// installs itself here (InstallEmbeddedVirtualKeyboard); until it has, showing
// does nothing.
#pragma once

#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace nv {

struct TVirtualKeyboardServices {
    std::function<void(QWidget* form, QWidget* edit)> Show;
    std::function<void()> Hide;
};
TVirtualKeyboardServices& VirtualKeyboardServices();

// The single keyboard: created on first use, types into edit, beside form.
void ShowVirtualKeyboard(QWidget* form, QWidget* edit);
// Hides and releases it; the next show creates a new one.
void HideVirtualKeyboard();

// While held (by any number of holders), the keys show their presses whatever
// the keyboard's setting says; the setting, as saved, stays the user's.
void HoldVirtualKeyboardPressEffect(bool hold);
int VirtualKeyboardPressEffectHolds();

// Every showing and hiding of the keyboard, whichever dialog asked for it, so
// that the dialogs with a keyboard link or button can follow it.
class TVirtualKeyboardNotices : public QObject {
    Q_OBJECT
signals:
    void KeyboardShown(bool shown);
    void PressEffectHoldsChanged();
};
TVirtualKeyboardNotices& VirtualKeyboardNotices();

// The keyboard link or button of a dialog. Toggle shows the keyboard for an
// edit of the dialog (its focused edit when none is given) or hides it; the
// state also follows the keyboard's own showing and hiding (its Close).
class TVirtualKeyboardSwitch : public QObject {
    Q_OBJECT
public:
    explicit TVirtualKeyboardSwitch(QWidget* form, bool shown = false);
    bool Shown() const { return FShown; }
    void Toggle(QWidget* edit = nullptr);
    void Show(QWidget* edit = nullptr);
    void Hide();
    // Makes the label the dialog's link: text(shown) as a link that toggles,
    // and hiding the dialog hides the keyboard. UpdateLink after a change of language.
    void BindLink(QLabel* link, std::function<QString(bool shown)> text);
    void UpdateLink();

signals:
    void Changed(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetShown(bool shown);
    QWidget* FForm;
    bool FShown;
    QLabel* FLink = nullptr;
    std::function<QString(bool)> FLinkText;
};

}  // namespace nv
