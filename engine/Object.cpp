/*
 * Keeps the object tree consistent while objects are switched on and off, moved, cloned and given
 * components. Ownership runs down through the children and components lists, and parent and owner
 * are plain pointers back up. Changes first update the links, epochs and bounds, and then run
 * component hooks, so that a hook sees the finished tree. PropagateActivation is the common path
 * by which SetActive, SetParent and Adopt wake or disable a subtree. Instantiate copies a whole
 * tree, remaps its references and only then adopts it. Destroy merely files a request with the
 * scene.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Engine {

Object::Object(Scene& scene_, std::string name_) : scene(&scene_), name(std::move(name_)) {
    // The rectangle is created here, without Attach, so it sits at index 0 and rect is valid
    // before other components arrive.
    auto r = std::make_unique<RectTransform>();
    r->owner = this;
    rect = r.get();
    components.push_back(std::move(r));
}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    // Taken before the flag changes. Below an inactive ancestor both answers are false, so the
    // flag is stored but no activation hooks run.
    bool was = ActiveInHierarchy();
    activeSelf = value;
    ++scene->activationEpoch;
    ++scene->structureEpoch;
    rect->SubtreeChanged();  // what this subtree adds to its ancestors' bounds
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
    if (parent) TellChildrenChanged(parent);
    scene->SetNeedsRedraw();
}

void Object::PropagateActivation(bool active) {
    // An object waiting for destruction is not woken again, nor is its subtree, but it can still
    // be disabled.
    if (destroyRequested && active) return;
    if (active) {
        // Walks by index and reads the size on each pass, because a hook may attach a component
        // and reallocate the vector, which would invalidate iterators.
        for (size_t i = 0; i < components.size(); ++i) {
            if (!ActiveInHierarchy()) return;  // a hook switched us off again
            Component* c = components[i].get();
            if (c->destroyRequested) continue;
            c->RunAwake();
            c->RunEnable();
        }
    } else {
        scene->Events().Forget(this);
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            c->RunDisable();
            scene->StopRoutines(c);
        }
    }
    for (size_t i = 0; i < children.size(); ++i) {
        Object* child = children[i].get();
        // A child whose own flag is off was inactive before and stays so, and its subtree with it.
        if (child->activeSelf) child->PropagateActivation(active);
    }
}

void Object::TellChildrenChanged(Object* object) {
    if (!object) return;
    for (auto& c : object->components) c->OnChildrenChanged();
}

void Object::HierarchyChanged() {
    TellChildrenChanged(this);
    TellChildrenChanged(parent);
    scene->SetNeedsRedraw();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    if (c->Kinds() & Component::kGraphic) rect->SubtreeChanged();  // a new hit area
    // The owner must be set before the hooks below, since Component::GetComponent goes through it.
    // On an inactive object the hooks wait for PropagateActivation.
    c->owner = this;
    components.push_back(std::move(component));
    ++scene->structureEpoch;
    if (ActiveInHierarchy() && !destroyRequested) {
        c->RunAwake();
        c->RunEnable();
    }
    HierarchyChanged();
}

// Unlike Instantiate, this runs no RemapReferences on the copy. Returns null, after a warning,
// when the component has no clone.
Component* Object::AddComponentCopy(const Component& original) {
    auto copy = original.Clone();
    if (!copy) {
        Log::Warning("AddComponentCopy: " + TypeNameOf(typeid(original)) + " cannot be cloned");
        return nullptr;
    }
    Component* raw = copy.get();
    Attach(std::move(copy));
    return raw;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children.size());
    for (auto& c : children) out.push_back(c.get());
    return out;
}

void Object::SetParent(Object* newParent, Placement placement) {
    // Naming the present parent changes nothing, not even the sibling order, whereas a real move
    // to another parent puts the object last among its children.
    if (newParent == parent) return;
    // IsChildOf is true for the object itself too, so this also refuses self-parenting. A cycle
    // would make the walks along parent endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant '" +
                   newParent->name + "'");
        return;
    }
    if (newParent && newParent->scene != scene) {
        Log::Error("SetParent: '" + name + "' and '" + newParent->name + "' belong to different scenes");
        return;
    }
    // The world matrix and the activity depend on the present ancestors, so both are read before
    // the object is unlinked.
    Matrix2D world = rect->LocalToWorldMatrix();
    bool was = ActiveInHierarchy();
    Object* old = parent;

    // Holds ownership between the two lists; without it, erasing the entry would delete this
    // object in the middle of the move.
    std::unique_ptr<Object> self;
    if (old) {
        auto it = std::find_if(old->children.begin(), old->children.end(),
                               [&](const std::unique_ptr<Object>& c) { return c.get() == this; });
        self = std::move(*it);
        old->children.erase(it);
    } else {
        self = scene->ReleaseRoot(this);
    }
    parent = newParent;
    ++scene->activationEpoch;
    ++scene->structureEpoch;
    if (newParent)
        newParent->children.push_back(std::move(self));
    else
        scene->AdoptRoot(std::move(self));
    RectTransform::InvalidateRects();
    // Once parent has changed, the walk up from rect no longer passes the former ancestors, so
    // they are told separately.
    if (old) old->rect->SubtreeChanged();
    rect->SubtreeChanged();

    if (placement == Placement::KeepWorld) {
        Matrix2D parentWorld = newParent ? newParent->rect->LocalToWorldMatrix() : Matrix2D{};
        // Solves parentWorld * local = world. With a parent shifted by (100, 0) and an object at
        // (130, 0), local.tx becomes 30.
        Matrix2D local = parentWorld.Inverse() * world;
        // Splits local into rotation and scale: a = 0, b = 2, c = -3, d = 0 gives sx = 2, sy = 6 /
        // 2 = 3 and 90 degrees. A mirrored matrix yields a negative sy. Shear has no place in
        // these fields and is dropped.
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        // With an x scale near zero the angle is undefined and the division fails, so rotation and
        // scale stay as they were and only the position is set.
        if (sx > 1e-6f) {
            float sy = (local.a * local.d - local.b * local.c) / sx;
            float degrees = std::atan2(local.b, local.a) / kDeg2Rad;
            // Removes the tiny angle that rounding leaves on an unrotated object.
            if (std::fabs(degrees) < 1e-4f) degrees = 0;
            rect->localRotation.z = degrees;
            rect->localScale.x = sx;
            rect->localScale.y = sy;
            rect->Changed(RectTransform::Resize::No);
        }
        rect->SetLocalPosition({local.tx, local.ty});
    }
    rect->NotifySizeChanged();
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
    // HierarchyChanged reaches this object and its new parent only, so the former parent is told
    // here.
    TellChildrenChanged(old);
    HierarchyChanged();
}

int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached while the object is in no list yet, as with a cloned root before Adopt.
    // SetSiblingIndex then does nothing.
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    int from = SiblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    auto first = list.begin();
    // Rotating only the span between the two places keeps the order of the others: in A B C D,
    // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    if (parent) TellChildrenChanged(parent);
    scene->SetNeedsRedraw();
}

void Object::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring the huge index down to the last place.
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

// Takes the first child of each name and never backtracks, so a later sibling with the same name
// is not searched. Empty parts are skipped: "a//b" equals "a/b". Inactive children are found too.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (auto& c : current->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // A path without any names, such as "" or "/", finds nothing rather than this object.
    return current == this ? nullptr : const_cast<Object*>(current);
}

Object* Object::FindDeep(std::string_view childName) {
    if (name == childName) return this;
    for (auto& c : children)
        if (Object* found = c->FindDeep(childName)) return found;
    return nullptr;
}

// Copies depth first without Attach, so no activation hook runs on a half-built tree. The map and
// the cloned list collect the whole subtree for the remapping in Instantiate.
std::unique_ptr<Object> Object::CloneTree(const Object& source, Scene& scene, CloneMap& map,
                                          std::vector<Component*>& cloned) {
    auto copy = std::make_unique<Object>(scene, source.name);
    copy->activeSelf = source.activeSelf;
    auto rectCopy = source.rect->Clone();
    rectCopy->owner = copy.get();
    copy->rect = static_cast<RectTransform*>(rectCopy.get());
    copy->rect->lastSize = {-1, -1};
    // Replaces, and so deletes, the rectangle made by the constructor; copy->rect already points
    // to the new one.
    copy->components[0] = std::move(rectCopy);
    map.objects[&source] = copy.get();
    map.components[source.rect] = copy->rect;
    cloned.push_back(copy->rect);

    for (size_t i = 1; i < source.components.size(); ++i) {
        const Component* original = source.components[i].get();
        if (original->IsDestroyed()) continue;
        auto c = original->Clone();
        if (!c) {
            Log::Warning("Instantiate: " + TypeNameOf(typeid(*original)) + " on '" + source.name +
                         "' cannot be cloned and was left out");
            continue;
        }
        c->owner = copy.get();
        map.components[original] = c.get();
        cloned.push_back(c.get());
        copy->components.push_back(std::move(c));
    }
    for (auto& child : source.children) {
        if (child->destroyRequested) continue;
        auto childCopy = CloneTree(*child, scene, map, cloned);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

Object* Instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : original.GetScene();
    CloneMap map;
    std::vector<Component*> cloned;
    auto root = Object::CloneTree(original, scene, map, cloned);
    // Runs after the whole tree is copied, since a component may refer to one cloned later, and
    // before Adopt, so that hooks see the remapped pointers.
    for (Component* c : cloned)
        Guarded([&] { c->RemapReferences(map); }, [&] { return DescribeHook(*c, "RemapReferences"); });
    return Object::Adopt(std::move(root), parent);
}

Object* Object::Adopt(std::unique_ptr<Object> object, Object* parent) {
    RectTransform::InvalidateRects();
    Object* raw = object.get();
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        raw->scene->AdoptRoot(std::move(object));
    }
    raw->rect->SubtreeChanged();  // the subtree bounds of its new ancestors grow
    ++raw->scene->structureEpoch;
    raw->rect->NotifySizeChanged();
    // A clone of an object that is switched off stays asleep until SetActive.
    if (raw->ActiveInHierarchy()) raw->PropagateActivation(true);
    raw->HierarchyChanged();
    return raw;
}

void Destroy(Object* object) {
    if (object) object->GetScene().RequestDestroy(object);
}

void Destroy(Component* component) {
    // The scene is reached through the owner, so a component without one is ignored.
    if (component && component->owner) component->GameObject().GetScene().RequestDestroy(component);
}

}  // namespace Engine
