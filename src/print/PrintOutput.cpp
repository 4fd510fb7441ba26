/*
 * Paints the finished pages through one routine, RenderPage, so that a printer and a PDF differ
 * only in scale. PrintPages sends a range of pages to a printer. PdfBytes builds the PDF in memory
 * and adds bookmarks from the outline, and WritePdfFile puts those bytes on disk through a
 * temporary file and a rename. The document is only read here, so its layout must be complete
 * before, not least because the footer shows the page count.
 */
#include "print/PrintOutput.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "gui/Texts.h"
#include "print/PdfOutline.h"
#include "print/PrintDocument.h"
#include "print/PrintTexts.h"

namespace nv {

namespace {

// Used above and below the footer's rule. TPaginator keeps two such gaps and two running lines
// free under the body, so this must match its kRuleGap; the footer text fills one of the lines and
// the other stays blank.
constexpr double kFooterGap = 1.0 * kPrintUnitsPerMm;

void DrawRunning(QPainter& p, const TPrintDocument& doc, int page) {
    const TRunningTexts& r = doc.Running;
    const QFont font = r.Font.LayoutFont();
    const QFontMetricsF m(font);
    p.setFont(font);
    p.setPen(QPen(r.Font.Color));
    const double left = doc.BodyLeft(), right = doc.BodyRight();
    const double headerBase = doc.Setup.Top * kPrintUnitsPerMm + m.ascent();
    p.drawText(QPointF(left, headerBase), r.HeaderLeft);
    p.drawText(QPointF(right - m.horizontalAdvance(r.HeaderRight), headerBase), r.HeaderRight);
    const double rule = doc.BodyBottom + kFooterGap;
    p.setPen(QPen(r.Font.Color, 0.2 * kPrintUnitsPerMm));
    p.drawLine(QPointF(left, rule), QPointF(right, rule));
    p.setPen(QPen(r.Font.Color));
    const double footerBase = rule + kFooterGap + m.ascent();
    const QString pageText = doc.PageText(page + 1);
    // The page text is measured first and keeps its full width; the left text is shortened in the
    // middle to leave 5 mm between them.
    p.drawText(QPointF(left, footerBase), m.elidedText(r.FooterLeft, Qt::ElideMiddle,
                                                          (right - left) - m.horizontalAdvance(pageText) - 5 * kPrintUnitsPerMm));
    p.drawText(QPointF(right - m.horizontalAdvance(pageText), footerBase), pageText);
}

// The folder's own file name for the temporary file beside the target.
std::string TempTemplate(const std::string& target) {
    // The temporary file must share the target's folder, because a rename cannot cross file
    // systems. An empty folder part becomes the current folder, and mkstemp needs the six X at the
    // end.
    const std::string folder = ExtractFilePath(target);
    return JoinPath(folder.empty() ? std::string(".") : folder, "." + ExtractFileName(target) + ".XXXXXX");
}

[[noreturn]] void RaiseWriteError(const QString& fileName, int code) {
    QString text = FormatText(PrintText("txtUnableToWrite"), {fileName});
    // A code of 0 leaves the system's reason out.
    if (code) text += QStringLiteral("\n") + QString::fromLocal8Bit(std::strerror(code));
    throw Exception(text.toStdString());
}

}  // namespace

void RenderPage(QPainter& p, const TPrintDocument& doc, int page, double dpiX, double dpiY) {
    if (page < 0 || page >= doc.PageCount()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // From here on coordinates are layout units: at 600 dpi the factor is 0.5, so 1200 units
    // become 600 dots, one inch.
    p.scale(dpiX / kPrintUnitsPerInch, dpiY / kPrintUnitsPerInch);
    std::vector<QFont> fonts;
    fonts.reserve(doc.Fonts.size());
    for (const TPrintFont& f : doc.Fonts) fonts.push_back(f.LayoutFont());
    int current = -1;
    for (const TPrintOp& op : doc.Pages[page].Ops) {
        switch (op.Kind) {
            case TPrintOp::okText:
                if (op.Font != current && op.Font >= 0 && op.Font < static_cast<int>(fonts.size())) {
                    current = op.Font;
                    p.setFont(fonts[current]);
                    p.setPen(QPen(doc.Fonts[current].Color));
                }
                p.drawText(op.From, op.Text);
                break;
            case TPrintOp::okLine:
            case TPrintOp::okDashedLine: {
                QPen pen(Qt::black, 0.2 * kPrintUnitsPerMm);
                if (op.Kind == TPrintOp::okDashedLine) pen.setStyle(Qt::DashLine);
                p.setPen(pen);
                p.drawLine(op.From, op.To);
                // The rule changed the pen, so the next text must set its font and colour again
                // even if its font is the same.
                current = -1;
                break;
            }
        }
    }
    DrawRunning(p, doc, page);
    p.restore();
}

void PrintPages(const TPrintDocument& doc, QPrinter& printer, int from, int to) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(doc.Setup.Size, doc.Setup.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                      QMarginsF(0, 0, 0, 0)));
    printer.setDocName(doc.Caption);
    // Pages count from 1 and both ends are included; 0 leaves an end open. Of 8 pages, 0 to 0
    // prints 1 to 8, and 3 to 20 prints 3 to 8.
    if (from <= 0) from = 1;
    if (to <= 0 || to > doc.PageCount()) to = doc.PageCount();
    QPainter painter;
    if (!painter.begin(&printer)) throw Exception(PrintText("txtPrinterFailed").toStdString());
    for (int page = from; page <= to; ++page) {
        // Starting the painter already opens the first page, so a new one is asked for only from
        // the second on.
        if (page > from && !printer.newPage()) throw Exception(PrintText("txtPrinterFailed").toStdString());
        RenderPage(painter, doc, page - 1, printer.logicalDpiX(), printer.logicalDpiY());
    }
    if (!painter.end()) throw Exception(PrintText("txtPrinterFailed").toStdString());
}

