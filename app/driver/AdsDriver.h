#pragma once
// The automation driver's view of the adverts: the "ads" and "rewardButton" members of `state`, and the
// adfill, adclose and removeads commands.
#include <nlohmann/json.hpp>
#include <string>

#include "app/scene/GameScene.h"

namespace ZedovIrod {

class Driver;

class AdsDriver {
public:
    // {"initialized", "removed", "consent", "location", "banner", "interstitial", "reward", "onScreen"}.
    static nlohmann::ordered_json State(const GameScene& game);
    static bool RewardButtonVisible(const GameScene& game);

    // Whether our SDK fills the next loads of the format ("banner", "interstitial" or "reward").
    static bool Fill(GameScene& game, const std::string& format, bool on, std::string& error);
    // The player closes the full-screen advert with its close button.
    static bool Close(Driver& driver, GameScene& game, std::string& error);
    static bool RemoveAds(GameScene& game, std::string& error);
};

}  // namespace ZedovIrod
