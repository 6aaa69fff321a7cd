/*
 * Plays the game from a script: commands are read one per line, run against the live scene, and a
 * failure becomes one line on err and exit status 2. Pointer steps bring the layout up to date
 * first, because they aim at screen positions, and then send events to the scene's event system.
 * Game time moves only through StepFrames, so a step that needs the game to settle has to ask for
 * frames itself. Saves are flushed before the loop may block on input, and quit or the end of the
 * input shuts the scene down.
 */
#include "app/driver/Driver.h"

#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/driver/DriverCommands.h"
#include "app/scene/ButtonNames.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "engine/Utf8.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/ToggleSlider.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/WheelPath.h"

namespace ZedovIrod {

using Engine::Vector2;

// The scene and the views are held by reference and must outlive the driver; the host's callbacks
// are moved in and owned here.
Driver::Driver(Engine::Scene& gameScene, GameScene& views, Host services)
    : scene(gameScene), game(views), host(std::move(services)) {}

// A host with its own clock decides what one frame is; without one the scene steps by
// kFrameSeconds. A count of zero or less does nothing.
void Driver::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (host.stepFrame)
            host.stepFrame();
        else
            scene.Step(kFrameSeconds);
    }
}

// The predicate is asked before each frame, so a condition that already holds costs no game time.
// With maxFrames 0 it is asked once and no frame passes.
bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrames(1);
    }
    // The loop's last frame has not been looked at yet, so a condition met exactly in frame
    // maxFrames still counts.
    return done();
}

void Driver::WaitForWheel() {
    // A scramble in motion ignores the finger; let it settle (it lasts a fraction of a second).
    LetterWheel* wheel = game.play.letterWheel;
    // The limit of 120 frames is two seconds at 1/60 s. The result is dropped: a wheel still
    // moving after that is left to the caller's own checks.
    if (wheel) StepUntil([wheel] { return !wheel->IsAnimatingLetters(); }, 120);
    scene.RunLayout();
}

// The controller's call is judged by its effect: afterwards the active level must carry the wanted
// number. If level 5 is still active after asking for 999, the numbers differ and the start fails;
// FindLevel then tells an unknown level from one that exists but could not be read.
Engine::Expected<void> Driver::StartLevel(int number) {
    GameController* gc = game.managers.gameController;
    if (!gc) return Engine::Failure("there is no game controller");
    gc->StartLevel(number);
    const ActiveLevel* level = gc->CurrentActiveLevel();
    if (!level || !level->levelData || level->levelData->GameLevelNumber() != number)
        return Engine::Failure(gc->FindLevel(number)
                                   ? "level " + std::to_string(number) + " could not be read (see the log)"
                                   : "there is no level " + std::to_string(number));
    // A scene without a "game" screen still starts the level; it just has no screen to switch to.
    if (game.managers.screenManager && game.managers.screenManager->GetScreenById("game"))
        game.managers.screenManager->Show("game");
    scene.RunLayout();
    return {};
}

// Spells a word as one finger drag over the wheel. The checks run in order: wheel, level, then
// idle state, which is only asked after the scramble has had its time to settle.
Engine::Expected<void> Driver::Spell(const std::string& word) {
    if (!game.play.letterWheel) return Engine::Failure("there is no letter wheel");
    if (!game.managers.gameController || !game.managers.gameController->CurrentActiveLevel())
        return Engine::Failure("no level has been started");
    WaitForWheel();
    if (game.play.letterWheel->CurrentState() != LetterWheel::State::Idle)
        return Engine::Failure("the wheel is already taken by another pointer");
    // The path is worked out after the wait and the layout pass, since letters still in motion
    // would give points that are soon out of date.
    const Engine::Expected<std::vector<Vector2>> spelled = WheelPath::Spell(*game.play.letterWheel, word);
    if (!spelled) return Engine::Failure(spelled.Error());
    const std::vector<Vector2>& path = *spelled;
    auto& events = scene.Events();
    events.PointerDown(kPointerId, path.front());
    for (size_t i = 1; i < path.size(); ++i) events.PointerMove(kPointerId, path[i]);
    // Read while the finger is still down, so that it is the drag's own selection, before the
    // release can change it.
    std::string selected = game.play.letterWheel->GetSelectedWord();
    // The release comes before the comparison, so a wrong selection does not leave the pointer
    // held down for the next command.
    events.PointerUp(kPointerId, path.back());
    // Both sides are upper-cased, so "cat" matches a wheel that shows CAT. Success means the
    // letters were selected, not that the word was accepted.
    if (Engine::Utf8::ToUpper(selected) != Engine::Utf8::ToUpper(word))
        return Engine::Failure("the drag selected \"" + selected + "\" instead of \"" + word + "\"");
    return {};
}

