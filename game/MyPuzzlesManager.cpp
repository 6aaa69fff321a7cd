/*
 * Builds puzzles from a player's words or from a share code, keeps them in a saved list and plays
 * them through the GameController. Make, Open and PlayCode share one path: Maker supplies the
 * puzzle maker, Ready turns its result into a Puzzle with a loaded level, and then File lists it
 * or Play starts it. Until the controller has its word list these calls fail with a message, while
 * OpenWhenReady parks a code for Update to open later. The level last started here is remembered,
 * so that OnLevelCompleted can tell the player's own puzzle from other levels.
 */
#include "game/MyPuzzlesManager.h"

#include <functional>

#include "engine/Application.h"
#include "engine/FileIo.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "levels/LevelData.h"
#include "levels/WordDefinitions.h"
#include "maker/PuzzleMaker.h"
#include "maker/ShareCode.h"
#include "rules/LevelCompleteData.h"
#include "rules/WordList.h"

namespace ZedovIrod {

namespace {

void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string(MyPuzzlesManager::kLogTag) + " " + message);
}

// The id a puzzle's progress is filed under: its code, which is the whole puzzle.
std::string LevelIdOf(const std::string& code) {
    // Dashes and spaces are left out, so the grouping of a code does not matter: "AB-CD" and "AB
    // CD" both give "made-ABCD". Letter case is kept as it is.
    std::string id = "made-";
    for (char c : code)
        if (c != '-' && c != ' ') id += c;
    return id;
}

}  // namespace

// What the maker holds on to: its word list and definitions live as long as it does.
struct MyPuzzlesManager::MakerParts {
    WordList words;
    WordDefinitions definitions;
    // Declared last, so it is destroyed first, while the words and definitions it was built from
    // still exist.
    std::unique_ptr<PuzzleMaker> maker;
};

// Defined here, where MakerParts is complete: the runtime state holds a unique_ptr to it, and
// deleting through that needs the full type.
MyPuzzlesManager::MyPuzzlesManager() = default;
MyPuzzlesManager::MyPuzzlesManager(const MyPuzzlesManager& other) = default;
MyPuzzlesManager::~MyPuzzlesManager() = default;

const char* MyPuzzlesManager::StateName(State state) {
    switch (state) {
        case State::Started:
            return "started";
        case State::Solved:
            return "solved";
        case State::New:
            break;
    }
    return "new";
}

void MyPuzzlesManager::Awake() {
    SingletonComponent<MyPuzzlesManager>::Awake();
    // In the save file once there is a puzzle to keep, or a block saved before.
    if (auto* saveManager = Tolvik::SaveManager::Instance()) {
        const Engine::JsonNode block = saveManager->LoadSave(MadePuzzleList::kSaveId);
        if (const size_t dropped = runtime->list.Load(block); dropped > 0) KeepDamagedBlock(block, dropped);
        if (!block.IsNull()) RegisterForSaving();
    }
    pack.packName = "My puzzles";
    pack.color = packColor;
    pack.background = background;
    // Play writes to categoryInfos[0], so the one category must exist before a puzzle is played.
    pack.categoryInfos.resize(1);
}

// Called from Awake and again with each puzzle filed. The flag makes repeated calls harmless;
// without a save manager it stays false, so a later call tries again.
void MyPuzzlesManager::RegisterForSaving() {
    auto* saveManager = Tolvik::SaveManager::Instance();
    if (runtime->registered || !saveManager) return;
    saveManager->Register(this);
    runtime->registered = true;
}

// What could not be read would be gone with the next save: the block as it was is kept beside the file.
void MyPuzzlesManager::KeepDamagedBlock(const Engine::JsonNode& block, size_t dropped) {
    auto* saveManager = Tolvik::SaveManager::Instance();
    std::string where = "not kept";
    // A copy needs a save manager for the path, raw JSON to write and a data folder that takes
    // writes. If one of these is lacking, or the copying fails, the warning says "not kept".
    if (saveManager && block.Raw() && !Engine::Application::PersistentDataReadOnly())
        if (const auto kept =
                Engine::FileIo::KeepCopy(saveManager->SaveFilePath(), "my-puzzles", block.Raw()->dump()))
            where = "kept as " + *kept;
    LogWarning("The saved list of My puzzles was damaged: " + std::to_string(dropped) +
               " of its entries could not be read and are left out (the block as it was is " + where + ")");
}

void MyPuzzlesManager::Start() {
    if (auto* game = GameController::Instance())
        runtime->levelCompleted = game->OnLevelCompleted.Subscribe(
            [this](const LevelCompleteData& data) { OnLevelCompleted(data); });
}

void MyPuzzlesManager::OnDestroy() {
    // The handler captures this, so it must be gone before the component is.
    runtime->levelCompleted.Reset();
    Tolvik::SaveManager::Unregister(this);
}

