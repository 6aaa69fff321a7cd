#pragma once
// Folders of a test's own under the system's temporary folder, removed with what they hold when they
// go: a plain one, and one the engine keeps its persistent data in.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"

namespace ZedovIrod::Testing {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the whole file, making the folders above it.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A new, empty folder no other test or run shares (its name ends in random letters).
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "wordgame-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        const char* made = mkdtemp(pattern.data());
        path = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string Path() const { return path.string(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path / name).string(); }
    void Write(const std::string& name, const std::string& text) const { WriteFile(File(name), text); }
    std::string Read(const std::string& name) const { return ReadFile(File(name)); }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

// A temporary folder that is the engine's persistent data folder, its preferences read afresh.
class DataFolder : public TempFolder {
public:
    explicit DataFolder(const std::string& prefix = "wordgame-data") : TempFolder(prefix) {
        Engine::Application::SetPersistentDataPath(Path());
        Engine::Prefs::Reload();
    }
};

}  // namespace ZedovIrod::Testing
