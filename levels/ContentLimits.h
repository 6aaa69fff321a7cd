#pragma once
// The largest content the game accepts. Each is far beyond anything the level tool writes (its grids
// are at most 10 x 10); a file that claims more is refused with a message naming the file and the
// limit, before anything is allocated for it. tools/levelgen/README.md lists the same limits for
// authors.
#include <cstddef>
#include <string>

namespace Engine {
class JsonNode;
}

namespace ZedovIrod::ContentLimits {

// A level file.
constexpr int kMaxBoardSide = 100;       // "rowCount", "colCount"; word "rowIndex", "colIndex" below it
constexpr size_t kMaxWords = 500;        // elements of "words"
constexpr size_t kMaxWordBytes = 64;     // a deciphered "word", and the deciphered "letters"
constexpr size_t kMaxTextBytes = 10000;  // "speech", "explain", "clue", "example"
constexpr size_t kMaxCoinIndices = 64;   // elements of a word's "coinIndices"
constexpr size_t kMaxLevelFileBytes = 1u << 20;

// The game's settings (game.json).
constexpr size_t kMaxPacks = 100;
constexpr size_t kMaxCategoriesPerPack = 1000;
constexpr int kMaxLevelFilesPerCategory = 10000;
constexpr long long kMaxLevels = 100000;  // level files of all categories together

// What is wrong with a "packInfos" list that declares more than the limits above, as one line
// naming the limit; empty when it is within them.
std::string CatalogueFault(const Engine::JsonNode& packInfos);

}  // namespace ZedovIrod::ContentLimits
