/*
 * Plans, writes and checks the daily puzzles. Make orders letter sets by a seeded hash, lays out
 * more puzzles than needed over several threads, then deals them to days on one thread by weekday
 * difficulty and by the answers shared with the day before. Write clears the earlier set, writes
 * the puzzles and the picture in parallel, and leaves the settings file to the end. Validate
 * starts from that settings file, rereads the folder and holds each day to the same limits.
 * LevelKey is the shared measure of when two levels are equal.
 */
#include "tools/levelgen/DailySet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "crossword/LetterSet.h"
#include "tools/levelgen/Background.h"
#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/ContentReader.h"
#include "tools/levelgen/LevelFile.h"
#include "tools/levelgen/SeedHash.h"

namespace LevelGen {

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters alone and leaves other bytes as they are, whatever the locale. Placements
// are stored in upper case, while vocabulary lookups and level keys use lower case.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// One letter set that could become a puzzle; a lower tier means a more common word.
struct Base {
    std::string signature, word;
    int tier;
};

// The letters and words of a level, as a key two equal levels share.
std::string LevelKey(const std::string& letters, std::vector<std::string> words) {
    // Case and order are removed first, so the words TEA, eat and eat, tea both end the key with
    // "eat,tea,". The parameter is a copy, so the caller's list is untouched.
    for (auto& w : words) w = Lower(w);
    std::sort(words.begin(), words.end());
    std::string key = Vocabulary::Signature(Lower(letters)) + ":";
    for (const auto& w : words) key += w + ",";
    return key;
}

}  // namespace

// The vocabulary is held by reference and must outlive this object. A thread count of zero or less
// becomes 1, the calling thread.
DailySet::DailySet(const Vocabulary& vocab, uint64_t seedValue, int threadCount)
    : vocabulary(vocab), seed(seedValue ^ 0xDA11E5E7ull), threads(std::max(1, threadCount)) {}

