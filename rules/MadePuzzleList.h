#pragma once
// The player's own puzzles ("My puzzles"): those made on the maker screen and those opened from a code,
// newest first, each with its share code (which holds the whole puzzle), its name and letters for the
// list, the id its progress record is filed under and whether it was solved. Kept in the save block
// "my_puzzles"; a block of the wrong shape reads as far as it makes sense (an entry without a code is
// dropped, repeats of a code are kept once), and nothing else of the save depends on it.
#include <string>
#include <vector>

#include "framework/SaveValue.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class MadePuzzleList {
public:
    static constexpr const char* kSaveId = "my_puzzles";
    // Older puzzles beyond this many fall off the end of the list.
    static constexpr size_t kMostPuzzles = 200;
    static constexpr size_t kLongestText = 256;  // a saved code, name or id longer than this is no ours

    enum class Origin { Made, Opened };
    struct Entry {
        std::string code;
        std::string name;
        std::string letters;
        std::string levelId;
        Origin origin = Origin::Made;
        bool solved = false;
    };

    // Puts the puzzle at the top of the list. One already there with the same code moves up and keeps
    // whether it was solved (a made puzzle stays made when its code is opened again).
    void Add(Entry entry);
    // The entry with that code, or nothing.
    const Entry* Find(const std::string& code) const;
    const Entry* FindByLevelId(const std::string& levelId) const;
    // Marks the puzzle whose progress is filed under `levelId` solved; false when there is none.
    bool MarkSolved(const std::string& levelId);
    const std::vector<Entry>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }

    // {"puzzles": [{"code", "name", "letters", "level_id", "origin": "made"|"opened", "solved"}]}
    Tolvik::SaveMap Save() const;
    // Reads a saved block; answers how many of its entries were dropped as unreadable.
    size_t Load(const Engine::JsonNode& block);

    static const char* OriginName(Origin origin);

private:
    std::vector<Entry> entries;
};

}  // namespace ZedovIrod
