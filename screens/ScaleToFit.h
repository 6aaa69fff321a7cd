#pragma once
// Shrinks its element to fit inside its parent whenever its size changes; never enlarges it.
#include "framework/game/UIComponent.h"

namespace ZedovIrod {

class ScaleToFit : public UIComponent {
public:
    void Fit();
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void OnRectTransformDimensionsChange() override { Fit(); }
};

}  // namespace ZedovIrod
