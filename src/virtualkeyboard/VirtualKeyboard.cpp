/*
 * Shows an on-screen keyboard and turns a click on one of its keys into a key press for another
 * widget. LayoutKeys creates the buttons and fills Buttons, FCodes and FKeycodes as parallel
 * lists, so it must run before Recaption, which labels the keys from the active layout and the
 * latched modifiers. In the embedded role KeyClick sends Qt key events to the target that
 * SetTargets or FocusChanged stored; in the stand-alone role it hands the key to KeyButtonClick.
 * Timer1 polls for Caps Lock and layout changes and relabels the keys. The constructor loads the
 * placement and the destructor saves it.
 */
#include "virtualkeyboard/VirtualKeyboard.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <span>

#include "app/Settings.h"
#include "app/NVIniFile.h"
#include "base/Log.h"
#include "gui/MenuModule.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "platform/KeyStore.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/KeyboardLayout.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

const TFormTexts kVirtualKeyboardTexts("TfrmVirtualKbd", {
    {"Caption", "%s - Virtual Keyboard"},
    {"lblSettings", "Settings"},
    {"Label1", "Close"},
    {"tbEmulateCursors", "Emulate fake cursors"},
    {"tbDisablePressEffect", "Disable press effect"},
    {"IDS_0",
     "Warning! You are you using a character set that is different from the the operating system's default. This "
     "may cause several symbols to be stored in an incorrect format."},
    {"IDS_1",
     "The virtual keyboard cannot type into the windows of other programs here: that needs an X11 session."},
});

// The same section name serves the settings file and the key store; under another name the saved
// placement would no longer be found.
constexpr const char* kSection = "Virtual Keyboard";
constexpr int kStatusHeight = 25;
constexpr int kMaxLayouts = 21;

using vkbd::kAltGr;
using vkbd::TKeyTable;

// A zero marks a cell without a key. The non-zero cells, read row by row, fix the number and order
// of the buttons (15 + 15 + 14 + 14 + 10 = 68), and Key, LayoutKeys and Recaption all count along
// them.
const TKeyTable kDefaultTable = {{
    {0xC0, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30, 0xBD, 0xBB, 0x08, 0x2E},
    {0x09, 0x51, 0x57, 0x45, 0x52, 0x54, 0x59, 0x55, 0x49, 0x4F, 0x50, 0xDB, 0xDD, 0x0D, 0x21},
    {0x14, 0x41, 0x53, 0x44, 0x46, 0x47, 0x48, 0x4A, 0x4B, 0x4C, 0xBA, 0xDE, 0xDC, 0x22, 0},
    {0x10, 0xE2, 0x5A, 0x58, 0x43, 0x56, 0x42, 0x4E, 0x4D, 0xBC, 0xBE, 0xBF, 0x10, 0x24, 0},
    {0x11, 0x12, 0x20, 0x12, 0x11, 0x25, 0x26, 0x27, 0x28, 0x23, 0, 0, 0, 0, 0},
}};

// The keys of the positions, as the evdev keycodes of a PC keyboard.
const std::array<std::array<uint32_t, vkbd::kColumns>, vkbd::kRows> kKeycodes = {{
    {49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 119},
    {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 112},
    {66, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 117, 0},
    {50, 94, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 110, 0},
    {37, 64, 65, 108, 105, 113, 111, 114, 116, 115, 0, 0, 0, 0, 0},
}};

// One cell that differs from kDefaultTable, with Row and Column counted from 1. A patch may only
// replace the code of an occupied cell by another non-zero code: filling an empty cell or clearing
// one would shift every later button in Recaption's count.
struct TPatch {
    int Row, Column;
    uint16_t Code;
};

const TPatch kGerman[] = {{1, 1, 0xDC}, {1, 12, 0xDB}, {1, 13, 0xDD}, {2, 7, 0x5A}, {2, 12, 0xBA}, {2, 13, 0xBB},
                          {3, 11, 0xC0}, {3, 13, 0xBF}, {4, 3, 0x59}, {4, 12, 0xBD}, {5, 4, kAltGr}};
const TPatch kSwissGerman[] = {{1, 1, 0xBF}, {1, 12, 0xDB}, {1, 13, 0xDD}, {2, 7, 0x5A}, {2, 12, 0xBA},
                               {2, 13, 0xC0}, {3, 11, 0xDE}, {3, 12, 0xDC}, {3, 13, 0xDF}, {4, 3, 0x59},
                               {4, 12, 0xBD}, {5, 4, kAltGr}};
const TPatch kFrench[] = {{1, 1, 0xDE},  {1, 12, 0xDB}, {2, 2, 0x41},  {2, 3, 0x5A},  {2, 12, 0xDD},
                          {2, 13, 0xBA}, {3, 2, 0x51},  {3, 11, 0x4D}, {3, 12, 0xC0}, {4, 3, 0x57},
                          {4, 9, 0xBC},  {4, 10, 0xBE}, {4, 11, 0xBF}, {4, 12, 0xDF}, {5, 4, kAltGr}};
const TPatch kSpanishItalian[] = {{1, 1, 0xDC},  {1, 12, 0xDB}, {1, 13, 0xDD}, {2, 12, 0xBA}, {2, 13, 0xBB},
                                  {3, 11, 0xC0}, {3, 13, 0xBF}, {4, 12, 0xBD}, {5, 4, kAltGr}};
const TPatch kSwedish[] = {{1, 1, 0xDC},  {1, 12, 0xBB}, {1, 13, 0xDB}, {2, 12, 0xDD}, {2, 13, 0xBA},
                           {3, 11, 0xC0}, {3, 13, 0xBF}, {4, 12, 0xBD}, {5, 4, kAltGr}};
const TPatch kTurkish[] = {{1, 12, 0xDF}, {1, 13, 0xBD}, {3, 13, 0xBC}, {4, 10, 0xBF},
                           {4, 11, 0xDC}, {4, 12, 0xBE}, {5, 4, kAltGr}};
const TPatch kRomanian[] = {{2, 7, 0x5A}, {4, 3, 0x59}, {5, 4, kAltGr}};
const TPatch kAltGrOnly[] = {{5, 4, kAltGr}};

// The codes that produce no character of their own: LatchModifier takes the modifiers and Caps
// Lock, SendSpecialKey the rest.
bool IsSpecial(uint16_t code) {
    switch (code) {
        case 0x08: case 0x09: case 0x0D: case 0x10: case 0x11: case 0x12: case 0x14: case 0x21: case 0x22:
        case 0x23: case 0x24: case 0x25: case 0x26: case 0x27: case 0x28: case 0x2E: case kAltGr: return true;
        default: return false;
    }
}

