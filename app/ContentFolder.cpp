/*
 * Locates the folder with the game's content, recognised by the game.json in it. A folder named by
 * the user is the only one tried; otherwise Find takes the first match among places near the
 * executable.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ZedovIrod {

bool ContentFolder::HasSettings(const std::string& folder) {
    std::error_code ec;
    // Passing an error code makes an unreadable path count as not found instead of throwing.
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / "game.json", ec);
}

std::vector<std::string> ContentFolder::Candidates(const std::string& executablePath) {
    if (executablePath.empty()) return {};
    std::error_code ec;
    // Links are resolved first, so a link to the program leads to its real folder.
    const fs::path exe = fs::weakly_canonical(executablePath, ec);
    if (ec || exe.empty()) return {};
    const fs::path bin = exe.parent_path();
    // For /opt/game/bin/wordgame these are /opt/game/content, /opt/game/share/wordgame/content and
    // /opt/game/bin/content, in order of preference.
    return {(bin.parent_path() / "content").string(), (bin.parent_path() / "share/wordgame/content").string(),
            (bin / "content").string()};
}

Engine::Expected<std::string> ContentFolder::Find(const std::string& named,
                                                  const std::string& executablePath) {
    if (!named.empty()) {
        std::error_code ec;
        if (!fs::is_directory(named, ec))
            return Engine::Failure("content folder '" + named + "' does not exist");
        if (!HasSettings(named)) return Engine::Failure("content folder '" + named + "' holds no game.json");
        return named;
    }
    for (auto& c : Candidates(executablePath))
        if (HasSettings(c)) return c;
    return Engine::Failure("no content folder found beside " +
                           (executablePath.empty() ? std::string("the program") : executablePath) +
                           " (build the content, or name one with --content DIR)");
}

}  // namespace ZedovIrod
