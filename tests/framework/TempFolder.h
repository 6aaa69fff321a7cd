/*
 * Lets tests prepare, read and list files by bare name, in binary mode so that contents compare
 * exactly.
 */
#pragma once
// A fresh data folder for one test, removed afterwards; the engine's persistent data path points at it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace FrameworkTests {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "framework-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
        Engine::Application::SetPersistentDataPath(path);
    }
    ~TempFolder() {
        // With an error code the removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is closed when the statement ends.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        // A missing file reads as an empty text.
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // Names of the files in the folder.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes comparisons stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
};

}  // namespace FrameworkTests