void MyPuzzlesManager::Update() {
    if (runtime->pendingCode.empty() || !IsReady()) return;
    // Taken out before it is opened, so a refused code is reported once and not again on each
    // frame.
    const std::string code = std::move(runtime->pendingCode);
    // A moved-from string has no guaranteed content; without the clear the next Update could find
    // a code still waiting.
    runtime->pendingCode.clear();
    const Engine::Expected<Puzzle> opened = Open(code);
    if (!opened) {
        LogWarning("The code \"" + code + "\" does not open a puzzle: " + opened.Error());
        OnOpenFailed.Raise(opened.Error());
        return;
    }
    Play(*opened);
}

void MyPuzzlesManager::OpenWhenReady(const std::string& code) {
    // There is one slot: a second code given before the first is opened replaces it, and an empty
    // one leaves nothing waiting.
    runtime->pendingCode = code;
}

// True as soon as the word list is there, even if the maker is not built yet, since Maker builds
// it on demand.
bool MyPuzzlesManager::IsReady() const {
    const auto* game = GameController::Instance();
    return runtime->parts || (game && game->Model().AllWords());
}

// Returns the maker built earlier, or builds it on the first call that finds the word list loaded.
// Before that it returns null and stores nothing, so the next call looks again. It can be const
// because the runtime state is mutable.
PuzzleMaker* MyPuzzlesManager::Maker() const {
    if (runtime->parts) return runtime->parts->maker.get();
    const auto* game = GameController::Instance();
    const WordList* words = game ? game->Model().AllWords() : nullptr;
    if (!words) return nullptr;
    const auto text = Engine::Resources::LoadText(WordDefinitions::kResourcePath);
    // A missing file and an unreadable one both end up as a failed Expected, so the branch below
    // handles the two alike.
    Engine::Expected<WordDefinitions> definitions =
        text ? WordDefinitions::FromText(*text)
             : Engine::Expected<WordDefinitions>(Engine::Failure("missing"));
    if (!definitions) {
        // Without them a made puzzle still plays; its dictionary has nothing to say.
        LogWarning(std::string("The word definitions \"") + WordDefinitions::kResourcePath +
                   "\" cannot be read (" + definitions.Error() + "); made puzzles show no definitions");
        definitions = WordDefinitions();
    }
    auto parts = std::make_unique<MakerParts>();
    parts->words = *words;
    parts->definitions = std::move(*definitions);
    // Built from the filled members of parts, which stay at the same address when the unique_ptr
    // is moved into the runtime.
    parts->maker = std::make_unique<PuzzleMaker>(parts->words, parts->definitions);
    runtime->parts = std::move(parts);
    return runtime->parts->maker.get();
}

std::optional<std::string> MyPuzzlesManager::CheckWord(const std::string& word,
                                                       const std::vector<std::string>& sofar) const {
    const PuzzleMaker* maker = Maker();
    if (!maker) return std::string("The game's words are still loading: try again in a moment");
    // The sense turns round here: a failed check becomes the text returned, and a passed one
    // becomes nullopt.
    const Engine::Expected<std::string> checked = maker->CheckWord(word, sofar);
    if (!checked) return checked.Error();
    return std::nullopt;
}

// Call only after Maker has returned non-null: both the maker and runtime->parts are used here
// without a check.
Engine::Expected<MyPuzzlesManager::Puzzle> MyPuzzlesManager::Ready(const MadePuzzle& made) const {
    const PuzzleMaker* maker = Maker();
    const Engine::Expected<std::string> code = EncodeShareCode(made, *maker);
    if (!code) return Engine::Failure(code.Error());
    Puzzle puzzle;
    puzzle.code = *code;
    puzzle.name = made.name;
    puzzle.letters = made.letters;
    puzzle.words = made.words;
    // The level's id comes from the code, so a puzzle that encodes to the same code finds the same
    // saved progress, whether it was made or opened.
    puzzle.level = made.ToLevelData(LevelIdOf(*code), runtime->parts->definitions);
    // Loaded now, so that a puzzle that cannot be built fails before it is filed or played.
    if (!puzzle.level || !puzzle.level->TryLoad())
        return Engine::Failure("the puzzle's level cannot be built" +
                               (puzzle.level ? ": " + puzzle.level->LoadError() : std::string()));
    return puzzle;
}

Engine::Expected<MyPuzzlesManager::Puzzle> MyPuzzlesManager::Make(const std::string& name,
                                                                  const std::vector<std::string>& words) {
    const PuzzleMaker* maker = Maker();
    if (!maker) return Engine::Failure("The game's words are still loading: try again in a moment");
    const Engine::Expected<MadePuzzle> made = maker->Make(name, words);
    if (!made) return Engine::Failure(made.Error());
    Engine::Expected<Puzzle> puzzle = Ready(*made);
    // Filed only once the level has loaded; a failure before this leaves the list as it was.
    if (puzzle) File(*puzzle, MadePuzzleList::Origin::Made);
    return puzzle;
}

