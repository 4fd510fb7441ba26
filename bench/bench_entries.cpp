// Entry trees of 100,000 entries: building, fingerprint lookups, moves and
// deep copies. The lookup counter "vs_map" is the time of the same lookups in
// a plain std::unordered_map divided by the tree's time (the index costs only
// a small factor over a bare map; a scan of the tree would be thousands of
// times slower).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/model/Info2Item.h"

using namespace nv;
using Clock = std::chrono::steady_clock;

namespace {
// Builds the same two-level tree for each benchmark, 1000 folders of 100 entries, and collects the
// entries' fingerprints in tree order. Lookups and copies build it once before their loop, since
// they leave it unchanged; the move benchmark alters it and so rebuilds it in each iteration with
// the clock paused. Item rates count entries only, not folders.
constexpr int kFolders = 1000;
constexpr int kPerFolder = 100;

void BuildTree(TInfo2Items& top, std::vector<std::string>& prints) {
    for (int f = 0; f < kFolders; ++f) {
        TInfo2Item& folder = top.Add();
        folder.SetIsGroup(true);
        folder.ID = "Folder " + std::to_string(f);
        for (int i = 0; i < kPerFolder; ++i) {
            TInfo2Item& e = folder.SubItems.Add();
            e.ID = "Entry " + std::to_string(i);
            e.SetPass("password");
            prints.push_back(e.FingerPrint());
        }
    }
}

void BM_BuildTree(benchmark::State& state) {
    for (auto _ : state) {
        TInfo2Items top;
        std::vector<std::string> prints;
        BuildTree(top, prints);
        benchmark::DoNotOptimize(top.Count());
    }
    state.SetItemsProcessed(state.iterations() * kFolders * kPerFolder);
}

void BM_FindByFinger(benchmark::State& state) {
    TInfo2Items top;
    std::vector<std::string> prints;
    BuildTree(top, prints);
    std::unordered_map<std::string, TInfo2Item*> map;
    // Filled from the tree itself, so both sides return the same pointers; they hold because the
    // tree is not changed afterwards.
    for (const std::string& p : prints) map.emplace(p, top.FindByFinger(p, true));
    double treeTime = 0, mapTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Both loops run inside the library's timing, so the reported time is their sum; the
        // separate clocks split it for the counter.
        for (const std::string& p : prints) benchmark::DoNotOptimize(top.FindByFinger(p, true));
        treeTime += std::chrono::duration<double>(Clock::now() - t0).count();
        t0 = Clock::now();
        // The result of find is dereferenced unchecked, which holds because each fingerprint in
        // prints was put into the map above.
        for (const std::string& p : prints) benchmark::DoNotOptimize(map.find(p)->second);
        mapTime += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prints.size()));
    state.counters["vs_map"] = mapTime / treeTime;
}

void BM_MoveToTrash(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that both trees can be destroyed below while the clock is paused.
        auto top = std::make_unique<TInfo2Items>();
        auto trash = std::make_unique<TInfo2Items>();
        trash->SetIsTrash(true);
        std::vector<std::string> prints;
        BuildTree(*top, prints);
        state.ResumeTiming();
        // Every tenth entry of every folder, front to back.
        for (int f = 0; f < kFolders; ++f) {
            TInfo2Items& list = (*top)[f].SubItems;
            // Each move shortens the list by one, so original entry 10 * i has slid down to index
            // 9 * i: after entries 0 and 10 have left, entry 20 stands at 18. The last index used
            // is 81, original entry 90.
            for (int i = 0; i < kPerFolder / 10; ++i) list[i * 9].SetCollection(trash.get());
        }
        benchmark::DoNotOptimize(trash->Count());
        state.PauseTiming();
        top.reset();
        trash.reset();
        state.ResumeTiming();
    }
    // Ten moves per folder make 10,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * kFolders * kPerFolder / 10);
}

void BM_AssignTree(benchmark::State& state) {
    TInfo2Items top;
    std::vector<std::string> prints;
    BuildTree(top, prints);
    for (auto _ : state) {
        // Lives inside the loop, so the time includes destroying the copy as well as making it.
        TInfo2Items copy;
        copy.Assign(top);
        benchmark::DoNotOptimize(copy.Count());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prints.size()));
}

}  // namespace

BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByFinger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveToTrash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignTree)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
