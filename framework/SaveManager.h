#pragma once
// Owns the save file "save.json" in the persistent data folder: one JSON object with a member per
// registered saveable, in registration order, keyed by its SaveId. The file is read once, on the first
// request for saved data, and written whole when the application is paused and when the manager is
// destroyed. Writes go to a temporary file in the same folder that is flushed and renamed over the old
// one, so a crash during a save loses nothing. A file that exists but is not a JSON object is moved
// aside under a timestamped name and the game starts from defaults.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "framework/ISaveable.h"
#include "framework/SingletonComponent.h"

namespace Tolvik {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    static constexpr const char* kFileName = "save.json";

    // Appends the object to the registration list (no check for duplicates).
    void Register(ISaveable* saveable);
    // A saveable going away hands over its last state, which later writes keep in its place. Safe to
    // call when there is no save manager.
    static void Unregister(ISaveable* saveable);

    // The saved block filed under the id: a missing node (IsNull()) when there is none.
    Engine::JsonNode LoadSave(const ISaveable* saveable);
    Engine::JsonNode LoadSave(const std::string& saveId);

    // Builds the whole file from every registered object and writes it; nothing when none registered.
    void Save();

    std::string SaveFilePath() const;
    // The registered objects still alive, in registration order.
    std::vector<ISaveable*> Saveables() const;

    // Drops a saveable that is being destructed (without asking it for its state again).
    static void ForgetSaveable(const ISaveable* saveable);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // Reads and parses the file into out; false when there is no usable file.
    bool LoadSave(Engine::JsonNode& out);
    void Forget(const ISaveable* saveable);

    struct Entry {
        ISaveable* saveable;  // null once unregistered
        std::string saveId;
        std::optional<SaveValue> lastState;  // the state handed over when unregistered
    };
    bool registered = false;  // the registration list exists
    std::vector<Entry> entries;
    Engine::JsonNode loadedSave;
};

}  // namespace Tolvik
