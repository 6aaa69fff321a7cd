/*
 * Reads one level from its JSON file when its content is first asked for, and finds its words by
 * text or by board cell. The content getters go through EnsureLoaded to TryLoad, which fetches the
 * text and hands it to Parse; Parse deciphers the letters, builds the words and sorts them. A
 * failure is kept in loadError and thrown again at each later access. The mutex guards the filling
 * and the release of the mutable fields, and isLoaded tells readers that the load is over.
 */
#include "levels/LevelData.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"
#include "levels/ContentLimits.h"
#include "levels/LevelFileError.h"
#include "levels/XXTEA.h"

namespace ZedovIrod {

namespace {
// Changes ASCII letters only; the bytes of multi-byte characters pass through as they are.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

LevelData::LevelData(std::string levelFilePath_, std::string_view key_)
    : levelFilePath(std::move(levelFilePath_)), key(key_) {}

// Parses at once and marks the level loaded, so TryLoad does not go looking for a file. No lock is
// needed because no other thread has the object yet. The empty path also makes ReleaseContent
// leave the level alone, since its text could not be read again.
std::shared_ptr<LevelData> LevelData::FromText(std::string contents, std::string_view key) {
    auto level = std::make_shared<LevelData>(std::string(), key);
    level->isLoaded = true;
    level->levelFileContents = std::move(contents);
    try {
        level->Parse(level->levelFileContents);
    } catch (const LevelFileError& e) {
        level->loadError = e.what();
    }
    return level;
}

bool LevelData::TryLoad() const {
    if (!isLoaded.load(std::memory_order_acquire)) {
        std::lock_guard lock(loading);
        // Checked again under the lock: another thread may have finished the load while this one
        // waited.
        if (!isLoaded.load(std::memory_order_relaxed)) {
            try {
                auto text = Engine::Resources::LoadText(levelFilePath);
                if (!text) throw LevelFileError("the level file \"" + levelFilePath + "\" cannot be read");
                levelFileContents = std::move(*text);
                Parse(levelFileContents);
            } catch (const LevelFileError& e) {
                loadError = e.what();
            }
            // Set after a failure too, so the file is not tried again. The release store comes
            // last and pairs with the acquire load above: a thread that sees true also sees the
            // finished fields and loadError.
            isLoaded.store(true, std::memory_order_release);
        }
    }
    return loadError.empty();
}

void LevelData::ReleaseContent() {
    std::lock_guard lock(loading);
    if (levelFilePath.empty() || !isLoaded.load(std::memory_order_relaxed) || !loadError.empty()) return;
    // Cleared before the fields are emptied, so a thread that asks from here on waits at the mutex
    // and then loads afresh.
    isLoaded.store(false, std::memory_order_release);
    // Swapping with an empty temporary gives the memory back; clear() may keep the capacity.
    std::string().swap(levelFileContents);
    std::string().swap(id);
    std::string().swap(letters);
    std::vector<WordData>().swap(words);
    levelType = Type::Grid;
    boardRows = boardCols = 0;
}

void LevelData::EnsureLoaded() const {
    if (!TryLoad()) throw LevelFileError(loadError);
}

// Fills the mutable fields from the JSON text, in an order that matters: the type decides whether
// the board size is read and whether the words read their positions. Runs under the lock from
// TryLoad, or on an unshared object from FromText.
void LevelData::Parse(const std::string& text) const {
    try {
        const Engine::Expected<Engine::JsonNode> root = Engine::JsonNode::Read(text);
        if (!root) throw LevelFileError("the level file is not JSON (" + root.Error() + ")");
        if (!root->IsObject()) throw LevelFileError("the level file is not a JSON object");
        id = (*root)["id"].AsString();
        if (id.size() > ContentLimits::kMaxWordBytes)
            throw LevelFileError("the id is longer than " + std::to_string(ContentLimits::kMaxWordBytes) +
                                 " characters");
        levelType = Type((*root)["type"].AsInt32());
        auto decoded = XXTEA::DecryptBase64StringToString((*root)["letters"].AsString(), key);
        if (!decoded) throw LevelFileError("the letters cannot be deciphered");
        if (decoded->size() > ContentLimits::kMaxWordBytes)
            throw LevelFileError("the letters are more than the limit of " +
                                 std::to_string(ContentLimits::kMaxWordBytes));
        letters = std::move(*decoded);
        // A level of another type keeps a board of 0 x 0.
        const bool grid = levelType == Type::Grid;
        if (grid) {
            boardRows = ReadBoardSide(*root, "rowCount");
            boardCols = ReadBoardSide(*root, "colCount");
        }
        const auto wordNodes = (*root)["words"];
        if (wordNodes.Count() > ContentLimits::kMaxWords)
            throw LevelFileError("the level has " + std::to_string(wordNodes.Count()) +
                                 " words, more than the limit of " +
                                 std::to_string(ContentLimits::kMaxWords));
        // Reserved only after the count has passed its limit, so a file cannot ask for more memory
        // than kMaxWords entries here.
        words.reserve(wordNodes.Count());
        for (const auto& element : wordNodes.Elements()) words.emplace_back(element, grid, key);
        // Stable, so words with identical text keep their order in the file.
        std::stable_sort(words.begin(), words.end(), WordOrder);
    } catch (const LevelFileError& e) {
        // Keep no half-read content: a broken level reads as nothing but its error.
        id.clear();
        levelType = Type::Grid;
        letters.clear();
        words.clear();
        boardRows = boardCols = 0;
        // Adds the path to the message, which the inner checks leave out; a level made by FromText
        // has none to add.
        const std::string where = levelFilePath.empty() ? std::string() : " (" + levelFilePath + ")";
        throw LevelFileError(e.what() + where);
    }
}

// Reads the side as long long and checks it before narrowing, so a huge value is refused rather
// than wrapped into range. Both 0 and 100 are accepted.
int LevelData::ReadBoardSide(const Engine::JsonNode& root, const char* key) {
    const long long side = root[key].AsInt();
    if (side < 0 || side > ContentLimits::kMaxBoardSide)
        throw LevelFileError(std::string("\"") + key + "\" is " + std::to_string(side) +
                             ", outside 0 to the limit of " + std::to_string(ContentLimits::kMaxBoardSide));
    return static_cast<int>(side);
}

const std::string& LevelData::Id() const {
    EnsureLoaded();
    return id;
}
LevelData::Type LevelData::LevelType() const {
    EnsureLoaded();
    return levelType;
}
const std::string& LevelData::Letters() const {
    EnsureLoaded();
    return letters;
}
const std::vector<WordData>& LevelData::Words() const {
    EnsureLoaded();
    return words;
}
int LevelData::BoardRows() const {
    EnsureLoaded();
    return boardRows;
}
int LevelData::BoardCols() const {
    EnsureLoaded();
    return boardCols;
}

// Loads the level through Words(), so it can throw LevelFileError. The pointer leads into the
// words vector and is valid until ReleaseContent.
const WordData* LevelData::GetLevelWordData(std::string_view word) const {
    const std::string wanted = ToLower(word);
    for (const auto& w : Words())
        if (ToLower(w.Word()) == wanted) return &w;
    return nullptr;
}

// Where two words cross, the direction tells which of them is meant.
const WordData* LevelData::GetLevelWordData(bool isVertical, int rIndex, int cIndex) const {
    for (const auto& w : Words())
        if (w.IsVerticalOnBoard() == isVertical && w.Covers(rIndex, cIndex)) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
    for (const auto& w : Words()) {
        if (!w.Covers(row, col)) continue;
        // Counts from the word's start along its direction: a horizontal word starting at column 2
        // has its letter 3 at column 5.
        letterIndex = w.IsVerticalOnBoard() ? row - w.BoardRowStartIndex() : col - w.BoardColStartIndex();
        return &w;
    }
    letterIndex = 0;
    return nullptr;
}

// Compares lengths by Utf8::Length rather than bytes, as the word's span on the board does: "cat"
// (3) sorts before "apple" (5), though "a" precedes "c".
bool LevelData::WordOrder(const WordData& a, const WordData& b) {
    const size_t lengthA = Engine::Utf8::Length(a.Word()), lengthB = Engine::Utf8::Length(b.Word());
    if (lengthA != lengthB) return lengthA < lengthB;
    return CompareText(a.Word(), b.Word()) < 0;
}

// Decides in three steps: the first letter that differs ignoring case, then the shorter text, then
// case. "abc" precedes "ABD" by the first step; "cat" precedes "Cat" by the last, as 'c' (99) is
// greater than 'C' (67).
int LevelData::CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char la = Lower(a[i]), lb = Lower(b[i]);
        if (la != lb) return la < lb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Equal but for case: the first letter that differs puts lower case first.
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}

std::string LevelData::ToLower(std::string_view text) {
    return Engine::Utf8::ToLower(text);
}

}  // namespace ZedovIrod
