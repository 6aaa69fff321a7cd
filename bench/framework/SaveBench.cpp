// The cost of writing a large save: the text built on the main thread (every saveable's map, then
// the JSON text) and the write on the writer thread (a temporary file flushed to the disk and
// renamed over the old one). The save holds a record for every level played, shaped as the game's:
// found words, hint flags per word and an 8 x 8 letter grid.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/SaveValue.h"
#include "framework/SaveWriter.h"
#include "framework/UtilitiesCommon.h"

namespace {

Tolvik::SaveMap LevelRecord(int level) {
    const std::vector<std::string> words = {"TEA", "EAT", "ATE", "TEAS", "SEAT", "EATS", "EAST", "SATE"};
    Tolvik::SaveList hints;
    for (const std::string& word : words) {
        Tolvik::SaveMap flags;
        flags.Add("key", word);
        flags.Add("value", std::vector<bool>(word.size(), level % 3 == 0));
        hints.emplace_back(std::move(flags));
    }
    std::vector<std::vector<int>> grid(8, std::vector<int>(8, 0));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            grid[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                (r + c + level) % 3 == 0 ? 0 : 65 + (r * c) % 26;
    Tolvik::SaveList rows;
    for (const auto& row : grid) rows.emplace_back(row);
    Tolvik::SaveMap data;
    data.Add("found_words", words);
    data.Add("hint_indices", std::move(hints));
    data.Add("character_grid", std::move(rows));
    data.Add("extra_words", level % 5);
    data.Add("found_extra_words", std::vector<std::string>{"TAE", "SET"});
    Tolvik::SaveMap record;
    record.Add("id", std::to_string(level));
    record.Add("data", std::move(data));
    return record;
}

// The value tree of the file as the save manager gathers it from the saveables: the game's block
// with this many level records, and a small block of switches.
Tolvik::SaveMap SaveTree(int levels) {
    Tolvik::SaveList records;
    for (int i = 1; i <= levels; ++i) records.emplace_back(LevelRecord(i));
    Tolvik::SaveMap block;
    block.Add("version", 2);
    block.Add("levels", std::move(records));
    block.Add("coins", 1234);
    block.Add("game_points", 98765);
    Tolvik::SaveMap sound;
    sound.Add("is_music_on", true);
    sound.Add("is_sound_effects_on", false);
    Tolvik::SaveMap file;
    file.Add("sound_manager", std::move(sound));
    file.Add("save", std::move(block));
    return file;
}

std::string SaveText(int levels) {
    return Tolvik::Detail::UtilitiesCommon::ConvertToJsonString(Tolvik::SaveValue(SaveTree(levels)), false);
}

// Main thread: the value tree alone (what the saveables hand over).
void BM_SaveTreeBuild(benchmark::State& state) {
    for (auto _ : state) {
        Tolvik::SaveMap tree = SaveTree(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(&tree);
    }
}
BENCHMARK(BM_SaveTreeBuild)->Arg(10)->Arg(100)->Arg(1000)->Arg(5400)->Unit(benchmark::kMillisecond);

// Main thread: the maps and the text, once per write.
void BM_SaveTextBuild(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveText(levels);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveTextBuild)->Arg(10)->Arg(100)->Arg(1000)->Arg(5400)->Unit(benchmark::kMillisecond);

// Writer thread: one whole atomic write of that text, handed over and waited for.
void BM_SaveFileWrite(benchmark::State& state) {
    const std::string text = SaveText(static_cast<int>(state.range(0)));
    const char* tmp = std::getenv("TMPDIR");
    Tolvik::SaveWriter writer(std::string(tmp && *tmp ? tmp : "/tmp") + "/wordgame-save-bench.json");
    for (auto _ : state) {
        writer.Submit(text);
        writer.Wait();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveFileWrite)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
