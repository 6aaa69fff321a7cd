#pragma once
// The game controller's settings asset ("game.json" at the root of the content folder): one JSON object
// whose keys are the settings' own names, "packInfos" included:
//
//   {"coinsToStart": 500, "coinsMultiplier": 1, "coinCostPerHint": 10, "coinCostPerTargetHint": 25,
//    "coinCostPerMultiHint": 50, "numToShowForMultiHint": 5, "numLevelsTillAd": 3,
//    "saveFileName": "save", "wordFile": "words",
//    "packInfos": [{"packName": "Starter", "color": "#4FA3E0", "background": "backgrounds/starter",
//                   "categoryInfos": [{"displayName": "Animals", "coinsAwarded": 20, "levelFiles": 8}]}]}
//
// A category may name a picture of its own ("background", as a pack does); without one it shows
// its pack's. A key that is missing keeps the value the component already has.
#include <string>

#include "engine/Expected.h"

namespace ZedovIrod {

class GameController;

class GameSettings {
public:
    // A failure, and nothing changed, when the text is not a JSON object or declares more content than
    // ContentLimits allows. Values of the wrong kind are logged and skipped.
    [[nodiscard]] static Engine::Expected<void> Apply(const std::string& jsonText,
                                                      GameController& controller);
};

}  // namespace ZedovIrod
