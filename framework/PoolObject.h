#pragma once
// Put by a framework pool on each of its clones: whether the clone is in the pool, and which pool.
#include "engine/AlphaGroup.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Tolvik {

class ObjectPool;

class PoolObject : public Engine::Component {
public:
    bool isInPool = false;
    ObjectPool* pool = nullptr;
    Engine::AlphaGroup* alphaGroup = nullptr;  // used with the AlphaGroup behaviour

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { alphaGroup = map.Remap(alphaGroup); }
};

}  // namespace Tolvik
