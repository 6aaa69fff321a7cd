#pragma once
// Fades an object and all below it; alphas of nested groups multiply. A group can stop its subtree from
// taking pointer input (blocksPointer off: pointers pass through; interactable off: buttons refuse).
#include "engine/Component.h"

namespace Engine {

class AlphaGroup : public Component {
public:
    static constexpr uint8_t kKind = kAlphaGroup;
    using KindBase = AlphaGroup;
    AlphaGroup() : Component(kAlphaGroup) {}

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    // The product of the alphas of this object's groups and its ancestors'.
    static float EffectiveAlpha(const Object& object);
    // Whether pointer hits may land on the object, and whether its controls respond.
    static bool PointerAllowed(const Object& object);
    static bool InteractableInHierarchy(const Object& object);

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace Engine
