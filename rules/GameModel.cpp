/*
 * Keeps the state of the word game: coins and points, the level being played with its found words
 * and hints, what is locked or completed, and the saved block. StartLevel has to succeed first,
 * since it fills currentActiveLevel, which the word check, hints and completion work on and which
 * several of them use without testing it. A found word or a hinted letter is written to that
 * level's LevelSaveData; on a grid, the letters shown can finish crossing words too. Progress
 * through the catalogue is one number, lastCompletedLevelNumber, from which locks and completions
 * are worked out. What happened comes back as outcome values for the caller to show.
 */
#include "rules/GameModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Json.h"
#include "engine/Utf8.h"

namespace ZedovIrod {

namespace {

// Letters, not bytes: a word of accented letters has a cell for each.
int CharacterCount(const std::string& text) {
    return static_cast<int>(Engine::Utf8::Length(text));
}

// The grid cell of letter i of a word.
std::pair<int, int> CellOf(const WordData& word, int i) {
    // A word starting at row 2, column 3 has its letter 2 at (4, 3) when vertical and at (2, 5)
    // when horizontal. Nothing is checked against the board here; that is left to the users of the
    // cell.
    return word.IsVerticalOnBoard() ? std::pair{word.BoardRowStartIndex() + i, word.BoardColStartIndex()}
                                    : std::pair{word.BoardRowStartIndex(), word.BoardColStartIndex() + i};
}

// The bound for letter indices throughout. The byte size would not do: one accented letter would
// carry a loop past the word's last cell.
int Length(const WordData& word) {
    return CharacterCount(word.Word());
}

// Letter i of a word as the grid records it: one UTF-16 unit, so a letter beyond it (an emoji) is
// recorded as U+FFFD, shown all the same, which is all the grid's record is read for.
char16_t GridLetter(const WordData& word, int i) {
    // Decode wants a byte offset, not a letter index, so the size of the first i letters is used:
    // for letter 2 of "été" the prefix "ét" gives byte 3.
    const char32_t letter =
        Engine::Utf8::Decode(word.Word(), Engine::Utf8::Prefix(word.Word(), static_cast<size_t>(i)).size());
    return letter > 0xFFFF ? static_cast<char16_t>(Engine::Utf8::kReplacement)
                           : static_cast<char16_t>(letter);
}

// Sums of coins, points and counters stop at the ends of the range instead of wrapping.
int Saturated(long long value) {
    // The sum has to be made in long long before it gets here, as the callers do; an int sum would
    // already have overflowed.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The report callback is optional: with none set, messages are dropped and the game goes on.
void GameModel::Report(Severity severity, const std::string& message) const {
    if (report) report(severity, message);
}

// ---------------------------------------------------------------------------------------------------
// Balances

void GameModel::SetCoins(int value) {
    coins = value;
}

// The product of two ints fits a long long, so only the final balance needs clamping. With 10
// coins, an amount of 5 and a multiplier of 2 leave 20.
void GameModel::GiveCoins(int amount, int multiplier) {
    coins = Saturated(coins + static_cast<long long>(amount) * multiplier);
}

// A refusal leaves the balance untouched. A price equal to the balance is accepted and leaves 0.
bool GameModel::SpendCoins(int price) {
    if (coins < price) return false;
    coins = Saturated(static_cast<long long>(coins) - price);
    return true;
}

void GameModel::AddGamePoints(int points) {
    gamePoints = Saturated(static_cast<long long>(gamePoints) + points);
}

void GameModel::CountLevelPlayedForAds() {
    numLevelsTillAdShows = Saturated(numLevelsTillAdShows + 1LL);
}

// Stores the number as given, even a lower one; CompleteLevel takes the maximum itself so that a
// replay does not set progress back.
void GameModel::SetLastCompletedLevelNumber(int number) {
    lastCompletedLevelNumber = number;
}

// Resets the level number and the coins and nothing else: points, the ad counter and the saved
// level records stay as they are.
void GameModel::StartAfresh(int coinsToStart) {
    SetLastCompletedLevelNumber(0);
    SetCoins(coinsToStart);
}

// ---------------------------------------------------------------------------------------------------
// Starting levels

namespace {

// Levels are numbered on through the catalogue: the first category reaching the number holds it.
template <class Packs>
auto FindInCatalogue(Packs& packInfos, int gameLevelNumber) -> std::optional<
    std::pair<decltype(&packInfos.front()), decltype(&packInfos.front().categoryInfos.front())>> {
    // Being a template, this serves both FindLevel overloads: the pointers returned are const
    // exactly when the catalogue passed in is.
    for (auto& pack : packInfos)
        for (auto& category : pack.categoryInfos) {
            // Comparing with the last level is enough as long as numbers rise through the
            // catalogue: with categories ending at 10 and 20, level 15 passes over the first and
            // stops at the second. The empty test must come first, because back() needs an
            // element.
            const auto& levels = category.LevelDatas();
            if (levels.empty() || levels.back()->GameLevelNumber() < gameLevelNumber) continue;
            return std::pair{&pack, &category};
        }
    return std::nullopt;
}

}  // namespace

// The place found points into packInfos, so it holds only while those vectors are not changed. Its
// level is null when the number lies below the first level of the category found.
std::optional<GameModel::LevelPlace> GameModel::FindLevel(std::vector<PackInfo>& packInfos,
                                                          int gameLevelNumber) {
    const auto found = FindInCatalogue(packInfos, gameLevelNumber);
    if (!found) return std::nullopt;
    const auto& levels = found->second->LevelDatas();
    // Counts on consecutive numbers within a category: in one running from 11 to 20, level 15 has
    // index 4. A number below 11 would give a negative index, hence the test before indexing.
    const int index = gameLevelNumber - levels.front()->GameLevelNumber();
    return LevelPlace{found->first, found->second, index >= 0 ? levels[static_cast<size_t>(index)] : nullptr};
}

// Gives the level alone. Null covers both a number beyond the catalogue and one that falls before
// the category found.
std::shared_ptr<LevelData> GameModel::FindLevel(const std::vector<PackInfo>& packInfos, int gameLevelNumber) {
    const auto found = FindInCatalogue(packInfos, gameLevelNumber);
    if (!found) return nullptr;
    const auto& levels = found->second->LevelDatas();
    const int index = gameLevelNumber - levels.front()->GameLevelNumber();
    return index >= 0 ? levels[static_cast<size_t>(index)] : nullptr;
}

// Returns an empty string on success, otherwise the reason the level cannot start, in which case
// the level active before stays active. The pack and category are kept by address and must outlive
// the active level.
std::string GameModel::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo,
                                  const std::shared_ptr<LevelData>& levelData) {
    // The level has to be loaded before its contents can be checked, so ContentFault runs only
    // after TryLoad succeeds.
    std::string fault = levelData->TryLoad() ? ContentFault(*levelData) : levelData->LoadError();
    if (!fault.empty()) return fault;
    ActiveLevel level{&packInfo, &categoryInfo, levelData, GetLevelSaveData(levelData->Id())};
    if (level.levelSaveData) {
        const std::string mismatch = level.levelSaveData->MismatchWith(*levelData);
        if (!mismatch.empty()) {
            Report(Severity::Error, "The saved progress of level " + levelData->Id() +
                                        " does not fit the level (" + mismatch +
                                        "); the level starts afresh");
            // The old record leaves the store, and clearing the pointer sends control into the
            // next block, which makes a fresh one.
            levelSaveDatas.Remove(levelData->Id());
            level.levelSaveData = nullptr;
        }
    }
    if (!level.levelSaveData) {
        level.levelSaveData = std::make_shared<LevelSaveData>(*levelData);
        // The store and the active level share this one record, so whatever play writes into it is
        // what Save later reads; no copying back is needed.
        levelSaveDatas.Set(levelData->Id(), level.levelSaveData);
    }
    // Assigned last, once the level is known to be sound and has a record, so the active level is
    // not left half set up.
    currentActiveLevel = level;
    return {};
}

// Gives the first fault met as text that completes a message about the level, or an empty string
// when there is none.
std::string GameModel::ContentFault(const LevelData& levelData) {
    const auto& words = levelData.Words();
    if (words.empty()) return "it has no words";
    for (size_t i = 0; i < words.size(); ++i) {
        const WordData& word = words[i];
        if (word.Word().empty()) return "it has an empty word";
        // Found words and hint flags are looked up by the word's text, so two equal words would
        // share one record. Each word is compared with those before it, which covers every pair
        // once.
        for (size_t j = 0; j < i; ++j)
            if (words[j].Word() == word.Word()) return "the word \"" + word.Word() + "\" is given twice";
        // The position check that follows applies to grids; words of other levels are not tested
        // for a place on a board.
        if (levelData.LevelType() != LevelData::Type::Grid) continue;
        // The end indices are inclusive: on a board of 5 rows the last row allowed is 4, and an
        // end row of 5 is refused.
        if (word.BoardRowStartIndex() < 0 || word.BoardColStartIndex() < 0 ||
            word.BoardRowEndIndex() >= levelData.BoardRows() ||
            word.BoardColEndIndex() >= levelData.BoardCols())
            return "the word \"" + word.Word() + "\" does not fit the grid";
    }
    return {};
}

// False with no active level as well, so it can be asked before any level starts.
bool GameModel::IsGrid() const {
    return currentActiveLevel && currentActiveLevel->levelData->LevelType() == LevelData::Type::Grid;
}

// ---------------------------------------------------------------------------------------------------
// The word check

std::optional<GameModel::WordOutcome> GameModel::CheckWord(const std::string& word) {
    // No level gives an empty result, which the caller can tell apart from an Invalid word.
    if (!currentActiveLevel) return std::nullopt;
    LevelSaveData& record = *currentActiveLevel->levelSaveData;
    const WordData* wd = currentActiveLevel->levelData->GetLevelWordData(word);

    WordOutcome outcome;
    outcome.word = wd;
    // A board word counts as found under its stored text too, so that a selection in another letter
    // case than the level's words is never recorded twice.
    if (record.IsFound(word) || (wd && record.IsFound(wd->Word()))) {
        outcome.kind = WordOutcome::Kind::AlreadyFound;
    } else if (wd) {
        // The board is asked before the dictionary, so a board word that is also in allWords
        // counts as a target and not as an extra.
        outcome.kind = WordOutcome::Kind::Target;
        FoundWord(*wd, outcome);
    } else if (allWords && allWords->count(LevelData::ToLower(word))) {
        // Reached only when a dictionary is set; without one, a word not on the board is Invalid.
        // The lookup is made in lower case.
        outcome.kind = WordOutcome::Kind::Extra;
        FoundExtraWord(word);
    } else {
        outcome.kind = WordOutcome::Kind::Invalid;
    }
    // Read after the branches, so that an extra word found just now is already counted.
    outcome.extraWordsFound = record.extraWords;
    return outcome;
}

// The order matters: the word is recorded and its letters placed before the crossings are looked
// for, since they are judged by the cells shown. Completion comes last because a crossing may be
// the board's last missing word.
void GameModel::FoundWord(const WordData& levelWordData, WordOutcome& outcome) {
    currentActiveLevel->levelSaveData->foundWords.push_back(levelWordData.Word());
    if (IsGrid()) {
        PlaceWordOnCharacterGrid(levelWordData);
        outcome.crossings = CheckForFoundWords(levelWordData);
    }
    outcome.boardComplete = IsBoardComplete();
}

void GameModel::PlaceWordOnCharacterGrid(const WordData& wordData) {
    for (int i = 0; i < Length(wordData); ++i) PlaceLetterOnCharacterGrid(wordData, i);
}

void GameModel::PlaceLetterOnCharacterGrid(const WordData& wordData, int letterIndex) {
    auto& grid = currentActiveLevel->levelSaveData->characterGrid;
    const auto [row, col] = CellOf(wordData, letterIndex);
    // The negative tests come before the casts, which would turn -1 into a huge index.
    // ContentFault looks at the word's start and end indices, while this guards the cell reached
    // by counting letters; a letter outside is reported and skipped, and the others are still
    // placed.
    if (row < 0 || static_cast<size_t>(row) >= grid.size() || col < 0 ||
        static_cast<size_t>(col) >= grid[static_cast<size_t>(row)].size()) {
        Report(Severity::Error, "The word \"" + wordData.Word() + "\" does not fit the grid of level " +
                                    currentActiveLevel->levelData->Id());
        return;
    }
    grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = GridLetter(wordData, letterIndex);
}

// More than a check: when no cell of the word is hidden, the word is added to foundWords. Callers
// test IsFound first, otherwise it would be listed twice.
bool GameModel::CheckIsFoundWord(const WordData& wordData) {
    LevelSaveData& record = *currentActiveLevel->levelSaveData;
    for (int i = 0; i < Length(wordData); ++i) {
        const auto [row, col] = CellOf(wordData, i);
        if (record.Cell(row, col) == LevelSaveData::kHiddenLetter) return false;
    }
    record.foundWords.push_back(wordData.Word());
    return true;
}

// At each letter, looks up the word running the other way through the same cell. If CAT lies
// across and ART runs down through its A with R and T already shown by hints, placing CAT finds
// ART as well. One pass is enough, since finding a crossing places no new letters that could
// finish another word.
std::vector<const WordData*> GameModel::CheckForFoundWords(const WordData& wordData) {
    std::vector<const WordData*> found;
    const LevelData& level = *currentActiveLevel->levelData;
    for (int i = 0; i < Length(wordData); ++i) {
        const auto [row, col] = CellOf(wordData, i);
        const WordData* crossing = level.GetLevelWordData(!wordData.IsVerticalOnBoard(), row, col);
        if (crossing && !currentActiveLevel->levelSaveData->IsFound(crossing->Word()) &&
            CheckIsFoundWord(*crossing))
            found.push_back(crossing);
    }
    return found;
}

// Goes through the level's own words, so extra words in foundWords make no difference.
bool GameModel::IsBoardComplete() const {
    for (const auto& word : currentActiveLevel->levelData->Words())
        if (!currentActiveLevel->levelSaveData->IsFound(word.Word())) return false;
    return true;
}

void GameModel::FoundExtraWord(const std::string& word) {
    LevelSaveData& record = *currentActiveLevel->levelSaveData;
    record.extraWords = Saturated(record.extraWords + 1LL);
    record.foundExtraWords.push_back(word);
    // Kept among the found words too, which is what makes CheckWord answer AlreadyFound when the
    // same word is given again. The counter raised above is what CompleteLevel pays in coins.
    record.foundWords.push_back(word);
}

// ---------------------------------------------------------------------------------------------------
// Hints

bool GameModel::HasHintToShow() const {
    for (const auto& word : currentActiveLevel->levelData->Words())
        if (GetHintIndex(word) != -1) return true;
    return false;
}

// Gives the first letter of the word a hint can still show, or -1 when the word is found or
// nothing in it is hidden.
int GameModel::GetHintIndex(const WordData& levelWordData) const {
    const LevelSaveData& record = *currentActiveLevel->levelSaveData;
    if (record.IsFound(levelWordData.Word())) return -1;
    const int length = Length(levelWordData);
    int i = 0;
    if (const auto* flags = record.HintIndices(levelWordData.Word())) {
        // Flags mark the letters shown by hints on this word; the first one unset is where the
        // search starts.
        auto firstHidden = std::find(flags->begin(), flags->end(), false);
        if (firstHidden == flags->end()) return -1;
        i = static_cast<int>(firstHidden - flags->begin());
    }
    if (IsGrid()) {
        // On a grid a crossing word may have shown a letter whose flag here is still unset, so the
        // cell decides. If letter 1 is unflagged but visible and letter 2 is hidden, the answer is
        // 2; running off the end means every remaining cell is shown.
        while (i < length) {
            const auto [row, col] = CellOf(levelWordData, i);
            if (record.Cell(row, col) == LevelSaveData::kHiddenLetter) break;
            ++i;
        }
    }
    return i < length ? i : -1;
}

GameModel::HintOutcome GameModel::ShowHint(int price) {
    HintOutcome outcome;
    // Tested before looking for a letter, so a player short of coins gets NotEnoughCoins even on a
    // finished board.
    if (coins < price) {
        outcome.result = HintOutcome::Result::NotEnoughCoins;
        return outcome;
    }
    // A hint that would reveal nothing (a finished board) costs nothing.
    if (!HasHintToShow()) return outcome;
    SpendCoins(price);
    outcome.result = HintOutcome::Result::Shown;
    int best = std::numeric_limits<int>::max();
    const WordData* chosen = nullptr;
    for (const auto& word : currentActiveLevel->levelData->Words()) {
        const int i = GetHintIndex(word);
        // The word whose next hidden letter comes earliest wins, and the strict comparison leaves
        // ties with the earlier word: next letters at 2, 0 and 0 choose the second word.
        if (i != -1 && i < best) {
            best = i;
            chosen = &word;
        }
    }
    if (chosen) AddReveal(ShowLetterForHint(*chosen, best), outcome);
    return outcome;
}

GameModel::HintOutcome GameModel::ShowMultiHint(int price, int numberOfHints, const RandomRange& random) {
    HintOutcome outcome;
    if (coins < price) {
        outcome.result = HintOutcome::Result::NotEnoughCoins;
        return outcome;
    }
    if (!HasHintToShow()) return outcome;
    // One price for the whole batch, however many letters are left: asking for 5 with 3 still
    // hidden costs the same and shows what there is.
    SpendCoins(price);
    outcome.result = HintOutcome::Result::Shown;
    if (IsGrid())
        ShowMultiHintForGrid(numberOfHints, random, outcome);
    else
        ShowMultiHintForList(numberOfHints, random, outcome);
    return outcome;
}

void GameModel::ShowMultiHintForGrid(int numberOfHints, const RandomRange& random, HintOutcome& outcome) {
    // The hidden cells can be listed once up front, because each reveal uncovers its own cell and
    // no other.
    std::vector<std::pair<int, int>> hidden;
    const auto& grid = currentActiveLevel->levelSaveData->characterGrid;
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == LevelSaveData::kHiddenLetter)
                hidden.emplace_back(static_cast<int>(r), static_cast<int>(c));
    for (int n = 0; n < numberOfHints && !hidden.empty(); ++n) {
        // The result is used directly as an index, so random must leave out its upper bound.
        // Erasing the pick keeps the same cell from being drawn twice.
        const int pick = random(0, static_cast<int>(hidden.size()));
        const auto [row, col] = hidden[static_cast<size_t>(pick)];
        hidden.erase(hidden.begin() + pick);
        int letterIndex = 0;
        // Where two words cross, the lookup gives one of them and the letter's index in it;
        // ShowLetterForHint then checks the crossing word as well.
        if (const WordData* word = currentActiveLevel->levelData->GetLevelWordData(row, col, letterIndex))
            AddReveal(ShowLetterForHint(*word, letterIndex), outcome);
    }
}

void GameModel::ShowMultiHintForList(int numberOfHints, const RandomRange& random, HintOutcome& outcome) {
    struct Candidate {
        const WordData* word;
        std::vector<int> positions;
    };
    std::vector<Candidate> candidates;
    const LevelSaveData& record = *currentActiveLevel->levelSaveData;
    for (const auto& word : currentActiveLevel->levelData->Words()) {
        if (record.IsFound(word.Word())) continue;
        Candidate candidate{&word, {}};
        const auto* flags = record.HintIndices(word.Word());
        // A word without flags has every letter open to a hint; otherwise the flagged ones are
        // left out.
        for (int i = 0; i < Length(word); ++i)
            if (!flags || !(*flags)[static_cast<size_t>(i)]) candidate.positions.push_back(i);
        if (!candidate.positions.empty()) candidates.push_back(std::move(candidate));
    }
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        // The word is drawn first and then a letter in it, so with an even random a letter in a
        // nearly finished word is likelier to come up: with 1 and 5 letters left in two words, the
        // single one has a chance of 1 in 2 and each of the others 1 in 10.
        const int pickWord = random(0, static_cast<int>(candidates.size()));
        Candidate& candidate = candidates[static_cast<size_t>(pickWord)];
        const int pickLetter = random(0, static_cast<int>(candidate.positions.size()));
        const int position = candidate.positions[static_cast<size_t>(pickLetter)];
        // Taken out before the erasures below: once the candidate is removed from the vector, the
        // reference to it must not be used.
        const WordData* word = candidate.word;
        candidate.positions.erase(candidate.positions.begin() + pickLetter);
        if (candidate.positions.empty()) candidates.erase(candidates.begin() + pickWord);
        AddReveal(ShowLetterForHint(*word, position), outcome);
    }
}

