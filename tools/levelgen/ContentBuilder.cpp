#include "tools/levelgen/ContentBuilder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "crossword/LetterSet.h"
#include "tools/levelgen/Background.h"
#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/ParallelFor.h"
#include "tools/levelgen/ReadyCount.h"
#include "tools/levelgen/SeedHash.h"

namespace LevelGen {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

uint64_t LevelSeed(uint64_t seed, int number) {
    uint64_t x = seed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(number) << 17) ^ 0xD1B54A32D192ED03ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    return x ^ (x >> 31);
}

void WriteFile(const fs::path& path, const std::string& text) {
    // Binary mode keeps a newline as one byte on every platform, so the files come out the same
    // everywhere.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Coins grow slowly along the game: none in the first levels, then one, up to four late.
int GridCoins(int number) {
    // Levels 1 to 3 get none, 4 to 1499 one, 1500 to 2999 two, 3000 to 4499 three and later ones
    // four.
    return number < 4 ? 0 : std::min(4, 1 + number / 1500);
}
int ListCoinWords(int number) {
    // One word from level 4 on and two from level 3000 on.
    return number < 4 ? 0 : std::min(2, 1 + number / 3000);
}

}  // namespace

// Keeps a reference to the vocabulary, which must outlive the builder. A thread count of zero or
// less becomes 1.
ContentBuilder::ContentBuilder(const Vocabulary& vocab, uint64_t seedValue, int threadCount)
    : vocabulary(vocab), seed(seedValue), threads(std::max(1, threadCount)) {}

std::string ContentBuilder::LevelPath(const PackShape& pack, const CategoryShape& category, int index) {
    return std::string(kLevelFolder) + "/" + pack.packName + "/" + category.displayName + "/stage" +
           std::to_string(index + 1);
}

LevelContent ContentBuilder::Finish(const PlannedLevel& plan) const {
    std::mt19937_64 rng(LevelSeed(seed, plan.number));
    LevelContent level;
    level.number = plan.number;

    level.letters = Crosswords::LetterSet::Shuffled(Upper(plan.base), rng);

    std::vector<std::string> chosen;
    Crossword grid;
    if (!plan.list) {
        // The layout keeps what crosses best; should that leave more than a third of the answers
        // rare, the rarest spare candidates go, one at a time, and the grid is laid out again.
        std::vector<std::string> candidates = plan.candidates;
        auto isRare = [&](const std::string& w) {
            const TargetWord* t = vocabulary.Target(w);
            return t && t->tier > LevelPlanner::kCommonTier;
        };
        for (;;) {
            grid = layout.Layout(candidates, plan.wantedWords, LevelSeed(seed ^ 0x5bd1e995u, plan.number));
            size_t rare = 0;
            for (const auto& p : grid.words) rare += isRare(p.word);
            if (rare * 3 <= grid.words.size()) break;
            auto last = std::find_if(candidates.rbegin(), candidates.rend() - 1, isRare);
            if (last == candidates.rend() - 1) break;
            candidates.erase(std::next(last).base());
        }
        if (grid.words.size() >= 3 || grid.words.size() >= plan.wantedWords) {
            level.rows = grid.rows;
            level.cols = grid.cols;
            for (const auto& p : grid.words) chosen.push_back(p.word);
        } else {
            level.list = true;  // too few words cross: show them as a list instead
        }
    } else {
        level.list = true;
    }
    if (level.list)
        chosen.assign(plan.candidates.begin(),
                      plan.candidates.begin() + long(std::min({plan.wantedWords, plan.candidates.size(),
                                                               LevelPlanner::kMostListWords})));

    for (size_t i = 0; i < chosen.size(); ++i) {
        LevelWord w;
        const TargetWord* t = vocabulary.Target(chosen[i]);
        if (t) w.definition = t->definition;
        w.placement = level.list ? Placement{chosen[i], 0, 0, false} : grid.words[i];
        w.placement.word = Upper(w.placement.word);
        level.words.push_back(std::move(w));
    }
    LevelFile::SortWords(level.words);
    ClueText::Fill(level.words);

    if (level.list) {
        // Coins on a few short words: every letter of such a word pays.
        int coinWords = std::min(ListCoinWords(plan.number), static_cast<int>(level.words.size()) - 1);
        for (int k = 0; k < coinWords; ++k) level.words[static_cast<size_t>(k)].awardCoins = true;
    } else {
        // Coins on a few distinct cells, each listed by one word passing it.
        std::vector<std::pair<size_t, int>> cells;  // (word, letter) of every cell, once
        std::set<std::pair<int, int>> seen;
        for (size_t w = 0; w < level.words.size(); ++w)
            for (size_t i = 0; i < level.words[w].placement.word.size(); ++i)
                if (seen.insert({level.words[w].placement.RowAt(i), level.words[w].placement.ColAt(i)})
                        .second)
                    cells.push_back({w, static_cast<int>(i)});
        int coins = std::min(GridCoins(plan.number), static_cast<int>(cells.size()) / 4);
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int k = 0; k < coins; ++k)
            level.words[cells[static_cast<size_t>(k)].first].coinIndices.push_back(
                cells[static_cast<size_t>(k)].second);
        for (auto& w : level.words) std::sort(w.coinIndices.begin(), w.coinIndices.end());
    }
    return level;
}

