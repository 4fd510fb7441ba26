/*
 * Draws a tooltip-like balloon whose tip points at a given screen position. ShowHint stores the
 * point and starts the show timer, Appear sizes and places the window and starts the hide timer,
 * and HideHint stops both timers. Placement and painting share FPoint: Appear may shift the body
 * to keep it on the screen, and paintEvent works out from the final position where the tip
 * belongs.
 */
#include "gui/BalloonHint.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {
constexpr int kTip = 8;  // height of the tip above the body
}

TBalloonHint::TBalloonHint(QWidget* parent) : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("BalloonHint1"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    // The labels draw with WindowText, so it takes the tooltip text colour to suit the ToolTipBase
    // body that paintEvent fills.
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("BalloonTitle"));
    // Plain text, so markup characters in a title or description are shown as they are.
    FTitle->setTextFormat(Qt::PlainText);
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("BalloonText"));
    FText->setTextFormat(Qt::PlainText);
    FText->setWordWrap(true);
    FText->setMaximumWidth(360);
    auto* layout = new QVBoxLayout(this);
    // The top margin is 8 + 8 = 16, which keeps the labels below the strip where the tip is drawn.
    layout->setContentsMargins(10, 8 + kTip, 10, 8);
    layout->setSpacing(4);
    layout->addWidget(FTitle);
    layout->addWidget(FText);

    FShowTimer.setSingleShot(true);
    FHideTimer.setSingleShot(true);
    connect(&FShowTimer, &QTimer::timeout, this, &TBalloonHint::Appear);
    connect(&FHideTimer, &QTimer::timeout, this, &TBalloonHint::HideHint);
}

QString TBalloonHint::Title() const {
    return FTitle->text();
}

void TBalloonHint::SetTitle(const QString& title) {
    FTitle->setText(title);
    // An empty title hides its label, so the layout leaves no blank line above the text.
    FTitle->setVisible(!title.isEmpty());
}

QString TBalloonHint::Description() const {
    return FText->text();
}

void TBalloonHint::SetDescription(const QString& text) {
    FText->setText(text);
}

void TBalloonHint::ShowHint(QPoint point) {
    FPoint = point;
    // The countdown of a balloon shown earlier must not hide the new one.
    FHideTimer.stop();
    if (FDelay > 0)
        FShowTimer.start(FDelay);
    else
        Appear();
}

void TBalloonHint::Appear() {
    // The size has to be current before width() is used below.
    adjustSize();
    // The tip sits near the left edge of the body, so the body opens to the right
    // of the point; it stays on the screen the point lies on.
    QPoint topLeft(FPoint.x() - 2 * kTip, FPoint.y());
    if (QScreen* screen = QGuiApplication::screenAt(FPoint)) {
        const QRect area = screen->availableGeometry();
        // With a tip at x = 1900, a screen from 0 to 1919 and a width of 300, the left edge goes
        // from 1884 to 1919 - 300 = 1619. The inner max keeps the upper limit from falling below
        // the lower one when the balloon is wider than the screen.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
    }
    move(topLeft);
    show();
    raise();
    // With zero or less, the balloon stays until a click or HideHint.
    if (FHideAfter > 0) FHideTimer.start(FHideAfter);
}

void TBalloonHint::HideHint() {
    // Stopping the show timer also cancels a balloon that is still waiting to appear.
    FShowTimer.stop();
    FHideTimer.stop();
    hide();
}

void TBalloonHint::mousePressEvent(QMouseEvent*) {
    HideHint();
}

void TBalloonHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels.
    const QRectF body = QRectF(rect()).adjusted(0.5, kTip + 0.5, -0.5, -0.5);
    // Gives 16 for a balloon that was not shifted; in the example in Appear it is 1900 - 1619 =
    // 281. The limits keep the tip clear of the rounded corners.
    const qreal tipX = std::clamp<qreal>(FPoint.x() - x(), 2.0 * kTip, body.right() - 2.0 * kTip);
    QPainterPath path;
    path.addRoundedRect(body, 5, 5);
    QPainterPath tip;
    // The tip's base reaches one pixel into the body, so the two shapes overlap and unite into a
    // single outline.
    tip.moveTo(tipX - kTip, body.top() + 1);
    tip.lineTo(tipX, 0.5);
    tip.lineTo(tipX + kTip, body.top() + 1);
    tip.closeSubpath();
    path = path.united(tip);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(palette().color(QPalette::ToolTipBase));
    p.drawPath(path);
}

}  // namespace nv
