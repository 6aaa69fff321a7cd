#include "game/GameController.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

#include "ads/MobileAdsManager.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "game/GameSettings.h"
#include "game/LoadExtraWordsWorker.h"
#include "game/model/PopupIds.h"
#include "game/model/SoundIds.h"
#include "levels/LevelCatalogue.h"
#include "wheel/ExtraWords.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {

namespace {
constexpr const char* kPlayNextAction = "play_next";
constexpr float kLevelCompletePopupDelay = 0.5f;
constexpr int kNoAdsUpToLevel = 30;

void LogError(const std::string& message) {
    Engine::Log::Error(std::string(GameController::kLogTag) + " " + message);
}
void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string(GameController::kLogTag) + " " + message);
}

// Characters of a UTF-8 text (its letters are what the player sees on the wheel).
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The grid cell of letter i of a word.
std::pair<int, int> CellOf(const WordData& word, int i) {
    return word.IsVerticalOnBoard() ? std::pair{word.BoardRowStartIndex() + i, word.BoardColStartIndex()}
                                    : std::pair{word.BoardRowStartIndex(), word.BoardColStartIndex() + i};
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &utc);
    return buffer;
}
}  // namespace

GameController::GameController(const GameController& other)
    : SingletonComponent<GameController>(other),
      Tolvik::ISaveable(other),
      wordBoardGrid(other.wordBoardGrid),
      wordBoardList(other.wordBoardList),
      letterWheel(other.letterWheel),
      selectedLetters(other.selectedLetters),
      extraWords(other.extraWords),
      saveFileName(other.saveFileName),
      wordFile(other.wordFile),
      coinsToStart(other.coinsToStart),
      coinsMultiplier(other.coinsMultiplier),
      coinCostPerHint(other.coinCostPerHint),
      coinCostPerTargetHint(other.coinCostPerTargetHint),
      coinCostPerMultiHint(other.coinCostPerMultiHint),
      numToShowForMultiHint(other.numToShowForMultiHint),
      numLevelsTillAd(other.numLevelsTillAd),
      packInfos(other.packInfos),
      settingsAsset(other.settingsAsset) {}

GameController::~GameController() {
    StopWordListLoader();
}

std::unique_ptr<Engine::Component> GameController::Clone() const {
    return Engine::CloneAs(*this);
}

void GameController::SetViews(const Views& views) {
    wordBoardGrid = views.wordBoardGrid;
    wordBoardList = views.wordBoardList;
    letterWheel = views.letterWheel;
    selectedLetters = views.selectedLetters;
    extraWords = views.extraWords;
}

void GameController::RemapReferences(const Engine::CloneMap& map) {
    wordBoardGrid = map.Remap(wordBoardGrid);
    wordBoardList = map.Remap(wordBoardList);
    letterWheel = map.Remap(letterWheel);
    selectedLetters = map.Remap(selectedLetters);
    extraWords = map.Remap(extraWords);
}

// ---------------------------------------------------------------------------------------------------
// Start-up