Catalogue ContentBuilder::Make(int totalLevels, const LevelSink& made) const {
    Catalogue catalogue;
    catalogue.packs = CatalogueShape::Make(totalLevels);
    std::vector<bool> isList;
    for (const auto& pack : catalogue.packs)
        for (const auto& category : pack.categories)
            for (int i = 0; i < category.levelFiles; ++i) isList.push_back(i % kListEvery == kListAt);

    // The pictures depend only on the packs: each is drawn on a thread of its own beside the
    // planning and layout, so that none of them waits for another (one picture takes about as long
    // as the whole layout on eight cores).
    std::vector<std::future<std::vector<uint8_t>>> painting;
    for (size_t i = 0; i < catalogue.packs.size(); ++i)
        painting.push_back(std::async(std::launch::async, [this, i, scene = catalogue.packs[i].scene] {
            return Background::Picture(scene, seed + i);
        }));

    // The levels are laid out while the planner goes on choosing: a level waits for its own plan
    // only. The caller's thread plans, then lays out beside the others.
    LevelPlanner planner(vocabulary, seed, threads);
    std::vector<PlannedLevel> plans(isList.size());
    catalogue.levels.resize(isList.size());
    ReadyCount ready;
    std::atomic<size_t> next{0};
    // The first error the sink throws; it is thrown again once every thread is done, and no level
    // is handed on after it.
    std::mutex failureLock;
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    auto layOutOne = [&](size_t i) {
        const LevelContent level = Finish(plans[i]);
        plans[i] = {};  // its candidates are not needed again
        if (made && !failed) try {
                made(i, level);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
                failed = true;
            }
        LevelOutline& outline = catalogue.levels[i];
        outline.list = level.list;
        outline.letters = level.letters;
        for (const auto& w : level.words) outline.answers.push_back(w.placement.word);
    };
    auto layOut = [&] {
        for (size_t i = next++; ready.Wait(i); i = next++) layOutOne(i);
    };
    size_t planned = 0;
    const size_t mostWaiting = kWaitingPlans * static_cast<size_t>(threads);
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t) workers.emplace_back(layOut);
        planner.Plan(isList, [&](PlannedLevel plan) {
            plans[planned] = std::move(plan);
            ready.Publish(++planned);
            // Far ahead of the layout, the planner lays out the oldest waiting level itself, so
            // that the plans held stay few however long the catalogue.
            for (size_t i = next.load(); i + mostWaiting < planned;)
                if (next.compare_exchange_weak(i, i + 1)) {
                    layOutOne(i);
                    i = next.load();
                }
        });
        ready.Close();
        layOut();
    }  // joins
    if (failure) std::rethrow_exception(failure);
    catalogue.levels.resize(planned);

    // Should the vocabulary run short, the last categories end early.
    int remaining = static_cast<int>(planned);
    for (auto& pack : catalogue.packs)
        for (auto& category : pack.categories) {
            category.levelFiles = std::min(category.levelFiles, remaining);
            remaining -= category.levelFiles;
        }
    for (auto& pack : catalogue.packs)
        std::erase_if(pack.categories, [](const CategoryShape& c) { return c.levelFiles <= 0; });
    std::erase_if(catalogue.packs, [](const PackShape& p) { return p.categories.empty(); });

    for (auto& picture : painting) catalogue.backgrounds.push_back(picture.get());
    catalogue.backgrounds.resize(catalogue.packs.size());  // the packs kept are the first ones
    return catalogue;
}

