/*
 * Loads a finished PDF into PoDoFo, adds an outline item for each bookmark with a valid page and
 * returns the rewritten document. The bookmarks are taken in reading order: a stack of open levels
 * gives the parent, and the parent's last child decides between a first child and a next sibling.
 * PoDoFo's errors leave as Exception.
 */
#include "print/PdfOutline.h"

#include <podofo.h>

#include <utility>

#include "base/Exceptions.h"

namespace nv {

QByteArray AddPdfOutline(const QByteArray& pdf, const std::vector<TPdfBookmark>& marks) {
    using namespace PoDoFo;
    // PoDoFo writes its own messages to stdout otherwise.
    PdfError::EnableDebug(false);
    PdfError::EnableLogging(false);
    try {
        PdfMemDocument doc;
        doc.LoadFromBuffer(pdf.constData(), static_cast<long>(pdf.size()));
        PdfOutlines* outlines = doc.GetOutlines(true);
        // The open path of the tree: each level's latest bookmark, and each item's last child.
        std::vector<std::pair<int, PdfOutlineItem*>> path;
        std::vector<std::pair<PdfOutlineItem*, PdfOutlineItem*>> lastChild;
        // The reference points into lastChild and holds only until the next call adds an element,
        // so it is used and updated before that.
        auto lastOf = [&](PdfOutlineItem* parent) -> PdfOutlineItem*& {
            for (auto& p : lastChild)
                if (p.first == parent) return p.second;
            lastChild.emplace_back(parent, nullptr);
            return lastChild.back().second;
        };
        const int pageCount = doc.GetPageCount();
        for (const TPdfBookmark& m : marks) {
            if (m.Page < 0 || m.Page >= pageCount) continue;
            while (!path.empty() && path.back().first >= m.Level) path.pop_back();
            // Levels 1, 2, 2, 1 give two children below the first item, then a second top item.
            PdfOutlineItem* parent = path.empty() ? outlines : path.back().second;
            const PdfString title(reinterpret_cast<const pdf_utf8*>(m.Title.c_str()));
            const PdfDestination dest(doc.GetPage(m.Page), 0.0, m.Top, 0.0);
            PdfOutlineItem*& last = lastOf(parent);
            PdfOutlineItem* item = last ? last->CreateNext(title, dest) : parent->CreateChild(title, dest);
            last = item;
            path.emplace_back(m.Level, item);
        }
        PdfRefCountedBuffer out;
        PdfOutputDevice device(&out);
        doc.Write(&device);
        return QByteArray(out.GetBuffer(), static_cast<qsizetype>(device.GetLength()));
    } catch (const PdfError& e) {
        throw Exception(std::string("The PDF's bookmarks could not be added: ") + PdfError::ErrorMessage(e.GetError()));
    }
}

}  // namespace nv
