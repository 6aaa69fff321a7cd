#pragma once
// The key of the level file cipher. It is a build setting (LEVEL_KEY) shared with the level tool.
#include <string_view>

#ifndef WORDGAME_LEVEL_KEY
#define WORDGAME_LEVEL_KEY "wheel-words"
#endif

namespace ZedovIrod {

constexpr std::string_view LevelKey() {
    return WORDGAME_LEVEL_KEY;
}

}  // namespace ZedovIrod
