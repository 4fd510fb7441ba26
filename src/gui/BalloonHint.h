// A balloon: a small frameless window with a bold title and a text that
// points at a place on the screen, shown after a short delay and hidden again
// after a while or on the next click.
#pragma once

#include <QFrame>
#include <QPoint>
#include <QTimer>

class QLabel;

namespace nv {

class TBalloonHint : public QFrame {
    Q_OBJECT
public:
    explicit TBalloonHint(QWidget* parent = nullptr);

    QString Title() const;
    void SetTitle(const QString& title);
    QString Description() const;
    void SetDescription(const QString& text);
    int Delay() const { return FDelay; }
    void SetDelay(int ms) { FDelay = ms; }
    int HideAfter() const { return FHideAfter; }
    void SetHideAfter(int ms) { FHideAfter = ms; }

    // Shows the balloon with its tip at the point, after Delay milliseconds.
    void ShowHint(QPoint point);
    void HideHint();
    // Where the tip of the balloon points; valid while it shows or waits to show.
    QPoint Point() const { return FPoint; }
    bool Pending() const { return FShowTimer.isActive(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Appear();

    QLabel* FTitle;
    QLabel* FText;
    QTimer FShowTimer;
    QTimer FHideTimer;
    QPoint FPoint;
    int FDelay = 100;
    int FHideAfter = 3000;
};

}  // namespace nv
