/*
 * Turns a level into one line of JSON, with the wheel letters and target words encrypted under the
 * given key and the definitions and clues left readable. Write keeps the words in the order it
 * receives them, so SortWords has to run beforehand if the game's order is wanted.
 */
#include "tools/levelgen/LevelFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "levels/XXTEA.h"

namespace LevelGen {

Crossword LevelContent::Grid() const {
    Crossword c{rows, cols, {}};
    for (const auto& w : words) c.words.push_back(w.placement);
    return c;
}

void LevelFile::SortWords(std::vector<LevelWord>& words) {
    std::stable_sort(words.begin(), words.end(), [](const LevelWord& a, const LevelWord& b) {
        const auto &x = a.placement.word, &y = b.placement.word;
        // Length decides first, so "TREE" precedes "APPLE"; only equal lengths compare by letters.
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
}

std::string LevelFile::Write(const LevelContent& level, std::string_view key) {
    using ZedovIrod::XXTEA;
    // The ordered variant keeps insertion order, so the assignments below fix the order of keys in
    // the file.
    nlohmann::ordered_json root;
    root["id"] = std::to_string(level.number);
    root["type"] = level.list ? 1 : 0;
    root["letters"] = XXTEA::EncryptToBase64String(level.letters, key);
    auto words = nlohmann::ordered_json::array();
    for (const auto& w : level.words) {
        nlohmann::ordered_json o;
        o["word"] = XXTEA::EncryptToBase64String(w.placement.word, key);
        o["speech"] = w.definition.speech;
        o["explain"] = w.definition.explain;
        if (!w.clue.empty()) o["clue"] = w.clue;
        o["example"] = w.definition.example;
        o["awardCoins"] = w.awardCoins;
        // List levels have no cells, so positions, coin cells and grid size are left out.
        if (!level.list) {
            o["vertical"] = w.placement.vertical;
            o["rowIndex"] = w.placement.row;
            o["colIndex"] = w.placement.col;
            o["coinIndices"] = w.coinIndices;
        }
        words.push_back(std::move(o));
    }
    root["words"] = std::move(words);
    if (!level.list) {
        root["rowCount"] = level.rows;
        root["colCount"] = level.cols;
    }
    // An indent of -1 gives compact output. Invalid UTF-8 in a text becomes the replacement
    // character, where the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace LevelGen
