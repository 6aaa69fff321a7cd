/*
 * Turns player input into calls on the game model and turns the model's answers into board
 * changes, sounds, popups, events and save requests. Start-up applies the settings, builds the
 * level catalogue from them, restores the saved progress and then starts a worker thread on the
 * word list, in that order because each step uses what the earlier ones left. From then on,
 * spelled words, hints and cell taps each follow one path: ask the model, return early if nothing
 * came of it, then show the result. Finding the last word leads through a delayed popup to the
 * next level, the home screen or out of the board. The run-time state sits in one runtime object,
 * which the thread hand-over in Update also goes through.
 */
#include "game/GameController.h"

#include <filesystem>

#include "ads/MobileAdsManager.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/Application.h"
#include "engine/FileIo.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "game/GameSettings.h"
#include "game/LoadExtraWordsWorker.h"
#include "levels/LevelCatalogue.h"
#include "wheel/ExtraWords.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {

namespace {
// Compared with the text the level-complete popup closes with; any other text, and a cancelled
// popup, counts as leaving the finished board.
constexpr const char* PlayNextAction = "play_next";
constexpr float kLevelCompletePopupDelay = 0.5f;

void LogError(const std::string& message) {
    Engine::Log::Error(std::string(GameController::kLogTag) + " " + message);
}
void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string(GameController::kLogTag) + " " + message);
}

}  // namespace

// Stops the loader again in case OnDestroy did not run. After OnDestroy this does no harm, because
// a joined thread is no longer joinable and the join is skipped.
GameController::~GameController() {
    StopWordListLoader();
}

std::unique_ptr<Engine::Component> GameController::Clone() const {
    return Engine::CloneAs(*this);
}

// Must run before Awake, because SubscribeToViews runs once during start-up: a view set later
// would be drawn on, but its clicks and words would not be heard.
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

void GameController::Awake() {
    SingletonComponent<GameController>::Awake();
    // Set before StartUp so that whatever the model reports while loading already reaches the log.
    // The lambda captures nothing, so it does not depend on this component's lifetime.
    runtime->model.SetReporter([](GameModel::Severity severity, const std::string& message) {
        if (severity == GameModel::Severity::Error)
            LogError(message);
        else
            LogWarning(message);
    });
    // An exception from any start-up step becomes a failed start instead of leaving Awake, and the
    // mark set by FailStart then keeps OnDestroy from saving half-loaded state.
    try {
        StartUp();
    } catch (const std::exception& e) {
        FailStart(std::string("its start failed: ") + e.what());
    }
}

void GameController::StartUp() {
    // Settings come first because packInfos, coinsToStart and wordFile are all read further down.
    // A missing asset is only a warning, while one that exists but is refused ends the start.
    if (!settingsAsset.empty()) {
        if (auto text = Engine::Resources::LoadText(settingsAsset)) {
            if (const Engine::Expected<void> applied = GameSettings::Apply(*text, *this); !applied) {
                // Content the game refuses is no reason to lose the player's progress: nothing is saved.
                FailStart("the settings asset \"" + settingsAsset + "\" is refused: " + applied.Error());
                return;
            }
        } else {
            LogWarning("No settings asset \"" + settingsAsset + "\"; the component's settings are used");
        }
    }
    // Placed after the settings check, so a refused asset returns before the controller is
    // registered for saving.
    if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Register(this);

    SubscribeToViews();
    // The catalogue has to exist before LoadSave, which hands packInfos to the model to match the
    // saved progress against.
    CreateCategoryLevelDatas();
    // False from LoadSave means that neither source held usable progress, so the model begins with
    // coinsToStart, 500 unless the settings say otherwise. The balance is announced only after
    // this, once it is final.
    if (!LoadSave()) runtime->model.StartAfresh(coinsToStart);
    RefreshCoinsText();
    LoadWordFile();
}

// Can be reached before the controller was registered (refused settings) or after it (an exception
// later in StartUp), and withdraws in both cases.
void GameController::FailStart(const std::string& why) {
    runtime->startFailed = true;
    LogError("The game cannot start (" + why + "); the save file is left as it is");
    Tolvik::SaveManager::Withdraw(this);  // its block is written back as it was read, never replaced
}

