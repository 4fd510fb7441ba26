// Quick search over a database of 50,000 entries in folders of 50: one
// query of two words tested against every entry and folder, as the main
// window's search walks the tree. The budget is 25 ms per query; the counter
// "budget" is that budget divided by the time taken (above 1 is within it).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDatabase.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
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

// The same entries saved and read back, laid out in memory as the window
// finds a database it opened.
const TPassFile& LoadedDatabase() {
    static TPassFile* db = [] {
        TPassFile built;
        built.Loaded();
        bench::FillBenchDatabase(built, kEntries);
        TKey256 key{};
        key.fill(0x5A);
        TMemoryStream stream;
        SavePassFileToStream(stream, built, key);
        stream.SetPosition(0);
        return LoadPassFileFromStream(stream, key).release();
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
void BM_QuickSearch(benchmark::State& state, const char* query, bool loaded) {
    const TPassFile& db = loaded ? LoadedDatabase() : Database();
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

BENCHMARK_CAPTURE(BM_QuickSearch, one_entry, "user4242@ site4242", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, title_words, "entry 4242", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, address_then_nothing, "example.com/account nowhere", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, nothing_nothing, "nowhere nothing", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, nothing_or_nothing, "nowhere OR nothing", false)->Unit(benchmark::kMillisecond);
// As the window searches an opened database.
BENCHMARK_CAPTURE(BM_QuickSearch, loaded_nothing_nothing, "nowhere nothing", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickSearch, loaded_address_then_nothing, "example.com/account nowhere", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
