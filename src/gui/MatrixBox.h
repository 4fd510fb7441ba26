// The random character matrix: a black field of green characters scrolling
// downwards over which the user moves the mouse while the key generator and
// the password generator collect characters. Which character is handed out
// comes from the cryptographic random source; the mouse only sets the pace.
// Characters handed out light up in the field.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>

namespace nv {

enum TCharType : unsigned { ctLowerCase, ctUpperCase, ctSpecials, ctNumbers, ctExcludeBad, ctCustomChars };
// A set of TCharType: bit 1 << type.
using TCharTypes = unsigned;
constexpr TCharTypes CharTypeBit(TCharType t) { return 1u << t; }
// A set of 8-bit character codes.
using TCustomCharSet = std::array<bool, 256>;

class TMatrixBox : public QWidget {
    Q_OBJECT
public:
    explicit TMatrixBox(QWidget* owner = nullptr);
    ~TMatrixBox() override;

    // Clears the used characters and types, redraws and starts the 50 ms animation.
    void Start();
    void Stop();
    bool Started() const { return FStarted; }
    void SetStarted(bool started) { started ? Start() : Stop(); }
    // Redraws the whole matrix at the control's size.
    void UpdateGenerator();
    // A character of the enabled types (33..126, up to 255 with custom
    // characters), excluded ones left out; with AForceNotUsed one of a type
    // not handed out yet while one is left. QChar(0) and the animation stops
    // when nothing can be handed out; otherwise the animation runs.
    QChar GetRandomChar(bool AForceNotUsed);
    // Records a character as handed out (its code modulo 256 and its types).
    void AddUsedChar(QChar AChar);

    TCharTypes CharTypes() const { return FCharTypes; }
    void SetCharTypes(TCharTypes types) { FCharTypes = types; }
    TCustomCharSet FCustomChars{};
    TCustomCharSet FBadChars{};

    TCharTypes UsedTypes() const { return FUsedTypes; }
    bool IsUsed(int code) const { return code >= 0 && code < 256 && FUsedChars[static_cast<size_t>(code)]; }
    // The character codes of the cells, row by row (for tests).
    const std::vector<uint8_t>& Cells() const { return FCells; }
    int Columns() const { return XN; }
    int Rows() const { return YN; }
    // Where a cell lies in the control.
    QRect CellRect(int column, int row) const;

signals:
    // Every mouse movement over the matrix, buttons pressed or not.
    void OnMouseMove(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Tick();
    void DrawCell(int column, int row);
    // The set of the type; ctExcludeBad has none.
    TCustomCharSet TypeSet(TCharType type) const;

    QImage FBitmap;
    QTimer FTimer;
    int FCX = 0, FCY = 0, XN = 0, YN = 0;
    std::vector<uint8_t> FCells;
    TCustomCharSet FUsedChars{};
    TCharTypes FCharTypes;
    TCharTypes FUsedTypes = 0;
    bool FStarted = false;
};

}  // namespace nv
