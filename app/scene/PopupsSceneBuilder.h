#pragma once
// Builds the popup layer and the popups of the game and the screens around it: level complete, not
// enough coins, the dictionary, the extra words, settings, the rate prompt's popup and "Quit the game?".
// The daily gift's and the adverts' popups are built by their areas, in their place on the layer.
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class AdsSceneBuilder;
class DailySceneBuilder;
class NotEnoughCoinsPopup;

class PopupsSceneBuilder {
public:
    PopupsSceneBuilder(AreaKit& areaKit, GameScene& scene);

    // Every popup, each added under its id to the ones the popup manager gets.
    const PopupsArea& Build(DailySceneBuilder& daily, AdsSceneBuilder& ads);
    // The rate prompt "rate_prompt" under `managers`.
    RateAppPrompt* BuildRatePrompt(Engine::Object* managers);
    // The rate popup's answers go to the prompt.
    void Wire(const ManagerParts& managers);

private:
    LevelCompletePopup* BuildLevelCompletePopup();
    NotEnoughCoinsPopup* BuildNotEnoughCoinsPopup();
    SettingsPopup* BuildSettingsPopup();
    Tolvik::Popup* BuildRatePopup();
    // The dictionary: the word explanations in a scrolling text under the title, and a close button.
    DictionaryPopup* BuildDictionaryPopup();
    // The extra words found in the level as a scrolling grid of word chips, or a "none yet" note.
    ExtraWordsPopup* BuildExtraWordsPopup();
    // "Quit the game?": keep playing (the default) or quit.
    Tolvik::Popup* BuildQuitPopup();

    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
