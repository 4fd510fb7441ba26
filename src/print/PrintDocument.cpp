/*
 * Lays a report out once, as pages of drawing operations in layout units that are painted later.
 * The TPaginator constructor empties the document's pages, fonts and outline, works out the body
 * area and opens the first page, so the set-up and running texts must be in place before it.
 * Paragraphs, rules and rows share the cursor Y, which moves down the last page and returns to
 * BodyTop on a new one. Text is first wrapped to its width, then stored line by line with the
 * index of its font.
 */
#include "print/PrintDocument.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "gui/Texts.h"

namespace nv {

namespace {

// Space above and below a rule.
constexpr double kRuleGap = 1.0 * kPrintUnitsPerMm;

}  // namespace

QFont TPrintFont::LayoutFont() const {
    QFont f(Family);
    // 10 points give 10 * 1200 / 72 = 166.7, so 167 pixels of one layout unit each. The minimum of
    // 1 is there because Qt refuses a pixel size of 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(PointSize * kPrintUnitsPerPoint))));
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(StrikeOut);
    // Advances at these sizes need no hinting; without it they do not change between devices.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

TPrintFont TPrintFont::FromQFont(const QFont& font, const QColor& color) {
    TPrintFont f;
    f.Family = font.family();
    // QFont reports -1 when its size was set in pixels; 10 points then stand in.
    f.PointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    f.StrikeOut = font.strikeOut();
    f.Color = color;
    return f;
}

QFont TPrintFont::ToQFont() const {
    QFont f(Family);
    f.setPointSizeF(PointSize);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(StrikeOut);
    return f;
}

double TPageSetup::Width() const {
    const QSizeF mm = Size.size(QPageSize::Millimeter);
    // The sides swap for landscape: A4 is 210 mm wide upright and 297 mm wide on its side.
    return (Portrait ? mm.width() : mm.height()) * kPrintUnitsPerMm;
}

double TPageSetup::Height() const {
    const QSizeF mm = Size.size(QPageSize::Millimeter);
    return (Portrait ? mm.height() : mm.width()) * kPrintUnitsPerMm;
}

QString TPrintDocument::PageText(int page) const {
    return FormatText(Running.FooterPageFormat, {page, PageCount()});
}

TPaginator::TPaginator(TPrintDocument& doc) : D(doc) {
    D.Pages.clear();
    D.Outline.clear();
    D.Fonts.clear();
    const TFontInfo& running = Font(D.Running.Font);
    const double top = D.Setup.Top * kPrintUnitsPerMm;
    const double bottom = D.Setup.Height() - D.Setup.Bottom * kPrintUnitsPerMm;
    // Header: one line, then half a line of space. Footer: a rule, the line
    // of the file name and the page, and an empty line.
    D.BodyTop = top + running.Height * 1.5;
    D.BodyBottom = bottom - 2 * running.Height - 2 * kRuleGap;
    // Wide margins on small paper could leave no body at all, so four running lines are the
    // minimum. The footer is drawn from BodyBottom and moves down with it.
    if (D.BodyBottom - D.BodyTop < running.Height * 4) D.BodyBottom = D.BodyTop + running.Height * 4;
    NewPage();
}

// Measures a font on first use and finds it again later. FFonts and D.Fonts grow together, so
// Index fits both. The reference points into a vector and holds only until a call adds another
// font.
const TPaginator::TFontInfo& TPaginator::Font(const TPrintFont& font) {
    // Colour is part of the comparison: one face in two colours takes two entries, and painting
    // takes the text colour from the entry.
    for (const auto& f : FFonts)
        if (f.first == font) return f.second;
    TFontInfo info;
    info.Index = static_cast<int>(D.Fonts.size());
    info.Font = font.LayoutFont();
    const QFontMetricsF m(info.Font);
    info.Ascent = m.ascent();
    info.Height = m.height() + m.leading();
    D.Fonts.push_back(font);
    FFonts.emplace_back(font, info);
    return FFonts.back().second;
}

double TPaginator::LineHeight(const TPrintFont& font) {
    return Font(font).Height;
}

void TPaginator::NewPage() {
    D.Pages.emplace_back();
    Y = D.BodyTop;
}

void TPaginator::KeepSpace(double height) {
    // A page that is still empty is kept, since a new one would offer no more room and a block
    // taller than the body would leave a blank page.
    if (Y > D.BodyTop && Y + height > D.BodyBottom) NewPage();
}

std::vector<QString> TPaginator::Wrap(const QString& text, const TFontInfo& font, double width) {
    std::vector<QString> lines;
    QString all = text;
    // Pairs go first; otherwise the next replacement would turn one line end into two breaks.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    all.replace(u'\r', u'\n');
    all.replace(u'\t', QLatin1String("    "));
    const QFontMetricsF m(font.Font);
    for (const QString& paragraph : all.split(u'\n')) {
        // A blank line stays as an empty string so that it takes up height. Empty text therefore
        // gives one line, not none.
        if (paragraph.isEmpty()) {
            lines.emplace_back();
            continue;
        }
        if (m.horizontalAdvance(paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font.Font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width is what breaks the line, so it must be set before the start and length are
            // read.
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
            lines.push_back(part);
        }
        layout.endLayout();
    }
    return lines;
}

void TPaginator::Text(double x, double top, const QString& text, const TFontInfo& font) {
    if (text.isEmpty()) return;
    TPrintOp op;
    op.Kind = TPrintOp::okText;
    op.Font = font.Index;
    op.From = QPointF(x, top + font.Ascent);
    op.Text = text;
    D.Pages.back().Ops.push_back(std::move(op));
}

void TPaginator::Paragraph(const QString& text, const TPrintFont& font, int outlineLevel, bool underline) {
    const TFontInfo& f = Font(font);
    const double width = D.BodyRight() - D.BodyLeft();
    bool first = true;
    for (const QString& line : Wrap(text, f, width)) {
        if (Y + f.Height > D.BodyBottom) NewPage();
        // Recorded after the page break above, so a heading moved to the next page gets the page
        // and height where its first line stands.
        if (first && outlineLevel >= 0)
            D.Outline.push_back({text.simplified(), outlineLevel, D.PageCount() - 1, Y});
        first = false;
        Text(D.BodyLeft(), Y, line, f);
        Y += f.Height;
    }
    if (underline) Rule();
}

void TPaginator::Rule(bool dashed) {
    if (Y + 2 * kRuleGap > D.BodyBottom) {
        NewPage();
        return;  // the page break parts the blocks already
    }
    TPrintOp op;
    op.Kind = dashed ? TPrintOp::okDashedLine : TPrintOp::okLine;
    op.From = QPointF(D.BodyLeft(), Y + kRuleGap);
    op.To = QPointF(D.BodyRight(), Y + kRuleGap);
    D.Pages.back().Ops.push_back(std::move(op));
    Y += 2 * kRuleGap;
}

void TPaginator::SetColumns(std::vector<double> parts) {
    Columns = std::move(parts);
}

void TPaginator::Row(const std::vector<QString>& cells, const TPrintFont& font) {
    const TFontInfo& f = Font(font);
    const double width = D.BodyRight() - D.BodyLeft();
    // A small gap keeps a cell's text off the next column.
    const double gap = 2 * kPrintUnitsPerMm;
    std::vector<std::vector<QString>> wrapped;
    std::vector<double> xs;
    double x = D.BodyLeft();
    size_t lineCount = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const double part = i < Columns.size() ? Columns[i] : 1.0;
        const bool last = i + 1 == cells.size();
        // With parts 0.25 and 0.75 on A4 with the default margins, the text is 175 mm wide: the
        // first cell wraps at 43.75 - 2 = 41.75 mm, the second starts at 43.75 mm and has 131.25
        // mm. A cell without a column part gets the full width.
        const double cellWidth = std::max(1.0, part * width - (last ? 0 : gap));
        wrapped.push_back(Wrap(cells[i], f, cellWidth));
        xs.push_back(x);
        x += part * width;
        lineCount = std::max(lineCount, wrapped.back().size());
    }
    // Goes line by line across the cells, so that they break to the next page together and stay
    // side by side.
    for (size_t line = 0; line < lineCount; ++line) {
        if (Y + f.Height > D.BodyBottom) NewPage();
        for (size_t i = 0; i < wrapped.size(); ++i)
            if (line < wrapped[i].size()) Text(xs[i], Y, wrapped[i][line], f);
        Y += f.Height;
    }
}

}  // namespace nv
