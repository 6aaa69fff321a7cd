#pragma once
// A node of the scene: a name, an active flag, a rectangle, components and ordered children.
// The scene owns root objects; every object owns its children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"

namespace Engine {

class Scene;

// Whether a search of the tree looks at inactive objects too.
enum class Inactive { Skip, Include };

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    Scene& GetScene() const { return *scene; }
    RectTransform& Rect() { return *rect; }
    const RectTransform& Rect() const { return *rect; }

    // Hierarchy. SetParent(nullptr) makes the object a root of the scene.
    Object* Parent() const { return parent; }
    // KeepWorld: the object stays where it is on screen; KeepLocal: its local position goes with it.
    enum class Placement { KeepWorld, KeepLocal };
    void SetParent(Object* newParent, Placement placement = Placement::KeepWorld);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object* GetChild(int index) const { return children[static_cast<size_t>(index)].get(); }
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Object* ancestor) const;  // true for the object itself too
    // A direct child by name, or a path of names separated by '/'. Nothing when absent.
    Object* Find(std::string_view path) const;
    // Depth-first search of this object's subtree (itself included) for a name.
    Object* FindDeep(std::string_view childName);

    // Components, in the order they were attached. A component attached to an object that is active in
    // the hierarchy is awoken at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentCopy(const Component& original);  // through Component::Clone
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // The component as a T, or nothing. A type of one of the component kinds is looked for by its bit
    // first: casting every component that is not one costs far more than the test.
    template <class T>
    static T* As(Component* c) {
        if constexpr (requires { T::kKind; }) {
            if (!(c->Kinds() & T::kKind)) return nullptr;
            if constexpr (std::is_same_v<T, typename T::KindBase>) return static_cast<T*>(c);
        }
        return dynamic_cast<T*>(c);
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, inactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Holds a subscription for as long as this object lives: the scene's wiring keeps a button's click
    // on the object whose component the handler calls, so that the handler never outlives it. A clone
    // keeps none.
    void Keep(Subscription subscription) {
        if (!kept) kept = std::make_unique<Subscriptions>();
        *kept += std::move(subscription);
    }

private:
    friend class Scene;
    friend class Component;
    friend class RectTransform;
    friend Object* Instantiate(const Object&, Object*);
    void Attach(std::unique_ptr<Component> component);
    // Runs Awake/OnEnable (active) or OnDisable and routine stops (inactive) over the subtree whose
    // activity in the hierarchy just changed.
    void PropagateActivation(bool active);
    // Layouts of this object (its own, when it is a content fitter) and of its parent recompute.
    void HierarchyChanged();
    static void TellChildrenChanged(Object* object);
    // Links a new subtree under parent (a root when null) and brings it to life.
    static Object* Adopt(std::unique_ptr<Object> object, Object* parent);
    static std::unique_ptr<Object> CloneTree(const Object& source, Scene& scene, CloneMap& map,
                                             std::vector<Component*>& cloned);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, Inactive inactive) const {
        if (inactive == Inactive::Skip && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children) child->CollectInChildren<T>(out, inactive);
    }

    Scene* scene;
    std::string name;
    bool activeSelf = true;
    bool destroyRequested = false;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* rect = nullptr;        // always the first component
    std::unique_ptr<Subscriptions> kept;  // ended before the components go
};

// Old-to-new pointers of one Instantiate call; pointers outside the cloned subtree map to themselves.
class CloneMap {
public:
    template <class T>
    T* Remap(T* p) const {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            auto it = objects.find(p);
            return it == objects.end() ? p : static_cast<T*>(it->second);
        } else {
            auto it = components.find(static_cast<const Component*>(p));
            return it == components.end() ? p : dynamic_cast<T*>(it->second);
        }
    }
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};

// Deep copy of an object with its components and children under parent (a root when null).
// The clone keeps the original's active flag.
Object* Instantiate(const Object& original, Object* parent);

// Deferred removal at the end of the frame; OnDestroy runs then. Null does nothing.
void Destroy(Object* object);
void Destroy(Component* component);

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace Engine
