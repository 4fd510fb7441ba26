#include "gui/MatrixBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cstdint>
#include <string_view>

#include "base/Random.h"

namespace nv {

namespace {

// Characters that are easily taken for one another.
constexpr char16_t kLookAlikes[] = u"Il1|O0o`'";

// A uniform index below n from the cryptographic source.
int SecureIndex(int n) {
    if (n <= 1) return 0;
    const uint32_t limit = UINT32_MAX - UINT32_MAX % static_cast<uint32_t>(n);
    uint32_t v = 0;
    do SecureRandomBytes(&v, sizeof v);
    while (v >= limit);
    return static_cast<int>(v % static_cast<uint32_t>(n));
}

}  // namespace

unsigned CharClassOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') return TMatrixBox::ccUpper;
    if (u >= 'a' && u <= 'z') return TMatrixBox::ccLower;
    if (u >= '0' && u <= '9') return TMatrixBox::ccDigits;
    if (u >= 33 && u <= 126) return TMatrixBox::ccSymbols;
    return 0;
}

TMatrixBox::TMatrixBox(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("MatrixGenerator"));
    setMinimumSize(540, 256);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f(QStringLiteral("Lucida Console"), 10, QFont::Bold);
    f.setStyleHint(QFont::Monospace);
    setFont(f);
    FAnimation.setInterval(50);
    connect(&FAnimation, &QTimer::timeout, this, &TMatrixBox::Animate);
}

QString TMatrixBox::Candidates(unsigned classes) const {
    QString s;
    for (char16_t u = 33; u <= 126; ++u) {
        const QChar c(u);
        if (!(CharClassOf(c) & classes)) continue;
        if (std::u16string_view(kLookAlikes).find(u) != std::u16string_view::npos) continue;
        s.append(c);
    }
    return s;
}

QChar TMatrixBox::GetRandomChar(bool forceNewClass) {
    unsigned classes = FClasses;
    if (forceNewClass && (classes & ~FUsedClasses)) classes &= ~FUsedClasses;
    const QString chars = Candidates(classes);
    return chars.isEmpty() ? QChar(u'?') : chars.at(SecureIndex(static_cast<int>(chars.size())));
}

void TMatrixBox::AddUsedChar(QChar c) {
    if (!FUsedChars.contains(c)) FUsedChars.append(c);
    FUsedClasses |= CharClassOf(c);
    update();
}

void TMatrixBox::Start() {
    FUsedChars.clear();
    FUsedClasses = 0;
    UpdateGenerator();
    FAnimation.start();
}

void TMatrixBox::UpdateGenerator() {
    const QFontMetrics fm(font());
    const int cellW = fm.horizontalAdvance(u'W') + 4;
    const int cellH = fm.height() + 2;
    FColumns = std::max(1, width() / cellW);
    FRows = std::max(1, height() / cellH);
    const QString chars = Candidates(FClasses);
    FCells.resize(static_cast<size_t>(FColumns * FRows));
    for (QChar& c : FCells) c = chars.at(Random(static_cast<int32_t>(chars.size())));
    update();
}

void TMatrixBox::Animate() {
    // The picture only: a few cells change each step.
    if (FCells.empty()) return;
    const QString chars = Candidates(FClasses);
    for (int i = 0; i < 8; ++i)
        FCells[static_cast<size_t>(Random(static_cast<int32_t>(FCells.size())))] =
            chars.at(Random(static_cast<int32_t>(chars.size())));
    update();
}

void TMatrixBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (FCells.empty()) return;
    const int cellW = width() / FColumns;
    const int cellH = height() / FRows;
    for (int r = 0; r < FRows; ++r) {
        for (int c = 0; c < FColumns; ++c) {
            const QChar ch = FCells[static_cast<size_t>(r * FColumns + c)];
            p.setPen(FUsedChars.contains(ch) ? QColor(255, 255, 255) : QColor(0, 190, 0));
            p.drawText(QRect(c * cellW, r * cellH, cellW, cellH), Qt::AlignCenter, QString(ch));
        }
    }
}

void TMatrixBox::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TMatrixBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateGenerator();
}

}  // namespace nv