// The moves are built in full before they are sent, segment by segment. A single point gives no
// moves and so acts as a tap; an empty list is ignored.
void Driver::Drag(const std::vector<Vector2>& points) {
    if (points.empty()) return;
    scene.RunLayout();
    auto& events = scene.Events();
    events.PointerDown(kPointerId, points.front());
    std::vector<Vector2> moves;
    for (size_t i = 1; i < points.size(); ++i) WheelPath::AppendLine(moves, points[i - 1], points[i]);
    for (Vector2 p : moves) events.PointerMove(kPointerId, p);
    events.PointerUp(kPointerId, points.back());
}

// Down and up are sent at the same point with no frame between them.
void Driver::Tap(Vector2 point) {
    scene.RunLayout();
    scene.Events().PointerDown(kPointerId, point);
    scene.Events().PointerUp(kPointerId, point);
}

// Uses the mouse's pointer id instead of the driver's finger, so it does not touch the finger's
// state.
void Driver::Hover(Vector2 point) {
    scene.RunLayout();
    scene.Events().PointerMove(Engine::EventSystem::kMousePointer, point);
}

// The first match that can be used wins: a disabled button of the same name is passed over for a
// later one. Returns null when none fits.
Engine::Button* Driver::FindButton(const std::string& buttonName) const {
    for (Engine::Button* b : scene.ActiveButtons())
        if (b->GameObject().Name() == buttonName && b->IsInteractableInHierarchy()) return b;
    return nullptr;
}

// Looks for a button first, then a switch, then a text field, so a name shared between kinds goes
// to the button. The object is called directly, with no pointer event sent from here.
Engine::Expected<void> Driver::Press(const std::string& buttonName) {
    Engine::Button* b = FindButton(buttonName);
    if (!b) {
        // A switch is pressed as a tap on it: it flips.
        for (Tolvik::ToggleSlider* toggle : scene.FindObjectsOfType<Tolvik::ToggleSlider>())
            if (toggle->GameObject().Name() == buttonName &&
                Engine::AlphaGroup::InteractableInHierarchy(toggle->GameObject())) {
                toggle->Toggle();
                return {};
            }
        // A text field is pressed as a click on it: it takes the focus.
        for (Engine::TextField* field : scene.FindObjectsOfType<Engine::TextField>())
            if (field->GameObject().Name() == buttonName && field->CanFocus() &&
                Engine::AlphaGroup::InteractableInHierarchy(field->GameObject())) {
                field->Focus();
                return {};
            }
        return Engine::Failure("no active, interactable button named '" + buttonName + "'");
    }
    b->Press();
    return {};
}

// The level's type picks which of the two boards is searched. Success means the tap was sent to
// the cell's position; what the game makes of it is not checked.
Engine::Expected<void> Driver::TapCell(int row, int col) {
    const ActiveLevel* level =
        game.managers.gameController ? game.managers.gameController->CurrentActiveLevel() : nullptr;
    if (!level || !level->levelData) return Engine::Failure("no level has been started");
    Engine::Component* board = level->levelData->LevelType() == LevelData::Type::Grid
                                   ? static_cast<Engine::Component*>(game.play.wordBoardGrid)
                                   : static_cast<Engine::Component*>(game.play.wordBoardList);
    scene.RunLayout();
    if (board)
        for (WordBoardCell* cell : board->GameObject().GetComponentsInChildren<WordBoardCell>())
            if (cell->Row() == row && cell->Col() == col) {
                Tap(Engine::RectTransform::WorldToScreenPoint(cell->Rect().Position()));
                return {};
            }
    return Engine::Failure("no board cell at (" + std::to_string(row) + ", " + std::to_string(col) + ")");
}

