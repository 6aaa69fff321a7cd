#include "app/scene/CardFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace ZedovIrod {

namespace {

// Sets one axis of a size, leaving the rectangle alone when it already has it (a change would ask for
// another pass).
void SetHeight(Engine::RectTransform& rect, float height) {
    const Engine::Vector2 size = rect.SizeDelta();
    if (std::abs(size.y - height) > 0.01f) rect.SetSizeDelta({size.x, height});
}

}  // namespace

void CardFit::RemapReferences(const Engine::CloneMap& map) {
    text = map.Remap(text);
}

float CardFit::TextHeight() const {
    return text ? std::max(leastTextHeight, std::ceil(text->PreferredHeight())) : leastTextHeight;
}

float CardFit::PreferredHeight() const {
    return fixedHeight + TextHeight();
}

void CardFit::DoLayout() {
    if (!text) return;
    const float height = TextHeight();
    SetHeight(text->Rect(), height);
    SetHeight(Rect(), fixedHeight + height);
}

}  // namespace ZedovIrod
