/*
 * Serves preferences from an in-memory JSON object that mirrors one file. Public calls take the
 * same lock and, apart from Reload, pass through EnsureLoaded, which reads the file on first use
 * or when the data folder has changed. Setters change the cache and then rewrite the whole file
 * through Save. Trouble with the file is logged, not reported to the caller.
 */
#include "engine/Prefs.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/FileIo.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Engine {

namespace {
constexpr const char* kFileName = Prefs::kFileName;
constexpr size_t kMaxFileBytes = Prefs::kMaxFileBytes;

struct Store {
    // Recursive because the setters and DeleteKey hold it while Save locks it again; a plain mutex
    // must not be relocked by its own thread.
    std::recursive_mutex mutex;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    std::string loadedFrom;  // the data folder the cache belongs to; empty when not loaded
};
// Built on first use, so it also works when called during the start-up of other static objects.
Store& S() {
    static Store s;
    return s;
}

std::string FilePath(const std::string& folder) {
    return folder + "/" + kFileName;
}

// Loads the file of the current data folder unless the cache already holds it.
void EnsureLoaded() {
    auto& s = S();
    const std::string& folder = Application::PersistentDataPath();
    if (s.loadedFrom == folder) return;
    // Set before reading, so a file that fails to load is not tried again on each call.
    s.loadedFrom = folder;
    s.values = nlohmann::ordered_json::object();
    const std::string path = FilePath(folder);
    const Expected<std::optional<std::string>> read = FileIo::ReadAll(path, kMaxFileBytes);
    // A successful read with no content means the file does not exist; the store stays empty and
    // nothing is logged.
    if (read && !*read) return;  // no file yet
    std::string problem = read.Error();
    if (read) {
        const Expected<JsonNode> parsed = JsonNode::Read(**read);
        if (parsed && parsed->IsObject()) {
            s.values = *parsed->Raw();
            return;
        }
        problem = parsed ? "not a JSON object" : parsed.Error();
    }
    // Keep the unreadable file for inspection rather than overwriting it on the next save.
    const Expected<std::string> aside = FileIo::MoveAside(path, "corrupt");
    Log::Error("Prefs: " + path + " cannot be used (" + problem + "); " +
               (aside ? "kept as " + *aside : "it cannot be moved aside either (" + aside.Error() + ")") +
               " and starting empty");
}
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    auto it = S().values.find(key);
    // A missing key and a value of another type both give the default; the stored value is left
    // alone.
    if (it == S().values.end() || !it->is_number()) return defaultValue;
    return JsonNode(std::make_shared<const nlohmann::ordered_json>(*it)).AsInt32();
}

void Prefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    S().values[key] = value;
    Save();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    S().values[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    return S().values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    // Deleting an absent key leaves the file untouched.
    if (S().values.erase(key)) Save();
}

void Prefs::Save() {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    if (Application::PersistentDataReadOnly()) return;  // kept for this run only
    std::string path = FilePath(S().loadedFrom);
    // When writing fails, the new value stays in the cache and goes out with the next successful
    // save.
    if (const Expected<void> written = FileIo::WriteAtomically(path, S().values.dump(2) + "\n"); !written)
        Log::Error("Prefs: " + written.Error());
}

void Prefs::Reload() {
    std::lock_guard lock(S().mutex);
    // An empty folder name no longer matches the current one, which makes EnsureLoaded read again.
    // Changes that never reached the file are lost then.
    S().loadedFrom.clear();
}

}  // namespace Engine
