#include "framework/SaveManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/SaveFile.h"
#include "framework/Utilities.h"

namespace Tolvik {

namespace {

// A block read from the file, in the writer's value form (for a saveable gone before it was asked).
SaveValue FromJson(const nlohmann::ordered_json& json) {
    if (json.is_boolean()) return SaveValue(json.get<bool>());
    if (json.is_number_integer()) return SaveValue(json.get<int64_t>());
    if (json.is_number()) return SaveValue(json.get<double>());
    if (json.is_string()) return SaveValue(json.get<std::string>());
    if (json.is_array()) {
        SaveList list;
        for (auto& item : json) list.push_back(FromJson(item));
        return SaveValue(std::move(list));
    }
    SaveMap map;
    if (json.is_object())
        for (auto it = json.begin(); it != json.end(); ++it) map.Add(it.key(), FromJson(it.value()));
    return SaveValue(std::move(map));
}

}  // namespace

void SaveManager::Register(ISaveable* saveable) {
    registered = true;
    if (!saveable) return;
    entries.push_back({saveable, saveable->SaveId(), std::nullopt});
}

void SaveManager::Unregister(ISaveable* saveable) {
    SaveManager* manager = instance;
    if (!manager || !saveable) return;
    for (Entry& e : manager->entries)
        if (e.saveable == saveable) {
            e.saveId = saveable->SaveId();
            e.lastState = SaveValue(saveable->Save());
            e.saveable = nullptr;
        }
}

void SaveManager::Forget(const ISaveable* saveable) {
    for (size_t i = 0; i < entries.size();) {
        Entry& e = entries[i];
        if (e.saveable != saveable) {
            ++i;
            continue;
        }
        e.saveable = nullptr;
        // Keep what is known of it: its last written state, or the block it was loaded from.
        if (!e.lastState && loadedSave.Has(e.saveId)) e.lastState = FromJson(*loadedSave[e.saveId].Raw());
        if (!e.lastState) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

std::vector<ISaveable*> SaveManager::Saveables() const {
    std::vector<ISaveable*> out;
    for (const Entry& e : entries)
        if (e.saveable) out.push_back(e.saveable);
    return out;
}

std::string SaveManager::SaveFilePath() const {
    return Engine::Application::PersistentDataPath() + "/" + kFileName;
}

Engine::JsonNode SaveManager::LoadSave(const ISaveable* saveable) {
    return saveable ? LoadSave(saveable->SaveId()) : Engine::JsonNode();
}

Engine::JsonNode SaveManager::LoadSave(const std::string& saveId) {
    if (loadedSave.IsNull() && !LoadSave(loadedSave)) return {};
    if (!loadedSave.Has(saveId)) return {};
    return loadedSave[saveId];
}

bool SaveManager::LoadSave(Engine::JsonNode& out) {
    out = {};
    const std::string path = SaveFilePath();
    if (!SaveFile::Exists(path)) return false;
    std::optional<std::string> text = SaveFile::ReadAll(path);
    if (!text) {
        Engine::Log::Error("[SaveManager] Could not read the save file " + path);
        return false;
    }
    std::optional<Engine::JsonNode> parsed = Engine::JsonNode::Parse(*text);
    if (!parsed || !parsed->IsObject()) {
        const std::string aside = SaveFile::MoveAside(path);
        if (aside.empty())
            Engine::Log::Error("[SaveManager] The save file " + path +
                               " is not a JSON object and could not be moved aside; starting from defaults.");
        else
            Engine::Log::Warning("[SaveManager] The save file " + path +
                                 " is not a JSON object; moved it to " + aside +
                                 " and starting from defaults.");
        return false;
    }
    out = *parsed;
    return true;
}

void SaveManager::Save() {
    if (!registered) return;
    SaveMap file;
    for (Entry& e : entries) {
        if (e.saveable) {
            e.saveId = e.saveable->SaveId();
            if (!file.Add(e.saveId, SaveValue(e.saveable->Save())))
                Engine::Log::Error("[SaveManager] Two saveables share the save id " + e.saveId +
                                   "; only the first is saved.");
        } else if (e.lastState) {
            file.Add(e.saveId, *e.lastState);
        }
    }
    if (file.Empty()) return;
    const std::string text = Utilities::ConvertToJsonString(SaveValue(file), false);
    std::string error;
    if (!SaveFile::WriteAtomically(SaveFilePath(), text, error))
        Engine::Log::Error("[SaveManager] Could not write the save file: " + error);
}

void SaveManager::Start() {
    Engine::Log::Info("Save file path: " + SaveFilePath());
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveManager::OnDestroy() {
    Save();
}

}  // namespace Tolvik

namespace Tolvik {

void SaveManager::ForgetSaveable(const ISaveable* saveable) {
    if (SaveManager* manager = instance) manager->Forget(saveable);
}

}  // namespace Tolvik
