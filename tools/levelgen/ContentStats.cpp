/*
 * Measures a content folder in one pass over its levels and returns the figures as ordered JSON.
 * Levels that did not load are counted and skipped; the rest feed the totals, the letter counts
 * and the ramp, while grid levels alone add to the layout series that Spread condenses. A summary
 * of each loaded level is kept for PacingStats, whose result joins the JSON and, when a plot path
 * is given, is drawn as a PNG. Averages are formed after the pass, so the loop has to raise its
 * sums and counts together.
 */
#include "tools/levelgen/ContentStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/levelgen/ContentReader.h"
#include "tools/levelgen/PacingPlot.h"
#include "tools/levelgen/PacingStats.h"

namespace LevelGen {

namespace {
// Mean, standard deviation and range of a series, rounded for reading.
nlohmann::ordered_json Spread(const std::vector<double>& v) {
    double mean = 0, var = 0;
    for (double x : v) mean += x;
    if (!v.empty()) mean /= static_cast<double>(v.size());
    for (double x : v) var += (x - mean) * (x - mean);
    // The divisor is n, not n - 1: the series 2, 4 has mean 3, squared differences adding up to 2,
    // and a deviation of 1. The size test also keeps an empty series from dividing by zero.
    double sd = v.size() > 1 ? std::sqrt(var / static_cast<double>(v.size())) : 0.0;
    auto round = [](double x) { return std::round(x * 1000.0) / 1000.0; };
    nlohmann::ordered_json o;
    o["mean"] = round(mean);
    o["sd"] = round(sd);
    // On an empty vector min_element returns end(), which must not be dereferenced, so an empty
    // series reports 0.
    o["min"] = v.empty() ? 0.0 : round(*std::min_element(v.begin(), v.end()));
    o["max"] = v.empty() ? 0.0 : round(*std::max_element(v.begin(), v.end()));
    return o;
}
}  // namespace

nlohmann::ordered_json ContentStats::Compute(const std::string& folder, std::string_view key,
                                             const std::string& plotPath) {
    ContentReader content(folder, key);
    int categories = 0, grid = 0, list = 0, unreadable = 0, connected = 0, words = 0, explained = 0,
        examples = 0;
    for (const auto& p : content.Packs()) categories += static_cast<int>(p.categories.size());
    std::vector<double> density, crossings, perLevel, width, height, aspect;
    std::map<int, int> letterCounts;
    std::map<int, std::pair<double, int>> densityByWords;  // words in the grid -> (density sum, grids)
    const size_t total = content.Levels().size();
    constexpr int kParts = 10;
    std::vector<double> lettersSum(kParts, 0), wordsSum(kParts, 0);
    std::vector<int> partCount(kParts, 0);
    std::vector<LevelSummary> summaries;
    for (size_t i = 0; i < total; ++i) {
        const auto& level = content.Levels()[i];
        // A skipped level still holds its index and its share of total, so the levels after it do
        // not slide into another tenth.
        if (!level.Loaded()) {
            ++unreadable;
            continue;
        }
        const auto& data = *level.data;
        // The two zeros are rows and cols, which keep that value for a list level.
        LevelSummary summary{data.Letters(), {}, data.LevelType() == ZedovIrod::LevelData::Type::Grid, 0, 0};
        for (const auto& w : data.Words()) summary.words.push_back(w.Word());
        if (summary.grid) {
            Crossword c = level.Grid();
            summary.rows = c.rows, summary.cols = c.cols;
        }
        // The summary is moved away here, so the lines below read from data again.
        summaries.push_back(std::move(summary));
        int letters = static_cast<int>(data.Letters().size());
        ++letterCounts[letters];
        // Integer division turns the index into a tenth: with 200 levels, index 37 gives 370 / 200
        // = 1, the second tenth.
        size_t part = std::min<size_t>(kParts - 1, i * kParts / std::max<size_t>(1, total));
        lettersSum[part] += letters;
        wordsSum[part] += static_cast<double>(data.Words().size());
        ++partCount[part];
        for (const auto& w : data.Words()) {
            ++words;
            // The test adds 1 for a word that has the text and 0 otherwise, over grid and list
            // levels alike.
            explained += !w.explain.empty();
            examples += !w.example.empty();
        }
        if (data.LevelType() != ZedovIrod::LevelData::Type::Grid) {
            ++list;
            continue;
        }
        ++grid;
        Crossword c = level.Grid();
        auto faults = c.Faults();
        // Depends on the wording of Crossword::Faults: a grid counts as connected when none of its
        // faults contains this phrase, so rewording that fault would change the count.
        connected += std::none_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.find("not connected") != std::string::npos;
        });
        density.push_back(c.Density());
        // A missing entry starts as a sum of 0 and a count of 0, and both are raised together, so
        // the later division has no zero divisor.
        densityByWords[static_cast<int>(c.words.size())].first += c.Density();
        ++densityByWords[static_cast<int>(c.words.size())].second;
        crossings.push_back(
            c.words.empty() ? 0.0 : static_cast<double>(c.Crossings()) / static_cast<double>(c.words.size()));
        perLevel.push_back(static_cast<double>(c.words.size()));
        width.push_back(c.cols);
        height.push_back(c.rows);
        aspect.push_back(c.cols > 0 ? static_cast<double>(c.rows) / static_cast<double>(c.cols) : 0.0);
    }

    nlohmann::ordered_json out;
    out["levels"] = total;
    out["packs"] = content.Packs().size();
    out["categories"] = categories;
    out["grid"] = grid;
    out["list"] = list;
    out["unreadable"] = unreadable;
    nlohmann::ordered_json g;
    g["connected"] = connected;
    g["density"] = Spread(density);
    g["crossingsPerWord"] = Spread(crossings);
    g["wordsPerLevel"] = Spread(perLevel);
    g["width"] = Spread(width);
    g["height"] = Spread(height);
    g["aspect"] = Spread(aspect);  // rows / columns
    // The map yields its numbers in ascending order and ordered_json keeps insertion order, so 9
    // is listed before 10.
    nlohmann::ordered_json byWords = nlohmann::ordered_json::object();
    for (auto [n, d] : densityByWords)
        byWords[std::to_string(n)] = std::round(1000.0 * d.first / d.second) / 1000.0;
    g["densityByWords"] = byWords;
    out["gridLevels"] = g;
    out["targetWords"] = words;
    // Starting with 1000.0 makes the arithmetic floating point: 2 of 3 words give 666.67, rounded
    // to 667, then 0.667.
    out["definitionCoverage"] = words ? std::round(1000.0 * explained / words) / 1000.0 : 0.0;
    out["exampleCoverage"] = words ? std::round(1000.0 * examples / words) / 1000.0 : 0.0;
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (auto [letters, n] : letterCounts) counts[std::to_string(letters)] = n;
    out["letterCounts"] = counts;
    // The ramp: mean letters and words in each tenth of the game, in order.
    auto ramp = nlohmann::ordered_json::array();
    size_t first = 1;
    for (int p = 0; p < kParts; ++p) {
        size_t last = (static_cast<size_t>(p) + 1) * total / kParts;
        // A tenth without a loaded level has no mean; dividing by its count would be a division by
        // zero.
        if (partCount[p] == 0) continue;
        ramp.push_back({{"levels", std::to_string(first) + "-" + std::to_string(last)},
                        {"meanLetters", std::round(100.0 * lettersSum[p] / partCount[p]) / 100.0},
                        {"meanWords", std::round(100.0 * wordsSum[p] / partCount[p]) / 100.0}});
        first = last + 1;
    }
    out["letterRamp"] = ramp;
    PacingStats pacing(summaries);
    out["pacing"] = pacing.Json();
    if (!plotPath.empty()) {
        auto png = PacingPlot::Png(pacing.ByHundreds());
        std::ofstream file(plotPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A stream that could not be opened stays failed through the write, so one test covers
        // both cases.
        if (!file) throw std::runtime_error("cannot write " + plotPath);
    }
    return out;
}

}  // namespace LevelGen