QString KeyWithoutPlus(QString name) {
    if (name.endsWith(u'+')) name.chop(1);
    return name;
}

// The look of cursor number 1: an arrow of size s.
void DrawArrow(QPainter& p, QPoint at, int s) {
    QPainterPath path;
    // The outline is drawn on a 32-unit grid, so a size of 48 scales by 1.5 and puts the point
    // (10, 26) at (15, 39).
    const double k = s / 32.0;
    const QPointF o(at);
    const QPointF pts[] = {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}};
    path.moveTo(o + pts[0] * k);
    for (const QPointF& q : pts) path.lineTo(o + q * k);
    path.closeSubpath();
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPath(path);
}

// The layer above the keys where the decoys are drawn.
class TDecoyLayer : public QWidget {
public:
    // The layer asks for the positions and the size at each paint, so the form only has to call
    // update() after moving the decoys.
    TDecoyLayer(QWidget* parent, std::function<std::vector<QPoint>()> points, std::function<int()> size)
        : QWidget(parent), FPoints(std::move(points)), FSize(std::move(size)) {
        // The layer covers the whole key area; without this attribute it would swallow the clicks
        // meant for the keys below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!TfrmVirtualKbd::EmulateCursors) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (const QPoint& at : FPoints()) DrawArrow(p, at, FSize());
    }

private:
    std::function<std::vector<QPoint>()> FPoints;
    std::function<int()> FSize;
};

// Members left empty fall back to the desktop's own functions when a keyboard is constructed.
TVirtualKeyboardPlatform g_Platform;

}  // namespace

// The desktop's Caps Lock (VirtualKeyboardInput.cpp).
int DesktopCapsLockState();
bool DesktopPressCapsLock();

namespace {

// A QPointer, so it turns null by itself when the window is destroyed elsewhere.
QPointer<TfrmVirtualKbd> g_Keyboard;
// Kept for the whole process, so a keyboard that is hidden and built anew does not repeat the
// warning.
bool g_CharsetWarned = false;

// 32 pixels at 96 dpi, in proportion elsewhere: 144 dpi gives 48.
int DecoySize(const QWidget* w) {
    return int(std::lround(32.0 * w->logicalDpiX() / 96.0));
}

}  // namespace

// Shared by all keyboards of the process; LoadPlacement overwrites both switches with the stored
// values.
bool TfrmVirtualKbd::EmulateCursors = false;
bool TfrmVirtualKbd::DisablePressEffect = false;

// To be called before a keyboard is constructed: the constructor calls Layout and copies the Caps
// Lock functions, so an existing window keeps the ones it started with.
void SetVirtualKeyboardPlatform(TVirtualKeyboardPlatform platform) {
    g_Platform = std::move(platform);
}

const TVirtualKeyboardPlatform& TfrmVirtualKbd::Platform() {
    return g_Platform;
}

QString TfrmVirtualKbd::Text(const char* id) {
    return kVirtualKeyboardTexts(id);
}

namespace vkbd {

// Starts from the default table and overlays the patch of the language; a language without a patch
// keeps the default codes. The charset goes out through the pointer, which may be null, and stays
// 1 for languages not listed here.
TKeyTable KeyTableFor(uint16_t languageId, int* charset) {
    TKeyTable t = kDefaultTable;
    // The low ten bits hold the primary language and the bits above them the sublanguage: 0x0807
    // splits into 7 and 2 and picks the Swiss German patch, 0x0407 into 7 and 1 and picks the
    // German one.
    const int primary = languageId & 0x3FF;
    const int sub = (languageId & 0xFFFF) >> 10;
    std::span<const TPatch> patch;
    int cs = 1;
    switch (primary) {
        case 7:
            patch = sub == 2 ? std::span<const TPatch>(kSwissGerman) : std::span<const TPatch>(kGerman);
            cs = 0;
            break;
        case 12: patch = kFrench, cs = 0; break;
        case 10: case 16: patch = kSpanishItalian, cs = 0; break;
        case 29: patch = kSwedish, cs = 0; break;
        case 31: patch = kTurkish, cs = 162; break;
        case 24: patch = kRomanian, cs = 238; break;
        case 8: patch = kAltGrOnly, cs = 161; break;
        case 21: patch = kAltGrOnly, cs = 238; break;
        case 17: patch = kAltGrOnly, cs = 128; break;
        case 2: case 25: case 35: cs = 204; break;
        default: break;
    }
    for (const TPatch& p : patch) t[size_t(p.Row - 1)][size_t(p.Column - 1)] = p.Code;
    if (charset) *charset = cs;
    return t;
}

// Row and column count from 0 here, unlike in TfrmVirtualKbd::Key, where they count from 1. The
// result is 0 outside the grid and for a cell without a key.
uint32_t PositionKeycode(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return 0;
    return kKeycodes[size_t(row)][size_t(column)];
}

// The limits belong to the lower step: exactly 120 dpi still gives 1.0 and exactly 168 gives 1.5,
// while 192 gives 2.0.
double DensityFactor(double dpi) {
    return dpi > 168 ? 2.0 : dpi > 120 ? 1.5 : 1.0;
}

// Finds the largest whole key size that fits and the client size that such keys fill. A client of
// 500 x 160 with a status bar of 25 gives keys of 30 x 27 and a snapped size of 495 x 160. The
// lower bound of 1 keeps the key size positive in a tiny window.
TKeyMetrics MetricsFor(int clientWidth, int clientHeight, int statusHeight) {
    TKeyMetrics m{};
    // Each row of LayoutKeys adds up to 16.5 key widths, counting the gap beside the tall key in
    // the third row.
    m.W = std::max(1, int(clientWidth / 16.5));
    m.H = std::max(1, (clientHeight - statusHeight) / 5);
    m.ClientWidth = int(16.5 * m.W);
    m.ClientHeight = 5 * m.H + statusHeight;
    return m;
}

// Accepts "x:y" with two positive decimal numbers, such as "120:80". A sign, a blank, a second
// colon or a zero makes it fail. After a failure x and y may already hold -1, so callers must use
// them only when the result is true.
bool PositionArgument(const std::string& arg, int& x, int& y) {
    const size_t colon = arg.find(':');
    if (colon == std::string::npos) return false;
    auto number = [](const std::string& text) {
        // Nine digits at most keep the value within an int, so std::stoi cannot throw for it.
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
        return std::stoi(text);
    };
    x = number(arg.substr(0, colon));
    y = number(arg.substr(colon + 1));
    return x > 0 && y > 0;
}

int KeepOnScreen(int pos, int size, int screenSize) {
    // With a screen of 1920, a window of 400 at 1700 moves back to 1520. Only the far edge is
    // checked: a negative position comes back unchanged, and a window larger than the screen gets
    // one.
    return pos + size < screenSize ? pos : screenSize - size;
}

}  // namespace vkbd

