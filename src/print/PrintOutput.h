// The pages of a report on a device: painted for the preview and a printer,
// and written as a PDF file whose headings become its bookmarks.
#pragma once

#include <QByteArray>
#include <QString>

class QPainter;
class QPrinter;

namespace nv {

struct TPrintDocument;

// Paints one 0-based page (its body, header and footer) with the painter at
// the given resolution in dots per inch, the origin at the paper's corner.
void RenderPage(QPainter& painter, const TPrintDocument& doc, int page, double dpiX, double dpiY);

// Prints the 1-based pages from..to (0, 0: all) on the printer, which takes
// the report's paper and orientation. Raises Exception when the printer
// cannot be started.
void PrintPages(const TPrintDocument& doc, QPrinter& printer, int from = 0, int to = 0);

// The PDF of the pages with the outline as bookmarks; the text stays text.
// Raises Exception when the PDF cannot be made.
QByteArray PdfBytes(const TPrintDocument& doc);

// Writes the PDF over the file through a temporary file beside it (mode
// 0600, flushed, then renamed): a report holds secrets in clear. Raises
// Exception "Unable to write to %s" when it cannot be written.
void WritePdfFile(const TPrintDocument& doc, const QString& fileName);

}  // namespace nv