// Both boards are subscribed whichever kind of level comes first, since a later level may switch
// between them. The handlers capture this, so the subscriptions are kept in the controller's own
// runtime state.
void GameController::SubscribeToViews() {
    for (WordBoard* board :
         {static_cast<WordBoard*>(wordBoardGrid), static_cast<WordBoard*>(wordBoardList)}) {
        if (!board) continue;
        board->Initialize();
        runtime->viewSubscriptions += board->OnWordBoardCellClicked.Subscribe(
            [this](int row, int col) { OnWordGridCellClicked(row, col); });
        runtime->viewSubscriptions += board->OnCoinsCollected.Subscribe(
            [this](const std::vector<Engine::RectTransform*>& rects) { OnBoardCoinsCollected(rects); });
    }
    // The boards are subscribed by now, so without a wheel cell taps and hints still work and
    // start-up goes on.
    if (!letterWheel) {
        LogError("No letter wheel is set; spelled words cannot reach the game");
        return;
    }
    letterWheel->Initialize();
    runtime->viewSubscriptions +=
        letterWheel->OnWordSelected.Subscribe([this](const std::string& w) { OnWordSelected(w); });
    runtime->viewSubscriptions += letterWheel->OnSelectedLettersUpdated.Subscribe(
        [this](const std::string& l) { OnSelectedLettersUpdated(l); });
}

// Polling here means the finished word list enters the model from the update call and not from the
// worker thread, so the model is not touched by two threads at once.
void GameController::Update() {
    TakeOverWordList();
}

void GameController::OnDestroy() {
    // The thread is joined before anything else is taken down. After a failed start the
    // unregistering is skipped, because FailStart has already withdrawn this controller.
    StopWordListLoader();
    // Hand the last state to the save manager, which writes it when it goes itself.
    if (!runtime->startFailed) Tolvik::SaveManager::Unregister(this);
}

bool GameController::ApplySettings(const std::string& jsonText) {
    return GameSettings::Apply(jsonText, *this).Ok();
}

void GameController::CreateCategoryLevelDatas() {
    LevelCatalogue::Build(packInfos);
}

// ---------------------------------------------------------------------------------------------------
// Starting levels

std::shared_ptr<LevelData> GameController::FindLevel(int gameLevelNumber) const {
    return GameModel::FindLevel(packInfos, gameLevelNumber);
}

void GameController::StartLevel(int gameLevelNumber) {
    // Called from a non-const method, this picks the overload that also gives the pack and
    // category, which the model needs to start the level; the const FindLevel above gets the level
    // alone.
    const auto place = GameModel::FindLevel(packInfos, gameLevelNumber);
    if (!place) return;
    if (!place->level) {
        LogWarning("There is no level " + std::to_string(gameLevelNumber));
        return;
    }
    StartLevel(*place->pack, *place->category, place->level);
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) {
    const auto& levels = categoryInfo.LevelDatas();
    // The sign is tested before the cast, since -1 as a size_t would become a huge index. With 20
    // levels, indexes 0 to 19 start a level and anything else is ignored without a log entry.
    if (levelIndex >= 0 && static_cast<size_t>(levelIndex) < levels.size())
        StartLevel(packInfo, categoryInfo, levels[static_cast<size_t>(levelIndex)]);
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo,
                                const std::shared_ptr<LevelData>& levelData) {
    if (!levelData) return;
    // An empty text means the level was started. On a fault the method returns before it touches
    // the views, the recent levels or the read-ahead, so the level on screen stays.
    const std::string fault = runtime->model.StartLevel(packInfo, categoryInfo, levelData);
    if (!fault.empty()) {
        LogError("Level " + std::to_string(levelData->GameLevelNumber()) + " cannot be started: " + fault);
        return;
    }
    ShowLevel(*CurrentActiveLevel());
    runtime->recentLevels.Started(levelData);
    // Starting level 12 asks for level 13 ahead of time. After the last level FindLevel has
    // nothing to give, and that empty pointer is what gets passed on.
    runtime->readAhead.Request(FindLevel(levelData->GameLevelNumber() + 1));
}