TfrmVirtualKbd::TfrmVirtualKbd(QWidget* parent, TKeyboardRole role) : TForm(parent), FRole(role) {
    setObjectName(QStringLiteral("frmVirtualKbd"));
    if (FRole == TKeyboardRole::StandAlone)
        SetUpStandAlone();
    else
        setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    SetPosition(poDesigned);
    setMinimumSize(447, 196);
    setMaximumSize(800, 400);
    FLayout = g_Platform.Layout ? g_Platform.Layout() : CreateKeyboardLayout();
    // The function returns 1 for on and a negative value when the state is not known, a case that
    // LatchModifier and Timer1Timer treat apart.
    FCapsLockState = g_Platform.CapsLockState ? g_Platform.CapsLockState : DesktopCapsLockState;
    FPressCapsLock = g_Platform.PressCapsLock ? g_Platform.PressCapsLock : DesktopPressCapsLock;

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    pnlWork = NewNamed<QWidget>(this, "pnlWork");
    pnlWork->setMouseTracking(true);
    // The filter gets the mouse moves for the decoys; the buttons receive the same filter in
    // LayoutKeys.
    pnlWork->installEventFilter(this);
    v->addWidget(pnlWork, 1);
    StatusBar = NewNamed<QWidget>(this, "StatusBar");
    StatusBar->setFixedHeight(kStatusHeight);
    auto* s = new QHBoxLayout(StatusBar);
    s->setContentsMargins(6, 0, 6, 0);
    lblLangId = NewNamed<QLabel>(StatusBar, "lblLangId");
    lblSettings = NewNamed<QLabel>(StatusBar, "lblSettings");
    Label1 = NewNamed<QLabel>(StatusBar, "Label1");
    for (QLabel* l : {lblLangId, lblSettings, Label1}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    s->addWidget(lblLangId);
    s->addSpacing(12);
    s->addWidget(lblSettings);
    s->addStretch(1);
    s->addWidget(Label1);
    v->addWidget(StatusBar);

    popLangs = new QMenu(this);
    popLangs->setObjectName(QStringLiteral("popLangs"));
    popSettings = new QMenu(this);
    popSettings->setObjectName(QStringLiteral("popSettings"));
    tbEmulateCursors = popSettings->addAction(QString());
    tbEmulateCursors->setObjectName(QStringLiteral("tbEmulateCursors"));
    tbDisablePressEffect = popSettings->addAction(QString());
    tbDisablePressEffect->setObjectName(QStringLiteral("tbDisablePressEffect"));
    for (QAction* a : {tbEmulateCursors, tbDisablePressEffect}) a->setCheckable(true);
    connect(tbEmulateCursors, &QAction::triggered, this, &TfrmVirtualKbd::tbEmulateCursorsClick);
    connect(tbDisablePressEffect, &QAction::triggered, this, &TfrmVirtualKbd::tbDisablePressEffectClick);
    // The ticks are set when the menu opens because both switches are static and can change
    // without this menu.
    connect(popSettings, &QMenu::aboutToShow, this, [this] {
        tbEmulateCursors->setChecked(EmulateCursors);
        tbDisablePressEffect->setChecked(DisablePressEffect);
    });
    // Timer1Timer can change FLayoutIndex behind the menu's back, so the tick is worked out at
    // each opening.
    connect(popLangs, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : popLangs->actions()) a->setChecked(a->data().toInt() == FLayoutIndex);
    });

    FDecoyLayer = new TDecoyLayer(
        pnlWork, [this] { return DecoyPositions(); }, [this] { return DecoySize(this); });
    FDecoyLayer->setObjectName(QStringLiteral("DecoyLayer"));

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &TfrmVirtualKbd::Timer1Timer);
    // The holds are counted outside this form, so the style sheet has to be chosen again whenever
    // the count changes.
    connect(&VirtualKeyboardNotices(), &TVirtualKeyboardNotices::PressEffectHoldsChanged, this,
            &TfrmVirtualKbd::ApplyPressEffect);

    // Keeps resizeEvent from laying out the keys during the two size changes below; LayoutKeys
    // runs once afterwards with the final size.
    FResizing = true;
    // Asks for keys of 30 x 26, which makes 495 x 155; the minimum height then lifts it to 196.
    resize(int(16.5 * 30), 5 * 26 + kStatusHeight);
    LoadPlacement();
    FResizing = false;
    // A failing layout service is logged and leaves the window without complete captions or
    // languages, but the constructor still finishes and the timer starts.
    try {
        LayoutKeys();
        PlaceDecoys();
        if (FLayout && FLayout->Available()) {
            for (const TKeyboardLayoutInfo& info : FLayout->Layouts()) {
                if (popLangs->actions().size() >= kMaxLayouts) break;
                QAction* a = popLangs->addAction(
                    QString::fromStdString(info.Description.empty() ? info.Name : info.Description));
                a->setCheckable(true);
                // The action carries the layout's index, which the tick on opening is compared
                // with; the position in the menu is not used for it.
                a->setData(info.Index);
                connect(a, &QAction::triggered, this, [this, i = info.Index] { SelectLayout(i); });
            }
            const int active = FLayout->ActiveLayout();
            // A negative index means that the active layout is unknown, and FLayoutIndex keeps its
            // value.
            if (active >= 0) FLayoutIndex = active;
        }
        ShowLanguage();
        RetranslateUi();
        Recaption();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "keyboard layout not shown");
    }
    FCapsDown = FCapsLockState() == 1;
    Timer1.start();
}

TfrmVirtualKbd::~TfrmVirtualKbd() {
    // Saved here because x(), y(), width() and height() are still valid while the form's own
    // destructor runs. Whoever deletes the keyboard must do so while the settings or the key store
    // can still be written.
    SavePlacement();
}

void TfrmVirtualKbd::RetranslateUi() {
    ApplyFormTexts(this, kVirtualKeyboardTexts);
    setWindowTitle(FormatText(kVirtualKeyboardTexts("Caption"), {QStringLiteral("Norvane 16")}));
    // The names of keys such as Tab come from MenuKeyCaps in the program's language, so the keys
    // need new captions as well.
    Recaption();
}

// The embedded keyboard gets its first target here, before it is shown; FocusChanged replaces it
// as the user moves on. The edit may be null, and then only Tab, Enter, Caps Lock and the
// modifiers have an effect.
void TfrmVirtualKbd::SetTargets(QWidget* form, QWidget* edit) {
    FTargetForm = form;
    FTargetEdit = edit;
}

