/*
 * Audits a built content folder, collecting faults as messages and a tree of figures. Run reads
 * the levels, rebuilds each level's words so that the clue rules of ClueText can be applied to
 * them, then goes on to the pictures named in game.json and the daily puzzles. Messages about
 * level files are kept by path and the others in one list, and Count adds both up. The lists in
 * the rules are optional: without the filter, the word tiers or the never-an-answer list, the
 * checks that need them are skipped and their counters stay zero. The daily puzzles yield figures,
 * not faults.
 */
#include "tools/levelgen/ContentAudit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/ContentReader.h"
#include "tools/levelgen/Inflection.h"

namespace LevelGen {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Rounds to four decimals, so 1 of 3 gives 0.3333, and gives 0 for an empty whole instead of
// dividing by zero.
double Share(size_t part, size_t whole) {
    return whole ? std::round(10000.0 * static_cast<double>(part) / static_cast<double>(whole)) / 10000.0
                 : 0.0;
}

// Whether an explanation's base word really spells the answer: by the spelling rules, or by the
// dictionary's own tracing of the form (its exception lists).
bool BaseFits(const std::string& word, const ClueText::Parts& parts, const WordNet* net) {
    if (parts.lemma.empty()) return true;
    // With a dictionary its answer is final, and both the base and the form must match: a right
    // base under the wrong label fails. The spelling rules are used only without one.
    if (net) {
        for (const auto& base : net->BaseForms(word))
            if (base.lemma == parts.lemma && base.inflection == parts.inflection) return true;
        return false;
    }
    return Inflection::IsRegularForm(word, parts.lemma, parts.inflection);
}

// levels[k] is day k + 1; ReadDaily stops at the first gap, so the weekday of a puzzle can be
// worked out from its index.
struct Daily {
    std::vector<std::shared_ptr<ZedovIrod::LevelData>> levels;
};

Daily ReadDaily(const std::string& folder, std::string_view key) {
    Daily daily;
    std::filesystem::path root(folder);
    std::ifstream in(root / "daily.json");
    if (!in) return daily;
    // Parsing without exceptions gives a discarded value for broken text, which is no object.
    // operator[] on the object adds null for an absent key, and that fails the type tests, so
    // either case ends with no puzzles.
    auto settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object() || !settings["days"].is_number_integer() || !settings["folder"].is_string())
        return daily;
    for (int k = 1; k <= settings["days"].get<int>(); ++k) {
        std::ifstream file(root / settings["folder"].get<std::string>() / ("day" + std::to_string(k)),
                           std::ios::binary);
        if (!file) break;
        std::string text((std::istreambuf_iterator<char>(file)), {});
        auto level = ZedovIrod::LevelData::FromText(text, key);
        if (!level->TryLoad()) break;
        daily.levels.push_back(level);
    }
    return daily;
}

}  // namespace

size_t ContentAudit::Result::Count() const {
    size_t n = faults.size();
    for (const auto& [path, messages] : levelFaults) n += messages.size();
    return n;
}

