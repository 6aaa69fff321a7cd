/*
 * Picks the content folder. A folder named by the caller is checked alone, with no fallback;
 * otherwise the candidates are tried in order and the first one holding game.json wins. Failure
 * comes back as an empty string with the reason in error.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ZedovIrod {

namespace {
#ifdef WORDGAME_BUILD_CONTENT_DIR
constexpr const char* kBuildContent = WORDGAME_BUILD_CONTENT_DIR;
#else
constexpr const char* kBuildContent = "";
#endif
#ifdef WORDGAME_INSTALLED_CONTENT_DIR
constexpr const char* kInstalledContent = WORDGAME_INSTALLED_CONTENT_DIR;
#else
constexpr const char* kInstalledContent = "";
#endif
}  // namespace

bool ContentFolder::HasSettings(const std::string& folder) {
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as holding no settings,
    // instead of throwing.
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / "game.json", ec);
}

std::vector<std::string> ContentFolder::Candidates(const std::string& executablePath) {
    std::vector<std::string> out;
    std::error_code ec;
    // Symbolic links are resolved, so a linked executable is searched for beside its real file. On
    // failure the path is empty and the candidates built from it are skipped.
    fs::path exe = executablePath.empty() ? fs::path() : fs::weakly_canonical(executablePath, ec);
    if (!exe.empty()) {
        fs::path bin = exe.parent_path();
        out.push_back((bin.parent_path() / "content").string());  // build/app/wordgame -> build/content
        out.push_back((bin / "content").string());
    }
    if (*kBuildContent) out.push_back(kBuildContent);
    // For /usr/bin/wordgame this is /usr/share/wordgame/content.
    if (!exe.empty()) out.push_back((exe.parent_path().parent_path() / "share/wordgame/content").string());
    if (*kInstalledContent) out.push_back(kInstalledContent);
    return out;
}

std::string ContentFolder::Find(const std::string& named, const std::string& executablePath,
                                std::string& error) {
    if (!named.empty()) {
        std::error_code ec;
        if (!fs::is_directory(named, ec)) {
            error = "content folder '" + named + "' does not exist";
            return {};
        }
        if (!HasSettings(named)) {
            error = "content folder '" + named + "' holds no game.json";
            return {};
        }
        return named;
    }
    for (auto& c : Candidates(executablePath))
        if (HasSettings(c)) return c;
    error = "no content folder found (build the content, or name one with --content DIR)";
    return {};
}

}  // namespace ZedovIrod