// Sends down, then any text, then up. The shift sum needs a letter from a to z: for shift+c, 'c' -
// 'a' + 'A' gives 'C'.
void Driver::Key(const std::string& name) {
    Engine::KeyEvent key = Engine::KeyFromName(name);
    scene.Events().KeyDown(key);
    // As the window's backend does: a printable key also types its character.
    if (key.key == Engine::Key::Letter)
        scene.Events().TextInput(
            std::string(1, key.shift ? static_cast<char>(key.letter - 'a' + 'A') : key.letter));
    else if (key.key == Engine::Key::Space)
        scene.Events().TextInput(" ");
    scene.Events().KeyUp(key);
}

void Driver::TypeText(const std::string& text) {
    scene.Events().TextInput(text);
}

// The clipboard must be filled before the key press that reads it, and its former content is not
// put back.
void Driver::Paste(const std::string& text) {
    Engine::Application::SetClipboardText(text);
    Key("ctrl+v");
}

// Works byte by byte, so the word must be plain ASCII letters: "CAT" becomes the keys c, a, t and
// then enter. The cast to unsigned char is needed because tolower is undefined for negative
// values.
void Driver::Type(const std::string& word) {
    for (char c : word) Key(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
    Key("enter");
}

Engine::Expected<Driver::Outcome> Driver::Run(const ScriptCommand& c, std::ostream& out) {
    const Engine::Expected<Outcome> outcome =
        c.command ? c.command->run(*this, c, out) : Engine::Failure("not a command of the table");
    if (!outcome)
        return Engine::Failure("line " + std::to_string(c.line) + ": " + c.name + ": " + outcome.Error());
    if (*outcome == Outcome::Quit || Engine::Application::QuitRequested()) return Outcome::Quit;
    return Outcome::Continue;
}

int Driver::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    for (;;) {
        // Frames step only inside commands, so a save asked for by the last one is written before
        // the driver waits for the next: a kill while it waits loses nothing acknowledged.
        if (in.rdbuf()->in_avail() <= 0) FlushSaves();
        const auto read = ScriptCommand::ReadLine(in, line);
        if (read == ScriptCommand::LineRead::End) break;
        // Lines without a command are counted too, so the numbers in messages match the script as
        // written.
        ++number;
        if (read == ScriptCommand::LineRead::TooLong) {
            err << "wordgame: line " << number << " is longer than " << ScriptCommand::kMaxLineBytes
                << " bytes\n"
                << std::flush;
            return 2;
        }
        auto parsed = ScriptCommand::Parse(line, number);
        if (!parsed.Ok()) {
            err << "wordgame: " << parsed.error << '\n' << std::flush;
            return 2;
        }
        // The line parsed without an error but holds no command, so there is nothing to run.
        if (!parsed.command) continue;
        const Engine::Expected<Outcome> outcome = Run(*parsed.command, out);
        if (!outcome) {
            err << "wordgame: " << outcome.Error() << '\n' << std::flush;
            return 2;
        }
        if (*outcome == Outcome::Quit) break;
    }
    Shutdown();
    return 0;
}

// A save that was asked for but not yet made is made now; otherwise only writes already handed
// over are flushed. Exists is asked first, so Instance is not called when there is no manager.
void Driver::FlushSaves() {
    auto* saves = Tolvik::SaveManager::Exists() ? Tolvik::SaveManager::Instance() : nullptr;
    if (!saves) return;
    if (saves->SavePending())
        saves->Save();
    else
        saves->FlushWrites();
}

void Driver::Shutdown() {
    if (shutDown) return;
    // Set before the scene is shut down, so a second call, even one made during the shutdown,
    // returns at once.
    shutDown = true;
    scene.Shutdown();
}

}  // namespace ZedovIrod
