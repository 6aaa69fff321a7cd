// The compact word list: reading the shipped file (111,268 words) into it, its size, and a lookup.
// Without the shipped content a made-up list of as many lines stands in.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>

#include "rules/WordList.h"

using namespace ZedovIrod;

namespace {

const std::string& WordFile() {
    static const std::string text = [] {
        std::ifstream in(WORDGAME_SHIPPED_CONTENT "/words.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        if (!s.str().empty()) return s.str();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> length(3, 12), letter(0, 25);
        std::string made;
        for (int i = 0; i < 111268; ++i) {
            for (int k = length(random); k > 0; --k) made += static_cast<char>('a' + letter(random));
            made += '\n';
        }
        return made;
    }();
    return text;
}

void BM_WordListFromFile(benchmark::State& state) {
    size_t bytes = 0, words = 0;
    for (auto _ : state) {
        const WordList list = WordList::FromText(WordFile());
        bytes = list.MemoryBytes();
        words = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_WordListFromFile)->Unit(benchmark::kMillisecond);

// What the list was before: a set of strings (its memory is what the heap gained while it was built).
void BM_WordSetFromFile(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        std::unordered_set<std::string> set;
        set.reserve(WordFile().size() / 8 + 1);
        std::string_view text = WordFile();
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            set.insert(WordList::NormalizeLine(text.substr(start, end - start)));
            start = end + 1;
        }
        bytes = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(set);
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_WordSetFromFile)->Unit(benchmark::kMillisecond);

void BM_WordListLookup(benchmark::State& state) {
    const WordList list = WordList::FromText(WordFile());
    const std::string probes[] = {"apple", "zebra", "qzxv", "table", "running", "abc"};
    size_t i = 0, found = 0;
    for (auto _ : state) found += list.Contains(probes[i++ % 6]);
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_WordListLookup);

}  // namespace

BENCHMARK_MAIN();
