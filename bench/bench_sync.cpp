// The synchronisation of two databases of 10,000 entries with 1,000
// differences (500 changed on one side, 250 only there, 250 only here): the
// comparison alone, and the dialog up to its first paint, offscreen.
// Budget: 1 s to the dialog.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTreeView>

#include <memory>

#include "BenchDatabase.h"
#include "database/model/PassFile.h"
#include "session/Session.h"
#include "sync/SyncDialog.h"

using namespace nv;

namespace {

constexpr int kEntries = 10000;

struct TPair {
    TSession Open, Other;
    TSyncSide OpenSide{Open}, OtherSide{Other};
    TPair() {
        auto open = std::make_unique<TPassFile>();
        bench::FillBenchDatabase(*open, kEntries);
        auto other = std::make_unique<TPassFile>();
        // The same entries under the same fingerprints, then the differences.
        for (int f = 0; f < open->Passwords.Count(); ++f) open->Passwords[f].AssignTo(other->Passwords.Add());
        int n = 0;
        for (int f = 0; f < other->Passwords.Count(); ++f) {
            TInfo2Items& list = other->Passwords[f].SubItems;
            for (int i = list.Count() - 1; i >= 0; --i, ++n) {
                if (n % 20 == 0)
                    list[i].SetPass("changed");
                else if (n % 40 == 1)
                    list.Delete(i);
            }
        }
        for (int i = 0; i < 250; ++i) open->Passwords[0].SubItems.Add().ID = "New here " + std::to_string(i);
        Open.Open(std::move(open));
        Other.Open(std::move(other));
    }
};

void BM_CompareDatabases(benchmark::State& state) {
    TPair pair;
    size_t rows = 0;
    for (auto _ : state) rows = BuildSyncRows(*pair.Other.WorkingFile(), *pair.Open.WorkingFile()).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CompareDatabases)->Unit(benchmark::kMillisecond);

void BM_SyncDialogShown(benchmark::State& state) {
    TPair pair;
    for (auto _ : state) {
        TfrmSyncFiles form;
        form.Load(pair.OpenSide, pair.OtherSide);
        form.show();
        QPixmap target(form.size());
        form.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_SyncDialogShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
