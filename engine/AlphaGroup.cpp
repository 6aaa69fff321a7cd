#include "engine/AlphaGroup.h"

#include "engine/Object.h"

namespace Engine {

void AlphaGroup::SetAlpha(float value) {
    value = Clamp01(value);
    if (value == alpha) return;
    alpha = value;
    RequestRedraw();
}

float AlphaGroup::EffectiveAlpha(const Object& object) {
    float a = 1;
    for (const Object* o = &object; o; o = o->Parent())
        for (auto* g : o->GetComponents<AlphaGroup>())
            if (g->Enabled()) a *= g->alpha;
    return a;
}

bool AlphaGroup::PointerAllowed(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        for (auto* g : o->GetComponents<AlphaGroup>())
            if (g->Enabled() && !g->blocksPointer) return false;
    return true;
}

bool AlphaGroup::InteractableInHierarchy(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        for (auto* g : o->GetComponents<AlphaGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

}  // namespace Engine
