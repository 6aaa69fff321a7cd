#pragma once
// The game's pool of clones of a template object, kept under a container: a clone whose own active
// flag is off is free.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace ZedovIrod {

class ObjectPool {
public:
    ObjectPool(Engine::Object* objectTemplate, int initialSize, Engine::Object* parent);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A new empty object with that name under containerParent, keeping its world position.
    static Engine::Object* CreatePoolContainer(Engine::Object* containerParent, const std::string& name);

    Engine::Object* GetObject();
    Engine::Object* GetObject(Engine::Object* newParent);
    template <class T>
    T* GetObject() {
        return GetObject()->GetComponent<T>();
    }
    template <class T>
    T* GetObject(Engine::Object* newParent) {
        return GetObject(newParent)->GetComponent<T>();
    }

    // Deactivates the object and puts it back under the container (any object is taken).
    void ReturnObjectToPool(Engine::Object* object);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    Engine::Object* ObjectTemplate() const { return objectTemplate; }
    Engine::Object* Parent() const { return parent; }
    const std::vector<Engine::Object*>& InstantiatedObjects() const { return instantiatedObjects; }

private:
    Engine::Object* CreateObject();

    Engine::Object* objectTemplate;
    std::vector<Engine::Object*> instantiatedObjects;
    Engine::Object* parent;
};

}  // namespace ZedovIrod
