#pragma once
// Builds the object tree of the game: the canvas, the managers, the game screen with its areas, the
// templates the pools clone and the popups, with the settings of every component.
//
// Build() runs the area builders in order and then activates the managers, so that every component's
// creation step sees a finished scene. Each area builder is public and builds one area under the parent
// it is given; a builder of a further screen or popup adds it to GameScene::screens or ::popups, and
// BuildManagers registers whatever is there:
//
//   GameSceneBuilder builder(scene);
//   GameScene game = builder.Build();
//
// The content folder (Engine::Resources root) must be set before Build(): the game controller reads its
// settings asset when it is created.
#include <string>

#include "app/scene/GameScene.h"
#include "app/scene/Theme.h"
#include "app/scene/UiKit.h"

namespace ZedovIrod {

class GameSceneBuilder {
public:
    explicit GameSceneBuilder(Engine::Scene& scene, const Theme& theme = Theme::Default());

    GameScene Build();
    // Everything Build() makes, still inactive: a test or a bench may change settings or swap a popup
    // before it calls Activate().
    void Assemble();

    // Areas, in the order Build() runs them.
    void BuildCanvas();
    void BuildTemplates();
    void BuildHomeScreen();
    void BuildPackScreen();
    void BuildLevelScreen();
    void BuildGameScreen();
    void BuildScreenTopBar();  // over every screen; after the screens
    void BuildNoticeLayer();
    void BuildCoinLayer();
    void BuildBackground(Engine::Object* screen);
    void BuildTopBar(Engine::Object* screen);
    void BuildBoardArea(Engine::Object* screen);
    void BuildSelectedLetters(Engine::Object* screen);
    void BuildWheel(Engine::Object* screen);
    void BuildSideButtons(Engine::Object* screen);
    void BuildHintOverlay(Engine::Object* screen);
    // "Quit the game?": keep playing (the default) or quit.
    Tolvik::Popup* BuildQuitPopup();
    // The first-run coach: a caption where the pill shows and a hand over the wheel's letters.
    void BuildCoach(Engine::Object* screen);
    void BuildPopups();
    void BuildManagers();  // created inactive; Activate() starts them
    void BindControls();   // the game screen's buttons to the components they drive
    void Activate();

    // Templates.
    WordBoardCell* BuildCellTemplate(Engine::Object* parent, const std::string& name, float size);
    LetterUI* BuildLetterTemplate(Engine::Object* parent);
    Engine::Object* BuildCoinTemplate(Engine::Object* parent);
    PackItemUI* BuildPackItemTemplate(Engine::Object* parent);
    CategoryItemUI* BuildCategoryItemTemplate(Engine::Object* parent);
    LevelItemUI* BuildLevelItemTemplate(Engine::Object* parent);
    // A button of the home screen's column, added below the ones there: a wide pill with a caption
    // (primary: filled in the theme's button colour, else white with an icon). Other features add their
    // home buttons through it, after BuildHomeScreen and before BuildManagers.
    Engine::Button* AddHomeButton(const std::string& name, const std::string& caption,
                                  const std::string& icon, bool primary);
    LevelCompletePopup* BuildLevelCompletePopup();
    SettingsPopup* BuildSettingsPopup();
    Tolvik::Popup* BuildRatePopup();
    // The dictionary: the word explanations in a scrolling text under the title, and a close button.
    DictionaryPopup* BuildDictionaryPopup();
    // The extra words found in the level as a scrolling grid of word chips, or a "none yet" note.
    ExtraWordsPopup* BuildExtraWordsPopup();
    // A plain popup: a dimmed backdrop, a rounded panel with a title, a message and one wide button.
    Tolvik::Popup* BuildMessagePopup(const std::string& name, const std::string& title,
                                     const std::string& message, const std::string& buttonName,
                                     const std::string& buttonCaption, const std::string& action);

    // The parts every popup shares: a dimmed backdrop taking the pointer, and a rounded card with a
    // title at its top. The popup's root starts inactive once FinishPopup has set up its animation.
    struct PopupCard {
        Engine::Object* root = nullptr;
        Engine::Object* panel = nullptr;
        Engine::Text* title = nullptr;
    };
    PopupCard BuildPopupCard(const std::string& name, Engine::Vector2 size, const std::string& title);
    // A wide button at the bottom of the card.
    Engine::Button* BuildPopupButton(Engine::Object* panel, const std::string& name,
                                     const std::string& caption);
    // A full-size screen with its transitions, registered with the screen manager.
    Tolvik::Screen* BuildScreen(const std::string& name, const std::string& id, bool swipe);
    void FinishPopup(Tolvik::Popup* popup, const PopupCard& card);

    const GameScene& Result() const { return game; }
    // For a caller that changes what the area builders made before the managers take it.
    GameScene& Result() { return game; }
    UiKit& Kit() { return kit; }

private:
    Engine::Scene& scene;
    const Theme& theme;
    UiKit kit;
    GameScene game;
};

}  // namespace ZedovIrod