// A letter that could not be shown gives no reveal, and the outcome's list simply goes without it.
void GameModel::AddReveal(std::optional<LetterReveal> reveal, HintOutcome& outcome) {
    if (reveal) outcome.reveals.push_back(std::move(*reveal));
}

// Shows one letter and records every word this completes. It charges nothing; the callers have
// taken the price by then. Nothing is changed when the word has no flag for the letter.
std::optional<GameModel::LetterReveal> GameModel::ShowLetterForHint(const WordData& levelWordData,
                                                                    int letterIndex) {
    LevelSaveData& record = *currentActiveLevel->levelSaveData;
    auto* flags = record.HintIndices(levelWordData.Word());
    if (!flags || letterIndex < 0 || static_cast<size_t>(letterIndex) >= flags->size()) {
        Report(Severity::Error, "No hint flag " + std::to_string(letterIndex) + " for the word \"" +
                                    levelWordData.Word() + "\"");
        return std::nullopt;
    }
    LetterReveal reveal{&levelWordData, letterIndex, {}, false};
    (*flags)[static_cast<size_t>(letterIndex)] = true;
    if (!IsGrid()) {
        // A list has no cells, so the flags alone tell: the word counts as found once its last
        // letter has been shown by a hint.
        const bool allShown = std::find(flags->begin(), flags->end(), false) == flags->end();
        if (allShown && !record.IsFound(levelWordData.Word())) {
            record.foundWords.push_back(levelWordData.Word());
            reveal.wordsFound.push_back(&levelWordData);
        }
    } else {
        PlaceLetterOnCharacterGrid(levelWordData, letterIndex);
        // The word itself needs its own check, since CheckForFoundWords looks only at words
        // running the other way. The letter must be placed before either check.
        if (!record.IsFound(levelWordData.Word()) && CheckIsFoundWord(levelWordData))
            reveal.wordsFound.push_back(&levelWordData);
        for (const WordData* crossing : CheckForFoundWords(levelWordData))
            reveal.wordsFound.push_back(crossing);
    }
    // Asked last, when the words this letter finished are already recorded.
    reveal.boardComplete = IsBoardComplete();
    return reveal;
}

