// The on-screen keyboard: one window for the program that types into the
// field it was opened for. The captions follow the active keyboard layout;
// Shift, Ctrl, Alt and AltGr latch; six decoy cursors and keys without a
// pressed look defend against onlookers. It knows nothing of the main
// window, so that a stand-alone keyboard program can reuse it.
#pragma once

#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "gui/Form.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace nv {

class IKeyboardLayout;

// The services the keyboard uses; empty members stand for the desktop's.
struct TVirtualKeyboardPlatform {
    std::function<std::unique_ptr<IKeyboardLayout>()> Layout;
    // Caps Lock: 1 on, 0 off, -1 unknown; and a press of the key (false when it cannot).
    std::function<int()> CapsLockState;
    std::function<bool()> PressCapsLock;
};
void SetVirtualKeyboardPlatform(TVirtualKeyboardPlatform platform);

namespace vkbd {
constexpr int kRows = 5;
constexpr int kColumns = 15;
constexpr uint16_t kAltGr = 0x1112;
using TKeyTable = std::array<std::array<uint16_t, kColumns>, kRows>;
// The key table of a Windows language identifier, and its font character set.
TKeyTable KeyTableFor(uint16_t languageId, int* charset = nullptr);
// The XKB keycode (evdev) of a position of the table, by row and column from 0.
uint32_t PositionKeycode(int row, int column);
// Settings are kept in 96-dpi units: 2 above 168 dpi, 1.5 above 120, else 1.
double DensityFactor(double dpi);
// The key width and row height for a client size, and the client size they give.
struct TKeyMetrics {
    int W, H, ClientWidth, ClientHeight;
};
TKeyMetrics MetricsFor(int clientWidth, int clientHeight, int statusHeight);
}  // namespace vkbd

class TfrmVirtualKbd : public TForm {
    Q_OBJECT
public:
    explicit TfrmVirtualKbd(QWidget* parent = nullptr);
    ~TfrmVirtualKbd() override;

    void SetTargets(QWidget* form, QWidget* edit);
    QWidget* TargetForm() const { return FTargetForm; }
    QWidget* TargetEdit() const { return FTargetEdit; }

    // The key button of a table position (row and column from 1); null for an empty one.
    QToolButton* Key(int row, int column) const;
    // The button of a virtual-key code (the first one in table order).
    QToolButton* KeyOfCode(uint16_t code) const;
    void KeyClick(QToolButton* key);
    void Recaption();
    void Timer1Timer();
    // The layout shown: its index among the installed layouts and its language.
    int LayoutIndex() const { return FLayoutIndex; }
    uint16_t LocaleID() const { return FLocaleID; }
    void SelectLayout(int index);

    bool ShiftDown() const { return FShiftDown; }
    bool CtrlDown() const { return FCtrlDown; }
    bool AltDown() const { return FAltDown; }
    bool CapsDown() const { return FCapsDown; }
    int KeyWidth() const { return FW; }
    int RowHeight() const { return FH; }

    // The decoys' places in the key area after the pointer moved to (x, y).
    void DecoyMouseMove(QPoint at);
    std::vector<QPoint> DecoyPositions() const;
    static bool EmulateCursors;
    static bool DisablePressEffect;
    // While held (by any number of holders), the keys show their presses
    // whatever DisablePressEffect says; the setting, as saved, stays the user's.
    static void HoldPressEffect(bool hold);
    static int PressEffectHolds;
    void tbEmulateCursorsClick();
    void tbDisablePressEffectClick();
    // Beeps; a test counts them.
    int Beeps() const { return FBeeps; }

    QWidget* pnlWork;
    QWidget* StatusBar;
    QLabel* lblLangId;
    QLabel* lblSettings;
    QLabel* Label1;
    QMenu* popLangs;
    QMenu* popSettings;
    QAction* tbEmulateCursors;
    QAction* tbDisablePressEffect;
    QTimer Timer1;

signals:
    // Shown (true) or hidden (false): the dialogs switch their keyboard labels.
    void KeyboardShown(bool shown);

protected:
    void RetranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TDecoy {
        double Radius;
        double Angle;
        QPoint At;
    };
    void LayoutKeys();
    void PlaceDecoys();
    void ApplyPressEffect();
    void SendSpecialKey(uint16_t code);
    QString CharOf(int index);
    void ReleaseModifiers();
    void ShowModifierState();
    void Beep();
    void FocusChanged(QWidget* old, QWidget* now);
    void PlaceBesideTarget();
    void LoadPlacement();
    void SavePlacement();
    void ShowLanguage();
    void FitCaption(QToolButton* key);
    QString ActiveLayoutName() const;
    void CheckCharsetWarning(int charset);

    QPointer<QWidget> FTargetForm;
    QPointer<QWidget> FTargetEdit;
    std::unique_ptr<IKeyboardLayout> FLayout;
    std::function<int()> FCapsLockState;
    std::function<bool()> FPressCapsLock;
    int FLayoutIndex = 0;
    uint16_t FLocaleID = 0x0409;
    QString FLayoutName;  // name(variant) of the layout shown
    bool FShiftDown = false, FAltDown = false, FCtrlDown = false, FCapsDown = false;
    QToolButton* FCapsBtn = nullptr;
    std::vector<QToolButton*> Buttons;  // in table order
    std::vector<uint16_t> FCodes;       // the tag of each button
    std::vector<uint32_t> FKeycodes;    // its XKB keycode
    vkbd::TKeyTable FTable{};
    int FW = 30, FH = 26;
    bool FResizing = false;
    std::array<TDecoy, 6> FDecoys{};
    QWidget* FDecoyLayer;
    QMetaObject::Connection FFocusHook;
    int FBeeps = 0;
};

// The single keyboard, created on first use; types into edit, beside form.
void ShowVirtualKeyboard(QWidget* form, QWidget* edit);
// Hides and releases it; the next show creates a new one.
void HideVirtualKeyboard();
// The keyboard while it exists, else null.
TfrmVirtualKbd* VirtualKeyboard();

// Every showing and hiding of the keyboard, whichever dialog asked for it, so
// that the dialogs with a keyboard link or button can follow it.
class TVirtualKeyboardNotices : public QObject {
    Q_OBJECT
signals:
    void KeyboardShown(bool shown);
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
