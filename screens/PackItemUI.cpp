/*
 * Builds a pack's entry by taking one category entry from the pool for each category, and passes
 * their taps on. Each category entry carries its index and a pointer to the pack, which come back
 * through OnCategoryListItemClicked to whoever set OnCategorySelected.
 */
#include "screens/PackItemUI.h"

#include "engine/Graphic.h"
#include "engine/Text.h"
#include "framework/game/ObjectPool.h"
#include "levels/PackInfo.h"
#include "screens/CategoryItemUI.h"

namespace ZedovIrod {

void PackItemUI::RemapReferences(const Engine::CloneMap& map) {
    displayNameText = map.Remap(displayNameText);
    categoryListContainer = map.Remap(categoryListContainer);
    for (Engine::Graphic*& g : coloredGraphics) g = map.Remap(g);
}

void PackItemUI::Setup(PackInfo& packInfo, ObjectPool& categoryItemPool) {
    if (displayNameText) displayNameText->SetText(packInfo.packName);
    Engine::Object* container = categoryListContainer ? categoryListContainer : &GameObject();
    for (size_t i = 0; i < packInfo.categoryInfos.size(); ++i) {
        auto* item = categoryItemPool.GetObject<CategoryItemUI>(container);
        if (!item) continue;
        item->Setup(packInfo, packInfo.categoryInfos[i]);
        item->Index = static_cast<int>(i);
        // Stored as a plain PackInfo pointer, the exact type the any_cast below asks for; a
        // pointer to const would not match. The pack must outlive the entry's use of it.
        item->Data = &packInfo;
        item->OnListItemClicked = [this](int index, const std::any& data) {
            OnCategoryListItemClicked(index, data);
        };
    }
    for (Engine::Graphic* g : coloredGraphics)
        if (g) g->SetColor(packInfo.color);
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data) {
    if (!OnCategorySelected) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the
    // listener then receives a null pack.
    PackInfo* const* pack = std::any_cast<PackInfo*>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

}  // namespace ZedovIrod
