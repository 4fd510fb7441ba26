// The on-screen keyboard. Embedded, it is one window of the program that types
// into the field it was opened for; stand-alone (the program nvVirtKbd), a
// window that never takes the focus and types into the window of another
// program that was last in the foreground. The captions follow the active
// keyboard layout; Shift, Ctrl, Alt and AltGr latch; six decoy cursors and
// keys without a pressed look defend against onlookers.
#pragma once

#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "platform_desktop/DesktopTypes.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace nv {

class IInputService;
class IKeyboardLayout;
class IWindowService;

// The services the keyboard uses; empty members stand for the desktop's.
struct TVirtualKeyboardPlatform {
    std::function<std::unique_ptr<IKeyboardLayout>()> Layout;
    // Caps Lock: 1 on, 0 off, -1 unknown; and a press of the key (false when it cannot).
    std::function<int()> CapsLockState;
    std::function<bool()> PressCapsLock;
    // The stand-alone keyboard's windows and key strokes.
    std::function<std::unique_ptr<IWindowService>()> Windows;
    std::function<std::unique_ptr<IInputService>()> Input;
};

enum class TKeyboardRole {
    Embedded,    // types into an edit of this program; placement in the settings file
    StandAlone,  // types into another program's window; placement in the key store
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
// The start position "x:y": true with both numbers when both are above 0.
bool PositionArgument(const std::string& arg, int& x, int& y);
// A window edge at pos when the window then ends before the screen's, else
// the screen's end minus the window's size.
int KeepOnScreen(int pos, int size, int screenSize);
}  // namespace vkbd

class TfrmVirtualKbd : public TForm {
    Q_OBJECT
public:
    explicit TfrmVirtualKbd(QWidget* parent = nullptr, TKeyboardRole role = TKeyboardRole::Embedded);
    ~TfrmVirtualKbd() override;
    TKeyboardRole Role() const { return FRole; }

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
    void tbEmulateCursorsClick();
    void tbDisablePressEffectClick();
    // Beeps; a test counts them.
    int Beeps() const { return FBeeps; }

    // Stand-alone (VirtualKeyboardStandAlone.cpp). The key handler of that role.
    void KeyButtonClick(QToolButton* key);
    // Takes the foreground window as the target when it is another program's.
    void KeyboardMessageHook();
    // Gives the foreground back to the target when another window has it.
    void RestoreTargetWindow();
    TWindowId LastWnd() const { return FLastWnd; }
    // False without an X11 display: keys cannot reach other programs' windows.
    bool CanTypeIntoOtherWindows();
    // The command line's "x:y": the window's top left corner, kept on the screen.
    void ApplyStartPosition(const std::string& arg);
    // A second start: back from the task bar and in front, without the focus.
    void BringToFront();
    // The text that says that keys cannot reach other windows here.
    QString NoTypingText() const;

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
    // Shift, Ctrl, Alt, AltGr and Caps Lock latch on the keyboard; false for other keys.
    bool LatchModifier(uint16_t code);
    QString CharOf(int index);
    void ReleaseModifiers();
    void ShowModifierState();
    void Beep();
    void FocusChanged(QWidget* old, QWidget* now);
    void PlaceBesideTarget();
    void LoadPlacement();
    void SavePlacement();
    static const TVirtualKeyboardPlatform& Platform();
    static QString Text(const char* id);
    void SetUpStandAlone();
    void StandAloneShown();
    void PressLatched();
    void ReleaseLatched();
    bool TypeCharacter(size_t index);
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
    TKeyboardRole FRole;
    TWindowId FLastWnd = 0;
    std::unique_ptr<IWindowService> FWindows;
    std::unique_ptr<IInputService> FInput;
};

// The keyboard of the program's dialogs while it exists, else null.
TfrmVirtualKbd* VirtualKeyboard();
// Makes this keyboard the one the dialogs show (gui/VirtualKeyboardSwitch.h).
void InstallEmbeddedVirtualKeyboard();

}  // namespace nv
