/*
 * Builds level JSON from readable words and letters, enciphering them on the way, so tests never
 * spell out cipher text. Both level functions pass each WordSpec through WordObject: the grid form
 * asks it for the placement fields and adds the board's size, the list form leaves both out.
 * Fields keep the order in which they are inserted.
 */
#pragma once
// Level files for tests, written the way the level tool writes them: "letters" and every "word"
// enciphered with the level key.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levels/LevelKey.h"
#include "levels/XXTEA.h"

namespace ZedovIrod::Testing {

struct WordSpec {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coinIndices = {};
    bool awardCoins = false;
    std::string explain = "";
};

inline nlohmann::ordered_json WordObject(const WordSpec& w, bool grid) {
    nlohmann::ordered_json o;
    o["word"] = XXTEA::EncryptToBase64String(w.word, LevelKey());
    o["speech"] = "noun";
    // An empty explanation is replaced by one made from the word: CAT gives "The meaning of CAT."
    o["explain"] = w.explain.empty() ? "The meaning of " + w.word + "." : w.explain;
    o["example"] = "An example with " + w.word + ".";
    o["awardCoins"] = w.awardCoins;
    // A list word drops its direction, position and coin indices without complaint, while
    // awardCoins is written for both kinds.
    if (grid) {
        o["vertical"] = w.vertical;
        o["rowIndex"] = w.row;
        o["colIndex"] = w.col;
        o["coinIndices"] = w.coinIndices;
    }
    return o;
}

inline std::string GridLevelText(const std::string& id, const std::string& letters, int rows, int cols,
                                 const std::vector<WordSpec>& words) {
    nlohmann::ordered_json o;
    o["id"] = id;
    o["type"] = 0;
    o["letters"] = XXTEA::EncryptToBase64String(letters, LevelKey());
    o["words"] = nlohmann::ordered_json::array();
    for (const auto& w : words) o["words"].push_back(WordObject(w, true));
    o["rowCount"] = rows;
    o["colCount"] = cols;
    return o.dump(2);
}

inline std::string ListLevelText(const std::string& id, const std::string& letters,
                                 const std::vector<WordSpec>& words) {
    nlohmann::ordered_json o;
    o["id"] = id;
    o["type"] = 1;
    o["letters"] = XXTEA::EncryptToBase64String(letters, LevelKey());
    o["words"] = nlohmann::ordered_json::array();
    for (const auto& w : words) o["words"].push_back(WordObject(w, false));
    return o.dump(2);
}

}  // namespace ZedovIrod::Testing
