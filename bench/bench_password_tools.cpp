// The password tools per call: the strength estimate of typical passwords
// (its dictionary coverage is the costly part), a dictionary lookup, the
// substring search, and the generator building 10,000 passwords. The
// dictionary is "passwords.dic" beside the program when it was built there.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "entries/core/PasswordDictionary.h"
#include "entries/core/PasswordGenerator.h"
#include "entries/core/PasswordStrength.h"
#include "entries/core/PasswordTemplates.h"

using namespace nv;

namespace {

const TPasswordDictionary& Dictionary() {
    static const bool opened = [] {
        OpenPasswordDictionary();
        return true;
    }();
    (void)opened;
    return PasswordDictionary();
}

void BM_EstimatePasswordQuality(benchmark::State& state) {
    const std::vector<std::u16string> passwords{u"sunshine", u"Tr0ub4dor&3", u"correcthorsebatterystaple",
                                                u"aB3$eF7&hJ9(kL1)mN5*pQ7!"};
    const std::u16string& p = passwords[static_cast<size_t>(state.range(0))];
    const TPasswordDictionary& d = Dictionary();
    state.counters["dictionary"] = d.Available() ? 1 : 0;
    for (auto _ : state) {
        double seconds = 0, bits = 0, coverage = 0;
        benchmark::DoNotOptimize(EstimatePasswordQuality(p, seconds, bits, coverage, d));
    }
    state.SetLabel(std::to_string(p.size()) + " characters");
}
BENCHMARK(BM_EstimatePasswordQuality)->DenseRange(0, 3);

void BM_IsDictionaryWord(benchmark::State& state) {
    const TPasswordDictionary& d = Dictionary();
    state.counters["records"] = static_cast<double>(d.Count());
    const std::u16string words[] = {u"password", u"Sommer", u"xq7Zr2pw"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(d.IsDictionaryWord(words[i++ % 3]));
}
BENCHMARK(BM_IsDictionaryWord);

void BM_FindDictionaryWord(benchmark::State& state) {
    const TPasswordDictionary& d = Dictionary();
    const std::u16string p = u"xq7Zr2pwMonkey!9";
    for (auto _ : state) {
        std::u16string found;
        benchmark::DoNotOptimize(d.FindDictionaryWord(p, found));
    }
}
BENCHMARK(BM_FindDictionaryWord);

// 10,000 passwords of 24 characters, four classes, one candidate each, with
// the dictionary drop and the rating of the generator dialog.
void BM_Generate10000(benchmark::State& state) {
    const TPasswordDictionary& d = Dictionary();
    TGeneratorOptions o = DefaultGeneratorOptions(u"");
    o.Rounds = 1;
    const auto hasWord = [&](std::u16string_view p) {
        std::u16string found;
        return d.FindDictionaryWord(p, found);
    };
    const auto rate = [&](std::u16string_view p) {
        double s = 0, b = 0, c = 0;
        return EstimatePasswordQuality(p, s, b, c, d);
    };
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(GenerateBestPassword(o, SecureRandom(), hasWord, rate));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Generate10000)->Unit(benchmark::kMillisecond);

// The same passwords without dictionary and rating: the draws alone.
void BM_Generate10000DrawsOnly(benchmark::State& state) {
    TGeneratorOptions o = DefaultGeneratorOptions(u"");
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(GeneratePassword(o, SecureRandom()));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Generate10000DrawsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
