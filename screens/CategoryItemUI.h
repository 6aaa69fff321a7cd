#pragma once
// A category in the pack list: its name, its run of levels, and whether it can be played, is locked or
// is completed. A locked category cannot be opened.
#include <vector>

#include "screens/ClickableListItem.h"

namespace Engine {
class Graphic;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

struct CategoryInfo;
struct PackInfo;

class CategoryItemUI : public ClickableListItem {
public:
    static constexpr const char* kNoLevelsText = "THERE ARE NO LEVELS IN THIS CATEGORY!";
    enum class State { Play, Locked, Completed };

    // Settings.
    Engine::Text* categoryNameText = nullptr;
    Engine::Text* numberOfLevelsText = nullptr;
    Engine::Object* playIcon = nullptr;
    Engine::Object* lockedIcon = nullptr;
    Engine::Object* completedIcon = nullptr;
    std::vector<Engine::Graphic*> coloredGraphics;

    void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo);
    State CurrentState() const { return state; }
    const CategoryInfo* Category() const { return category; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    State state = State::Play;
    const CategoryInfo* category = nullptr;
};

}  // namespace ZedovIrod
