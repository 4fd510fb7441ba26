// Quick search over a database of 50,000 entries in folders of 50: one
// query of two words tested against every entry and folder, as the main
// window's search walks the tree. The window searches with the index of the
// searched texts, which it builds at the first search after an unlock and
// brings up to date before every search; the engine alone, decrypting every
// entry's texts, is the yardstick in the same run. The budget is 12 ms per
// query; the counter "budget" is that budget divided by the time taken
// (above 1 is within it).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDatabase.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/model/SearchEntryEngine.h"
#include "database/model/SearchIndex.h"

using namespace nv;

namespace {
constexpr int kEntries = 50000;
constexpr double kBudgetSeconds = 0.012;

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

void Report(benchmark::State& state, int matches) {
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["matches"] = matches;
    state.counters["budget"] = benchmark::Counter(kBudgetSeconds * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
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
    Report(state, matches);
}

// As the window searches: the index built once before, brought up to date
// (nothing changed) and used by the engine at every query.
void BM_IndexedSearch(benchmark::State& state, const char* query, bool loaded) {
    const TPassFile& db = loaded ? LoadedDatabase() : Database();
    TSearchIndex index;
    index.Sync(db);
    int matches = 0;
    for (auto _ : state) {
        index.Sync(db);
        TSearchEntryEngine engine(query);
        engine.UseIndex(&index);
        matches = CountMatches(engine, db.Passwords);
        benchmark::DoNotOptimize(matches);
    }
    Report(state, matches);
    state.counters["rows"] = static_cast<double>(index.RowCount());
    state.counters["text_bytes"] = static_cast<double>(index.TextBytes());
}

// The index's build at the first search after an unlock, and its bringing
// up to date before each search when nothing changed.
void BM_IndexBuild(benchmark::State& state, bool loaded) {
    const TPassFile& db = loaded ? LoadedDatabase() : Database();
    TSearchIndex index;
    for (auto _ : state) {
        index.Clear();
        index.Sync(db);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["rows"] = static_cast<double>(index.RowCount());
}

void BM_IndexSync(benchmark::State& state, bool loaded) {
    const TPassFile& db = loaded ? LoadedDatabase() : Database();
    TSearchIndex index;
    index.Sync(db);
    for (auto _ : state) index.Sync(db);
    state.SetItemsProcessed(state.iterations() * kEntries);
}

}  // namespace

#define NV_SEARCH_CASES(bm)                                                                              \
    BENCHMARK_CAPTURE(bm, one_entry, "user4242@ site4242", false)->Unit(benchmark::kMillisecond);        \
    BENCHMARK_CAPTURE(bm, title_words, "entry 4242", false)->Unit(benchmark::kMillisecond);              \
    BENCHMARK_CAPTURE(bm, address_then_nothing, "example.com/account nowhere", false)                    \
        ->Unit(benchmark::kMillisecond);                                                                 \
    BENCHMARK_CAPTURE(bm, nothing_nothing, "nowhere nothing", false)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(bm, nothing_or_nothing, "nowhere OR nothing", false)->Unit(benchmark::kMillisecond); \
    /* As the window searches an opened database. */                                                     \
    BENCHMARK_CAPTURE(bm, loaded_nothing_nothing, "nowhere nothing", true)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bm, loaded_address_then_nothing, "example.com/account nowhere", true)              \
        ->Unit(benchmark::kMillisecond);

NV_SEARCH_CASES(BM_QuickSearch)
NV_SEARCH_CASES(BM_IndexedSearch)
BENCHMARK_CAPTURE(BM_IndexBuild, loaded, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IndexSync, loaded, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
