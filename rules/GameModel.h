#pragma once
// The rules of play over the records, with no views and no scene objects in it: the level being played
// and the progress records of unfinished levels, the word check in its fixed order with the crossing
// words it completes, the three hints and the letters they choose, coins, extra words, completion with
// its points and prizes, the advert pacing counter, locking, and the saved block.
//
// Each operation changes the records and returns what happened (an outcome record); the game controller
// shows it on the views, in the order given. The catalogue (the packs) and the numbers of the rules
// (prices, multiplier, pace) belong to the controller's settings and are passed in.
//
// Coins, points and the counters change only through the few functions under "Balances".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/ISaveable.h"
#include "levels/PackInfo.h"
#include "rules/ActiveLevel.h"
#include "rules/LevelCompleteData.h"
#include "rules/LevelSaveDataMap.h"
#include "rules/WordList.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class GameModel {
public:
    static constexpr int SaveVersion = 2;
    static constexpr int kNoAdsUpToLevel = 30;  // no interstitial after the levels up to this one

    // Problems met on the way (a record that does not fit, a level that cannot be read); the
    // operation goes on without the faulty part.
    enum class Severity { Warning, Error };
    using Reporter = std::function<void(Severity, const std::string&)>;
    void SetReporter(Reporter reporter) { report = std::move(reporter); }

    // A number in [min, max) for the multi-hint's random choice of letters.
    using RandomRange = std::function<int(int min, int max)>;

    // --- State ---------------------------------------------------------------------------------
    const ActiveLevel* CurrentActiveLevel() const {
        return currentActiveLevel ? &*currentActiveLevel : nullptr;
    }
    int Coins() const { return coins; }
    int GamePoints() const { return gamePoints; }
    int NumLevelsTillAdShows() const { return numLevelsTillAdShows; }
    int LastCompletedLevelNumber() const { return lastCompletedLevelNumber; }
    bool PlayerSelectingHint() const { return playerSelectingHint; }
    const LevelSaveDataMap& LevelSaveDatas() const { return levelSaveDatas; }
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const {
        return levelSaveDatas.Find(levelId);
    }

    // --- Balances ------------------------------------------------------------------------------
    // Sums stop at the ends of the int range instead of wrapping.
    void SetCoins(int value);
    // Adds amount times multiplier coins.
    void GiveCoins(int amount, int multiplier);
    // Takes the price when the balance holds it; false (and nothing taken) otherwise.
    bool SpendCoins(int price);
    void AddGamePoints(int points);
    void CountLevelPlayedForAds();
    void SetLastCompletedLevelNumber(int number);
    // A new player: no progress and the starting coins.
    void StartAfresh(int coinsToStart);

    // --- The word list of extra words ----------------------------------------------------------
    void SetWordList(WordList words) { allWords = std::move(words); }
    bool IsWordListLoaded() const { return allWords.has_value(); }
    size_t WordListSize() const { return allWords ? allWords->size() : 0; }
    const WordList* AllWords() const { return allWords ? &*allWords : nullptr; }

    // --- Starting levels -----------------------------------------------------------------------
    // Where the game level number falls in the catalogue: nothing past its end; a place with no level
    // when the number falls before the first level of the category that reaches it (a gap, or below 1).
    struct LevelPlace {
        PackInfo* pack = nullptr;
        CategoryInfo* category = nullptr;
        std::shared_ptr<LevelData> level;
    };
    static std::optional<LevelPlace> FindLevel(std::vector<PackInfo>& packInfos, int gameLevelNumber);
    // The level with that game level number, or nothing.
    static std::shared_ptr<LevelData> FindLevel(const std::vector<PackInfo>& packInfos, int gameLevelNumber);
    // Makes the level current with its progress record (a fresh one when there is none or the saved one
    // does not fit it). Returns why it cannot be played (unreadable, no words, a word twice, a word off
    // its grid), and then nothing changes; empty on success.
    std::string StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo,
                           const std::shared_ptr<LevelData>& levelData);
    static std::string ContentFault(const LevelData& levelData);
    bool IsGrid() const;

    // --- The word check ------------------------------------------------------------------------
    struct WordOutcome {
        enum class Kind {
            AlreadyFound,  // word: the level's word, or null for an extra word found before
            Target,        // word revealed, after the crossing words it completed
            Extra,         // a valid word of the list, not on the board
            Invalid
        };
        Kind kind = Kind::Invalid;
        const WordData* word = nullptr;
        std::vector<const WordData*> crossings;  // grid words this one completed, in its letter order
        int extraWordsFound = 0;                 // the level's count after the check
        bool boardComplete = false;              // every target word is found: complete the level
    };
    // The check in its fixed order: already found, a target word (in any letter case), an extra word of
    // the word list (once it is loaded), else invalid. Nothing without a current level.
    std::optional<WordOutcome> CheckWord(const std::string& word);

    // --- Hints ---------------------------------------------------------------------------------
    // One letter shown by a hint: the words it completed, in the order they are shown, then the letter.
    struct LetterReveal {
        const WordData* word = nullptr;
        int letterIndex = 0;
        std::vector<const WordData*> wordsFound;
        bool boardComplete = false;
    };
    struct HintOutcome {
        enum class Result {
            NotEnoughCoins,  // nothing paid, nothing shown
            NothingToShow,   // a finished board: nothing paid
            Shown            // the price paid, then the reveals
        };
        Result result = Result::NothingToShow;
        std::vector<LetterReveal> reveals;
    };
    // The letter of lowest index not shown yet over every word (the first such word on a tie).
    HintOutcome ShowHint(int price);
    // Up to numberOfHints hidden letters chosen at random: grid cells, or letters of unfound list words.
    HintOutcome ShowMultiHint(int price, int numberOfHints, const RandomRange& random);
    bool HasHintToShow() const;
    // The first letter of the word a hint would show, or -1.
    int GetHintIndex(const WordData& levelWordData) const;

    // The targeted hint: the mode, entered only when the price is there, and the tapped cell.
    enum class ToggleResult { Entered, Left, NotEnoughCoins, NoLevel };
    ToggleResult TogglePlayerSelectingHint(int price);
    // True when the mode was on.
    bool EndPlayerSelectingHint();
    // A tap on a cell of the board at (row, col); on the list board row is the word and col the letter.
    struct CellTap {
        const WordData* foundListWord = nullptr;  // a found word of the list: its dictionary entry
        const WordData* hintWord = nullptr;       // the hidden letter a targeted hint would show
        int hintLetter = 0;
    };
    CellTap TapCell(int row, int col) const;
    // Shows that letter for the price and ends the mode; NotEnoughCoins (the mode ended too) when the
    // balance no longer holds the price.
    HintOutcome ShowTargetedHint(const WordData& word, int letterIndex, int price);

    // --- Completion and the next level ---------------------------------------------------------
    // The furthest completed level moves on, the record goes, and a first completion pays its points,
    // the category's prize (when it completes the category) and a coin per extra word.
    LevelCompleteData CompleteLevel(const std::vector<PackInfo>& packInfos, int coinsMultiplier);
    static int CalculateGamePointsAwardedForLevel(const LevelData& levelData);
    struct NextLevel {
        bool goHome = false;            // the last level of the catalogue, or one outside it, was played
        int gameLevelNumber = 0;        // else the level to start
        bool showInterstitial = false;  // at the pace, after the first levels
    };
    // After "play_next": counts the level for the adverts' pace and names the next one.
    NextLevel PlayNextLevel(const std::vector<PackInfo>& packInfos, int numLevelsTillAd);

    // --- Locking, all from the furthest completed level ----------------------------------------
    bool IsLevelLocked(const LevelData& levelData) const;
    bool IsCategoryLocked(const CategoryInfo& categoryInfo) const;
    bool IsPackLocked(const PackInfo& packInfo) const;
    bool IsLevelCompleted(const LevelData& levelData) const;
    bool IsCategoryCompleted(const CategoryInfo& categoryInfo) const;
    bool IsPackCompleted(const PackInfo& packInfo) const;
    bool IsLastLevelInGameCompleted(const std::vector<PackInfo>& packInfos) const;
    static bool IsLastLevel(const std::vector<PackInfo>& packInfos, const LevelData& levelData);

    // --- The saved block -----------------------------------------------------------------------
    Tolvik::SaveMap Save() const;
    // Reads a saved block over the state: numbers are read into range (none below 0, no furthest level
    // beyond the catalogue; reported), records that do not load are dropped (and reported); a block of
    // an earlier version keeps only records with progress and finds the furthest completed level from
    // its completed flags.
    void Load(const Engine::JsonNode& block, const std::vector<PackInfo>& packInfos);
    void ClearRecords() { levelSaveDatas.Clear(); }

