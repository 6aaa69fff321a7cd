#pragma once
// A miniature letter wheel: a text label whose characters sit on a circle of the given radius, each
// upright and at its glyph size, the first straight above the middle and the rest counter-clockwise, in
// the order of the wheel's unscrambled slots.
#include <string>
#include <vector>

#include "engine/Text.h"

namespace ZedovIrod {

class LevelPreviewText : public Engine::Text {
public:
    float radius = 100;

    // The centre of each of count characters, in the label's local space.
    static std::vector<Engine::Vector2> LetterCentres(size_t count, float radius);

    void Draw(Engine::IRenderer& renderer, float alpha) override;
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
};

}  // namespace ZedovIrod