std::vector<LevelContent> DailySet::Make(const Catalogue& catalogue, int days) const {
    std::set<std::string> taken, catalogueLevels;
    for (const auto& level : catalogue.levels) {
        // Signatures are taken from lowercase letters here, so they match the vocabulary's words
        // below only while those are lowercase too.
        taken.insert(Vocabulary::Signature(Lower(level.letters)));
        catalogueLevels.insert(LevelKey(level.letters, level.answers));
    }

    // One base per letter set of the right size: its most common spelling.
    std::map<std::string, Base> bases;
    for (const TargetWord& t : vocabulary.Targets()) {
        const int n = static_cast<int>(t.word.size());
        if (n < kFewestLetters || n > kMostLetters) continue;
        std::string sig = Vocabulary::Signature(t.word);
        auto [it, inserted] = bases.emplace(sig, Base{sig, t.word, t.tier});
        // A strictly lower tier replaces the spelling; on a tie the word met first stays.
        if (!inserted && t.tier < it->second.tier) it->second = Base{sig, t.word, t.tier};
    }
    // The letter sets no catalogue level uses come first, mixed by the seed so that neighbouring
    // days differ in size and letters; only a catalogue that spends them is followed by the sets it
    // uses, each then with other words than its level.
    std::vector<Base> pool;
    for (auto& [sig, base] : bases) pool.push_back(base);
    // False sorts before true in effect: count gives 0 for an unused set and 1 for a used one. The
    // signature comes last to settle equal hashes, so the order does not depend on the sort.
    std::sort(pool.begin(), pool.end(), [&](const Base& a, const Base& b) {
        return std::make_tuple(taken.count(a.signature), HashText(a.signature, seed), a.signature) <
               std::make_tuple(taken.count(b.signature), HashText(b.signature, seed), b.signature);
    });

    // Lay out candidates in parallel; keep, in pool order, the ones that give a grid of 8 to 12 words.
    std::vector<LevelContent> made(pool.size());
    // Threads write to different elements at the same time, which vector<char> allows;
    // vector<bool> packs its flags into shared words and would make those writes a data race.
    std::vector<char> usable(pool.size(), 0);
    std::atomic<size_t> next{0};
    std::atomic<int> found{0};
    // Each thread takes the next base until enough are found; every base taken is finished, so the
    // bases tried are always a prefix of the pool, and the first `days` usable ones lie inside it.
    auto work = [&] {
        // For the full 1461 days the goal is 5844 usable puzzles. The test is made between bases,
        // so other threads may add a few more.
        while (found.load() < days * kSpare) {
            const size_t i = next++;
            if (i >= pool.size()) return;
            const Base& base = pool[i];
            auto spellable = vocabulary.Spellable(base.signature, 35);
            // Common words come first, longer ones before shorter within a tier, and the spelling
            // settles the rest, so equal input gives the layout the same list.
            std::sort(spellable.begin(), spellable.end(), [](const TargetWord* a, const TargetWord* b) {
                return std::make_tuple(a->tier, -static_cast<int>(a->word.size()), a->word) <
                       std::make_tuple(b->tier, -static_cast<int>(b->word.size()), b->word);
            });
            // The base word leads the list and is skipped in the loop, so it is not offered twice.
            std::vector<std::string> candidates{base.word};
            for (const TargetWord* t : spellable)
                if (t->word != base.word) candidates.push_back(t->word);
            if (candidates.size() < kFewestWords) continue;
            // The seed comes from the letter set, not from the thread or the time, so a base gets
            // the same puzzle whichever thread takes it. Using seed + 1 separates it from the hash
            // that ordered the pool.
            const uint64_t levelSeed = HashText(base.signature, seed + 1);
            // Word counts in turn over the bases, so that every day of the week finds puzzles of its
            // difficulty.
            const size_t wanted = kFewestWords + i % (kMostWords - kFewestWords + 1);
            Crossword grid = layout.Layout(candidates, std::min(wanted, candidates.size()), levelSeed);
            // The layout may place fewer words than asked, so the size of the finished grid is
            // what counts.
            if (grid.words.size() < kFewestWords || grid.words.size() > kMostWords) continue;
            // A letter set borrowed from the catalogue is acceptable unless its words are also
            // those of a catalogue level. LevelKey compares them without regard to case or order.
            if (taken.count(base.signature)) {
                std::vector<std::string> words;
                for (const auto& p : grid.words) words.push_back(Upper(p.word));
                if (catalogueLevels.count(LevelKey(Upper(base.word), words))) continue;
            }

            LevelContent level;
            // One generator serves the letter shuffle and then the coin shuffle; swapping the two
            // or drawing in between would change the puzzles made from a given seed.
            std::mt19937_64 rng(levelSeed);
            level.letters = Crosswords::LetterSet::Shuffled(Upper(base.word), rng);
            level.rows = grid.rows;
            level.cols = grid.cols;
            // The explanations and clues are given to the chosen puzzles only (a quarter of those
            // made): they are most of a puzzle's memory.
            for (const auto& p : grid.words) {
                LevelWord w;
                w.placement = p;
                w.placement.word = Upper(p.word);
                level.words.push_back(std::move(w));
            }
            // Sorting has to come before the coin cells are gathered: they refer to words by
            // position in this list, and a crossing cell goes to the first word in this order.
            LevelFile::SortWords(level.words);
            // Three coin cells, each listed by one word passing it.
            std::vector<std::pair<size_t, int>> cells;
            // Keeps a cell where two words cross from being listed twice, which could put two of
            // the coins on it.
            std::set<std::pair<int, int>> seen;
            for (size_t w = 0; w < level.words.size(); ++w)
                for (size_t k = 0; k < level.words[w].placement.word.size(); ++k)
                    if (seen.insert({level.words[w].placement.RowAt(k), level.words[w].placement.ColAt(k)})
                            .second)
                        cells.push_back({w, static_cast<int>(k)});
            std::shuffle(cells.begin(), cells.end(), rng);
            // Coins cover at most a quarter of the cells: 12 or more give three, while 10 would
            // give 10 / 4 = 2.
            for (size_t k = 0; k < std::min<size_t>(3, cells.size() / 4); ++k)
                level.words[cells[k].first].coinIndices.push_back(cells[k].second);
            for (auto& w : level.words) std::sort(w.coinIndices.begin(), w.coinIndices.end());
            // Slot i belongs to this thread alone, and it is read after the threads have joined,
            // so no lock is needed.
            made[i] = std::move(level);
            usable[i] = 1;
            ++found;
        }
    };
    std::vector<std::jthread> pool_threads;
    // Starts at 1 because the calling thread does its share through work().
    for (int t = 1; t < threads; ++t) pool_threads.emplace_back(work);
    work();
    // The join has to come before made and usable are read below.
    pool_threads.clear();  // joins

    // The same days whatever the thread count: the usable bases in pool order, each day taking the
    // first one of its weekday's difficulty that shares at most kMostShared answers with the day
    // before (the nearest difficulty when none is left).
    std::vector<LevelContent> ready;
    for (size_t i = 0; i < pool.size(); ++i)
        if (usable[i]) ready.push_back(std::move(made[i]));
    std::vector<char> given(ready.size(), 0);
    std::vector<LevelContent> puzzles;
    // Counts equal pairs, which is the number of common answers as long as no puzzle repeats a
    // word. Both sides are already in upper case.
    auto shared = [](const LevelContent& a, const LevelContent& b) {
        size_t n = 0;
        for (const auto& x : a.words)
            for (const auto& y : b.words) n += x.placement.word == y.placement.word;
        return n;
    };
    for (int day = 1; day <= days && puzzles.size() < ready.size(); ++day) {
        const int target = WeekdayDifficulty(day);
        size_t best = ready.size();
        // Starts above any gap that can occur, so the first free puzzle is accepted.
        int bestGap = 1 << 20;
        for (size_t i = 0; i < ready.size() && bestGap > 0; ++i) {
            if (given[i]) continue;
            // Difficulty and target both lie from 0 to 5, so the gap alone is at most 5. The added
            // 100 therefore puts a puzzle with too many shared answers behind one without, however
            // far off its difficulty. A gap of 0 ends the search, and a tie keeps the earlier
            // puzzle.
            const int gap = std::abs(Difficulty(ready[i]) - target) +
                            (!puzzles.empty() && shared(puzzles.back(), ready[i]) > kMostShared ? 100 : 0);
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        if (best == ready.size()) break;
        // The puzzle is moved out next, so its slot must be marked before a later day can look at
        // it.
        given[best] = 1;
        puzzles.push_back(std::move(ready[best]));
    }
    for (size_t k = 0; k < puzzles.size(); ++k) {
        // Numbers follow the order of dealing, not the pool, and they become the day in the file
        // name and id.
        puzzles[k].number = static_cast<int>(k) + 1;
        // The vocabulary is asked in lower case since placements are in upper case; a word it does
        // not hold keeps its definition as it was. Definitions are set before ClueText::Fill
        // receives the words.
        for (auto& w : puzzles[k].words)
            if (const TargetWord* t = vocabulary.Target(Lower(w.placement.word)))
                w.definition = t->definition;
        ClueText::Fill(puzzles[k].words);
    }
    return puzzles;
}

int DailySet::Difficulty(const LevelContent& puzzle) {
    // Six letters and 8 words give 14 - 8 - 6 = 0; seven letters and 12 words give 19 - 14 = 5.
    // The sizes are cast to int before subtracting, so the result is signed.
    return static_cast<int>(puzzle.words.size() + puzzle.letters.size()) - static_cast<int>(kFewestWords) -
           kFewestLetters;
}

int DailySet::WeekdayDifficulty(int day) {
    // Day 1 (1 January 2026) is a Thursday; Monday is the easiest day, Sunday the hardest.
    static constexpr int kByWeekday[7] = {0, 1, 2, 2, 3, 4, 5};  // Monday first
    // Days count from 1: day 1 gives index 3 and difficulty 2, day 4 gives index 6 and difficulty
    // 5, and day 5 returns to Monday with 0.
    return kByWeekday[(day - 1 + kFirstWeekday) % 7];
}

std::vector<uint8_t> DailySet::Picture() const {
    return Background::Picture(Background::Scene::Night, seed);
}

void DailySet::Write(const std::vector<LevelContent>& puzzles, const std::string& outDir,
                     std::string_view key, std::optional<std::vector<uint8_t>> picture) const {
    fs::path root(outDir);
    // The settings go first and are written last, so a run that stops halfway leaves no daily.json
    // and Validate sees a folder without a daily set. Clearing the folder also removes days beyond
    // a shorter new set.
    fs::remove(root / kSettingsFile);
    fs::remove_all(root / kFolder);
    fs::create_directories(root / kFolder);
    // The picture is drawn (or written) beside the puzzles' files, which are written over the threads.
    auto painting = std::async(std::launch::async, [&] {
        const std::string path = (root / kFolder / kBackgroundFile).string();
        if (!picture) return Background::Write(path, Background::Scene::Night, seed);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(picture->data()),
                  static_cast<std::streamsize>(picture->size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    });
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // The atomic counter hands each index to one thread, so no two write the same file.
        for (size_t i = next++; i < puzzles.size(); i = next++) {
            try {
                const LevelContent& puzzle = puzzles[i];
                // The level text is parsed again just to replace its id with the "daily-" form;
                // ordered_json keeps the fields in their order.
                nlohmann::ordered_json file = nlohmann::ordered_json::parse(LevelFile::Write(puzzle, key));
                file["id"] = Id(puzzle.number);
                fs::path path = root / kFolder / ("day" + std::to_string(puzzle.number));
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out << file.dump();
                if (!out) throw std::runtime_error("cannot write " + path.string());
            } catch (...) {
                // An exception leaving a thread's function would end the program, so the first one
                // is kept and rethrown after the join. The remaining puzzles are still written.
                std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> writers;
    for (int t = 1; t < threads; ++t) writers.emplace_back(work);
    work();
    writers.clear();  // joins
    // Waits for the picture and rethrows its failure, which therefore comes before one from the
    // puzzle files.
    painting.get();
    if (failure) std::rethrow_exception(failure);
    // Room for "#", six hex digits and the closing zero.
    char color[8];
    std::snprintf(color, sizeof color, "#%06X", static_cast<unsigned>(kColor));
    nlohmann::ordered_json settings;
    settings["first_day"] = kFirstDay;
    // The number actually made, which can be below the number asked for when the letter sets run
    // out.
    settings["days"] = static_cast<int>(puzzles.size());
    settings["folder"] = kFolder;
    settings["color"] = color;
    settings["background"] = std::string(kFolder) + "/" + kBackgroundFile;
    std::ofstream out(root / kSettingsFile, std::ios::binary | std::ios::trunc);
    out << settings.dump(2) << "\n";
    if (!out) throw std::runtime_error("cannot write " + (root / kSettingsFile).string());
}

void DailySet::Validate(const std::string& folder, std::string_view key, ContentValidator::Report& report) {
    fs::path root(folder);
    std::ifstream in(root / kSettingsFile);
    if (!in) return;  // a content folder without a daily set
    // With exceptions turned off, broken JSON gives a discarded value, which the is_object test
    // rejects.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const std::string where = (root / kSettingsFile).string() + ": ";
    // is_object must be tested first, since looking up a name in an array would throw. In an
    // object, a missing name is added as null and fails its type test.
    if (!settings.is_object() || !settings["days"].is_number_integer() || !settings["folder"].is_string() ||
        !settings["first_day"].is_string()) {
        report.faults.push_back(where + "needs first_day, days and folder");
        ++report.failed;
        return;
    }
    const int days = settings["days"].get<int>();
    const std::string dailyFolder = settings["folder"].get<std::string>();
    const std::string first = settings["first_day"].get<std::string>();
    // Tests the form alone: eight characters, digits throughout.
    if (first.size() != 8 || first.find_first_not_of("0123456789") != std::string::npos)
        report.faults.push_back(where + "first_day \"" + first + "\" is not yyyyMMdd");
    if (days < kDays)
        report.faults.push_back(where + "only " + std::to_string(days) + " days, fewer than four years");

    ContentReader content(folder, key);
    // Holds the keys of the loaded catalogue levels, so each daily puzzle is compared with one
    // lookup.
    std::set<std::string> catalogue;
    for (const auto& level : content.Levels())
        if (level.Loaded()) {
            std::vector<std::string> words;
            for (const auto& w : level.data->Words()) words.push_back(w.Word());
            catalogue.insert(LevelKey(level.data->Letters(), words));
        }
    std::set<std::string> daily;
    std::set<std::string> dayBefore;
    for (int k = 1; k <= days; ++k) {
        ContentLevel level;
        level.path = dailyFolder + "/day" + std::to_string(k);
        level.number = k;
        std::ifstream file(root / level.path, std::ios::binary);
        if (!file) {
            // The message travels in readError, and LevelFaults returns it as the level's fault
            // since Loaded() is then false.
            level.readError = "file missing";
        } else {
            std::string text((std::istreambuf_iterator<char>(file)), {});
            level.data = ZedovIrod::LevelData::FromText(text, key);
            if (!level.data->TryLoad()) level.readError = level.data->LoadError();
        }
        std::vector<std::string> faults;
        // A fault is dropped when it starts with the id text, because LevelFaults expects the
        // plain number while a daily id reads "daily-7".
        for (auto& f : ContentValidator::LevelFaults(level, content))
            if (f.rfind("id \"", 0) != 0) faults.push_back(f);  // daily ids are not numbers; checked below
        if (level.Loaded()) {
            const auto& data = *level.data;
            if (data.Id() != Id(k)) faults.push_back("id \"" + data.Id() + "\" is not " + Id(k));
            if (data.LevelType() != ZedovIrod::LevelData::Type::Grid) faults.push_back("not a grid level");
            const int letters = static_cast<int>(data.Letters().size());
            if (letters < kFewestLetters || letters > kMostLetters)
                faults.push_back(std::to_string(letters) + " letters, not 6 or 7");
            const size_t words = data.Words().size();
            if (words < kFewestWords || words > kMostWords)
                faults.push_back(std::to_string(words) + " words, not 8 to 12");
            std::vector<std::string> list;
            for (const auto& w : data.Words()) list.push_back(w.Word());
            const std::string levelKey = LevelKey(data.Letters(), list);
            if (catalogue.count(levelKey)) faults.push_back("equal to a catalogue level");
            // insert does both jobs: it records the puzzle and reports whether an earlier day had
            // the same key.
            if (!daily.insert(levelKey).second) faults.push_back("equal to an earlier daily puzzle");
            // A set, so a word repeated within the day counts once among the shared answers.
            std::set<std::string> today(list.begin(), list.end());
            size_t shared = 0;
            for (const auto& w : today) shared += dayBefore.count(w);
            if (shared > kMostShared)
                faults.push_back("shares " + std::to_string(shared) + " answers with the day before");
            // Replaced after the comparison, so the next day is measured against this one.
            dayBefore = std::move(today);
            // The same sum as Difficulty, worked out from the loaded file, which is not a
            // LevelContent.
            const int difficulty =
                letters + static_cast<int>(words) - kFewestLetters - static_cast<int>(kFewestWords);
            // One step of difference is allowed. On a Sunday, target 5, seven letters and 11 words
            // give 4 and pass; six letters and 9 words give 1 and are too easy.
            if (std::abs(difficulty - WeekdayDifficulty(k)) > 1)
                faults.push_back("too " + std::string(difficulty > WeekdayDifficulty(k) ? "hard" : "easy") +
                                 " for its day of the week");
        }
        for (const auto& f : faults) report.faults.push_back((root / level.path).string() + ": " + f);
        ++(faults.empty() ? report.passed : report.failed);
    }
    // Looks one file past the count: with 1461 days, a file day1462 is reported because the
    // settings do not include it.
    if (fs::exists(root / dailyFolder / ("day" + std::to_string(days + 1))))
        report.faults.push_back((root / dailyFolder).string() + ": day" + std::to_string(days + 1) +
                                " is not counted in " + kSettingsFile);
}

}  // namespace LevelGen
