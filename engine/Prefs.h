#pragma once
// Key-value preferences (ints and texts) kept in "prefs.json" in the data folder, written atomically.
#include <cstddef>
#include <string>

namespace Engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr size_t kMaxFileBytes = 1u << 20;  // a few keys; anything larger is not ours

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();    // writes the file now (setters save too)
    static void Reload();  // forgets the cache; the next read loads the file of the current data folder
};

}  // namespace Engine
