// Times the printed report of the benchmark's database: the layout of its
// pages and the PDF with bookmarks, against the budget of 10 s for 10,000
// entries on one core.
//
//     QT_QPA_PLATFORM=offscreen build/bin/nv_bench_print [--entries N] [--out file.pdf]
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "BenchDatabase.h"
#include "print/PrintOutput.h"
#include "print/PrintReport.h"

int main(int argc, char** argv) {
    int entries = 10000;
    std::string out = "/tmp/nv_bench_print.pdf";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--entries")) entries = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    }
    QApplication app(argc, argv);
    nv::TPassFile db;
    nv::bench::FillBenchDatabase(db, entries);
    db.Loaded();
    QElapsedTimer timer;
    timer.start();
    const auto doc = nv::TPrintReport(nv::TPrintOptions()).GeneratePrintOut(db.Passwords);
    const double layoutMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    nv::WritePdfFile(*doc, QString::fromStdString(out));
    const double pdfMs = timer.nsecsElapsed() / 1e6;
    const double total = (layoutMs + pdfMs) / 1000.0;
    std::printf("entries=%d pages=%d bookmarks=%zu layout_ms=%.1f pdf_ms=%.1f total_s=%.2f budget_s=10 %s\n", entries,
                doc->PageCount(), doc->Outline.size(), layoutMs, pdfMs, total, total <= 10 ? "within" : "over");
    return total <= 10 ? 0 : 1;
}
