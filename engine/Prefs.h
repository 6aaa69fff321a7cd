#pragma once
// Key-value preferences (ints and texts) kept in "prefs.json" in the data folder, written atomically.
#include <string>

namespace Engine {

class Prefs {
public:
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
