#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/Log.h"

namespace Engine {

namespace {
// Read by workers too (a level read ahead, pictures decoded aside) while a test may set another.
std::mutex rootLock;
std::string& RootFolder() {
    static std::string root = "assets";
    return root;
}

// Resource paths stay inside the content folder: no absolute paths, no parent steps.
bool IsSafe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;
    if (path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        std::string_view part =
            std::string_view{path}.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}
// Where the file really is, links resolved, lies in the content folder (itself perhaps a link).
bool InsideRoot(const std::string& root, const std::string& file) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(root, ec);
    if (ec) return false;
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec) return false;
    const auto [end, inside] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return end == folder.end();
}
}  // namespace

void Resources::SetRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::lock_guard lock(rootLock);
    RootFolder() = std::move(folder);
}

std::string Resources::Root() {
    std::lock_guard lock(rootLock);
    return RootFolder();
}

std::optional<std::string> Resources::FilePath(const std::string& path) {
    if (!IsSafe(path)) {
        Log::Warning("Resources: refused the path \"" + path + "\" (absolute or leaving the content folder)");
        return std::nullopt;
    }
    const std::string root = Root();
    for (const char* suffix : {"", ".txt", ".json"}) {
        std::string candidate = root + "/" + path + suffix;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        if (InsideRoot(root, candidate)) return candidate;
        Log::Warning("Resources: refused \"" + path + "\": a link out of the content folder");
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = FilePath(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning("Resources: cannot read " + *file);
        return std::nullopt;
    }
    // One read into a string of the file's size (the word list is a megabyte); a file that grows or
    // shrinks meanwhile is read to its end all the same.
    std::string text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    if (!ec) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
    }
    // A short read leaves the stream failed, so this is skipped; after a full read, or when the
    // size was unknown, it takes whatever is left.
    if (in) {
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    if (in.bad()) {
        Log::Warning("Resources: cannot read " + *file);
        return std::nullopt;
    }
    return text;
}

}  // namespace Engine
