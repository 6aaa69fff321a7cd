#pragma once
// A framework visual component with nothing of its own; its Shake() without arguments does nothing.
#include "framework/UIComponent.h"

namespace Tolvik {

class UIAnimationBehaviour : public UIComponent {
public:
    using UIComponent::Shake;
    void Shake() {}
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
};

}  // namespace Tolvik