namespace {
// Sums of coins, points and counters stop at the ends of the range instead of wrapping.
int Saturated(long long value) {
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void GameController::Awake() {
    SingletonComponent<GameController>::Awake();
    try {
        StartUp();
    } catch (const std::exception& e) {
        FailStart(std::string("its start failed: ") + e.what());
    }
}

void GameController::StartUp() {
    if (!settingsAsset.empty()) {
        if (auto text = Engine::Resources::LoadText(settingsAsset)) {
            std::string why;
            if (!GameSettings::Apply(*text, *this, &why)) {
                // Content the game refuses is no reason to lose the player's progress: nothing is saved.
                FailStart("the settings asset \"" + settingsAsset + "\" is refused: " + why);
                return;
            }
        } else {
            LogWarning("No settings asset \"" + settingsAsset + "\"; the component's settings are used");
        }
    }
    if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Register(this);

    SubscribeToViews();
    CreateCategoryLevelDatas();
    if (!LoadSave()) {
        lastCompletedLevelNumber = 0;
        coins = coinsToStart;
    }
    RefreshCoinsText();
    LoadWordFile();
}

void GameController::FailStart(const std::string& why) {
    startFailed = true;
    LogError("The game cannot start (" + why + "); the save file is left as it is");
    Tolvik::SaveManager::Withdraw(this);  // its block is written back as it was read, never replaced
}

void GameController::SubscribeToViews() {
    if (wordBoardGrid) {
        wordBoardGrid->Initialize();
        gridClickToken = wordBoardGrid->OnWordBoardCellClicked.Subscribe(
            [this](int row, int col) { OnWordGridCellClicked(row, col); });
        gridCoinsToken = wordBoardGrid->OnCoinsCollected.Subscribe(
            [this](const std::vector<Engine::RectTransform*>& rects) { OnBoardCoinsCollected(rects); });
    }
    if (wordBoardList) {
        wordBoardList->Initialize();
        listClickToken = wordBoardList->OnWordBoardCellClicked.Subscribe(
            [this](int row, int col) { OnWordGridCellClicked(row, col); });
        listCoinsToken = wordBoardList->OnCoinsCollected.Subscribe(
            [this](const std::vector<Engine::RectTransform*>& rects) { OnBoardCoinsCollected(rects); });
    }
    if (!letterWheel) {
        LogError("No letter wheel is set; spelled words cannot reach the game");
        return;
    }
    letterWheel->Initialize();
    wordSelectedToken =
        letterWheel->OnWordSelected.Subscribe([this](const std::string& w) { OnWordSelected(w); });
    lettersUpdatedToken = letterWheel->OnSelectedLettersUpdated.Subscribe(
        [this](const std::string& l) { OnSelectedLettersUpdated(l); });
}

void GameController::Update() {
    TakeOverWordList();
}

void GameController::OnDestroy() {
    StopWordListLoader();
    // Hand the last state to the save manager, which writes it when it goes itself.
    if (!startFailed) Tolvik::SaveManager::Unregister(this);
}

bool GameController::ApplySettings(const std::string& jsonText) {
    return GameSettings::Apply(jsonText, *this);
}

void GameController::CreateCategoryLevelDatas() {
    LevelCatalogue::Build(packInfos);
}

// ---------------------------------------------------------------------------------------------------
// Starting levels

std::shared_ptr<LevelData> GameController::FindLevel(int gameLevelNumber) const {
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos) {
            const auto& levels = category.LevelDatas();
            if (levels.empty()) continue;
            if (levels.back()->GameLevelNumber() < gameLevelNumber) continue;
            const int index = gameLevelNumber - levels.front()->GameLevelNumber();
            return index >= 0 ? levels[size_t(index)] : nullptr;
        }
    return nullptr;
}

void GameController::StartLevel(int gameLevelNumber) {
    for (auto& pack : packInfos)
        for (auto& category : pack.categoryInfos) {
            const auto& levels = category.LevelDatas();
            if (levels.empty()) continue;
            if (levels.back()->GameLevelNumber() < gameLevelNumber) continue;
            const int index = gameLevelNumber - levels.front()->GameLevelNumber();
            if (index < 0) {
                LogWarning("There is no level " + std::to_string(gameLevelNumber));
                return;
            }
            StartLevel(pack, category, levels[size_t(index)]);
            return;
        }
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) {
    const auto& levels = categoryInfo.LevelDatas();
    if (levelIndex >= 0 && size_t(levelIndex) < levels.size())
        StartLevel(packInfo, categoryInfo, levels[size_t(levelIndex)]);
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo,
                                const std::shared_ptr<LevelData>& levelData) {
    if (!levelData) return;
    const std::string fault = levelData->TryLoad() ? ContentFault(*levelData) : levelData->LoadError();
    if (!fault.empty()) {
        LogError("Level " + std::to_string(levelData->GameLevelNumber()) + " cannot be started: " + fault);
        return;
    }
    ActiveLevel level{&packInfo, &categoryInfo, levelData, GetLevelSaveData(levelData->Id())};
    if (level.levelSaveData) {
        const std::string mismatch = level.levelSaveData->MismatchWith(*levelData);
        if (!mismatch.empty()) {
            LogError("The saved progress of level " + levelData->Id() + " does not fit the level (" +
                     mismatch + "); the level starts afresh");
            levelSaveDatas.Remove(levelData->Id());
            level.levelSaveData = nullptr;
        }
    }
    if (!level.levelSaveData) {
        level.levelSaveData = std::make_shared<LevelSaveData>(*levelData);
        levelSaveDatas.Set(levelData->Id(), level.levelSaveData);
    }
    StartLevel(level);
}

std::string GameController::ContentFault(const LevelData& levelData) {
    const auto& words = levelData.Words();
    if (words.empty()) return "it has no words";
    for (size_t i = 0; i < words.size(); ++i) {
        const WordData& word = words[i];
        if (word.Word().empty()) return "it has an empty word";
        for (size_t j = 0; j < i; ++j)
            if (words[j].Word() == word.Word()) return "the word \"" + word.Word() + "\" is given twice";
        if (levelData.LevelType() != LevelData::Type::Grid) continue;
        if (word.BoardRowStartIndex() < 0 || word.BoardColStartIndex() < 0 ||
            word.BoardRowEndIndex() >= levelData.BoardRows() ||
            word.BoardColEndIndex() >= levelData.BoardCols())
            return "the word \"" + word.Word() + "\" does not fit the grid";
    }
    return {};
}

void GameController::StartLevel(const ActiveLevel& level) {
    currentActiveLevel = level;
    if (IsGrid(level)) {
        if (wordBoardGrid) wordBoardGrid->Setup(level, IsLevelCompleted(*level.levelData));
        if (wordBoardList) wordBoardList->Clear();
    } else {
        if (wordBoardList) wordBoardList->Setup(level);
        if (wordBoardGrid) wordBoardGrid->Clear();
    }
    if (extraWords) extraWords->SetNumExtraWordsFound(level.levelSaveData->extraWords);
    if (letterWheel) letterWheel->Setup(level);
    OnLevelStarted.Raise(level);
}

std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
    return levelSaveDatas.Find(levelId);
}

