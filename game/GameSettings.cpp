/*
 * Fills a GameController's settings from the text of one JSON object. Apply first runs the checks
 * that can refuse the whole text and writes to the controller only after they pass, so a refusal
 * leaves it as it was. From then on a number or text of the wrong kind costs only itself: the Read
 * helpers log it and leave the field alone, which makes the field's present value the default.
 * Packs are built with their categories into a new list, which then replaces the controller's.
 */
#include "game/GameSettings.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "game/GameController.h"
#include "levels/ContentLimits.h"

namespace ZedovIrod {

namespace {
void Warn(const std::string& message) {
    Engine::Log::Warning(std::string(GameController::kLogTag) + " " + message);
}

void ReadInt(const Engine::JsonNode& root, const char* key, int& field) {
    if (!root.Has(key)) return;
    const auto node = root[key];
    if (!node.IsNumber()) {
        Warn(std::string("The setting \"") + key + "\" is not a number; it keeps " + std::to_string(field));
        return;
    }
    // The two readings differ just when the number does not fit in 32 bits; the warning then
    // quotes what is stored in its place.
    if (node.AsInt() != node.AsInt32())
        Warn(std::string("The setting \"") + key + "\" is beyond the 32-bit range; " +
             std::to_string(node.AsInt32()) + " is used");
    field = node.AsInt32();
}

void ReadText(const Engine::JsonNode& root, const char* key, std::string& field) {
    if (!root.Has(key)) return;
    const auto node = root[key];
    if (!node.IsString()) {
        Warn(std::string("The setting \"") + key + "\" is not a text; it keeps \"" + field + "\"");
        return;
    }
    field = node.AsString();
}

CategoryInfo ReadCategory(const Engine::JsonNode& node) {
    CategoryInfo category;
    ReadText(node, "displayName", category.displayName);
    ReadInt(node, "coinsAwarded", category.coinsAwarded);
    ReadInt(node, "levelFiles", category.levelFiles);
    ReadText(node, "background", category.background);
    return category;
}

PackInfo ReadPack(const Engine::JsonNode& node) {
    PackInfo pack;
    // Read ahead of the colour, whose warning names the pack.
    ReadText(node, "packName", pack.packName);
    if (node.Has("color")) {
        Engine::Color color;
        // Parsed into a local, so a text that is no colour leaves the default of PackInfo in
        // place.
        if (Engine::Color::TryParseHtml(node["color"].AsString(), color))
            pack.color = color;
        else
            Warn("The colour \"" + node["color"].AsString() + "\" of pack \"" + pack.packName +
                 "\" is not a colour");
    }
    ReadText(node, "background", pack.background);
    for (const auto& category : node["categoryInfos"].Elements())
        pack.categoryInfos.push_back(ReadCategory(category));
    return pack;
}
}  // namespace

Engine::Expected<void> GameSettings::Apply(const std::string& jsonText, GameController& controller) {
    const Engine::Expected<Engine::JsonNode> root = Engine::JsonNode::Read(jsonText);
    auto refuse = [](const std::string& reason) { return Engine::Failure(reason); };
    // This test has to come first: root holds a node to look into only when the reading succeeded.
    if (!root) return refuse("it is not JSON (" + root.Error() + ")");
    if (!root->IsObject()) return refuse("it is not a JSON object");
    // A catalogue larger than the game takes would be allocated whole at start-up.
    if (std::string tooLarge = ContentLimits::CatalogueFault((*root)["packInfos"]); !tooLarge.empty())
        return refuse(tooLarge);
    ReadInt(*root, "coinsToStart", controller.coinsToStart);
    ReadInt(*root, "coinsMultiplier", controller.coinsMultiplier);
    ReadInt(*root, "coinCostPerHint", controller.coinCostPerHint);
    ReadInt(*root, "coinCostPerTargetHint", controller.coinCostPerTargetHint);
    ReadInt(*root, "coinCostPerMultiHint", controller.coinCostPerMultiHint);
    ReadInt(*root, "numToShowForMultiHint", controller.numToShowForMultiHint);
    ReadInt(*root, "numLevelsTillAd", controller.numLevelsTillAd);
    // Checked whether or not the key was in the text, so a value below 1 that the controller
    // already had is raised as well: 0 becomes 1.
    if (controller.numLevelsTillAd < 1) {
        Warn("The setting \"numLevelsTillAd\" must be at least 1; 1 is used");
        controller.numLevelsTillAd = 1;
    }
    ReadText(*root, "saveFileName", controller.saveFileName);
    ReadText(*root, "wordFile", controller.wordFile);
    if (root->Has("packInfos")) {
        if ((*root)["packInfos"].IsArray()) {
            // Built aside and moved in whole, so packs from the text never mix with the earlier
            // ones. An empty array that gets this far leaves no packs, while a missing key keeps
            // them.
            std::vector<PackInfo> packs;
            for (const auto& pack : (*root)["packInfos"].Elements()) packs.push_back(ReadPack(pack));
            controller.packInfos = std::move(packs);
        } else {
            Warn("The setting \"packInfos\" is not a list; the packs are kept");
        }
    }
    return {};
}

}  // namespace ZedovIrod
