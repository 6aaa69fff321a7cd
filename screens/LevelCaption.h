#pragma once
// The line under the level title: the pack and category of the level being played and the level's place
// in its category ("Morning Garden · Seedling 3/32"). Follows the game controller's current level.
#include <memory>

#include "engine/Component.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class GameController;
class LevelData;

class LevelCaption : public Engine::Component {
public:
    Engine::Text* captionText = nullptr;
    GameController* gameController = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    const LevelData* shown = nullptr;
};

}  // namespace ZedovIrod