void GameController::ShowLevel(const ActiveLevel& level) {
    // Exactly one board is set up and the other is cleared, so no words of the previous level
    // remain when the kind of board changes. Board() makes the same choice and has to stay in step
    // with this.
    if (Model().IsGrid()) {
        if (wordBoardGrid) wordBoardGrid->Setup(level, IsLevelCompleted(*level.levelData));
        if (wordBoardList) wordBoardList->Clear();
    } else {
        if (wordBoardList) wordBoardList->Setup(level);
        if (wordBoardGrid) wordBoardGrid->Clear();
    }
    if (extraWords) extraWords->SetNumExtraWordsFound(level.levelSaveData->extraWords);
    if (letterWheel) letterWheel->Setup(level);
    // Raised last, so followers find the boards, the counter and the wheel already set up for the
    // level.
    OnLevelStarted.Raise(level);
}

std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
    return Model().GetLevelSaveData(levelId);
}

// Can be null when the view for the current kind of level is absent, so callers test the result
// before using it.
WordBoard* GameController::Board() const {
    if (Model().IsGrid()) return wordBoardGrid;
    return wordBoardList;
}

// ---------------------------------------------------------------------------------------------------
// The word check

void GameController::OnWordSelected(const std::string& word) {
    // The model judges the word; the switch below only presents the verdict. With no outcome
    // nothing happens at all, not even a sound.
    const auto outcome = runtime->model.CheckWord(word);
    if (!outcome) return;
    using Kind = GameModel::WordOutcome::Kind;
    switch (outcome->kind) {
        case Kind::AlreadyFound:
            if (selectedLetters) selectedLetters->SetAlreadyFound();
            // A word in the outcome means the repeat is on the board and is shaken there. Without
            // one it was an extra word, so the counter's container shakes instead.
            if (outcome->word) {
                if (auto* board = Board()) board->ShakeWord(*outcome->word);
            } else if (extraWords) {
                extraWords->StartRoutine(extraWords->ShakeContainer());
            }
            PlaySound(SoundId::kWordAlreadyFound);
            break;
        case Kind::Target:
            Tolvik::SaveManager::RequestSave();
            // The crossings are further board words finished by this one's letters, so they count
            // too: a word that also completes two others is reported as 3.
            OnPlayed.Raise(Play::Words, static_cast<int>(outcome->crossings.size()) + 1);
            ShowWordsOnBoard(outcome->crossings);
            ShowWordsOnBoard({outcome->word});
            // This only starts the delayed popup, so the fades and the sound below still play
            // before it appears.
            if (outcome->boardComplete) CompleteLevel();
            if (selectedLetters) {
                selectedLetters->FadeOutBackground();
                selectedLetters->FadeUpText();
            }
            PlaySound(SoundId::kWordCorrect);
            break;
        case Kind::Extra:
            Tolvik::SaveManager::RequestSave();
            OnPlayed.Raise(Play::ExtraWord, 1);
            // Takes the new total and not an increment, the same kind of value ShowLevel sets when
            // a level opens.
            if (extraWords) extraWords->SetNumExtraWordsFound(outcome->extraWordsFound);
            if (selectedLetters) {
                selectedLetters->FadeOutBackground();
                // The text flies to the counter, so without a counter there is no target and only
                // the background fades.
                if (extraWords) selectedLetters->FadeTextTo(extraWords->Rect());
            }
            PlaySound(SoundId::kWordExtra);
            break;
        // Nothing was gained, so no save is requested and no play is reported.
        case Kind::Invalid:
            if (selectedLetters) selectedLetters->StartRoutine(selectedLetters->Shake());
            PlaySound(SoundId::kWordInvalid);
            break;
    }
}

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    if (!selectedLetters || !CurrentActiveLevel()) return;
    selectedLetters->SetSelectedLetters(letters, CurrentActiveLevel()->packInfo->color);
}

