#pragma once
// The price tags under the hint buttons: always showing the price, and greyed with the button when the
// player cannot afford the hint (pressing it still explains how to earn coins). Follows the game
// controller's balance and prices every frame; changes the look only when affordability changes.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class GameController;

class HintPriceTags : public Engine::Component {
public:
    enum class Hint { Single = 0, Multi = 1, Target = 2 };
    struct Tag {
        Hint hint = Hint::Single;
        Engine::Image* buttonFace = nullptr;
        Engine::Text* buttonIcon = nullptr;
        Engine::Image* priceBackground = nullptr;
        Engine::Text* priceText = nullptr;
        int affordable = -1;  // unknown until the first frame
    };

    GameController* gameController = nullptr;
    std::vector<Tag> tags;
    // The looks of an affordable and an unaffordable hint.
    Engine::Color faceColor, iconColor, priceColor, priceTextColor;
    Engine::Color greyFaceColor, greyIconColor, greyPriceColor, greyPriceTextColor;

    // Whether the player can pay for the hint now.
    bool CanAfford(Hint hint) const;
    int Price(Hint hint) const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;
};

}  // namespace ZedovIrod
