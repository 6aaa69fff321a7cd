/*
 * Keeps the menus, the lists, the top bar and the background in step with the game and with the
 * screen being shown. Events from the game and the screen manager come in through subscriptions
 * held in `runtime`, and their handlers update the widgets. The selected pack and category, also
 * in `runtime`, link the steps: a choice in the pack list or a started level sets them, and the
 * level list and top bar read them. Start must build the pools before a list can be filled. Saving
 * trouble is polled each frame and told as a short notice.
 */
#include "screens/UIController.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/UIAnimation.h"
#include "framework/game/ObjectPool.h"
#include "framework/game/UIAnimation.h"
#include "game/GameController.h"
#include "screens/CategoryItemUI.h"
#include "screens/LevelItemUI.h"
#include "screens/PackItemUI.h"

namespace ZedovIrod {

namespace {

constexpr const char* kLogTag = "[UIController]";

// "LEVEL n"; a level outside the numbered catalogue (the daily puzzle) is titled by its pack.
std::string LevelTitle(const ActiveLevel& level) {
    // A level without data counts as number 0. Without a pack to name it either, the title falls
    // back to "LEVEL 0".
    const int number = level.levelData ? level.levelData->GameLevelNumber() : 0;
    if (number > 0 || !level.packInfo) return "LEVEL " + std::to_string(number);
    return Engine::Utf8::ToUpper(level.packInfo->packName);
}

Tolvik::ScreenManager* Screens() {
    return Tolvik::ScreenManager::Instance();
}

// The home screen's id is the screen manager's to say, so with no manager no screen counts as
// home.
bool IsHome(const std::string& screenId) {
    Tolvik::ScreenManager* screens = Tolvik::ScreenManager::QuietInstance();
    return screens && screenId == screens->HomeScreenId();
}

}  // namespace

UIController::UIController() = default;
UIController::~UIController() = default;

UIController::UIController(const UIController& other) = default;

std::unique_ptr<Engine::Component> UIController::Clone() const {
    return Engine::CloneAs(*this);
}

// A clone starts with the original's pointers. A widget pointer added to this class needs a line
// here too, or the clone would go on driving the original's widget.
void UIController::RemapReferences(const Engine::CloneMap& map) {
    gamePointsText = map.Remap(gamePointsText);
    playButton = map.Remap(playButton);
    playButtonText = map.Remap(playButtonText);
    backgroundImage = map.Remap(backgroundImage);
    packItemUITemplate = map.Remap(packItemUITemplate);
    categoryItemUI = map.Remap(categoryItemUI);
    packListContainer = map.Remap(packListContainer);
    levelItemUITemplate = map.Remap(levelItemUITemplate);
    levelListContainer = map.Remap(levelListContainer);
    coinsPerHintText = map.Remap(coinsPerHintText);
    coinsPerMultiHintText = map.Remap(coinsPerMultiHintText);
    coinsPerTargetHintText = map.Remap(coinsPerTargetHintText);
    hintSelectIcon = map.Remap(hintSelectIcon);
    hintSelectOverlay = map.Remap(hintSelectOverlay);
    topBarBackButton = map.Remap(topBarBackButton);
    topBarPackText = map.Remap(topBarPackText);
    topBarCategoryText = map.Remap(topBarCategoryText);
    topBarLevelText = map.Remap(topBarLevelText);
    noticeText = map.Remap(noticeText);
    noticePanel = map.Remap(noticePanel);
}

// Follows the game as early as possible, so that a level started before Start runs is not missed.
// If there is no game controller yet, the subscriptions stay empty and Start does the following
// instead.
void UIController::Awake() {
    SingletonComponent<UIController>::Awake();
    if (auto* game = GameController::QuietInstance()) Follow(*game);
}

void UIController::Follow(GameController& game) {
    // Cleared first, so that following again replaces the handlers instead of running each of them
    // twice.
    runtime->gameSubscriptions.Clear();
    runtime->gameSubscriptions +=
        game.OnLevelStarted.Subscribe([this](const ActiveLevel&) { OnNewLevelStarted(); });
    runtime->gameSubscriptions +=
        game.OnPlayerSelectingHintChanged.Subscribe([this](bool) { UpdatePlayerSelectingHint(); });
    runtime->gameSubscriptions += game.OnWentHome.Subscribe([this] { UpdateUI(); });
    runtime->gameSubscriptions +=
        game.OnLeftCompletedLevel.Subscribe([this] { ShowLevelListOfCurrentLevel(); });
}

void UIController::Start() {
    auto makePool = [this](Engine::Component* original,
                           const char* containerName) -> std::unique_ptr<ObjectPool> {
        // A missing template leaves its pool null; the methods that fill the lists test for that
        // and do nothing.
        if (!original) return nullptr;
        Engine::Object* container = ObjectPool::CreatePoolContainer(&GameObject(), containerName);
        return std::make_unique<ObjectPool>(&original->GameObject(), 1, container);
    };
    runtime->packItemUIPool = makePool(packItemUITemplate, "pack_item_pool_container");
    runtime->categoryItemUIPool = makePool(categoryItemUI, "category_item_pool_container");
    runtime->levelItemUIPool = makePool(levelItemUITemplate, "level_item_pool_container");

    auto* game = GameController::Instance();
    if (game && runtime->gameSubscriptions.Empty()) Follow(*game);
    // A level may already be active, started before anything was subscribed, so its pack and
    // category are taken over directly.
    if (game && game->CurrentActiveLevel()) {
        runtime->selectedPackInfo = game->CurrentActiveLevel()->packInfo;
        runtime->selectedCategoryInfo = game->CurrentActiveLevel()->categoryInfo;
    }
    UpdateTexts();
    UpdateUI();
    if (playButton && game) playButton->SetActive(!game->IsLastLevelInGameCompleted());
    // The pack and category names show only on "level", the level number only on "game".
    SetTopBarShown(topBarPackText ? &topBarPackText->GameObject() : nullptr, Visibility::Hidden, Motion::Cut);
    SetTopBarShown(topBarCategoryText ? &topBarCategoryText->GameObject() : nullptr, Visibility::Hidden,
                   Motion::Cut);
    if (auto* screens = Screens()) {
        SetTopBarShown(topBarLevelText ? &topBarLevelText->GameObject() : nullptr,
                       screens->CurrentScreenId() == kGameScreenId ? Visibility::Shown : Visibility::Hidden,
                       Motion::Cut);
        runtime->screenSubscriptions +=
            screens->OnShowingScreen.Subscribe([this](const std::string& id) { OnScreenShowing(id); });
        runtime->screenSubscriptions += screens->OnSwitchingScreens.Subscribe(
            [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
        // The home screen may have been shown before the subscription above was made. Its handler
        // is then run by hand, or the background and the play button would wait for the next
        // visit.
        if (IsHome(screens->CurrentScreenId())) OnScreenShowing(screens->CurrentScreenId());
    }
    if (noticeText) (noticePanel ? *noticePanel : noticeText->GameObject()).SetActive(false);
}

// The handlers capture `this`, so they must be gone before the component is.
void UIController::OnDestroy() {
    runtime->gameSubscriptions.Clear();
    runtime->screenSubscriptions.Clear();
}

void UIController::UpdateTexts() {
    auto* game = GameController::Instance();
    if (!game) return;
    if (gamePointsText) gamePointsText->SetText(std::to_string(game->GamePoints()));
    if (coinsPerHintText) coinsPerHintText->SetText(std::to_string(game->CoinCostPerHint()));
    if (coinsPerMultiHintText) coinsPerMultiHintText->SetText(std::to_string(game->CoinCostPerMultiHint()));
    if (coinsPerTargetHintText)
        coinsPerTargetHintText->SetText(std::to_string(game->CoinCostPerTargetHint()));
}

// With 7 as the last completed level the button reads "PLAY LEVEL 8". Once the whole game is
// completed there is no next level, so the label is left alone; the play button itself is hidden
// in Start and OnScreenShowing.
void UIController::UpdateUI() {
    auto* game = GameController::Instance();
    if (!game || game->IsLastLevelInGameCompleted()) return;
    if (playButtonText)
        playButtonText->SetText("PLAY LEVEL " + std::to_string(game->LastCompletedLevelNumber() + 1));
}

// Tells whether a start request worked by looking at the game's state afterwards: the active level
// must be the very object that was asked for, not merely some level. If an earlier level is still
// active, the player gets a notice and the caller does not open the game screen on it.
bool UIController::StartedLevel(const LevelData* expected) {
    auto* game = GameController::Instance();
    const ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (level && level->levelData.get() == expected) return true;
    ShowNotice("This level cannot be played right now");
    return false;
}

// Finds the level's data by number. An unknown number gives null, which no active level with data
// can match, so it ends in the notice.
bool UIController::StartedLevel(int gameLevelNumber) {
    auto* game = GameController::Instance();
    std::shared_ptr<LevelData> wanted = game ? game->FindLevel(gameLevelNumber) : nullptr;
    return StartedLevel(wanted.get());
}

void UIController::ShowGameScreen() {
    if (auto* screens = Screens()) screens->Show(kGameScreenId);
}

void UIController::OnMainScreenPlayClicked() {
    auto* game = GameController::Instance();
    if (!game) return;
    // Worked out once, before the start, so that the check afterwards is for the same level that
    // was requested.
    const int number = game->LastCompletedLevelNumber() + 1;
    game->StartLevel(number);
    if (StartedLevel(number)) ShowGameScreen();
}

void UIController::OnNewLevelStarted() {
    auto* game = GameController::Instance();
    if (!game || !game->CurrentActiveLevel()) return;
    const ActiveLevel& level = *game->CurrentActiveLevel();
    // Also set here because a level can start without a choice in the lists, from the play button
    // for one. The level list and the top bar names then follow the level being played.
    runtime->selectedPackInfo = level.packInfo;
    runtime->selectedCategoryInfo = level.categoryInfo;
    if (topBarLevelText && level.levelData) topBarLevelText->SetText(LevelTitle(level));
    if (level.packInfo) SetBackground(level.packInfo->BackgroundOf(level.categoryInfo));
    UpdateUI();
}

// Reads the state from the game rather than from the event's argument; with no game it shows the
// normal, unselected look.
void UIController::UpdatePlayerSelectingHint() {
    auto* game = GameController::Instance();
    const bool selecting = game && game->PlayerSelectingHint();
    if (hintSelectIcon)
        hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

void UIController::UpdatePackListItems() {
    auto* game = GameController::Instance();
    if (!game || !runtime->packItemUIPool || !runtime->categoryItemUIPool || !packListContainer) return;
    runtime->packItemUIPool->ReturnAllObjectsToPool();
    // Both pools are emptied together, since each pack entry is given the category pool in Setup
    // to take its own entries from.
    runtime->categoryItemUIPool->ReturnAllObjectsToPool();
    for (PackInfo& pack : game->PackInfos()) {
        auto* item = runtime->packItemUIPool->GetObject<PackItemUI>(packListContainer);
        if (!item) continue;
        item->Setup(pack, *runtime->categoryItemUIPool);
        item->OnCategorySelected = [this](PackInfo* packInfo, int index) {
            OnCategorySelected(packInfo, index);
        };
    }
    // Placed at once, before the list is first drawn, so it never jumps under the player's eyes.
    setScrollPosition();
}

// Both points are turned into the content's own coordinates, so the result does not depend on how
// far the list is scrolled. There y grows upwards, hence top minus edge: a top at 0 and an edge at
// -350 give 350.
float UIController::DistanceBelowTop(Engine::Object* content, Engine::Object* item, Edge edgeOfItem) {
    Engine::Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
    item->Rect().GetWorldCorners(corners);
    Engine::Vector2 contentCorners[4];
    content->Rect().GetWorldCorners(contentCorners);
    const Engine::Vector2 edge =
        content->Rect().WorldToLocal(edgeOfItem == Edge::Bottom ? corners[0] : corners[1]);
    const Engine::Vector2 top = content->Rect().WorldToLocal(contentCorners[1]);
    return top.y - edge.y;
}

// Takes the span as distances below the content's top, as DistanceBelowTop gives them, so the
// layout must be up to date when they are measured. `range` is the furthest the content can
// scroll, and 0 if it is shorter than the view.
void UIController::ScrollIntoView(Engine::Object* content, float spanTop, float spanBottom) {
    Engine::Object* viewport = content->Parent();
    if (!viewport) return;
    const float viewHeight = viewport->Rect().Size().y;
    const float range = std::max(0.0f, content->Rect().Size().y - viewHeight);
    // At the top while the span shows whole there; else the span's top a little below the viewport's top,
    // so that no entry above it is left cut in half under the header.
    constexpr float kMarginAbove = 40;  // the lists' gap between entries: the one above stays out of view
    // With a view of 1000 and content of 3000, a span from 1500 to 1700 gives 1460. One starting
    // at 2500 gives 2460, which the clamp cuts to 2000, so the list does not run past its end.
    float target = spanBottom <= viewHeight ? 0 : spanTop - kMarginAbove;
    target = std::clamp(target, 0.0f, range);
    // Motion left over from a swipe would otherwise carry the list away from the position set
    // here.
    if (auto* scroll = viewport->GetComponent<Engine::ScrollView>()) scroll->StopMovement();
    Engine::Vector2 position = content->Rect().AnchoredPosition();
    position.y = target;
    content->Rect().SetAnchoredPosition(position);
}

void UIController::setScrollPosition() {
    auto* game = GameController::Instance();
    if (!game || !runtime->packItemUIPool || !packListContainer) return;
    const int next = game->LastCompletedLevelNumber() + 1;
    Engine::Log::Info(std::string(kLogTag) + " Pack list scrolled to the category of level " +
                      std::to_string(next));
    // The entries have only just been taken from their pools and filled. Their corners are
    // measured below, so the layout has to run first.
    GameObject().GetScene().RunLayout();
    // The category holding the next level (the last one once everything is played) and its pack entry.
    CategoryItemUI* target = nullptr;
    PackItemUI* targetPack = nullptr;
    for (Engine::Object* packObject : runtime->packItemUIPool->InstantiatedObjects()) {
        // Entries lying unused in the pool are inactive and must not be measured.
        if (!packObject->ActiveSelf()) continue;
        auto* pack = packObject->GetComponent<PackItemUI>();
        for (CategoryItemUI* category : packObject->GetComponentsInChildren<CategoryItemUI>()) {
            const auto& levels = category->Category() ? category->Category()->LevelDatas()
                                                      : std::vector<std::shared_ptr<LevelData>>{};
            if (levels.empty()) continue;
            // Keeps the last category visited whose first level is not beyond the next one. With
            // categories starting at 1, 11 and 21 and level 14 next, the second is kept. This
            // relies on the entries coming in level order. The test for no target yet makes sure
            // that some category is found if any has levels.
            if (!target || levels.front()->GameLevelNumber() <= next) {
                target = category;
                targetPack = pack;
            }
        }
    }
    if (!target) return;
    const float categoryBottom = DistanceBelowTop(packListContainer, &target->GameObject(), Edge::Bottom);
    float top = DistanceBelowTop(packListContainer, &targetPack->GameObject(), Edge::Top);
    // The pack's header is kept in view if it fits together with the category. In a view of 1000,
    // a pack top at 2000 and a category bottom at 2800 need 800, so the pack's top is used; a
    // bottom at 3300 needs 1300, so the category's own top is.
    if (categoryBottom - top > packListContainer->Parent()->Rect().Size().y)
        top = DistanceBelowTop(packListContainer, &target->GameObject(), Edge::Top);
    ScrollIntoView(packListContainer, top, categoryBottom);
}

void UIController::OnCategorySelected(PackInfo* packInfo, int categoryIndex) {
    if (!packInfo || categoryIndex < 0 ||
        static_cast<size_t>(categoryIndex) >= packInfo->categoryInfos.size())
        return;
    runtime->selectedPackInfo = packInfo;
    // Points into the pack's own vector, so it holds only as long as categoryInfos is not resized
    // or replaced.
    runtime->selectedCategoryInfo = &packInfo->categoryInfos[static_cast<size_t>(categoryIndex)];
    SetBackground(packInfo->BackgroundOf(runtime->selectedCategoryInfo));
    // The order matters: the selection is set first, as the list is built from it, and the list is
    // ready before the screen is shown. The top bar also reads the selection during the switch.
    UpdateLevelListItems();
    if (auto* screens = Screens()) screens->Show(kLevelScreenId);
}

void UIController::UpdateLevelListItems() {
    if (!runtime->levelItemUIPool || !levelListContainer) return;
    // Emptied before the selection is tested, so that without one the list is blank instead of
    // showing the previous category's levels.
    runtime->levelItemUIPool->ReturnAllObjectsToPool();
    if (!runtime->selectedPackInfo || !runtime->selectedCategoryInfo) return;
    const auto& levels = runtime->selectedCategoryInfo->LevelDatas();
    LevelItemUI* nextItem = nullptr;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto* item = runtime->levelItemUIPool->GetObject<LevelItemUI>(levelListContainer);
        if (!item) continue;
        item->Setup(*levels[i], runtime->selectedPackInfo->color);
        // The index is what a click hands to OnLevelSelected, which looks it up in the selected
        // category, so it must be the position in that category's list and not the game level
        // number.
        item->Index = static_cast<int>(i);
        item->OnListItemClicked = [this](int index, const std::any&) { OnLevelSelected(index); };
        if (item->IsNext()) nextItem = item;
    }
    // The list opens at its top, or with the level to play next in view.
    GameObject().GetScene().RunLayout();
    // The layout above gives the new entries their places before they are measured. With no next
    // level here, the empty span 0 to 0 always fits the view and puts the list at its top.
    if (nextItem)
        ScrollIntoView(levelListContainer,
                       DistanceBelowTop(levelListContainer, &nextItem->GameObject(), Edge::Top),
                       DistanceBelowTop(levelListContainer, &nextItem->GameObject(), Edge::Bottom));
    else
        ScrollIntoView(levelListContainer, 0, 0);
}

void UIController::OnLevelSelected(int index) {
    auto* game = GameController::Instance();
    if (!game || !runtime->selectedPackInfo || !runtime->selectedCategoryInfo) return;
    const auto& levels = runtime->selectedCategoryInfo->LevelDatas();
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return;
    // Held in a copy of its own: starting the level can run OnNewLevelStarted, which writes the
    // selection anew, and the check after it must still be against the level that was clicked.
    const std::shared_ptr<LevelData> wanted = levels[static_cast<size_t>(index)];
    game->StartLevel(*runtime->selectedPackInfo, *runtime->selectedCategoryInfo, index);
    if (StartedLevel(wanted.get())) ShowGameScreen();
}

void UIController::ShowLevelListOfCurrentLevel() {
    auto* game = GameController::Instance();
    auto* screens = Screens();
    if (!game || !screens || !game->CurrentActiveLevel()) return;
    const ActiveLevel& level = *game->CurrentActiveLevel();
    if (!level.packInfo || !level.categoryInfo) return;
    // The selection is taken from the level just left, and the list is built again before the
    // screen returns, so that its entries are set up from the present progress.
    runtime->selectedPackInfo = level.packInfo;
    runtime->selectedCategoryInfo = level.categoryInfo;
    UpdateLevelListItems();
    screens->ReturnTo(kLevelScreenId);
}

const std::string& UIController::BackgroundSprite() const {
    return runtime->shownBackground;
}

void UIController::SetBackground(const std::string& sprite) {
    if (!backgroundImage || runtime->shownBackground == sprite) return;
    // Records the picture being faded to, not the one already settled, so asking for the same
    // picture again during its fade does not restart it.
    runtime->shownBackground = sprite;
    // The copy is made on first use, as a child stretched over the original, and kept for later
    // fades. If C is asked for while A fades to B, B goes underneath at full strength and C fades
    // in over it.
    if (!runtime->backgroundCopy) {
        Engine::Object* copy =
            Engine::Instantiate(backgroundImage->GameObject(), &backgroundImage->GameObject());
        copy->SetName("background_copy");
        copy->Rect().Stretch();
        runtime->backgroundCopy = copy->GetComponent<Engine::Image>();
    } else if (!runtime->backgroundCopy->Sprite().empty()) {
        // A fade still running: its picture becomes the one underneath.
        backgroundImage->SetSprite(runtime->backgroundCopy->Sprite());
    }
    runtime->backgroundCopy->SetSprite(sprite);
    runtime->backgroundCopy->SetEnabled(true);
    auto* fade = UIAnimation::Color(runtime->backgroundCopy, Engine::Color(1, 1, 1, 0),
                                    Engine::Color::White(), backgroundFadeDuration);
    fade->startOnFirstFrame = true;
    // Faded in, the picture moves underneath and the copy stops drawing: one full-screen picture a
    // frame instead of two.
    fade->OnAnimationFinished = [this](Engine::Object*) {
        backgroundImage->SetSprite(runtime->backgroundCopy->Sprite());
        runtime->backgroundCopy->SetSprite("");
        runtime->backgroundCopy->SetEnabled(false);
    };
    fade->Play();
}

void UIController::OnScreenShowing(const std::string& screenId) {
    // The level and game screens are left out: their background belongs to the chosen category or
    // the running level, and is set where those are chosen or started.
    if (!IsHome(screenId) && screenId != kPackScreenId) return;
    SetBackground(mainBackgroundSprite);
    auto* game = GameController::Instance();
    if (!game) return;
    if (gamePointsText) gamePointsText->SetText(std::to_string(game->GamePoints()));
    if (playButton) playButton->SetActive(!game->IsLastLevelInGameCompleted());
    UpdateUI();
}

void UIController::PlayTopBarAnimation(Engine::Object* object, float from, float to) {
    if (!object) return;
    auto* fade = Tolvik::UIAnimation::Alpha(object, from, to, topBarAnimDuration);
    fade->startOnFirstFrame = true;
    fade->style = Tolvik::UIAnimation::Style::EaseOut;
    fade->Play();
}

// Hides by transparency, leaving the object active, and adds the alpha group on first use. Pointer
// blocking and interaction change at once even when the alpha fades, so a button that is fading
// out no longer takes clicks.
void UIController::SetTopBarShown(Engine::Object* object, Visibility visibility, Motion motion) {
    if (!object) return;
    const bool shown = visibility == Visibility::Shown;
    auto* group = object->GetComponent<Engine::AlphaGroup>();
    if (!group) group = object->AddComponent<Engine::AlphaGroup>();
    group->SetBlocksPointer(shown);
    group->SetInteractable(shown);
    if (motion == Motion::Fade)
        PlayTopBarAnimation(object, shown ? 0.0f : 1.0f, shown ? 1.0f : 0.0f);
    else
        group->SetAlpha(shown ? 1.0f : 0.0f);
}

void UIController::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
    // The back button changes only when home is entered or left. Between two other screens it
    // stays as it is, where a new fade would make it blink.
    if (IsHome(toScreenId))
        SetTopBarShown(topBarBackButton, Visibility::Hidden, Motion::Fade);
    else if (IsHome(fromScreenId))
        SetTopBarShown(topBarBackButton, Visibility::Shown, Motion::Fade);

    // Built only on the way in from home. Coming back from the level list leaves the entries, and
    // with them the scroll position, as the player left them.
    if (IsHome(fromScreenId) && toScreenId == kPackScreenId) UpdatePackListItems();

    Engine::Object* pack = topBarPackText ? &topBarPackText->GameObject() : nullptr;
    Engine::Object* category = topBarCategoryText ? &topBarCategoryText->GameObject() : nullptr;
    // Going from "level" to "game" takes the second branch here and the first one below: the names
    // fade out while the level title fades in. The texts are set only on the way in, so they do
    // not change during a fade-out.
    if (toScreenId == kLevelScreenId) {
        if (topBarPackText && runtime->selectedPackInfo)
            topBarPackText->SetText(runtime->selectedPackInfo->packName);
        if (topBarCategoryText && runtime->selectedCategoryInfo)
            topBarCategoryText->SetText(runtime->selectedCategoryInfo->displayName);
        SetTopBarShown(pack, Visibility::Shown, Motion::Fade);
        SetTopBarShown(category, Visibility::Shown, Motion::Fade);
    } else if (fromScreenId == kLevelScreenId) {
        SetTopBarShown(pack, Visibility::Hidden, Motion::Fade);
        SetTopBarShown(category, Visibility::Hidden, Motion::Fade);
    }

    Engine::Object* level = topBarLevelText ? &topBarLevelText->GameObject() : nullptr;
    if (toScreenId == kGameScreenId) {
        auto* game = GameController::Instance();
        if (topBarLevelText && game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData)
            topBarLevelText->SetText(LevelTitle(*game->CurrentActiveLevel()));
        SetTopBarShown(level, Visibility::Shown, Motion::Fade);
    } else if (fromScreenId == kGameScreenId) {
        SetTopBarShown(level, Visibility::Hidden, Motion::Fade);
    }
}

void UIController::Update() {
    NoticeSavingState();
}

void UIController::NoticeSavingState() {
    using Saving = Tolvik::SaveManager::Saving;
    const auto* saves = Tolvik::SaveManager::Instance();
    // The flag limits this to one notice, since the condition would stay true on every later
    // frame.
    if (saves && !saves->DamagedSaveKeptAs().empty() && !runtime->damagedSaveNoticed) {
        runtime->damagedSaveNoticed = true;
        ShowNotice("Your saved game could not be read: it is kept as " +
                   std::filesystem::path(saves->DamagedSaveKeptAs()).filename().string() +
                   " and a new game begins");
    }
    const Saving now = saves ? saves->SavingState() : Saving::Ok;
    // Only a change is told. Without this test the same notice would start again each frame.
    if (now == runtime->saving) return;
    // Stores the new state and keeps the old one, which decides the last case: going back to Ok is
    // announced after Failing, but passes silently after ReadOnly.
    const Saving before = std::exchange(runtime->saving, now);
    if (now == Saving::ReadOnly)
        ShowNotice("This data folder cannot be written: playing without saving");
    else if (now == Saving::Failing)
        ShowNotice("Your progress cannot be saved: is the disk full?");
    else if (before == Saving::Failing)
        ShowNotice("Your progress is being saved again");
}

void UIController::ShowNotice(const std::string& text) {
    // Kept and logged before the widget is looked for, so a notice leaves a trace even where there
    // is no text to show it.
    runtime->lastNotice = text;
    Engine::Log::Info(std::string(kLogTag) + " Notice: " + text);
    if (!noticeText) return;
    noticeText->SetText(text);
    // Long enough to be read: a second for every 15 characters, and never less than the set time.
    const float hold = std::max(noticeDuration, static_cast<float>(Engine::Utf8::Length(text)) / 15.0f);
    // The same choice as in Start, so the object switched on here is the one that was hidden
    // there.
    Engine::Object& object = noticePanel ? *noticePanel : noticeText->GameObject();
    object.SetActive(true);
    auto* fadeIn = Tolvik::UIAnimation::Alpha(&object, 0, 1, 0.2f);
    fadeIn->startOnFirstFrame = true;
    // The fade-out is created only when the fade-in ends. That is after this method has returned,
    // so `hold` is captured by value.
    fadeIn->OnAnimationFinished = [hold](Engine::Object* o) {
        auto* fadeOut = Tolvik::UIAnimation::Alpha(o, 1, 0, 0.4f);
        // The reading time is spent as the delay of the fade-out: 60 characters give 60 / 15 = 4
        // seconds, unless noticeDuration is longer.
        fadeOut->startDelay = hold;
        fadeOut->OnAnimationFinished = [](Engine::Object* faded) { faded->SetActive(false); };
        fadeOut->Play();
    };
    fadeIn->Play();
}

}  // namespace ZedovIrod