// Row and column count from 1. The button's index is the number of occupied cells before it, so
// row 2, column 1 is Buttons[15]. Null for an empty cell, outside the grid or before LayoutKeys
// has created the buttons.
QToolButton* TfrmVirtualKbd::Key(int row, int column) const {
    if (row < 1 || row > vkbd::kRows || column < 1 || column > vkbd::kColumns) return nullptr;
    int n = 0;
    for (int r = 0; r < vkbd::kRows; ++r)
        for (int c = 0; c < vkbd::kColumns; ++c) {
            if (!kDefaultTable[size_t(r)][size_t(c)]) continue;
            if (r == row - 1 && c == column - 1) return size_t(n) < Buttons.size() ? Buttons[size_t(n)] : nullptr;
            ++n;
        }
    return nullptr;
}

// Returns the first match, so for a code that stands on two keys, such as 0x10, the left one.
// ShowModifierState also uses it to ask whether the present table has an AltGr key at all.
QToolButton* TfrmVirtualKbd::KeyOfCode(uint16_t code) const {
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (FCodes[i] == code) return Buttons[i];
    return nullptr;
}

// The first call creates the buttons in table order and later calls only move them, so an index
// into Buttons, FCodes and FKeycodes stays valid for the life of the form.
void TfrmVirtualKbd::LayoutKeys() {
    const auto m = vkbd::MetricsFor(width(), height(), kStatusHeight);
    FW = m.W;
    FH = m.H;
    // Snaps the window to whole keys. FResizing stops the resizeEvent of this correction from
    // entering LayoutKeys again.
    if (!FResizing && (width() != m.ClientWidth || height() != m.ClientHeight)) {
        FResizing = true;
        // The minimum size wins over the snapped one: a height of 196 gives rows of 34 and a
        // snapped height of 195, which is raised to 196 again.
        resize(std::max(m.ClientWidth, minimumWidth()), std::max(m.ClientHeight, minimumHeight()));
        FResizing = false;
    }
    const int w = FW, h = FH;
    auto rounded = [](double x) { return int(std::nearbyint(x)); };  // halves to the even neighbour
    // One and a half keys, once rounded and once cut off, differ for some widths: at w = 33 they
    // are 50 and 49, at w = 31 both are 46. A row mixes them to stay near 16.5 widths in total.
    const int w15r = rounded(1.5 * w), w15t = int(1.5 * w);
    size_t n = 0;
    const bool create = Buttons.empty();
    for (int r = 0; r < vkbd::kRows; ++r) {
        int x = 0;
        const int y = r * h;
        for (int c = 0; c < vkbd::kColumns; ++c) {
            if (!kDefaultTable[size_t(r)][size_t(c)]) continue;
            const int col = c + 1;
            int kw = w, kh = h;
            if (r == 0 && col == 14) kw = 2 * w;
            if (r == 0 && col == 15) kw = w15r;
            if (r == 1 && (col == 1 || col == 14)) kw = w15t;
            if (r == 1 && col == 15) kw = w15r;
            // This key reaches down into the third row.
            if (r == 1 && col == 14) kh = 2 * h;
            if (r == 2 && col == 1) kw = w15r;
            // Skips the space taken by the lower half of the tall key above; without the gap this
            // key would lie on top of it.
            if (r == 2 && col == 14) {
                x += w15r;
                kw = w15r;
            }
            if (r == 3 && (col == 1 || col == 14)) kw = w15r;
            if (r == 3 && col == 13) kw = rounded(2.5 * w);
            if (r == 4 && (col == 1 || col == 5)) kw = w15t;
            if (r == 4 && (col == 2 || col == 4)) kw = w15r;
            if (r == 4 && col == 3) kw = 5 * w;
            if (r == 4 && col == 10) kw = w15r;
            QToolButton* b = nullptr;
            if (create) {
                b = new QToolButton(pnlWork);
                b->setObjectName(QStringLiteral("btnKey%1_%2").arg(r + 1).arg(col));
                // A click must not move the focus to the key, or the target would lose it.
                b->setFocusPolicy(Qt::NoFocus);
                // Without tracking, Qt reports moves only while a mouse button is held, and the
                // decoys would stand still over the keys.
                b->setMouseTracking(true);
                b->installEventFilter(this);
                b->setAutoRaise(false);
                connect(b, &QToolButton::clicked, this, [this, b] { KeyClick(b); });
                Buttons.push_back(b);
                FCodes.push_back(kDefaultTable[size_t(r)][size_t(c)]);
                FKeycodes.push_back(kKeycodes[size_t(r)][size_t(c)]);
                if (r == 2 && col == 1) {
                    // Caps Lock is found by its position; no patch touches this cell.
                    FCapsBtn = b;
                    b->setCheckable(true);
                }
            } else {
                b = Buttons[n];
            }
            b->setGeometry(x, y, kw, kh);
            // New buttons have no caption yet; Recaption fits theirs.
            if (!create) FitCaption(b);
            x += kw;
            ++n;
        }
    }
    FDecoyLayer->setGeometry(pnlWork->rect());
    // Buttons created after the layer are stacked above it, so it has to be raised over them.
    FDecoyLayer->raise();
    // Freshly created buttons have no style sheet yet.
    ApplyPressEffect();
}

void TfrmVirtualKbd::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    // Resize events can come before the constructor has built the layer, or from the form's own
    // size changes.
    if (FResizing || !FDecoyLayer) return;
    LayoutKeys();
    PlaceDecoys();
}

// The caller must have checked FLayout. The variant is part of the name, so a change of variant at
// the same index is noticed by Timer1Timer.
QString TfrmVirtualKbd::ActiveLayoutName() const {
    for (const TKeyboardLayoutInfo& info : FLayout->Layouts())
        if (info.Index == FLayoutIndex) return QString::fromStdString(info.Name + '(' + info.Variant + ')');
    return {};
}

// Sets FLocaleID, which Recaption uses to pick the key table, so it has to run before Recaption
// whenever FLayoutIndex changes. Without a layout service or a matching index the fallback is "EN"
// and 0x0409.
void TfrmVirtualKbd::ShowLanguage() {
    QString name = QStringLiteral("EN");
    FLocaleID = 0x0409;
    FLayoutName.clear();
    if (FLayout && FLayout->Available()) {
        for (const TKeyboardLayoutInfo& info : FLayout->Layouts())
            if (info.Index == FLayoutIndex) {
                FLocaleID = LayoutLanguageId(info.Name, info.Variant);
                FLayoutName = QString::fromStdString(info.Name + '(' + info.Variant + ')');
                // A layout named "de" shows as "DE"; longer names are cut to two letters.
                name = QString::fromStdString(info.Name).left(2).toUpper();
            }
    }
    lblLangId->setText(name);
}

