#pragma once
// Base of the framework's manager components: one instance per type, reached through Instance(),
// which searches the scene on first use and warns when there is none. A second component of the type
// logs a warning and does not become the instance.
//
//   class SaveManager : public Tolvik::SingletonComponent<SaveManager> {
//   protected:
//       void Awake() override { SingletonComponent::Awake(); ... }
//   };
#include "framework/SingletonBase.h"

namespace Tolvik {

template <class T>
class SingletonComponent : public Detail::SingletonBase<T, Detail::FrameworkSingletonPolicy> {};

}  // namespace Tolvik
