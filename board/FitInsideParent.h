#pragma once
// Keeps an element inside its parent: whenever the element's size changes it is scaled uniformly by
// min(1, parent width / width, parent height / height), so a large element shrinks to fit and a small
// one keeps its size. The list board puts it on the container of its columns.
#include <memory>

#include "engine/Component.h"

namespace ZedovIrod {

class FitInsideParent : public Engine::Component {
public:
    void Refit();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnRectTransformDimensionsChange() override { Refit(); }
};

}  // namespace ZedovIrod
