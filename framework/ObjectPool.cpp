/*
 * Reuses clones of a template instead of making and destroying them. Each clone carries a
 * PoolObject that records its pool and whether it is free; GetObject takes the first free one or
 * makes another, and ReturnObjectToPool hides it and moves it back under the pool's parent.
 * Depending on the behaviour, hiding means clearing the active flag or making an alpha group
 * invisible and deaf to input.
 */
#include "framework/ObjectPool.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace Tolvik {

ObjectPool::ObjectPool(Engine::Object* original, int initialSize, Engine::Object* container,
                       PoolBehaviour behaviour)
    : objectTemplate(original), parent(container), poolBehaviour(behaviour) {
    // A size of zero or less starts the pool empty, and GetObject then makes objects on demand.
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

Engine::Object* ObjectPool::CreatePoolContainer(Engine::Object* containerParent, const std::string& name) {
    Engine::Scene* scene = containerParent ? &containerParent->GetScene() : Engine::Scene::Current();
    Engine::Object* container = scene->CreateObject(name);
    container->SetParent(containerParent, Engine::Object::Placement::KeepWorld);
    container->SetActive(false);
    return container;
}

PoolObject* ObjectPool::CreateObject() {
    Engine::Object* clone = Engine::Instantiate(*objectTemplate, parent);
    auto* poolObject = clone->AddComponent<PoolObject>();
    // A plain pointer back to the pool, through which an object finds its owner on return, so the
    // pool must stay at the same address while its objects can come back.
    poolObject->pool = this;
    if (poolBehaviour == PoolBehaviour::AlphaGroup) {
        poolObject->alphaGroup = clone->GetComponent<Engine::AlphaGroup>();
        if (!poolObject->alphaGroup) poolObject->alphaGroup = clone->AddComponent<Engine::AlphaGroup>();
    }
    poolObjects.push_back(poolObject);
    // The alpha group must be set before this call, which uses it unchecked. The new object ends
    // up hidden and marked free, like any other in the pool.
    ReturnObjectToPool(poolObject);
    return poolObject;
}

Engine::Object* ObjectPool::GetObject() {
    bool instantiated = false;
    return GetObject(instantiated);
}

Engine::Object* ObjectPool::GetObject(bool& instantiated) {
    instantiated = false;
    PoolObject* found = nullptr;
    for (PoolObject* p : poolObjects)
        if (p->isInPool) {
            found = p;
            break;
        }
    if (!found) {
        // The new object is still marked as in the pool, so the steps below show it and mark it
        // taken just as for a reused one.
        found = CreateObject();
        instantiated = true;
    }
    if (poolBehaviour == PoolBehaviour::ActiveFlag) {
        found->GameObject().SetActive(true);
    } else {
        found->alphaGroup->SetAlpha(1);
        found->alphaGroup->SetInteractable(true);
        found->alphaGroup->SetBlocksPointer(true);
    }
    found->isInPool = false;
    return &found->GameObject();
}

Engine::Object* ObjectPool::GetObject(Engine::Object* newParent) {
    bool instantiated = false;
    return GetObject(newParent, instantiated);
}

Engine::Object* ObjectPool::GetObject(Engine::Object* newParent, bool& instantiated) {
    // Without this overload's move to a new parent, an object taken out stays under the pool's own
    // parent.
    Engine::Object* object = GetObject(instantiated);
    object->SetParent(newParent, Engine::Object::Placement::KeepLocal);
    return object;
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
    Engine::Object& object = poolObject->GameObject();
    object.SetParent(parent, Engine::Object::Placement::KeepLocal);
    if (poolBehaviour == PoolBehaviour::ActiveFlag) {
        object.SetActive(false);
    } else {
        poolObject->alphaGroup->SetAlpha(0);
        poolObject->alphaGroup->SetInteractable(false);
        poolObject->alphaGroup->SetBlocksPointer(false);
    }
    poolObject->isInPool = true;
}

void ObjectPool::ReturnObjectToPool(Engine::Object* object) {
    // Null, an object without a PoolObject and one without a pool all end in the warning.
    // Otherwise the object's own pool takes it back, whichever pool the call was made on.
    PoolObject* poolObject = object ? object->GetComponent<PoolObject>() : nullptr;
    if (!poolObject || !poolObject->pool) {
        Engine::Log::Warning("[ObjectPool] ReturnToPool: The object " +
                             (object ? object->Name() : std::string("null")) +
                             " does not belong to any pool.");
        return;
    }
    poolObject->pool->ReturnObjectToPool(poolObject);
}

void ObjectPool::ReturnAllObjectsToPool() {
    // Objects already in the pool go through the same steps again and stay free.
    for (PoolObject* p : poolObjects) ReturnObjectToPool(p);
}

void ObjectPool::DestroyAllObjects() {
    // Objects in use are destroyed as well, so pointers handed out earlier must not be used after
    // this. The list is emptied so that the next GetObject makes a new clone.
    for (PoolObject* p : poolObjects) Engine::Destroy(&p->GameObject());
    poolObjects.clear();
}

}  // namespace Tolvik
