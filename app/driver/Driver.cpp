#include "app/driver/Driver.h"

#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/driver/AdsDriver.h"
#include "app/driver/GameStateJson.h"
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
using Kind = ScriptCommand::Kind;

Driver::Driver(Engine::Scene& gameScene, GameScene& views, Host services)
    : scene(gameScene), game(views), host(std::move(services)) {}

void Driver::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (host.stepFrame)
            host.stepFrame();
        else
            scene.Step(kFrameSeconds);
    }
}

bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrames(1);
    }
    return done();
}

void Driver::WaitForWheel() {
    // A scramble in motion ignores the finger; let it settle (it lasts a fraction of a second).
    LetterWheel* wheel = game.play.letterWheel;
    if (wheel) StepUntil([wheel] { return !wheel->IsAnimatingLetters(); }, 120);
    scene.RunLayout();
}

bool Driver::StartLevel(int number, std::string& error) {
    GameController* gc = game.managers.gameController;
    if (!gc) {
        error = "there is no game controller";
        return false;
    }
    gc->StartLevel(number);
    const ActiveLevel* level = gc->CurrentActiveLevel();
    if (!level || !level->levelData || level->levelData->GameLevelNumber() != number) {
        error = gc->FindLevel(number) ? "level " + std::to_string(number) + " could not be read (see the log)"
                                      : "there is no level " + std::to_string(number);
        return false;
    }
    if (game.managers.screenManager && game.managers.screenManager->GetScreenById("game"))
        game.managers.screenManager->Show("game");
    scene.RunLayout();
    return true;
}