bool GameController::IsGrid(const ActiveLevel& level) const {
    return level.levelData->LevelType() == LevelData::Type::Grid;
}

WordBoard* GameController::BoardFor(const ActiveLevel& level) const {
    if (IsGrid(level)) return wordBoardGrid;
    return wordBoardList;
}

// ---------------------------------------------------------------------------------------------------
// The word check

void GameController::OnWordSelected(const std::string& word) {
    if (!currentActiveLevel) return;
    ActiveLevel& level = *currentActiveLevel;
    LevelSaveData& record = *level.levelSaveData;
    const WordData* wd = level.levelData->GetLevelWordData(word);

    // A board word counts as found under its stored text too, so that a selection in another letter
    // case than the level's words is never recorded twice.
    if (record.IsFound(word) || (wd && record.IsFound(wd->Word()))) {
        if (selectedLetters) selectedLetters->FadeOutContainer();
        if (wd) {
            if (auto* board = BoardFor(level)) board->ShakeWord(*wd);
        } else if (extraWords) {
            extraWords->StartRoutine(extraWords->ShakeContainer());
        }
        PlaySound(SoundId::kWordAlreadyFound);
    } else if (wd) {
        FoundWord(level, *wd);
        if (selectedLetters) {
            selectedLetters->FadeOutBackground();
            selectedLetters->FadeUpText();
        }
        PlaySound(SoundId::kWordCorrect);
    } else if (allWords && allWords->count(LevelData::ToLower(word))) {
        FoundExtraWord(level, word);
        if (selectedLetters) {
            selectedLetters->FadeOutBackground();
            if (extraWords) selectedLetters->FadeTextTo(extraWords->Rect());
        }
        PlaySound(SoundId::kWordExtra);
    } else {
        if (selectedLetters) selectedLetters->StartRoutine(selectedLetters->Shake());
        PlaySound(SoundId::kWordInvalid);
    }
}

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    if (!selectedLetters || !currentActiveLevel) return;
    selectedLetters->SetSelectedLetters(letters, currentActiveLevel->packInfo->color);
}

void GameController::FoundWord(ActiveLevel& level, const WordData& levelWordData) {
    level.levelSaveData->foundWords.push_back(levelWordData.Word());
    Tolvik::SaveManager::RequestSave();
    if (IsGrid(level)) {
        PlaceWordOnCharacterGrid(level, levelWordData);
        ShowWordsOnBoard(level, CheckForFoundWords(level, levelWordData));
    }
    ShowWordOnBoard(level, levelWordData);
    if (IsBoardComplete(level)) CompleteLevel(level);
}

void GameController::PlaceWordOnCharacterGrid(ActiveLevel& level, const WordData& wordData) {
    for (int i = 0; i < int(wordData.Word().size()); ++i) PlaceLetterOnCharacterGrid(level, wordData, i);
}

void GameController::PlaceLetterOnCharacterGrid(ActiveLevel& level, const WordData& wordData,
                                                int letterIndex) {
    auto& grid = level.levelSaveData->characterGrid;
    const auto [row, col] = CellOf(wordData, letterIndex);
    if (row < 0 || size_t(row) >= grid.size() || col < 0 || size_t(col) >= grid[size_t(row)].size()) {
        LogError("The word \"" + wordData.Word() + "\" does not fit the grid of level " +
                 level.levelData->Id());
        return;
    }
    grid[size_t(row)][size_t(col)] =
        char16_t(static_cast<unsigned char>(wordData.Word()[size_t(letterIndex)]));
}

bool GameController::CheckIsFoundWord(ActiveLevel& level, const WordData& wordData) {
    const LevelSaveData& record = *level.levelSaveData;
    for (int i = 0; i < int(wordData.Word().size()); ++i) {
        const auto [row, col] = CellOf(wordData, i);
        if (record.Cell(row, col) == LevelSaveData::kHiddenLetter) return false;
    }
    level.levelSaveData->foundWords.push_back(wordData.Word());
    return true;
}

