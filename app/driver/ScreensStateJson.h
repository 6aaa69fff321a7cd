#pragma once
// The state of the screens around the game, for the automation driver: where the player is, the back
// stack, the top bar, the home screen's play button, the entries of the pack or level list on screen,
// the top popup's texts, the sound switches and the last address opened.
#include <nlohmann/json.hpp>

#include "app/scene/GameScene.h"

namespace ZedovIrod::ScreensStateJson {

void Append(const GameScene& scene, nlohmann::ordered_json& state);

// Texts of the subtree that a player sees (active, with some alpha, not icon glyphs), in tree order.
std::vector<std::string> VisibleTexts(const Engine::Object& root, const std::string& iconFont);

}  // namespace ZedovIrod::ScreensStateJson
