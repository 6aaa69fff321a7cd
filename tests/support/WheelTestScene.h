/*
 * Builds a wheel with its line and letter template in a headless scene and drives it with pointer
 * events instead of calling its selection code. BuildWheel wires the parts into a scene the caller
 * owns, and SpellOnWheel drags through a whole word on it. WheelScene owns the scene and the
 * runner as well, and records what the wheel reports. Its Setup has to be called before letters
 * are looked up or dragged, and positions are given in wheel units and converted to the screen
 * just before each event.
 */
#pragma once
// Headless scenes with a letter wheel of 500 x 500 units in the middle of the reference canvas, its
// line and a letter template, as the game screen builds them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "levels/LevelData.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "rules/ActiveLevel.h"
#include "rules/LevelSaveData.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/UILine.h"

namespace ZedovIrod::Testing {

// A wheel needs only the letters, so the word list stays empty. Base64 holds no character that
// JSON must escape, so the cipher text can be spliced straight into the string.
inline std::shared_ptr<LevelData> ListLevelWithLetters(const std::string& letters) {
    std::string json = R"({"id":"1","type":1,"letters":")" +
                       XXTEA::EncryptToBase64String(letters, LevelKey()) + R"(","words":[]})";
    return LevelData::FromText(json);
}

// A wheel of 500 x 500 units at the centre of the canvas with its line and letter template.
struct WheelParts {
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    LetterUI* letterTemplate = nullptr;
};

// The template hangs from the canvas, not from the wheel, so cloning the wheel leaves it shared.
// Pass false for initialize to get the wheel wired up but not yet initialised; the caller then has
// to call Initialize.
inline WheelParts BuildWheel(Engine::Scene& scene, Engine::Object* canvas, bool initialize = true) {
    WheelParts parts;
    Engine::Object* templateObject = scene.CreateObject("letter_template", canvas);
    templateObject->Rect().Place({0.5f, 0.5f}, {100, 100});
    Engine::Object* indicator = scene.CreateObject("indicator", templateObject);
    indicator->Rect().Stretch();
    auto* indicatorImage = indicator->AddComponent<Engine::Image>();
    indicatorImage->SetShape(Engine::Image::Shape::Circle);
    indicatorImage->SetEnabled(false);
    Engine::Object* label = scene.CreateObject("label", templateObject);
    label->Rect().Stretch();
    parts.letterTemplate = templateObject->AddComponent<LetterUI>();
    parts.letterTemplate->letterText = label->AddComponent<Engine::Text>();
    parts.letterTemplate->selectedIndicator = indicatorImage;
    // Switched off once its parts are in place, so the template itself does not appear as an extra
    // letter.
    templateObject->SetActive(false);

    Engine::Object* wheelObject = scene.CreateObject("wheel", canvas);
    wheelObject->Rect().Place({0.5f, 0.5f}, {500, 500});
    wheelObject->AddComponent<Engine::Image>()->SetShape(Engine::Image::Shape::Circle);
    Engine::Object* lineObject = scene.CreateObject("line", wheelObject);
    // Centred on the wheel, so the line's points and the letters' anchored positions share one
    // origin.
    lineObject->Rect().Place({0.5f, 0.5f}, {0, 0});
    parts.line = lineObject->AddComponent<UILine>();
    parts.wheel = wheelObject->AddComponent<LetterWheel>();
    parts.wheel->uiLine = parts.line;
    parts.wheel->letterUITemplate = parts.letterTemplate;
    // In wheel units: a finger 50 units from a selected letter still counts as on it, one 90 units
    // away does not.
    parts.wheel->selectThreshold = 60;
    if (initialize) parts.wheel->Initialize();
    return parts;
}

// A point of the wheel's space on screen.
inline Engine::Vector2 WheelPointOnScreen(const LetterWheel& wheel, Engine::Vector2 wheelPoint) {
    return Engine::RectTransform::WorldToScreenPoint(wheel.Rect().LocalToWorld(wheelPoint));
}