Engine::Expected<MyPuzzlesManager::Puzzle> MyPuzzlesManager::Open(const std::string& code) {
    const PuzzleMaker* maker = Maker();
    if (!maker) return Engine::Failure("The game's words are still loading: try again in a moment");
    const Engine::Expected<MadePuzzle> made = DecodeShareCode(code, *maker);
    if (!made) return Engine::Failure(made.Error());
    // Ready encodes the decoded puzzle anew, so the code that is filed is the encoder's own and
    // not the text that was passed in.
    Engine::Expected<Puzzle> puzzle = Ready(*made);
    if (puzzle) File(*puzzle, MadePuzzleList::Origin::Opened);
    return puzzle;
}

// Rebuilds the puzzle from its code instead of looking it up in the list, and does not file it, so
// playing adds no entry.
Engine::Expected<MyPuzzlesManager::Puzzle> MyPuzzlesManager::PlayCode(const std::string& code) {
    const PuzzleMaker* maker = Maker();
    if (!maker) return Engine::Failure("The game's words are still loading: try again in a moment");
    const Engine::Expected<MadePuzzle> made = DecodeShareCode(code, *maker);
    if (!made) return Engine::Failure(made.Error());
    Engine::Expected<Puzzle> puzzle = Ready(*made);
    if (!puzzle) return puzzle;
    if (!Play(*puzzle)) return Engine::Failure("the puzzle cannot be played (see the log)");
    return puzzle;
}

void MyPuzzlesManager::File(const Puzzle& puzzle, MadePuzzleList::Origin origin) {
    runtime->list.Add({puzzle.code, puzzle.name, puzzle.letters, LevelIdOf(puzzle.code), origin, false});
    // Awake registers only when a saved block exists, so the first puzzle ever filed has to do it
    // here, ahead of the save request.
    RegisterForSaving();
    Tolvik::SaveManager::RequestSave();
    OnListChanged.Raise();
}

bool MyPuzzlesManager::Play(const Puzzle& puzzle) {
    auto* game = GameController::Instance();
    if (!game || !puzzle.level) {
        LogWarning("There is no game to play the puzzle in");
        return false;
    }
    const std::shared_ptr<LevelData>& level = puzzle.level;
    // Outside the catalogue: no game level number, so completing it moves no lock and pays no prize.
    level->SetPackIndex(-1);
    level->SetCategoryIndex(0);
    level->SetLevelIndex(0);
    level->SetGameLevelNumber(0);
    level->SetPackLevelNumber(0);
    level->SetCategoryLevelNumber(0);
    // Its name over the board, where a level's number goes, and where it came from under it.
    pack.packName = puzzle.name.empty() ? "My puzzle" : puzzle.name;
    // Only an entry filed as opened gets the friend's label; one that was made, or a code not in
    // the list, reads "Made by you".
    const MadePuzzleList::Entry* entry = runtime->list.Find(puzzle.code);
    pack.categoryInfos[0].displayName =
        entry && entry->origin == MadePuzzleList::Origin::Opened ? "A friend's puzzle" : "Made by you";
    // A picture of the catalogue's, the same each time the puzzle is played.
    pack.background = background;
    // The code's hash picks the pack: with 5 packs a hash of 17 gives 17 % 5 = 2, the third one's
    // picture. The test for an empty catalogue also keeps the remainder from dividing by zero.
    if (pack.background.empty() && !game->PackInfos().empty())
        pack.background =
            game->PackInfos()[std::hash<std::string>{}(puzzle.code) % game->PackInfos().size()].background;
    game->StartLevel(pack, pack.categoryInfos[0], level);
    // Whether the start worked is judged by its outcome: the controller's current level must be
    // this very object, not merely one with the same id.
    const ActiveLevel* current = game->CurrentActiveLevel();
    if (!current || current->levelData != level) return false;  // the controller has logged why
    // Set only after a proven start, so a failed one leaves the earlier value.
    runtime->playing = level;
    OnListChanged.Raise();  // now started
    if (auto* screens = Tolvik::ScreenManager::Instance())
        if (screens->GetScreenById(kGameScreenId)) screens->Show(kGameScreenId);
    return true;
}

// The solved flag is asked first. Otherwise saved data under the entry's level id means started,
// and without a controller an unsolved puzzle counts as new.
MyPuzzlesManager::State MyPuzzlesManager::StateOf(const MadePuzzleList::Entry& entry) const {
    if (entry.solved) return State::Solved;
    const auto* game = GameController::Instance();
    return game && game->GetLevelSaveData(entry.levelId) ? State::Started : State::New;
}

bool MyPuzzlesManager::IsPlayingOwnPuzzle() const {
    const auto* game = GameController::Instance();
    const ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    // The remembered level stays set when the player moves on to another one, so it counts only
    // while the controller's current level is the same object.
    return runtime->playing && level && level->levelData == runtime->playing;
}

void MyPuzzlesManager::OnLevelCompleted(const LevelCompleteData& data) {
    if (!runtime->playing || data.level.levelData != runtime->playing) return;
    // The save and the event follow only when MarkSolved returns true.
    if (runtime->list.MarkSolved(runtime->playing->Id())) {
        if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Save();
        OnListChanged.Raise();
    }
}

}  // namespace ZedovIrod
