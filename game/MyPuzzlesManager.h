#pragma once
// The player's own puzzles: making one of a list of words, opening one from a share code, playing either
// on the game screen, and the list "My puzzles" kept in the save block "my_puzzles". A puzzle is played
// like a level, with the same hints and prices, but outside the numbered catalogue as the daily puzzle
// is: no game level number, so completing it moves no lock and pays no points or prize. Its progress is
// filed under its level's id like any level's, so that it resumes where it was left.
//
// The puzzle maker needs the game's word list, which the game controller loads on a worker: until it is
// there, making and opening answer that the words are still loading.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Expected.h"
#include "framework/ISaveable.h"
#include "framework/RuntimeState.h"
#include "framework/game/SingletonComponent.h"
#include "levels/PackInfo.h"
#include "rules/MadePuzzleList.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class LevelData;
class PuzzleMaker;
struct LevelCompleteData;
struct MadePuzzle;

class MyPuzzlesManager : public SingletonComponent<MyPuzzlesManager>, public Tolvik::ISaveable {
public:
    static constexpr const char* kLogTag = "[MyPuzzles]";
    static constexpr const char* kGameScreenId = "game";

    // Settings.
    Engine::Color packColor = Engine::Color::FromBytes(0x8E, 0x5C, 0xD6);
    std::string background;  // picture behind a made puzzle; empty for the screen's colour

    // A puzzle ready to show and play.
    struct Puzzle {
        std::string code;
        std::string name;
        std::string letters;
        std::vector<std::string> words;
        std::shared_ptr<LevelData> level;
    };
    enum class State { New, Started, Solved };
    static const char* StateName(State state);  // "new", "started", "solved"

    // Raised when the list of My puzzles changed (one added, started or solved).
    Engine::Event<> OnListChanged;
    // Raised when a code given to OpenWhenReady was refused: the reason.
    Engine::Event<const std::string&> OnOpenFailed;

    // Why a word cannot go into a puzzle with the words entered so far, or nothing when it can.
    std::optional<std::string> CheckWord(const std::string& word,
                                         const std::vector<std::string>& sofar) const;
    // Makes a puzzle of the words and files it at the top of My puzzles; the maker's message when it
    // cannot (which word to drop).
    Engine::Expected<Puzzle> Make(const std::string& name, const std::vector<std::string>& words);
    // Reads a share code whole and files its puzzle in My puzzles; a bad code changes nothing.
    Engine::Expected<Puzzle> Open(const std::string& code);
    // Plays a puzzle on the game screen; false (logged) when its level cannot be read.
    bool Play(const Puzzle& puzzle);
    // Plays the puzzle of My puzzles with that code.
    Engine::Expected<Puzzle> PlayCode(const std::string& code);
    // Opens a code and plays it once the game's words have loaded (the command line's); a refusal is
    // logged and raised on OnOpenFailed.
    void OpenWhenReady(const std::string& code);

    const MadePuzzleList& List() const { return runtime->list; }
    State StateOf(const MadePuzzleList::Entry& entry) const;
    // The puzzle being played is one of the player's.
    bool IsPlayingOwnPuzzle() const;
    // The game's word list has reached the maker.
    bool IsReady() const;

    std::string SaveId() const override { return MadePuzzleList::kSaveId; }
    Tolvik::SaveMap Save() override { return runtime->list.Save(); }

    MyPuzzlesManager();
    MyPuzzlesManager(const MyPuzzlesManager& other);
    ~MyPuzzlesManager() override;
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct MakerParts;
    PuzzleMaker* Maker() const;
    Engine::Expected<Puzzle> Ready(const MadePuzzle& made) const;
    void File(const Puzzle& puzzle, MadePuzzleList::Origin origin);
    void RegisterForSaving();
    void KeepDamagedBlock(const Engine::JsonNode& block, size_t dropped);
    void OnLevelCompleted(const LevelCompleteData& data);

    PackInfo pack;  // the puzzles' pack and category, outside the catalogue
    struct Runtime {
        MadePuzzleList list;
        std::unique_ptr<MakerParts> parts;  // made on first use, once the word list is there
        std::string pendingCode;
        bool registered = false;  // with the save manager
        std::shared_ptr<LevelData> playing;
        Engine::Subscription levelCompleted;
    };
    mutable Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