Catalogue ContentBuilder::Build(int totalLevels, const std::string& outDir, const std::string& key) const {
    fs::path root(outDir);
    fs::create_directories(root);
    fs::remove(root / "game.json");
    // Only the folders this tool owns are cleared, so stale levels of a longer earlier build vanish.
    fs::remove_all(root / kLevelFolder);
    fs::remove_all(root / "Backgrounds");

    // Every category's folder is made before the first level comes; level i belongs to the last
    // category whose first level is at most i.
    struct Folder {
        const PackShape* pack;
        const CategoryShape* category;
        size_t first;  // the category's first level in the catalogue
    };
    const std::vector<PackShape> shape = CatalogueShape::Make(totalLevels);
    std::vector<Folder> folders;
    size_t first = 0;
    for (const auto& pack : shape)
        for (const auto& category : pack.categories) {
            if (category.levelFiles <= 0) continue;
            fs::create_directories(root / kLevelFolder / pack.packName / category.displayName);
            folders.push_back({&pack, &category, first});
            first += static_cast<size_t>(category.levelFiles);
        }
    Catalogue catalogue = Make(totalLevels, [&](size_t index, const LevelContent& level) {
        auto folder = std::prev(std::upper_bound(folders.begin(), folders.end(), index,
                                                 [](size_t i, const Folder& f) { return i < f.first; }));
        WriteFile(root / LevelPath(*folder->pack, *folder->category, static_cast<int>(index - folder->first)),
                  LevelFile::Write(level, key));
    });
    // A catalogue cut short by the vocabulary leaves no empty folders behind.
    for (auto it = folders.rbegin(); it != folders.rend() && it->first >= catalogue.levels.size(); ++it) {
        fs::remove(root / kLevelFolder / it->pack->packName / it->category->displayName);
        if (&it->pack->categories.front() == it->category)
            fs::remove(root / kLevelFolder / it->pack->packName);
    }
    return catalogue;
}

std::string ContentBuilder::GameJson(const std::vector<PackShape>& packs) {
    nlohmann::ordered_json root;
    root["coinsToStart"] = 500;
    root["coinsMultiplier"] = 1;
    root["coinCostPerHint"] = 10;
    root["coinCostPerTargetHint"] = 25;
    root["coinCostPerMultiHint"] = 50;
    root["numToShowForMultiHint"] = 5;
    root["numLevelsTillAd"] = 3;
    root["saveFileName"] = "save";
    root["wordFile"] = kWordFile;
    auto packList = nlohmann::ordered_json::array();
    for (const auto& pack : packs) {
        nlohmann::ordered_json p;
        p["packName"] = pack.packName;
        p["color"] = pack.ColorText();
        p["background"] = pack.BackgroundPath();
        auto categories = nlohmann::ordered_json::array();
        for (const auto& c : pack.categories) {
            if (c.levelFiles <= 0) continue;
            categories.push_back({{"displayName", c.displayName},
                                  {"coinsAwarded", c.coinsAwarded},
                                  {"levelFiles", c.levelFiles},
                                  {"background", pack.BackgroundPath(c)}});
        }
        p["categoryInfos"] = std::move(categories);
        packList.push_back(std::move(p));
    }
    root["packInfos"] = std::move(packList);
    return root.dump(2) + "\n";
}

void ContentBuilder::Write(const Catalogue& catalogue, const std::string& outDir) const {
    fs::path root(outDir);
    fs::create_directories(root / "Backgrounds");

    std::string words;
    for (const auto& w : vocabulary.ExtraWords()) words += w + "\n";
    WriteFile(root / (std::string(kWordFile) + ".txt"), words);
    ParallelFor(catalogue.packs.size(), threads, [&](size_t i) {
        const auto& pack = catalogue.packs[i];
        const std::string path = (root / pack.BackgroundPath()).string();
        if (catalogue.backgrounds.size() != catalogue.packs.size())
            return Background::Write(path, pack.scene, seed + i);
        const auto& png = catalogue.backgrounds[i];
        WriteFile(path, std::string(png.begin(), png.end()));
    });
    // Every category's own picture: its pack's scene drawn with a seed of its name, lit for the
    // time of day of its place in the pack (dawn for the first, dusk for the last), mirrored every
    // other time, at two fifths of the pack picture's size (the game stretches it to the screen;
    // the soft shapes keep).
    struct Picture {
        const PackShape* pack;
        const CategoryShape* category;
        double timeOfDay;
        bool mirror;
    };
    std::vector<Picture> pictures;
    for (const auto& pack : catalogue.packs) {
        fs::create_directories(root / "Backgrounds" / pack.packName);
        const size_t count = pack.categories.size();
        for (size_t k = 0; k < count; ++k)
            pictures.push_back({&pack, &pack.categories[k],
                                count > 1 ? static_cast<double>(k) / static_cast<double>(count - 1) : 0.5,
                                k % 2 == 1});
    }
    ParallelFor(pictures.size(), threads, [&](size_t i) {
        const Picture& p = pictures[i];
        constexpr int kW = Background::kWidth * 2 / 5, kH = Background::kHeight * 2 / 5;
        auto png = Background::Picture(p.pack->scene, HashText(p.category->displayName, seed), kW, kH,
                                       p.timeOfDay, p.mirror);
        WriteFile(root / p.pack->BackgroundPath(*p.category), std::string(png.begin(), png.end()));
    });
    // Last, so that a build stopped halfway leaves no settings that promise missing files.
    WriteFile(root / "game.json", GameJson(catalogue.packs));
}

}  // namespace LevelGen
