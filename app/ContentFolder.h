#pragma once
// Where the game's content (game.json, the level files, the word list, pack backgrounds) lives.
#include <string>
#include <vector>

#include "engine/Expected.h"

namespace ZedovIrod {

class ContentFolder {
public:
    // The folders tried in order when no folder is named, all relative to the executable so that a
    // build folder, an installed prefix and an unpacked package each find their own content: the
    // build's content beside app/ (build/app/wordgame -> build/content), the installed
    // share/wordgame/content beside bin/ or games/, then a content folder next to the executable.
    static std::vector<std::string> Candidates(const std::string& executablePath);
    // The named folder when given, else the first candidate that holds game.json. Fails, saying why, when
    // a named folder holds no game.json or no candidate does.
    static Engine::Expected<std::string> Find(const std::string& named, const std::string& executablePath);
    static bool HasSettings(const std::string& folder);
};

}  // namespace ZedovIrod
