#pragma once
// The framework's pool of clones of a template object, kept under a container. A pooled clone is
// either deactivated (ActiveFlag) or made invisible and deaf to the pointer through its alpha group
// (AlphaGroup: it stays active, so its layout and state survive).
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/PoolObject.h"

namespace Tolvik {

class ObjectPool {
public:
    enum class PoolBehaviour { ActiveFlag = 0, AlphaGroup = 1 };

    ObjectPool(Engine::Object* objectTemplate, int initialSize, Engine::Object* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::ActiveFlag);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A new empty object under containerParent (keeping its world position), inactive.
    static Engine::Object* CreatePoolContainer(Engine::Object* containerParent, const std::string& name);

    Engine::Object* GetObject();
    Engine::Object* GetObject(bool& instantiated);
    Engine::Object* GetObject(Engine::Object* newParent);
    Engine::Object* GetObject(Engine::Object* newParent, bool& instantiated);
    template <class T>
    T* GetObject() {
        return GetObject()->GetComponent<T>();
    }
    template <class T>
    T* GetObject(bool& instantiated) {
        return GetObject(instantiated)->GetComponent<T>();
    }
    template <class T>
    T* GetObject(Engine::Object* newParent) {
        return GetObject(newParent)->GetComponent<T>();
    }
    template <class T>
    T* GetObject(Engine::Object* newParent, bool& instantiated) {
        return GetObject(newParent, instantiated)->GetComponent<T>();
    }

    void ReturnObjectToPool(PoolObject* poolObject);
    // Returns any pooled clone to the pool it came from; warns about objects of no pool.
    static void ReturnObjectToPool(Engine::Object* object);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    Engine::Object* ObjectTemplate() const { return objectTemplate; }
    Engine::Object* Parent() const { return parent; }
    const std::vector<PoolObject*>& PoolObjects() const { return poolObjects; }

private:
    PoolObject* CreateObject();

    Engine::Object* objectTemplate;
    std::vector<PoolObject*> poolObjects;
    Engine::Object* parent;
    PoolBehaviour poolBehaviour;
};

}  // namespace Tolvik
