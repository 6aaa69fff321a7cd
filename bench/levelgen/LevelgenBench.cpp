// Level tool figures: building the whole shipped catalogue (inputs read, levels planned and laid out,
// files written) on two threads, and laying out one grid level of eight words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "levels/LevelKey.h"
#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/CrosswordLayout.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/OffensiveFilter.h"

using namespace LevelGen;

namespace {

struct Inputs {
    WordNet wordNet = WordNet::Load(LEVELGEN_DEFAULT_WORDNET);
    WordList words = WordList::Load(LEVELGEN_DEFAULT_WORDLISTS);
    OffensiveFilter filter = OffensiveFilter::Load(LEVELGEN_DEFAULT_BLOCKLIST, &wordNet);
    Vocabulary vocabulary = Vocabulary::Build(words, wordNet, filter, 2);
};

const Inputs& Shared() {
    static Inputs inputs;
    return inputs;
}

// The candidate words of real seven-letter levels that ask for eight words, as the catalogue plans them.
const std::vector<std::vector<std::string>>& EightWordLists() {
    static std::vector<std::vector<std::string>> lists = [] {
        ContentBuilder builder(Shared().vocabulary, 1, 1);
        LevelPlanner planner(Shared().vocabulary, 1);
        std::vector<std::vector<std::string>> out;
        auto plans = planner.Plan(std::vector<bool>(5400, false));
        for (const auto& p : plans)
            if (p.base.size() == 7 && p.candidates.size() >= 9 && out.size() < 400) out.push_back(p.candidates);
        return out;
    }();
    return lists;
}

void BM_LayoutEightWordGrid(benchmark::State& state) {
    const auto& lists = EightWordLists();
    CrosswordLayout layout;
    std::vector<double> micros;
    size_t i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Crossword c = layout.Layout(lists[i % lists.size()], 8, i);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(c);
        ++i;
    }
    std::nth_element(micros.begin(), micros.begin() + long(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["lists"] = double(lists.size());
}
BENCHMARK(BM_LayoutEightWordGrid)->Unit(benchmark::kMicrosecond);

// The whole shipped catalogue from the installed inputs, as the build step makes it, on two threads.
void BM_BuildShippedCatalogue(benchmark::State& state) {
    auto out = std::filesystem::temp_directory_path() / "levelgen_bench_content";
    size_t levels = 0;
    for (auto _ : state) {
        WordNet wordNet = WordNet::Load(LEVELGEN_DEFAULT_WORDNET);
        WordList words = WordList::Load(LEVELGEN_DEFAULT_WORDLISTS);
        OffensiveFilter filter = OffensiveFilter::Load(LEVELGEN_DEFAULT_BLOCKLIST, &wordNet);
        Vocabulary vocabulary = Vocabulary::Build(words, wordNet, filter, 2);
        ContentBuilder builder(vocabulary, 1, 2);
        Catalogue catalogue = builder.Make(5400);
        builder.Write(catalogue, out.string(), std::string(ZedovIrod::LevelKey()));
        levels = catalogue.levels.size();
    }
    state.counters["levels"] = double(levels);
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_BuildShippedCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

// Planning and laying out only (no input reading, no files), on two threads.
void BM_PlanAndLayOutCatalogue(benchmark::State& state) {
    ContentBuilder builder(Shared().vocabulary, 1, 2);
    for (auto _ : state) benchmark::DoNotOptimize(builder.Make(5400));
}
BENCHMARK(BM_PlanAndLayOutCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
