// Bookmarks added to a finished PDF: the outline tree of its headings.
#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace nv {

struct TPdfBookmark {
    std::string Title;  // UTF-8
    int Level = 0;      // a deeper level goes below the last bookmark of a lower one
    int Page = 0;       // 0-based
    double Top = 0;     // points from the page's bottom edge
};

// The PDF with the bookmarks as its outline. Raises Exception when the PDF
// cannot be read or written.
QByteArray AddPdfOutline(const QByteArray& pdf, const std::vector<TPdfBookmark>& marks);

}  // namespace nv