// Spells a word on the wheel with one drag: down on its first letter, through the others, up.
inline void SpellOnWheel(Engine::HeadlessRunner& runner, const LetterWheel& wheel, const std::string& word) {
    // Each character takes the first matching letter not yet on the path, so AA on a wheel of AAB
    // uses both A letters. A character with no free letter is skipped silently, and the word
    // spelled is then shorter than the one asked for.
    std::vector<const LetterUI*> path;
    for (char ch : word)
        for (const LetterUI* letter : wheel.LetterUIs())
            if (letter->letterText->GetText() == std::string(1, ch) &&
                std::find(path.begin(), path.end(), letter) == path.end()) {
                path.push_back(letter);
                break;
            }
    if (path.empty()) return;
    auto at = [&](const LetterUI* l) { return WheelPointOnScreen(wheel, l->Rect().AnchoredPosition()); };
    runner.PointerDown(at(path.front()));
    runner.Step();
    for (size_t i = 1; i < path.size(); ++i) {
        runner.PointerMove(at(path[i]));
        runner.Step();
    }
    runner.PointerUp(at(path.back()));
    runner.Step();
}

// The recording callbacks capture this, so an instance must stay where it was constructed.
struct WheelScene {
    Engine::Scene scene;
    Engine::HeadlessRunner runner{&scene};
    Engine::Object* canvas = nullptr;
    LetterUI* letterTemplate = nullptr;
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    PackInfo pack;
    ActiveLevel level;
    std::vector<std::string> updates;
    std::vector<std::string> submitted;
    // Declared last and so destroyed first, while the scene and the vectors its callbacks write to
    // still exist.
    Engine::Subscriptions subscriptions;

    WheelScene() {
        canvas = scene.CreateCanvas();
        pack.color = Engine::Color(0.9f, 0.4f, 0.2f);
        WheelParts parts = BuildWheel(scene, canvas);
        wheel = parts.wheel;
        line = parts.line;
        letterTemplate = parts.letterTemplate;
        subscriptions +=
            wheel->OnSelectedLettersUpdated.Subscribe([this](const std::string& w) { updates.push_back(w); });
        subscriptions +=
            wheel->OnWordSelected.Subscribe([this](const std::string& w) { submitted.push_back(w); });
    }

    // May be called again on the same scene to start another level. Table and line settings of the
    // wheel that should shape the level are set by the tests before this call.
    void Setup(const std::string& letters) {
        level.packInfo = &pack;
        level.levelData = ListLevelWithLetters(letters);
        // Built from the level data, so it has to follow the line that sets it.
        level.levelSaveData = std::make_shared<LevelSaveData>(*level.levelData);
        wheel->Setup(level);
        runner.Step();
    }

    // Indexes follow the order of the level's letters, not their places on the wheel, and are not
    // range checked.
    LetterUI* Letter(size_t i) const { return wheel->LetterUIs()[i]; }
    // The letter showing this character (the first one when the level repeats it).
    LetterUI* Letter(const std::string& character) const {
        // Gives null when no letter matches, which the tests do not check, so ask only for
        // characters the level has.
        for (auto* letter : wheel->LetterUIs())
            if (letter->letterText->GetText() == character) return letter;
        return nullptr;
    }
    Engine::Vector2 Screen(Engine::Vector2 wheelPoint) const {
        return WheelPointOnScreen(*wheel, wheelPoint);
    }
    Engine::Vector2 ScreenOf(const LetterUI* letter) const {
        return Screen(letter->Rect().AnchoredPosition());
    }

    // Runs no frame, unlike Move and Up, so a test sees what the press alone has done.
    void Down(Engine::Vector2 wheelPoint) { runner.PointerDown(Screen(wheelPoint)); }
    void Move(Engine::Vector2 wheelPoint) {
        runner.PointerMove(Screen(wheelPoint));
        runner.Step();
    }
    void MoveTo(const LetterUI* letter) { Move(letter->Rect().AnchoredPosition()); }
    void Up(Engine::Vector2 wheelPoint) {
        runner.PointerUp(Screen(wheelPoint));
        runner.Step();
    }
};

}  // namespace ZedovIrod::Testing
