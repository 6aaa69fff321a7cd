/*
 * Shows a list of words with pooled labels. Initialize makes the pool from the entry template and
 * the list container; OnShowing sorts the caller's list and hands it to SetupExtraWordsList, which
 * returns the old entries to the pool and takes out one per word. Without a pool, only the panel
 * for an empty list is switched.
 */
#include "screens/ExtraWordsPopup.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/game/ObjectPool.h"

namespace ZedovIrod {

// Defined here because the runtime state owns a unique_ptr to ObjectPool, which the header only
// declares; destroying it needs the full type.
ExtraWordsPopup::ExtraWordsPopup() = default;

ExtraWordsPopup::ExtraWordsPopup(const ExtraWordsPopup& other) = default;

ExtraWordsPopup::~ExtraWordsPopup() = default;

void ExtraWordsPopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    noWordsContainer = map.Remap(noWordsContainer);
    extraWordsListContainer = map.Remap(extraWordsListContainer);
    extraWordsTextTemplate = map.Remap(extraWordsTextTemplate);
}

void ExtraWordsPopup::Initialize() {
    Popup::Initialize();
    if (!extraWordsTextTemplate || !extraWordsListContainer) {
        Engine::Log::Error(std::string(kLogTag) + " no entry template or list container is set");
        return;
    }
    runtime->extraWordsTextPool =
        std::make_unique<ObjectPool>(extraWordsTextTemplate, 1, extraWordsListContainer);
}

void ExtraWordsPopup::OnShowing(const Tolvik::PopupData& inData) {
    std::vector<std::string>* const* list =
        inData.empty() ? nullptr : std::any_cast<std::vector<std::string>*>(&inData[0]);
    if (!list || !*list) {
        Engine::Log::Error(std::string(kLogTag) + " shown without a list of words");
        // The empty list is still set up, so that words from an earlier showing do not stay on
        // screen.
        SetupExtraWordsList({});
        return;
    }
    std::sort((*list)->begin(), (*list)->end());
    SetupExtraWordsList(**list);
}

void ExtraWordsPopup::SetupExtraWordsList(const std::vector<std::string>& extraWords) {
    if (noWordsContainer) noWordsContainer->SetActive(extraWords.empty());
    // Emptied before the pool check, so that ShownEntries does not keep labels that are about to
    // go back to the pool.
    runtime->shownEntries.clear();
    if (!runtime->extraWordsTextPool) return;  // made only with a template and a container
    runtime->extraWordsTextPool->ReturnAllObjectsToPool();
    for (const std::string& word : extraWords) {
        Engine::Object* entry = runtime->extraWordsTextPool->GetObject();
        auto* label = entry->GetComponentInChildren<Engine::Text>();
        if (!label) continue;
        label->SetText(word);
        runtime->shownEntries.push_back(label);
    }
    // A list that scrolls opens at its top.
    auto* scroll = extraWordsListContainer->GetComponentInParent<Engine::ScrollView>();
    // Only a container that is itself the scrolled content is moved; any other keeps the place its
    // layout gave it.
    if (scroll && scroll->content == extraWordsListContainer) {
        scroll->StopMovement();
        extraWordsListContainer->Rect().SetAnchoredPosition({0, 0});
    }
}

void ExtraWordsPopup::OnTextItemClicked(int /*categoryIndex*/, const std::any& /*data*/) {}

}  // namespace ZedovIrod
