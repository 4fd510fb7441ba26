/*
 * Draws random characters for the generators and shows a scrolling field of unrelated random
 * cells. The class itself hands out nothing on mouse movement; it only emits OnMouseMove. A caller
 * asks GetRandomChar for a character and reports it through AddUsedChar, which feeds both the
 * highlighting and the preference for unused types. The picture is kept in FBitmap, in step with
 * FCells: UpdateGenerator rebuilds both, Tick shifts both, and paintEvent just copies the image.
 */
#include "gui/MatrixBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cstdint>

#include "base/CodePage.h"
#include "base/Random.h"

namespace nv {

namespace {

// A uniform value in lo..hi from the cryptographic source.
uint32_t SecureUniform(uint32_t lo, uint32_t hi) {
    const uint32_t n = hi - lo + 1;
    // Values from limit upwards are drawn again, since a bare modulo would favour low results. For
    // n = 94 the limit is 4294967254, a multiple of 94, so each remainder is equally likely. The
    // range must not span all 32 bits, or n would wrap to 0.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    uint32_t v = 0;
    do SecureRandomBytes(&v, sizeof v);
    while (v >= limit);
    return lo + v % n;
}

bool IsAsciiSymbol(unsigned c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

// The picture's cells show their codes as Windows-1252 characters.
QString Glyph(uint8_t code) {
    // Built once on the first call, as DrawCell needs a glyph for every cell it paints.
    // Unprintable codes get an empty string and leave their cell black.
    static const std::array<QString, 256> glyphs = [] {
        std::array<QString, 256> g;
        for (int c = 0; c < 256; ++c) {
            const QString s = QString::fromStdString(AnsiToUtf8(std::string(1, static_cast<char>(c))));
            g[static_cast<size_t>(c)] = !s.isEmpty() && s.at(0).isPrint() ? s : QString();
        }
        return g;
    }();
    return glyphs[code];
}

constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kGreen = 0xFF008000;

}  // namespace

TMatrixBox::TMatrixBox(QWidget* owner)
    : QWidget(owner),
      FCharTypes(CharTypeBit(ctLowerCase) | CharTypeBit(ctUpperCase) | CharTypeBit(ctSpecials) |
                 CharTypeBit(ctNumbers) | CharTypeBit(ctExcludeBad)) {
    setObjectName(QStringLiteral("MatrixGenerator"));
    setMinimumSize(540, 256);
    // Without tracking, Qt reports movement only while a button is pressed.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f(QStringLiteral("Lucida Console"), 10, QFont::Bold);
    f.setStyleHint(QFont::Monospace);
    setFont(f);
    // These take effect only while ctExcludeBad is among the enabled types.
    for (char c : {'"', '\'', ',', '0', '1', 'I', 'O', '`', 'l', '|'}) FBadChars[static_cast<uint8_t>(c)] = true;
    FTimer.setInterval(50);
    connect(&FTimer, &QTimer::timeout, this, &TMatrixBox::Tick);
}

TMatrixBox::~TMatrixBox() { Stop(); }

TCustomCharSet TMatrixBox::TypeSet(TCharType type) const {
    TCustomCharSet set{};
    for (unsigned c = 0; c < 256; ++c) {
        switch (type) {
            case ctLowerCase: set[c] = c >= 'a' && c <= 'z'; break;
            case ctUpperCase: set[c] = c >= 'A' && c <= 'Z'; break;
            case ctSpecials: set[c] = IsAsciiSymbol(c); break;
            case ctNumbers: set[c] = c >= '0' && c <= '9'; break;
            case ctCustomChars: set[c] = FCustomChars[c]; break;
            default: break;
        }
    }
    return set;
}

QChar TMatrixBox::GetRandomChar(bool AForceNotUsed) {
    const TCharTypes kinds = FCharTypes & ~CharTypeBit(ctExcludeBad);
    TCustomCharSet allowed{};
    bool any = false;
    for (TCharType t : {ctLowerCase, ctUpperCase, ctSpecials, ctNumbers, ctCustomChars}) {
        if (!(kinds & CharTypeBit(t))) continue;
        const TCustomCharSet s = TypeSet(t);
        for (unsigned c = 0; c < 256; ++c) allowed[c] = allowed[c] || s[c];
    }
    // Applied after the types are united, so it removes custom characters too.
    if (FCharTypes & CharTypeBit(ctExcludeBad))
        for (unsigned c = 0; c < 256; ++c)
            if (FBadChars[c]) allowed[c] = false;
    const bool custom = FCharTypes & CharTypeBit(ctCustomChars);
    // Only codes the draw can reach count.
    for (unsigned c = 33; c <= (custom ? 255u : 126u); ++c) any = any || allowed[c];
    // The draw below repeats until it hits an allowed code, so it would not end if none were in
    // reach, for example with a space (32) as the only custom character.
    if (!any) {
        Stop();
        return QChar(0);
    }
    const TCharTypes notUsed = kinds & ~FUsedTypes;
    TCustomCharSet fresh{};
    bool anyFresh = false;
    // With lower case and digits enabled and a letter already used, only digits count as fresh;
    // excluding 0 and 1 leaves 2 to 9. If no unused type has an allowed code, anyFresh stays false
    // and the whole allowed set is used.
    if (AForceNotUsed && notUsed) {
        for (TCharType t : {ctLowerCase, ctUpperCase, ctSpecials, ctNumbers, ctCustomChars}) {
            if (!(notUsed & CharTypeBit(t))) continue;
            const TCustomCharSet s = TypeSet(t);
            for (unsigned c = 33; c <= (custom ? 255u : 126u); ++c)
                if (s[c] && allowed[c]) fresh[c] = anyFresh = true;
        }
    }
    unsigned code = 0;
    // Redrawing unsuitable codes keeps the choice uniform among the suitable ones. The upper ends
    // are 33 + 222 = 255 and 33 + 93 = 126.
    do code = 33 + SecureUniform(0, custom ? 222 : 93);
    while (!allowed[code] || (anyFresh && !fresh[code]));
    // Start clears the used characters and types, so AddUsedChar for this character has to follow
    // this call.
    if (!FStarted) Start();
    return QChar(static_cast<char16_t>(code));
}

void TMatrixBox::AddUsedChar(QChar AChar) {
    const unsigned code = AChar.unicode();
    FUsedChars[code % 256] = true;
    // One character can mark several types: an "a" that is also a custom character marks both.
    if (code <= 255)
        for (TCharType t : {ctLowerCase, ctUpperCase, ctSpecials, ctNumbers, ctCustomChars})
            if (TypeSet(t)[code]) FUsedTypes |= CharTypeBit(t);
}

// On a running matrix this still clears the records and redraws; only the timer is left alone.
void TMatrixBox::Start() {
    FUsedChars.fill(false);
    FUsedTypes = 0;
    UpdateGenerator();
    if (!FStarted) {
        FTimer.start();
        FStarted = true;
    }
}

void TMatrixBox::Stop() {
    if (FStarted) FTimer.stop();
    FStarted = false;
}

void TMatrixBox::DrawCell(int column, int row) {
    const uint8_t code = FCells[static_cast<size_t>(row * XN + column)];
    QPainter p(&FBitmap);
    p.setFont(font());
    p.fillRect(column * FCX, row * FCY, FCX, FCY, Qt::black);
    // The colour is fixed when the cell is painted. AddUsedChar repaints nothing, so a character
    // lights up only in cells drawn later, such as the new top row.
    p.setPen(QColor::fromRgb(FUsedChars[code] ? kLime : kGreen));
    p.drawText(QRect(column * FCX, row * FCY, FCX, FCY), Qt::AlignLeft | Qt::AlignTop, Glyph(code));
}

void TMatrixBox::UpdateGenerator() {
    const int w = std::max(1, width()), h = std::max(1, height());
    FBitmap = QImage(w, h, QImage::Format_RGB888);
    FBitmap.fill(Qt::black);
    const QFontMetrics fm(font());
    FCX = fm.horizontalAdvance(u'W') + 8;
    FCY = fm.height() + 4;
    // Only whole cells count: at width 540 and FCX 18 there are 30 columns. Any remainder at the
    // right or bottom stays black.
    XN = w / FCX;
    YN = h / FCY;
    FCells.assign(static_cast<size_t>(XN * YN), 0);
    for (uint8_t& c : FCells) c = static_cast<uint8_t>(SecureUniform(33, 182));
    for (int r = 0; r < YN; ++r)
        for (int c = 0; c < XN; ++c) DrawCell(c, r);
    update();
}

void TMatrixBox::Tick() {
    if (XN <= 0 || YN <= 0) return;
    // One row down: the cells and the picture move with one block copy each.
    std::copy_backward(FCells.begin(), FCells.end() - XN, FCells.end());
    {
        // Only whole rows move: the strip below the last row stays black.
        QPainter p(&FBitmap);
        // Copied out first because source and target overlap. The enclosing block ends this
        // painter before DrawCell opens its own on the same image.
        const QImage above = FBitmap.copy(0, 0, XN * FCX, (YN - 1) * FCY);
        p.drawImage(0, FCY, above);
    }
    for (int c = 0; c < XN; ++c) {
        FCells[static_cast<size_t>(c)] = static_cast<uint8_t>(SecureUniform(33, 182));
        DrawCell(c, 0);
    }
    update();
}

QRect TMatrixBox::CellRect(int column, int row) const {
    return QRect(column * FCX, row * FCY, FCX, FCY);
}

void TMatrixBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(QRect(0, 0, width(), height()), FBitmap);
}

void TMatrixBox::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TMatrixBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Picks new cells for the new size; the used characters stay recorded and light up again.
    UpdateGenerator();
}

}  // namespace nv