void GameController::ShowWordsOnBoard(const std::vector<const WordData*>& words) {
    if (auto* board = Board())
        for (const WordData* word : words) board->ShowWord(*word);
}

void GameController::GiveCoins(int amount, Multiplier applyMultiplier) {
    // With coinsMultiplier at 2, an amount of 3 is passed on with factor 2 when the multiplier
    // applies and with factor 1 when it does not. Followers are not told of the new balance here;
    // that is left to the caller.
    runtime->model.GiveCoins(amount, applyMultiplier == Multiplier::Applied ? coinsMultiplier : 1);
    Tolvik::SaveManager::RequestSave();
}

void GameController::OnBoardCoinsCollected(const std::vector<Engine::RectTransform*>& rects) {
    if (rects.empty() || !OnCoinsCollected.HasSubscribers()) return;
    // Read before the payment, because the event needs both ends of the count: with 500 coins, 4
    // cells and a multiplier of 1 it reports 500 and 504.
    const int from = Coins();
    GiveCoins(static_cast<int>(rects.size()), Multiplier::Applied);
    OnCoinsCollected.Raise(from, Coins(), rects);
}

// ---------------------------------------------------------------------------------------------------
// Hints

void GameController::ShowHint() {
    if (!CurrentActiveLevel()) return;
    ShowHintOutcome(runtime->model.ShowHint(coinCostPerHint), Play::Hint);
}

void GameController::ShowMultiHint() {
    if (!CurrentActiveLevel()) return;
    ShowHintOutcome(
        runtime->model.ShowMultiHint(coinCostPerMultiHint, numToShowForMultiHint,
                                     [](int min, int max) { return Engine::Random::Range(min, max); }),
        Play::MultiHint);
}

void GameController::ShowHintOutcome(const GameModel::HintOutcome& outcome, Play kind) {
    using Result = GameModel::HintOutcome::Result;
    // Results other than these two end here without any sign to the player, and without a save
    // request.
    if (outcome.result == Result::NotEnoughCoins) ShowPopup(PopupId::kNotEnoughCoins);
    if (outcome.result != Result::Shown) return;
    Tolvik::SaveManager::RequestSave();
    RaiseHintPlayed(outcome, kind);
    // The reduced balance is announced before the letters appear, because showing them can make
    // the board pay out coins, and that count must start from the balance after the hint's cost.
    RefreshCoinsText();
    for (const auto& reveal : outcome.reveals) ShowReveal(reveal);
    PlaySound(SoundId::kHintUsed);
}

void GameController::RaiseHintPlayed(const GameModel::HintOutcome& outcome, Play kind) {
    OnPlayed.Raise(kind, 1);
    // A multi-hint whose letters finish two words raises MultiHint with 1 and then Words with 2.
    // If no word was finished, the second event is left out.
    int words = 0;
    for (const auto& reveal : outcome.reveals) words += static_cast<int>(reveal.wordsFound.size());
    if (words > 0) OnPlayed.Raise(Play::Words, words);
}

void GameController::ShowReveal(const GameModel::LetterReveal& reveal) {
    // Words finished by the letter are shown before the letter itself, and completion is handled
    // last, once the board is up to date.
    ShowWordsOnBoard(reveal.wordsFound);
    if (auto* board = Board()) board->ShowLetterForHint(*reveal.word, reveal.letterIndex);
    if (reveal.boardComplete) CompleteLevel();
}

void GameController::TogglePlayerSelectingHint() {
    using Toggle = GameModel::ToggleResult;
    // The cost passed here decides whether the mode may be entered. Payment is handled when a cell
    // is tapped, which is why no save is requested in this method.
    switch (runtime->model.TogglePlayerSelectingHint(coinCostPerTargetHint)) {
        case Toggle::Entered:
            OnPlayerSelectingHintChanged.Raise(true);
            break;
        case Toggle::Left:
            OnPlayerSelectingHintChanged.Raise(false);
            break;
        case Toggle::NotEnoughCoins:
            ShowPopup(PopupId::kNotEnoughCoins);
            break;
        case Toggle::NoLevel:
            break;
    }
}

