/*
 * Adds to a JSON object what the screens around the game show at this moment, read from the live
 * scene objects without changing them. Append writes the keys and calls one helper for each larger
 * part: the pack list, the level list and the top popup. The lists are written only while their
 * own screen is current, so their keys can be absent, while the other parts fall back to null,
 * false or an empty array when an object is missing or hidden. VisibleTexts gives the popup its
 * texts and can be called from outside as well.
 */
#include "app/driver/ScreensStateJson.h"

#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Slider.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "screens/CategoryItemUI.h"
#include "screens/LevelCompletePopup.h"
#include "screens/LevelItemUI.h"
#include "screens/LevelPreviewText.h"
#include "screens/PackItemUI.h"

namespace ZedovIrod::ScreensStateJson {

namespace {

using Json = nlohmann::ordered_json;

// Shown: active, and not faded out by an alpha group below the root (the root itself may be fading in).
bool IsShown(const Engine::Object& object, const Engine::Object& root) {
    if (!object.ActiveInHierarchy()) return false;
    // The walk goes from the object up to, but not including, the root, so one faded group on the
    // way hides everything below it. With the root at alpha 0 and a label's own group at 1, the
    // label still counts as shown.
    for (const Engine::Object* o = &object; o && o != &root; o = o->Parent())
        if (auto* group = o->GetComponent<Engine::AlphaGroup>(); group && group->Alpha() <= 0.001f)
            return false;
    return true;
}

// A top bar label: its text, or null while it is faded out (or fading out).
Json TopBarText(const Engine::Text* text) {
    if (!text) return nullptr;
    auto* group = text->GameObject().GetComponent<Engine::AlphaGroup>();
    // A group that no longer blocks the pointer counts as faded out whatever its alpha, so a label
    // that is still fading already reads as null. A label without a group skips this test.
    if (group && !group->BlocksPointer()) return nullptr;
    if (!text->GameObject().ActiveInHierarchy()) return nullptr;
    return text->GetText();
}

const char* StateName(CategoryItemUI::State state) {
    switch (state) {
        case CategoryItemUI::State::Locked:
            return "locked";
        case CategoryItemUI::State::Completed:
            return "completed";
        case CategoryItemUI::State::Play:
            break;
    }
    return "play";
}

Json Packs(const GameScene& scene) {
    Json packs = Json::array();
    if (!scene.lists.packListContent) return packs;
    for (Engine::Object* child : scene.lists.packListContent->Children()) {
        auto* pack = child->GetComponent<PackItemUI>();
        // Children that are not packs, or are switched off, are skipped, so an index in the array
        // can differ from the child's index.
        if (!pack || !child->ActiveSelf()) continue;
        Json entry = Json::object();
        entry["name"] = pack->displayNameText ? pack->displayNameText->GetText() : std::string();
        Json categories = Json::array();
        // Categories are looked for only among the pack's direct children; one nested deeper would
        // not be listed.
        for (Engine::Object* c : child->Children()) {
            auto* category = c->GetComponent<CategoryItemUI>();
            if (!category || !c->ActiveSelf()) continue;
            Json item = Json::object();
            item["name"] = category->categoryNameText ? category->categoryNameText->GetText() : std::string();
            item["levels"] =
                category->numberOfLevelsText ? category->numberOfLevelsText->GetText() : std::string();
            item["state"] = StateName(category->CurrentState());
            categories.push_back(item);
        }
        entry["categories"] = categories;
        packs.push_back(entry);
    }
    return packs;
}

Json Levels(const GameScene& scene) {
    Json levels = Json::array();
    if (!scene.lists.levelListContent) return levels;
    for (Engine::Object* child : scene.lists.levelListContent->Children()) {
        auto* level = child->GetComponent<LevelItemUI>();
        if (!level || !child->ActiveSelf()) continue;
        Json item = Json::object();
        item["number"] = level->GameLevelNumber();
        item["locked"] = level->IsLocked();
        const bool previewShown = level->levelPreview && level->levelPreview->GameObject().ActiveSelf();
        item["preview"] = previewShown ? level->levelPreview->GetText() : std::string();
        item["next"] = level->IsNext();
        // The key is written only when true: a level without it is available.
        if (level->IsUnavailable()) item["unavailable"] = true;
        levels.push_back(item);
    }
    return levels;
}

Json TopPopup(const GameScene& scene) {
    if (!scene.managers.popupManager || scene.managers.popupManager->ActivePopups().empty()) return nullptr;
    // The last entries of the two lists are taken as the same popup, the top one, so both lists
    // must keep the same order.
    const Tolvik::Popup* popup = scene.managers.popupManager->ActivePopups().back();
    const std::vector<std::string> ids = scene.managers.popupManager->ActivePopupIds();
    Json j = Json::object();
    j["id"] = ids.back();
    j["texts"] = VisibleTexts(popup->GameObject(), "icons");
    if (ids.back() == PopupId::kLevelComplete) {
        if (auto* complete = dynamic_cast<const LevelCompletePopup*>(popup)) {
            // A hidden slider gives null, which keeps it apart from a slider that shows 0.
            const bool sliderShown = complete->categoryProgressSlider &&
                                     complete->categoryProgressSlider->GameObject().ActiveInHierarchy();
            j["slider"] = sliderShown ? Json(complete->categoryProgressSlider->Value()) : Json(nullptr);
            j["button"] =
                complete->nextLevelButtonText ? complete->nextLevelButtonText->GetText() : std::string();
        }
    }
    return j;
}

}  // namespace

std::vector<std::string> VisibleTexts(const Engine::Object& root, const std::string& iconFont) {
    std::vector<std::string> texts;
    // The text colour's own alpha is tested here because IsShown looks only at active flags and
    // alpha groups.
    for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>())
        if (text->Font() != iconFont && !text->GetText().empty() && text->GetColor().a > 0.001f &&
            IsShown(text->GameObject(), root))
            texts.push_back(text->GetText());
    return texts;
}

