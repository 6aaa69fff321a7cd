#pragma once
// The automation driver's view of the adverts: the "ads" and "rewardButton" members of `state`, and the
// adfill, adclose and removeads commands.
#include <nlohmann/json.hpp>
#include <string>

#include "app/scene/GameScene.h"
#include "engine/Expected.h"

namespace ZedovIrod {

class Driver;

class AdsDriver {
public:
    // {"initialized", "removed", "consent", "location", "banner", "interstitial", "reward", "onScreen"}.
    static nlohmann::ordered_json State(const GameScene& game);
    static bool RewardButtonVisible(const GameScene& game);

    // Whether our SDK fills the next loads of the format ("banner", "interstitial" or "reward").
    static Engine::Expected<void> Fill(GameScene& game, const std::string& format, bool on);
    // The player closes the full-screen advert with its close button.
    static Engine::Expected<void> Close(Driver& driver, GameScene& game);
    static Engine::Expected<void> RemoveAds(GameScene& game);
};

}  // namespace ZedovIrod
