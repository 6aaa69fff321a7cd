#pragma once
// Ties the game's screens to the game controller: the top bar's level number, the background of the
// pack being played, the play button's caption, the hint costs and the targeted-hint indicator.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "framework/game/SingletonComponent.h"
#include "game/GameController.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

struct PackInfo;
struct CategoryInfo;

class UIController : public SingletonComponent<UIController> {
public:
    // Settings; any label or object may be absent, and is then skipped.
    Engine::Text* gamePointsText = nullptr;
    Engine::Object* playButton = nullptr;
    Engine::Text* playButtonText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    std::string mainBackgroundSprite;
    float backgroundFadeDuration = 0.35f;
    Engine::Text* coinsPerHintText = nullptr;
    Engine::Text* coinsPerMultiHintText = nullptr;
    Engine::Text* coinsPerTargetHintText = nullptr;
    Engine::Color hintSelectIconNormalColor = Engine::Color::White();
    Engine::Color hintSelectIconActiveColor = Engine::Color::White();
    Engine::Image* hintSelectIcon = nullptr;
    Engine::Object* hintSelectOverlay = nullptr;
    Engine::Text* topBarLevelText = nullptr;
    float topBarAnimDuration = 0.35f;

    // The play button's caption: "PLAY LEVEL n" for the next level to play.
    void UpdateUI();
    // The home screen's play button: starts the next level to play and shows the game screen.
    void OnMainScreenPlayClicked();
    // A level started: the top bar, the background and the caption follow it.
    void OnNewLevelStarted();
    // The targeted-hint mode changed: tints the icon and shows the overlay while it is on.
    void UpdatePlayerSelectingHint();
    // Refreshes the game points and the hint costs.
    void UpdateTexts();
    // Shows the picture on the background.
    void SetBackground(const std::string& sprite);
    // Follows the controller's level starts, targeted-hint mode and return home; done by itself when it
    // wakes in a scene that has a game controller.
    void Follow(GameController& game);

    const PackInfo* SelectedPackInfo() const { return selectedPackInfo; }
    const CategoryInfo* SelectedCategoryInfo() const { return selectedCategoryInfo; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameSubscriptions gameSubscriptions;
    const PackInfo* selectedPackInfo = nullptr;
    const CategoryInfo* selectedCategoryInfo = nullptr;
};

}  // namespace ZedovIrod
