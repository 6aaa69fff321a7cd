#pragma once
// Tells that a scrolled text or list goes on past its view: a fade of the card's colour over the edge
// beyond which more lies (the top once scrolled down, the foot while more lies below, with an arrow
// there), so that no line is cut hard at the edge. Nothing shows while the content fits its view.
#include <memory>

#include "engine/Component.h"

namespace Engine {
class Object;
class ScrollView;
}  // namespace Engine

namespace ZedovIrod {

class ScrollCue : public Engine::Component {
public:
    // Settings.
    Engine::ScrollView* scrollView = nullptr;
    Engine::Object* topFade = nullptr;
    Engine::Object* bottomFade = nullptr;

    // Whether content lies beyond the view's top or foot (a pixel or more of it).
    bool MoreAbove() const;
    bool MoreBelow() const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    float Hidden() const;  // how far the content reaches past the view, in local units
};

}  // namespace ZedovIrod
