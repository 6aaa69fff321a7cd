#include "framework/ISaveable.h"

#include "framework/SaveManager.h"

namespace Tolvik {

ISaveable::~ISaveable() {
    // A saveable destroyed without unregistering must not be asked for its state again.
    SaveManager::ForgetSaveable(this);
}

}  // namespace Tolvik