std::vector<const WordData*> GameController::CheckForFoundWords(ActiveLevel& level,
                                                                const WordData& wordData) {
    std::vector<const WordData*> found;
    for (int i = 0; i < int(wordData.Word().size()); ++i) {
        const auto [row, col] = CellOf(wordData, i);
        const WordData* crossing = level.levelData->GetLevelWordData(!wordData.IsVerticalOnBoard(), row, col);
        if (crossing && !level.levelSaveData->IsFound(crossing->Word()) && CheckIsFoundWord(level, *crossing))
            found.push_back(crossing);
    }
    return found;
}

bool GameController::IsBoardComplete(const ActiveLevel& level) const {
    for (const auto& word : level.levelData->Words())
        if (!level.levelSaveData->IsFound(word.Word())) return false;
    return true;
}

void GameController::ShowWordOnBoard(const ActiveLevel& level, const WordData& wordData) {
    if (auto* board = BoardFor(level)) board->ShowWord(wordData);
}

void GameController::ShowWordsOnBoard(const ActiveLevel& level, const std::vector<const WordData*>& words) {
    for (const WordData* word : words) ShowWordOnBoard(level, *word);
}

void GameController::GiveCoins(int amount, bool applyMultiplier) {
    coins = Saturated(coins + (long long)amount * (applyMultiplier ? coinsMultiplier : 1));
    Tolvik::SaveManager::RequestSave();
}

void GameController::OnBoardCoinsCollected(const std::vector<Engine::RectTransform*>& rects) {
    if (rects.empty() || !OnCoinsCollected.HasSubscribers()) return;
    const int from = coins;
    GiveCoins(static_cast<int>(rects.size()), true);
    OnCoinsCollected.Raise(from, coins, rects);
}

// ---------------------------------------------------------------------------------------------------
// Hints

bool GameController::PayForHint(int price) {
    if (coins < price) {
        ShowPopup(PopupId::kNotEnoughCoins);
        return false;
    }
    coins -= price;
    RefreshCoinsText();
    Tolvik::SaveManager::RequestSave();
    return true;
}

void GameController::ShowHint() {
    if (!currentActiveLevel) return;
    ActiveLevel& level = *currentActiveLevel;
    if (coins < coinCostPerHint) {
        ShowPopup(PopupId::kNotEnoughCoins);
        return;
    }
    // A hint that would reveal nothing (a finished board) costs nothing.
    if (!HasHintToShow(level)) return;
    PayForHint(coinCostPerHint);
    ShowHint(level);
    PlaySound(SoundId::kHintUsed);
}

bool GameController::HasHintToShow(const ActiveLevel& level) const {
    for (const auto& word : level.levelData->Words())
        if (GetHintIndex(level, word) != -1) return true;
    return false;
}

void GameController::ShowHint(ActiveLevel& level) {
    int best = std::numeric_limits<int>::max();
    const WordData* chosen = nullptr;
    for (const auto& word : level.levelData->Words()) {
        const int i = GetHintIndex(level, word);
        if (i != -1 && i < best) {
            best = i;
            chosen = &word;
        }
    }
    if (chosen) ShowLetterForHint(level, *chosen, best);
}

int GameController::GetHintIndex(const ActiveLevel& level, const WordData& levelWordData) const {
    const LevelSaveData& record = *level.levelSaveData;
    if (record.IsFound(levelWordData.Word())) return -1;
    const int length = int(levelWordData.Word().size());
    int i = 0;
    if (const auto* flags = record.HintIndices(levelWordData.Word())) {
        auto firstHidden = std::find(flags->begin(), flags->end(), false);
        if (firstHidden == flags->end()) return -1;
        i = int(firstHidden - flags->begin());
    }
    if (IsGrid(level)) {
        while (i < length) {
            const auto [row, col] = CellOf(levelWordData, i);
            if (record.Cell(row, col) == LevelSaveData::kHiddenLetter) break;
            ++i;
        }
    }
    return i < length ? i : -1;
}

void GameController::ShowMultiHint() {
    if (!currentActiveLevel) return;
    ActiveLevel& level = *currentActiveLevel;
    if (coins < coinCostPerMultiHint) {
        ShowPopup(PopupId::kNotEnoughCoins);
        return;
    }
    if (!HasHintToShow(level)) return;
    PayForHint(coinCostPerMultiHint);
    ShowMultiHint(level, numToShowForMultiHint);
    PlaySound(SoundId::kHintUsed);
}

void GameController::ShowMultiHint(ActiveLevel& level, int numberOfHints) {
    if (IsGrid(level))
        ShowMultiHintForGrid(level, numberOfHints);
    else
        ShowMultiHintForList(level, numberOfHints);
}