bool Driver::Spell(const std::string& word, std::string& error) {
    if (!game.play.letterWheel) {
        error = "there is no letter wheel";
        return false;
    }
    if (!game.managers.gameController || !game.managers.gameController->CurrentActiveLevel()) {
        error = "no level has been started";
        return false;
    }
    WaitForWheel();
    if (game.play.letterWheel->CurrentState() != LetterWheel::State::Idle) {
        error = "the wheel is already taken by another pointer";
        return false;
    }
    std::vector<Vector2> path;
    if (!WheelPath::Spell(*game.play.letterWheel, word, path, error)) return false;
    auto& events = scene.Events();
    events.PointerDown(kPointerId, path.front());
    for (size_t i = 1; i < path.size(); ++i) events.PointerMove(kPointerId, path[i]);
    std::string selected = game.play.letterWheel->GetSelectedWord();
    events.PointerUp(kPointerId, path.back());
    auto lower = [](std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (lower(selected) != lower(word)) {
        error = "the drag selected \"" + selected + "\" instead of \"" + word + "\"";
        return false;
    }
    return true;
}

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

void Driver::Tap(Vector2 point) {
    scene.RunLayout();
    scene.Events().PointerDown(kPointerId, point);
    scene.Events().PointerUp(kPointerId, point);
}

void Driver::Hover(Vector2 point) {
    scene.RunLayout();
    scene.Events().PointerMove(Engine::EventSystem::kMousePointer, point);
}

Engine::Button* Driver::FindButton(const std::string& buttonName) const {
    for (Engine::Button* b : scene.ActiveButtons())
        if (b->GameObject().Name() == buttonName && b->IsInteractableInHierarchy()) return b;
    return nullptr;
}

bool Driver::Press(const std::string& buttonName, std::string& error) {
    Engine::Button* b = FindButton(buttonName);
    if (!b) {
        // A switch is pressed as a tap on it: it flips.
        for (Tolvik::ToggleSlider* toggle : scene.FindObjectsOfType<Tolvik::ToggleSlider>())
            if (toggle->GameObject().Name() == buttonName &&
                Engine::AlphaGroup::InteractableInHierarchy(toggle->GameObject())) {
                toggle->Toggle();
                return true;
            }
        error = "no active, interactable button named '" + buttonName + "'";
        return false;
    }
    b->Press();
    return true;
}

bool Driver::TapCell(int row, int col, std::string& error) {
    const ActiveLevel* level =
        game.managers.gameController ? game.managers.gameController->CurrentActiveLevel() : nullptr;
    if (!level || !level->levelData) {
        error = "no level has been started";
        return false;
    }
    Engine::Component* board = level->levelData->LevelType() == LevelData::Type::Grid
                                   ? static_cast<Engine::Component*>(game.play.wordBoardGrid)
                                   : static_cast<Engine::Component*>(game.play.wordBoardList);
    scene.RunLayout();
    if (board)
        for (WordBoardCell* cell : board->GameObject().GetComponentsInChildren<WordBoardCell>())
            if (cell->Row() == row && cell->Col() == col) {
                Tap(Engine::RectTransform::WorldToScreenPoint(cell->Rect().Position()));
                return true;
            }
    error = "no board cell at (" + std::to_string(row) + ", " + std::to_string(col) + ")";
    return false;
}

void Driver::Key(const std::string& name) {
    Engine::KeyEvent key = Engine::KeyFromName(name);
    scene.Events().KeyDown(key);
    scene.Events().KeyUp(key);
}

void Driver::Type(const std::string& word) {
    for (char c : word) Key(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
    Key("enter");
}

Driver::Outcome Driver::Run(const ScriptCommand& c, std::ostream& out, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(c.line) + ": " + c.name + ": " + why;
        return Outcome::Error;
    };
    std::string why;
    switch (c.kind) {
        case Kind::Start:
            if (!StartLevel(static_cast<int>(c.numbers[0]), why)) return fail(why);
            break;
        case Kind::Daily:
            if (!game.daily.puzzleManager || !game.daily.puzzleManager->StartTodaysPuzzle())
                return fail("there is no daily puzzle to start (see the log)");
            scene.RunLayout();
            break;
        case Kind::Spell:
            if (!Spell(c.text, why)) return fail(why);
            break;
        case Kind::Type: {
            WaitForWheel();
            // The same checks as spell: every letter must be there to type.
            std::vector<const LetterUI*> letters;
            if (!game.play.letterWheel) return fail("there is no letter wheel");
            if (!game.managers.gameController || !game.managers.gameController->CurrentActiveLevel())
                return fail("no level has been started");
            if (!WheelPath::PickLetters(*game.play.letterWheel, c.text, letters, why)) return fail(why);
            std::string blocker;
            if (!WheelPath::ReachesWheel(*game.play.letterWheel, WheelPath::ScreenPoint(*letters[0]),
                                         blocker))
                return fail("the wheel is covered by '" + blocker + "'");
            Type(c.text);
            break;
        }
        case Kind::Drag: {
            std::vector<Vector2> points;
            for (size_t i = 0; i + 1 < c.numbers.size(); i += 2)
                points.push_back({c.numbers[i], c.numbers[i + 1]});
            Drag(points);
            break;
        }
        case Kind::Tap:
            Tap({c.numbers[0], c.numbers[1]});
            break;
        case Kind::Hover:
            Hover({c.numbers[0], c.numbers[1]});
            break;
        case Kind::Press:
            if (!Press(c.text, why)) return fail(why);
            break;
        case Kind::Key: {
            Key(c.text);
            // The back key is looked at by the screen manager in its frame.
            if (Engine::KeyFromName(c.text).key == Engine::Key::Escape) StepFrames(1);
            break;
        }
        case Kind::Cell:
            if (!TapCell(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]), why))
                return fail(why);
            break;
        case Kind::Hint:
            if (!Press(ButtonName::kHint, why)) return fail(why);
            break;
        case Kind::MultiHint:
            if (!Press(ButtonName::kMultiHint, why)) return fail(why);
            break;
        case Kind::TargetHint:
            if (!Press(ButtonName::kTargetHint, why)) return fail(why);
            break;
        case Kind::Shuffle:
            if (!Press(ButtonName::kShuffle, why)) return fail(why);
            break;
        case Kind::Wait:
            StepFrames(static_cast<int>(std::lround(c.numbers[0] / kFrameSeconds)));
            // Seconds of play are long for the disk: the save writer catches up, as it would in them.
            if (Tolvik::SaveManager::Exists()) Tolvik::SaveManager::Instance()->FlushWrites();
            break;
        case Kind::Pause:
            scene.Pause(true);
            break;
        case Kind::Resume:
            scene.Pause(false);
            break;
        case Kind::Quit:
            return Outcome::Quit;
        case Kind::State:
            scene.RunLayout();
            out << GameStateJson::Write(game) << '\n' << std::flush;
            break;
        case Kind::Layout:
            out << LayoutJson::Write(scene, game, host.paper) << '\n' << std::flush;
            break;
        case Kind::Back:
            if (!Back(why)) return fail(why);
            break;
        case Kind::Category:
            if (!TapCategory(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]), why))
                return fail(why);
            break;
        case Kind::Level:
            if (!TapLevel(static_cast<int>(c.numbers[0]), why)) return fail(why);
            break;
        case Kind::Scroll:
            if (!Scroll(c.numbers[0], why)) return fail(why);
            break;
        case Kind::Screenshot:
            scene.RunLayout();
            if (!host.screenshot)
                return fail("screenshots need the software renderer, which is not available");
            if (!host.screenshot(c.text, why)) return fail(why);
            break;
        case Kind::AdFill:
            if (!AdsDriver::Fill(game, c.text, c.on, why)) return fail(why);
            break;
        case Kind::AdClose:
            if (!AdsDriver::Close(*this, game, why)) return fail(why);
            break;
        case Kind::RemoveAds:
            if (!AdsDriver::RemoveAds(game, why)) return fail(why);
            break;
    }
    if (Engine::Application::QuitRequested()) return Outcome::Quit;
    return Outcome::Continue;
}

int Driver::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto parsed = ScriptCommand::Parse(line, number);
        if (!parsed.Ok()) {
            err << "wordgame: " << parsed.error << '\n' << std::flush;
            return 2;
        }
        if (!parsed.command) continue;
        std::string error;
        Outcome outcome = Run(*parsed.command, out, error);
        if (outcome == Outcome::Error) {
            err << "wordgame: " << error << '\n' << std::flush;
            return 2;
        }
        if (outcome == Outcome::Quit) break;
    }
    Shutdown();
    return 0;
}

void Driver::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    scene.Shutdown();
}

}  // namespace ZedovIrod
