#pragma once
// A pack in the pack list: its name, tinted with the pack colour, over the entries of its categories.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/game/UIComponent.h"

namespace Engine {
class Graphic;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class ObjectPool;
struct PackInfo;

class PackItemUI : public UIComponent {
public:
    // Settings.
    Engine::Text* displayNameText = nullptr;
    Engine::Object* categoryListContainer = nullptr;
    std::vector<Engine::Graphic*> coloredGraphics;

    // (pack, category index): a category entry of this pack was tapped.
    std::function<void(PackInfo* packInfo, int categoryIndex)> OnCategorySelected;

    // Fills the entry; its category entries come from the shared pool.
    void Setup(PackInfo& packInfo, ObjectPool& categoryItemPool);
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace ZedovIrod
