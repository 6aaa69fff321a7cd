#pragma once
// The driver's `layout`: every visible element of the top screen and its popups, as one line of JSON,
// for tests that check the look (overlaps, texts inside their cards, contrast, sizes) at any window size.
#include <functional>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "engine/Math.h"

namespace Engine {
class Scene;
}

namespace ZedovIrod {

class LayoutJson {
public:
    // The mean colour drawn under each screen rectangle when the texts are left out; empty when the
    // host draws no pixels (the papers then come from the shapes under each text).
    using PaperSampler = std::function<std::vector<Engine::Color>(const std::vector<Engine::Rect>&)>;

    // {"window":[w,h],"elements":[{"name","kind","rect":[x,y,w,h],"text","fontPx","ink","paper",
    //  "interactive","layer"}]}, elements in drawing order (back to front).
    static std::string Write(Engine::Scene& scene, const GameScene& game, const PaperSampler& paper);
};

}  // namespace ZedovIrod
