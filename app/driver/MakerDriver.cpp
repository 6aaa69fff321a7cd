/*
 * Reports the maker screen as JSON and works it through its own fields, keys and buttons. Make and
 * Open both start from ShowMaker, which brings the screen to the top, then type into a field,
 * press a button, step frames and run the layout again. Their return value covers only reaching
 * the screen and, in Open, the button press; a refusal by the maker has to be read afterwards
 * through State, which reads the same screen and changes nothing.
 */
#include "app/driver/MakerDriver.h"

#include "app/driver/Driver.h"
#include "app/scene/ButtonNames.h"
#include "engine/EventSystem.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "framework/ScreenManager.h"
#include "game/MyPuzzlesManager.h"
#include "screens/MakerScreen.h"

namespace ZedovIrod {

using Json = nlohmann::ordered_json;

namespace {

// The maker screen on top, as the home button leaves it.
Engine::Expected<MakerScreen*> ShowMaker(Driver& driver) {
    MakerScreen* maker = driver.Game().maker.makerScreen;
    Tolvik::ScreenManager* screens = driver.Game().managers.screenManager;
    if (!maker || !screens) return Engine::Failure("there is no maker screen");
    if (screens->CurrentScreenId() != MakerScreen::kScreenId) screens->Show(MakerScreen::kScreenId);
    // The frames run even when the maker is already on top, so a command that calls this moves the
    // game on by 30 frames before it types.
    driver.StepFrames(30);
    maker->GameObject().GetScene().RunLayout();
    return maker;
}

// Clicks the field and types the text into it, as the window's keyboard does.
void TypeInto(Engine::TextField& field, const std::string& text) {
    // The text is sent to the scene's events and not to this field, so the field must take the
    // focus first; Clear drops what an earlier command left in it.
    field.Focus();
    field.Clear();
    field.GameObject().GetScene().Events().TextInput(text);
}

}  // namespace

Json MakerDriver::State(const GameScene& game) {
    Json j = Json::object();
    const MakerScreen* maker = game.maker.makerScreen;
    const MyPuzzlesManager::Puzzle* result = maker ? maker->Result() : nullptr;
    j["code"] = result ? Json(result->code) : Json(nullptr);
    j["name"] = result ? Json(result->name) : Json(nullptr);
    j["letters"] = result ? Json(result->letters) : Json(nullptr);
    j["words"] = result ? Json(result->words) : Json::array();
    j["error"] = maker && !maker->Error().empty() ? Json(maker->Error()) : Json(nullptr);
    j["entered"] = maker ? Json(maker->Words()) : Json::array();
    // Each field as typed: its value, the caret's place in characters and the part in sight.
    Json fields = Json::object();
    // Without a maker `fields` stays an empty object, and a field that is not set is left out, not
    // written as null.
    if (maker)
        for (const auto& [key, field] :
             {std::pair{"name", maker->nameField}, std::pair{"word", maker->wordField},
              std::pair{"code", maker->codeField}})
            if (field)
                fields[key] = {
                    {"value", field->Value()}, {"caret", field->Caret()}, {"shown", field->Shown()}};
    j["fields"] = fields;
    Json mine = Json::array();
    if (const MyPuzzlesManager* manager = game.maker.manager)
        for (const MadePuzzleList::Entry& e : manager->List().Entries())
            mine.push_back({{"code", e.code},
                            {"name", e.name},
                            {"letters", e.letters},
                            {"origin", MadePuzzleList::OriginName(e.origin)},
                            {"state", MyPuzzlesManager::StateName(manager->StateOf(e))}});
    j["myPuzzles"] = mine;
    return j;
}

Engine::Expected<void> MakerDriver::Make(Driver& driver, const std::vector<std::string>& words) {
    const Engine::Expected<MakerScreen*> shown = ShowMaker(driver);
    if (!shown) return Engine::Failure(shown.Error());
    MakerScreen* maker = *shown;
    maker->Reset();
    for (const std::string& word : words) {
        TypeInto(*maker->wordField, word);
        driver.Key("enter");
        driver.StepFrames(1);
        // With words A, B and C where B is refused, C is not typed and MAKE is not pressed, yet
        // the call succeeds.
        if (!maker->Error().empty()) return {};  // refused: the reason is in the state
    }
    // Fewer than three words leave MAKE greyed: the screen says why when it is tried.
    if (!driver.Press(ButtonName::kMake)) maker->MakePuzzle();
    driver.StepFrames(10);
    maker->GameObject().GetScene().RunLayout();
    return {};
}

Engine::Expected<void> MakerDriver::Open(Driver& driver, const std::string& code) {
    const Engine::Expected<MakerScreen*> shown = ShowMaker(driver);
    if (!shown) return Engine::Failure(shown.Error());
    MakerScreen* maker = *shown;
    TypeInto(*maker->codeField, code);
    // Unlike in Make, a press that fails here ends the command with an error.
    if (const Engine::Expected<void> pressed = driver.Press(ButtonName::kOpenCode); !pressed)
        return Engine::Failure(pressed.Error());
    driver.StepFrames(30);
    maker->GameObject().GetScene().RunLayout();
    return {};
}

}  // namespace ZedovIrod
