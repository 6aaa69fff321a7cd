#pragma once
// An object whose state survives a restart. It registers with the save manager during its creation
// step, asks it for its saved block right after (SaveManager::LoadSave), and hands over a fresh map of
// its state whenever the file is written.
//
//   void Awake() override {
//       SingletonComponent::Awake();
//       Tolvik::SaveManager::Instance()->Register(this);
//       LoadSave();   // reads SaveManager::Instance()->LoadSave(this)
//   }
//   void OnDestroy() override { Tolvik::SaveManager::Unregister(this); }   // keeps its last state
#include <string>

#include "framework/SaveValue.h"

namespace Tolvik {

class ISaveable {
public:
    virtual ~ISaveable();
    // The key of this object's block in the save file; distinct across registered objects.
    virtual std::string SaveId() const = 0;
    // The object's current state, built fresh on every call.
    virtual SaveMap Save() = 0;
};

}  // namespace Tolvik