void GameController::EndPlayerSelectingHint() {
    EndPlayerSelectingHintIfOn();
}

void GameController::EndPlayerSelectingHintIfOn() {
    // The model tells whether the mode was on, so ending it twice raises the event once.
    if (runtime->model.EndPlayerSelectingHint()) OnPlayerSelectingHintChanged.Raise(false);
}

void GameController::OnWordGridCellClicked(int row, int col) {
    const ActiveLevel* level = CurrentActiveLevel();
    if (!level) return;
    // One tap can give both a found word and a hint target; the two are handled independently, the
    // dictionary first.
    const GameModel::CellTap tap = Model().TapCell(row, col);
    if (tap.foundListWord) ShowPopup(PopupId::kDictionary, {*level, tap.foundListWord});
    if (!tap.hintWord) return;

    // The balance may have been spent since the mode was entered: the model never charges below zero.
    const bool wasSelecting = PlayerSelectingHint();
    const auto outcome =
        runtime->model.ShowTargetedHint(*tap.hintWord, tap.hintLetter, coinCostPerTargetHint);
    // Here every result other than Shown is answered with the coins popup, unlike in
    // ShowHintOutcome, and the mode is reported as off.
    if (outcome.result != GameModel::HintOutcome::Result::Shown) {
        if (wasSelecting) OnPlayerSelectingHintChanged.Raise(false);
        ShowPopup(PopupId::kNotEnoughCoins);
        return;
    }
    Tolvik::SaveManager::RequestSave();
    RaiseHintPlayed(outcome, Play::TargetHint);
    RefreshCoinsText();
    if (wasSelecting) OnPlayerSelectingHintChanged.Raise(false);
    for (const auto& reveal : outcome.reveals) ShowReveal(reveal);
    PlaySound(SoundId::kHintUsed);
}

// ---------------------------------------------------------------------------------------------------
// Extra words and the word list

void GameController::LoadWordFile() {
    if (wordFile.empty()) {
        LogWarning("No word list is set; only the board's words are accepted");
        // Lets IsWordListSettled become true although no list will arrive, so code waiting for it
        // does not wait forever.
        runtime->wordListUnavailable = true;
        return;
    }
    auto text = Engine::Resources::LoadText(wordFile);
    if (!text) {
        LogError("The word list \"" + wordFile + "\" cannot be read; only the board's words are accepted");
        runtime->wordListUnavailable = true;
        return;
    }
    runtime->loadExtraWordsWorker = std::make_shared<LoadExtraWordsWorker>();
    // The text must be in place before the thread starts, because the worker reads it from there.
    runtime->loadExtraWordsWorker->wordFileContents = std::move(*text);
    // The lambda holds its own shared pointer, so the worker object lives until Run returns,
    // whatever happens to the pointer in runtime.
    runtime->loadExtraWordsThread = std::jthread([worker = runtime->loadExtraWordsWorker] { worker->Run(); });
}

void GameController::TakeOverWordList() {
    auto& worker = runtime->loadExtraWordsWorker;
    // Leaves at once while the worker is still busy, so a frame is not held up by the loading.
    if (!worker || !worker->Stopped()) return;
    // Joined before the words are moved out, so the thread can no longer be writing to them.
    if (runtime->loadExtraWordsThread.joinable()) runtime->loadExtraWordsThread.join();
    runtime->model.SetWordList(std::move(worker->allWords));
    // The variable is a reference to the runtime's pointer, so this empties that pointer, and
    // later updates return at the first check.
    worker.reset();
}

// Asks the worker to stop and then waits for its thread to end. Both steps are guarded, so it can
// be called when no loader was started or when its list has already been taken over.
void GameController::StopWordListLoader() {
    if (runtime->loadExtraWordsWorker) runtime->loadExtraWordsWorker->Stop();
    if (runtime->loadExtraWordsThread.joinable()) runtime->loadExtraWordsThread.join();
}