// Entering the mode checks the price but takes nothing; ShowTargetedHint charges when a letter is
// chosen. Leaving is handled before the price test, so a player whose coins have run low can still
// get out.
GameModel::ToggleResult GameModel::TogglePlayerSelectingHint(int price) {
    if (!currentActiveLevel) return ToggleResult::NoLevel;
    if (playerSelectingHint) {
        playerSelectingHint = false;
        return ToggleResult::Left;
    }
    if (coins < price) return ToggleResult::NotEnoughCoins;
    playerSelectingHint = true;
    return ToggleResult::Entered;
}

// Tells whether the mode was on, so calling it a second time is harmless and returns false.
bool GameModel::EndPlayerSelectingHint() {
    const bool was = playerSelectingHint;
    playerSelectingHint = false;
    return was;
}

// Works out what a tap means and changes nothing; the caller passes hintWord and hintLetter on to
// ShowTargetedHint.
GameModel::CellTap GameModel::TapCell(int row, int col) const {
    CellTap tap;
    if (!currentActiveLevel) return tap;
    const ActiveLevel& level = *currentActiveLevel;
    const auto& words = level.levelData->Words();
    const bool grid = IsGrid();
    // On a list the row is the index of the word and the column the index of the letter.
    const WordData* listWord = (!grid && row >= 0 && static_cast<size_t>(row) < words.size())
                                   ? &words[static_cast<size_t>(row)]
                                   : nullptr;
    // Filled in whether or not the player is choosing a hint, unlike the hint fields below.
    if (listWord && level.levelSaveData->IsFound(listWord->Word())) tap.foundListWord = listWord;
    if (!playerSelectingHint) return tap;

    if (!grid) {
        if (!listWord || level.levelSaveData->IsFound(listWord->Word())) return tap;
        const auto* flags = level.levelSaveData->HintIndices(listWord->Word());
        // A letter already shown, or a column past the word's end, leaves hintWord unset, so a
        // stray tap leads to no charge.
        if (!flags || col < 0 || static_cast<size_t>(col) >= flags->size() ||
            (*flags)[static_cast<size_t>(col)])
            return tap;
        tap.hintWord = listWord;
        tap.hintLetter = col;
    } else {
        if (level.levelSaveData->Cell(row, col) != LevelSaveData::kHiddenLetter) return tap;
        int position = 0;
        tap.hintWord = level.levelData->GetLevelWordData(row, col, position);
        tap.hintLetter = position;
    }
    return tap;
}