// Asks the layout by the key's physical position, not by its code in FCodes, so the character
// follows the active layout even where the table is only the default one. Empty when there is no
// layout or the key gives no character with the present modifiers.
QString TfrmVirtualKbd::CharOf(int index) {
    if (!FLayout || !FLayout->Available()) return {};
    const char32_t c = FLayout->KeyChar(FLayoutIndex, FKeycodes[size_t(index)],
                                        {FShiftDown, FCtrlDown, FAltDown, FCapsDown});
    return c ? QString::fromUcs4(&c, 1) : QString();
}

// Refreshes codes, captions and checked states of all keys, and so must follow each change of the
// layout, the modifiers or Caps Lock. The index n counts the occupied cells of FTable, which match
// the buttons because patches only replace codes in occupied cells.
void TfrmVirtualKbd::Recaption() {
    if (Buttons.empty()) return;
    int charset = 1;
    FTable = vkbd::KeyTableFor(FLocaleID, &charset);
    size_t n = 0;
    for (int r = 0; r < vkbd::kRows; ++r)
        for (int c = 0; c < vkbd::kColumns; ++c) {
            const uint16_t code = FTable[size_t(r)][size_t(c)];
            if (!code || n >= Buttons.size()) continue;
            QToolButton* b = Buttons[n];
            FCodes[n] = code;
            QString caption;
            switch (code) {
                case 0x08: caption = QStringLiteral("\u2190\u2014"); break;
                case 0x0D: caption = QStringLiteral("\u21B5"); break;
                case 0x14: caption = QStringLiteral("\u21D3"); break;
                case 0x25: caption = QStringLiteral("\u2190"); break;
                case 0x26: caption = QStringLiteral("\u2191"); break;
                case 0x27: caption = QStringLiteral("\u2192"); break;
                case 0x28: caption = QStringLiteral("\u2193"); break;
                case 0x09: caption = MenuKeyCaps(mkcTab); break;
                case 0x21: caption = MenuKeyCaps(mkcPgUp); break;
                case 0x22: caption = MenuKeyCaps(mkcPgDn); break;
                case 0x23: caption = MenuKeyCaps(mkcEnd); break;
                case 0x24: caption = MenuKeyCaps(mkcHome); break;
                case 0x2E: caption = MenuKeyCaps(mkcDel); break;
                case 0x10: caption = KeyWithoutPlus(MenuKeyCaps(mkcShift)); break;
                case 0x11: caption = KeyWithoutPlus(MenuKeyCaps(mkcCtrl)); break;
                case 0x12: caption = KeyWithoutPlus(MenuKeyCaps(mkcAlt)); break;
                case kAltGr: caption = KeyWithoutPlus(MenuKeyCaps(mkcAlt)) + QStringLiteral(" Gr"); break;
                // Qt takes a single ampersand in a button text as a shortcut mark and would hide
                // it, so it is doubled; KeyClick asks CharOf again and sends the plain one.
                default: caption = CharOf(int(n)).replace(u'&', QStringLiteral("&&")); break;
            }
            b->setText(caption);
            FitCaption(b);
            // The code of a cell depends on the language, so a key that was Alt may now be AltGr,
            // and which keys can stay down is decided anew each time.
            b->setCheckable(b == FCapsBtn || code == 0x10 || code == 0x11 || code == 0x12 || code == kAltGr);
            ++n;
        }
    // Needs the new codes and the checkable flags set above.
    ShowModifierState();
    CheckCharsetWarning(charset);
}

void TfrmVirtualKbd::FitCaption(QToolButton* key) {
    // Long key names of some languages ("BildAuf") get a smaller font.
    QFont f = font();
    // Begins again from the form's font, so a caption can grow back when its key gets wider.
    key->setFont(f);
    // Shrinks in steps of half a point until the caption fits or the size reaches 5 points; a
    // caption that is still too wide then stays so.
    while (f.pointSizeF() > 5 && key->sizeHint().width() > key->width()) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        key->setFont(f);
    }
}

// Compares the charset of the active layout with that of the system's language and warns once if
// they differ. Without a target edit the flag stays unset, so the check is made again at the next
// Recaption.
void TfrmVirtualKbd::CheckCharsetWarning(int charset) {
    if (g_CharsetWarned || !FTargetEdit) return;
    int systemCharset = 1;
    const QString locale = QLocale::system().name();
    // Only the charset is wanted here; the returned table is dropped.
    vkbd::KeyTableFor(LayoutLanguageId(locale.left(2).toStdString(), std::string()), &systemCharset);
    if (systemCharset == charset) return;
    g_CharsetWarned = true;
    if (dmStorage) dmStorage->ShowBallon(FTargetEdit, ApplicationTitle(), kVirtualKeyboardTexts("IDS_0"));
}

// Sets the checked states from the flags. This also corrects Qt, which toggles a checkable button
// by itself on each click, even if the flag ended up different.
void TfrmVirtualKbd::ShowModifierState() {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const uint16_t code = FCodes[i];
        if (code == 0x10) Buttons[i]->setChecked(FShiftDown);
        // Ctrl and Alt together are AltGr. If the table has an AltGr key, that one alone lights
        // up; otherwise Ctrl and Alt both do.
        if (code == 0x11) Buttons[i]->setChecked(FCtrlDown && !(FAltDown && KeyOfCode(kAltGr)));
        if (code == 0x12) Buttons[i]->setChecked(FAltDown && !(FCtrlDown && KeyOfCode(kAltGr)));
        if (code == kAltGr) Buttons[i]->setChecked(FCtrlDown && FAltDown);
    }
    if (FCapsBtn) FCapsBtn->setChecked(FCapsDown);
}

void TfrmVirtualKbd::Beep() {
    ++FBeeps;
    QApplication::beep();
}

void TfrmVirtualKbd::ReleaseModifiers() {
    const bool any = FShiftDown || FCtrlDown || FAltDown;
    FShiftDown = FCtrlDown = FAltDown = false;
    // Relabelling all keys is skipped when no modifier was latched. Caps Lock is not touched here.
    if (any) Recaption();
}