void GameController::ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints) {
    std::vector<std::pair<int, int>> hidden;
    const auto& grid = level.levelSaveData->characterGrid;
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == LevelSaveData::kHiddenLetter) hidden.emplace_back(int(r), int(c));
    for (int n = 0; n < numberOfHints && !hidden.empty(); ++n) {
        const int pick = Engine::Random::Range(0, int(hidden.size()));
        const auto [row, col] = hidden[size_t(pick)];
        hidden.erase(hidden.begin() + pick);
        int letterIndex = 0;
        if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex))
            ShowLetterForHint(level, *word, letterIndex);
    }
}

void GameController::ShowMultiHintForList(ActiveLevel& level, int numberOfHints) {
    struct Candidate {
        const WordData* word;
        std::vector<int> positions;
    };
    std::vector<Candidate> candidates;
    for (const auto& word : level.levelData->Words()) {
        if (level.levelSaveData->IsFound(word.Word())) continue;
        Candidate candidate{&word, {}};
        const auto* flags = level.levelSaveData->HintIndices(word.Word());
        for (int i = 0; i < int(word.Word().size()); ++i)
            if (!flags || !(*flags)[size_t(i)]) candidate.positions.push_back(i);
        if (!candidate.positions.empty()) candidates.push_back(std::move(candidate));
    }
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        const int pickWord = Engine::Random::Range(0, int(candidates.size()));
        Candidate& candidate = candidates[size_t(pickWord)];
        const int pickLetter = Engine::Random::Range(0, int(candidate.positions.size()));
        const int position = candidate.positions[size_t(pickLetter)];
        const WordData* word = candidate.word;
        candidate.positions.erase(candidate.positions.begin() + pickLetter);
        if (candidate.positions.empty()) candidates.erase(candidates.begin() + pickWord);
        ShowLetterForHint(level, *word, position);
    }
}

void GameController::ShowLetterForHint(ActiveLevel& level, const WordData& levelWordData, int letterIndex) {
    LevelSaveData& record = *level.levelSaveData;
    auto* flags = record.HintIndices(levelWordData.Word());
    if (!flags || letterIndex < 0 || size_t(letterIndex) >= flags->size()) {
        LogError("No hint flag " + std::to_string(letterIndex) + " for the word \"" + levelWordData.Word() +
                 "\"");
        return;
    }
    (*flags)[size_t(letterIndex)] = true;
    if (!IsGrid(level)) {
        const bool allShown = std::find(flags->begin(), flags->end(), false) == flags->end();
        if (allShown && !record.IsFound(levelWordData.Word())) {
            record.foundWords.push_back(levelWordData.Word());
            ShowWordOnBoard(level, levelWordData);
        }
    } else {
        PlaceLetterOnCharacterGrid(level, levelWordData, letterIndex);
        if (!record.IsFound(levelWordData.Word()) && CheckIsFoundWord(level, levelWordData))
            ShowWordOnBoard(level, levelWordData);
        ShowWordsOnBoard(level, CheckForFoundWords(level, levelWordData));
    }
    if (auto* board = BoardFor(level)) board->ShowLetterForHint(levelWordData, letterIndex);
    if (IsBoardComplete(level)) CompleteLevel(level);
}

void GameController::TogglePlayerSelectingHint() {
    if (!currentActiveLevel) return;
    if (playerSelectingHint) {
        EndPlayerSelectingHint();
    } else if (coins < coinCostPerTargetHint) {
        ShowPopup(PopupId::kNotEnoughCoins);
    } else {
        SetPlayerSelectingHint(true);
    }
}

void GameController::EndPlayerSelectingHint() {
    if (playerSelectingHint) SetPlayerSelectingHint(false);
}

void GameController::SetPlayerSelectingHint(bool value) {
    playerSelectingHint = value;
    OnPlayerSelectingHintChanged.Raise(value);
}

void GameController::OnWordGridCellClicked(int row, int col) {
    if (!currentActiveLevel) return;
    ActiveLevel& level = *currentActiveLevel;
    const auto& words = level.levelData->Words();
    const bool grid = IsGrid(level);
    const WordData* listWord =
        (!grid && row >= 0 && size_t(row) < words.size()) ? &words[size_t(row)] : nullptr;

    if (listWord && level.levelSaveData->IsFound(listWord->Word()))
        ShowPopup(PopupId::kDictionary, {level, listWord});
    if (!playerSelectingHint) return;

    const WordData* word = nullptr;
    int position = 0;
    if (!grid) {
        if (!listWord || level.levelSaveData->IsFound(listWord->Word())) return;
        const auto* flags = level.levelSaveData->HintIndices(listWord->Word());
        if (!flags || col < 0 || size_t(col) >= flags->size() || (*flags)[size_t(col)]) return;
        word = listWord;
        position = col;
    } else {
        if (level.levelSaveData->Cell(row, col) != LevelSaveData::kHiddenLetter) return;
        word = level.levelData->GetLevelWordData(row, col, position);
        if (!word) return;
    }
    ShowLetterForTargetHint(*word, position);
}

