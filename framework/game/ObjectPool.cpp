/*
 * Hands out clones of a template and makes a new one only when no existing clone is free. Every
 * clone stays listed from its creation until DestroyAllObjects, and its own active flag is the
 * only record of whether it is in use. Code that deactivates a borrowed clone therefore gives it
 * up: the next GetObject may hand it to someone else.
 */
#include "framework/game/ObjectPool.h"

#include "engine/Scene.h"

namespace ZedovIrod {

ObjectPool::ObjectPool(Engine::Object* original, int initialSize, Engine::Object* container)
    : objectTemplate(original), parent(container) {
    // New clones are switched off at once, or GetObject would take them for clones in use.
    for (int i = 0; i < initialSize; ++i) CreateObject()->SetActive(false);
}

Engine::Object* ObjectPool::CreatePoolContainer(Engine::Object* containerParent, const std::string& name) {
    Engine::Scene* scene = containerParent ? &containerParent->GetScene() : Engine::Scene::Current();
    Engine::Object* container = scene->CreateObject(name);
    container->SetParent(containerParent, Engine::Object::Placement::KeepWorld);
    return container;
}

Engine::Object* ObjectPool::CreateObject() {
    Engine::Object* clone = Engine::Instantiate(*objectTemplate, parent);
    clone->SetParent(parent, Engine::Object::Placement::KeepLocal);
    instantiatedObjects.push_back(clone);
    return clone;
}

Engine::Object* ObjectPool::GetObject() {
    Engine::Object* found = nullptr;
    for (Engine::Object* o : instantiatedObjects)
        if (!o->ActiveSelf()) {
            found = o;
            break;
        }
    if (!found) found = CreateObject();
    found->SetActive(true);
    return found;
}

Engine::Object* ObjectPool::GetObject(Engine::Object* newParent) {
    Engine::Object* object = GetObject();
    object->SetParent(newParent, Engine::Object::Placement::KeepLocal);
    return object;
}

// The list is not consulted: an object from elsewhere is hidden and moved under the container, but
// GetObject will not find it.
void ObjectPool::ReturnObjectToPool(Engine::Object* object) {
    object->SetActive(false);
    object->SetParent(parent, Engine::Object::Placement::KeepLocal);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (Engine::Object* o : instantiatedObjects) ReturnObjectToPool(o);
}

// Clones still in use go too, so pointers handed out earlier must be dropped. The template and
// container stay, and the next GetObject starts a new list.
void ObjectPool::DestroyAllObjects() {
    for (Engine::Object* o : instantiatedObjects) Engine::Destroy(o);
    instantiatedObjects.clear();
}

}  // namespace ZedovIrod
