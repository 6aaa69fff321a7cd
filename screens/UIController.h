#pragma once
// Ties the game's screens to the game controller: builds the pack list (packs with their categories)
// and the level list of the chosen category, starts the level the player picks, keeps the top bar
// (back button, pack, category, level number) in step with the screen shown, cross-fades the
// background between the home picture and the pack pictures, and shows the game points, the play
// button's caption, the hint costs and the targeted-hint indicator.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/RuntimeState.h"
#include "framework/SaveManager.h"
#include "framework/game/SingletonComponent.h"
#include "game/GameController.h"

namespace Engine {
class Image;
class Object;
class ScrollView;
class Text;
}  // namespace Engine

namespace ZedovIrod {

struct PackInfo;
struct CategoryInfo;
class LevelData;
class CategoryItemUI;
class LevelItemUI;
class ObjectPool;
class PackItemUI;

class UIController : public SingletonComponent<UIController> {
public:
    static constexpr const char* kPackScreenId = "pack";
    static constexpr const char* kLevelScreenId = "level";
    static constexpr const char* kGameScreenId = "game";

    // Settings; any label or object may be absent, and is then skipped.
    Engine::Text* gamePointsText = nullptr;
    Engine::Object* playButton = nullptr;
    Engine::Text* playButtonText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    std::string mainBackgroundSprite;
    float backgroundFadeDuration = 0.35f;
    PackItemUI* packItemUITemplate = nullptr;
    CategoryItemUI* categoryItemUI = nullptr;
    Engine::Object* packListContainer = nullptr;  // parent of the pack entries; what the pack list scrolls
    LevelItemUI* levelItemUITemplate = nullptr;
    Engine::Object* levelListContainer = nullptr;
    Engine::Text* coinsPerHintText = nullptr;
    Engine::Text* coinsPerMultiHintText = nullptr;
    Engine::Text* coinsPerTargetHintText = nullptr;
    Engine::Color hintSelectIconNormalColor = Engine::Color::White();
    Engine::Color hintSelectIconActiveColor = Engine::Color::White();
    Engine::Image* hintSelectIcon = nullptr;
    Engine::Object* hintSelectOverlay = nullptr;
    Engine::Object* topBarBackButton = nullptr;
    Engine::Text* topBarPackText = nullptr;
    Engine::Text* topBarCategoryText = nullptr;
    Engine::Text* topBarLevelText = nullptr;
    float topBarAnimDuration = 0.35f;
    Engine::Text* noticeText = nullptr;     // a short message over the screens
    Engine::Object* noticePanel = nullptr;  // what fades in and out with it; the label's object if unset
    float noticeDuration = 2.2f;

    UIController();
    UIController(
        const UIController& other);  // settings only (defaulted): the pools are made when it first runs
    ~UIController() override;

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
    // Rebuilds the pack list and brings the category of the next level to play into view.
    void UpdatePackListItems();
    void setScrollPosition();
    // A category entry was tapped: opens its level list.
    void OnCategorySelected(PackInfo* packInfo, int categoryIndex);
    void UpdateLevelListItems();
    // A level entry was tapped: starts that level.
    void OnLevelSelected(int index);
    // Back from a finished level: the level list of its category, as if the player had come from there.
    void ShowLevelListOfCurrentLevel();
    // Cross-fades the background to the picture.
    void SetBackground(const std::string& sprite);
    void OnScreenShowing(const std::string& screenId);
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    void ShowNotice(const std::string& text);
    const std::string& LastNotice() const { return runtime->lastNotice; }

    // Follows the controller's level starts, targeted-hint mode and return home; done by itself when it
    // wakes in a scene that has a game controller.
    void Follow(GameController& game);

    const PackInfo* SelectedPackInfo() const { return runtime->selectedPackInfo; }
    const CategoryInfo* SelectedCategoryInfo() const { return runtime->selectedCategoryInfo; }
    // The picture on top of the background.
    const std::string& BackgroundSprite() const;
    ObjectPool* PackItemPool() const { return runtime->packItemUIPool.get(); }
    ObjectPool* CategoryItemPool() const { return runtime->categoryItemUIPool.get(); }
    ObjectPool* LevelItemPool() const { return runtime->levelItemUIPool.get(); }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Tells the player when their progress stops reaching the disk, and when it does again.
    void NoticeSavingState();
    // A level that cannot be started leaves the player where they are, with a short notice.
    bool StartedLevel(int gameLevelNumber);
    bool StartedLevel(const LevelData* expected);
    void ShowGameScreen();
    void PlayTopBarAnimation(Engine::Object* object, float from, float to);
    enum class Visibility { Hidden, Shown };
    enum class Motion { Cut, Fade };
    void SetTopBarShown(Engine::Object* object, Visibility visibility, Motion motion);
    // Scrolls a list's content so that the span (distances below the content's top) is in view,
    // clamped to the content.
    static void ScrollIntoView(Engine::Object* content, float spanTop, float spanBottom);
    enum class Edge { Top, Bottom };
    static float DistanceBelowTop(Engine::Object* content, Engine::Object* item, Edge edgeOfItem);

    // What the screens make and choose while the game runs; a copy starts without it.
    struct Runtime {
        std::unique_ptr<ObjectPool> packItemUIPool;
        std::unique_ptr<ObjectPool> categoryItemUIPool;
        std::unique_ptr<ObjectPool> levelItemUIPool;
        PackInfo* selectedPackInfo = nullptr;
        CategoryInfo* selectedCategoryInfo = nullptr;
        Engine::Image* backgroundCopy = nullptr;
        std::string shownBackground;  // the picture last asked for (on top, or fading in)
        Engine::Subscriptions gameSubscriptions;
        std::string lastNotice;
        Engine::Subscriptions screenSubscriptions;
        Tolvik::SaveManager::Saving saving = Tolvik::SaveManager::Saving::Ok;
        bool damagedSaveNoticed = false;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