void GameController::ShowLetterForTargetHint(const WordData& wordData, int letterIndex) {
    // The balance may have been spent since the mode was entered: never charge below zero.
    if (coins < coinCostPerTargetHint) {
        EndPlayerSelectingHint();
        ShowPopup(PopupId::kNotEnoughCoins);
        return;
    }
    coins -= coinCostPerTargetHint;
    Tolvik::SaveManager::RequestSave();
    RefreshCoinsText();
    EndPlayerSelectingHint();
    ShowLetterForHint(*currentActiveLevel, wordData, letterIndex);
    PlaySound(SoundId::kHintUsed);
}

// ---------------------------------------------------------------------------------------------------
// Extra words and the word list

void GameController::LoadWordFile() {
    if (wordFile.empty()) {
        LogWarning("No word list is set; only the board's words are accepted");
        return;
    }
    auto text = Engine::Resources::LoadText(wordFile);
    if (!text) {
        LogError("The word list \"" + wordFile + "\" cannot be read; only the board's words are accepted");
        return;
    }
    loadExtraWordsWorker = std::make_shared<LoadExtraWordsWorker>();
    loadExtraWordsWorker->wordFileContents = std::move(*text);
    loadExtraWordsThread = std::thread([worker = loadExtraWordsWorker] { worker->Run(); });
}

void GameController::TakeOverWordList() {
    if (!loadExtraWordsWorker || !loadExtraWordsWorker->Stopped()) return;
    if (loadExtraWordsThread.joinable()) loadExtraWordsThread.join();
    allWords = std::move(loadExtraWordsWorker->allWords);
    loadExtraWordsWorker.reset();
}

void GameController::StopWordListLoader() {
    if (loadExtraWordsWorker) loadExtraWordsWorker->Stop();
    if (loadExtraWordsThread.joinable()) loadExtraWordsThread.join();
}

void GameController::FoundExtraWord(ActiveLevel& level, const std::string& word) {
    LevelSaveData& record = *level.levelSaveData;
    record.extraWords = Saturated(record.extraWords + 1LL);
    record.foundExtraWords.push_back(word);
    record.foundWords.push_back(word);
    Tolvik::SaveManager::RequestSave();
    if (extraWords) extraWords->SetNumExtraWordsFound(record.extraWords);
}

void GameController::ShowExtraWords() {
    if (!currentActiveLevel) return;
    // The popup gets the record's own list and sorts it in place.
    ShowPopup(PopupId::kExtraWords, {&currentActiveLevel->levelSaveData->foundExtraWords});
}

void GameController::OnDictionaryClicked() {
    if (!currentActiveLevel) return;
    ShowPopup(PopupId::kDictionary, {*currentActiveLevel});
}

// ---------------------------------------------------------------------------------------------------
// Saving and loading

Tolvik::SaveMap GameController::Save() {
    Tolvik::SaveList levels;
    for (const auto& [id, record] : levelSaveDatas) {
        Tolvik::SaveMap entry;
        entry.Add("id", id);
        entry.Add("data", record->Save());
        levels.emplace_back(std::move(entry));
    }
    Tolvik::SaveMap block;
    block.Add("version", SaveVersion);
    block.Add("levels", std::move(levels));
    block.Add("coins", coins);
    block.Add("game_points", gamePoints);
    block.Add("num_levels_till_ad_shown", numLevelsTillAdShows);
    block.Add("last_completed_level_number", lastCompletedLevelNumber);
    return block;
}

std::string GameController::SaveFilePath() const {
    return Engine::Application::PersistentDataPath() + "/" + saveFileName + ".json";
}

bool GameController::LegacyFileIsUsable() const {
    namespace fs = std::filesystem;
    const std::string shared = Tolvik::SaveManager::Exists() ? Tolvik::SaveManager::Instance()->SaveFilePath()
                                                             : Engine::Application::PersistentDataPath() +
                                                                   "/" + Tolvik::SaveManager::kFileName;
    std::error_code error;
    const fs::path legacy = fs::weakly_canonical(SaveFilePath(), error);
    if (error) return false;  // a path we cannot resolve is not worth the risk
    const fs::path sharedPath = fs::weakly_canonical(shared, error);
    if (error) return false;
    const fs::path dataFolder = fs::weakly_canonical(Engine::Application::PersistentDataPath(), error);
    if (error) return false;
    // Never the shared save file, and nothing outside the data folder (the file is deleted after reading).
    return legacy != sharedPath && legacy.parent_path() == dataFolder;
}

