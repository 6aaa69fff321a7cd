// Level tool figures: building the whole shipped catalogue (inputs read, levels planned and laid out,
// files written) on two threads, and laying out one grid level of eight words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "crossword/CrosswordLayout.h"
#include "levels/LevelKey.h"
#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/OffensiveFilter.h"

using namespace LevelGen;
using namespace Crosswords;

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
        LevelPlanner planner(Shared().vocabulary, 1, 2);
        std::vector<std::vector<std::string>> out;
        auto plans = planner.Plan(std::vector<bool>(5400, false));
        for (const auto& p : plans)
            if (p.base.size() == 7 && p.candidates.size() >= 9 && out.size() < 400)
                out.push_back(p.candidates);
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
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(c);
        ++i;
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["lists"] = static_cast<double>(lists.size());
}
BENCHMARK(BM_LayoutEightWordGrid)->Unit(benchmark::kMicrosecond);

// Eight-word sets like the shipped grid levels' (the eight words the attempts keep of each list
// above), every one to be placed: the attempts against the beam search, per layout, with how
// whole, dense and crossed the grids come out. Arg 0: the attempts (Layout), 1: the beam (LayoutWhole).
void BM_LayoutEightWordSet(benchmark::State& state) {
    static const std::vector<std::vector<std::string>> sets = [] {
        std::vector<std::vector<std::string>> out;
        CrosswordLayout layout;
        for (size_t i = 0; i < EightWordLists().size(); ++i) {
            Crossword c = layout.Layout(EightWordLists()[i], 8, i);
            if (c.words.size() < 8) continue;
            std::vector<std::string> words;
            for (const auto& p : c.words) words.push_back(p.word);
            out.push_back(std::move(words));
        }
        return out;
    }();
    CrosswordLayout layout;
    std::vector<double> micros;
    double placed = 0, given = 0, density = 0, crossings = 0, whole = 0;
    size_t i = 0;
    for (auto _ : state) {
        const auto& words = sets[i % sets.size()];
        auto start = std::chrono::steady_clock::now();
        Crossword c = state.range(0) == 0 ? layout.Layout(words, i) : layout.LayoutWhole(words, i);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        placed += static_cast<double>(c.words.size());
        given += static_cast<double>(words.size());
        whole += c.words.size() == words.size() && c.Faults().empty();
        density += c.Density();
        crossings += static_cast<double>(c.Crossings()) / static_cast<double>(c.words.size());
        ++i;
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["placed"] = placed / given;
    state.counters["whole_and_connected"] = whole / static_cast<double>(i);
    state.counters["density"] = density / static_cast<double>(i);
    state.counters["crossings_per_word"] = crossings / static_cast<double>(i);
}
BENCHMARK(BM_LayoutEightWordSet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(400);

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
        Catalogue catalogue = builder.Build(5400, out.string(), std::string(ZedovIrod::LevelKey()));
        builder.Write(catalogue, out.string());
        levels = catalogue.levels.size();
    }
    state.counters["levels"] = static_cast<double>(levels);
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_BuildShippedCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

// Planning and laying out only (no input reading, no files): levels asked for, threads. The
// vocabulary runs out before 20,000 levels; "levels" counts what was made.
void BM_PlanAndLayOutCatalogue(benchmark::State& state) {
    ContentBuilder builder(Shared().vocabulary, 1, static_cast<int>(state.range(1)));
    size_t made = 0;
    for (auto _ : state) made = builder.Make(static_cast<int>(state.range(0))).levels.size();
    state.counters["levels"] = static_cast<double>(made);
}
BENCHMARK(BM_PlanAndLayOutCatalogue)
    ->Args({5400, 2})
    ->Args({5000, 2})
    ->Args({5000, 8})
    ->Args({20000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The planner alone, over the whole vocabulary: candidate lists of every base worked out once (on the
// given threads), then the levels chosen in order.
void BM_PlanCatalogue(benchmark::State& state) {
    std::vector<bool> isList(static_cast<size_t>(state.range(0)), false);
    for (auto _ : state) {
        LevelPlanner planner(Shared().vocabulary, 1, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(planner.Plan(isList));
    }
}
BENCHMARK(BM_PlanCatalogue)->Args({5400, 1})->Args({5400, 2})->Unit(benchmark::kMillisecond)->Iterations(3);

// Authors' lists of 12 to 20 words from the vocabulary (words sharing letters, not one letter set),
// laid out with a grid that may grow to 20 x 20 (0: the growing search, 1: the quick list layout):
// time per list, and how whole, dense and crossed.
void BM_LayoutAuthorList(benchmark::State& state) {
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> out;
        const auto& targets = Shared().vocabulary.Targets();
        std::vector<const TargetWord*> common;
        for (const auto& t : targets)
            if (t.tier == 10 && t.word.size() >= 4 && t.word.size() <= 8) common.push_back(&t);
        uint64_t x = 7;
        for (int list = 0; list < 100; ++list) {
            std::vector<std::string> words;
            size_t n = 12 + static_cast<size_t>(list % 9);
            while (words.size() < n) {
                x = x * 6364136223846793005ull + 1442695040888963407ull;
                const std::string& w = common[static_cast<size_t>(x >> 33) % common.size()]->word;
                if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
            }
            out.push_back(std::move(words));
        }
        return out;
    }();
    CrosswordLayout layout;
    std::vector<double> micros;
    double placed = 0, density = 0, crossings = 0, given = 0, whole = 0;
    size_t i = 0;
    for (auto _ : state) {
        const auto& words = lists[i % lists.size()];
        auto start = std::chrono::steady_clock::now();
        Crossword c =
            state.range(0) == 0 ? layout.LayoutGrowing(words, 20, i) : layout.LayoutList(words, 20, i);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        placed += static_cast<double>(c.words.size());
        given += static_cast<double>(words.size());
        whole += c.words.size() == words.size() && c.Faults().empty();
        density += c.Density();
        crossings += static_cast<double>(c.Crossings()) / static_cast<double>(c.words.size());
        ++i;
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["placed"] = placed / given;
    state.counters["whole_and_connected"] = whole / static_cast<double>(i);
    state.counters["density"] = density / static_cast<double>(i);
    state.counters["crossings_per_word"] = crossings / static_cast<double>(i);
}
BENCHMARK(BM_LayoutAuthorList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
