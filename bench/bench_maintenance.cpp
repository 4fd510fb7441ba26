// The maintenance searches over a database of 50,000 entries in folders of
// 50: the advanced search with a wildcard name, a user-name substring and an
// attachment bound, and the duplicate search by user name, password and
// address, where every tenth entry shares one user name and every hundredth
// a password. The budget is 0.5 s per search; the counter "budget" is that
// budget divided by the time taken (above 1 is within it).
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "entries/core/EntrySearch.h"

using namespace nv;

namespace {
constexpr int kEntries = 50000;
constexpr double kBudgetSeconds = 0.5;

TPassFile& Database() {
    static TPassFile* db = [] {
        auto* d = new TPassFile;
        bench::FillBenchDatabase(*d, kEntries);
        int n = 0;
        for (TInfo2Item& folder : d->Passwords)
            for (TInfo2Item& e : folder.SubItems) {
                if (n % 10 == 0) e.SetLogin("shared@example.com");
                if (n % 100 == 0) e.SetPass("Summer2024!");
                ++n;
            }
        return d;
    }();
    return *db;
}

void Report(benchmark::State& state, size_t found) {
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["found"] = static_cast<double>(found);
    state.counters["budget"] = benchmark::Counter(kBudgetSeconds * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void BM_AdvancedSearch(benchmark::State& state, const char* description, const char* user, bool attachments) {
    TPassFile& db = Database();
    TAdvancedSearchCriteria c;
    c.Description = description;
    c.UserName = user;
    c.AttachmentsOn = attachments;
    size_t found = 0;
    for (auto _ : state) {
        std::vector<TInfo2Item*> rows;
        AdvancedSearch(db.Passwords, c, rows);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    Report(state, found);
}

void BM_FindDuplicates(benchmark::State& state, bool user, bool pass, bool url, bool all) {
    TPassFile& db = Database();
    const TDuplicateCriteria c{user, pass, url, all};
    size_t found = 0;
    for (auto _ : state) {
        std::vector<TDuplicateGroup> groups;
        FindDuplicates(db.Passwords, c, true, {}, groups);
        found = 0;
        for (const TDuplicateGroup& g : groups) found += g.Items.size();
        benchmark::DoNotOptimize(groups.data());
    }
    Report(state, found);
}

}  // namespace

BENCHMARK_CAPTURE(BM_AdvancedSearch, name_mask, "Entry 4*2", "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdvancedSearch, name_mask_and_user, "*42*", "USER4", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdvancedSearch, user_then_nothing, "", "example.com", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindDuplicates, user_and_password, true, true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindDuplicates, user_or_password_or_url, true, true, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindDuplicates, password, false, true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