bool GameController::LoadSave() {
    levelSaveDatas.Clear();
    namespace fs = std::filesystem;
    std::error_code error;
    if (LegacyFileIsUsable() && fs::is_regular_file(SaveFilePath(), error)) {
        const std::string path = SaveFilePath();
        const auto text = [&]() -> std::optional<std::string> {
            std::ifstream in(path, std::ios::binary);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        auto root = text ? Engine::JsonNode::Parse(*text) : std::nullopt;
        if (root && root->IsObject()) {
            ParseSaveData(*root);
            fs::remove(path, error);
            if (error) LogWarning("The legacy save file " + path + " cannot be deleted: " + error.message());
            return true;
        }
        // Keep the player's old data where they can find it, out of the way of the next start.
        const std::string aside = path + ".unreadable-" + Timestamp();
        fs::rename(path, aside, error);
        LogError("The legacy save file " + path + " cannot be read" +
                 (error ? std::string() : "; it was moved to " + aside));
    }
    if (!Tolvik::SaveManager::Exists()) return false;
    const Engine::JsonNode block = Tolvik::SaveManager::Instance()->LoadSave(this);
    if (block.IsNull()) return false;
    if (!block.IsObject()) {
        LogError("The saved block \"" + SaveId() + "\" is not an object; the game starts afresh");
        return false;
    }
    ParseSaveData(block);
    return true;
}

void GameController::ParseSaveData(const Engine::JsonNode& json) {
    // Numbers are read into range: none below 0, no level beyond the catalogue.
    long long levelCount = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos) levelCount += (long long)category.LevelDatas().size();
    auto read = [&](const char* key, long long max) {
        const long long saved = json[key].AsInt();
        const long long value = std::clamp<long long>(saved, 0, max);
        if (value != saved)
            LogWarning(std::string("The saved \"") + key + "\" " + std::to_string(saved) + " is out of range; " +
                       std::to_string(value) + " is used");
        return int(value);
    };
    constexpr long long kMaxInt = std::numeric_limits<int>::max();
    gamePoints = read("game_points", kMaxInt);
    numLevelsTillAdShows = read("num_levels_till_ad_shown", kMaxInt);
    coins = read("coins", kMaxInt);
    lastCompletedLevelNumber = read("last_completed_level_number", levelCount);
    const int version = json["version"].AsInt32();

    std::unordered_set<std::string> completed;
    for (const auto& element : json["levels"].Elements()) {
        const std::string id = element["id"].AsString();
        auto record = std::make_shared<LevelSaveData>(element["data"]);
        if (!record->Valid()) {
            LogError("The saved progress of level " + id + " is dropped: " + record->LoadError());
            continue;
        }
        if (version != SaveVersion) {
            if (element["data"]["completed"].AsBool()) completed.insert(id);
            if (!record->HasChanged()) continue;
        }
        levelSaveDatas.Set(id, std::move(record));
    }
    if (version != SaveVersion && !completed.empty())
        lastCompletedLevelNumber = FindLastCompletedLevelNumber(completed);
}

int GameController::FindLastCompletedLevelNumber(
    const std::unordered_set<std::string>& completedLevelIds) const {
    int last = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas()) {
                if (!level->TryLoad()) {
                    LogError("Level " + std::to_string(level->GameLevelNumber()) +
                             " cannot be read: " + level->LoadError());
                    continue;
                }
                if (completedLevelIds.count(level->Id())) last = level->GameLevelNumber();
            }
    return last;
}

// ---------------------------------------------------------------------------------------------------
// Locking

bool GameController::IsLevelLocked(const LevelData& levelData) const {
    return lastCompletedLevelNumber + 1 < levelData.GameLevelNumber();
}

bool GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
    const auto& levels = categoryInfo.LevelDatas();
    return !levels.empty() && IsLevelLocked(*levels.front());
}

bool GameController::IsPackLocked(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryLocked(packInfo.categoryInfos.front());
}

bool GameController::IsLevelCompleted(const LevelData& levelData) const {
    return lastCompletedLevelNumber >= levelData.GameLevelNumber();
}

bool GameController::IsCategoryCompleted(const CategoryInfo& categoryInfo) const {
    const auto& levels = categoryInfo.LevelDatas();
    return !levels.empty() && lastCompletedLevelNumber >= levels.back()->GameLevelNumber();
}

bool GameController::IsPackCompleted(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryCompleted(packInfo.categoryInfos.back());
}

bool GameController::IsLastLevelInGameCompleted() const {
    return !packInfos.empty() && IsPackCompleted(packInfos.back());
}

