#pragma once
// The behaviour shared by the framework's and the game's single-instance component bases. Each copy
// instantiates it with its own policy, so the two bases stay distinct types with one static instance
// per component type and copy.
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/TypeName.h"

namespace Tolvik::Detail {

template <class T, class Policy>
class SingletonBase : public Engine::Component {
public:
    // The single instance; searched for in the current scene on first use, so it may be reached before
    // its own creation step has run. Null when the scene has none.
    static T* Instance() {
        if (!instance)
            if (auto* scene = Engine::Scene::Current()) instance = scene->template FindObjectOfType<T>();
        if constexpr (Policy::kWarnWhenMissing)
            if (!instance)
                Engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                                     FullTypeName(typeid(T)) + ".");
        return instance;
    }

    static bool Exists() {
        if constexpr (Policy::kExistsSearches)
            return QuietInstance() != nullptr;
        else
            return instance != nullptr;
    }

    // The instance (searched for as Instance() does) without the missing-instance warning, for callers
    // to whom a missing manager is normal.
    static T* QuietInstance() {
        if (!instance)
            if (auto* scene = Engine::Scene::Current()) instance = scene->template FindObjectOfType<T>();
        return instance;
    }

    // Makes this component the instance unless another one already is.
    bool SetInstance() {
        T* self = dynamic_cast<T*>(this);
        if (instance && instance != self) {
            Engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                                 FullTypeName(typeid(T)));
            return false;
        }
        instance = self;
        return true;
    }

protected:
    SingletonBase() = default;
    SingletonBase(const SingletonBase& other) = default;
    ~SingletonBase() override {
        // A destroyed instance must not be handed out again (the next scene finds its own).
        if (instance && static_cast<const SingletonBase*>(instance) == this) instance = nullptr;
    }

    // The creation step: derived classes that override it call this first.
    void Awake() override { SetInstance(); }

    static inline T* instance = nullptr;
};

struct FrameworkSingletonPolicy {
    static constexpr bool kWarnWhenMissing = true;
    static constexpr bool kExistsSearches = false;
};

struct GameSingletonPolicy {
    static constexpr bool kWarnWhenMissing = false;
    static constexpr bool kExistsSearches = true;
};

}  // namespace Tolvik::Detail