// Handles the keys that change the state instead of typing, and returns false for any other code.
// A modifier stays latched until it is clicked again or ReleaseModifiers drops it, since a mouse
// cannot hold two keys at once.
bool TfrmVirtualKbd::LatchModifier(uint16_t code) {
    switch (code) {
        case 0x10:  // Shift
            FShiftDown = !FShiftDown;
            // Shift drops Ctrl and Alt, so Shift with AltGr is reached by clicking Shift first.
            FCtrlDown = FAltDown = false;
            break;
        case 0x11:  // Ctrl
            FCtrlDown = !FCtrlDown;
            // Releasing one half of a Ctrl and Alt pair releases the other too, as the pair acts
            // as AltGr.
            if (!FCtrlDown) FAltDown = false;
            break;
        case 0x12:  // Alt
            FAltDown = !FAltDown;
            if (!FAltDown) FCtrlDown = false;
            break;
        case kAltGr:
            if (FCtrlDown && FAltDown)
                FCtrlDown = FAltDown = false;
            else
                FCtrlDown = FAltDown = true;
            break;
        case 0x14:  // Caps Lock
            // Presses the desktop's Caps Lock and takes over the state read back from it. If the
            // press fails or the state is unknown, the keyboard keeps a state of its own and
            // simply flips it.
            if (FPressCapsLock() && FCapsLockState() >= 0)
                FCapsDown = FCapsLockState() == 1;
            else
                FCapsDown = !FCapsDown;
            // ReleaseModifiers relabels only if a modifier was latched, so the new Caps Lock state
            // needs this call.
            Recaption();
            ReleaseModifiers();
            return true;
        default: return false;
    }
    Recaption();
    return true;
}

// Sends the key to the target edit, else to the widget with the focus in the target form, else to
// the form itself. The modifiers are not released afterwards, so a latched Shift goes along with
// several arrow clicks in a row and can extend a selection.
void TfrmVirtualKbd::SendSpecialKey(uint16_t code) {
    static const std::pair<uint16_t, int> kQtKeys[] = {
        {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},   {0x0D, Qt::Key_Return}, {0x21, Qt::Key_PageUp},
        {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},   {0x24, Qt::Key_Home},   {0x25, Qt::Key_Left},
        {0x26, Qt::Key_Up},        {0x27, Qt::Key_Right}, {0x28, Qt::Key_Down},   {0x2E, Qt::Key_Delete}};
    int key = 0;
    for (const auto& [vkCode, qt] : kQtKeys)
        if (vkCode == code) key = qt;
    if (!key || !FTargetForm) return;
    QWidget* to = FTargetEdit ? FTargetEdit.data() : FTargetForm->focusWidget();
    if (!to) to = FTargetForm;
    Qt::KeyboardModifiers mods;
    // Shift is the only modifier passed on with these keys.
    if (FShiftDown) mods |= Qt::ShiftModifier;
    QKeyEvent down(QEvent::KeyPress, key, mods, key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(to, &down);
    if (to) QCoreApplication::sendEvent(to, &up);
}

// The path of a click in the embedded role: first the modifiers, then the special keys, then
// characters. Each stage returns when it has dealt with the key, so the later ones can rely on
// what the earlier ones ruled out.
void TfrmVirtualKbd::KeyClick(QToolButton* key) {
    if (FRole == TKeyboardRole::StandAlone) return KeyButtonClick(key);
    const auto it = std::find(Buttons.begin(), Buttons.end(), key);
    if (it == Buttons.end()) return;
    const size_t index = size_t(it - Buttons.begin());
    const uint16_t code = FCodes[index];
    try {
        if (key != FCapsBtn && code != 0x10 && code != 0x11 && code != 0x12 && code != kAltGr) key->setDown(false);
        // The click may have made the keyboard the active window, so the target's window is made
        // active again before it gets any event.
        if (FTargetForm && FTargetForm->isEnabled()) FTargetForm->activateWindow();
        const bool special = IsSpecial(code);
        // Without an edit there is nowhere to put a character or an editing key. Tab and Enter
        // still pass, because they can work on the form.
        if (!FTargetEdit && code != 0x09 && code != 0x0D && code != 0x14 && code != 0x10 && code != 0x11 &&
            code != 0x12 && code != kAltGr) {
            ReleaseModifiers();
            return;
        }
        if (LatchModifier(code)) {
            if (code == 0x10 || code == 0x11 || code == 0x12) activateWindow();
            return;
        }
        if (special) {
            SendSpecialKey(code);
            return;
        }
        // From here on FTargetEdit is set: the codes that were let through without an edit have
        // all returned above.
        const QString c = CharOf(int(index));
        auto* line = qobject_cast<QLineEdit*>(FTargetEdit);
        auto* plain = qobject_cast<QPlainTextEdit*>(FTargetEdit);
        auto* rich = qobject_cast<QTextEdit*>(FTargetEdit);
        const bool readOnly = (line && line->isReadOnly()) || (plain && plain->isReadOnly()) ||
                              (rich && rich->isReadOnly());
        // Events sent directly would reach a disabled or read-only edit too, so this is tested
        // first and answered with a beep.
        if (c.isEmpty() || !FTargetEdit->isEnabled() || readOnly) {
            Beep();
        } else {
            // Straight to the control, as if typed there; never through a queue or a log.
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, c);
            // Key 0 and no modifiers: the text alone carries the input, with Shift, AltGr and Caps
            // Lock already worked into it by CharOf.
            QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, c);
            QCoreApplication::sendEvent(FTargetEdit, &down);
            // Handling the press may have destroyed the edit, for instance by closing its form.
            if (FTargetEdit) QCoreApplication::sendEvent(FTargetEdit, &up);
        }
        // Latched modifiers last for one character: Shift, a, b gives "Ab" when Caps Lock is off.
        ReleaseModifiers();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "key not sent");
        Beep();
        // A failure also drops the modifiers, so the next key does not start with an old Shift.
        ReleaseModifiers();
    }
}

// Runs every 100 ms and picks up changes made outside the keyboard. Captions are redone only when
// something differs, since Recaption goes through all keys.
void TfrmVirtualKbd::Timer1Timer() {
    if (FRole == TKeyboardRole::StandAlone) KeyboardMessageHook();
    // A negative state means unknown and leaves FCapsDown as LatchModifier set it.
    if (const int caps = FCapsLockState(); caps >= 0 && (caps == 1) != FCapsDown) {
        FCapsDown = caps == 1;
        Recaption();
    }
    if (FLayout && FLayout->Available()) {
        // Another group, or another layout in the same group (as setxkbmap makes).
        const int active = FLayout->ActiveLayout();
        if (active >= 0 && (active != FLayoutIndex || ActiveLayoutName() != FLayoutName)) {
            FLayoutIndex = active;
            // Recaption needs the FLocaleID that ShowLanguage sets, so the order matters.
            ShowLanguage();
            Recaption();
        }
    }
}

// Takes over the chosen layout at once. If the desktop does not switch, the next timer tick finds
// another active layout and sets the display back.
void TfrmVirtualKbd::SelectLayout(int index) {
    FLayoutIndex = index;
    ShowLanguage();
    if (FLayout) FLayout->ActivateLayout(index);
    Recaption();
}

