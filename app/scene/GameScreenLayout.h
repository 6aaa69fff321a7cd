#pragma once
// The game screen's arrangement for the shape of the window and of the level's grid, decided in one
// place. A portrait screen keeps the board between the top bar (with the reward button under the coin
// counter) and the wheel; on a grid too tall for the band the wheel with its pill and buttons gives up
// some size so the cells can grow. A landscape one puts the board on the left and the wheel with its
// pill and buttons on the right, grown to the room there. Applied whenever the screen changes size or
// a level starts, so a window resized across the square switches live.
#include <memory>
#include <vector>

#include "app/scene/Theme.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class GameController;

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
    // The level's grid, for the room its cells need (0 x 0: a list board, or none).
    struct Grid {
        int rows = 0;
        int cols = 0;
    };
    static Areas Compute(Engine::Vector2 screenSize, const Theme& theme, Grid grid);
    static Areas Compute(Engine::Vector2 screenSize, const Theme& theme) {
        return Compute(screenSize, theme, Grid());
    }
    // The size of a grid cell the board area gives, as the grid board works it out.
    static float CellSize(Engine::Rect board, Grid grid, const Theme& theme);

    const Theme* theme = &Theme::Default();
    Engine::Object* boardArea = nullptr;
    Engine::Object* wheel = nullptr;
    Engine::Object* pill = nullptr;
    Engine::Object* coachCaption = nullptr;
    Engine::Object* hintOverlay = nullptr;
    std::vector<Engine::Object*> leftButtons;   // top to bottom
    std::vector<Engine::Object*> rightButtons;  // top to bottom
    GameController* gameController = nullptr;   // whose level starts bring their grids

    void Apply();
    const Areas& Current() const { return current; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnRectTransformDimensionsChange() override { Apply(); }

private:
    Areas current;
    Grid grid;
    // The level starts followed; a copy starts without them.
    struct Runtime {
        Engine::Subscription levelStarted;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
