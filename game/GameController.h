#pragma once
// The component of the rules of play. The rules themselves are the model's (rules/GameModel.h): this
// component feeds it the spelled words, the hint buttons and the board taps, shows what it answers on
// the views (boards, wheel, selected letters, extra-words counter), plays the sounds, opens the popups,
// raises the events the screens follow, loads the word list of extra words on a worker thread and files
// the model's saved block in the save file. Its settings (numbers, packs and categories) are read from
// the settings asset "game.json" of the content folder when it is created; a key missing there keeps
// the value set on the component.
//
// What the popups it opens are shown with:
//   "level_complete"   LevelCompleteData::ToPopupData() (rules/LevelCompleteData.h), closed with one
//                      text: "play_next" or "back"
//   "dictionary"       {ActiveLevel} from the dictionary button, {ActiveLevel, const WordData*} from a tap on
//                      a found word of the list board
//   "extra_words"      {std::vector<std::string>*}: the record's own list, which the popup may sort
//   "not_enough_coins" nothing
//
// The controller calls down into the views it is given (SetViews) and into the managers; the screens
// above it follow its events instead of being called.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/ISaveable.h"
#include "framework/Popup.h"
#include "framework/RuntimeState.h"
#include "framework/game/SingletonComponent.h"
#include "levels/LevelReadAhead.h"
#include "levels/RecentLevels.h"
#include "rules/GameModel.h"

namespace Engine {
class JsonNode;
class RectTransform;
}  // namespace Engine

namespace ZedovIrod {

class WordBoard;
class WordBoardGrid;
class WordBoardList;
class LetterWheel;
class SelectedLetters;
class ExtraWords;
class LoadExtraWordsWorker;

class GameController : public SingletonComponent<GameController>, public Tolvik::ISaveable {
public:
    static constexpr int SaveVersion = GameModel::SaveVersion;
    static constexpr const char* kLogTag = "[GameController]";

    // Settings (scene content; the defaults are those of a new component).
    WordBoardGrid* wordBoardGrid = nullptr;  // may be absent
    WordBoardList* wordBoardList = nullptr;  // may be absent
    LetterWheel* letterWheel = nullptr;
    SelectedLetters* selectedLetters = nullptr;
    ExtraWords* extraWords = nullptr;
    std::string saveFileName = "save";  // save id, and the name of the legacy save file
    std::string wordFile;               // resource path of the word list
    int coinsToStart = 500;
    int coinsMultiplier = 1;
    int coinCostPerHint = 10;
    int coinCostPerTargetHint = 25;
    int coinCostPerMultiHint = 50;
    int numToShowForMultiHint = 5;
    int numLevelsTillAd = 3;  // at least 1
    std::vector<PackInfo> packInfos;
    // Resource path of the settings asset applied at creation; empty to keep the component's values.
    std::string settingsAsset = "game.json";

    // The views the controller drives; any may be absent.
    struct Views {
        WordBoardGrid* wordBoardGrid = nullptr;
        WordBoardList* wordBoardList = nullptr;
        LetterWheel* letterWheel = nullptr;
        SelectedLetters* selectedLetters = nullptr;
        ExtraWords* extraWords = nullptr;
    };
    // Sets every view at once, before the controller wakes.
    void SetViews(const Views& views);

    // Events the screens follow, each follower through an Engine::Subscriptions of its own.
    // The balance to show at once: raised at start and whenever coins are spent.
    Engine::Event<int> OnCoinsChanged;
    // Coins on board cells were paid: one coin flies from each rectangle while the counter counts from
    // the first balance to the second. Board coins are paid only while something follows this event
    // (the coin counter): without a counter on screen, letters carry no coins.
    Engine::Event<int, int, const std::vector<Engine::RectTransform*>&> OnCoinsCollected;
    // A level was set up on the views.
    Engine::Event<const ActiveLevel&> OnLevelStarted;
    // The level-complete popup was shown for a completed level, 0.5 s after its last word was found.
    Engine::Event<const LevelCompleteData&> OnLevelCompleted;
    // The targeted-hint mode was switched on or off.
    Engine::Event<bool> OnPlayerSelectingHintChanged;
    // What the player did, for the statistics: board words found (by the player or by a hint; the count
    // with it), an extra word found, a hint of each kind paid for.
    enum class Play { Words, ExtraWord, Hint, MultiHint, TargetHint };
    Engine::Event<Play, int> OnPlayed;
    // The game went back to the home screen after the last level of the catalogue.
    Engine::Event<> OnWentHome;
    // The level-complete popup was dismissed (the back key, a tap beside it): the player leaves the
    // finished board. With nobody following, the screen manager goes back.
    Engine::Event<> OnLeftCompletedLevel;

    GameController() = default;
    GameController(const GameController& other) = default;  // settings only: the run-time state starts afresh
    ~GameController() override;