void GameController::ShowExtraWords() {
    if (!CurrentActiveLevel()) return;
    // The popup gets the record's own list and sorts it in place.
    ShowPopup(PopupId::kExtraWords, {&CurrentActiveLevel()->levelSaveData->foundExtraWords});
}

void GameController::OnDictionaryClicked() {
    if (!CurrentActiveLevel()) return;
    ShowPopup(PopupId::kDictionary, {*CurrentActiveLevel()});
}

// ---------------------------------------------------------------------------------------------------
// Saving and loading

Tolvik::SaveMap GameController::Save() {
    return Model().Save();
}

std::string GameController::SaveFilePath() const {
    return Engine::Application::PersistentDataPath() + "/" + saveFileName + ".json";
}

bool GameController::LegacyFileIsUsable() const {
    namespace fs = std::filesystem;
    // Without a save manager the shared file's default place is used, so the comparison below
    // still has a path to test against.
    const std::string shared = Tolvik::SaveManager::Exists() ? Tolvik::SaveManager::Instance()->SaveFilePath()
                                                             : Engine::Application::PersistentDataPath() +
                                                                   "/" + Tolvik::SaveManager::kFileName;
    std::error_code error;
    // Paths are resolved before they are compared, so links and ".." cannot hide where the file
    // really is. A saveFileName of "old/save" gives a parent folder below the data folder and is
    // refused.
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
    // Old records go first, so those loaded below are not mixed with leftovers. The legacy file is
    // tried before the save manager's block, and true means one of them was loaded.
    runtime->model.ClearRecords();
    if (LegacyFileIsUsable() && Engine::FileIo::Exists(SaveFilePath())) {
        const std::string path = SaveFilePath();
        const auto read = Engine::FileIo::ReadAll(path, Tolvik::SaveManager::kMaxFileBytes);
        // Two things must hold before parsing: the read succeeded, and it brought back a text.
        // Otherwise root stays empty and the file is treated as unreadable.
        auto root = read && *read ? Engine::JsonNode::Parse(**read) : std::nullopt;
        if (root && root->IsObject()) {
            runtime->model.Load(*root, packInfos);
            // The file is removed only after Load has returned, so an exception there leaves it on
            // disk. The error code overload keeps a failed delete from throwing and ending the
            // start.
            std::error_code error;
            std::filesystem::remove(path, error);
            if (error) LogWarning("The legacy save file " + path + " cannot be deleted: " + error.message());
            return true;
        }
        // Keep the player's old data where they can find it, out of the way of the next start.
        const Engine::Expected<std::string> aside =
            Engine::FileIo::MoveAside(path, "unreadable", Engine::FileIo::AsideName::AfterWholeName);
        LogError("The legacy save file " + path + " cannot be read" +
                 (read.Error().empty() ? std::string() : " (" + read.Error() + ")") +
                 (aside ? "; it was moved to " + *aside : "; it stays where it is: " + aside.Error()));
    }
    // Also reached after an unreadable legacy file, so the block in the shared save file can still
    // restore the progress.
    if (!Tolvik::SaveManager::Exists()) return false;
    const Engine::JsonNode block = Tolvik::SaveManager::Instance()->LoadSave(this);
    // A null block means there is nothing to restore and passes quietly, while a block of the
    // wrong kind is logged.
    if (block.IsNull()) return false;
    if (!block.IsObject()) {
        LogError("The saved block \"" + SaveId() + "\" is not an object; the game starts afresh");
        return false;
    }
    runtime->model.Load(block, packInfos);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Locking

bool GameController::IsLevelLocked(const LevelData& levelData) const {
    return Model().IsLevelLocked(levelData);
}

bool GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
    return Model().IsCategoryLocked(categoryInfo);
}

bool GameController::IsPackLocked(const PackInfo& packInfo) const {
    return Model().IsPackLocked(packInfo);
}

bool GameController::IsLevelCompleted(const LevelData& levelData) const {
    return Model().IsLevelCompleted(levelData);
}

bool GameController::IsCategoryCompleted(const CategoryInfo& categoryInfo) const {
    return Model().IsCategoryCompleted(categoryInfo);
}

