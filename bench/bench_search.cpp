// Quick search over a database of 50,000 entries in folders of 50: one
// query of two words tested against every entry and folder, as the main
// window's search walks the tree. The budget is 25 ms per query; the counter
// "budget" is that budget divided by the time taken (above 1 is within it).
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "database/model/SearchEntryEngine.h"

using namespace nv;

namespace {
constexpr int kEntries = 50000;
constexpr double kBudgetSeconds = 0.025;

const TPassFile& Database() {
    static TPassFile* db = [] {
        auto* d = new TPassFile;
        bench::FillBenchDatabase(*d, kEntries);
        return d;
    }();
    return *db;
}

int CountMatches(const TSearchEntryEngine& engine, const TInfo2Items& list) {
    int n = 0;
    for (const TInfo2Item& e : list) {
        n += CountMatches(engine, e.SubItems);
        n += engine.IsMatch(e);
    }
    return n;
}

// Each query names its case: the first word found in a field further down
// the searched texts, and a second word found nowhere, is the slowest.
void BM_QuickSearch(benchmark::State& state, const char* query) {
    const TPassFile& db = Database();
    int matches = 0;
    for (auto _ : state) {
        const TSearchEntryEngine engine(query);
        matches = CountMatches(engine, db.Passwords);
        benchmark::DoNotOptimize(matches);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["matches"] = matches;
    state.counters["budget"] = benchmark::Counter(kBudgetSeconds * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_QuickSearch, one_entry, "user4242@ site4242")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, title_words, "entry 4242")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, address_then_nothing, "example.com/account nowhere")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, nothing_nothing, "nowhere nothing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, nothing_or_nothing, "nowhere OR nothing")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
