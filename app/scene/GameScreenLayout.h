#pragma once
// The game screen's arrangement for the shape of the window, decided in one place. A portrait screen
// keeps the board above the wheel; a landscape one puts the board on the left and the wheel with its
// pill and buttons on the right, grown to the room there. Applied whenever the screen changes size,
// so a window resized across the square switches live.
#include <memory>
#include <vector>

#include "app/scene/Theme.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class GameScreenLayout : public Engine::Component {
public:
    // Where the areas go on a screen of the given size (canvas units, origin at the bottom left).
    struct Areas {
        bool landscape = false;
        Engine::Rect board;           // the board area
        Engine::Vector2 wheelCentre;  // the centre of the letter wheel
        float wheelScale = 1;         // the wheel, the pill and the side buttons grow by it
        Engine::Vector2 pillCentre;
        float sideButtonOffset = 0;         // side button columns' distance from the wheel's centre
        std::vector<float> sideButtonRows;  // their centres' heights
        Engine::Rect hintOverlay;           // the shade over the wheel while a tile is chosen
    };
    static Areas Compute(Engine::Vector2 screenSize, const Theme& theme);

    const Theme* theme = &Theme::Default();
    Engine::Object* boardArea = nullptr;
    Engine::Object* wheel = nullptr;
    Engine::Object* pill = nullptr;
    Engine::Object* coachCaption = nullptr;
    Engine::Object* hintOverlay = nullptr;
    std::vector<Engine::Object*> leftButtons;   // top to bottom
    std::vector<Engine::Object*> rightButtons;  // top to bottom

    void Apply();
    const Areas& Current() const { return current; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override { Apply(); }
    void OnRectTransformDimensionsChange() override { Apply(); }

private:
    Areas current;
};

}  // namespace ZedovIrod