ContentAudit::Result ContentAudit::Run(const std::string& folder, std::string_view key,
                                       const ContentRules& rules) {
    Result result;
    ContentReader content(folder, key);
    auto fault = [&](const std::string& path, const std::string& what) {
        // rfind with position 0 can match only at the start, so this tests for a prefix. Level
        // paths are used as keys as they stand; other paths get the folder in front.
        if (path.rfind("LevelFiles_List", 0) == 0)
            result.levelFaults[path].push_back(what);
        else
            result.faults.push_back((std::filesystem::path(folder) / path).string() + ": " + what);
    };

    // Slurs in the word list.
    size_t slursListed = 0;
    // Kept as a set to report a word listed twice once, while slursListed counts both; the wheel
    // check below reads it again.
    std::set<std::string> slurWords;
    if (rules.filter)
        for (const std::string& w : content.WordList())
            if (rules.filter->IsBlocked(w)) {
                ++slursListed;
                slurWords.insert(w);
            }
    for (const std::string& w : slurWords) fault("words.txt", "the slur \"" + w + "\" is a word of the game");

    size_t answers = 0, slurAnswers = 0, baseFaults = 0, namingClues = 0, selfNaming = 0, leakLevels = 0,
           harm = 0, never = 0, rare = 0, early = 0, earlyRare = 0, overThird = 0, allRare = 0,
           slurLevels = 0;
    std::map<int, int> lettersLate, wordsLate;
    std::vector<double> lateMeans;
    double lateSum = 0;
    int lateCount = 0, sevens = 0;
    double hundredSum = 0;
    int hundredCount = 0;
    const size_t total = content.Levels().size();
    for (size_t i = 0; i < total; ++i) {
        const auto& level = content.Levels()[i];
        if (!level.Loaded()) continue;
        const auto& data = *level.data;
        // Taken from the index, so a level that failed to load still uses up its number and the
        // later ones do not shift.
        const int number = static_cast<int>(i) + 1;
        std::vector<LevelWord> words;
        size_t levelRare = 0;
        for (const auto& w : data.Words()) {
            LevelWord lw;
            lw.placement.word = w.Word();
            lw.definition = {w.speech, w.explain, w.example};
            lw.clue = w.clue;
            words.push_back(std::move(lw));
        }
        const std::vector<std::string> forbidden = ClueText::Forbidden(words);
        bool leaks = false;
        for (size_t k = 0; k < words.size(); ++k) {
            const auto& w = data.Words()[k];
            const std::string lower = Lower(w.Word());
            ++answers;
            if (rules.filter && rules.filter->IsBlocked(lower)) {
                ++slurAnswers;
                fault(level.path, "the answer " + w.Word() + " is a slur");
            }
            ClueText::Parts parts = ClueText::Split(w.explain);
            if (!BaseFits(lower, parts, rules.wordNet)) {
                ++baseFaults;
                fault(level.path, w.Word() + " is not the " + parts.inflection + " of " + parts.lemma);
            }
            // What the game shows while the word is unfound.
            const std::string shown = w.clue.empty() ? w.explain : w.clue;
            // A clue in the form Make writes has a middle dot after the label instead of " of ",
            // so Split finds no base in it; a raw explanation of an inflected form does count
            // here.
            if (!ClueText::Split(shown).lemma.empty()) ++namingClues;
            if (ClueText::Names(ClueText::Split(shown).meaning, lower)) ++selfNaming;
            // A raw explanation marks the level as leaking, but a fault is raised only for a
            // stored clue.
            if (ClueText::Leaks(shown, forbidden)) {
                leaks = true;
                if (!w.clue.empty())
                    fault(level.path, "the clue of " + w.Word() + " names an answer or a base word");
            }
            if (ClueText::SpeaksOfHarm(w.explain) || ClueText::SpeaksOfHarm(w.example)) {
                ++harm;
                fault(level.path, "the explanation of " + w.Word() + " speaks of killing or sex");
            }
            if (rules.neverAnswers && rules.neverAnswers->Contains(lower)) {
                ++never;
                fault(level.path, w.Word() + " is on the never-an-answer list");
            }
            const int tier = rules.words ? rules.words->Tier(lower) : 0;
            // Tier 0 is rare along with the tiers above kCommonTier. The pointer is tested again
            // because the 0 used without word tiers would make each answer rare.
            const bool isRare = rules.words && (tier == 0 || tier > kCommonTier);
            levelRare += isRare;
        }
        leakLevels += leaks;
        rare += levelRare;
        if (number <= kEarlyLevels) {
            early += words.size();
            earlyRare += levelRare;
        }
        // Whole-number form of levelRare / size > 1/3: 2 of 6 gives 6 > 6 and passes, 3 of 8 gives
        // 9 > 8 and is a fault. An empty level gives 0 > 0 and passes.
        if (levelRare * 3 > words.size()) {
            ++overThird;
            if (rules.words) fault(level.path, "more than a third of the answers are rare");
        }
        // An empty level would satisfy 0 == 0, hence the first test.
        allRare += !words.empty() && levelRare == words.size();
        // A wheel that spells a slur the word list accepts.
        if (rules.filter) {
            for (const std::string& s : slurWords) {
                std::string letters = Lower(data.Letters());
                bool spells = true;
                for (char c : s) {
                    size_t at = letters.find(c);
                    if (at == std::string::npos) {
                        spells = false;
                        break;
                    }
                    // Each letter serves once: the letters "stone" do not spell "tent", as the
                    // second t finds none left.
                    letters.erase(at, 1);
                }
                if (spells) {
                    ++slurLevels;
                    break;
                }
            }
        }
        if (number > 1000) {
            const int letters = static_cast<int>(data.Letters().size());
            ++lettersLate[letters];
            ++wordsLate[static_cast<int>(words.size())];
            lateSum += letters;
            ++lateCount;
            hundredSum += letters;
            ++hundredCount;
            // Only full groups of 100 loaded levels give a mean: with 250 levels from 1001 on,
            // lateMeans gets two values and the last 50 stay out of it.
            if (hundredCount == 100) {
                lateMeans.push_back(hundredSum / 100.0);
                hundredSum = 0;
                hundredCount = 0;
            }
        }
        sevens += data.Letters().size() == 7;
    }
    const double rareShare = Share(rare, answers), earlyShare = Share(earlyRare, early);
    if (rules.words && rareShare > kMostRareShare)
        result.faults.push_back(folder + ": " + std::to_string(rareShare) + " of the answers are rare");
    if (rules.words && earlyShare > kMostEarlyRareShare)
        result.faults.push_back(folder + ": " + std::to_string(earlyShare) +
                                " of the answers of the first levels are rare");

    auto& f = result.figures;
    f["slurs"] = {{"inWordList", slursListed}, {"answers", slurAnswers}, {"levelsSpellingOne", slurLevels}};
    f["baseWords"] = {{"faults", baseFaults}};
    f["clues"] = {{"namingABase", Share(namingClues, answers)},
                  {"levelsNamingAnAnswerOrBase", leakLevels},
                  {"namingTheAnswer", Share(selfNaming, answers)}};
    f["senses"] = {{"speakingOfHarm", harm}, {"neverAnswers", never}};
    // The 500 in the key is fixed text; the range itself comes from kEarlyLevels.
    f["rare"] = {{"share", rareShare},
                 {"shareUpTo500", earlyShare},
                 {"levelsOverAThird", overThird},
                 {"levelsAllRare", allRare}};
    auto late = nlohmann::ordered_json::object();
    late["sevenLetterShare"] = Share(static_cast<size_t>(sevens), total);
    late["meanLettersFrom1001"] = lateCount ? std::round(100.0 * lateSum / lateCount) / 100.0 : 0.0;
    // min_element on an empty range returns the end, which must not be read, so fewer than 100
    // late levels give 0.
    late["meanLettersByHundreds"] = {
        {"min", lateMeans.empty()
                    ? 0.0
                    : std::round(100.0 * *std::min_element(lateMeans.begin(), lateMeans.end())) / 100.0},
        {"max", lateMeans.empty()
                    ? 0.0
                    : std::round(100.0 * *std::max_element(lateMeans.begin(), lateMeans.end())) / 100.0}};
    auto letters = nlohmann::ordered_json::object();
    // The map runs in number order and ordered_json keeps the order of insertion, so 9 comes
    // before 10, which sorted text keys would reverse.
    for (auto [n, c] : lettersLate) letters[std::to_string(n)] = c;
    auto counts = nlohmann::ordered_json::object();
    for (auto [n, c] : wordsLate) counts[std::to_string(n)] = c;
    late["lettersFrom1001"] = letters;
    late["wordsFrom1001"] = counts;
    f["lateGame"] = late;

    int smallest = 0, largest = 0, categoryCount = 0;
    std::set<std::string> pictures;
    for (const auto& p : content.Packs())
        for (const auto& c : p.categories) {
            // The first category sets the value; starting the minimum from 0 would keep it at 0.
            smallest = categoryCount == 0 ? c.levelFiles : std::min(smallest, c.levelFiles);
            largest = std::max(largest, c.levelFiles);
            ++categoryCount;
        }
    std::ifstream game(std::filesystem::path(folder) / "game.json");
    auto settings = nlohmann::json::parse(game, nullptr, false);
    if (settings.is_object() && settings["packInfos"].is_array())
        for (const auto& p : settings["packInfos"]) {
            if (p["background"].is_string()) pictures.insert(p["background"].get<std::string>());
            if (p["categoryInfos"].is_array())
                for (const auto& c : p["categoryInfos"])
                    if (c.contains("background") && c["background"].is_string())
                        pictures.insert(c["background"].get<std::string>());
        }
    // A picture used by several packs or categories is in the set once, so its absence is reported
    // once.
    for (const std::string& picture : pictures)
        if (!std::filesystem::exists(std::filesystem::path(folder) / picture))
            fault("game.json", "the picture \"" + picture + "\" is missing");
    f["categories"] = {{"count", categoryCount},
                       {"smallest", smallest},
                       {"largest", largest},
                       {"pictures", pictures.size()}};

    Daily daily = ReadDaily(folder, key);
    // Starting values for the minimum and maximum; with no puzzles they remain, and the figures
    // below give empty text instead of "99-0".
    int fewestLetters = 99, mostLetters = 0;
    size_t fewestWords = 999, mostWords = 0, mostShared = 0;
    std::vector<double> byWeekday(7, 0);
    std::vector<int> weekdayCount(7, 0);
    std::set<std::string> before;
    for (size_t k = 0; k < daily.levels.size(); ++k) {
        const auto& d = *daily.levels[k];
        fewestLetters = std::min(fewestLetters, static_cast<int>(d.Letters().size()));
        mostLetters = std::max(mostLetters, static_cast<int>(d.Letters().size()));
        fewestWords = std::min(fewestWords, d.Words().size());
        mostWords = std::max(mostWords, d.Words().size());
        // Day 1 is 1 January 2026, a Thursday: weekday 0 is Monday.
        const size_t weekday = (k + 3) % 7;
        // For day 5, k is 4 and (4 + 3) % 7 is 0, so its words go to Monday.
        byWeekday[weekday] += static_cast<double>(d.Words().size());
        ++weekdayCount[weekday];
        std::set<std::string> today;
        for (const auto& w : d.Words()) today.insert(w.Word());
        size_t shared = 0;
        for (const auto& w : today) shared += before.count(w);
        mostShared = std::max(mostShared, shared);
        // today is not read again, so it can be moved; on day 1 the earlier set is still empty and
        // nothing is shared.
        before = std::move(today);
    }
    auto weekdays = nlohmann::ordered_json::array();
    for (int d = 0; d < 7; ++d)
        weekdays.push_back(weekdayCount[d] ? std::round(100.0 * byWeekday[d] / weekdayCount[d]) / 100.0
                                           : 0.0);
    f["daily"] = {
        {"puzzles", daily.levels.size()},
        {"letters",
         daily.levels.empty() ? "" : std::to_string(fewestLetters) + "-" + std::to_string(mostLetters)},
        {"words", daily.levels.empty() ? "" : std::to_string(fewestWords) + "-" + std::to_string(mostWords)},
        {"meanWordsMondayToSunday", weekdays},
        {"mostAnswersSharedWithTheDayBefore", mostShared}};
    return result;
}

}  // namespace LevelGen