GameModel::HintOutcome GameModel::ShowTargetedHint(const WordData& word, int letterIndex, int price) {
    HintOutcome outcome;
    // The balance may have been spent since the mode was entered: never charge below zero.
    if (!SpendCoins(price)) {
        EndPlayerSelectingHint();
        outcome.result = HintOutcome::Result::NotEnoughCoins;
        return outcome;
    }
    EndPlayerSelectingHint();
    outcome.result = HintOutcome::Result::Shown;
    AddReveal(ShowLetterForHint(word, letterIndex), outcome);
    return outcome;
}

// ---------------------------------------------------------------------------------------------------
// Completion and the next level

LevelCompleteData GameModel::CompleteLevel(const std::vector<PackInfo>& packInfos, int coinsMultiplier) {
    // An active level is required; it is not tested here.
    const ActiveLevel& level = *currentActiveLevel;
    const int n = level.levelData->GameLevelNumber();
    // Taken before the number is raised below, since it decides whether this completion is the
    // first.
    const int before = lastCompletedLevelNumber;
    const bool first = n > before;
    const int extra = level.levelSaveData->extraWords;
    // Has to come before IsCategoryCompleted, which reads this number. Replaying level 3 with 7
    // completed keeps 7 and earns nothing below.
    SetLastCompletedLevelNumber(std::max(before, n));
    // The store lets the record go, but the active level still shares it, so the copy put into
    // data.level keeps the progress readable.
    levelSaveDatas.Remove(level.levelData->Id());

    LevelCompleteData data;
    data.level = level;
    data.completedBefore = !first;
    data.gamePointsBefore = gamePoints;
    if (first) {
        data.gamePointsAwarded = CalculateGamePointsAwardedForLevel(*level.levelData);
        AddGamePoints(data.gamePointsAwarded);
        // Reached only when the number has just risen to this level's, so it holds at the
        // category's last level and its reward is paid once.
        if (IsCategoryCompleted(*level.categoryInfo)) {
            // The awarded field holds the amount before the multiplier, while From and To hold
            // real balances: a reward of 25 with a multiplier of 2 on 100 coins gives 25, 100 and
            // 150.
            data.categoryCoinsAwarded = level.categoryInfo->coinsAwarded;
            data.categoryCoinsFrom = coins;
            GiveCoins(data.categoryCoinsAwarded, coinsMultiplier);
            data.categoryCoinsTo = coins;
        }
        if (extra >= 1) {
            // Starts from the balance after any category reward, so the two spans follow one
            // another without overlap.
            data.extraWordsCoinsFrom = coins;
            GiveCoins(extra, coinsMultiplier);
            data.extraWordsCoinsTo = coins;
            data.extraWordsCoinsAwarded = extra;
        }
    }
    data.isLastLevel = IsLastLevel(packInfos, *level.levelData);
    return data;
}