bool GameController::IsLastLevel(const LevelData& levelData) const {
    // The last level of the catalogue: categories without levels at the end do not count.
    for (auto pack = packInfos.rbegin(); pack != packInfos.rend(); ++pack)
        for (auto category = pack->categoryInfos.rbegin(); category != pack->categoryInfos.rend(); ++category)
            if (!category->LevelDatas().empty()) return category->LevelDatas().back().get() == &levelData;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Completion and the next level

void GameController::CompleteLevel(ActiveLevel& level) {
    Tolvik::SaveManager::RequestSave();
    const int n = level.levelData->GameLevelNumber();
    Engine::Log::Info(std::string(kLogTag) + " Level " + std::to_string(n) + " complete");
    const int before = lastCompletedLevelNumber;
    const bool first = n > before;
    const int extra = level.levelSaveData->extraWords;
    lastCompletedLevelNumber = std::max(before, n);
    levelSaveDatas.Remove(level.levelData->Id());

    LevelCompleteData data;
    data.level = level;
    data.completedBefore = !first;
    data.gamePointsBefore = gamePoints;
    if (first) {
        data.gamePointsAwarded = CalculateGamePointsAwardedForLevel(level);
        gamePoints = Saturated((long long)gamePoints + data.gamePointsAwarded);
        if (IsCategoryCompleted(*level.categoryInfo)) {
            data.categoryCoinsAwarded = level.categoryInfo->coinsAwarded;
            data.categoryCoinsFrom = coins;
            coins = Saturated(coins + (long long)coinsMultiplier * data.categoryCoinsAwarded);
            data.categoryCoinsTo = coins;
        }
        if (extra >= 1) {
            data.extraWordsCoinsFrom = coins;
            coins = Saturated(coins + (long long)extra * coinsMultiplier);
            data.extraWordsCoinsTo = coins;
            data.extraWordsCoinsAwarded = extra;
        }
    }
    data.isLastLevel = IsLastLevel(*level.levelData);
    StartRoutine(ShowLevelCompletePopup(std::move(data)));
}

int GameController::CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const {
    const int n = level.levelData->GameLevelNumber();
    return CharacterCount(level.levelData->Letters()) * int(std::lround(std::sqrt(float(n))));
}

Engine::Routine GameController::ShowLevelCompletePopup(LevelCompleteData data) {
    co_await Engine::Wait{kLevelCompletePopupDelay};
    if (auto* popups = Tolvik::PopupManager::Instance())
        popups->Show(PopupId::kLevelComplete, data.ToPopupData(),
                     [this](bool cancelled, const Tolvik::PopupData& outData) {
                         OnLevelCompletePopupClosed(cancelled, outData);
                     });
    OnLevelCompleted.Raise(data);
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const Tolvik::PopupData& outData) {
    std::string action;
    if (!cancelled && outData.size() == 1) {
        if (const auto* text = std::any_cast<std::string>(&outData[0]))
            action = *text;
        else if (const auto* chars = std::any_cast<const char*>(&outData[0]))
            action = *chars;
    }
    if (action == kPlayNextAction) {
        if (currentActiveLevel) PlayNextLevel(*currentActiveLevel);
        return;
    }
    // The popup's "back" keeps the finished board on screen, under the top bar's way back.
    if (!cancelled && outData.size() == 1) return;
    // Dismissed: a finished board with no popup would have no way on; whoever follows shows one.
    if (OnLeftCompletedLevel.HasSubscribers()) {
        OnLeftCompletedLevel.Raise();
        return;
    }
    if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Back();
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
    // A level outside the numbered catalogue (the daily puzzle) has no next level: go home.
    if (level.levelData->GameLevelNumber() <= 0) {
        if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Home();
        OnWentHome.Raise();
        return;
    }
    // After the last level of the catalogue there is nothing to start: go home.
    if (IsLastLevel(*level.levelData)) {
        if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Home();
        OnWentHome.Raise();
        return;
    }
    int k = level.levelData->GameLevelNumber();
    const std::string& id = level.levelData->Id();
    try {
        size_t used = 0;
        const int parsed = std::stoi(id, &used);
        if (used == id.size())
            k = parsed;
        else
            throw std::invalid_argument(id);
    } catch (const std::exception&) {
        LogWarning("Level id \"" + id + "\" is not its game level number; the catalogue's number is used");
    }
    numLevelsTillAdShows = Saturated(numLevelsTillAdShows + 1LL);
    const int pace = std::max(1, numLevelsTillAd);
    if (k > kNoAdsUpToLevel && numLevelsTillAdShows % pace == 0)
        if (auto* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
    // (an id at the top of the range has no next number: the catalogue's next level it is)
    StartLevel(k < std::numeric_limits<int>::max() ? k + 1 : level.levelData->GameLevelNumber() + 1);
}

// ---------------------------------------------------------------------------------------------------
// Calls into the managers

void GameController::PlaySound(const std::string& id) const {
    if (auto* sounds = Tolvik::SoundManager::Instance()) sounds->Play(id);
}

void GameController::ShowPopup(const std::string& id, const Tolvik::PopupData& data) {
    if (auto* popups = Tolvik::PopupManager::Instance()) popups->Show(id, data);
}

void GameController::RefreshCoinsText() {
    OnCoinsChanged.Raise(coins);
}

}  // namespace ZedovIrod
