#include "framework/SaveManager.h"

#include <unordered_set>

#include "engine/Application.h"
#include "engine/FileIo.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/Utilities.h"

namespace Tolvik {

namespace {

constexpr const char* kTag = "[SaveManager] ";

// A block read from the file, in the writer's value form (for a saveable gone before it was asked).
SaveValue FromJson(const nlohmann::ordered_json& json) {
    if (json.is_boolean()) return SaveValue(json.get<bool>());
    // Tested before is_number, which is also true for integers: 7 stays an integer and 7.5 becomes
    // a double.
    if (json.is_number_integer()) return SaveValue(json.get<int64_t>());
    if (json.is_number()) return SaveValue(json.get<double>());
    if (json.is_string()) return SaveValue(json.get<std::string>());
    if (json.is_array()) {
        SaveList list;
        for (auto& item : json) list.push_back(FromJson(item));
        return SaveValue(std::move(list));
    }
    // Reached by objects, and by null, which becomes an empty map.
    SaveMap map;
    if (json.is_object())
        for (auto it = json.begin(); it != json.end(); ++it) map.Add(it.key(), FromJson(it.value()));
    return SaveValue(std::move(map));
}

}  // namespace

void SaveManager::Register(ISaveable* saveable) {
    // Set even for a null saveable; until some Register call, BuildFile writes nothing.
    registered = true;
    if (!saveable) return;
    entries.push_back({saveable, saveable->SaveId(), std::nullopt});
}

// Takes a last snapshot by calling SaveId and Save, so the saveable must still be fully alive. The
// entry stays without its pointer, and BuildFile goes on writing the snapshot.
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

void SaveManager::Withdraw(const ISaveable* saveable) {
    if (SaveManager* manager = instance) manager->Forget(saveable);
}

void SaveManager::ForgetSaveable(const ISaveable* saveable) {
    if (SaveManager* manager = instance) manager->Forget(saveable);
}

// Compares only the address and calls nothing on the saveable, unlike Unregister, so no fresh
// state is taken.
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
            // The next entry moves into this index, so i is not advanced.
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

// An id that is not in the file gives an empty node, which the caller should take as having no
// saved state.
Engine::JsonNode SaveManager::LoadSave(const std::string& saveId) {
    EnsureRead();
    if (!loadedSave.Has(saveId)) return {};
    return loadedSave[saveId];
}

void SaveManager::EnsureRead() {
    // While there is no file every request looks again; a file read (or refused) is final.
    if (fileState == FileState::NotRead || fileState == FileState::Missing) LoadSave(loadedSave);
}

bool SaveManager::LoadSave(Engine::JsonNode& out) {
    out = {};
    const std::string path = SaveFilePath();
    const Engine::Expected<std::optional<std::string>> read = Engine::FileIo::ReadAll(path, kMaxFileBytes);
    if (read && !*read) {
        fileState = FileState::Missing;
        return false;
    }
    std::string problem, reason;
    if (!read) {
        problem = "cannot be read (" + read.Error() + ")";
        reason = "unreadable";
    } else {
        const Engine::Expected<Engine::JsonNode> parsed = Engine::JsonNode::Read(**read);
        if (parsed && parsed->IsObject()) {
            fileState = FileState::Read;
            out = *parsed;
            return true;
        }
        problem = parsed ? "is not a JSON object" : "is not JSON (" + parsed.Error() + ")";
        reason = "corrupt";
    }
    // Whatever the game could not read stays the player's: out of the way, never written over.
    const Engine::Expected<std::string> aside = Engine::FileIo::MoveAside(path, reason);
    if (!aside) {
        fileState = FileState::Refused;
        writeRefused = true;
        Engine::Log::Error(kTag + std::string("The save file ") + path + " " + problem +
                           " and cannot be moved aside (" + aside.Error() +
                           "); the game starts from defaults and will not write over it.");
        return false;
    }
    fileState = FileState::Missing;
    damagedSaveKeptAs = *aside;
    Engine::Log::Warning(kTag + std::string("The save file ") + path + " " + problem + "; moved it to " +
                         *aside + " and starting from defaults.");
    return false;
}

std::optional<std::string> SaveManager::BuildFile() {
    if (!registered) return std::nullopt;
    EnsureRead();  // never write over a file that was not read first
    if (writeRefused) return std::nullopt;
    SaveMap file;
    for (Entry& e : entries) {
        if (e.saveable) {
            e.saveId = e.saveable->SaveId();
            if (!file.Add(e.saveId, SaveValue(e.saveable->Save())))
                Engine::Log::Error(kTag + std::string("Two saveables share the save id ") + e.saveId +
                                   "; only the first is saved.");
        } else if (e.lastState) {
            file.Add(e.saveId, *e.lastState);
        }
    }
    // Blocks nobody claimed this run (a saveable that failed to start, or one of another version of
    // the game) are kept as they were read.
    for (const std::string& key : loadedSave.Keys())
        if (!file.Contains(key)) file.Add(key, FromJson(*loadedSave[key].Raw()));
    if (file.Empty()) return std::nullopt;
    KeepCopyIfKeysAreDropped(file);
    return Utilities::ConvertToJsonString(SaveValue(file), false);
}

void SaveManager::KeepCopyIfKeysAreDropped(const SaveMap& file) {
    // Once a run, before the first write over the file read: a member the file had and the game no
    // longer writes (a damaged key name, a value of a later version) would be gone for good, so the file
    // as read is kept beside the save.
    if (droppedKeysChecked || fileState != FileState::Read || Engine::Application::PersistentDataReadOnly())
        return;
    droppedKeysChecked = true;
    std::string dropped;
    for (const std::string& id : loadedSave.Keys()) {
        const Engine::JsonNode block = loadedSave[id];
        const SaveValue* written = file.Find(id);
        if (!block.IsObject() || !written || !written->IsMap()) continue;
        for (const std::string& key : block.Keys())
            if (!written->AsMap().Contains(key)) dropped += (dropped.empty() ? "" : ", ") + id + "." + key;
    }
    if (dropped.empty()) return;
    const auto kept = Engine::FileIo::KeepCopy(
        SaveFilePath(), "dropped", Utilities::ConvertToJsonString(FromJson(*loadedSave.Raw()), false));
    if (!kept)
        Engine::Log::Error(kTag + std::string("The save's members ") + dropped +
                           " are not written again, and no copy could be kept (" + kept.Error() + ")");
    else
        Engine::Log::Warning(kTag + std::string("The save's members ") + dropped +
                             " are not written again; the file as it was is kept as " + *kept);
}

SaveManager::Saving SaveManager::SavingState() const {
    if (Engine::Application::PersistentDataReadOnly()) return Saving::ReadOnly;
    if (writeRefused || (writer.writer && writer.writer->LastWriteFailed())) return Saving::Failing;
    return Saving::Ok;
}

void SaveManager::Submit(std::string text) {
    if (Engine::Application::PersistentDataReadOnly()) {  // played without saving
        saveRequested = false;
        return;
    }
    const std::string path = SaveFilePath();
    if (!writer.writer || writer.writer->Path() != path) {
        writer.writer.reset();  // finishes what it was writing to the old folder
        writer.writer = std::make_unique<SaveWriter>(path);
    }
    writer.writer->Submit(std::move(text));
    saveRequested = false;
    lastWriteTime = Engine::Time::UnscaledNow();
}

// Failures are collected by the writer and surface here, at the next Update or FlushWrites, so
// Submit itself reports none.
void SaveManager::ReportWriteErrors() {
    if (!writer.writer) return;
    const std::string errors = writer.writer->TakeErrors();
    if (!errors.empty()) Engine::Log::Error(kTag + std::string("Could not write the save file: ") + errors);
}

void SaveManager::Save() {
    std::optional<std::string> text = BuildFile();
    // Cleared even when there is no text, since this call has already dealt with the request.
    saveRequested = false;
    if (!text) return;
    Submit(std::move(*text));
    FlushWrites();
}

void SaveManager::FlushWrites() {
    if (!writer.writer) return;
    // Waits first, so that the errors of the write just submitted are among those reported.
    writer.writer->Wait();
    ReportWriteErrors();
}

// Cheap to call often: all requests made before the next write share it. Without a manager the
// request is dropped.
void SaveManager::RequestSave() {
    if (SaveManager* manager = instance) manager->saveRequested = true;
}

void SaveManager::Start() {
    Engine::Log::Info("Save file path: " + SaveFilePath());
}

void SaveManager::Update() {
    ReportWriteErrors();
    if (!saveRequested) return;
    const double now = Engine::Time::UnscaledNow();
    // (a clock that went back, as between tests, counts as time enough)
    if (now >= lastWriteTime && now - lastWriteTime < kMinSaveInterval) {
        GameObject().GetScene().WakeIn(static_cast<float>(lastWriteTime + kMinSaveInterval - now));
        return;
    }
    std::optional<std::string> text = BuildFile();
    saveRequested = false;
    if (text) Submit(std::move(*text));
}

void SaveManager::OnApplicationPause(bool paused) {
    // Saves at once rather than by request, because a paused application may be ended without
    // another Update.
    if (paused) Save();
}

void SaveManager::OnDestroy() {
    // The last write of this manager. Saveables that unregistered before it are still included
    // through their snapshots.
    Save();
}

}  // namespace Tolvik