// The letter count times the rounded square root of the level number: 5 letters at level 10 give 5
// * 3 = 15, as the root is about 3.16. The number must not be negative, or the root has no value.
int GameModel::CalculateGamePointsAwardedForLevel(const LevelData& levelData) {
    const int n = levelData.GameLevelNumber();
    return CharacterCount(levelData.Letters()) *
           static_cast<int>(std::lround(std::sqrt(static_cast<float>(n))));
}

// Decides what comes next and counts the level towards the ads, but starts nothing; starting the
// level is up to the caller.
GameModel::NextLevel GameModel::PlayNextLevel(const std::vector<PackInfo>& packInfos, int numLevelsTillAd) {
    NextLevel next;
    const LevelData& level = *currentActiveLevel->levelData;
    // A level outside the numbered catalogue (the daily puzzle) has no next level, nor has the last level
    // of the catalogue: go home.
    if (level.GameLevelNumber() <= 0 || IsLastLevel(packInfos, level)) {
        next.goHome = true;
        return next;
    }
    int k = level.GameLevelNumber();
    const std::string& id = level.Id();
    int parsed = 0;
    // The whole id must be a number: "12" gives 12, while "12a" stops before its end and falls
    // back to the catalogue's number.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), parsed);
    if (error == std::errc() && end == id.data() + id.size())
        k = parsed;
    else
        Report(Severity::Warning,
               "Level id \"" + id + "\" is not its game level number; the catalogue's number is used");
    // Counted before the test below, so the level just finished is included. The way home returns
    // earlier and is not counted.
    CountLevelPlayedForAds();
    // At least 1, because a remainder by zero is undefined.
    const int pace = std::max(1, numLevelsTillAd);
    // With a pace of 3, the ad falls due when the counter reaches 3, 6, 9 and so on. The counter
    // also rises during the early levels that show none, so the first ad need not wait a full pace
    // after them.
    next.showInterstitial = k > kNoAdsUpToLevel && numLevelsTillAdShows % pace == 0;
    // (an id at the top of the range has no next number: the catalogue's next level it is)
    next.gameLevelNumber = k < std::numeric_limits<int>::max() ? k + 1 : level.GameLevelNumber() + 1;
    return next;
}

