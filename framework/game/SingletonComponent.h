#pragma once
// Base of the game's manager components (GameController, UIController, ...): one instance per type,
// reached through Instance(), which searches the scene on first use and quietly answers null when there
// is none. Exists() searches too. A second component of the type logs a warning and is not the instance.
#include "framework/SingletonBase.h"

namespace ZedovIrod {

template <class T>
class SingletonComponent : public Tolvik::Detail::SingletonBase<T, Tolvik::Detail::GameSingletonPolicy> {};

}  // namespace ZedovIrod
