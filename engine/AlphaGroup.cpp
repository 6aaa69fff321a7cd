/*
 * Answers what the groups on an object and its ancestors add up to, using one shared walk up the
 * parent chain. Destroyed and disabled groups are skipped, so they neither fade nor block.
 */
#include "engine/AlphaGroup.h"

#include "engine/Object.h"

namespace Engine {

void AlphaGroup::SetAlpha(float value) {
    value = Clamp01(value);
    // Compared after clamping, so asking for 1.5 on a group already at 1 requests no redraw.
    if (value == alpha) return;
    alpha = value;
    RequestRedraw();
}

namespace {
// Calls visit on every enabled group of the object and its ancestors until it returns false; false then.
template <class Visit>
bool EveryGroupAbove(const Object& object, Visit visit) {
    for (const Object* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if ((c->Kinds() & Component::kAlphaGroup) && !c->IsDestroyed() && c->Enabled() &&
                !visit(static_cast<const AlphaGroup&>(*c)))
                return false;
    return true;
}
}  // namespace

// The visitor keeps returning true so the walk reaches the root: two nested groups at 0.5 give
// 0.25, and no groups give 1.
float AlphaGroup::EffectiveAlpha(const Object& object) {
    float a = 1;
    EveryGroupAbove(object, [&](const AlphaGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool AlphaGroup::PointerAllowed(const Object& object) {
    return EveryGroupAbove(object, [](const AlphaGroup& g) { return g.blocksPointer; });
}

bool AlphaGroup::InteractableInHierarchy(const Object& object) {
    return EveryGroupAbove(object, [](const AlphaGroup& g) { return g.interactable; });
}

}  // namespace Engine