// ---------------------------------------------------------------------------------------------------
// Locking

bool GameModel::IsLevelLocked(const LevelData& levelData) const {
    // The level after the last completed one is open: with 4 completed, 5 can be played and 6 is
    // locked.
    return lastCompletedLevelNumber + 1 < levelData.GameLevelNumber();
}

// A category opens with its first level, and one without levels does not count as locked.
bool GameModel::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
    const auto& levels = categoryInfo.LevelDatas();
    return !levels.empty() && IsLevelLocked(*levels.front());
}

bool GameModel::IsPackLocked(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryLocked(packInfo.categoryInfos.front());
}

bool GameModel::IsLevelCompleted(const LevelData& levelData) const {
    return lastCompletedLevelNumber >= levelData.GameLevelNumber();
}

// The last level stands for the whole category. The empty test means a category without levels
// does not count as completed.
bool GameModel::IsCategoryCompleted(const CategoryInfo& categoryInfo) const {
    const auto& levels = categoryInfo.LevelDatas();
    return !levels.empty() && lastCompletedLevelNumber >= levels.back()->GameLevelNumber();
}

bool GameModel::IsPackCompleted(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryCompleted(packInfo.categoryInfos.back());
}

bool GameModel::IsLastLevelInGameCompleted(const std::vector<PackInfo>& packInfos) const {
    return !packInfos.empty() && IsPackCompleted(packInfos.back());
}