void Append(const GameScene& scene, Json& state) {
    const std::string screen =
        scene.managers.screenManager ? scene.managers.screenManager->CurrentScreenId() : std::string();
    state["backStack"] =
        scene.managers.screenManager ? Json(scene.managers.screenManager->BackStack()) : Json::array();
    Json topBar = Json::object();
    bool back = false;
    // Back is true only if the button exists, has an alpha group and that group is interactable;
    // otherwise it stays false.
    if (scene.canvas.backButton)
        if (auto* group = scene.canvas.backButton->GameObject().GetComponent<Engine::AlphaGroup>())
            back = group->Interactable();
    topBar["back"] = back;
    topBar["pack"] = TopBarText(scene.canvas.topBarPackText);
    topBar["category"] = TopBarText(scene.canvas.topBarCategoryText);
    topBar["level"] = TopBarText(scene.play.levelTitle);
    state["topBar"] = topBar;
    const bool playShown = scene.home.playButton && scene.home.playButton->GameObject().ActiveSelf();
    state["playButton"] =
        playShown && scene.home.playButtonText ? Json(scene.home.playButtonText->GetText()) : Json(nullptr);
    // Without a screen manager `screen` is empty, so neither list is written.
    if (screen == "pack") state["packs"] = Packs(scene);
    if (screen == "level") state["levels"] = Levels(scene);
    state["popup"] = TopPopup(scene);
    Json sound = Json::object();
    sound["music"] = scene.managers.soundManager ? scene.managers.soundManager->IsMusicOn() : false;
    sound["effects"] = scene.managers.soundManager ? scene.managers.soundManager->IsSoundEffectsOn() : false;
    state["sound"] = sound;
    const std::string& url = Engine::Application::LastOpenedURL();
    state["openedUrl"] = url.empty() ? Json(nullptr) : Json(url);
    const bool noticeShown =
        scene.canvas.noticeText && scene.canvas.noticeText->GameObject().ActiveInHierarchy();
    state["notice"] = noticeShown ? Json(scene.canvas.noticeText->GetText()) : Json(nullptr);
}

}  // namespace ZedovIrod::ScreensStateJson