bool GameController::IsPackCompleted(const PackInfo& packInfo) const {
    return Model().IsPackCompleted(packInfo);
}

// The checks above pass just the item asked about, but this one and IsLastLevel need the whole
// catalogue to know which level is last.
bool GameController::IsLastLevelInGameCompleted() const {
    return Model().IsLastLevelInGameCompleted(packInfos);
}

bool GameController::IsLastLevel(const LevelData& levelData) const {
    return GameModel::IsLastLevel(packInfos, levelData);
}

// ---------------------------------------------------------------------------------------------------
// Completion and the next level

void GameController::CompleteLevel() {
    Tolvik::SaveManager::RequestSave();
    // Needs an active level, since the pointer is not tested; the callers come here with an
    // outcome the model gave for the current board. The number is read before the model completes
    // the level.
    const int n = CurrentActiveLevel()->levelData->GameLevelNumber();
    Engine::Log::Info(std::string(kLogTag) + " Level " + std::to_string(n) + " complete");
    // The model's part runs at once, while the argument is being built; only the popup and the
    // event wait.
    StartRoutine(ShowLevelCompletePopup(runtime->model.CompleteLevel(packInfos, coinsMultiplier)));
}

// The data is taken by value because the routine is suspended during the delay, and a reference to
// the caller's temporary would be dead by then.
Engine::Routine GameController::ShowLevelCompletePopup(LevelCompleteData data) {
    co_await Engine::Wait{kLevelCompletePopupDelay};
    if (auto* popups = Tolvik::PopupManager::Instance())
        popups->Show(PopupId::kLevelComplete, data.ToPopupData(),
                     [this](bool cancelled, const Tolvik::PopupData& outData) {
                         OnLevelCompletePopupClosed(cancelled, outData);
                     });
    // Raised even when there is no popup manager, so followers still hear of the completion.
    OnLevelCompleted.Raise(data);
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const Tolvik::PopupData& outData) {
    std::string action;
    if (!cancelled && outData.size() == 1) {
        // A string literal put into std::any is stored as const char* and not as std::string, so
        // both are accepted. Any other content leaves the action empty, which leads to leaving the
        // board.
        if (const auto* text = std::any_cast<std::string>(&outData[0]))
            action = *text;
        else if (const auto* chars = std::any_cast<const char*>(&outData[0]))
            action = *chars;
    }
    if (action == PlayNextAction) {
        if (CurrentActiveLevel()) PlayNextLevel();
        return;
    }
    // The grid button and the back key agree: a finished board with no popup would have no way on, so
    // both lead to the category's level list (whoever follows shows it).
    if (OnLeftCompletedLevel.HasSubscribers()) {
        OnLeftCompletedLevel.Raise();
        return;
    }
    if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Back();
}

void GameController::PlayNextLevel() {
    // The model decides everything about the step: whether the catalogue is finished, whether an
    // ad is due given numLevelsTillAd, and which level number comes next.
    const GameModel::NextLevel next = runtime->model.PlayNextLevel(packInfos, numLevelsTillAd);
    if (next.goHome) {
        if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Home();
        OnWentHome.Raise();
        return;
    }
    // The ad is optional and does not affect what follows: the next level is started with or
    // without it.
    if (next.showInterstitial)
        if (auto* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
    StartLevel(next.gameLevelNumber);
}

// ---------------------------------------------------------------------------------------------------
// Calls into the managers

void GameController::PlaySound(const char* id) const {
    // A missing manager is simply passed over, here and in ShowPopup, so the rules keep working
    // without sound or popups.
    if (auto* sounds = Tolvik::SoundManager::Instance()) sounds->Play(id);
}

void GameController::ShowPopup(const std::string& id, const Tolvik::PopupData& data) {
    if (auto* popups = Tolvik::PopupManager::Instance()) popups->Show(id, data);
}

void GameController::RefreshCoinsText() {
    OnCoinsChanged.Raise(Coins());
}

}  // namespace ZedovIrod
