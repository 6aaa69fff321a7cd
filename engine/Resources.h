#pragma once
// Text assets by resource path ("LevelFiles_List/Starter/Animals/stage3") under the content folder.
// A path names a file as given, or with ".txt" or ".json" added.
#include <optional>
#include <string>

namespace Engine {

class Resources {
public:
    static void SetRoot(std::string folder);
    static std::string Root();
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::string> FilePath(const std::string& path);  // the file a path names
};

}  // namespace Engine
