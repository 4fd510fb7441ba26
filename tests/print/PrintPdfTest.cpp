// The PDF file: its pages, bookmarks and text as poppler reads them, its
// mode, and a look at the pages for text outside the margins or on top of
// other text. The printer path writes through QPrinter into a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

#include "PrintSample.h"
#include "QtWait.h"
#include "TempFolder.h"
#include "gui/ReportTexts.h"
#include "print/PrintOutput.h"
#include "print/PrintReport.h"

namespace nv {
namespace {

// Runs a poppler tool to its end and returns its standard output. The checks are EXPECT because
// the fatal ASSERT macros need a function that returns void. After a failure the caller therefore
// goes on with whatever was printed, possibly nothing.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(test::kWaitMs)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& file) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(QStringLiteral("pdfinfo"), {file}));
    // -1 can never equal a real page count, so output without a Pages line fails the comparison in
    // the caller.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The bookmarks as "level:title", from poppler's XML output.
QStringList PdfOutline(const QString& file) {
    const QString xml = RunTool(QStringLiteral("pdftohtml"), {"-xml", "-stdout", "-i", "-q", file});
    QStringList out;
    // Starts below zero because the outermost outline element raises it to 0 before the first
    // item. An item A followed by a nested outline with B gives "0:A" and "1:B".
    int level = -1;
    // An item's text runs up to the next angle bracket. Of the XML escapes just the ampersand is
    // turned back below, so titles with other escaped characters would come out in their escaped
    // form.
    static const QRegularExpression tokens(QStringLiteral("<outline>|</outline>|<item[^>]*>([^<]*)</item>"));
    for (auto it = tokens.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<outline>")) ++level;
        else if (m.captured(0) == QLatin1String("</outline>")) --level;
        else out << QStringLiteral("%1:%2").arg(level).arg(m.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&")));
    }
    return out;
}

TEST(PrintPdf, EveryEntryTypeWithPagesBookmarksAndText) {
    test::TPrintSample sample;
    TPrintOptions options;
    options.DisplayFileName = QStringLiteral("/home/alice/Passwords.pswd");
    const auto doc = TPrintReport(options).GeneratePrintOut(sample.Db.Passwords);
    TempFolder folder;
    const QString file = QString::fromStdString(folder.Path() + "/report.pdf");
    WritePdfFile(*doc, file);
    // NV_PRINT_KEEP names a folder that keeps a copy to look at.
    if (qEnvironmentVariableIsSet("NV_PRINT_KEEP"))
        QFile::copy(file, qEnvironmentVariable("NV_PRINT_KEEP") + QStringLiteral("/report.pdf"));

    struct stat st {};
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Poppler's count has to match the laid-out document, which shows that writing neither adds,
    // drops nor splits a page.
    EXPECT_EQ(PdfPages(file), doc->PageCount());

    const QString root = QString::fromStdString(GetFolderName(sample.Db.Passwords));
    const QStringList outline = PdfOutline(file);
    ASSERT_EQ(outline.size(), 3) << outline.join('|').toStdString();
    EXPECT_EQ(outline[0], "0:" + root);
    // Sub-folders come before the entries of their folder, whose heading
    // stands before its first entry: both hang below the title.
    EXPECT_EQ(outline[1], "1:" + root + "\\Work\\Servers");
    EXPECT_EQ(outline[2], "1:" + root + "\\Work");

    // The text is real text, in the report's order.
    const QString text = RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    // Follows the print order: the entries of Servers first, then those of Work, and last Web mail
    // and Visa card from the root.
    const QStringList order = {root,        "Servers",   "Desktop",  "Shell",     "Support",
                               "Work",      "Office licence", "Alice Doe", "Notes", "Bank card",
                               "Secret file", "Contract",  "Web mail", "Visa card"};
    qsizetype at = -1;
    for (const QString& s : order) {
        // The search goes on behind the previous hit. A word that also stands earlier does no
        // harm: Work is already part of the heading of Servers, but here it has to be found after
        // Support. A missing word gives -1 and fails the check below.
        const qsizetype next = text.indexOf(s, at + 1);
        ASSERT_GT(next, at) << s.toStdString();
        at = next;
    }
    for (const char* s : {"Kq7#vT2m", "4111111111111111", "ABCD-EFGH", "Springfield", "alpha", "TAN #1:", "123456",
                          "Partner ID:", "Page 1 of", "Passwords.pswd"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
    EXPECT_FALSE(text.contains(QLatin1String("never shown")));
    EXPECT_FALSE(text.contains(QLatin1String("Protected")));
}

TEST(PrintPdf, AFileThatCannotBeWrittenSaysSoAndLeavesNothing) {
    test::TPrintSample sample;
    const auto doc = TPrintReport(TPrintOptions()).GeneratePrintOut(sample.Db.Passwords);
    TempFolder folder;
    // The folder "missing" is not created, so the file cannot be opened, whatever rights the user
    // has.
    const QString file = QString::fromStdString(folder.Path() + "/missing/report.pdf");
    try {
        WritePdfFile(*doc, file);
        // Reached when nothing was thrown. FAIL records the failure and leaves the test, so a
        // silent return of WritePdfFile cannot pass.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // Compares the start alone; the message may go on after the path.
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Unable to write to " + file)) << e.what();
    }
}

// Text boxes of a page, from the laid-out fonts.
std::vector<QRectF> TextBoxes(const TPrintDocument& doc, int page) {
    std::vector<QRectF> boxes;
    for (const TPrintOp& op : doc.Pages[page].Ops) {
        if (op.Kind != TPrintOp::okText) continue;
        const QFontMetricsF m(doc.Fonts[op.Font].LayoutFont());
        // An operation's From point lies on the baseline, so the box begins one ascent above it.
        // With the baseline at 100, an ascent of 12 and a descent of 4 the box covers 88 to 104.
        boxes.emplace_back(op.From.x(), op.From.y() - m.ascent(), m.horizontalAdvance(op.Text), m.ascent() + m.descent());
    }
    return boxes;
}

TEST(PrintPdf, PagesShowNoTextOutsideTheMarginsOrOnOtherText) {
    TPassFile db;
    // The texts are chosen to strain the layout: a name that wraps at its blanks, a URL with 220
    // letters in a row that has no blank to break at, a comment with a tab inside, and a file name
    // of over 200 letters.
    db.Loaded();
    TInfo2Item& e = test::AddEntry(db.Passwords, icPassword, "An entry with a rather long name that must wrap onto a "
                                                            "second line of the page somewhere");
    e.SetURL("https://example.com/" + std::string(220, 'x') + "/end");
    e.SetComment("Word " + std::string(40, 'w') + " and a tab\there, then some more words to fill the line up");
    test::AddEntry(db.Passwords, icPassword, "Second").SetLogin("bob");
    TPrintOptions options;
    options.DisplayFileName = QStringLiteral("/home/alice/") + QString(200, u'p') + QStringLiteral(".pswd");
    const auto doc = TPrintReport(options).GeneratePrintOut(db.Passwords);

    for (int page = 0; page < doc->PageCount(); ++page) {
        const std::vector<QRectF> boxes = TextBoxes(*doc, page);
        for (size_t i = 0; i < boxes.size(); ++i) {
            // One print unit of tolerance on both sides absorbs rounding in the font metrics.
            EXPECT_GE(boxes[i].left(), doc->BodyLeft() - 1);
            EXPECT_LE(boxes[i].right(), doc->BodyRight() + 1) << i;
            // Starting at i + 1 compares each pair once and never a box with itself. Both boxes
            // are shrunk by one unit on every side, so lines that merely touch are not reported as
            // overlapping.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].adjusted(1, 1, -1, -1).intersects(boxes[j].adjusted(1, 1, -1, -1)))
                    << "texts " << i << " and " << j << " overlap on page " << page + 1;
        }
    }

    // The rendered page: nothing inked in the margins.
    TempFolder folder;
    const QString file = QString::fromStdString(folder.Path() + "/look.pdf");
    WritePdfFile(*doc, file);
    const QString stem = QString::fromStdString(folder.Path() + "/look");
    // Renders page 1 alone in gray at 60 dpi. With -singlefile the tool adds no page number, so
    // the image is the stem plus ".png".
    RunTool(QStringLiteral("pdftoppm"), {"-r", "60", "-gray", "-f", "1", "-l", "1", "-png", "-singlefile", file, stem});
    const QImage image(stem + ".png");
    ASSERT_FALSE(image.isNull());
    // Pixels per print unit; the 60 has to stay equal to the resolution passed to pdftoppm.
    const double perUnit = 60.0 / kPrintUnitsPerInch;
    // The cast cuts off the fraction, and a little slack lets the soft edges of letters pass: a
    // body edge at 47.2 pixels gives 47 - 2 = 45. On the right the cut goes inwards, so one pixel
    // more is added.
    const int left = static_cast<int>(doc->BodyLeft() * perUnit) - 2;
    const int right = static_cast<int>(doc->BodyRight() * perUnit) + 3;
    int inked = 0, inBody = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Faint smoothing pixels are lighter than 160 and do not count as ink.
            const bool ink = qGray(image.pixel(x, y)) < 160;
            if (ink && (x < left || x > right)) ++inked;
            if (ink && x >= left && x <= right) ++inBody;
        }
    EXPECT_EQ(inked, 0) << "pixels inked in the margins";
    // A blank page would also have clean margins, so the body must show a fair amount of ink.
    EXPECT_GT(inBody, 500) << "the page shows the report";
}

TEST(PrintPdf, PrinterWithAFileOutput) {
    test::TPrintSample sample;
    const auto doc = TPrintReport(TPrintOptions()).GeneratePrintOut(sample.Db.Passwords);
    TempFolder folder;
    const QString file = QString::fromStdString(folder.Path() + "/printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintPages(*doc, printer);
    // The pages were laid out before the printer was known. An equal count shows that PrintPages
    // keeps them as they are and does not break them anew for the printer's paper.
    EXPECT_EQ(PdfPages(file), doc->PageCount());
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {file, "-"}).contains("Office licence"));
}

}  // namespace
}  // namespace nv
