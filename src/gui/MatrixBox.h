// The random character matrix: a black field of changing characters over
// which the user moves the mouse while the key generator (and the password
// generators) collect characters. Which character is taken comes from the
// cryptographic random source; the mouse only sets the pace.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace nv {

class TMatrixBox : public QWidget {
    Q_OBJECT
public:
    enum TCharClass : unsigned { ccUpper = 1, ccLower = 2, ccDigits = 4, ccSymbols = 8, ccAll = 15 };

    explicit TMatrixBox(QWidget* owner = nullptr);

    // Clears the used characters and classes, redraws and starts the 50 ms animation.
    void Start();
    // Redraws the whole matrix at the control's size.
    void UpdateGenerator();
    // A random character (33 to 126) of the enabled classes, look-alikes left
    // out; with forceNewClass one of a class not yet used, while one is left.
    QChar GetRandomChar(bool forceNewClass);
    // Marks the character as used and records its class.
    void AddUsedChar(QChar c);

    unsigned UsedClasses() const { return FUsedClasses; }
    const QString& UsedChars() const { return FUsedChars; }

signals:
    // Every mouse movement over the matrix, buttons pressed or not.
    void OnMouseMove(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Animate();
    QString Candidates(unsigned classes) const;

    unsigned FClasses = ccAll;
    unsigned FUsedClasses = 0;
    QString FUsedChars;
    std::vector<QChar> FCells;
    int FColumns = 0;
    int FRows = 0;
    QTimer FAnimation;
};

// The class of a character (one of TMatrixBox::TCharClass), 0 for none.
unsigned CharClassOf(QChar c);

}  // namespace nv