QByteArray PdfBytes(const TPrintDocument& doc) {
    QByteArray bytes;
    {
        // The block ends the painter, writer and buffer before the bytes are read, so the PDF is
        // complete by then.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(kPrintUnitsPerInch));
        writer.setPageLayout(QPageLayout(doc.Setup.Size,
                                         doc.Setup.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                         QMarginsF(0, 0, 0, 0)));
        writer.setTitle(doc.Caption);
        writer.setCreator(doc.Running.HeaderRight);
        QPainter painter;
        if (!painter.begin(&writer)) throw Exception("The PDF writer did not start.");
        for (int page = 0; page < doc.PageCount(); ++page) {
            if (page > 0) writer.newPage();
            RenderPage(painter, doc, page, kPrintUnitsPerInch, kPrintUnitsPerInch);
        }
        painter.end();
    }
    if (doc.Outline.empty()) return bytes;
    std::vector<TPdfBookmark> marks;
    marks.reserve(doc.Outline.size());
    // PDF heights run upwards from the bottom edge in points. On upright A4, 841.9 points high, a
    // heading at Y = 1000 units lies 60 points down, so its bookmark goes to 781.9.
    const double heightPt = doc.Setup.Height() / kPrintUnitsPerPoint;
    for (const TOutlineItem& o : doc.Outline)
        marks.push_back({o.Title.toStdString(), o.Level, o.Page, heightPt - o.Y / kPrintUnitsPerPoint});
    return AddPdfOutline(bytes, marks);
}

void WritePdfFile(const TPrintDocument& doc, const QString& fileName) {
    // Built before the temporary file exists, so an exception here leaves nothing on disk.
    const QByteArray bytes = PdfBytes(doc);
    const std::string target = fileName.toStdString();
    std::string temp = TempTemplate(target);
    // Replaces the X characters in temp itself, which then holds the real name for the rename.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) RaiseWriteError(fileName, errno);
    int code = 0;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // Set before the first byte is written: only the owner may read the file, and the rename
    // carries this mode to the target.
    if (::fchmod(fd, 0600) != 0) code = errno;
    while (!code && left > 0) {
        // A write may take only part of the data; the loop goes on with the rest and repeats a
        // call that a signal interrupted.
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            code = errno;
            break;
        }
        data += n;
        left -= n;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!code && ::fsync(fd) != 0) code = errno;
    // Closes even after a failure, but keeps the first error as the one to report.
    if (::close(fd) != 0 && !code) code = errno;
    if (!code && ::rename(temp.c_str(), target.c_str()) != 0) code = errno;
    // An existing target is still as it was, since only a successful rename replaces it. The error
    // was saved in code because unlink may change errno.
    if (code) {
        ::unlink(temp.c_str());
        RaiseWriteError(fileName, code);
    }
}

}  // namespace nv