    // State read by the rest of the game.
    const GameModel& Model() const { return runtime->model; }
    const ActiveLevel* CurrentActiveLevel() const { return Model().CurrentActiveLevel(); }
    int GamePoints() const { return Model().GamePoints(); }
    int Coins() const { return Model().Coins(); }
    // The reward button and the daily gift add their coins directly.
    void SetCoins(int value) { runtime->model.SetCoins(value); }
    int NumLevelsTillAdShows() const { return Model().NumLevelsTillAdShows(); }
    bool PlayerSelectingHint() const { return Model().PlayerSelectingHint(); }
    int LastCompletedLevelNumber() const { return Model().LastCompletedLevelNumber(); }
    const std::vector<PackInfo>& PackInfos() const { return packInfos; }
    std::vector<PackInfo>& PackInfos() { return packInfos; }
    int CoinCostPerHint() const { return coinCostPerHint; }
    int CoinCostPerTargetHint() const { return coinCostPerTargetHint; }
    int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
    // The progress records of unfinished levels, by level id.
    const LevelSaveDataMap& LevelSaveDatas() const { return Model().LevelSaveDatas(); }
    // True once the word list has been taken over from its loader.
    bool IsWordListLoaded() const { return Model().IsWordListLoaded(); }
    // Loaded, or known never to be (none set, or it cannot be read): nothing left to wait for.
    bool IsWordListSettled() const { return IsWordListLoaded() || runtime->wordListUnavailable; }
    size_t WordListSize() const { return Model().WordListSize(); }
    bool StartFailed() const { return runtime->startFailed; }  // the creation step failed: no game

    // Starting levels. Each does nothing, and leaves the current level as it was, when the level does
    // not exist or its file cannot be read (the error is logged).
    void StartLevel(int gameLevelNumber);
    void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex);
    void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo,
                    const std::shared_ptr<LevelData>& levelData);
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;
    // The level with that game level number, or nothing.
    std::shared_ptr<LevelData> FindLevel(int gameLevelNumber) const;

    // The word check, as the letter wheel reports a finished selection.
    void OnWordSelected(const std::string& word);
    void OnSelectedLettersUpdated(const std::string& letters);

    // The board's coin cells are paid times coinsMultiplier; rewards and gifts as they are.
    enum class Multiplier { Applied, NotApplied };
    void GiveCoins(int amount, Multiplier applyMultiplier);
    // A board showed coin cells (its OnCoinsCollected): pays them and raises OnCoinsCollected.
    void OnBoardCoinsCollected(const std::vector<Engine::RectTransform*>& rects);

    // Hints, bound to the game screen's buttons.
    void ShowHint();
    void ShowMultiHint();
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    // A cell of either board was clicked: the dictionary shortcut, then the targeted hint.
    void OnWordGridCellClicked(int row, int col);

    // The extra-words counter's button and the dictionary button.
    void ShowExtraWords();
    void OnDictionaryClicked();

    // Locking and completion, all derived from the furthest completed level.
    bool IsLevelLocked(const LevelData& levelData) const;
    bool IsCategoryLocked(const CategoryInfo& categoryInfo) const;
    bool IsPackLocked(const PackInfo& packInfo) const;
    bool IsLevelCompleted(const LevelData& levelData) const;
    bool IsCategoryCompleted(const CategoryInfo& categoryInfo) const;
    bool IsPackCompleted(const PackInfo& packInfo) const;
    bool IsLastLevelInGameCompleted() const;
    bool IsLastLevel(const LevelData& levelData) const;

    // The level-complete popup's closed callback.
    void OnLevelCompletePopupClosed(bool cancelled, const Tolvik::PopupData& outData);

    // Saving.
    std::string SaveId() const override { return saveFileName; }
    Tolvik::SaveMap Save() override;
    // The legacy save file of earlier versions (read once and deleted).
    std::string SaveFilePath() const;

    // Applies a settings asset's JSON text over the settings; false (and nothing changed) when it is
    // not a JSON object or declares more content than the game takes (GameSettings::Apply).
    bool ApplySettings(const std::string& jsonText);
    void StartUp();  // the creation step proper
    void FailStart(const std::string& why);
    // Builds every category's level list from the settings.
    void CreateCategoryLevelDatas();

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLevel(const ActiveLevel& level);
    WordBoard* Board() const;
    void ShowWordsOnBoard(const std::vector<const WordData*>& words);
    // Shows a hint's outcome: the balance, then each letter and the words it completed, then the sound.
    void ShowHintOutcome(const GameModel::HintOutcome& outcome, Play kind);
    void RaiseHintPlayed(const GameModel::HintOutcome& outcome, Play kind);
    void ShowReveal(const GameModel::LetterReveal& reveal);
    void CompleteLevel();
    Engine::Routine ShowLevelCompletePopup(LevelCompleteData data);
    void PlayNextLevel();
    void EndPlayerSelectingHintIfOn();

    void LoadWordFile();
    void TakeOverWordList();
    void StopWordListLoader();
    bool LoadSave();
    bool LegacyFileIsUsable() const;

    void PlaySound(const char* id) const;
    void ShowPopup(const std::string& id, const Tolvik::PopupData& data = {});
    void RefreshCoinsText();
    void SubscribeToViews();

    // What the controller holds at run time; a copy of the component starts without it.
    struct Runtime {
        GameModel model;
        LevelReadAhead readAhead;   // the level after the one started
        RecentLevels recentLevels;  // the levels whose content is kept
        std::shared_ptr<LoadExtraWordsWorker> loadExtraWordsWorker;
        std::jthread loadExtraWordsThread;
        Engine::Subscriptions viewSubscriptions;  // to the board's and the wheel's events
        bool startFailed = false;                 // the creation step failed: this controller never saves
        bool wordListUnavailable = false;         // none set, or it could not be read
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