void TfrmVirtualKbd::tbEmulateCursorsClick() {
    EmulateCursors = !EmulateCursors;
    pnlWork->update();
    // Needed also when switching off: the repaint then draws nothing and removes the arrows.
    FDecoyLayer->update();
}

void TfrmVirtualKbd::tbDisablePressEffectClick() {
    DisablePressEffect = !DisablePressEffect;
    ApplyPressEffect();
}

// The flat look makes pressed and checked keys look like the others, so latched modifiers cannot
// be seen either. It applies only while nobody holds the effect; an empty sheet brings back the
// normal style.
void TfrmVirtualKbd::ApplyPressEffect() {
    const QString sheet = DisablePressEffect && VirtualKeyboardPressEffectHolds() == 0
                              ? QStringLiteral("QToolButton { border: 1px solid palette(mid); background: "
                                               "palette(button); } QToolButton:pressed, QToolButton:checked { "
                                               "background: palette(button); border: 1px solid palette(mid); }")
                              : QString();
    for (QToolButton* b : Buttons) b->setStyleSheet(sheet);
}

// Spreads six decoys over growing circles: an area of 495 x 171 has a diagonal of about 523, so
// the radii are 43, 86 and so on up to 258, at angles from 30 to 180 degrees.
void TfrmVirtualKbd::PlaceDecoys() {
    const QSize area = pnlWork->size();
    const double diagonal = std::hypot(double(area.width()), double(area.height()));
    const int r = int(diagonal / 2.0 / 6.0);
    for (int i = 0; i < 6; ++i) {
        FDecoys[size_t(i)].Radius = (i + 1) * r;
        FDecoys[size_t(i)].Angle = (i + 1) * 30.0;
        // Out of sight until the first mouse move gives them a real position.
        FDecoys[size_t(i)].At = QPoint(-1000, -1000);
    }
}

void TfrmVirtualKbd::DecoyMouseMove(QPoint at) {
    const int width = pnlWork->width(), height = pnlWork->height();
    const int s = DecoySize(this);
    // Below, positions are taken modulo width - s and height - s, and a span of zero would divide
    // by zero.
    if (width <= s || height <= s) return;
    auto* random = QRandomGenerator::global();
    for (TDecoy& d : FDecoys) {
        // The radius wanders by -1, 0 or 1 at each move but stays at least one arrow size away
        // from the centre.
        d.Radius = std::max(double(s), d.Radius + double(random->bounded(3) - 1));
        d.Angle += 0.5;
        const double rad = d.Angle * M_PI / 180.0;
        // The two square roots stretch the circle to the shape of the panel; their product is 1,
        // so a wide panel gains in x what it loses in y.
        const int dx = int(std::lround(std::sqrt(double(width) / height) * d.Radius * std::sin(rad)));
        const int dy = int(std::lround(std::sqrt(double(height) / width) * d.Radius * std::cos(rad)));
        // Wraps the position into the panel. With width 495, s = 32, the mouse at 100 and dx =
        // 120, the plain result -20 becomes 443. Adding one span helps only while the value is
        // less than a span below zero, as % keeps the sign in C++.
        d.At = QPoint((width + at.x() - s - dx) % (width - s), (height + at.y() - s - dy) % (height - s));
    }
    // The decoys move on even while they are switched off, so they are in place when switched on.
    if (EmulateCursors) FDecoyLayer->update();
}

std::vector<QPoint> TfrmVirtualKbd::DecoyPositions() const {
    std::vector<QPoint> out;
    for (const TDecoy& d : FDecoys) out.push_back(d.At);
    return out;
}

bool TfrmVirtualKbd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && (w == pnlWork || w->parentWidget() == pnlWork)) {
            // The local position belongs to the button under the mouse, so it is converted through
            // the screen to the panel's coordinates.
            const QPoint at = pnlWork->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            DecoyMouseMove(at);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == lblLangId) {
            popLangs->popup(global);
            // Returning true ends the event here, so the label does not handle the press as well.
            return true;
        }
        if (watched == lblSettings) {
            popSettings->popup(global);
            return true;
        }
        if (watched == Label1) {
            // The stand-alone keyboard's window is the program: closing it ends it.
            if (FRole == TKeyboardRole::StandAlone)
                close();
            else
                hide();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TfrmVirtualKbd::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        hide();
        return;
    }
    TForm::keyPressEvent(event);
}

// Follows the focus while the embedded keyboard is shown. When focus leaves the program, or goes
// to the keyboard itself, the old target is kept; otherwise a click on the keyboard would lose it.
void TfrmVirtualKbd::FocusChanged(QWidget*, QWidget* now) {
    if (!now) return;
    QWidget* form = now->window();
    if (form == this) return;
    FTargetForm = form;
    const bool edit = qobject_cast<QLineEdit*>(now) || qobject_cast<QPlainTextEdit*>(now) ||
                      qobject_cast<QTextEdit*>(now);
    // A widget of another kind clears the edit but keeps the form, so Tab and Enter still work
    // there.
    FTargetEdit = edit ? now : nullptr;
}

// Puts the keyboard to the right of the target form and moves the form only if there is not enough
// room. On a screen 1920 wide, a form from 1200 to 1800 and a keyboard of 500 give dx = -380: the
// form goes to 820 and the keyboard to 1420.
void TfrmVirtualKbd::PlaceBesideTarget() {
    if (!FTargetForm) return;
    QScreen* screen = FTargetForm->screen();
    if (!screen) return;
    QRect rect = FTargetForm->frameGeometry();
    const QRect desk = screen->geometry();
    const int dx = desk.left() + desk.width() - (rect.left() + rect.width()) - frameGeometry().width();
    const int dy = desk.top() + desk.height() - std::max(rect.top() + rect.height(), frameGeometry().height());
    if (dx < 0) rect.translate(dx, 0);
    if (dy < 0) rect.translate(0, dy);
    // Comes after the shift, so the form's upper left corner stays on the screen even if both
    // windows together are too large for it.
    rect.moveTo(std::max(rect.left(), desk.left()), std::max(rect.top(), desk.top()));
    move(rect.left() + rect.width(), rect.top());
    FTargetForm->move(rect.topLeft());
}

