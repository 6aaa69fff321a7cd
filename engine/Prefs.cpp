#include "engine/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Engine {

namespace {
constexpr const char* kFileName = "prefs.json";

struct Store {
    std::recursive_mutex mutex;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    std::string loadedFrom;  // the data folder the cache belongs to; empty when not loaded
};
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
    s.loadedFrom = folder;
    s.values = nlohmann::ordered_json::object();
    std::string path = FilePath(folder);
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // Keep the unreadable file for inspection rather than overwriting it on the next save.
        std::string aside = path + ".broken";
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error("Prefs: " + path + " is not a JSON object; kept as " + aside + " and starting empty");
        return;
    }
    s.values = std::move(parsed);
}

bool WriteAtomically(const std::string& path, const std::string& content) {
    std::string tmpl = path + ".tmp.XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    const char* p = content.data();
    size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmpl.c_str());
    return ok;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end() || !it->is_number()) return defaultValue;
    return it->get<int>();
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
    if (S().values.erase(key)) Save();
}

void Prefs::Save() {
    std::lock_guard lock(S().mutex);
    EnsureLoaded();
    std::string path = FilePath(S().loadedFrom);
    if (!WriteAtomically(path, S().values.dump(2) + "\n")) Log::Error("Prefs: cannot write " + path);
}

void Prefs::Reload() {
    std::lock_guard lock(S().mutex);
    S().loadedFrom.clear();
}

}  // namespace Engine
