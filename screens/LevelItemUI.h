#pragma once
// A level in the level list: "LEVEL n" over a miniature wheel of its letters, or a locked indicator.
// The next level to play runs the entry's value animations named by currentLevelAnimationId.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "screens/ClickableListItem.h"

namespace Engine {
class Graphic;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class LevelData;
class LevelPreviewText;

class LevelItemUI : public ClickableListItem {
public:
    static constexpr const char* kLogTag = "[LevelItemUI]";

    struct LevelPreviewSetting {
        int letterCount = 0;
        float radius = 0;
        int fontSize = 0;
        float yPos = 0;
    };

    // Settings.
    Engine::Text* displayNameText = nullptr;
    Engine::Object* lockedIndicator = nullptr;
    Engine::Object* solvedIndicator = nullptr;  // shown on a level already solved
    // What takes the pack's colour on a locked entry, whose own colours stay readable on its card.
    Engine::Color lockedColor = Engine::Color::FromBytes(0x5F, 0x58, 0x85);
    LevelPreviewText* levelPreview = nullptr;
    Engine::Object* unavailableIndicator =
        nullptr;  // shown instead of the preview when the file is unreadable
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<Engine::Graphic*> coloredGraphics;

    void Setup(const LevelData& levelData, Engine::Color packColor);
    const LevelPreviewSetting* GetLevelPreviewSetting(int letterCount) const;

    bool IsLocked() const { return locked; }
    bool IsNext() const { return next; }
    bool IsUnavailable() const { return unavailable; }
    int GameLevelNumber() const { return gameLevelNumber; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Initialize();

    bool initialized = false;
    float defaultRadius = 0;
    int defaultFontSize = 0;
    float defaultYPos = 0;
    bool locked = false;
    bool next = false;
    bool unavailable = false;
    int gameLevelNumber = 0;
};

}  // namespace ZedovIrod