private:
    void FoundWord(const WordData& levelWordData, WordOutcome& outcome);
    void PlaceWordOnCharacterGrid(const WordData& wordData);
    void PlaceLetterOnCharacterGrid(const WordData& wordData, int letterIndex);
    bool CheckIsFoundWord(const WordData& wordData);
    std::vector<const WordData*> CheckForFoundWords(const WordData& wordData);
    bool IsBoardComplete() const;
    void FoundExtraWord(const std::string& word);
    std::optional<LetterReveal> ShowLetterForHint(const WordData& levelWordData, int letterIndex);
    void ShowMultiHintForGrid(int numberOfHints, const RandomRange& random, HintOutcome& outcome);
    void ShowMultiHintForList(int numberOfHints, const RandomRange& random, HintOutcome& outcome);
    void AddReveal(std::optional<LetterReveal> reveal, HintOutcome& outcome);
    int FindLastCompletedLevelNumber(const std::vector<PackInfo>& packInfos,
                                     const std::unordered_set<std::string>& completedLevelIds) const;
    void Report(Severity severity, const std::string& message) const;

    LevelSaveDataMap levelSaveDatas;
    std::optional<ActiveLevel> currentActiveLevel;
    std::optional<WordList> allWords;
    int coins = 0;
    int gamePoints = 0;
    int numLevelsTillAdShows = 0;
    int lastCompletedLevelNumber = 0;
    bool playerSelectingHint = false;
    Reporter report;
};

}  // namespace ZedovIrod