// Compares addresses, not numbers: the level passed has to be the catalogue's own object, and a
// copy of the last level would not match.
bool GameModel::IsLastLevel(const std::vector<PackInfo>& packInfos, const LevelData& levelData) {
    // The last level of the catalogue: categories without levels at the end do not count.
    for (auto pack = packInfos.rbegin(); pack != packInfos.rend(); ++pack)
        for (auto category = pack->categoryInfos.rbegin(); category != pack->categoryInfos.rend(); ++category)
            if (!category->LevelDatas().empty()) return category->LevelDatas().back().get() == &levelData;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The saved block

Tolvik::SaveMap GameModel::Save() const {
    Tolvik::SaveList levels;
    for (const auto& [id, record] : levelSaveDatas) {
        Tolvik::SaveMap entry;
        entry.Add("id", id);
        entry.Add("data", record->Save());
        levels.emplace_back(std::move(entry));
    }
    Tolvik::SaveMap block;
    // Load compares this version with its own to decide whether the level records need the older
    // reading.
    block.Add("version", SaveVersion);
    block.Add("levels", std::move(levels));
    block.Add("coins", coins);
    block.Add("game_points", gamePoints);
    block.Add("num_levels_till_ad_shown", numLevelsTillAdShows);
    block.Add("last_completed_level_number", lastCompletedLevelNumber);
    return block;
}

void GameModel::Load(const Engine::JsonNode& json, const std::vector<PackInfo>& packInfos) {
    // Numbers are read into range: none below 0, no level beyond the catalogue.
    long long levelCount = 0;
    // The total serves as the highest level number allowed, which relies on the levels being
    // numbered from 1 without gaps.
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos)
            levelCount += static_cast<long long>(category.LevelDatas().size());
    auto read = [&](const char* key, long long max) {
        const long long saved = json[key].AsInt();
        // A saved balance of -5 becomes 0 with a warning, and the rest of the block is still read.
        const long long value = std::clamp<long long>(saved, 0, max);
        if (value != saved)
            Report(Severity::Warning, std::string("The saved \"") + key + "\" " + std::to_string(saved) +
                                          " is out of range; " + std::to_string(value) + " is used");
        return static_cast<int>(value);
    };
    constexpr long long kMaxInt = std::numeric_limits<int>::max();
    gamePoints = read("game_points", kMaxInt);
    numLevelsTillAdShows = read("num_levels_till_ad_shown", kMaxInt);
    SetCoins(read("coins", kMaxInt));
    SetLastCompletedLevelNumber(read("last_completed_level_number", levelCount));
    const int version = json["version"].AsInt32();

    std::unordered_set<std::string> completed;
    for (const auto& element : json["levels"].Elements()) {
        const std::string id = element["id"].AsString();
        auto record = std::make_shared<LevelSaveData>(element["data"]);
        // One bad record costs that level's progress and no more; the loop goes on with the
        // others.
        if (!record->Valid()) {
            Report(Severity::Error,
                   "The saved progress of level " + id + " is dropped: " + record->LoadError());
            continue;
        }
        if (version != SaveVersion) {
            // In a block of another version, completed levels are marked in their records. Their
            // ids are gathered here and turned into a level number after the loop.
            if (element["data"]["completed"].AsBool()) completed.insert(id);
            // An untouched record holds nothing worth keeping, as StartLevel makes a fresh one
            // when it finds none.
            if (!record->HasChanged()) continue;
        }
        levelSaveDatas.Set(id, std::move(record));
    }
    // Replaces the number read above, but only if some level was marked completed; otherwise that
    // number stands.
    if (version != SaveVersion && !completed.empty())
        lastCompletedLevelNumber = FindLastCompletedLevelNumber(packInfos, completed);
}

int GameModel::FindLastCompletedLevelNumber(const std::vector<PackInfo>& packInfos,
                                            const std::unordered_set<std::string>& completedLevelIds) const {
    int last = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas()) {
                // A level's id is compared only after it loads, so this goes through the whole
                // catalogue. A level that cannot be read is reported and passed over.
                if (!level->TryLoad()) {
                    Report(Severity::Error, "Level " + std::to_string(level->GameLevelNumber()) +
                                                " cannot be read: " + level->LoadError());
                    continue;
                }
                // The last match in catalogue order wins and gaps are ignored: with levels 1, 2
                // and 5 marked, the result is 5. Without a match it stays 0.
                if (completedLevelIds.count(level->Id())) last = level->GameLevelNumber();
            }
    return last;
}

}  // namespace ZedovIrod
