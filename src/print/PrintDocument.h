// The pages of a printed report, laid out once and drawn on any device: the
// preview, a printer and a PDF file get the same pages. TPaginator lays out
// text, rules and two-column rows onto pages of a given size and margins,
// breaking lines and pages as it goes, and records the headings' outline;
// the running header and footer are drawn when a page is painted, once the
// page count is known.
//
// Coordinates are layout units of 1/1200 inch from the paper's top-left
// corner; fonts are sized in those units, so measuring and drawing agree
// on every device.
#pragma once

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QString>

#include <vector>

namespace nv {

constexpr double kPrintUnitsPerInch = 1200.0;
constexpr double kPrintUnitsPerMm = kPrintUnitsPerInch / 25.4;
constexpr double kPrintUnitsPerPoint = kPrintUnitsPerInch / 72.0;

// A font as the report uses it: the family, size in points, style and colour.
struct TPrintFont {
    QString Family;
    double PointSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
    // The font sized in layout units.
    QFont LayoutFont() const;
    static TPrintFont FromQFont(const QFont& font, const QColor& color = Qt::black);
    QFont ToQFont() const;
    bool operator==(const TPrintFont&) const = default;
};

struct TPrintOp {
    enum TKind { okText, okLine, okDashedLine } Kind = okText;
    int Font = -1;       // into TPrintDocument::Fonts, for Text
    QPointF From, To;    // Text: From is the baseline's start
    QString Text;
};

struct TPrintPage {
    std::vector<TPrintOp> Ops;
};

// A heading of the outline (a PDF's bookmarks): level 0 the title, deeper
// levels below the last heading of a lower level.
struct TOutlineItem {
    QString Title;
    int Level = 0;
    int Page = 0;  // 0-based
    double Y = 0;  // top of the heading
};

struct TPageSetup {
    QPageSize Size = QPageSize(QPageSize::A4);
    bool Portrait = true;
    // Millimetres.
    double Left = 20, Top = 15, Right = 15, Bottom = 15;
    // Page width and height in layout units.
    double Width() const;
    double Height() const;
};

// What every page shows around the report: the header's two texts and the
// footer's left text; the footer's right text has "%d of %d" style place
// holders for the page number and count.
struct TRunningTexts {
    QString HeaderLeft, HeaderRight, FooterLeft, FooterPageFormat;
    TPrintFont Font;
};

struct TPrintDocument {
    TPageSetup Setup;
    TRunningTexts Running;
    QString Caption;  // the document's title (the PDF's metadata)
    std::vector<TPrintFont> Fonts;
    std::vector<TPrintPage> Pages;
    std::vector<TOutlineItem> Outline;
    // Top and bottom of the body area, between the header and the footer.
    double BodyTop = 0, BodyBottom = 0;
    double BodyLeft() const { return Setup.Left * kPrintUnitsPerMm; }
    double BodyRight() const { return Setup.Width() - Setup.Right * kPrintUnitsPerMm; }
    int PageCount() const { return static_cast<int>(Pages.size()); }
    // The footer's page text of a 1-based page.
    QString PageText(int page) const;
};

class TPaginator {
public:
    // Starts the first page of the document, whose set-up and running texts are set.
    explicit TPaginator(TPrintDocument& doc);
    TPaginator(const TPaginator&) = delete;
    TPaginator& operator=(const TPaginator&) = delete;

    // A paragraph wrapped to the text width; an outline level >= 0 records it
    // as a heading; underline: a rule under it.
    void Paragraph(const QString& text, const TPrintFont& font, int outlineLevel = -1, bool underline = false);
    void Rule(bool dashed = false);
    // Column widths as parts of the text width (0.25, 0.75); none: no columns.
    void SetColumns(std::vector<double> parts);
    // One row of the columns, each cell wrapped to its column; a row taller
    // than the space left goes on line by line on the next pages.
    void Row(const std::vector<QString>& cells, const TPrintFont& font);
    // Starts a new page when less than height is left on this one.
    void KeepSpace(double height);
    // The height of one line of the font.
    double LineHeight(const TPrintFont& font);
    void NewPage();

private:
    struct TFontInfo {
        int Index;
        double Ascent, Height;
        QFont Font;
    };
    const TFontInfo& Font(const TPrintFont& font);
    // The lines of a text wrapped to a width.
    std::vector<QString> Wrap(const QString& text, const TFontInfo& font, double width);
    void Text(double x, double top, const QString& text, const TFontInfo& font);

    TPrintDocument& D;
    double Y = 0;
    std::vector<double> Columns;
    std::vector<std::pair<TPrintFont, TFontInfo>> FFonts;
};

}  // namespace nv
