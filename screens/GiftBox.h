#pragma once
// One box of the daily gift popup: a body, a lid and, inside, the content (the gift's picture and its
// amount). Opening it lifts and fades the lid, raises the content into view and fades the body away.
// Reset() puts every part back as it was built, for the next showing.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class GiftBox : public Engine::Component {
public:
    // Settings.
    Engine::RectTransform* giftBase = nullptr;       // the body
    Engine::RectTransform* giftTop = nullptr;        // the lid
    Engine::RectTransform* giftContainer = nullptr;  // holds the content
    Engine::Image* giftImage = nullptr;              // picture of the content
    Engine::Text* giftAmountText = nullptr;
    Engine::Button* button = nullptr;  // taps choose this box
    float contentRise = 300;           // how far the content rises out of the opened box

    // Where the coins of the gift fly from.
    Engine::RectTransform* CoinMarker() const;

    // Shows the content and plays the opening; the routine ends when the body has faded.
    Engine::Routine PlayOpenAnimation(std::string giftSprite, int giftAmount);
    // The box steps back while another one is opened.
    void FadeAway();
    // The closed box again, at the place and size it was built with.
    void Reset();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    struct Layout {
        Engine::Object* parent = nullptr;
        Engine::Vector2 position, topPosition, containerPosition;
        Engine::Vector3 scale{1, 1, 1};
        bool captured = false;
    };
    Layout built;
};

}  // namespace ZedovIrod
