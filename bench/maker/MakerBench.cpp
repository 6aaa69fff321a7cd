// Puzzle maker figures over the shipped content: reading the definitions file, looking a word up in it,
// making a puzzle of ten words, and writing and reading its share code.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>

#include "levels/WordDefinitions.h"
#include "maker/PuzzleMaker.h"
#include "maker/ShareCode.h"
#include "rules/WordList.h"

using namespace ZedovIrod;

namespace {

// The whole file goes into one string, byte for byte because of the binary mode; a file that can't
// be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Members are initialised in the order they are declared, so the text must stay above the
// definitions read from it, and the maker must come last because it takes both lists.
struct Shipped {
    WordList words = WordList::FromText(ReadFile(WORDGAME_SHIPPED_CONTENT "/words.txt"));
    std::string definitionsText = ReadFile(WORDGAME_SHIPPED_CONTENT "/definitions.txt");
    WordDefinitions definitions = *WordDefinitions::FromText(definitionsText);
    PuzzleMaker maker{words, definitions};
};

// Built on the first call and shared by the benchmarks from then on, so the content is read from
// disk once per run.
const Shipped& Content() {
    static const Shipped shipped;
    return shipped;
}

// Every word can be spelled from the letters of "planet", so the ten share plenty of letters to
// cross on.
const std::vector<std::string> kTen = {"planet", "plan", "lent", "pant", "net",
                                       "ten",    "ant",  "pet",  "tap",  "plate"};

}  // namespace

static void BM_ReadDefinitions(benchmark::State& state) {
    const std::string& text = Content().definitionsText;
    for (auto _ : state) {
        auto read = WordDefinitions::FromText(text);
        benchmark::DoNotOptimize(read);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadDefinitions)->Unit(benchmark::kMillisecond);

// Words drawn from the whole list, found and not found alike; an inflected form resolves its base.
static void BM_FindDefinition(benchmark::State& state) {
    const Shipped& c = Content();
    std::vector<std::string> probes;
    std::mt19937 rng(7);
    // The fixed seed draws the same 4096 probes for a given word list, which keeps runs
    // comparable; a word may be drawn more than once.
    for (int i = 0; i < 4096; ++i) probes.emplace_back(c.words[rng() % c.words.size()]);
    size_t i = 0, found = 0;
    for (auto _ : state) {
        const auto entry = c.definitions.Find(probes[i++ % probes.size()]);
        found += entry.has_value();
        benchmark::DoNotOptimize(entry);
    }
    // kAvgIterations divides the total by the iterations, so the counter is the share of lookups
    // that found an entry: 3 hits in 4 lookups show as 0.75.
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindDefinition)->Unit(benchmark::kMicrosecond);

static void BM_MakeTenWords(benchmark::State& state) {
    for (auto _ : state) {
        auto made = Content().maker.Make("Ten", kTen);
        benchmark::DoNotOptimize(made);
    }
}
BENCHMARK(BM_MakeTenWords)->Unit(benchmark::kMillisecond);

static void BM_CodeRoundTrip(benchmark::State& state) {
    // Made once before the loop, so that the timing covers encoding and decoding but not the
    // making of the puzzle.
    const MadePuzzle puzzle = *Content().maker.Make("Ten", kTen);
    size_t length = 0;
    for (auto _ : state) {
        const auto code = EncodeShareCode(puzzle, Content().maker);
        const auto back = DecodeShareCode(*code, Content().maker);
        length = code->size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["code_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_CodeRoundTrip)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
