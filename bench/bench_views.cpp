// The main window's entry list: showing a folder of 10,000 entries, that is
// the model's reset with its sort and the first paint of the list, offscreen.
// The counter "vs_reset" is the reset alone divided by the whole.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeView>

#include <chrono>
#include <string>

#include "database/model/PassFile.h"
#include "mainwindow/EntryListModel.h"

using namespace nv;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kEntries = 10000;

void Fill(TPassFile& db) {
    db.Loaded();
    TInfo2Item& folder = db.Passwords.Add();
    folder.SetIsGroup(true);
    folder.ID = "Big folder";
    for (int i = 0; i < kEntries; ++i) {
        TInfo2Item& e = folder.SubItems.Add();
        e.ID = "Entry " + std::to_string(i);
        e.SetLogin("user" + std::to_string(i));
        e.SetURL("https://site" + std::to_string(i) + ".example");
        e.SetPass("password");
        e.Importance = i % 3;
        e.SetInfoClass(static_cast<TInfoClass>(i % 4));
    }
}

// groupMode and sort column as arguments: the defaults are grouping by type and importance.
void BM_ShowFolder(benchmark::State& state) {
    TPassFile db;
    Fill(db);
    TInfo2Items& items = db.Passwords.GetItems(0).SubItems;
    TEntryListModel model;
    model.SetPassFile(&db);
    model.SetSortOrder(static_cast<int>(state.range(1)), Qt::AscendingOrder);
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    QPixmap target(view.size());
    double resetTime = 0, total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        model.PopulateEntries(items, static_cast<int>(state.range(0)), false);
        for (int r = 0; r < model.rowCount(); ++r)
            if (!model.Item(model.index(r, 0))) view.expand(model.index(r, 0));
        const auto t1 = Clock::now();
        view.render(&target);
        const auto t2 = Clock::now();
        resetTime += std::chrono::duration<double>(t1 - t0).count();
        total += std::chrono::duration<double>(t2 - t0).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters["vs_reset"] = total > 0 ? resetTime / total : 0;
    state.counters["rows"] = model.Total();
}

}  // namespace

BENCHMARK(BM_ShowFolder)
    ->Args({gmType, ecImportance})
    ->Args({gmNone, ecImportance})
    ->Args({gmNone, ecDescription})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