void TfrmVirtualKbd::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    PlaceBesideTarget();
    if (FRole == TKeyboardRole::StandAlone) StandAloneShown();
    // The test on FFocusHook prevents a second connection if the window is shown again without
    // being hidden.
    if (!FFocusHook && FRole == TKeyboardRole::Embedded)
        FFocusHook = connect(qApp, &QApplication::focusChanged, this, &TfrmVirtualKbd::FocusChanged);
    emit KeyboardShown(true);
    emit VirtualKeyboardNotices().KeyboardShown(true);
    // Moves the pointer to a random place at least 20 pixels inside the key area. The test below
    // also keeps bounded() from getting a range of zero or less.
    const QRect area = pnlWork->rect().adjusted(20, 20, -20, -20);
    if (area.width() > 0 && area.height() > 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* random = QRandomGenerator::global();
        QCursor::setPos(pnlWork->mapToGlobal(
            QPoint(area.left() + random->bounded(area.width()), area.top() + random->bounded(area.height()))));
    }
}

void TfrmVirtualKbd::hideEvent(QHideEvent* event) {
    TForm::hideEvent(event);
    if (FFocusHook) disconnect(FFocusHook);
    // Cleared so that the next showEvent connects again.
    FFocusHook = {};
    emit KeyboardShown(false);
    emit VirtualKeyboardNotices().KeyboardShown(false);
}

namespace {

// Where the placement lives: the settings file for the embedded keyboard, the
// key store, shared by the programs, for the stand-alone one.
class TPlacementStore {
public:
    explicit TPlacementStore(TKeyboardRole role) : FIni(role == TKeyboardRole::Embedded ? SettingsIni() : nullptr),
                                                   FKeys(role == TKeyboardRole::StandAlone) {}
    // False for the embedded role when there is no settings file; callers must ask before reading
    // or writing, as the methods below would otherwise turn to the key store.
    bool Usable() const { return FIni || FKeys; }
    int ReadInteger(const char* name, int def) {
        return FIni ? FIni->ReadInteger(kSection, name, def) : KeyStore().ReadInteger(kSection, name, def);
    }
    bool ReadBool(const char* name, bool def) {
        // The key store holds the switches as the numbers 1 and 0, which matches what WriteBool
        // queues.
        return FIni ? FIni->ReadBool(kSection, name, def) : KeyStore().ReadInteger(kSection, name, def ? 1 : 0) != 0;
    }
    // The settings file gets the value at once, while key store values wait in FValues until
    // Flush; without that call they are lost.
    void WriteInteger(const char* name, int value) {
        if (FIni)
            FIni->WriteInteger(kSection, name, value);
        else
            FValues.push_back({kSection, name, std::to_string(value)});
    }
    void WriteBool(const char* name, bool value) {
        if (FIni)
            FIni->WriteBool(kSection, name, value);
        else
            FValues.push_back({kSection, name, value ? "1" : "0"});
    }
    // The key store takes the values in one step.
    void Flush() {
        if (!FValues.empty()) KeyStore().WriteValues(FValues);
        FValues.clear();
    }

private:
    // Borrowed from SettingsIni and not deleted here.
    TNVIniFile* FIni;
    bool FKeys;
    std::vector<TKeyStoreValue> FValues;
};

}  // namespace

// Must run under FResizing, as it changes the size before the keys exist. Missing entries fall
// back to the present geometry and switches, so a first start keeps the constructor's values.
void TfrmVirtualKbd::LoadPlacement() {
    TPlacementStore store(FRole);
    if (!store.Usable()) return;
    TPlacementStore* ini = &store;
    try {
        const double k = vkbd::DensityFactor(logicalDpiX());
        int left = ini->ReadInteger("PosLeft", x());
        int top = ini->ReadInteger("PosTop", y());
        // Sizes are stored divided by the density factor: 660 pixels wide at factor 2 is saved as
        // 330 and comes back as 495 at factor 1.5. Positions are stored as they are.
        int w = int(std::lround(ini->ReadInteger("PosWidth", int(width() / k)) * k));
        int h = int(std::lround(ini->ReadInteger("PosHeight", int(height() / k)) * k));
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect work = s->availableGeometry();
            const QRect desk = s->virtualGeometry();
            w = std::min(w, work.width());
            h = std::min(h, work.height());
            if (left + w > desk.width()) left = desk.width() - w;
            // Tested after the right edge, so the left edge wins if the two conflict.
            if (left < desk.left()) left = desk.left();
            if (top + h > desk.height()) top = desk.height() - h;
            if (top < desk.top()) top = desk.top();
        }
        resize(w, h);
        move(left, top);
        EmulateCursors = ini->ReadBool("EmulateCursors", EmulateCursors);
        DisablePressEffect = ini->ReadBool("DisablePressEffect", DisablePressEffect);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "keyboard placement not read");
    }
}

void TfrmVirtualKbd::SavePlacement() {
    TPlacementStore store(FRole);
    if (!store.Usable()) return;
    TPlacementStore* ini = &store;
    try {
        ini->WriteInteger("PosLeft", x());
        ini->WriteInteger("PosTop", y());
        // A maximised or minimised size is not written, so the last normal size stays in the
        // store.
        if (!isMaximized() && !isMinimized()) {
            const double k = vkbd::DensityFactor(logicalDpiX());
            ini->WriteInteger("PosWidth", int(std::lround(width() / k)));
            ini->WriteInteger("PosHeight", int(std::lround(height() / k)));
        }
        ini->WriteBool("EmulateCursors", EmulateCursors);
        ini->WriteBool("DisablePressEffect", DisablePressEffect);
        // Comes last, so an exception on the way leaves the key store's old values complete.
        ini->Flush();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "keyboard placement not written");
    }
}

namespace {

void ShowEmbeddedKeyboard(QWidget* form, QWidget* edit) {
    if (!g_Keyboard) g_Keyboard = new TfrmVirtualKbd(nullptr);
    // The targets must be set before show(), because showEvent places the window beside the target
    // form.
    g_Keyboard->SetTargets(form, edit);
    g_Keyboard->show();
    if (form && form->isEnabled()) form->activateWindow();
    // Showing the keyboard can take the focus, so it is given back to the edit.
    if (edit && edit->isEnabled()) edit->setFocus();
}

void HideEmbeddedKeyboard() {
    if (!g_Keyboard) return;
    g_Keyboard->hide();
    // Deletion waits for the event loop, as this may be called from one of the keyboard's own
    // events; the destructor then saves the placement. Clearing the pointer at once makes the next
    // show build a new window.
    g_Keyboard->deleteLater();
    g_Keyboard = nullptr;
}

}  // namespace

TfrmVirtualKbd* VirtualKeyboard() {
    return g_Keyboard;
}

// Only stores the two functions; the window itself is built when Show is first called.
void InstallEmbeddedVirtualKeyboard() {
    VirtualKeyboardServices().Show = ShowEmbeddedKeyboard;
    VirtualKeyboardServices().Hide = HideEmbeddedKeyboard;
}

}  // namespace nv
